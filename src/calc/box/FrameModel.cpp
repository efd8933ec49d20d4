#include "calc/box/FrameModel.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "calc/box/FrameInputLines.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"

namespace vek {

FrameModelRecord FrameModel;
double BottomRigidEndX[6];
double SpringPointX[kMaxPiles];

namespace {

// Thickness dimensions (DimBox.Dim) of the member parts.
constexpr int kT = 0;   // top slab
constexpr int kB = 2;   // bottom slab
constexpr int kL = 6;   // left wall
constexpr int kR = 7;   // right wall
constexpr int kM1 = 8;  // first middle wall
constexpr int kM2 = 9;  // second middle wall

struct MemberDef {
  int Start, End, Dim;
};

// Member tables in member order, by cell count; the bottom-slab members come last.
constexpr MemberDef kOneCell[] = {{2, 0, kL}, {0, 1, kT}, {3, 1, kR}, {2, 3, kB}};
constexpr MemberDef kOneCellRigid[] = {
    {8, 5, kL}, {5, 4, kL}, {4, 0, kL}, {0, 1, kT},  {1, 2, kT},   {2, 3, kT},
    {11, 7, kR}, {7, 6, kR}, {6, 3, kR}, {8, 9, kB}, {9, 10, kB}, {10, 11, kB}};
constexpr MemberDef kTwoCells[] = {{3, 0, kL}, {0, 1, kT},  {1, 2, kT}, {4, 1, kM1},
                                   {5, 2, kR}, {3, 4, kB}, {4, 5, kB}};
constexpr MemberDef kTwoCellsRigid[] = {
    {13, 8, kL},   {8, 7, kL},    {7, 0, kL},    {0, 1, kT},    {1, 2, kT},    {2, 3, kT},
    {3, 4, kT},    {4, 5, kT},    {5, 6, kT},    {16, 10, kM1}, {10, 9, kM1},  {9, 3, kM1},
    {19, 12, kR},  {12, 11, kR},  {11, 6, kR},   {13, 14, kB},  {14, 15, kB},  {15, 16, kB},
    {16, 17, kB},  {17, 18, kB},  {18, 19, kB}};
constexpr MemberDef kThreeCells[] = {{4, 0, kL},  {0, 1, kT},  {1, 2, kT}, {2, 3, kT},
                                     {5, 1, kM1}, {6, 2, kM2}, {7, 3, kR}, {4, 5, kB},
                                     {5, 6, kB},  {6, 7, kB}};
constexpr MemberDef kThreeCellsRigid[] = {
    {18, 11, kL},  {11, 10, kL},  {10, 0, kL},   {0, 1, kT},    {1, 2, kT},    {2, 3, kT},
    {3, 4, kT},    {4, 5, kT},    {5, 6, kT},    {6, 7, kT},    {7, 8, kT},    {8, 9, kT},
    {21, 13, kM1}, {13, 12, kM1}, {12, 3, kM1},  {24, 15, kM2}, {15, 14, kM2}, {14, 6, kM2},
    {27, 17, kR},  {17, 16, kR},  {16, 9, kR},   {18, 19, kB},  {19, 20, kB},  {20, 21, kB},
    {21, 22, kB},  {22, 23, kB},  {23, 24, kB},  {24, 25, kB},  {25, 26, kB},  {26, 27, kB}};

struct MemberTable {
  const MemberDef* Members;
  int Count;
};

MemberTable TableOf(int cells, int rigid) {
  switch (cells * 2 + rigid) {
    case 2: return {kOneCell, 4};
    case 3: return {kOneCellRigid, 12};
    case 4: return {kTwoCells, 7};
    case 5: return {kTwoCellsRigid, 21};
    case 6: return {kThreeCells, 10};
    default: return {kThreeCellsRigid, 30};
  }
}

// First member (without rigid zones) of groups 0..5 per cell count; -1 where the group does
// not exist.
constexpr int kGroupFirst[3][6] = {{1, 3, 0, 2, -1, -1}, {1, 5, 0, 4, 3, -1}, {1, 7, 0, 6, 4, 5}};
constexpr int kGroupCount[3][6] = {{1, 0, 1, 1, 0, 0}, {2, 0, 1, 1, 1, 0}, {3, 0, 1, 1, 1, 1}};

// Thickness by member-part dimension index.
double Thickness(int dim) { return DimBox.Dim[dim]; }

double R(int s) { return DimBox.DimRigid[s]; }

// Nodes of the frame closer than this (m) are one node: "frame.in" carries coordinates to the
// millimetre, so two nodes less than a millimetre apart could be written as one point, and the
// member between them would have no length.
constexpr double kNodeMerge = 0.001;

int PileCountBounded() {
  int n = SupportSpring.PileCount;
  return n < 0 ? 0 : (n > kMaxPiles ? kMaxPiles : n);
}

void SetNode(int n, double x, double y) {
  FrameModel.NodeX[n] = x;
  FrameModel.NodeY[n] = y;
}

// Node coordinates of the tables, by cell count and rigid-zone setting.
void PlaceNodes(int cells, int rigid) {
  const double a = DimBox.AxisSpan[0];
  const double b = a + DimBox.AxisSpan[1];
  const double c = b + DimBox.AxisSpan[2];
  const double h = DimBox.AxisSpan[3];
  const double wallX[4] = {0.0, a, b, c};  // wall axes left to right
  if (!rigid) {
    for (int k = 0; k <= cells; ++k) {
      SetNode(k, wallX[k], h);
      SetNode(cells + 1 + k, wallX[k], 0.0);
    }
    return;
  }
  // Rigid-zone lengths of each slab joint, left to right: at the side walls r0/r1 (top) and
  // r10/r11 (bottom), left and right of the middle walls r2..r5 (top), r12..r15 (bottom).
  auto row = [&](int first, double y, int leftEnd, int rightEnd, int midFirst) {
    int n = first;
    SetNode(n++, 0.0, y);
    SetNode(n++, R(leftEnd), y);
    for (int k = 1; k < cells; ++k) {
      SetNode(n++, wallX[k] - R(midFirst + 2 * (k - 1)), y);
      SetNode(n++, wallX[k], y);
      SetNode(n++, wallX[k] + R(midFirst + 2 * (k - 1) + 1), y);
    }
    SetNode(n++, wallX[cells] - R(rightEnd), y);
    SetNode(n++, wallX[cells], y);
    assert(n == first + 3 * cells + 1);
  };
  row(0, h, 0, 1, 2);
  // Wall nodes: left wall (r6, r7), the middle walls (r16, r17; r18, r19), right wall (r8, r9).
  int n = 3 * cells + 1;
  SetNode(n++, 0.0, h - R(6));
  SetNode(n++, 0.0, R(7));
  for (int k = 1; k < cells; ++k) {
    SetNode(n++, wallX[k], h - R(16 + 2 * (k - 1)));
    SetNode(n++, wallX[k], R(17 + 2 * (k - 1)));
  }
  SetNode(n++, wallX[cells], h - R(8));
  SetNode(n++, wallX[cells], R(9));
  row(n, 0.0, 10, 11, 12);
}

// Adds the bottom-row nodes of the support-spring points and sorts the bottom row by x.  A
// spring point closer than kNodeMerge to a node of the bottom row (a wall foot, a rigid-zone
// end, an earlier spring point) stands on that node: SpringPointX[i] takes the node's x, so
// the spring, its anchor and the member points all use the one node.
int AddSpringNodes(int firstBottom) {
  FrameModelRecord& f = FrameModel;
  const double rightX = f.NodeX[f.NodeCount - 1];
  for (int i = 0; i < PileCountBounded(); ++i) {
    double x = SupportSpring.PileX[i] - DimBox.Dim[kL] / 2.0;
    if (x < -1e-10 || x > rightX + 1e-10) return FrameModelInvalid;
    int nearest = -1;
    for (int n = firstBottom; n < f.NodeCount; ++n)
      if (std::fabs(f.NodeX[n] - x) < kNodeMerge &&
          (nearest < 0 || std::fabs(f.NodeX[n] - x) < std::fabs(f.NodeX[nearest] - x)))
        nearest = n;
    if (nearest >= 0) {
      x = f.NodeX[nearest];
    } else {
      if (f.NodeCount >= FrameNodeMax) return FrameModelInvalid;
      SetNode(f.NodeCount++, x, 0.0);
    }
    SpringPointX[i] = x;
  }
  SortDoubles(f.NodeX + firstBottom, f.NodeCount - firstBottom, 1);
  return FrameModelOk;
}

void SetMember(int m, int start, int end, double t) {
  FrameModel.MemberStartNode[m] = start;
  FrameModel.MemberEndNode[m] = end;
  FrameModel.MemberArea[m] = SectionArea(t);
  FrameModel.MemberInertia[m] = SectionInertia(t);
}

// Members from the table; under support springs the walls other than the left wall stand on
// the re-sorted bottom row and the bottom slab is one member per pair of bottom-row nodes.
int PlaceMembers(int cells, int rigid, bool springs, int firstBottomNode) {
  FrameModelRecord& f = FrameModel;
  const MemberTable table = TableOf(cells, rigid);
  const int scale = rigid ? 3 : 1;
  const int firstBottomMember = kGroupFirst[cells - 1][1] * scale;
  if (!springs) {
    assert(table.Count == f.MemberCount);
    for (int m = 0; m < table.Count; ++m)
      SetMember(m, table.Members[m].Start, table.Members[m].End, Thickness(table.Members[m].Dim));
    return FrameModelOk;
  }
  for (int m = 0; m < firstBottomMember; ++m)
    SetMember(m, table.Members[m].Start, table.Members[m].End, Thickness(table.Members[m].Dim));
  // Foot of every wall but the left one.
  for (int g = 3; g < 6; ++g) {
    const int first = kGroupFirst[cells - 1][g];
    if (first < 0) continue;
    const int foot = first * scale;
    const int head = f.MemberEndNode[foot + scale - 1];
    int node = -1;
    if (cells == 1) {
      node = f.NodeCount - 1;
    } else {
      for (int n = firstBottomNode; n < f.NodeCount; ++n)
        if (std::fabs(f.NodeX[n] - f.NodeX[head]) < 0.0001) node = n;
    }
    if (node < 0) return FrameModelInvalid;
    f.MemberStartNode[foot] = node;
  }
  int m = firstBottomMember;
  for (int n = firstBottomNode; n + 1 < f.NodeCount; ++n) SetMember(m++, n, n + 1, Thickness(kB));
  assert(m == f.MemberCount);
  return FrameModelOk;
}

// Every member must run in its direction (slabs to +x, walls to +y) over at least 0.0001.
int CheckMemberLengths() {
  const FrameModelRecord& f = FrameModel;
  for (int m = 0; m < f.MemberCount; ++m) {
    const int i = f.MemberStartNode[m], j = f.MemberEndNode[m];
    const double dx = f.NodeX[j] - f.NodeX[i], dy = f.NodeY[j] - f.NodeY[i];
    const bool horizontal = f.NodeY[i] == f.NodeY[j];
    if (horizontal ? !(dx >= 0.0001) : !(dy >= 0.0001 && f.NodeX[i] == f.NodeX[j]))
      return FrameModelZeroLength;
  }
  return FrameModelOk;
}

void ApplyMidWallOverride(int cells, int rigid) {
  const FrameEditRecord& e = FrameEdit;
  if (cells == 1 || e.UseMidWallProps != 1 || !(e.MidWall1A > 1e-10)) return;
  const int scale = rigid ? 3 : 1;
  const int flexible = rigid ? 1 : 0;  // the middle member of a rigid-zone triple
  const int m1 = kGroupFirst[cells - 1][4] * scale + flexible;
  FrameModel.MemberArea[m1] = e.MidWall1A;
  FrameModel.MemberInertia[m1] = e.MidWall1I;
  if (cells == 3) {
    const int m2 = kGroupFirst[2][5] * scale + flexible;
    FrameModel.MemberArea[m2] = e.MidWall2A;
    FrameModel.MemberInertia[m2] = e.MidWall2I;
  }
}

void SetRoller(int node, double direction) {
  FrameModel.SupportCode[node] = 3;
  FrameModel.SupportDirection[node] = direction;
}

int PlaceSupports() {
  FrameModelRecord& f = FrameModel;
  const int left = BottomLeftNode(), right = BottomRightNode();
  const int chosen = FrameEdit.HorzRestraint == 0 ? left : right;
  const int other = chosen == left ? right : left;
  switch (DesignCond.SupportType) {
    case 0:
      f.SupportCode[chosen] = 2;
      SetRoller(other, 0.0);
      break;
    case 1:
      SetRoller(chosen, 1.0);
      break;
    case 2: {
      bool horizontal = false;
      for (int i = 0; i < PileCountBounded(); ++i) {
        if (std::fabs(SupportSpring.PileKh[i]) > 1e-6) horizontal = true;
        if (std::fabs(SupportSpring.PileKv[i]) < 1e-6) {
          const int n = FindFrameNode(SpringPointX[i], 0.0);
          if (n < 0) return FrameModelInvalid;
          SetRoller(n, 0.0);
        }
      }
      // Without a horizontal spring the chosen node also holds x.  When a spring of no
      // vertical constant already holds it in y, it holds both: a pin, not a horizontal
      // roller that would let go of the vertical hold.
      if (!horizontal) {
        if (f.SupportCode[chosen] == 3 && f.SupportDirection[chosen] == 0.0) {
          f.SupportCode[chosen] = 2;
          f.SupportDirection[chosen] = 0.0;
        } else {
          SetRoller(chosen, 1.0);
        }
      }
      break;
    }
    default:
      break;
  }
  return FrameModelOk;
}

int Fail(int code) {
  std::memset(&FrameModel, 0, sizeof FrameModel);
  return code;
}

}  // namespace

int FrameCellCount() {
  const int c = DesignCond.CellCount;
  return c < 1 ? 1 : (c > 3 ? 3 : c);
}

int FrameHasRigidZones() { return DesignCond.RigidZone == 1 ? 1 : 0; }

int BuildFrameModel() {
  FrameModelRecord& f = FrameModel;
  if (DesignCond.CellCount < 1 || DesignCond.CellCount > 3) return Fail(FrameModelInvalid);
  const int cells = DesignCond.CellCount;
  const int rigid = FrameHasRigidZones();
  const bool springs = DesignCond.SupportType == 2;

  f.NodeCount = rigid ? 8 * cells + 4 : 2 * cells + 2;
  PlaceNodes(cells, rigid);
  const int firstBottomNode = BottomLeftNode();
  if (springs)
    if (int r = AddSpringNodes(firstBottomNode); r != FrameModelOk) return Fail(r);
  f.MemberCount = f.NodeCount + cells - 1;
  if (f.MemberCount > FrameMemberMax) return Fail(FrameModelInvalid);
  if (int r = PlaceMembers(cells, rigid, springs, firstBottomNode); r != FrameModelOk) return Fail(r);
  if (int r = CheckMemberLengths(); r != FrameModelOk) return Fail(r);
  ApplyMidWallOverride(cells, rigid);
  if (int r = PlaceSupports(); r != FrameModelOk) return Fail(r);

  std::memset(BottomRigidEndX, 0, sizeof BottomRigidEndX);
  if (rigid) {
    const double wallX[4] = {0.0, DimBox.AxisSpan[0], DimBox.AxisSpan[0] + DimBox.AxisSpan[1],
                             DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2]};
    int k = 0;
    BottomRigidEndX[k++] = R(10);
    for (int w = 1; w < cells; ++w) {
      BottomRigidEndX[k++] = wallX[w] - R(12 + 2 * (w - 1));
      BottomRigidEndX[k++] = wallX[w] + R(13 + 2 * (w - 1));
    }
    BottomRigidEndX[k++] = wallX[cells] - R(11);
  }
  if (DesignCond.SupportType == 1) {
    int first = 0, count = 0;
    GetGroupMembers(1, first, count);
    for (int m = first; m < first + count; ++m) f.MemberType[m] = 4;
  }
  if (rigid)
    for (int m = 0; m < f.MemberCount; ++m)
      if (IsRigidZoneMember(m)) f.MemberInertia[m] *= 1000.0;
  return FrameModelOk;
}

int WriteFrameModel(std::FILE* file) {
  const FrameModelRecord& f = FrameModel;
  if (f.NodeCount <= 0 || f.MemberCount <= 0) return FrameModelInvalid;
  const int springs = DesignCond.SupportType == 2 ? PileCountBounded() : 0;
  int springNode[kMaxPiles] = {};
  for (int i = 0; i < springs; ++i) {
    springNode[i] = FindFrameNode(SpringPointX[i], 0.0);
    if (springNode[i] < 0) return FrameModelInvalid;
  }
  const double E = AllowStress.Ec;

  WriteModelHeaderLine(file, f.NodeCount + springs, f.MemberCount + springs);
  for (int n = 0; n < f.NodeCount; ++n)
    WriteNodeLine(file, n + 1, f.SupportCode[n], f.NodeX[n], f.NodeY[n], f.SupportDirection[n]);
  for (int i = 0; i < springs; ++i)
    WriteSpringNodeLine(file, f.NodeCount + i + 1, SpringPointX[i], SupportSpring.PileKh[i],
                        SupportSpring.PileKv[i]);
  for (int m = 0; m < f.MemberCount; ++m) {
    WriteMemberLine(file, m + 1, f.MemberStartNode[m] + 1, f.MemberEndNode[m] + 1, f.MemberType[m], E,
                    f.MemberArea[m], f.MemberInertia[m], FoundationModulusOfMember(m));
  }
  for (int i = 0; i < springs; ++i)
    WriteMemberLine(file, f.MemberCount + i + 1, springNode[i] + 1, f.NodeCount + i + 1, 5, 0.0, 0.0,
                    0.0, 0.0);
  return FrameModelOk;
}

double FoundationModulusOfMember(int m) {
  const FrameModelRecord& f = FrameModel;
  if (m < 0 || m >= f.MemberCount || m >= FrameMemberMax || f.MemberType[m] != 4) return 0.0;
  int foundation = 0;  // type-4 members before m: three per cell with rigid zones, else one
  for (int i = 0; i < m; ++i)
    if (f.MemberType[i] == 4) ++foundation;
  const int cell = FrameHasRigidZones() ? foundation / 3 : foundation;
  return SupportSpring.GroundKv[cell > 2 ? 2 : cell];
}

double FoundationLambdaOfMember(int m) {
  const double ks = FrameInputValue(FoundationModulusOfMember(m), 3);
  if (!(ks > 0.0)) return 0.0;
  const double EI = FrameInputValue(AllowStress.Ec, 5) * FrameInputValue(FrameModel.MemberInertia[m], 5);
  return EI > 0.0 ? ks / EI : 0.0;
}

int GetGroupMembers(int group, int& first, int& count) {
  first = count = 0;
  if (group < 0 || group > 5 || FrameModel.MemberCount <= 0) return 0;
  const int cells = FrameCellCount();
  const int f0 = kGroupFirst[cells - 1][group];
  if (f0 < 0) return 0;
  const int scale = FrameHasRigidZones() ? 3 : 1;
  first = f0 * scale;
  count = group == 1 ? FrameModel.MemberCount - first : kGroupCount[cells - 1][group] * scale;
  if (count <= 0 || first + count > FrameModel.MemberCount) {
    first = count = 0;
    return 0;
  }
  return 1;
}

int FindFrameNode(double x, double y) {
  for (int n = 0; n < FrameModel.NodeCount && n < FrameNodeMax; ++n)
    if (std::fabs(FrameModel.NodeX[n] - x) < 0.0001 && std::fabs(FrameModel.NodeY[n] - y) < 0.0001)
      return n;
  return -1;
}

int BottomLeftNode() {
  const int cells = FrameCellCount();
  return FrameHasRigidZones() ? 5 * cells + 3 : cells + 1;
}

int BottomRightNode() { return FrameModel.NodeCount - 1; }

int IsRigidZoneMember(int m) {
  const FrameModelRecord& f = FrameModel;
  if (!FrameHasRigidZones() || m < 0 || m >= f.MemberCount) return 0;
  const int cells = FrameCellCount();
  // Walls and top-slab stretches are triples rigid, flexible, rigid; the first bottom-slab
  // member (index 3 x triples) is rigid.
  const int triples = 2 * cells + 1;
  if (m < 3 * triples) return m % 3 != 1 ? 1 : 0;
  if (m == 3 * triples || m == f.MemberCount - 1) return 1;
  const double* e = BottomRigidEndX;
  const double xs = f.NodeX[f.MemberStartNode[m]];
  const double xe = f.NodeX[f.MemberEndNode[m]];
  if (xs < e[0] - 0.001 || xe > e[2 * cells - 1] + 0.001) return 1;
  if (cells >= 2 && xe > e[1] + 0.001 && xs < e[2] - 0.001) return 1;
  if (cells == 3 && xe > e[3] + 0.001 && xs < e[4] - 0.001) return 1;
  return 0;
}

}  // namespace vek
