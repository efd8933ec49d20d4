#include <gtest/gtest.h>

#include "calc/design/RebarAutoArrange.h"
#include "calc/design/RequiredRebarCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

using RebarAutoArrangeTest = CheckRecordsTest;

// The clear distance between the bars of a layer must reach 20 mm, the larger diameter and
// 4/3 of the 25 mm aggregate (33.3 mm).  One set: spacing - D; two sets at one spacing
// alternate: spacing / 2 - (D1 + D2) / 2.
TEST_F(RebarAutoArrangeTest, OnlyBarsThatCanBePlaced) {
  EXPECT_NEAR(MinBarClearDistance(13), 100.0 / 3.0, 1e-12);
  EXPECT_EQ(MinBarClearDistance(41), 41.0);
  struct Row {
    int dia0, pitch0, dia1, pitch1;
    bool placeable;
  } rows[] = {
      {51, 125, 0, 0, true},     // 74 >= 51
      {51, 95, 0, 0, false},     // 44 < 51
      {41, 95, 0, 0, true},      // 54 >= 41
      {29, 65, 0, 0, true},      // 36 >= 33.3
      {32, 65, 0, 0, false},     // 33 < 33.3
      {19, 50, 0, 0, false},     // 31 < 33.3
      {51, 250, 51, 250, true},  // 125 - 51 = 74 >= 51
      {51, 125, 13, 125, false}, // 62.5 - 32 = 30.5 < 51
      {51, 5, 0, 0, false},      // the design of the old table: D51 at 5 mm
      {0, 0, 0, 0, true},        // no bars
  };
  for (const Row& r : rows)
    EXPECT_EQ(IsPlaceableLayer(r.dia0, r.pitch0, r.dia1, r.pitch1), r.placeable)
        << "D" << r.dia0 << "@" << r.pitch0 << " + D" << r.dia1 << "@" << r.pitch1;
  // Bars per metre: 20 D13 stand 50 mm apart, 37 mm clear; 27 stand 37 mm apart, 24 clear.
  RebarArrange.InputMethod = 1;
  EXPECT_TRUE(IsPlaceableLayer(13, 20, 0, 0));
  EXPECT_FALSE(IsPlaceableLayer(13, 27, 0, 0));
}

// Areas per metre: D13 1.267, D16 1.986, D19 2.865, D25 5.067, D51 20.27 cm^2 a bar; at
// 125 mm 8 bars, at 250 mm 4.
TEST_F(RebarAutoArrangeTest, FirstArrangementOfTheTableAboveTheRequirement) {
  struct Row {
    double required;
    int spacing;
    int result, dia0, cnt0, dia1, cnt1;
  };
  const Row rows[] = {
      {15.0, 125, 1, 16, 125, 0, 0},     // D13 10.136 too small, D16 15.888 covers
      {15.888, 125, 1, 19, 125, 0, 0},   // equal is not enough: strict comparison
      {5.0, 125, 1, 13, 125, 0, 0},
      // Above D51 at 250 (81.08): D51 + D13 86.148, + D16 89.024, + D19 92.54 > 90.
      {90.0, 250, 1, 51, 250, 19, 250},
      // D51 at 160 (126.69) is too little and two sets cannot stand at 160; at 130 mm
      // D51 gives 155.92 with 79 mm clear.
      {130.0, 160, 1, 51, 130, 0, 0},
      // Nothing of the table reaches 170 from 125 mm (D51 at 95 mm would stand 44 mm
      // apart): the largest arrangement, D51 at 125 (162.16), and warning 50.
      {170.0, 125, -1, 51, 125, 0, 0},
  };
  for (const Row& r : rows) {
    int dia[2] = {-1, -1}, cnt[2] = {-1, -1};
    EXPECT_EQ(ChooseBarsForArea(r.required, 13, r.spacing, dia, cnt), r.result) << r.required;
    EXPECT_EQ(dia[0], r.dia0) << r.required;
    EXPECT_EQ(cnt[0], r.cnt0) << r.required;
    EXPECT_EQ(dia[1], r.dia1) << r.required;
    EXPECT_EQ(cnt[1], r.cnt1) << r.required;
  }
  ASSERT_EQ(CalcWarnings.Count, 1);
  EXPECT_EQ(CalcWarnings.Code[0], kWarningNoBarArrangement);
}

// The design takes the lightest arrangement of its table above a requirement, not the first in
// the table's order: for 20 cm^2 from D13 at 125 mm, D16 at 95 mm (1.986 * 1000 / 95 =
// 20.905) rather than D19 at 125 (2.865 * 8 = 22.92), which ChooseBarsForArea, walking the
// spacings first, still gives; D13 at 65 (19.49) is too little.
TEST_F(RebarAutoArrangeTest, TheLightestArrangementAboveTheRequirement) {
  BarGroup g{};
  g.FirstDiameter = 13;
  g.Spacing = 125;
  BarChoice b{}, largest{};
  ASSERT_TRUE(NextGroupChoice(g, 20.0, nullptr, b, largest));
  EXPECT_EQ(b.Dia[0], 16);
  EXPECT_EQ(b.Pitch[0], 95);
  EXPECT_NEAR(b.Area, 1.986 * 1000.0 / 95.0, 1e-9);
  int dia[2] = {0, 0}, cnt[2] = {0, 0};
  EXPECT_EQ(ChooseBarsForArea(20.0, 13, 125, dia, cnt), 1);
  EXPECT_EQ(dia[0], 19);
  EXPECT_EQ(cnt[0], 125);
  // The table by area: lightest first, each area at least the one before.
  const BarTable table = GroupTableByArea(g);
  ASSERT_EQ(table->size(), 11u + 10u + 6u);
  EXPECT_NEAR(table->front().Area, 1.267 * 8.0, 1e-9);
  for (std::size_t k = 1; k < table->size(); ++k) EXPECT_LE((*table)[k - 1].Area, (*table)[k].Area);
  EXPECT_EQ(table->back().Dia[0], 51);
  // Nothing above: the largest of the table, D51 at 125 mm (162.16).
  EXPECT_FALSE(NextGroupChoice(g, 200.0, nullptr, b, largest));
  EXPECT_EQ(largest.Dia[0], 51);
  EXPECT_EQ(largest.Pitch[0], 125);
}

TEST_F(RebarAutoArrangeTest, CapCountsAndNothingToChoose) {
  int dia[2] = {7, 7}, cnt[2] = {7, 7};
  // Nothing required: nothing written.
  EXPECT_EQ(ChooseBarsForArea(0.0, 13, 125, dia, cnt), 0);
  EXPECT_EQ(dia[0], 7);
  // A cap of 15.5 on a group: D16 at 125 (15.888) passes it; at 95 mm D13 gives 13.337 < 15,
  // D16 20.905 > 15.5; at 65 mm D13 gives 19.49 > 15.5: none.  The largest within the cap is
  // D13 at 95.
  BarGroup g{};
  g.FirstDiameter = 13;
  g.Spacing = 125;
  BarChoice b{}, largest{};
  EXPECT_FALSE(NextGroupChoice(g, 15.0, [](const BarGroup&, const BarChoice&) { return 15.5; }, b, largest));
  EXPECT_EQ(largest.Dia[0], 13);
  EXPECT_EQ(largest.Pitch[0], 95);
  EXPECT_EQ(largest.Dia[1], 0);
  EXPECT_NEAR(largest.Area, 1.267 * 1000.0 / 95.0, 1e-9);
  // Number-of-bars input: 125 mm -> 8 bars, 250 mm -> 4 bars.
  RebarArrange.InputMethod = 1;
  EXPECT_EQ(ChooseBarsForArea(5.0, 13, 125, dia, cnt), 1);
  EXPECT_EQ(cnt[0], 8);
  EXPECT_EQ(ChooseBarsForArea(5.0, 13, 250, dia, cnt), 1);
  EXPECT_EQ(cnt[0], 4);  // D13 x 4 = 5.068 > 5
  // Spacing 30: no bar of the table stands 30 mm apart; nothing within reach, both sets
  // cleared.
  RebarArrange.InputMethod = 0;
  EXPECT_EQ(ChooseBarsForArea(1e6, 13, 30, dia, cnt), -1);
  EXPECT_EQ(dia[0], 0);
  EXPECT_EQ(cnt[1], 0);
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
// larger outer need 12 -> the lightest above it, D13 @ 95 (1.267 * 1000 / 95 = 13.337 > 12 >
// D13 @ 125's 10.136; D16 @ 125 gives 15.888); the inner wall's top end 18 takes the larger
// of its two faces, 6, from 250 mm: D13 @ 190 (6.668; D13 @ 220 gives 5.759 < 6, D16 @ 250
// 7.944), on both faces.  Span 9 (second inner wall) without an outer need ends with D13 @ 250.
TEST_F(RebarAutoArrangeTest, ThreeCellsShareBarsAtTheInnerWalls) {
  DesignCond.CellCount = 3;
  CheckCornerOut[4].RequiredArea = 5.0;
  CheckCornerOut[5].RequiredArea = 12.0;
  CheckCornerOut[18].RequiredArea = 3.0;
  CheckCornerIn[18].RequiredArea = 6.0;
  ArrangeRebarAutomatically();
  for (int s : {4, 5}) {
    EXPECT_EQ(CheckCornerOut[s].BarDia[0], 13) << s;
    EXPECT_EQ(CheckCornerOut[s].BarPitch[0], 95) << s;
  }
  for (const CheckSection* r : {&CheckCornerOut[18], &CheckCornerIn[18]}) {
    EXPECT_EQ(r->BarDia[0], 13);
    EXPECT_EQ(r->BarPitch[0], 190);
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
