/*
 * Draws the dead-load action figure: the box with its approach slabs, carrying arrow blocks for
 * self weight, earth, silo and water pressure, uplift, and point loads at the corners and wall
 * ends. LargestDeadLoadIntensity scans every load case through DeadLoadIntensity, which sums the
 * same quantities that DrawDeadLoads stacks. WriteDeadLoadDxf then scales arrows so that the
 * largest intensity is kLargestDeadLoadLength units long. Point loads go through LoadAnchors,
 * whose points move to each arrow's tail, so several loads at one corner line up end to end. All
 * values come from the global load and option tables.
 */
#include "report/figures/DeadLoadFigure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/figures/LiveLoadFigure.h"
#include "report/figures/LoadSymbols.h"

namespace vek {

namespace {

// kPitch is the arrow spacing passed to DrawLoadBlock for every block.
constexpr int kPitch = 20;
constexpr int kLargestDeadLoadLength = 200;


// Positions of the lateral pressure tables: depths D0..D6 of a side (m below the ground)
// and the pressures at them of one earth-pressure case.
double PressDepth(int v, int s, int k) { return WallPressLoad[v][WallPressDepth + 7 * s + k]; }
// The value table holds 14 entries per earth-pressure case and 7 per side. The nodal table holds 4
// per case and 2 per side, with end 0 the wall's top and end 1 its bottom.
double PressValue(int v, int e, int s, int k) { return WallPressLoad[v][WallPressValue + 14 * e + 7 * s + k]; }
double PressNodal(int v, int e, int s, int end) { return WallPressLoad[v][WallPressStrip + 4 * e + 2 * s + end]; }

// Outer water pressure at D0 (top face), D1 (top-slab axis), D2 (bottom-slab axis), D3
// (underside), D4 (split depth, the water level when it lies between the axes).
double WaterPress(int k) { return WallLoadPos[2 + k]; }

// Corner self weights exist only when both options are 1.
bool SelfWeightCorners() { return optD.SlabSelfWeight == 1 && optD.OffAxisWeight == 1; }
bool ApproachSlabsOn() { return DesignCond.ApproachSlabOn != 0; }

// The water load on the top slab (with buoyancy), per unit of axis span unless the buoyancy
// acts on the full width.
double TopWater(const DimBoxRecord& box, int cells) {
  const double w = WaterPress(0);
  if (optD.BuoyancyWidth == 1) return w;
  // Unless buoyancy acts on the full width, the top pressure is spread over the axis span.
  // Example: 10 with a 5.0 m total width and a 4.6 m span gives about 10.87.
  return w * SafeDivide(BoxTotalWidthMm(box, cells) / 1000.0, ExistingTotalSpan(box, cells));
}

// Seat load of approach slab s at the top corner: its reaction plus the seat weight.
double SeatLoad(int s) { return GenLoad[s].DeadReaction + GenLoad[s].SeatForce; }
bool SeatMoment(int s) {
  // The left slab counts GenLoad[0]'s L moments, the right slab GenLoad[1]'s R moments.
  return s == 0 ? IsNonZero(GenLoad[0].DeadMomentL) || IsNonZero(GenLoad[0].SeatMomentL)
                : IsNonZero(GenLoad[1].DeadMomentR) || IsNonZero(GenLoad[1].SeatMomentR);
}

// A block of arrows on a slab axis from x1 to x2 at y, of height h (drawn upward for
// direction 0, downward for direction 1).  Returns the y of the block's top line.
int SlabBlock(CDxfWriter& w, int x1, int x2, int y, int h, int direction) {
  // A zero height draws nothing and returns y, so the next block in the stack starts from the same
  // line.
  if (h == 0) return y;
  const int top = direction == 1 ? y - h : y + h;
  DrawLoadBlock(w, {x1, y}, {x1, top}, {x2, y}, {x2, top}, direction, 0, kPitch);
  return top;
}

// A side wall that carries silo pressure: silo pressure on, on this side, and a silo zone
// higher than half the bottom-slab thickness.
bool SiloDiagram(const DimBoxRecord& box, int s) {
  // CompareTol returning 1 means the trench height exceeds half the bottom-slab thickness.
  return DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] == 1 &&
         CompareTol(SiloPressure.TrenchHeight[s], box.Dim[2] / 2) == 1;
}

// The silo pressure of the dead load on side s as a pressure diagram from the tabulated
// points between the two slab axes; returns the diagram's last point.
DxfPoint DrawSiloWallDeadLoad(CDxfWriter& w, const CBoxFigureDxf& figure, int v, int e, int s, double c) {
  const DimBoxRecord& box = DimBox;
  const double t0 = box.Dim[0], H = box.Dim[1], t2 = box.Dim[2];
  // top and bottom are the depths of the top-slab and bottom-slab axes, measured from the box top.
  const double top = t0 / 2, bottom = t0 + H + t2 / 2;
  const double Ds = SiloPressure.TrenchHeight[s];
  // k converts metres into drawing units.
  const double k = figure.GetScale() * 1000;
  const DxfPoint topNode = figure.GetNodePoint(2 * s), bottomNode = figure.GetNodePoint(2 * s + 1);
  const int sigma = s == 0 ? 1 : -1;
  const SiloProfileRecord& r = SiloLoadFig[v][s];
  // Both profile counts are clamped to the table capacity.
  const int upper = std::clamp(r.count, 0, SiloProfileCapacity), lower = std::clamp(r.count2, 0, SiloProfileCapacity);
  // Positive pressures are drawn outward from the wall axis (left for side 0, right for side 1),
  // negative ones inward.
  auto xOf = [&](double p) { return topNode.x - LoadArrowLength(p, c) * (p < 0 ? -sigma : sigma); };
  // The y is clamped between the two nodes, so profile points outside the axes land on them.
  auto yOf = [&](double d) { return std::clamp(topNode.y - TruncUnits((d - top) * k), bottomNode.y, topNode.y); };
  auto between = [&](double d) { return CompareTol(d, top) >= 0 && CompareTol(d, bottom) <= 0; };
  std::vector<DxfPoint> pts;
  // For variant 0 with Ds reaching GetTotalHeight(0) - top, only profile points in [top, bottom)
  // are used. The diagram closes at the bottom node with the last profile pressure.
  if (v == 0 && CompareTol(Ds, GetTotalHeight(0) - top) >= 0) {
    for (int i = 0; i < upper; ++i)
      if (CompareTol(r.depth[i], top) >= 0 && CompareTol(r.depth[i], bottom) < 0)
        pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
    if (upper > 0) pts.push_back({xOf(r.horizontalPressure[upper - 1]), bottomNode.y});
  } else if (v == 0) {
    pts.push_back({xOf(PressValue(v, e, s, 1)), topNode.y});
    for (int i = 0; i < upper; ++i)
      if (between(r.depth[i])) pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
  } else {
    // For variant 1 the diagram starts at D1 when the first profile depth lies below the top axis.
    // It adds the D4 point when Ds is below the outer water height, then both profiles; the second
    // profile starts at its second entry.
    if (upper > 0 && CompareTol(r.depth[0], top) == 1) {
      pts.push_back({xOf(PressValue(v, e, s, 1)), topNode.y});
      if (CompareTol(Ds, WaterLevel.WaterOutHeight) == -1) {
        const int y = std::clamp(topNode.y - TruncUnits((PressDepth(v, s, 4) - PressDepth(v, s, 1)) * k),
                                 bottomNode.y, topNode.y);
        pts.push_back({xOf(PressValue(v, e, s, 4)), y});
      }
    }
    for (int i = 0; i < upper; ++i)
      if (between(r.depth[i])) pts.push_back({xOf(r.horizontalPressure[i]), yOf(r.depth[i])});
    for (int i = 1; i < lower; ++i)
      if (CompareTol(r.depth2[i], top) == 1 && CompareTol(r.depth2[i], bottom) <= 0)
        pts.push_back({xOf(r.horizontalPressure2[i]), yOf(r.depth2[i])});
  }
  // With no points nothing is drawn, and the top node is returned.
  if (pts.empty()) return topNode;
  DrawPressureDiagram(w, topNode, bottomNode.y, pts.data(), static_cast<int>(pts.size()), s);
  return pts.back();
}

}  // namespace

int LoadArrowLength(double value, double c) {
  // Example: a value of -25 with c = 8 gives 200 units; a non-finite product gives 0.
  const double v = std::fabs(value) * c;
  return std::isfinite(v) ? TruncUnits(v) : 0;
}

bool UsableLoadScale(double c) { return std::isfinite(c) && c > 0; }

void DrawLoadFigureBox(CDxfWriter& writer, CBoxApproachFigureDxf& figure, const DimBoxRecord& box, int cells,
                       const FigureFrame& frame, const double block[10]) {
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  ExistingCellDims(box, cells, d);
  figure.SetUpApproach(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, block,
                       kFigureAreaHeight);
  // Drawn with flags 0x130; the anchors and loads read points from this set-up figure.
  figure.Draw(writer, 0x130);
}

void LoadAnchorPoints(const CBoxFigureDxf& figure, LoadAnchors& a) {
  const DxfPoint n0 = figure.GetNodePoint(0), n1 = figure.GetNodePoint(1);
  const DxfPoint n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  // Anchors 0..3 sit 4 units beside the four corners and take vertical arrows. Anchors 4..7 sit 4
  // units above or below the wall ends and take horizontal arrows. Nodes 0 and 2 are top nodes, 1
  // and 3 bottom nodes.
  a.p[0] = {n0.x - 4, n0.y};
  a.p[1] = {n2.x + 4, n2.y};
  a.p[2] = {n1.x - 4, n1.y};
  a.p[3] = {n3.x + 4, n3.y};
  a.p[4] = {n0.x, n0.y + 4};
  a.p[5] = {n1.x, n1.y - 4};
  a.p[6] = {n2.x, n2.y + 4};
  a.p[7] = {n3.x, n3.y - 4};
}

void DrawArrowLine(CDxfWriter& w, int x1, int y1, int x2, int y2, int direction) {
  w.LinePoints(x1, y1, x2, y2);
  DrawArrowHead(w, x1, y1, direction);
}

void StackAnchorLoad(CDxfWriter& w, LoadAnchors& a, int anchor, double value, double c) {
  // Out-of-range anchors, zero values and arrows that round to zero length draw nothing and leave
  // the anchor where it is.
  if (anchor < 0 || anchor > 7 || !IsNonZero(value)) return;
  const int len = LoadArrowLength(value, c);
  if (len == 0) return;
  DxfPoint& p = a.p[anchor];
  const DxfPoint tip = p;
  int direction;
  // The anchor moves to the arrow's tail. Example: anchor 0 at y = 100 with loads 30 and 20 units
  // long draws 100..130, then 130..150.
  if (anchor <= 3) {
    p.y += len, direction = 0;
  } else if (anchor <= 5) {
    p.x -= len, direction = 3;
  } else {
    p.x += len, direction = 2;
  }
  DrawArrowLine(w, tip.x, tip.y, p.x, p.y, direction);
}

bool FitDeadLoadActionFrame(const DimBoxRecord& box, int cells, const double block[10], FigureFrame& frame) {
  FitRule rule;
  std::fill(rule.margin, rule.margin + 4, 300);
  // The width adds both approach slab lengths (block[0] and block[5], in m) to the box width in
  // mm.
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(box, cells) + (block[0] + block[5]) * 1000;
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(box);
  rule.extraWidth = 600;
  return FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame);
}

double DeadLoadIntensity(int v, double corners[8]) {
  // Variants other than 0 and 1 return 0 and leave corners unchanged.
  if (v < 0 || v > 1) return 0;
  const DimBoxRecord& box = DimBox;
  const int cells = GetCellCount();
  const bool buoyant = v == 1;
  const double water = buoyant ? TopWater(box, cells) : 0.0;
  // The top stack is the sum of self weight, vertical earth pressure and water, as DrawDeadLoads
  // piles them.
  const double top = SelfWeightLoad[0] + VertEarthLoad[v][4] + water;
  // Corner totals are added to the caller's array rather than set, in the anchor order used by
  // StackAnchorLoad.
  if (optD.VertEarthWidth != 0) {
    corners[0] += std::fabs(VertEarthLoad[v][5]);
    corners[1] += std::fabs(VertEarthLoad[v][6]);
  }
  if (SelfWeightCorners()) {
    corners[0] += std::fabs(SelfWeightLoad[1]);
    corners[1] += std::fabs(SelfWeightLoad[2]);
  }
  if (ApproachSlabsOn()) {
    corners[0] += SeatLoad(0);
    corners[1] += SeatLoad(1);
  }
  double walls[2];
  for (int s = 0; s < 2; ++s) {
    // The wall intensity is the larger of the two earth-pressure cases at D2, the bottom-slab
    // axis.
    walls[s] = std::max(PressValue(v, 0, s, 2), PressValue(v, 1, s, 2));
    // On a silo side, the D6 value is taken if larger, and the water at D2 is added even without
    // buoyancy.
    if (DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] == 1)
      walls[s] = std::max(walls[s], PressValue(v, 0, s, 6)) + WaterPress(2);
    else if (buoyant)
      walls[s] += WaterPress(2);
    // The bottom-end nodal load of each wall goes to anchor 5 or 7, plus WallLoadPos[1] with
    // buoyancy.
    if (optD.OffAxisAsNodal != 0) {
      double end = std::max(std::fabs(PressNodal(v, 0, s, 1)), std::fabs(PressNodal(v, 1, s, 1)));
      if (buoyant) end += std::fabs(WallLoadPos[1]);
      corners[s == 0 ? 5 : 7] += end;
    }
  }
  // The uplift is the same sum as the two stacked blocks drawn below the bottom slab.
  const double uplift = buoyant ? water + BoxWidthTotals[0] + BoxWidthTotals[1] : 0.0;
  double bottom = 0;
  // The bottom slab's self weight counts only for a SupportType other than 0.
  if (DesignCond.SupportType != 0) {
    bottom = SelfWeightLoad[7];
    if (SelfWeightCorners()) {
      corners[2] += std::fabs(SelfWeightLoad[8]);
      corners[3] += std::fabs(SelfWeightLoad[9]);
    }
  }
  double m = 0;
  // Non-finite values are skipped, so the result is at least 0.
  for (double x : {top, walls[0], walls[1], uplift, bottom})
    if (std::isfinite(x)) m = std::max(m, x);
  return m;
}

double LargestDeadLoadIntensity() {
  double largest = 0;
  // The case count is clamped to 0..kLoadCaseMax.
  const int count = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int i = 0; i < count; ++i) {
    double corners[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double value = 0;
    // Only the variants selected for this case are counted. Their corner totals go into one array,
    // which is then compared as well.
    for (int v = 0; v < 2; ++v)
      if (LoadCase.UnitSel[i][v] == 1) value = std::max(value, DeadLoadIntensity(v, corners));
    for (double x : corners)
      if (std::isfinite(x)) value = std::max(value, x);
    largest = std::max(largest, value);
  }
  return largest;
}

void DrawDeadLoads(CDxfWriter& w, const CBoxFigureDxf& figure, int v, int e, double c, LoadAnchors& anchors) {
  // Bad indexes or a non-positive or non-finite scale draw nothing.
  if (v < 0 || v > 1 || e < 0 || e > 1 || !UsableLoadScale(c)) return;
  const DimBoxRecord& box = DimBox;
  // The clamp bounds the wall self-weight loop below to at most 4 walls.
  const int cells = std::clamp(figure.GetCellCount(), 1, 3);
  const bool buoyant = v == 1;
  const double k = figure.GetScale() * 1000;
  const DxfPoint n[4] = {figure.GetNodePoint(0), figure.GetNodePoint(1), figure.GetNodePoint(2),
                         figure.GetNodePoint(3)};
  const double water = buoyant ? TopWater(box, cells) : 0.0;

  // Top slab: self weight, vertical earth pressure and the water above it, stacked upward.
  int y = n[0].y;
  // Each block starts on the line where the previous one ended.
  y = SlabBlock(w, n[0].x, n[2].x, y, LoadArrowLength(SelfWeightLoad[0], c), 0);
  y = SlabBlock(w, n[0].x, n[2].x, y, LoadArrowLength(VertEarthLoad[v][4], c), 0);
  if (buoyant && IsNonZero(water)) SlabBlock(w, n[0].x, n[2].x, y, LoadArrowLength(water, c), 0);

  // Top corners.
  if (SelfWeightCorners()) {
    StackAnchorLoad(w, anchors, 0, SelfWeightLoad[1], c);
    StackAnchorLoad(w, anchors, 1, SelfWeightLoad[2], c);
  }
  if (optD.VertEarthWidth != 0) {
    StackAnchorLoad(w, anchors, 0, VertEarthLoad[v][5], c);
    StackAnchorLoad(w, anchors, 1, VertEarthLoad[v][6], c);
  }
  if (ApproachSlabsOn()) {
    StackAnchorLoad(w, anchors, 0, SeatLoad(0), c);
    StackAnchorLoad(w, anchors, 1, SeatLoad(1), c);
    // The moment symbols are drawn only when the corresponding seat moment is non-zero.
    if (SeatMoment(0)) DrawCornerMoment(w, figure, 11, 4);
    if (SeatMoment(1)) DrawCornerMoment(w, figure, 12, 5);
  }

  // Side walls: the earth pressure from its start depth down to the bottom-slab axis, and
  // with buoyancy the outer water pressure beside it.
  for (int s = 0; s < 2; ++s) {
    const DxfPoint topNode = n[2 * s], bottomNode = n[2 * s + 1];
    const int sigma = s == 0 ? 1 : -1;
    const int direction = s == 0 ? 3 : 2;
    // Depths are measured from D1, the top-slab axis, which sits at the top node.
    auto yAt = [&](double depth) { return topNode.y - TruncUnits((depth - PressDepth(v, s, 1)) * k); };
    auto xAt = [&](double p) { return topNode.x - LoadArrowLength(p, c) * (p < 0 ? -sigma : sigma); };
    // The pressure starts at depth D5 when that side's approach slab has SidePressFrom 1,
    // otherwise at D1.
    const int start = ApproachSlabsOn() && ApproachSlab[s].Present == 1 && ApproachSlab[s].SidePressFrom == 1 ? 5 : 1;
    const int startY = start == 1 ? topNode.y : std::clamp(yAt(PressDepth(v, s, 5)), bottomNode.y, topNode.y);
    // Two blocks are used when, under buoyancy, the water pressure at the top axis is zero. The
    // earth pressure then changes slope at the water level D4 and is drawn as two blocks.
    const bool twoBlocks = buoyant && !IsNonZero(WaterPress(1));
    int waterTopY = startY;
    int lowerTipX = topNode.x;
    const double pStart = PressValue(v, e, s, start), pBottom = PressValue(v, e, s, 2);
    if (SiloDiagram(box, s)) {
      const DxfPoint last = DrawSiloWallDeadLoad(w, figure, v, e, s, c);
      lowerTipX = last.x;
      // On a silo wall, the water block still starts at the D4 level when two blocks apply.
      if (twoBlocks) waterTopY = std::clamp(yAt(PressDepth(v, s, 4)), bottomNode.y, startY);
    } else if (!twoBlocks) {
      DrawLoadBlock(w, {topNode.x, startY}, {xAt(pStart), startY}, {bottomNode.x, bottomNode.y},
                    {xAt(pBottom), bottomNode.y}, direction, 0, kPitch);
    } else {
      const double pLevel = PressValue(v, e, s, 4);
      const int levelY = std::clamp(yAt(PressDepth(v, s, 4)), bottomNode.y, startY);
      DrawLoadBlock(w, {topNode.x, startY}, {xAt(pStart), startY}, {topNode.x, levelY}, {xAt(pLevel), levelY},
                    direction, 0, kPitch);
      DrawLoadBlock(w, {topNode.x, levelY}, {xAt(pLevel), levelY}, {bottomNode.x, bottomNode.y},
                    {xAt(pBottom), bottomNode.y}, direction, 0, kPitch);
      waterTopY = levelY;
    }
    // The water block stands 20 units beyond the earth block's bottom tip.
    if (!SiloDiagram(box, s)) lowerTipX = xAt(pBottom);
    if (buoyant && (IsNonZero(WaterPress(1)) || IsNonZero(WaterPress(2)))) {
      // When the top-slab axis lies above the outer water level, the water diagram starts with the
      // D4 pressure instead of D1.
      const double upper = CompareTol(GetTotalHeight(0) - box.Dim[0] / 2, WaterLevel.WaterOutHeight) == 1
                               ? WaterPress(4)
                               : WaterPress(1);
      const int base = lowerTipX - 20 * sigma;
      DrawLoadBlock(w, {base, waterTopY}, {base - LoadArrowLength(upper, c) * sigma, waterTopY}, {base, bottomNode.y},
                    {base - LoadArrowLength(WaterPress(2), c) * sigma, bottomNode.y}, direction, 1, kPitch);
    }
    // Nodal wall-end loads (and with buoyancy the water ones) stack on anchors 4..7: top ends on 4
    // and 6, bottom ends on 5 and 7.
    if (optD.OffAxisAsNodal != 0) {
      StackAnchorLoad(w, anchors, 4 + 2 * s, PressNodal(v, e, s, 0), c);
      StackAnchorLoad(w, anchors, 5 + 2 * s, PressNodal(v, e, s, 1), c);
      if (buoyant) {
        StackAnchorLoad(w, anchors, 4 + 2 * s, WallLoadPos[0], c);
        StackAnchorLoad(w, anchors, 5 + 2 * s, WallLoadPos[1], c);
      }
    }
  }

  // Bottom slab self weight on supports that carry it as a member load.
  if (DesignCond.SupportType != 0) {
    SlabBlock(w, n[1].x, n[3].x, n[1].y, LoadArrowLength(SelfWeightLoad[7], c), 0);
    if (SelfWeightCorners()) {
      StackAnchorLoad(w, anchors, 2, SelfWeightLoad[8], c);
      StackAnchorLoad(w, anchors, 3, SelfWeightLoad[9], c);
    }
  }

  // Uplift below the bottom slab, then the water load that balances the top.
  if (buoyant) {
    // Uplift hangs downward below the bottom slab, and the balancing water block stacks beneath
    // it.
    const int yb = SlabBlock(w, n[1].x, n[3].x, n[1].y, LoadArrowLength(BoxWidthTotals[0] + BoxWidthTotals[1], c), 1);
    if (IsNonZero(water)) SlabBlock(w, n[1].x, n[3].x, yb, LoadArrowLength(water, c), 1);
    if (optD.BuoyancyWidth == 1) {
      // Two arrows, each as long as a unit load at this scale, stand 4 units outside the bottom
      // corners.
      const int len = LoadArrowLength(1.0, c);
      const DxfPoint bl = figure.GetOutlinePoint(1), br = figure.GetOutlinePoint(2);
      DrawArrowLine(w, bl.x - 4, bl.y, bl.x - 4, bl.y - len, 1);
      DrawArrowLine(w, br.x + 4, br.y, br.x + 4, br.y - len, 1);
    }
  }

  // Wall self weights: a 30-unit arrow on each wall axis, its tip at mid height.
  const int mid = (n[0].y + n[1].y) / 2;
  // The cells + 1 wall axes sit at the top nodes 0, 2, 4 and 6. Their arrows have a fixed length
  // of 30, independent of c.
  for (int i = 0; i <= cells; ++i) {
    const int x = figure.GetNodePoint(2 * i).x;
    DrawArrowLine(w, x, mid, x, mid + 30, 0);
  }
}

bool WriteDeadLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int variant) {
  const std::string path = FigurePath(folder, fileName);
  // Only variants 0 and 1 are drawn.
  if (!HasFigureBox(dims) || variant < 0 || variant > 1) return false;
  const int cells = GetCellCount();
  double block[10];
  ApproachSlabBlock(block);
  FigureFrame frame;
  if (!FitDeadLoadActionFrame(dims, cells, block, frame)) return false;
  CDxfWriter writer;
  CBoxApproachFigureDxf figure;
  DrawLoadFigureBox(writer, figure, dims, cells, frame, block);
  // The scale comes from the largest intensity over all cases and both variants, so both variants
  // share it. Example: m = 25 gives c = 8, so a load of 12.5 is 100 units long.
  const double m = LargestDeadLoadIntensity();
  // Without any load, only the box is written.
  if (m > 0 && std::isfinite(m)) {
    LoadAnchors anchors;
    LoadAnchorPoints(figure, anchors);
    // The earth-pressure case index is always 0 here.
    DrawDeadLoads(writer, figure, variant, 0, kLargestDeadLoadLength / m, anchors);
  }
  return writer.Save(path);
}

}  // namespace vek
