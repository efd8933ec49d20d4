#include <gtest/gtest.h>

#include "calc/design/MinMaxRebar.h"

using namespace vek;

namespace {
constexpr double kG = 9.80665;
constexpr double kKgf = 0.0980665;  // 1 kgf/cm^2 in N/mm^2
}  // namespace

TEST(MinRebar, StrainBandAndTensileStrength) {
  EXPECT_DOUBLE_EQ(UltimateConcreteStrain(24), 0.0035);
  EXPECT_DOUBLE_EQ(UltimateConcreteStrain(50), 0.0035);
  EXPECT_NEAR(UltimateConcreteStrain(55), 0.003, 1e-15);
  EXPECT_DOUBLE_EQ(UltimateConcreteStrain(60), 0.0025);
  EXPECT_NEAR(FlexuralTensileStrength(24), 1.9137, 1e-4);  // 0.23 * 24^(2/3)
}

// sigma_ck = 24, h = 500, d = 450, As = 2000 mm^2, sigma_y = 345, Es = 200 kN/mm^2.
// Block C = 0.85 * 24 * 1000 * 0.8 x = 16320 x; the bars yield (strain far above 345/2e5):
//  N = 0:      C = 690 000 N, x = 42.279 mm, Mu = C (250 - 0.4x) + T * 200 = 298.83 kN*m
//  N = +500 kN: C = 1 190 000, x = 72.917, Mu = 400.79 kN*m
//  N = -200 kN: C = 490 000, x = 30.025, Mu = 254.62 kN*m (tension lowers Mu)
// fbk = 1.9137; Mc = (N/(b h) + fbk) b h^2 / 6: 79.74, 121.40 and 63.07 kN*m.
TEST(MinRebar, UltimateAndCrackingMomentsSI) {
  struct Case { double N, x, Mu, Mc; };
  const Case cases[] = {{0, 42.279, 298.83, 79.74}, {500, 72.917, 400.79, 121.40},
                        {-200, 30.025, 254.62, 63.07}};
  for (const Case& k : cases) {
    const MinRebarUltimateValues v =
        ComputeMinRebarUltimate(500, 450, -50, k.N, 1.0, 2000, 24, 345, 200, 200, 8, 0);
    EXPECT_EQ(v.Status, kUltimateOk) << k.N;
    EXPECT_NEAR(v.UltNeutralAxis, k.x, 0.001) << k.N;
    EXPECT_NEAR(v.UltimateMoment, k.Mu, 0.01) << k.N;
    EXPECT_NEAR(v.CrackingMoment, k.Mc, 0.01) << k.N;
    EXPECT_NEAR(v.FactoredMoment, 85.0, 1e-12);  // 1.7 * 50
    EXPECT_NEAR(v.UltTension, 690000, 1e-6);
    EXPECT_NEAR(v.UltLeverT, 200, 1e-12);
  }
  // 0.008 N / (0.008 sigma_sc + sigma_caN) = 0.008 * 5e5 / (1.6 + 8) = 416.67 mm^2.
  EXPECT_NEAR(ComputeMinRebarUltimate(500, 450, 0, 500, 1, 2000, 24, 345, 200, 200, 8, 0).AxialMinArea,
              416.667, 0.001);
  EXPECT_EQ(ComputeMinRebarUltimate(500, 450, 0, -500, 1, 2000, 24, 345, 200, 200, 8, 0).AxialMinArea, 0.0);
  // The increase factor scales N and the factored moment: 1.7 * 50 * 1.5.
  EXPECT_NEAR(ComputeMinRebarUltimate(500, 450, 50, 0, 1.5, 2000, 24, 345, 200, 200, 8, 0).FactoredMoment,
              127.5, 1e-12);
}

TEST(MinRebar, SectionsThatCannotReachAnUltimateState) {
  // Tension 800 kN above the yield force 690 kN of the bars: no Mu.
  MinRebarUltimateValues v = ComputeMinRebarUltimate(500, 450, 50, -800, 1, 2000, 24, 345, 200, 200, 8, 0);
  EXPECT_EQ(v.Status, kUltimateTensionNotCarried);
  EXPECT_EQ(v.UltimateMoment, 0.0);
  // Net tension 1000 kN / (1000 * 500) = 2 N/mm^2 > fbk: already cracked, Mc = 0.
  EXPECT_EQ(ComputeMinRebarUltimate(500, 450, 50, -1000, 1, 2000, 24, 345, 200, 200, 8, 0).CrackingMoment, 0.0);
  // A face not in tension (h = 0) gets neither moment.
  v = ComputeMinRebarUltimate(0, 450, 50, 0, 1, 2000, 24, 345, 200, 200, 8, 0);
  EXPECT_EQ(v.Status, kUltimateNoSection);
  EXPECT_EQ(v.UltimateMoment, 0.0);
  EXPECT_EQ(v.CrackingMoment, 0.0);
  // Compression above the block's capacity 0.68 * 24 * 1000 * 500 + 690 kN = 8850 kN.
  EXPECT_EQ(ComputeMinRebarUltimate(500, 450, 50, 9000, 1, 2000, 24, 345, 200, 200, 8, 0).Status,
            kUltimateOverCompressed);
}

// The same section in conventional units: sigma_ck = 24 N/mm^2 = 244.73 kgf/cm^2 etc. The
// kernels work in N/mm^2, so the moments are the SI ones divided by g (tf*m). Taking
// 0.23 * 244.73^(2/3) = 9.0 "kgf/cm^2" directly would halve fbk (the right one is
// 1.9137 N/mm^2 = 19.51 kgf/cm^2).
TEST(MinRebar, ConventionalUnitsConvert) {
  const MinRebarUltimateValues v = ComputeMinRebarUltimate(
      500, 450, 50 / kG, 500 / kG, 1, 2000, 24 / kKgf, 345 / kKgf, 200000 / kKgf / 1e6, 200 / kKgf,
      8 / kKgf, 1);
  EXPECT_NEAR(v.UltimateMoment * kG, 400.79, 0.01);
  EXPECT_NEAR(v.CrackingMoment * kG, 121.40, 0.01);
  EXPECT_NEAR(v.AxialMinArea, 416.667, 0.001);
  EXPECT_NEAR(v.UltTension * kG, 690000, 1e-3);  // kgf
  EXPECT_NEAR(v.FactoredMoment * kG, 85.0, 1e-9);
}

TEST(MinRebar, HeightsAreasAndDepths) {
  EXPECT_DOUBLE_EQ(MinRebarEndHeight(true, 0.5, 0.3, 1, 0, 0), 600.0);
  EXPECT_DOUBLE_EQ(MinRebarEndHeight(true, 0.5, 0.3, 1, 0, 1), 500.0);
  EXPECT_DOUBLE_EQ(MinRebarEndHeight(false, 0.5, 0.3, 1, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(MinRebarUsedArea(10, 6, 0, 0), 16.0);
  EXPECT_DOUBLE_EQ(MinRebarUsedArea(10, 6, 1, 0), 10.0);
  EXPECT_DOUBLE_EQ(MinRebarUsedArea(10, 6, 1, 1), 16.0);
  const double covers[2] = {70, 140}, areas[2] = {2000, 1000}, none[2] = {0, 0};
  EXPECT_NEAR(EffectiveDepthFromCovers(500, covers, areas), 500 - (140000 + 140000) / 3000.0, 1e-12);
  EXPECT_DOUBLE_EQ(EffectiveDepthFromCovers(500, covers, none), 430.0);
  EXPECT_DOUBLE_EQ(MinRebarAreaMethod2(450), 900.0);  // 0.002 * 1000 * 450
}

// Balanced failure, sigma_ck = 24, sigma_y = 345, Es = 200 kN/mm^2, d = 450 mm:
// ecu = 0.0035, ey = 0.001725, xb = 450 * 0.0035 / 0.005225 = 301.44 mm;
// Asb = 0.68 * 24 * 1000 * 301.44 / 345 = 14259.2 mm^2 (a steel ratio of 3.17 %);
// pb = 0.68 xb / d = 0.4555 is the block's share, not a steel ratio.
// With As' = 1000 mm^2: at d' = 50 the strain gives 583.9 N/mm^2, held at 345 -> +1000;
// at d' = 250: 700 * 51.44 / 301.44 = 119.44 -> +346.2. N = 500 kN: -500000 / 345.
TEST(MaxRebar, BalancedAreaFromEquilibrium) {
  struct Case { double N, dC, AsC, asb, sc; };
  const Case cases[] = {
      {0, 0, 0, 14259.2, 0},
      {0, 50, 1000, 15259.2, 345},
      {0, 250, 1000, 14605.4, 119.44},
      {500, 0, 0, 12809.9, 0},
      {-500, 0, 0, 15708.5, 0},
      {0, 400, 1000, 13595.7, -228.89},  // 700 * (301.44 - 400) / 301.44: bars in tension
      {0, 450, 1000, 13259.2, -345},     // at d' = d the strain is -ey: -345 exactly
  };
  for (const Case& k : cases) {
    const BalancedRebar b = BalancedRebarArea(k.N, 450, k.dC, 2000, k.AsC, 24, 345, 200, 0);
    ASSERT_TRUE(b.Computed);
    EXPECT_NEAR(b.Asb, k.asb, 0.1) << k.N << " " << k.dC;
    EXPECT_NEAR(b.CompressionSteelStress, k.sc, 0.01) << k.N << " " << k.dC;
  }
  const BalancedRebar b = BalancedRebarArea(0, 450, 0, 2000, 0, 24, 345, 200, 0);
  EXPECT_NEAR(b.NeutralAxis, 301.435, 0.001);
  EXPECT_NEAR(b.Pb, 0.4555, 0.0001);
  EXPECT_FALSE(BalancedRebarArea(0, 450, 0, 0, 0, 24, 345, 200, 0).Computed);
  // sigma_ck = 55: ecu = 0.003, xb = 450 * 0.003 / 0.004725 = 285.71, Asb = 0.68*55*1000*285.71/345.
  EXPECT_NEAR(BalancedRebarArea(0, 450, 0, 2000, 0, 55, 345, 200, 0).Asb, 0.68 * 55 * 1000 * 285.714 / 345, 0.5);
  // Conventional inputs of the same materials give the same area.
  EXPECT_NEAR(BalancedRebarArea(0, 450, 0, 2000, 0, 24 / kKgf, 345 / kKgf, 200000 / kKgf / 1e6, 1).Asb,
              14259.2, 0.1);
}
