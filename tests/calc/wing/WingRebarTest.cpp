#include <cmath>

#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingResults.h"
#include "model/RebarArrange.h"

using namespace vek;
using vek::test::WingTest;

namespace {

// A NEXCO wing (SI) whose corner is checked: n 15, sigma_ca 8, sigma_sa 180 (normal),
// 300 (wind) N/mm^2.  The corner section is set directly: height 0.6 m, cover 0.1 m
// (d = 50 cm, b = 100 cm).
void CornerWing(int otherLoad) {
  DesignCond.WingStandard = StandardNexco;
  DesignCond.UnitSystem = UnitsSI;
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0, v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = 180.0;
  v[WingSigmaSaWind] = 300.0;
  double* d = DimWing[0].Dim;
  d[WingH1] = d[WingHb] = 3.0, d[WingLb] = 5.0, d[WingT] = 0.5;
  d[WingCoverBack] = d[WingCoverFront] = 0.1, d[WingHaunchCover] = 0.1;
  WingCond[0].CornerCheck = 1;
  WingCond[0].OtherLoad = otherLoad;
  WingWind[0].Alpha = 1.0;
  WingSection[0].Beta = 1.2;
  WingCornerRebar& c = WingCornerRebarUsed[0];
  c.Height = 0.6;
  c.Moment[0] = 100.0;  // kN*m per m
  c.Moment[1] = 150.0;
}

}  // namespace

// The corner's normal case carries no post load, so it keeps sigma_sa even when the wing
// carries posts; only its other-load case takes alpha sigma_sa,w (wind) or beta sigma_sa.
// Required area at the steel criterion of a cracked singly reinforced section (steel at the
// allowable, b x^2/2 = n As (d - x), M = As sigma_s (d - x/3)), solved by bisection by hand;
// the concrete criterion needs less (1.99 and 4.97 cm^2):
//   M 100 kN*m, sigma_sa 18000 N/cm^2: 12.05637 cm^2 (x = 11.760 cm)
//   M 150 kN*m, sigma_sa,w 30000 N/cm^2: 10.80803 cm^2
//   M 150 kN*m, 1.2 * 18000 = 21600 N/cm^2: 15.20604 cm^2
TEST_F(WingTest, CornerNormalCaseKeepsTheNormalAllowables) {
  struct Case { int otherLoad; double normal, other; };
  const Case cases[] = {{3, 12.05637, 10.80803}, {1, 12.05637, 10.80803}, {2, 12.05637, 15.20604}};
  for (const Case& c : cases) {
    CornerWing(c.otherLoad);
    ComputeWingRequiredRebar();
    EXPECT_NEAR(WingCornerRebarUsed[0].RequiredArea[0], c.normal, 1e-4) << c.otherLoad;
    EXPECT_NEAR(WingCornerRebarUsed[0].RequiredArea[1], c.other, 1e-4) << c.otherLoad;
  }
}

// A record that needs no bars keeps the bars entered, whatever the sign of its (vanishing)
// moment; a NEXCO record with a requirement on the front face gets its bars there and D16 at
// 300 at the back.  D13 at 125 = 10.136 cm^2 exceeds 10.
TEST_F(WingTest, ChoosingBarsForTheFaceInTension) {
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  WingRebarSection rec{};
  rec.BarDia1 = 22, rec.BarPitch1 = 200;
  ChooseWingRecordBars(rec, -1e-9, 1);
  EXPECT_EQ(rec.BarDia1, 22);
  EXPECT_EQ(rec.BarPitch1, 200);
  EXPECT_EQ(rec.BarDia2, 16);
  EXPECT_EQ(rec.BarPitch2, 300);
  rec.RequiredArea = 10.0;
  ChooseWingRecordBars(rec, -5.0, 1);
  EXPECT_EQ(rec.BarDia2, 13);
  EXPECT_EQ(rec.BarPitch2, 125);
  EXPECT_EQ(rec.BarDia1, 16);
  EXPECT_EQ(rec.BarPitch1, 300);
  ChooseWingRecordBars(rec, 5.0, 0);  // guideline: one bar set at the back
  EXPECT_EQ(rec.BarDia1, 13);
  EXPECT_EQ(rec.BarPitch1, 125);
}

// NEXCO sections are doubly reinforced: back bars D19 at 125 (22.92 cm^2, D' = 10 cm), front
// bars D16 at 300 (6.62 cm^2, D = 8 cm), h = 50, n = 15.  By hand, cracked section
// b x^2/2 + n As' (x - d') = n As (d - x), I = b x^3/3 + n As' (x - d')^2 + n As (d - x)^2:
//   M = +50 kN*m/m, back face in tension (d = 40, d' = 8): x = 13.19176 cm,
//     sigma_c = M x / I = 202.1531, sigma_s = n M (d - x) / I = 6162.219 N/cm^2;
//     tau = 40 * 10 / 40 = 10 N/cm^2.
//   M = -30 kN*m/m, front face in tension (d = 42, d' = 10): x = 8.67647 cm,
//     sigma_c = 196.2363, sigma_s = 11305.21 N/cm^2; tau = 20 * 10 / 42 = 4.761905;
//     Ce = 1.4 - 0.4 * 0.12/0.7 = 1.331429, Cpt (pt = 6.62 / 42 = 0.15762 %) = 0.815238.
TEST_F(WingTest, NexcoSectionsTakeTheFaceInTension) {
  CornerWing(0);
  WingCond[0].CornerCheck = 0;
  RebarArrange.InputMethod = 0;
  DimWing[0].Dim[WingCoverFront] = 0.08;
  WingForceRecord* f = WingForceResult[0];
  f[0].M = 50.0, f[0].S = 40.0;
  f[1].M = -30.0, f[1].S = -20.0;
  for (int j = 0; j < 2; ++j) {
    WingRebarUsed[0][j].BarDia1 = 19, WingRebarUsed[0][j].BarPitch1 = 125;
    WingRebarUsed[0][j].BarDia2 = 16, WingRebarUsed[0][j].BarPitch2 = 300;
  }
  NexcoWingStresses();
  const WingRebarSection& back = WingRebarUsed[0][0];
  EXPECT_NEAR(back.NeutralAxis, 13.19176, 1e-4);
  EXPECT_NEAR(back.ConcreteStress, 202.1531, 1e-3);
  EXPECT_NEAR(back.SteelStress, 6162.219, 1e-2);
  EXPECT_NEAR(back.ShearStress, 10.0, 1e-12);
  const WingRebarSection& front = WingRebarUsed[0][1];
  EXPECT_NEAR(front.NeutralAxis, 8.67647, 1e-4);
  EXPECT_NEAR(front.ConcreteStress, 196.2363, 1e-3);
  EXPECT_NEAR(front.SteelStress, 11305.21, 1e-1);
  EXPECT_NEAR(front.ShearStress, 4.761905, 1e-6);
  EXPECT_NEAR(front.Ce, 1.331429, 1e-6);
  EXPECT_NEAR(front.Cpt, 0.815238, 1e-6);
}
