// The rebar position figure (鉄筋の配置位置): a small window beside the rebar dialogs with a
// schematic box of the current number of cells whose main-bar positions carry the circled
// numbers of the owner's grid, L-shaped marks at the corners (corner mode, rebar groups ① to
// ⑫) or lines along the slabs and walls (span mode, positions ① to ⑩).  The position being
// edited in the owner's grid is drawn in red.  The window has no input of its own.
#pragma once

#include <memory>

#include "platform/core/DeviceContext.h"
#include "ui/CBaseDlg.h"

namespace vek {

enum RebarPosIds : int { IdcRebarPosFrame = 1000 };

// What the figure shows.
struct RebarPosView {
  int cells = 1;        // 1..3
  int mode = 0;         // 0 corner marks, 1 span lines
  int checkType = 0;    // 1 haunch ends with the diagonal positions, else 0
  int highlighted = 0;  // display position in red (the owner's grid row - 3)
};

// Draws the figure into frame (client pixels of the frame control) with the dialog font of
// height fontHeight (pixels).
void DrawRebarPositions(DeviceContext& dc, const Rect& frame, const Font& font, const RebarPosView& view);

class CRebarPosDlg : public CBaseDlg {
 public:
  // Creates the window at once as a window of owner; takeCheckType non-zero takes the
  // bending check type of the project (type 1 draws its diagonal positions with their
  // corner), else the member-end type.
  CRebarPosDlg(int mode, Dialog* owner, int takeCheckType);
  ~CRebarPosDlg() override;

  const RebarPosView& View() const { return view_; }
  void SetMode(int mode) { view_.mode = mode; }
  // Highlights a display position and repaints at once.
  void SetHighlighted(int position);

 protected:
  void OnInitDialog() override;

 private:
  RebarPosView view_;
  std::unique_ptr<ControlHandler> frame_;
};

}  // namespace vek
