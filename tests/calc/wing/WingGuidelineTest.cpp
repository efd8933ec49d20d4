#include <cmath>

#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingGuideline.h"
#include "calc/wing/WingSections.h"
#include "model/WingGeometry.h"

using namespace vek;
using vek::test::WingTest;

namespace {

// Moment and shear about the section of pressure gK (H^2/2 + h0 H) per metre of a part of
// length L whose height at distance u from the section is height(u), by Simpson's rule.
template <class Height>
void Integrate(double L, double gK, double h0, Height height, double& M, double& S) {
  const int n = 2000;
  const double step = L / n;
  M = S = 0.0;
  for (int k = 0; k <= n; ++k) {
    const double u = k * step;
    const double w = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
    const double H = height(u);
    const double p = gK * (H * H / 2.0 + h0 * H);
    S += w * p;
    M += w * p * u;
  }
  S *= step / 3.0;
  M *= step / 3.0;
}

}  // namespace

// Level top: Mb = gK/4 h2 (h2 + 2 h0) Lb^2 and Sb = gK/2 h2 (h2 + 2 h0) Lb with gK = 9.5,
// h0 = 10/19, h2 = 3, Lb = 2: 0.25 * 9.5 * 3 * (3 + 20/19) * 4 = 115.5, and the same for Sb.
TEST(WingGuidelineForces, LevelRectangle) {
  double Mb = 0.0, Sb = 0.0;
  RectanglePartForces(0.0, 2.0, 19.0 * 0.5, 10.0 / 19.0, 3.0, Mb, Sb);
  EXPECT_NEAR(Mb, 115.5, 1e-9);
  EXPECT_NEAR(Sb, 115.5, 1e-9);
}

// The sloped-edge formulas against the integral of the pressure times the lever arm: a
// trapezoid 2.5 long, 1.8 high at the tip, growing 0.4 per metre towards the section; a
// rectangle 2 long, 3 high at the junction, falling 1/m = 1/6 per metre towards the section
// (and rising for m = -6).
TEST(WingGuidelineForces, SlopedPartsMatchTheIntegratedPressure) {
  const double gK = 9.5, h0 = 10.0 / 19.0;
  double M = 0.0, S = 0.0, Mi = 0.0, Si = 0.0;
  TrapezoidPartForces(0.4, 2.5, gK, h0, 1.8, M, S);
  // Lever arm u from the section: the height there is h1 + a (La - u).
  Integrate(2.5, gK, h0, [](double u) { return 1.8 + 0.4 * (2.5 - u); }, Mi, Si);
  EXPECT_NEAR(M, Mi, 1e-9 * Mi);
  EXPECT_NEAR(S, Si, 1e-9 * Si);
  for (double m : {6.0, -6.0}) {
    RectanglePartForces(m, 2.0, gK, h0, 3.0, M, S);
    Integrate(2.0, gK, h0, [m](double u) { return 3.0 - (2.0 - u) / m; }, Mi, Si);
    EXPECT_NEAR(M, Mi, 1e-9 * Mi) << m;
    EXPECT_NEAR(S, Si, 1e-9 * Si) << m;
  }
}

// A whole guideline wing: Hb 3, h1 2, h2 1, h3 0.5, La 2, Lb 2 gives a root height 3.5, 3.25 at
// the junction and 2 at the tip (n = 2, m = -8, a = 0.625).  The root moment and shear are the
// integrals of the pressure over that outline: Md = 405.2917, Sd = 234.9583 (numerical
// integration, 200000 midpoints); per width b = 3.5 with alpha1 = alpha2 = 1.
TEST_F(WingTest, GuidelineRootForcesIntegrateTheWholeOutline) {
  Use(StandardH11, 0);
  SetWing(0, 3.0, 2.0, 1.0, 0.5, 0.0, 2.0, 2.0, 0.5, 0.1);
  WingCond[0].EarthCoefK = 0.5;
  WingCond[0].SoilGamma = 19.0;
  WingCond[0].Surcharge = 10.0;
  WingCond[0].Alpha1 = WingCond[0].Alpha2 = 1.0;
  WingCond[0].ArbPosCount = 1;
  WingSection[0].SecDist[1] = 3.0;  // in the trapezoidal part
  WingSection[0].ArbMoment[0] = 5.0;
  WingSection[0].ArbShear[0] = 7.0;
  RunWingCalculation(1);
  const WingForceRecord& f = WingForceResult[0][0];
  EXPECT_EQ(f.Zone, 0);
  EXPECT_NEAR(f.Width, 3.5, 1e-12);
  EXPECT_NEAR(f.H2x, 3.25, 1e-12);
  EXPECT_NEAR(f.Md, 405.29167, 1e-4);
  EXPECT_NEAR(f.Sd, 234.95833, 1e-4);
  EXPECT_NEAR(f.M, 405.29167 / 3.5, 1e-4);
  EXPECT_NEAR(f.MAdd, f.M + 5.0, 1e-12);             // Mf added per width as it stands
  EXPECT_NEAR(f.SAdd, f.S + 7.0 / 3.5, 1e-12);       // Sf divided by b
  // Section at 3 m: 1 m of trapezoid, 2.625 high at the section, 2 at the tip.
  // Md = gK (H^2/2 + h0 H) integrated: with H = 2 + 0.625 u, exact by the formula's
  // terms a^2/12 + a(h1+h0)/3 + h1(h1+2h0)/2 times gK/2 at La = 1.
  const WingForceRecord& g = WingForceResult[0][1];
  EXPECT_EQ(g.Zone, 2);
  EXPECT_EQ(g.LbX, 0.0);
  const double h0 = 10.0 / 19.0;
  const double Ma = 4.75 * (0.390625 / 12 + 0.625 * (2 + h0) / 3 + 2 * (2 + 2 * h0) / 2);
  EXPECT_NEAR(g.Md, Ma, 1e-9);
  EXPECT_EQ(g.Mb, 0.0);
  // The diagram starts at the root's moment per unit of height and ends at 0 at the tip.
  EXPECT_NEAR(WingMomentDiagram[0].Moment[0], 405.29167 / 3.5, 1e-4);
  EXPECT_NEAR(WingMomentDiagram[0].Moment[kWingDiagramPoints - 1], 0.0, 1e-9);
}

// A direct effective width of 0 (input the checks refuse) gives 0, not a division by zero.
TEST_F(WingTest, GuidelineZeroWidthIsGuarded) {
  Use(StandardH11, 0);
  SetWing(0, 3.0, 2.0, 1.0, 0.5, 0.0, 2.0, 2.0, 0.5, 0.1);
  WingCond[0].EarthCoefK = 0.5;
  WingCond[0].SoilGamma = 19.0;
  WingCond[0].Alpha1 = WingCond[0].Alpha2 = 1.0;
  WingCond[0].DirectWidth = 1;
  WingSection[0].ArbShear[0] = 3.0;
  RunWingCalculation(1);
  EXPECT_EQ(WingForceResult[0][0].M, 0.0);
  EXPECT_EQ(WingForceResult[0][0].SAdd, 0.0);
  EXPECT_TRUE(std::isfinite(WingRebarUsed[0][0].SteelStress));
}

// Arbitrary check sections of two sloped wings (K 0.5, gamma 19, q 10, alpha 1):
//  wing 2, top rising towards the tip: Hb 3, h1 2.5, h2 1, h3 0.3, h4 0.2, La 2, Lb 2 gives
//   n = 2, m = 4 / 0.4 = 10, a = 1/2 - 1/10 = 0.4; heights 3.1 at the root, 3.3 at the
//   junction, 2.5 at the tip;
//  wing 3, top falling towards the tip (the wing of the test above, m = -8, a = 0.625).
// Md and Sd integrate K gamma (H^2/2 + h0 H) and its lever arm over the outline beyond the
// section (Simpson's rule, 20000 intervals per part, by hand).  The section not asked for
// stays empty.
TEST_F(WingTest, ArbitrarySectionsOfSlopedWings) {
  Use(StandardH11, 0);
  SetWing(2, 3.0, 2.5, 1.0, 0.3, 0.2, 2.0, 2.0, 0.5, 0.1);
  SetWing(3, 3.0, 2.0, 1.0, 0.5, 0.0, 2.0, 2.0, 0.5, 0.1);
  for (int i : {2, 3}) {
    WingCond[i].EarthCoefK = 0.5;
    WingCond[i].SoilGamma = 19.0;
    WingCond[i].Surcharge = 10.0;
    WingCond[i].Alpha1 = WingCond[i].Alpha2 = 1.0;
  }
  WingCond[2].ArbPosCount = 2;
  WingSection[2].SecDist[1] = 1.0;
  WingSection[2].SecDist[2] = 3.0;
  WingSection[2].SecDist[3] = 1.5;  // beyond the count: not a check section
  WingCond[3].ArbPosCount = 1;
  WingSection[3].SecDist[1] = 1.0;
  RunWingCalculation(1);

  EXPECT_NEAR(DimWing[2].Dim[WingSlopeN], 2.0, 1e-12);
  EXPECT_NEAR(DimWing[2].Dim[WingSlopeM], 10.0, 1e-12);
  EXPECT_NEAR(DimWing[2].Dim[WingSlopeA], 0.4, 1e-12);
  struct Row { int wing, section, zone; double LaX, LbX, width, Md, Sd; };
  const Row rows[] = {
      {2, 0, 0, 2.0, 2.0, 3.1, 451.196667, 238.713333},
      {2, 1, 1, 2.0, 1.0, 3.2, 243.635208, 175.827500},
      {2, 2, 2, 1.0, 0.0, 2.9, 23.073750, 48.190833},
      {3, 1, 1, 2.0, 1.0, 3.375, 207.386393, 161.636719},
  };
  for (const Row& r : rows) {
    const WingForceRecord& f = WingForceResult[r.wing][r.section];
    EXPECT_EQ(f.Zone, r.zone) << r.wing << r.section;
    EXPECT_NEAR(f.LaX, r.LaX, 1e-12) << r.wing << r.section;
    EXPECT_NEAR(f.LbX, r.LbX, 1e-12) << r.wing << r.section;
    EXPECT_NEAR(f.Width, r.width, 1e-12) << r.wing << r.section;
    EXPECT_NEAR(f.Md, r.Md, 1e-5) << r.wing << r.section;
    EXPECT_NEAR(f.Sd, r.Sd, 1e-5) << r.wing << r.section;
    EXPECT_NEAR(f.M, r.Md / r.width, 1e-5) << r.wing << r.section;
    EXPECT_NEAR(f.S, r.Sd / r.width, 1e-5) << r.wing << r.section;
  }
  EXPECT_NEAR(WingForceResult[2][1].H2x, 3.3, 1e-12);
  EXPECT_EQ(WingForceResult[2][3].Md, 0.0);
  EXPECT_EQ(WingForceResult[2][3].Width, 0.0);
  // Wings 0 and 1 do not exist and stay empty.
  EXPECT_EQ(WingForceResult[0][0].Md, 0.0);
  EXPECT_EQ(WingForceResult[1][0].Md, 0.0);
}

// Outline edge cases: h2 = 0 gives n = 1; a level top (h1 + h2 + h4 = Hb + h3) gives m = 0,
// a = 1/n and a rectangular part of constant height; x = Lb lies in the rectangular part and
// x = 0 is the root even when Lb = 0.
TEST_F(WingTest, OutlineEdgeCases) {
  SetWing(0, 3.0, 3.5, 0.0, 0.5, 0.0, 2.0, 2.0, 0.5, 0.1);  // h2 0, level top at 3.5
  DeriveWingSlopes(0);
  EXPECT_EQ(DimWing[0].Dim[WingSlopeN], 1.0);
  EXPECT_EQ(DimWing[0].Dim[WingSlopeM], 0.0);
  EXPECT_EQ(DimWing[0].Dim[WingSlopeA], 1.0);
  double LaX = 0.0, LbX = 0.0, h = 0.0;
  int zone = -1;
  WingSectionGeometry(2.0, LaX, LbX, h, zone, 0);
  EXPECT_EQ(zone, 1);
  EXPECT_NEAR(h, 3.5, 1e-12);
  EXPECT_NEAR(LbX, 0.0, 1e-12);
  EXPECT_NEAR(LaX, 2.0, 1e-12);
  SetWing(1, 3.0, 2.0, 1.0, 0.5, 0.0, 4.0, 0.0, 0.5, 0.1);  // no rectangular part
  DeriveWingSlopes(1);
  WingSectionGeometry(0.0, LaX, LbX, h, zone, 1);
  EXPECT_EQ(zone, 0);
  EXPECT_NEAR(h, 3.5, 1e-12);
  EXPECT_NEAR(LaX, 4.0, 1e-12);
}
