// 底版反力 / 地盤反力 / 杭反力: the reactions under the bottom slab for every load case, one
// page per horizontal earth-pressure case.  With a direct foundation a page lists the acting
// forces V, H, M and the reaction intensities Q1, Q2 of each load case (a case with a
// negative intensity red); 詳細 or a double click lists the loads of the selected case
// (CReactionDetailDlg).  With support springs a page shows the vertical and horizontal
// reaction of every spring for a chosen load case.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc/loads/LiveLoadReactionResults.h"
#include "dialogs/results/ResultDlg.h"
#include "ui/CFormulaStatic.h"
#include "ui/TableListBox.h"
#include "ui/TableListHeader.h"

namespace vek {

enum ReactionIds : int {
  IdcReactionDetail = 1166,
  IdcReactionList = 1171,
  IdcReactionCase = 1272,
  IdcDetailEarthCase = 1061,
  IdcDetailQ1 = 1172,
  IdcDetailQ2 = 1173,
  IdcDetailCaseNo = 1174,
  IdcDetailCaseName = 1175,
  IdcDetailQ1Label = 1176,
  IdcDetailQ2Label = 1177,
  IdcDetailQ1Unit = 1178,
  IdcDetailQ2Unit = 1179,
  IdcDetailKind = 1291,
};

// The copied reaction records and load-case names the dialog shows.
struct ReactionData {
  ReactionRecord records[kEarthCases][kReactionCombinations]{};
  std::vector<std::string> names;  // one per load case (at most kReactionCombinations)
};

// One earth-pressure case of a direct foundation: V, H, M, Q1, Q2 per load case.
class CReactionCaseSheet : public CSheetDlg {
 public:
  CReactionCaseSheet(Dialog* parent, int mode);
  ~CReactionCaseSheet() override;
  std::vector<std::string> names;
  std::vector<std::array<double, 5>> values;  // V, H, M, Q1, Q2 per load case
  CTableListBox& List() { return list_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  int mode_;
  int units_;
  CTableListBox list_;
  std::unique_ptr<CTableHeader> header_;
};

// One earth-pressure case on support springs: the spring reactions of the chosen load case.
class CPileReactionSheet : public CSheetDlg {
 public:
  CPileReactionSheet(Dialog* parent, int earthCase);
  ~CPileReactionSheet() override;
  CCellGridEx* Grid() const { return grid_.get(); }
  // Selects load case c (when the page exists) and shows its values; before the page is
  // created, the case it starts with.
  void ChooseCase(int c);
  int ChosenCase() const { return case_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  void FillValues();
  int earthCase_;
  int units_;
  int case_ = 0;
  std::unique_ptr<CCellGridEx> grid_;
};

class CReactionDlg : public CResultDlg {
 public:
  // mode 0 bottom-slab reaction (or the pile reaction on support springs), 1 ground reaction.
  CReactionDlg(const BoxDialogHost& host, int mode, int initialTab);
  ~CReactionDlg() override;
  ReactionData m_data;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CReactionCaseSheet& CasePage(int i) { return i == 0 ? case0_ : case1_; }
  CPileReactionSheet& PilePage(int i) { return i == 0 ? pile0_ : pile1_; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  // 詳細 only while the shown case page has a selected load case.
  void UpdateDetailButton();
  void ShowDetail();
  CReactionCaseSheet case0_, case1_;
  CPileReactionSheet pile0_, pile1_;
  int mode_;
  int initialTab_;
  int support_;
  int earthCases_;
  CHintButton detail_;
};

// The loads of one load case on the slab with their totals.
class CReactionDetailDlg : public CBaseDlg {
 public:
  explicit CReactionDetailDlg(int mode);
  ~CReactionDetailDlg() override;
  ReactionRecord m_record{};
  int m_earthCase = 1;  // 1..2
  int m_caseNo = 1;     // 1..25
  std::string m_caseName;
  CCellGridEx* Grid() const { return grid_.get(); }
  // The number of load items shown (the record's count bounded to the record's arrays).
  int ItemCount() const;

 protected:
  void OnInitDialog() override;

 private:
  int mode_;
  int units_;
  int cells_;
  std::unique_ptr<CCellGridEx> grid_;
  CFormulaStatic q1Label_, q2Label_, q1Unit_, q2Unit_;
};

// The name of a load item of a reaction record by its load code.
std::string ReactionLoadName(int code, bool hasSecondSilo);

}  // namespace vek
