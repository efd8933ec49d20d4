// The cell model of the spreadsheet grid: the table of cells with their texts, number
// formats, kinds of input, choice lists, colours, merged blocks and value limits, the column
// and row sizes, the current cell and the selection.  No window and no fonts: sizes are
// pixels handed in by the caller.  `CellGridLayout` places the model on the screen and
// `CellGridController` drives it from keys and the mouse; the widget `CCellGridEx` on the GUI
// layer forwards its events to them and paints from this model.
//
// Cells are stored column-major: the record of cell (column c, row r) has the index
// c * rows + r (`CellIndex`), which `GetFormatKind` takes and the dialogs' loops rely on.
//
// Formats are printf conversions stored without their '%': "2d", "6.2lf", "s" for text; an
// empty format means "s"; a leading '+' admits only values >= 0.  Choice lists are one string
// of items separated by '\n'; a list's id is its position counted from 1.
//
// Merged blocks.  In a block from (c0, r0) to (c1, r1) the origin (c0, r0) holds the block's
// width (the column widths and the lines between them) and height; the other cells of row r0
// have block width 0 and keep their block heights; the other cells of column c0 have block
// height 0 and keep their block widths; every other cell of the block has both 0; the
// origin's right and bottom line widths are those of the line right of c1 and below r1.  A
// cell with block width or height 0 is covered.  Every walk to a block's origin relies on
// this, and only MergeCells and UnmergeCells create or remove blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/GridTypes.h"

namespace vek {

// What a model change means for the views of the model (the controller's editor, the
// widget's painting and scroll bars).
class CellGridModelObserver {
 public:
  virtual ~CellGridModelObserver() = default;
  // The stored text of a cell was set (SetCellText and everything that writes through it).
  virtual void OnCellTextSet(int /*col*/, int /*row*/) {}
  // The format or the alignment of a cell was set.
  virtual void OnCellFormatSet(int /*col*/, int /*row*/) {}
  virtual void OnCellAlignSet(int /*col*/, int /*row*/) {}
  // Sizes, row count, lines or blocks changed: scroll bars and geometry must be recomputed.
  virtual void OnShapeChanged() {}
  // Rows moved, were copied or deleted: the editor must take the current cell's text again.
  virtual void OnRowsChanged() {}
  // Something the grid paints changed (a text, colour, type, limit, size, block, the current
  // cell or the selection): the window repaints.  Not called while painting itself.
  virtual void OnModelChanged() {}
};

class CellGridModel {
 public:
  static constexpr int kDefaultColWidth = 120;
  static constexpr int kDefaultLineWidth = 1;
  static constexpr double kDefaultMin = 0.0;
  static constexpr double kDefaultMax = 9.0;
  // Upper bounds of what the grid accepts, so that every pixel sum stays within an int:
  // columns x rows, a column width or row height, a line width, a font height.
  static constexpr long kMaxCells = 200000;
  static constexpr int kMaxTrackSize = 4000;
  static constexpr int kMaxLineWidth = 100;
  static constexpr int kMaxFontHeight = 1000;

  CellGridModel();

  // The receiver of change notices (may be null).  Not owned.
  void SetObserver(CellGridModelObserver* observer) { observer_ = observer; }

  // ---- Construction ----------------------------------------------------------------------
  // Switch per-column or per-row limits on; only effective before Create.
  void EnableColLimits(int on) { colLimitsOn_ = on != 0; }
  void EnableRowLimits(int on) { rowLimitsOn_ = on != 0; }
  // Builds the table: columns x rows cells of which the first fixedCols columns and fixedRows
  // rows are headers.  fontHeight (pixels) gives the default row height fontHeight + 4.
  // Refused (0) for counts below 1, fixed counts outside 0..count-1, a font height outside
  // 1..kMaxFontHeight or more than kMaxCells cells.  Current cell and selection become (fixedCols, fixedRows).
  int Create(int columns, int rows, int fixedCols, int fixedRows, int fontHeight);
  bool IsCreated() const { return cols_ > 0; }

  // ---- Counts and sizes (pixels) ---------------------------------------------------------
  int GetColCount() const { return cols_; }
  int GetRowCount() const { return rows_; }
  int GetFixedColCount() const { return fixedCols_; }
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFontHeight() const { return fontHeight_; }
  int GetDefaultRowHeight() const { return defaultRowHeight_; }
  // Height of a row, 0 outside 0..rows-1; width of a column, 0 outside 0..cols-1.
  int GetRowHeight(int row) const;
  int GetColWidth(int col) const;
  // Line widths: index 0 is the left (top) edge, index i + 1 the line right of column i
  // (below row i).  0 outside 0..count.
  int GetColLineWidth(int index) const;
  int GetRowLineWidth(int index) const;

  // ---- Cells -----------------------------------------------------------------------------
  int IsValidCell(int col, int row) const;
  // Column-major index of a valid cell.
  int CellIndex(int col, int row) const { return col * rows_ + row; }

  int SetCellText(int col, int row, std::string_view text);
  // The stored text (the controller's GetCellText also sees the text being typed).
  int GetCellText(int col, int row, std::string& text) const;
  // The stored text of a valid cell; an empty text for an invalid one.
  const std::string& CellText(int col, int row) const;
  int SetCellFormat(int col, int row, std::string_view format);
  const std::string& CellFormat(int col, int row) const;
  // Writes value through the cell's format: 'f' formats after RoundAway, 'd' formats after
  // truncation toward zero, leading blanks removed; other formats as "%f".  0 for an invalid
  // cell or a negative value in a '+' format (the cell keeps its text).
  int SetCellDouble(int col, int row, double value);
  // Stores what the user typed: through SetCellDouble(atof(text)) when the format ends in 'd'
  // or 'f', else as it stands.
  int SetCellTextAuto(int col, int row, std::string_view text);
  // x moved 1e-10 away from zero, so that printf rounds a decimal half away from zero.
  static double RoundAway(double x) { return x >= 0.0 ? x + 1e-10 : x - 1e-10; }
  // The text SetCellDouble would store, or false for a refused negative value.
  static bool FormatNumber(std::string_view format, double value, std::string& text);

  // Alignment 0..2; refused for an invalid or covered cell.  GetCellAlign: -1 when invalid.
  int SetCellAlign(int col, int row, int align);
  int GetCellAlign(int col, int row) const;
  // Types 1..3 need a registered list (1..list count), else 0 and nothing changes; other
  // types keep the cell's list id.  GetCellType: -1 when invalid.
  int SetCellType(int col, int row, int type, int listId);
  int GetCellType(int col, int row) const;
  int GetCellListId(int col, int row) const;
  // Makes a cell read-only (type 4); like SetCellType with type 4, the cell keeps its list.
  int SetCellReadOnly(int col, int row);
  // Shows a computed number: the format, right alignment, then the value through the format.
  // 0 when the cell is invalid or the value is refused by the format.
  int SetCellNumber(int col, int row, std::string_view format, double value);
  // 1 for cells of types 0 and 1, which are edited in place.
  int IsEditableCell(int col, int row) const;

  // ---- Choice lists ----------------------------------------------------------------------
  // Registers a '\n'-separated item list with its drop-down height in pixels; returns its id
  // (1, 2, ...) or 0 when the height is below the font height.
  int AddList(std::string_view items, int dropHeight);
  int GetListCount() const { return static_cast<int>(lists_.size()); }
  bool IsListId(int listId) const { return listId >= 1 && listId <= GetListCount(); }
  // Items of a registered list (empty for an unknown id); drop height (0 for an unknown id).
  std::vector<std::string> GetListItems(int listId) const;
  int GetListDropHeight(int listId) const;
  // Splits a list string at each '\n'; the text after the last '\n' (maybe empty) is the last
  // item.
  static std::vector<std::string> SplitItems(std::string_view items);
  // Position of text as a whole item of the list, -1 when no item equals it.
  int FindListItem(int listId, std::string_view text) const;
  // Position of the cell's stored text among its list's items; -1 without a list or match.
  int GetListIndex(int col, int row) const;
  // Steps a list cell to its next value: the first item, or from the first item to the
  // second; a one-item list always shows its item.  Refused without a registered list.
  int ToggleListValue(int col, int row);

  // ---- Colours ---------------------------------------------------------------------------
  // Store a cell's colour and return the previous one; 0 and no change for an invalid cell.
  GridColor SetCellTextColor(int col, int row, GridColor color);
  GridColor SetCellBkColor(int col, int row, GridColor color);
  // A cell's colours; 0 for an invalid cell.
  GridColor GetCellTextColor(int col, int row) const;
  GridColor GetCellBkColor(int col, int row) const;
  // Kind 0..8: stores and returns the previous colour; other kinds: 0.
  GridColor SetGridColor(int kind, GridColor color);
  GridColor GetGridColor(int kind) const;

  // ---- Editing switch --------------------------------------------------------------------
  // Turns editing off for good and makes every cell read-only.
  int SetReadOnly();
  bool IsEditing() const { return editing_; }

  // ---- Limits ----------------------------------------------------------------------------
  bool ColLimitsOn() const { return colLimitsOn_; }
  bool RowLimitsOn() const { return rowLimitsOn_; }
  // 0 when the switch is off or the index is outside the grid.
  int SetColLimits(int col, double minimum, double maximum);
  int SetRowLimits(int row, double minimum, double maximum);
  int GetColLimits(int col, double& minimum, double& maximum) const;
  int GetRowLimits(int row, double& minimum, double& maximum) const;
  // By the last character of the cell's format: 's' text, 'd' integer, 'f' real, else
  // kFormatOther.  0 for an index outside the table.
  int GetFormatKind(int cellIndex) const;
  // 1 when the cell's number lies within its column's limits or else its row's: integers
  // compare with the limits truncated, reals with 1e-8 of slack (strict); text is always
  // inside, kFormatOther always outside, and so is any number while no limits are on.
  int CheckCellLimits(int col, int row, int kind) const;
  // The text colour painting uses: for an edit cell while limits are on, red outside the
  // limits and the default text colour inside, which is stored into the cell; otherwise the
  // cell's own colour.  0 for an invalid cell.
  GridColor ApplyLimitColor(int col, int row);

  // ---- Merged blocks and lines -----------------------------------------------------------
  int BlockWidth(int col, int row) const;
  int BlockHeight(int col, int row) const;
  int CellRightLine(int col, int row) const;
  int CellBottomLine(int col, int row) const;
  bool IsCovered(int col, int row) const;
  // The origin of the block a valid cell belongs to (the cell itself when not covered).
  GridCell BlockOrigin(int col, int row) const;
  // The last column and row of the block whose origin is given.
  GridCell BlockEnd(int col, int row) const;
  // A cell that navigation may land on: not read-only and not covered.
  bool IsOpenCell(int col, int row) const;

  // Width of the line above row index (0 top edge .. rows bottom edge).  0 for an index
  // outside 0..rows or a width outside 0..kMaxLineWidth.  Inside a vertically merged block the block grows.
  int SetRowLineWidth(int index, int width);
  // Column width and row height (1..kMaxTrackSize) keeping merged blocks consistent; 0 when
  // outside the grid, out of bounds or unchanged.
  int SetColWidth(int col, int width);
  int SetRowHeight(int row, int height);
  // Merges the range into its top-left cell; refused for a single cell, a range outside the
  // grid, across the fixed/scrolling boundary or over a covered cell.
  int MergeCells(int col1, int row1, int col2, int row2);
  // Gives every cell of the block at its origin (col, row) its own size back.
  int UnmergeCells(int col, int row);

  // ---- Rows ------------------------------------------------------------------------------
  // Row count n > fixed rows; kept rows keep everything, new rows get the defaults; the
  // current row and the selection are limited to n - 1.
  int SetRowCount(int n);
  // Copies row into rows row + 1 .. row + n (all properties, height, line below).  Refused
  // for row < 0, n < 0 or a copy past the last row (row + n >= rows).
  int CopyRowDown(int row, int n);
  // Moves n rows from source to destination (overlap-safe); the source rows that are not
  // overwritten keep their content.
  int MoveRows(int destination, int source, int n);
  // Opens n rows at row by moving the rows below down; the last n rows drop off and the
  // opened rows keep their old content for the caller to overwrite.  Row count unchanged.
  int InsertRows(int row, int n);
  // Removes n rows at row by moving the rows below up; the last n rows keep their content
  // (they appear twice).  Refused when no scrolling row would remain.  Row count unchanged.
  int DeleteRows(int row, int n);

  // ---- Current cell and selection --------------------------------------------------------
  GridCell GetCurrentCell() const { return current_; }
  // Stores the current cell as it stands (the controller's SetCurrentCell notifies).
  void StoreCurrentCell(GridCell cell) {
    current_ = cell;
    Changed();
  }
  // Selection as (left column, top row, right column, bottom row).
  GridRect GetSelection() const { return selection_; }
  // Stores an ordered selection; 0 when it is not inside the grid.
  int StoreSelection(GridRect selection);

  // ---- Navigation helpers ----------------------------------------------------------------
  // The nearest column (Left/Right) or row (Up/Down) from (col, row) in that direction whose
  // cell is not read-only, within the scrolling columns (rows); the start itself when none.
  // Covered cells are not skipped.
  int FindNavigableCell(int col, int row, GridKey direction) const;
  // The nearest open cell's column in the row to the left or right; -1 when there is none.
  int NextOpenColumn(int col, int row, GridKey direction) const;

  // Total content width and height: every column (row) plus every line.
  int TotalWidth() const;
  int TotalHeight() const;

 private:
  struct Cell {
    std::string text;
    std::string format;
    int type = kCellEdit;
    int listId = 0;
    int align = kAlignLeft;
    int blockWidth = 0;
    int blockHeight = 0;
    int rightLine = kDefaultLineWidth;
    int bottomLine = kDefaultLineWidth;
    GridColor textColor = 0;
    GridColor bkColor = 0;
  };
  struct ChoiceList {
    std::string items;
    int dropHeight = 0;
  };

  Cell& At(int col, int row) { return cells_[static_cast<size_t>(CellIndex(col, row))]; }
  const Cell& At(int col, int row) const {
    return cells_[static_cast<size_t>(CellIndex(col, row))];
  }
  Cell NewCell(int col) const;
  void NotifyShape() {
    if (observer_) observer_->OnShapeChanged();
    Changed();
  }
  void Changed() {
    if (observer_) observer_->OnModelChanged();
  }

  CellGridModelObserver* observer_ = nullptr;
  int cols_ = 0;
  int rows_ = 0;
  int fixedCols_ = 0;
  int fixedRows_ = 0;
  int fontHeight_ = 0;
  int defaultRowHeight_ = 0;
  bool editing_ = true;
  bool colLimitsOn_ = false;
  bool rowLimitsOn_ = false;
  std::vector<Cell> cells_;
  std::vector<int> colWidth_, colLine_, rowHeight_, rowLine_;
  std::vector<double> colMin_, colMax_, rowMin_, rowMax_;
  std::vector<ChoiceList> lists_;
  GridColor colors_[kGridColorKinds];
  GridCell current_;
  GridRect selection_;
};

}  // namespace vek
