// The page walk names each kind of fault a reader would see: pages are built item by item
// over a small markup (a heading, a caption with its figure, a table with a header, a block of
// two rows and a total, a text box, a line), one fault per case, and a page without faults
// gives nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageWalk.h"
#include "viewer/core/Markup.h"

namespace vek::view {
namespace {

const std::string kStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

// Blocks: 0 heading, 1 caption, 2 figure, 3 table (header row, a block of two rows, a
// total), 4 text box, 5 text line, 6 a second text line.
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
    "@Font;" + kStyle + "LeftMargin=8;UnderLine=0;Text=本文２\r\n";

enum Block { kHeading, kCaption, kFigure, kTable, kBox, kLine, kLine2 };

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

// Row r of the table (20 positions of 5 pt) at y: its frame and its texts.
void AddRow(Page& p, int r, double y, const std::string& a, const std::string& b) {
  p.items.push_back(Rule(kTable, kLeft, y, kLeft, y + 16, r));
  p.items.push_back(Rule(kTable, kLeft + 50, y, kLeft + 50, y + 16, r));
  p.items.push_back(Rule(kTable, kLeft + 100, y, kLeft + 100, y + 16, r));
  p.items.push_back(Rule(kTable, kLeft, y + 16, kLeft + 100, y + 16, r));
  if (!a.empty()) p.items.push_back(Text(kTable, kLeft + 2.5, y + 12, a, r));
  if (!b.empty()) p.items.push_back(Text(kTable, kLeft + 97.5 - 5.0 * b.size(), y + 12, b, r));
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
};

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
     }},
    {"p2: only the header and total rows of a table", [] {
       Page p = Body(1);
       AddRow(p, 0, kTop + 40, "部材", "値");
       AddRow(p, 1, kTop + 56, "頂版", "1.0");
       AddRow(p, 2, kTop + 72, "", "2.0");
       Page q = NewPage(2);
       AddRow(q, 0, kTop, "部材", "値");
       AddRow(q, 3, kTop + 16, "合  計", "3.0");
       return std::vector<Page>{p, q};
     }},
    {"p2: one line alone on the page", [] {
       Page p = Body(1);
       Page q = NewPage(2);
       q.items.push_back(Text(kLine2, kLeft + 40, kTop + 9, "本文２"));
       return std::vector<Page>{p, q};
     }},
    {"p1: table broken inside a block of rows (rows 2-3)", [] {
       Page p = Body(1);
       AddRow(p, 0, kTop + 40, "部材", "値");
       AddRow(p, 1, kTop + 56, "頂版", "1.0");
       Page q = NewPage(2);
       AddRow(q, 0, kTop, "部材", "値");
       AddRow(q, 2, kTop + 16, "", "2.0");
       AddRow(q, 3, kTop + 32, "合  計", "3.0");
       return std::vector<Page>{p, q};
     }},
};

TEST(PageWalk, NamesEachFaultWithItsPage) {
  const MarkupDocument doc = ParseMarkup(kMarkup);
  ASSERT_EQ(doc.blocks.size(), 7u);
  ASSERT_EQ(doc.blocks[kTable].kind, BlockKind::Chart);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ReportLayout layout;
    layout.pages = c.pages();
    const std::vector<std::string> findings = WalkReportPages(layout, doc);
    ASSERT_EQ(findings.size(), 1u) << JoinFindings(findings);
    EXPECT_EQ(findings[0].rfind(c.what, 0), 0u) << findings[0];
  }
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
  p.items.push_back(Frame(ItemKind::Rect, kBox, 150 * kPointsPerMm, 20 * kPointsPerMm, 30 * kPointsPerMm,
                          10 * kPointsPerMm));
  ReportLayout layout;
  layout.pages = {p, Body(2)};
  const std::vector<std::string> findings = WalkReportPages(layout, doc);
  EXPECT_TRUE(findings.empty()) << JoinFindings(findings);
}

}  // namespace
}  // namespace vek::view
