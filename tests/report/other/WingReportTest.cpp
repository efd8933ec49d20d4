// The wing-wall report's condition sections: the printed values are the records', the
// arbitrary-load table lists the check positions each method has, and damaged counts stay
// inside their arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../calc/wing/GuidelineWings.h"
#include "../../calc/wing/NexcoWings.h"
#include "../../calc/wing/WingTestFixture.h"
#include "../ReportTestSupport.h"
#include "../box/BoxReportTestSupport.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingResults.h"
#include "model/ResultPredicates.h"
#include "model/WingRecords.h"
#include "report/ReportDispatch.h"
#include "report/VerdictNotes.h"
#include "report/other/WingReport.h"

namespace vek::test {
namespace {

class WingReportTest : public WingTest {
 protected:
  void SetUp() override {
    WingTest::SetUp();
    InstallReportRoutines();
    ReportState.Wing = 1;
  }
  std::string Section(int code) {
    ReportFile f;
    EXPECT_TRUE(WriteReportSection(f.writer, 2 + ReportState.Wing, code, 0, 0));
    return f.Bytes();
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  // Wing 1 as a NEXCO wing with a slope, sections at 0.0 (haunch end) 1.5 and 2.5 m.
  static void NexcoWing() {
    GuidelineWings();
    DesignCond.WingStandard = 2;
    WingCondRecord& c = WingCond[1];
    c.SoilPhi = 30.0;
    c.ArbPosCount = 2;
    c.OutputRoot = 1;
    c.OutputHaunchEnd = 1;
    c.OtherLoad = 2;
    WingSection[1].SecDist[2] = 1.5;
    WingSection[1].SecDist[3] = 2.5;
    WingSection[1].ArbMoment[2] = 12.25;
    WingSection[1].ArbShear[3] = 7.5;
    WingSlope[1].FillHeight = 2.0;
    WingSlope[1].FillWidth = 3.0;
    WingSlope[1].SlopeRatio = 1.5;
  }
};

TEST_F(WingReportTest, GuidelineConditionsPrintTheRecordsValues) {
  GuidelineWings();
  std::strcpy(WingCond[1].Title, "A;B");
  WingCond[1].ArbPosCount = 1;
  WingCond[1].OutputRoot = 1;
  WingSection[1].SecDist[1] = 1.25;
  WingSection[1].ArbMoment[1] = 3.5;
  const std::string s = Section(1);
  EXPECT_TRUE(Has(s, "左口-右ｳｨﾝｸﾞの設計"));
  EXPECT_TRUE(Has(s, "データタイトル：A@;B"));
  EXPECT_TRUE(Has(s, "＝  0.500")) << "K";
  EXPECT_TRUE(Has(s, "＝ 19.000（kN/m@^{3}）"));
  // h0 = q / gamma = 10 / 19 = 0.5263
  EXPECT_TRUE(Has(s, "＝  0.526（m）"));
  EXPECT_TRUE(Has(s, "＝ 180.00（N/mm@^{2}）"));
  EXPECT_TRUE(Has(s, "任意荷重作用時の許容応力度の割増し係数")) << "beta row of guideline wings";
  EXPECT_TRUE(Has(s, "＝  1.500"));
  EXPECT_TRUE(Has(s, "1.250"));
  EXPECT_TRUE(Has(s, "3.500"));
  EXPECT_TRUE(Has(s, "wingpaint1.dxf"));
}

// The data title is the user's: a negative number after an operator in it is written as typed
// (its hyphens escaped), not bracketed like a formula's.
TEST_F(WingReportTest, TheDataTitlePrintsAsTyped) {
  GuidelineWings();
  std::strcpy(WingCond[1].Title, "翼壁・-10 × -2");
  const std::string s = Section(1);
  EXPECT_TRUE(Has(s, "データタイトル：翼壁・@-10 × @-2\r\n"));
  EXPECT_FALSE(Has(s, "(-10)"));
  EXPECT_FALSE(Has(s, "(-2)"));
}

TEST_F(WingReportTest, ConventionalUnitsChangeFormatsAndUnits) {
  GuidelineWings();
  DesignCond.UnitSystem = UnitsConventional;
  WingCond[1].SoilGamma = 1.9;
  WingCond[1].Surcharge = 1.0;
  const std::string s = Section(1);
  EXPECT_TRUE(Has(s, "＝ 1.900（tf/m@^{3}）"));
  EXPECT_TRUE(Has(s, "（kgf/cm@^{2}）"));
  EXPECT_TRUE(Has(s, "tf･m/m"));
  EXPECT_FALSE(Has(s, "kN"));
}

// Guideline wings have no haunch-end position: position 1 is arbitrary section 1 and stays in
// the table whatever the haunch-end flag says.
TEST_F(WingReportTest, ArbitraryTablePositionsByMethodAndFlags) {
  struct Case {
    int standard, arb, root, haunch;
    std::vector<int> expected;
  } cases[] = {
      {0, 2, 1, 0, {0, 1, 2}},
      {0, 2, 0, 0, {1, 2}},
      {0, 0, 0, 1, {}},
      {0, 9, 1, 1, {0, 1, 2, 3}},  // a damaged count keeps to the four positions
      {0, -3, 1, 1, {0}},
      {2, 2, 1, 1, {0, 1, 2, 3}},
      {2, 2, 0, 0, {2, 3}},
      {2, 2, 1, 0, {0, 2, 3}},
      {2, 2, 0, 1, {1, 2, 3}},
      {2, 7, 1, 1, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    DesignCond.WingStandard = c.standard;
    WingCond[1].ArbPosCount = c.arb;
    WingCond[1].OutputRoot = c.root;
    WingCond[1].OutputHaunchEnd = c.haunch;
    int out[kWingSectionMax];
    const int n = WingArbitraryTablePositions(1, out);
    EXPECT_EQ(std::vector<int>(out, out + n), c.expected)
        << c.standard << " " << c.arb << " " << c.root << " " << c.haunch;
  }
}

TEST_F(WingReportTest, NexcoConditionsWithoutLiveLoad) {
  NexcoWing();
  const std::string s = Section(8);
  EXPECT_TRUE(Has(s, "＝ 30.00（度）"));
  EXPECT_TRUE(Has(s, "＝  1.500")) << "slope ratio";
  EXPECT_TRUE(Has(s, "@(@frac{3.000}{2.000}@)"));
  EXPECT_FALSE(Has(s, "活荷重"));
  EXPECT_TRUE(Has(s, "３）任意荷重"));
  EXPECT_TRUE(Has(s, "ﾊﾝﾁ端"));
  EXPECT_TRUE(Has(s, "―――")) << "haunch end without distance";
  EXPECT_TRUE(Has(s, "12.250"));
  EXPECT_TRUE(Has(s, "7.500"));
  EXPECT_TRUE(Has(s, "任意荷重作用時の許容応力度の割増し係数"));
}

TEST_F(WingReportTest, NexcoConditionsWithLiveLoadAndWind) {
  NexcoWing();
  WingCond[1].LiveLoadOn = 1;
  WingCond[1].OtherLoad = 1;  // wind or collision: no arbitrary table, no beta row
  WingLiveLoad.Kind = 1;
  WingLiveLoad.VehicleCount = 2;
  WingSlope[1].FillHeight = WingSlope[1].FillWidth = 0.0;
  const std::string s = Section(8);
  EXPECT_TRUE(Has(s, "３）活荷重"));
  EXPECT_TRUE(Has(s, "ＴＴ－４３荷重"));
  EXPECT_TRUE(Has(s, "２台併列載荷"));
  EXPECT_FALSE(Has(s, "任意荷重"));
  EXPECT_FALSE(Has(s, "法面の勾配比"));
  EXPECT_FALSE(Has(s, "@frac"));

  WingCond[1].OtherLoad = 2;
  WingLiveLoad.VehicleCount = 40;  // damaged: held to three vehicles
  const std::string t = Section(8);
  EXPECT_TRUE(Has(t, "３台併列載荷"));
  EXPECT_TRUE(Has(t, "４）任意荷重"));
}

TEST_F(WingReportTest, NexcoShapeWritesBothFigures) {
  NexcoWing();
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 9, 0, 0));
  const std::string folder = f.writer.GetOutputFolder();
  const std::string s = f.Bytes();
  EXPECT_TRUE(Has(s, "wingpaintA1.dxf"));
  EXPECT_TRUE(Has(s, "wingslope1.dxf"));
  EXPECT_TRUE(Has(s, "法面形状"));
}

// The guideline root of the whole-outline case: Md = 405.2917 kN*m, Sd = 234.9583 kN (the
// integrals of the pressure over the outline); the section at 3 m lies in the trapezoid,
// Ma = gamma K / 2 (a^2/12 + a (h1 + h0)/3 + h1 (h1 + 2 h0)/2) at La = 1 = 17.155 kN*m and
// carries no rectangle moment.
TEST_F(WingReportTest, GuidelineSectionForcesAreTheCalculations) {
  GuidelineWings();
  WingCond[1].ArbPosCount = 1;
  WingCond[1].OutputRoot = 1;
  WingSection[1].SecDist[1] = 3.0;
  RunWingCalculation(1);
  auto forces = [&](int L, int before) {
    ReportFile f;
    for (int code = 2; code <= 5; ++code) WriteReportSection(f.writer, 3, code, L, before);
    return f.Bytes();
  };
  const std::string root = forces(0, 0);
  EXPECT_TRUE(Has(root, "断面力計算"));
  EXPECT_TRUE(Has(root, "位置：付け根"));
  EXPECT_TRUE(Has(root, "＝   405.292（kN･m）"));
  EXPECT_TRUE(Has(root, "＝   234.958（kN）"));
  EXPECT_TRUE(Has(root, "３）合成断面力"));
  EXPECT_TRUE(Has(root, "@frac{1}{2}×19.000×0.500×")) << "gamma and K in the formulas";

  const std::string one = forces(1, 1);
  EXPECT_FALSE(Has(one, "断面力計算")) << "headings only before the first position";
  EXPECT_TRUE(Has(one, "位置：１断面"));
  EXPECT_TRUE(Has(one, "１）台形部の断面力"));
  EXPECT_FALSE(Has(one, "矩形部の断面力"));
  EXPECT_TRUE(Has(one, "２）合成断面力"));
  EXPECT_TRUE(Has(one, "＝    17.155（kN･m）"));

  ReportFile design;
  ASSERT_TRUE(WriteReportSection(design.writer, 3, 6, 0, 0));
  const std::string d = design.Bytes();
  EXPECT_TRUE(Has(d, "設計断面力"));
  EXPECT_TRUE(Has(d, "115.798")) << "405.2917 / 3.5 per unit width";
  EXPECT_TRUE(Has(d, "67.131")) << "234.9583 / 3.5";
  EXPECT_TRUE(Has(d, "3.500")) << "wing height at the root";
  EXPECT_FALSE(Has(d, "任意荷重時")) << "no arbitrary load entered";

  // A damaged position argument stays inside the result arrays.
  ReportFile f;
  EXPECT_TRUE(WriteReportSection(f.writer, 3, 4, 99, 0));
}

// NEXCO design forces print the result records as they stand; the wind table adds and
// subtracts the post moments on the back and front face.
TEST_F(WingReportTest, NexcoDesignForcesWithWindAndWithoutLiveLoad) {
  NexcoWing();
  WingCond[1].OtherLoad = 3;
  WingSection[1].SecDist[1] = 0.8;
  WingForceRecord* f = WingForceResult[1];
  f[0].M = 20.0, f[0].Ma = 31.25, f[0].Width = 3.25;
  f[1].M = 10.0;
  for (int k = 0; k < 4; ++k) f[k].SAdd = 1.5 + k;
  WingWind[1].MomentTop[0] = 2.5, WingWind[1].MomentBottom[0] = -1.25;
  WingWind[1].MomentTop[1] = 0.5, WingWind[1].MomentBottom[1] = 0.25;
  ReportFile file;
  ASSERT_TRUE(WriteReportSection(file.writer, 3, 15, 0, 0));
  const std::string s = file.Bytes();
  EXPECT_TRUE(Has(s, "@frac{Ｍ_{D }}{ｈ}･α_{1 }±Ｍ_{wa}"));
  EXPECT_FALSE(Has(s, "Ｍ_{L }")) << "no live load";
  EXPECT_FALSE(Has(s, "活荷重"));
  EXPECT_TRUE(Has(s, "31.250"));
  EXPECT_TRUE(Has(s, "風・衝突荷重時"));
  EXPECT_TRUE(Has(s, "背面側"));
  // root: 20 + 2.5, 20 - 2.5, 20 - 1.25, 20 + 1.25; haunch end 10.5, 9.5, 10.25, 9.75
  for (const char* v : {"22.500", "17.500", "18.750", "21.250", "10.500", "9.500", "10.250",
                        "9.750", "1.500", "2.500", "3.500", "4.500"})
    EXPECT_TRUE(Has(s, v)) << v;
}

// Guideline stresses under wing standard 4 carry the correction factors, and the allowable
// shear stress is Ce x Cpt x tau_a only when Ce is given.
TEST_F(WingReportTest, GuidelineStressTableWithCorrectionFactors) {
  GuidelineWings();
  DesignCond.WingStandard = 4;
  WingAllow.Value[WingTauA] = 0.36;
  WingCond[1].OutputRoot = 1;
  WingCond[1].ArbPosCount = 1;
  WingRebarUsed[1][0] = {};
  WingRebarUsed[1][0].BarDia1 = 19, WingRebarUsed[1][0].BarPitch1 = 125;
  WingRebarUsed[1][0].ConcreteStress = 4.321, WingRebarUsed[1][0].Ce = 0.8;
  WingRebarUsed[1][0].Cpt = 1.5;  // tau_a = 0.8 x 1.5 x 0.36 = 0.432
  WingRebarUsed[1][1].BarDia1 = 16, WingRebarUsed[1][1].BarPitch1 = 250;  // Ce 0: 0.360
  const std::string s = Section(7);
  EXPECT_TRUE(Has(s, "補正係数"));
  EXPECT_TRUE(Has(s, "0.432"));
  EXPECT_TRUE(Has(s, "0.360"));
  EXPECT_TRUE(Has(s, "4.321"));
  EXPECT_TRUE(Has(s, "D19"));
  EXPECT_TRUE(Has(s, "@125"));
  EXPECT_TRUE(Has(s, "22.920")) << "D19 at 125 mm: 2.865 cm2 x 8 bars per metre";
}

// NEXCO wind and collision: a front face shows stresses only under a negative moment; the
// allowables are raised by the wind factor.
TEST_F(WingReportTest, NexcoWindStressFrontFaces) {
  NexcoWing();
  WingCond[1].OtherLoad = 1;
  WingCond[1].OutputHaunchEnd = 0;
  WingWind[1].Alpha = 1.5;
  WingAllow.Value[WingSigmaSaWind] = 200.0;  // 300 raised
  WingForceResult[1][0].MAdd = 12.3;   // back face
  WingForceResult[1][1].MAdd = 12.3;   // front face, positive: no stresses
  WingRebarUsedAdd[1][0].ConcreteStress = 5.111;
  WingRebarUsedAdd[1][1].ConcreteStress = 6.222;
  WingRebarUsedAdd[1][0].RequiredArea = 1.5;  // the run checks the back face
  std::string s = Section(19);
  EXPECT_TRUE(Has(s, "風・衝突荷重時"));
  EXPECT_TRUE(Has(s, "5.111"));
  EXPECT_FALSE(Has(s, "6.222"));
  EXPECT_TRUE(Has(s, "300.000"));
  WingForceResult[1][1].MAdd = -0.5;
  WingRebarUsedAdd[1][1].RequiredArea = 1.5;  // the run checks the front face it puts in tension
  s = Section(19);
  EXPECT_TRUE(Has(s, "6.222"));
}

// The lines of a report file's bytes (CR LF).
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}

// The last row of each stress table of a section's bytes.
std::vector<std::vector<std::string>> VerdictRows(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows;
  for (const ChartRows& t : Charts(SplitLines(bytes))) rows.push_back(t.back());
  return rows;
}

using Row = std::vector<std::string>;

// Each stress table ends with the row "判定", which judges every column as the results tree
// judges the section: "OK", "NG" (a stress above its allowable of the case), "鉄筋なし" (a
// moment without tension bars) and "―――" (the haunch end of a wing without a haunch).  The
// tree's leaf fails exactly where the row shows NG or 鉄筋なし.
TEST_F(WingReportTest, StressTablesJudgeEachColumnAsTheTree) {
  // Guideline, normal case: the root (σs equal to σsa 180 passes), section 1 (σs above it),
  // section 2 (no bars); then every section passing.
  GuidelineWings();
  WingAllow.Value[WingTauA] = 0.36;
  WingCond[1].OutputRoot = 1;
  WingCond[1].ArbPosCount = 2;
  WingRebarUsed[1][0].SteelStress = 180.0;
  WingRebarUsed[1][1].SteelStress = 180.001;
  WingCalcFlags.NoBars[1][2][0] = 1;
  EXPECT_EQ(VerdictRows(Section(7)), (std::vector<Row>{{"判定", "", "", "OK", "NG", "鉄筋なし"}}));
  EXPECT_EQ(HasWingCheckNg(1, 0, WingSectionNoBars), 1);
  WingRebarUsed[1][1].SteelStress = 100.0;
  WingCalcFlags.NoBars[1][2][0] = 0;
  EXPECT_EQ(VerdictRows(Section(7)), (std::vector<Row>{{"判定", "", "", "OK", "OK", "OK"}}));
  EXPECT_EQ(HasWingCheckNg(1, 0, WingSectionNoBars), 0);

  // The arbitrary load raises the allowables by β 1.5: σs 250 passes (270), σc 12.5 does not (12).
  WingSection[1].ArbMoment[1] = 5.0;
  WingRebarUsedAdd[1][0].SteelStress = 250.0;
  WingRebarUsedAdd[1][1].ConcreteStress = 12.5;
  EXPECT_EQ(VerdictRows(Section(7)), (std::vector<Row>{{"判定", "", "", "OK", "OK", "OK"},
                                                        {"判定", "", "", "OK", "NG", "OK"}}));
  EXPECT_EQ(HasWingCheckNg(1, 2, WingSectionNoBars), 1);

  // NEXCO without a haunch: the haunch-end column is not checked.
  NexcoWing();
  WingAllow.Value[WingTauA] = 0.36;
  WingRebarUsed[1][3].ShearStress = 0.361;
  EXPECT_EQ(VerdictRows(Section(16)), (std::vector<Row>{{"判定", "", "", "OK", "―――", "OK", "NG"}}));
  EXPECT_EQ(HasWingCheckNg(1, 0, WingSectionNoBars), 1);

  // NEXCO wind: the wind allowable σsa 200 times α 1.5 (300) and σca 8 x 1.5 (12), per face.
  WingCond[1].OtherLoad = 1;
  WingWind[1].Alpha = 1.5;
  WingAllow.Value[WingSigmaSaWind] = 200.0;
  WingRebarUsedAdd[1][0] = {};
  WingRebarUsedAdd[1][0].SteelStress = 290.0;
  WingRebarUsedAdd[1][1] = {};
  WingRebarUsedAdd[1][1].ConcreteStress = 12.5;
  // Both entries ask for bars: the run checks them (IsWingEntryChecked).
  WingRebarUsedAdd[1][0].RequiredArea = WingRebarUsedAdd[1][1].RequiredArea = 1.5;
  const std::vector<Row> wind = VerdictRows(Section(19));
  EXPECT_EQ(wind, (std::vector<Row>{{"判定", "", "", "OK", "NG", "―――", "―――"}}));
  EXPECT_EQ(HasWingCheckNg(1, 1, WingSectionNoBars), 1);
  WingRebarUsedAdd[1][1].ConcreteStress = 12.0;
  EXPECT_EQ(VerdictRows(Section(19)), (std::vector<Row>{{"判定", "", "", "OK", "OK", "―――", "―――"}}));
  EXPECT_EQ(HasWingCheckNg(1, 1, WingSectionNoBars), 0);

  // The corner: the normal case above σca, the arbitrary load's case without bars.
  WingCond[1].CornerCheck = 1;
  WingCond[1].OtherLoad = 2;
  WingCornerRebarUsed[1].ConcreteStress[0] = 8.5;
  WingCalcFlags.CornerNoBars[1][1] = 1;
  EXPECT_EQ(VerdictRows(Section(17)), (std::vector<Row>{{"判定", "", "", "NG", "鉄筋なし"}}));
  EXPECT_EQ(HasWingCornerNg(1, WingCornerNoBars), 1);
  WingCornerRebarUsed[1].ConcreteStress[0] = 8.0;
  WingCalcFlags.CornerNoBars[1][1] = 0;
  EXPECT_EQ(VerdictRows(Section(17)), (std::vector<Row>{{"判定", "", "", "OK", "OK"}}));
  EXPECT_EQ(HasWingCornerNg(1, WingCornerNoBars), 0);
}

// The wind and collision table has a column for each face of the root and the haunch end.  An
// entry whose moment does not put its face in tension (the front face under a positive moment,
// which the normal case covers: the wind toward the fill only lessens the earth pressure's
// moment) is not checked by the calculation: its column shows its forces and its section, and
// from the bars down "―――", the verdict too, where the checked columns print their bars,
// stresses and "OK" or "NG".  The old table printed "D 0" "@  0", no stresses and "OK".
TEST_F(WingReportTest, AnEntryTheCalculationDoesNotCheckShowsNoVerdict) {
  NexcoWings();
  WingCond[1].OutputRoot = WingCond[1].OutputHaunchEnd = 1;
  WingWind[1].WindLoad = 2.5;  // a wind that leaves the earth pressure's moment positive
  RunWingCalculation(0);
  const std::vector<ChartRows> charts = Charts(SplitLines(Section(19)));
  ASSERT_EQ(charts.size(), 1u);
  const ChartRows& table = charts[0];
  ASSERT_EQ(table[1], (Row{"", "", "", "背面側", "前面側", "背面側", "前面側"}));
  std::size_t bars = 0;
  while (bars < table.size() && table[bars][0] != "　　　　　　　径") ++bars;
  ASSERT_LT(bars, table.size());
  int checked = 0, unchecked = 0;
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    const std::size_t col = 3 + e;
    const double M = WingForceResult[1][e].MAdd;
    // The front faces (entries 1 and 3) are checked under a negative moment only.
    const bool isChecked = e % 2 == 0 || M < 0.0;
    EXPECT_EQ(IsWingEntryChecked(1, 1, e), isChecked ? 1 : 0) << M;
    (isChecked ? checked : unchecked)++;
    EXPECT_EQ(table[2 + 1][col], CRleafFile::F3(M)) << "the moment is printed either way";
    for (std::size_t r = bars; r < table.size(); ++r) {
      const std::string& cell = table[r][col];
      if (!isChecked) {
        EXPECT_EQ(cell, "―――") << table[r][0] << table[r][1];
      } else if (r + 1 == table.size()) {
        EXPECT_TRUE(cell == "OK" || cell == "NG") << cell;
      } else {
        EXPECT_NE(cell, "―――") << table[r][0] << table[r][1];
        EXPECT_EQ(cell.find("D 0"), std::string::npos);
      }
    }
  }
  ASSERT_GT(unchecked, 0) << "the wings' front faces under a positive moment";
  ASSERT_GT(checked, 0);
}

// The corner bars follow the bar input form: bars by count print as a count.
TEST_F(WingReportTest, CornerTableFollowsTheBarInputForm) {
  NexcoWing();
  WingCond[1].CornerCheck = 1;
  WingCond[1].OtherLoad = 0;
  WingCornerRebarUsed[1].CornerBarDia[0] = 16;
  WingCornerRebarUsed[1].CornerBarPitch[0] = 5;
  WingCornerRebarUsed[1].Height = 0.75;
  DimWing[1].Dim[WingHaunchCover] = 0.1;
  RebarArrange.InputMethod = 1;
  std::string s = Section(17);
  EXPECT_TRUE(Has(s, "  5本"));
  EXPECT_TRUE(Has(s, "9.930")) << "5 x D16 (1.986 cm2)";
  EXPECT_TRUE(Has(s, "0.6500")) << "effective height 0.75 - 0.10";
  EXPECT_FALSE(Has(s, "任意荷重"));
  RebarArrange.InputMethod = 0;
  WingCornerRebarUsed[1].CornerBarPitch[0] = 200;
  s = Section(17);
  EXPECT_TRUE(Has(s, "@200"));
}

// The anchorage names the root's own back bar, whatever bar shares its anchorage length; the
// resisting moment takes half the root bars.
TEST_F(WingReportTest, AnchoragePrintsTheRootBackBar) {
  GuidelineWings();
  WingRebarUsed[1][0].BarDia1 = 16;
  WingRebarUsed[1][0].BarPitch1 = 125;
  WingAnchorResult[1].AnchorageLength = 0.4;
  WingAnchorResult[1].AnchoragePosition = 1.65;
  WingAnchorResult[1].Crossing = 1.25;
  WingAnchorResult[1].ResistingMoment = 55.5;
  std::string s = Section(18);
  EXPECT_TRUE(Has(s, "D16")) << s;
  EXPECT_TRUE(Has(s, "＠250"));
  EXPECT_TRUE(Has(s, "7.944")) << "D16 at 250 mm: 1.986 cm2 x 4";
  EXPECT_TRUE(Has(s, "Ｌ@_{o }＝ 0.400（m）"));
  EXPECT_TRUE(Has(s, "＝ 1.650（m）"));
  EXPECT_TRUE(Has(s, "55.500"));
  RebarArrange.InputMethod = 1;
  WingRebarUsed[1][0].BarPitch1 = 9;
  s = Section(18);
  EXPECT_TRUE(Has(s, "  4本"));
  EXPECT_TRUE(Has(s, "7.944")) << "9 bars: half of them, 4";
}

// Side-wall reinforcement: the depths are the section height less the distances from the
// outer face; the second column follows the other load.
TEST_F(WingReportTest, SideWallReinforcementTable) {
  GuidelineWings();
  WingCond[1].OtherLoad = 2;
  WingSection[1].Beta = 1.5;
  WingAllow.Value[WingSigmaCa] = 8.0;
  WingRebarRecord& r = WingRebar[1];
  r.MainDiaOut = 22, r.MainCoverOut = 70, r.MainDiaIn = 19, r.MainCoverIn = 60;
  r.SectionHeight = 50.0;
  r.ReinfCover[1] = 8.9;
  r.DistDia[1][2] = 16, r.DistPitch[1][2] = 150;
  const std::string s = Section(20);
  EXPECT_TRUE(Has(s, " D22　かぶり 70 mm"));
  EXPECT_TRUE(Has(s, " D19　かぶり 60 mm"));
  EXPECT_TRUE(Has(s, "任意荷重"));
  EXPECT_TRUE(Has(s, " 41.1")) << "50 - 8.9";
  EXPECT_TRUE(Has(s, "D16@150"));
  EXPECT_TRUE(Has(s, "  12.0")) << "sigma_ca 8 x beta 1.5";
  EXPECT_TRUE(Has(s, "径-間隔"));
}

// d' of the compression bars is their distance from the compression face, as the stress
// calculation takes it (not the section height less it).
TEST_F(WingReportTest, SideWallCompressionDepthIsTheDistanceFromItsFace) {
  GuidelineWings();
  WingRebarRecord& r = WingRebar[1];
  r.SectionHeight = 50.0;
  r.DistCoverC[0] = 7.4;
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 20, 0, 0));
  EXPECT_EQ(f.writer.GetCell(1, 8).Text, "ｄ'");
  EXPECT_EQ(f.writer.GetCell(3, 8).Text, "  7.4");
}

// The side-wall reinforcement table ends with the row "判定" too: each case against its
// allowables as printed (σca 8 and σsa 180; the wind case σca x α 1.5 = 12 and the wind σsa
// 200 x 1.5 = 300), "鉄筋なし" where no tension bars carry the moment, NG where the bars cannot
// balance the axial tension (the stresses are left 0).
TEST_F(WingReportTest, SideWallTableJudgesEachCase) {
  NexcoWing();
  WingCond[1].OtherLoad = 1;
  WingWind[1].Alpha = 1.5;
  WingAllow.Value[WingSigmaCa] = 8.0;
  WingAllow.Value[WingSigmaSa] = 180.0;
  WingAllow.Value[WingSigmaSaWind] = 200.0;
  const struct {
    double concrete[2], steel[2];
    int notCarried[2];
    const char* verdict[2];
  } cases[] = {
      {{8.0, 12.0}, {180.0, 300.0}, {0, 0}, {"OK", "OK"}},           // at the allowables
      {{14.2, 12.5}, {357.3, 290.0}, {0, 0}, {"NG", "NG"}},          // both stresses; σc of the wind case
      {{7.9, 11.9}, {180.1, 300.1}, {0, 0}, {"NG", "NG"}},           // σs alone
      {{0.0, 0.0}, {0.0, 0.0}, {1, 2}, {kNoTensionBarsText, "NG"}},  // not carried
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.concrete[0]);
    for (int k = 0; k < 2; ++k) {
      WingRebar[1].ConcreteStress[k] = c.concrete[k];
      WingRebar[1].SteelStress[k] = c.steel[k];
      WingCalcFlags.SideWallNotCarried[1][k] = c.notCarried[k];
    }
    EXPECT_EQ(VerdictRows(Section(20)), (std::vector<Row>{{"判定", "", "", c.verdict[0], c.verdict[1]}}));
  }
  // The arbitrary load raises both allowables by β 1.5: σs 270 passes, σc 12.1 does not.
  WingCond[1].OtherLoad = 2;
  WingSection[1].Beta = 1.5;
  WingRebar[1].ConcreteStress[1] = 12.1;
  WingRebar[1].SteelStress[1] = 270.0;
  WingCalcFlags.SideWallNotCarried[1][1] = 0;
  EXPECT_EQ(WingSideWallVerdict(1, 1, WingSideWallNotCarried), CheckFails);
  WingRebar[1].ConcreteStress[1] = 12.0;
  EXPECT_EQ(WingSideWallVerdict(1, 1, WingSideWallNotCarried), CheckPasses);
}

static int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A side wall that no tension area within its balanced area lets pass is short of section: its
// required area reads "断面不足※" in place of a number (which could run to thousands of cm^2,
// 2,592.76 printed with a mark), and the note under the table, once, says why and what would
// help.
TEST_F(WingReportTest, SideWallShortOfSectionPrintsNoRequiredArea) {
  NexcoWing();
  WingRebar[1].RequiredArea[0] = 2592.76;
  WingRebar[1].RequiredArea[1] = 12.5;
  const std::string note = std::string(kWingSectionInsufficientNote);
  const auto requiredRow = [](const std::string& bytes) {
    const std::vector<ChartRows> charts = Charts(SplitLines(bytes));
    for (const Row& row : charts.at(0))
      if (!row.empty() && row[0] == "必要鉄筋量") return row;
    return Row{};
  };
  const struct {
    int marked[2];
    const char* cells[2];
  } cases[] = {
      {{0, 0}, {"2592.76", " 12.50"}},
      {{1, 0}, {"断面不足※", " 12.50"}},
      {{1, 1}, {"断面不足※", "断面不足※"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marked[0] + c.marked[1]);
    for (int k = 0; k < 2; ++k) WingCalcFlags.SideWallNeedsCompressionBars[1][k] = c.marked[k];
    const std::string s = Section(20);
    EXPECT_EQ(requiredRow(s), (Row{"必要鉄筋量", "", "cm@^{2}", c.cells[0], c.cells[1]}));
    const bool marked = c.marked[0] + c.marked[1] > 0;
    EXPECT_EQ(Count(s, note), marked ? 1 : 0);
    EXPECT_EQ(Count(s, kSectionInsufficientNote2), marked ? 1 : 0);
    EXPECT_FALSE(Has(s, "2592.76※"));
    if (marked) {
      EXPECT_GT(s.find(note), s.rfind("判定"));
    }
  }
}

// A wing section or corner whose bars fail their bending check and that no tension area within
// its balanced area lets pass (the calculation's mark) is short of section: its 判定 reads
// "断面不足※" in place of NG, and the note under the table, once, says why and what would help,
// as the result dialog marks its required area.  A failure for another cause stays a plain NG:
// the bending stresses failing without the mark (more tension bars would do), the shear alone
// failing with it; marked bars that pass stay OK (the verdict is their stresses').  The old
// table printed σc 97.688 > 8.000, σs 896.929 > 180, τ 0.973 > 0.360 and a bare NG.
TEST_F(WingReportTest, ASectionShortOfSectionSaysSoInItsVerdict) {
  const std::string note = kWingSectionInsufficientNote;
  const auto verdictsAndNotes = [&](int section, const std::vector<Row>& verdicts) {
    const std::string s = Section(section);
    EXPECT_EQ(VerdictRows(s), verdicts);
    // One note under each table that shows the mark, after its verdict row, and none elsewhere.
    int marked = 0;
    for (const Row& row : verdicts)
      marked += std::find(row.begin(), row.end(), kWingSectionInsufficientText) != row.end() ? 1 : 0;
    EXPECT_EQ(Count(s, note), marked);
    EXPECT_EQ(Count(s, kSectionInsufficientNote2), marked);
    if (marked > 0) EXPECT_GT(s.find(note), s.find("判定"));
  };
  // NEXCO normal case (σca 8, σsa 180, τa 0.36; no haunch): the root as the issue found it,
  // marked; section 1 σs above σsa, not marked; section 2 marked, only τ above τa.
  NexcoWing();
  WingCond[1].OtherLoad = 0;
  WingAllow.Value[WingSigmaCa] = 8.0;
  WingAllow.Value[WingSigmaSa] = 180.0;
  WingAllow.Value[WingTauA] = 0.36;
  WingRebarSection& root = WingRebarUsed[1][0];
  root.ConcreteStress = 97.688, root.SteelStress = 896.929, root.ShearStress = 0.973;
  WingRebarUsed[1][2].SteelStress = 180.5;
  WingRebarUsed[1][3].ShearStress = 0.4;
  WingCalcFlags.NeedsCompressionBars[1][0][0] = WingCalcFlags.NeedsCompressionBars[1][3][0] = 1;
  verdictsAndNotes(16, {{"判定", "", "", kWingSectionInsufficientText, "―――", "NG", "NG"}});
  // The same stresses unmarked: plain NG, no note.
  WingCalcFlags.NeedsCompressionBars[1][0][0] = 0;
  verdictsAndNotes(16, {{"判定", "", "", "NG", "―――", "NG", "NG"}});
  // Marked bars (above the balanced area) that pass: OK.
  WingCalcFlags.NeedsCompressionBars[1][0][0] = 1;
  root = {};
  verdictsAndNotes(16, {{"判定", "", "", "OK", "―――", "NG", "NG"}});

  // The wind and collision entries (σca 8 x α 1.5 = 12): the root's back face marked and σc 12.5.
  WingCond[1].OtherLoad = 1;
  WingWind[1].Alpha = 1.5;
  WingAllow.Value[WingSigmaSaWind] = 200.0;
  WingRebarUsedAdd[1][0] = {};
  WingRebarUsedAdd[1][0].ConcreteStress = 12.5;
  WingRebarUsedAdd[1][0].RequiredArea = WingRebarUsedAdd[1][1].RequiredArea = 1.5;
  WingCalcFlags.NeedsCompressionBars[1][0][1] = 1;
  verdictsAndNotes(19, {{"判定", "", "", kWingSectionInsufficientText, "OK", "―――", "―――"}});

  // The corner (its check is its bending alone): marked and σs above σsa.
  WingCond[1].CornerCheck = 1;
  WingCond[1].OtherLoad = 0;
  WingCornerRebarUsed[1].SteelStress[0] = 181.0;
  WingCalcFlags.CornerNeedsCompressionBars[1][0] = 1;
  verdictsAndNotes(17, {{"判定", "", "", kWingSectionInsufficientText}});
  WingCalcFlags.CornerNeedsCompressionBars[1][0] = 0;
  verdictsAndNotes(17, {{"判定", "", "", "NG"}});

  // A guideline wing, normal case and arbitrary load (β 1.5): section 1 of the arbitrary load
  // marked with σc 12.5 above 12.
  Reset();
  GuidelineWings();
  WingCond[1].OutputRoot = 1;
  WingCond[1].ArbPosCount = 1;
  WingSection[1].ArbMoment[1] = 5.0;
  WingRebarUsedAdd[1][1].ConcreteStress = 12.5;
  WingCalcFlags.NeedsCompressionBars[1][1][1] = 1;
  verdictsAndNotes(7, {{"判定", "", "", "OK", "OK"}, {"判定", "", "", "OK", kWingSectionInsufficientText}});
}

// Trial-wedge table: angles in degrees, each strip's moment Pah x Lx, the totals from the
// section forces; a damaged strip count stays inside the forty strips.
TEST_F(WingReportTest, TrialWedgeTable) {
  NexcoWing();
  WingWedgeRecord& t = WingWedgeTable[1][2];
  t.Count = 2;
  t.StripEnd[0] = 0.25, t.StripEnd[1] = 0.75;
  t.Angle[0] = 3.14159265358979323846 / 6.0;
  t.Pressure[1] = 2.0, t.StripMid[1] = 1.5;
  WingForceResult[1][2].Sa = 8.125;
  WingForceResult[1][2].Ma = 9.875;
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 11, 2, 1));
  const std::string s = f.Bytes();
  EXPECT_TRUE(Has(s, "２）１断面"));
  EXPECT_TRUE(Has(s, "30.0"));
  EXPECT_TRUE(Has(s, "0.500")) << "second strip length 0.75 - 0.25";
  EXPECT_TRUE(Has(s, "3.000")) << "2.0 x 1.5";
  EXPECT_TRUE(Has(s, "Ｓ_{D }＝     8.125（kN）"));
  EXPECT_TRUE(Has(s, "Ｍ_{D }＝     9.875（kN･m）"));
  t.Count = 400;
  ReportFile g;
  EXPECT_TRUE(WriteReportSection(g.writer, 3, 11, 2, 1));
  // The haunch end is left out when it is not to be output.
  WingCond[1].OutputHaunchEnd = 0;
  ReportFile h;
  WriteReportSection(h.writer, 3, 11, 1, 1);
  EXPECT_FALSE(Has(h.Bytes(), "ハンチ端"));
}

// Live load of TT-43 with two vehicles: three positions a page, so four positions break the
// page once; the table takes consecutive wheel slots and one depth per pair of rows.
TEST_F(WingReportTest, LiveLoadPositionsAndPaging) {
  NexcoWing();
  WingCond[1].LiveLoadOn = 1;
  DimWing[1].Dim[WingHaunch] = 0.3;
  WingLiveLoad.Kind = 1;
  WingLiveLoad.VehicleCount = 2;
  WingLiveLoad.WheelLoad[0] = 60.0;
  WingLiveResult[1][3].Depth[1] = 0.625;
  WingLiveResult[1][3].Shear[3] = 4.75;
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 13, 0, 0));
  const std::string s = f.Bytes();
  EXPECT_EQ(Count(s, "@f;"), 1);
  EXPECT_TRUE(Has(s, "４）２断面"));
  EXPECT_TRUE(Has(s, "Ｔ@_{24  }"));
  EXPECT_FALSE(Has(s, "Ｔ@_{15  }")) << "eight wheels for two vehicles";
  EXPECT_TRUE(Has(s, "60.00"));
  EXPECT_TRUE(Has(s, "0.625"));
  EXPECT_TRUE(Has(s, "4.750"));
  // Without a haunch the haunch end is skipped and the numbering closes up.
  DimWing[1].Dim[WingHaunch] = 0.0;
  ReportFile g;
  WriteReportSection(g.writer, 3, 13, 0, 0);
  const std::string t = g.Bytes();
  EXPECT_TRUE(Has(t, "３）２断面"));
  EXPECT_EQ(Count(t, "@f;"), 0);
}

// Wind and collision: P = q h B and the post moment h P / 2, per post.
TEST_F(WingReportTest, WindAndCollisionLoads) {
  NexcoWing();
  WingCond[1].OtherLoad = 1;
  WingWind[1].WindLoad = 2.5, WingWind[1].PostHeight = 1.0, WingWind[1].PostPitch = 2.0;
  WingWind[1].PostCount[0] = 3;
  WingWind[1].MomentTop[0] = 6.125;
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 14, 0, 0));
  const std::string s = f.Bytes();
  EXPECT_TRUE(Has(s, "＝   5.000（kN/本）"));
  EXPECT_TRUE(Has(s, "＝   2.500（kN･m/本）"));
  EXPECT_TRUE(Has(s, "6.125"));
  EXPECT_TRUE(Has(s, "4.000")) << "wing length La + Lb";
  EXPECT_TRUE(Has(s, "―――")) << "no haunch";
  DesignCond.UnitSystem = UnitsConventional;
  WingCond[1].OtherLoad = 3;
  ReportFile g;
  WriteReportSection(g.writer, 3, 14, 0, 0);
  const std::string t = g.Bytes();
  EXPECT_TRUE(Has(t, "（tf/本）"));
  EXPECT_TRUE(Has(t, "水平力１tf"));
}

// The wind forces of the H11 method as calculated: the root's shear S_wa is the sum of the
// post forces, 3 posts (5 m of wing, the first post 0.5 m from the tip, 2 m apart) of
// q h B = 30 x 1.0 x 2.0 = 60 kN, 180 kN; the section forces divide it by the width there.
TEST_F(WingReportTest, WindShearIsTheSumOfThePostForces) {
  NexcoWings();
  RunWingCalculation(1);
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 3, 14, 0, 0));
  EXPECT_EQ(f.writer.GetCell(3, 2).Text, "3");
  EXPECT_EQ(f.writer.GetCell(3, 5).Text, "180.000");
  const std::string s = f.Bytes();
  EXPECT_TRUE(Has(s, "Ｓ_{wa} ＝ ΣＰ_{i}\r\n"));
  EXPECT_FALSE(Has(s, "ｈ_{a}"));
  EXPECT_FALSE(Has(s, "ｈ @_{a  }"));
}

// A wing length outside the influence tables (4..8 m) took the nearest table: section 14 says
// so beside the wind forces, for each section it shows (the root beyond 8 m, the haunch end
// short of 4 m), and says nothing when both lay within the tables or a section is not shown.
TEST_F(WingReportTest, WindForcesNameTheNearestTableOutsideTheTables) {
  NexcoWing();
  WingCond[1].OtherLoad = 3;
  DimWing[1].Dim[WingHaunch] = 0.5;
  WingWind[1].WindLoad = 2.5, WingWind[1].PostHeight = 1.0, WingWind[1].PostPitch = 2.0;
  const std::string root = "※付け根のウィング長は影響値表(4～8m)の範囲外のため8mの値を使用";
  const std::string haunch = "※ﾊﾝﾁ端のウィング長は影響値表(4～8m)の範囲外のため4mの値を使用";
  struct Case {
    int band[2];
    int outputRoot, outputHaunchEnd;
    bool root, haunch;
  } cases[] = {
      {{1, -1}, 1, 1, true, true},  {{0, 0}, 1, 1, false, false}, {{1, -1}, 1, 0, true, false},
      {{0, -1}, 1, 1, false, true}, {{1, 0}, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    WingCalcFlags.WindTableBand[1][0] = c.band[0];
    WingCalcFlags.WindTableBand[1][1] = c.band[1];
    WingCond[1].OutputRoot = c.outputRoot;
    WingCond[1].OutputHaunchEnd = c.outputHaunchEnd;
    const std::string s = Section(14);
    EXPECT_EQ(Has(s, root), c.root) << c.band[0] << " " << c.band[1] << " " << c.outputRoot << c.outputHaunchEnd;
    EXPECT_EQ(Has(s, haunch), c.haunch) << c.band[0] << " " << c.band[1] << " " << c.outputRoot << c.outputHaunchEnd;
  }
}

}  // namespace
}  // namespace vek::test
