// The wing-wall figure ("wingpaint%d.dxf", "wingpaintA%d.dxf"): the wing in elevation beside
// a schematic end of the box, with its heights and lengths dimensioned.  The right wings (1
// and 3) are drawn mirrored, so the box stands on its own side.
//
// Wing values, metres, in this order: Hb (box height at the wing), H1, H2, H3, H4, La, Lb.
#pragma once

#include <string_view>

#include "draw/DxfWriter.h"
#include "report/figures/FigureCommon.h"

namespace vek {

constexpr int kWingValueCount = 7;

class CWingOutlineDxf {
 public:
  virtual ~CWingOutlineDxf() = default;
  // frame top-down; scale in drawing units per mm; boxWidth in drawing units.
  void SetUp(const FigureFrame& frame, const double values[kWingValueCount], int boxWidth, int wing, int flipHeight);
  DxfPoint GetOutlinePoint(int i) const { return i >= 0 && i < 5 ? outline_[i] : DxfPoint{}; }
  DxfPoint GetInnerPoint(int i) const { return i >= 0 && i < 10 ? inner_[i] : DxfPoint{}; }
  void Draw(CDxfWriter& writer) const;

 private:
  FigureFrame frame_;
  int values_[kWingValueCount] = {};
  DxfPoint outline_[5];
  DxfPoint inner_[10];
};

// The wing's length (La + Lb) and height (the larger of H1 + H2 + H4 and Hb + H3), in mm.
double WingLengthMm(const double values[kWingValueCount]);
double WingHeightMm(const double values[kWingValueCount]);

bool WriteWingFigureDxf(std::string_view folder, std::string_view fileName, const double values[kWingValueCount],
                        int wing);
void DrawWingDimensions(CDxfWriter& writer, const CWingOutlineDxf& outline, const double values[kWingValueCount],
                        int wing);

}  // namespace vek
