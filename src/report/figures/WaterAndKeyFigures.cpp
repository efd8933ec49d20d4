/*
 * Writes three report figures. The inner-water figure fits a frame to the box, draws the box
 * through CBoxFigureDxf and then overlays one level line and water mark per cell from
 * WaterLevel.InnerWater; LevelCrossing finds where a level meets a sloped cavity edge. The
 * anchorage key draws a fixed outline split into cells and numbers its positions. The lap-splice
 * figure reads LapSpliceResult and scales the bar legs so the straight wall distance is always 400
 * units long.
 */
#include "report/figures/WaterAndKeyFigures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/design/LapSplice.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

// Drawing area of the inner-water figure.
constexpr int kWaterAreaWidth = 1200;
constexpr int kWaterAreaHeight = 800;
// Drawing area of the lap-splice figure.
constexpr int kLapAreaWidth = 1270;
constexpr int kLapAreaHeight = 850;
constexpr int kLapWallUnits = 400;  // the straight wall distance of the lap-splice figure

}  // namespace

int LevelCrossing(int x1, int y1, int x2, int y2, int y) {
  // A level edge would divide by zero, so its first x is returned instead.
  if (y1 == y2) return x1;
  // Linear interpolation, truncated. For example, (0,0) to (10,20) at y 5 gives 2.
  return TruncUnits(x1 + static_cast<double>(x2 - x1) * (y - y1) / (y2 - y1));
}

void DrawInnerWater(CDxfWriter& w, const CBoxFigureDxf& f, const DimBoxRecord& dims, int waterCase) {
  // An unknown case adds nothing, leaving the box already drawn without water.
  if (waterCase < 0 || waterCase >= kInnerWaterCases) return;
  // The level is compared against these values to choose which cavity edges it crosses.
  const double H = dims.Dim[1], hu = dims.Dim[10], hd = dims.Dim[12];
  for (int i = 0; i < f.GetCellCount(); ++i) {
    const double level = WaterLevel.InnerWater[waterCase][i];
    // A cell with no water level gets neither a line nor a mark.
    if (!IsNonZero(level)) continue;
    // Each cell owns eight cavity points, so cell i uses points 8i to 8i+7.
    auto P = [&](int k) { return f.GetCavityPoint(8 * i + k); };
    // The level is measured up from the y of cavity point 3.
    const int y = P(3).y + ToFigureUnits(level, f.GetScale());
    const int markX = (P(0).x + P(7).x) / 2;
    // A level equal to H draws only the water mark, without a level line.
    if (CompareTol(level, H) != 0) {
      int x1, x2;
      // In the upper band the line ends on the sloped edges from point 1 to 0 and from point 6 to
      // 7.
      if (InRangeTol(level, H - hu - 0.001, H)) {
        x1 = LevelCrossing(P(1).x, P(1).y, P(0).x, P(0).y, y);
        x2 = LevelCrossing(P(6).x, P(6).y, P(7).x, P(7).y, y);
      } else if (InRangeTol(level, 0.001, hd - 0.001)) {
        // In the lower band the line ends on the edges from point 3 to 2 and from point 4 to 5.
        x1 = LevelCrossing(P(3).x, P(3).y, P(2).x, P(2).y, y);
        x2 = LevelCrossing(P(4).x, P(4).y, P(5).x, P(5).y, y);
      } else {
        // Between the bands the line spans the straight walls at points 2 and 5.
        x1 = P(2).x, x2 = P(5).x;
      }
      w.Line(x1, y, x2, y);
    }
    w.WaterMark(markX, y, 28, 28);
  }
}

bool WriteInnerWaterDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int waterCase) {
  const std::string path = FigurePath(folder, fileName);
  // Without a box no file is written, and false is returned.
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FitRule rule;
  // A margin of 30 on each side. Frame and content are both the box's full size in mm.
  std::fill(rule.margin, rule.margin + 4, 30);
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(dims, cells);
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(dims);
  rule.extraWidth = 60;
  FigureFrame frame;
  // If the box cannot be fitted into the area, no file is written.
  if (!FitFrame(rule, kWaterAreaWidth, kWaterAreaHeight, frame)) return false;
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CDxfWriter writer;
  writer.Create();
  writer.SetExtents(0, 0, kWaterAreaWidth, kWaterAreaHeight);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kWaterAreaHeight);
  // The box is drawn first, so the water lies over it.
  figure.Draw(writer, 0x10);
  DrawInnerWater(writer, figure, dims, waterCase);
  return writer.Save(path);
}

bool WriteAnchorKeyDxf(std::string_view folder, std::string_view fileName) {
  const std::string path = FigurePath(folder, fileName);
  const int cells = GetCellCount();
  int width = 400;
  // A box whose total width equals its height keeps the square 400 width. Otherwise the width
  // depends on the cell count: 320, 650 or 670.
  if (CompareTol(GetTotalWidth(1), GetTotalHeight(1)) != 0) width = cells == 1 ? 320 : cells == 2 ? 650 : 670;
  const int height = 400;
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, width, height);
  // The outline in y-up terms: left, top (upper edge), right, bottom (lower edge).
  int left = 80, right = width - 80;
  const int top = height - 80, bottom = 80;
  // Thirds are taken of the full width, before any two-cell narrowing.
  const int third = (right - left) / 3;
  if (cells == 2) {
    // Two cells narrow the outline by a sixth of its width on each side.
    const int narrow = (right - left) / 6;
    left += narrow;
    right -= narrow;
  }
  w.RectangleRc(left, top, right, bottom);
  // Cell boundaries from the left; entries past the last cell stay at right.
  int x[4] = {left, right, right, right};
  if (cells == 2) {
    x[1] = (left + right) / 2, x[2] = right;
  } else if (cells == 3) {
    x[1] = left + third, x[2] = left + 2 * third, x[3] = right;
  }
  for (int i = 1; i < cells; ++i) w.Line(x[i], top, x[i], bottom);
  int n = 0;
  // Numbers run from 1 in drawing order.
  auto number = [&](int px, int py, int flags) { w.Text(px, py, std::to_string(++n), flags, 0); };
  // Each cell numbers both ends of its top edge, so a shared wall gets two numbers with opposite
  // alignments. Two cells give 1 to 4 on top, 5 to 8 below and 9 to 12 at the corners, 4 × cells +
  // 4 numbers in all.
  for (int i = 0; i < cells; ++i) {
    number(x[i], top, 0x18);
    number(x[i + 1], top, 0x14);
  }
  for (int i = 0; i < cells; ++i) {
    number(x[i], bottom, 0x28);
    number(x[i + 1], bottom, 0x24);
  }
  number(left, top, 0x21);
  number(left, bottom, 0x11);
  number(right, top, 0x22);
  number(right, bottom, 0x12);
  return w.Save(path);
}

bool WriteLapSpliceDxf(std::string_view folder, std::string_view fileName) {
  const std::string path = FigurePath(folder, fileName);
  const LapSpliceRecord& r = LapSpliceResult;
  // Halves: the upper bar runs down the left wall by L4 and down the right wall by L1, the
  // lower bar up the left wall by L1 and up the right wall by L4; the straight wall distance
  // between the bends (the two legs less their lap) is drawn 400 long.
  const double upperLeg = r.WallLength[0], lowerLeg = r.WallLength[1];
  // The straight wall distance is the two legs less their lap. For example, legs 1200 and 900 with
  // lap 500 give 1600, so t is 0.25, L1left is 225 and L4left is 300.
  const double vertical = upperLeg + lowerLeg - r.ActualLapLength;
  // A distance that is not finite or not positive sets t to 0. The wall legs and their dimensions
  // are then left out.
  const double t = std::isfinite(vertical) && vertical > 0 ? kLapWallUnits / vertical : 0;
  // On the left wall the lower bar's leg is labelled L1 and the upper bar's L4; on the right wall
  // they swap.
  const int L1left = TruncUnits(t * lowerLeg), L4left = TruncUnits(t * upperLeg);
  const int L1right = TruncUnits(t * upperLeg), L4right = TruncUnits(t * lowerLeg);
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, kLapAreaWidth, kLapAreaHeight);
  // Each slab is drawn as two halves that stop either side of a gap at x 595 to 605.
  w.Line(360, 650, 595, 650);
  w.Line(860, 650, 605, 650);
  w.Line(350, 150, 595, 150);
  w.Line(850, 150, 605, 150);
  // Short slashes mark the four ends at the gaps.
  for (int x : {595, 605})
    for (int y : {650, 150}) w.Line(x - 5, y - 10, x + 5, y + 10);
  if (t > 0) {
    w.Line(300, 200, 300, 200 + L1left);
    w.Line(310, 600, 310, 600 - L4left);
    w.Line(910, 600, 910, 600 - L1right);
    w.Line(900, 200, 900, 200 + L4right);
  }
  // Each corner gets an inner arc of radius 50 and an outer arc of radius 150.
  for (int radius : {50, 150}) {
    w.Arc(360, 600, radius, 90, 180);
    w.Arc(860, 600, radius, 0, 90);
    w.Arc(350, 200, radius, 180, 270);
    w.Arc(850, 200, radius, 270, 0);
  }
  w.Line(305, 600, 205, 600);
  w.Line(905, 200, 1005, 200);
  const std::string l2Top = FormatValue("L2=%.0f", r.ArcLength[0]);
  const std::string l2Bottom = FormatValue("L2=%.0f", r.ArcLength[1]);
  // Each bend's length beside its bend, or, where the bend's outer arc (radius 150) runs
  // through that spot, outside the arc along the corner's diagonal.
  auto bendText = [&](int x, int y, int flags, int cx, int cy, int sx, int sy, const std::string& text) {
    CDxfWriter::TextSpot spots[4] = {{x, y, flags, 0}};
    for (int k = 1; k <= 3; ++k) {
      // 7071/10000 stands in for 1/√2, so d is the equal x and y offset of a point at that
      // distance along the diagonal. For k = 1, 160 gives 113.
      const int d = (135 + 25 * k) * 7071 / 10000;  // 160, 185, 210 along the diagonal
      spots[k] = {cx + sx * d, cy + sy * d, flags, 0};
    }
    w.TextAtClearSpot(spots, 4, text);
  };
  bendText(310, 650, 0x11, 360, 600, -1, +1, l2Top);
  bendText(910, 650, 0x12, 860, 600, +1, +1, l2Top);
  bendText(310, 150, 0x21, 350, 200, -1, -1, l2Bottom);
  bendText(910, 150, 0x22, 850, 200, +1, -1, l2Bottom);
  // The bottom slab's L3 uses SlabLength[1] and the top slab's uses SlabLength[0].
  w.Dimension(0x1010, 100, FormatValue("L3=%.0f", r.SlabLength[1]), 350, 150, 850, 150, 0, 0);
  w.Dimension(0x0010, 100, FormatValue("L3=%.0f", r.SlabLength[0]), 360, 650, 860, 650, 0, 0);
  if (t > 0) {
    // Dimensioned only when the legs were drawn.
    w.Dimension(0x2010, 100, FormatValue("L1=%.0f", lowerLeg), 300, 200, 300, 200 + L1left, 0, 0);
    w.Dimension(0x4010, 100, FormatValue("L4=%.0f", upperLeg), 310, 600, 310, 600 - L4left, 0, 0);
    w.Dimension(0x4010, 100, FormatValue("L1=%.0f", upperLeg), 910, 600, 910, 600 - L1right, 0, 0);
    w.Dimension(0x2010, 100, FormatValue("L4=%.0f", lowerLeg), 900, 200, 900, 200 + L4right, 0, 0);
  }
  return w.Save(path);
}

}  // namespace vek
