/*
 * Draws the figure of one live-load case, and the live-load drawing that the combination figure
 * reuses. WriteLiveLoadDxf takes the case's wheel blocks and its largest load. The ratio of that
 * load to the smallest intensity picks the arrow scale. It then fits the frame around the box, the
 * approach slabs and the wheel overhang. DrawLiveLoadCase draws the member loads.
 * DrawLiveLoadAnnotations draws the road, wheels, spread lines, texts and spacing dimensions. The
 * spacing helpers pair each vehicle's two wheels on a scratch array of kinds, clearing entries as
 * they match. All of this reads the global load tables, so the figure must be set up first.
 */
#include "report/figures/LiveLoadFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/LoadCombinationFigure.h"
#include "report/figures/LoadSymbols.h"

namespace vek {

namespace {

// The vertical spacing of pressure ordinates, and the arrow pitch inside load blocks, in figure
// units.
constexpr int kPitch = 20;
bool ValidCase(int n) { return n >= 0 && n < kLiveCases; }
// The clamp keeps a bad WheelCount from indexing past the wheel arrays.
int WheelRows(int n) { return std::clamp(LiveLoad[n].WheelCount, 0, kLiveWheelRows); }
bool ApproachSlabsOn() { return DesignCond.ApproachSlabOn != 0; }
// Non-finite inputs count as zero, which SmallerNonZero then passes over.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

int WheelKind(int code) {
  // Examples: 203 and 103 both give 3. 200 gives 100 and so 0, and any code up to 100 gives 0.
  const int kind = code > 200 ? code - 200 : code > 100 ? code - 100 : 0;
  return kind >= 1 && kind <= kTLoadKinds ? kind : 0;
}

void KeepPairedWheelKinds(int* kinds, int count) {
  for (int k = 1; k <= kTLoadKinds; ++k) {
    // Example: kinds {3, 3, 5} become {3, 3, 0}. A kind found three times is cleared as well.
    const int rows = static_cast<int>(std::count(kinds, kinds + count, k));
    if (rows == 2) continue;
    std::replace(kinds, kinds + count, k, 0);
  }
}

int FindWheelPartner(int* kinds, int kind, int first, int count, const LiveLoadRecord& l) {
  // first is the row after the wheel's own row, so it is at least 1 for any real wheel.
  if (first < 1) return 0;
  int partner = 0;
  for (int i = first; i < count; ++i) {
    if (kinds[i] != kind) continue;
    // Both rows are cleared even when the rear/front test below rejects the pair. After
    // KeepPairedWheelKinds each kind sits in two rows at most, so at most one match is found.
    kinds[first - 1] = kinds[i] = 0;
    const bool rearA = l.WheelCode[first - 1] < 200, rearB = l.WheelCode[i] < 200;
    // For the last kind both wheels must be rear wheels (code below 200); for every other kind
    // exactly one must be.
    if (kind == kTLoadKinds ? rearA && rearB : rearA != rearB) partner = i;
  }
  // A partner index can never be 0, because the loop starts at first ≥ 1, so 0 plainly means none.
  return partner;
}

std::vector<WheelSpacingDim> WheelSpacingDims(int n, int x0, double s) {
  std::vector<WheelSpacingDim> dims;
  if (!ValidCase(n) || !std::isfinite(s)) return dims;
  const LiveLoadRecord& l = LiveLoad[n];
  const int rows = WheelRows(n);
  int kinds[kLiveWheelRows];
  // kinds is a scratch copy: pairing clears its entries while the wheel codes stay untouched.
  for (int r = 0; r < rows; ++r) kinds[r] = WheelKind(l.WheelCode[r]);
  KeepPairedWheelKinds(kinds, rows);
  for (int r = 0; r < rows; ++r) {
    if (kinds[r] == 0) continue;
    // Passing r + 1 also makes FindWheelPartner clear kinds[r], so each pair is dimensioned once.
    const int p = FindWheelPartner(kinds, kinds[r], r + 1, rows, l);
    if (p <= 0 || !std::isfinite(l.WheelX[r]) || !std::isfinite(l.WheelX[p])) continue;
    const int xr = x0 + TruncUnits(s * l.WheelX[r] * 1000), xp = x0 + TruncUnits(s * l.WheelX[p] * 1000);
    // The ends are ordered so that x1 ≤ x2, whatever order the wheels were entered in. The text is
    // the spacing in mm. Example: wheels at 1.2 m and 5.2 m give "4000".
    dims.push_back({std::min(xr, xp), std::max(xr, xp), FormatValue("%.0lf", std::fabs(l.WheelX[p] - l.WheelX[r]) * 1000), 0});
  }
  std::stable_sort(dims.begin(), dims.end(), [](const WheelSpacingDim& a, const WheelSpacingDim& b) { return a.x1 < b.x1; });
  // Each row remembers where its last dimension ends; a dimension takes the lowest row that
  // is free at its start, so only overlapping spacings climb.
  std::vector<int> rowEnds;
  for (WheelSpacingDim& d : dims) {
    int level = 0;
    while (level < static_cast<int>(rowEnds.size()) && rowEnds[level] > d.x1) ++level;
    // A new row opens only when every existing row is still busy at x1.
    if (level == static_cast<int>(rowEnds.size())) rowEnds.push_back(d.x2);
    rowEnds[level] = d.x2;
    d.level = level;
  }
  return dims;
}

double SmallerNonZero(double a, double b) {
  const bool za = IsNonZero(a) != 0, zb = IsNonZero(b) != 0;
  if (za && zb) return std::min(a, b);
  if (za) return a;
  if (zb) return b;
  return 0;
}

double SmallestLiveLoadIntensity(int n) {
  if (!ValidCase(n)) return 0;
  // Takes the smallest of the surcharge row's member load, the vertical and horizontal surcharges,
  // and both walls' two totals.
  double m = SmallerNonZero(std::fabs(Finite(SideLoad[n][kLiveSurchargeRow].w1)),
                            SmallerNonZero(Finite(LiveLoad[n].SurchargeV), Finite(LiveLoad[n].SurchargeH)));
  for (int s = 0; s < 2; ++s)
    m = SmallerNonZero(m, SmallerNonZero(Finite(LiveWallTotal(n, s, 0)), Finite(LiveWallTotal(n, s, 1))));
  return m;
}

void DrawPressureDiagram(CDxfWriter& w, DxfPoint top, int yb, const DxfPoint* pts, int count, int side) {
  if (pts == nullptr || count < 1) return;
  // Direction 3 is used for the left wall and 2 for the right.
  const int direction = side == 0 ? 3 : 2;
  auto ordinate = [&](int y, int x) {
    // An ordinate shorter than an arrow is a plain line, and one of zero length is dropped.
    if (std::abs(x - top.x) > kArrowLength)
      DrawArrowLine(w, top.x, y, x, y, direction);
    else if (x != top.x)
      w.LinePoints(top.x, y, x, y);
  };
  ordinate(pts[0].y, pts[0].x);
  // y carries over from segment to segment, so the ordinates keep one 20-unit pitch across the
  // breakpoints.
  int y = pts[0].y - kPitch;
  for (int i = 1; i < count; ++i) {
    const DxfPoint a = pts[i - 1], b = pts[i];
    // Points run downward (y falling). An ordinate is drawn only where y lies within the segment
    // and more than 12 units above yb.
    while (y > b.y && y <= a.y && y - 12 > yb) {
      // Linear interpolation, truncated. Example: a = (100, 500), b = (140, 400) and y = 480 give
      // x = 100 + 40 × (−20)/(−100) = 108. The equal-y branch guards the division.
      const int x = a.y == b.y ? a.x : a.x + static_cast<int>(std::trunc(double(b.x - a.x) * (y - a.y) / (b.y - a.y)));
      ordinate(y, x);
      y -= kPitch;
    }
    w.LinePoints(a, b);
  }
  ordinate(pts[count - 1].y, pts[count - 1].x);
}

namespace {

// The silo live-load pressure of side s: the tabulated points between the two slab axes.
void DrawSiloWallLiveLoad(CDxfWriter& w, const CBoxFigureDxf& figure, int n, int s, double c) {
  const double t0 = DimBox.Dim[0];
  const double k = figure.GetScale() * 1000;
  // Side 0 uses nodes 0 and 1, and side 1 uses nodes 2 and 3. sigma puts side 0's outline left of
  // its axis and side 1's right of it.
  const DxfPoint topNode = figure.GetNodePoint(2 * s), bottomNode = figure.GetNodePoint(2 * s + 1);
  const int sigma = s == 0 ? 1 : -1;
  double depths[kLiveSiloPointMax + 1], values[kLiveSiloPointMax + 1];
  const int m = LiveSiloProfile(n, s, depths, values);
  DxfPoint pts[kLiveSiloPointMax + 1];
  for (int i = 0; i < m; ++i)
    pts[i] = {topNode.x - LoadArrowLength(values[i], c) * sigma, topNode.y - TruncUnits((depths[i] - t0 / 2) * k)};
  DrawPressureDiagram(w, topNode, bottomNode.y, pts, m, s);
}

}  // namespace

void DrawLiveLoadCase(CDxfWriter& w, const CBoxFigureDxf& figure, int n, int e, double c, LoadAnchors& anchors,
                      const double* positions, const double* values, int count, bool drawOutside) {
  // A bad live or earth case, or an unusable scale, draws nothing at all.
  if (!ValidCase(n) || e < 0 || e >= kEarthCases || !UsableLoadScale(c)) return;
  const DxfPoint n0 = figure.GetNodePoint(0);
  const double k = figure.GetScale() * 1000;
  // Top slab: the surcharge block; the wheel loads stand on it.
  DxfPoint p0{0, 0};
  const LoadRecord& surcharge = SideLoad[n][kLiveSurchargeRow];
  // p0 stays {0, 0} without a surcharge, which later puts the wheel segments on the top slab axis.
  if (IsNonZero(surcharge.w1)) p0 = DrawGeneratedMemberLoad(w, figure, surcharge, 0, c);
  for (int o = 0; o < kLiveRows; ++o) {
    // Every row's node loads go onto anchors 0 and 1 and pile up there.
    StackAnchorLoad(w, anchors, 0, SideLoad[n][o].P1, c);
    StackAnchorLoad(w, anchors, 1, SideLoad[n][o].P2, c);
  }
  // Side walls: the items stacked outward, or the silo diagram.
  for (int s = 0; s < 2; ++s) {
    if (LiveSiloWall(s)) {
      DrawSiloWallLiveLoad(w, figure, n, s, c);
      continue;
    }
    // across 0 lets the first item start on the wall axis. Each drawn item's returned tip x
    // becomes the next item's base, so items stack outward.
    int across = 0;
    for (int o = 0; o < kLiveRows; ++o) {
      const LoadRecord& item = LiveWallItem(s, e, n, o);
      if (IsNonZero(item.w1)) {
        // After a run both walls hold the pressure pushing at the wall as positive; the member
        // load takes wall loads positive toward +x.
        LoadRecord load = item;
        if (s == 1) load.w1 = -load.w1, load.w2 = -load.w2;
        const DxfPoint tip = DrawGeneratedMemberLoad(w, figure, load, 2 + s, c, 0, across);
        across = tip.x;
      }
      // The wall items' node loads stack on anchors 4 and 5 for the left wall, and 6 and 7 for the
      // right.
      StackAnchorLoad(w, anchors, 4 + 2 * s, item.P1, c);
      StackAnchorLoad(w, anchors, 5 + 2 * s, item.P2, c);
    }
  }
  // Approach-slab seats.
  if (ApproachSlabsOn()) {
    for (int o = 0; o < kLiveRows; ++o) {
      StackAnchorLoad(w, anchors, 0, LiveSeatReaction(0, n, o), c);
      StackAnchorLoad(w, anchors, 1, LiveSeatReaction(1, n, o), c);
    }
    if (ApproachSlab[0].Present == 1 && LiveSeatMoments(0, n)) DrawCornerMoment(w, figure, 11, 4);
    if (ApproachSlab[1].Present == 1 && LiveSeatMoments(1, n)) DrawCornerMoment(w, figure, 12, 5);
  }
  // Wheel segments: inside the span on the surcharge, outside it dashed.
  if (positions == nullptr || values == nullptr) return;
  const double span = ExistingTotalSpan(DimBox, GetCellCount());
  // The wheel segments stand on the surcharge block's far tip when one was drawn, and otherwise on
  // the top slab axis.
  const int baseY = p0.y != 0 ? p0.y : n0.y;
  // The clamp keeps count within the kBreakpointMax arrays that this document's callers pass.
  count = std::clamp(count, 0, kBreakpointMax);
  auto segment = [&](double a, double b, double v, bool dashed) {
    // Empty or reversed intervals and zero values are skipped, so a clip that leaves nothing draws
    // nothing.
    if (!(b > a) || !IsNonZero(v)) return;
    const LoadRecord item{a, b - a, v, v, 0, 0, 0, 0, 0};
    DrawGeneratedMemberLoad(w, figure, item, 0, c, n0.x + TruncUnits(k * a), baseY, dashed);
  };
  // Interval p runs from positions[p] to positions[p + 1] and carries values[p]; the last position
  // only closes the last interval.
  for (int p = 0; p + 1 < count; ++p) {
    const double a = positions[p], b = positions[p + 1], v = values[p];
    // Example: an interval from −0.5 to 1.0 m on a 6 m span gives a solid part from 0 to 1.0. With
    // drawOutside it also gives a dashed part from −0.5 to 0, and the right-hand dashed call is
    // empty.
    segment(std::max(a, 0.0), std::min(b, span), v, false);
    if (drawOutside) {
      segment(a, std::min(b, 0.0), v, true);
      segment(std::max(a, span), b, v, true);
    }
  }
}

namespace {

// The fit of the live-load figure: the box, both slab lengths and the wheels' overhang
// beside the box, with the cover above it.
bool FitLiveLoadFrame(const DimBoxRecord& box, int cells, const double block[10], const double* positions, int count,
                      FigureFrame& frame) {
  const double B = BoxTotalWidthMm(box, cells), H = BoxTotalHeightMm(box);
  const double h = Finite(EarthPressure.CoverDepth) * 1000;
  const double L0l = block[0] * 1000, L0r = block[5] * 1000;
  // fl and fr are the box's outer faces in the coordinates of the wheel positions: fl lies half of
  // Dim[6] left of zero.
  const double fl = -box.Dim[6] / 2 * 1000, fr = B + fl;
  // E and R are the content's reach to the left and right. They start as the slab lengths and
  // widen when the first or last wheel position overhangs further.
  double E = L0l, R = B + L0r;
  if (count > 0) {
    // Example: a first position of −3.0 m with fl = −250 mm gives a 2750 mm overhang, which
    // replaces a shorter left slab length.
    if (positions[0] * 1000 < fl) E = std::max(E, fl - positions[0] * 1000);
    if (positions[count - 1] * 1000 > fr) R = std::max(R, positions[count - 1] * 1000);
  }
  FitRule rule;
  rule.margin[0] = 180, rule.margin[1] = 500, rule.margin[2] = 120, rule.margin[3] = 50;
  rule.contentWidth = R + E;
  rule.contentHeight = H + h;
  rule.frameWidth = B + L0l + L0r;
  rule.frameHeight = H;
  // The cover depth is allowed for above the box.
  rule.topAllowance = h;
  rule.extraWidth = 300;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  // The wheels' overhang left of the box (beyond a slab) moves the box right; the centring
  // takes the whole content's width.
  int shift = E > L0l ? TruncUnits((E - L0l) * frame.scale) : 0;
  if (frame.heightGoverns)
    shift += (TruncUnits(rule.frameWidth * frame.scale) - TruncUnits(rule.contentWidth * frame.scale)) / 2;
  frame.left += shift;
  frame.right += shift;
  return true;
}

// Ground and road lines, wheels with their loads and spread lines, and the surcharges.
void DrawLiveLoadAnnotations(CDxfWriter& w, const CBoxFigureDxf& figure, int n, double c, bool loads) {
  const LiveLoadRecord& l = LiveLoad[n];
  const double s = figure.GetScale();
  const DxfPoint corner = figure.GetOutlinePoint(0);
  const int x0 = corner.x, yt = corner.y;
  // yg is the road level, the cover depth above the box's top outer corner (outline point 0).
  const int yg = yt + TruncUnits(s * Finite(EarthPressure.CoverDepth) * 1000);
  if (IsNonZero(EarthPressure.PavementThick)) w.LinePoints(0, yg, kFigureAreaWidth, yg);
  // The fill line falls on the box top when there is no fill. The pavement line above is drawn
  // only when there is a pavement.
  const int yf = IsNonZero(EarthPressure.FillThick) ? yt + TruncUnits(s * Finite(EarthPressure.FillThick) * 1000) : yt;
  w.LinePoints(0, yf, kFigureAreaWidth, yf);
  w.GroundMark(0, yf, 80, 20);
  double D = Finite(EarthPressure.CoverDepth) * 1000;
  // With WheelLevel 1, the spread depth D also takes half of Dim[0].
  if (optD.WheelLevel == 1) D += DimBox.Dim[0] / 2 * 1000;
  const int axisY = figure.GetNodePoint(0).y;
  bool tLoad = false;
  for (int r = 0; r < WheelRows(n); ++r)
    if (l.WheelCode[r] > 100 && l.WheelCode[r] < 200 && l.WheelCode[r] - 100 <= kTLoadKinds) tLoad = true;
  const double width = BoxTotalWidthMm(DimBox, GetCellCount()) / 1000;
  const char* unit = DesignCond.UnitSystem == 1 ? " tf" : " kN";
  // The surcharge text stands on its block, raised clear of the wheel circles (up to 40 above
  // the road) where it would cross one; the wheel texts stand above both.
  const char* area = DesignCond.UnitSystem == 1 ? "tf/m2" : "kN/m2";
  const int surchargeH = loads && IsNonZero(l.SurchargeV) ? LoadArrowLength(l.SurchargeV, c) : 0;
  const std::string surchargeText = FormatValue("%.3lf", l.SurchargeV) + " " + area;
  int surchargeTextY = yg + surchargeH;
  // Only a block lower than 45 units can meet a wheel circle. Its text is lifted to 45 above the
  // road when a wheel stands within half the text width plus 20 of the block's middle.
  if (surchargeH > 0 && surchargeH < 45) {
    const int mid = (figure.GetNodePoint(0).x + figure.GetNodePoint(2).x) / 2;
    const int half = static_cast<int>(CDxfWriter::TextWidth(surchargeText) * CDxfWriter::kCharSize / 2);
    for (int r = 0; r < WheelRows(n); ++r)
      if (std::isfinite(l.WheelX[r]) && std::abs(x0 + TruncUnits(s * l.WheelX[r] * 1000) - mid) < half + 20)
        surchargeTextY = yg + 45;
  }
  // Examples: a 30-unit block whose text was lifted to 45 puts the wheel texts at yg + 85. A
  // 100-unit block puts them at yg + 140, and with no surcharge they stand at yg + 60.
  const int textY = yg + (surchargeH > 0 ? std::max(60, surchargeTextY - yg + 40) : 60);
  int textRows = 0;  // rows the wheel texts climbed to keep clear of each other
  for (int r = 0; r < WheelRows(n); ++r) {
    if (!std::isfinite(l.WheelX[r])) continue;
    const int x = x0 + TruncUnits(s * l.WheelX[r] * 1000);
    const int hw = TruncUnits(s * Finite(l.WheelWidth[r]) * 0.5 * 1000);
    // A circle of radius 20 centred 20 above the road, and a 60-unit arrow from the road.
    w.Circle(x, yg + 20, 20);
    DrawArrowLine(w, x, yg, x, yg + 60, 0);
    // The seat tips lie at x = −SeatLen on the left and x = width + SeatLen on the right, matched
    // within 1e-10.
    const bool atSeatTip = (ApproachSlab[0].Present == 1 && std::fabs(l.WheelX[r] + ApproachSlab[0].SeatLen) < 1e-10) ||
                           (ApproachSlab[1].Present == 1 && std::fabs(l.WheelX[r] - width - ApproachSlab[1].SeatLen) < 1e-10);
    // With SeatTipLoad on, a wheel of a T-load case that stands on a seat tip gets no spread
    // lines.
    if (!(optD.SeatTipLoad == 1 && tLoad && atSeatTip)) {
      // The angle is clamped to 1 .. 90 degrees so that tan(90 − angle) stays finite; 90 gives
      // vertical lines. Example: 45 degrees with D = 1000 mm at scale 0.05 spreads 50 units on
      // each side.
      const double angle = std::clamp(Finite(l.WheelAngle[r]), 1.0, 90.0);
      const int t = TruncUnits(s * std::tan((90 - angle) * std::numbers::pi / 180) * D);
      w.LinePoints(x - hw, yg, x - hw - t, axisY);
      w.LinePoints(x + hw, yg, x + hw + t, axisY);
    }
    const int code = l.WheelCode[r];
    const int kind = WheelKind(code);
    if (kind != 0) {
      // Above its arrow, or where a neighbouring wheel's text stands there, a row higher.
      const double p = code > 200 ? GetFrontWheelLoad(kind) : GetRearWheelLoad(kind);
      const CDxfWriter::TextSpot spots[3] = {{x, textY, 0x10, 0}, {x, textY + 30, 0x10, 0}, {x, textY + 60, 0x10, 0}};
      int row = 0;
      w.TextAtClearSpot(spots, 3, FormatValue("%.1lf", p) + unit, &row);
      // textRows keeps the highest row any text needed, which lifts the spacing dimensions.
      textRows = std::max(textRows, row);
    }
  }
  // The spacings of each vehicle's two wheels, above the wheel-load texts; overlapping ones
  // stacked in rows 60 units apart.
  // Drawn from the highest row down, so a lower spacing's text keeps clear of the extension
  // lines of those above it.
  const int dimY = textY + 60 + 30 * textRows;
  // Example: when one text climbed a row, dimY = textY + 90, and a level-1 spacing is drawn at
  // offset 120 from it.
  std::vector<WheelSpacingDim> spacings = WheelSpacingDims(n, x0, s);
  std::stable_sort(spacings.begin(), spacings.end(),
                   [](const WheelSpacingDim& a, const WheelSpacingDim& b) { return a.level > b.level; });
  for (const WheelSpacingDim& d : spacings)
    w.Dimension(0x10, 60 * (d.level + 1), d.text, d.x1, dimY, d.x2, dimY, 0, 0);
  // Without loads, no surcharge blocks or texts are drawn.
  if (!loads) return;
  if (IsNonZero(l.SurchargeV)) {
    const int h = LoadArrowLength(l.SurchargeV, c);
    const int xa = figure.GetNodePoint(0).x, xb = figure.GetNodePoint(2).x;
    DrawLoadBlock(w, {xa, yg}, {xa, yg + h}, {xb, yg}, {xb, yg + h}, 0, 0, kPitch);
    // Over the middle of its block, or where a wheel's arrow or circle stands there, at the
    // nearest clear place along the block (every 25 units out to both sides), on the block
    // or above the arrows.
    std::vector<CDxfWriter::TextSpot> spots;
    // Example: a block 130 units wide gives halfSpan 65, with spots at mid, mid ± 25 and mid ± 50
    // on each of the two levels. That is ten spots, with the block's own level tried first.
    const int mid = (xa + xb) / 2, halfSpan = std::max(0, (xb - xa) / 2);
    for (int y : {surchargeTextY, yg + 60}) {
      spots.push_back({mid, y, 0x10, 0});
      for (int d = 25; d <= halfSpan; d += 25) {
        spots.push_back({mid - d, y, 0x10, 0});
        spots.push_back({mid + d, y, 0x10, 0});
      }
    }
    w.TextAtClearSpot(spots.data(), static_cast<int>(spots.size()), surchargeText);
  }
  if (IsNonZero(l.SurchargeH)) {
    const int h = LoadArrowLength(l.SurchargeH, c);
    // The horizontal surcharge blocks run from the figure's left edge to the left outer face, and
    // from outline point 3 to the right edge. Only the left block gets a text.
    const int xr = figure.GetOutlinePoint(3).x;
    DrawLoadBlock(w, {0, yg}, {0, yg + h}, {x0, yg}, {x0, yg + h}, 0, 0, kPitch);
    w.SegmentText(0, yg + h, x0, yg + h, FormatValue("%.3lf", l.SurchargeH) + " " + area, 0x10, -1);
    DrawLoadBlock(w, {xr, yg}, {xr, yg + h}, {kFigureAreaWidth, yg}, {kFigureAreaWidth, yg + h}, 0, 0, kPitch);
  }
}

int ArrowLengthByRatio(double r) {
  // A zero ratio gets 100; otherwise the length grows in steps with the ratio. Example: 12 gives
  // 150.
  if (!IsNonZero(r)) return 100;
  if (r < 4) return 70;
  if (r < 10) return 100;
  if (r < 30) return 150;
  if (r < 60) return 200;
  if (r < 80) return 350;
  return 500;
}

}  // namespace

bool WriteLiveLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int n) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims) || !ValidCase(n)) return false;
  const int cells = GetCellCount();
  double positions[kBreakpointMax], values[kBreakpointMax];
  const int count = GetLiveWheelBlocks(n, positions, values);
  double corners[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // corners collect the node loads per corner, and the scale follows whichever is larger: the
  // largest intensity or a corner's load.
  double m = LiveLoadMaximum(n, positions, values, count, corners, 0);
  for (double x : corners) m = std::max(m, x);
  const double r = SafeDivide(m, SmallestLiveLoadIntensity(n));
  double block[10];
  ApproachSlabBlock(block);
  FigureFrame frame;
  if (!FitLiveLoadFrame(dims, cells, block, positions, count, frame)) return false;
  CDxfWriter writer;
  CBoxApproachFigureDxf figure;
  DrawLoadFigureBox(writer, figure, dims, cells, frame, block);
  const bool loads = m > 0 && std::isfinite(m);
  // c draws the largest load ArrowLengthByRatio(r) units long. Example: m = 50 with r = 12 gives c
  // = 150 / 50 = 3 units per load unit.
  const double c = loads ? ArrowLengthByRatio(r) / m : 0.0;
  if (loads) {
    LoadAnchors anchors;
    LoadAnchorPoints(figure, anchors);
    // Drawn with earth case 0, with wheel segments outside the span drawn dashed.
    DrawLiveLoadCase(writer, figure, n, 0, c, anchors, positions, values, count, true);
  }
  DrawLiveLoadAnnotations(writer, figure, n, c, loads);
  return writer.Save(path);
}

}  // namespace vek
