#include <cmath>

#include "calc/wing/GuidelineWings.h"
#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingSections.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"

using namespace vek;
using vek::test::WingTest;
using vek::test::GuidelineWings;
using vek::test::WingAllowables;

namespace {

}  // namespace

// Mode 0 chooses the bars: the root needs 17.906 cm^2 (steel criterion, b = 100, d = 40,
// n = 15, sigma_sa = 18000 N/cm^2; the concrete needs only 6.18), printed rounded up to the
// hundredth that passes, 17.91.  By the cracked singly
// reinforced section (b x^2 / 2 = n As (d - x), sigma_s = M / (As (d - x/3))) the lighter
// arrangements of the table fail the steel: D13 at 125 and 100 mm (10.14, 12.67 cm^2:
// sigma_s 310.5, 250.6 N/mm^2), D16 at 125 (15.89: 201.7); the lightest that passes is D16 at
// 100 (19.86 cm^2), not D19 at 125 (22.92), the first that a walk of the spacings meets.  Its
// stresses: x = 12.7434 cm, sigma_s = 163.086 N/mm^2, sigma_c = 2M / (b x (d - x/3)) =
// 5.08324 N/mm^2; tau = S / (b d) = 0.16783 N/mm^2.
TEST_F(WingTest, FullRunChoosesBarsAndChecksThemWithTheWingsModularRatio) {
  GuidelineWings();
  EXPECT_EQ(RunWingCalculation(0), 0);
  for (int i = 0; i < kWingCount; ++i) {
    const WingRebarSection& r = WingRebarUsed[i][0];
    EXPECT_NEAR(r.RequiredArea, 17.91, 1e-9) << i;
    EXPECT_EQ(r.BarDia1, 16);
    EXPECT_EQ(r.BarPitch1, 100);
    EXPECT_NEAR(r.NeutralAxis, 12.7434, 1e-4);
    EXPECT_NEAR(r.SteelStress, 163.0864, 1e-3);
    EXPECT_NEAR(r.ConcreteStress, 5.08324, 1e-4);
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
// and recomputes nothing; 105 and 400 do nothing.  The normal case takes D16 at 100 mm (as in
// the full run above); the additional case has the allowables raised by beta = 1.5 (sigma_sa
// 27000 N/cm^2): it needs 11.72 cm^2, and D13 at 100 (12.67) is the lightest of the table
// above it (D13 at 125, 10.14, falls short).  The guideline corner has no stresses of its
// own: its bar meets its bare requirement.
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
        EXPECT_EQ(WingRebarUsed[i][0].BarDia1, mine && c == 2 ? 16 : 0) << w << c << i;
        EXPECT_EQ(WingRebarUsedAdd[i][0].BarDia1, mine && c == 3 ? 13 : 0) << w << c << i;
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

// A required area that no bar that can be placed meets: the section keeps the largest such
// bar, whose stresses show the failure.  D51 at 125 mm gives 20.27 * 8 = 162.16 cm^2; D51 at
// 100 mm would stand 49 mm apart, less than its diameter, and at 25 mm (810.8 cm^2) no bar of
// the table stands clear.  A section left without bars is flagged, so the report shows a
// failure instead of zero stresses.
TEST_F(WingTest, NoBarFitsIsFlagged) {
  GuidelineWings();
  int dia = 13, spacing = 125;
  EXPECT_EQ(ChooseWingBar(900.0, dia, spacing), -2);
  EXPECT_EQ(dia, 51);
  EXPECT_EQ(spacing, 125);
  // 170 cm^2: D51 at 100 mm (202.7) would meet it but stands 49 mm apart; D41 at 75 mm
  // (178.7) stands 34 mm apart, less than 41: nothing that can be placed meets it.
  EXPECT_EQ(ChooseWingBar(170.0, dia, spacing), -2);
  EXPECT_EQ(dia, 51);
  EXPECT_EQ(spacing, 125);
  EXPECT_EQ(ChooseWingBar(0.0, dia, spacing), 0);  // nothing to do, nothing written
  WingRebarUsed[1][0].BarDia1 = 0;
  WingRebarUsed[1][0].BarPitch1 = 0;
  RunWingCalculation(1);
  EXPECT_EQ(WingCalcFlags.NoBars[1][0][0], 1);
  EXPECT_EQ(WingHasMissingBars(1), 1);
  EXPECT_EQ(WingRebarUsed[1][0].SteelStress, 0.0);
}

// Number-of-bars input: 125 mm is stored as 8 bars per metre, 300 mm as 3, 100 mm as 10; 17.906
// cm^2 takes ten D16 (19.86), the lightest of the table above it.
TEST_F(WingTest, StoredSpacingUnderTheNumberOfBarsMethod) {
  RebarArrange.InputMethod = 1;
  EXPECT_EQ(WingStoredSpacing(125), 8);
  EXPECT_EQ(WingStoredSpacing(300), 3);
  int dia = 0, count = 0;
  ChooseWingBar(17.906, dia, count);
  EXPECT_EQ(dia, 16);
  EXPECT_EQ(count, 10);
  RebarArrange.InputMethod = 0;
  EXPECT_EQ(WingStoredSpacing(300), 300);
}

// The same four wings in conventional units (gamma 1.9 tf/m^3, q 1 tf/m^2, allowables 80,
// 1800 kgf/cm^2): every force is a tenth of the SI one (h0 = q/gamma unchanged), the section
// values are in kgf and cm, and nothing is scaled at the end.  Root: Md = 40.529167 tf*m
// (Simpson over the outline), M = 11.579762 tf*m/m; required 17.906 cm^2, printed 17.91 (as
// in SI, the ratio M / sigma_sa is the same); the given first bar (指定する) D19 at 125 mm, the lightest of
// its table that passes; sigma_s = 1423.155, sigma_c = 48.3278,
// tau = S / (b d) = 6.713095 * 1000 / (100 * 40) = 1.678274 kgf/cm^2.
// Anchorage: every other D19 (11.46 cm^2), steel governs: x = 10.13321 cm, sigma_c = 40.714,
// MR = (b x sigma_c/2 (h/2 - x/3) + sigma_sa As (h/2 - d')) 1e-5 = 7.554440 tf*m/m.  The
// diagram sampled at 100 points and interpolated linearly (done by hand over the outline
// by Simpson's rule) falls to MR at x0 = 0.707550 m, where the wing is 3.411556 m high and
// Md = 25.771181, Sd = 18.259370; per height 7.554084 and 5.352211.  L0 = 0.6 m.
TEST_F(WingTest, GuidelineRunInConventionalUnits) {
  GuidelineWings();
  DesignCond.UnitSystem = UnitsConventional;
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 80.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = v[WingSigmaSaWind] = 1800.0;
  for (int i = 0; i < kWingCount; ++i) {
    WingCond[i].SoilGamma = 1.9;
    WingCond[i].Surcharge = 1.0;
  }
  RebarArrange.AnchorLen[RebarSizeIndex(19)] = 600.0;
  RebarArrange.AutoSpec = 1;
  RebarArrange.AutoDia = 19;
  RebarArrange.AutoPitch = 125.0;
  RunWingCalculation(0);
  for (int i = 0; i < kWingCount; ++i) {
    EXPECT_NEAR(WingForceResult[i][0].Md, 40.529167, 1e-5) << i;
    EXPECT_NEAR(WingForceResult[i][0].M, 11.579762, 1e-5) << i;
    const WingRebarSection& r = WingRebarUsed[i][0];
    EXPECT_NEAR(r.RequiredArea, 17.91, 1e-9);
    EXPECT_EQ(r.BarDia1, 19);
    EXPECT_EQ(r.BarPitch1, 125);
    EXPECT_NEAR(r.SteelStress, 1423.155, 1e-2);
    EXPECT_NEAR(r.ConcreteStress, 48.3278, 1e-3);
    EXPECT_NEAR(r.ShearStress, 1.678274, 1e-5);
    const WingAnchorRecord& a = WingAnchorResult[i];
    EXPECT_NEAR(a.ResistingMoment, 7.554440, 1e-5);
    EXPECT_NEAR(a.Crossing, 0.707550, 1e-5);
    EXPECT_NEAR(a.Height, 3.411556, 1e-5);
    EXPECT_NEAR(a.MomentTotal, 25.771181, 1e-4);
    EXPECT_NEAR(a.ShearTotal, 18.259370, 1e-4);
    EXPECT_NEAR(a.Moment, 7.554084, 1e-5);
    EXPECT_NEAR(a.Shear, 5.352211, 1e-5);
    EXPECT_NEAR(a.AnchorageLength, 0.6, 1e-12);
    EXPECT_NEAR(a.AnchoragePosition, 1.307550, 1e-5);
  }
}

// The guideline method sees the root and the user's sections, the NEXCO method also the
// haunch end; never more than the four the arrays hold.
TEST_F(WingTest, SectionsSeenByEachMethod) {
  struct Case { int standard, asked, seen; };
  const Case cases[] = {{StandardH11, 0, 1}, {StandardH11, 3, 4}, {StandardH21, 2, 3},
                        {StandardNexco, 0, 2}, {StandardNexco, 2, 4}, {StandardNexco, 3, 4}};
  for (const Case& c : cases) {
    DesignCond.WingStandard = c.standard;
    WingCond[1].ArbPosCount = c.asked;
    EXPECT_EQ(WingSectionCount(1), c.seen) << c.standard << " " << c.asked;
  }
  EXPECT_EQ(WingSectionCount(4), 0);
}

// Only the guideline standard of H21 corrects the allowable shear stress: with D19 at 125
// (22.92 cm^2, the given first bar of the automatic design) and d = 0.40 m, Ce = 1.4 - 0.4 * 0.1/0.7 = 1.342857 and, with
// pt = 22.92 / (0.40 * 100) = 0.573 %, Cpt = 1.2 + 0.3 * 0.073/0.5 = 1.2438.  The other
// guideline standards leave both 0.
TEST_F(WingTest, ShearCorrectionOnlyUnderH21) {
  GuidelineWings();
  DesignCond.WingStandard = StandardH21;
  RebarArrange.AutoSpec = 1;
  RebarArrange.AutoDia = 19;
  RebarArrange.AutoPitch = 125.0;
  RunWingCalculation(0);
  EXPECT_NEAR(WingRebarUsed[0][0].Ce, 1.342857, 1e-6);
  EXPECT_NEAR(WingRebarUsed[0][0].Cpt, 1.2438, 1e-6);
  EXPECT_NEAR(WingRebarUsedAdd[0][0].Ce, 1.342857, 1e-6);
  ClearWingRebarUsed();
  DesignCond.WingStandard = StandardTypical;
  RunWingCalculation(0);
  EXPECT_EQ(WingRebarUsed[0][0].Ce, 0.0);
  EXPECT_EQ(WingRebarUsed[0][0].Cpt, 0.0);
}
