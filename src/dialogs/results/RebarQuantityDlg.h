// 最大鉄筋量 and 最小鉄筋量: the maximum- and minimum-rebar checks at every member-end and
// mid-span bending check position, one page with all members and one page per member.  The
// maximum check shows the axial force, the used tension-side area and the balanced area; the
// minimum check the columns of its method (Mu, Mc, 1.7M, 0.008 A1', As', As, or As and the
// minimum area).  A failing position is red.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/results/ResultDlg.h"

namespace vek {

enum class RebarQuantity { Maximum, Minimum };

class CRebarQuantitySheet : public CResultGridPage {
 public:
  CRebarQuantitySheet(Dialog* parent, int index, RebarQuantity kind);
  int PositionCount() const { return positions_; }

 protected:
  void Fill() override;

 private:
  void FillMaximum(CellGridModel& m, int row, int k);
  void FillMinimum(CellGridModel& m, int row, int k);
  int index_;  // 0 all members, i >= 1 member group i - 1
  RebarQuantity kind_;
  int cells_;
  int units_;
  int method_;  // the check switch of the design conditions
  int positions_ = 0;
};

class CRebarQuantityDlg : public CResultDlg {
 public:
  CRebarQuantityDlg(const BoxDialogHost& host, RebarQuantity kind);
  ~CRebarQuantityDlg() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CRebarQuantitySheet& Page(int i) { return *sheets_[i]; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;

 private:
  RebarQuantity kind_;
  int cells_;
  std::vector<std::unique_ptr<CRebarQuantitySheet>> sheets_;
};

}  // namespace vek
