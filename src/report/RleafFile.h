// The report writer: every line of every report file (chapter files, joined report, summary
// table) goes out through one CRleafFile, which knows the report markup the viewer reads.
//
// The markup in brief (all texts CP932, every line ended by CR LF, one directive per line):
//   @Font;<style>UnderLine=u;Text=...            a text line (WriteText, WriteColumns)
//   @Title;<style, margin 0>UnderLine=u;Section=level;Text=...;   a heading (WriteTitle)
//   @equation_Begin;<style> / equation body / @equation_End;       (WriteEquation)
//   @Chart_Begin;... / Column=... / row lines / @Chart_End;        a table (WriteChart...)
// where <style> is, in this order: "Name=%s;" (only when the name is not empty),
// "FontSize=%.1lf;" (only when the size times ten truncates to a non-zero int), "Scale=%.1lf;",
// "ExternalLeading=%d;" (only when above 0) and "LeftMargin=%d;".
//
// Inline markup inside texts: "@_{x}" subscript, "@^{x}" superscript, "{@StrikeOut=single;x}",
// "{@Grap=file;}" in chart cells; equation bodies use "_{x}", "^{x}", "@frac{a}{b}",
// "@sqrt{x}", "@(...@)", "@{...@}", "@int{u;l}{f}".  The characters ";", "@", "_", "^", "{" and
// "}" therefore carry meaning in every text.
//
// USER TEXT: texts that come from the user or the project (data titles, load-case names,
// record-sheet texts, file names) must pass through CRleafFile::UserText before they are
// written into a text line, heading or chart cell.  It puts the markup's escape "@" before
// each of the six markup characters and the hyphen (platform/core/MarkupEscape.h), which the
// viewer prints as the plain character, and writes line breaks and other control characters
// as blanks, so a title such as "A;B_{1}" prints as typed and cannot break the line it stands
// in, and a name such as "温度・-10℃" is not taken for a formula whose negative number wants
// brackets (BracketNegativeNumbers).  Its result must not be followed directly by "{" ("@_{"
// opens a subscript).  The writer itself writes every text as given.
//
// Files: the writer opens files only inside its output folder (SetOutputFolder; empty means
// the program folder).  OpenOutput refuses names that hold a folder separator or are "." or
// "..", and returns an empty path when the file cannot be created; CloseOutput returns false
// when a write or the close failed.  Writing while no file is open writes nothing.
//
// Numbers: the formatters (Fmt, F2, Int, ...) return std::string by value; every real is moved
// 1e-10 away from zero before printf formatting, so exact halves round away from zero.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// One font style of the report: font name (CP932, empty = not written), size in points
// (0 = not written), horizontal scale, extra line spacing (0 = not written), underline (0/1).
struct CFontStyle {
  char FontName[128] = {};
  double FontSize = 0.0;
  double Scale = 1.0;
  int ExternalLeading = 0;
  int UnderLine = 0;

  CFontStyle() = default;
  CFontStyle(std::string_view name, double size, double scale = 1.0, int leading = 0,
             int underline = 0);
  // Sets the font name, cut to 127 bytes without splitting a double-byte character.
  void SetName(std::string_view name);
};

// Style indexes of CRleafFile.
enum ReportStyleIndex { StyleTitle = 0, StyleText = 1, StyleChart = 2, StyleEquation = 3 };

// Cell alignments of the table model: l, c, r and the viewer's fourth alignment e.
enum ChartAlign { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignE = 3 };

// One cell of the table model.
struct CChartCell {
  std::string Text;      // with inline markup; empty for an empty cell
  int BottomRule = 0;    // 1: the border below the cell carries a rule
  int LeftRule = 0;      // 1: the border left of the cell carries a rule
  int Reserved = 0;
  int ColumnSpan = 0;    // 0 or 1: no span
  int Width = 0;         // column width; read from the first row only
  int Alignment = AlignLeft;
  int RowSpan = 0;       // 0 or 1: no span
};

class CRleafFile {
 public:
  CRleafFile();
  ~CRleafFile();
  CRleafFile(const CRleafFile&) = delete;
  CRleafFile& operator=(const CRleafFile&) = delete;

  // ---- Styles and folders ----

  // Styles 0 (headings), 1 (text lines, text boxes), 2 (tables), 3 (equations).
  void SetStyles(const CFontStyle& title, const CFontStyle& text, const CFontStyle& chart,
                 const CFontStyle& equation);
  // Puts style in place of style index (0..3) and returns the previous one; any other index
  // changes nothing and returns a default style.  The second form takes the arguments the
  // other way round.
  CFontStyle SwapStyle(int index, const CFontStyle& style);
  CFontStyle SwapStyle(const CFontStyle& style, int index) { return SwapStyle(index, style); }
  // Style index (0..3); a default style for any other index.
  const CFontStyle& GetStyle(int index) const;

  // The font of graphic lines ("FontName=%s;"), "ＭＳ 明朝" unless changed.
  void SetGraphicFont(std::string_view name) { graphicFont_ = name; }
  const std::string& GetGraphicFont() const { return graphicFont_; }

  void SetOutputFolder(std::string_view path) { outputFolder_ = path; }
  // The output folder ending with '/'; the program folder when no output folder is set.
  // Figure writers save their drawing files as this folder plus the file name.
  std::string GetOutputFolder() const;
  // The program folder, ending with '/'.
  static std::string GetModuleFolder();
  // path with the program's folder separator '/' appended unless it already ends with one.
  static std::string AddBackslash(std::string_view path);

  // Opens output folder + name as a new, empty text file (closing a file still open).
  // Returns its full path, or an empty string when name is not a plain file name (empty,
  // "." or "..", or holding '/', '\\' or a control character) or the file cannot be created.
  std::string OpenOutput(std::string_view name);
  // Closes the file; false when no file was open or a write or the close failed.
  bool CloseOutput();
  bool IsOpen() const { return file_ != nullptr; }
  // True when a write to the open file failed.
  bool HasWriteError() const { return writeError_; }
  // The system error number (errno) of the first failure of the last file opened: its open,
  // a write or its close; 0 when there was none.  FileErrorText (platform/core/SafeFiles.h)
  // names it for the user.
  int LastError() const { return lastError_; }

  // Left margins and column stops pass through it unchanged.
  static int CharPos(int n) { return n; }

  // ---- Lines ----

  // text and a line end, unchanged; the base of every other writer.
  void WriteLine(std::string_view text);
  // "@Font;" + text style at margin + "UnderLine=%d;Text=" + text, its negative numbers
  // inside formulas in brackets (BracketNegativeNumbers).
  void WriteText(int margin, std::string_view text);
  // n text lines with margin 0 and an empty text.
  void BlankLines(int n);
  // n lines "@f;".
  void PageBreaks(int n);
  // A heading of level 1, 2 or 3 in the title style; always left margin 0 (margin unused).
  void WriteTitle(int level, int margin, std::string_view text);
  // The three lines of an equation block in the equation style at margin; negative numbers
  // inside the formula in brackets (BracketNegativeNumbers).
  void WriteEquation(int margin, std::string_view text);
  // One text line whose texts start at the character columns col1, col2, col3 (absolute,
  // counted like the margin; 0 = the text after it is not used).  Blanks are counted by
  // MarkupWidth; a text wider than its column is followed directly by the next.
  void WriteColumns(int margin, std::string_view text1, int col1 = 0, std::string_view text2 = {},
                    int col2 = 0, std::string_view text3 = {}, int col3 = 0,
                    std::string_view text4 = {});
  // "@Text_Begin;" (+ "Paging=%d;" unless paging is -1) when no text block is open.
  void BeginText(int paging = -1);
  // "@Text_End;" when a text block is open.
  void EndText();
  // A heading that opens a group of what follows it: closes a text block still open, opens one
  // and writes the heading of level 1, 2 or 3 as its first line.  The group runs up to EndText
  // (or the next BeginGroup); the viewer keeps it on one page where it fits, and where it goes
  // on to another page sets the heading again at the top with "（続き）".
  void BeginGroup(int level, std::string_view heading);
  bool IsTextOpen() const { return textOpen_ != 0; }
  // "@Page;" for 0, "@Page;Orientation=1" portrait, "@Page;Orientation=2" landscape.
  void WritePage(int orientation);
  // A figure centred in the text flow; nothing when width is 0.
  void WriteGraphic(std::string_view file, int width, int margin, int leading);
  // A figure at a position; nothing when width or height is 0.
  void WriteGraphicBox(std::string_view file, int width, int height, int top, int left);
  // A text box in the text style's font; "\n" (backslash, n) breaks its lines.  Nothing when
  // height or width is 0.
  void WriteTextbox(std::string_view text, double top, double left, double height, double width);
  // A circle: six reals with six decimals.
  void WriteCircle(double top, double left, double height, double width, double style,
                   double lineWidth);
  // The six lines of the contents block and one empty line (head of a joined report).
  void WriteContents();

  // ---- Tables ----
  // Vertical border k (0..n) is the border left of column k (n the right edge); horizontal
  // border k (0..m) the border above row k (0 the top edge, m the bottom edge).

  // A table of columns x rows empty cells, column c widths[c] wide, the outer frame ruled and
  // every inner border bare.
  void InitChart(const int* widths, int columns, int rows);
  void InitChart(std::initializer_list<int> widths, int rows);
  // Sets vertical border to value (1 rule, 0 none) for rows firstRow up to but excluding
  // endRow (-1: 0 and the row count).
  void SetVerticalRules(int border, int firstRow, int endRow, int value);
  // Sets horizontal border to value for columns firstColumn up to but excluding endColumn
  // (-1: 0 and the column count).
  void SetHorizontalRules(int border, int firstColumn, int endColumn, int value);
  // Text and alignment of cell (column, row); a far column / far row beyond it (not -1) makes
  // the cell span up to it.  The covered cells are left empty.  Cells outside the table are
  // ignored.
  void SetCell(int column, int row, std::string_view text, int alignment = AlignLeft,
               int farColumn = -1, int farRow = -1);
  // As SetCell with the text "{@Grap=" + file + ";}".
  void SetCellGraphic(int column, int row, std::string_view file, int alignment = AlignCenter,
                      int farColumn = -1, int farRow = -1);
  int GetChartColumns() const { return columns_; }
  int GetChartRows() const { return rows_; }
  // Cell (column, row); must be inside the table.
  const CChartCell& GetCell(int column, int row) const;

  // The general chart block; -1 (nullptr for the caption) leaves an item out.
  void WriteChart(int margin, int left = -1, int top = -1, int paging = -1, int header = -1,
                  const char* caption = nullptr);
  // The variants without Paging, Header, Caption, top-rule list and right border.
  void WriteChartPlain(int margin, int left = -1, int top = -1);
  void WriteChartWithHeader(int margin, int headerRows, int left = -1, int top = -1);
  void WriteChartNextPos(int margin, int left = -1, int top = -1);

  // ---- Texts ----

  // Width in half-width positions of a text when rendered: bytes, less one per markup
  // character "@^_{}", less half (rounded down) of the bytes inside each pair of braces; an
  // escaped character (MarkupEscape.h) counts one position, and its "{" or "}" opens or
  // closes no braces.
  static int MarkupWidth(std::string_view text);
  // A formula's substituted negative numbers in brackets, as a reader of a formula expects
  // them: a number printed with a minus sign ("-8.000") that follows an operator (× ･ ・ ＋
  // － ÷ ／ / *) or is raised to a power ("^") becomes "(-8.000)": "12×-8.000^{2}" reads
  // "12×(-8.000)^{2}".  A value standing alone ("＝ -5.000", "(-5.000)"), a number after an
  // opening bracket that is not raised to a power, an exponent ("10^{-3}") and a hyphen
  // between digits ("1-1") stay as they are.  Applying it twice changes nothing more.  A
  // user's text (UserText, which escapes its "-") is left as typed: "温度・@-10℃" stays.
  static std::string BracketNegativeNumbers(std::string_view text);
  // n blanks; empty for n <= 0.
  static std::string MakeSpaces(int n);
  // A user's text as the markup prints it as typed (see USER TEXT at the top of this file).
  static std::string UserText(std::string_view text);

  // ---- Numbers (each real is moved 1e-10 away from zero first) ----
  // format is a printf format with exactly one (two, three, four) real conversions ("%lf",
  // "%5.3lf", "%e", ...) or, for FmtInt / FmtInt2, int conversions ("%d", "%3d").  A format
  // that does not match its arguments gives "?".
  static std::string Fmt(const char* format, double x);
  static std::string Fmt2(const char* format, double x1, double x2);
  static std::string Fmt3(const char* format, double x1, double x2, double x3);
  static std::string Fmt4(const char* format, double x1, double x2, double x3, double x4);
  static std::string F0(double x);
  static std::string F1(double x);
  static std::string F2(double x);
  static std::string F3(double x);
  static std::string F4(double x);
  static std::string Int(int n);
  static std::string FmtInt(const char* format, int n);
  static std::string FmtInt2(const char* format, int n1, int n2);

  // ---- Unit texts (conventional: 1 conventional units, 0 SI) ----
  static std::string UnitForce(int conventional);         // （kN） / （tf）
  static std::string UnitMoment(int conventional);        // （kN･m） / （tf･m）
  static std::string UnitMomentPerM(int conventional);    // （kN･m/m） / （tf･m/m）
  static std::string UnitLineLoad(int conventional);      // （kN/m） / （tf/m）
  // （N/mm@^{2}）@^{  } (（kN/mm...） when kiloNewton is 1) / （kgf/cm@^{2}）@^{  }
  static std::string UnitStress(int conventional, int kiloNewton = 0);
  // （kN/m@^{2}）@^{  } / （tf/m@^{2}）@^{  }; equation 1: "^{" instead of "@^{"
  static std::string UnitPressure(int conventional, int equation = 0);
  // （kN/m@^{3}）@^{  } / （tf/m@^{3}）@^{  }; equation 1: "^{" instead of "@^{"
  static std::string UnitWeight(int conventional, int equation = 0);
  // "D%2dX%3d" (diameter, number of bars) when countMode is 1, else "D%2d@%3d" (pitch mm).
  static std::string BarMark(int diameter, int number, int countMode);

 private:
  // Marks the open file as failed, keeping errno as the first error.
  void NoteWriteError();
  std::string StyleAttributes(int index, int margin) const;
  void WriteChartBlock(int variant, int margin, int left, int top, int paging, int header,
                       const char* caption);
  CChartCell* Cell(int column, int row);

  CFontStyle styles_[4];
  std::string graphicFont_;
  std::string outputFolder_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> topRule_;       // per column: the border above the first row
  std::vector<int> rightRule_;     // per row: the border right of the last column
  std::vector<CChartCell> cells_;  // row by row: cell (c, r) is element r * columns_ + c
  int textOpen_ = 0;
  std::FILE* file_ = nullptr;
  bool writeError_ = false;
  int lastError_ = 0;
};

}  // namespace vek
