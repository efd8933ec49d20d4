// The optional lists of chapter 14: the all-case bending and shear lists print the stored
// per-combination results with the governing combination marked, walk the box's own number of
// earth-pressure cases and break their pages where the next chart would not fit; the
// bending-stress detail prints both tension cases of every position of every member part.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../ReportTestSupport.h"
#include "BoxReportTestSupport.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/design/BendAllCases.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/ShearCheck.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SectionVocabulary.h"
#include "report/ReportDispatch.h"
#include "report/box/BoxStressLists.h"

namespace vek::test {
namespace {

class BoxStressListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetAllInput(2);
    ClearCalcData(0);
    ReportState = {};
    std::memset(CaseCheckCornerOut, 0, sizeof CaseCheckCornerOut);
    std::memset(CaseCheckCornerIn, 0, sizeof CaseCheckCornerIn);
    std::memset(CaseCheckSpanOut, 0, sizeof CaseCheckSpanOut);
    std::memset(CaseCheckSpanIn, 0, sizeof CaseCheckSpanIn);
    std::memset(CaseCheckExtra, 0, sizeof CaseCheckExtra);
    std::memset(CaseShearResult, 0, sizeof CaseShearResult);
  }
};

// A one-cell box whose per-combination bending records are set by hand: the outer record of
// end section 0 has M = -(m + 1) in combination m and a stress ratio that peaks at m = peak.
void HandBendCases(int standard, int silo, int combinations, int peak) {
  DesignCond.CellCount = 1;
  DesignCond.BodyStandard = standard;
  DesignCond.SiloPressureOn = silo;
  cndC.BendPosType = 0;
  LoadCase.CaseCount = combinations;
  EarthCaseCountOfRun = HorizontalEarthPressureCases();
  for (int e = 0; e < kEarthCaseMax; ++e)
    for (int m = 0; m < combinations; ++m) {
      CheckSection& r = CaseCheckCornerOut[e][m][0];
      r.DesignMoment = -(m + 1) - 0.5 * e;
      r.DesignAxialForce = 10.0 + m;
      r.ConcreteStress = m == peak && e == 0 ? 7.0 : 1.0;
      r.AllowConcreteStress = 8.0;
      r.SteelStress = 100.0;
      r.AllowSteelStress = 180.0;
      r.DesignCase = e * 100 + m + 1;
    }
}

std::vector<std::string> BendList(int margin = 5) {
  ReportFile f;
  WriteAllCaseBendingList(f.writer, margin);
  return f.Lines();
}

// Rows of the first chart: the earth-pressure column appears with the box's two cases only,
// each combination listed once per case, and the governing combination is marked.
TEST_F(BoxStressListsTest, BendingListWalksTheBoxsEarthPressureCases) {
  struct Case {
    int standard, silo;
    std::size_t columns, rowsPerCombination;
  };
  for (const Case& c : {Case{2, 0, 10, 2}, Case{2, 1, 9, 1}, Case{0, 0, 9, 1}}) {
    SCOPED_TRACE(c.standard * 10 + c.silo);
    Reset();
    HandBendCases(c.standard, c.silo, 4, 2);
    const std::vector<ChartRows> charts = Charts(BendList());
    ASSERT_FALSE(charts.empty());
    const ChartRows& first = charts[0];
    ASSERT_EQ(first.size(), 4 + 4 * c.rowsPerCombination);
    for (const auto& row : first) EXPECT_EQ(row.size(), c.columns);
    const std::size_t mv = c.columns == 10 ? 3 : 2;  // the moment column
    for (int m = 0; m < 4; ++m) {
      const auto& row = first[4 + m * c.rowsPerCombination];
      EXPECT_EQ(row[1], std::to_string(m + 1));
      EXPECT_EQ(row[mv], Printed("%.2f", -(m + 1.0))) << m;
      EXPECT_EQ(row[mv + 1], Printed("%.2f", 10.0 + m)) << m;
      EXPECT_EQ(row.back(), m == 2 ? "○" : "") << m;
      if (c.rowsPerCombination == 2) {
        const auto& second = first[5 + m * 2];
        EXPECT_EQ(second[2], "2");
        EXPECT_EQ(second[mv], Printed("%.2f", -(m + 1.5))) << m;
        EXPECT_EQ(second.back(), "");
      }
    }
    EXPECT_EQ(first[0][0], "・頂  版");
  }
}

// Units follow the unit system.
TEST_F(BoxStressListsTest, ListHeadersCarryTheUnitsOfTheUnitSystem) {
  for (int units = 0; units < 2; ++units) {
    SCOPED_TRACE(units);
    Reset();
    HandBendCases(0, 0, 2, 0);
    DesignCond.UnitSystem = units;
    const std::vector<ChartRows> charts = Charts(BendList());
    ASSERT_FALSE(charts.empty());
    const auto& unitRow = charts[0][3];
    EXPECT_EQ(unitRow[2], units ? "(tf・m)" : "(kN・m)");
    EXPECT_EQ(unitRow[3], units ? "(tf)" : "(kN)");
    EXPECT_EQ(unitRow[4], units ? "(kgf/cm@^{2})" : "(N/mm@^{2})");
  }
}

// 25 combinations in two earth-pressure cases: title, header and 50 rows fill the first
// page (55 lines); every later chart starts a page and repeats its header.
TEST_F(BoxStressListsTest, FullPagesBreakAndRepeatTheHeader) {
  HandBendCases(2, 0, 25, 0);
  const std::vector<std::string> lines = BendList();
  const std::vector<ChartRows> charts = Charts(lines);
  ASSERT_EQ(charts.size(), 12u);  // one cell: 8 ends and 4 spans
  EXPECT_EQ(CountLines(lines, "@f;"), 11);
  for (const ChartRows& c : charts) EXPECT_EQ(c.size(), 4u + 50u);
  EXPECT_EQ(Headings(lines).size(), 1u);
  // The position numbers run on across the members.
  for (std::size_t i = 0; i < charts.size(); ++i) EXPECT_EQ(charts[i][4][0], std::to_string(i + 1));
}

// Small charts share a page: only the first of a member has the header rows, and a new
// member opens with a blank line.
TEST_F(BoxStressListsTest, ChartsOfOneMemberFollowWithoutHeader) {
  HandBendCases(0, 0, 2, 0);
  const std::vector<std::string> lines = BendList();
  const std::vector<ChartRows> charts = Charts(lines);
  ASSERT_EQ(charts.size(), 12u);
  std::vector<std::size_t> sizes;
  for (const ChartRows& c : charts) sizes.push_back(c.size());
  // Top slab, bottom slab: end, span, end; the walls the same.
  const std::vector<std::size_t> expected = {6, 2, 2, 6, 2, 2, 6, 2, 2, 6, 2, 2};
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(CountLines(lines, "@f;"), 0);
}

// A calculated NEXCO box: the marked combination of every position is the one whose values
// the check records took, and the list values are the per-combination records.
TEST_F(BoxStressListsTest, CalculatedBoxMarksTheCombinationTheCheckTook) {
  for (const BoxCase& c : {BoxCase{1, 0, 0}, BoxCase{2, 1, 1}}) {
    SCOPED_TRACE(CaseName(c));
    SetLoadedBox(c);
    DesignCond.BodyStandard = 2;
    optD.BendAllCases = 1;
    if (!RunBox()) continue;
    const std::vector<ChartRows> charts = Charts(BendList());
    int marks = 0;
    for (const ChartRows& chart : charts)
      for (const auto& row : chart)
        if (!row.empty() && row.back() == "○") ++marks;
    // Per end section and per span one mark on each face in tension somewhere; at least one
    // per position.
    EXPECT_GE(marks, static_cast<int>(charts.size()));
    // The first chart is end section 0: its marked row shows the outer record's moment.
    ASSERT_FALSE(charts.empty());
    bool found = false;
    for (const auto& row : charts[0])
      if (row.back() == "○") {
        found = true;
        EXPECT_TRUE(row[3] == CRleafFile::F2(CheckCornerOut[0].DesignMoment) ||
                    row[3] == CRleafFile::F2(CheckCornerIn[0].DesignMoment))
            << row[3];
      }
    EXPECT_TRUE(found);
  }
}

// Shear list rows along a two-cell top slab: the node of the inner-wall end is listed once.
TEST_F(BoxStressListsTest, ShearListRowsPerPositionChoice) {
  struct Case {
    int joint, second;
    int topSlabRows;
  };
  for (const Case& c : {Case{1, 1, 7}, Case{1, 0, 3}, Case{0, 1, 4}}) {
    SCOPED_TRACE(c.joint * 10 + c.second);
    Reset();
    DesignCond.CellCount = 2;
    LoadCase.CaseCount = 1;
    EarthCaseCountOfRun = 1;
    cndC.swShearPos[ShearAtJoint] = c.joint;
    cndC.swShearPos[ShearAt2d] = c.second;
    for (int b = 0; b < 2; ++b)
      for (int s = 0; s < kEndSections; ++s) {
        CaseShearResult[0][0].Block[b].EffectiveDepth[s] = 0.4;
        CaseShearResult[0][0].Block[b].Shear[s] = 100.0 * b + s;
        CaseShearResult[0][0].Block[b].ShearStress[s] = 0.25;
        // The check's own allowable is tau_a2 under design methods 1 and 2; the list
        // judges each case against the allowable of its verdict, here tau_a1 alpha.
        CaseShearResult[0][0].Block[b].AllowShear[s] = 1.6;
        CaseShearResult[0][0].Block[b].AllowShearConcrete[s] = 0.5;
        CaseShearResult[0][0].Block[b].AllowShearUpper[s] = 1.6;
      }
    ReportFile f;
    WriteAllCaseShearList(f.writer, 8);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_EQ(lines.front(), "@f;");
    const std::vector<ChartRows> charts = Charts(lines);
    // The top slab's charts: the first has a header, the others one row each.
    int top = 1;
    while (top < static_cast<int>(charts.size()) && charts[top].size() == 1) ++top;
    EXPECT_EQ(top, c.topSlabRows);
    ASSERT_FALSE(charts.empty());
    const auto& row = charts[0][4];
    EXPECT_EQ(row[4], "0.250");  // tau
    EXPECT_EQ(row[6], "0.500");  // tau / tau_a1 alpha = 0.25 / 0.5, the allowable of its verdict
    EXPECT_EQ(row.back(), "○");
  }
}

// Each case of the shear list against the allowable of the level its tau reaches, with or
// without designed stirrups: tau_a1 alpha up to tau_a2, so that a case the concrete alone does
// not carry reads above 1, and tau_a2 above it.
TEST_F(BoxStressListsTest, ShearListTauAIsTheLevelsAllowable) {
  struct Row {
    double tau;
    const char* tauA;
    const char* ratio;
  };
  // tau_a1 alpha 0.605, tau_a2 1.6.
  const Row rows[] = {{0.302, "0.605", "0.499"}, {0.611, "0.605", "1.010"}, {1.76, "1.600", "1.100"}};
  for (const int stirrups : {1, 0}) {
    SCOPED_TRACE(stirrups);
    Reset();
    DesignCond.CellCount = 1;
    LoadCase.CaseCount = 3;
    EarthCaseCountOfRun = 1;
    StirrupCond.StirrupCalc = stirrups;
    cndC.swShearPos[ShearAtJoint] = 1;
    cndC.swShearPos[ShearAt2d] = 0;
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < kEndSections; ++s) {
        ShearBlock& b = CaseShearResult[0][m].Block[0];
        b.EffectiveDepth[s] = 0.4;
        b.Shear[s] = 100.0;
        b.ShearStress[s] = rows[m].tau;
        b.AllowShear[s] = stirrups ? 1.6 : 0.605;
        b.AllowShearConcrete[s] = 0.605;
        b.AllowShearUpper[s] = 1.6;
      }
    ReportFile f;
    WriteAllCaseShearList(f.writer, 8);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_TRUE(Has(lines, "τ@_{a}：τ@_{a1}･α、τ が τ@_{a2} を超えるケースは τ@_{a2}"));
    const std::vector<ChartRows> charts = Charts(lines);
    ASSERT_FALSE(charts.empty());
    ASSERT_EQ(charts[0].size(), 7u);
    for (int m = 0; m < 3; ++m) {
      SCOPED_TRACE(m);
      const auto& row = charts[0][4 + m];
      EXPECT_EQ(row[5], rows[m].tauA);
      EXPECT_EQ(row[6], rows[m].ratio);
    }
  }
}

// The all-case shear list follows the shear table whether or not the items of the axial
// allowable are queued (increase method 1, 2 or 3 with design method 0 or 1), and appears once.
TEST_F(BoxStressListsTest, ShearListWrittenOnceUnderEveryShearMethod) {
  for (int method : {0, 1, 2, 3, 10, 12, 13, 21, 23}) {
    SCOPED_TRACE(method);
    Reset();
    SetLoadedBox({1, 0, 0});
    optD.ShearAllCases = 1;
    cndC.ShearMethod = method / 10;
    cndC.IncreaseMethod = method % 10;
    if (!RunBox()) continue;
    EXPECT_EQ(ShearAxialAllowableItems(), method % 10 != 0 && method / 10 != 2 ? 1 : 0);
    ReportState.OutputAllCases = 1;
    std::vector<std::string> lines =
        ShearAxialAllowableItems() ? WriteCodes({30, 54, 55, 56}) : WriteCodes({30});
    EXPECT_EQ(CountLines(lines, "全検討ケースのせん断応力度一覧"), 1);
    ReportState.OutputAllCases = 0;
    lines = ShearAxialAllowableItems() ? WriteCodes({30, 54, 55, 56}) : WriteCodes({30});
    EXPECT_EQ(CountLines(lines, "全検討ケースのせん断応力度一覧"), 0);
  }
}

}  // namespace
}  // namespace vek::test
