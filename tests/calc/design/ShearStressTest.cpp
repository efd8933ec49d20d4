#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/design/ShearStress.h"
#include "calc/design/Stirrups.h"

using namespace vek;

// Ce at its breakpoints (1.4 at 0.3 m, 1.0 at 1 m, 0.7 at 3 m, 0.6 at 5 m, 0.5 at 10 m) and
// on the linear pieces between them.
TEST(ShearFactors, DepthFactor) {
  struct Case { double d, ce; };
  const Case cases[] = {{0.1, 1.4},  {0.3, 1.4},  {0.65, 1.2}, {1.0, 1.0}, {2.0, 0.85},
                        {3.0, 0.7},  {4.0, 0.65}, {5.0, 0.6},  {7.5, 0.55}, {10.0, 0.5},
                        {12.0, 0.5}};
  for (const Case& k : cases) EXPECT_NEAR(ShearDepthFactor(k.d), k.ce, 1e-12) << k.d;
}

// Cpt at its breakpoints (0.7 at 0.1 %, 0.9 at 0.2 %, 1.0 at 0.3 %, 1.2 at 0.5 %, 1.5 at 1 %).
TEST(ShearFactors, RebarRatioFactor) {
  struct Case { double pt, cpt; };
  const Case cases[] = {{0.0, 0.7}, {0.1, 0.7}, {0.15, 0.8}, {0.2, 0.9}, {0.3, 1.0},
                        {0.4, 1.1}, {0.5, 1.2}, {0.75, 1.35}, {1.0, 1.5}, {2.0, 1.5}};
  for (const Case& k : cases) EXPECT_NEAR(ShearRebarRatioFactor(k.pt), k.cpt, 1e-12) << k.pt;
}

// M0 = N h / 6. M = 100, N = 500, h = 0.6: M0 = 50; CN = 1.5 (methods 1, 3), 1.25 (others).
// M = 10: 1 + 5 capped at 2. A zero moment gives 1.  Axial tension lowers it:
// CN = 1 + 2 M0 / |M| (methods 1, 3), 1 + M0 / |M| (others), at least 0: M = 200,
// N = -500: M0 = -50, 0.5 and 0.75; M = 100: 0 and 0.5; M = 10: 0; no moment: 0.
TEST(ShearFactors, AxialForceFactor) {
  struct Case { double M, N; int method; double cn, m0; };
  const Case cases[] = {
      {100, 500, kIncreaseNexco11, 1.5, 50},      {100, 500, kIncreaseGuideline21, 1.5, 50},
      {100, 500, kIncreaseNexco4, 1.25, 50},      {-100, 500, kIncreaseNexco11, 1.5, 50},
      {10, 500, kIncreaseNexco11, 2.0, 50},       {10, 500, kIncreaseNexco4, 2.0, 50},
      {0, 500, kIncreaseNexco11, 1.0, 50},        {100, 0, kIncreaseNexco11, 1.0, 0},
      {200, -500, kIncreaseNexco11, 0.5, -50},    {200, -500, kIncreaseGuideline21, 0.5, -50},
      {-200, -500, kIncreaseNexco4, 0.75, -50},   {100, -500, kIncreaseNexco11, 0.0, -50},
      {100, -500, kIncreaseNexco4, 0.5, -50},     {10, -500, kIncreaseNexco4, 0.0, -50},
      {0, -500, kIncreaseNexco11, 0.0, -50},
  };
  for (const Case& k : cases) {
    double m0 = 0;
    EXPECT_NEAR(ShearAxialForceFactor(k.M, k.N, 0.6, k.method, m0), k.cn, 1e-12) << k.M << " " << k.N;
    EXPECT_NEAR(m0, k.m0, 1e-12);
  }
}

TEST(ShearFactors, IncreaseFactorAlpha) {
  // Method 0: at the node (a = 0) 2.0; a = 0.5, d = 0.45: 2 - 0.5 * 1.1111 = 1.4444;
  // far away never below 1; a zero depth gives no increase.
  EXPECT_DOUBLE_EQ(ComputeAllowableShearFactor(0, kIncreaseGuideline11, 0.5, 0, 0.45, 20, 100, 500).Alpha, 2.0);
  EXPECT_NEAR(ComputeAllowableShearFactor(0, kIncreaseGuideline11, 0.5, 0.5, 0.45, 20, 100, 500).Alpha,
              2.0 - 0.5 * 0.5 / 0.45, 1e-12);
  EXPECT_DOUBLE_EQ(ComputeAllowableShearFactor(0, kIncreaseGuideline11, 0.5, 2, 0.45, 20, 100, 500).Alpha, 1.0);
  EXPECT_DOUBLE_EQ(ComputeAllowableShearFactor(0, kIncreaseGuideline11, 0.5, 0, 0, 20, 100, 500).Alpha, 1.0);

  // Method 1: As = 20 cm^2, d = 0.45 m: pt = 20 / 45 = 0.4444 % -> Cpt = 1.1444;
  // Ce(0.45) = 1.4 - 0.15 * 0.4 / 0.7 = 1.3143; h = 0.5, M0 = 500 * 0.5 / 6 = 41.667,
  // CN = 1.4167; alpha = 2.1308.
  const ShearFactors f = ComputeAllowableShearFactor(1, kIncreaseNexco11, 0.5, 0, 0.45, 20, 100, 500);
  EXPECT_TRUE(f.CorrectionsComputed);
  EXPECT_NEAR(f.FactorPt, 1.14444, 1e-5);
  EXPECT_NEAR(f.FactorE, 1.31429, 1e-5);
  EXPECT_NEAR(f.FactorN, 1.41667, 1e-5);
  EXPECT_NEAR(f.Alpha, 2.13085, 1e-5);
  EXPECT_NEAR(f.Inertia, 0.5 * 0.5 * 0.5 / 12, 1e-15);
  EXPECT_DOUBLE_EQ(f.FibreDistance, 0.25);

  // Method 2 of the increase: CN alone (1 + 0.41667 / 2).
  EXPECT_NEAR(ComputeAllowableShearFactor(0, kIncreaseNexco4, 0.5, 0, 0.45, 20, 100, 500).Alpha,
              1.208333, 1e-6);
  // Design method 2 keeps tau_a1 alone and computes nothing.
  const ShearFactors plain = ComputeAllowableShearFactor(2, kIncreaseNexco11, 0.5, 0, 0.45, 20, 100, 500);
  EXPECT_EQ(plain.Alpha, 1.0);
  EXPECT_FALSE(plain.CorrectionsComputed);
}

// The range an engineer may type for alpha is what each method gives at the ends of its
// tables: a sweep over depth, bar ratio, distance and forces stays inside it and reaches both
// ends (CN 0 under axial tension, 1.5 x 1.4 x 2 = 4.2; max(1, 2 - 0.5 a/d) between 1 and 2;
// CN alone between 0 and 2); design method 2 gives 1 alone.
TEST(ShearFactors, IncreaseFactorRangeOfEachMethod) {
  struct Case {
    int design, increase;
    double lo, hi;
  };
  // Axial tension lowers CN to 0, and with it alpha under the methods that take CN.
  for (const Case& c : {Case{0, kIncreaseGuideline11, 1.0, 2.0}, Case{1, kIncreaseNexco11, 0.0, 4.2},
                        Case{0, kIncreaseNexco4, 0.0, 2.0}, Case{1, kIncreaseGuideline21, 0.0, 4.2},
                        Case{2, kIncreaseNexco11, 1.0, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "design " << c.design << " increase " << c.increase);
    const ShearFactorRange r = ShearIncreaseFactorRange(c.design, c.increase);
    EXPECT_DOUBLE_EQ(r.Min, c.lo);
    EXPECT_DOUBLE_EQ(r.Max, c.hi);
    double lo = 1e9, hi = -1e9;
    for (double d : {0.1, 0.45, 2.0, 12.0})
      for (double As : {0.0, 5.0, 50.0, 500.0})
        for (double a : {0.0, 0.5, 10.0})
          for (double M : {0.0, 1.0, 100.0})
            for (double N : {-100.0, 0.0, 50.0, 1e4}) {
              const double alpha = ComputeAllowableShearFactor(c.design, c.increase, d + 0.1, a, d, As, M, N).Alpha;
              lo = std::min(lo, alpha);
              hi = std::max(hi, alpha);
            }
    EXPECT_NEAR(lo, c.lo, 1e-9);
    EXPECT_NEAR(hi, c.hi, 1e-9);
  }
}

TEST(ShearFactors, MeanStressAndHaunchHeight) {
  // 500 kN over 1000 mm x 450 mm = 1.111 N/mm^2; 50 tf over 100 cm x 45 cm = 11.11 kgf/cm^2.
  EXPECT_NEAR(MeanShearStress(500, 45, 0), 1.11111, 1e-5);
  EXPECT_NEAR(MeanShearStress(-50, 45, 1), 11.1111, 1e-4);
  EXPECT_TRUE(std::isinf(MeanShearStress(500, 0, 0)));
  EXPECT_EQ(MeanShearStress(0, 0, 0), 0.0);
  // t = 0.5, a = 0.3, c = 0.9: T/2 = 0.4 < 0.9, x = 0.5; min(0.5 + 0.5*0.3/0.9, 0.5 + 0.5/3)
  // = min(0.6667, 0.6667); c = 0.3 <= T/2: t.
  EXPECT_NEAR(HaunchShearHeightOf(0.5, 0.3, 0.9), 0.66667, 1e-5);
  EXPECT_NEAR(HaunchShearHeightOf(0.5, 0.15, 0.9), 0.5 + 0.575 * 0.15 / 0.9, 1e-12);
  EXPECT_DOUBLE_EQ(HaunchShearHeightOf(0.5, 0.3, 0.3), 0.5);
}

// SI: tau_a = 0.36 N/mm^2, k = 0.5, d = 450 mm, S = 500 kN: Sc = 0.5*0.36*1000*450 N
// = 81.0 kN, S'h = 419 kN; Aw = 1.15 S'h a / (180 * 450) = 5.9488 a mm^2
// (125: 743.6, 150: 892.3, 250: 1487.2, 300: 1784.6).
TEST(Stirrups, AreasSI) {
  const double spacings[] = {125, 150, 250, 300};
  const StirrupShares r = ComputeStirrupCheck(0.36, MeanShearStress(500, 45, 0), 500, 45, 0.5, 180, spacings, 1, 0);
  EXPECT_EQ(r.Needed, 1);
  EXPECT_NEAR(r.ConcreteShare, 81.0, 1e-9);
  EXPECT_NEAR(r.StirrupShear, 419.0, 1e-9);
  const double expected[] = {743.60, 892.31, 1487.19, 1784.63};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.Area[i], expected[i], 0.01) << i;

  // Switch off: nothing stored.
  const StirrupShares off = ComputeStirrupCheck(0.36, 1.11, 500, 45, 0.5, 180, spacings, 0, 0);
  EXPECT_EQ(off.Needed, 0);
  EXPECT_EQ(off.ConcreteShare, 0.0);
  // Concrete suffices: only the share, 0.5 * 0.36 * 45 * 10 = 81 kN.
  const StirrupShares ok = ComputeStirrupCheck(0.36, 0.3, 135, 45, 0.5, 180, spacings, 1, 0);
  EXPECT_EQ(ok.Needed, 0);
  EXPECT_NEAR(ok.ConcreteShare, 81.0, 1e-9);
  EXPECT_EQ(ok.Area[1], 0.0);
  // A concrete share above the design shear gives no negative area.
  const StirrupShares neg = ComputeStirrupCheck(0.36, 1.0, 10, 45, 0.5, 180, spacings, 1, 0);
  EXPECT_EQ(neg.Area[0], 0.0);
}

// Conventional: tau_a = 3.6 kgf/cm^2, d = 45 cm, S = 50 tf, sigma_sa = 1800 kgf/cm^2:
// Sc = 0.5 * 3.6 * 100 * 45 = 8100 kgf = 8.1 tf; S'h = 41.9 tf;
// Aw(150 mm = 15 cm) = 1.15 * 41900 * 15 / (1800 * 45) = 8.923 cm^2 (the SI 892.3 mm^2).
TEST(Stirrups, AreasConventional) {
  const double spacings[] = {125, 150, 250, 300};
  const StirrupShares r = ComputeStirrupCheck(3.6, MeanShearStress(50, 45, 1), 50, 45, 0.5, 1800, spacings, 1, 1);
  EXPECT_EQ(r.Needed, 1);
  EXPECT_NEAR(r.ConcreteShare, 8.1, 1e-12);
  EXPECT_NEAR(r.StirrupShear, 41.9, 1e-12);
  EXPECT_NEAR(r.Area[1], 8.9231, 1e-4);
  // Concrete suffices: the share in tf (8.1), not the SI factor's 810.
  EXPECT_NEAR(ComputeStirrupCheck(3.6, 1.1, 5, 45, 0.5, 1800, spacings, 1, 1).ConcreteShare, 8.1, 1e-12);
  EXPECT_EQ(StirrupShareFactor(kIncreaseNexco11), 1.0);
  EXPECT_EQ(StirrupShareFactor(kIncreaseGuideline21), 1.0);
  EXPECT_EQ(StirrupShareFactor(kIncreaseGuideline11), 0.5);
  EXPECT_EQ(StirrupShareFactor(kIncreaseNexco4), 0.5);
}

// Shear 100, 50, 0, -50, -100 over 0..4 m: the capacity 60 is reached 0.8 m from the start;
// -60 is reached 0.8 m from the end. A diagram of one sign at both ends (80, 40, 10, 40, 80)
// reaches 60 at 0.5 m from either end: scanning from the far end would give 3.5 m.
TEST(Stirrups, RangeFromCrossing) {
  const double x[] = {0, 1, 2, 3, 4};
  const double s1[] = {100, 50, 0, -50, -100};
  double La = -1;
  ASSERT_TRUE(ShearCrossingDistance(x, s1, 5, 0, 60, La));
  EXPECT_NEAR(La, 0.8, 1e-12);
  ASSERT_TRUE(ShearCrossingDistance(x, s1, 5, 1, -60, La));
  EXPECT_NEAR(La, 0.8, 1e-12);
  const double s2[] = {80, 40, 10, 40, 80};
  ASSERT_TRUE(ShearCrossingDistance(x, s2, 5, 1, 60, La));
  EXPECT_NEAR(La, 0.5, 1e-12);
  La = -1;
  EXPECT_FALSE(ShearCrossingDistance(x, s1, 5, 0, 150, La));
  EXPECT_EQ(La, -1.0);
  // L1 = 0.8 + 0.45 - 0.5/2 = 1.0, range 1.0 + 0.07.
  const StirrupRangeValues v = StirrupRangeFrom(0.8, 0.45, 0.5, 0.07);
  EXPECT_NEAR(v.L1, 1.0, 1e-12);
  EXPECT_NEAR(v.Range, 1.07, 1e-12);
}
