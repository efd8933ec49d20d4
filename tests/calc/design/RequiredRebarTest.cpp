#include <gtest/gtest.h>

#include "calc/design/RequiredRebar.h"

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
