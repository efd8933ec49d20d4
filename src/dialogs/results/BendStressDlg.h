// 曲げ応力度: the bending-stress check of every bending check position, one page with all
// members and one page per member.  For each position the outer-tension row shows M, N, the
// neutral axis and the stresses of the outer-face record, the inner-tension row those of the
// inner-face record, with the used bars of both faces between them; failing stresses are red.
#pragma once

#include "dialogs/results/ResultDlg.h"

namespace vek {

class CBendStressSheet : public CResultGridPage {
 public:
  CBendStressSheet(Dialog* parent, int index);
  int PositionCount() const { return positions_; }

 protected:
  void Fill() override;

 private:
  int index_;  // 0 all members, i >= 1 member group i - 1
  int cells_;
  int units_;
  int extra_;  // 4 with the diagonal positions, else 0
  int positions_ = 0;
};

class CBendStressDlg : public CResultDlg {
 public:
  explicit CBendStressDlg(const BoxDialogHost& host);
  ~CBendStressDlg() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CBendStressSheet& Page(int i) { return *sheets_[i]; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;

 private:
  int cells_;
  int checkType_;
  std::vector<std::unique_ptr<CBendStressSheet>> sheets_;
};

}  // namespace vek
