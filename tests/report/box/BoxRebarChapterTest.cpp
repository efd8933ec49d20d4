// Chapter 9 (reinforcement used) and the reinforcement-quantity checks of chapter 14: the
// bars, areas and verdicts printed are those of the check records, in the layout of the
// box's cells, bar input method and bar layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../ReportTestSupport.h"
#include "../figures/FigureTestSupport.h"
#include "BoxReportTestSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResetInput.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "report/ReportDispatch.h"
#include "report/box/LabelTables.h"

namespace vek::test {
namespace {

void Write(CRleafFile& w, int code) {
  InstallReportRoutines();
  ASSERT_TRUE(WriteReportSection(w, 0, code, 0, 0)) << "code " << code;
}

class BoxRebarChapterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); ReportState = {}; }
  void TearDown() override { ResetAllInput(2); ReportState = {}; }
};

void Boxed(int cells) {
  DesignCond.CellCount = cells;
  DesignCond.UnitSystem = 0;
  cndC.BendPosType = 0;
  ClearBoxRebarUsed();
}

// Labels (column 1) and member names (column 0) of the first row of every position.
struct RowTexts {
  std::vector<std::string> labels, names;
};
RowTexts PositionRows(const CRleafFile& w) {
  RowTexts t;
  for (int r = 4; r < w.GetChartRows(); r += 2) {
    t.labels.push_back(w.GetCell(1, r).Text);
    t.names.push_back(w.GetCell(0, r).Text);
  }
  return t;
}

// The corner table numbers each end section as the corner figure does: along the top slab
// from the left, then the bottom slab, each wall taking the numbers of its two corners.
TEST_F(BoxRebarChapterTest, CornerTableOrderAndLabelsFollowTheFigureNumbers) {
  struct Case {
    int cells;
    std::vector<std::string> labels;
    std::vector<std::string> names;  // "" where no group opens
  };
  const std::vector<Case> cases = {
      {1, {"１", "２", "３", "４", "１", "３", "２", "４"},
       {"頂  版", "", "底  版", "", "左側壁", "", "右側壁", ""}},
      {2, {"１", "２", "３", "４", "５", "６", "７", "８", "１", "５", "４", "８", "２", "６"},
       {"頂  版", "", "", "", "底  版", "", "", "", "左側壁", "", "右側壁", "", "中  壁", ""}},
      {3, {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０", "１１", "１２", "１", "７", "６", "１２",
           "２", "８", "４", "１０"},
       {"頂  版", "", "", "", "", "", "底  版", "", "", "", "", "", "左側壁", "", "右側壁", "", "左中壁", "",
        "右中壁", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    Boxed(c.cells);
    ReportFile f;
    Write(f.writer, 20);
    ASSERT_EQ(f.writer.GetChartColumns(), 8);
    ASSERT_EQ(f.writer.GetChartRows(), 4 + 2 * static_cast<int>(c.labels.size()));
    const RowTexts t = PositionRows(f.writer);
    EXPECT_EQ(t.labels, c.labels);
    EXPECT_EQ(t.names, c.names);
  }
}

// Bars, areas and the required area of one position, by spacing and by count; the used area
// is the nominal bar area times the bars per metre (or the count).
TEST_F(BoxRebarChapterTest, CellsShowRequiredUsedAreaAndBarsOfBothFaces) {
  Boxed(1);
  CheckSection& out = CheckCornerOut[10];  // bottom slab left: third corner row
  out.RequiredArea = 18.004;
  out.BarDia[0] = 16, out.BarPitch[0] = 125, out.BarDia[1] = 13, out.BarPitch[1] = 250;
  CheckCornerIn[10].RequiredArea = 3.5;
  CheckCornerIn[10].BarDia[0] = 13, CheckCornerIn[10].BarPitch[0] = 250;
  {
    ReportFile f;
    Write(f.writer, 20);
    const CRleafFile& w = f.writer;
    const int r = 4 + 2 * 2;
    EXPECT_EQ(w.GetCell(1, r).Text, "３");
    EXPECT_EQ(w.GetCell(2, r).Text, "18.00");
    // D16 1.986 cm2 x 8 + D13 1.267 cm2 x 4 = 15.888 + 5.068 = 20.956.
    EXPECT_EQ(w.GetCell(3, r).Text, "20.96");
    EXPECT_EQ(w.GetCell(4, r).Text, "Ｄ16-ctc125");
    EXPECT_EQ(w.GetCell(4, r + 1).Text, "Ｄ13-ctc250");
    EXPECT_EQ(w.GetCell(5, r).Text, "3.50");
    EXPECT_EQ(w.GetCell(6, r).Text, "5.07");  // 1.267 x 4
    EXPECT_EQ(w.GetCell(7, r + 1).Text, "Ｄ  -ctc   ");  // no second bar set
    EXPECT_EQ(w.GetCell(4, 1).Text, "鉄筋径－間隔");
    EXPECT_EQ(w.GetCell(4, 3).Text, "（mm）");
  }
  RebarArrange.InputMethod = 1;
  out.BarDia[0] = 22, out.BarPitch[0] = 4, out.BarDia[1] = 0, out.BarPitch[1] = 0;
  ReportFile f;
  Write(f.writer, 20);
  const CRleafFile& w = f.writer;
  const int r = 4 + 2 * 2;
  EXPECT_EQ(w.GetCell(3, r).Text, "15.48");  // D22 3.871 cm2 x 4
  EXPECT_EQ(w.GetCell(4, r).Text, "Ｄ22×  4本");
  EXPECT_EQ(w.GetCell(4, r + 1).Text, "Ｄ  ×   本");
  EXPECT_EQ(w.GetCell(4, 1).Text, "鉄筋径－本数");
  EXPECT_EQ(w.GetCell(4, 3).Text, "（mm × 本）");
}

// The span table takes the mid-spans in display order, numbered 1, 2 ... down the table.
TEST_F(BoxRebarChapterTest, SpanTableTakesMidSpansInDisplayOrder) {
  for (int cells = 1; cells <= 3; ++cells) {
    SCOPED_TRACE(cells);
    Boxed(cells);
    for (int i = 0; i < kSpanSections; ++i) {
      CheckSpanOut[i].RequiredArea = 1.0 + i;
      CheckSpanIn[i].RequiredArea = 20.0 + i;
    }
    ReportFile f;
    Write(f.writer, 21);
    const CRleafFile& w = f.writer;
    const int n = SpanSlotCount();
    ASSERT_EQ(n, cells == 1 ? 4 : cells == 2 ? 7 : 10);
    ASSERT_EQ(w.GetChartRows(), 4 + 2 * n);
    for (int k = 0; k < n; ++k) {
      const int r = 4 + 2 * k;
      EXPECT_EQ(w.GetCell(1, r).Text, std::string(FullWidthNumeralAt(k)));
      EXPECT_EQ(w.GetCell(2, r).Text, Printed("%.2f", 1.0 + SpanSlotAt(k))) << k;
      EXPECT_EQ(w.GetCell(5, r).Text, Printed("%.2f", 20.0 + SpanSlotAt(k))) << k;
    }
  }
}

// Haunch-end positions: one and two cells end the corner table with the diagonals; three
// cells write the diagonals as a table of their own ahead of the span table.
TEST_F(BoxRebarChapterTest, DiagonalsCloseTheCornerTableOrStandAloneWithThreeCells) {
  Boxed(2);
  cndC.BendPosType = 1;
  CheckExtra[1].RequiredArea = 7.25;
  CheckBarSetA[1][0] = 19, CheckBarSetB[1][0] = 250;
  {
    ReportFile f;
    Write(f.writer, 20);
    const CRleafFile& w = f.writer;
    ASSERT_EQ(w.GetChartRows(), 4 + 2 * 18);
    const int r = 4 + 2 * 15;  // second diagonal
    EXPECT_EQ(w.GetCell(0, r - 2).Text, "対角線");
    EXPECT_EQ(w.GetCell(1, r).Text, "４");
    EXPECT_EQ(w.GetCell(2, r).Text, "7.25");
    EXPECT_EQ(w.GetCell(5, r).Text, "―――");  // no required area on the inner side
    EXPECT_EQ(w.GetCell(6, r).Text, "11.46");   // D19 2.865 cm2 x 4
    EXPECT_EQ(w.GetCell(7, r).Text, "Ｄ19-ctc250");
  }
  Boxed(3);
  cndC.BendPosType = 1;
  ReportFile f;
  Write(f.writer, 21);
  const std::vector<std::string> lines = f.Lines();
  EXPECT_EQ(Headings(lines), (std::vector<std::string>{"隅角部", "支間部"}));
  const std::vector<ChartRows> charts = Charts(lines);
  ASSERT_EQ(charts.size(), 2u);
  EXPECT_EQ(charts[0].size(), 4u + 8u);
  EXPECT_EQ(charts[1].size(), 4u + 20u);
  ReportFile corner;
  Write(corner.writer, 20);
  EXPECT_EQ(corner.writer.GetChartRows(), 4 + 2 * 20);  // no diagonals in the main table
}

TEST_F(BoxRebarChapterTest, TwoLayerFormShowsBothLayersAndTheirSum) {
  Boxed(1);
  ReportState.BarTableFlag = 1;
  CheckSection& in = CheckSpanIn[0];
  in.BarDia[0] = 16, in.BarPitch[0] = 125, in.BarDia2[0] = 13, in.BarPitch2[0] = 250;
  ReportFile f;
  Write(f.writer, 21);
  const CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartColumns(), 10);
  EXPECT_EQ(w.GetCell(8, 1).Text, "相互配筋1");
  EXPECT_EQ(w.GetCell(9, 1).Text, "相互配筋2");
  EXPECT_EQ(w.GetCell(7, 4).Text, "20.96");  // 15.888 + 5.068, both layers
  EXPECT_EQ(w.GetCell(8, 4).Text, "Ｄ16-ctc125");
  EXPECT_EQ(w.GetCell(8, 5).Text, "Ｄ13-ctc250");
  EXPECT_EQ(w.GetCell(9, 5).Text, "Ｄ  -ctc   ");
}

// The position drawings: a label per corner and per mid-span in a frame of the box's
// proportions, and a figure line for each.
TEST_F(BoxRebarChapterTest, PositionDrawingsNumberEveryCornerAndSpan) {
  for (int cells = 1; cells <= 3; ++cells) {
    SCOPED_TRACE(cells);
    EnterTestBox(cells);
    ReportFile f;
    Write(f.writer, 82);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_TRUE(Has(lines, "shiyoutekkin1.dxf"));
    EXPECT_TRUE(Has(lines, "shiyoutekkin2.dxf"));
    const std::string folder = f.writer.GetOutputFolder();
    const auto corner = FigureTexts(FigureEntities(folder + "/shiyoutekkin1.dxf"));
    const auto span = FigureTexts(FigureEntities(folder + "/shiyoutekkin2.dxf"));
    EXPECT_EQ(corner.size(), static_cast<std::size_t>(4 * cells));
    EXPECT_EQ(span.size(), static_cast<std::size_t>(cells == 1 ? 4 : cells == 2 ? 7 : 10));
    if (cells == 3) {
      bool skipped = false;
      EXPECT_EQ(AuditFigures({folder + "/shiyoutekkin1.dxf", folder + "/shiyoutekkin2.dxf"}, skipped), "");
    }
  }
}

// --- Maximum and minimum reinforcement --------------------------------------------------------

// Member-end and mid-span records of a one-cell box for the quantity checks.
void QuantityRecords() {
  Boxed(1);
  LoadCase.CaseCount = 3;
  LoadCase.Factor[0] = 1.0;
  LoadCase.Factor[1] = 1.15;
  LoadCase.Factor[2] = 1.5;
  for (int s = 0; s < kEndSections; ++s) {
    CheckSection& r = CheckCornerOut[s];
    r.AxialCaseForce = 100.0;
    r.AxialCaseNumber = 2;
    r.MaxRebarUsedArea = 1500.0 + s;
    r.MaxRebarBalancedArea = 4000.0;
    r.MaxRebarOk = 1;
    r.Status |= kStatusMaxRebarChecked;
    r.BarDia[0] = 22, r.BarPitch[0] = 125;  // the bars the check compared
  }
  for (int k = 0; k < kSpanSections; ++k) {
    CheckSpanIn[k].BarDia[0] = 16, CheckSpanIn[k].BarPitch[0] = 250;
    CheckSpanIn[k].AxialCaseForce = 40.0;
    CheckSpanIn[k].AxialCaseNumber = 103;  // combination 3 of earth-pressure case 2
    CheckSpanIn[k].MaxRebarOk = 1;
    CheckSpanIn[k].Status |= kStatusMaxRebarChecked;
  }
}

TEST_F(BoxRebarChapterTest, MaximumTableShowsTheAxialForceTheCheckUsed) {
  QuantityRecords();
  DesignCond.MaxRebarCheck = 1;
  DesignCond.MinRebarCheck = 0;
  CheckCornerOut[1].MaxRebarOk = 0;
  CheckCornerOut[1].AxialCaseNumber = 0;  // no case: factor 1
  ReportFile f;
  Write(f.writer, 71);
  const CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartRows(), 12 + 4);
  ASSERT_EQ(w.GetChartColumns(), 6);
  EXPECT_EQ(w.GetCell(2, 3).Text, "(kN)");
  int ngRows = 0;
  for (int i = 0; i < 12; ++i) {
    const int id = BendPosAt(i), r = i + 4;
    if (id >= 20) {
      EXPECT_EQ(w.GetCell(2, r).Text, "60.000") << i;  // 40 x 1.5
    } else {
      EXPECT_EQ(w.GetCell(2, r).Text, id == 1 ? "100.000" : "115.000") << i;
      EXPECT_EQ(w.GetCell(3, r).Text, Printed("%5.1f", 1500.0 + id)) << i;
      EXPECT_EQ(w.GetCell(4, r).Text, "4000.0");
    }
    const std::string verdict = w.GetCell(5, r).Text;
    EXPECT_EQ(verdict, id == 1 ? "OUT" : "OK") << i;
    ngRows += verdict == "OUT";
  }
  EXPECT_EQ(ngRows, 1);
  EXPECT_EQ(IsMaxRebarOk(), 0);  // the results tree agrees
}

// A position whose outer face made no check stands on its inner face, the face in tension:
// its values and its verdict.  Without a check on either face no number and no verdict.
TEST_F(BoxRebarChapterTest, MaximumTableShowsTheFaceInTensionAndNoUncheckedOk) {
  QuantityRecords();
  DesignCond.MaxRebarCheck = 1;
  DesignCond.MinRebarCheck = 0;
  CheckCornerOut[6].Status &= ~kStatusMaxRebarChecked;  // left wall top: outer face not in tension
  CheckCornerIn[6] = CheckCornerOut[6];
  CheckCornerIn[6].Status |= kStatusMaxRebarChecked;
  CheckCornerIn[6].AxialCaseForce = 200.0;
  CheckCornerIn[6].AxialCaseNumber = 0;  // factor 1
  CheckCornerIn[6].MaxRebarUsedArea = 900.0;
  CheckCornerIn[6].MaxRebarBalancedArea = 800.0;
  CheckCornerIn[6].MaxRebarOk = 0;
  CheckCornerOut[7].Status &= ~kStatusMaxRebarChecked;  // neither face checked
  ReportFile f;
  Write(f.writer, 71);
  const CRleafFile& w = f.writer;
  for (int i = 0; i < 12; ++i) {
    const int id = BendPosAt(i), r = i + 4;
    if (id == 6) {
      EXPECT_EQ(w.GetCell(2, r).Text, "200.000");
      EXPECT_EQ(w.GetCell(3, r).Text, "900.0");
      EXPECT_EQ(w.GetCell(4, r).Text, "800.0");
      EXPECT_EQ(w.GetCell(5, r).Text, "OUT");
    } else if (id == 7) {
      for (int c = 2; c <= 5; ++c) EXPECT_EQ(w.GetCell(c, r).Text, "―") << c;
    }
  }
  EXPECT_EQ(IsMaxRebarOk(), 0);
}

// Method 1: the moments shown are the stored ones times the increase factor; the verdict
// follows the rules printed under the table, with 5.0 cm2 = 500 mm2 as the bound.
TEST_F(BoxRebarChapterTest, MinimumMethodOneValuesAndVerdicts) {
  struct Case {
    double as, asC, minC, mu, mc, fm;
    const char* verdict;
  };
  const Case cases[] = {
      {500.0, 900.0, 800.0, 50.0, 40.0, 60.0, "OK"},    // Mu >= Mc
      {499.99, 900.0, 800.0, 50.0, 40.0, 30.0, "OUT"},  // As below 5.0 cm2
      {800.0, 700.0, 800.0, 50.0, 40.0, 30.0, "OUT"},   // As' below 0.008 A1'
      {800.0, 900.0, 800.0, 30.0, 40.0, 40.0, "OK"},    // 1.7M <= Mc
      {800.0, 900.0, 800.0, 30.0, 40.0, 40.01, "OUT"},  // neither Mu >= Mc nor 1.7M <= Mc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.as);
    QuantityRecords();
    DesignCond.MaxRebarCheck = 0;
    DesignCond.MinRebarCheck = 1;
    CheckSection& r = CheckCornerOut[0];
    r.DesignMoment = -20.0, r.DesignAxialForce = 10.0, r.DesignCase = 102;
    r.TensionUsedArea = c.as, r.CheckedArea = c.asC, r.AxialMinArea = c.minC;
    r.UltimateMoment = c.mu, r.CrackingMoment = c.mc, r.FactoredMoment = c.fm;
    ReportFile f;
    Write(f.writer, 71);
    const CRleafFile& w = f.writer;
    ASSERT_EQ(w.GetChartColumns(), 11);
    EXPECT_EQ(w.GetCell(2, 4).Text, "-23.000");  // -20 x 1.15 (combination 2)
    EXPECT_EQ(w.GetCell(3, 4).Text, "11.500");
    EXPECT_EQ(w.GetCell(9, 4).Text, Printed("%5.1f", c.as));
    EXPECT_EQ(w.GetCell(10, 4).Text, c.verdict);
    EXPECT_EQ(std::string(c.verdict) == "OK", IsMinRebarRecordOk(r) != 0);
  }
}

// A face without an ultimate moment shows the other face's values with its own tension area,
// and the row's verdict is that of the values shown: here Mu = 55.5 < Mc = 60 and
// 1.7 M = 70 > Mc fail, although the empty face alone (all zero) would pass.  The results
// tree and the report agree.
TEST_F(BoxRebarChapterTest, MinimumFallsBackToTheOtherFaceWithOwnTensionArea) {
  QuantityRecords();
  DesignCond.MinRebarCheck = 1;
  ASSERT_EQ(BendPosAt(1), 20);
  for (int s = 0; s < kEndSections; ++s) {
    CheckCornerOut[s].TensionUsedArea = 800.0;
    CheckCornerOut[s].UltimateMoment = 10.0;
  }
  for (int k = 0; k < kSpanSections; ++k) CheckSpanIn[k].TensionUsedArea = 800.0;
  CheckSpanIn[0].UltimateMoment = 0.0;
  CheckSpanIn[0].TensionUsedArea = 777.0;
  CheckSpanOut[0].UltimateMoment = 55.5;
  CheckSpanOut[0].CrackingMoment = 60.0;
  CheckSpanOut[0].FactoredMoment = 70.0;
  CheckSpanOut[0].TensionUsedArea = 111.0;
  {
    ReportFile f;
    Write(f.writer, 71);
    const CRleafFile& w = f.writer;
    EXPECT_EQ(w.GetCell(4, 5).Text, "55.500");
    EXPECT_EQ(w.GetCell(5, 5).Text, "60.000");
    EXPECT_EQ(w.GetCell(6, 5).Text, "70.000");
    EXPECT_EQ(w.GetCell(9, 5).Text, "777.0");
    EXPECT_EQ(w.GetCell(10, 5).Text, "OUT");
    EXPECT_EQ(w.GetCell(10, 4).Text, "OK");
  }
  EXPECT_EQ(IsMinRebarOk(), 0);
  // Mu at least Mc: the same row passes.
  CheckSpanOut[0].UltimateMoment = 60.0;
  {
    ReportFile f;
    Write(f.writer, 71);
    EXPECT_EQ(f.writer.GetCell(10, 5).Text, "OK");
  }
  EXPECT_EQ(IsMinRebarOk(), 1);
  // Method 2 falls back the same way: the other face's minimum area against this face's bars.
  DesignCond.MinRebarCheck = 2;
  for (int s = 0; s < kEndSections; ++s) CheckCornerOut[s].CheckedArea = 700.0;
  for (int k = 0; k < kSpanSections; ++k) CheckSpanIn[k].CheckedArea = 700.0;
  CheckSpanIn[0].CheckedArea = 0.0;
  CheckSpanOut[0].CheckedArea = 800.0;
  {
    ReportFile f;
    Write(f.writer, 71);
    EXPECT_EQ(f.writer.GetCell(2, 5).Text, "777.0");
    EXPECT_EQ(f.writer.GetCell(3, 5).Text, "800.0");
    EXPECT_EQ(f.writer.GetCell(4, 5).Text, "OUT");
  }
  EXPECT_EQ(IsMinRebarOk(), 0);
}

TEST_F(BoxRebarChapterTest, MinimumMethodTwoEqualAreaIsOkAndRulesFollow) {
  QuantityRecords();
  DesignCond.MinRebarCheck = 2;
  for (int s = 0; s < kEndSections; ++s) CheckCornerOut[s].TensionUsedArea = CheckCornerOut[s].CheckedArea = 900.0;
  for (int k = 0; k < kSpanSections; ++k) CheckSpanIn[k].CheckedArea = 900.0, CheckSpanIn[k].TensionUsedArea = 950.0;
  CheckCornerOut[6].TensionUsedArea = 899.9;
  ReportFile f;
  Write(f.writer, 71);
  const CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartColumns(), 5);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(w.GetCell(4, i + 4).Text, BendPosAt(i) == 6 ? "OUT" : "OK") << i;
  EXPECT_EQ(IsMinRebarOk(), 0);
  const std::vector<std::string> lines = f.Lines();
  EXPECT_TRUE(Has(lines, "0.002・ｂ・ｄ"));
  EXPECT_FALSE(Has(lines, "最大鉄筋量照査"));
}

TEST_F(BoxRebarChapterTest, OnlyTheAskedChecksAreWritten) {
  struct Case {
    int maxFlag, minMethod;
    bool hasMax, hasMin;
  };
  const Case cases[] = {{1, 0, true, false}, {0, 1, false, true}, {2, 3, false, false}, {1, 2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxFlag * 10 + c.minMethod);
    QuantityRecords();
    DesignCond.MaxRebarCheck = c.maxFlag;
    DesignCond.MinRebarCheck = c.minMethod;
    ReportFile f;
    Write(f.writer, 71);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_EQ(Has(lines, "最大鉄筋量照査"), c.hasMax);
    EXPECT_EQ(Has(lines, "最小鉄筋量照査"), c.hasMin);
    // Each check under a heading of its own: its entry in the report's contents.
    const std::vector<std::string> headings = Headings(lines);
    auto heading = [&](const char* t) { return std::find(headings.begin(), headings.end(), t) != headings.end(); };
    EXPECT_EQ(heading("最大鉄筋量照査"), c.hasMax);
    EXPECT_EQ(heading("最小鉄筋量照査"), c.hasMin);
  }
}

// Calculated boxes: each printed verdict is the results tree's, and the table says NG
// somewhere exactly when the tree does.
TEST_F(BoxRebarChapterTest, CalculatedBoxVerdictsAreTheResultsTrees) {
  for (const BoxCase& c : {BoxCase{1, 0, 0}, BoxCase{2, 1, 1}, BoxCase{3, 2, 0}}) {
    SCOPED_TRACE(CaseName(c));
    SetLoadedBox(c);
    DesignCond.MaxRebarCheck = 1;
    DesignCond.MinRebarCheck = 1;
    if (!RunBox()) continue;
    const int n = c.cells == 1 ? 12 : c.cells == 2 ? 21 : 30;
    for (int part = 0; part < 2; ++part) {
      DesignCond.MaxRebarCheck = part == 0 ? 1 : 0;
      DesignCond.MinRebarCheck = part == 0 ? 0 : 1;
      ReportFile f;
      Write(f.writer, 71);
      const CRleafFile& w = f.writer;
      const int column = part == 0 ? 5 : 10;
      bool anyOut = false;
      for (int i = 0; i < n; ++i) {
        const int id = BendPosAt(i);
        const CheckSection& primary = id >= 20 ? CheckSpanIn[id - 20] : CheckCornerOut[id];
        const CheckSection& other = id >= 20 ? CheckSpanOut[id - 20] : CheckCornerIn[id];
        // The maximum check stands on the face in tension where the primary face made none.
        const CheckSection& r = part == 0 ? MaxRebarPositionRecord(primary, other) : primary;
        const bool checked = IsMaxRebarChecked(r) != 0;
        const bool ok = part == 0 ? !checked || r.MaxRebarOk != 0 : IsMinRebarPositionOk(r, other, 1) != 0;
        // A position without a face in tension that holds bars has no maximum check.
        EXPECT_EQ(w.GetCell(column, i + 4).Text, part == 0 && !checked ? "―" : ok ? "OK" : "OUT") << part << " " << i;
        anyOut = anyOut || !ok;
        if (part == 0) {
          EXPECT_EQ(w.GetCell(3, i + 4).Text, checked ? Printed("%5.1f", r.MaxRebarUsedArea) : "―") << i;
        }
      }
      DesignCond.MaxRebarCheck = DesignCond.MinRebarCheck = 1;
      EXPECT_EQ(anyOut, (part == 0 ? IsMaxRebarOk() : IsMinRebarOk()) == 0);
      ExpectNoBadNumbers(f.Lines(), CaseName(c));
    }
    // The mid-span table of the calculated box: required and used areas of both faces.
    {
      ReportFile f;
      Write(f.writer, 21);
      const CRleafFile& w = f.writer;
      // A face short of section carries the mark of its note behind the required area.
      const auto required = [](const CheckSection& rec) {
        return CRleafFile::F2(rec.RequiredArea) + (IsSectionInsufficient(rec) ? "※" : "");
      };
      for (int k = 0; k < SpanSlotCount(); ++k) {
        const int i = SpanSlotAt(k), r = 4 + 2 * k;
        EXPECT_EQ(w.GetCell(2, r).Text, required(CheckSpanOut[i])) << k;
        EXPECT_EQ(w.GetCell(3, r).Text, Printed("%.2f", Layer1RebarArea(CheckSpanOut[i]))) << k;
        EXPECT_EQ(w.GetCell(5, r).Text, required(CheckSpanIn[i])) << k;
        EXPECT_EQ(w.GetCell(6, r).Text, Printed("%.2f", Layer1RebarArea(CheckSpanIn[i]))) << k;
      }
    }
    // The whole chapter 9 and the quantity checks of the calculated box.
    ExpectNoBadNumbers(WriteCodes({82, 20, 21, 71}), CaseName(c));
  }
}

}  // namespace
}  // namespace vek::test
