// The report writer's directive lines, texts and files.  Every expected line is written by
// hand from the markup's description.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "report/RleafFile.h"
#include "report/ReportTestSupport.h"

using namespace vek;
using vek::test::ReportFile;
using vek::test::TextAttributes;

using Lines = std::vector<std::string>;

TEST(RleafFile, WholeFileBytesAreCp932WithCrLf) {
  ReportFile r;
  r.writer.WriteText(8, "目　次");
  r.writer.PageBreaks(1);
  // "目" 96 DA, "　" 81 40, "次" 8E 9F; each line ends CR LF.
  const std::string expected =
      "@Font;Name=\x82\x6c\x82\x72 \x96\xbe\x92\xa9;FontSize=10.0;Scale=1.0;ExternalLeading=6;"
      "LeftMargin=8;UnderLine=0;Text=\x96\xda\x81\x40\x8e\x9f\r\n"
      "@f;\r\n";
  EXPECT_EQ(r.Bytes(), expected);
}

// The style attributes: order and omissions.
TEST(RleafFile, TextLineStyleAttributes) {
  struct Case {
    CFontStyle style;
    int margin;
    const char* line;
  };
  const Case cases[] = {
      {CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6), 8,
       "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=8;UnderLine=0;"
       "Text=x"},
      // empty name, size 0, no leading: only the scale and the margin
      {CFontStyle("", 0.0, 1.0, 0), 0, "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=x"},
      // 0.05 truncates to 0 tenths: omitted; 0.1 is written
      {CFontStyle("", 0.05, 1.0, 0), 3, "@Font;Scale=1.0;LeftMargin=3;UnderLine=0;Text=x"},
      {CFontStyle("", 0.1, 1.0, 0), 3, "@Font;FontSize=0.1;Scale=1.0;LeftMargin=3;UnderLine=0;Text=x"},
      // negative leading omitted; scale and underline as set
      {CFontStyle("ＭＳ ゴシック", 8.0, 1.8, -2, 1), 30,
       "@Font;Name=ＭＳ ゴシック;FontSize=8.0;Scale=1.8;LeftMargin=30;UnderLine=1;Text=x"},
      {CFontStyle("A", 9.0, 1.0, 5), 15,
       "@Font;Name=A;FontSize=9.0;Scale=1.0;ExternalLeading=5;LeftMargin=15;UnderLine=0;Text=x"},
  };
  for (const Case& c : cases) {
    ReportFile r;
    r.writer.SwapStyle(StyleText, c.style);
    r.writer.WriteText(c.margin, "x");
    EXPECT_EQ(r.Lines(), Lines{c.line});
  }
}

TEST(RleafFile, DirectiveLines) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.WriteTitle(2, 6, "荷重ケース番号１");
  f.BlankLines(2);
  f.WriteEquation(13, "Ｐ_{h1} ＝ @frac{a}{b}");
  f.BeginText(-1);
  f.BeginText(1);  // already open: nothing
  f.EndText();
  f.EndText();     // already closed: nothing
  f.BeginText(1);
  f.EndText();
  // A group closes the block still open and opens its own under its heading.
  f.BeginText(-1);
  f.BeginGroup(3, "適用基準");
  f.BeginGroup(2, "土圧係数");
  f.EndText();
  f.PageBreaks(2);
  f.PageBreaks(0);
  f.WritePage(0);
  f.WritePage(1);
  f.WritePage(2);
  f.WriteGraphic("box1.dxf", 16, 0, 6);
  f.WriteGraphic("box2.dxf", 12, 10, 6);
  f.WriteGraphic("none.dxf", 0, 10, 6);
  f.WriteGraphicBox("a.dxf", 10, 20, 0, 0);
  f.WriteGraphicBox("b.dxf", 10, 20, 5, 7);
  f.WriteGraphicBox("none.dxf", 0, 20, 5, 7);
  f.WriteGraphicBox("none.dxf", 10, 0, 5, 7);
  f.SetGraphicFont("ＭＳ ゴシック");
  f.WriteGraphic("c.dxf", 8, 0, 6);
  f.SwapStyle(StyleText, CFontStyle("ＭＳ 明朝", 8.0, 1.0, 5));
  f.WriteTextbox("上\\n下", 1.5, 2.25, 10.0, 30.0);
  f.WriteTextbox("none", 1.5, 2.25, 0.0, 30.0);
  f.WriteTextbox("none", 1.5, 2.25, 10.0, 0.0);
  f.SwapStyle(StyleText, CFontStyle());
  f.WriteTextbox("x", 0.0, 0.0, 1.0, 2.0);
  f.WriteCircle(1.0, 2.0, 3.0, 4.0, 0.0, 0.5);
  const std::string blank = "@Font;" + TextAttributes(0) + "UnderLine=0;Text=";
  const Lines expected = {
      "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;"
      "UnderLine=0;Section=2;Text=荷重ケース番号１;",
      blank,
      blank,
      "@equation_Begin;" + TextAttributes(13),
      "Ｐ_{h1} ＝ @frac{a}{b}",
      "@equation_End;",
      "@Text_Begin;",
      "@Text_End;",
      "@Text_Begin;Paging=1;",
      "@Text_End;",
      "@Text_Begin;",
      "@Text_End;",
      "@Text_Begin;",
      "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;"
      "UnderLine=0;Section=3;Text=適用基準;",
      "@Text_End;",
      "@Text_Begin;",
      "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;"
      "UnderLine=0;Section=2;Text=土圧係数;",
      "@Text_End;",
      "@f;",
      "@f;",
      "@Page;",
      "@Page;Orientation=1",
      "@Page;Orientation=2",
      "@Grap=box1.dxf;Width=16;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
      "@Grap=box2.dxf;Width=12;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
      "@Grap=a.dxf;Width=10;Height=20;FontName=ＭＳ 明朝;Align=center",
      "@Grap=b.dxf;Width=10;Height=20;Top=5;Left=7;FontName=ＭＳ 明朝;Align=center",
      "@Grap=c.dxf;Width=8;FontName=ＭＳ ゴシック;ExternalLeading=6;Align=center",
      "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=8.0;Scale=1.0;ExternalLeading=2;Top=1.50;"
      "Left=2.25;Height=10.00;Width=30.00;Text=上\\n下",
      "@Textbox;@Font;Scale=1.0;ExternalLeading=2;Top=0.00;Left=0.00;Height=1.00;Width=2.00;"
      "Text=x",
      "@Circle;Top=1.000000;Left=2.000000;Height=3.000000;Width=4.000000;BStile=0.000000;"
      "BWidth=0.500000;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

TEST(RleafFile, ContentsBlock) {
  ReportFile r;
  r.writer.WriteContents();
  const Lines expected = {
      "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;",
      "@Head=目次;",
      "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;",
      "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
      "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;",
      "@Contents_End;",
      "",
  };
  EXPECT_EQ(r.Lines(), expected);
}

// Width in half-width positions: bytes, less the markers, less half of each brace's contents.
TEST(RleafFile, MarkupWidth) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"目　次", 6},               // the full-width blank is 81 40: no "@"
      {"タダボマァ", 10},          // second bytes 5E "^", 5F "_", 7B "{", 7D "}", 40 "@"
      {"ﾓｰﾒﾝﾄ", 5},               // half-width katakana: one byte each
      {"Ｈ@_{r}", 3},             // 7 bytes, 4 markers, {r} 1 / 2 = 0
      {"（kN/m@^{2}）@^{  }", 10},  // 19 bytes, 8 markers, {  } 2 / 2 = 1
      {"σ@_{ca}x@_{s}", 5},       // 14 bytes, 8 markers, {ca} 1
      {"σ@_{ca}@^{2}", 4},        // 13 bytes, 8 markers, {ca} 1
      {"@_{abc}", 2},             // 7 bytes, 4 markers, {abc} 3 / 2 = 1
      {"ボ@_{ボ}ボ", 5},           // 10 bytes, 4 markers, {ボ} 2 / 2 = 1; ボ is 83 7B
      {"a{b", 2},                 // a brace without its pair: only the marker
      {"{@StrikeOut=single;盛土}", 10},  // 24 bytes, 3 markers, 22 / 2 = 11 inside
      // An escaped character shows as one position, its braces pair with nothing.
      {"a@_b", 3},                // "a_b"
      {"@@@;@^", 3},              // "@;^"
      {"x@{y@}", 4},              // "x{y}"
      {"@_{x@}}", 1},             // the subscript "x}" (2 bytes, 1 position): 7 - 3 markers - escape 1 - {x@} 3 / 2
      {"ァ@@", 3},                // ァ is 83 40: its trail byte starts no escape
  };
  for (const Case& c : cases) EXPECT_EQ(CRleafFile::MarkupWidth(c.text), c.width) << c.text;
}

TEST(RleafFile, WriteColumnsCountsDisplayWidth) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.WriteColumns(8, "Ｈ", 13, "＝ 1.000", 0, "never", 0, "never");
  f.WriteColumns(8, "Ｈ@_{r}", 13, "＝ 2.500", 42, "（m）");
  f.WriteColumns(8, "ab", 13, "cd", 20, "ef", 24, "gh");
  f.WriteColumns(8, "長い見出しの文字列", 13, "x");    // wider than its column: no blanks
  f.WriteColumns(8, "only");
  const std::string head = "@Font;" + TextAttributes(8) + "UnderLine=0;Text=";
  const Lines expected = {
      head + "Ｈ   ＝ 1.000",                                     // 13 - 8 - 2 = 3
      head + "Ｈ@_{r}  ＝ 2.500" + std::string(21, ' ') + "（m）",  // 13-8-3, 42-13-8
      head + "ab   cd     ef  gh",                              // 3, 20-13-2, 24-20-2
      head + "長い見出しの文字列x",
      head + "only",
  };
  EXPECT_EQ(r.Lines(), expected);
  EXPECT_EQ(CRleafFile::MakeSpaces(3), "   ");
  EXPECT_EQ(CRleafFile::MakeSpaces(0), "");
  EXPECT_EQ(CRleafFile::MakeSpaces(-4), "");
}

// A negative number substituted into a formula is bracketed where a reader needs it: after an
// operator and when raised to a power ("12×-5.625^{2}" of the wing chapters reads
// 12×(-5.625)^{2}); a value standing alone, an exponent and a hyphen between digits stay.
TEST(RleafFile, NegativeNumbersInFormulasAreBracketed) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"{12×-8.000^{2}}", "{12×(-8.000)^{2}}"},
      {"{3×-8.000}", "{3×(-8.000)}"},
      {"＝ 1.500＋-2.5×3", "＝ 1.500＋(-2.5)×3"},
      {"＝ 4.0 － -2.000", "＝ 4.0 － (-2.000)"},  // blanks between operator and number
      {"＝ 2.0･-1.25 ＝ -2.500", "＝ 2.0･(-1.25) ＝ -2.500"},
      {"-8.000^{2}", "(-8.000)^{2}"},
      {"＝ -5.000", "＝ -5.000"},              // a value alone
      {"Ｍ ＝ -5.000×2.000", "Ｍ ＝ -5.000×2.000"},  // a leading factor reads unambiguously
      {"(-5.000)", "(-5.000)"},
      {"(-3.0＋2.0)", "(-3.0＋2.0)"},
      {"10^{-3}", "10^{-3}"},                  // an exponent
      {"断面1-1 と 11-11", "断面1-1 と 11-11"},  // a hyphen between digits
      {"{12×(-8.000)^{2}}", "{12×(-8.000)^{2}}"},  // once is enough
      {"a - b", "a - b"},
      {"×-", "×-"},
      // A user's text (UserText escapes its "-") is no formula: it stays as typed.
      {"荷重ケース名称 ：温度・@-10℃", "荷重ケース名称 ：温度・@-10℃"},
      {"@-8.000^{2}", "@-8.000^{2}"},
      {"＝ 3×-2.0 ：No.1・@-5", "＝ 3×(-2.0) ：No.1・@-5"},  // the formula's number still is
  };
  for (const Case& c : cases) EXPECT_EQ(CRleafFile::BracketNegativeNumbers(c.text), c.written) << c.text;
  ReportFile r;
  r.writer.WriteEquation(8, "{3×-8.000}");
  r.writer.WriteColumns(8, "Ｍ", 13, "＝ 2×-1.0", 30, "kN");
  const Lines lines = r.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "{3×(-8.000)}");
  // The columns are counted with the brackets: "＝ 2×(-1.0)" is 12 wide, 30 - 13 - 12 = 5.
  EXPECT_EQ(lines[3], "@Font;" + TextAttributes(8) + "UnderLine=0;Text=Ｍ   ＝ 2×(-1.0)     kN");
}

// A user's title holding every markup character is written with the markup's escape ("@"
// before the character), which prints the character as typed and breaks nothing; control
// characters become blanks.
TEST(RleafFile, UserTextEscapesMarkupCharacters) {
  struct Case {
    const char* text;
    const char* safe;
  };
  const Case cases[] = {
      {"A;B@C_D^E{F}G", "A@;B@@C@_D@^E@{F@}G"},
      {"onecell_3x3.dvs", "onecell@_3x3.dvs"},
      {"@_{x}", "@@@_@{x@}"},           // no subscript: every character escaped
      {"タダボマァ表", "タダボマァ表"},  // second bytes that look like markers stay
      {"一行目\r\n二行目\tx", "一行目  二行目 x"},
      {"末尾\x83", "末尾 "},           // a lone lead byte at the end
      {"ＢＯＸ－１ (2)", "ＢＯＸ－１ (2)"},
      {"温度・-10℃", "温度・@-10℃"},  // a hyphen too: the formula bracketing passes over it
      {"box-1.dvs", "box@-1.dvs"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CRleafFile::UserText(c.text), c.safe) << c.text;

  // The title is as wide as typed: columns after it stay aligned.
  const std::string typed = "函渠;No.1@_{x}^{2}";
  const std::string title = CRleafFile::UserText(typed);
  EXPECT_EQ(CRleafFile::MarkupWidth(title), static_cast<int>(typed.size()));
  ReportFile r;
  r.writer.WriteTitle(1, 0, title);
  r.writer.WriteText(8, title);
  const Lines expected = {
      "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;"
      "UnderLine=0;Section=1;Text=函渠@;No.1@@@_@{x@}@^@{2@};",
      "@Font;" + TextAttributes(8) + "UnderLine=0;Text=函渠@;No.1@@@_@{x@}@^@{2@}",
  };
  EXPECT_EQ(r.Lines(), expected);
}

// A user's text in a line that also holds a formula: the formula's negative number is
// bracketed, the user's "-10" after "・" is written as typed (its hyphen escaped), and the
// columns after it stay where they were set.
TEST(RleafFile, UserTextInFormulaLinesIsNotBracketed) {
  ReportFile r;
  r.writer.WriteText(8, "荷重ケース名称 ：" + CRleafFile::UserText("温度・-10℃"));
  r.writer.WriteColumns(8, "Ｍ", 13, "＝ 2×-1.0", 30, CRleafFile::UserText("温度・-10℃"), 45, "kN");
  // "温度・-10℃" is 11 wide as typed: 45 - 30 - 11 = 4 blanks.
  const Lines expected = {
      "@Font;" + TextAttributes(8) + "UnderLine=0;Text=荷重ケース名称 ：温度・@-10℃",
      "@Font;" + TextAttributes(8) + "UnderLine=0;Text=Ｍ   ＝ 2×(-1.0)     温度・@-10℃    kN",
  };
  EXPECT_EQ(r.Lines(), expected);
}

TEST(RleafFile, StylesSwapAndDefault) {
  CRleafFile f;
  const CFontStyle fresh;
  EXPECT_EQ(fresh.FontName[0], '\0');
  EXPECT_EQ(fresh.FontSize, 0.0);
  EXPECT_EQ(fresh.Scale, 1.0);
  EXPECT_EQ(fresh.ExternalLeading, 0);
  EXPECT_EQ(fresh.UnderLine, 0);
  EXPECT_EQ(f.GetGraphicFont(), "ＭＳ 明朝");

  const CFontStyle small("ＭＳ 明朝", 8.0, 1.0, 5);
  const CFontStyle big("ＭＳ ゴシック", 22.0);
  f.SetStyles(big, small, small, small);
  const CFontStyle previous = f.SwapStyle(StyleChart, big);
  EXPECT_EQ(previous.FontSize, 8.0);
  EXPECT_EQ(f.GetStyle(StyleChart).FontSize, 22.0);
  EXPECT_EQ(f.SwapStyle(previous, StyleChart).FontSize, 22.0);  // the other argument order
  EXPECT_EQ(f.GetStyle(StyleChart).FontSize, 8.0);

  const CFontStyle none = f.SwapStyle(5, big);  // no such style: nothing changes
  EXPECT_EQ(none.FontSize, 0.0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.GetStyle(i).FontSize, i == 0 ? 22.0 : 8.0);

  CFontStyle longName;
  longName.SetName(std::string(200, 'a'));
  EXPECT_EQ(std::string(longName.FontName).size(), 127u);
}

TEST(RleafFile, OutputFolder) {
  CRleafFile f;
  EXPECT_EQ(f.GetOutputFolder(), ProgramFolder());
  EXPECT_EQ(f.GetModuleFolder(), ProgramFolder());
  EXPECT_EQ(f.GetOutputFolder().back(), '/');
  f.SetOutputFolder("/tmp/report");
  EXPECT_EQ(f.GetOutputFolder(), "/tmp/report/");
  f.SetOutputFolder("/tmp/report/");
  EXPECT_EQ(f.GetOutputFolder(), "/tmp/report/");
  EXPECT_EQ(CRleafFile::AddBackslash("表"), "表/");  // 95 5C: no separator
  EXPECT_EQ(CRleafFile::AddBackslash(""), "/");
  EXPECT_EQ(CRleafFile::CharPos(13), 13);
}

TEST(RleafFile, OpensOnlyPlainNamesInsideItsFolder) {
  vek::test::TestFolder top;
  const std::string inner = top.path() + "inner/";
  ASSERT_TRUE(MakeFolder(inner));
  CRleafFile f;
  f.SetOutputFolder(inner);
  for (const char* name : {"", ".", "..", "../escape.out", "a/b.out", "a\\b.out", "/tmp/x.out",
                           "line\nbreak.out"}) {
    EXPECT_EQ(f.OpenOutput(name), "") << name;
    EXPECT_FALSE(f.IsOpen()) << name;
  }
  EXPECT_EQ(ListFolder(top.path(), "*"), std::vector<std::string>{});
  EXPECT_EQ(ListFolder(inner, "*"), std::vector<std::string>{});

  // A double-byte name whose second byte is 5C is a plain name.
  const std::string path = f.OpenOutput("表..OUT");
  EXPECT_EQ(path, inner + "表..OUT");
  f.WriteLine("x");
  EXPECT_TRUE(f.CloseOutput());
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(f.CloseOutput());  // nothing open
}

TEST(RleafFile, ReportsFilesItCannotOpenOrWrite) {
  vek::test::TestFolder top;
  CRleafFile f;
  f.SetOutputFolder(top.path() + "missing");
  EXPECT_EQ(f.OpenOutput("BOX_SEKKEI.OUT"), "");
  EXPECT_FALSE(f.IsOpen());
  f.WriteText(8, "lost");  // nothing open: writes nothing, does not crash
  f.BeginText(-1);
  EXPECT_FALSE(f.CloseOutput());

  // A device that refuses every write: the failure shows at the close.
  f.SetOutputFolder("/dev");
  if (f.OpenOutput("full").empty()) GTEST_SKIP() << "no /dev/full here";
  for (int i = 0; i < 2000; ++i) f.WriteText(8, "a line that does not fit");
  EXPECT_TRUE(f.HasWriteError());
  EXPECT_FALSE(f.CloseOutput());
  EXPECT_EQ(f.LastError(), ENOSPC);  // the cause the run names: a full disk

  // A few lines stay in the buffer: the full disk shows at the close, with its cause.
  ASSERT_FALSE(f.OpenOutput("full").empty());
  f.WriteText(8, "one line");
  EXPECT_EQ(f.LastError(), 0);
  EXPECT_FALSE(f.CloseOutput());
  EXPECT_EQ(f.LastError(), ENOSPC);
  f.SetOutputFolder(top.path() + "missing");
  EXPECT_EQ(f.OpenOutput("BOX_SEKKEI.OUT"), "");
  EXPECT_EQ(f.LastError(), ENOENT);
}

TEST(RleafFile, WriterIsReusedForTheNextFile) {
  ReportFile r;
  r.writer.WriteText(0, "first");
  const std::string second = r.writer.OpenOutput("second.out");  // closes test.out
  ASSERT_FALSE(second.empty());
  r.writer.WriteText(0, "second");
  EXPECT_TRUE(r.writer.CloseOutput());
  EXPECT_EQ(r.Lines(), Lines{"@Font;" + TextAttributes(0) + "UnderLine=0;Text=first"});
  std::string bytes;
  ASSERT_TRUE(ReadFile(second, bytes));
  EXPECT_EQ(bytes, "@Font;" + TextAttributes(0) + "UnderLine=0;Text=second\r\n");
}
