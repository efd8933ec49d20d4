/*
 * Draws the imported skew loads on a box figure. DrawSkewLoad reads each value through the
 * SkewLoad queries and turns it into a signed drawn length with the load scale. It then draws the
 * top slab block, the bottom slab block and one pressure diagram per side wall. Kind 1 with a kink
 * uses DrawBrokenLoadBlock for the top slab. Kind 2 is only the column shear arrow.
 */
#include "report/figures/SkewLoadFigure.h"

#include <algorithm>
#include <cmath>

#include "model/ModelQueries.h"
#include "model/SkewLoadParts.h"
#include "model/Tolerance.h"
#include "report/figures/DeadLoadFigure.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/LiveLoadFigure.h"
#include "report/figures/LoadSymbols.h"

namespace vek {

namespace {

// Ordinate spacing, in drawing units, of every load block drawn here.
constexpr int kPitch = 20;

// NaN or infinity counts as zero, so a bad value never picks a direction or position.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// The signed drawn length of a value: away from the member for a positive value.
int SignedLength(double value, double c) { return Finite(value) < 0 ? -LoadArrowLength(value, c) : LoadArrowLength(value, c); }

}  // namespace

void DrawBrokenLoadBlock(CDxfWriter& w, DxfPoint p1, DxfPoint p2, DxfPoint p3, DxfPoint p4, DxfPoint q, int pitch) {
  // An empty or reversed base draws nothing.
  if (p1.x >= p3.x) return;
  // At least 1, so the ordinate loop always advances.
  pitch = std::max(pitch, 1);
  // Keeps the break inside the base, so the level part and the sloped part both stay over the
  // block.
  q.x = std::clamp(q.x, p1.x, p3.x);
  const LineCoefficients slope = LineThroughPoints(q.x, q.y, p4.x, p4.y);
  // Left of q the tip is at the level p2.y; right of q it lies on the line from q to p4, truncated
  // to whole units.
  auto tipAt = [&](int x) { return x <= q.x ? p2.y : static_cast<int>(std::trunc(slope.slope * x + slope.intercept)); };
  auto ordinate = [&](int x) {
    const int tip = tipAt(x);
    // A zero-length ordinate draws nothing.
    if (tip == p1.y) return;
    // Ordinates up to kArrowLength are plain lines, because an arrowhead would not fit on them.
    // The head direction follows the side of the base on which the tip lies.
    if (std::abs(tip - p1.y) > kArrowLength)
      DrawArrowLine(w, x, p1.y, x, tip, tip > p1.y ? 0 : 1);
    else
      w.LinePoints(x, p1.y, x, tip);
  };
  // Stops a third of a pitch short of p3, so no ordinate crowds the closing one. For p1.x 0, p3.x
  // 100 and pitch 20 this gives 0, 20, 40, 60 and 80 (80 < 94), then 100.
  for (int x = p1.x; x < p3.x - pitch / 3; x += pitch) ordinate(x);
  ordinate(p3.x);
  // The level stretch is drawn only when the break lies right of p2.
  if (q.x > p2.x) w.LinePoints(p2, {q.x, p2.y});
  w.LinePoints({q.x, p2.y}, p4);
}

void DrawSkewLoad(CDxfWriter& w, const CBoxFigureDxf& figure, int k, double c) {
  if (k < 0 || k > 2 || !UsableLoadScale(c)) return;
  const DxfPoint n0 = figure.GetNodePoint(0), n1 = figure.GetNodePoint(1);
  const DxfPoint n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  // Kind 2 draws one arrow. A positive shear points left from node 0; any other value points right
  // from node 2.
  if (k == 2) {
    const double v = Finite(SkewColumnShear(SkewLoad));
    const int len = LoadArrowLength(v, c);
    if (v > 0)
      DrawArrowLine(w, n0.x, n0.y, n0.x - len, n0.y, 3);
    else
      DrawArrowLine(w, n2.x, n2.y, n2.x + len, n2.y, 2);
    return;
  }
  // Top slab, loads downward from above the axis.
  const int topL = SignedLength(SkewTopValue(SkewLoad, k, 0), c), topR = SignedLength(SkewTopValue(SkewLoad, k, 1), c);
  const double kink = Finite(SkewKinkPosition(SkewLoad));
  const double span = ExistingTotalSpan(DimBox, GetCellCount());
  if (k == 1 && IsNonZero(kink) && span > 0) {
    // The kink less half of DimBox.Dim[6], as a fraction of the span. For example, kink 3.0,
    // Dim[6] 0.4 and span 5.6 give 0.5, so with n0.x 100 and n2.x 500, q.x is 300.
    const double at = (kink - DimBox.Dim[6] / 2) / span;
    const DxfPoint q{n0.x + TruncUnits((n2.x - n0.x) * at), n0.y + topL};
    DrawBrokenLoadBlock(w, n0, {n0.x, n0.y + topL}, n2, {n2.x, n2.y + topR}, q, kPitch);
  } else {
    DrawLoadBlock(w, n0, {n0.x, n0.y + topL}, n2, {n2.x, n2.y + topR}, 0, 0, kPitch);
  }
  // Bottom slab, loads upward from below the axis.
  const int botL = SignedLength(SkewBottomValue(SkewLoad, k, 0), c);
  const int botR = SignedLength(SkewBottomValue(SkewLoad, k, 1), c);
  // The lengths are subtracted, so positive bottom loads stand below the axis.
  DrawLoadBlock(w, n1, {n1.x, n1.y - botL}, n3, {n3.x, n3.y - botR}, 1, 0, kPitch);
  // Side walls, left then right: the diagram stands outside the wall it pushes on.
  const double scale = figure.GetScale() * 1000;
  // The reference height passed to the wall profile: half of Dim[0], plus Dim[1], plus half of
  // Dim[2].
  const double axisHeight = Finite(DimBox.Dim[0] / 2 + DimBox.Dim[1] + DimBox.Dim[2] / 2);
  for (int side = 0; side < 2; ++side) {
    double heights[12], values[12];
    const int count = SkewWallProfile(k, side, axisHeight, heights, values);
    // A profile with fewer than two points draws no diagram on that side.
    if (count < 2) continue;
    const DxfPoint top = side == 0 ? n0 : n2, bottom = side == 0 ? n1 : n3;
    // The left wall's diagram extends leftward and the right wall's rightward.
    const int sigma = side == 0 ? -1 : 1;
    DxfPoint pts[12];
    for (int i = 0; i < count; ++i)
      pts[i] = {top.x + sigma * SignedLength(values[i], c), i == 0 ? top.y : i == count - 1 ? bottom.y : std::clamp(bottom.y + TruncUnits(heights[i] * scale), bottom.y, top.y)};
    DrawPressureDiagram(w, top, bottom.y, pts, count, side);
  }
}

}  // namespace vek
