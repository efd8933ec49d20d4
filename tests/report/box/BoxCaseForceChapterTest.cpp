// Chapter 17 of the box report: per load case and earth-pressure case the moment and shear
// diagrams, and on support springs the spring reactions of that case.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "report/box/BoxReportTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

std::string Fixed2(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", x);
  return buf;
}

class BoxCaseForceChapter : public ::testing::Test {
 protected:
  void SetUp() override { ResetBox(0); }
  void TearDown() override { ResetBox(0); }
};

// The lines of code 34 for load case a of earth-pressure case b, and the drawing files written.
struct Item {
  std::vector<std::string> lines;
  bool moments = false, shears = false;
};
Item WriteItem(int a, int b, const char* moments, const char* shears) {
  InstallReportRoutines();
  ReportFile file;
  EXPECT_TRUE(WriteReportSection(file.writer, 0, 34, a, b));
  Item item;
  item.lines = file.Lines();
  item.moments = FileExists(file.folder.path() + "/" + moments);
  item.shears = FileExists(file.folder.path() + "/" + shears);
  return item;
}

// The chapter title comes with the first item only; the drawings are named by earth-pressure
// case and load case, three digits from load case 10 on; the earth-pressure case is named in
// the header when there are two.
TEST_F(BoxCaseForceChapter, HeadersAndDrawingNames) {
  struct Case {
    int standard, a, b;
    const char *moments, *shears;
    bool title, earthLine;
    const char *caseText, *earthText;
    int support;  // neither direct foundation (0) nor ground springs (1) has spring reactions
  };
  const Case cases[] = {
      {0, 0, 0, "boxmx00.dxf", "boxsx00.dxf", true, false, "１", "１", 0},
      {0, 3, 0, "boxmx03.dxf", "boxsx03.dxf", false, false, "４", "１", 1},
      {0, 12, 0, "boxmx012.dxf", "boxsx012.dxf", false, false, "１３", "１", 0},
      {2, 0, 1, "boxmx10.dxf", "boxsx10.dxf", false, true, "１", "２", 1},
      {2, 24, 1, "boxmx124.dxf", "boxsx124.dxf", false, true, "２５", "２", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moments);
    SetLoadedBox({1, c.support, 0});
    DesignCond.BodyStandard = c.standard;
    DesignCond.SiloPressureOn = 0;
    LoadCase.CaseCount = 25;
    std::strcpy(LoadCase.CaseName[c.a], "常時;荷重");
    const Item item = WriteItem(c.a, c.b, c.moments, c.shears);
    EXPECT_EQ(Has(item.lines, "断面力の出力"), c.title);
    EXPECT_TRUE(Has(item.lines, std::string("荷重ケース番号") + c.caseText));
    EXPECT_TRUE(Has(item.lines, "常時@;荷重"));
    EXPECT_EQ(Has(item.lines, std::string("：") + c.earthText) && Has(item.lines, "静止土圧係数ケース番号"),
              c.earthLine);
    EXPECT_TRUE(Has(item.lines, c.moments));
    EXPECT_TRUE(Has(item.lines, c.shears));
    EXPECT_TRUE(item.moments);
    EXPECT_TRUE(item.shears);
    EXPECT_FALSE(Has(item.lines, "３）杭反力"));
    EXPECT_TRUE(Charts(item.lines).empty());
  }
}

// Spring reactions: seven springs to a table, the vertical then the horizontal reaction of the
// case's own table, in the force unit of the unit system.
TEST_F(BoxCaseForceChapter, SpringReactionTables) {
  struct Case {
    int units, springs;
    std::vector<std::size_t> columns;  // per table
    const char* vertical;
  };
  const Case cases[] = {
      {0, 4, {5}, "鉛直方向  kN"},
      {0, 7, {8}, "鉛直方向  kN"},
      {1, 9, {8, 3}, "鉛直方向  tf"},
      {0, 14, {8, 8}, "鉛直方向  kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.springs);
    ResetBox(c.units);
    DesignCond.SupportType = 2;
    SupportSpring.PileCount = c.springs;
    ForceTable& t = CaseForce[1][2];
    for (int k = 0; k < kSpringMemberMax; ++k) {
      t.SpringForceB[k] = 100.0 + 10.0 * k + 0.123;
      t.SpringForceA[k] = -(1.0 + k) - 0.456;
    }
    t.SpringForceA[1] = -0.004;  // rounds to zero: no sign
    const Item item = WriteItem(2, 1, "boxmx12.dxf", "boxsx12.dxf");
    EXPECT_TRUE(Has(item.lines, "３）杭反力"));
    const auto charts = Charts(item.lines);
    ASSERT_EQ(charts.size(), c.columns.size());
    int spring = 0;
    for (std::size_t n = 0; n < charts.size(); ++n) {
      const ChartRows& r = charts[n];
      ASSERT_EQ(r.size(), 3u);
      ASSERT_EQ(r[0].size(), c.columns[n]);
      EXPECT_EQ(r[0][0], "項目");
      EXPECT_EQ(r[1][0], c.vertical);
      for (std::size_t j = 1; j < r[0].size(); ++j, ++spring) {
        EXPECT_EQ(r[0][j], "杭 " + std::to_string(spring + 1));
        EXPECT_EQ(r[1][j], Fixed2(t.SpringForceB[spring]));
        EXPECT_EQ(r[2][j], spring == 1 ? "0.00" : Fixed2(t.SpringForceA[spring]));
      }
    }
    EXPECT_EQ(spring, c.springs);
  }
}

// A calculated box on piles: every load case prints the reactions of its own table.
TEST_F(BoxCaseForceChapter, CalculatedPilesPrintTheirCaseReactions) {
  SetLoadedBox({2, 2, 0});
  if (!RunBox()) return;
  for (int a = 0; a < LoadCase.CaseCount; ++a) {
    const Item item = WriteItem(a, 0, "boxmx00.dxf", "boxsx00.dxf");
    ExpectNoBadNumbers(item.lines, "case " + std::to_string(a));
    const auto charts = Charts(item.lines);
    ASSERT_EQ(charts.size(), 1u);
    const ForceTable& t = CaseForce[0][a];
    for (int k = 0; k < SupportSpring.PileCount; ++k) {
      for (int row : {1, 2}) {
        const double x = row == 1 ? t.SpringForceB[k] : t.SpringForceA[k];
        const std::string text = Fixed2(x + (x >= 0 ? 1e-10 : -1e-10));
        EXPECT_EQ(charts[0][row][k + 1], text == "-0.00" ? "0.00" : text) << a;
      }
    }
  }
}

}  // namespace
