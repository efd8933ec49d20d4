// The design record sheet: its pages by cell count, the unit texts of the unit system, the
// condition texts, the governing record and the shear values of a design position, the
// symmetry rule of the dimension charts and the second-layer cells of three-cell pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../ReportTestSupport.h"
#include "../box/BoxReportTestSupport.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "calc/design/BearingCheck.h"
#include "calc/design/ShearCheck.h"
#include "calc/wing/WingResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "report/ReportDispatch.h"
#include "report/other/RecordSheetReport.h"

namespace vek::test {
namespace {

int Count(const std::string& s, const std::string& part) {
  int n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}
bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

class RecordSheetReportTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetAllInput(2);
    ClearRecordSheet();
    ClearBoxRebarUsed();
    ShearResult = {};
    BearingResult[0][0] = {};
    ResultFlags.WingResultsValid = 0;
    ResultFlags.BoxResultsValid = 0;
    InstallReportRoutines();
  }
  static std::string Sheet() {
    ReportFile f;
    std::vector<int> missing;
    EXPECT_TRUE(WriteRecordSheet(f.writer, &missing));
    EXPECT_TRUE(missing.empty());
    return f.Bytes();
  }
  // Writes one section and keeps the writer, whose last chart can be read.
  struct Written {
    ReportFile file;
    std::string bytes;
  };
  static void Write(Written& w, int code) {
    EXPECT_TRUE(WriteReportSection(w.file.writer, 8, code, 0, 0));
  }
};

// Pages by box: headings, page breaks between and after the pages as laid out.
TEST_F(RecordSheetReportTest, PagesByCellCount) {
  struct Case {
    int cells;
    bool wing;
    int breaks;                        // "@f;" lines
    std::vector<std::string> headings;  // page numbers of the member-stress pages
  } const cases[] = {
      {1, false, 2, {"３"}},
      {2, false, 3, {"３", "３"}},
      {3, false, 5, {"３", "４", "５"}},
      {3, true, 6, {"３", "４", "５", "６"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells * 10 + c.wing);
    Reset();
    DesignCond.CellCount = c.cells;
    if (c.wing) DimWing[2].Dim[0] = 1.5;  // h1 > 0: wing 2 exists
    const std::string s = Sheet();
    EXPECT_EQ(s.rfind("@Page;Orientation=2\r\n", 0), 0u);
    EXPECT_EQ(Count(s, "@f;\r\n"), c.breaks);
    EXPECT_EQ(Count(s, "一覧表（その１）"), 1);
    EXPECT_EQ(Count(s, "一覧表（その２）"), 1);
    std::size_t at = s.find("一覧表（その２）");
    for (const std::string& n : c.headings) {
      at = s.find("一覧表（その" + n + "）", at + 1);
      EXPECT_NE(at, std::string::npos) << Cp932ToUtf8(n);
    }
    EXPECT_EQ(Count(s, "４．部材応力度"), 1);
    // The sheet ends with the last chart (one and two cells) or a page break (three cells).
    EXPECT_EQ(s.size() >= 5 && s.compare(s.size() - 5, 5, "@f;\r\n") == 0, c.cells == 3);
  }
}

// The sheet's lines and chart rows take at most 2 pt of extra spacing (a member-stress page is
// one landscape page only so); the writer's own styles are in force again after the sheet.
TEST_F(RecordSheetReportTest, SheetLinesAndChartsTakeTwoPointsOfSpacing) {
  for (int cells : {1, 3}) {
    SCOPED_TRACE(cells);
    DesignCond.CellCount = cells;
    ReportFile f;
    const int textLeading = f.writer.GetStyle(StyleText).ExternalLeading;
    const int chartLeading = f.writer.GetStyle(StyleChart).ExternalLeading;
    ASSERT_GT(textLeading, 2);  // the report's styles ask for more
    EXPECT_TRUE(WriteRecordSheet(f.writer));
    EXPECT_EQ(f.writer.GetStyle(StyleText).ExternalLeading, textLeading);
    EXPECT_EQ(f.writer.GetStyle(StyleChart).ExternalLeading, chartLeading);
    const std::string s = f.Bytes();
    int lines = 0;
    for (std::size_t at = 0; at < s.size();) {
      const std::size_t end = s.find("\r\n", at);
      const std::string line = s.substr(at, end - at);
      at = end == std::string::npos ? s.size() : end + 2;
      if (line.rfind("@Font;Name=", 0) != 0 && line.rfind("@Chart_Begin;", 0) != 0) continue;
      ++lines;
      EXPECT_TRUE(Has(line, "ExternalLeading=2;")) << Cp932ToUtf8(line);
    }
    EXPECT_GT(lines, 10);
  }
}

// Every value of the sheet with a unit in its text is in that unit, in both unit systems:
// member forces and stresses in the unit system's units; the soil, the supporting ground and
// σck in the units their texts name, kN/m³, kN/m² and N/mm² (conventional values at
// 9.80665 kN/tf, a conventional σck class as the SI class of its row), each to the nearest
// whole number; the one soil printed alike under 基本構造 and 支持地盤; Q the allowable bearing
// pressure Qa / Be of the bearing check.  The record sheet's own entries print as entered.
TEST_F(RecordSheetReportTest, EveryValueInTheUnitItsTextNames) {
  struct Case {
    int units;
    const char* moment;
    const char* force;
    const char* stress;
    double gamma, cohesion, qa, be, sck;  // design data and the first bearing case
    const char* soil;                     // γ under 基本構造 and 支持地盤 alike
    const char* c;
    const char* q;
    const char* sckText;
  } const cases[] = {
      // 4340.350 kN/m / 7.842 m = 553.475 kN/m²; 12.5 kN/m² to the nearest is 13.
      {UnitsSI, "kN･m", "kN", "N/mm@^{2}", 18.0, 12.5, 4340.350, 7.842, 24.0, "　γ＝ 18 kN/m@^{3}",
       "Ｃ＝ 13 kN/m@^{2}", "Ｑ＝ 553 kN/m@^{2}", "σck＝ 24 N/mm@^{2}"},
      // 1.80 tf/m³ = 17.652 kN/m³; 1.2 tf/m² = 11.768 kN/m²;
      // 442.6 tf/m / 7.842 m = 56.440 tf/m² = 553.49 kN/m²; 210 kgf/cm² is the class of 21 N/mm².
      {UnitsConventional, "tf･m", "tf", "kgf/cm@^{2}", 1.80, 1.2, 442.6, 7.842, 210.0, "　γ＝ 18 kN/m@^{3}",
       "Ｃ＝ 12 kN/m@^{2}", "Ｑ＝ 553 kN/m@^{2}", "σck＝ 21 N/mm@^{2}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Reset();
    DesignCond.UnitSystem = c.units;
    DesignCond.SupportType = 0;
    DirectFound.BearingCheck = 2;
    ResultFlags.BoxResultsValid = 1;
    BearingResult[0][0].AllowableBearing = c.qa;
    BearingResult[0][0].EffectiveLoadWidth = c.be;
    MatUnitWeight.Gamma[1] = c.gamma;
    DirectFound.Cohesion = c.cohesion;
    AllowStress.Sck = c.sck;
    EarthPressure.CoverDepth = 1.25;
    WaterLevel.WaterOutHeight = 0.5;
    {
      Written w;
      Write(w, 2);
      const CRleafFile& W = w.file.writer;
      EXPECT_EQ(W.GetCell(8, 10).Text, c.soil);  // 基本構造
      EXPECT_EQ(W.GetCell(5, 14).Text, c.soil);  // 支持地盤
      EXPECT_EQ(W.GetCell(5, 15).Text, c.c);
      EXPECT_EQ(W.GetCell(8, 15).Text, c.q);
      EXPECT_EQ(W.GetCell(5, 16).Text, std::string("　設計基準強度　") + c.sckText);
      EXPECT_EQ(W.GetCell(5, 10).Text, "Ｈ@_{Ｄ}＝ 1.25 ｍ");
      EXPECT_EQ(W.GetCell(5, 11).Text, "Ｈ@_{Ｗ}＝ 0.50 ｍ");
    }
    // The user's own ground values are kN whatever the unit system: printed as entered.
    RecordSheetCond.GroundGamma = 19;
    RecordSheetCond.GroundQ = 300;
    {
      Written w;
      Write(w, 2);
      const CRleafFile& W = w.file.writer;
      EXPECT_EQ(W.GetCell(5, 14).Text, "　γ＝ 19 kN/m@^{3}");
      EXPECT_EQ(W.GetCell(8, 15).Text, "Ｑ＝ 300 kN/m@^{2}");
      EXPECT_EQ(W.GetCell(8, 10).Text, c.soil);  // the design's soil stays the design's
    }
    Written w;
    Write(w, 4);
    const CRleafFile& W = w.file.writer;
    EXPECT_EQ(W.GetCell(3, 15).Text, c.moment);
    EXPECT_EQ(W.GetCell(3, 16).Text, c.force);
    EXPECT_EQ(W.GetCell(3, 17).Text, c.force);
    for (int r = 24; r <= 29; ++r) EXPECT_EQ(W.GetCell(3, r).Text, c.stress) << r;
    for (int r = 18; r <= 20; ++r) EXPECT_EQ(W.GetCell(3, r).Text, "cm@^{2}") << r;
    for (int r = 21; r <= 23; ++r) EXPECT_EQ(W.GetCell(3, r).Text, "mm") << r;
  }
}

// An entered Qa (a force per metre of culvert, held against the vertical force of the whole
// base) prints as the pressure over the base width B, the box's outer width, in both unit
// systems: 600 kN/m over 0.45 + 3.0 + 0.45 = 3.9 m is 153.85 kN/m², 154; 61.2 tf/m =
// 600.17 kN/m, 153.89 kN/m², 154 too.  Without a box shape there is no width: a dash.
TEST_F(RecordSheetReportTest, AnEnteredQaPrintsOverTheBaseWidth) {
  for (int units : {UnitsSI, UnitsConventional}) {
    SCOPED_TRACE(units);
    Reset();
    DesignCond.UnitSystem = units;
    DesignCond.CellCount = 1;
    DesignCond.SupportType = 0;
    DirectFound.BearingCheck = 1;
    DirectFound.Qa = units == UnitsSI ? 600.0 : 61.2;
    ResultFlags.BoxResultsValid = 1;
    std::fill(DimBox.Dim + 3, DimBox.Dim + 10, 0.0);
    DimBox.Dim[3] = 3.0;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.45;
    {
      Written w;
      Write(w, 2);
      EXPECT_EQ(w.file.writer.GetCell(8, 15).Text, "Ｑ＝ 154 kN/m@^{2}");
    }
    std::fill(DimBox.Dim + 3, DimBox.Dim + 10, 0.0);
    Written w;
    Write(w, 2);
    EXPECT_EQ(w.file.writer.GetCell(8, 15).Text, "Ｑ＝ ― kN/m@^{2}");
  }
}

// The use, the bracket of another use, the foundation form and a cohesion of 0.
TEST_F(RecordSheetReportTest, ConditionTexts) {
  struct Case {
    int use;
    const char* useText;
    int foundation;
    bool useShown, foundationShown, otherShown;
  } const cases[] = {
      {0, "農道", 0, true, true, false},  {2, "農道", 2, true, true, true},
      {2, "", 1, true, true, false},      {5, "農道", 7, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use * 10 + c.foundation);
    RecordSheetCond.UseClass = c.use;
    std::strcpy(RecordSheetCond.UseText, c.useText);
    RecordSheetCond.FoundationForm = c.foundation;
    Written w;
    Write(w, 2);
    const CRleafFile& W = w.file.writer;
    EXPECT_EQ(!W.GetCell(5, 0).Text.empty(), c.useShown);
    EXPECT_EQ(!W.GetCell(5, 12).Text.empty(), c.foundationShown);
    // "農道" (4 bytes) is padded to 20 with 16 blanks.
    EXPECT_EQ(W.GetCell(7, 0).Text,
              c.otherShown ? "（ 農道" + std::string(16, ' ') + " ）" : std::string("（ 　　　　　　　　　　 ）"));
    EXPECT_EQ(W.GetCell(5, 15).Text, "Ｃ＝ ― kN/m@^{2}");
  }
  RecordSheetCond.GroundC = 25;
  Written w;
  Write(w, 2);
  EXPECT_EQ(w.file.writer.GetCell(5, 15).Text, "Ｃ＝ 25 kN/m@^{2}");
}

// A box on six piles whose sheet conditions were never set (the dialog never opened): sheet 1
// prints what the project says, as the dialog's reset takes it (杭＊ chosen and the other
// forms struck, the ground's γ, φ and c, the block length), not a direct foundation with zero
// ground values; a pile diameter not given (0) prints a dash, not "φ 0", and so does the
// allowable bearing pressure, which a box on piles does not have (not the Qa per metre left
// in the direct-foundation data).
// Once the user sets the conditions, the sheet prints them.
TEST_F(RecordSheetReportTest, ConditionsNeverSetPrintWhatTheProjectSays) {
  DesignCond.SupportType = 2;
  SupportSpring.PileCount = 6;
  ResultFlags.LongitudinalResultsValid = 1;
  LongData.BlockLength[0] = 12.0;
  MatUnitWeight.Gamma[1] = 19.0;
  EarthPressure.Phi = 30.0;
  DirectFound.Cohesion = 10.0;
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 250.0;
  const std::string pile = "{@StrikeOut=single; 直接 }・{@StrikeOut=single; 置換 }・ 杭＊ ";
  {
    Written w;
    Write(w, 2);
    const CRleafFile& W = w.file.writer;
    EXPECT_EQ(W.GetCell(5, 12).Text, pile);
    EXPECT_EQ(W.GetCell(8, 12).Text, " φ ―");
    EXPECT_EQ(W.GetCell(5, 14).Text, "　γ＝ 19 kN/m@^{3}");
    EXPECT_EQ(W.GetCell(8, 14).Text, "φ＝ 30 °");
    EXPECT_EQ(W.GetCell(5, 15).Text, "Ｃ＝ 10 kN/m@^{2}");
    EXPECT_EQ(W.GetCell(8, 15).Text, "Ｑ＝ ― kN/m@^{2}");
    EXPECT_EQ(W.GetCell(5, 7).Text, "Ｌ＝ 12.000 m");
  }
  const std::string s = Sheet();
  EXPECT_TRUE(Has(s, pile));
  EXPECT_FALSE(Has(s, " 直接 ・"));
  EXPECT_FALSE(Has(s, "φ 0"));
  EXPECT_TRUE(IsRecordSheetCondUnset(RecordSheetCond));  // writing the sheet stores nothing
  // The user's own conditions print as set, a pile diameter among them.
  RecordSheetCond.FoundationForm = 1;
  RecordSheetCond.PileDia = 600;
  std::strcpy(RecordSheetCond.PileType, "PHC");
  Written w;
  Write(w, 2);
  const CRleafFile& W = w.file.writer;
  EXPECT_EQ(W.GetCell(5, 12).Text, "{@StrikeOut=single; 直接 }・ 置換 ・{@StrikeOut=single; 杭＊ }");
  EXPECT_EQ(W.GetCell(8, 12).Text, "PHC φ 600");
  EXPECT_EQ(W.GetCell(5, 14).Text, "　γ＝ 0 kN/m@^{3}");
  EXPECT_EQ(W.GetCell(8, 15).Text, "Ｑ＝ ― kN/m@^{2}");  // no bearing given: a dash, not 0
}

// The governing record of a position and its face: the one nearest its allowables (or furthest
// beyond them), whichever face it is on.
TEST_F(RecordSheetReportTest, GoverningRecordOfAPosition) {
  DesignCond.CellCount = 2;
  for (CheckSection* a : {CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn})
    for (int i = 0; i < (a == CheckSpanOut || a == CheckSpanIn ? kSpanSections : kEndSections); ++i)
      a[i].AllowConcreteStress = 7.0, a[i].AllowSteelStress = 180.0;
  // A middle-wall pair with equal steel stresses shows its first section.
  CheckCornerOut[2].ConcreteStress = 3.0, CheckCornerOut[2].SteelStress = 100.0;
  CheckCornerOut[3].ConcreteStress = 3.0, CheckCornerOut[3].SteelStress = 100.0;
  RecordSheetChoice g = RecordSheetGoverning(2, false);
  EXPECT_EQ(g.Record, &CheckCornerOut[2]);
  CheckCornerOut[3].SteelStress = 100.5;
  g = RecordSheetGoverning(2, false);
  EXPECT_EQ(g.Record, &CheckCornerOut[3]);
  EXPECT_EQ(g.Face, 0);
  // No outer compression at either: the larger inner one.
  CheckCornerOut[12].ConcreteStress = 0.0, CheckCornerOut[13].ConcreteStress = 0.0;
  CheckCornerIn[12].SteelStress = 90.0, CheckCornerIn[13].SteelStress = 80.0;
  g = RecordSheetGoverning(12, false);
  EXPECT_EQ(g.Record, &CheckCornerIn[12]);
  EXPECT_EQ(g.Face, 1);
  DesignCond.BodyStandard = 0;
  // An end whose outer record has no compression and whose inner one has: inner, with the
  // inner-face cover.
  CheckCornerIn[0].ConcreteStress = 2.5;
  RebarArrange.CoverEnd[0][0] = 70.0;
  RebarArrange.CoverEnd[1][0] = 95.0;
  g = RecordSheetGoverning(0, false);
  EXPECT_EQ(g.Record, &CheckCornerIn[0]);
  DesignCond.CellCount = 1;
  Written w;
  Write(w, 4);
  EXPECT_EQ(w.file.writer.GetCell(4, 23).Text, "95");
  // Spans: inner unless only the outer one has compression, whatever the cell count.
  for (const int cells : {1, 3}) {
    DesignCond.CellCount = cells;
    CheckSpanOut[0].ConcreteStress = 1.0;
    EXPECT_EQ(RecordSheetGoverning(0, true).Record, &CheckSpanOut[0]);
    EXPECT_EQ(RecordSheetGoverning(0, true).Face, 0);
  }
  // Both faces with stresses: the one that governs, not the one of the face's habit.  Three
  // cells, the bottom slab's middle span: inner sigma_s 6.2, outer 86.8 (of 180).
  DesignCond.CellCount = 3;
  CheckSpanIn[5].ConcreteStress = 0.3, CheckSpanIn[5].SteelStress = 6.2;
  CheckSpanOut[5].ConcreteStress = 2.1, CheckSpanOut[5].SteelStress = 86.8;
  EXPECT_EQ(RecordSheetGoverning(5, true).Record, &CheckSpanOut[5]);
  CheckSpanIn[5].SteelStress = 90.0;
  EXPECT_EQ(RecordSheetGoverning(5, true).Record, &CheckSpanIn[5]);
  // A member end whose inner face is nearer its allowables than its outer face.
  CheckCornerOut[1].ConcreteStress = 1.0, CheckCornerOut[1].SteelStress = 50.0;
  CheckCornerIn[1].ConcreteStress = 2.0, CheckCornerIn[1].SteelStress = 120.0;
  EXPECT_EQ(RecordSheetGoverning(1, false).Record, &CheckCornerIn[1]);
  // A face the automatic design could not arrange governs before any stress.
  CheckCornerOut[1].Status = kStatusNoArrangement;
  EXPECT_EQ(RecordSheetGoverning(1, false).Record, &CheckCornerOut[1]);
}

// Three cells: the middle span of the bottom slab bends its outer face into tension; the sheet
// shows that face's forces, stresses, bars and cover, not the empty inner record.
TEST_F(RecordSheetReportTest, ThreeCellSpanInTensionOnItsOuterFace) {
  DesignCond.CellCount = 3;
  CheckSection& out = CheckSpanOut[5];  // bottom slab, second cell
  out.DesignMoment = -25.42, out.DesignAxialForce = 31.74;
  out.ConcreteStress = 2.13, out.SteelStress = 82.04;
  out.BarDia[0] = 19, out.BarPitch[0] = 125;
  RebarArrange.CoverSpan[0][5] = 93.0;
  RebarArrange.CoverSpan[1][5] = 65.0;
  ReportFile f;
  ASSERT_TRUE(WriteReportSection(f.writer, 8, 5, 0, 0));
  const std::vector<ChartRows> charts = Charts(f.Lines());
  ASSERT_GE(charts.size(), 2u);
  const ChartRows& slab = charts[1];  // the bottom slab's page: positions 14 .. 20
  ASSERT_GT(slab.size(), 28u);
  // Position 17, the fourth of the page, in columns 10 and 11.
  EXPECT_EQ(slab[15][10], "-25.4");
  EXPECT_EQ(slab[16][10], "31.7");
  EXPECT_EQ(slab[21][10], "19");
  EXPECT_EQ(slab[22][10], "125");
  EXPECT_EQ(slab[23][10], "93");
  EXPECT_EQ(slab[24][10], "2.1");
  EXPECT_EQ(slab[25][10], "82.0");
}

// A record whose bending stresses could not be computed governs its position, and the sheet
// prints that in place of its stresses (0, which would read as within the allowables).
TEST_F(RecordSheetReportTest, RecordWithoutStressesGovernsAndSaysSo) {
  DesignCond.CellCount = 1;
  DesignCond.UnitSystem = 0;
  CheckCornerOut[0].ConcreteStress = 3.0, CheckCornerOut[0].SteelStress = 100.0;
  CheckCornerIn[0].Status = kStatusStressNotComputable;
  EXPECT_EQ(RecordSheetGoverning(0, false).Record, &CheckCornerIn[0]);
  CheckSpanIn[0].ConcreteStress = 2.0;
  CheckSpanOut[0].Status = kStatusStressNotComputable;
  EXPECT_EQ(RecordSheetGoverning(0, true).Record, &CheckSpanOut[0]);
  DesignCond.CellCount = 2;
  CheckCornerIn[13].Status = kStatusStressNotComputable;
  CheckCornerOut[12].ConcreteStress = 4.0;
  EXPECT_EQ(RecordSheetGoverning(12, false).Record, &CheckCornerIn[13]);

  DesignCond.CellCount = 1;
  Written w;
  Write(w, 4);
  const CRleafFile& sheet = w.file.writer;
  int shown = 0;
  for (int c = 0; c < sheet.GetChartColumns(); ++c) {
    if (sheet.GetCell(c, 24).Text != "計算不能") continue;
    EXPECT_EQ(sheet.GetCell(c, 25).Text, "計算不能") << c;
    ++shown;
  }
  EXPECT_EQ(shown, 2);  // the left corner of the top slab and the top-slab span
}

// The wing root's required area, or "断面不足" where no tension area lets the root pass (it
// needs compression bars: the area would be the steel stress's alone).
TEST_F(RecordSheetReportTest, AWingRootThatNeedsCompressionBarsIsShortOfSection) {
  DesignCond.CellCount = 1;
  ClearWingCalcRecords();
  ResultFlags.WingResultsValid = 1;
  WingRebarUsed[0][0].RequiredArea = 88.56;
  WingCalcFlags.NeedsCompressionBars[0][0][0] = 1;
  WingRebarUsed[1][0].RequiredArea = 10.01;
  Written w;
  Write(w, 4);
  const CRleafFile& sheet = w.file.writer;
  EXPECT_EQ(sheet.GetCell(13, 18).Text, "断面不足");
  EXPECT_EQ(sheet.GetCell(14, 18).Text, "10.01");
  ClearWingCalcRecords();
  ClearWingRebarUsed();
}

// Shear: spans show "---" unless both check positions are chosen; a span takes the end of
// its pair with the larger stress, the second on a tie.
TEST_F(RecordSheetReportTest, ShearValuesOfPositions) {
  cndC.swShearPos[0] = 1;
  for (int i = 1; i < 4; ++i) cndC.swShearPos[i] = 0;
  EXPECT_FALSE(RecordSheetShearValues(0, true).Shown);
  ShearResult.Block[0].Shear[0] = 55.0;
  EXPECT_DOUBLE_EQ(RecordSheetShearValues(0, false).Shear, 55.0);
  Written w;
  Write(w, 4);
  EXPECT_EQ(w.file.writer.GetCell(5, 17).Text, "---");  // S0 of one cell
  EXPECT_EQ(w.file.writer.GetCell(5, 26).Text, "---");
  EXPECT_EQ(w.file.writer.GetCell(4, 17).Text, "55.0");
  cndC.swShearPos[1] = 1;  // kind 3
  ShearBlock& b = ShearResult.Block[1];
  b.ShearStress[6] = 0.4, b.Shear[6] = 60.0;
  b.ShearStress[7] = 0.4, b.Shear[7] = 70.0;
  EXPECT_DOUBLE_EQ(RecordSheetShearValues(2, true).Shear, 70.0);  // S2 = (6, 7), tie: 7
  b.ShearStress[6] = 0.5;
  EXPECT_DOUBLE_EQ(RecordSheetShearValues(2, true).Shear, 60.0);
  // Two cells, kind 2: the second position of a middle-wall pair, the larger stress.
  DesignCond.CellCount = 2;
  cndC.swShearPos[0] = 0;
  b.ShearStress[2] = 0.3, b.Shear[2] = 30.0;
  b.ShearStress[3] = 0.35, b.Shear[3] = 35.0;
  EXPECT_DOUBLE_EQ(RecordSheetShearValues(2, false).Shear, 35.0);
  // Each position has its own alpha: where the smaller stress fails (0.30 above tau_a1 alpha
  // 0.25, no stirrups designed) and the larger passes (0.35 within 0.40), the sheet shows the
  // failing one, so that its τm reads as the failure it is.
  StirrupCond.StirrupCalc = 0;
  for (int s : {2, 3}) b.AllowShearUpper[s] = 1.6;
  b.AllowShearConcrete[2] = 0.25;
  b.AllowShearConcrete[3] = 0.40;
  EXPECT_DOUBLE_EQ(RecordSheetShearValues(2, false).Shear, 30.0);
}

// The allowable printed under τm is the one the shear verdict holds τ to, so that τm above
// it is the failure the results tree reports: tau_a1 alpha = 0.36 and tau_a2 = 1.6 at the
// left node of the top slab (one cell, joints only); without stirrups the concrete's 0.360
// (under every design method: a stored tau_a2 of the check no longer stands in for it),
// with stirrups designed 1.600.
TEST_F(RecordSheetReportTest, ShearAllowableIsTheVerdicts) {
  cndC.swShearPos[0] = 1;
  for (int i = 1; i < 4; ++i) cndC.swShearPos[i] = 0;
  ShearBlock& b = ShearResult.Block[0];
  b.Shear[0] = 80.0, b.ShearStress[0] = 0.5;
  b.AllowShearConcrete[0] = 0.36, b.AllowShearUpper[0] = 1.6;
  struct Case {
    int method, stirrups;
    const char* allowable;
  };
  for (const Case& c : {Case{0, 0, "0.360"}, Case{1, 0, "0.360"}, Case{0, 1, "1.600"}, Case{1, 1, "1.600"}}) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " stirrups " << c.stirrups);
    cndC.ShearMethod = c.method;
    StirrupCond.StirrupCalc = c.stirrups;
    b.AllowShear[0] = c.method == 0 ? 0.36 : 1.6;
    Written w;
    Write(w, 4);
    EXPECT_EQ(w.file.writer.GetCell(4, 26).Text, "0.500");
    EXPECT_EQ(w.file.writer.GetCell(4, 29).Text, c.allowable);
  }
}

// The symmetric dimension chart of a one-cell box needs only equal haunch heights 10 and 12;
// two wing walls at one mouth that differ make the sheet asymmetric.
TEST_F(RecordSheetReportTest, SymmetryRule) {
  DesignCond.CellCount = 1;
  DimBox.Dim[10] = DimBox.Dim[12] = 0.15;
  DimBox.Dim[11] = 0.3;  // widths may differ
  EXPECT_EQ(RecordSheetAsymmetric(), 0);
  DimBox.Dim[12] = 0.2;
  EXPECT_EQ(RecordSheetAsymmetric(), 1);
  DimBox.Dim[12] = 0.15;
  DimWing[0].Dim[0] = 2.0;
  DimWing[1].Dim[0] = 2.0;
  DimWing[1].Dim[7] = 0.5;
  EXPECT_EQ(RecordSheetAsymmetric(), 1);
  DimWing[1].Dim[0] = 0.0;  // wing 1 absent: nothing to compare
  EXPECT_EQ(RecordSheetAsymmetric(), 0);
  DesignCond.CellCount = 3;
  DimBox.Dim[12] = 0.4;  // three cells: no box pair
  EXPECT_EQ(RecordSheetAsymmetric(), 0);
  // One cell, asymmetric: the wide chart with the right-hand wing labels.
  DesignCond.CellCount = 1;
  DimWing[1].Dim[0] = 2.0;
  const std::string s = Sheet();
  EXPECT_TRUE(Has(s, "ChosyoB03.bmp"));
  EXPECT_TRUE(Has(s, "ｂ@_{3}"));
}

// Three cells: the second-layer cells of rows 21..23 stay empty without any second layer; with
// one anywhere every position shows them.  Covers print whole millimetres, but one decimal under
// NEXCO or where a cover is not a whole millimetre (72.5 is never printed as 73).
TEST_F(RecordSheetReportTest, ThreeCellSecondLayerCells) {
  DesignCond.CellCount = 3;
  RebarArrange.Cover2End[0][0] = 145.0;
  for (const double cover : {72.5, 72.0}) {
    RebarArrange.CoverEnd[0][0] = cover;
    for (const int layered : {0, 1}) {
      for (const int standard : {0, 2}) {
        SCOPED_TRACE(cover * 100 + layered * 10 + standard);
        DesignCond.BodyStandard = standard;
        CheckCornerIn[19].BarDia2[0] = layered ? 16 : 0;
        ReportFile f;
        ASSERT_TRUE(WriteReportSection(f.writer, 8, 5, 0, 0));
        // The last chart is the walls page; the top slab's E0 (first page) is in the bytes.
        const CRleafFile& W = f.writer;
        const bool decimals = standard == 2 || cover == 72.5;
        EXPECT_EQ(W.GetCell(5, 21).Text, layered ? "0" : "");  // left wall E6, second column
        const std::string s = f.Bytes();
        EXPECT_TRUE(Has(s, decimals ? (cover == 72.5 ? "72.5" : "72.0") : "72"));  // layer-1 of E0
        EXPECT_EQ(Has(s, decimals ? "145.0" : "145"), layered == 1);
      }
    }
  }
}

// The minimum reinforcement the sheet's 最小 row takes (最小鉄筋量ｺﾋﾟｰ) is the one the
// minimum-rebar check of the calculated box stored, mm² in cm².  The one-cell sample: top slab
// and walls 450 mm with 70 mm cover, bottom slab 550 mm with 100 mm, one layer of bars.
// Method 1, the floor As >= 500 mm² = 5.00 cm² (0.008·A1' stays below it at these axial
// forces); method 2, 0.002·b·d = 0.002 × 1000 × (450 - 70) = 760 mm² = 7.60 cm², bottom slab
// 0.002 × 1000 × (550 - 100) = 900 mm² = 9.00 cm².
TEST_F(RecordSheetReportTest, MinimumRebarOfTheCalculatedBox) {
  struct Case {
    int method;
    double slabAndWalls, bottomSlab;  // cm²
  } const cases[] = {{1, 5.00, 5.00}, {2, 7.60, 9.00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ResetSettings settings;
    OutputSettingsRecord output{};
    ASSERT_TRUE(OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/one-cell-direct-foundation.dvs", settings,
                            output)
                    .Ok());
    // The sample as the hand calculation takes it.
    ASSERT_EQ(DesignCond.CellCount, 1);
    ASSERT_DOUBLE_EQ(DimBox.Dim[0], 0.45);
    ASSERT_DOUBLE_EQ(DimBox.Dim[2], 0.55);
    ASSERT_DOUBLE_EQ(DimBox.Dim[6], 0.45);
    ASSERT_DOUBLE_EQ(DimBox.Dim[7], 0.45);
    ASSERT_EQ(cndC.BendHaunch, 0);
    for (int face : {0, 1}) {
      for (int s : {0, 1, 6, 7, 10, 11}) {
        ASSERT_DOUBLE_EQ(RebarArrange.CoverEnd[face][s], s < 10 ? 70.0 : 100.0);
        ASSERT_DOUBLE_EQ(RebarArrange.Cover2End[face][s], 0.0);
      }
      for (int s : {0, 1, 2}) {
        ASSERT_DOUBLE_EQ(RebarArrange.CoverSpan[face][s], s == 1 ? 100.0 : 70.0);
        ASSERT_DOUBLE_EQ(RebarArrange.Cover2Span[face][s], 0.0);
      }
    }
    DesignCond.MinRebarCheck = c.method;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
    RecordSheetStressRecord data{};
    CopyMinRebar(data);
    // One cell's rows: 0 to 2 the top slab, 3 to 5 the wall, 6 to 8 the bottom slab.
    for (int row = 0; row < 9; ++row)
      EXPECT_NEAR(data.MinRebar[row], row < 6 ? c.slabAndWalls : c.bottomSlab, 1e-9) << row;
  }
}

}  // namespace
}  // namespace vek::test
