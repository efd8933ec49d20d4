/*
 * Clears the data of earlier runs and builds, for each member group, the sorted positions at which
 * results are taken (MemberPoints). ClearCalcData runs first and reseeds SpringPointX from the
 * pile positions. Once FrameModel holds its nodes, SetCornerNodes fixes the corner nodes,
 * initialises the section tables and calls BuildMemberPoints. That function collects 21 division
 * points per span, rigid-zone ends, shear-check positions, spring points and points flanking
 * concentrated moments. It then sorts them, drops those inside rigid zones, and copies each group
 * that fits.
 */
#include "calc/box/CalcPreparation.h"

#include "calc/design/CheckSupport.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

// The value of CalcLongitudinal, the mode that keeps the box results.
constexpr int kCalcLongitudinal = 5;

// Work list of one group's points.  Larger than the 109 places of MemberPoints because points
// inside rigid zones are removed only after all are collected; Add refuses beyond it.
struct PointList {
  static constexpr int kCapacity = 256;
  double Values[kCapacity];
  int Count = 0;
  bool Overflow = false;

  int Add(double x) {
    if (Count >= kCapacity) {
      Overflow = true;
      return 0;
    }
    Values[Count++] = x;
    return 1;
  }
  // Number of points within 1e-10 of x.
  int Matches(double x) const {
    int k = 0;
    for (int i = 0; i < Count; ++i)
      if (std::fabs(Values[i] - x) < 1e-10) ++k;
    return k;
  }
};

double SpanEnd(int k) {
  double s = 0.0;
  for (int i = 0; i < k && i < 3; ++i) s += DimBox.AxisSpan[i];
  return s;
}

int AddDivisionPoints(PointList& list, double a, double b, int divisions) {
  int written = 0;
  // Writes divisions + 1 points including both ends, so neighbouring spans each add their shared
  // axis point and it becomes a joint. Example: a 0, b 5 and 20 divisions step by 0.25.
  for (int i = 0; i <= divisions; ++i) written += list.Add(a + i * (b - a) / divisions);
  return written;
}

// Skipping present points leaves a joint with exactly its two copies.
int AddIfNew(PointList& list, double x) { return list.Matches(x) == 0 ? list.Add(x) : 0; }

int AddRigidZoneEndPoints(PointList& list, int g) {
  const FrameModelRecord& f = FrameModel;
  const int cells = FrameCellCount();
  int written = 0;
  if (g == 0) {
    for (int c = 0; c < cells; ++c) {
      written += AddIfNew(list, f.NodeX[3 * c + 1]);
      written += AddIfNew(list, f.NodeX[3 * c + 2]);
    }
  } else if (g == 1) {
    // The bottom slab has no rigid-zone nodes of its own here; its zone ends come from
    // BottomRigidEndX, two per cell.
    for (int k = 0; k < 2 * cells; ++k) written += AddIfNew(list, BottomRigidEndX[k]);
  } else {
    // Upper (p - 1) and lower (p) rigid-zone end node of the wall.
    int p = 0;
    switch (g) {
      case 2: p = 3 * cells + 2; break;
      case 3: p = 5 * cells + 2; break;
      // Example: one cell uses nodes 4 and 5 for the left wall and 6 and 7 for the right.
      case 4: p = cells == 2 ? 10 : 13; break;
      default: p = 15; break;
    }
    written += AddIfNew(list, f.NodeY[p]);
    written += AddIfNew(list, f.NodeY[p - 1]);
  }
  return written;
}

int AddShearCheckPoints(PointList& list, int g) {
  const int* sw = cndC.swShearPos;
  if (sw[ShearAt2d] != 1 && sw[ShearAtHalfH] != 1 && sw[ShearArbitrary] != 1) return 0;
  double distances[kEndSections];
  // Only the first switch on is used, in the order 2d, half height, arbitrary distances.
  if (sw[ShearAt2d] == 1)
    TwoDPositions(distances);
  else if (sw[ShearAtHalfH] == 1)
    HalfHeightPositions(distances);
  else
    std::memcpy(distances, cndC.ShearPos, sizeof distances);
  double positions[6];
  const int n = CheckPositionsFromOrigin(positions, distances, g);
  int written = 0;
  for (int k = 0; k < n; ++k) written += AddIfNew(list, positions[k]);
  return written;
}

int PileCountBounded() {
  const int n = SupportSpring.PileCount;
  return n < 0 ? 0 : (n > kMaxPiles ? kMaxPiles : n);
}

int AddSpringPoints(PointList& list) {
  if (DesignCond.SupportType != 2) return 0;
  const int right = BottomRightNode();
  const double rightX = right >= 0 ? FrameModel.NodeX[right] : 0.0;
  int written = 0;
  for (int i = 0; i < PileCountBounded(); ++i) {
    const double x = SpringPointX[i];
    // Springs at x 0 or at the right bottom node lie at the frame's ends and are skipped.
    if (std::fabs(x) < 1e-10 || std::fabs(x - rightX) < 1e-10) continue;
    const int present = list.Matches(x);
    // Each spring point ends up listed twice, as a joint is; one already listed twice gets nothing
    // more.
    if (present == 0) written += list.Add(x) + list.Add(x);
    else if (present == 1) written += list.Add(x);
  }
  return written;
}

int AddMomentLoadPoints(PointList& list, int g) {
  int written = 0;
  for (const ArbDeadLoadRecord& r : ArbDeadLoad) {
    const int count = r.Count < 0 ? 0 : (r.Count > kArbDeadLoadMax ? kArbDeadLoadMax : r.Count);
    for (int k = 0; k < count; ++k) {
      if (r.Member[k] != 20 + g || !(std::fabs(r.Lb[k]) < 0.00001)) continue;
      // Wall positions turn La into height above the bottom-slab axis (TotalHeight 5, La 1, bottom
      // slab 0.6 give 3.7); slab positions subtract half the left-wall thickness. Only records
      // with Lb within 0.00001 of zero qualify.
      const double x = IsWallGroup(g)
                           ? BoxGeometry.TotalHeight - r.La[k] - DimBox.Dim[2] / 2.0
                           : r.La[k] - DimBox.Dim[6] / 2.0;
      // The moment makes the diagram jump at x: a point on each side shows both values.  A
      // division point already at x does not make them unnecessary (it shows one side only);
      // a joint (a point listed twice, one per member) already carries both sides.
      if (list.Count == 0 || list.Matches(x) >= 2) continue;
      double lo = list.Values[0], hi = list.Values[0];
      for (int i = 1; i < list.Count; ++i) {
        lo = std::min(lo, list.Values[i]);
        hi = std::max(hi, list.Values[i]);
      }
      // The flanking points are added only strictly inside the extent already listed, so the
      // group's ends are never passed.
      for (double p : {x - 0.0001, x + 0.0001})
        if (p > lo && p < hi && list.Matches(p) == 0) written += list.Add(p);
    }
  }
  return written;
}

// 1 when x lies strictly inside a rigid zone of group g.
bool InsideRigidZone(int g, double x) {
  const FrameModelRecord& f = FrameModel;
  const int cells = FrameCellCount();
  if (g == 1) {
    const double* e = BottomRigidEndX;
    for (int c = 0; c < cells; ++c)
      if (InsideOpenRange(SpanEnd(c), e[2 * c], x) || InsideOpenRange(e[2 * c + 1], SpanEnd(c + 1), x))
        return true;
    return false;
  }
  int first = 0, count = 0;
  if (!GetGroupMembers(g, first, count)) return false;
  // Top slab: the first and last member of every triple; walls: the same of their one triple.
  for (int m = first; m < first + count; m += 3) {
    for (int r : {m, m + 2}) {
      const int i = f.MemberStartNode[r], j = f.MemberEndNode[r];
      const double a = g == 0 ? f.NodeX[i] : f.NodeY[i];
      const double b = g == 0 ? f.NodeX[j] : f.NodeY[j];
      if (InsideOpenRange(a, b, x)) return true;
    }
  }
  return false;
}

int RemoveRigidZonePoints(PointList& list, int g) {
  int removed = 0;
  int kept = 0;
  // Compacts in place, keeping the sorted order; the last point is always kept, and so is any
  // bottom-slab spring point under SupportType 2.
  for (int i = 0; i < list.Count; ++i) {
    const double x = list.Values[i];
    const bool last = i == list.Count - 1;
    const bool spring = g == 1 && DesignCond.SupportType == 2 &&
                        ContainsDouble(SpringPointX, x, PileCountBounded());
    if (!last && !spring && InsideRigidZone(g, x)) {
      ++removed;
      continue;
    }
    list.Values[kept++] = x;
  }
  list.Count = kept;
  return removed;
}

}  // namespace

// Strict by 1e-10 on both sides, so the rigid-zone end points themselves survive removal.
int InsideOpenRange(double a, double b, double x) { return a + 1e-10 <= x && x <= b - 1e-10 ? 1 : 0; }

void ClearCalcData(int calcMode) {
  ClearCalcWarnings();
  // The longitudinal mode clears only the warnings and leaves every box result as it is.
  if (calcMode == kCalcLongitudinal) return;
  std::memset(&FrameModel, 0, sizeof FrameModel);
  std::memset(BottomRigidEndX, 0, sizeof BottomRigidEndX);
  std::memset(BoxGeometry.WallAxisX, 0, sizeof BoxGeometry.WallAxisX);
  BoxGeometry.AxisHeight = 0.0;
  ClearLoadTables();
  ClearDeadLoadResults();
  ClearLiveLoadReactionResults();
  ClearForceResults();
  std::memset(CheckCornerOut, 0, sizeof CheckCornerOut);
  std::memset(CheckCornerIn, 0, sizeof CheckCornerIn);
  std::memset(CheckExtra, 0, sizeof CheckExtra);
  std::memset(CheckSpanOut, 0, sizeof CheckSpanOut);
  std::memset(CheckSpanIn, 0, sizeof CheckSpanIn);
  std::memset(SpringPointX, 0, sizeof SpringPointX);
  // Reseeded after the clearing, as pile x less half the left-wall thickness, so spring positions
  // follow the current piles.
  for (int i = 0; i < PileCountBounded(); ++i)
    SpringPointX[i] = SupportSpring.PileX[i] - DimBox.Dim[6] / 2.0;
}

int SetCornerNodes() {
  FrameModelRecord& f = FrameModel;
  if (f.NodeCount <= 0) return FrameModelInvalid;
  // Corner 1 is the node at the last node's x and node 0's y, corner 2 the node at the origin; if
  // either is missing, CornerNode is left untouched.
  const int topRight = FindFrameNode(f.NodeX[f.NodeCount - 1], f.NodeY[0]);
  const int bottomLeft = FindFrameNode(0.0, 0.0);
  if (topRight < 0 || bottomLeft < 0) return FrameModelInvalid;
  f.CornerNode[0] = 0;
  f.CornerNode[1] = topRight;
  f.CornerNode[2] = bottomLeft;
  f.CornerNode[3] = f.NodeCount - 1;
  InitSectionTables();
  return BuildMemberPoints();
}

int BuildMemberPoints() {
  PointList list;
  const int cells = FrameCellCount();
  const bool rigid = FrameHasRigidZones() == 1;
  int result = 0;
  // Groups 0..cells + 2 exist for the cell count; records of later groups are not touched.
  for (int g = 0; g < cells + 3; ++g) {
    list = PointList{};
    const int spans = IsWallGroup(g) ? 1 : cells;
    for (int s = 1; s <= spans; ++s) {
      double a = 0.0, b = 0.0;
      CellSpanRange(g, s, a, b);
      AddDivisionPoints(list, a, b, 20);
    }
    if (rigid) AddRigidZoneEndPoints(list, g);
    AddShearCheckPoints(list, g);
    if (g == 1) AddSpringPoints(list);
    // Moment points come last so that the extent they test covers every other point.
    AddMomentLoadPoints(list, g);
    SortDoubles(list.Values, list.Count, 1);
    if (rigid) RemoveRigidZonePoints(list, g);

    MemberPointsRecord& points = MemberPoints[g];
    // An overflowing group is left empty with Count 0; the other groups are still built, and the
    // overflow code is returned if any group overflowed.
    std::memset(&points, 0, sizeof points);
    if (list.Overflow || list.Count > kMemberPointMax) {
      result = MemberPointsOverflow;
      continue;
    }
    points.Count = list.Count;
    std::memcpy(points.Position, list.Values, sizeof(double) * list.Count);
  }
  return result;
}

}  // namespace vek
