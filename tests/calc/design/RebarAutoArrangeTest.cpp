#include <gtest/gtest.h>

#include "calc/design/RebarAutoArrange.h"
#include "calc/design/RequiredRebarCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

using RebarAutoArrangeTest = CheckRecordsTest;

// Areas at 125 mm (8 bars per metre): D13 1.267 * 8 = 10.136, D16 1.986 * 8 = 15.888,
// D19 2.865 * 8 = 22.92, D51 20.27 * 8 = 162.16 cm^2.
TEST_F(RebarAutoArrangeTest, SmallestSetWhoseAreaExceedsTheRequirement) {
  struct Row {
    double required;
    int dia0, cnt0, dia1, cnt1;
  };
  const Row rows[] = {
      {15.0, 16, 125, 0, 0},       // D13 10.136 too small, D16 15.888 covers
      {15.888, 19, 125, 0, 0},     // equal is not enough: strict comparison
      {170.0, 51, 125, 13, 125},   // above D51: D51 + the smallest second set, 162.16 + 10.136
      {5.0, 13, 125, 0, 0},
  };
  for (const Row& r : rows) {
    int dia[2] = {-1, -1}, cnt[2] = {-1, -1};
    EXPECT_EQ(ChooseBarsForArea(r.required, 13, 125, dia, cnt), 1) << r.required;
    EXPECT_EQ(dia[0], r.dia0) << r.required;
    EXPECT_EQ(cnt[0], r.cnt0) << r.required;
    EXPECT_EQ(dia[1], r.dia1) << r.required;
    EXPECT_EQ(cnt[1], r.cnt1) << r.required;
  }
}

TEST_F(RebarAutoArrangeTest, SpacingReductionCountsAndFailure) {
  int dia[2] = {7, 7}, cnt[2] = {7, 7};
  // Nothing required: nothing written.
  EXPECT_EQ(ChooseBarsForArea(0.0, 13, 125, dia, cnt), 0);
  EXPECT_EQ(dia[0], 7);
  // 2 x D51 at 125 = 324.32 is too little for 330, so is 2 x D51 at 125 - 30 = 95 mm? No:
  // at 95 mm D51 gives 20.27 * 1000/95 = 213.37; the second set scans upward: D35 100.69
  // -> 314.06 too little, D38 120.0 -> 333.37 > 330: D51 + D38 at 95 mm.
  EXPECT_EQ(ChooseBarsForArea(330.0, 13, 125, dia, cnt), 1);
  EXPECT_EQ(dia[0], 51);
  EXPECT_EQ(cnt[0], 95);
  EXPECT_EQ(dia[1], 38);
  // Number-of-bars input: 125 mm -> 8 bars, 250 mm -> 4 bars.
  RebarArrange.InputMethod = 1;
  EXPECT_EQ(ChooseBarsForArea(5.0, 13, 125, dia, cnt), 1);
  EXPECT_EQ(cnt[0], 8);
  EXPECT_EQ(ChooseBarsForArea(5.0, 13, 250, dia, cnt), 1);
  EXPECT_EQ(cnt[0], 4);  // D13 x 4 = 5.068 > 5
  // Spacing 30 and an impossible area: one pass, then 0: warning 50, both sets cleared.
  RebarArrange.InputMethod = 0;
  EXPECT_EQ(ChooseBarsForArea(1e6, 13, 30, dia, cnt), -1);
  EXPECT_EQ(dia[0], 0);
  EXPECT_EQ(cnt[1], 0);
  ASSERT_EQ(CalcWarnings.Count, 1);
  EXPECT_EQ(CalcWarnings.Code[0], kWarningNoBarArrangement);
}

TEST_F(RebarAutoArrangeTest, CornerSectionsShareTheLargerChoice) {
  // One cell: top-left corner pair (0, 6).  Outer needs 12 and 15 -> both D16 @ 125
  // (15.888); inner needs 5 and 0 -> D13 @ 125 (outer D16 < D22) on both.
  CheckCornerOut[0].RequiredArea = 12.0;
  CheckCornerOut[6].RequiredArea = 15.0;
  CheckCornerIn[0].RequiredArea = 5.0;
  CheckSpanOut[0].BarDia[0] = 0;
  ArrangeRebarAutomatically();
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 16);
  EXPECT_EQ(CheckCornerOut[6].BarDia[0], 16);
  EXPECT_EQ(CheckCornerOut[6].BarPitch[0], 125);
  EXPECT_EQ(CheckCornerIn[6].BarDia[0], 13);
  EXPECT_NEAR(CheckCornerOut[0].AutoArea, 15.888, 1e-9);
  // A span's inner face always gets bars (requirement raised to 0.01); its outer face
  // without a requirement keeps none.  Side-wall spans 2, 3 default to 250 mm inside.
  EXPECT_EQ(CheckSpanIn[0].BarDia[0], 13);
  EXPECT_EQ(CheckSpanIn[0].BarPitch[0], 125);
  EXPECT_EQ(CheckSpanIn[2].BarPitch[0], 250);
  EXPECT_EQ(CheckSpanOut[0].BarDia[0], 0);
  // "指定する": the given diameter and spacing everywhere.
  RebarArrange.AutoSpec = 1;
  RebarArrange.AutoDia = 22;
  RebarArrange.AutoPitch = 200.7;
  ArrangeRebarAutomatically();
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 22);  // 3.871 * 5 = 19.355 > 15
  EXPECT_EQ(CheckCornerOut[0].BarPitch[0], 200);
}

// Three cells: the slab sections either side of the second inner wall (4, 5) share the
// larger outer need 12 -> D16 @ 125 (15.888 > 12 > D13's 10.136); the inner wall's top end
// 18 takes the larger of its two faces, 6, at 250 mm: D13 5.068 < 6 < D16 7.944, on both
// faces.  Span 9 (second inner wall) without an outer need ends with D13 @ 250.
TEST_F(RebarAutoArrangeTest, ThreeCellsShareBarsAtTheInnerWalls) {
  DesignCond.CellCount = 3;
  CheckCornerOut[4].RequiredArea = 5.0;
  CheckCornerOut[5].RequiredArea = 12.0;
  CheckCornerOut[18].RequiredArea = 3.0;
  CheckCornerIn[18].RequiredArea = 6.0;
  ArrangeRebarAutomatically();
  for (int s : {4, 5}) {
    EXPECT_EQ(CheckCornerOut[s].BarDia[0], 16) << s;
    EXPECT_EQ(CheckCornerOut[s].BarPitch[0], 125) << s;
  }
  for (const CheckSection* r : {&CheckCornerOut[18], &CheckCornerIn[18]}) {
    EXPECT_EQ(r->BarDia[0], 16);
    EXPECT_EQ(r->BarPitch[0], 250);
  }
  EXPECT_EQ(CheckSpanOut[9].BarDia[0], 13);
  EXPECT_EQ(CheckSpanOut[9].BarPitch[0], 250);
  EXPECT_EQ(CheckSpanIn[9].BarPitch[0], 125);  // inner walls' inner face: the 125 default
}

// Outer face M = -100 kN*m on a 0.5 m slab, covers 50 mm, sigma_sa 180 N/mm^2, n = 15,
// sigma_ca 10: 13.509 cm^2 (steel criterion: x from b x^3/6 - b d x^2/2 - nM/ssa x
// + nMd/ssa = 0, As = b x^2 / (2n(d - x)), hand calculation of the section kernel).
TEST_F(RebarAutoArrangeTest, RequiredAreaOfTheRecordsWithTheRatioRule) {
  DimBox.Dim[0] = 0.5;
  RebarArrange.CoverEnd[0][0] = RebarArrange.CoverEnd[1][0] = 50;
  AllowStress.SigSa = 180;
  AllowStress.SigCaNoHaunch = 10;
  AllowStress.N = 15;
  cndC.RatioMode = 2;
  cndC.RatioM[0] = 0.5;
  CheckCornerOut[0].DesignMoment = -100;
  ComputeRequiredRebar();
  EXPECT_NEAR(CheckCornerOut[0].RequiredArea, 13.509, 0.001);
  EXPECT_NEAR(CheckCornerIn[0].RequiredArea, 0.5 * 13.509, 0.001);
  EXPECT_EQ(CheckCornerOut[0].Status, 0);
  // sigma_ca 0.5 N/mm^2 cannot be kept with tension bars alone: flagged.
  AllowStress.SigCaNoHaunch = 0.5;
  ComputeRequiredRebar();
  EXPECT_TRUE(CheckCornerOut[0].Status & kStatusNeedsCompressionBars);
}

}  // namespace
}  // namespace vek
