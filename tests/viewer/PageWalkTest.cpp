// The page walk names each kind of fault a reader would see: pages are built item by item
// over a small markup (a heading, a caption with its figure, a table with a header, a block of
// two rows and a total, a text box, a line), one fault per case, and a page without faults
// gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "PageWalk.h"
#include "viewer/core/Markup.h"

namespace vek::view {
namespace {

const std::string kStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

// Fourteen one-row members "D1" .. "D14" of the long table.
std::string LongTableRows() {
  std::string rows;
  for (int r = 1; r <= 14; ++r) rows += "4;D" + std::to_string(r) + "@l;" + std::to_string(r) + ".0@r;\r\n";
  return rows;
}

// Blocks: 0 heading, 1 caption, 2 figure, 3 table (header row, a block of two rows, a
// total), 4 text box, 5 text line, 6 a second text line, 7 to 9 a text table (a header line,
// its rule, a row), lines 5 to 9 one run; 10 an empty line, 11 and 12 the last run of two
// lines; 13 a page break; 14 a numbered sub-heading over the two lines 15 and 16; 17 an empty
// line; 18 to 21 a text table of two rows; 22 an empty line; 23 a table of a header row,
// fourteen rows and a total; 24 an empty line; 25 and 26 the last run of two lines.
const std::string kMarkup =
    "@Title;" + kStyle + "LeftMargin=0;UnderLine=0;Section=1;Text=見出し;\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=図の説明\r\n" +
    "@Grap=a.dxf;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n" +
    "@Chart_Begin;Header=1;SplitLine=1;" + kStyle +
    "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;10;Switch=4;\r\n"
    "4;部材@c;値@c;\r\n4,1;頂版@l;1.0@r;\r\n4;;2.0@r;\r\n4;合  計@c;3.0@r;\r\n@Chart_End;\r\n"
    "@Textbox;@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=2;Top=20.00;Left=150.00;"
    "Height=10.00;Width=30.00;Text=注\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=本文\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=本文２\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=ケース  部材    Ｌ\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=――――――――\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=     1  頂版  1.000\r\n" + "\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=結び１\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=結び２\r\n" + "@f;\r\n" +
    "@Font;" + kStyle + "LeftMargin=6;UnderLine=0;Text=３）合成断面力\r\n" +
    "@Font;" + kStyle + "LeftMargin=10;UnderLine=0;Text=Ｍd\r\n" +
    "@Font;" + kStyle + "LeftMargin=10;UnderLine=0;Text=Ｓd\r\n" + "\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=鉄筋径  定着長\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=――――――――\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=Ｄ 6      300\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=Ｄ10      400\r\n" + "\r\n" +
    "@Chart_Begin;Header=1;SplitLine=1;" + kStyle +
    "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;10;Switch=4;\r\n4;部材@c;値@c;\r\n" +
    LongTableRows() + "4;合  計@c;99.0@r;\r\n@Chart_End;\r\n" + "\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=結び３\r\n" +
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=結び４\r\n";

enum Block {
  kHeading, kCaption, kFigure, kTable, kBox, kLine, kLine2, kTextHead, kTextRule, kTextRow, kEmpty, kLast1, kLast2,
  kBreak, kSubHeading, kMd, kSd, kEmpty2, kBarHead, kBarRule, kBarRow1, kBarRow2, kEmpty3, kLongTable, kEmpty4,
  kEnd1, kEnd2
};

const double kLeft = kMarginLeft, kTop = kMarginTop;

DrawItem Text(int block, double x, double y, const std::string& text, int row = -1) {
  DrawItem d;
  d.kind = ItemKind::Text;
  d.block = block;
  d.row = row;
  d.x = x;
  d.y = y;
  d.text = text;
  d.w = static_cast<double>(text.size()) * 5.0;
  return d;
}

DrawItem Frame(ItemKind kind, int block, double x, double y, double w, double h, int row = -1) {
  DrawItem d;
  d.kind = kind;
  d.block = block;
  d.row = row;
  d.x = x, d.y = y, d.w = w, d.h = h;
  return d;
}

DrawItem Rule(int block, double x1, double y1, double x2, double y2, int row) {
  DrawItem d = LineItem(x1, y1, x2, y2, 0.2);
  d.block = block;
  d.row = row;
  return d;
}

Page NewPage(int number) {
  Page p;
  p.width = kA4Short;
  p.height = kA4Long;
  p.number = number;
  DrawItem n = Text(-1, p.width / 2, p.height - 30, "- " + std::to_string(number) + " -");
  p.items.push_back(n);
  return p;
}

// Row r of a table (20 positions of 5 pt) at y: its frame and its texts.
void AddRow(Page& p, int r, double y, const std::string& a, const std::string& b, int table = kTable) {
  p.items.push_back(Rule(table, kLeft, y, kLeft, y + 16, r));
  p.items.push_back(Rule(table, kLeft + 50, y, kLeft + 50, y + 16, r));
  p.items.push_back(Rule(table, kLeft + 100, y, kLeft + 100, y + 16, r));
  p.items.push_back(Rule(table, kLeft, y + 16, kLeft + 100, y + 16, r));
  if (!a.empty()) p.items.push_back(Text(table, kLeft + 2.5, y + 12, a, r));
  if (!b.empty()) p.items.push_back(Text(table, kLeft + 97.5 - 5.0 * b.size(), y + 12, b, r));
}

// Text lines of the given blocks, 16 pt apart from the baseline y down, at 8 positions.
void AddLines(Page& p, double y, std::initializer_list<std::pair<int, const char*>> lines) {
  for (const auto& [block, text] : lines) {
    p.items.push_back(Text(block, kLeft + 40, y, text));
    y += 16;
  }
}

// Rows from..to-1 of the long table from y down (row 0 its header, 15 its total).
void AddLongRows(Page& p, int from, int to, double y) {
  for (int r = from; r < to; ++r, y += 16)
    AddRow(p, r, y, r == 0 ? "部材" : r == 15 ? "合  計" : "D" + std::to_string(r), r == 0 ? "値" : "1.0", kLongTable);
}

// A page of the stretch after the page break: a line of the sub-heading's run.
Page After(int number) {
  Page p = NewPage(number);
  p.items.push_back(Text(kMd, kLeft + 50, kTop + 9, "Ｍd"));
  p.items.push_back(Text(kSd, kLeft + 50, kTop + 25, "Ｓd"));
  return p;
}

// A page of two lines of body text, clean.
Page Body(int number) {
  Page p = NewPage(number);
  p.items.push_back(Text(kLine, kLeft + 40, kTop + 9, "本文"));
  p.items.push_back(Text(kLine2, kLeft + 40, kTop + 25, "本文２"));
  return p;
}

struct Case {
  const char* what;      // expected in the one finding
  std::vector<Page> (*pages)();
  const char* also = nullptr;  // a second finding the same pages give
  const char* also2 = nullptr;  // and a third
  const char* also3 = nullptr;  // and a fourth
};

// The long table broken before its row `at`: rows 0 .. at-1 from `top` on page 3, its header
// and the rest on page 4 with the last run of the document under them.
std::vector<Page> LongTableBrokenAt(int at, double top) {
  Page p = After(3);
  AddLongRows(p, 0, at, top);
  Page q = NewPage(4);
  AddLongRows(q, 0, 1, kTop);
  AddLongRows(q, at, 16, kTop + 16);
  AddLines(q, kTop + 16.0 * (17 - at) + 14, {{kEnd1, "結び３"}, {kEnd2, "結び４"}});
  return {Body(1), Body(2), p, q};
}

// The page of the last two lines of the document alone.
Page EndLines(int number) {
  Page p = NewPage(number);
  AddLines(p, kTop + 9, {{kEnd1, "結び３"}, {kEnd2, "結び４"}});
  return p;
}

const Case kCases[] = {
    {"p2: empty page", [] { return std::vector<Page>{Body(1), NewPage(2)}; }},
    {"p1: outside the text area", [] {
       Page p = Body(1);
       p.items.push_back(Frame(ItemKind::Figure, kFigure, kLeft + 100, kTop + 40, 420, 200));
       return std::vector<Page>{p};
     }},
    {"p1: outside the printable area", [] {
       Page p = Body(1);
       p.items.push_back(Frame(ItemKind::Rect, kBox, p.width - 10, 50, 30, 20));
       return std::vector<Page>{p};
     }},
    {"p1: text line wider than the text area", [] {
       Page p = Body(1);
       p.items.push_back(Text(kLine, kLeft + 40, kTop + 41, std::string(95, 'x')));
       return std::vector<Page>{p};
     }},
    {"p1: text over text", [] {
       Page p = Body(1);
       p.items.push_back(Text(kLine2, kLeft + 50, kTop + 14, "重なり"));
       return std::vector<Page>{p};
     }},
    {"p1: text over a table rule", [] {
       Page p = Body(1);
       AddRow(p, 0, kTop + 40, "部材", "値");
       AddRow(p, 1, kTop + 56, "頂版", "12345678901.0");
       AddRow(p, 2, kTop + 72, "", "2.0");
       AddRow(p, 3, kTop + 88, "合  計", "3.0");
       return std::vector<Page>{p};
     }},
    {"p1: heading at the foot of the page", [] {
       Page p = Body(1);
       p.items.push_back(Text(kHeading, kLeft, kTop + 700, "見出し"));
       return std::vector<Page>{p, Body(2)};
     }},
    {"p1: caption at the foot of the page", [] {
       Page p = Body(1);
       p.items.push_back(Text(kCaption, kLeft + 40, kTop + 700, "図の説明"));
       Page q = NewPage(2);
       q.items.push_back(Frame(ItemKind::Figure, kFigure, kLeft + 40, kTop, 200, 150));
       return std::vector<Page>{p, q};
     }},
    {"p2: only the header rows of a table", [] {
       Page p = Body(1);
       Page q = NewPage(2);
       AddRow(q, 0, kTop, "部材", "値");
       Page r = NewPage(3);
       AddRow(r, 1, kTop, "頂版", "1.0");
       AddRow(r, 2, kTop + 16, "", "2.0");
       AddRow(r, 3, kTop + 32, "合  計", "3.0");
       return std::vector<Page>{p, q, r};
     },
     "p2: short table broken across pages", "p2: the first part of a table that fits on one page less than a fair"},
    {"p2: only the header and total rows of a table", [] {
       Page p = Body(1);
       AddRow(p, 0, kTop + 40, "部材", "値");
       AddRow(p, 1, kTop + 56, "頂版", "1.0");
       AddRow(p, 2, kTop + 72, "", "2.0");
       Page q = NewPage(2);
       AddRow(q, 0, kTop, "部材", "値");
       AddRow(q, 3, kTop + 16, "合  計", "3.0");
       return std::vector<Page>{p, q};
     },
     "p1: short table broken across pages", "p2: the last part of a broken table less than a fair share"},
    {"p2: one line alone on the page", [] {
       Page p = Body(1);
       Page q = NewPage(2);
       q.items.push_back(Text(kLine2, kLeft + 40, kTop + 9, "本文２"));
       return std::vector<Page>{p, q};
     }},
    // A text table without rows (or whose rows went on to the next page): its header ends
    // the page.
    {"p1: text table header without rows below it", [] {
       Page p = Body(1);
       p.items.push_back(Text(kTextHead, kLeft + 40, kTop + 41, "ケース  部材    Ｌ"));
       p.items.push_back(Text(kTextRule, kLeft + 40, kTop + 57, "――――――――"));
       return std::vector<Page>{p};
     }},
    {"p1: short run of lines broken across pages (5 lines)", [] {
       Page q = NewPage(2);
       q.items.push_back(Text(kTextHead, kLeft + 40, kTop + 9, "ケース  部材    Ｌ"));
       q.items.push_back(Text(kTextRule, kLeft + 40, kTop + 25, "――――――――"));
       q.items.push_back(Text(kTextRow, kLeft + 40, kTop + 41, "     1  頂版  1.000"));
       return std::vector<Page>{Body(1), q};
     },
     "p1: run of lines broken across pages though its lines on the next page fit below it"},
    {"p2: short run of lines alone on the page before a page break", [] {
       Page p = Body(1);
       p.items.push_back(Text(kTextHead, kLeft + 40, kTop + 41, "ケース  部材    Ｌ"));
       p.items.push_back(Text(kTextRule, kLeft + 40, kTop + 57, "――――――――"));
       p.items.push_back(Text(kTextRow, kLeft + 40, kTop + 73, "     1  頂版  1.000"));
       Page q = NewPage(2);
       q.items.push_back(Text(kLast1, kLeft + 40, kTop + 9, "結び１"));
       q.items.push_back(Text(kLast2, kLeft + 40, kTop + 25, "結び２"));
       return std::vector<Page>{p, q};
     }},
    // The last line of a run alone on a page before the end (here also a single line, of a
    // short run broken).
    {"p2: the last lines of a run alone on the page before a page break", [] {
       Page p = Body(1);
       p.items.push_back(Text(kTextHead, kLeft + 40, kTop + 41, "ケース  部材    Ｌ"));
       p.items.push_back(Text(kTextRule, kLeft + 40, kTop + 57, "――――――――"));
       p.items.push_back(Text(kTextRow, kLeft + 40, kTop + 73, "     1  頂版  1.000"));
       p.items.push_back(Text(kLast1, kLeft + 40, kTop + 105, "結び１"));
       Page q = NewPage(2);
       q.items.push_back(Text(kLast2, kLeft + 40, kTop + 9, "結び２"));
       return std::vector<Page>{p, q};
     },
     "p2: one line alone on the page", "p1: short run of lines broken across pages (2 lines)",
     "p1: run of lines broken across pages though its lines on the next page fit below it"},
    // A numbered sub-heading ends a page; its two lines go on, where they would have fit below
    // the heading too.
    {"p2: heading at the foot of the page", [] {
       Page p = Body(2);
       p.items.push_back(Text(kSubHeading, kLeft + 30, kTop + 700, "３）合成断面力"));
       return std::vector<Page>{Body(1), p, After(3)};
     },
     "p2: a heading's section going on to the next page though what stands of it here would fit there"},
    // A text table of four lines broken, its last row under no header.
    {"p3: text table broken across pages though it fits on one", [] {
       Page p = After(3);
       AddLines(p, kTop + 700, {{kBarHead, "鉄筋径  定着長"}, {kBarRule, "――――――――"}, {kBarRow1, "Ｄ 6      300"}});
       Page q = NewPage(4);
       AddLines(q, kTop + 9, {{kBarRow2, "Ｄ10      400"}});
       AddLongRows(q, 0, 16, kTop + 30);
       return std::vector<Page>{Body(1), Body(2), p, q};
     },
     "p4: text table rows without their header", "p3: short run of lines broken across pages (4 lines)"},
    // The long table ends a page; the last run after it stands alone on the next.
    {"p4: short run of lines alone on the page before a page break", [] {
       Page p = After(3);
       AddLongRows(p, 0, 16, kTop + 40);
       return std::vector<Page>{Body(1), Body(2), p, EndLines(4)};
     }},
    // The long table goes on with its header, one row and the total.
    {"p4: the last part of a broken table less than a fair share of its rows",
     [] { return LongTableBrokenAt(14, kTop + 40); }},
    // The long table starts with its header and two rows at a page foot.
    {"p3: the first part of a table that fits on one page less than a fair share of its rows",
     [] { return LongTableBrokenAt(3, kTop + 680); }},
    {"p1: table broken inside a block of rows (rows 2-3)", [] {
       Page p = Body(1);
       AddRow(p, 0, kTop + 40, "部材", "値");
       AddRow(p, 1, kTop + 56, "頂版", "1.0");
       Page q = NewPage(2);
       AddRow(q, 0, kTop, "部材", "値");
       AddRow(q, 2, kTop + 16, "", "2.0");
       AddRow(q, 3, kTop + 32, "合  計", "3.0");
       return std::vector<Page>{p, q};
     },
     "p1: short table broken across pages"},
};

TEST(PageWalk, NamesEachFaultWithItsPage) {
  const MarkupDocument doc = ParseMarkup(kMarkup);
  ASSERT_EQ(doc.blocks.size(), 27u);
  ASSERT_EQ(doc.blocks[kEmpty].kind, BlockKind::Blank);
  ASSERT_EQ(doc.blocks[kTable].kind, BlockKind::Chart);
  ASSERT_EQ(doc.blocks[kBreak].kind, BlockKind::PageBreak);
  ASSERT_EQ(doc.blocks[kLongTable].kind, BlockKind::Chart);
  ASSERT_EQ(doc.blocks[kEnd2].text, "結び４");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ReportLayout layout;
    layout.pages = c.pages();
    const std::vector<std::string> findings = WalkReportPages(layout, doc);
    ASSERT_EQ(findings.size(), 1u + (c.also ? 1u : 0u) + (c.also2 ? 1u : 0u) + (c.also3 ? 1u : 0u))
        << JoinFindings(findings);
    for (const char* what : {c.what, c.also, c.also2, c.also3}) {
      if (!what) continue;
      const bool found = std::any_of(findings.begin(), findings.end(),
                                     [&](const std::string& f) { return f.rfind(what, 0) == 0; });
      EXPECT_TRUE(found) << what << "\n" << JoinFindings(findings);
    }
  }
}

// The last run of a stretch under its numbered sub-heading ("６）右中壁自重" and its formula)
// alone on the page the flow went on to, after the run of the sub-section before it.
TEST(PageWalk, LastRunUnderItsSubHeadingAloneOnAPage) {
  const std::string line = "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=";
  const MarkupDocument doc = ParseMarkup(line + "５）左中壁自重\r\n" + line + "Ｗ ＝ 24.5\r\n" + line +
                                         "＝ 9.8\r\n\r\n" + line + "６）右中壁自重\r\n" + line + "Ｗ ＝ 24.6\r\n" +
                                         line + "＝ 9.9\r\n@f;\r\n");
  ASSERT_EQ(doc.blocks.size(), 8u);
  Page p = NewPage(1);
  p.items.push_back(Text(0, kLeft + 40, kTop + 9, "５）左中壁自重"));
  p.items.push_back(Text(1, kLeft + 40, kTop + 25, "Ｗ ＝ 24.5"));
  p.items.push_back(Text(2, kLeft + 40, kTop + 41, "＝ 9.8"));
  Page q = NewPage(2);
  q.items.push_back(Text(4, kLeft + 40, kTop + 9, "６）右中壁自重"));
  q.items.push_back(Text(5, kLeft + 40, kTop + 25, "Ｗ ＝ 24.6"));
  q.items.push_back(Text(6, kLeft + 40, kTop + 41, "＝ 9.9"));
  ReportLayout layout;
  layout.pages = {p, q};
  const std::vector<std::string> findings = WalkReportPages(layout, doc);
  ASSERT_EQ(findings.size(), 1u) << JoinFindings(findings);
  EXPECT_EQ(findings[0].rfind("p2: short run of lines alone on the page before a page break", 0), 0u) << findings[0];
  // On one page the two sub-sections read clean.
  for (int k = 4; k < 7; ++k) {
    DrawItem d = q.items[static_cast<std::size_t>(k - 3)];
    d.y += 60;
    p.items.push_back(d);
  }
  layout.pages = {p};
  EXPECT_TRUE(WalkReportPages(layout, doc).empty()) << JoinFindings(WalkReportPages(layout, doc));
}

// A legend of thirteen lines (208 pt, longer than a short run) above a table: its last two
// lines carried over to the table's page though they fit below the eleven left behind; on one
// page, the legend ending the page above the table that starts the next reads clean (its last
// line ends the legend and captions nothing).
TEST(PageWalk, LegendLinesCarriedOverThoughTheyFit) {
  const std::string line = "@Font;" + kStyle + "LeftMargin=14;UnderLine=0;Text=";
  std::string markup;
  for (int k = 1; k <= 13; ++k) markup += line + "s" + std::to_string(k) + "：記号\r\n";
  markup += "\r\n@Chart_Begin;Header=1;" + kStyle +
            "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;10;Switch=4;\r\n"
            "4;部材@c;値@c;\r\n4;頂版@l;1.0@r;\r\n4;底版@l;2.0@r;\r\n@Chart_End;\r\n";
  const MarkupDocument doc = ParseMarkup(markup);
  ASSERT_EQ(doc.blocks.size(), 15u);
  ASSERT_EQ(doc.blocks[14].kind, BlockKind::Chart);
  auto legend = [](Page& p, int from, int to, double y) {
    for (int k = from; k <= to; ++k, y += 16) p.items.push_back(Text(k - 1, kLeft + 70, y, "s" + std::to_string(k) + "：記号"));
    return y;
  };
  auto table = [](Page& p, double y) {
    AddRow(p, 0, y, "部材", "値", 14);
    AddRow(p, 1, y + 16, "頂版", "1.0", 14);
    AddRow(p, 2, y + 32, "底版", "2.0", 14);
  };
  Page p = NewPage(1), q = NewPage(2);
  legend(p, 1, 11, kTop + 9);
  table(q, legend(q, 12, 13, kTop + 9) + 10);
  ReportLayout layout;
  layout.pages = {p, q};
  std::vector<std::string> findings = WalkReportPages(layout, doc);
  ASSERT_EQ(findings.size(), 1u) << JoinFindings(findings);
  EXPECT_EQ(findings[0].rfind("p1: run of lines broken across pages though its lines on the next page fit below it", 0), 0u)
      << findings[0];

  Page whole = NewPage(1), next = NewPage(2);
  legend(whole, 1, 13, kTop + 500);
  table(next, kTop);
  layout.pages = {whole, next};
  findings = WalkReportPages(layout, doc);
  EXPECT_TRUE(findings.empty()) << JoinFindings(findings);

  // The last line indented further than the line above it captions the table ("基礎形式" over
  // "バネ定数" and the spring table): the lines that went on with the table went with it.
  std::string captioned = markup;
  const std::string last = line + "s13：記号";
  captioned.replace(captioned.find(last), last.size(), "@Font;" + kStyle + "LeftMargin=16;UnderLine=0;Text=s13：記号");
  const MarkupDocument withCaption = ParseMarkup(captioned);
  layout.pages = {p, q};
  findings = WalkReportPages(layout, withCaption);
  EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
}

// A group under a heading (a text block that starts with it) going on to a page without its
// heading again, and one broken though it fits on one page; a heading whose section, formulas
// over a table, goes on to the last page of its stretch, where what stands of it at the foot of
// the page before would have fit.  Laid out as the viewer does, each reads clean.
TEST(PageWalk, GroupsAndSectionsUnderTheirHeadings) {
  const std::string line = "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=";
  const std::string title = "@Title;" + kStyle + "LeftMargin=0;UnderLine=0;Section=3;Text=";
  // Blocks: 0 a text block, 1 its heading, 2 to 51 fifty lines, 52 its end, 53 a page break;
  // 54 to 73 twenty lines of body text, 74 the heading of a section, 75 to 77 its formulas, 78
  // an empty line, 79 its table of a header row and two rows, 80 a page break.  (Formulas:
  // the last line above a table would be its caption.)
  std::string markup = "@Text_Begin;\r\n" + title + "断面力計算条件;\r\n";
  for (int k = 1; k <= 50; ++k) markup += line + "g" + std::to_string(k) + "\r\n";
  markup += "@Text_End;\r\n@f;\r\n";
  for (int k = 1; k <= 20; ++k) markup += line + "本文" + std::to_string(k) + "\r\n";
  const std::string equation = "@equation_Begin;" + kStyle + "LeftMargin=8;\r\n";
  markup += title + "風・衝突荷重時;\r\n" + equation + "Ｍ\r\n@equation_End;\r\n" + equation +
            "Ｍ'\r\n@equation_End;\r\n" + equation + "Ｓ\r\n@equation_End;\r\n\r\n" +
            "@Chart_Begin;Header=1;" + kStyle +
            "LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;10;Switch=4;\r\n"
            "4;部材@c;値@c;\r\n4;頂版@l;1.0@r;\r\n4;底版@l;2.0@r;\r\n@Chart_End;\r\n@f;\r\n";
  const MarkupDocument doc = ParseMarkup(markup);
  ASSERT_EQ(doc.blocks.size(), 81u);
  ASSERT_EQ(doc.blocks[79].kind, BlockKind::Chart);
  // The group: its heading and the lines from..to-1 from y down; the heading again when asked.
  auto group = [](Page& p, int from, int to, bool heading, bool again) {
    double y = kTop + 9;
    if (heading || again) {
      p.items.push_back(Text(1, kLeft, y, again ? "断面力計算条件（続き）" : "断面力計算条件"));
      y += 16;
    }
    for (int k = from; k < to; ++k, y += 16) p.items.push_back(Text(k + 1, kLeft + 40, y, "g" + std::to_string(k)));
  };
  // The section at the foot of a page of body text (twenty lines) or all on the next page.
  auto section = [](Page& p, double y, bool formulas, bool table) {
    if (formulas) {
      p.items.push_back(Text(74, kLeft, y, "風・衝突荷重時"));
      AddLines(p, y + 16, {{75, "Ｍ"}, {76, "Ｍ'"}, {77, "Ｓ"}});
      y += 74;
    }
    if (table) {
      AddRow(p, 0, y, "部材", "値", 79);
      AddRow(p, 1, y + 16, "頂版", "1.0", 79);
      AddRow(p, 2, y + 32, "底版", "2.0", 79);
    }
  };
  auto body = [](int number) {
    Page p = NewPage(number);
    for (int k = 1; k <= 20; ++k) p.items.push_back(Text(53 + k, kLeft + 40, kTop + 9 + 16 * (k - 1), "本文" + std::to_string(k)));
    return p;
  };
  struct GroupCase {
    const char* what;  // the one finding; "" for none
    int firstPage;     // lines on the first page (the group's 50 lines)
    bool again;        // its heading again on the second
  } const groupCases[] = {
      {"", 44, true},
      {"p2: a group going on to the page without its heading", 44, false},
  };
  for (const GroupCase& c : groupCases) {
    SCOPED_TRACE(c.what);
    Page p = NewPage(1), q = NewPage(2);
    group(p, 1, c.firstPage + 1, true, false);
    group(q, c.firstPage + 1, 51, false, c.again);
    Page r = body(3);
    section(r, kTop + 340, true, true);
    ReportLayout layout;
    layout.pages = {p, q, r};
    const std::vector<std::string> findings = WalkReportPages(layout, doc);
    if (*c.what == '\0') {
      EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
    } else {
      ASSERT_EQ(findings.size(), 1u) << JoinFindings(findings);
      EXPECT_EQ(findings[0].rfind(c.what, 0), 0u) << findings[0];
    }
  }
  // The section: formulas at the foot of page 3, their table alone on page 4.
  Page p = NewPage(1), q = NewPage(2), r = body(3), last = NewPage(4);
  group(p, 1, 45, true, false);
  group(q, 45, 51, false, true);
  section(r, kTop + 640, true, false);
  section(last, kTop, false, true);
  ReportLayout layout;
  layout.pages = {p, q, r, last};
  std::vector<std::string> findings = WalkReportPages(layout, doc);
  ASSERT_EQ(findings.size(), 1u) << JoinFindings(findings);
  EXPECT_EQ(findings[0].rfind("p3: a heading's section going on to the next page though what stands of it here would fit there",
                              0),
            0u)
      << findings[0];
  // All of it on page 4 reads clean.
  Page whole = NewPage(4);
  section(whole, kTop + 9, true, true);
  layout.pages = {p, q, body(3), whole};
  findings = WalkReportPages(layout, doc);
  EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
  // The group of fifty lines on one page would not fit: a group of three broken over two pages
  // would.
  std::string small = "@Text_Begin;\r\n" + title + "断面力計算条件;\r\n";
  for (int k = 1; k <= 3; ++k) small += line + "g" + std::to_string(k) + "\r\n";
  const MarkupDocument three = ParseMarkup(small + "@Text_End;\r\n");
  Page a = NewPage(1), b = NewPage(2);
  for (int k = 1; k <= 44; ++k) a.items.push_back(Text(-1, kLeft, kTop + 16 * k, "x"));  // (no block)
  group(a, 1, 2, true, false);
  group(b, 2, 4, false, true);
  layout.pages = {a, b};
  findings = WalkReportPages(layout, three);
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const std::string& f) {
    return f.rfind("p1: a group broken across pages though it fits on one", 0) == 0;
  })) << JoinFindings(findings);
}

TEST(PageWalk, CleanPagesGiveNothing) {
  const MarkupDocument doc = ParseMarkup(kMarkup);
  Page p = Body(1);
  p.items.push_back(Text(kHeading, kLeft, kTop + 60, "見出し"));
  p.items.push_back(Text(kCaption, kLeft + 40, kTop + 76, "図の説明"));
  p.items.push_back(Frame(ItemKind::Figure, kFigure, kLeft + 40, kTop + 90, 200, 150));
  AddRow(p, 0, kTop + 260, "部材", "値");
  AddRow(p, 1, kTop + 276, "頂版", "1.0");
  AddRow(p, 2, kTop + 292, "", "2.0");
  AddRow(p, 3, kTop + 308, "合  計", "3.0");
  p.items.push_back(Text(kTextHead, kLeft + 40, kTop + 340, "ケース  部材    Ｌ"));
  p.items.push_back(Text(kTextRule, kLeft + 40, kTop + 356, "――――――――"));
  p.items.push_back(Text(kTextRow, kLeft + 40, kTop + 372, "     1  頂版  1.000"));
  p.items.push_back(Frame(ItemKind::Rect, kBox, 150 * kPointsPerMm, 20 * kPointsPerMm, 30 * kPointsPerMm,
                          10 * kPointsPerMm));
  // The stretch after the page break on one page: the sub-heading over its lines, the text
  // table, the long table and the last run.
  Page q = NewPage(3);
  q.items.push_back(Text(kSubHeading, kLeft + 30, kTop + 9, "３）合成断面力"));
  q.items.push_back(Text(kMd, kLeft + 50, kTop + 25, "Ｍd"));
  q.items.push_back(Text(kSd, kLeft + 50, kTop + 41, "Ｓd"));
  AddLines(q, kTop + 67,
           {{kBarHead, "鉄筋径  定着長"}, {kBarRule, "――――――――"}, {kBarRow1, "Ｄ 6      300"}, {kBarRow2, "Ｄ10      400"}});
  AddLongRows(q, 0, 16, kTop + 140);
  AddLines(q, kTop + 420, {{kEnd1, "結び３"}, {kEnd2, "結び４"}});
  ReportLayout layout;
  layout.pages = {p, Body(2), q};
  const std::vector<std::string> findings = WalkReportPages(layout, doc);
  EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
}

}  // namespace
}  // namespace vek::view
