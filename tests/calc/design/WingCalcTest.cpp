#include <cmath>

#include "WingTestFixture.h"
#include "calc/design/WingCalc.h"
#include "calc/design/WingRebar.h"
#include "calc/design/WingSections.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"

using namespace vek;
using vek::test::WingTest;

namespace {

// Allowables of the wings: sigma_ca 8, n 15, sigma_sa 180 (normal, anchorage, wind), N/mm^2.
void WingAllowables() {
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0;
  v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = v[WingSigmaSaWind] = 180.0;
}

// Four equal guideline wings (SI): root height 3.5, T = 0.5, D' = 0.1 (d = 40 cm), K 0.5,
// gamma 19, q 10.  Root forces per width (see the guideline test): M = 405.29167/3.5 =
// 115.7976 kN*m/m, S = 234.95833/3.5 = 67.1310 kN/m.
void GuidelineWings() {
  DesignCond.WingStandard = StandardH11;
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  WingAllowables();
  AllowStress.N = 8.0;  // the box's modular ratio must not reach the wings
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = 3.0, d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.5;
    d[WingLa] = 2.0, d[WingLb] = 2.0, d[WingT] = 0.5, d[WingCoverBack] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.EarthCoefK = 0.5, c.SoilGamma = 19.0, c.Surcharge = 10.0, c.Alpha1 = c.Alpha2 = 1.0;
    c.ArbPosCount = 0;
    WingSection[i].Beta = 1.5;
  }
}

}  // namespace

// Mode 0 chooses the bars: the root needs 17.906 cm^2 (steel criterion, b = 100, d = 40,
// n = 15, sigma_sa = 18000 N/cm^2; the concrete needs only 6.18), so D13 and D16 at 125 mm
// (10.14, 15.89) are too small and D19 at 125 (22.92) is taken.  Its stresses by the cracked
// singly reinforced section: x = 13.499 cm, sigma_s = M / (As (d - x/3)) = 142.316 N/mm^2,
// sigma_c = 2M / (b x (d - x/3)) = 4.8328 N/mm^2; tau = S / (b d) = 0.16783 N/mm^2.
TEST_F(WingTest, FullRunChoosesBarsAndChecksThemWithTheWingsModularRatio) {
  GuidelineWings();
  EXPECT_EQ(RunWingCalculation(0), 0);
  for (int i = 0; i < kWingCount; ++i) {
    const WingRebarSection& r = WingRebarUsed[i][0];
    EXPECT_NEAR(r.RequiredArea, 17.906, 1e-3) << i;
    EXPECT_EQ(r.BarDia1, 19);
    EXPECT_EQ(r.BarPitch1, 125);
    EXPECT_NEAR(r.NeutralAxis, 13.4989, 1e-4);
    EXPECT_NEAR(r.SteelStress, 142.3155, 1e-3);
    EXPECT_NEAR(r.ConcreteStress, 4.83278, 1e-4);
    EXPECT_NEAR(r.ShearStress, 0.167827, 1e-6);
  }
  EXPECT_EQ(WingCond[0].ArbPosCount, 0);  // the user's count is untouched
}

// Mode 1 keeps the user's bars (D29 at 250: 25.696 cm^2): sigma_s = 127.690 N/mm^2,
// sigma_c = 4.6463 (x = 14.1236 cm).
TEST_F(WingTest, ModeOneKeepsTheUsersBars) {
  GuidelineWings();
  for (int i = 0; i < kWingCount; ++i) {
    WingRebarUsed[i][0].BarDia1 = 29;
    WingRebarUsed[i][0].BarPitch1 = 250;
  }
  RunWingCalculation(1);
  for (int i = 0; i < kWingCount; ++i) {
    const WingRebarSection& r = WingRebarUsed[i][0];
    EXPECT_EQ(r.BarDia1, 29);
    EXPECT_EQ(r.BarPitch1, 250);
    EXPECT_NEAR(r.SteelStress, 127.6898, 1e-3);
    EXPECT_NEAR(r.ConcreteStress, 4.64629, 1e-4);
  }
}

// A partial code w * 100 + c re-chooses one group of one wing from the last required areas
// and recomputes nothing; 105 and 400 do nothing.  The additional case has the allowables
// raised by beta = 1.5 (sigma_sa 27000 N/cm^2): it needs 11.72 cm^2, D16 at 125 (15.89).
TEST_F(WingTest, PartialCodesReChooseOneGroupOfOneWing) {
  GuidelineWings();
  RunWingCalculation(0);
  const double stress = WingRebarUsed[0][0].SteelStress;
  auto clearBars = [] {
    for (int i = 0; i < kWingCount; ++i) {
      WingRebarUsed[i][0].BarDia1 = WingRebarUsedAdd[i][0].BarDia1 = 0;
      WingCornerRebarUsed[i].CornerBarDia[0] = 0;
      WingCornerRebarUsed[i].RequiredArea[0] = 10.0;  // D13 at 125 (10.136) fits
      WingCond[i].CornerCheck = 1;
    }
  };
  for (int w = 0; w < kWingCount; ++w) {
    for (const int c : {2, 3, 4}) {
      clearBars();
      RunWingCalculation(w * 100 + c);
      for (int i = 0; i < kWingCount; ++i) {
        const bool mine = i == w;
        EXPECT_EQ(WingRebarUsed[i][0].BarDia1, mine && c == 2 ? 19 : 0) << w << c << i;
        EXPECT_EQ(WingRebarUsedAdd[i][0].BarDia1, mine && c == 3 ? 16 : 0) << w << c << i;
        EXPECT_EQ(WingCornerRebarUsed[i].CornerBarDia[0], mine && c == 4 ? 13 : 0) << w << c << i;
      }
      EXPECT_EQ(WingRebarUsed[0][0].SteelStress, stress);  // nothing recomputed
    }
  }
  for (const int code : {105, 400, 1, -3}) {
    clearBars();
    if (code == 1) continue;  // mode 1 is a full run, not a partial code
    RunWingCalculation(code);
    for (int i = 0; i < kWingCount; ++i) EXPECT_EQ(WingRebarUsed[i][0].BarDia1, 0) << code;
  }
  EXPECT_EQ(WingOfCode(99), 0);
  EXPECT_EQ(WingOfCode(199), 1);
  EXPECT_EQ(WingOfCode(302), 3);
}

// Without any wing the run clears the results and leaves everything 0.
TEST_F(WingTest, NoWingLeavesZeroResults) {
  DesignCond.UnitSystem = UnitsSI;
  WingRebarUsed[2][1].SteelStress = 5.0;
  RunWingCalculation(0);
  EXPECT_EQ(WingRebarUsed[2][1].SteelStress, 0.0);
  EXPECT_EQ(WingForceResult[0][0].M, 0.0);
}

// A required area that no bar meets leaves the section without bars and flags it, so the
// report shows a failure instead of zero stresses.  The largest bar tried, D51 at 25 mm,
// gives 20.27 * 40 = 810.8 cm^2, short of 900.
TEST_F(WingTest, NoBarFitsIsFlagged) {
  GuidelineWings();
  int dia = 13, spacing = 125;
  EXPECT_EQ(ChooseWingBar(900.0, dia, spacing), -2);
  EXPECT_EQ(dia, 0);
  EXPECT_EQ(spacing, 0);
  EXPECT_EQ(ChooseWingBar(0.0, dia, spacing), 0);  // nothing to do, nothing written
  WingRebarUsed[1][0].BarDia1 = 0;
  WingRebarUsed[1][0].BarPitch1 = 0;
  RunWingCalculation(1);
  EXPECT_EQ(WingCalcFlags.NoBars[1][0][0], 1);
  EXPECT_EQ(WingHasMissingBars(1), 1);
  EXPECT_EQ(WingRebarUsed[1][0].SteelStress, 0.0);
}

// Number-of-bars input: 125 mm is stored as 8 bars per metre, 300 mm as 3.
TEST_F(WingTest, StoredSpacingUnderTheNumberOfBarsMethod) {
  RebarArrange.InputMethod = 1;
  EXPECT_EQ(WingStoredSpacing(125), 8);
  EXPECT_EQ(WingStoredSpacing(300), 3);
  int dia = 0, count = 0;
  ChooseWingBar(17.906, dia, count);
  EXPECT_EQ(dia, 19);
  EXPECT_EQ(count, 8);
  RebarArrange.InputMethod = 0;
  EXPECT_EQ(WingStoredSpacing(300), 300);
}
