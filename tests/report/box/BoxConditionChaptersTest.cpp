// Chapters 1 (design conditions) and 2 (frame dimensions and shape data) of the box report,
// written through the dispatch for calculated boxes of one to three cells on every support in
// both unit systems.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/box/FrameModel.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/StringTable.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/BoxReportTestSupport.h"
#include "report/box/ConditionBlocks.h"
#include "report/box/RebarCoverTables.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxConditionChapters : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }
};

std::string Fixed(const char* format, double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, x);
  return buffer;
}

const std::vector<BoxCase> kCases = {
    {1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {1, 2, 1}, {2, 0, 1}, {3, 1, 1},
};

// Every heading of chapter 1 is there, in order; the support blocks follow the support; the
// member tables have one row per member; no value is "nan" or "inf"; unit texts follow the
// unit system.
TEST_F(BoxConditionChapters, ChapterOneHeadingsTablesAndUnitsForEveryBox) {
  for (const BoxCase& c : kCases) {
    SCOPED_TRACE(CaseName(c));
    SetLoadedBox(c);
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({1, 2, 3, 4});
    ExpectNoBadNumbers(lines, CaseName(c));
    std::vector<std::string> expected = {"設計条件", "適用基準", "土圧係数", "土かぶり", "材料の基準値",
                                         "材料の単位体積重量", "上載荷重", "水位", "鉄筋かぶり",
                                         "曲げ応力度の軸力の考え方", "複鉄筋時の応力度の計算方法"};
    if (c.support == 0) expected.push_back("鉛直支持力");
    expected.push_back("計算条件");
    expected.push_back("ＢＯＸ形状");
    EXPECT_EQ(Headings(lines), expected);
    EXPECT_EQ(Has(lines, "Text=支点バネ定数"), c.support == 2);
    EXPECT_EQ(Has(lines, "Text=バネ定数"), c.support == 1);
    EXPECT_TRUE(Has(lines, LoadStr(63020 + c.support)));
    // Unit texts of the other unit system never appear.
    EXPECT_EQ(Has(lines, "kN"), c.units == 0);
    EXPECT_EQ(Has(lines, "tf/m"), c.units == 1);
    EXPECT_EQ(Has(lines, "kgf/cm"), c.units == 1);

    const auto charts = Charts(lines);
    // Water table, two cover tables, two member tables, (spring table), nothing else before
    // the box shape.
    ASSERT_GE(charts.size(), 5u);
    const ChartRows& water = charts[0];
    ASSERT_EQ(water.size(), static_cast<std::size_t>(c.cells + 2));
    EXPECT_EQ(water[2][1], "1.200");
    for (int i = 0; i < c.cells; ++i)
      for (int k = 0; k < 3; ++k)
        if (i != 0 || k != 0) { EXPECT_EQ(water[2 + i][1 + k], "―――"); }
    for (int t : {3, 4}) {
      const ChartRows& members = charts[t];
      ASSERT_EQ(members.size(), static_cast<std::size_t>(c.cells + 4));
      const char* last = c.cells == 1 ? "右側壁" : (c.cells == 2 ? "中  壁" : "右中壁");
      EXPECT_EQ(members.back()[0], last);
    }
    if (c.support == 1) {
      const ChartRows& springs = charts[5];
      ASSERT_EQ(springs.size(), static_cast<std::size_t>(c.cells + 2));
      EXPECT_EQ(springs[2][1], Fixed("%.1lf", SupportSpring.GroundKv[0]));
    }
    if (c.support == 2) {
      const ChartRows& piles = charts[5];
      ASSERT_EQ(piles.size(), 7u);
      EXPECT_EQ(piles[3][1], "0.500");
      EXPECT_EQ(piles[6][2], Fixed("%.1lf", SupportSpring.PileKv[3]));
    }
    // The figure lines of the box shape.
    EXPECT_TRUE(Has(lines, "box1.dxf"));
  }
}

// Chapter 2: the node table and the member table hold the frame model the solver received.
TEST_F(BoxConditionChapters, ChapterTwoTablesAreTheFrameModel) {
  for (const BoxCase& c : kCases) {
    SCOPED_TRACE(CaseName(c));
    SetLoadedBox(c);
    DesignCond.RigidZone = c.cells == 2 ? 1 : 0;
    for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = DesignCond.RigidZone ? 0.2 : 0.0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({5, 6});
    ExpectNoBadNumbers(lines, CaseName(c));
    EXPECT_EQ(Headings(lines),
              (std::vector<std::string>{"ラーメン寸法図・形状データ", "ラーメン寸法図", "座標データ", "部材データ"}));
    EXPECT_TRUE(Has(lines, "box2.dxf"));
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 2u);
    const int nodes = FrameModel.NodeCount;
    ASSERT_GT(nodes, 0);
    const ChartRows& nodeTable = charts[0];
    ASSERT_EQ(nodeTable.size(), static_cast<std::size_t>(nodes > 20 ? 22 : nodes + 2));
    for (int k = 0; k < nodes; ++k) {
      const auto& row = nodeTable[2 + k % 20];
      const std::size_t col = 3 * (k / 20);
      ASSERT_GT(row.size(), col + 2);
      EXPECT_EQ(std::stoi(row[col]), k + 1);
      EXPECT_EQ(row[col + 1], Fixed("%.3lf", FrameModel.NodeX[k]));
      EXPECT_EQ(row[col + 2], Fixed("%.3lf", FrameModel.NodeY[k]));
    }
    const ChartRows& memberTable = charts[1];
    ASSERT_EQ(memberTable.size(), static_cast<std::size_t>(FrameModel.MemberCount + 3));
    int rigid = 0;
    for (int m = 0; m < FrameModel.MemberCount; ++m) {
      const auto& row = memberTable[3 + m];
      EXPECT_EQ(std::stoi(row[1]), FrameModel.MemberStartNode[m] + 1);
      EXPECT_EQ(std::stoi(row[2]), FrameModel.MemberEndNode[m] + 1);
      EXPECT_EQ(row[3], Fixed("%.4lf", FrameModel.MemberArea[m]));
      if (IsRigidZoneMember(m)) {
        EXPECT_EQ(row[4], "剛域");
        ++rigid;
      } else {
        EXPECT_EQ(row[4], Fixed("%.6lf", FrameModel.MemberInertia[m]));
      }
    }
    EXPECT_EQ(rigid > 0, DesignCond.RigidZone == 1);
  }
}

// A frame of more than 20 nodes lays its nodes out in two blocks of 22 rows.
TEST_F(BoxConditionChapters, NodeTableOfTwoBlocks) {
  ResetBox(0);
  FrameModel.NodeCount = 23;
  for (int k = 0; k < 23; ++k) {
    FrameModel.NodeX[k] = 0.25 * k;
    FrameModel.NodeY[k] = 1.0;
  }
  ReportFile file;
  WriteNodeTable(file.writer, 8);
  const auto charts = Charts(file.Lines());
  ASSERT_EQ(charts.size(), 1u);
  ASSERT_EQ(charts[0].size(), 22u);
  EXPECT_EQ(charts[0][0].size(), 6u);
  EXPECT_EQ(charts[0][4][3], "23");
  EXPECT_EQ(charts[0][4][4], "5.500");
  EXPECT_EQ(charts[0][5][3], "");
}

// Panes side by side read out of order once broken across pages: a node table of two panes
// moves whole to the next page, one of a single pane breaks as any table does.
TEST_F(BoxConditionChapters, NodeTableOfTwoPanesIsNotBroken) {
  for (const int nodes : {20, 23}) {
    SCOPED_TRACE(nodes);
    ResetBox(0);
    FrameModel.NodeCount = nodes;
    ReportFile file;
    WriteNodeTable(file.writer, 8);
    int paging = 0;
    for (const std::string& line : file.Lines())
      if (line.rfind("@Chart", 0) == 0 && line.find("Paging=1;") != std::string::npos) ++paging;
    EXPECT_EQ(paging, nodes > 20 ? 1 : 0);
  }
}

// The approach-slab block: the pressure unit follows the unit system and the allowable
// stresses, labelled σ, are those of the slab that exists.
TEST_F(BoxConditionChapters, ApproachSlabBlockOfTheSlabThatExists) {
  struct Case {
    int units;
    int left, right;
    const char* unit;
    double sigCa;
  } cases[] = {
      {0, 1, 0, "kN/m@^{2}", 7.0},
      {0, 0, 1, "kN/m@^{2}", 9.0},
      {1, 0, 1, "tf/m@^{2}", 9.0},
      {1, 1, 1, "tf/m@^{2}", 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units * 100 + c.left * 10 + c.right);
    ResetBox(c.units);
    DesignCond.ApproachSlabOn = 1;
    ApproachSlab[0].Present = c.left;
    ApproachSlab[1].Present = c.right;
    ApproachSlab[0].SigCa = 7.0;
    ApproachSlab[1].SigCa = 9.0;
    ApproachSlab[1].LiveKind = 2;
    const auto lines = WriteCodes({3});
    const auto charts = Charts(lines);
    ASSERT_FALSE(charts.empty());
    const ChartRows& t = charts[0];
    EXPECT_EQ(t[3][1], c.unit);
    EXPECT_EQ(t[1][2], c.left ? "考慮しない" : "---");
    EXPECT_EQ(t[1][3], c.right ? "B活荷重" : "---");
    EXPECT_TRUE(Has(lines, "σ@_{ca} ＝ " + Fixed("%10.2lf", c.sigCa)));
    EXPECT_TRUE(Has(lines, "σ@_{sa} ＝ "));
    EXPECT_FALSE(Has(lines, "γ@_{ca}"));
    EXPECT_TRUE(Has(lines, "側圧開始位置"));
  }
}

// The rebar cover tables: row counts, marks, the middle wall's missing inner face and the
// decimals: whole millimetres, but one decimal under NEXCO or where a cover is not a whole
// millimetre (the rebar dialog takes tenths), in the one- and two-layer forms alike, so no
// cover is ever printed rounded.
TEST_F(BoxConditionChapters, RebarCoverTables) {
  struct Case {
    int cells, standard, twoLayers;
    std::size_t cornerRows, spanRows;
    double spanCover;  // outer layer-1 cover of the first mid-span
    const char* format;
  } cases[] = {
      {1, 0, 0, 3 + 8 + 1, 3 + 4, 60.0, "%.0lf"},
      {1, 0, 0, 3 + 8 + 1, 3 + 4, 60.4, "%.1lf"},
      {2, 2, 0, 3 + 14 + 1, 3 + 7, 60.0, "%.1lf"},
      {2, 2, 1, 3 + 14 + 1, 3 + 7, 60.0, "%.1lf"},
      {3, 0, 1, 3 + 20 + 1, 3 + 10, 60.0, "%.0lf"},
      {3, 0, 1, 3 + 20 + 1, 3 + 10, 60.4, "%.1lf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells * 100 + c.standard * 10 + c.twoLayers + c.spanCover);
    ResetBox(0);
    DesignCond.CellCount = c.cells;
    DesignCond.BodyStandard = c.standard;
    for (int s = 0; s < 20; ++s) {
      RebarArrange.CoverEnd[0][s] = 70.0 + s;
      RebarArrange.CoverEnd[1][s] = 100.0 + s;
      RebarArrange.Cover2End[0][s] = 150.0 + s;
    }
    for (int k = 0; k < 10; ++k) {
      RebarArrange.CoverSpan[0][k] = c.spanCover + k;
      RebarArrange.CoverSpan[1][k] = 90.0 + k;
    }
    RebarArrange.CoverHaunch = 55.0;
    ReportFile file;
    if (c.twoLayers)
      WriteRebarCoverTable2Layers(file.writer, 8);
    else
      WriteRebarCoverTable(file.writer, 8);
    const auto lines = file.Lines();
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 2u);
    const ChartRows& corner = charts[0];
    const ChartRows& span = charts[1];
    ASSERT_EQ(corner.size(), c.cornerRows);
    ASSERT_EQ(span.size(), c.spanRows);
    // The first corner row: mark ①, the top slab at the left corner (section 0).
    EXPECT_EQ(corner[3][0], "①");
    EXPECT_EQ(corner[3][1], "頂  版");
    EXPECT_EQ(corner[3][2], Fixed(c.format, 70.0));
    if (c.twoLayers) {
      EXPECT_EQ(corner[3][3], Fixed(c.format, 150.0));
      EXPECT_EQ(corner[3][4], Fixed(c.format, 100.0));
    } else {
      EXPECT_EQ(corner[3][3], Fixed(c.format, 100.0));
    }
    // Its second row: the left wall top (section 6).
    EXPECT_EQ(corner[4][1], "左側壁");
    EXPECT_EQ(corner[4][2], Fixed(c.format, 76.0));
    EXPECT_EQ(corner.back()[0], "ハンチ");
    EXPECT_EQ(corner.back()[2], Fixed(c.format, 55.0));
    // The last span row is a middle wall from two cells on, with no inner face.
    EXPECT_EQ(span.back()[1], c.cells == 1 ? "右側壁" : (c.cells == 2 ? "中  壁" : "右中壁"));
    EXPECT_EQ(span.back()[0], c.cells == 1 ? "④" : (c.cells == 2 ? "⑦" : "⑩"));
    EXPECT_EQ(span.back()[c.twoLayers ? 4 : 3], c.cells == 1 ? Fixed(c.format, 93.0) : "―");
    EXPECT_EQ(span[3][2], Fixed(c.format, c.spanCover));
    EXPECT_EQ(Has(lines, "@f;"), c.cells == 3);
  }
}

// The condition blocks by standard and silo switch.
// A fully compressed section always takes its bars into the centroid (the stresses are those
// of the transformed section): the block says so whatever the stored switch holds.
TEST_F(BoxConditionChapters, FullCompressionLineMatchesTheStresses) {
  for (int stored : {0, 1}) {
    ResetBox(0);
    cndC.FullCompressionBars = stored;
    ReportFile file;
    WriteBendingCheckConditions(file.writer, 8, 13, nullptr);
    const auto lines = file.Lines();
    EXPECT_TRUE(Has(lines, "図心に鉄筋断面積考慮する")) << stored;
    EXPECT_FALSE(Has(lines, "図心に鉄筋断面積考慮しない")) << stored;
    EXPECT_EQ(cndC.FullCompressionBars, stored);
  }
}

TEST_F(BoxConditionChapters, ConditionBlocksByStandardAndSilo) {
  struct Case {
    int standard, silo, partCode;
    const char* standardText;
    bool caseHeadings, kh;
    int wallLines;
  } cases[] = {
      {0, 0, 0, "道路土工－カルバート工指針(H11年度)", false, false, 2},
      {3, 0, 0, "", false, false, 2},
      {2, 0, 0, "NEXCO", true, false, 4},
      {2, 0, kListingPartCode, "NEXCO", false, false, 2},
      {2, 1, 0, "NEXCO", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard * 100 + c.silo * 10 + c.partCode);
    ResetBox(0);
    DesignCond.BodyStandard = c.standard;
    DesignCond.SiloPressureOn = c.silo;
    ReportState.PartCode = c.partCode;
    EarthPressure.Ko[0] = 0.5;
    EarthPressure.Ko[2] = 0.3;
    ReportFile file;
    WriteAppliedStandard(file.writer, 8, 13, 42, nullptr);
    WriteEarthPressureCoefs(file.writer, 8, 13, 42, nullptr);
    const auto lines = file.Lines();
    // The standard text stands at column 42: 8 blanks of margin, the label (8 wide), blanks.
    const std::string expectedLine = std::string("UnderLine=0;Text=適用基準") +
                                     (c.standardText[0] ? CRleafFile::MakeSpaces(42 - 8 - 8) + c.standardText : "");
    EXPECT_TRUE(Has(lines, expectedLine)) << expectedLine;
    EXPECT_EQ(Has(lines, "ケース１"), c.caseHeadings);
    EXPECT_EQ(Has(lines, "tan@^{2}"), c.kh);
    int walls = 0;
    for (const std::string& l : lines)
      if (l.find("側壁用水平土圧係数") != std::string::npos) ++walls;
    EXPECT_EQ(walls, c.wallLines);
    if (c.partCode == kListingPartCode) { EXPECT_TRUE(Has(lines, "＝ 0.500 , 0.300")); }
  }
}

}  // namespace
