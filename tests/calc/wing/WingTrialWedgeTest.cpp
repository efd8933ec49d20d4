#include <cmath>
#include <numbers>

#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingTrialWedge.h"
#include "model/WingGeometry.h"

using namespace vek;
using vek::test::WingTest;

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

// Area of a polygon by the shoelace formula (points in order).
double PolygonArea(const double (*p)[2], int n) {
  double a = 0.0;
  for (int k = 0; k < n; ++k) {
    const int l = (k + 1) % n;
    a += p[k][0] * p[l][1] - p[l][0] * p[k][1];
  }
  return std::fabs(a) / 2.0;
}
}  // namespace

// Without embankment slope the largest wedge pressure on a vertical wall under level fill is
// Coulomb's: K_A = cos^2(phi) / (cos(delta) (1 + sqrt(sin(phi + delta) sin(phi) / cos(delta)))^2)
// with delta = phi/3; its horizontal part K_A cos(delta) = 2 P / (gamma H^2) per metre.
TEST_F(WingTest, WedgeWithoutSlopeGivesCoulombsCoefficient) {
  struct Case { double phi, kah; };
  const Case cases[] = {{30, 0.30378}, {35, 0.24567}, {25, 0.37274}};
  for (const Case& c : cases) {
    WingWedgeRecord table{};
    table.StripEnd[0] = 1.0;  // one strip 1 m wide
    table.Height[0] = 4.0;
    ASSERT_EQ(SearchFailureAngle(0, table, 0, c.phi * kDeg, 19.0), 1);
    const double k = 2.0 * table.Pressure[0] / (19.0 * 16.0);
    EXPECT_NEAR(k, c.kah, 2e-5) << c.phi;
    // Coulomb's plane for these angles lies 30..40 degrees from the vertical.
    EXPECT_GT(table.Angle[0], 25 * kDeg);
    EXPECT_LT(table.Angle[0], 40 * kDeg);
  }
}

// The wedge weight is the soil area between the wall, the embankment surface and the failure
// plane: compared with the polygon area for a plane that meets the slope and one that meets
// the level ground above it.  Wall height 2, slope rising D = 1 over W = 1.5 (ns = 1.5).
TEST_F(WingTest, WedgeWeightIsTheSoilAreaBehindTheStrip) {
  WingSlope[0].FillHeight = 1.0;
  WingSlope[0].SlopeRatio = 1.5;
  const double H = 2.0, D = 1.0, ns = 1.5;
  // Plane at 25 degrees: tan = 0.4663 < ns D / (H + D) = 0.5, meets the slope.
  {
    const double t = std::tan(25 * kDeg);
    const double y = H * t / (ns - t);  // height above the wing top where x = (H + y) t = ns y
    const double p[][2] = {{0, 0}, {0, H}, {ns * y, H + y}};
    EXPECT_NEAR(WedgeWeight(0, H, 1.0, 25 * kDeg, 1.0), PolygonArea(p, 3), 1e-12);
  }
  // Plane at 40 degrees: meets the level ground above the slope's top.
  {
    const double t = std::tan(40 * kDeg);
    const double p[][2] = {{0, 0}, {0, H}, {ns * D, H + D}, {(H + D) * t, H + D}};
    EXPECT_NEAR(WedgeWeight(0, H, 2.0, 40 * kDeg, 18.0), PolygonArea(p, 4) * 18.0 * 2.0, 1e-9);
  }
}

// Strips beyond a section: from the root nd strips of L/nd ending at the tip; from a section
// closer to the tip than one strip a single strip reaching the tip.  On a wing of constant
// height the strips are equal, so S = K_AH gamma H^2/2 (L - x) and M = S (L - x)/2.
TEST_F(WingTest, StripsBeyondASection) {
  SetWing(0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 5.0, 0.5, 0.1);  // 3 m high, 5 m long, level
  WingCond[0].SoilPhi = 30.0;
  WingCond[0].SoilGamma = 19.0;
  DeriveWingSlopes(0);
  ASSERT_NEAR(WingHeightAt(0, 2.5, 1), 3.0, 1e-12);

  WingWedgeRecord table{};
  double M = 0.0, S = 0.0;
  EXPECT_EQ(WedgeSectionForces(0, 10, 5.0, 0.0, table, M, S), 0);
  EXPECT_EQ(table.Count, 10);
  EXPECT_NEAR(table.StripEnd[9], 5.0, 1e-10);
  EXPECT_NEAR(table.StripMid[9], 4.75, 1e-10);
  const double S0 = 0.30378 * 19.0 * 9.0 / 2.0 * 5.0;  // K_AH gamma H^2/2 L
  EXPECT_NEAR(S, S0, S0 * 1e-4);
  EXPECT_NEAR(M, S * 2.5, 1e-9);

  table = WingWedgeRecord{};
  WedgeSectionForces(0, 10, 5.0, 4.7, table, M, S);
  EXPECT_EQ(table.Count, 1);
  EXPECT_NEAR(table.StripEnd[0], 0.3, 1e-12);
  EXPECT_NEAR(table.StripMid[0], 0.15, 1e-12);
  EXPECT_NEAR(S, 0.30378 * 19.0 * 9.0 / 2.0 * 0.3, 1e-3);

  // A section at the tip has nothing beyond it; a division count of 0 is bounded to 1 strip.
  table = WingWedgeRecord{};
  WedgeSectionForces(0, 10, 5.0, 5.0, table, M, S);
  EXPECT_EQ(table.Count, 0);
  EXPECT_EQ(M, 0.0);
  WedgeSectionForces(0, 0, 5.0, 0.0, table, M, S);
  EXPECT_EQ(table.Count, 1);
}

// With phi so large that tan(beta) < 0 for every angle tried no angle is found.
TEST_F(WingTest, NoPositivePressureWritesNothing) {
  WingWedgeRecord table{};
  table.StripEnd[0] = 1.0;
  table.Height[0] = 2.0;
  EXPECT_EQ(SearchFailureAngle(0, table, 0, 85 * kDeg, 19.0), 0);
  EXPECT_EQ(table.Pressure[0], 0.0);
}
