// Page layout of each directive kind against boxes computed from the fixed units: A4, text
// area from 20 mm left and 15 mm top, a character position of 5 pt, a text line of its size
// plus its extra spacing, and the fixed-width metrics (half-width character half an em,
// ascent 0.88 em).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "viewer/core/Equation.h"
#include "MarkupLines.h"
#include "viewer/core/PageLayout.h"

namespace vek::view {
namespace {

constexpr double kMm = 72.0 / 25.4;
const std::string kStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

using markup_lines::TextLine;
using markup_lines::Title;

// A DXF drawing with extents 1500 x 1100 and one line.
const char* const kDxf =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$EXTMIN\r\n10\r\n0.0\r\n20\r\n0.0\r\n9\r\n$EXTMAX\r\n10\r\n1500.0\r\n20\r\n"
    "1100.0\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n11\r\n"
    "1500.0\r\n21\r\n1100.0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

struct Laid {
  FigureStore figures;
  ReportLayout layout;
};

ReportLayout Lay(const std::string& markup, FigureStore* figures = nullptr) {
  FigureStore own;
  FixedMetrics m;
  return LayoutReport(ParseMarkup(markup), m, figures ? *figures : own);
}

std::vector<const DrawItem*> Texts(const Page& p) {
  std::vector<const DrawItem*> out;
  for (const DrawItem& d : p.items)
    if (d.kind == ItemKind::Text && d.text.rfind("- ", 0) != 0) out.push_back(&d);
  return out;
}

const DrawItem* FindText(const Page& p, const std::string& text) {
  for (const DrawItem& d : p.items)
    if (d.kind == ItemKind::Text && d.text == text) return &d;
  return nullptr;
}

int PageOf(const ReportLayout& l, const std::string& text) {
  for (const Page& p : l.pages)
    if (FindText(p, text)) return p.number;
  return 0;
}

TEST(Layout, TextLinesStackFromTheTopAtTheirMargins) {
  const ReportLayout l = Lay(TextLine(8, "ab") + TextLine(0, "cd") + "\r\n" + TextLine(2, "ef"));
  ASSERT_EQ(l.pages.size(), 1u);
  const Page& p = l.pages[0];
  EXPECT_NEAR(p.width, 210 * kMm, 1e-9);
  EXPECT_NEAR(p.height, 297 * kMm, 1e-9);
  const auto t = Texts(p);
  ASSERT_EQ(t.size(), 3u);
  // x: 20 mm + margin x 5 pt; baseline: top + 0.88 x 10 pt; lines 16 pt apart, the empty
  // line 10 pt.
  EXPECT_NEAR(t[0]->x, 20 * kMm + 40, 1e-9);
  EXPECT_NEAR(t[0]->y, 15 * kMm + 8.8, 1e-9);
  EXPECT_NEAR(t[1]->x, 20 * kMm, 1e-9);
  EXPECT_NEAR(t[1]->y, 15 * kMm + 16 + 8.8, 1e-9);
  EXPECT_NEAR(t[2]->x, 20 * kMm + 10, 1e-9);
  EXPECT_NEAR(t[2]->y, 15 * kMm + 32 + 10 + 8.8, 1e-9);
  EXPECT_NEAR(t[0]->w, 10, 1e-9);  // two half-width characters of 10 pt
}

// A text line of one word (a piece of a folder path on the cover) is marked for the painter to
// set from its first cell; a line of several words or with a script is not.
TEST(Layout, ALineOfOneWordIsMarkedAsSuch) {
  const ReportLayout l = Lay(TextLine(31, "design-calculations/h21/x.dvs") + TextLine(15, "データファイル：/p/x.dvs") +
                             TextLine(8, "作成日　：2026/12/15") + TextLine(8, "a b") + TextLine(8, "γ'@_{s}"));
  const auto t = Texts(l.pages[0]);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_TRUE(t[0]->wordLine);
  EXPECT_TRUE(t[1]->wordLine);
  EXPECT_FALSE(t[2]->wordLine);
  EXPECT_FALSE(t[3]->wordLine);
  EXPECT_FALSE(t[4]->wordLine);
  EXPECT_FALSE(t[5]->wordLine);
}

TEST(Layout, SubscriptFollowsItsBaseSmallerAndLower) {
  const ReportLayout l = Lay(TextLine(0, "Ｈ@_{r}＝"));
  const auto t = Texts(l.pages[0]);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[1]->x, t[0]->x + 10, 1e-9);  // after one full-width character
  EXPECT_LT(t[1]->font.size, 10);
  EXPECT_GT(t[1]->y, t[0]->y);               // below the baseline
  EXPECT_NEAR(t[2]->x, t[1]->x + 5, 1e-9);   // the one-byte script takes one position
}

TEST(Layout, PageBreakOrientationAndCollapsedBreaks) {
  const ReportLayout l =
      Lay(TextLine(0, "a") + "@f;\r\n@f;\r\n@Page;Orientation=2\r\n" + TextLine(0, "b") + "@f;\r\n");
  ASSERT_EQ(l.pages.size(), 2u);  // the second break on an empty page and the last one add none
  EXPECT_FALSE(l.pages[0].landscape);
  EXPECT_TRUE(l.pages[1].landscape);
  EXPECT_NEAR(l.pages[1].width, 297 * kMm, 1e-9);
  EXPECT_EQ(PageOf(l, "b"), 2);
}

TEST(Layout, FiguresInTheFlowArePlacedByWidthAndProportion) {
  FigureStore figs;
  figs.AddBundled("box1.dxf", kDxf);
  const ReportLayout l =
      Lay(TextLine(0, "a") + "@Grap=BOX1.DXF;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n" +
              "@Grap=none.dxf;Width=8;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n" +
              TextLine(0, "z"),
          &figs);
  const Page& p = l.pages[0];
  const DrawItem* fig = nullptr;
  const DrawItem* missing = nullptr;
  for (const DrawItem& d : p.items) {
    if (d.kind == ItemKind::Figure) fig = &d;
    if (d.kind == ItemKind::Placeholder) missing = &d;
  }
  ASSERT_TRUE(fig && missing);
  const double w = 100 * kMm, h = w * 1100 / 1500;
  const double left = 20 * kMm, right = 195 * kMm;
  EXPECT_NEAR(fig->w, w, 1e-9);
  EXPECT_NEAR(fig->h, h, 1e-9);
  EXPECT_NEAR(fig->x, left + (right - left - w) / 2, 1e-9);  // centred
  EXPECT_NEAR(fig->y, 15 * kMm + 16, 1e-9);
  EXPECT_EQ(missing->text, "none.dxf");
  EXPECT_NEAR(missing->w, 80 * kMm, 1e-9);
  EXPECT_NEAR(missing->x, left + 50 + (right - left - 50 - 80 * kMm) / 2, 1e-9);
  EXPECT_NEAR(missing->y, fig->y + h + 6, 1e-9);
  EXPECT_NEAR(FindText(p, "z")->y, missing->y + missing->h + 6 + 8.8, 1e-9);

  // A figure as wide as the text area after a margin of 8 positions (40 pt) would end 40 pt
  // past the area's right edge: it moves left to end there, at its full width.
  const ReportLayout wide = Lay("@Grap=box1.dxf;Width=20;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n" +
                                    std::string("@Grap=box1.dxf;Width=17;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;") +
                                    "Align=center\r\n",
                                &figs);
  std::vector<const DrawItem*> figures;
  for (const DrawItem& d : wide.pages[0].items)
    if (d.kind == ItemKind::Figure) figures.push_back(&d);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_NEAR(figures[0]->w, right - left, 1e-9);  // 200 mm capped at the 175 mm area
  EXPECT_NEAR(figures[0]->x, left, 1e-9);
  // 170 mm from 40 pt (14.1 mm) in would end 9.1 mm past the edge: it ends at the edge.
  EXPECT_NEAR(figures[1]->w, 170 * kMm, 1e-9);
  EXPECT_NEAR(figures[1]->x + figures[1]->w, right, 1e-9);
}

TEST(Layout, PositionedItemsInMillimetresFromThePaperCorner) {
  const ReportLayout l = Lay(
      "@Grap=gone.bmp;Width=100;Height=50;Top=35;Left=150;FontName=ＭＳ 明朝;Align=center\r\n"
      "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=77.00;Left=205.00;Height=30.00;"
      "Width=70.00;Text=注\\n道示\r\n"
      "@Circle;Top=10.0;Left=20.0;Height=5.0;Width=6.0;BStile=1.0;BWidth=0.3;\r\n" +
      TextLine(0, "a"));
  const Page& p = l.pages[0];
  bool box = false, frame = false, circle = false;
  for (const DrawItem& d : p.items) {
    if (d.kind == ItemKind::Placeholder) {
      box = true;
      EXPECT_NEAR(d.x, 150 * kMm, 1e-9);
      EXPECT_NEAR(d.y, 35 * kMm, 1e-9);
      EXPECT_NEAR(d.w, 100 * kMm, 1e-9);
      EXPECT_NEAR(d.h, 50 * kMm, 1e-9);
    }
    if (d.kind == ItemKind::Rect) {
      frame = true;
      EXPECT_NEAR(d.x, 205 * kMm, 1e-9);
      EXPECT_NEAR(d.h, 30 * kMm, 1e-9);
    }
    if (d.kind == ItemKind::Ellipse) {
      circle = true;
      EXPECT_NEAR(d.y, 10 * kMm, 1e-9);
      EXPECT_NEAR(d.w, 6 * kMm, 1e-9);
      EXPECT_TRUE(d.dashed);
    }
  }
  EXPECT_TRUE(box && frame && circle);
  // The text box breaks its text at the two characters backslash n.
  EXPECT_NE(FindText(p, "注"), nullptr);
  EXPECT_NEAR(FindText(p, "道示")->y - FindText(p, "注")->y, 12, 1e-9);
  // None of them moves the flow.
  EXPECT_NEAR(FindText(p, "a")->y, 15 * kMm + 8.8, 1e-9);
}

// Lines that fill a page so that between `free` and `free` + 16 points stay below them.
std::string FillPage(double free) {
  const double area = (297 - 15 - 20) * kMm;
  const int lines = static_cast<int>((area - free) / 16);
  std::string s;
  for (int i = 0; i < lines; ++i) s += TextLine(0, "L" + std::to_string(i));
  return s;
}

TEST(Layout, TextBlockMovesWholeToTheNextPageAndBreaksWhenAllowed) {
  const std::string block = "@Text_Begin;\r\n" + TextLine(0, "B1") + TextLine(0, "B2") + TextLine(0, "B3") + "@Text_End;\r\n";
  const ReportLayout l = Lay(FillPage(32) + block);  // room for two lines, not three
  ASSERT_EQ(l.pages.size(), 2u);
  EXPECT_EQ(PageOf(l, "B1"), 2);
  EXPECT_NEAR(FindText(l.pages[1], "B1")->y, 15 * kMm + 8.8, 1e-9);
  EXPECT_EQ(PageOf(l, "B3"), 2);

  // Fourteen lines (224 pt), more than a short run of lines that would stay whole anyway.
  std::string loose = "@Text_Begin;Paging=0;\r\n";
  for (int k = 1; k <= 14; ++k) loose += TextLine(0, "B" + std::to_string(k));
  loose += "@Text_End;\r\n";
  const ReportLayout l2 = Lay(FillPage(48) + loose);  // room for three lines
  EXPECT_EQ(PageOf(l2, "B1"), 1);
  EXPECT_EQ(PageOf(l2, "B3"), 1);
  EXPECT_EQ(PageOf(l2, "B4"), 2);
}

TEST(Layout, HeadingGoesToTheNextPageWithTheLineAfterIt) {
  // Room for one more line: the heading and its first line move on together.
  const ReportLayout l = Lay(FillPage(16) + Title(2, "見出し") + TextLine(0, "first"));
  ASSERT_EQ(l.pages.size(), 2u);
  EXPECT_EQ(PageOf(l, "見出し"), 2);
  EXPECT_EQ(PageOf(l, "first"), 2);
  EXPECT_EQ(l.contents[0].page, 2);
}

// A heading goes to the next page with what follows it even when empty lines stand between
// them, and takes the whole chain along: a heading, its first lines and the caption line with
// the figure after them (the load-case pages of the combination chapter).
TEST(Layout, HeadingKeepsWithItsContentAcrossEmptyLinesAndCaptions) {
  FigureStore figs;
  figs.AddBundled("box1.dxf", kDxf);
  const std::string empty = TextLine(0, "");
  const std::string figure = "@Grap=box1.dxf;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n";
  struct Case {
    const char* what;
    double free;            // room below the filled first page, points
    std::string after;      // what follows the heading
  } const cases[] = {
      // heading 16 + empty line 16 + "\r\n" 10 + two lines 32: 74 pt; room for 60.
      {"empty lines", 60, empty + "\r\n" + TextLine(8, "first") + TextLine(8, "second")},
      // heading, two lines, an empty line, the figure (208 pt): room for the lines only.
      {"lines, caption and figure", 100, TextLine(8, "first") + TextLine(8, "second") + empty + figure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportLayout l = Lay(FillPage(c.free) + Title(2, "見出し") + c.after, &figs);
    EXPECT_EQ(PageOf(l, "見出し"), 2);
    EXPECT_EQ(PageOf(l, "first"), 2);
    // The empty line that stood at the foot is not carried to the top of the next page.
    ASSERT_GE(l.pages.size(), 2u);
    const DrawItem* heading = FindText(l.pages[1], "見出し");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->y, 15 * kMm + 8.8, 1e-9);
  }
}

// Lines r1..rn, one run.
std::string LinesRun(const char* prefix, int n) {
  std::string s;
  for (int k = 1; k <= n; ++k) s += TextLine(0, prefix + std::to_string(k));
  return s;
}

// A run of lines (nothing between them) neither starts nor ends with one line alone on a
// page: a short run (no higher than a quarter of the text area, 185 pt: eleven lines of
// 16 pt) moves whole, a longer run leaves its first and its last two lines together, and a
// verdict line stays with the formula line above it.  The last run before a page break does
// not stand alone on a page when it is short: the run before it goes along whole when that is
// short, else its last two lines; a long run before a page break ends with its last lines, up
// to a short run's height, on one page.
TEST(Layout, RunsOfLinesLeaveNoLineAlone) {
  const std::string verdict =
      "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=8;\r\n"
      "　_{ } ＝ 3.094 ≧ Ｆ_{sa} ＝ 1.200 ･･･ ＯＫ\r\n@equation_End;\r\n";
  struct Case {
    const char* what;
    double free;      // FillPage's room; an empty line of 10 pt comes off it before a run
    std::string run;
    std::vector<std::pair<std::string, int>> pages;  // line and the page it must stand on
  } const cases[] = {
      // 44.7 pt after the empty line: room for two lines of 16 pt.
      {"three lines", 42, "\r\n" + TextLine(0, "r1") + TextLine(0, "r2") + TextLine(0, "r3"), {{"r1", 2}, {"r3", 2}}},
      // 76.7 pt: room for four lines.
      {"five lines", 74, "\r\n" + LinesRun("r", 5), {{"r1", 2}, {"r5", 2}}},
      {"eleven lines", 74, "\r\n" + LinesRun("r", 11), {{"r1", 2}, {"r11", 2}}},
      // (A line after the long runs, so that they do not end the document.)
      {"twelve lines", 74, "\r\n" + LinesRun("r", 12) + "\r\n" + TextLine(0, "after"),
       {{"r1", 1}, {"r4", 1}, {"r5", 2}, {"r12", 2}}},
      // 204.7 pt: room for twelve of fourteen lines, so the last two go on together.
      {"fourteen lines, room for the first twelve", 16 * 12 + 10,
       "\r\n" + LinesRun("r", 14) + "\r\n" + TextLine(0, "after"), {{"r1", 1}, {"r12", 1}, {"r13", 2}, {"r14", 2}}},
      // The same run before a page break: its last eleven lines (176 pt, a short run's
      // height) go on together, not a tail of two.
      {"fourteen lines before a page break", 16 * 12 + 10, "\r\n" + LinesRun("r", 14) + "@f;\r\n" + TextLine(0, "next"),
       {{"r1", 1}, {"r3", 1}, {"r4", 2}, {"r14", 2}, {"next", 3}}},
      // Twelve lines before a page break with room for four: the first two stay, the rest go.
      {"twelve lines before a page break", 74, "\r\n" + LinesRun("r", 12) + "@f;\r\n",
       {{"r1", 1}, {"r2", 1}, {"r3", 2}, {"r12", 2}}},
      // Two short runs before a page break, room for the first only: both go on.
      {"two short runs before a page break", 74,
       "\r\n" + LinesRun("a", 3) + "\r\n" + LinesRun("b", 3) + "@f;\r\n" + TextLine(0, "next"),
       {{"a1", 2}, {"b3", 2}, {"next", 3}}},
      // A long run before a short last run: its last two lines go on with the short run.
      // 236.7 pt: room for the fourteen lines, not for the short run after them.
      {"a long run before a short last run", 16 * 14 + 10,
       "\r\n" + LinesRun("a", 14) + "\r\n" + LinesRun("b", 3) + "@f;\r\n" + TextLine(0, "next"),
       {{"a1", 1}, {"a12", 1}, {"a13", 2}, {"b1", 2}, {"next", 3}}},
      // Without the page break the short run may stand at the top of the page the flow goes on to.
      {"a short run the flow goes on after", 74,
       "\r\n" + LinesRun("a", 3) + "\r\n" + LinesRun("b", 3) + "\r\n" + LinesRun("c", 3),
       {{"a1", 1}, {"a3", 1}, {"b1", 2}}},
      // 22.7 pt: room for the formula's label line, not for the verdict below it.
      {"formula and verdict", 16, TextLine(8, "安全率") + verdict, {{"安全率", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportLayout l = Lay(FillPage(c.free) + c.run);
    for (const auto& [text, page] : c.pages) EXPECT_EQ(PageOf(l, text), page) << text;
  }
}

// An empty line that no longer fits at the foot of a page does not open a page of its own:
// the page break after it adds no blank page.
TEST(Layout, EmptyLineAtThePageFootMakesNoBlankPage) {
  for (const std::string& empty : {std::string("\r\n"), TextLine(0, "")}) {
    const ReportLayout l = Lay(FillPage(4) + empty + "@f;\r\n" + TextLine(0, "next"));
    ASSERT_EQ(l.pages.size(), 2u);
    EXPECT_EQ(PageOf(l, "next"), 2);
  }
}

// A text line directly above a figure or a table is its caption: when the figure, or the
// table's header and first row, does not fit below it, the line moves on with them; a line
// above other text stays.  Room below the filled page: 30 to 46 pt; caption 16 pt, figure
// about 208 pt, table rows 16 pt each.
// A table no higher than a short run of lines (a quarter of the text area) is not broken:
// with room for its header and a few rows it moves whole to the next page.  A longer one
// starts where it is and goes on when each part holds a fair share of its rows (half of them
// on the page it goes on to, a third on the page it starts on); else it moves whole too.
TEST(Layout, ShortTableMovesWholeLongTableBreaks) {
  auto table = [](int rows) {
    std::string t = "@Chart_Begin;Header=1;" + kStyle +
                    "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=1;10;Switch=4;\r\n4;H@c;\r\n";
    for (int r = 1; r <= rows; ++r) t += "4;R" + std::to_string(r) + "@l;\r\n";
    return t + "@Chart_End;\r\n";
  };
  // Room for about five rows of 16 pt below the filled page.
  const ReportLayout small = Lay(FillPage(84) + table(7));  // 8 rows, 128 pt
  EXPECT_EQ(PageOf(small, "H"), 2);
  EXPECT_EQ(PageOf(small, "R7"), 2);
  const ReportLayout large = Lay(FillPage(148) + table(14));  // 15 rows, 240 pt; room for 9
  EXPECT_EQ(PageOf(large, "R1"), 1);
  EXPECT_EQ(PageOf(large, "R7"), 1);
  EXPECT_EQ(PageOf(large, "R8"), 2);
  EXPECT_EQ(PageOf(large, "R14"), 2);
  // Room for the header and four rows: a part of four rows is less than a fair share.
  const ReportLayout unfair = Lay(FillPage(84) + table(14));
  EXPECT_EQ(PageOf(unfair, "R1"), 2);
  EXPECT_EQ(PageOf(unfair, "R14"), 2);
}

TEST(Layout, CaptionLineMovesOnWithItsFigureOrTable) {
  FigureStore figs;
  figs.AddBundled("box1.dxf", kDxf);
  const std::string figure = "@Grap=box1.dxf;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n";
  const std::string table = "@Chart_Begin;Header=1;" + kStyle +
                            "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=1;10;Switch=4;\r\n"
                            "4;H@c;\r\n4;R1@l;\r\n4;R2@l;\r\n@Chart_End;\r\n";
  const std::string paged = "@Chart_Begin;Paging=1;" + kStyle +
                            "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=1;10;Switch=4;\r\n"
                            "4;T1@l;\r\n4;T2@l;\r\n4;T3@l;\r\n@Chart_End;\r\n";
  const struct {
    std::string after, firstBelow;
    int captionPage;
  } cases[] = {
      {figure, "", 2},
      {table, "H", 2},
      {paged, "T1", 2},
      {TextLine(0, "next"), "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.captionPage == 1 ? "text" : c.firstBelow);
    const ReportLayout l = Lay(FillPage(30) + TextLine(6, "cap") + c.after, &figs);
    EXPECT_EQ(PageOf(l, "cap"), c.captionPage);
    if (!c.firstBelow.empty()) {
      EXPECT_EQ(PageOf(l, c.firstBelow), 2);
    }
    if (c.after == figure) {
      ASSERT_EQ(l.pages.size(), 2u);
      bool onSecond = false;
      for (const DrawItem& d : l.pages[1].items) onSecond = onSecond || d.kind == ItemKind::Figure;
      EXPECT_TRUE(onSecond);
    }
  }
}

TEST(Layout, TableBreaksAcrossPagesWithItsHeaderRepeated) {
  std::string chart = "@Chart_Begin;Header=2;SplitLine=1;" + kStyle +
                      "LeftMargin=4;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n"
                      "4,1,3;H1@2c;;\r\n4;H2a@c;H2b@c;\r\n";
  for (int r = 0; r < 60; ++r) chart += "4,1,2,3;D" + std::to_string(r) + "@l;" + std::to_string(r) + "@r;\r\n";
  chart += "4,2;END@l;;\r\n@Chart_End;\r\n";
  const ReportLayout l = Lay(TextLine(0, "before") + chart + TextLine(0, "after"));
  ASSERT_GE(l.pages.size(), 2u);
  // 16 pt rows: every data row is on a page, the header on each page above them.
  const double area = (297 - 15 - 20) * kMm;
  const int perFirst = static_cast<int>((area - 16) / 16) - 2;
  EXPECT_EQ(PageOf(l, "D" + std::to_string(perFirst - 1)), 1);
  EXPECT_EQ(PageOf(l, "D" + std::to_string(perFirst)), 2);
  const Page& p2 = l.pages[1];
  ASSERT_NE(FindText(p2, "H1"), nullptr);
  ASSERT_NE(FindText(p2, "H2b"), nullptr);
  const double top = 15 * kMm;
  EXPECT_NEAR(FindText(p2, "H1")->y, top + 8 + (16 - 10) / 2.0 + 8.8 - 8, 1e-9);
  EXPECT_LT(FindText(p2, "H2a")->y, FindText(p2, "D" + std::to_string(perFirst))->y);
  // The cells: column 0 of 10 characters of 5 pt from margin 4; right-aligned numbers end
  // half a position before the right border.
  const DrawItem* d0 = FindText(l.pages[0], "D0");
  const DrawItem* n0 = FindText(l.pages[0], "0");
  EXPECT_NEAR(d0->x, 20 * kMm + 20 + 2.5, 1e-9);
  EXPECT_NEAR(n0->x + n0->w, 20 * kMm + 20 + 50 + 40 - 2.5, 1e-9);
  // The centred heading spans both columns.
  const DrawItem* h1 = FindText(l.pages[0], "H1");
  EXPECT_NEAR(h1->x + h1->w / 2, 20 * kMm + 20 + 45, 1e-9);
  // The split page ends with a rule across the table below its last row.
  bool closing = false;
  const double lastBottom = FindText(l.pages[0], "D" + std::to_string(perFirst - 1))->y - 8.8 - 3 + 16;
  for (const DrawItem& d : l.pages[0].items)
    if (d.kind == ItemKind::Line && d.h == 0 && std::abs(d.y - lastBottom) < 1e-6 && d.x > 20 * kMm + 60) closing = true;
  EXPECT_TRUE(closing);
  EXPECT_EQ(PageOf(l, "after"), static_cast<int>(l.pages.size()));
}

// A table breaks only between its blocks of rows (a cell going on into the row below, no rule
// under it, holds the rows together), starts with its header and the block after it on one
// page, and leaves no last row alone under the repeated header.  Rows are 16 pt; below the
// line "before" and the header 44 rows fit on the first page.
TEST(Layout, TableBreaksBetweenBlocksAndNeverLeavesItsHeaderOrTotalAlone) {
  const std::string head = "@Chart_Begin;Header=1;SplitLine=1;" + kStyle +
                           "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n"
                           "4;部材@c;値@c;\r\n";
  // Blocks of three rows: the member's name cell goes on over the two rows below it.
  std::string blocks = head;
  for (int b = 0; b < 20; ++b) {
    const std::string n = std::to_string(b);
    blocks += "4,1;M" + n + "@l;" + n + ".1@r;\r\n4,1;;" + n + ".2@r;\r\n4;;" + n + ".3@r;\r\n";
  }
  blocks += "@Chart_End;\r\n";
  const ReportLayout l = Lay(TextLine(0, "before") + blocks);
  // 14 blocks (42 rows) fit; two rows of the fifteenth would: it goes on whole.
  EXPECT_EQ(PageOf(l, "M13"), 1);
  EXPECT_EQ(PageOf(l, "M14"), 2);
  for (int b = 0; b < 20; ++b) {
    const std::string n = std::to_string(b);
    EXPECT_EQ(PageOf(l, n + ".1"), PageOf(l, n + ".3")) << b;
  }

  // Members of four positions of three rows (192 pt, more than a quarter of a page): a member
  // breaks between its positions, never inside one.
  std::string members = "@Chart_Begin;Header=1;SplitLine=1;" + kStyle +
                        "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=3;10;6;8;Switch=4;\r\n"
                        "4;部材@c;位置@c;値@c;\r\n";
  for (int m = 0; m < 5; ++m)
    for (int p = 0; p < 4; ++p) {
      const std::string id = std::to_string(m) + std::to_string(p);
      const bool last = p == 3;
      members += std::string(last ? "4,3;" : "4,1,3;") + (p == 0 ? "M" + std::to_string(m) : "") + "@l;P" + id +
                 "@c;" + id + ".1@r;\r\n" + (last ? "4,3;" : "4,1,3;") + ";;" + id + ".2@r;\r\n" +
                 (last ? "4;" : "4,1;") + ";;" + id + ".3@r;\r\n";
    }
  members += "@Chart_End;\r\n";
  const ReportLayout mp = Lay(TextLine(0, "before") + members);
  ASSERT_EQ(mp.pages.size(), 2u);
  bool memberSplit = false;
  for (int m = 0; m < 5; ++m) {
    memberSplit = memberSplit || PageOf(mp, std::to_string(m) + "0.1") != PageOf(mp, std::to_string(m) + "3.3");
    for (int p = 0; p < 4; ++p) {
      const std::string id = std::to_string(m) + std::to_string(p);
      EXPECT_EQ(PageOf(mp, id + ".1"), PageOf(mp, id + ".3")) << id;
    }
  }
  EXPECT_TRUE(memberSplit);  // 44 rows fit: the fourth member breaks after its second position
  // The member's name stands again where it goes on.
  EXPECT_NE(FindText(mp.pages[1], "M3"), nullptr);
  EXPECT_EQ(FindText(mp.pages[1], "M2"), nullptr);

  // 44 one-row data rows and the total: the total does not go on alone, nor with a row or two
  // under the repeated header: the rows going on hold a fair share, a short run's height
  // (185.7 pt: twelve rows of 16 pt), the total among them.
  std::string totals = head;
  for (int r = 0; r < 44; ++r) totals += "4;D" + std::to_string(r) + "@l;" + std::to_string(r) + "@r;\r\n";
  totals += "4;合  計@c;999@r;\r\n@Chart_End;\r\n";
  const ReportLayout t = Lay(TextLine(0, "before") + totals);
  EXPECT_EQ(PageOf(t, "D32"), 1);
  EXPECT_EQ(PageOf(t, "D33"), 2);
  EXPECT_EQ(PageOf(t, "999"), 2);

  // A table without "Header=": its first block (two rows joined, no rule between them) and the
  // row after it start on one page; room for two rows only moves the table on.
  const std::string plain = "@Chart_Begin;" + kStyle +
                            "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n"
                            "4,1,3;部材@c;荷重@c;\r\n4;;（kN）@c;\r\n4;D0@l;1.0@r;\r\n4;D1@l;2.0@r;\r\n@Chart_End;\r\n";
  const ReportLayout h = Lay(FillPage(32) + "\r\n" + plain);
  EXPECT_EQ(PageOf(h, "部材"), PageOf(h, "D0"));
  EXPECT_EQ(PageOf(h, "（kN）"), PageOf(h, "D0"));
}

// A one-column table of 16 pt rows: three header rows, `rows` data rows in member blocks of
// one row, and a total.
std::string ReactionTable(int rows) {
  std::string t = "@Chart_Begin;Header=3;SplitLine=1;" + kStyle +
                  "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n"
                  "4;部材@c;Ｖ@c;\r\n4;;@c;\r\n4;;（kN）@c;\r\n";
  for (int r = 1; r <= rows; ++r) t += "4;D" + std::to_string(r) + "@l;" + std::to_string(r) + ".0@r;\r\n";
  return t + "4;合  計@c;99.0@r;\r\n@Chart_End;\r\n";
}

// Where a table breaks, the part going on to the next page holds a fair share of its rows (a
// short run's height, or half of them where they are fewer), not one row and the total under
// the repeated header; a table that fits on one page and cannot break so (the part it starts
// with no more than a third of its rows) moves whole.
// A short run of lines that ends the stretch after a table goes on with the table's last rows
// rather than stand alone on a page.
TEST(Layout, TableBreaksIntoFairPartsAndTakesTheLastShortRunAlong) {
  // 13 rows and the total (224 pt) with room for the header and 12 rows: half is 112 pt,
  // seven rows; D8 and later go on.
  const ReportLayout reaction = Lay(FillPage(16 * 15 + 4) + ReactionTable(13));
  EXPECT_EQ(PageOf(reaction, "D7"), 1);
  EXPECT_EQ(PageOf(reaction, "D8"), 2);
  EXPECT_EQ(PageOf(reaction, "99.0"), 2);
  ASSERT_EQ(reaction.pages.size(), 2u);
  EXPECT_NE(FindText(reaction.pages[1], "（kN）"), nullptr);  // the header repeated

  // Room for the header and three rows only: the table moves whole, and the line above it, its
  // caption (the last line of a legend), goes with it.
  const ReportLayout moved = Lay(FillPage(16 * 8 + 14) + TextLine(14, "cap") + "\r\n" + ReactionTable(13));
  EXPECT_EQ(PageOf(moved, "cap"), 2);
  EXPECT_EQ(PageOf(moved, "部材"), 2);
  EXPECT_EQ(PageOf(moved, "D1"), 2);
  ASSERT_EQ(moved.pages.size(), 2u);
  EXPECT_EQ(FindText(moved.pages[0], "部材"), nullptr);

  // The table ends at the page foot; the four lines after it, before a page break, do not
  // stand alone on the next page: the table's last rows, a fair share, go with them.
  const std::string lines = "\r\n" + LinesRun("k", 4) + "@f;\r\n" + TextLine(0, "next");
  const ReportLayout tail = Lay(FillPage(16 * 18 + 8) + ReactionTable(13) + lines);
  EXPECT_EQ(PageOf(tail, "D1"), 1);
  EXPECT_EQ(PageOf(tail, "k1"), PageOf(tail, "99.0"));
  EXPECT_EQ(PageOf(tail, "k4"), 2);
  EXPECT_EQ(PageOf(tail, "D7"), 1);
  EXPECT_EQ(PageOf(tail, "D8"), 2);
  EXPECT_EQ(PageOf(tail, "next"), 3);
}

// The last line of a legend higher than a short run (twelve lines of 16 pt, 192 pt) is no
// caption of the table after it: when the table moves to the next page the legend stays
// whole above the room it leaves, rather than send its last lines along as the table's
// caption.  (A line at a margin of its own after a long run still goes with the table: the
// caption of TableBreaksIntoFairPartsAndTakesTheLastShortRunAlong.)
TEST(Layout, LongLegendStaysWholeWhenTheTableAfterItMovesOn) {
  std::string legend;
  for (int k = 1; k <= 12; ++k) legend += TextLine(14, "s" + std::to_string(k) + "：legend");
  // Room for the legend and the table's header and a row or two, no fair part of the table.
  const ReportLayout l = Lay(FillPage(260) + "\r\n" + legend + "\r\n" + ReactionTable(13));
  EXPECT_EQ(PageOf(l, "s1：legend"), 1);
  EXPECT_EQ(PageOf(l, "s11：legend"), 1);
  EXPECT_EQ(PageOf(l, "s12：legend"), 1);
  EXPECT_EQ(PageOf(l, "部材"), 2);
  EXPECT_EQ(PageOf(l, "99.0"), 2);
}

// A numbered sub-heading ("３）合成断面力", "1 ）隅角部") is kept with what follows it as a
// heading is: it splits a run of lines, never ends a page, and a pair of them goes on with the
// first lines after the second.
TEST(Layout, NumberedSubHeadingKeepsWithTheLinesAfterIt) {
  Block b;
  b.kind = BlockKind::Text;
  for (const char* t : {"３）合成断面力", "1 ）隅角部", "（１）コンクリートのみで", "(１)水位より上", "  12）長い見出し"}) {
    b.text = t;
    EXPECT_TRUE(IsNumberedSubHeading(b)) << Cp932ToUtf8(t);
  }
  for (const char* t : {"３）", "123）三桁", "Ｍd ＝ 1）", "ケース  1", "（１", ""}) {
    b.text = t;
    EXPECT_FALSE(IsNumberedSubHeading(b)) << Cp932ToUtf8(t);
  }
  // A long run, then the sub-heading with its four formula lines, an empty line and a legend:
  // with room for the heading and two of its lines, the heading and all four go on.
  const std::string wing = "\r\n" + LinesRun("a", 12) + TextLine(6, "３）合成断面力") + LinesRun("m", 4) + "\r\n" +
                           LinesRun("g", 10) + "\r\n" + TextLine(0, "after");
  const ReportLayout l = Lay(FillPage(16 * 15 + 10) + wing);
  EXPECT_EQ(PageOf(l, "a12"), 1);
  EXPECT_EQ(PageOf(l, "３）合成断面力"), 2);
  EXPECT_EQ(PageOf(l, "m1"), 2);
  EXPECT_EQ(PageOf(l, "m4"), 2);
  // The last sub-section of a stretch, its sub-heading over a short run, does not stand alone
  // on a page: the sub-section before it goes along.
  const std::string sections = "\r\n" + TextLine(6, "５）左中壁自重") + LinesRun("w", 2) + "\r\n" +
                               TextLine(6, "６）右中壁自重") + LinesRun("v", 2) + "@f;\r\n" + TextLine(0, "next");
  const ReportLayout last = Lay(FillPage(16 * 3 + 10) + sections);
  EXPECT_EQ(PageOf(last, "５）左中壁自重"), 2);
  EXPECT_EQ(PageOf(last, "v2"), 2);
  EXPECT_EQ(PageOf(last, "next"), 3);
  // With room for both sub-sections once the empty lines above and between them are dropped
  // (102.7 pt for their six lines of 16 pt), both stay at the foot of the page, the empty
  // lines dropped, rather than stand alone on a page of their own.
  const ReportLayout squeezed = Lay(FillPage(100) + sections);
  EXPECT_EQ(PageOf(squeezed, "５）左中壁自重"), 1);
  EXPECT_EQ(PageOf(squeezed, "v2"), 1);
  EXPECT_EQ(PageOf(squeezed, "next"), 2);
  const DrawItem* five = FindText(squeezed.pages[0], "５）左中壁自重");
  const DrawItem* six = FindText(squeezed.pages[0], "６）右中壁自重");
  ASSERT_TRUE(five && six);
  EXPECT_NEAR(six->y - five->y, 3 * 16.0, 1e-9);
  // Two sub-headings with room for both only: both go on with the lines after them.
  const ReportLayout pair = Lay(FillPage(32) + TextLine(6, "３）断面力") + TextLine(6, "１）頂  版") + LinesRun("p", 3) +
                                "\r\n" + TextLine(0, "after"));
  EXPECT_EQ(PageOf(pair, "３）断面力"), 2);
  EXPECT_EQ(PageOf(pair, "１）頂  版"), 2);
  EXPECT_EQ(PageOf(pair, "p1"), 2);
}

// A text block whose first line is a heading (or a numbered sub-heading) is a group under it:
// it moves whole to the next page where it fits on one, and where it does not, the heading
// stands again with "（続き）" at the top of each page the group goes on to, by the flow or by
// a page break inside it, above a table's repeated header rows or a text table's header.  Under
// headings that are all their page holds it breaks where the page ends.  The group ends at
// "@Text_End;", or at the next heading of its level where the block is left open.
TEST(Layout, GroupUnderAHeadingCarriesItsHeadingOnToThePagesItGoesOnTo) {
  const std::string begin = "@Text_Begin;\r\n", end = "@Text_End;\r\n";
  auto textTable = [](int rows) {
    std::string t = TextLine(8, "番号  荷重") + TextLine(8, "――――――――");
    for (int r = 1; r <= rows; ++r) t += TextLine(8, "row" + std::to_string(r));
    return t;
  };
  struct Case {
    const char* what;
    std::string markup;
    std::vector<std::pair<std::string, int>> pages;  // line and the page it must stand on
    int continuedOn;                                  // the page the heading stands on again; 0: none
    std::string under;                                // the text right under the repeated heading
    double margin;                                    // character positions of the repeated heading
    double below = 16;  // from its baseline to that of the text under it: a line; a table row's
                        // text is centred in its 16 pt row, 3 pt lower
  } const cases[] = {
      // Fourteen lines and their heading (240 pt) with room for six lines: all on page 2.
      {"a group that fits moves whole", FillPage(100) + begin + Title(3, "見出し") + LinesRun("g", 14) + end,
       {{"見出し", 2}, {"g1", 2}, {"g14", 2}}, 0, "", 0},
      // 60 lines (960 pt): the heading and 45 lines on page 1 (742.7 pt), the other 15 under
      // the heading again on page 2; the lines after the group's end go on without it.
      {"a group longer than a page", begin + Title(3, "見出し") + LinesRun("g", 60) + end + LinesRun("a", 50),
       {{"g45", 1}, {"g46", 2}, {"a1", 2}, {"a50", 3}}, 2, "g46", 0},
      {"a table in the group", TextLine(0, "before") + begin + Title(3, "見出し") + ReactionTable(60) + end,
       {{"D1", 1}, {"99.0", 2}}, 2, "部材", 0, 19},
      {"a text table in the group", TextLine(0, "before") + begin + Title(3, "見出し") + textTable(60) + end,
       {{"row1", 1}, {"row60", 2}}, 2, "番号  荷重", 0},
      {"a page break in the group", begin + Title(3, "見出し") + LinesRun("g", 3) + "@f;\r\n" + LinesRun("h", 3) + end,
       {{"g3", 1}, {"h1", 2}}, 2, "h1", 0},
      {"a numbered sub-heading heads the group",
       TextLine(0, "before") + begin + TextLine(8, "１）頂  版") + "\r\n" + ReactionTable(60) + end,
       {{"D1", 1}, {"99.0", 2}}, 2, "部材", 8, 19},
      // Under a chapter heading that is all its page holds, a group of 45 lines (736 pt with
      // its heading) fits on a page but not below it (752 pt): it stays on page 1 rather than
      // leave the chapter heading alone there, and goes on under its heading (the run's last
      // eleven lines, a short run, together).
      {"a group under a heading alone on its page", Title(1, "章") + begin + Title(3, "見出し") + LinesRun("g", 45) + end,
       {{"章", 1}, {"見出し", 1}, {"g34", 1}, {"g35", 2}, {"g45", 2}}, 2, "g35", 0},
      {"a text block without a heading", begin + LinesRun("g", 60) + end, {{"g60", 2}}, 0, "", 0},
      {"a block left open ends at the next heading of its level",
       begin + Title(3, "A") + LinesRun("g", 10) + Title(3, "B") + LinesRun("h", 60), {{"h60", 2}}, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportLayout l = Lay(c.markup);
    for (const auto& [text, page] : c.pages) EXPECT_EQ(PageOf(l, text), page) << text;
    int repeated = 0;
    for (const Page& p : l.pages)
      for (const DrawItem* t : Texts(p))
        if (t->text.find("（続き）") != std::string::npos) {
          EXPECT_EQ(repeated, 0) << "more than once: page " << p.number;
          repeated = p.number;
          // At the top of the page, at the heading's margin, the group's own lines under it.
          EXPECT_NEAR(t->y, 15 * kMm + 8.8, 1e-9);
          EXPECT_NEAR(t->x, 20 * kMm + c.margin * 5, 1e-9);
          const std::string heading = t->text.substr(0, t->text.size() - std::string("（続き）").size());
          EXPECT_TRUE(heading == "見出し" || heading == "１）頂  版") << Cp932ToUtf8(t->text);
          const DrawItem* under = FindText(p, c.under);
          ASSERT_NE(under, nullptr) << c.under;
          EXPECT_NEAR(under->y - t->y, c.below, 1e-9);
        }
    EXPECT_EQ(repeated, c.continuedOn);
  }
  // The contents list the heading once, with the page it starts on.
  const ReportLayout l = Lay(begin + Title(3, "見出し") + LinesRun("g", 60) + end);
  ASSERT_EQ(l.contents.size(), 1u);
  EXPECT_EQ(l.contents[0].page, 1);
}

// A heading, a numbered sub-heading or a caption is never the last thing on a page, whatever
// follows it and wherever the page ends above it: a table that fits on one page with nothing to
// spare, one that keeps itself whole ("Paging=1"), a figure as high as the text area, a text
// block, a chain of headings over a long run.
TEST(Layout, HeadingOrCaptionNeverEndsAPage) {
  FigureStore figs;
  // A drawing twice as high as it is wide: at 14 cm wide it is higher than the text area.
  figs.AddBundled("tall.dxf", std::string(kDxf).replace(std::string(kDxf).find("1100.0"), 6, "3000.0"));
  auto table = [](int rows, const std::string& keys) {
    std::string t = "@Chart_Begin;" + keys + kStyle +
                    "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=1;10;Switch=4;\r\n4;H@c;\r\n";
    for (int r = 1; r <= rows; ++r) t += "4;R" + std::to_string(r) + "@l;\r\n";
    return t + "@Chart_End;\r\n";
  };
  const std::string figure = "@Grap=tall.dxf;Width=14;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n";
  const struct {
    const char* what;
    std::string after;  // what follows the heading
  } followers[] = {
      {"a table of a page", "\r\n" + table(44, "Header=1;")},
      {"a table kept whole", "\r\n" + table(44, "Paging=1;")},
      {"a caption and a table kept whole", TextLine(6, "表題") + table(43, "Paging=1;")},
      {"a figure as high as the page", figure},
      {"a caption and a figure", TextLine(6, "図題") + figure},
      {"a text block", "@Text_Begin;\r\n" + LinesRun("t", 40) + "@Text_End;\r\n"},
      {"a sub-heading and a long run", TextLine(6, "１）頂  版") + LinesRun("r", 50)},
  };
  for (const auto& f : followers) {
    for (int filler = 0; filler <= 46; ++filler) {
      SCOPED_TRACE(std::string(f.what) + ", " + std::to_string(filler) + " lines above");
      std::string markup;
      for (int k = 0; k < filler; ++k) markup += TextLine(0, "F" + std::to_string(k));
      const MarkupDocument doc = ParseMarkup(markup + Title(3, "見出し") + f.after + TextLine(0, "after"));
      FixedMetrics m;
      const ReportLayout l = LayoutReport(doc, m, figs);
      for (const Page& p : l.pages) {
        const DrawItem* last = nullptr;
        double foot = 0;
        for (const DrawItem& d : p.items) {
          if (d.block < 0) continue;  // the page number
          const double bottom = d.kind == ItemKind::Text ? d.y : std::max(d.y, d.y + d.h);
          if (!last || bottom > foot - 1e-9) last = &d, foot = bottom;
        }
        ASSERT_NE(last, nullptr) << "page " << p.number << " is empty";
        const Block& b = doc.blocks[last->block];
        EXPECT_FALSE(b.kind == BlockKind::Title || IsNumberedSubHeading(b) || b.text == "表題" || b.text == "図題")
            << "page " << p.number << " ends with " << Cp932ToUtf8(b.text);
        EXPECT_LE(foot, 297 * kMm - 20 * kMm + 1e-6) << "page " << p.number;
      }
    }
  }
}

// A heading whose section does not fit below the flow goes on with the rest of its stretch
// where that fits on one page: a heading, its formulas and legend at a page foot and its
// table alone on the next page become one page (the wind and collision section of a wing).
// Where the section fits below, where the rest of the stretch is longer than a page, or where
// no more than a short run of lines stands above the heading, the heading stays.
TEST(Layout, HeadingGoesOnWithTheRestOfItsStretchWhereThatFitsOnAPage) {
  const std::string section = Title(3, "風・衝突荷重時") + LinesRun("m", 3) + "\r\n" + LinesRun("s", 5) + "\r\n" +
                              ReactionTable(6) + "@f;\r\n" + TextLine(0, "next");
  struct Case {
    const char* what;
    std::string markup;
    int headingPage;
  } const cases[] = {
      // Room for the heading and its lines (176 pt), not for the table (180 pt).
      {"the section ends the stretch", FillPage(200) + section, 2},
      {"more after the section than the next page holds", FillPage(200) + Title(3, "常時") + LinesRun("m", 3) + "\r\n" +
                                                               LinesRun("s", 5) + "\r\n" + ReactionTable(6) +
                                                               Title(3, "次") + LinesRun("n", 40),
       1},
      {"the section fits below", FillPage(380) + section, 1},
      {"a short run above the heading", LinesRun("f", 5) + Title(3, "風・衝突荷重時") + LinesRun("m", 44) + "@f;\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportLayout l = Lay(c.markup);
    const std::string heading = c.what[0] == 'm' ? "常時" : "風・衝突荷重時";
    EXPECT_EQ(PageOf(l, heading), c.headingPage);
    EXPECT_EQ(PageOf(l, "m1"), c.headingPage);
  }
}

// A line over lines indented further (a label over its items: "曲げ応力度" over "照査位置",
// "全断面圧縮" and "部材端の有効高" in the calculation conditions) starts on one page with
// them: the whole group where it is no higher than a short run, else the label with its first
// two items.  Lines at one margin are no group.
TEST(Layout, LabelGoesOnWithTheItemsIndentedUnderIt) {
  auto run = [](const char* prefix, int margin, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += TextLine(margin, prefix + std::to_string(k));
    return s;
  };
  // 44 lines of a long run (704 pt), then the label and its three items in the same run: room
  // for the label and one item.
  const std::string after = run("d", 8, 20) + "\r\n" + TextLine(0, "after");
  const ReportLayout group = Lay(run("c", 8, 44) + TextLine(8, "曲げ応力度") + TextLine(10, "照査位置") +
                                 TextLine(10, "全断面圧縮") + TextLine(10, "部材端の有効高") + after);
  EXPECT_EQ(PageOf(group, "c44"), 1);
  EXPECT_EQ(PageOf(group, "曲げ応力度"), 2);
  EXPECT_EQ(PageOf(group, "照査位置"), 2);
  EXPECT_EQ(PageOf(group, "部材端の有効高"), 2);
  // A label over more items than a short run holds goes on with its first two.
  const ReportLayout longer = Lay(run("c", 8, 44) + TextLine(8, "label") + run("i", 10, 20) + after);
  EXPECT_EQ(PageOf(longer, "label"), 2);
  EXPECT_EQ(PageOf(longer, "i2"), 2);
  // The same lines at one margin: the page is filled.
  const ReportLayout flat = Lay(run("c", 8, 44) + run("x", 8, 4) + after);
  EXPECT_EQ(PageOf(flat, "x2"), 1);
  EXPECT_EQ(PageOf(flat, "x3"), 2);
}

// A text table (lines aligned with blanks under a rule of "―") moves whole to the next page
// when it fits on one, the lines of its run before it going along; a longer one repeats its
// header lines and rule above its rows on each page it goes on to.
TEST(Layout, TextTableMovesWholeOrRepeatsItsHeader) {
  auto table = [](int rows) {
    std::string t = TextLine(8, "鉄筋径  定着長  最小曲げ半径") + TextLine(8, "（mm）  （mm）     （mm）") +
                    TextLine(8, "――――――――――――――");
    for (int r = 1; r <= rows; ++r) t += TextLine(8, "row" + std::to_string(r));
    return t;
  };
  // Heading, table of 16 lines (256 pt), room for six lines: all on the next page.
  const ReportLayout whole = Lay(FillPage(100) + Title(3, "定着長・最小曲げ半径") + table(13) + Title(3, "使用鉄筋"));
  EXPECT_EQ(PageOf(whole, "定着長・最小曲げ半径"), 2);
  EXPECT_EQ(PageOf(whole, "鉄筋径  定着長  最小曲げ半径"), 2);
  EXPECT_EQ(PageOf(whole, "row13"), 2);
  // A line of the run before the table goes with it.
  const ReportLayout lead = Lay(FillPage(100) + "\r\n" + TextLine(8, "杭本数 ：13") + table(13) + "\r\n");
  EXPECT_EQ(PageOf(lead, "杭本数 ：13"), 2);
  EXPECT_EQ(PageOf(lead, "row1"), 2);
  // Sixty rows: the rows on the second page stand under the header again.
  const ReportLayout longer = Lay(TextLine(0, "before") + table(60) + "\r\n");
  ASSERT_EQ(longer.pages.size(), 2u);
  const Page& p2 = longer.pages[1];
  const DrawItem* head = FindText(p2, "鉄筋径  定着長  最小曲げ半径");
  const DrawItem* rule = FindText(p2, "――――――――――――――");
  const DrawItem* last = FindText(p2, "row60");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(rule, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(head->y, 15 * kMm + 8.8, 1e-9);
  int firstRow = 0;
  for (int r = 1; r <= 60 && firstRow == 0; ++r)
    if (PageOf(longer, "row" + std::to_string(r)) == 2) firstRow = r;
  ASSERT_GT(firstRow, 2);
  EXPECT_NEAR(FindText(p2, "row" + std::to_string(firstRow))->y, rule->y + 16, 1e-9);
}

// A table without "Header=" whose first block is a header (no cell a number) repeats it on the
// pages it goes on to; one that starts with numbers repeats nothing.
TEST(Layout, TableWithoutHeaderKeyRepeatsTheHeaderItStartsWith) {
  auto table = [](const std::string& first) {
    std::string t = "@Chart_Begin;" + kStyle +
                    "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n" + first;
    for (int r = 0; r < 60; ++r) t += "4;" + std::to_string(r + 1) + "@c;" + std::to_string(r) + ".5@r;\r\n";
    return t + "@Chart_End;\r\n";
  };
  const ReportLayout named = Lay(table("4,1,3;節点@c;Ｘ座標@c;\r\n4;番号@c;（m）@c;\r\n"));
  ASSERT_EQ(named.pages.size(), 2u);
  EXPECT_NE(FindText(named.pages[1], "節点"), nullptr);
  EXPECT_NE(FindText(named.pages[1], "（m）"), nullptr);
  const ReportLayout numbers = Lay(table("4;0@c;-0.5@r;\r\n"));
  ASSERT_EQ(numbers.pages.size(), 2u);
  EXPECT_EQ(FindText(numbers.pages[1], "-0.5"), nullptr);
}

// A cell text wider than its cell is set condensed into it: it crosses no rule.
TEST(Layout, CellTextWiderThanItsCellIsCondensed) {
  const ReportLayout l = Lay("@Chart_Begin;" + kStyle +
                             "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=3;9;10;6;Switch=4;\r\n"
                             "4;（kN･m/m）@c;（kN･m/m）@r;ab@l;\r\n@Chart_End;\r\n");
  const double left = 20 * kMm;
  const double cells[4] = {left, left + 45, left + 95, left + 125};
  int k = 0;
  for (const DrawItem* d : Texts(l.pages[0])) {
    ASSERT_LT(k, 3);
    SCOPED_TRACE(k);
    EXPECT_GE(d->x, cells[k] + 0.5 - 1e-9);
    EXPECT_LE(d->x + d->w, cells[k + 1] - 0.5 + 1e-9);
    // 10 positions into 9 (less a fifth of a position): 43 / 50; into 10: 48 / 50; "ab" as is.
    EXPECT_NEAR(d->font.scale, k == 0 ? 43.0 / 50 : (k == 1 ? 48.0 / 50 : 1.0), 1e-9);
    ++k;
  }
  EXPECT_EQ(k, 3);
}

// A table in the flow keeps its indent while it fits; one that its indent would carry past
// the text area's right edge (175 mm wide: 496 pt) moves left until it ends there, and one
// wider than the text area is condensed to the area's width from its left edge.
void ExpectIndentedTableThatWouldPassTheRightEdgeToMoveLeft() {
  const double left = 20 * kMm, right = (210 - 15) * kMm;
  const struct {
    int margin, columns;  // columns of 10 characters of 5 pt: 50 pt each
    double expectedLeft;
  } cases[] = {
      {8, 4, left + 40},             // 200 pt from 40 pt in: fits
      {12, 9, right - 450},          // 450 pt from 60 pt in would end 14 pt past the edge
      {0, 11, left},                 // 550 pt: wider than the area, condensed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    std::string chart = "@Chart_Begin;" + kStyle + "LeftMargin=" + std::to_string(c.margin) +
                        ";VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=" + std::to_string(c.columns) + ";";
    std::string row = "4;";
    for (int k = 0; k < c.columns; ++k) chart += "10;", row += (k == 0 ? "first@l;" : "x@l;");
    chart += "Switch=4;\r\n" + row + "\r\n@Chart_End;\r\n";
    const ReportLayout l = Lay(chart);
    const DrawItem* first = FindText(l.pages[0], "first");
    ASSERT_NE(first, nullptr);
    // Half a position inside the rule; the condensed table's positions are 496 / 550 as wide.
    const double unit = c.columns * 50.0 > right - left ? 5.0 * (right - left) / (c.columns * 50.0) : 5.0;
    EXPECT_NEAR(first->x, c.expectedLeft + unit / 2, 1e-9);
    double rightmost = 0;
    for (const DrawItem& d : l.pages[0].items)
      if (d.kind == ItemKind::Line) rightmost = std::max(rightmost, std::max(d.x, d.x + d.w));
    EXPECT_LE(rightmost, right + 1e-6);
  }
}

TEST(Layout, CaptionAlignmentTokenPlacesTheCaptionOverTheTable) {
  // Two columns of 10 and 8 characters from margin 4: the table runs from 20 mm + 20 pt to
  // 90 pt further.  The token is not shown.
  struct Case {
    std::string caption, shown;
    double left;  // expected x of the caption from the table's left border
  };
  const Case cases[] = {
      {"表題", "表題", 0},                            // no token: at the left border
      {"・頂版@l", "・頂版", 0},                      // left
      {"（1.000 m）@r", "（1.000 m）", 90 - 55},      // 2 full + 7 half widths = 55 pt
      {"中央@c", "中央", (90 - 20) / 2.0},            // centred
      {"・頂版@2l", "・頂版", 0},                     // a span means nothing for a caption
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const ReportLayout l = Lay("@Chart_Begin;" + kStyle +
                               "LeftMargin=4;VAlign=center;TableBorder=0.4;CellBorder=0.4;Caption=" +
                               c.caption + ";\r\nColumn=2;10;8;Switch=4;\r\n4,1,2,3;a@l;b@r;\r\n@Chart_End;\r\n");
    const DrawItem* cap = FindText(l.pages[0], c.shown);
    ASSERT_NE(cap, nullptr);
    EXPECT_NEAR(cap->x, 20 * kMm + 20 + c.left, 1e-9);
    for (const DrawItem& d : l.pages[0].items) {
      if (d.kind == ItemKind::Text) {
        EXPECT_EQ(d.text.find('@'), std::string::npos) << d.text;
      }
    }
  }
  // The table under the caption keeps to the text area, too.
  ExpectIndentedTableThatWouldPassTheRightEdgeToMoveLeft();
}

// A table of `columns` columns of 10 characters (50 pt each) and `rows` rows whose first cell
// reads name + row number.
std::string SimpleTable(const std::string& head, int margin, int columns, int rows, const std::string& name) {
  std::string chart = "@Chart_Begin;" + head + kStyle + "LeftMargin=" + std::to_string(margin) +
                      ";VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=" + std::to_string(columns) + ";";
  for (int k = 0; k < columns; ++k) chart += "10;";
  chart += "Switch=4;\r\n";
  for (int r = 0; r < rows; ++r) {
    chart += "4;" + name + std::to_string(r) + "@l;";
    for (int k = 1; k < columns; ++k) chart += "x@l;";
    chart += "\r\n";
  }
  return chart + "@Chart_End;\r\n";
}

TEST(Layout, TableAfterANextPosTableStandsBesideIt) {
  const double left = 20 * kMm, right = (210 - 15) * kMm, area = right - left;  // 496 pt
  struct Case {
    const char* what;
    int firstColumns, secondMargin, secondColumns;
    bool beside;
    double secondLeft;  // from the text area's left edge, points
    double scale;       // of the second table's character positions
  };
  const Case cases[] = {
      {"at its own indent", 2, 30, 2, true, 150, 1.0},            // first ends at 140 pt
      {"right of an overlapping first", 4, 30, 2, true, 250, 1.0},  // first ends at 240 pt, 10 pt gap
      {"condensed to the edge", 4, 30, 5, true, 250, (area - 250) / 250},
      // 246 of 400 pt is under 0.75: below, moved left to end at the edge as any table.
      {"below when too narrow", 4, 30, 8, false, area - 400, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportLayout l = Lay(TextLine(8, "walls") + SimpleTable("NextPos=0;", 8, c.firstColumns, 1, "L") +
                               SimpleTable("", c.secondMargin, c.secondColumns, 3, "R") + TextLine(0, "after"));
    ASSERT_EQ(l.pages.size(), 1u);
    const DrawItem* l0 = FindText(l.pages[0], "L0");
    const DrawItem* r0 = FindText(l.pages[0], "R0");
    const DrawItem* r2 = FindText(l.pages[0], "R2");
    const DrawItem* after = FindText(l.pages[0], "after");
    ASSERT_TRUE(l0 && r0 && r2 && after);
    const double unit = 5.0 * c.scale;
    EXPECT_NEAR(r0->x, left + c.secondLeft + unit / 2, 1e-9);
    if (c.beside) {
      EXPECT_NEAR(r0->y, l0->y, 1e-9);
    } else {
      EXPECT_GT(r0->y, l0->y + 5);
    }
    EXPECT_GT(after->y, r2->y);  // the flow goes on below the taller table
    double rightmost = 0;
    for (const DrawItem& d : l.pages[0].items)
      if (d.kind == ItemKind::Line) rightmost = std::max(rightmost, std::max(d.x, d.x + d.w));
    EXPECT_LE(rightmost, right + 1e-6);
  }
  // Without a table after it, the flow goes on below the marked table.
  const ReportLayout l = Lay(SimpleTable("NextPos=0;", 8, 2, 3, "L") + TextLine(0, "after"));
  EXPECT_GT(FindText(l.pages[0], "after")->y, FindText(l.pages[0], "L2")->y);
}

TEST(Layout, SpreadCellsSpaceTheirCharactersAcrossTheCell) {
  const ReportLayout l = Lay("@Chart_Begin;" + kStyle +
                             "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=1;12;Switch=4;\r\n"
                             "4;部材名@e;\r\n@Chart_End;\r\n");
  const auto t = Texts(l.pages[0]);
  ASSERT_EQ(t.size(), 3u);
  // A cell of 60 pt: 2.5 pt pads, three characters of 10 pt, two equal gaps of 12.5 pt.
  EXPECT_NEAR(t[0]->x, 20 * kMm + 2.5, 1e-9);
  EXPECT_NEAR(t[1]->x, 20 * kMm + 2.5 + 10 + 12.5, 1e-9);
  EXPECT_NEAR(t[2]->x + t[2]->w, 20 * kMm + 60 - 2.5, 1e-9);
}

// A bitmap header of w x h pixels: all the layout reads of a picture.
std::string Bitmap(int w, int h) {
  std::string bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = static_cast<char>(w);
  bmp[22] = static_cast<char>(h);
  return bmp;
}

// A figure in a cell over several rows is fitted into them and leaves their heights alone; a
// figure in a one-row cell makes its row as high as the figure is at the cell's width.
// Columns of 10 and 20 characters (50 and 100 pt), rows of 16 pt, a picture of 40 x 30.
TEST(Layout, FigureCellsFitTheRowsTheySpanOrGrowTheirOneRow) {
  struct Case {
    const char* cell;
    double chartHeight;  // points
    double figW, figH;   // the figure fitted into the cell less 2 pt on each side
  } const cases[] = {
      // Four rows of 16 pt: an area of 96 x 60 pt, so the height governs (k = 2).
      {"{@Grap=pic.bmp;}@c/4", 64, 80, 60},
      // One row grown to 100 x 30 / 40 + 4 = 79 pt, the other three rows 16 pt each.
      {"{@Grap=pic.bmp;}@c", 79 + 3 * 16, 96, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    FigureStore figs;
    figs.AddBundled("pic.bmp", Bitmap(40, 30));
    const std::string chart = "@Chart_Begin;" + kStyle +
                              "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;20;Switch=4;\r\n"
                              "4;r0@c;" + std::string(c.cell) + ";\r\n4;r1@c;;\r\n4;r2@c;;\r\n4;r3@c;;\r\n@Chart_End;\r\n";
    const ReportLayout l = Lay(chart + TextLine(0, "after"), &figs);
    const Page& p = l.pages[0];
    const DrawItem* fig = nullptr;
    for (const DrawItem& d : p.items)
      if (d.kind == ItemKind::Figure) fig = &d;
    ASSERT_NE(fig, nullptr);
    EXPECT_NEAR(fig->w, c.figW, 1e-9);
    EXPECT_NEAR(fig->h, c.figH, 1e-9);
    EXPECT_NEAR(fig->x, 20 * kMm + 50 + 2 + (96 - c.figW) / 2, 1e-9);  // centred in its cell
    // The line after the table: below all four rows and the 4 pt under the table.
    EXPECT_NEAR(FindText(p, "after")->y, 15 * kMm + c.chartHeight + 4 + 8.8, 1e-9);
  }
}

// A table in the flow keeps clear of a positioned object that stands beside its rows in the
// table's right half: it is set condensed to end 2 pt short of it.  The table: 80 characters
// of 5 pt from 20 mm to 20 mm + 400 pt, three rows of 16 pt from 15 mm.
TEST(Layout, TableInTheFlowKeepsClearOfAPositionedObjectBesideIt) {
  const double left = 20 * kMm, natural = left + 400;
  struct Case {
    const char* what;
    double boxLeft, boxTop;  // mm
    bool boxFirst;           // the object's line stands before the table's
    bool pageBreak;          // a page break between the table and the object
    bool pageFull;           // lines before the table leave no room for it on the first page
    double right;            // the table's right border, points
  } const cases[] = {
      {"beside, after the table", 120, 20, false, false, false, 120 * kMm - 2},
      {"beside, before the table", 120, 20, true, false, false, 120 * kMm - 2},
      {"beside the left half", 60, 20, false, false, false, natural},
      {"below the rows", 120, 40, false, false, false, natural},
      {"right of the table", 165, 20, false, false, false, natural},
      {"on the next page", 120, 20, false, true, false, natural},
      // The table moves to the next page: an object after it lands there beside it, one before
      // it stays on the page the table leaves.
      {"after a table that moves on", 120, 20, false, false, true, 120 * kMm - 2},
      {"before a table that moves on", 120, 20, true, false, true, natural},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char box[200];
    std::snprintf(box, sizeof box,
                  "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=%.2f;Left=%.2f;"
                  "Height=10.00;Width=30.00;Text=注\r\n",
                  c.boxTop, c.boxLeft);
    const std::string chart = "@Chart_Begin;" + kStyle +
                              "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;40;40;Switch=4;\r\n"
                              "4;aa@l;bb@r;\r\n4;cc@l;dd@r;\r\n4;ee@l;ff@r;\r\n@Chart_End;\r\n";
    const std::string markup = (c.pageFull ? FillPage(0) : "") +
                               (c.boxFirst ? box + chart : chart + (c.pageBreak ? "@f;\r\n" : "") + box);
    const ReportLayout l = Lay(markup);
    ASSERT_EQ(PageOf(l, "bb"), c.pageFull ? 2 : 1);
    const Page& p = l.pages[c.pageFull ? 1 : 0];
    double right = 0;
    for (const DrawItem& d : p.items)
      if (d.kind == ItemKind::Line) right = std::max(right, d.x + std::max(d.w, 0.0));
    EXPECT_NEAR(right, c.right, 1e-9);
    // The texts are condensed with the columns: "bb" ends half a position short of the border.
    const DrawItem* bb = FindText(p, "bb");
    ASSERT_NE(bb, nullptr);
    const double scale = (c.right - left) / 400;
    EXPECT_NEAR(bb->font.scale, scale, 1e-9);
    EXPECT_NEAR(bb->x + bb->w, c.right - 2.5 * scale, 1e-9);
  }
}

// A contents block longer than two pages breaks on every page it fills: no entry stands
// below the text area (20 mm above the paper's foot), where the page number is.
void ExpectLongContentsToBreakOnEveryPage() {
  std::string body;
  for (int k = 0; k < 120; ++k) body += Title(1, "H" + std::to_string(k)) + TextLine(0, "t");
  const ReportLayout l = Lay(TextLine(0, "cover") + "@f;\r\n@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n" +
                             "@Head=目　次;\r\n@Section1;FontName=ＭＳ ゴシック;FontSize=10.0;Line=1;\r\n"
                             "@Contents_End;\r\n@f;\r\n" + body);
  ASSERT_EQ(l.contents.size(), 120u);
  const double bottom = (297 - 20) * kMm;
  int pagesWithEntries = 0;
  for (const Page& p : l.pages) {
    bool entries = false;
    for (const DrawItem* d : Texts(p)) {
      if (d->text.rfind("H", 0) != 0 || d->text.size() > 4) continue;
      entries = true;
      EXPECT_LE(d->y, bottom) << d->text << " on page " << p.number;
    }
    pagesWithEntries += entries;
  }
  EXPECT_GE(pagesWithEntries, 3);  // 120 entries of 18 pt: more than two pages
  EXPECT_NE(FindText(l.pages[1], "H0"), nullptr);
  ASSERT_NE(FindText(l.pages[3], "H119"), nullptr);
}

TEST(Layout, ContentsListsHeadingsWithTheirPageNumbers) {
  const std::string contents =
      "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n@Head=目　次;\r\n"
      "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\r\n"
      "@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n"
      "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n@Contents_End;\r\n\r\n";
  const ReportLayout l = Lay(TextLine(0, "cover") + "@f;\r\n" + contents + "@f;\r\n" + Title(1, "１．設計条件") +
                             TextLine(0, "x") + "@f;\r\n" + TextLine(0, "y") + Title(2, "１．１　荷重") + "@f;\r\n" +
                             "@Page;Orientation=2\r\n" + Title(3, "(1) 表") + "@f;\r\n");
  ASSERT_EQ(l.pages.size(), 5u);
  ASSERT_EQ(l.contents.size(), 3u);
  EXPECT_EQ(l.contents[0].page, 3);
  EXPECT_EQ(l.contents[1].page, 4);
  EXPECT_EQ(l.contents[2].page, 5);
  const Page& c = l.pages[1];
  ASSERT_NE(FindText(c, "目　次"), nullptr);
  const DrawItem* e1 = FindText(c, "１．設計条件");
  const DrawItem* e2 = FindText(c, "１．１　荷重");
  ASSERT_TRUE(e1 && e2);
  EXPECT_NEAR(e2->x - e1->x, 10, 1e-9);  // level 2 two positions further in
  // Each entry's page number stands on its line, right-aligned at the text area's edge.
  for (const auto& [entry, page] : {std::pair{e1, "3"}, std::pair{e2, "4"}}) {
    bool found = false;
    for (const DrawItem& d : c.items)
      if (d.kind == ItemKind::Text && d.text == page && std::abs(d.y - entry->y) < 1e-9) {
        found = true;
        EXPECT_NEAR(d.x + d.w, 195 * kMm, 1e-9);
      }
    EXPECT_TRUE(found) << page;
  }
  // The cover carries no page number, the other pages do.
  EXPECT_EQ(FindText(l.pages[0], "- 1 -"), nullptr);
  EXPECT_NE(FindText(l.pages[2], "- 3 -"), nullptr);
  ExpectLongContentsToBreakOnEveryPage();
}

// In a joined report the contents block is followed by an empty line and the first chapter
// with no page break between them: the chapter starts on a page of its own all the same.
TEST(Layout, FirstChapterAfterTheContentsStartsOnANewPage) {
  const std::string joined =
      TextLine(0, "cover") + "@f;\r\n@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n@Head=目　次;\r\n"
      "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\r\n@Contents_End;\r\n\r\n" +
      Title(1, "入力データ") + TextLine(0, "x") + "@f;\r\n" + Title(1, "設計条件") + TextLine(0, "y") + "@f;\r\n";
  const ReportLayout l = Lay(joined);
  ASSERT_EQ(l.pages.size(), 4u);
  ASSERT_EQ(l.contents.size(), 2u);
  EXPECT_EQ(l.contents[0].page, 3);
  EXPECT_EQ(l.contents[1].page, 4);
  EXPECT_NE(FindText(l.pages[2], "入力データ"), nullptr);
  EXPECT_NE(FindText(l.pages[3], "設計条件"), nullptr);
  // The chapter's heading stands at the top of its page: the empty line after the contents
  // block does not push it down.
  const DrawItem* h = nullptr;
  for (const DrawItem* d : Texts(l.pages[2]))
    if (d->text == "入力データ") h = d;
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->y, 15 * kMm + 8.8, 1e-9);
}

TEST(Equation, FractionIsTallerThanItsPartsAndRootCoversItsRadicand) {
  FixedMetrics m;
  const FontSpec f{"ＭＳ 明朝", 10, 1};
  const EquationBox a = LayoutEquation("a", f, m);
  const EquationBox frac = LayoutEquation("@frac{a}{b}", f, m);
  EXPECT_GT(frac.ascent + frac.descent, 2 * (a.ascent + a.descent) * 0.9);
  EXPECT_GT(frac.ascent, a.ascent);
  const EquationBox nested = LayoutEquation("@frac{@frac{a}{b}}{c}", f, m);
  EXPECT_GT(nested.ascent + nested.descent, frac.ascent + frac.descent);

  const EquationBox root = LayoutEquation("@sqrt{@frac{x}{y}}", f, m);
  // The radicand's items lie under the root's top stroke, which reaches past them.
  double top = 1e9, right = -1e9, radLeft = 1e9, radRight = -1e9, radTop = 1e9;
  for (const DrawItem& d : root.items) {
    if (d.kind == ItemKind::Polyline) {
      for (const PointF& p : d.points) {
        top = std::min(top, p.y);
        right = std::max(right, p.x);
      }
    } else if (d.kind == ItemKind::Text) {
      radLeft = std::min(radLeft, d.x);
      radRight = std::max(radRight, d.x + m.Width(d.font, d.text));
      radTop = std::min(radTop, d.y - m.Ascent(d.font));
    }
  }
  EXPECT_LT(top, radTop);
  EXPECT_GE(right, radRight);
  EXPECT_GT(radLeft, 0);
  EXPECT_GE(root.ascent, -top);

  // Sized parentheses and the integral grow with their contents.
  const EquationBox paren = LayoutEquation("@(@frac{a}{b}@)", f, m);
  EXPECT_GE(paren.ascent + paren.descent, frac.ascent + frac.descent);
  EXPECT_GT(paren.width, frac.width);
  const EquationBox integral = LayoutEquation("@int{l;0}{Ｐ_{ah }･ｄ_{x}}", f, m);
  EXPECT_GT(integral.ascent + integral.descent, a.ascent + a.descent);
  EXPECT_GT(integral.width, m.Width(f, "Ｐ･ｄ"));
}

// A bracketed formula split over two equation lines: the first line opens the brace, the next
// closes it; each draws its one side and no markup shows as text.
TEST(Equation, BraceSplitOverTwoLinesDrawsOneSideOnEach) {
  FixedMetrics m;
  const FontSpec f{"ＭＳ 明朝", 10, 1};
  struct Case {
    const char* body;
    int sides;
    bool leftOfText;  // with one side: the side lies left of every text (else right of it)
  };
  const Case cases[] = {
      {"Ｑ＝Ａ@{ab@}", 2, false},
      {"＝2×@{3×4＋5", 1, true},
      {"　＋@frac{1}{2}×6@}", 1, false},
      {"＝2×@(3＋5", 1, true},
      {"＋6@)", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const EquationBox box = LayoutEquation(c.body, f, m);
    std::vector<double> sideX;
    double textLeft = 1e9, textRight = -1e9;
    for (const DrawItem& d : box.items) {
      if (d.kind == ItemKind::Polyline) {
        double x = 0;
        for (const PointF& p : d.points) x += p.x / d.points.size();
        sideX.push_back(x);
      } else if (d.kind == ItemKind::Text) {
        EXPECT_EQ(Cp932ToUtf8(d.text).find('@'), std::string::npos) << Cp932ToUtf8(d.text);
        textLeft = std::min(textLeft, d.x);
        textRight = std::max(textRight, d.x + m.Width(d.font, d.text));
      }
    }
    ASSERT_EQ(static_cast<int>(sideX.size()), c.sides);
    if (c.sides == 1) {
      if (c.leftOfText)
        EXPECT_LT(sideX[0], textRight);
      else
        EXPECT_GE(sideX[0], textRight - 1e-9);
    }
    EXPECT_GE(box.width, textRight - 1e-9);
  }
}

}  // namespace
}  // namespace vek::view
