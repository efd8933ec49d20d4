// Silo earth pressure: the closed form against a numerical integration of the slice
// equilibrium dp/dz = gamma - 2 Ka tan(phi) p / b(z), the cases of the water table, the
// loads on the walls and the refusals of a bad pitch or too many points.
//
// Box of one cell (DeadLoadsFixture): depths of the left side D0 = 2.0, D1 = 2.2, D2 = 5.65,
// D3 = 5.9; H = 3.9, the top-slab axis 3.7 above the box bottom.  Ka = 0.25, phi = 30°.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/loads/DeadLoadsFixture.h"
#include "calc/loads/DeadLoads.h"
#include "calc/loads/SiloLoads.h"
#include "model/CheckMethod.h"

using namespace vek;
using namespace vek::test;

namespace {

// Vertical pressure at depth z of a layer: fourth-order Runge-Kutta on
// dp/dz = gamma - 2 Ka tan(phi) p / (w - n z) from p(0) = p0.
double IntegrateSlices(double gamma, double w, double n, double Ka, double phiDeg, double p0,
                       double z) {
  const double k = 2.0 * Ka * std::tan(phiDeg * 3.14159265358979323846 / 180.0);
  auto f = [&](double x, double p) { return gamma - k * p / (w - n * x); };
  const int steps = 4000;
  const double h = z / steps;
  double p = p0, x = 0.0;
  for (int i = 0; i < steps; ++i, x += h) {
    const double k1 = f(x, p), k2 = f(x + h / 2, p + h * k1 / 2), k3 = f(x + h / 2, p + h * k2 / 2),
                 k4 = f(x + h, p + h * k3);
    p += h * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
  }
  return p;
}

class SiloLoadsTest : public DeadLoadsFixture {
 protected:
  void SetUp() override {
    DeadLoadsFixture::SetUp();
    SetBox(1, 0, 1);
    DesignCond.SiloPressureOn = 1;
    EarthPressure.Ka = 0.25;
    EarthPressure.Phi = 30.0;
    optD.OffAxisAsNodal = 1;
    SetSilo(0, 1.0, 0.5, 2.0);
    SetSilo(1, 1.0, 0.5, 2.0);
    SiloPressure.On[1] = 0;
  }
  static void SetSilo(int s, double b1, double n, double Ds) {
    SiloPressure.BottomWidth[s] = b1;
    SiloPressure.Slope[s] = n;
    SiloPressure.TrenchHeight[s] = Ds;
    DeriveSiloWidths(SiloPressure, s);
  }
  // The pressure of a profile layer at the point at depth d (below the box top); NaN when
  // no point lies there.
  static double PointValue(const double* depth, const double* pressure, int count, double d) {
    for (int k = 0; k < count; ++k)
      if (std::fabs(depth[k] - d) < 1e-9) return pressure[k];
    return std::nan("");
  }
  // Dead loads then silo loads of the box as set.
  static int Run() {
    DeriveBoxGeometry();
    EXPECT_EQ(BuildFrameModel(), 0);
    EXPECT_EQ(GenerateDeadLoads(), 0);
    return SiloLoads();
  }
  // The profile's first layer against the integration from its top pressure.
  static void ExpectLayerIntegrates(const SiloProfileRecord& f, double gamma, double w, int second) {
    const int count = second ? f.count2 : f.count;
    const double* depth = second ? f.depth2 : f.depth;
    const double* v = second ? f.verticalPressure2 : f.verticalPressure;
    ASSERT_GT(count, 1);
    for (int k = 1; k < count; ++k)
      EXPECT_NEAR(v[k], IntegrateSlices(gamma, w, 0.5, 0.25, 30.0, v[0], depth[k] - depth[0]), 1e-7)
          << "point " << k;
  }
};

// The closed form solves the slice equilibrium: vertical pressure from p0 = 20 in a layer of
// 18 narrowing from 2.5 with n = 0.5, at several depths.
TEST_F(SiloLoadsTest, ClosedFormAgainstSliceIntegration) {
  double s0 = 0, C = 0, e = 0;
  SiloLayerConstants(18.0, 2.5, 0.5, 20.0, s0, C, e);
  EXPECT_NEAR(s0, 5.0, 1e-12);
  EXPECT_NEAR(e, -2 * 0.25 * std::tan(3.14159265358979323846 / 6) / 0.5, 1e-12);
  for (double z : {0.0, 0.5, 1.3, 2.9}) {
    SCOPED_TRACE(z);
    EXPECT_NEAR(JanssenPressure(18.0, z, s0, C, e), IntegrateSlices(18.0, 2.5, 0.5, 0.25, 30.0, 20.0, z), 1e-8);
  }
}

// With 2 Ka tan(phi) = n the exponent is -1 and the power law degenerates; the pressure
// still follows the slice equilibrium.
TEST_F(SiloLoadsTest, ClosedFormWhenTheExponentIsMinusOne) {
  const double n = 2 * 0.25 * std::tan(3.14159265358979323846 / 6);
  for (double shift : {0.0, 3e-6}) {
    SCOPED_TRACE(shift);
    double s0 = 0, C = 0, e = 0;
    SiloLayerConstants(18.0, 2.5, n * (1 + shift), 20.0, s0, C, e);
    EXPECT_NEAR(e, -1.0, 1e-5);
    for (double z : {0.5, 1.3, 2.9})
      EXPECT_NEAR(JanssenPressure(18.0, z, s0, C, e),
                  IntegrateSlices(18.0, 2.5, n * (1 + shift), 0.25, 30.0, 20.0, z), 1e-3);
  }
}

// Left side silo, right side ordinary, no water: silo top D6 = 5.9 - 2.0 = 3.9 below the
// top-slab axis.  The right wall takes the ordinary active pressure: 0.25 / 0.5 of the
// resultant 162.5325 of the earth-pressure tests, toward -x.  The left wall: the ordinary top
// strip (12.0625 + 12.9625) x 0.1, the bottom strip from the silo pressure between the
// bottom-slab axis and the box bottom (3.65 to 3.9 below the box top, linear between the
// profile's points), the ordinary part
// (12.9625 + 20.6125) / 2 x 1.7 from the top-slab axis to the silo top, then the silo profile
// from 3.9 to the bottom-slab axis 5.65 (trapezoids between its points), which starts from the
// ordinary pressure 0.25 x (21.25 + 18 x 3.4) = 20.6125 at the silo top.
TEST_F(SiloLoadsTest, OneSideSiloOtherSideOrdinaryWithoutWater) {
  ASSERT_EQ(Run(), 1);
  const SiloProfileRecord& f = SiloLoadFig[0][0];
  EXPECT_EQ(f.kind, 2);
  EXPECT_EQ(SiloLoadFig[0][1].kind, 1);
  EXPECT_NEAR(f.horizontalPressure[0], 20.6125, 1e-12);
  EXPECT_NEAR(f.depth[0], 1.9, 1e-12);  // below the box top
  ExpectLayerIntegrates(f, 18.0, 2.0, 0);
  // Points 0, 0.1 .. 2.0 and the bottom-slab axis at 1.75 (index 18).
  ASSERT_EQ(f.count, 22);
  EXPECT_NEAR(f.depth[18], 1.9 + 1.75, 1e-12);
  double silo = 0.0;
  for (int k = 0; k + 1 < f.count && f.depth[k + 1] <= 3.65 + 1e-9; ++k)
    silo += (f.horizontalPressure[k] + f.horizontalPressure[k + 1]) / 2 * (f.depth[k + 1] - f.depth[k]);
  double bottomStrip = 0.0;  // the trapezoids between the points 3.65, 3.7, 3.8 and 3.9
  for (int k = 18; k + 1 < f.count; ++k)
    bottomStrip += (f.horizontalPressure[k] + f.horizontalPressure[k + 1]) / 2 * (f.depth[k + 1] - f.depth[k]);
  EXPECT_NEAR(f.depth[f.count - 1], 3.9, 1e-12);
  const double left = 25.025 * 0.1 + bottomStrip + 16.7875 * 1.7 + silo;
  EXPECT_NEAR(AppliedLoad(0).Fx, left - 162.5325 / 2, 1e-9);
  // The silo reduces the pressure below the ordinary one at the bottom-slab axis (28.4875).
  EXPECT_LT(f.horizontalPressure[18], 28.4875);
}

// The case that builds each profile, by silo height and outer water level.
TEST_F(SiloLoadsTest, KindsByWaterTable) {
  struct Row {
    double Ds, Hw;
    int dry, wet;  // kinds of the variants without and with buoyancy
  };
  const Row rows[] = {
      {2.0, 5.0, 2, 4},  // water above the box
      {3.8, 5.0, 3, 5},  // silo top above the top-slab axis
      {2.0, 3.8, 2, 6},  // water above the top-slab axis, below the box top
      {2.0, 3.0, 2, 7},  // water above the silo top, below the top-slab axis
      {3.8, 1.0, 3, 8},  // water inside the silo zone, silo top above the axis
      {2.0, 1.0, 2, 9},  // water inside the silo zone, silo top below the axis
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "Ds " << row.Ds << " Hw " << row.Hw);
    SetUp();
    SetSilo(0, 1.0, 0.5, row.Ds);
    WaterLevel.WaterOutHeight = row.Hw;
    Use(1);
    ASSERT_EQ(Run(), 2);
    EXPECT_EQ(SiloLoadFig[0][0].kind, row.dry);
    EXPECT_EQ(SiloLoadFig[1][0].kind, row.wet);
    EXPECT_NEAR(SiloWaterPress[0], row.Hw > row.Ds ? 10.0 * (row.Hw - row.Ds) : 0.0, 1e-12);
  }
}

// Water 1.0 above the box bottom inside a silo of 2.0: a dry layer of 18 from the silo top
// (width 2.0) to the water table at 1.0 below it, then a submerged layer of 10 from there
// (width 1.0 + 1.0 x 0.5 = 1.5) starting from the dry layer's last pressure.
TEST_F(SiloLoadsTest, WaterTableInsideTheSiloZone) {
  WaterLevel.WaterOutHeight = 1.0;
  Use(1);
  ASSERT_EQ(Run(), 2);
  const SiloProfileRecord& f = SiloLoadFig[1][0];
  ASSERT_EQ(f.kind, 9);
  EXPECT_NEAR(f.depth[f.count - 1], 2.9, 1e-12);
  EXPECT_NEAR(f.verticalPressure2[0], f.verticalPressure[f.count - 1], 1e-12);
  EXPECT_NEAR(f.depth2[0], 2.9, 1e-12);
  ExpectLayerIntegrates(f, 18.0, 2.0, 0);
  ExpectLayerIntegrates(f, 10.0, 1.5, 1);
  EXPECT_NEAR(f.depth2[f.count2 - 1], 3.9, 1e-12);

  // Horizontal balance of case 1 (the outer water cancels on the two walls).  Right wall,
  // ordinary, water table at depth 4.9: p = 12.0625, 25.1125, 27.6125 at 2.0, 4.9, 5.9;
  // (12.0625 + 25.1125) / 2 x 2.9 + (25.1125 + 27.6125) / 2 x 1.0 = 80.26625.  Left wall:
  // the ordinary top strip 25.025 x 0.1, the bottom strip from the submerged layer's pressure
  // from 3.65 to 3.9 below the box top (between its points), the ordinary part 16.7875 x 1.7 above the silo
  // top, then both layers down to the bottom-slab axis (3.65 below the box top).
  double silo = 0.0;
  for (int k = 0; k + 1 < f.count; ++k)
    silo += (f.horizontalPressure[k] + f.horizontalPressure[k + 1]) / 2 * (f.depth[k + 1] - f.depth[k]);
  for (int k = 0; k + 1 < f.count2 && f.depth2[k + 1] <= 3.65 + 1e-9; ++k)
    silo += (f.horizontalPressure2[k] + f.horizontalPressure2[k + 1]) / 2 * (f.depth2[k + 1] - f.depth2[k]);
  double bottomStrip = 0.0;  // the trapezoids of the submerged layer from 3.65 to 3.9
  for (int k = 0; k + 1 < f.count2; ++k)
    if (f.depth2[k] >= 3.65 - 1e-9)
      bottomStrip += (f.horizontalPressure2[k] + f.horizontalPressure2[k + 1]) / 2 * (f.depth2[k + 1] - f.depth2[k]);
  EXPECT_FALSE(std::isnan(PointValue(f.depth2, f.horizontalPressure2, f.count2, 3.65)));
  const double left = 25.025 * 0.1 + bottomStrip + 16.7875 * 1.7 + silo;
  EXPECT_NEAR(AppliedLoad(1).Fx, left - 80.26625, 1e-9);
}

// Water 0.2 above the box bottom, below the bottom-slab axis (0.25): the whole wall stands in
// dry soil, so the silo's dry layer reaches the water table 3.7 below the box top and the wall
// takes the same silo pressure as without water.  Without the strips below the bottom-slab
// axis, where the water changes the pressures, case 1 has the horizontal balance of case 0
// (the outer water acts on both walls alike).
TEST_F(SiloLoadsTest, WaterTableBelowTheBottomSlabAxis) {
  optD.OffAxisAsNodal = 0;
  WaterLevel.WaterOutHeight = 0.2;
  Use(1);
  ASSERT_EQ(Run(), 2);
  const SiloProfileRecord& dry = SiloLoadFig[0][0];
  const SiloProfileRecord& f = SiloLoadFig[1][0];
  ASSERT_EQ(f.kind, 9);
  ASSERT_GT(f.count, 1);
  EXPECT_NEAR(f.depth[f.count - 1], 3.7, 1e-12);
  EXPECT_NEAR(f.depth2[0], 3.7, 1e-12);
  EXPECT_NEAR(f.verticalPressure[f.count - 1],
              JanssenPressure(18.0, 1.8, dry.startOffset, dry.constant, dry.exponent), 1e-9);
  EXPECT_NEAR(AppliedLoad(1).Fx, AppliedLoad(0).Fx, 1e-9);
}

// The strips between the box faces and the slab axes of a silo side act as node forces at the
// left wall's top and bottom node, from the pressure that acts there.
// Silo 3.8 high (top D6 = 2.1 between the box top 2.0 and the top-slab axis 2.2, width
// 1.0 + 3.8 x 0.5 = 2.9), no water: the top strip takes the ordinary pressure 12.0625 to
// 0.25 (21.25 + 18 x 1.6) = 12.5125 over 0.1 and then the silo pressure from 12.5125 to its
// value 0.1 below the silo top over 0.1; the bottom strip the silo pressure from 3.55 to 3.8
// below the silo top, linear between the profile's points 3.55, 3.6, 3.7 and 3.8.  Silo 2.0 high with the water 3.69 above the box bottom (between the
// silo top and the top-slab axis): the top strip is ordinary and dry,
// (12.0625 + 12.9625) x 0.1 = 2.5025, and no water reaches it.
TEST_F(SiloLoadsTest, SiloStripsFollowThePressureAtTheFaces) {
  SetSilo(0, 1.0, 0.5, 3.8);
  ASSERT_EQ(Run(), 1);
  ASSERT_EQ(SiloLoadFig[0][0].kind, 3);
  const int top = FindFrameNode(0.0, kH0), bottom = FindFrameNode(0.0, 0.0);
  ASSERT_GE(top, 0);
  ASSERT_GE(bottom, 0);
  auto silo = [](double z) { return 0.25 * IntegrateSlices(18.0, 2.9, 0.5, 0.25, 30.0, 50.05, z); };
  EXPECT_NEAR(NodeLoad[0][top][0], (12.0625 + 12.5125) * 0.05 + (12.5125 + silo(0.1)) * 0.05, 1e-9);
  EXPECT_NEAR(NodeLoad[0][bottom][0],
              (silo(3.55) + silo(3.6)) * 0.025 + (silo(3.6) + silo(3.7)) * 0.05 + (silo(3.7) + silo(3.8)) * 0.05,
              1e-9);

  SetUp();
  WaterLevel.WaterOutHeight = 3.69;
  Use(1);
  ASSERT_EQ(Run(), 2);
  ASSERT_EQ(SiloLoadFig[1][0].kind, 7);
  EXPECT_NEAR(NodeLoad[1][top][0], 2.5025, 1e-9);
}

// A pitch larger than the silo height leaves the points 0, the bottom-slab axis and Ds.
TEST_F(SiloLoadsTest, CoarsePitch) {
  SiloPressure.Pitch = 5.0;
  ASSERT_EQ(Run(), 1);
  const SiloProfileRecord& f = SiloLoadFig[0][0];
  ASSERT_EQ(f.count, 3);
  EXPECT_NEAR(f.depth[1] - f.depth[0], 1.75, 1e-12);
  EXPECT_NEAR(f.depth[2] - f.depth[0], 2.0, 1e-12);
}

// A pitch of 0 (or below) is refused before any load is added; a pitch that would need more
// than 100 points stops the run with SiloProfileOverflow.
TEST_F(SiloLoadsTest, BadPitchIsRefused) {
  for (double pitch : {0.0, -0.1}) {
    SetUp();
    SiloPressure.Pitch = pitch;
    EXPECT_EQ(Run(), SiloPitchInvalid);
    EXPECT_NEAR(AppliedLoad(0).Fx, 0.0, 1e-12);
  }
  SetUp();
  SiloPressure.Pitch = 0.019;  // 2.0 / 0.019: 106 points
  EXPECT_EQ(Run(), SiloProfileOverflow);
  SetUp();
  SiloPressure.Pitch = 0.021;  // 96 points, the bottom-slab axis and Ds
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(SiloLoadFig[0][0].count, 98);
}

TEST_F(SiloLoadsTest, PitchPositionsAndSortedInsert) {
  double list[4];
  EXPECT_EQ(PitchPositions(list, 4, 0.5, 1.5), 4);  // 0, 0.5, 1.0, 1.5
  EXPECT_EQ(PitchPositions(list, 4, 0.5, 1.6), 4);
  EXPECT_EQ(PitchPositions(list, 4, 0.4, 1.6), -1);  // five values
  EXPECT_EQ(PitchPositions(list, 4, 0.0, 1.0), -1);
  double sorted[4] = {0.0, 1.0};
  EXPECT_EQ(InsertSortedUnique(0.5, sorted, 2, 4), 3);
  EXPECT_EQ(sorted[1], 0.5);
  EXPECT_EQ(InsertSortedUnique(0.5 + 1e-11, sorted, 3, 4), 3);
  EXPECT_EQ(InsertSortedUnique(2.0, sorted, 3, 3), -1);
}

}  // namespace
