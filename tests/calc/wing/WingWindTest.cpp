#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingWind.h"
#include "model/WingGeometry.h"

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

// Every point of the four influence families (1999 edition) for wing lengths 4 to 8 m, typed
// from the published tables.  At a whole length Lw the band's t is 0 (or 1 at 8 m), so one
// post of P = 1, M = 0 adds exactly P_ma to Mwa and P'_ma to M'wa, and one of P = 0, M = 1
// adds M_ma and M'_ma.  Half way between two points the value is their mean.
TEST(WingWindTables, EveryTabulatedPoint) {
  struct Row { int family; double Lw; int count; double d[4]; double v[4]; };
  // family: 0 P_ma (top), 1 P'_ma (bottom), 2 M_ma (top), 3 M'_ma (bottom)
  const Row rows[] = {
      {0, 4, 3, {1, 2, 4}, {0.45, 0.9, 1.7}},
      {0, 5, 3, {1, 2, 5}, {0.35, 0.76, 1.85}},
      {0, 6, 3, {1, 2, 6}, {0.2, 0.63, 1.85}},
      {0, 7, 4, {1, 2, 3, 7}, {0.2, 0.6, 0.89, 1.94}},
      {0, 8, 4, {1, 2, 3, 8}, {0.2, 0.55, 0.82, 1.94}},
      {1, 4, 3, {1, 2, 4}, {0.08, 0.24, 0.63}},
      {1, 5, 3, {1, 2, 5}, {0.07, 0.2, 0.63}},
      {1, 6, 4, {1, 2, 3, 6}, {0.07, 0.15, 0.28, 0.72}},
      {1, 7, 4, {1, 2, 4, 7}, {0.07, 0.12, 0.33, 0.754}},
      {1, 8, 4, {1, 2, 3, 8}, {0.07, 0.09, 0.19, 0.677}},
      {2, 4, 3, {1, 2, 4}, {0.143, 0.167, 0.167}},
      {2, 5, 3, {1, 2, 5}, {0.095, 0.133, 0.16}},
      {2, 6, 3, {1, 2, 6}, {0.079, 0.129, 0.15}},
      {2, 7, 3, {1, 2, 7}, {0.052, 0.117, 0.129}},
      {2, 8, 3, {1, 2, 8}, {0.033, 0.133, 0.133}},
      {3, 4, 3, {1, 2, 4}, {-0.079, -0.114, -0.133}},
      {3, 5, 3, {1, 2, 5}, {-0.057, -0.086, -0.126}},
      {3, 6, 3, {1, 2, 6}, {-0.048, -0.074, -0.119}},
      {3, 7, 3, {1, 2, 7}, {-0.038, -0.057, -0.1}},
      {3, 8, 4, {1, 3, 5, 8}, {-0.028, -0.052, -0.064, -0.064}},
  };
  auto coefficient = [](int family, double Lw, double d) {
    double top = 0.0, bottom = 0.0;
    const bool force = family <= 1;
    AddPostInfluence(Lw, d, force ? 1.0 : 0.0, force ? 0.0 : 1.0, top, bottom);
    return family % 2 == 0 ? top : bottom;
  };
  for (const Row& r : rows) {
    for (int k = 0; k < r.count; ++k) {
      EXPECT_NEAR(coefficient(r.family, r.Lw, r.d[k]), r.v[k], 1e-12)
          << "family " << r.family << " Lw " << r.Lw << " d " << r.d[k];
      if (k == 0) continue;
      const double mid = (r.d[k - 1] + r.d[k]) / 2.0;
      EXPECT_NEAR(coefficient(r.family, r.Lw, mid), (r.v[k - 1] + r.v[k]) / 2.0, 1e-12)
          << "family " << r.family << " Lw " << r.Lw << " d " << mid;
    }
  }
}

namespace {
// NEXCO wing 0 with a sloped top (root 3.5 m high, 1/m = -1/8: 3.45 m at the haunch end
// 0.4 m out), Tb 0.6, alpha1 1.2, alpha2 1.1, and the section forces of its root and haunch
// end entered directly: root MD 30 + ML 6, SD 20 + SL 4; haunch end MD 24 + ML 4.5,
// SD 18 + SL 3.6.  Post results: MomentTop 10 / 7, PostForce 12 / 9.
void DesignForcesWing(int otherLoad) {
  DesignCond.WingStandard = StandardNexco;
  double* d = DimWing[0].Dim;
  d[WingHb] = 3.0, d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.5;
  d[WingLa] = 2.0, d[WingLb] = 2.0, d[WingTb] = 0.6;
  DeriveWingSlopes(0);
  WingCondRecord& c = WingCond[0];
  c.Alpha1 = 1.2, c.Alpha2 = 1.1, c.OtherLoad = otherLoad, c.CornerCheck = 1;
  WingSection[0].SecDist[1] = 0.4;
  WingSection[0].ArbMoment[0] = 3.0;
  WingSection[0].ArbShear[0] = 7.0;
  WingForceRecord* f = WingForceResult[0];
  f[0].Ma = 30.0, f[0].Mb = 6.0, f[0].Sa = 20.0, f[0].Sb = 4.0;
  f[1].Ma = 24.0, f[1].Mb = 4.5, f[1].Sa = 18.0, f[1].Sb = 3.6;
  WingWind[0].MomentTop[0] = 10.0, WingWind[0].MomentTop[1] = 7.0;
  WingWind[0].PostForce[0] = 12.0, WingWind[0].PostForce[1] = 9.0;
}
}  // namespace

// Design forces per width: root M = 36/3.5 * 1.2 = 12.342857, S = 24/3.5 * 1.1 = 7.542857;
// haunch end M = 28.5/3.45 * 1.2 = 9.913043, S = 21.6/3.45 * 1.1 = 6.886957.  The four wind
// entries: +/- MomentTop added to M, +/- PostForce alpha2 / b added to S, entries 0 and 1 at
// the root (12 * 1.1 / 3.5 = 3.771429), 2 and 3 at the haunch end (9 * 1.1 / 3.45 = 2.869565).
// Corner (Tb/2 = 0.3): S 0.3 + M of the root, and SAdd 0.3 + MAdd of entry 0.
TEST_F(WingTest, WindEntriesAtTheRootAndTheHaunchEnd) {
  DesignForcesWing(3);
  NexcoDesignForces();
  const WingForceRecord* f = WingForceResult[0];
  EXPECT_NEAR(f[0].Width, 3.5, 1e-12);
  EXPECT_NEAR(f[1].Width, 3.45, 1e-12);
  EXPECT_NEAR(f[0].M, 12.342857, 1e-6);
  EXPECT_NEAR(f[0].S, 7.542857, 1e-6);
  EXPECT_NEAR(f[1].M, 9.913043, 1e-6);
  EXPECT_NEAR(f[1].S, 6.886957, 1e-6);
  const double MAdd[4] = {22.342857, 2.342857, 16.913043, 2.913043};
  const double SAdd[4] = {11.314286, 3.771429, 9.756522, 4.017391};
  for (int e = 0; e < 4; ++e) {
    EXPECT_NEAR(f[e].MAdd, MAdd[e], 1e-6) << e;
    EXPECT_NEAR(f[e].SAdd, SAdd[e], 1e-6) << e;
  }
  EXPECT_NEAR(WingCornerRebarUsed[0].Moment[0], 14.605714, 1e-6);
  EXPECT_NEAR(WingCornerRebarUsed[0].Moment[1], 25.737143, 1e-6);
}

// Arbitrary load (OtherLoad 2): Mf added per width, Sf alpha2 / b added: root
// MAdd = 12.342857 + 3, SAdd = 7 * 1.1 / 3.5 + 7.542857 = 9.742857; corner case 1
// 9.742857 * 0.3 + 15.342857 = 18.265714.  Without other load the additional case stays 0.
// A direct effective width of 2 m replaces the height: M = 36 / 2 * 1.2 = 21.6.
TEST_F(WingTest, ArbitraryLoadAndDirectWidthOfNexcoSections) {
  DesignForcesWing(2);
  NexcoDesignForces();
  const WingForceRecord& f = WingForceResult[0][0];
  EXPECT_NEAR(f.MAdd, 15.342857, 1e-6);
  EXPECT_NEAR(f.SAdd, 9.742857, 1e-6);
  EXPECT_NEAR(WingCornerRebarUsed[0].Moment[1], 18.265714, 1e-6);
  EXPECT_EQ(WingForceResult[0][2].MAdd, 0.0);  // no third section asked for

  ClearWingCalcRecords();
  DesignForcesWing(0);
  NexcoDesignForces();
  EXPECT_EQ(WingForceResult[0][0].MAdd, 0.0);
  EXPECT_EQ(WingForceResult[0][1].SAdd, 0.0);
  EXPECT_EQ(WingCornerRebarUsed[0].Moment[1], 0.0);

  WingCond[0].DirectWidth = 1;
  WingSection[0].EffWidth[0] = 2.0;
  NexcoDesignForces();
  EXPECT_NEAR(WingForceResult[0][0].Width, 2.0, 1e-12);
  EXPECT_NEAR(WingForceResult[0][0].M, 21.6, 1e-12);
}
