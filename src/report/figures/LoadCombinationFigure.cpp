/*
 * Draws the load-combination figure: the box with its approach slabs and, in one colour per kind,
 * the loads of the chosen unit loads for one earth-pressure case. One scale serves every
 * combination. LargestCombinationIntensity takes the largest intensity or summed corner load over
 * all defined load cases. The resulting largest value is drawn at nine tenths of the smaller of
 * the frame's top and left values. DrawGeneratedMemberLoad draws distributed and point loads on a
 * member. It serves this file and the live-load drawing, which chains its returned tip to stack
 * loads outward.
 */
#include "report/figures/LoadCombinationFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/LiveLoadFigure.h"
#include "report/figures/LoadSymbols.h"
#include "report/figures/SkewLoadFigure.h"

namespace vek {

namespace {

constexpr int kPitch = 20;
// The imported skew loads get a colour of their own, apart from the other kinds.
constexpr int kSkewLoadColor = 6;

// The clamp keeps a bad count within the arbitrary-load table.
int ArbCount(int group, int set) { return std::clamp(ArbLoadCount[group][set], 0, kArbDeadLoadMax); }

// The wall axis x of group 2 .. 5 (node 0, 2, 4, 6).
int WallAxisX(const CBoxFigureDxf& figure, int group) {
  static const int kNode[4] = {0, 2, 4, 6};
  return figure.GetNodePoint(kNode[group - 2]).x;
}

bool HasGroup(const CBoxFigureDxf& figure, int group) {
  if (group < 0 || group > 5) return false;
  // Groups 0 .. 3 are always present; group 4 needs two cells and group 5 needs three. Example:
  // group 5 gives 5 − 4 + 2 = 3 ≤ cells.
  return group < 4 || group - 4 + 2 <= figure.GetCellCount();
}

double InnerWaterIntensity(int n) {
  double m = 0;
  const int cells = GetCellCount();
  for (int j = 0; j < cells; ++j)
    m = std::max({m, MatUnitWeight.Gamma[4] * WaterLevel.InnerWater[n][j], SlabWallLoad[n][j]});
  return std::isfinite(m) ? m : 0;
}

double ArbDeadLoadIntensity(int s, double corners[8]) {
  double m = 0;
  for (int g = 0; g < kMemberGroupCount && g < 6; ++g)
    for (int i = 0; i < ArbCount(g, s); ++i) {
      const LoadRecord& r = ArbLoadTable[g][s][i];
      // Items carrying a moment are drawn as moment symbols, so they play no part in the scale.
      if (IsNonZero(r.M1) || IsNonZero(r.M2) || IsNonZero(r.Mc)) continue;
      m = std::max({m, std::fabs(r.w1), std::fabs(r.w2)});
      // With OffAxisAsNodal set, the node loads of groups 0 .. 3 are summed into corners, which
      // the caller must start at zero.
      if (optD.OffAxisAsNodal != 0 && g < 4) {
        corners[2 * g] += std::fabs(r.P1);
        corners[2 * g + 1] += std::fabs(r.P2);
      }
    }
  return std::isfinite(m) ? m : 0;
}

}  // namespace

DxfPoint DrawGeneratedMemberLoad(CDxfWriter& w, const CBoxFigureDxf& figure, const LoadRecord& item, int group,
                                 double c, int along, int across, bool dashed) {
  // {0, 0} means nothing was drawn and there is no tip to stack on.
  if (!HasGroup(figure, group) || !UsableLoadScale(c)) return {0, 0};
  const double k = figure.GetScale() * 1000;
  const DxfPoint n0 = figure.GetNodePoint(0);
  // A load counts as positive only when both end values are ≥ 0; one that changes sign is drawn as
  // negative.
  const bool positive = item.w1 >= 0 && item.w2 >= 0;
  const bool slab = group <= 1;
  const int direction = slab ? (positive ? 0 : 1) : (positive ? 3 : 2);
  // The tips stand against the direction of the load.
  const int sign = positive ? 1 : -1;
  DxfPoint b1, t1;
  if (slab) {
    // along and across replace the computed base when non-zero, so a caller can chain loads; 0
    // always means the default position.
    b1 = {along != 0 ? along : n0.x + TruncUnits(k * item.a),
          across != 0 ? across : figure.GetNodePoint(group == 0 ? 0 : 1).y};
    t1 = {b1.x, b1.y + LoadArrowLength(item.w1, c) * sign};
  } else {
    // For walls, a is measured downward from node 0's level.
    b1 = {across != 0 ? across : WallAxisX(figure, group), along != 0 ? along : n0.y - TruncUnits(k * item.a)};
    t1 = {b1.x - LoadArrowLength(item.w1, c) * sign, b1.y};
  }
  // A load of zero length is a single arrow. It returns {0, 0}, so a stacking caller falls back to
  // the default base.
  if (!IsNonZero(item.L)) {
    if (!(t1 == b1)) DrawArrowLine(w, b1.x, b1.y, t1.x, t1.y, direction);
    return {0, 0};
  }
  DxfPoint b2, t2;
  if (slab) {
    b2 = {b1.x + TruncUnits(k * item.L), b1.y};
    t2 = {b2.x, b2.y + LoadArrowLength(item.w2, c) * sign};
  } else {
    b2 = {b1.x, b1.y - TruncUnits(k * item.L)};
    t2 = {b2.x - LoadArrowLength(item.w2, c) * sign, b2.y};
  }
  if (dashed) {
    // Line type 10 is used for the dashed outline, and the previous line type is restored
    // afterwards.
    const unsigned char old = w.SetLineType(10);
    w.LinePoints(b1, t1);
    w.LinePoints(t1, t2);
    w.LinePoints(b2, t2);
    w.LinePoints(b2, b1);
    w.SetLineType(old);
  } else {
    DrawLoadBlock(w, b1, t1, b2, t2, direction, 0, kPitch);
  }
  // The far tip t2 lets callers stack the next load onto this one.
  return t2;
}

void DrawArbDeadLoads(CDxfWriter& w, const CBoxFigureDxf& figure, int s, double c, LoadAnchors& anchors) {
  if (s < 0 || s >= kArbDeadLoadCaseCount || !UsableLoadScale(c)) return;
  for (int g = 0; g < kMemberGroupCount && g < 6; ++g) {
    for (int i = 0; i < ArbCount(g, s); ++i) {
      const LoadRecord& r = ArbLoadTable[g][s][i];
      if (!IsNonZero(r.M1) && !IsNonZero(r.M2) && !IsNonZero(r.Mc)) {
        // After a run the bottom slab's and the right and middle walls' loads hold the
        // report's signs, turned against the frame's that the member load takes.
        LoadRecord load = r;
        // Only w1 and w2 are turned. The node loads below stack on anchors 2g and 2g + 1 with r's
        // own signs.
        if (g == 1 || g >= 3) load.w1 = -load.w1, load.w2 = -load.w2;
        DrawGeneratedMemberLoad(w, figure, load, g, c);
        if (g < 4) {
          StackAnchorLoad(w, anchors, 2 * g, r.P1, c);
          StackAnchorLoad(w, anchors, 2 * g + 1, r.P2, c);
        }
      } else if (IsNonZero(r.Mc)) {
        DrawMemberMoment(w, figure, 20 + g, r.Mc > 0 ? 4 : 5, r.a);
      } else if (g <= 1) {
        // A slab end moment picks corner 11 or 12 for the top slab and 13 or 14 for the bottom,
        // taking the first when M1 is non-zero.
        const int corner = (g == 0 ? 11 : 13) + (IsNonZero(r.M1) ? 0 : 1);
        DrawCornerMoment(w, figure, corner, r.M1 >= 0 && r.M2 >= 0 ? 5 : 4);
      }
      // A node moment at a wall end has no corner symbol of its own: nothing is drawn.
    }
  }
}

void DrawInnerWaterLoads(CDxfWriter& w, const CBoxFigureDxf& figure, int n, double c) {
  if (n < 0 || n >= kInnerWaterCases || !UsableLoadScale(c)) return;
  // The clamp keeps i within the three-entry node table and SlabWallLoad's groups of three.
  const int cells = std::clamp(figure.GetCellCount(), 1, 3);
  const double k = figure.GetScale() * 1000;
  const double gammaW = MatUnitWeight.Gamma[4];
  const int axisY = figure.GetNodePoint(1).y;
  static const int kLeftWallNode[3] = {0, 4, 6};
  for (int i = 0; i < cells; ++i) {
    const double level = WaterLevel.InnerWater[n][i];
    if (!IsNonZero(level) || !std::isfinite(level)) continue;
    // Each cell's bottom block spans its cavity points 8i + 1 and 8i + 6 on the bottom slab axis,
    // rising gammaW × level.
    const int x1 = figure.GetCavityPoint(8 * i + 1).x, x2 = figure.GetCavityPoint(8 * i + 6).x;
    const int h = LoadArrowLength(gammaW * level, c);
    DrawLoadBlock(w, {x1, axisY}, {x1, axisY + h}, {x2, axisY}, {x2, axisY + h}, 0, 0, kPitch);
    // SlabWallLoad entries 3 + i and 6 + i set the wall triangle's low level and height. The
    // triangle is drawn inside the cell, p units long at lowY and zero at topY.
    const int lowY = axisY + TruncUnits(SlabWallLoad[n][3 + i] * k);
    const int topY = lowY + TruncUnits(SlabWallLoad[n][6 + i] * k);
    const int p = LoadArrowLength(SlabWallLoad[n][i], c);
    const int leftX = figure.GetNodePoint(kLeftWallNode[i]).x;
    // Example with two cells: cell 0 runs from node 0 to node 4, and cell 1 from node 4 to node 2.
    const int rightX = i == cells - 1 ? figure.GetNodePoint(2).x : figure.GetNodePoint(kLeftWallNode[i + 1]).x;
    DrawLoadBlock(w, {leftX, topY}, {leftX, topY}, {leftX, lowY}, {leftX + p, lowY}, 2, 0, kPitch);
    DrawLoadBlock(w, {rightX, topY}, {rightX, topY}, {rightX, lowY}, {rightX - p, lowY}, 3, 0, kPitch);
  }
}

double LargestCombinationIntensity() {
  double largest = 0;
  const int count = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int i = 0; i < count; ++i) {
    // corners restart for each load case, so node loads add up only within one combination.
    double corners[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double value = 0;
    for (int u = 0; u < kUnitLoadCount; ++u) {
      if (LoadCase.UnitSel[i][u] != 1) continue;
      // Unit codes: 0 and 1 are dead loads, 2 and 3 arbitrary dead loads, 6 .. 12 live cases 0 ..
      // 6, and 13 .. 15 inner water. Imported tables count through ImportSel.
      if (u <= 1) value = std::max(value, DeadLoadIntensity(u, corners));
      if (u == 2 || u == 3) value = std::max(value, ArbDeadLoadIntensity(u - 2, corners));
      if (u >= 6 && u <= 12) {
        double positions[kBreakpointMax], values[kBreakpointMax];
        const int count = GetLiveWheelBlocks(u - 6, positions, values);
        value = std::max(value, LiveLoadMaximum(u - 6, positions, values, count, corners, 1));
      }
      if (u >= 13 && u <= 15) value = std::max(value, InnerWaterIntensity(u - 13));
    }
    for (int k = 0; k < kImportTableCount; ++k)
      if (LoadCase.ImportSel[i][k] == 1) value = std::max(value, ImportedItemMaximum(k));
    // Non-finite corner sums are skipped.
    for (double x : corners)
      if (std::isfinite(x)) value = std::max(value, x);
    largest = std::max(largest, value);
  }
  return largest;
}

bool WriteLoadCombinationDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                             int earthCase, const int* units, int count) {
  const std::string path = FigurePath(folder, fileName);
  // Only earth cases 0 and 1 are drawn.
  if (!HasFigureBox(dims) || earthCase < 0 || earthCase > 1) return false;
  const int cells = GetCellCount();
  double block[10];
  ApproachSlabBlock(block);
  FigureFrame frame;
  // The box is drawn with its approach slabs: the fit must hold them too, else the box is
  // squeezed into the frame less the slab lengths while the loads keep the fit's scale.
  if (!FitForceFrame(dims, cells, frame, block[0], block[5])) return false;
  CDxfWriter writer;
  CBoxApproachFigureDxf figure;
  DrawLoadFigureBox(writer, figure, dims, cells, frame, block);
  // m covers every defined load case, not just these units, so every combination figure shares one
  // scale.
  const double m = LargestCombinationIntensity();
  if (units != nullptr && m > 0 && std::isfinite(m)) {
    // Example: top 200, left 150 and m = 40 give c = 0.9 × 150 / 40 = 3.375.
    const double c = 0.9 * std::min(frame.top, frame.left) / m;
    LoadAnchors anchors;
    LoadAnchorPoints(figure, anchors);
    // Each unit kind gets its own colour; units 4 and 5 and unknown codes draw nothing.
    for (int i = 0; i < count; ++i) {
      const int u = units[i];
      if (u == 0 || u == 1) {
        writer.SetColor(1);
        DrawDeadLoads(writer, figure, u, earthCase, c, anchors);
      } else if (u == 2 || u == 3) {
        writer.SetColor(7);
        DrawArbDeadLoads(writer, figure, u - 2, c, anchors);
      } else if (u >= 6 && u <= 12) {
        writer.SetColor(3);
        double positions[kBreakpointMax], values[kBreakpointMax];
        const int wheels = GetLiveWheelBlocks(u - 6, positions, values);
        DrawLiveLoadCase(writer, figure, u - 6, earthCase, c, anchors, positions, values, wheels, false);
      } else if (u >= 13 && u <= 15) {
        writer.SetColor(4);
        DrawInnerWaterLoads(writer, figure, u - 13, c);
      } else if (u >= kUnitLoadCount && u < kUnitLoadCount + kImportTableCount) {
        writer.SetColor(kSkewLoadColor);
        DrawSkewLoad(writer, figure, u - kUnitLoadCount, c);
      }
    }
    writer.SetColor(7);
  }
  return writer.Save(path);
}

}  // namespace vek
