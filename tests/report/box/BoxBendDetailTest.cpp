// The bending-stress detail of chapter 14: both tension cases of every position of every
// member part, with the values of the check records, the units of the unit system and the
// bars of a singly reinforced member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ReportTestSupport.h"
#include "BoxReportTestSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "report/ReportDispatch.h"
#include "report/box/BoxStressLists.h"

namespace vek::test {
namespace {

class BoxBendDetailTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetAllInput(2);
    ReportState = {};
  }
};

void DetailRecords() {
  DesignCond.CellCount = 1;
  DesignCond.BodyStandard = 0;
  cndC.BendPosType = 0;
  ClearBoxRebarUsed();
  CheckSection& out = CheckCornerOut[0];
  out.DesignMoment = -42.5, out.DesignAxialForce = 12.0, out.DesignCase = 103;
  out.SectionHeight = 45.0, out.TensionDepth = 380.0, out.CompressionDepth = 390.0;
  out.OuterCovers[0] = 7.0, out.InnerCovers[0] = 6.0;
  out.NeutralAxis = 11.25, out.ConcreteStress = 5.5, out.SteelStress = 150.25;
  out.AllowConcreteStress = 8.0, out.AllowSteelStress = 180.0, out.RequiredArea = 9.5;
  out.BarDia[0] = 16, out.BarPitch[0] = 125;
  CheckSection& in = CheckCornerIn[0];
  in.DesignMoment = 3.0, in.DesignAxialForce = 0.0;  // no stress, no axial force
  in.AllowConcreteStress = 8.0, in.AllowSteelStress = 180.0;
  in.BarDia[0] = 13, in.BarPitch[0] = 250;
}

std::vector<ChartRows> DetailCharts(std::vector<std::string>* lines = nullptr) {
  ReportFile f;
  WriteBendingStressDetail(f.writer, 8);
  std::vector<std::string> l = f.Lines();
  if (lines) *lines = l;
  return Charts(l);
}

// The row of an item label in a detail chart.
int ItemRow(const ChartRows& chart, const std::string& label) {
  for (std::size_t r = 0; r < chart.size(); ++r)
    if (!chart[r].empty() && chart[r][0] == label) return static_cast<int>(r);
  return -1;
}

TEST_F(BoxBendDetailTest, ShowsBothTensionCasesOfAPosition) {
  DetailRecords();
  const std::vector<ChartRows> charts = DetailCharts();
  ASSERT_EQ(charts.size(), 4u);
  const ChartRows& top = charts[0];
  EXPECT_EQ(top[0][4], "左隅角部");
  const auto value = [&](const std::string& label, int column) {
    const int r = ItemRow(top, label);
    return r < 0 ? std::string("?") : top[r][column];
  };
  // Column 4: outer tension of end section 0; column 5: its inner tension.
  EXPECT_EQ(value("曲げモーメント", 4), "-42.50");
  EXPECT_EQ(value("部材高", 4), "45.0");
  EXPECT_EQ(value("有効高", 4), "38.0");  // 380 mm, outer face in tension
  EXPECT_EQ(value("曲げ引張応力度", 4), "150.3");
  EXPECT_EQ(value("組合せケース番号", 4), "3");
  // The inner face has no stress and no axial force: dashes except bars, areas, allowables.
  EXPECT_EQ(value("曲げモーメント", 5), "―――");
  EXPECT_EQ(value("組合せケース番号", 5), "―――");
  EXPECT_EQ(value("許容引張応力度", 5), "180.0");
  // Bars: outer bars from the outer record, inner bars from the inner record, in both columns.
  const int outerBars = ItemRow(top, "外側鉄筋"), innerBars = ItemRow(top, "内側鉄筋");
  ASSERT_GE(outerBars, 0);
  ASSERT_GE(innerBars, 0);
  EXPECT_EQ(top[outerBars][4], "D16@125");
  EXPECT_EQ(top[outerBars][5], "D16@125");
  EXPECT_EQ(top[innerBars][5], "D13@250");
  // 1.986 x 8 = 15.888 and 1.267 x 4 = 5.068 cm2.
  EXPECT_EQ(top[outerBars + 2][4], "15.89");
  EXPECT_EQ(top[innerBars + 2][4], "5.07");
  EXPECT_EQ(ItemRow(top, "水平土圧ケース番号"), -1);
}

TEST_F(BoxBendDetailTest, UnitsDecimalsAndEarthCaseRow) {
  DetailRecords();
  DesignCond.UnitSystem = 1;
  DesignCond.BodyStandard = 2;
  const std::vector<ChartRows> charts = DetailCharts();
  ASSERT_FALSE(charts.empty());
  const ChartRows& top = charts[0];
  EXPECT_EQ(top[ItemRow(top, "曲げモーメント")][3], "tf・m");
  EXPECT_EQ(top[ItemRow(top, "曲げ圧縮応力度")][3], "kgf/cm@^{2}");
  EXPECT_EQ(top[ItemRow(top, "部材高")][4], "45.00");
  const int earth = ItemRow(top, "水平土圧ケース番号");
  ASSERT_GE(earth, 0);
  EXPECT_EQ(top[earth][4], "2");  // 103: earth-pressure case 2
}

TEST_F(BoxBendDetailTest, TablesPerCellCountAndDiagonals) {
  struct Case {
    int cells, type;
    std::size_t tables;
  };
  for (const Case& c : {Case{1, 0, 4}, Case{2, 0, 7}, Case{3, 0, 10}, Case{1, 1, 5}, Case{3, 1, 11}}) {
    SCOPED_TRACE(c.cells * 10 + c.type);
    Reset();
    DesignCond.CellCount = c.cells;
    cndC.BendPosType = c.type;
    std::vector<std::string> lines;
    EXPECT_EQ(DetailCharts(&lines).size(), c.tables);
    EXPECT_EQ(CountLines(lines, "曲げ応力度詳細"), 1);
  }
}

// A singly reinforced member drops the bars of the face without tension bars in the case.
TEST_F(BoxBendDetailTest, SinglyReinforcedMemberShowsNoCompressionBars) {
  DetailRecords();
  cndC.swFukuTekkin[0] = 1;
  const std::vector<ChartRows> charts = DetailCharts();
  const ChartRows& top = charts[0];
  const int outerBars = ItemRow(top, "外側鉄筋");
  ASSERT_GE(outerBars, 0);
  // The inner record (M > 0) clears the outer bars.
  EXPECT_EQ(top[outerBars][4], "D 0@  0");
  EXPECT_EQ(top[outerBars + 2][4], "0.00");
}

// The effective depth shown is that of the face in tension in the record's case; a face
// without stresses but with an axial force still shows its forces and case.
TEST_F(BoxBendDetailTest, DepthOfTheTensionFaceAndAxialOnlyFace) {
  struct Case {
    double outerMoment;
    const char* depth;  // outer-tension column
  };
  for (const Case& c : {Case{-42.5, "38.0"}, Case{0.0, "39.0"}, Case{5.0, "39.0"}}) {
    SCOPED_TRACE(c.outerMoment);
    Reset();
    DetailRecords();
    CheckCornerOut[0].DesignMoment = c.outerMoment;
    CheckCornerIn[0].DesignAxialForce = 2.5;
    CheckCornerIn[0].DesignCase = 2;
    const std::vector<ChartRows> charts = DetailCharts();
    ASSERT_FALSE(charts.empty());
    const ChartRows& top = charts[0];
    EXPECT_EQ(top[ItemRow(top, "有効高")][4], c.depth);
    EXPECT_EQ(top[ItemRow(top, "軸力")][5], "2.50");
    EXPECT_EQ(top[ItemRow(top, "組合せケース番号")][5], "2");
    EXPECT_EQ(top[ItemRow(top, "有効高")][5], "―――");
  }
}

}  // namespace
}  // namespace vek::test
