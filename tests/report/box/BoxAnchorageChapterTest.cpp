// Chapter 16 of the box report: the anchorage tables print the anchorage records, and the
// columns the report adds (L/16, d1, Ls, Lx, d2) agree with them; without anchorage positions
// the standard-length bars and their lap splices are shown instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/design/Anchorage.h"
#include "calc/design/LapSplice.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "report/box/BoxReportTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxAnchorageChapter : public ::testing::Test {
 protected:
  void SetUp() override { ResetBox(0); }
  void TearDown() override { ResetBox(0); }
};

double Num(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  EXPECT_TRUE(end != s.c_str() && *end == '\0') << "not a number: " << s;
  return v;
}

bool IsNumber(const std::string& s) {
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return !s.empty() && end != s.c_str() && *end == '\0';
}

// A calculated box with anchorage positions; the outer covers are set so that d1 is known.
bool AnchoredBox(const BoxCase& c, int method) {
  SetLoadedBox(c);
  optD.AnchorMethod = method;
  for (int s = 0; s < kEndSections; ++s) RebarArrange.CoverEnd[0][s] = 70.0;
  return RunBox();
}

// The data rows of an anchorage table (two header rows).
std::vector<std::vector<std::string>> DataRows(const ChartRows& t) { return {t.begin() + 2, t.end()}; }

// The relations every anchorage table holds, for every cell count, support and unit system: the
// addition of each rule is built from the columns shown beside it, the positions add them.
TEST_F(BoxAnchorageChapter, TablesHoldTheirOwnFormulas) {
  for (int cells = 1; cells <= 3; ++cells)
    for (int support = 0; support <= 2; ++support)
      for (int units = 0; units <= 1; ++units) {
        const BoxCase c{cells, support, units};
        SCOPED_TRACE(CaseName(c));
        if (!AnchoredBox(c, 0)) continue;
        const auto lines = WriteCodes({22, 23, 90, 24, 25});
        ExpectNoBadNumbers(lines, CaseName(c));
        const auto charts = Charts(lines);
        ASSERT_GE(charts.size(), 4u + 4u);
        const int positions = cells == 1 ? 8 : cells == 2 ? 12 : 16;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(charts[k].size(), positions + 2u) << k;
        // Zero-moment rule: L2 = max(L/16, d1), L01 = L1 + L2 (a corner without outer bars
        // has no lengths).
        for (const auto& r : DataRows(charts[0])) {
          if (r[2] == "―――") continue;
          EXPECT_NEAR(Num(r[3]), std::max(Num(r[4]), Num(r[5])), 0.051) << r[1];
          if (IsNumber(r[2])) {
            EXPECT_NEAR(Num(r[6]), Num(r[2]) + Num(r[3]), 0.11) << r[1];
          }
        }
        // Resisting-moment rule: L2 = Ls + d1 + Lx, L02 = L1 + L2 (a corner without outer bars
        // has no lengths).
        for (const auto& r : DataRows(charts[1])) {
          if (r[2] == "―――") continue;
          EXPECT_NEAR(Num(r[3]), Num(r[4]) + Num(r[5]) + Num(r[6]), 0.16) << r[1];
          if (IsNumber(r[2])) {
            EXPECT_NEAR(Num(r[7]), Num(r[2]) + Num(r[3]), 0.11) << r[1];
          }
        }
        // Span bars: d2 = L2 - Lx, Li = max(0, L1 - L2).
        for (const auto& r : DataRows(charts[2])) {
          if (r[2] == "―――") continue;
          EXPECT_NEAR(Num(r[6]), Num(r[3]) - Num(r[4]), 0.11) << r[1];
          if (IsNumber(r[2])) {
            EXPECT_NEAR(Num(r[5]), std::max(0.0, Num(r[2]) - Num(r[3])), 0.11) << r[1];
          }
        }
        // The position table repeats the governing and span-bar positions of the tables above.
        for (int i = 0; i < positions; ++i) {
          const auto& p = charts[3][i + 2];
          EXPECT_EQ(p[1], charts[0][i + 2][1]);
          if (charts[2][i + 2][2] != "―――") {
            EXPECT_EQ(p[3], charts[2][i + 2][5]) << p[1];
          }
        }
        // The resisting-moment tables: one per member, numbered without gaps.
        EXPECT_TRUE(Has(lines, "１）頂  版"));
        EXPECT_TRUE(Has(lines, "４）右側壁"));
      }
}

// Hand values of a one-cell box: the axis span of the slabs is 4.5 + 0.45 / 2 + 0.5 / 2 =
// 4.975 m (L/16 = 31.1 cm), the axis height of the walls 3.2 + 0.45 / 2 + 0.5 / 2 = 3.675 m
// (23.0 cm); with a 70 mm outer cover d1 is 45 - 7 = 38.0 cm in the top slab, 43.0 cm in the
// bottom slab, 38.0 cm in the left wall (0.45 m) and 43.0 cm in the right wall (0.5 m).
TEST_F(BoxAnchorageChapter, SpanAndDepthColumnsOfAOneCellBox) {
  if (!AnchoredBox({1, 0, 0}, 0)) return;
  const auto charts = Charts(WriteCodes({22}));
  ASSERT_EQ(charts.size(), 1u);
  const auto rows = DataRows(charts[0]);
  ASSERT_EQ(rows.size(), 8u);
  struct Expect {
    const char* label;
    const char *l16, *d1;
  };
  const Expect expect[] = {{"１", "31.1", "38.0"}, {"２", "31.1", "38.0"}, {"３", "31.1", "43.0"},
                           {"４", "31.1", "43.0"}, {"５", "23.0", "38.0"}, {"６", "23.0", "38.0"},
                           {"７", "23.0", "43.0"}, {"８", "23.0", "43.0"}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(rows[i][1], expect[i].label);
    EXPECT_EQ(rows[i][4], expect[i].l16) << i;
    EXPECT_EQ(rows[i][5], expect[i].d1) << i;
  }
  EXPECT_EQ(rows[0][0], "頂  版");
  EXPECT_EQ(rows[2][0], "底  版");
  EXPECT_EQ(rows[4][0], "左側壁");
  EXPECT_EQ(rows[6][0], "右側壁");
}

// Positions switched off have no rows, the others keep their list numbers; a member with every
// position off has no resisting-moment table and the tables after it close the numbering.
TEST_F(BoxAnchorageChapter, SwitchedOffPositionsLeaveGapsInTheLabelsOnly) {
  if (!AnchoredBox({1, 0, 0}, 0)) return;
  AnchorCond.AnchorOn[10] = 0;  // "３", bottom slab left
  AnchorCond.AnchorOn[6] = AnchorCond.AnchorOn[7] = 0;  // the whole left wall
  const auto lines = WriteCodes({22, 25});
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u + 3u);
  const auto rows = DataRows(charts[0]);
  std::vector<std::string> labels;
  for (const auto& r : rows) labels.push_back(r[1]);
  EXPECT_EQ(labels, (std::vector<std::string>{"１", "２", "４", "７", "８"}));
  EXPECT_EQ(rows[2][0], "底  版");
  EXPECT_EQ(rows[3][0], "右側壁");
  EXPECT_TRUE(Has(lines, "３）右側壁"));
  EXPECT_FALSE(Has(lines, "左側壁"));
}

// Method 1 (resisting moment only): code 22 writes its two text lines and no table, the table
// of code 23 heads its last column "Ｌ".
TEST_F(BoxAnchorageChapter, ResistingMomentMethodAlone) {
  if (!AnchoredBox({2, 0, 0}, 1)) return;
  const auto lines22 = WriteCodes({22});
  EXPECT_TRUE(Charts(lines22).empty());
  EXPECT_TRUE(Has(lines22, "定着長を加えた長さとする。"));
  const auto charts = Charts(WriteCodes({23}));
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0][0].back(), "Ｌ");
}

// Stored negatives: "∞" for the corner rules and Lo, "無し" for the span bars and Li.  A
// corner without outer bars has nothing to cut off and no anchorage length of a bar diameter,
// and a span without inner bars nothing to anchor: their rows of every table and their Lo or Li
// show "―――" rather than lengths of a bar that is not there (a position of no bars is not an
// endless one).
TEST_F(BoxAnchorageChapter, MissingPositionsAndMissingBars) {
  if (!AnchoredBox({1, 0, 0}, 0)) return;
  CheckCornerOut[10].BarDia[0] = 0;
  CheckSpanIn[2].BarDia[0] = 0;  // the left wall's inner bars: end sections 6 and 7
  ComputeAnchorageLengths();
  AnchorResult[0].ZeroMomentPosition = AnchorResult[0].ZeroMomentCutoff = -1.0;
  AnchorResult[1].GoverningCutoff = -1.0;
  AnchorResult[1].InnerCutoff = AnchorResult[1].InnerPosition = -1.0;
  const auto charts = Charts(WriteCodes({22, 23, 90, 24}));
  ASSERT_EQ(charts.size(), 4u);
  EXPECT_EQ(charts[0][2][2], "∞");
  EXPECT_EQ(charts[0][2][6], "∞");
  EXPECT_TRUE(IsNumber(charts[0][2][3]));
  for (int k : {0, 1}) {  // both corner rules: "３" is end section 10
    const auto& noOuter = charts[k][2 + 2];
    ASSERT_EQ(noOuter[1], "３");
    for (std::size_t c = 2; c < noOuter.size(); ++c) EXPECT_EQ(noOuter[c], "―――") << k << " " << c;
    EXPECT_TRUE(IsNumber(charts[k][2 + 3][3])) << k;  // "４" has its bar
  }
  EXPECT_EQ(charts[2][3][2], "無し");
  EXPECT_EQ(charts[2][3][5], "無し");
  for (int row : {2 + 4, 2 + 5}) {
    for (int c = 2; c < 7; ++c) EXPECT_EQ(charts[2][row][c], "―――") << row << " " << c;
  }
  EXPECT_EQ(charts[3][3][2], "∞");
  EXPECT_EQ(charts[3][3][3], "無し");
  EXPECT_EQ(charts[3][2 + 2][2], "―――");  // Lo of end section 10
  EXPECT_TRUE(IsNumber(charts[3][2 + 2][3]) || charts[3][2 + 2][3] == "無し");
  for (int row : {2 + 4, 2 + 5}) EXPECT_EQ(charts[3][row][3], "―――") << row;  // Li of the left wall
}

// A two-cell box in conventional units whose top-right corner has no outer bars, stress check
// run again after the bars were taken out (as the used-rebar dialog does): positions "４" (the
// top slab's right end) and "１１" (the right wall's top) print "―――" as Lo and in both corner
// tables, never an endless "∞" or a length of a bar that is not there.
TEST_F(BoxAnchorageChapter, ACornerWithoutOuterBarsShowsNoCutoff) {
  if (!AnchoredBox({2, 0, 1}, 0)) return;
  for (int s : {1, 8}) {
    CheckSection& r = CheckCornerOut[s];
    r.BarDia[0] = r.BarDia[1] = r.BarDia2[0] = r.BarDia2[1] = 0;
    r.BarPitch[0] = r.BarPitch[1] = r.BarPitch2[0] = r.BarPitch2[1] = 0;
  }
  ASSERT_EQ(RunBoxCalculation(CalcStressesOnly), CalcOk);
  const auto charts = Charts(WriteCodes({22, 23, 90, 24}));
  ASSERT_EQ(charts.size(), 4u);
  for (const char* label : {"４", "１１"}) {
    int found = 0;
    for (int k : {0, 1, 3}) {
      for (const auto& row : DataRows(charts[k])) {
        if (row[1] != label) continue;
        ++found;
        for (std::size_t c = 2; c < row.size() - (k == 3 ? 1 : 0); ++c) EXPECT_EQ(row[c], "―――") << label << " " << k;
      }
    }
    EXPECT_EQ(found, 3) << label;
  }
}

// Without anchorage positions: the lap-splice chapter.  The numbers of the equation are the
// record's and satisfy it: sum L = 2 (Ho + Bo - sum d - (R1 + R2)(2 - pi/2) + La) rounded up
// to the millimetre; the stress unit follows the unit system; the table of both halves holds
// L4 = L - (L1 + 2 L2 + L3); the chart style after the table is the one before it.
TEST_F(BoxAnchorageChapter, StandardLengthBarsAndLapSplices) {
  for (int units = 0; units <= 1; ++units) {
    const BoxCase c{1, 0, units};
    SCOPED_TRACE(CaseName(c));
    if (!AnchoredBox(c, 2)) continue;
    InstallReportRoutines();
    ReportFile file;
    const CFontStyle before = file.writer.GetStyle(StyleChart);
    ASSERT_TRUE(WriteReportSection(file.writer, 0, 91, 0, 0));
    ASSERT_TRUE(WriteReportSection(file.writer, 0, 92, 0, 0));
    EXPECT_EQ(std::string(file.writer.GetStyle(StyleChart).FontName), before.FontName);
    EXPECT_EQ(file.writer.GetStyle(StyleChart).FontSize, before.FontSize);
    const auto lines = file.Lines();
    ExpectNoBadNumbers(lines, CaseName(c));
    const LapSpliceRecord& r = LapSpliceResult;
    const double sumD = r.CoverTop + r.CoverBottom + r.CoverLeft + r.CoverRight;
    const double sumL = 2.0 * (r.Height + r.Width - sumD - (r.BendRadius[0] + r.BendRadius[1]) * (2.0 - M_PI / 2.0) +
                               r.LapLength);
    EXPECT_EQ(r.RequiredLength, std::ceil(sumL - 1e-9));
    char line[200];
    std::snprintf(line, sizeof line, "∑Ｌ_{ } ＝ 2×(%.0f＋%.0f－%.0f－(%.0f＋%.0f)×(2-π/2)＋%.0f)", r.Height, r.Width,
                  sumD, r.BendRadius[0], r.BendRadius[1], r.LapLength);
    EXPECT_TRUE(Has(lines, line)) << line;
    std::snprintf(line, sizeof line, "＝ %.0f → %.0f", r.RequiredLength, r.StandardLength);
    EXPECT_TRUE(Has(lines, line)) << line;
    EXPECT_TRUE(Has(lines, units ? "kgf/cm@^{2}）" : "N/mm@^{2}）"));
    EXPECT_FALSE(Has(lines, units ? "N/mm@^{2}）" : "kgf/cm@^{2}）"));
    // L'a = La + (standard - required) / 2.
    std::snprintf(line, sizeof line, " Ｌ'_{a} ＝ Ｌ_{a}＋(%.0f－%.0f)/2 ＝ %.0f mm", r.StandardLength,
                  r.RequiredLength, std::ceil(r.LapLength + (r.StandardLength - r.RequiredLength) / 2.0 - 1e-9));
    EXPECT_TRUE(Has(lines, line)) << line;
    EXPECT_TRUE(Has(lines, "　　　　　　カルバート上半 D"));
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 1u);
    const ChartRows& t = charts[0];
    ASSERT_EQ(t.size(), 4u);
    for (int k = 0; k < 2; ++k) {
      const auto& row = t[2 + k];
      EXPECT_NEAR(Num(row[4]), r.HalfLength[k] - (Num(row[1]) + 2 * Num(row[2]) + Num(row[3])), 1.01) << k;
      EXPECT_EQ(Num(row[7]), std::round(r.Height));
      EXPECT_EQ(Num(row[8]), std::round(r.Width));
      EXPECT_EQ(Num(row[10]), r.CoverTop + r.CoverBottom);
      EXPECT_EQ(Num(row[11]), r.CoverLeft + r.CoverRight);
      // L1 is the straight wall part less the shift, rounded up to 50 mm.
      const double raw = (r.HalfLength[k] - 2 * Num(row[2]) - Num(row[3])) / 2.0 - Num(row[5]);
      EXPECT_EQ(Num(row[1]), std::ceil(raw / 50.0 - 1e-9) * 50.0) << k;
    }
  }
}

}  // namespace
