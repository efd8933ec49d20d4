// The box report's label tables, chapter heading and load-case header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/RleafFile.h"
#include "report/ReportTestSupport.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"

using namespace vek;
using vek::test::ReportFile;
using vek::test::TextAttributes;

using Lines = std::vector<std::string>;

namespace {

// n in full-width digits, built digit by digit.
std::string FullWidth(int n) {
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string decimal = std::to_string(n);
  std::string text;
  for (char c : decimal) text += digits[c - '0'];
  return text;
}

const std::string kTitleAttributes =
    "Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;";

std::string TextLine(int margin, const std::string& text) {
  return "@Font;" + TextAttributes(margin) + "UnderLine=0;Text=" + text;
}

}  // namespace

TEST(BoxLabelTables, FullWidthNumerals) {
  for (int i = 0; i < 40; ++i) EXPECT_EQ(FullWidthNumeral[i], FullWidth(i + 1)) << i;
  EXPECT_STREQ(FullWidthNumeralAt(9), "１０");
  EXPECT_STREQ(FullWidthNumeralAt(39), "４０");
  EXPECT_STREQ(FullWidthNumeralAt(40), "");
  EXPECT_STREQ(FullWidthNumeralAt(-1), "");
}

// A value printed in conventional units is one character narrower than in SI, except with the
// last two pairs, where it is one wider.
TEST(BoxLabelTables, ValueFormatWidths) {
  struct Case {
    const char* const* pair;
    int widening;
  };
  const Case cases[] = {
      {ValueFormat93_83, -1}, {ValueFormat73_63, -1}, {ValueFormat63_53, -1},
      {ValueFormat62_52, -1}, {ValueFormat52_42, -1}, {ValueFormat41_31, -1},
      {ValueFormat62_72, +1}, {ValueFormat51_61, +1},
  };
  for (const Case& c : cases) {
    const std::string si = CRleafFile::Fmt(c.pair[0], 1.5);
    const std::string conventional = CRleafFile::Fmt(c.pair[1], 1.5);
    EXPECT_EQ(static_cast<int>(conventional.size() - si.size()), c.widening) << c.pair[0];
    EXPECT_EQ(si.substr(0, 3), "＝ ");
  }
  EXPECT_EQ(CRleafFile::Fmt(ValueFormat73_63[0], 1.5), "＝   1.500");
  EXPECT_EQ(CRleafFile::Fmt(ValueFormat73_63[1], 1.5), "＝  1.500");
}

TEST(BoxLabelTables, UnitPairs) {
  EXPECT_STREQ(UnitPairPressure[0], "（kN/m@^{2}）");
  EXPECT_STREQ(UnitPairPressure[1], "（tf/m@^{2}）");
  EXPECT_STREQ(UnitPairStress[0], "（N/mm@^{2}）");
  EXPECT_STREQ(UnitPairStress[1], "（kgf/cm@^{2}）");
  EXPECT_STREQ(UnitPairForceSmall[1], "（kgf）");
  EXPECT_STREQ(UnitPairPressureEq[1], "（tf/m^{2}）");
  EXPECT_STREQ(UnitPairMomentPerM[0], "（kN･m/m）");
}

TEST(BoxLabelTables, NodeAndPositionNames) {
  struct Case {
    int section;
    const char* node;
    const char* node2d;
  };
  const Case cases[] = {
      {0, "左　節　点", "左節点２ｄ"}, {3, "？", "左中壁２ｄ"},
      {4, "右中壁節点", "右中壁２ｄ"}, {9, "下　節　点", "下節点２ｄ"},
      {11, "右　節　点", "右節点２ｄ"}, {15, "？", "右中壁２ｄ"},
      {18, "上　節　点", "上節点２ｄ"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(NodeNameTable[c.section], c.node) << c.section;
    EXPECT_STREQ(NodeName2dTable[c.section], c.node2d) << c.section;
  }
  // Member order, then the diagonals; half-width blanks only in the diagonals and "中 壁 部".
  EXPECT_STREQ(PositionNames1Cell[1], "支　　間");
  EXPECT_STREQ(PositionNames1Cell[6], "上隅角部");
  EXPECT_STREQ(PositionNames1Cell[15], "右 下 部");
  EXPECT_STREQ(PositionNames2Cell[3], "中 壁 部");
  EXPECT_STREQ(PositionNames2Cell[10], "２連支間");
  EXPECT_STREQ(PositionNames2Cell[18], "上中壁部");
  EXPECT_STREQ(PositionNames2Cell[21], "左 上 部");
  EXPECT_STREQ(PositionNames3Cell[7], "３連支間");
  EXPECT_STREQ(PositionNames3Cell[17], "右隅角部");
  EXPECT_STREQ(PositionNames3Cell[27], "上中壁部");
  EXPECT_STREQ(PositionNames3Cell[29], "下中壁部");
  EXPECT_STREQ(PositionNames3Cell[33], "右 下 部");
}

TEST(BoxReportHeadings, ChapterHeading) {
  ReportFile r;
  int state = 7;
  WriteChapterHeading(r.writer, &state, 7);
  WriteChapterHeading(r.writer, &state, 0);   // no such chapter: nothing
  WriteChapterHeading(r.writer, &state, 20);
  WriteChapterHeading(r.writer, &state, 19);
  const Lines expected = {
      "@Title;" + kTitleAttributes + "Section=1;Text=内水位による荷重計算;",
      TextLine(0, ""),
      "@Title;" + kTitleAttributes + "Section=1;Text=浮き上がりの検討;",
      TextLine(0, ""),
  };
  EXPECT_EQ(r.Lines(), expected);
  EXPECT_EQ(state, 7);
}

// The colons stand at column 23, or both at column 31 under the coefficient line: label
// widths 14 ("荷重ケース名称") and 22 ("静止土圧係数ケース番号") from the margin 8.
TEST(BoxReportHeadings, LoadCaseHeader) {
  ReportFile r;
  int state = 0;
  WriteLoadCaseHeader(r.writer, &state, nullptr, FullWidthNumeral[2], "死荷重");
  WriteLoadCaseHeader(r.writer, &state, FullWidthNumeral[1], FullWidthNumeral[9], "");
  WriteLoadCaseHeader(r.writer, &state, "", FullWidthNumeral[39], "温度;@_{1}");
  const Lines expected = {
      "@Title;" + kTitleAttributes + "Section=2;Text=荷重ケース番号３;",
      TextLine(8, "荷重ケース名称 ：死荷重"),
      TextLine(0, ""),
      "@Title;" + kTitleAttributes + "Section=2;Text=荷重ケース番号１０;",
      TextLine(8, "静止土圧係数ケース番号 ：２"),
      TextLine(8, "荷重ケース名称         ："),
      TextLine(0, ""),
      "@Title;" + kTitleAttributes + "Section=2;Text=荷重ケース番号４０;",
      TextLine(8, "静止土圧係数ケース番号 ："),
      TextLine(8, "荷重ケース名称         ：温度@;@@@_@{1@}"),
      TextLine(0, ""),
  };
  EXPECT_EQ(r.Lines(), expected);
}

// A case name is the user's text: "温度・-10℃" is written as typed (its hyphen escaped), not
// bracketed like a formula's negative number.
TEST(BoxReportHeadings, LoadCaseNameIsNotBracketed) {
  ReportFile r;
  int state = 0;
  WriteLoadCaseHeader(r.writer, &state, nullptr, FullWidthNumeral[4], "温度・-10℃");
  const Lines lines = r.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], TextLine(8, "荷重ケース名称 ：温度・@-10℃"));
}
