// 設計断面力 (曲げ): the design moment, axial force and shear force that the bending check used
// at every bending check position, on an outer-tension and an inner-tension page.  The
// handler copies the check records in; nothing goes back.
#pragma once

#include "dialogs/results/ResultDlg.h"
#include "model/RebarArrange.h"

namespace vek {

struct BendForceRecords {
  CheckSection cornerOut[kEndSections];
  CheckSection cornerIn[kEndSections];
  CheckSection extra[kExtraPositions];
  CheckSection spanOut[kSpanSections];
  CheckSection spanIn[kSpanSections];
};

class CBendForceSheet : public CResultGridPage {
 public:
  CBendForceSheet(Dialog* parent, int kind);
  // The records the page shows (the dialog fills them before the page is added).
  CheckSection corner[kEndSections]{};
  CheckSection extra[kExtraPositions]{};
  CheckSection span[kSpanSections]{};

 protected:
  void Fill() override;

 private:
  int kind_;  // 0 outer tension, 1 inner tension
  int units_;
  int cells_;
  int checkType_;
};

class CBendForceDlg : public CResultDlg {
 public:
  CBendForceDlg(const BoxDialogHost& host, int initialTab);
  BendForceRecords m_data{};
  CBendForceSheet& Page(int i) { return i == 0 ? outer_ : inner_; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;

 private:
  CBendForceSheet outer_, inner_;
  int initialTab_;
};

}  // namespace vek
