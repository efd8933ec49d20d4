// 許容支持力: for every load case the vertical force on the ground against the allowable
// vertical bearing capacity, per metre, one page per horizontal earth-pressure case; a case
// whose force exceeds the capacity is red.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/results/ResultDlg.h"
#include "ui/TableListBox.h"
#include "ui/TableListHeader.h"

namespace vek {

enum BearingIds : int { IdcBearingList = 1171 };

class CBearingSheet : public CSheetDlg {
 public:
  explicit CBearingSheet(Dialog* parent);
  ~CBearingSheet() override;
  std::vector<std::string> names;  // load-case names
  std::vector<double> force;       // V per load case
  std::vector<double> allowable;   // Qa per load case
  CTableListBox& List() { return list_; }

 protected:
  void OnInitDialog() override;

 private:
  int units_;
  CTableListBox list_;
  std::unique_ptr<CTableHeader> header_;
};

class CBearingDlg : public CResultDlg {
 public:
  CBearingDlg(const BoxDialogHost& host, int initialTab);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CBearingSheet& Page(int i) { return i == 0 ? first_ : second_; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;

 private:
  CBearingSheet first_, second_;
  int initialTab_;
};

}  // namespace vek
