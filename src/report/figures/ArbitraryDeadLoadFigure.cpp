/*
 * Draws the loads of one arbitrary dead-load set onto a scaled box outline and saves the result as
 * DXF. WriteArbitraryDeadLoadDxf fits the box into the figure area and draws the outline. It then
 * sends each load that passes CheckDeadLoads to a moment or force routine chosen by member code.
 * All force arrows share one scale taken from LargestArbitraryIntensity, so DrawMemberLoad needs
 * the largest value of the whole set.
 */
#include "report/figures/ArbitraryDeadLoadFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/LoadSymbols.h"

namespace vek {

namespace {

constexpr int kLargestLoadLength = 80;

// Clamps the stored count to 0 .. kArbDeadLoadMax, so the loops stay within the arrays.
int LoadCount(const ArbDeadLoadRecord& set) { return std::clamp(set.Count, 0, kArbDeadLoadMax); }

}  // namespace

double LargestArbitraryIntensity(const ArbDeadLoadRecord& set) {
  // Starting at 0 keeps negative and non-finite intensities out, so a set of only negative loads
  // returns 0.
  double largest = 0;
  for (int i = 0; i < LoadCount(set); ++i) {
    if (set.Member[i] < 0 || set.Member[i] > 5) continue;
    for (double v : {set.Wa[i], set.Wb[i]})
      if (std::isfinite(v)) largest = std::max(largest, v);
  }
  return largest;
}

void DrawMemberLoad(CDxfWriter& w, const CBoxFigureDxf& figure, const ArbDeadLoadRecord& set, int i, double largest) {
  // largest must be positive, and a NaN also fails this test.
  if (i < 0 || i >= LoadCount(set) || !(largest > 0)) return;
  const int c = set.Member[i];
  const int d = set.Direction[i];
  if (c < 0 || c > 5 || d < 0 || d > 3) return;
  // Code 4 needs two cells and code 5 needs three.
  if (c >= 4 && c - 4 + 2 > figure.GetCellCount()) return;  // a middle wall the box does not have
  // Example: largest 20 gives k = 4, so an intensity of 10 is drawn 40 units long.
  const double k = kLargestLoadLength / largest;
  // Directions 1 and 2 flip the sign of the arrow offset.
  const int s = (d == 1 || d == 2) ? -1 : 1;
  const double u = figure.GetScale() * 1000;
  const DxfPoint topLeft = figure.GetOutlinePoint(0);
  DxfPoint p1, p2, p3, p4;
  const bool slab = c <= 1;
  if (slab) {
    // On a slab the position runs right from the outline's left edge and the arrow offset is
    // vertical. On a wall the position runs down from the top edge and the offset is horizontal.
    p1 = {topLeft.x + TruncUnits(u * set.La[i]), figure.GetSlabAxisY(c)};
    p2 = {p1.x, p1.y + TruncUnits(k * set.Wa[i] * s)};
  } else {
    static const int kWallAxis[4] = {0, 1, 2, 3};
    p1 = {figure.GetAxisX(kWallAxis[c - 2]), topLeft.y - TruncUnits(u * set.La[i])};
    p2 = {p1.x - TruncUnits(k * set.Wa[i] * s), p1.y};
  }
  // A zero Lb makes a point load: one line with an arrowhead at p1.
  if (!IsNonZero(set.Lb[i])) {
    w.LinePoints(p1, p2);
    DrawArrowHead(w, p1.x, p1.y, d);
    return;
  }
  if (slab) {
    // p3 lies Lb beyond p1 along the member, and p4 is its arrow tail for Wb.
    p3 = {p1.x + TruncUnits(u * set.Lb[i]), p1.y};
    p4 = {p3.x, p3.y + TruncUnits(k * set.Wb[i] * s)};
  } else {
    p3 = {p1.x, p1.y - TruncUnits(u * set.Lb[i])};
    p4 = {p3.x - TruncUnits(k * set.Wb[i] * s), p3.y};
  }
  DrawLoadBlock(w, p1, p2, p3, p4, d, 0, 20);
}

bool WriteArbitraryDeadLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                               const ArbDeadLoadRecord& set) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FitRule rule;
  // 130 units are left on every side of the box, plus 260 units of extra width.
  std::fill(rule.margin, rule.margin + 4, 130);
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(dims, cells);
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(dims);
  rule.extraWidth = 260;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kFigureAreaHeight);
  figure.Draw(writer, 0x130);
  const double largest = LargestArbitraryIntensity(set);
  for (int i = 0; i < LoadCount(set); ++i) {
    std::string message, field;
    // Loads that fail the check are skipped, not reported.
    if (CheckDeadLoads(set, i, message, field) != 0) continue;
    const int code = set.Member[i];
    if (code >= 11 && code <= 14)
      DrawCornerMoment(writer, figure, code, set.Direction[i]);
    else if (code >= 20 && code <= 25)
      DrawMemberMoment(writer, figure, code, set.Direction[i], set.La[i]);
    else if (code >= 0 && code <= 5)
      DrawMemberLoad(writer, figure, set, i, largest);  // nothing when no intensity is positive
  }
  return writer.Save(path);
}

}  // namespace vek
