#include <gtest/gtest.h>

#include <cmath>

#include "calc/design/BearingCapacity.h"

using namespace vek;

namespace {

// Prandtl-Reissner factors of a vertical central load: Nq = e^(pi tan phi) tan^2(45 + phi/2),
// Nc = (Nq - 1) cot phi.
double PrandtlNq(double phi) {
  const double t = std::tan(phi * M_PI / 180.0);
  const double k = std::tan((45.0 + phi / 2.0) * M_PI / 180.0);
  return std::exp(M_PI * t) * k * k;
}
double PrandtlNc(double phi) { return (PrandtlNq(phi) - 1.0) / std::tan(phi * M_PI / 180.0); }

}  // namespace

// At tan theta = 0 the charts are the closed-form factors: at 30 degrees Nq 18.40 and
// Nc 30.14 (the chart's 18.4 and 30.1); the other curves lie within 5 % of them.
TEST(BearingCapacity, ChartsAgreeWithPrandtlReissner) {
  EXPECT_DOUBLE_EQ(BearingFactorNq(30, 0), 18.4);
  EXPECT_DOUBLE_EQ(BearingFactorNc(30, 0), 30.1);
  EXPECT_DOUBLE_EQ(BearingFactorNgamma(30, 0), 15.3);
  EXPECT_NEAR(BearingFactorNq(30, 0), PrandtlNq(30), 0.01);
  EXPECT_NEAR(BearingFactorNc(30, 0), PrandtlNc(30), 0.05);
  for (double phi : {20.0, 25.0, 35.0, 40.0}) {
    EXPECT_NEAR(BearingFactorNq(phi, 0) / PrandtlNq(phi), 1.0, 0.05) << phi;
    EXPECT_NEAR(BearingFactorNc(phi, 0) / PrandtlNc(phi), 1.0, 0.05) << phi;
  }
  // phi = 0: Nc = 5 (chart; pi + 2 = 5.14 in closed form), Nq = 1 (no friction: the
  // overburden alone), Ngamma = 0.
  EXPECT_DOUBLE_EQ(BearingFactorNc(0, 0), 5.0);
  EXPECT_DOUBLE_EQ(BearingFactorNq(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(BearingFactorNgamma(0, 0), 0.0);
}

TEST(BearingCapacity, ChartInterpolationAndLimits) {
  // 32.5 degrees: the mean of the 30 and 35 curves at grid points ((18.4 + 33)/2 = 25.7,
  // (15.5 + 26.5)/2 = 21), log-linear between them: sqrt(25.7 * 21) = 23.231 at 0.05.
  EXPECT_NEAR(BearingFactorNq(32.5, 0), 25.7, 1e-12);
  EXPECT_NEAR(BearingFactorNq(32.5, 0.05), 23.2314, 1e-4);
  // Past the last grid point of the curve its end closes the interval: Nq at 30 degrees ends
  // at 0.56 with 2.8; at 0.55 log-linear from (0.5, 4.8): 3.0632.
  EXPECT_NEAR(BearingFactorNq(30, 0.55), 3.0632, 1e-4);
  // Outside the charts.
  EXPECT_EQ(BearingFactorNq(30, 0.57), -1.0);
  EXPECT_EQ(BearingFactorNc(30, 0.95), -1.0);
  EXPECT_EQ(BearingFactorNc(46, 0), -1.0);
  EXPECT_EQ(BearingFactorNc(-1, 0), -1.0);
  EXPECT_EQ(BearingFactorNc(30, -0.1), -1.0);
  EXPECT_EQ(BearingFactorNq(0, 0.05), -1.0);
  EXPECT_EQ(BearingFactorNgamma(0, 0.05), -1.0);
  // The chart's last column: Nc at 45 degrees and tan theta = 1.2 reads 4.
  EXPECT_DOUBLE_EQ(BearingFactorNc(45, 1.2), 4.0);
}

namespace {

BearingCaseInput CentralStrip() {
  BearingCaseInput in{};
  in.UnitSystem = 0;
  in.B = 5;
  in.V = 1000;
  in.HG = 0;
  in.Xe = 2.5;
  in.Phi = 30;
  in.Cohesion = 0;
  in.DfPrime = 0;
  in.SafetyFactor = 3;
  in.Soil = BearingSoil{3, 19, 18};
  return in;
}

}  // namespace

// B = 5 m, central vertical load, c = 0, phi = 30, Df = 3 m, gamma2 = 18, gamma1 = 19:
// q = 54, q* = 5.4, Sq = 5.4^(-1/3) = 0.56999; B* = 5, Sgamma = 5^(-1/3) = 0.58480;
// Qu = 5 (19 * 0.5 * 5 * 15.3 * 0.58480 + 54 * 18.4 * 0.56999) = 5 (425.006 + 566.344)
// = 4956.75 kN/m; Qa = Qu / 3 = 1652.25 kN/m.
TEST(BearingCapacity, UltimateAndAllowableBearing) {
  BearingCaseInput in = CentralStrip();
  BearingCaseResult r = ComputeBearingCase(in);
  EXPECT_EQ(r.Status, kBearingComputed);
  EXPECT_NEAR(r.UltimateBearing, 4956.75, 0.01);
  EXPECT_NEAR(r.AllowableBearing, 1652.25, 0.01);
  EXPECT_EQ(r.BearingOk, 1);
  EXPECT_DOUBLE_EQ(r.EffectiveLoadWidth, 5.0);
  EXPECT_DOUBLE_EQ(r.Overburden, 54.0);
  EXPECT_DOUBLE_EQ(r.RatioC, 1.0);  // c* limited below at 1
  EXPECT_NEAR(r.SizeExponentB, -1.0 / 3.0, 1e-15);
  EXPECT_DOUBLE_EQ(r.ReferenceQ, 10.0);

  // Qa equal to V passes; just above fails.
  in.V = r.AllowableBearing;
  EXPECT_EQ(ComputeBearingCase(in).BearingOk, 1);
  in.V = r.AllowableBearing + 0.01;
  EXPECT_EQ(ComputeBearingCase(in).BearingOk, 0);

  // Embedment: Df' = 1 m gives kappa = 1 + 0.3 / 5 = 1.06 on the q and c terms:
  // 5 (425.006 + 1.06 * 566.344) = 5126.65.
  in = CentralStrip();
  in.DfPrime = 1;
  EXPECT_NEAR(ComputeBearingCase(in).UltimateBearing, 5126.65, 0.01);
}

TEST(BearingCapacity, EccentricityAndSizeLimits) {
  BearingCaseInput in = CentralStrip();
  in.Xe = 2.0004;  // B/2 - xe = 0.4996, rounded to 0.5: Be = 4
  BearingCaseResult r = ComputeBearingCase(in);
  EXPECT_DOUBLE_EQ(r.Eccentricity, 0.5);
  EXPECT_DOUBLE_EQ(r.EffectiveLoadWidth, 4.0);
  in.Xe = 0.25;  // Be = 0.5 m: B* held at 1
  r = ComputeBearingCase(in);
  EXPECT_DOUBLE_EQ(r.RatioB, 1.0);
  EXPECT_DOUBLE_EQ(r.SizeFactorSgamma, 1.0);
  in = CentralStrip();
  in.Cohesion = 200;  // c* = 20 held at 10
  EXPECT_DOUBLE_EQ(ComputeBearingCase(in).RatioC, 10.0);
}

// Cases that cannot be computed fail instead of passing with a stale or meaningless Qa.
TEST(BearingCapacity, UncomputableCasesFail) {
  BearingCaseInput in = CentralStrip();
  in.Xe = 0;  // resultant at the edge: Be = 0
  in.V = -10;
  BearingCaseResult r = ComputeBearingCase(in);
  EXPECT_EQ(r.Status, kBearingNoEffectiveWidth);
  EXPECT_EQ(r.BearingOk, 0);
  EXPECT_EQ(r.AllowableBearing, 0.0);

  in = CentralStrip();
  in.HG = 950;  // tan theta = 0.95 beyond the 30-degree curves
  r = ComputeBearingCase(in);
  EXPECT_EQ(r.Status, kBearingOutsideChart);
  EXPECT_EQ(r.FactorNq, -1.0);
  EXPECT_EQ(r.UltimateBearing, 0.0);
  EXPECT_EQ(r.BearingOk, 0);

  in = CentralStrip();
  in.V = 0;
  in.HG = 10;  // horizontal force alone
  EXPECT_EQ(ComputeBearingCase(in).Status, kBearingOutsideChart);

  in = CentralStrip();
  in.SafetyFactor = 0;
  r = ComputeBearingCase(in);
  EXPECT_EQ(r.Status, kBearingNoSafetyFactor);
  EXPECT_EQ(r.BearingOk, 0);
}

// Derived embedment: H = 2.5, pavement 0.1 (22.5), fill 0.4 (18): Df = 3.0;
// dry: gamma2 = (2.9 * 18 + 0.1 * 22.5) / 3 = 18.15, gamma1 = gamma_t = 19;
// water hw = 1.5 (buoyancy case): gamma2 = (1.5 * 9 + 1.4 * 18 + 2.25) / 3 = 13.65,
// gamma1 = 20 - 9.8 = 10.2.
TEST(BearingCapacity, EmbedmentAndUnitWeights) {
  BearingSoilInput in{};
  in.H = 2.5;
  in.Pavement = 0.1;
  in.Fill = 0.4;
  in.GammaT = 19;
  in.GammaSat = 20;
  in.GammaW = 9.8;
  in.GammaSoil = 18;
  in.GammaSubmerged = 9;
  in.GammaPavement = 22.5;
  in.WaterLevel = 1.5;
  BearingSoil s = BearingSoilFor(in);
  EXPECT_DOUBLE_EQ(s.Df, 3.0);
  EXPECT_NEAR(s.Gamma2, 18.15, 1e-12);
  EXPECT_DOUBLE_EQ(s.Gamma1, 19.0);
  in.BuoyancyCase = 1;
  s = BearingSoilFor(in);
  EXPECT_NEAR(s.Gamma2, 13.65, 1e-12);
  EXPECT_NEAR(s.Gamma1, 10.2, 1e-12);
  in.Entered = 1;
  in.DfEntered = 2;
  in.Gamma2Wet = 17;
  s = BearingSoilFor(in);
  EXPECT_DOUBLE_EQ(s.Df, 2.0);
  EXPECT_DOUBLE_EQ(s.Gamma2, 17.0);
  EXPECT_DOUBLE_EQ(BearingConstantsFor(1).ReferenceC, 1.0);
}
