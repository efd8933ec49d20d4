// Arbitrary dead loads land on the right members and nodes of frame load cases 2 and 3.
// One cell without rigid zones: members 0 left wall, 1 top slab, 2 right wall, 3 bottom slab;
// top slab axis 4.5 long from the left wall axis (0.2 inside the outer face), walls 3.45
// high (the box top 0.2 above the top-slab axis, the box bottom 0.25 below the bottom one).
#include <gtest/gtest.h>

#include "calc/loads/DeadLoadsFixture.h"
#include "calc/loads/ArbitraryLoads.h"
#include "calc/box/MemberLoads.h"
#include "model/CheckMethod.h"

using namespace vek;
using namespace vek::test;

namespace {

class ArbitraryLoadsTest : public DeadLoadsFixture {
 protected:
  void SetUp() override {
    DeadLoadsFixture::SetUp();
    for (auto& a : ArbDeadLoad) InitArbDeadLoad(a);
    SetBox(1, 0, 1);
    Build();
    Use(2);
  }
  void TearDown() override {
    for (auto& a : ArbDeadLoad) InitArbDeadLoad(a);
    DeadLoadsFixture::TearDown();
  }
  static void Add(int set, int member, int direction, double la, double lb, double wa, double wb) {
    ArbDeadLoadRecord& r = ArbDeadLoad[set];
    const int j = r.Count++;
    r.Member[j] = member;
    r.Direction[j] = direction;
    r.La[j] = la;
    r.Lb[j] = lb;
    r.Wa[j] = wa;
    r.Wb[j] = wb;
  }
  // Member m of case 2 equals member 0 of the scratch case, which the test filled with the
  // fixed-end routine of the expected load.
  static void ExpectMemberAsScratch(int m) {
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(MemberLoad[2][m][k], ScratchMemberLoad[0][k], 1e-12) << k;
  }
};

// A point load 10 at 2.7 from the outer face lands at 2.5 on the top-slab axis:
// Q1 = P b^2 (3a + b) / L^3 = 10 x 4 x 9.5 / 91.125; upward reverses it.
TEST_F(ArbitraryLoadsTest, PointLoadOnTopSlab) {
  Add(0, 0, 0, 2.7, 0.0, 10.0, 0.0);
  Add(0, 1, 1, 2.7, 0.0, 10.0, 0.0);  // upward on the bottom slab
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  EXPECT_NEAR(MemberLoad[2][1][2], 380.0 / 91.125, 1e-12);
  EXPECT_NEAR(MemberLoad[2][1][2] + MemberLoad[2][1][3], 10.0, 1e-12);
  EXPECT_NEAR(MemberLoad[2][3][2] + MemberLoad[2][3][3], -10.0, 1e-12);
  EXPECT_EQ(ArbLoadCount[0][0], 1);
  EXPECT_EQ(ArbLoadCount[1][0], 1);
  EXPECT_NEAR(ArbLoadTable[0][0][0].a, 2.5, 1e-12);
  EXPECT_TRUE(CaseIsEmpty(3));
}

// 5 toward -x over the full height of the left wall (direction "水平左向", factor -1): 5 x 3.45
// on the member, the strip 5 x 0.2 in the top slab at the top node and 5 x 0.25 in the
// bottom slab at the bottom node.
TEST_F(ArbitraryLoadsTest, UniformWallLoadWithStripsAtTheRightNodes) {
  optD.OffAxisAsNodal = 1;
  Add(0, 2, 2, 0.0, 3.9, 5.0, 5.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  const int top = FindFrameNode(0.0, kH0), bottom = FindFrameNode(0.0, 0.0);
  EXPECT_NEAR(NodeLoad[2][top][0], -1.0, 1e-12);
  EXPECT_NEAR(NodeLoad[2][bottom][0], -1.25, 1e-12);
  EXPECT_NEAR(MemberLoad[2][0][2] + MemberLoad[2][0][3], -5.0 * 3.45, 1e-12);
  EXPECT_NEAR(AppliedLoad(2).Fx, -5.0 * 3.9, 1e-12);
}

// A trapezoid 2 -> 4 from 1.0 to 2.0 below the box top of the right wall lies from 0.8 to 1.8
// below the top-slab axis, i.e. from 3.45 - 1.8 = 1.65 up to 2.65 above the bottom-slab axis
// with 4 at its lower end.
TEST_F(ArbitraryLoadsTest, PartialWallLoadTurnedUpward) {
  Add(0, 3, 3, 1.0, 1.0, 2.0, 4.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  TrapezoidLoadFixedEnd(4.0, 2.0, 1.65, 1.0, kH0, -1, 0);
  ExpectMemberAsScratch(2);
}

// A point load 7 at 1.2 below the box top of the left wall acts 3.45 - 1.0 = 2.45 above the
// bottom-slab axis; the end value Wb plays no part.
TEST_F(ArbitraryLoadsTest, PointLoadOnWall) {
  Add(0, 2, 3, 1.2, 0.0, 7.0, 99.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  PointLoadFixedEnd(7.0, 2.45, 1.0, kH0, -1, 0);
  ExpectMemberAsScratch(0);
}

// Moments: a clockwise node moment 3 at the left end of the top slab is the node moment -3;
// a moment 4 on the top slab at 2.7 from the face acts at 2.5 on the member.
TEST_F(ArbitraryLoadsTest, NodeMomentAndMemberMoment) {
  Add(0, 11, 5, 0.0, 0.0, 3.0, 0.0);
  Add(0, 14, 4, 0.0, 0.0, 2.0, 0.0);
  Add(0, 20, 4, 2.7, 0.0, 4.0, 0.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  EXPECT_NEAR(NodeLoad[2][FindFrameNode(0.0, kH0)][2], -3.0, 1e-12);
  EXPECT_NEAR(NodeLoad[2][FindFrameNode(4.5, 0.0)][2], 2.0, 1e-12);
  MomentLoadFixedEnd(4.0, 2.5, 4.5, -1, 0);
  ExpectMemberAsScratch(1);
}

// A moment along a member reaches the generator clockwise positive (the member-moment list
// offers "右廻り" as direction 4; the driver negates direction 5, "左廻り"): a moment 4 on the
// left wall 1.2 below the box top (2.45 above the bottom-slab axis) and one on the top slab
// each turn the frame clockwise by 4, whatever the direction of the member's axis; together
// with a counter-clockwise 1.5 on the right wall (negated to -1.5) the couple is -6.5.
TEST_F(ArbitraryLoadsTest, MemberMomentsTurnTheFrameClockwise) {
  Add(0, 22, 4, 1.2, 0.0, 4.0, 0.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  MomentLoadFixedEnd(4.0, 2.45, kH0, -1, 0);
  ExpectMemberAsScratch(0);
  EXPECT_NEAR(AppliedMoment(2), -4.0, 1e-12);

  SetUp();
  Add(0, 20, 4, 2.7, 0.0, 4.0, 0.0);
  Add(0, 22, 4, 1.2, 0.0, 4.0, 0.0);
  Add(0, 23, 5, 1.2, 0.0, -1.5, 0.0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  const Resultant r = AppliedLoad(2);
  EXPECT_NEAR(r.Fx, 0.0, 1e-12);
  EXPECT_NEAR(r.Fy, 0.0, 1e-12);
  EXPECT_NEAR(AppliedMoment(2), -6.5, 1e-12);
}

// Unknown member codes are skipped, a count beyond 10 is bounded, an unselected set adds
// nothing, and a second run without clearing the table stops with ArbLoadTableFull.
TEST_F(ArbitraryLoadsTest, BadInputAndFullTable) {
  for (int j = 0; j < 10; ++j) Add(0, 0, 0, 1.0 + 0.1 * j, 0.0, 1.0, 0.0);
  ArbDeadLoad[0].Member[9] = 7;
  ArbDeadLoad[0].Count = 99;
  Add(1, 0, 0, 2.0, 0.0, 1.0, 0.0);  // set 2 not selected
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  EXPECT_EQ(ArbLoadCount[0][0], 9);
  EXPECT_EQ(ArbLoadCount[0][1], 0);
  EXPECT_NEAR(AppliedLoad(2).Fy, -9.0, 1e-12);
  // 18 entries of the top slab would not fit into its 10
  EXPECT_EQ(GenerateArbitraryLoads(), ArbLoadTableFull);
  EXPECT_EQ(ArbLoadCount[0][0], 10);
}

}  // namespace
