// Approach slabs: seat reactions by statics, their entry into the frame load cases and the
// slab's own bending check.
#include "calc/loads/ApproachSlabLoads.h"

#include <gtest/gtest.h>

#include "model/WingRecords.h"

#include <cmath>
#include <cstring>

#include "calc/loads/LiveLoadReactionFixture.h"
#include "calc/loads/LiveLoads.h"
#include "calc/loads/LiveLoadReactionResults.h"

namespace vek::test {
namespace {

class ApproachSlabLoadsTest : public LiveLoadReactionFixture {
 protected:
  void SetUp() override {
    LiveLoadReactionFixture::SetUp();
    SetBox(1, 0);
    EarthPressure.CoverDepth = 0.0;
    EarthPressure.Impact = 0.3;
    DesignCond.ApproachSlabOn = 1;
    for (ApproachSlabRecord& s : ApproachSlab) {
      s.L0 = 5.0;  // span L = 3.5
      s.SeatLen = 0.5;
      s.SlabThick = 0.4;
      s.SeatH1 = 0.3;
      s.SeatH2 = 0.2;
      s.SlabWeight = 0.4 * 24.5;  // 9.8
      s.SlabWeightOn = 1;
      s.Impact = 0.3;
    }
    DeriveBoxGeometry();  // B = 5.0, L0 = 4.5, Hf = 3.45, tL = 0.4, tR = 0.6
    ASSERT_EQ(BuildFrameModel(), 0);
    topLeft = FindFrameNode(0.0, kH0);
    topRight = FindFrameNode(4.5, kH0);
  }
  // One wheel row of live-load case 0, used by load combination 1.
  static void Wheel(double x, double P, double width, int code = 0) {
    LoadCase.UnitSel[0][6] = 1;
    LiveLoad[0].WheelCount = 1;
    LiveLoad[0].WheelX[0] = x;
    LiveLoad[0].WheelP[0] = P;
    LiveLoad[0].WheelWidth[0] = width;
    LiveLoad[0].WheelAngle[0] = 90.0;
    LiveLoad[0].WheelCode[0] = code;
  }
  int topLeft = -1, topRight = -1;
};

TEST_F(ApproachSlabLoadsTest, DeadAndSeatReactionsOfTheRightSlab) {
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].SeatWeight = 1;
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  const GenLoadRecord& g = GenLoad[1];
  EXPECT_NEAR(g.Span, 3.5, 1e-12);
  EXPECT_NEAR(g.DeadReaction, 9.8 * 3.5 / 2.0, 1e-9);  // simple beam: w L / 2 = 17.15
  EXPECT_NEAR(g.LeverR, 0.5 + 0.3, 1e-12);
  // Seat: trapezoid 0.5 high at the wall, 0.3 at the tip, 0.5 long.
  EXPECT_NEAR(g.SeatForce, (0.5 + 0.3) / 2.0 * 0.5 * 24.5, 1e-9);  // 4.9
  const double e = 0.5 * (0.5 + 2.0 * 0.3) / (3.0 * (0.5 + 0.3));  // centroid from the wall face
  EXPECT_NEAR(g.SeatLeverR, e + 0.3, 1e-12);
  // MomentAt 0: everything at the top-right node; the moment turns clockwise (negative).
  const double* n = NodeLoad[0][topRight];
  EXPECT_NEAR(n[1], -(17.15 + 4.9), 1e-9);
  EXPECT_NEAR(n[2], -(17.15 * 0.8 + 4.9 * (e + 0.3)), 1e-9);
  EXPECT_EQ(NodeLoad[0][topLeft][1], 0.0);
  EXPECT_EQ(NodeLoad[1][topRight][1], 0.0);  // case 1 is not used
}

TEST_F(ApproachSlabLoadsTest, WheelSeatReactionsByStatics) {
  ApproachSlab[1].Present = 1;
  struct Case {
    double x, width;
    double R;  // seat-end reaction of the simple beam, span 3.5 from xa = B + b = 5.5
  } cases[] = {
      {6.5, 0.2, 130.0 * 2.5 / 3.5},                 // point-like P(1+i) at 1.0 from the seat
      {6.5, 0.0, 130.0 * 2.5 / 3.5},                 // a concentrated line load: P(1+i)(L-a)/L
      {7.0, 10.0, 13.0 * 3.5 / 2.0},                 // strip wider than the span: p L / 2
      {5.5, 1.0, 130.0 * 0.5 * (3.5 - 0.25) / 3.5},  // strip cut at the seat: 0.5 m loaded
      {2.5, 1.0, 0.0},                               // wholly on the box
  };
  for (const Case& c : cases) {
    ClearLiveLoadReactionResults();
    ClearLoadTables();
    Wheel(c.x, 100.0, c.width);
    ASSERT_EQ(GenerateLiveLoads(), 0);
    const double before = NodeLoad[6][topRight][1];
    ASSERT_EQ(GenerateApproachSlabLoads(), 0);
    EXPECT_NEAR(GenLoad[1].WheelReactionR[0][0], c.R, 1e-9) << c.x;
    EXPECT_NEAR(NodeLoad[6][topRight][1] - before, -c.R, 1e-9) << c.x;
    EXPECT_NEAR(GenLoad[1].WheelMomentR[0][0], c.R * 0.8, 1e-9);
  }
}

TEST_F(ApproachSlabLoadsTest, RearWheelAtTheSeatTipActsUndistributed) {
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].Impact = 0.25;
  optD.SeatTipLoad = 1;
  Wheel(5.5, 100.0, 0.2, 101);
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  EXPECT_NEAR(GenLoad[1].WheelReactionR[0][0], 1.25 * 100.0, 1e-9);  // (1 + i_a) P
}

TEST_F(ApproachSlabLoadsTest, ConcentratedRowOnTheLeftSlab) {
  ApproachSlab[0].Present = 1;
  Wheel(-1.5, 100.0, 0.0);  // 1.0 from the seat end xd = -b = -0.5
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  EXPECT_NEAR(GenLoad[0].WheelReactionL[0][0], 130.0 * 2.5 / 3.5, 1e-9);  // P(1+i)(L-a)/L
  EXPECT_NEAR(GenLoad[0].WheelGapL[0][0], 1.0, 1e-12);
}

// A rear wheel a hair's breadth off the seat tip was spread by the live loads; its seat
// reaction then follows from the spread strip, not from the undistributed line load.
TEST_F(ApproachSlabLoadsTest, SpreadRowNearTheSeatTipFollowsStatics) {
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].Impact = 0.25;
  optD.SeatTipLoad = 1;
  Wheel(5.5 + 5e-6, 100.0, 0.2, 101);
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_NEAR(LiveLoadPlace[0].LoadedWidth[0], 0.2, 1e-12);
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  const double p = 130.0 / 0.2, len = 5.5 + 5e-6 + 0.1 - 5.5;  // strip cut at the seat
  EXPECT_NEAR(GenLoad[1].WheelReactionR[0][0], (3.5 - len / 2.0) / 3.5 * p * len, 1e-9);
}

TEST_F(ApproachSlabLoadsTest, LeftSlabWithMomentAtTheSeatLevel) {
  ApproachSlab[0].Present = 1;
  ApproachSlab[0].MomentAt = 1;
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  const double R = 17.15, M = R * (0.5 + 0.2);  // lever b + tL/2
  EXPECT_NEAR(NodeLoad[0][topLeft][1], -R, 1e-9);
  EXPECT_NEAR(NodeLoad[0][topLeft][2], 0.0, 1e-12);
  // The counter-clockwise moment M at the seat top, s = Hf - (h1 - tT/2) = 3.25 up the wall of
  // length 3.45: fixed-end forces of a clockwise moment -M at a = 3.25, b = 0.2 (beam tables).
  int first = 0, count = 0;
  ASSERT_TRUE(GetGroupMembers(2, first, count));
  const double a = 3.25, b = 0.2, L = 3.45, Mc = -M;
  const double* f = MemberLoad[0][first];
  EXPECT_NEAR(f[2], -6.0 * a * b * Mc / (L * L * L), 1e-9);
  EXPECT_NEAR(f[4], -Mc * b * (2.0 * a - b) / (L * L), 1e-9);
  EXPECT_NEAR(f[5], -Mc * a * (2.0 * b - a) / (L * L), 1e-9);
}

TEST_F(ApproachSlabLoadsTest, NothingWhenApproachSlabsAreOffAndNoStaleStresses) {
  ApproachSlab[0].Present = 1;
  DesignCond.ApproachSlabOn = 0;
  ApproachSlabResult[0].SteelStress = 99.0;  // left over from an earlier run
  ClearLiveLoadReactionResults();
  EXPECT_EQ(GenerateApproachSlabLoads(), 0);
  EXPECT_EQ(NodeLoad[0][topLeft][1], 0.0);
  EXPECT_EQ(ApproachSlabResult[0].SteelStress, 0.0);
  EXPECT_EQ(GenLoad[0].DeadReaction, 0.0);
}

TEST_F(ApproachSlabLoadsTest, SpanFactorOfTheBLiveLoad) {
  ApproachSlab[0].LiveKind = 2;
  struct Case {
    double L0, beta;
  } cases[] = {{4.0 / 0.7, 1.0}, {8.0 / 0.7, 8.0 / 32.0 + 0.875}, {2.0, 1.0}};
  for (const Case& c : cases) {
    ApproachSlab[0].L0 = c.L0;
    ApproachSlabGeometry(0);
    DesignApproachSlab(0);
    EXPECT_NEAR(ApproachSlabResult[0].SpanFactor, c.beta, 1e-12) << c.L0;
  }
}

TEST_F(ApproachSlabLoadsTest, SlabBendingCheckUsesTheBoxModularRatio) {
  ApproachSlabRecord& s = ApproachSlab[0];
  s.Present = 1;
  s.LiveKind = 1;
  s.BarDia[1] = 16;
  s.BarPitch[1] = 125;
  s.BarCover[1] = 70;
  AllowStress.N = 15.0;
  WingAllow.Value[WingModularRatio] = 8.0;  // the wing walls' ratio must not reach the slab
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  const ApproachSlabResultRecord& r = ApproachSlabResult[0];
  // Wheel 2 x 100 (1 + 0.3) spread over c = 0.2 along the span and 2.75 across.
  const double pw = 1.3 * 200.0 / (0.2 * 2.75);
  EXPECT_NEAR(r.WheelIntensity, pw, 1e-9);
  EXPECT_NEAR(r.DeadMoment, 9.8 * 3.5 * 3.5 / 8.0, 1e-9);          // w L^2 / 8
  EXPECT_NEAR(r.LiveMoment, 0.2 * pw * (3.5 / 4.0 - 0.2 / 8.0), 1e-9);  // P (L/4 - c/8)
  // Singly reinforced section, b = 100 cm, d = 40 - 7 = 33 cm, As = D16 @ 125 = 1.986 x 8.
  const double M = (r.DeadMoment + r.LiveMoment) * 1e5;  // N cm
  const double As = 1.986 * 8.0, d = 33.0, n = 15.0;
  const double rho = n * As / (100.0 * d);
  const double k = -rho + std::sqrt(rho * rho + 2.0 * rho), j = 1.0 - k / 3.0;
  EXPECT_NEAR(r.SteelStress, M / (As * j * d) * 0.01, 1e-6);               // N/mm2
  EXPECT_NEAR(r.ConcreteStress, 2.0 * M / (k * j * 100.0 * d * d) * 0.01, 1e-6);
}

// Without tension bars at the lower face (no diameter, a diameter that is no bar size, or no
// spacing) the slab has no stress state: it is marked, and no stress of an earlier run stays.
TEST_F(ApproachSlabLoadsTest, SlabWithoutTensionBarsHasNoStresses) {
  ApproachSlabRecord& s = ApproachSlab[0];
  s.Present = 1;
  s.LiveKind = 1;
  s.BarDia[0] = 16;
  s.BarPitch[0] = 125;  // upper face only
  s.BarCover[0] = s.BarCover[1] = 70;
  AllowStress.N = 15.0;
  struct Case {
    double dia, pitch;
    int notComputable;
  } const cases[] = {{0, 125, 1}, {15, 125, 1}, {16, 0, 1}, {16, 125, 0}, {0, 0, 1}};
  for (const Case& c : cases) {
    s.BarDia[1] = c.dia;
    s.BarPitch[1] = c.pitch;
    ApproachSlabResult[0].SteelStress = ApproachSlabResult[0].ConcreteStress = 99.0;
    ApproachSlabGeometry(0);
    DesignApproachSlab(0);
    const ApproachSlabResultRecord& r = ApproachSlabResult[0];
    EXPECT_EQ(r.StressNotComputable, c.notComputable) << c.dia << " @ " << c.pitch;
    if (c.notComputable) {
      EXPECT_EQ(r.SteelStress, 0.0) << c.dia;
      EXPECT_EQ(r.ConcreteStress, 0.0) << c.dia;
    } else {
      EXPECT_GT(r.SteelStress, 0.0);
    }
  }
}

}  // namespace
}  // namespace vek::test
