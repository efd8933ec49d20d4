// Live loads: spreading of the wheel rows, the impact factor, the wall pressures and the
// bound of the live-load silo diagram.
#include "calc/loads/LiveLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "calc/box/AppliedLoads.h"
#include "calc/loads/LiveLoadReactionFixture.h"
#include "calc/loads/LiveLoadReactionResults.h"

namespace vek::test {
namespace {

class LiveLoadsTest : public LiveLoadReactionFixture {
 protected:
  void SetUp() override {
    LiveLoadReactionFixture::SetUp();
    SetBox(1, 0);
    EarthPressure.CoverDepth = 1.0;
    EarthPressure.Impact = 0.3;
    DeriveBoxGeometry();  // B = 0.4 + 4.0 + 0.6 = 5.0, H = 0.4 + 3.0 + 0.5 = 3.9
  }
  static LiveLoadRecord Row(double x, double P, double width, double angle, int horz) {
    LiveLoadRecord rec{};
    rec.WheelCount = 1;
    rec.WheelX[0] = x;
    rec.WheelP[0] = P;
    rec.WheelWidth[0] = width;
    rec.WheelAngle[0] = angle;
    rec.WheelHorz[0] = horz;
    return rec;
  }
};

TEST_F(LiveLoadsTest, LoadedWidthAndIntensityOfAWheelRow) {
  struct Case {
    double angle;
    int level;
    double Wd, p;
  } cases[] = {
      {45.0, 0, 2.0 * 1.0 / 1.0 + 0.2, 100.0 * 1.3 / 2.2},  // Wd = 2 h / tan 45 + w
      {45.0, 1, 2.0 * 1.2 / 1.0 + 0.2, 100.0 * 1.3 / 2.6},  // hd = h + tT/2 = 1.2
      {90.0, 0, 0.2, 100.0 * 1.3 / 0.2},                    // no spreading at 90 degrees
      {60.0, 0, 2.0 / 1.7320508075688772 + 0.2, 130.0 / (2.0 / 1.7320508075688772 + 0.2)},
  };
  for (const Case& c : cases) {
    optD.WheelLevel = c.level;
    ClearLiveLoadReactionResults();
    PlaceWheelRow(2, 0, Row(2.5, 100.0, 0.2, c.angle, 0));
    EXPECT_NEAR(LiveLoadPlace[2].LoadedWidth[0], c.Wd, 1e-9) << c.angle;
    EXPECT_NEAR(LiveLoadPlace[2].Intensity[0], c.p, 1e-9) << c.angle;
    EXPECT_NEAR(LiveLoadPlace[2].Impact[0], 0.3, 1e-12);
    // The strip lies wholly between the axes: its intensity from x - Wd/2 - tL/2.
    EXPECT_NEAR(SideLoad[2][0].a, 2.5 - c.Wd / 2.0 - 0.2, 1e-5);
    EXPECT_NEAR(SideLoad[2][0].L, c.Wd, 1e-5);
    EXPECT_NEAR(SideLoad[2][0].w1, c.p, 1e-9);
  }
}

TEST_F(LiveLoadsTest, ImpactOfTheGuidelineDependsOnTheSpanUnderTheWheel) {
  DesignCond.BodyStandard = StandardNexco;
  EarthPressure.ImpactMethod = 0;
  EarthPressure.CoverDepth = 1.2;
  // One cell: L = L0 = 4.5; i = 7 / (20 + L) x (1 - h/3).
  EXPECT_NEAR(WheelImpactFactor(2.5), 1.0 + 7.0 / 24.5 * 0.6, 1e-12);
  // Outside the wall axes: L = the inner width 4.0.
  EXPECT_NEAR(WheelImpactFactor(0.1), 1.0 + 7.0 / 24.0 * 0.6, 1e-12);
  EarthPressure.CoverDepth = 3.0;  // covers of 3 m and more: no impact
  EXPECT_NEAR(WheelImpactFactor(2.5), 1.0, 1e-12);
  EarthPressure.ImpactMethod = 1;  // entered value
  EXPECT_NEAR(WheelImpactFactor(2.5), 1.3, 1e-12);
}

TEST_F(LiveLoadsTest, TwoCellsUseTheMeanSpanOnTheMiddleWall) {
  SetBox(2, 0);
  DeriveBoxGeometry();
  DesignCond.BodyStandard = StandardNexco;
  EarthPressure.ImpactMethod = 0;
  EarthPressure.CoverDepth = 0.0;
  const double x1 = BoxGeometry.WallAxisX[2];  // 4.35
  EXPECT_NEAR(WheelImpactFactor(x1 + 0.2), 1.0 + 7.0 / (20.0 + 7.8 / 2.0), 1e-12);  // L0/2
  EXPECT_NEAR(WheelImpactFactor(1.0), 1.0 + 7.0 / (20.0 + 4.35), 1e-12);           // first cell
  EXPECT_NEAR(WheelImpactFactor(6.0), 1.0 + 7.0 / (20.0 + 3.45), 1e-12);           // second cell
}

TEST_F(LiveLoadsTest, WallPressureOnlyFromStripsReachingPastAnOuterFace) {
  struct Case {
    double x;
    bool left, right;
  } cases[] = {{2.5, false, false}, {0.3, true, false}, {4.9, false, true}};
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Ko[1] = 0.4;
  for (const Case& c : cases) {
    ClearLiveLoadReactionResults();
    PlaceWheelRow(0, 0, Row(c.x, 100.0, 0.2, 45.0, 1));  // Wd = 2.2, p = 130 / 2.2
    const double p = 130.0 / 2.2;
    const LoadRecord& l = EarthLoad[kEarthLoadLeft][0][0][0];
    const LoadRecord& r = EarthLoad[kEarthLoadRight][0][0][0];
    EXPECT_NEAR(l.w1, c.left ? 0.5 * p : 0.0, 1e-9) << c.x;
    EXPECT_NEAR(r.w1, c.right ? -0.4 * p : 0.0, 1e-9) << c.x;  // right wall pushes to -x
  }
  // A strip wider than the box loads both walls.
  ClearLiveLoadReactionResults();
  PlaceWheelRow(0, 0, Row(2.5, 100.0, 6.0, 90.0, 1));
  EXPECT_GT(EarthLoad[kEarthLoadLeft][0][0][0].w1, 0.0);
  EXPECT_LT(EarthLoad[kEarthLoadRight][0][0][0].w1, 0.0);
}

TEST_F(LiveLoadsTest, RearWheelAtASeatTipIsNotSpread) {
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].SeatLen = 0.5;
  optD.SeatTipLoad = 1;
  LiveLoadRecord rec = Row(5.5, 100.0, 0.2, 45.0, 0);  // B + b
  rec.WheelCode[0] = 101;
  PlaceWheelRow(0, 0, rec);
  EXPECT_EQ(LiveLoadPlace[0].LoadedWidth[0], 0.0);
  EXPECT_NEAR(LiveLoadPlace[0].Intensity[0], 130.0, 1e-12);  // P (1 + i)
  rec.WheelCode[0] = 201;  // a front wheel is spread
  PlaceWheelRow(0, 0, rec);
  EXPECT_NEAR(LiveLoadPlace[0].LoadedWidth[0], 2.2, 1e-12);
}

TEST_F(LiveLoadsTest, WithoutApproachSlabsARearWheelAtTheSeatPositionIsSpread) {
  DesignCond.ApproachSlabOn = 0;  // the slab record keeps its values but no slab is built
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].SeatLen = 0.5;
  optD.SeatTipLoad = 1;
  LiveLoadRecord rec = Row(5.5, 100.0, 0.2, 45.0, 0);
  rec.WheelCode[0] = 101;
  PlaceWheelRow(0, 0, rec);
  EXPECT_NEAR(LiveLoadPlace[0].LoadedWidth[0], 2.2, 1e-12);  // 2 x 1.0 / tan 45 + 0.2
  EXPECT_NEAR(LiveLoadPlace[0].Intensity[0], 130.0 / 2.2, 1e-12);
}

TEST_F(LiveLoadsTest, WallPressureUnderAnApproachSlabStartsAtItsUnderside) {
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[0].Present = 1;
  ApproachSlab[0].SlabThick = 0.4;
  ApproachSlab[0].SidePressFrom = 1;
  EarthPressure.Ko[0] = EarthPressure.Ko[1] = 0.5;
  DeriveBoxGeometry();  // D5 - D0 = 0.4 on the left
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  ASSERT_EQ(GenerateLiveLoads(), 0);
  // Left: 0.5 x 10 from 0.4 below the top to the bottom axis (3.9 - 0.25): from the top axis
  // (0.2 below the top) a = 0.2, L = 3.65 - 0.4.
  const LoadRecord& l = EarthLoad[kEarthLoadLeft][0][0][kLiveSurchargeRow];
  EXPECT_NEAR(l.a, 0.2, 1e-9);
  EXPECT_NEAR(l.L, 3.25, 1e-9);
  EXPECT_NEAR(l.w1, 5.0, 1e-12);
  // Right: over the whole axis height, pushing to -x.
  const LoadRecord& r = EarthLoad[kEarthLoadRight][0][0][kLiveSurchargeRow];
  EXPECT_NEAR(r.a, 0.0, 1e-9);
  EXPECT_NEAR(r.L, 3.45, 1e-9);
  EXPECT_NEAR(r.w1, -5.0, 1e-12);
}

TEST_F(LiveLoadsTest, EachEarthPressureCaseGetsItsOwnWallPressure) {
  DesignCond.BodyStandard = StandardNexco;  // two horizontal earth-pressure cases
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Ko[2] = 0.25;
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].SurchargeV = 8.0;
  const int topLeft = FindFrameNode(0.0, kH0);
  ASSERT_EQ(AddNodeLoad(18, topLeft, 0.0, -1.0, 0.0), 0);  // another generator's share
  ASSERT_EQ(GenerateLiveLoads(), 0);
  EXPECT_NEAR(EarthLoad[kEarthLoadLeft][0][0][kLiveSurchargeRow].w1, 5.0, 1e-12);
  EXPECT_NEAR(EarthLoad[kEarthLoadLeft][1][0][kLiveSurchargeRow].w1, 2.5, 1e-12);
  int first = 0, count = 0;
  ASSERT_TRUE(GetGroupMembers(2, first, count));
  // Uniform pressure over the left wall: fixed-end shear w Hf / 2 in each case.
  EXPECT_NEAR(std::fabs(MemberLoad[6][first][2]), 5.0 * kH0 / 2.0, 1e-9);
  EXPECT_NEAR(std::fabs(MemberLoad[18][first][2]), 2.5 * kH0 / 2.0, 1e-9);
  // The top-slab surcharge enters both cases alike, added to what was there.
  int top = 0, topCount = 0;
  ASSERT_TRUE(GetGroupMembers(0, top, topCount));
  EXPECT_NEAR(MemberLoad[6][top][2], 8.0 * 4.5 / 2.0, 1e-9);
  EXPECT_NEAR(MemberLoad[18][top][2], 8.0 * 4.5 / 2.0, 1e-9);
  EXPECT_NEAR(NodeLoad[18][topLeft][1], -1.0, 1e-12);
}

TEST_F(LiveLoadsTest, TooManySiloPointsStopTheCalculation) {
  DesignCond.SiloPressureOn = 1;
  SiloPressure.On[0] = 1;
  SiloPressure.On[1] = 0;
  SiloPressure.TrenchHeight[0] = 3.9;
  SiloPressure.Slope[0] = 0.5;
  SiloPressure.TopWidth[0] = 3.0;
  SiloPressure.Pitch = 0.01;  // 3.9 m in 0.01 m steps: about 390 points
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  EXPECT_EQ(GenerateLiveLoads(), LiveSiloPointsOverflow);
  EXPECT_LE(SiloLoad[0][0].PointCount, kLiveSiloPointMax);

  SiloPressure.Pitch = 0.1;  // 40 points fit
  ClearLoadTables();
  EXPECT_EQ(GenerateLiveLoads(), 0);
  const LiveSiloRecord& s = SiloLoad[0][0];
  ASSERT_GT(s.PointCount, 30);
  EXPECT_NEAR(s.SigmaV[0], 10.0, 1e-9);  // the diagram starts at the surcharge
  EXPECT_NEAR(s.SigmaH[0], EarthPressure.Ka * 10.0, 1e-9);
}

// A live silo trench on the left whose top lies 0.1 below the top-slab axis (Ds = 3.6 of
// H = 3.9, axis 3.7 above the bottom; cover 1.0, so the trench top is 0.3 below the box top):
// the diagram starts at the trench top with K q and the wall above it takes K q.  K = Ka = 0.3,
// phi = 30 degrees, q = 10, trench width 1.0 + 3.6 x 0.5 = 2.8 at the top, slope 0.5:
// sigma_h(d) = K q (1 - d / zs)^(-beta) with zs = 2.8 / 0.5 = 5.6 and
// beta = -2 K tan(phi) / 0.5.  The frame's horizontal sum: K q x 0.1 above the trench, the
// diagram's trapezoids between its points 0, 0.5 .. 3.0 and the bottom-slab axis 3.35 below
// the trench top, and on the right wall the ordinary -K q over the axis height 3.45.
TEST_F(LiveLoadsTest, LiveSiloDiagramStartsAtTheTrenchTop) {
  DesignCond.SiloPressureOn = 1;
  SiloPressure.On[0] = 1;
  SiloPressure.On[1] = 0;
  SiloPressure.Pitch = 0.5;
  SiloPressure.BottomWidth[0] = 1.0;
  SiloPressure.Slope[0] = 0.5;
  SiloPressure.TrenchHeight[0] = 3.6;
  DeriveSiloWidths(SiloPressure, 0);
  EarthPressure.Ka = 0.3;
  EarthPressure.Phi = 30.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  ASSERT_EQ(GenerateLiveLoads(), 0);
  const LiveSiloRecord& r = SiloLoad[0][0];
  ASSERT_GT(r.PointCount, 1);
  EXPECT_NEAR(r.Depth[0], 0.3, 1e-12);
  EXPECT_NEAR(r.SigmaH[0], 3.0, 1e-12);
  for (int k = 0; k < r.PointCount; ++k) EXPECT_GE(r.Depth[k], 0.3 - 1e-12) << k;
  const double beta = -2.0 * 0.3 * std::tan(30.0 * 3.14159265358979323846 / 180.0) / 0.5;
  auto sigma = [&](double d) { return 3.0 * std::pow(1.0 - d / 5.6, -beta); };
  double diagram = 0.0, d0 = 0.0;
  for (double d : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.35}) {
    diagram += (sigma(d0) + sigma(d)) / 2.0 * (d - d0);
    d0 = d;
  }
  EXPECT_NEAR(AppliedLoad(FrameCaseLive1).Fx, 3.0 * 0.1 + diagram - 3.0 * 3.45, 1e-9);
}

}  // namespace
}  // namespace vek::test
