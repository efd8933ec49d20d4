// The transverse frame model: node and member tables for one, two and three cells with and
// without rigid zones, the supports of each support type, the middle-wall override, the
// refusals of impossible models, and the model part of "frame.in" against text written by
// hand from the line formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/CalcPreparation.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

using namespace vek;
using namespace vek::test;

namespace {

struct NodeRow {
  double X, Y;
};
struct MemberRow {
  int Start, End;
  double T;  // thickness
};

class FrameModelTest : public BoxFrameFixture {
 protected:
  static void ExpectNodes(const std::vector<NodeRow>& nodes) {
    ASSERT_EQ(FrameModel.NodeCount, static_cast<int>(nodes.size()));
    for (size_t n = 0; n < nodes.size(); ++n) {
      EXPECT_NEAR(FrameModel.NodeX[n], nodes[n].X, 1e-12) << "node " << n;
      EXPECT_NEAR(FrameModel.NodeY[n], nodes[n].Y, 1e-12) << "node " << n;
    }
  }
  // Members with A = t and I = t^3/12, times 1000 where rigid lists a 1.
  static void ExpectMembers(const std::vector<MemberRow>& members, const std::vector<int>& rigid = {}) {
    ASSERT_EQ(FrameModel.MemberCount, static_cast<int>(members.size()));
    for (size_t m = 0; m < members.size(); ++m) {
      EXPECT_EQ(FrameModel.MemberStartNode[m], members[m].Start) << "member " << m;
      EXPECT_EQ(FrameModel.MemberEndNode[m], members[m].End) << "member " << m;
      const double t = members[m].T;
      const double factor = !rigid.empty() && rigid[m] ? 1000.0 : 1.0;
      EXPECT_DOUBLE_EQ(FrameModel.MemberArea[m], t) << "member " << m;
      EXPECT_NEAR(FrameModel.MemberInertia[m], t * t * t / 12.0 * factor, 1e-12) << "member " << m;
      if (!rigid.empty()) {
        EXPECT_EQ(IsRigidZoneMember(static_cast<int>(m)), rigid[m]) << "member " << m;
      }
    }
  }
  // The model part as the writer puts it out, or the result code as "#code".
  static std::string Written() {
    const std::string path = JoinPath(WorkFolder(), "model.in");
    std::FILE* f = OpenFile(path, "wb");
    EXPECT_NE(f, nullptr);
    const int r = WriteFrameModel(f);
    std::fclose(f);
    std::string text;
    ReadFile(path, text);
    RemoveFile(path);
    return r == 0 ? text : "#" + std::to_string(r) + text;
  }
  static void SetSprings(std::initializer_list<double> pileX, double kh, double kv) {
    SupportSpring.PileCount = static_cast<int>(pileX.size());
    int i = 0;
    for (double x : pileX) {
      SupportSpring.PileX[i] = x;
      SupportSpring.PileKh[i] = kh;
      SupportSpring.PileKv[i] = kv;
      ++i;
    }
    ClearCalcData(0);  // fills SpringPointX
  }
};

constexpr double T = 0.4, B = 0.5, L = 0.4, R = 0.6, M1 = 0.3, M2 = 0.5;

TEST_F(FrameModelTest, NodesAndMembersWithoutRigidZones) {
  const double h = kH0;
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  ExpectNodes({{0, h}, {4.5, h}, {0, 0}, {4.5, 0}});
  ExpectMembers({{2, 0, L}, {0, 1, T}, {3, 1, R}, {2, 3, B}});

  SetBox(2, 0);
  std::memset(&FrameModel, 0, sizeof FrameModel);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double a = 4.35, b = 4.35 + 3.45;
  ExpectNodes({{0, h}, {a, h}, {b, h}, {0, 0}, {a, 0}, {b, 0}});
  ExpectMembers({{3, 0, L}, {0, 1, T}, {1, 2, T}, {4, 1, M1}, {5, 2, R}, {3, 4, B}, {4, 5, B}});

  SetBox(3, 0);
  std::memset(&FrameModel, 0, sizeof FrameModel);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double a3 = 4.35, b3 = 4.35 + 3.4, c3 = 4.35 + 3.4 + 3.05;
  ExpectNodes({{0, h}, {a3, h}, {b3, h}, {c3, h}, {0, 0}, {a3, 0}, {b3, 0}, {c3, 0}});
  ExpectMembers({{4, 0, L}, {0, 1, T}, {1, 2, T}, {2, 3, T}, {5, 1, M1}, {6, 2, M2}, {7, 3, R},
                 {4, 5, B}, {5, 6, B}, {6, 7, B}});
  EXPECT_EQ(BottomLeftNode(), 4);
  EXPECT_EQ(BottomRightNode(), 7);
}

TEST_F(FrameModelTest, OneCellWithRigidZones) {
  SetBox(1, 1);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0, a = 4.5;
  ExpectNodes({{0, h}, {r(0), h}, {a - r(1), h}, {a, h},
               {0, h - r(6)}, {0, r(7)}, {a, h - r(8)}, {a, r(9)},
               {0, 0}, {r(10), 0}, {a - r(11), 0}, {a, 0}});
  ExpectMembers({{8, 5, L}, {5, 4, L}, {4, 0, L}, {0, 1, T}, {1, 2, T}, {2, 3, T},
                 {11, 7, R}, {7, 6, R}, {6, 3, R}, {8, 9, B}, {9, 10, B}, {10, 11, B}},
                {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1});
  EXPECT_DOUBLE_EQ(BottomRigidEndX[0], r(10));
  EXPECT_DOUBLE_EQ(BottomRigidEndX[1], a - r(11));
  EXPECT_EQ(BottomLeftNode(), 8);
}

TEST_F(FrameModelTest, TwoCellsWithRigidZones) {
  SetBox(2, 1);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0, a = 4.35, b = 7.8;
  ExpectNodes({{0, h}, {r(0), h}, {a - r(2), h}, {a, h}, {a + r(3), h}, {b - r(1), h}, {b, h},
               {0, h - r(6)}, {0, r(7)}, {a, h - r(16)}, {a, r(17)}, {b, h - r(8)}, {b, r(9)},
               {0, 0}, {r(10), 0}, {a - r(12), 0}, {a, 0}, {a + r(13), 0}, {b - r(11), 0}, {b, 0}});
  ExpectMembers({{13, 8, L}, {8, 7, L}, {7, 0, L},
                 {0, 1, T}, {1, 2, T}, {2, 3, T}, {3, 4, T}, {4, 5, T}, {5, 6, T},
                 {16, 10, M1}, {10, 9, M1}, {9, 3, M1},
                 {19, 12, R}, {12, 11, R}, {11, 6, R},
                 {13, 14, B}, {14, 15, B}, {15, 16, B}, {16, 17, B}, {17, 18, B}, {18, 19, B}},
                {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1});
  const double ends[4] = {r(10), a - r(12), a + r(13), b - r(11)};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(BottomRigidEndX[k], ends[k]);
}

TEST_F(FrameModelTest, ThreeCellsWithRigidZones) {
  SetBox(3, 1);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0, a = 4.35, b = 7.75, c = 10.8;
  ExpectNodes({{0, h}, {r(0), h}, {a - r(2), h}, {a, h}, {a + r(3), h}, {b - r(4), h}, {b, h},
               {b + r(5), h}, {c - r(1), h}, {c, h},
               {0, h - r(6)}, {0, r(7)}, {a, h - r(16)}, {a, r(17)}, {b, h - r(18)}, {b, r(19)},
               {c, h - r(8)}, {c, r(9)},
               {0, 0}, {r(10), 0}, {a - r(12), 0}, {a, 0}, {a + r(13), 0}, {b - r(14), 0}, {b, 0},
               {b + r(15), 0}, {c - r(11), 0}, {c, 0}});
  std::vector<MemberRow> members = {{18, 11, L}, {11, 10, L}, {10, 0, L}};
  for (int k = 0; k < 9; ++k) members.push_back({k, k + 1, T});
  members.insert(members.end(), {{21, 13, M1}, {13, 12, M1}, {12, 3, M1}, {24, 15, M2}, {15, 14, M2},
                                 {14, 6, M2}, {27, 17, R}, {17, 16, R}, {16, 9, R}});
  for (int k = 18; k < 27; ++k) members.push_back({k, k + 1, B});
  std::vector<int> rigid;
  for (int k = 0; k < 10; ++k) rigid.insert(rigid.end(), {1, 0, 1});
  ExpectMembers(members, rigid);
  EXPECT_EQ(BottomLeftNode(), 18);
}

TEST_F(FrameModelTest, DirectFoundationPinsTheChosenCornerAndRollsTheOther) {
  SetBox(1, 0, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  EXPECT_EQ(FrameModel.SupportCode[2], 2);
  EXPECT_EQ(FrameModel.SupportCode[3], 3);
  EXPECT_EQ(FrameModel.SupportDirection[3], 0.0);
  EXPECT_EQ(FrameModel.SupportCode[0] + FrameModel.SupportCode[1], 0);

  std::memset(&FrameModel, 0, sizeof FrameModel);
  FrameEdit.HorzRestraint = 1;
  ASSERT_EQ(BuildFrameModel(), 0);
  EXPECT_EQ(FrameModel.SupportCode[2], 3);
  EXPECT_EQ(FrameModel.SupportDirection[2], 0.0);
  EXPECT_EQ(FrameModel.SupportCode[3], 2);
}

TEST_F(FrameModelTest, GroundSpringsPutTheBottomSlabOnItsCellsFoundation) {
  SetBox(3, 1, 1);
  SupportSpring.GroundKv[0] = 1000.0;
  SupportSpring.GroundKv[1] = 2000.0;
  SupportSpring.GroundKv[2] = 3000.0;
  ASSERT_EQ(BuildFrameModel(), 0);
  for (int m = 0; m < 30; ++m) EXPECT_EQ(FrameModel.MemberType[m], m >= 21 ? 4 : 0) << m;
  // Only the chosen corner is held, horizontally.
  for (int n = 0; n < FrameModel.NodeCount; ++n) {
    EXPECT_EQ(FrameModel.SupportCode[n], n == 18 ? 3 : 0) << n;
    EXPECT_EQ(FrameModel.SupportDirection[n], n == 18 ? 1.0 : 0.0) << n;
  }
  // Members 22..30 (1-based) carry the constant of the cell under them, three per cell; the
  // member lines follow the header and the 28 node lines.
  std::istringstream in(Written());
  std::string line;
  for (int k = 0; k < 1 + 28; ++k) std::getline(in, line);
  for (int m = 1; m <= 30; ++m) {
    ASSERT_TRUE(std::getline(in, line));
    int number = 0, n1 = 0, n2 = 0, type = -1;
    double e = 0, area = 0, inertia = 0, kv = 0;
    const int fields = std::sscanf(line.c_str(), "%d %d %d %d %lf %lf %lf %lf", &number, &n1, &n2,
                                   &type, &e, &area, &inertia, &kv);
    EXPECT_EQ(number, m);
    if (m < 22) {
      EXPECT_EQ(fields, 7) << line;
      continue;
    }
    EXPECT_EQ(fields, 8) << line;
    EXPECT_EQ(type, 4) << line;
    EXPECT_EQ(kv, m <= 24 ? 1000.0 : (m <= 27 ? 2000.0 : 3000.0)) << line;
  }
}

TEST_F(FrameModelTest, SupportSpringsAddBottomNodesSortedByX) {
  SetBox(1, 0, 2);
  // Entered right to left: x = 3.2 - 0.2 and 1.7 - 0.2 (half the left wall).
  SetSprings({3.2, 1.7}, 500.0, 800.0);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0;
  ExpectNodes({{0, h}, {4.5, h}, {0, 0}, {1.5, 0}, {3.0, 0}, {4.5, 0}});
  ExpectMembers({{2, 0, L}, {0, 1, T}, {5, 1, R}, {2, 3, B}, {3, 4, B}, {4, 5, B}});
  // Every spring has both constants: no support on a frame node.
  for (int n = 0; n < FrameModel.NodeCount; ++n) EXPECT_EQ(FrameModel.SupportCode[n], 0);
}

TEST_F(FrameModelTest, SupportSpringsUnderTwoCellsKeepTheWallsOnTheirAxes) {
  SetBox(2, 0, 2);
  SetSprings({2.2}, 500.0, 800.0);  // x = 2.0, inside cell 1
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0, a = 4.35, b = 7.8;
  ExpectNodes({{0, h}, {a, h}, {b, h}, {0, 0}, {2.0, 0}, {a, 0}, {b, 0}});
  ExpectMembers({{3, 0, L}, {0, 1, T}, {1, 2, T}, {5, 1, M1}, {6, 2, R}, {3, 4, B}, {4, 5, B}, {5, 6, B}});
  int first = 0, count = 0;
  ASSERT_EQ(GetGroupMembers(1, first, count), 1);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(count, 3);
}

// Support springs under two cells with rigid zones, at x = 0.1 (inside the left bottom rigid
// zone, which ends at r10 = 0.30), 2.0 (cell 1), 4.35 (the middle wall axis: no new node) and
// 6.0 (cell 2).  The bottom row becomes 0, 0.1, 0.3, 2.0, 4.03, 4.35, 4.68, 6.0, 7.49, 7.8
// (nodes 13 to 22); the middle wall stands on node 18, the right wall on node 22; the bottom
// slab is one member per neighbouring pair.  Rigid: the first and last bottom member, the one
// from 0.1 to 0.3 inside the left zone, and the two around the middle wall (4.03 to 4.68).
TEST_F(FrameModelTest, SupportSpringsUnderTwoCellsWithRigidZones) {
  SetBox(2, 1, 2);
  SetSprings({0.3, 2.2, 4.55, 6.2}, 500.0, 800.0);  // x + half the left wall (0.2)
  ASSERT_EQ(BuildFrameModel(), 0);
  const double h = kH0, a = 4.35, b = 7.8;
  ExpectNodes({{0, h}, {r(0), h}, {a - r(2), h}, {a, h}, {a + r(3), h}, {b - r(1), h}, {b, h},
               {0, h - r(6)}, {0, r(7)}, {a, h - r(16)}, {a, r(17)}, {b, h - r(8)}, {b, r(9)},
               {0, 0}, {0.1, 0}, {r(10), 0}, {2.0, 0}, {a - r(12), 0}, {a, 0}, {a + r(13), 0},
               {6.0, 0}, {b - r(11), 0}, {b, 0}});
  ExpectMembers({{13, 8, L}, {8, 7, L}, {7, 0, L},
                 {0, 1, T}, {1, 2, T}, {2, 3, T}, {3, 4, T}, {4, 5, T}, {5, 6, T},
                 {18, 10, M1}, {10, 9, M1}, {9, 3, M1},
                 {22, 12, R}, {12, 11, R}, {11, 6, R},
                 {13, 14, B}, {14, 15, B}, {15, 16, B}, {16, 17, B}, {17, 18, B}, {18, 19, B},
                 {19, 20, B}, {20, 21, B}, {21, 22, B}},
                {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1});
  int first = 0, count = 0;
  ASSERT_EQ(GetGroupMembers(1, first, count), 1);
  EXPECT_EQ(first, 15);
  EXPECT_EQ(count, 9);
  for (int n = 0; n < FrameModel.NodeCount; ++n) EXPECT_EQ(FrameModel.SupportCode[n], 0) << n;
  // 23 + 4 nodes, 24 + 4 members; each spring member hangs on the frame node at its x.
  const std::string text = Written();
  EXPECT_EQ(text.substr(0, 17), "   27   28    1\r\n") << text;
  const int attached[4] = {15, 17, 19, 21};  // 1-based frame nodes at 0.1, 2.0, 4.35, 6.0
  for (int i = 0; i < 4; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "%5d%5d%5d    5 0.00000e+00 0.00000e+00 0.00000e+00\r\n", 25 + i,
                  attached[i], 24 + i);
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
}

TEST_F(FrameModelTest, SpringOnAWallAxisAddsNoNodeAndFreeSpringsMakeRollers) {
  SetBox(1, 0, 2);
  SetSprings({0.2, 2.45}, 0.0, 800.0);  // x = 0 (left wall axis) and 2.25; no horizontal spring
  SupportSpring.PileKv[1] = 0.0;        // the second one has no vertical spring either
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(FrameModel.NodeCount, 5);
  EXPECT_EQ(FrameModel.SupportCode[3], 3);  // node at 2.25: vertical roller
  EXPECT_EQ(FrameModel.SupportDirection[3], 0.0);
  EXPECT_EQ(FrameModel.SupportCode[2], 3);  // chosen corner: horizontal roller
  EXPECT_EQ(FrameModel.SupportDirection[2], 1.0);
  EXPECT_EQ(FrameModel.SupportCode[4], 0);

  // Both spring members are written, the first attached to the corner node 3 (1-based).
  const std::string text = Written();
  EXPECT_NE(text.find("    6    3    6    5 0.00000e+00 0.00000e+00 0.00000e+00\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("    7    4    7    5 0.00000e+00 0.00000e+00 0.00000e+00\r\n"), std::string::npos)
      << text;
}

// A spring of no vertical constant on the chosen corner holds that node in y; with no
// horizontal spring the corner must hold x as well.  Both held is a pin: a horizontal roller
// there would drop the vertical hold and leave the corner on the other spring alone.
TEST_F(FrameModelTest, RigidSpringOnTheChosenCornerWithoutHorizontalSpringsIsAPin) {
  for (int restraint = 0; restraint < 2; ++restraint) {
    Reset();
    SetBox(1, 0, 2);
    FrameEdit.HorzRestraint = restraint;
    // x = 0 and 4.5, the two wall axes; no horizontal spring anywhere.
    SetSprings({0.2, 4.7}, 0.0, 800.0);
    SupportSpring.PileKv[restraint] = 0.0;  // the spring under the chosen corner is rigid
    ASSERT_EQ(BuildFrameModel(), 0);
    const int chosen = restraint == 0 ? 2 : 3, other = restraint == 0 ? 3 : 2;
    EXPECT_EQ(FrameModel.SupportCode[chosen], 2) << restraint;  // PIN: x and y held
    EXPECT_EQ(FrameModel.SupportDirection[chosen], 0.0) << restraint;
    EXPECT_EQ(FrameModel.SupportCode[other], 0) << restraint;  // on its spring only
  }
}

TEST_F(FrameModelTest, MiddleWallOverride) {
  struct Row {
    int cells, rigid, use;
    double area1;
    int member1, member2;  // members that take the override, -1 none
  } rows[] = {
      {2, 0, 1, 0.8, 3, -1},   {2, 1, 1, 0.8, 10, -1}, {3, 0, 1, 0.8, 4, 5},
      {3, 1, 1, 0.8, 13, 16},  {2, 0, 0, 0.8, -1, -1}, {2, 0, 1, 1e-10, -1, -1},
      {1, 0, 1, 0.8, -1, -1},
  };
  for (const Row& row : rows) {
    Reset();
    SetBox(row.cells, row.rigid);
    FrameEdit.UseMidWallProps = row.use;
    FrameEdit.MidWall1A = row.area1;
    FrameEdit.MidWall1I = 0.05;
    FrameEdit.MidWall2A = 0.9;
    FrameEdit.MidWall2I = 0.06;
    ASSERT_EQ(BuildFrameModel(), 0);
    for (int m = 0; m < FrameModel.MemberCount; ++m) {
      if (m == row.member1) {
        EXPECT_EQ(FrameModel.MemberArea[m], 0.8);
        EXPECT_EQ(FrameModel.MemberInertia[m], 0.05);  // the flexible member: no factor
      } else if (m == row.member2) {
        EXPECT_EQ(FrameModel.MemberArea[m], 0.9);
        EXPECT_EQ(FrameModel.MemberInertia[m], 0.06);
      } else {
        EXPECT_NE(FrameModel.MemberArea[m], 0.8) << row.cells << " member " << m;
      }
    }
  }
}

TEST_F(FrameModelTest, ImpossibleModelsAreRefused) {
  struct Row {
    const char* what;
    int cells, rigid, support;
    double r0, r1, r6, pileX;
    int expected;
  } rows[] = {
      {"top-slab rigid zones meet", 1, 1, 0, 2.3, 2.2, 0.26, 0, FrameModelZeroLength},
      {"top-slab rigid zones cross", 1, 1, 0, 2.5, 2.2, 0.26, 0, FrameModelZeroLength},
      {"wall rigid zones cross", 1, 1, 0, 0.2, 0.21, 3.3, 0, FrameModelZeroLength},
      {"zero rigid zone", 1, 1, 0, 0.0, 0.21, 0.26, 0, FrameModelZeroLength},
      {"spring beyond the right wall", 1, 0, 2, 0, 0, 0, 5.0, FrameModelInvalid},
      {"spring left of the left wall", 1, 0, 2, 0, 0, 0, 0.1, FrameModelInvalid},
      {"four cells", 4, 0, 0, 0, 0, 0, 0, FrameModelInvalid},
  };
  for (const Row& row : rows) {
    Reset();
    SetBox(row.cells > 3 ? 3 : row.cells, row.rigid, row.support);
    DesignCond.CellCount = row.cells;
    if (row.rigid) {
      DimBox.DimRigid[0] = row.r0;
      DimBox.DimRigid[1] = row.r1;
      DimBox.DimRigid[6] = row.r6;
    }
    if (row.support == 2) SetSprings({row.pileX}, 1.0, 1.0);
    EXPECT_EQ(BuildFrameModel(), row.expected) << row.what;
    EXPECT_EQ(FrameModel.NodeCount, 0) << row.what;
    EXPECT_EQ(FrameModel.MemberCount, 0) << row.what;
    EXPECT_EQ(Written(), "#" + std::to_string(FrameModelInvalid)) << row.what;
  }
}

TEST_F(FrameModelTest, SpringWithoutFrameNodeIsRefusedByTheWriter) {
  SetBox(1, 0, 2);
  SetSprings({2.45}, 1.0, 1.0);
  ASSERT_EQ(BuildFrameModel(), 0);
  SpringPointX[0] = 1.0;  // no node there
  EXPECT_EQ(Written(), "#" + std::to_string(FrameModelInvalid));
  EXPECT_EQ(FindFrameNode(1.0, 0.0), -1);
  EXPECT_EQ(FindFrameNode(2.25 + 0.00009, 0.00009), 3);
}

// Model part written by hand from the line formats: "%5d%5d%5d", nodes
// "%5d%5d%10.3f%10.3f%10.3f", members "%5d%5d%5d%5d %10.5e %10.5e %10.5e"; I = t^3/12:
// 0.4 -> 5.33333e-03, 0.6 -> 1.80000e-02, 0.5 -> 1.04167e-02.
TEST_F(FrameModelTest, WriterOutputOfOneCellOnDirectFoundation) {
  SetBox(1, 0, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  EXPECT_EQ(Written(),
            "    4    4    1\r\n"
            "    1    0     0.000     3.450     0.000\r\n"
            "    2    0     4.500     3.450     0.000\r\n"
            "    3    2     0.000     0.000     0.000\r\n"
            "    4    3     4.500     0.000     0.000\r\n"
            "    1    3    1    0 2.50000e+07 4.00000e-01 5.33333e-03\r\n"
            "    2    1    2    0 2.50000e+07 4.00000e-01 5.33333e-03\r\n"
            "    3    4    2    0 2.50000e+07 6.00000e-01 1.80000e-02\r\n"
            "    4    3    4    0 2.50000e+07 5.00000e-01 1.04167e-02\r\n");
}

// With one support spring at x = 2.45 - 0.2: spring anchor " %10.3e %10.3e" after the node
// fields, spring member of type 5 with zero properties.
TEST_F(FrameModelTest, WriterOutputOfOneCellOnASupportSpring) {
  SetBox(1, 0, 2);
  SetSprings({2.45}, 1000.0, 20000.0);
  ASSERT_EQ(BuildFrameModel(), 0);
  EXPECT_EQ(Written(),
            "    6    6    1\r\n"
            "    1    0     0.000     3.450     0.000\r\n"
            "    2    0     4.500     3.450     0.000\r\n"
            "    3    0     0.000     0.000     0.000\r\n"
            "    4    0     2.250     0.000     0.000\r\n"
            "    5    0     4.500     0.000     0.000\r\n"
            "    6    4     2.250     0.000     0.000  1.000e+03  2.000e+04\r\n"
            "    1    3    1    0 2.50000e+07 4.00000e-01 5.33333e-03\r\n"
            "    2    1    2    0 2.50000e+07 4.00000e-01 5.33333e-03\r\n"
            "    3    5    2    0 2.50000e+07 6.00000e-01 1.80000e-02\r\n"
            "    4    3    4    0 2.50000e+07 5.00000e-01 1.04167e-02\r\n"
            "    5    4    5    0 2.50000e+07 5.00000e-01 1.04167e-02\r\n"
            "    6    4    6    5 0.00000e+00 0.00000e+00 0.00000e+00\r\n");
}

}  // namespace
