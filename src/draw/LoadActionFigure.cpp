/*
 * Draws the load-action diagram of the box frame: it fits the frame into the rectangle, finds one
 * scale k for every load case, then draws each selected load item in its own colour.
 * LoadScaleMaximum goes through the same tables and the same sums that the draw functions stack.
 * This lets the largest band or stacked arrow of any case fill 80 % of the margin. It also fills
 * the wheel blocks of each live case, which the live-load drawer then reuses. The stack points are
 * made once per paint and shared by all items, so the concentrated loads of several items pile up
 * at the same corners.
 */
#include "draw/LoadActionFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "draw/ArbitraryLoadFigure.h"
#include "draw/FigureFontsDC.h"
#include "draw/SectionForceFigure.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Pen colours by item family: red for dead loads and imported items, blue for internal water,
// green for live loads, black for the frame and the arbitrary loads.
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 128, 0);

// trunc(v) for a finite v in int range, else 0: a damaged table never draws off the page.
int Px(double v) {
  // The 1e8 bound keeps the cast inside int range; truncation goes toward zero, so Px(-3.7) is -3,
  // not -4.
  if (!std::isfinite(v) || std::fabs(v) > 1e8) return 0;
  return static_cast<int>(v);
}

// The lateral pressure tables: levels L[s][k] (m below the ground), pressures P[e][s][k] and
// the horizontal corner loads H[e][s][end] of dead-load variant c.
double Level(int c, int s, int k) { return WallPressLoad[c][WallPressDepth + 7 * s + k]; }
// Each earth case holds 14 pressures, seven per side: e = 1, s = 1, k = 2 reads entry
// WallPressValue + 23.
double Press(int c, int e, int s, int k) { return WallPressLoad[c][WallPressValue + 14 * e + 7 * s + k]; }
// Four corner loads per earth case, two per side: e = 1, s = 0, end = 1 reads WallPressStrip + 5.
double CornerLoad(int c, int e, int s, int end) { return WallPressLoad[c][WallPressStrip + 4 * e + 2 * s + end]; }
// Outer water W[0 .. 5]: the pressure on the slabs, at the wall top (water below / above the
// top-slab axis: 1 and 4), at the wall bottom (2), and a sixth entry of 0.
double Water(int k) { return k >= 0 && k <= 4 ? WallLoadPos[2 + k] : 0.0; }

// Slab self weight is drawn as concentrated corner loads only when both options equal 1.
bool SelfWeightCorners() { return optD.SlabSelfWeight == 1 && optD.OffAxisWeight == 1; }
bool ApproachSlabsOn() { return DesignCond.ApproachSlabOn != 0; }
// The vertical load at the top of wall s from its approach slab is the dead reaction plus the seat
// force, drawn as one stacked arrow.
double SeatLoad(int s) { return GenLoad[s].DeadReaction + GenLoad[s].SeatForce; }
bool SeatMoment(int s) {
  // The left side reads the L moments of GenLoad[0] and the right side the R moments of
  // GenLoad[1].
  return s == 0 ? NonZeroPairState(GenLoad[0].DeadMomentL, GenLoad[0].SeatMomentL) != 0
                : NonZeroPairState(GenLoad[1].DeadMomentR, GenLoad[1].SeatMomentR) != 0;
}

// The water load on the slabs with buoyancy, per unit of axis span unless the buoyancy acts
// on the full width.
double SlabWater() {
  const double w = Water(0);
  // With full-width buoyancy W[0] is used as is; otherwise it is scaled by the width ratio, so
  // widths of 9.0 over a span of 8.0 give 1.125 W[0].
  if (optD.BuoyancyWidth == 1) return w;
  const int cells = GetCellCount();
  double d[kDimCount];
  ExistingCellDims(DimBox, cells, d);
  double width = 0;
  // Entries 3 to 9 of the existing cell dimensions make up the numerator of the ratio.
  for (int i = 3; i <= 9; ++i) width += d[i];
  return w * SafeDivide(width, ExistingTotalSpan(DimBox, cells));
}

bool SiloSide(int s) {
  // A wall takes the silo profile only when the global switch and the side's switch are both 1 and
  // the trench height exceeds half of Dim[2] beyond tolerance.
  return DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] == 1 &&
         CompareTol(SiloPressure.TrenchHeight[s], DimBox.Dim[2] / 2) == 1;
}

// A band on a slab axis from x1 to x2, its load line trunc(k v) above (direction 0) or below
// (direction 1) the base y.  Returns the load line's y.
int SlabBand(DeviceContext& dc, const CFigureCanvas& canvas, int x1, int x2, int y, double k, double v, int direction) {
  // Bands stack: the returned load line is the next band's base. For example, y = 400, k = 2 and v
  // = 15 give h = 30 and a load line at 370 going up, or 430 going down.
  const int h = Px(k * v);
  const int top = direction == 0 ? y - h : y + h;
  DrawLoadBand(dc, canvas, {x1, y}, {x1, top}, {x2, y}, {x2, top}, direction, 0, 2);
  return top;
}

// A lateral band beside a wall from y1 to y2, base x, values v1 and v2 drawn outward.
void WallBand(DeviceContext& dc, const CFigureCanvas& canvas, int x, int y1, int y2, double k, double v1, double v2,
              int side, int withBase) {
  // The band is drawn outward from the wall, with arrows pointing back at it. On the left wall, x
  // = 100, k = 2 and v1 = 10 put the tip at 80, arrow direction right.
  const int sigma = side == 0 ? 1 : -1;
  DrawLoadBand(dc, canvas, {x, y1}, {x - sigma * Px(k * v1), y1}, {x, y2}, {x - sigma * Px(k * v2), y2},
               side == 0 ? 3 : 2, withBase, 2);
}

// The silo pressure profile of side s; returns the x of its outermost point.
int DrawSiloSide(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int c, int e, int s,
                 double k) {
  const double t0 = DimBox.Dim[0], t2 = DimBox.Dim[2];
  // Depth t0 / 2 is the top-slab axis and so maps to the top node's y. bottomDepth is the
  // bottom-slab axis, measured by the same rule.
  const double top = t0 / 2, bottomDepth = t0 + DimBox.Dim[1] + t2 / 2;
  const double topAxis = GetTotalHeight(0) - t0 / 2;
  const double h = SiloPressure.TrenchHeight[s];
  const double pxPerM = figure.GetScale() * 1000.0;
  const Point topNode = figure.GetNodePoint(2 * s), bottomNode = figure.GetNodePoint(2 * s + 1);
  const int sigma = s == 0 ? 1 : -1;
  const SiloProfileRecord& r = SiloLoadFig[c][s];
  const int first = std::clamp(r.count, 0, SiloProfileCapacity);
  const int second = std::clamp(r.count2, 0, SiloProfileCapacity);
  auto xOf = [&](double p) { return topNode.x - sigma * Px(k * p); };
  // Depths become pixels below the top node: with t0 = 0.6 and 50 px per m, a depth of 1.3 m lands
  // 50 px below it.
  auto yOf = [&](double depth) { return topNode.y + Px((depth - top) * pxPerM); };
  std::vector<Point> pts;
  if (c == 0) {
    // Variant 0, trench reaching the top axis: the points run from the top axis down to just above
    // the bottom axis, and the profile is closed at the bottom node with the last stored pressure.
    if (CompareTol(h, topAxis) >= 0) {
      for (int i = 0; i < first; ++i)
        if (CompareTol(r.depth[i], top) >= 0 && CompareTol(r.depth[i], bottomDepth) < 0)
          pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
      if (first > 0) pts.push_back({xOf(r.horizontalPressure[first - 1]), bottomNode.y});
    } else {
      // With a lower trench, the profile starts at the top node with the ordinary earth pressure
      // at level 1, and the stored points then include the bottom axis.
      pts.push_back({xOf(Press(c, e, s, 1)), topNode.y});
      for (int i = 0; i < first; ++i)
        if (CompareTol(r.depth[i], top) >= 0 && CompareTol(r.depth[i], bottomDepth) <= 0)
          pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
    }
  } else {
    // Variant 1 starts with level 1 only when the first stored point lies below the top axis. It
    // adds a break at level 4 when the trench is lower than the outer water.
    if (first > 0 && CompareTol(r.depth[0], top) > 0) {
      pts.push_back({xOf(Press(c, e, s, 1)), topNode.y});
      if (CompareTol(h, WaterLevel.WaterOutHeight) < 0)
        pts.push_back({xOf(Press(c, e, s, 4)), topNode.y + Px((Level(c, s, 4) - Level(c, s, 1)) * pxPerM)});
    }
    for (int i = 0; i < first; ++i)
      if (CompareTol(r.depth[i], top) >= 0 && CompareTol(r.depth[i], bottomDepth) <= 0)
        pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
    // The second list skips its first entry and any point at the top depth, where the first list
    // has already placed one.
    for (int i = 1; i < second; ++i)
      if (CompareTol(r.depth2[i], top) > 0 && CompareTol(r.depth2[i], bottomDepth) <= 0)
        pts.push_back({xOf(r.horizontalPressure2[i]), yOf(r.depth2[i])});
  }
  // outer is the farthest point from the wall (the least x on the left, the greatest on the
  // right), so the water band clears the whole profile by 2 mm.
  int outer = topNode.x;
  for (const Point& p : pts) outer = s == 0 ? std::min(outer, p.x) : std::max(outer, p.x);
  DrawPressureProfile(dc, canvas, topNode.x, topNode.y, bottomNode.y, pts.data(), static_cast<int>(pts.size()), s);
  if (c == 1 && (IsNonZero(Water(1)) || IsNonZero(Water(2)))) {
    const int base = outer - sigma * canvas.MmToPixelsX(2);
    int yTop = topNode.y;
    double vTop = Water(1);
    // With the outer water below the top axis, the water band starts at level 4 with W[4] instead
    // of at the node with W[1].
    if (CompareTol(WaterLevel.WaterOutHeight, topAxis) < 0) {
      vTop = Water(4);
      yTop += Px((Level(c, s, 4) - Level(c, s, 1)) * pxPerM);
    }
    WallBand(dc, canvas, base, yTop, bottomNode.y, k, vTop, Water(2), s, 1);
  }
  return outer;
}

}  // namespace

void ApproachSlabBlock(double block[10]) {
  // Ten entries, five per side (left 0 to 4, right 5 to 9). A side stays zero when approach slabs
  // are off or that slab is absent, and a non-finite value becomes 0.
  std::fill(block, block + 10, 0.0);
  if (!ApproachSlabsOn()) return;
  for (int s = 0; s < 2; ++s) {
    const ApproachSlabRecord& a = ApproachSlab[s];
    if (a.Present != 1) continue;
    const double v[5] = {a.L0, a.SeatLen, a.SlabThick, a.SeatH1, a.SeatH2};
    for (int k = 0; k < 5; ++k) block[5 * s + k] = std::isfinite(v[k]) ? v[k] : 0.0;
  }
}

// Returns the largest distributed value of dead-load variant b and adds its concentrated loads to
// corner: 0 and 1 are the wall tops, 2 and 3 the bottom-slab ends, 5 and 7 the wall bottoms.
double DeadLoadMaximum(int b, double corner[8]) {
  if (b < 0 || b > 1) return 0;
  const bool buoyant = b == 1;
  const double u = buoyant ? SlabWater() : 0.0;
  // This is the same sum as the three stacked top-slab bands, so the scale covers their full
  // height.
  const double top = SelfWeightLoad[0] + VertEarthLoad[b][4] + u;
  if (optD.VertEarthWidth != 0) {
    corner[0] += std::fabs(VertEarthLoad[b][5]);
    corner[1] += std::fabs(VertEarthLoad[b][6]);
  }
  if (SelfWeightCorners()) {
    corner[0] += std::fabs(SelfWeightLoad[1]);
    corner[1] += std::fabs(SelfWeightLoad[2]);
  }
  if (ApproachSlabsOn()) {
    corner[0] += SeatLoad(0);
    corner[1] += SeatLoad(1);
  }
  double walls[2];
  for (int s = 0; s < 2; ++s) {
    // The bottom pressure is the larger of both earth cases. On a silo wall it is also compared
    // with level 6 and then always gets W[2]; otherwise only the buoyant variant adds W[2].
    walls[s] = std::max(Press(b, 0, s, 2), Press(b, 1, s, 2));
    if (DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] == 1)
      walls[s] = std::max(walls[s], Press(b, 0, s, 6)) + Water(2);
    else if (buoyant)
      walls[s] += Water(2);
    if (optD.OffAxisAsNodal != 0) {
      double end = std::max(std::fabs(CornerLoad(b, 0, s, 1)), std::fabs(CornerLoad(b, 1, s, 1)));
      if (buoyant) end += std::fabs(WallLoadPos[1]);
      // The wall-bottom corner is set rather than added to, and it takes the larger earth case
      // plus the buoyant extra.
      corner[s == 0 ? 5 : 7] = end;
    }
  }
  // The uplift band and the water band below the bottom slab are stacked, so their sum is what
  // must fit.
  const double uplift = buoyant ? u + BoxWidthTotals[0] + BoxWidthTotals[1] : 0.0;
  double bottom = 0;
  // The bottom slab carries its self weight as a member load only when the support type is
  // non-zero.
  if (DesignCond.SupportType != 0) {
    bottom = SelfWeightLoad[7];
    if (SelfWeightCorners()) {
      corner[2] += std::fabs(SelfWeightLoad[8]);
      corner[3] += std::fabs(SelfWeightLoad[9]);
    }
  }
  double m = 0;
  // Non-finite values are skipped. Since m starts at 0, negative values never raise it.
  for (double x : {top, walls[0], walls[1], uplift, bottom})
    if (std::isfinite(x)) m = std::max(m, x);
  return m;
}

// Covers every member group of arbitrary case a, with item counts clamped to the table. With
// OffAxisAsNodal, groups 0 to 3 add |P1| and |P2| to corners 2g and 2g + 1, so group 2 feeds
// corners 4 and 5.
double ArbitraryLoadMaximum(int a, double corner[8]) {
  if (a < 0 || a >= kArbDeadLoadCaseCount) return 0;
  double m = 0;
  for (int g = 0; g < kMemberGroupCount; ++g) {
    const int n = std::clamp(ArbLoadCount[g][a], 0, kArbDeadLoadMax);
    for (int i = 0; i < n; ++i) {
      const LoadRecord& r = ArbLoadTable[g][a][i];
      const double v = std::max(std::fabs(r.w1), std::fabs(r.w2));
      if (std::isfinite(v)) m = std::max(m, v);
      if (optD.OffAxisAsNodal != 0 && g < 4) {
        corner[2 * g] += std::fabs(r.P1);
        corner[2 * g + 1] += std::fabs(r.P2);
      }
    }
  }
  return m;
}

double InternalWaterMaximum(int w) {
  if (w < 0 || w >= kInnerWaterCases) return 0;
  double m = 0;
  for (int i = 0; i < std::clamp(GetCellCount(), 1, 3); ++i) {
    // Each cell, clamped to 1 to 3, gives the larger of the bottom water pressure (Gamma[4] times
    // the inner level) and its wall pressure entry.
    const double v = std::max(MatUnitWeight.Gamma[4] * WaterLevel.InnerWater[w][i], SlabWallLoad[w][i]);
    if (std::isfinite(v)) m = std::max(m, v);
  }
  return m;
}

double LoadScaleMaximum() {
  // This overload computes the wheel blocks only for the maximum and discards them.
  LiveWheelBlocks blocks[kLiveCases];
  return LoadScaleMaximum(blocks);
}

double LoadScaleMaximum(LiveWheelBlocks blocks[kLiveCases]) {
  // Every live case's blocks are filled before the scan, whether selected or not, so the drawer
  // can reuse them without recomputing.
  for (int j = 0; j < kLiveCases; ++j) blocks[j].count = GetLiveWheelBlocks(j, blocks[j].starts, blocks[j].values);
  double vmax = 0;
  const int cases = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int c = 0; c < cases; ++c) {
    double corner[8] = {};
    double m = 0;
    // Unit codes: 0 and 1 are dead loads, 2 and 3 arbitrary loads, 6 to 12 live loads, 13 and up
    // internal water. Codes 4 and 5 add nothing.
    for (int code = 0; code < kUnitLoadCount; ++code) {
      if (LoadCase.UnitSel[c][code] != 1) continue;
      double v = 0;
      if (code <= 1)
        v = DeadLoadMaximum(code, corner);
      else if (code <= 3)
        v = ArbitraryLoadMaximum(code - 2, corner);
      else if (code >= 6 && code <= 12) {
        const LiveWheelBlocks& b = blocks[code - 6];
        v = LiveLoadMaximum(code - 6, b.starts, b.values, b.count, corner, 1);
      } else if (code >= 13)
        v = InternalWaterMaximum(code - 13);
      if (std::isfinite(v)) m = std::max(m, v);
    }
    // Imported tables count only when selected for this case.
    for (int t = 0; t < kImportTableCount; ++t) {
      const double v = LoadCase.ImportSel[c][t] == 1 ? ImportedItemMaximum(t) : 0.0;
      if (std::isfinite(v)) m = std::max(m, v);
    }
    // The corner sums compete with the distributed values because arrows and bands are drawn with
    // the same k. They are reset per case, since each case's arrows are stacked separately.
    for (double x : corner)
      if (std::isfinite(x)) m = std::max(m, x);
    vmax = std::max(vmax, m);
  }
  return vmax;
}

void DrawDeadLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int c, int e,
                       double k, Point stack[kLoadStackPointCount]) {
  // Only variants 0 and 1 and earth cases 0 and 1 are drawn, with a positive finite k.
  if (c < 0 || c > 1 || e < 0 || e > 1 || !(k > 0) || !std::isfinite(k)) return;
  const bool buoyant = c == 1;
  const double t0 = DimBox.Dim[0];
  const double topAxis = GetTotalHeight(0) - t0 / 2;
  const double pxPerM = figure.GetScale() * 1000.0;
  const Point n[4] = {figure.GetNodePoint(0), figure.GetNodePoint(1), figure.GetNodePoint(2), figure.GetNodePoint(3)};
  const double u = buoyant ? SlabWater() : 0.0;

  // 1. Top slab: self weight, vertical earth pressure and the water above, stacked upward.
  int y = n[0].y;
  // Each band starts on the previous load line: from a node at y 400 with k = 2, a self weight of
  // 10 ends at 380 and earth pressure of 20 ends at 340.
  y = SlabBand(dc, canvas, n[0].x, n[2].x, y, k, SelfWeightLoad[0], 0);
  y = SlabBand(dc, canvas, n[0].x, n[2].x, y, k, VertEarthLoad[c][4], 0);
  if (buoyant && IsNonZero(u)) SlabBand(dc, canvas, n[0].x, n[2].x, y, k, u, 0);

  // 2. Concentrated loads at the wall tops.
  if (SelfWeightCorners()) {
    // Stack points 0 and 1 are the wall tops, shared with the earth, seat and live arrows so all
    // of them pile up there.
    StackLoadArrow(dc, canvas, stack, 0, Px(k * SelfWeightLoad[1]));
    StackLoadArrow(dc, canvas, stack, 1, Px(k * SelfWeightLoad[2]));
  }
  if (optD.VertEarthWidth != 0) {
    StackLoadArrow(dc, canvas, stack, 0, Px(k * VertEarthLoad[c][5]));
    StackLoadArrow(dc, canvas, stack, 1, Px(k * VertEarthLoad[c][6]));
  }
  if (ApproachSlabsOn()) {
    StackLoadArrow(dc, canvas, stack, 0, Px(k * SeatLoad(0)));
    StackLoadArrow(dc, canvas, stack, 1, Px(k * SeatLoad(1)));
    if (SeatMoment(0)) DrawCornerMomentArc(dc, canvas, figure, 11, 4);
    if (SeatMoment(1)) DrawCornerMomentArc(dc, canvas, figure, 12, 5);
  }

  // 3. Side walls.
  for (int s = 0; s < 2; ++s) {
    const Point topNode = n[2 * s], bottomNode = n[2 * s + 1];
    const int sigma = s == 0 ? 1 : -1;
    if (SiloSide(s)) {
      DrawSiloSide(dc, canvas, figure, c, e, s, k);
      continue;
    }
    // With an approach slab whose side pressure comes from level 5, the band starts above the top
    // node. For example, L1 = 0.8, L5 = 0.2 and 50 px per m raise it by 30 px.
    const int N = ApproachSlabsOn() && ApproachSlab[s].Present == 1 && ApproachSlab[s].SidePressFrom == 1 ? 5 : 1;
    const int yTop = topNode.y - (N == 5 ? Px((Level(c, s, 1) - Level(c, s, 5)) * pxPerM) : 0);
    const double pTop = Press(c, e, s, N), pBottom = Press(c, e, s, 2);
    int waterTop = yTop;
    // A single band is drawn unless the variant is buoyant with no water at the top level. In that
    // case the band splits at the level-4 break, and the water band starts there.
    if (!buoyant || IsNonZero(Water(N))) {
      if (IsNonZero(pTop) || IsNonZero(pBottom))
        WallBand(dc, canvas, topNode.x, yTop, bottomNode.y, k, pTop, pBottom, s, 0);
    } else {
      const double pBreak = Press(c, e, s, 4);
      const int yBreak = yTop + Px((Level(c, s, 4) - Level(c, s, N)) * pxPerM);
      if (IsNonZero(pTop) || IsNonZero(pBreak)) WallBand(dc, canvas, topNode.x, yTop, yBreak, k, pTop, pBreak, s, 0);
      if (IsNonZero(pBottom)) WallBand(dc, canvas, topNode.x, yBreak, bottomNode.y, k, pBreak, pBottom, s, 0);
      waterTop = yBreak;
    }
    if (buoyant && (IsNonZero(Water(N)) || IsNonZero(Water(2)))) {
      // The water band stands 2 mm beyond the tip of the bottom earth pressure, so the two never
      // overlap at the wall foot.
      const int base = topNode.x - sigma * Px(k * pBottom) - sigma * canvas.MmToPixelsX(2);
      const double vTop = CompareTol(WaterLevel.WaterOutHeight, topAxis) < 0 ? Water(4) : Water(1);
      WallBand(dc, canvas, base, waterTop, bottomNode.y, k, vTop, Water(2), s, 1);
    }
    if (optD.OffAxisAsNodal != 0) {
      const double extraTop = buoyant ? std::fabs(WallLoadPos[0]) : 0.0;
      const double extraBottom = buoyant ? std::fabs(WallLoadPos[1]) : 0.0;
      // Wall-end loads go to stack points 4 + 2s (top) and 5 + 2s (bottom). The buoyant variant
      // adds the water loads WallLoadPos[0] and [1].
      StackLoadArrow(dc, canvas, stack, 4 + 2 * s, Px(k * (std::fabs(CornerLoad(c, e, s, 0)) + extraTop)));
      StackLoadArrow(dc, canvas, stack, 5 + 2 * s, Px(k * (std::fabs(CornerLoad(c, e, s, 1)) + extraBottom)));
    }
  }

  // 4. Bottom slab self weight where the support carries it as a member load.
  if (DesignCond.SupportType != 0) {
    // Direction 0 puts the bottom-slab band's load line above its axis.
    if (IsNonZero(SelfWeightLoad[7])) SlabBand(dc, canvas, n[1].x, n[3].x, n[1].y, k, SelfWeightLoad[7], 0);
    if (SelfWeightCorners()) {
      StackLoadArrow(dc, canvas, stack, 2, Px(k * SelfWeightLoad[8]));
      StackLoadArrow(dc, canvas, stack, 3, Px(k * SelfWeightLoad[9]));
    }
  }

  // 5. Uplift below the bottom slab, then the water load that balances the top.
  if (buoyant) {
    int yb = n[1].y;
    const double uplift = BoxWidthTotals[0] + BoxWidthTotals[1];
    // Uplift hangs below the bottom axis, and the balancing water load is stacked under it.
    if (IsNonZero(uplift)) yb = SlabBand(dc, canvas, n[1].x, n[3].x, yb, k, uplift, 1);
    if (IsNonZero(u)) SlabBand(dc, canvas, n[1].x, n[3].x, yb, k, u, 1);
  }

  // 6. Wall self weights: a 3 mm mark on each wall axis ending at mid-height.
  const int mid = (figure.GetSlabAxisY(0) + figure.GetSlabAxisY(1)) / 2;
  const int len = canvas.MmToPixelsY(3);
  // A frame of n cells has n + 1 wall axes, so the loop runs to the cell count inclusive.
  for (int i = 0; i <= std::clamp(figure.GetCellCount(), 1, 3); ++i) {
    const int x = figure.GetAxisX(i);
    DrawArrowLine(dc, canvas, x, mid, x, mid - len, 0);
  }
}

void DrawInternalWaterItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int w,
                            double k) {
  // Only inner-water cases within the table and a positive finite k are drawn.
  if (w < 0 || w >= kInnerWaterCases || !(k > 0) || !std::isfinite(k)) return;
  const int cells = std::clamp(figure.GetCellCount(), 1, 3);
  const double pxPerM = figure.GetScale() * 1000.0;
  const int bottomAxis = figure.GetSlabAxisY(1);
  for (int i = 0; i < cells; ++i) {
    const double level = WaterLevel.InnerWater[w][i];
    if (!IsNonZero(level)) continue;
    // Each cell has eight cavity points. Points 1 and 6 give the x limits of the cell's bottom
    // band.
    const int x1 = figure.GetCavityPoint(8 * i + 1).x, x2 = figure.GetCavityPoint(8 * i + 6).x;
    SlabBand(dc, canvas, x1, x2, bottomAxis, k, MatUnitWeight.Gamma[4] * level, 0);
    // The wall triangle's base lies SlabWallLoad[3 + i] m above the bottom axis and its tip a
    // further [6 + i] m up. The pressure is p at the base and zero at the tip.
    const int yBase = bottomAxis - Px(pxPerM * SlabWallLoad[w][3 + i]);
    const int yTop = yBase - Px(pxPerM * SlabWallLoad[w][6 + i]);
    const int p = Px(k * SlabWallLoad[w][i]);
    // Wall nodes by cell: with two cells, cell 0 spans nodes 1 and 5, and cell 1 spans nodes 5 and
    // 3.
    const int leftX = figure.GetNodePoint(i == 0 ? 1 : 3 + 2 * i).x;
    const int rightX = figure.GetNodePoint(i == cells - 1 ? 3 : 5 + 2 * i).x;
    DrawLoadBand(dc, canvas, {leftX, yTop}, {leftX, yTop}, {leftX, yBase}, {leftX + p, yBase}, 2, 0, 2);
    DrawLoadBand(dc, canvas, {rightX, yTop}, {rightX, yTop}, {rightX, yBase}, {rightX - p, yBase}, 3, 0, 2);
  }
}

int DrawLoadActionFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims, int itemIndex, int earthCase,
                         const int* codes, int codeCount) {
  // Returns 0 without drawing when both Dim[0] and Dim[5] are zero. Invalid codes still draw the
  // bare frame.
  if (!IsNonZero(dims.Dim[0]) && !IsNonZero(dims.Dim[5])) return 0;
  if (codes == nullptr || itemIndex < 0 || itemIndex >= codeCount) codeCount = 0;
  CFigureFonts fonts;
  // Sizes are in tenths of a point: 9.4 pt normal, 7.4 pt small, 15.6 pt large, with a line
  // spacing of 1.4.
  CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  // A 0.2 mm pen gives 0 pixels at 96 per inch, so the width is raised to 1.
  const int width = std::max(1, canvas.MmToPixelsX(0.2));
  const Pen black{PenStyle::Solid, width, kBlack}, red{PenStyle::Solid, width, kRed};
  const Pen blue{PenStyle::Solid, width, kBlue}, green{PenStyle::Solid, width, kGreen};
  // The previous font, pen and background mode are kept and restored at the end.
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  const Pen oldPen = dc.SelectPen(black);

  double block[10];
  ApproachSlabBlock(block);
  const int cells = std::clamp(GetCellCount(), 1, 3);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  Rect frame;
  double scale = 0;
  const int offset = FitBoxFrame(rect, d, block, frame, scale);
  CBoxApproachFigure figure;
  figure.SetUpApproach(frame.left, frame.top, frame.right, frame.bottom, cells, scale, d, block);
  figure.Draw(dc, canvas.MmToPixelsX(0.1), 0x134);
  const BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);

  std::vector<int> items;
  if (codeCount > 0) {
    // The all-loads entry at itemIndex stands for every code after the first entry of the list.
    if (codes[itemIndex] == kAllLoadsItem)
      items.assign(codes + 1, codes + codeCount);
    else
      items.push_back(codes[itemIndex]);
  }
  LiveWheelBlocks wheels[kLiveCases];
  const double vmax = LoadScaleMaximum(wheels);
  const int t = std::min(frame.top - rect.top, frame.left - rect.left);
  // t is the smaller of the top and left margins around the frame, so the largest value spans 80 %
  // of it. For example, t = 100 and vmax = 25 give k = 3.2 px per unit.
  const double k = vmax > 0 ? 0.8 * t / vmax : 0.0;
  Point stack[kLoadStackPointCount];
  GetLoadStackPoints(canvas, figure, stack);
  const int e = std::clamp(earthCase, 0, 1);
  // With no loads vmax is 0, so k is 0 and only the frame is drawn.
  if (k > 0 && std::isfinite(k)) {
    for (int code : items) {
      if (code == 0 || code == 1) {
        dc.SelectPen(red);
        DrawDeadLoadItems(dc, canvas, figure, code, e, k, stack);
      } else if (code >= 13 && code <= 15) {
        dc.SelectPen(blue);
        DrawInternalWaterItems(dc, canvas, figure, code - 13, k);
      } else if (code >= 6 && code <= 12) {
        dc.SelectPen(green);
        const LiveWheelBlocks& b = wheels[code - 6];
        DrawLiveLoadItems(dc, canvas, figure, code - 6, e, k, stack, b.starts, b.values, b.count);
      } else if (code >= 16 && code <= 18) {
        dc.SelectPen(red);
        DrawImportedForceItems(dc, canvas, figure, code - 16, k, scale);
      } else if (code == 2 || code == 3) {
        dc.SelectPen(black);
        // After a run the table holds the report's signs (bottom slab, right and middle walls
        // turned, slab-end moments turned); the painter takes the frame's signs.
        LoadRecord table[kMemberGroupCount][kArbDeadLoadMax];
        const double* arbitrary[kMemberGroupCount];
        int counts[kMemberGroupCount];
        for (int m = 0; m < kMemberGroupCount; ++m) {
          counts[m] = std::clamp(ArbLoadCount[m][code - 2], 0, kArbDeadLoadMax);
          // Each item is copied with its signs turned to the frame's convention. Counts are
          // clamped to the table, and the painter reads the copies through a pointer to the first
          // item's fields.
          for (int i = 0; i < counts[m]; ++i) table[m][i] = TurnArbitraryLoadSigns(ArbLoadTable[m][code - 2][i], m);
          arbitrary[m] = &table[m][0].a;  // nine doubles an item
        }
        DrawArbitraryLoadItems(dc, canvas, figure, arbitrary, counts, k, stack);
      }
    }
  }
  // Settings are restored before returning, so the caller's context is left as it was.
  dc.SetBackgroundMode(oldMode);
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
  return offset;
}

}  // namespace vek
