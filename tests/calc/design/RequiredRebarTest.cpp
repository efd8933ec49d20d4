#include <gtest/gtest.h>

#include "calc/design/RequiredRebar.h"
#include "calc/design/SectionStress.h"

using namespace vek;

// Outer face: M = -100 kN*m (tension outside) needs 13.51 cm^2 (b = 100, d = 45, n = 15,
// ssa = 180 N/mm^2: steel cubic root 11.63 cm, As = b x^2 / (2n (d - x))); inner face: no
// force, 0. Ratio 0 keeps each face's own need, ratio 1 gives both the larger, 0.5 half.
TEST(RequiredRebar, RatioOfCompressionBarsSharesTheLargerNeed) {
  struct Case { double ratio, out, in; };
  const Case cases[] = {{0.0, 13.509, 0.0}, {1.0, 13.509, 13.509}, {0.5, 13.509, 6.755}};
  for (const Case& k : cases) {
    const FaceRequirements f = RequiredRebarForFaces(-100, 0, 0, 0, 5, 5, 50, 18000, 1000, 15, k.ratio);
    EXPECT_NEAR(f.Out.Area, k.out, 0.001) << k.ratio;
    EXPECT_NEAR(f.In.Area, k.in, 0.001) << k.ratio;
  }
}

TEST(RequiredRebar, HeightAndCovers) {
  // 0.5 m slab with a 0.3 m haunch: 50 + 30/3 = 60 cm only at member ends without rigid zones.
  EXPECT_DOUBLE_EQ(EndSectionRequiredHeight(0.5, 0.3, 1, 0, 0), 60.0);
  EXPECT_DOUBLE_EQ(EndSectionRequiredHeight(0.5, 0.3, 1, 0, 1), 50.0);
  EXPECT_DOUBLE_EQ(EndSectionRequiredHeight(0.5, 0.3, 0, 0, 0), 50.0);
  EXPECT_DOUBLE_EQ(EndSectionRequiredHeight(0.5, 0.3, 1, 1, 0), 50.0);
  EXPECT_DOUBLE_EQ(RequiredRebarCover(70, 2.5), 9.5);
  EXPECT_DOUBLE_EQ(RequiredRebarCover(70, 0), 7.0);
  EXPECT_DOUBLE_EQ(RequiredRebarCover(0, 2.5), 0.0);
}

// Conventional units with axial compression: M = 10 tf*m (tension inside, cover2 = 5 cm),
// N = 20 tf, h = 50, n = 15, sigma_sa 1800 kgf/cm^2.  Moment about the tension bars
// Ms = 1e6 + 20000 * 20 = 1.4e6 kgf*cm.
// Steel at sigma_sa: sigma_c k (1 - k/3) / 2 b d^2 = Ms, k = n sc / (n sc + sigma_sa), solved
// by bisection: sc = 51.295, k d = 13.475 cm, As = (b d sc k / 2 - N) / sigma_sa = 8.0894.
// Concrete at sigma_ca = 80: sigma_ca b x (3d - x) / 6 = Ms gives x = 8.2864 cm, the bars at
// n sigma_ca (d - x) / x: As = (sigma_ca b x / 2 - N) / sigma_s = 2.4725 < 8.0894.
// At sigma_ca = 40: x = 17.939, sigma_s = 905.06, As = (40 * 100 * 17.939 / 2 - 20000) /
// 905.06 = 17.544: the concrete governs.
TEST(RequiredRebar, AxialCompressionInConventionalUnits) {
  EXPECT_NEAR(RequiredRebarArea(10, 20, 5, 5, 50, 1800, 80, 15), 8.0894, 0.0005);
  EXPECT_NEAR(RequiredRebarArea(10, 20, 5, 5, 50, 1800, 40, 15), 17.544, 0.0005);
  // A negative moment puts the tension bars at cover1 (5 cm), whatever cover2 is.
  EXPECT_NEAR(RequiredRebarArea(-10, 20, 5, 8, 50, 1800, 80, 15), 8.0894, 0.0005);
}
