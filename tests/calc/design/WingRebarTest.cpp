#include <cmath>

#include "WingTestFixture.h"
#include "calc/design/WingRebar.h"
#include "calc/design/WingResults.h"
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
