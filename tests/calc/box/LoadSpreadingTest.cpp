// Loads on member groups spread onto the members and nodes of the frame, and loads given from
// the outer faces clipped to the member axes.  Fixed-end forces by the closed forms of a
// clamped beam (stored order Ni, Nj, Qi, Qj, Mi, Mj).
#include <gtest/gtest.h>

#include <array>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/LoadSpreading.h"

using namespace vek;
using namespace vek::test;

namespace {

using Stored = std::array<double, 6>;  // Ni, Nj, Qi, Qj, Mi, Mj

class LoadSpreadingTest : public BoxFrameFixture {
 protected:
  static void ExpectMember(int c, int m, const Stored& expected) {
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(MemberLoad[c][m][k], expected[k], 1e-9) << "member " << m << " k " << k;
  }
  static void ExpectNode(int c, int n, double fx, double fy, double mz) {
    EXPECT_NEAR(NodeLoad[c][n][0], fx, 1e-12) << "node " << n;
    EXPECT_NEAR(NodeLoad[c][n][1], fy, 1e-12) << "node " << n;
    EXPECT_NEAR(NodeLoad[c][n][2], mz, 1e-12) << "node " << n;
  }
  static bool NoMemberLoads(int c) {
    for (auto& m : MemberLoad[c])
      for (double v : m)
        if (v != 0.0) return false;
    return true;
  }
  static bool NoNodeLoads(int c) {
    for (auto& n : NodeLoad[c])
      for (double v : n)
        if (v != 0.0) return false;
    return true;
  }
  static void Record(const LoadRecord& r, const std::array<double, 9>& expected) {
    const double* v = &r.a;
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(v[k], expected[k], 1e-12) << "field " << k;
  }
};

// Top slab of two cells with rigid zones: members 3..8 from 0, r0, a - r2, a, a + r3, b - r1,
// b; each takes the uniform load over its whole length: Q = wl/2, M = +-wl^2/12.
TEST_F(LoadSpreadingTest, UniformLoadOnTwoCellTopSlabWithRigidZones) {
  SetBox(2, 1);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double w = 12.0;
  ASSERT_EQ(SpreadGroupLoad(0, 0, w, w, 0.0, 7.8, 0, 0, 0, 0, 0), 0);
  const double length[6] = {r(0), 4.35 - r(2) - r(0), r(2), r(3), 7.8 - r(1) - 4.35 - r(3), r(1)};
  for (int k = 0; k < 6; ++k) {
    const double l = length[k];
    ExpectMember(0, 3 + k, {0, 0, w * l / 2, w * l / 2, w * l * l / 12, -w * l * l / 12});
  }
  EXPECT_TRUE(NoNodeLoads(0));
}

TEST_F(LoadSpreadingTest, PointLoadsOnJointsBecomeNodeForces) {
  SetBox(2, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 0, 7.0, 0.0, 4.35, 0.0, 0, 0, 0, 0, 0), 0);  // middle-wall axis
  ASSERT_EQ(SpreadGroupLoad(1, 0, 5.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0), 0);   // left end
  ASSERT_EQ(SpreadGroupLoad(1, 0, 3.0, 0.0, 7.8, 0.0, 0, 0, 0, 0, 0), 0);   // right end
  EXPECT_TRUE(NoMemberLoads(0));
  EXPECT_TRUE(NoMemberLoads(1));
  ExpectNode(0, 1, 0, -7.0, 0);
  ExpectNode(1, 0, 0, -5.0, 0);
  ExpectNode(1, 2, 0, -3.0, 0);
  // A point moment on the joint acts on the node, counter-clockwise as -Mc.
  ASSERT_EQ(SpreadGroupLoad(2, 0, 0.0, 0.0, 4.35, 0.0, 0, 0, 0, 0, 4.0), 0);
  EXPECT_TRUE(NoMemberLoads(2));
  ExpectNode(2, 1, 0, 0, -4.0);
}

// P at a = 5.0 on the top slab of two cells lies on member 2 (4.35 .. 7.8) at a' = 0.65,
// b = 2.8, l = 3.45: Qi = P b^2 (3a' + b)/l^3, Qj = P a'^2 (a' + 3b)/l^3, Mi = P a' b^2/l^2,
// Mj = -P a'^2 b/l^2.  A point moment M there: Qi = -6 a' b M / l^3, Mi = -M b (2a' - b)/l^2,
// Mj = -M a' (2b - a')/l^2.
TEST_F(LoadSpreadingTest, PointLoadAndPointMomentInsideAMember) {
  SetBox(2, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double P = 10.0, a = 0.65, b = 2.8, l = 3.45;
  ASSERT_EQ(SpreadGroupLoad(0, 0, P, 0.0, 5.0, 0.0, 0, 0, 0, 0, 0), 0);
  ExpectMember(0, 2, {0, 0, P * b * b * (3 * a + b) / (l * l * l), P * a * a * (a + 3 * b) / (l * l * l),
                      P * a * b * b / (l * l), -P * a * a * b / (l * l)});
  EXPECT_TRUE(NoNodeLoads(0));
  const double M = 6.0;
  ASSERT_EQ(SpreadGroupLoad(1, 0, 0.0, 0.0, 5.0, 0.0, 0, 0, 0, 0, M), 0);
  ExpectMember(1, 2, {0, 0, -6 * a * b * M / (l * l * l), 6 * a * b * M / (l * l * l),
                      -M * b * (2 * a - b) / (l * l), -M * a * (2 * b - a) / (l * l)});
}

// p(x) = 10 (1 - 2x/l) over the left wall (l = H0) crosses zero at mid-height and is split
// into two triangles; together they are the linear load, a uniform 10 plus a rising triangle
// -20: Qi = 5l - 3l = 2l, Qj = 5l - 7l = -2l, Mi = 10l^2/12 - 20l^2/30 = l^2/6,
// Mj = -10l^2/12 + 20l^2/20 = l^2/6.
TEST_F(LoadSpreadingTest, TrapezoidChangingSignIsSplitAtItsZero) {
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  const double l = kH0;
  ASSERT_EQ(SpreadGroupLoad(0, 2, 10.0, -10.0, 0.0, l, 0, 0, 0, 0, 0), 0);
  ExpectMember(0, 0, {0, 0, 2 * l, -2 * l, l * l / 6, l * l / 6});
  EXPECT_TRUE(NoNodeLoads(0));
}

TEST_F(LoadSpreadingTest, EndActionsOnSlabsAndWalls) {
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  // End moments: only the end actions act, the distributed part is not applied.
  ASSERT_EQ(SpreadGroupLoad(0, 0, 10.0, 10.0, 0.0, 4.5, 2.0, 3.0, 5.0, -6.0, 0), 0);
  EXPECT_TRUE(NoMemberLoads(0));
  ExpectNode(0, 0, 0, -2.0, 5.0);   // slab left end: node i of the top slab
  ExpectNode(0, 1, 0, -3.0, -6.0);  // right end
  // Walls: P1 at the top node, P2 at the bottom node, horizontal toward +x.
  ASSERT_EQ(SpreadGroupLoad(1, 3, 0.0, 0.0, 1.0, 0.0, 4.0, 1.5, 0, 0, 0), 0);
  ExpectNode(1, 1, 4.0, 0, 0);  // head of the right wall
  ExpectNode(1, 3, 1.5, 0, 0);  // foot
  EXPECT_EQ(SpreadGroupLoad(2, 4, 1.0, 1.0, 0.0, 1.0, 0, 0, 0, 0, 0), LoadOutsideFrame);  // no middle wall
  EXPECT_EQ(SpreadGroupLoad(2, 0, 1.0, 0.0, 9.0, 0.0, 0, 0, 0, 0, 0), LoadOutsideFrame);  // beyond the end
  EXPECT_TRUE(NoMemberLoads(2));
}

// One cell: the outer width 5.0 with overhangs 0.2 (left) and 0.3 (right); outer height 3.9
// with overhangs 0.2 (top) and 0.25 (bottom).
TEST_F(LoadSpreadingTest, LoadsFromTheOuterFaceClippedToTheAxes) {
  SetBox(1, 0);
  DeriveBoxGeometry();
  LoadRecord rec{};
  // A wheel between the outer face and the wall axis.
  optD.OffAxisAsNodal = 0;
  ClipLoadToAxes(rec, 0.05, 0.1, 10.0, 10.0, 0, 1.0, 0, 0);
  Record(rec, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  optD.OffAxisAsNodal = 1;
  ClipLoadToAxes(rec, 0.05, 0.1, 10.0, 10.0, 0, 1.0, 0, 0);
  Record(rec, {0, 0, 0, 0, 1.0, 0, 0, 0, 0});  // 10 x 0.1
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadLoadRecord(0, 0, rec, 2.0), 0);
  ExpectNode(0, 0, 0, -2.0, 0);
  EXPECT_TRUE(NoMemberLoads(0));

  // 10 at 0.1 rising to 20 at 1.1: on the axes from 0.2 (11) to 1.1; strip (10 + 11) 0.1 / 2.
  ClipLoadToAxes(rec, 0.1, 1.0, 10.0, 20.0, 0, 1.0, 0, 0);
  Record(rec, {0.0, 0.9, 11.0, 20.0, 1.05, 0, 0, 0, 0});
  // 10 from 4.5 to 5.5: on the axes 4.5 .. 4.7, the end strip 4.7 .. 5.0 (the face).
  ClipLoadToAxes(rec, 4.5, 1.0, 10.0, 10.0, 1, 1.0, 0, 0);
  Record(rec, {4.3, 0.2, 10.0, 10.0, 0, 3.0, 0, 0, 0});
  // Point loads: on the axes, or dropped in the overhang.
  ClipLoadToAxes(rec, 1.0, 0.0, 10.0, 0.0, 0, 2.0, 0, 0);
  Record(rec, {0.8, 0, 20.0, 0, 0, 0, 0, 0, 0});
  ClipLoadToAxes(rec, 0.1, 0.0, 10.0, 0.0, 0, 2.0, 0, 0);
  Record(rec, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  // End moment of a corner code, point moment.
  ClipLoadToAxes(rec, 1.0, 0.0, 5.0, 0.0, 12, 2.0, 1, 0);
  Record(rec, {0, 0, 0, 0, 0, 0, 0, 10.0, 0});
  ClipLoadToAxes(rec, 2.0, 0.0, 5.0, 0.0, 20, 1.0, 0, 1);
  Record(rec, {1.8, 0, 0, 0, 0, 0, 0, 0, 5.0});
  // A wall loaded over the whole outer height: strips of the half slabs at top and bottom.
  ClipLoadToAxes(rec, 0.0, 3.9, 10.0, 10.0, 2, 1.0, 0, 0);
  Record(rec, {0.0, 3.45, 10.0, 10.0, 2.0, 2.5, 0, 0, 0});
}

TEST_F(LoadSpreadingTest, OverhangsAndOuterLengths) {
  SetBox(3, 0);
  DeriveBoxGeometry();
  double s = -1, e = -1;
  GroupOverhangs(21, s, e);
  EXPECT_EQ(s, 0.2);
  EXPECT_EQ(e, 0.3);
  GroupOverhangs(4, s, e);
  EXPECT_EQ(s, 0.2);
  EXPECT_EQ(e, 0.25);
  GroupOverhangs(11, s, e);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(e, 0.0);
  EXPECT_NEAR(GroupOuterLength(5), 3.9, 1e-12);
  EXPECT_NEAR(GroupOuterLength(0), 11.3, 1e-12);
  EndMomentOfCode(13, s, e, 4.0);
  EXPECT_EQ(s, 4.0);
  EXPECT_EQ(e, 0.0);
  EndMomentOfCode(3, s, e, 4.0);
  EXPECT_EQ(s + e, 0.0);
}

}  // namespace
