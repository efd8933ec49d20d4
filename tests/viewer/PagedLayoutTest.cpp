// The paged layout (each page laid out again from where it begins, when it is asked for) gives
// the pages of the whole layout, item by item: with every rule that carries something from one
// page to the next (contents, headings kept with what follows, tables going on with their
// header, tables moved whole, tables beside each other or narrowed beside a positioned object,
// figures in cells, text tables repeating their header, orientation changes).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SamePages.h"
#include "MarkupLines.h"
#include "viewer/core/PageLayout.h"

namespace vek::view {
namespace {

const std::string kStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

using markup_lines::TextLine;
using markup_lines::Title;

std::string Lines(const std::string& prefix, int n, int margin = 8) {
  std::string s;
  for (int i = 0; i < n; ++i) s += TextLine(margin, prefix + std::to_string(i) + " Ｍ@_{max} ＝ 1.25 (kN･m)");
  return s;
}

std::string Contents() {
  return "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n@Head=目次;\r\n"
         "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\r\n@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n"
         "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n@Contents_End;\r\n";
}

// A table of `rows` rows under `header` header rows; every third row's first cell spans three
// rows (the positions of a member), a total row at its end.
std::string Table(const std::string& keys, int margin, int rows, int header = 1) {
  std::string t = "@Chart_Begin;" + keys + kStyle + "LeftMargin=" + std::to_string(margin) +
                  ";VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=4;10;12;12;12;Switch=4;\r\n";
  for (int h = 0; h < header; ++h) t += "4;部材@c;Ｍ@c;Ｎ@c;Ｓ@c;\r\n";
  for (int r = 0; r < rows; ++r)
    t += "4;" + std::string(r % 3 == 0 ? "m" + std::to_string(r / 3) + "@l/3" : "") + ";" + std::to_string(r) +
         ".25@r;-3.50@r;12.00@r;\r\n";
  return t + "4;合  計@c;1.0@r;2.0@r;3.0@r;\r\n@Chart_End;\r\n";
}

// A bitmap header of w x h pixels.
std::string Bitmap(int w, int h) {
  std::string bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = static_cast<char>(w);
  bmp[22] = static_cast<char>(h);
  return bmp;
}

const char* const kDxf =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$EXTMIN\r\n10\r\n0.0\r\n20\r\n0.0\r\n9\r\n$EXTMAX\r\n10\r\n1500.0\r\n20\r\n"
    "1100.0\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n11\r\n"
    "1500.0\r\n21\r\n1100.0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

// A report of every kind of block over some dozens of pages.
std::string Report() {
  std::string s = TextLine(0, "表紙") + "@f;\r\n" + Contents() + "@f;\r\n";
  for (int ch = 1; ch <= 6; ++ch) {
    const std::string n = std::to_string(ch);
    s += Title(1, n + "．章") + "\r\n" + Lines("c" + n + "-", 30 + 7 * ch);
    s += Title(2, n + "．１　式") + "@equation_Begin;" + kStyle +
         "LeftMargin=10;\r\nＰ_{h1} ＝ @frac{0.5×18.0×@sqrt{ｈ^{2}＋1.0}}{@(1＋@frac{ａ}{ｂ}@)}\r\n@equation_End;\r\n";
    s += TextLine(4, "図－" + n + " 断面") + "@Grap=box1.dxf;Width=12;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n";
    s += Title(3, "（" + n + "）表") + TextLine(4, "表－" + n) + Table("Header=1;SplitLine=1;", 4, 20 * ch);
    s += "\r\n" + TextLine(8, "１）合成断面力") + Lines("s" + n + "-", 5, 10);
    // A text table that goes on over a page with its header.
    s += TextLine(8, "鉄筋径  定着長") + TextLine(8, "――――――――") ;
    for (int r = 0; r < 10 + 12 * (ch % 3); ++r) s += TextLine(8, "D" + std::to_string(r) + "      " + std::to_string(100 + r));
    // A table beside another, and one beside a text box.
    s += "\r\n" + Table("NextPos=0;", 4, 2) + Table("", 30, 3);
    s += "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=60;Left=150;"
         "Height=10.00;Width=30.00;Text=注\\n二行目\r\n";
    s += "@Circle;Top=200;Left=100;Height=10;Width=10;BStile=1;BWidth=0.3;\r\n";
    // Figures in cells, one over three rows.
    s += "@Chart_Begin;" + kStyle +
         "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;20;Switch=4;\r\n"
         "4;r0@c;{@Grap=pic.bmp;}@c/3;\r\n4;r1@c;;\r\n4;r2@c;;\r\n4;r3@c;{@Grap=box1.dxf;}@c;\r\n@Chart_End;\r\n";
    s += "@Text_Begin;\r\n" + Lines("k" + n + "-", 12) + "@Text_End;\r\n\r\n\r\n";
    if (ch == 3) s += "@Page;Orientation=2\r\n" + Table("Header=2;", 0, 90, 2) + "@Page;Orientation=1\r\n";
    s += "@f;\r\n";
  }
  return s;
}

void ExpectSameAsWhole(const std::string& markup) {
  FixedMetrics m;
  FigureStore wholeFigures, pagedFigures;
  for (FigureStore* f : {&wholeFigures, &pagedFigures}) {
    f->AddBundled("box1.dxf", kDxf);
    f->AddBundled("pic.bmp", Bitmap(40, 30));
  }
  const MarkupDocument wholeDoc = ParseMarkup(markup), pagedDoc = ParseMarkup(markup);
  const ReportLayout whole = LayoutReport(wholeDoc, m, wholeFigures);
  PagedLayout paged(pagedDoc, m, pagedFigures);
  EXPECT_FALSE(paged.Cut());
  test::ExpectSamePages(whole, paged);
}

TEST(PagedLayout, PagesLaidOutOneByOneAreThoseOfTheWholeLayout) {
  const std::string report = Report();
  struct Case {
    const char* what;
    std::string markup;
  } const cases[] = {
      {"a report of every kind of block", report},
      {"no block", ""},
      {"a page break at the end", TextLine(0, "a") + "@f;\r\n"},
      {"contents over three pages", [] {
         std::string s = Contents();
         for (int k = 0; k < 120; ++k) s += Title(1 + k % 3, "見出し" + std::to_string(k)) + TextLine(0, "x");
         return s;
       }()},
      {"a table over many pages", Table("Header=1;SplitLine=1;", 0, 600)},
      {"a table moved whole to the next page", Lines("a", 40) + Table("Header=1;", 0, 14)},
      // 39 lines leave 119.7 pt: the caption and the table as the document sets it (a row of
      // 79 pt for the figure in its 100 pt cell) do not fit and go on to the next page, where
      // a text box beside the table narrows it to 0.74 (a row of 59.6 pt); laid out again from
      // the first page, the table is as the document sets it again.
      {"a table narrowed beside a text box, its caption at a page foot",
       Lines("a", 39, 0) + TextLine(4, "表－1") + "@Chart_Begin;" + kStyle +
           "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;20;Switch=4;\r\n"
           "4;r0@c;x@c;\r\n4;r1@c;{@Grap=pic.bmp;}@c;\r\n4;r2@c;y@c;\r\n@Chart_End;\r\n"
           "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=25;Left=60;"
           "Height=10.00;Width=30.00;Text=注\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsWhole(c.markup);
    if (HasFatalFailure()) return;
  }
}

// The rules that look at the lines around a page foot (runs ending a stretch with their last
// lines together, sub-sections squeezed at a page foot once their empty lines are dropped,
// labels over their items, a table beside another at a page foot, a group under a heading
// going on under its heading again, a heading carried on with a table that keeps itself whole,
// a heading going on with the rest of its stretch), with the page foot at each line of them in
// turn: each page laid out again from where it begins is the whole layout's.
TEST(PagedLayout, PagesBeginningAmidTheKeepingRulesAreThoseOfTheWholeLayout) {
  const std::string rules = "\r\n" + Lines("r", 14) + TextLine(6, "３）合成断面力") + Lines("m", 4) + "\r\n" +
                            TextLine(8, "曲げ応力度") + Lines("i", 3, 10) + Lines("t", 30) + "\r\n@Text_Begin;\r\n" +
                            Title(3, "断面力計算条件") + Lines("g", 30) + Table("Header=1;", 4, 30) + "@Text_End;\r\n" +
                            Title(3, "見出し") + TextLine(4, "表題") + Table("Paging=1;", 4, 43) + Lines("y", 20) +
                            Title(3, "風・衝突荷重時") + Lines("e", 3) + "\r\n" + Table("Header=1;", 4, 6) + "@f;\r\n" +
                            TextLine(6, "５）左中壁自重") + Lines("w", 2) + "\r\n\r\n" + TextLine(6, "６）右中壁自重") +
                            Lines("v", 2) + "\r\n" + Table("NextPos=0;", 4, 3) + Table("", 30, 4) + Lines("z", 3) +
                            "@f;\r\n" + TextLine(0, "next");
  for (int lines = 20; lines <= 46; ++lines) {
    SCOPED_TRACE(lines);
    ExpectSameAsWhole(Lines("a", lines, 0) + rules + Lines("b", lines, 0) + rules);
    if (HasFatalFailure()) return;
    // A heading and a caption at a page foot over a table that keeps itself whole: the two go
    // on with the table's start.
    ExpectSameAsWhole(Lines("a", lines, 0) + Title(3, "見出し") + TextLine(4, "表題") + Table("Paging=1;", 4, 43) +
                      Lines("y", 3));
    if (HasFatalFailure()) return;
  }
}

// A visit hands on the pages asked for, in order, and stops when told to; a page asked for
// again is the same.
TEST(PagedLayout, AVisitHandsOnThePagesAskedForUntilToldToStop) {
  FixedMetrics m;
  FigureStore figures;
  const MarkupDocument doc = ParseMarkup(Table("Header=1;", 0, 400));
  PagedLayout paged(doc, m, figures);
  ASSERT_GE(paged.PageCount(), 6u);
  std::vector<int> numbers;
  paged.Visit(2, 5, [&](const Page& p) {
    numbers.push_back(p.number);
    return p.number < 4;
  });
  EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
  const std::size_t items = paged.PageAt(3).items.size();
  EXPECT_GT(items, 0u);
  paged.PageAt(0);
  EXPECT_EQ(paged.PageAt(3).items.size(), items);
}

// A page that would hold more than a page holds (kMaxPageItems items, kMaxPageText bytes of
// text) shows its first items and text, the rest of the document laid out as ever, and the
// user is told which page: a line of scripts, a line of megabytes, a text box of many lines,
// an equation of many parts, a page of many circles.
TEST(PagedLayout, APageHoldsItsFirstItemsUpToWhatAPageHolds) {
  std::string scripts, circles, boxLines, equation;
  for (int k = 0; k < 200000; ++k) scripts += "x@_{1}";  // 400,000 runs
  for (int k = 0; k < 120000; ++k) circles += "@Circle;Top=10;Left=10;Height=5;Width=5;BStile=0;BWidth=0.1;\r\n";
  for (int k = 0; k < 150000; ++k) boxLines += "ab\\n";
  for (int k = 0; k < 6000; ++k) equation += "a^{2}";  // a base and its script: two parts each
  std::string wide = "a";                             // a half-width character, then full-width ones
  for (int k = 0; k < 150000; ++k) wide += "あ";
  const std::string next = "@f;\r\n" + TextLine(0, "次");
  struct Case {
    const char* what;
    std::string markup;
    std::size_t items;  // items of page 1 besides its number
    std::size_t text;   // bytes of their text
  } const cases[] = {
      // The runs of a text stop at kMaxInlineRuns = kMaxPageItems: "x" and "1" by turns.
      {"a line of 400,000 scripts", TextLine(0, scripts) + next, 100000, 100000},
      // One item, its text cut at the last whole character within 256 KiB: "a" and 131,071
      // full-width characters (262,143 bytes; the next would make 262,145).
      {"a line of 300 KB", TextLine(0, wide) + next, 1, 262143},
      // Two bytes a line; the box's frame, set after its lines, is left out.
      {"a text box of 150,000 lines",
       "@Textbox;@Font;" + kStyle + "Top=10.00;Left=10.00;Height=100.00;Width=100.00;Text=" + boxLines + "\r\n" + next,
       100000, 200000},
      {"120,000 circles", circles + next, 100000, 0},
      // 10,000 parts: the first 5,000 "a" with their "2".
      {"an equation of 12,000 parts",
       "@equation_Begin;" + kStyle + "LeftMargin=10;\r\n" + equation + "\r\n@equation_End;\r\n" + next, 10000, 10000},
      // One text of the body's first 256 KiB.
      {"an equation of 300,000 characters",
       "@equation_Begin;" + kStyle + "LeftMargin=10;\r\n" + std::string(300000, 'a') + "\r\n@equation_End;\r\n" + next,
       1, 262144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedMetrics m;
    FigureStore figures;
    const MarkupDocument doc = ParseMarkup(c.markup);
    PagedLayout paged(doc, m, figures);
    ASSERT_EQ(paged.PageCount(), 2u);
    EXPECT_TRUE(paged.ShortenedPages().empty());  // known once laid out with its items
    std::vector<std::size_t> items, text;
    std::string second;
    paged.Visit(0, 1, [&](const Page& p) {
      std::size_t n = 0, bytes = 0;
      for (const DrawItem& d : p.items) {
        if (d.block < 0) continue;  // the page number
        ++n;
        bytes += d.text.size();
        if (p.number == 2) second += d.text;
      }
      items.push_back(n);
      text.push_back(bytes);
      return true;
    });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], c.items);
    EXPECT_EQ(text[0], c.text);
    // The page after is laid out as ever.
    EXPECT_EQ(second, "次");
    EXPECT_EQ(paged.ShortenedPages(), std::vector<std::size_t>{0});
    EXPECT_EQ(paged.Notice(),
              "1 ページに描ける量（図形 100000 個、文字 256 KB）を超えるため、1 ページで一部を表示していません。");
  }
}

// The notice names the first page shortened and how many were; a report's pages are never
// shortened.
TEST(PagedLayout, TheNoticeNamesThePagesShortened) {
  std::string equation = "@equation_Begin;" + kStyle + "LeftMargin=10;\r\n";
  for (int k = 0; k < 6000; ++k) equation += "a^{2}";
  equation += "\r\n@equation_End;\r\n";
  FixedMetrics m;
  FigureStore figures;
  const MarkupDocument doc =
      ParseMarkup(TextLine(0, "表紙") + "@f;\r\n" + equation + "@f;\r\n" + TextLine(0, "中") + "@f;\r\n" + equation);
  PagedLayout paged(doc, m, figures);
  ASSERT_EQ(paged.PageCount(), 4u);
  paged.Visit(0, 3, [](const Page&) { return true; });
  EXPECT_EQ(paged.ShortenedPages(), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(paged.Notice(),
            "1 ページに描ける量（図形 100000 個、文字 256 KB）を超えるため、2 ページなど 2 ページで一部を表示していません。");

  // Exactly what a page holds is no shortening: a line of 100,000 runs.
  std::string scripts;
  for (int k = 0; k < 50000; ++k) scripts += "x@_{1}";
  const MarkupDocument full = ParseMarkup(TextLine(0, scripts));
  PagedLayout fits(full, m, figures);
  fits.Visit(0, 0, [](const Page& p) {
    EXPECT_EQ(p.items.size(), 100000u + 1);  // and the page number
    return true;
  });
  EXPECT_TRUE(fits.ShortenedPages().empty());
  EXPECT_EQ(fits.Notice(), "");

  FigureStore reportFigures;
  reportFigures.AddBundled("box1.dxf", kDxf);
  reportFigures.AddBundled("pic.bmp", Bitmap(40, 30));
  const MarkupDocument report = ParseMarkup(Report());
  PagedLayout reportLayout(report, m, reportFigures);
  reportLayout.Visit(0, reportLayout.PageCount() - 1, [](const Page&) { return true; });
  EXPECT_TRUE(reportLayout.ShortenedPages().empty());
  EXPECT_EQ(reportLayout.Notice(), "");
}

// What one visit hands on in all is bounded (a PDF is written whole from memory): a drawing
// of 250,000 entities on each of 45 pages counts 250,001 items a page (its entities and the
// figure), so 39 pages (9,750,039) fit in kMaxVisitItems and the 40th would pass it; it and
// the pages after it go without their items, and the user is told.  The window asking for a
// page again has it drawn.
TEST(PagedLayout, AVisitHandsOnNoMoreThanAVisitHolds) {
  std::string dxf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (int k = 0; k < 250000; ++k) dxf += "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n1\r\n 21\r\n1\r\n";
  dxf += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  std::string markup;
  for (int k = 0; k < 45; ++k) markup += "@Grap=big.dxf;Width=12\r\n@f;\r\n";
  FixedMetrics m;
  FigureStore figures;
  figures.AddBundled("big.dxf", dxf);
  const MarkupDocument doc = ParseMarkup(markup);
  PagedLayout paged(doc, m, figures);
  ASSERT_EQ(paged.PageCount(), 45u);
  std::vector<std::size_t> withFigure;
  paged.Visit(0, 44, [&](const Page& p) {
    EXPECT_FALSE(p.items.empty());  // the page number stays
    for (const DrawItem& d : p.items)
      if (d.kind == ItemKind::Figure) withFigure.push_back(static_cast<std::size_t>(p.number - 1));
    return true;
  });
  std::vector<std::size_t> drawn(39), emptied(6);
  for (std::size_t k = 0; k < 39; ++k) drawn[k] = k;
  for (std::size_t k = 0; k < 6; ++k) emptied[k] = 39 + k;
  EXPECT_EQ(withFigure, drawn);
  EXPECT_EQ(paged.EmptiedPages(), emptied);
  EXPECT_TRUE(paged.ShortenedPages().empty());
  EXPECT_EQ(paged.Notice(),
            "一度に描ける量（図形 10000000 個、文字 32 MB）を超えるため、40 ページなど 6 ページを描いていません。");
  const Page& again = paged.PageAt(44);
  EXPECT_TRUE(std::any_of(again.items.begin(), again.items.end(),
                          [](const DrawItem& d) { return d.kind == ItemKind::Figure; }));
}

}  // namespace
}  // namespace vek::view
