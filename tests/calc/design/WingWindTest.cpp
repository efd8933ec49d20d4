#include "WingTestFixture.h"
#include "calc/design/WingSections.h"
#include "calc/design/WingWind.h"

using namespace vek;
using vek::test::WingTest;

namespace {
// A NEXCO wing of length L (all rectangular, 3 m high) with a wind load q on posts of height
// h at pitch B, the first post l from the tip, and its haunch-end section at hc.
void WindWing(int i, double L, double q, double h, double B, double l, int kind, double hc) {
  double* d = DimWing[i].Dim;
  d[WingHb] = d[WingH1] = 3.0;
  d[WingLb] = L;
  d[WingT] = 0.5;
  WingCond[i].OtherLoad = kind;
  WingSection[i].SecDist[1] = hc;
  WingWind[i].WindLoad = q;
  WingWind[i].PostHeight = h;
  WingWind[i].PostPitch = B;
  WingWind[i].PostDist = l;
}
}  // namespace

// 1992 formula, Lw = 6, q = 2, h = 1, B = 2: P = q h B = 4, M = P h/2 = 2;
// Mtop = (0.05 * 6 + 0.3) * 2 + (0.75 * 6 - 0.65) * 4 = 1.2 + 15.4 = 16.6;
// Mbot = (0.3 * 6 - 0.75) * 4 - 0.35 * 2 = 4.2 - 0.7 = 3.5.  Posts: trunc((6 - 0.5)/2) + 1 = 3.
TEST_F(WingTest, Wind1992Formula) {
  Use(StandardNexco, 0);
  WindWing(0, 6.0, 2.0, 1.0, 2.0, 0.5, 1, 0.0);
  WindCollisionForces();
  EXPECT_NEAR(WingWind[0].MomentTop[0], 16.6, 1e-12);
  EXPECT_NEAR(WingWind[0].MomentBottom[0], 3.5, 1e-12);
  EXPECT_EQ(WingWind[0].PostCount[0], 3);
  EXPECT_NEAR(WingWind[0].PostForce[0], 12.0, 1e-12);
}

// Influence curves: below the first point the first value, beyond the last the last value,
// between points linear (P_ma of 6 m at d = 4: 0.63 + 1.22 * 2/4 = 1.24).
TEST(WingWindTables, CurveValues) {
  const WingInfluenceCurve c6 = {3, {1, 2, 6}, {0.2, 0.63, 1.85}};
  EXPECT_DOUBLE_EQ(TableValueAt(0.5, c6), 0.2);
  EXPECT_DOUBLE_EQ(TableValueAt(7.0, c6), 1.85);
  EXPECT_NEAR(TableValueAt(4.0, c6), 1.24, 1e-12);
  EXPECT_NEAR(TableValueAt(1.5, c6), 0.415, 1e-12);
}

// One post (B = 8) at d = 3 from the root of a 4.5 m section, q = 1, h = 1: P = 8, M = 4.
// Halfway between the 4 m and 5 m tables:
//   P_ma  = (1.3 + 1.1233333)/2 = 1.2116667     M_ma  = (0.167 + 0.142)/2 = 0.1545
//   P'_ma = (0.435 + 0.3433333)/2 = 0.3891667   M'_ma = (-0.1235 - 0.0993333)/2 = -0.1114167
// Mwa = 1.2116667 * 8 + 0.1545 * 4 = 10.311333; M'wa = 0.3891667 * 8 - 0.1114167 * 4 = 2.6676667.
TEST_F(WingTest, Wind1999InfluenceTables) {
  Use(StandardNexco, 0);
  WindWing(0, 4.5, 1.0, 1.0, 8.0, 1.5, 3, 0.0);
  WindCollisionForces();
  EXPECT_EQ(WingWind[0].PostCount[0], 1);
  EXPECT_NEAR(WingWind[0].MomentTop[0], 10.311333, 1e-6);
  EXPECT_NEAR(WingWind[0].MomentBottom[0], 2.6676667, 1e-6);
  EXPECT_EQ(WingCalcFlags.WindTableBand[0][0], 0);
}

// Wing lengths outside the tables take the nearest table and are flagged, never zero.
TEST_F(WingTest, Wind1999OutsideTheTablesUsesTheNearestBand) {
  Use(StandardNexco, 0);
  // Root Lw = 8.5, post at d = 8.5 - 1.5 = 7: 8 m curves P_ma 0.82 + 1.12 * 4/5 = 1.716,
  // M_ma 0.133; Mwa = 1.716 * 8 + 0.133 * 4 = 14.26.
  // Haunch end Lw = 3.5, post at d = 2: 4 m curves P_ma 0.9, M_ma 0.167; Mwa = 7.2 + 0.668.
  WindWing(1, 8.5, 1.0, 1.0, 8.0, 1.5, 3, 5.0);
  WindCollisionForces();
  EXPECT_NEAR(WingWind[1].MomentTop[0], 14.26, 1e-9);
  EXPECT_EQ(WingCalcFlags.WindTableBand[1][0], 1);
  EXPECT_NEAR(WingWind[1].MomentTop[1], 7.868, 1e-9);
  EXPECT_EQ(WingCalcFlags.WindTableBand[1][1], -1);
}

// No post stands beyond a section shorter than the distance of the first post from the tip:
// 0 posts (not 1), no force and no moment.
TEST_F(WingTest, NoPostBeyondTheSection) {
  EXPECT_EQ(WingPostCount(0.4, 0.5, 2.0), 0);
  EXPECT_EQ(WingPostCount(0.5, 0.5, 2.0), 1);
  EXPECT_EQ(WingPostCount(4.5, 0.5, 2.0), 3);
  Use(StandardNexco, 0);
  WindWing(2, 4.0, 2.0, 1.0, 2.0, 1.0, 1, 3.5);  // haunch-end section 0.5 from the tip
  WindCollisionForces();
  EXPECT_EQ(WingWind[2].PostCount[1], 0);
  EXPECT_EQ(WingWind[2].PostForce[1], 0.0);
  EXPECT_EQ(WingWind[2].MomentTop[1], 0.0);
}
