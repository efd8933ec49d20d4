#include <gtest/gtest.h>

#include "calc/design/KernelMath.h"
#include "calc/design/ShearStress.h"
#include "calc/design/Stirrups.h"

namespace vek {
namespace {

const double kSpacings[kStirrupSpacings] = {100, 150, 200, 300};  // mm

TEST(Stirrups, ShareFactorByIncreaseMethod) {
  EXPECT_EQ(StirrupShareFactor(kIncreaseNexco11), 1.0);
  EXPECT_EQ(StirrupShareFactor(kIncreaseGuideline21), 1.0);
  for (int m : {0, 2, 4, -1}) EXPECT_EQ(StirrupShareFactor(m), 0.5) << m;
}

// SI, d = 60 cm, b = 1 m, k = 0.5, tau_a = 0.35 N/mm^2, sigma_sa = 180 N/mm^2, S = 300 kN:
// Sc = 0.5 * 0.35 * 1000 * 600 = 105 000 N = 105 kN, S'h = 300 - 105 = 195 kN,
// Aw = 1.15 S'h a / (sigma_sa d) = 1.15 * 195 000 a / (180 * 600) = 2.07639 a mm^2:
// 207.639, 311.458, 415.278, 622.917 mm^2.  A shear of the other sign needs the same.
TEST(Stirrups, FailingSectionNeedsStirrupsSI) {
  for (double S : {300.0, -300.0}) {
    const StirrupShares r = ComputeStirrupCheck(0.35, 0.5, S, 60, 0.5, 180, kSpacings, 1, kernel::kUnitsSI);
    EXPECT_EQ(r.Needed, 1);
    EXPECT_NEAR(r.ConcreteShare, 105.0, 1e-9);
    EXPECT_NEAR(r.StirrupShear, 195.0, 1e-9);
    const double want[kStirrupSpacings] = {207.639, 311.458, 415.278, 622.917};
    for (int i = 0; i < kStirrupSpacings; ++i) EXPECT_NEAR(r.Area[i], want[i], 0.001) << S << " " << i;
  }
}

// Conventional: tau_a = 3.5 kgf/cm^2, k = 1.0, d = 60 cm, sigma_sa = 1800 kgf/cm^2, S = 30 tf:
// Sc = 1.0 * 3.5 * 100 * 60 = 21 000 kgf = 21 tf, S'h = 9 tf; a = 100 mm = 10 cm:
// Aw = 1.15 * 9000 * 10 / (1800 * 60) = 0.958333 cm^2, linear in a.
TEST(Stirrups, FailingSectionNeedsStirrupsConventional) {
  const StirrupShares r = ComputeStirrupCheck(3.5, 5.0, 30, 60, 1.0, 1800, kSpacings, 1, kernel::kUnitsConventional);
  EXPECT_EQ(r.Needed, 1);
  EXPECT_NEAR(r.ConcreteShare, 21.0, 1e-9);
  EXPECT_NEAR(r.StirrupShear, 9.0, 1e-9);
  for (int i = 0; i < kStirrupSpacings; ++i)
    EXPECT_NEAR(r.Area[i], 0.958333 * kSpacings[i] / 100.0, 1e-6) << i;
}

// A passing section (tau <= tau_a, equality included) needs none and reports only Sc; with
// the stirrup switch off a failing one stores nothing; no depth computes no areas; a shear
// below the concrete's share (inconsistent input) gives no negative area.
TEST(Stirrups, PassingSectionsAndEdgeCases) {
  for (double tau : {0.30, 0.35}) {
    const StirrupShares r = ComputeStirrupCheck(0.35, tau, 300, 60, 0.5, 180, kSpacings, 1, kernel::kUnitsSI);
    EXPECT_EQ(r.Needed, 0) << tau;
    EXPECT_NEAR(r.ConcreteShare, 105.0, 1e-9) << tau;
    EXPECT_EQ(r.StirrupShear, 0.0) << tau;
    for (double a : r.Area) EXPECT_EQ(a, 0.0) << tau;
  }
  const StirrupShares off = ComputeStirrupCheck(0.35, 0.5, 300, 60, 0.5, 180, kSpacings, 0, kernel::kUnitsSI);
  EXPECT_EQ(off.Needed, 0);
  EXPECT_EQ(off.ConcreteShare, 0.0);
  for (double a : off.Area) EXPECT_EQ(a, 0.0);
  const StirrupShares flat = ComputeStirrupCheck(0.35, 0.5, 300, 0, 0.5, 180, kSpacings, 1, kernel::kUnitsSI);
  EXPECT_EQ(flat.Needed, 1);
  for (double a : flat.Area) EXPECT_EQ(a, 0.0);
  const StirrupShares low = ComputeStirrupCheck(0.35, 0.5, 50, 60, 0.5, 180, kSpacings, 1, kernel::kUnitsSI);
  EXPECT_NEAR(low.StirrupShear, -55.0, 1e-9);
  for (double a : low.Area) EXPECT_EQ(a, 0.0);
}

// Shear 100, 60, 20, -20 at 0, 1, 2, 3 m: 40 is reached at 1.5 m, 1.5 m from the start and
// 1.5 m from the end; 200 never.  The range: L1 = La + d - t/2 = 1.5 + 0.6 - 0.25 = 1.85,
// plus the cover 0.1: 1.95.
TEST(Stirrups, RangeFromTheShearCrossing) {
  const double x[4] = {0, 1, 2, 3}, s[4] = {100, 60, 20, -20};
  double La = -1;
  ASSERT_TRUE(ShearCrossingDistance(x, s, 4, 0, 40, La));
  EXPECT_NEAR(La, 1.5, 1e-12);
  La = -1;
  ASSERT_TRUE(ShearCrossingDistance(x, s, 4, 1, 40, La));
  EXPECT_NEAR(La, 1.5, 1e-12);
  La = -7;
  EXPECT_FALSE(ShearCrossingDistance(x, s, 4, 0, 200, La));
  EXPECT_EQ(La, -7);
  EXPECT_FALSE(ShearCrossingDistance(x, s, 1, 0, 100, La));
  // From the end the first crossing met counts: -20 -> 20 holds 0 at 2.5 m, 0.5 m from the end.
  ASSERT_TRUE(ShearCrossingDistance(x, s, 4, 1, 0, La));
  EXPECT_NEAR(La, 0.5, 1e-12);
  const StirrupRangeValues r = StirrupRangeFrom(1.5, 0.6, 0.5, 0.1);
  EXPECT_NEAR(r.L1, 1.85, 1e-12);
  EXPECT_NEAR(r.Range, 1.95, 1e-12);
}

}  // namespace
}  // namespace vek
