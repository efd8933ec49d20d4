// The longitudinal report: the foundation block on springs and on piles, the stress table's
// dimension rows by cell count, and counts from the record held to their arrays.
#include <gtest/gtest.h>

#include <string>

#include "../ReportTestSupport.h"
#include "../box/BoxReportTestSupport.h"
#include "calc/longitudinal/Longitudinal.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ResultPredicates.h"
#include "model/ResetInput.h"
#include "report/ReportDispatch.h"

namespace vek::test {
namespace {

class LongReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    LongResult = {};
    InstallReportRoutines();
  }
  void TearDown() override {
    ResetAllInput(2);
    LongResult = {};
  }
  static std::string Section(int code, int arg = 0) {
    ReportFile f;
    EXPECT_TRUE(WriteReportSection(f.writer, 6, code, arg, 0));
    return f.Bytes();
  }
  static bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
};

TEST_F(LongReportTest, SpringFoundation) {
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.LongFoundation = 1;
  LongData.BlockCount = 1;
  LongData.BlockLength[0] = 12.5;
  LongData.BlockKv[0] = 3456.25;
  const std::string s = Section(2);
  EXPECT_FALSE(Has(s, "土被り形状"));
  EXPECT_TRUE(Has(s, "基礎形状"));
  EXPECT_TRUE(Has(s, "　バネ基礎"));
  EXPECT_TRUE(Has(s, "12.500"));
  EXPECT_TRUE(Has(s, "3456.250"));
  EXPECT_TRUE(Has(s, "（kN/m@^{2}）"));
  EXPECT_FALSE(Has(s, "任意荷重"));
}

TEST_F(LongReportTest, PileFoundationCoverAndLoads) {
  DesignCond.UnitSystem = UnitsConventional;
  DesignCond.LongFoundation = 2;
  LongData.PileCount = 99;  // damaged: held to the array
  LongData.PileX[1] = 4.25;
  LongData.PileKv[1] = 1234.56;
  LongData.CoverPointCount = 2;
  LongData.CoverX[1] = 10.0;
  LongData.CoverY[1] = 2.75;
  LongData.ArbLoadOn = 1;
  LongData.ArbLoadCount = 1;
  LongData.ArbWa[0] = 1.5;
  const std::string s = Section(2);
  EXPECT_TRUE(Has(s, "土被り形状"));
  EXPECT_TRUE(Has(s, "2.750"));
  EXPECT_TRUE(Has(s, "　杭基礎"));
  EXPECT_TRUE(Has(s, "4.250"));
  EXPECT_TRUE(Has(s, "1234.6"));
  EXPECT_TRUE(Has(s, "（tf/m）"));
  EXPECT_TRUE(Has(s, "任意荷重"));
  EXPECT_TRUE(Has(s, "1.50"));
}

// The stress table ends with the row "判定" under M max and M min, each check judged as the
// results tree judges it: σc against σca 8.0, σs against the bottom slab's σsa 180.0 (a stress
// equal to its allowable passes), "鉄筋なし" where the check found no tension bars.
TEST_F(LongReportTest, StressTableJudgesBothChecksAsTheTree) {
  AllowStress.SigCa = 8.0;
  AllowStress.PerMember = 1;
  AllowStress.SigSaM[1] = 180.0;
  struct Case {
    double concrete[2], steel[2];
    int noBars[2];
    const char* verdict[2];
  };
  const Case cases[] = {
      {{8.0, 1.0}, {180.0, 0.0}, {0, 0}, {"OK", "OK"}},
      {{8.01, 0.0}, {0.0, 180.01}, {0, 0}, {"NG", "NG"}},
      {{0.0, 0.0}, {0.0, 0.0}, {1, 0}, {"鉄筋なし", "OK"}},
      {{9.0, 0.0}, {0.0, 0.0}, {0, 1}, {"NG", "鉄筋なし"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict[0] + std::string(" ") + c.verdict[1]);
    LongResult.ConcreteStressMax = c.concrete[0], LongResult.ConcreteStressMin = c.concrete[1];
    LongResult.SteelStressMax = c.steel[0], LongResult.SteelStressMin = c.steel[1];
    LongResult.NoTensionBarsMax = c.noBars[0], LongResult.NoTensionBarsMin = c.noBars[1];
    std::vector<std::string> lines;
    const std::string bytes = Section(4);
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      lines.push_back(bytes.substr(at, end - at));
      at = end == std::string::npos ? bytes.size() : end + 2;
    }
    const std::vector<ChartRows> charts = Charts(lines);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].back(), (std::vector<std::string>{"判　　定", "", "", "", c.verdict[0], c.verdict[1]}));
    const bool failed = std::string(c.verdict[0]) != "OK" || std::string(c.verdict[1]) != "OK";
    EXPECT_EQ(HasLongCheckNg(LongStresses), failed ? 1 : 0);
  }
}

// Two cells: the middle wall row; bars D13 x 10 are 10 x 126.7 mm2.
TEST_F(LongReportTest, StressTable) {
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.CellCount = 2;
  DimBox.Dim[0] = 0.4, DimBox.Dim[1] = 2.0, DimBox.Dim[2] = 0.5;
  DimBox.Dim[3] = DimBox.Dim[4] = 2.0;
  DimBox.Dim[6] = DimBox.Dim[7] = 0.35, DimBox.Dim[8] = 0.3;
  LongData.BarDia[0][0] = 13.0;
  LongData.BarCount[0][0] = 10;
  LongData.BarCover[0][0] = 70.0;
  LongResult.MomentMax = 1234.5;
  LongResult.SteelStressMin = -12.25;
  AllowStress.N = 15.0;
  const std::string s = Section(4, 0);
  EXPECT_TRUE(Has(s, "応力度計算"));
  EXPECT_TRUE(Has(s, "中　壁　厚"));
  EXPECT_FALSE(Has(s, "中 壁 １ 厚"));
  EXPECT_TRUE(Has(s, "  5.000")) << "total width 2 + 2 + 0.35 + 0.35 + 0.3";
  EXPECT_TRUE(Has(s, "  2.900")) << "total height";
  EXPECT_TRUE(Has(s, "D13- 10本　  1267.0"));
  EXPECT_TRUE(Has(s, "   1234.50"));
  EXPECT_TRUE(Has(s, "    -12.25"));
  EXPECT_TRUE(Has(s, "   15.0"));
  EXPECT_TRUE(Has(s, "   70.0"));
}

}  // namespace
}  // namespace vek::test
