// The box scaling figure (スケーリング図): the entered cross-section, with its approach slabs,
// drawn to scale in a resizable window, so that the engineer checks the input by eye.  It
// draws the copies it was given (the values being edited in the dialog that opened it) and
// changes no data.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/DesignCond.h"
#include "ui/CBaseDlg.h"

namespace vek {

enum ScalingIds : int { IdcScalingFrame = 1054 };

class CScalingDlg : public CBaseDlg {
 public:
  CScalingDlg();
  ~CScalingDlg() override;

  double dims[kDimCount] = {};  // the 18 box dimensions, m
  double approach[10] = {};     // the approach-slab values (CopyApproachSlabDims), m

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;

 private:
  class Frame;
  std::unique_ptr<Frame> frame_;
  Rect frameRect_, buttonRect_;
  bool recorded_ = false;
};

// The scaling figure of the project's box and approach slabs (the main menu's command).
int RunScalingCommand(const BoxDialogHost& host);

}  // namespace vek
