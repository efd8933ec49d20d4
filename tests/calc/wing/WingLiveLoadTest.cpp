#include <numbers>

#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingLiveLoad.h"

using namespace vek;
using vek::test::WingTest;

namespace {
// A 6 m rectangular wing 3 m high with no embankment slope; T = 100, spread angle 45 degrees,
// phi = 30 degrees (K = tan^2(30 deg) = 1/3).
void LiveWing() {
  double* d = DimWing[0].Dim;
  d[WingHb] = d[WingH1] = 3.0;
  d[WingLb] = 6.0;
  d[WingT] = 0.5;
  WingCond[0].SoilPhi = 30.0;
  WingLiveLoad.Kind = 0;
  WingLiveLoad.WheelLoad[0] = 100.0;
  WingLiveLoad.Angle = 45.0;
}
constexpr double kTheta = std::numbers::pi / 4.0;
constexpr double kK = 1.0 / 3.0;
}  // namespace

// One wheel standing at the root section (slot 2: not moved), its spread meeting the wing at
// y1 = 1, bottom H = 3, ten strips of dy = 0.2 taken at their upper ends y = 1.0 .. 2.8.  At
// depth y the load T K / ((0.2 + 2y)(0.5 + 2y)) acts over B = y + 0.1 (half the spread length,
// the other half lies beyond the root), lever arm B/2.  By hand (strip by strip):
//   S = sum P B dy = 8.387956,  M = sum P B^2/2 dy = 7.704237.
TEST_F(WingTest, SingleWheelIntegratedOverTheStrips) {
  LiveWing();
  WingLiveRecord table{};
  WheelLineForces(0, 0.0, 1.0, 3.0, kTheta, kK, table, 2);
  EXPECT_NEAR(table.Shear[2], 8.387956, 1e-6);
  EXPECT_NEAR(table.Moment[2], 7.704237, 1e-6);
  EXPECT_NEAR(table.Depth[1], 1.0, 1e-12);
  EXPECT_EQ(table.Moment[3], 0.0);  // kind 0 has no second axle
  EXPECT_EQ(table.Moment[0], 0.0);
}

// The first wheel line travels towards the tip in steps of 0.1 m; its moment grows until the
// spread is clipped by the tip, greatest at 4.5 m (65.8181, by evaluating the strips at every
// step 0 .. 19.9 m).  The largest moment is kept with its own shear and position.
TEST_F(WingTest, FirstWheelLineKeepsItsLargestMoment) {
  LiveWing();
  WingLiveRecord table{};
  WheelLineForces(0, 0.0, 1.0, 3.0, kTheta, kK, table, 0);
  EXPECT_NEAR(table.Moment[0], 65.818108, 1e-5);
  EXPECT_NEAR(table.Shear[0], 15.275223, 1e-5);
  EXPECT_NEAR(table.WheelPosition, 4.5, 1e-9);
}

// A spread that meets the wing plane only below its bottom adds nothing but its depth.
TEST_F(WingTest, WheelBelowTheWingAddsNothing) {
  LiveWing();
  WingLiveRecord table{};
  WheelLineForces(0, 0.0, 3.5, 3.0, kTheta, kK, table, 4);
  EXPECT_NEAR(table.Depth[2], 3.5, 1e-12);
  EXPECT_EQ(table.Moment[4], 0.0);
  EXPECT_EQ(table.Shear[4], 0.0);
}

// TT-43 (kind 1): the second axle stands WheelGap behind the first and fills the odd slot.
// A wheel line at the section (slot 2), gap 3 m: the first axle as in the single-wheel case;
// the second at 3 m spreads y + 0.1 to both sides, all on the wing (by hand, strip by strip):
//   S2 = sum P 2 (y + 0.1) dy = 16.775911,  M2 = S2 * 3 = 50.327734.
TEST_F(WingTest, SecondAxleOfTheTt43Vehicle) {
  LiveWing();
  WingLiveLoad.Kind = 1;
  WingLiveLoad.WheelGap = 3.0;
  WingLiveRecord table{};
  WheelLineForces(0, 0.0, 1.0, 3.0, kTheta, kK, table, 2);
  EXPECT_NEAR(table.Shear[2], 8.387956, 1e-6);
  EXPECT_NEAR(table.Moment[2], 7.704237, 1e-6);
  EXPECT_NEAR(table.Shear[3], 16.775911, 1e-6);
  EXPECT_NEAR(table.Moment[3], 50.327734, 1e-6);
}

// Vehicles side by side: one vehicle uses the wheel lines at 0 and 1.75 m, three all six.
// The first line stands W + Distance = 1 m from the wing plane (y1 = 1 at 45 degrees); the
// last of three at 8.25 m reaches the plane below the wing (H = 3) and records its depth only.
TEST_F(WingTest, WheelLinesOfTheVehiclesSideBySide) {
  LiveWing();
  WingSlope[0].Distance = 1.0;
  WingLiveLoad.VehicleCount = 1;
  WingLiveRecord one{};
  WheelLinesAt(0, 0.0, one);
  EXPECT_NEAR(one.Depth[0], 1.0, 1e-12);
  EXPECT_NEAR(one.Depth[1], 2.75, 1e-12);
  EXPECT_EQ(one.Depth[2], 0.0);
  EXPECT_GT(one.Moment[2], 0.0);
  EXPECT_EQ(one.Moment[4], 0.0);
  WingLiveLoad.VehicleCount = 3;
  WingLiveRecord three{};
  WheelLinesAt(0, 0.0, three);
  EXPECT_NEAR(three.Depth[5], 8.25, 1e-12);
  EXPECT_EQ(three.Moment[10], 0.0);
  EXPECT_NEAR(three.Moment[2], one.Moment[2], 1e-12);
}
