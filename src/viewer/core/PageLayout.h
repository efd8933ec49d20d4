// Lays a report out into pages.  Units (fixed here, described in docs/viewer.md):
//   - pages are A4, portrait 210 x 297 mm or landscape 297 x 210 mm; the text area leaves
//     20 mm on the left, 15 mm on the right, 15 mm at the top and 20 mm at the bottom, where
//     the page number stands;
//   - one character position (left margins) is 5 pt, the width of a half-width character of
//     the 10 pt body font; chart column widths count half-width characters of the chart font;
//   - a text line is its font size plus its extra spacing high; an empty line 10 pt;
//   - a figure in the flow is "Width=" cm wide, its height from the figure's proportions;
//   - positioned figures, text boxes, circles and charts with "Left=" and "Top=" are
//     placed in millimetres from the paper's top-left corner and do not move the flow.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer/core/Figures.h"
#include "viewer/core/Markup.h"
#include "viewer/core/PageItems.h"
#include "viewer/core/TextMetrics.h"

namespace vek::view {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kCharPosition = 5.0;  // points
constexpr double kBlankLine = 10.0;    // points
constexpr double kA4Short = 210.0 * kPointsPerMm;
constexpr double kA4Long = 297.0 * kPointsPerMm;
constexpr double kMarginLeft = 20.0 * kPointsPerMm;
constexpr double kMarginRight = 15.0 * kPointsPerMm;
constexpr double kMarginTop = 15.0 * kPointsPerMm;
constexpr double kMarginBottom = 20.0 * kPointsPerMm;

// The face of texts whose style names none.
extern const char* const kBodyFace;   // "ＭＳ 明朝"
extern const char* const kGothicFace; // "ＭＳ ゴシック"

// The most pages a document is laid out into, far beyond any report (the largest whole
// report has 390 pages): the layout stops there and the rest of the document is not shown.
// However little a page holds, it takes about a kilobyte of a PDF and a line in the window's
// page list.
constexpr std::size_t kMaxPages = 20000;

// The most drawing items a page holds, far beyond any report's page: a page that would hold
// more (a line of a hundred thousand scripts, a text box of a million lines, a page of a
// million circles) shows its first ones, as a page's items are held whole while it is laid out
// and painted (some 200 bytes an item, and more for each character painted).
constexpr std::size_t kMaxPageItems = 100000;
// The most bytes of text a page holds, far beyond a page of text (a few kilobytes): a page that
// would hold more (a line of megabytes) shows its text up to there.
constexpr std::size_t kMaxPageText = 256u << 10;
// The most one visit of the pages (a PDF, a print: written whole from memory) hands on, all its
// pages together: drawing items (a drawing in a figure counting its entities one by one) and
// bytes of text, far beyond any whole report.  A document the limits admit may repeat a large
// drawing or a full page thousands of times: the pages from the one that would pass either
// are handed on without their items.
constexpr std::size_t kMaxVisitItems = 10000000;
constexpr std::size_t kMaxVisitText = 32u << 20;

struct ReportLayout {
  std::vector<Page> pages;               // at least one
  std::vector<ContentsEntry> contents;   // every heading, in order, with its page
};

// Every page of the document with its items (at most kMaxPages).
ReportLayout LayoutReport(const MarkupDocument& doc, const TextMetrics& metrics, FigureStore& figures);

// A report laid out for showing, printing and writing as PDF without keeping every page's
// drawing items: laying it out notes the pages (size, orientation, number), the contents and
// where each page begins, and a page's items are laid out again from there when they are
// asked for, as LayoutReport lays them out.  What it keeps is the layout's notes of each block
// and table and a few hundred bytes a page, whatever the pages hold.  The document and the
// figures must outlive it; the document's tables are set again by each layout of their pages.
class PagedLayout {
 public:
  PagedLayout(const MarkupDocument& doc, const TextMetrics& metrics, FigureStore& figures);
  ~PagedLayout();
  PagedLayout(const PagedLayout&) = delete;
  PagedLayout& operator=(const PagedLayout&) = delete;

  // The pages without their items, and every heading with its page.
  const ReportLayout& Frames() const;
  std::size_t PageCount() const { return Frames().pages.size(); }
  // True when the document went on past kMaxPages pages (the rest is not shown).
  bool Cut() const;
  // The notice for the user when the document was cut (CP932); empty when it was not.
  std::string CutNotice() const;
  // The pages laid out so far (0-based, ascending) that would have held more than
  // kMaxPageItems items or kMaxPageText bytes of text: they show their first ones.
  std::vector<std::size_t> ShortenedPages() const;
  // The pages (0-based, ascending) a visit handed on without their items, as they came after
  // what a visit hands on (kMaxVisitItems, kMaxVisitText).
  std::vector<std::size_t> EmptiedPages() const;
  // What the user is told (CP932): CutNotice and, where pages laid out so far were shortened
  // or emptied, which; empty when none.
  std::string Notice() const;

  // Lays out pages first..last (0-based, last < PageCount()) with their items and hands them
  // to visit in order, one at a time, until visit returns false.  Costs the layout from where
  // page first begins (the start of the block then being laid out) to the end of page last.
  void Visit(std::size_t first, std::size_t last, const std::function<bool(const Page&)>& visit);
  // Page i with its items: kept from the last few asked for, else laid out again (with a few
  // pages after it).  The reference holds until the next call.
  const Page& PageAt(std::size_t i);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The most a run of lines (text and equation lines one after the other) may take to be kept
// whole on one page: a quarter of the text area's height (points).
double ShortRunHeight(bool landscape);

// Row height of a chart row of text in the given style (points).
double ChartRowHeight(const TextStyle& style);

// The blocks of rows a table keeps on one page where it can: a cell spanning rows, and a
// cell that goes on into the row below (no rule under it, the cell below empty), hold their
// rows together; the header rows are a block of their own: the "Header=" rows, or in a table
// without them the rows above the first rule across the whole table (within its first four
// rows).  Element r is one past the last row of the block that holds row r.  firstColumn:
// only the cells from that column on hold rows together (1: the smaller blocks inside those
// that the first column holds together, the positions of one member).
std::vector<std::size_t> ChartRowBlocks(const Chart& c, std::size_t firstColumn = 0);

// The rows a table starts with that must not stand on a page without a row after them: the
// header rows, or in a table without "Header=" its first block.  0 for a table of one block.
std::size_t ChartLeadRows(const Chart& c);

// The rows repeated at the top of each page a table in the flow goes on to: its header rows
// ("Header="), or in a table without them its first block when that block is a header (four
// rows at most, no cell a number).
std::size_t ChartRepeatedRows(const Chart& c);

// True when a row of a table is a total ("合計", "小計", "計", "総計" in its first filled cell,
// blanks aside).
bool IsTotalRow(const Chart& c, std::size_t row);

// True when block b is a numbered sub-heading: a text line that reads, blanks aside, a number
// of one or two digits (half- or full-width), bare or in brackets, a closing bracket "）" or
// ")" and a text ("１）台形部の断面力", "1 ）隅角部", "（１）コンクリートのみで...",
// "(１)水位より上").  The layout keeps it with what follows it as it keeps a heading.
bool IsNumberedSubHeading(const Block& b);

// True when block b is a text line drawn as a rule: nothing but "―" or "─", four at least.
bool IsTextRuleLine(const Block& b);

// A text table: text lines aligned with blanks under a rule line (IsTextRuleLine).  Its header
// is the one or two text lines directly above the rule at the rule's margin, its rows the
// text lines after the rule at that margin, up to the header of the next text table, another
// rule, a line at another margin, a numbered sub-heading or anything that is no text line.
// Blocks [first, rule] are the header and its rule, (rule, end) the rows.
struct TextTable {
  std::size_t first = 0, rule = 0, end = 0;
};
std::vector<TextTable> FindTextTables(const MarkupDocument& doc);

}  // namespace vek::view
