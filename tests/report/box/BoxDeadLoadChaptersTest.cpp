// Chapters 3 and 4 of the box report (dead loads without and with buoyancy): the printed
// loads are the loads the solver received, every formula line adds up to the value printed
// under it, and the earth-pressure tables follow the printed formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "report/box/BoxReportTestSupport.h"
#include "report/box/FormulaCheck.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxDeadLoadChapters : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }
};

const std::vector<BoxCase> kCases = {
    {1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {1, 2, 1}, {2, 0, 1}, {3, 1, 1},
};

// The value printed on the line after the first line that holds marker (from index from).
double ValueAfter(const std::vector<std::string>& lines, const std::string& marker, int offset) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(marker) != std::string::npos && i + offset < lines.size())
      return LastNumber(lines[i + offset]);
  ADD_FAILURE() << "no line with the marker";
  return NAN;
}

// The total downward load on the top slab in dead-load case c as the solver received it:
// the fixed-end shears of the top-slab members and the vertical loads on the top-row nodes.
double TopSlabLoad(int c) {
  int first = 0, count = 0;
  GetGroupMembers(0, first, count);
  double sum = 0.0;
  for (int m = first; m < first + count; ++m) sum += MemberLoad[c][m][2] + MemberLoad[c][m][3];
  return std::fabs(sum);
}

TEST_F(BoxDeadLoadChapters, PrintedLoadsAreTheSolverLoadsAndFormulasAddUp) {
  for (const BoxCase& c : kCases) {
    SCOPED_TRACE(CaseName(c));
    SetLoadedBox(c);
    // Submerge the three-cell boxes so that chapter 4 splits the fill at the water table.
    if (c.cells == 3) WaterLevel.WaterOutHeight = 5.0;
    ASSERT_TRUE(RunBox());
    for (int v = 0; v < 2; ++v) {
      SCOPED_TRACE(v);
      std::vector<std::string> lines;
      {
        InstallReportRoutines();
        ReportFile file;
        for (int code : {40, 7, 8}) ASSERT_TRUE(WriteReportSection(file.writer, 0, code, v, 0));
        if (v == 0) { ASSERT_TRUE(WriteReportSection(file.writer, 0, 9, 0, 0)); }
        if (v == 1) {
          for (int code : {31, 32, 33}) {
            ASSERT_TRUE(WriteReportSection(file.writer, 0, code, v, 0));
          }
        }
        lines = file.Lines();
      }
      ExpectNoBadNumbers(lines, CaseName(c));
      std::vector<std::string> expected = {v == 0 ? "死荷重(浮力無し)の荷重計算" : "死荷重(浮力有り)の荷重計算",
                                           "鉛直土圧", "躯体自重"};
      if (v == 0) expected.push_back("水平土圧");
      if (v == 1) {
        expected.push_back("水平土圧・外水圧");
        expected.push_back("浮力");
      }
      EXPECT_EQ(Headings(lines), expected);
      EXPECT_TRUE(Has(lines, v == 0 ? "boxshikajyul0.dxf" : "boxshikajyul1.dxf"));
      EXPECT_GE(CheckFormulaLines(lines), 8);
      // The printed top-slab loads times the frame span are the load the solver got; a
      // submerged box also carries the water on its top, printed in the uplift block.
      const double earth = ValueAfter(lines, "3 ）頂版に作用する荷重", 2);
      const double self = ValueAfter(lines, "1 ）頂版自重", 2);
      const bool submerged = v == 1 && c.cells == 3;
      EXPECT_EQ(Has(lines, "２）頂版・揚圧力"), submerged);
      const double water = submerged ? ValueAfter(lines, "　_{   } ＝", 0) : 0.0;
      const double L = BoxGeometry.AxisSpanTotal;
      EXPECT_NEAR((earth + self + water) * L, TopSlabLoad(v), 0.001 * L * 3) << earth << " " << self;
      if (v == 1) {
        // The buoyancy: W1 + W2 over the width is γw times the wet section of the box.
        const double w1 = ValueAfter(lines, "１）内空部", 2), w2 = ValueAfter(lines, "２）躯体部", 2);
        const double B = BoxGeometry.TotalWidth, H = BoxGeometry.TotalHeight;
        const double wet = B * std::min(H, WaterLevel.WaterOutHeight);
        const double width = optD.BuoyancyWidth == 1 ? L : B;
        EXPECT_NEAR((w1 + w2) * width, MatUnitWeight.Gamma[4] * wet, 0.002 * width);
      }
    }
  }
}

// Chapter 3's pressure table: every printed intensity follows the printed formula
// Ph = Ko･(Qb + γp･hp + γs･(h − hp)) from the printed depth, on both walls.
TEST_F(BoxDeadLoadChapters, EarthPressureTableFollowsTheFormula) {
  for (int nodal : {0, 1}) {
    SCOPED_TRACE(nodal);
    SetLoadedBox({2, 0, 0});
    optD.OffAxisAsNodal = nodal;
    EarthPressure.Ko[0] = 0.5;
    EarthPressure.Ko[1] = 0.4;
    EarthPressure.Surcharge[2] = 10.0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({9});
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 1u);
    const ChartRows& t = charts[0];
    ASSERT_EQ(t.size(), 11u);
    const double* g = MatUnitWeight.Gamma;
    const double hp = EarthPressure.PavementThick;
    int rows = 0;
    for (int r : {5, 7, 8, 10}) {
      const double h = std::stod(t[r][1]);
      for (int s = 0; s < 2; ++s) {
        const double K = s == 0 ? 0.5 : 0.4;
        const double expected = K * (10.0 + g[0] * hp + g[1] * (h - hp));
        EXPECT_NEAR(std::stod(t[r][2 + s]), expected, 0.0011) << r;
      }
      ++rows;
    }
    EXPECT_EQ(rows, 4);
    if (nodal) {
      // Pj = (Ph1 + Ph2)/2･hb･0.5 from the printed intensities of the top slab.
      const double hb = std::stod(t[6][4]);
      for (int s = 0; s < 2; ++s) {
        const double p1 = std::stod(t[5][2 + s]), p2 = std::stod(t[7][2 + s]);
        EXPECT_NEAR(std::stod(t[6][5 + s]), (p1 + p2) / 2.0 * hb * 0.5, 0.002);
      }
      EXPECT_EQ(t[7][5], CRleafFile::FmtInt("（%2d）", FrameModel.CornerNode[0] + 1));
    }
  }
}

// Under NEXCO the two coefficient cases each get their heading and table; with the silo
// option on but no silo side the Kh line and formula stand instead of the wall coefficients.
TEST_F(BoxDeadLoadChapters, EarthPressureCasesAndSiloOptionWithoutSide) {
  struct Case {
    int standard, silo;
    std::size_t tables;
    bool kh;
  } cases[] = {{0, 0, 1, false}, {2, 0, 2, false}, {2, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard * 10 + c.silo);
    SetLoadedBox({1, 0, 0});
    DesignCond.BodyStandard = c.standard;
    DesignCond.SiloPressureOn = c.silo;
    SiloPressure.On[0] = SiloPressure.On[1] = 0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({9});
    EXPECT_EQ(Charts(lines).size(), c.tables);
    EXPECT_EQ(Has(lines, "２）水平土圧ケース番号 ２"), c.tables == 2);
    EXPECT_EQ(Has(lines, "Ｋ@_{h}･{"), c.kh);
    EXPECT_EQ(Has(lines, "側壁用水平土圧係数"), !c.kh);
  }
}

// The silo block: an active side lists the positions down to the silo top and the silo
// profile the calculation built; the slice formula carries its own weight term.
TEST_F(BoxDeadLoadChapters, SiloBlockOfChapterThree) {
  SetLoadedBox({1, 0, 0});
  DesignCond.SiloPressureOn = 1;
  SiloPressure.On[0] = 1;
  SiloPressure.On[1] = 0;
  SiloPressure.BottomWidth[0] = 1.0;
  SiloPressure.Slope[0] = 0.5;
  SiloPressure.TrenchHeight[0] = 3.0;
  DeriveSiloWidths(SiloPressure, 0);
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({9});
  ExpectNoBadNumbers(lines, "silo");
  EXPECT_TRUE(Has(lines, "γ･ｄｚ"));
  EXPECT_TRUE(Has(lines, "silo.dxf"));
  const auto charts = Charts(lines);
  // Left: depth table and silo profile; right: depth table.
  ASSERT_EQ(charts.size(), 3u);
  EXPECT_EQ(charts[0].back()[0], "サイロ上面");
  EXPECT_EQ(charts[2].size(), 7u);  // three header rows, the four positions
  const SiloProfileRecord& fig = SiloLoadFig[0][0];
  ASSERT_EQ(charts[1].size(), static_cast<std::size_t>(3 + fig.count));
  for (int i = 0; i < fig.count; ++i)
    EXPECT_NEAR(std::stod(charts[1][3 + i][2]), fig.horizontalPressure[i], 0.0005);
}

}  // namespace

namespace {

// Chapter 4's earth and water pressure: a box below the water table gets the submerged form
// (side-wall heading, position case 2, the uplift on the top slab), a box above it the two
// position cases; the water table row appears when the water stands below the top-slab axis.
TEST_F(BoxDeadLoadChapters, ChapterFourFormsByWaterLevel) {
  struct Case {
    double water;
    bool submerged, waterRow;
  } cases[] = {{2.0, false, true}, {6.0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    SetLoadedBox({2, 0, 0});
    WaterLevel.WaterOutHeight = c.water;
    optD.OffAxisAsNodal = 1;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({31, 32, 33});
    ExpectNoBadNumbers(lines, "chapter 4");
    EXPECT_EQ(Has(lines, "１）側壁"), c.submerged);
    EXPECT_EQ(Has(lines, "外水位より着目点が上の場合"), !c.submerged);
    EXPECT_EQ(Has(lines, "２）頂版・揚圧力"), c.submerged);
    EXPECT_GE(CheckFormulaLines(lines), 3);
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].size(), c.waterRow ? 14u : 11u);
    if (c.waterRow) {
      EXPECT_EQ(charts[0][9][0], "外水位");
      EXPECT_EQ(charts[0][6][4], "―――");
    }
  }
}

}  // namespace
