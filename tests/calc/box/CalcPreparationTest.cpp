// Calculation preparation: what ClearCalcData clears and keeps, the corner nodes, and the
// member points: divisions, joints, spring and moment-load points, rigid zones and the limit
// of 109 points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/CalcPreparation.h"
#include "model/SectionVocabulary.h"

using namespace vek;
using namespace vek::test;

namespace {

class CalcPreparationTest : public BoxFrameFixture {
 protected:
  void TearDown() override {
    std::memset(CheckCornerOut, 0, sizeof CheckCornerOut);
    std::memset(CheckBarSetA, 0, sizeof CheckBarSetA);
    BoxFrameFixture::TearDown();
  }
  // The driver's order: clear, derive, build, corners and points.
  static int Prepare() {
    ClearCalcData(0);
    DeriveBoxGeometry();
    if (int r = BuildFrameModel(); r != 0) return r;
    return SetCornerNodes();
  }
  static std::vector<double> Points(int g) {
    return std::vector<double>(MemberPoints[g].Position, MemberPoints[g].Position + MemberPoints[g].Count);
  }
  // Every point of group g strictly inside a rigid-zone member of the group (by the member's
  // node coordinates), spring points of the bottom slab excepted.
  static int PointsInsideRigidZones(int g) {
    int inside = 0;
    for (int m = 0; m < FrameModel.MemberCount; ++m) {
      if (MemberGroupOfMember(m) != g || !IsRigidZoneMember(m)) continue;
      const int i = FrameModel.MemberStartNode[m], j = FrameModel.MemberEndNode[m];
      const bool wall = IsWallGroup(g);
      const double a = wall ? FrameModel.NodeY[i] : FrameModel.NodeX[i];
      const double b = wall ? FrameModel.NodeY[j] : FrameModel.NodeX[j];
      for (double x : Points(g))
        if (x > a + 1e-9 && x < b - 1e-9) ++inside;
    }
    return inside;
  }
};

TEST_F(CalcPreparationTest, OneCellGivesTwentyOnePointsPerMember) {
  SetBox(1, 0);
  ASSERT_EQ(Prepare(), 0);
  const double length[4] = {4.5, 4.5, kH0, kH0};
  for (int g = 0; g < 4; ++g) {
    ASSERT_EQ(MemberPoints[g].Count, 21) << g;
    for (int i = 0; i <= 20; ++i) EXPECT_NEAR(MemberPoints[g].Position[i], length[g] * i / 20, 1e-12);
  }
  EXPECT_EQ(MemberPoints[4].Count, 0);
  EXPECT_EQ(MemberPoints[5].Count, 0);
  const int corners[4] = {0, 1, 2, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(FrameModel.CornerNode[k], corners[k]);
}

TEST_F(CalcPreparationTest, ThreeCellSlabsListEveryInnerJointTwice) {
  SetBox(3, 0);
  ASSERT_EQ(Prepare(), 0);
  for (int g = 0; g < 2; ++g) {
    const std::vector<double> p = Points(g);
    ASSERT_EQ(p.size(), 63u);
    EXPECT_NEAR(p[20], 4.35, 1e-12);
    EXPECT_NEAR(p[21], 4.35, 1e-12);
    EXPECT_NEAR(p[41], 7.75, 1e-12);
    EXPECT_NEAR(p[42], 7.75, 1e-12);
    EXPECT_NEAR(p[62], 10.8, 1e-12);
  }
  for (int g = 2; g < 6; ++g) EXPECT_EQ(MemberPoints[g].Count, 21) << g;
}

// A moment exactly on a division point (0.9 = 4 x 4.5/20 along the top slab) still gets a
// point on each side of its jump; the division point stays between them.
TEST_F(CalcPreparationTest, ConcentratedMomentOnADivisionPointGetsBothSides) {
  SetBox(1, 0);
  ArbDeadLoad[0].Count = 1;
  ArbDeadLoad[0].Member[0] = 20;
  ArbDeadLoad[0].La[0] = 1.1;  // 0.9 from the left wall axis
  ASSERT_EQ(Prepare(), 0);
  const std::vector<double> top = Points(0);
  ASSERT_EQ(top.size(), 23u);
  EXPECT_NEAR(top[4], 0.9 - 0.0001, 1e-12);
  EXPECT_NEAR(top[5], 0.9, 1e-12);
  EXPECT_NEAR(top[6], 0.9 + 0.0001, 1e-12);
}

TEST_F(CalcPreparationTest, ConcentratedMomentGetsTwoPointsAroundIt) {
  SetBox(1, 0);
  ArbDeadLoad[0].Count = 2;
  ArbDeadLoad[0].Member[0] = 20;  // moment on the top slab at 1.0 from the outer face
  ArbDeadLoad[0].La[0] = 1.0;
  ArbDeadLoad[0].Member[1] = 22;  // moment on the left wall, 1.5 below the box top
  ArbDeadLoad[0].La[1] = 1.5;
  ASSERT_EQ(Prepare(), 0);
  const std::vector<double> top = Points(0);
  ASSERT_EQ(top.size(), 23u);
  const double x = 1.0 - 0.2;  // minus half the left wall
  EXPECT_NEAR(top[4], x - 0.0001, 1e-12);
  EXPECT_NEAR(top[5], x + 0.0001, 1e-12);
  const std::vector<double> wall = Points(2);
  ASSERT_EQ(wall.size(), 23u);
  const double y = 3.9 - 1.5 - 0.25;  // total height - La - half the bottom slab
  EXPECT_EQ(std::count_if(wall.begin(), wall.end(), [&](double v) { return std::fabs(v - y) < 0.00011; }), 2);
}

TEST_F(CalcPreparationTest, SpringPointsArePresentTwice) {
  SetBox(1, 0, 2);
  // x = 0.9 (a division point, 4.5 / 5), x = 2.0 (none), x = 0 and 4.5 (the corners: skipped).
  SupportSpring.PileCount = 4;
  const double pileX[4] = {1.1, 2.2, 0.2, 4.7};
  for (int i = 0; i < 4; ++i) {
    SupportSpring.PileX[i] = pileX[i];
    SupportSpring.PileKh[i] = SupportSpring.PileKv[i] = 1000.0;
  }
  ASSERT_EQ(Prepare(), 0);
  const std::vector<double> p = Points(1);
  auto count = [&](double x) { return std::count_if(p.begin(), p.end(), [&](double v) { return std::fabs(v - x) < 1e-10; }); };
  EXPECT_EQ(count(0.9), 2);
  EXPECT_EQ(count(2.0), 2);
  EXPECT_EQ(count(0.0), 1);
  EXPECT_EQ(count(4.5), 1);
  EXPECT_EQ(p.size(), 21u + 1 + 2);
}

// The rigid-zone ends are points, and no point lies strictly inside a rigid zone, for the
// middle walls as for the others; shear check points at 2d fall partly inside the zones.
TEST_F(CalcPreparationTest, NoPointInsideARigidZone) {
  for (int cells = 1; cells <= 3; ++cells) {
    Reset();
    SetBox(cells, 1);
    cndC.swShearPos[ShearAt2d] = 1;
    for (int s = 0; s < 20; ++s) RebarArrange.CoverEnd[0][s] = 100.0;  // 2d = 2 (t - 0.1)
    ASSERT_EQ(Prepare(), 0) << cells;
    for (int g = 0; g < cells + 3; ++g) {
      EXPECT_EQ(PointsInsideRigidZones(g), 0) << cells << " cells, group " << g;
      EXPECT_GT(MemberPoints[g].Count, 0);
    }
    // Rigid-zone ends of the middle walls: H0 - r16 and r17 (first), H0 - r18 and r19.
    if (cells >= 2) {
      const std::vector<double> p = Points(4);
      EXPECT_NE(std::find_if(p.begin(), p.end(), [](double v) { return std::fabs(v - r(17)) < 1e-10; }), p.end());
      EXPECT_NE(std::find_if(p.begin(), p.end(), [](double v) { return std::fabs(v - (kH0 - r(16))) < 1e-10; }),
                p.end());
      EXPECT_EQ(p.front(), 0.0);
      EXPECT_NEAR(p.back(), kH0, 1e-12);
    }
  }
}

TEST_F(CalcPreparationTest, CornerNodesWithRigidZones) {
  SetBox(2, 1);
  ASSERT_EQ(Prepare(), 0);
  const int corners[4] = {0, 6, 13, 19};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(FrameModel.CornerNode[k], corners[k]);
}

// Three cells: 63 division points, 14 springs twice (28) and 20 concentrated moments (40)
// give 131 points on the bottom slab, more than its 109 places.
TEST_F(CalcPreparationTest, TooManyPointsAreRefused) {
  SetBox(3, 0, 2);
  SupportSpring.PileCount = 14;
  for (int i = 0; i < 14; ++i) {
    SupportSpring.PileX[i] = 0.3 + 0.7 * i + 0.013;
    SupportSpring.PileKh[i] = SupportSpring.PileKv[i] = 1000.0;
  }
  for (auto& r : ArbDeadLoad) {
    r.Count = 10;
    for (int k = 0; k < 10; ++k) {
      r.Member[k] = 21;
      r.La[k] = 0.5 + 0.5 * k + (&r == &ArbDeadLoad[1] ? 0.25 : 0.0) + 0.0037;
    }
  }
  EXPECT_EQ(Prepare(), MemberPointsOverflow);
  EXPECT_EQ(MemberPoints[1].Count, 0);
  EXPECT_EQ(MemberPoints[0].Count, 63);  // the other groups are built
}

TEST_F(CalcPreparationTest, ClearCalcDataClearsTheRunAndKeepsTheInput) {
  SetBox(1, 0, 2);
  SupportSpring.PileCount = 1;
  SupportSpring.PileX[0] = 2.0;
  ASSERT_EQ(Prepare(), 0);
  AddNodeLoad(3, 1, 1.0, 2.0, 3.0);
  CheckCornerOut[4].BarDia[0] = 19;
  CheckBarSetA[1][0] = 22;

  ClearCalcData(5);  // longitudinal: the box results stay
  EXPECT_EQ(FrameModel.NodeCount, 5);
  EXPECT_EQ(NodeLoad[3][1][1], 2.0);
  EXPECT_EQ(CheckCornerOut[4].BarDia[0], 19);

  ClearCalcData(0);
  EXPECT_EQ(FrameModel.NodeCount, 0);
  EXPECT_EQ(NodeLoad[3][1][1], 0.0);
  EXPECT_EQ(MemberPoints[0].Count, 0);
  EXPECT_EQ(CheckCornerOut[4].BarDia[0], 0);
  EXPECT_EQ(CheckBarSetA[1][0], 22);
  EXPECT_EQ(SpringPointX[0], 1.8);  // 2.0 - 0.4 / 2
  EXPECT_EQ(SupportSpring.PileX[0], 2.0);
}

TEST_F(CalcPreparationTest, CornerNodesOfAnEmptyModelAreRefused) {
  EXPECT_EQ(SetCornerNodes(), FrameModelInvalid);
  EXPECT_EQ(InsideOpenRange(0.0, 1.0, 1e-10), 1);
  EXPECT_EQ(InsideOpenRange(0.0, 1.0, 0.5e-10), 0);
}

}  // namespace
