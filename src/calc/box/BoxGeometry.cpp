/*
 * Derives the box's working geometry from the stored dimensions into the shared BoxGeometry record
 * and answers the index questions that link frame members, member groups, cells, check sections
 * and member points. DeriveBoxGeometry fills the record in one pass; DeriveSideDepths reads the
 * thicknesses and total height it has already set, so those must be assigned first. SpanPointRange
 * and EndSectionPointIndex search MemberPoints, so they give useful answers only after
 * BuildMemberPoints has filled it. The remaining helpers read only DimBox, FrameModel or their
 * arguments.
 */
#include "calc/box/BoxGeometry.h"

#include <cmath>
#include <cstring>

#include "calc/box/FrameModel.h"
#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"

namespace vek {

BoxGeometryRecord BoxGeometry;

namespace {

// Side depths D0..D6 of one side.
void DeriveSideDepths(int side, double* d) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double h = EarthPressure.CoverDepth;
  const double H = g.TotalHeight;
  const double hw = WaterLevel.WaterOutHeight;
  d[0] = h;
  d[1] = h + g.TopSlabThickness / 2.0;
  d[3] = h + H;
  d[2] = d[3] - g.BottomSlabThickness / 2.0;
  // D4 is the water level's depth only when the level is at or above the bottom-slab axis and more
  // than 1e-6 below the top-slab axis; a level exactly at the top-slab axis falls back to the
  // midpoint. Example: h 1, H 5, slabs 0.5 and 0.6, hw 2 gives D1 1.25, D2 5.7, D3 6, D4 4.
  if (g.BottomSlabThickness / 2.0 <= hw && H - g.TopSlabThickness / 2.0 > hw + 1e-6)
    d[4] = d[3] - hw;
  else
    d[4] = (d[1] + d[2]) / 2.0;
  // D5 adds the approach-slab thickness to the cover depth; D6 measures the trench height up from
  // the box bottom.
  d[5] = h + ApproachSlab[side].SlabThick;
  d[6] = d[3] - SiloPressure.TrenchHeight[side];
}

// Sum of the axis spans of the first k cells.
double SpanSum(int k) {
  double s = 0.0;
  // Cells beyond the third are ignored and k = 0 gives 0, so SpanSum(cells) is the full axis
  // length.
  for (int i = 0; i < k && i < 3; ++i) s += DimBox.AxisSpan[i];
  return s;
}

// Index of the first point of group g at position x, or -1.
int PointAt(int g, double x) {
  const MemberPointsRecord& p = MemberPoints[g];
  int n = p.Count < 0 ? 0 : (p.Count > kMemberPointMax ? kMemberPointMax : p.Count);
  return FindDouble(p.Position, x, n);
}

int LastPoint(int g) {
  int n = MemberPoints[g].Count;
  // An empty group or a negative count gives index 0, not -1, so callers cannot tell an empty
  // group from a one-point group.
  n = n > kMemberPointMax ? kMemberPointMax : n;
  return n > 0 ? n - 1 : 0;
}

}  // namespace

void DeriveBoxGeometry() {
  BoxGeometryRecord& g = BoxGeometry;
  const double* dim = DimBox.Dim;
  const int cells = FrameCellCount();
  g.TopSlabThickness = dim[0];
  g.BottomSlabThickness = dim[2];
  g.LeftWallThickness = dim[6];
  g.RightWallThickness = dim[7];
  g.MidWall1Thickness = dim[8];
  g.MidWall2Thickness = dim[9];
  // All three inner widths are copied whatever the cell count; only the first `cells` enter the
  // totals below.
  for (int k = 0; k < 3; ++k) g.InnerWidth[k] = dim[3 + k];
  g.InnerHeight = dim[1];

  g.TotalWidth = 0.0;
  for (int k = 0; k < cells; ++k) g.TotalWidth += dim[3 + k];
  // Wall thicknesses are taken from Dim[6] up to Dim[6 + cells], that is left, right, then the
  // middle walls. Example: two cells 3 m wide with walls 0.4, 0.4 and 0.3 give 7.1.
  for (int k = 0; k <= cells; ++k) g.TotalWidth += dim[6 + k];
  g.TotalHeight = dim[0] + dim[1] + dim[2];
  g.AxisSpanTotal = SpanSum(cells);
  g.FrameHeight = DimBox.AxisSpan[3];

  const double tL = dim[6], tR = dim[7], tM1 = dim[8], tM2 = dim[9];
  const double w1 = dim[3], w2 = dim[4], w3 = dim[5];
  // Each wall axis is the previous axis plus the cell's inner width plus half of both bounding
  // wall thicknesses. Example: one cell 4 m wide with 0.5 m walls puts the right wall axis at 4.5.
  // Entries for walls the cell count lacks keep their earlier values.
  g.WallAxisX[0] = 0.0;
  if (cells == 1) {
    g.WallAxisX[1] = (tL + tR) / 2.0 + w1;
  } else if (cells == 2) {
    g.WallAxisX[2] = (tL + tM1) / 2.0 + w1;
    g.WallAxisX[1] = g.WallAxisX[2] + w2 + (tM1 + tR) / 2.0;
  } else {
    g.WallAxisX[2] = (tL + tM1) / 2.0 + w1;
    g.WallAxisX[3] = g.WallAxisX[2] + w2 + (tM1 + tM2) / 2.0;
    g.WallAxisX[1] = g.WallAxisX[3] + w3 + (tM2 + tR) / 2.0;
  }
  g.AxisHeight = (dim[0] + dim[2]) / 2.0 + dim[1];
  for (int k = 0; k < 4; ++k) {
    // Haunch heights and widths alternate in Dim[10..17], one pair per haunch position.
    g.HaunchHeight[k] = dim[10 + 2 * k];
    g.HaunchWidth[k] = dim[11 + 2 * k];
  }
  std::memset(g.SideDepth, 0, sizeof g.SideDepth);
  DeriveSideDepths(0, g.SideDepth[0]);
  DeriveSideDepths(1, g.SideDepth[1]);

  g.YoungModulus = AllowStress.Ec;
  g.ModularRatio = AllowStress.N;
  g.MaterialScale = DesignCond.UnitSystem == UnitsSI ? 100.0 : 1.0;
  g.ScaledSigSa = AllowStress.SigSa * g.MaterialScale;
  g.ScaledSigCa = AllowStress.SigCa * g.MaterialScale;
  g.ScaledSigCaHaunch = AllowStress.SigCaHaunch * g.MaterialScale;
  g.ScaledSigCaNoHaunch = AllowStress.SigCaNoHaunch * g.MaterialScale;
}

double MemberLength(int m) {
  const FrameModelRecord& f = FrameModel;
  // Node indexes are checked against FrameNodeMax, not NodeCount.
  if (m < 0 || m >= f.MemberCount || m >= FrameMemberMax) return 0.0;
  const int i = f.MemberStartNode[m], j = f.MemberEndNode[m];
  if (i < 0 || i >= FrameNodeMax || j < 0 || j >= FrameNodeMax) return 0.0;
  return PointDistance(f.NodeX[i], f.NodeY[i], f.NodeX[j], f.NodeY[j]);
}

int MemberGroupOfMember(int m) {
  if (m < 0 || m >= FrameModel.MemberCount) return -1;
  // With rigid zones every plain member is split into a triple, so m / 3 recovers the index in the
  // rows below.
  const int k = FrameHasRigidZones() ? m / 3 : m;
  static const int groups[3][7] = {{2, 0, 3, 1, 1, 1, 1}, {2, 0, 0, 4, 3, 1, 1}, {2, 0, 0, 0, 4, 5, 3}};
  const int cells = FrameCellCount();
  const int firstBottom = 2 * cells + 1;
  // Rows follow the member order left wall, the top-slab members and the other walls; every member
  // from 2 x cells + 1 on is bottom slab. Example: two cells, k = 3 gives group 4 and k = 5 gives
  // group 1.
  return k >= firstBottom ? 1 : groups[cells - 1][k];
}

int IsWallGroup(int g) { return g >= 2 && g <= 5 ? 1 : 0; }

int FrameCaseUnitLoad(int c) {
  if (c <= 15) return c;
  // Example: 16 gives 0, 17 gives 1, 18 gives 6.
  return c <= 17 ? c - 16 : c - 12;
}

int CellSpanRange(int g, int k, double& start, double& end) {
  if (g < 0 || g > 5) return 0;
  if (IsWallGroup(g)) {
    start = 0.0;
    end = DimBox.AxisSpan[3];
    return 1;
  }
  if (k < 1 || k > 3) return 0;
  // Example: k = 2 spans from AxisSpan[0] to AxisSpan[0] + AxisSpan[1]; k is ignored for walls.
  start = SpanSum(k - 1);
  end = SpanSum(k);
  return 1;
}

int GetGroupSections(int g, int ids[6]) {
  // Slab rows list the left end, then the section pair around each middle wall, then the right
  // end; unused entries of a row are zero.
  static const int top[3][6] = {{0, 1}, {0, 2, 3, 1}, {0, 2, 3, 4, 5, 1}};
  static const int bottom[3][6] = {{10, 11}, {10, 12, 13, 11}, {10, 12, 13, 14, 15, 11}};
  const int cells = FrameCellCount();
  const int* list = nullptr;
  int n = 2;
  // Wall lists give the bottom section first, then the top.
  static const int left[2] = {7, 6}, right[2] = {9, 8}, mid1[2] = {17, 16}, mid2[2] = {19, 18};
  switch (g) {
    case 0: list = top[cells - 1]; n = 2 * cells; break;
    case 1: list = bottom[cells - 1]; n = 2 * cells; break;
    case 2: list = left; break;
    case 3: list = right; break;
    case 4: if (cells >= 2) list = mid1; break;
    case 5: if (cells == 3) list = mid2; break;
    default: break;
  }
  if (list == nullptr) return 0;
  for (int k = 0; k < n; ++k) ids[k] = list[k];
  return n;
}

int CheckPositionsFromOrigin(double dst[6], const double src[20], int g) {
  int ids[6];
  const int n = GetGroupSections(g, ids);
  if (n == 0) return 0;
  if (IsWallGroup(g)) {
    dst[0] = src[ids[0]];                          // bottom section
    dst[1] = DimBox.AxisSpan[3] - src[ids[1]];     // top section
    return n;
  }
  // Slab: section pairs at the walls, each measured into its span.
  const double l1 = DimBox.AxisSpan[0], l2 = DimBox.AxisSpan[1];
  const double l0 = SpanSum(FrameCellCount());
  // A section at a wall's left is its span sum minus its distance, one at the right the span sum
  // plus it. Example: two 5 m cells and 0.6 everywhere give 0.6, 4.4, 5.6, 9.4.
  dst[0] = src[ids[0]];
  if (n == 2) {
    dst[1] = l1 - src[ids[1]];
  } else if (n == 4) {
    dst[1] = l1 - src[ids[1]];
    dst[2] = l1 + src[ids[2]];
    dst[3] = l0 - src[ids[3]];
  } else {
    dst[1] = l1 - src[ids[1]];
    dst[2] = l1 + src[ids[2]];
    dst[3] = l1 + l2 - src[ids[3]];
    dst[4] = l1 + l2 + src[ids[4]];
    dst[5] = l0 - src[ids[5]];
  }
  return n;
}

int SpanPointRange(int i, int& first, int& last) {
  if (i < 0 || i >= kSpanSections) return 0;
  const int cells = FrameCellCount();
  const int g = SpanSectionGroup[i];
  if (g < 0 || g >= kMemberGroupCount) return 0;
  // These four sections take every point of their group.
  if (i == 2 || i == 3 || i == 6 || i == 9) {
    first = 0;
    last = LastPoint(g);
    return 1;
  }
  // A middle-wall axis point is listed twice, so its first copy closes the left cell and the copy
  // after it opens the next. With division points only, two cells give points 0..20 and 21..41.
  const int axis1 = cells >= 2 ? PointAt(g, SpanSum(1)) : -1;
  const int axis2 = cells == 3 ? PointAt(g, SpanSum(2)) : -1;
  int f = -1, l = -1;
  if (i == 0 || i == 1) {
    f = 0;
    l = cells == 1 ? LastPoint(g) : axis1;
  } else if (i == 4 || i == 5) {
    f = axis1 < 0 ? -1 : axis1 + 1;
    l = cells == 2 ? LastPoint(g) : axis2;
  } else if (i == 7 || i == 8) {
    f = axis2 < 0 ? -1 : axis2 + 1;
    l = LastPoint(g);
  }
  if (f < 0 || l < 0) return 0;
  first = f;
  last = l;
  return 1;
}

int EndSectionPointIndex(int s) {
  if (s < 0 || s >= kEndSections) return 0;
  const int g = EndSectionGroup[s];
  if (g < 0 || g >= kMemberGroupCount) return 0;
  switch (s) {
    case 1: case 6: case 8: case 11: case 16: case 18:
      return LastPoint(g);
    // Sections at a middle wall take the joint's first copy, or the second when they lie right of
    // the wall.
    case 2: case 3: case 12: case 13: case 4: case 5: case 14: case 15: {
      const bool second = s == 4 || s == 5 || s == 14 || s == 15;
      const int k = PointAt(g, SpanSum(second ? 2 : 1));
      if (k < 0) return 0;
      return IsRightOfInnerWall(s) ? k + 1 : k;
    }
    // Every other section sits at its group's first point.
    default:
      return 0;
  }
}

int IsRightOfInnerWall(int s) { return s == 3 || s == 5 || s == 13 || s == 15 ? 1 : 0; }

int CellOfEndSection(int s) {
  switch (s) {
    case 1: case 11: return FrameCellCount() - 1;
    case 0: case 2: case 10: case 12: return 0;
    case 3: case 4: case 13: case 14: return 1;
    case 5: case 15: return 2;
    default: return 3;
  }
}

int IsBottomRigidEnd(double x) { return ContainsDouble(BottomRigidEndX, x, 2 * FrameCellCount()); }

int LoadRecordIsActive(const double record[9]) {
  return std::fabs(record[2]) > 1e-10 || std::fabs(record[3]) > 1e-10 || std::fabs(record[8]) > 1e-10
             ? 1
             : 0;
}

void WeightedCentroid(double a, double b, double xa, double xb, double& sum, double& x) {
  sum = a + b;
  // Example: a 2 at 0 and b 6 at 4 give sum 8 and x 3.
  x = std::fabs(sum) <= 0.0001 ? 0.0 : (a * xa + b * xb) / sum;
}

int IsLoadKindInSet(int code) { return code == 2 || (code >= 30 && code <= 199) ? 1 : 0; }

}  // namespace vek
