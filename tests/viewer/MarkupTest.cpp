// Reading the report markup: each directive form as the report writer produces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "../report/ReportTestSupport.h"
#include "platform/core/Encoding.h"
#include "platform/core/MarkupEscape.h"
#include "report/RleafFile.h"
#include "viewer/core/InlineText.h"
#include "viewer/core/Markup.h"

namespace vek::view {
namespace {

TEST(Markup, TextLineCarriesStyleMarginUnderlineAndText) {
  const MarkupDocument d = ParseMarkup(
      "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=8;UnderLine=1;Text=a;b=c\r\n");
  ASSERT_EQ(d.blocks.size(), 1u);
  const Block& b = d.blocks[0];
  EXPECT_EQ(b.kind, BlockKind::Text);
  EXPECT_EQ(b.style.face, "ＭＳ 明朝");
  EXPECT_DOUBLE_EQ(b.style.size, 10.0);
  EXPECT_EQ(b.style.leading, 6);
  EXPECT_EQ(b.style.margin, 8);
  EXPECT_EQ(b.style.underline, 1);
  EXPECT_EQ(b.text, "a;b=c");  // the text runs to the end of the line
  EXPECT_TRUE(d.problem.empty());
}

TEST(Markup, OmittedStyleAttributesTakeTheBodyDefaults) {
  const MarkupDocument d = ParseMarkup("@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=\n");
  ASSERT_EQ(d.blocks.size(), 1u);
  EXPECT_TRUE(d.blocks[0].style.face.empty());
  EXPECT_DOUBLE_EQ(d.blocks[0].style.size, 10.0);
  EXPECT_EQ(d.blocks[0].style.leading, 0);
  EXPECT_EQ(d.blocks[0].text, "");
}

TEST(Markup, EveryDirectiveKind) {
  const std::string text =
      "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Section=2;Text=２．荷重;\r\n"
      "@equation_Begin;Scale=1.0;LeftMargin=10;\r\n"
      "Ｐ_{h1} ＝ @frac{a}{b}\r\n"
      "@equation_End;\r\n"
      "@Text_Begin;Paging=1;\r\n"
      "@Text_End;\r\n"
      "@f;\r\n"
      "@Page;Orientation=2\r\n"
      "@Grap=box1.dxf;Width=12;LeftMargin=6;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
      "@Grap=ChosyoB02.bmp;Width=100;Height=100;Top=35;Left=150;FontName=ＭＳ 明朝;Align=center\r\n"
      "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=77.00;Left=205.00;Height=30.00;Width=70.00;Text=注\\n道示\r\n"
      "@Circle;Top=10.000000;Left=20.000000;Height=5.000000;Width=6.000000;BStile=0.000000;BWidth=0.300000;\r\n"
      "\r\n";
  const MarkupDocument d = ParseMarkup(text);
  ASSERT_EQ(d.blocks.size(), 11u) << d.problem;
  EXPECT_TRUE(d.problem.empty()) << d.problem;
  const BlockKind kinds[] = {BlockKind::Title,   BlockKind::Equation,   BlockKind::TextBegin, BlockKind::TextEnd,
                             BlockKind::PageBreak, BlockKind::Page,    BlockKind::Graphic,   BlockKind::GraphicBox,
                             BlockKind::TextBox, BlockKind::Circle,     BlockKind::Blank};
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(d.blocks[i].kind, kinds[i]) << i;
  EXPECT_EQ(d.blocks[0].level, 2);
  EXPECT_EQ(d.blocks[0].text, "２．荷重");
  EXPECT_EQ(d.blocks[1].text, "Ｐ_{h1} ＝ @frac{a}{b}");
  EXPECT_EQ(d.blocks[1].style.margin, 10);
  EXPECT_EQ(d.blocks[2].paging, 1);
  EXPECT_EQ(d.blocks[5].orientation, 2);
  EXPECT_EQ(d.blocks[6].text, "box1.dxf");
  EXPECT_DOUBLE_EQ(d.blocks[6].width, 12);
  EXPECT_EQ(d.blocks[6].style.margin, 6);
  EXPECT_EQ(d.blocks[6].leading, 6);
  EXPECT_DOUBLE_EQ(d.blocks[7].top, 35);
  EXPECT_DOUBLE_EQ(d.blocks[7].left, 150);
  EXPECT_DOUBLE_EQ(d.blocks[8].left, 205);
  EXPECT_EQ(d.blocks[8].text, "注\\n道示");
  EXPECT_DOUBLE_EQ(d.blocks[9].width, 6);
  EXPECT_DOUBLE_EQ(d.blocks[9].lineWidth, 0.3);
}

// A two-column, two-row chart as the writer produces it after InitChart with an inner
// rule, a span and a figure cell.
TEST(Markup, ChartRulesSpansAndFigureCells) {
  const std::string text =
      "@Chart_Begin;Scale=1.0;LeftMargin=4;VAlign=center;TableBorder=0.4;CellBorder=0.4;Paging=1;Header=1;Caption=表;\r\n"
      "Column=3;10;8;6;Switch=4;1;\r\n"
      "4,1,2,5,6;項目@2c;;{@Grap=a.dxf;}@r/2;\r\n"
      "4,2;Ｈ@_{r}@l;1.50@r;;\r\n"
      "@Chart_End;\r\n";
  const MarkupDocument d = ParseMarkup(text);
  ASSERT_EQ(d.blocks.size(), 1u) << d.problem;
  const Chart& c = *d.blocks[0].chart;
  EXPECT_EQ(c.widths, (std::vector<int>{10, 8, 6}));
  EXPECT_EQ(c.topRule, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(c.paging, 1);
  EXPECT_EQ(c.header, 1);
  EXPECT_EQ(c.caption, "表");
  EXPECT_EQ(c.captionAlign, 'l');
  // A caption's trailing alignment token is taken off the text; a "@" inside it stays.
  const struct {
    const char* header;
    const char* caption;
    char align;
  } captions[] = {
      {"Caption=ｂ：部材幅（1.000 m）@r;", "ｂ：部材幅（1.000 m）", 'r'},
      {"Caption=・頂版@l;", "・頂版", 'l'},
      {"Caption=中@c;", "中", 'c'},
      {"Caption=Ｈ@_{r}の表;", "Ｈ@_{r}の表", 'l'},
  };
  for (const auto& k : captions) {
    const MarkupDocument dk = ParseMarkup(std::string("@Chart_Begin;Scale=1.0;LeftMargin=4;") + k.header +
                                          "\r\nColumn=1;10;Switch=4;\r\n4;a@l;\r\n@Chart_End;\r\n");
    ASSERT_EQ(dk.blocks.size(), 1u) << dk.problem;
    EXPECT_EQ(dk.blocks[0].chart->caption, k.caption);
    EXPECT_EQ(dk.blocks[0].chart->captionAlign, k.align);
  }
  ASSERT_EQ(c.rows.size(), 2u);
  // Row 0: 1 bottom of column 0, 2 left of column 1, 5 bottom of column 2, 6 the right edge.
  EXPECT_TRUE(c.rows[0][0].leftRule);
  EXPECT_FALSE(c.rows[0][0].bottomRule);
  EXPECT_FALSE(c.rows[0][1].leftRule);
  EXPECT_TRUE(c.rows[0][1].bottomRule);
  EXPECT_FALSE(c.rows[0][2].bottomRule);
  EXPECT_FALSE(c.rightRule[0]);
  EXPECT_TRUE(c.rightRule[1]);
  EXPECT_EQ(c.rows[0][0].text, "項目");
  EXPECT_EQ(c.rows[0][0].align, 'c');
  EXPECT_EQ(c.rows[0][0].colSpan, 2);
  EXPECT_EQ(c.rows[0][1].text, "");
  EXPECT_EQ(c.rows[0][2].text, "{@Grap=a.dxf;}");
  EXPECT_EQ(c.rows[0][2].align, 'r');
  EXPECT_EQ(c.rows[0][2].rowSpan, 2);
  EXPECT_EQ(c.rows[1][0].text, "Ｈ@_{r}");
  EXPECT_EQ(c.rows[1][1].text, "1.50");
}

TEST(Markup, AlignmentTokens) {
  struct Row {
    const char* field;
    const char* text;
    char align;
    int cols, rows;
  } rows[] = {
      {"a@l", "a", 'l', 1, 1},     {"a@3c/2", "a", 'c', 3, 2}, {"a@e/4", "a", 'e', 1, 4},
      {"a@12r", "a", 'r', 12, 1}, {"ａ@c", "ａ", 'c', 1, 1},
  };
  for (const Row& r : rows) {
    std::string f = r.field;
    char a = 'x';
    int c = 0, s = 0;
    ASSERT_TRUE(SplitAlignmentToken(f, a, c, s)) << r.field;
    EXPECT_EQ(f, r.text);
    EXPECT_EQ(a, r.align);
    EXPECT_EQ(c, r.cols);
    EXPECT_EQ(s, r.rows);
  }
  // "ソ" is 0x83 0x5C and "@" 0x40 may be a second byte: "\x83\x40" is "ァ", not a marker.
  std::string f = "\x83\x40l";
  char a;
  int c, s;
  EXPECT_FALSE(SplitAlignmentToken(f, a, c, s));
}

TEST(Markup, ContentsBlock) {
  const MarkupDocument d = ParseMarkup(
      "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\n@Head=目　次;\n"
      "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\n"
      "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\n"
      "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\n@Contents_End;\n\n");
  ASSERT_EQ(d.blocks.size(), 2u);
  EXPECT_EQ(d.blocks[0].kind, BlockKind::Contents);
  EXPECT_EQ(d.contents.head, "目　次");
  EXPECT_DOUBLE_EQ(d.contents.headStyle.size, 12.0);
  EXPECT_DOUBLE_EQ(d.contents.levels[0].size, 11.0);
  EXPECT_EQ(d.contents.lineKind[1], 3);
  EXPECT_TRUE(d.problem.empty());
}

TEST(Markup, MalformedLinesAreShownAsTextAndReportedOnce) {
  const MarkupDocument d = ParseMarkup(
      "@Font;FontSize=abc;Scale=1.0;LeftMargin=0;UnderLine=0;Text=x\n@Unknown;a=b\n@Grap=;Width=0;\n");
  ASSERT_EQ(d.blocks.size(), 3u);
  for (const Block& b : d.blocks) EXPECT_EQ(b.kind, BlockKind::Plain);
  EXPECT_EQ(d.blocks[1].text, "@Unknown;a=b");
  EXPECT_EQ(d.problemCount, 3);
  EXPECT_EQ(d.problem.rfind("line 1:", 0), 0u) << d.problem;
}

TEST(Markup, TruncatedFileKeepsWhatItHolds) {
  const MarkupDocument d = ParseMarkup(
      "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=a\n"
      "@Chart_Begin;Scale=1.0;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\n"
      "Column=2;4;4;Switch=4;\n4,1;x@l;y@l;\n4,2;z@l;");
  ASSERT_EQ(d.blocks.size(), 2u);
  ASSERT_EQ(d.blocks[1].kind, BlockKind::Chart);
  EXPECT_EQ(d.blocks[1].chart->rows.size(), 2u);
  EXPECT_EQ(d.blocks[1].chart->rows[1][0].text, "z");
}

TEST(InlineText, ScriptsStrikeOutAndFigures) {
  const std::vector<TextRun> runs = ParseInline("σ@_{ca}x@^{2}{@StrikeOut=single;有}{@Grap=f.dxf;}");
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "σ");
  EXPECT_EQ(runs[1].shift, RunShift::Sub);
  EXPECT_EQ(runs[1].text, "ca");
  EXPECT_EQ(runs[2].text, "x");
  EXPECT_EQ(runs[3].shift, RunShift::Super);
  EXPECT_TRUE(runs[4].strike);
  EXPECT_EQ(runs[4].text, "有");
  EXPECT_TRUE(runs[5].figure);
  EXPECT_EQ(runs[5].text, "f.dxf");
}

// The groups of a text found the plain way, a scan from each opening brace to its closing one
// (the reading the runs are checked against below): the closing '}' of the group opened just
// before `from`, nested braces counted, double-byte characters and escaped braces skipped.
std::size_t ScanToClose(std::string_view s, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(c) || IsMarkupEscapeAt(s, i)) {
      ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && depth-- == 0) return i;
  }
  return std::string_view::npos;
}

// The runs a scan gives, as (kind, text): the kind is the shift (N, S sub, P super) and "X"
// after it for struck text, or "F" for a figure.
using Parts = std::vector<std::pair<std::string, std::string>>;

void AddPart(Parts& parts, const std::string& kind, const std::string& text) {
  if (text.empty() && kind != "F") return;
  if (!parts.empty() && parts.back().first == kind && kind != "F")
    parts.back().second += text;
  else
    parts.emplace_back(kind, text);
}

void ScanRuns(std::string_view s, char shift, bool strike, int depth, Parts& out) {
  const std::string kind = std::string(1, shift) + (strike ? "X" : "");
  std::string pending;
  const auto flush = [&] {
    AddPart(out, kind, pending);
    pending.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(c)) {
      pending += s.substr(i, 2);
      i += 2;
      continue;
    }
    if (depth < 16 && c == '@' && i + 2 < s.size() && (s[i + 1] == '_' || s[i + 1] == '^') && s[i + 2] == '{') {
      const std::size_t close = ScanToClose(s, i + 3);
      if (close != std::string_view::npos) {
        flush();
        ScanRuns(s.substr(i + 3, close - i - 3), s[i + 1] == '_' ? 'S' : 'P', strike, depth + 1, out);
        i = close + 1;
        continue;
      }
    }
    if (IsMarkupEscapeAt(s, i)) {
      pending += s[i + 1];
      i += 2;
      continue;
    }
    if (depth < 16 && c == '{' && s.substr(i, 2) == "{@") {
      const std::size_t close = ScanToClose(s, i + 1);
      if (close != std::string_view::npos) {
        const std::string_view inner = s.substr(i + 1, close - i - 1);
        if (inner.substr(0, 18) == "@StrikeOut=single;") {
          flush();
          ScanRuns(inner.substr(18), shift, true, depth + 1, out);
          i = close + 1;
          continue;
        }
        if (inner.substr(0, 6) == "@Grap=") {
          flush();
          std::string_view file = inner.substr(6);
          if (!file.empty() && file.back() == ';') file.remove_suffix(1);
          AddPart(out, "F", std::string(file));
          i = close + 1;
          continue;
        }
      }
    }
    pending += static_cast<char>(c);
    ++i;
  }
  flush();
}

Parts Scanned(std::string_view s) {
  Parts parts;
  ScanRuns(s, 'N', false, 0, parts);
  return parts;
}

// The runs of ParseInline in the same terms, adjacent runs of one kind joined as the scan
// joins them.
Parts Described(const std::vector<TextRun>& runs) {
  Parts parts;
  for (const TextRun& r : runs) {
    const char shift = r.shift == RunShift::Sub ? 'S' : r.shift == RunShift::Super ? 'P' : 'N';
    AddPart(parts, r.figure ? std::string("F") : std::string(1, shift) + (r.strike ? "X" : ""), r.text);
  }
  return parts;
}

// Scripts, struck groups and figures are the groups a scan from each opening brace finds, in
// texts of random pieces: groups nested, unclosed, closed by an escaped brace, with double-byte
// characters (ァ is 83 40: its trail byte is an "@") and stray braces.  (The groups are matched
// in one pass, where a scan for each unclosed group took time in the square of their number.)
TEST(InlineText, GroupsAreThoseAScanFromEachBraceFinds) {
  const char* const pieces[] = {"@_{", "@^{", "{@StrikeOut=single;", "{@Grap=f.bmp;", "}", "}", "{",
                                "@",   "a",   "\x83\x40",              "_",             "@}", "@{", "@@"};
  std::mt19937 random(57);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int k = 0; k < count; ++k) text += pieces[random() % (sizeof pieces / sizeof *pieces)];
    ASSERT_EQ(Described(ParseInline(text)), Scanned(text)) << text;
  }
  // Fifty thousand subscripts left unclosed: none opens ("@_{" is no escape), so the text
  // stands as written, one run.
  std::string text = "x";
  for (int k = 0; k < 50000; ++k) text += "@_{a";
  const Parts parts = Described(ParseInline(text));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].first, "N");
  EXPECT_TRUE(parts[0].second == text);
}

// The positions a text takes agree with the report writer's display width, which the
// column alignment of its text lines relies on.
TEST(InlineText, PositionsFollowTheDisplayWidth) {
  struct Row {
    const char* text;
    double width;
  } rows[] = {{"目　次", 6}, {"Ｈ@_{r}", 3}, {"（kN/m@^{2}）@^{  }", 10}, {"σ@_{ca}x@_{s}", 5},
              {"σ@_{ca}@^{2}", 4}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(RunPositions(ParseInline(r.text)), r.width) << r.text;
}

// The markup's escape: "@" before one of "@;_^{}-" is that character as text, merged with the
// text around it; "@_{" and "@^{" still open scripts, and markup without the escape (report
// files of older runs) reads as it always did.
TEST(InlineText, EscapedCharactersAreText) {
  struct Row {
    const char* markup;
    const char* text;  // the runs' texts, "|" between runs
  } rows[] = {
      {"onecell@_3x3.dvs", "onecell_3x3.dvs"},
      {"a@;b@@c@^d@{e@}f", "a;b@c^d{e}f"},
      {"@@@_@{x@}", "@_{x}"},          // a typed "@_{x}": no subscript
      {"x@_@_{1}", "x_|1"},            // an escaped "_" before a subscript
      {"ァ@@", "ァ@"},                 // ァ is 83 40: its trail byte starts no escape
      {"D13@250", "D13@250"},          // "@" before other characters stays
      {"a_b^c;d", "a_b^c;d"},          // bare characters of an older file
      {"暗渠＿１；", "暗渠＿１；"},    // the full-width stand-ins of older files
      {"{@StrikeOut=single;a@}b}", "a}b"},  // an escaped brace inside a group
      {"x@", "x@"},                    // "@" at the end
      {"温度・@-10℃", "温度・-10℃"},   // an escaped hyphen
      {"1-1 と -5", "1-1 と -5"},       // bare hyphens of the program's own texts
  };
  for (const Row& r : rows) {
    std::string joined;
    for (const TextRun& run : ParseInline(r.markup)) joined += (joined.empty() ? "" : "|") + run.text;
    EXPECT_EQ(joined, r.text) << r.markup;
  }
  EXPECT_DOUBLE_EQ(RunPositions(ParseInline("onecell@_3x3.dvs")), 15);
}

// A user's text written through the report writer's escape reads back as typed from a text
// line, a heading, a columns line and a chart cell (where ";" ends a field and braces group).
TEST(Markup, UserTextReadsBackAsTyped) {
  const char* const typed[] = {"onecell_3x3.dvs", "暗渠;A_1@{x}^2", "a;b", "{", "}", "x@", "@c", ";",
                               "タダボマァ表", "@_{1}", "C:\\data\\box.dvs",
                               // no formula: a negative number after an operator stays unbracketed
                               "温度・-10℃", "12×-8.000^{2}", "-5", "x@-1"};
  for (const char* t : typed) {
    SCOPED_TRACE(t);
    const std::string user = CRleafFile::UserText(t);
    test::ReportFile r;
    r.writer.WriteText(8, user);
    r.writer.WriteTitle(2, 0, user);
    r.writer.WriteColumns(8, "名称", 13, "：" + user, 30, "after");
    r.writer.InitChart({10, 10, 10}, 1);
    r.writer.SetCell(0, 0, user, AlignLeft);
    r.writer.SetCell(1, 0, "次", AlignCenter);
    r.writer.SetCell(2, 0, user, AlignRight);
    r.writer.WriteChart(8);
    const MarkupDocument d = ParseMarkup(r.Bytes());
    EXPECT_TRUE(d.problem.empty()) << d.problem;
    ASSERT_EQ(d.blocks.size(), 4u);
    auto plain = [](const std::string& markup) {
      std::string text;
      for (const TextRun& run : ParseInline(markup)) text += run.text;
      return text;
    };
    EXPECT_EQ(plain(d.blocks[0].text), t);
    EXPECT_EQ(plain(d.blocks[1].text), t);
    // The third column starts where it was set: the name is as wide as typed.
    const std::string columns = plain(d.blocks[2].text);
    EXPECT_EQ(columns, "名称 ：" + std::string(t) + std::string(std::max<int>(0, 30 - 13 - 2 - static_cast<int>(std::strlen(t))), ' ') + "after");
    ASSERT_EQ(d.blocks[3].kind, BlockKind::Chart);
    const std::vector<ChartCell>& row = d.blocks[3].chart->rows.at(0);
    EXPECT_EQ(plain(row[0].text), t);
    EXPECT_EQ(row[0].align, 'l');
    EXPECT_EQ(plain(row[1].text), "次");
    EXPECT_EQ(plain(row[2].text), t);
    EXPECT_EQ(row[2].align, 'r');
  }
}

}  // namespace
}  // namespace vek::view
