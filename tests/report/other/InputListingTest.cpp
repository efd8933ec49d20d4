// The input-data listing: a reader can re-enter each sample project from it; the wheel rows
// and their T-load codes, the split of a long wheel table, the two-cell names, the foundation
// and shape forms, and damaged counts held to their arrays.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../ReportTestSupport.h"
#include "app/file/ProjectFile.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"
#include "report/ReportDispatch.h"
#include "report/other/InputListing.h"

namespace vek::test {
namespace {

constexpr int kListingKind = 7;

// printf of one value, as a person would write the number the listing must show.
std::string Printf(const char* format, double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, x);
  return buffer;
}

std::string PrintfInt2(const char* format, int a, int b) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

int Count(const std::string& s, const std::string& part) {
  int n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}

class InputListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    ReportState = {};
    ReportState.PartCode = kReportPartInputList;
    InstallReportRoutines();
  }
  void TearDown() override {
    ResetAllInput(2);
    ReportState = {};
  }
  static std::string Section(int code, int arg = 0) {
    ReportFile f;
    EXPECT_TRUE(WriteReportSection(f.writer, kListingKind, code, arg, 0)) << code;
    return f.Bytes();
  }
  // The whole listing, section 1 to 11, with the split flag of the live loads.
  static std::string Listing() {
    int wheels = 0;
    for (const LiveLoadRecord& l : LiveLoad) wheels += l.WheelCount;
    const int split = wheels > 30 ? 1 : 0;
    ReportFile f;
    for (int code = 1; code <= 11; ++code)
      EXPECT_TRUE(WriteReportSection(f.writer, kListingKind, code, code == 4 || code == 5 ? split : 0, 0));
    return f.Bytes();
  }
  static bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
};

// The values of the current records that must stand in the listing, each as the text it is
// printed as (its unit system's precision), with a name for the failure message.
std::vector<std::pair<std::string, std::string>> ExpectedInputValues() {
  std::vector<std::pair<std::string, std::string>> v;
  auto add = [&](const std::string& what, const std::string& text) { v.emplace_back(what, text); };
  const int cells = DesignCond.CellCount;
  const bool conv = DesignCond.UnitSystem != 0;
  for (int i = 0; i < DimSlotCount(); ++i)
    add("dimension " + std::to_string(i), "＝ " + Printf("%6.3lf", DimBox.Dim[DimSlotAt(i)]) + "（m）");
  const double* ends = DesignCond.RigidZone == 1 ? DimBox.DimRigid : DimBox.MomentShift;
  for (int i = 0; i < EndSlotCountShort(); ++i)
    add("end length " + std::to_string(i), "＝ " + Printf("%6.3lf", ends[EndSlotAtShort(i)]) + "（m）");
  add("pavement", "＝ " + Printf("%6.3lf", EarthPressure.PavementThick));
  add("fill", "＝ " + Printf("%6.3lf", EarthPressure.FillThick));
  for (int k = 0; k < 5; ++k)
    add("unit weight " + std::to_string(k), "＝ " + Printf(conv ? "%4.2lf" : "%5.2lf", MatUnitWeight.Gamma[k]));
  for (int c = 0; c < LoadCase.CaseCount; ++c) {
    std::string marks = Printf("%4.0lf", c + 1.0);
    for (int k = 0; k < kUnitLoadCount; ++k) marks += LoadCase.UnitSel[c][k] ? "  ○" : "  ×";
    for (int j = 0; j < kImportTableCount; ++j) marks += LoadCase.ImportSel[c][j] ? "  ○" : "  ×";
    add("load case " + std::to_string(c), marks + "     " + Printf("%4.2lf", LoadCase.Factor[c]));
  }
  for (int i = 0; i < cells; ++i)
    for (int c = 0; c < kInnerWaterCases; ++c)
      add("inner water", Printf("    %5.3lf ", WaterLevel.InnerWater[c][i]));
  add("outer water", "外水位" + Printf("          %5.3lf ", WaterLevel.WaterOutHeight));
  for (const ArbDeadLoadRecord& r : ArbDeadLoad)
    for (int i = 0; i < r.Count; ++i)
      add("dead load", Printf("%6.3lf  ", r.La[i]) + Printf("%6.3lf  ", r.Lb[i]) + Printf("%6.3lf  ", r.Wa[i]) +
                           Printf("%6.3lf", r.Wb[i]));
  for (int k = 0; k < kLiveLoadCaseCount; ++k) {
    const LiveLoadRecord& l = LiveLoad[k];
    add("surcharge", Printf("%6.0lf  ", k + 1.0) + Printf("%8.1lf  ", l.SurchargeV) + Printf("%8.1lf", l.SurchargeH));
    for (int i = 0; i < l.WheelCount; ++i)
      add("wheel row", Printf("%8.3lf", l.WheelX[i]) + "　" + "%" + "|" + Printf("%8.3lf", l.WheelP[i]) + "　" +
                           Printf("%6.3lf", l.WheelWidth[i]) + "　" + Printf("%6.1lf", l.WheelAngle[i]));
  }
  for (int i = 0; i < kBarSizeCount; ++i)
    add("anchorage", Printf("     %4.0lf", RebarArrange.AnchorLen[i]) + Printf("       %5.1lf", RebarArrange.BendRadius[i]));
  auto bars = [&](const CheckSection& r) {
    for (int k = 0; k < 2; ++k)
      if (r.BarDia[k] != 0) add("bars", PrintfInt2("D%2d-ctc%3d", r.BarDia[k], r.BarPitch[k]));
  };
  for (int s = 0; s < kEndSections; ++s)
    if (EndSectionExists(s)) bars(CheckCornerOut[s]), bars(CheckCornerIn[s]);
  for (int i = 0; i < SpanSlotCount(); ++i) bars(CheckSpanOut[SpanSlotAt(i)]), bars(CheckSpanIn[SpanSlotAt(i)]);
  if (DesignCond.SupportType == 1)
    for (int i = 0; i < cells; ++i) add("ground spring", Printf("     %10.1lf", SupportSpring.GroundKv[i]));
  if (DesignCond.SupportType == 2)
    for (int i = 0; i < SupportSpring.PileCount; ++i)
      add("pile", Printf(" %6.3lf", SupportSpring.PileX[i]) + Printf("  %8.1lf", SupportSpring.PileKv[i]) +
                      Printf("      %8.1lf", SupportSpring.PileKh[i]));
  if (DesignCond.SupportType == 0 && DirectFound.BearingCheck == 1)
    add("Qa", "＝ " + Printf("%7.1lf", DirectFound.Qa));
  if (DesignCond.SiloPressureOn == 1)
    for (int side = 0; side < 2; ++side) {
      add("silo width", "＝ " + Printf("%6.3lf", SiloPressure.BottomWidth[side]) + "（m）");
      add("silo slope", "＝ " + Printf("%6.3lf", SiloPressure.Slope[side]));
      add("silo depth", "＝ " + Printf("%6.3lf", SiloPressure.TrenchHeight[side]) + "（m）");
    }
  return v;
}

// Whether text holds pattern, where "%|" in pattern stands for any run of characters that
// contains no line end (the load and wheel names between the numbers of a wheel row).
bool HasPattern(const std::string& text, const std::string& pattern) {
  const std::size_t gap = pattern.find("%|");
  if (gap == std::string::npos) return text.find(pattern) != std::string::npos;
  const std::string head = pattern.substr(0, gap), tail = pattern.substr(gap + 2);
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    const std::size_t lineEnd = text.find("\r\n", at);
    const std::size_t t = text.find(tail, at + head.size());
    if (t != std::string::npos && t < lineEnd) return true;
  }
  return false;
}

TEST_F(InputListingTest, EverySampleProjectCanBeReenteredFromItsListing) {
  for (const char* file : {"one-cell-direct-foundation.dvs", "two-cells-ground-springs-wings-silo.dvs",
                           "three-cells-piles.dvm"}) {
    SCOPED_TRACE(file);
    ResetSettings settings;
    OutputSettingsRecord output{};
    const ProjectFileResult opened =
        OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/" + file, settings, output);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
    const std::string listing = Listing();
    const auto expected = ExpectedInputValues();
    ASSERT_GT(expected.size(), 40u);
    for (const auto& [what, text] : expected)
      EXPECT_TRUE(HasPattern(listing, text)) << what << ": " << Cp932ToUtf8(text);
    // The choices as their names.
    EXPECT_TRUE(Has(listing, std::string(DesignCond.CellCount == 1 ? "１" : DesignCond.CellCount == 2 ? "２" : "３") +
                                 "連ボックス"));
    EXPECT_TRUE(Has(listing, DesignCond.SupportType == 0   ? "直接基礎"
                             : DesignCond.SupportType == 1 ? "バネ基礎"
                                                           : "杭基礎"));
  }
}

// T-load codes: 100 + n rear and 200 + n front wheel of kind n, including the codes 100 and
// 200 themselves; below 100 the kind itself without a wheel name.
TEST_F(InputListingTest, WheelRowsNameTheirLoadAndWheel) {
  struct Case {
    int code;
    const char* load;
    const char* wheel;
  } const cases[] = {
      {0, "直接入力", ""},       {200, "直接入力", "前輪"}, {100, "直接入力", "後輪"},
      {201, "Ｔ荷重", "前輪"},   {107, "ＴＴ－４３", "後輪"}, {206, "Ｔ－２０", "前輪"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const WheelCodeParts parts = DecodeWheelCode(c.code);
    EXPECT_EQ(parts.Kind, c.code % 100);
    EXPECT_EQ(parts.Wheel, c.code >= 200 ? 1 : c.code >= 100 ? 0 : -1);
  }
  // A direct row after a wheel row: its own name and an empty wheel field.
  LiveLoadRecord& l = LiveLoad[0];
  l.WheelCount = 6;
  for (int i = 0; i < 6; ++i) {
    l.WheelCode[i] = cases[(i + 1) % 6].code;
    l.WheelX[i] = 1.25 + i;
    l.WheelP[i] = 10.0;
    l.WheelWidth[i] = 0.2;
    l.WheelAngle[i] = 45.0;
    l.WheelHorz[i] = i % 2;
  }
  ReportFile f;
  WriteWheelRowTable(f.writer, 8, 0, 7);
  const std::string s = f.Bytes();
  for (int i = 0; i < 6; ++i) {
    const Case& c = cases[(i + 1) % 6];
    char wanted[128];
    std::snprintf(wanted, sizeof wanted, "%8.3lf　%10s　%6s　  10.000", 1.25 + i, c.load, c.wheel);
    EXPECT_TRUE(Has(s, wanted)) << c.code << " " << Cp932ToUtf8(wanted);
  }
  EXPECT_EQ(Count(s, "　する\r\n"), 3);
  EXPECT_EQ(Count(s, "　しない\r\n"), 3);
}

// 30 wheel rows fit section 4; 31 move cases 4..7 to section 5 under repeated headers.
TEST_F(InputListingTest, LongWheelTablesSplitAfterCaseThree) {
  for (const int rows : {30, 31}) {
    SCOPED_TRACE(rows);
    ResetAllInput(2);
    const int counts[7] = {10, 10, 0, 5, 0, 5, rows - 30 + 0};
    for (int k = 0; k < 7; ++k) {
      LiveLoad[k].WheelCount = counts[k];
      for (int i = 0; i < counts[k]; ++i) LiveLoad[k].WheelX[i] = (k + 1) * 10.0 + i;
    }
    const int split = rows > 30 ? 1 : 0;
    const std::string s4 = Section(4, split), s5 = Section(5, split);
    // Case 5 rows stand at x = 60.000..; case 2 at 20.000...
    EXPECT_TRUE(Has(s4, "  20.000"));
    EXPECT_EQ(Has(s4, "  40.000"), rows == 30);
    EXPECT_EQ(Has(s5, "  40.000"), rows == 31);
    EXPECT_EQ(Has(s5, "ケース　作用位置"), rows == 31);
    if (rows == 30) {
      EXPECT_EQ(s5, "");
    }
  }
}

// Without arbitrary dead loads the table shows "なし" under its header (not a header alone);
// with one load in either set it shows the load and no "なし".
TEST_F(InputListingTest, DeadLoadTableWithoutLoadsSaysNone) {
  const std::string none = "―――――――――――――――――――――――――――――――――\r\n"
                           "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=8;UnderLine=0;"
                           "Text=              なし\r\n";
  ArbDeadLoad[0].Count = ArbDeadLoad[1].Count = 0;
  EXPECT_TRUE(Has(Section(3), none)) << Cp932ToUtf8(Section(3));
  for (int set = 0; set < kArbDeadLoadCaseCount; ++set) {
    SCOPED_TRACE(set);
    ArbDeadLoad[0].Count = ArbDeadLoad[1].Count = 0;
    ArbDeadLoad[set].Count = 1;
    const std::string s3 = Section(3);
    EXPECT_FALSE(Has(s3, "なし"));
    EXPECT_TRUE(Has(s3, "   " + std::to_string(set + 1) + "  ")) << Cp932ToUtf8(s3);
  }
}

// Every other text table of the listing that can be left without rows says "なし" under the
// first column after its number, so its header does not stand alone: the wheel rows (all seven
// cases, or cases 1 to 3 when cases 4 to 7 go on to section 5), the piles of a support-spring
// box and the load combinations of a damaged count.  With one row there is no "なし".
TEST_F(InputListingTest, EmptyTablesSayNone) {
  const std::string head = "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=";
  const std::string wheelRule = "――――――――――――――――――――――――――――――――――――\r\n";
  struct Case {
    const char* what;
    void (*setUp)(int rows);  // the table with rows rows
    int code, arg;
    std::string none;         // the rule under the header, then "なし" where it stands
  };
  const Case cases[] = {
      {"wheel rows", [](int rows) { LiveLoad[6].WheelCount = rows; }, 4, 0,
       wheelRule + head + "8;UnderLine=0;Text=        なし\r\n"},
      {"wheel rows of cases 1 to 3",
       [](int rows) {
         for (int k = 3; k < 7; ++k) LiveLoad[k].WheelCount = 8;  // 32 rows: the table splits
         LiveLoad[2].WheelCount = rows;
       },
       4, 1, wheelRule + head + "8;UnderLine=0;Text=        なし\r\n"},
      {"piles",
       [](int rows) {
         DesignCond.SupportType = 2;
         SupportSpring.PileCount = rows;
       },
       10, 0, "――――――――――――――――――――\r\n" + head + "8;UnderLine=0;Text=      なし\r\n"},
      {"load combinations", [](int rows) { LoadCase.CaseCount = rows; }, 2, 0,
       "――――――――――――――――――――――――――――――――――――――――――――――\r\n" + head +
           "6;UnderLine=0;Text=      なし\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int rows : {0, 1}) {
      ResetAllInput(2);
      c.setUp(rows);
      const std::string s = Section(c.code, c.arg);
      EXPECT_EQ(Has(s, c.none), rows == 0) << Cp932ToUtf8(s);
      EXPECT_EQ(Has(s, "なし"), rows == 0);
    }
  }
}

// Two cells: the middle wall is "中  壁" in the dead loads and the member lists, "中壁厚"
// among the dimensions, and the user check distances name its slab ends "頂  版－中  壁".
TEST_F(InputListingTest, TwoCellBoxNamesTheMiddleWall) {
  DesignCond.CellCount = 2;
  ArbDeadLoad[0].Count = 1;
  ArbDeadLoad[0].Member[0] = 4;
  ArbDeadLoad[0].Direction[0] = 2;
  ArbDeadLoad[0].La[0] = 0.5;
  EXPECT_TRUE(Has(Section(3), "中  壁  水平左向   0.500"));
  cndC.BendPosType = 2;
  cndC.BendPos[2] = 0.125;
  cndC.BendPos[3] = 0.375;
  const std::string s8 = Section(8);
  EXPECT_TRUE(Has(s8, "＝  0.125（m）"));
  EXPECT_TRUE(Has(s8, "＝  0.375（m）"));
  EXPECT_EQ(Count(s8, "頂  版－中  壁"), 2);
  EXPECT_EQ(Count(s8, "中  壁－頂  版"), 1);
  EXPECT_FALSE(Has(s8, "左中壁"));
  EXPECT_TRUE(Has(s8, "中  壁    "));
  EXPECT_TRUE(Has(Section(11), "中壁厚"));
  EXPECT_FALSE(Has(Section(11), "左中壁厚"));
}

// The corner rows of the rebar-used table in display order with their labels, for each cell
// count, and the diagonals only with the haunch-end check positions.
TEST_F(InputListingTest, CornerRowsAndLabels) {
  struct Case {
    int cells;
    std::vector<std::pair<int, const char*>> rows;  // check position, label
  };
  const Case cases[] = {
      {1, {{0, "１"}, {1, "２"}, {10, "３"}, {11, "４"}, {6, "１"}, {7, "３"}, {8, "２"}, {9, "４"},
           {30, "１"}, {31, "２"}, {32, "３"}, {33, "４"}}},
      {2, {{0, "１"}, {2, "２"}, {3, "３"}, {1, "４"}, {10, "５"}, {12, "６"}, {13, "７"}, {11, "８"},
           {6, "１"}, {7, "５"}, {8, "４"}, {9, "８"}, {16, "２"}, {17, "６"}, {30, "１"}, {31, "４"},
           {32, "５"}, {33, "８"}}},
      {3, {{0, "１"}, {2, "２"}, {3, "３"}, {4, "４"}, {5, "５"}, {1, "６"}, {10, "７"}, {12, "８"},
           {13, "９"}, {14, "10"}, {15, "11"}, {11, "12"}, {6, "１"}, {7, "７"}, {8, "６"}, {9, "12"},
           {16, "２"}, {17, "８"}, {18, "４"}, {19, "10"}, {30, "１"}, {31, "６"}, {32, "７"}, {33, "12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    for (const auto& [p, label] : c.rows) EXPECT_EQ(CornerPositionLabel(p, c.cells), label) << p;
    DesignCond.CellCount = c.cells;
    // Mark every row by its own pitch: 100 + position.
    for (const auto& [p, label] : c.rows) {
      CheckSection& r = p < 20 ? CheckCornerOut[p] : CheckExtra[p - 30];
      r.BarDia[0] = 22;
      r.BarPitch[0] = 100 + p;
    }
    for (int d = 0; d < 4; ++d) CheckBarSetA[d][0] = 29, CheckBarSetB[d][0] = 250 + d;
    for (const int type : {0, 1}) {
      cndC.BendPosType = type;
      const std::string s = Section(7);
      std::size_t at = 0;
      for (const auto& [p, label] : c.rows) {
        if (p >= 30 && type != 1) {
          EXPECT_FALSE(Has(s, PrintfInt2("D%2d-ctc%3d", 22, 100 + p))) << p;
          continue;
        }
        const std::string text = std::string(label) + "   D22-ctc" + std::to_string(100 + p);
        const std::size_t found = s.find(text, at);
        EXPECT_NE(found, std::string::npos) << p;
        if (found != std::string::npos) at = found;
      }
      EXPECT_EQ(Has(s, "対角線"), type == 1);
      EXPECT_EQ(Has(s, "D29-ctc250"), type == 1);
    }
    ResetAllInput(2);
  }
}

// Each arrangement without a bar prints the empty form; the two-layer flag adds a line per
// position with the second layer.
TEST_F(InputListingTest, UsedBarLinesWithOneAndTwoLayers) {
  cndC.BendPosType = 0;
  CheckSpanOut[0].BarDia[0] = 16, CheckSpanOut[0].BarPitch[0] = 125;
  CheckSpanIn[0].BarDia[1] = 13, CheckSpanIn[0].BarPitch[1] = 250;
  CheckSpanOut[0].BarDia2[0] = 19, CheckSpanOut[0].BarPitch2[0] = 300;
  for (const int flag : {0, 1}) {
    ReportState.BarTableFlag = flag;
    const std::string s = Section(7);
    EXPECT_TRUE(Has(s, "１   D16-ctc125    D  -ctc       D  -ctc       D13-ctc250    ")) << flag;
    EXPECT_EQ(Has(s, "     D19-ctc300    D  -ctc       D  -ctc       D  -ctc       "), flag == 1);
    // One cell: 8 corner rows and 4 span rows, twice as many lines with two layers.
    EXPECT_EQ(Count(s, "-ctc"), (8 + 4) * 4 * (flag + 1)) << flag;
  }
}

// The foundation forms: direct foundation without the bearing check, with Qa entered, with
// the bearing formula; springs; piles.
TEST_F(InputListingTest, FoundationForms) {
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.SupportType = 0;
  DirectFound.BearingCheck = 0;
  std::string s = Section(10);
  EXPECT_TRUE(Has(s, "検討しない"));
  EXPECT_FALSE(Has(s, "Ｑ@_{a}"));
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 275.5;
  s = Section(10);
  EXPECT_TRUE(Has(s, "＝   275.5 （kN/m）"));
  DirectFound.BearingCheck = 2;
  DirectFound.InputDf = 1;
  DirectFound.Df = 1.25;
  DirectFound.Gamma2Wet = 9.75;
  s = Section(10);
  EXPECT_TRUE(Has(s, "静力学公式"));
  EXPECT_TRUE(Has(s, "＝     1.250 (m)"));
  EXPECT_TRUE(Has(s, "＝     9.75 （kN/m@^{3}）"));
  // Stop 1 moved 4 columns right: the value starts at column 17, so after the symbol (4 wide,
  // from the indent 8) stand 17 - 8 - 4 = 5 blanks instead of the usual 1.
  EXPECT_TRUE(Has(s, "Text=ｎ@_{   }     ＝"));
  DesignCond.SupportType = 1;
  DesignCond.CellCount = 3;
  SupportSpring.GroundKv[2] = 12345.6;
  s = Section(10);
  EXPECT_TRUE(Has(s, "３連目        12345.6"));
  DesignCond.SupportType = 2;
  DesignCond.UnitSystem = UnitsConventional;
  SupportSpring.PileCount = 2;
  SupportSpring.PileX[1] = 4.5;
  SupportSpring.PileKv[1] = 5000.0;
  SupportSpring.PileKh[1] = 750.0;
  s = Section(10);
  EXPECT_TRUE(Has(s, "杭本数 ：2"));
  EXPECT_TRUE(Has(s, "  2  4.500    5000.0         750.0"));
  EXPECT_TRUE(Has(s, "（tf/m）"));
}

// Rigid zones replace the moment shift; silo dimensions only with the silo pressure on.
TEST_F(InputListingTest, ShapeFormsAndImpactLine) {
  DimBox.MomentShift[0] = 0.111;
  DimBox.DimRigid[0] = 0.222;
  DesignCond.RigidZone = 0;
  std::string s = Section(11);
  EXPECT_TRUE(Has(s, "モーメントシフト量"));
  EXPECT_TRUE(Has(s, "0.111"));
  EXPECT_FALSE(Has(s, "サイロ土圧"));
  DesignCond.RigidZone = 1;
  DesignCond.SiloPressureOn = 1;
  SiloPressure.Slope[1] = 0.5;
  s = Section(11);
  EXPECT_TRUE(Has(s, "剛域寸法"));
  EXPECT_TRUE(Has(s, "0.222"));
  EXPECT_FALSE(Has(s, "モーメントシフト量"));
  EXPECT_TRUE(Has(s, "右側 掘削勾配（１：ｎ@_{r} ）"));
  // The impact line stands unless the NEXCO impact is computed.
  struct Case {
    int standard, method;
    bool shown;
  } const cases[] = {{0, 0, true}, {2, 1, true}, {2, 0, false}};
  for (const Case& c : cases) {
    DesignCond.BodyStandard = c.standard;
    EarthPressure.ImpactMethod = c.method;
    EXPECT_EQ(Has(Section(4), "衝撃係数"), c.shown) << c.standard << c.method;
  }
}

// The earth-cover line h1 stands only when the same run writes the box report as well.
TEST_F(InputListingTest, CoverLineOnlyWithTheBoxReport) {
  for (const int box : {0, 1}) {
    ReportState.BoxInRun = box;
    const std::string s = Section(1);
    EXPECT_EQ(Has(s, "土かぶり厚さ"), box == 1);
    EXPECT_TRUE(Has(s, "舗装部厚さ"));
  }
}

// Counts beyond their arrays are held to them: the listing shows what the arrays hold.
TEST_F(InputListingTest, DamagedCountsAreHeldToTheirArrays) {
  LoadCase.CaseCount = 1000;
  ArbDeadLoad[0].Count = 1000;
  ArbDeadLoad[1].Count = -3;
  for (LiveLoadRecord& l : LiveLoad) l.WheelCount = 1000;
  DesignCond.SupportType = 2;
  SupportSpring.PileCount = 1000;
  LiveLoad[0].WheelCode[0] = 100000;
  ArbDeadLoad[0].Member[0] = -7;
  ArbDeadLoad[0].Direction[0] = 99;
  const std::string s2 = Section(2), s3 = Section(3), s4 = Section(4, 1), s5 = Section(5, 1),
                    s10 = Section(10);
  EXPECT_EQ(Count(s2, "割増し係数"), 1);
  EXPECT_EQ(Count(s2, "     1.00"), kLoadCaseMax);
  EXPECT_EQ(Count(s3, "0.000   0.000   0.000   0.000"), kArbDeadLoadMax);
  EXPECT_EQ(Count(s4 + s5, "  45.0　"), kLiveLoadCaseCount * kWheelRowMax);
  EXPECT_EQ(Count(s10, "  0.000       0.0           0.0"), kMaxPiles);
}

}  // namespace
}  // namespace vek::test
