// Derived box geometry by hand from the fixture's dimensions, and the member, section and
// point tables by cell count.
#include <gtest/gtest.h>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/CalcPreparation.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxGeometryTest : public BoxFrameFixture {
 protected:
  void SetUp() override {
    BoxFrameFixture::SetUp();
    for (int k = 10; k < 18; ++k) DimBox.Dim[k] = 0.1 * (k - 9);  // haunches 0.1 .. 0.8
    EarthPressure.CoverDepth = 1.2;
    ApproachSlab[0].SlabThick = 0.35;
    ApproachSlab[1].SlabThick = 0.4;
    SiloPressure.TrenchHeight[0] = 2.0;
    AllowStress.Ec = 25;
    AllowStress.N = 15;
    AllowStress.SigSa = 180;
    AllowStress.SigCa = 8;
    AllowStress.SigCaHaunch = 9;
    AllowStress.SigCaNoHaunch = 10;
  }
};

TEST_F(BoxGeometryTest, TotalsAndWallAxesByCellCount) {
  struct Row {
    int cells;
    double width, spanTotal, right, mid1, mid2;
  } rows[] = {
      {1, 4.0 + 0.4 + 0.6, 4.5, 0.2 + 0.3 + 4.0, -1, -1},
      {2, 4.0 + 3.0 + 0.4 + 0.6 + 0.3, 7.8, 4.35 + 3.0 + 0.15 + 0.3, 0.2 + 0.15 + 4.0, -1},
      {3, 4.0 + 3.0 + 2.5 + 0.4 + 0.6 + 0.3 + 0.5, 10.8, 7.75 + 2.5 + 0.25 + 0.3, 4.35, 4.35 + 3.0 + 0.4},
  };
  for (const Row& row : rows) {
    SetBox(row.cells, 0);
    BoxGeometry.WallAxisX[2] = BoxGeometry.WallAxisX[3] = -1;  // not written where absent
    DeriveBoxGeometry();
    const BoxGeometryRecord& g = BoxGeometry;
    EXPECT_NEAR(g.TotalWidth, row.width, 1e-12) << row.cells;
    EXPECT_NEAR(g.TotalHeight, 3.9, 1e-12);                 // 0.4 + 3.0 + 0.5
    EXPECT_NEAR(g.AxisSpanTotal, row.spanTotal, 1e-12) << row.cells;
    EXPECT_NEAR(g.FrameHeight, kH0, 1e-12);
    EXPECT_NEAR(g.AxisHeight, 3.45, 1e-12);                 // (0.4 + 0.5)/2 + 3.0
    EXPECT_EQ(g.WallAxisX[0], 0.0);
    EXPECT_NEAR(g.WallAxisX[1], row.right, 1e-12) << row.cells;
    EXPECT_NEAR(g.WallAxisX[2], row.mid1, 1e-12) << row.cells;
    EXPECT_NEAR(g.WallAxisX[3], row.mid2, 1e-12) << row.cells;
  }
}

TEST_F(BoxGeometryTest, ThicknessesHaunchesAndMaterials) {
  SetBox(3, 0);
  AllowStress.Ec = 25;  // as stored, before the run scales it
  DeriveBoxGeometry();
  const BoxGeometryRecord& g = BoxGeometry;
  EXPECT_EQ(g.TopSlabThickness, 0.4);
  EXPECT_EQ(g.BottomSlabThickness, 0.5);
  EXPECT_EQ(g.LeftWallThickness, 0.4);
  EXPECT_EQ(g.RightWallThickness, 0.6);
  EXPECT_EQ(g.MidWall1Thickness, 0.3);
  EXPECT_EQ(g.MidWall2Thickness, 0.5);
  EXPECT_EQ(g.InnerHeight, 3.0);
  EXPECT_EQ(g.InnerWidth[2], 2.5);
  const double height[4] = {0.1, 0.3, 0.5, 0.7}, width[4] = {0.2, 0.4, 0.6, 0.8};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(g.HaunchHeight[k], height[k], 1e-12);
    EXPECT_NEAR(g.HaunchWidth[k], width[k], 1e-12);
  }
  EXPECT_EQ(g.YoungModulus, 25);
  EXPECT_EQ(g.ModularRatio, 15);
  EXPECT_EQ(g.MaterialScale, 100);  // SI
  EXPECT_EQ(g.ScaledSigSa, 18000);
  EXPECT_EQ(g.ScaledSigCa, 800);
  EXPECT_EQ(g.ScaledSigCaHaunch, 900);
  EXPECT_EQ(g.ScaledSigCaNoHaunch, 1000);
  DesignCond.UnitSystem = UnitsConventional;
  DeriveBoxGeometry();
  EXPECT_EQ(g.MaterialScale, 1);
  EXPECT_EQ(g.ScaledSigSa, 180);
}

// h = 1.2, H = 3.9: D0 1.2, D1 1.2 + 0.2, D3 1.2 + 3.9, D2 5.1 - 0.25; D5 = h + approach
// slab; D6 = D3 - trench height.  D4 is the water depth while the water lies from the
// bottom-slab axis (Hw = 0.25) to below the top-slab axis (Hw < 3.7 - 1e-6), else midway
// between the axes, (1.4 + 4.85)/2.
TEST_F(BoxGeometryTest, SideDepths) {
  SetBox(1, 0);
  struct Row {
    double hw, d4;
  } rows[] = {{2.0, 5.1 - 2.0}, {0.25, 4.85}, {3.7, 3.125}, {3.7 - 5e-7, 3.125}, {0.0, 3.125},
              {0.24, 3.125}};
  for (const Row& row : rows) {
    WaterLevel.WaterOutHeight = row.hw;
    DeriveBoxGeometry();
    for (int side = 0; side < 2; ++side) {
      const double* d = BoxGeometry.SideDepth[side];
      EXPECT_NEAR(d[0], 1.2, 1e-12);
      EXPECT_NEAR(d[1], 1.4, 1e-12);
      EXPECT_NEAR(d[2], 4.85, 1e-12);
      EXPECT_NEAR(d[3], 5.1, 1e-12);
      EXPECT_NEAR(d[4], row.d4, 1e-12) << "Hw " << row.hw;
      EXPECT_NEAR(d[5], side == 0 ? 1.55 : 1.6, 1e-12);
      EXPECT_NEAR(d[6], side == 0 ? 3.1 : 5.1, 1e-12);
    }
  }
}

TEST_F(BoxGeometryTest, MembersGroupsAndCases) {
  SetBox(2, 1);
  ASSERT_EQ(BuildFrameModel(), 0);
  // Member 10 (10 -> 9) is the flexible part of the middle wall: H0 - r16 - r17.
  EXPECT_NEAR(MemberLength(10), kH0 - r(16) - r(17), 1e-12);
  EXPECT_NEAR(MemberLength(4), 4.35 - r(2) - r(0), 1e-12);
  EXPECT_EQ(MemberLength(21), 0.0);
  const int groups[21] = {2, 2, 2, 0, 0, 0, 0, 0, 0, 4, 4, 4, 3, 3, 3, 1, 1, 1, 1, 1, 1};
  for (int m = 0; m < 21; ++m) EXPECT_EQ(MemberGroupOfMember(m), groups[m]) << m;
  EXPECT_EQ(MemberGroupOfMember(21), -1);

  const int unit[25] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 6, 7, 8, 9, 10, 11, 12};
  for (int c = 0; c < 25; ++c) EXPECT_EQ(FrameCaseUnitLoad(c), unit[c]) << c;

  EXPECT_EQ(IsRightOfInnerWall(3), 1);
  EXPECT_EQ(IsRightOfInnerWall(2), 0);
  EXPECT_EQ(CellOfEndSection(1), 1);
  EXPECT_EQ(CellOfEndSection(13), 1);
  EXPECT_EQ(CellOfEndSection(16), 3);
  EXPECT_EQ(IsBottomRigidEnd(4.35 + r(13)), 1);
  EXPECT_EQ(IsBottomRigidEnd(4.35), 0);
  double sum = 0, x = 0;
  WeightedCentroid(2.0, 6.0, 1.0, 3.0, sum, x);
  EXPECT_EQ(sum, 8.0);
  EXPECT_EQ(x, 2.5);  // (2 + 18) / 8
  WeightedCentroid(0.00005, 0.0, 1.0, 3.0, sum, x);
  EXPECT_EQ(x, 0.0);
}

// Positions of three cells with src[s] = 0.01 (s + 1): slabs s0, L1 - s1, L1 + s2, L1 + L2 - s3,
// L1 + L2 + s4, L0 - s5 over the sections 0, 2, 3, 4, 5, 1 (bottom 10, 12, 13, 14, 15, 11);
// walls src at the bottom section, H0 - src at the top section.
TEST_F(BoxGeometryTest, CheckPositionsFromTheGroupOrigin) {
  SetBox(3, 0);
  double src[20];
  for (int s = 0; s < 20; ++s) src[s] = 0.01 * (s + 1);
  double dst[6] = {};
  ASSERT_EQ(CheckPositionsFromOrigin(dst, src, 0), 6);
  const double top[6] = {0.01, 4.35 - 0.03, 4.35 + 0.04, 7.75 - 0.05, 7.75 + 0.06, 10.8 - 0.02};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(dst[k], top[k], 1e-12) << k;
  ASSERT_EQ(CheckPositionsFromOrigin(dst, src, 1), 6);
  const double bottom[6] = {0.11, 4.35 - 0.13, 4.35 + 0.14, 7.75 - 0.15, 7.75 + 0.16, 10.8 - 0.12};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(dst[k], bottom[k], 1e-12) << k;
  ASSERT_EQ(CheckPositionsFromOrigin(dst, src, 5), 2);  // sections 19 (bottom), 18 (top)
  EXPECT_NEAR(dst[0], 0.20, 1e-12);
  EXPECT_NEAR(dst[1], kH0 - 0.19, 1e-12);

  SetBox(2, 0);
  double untouched[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(CheckPositionsFromOrigin(untouched, src, 5), 0);
  EXPECT_EQ(untouched[0], 7);
  int ids[6];
  ASSERT_EQ(GetGroupSections(1, ids), 4);
  EXPECT_EQ(ids[1], 12);
  EXPECT_EQ(ids[3], 11);
}

// Two cells without rigid zones: 21 points per span, the middle-wall axis at indexes 20 and 21.
TEST_F(BoxGeometryTest, SpanAndEndSectionPointIndexes) {
  SetBox(2, 0);
  ClearCalcData(0);
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SetCornerNodes(), 0);
  ASSERT_EQ(MemberPoints[0].Count, 42);
  EXPECT_EQ(EndSectionPointIndex(0), 0);
  EXPECT_EQ(EndSectionPointIndex(2), 20);
  EXPECT_EQ(EndSectionPointIndex(3), 21);  // the second of the two points at the axis
  EXPECT_EQ(EndSectionPointIndex(13), 21);
  EXPECT_EQ(EndSectionPointIndex(1), 41);
  EXPECT_EQ(EndSectionPointIndex(16), 20);  // top of the middle wall
  int first = -1, last = -1;
  ASSERT_EQ(SpanPointRange(0, first, last), 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 20);
  ASSERT_EQ(SpanPointRange(5, first, last), 1);
  EXPECT_EQ(first, 21);
  EXPECT_EQ(last, 41);
  ASSERT_EQ(SpanPointRange(6, first, last), 1);
  EXPECT_EQ(last, 20);
  first = last = -7;
  EXPECT_EQ(SpanPointRange(10, first, last), 0);
  EXPECT_EQ(first, -7);
}

}  // namespace
