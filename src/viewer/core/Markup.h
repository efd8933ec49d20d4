// The report markup read back for display: one Block per directive (a chart or an equation
// block, which span several lines, is one Block).  Texts stay CP932 with their inline markup;
// InlineText.h and Equation.h take them apart at layout time.
//
// Reading never fails: a line that is not a known directive, or a directive whose values do
// not parse, becomes a Plain block holding the line as it stands, and the first such line is
// named in MarkupDocument::problem.  A truncated file yields the blocks it holds (an open
// chart or equation block ends at the end of the file).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vek::view {

// Style attributes of a text line, heading, equation block, chart or text box.  size and
// leading are in points; margin in character positions.
struct TextStyle {
  std::string face;      // CP932 font name; empty: the body face
  double size = 10.0;    // points; 0 in the markup (omitted) means the body size
  double scale = 1.0;    // horizontal scale
  int leading = 0;       // extra line spacing, points
  int margin = 0;        // left margin, character positions
  int underline = 0;
};

struct ChartCell {
  std::string text;        // inline markup, or "{@Grap=file;}"; empty for an empty cell
  char align = 'l';        // l, c, r or e (spread over the cell)
  int colSpan = 1;
  int rowSpan = 1;
  bool leftRule = true;    // rule on the border left of the cell
  bool bottomRule = true;  // rule on the border below the cell
};

struct Chart {
  TextStyle style;
  int left = -1, top = -1;     // millimetres from the paper's top-left corner; -1: in the flow
  int paging = -1;             // 1: keep the table on one page when it fits
  int header = 0;              // rows repeated at the top of each continuation page
  bool splitLine = false;      // close a table broken across pages with a rule
  bool nextBeside = false;     // "NextPos=0": the next table stands beside this one
  double flowLeft = -1;        // points: left border set by the layout for a table beside another
  std::string caption;         // without its alignment token
  char captionAlign = 'l';     // l, c or r over the table's width ("Caption=text@r")
  std::vector<int> widths;     // column widths in characters of the chart font
  std::vector<bool> topRule;   // per column: rule above the first row
  std::vector<bool> rightRule; // per row: rule right of the last column
  std::vector<std::vector<ChartCell>> rows;  // each row has widths.size() cells
};

enum class BlockKind {
  Text,        // @Font; text line
  Title,       // @Title; heading, level 1-3
  Equation,    // @equation_Begin; ... @equation_End;
  TextBegin,   // @Text_Begin; (paging in `paging`)
  TextEnd,     // @Text_End;
  PageBreak,   // @f;
  Page,        // @Page; orientation in `orientation` (0 or 1 portrait, 2 landscape)
  Graphic,     // figure in the flow: file, width (cm), margin (style.margin), leading
  GraphicBox,  // positioned figure: file, width, height, top, left (mm)
  TextBox,     // text box: style, text, top, left, height, width (mm)
  Circle,      // circle: top, left, height, width (mm), lineStyle, lineWidth (mm)
  Chart,       // chart block
  Contents,    // contents block: heading text and the fonts of the three levels
  Blank,       // an empty line
  Plain,       // a line shown as it stands (not a directive we know, or malformed)
};

struct Block {
  BlockKind kind = BlockKind::Plain;
  int line = 0;                 // 1-based line number of the block's first line
  TextStyle style;
  std::string text;             // text, heading text, equation body, file of a figure
  int level = 0;                // heading level 1-3
  int paging = -1;              // text block paging
  int orientation = 0;
  int leading = 0;              // graphic line: extra space below, points
  double width = 0, height = 0, top = 0, left = 0;
  double lineStyle = 0, lineWidth = 0;
  std::shared_ptr<vek::view::Chart> chart;
};

struct ContentsSpec {
  std::string head;             // "目次"
  TextStyle headStyle;
  TextStyle levels[3];          // fonts of the entries of levels 1 to 3
  int lineKind[3] = {1, 3, 3};  // leader of each level: 1 solid, otherwise dotted
};

// The most table cells a document holds, all its tables together (each row of a table holds
// as many cells as the table has columns, whatever the row gives): far beyond any report (the
// largest whole report has 21,000), as each cell takes about 50 bytes read, and its rules and
// text a few drawing items.
constexpr std::size_t kMaxChartCells = 3000000;

struct MarkupDocument {
  std::vector<Block> blocks;
  ContentsSpec contents;        // valid where a Contents block stands
  std::string problem;          // "line N: ..." for the first malformed line; empty if none
  int problemCount = 0;
  // True when the tables held more than kMaxChartCells cells: the reading stopped at the row
  // that passed them (the viewer refuses such a document).
  bool tooManyCells = false;
};

// Reads a whole markup file (CP932, CR LF or LF line ends).  Stops at the table row that
// passes kMaxChartCells (tooManyCells).
MarkupDocument ParseMarkup(std::string_view bytes);

// The alignment token at the end of a chart field ("@c", "@3r/2", ...): strips it from
// field and fills align and spans.  Returns false (field unchanged) when there is none.
bool SplitAlignmentToken(std::string& field, char& align, int& colSpan, int& rowSpan);

}  // namespace vek::view
