// Chapter 7 of the box report: the internal-water loads per cell are the loads the solver
// received.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "model/LoadInput.h"
#include "report/box/BoxReportTestSupport.h"
#include "report/box/FormulaCheck.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxInnerWaterChapter : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }
};

TEST_F(BoxInnerWaterChapter, CellLoadsAreTheSolverLoads) {
  for (int units : {0, 1}) {
    SCOPED_TRACE(units);
    // On piles the bottom slab is a plain frame member (on ground springs it is a beam on an
    // elastic foundation, whose end forces carry only part of the load).
    SetLoadedBox({3, 2, units});
    WaterLevel.InnerWater[0][2] = 0.8;
    std::strcpy(WaterLevel.InnerName[0], "常時満水");
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({26}, 0, 0);
    ExpectNoBadNumbers(lines, "water");
    EXPECT_EQ(Headings(lines)[0], "内水位による荷重計算");
    EXPECT_TRUE(Has(lines, "boxmaosioil0.dxf"));
    EXPECT_TRUE(Has(lines, "常時満水"));
    for (const char* cell : {"１連目", "２連目", "３連目"}) EXPECT_TRUE(Has(lines, cell));
    // Each Wt line: γw×hw and the value, which must be their product.
    double total = 0.0;
    int cells = 0;
    for (const std::string& l : lines) {
      if (l.find("Ｗ@_{t") == std::string::npos || l.find("γ@_{w}･") == std::string::npos) continue;
      // "... ＝ γw×hw ＝ value": the text between the last two equals signs.
      const std::size_t last = l.rfind(" ＝ ");
      const std::size_t eq = l.rfind(" ＝ ", last - 1);
      const std::string tail = l.substr(eq + 4, last - eq - 4);
      const double gamma = std::stod(tail);
      const double hw = std::stod(tail.substr(tail.find("×") + 2));
      const double value = LastNumber(l);
      EXPECT_NEAR(value, gamma * hw, 0.0011) << l;
      total += value * BoxGeometry.InnerWidth[cells];
      ++cells;
    }
    ASSERT_EQ(cells, 3);
    // The bottom slab of internal-water case 1 carries the printed loads over the inner widths.
    int first = 0, count = 0;
    GetGroupMembers(1, first, count);
    double sum = 0.0;
    for (int m = first; m < first + count; ++m)
      sum += MemberLoad[FrameCaseInnerWater1][m][2] + MemberLoad[FrameCaseInnerWater1][m][3];
    EXPECT_NEAR(std::fabs(sum), total, 0.01);
  }
}

TEST_F(BoxInnerWaterChapter, OneCellHasNoCellTitles) {
  SetLoadedBox({1, 0, 0});
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({26}, 0, 1);
  EXPECT_FALSE(Has(lines, "連目"));
  EXPECT_FALSE(Has(lines, "添え字"));
  EXPECT_TRUE(Has(lines, "boxmaosioil1.dxf"));
  EXPECT_TRUE(Headings(lines).empty() || Headings(lines)[0] != "内水位による荷重計算");
}

}  // namespace
