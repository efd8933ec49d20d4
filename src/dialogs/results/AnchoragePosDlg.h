// 外側定着位置: the box cross-section with the outer main bars of the member ends drawn to where
// the calculation lets them stop (their anchorage positions), to scale.  No grid, no editing.
#pragma once

#include <memory>

#include "dialogs/results/ResultDlg.h"

namespace vek {

enum AnchoragePosIds : int { IdcAnchorFigure = 1199, IdcAnchorPrev = 1016, IdcAnchorNext = 1017 };

class CAnchoragePosDlg : public CBaseDlg {
 public:
  explicit CAnchoragePosDlg(const BoxDialogHost& host);
  ~CAnchoragePosDlg() override;
  // The outer anchorage position of each member-end section, mm (negative: not cut off).
  double m_position[20]{};
  // 0 at a member end without outer bars: no bar is drawn there.
  int m_outerBars[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Draws the figure into area of dc (what the frame paints).
  void DrawFigure(DeviceContext& dc, const Rect& area) const;

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  void OnCommand(int id, int code) override;

 private:
  class Figure;
  BoxDialogHost host_;
  std::unique_ptr<Figure> figure_;
  CHintButton prev_, next_;
  Rect figureRect_, okRect_, prevRect_, nextRect_;
  bool recorded_ = false;
};

// 次 of the anchorage positions: the bearing capacity, else the uplift, else nothing (0).
int AnchorPosNext();

}  // namespace vek
