// The bending-stress results of the wing walls (ｳｨﾝｸﾞ > 計算結果): one tab per wing with
// results in the mode, a read-only table of the section forces, the bars used and the
// stresses against their allowables for each check position.  Modes: 0 normal case,
// 1 wind and collision, 2 arbitrary load, 3 corner.  Nothing is written.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/Dialog.h"
#include "ui/CBaseDlg.h"
#include "ui/CellGridEx.h"

namespace vek {

enum WingStressIds : int {
  IdcStressTab = 1169,
  IdcStressGrid = 1054,
  IdcStressNote = 1055,  // wind and collision: the influence table a section outside it took
};

// The wings that get a tab in mode.
std::vector<int> WingStressTabs(int mode);

class CWingStressDlg : public CBaseDlg {
 public:
  CWingStressDlg(int mode, int initialTab, Dialog* parent = nullptr);
  ~CWingStressDlg() override;

  const std::vector<int>& Wings() const { return wings_; }
  int CurrentWing() const { return wing_; }
  CCellGridEx& Grid() { return *grid_; }
  // The value row of a label in column 0 (first row of its group; -1 when absent).
  int RowOf(const char* label) const;

 protected:
  void OnInitDialog() override;

 private:
  void ShowWing(int wing);
  void Fill();

  int mode_;
  int initialTab_;
  int wing_ = -1;
  std::vector<int> wings_;
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<ControlHandler> tab_;
};

}  // namespace vek
