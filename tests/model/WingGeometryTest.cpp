// Slopes and heights of the wing outline against hand geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "model/WingGeometry.h"
#include "model/WingRecords.h"

using namespace vek;

namespace {

class WingGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    for (DimWingRecord& r : DimWing) r = DimWingRecord{};
  }
  static void Set(int w, double hb, double h1, double h2, double h3, double h4, double la,
                  double lb) {
    double* d = DimWing[w].Dim;
    d[WingHb] = hb;
    d[WingH1] = h1;
    d[WingH2] = h2;
    d[WingH3] = h3;
    d[WingH4] = h4;
    d[WingLa] = la;
    d[WingLb] = lb;
  }
};

}  // namespace

// Hb 4.0, h1 2.0, h2 1.0, h3 0.5, h4 0.5, La 2.0, Lb 1.0:
//   n = La / h2 = 2; D = (2 + 1 + 0.5) - (4 + 0.5) = -1; m = (La + Lb) / D = -3;
//   a = 1/2 - 1/(-3) = 5/6.  Heights with h3 (base Hb - h4 = 3.5):
//   root 3.5 + 0.5 = 4.0; x = 1 (end of the rectangular part) 3.5 - 1/3 + 0.5 = 11/3;
//   x = 2: (3 - 2)(5/6) + (2 - 0.5) + 0.5 = 17/6; tip x = 3: h1 = 2.0.
TEST_F(WingGeometryTest, SlopesAndHeightsOfATaperedWing) {
  Set(1, 4.0, 2.0, 1.0, 0.5, 0.5, 2.0, 1.0);
  DeriveWingSlopes(1);
  const double* d = DimWing[1].Dim;
  EXPECT_DOUBLE_EQ(d[WingSlopeN], 2.0);
  EXPECT_DOUBLE_EQ(d[WingSlopeM], -3.0);
  EXPECT_DOUBLE_EQ(d[WingSlopeA], 5.0 / 6.0);
  EXPECT_DOUBLE_EQ(WingHeightAt(1, 0.0, 1), 4.0);
  EXPECT_DOUBLE_EQ(WingHeightAt(1, 0.0, 0), 3.5);
  EXPECT_NEAR(WingHeightAt(1, 1.0, 1), 11.0 / 3.0, 1e-12);
  EXPECT_NEAR(WingHeightAt(1, 2.0, 1), 17.0 / 6.0, 1e-12);
  EXPECT_NEAR(WingHeightAt(1, 3.0, 1), 2.0, 1e-12);
  // Continuous at x = Lb: the trapezoid formula there gives 2 (5/6) + 1.5 + 0.5 = 11/3.
  EXPECT_NEAR(WingHeightAt(1, 1.0 + 1e-9, 1), 11.0 / 3.0, 1e-8);
  // Other wings are untouched.
  EXPECT_EQ(DimWing[0].Dim[WingSlopeN], 0.0);
}

// D = (2 + 1 + 0.5) - (3 + 0.5) = 0: m = 0, a = 1/n = 0.5; the rectangular part keeps the
// root height Hb - h4 = 2.5 (3.0 with h3).
TEST_F(WingGeometryTest, LevelTopGivesZeroTopSlope) {
  Set(0, 3.0, 2.0, 1.0, 0.5, 0.5, 2.0, 1.0);
  DeriveWingSlopes(0);
  EXPECT_EQ(DimWing[0].Dim[WingSlopeM], 0.0);
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingSlopeA], 0.5);
  EXPECT_DOUBLE_EQ(WingHeightAt(0, 0.5, 0), 2.5);
  EXPECT_DOUBLE_EQ(WingHeightAt(0, 0.5, 1), 3.0);
}

TEST_F(WingGeometryTest, NoTaperAndBadInputStayFinite) {
  // h2 = 0: n = 1 (no division by zero).  D = (2 + 0 + 0) - (2.5 + 0) = -0.5, m = 2 / -0.5 = -4,
  // a = 1 - 1/(-4) = 1.25.
  Set(2, 2.5, 2.0, 0.0, 0.0, 0.0, 1.0, 1.0);
  DeriveWingSlopes(2);
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingSlopeN], 1.0);
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingSlopeM], -4.0);
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingSlopeA], 1.25);
  // x = 0 is the root even with Lb = 0.
  Set(3, 2.5, 2.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  DeriveWingSlopes(3);
  EXPECT_DOUBLE_EQ(WingHeightAt(3, 0.0, 0), 2.5);

  // La = 0 with h2 > 0 and La + Lb = 0 are refused by the checks; the slopes stay finite.
  Set(2, 2.5, 2.0, 1.0, 0.0, 0.0, 0.0, 0.0);
  DeriveWingSlopes(2);
  for (int k = WingSlopeA; k <= WingSlopeM; ++k) EXPECT_TRUE(std::isfinite(DimWing[2].Dim[k]));

  // Wing indexes outside 0..3 touch nothing.
  DeriveWingSlopes(4);
  DeriveWingSlopes(-1);
  EXPECT_EQ(WingHeightAt(4, 1.0, 1), 0.0);
}
