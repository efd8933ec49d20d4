/*
 * Stores a spreadsheet grid's data: column widths, row heights, the grid lines between them, and
 * one Cell per grid position holding text, number format, alignment, type, list id, colours and
 * merge geometry. Create sizes every per-column and per-row vector and builds the cells column by
 * column; SetRowCount rebuilds them in the same order, so both must keep that order. A merged
 * block is stored on its top-left origin, whose blockWidth and blockHeight span the merged tracks
 * and the lines inside them; every other cell of the block has a zero width or height, which is
 * what IsCovered, BlockOrigin and the track-resizing setters go by. Setters validate their
 * indices, write the cell, tell the observer where one is set, and then call Changed or, for
 * geometry, NotifyShape. Lists are newline-separated item strings addressed by 1-based ids, and
 * limits are optional per-column and per-row ranges that numeric cells are checked against.
 */
#include "ui/CellGridModel.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/core/NumberText.h"


namespace vek {

namespace {

// Returned by reference from CellText and CellFormat for invalid cells, so it has to outlive every
// caller; a namespace-scope object does.
const std::string kEmpty;

// Default colours until the widget hands over the platform's theme colours.
constexpr GridColor kButtonFace = GridRgb(192, 192, 192);
constexpr GridColor kWindow = GridRgb(255, 255, 255);
constexpr GridColor kWindowText = GridRgb(0, 0, 0);
constexpr GridColor kHighlight = GridRgb(0, 0, 128);
constexpr GridColor kHighlightText = GridRgb(255, 255, 255);

// atoi and atof that never overflow: an unparsable text gives 0, an out-of-range integer
// is clamped.
int ParseInt(const std::string& text) {
  errno = 0;
  // strtol skips leading blanks, reads a sign and digits and stops at the first other character,
  // so text with no digits gives 0; long can be wider than int, so the value is clamped, e.g.
  // "9999999999" gives INT_MAX where long is 64 bits.
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// Text without a leading number gives 0.0; an overflowing one such as "1e999" gives HUGE_VAL, as
// strtod does.
double ParseDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// A printf conversion that SetCellDouble may hand to snprintf: digits, '.', '-', '#' and
// blanks, an optional 'l', then 'd' or 'f'; at most 12 characters so a width stays sane.
bool IsSafeConversion(std::string_view conv) {
  // The size limit counts the final letter. Because '*' and '%' are refused, no accepted
  // conversion can make snprintf read a second argument.
  if (conv.empty() || conv.size() > 12) return false;
  char last = conv.back();
  if (last != 'd' && last != 'f') return false;
  std::string_view body = conv.substr(0, conv.size() - 1);
  // Only one 'l' directly before the letter is dropped; in "lld" the second 'l' stays in the body
  // and fails the character check below.
  if (!body.empty() && body.back() == 'l') body.remove_suffix(1);
  for (char ch : body) {
    bool ok = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '#' || ch == ' ';
    if (!ok) return false;
  }
  // A width of more than three digits is refused.
  size_t digits = 0;
  // Counts each run of digits separately, so width and precision are each capped at three digits:
  // "10.2f" passes with runs 2 and 1, while "1234d" and "3.1234f" are refused.
  for (char ch : body) {
    if (ch >= '0' && ch <= '9') {
      if (++digits > 3) return false;
    } else {
      digits = 0;
    }
  }
  return true;
}

template <typename T>
std::string Printf(const std::string& fmt, T value) {
  // Sized above the widest 'd' output a three-digit width allows. snprintf returns the length it
  // would have written, so the copy is cut to the buffer, less its terminator.
  char buffer[1100];
  int n = std::snprintf(buffer, sizeof buffer, fmt.c_str(), value);
  if (n < 0) return std::string();
  return std::string(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
}

// int of a double by truncation toward zero, clamped to the int range.
int TruncToInt(double v) {
  // NaN is the one value unequal to itself and maps to 0. The range checks come before the cast
  // because converting an out-of-range double to int is undefined.
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

CellGridModel::CellGridModel() {
  // Every grid colour kind starts from these defaults; SetGridColor replaces them one by one.
  colors_[kColorOutside] = kButtonFace;
  colors_[kColorLines] = kButtonFace;
  colors_[kColorCellBack] = kWindow;
  colors_[kColorFixedBack] = kButtonFace;
  colors_[kColorFixedLines] = kWindowText;
  colors_[kColorCellText] = kWindowText;
  colors_[kColorRed] = GridRgb(255, 0, 0);
  colors_[kColorHighlight] = kHighlight;
  colors_[kColorHighlightText] = kHighlightText;
}

// A fresh unmerged cell of column col: its block is one column wide and one default row high, and
// its right line is line col + 1 of the cols + 1 column lines. colWidth_ and colLine_ must already
// be sized, which is why Create assigns them before building the cells.
CellGridModel::Cell CellGridModel::NewCell(int col) const {
  Cell cell;
  cell.blockWidth = colWidth_[static_cast<size_t>(col)];
  cell.blockHeight = defaultRowHeight_;
  cell.rightLine = colLine_[static_cast<size_t>(col) + 1];
  cell.bottomLine = kDefaultLineWidth;
  cell.textColor = colors_[kColorCellText];
  cell.bkColor = colors_[kColorCellBack];
  return cell;
}

int CellGridModel::Create(int columns, int rows, int fixedCols, int fixedRows, int fontHeight) {
  // Fixed counts must stay below the totals, so at least one scrolling column and row exist. The
  // cell count is multiplied in long before it is compared with kMaxCells.
  if (columns < 1 || rows < 1 || fixedCols < 0 || fixedRows < 0 || fixedCols >= columns ||
      fixedRows >= rows || fontHeight < 1 || fontHeight > kMaxFontHeight ||
      static_cast<long>(columns) * rows > kMaxCells)
    return 0;
  cols_ = columns;
  rows_ = rows;
  fixedCols_ = fixedCols;
  fixedRows_ = fixedRows;
  fontHeight_ = fontHeight;
  // Default rows are four pixels taller than the font, e.g. font height 16 gives rows of 20.
  defaultRowHeight_ = fontHeight + 4;
  colWidth_.assign(static_cast<size_t>(columns), kDefaultColWidth);
  colLine_.assign(static_cast<size_t>(columns) + 1, kDefaultLineWidth);
  rowHeight_.assign(static_cast<size_t>(rows), defaultRowHeight_);
  rowLine_.assign(static_cast<size_t>(rows) + 1, kDefaultLineWidth);
  // The limit vectors are sized only when limits are on at Create time; otherwise they stay empty,
  // which the limit getters and setters test.
  colMin_.assign(colLimitsOn_ ? static_cast<size_t>(columns) : 0, kDefaultMin);
  colMax_.assign(colLimitsOn_ ? static_cast<size_t>(columns) : 0, kDefaultMax);
  rowMin_.assign(rowLimitsOn_ ? static_cast<size_t>(rows) : 0, kDefaultMin);
  rowMax_.assign(rowLimitsOn_ ? static_cast<size_t>(rows) : 0, kDefaultMax);
  cells_.clear();
  cells_.reserve(static_cast<size_t>(columns) * rows);
  // Column-major order: the cell (c, r) is pushed at position c * rows + r, e.g. (1, 0) at 2 in a
  // grid of two rows.
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) cells_.push_back(NewCell(c));
  // The current cell and a one-cell selection start at the first scrolling cell.
  current_ = {fixedCols, fixedRows};
  selection_ = {fixedCols, fixedRows, fixedCols, fixedRows};
  NotifyShape();
  return 1;
}

int CellGridModel::GetRowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeight_[static_cast<size_t>(row)] : 0;
}

int CellGridModel::GetColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidth_[static_cast<size_t>(col)] : 0;
}

int CellGridModel::GetColLineWidth(int index) const {
  return index >= 0 && index <= cols_ ? colLine_[static_cast<size_t>(index)] : 0;
}

int CellGridModel::GetRowLineWidth(int index) const {
  return index >= 0 && index <= rows_ ? rowLine_[static_cast<size_t>(index)] : 0;
}

int CellGridModel::IsValidCell(int col, int row) const {
  return col >= 0 && col < cols_ && row >= 0 && row < rows_ ? 1 : 0;
}

// ---- Texts and numbers ---------------------------------------------------------------------

int CellGridModel::SetCellText(int col, int row, std::string_view text) {
  if (!IsValidCell(col, row)) return 0;
  // The observer is told before Changed runs, so it sees the new text.
  At(col, row).text.assign(text);
  if (observer_) observer_->OnCellTextSet(col, row);
  Changed();
  return 1;
}

int CellGridModel::GetCellText(int col, int row, std::string& text) const {
  if (!IsValidCell(col, row)) return 0;
  text = At(col, row).text;
  return 1;
}

const std::string& CellGridModel::CellText(int col, int row) const {
  // The reference points into cells_ and stays valid only until that vector is rebuilt or cleared
  // by Create or SetRowCount.
  return IsValidCell(col, row) ? At(col, row).text : kEmpty;
}

int CellGridModel::SetCellFormat(int col, int row, std::string_view format) {
  if (!IsValidCell(col, row)) return 0;
  // Only stores the format: the shown text is not reformatted and Changed is not called.
  // SetCellDouble and SetCellTextAuto use the format later.
  At(col, row).format.assign(format);
  if (observer_) observer_->OnCellFormatSet(col, row);
  return 1;
}

const std::string& CellGridModel::CellFormat(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).format : kEmpty;
}

bool CellGridModel::FormatNumber(std::string_view format, double value, std::string& text) {
  // An empty or non-numeric format falls through to "%f". A leading '+' means negative values are
  // refused, e.g. "+8.2f" with -1 returns false and leaves the text alone. With "5d" and 7.9 the
  // value is truncated to 7, printed as "    7" and trimmed to "7".
  if (format.empty()) format = "s";
  char last = format.back();
  if (last == 'd' || last == 'f') {
    if (format.front() == '+') {
      if (value < 0.0) return false;
      format.remove_prefix(1);
    }
    if (IsSafeConversion(format)) {
      std::string fmt = "%" + std::string(format);
      if (last == 'f') {
        text = FormatReal(fmt.c_str(), RoundAway(value));
      } else {
        // "%2d" and "%2ld" both print an int here; drop the 'l' so the argument matches.
        if (fmt.size() >= 2 && fmt[fmt.size() - 2] == 'l') fmt.erase(fmt.size() - 2, 1);
        text = Printf(fmt, TruncToInt(value));
      }
      // Drops leading blanks, so a right-justified width never reaches the cell; an all-blank
      // result becomes empty. Trailing padding from a '-' flag stays.
      size_t first = text.find_first_not_of(' ');
      text.erase(0, first == std::string::npos ? text.size() : first);
      return true;
    }
  }
  text = FormatReal("%f", value);
  return true;
}

int CellGridModel::SetCellDouble(int col, int row, double value) {
  if (!IsValidCell(col, row)) return 0;
  std::string text;
  // A false result, which only the '+' rule gives, leaves the cell's text unchanged and returns 0.
  if (!FormatNumber(At(col, row).format, value, text)) return 0;
  return SetCellText(col, row, text);
}

int CellGridModel::SetCellTextAuto(int col, int row, std::string_view text) {
  if (!IsValidCell(col, row)) return 0;
  const std::string& format = At(col, row).format;
  // Numeric formats reparse the text, so unparsable text becomes 0. For example, format "3d" with
  // text "12.7" stores "12".
  if (!format.empty() && (format.back() == 'd' || format.back() == 'f'))
    return SetCellDouble(col, row, ParseDouble(std::string(text)));
  return SetCellText(col, row, text);
}

// ---- Alignment and types -------------------------------------------------------------------

int CellGridModel::SetCellAlign(int col, int row, int align) {
  // Align must be 0, 1 or 2. Covered cells are refused because alignment is kept on the block
  // origin.
  if (!IsValidCell(col, row) || IsCovered(col, row) || align < 0 || align > 2) return 0;
  At(col, row).align = align;
  if (observer_) observer_->OnCellAlignSet(col, row);
  Changed();
  return 1;
}

int CellGridModel::GetCellAlign(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).align : -1;
}

int CellGridModel::SetCellType(int col, int row, int type, int listId) {
  if (!IsValidCell(col, row)) return 0;
  // Only list-backed types need a valid list id. Other types leave listId as it was, so a cell
  // switched back to a list type keeps its old list.
  if (type == kCellEditList || type == kCellDropList || type == kCellToggle) {
    if (!IsListId(listId)) return 0;
    At(col, row).listId = listId;
  }
  At(col, row).type = type;
  Changed();
  return 1;
}

int CellGridModel::GetCellType(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).type : -1;
}

int CellGridModel::GetCellListId(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).listId : 0;
}

int CellGridModel::SetCellReadOnly(int col, int row) {
  if (!IsValidCell(col, row)) return 0;
  // The list stays with the cell, so GetListIndex still reads the item a read-only list
  // cell shows.
  At(col, row).type = kCellReadOnly;
  Changed();
  return 1;
}

int CellGridModel::SetCellNumber(int col, int row, std::string_view format, double value) {
  if (!SetCellFormat(col, row, format)) return 0;
  // The alignment result is ignored, so a covered cell still gets its format and value.
  SetCellAlign(col, row, kAlignRight);
  return SetCellDouble(col, row, value);
}

int CellGridModel::IsEditableCell(int col, int row) const {
  int type = GetCellType(col, row);
  return type == kCellEdit || type == kCellEditList ? 1 : 0;
}

// ---- Lists ---------------------------------------------------------------------------------

int CellGridModel::AddList(std::string_view items, int dropHeight) {
  // The drop height must be at least one font height. The returned count equals the new list's
  // 1-based id, since lists are read at lists_[id - 1].
  if (dropHeight < fontHeight_) return 0;
  lists_.push_back({std::string(items), dropHeight});
  return GetListCount();
}

// Always yields at least one item: "" gives one empty item, and "a\nb\n" gives "a", "b" and "".
std::vector<std::string> CellGridModel::SplitItems(std::string_view items) {
  std::vector<std::string> result;
  size_t start = 0;
  for (;;) {
    size_t nl = items.find('\n', start);
    if (nl == std::string_view::npos) {
      result.emplace_back(items.substr(start));
      return result;
    }
    result.emplace_back(items.substr(start, nl - start));
    start = nl + 1;
  }
}

std::vector<std::string> CellGridModel::GetListItems(int listId) const {
  if (!IsListId(listId)) return {};
  return SplitItems(lists_[static_cast<size_t>(listId) - 1].items);
}

int CellGridModel::GetListDropHeight(int listId) const {
  return IsListId(listId) ? lists_[static_cast<size_t>(listId) - 1].dropHeight : 0;
}

int CellGridModel::FindListItem(int listId, std::string_view text) const {
  // Returns the first exact match; an invalid list id yields no items and so -1.
  std::vector<std::string> items = GetListItems(listId);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

int CellGridModel::GetListIndex(int col, int row) const {
  if (!IsValidCell(col, row)) return -1;
  return FindListItem(At(col, row).listId, At(col, row).text);
}

int CellGridModel::ToggleListValue(int col, int row) {
  if (!IsValidCell(col, row) || !IsListId(At(col, row).listId)) return 0;
  std::vector<std::string> items = GetListItems(At(col, row).listId);
  assert(!items.empty());
  // Switches between the first two items and resets any other text to the first: with items
  // "No\nYes", "No" becomes "Yes", "Yes" becomes "No" and "" becomes "No". A one-item list always
  // gets that item. The assert holds because SplitItems never returns an empty vector.
  if (items.size() == 1 || At(col, row).text != items[0])
    SetCellText(col, row, items[0]);
  else
    SetCellText(col, row, items[1]);
  return 1;
}

// ---- Colours -------------------------------------------------------------------------------

GridColor CellGridModel::SetCellTextColor(int col, int row, GridColor color) {
  if (!IsValidCell(col, row)) return 0;
  // Returns the previous colour so the caller can restore it.
  GridColor old = At(col, row).textColor;
  At(col, row).textColor = color;
  Changed();
  return old;
}

GridColor CellGridModel::SetCellBkColor(int col, int row, GridColor color) {
  if (!IsValidCell(col, row)) return 0;
  GridColor old = At(col, row).bkColor;
  At(col, row).bkColor = color;
  Changed();
  return old;
}

GridColor CellGridModel::GetCellTextColor(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).textColor : 0;
}

GridColor CellGridModel::GetCellBkColor(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).bkColor : 0;
}

GridColor CellGridModel::SetGridColor(int kind, GridColor color) {
  // kind indexes colors_ directly, so only 0..kGridColorKinds - 1 are accepted.
  if (kind < 0 || kind >= kGridColorKinds) return 0;
  GridColor old = colors_[kind];
  colors_[kind] = color;
  Changed();
  return old;
}

GridColor CellGridModel::GetGridColor(int kind) const {
  return kind >= 0 && kind < kGridColorKinds ? colors_[kind] : 0;
}

int CellGridModel::SetReadOnly() {
  editing_ = false;
  // Turns every cell read-only and ends editing; list ids and texts stay on the cells.
  for (Cell& cell : cells_) cell.type = kCellReadOnly;
  Changed();
  return 1;
}

// ---- Limits --------------------------------------------------------------------------------

int CellGridModel::SetColLimits(int col, double minimum, double maximum) {
  // Besides the flag, the vectors must have been sized while limits were on, by Create or
  // SetRowCount.
  if (!colLimitsOn_ || colMin_.empty() || col < 0 || col >= cols_) return 0;
  colMin_[static_cast<size_t>(col)] = minimum;
  colMax_[static_cast<size_t>(col)] = maximum;
  Changed();
  return 1;
}

int CellGridModel::SetRowLimits(int row, double minimum, double maximum) {
  if (!rowLimitsOn_ || rowMin_.empty() || row < 0 || row >= rows_) return 0;
  rowMin_[static_cast<size_t>(row)] = minimum;
  rowMax_[static_cast<size_t>(row)] = maximum;
  Changed();
  return 1;
}

int CellGridModel::GetColLimits(int col, double& minimum, double& maximum) const {
  if (!colLimitsOn_ || colMin_.empty() || col < 0 || col >= cols_) return 0;
  minimum = colMin_[static_cast<size_t>(col)];
  maximum = colMax_[static_cast<size_t>(col)];
  return 1;
}

int CellGridModel::GetRowLimits(int row, double& minimum, double& maximum) const {
  if (!rowLimitsOn_ || rowMin_.empty() || row < 0 || row >= rows_) return 0;
  minimum = rowMin_[static_cast<size_t>(row)];
  maximum = rowMax_[static_cast<size_t>(row)];
  return 1;
}

// Takes a flat index into cells_ rather than a column and row; the format's last character chooses
// the kind.
int CellGridModel::GetFormatKind(int cellIndex) const {
  if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= cells_.size()) return kFormatOther;
  const std::string& format = cells_[static_cast<size_t>(cellIndex)].format;
  if (format.empty()) return kFormatOther;
  switch (format.back()) {
    case 's': return kFormatText;
    case 'd': return kFormatInt;
    case 'f': return kFormatReal;
    default: return kFormatOther;
  }
}

int CellGridModel::CheckCellLimits(int col, int row, int kind) const {
  if (!IsValidCell(col, row)) return 0;
  // Text always passes and other non-numeric kinds always fail. A number passes when it lies
  // inside either the column limits or the row limits; with neither available the result is 0.
  if (kind == kFormatText) return 1;
  if (kind != kFormatInt && kind != kFormatReal) return 0;
  double lo = 0.0, hi = 0.0;
  auto inside = [&](double l, double h) {
    if (kind == kFormatInt) {
      int v = ParseInt(At(col, row).text);
      // Integer bounds are truncated and inclusive: limits 1.9..5.9 become 1..5, so "5" passes and
      // "6" fails.
      return TruncToInt(l) <= v && v <= TruncToInt(h);
    }
    double v = ParseDouble(At(col, row).text);
    // Real bounds allow 1e-8 on each side, so 5.0 passes limits 0..5.
    return l - 1e-8 < v && v < h + 1e-8;
  };
  if (GetColLimits(col, lo, hi) && inside(lo, hi)) return 1;
  if (GetRowLimits(row, lo, hi) && inside(lo, hi)) return 1;
  return 0;
}

GridColor CellGridModel::ApplyLimitColor(int col, int row) {
  if (!IsValidCell(col, row)) return 0;
  Cell& cell = At(col, row);
  // Only editable cells are recoloured, and only while some limits are on. An out-of-range value
  // gets the same colour as the default kColorRed entry; all other cells keep their colour.
  if (cell.type == kCellEdit && (colLimitsOn_ || rowLimitsOn_)) {
    bool in = CheckCellLimits(col, row, GetFormatKind(CellIndex(col, row))) != 0;
    cell.textColor = in ? colors_[kColorCellText] : GridRgb(255, 0, 0);
  }
  return cell.textColor;
}

// ---- Blocks --------------------------------------------------------------------------------

int CellGridModel::BlockWidth(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).blockWidth : 0;
}

int CellGridModel::BlockHeight(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).blockHeight : 0;
}

int CellGridModel::CellRightLine(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).rightLine : 0;
}

int CellGridModel::CellBottomLine(int col, int row) const {
  return IsValidCell(col, row) ? At(col, row).bottomLine : 0;
}

bool CellGridModel::IsCovered(int col, int row) const {
  // A zero width or height marks a cell inside a merged block other than its origin.
  return IsValidCell(col, row) && (At(col, row).blockWidth == 0 || At(col, row).blockHeight == 0);
}

// Walks left along the row while widths are zero, then up that column while heights are zero. For
// a block (2,3)-(4,5) and the cell (4,5) this reaches (2,5) and then (2,3).
GridCell CellGridModel::BlockOrigin(int col, int row) const {
  if (!IsValidCell(col, row)) return {col, row};
  int c = col;
  while (c > 0 && At(c, row).blockWidth == 0) --c;
  int r = row;
  while (r > 0 && At(c, r).blockHeight == 0) --r;
  return {c, r};
}

// Walks right along the given row and down the given column independently. From an origin this
// gives the block's bottom-right cell.
GridCell CellGridModel::BlockEnd(int col, int row) const {
  if (!IsValidCell(col, row)) return {col, row};
  int c = col;
  while (c + 1 < cols_ && At(c + 1, row).blockWidth == 0) ++c;
  int r = row;
  while (r + 1 < rows_ && At(col, r + 1).blockHeight == 0) ++r;
  return {c, r};
}

bool CellGridModel::IsOpenCell(int col, int row) const {
  return IsValidCell(col, row) && At(col, row).type != kCellReadOnly && !IsCovered(col, row);
}

int CellGridModel::SetRowLineWidth(int index, int width) {
  // Line index i lies between rows i - 1 and i. Index 0 has no row above it, so only the stored
  // width changes.
  if (index < 0 || index > rows_ || width < 0 || width > kMaxLineWidth) return 0;
  int old = rowLine_[static_cast<size_t>(index)];
  // An unchanged width succeeds without NotifyShape.
  if (old == width) return 1;
  if (index >= 1) {
    for (int c = 0; c < cols_; ++c) {
      if (index == rows_ || At(c, index).blockHeight != 0) {
        // On a block boundary: the line below the cell above (and below its block).
        At(c, index - 1).bottomLine = width;
        if (At(c, index - 1).blockHeight == 0) {
          GridCell origin = BlockOrigin(c, index - 1);
          At(origin.col, origin.row).bottomLine = width;
        }
      } else {
        // Inside a merged block: the block grows, once, in its origin's column.  (Walking up
        // a covered column instead would reach a cell above the block and change it.)
        GridCell origin = BlockOrigin(c, index);
        if (origin.col == c) At(c, origin.row).blockHeight += width - old;
      }
    }
  }
  rowLine_[static_cast<size_t>(index)] = width;
  NotifyShape();
  return 1;
}

int CellGridModel::SetColWidth(int col, int width) {
  // Unlike SetRowLineWidth, an unchanged size returns 0.
  if (col < 0 || col >= cols_ || width <= 0 || width > kMaxTrackSize ||
      width == colWidth_[static_cast<size_t>(col)])
    return 0;
  int diff = width - colWidth_[static_cast<size_t>(col)];
  colWidth_[static_cast<size_t>(col)] = width;
  for (int r = 0; r < rows_; ++r) {
    // In each row, walks left to the cell holding this column's width, either the cell itself or
    // its block's origin, and adds the difference. For example, 64 to 80 inside a merge of columns
    // 2..4 adds 16 to the origin's blockWidth.
    int c = col;
    while (c > 0 && At(c, r).blockWidth == 0) --c;
    if (At(c, r).blockWidth != 0) At(c, r).blockWidth += diff;
  }
  NotifyShape();
  return 1;
}

int CellGridModel::SetRowHeight(int row, int height) {
  if (row < 0 || row >= rows_ || height <= 0 || height > kMaxTrackSize ||
      height == rowHeight_[static_cast<size_t>(row)])
    return 0;
  int diff = height - rowHeight_[static_cast<size_t>(row)];
  rowHeight_[static_cast<size_t>(row)] = height;
  for (int c = 0; c < cols_; ++c) {
    // Same walk as SetColWidth, upward: each column's block containing the row grows or shrinks by
    // the height difference.
    int r = row;
    while (r > 0 && At(c, r).blockHeight == 0) --r;
    if (At(c, r).blockHeight != 0) At(c, r).blockHeight += diff;
  }
  NotifyShape();
  return 1;
}

int CellGridModel::MergeCells(int col1, int row1, int col2, int row2) {
  // The rectangle must hold at least two cells, lie in the grid, stay on one side of the
  // fixed/scrolling boundary in each direction, and contain no covered cell.
  if (col2 < col1 || row2 < row1 || (col1 == col2 && row1 == row2) || col1 < 0 || row1 < 0 ||
      col2 >= cols_ || row2 >= rows_)
    return 0;
  if ((col1 < fixedCols_ && fixedCols_ <= col2) || (row1 < fixedRows_ && fixedRows_ <= row2))
    return 0;
  for (int c = col1; c <= col2; ++c)
    for (int r = row1; r <= row2; ++r)
      if (IsCovered(c, r)) return 0;
  Cell& owner = At(col1, row1);
  // The origin spans the merged tracks plus the lines between them: three columns of 64 with
  // 1-pixel lines give 64 + 65 + 65 = 194.
  for (int j = col1 + 1; j <= col2; ++j) {
    owner.blockWidth += At(j, row1).blockWidth + colLine_[static_cast<size_t>(j)];
    At(j, row1).blockWidth = 0;
  }
  for (int j = row1 + 1; j <= row2; ++j) {
    owner.blockHeight += At(col1, j).blockHeight + rowLine_[static_cast<size_t>(j)];
    At(col1, j).blockHeight = 0;
  }
  for (int c = col1 + 1; c <= col2; ++c)
    for (int r = row1 + 1; r <= row2; ++r) {
      At(c, r).blockWidth = 0;
      At(c, r).blockHeight = 0;
    }
  // The origin takes the lines just outside the block as its right and bottom lines.
  owner.rightLine = colLine_[static_cast<size_t>(col2) + 1];
  owner.bottomLine = rowLine_[static_cast<size_t>(row2) + 1];
  Changed();
  return 1;
}

int CellGridModel::UnmergeCells(int col, int row) {
  if (!IsValidCell(col, row) || IsCovered(col, row)) return 0;
  bool lastCol = col == cols_ - 1;
  bool lastRow = row == rows_ - 1;
  if (lastCol && (lastRow || At(col, row + 1).blockHeight != 0)) return 0;
  if (lastRow && !lastCol && At(col + 1, row).blockWidth != 0) return 0;
  // Cells are restored from the current track sizes and lines, so resizes made while merged carry
  // over.
  GridCell end = BlockEnd(col, row);
  for (int c = col; c <= end.col; ++c)
    for (int r = row; r <= end.row; ++r) {
      Cell& cell = At(c, r);
      cell.blockWidth = colWidth_[static_cast<size_t>(c)];
      cell.blockHeight = rowHeight_[static_cast<size_t>(r)];
      cell.rightLine = colLine_[static_cast<size_t>(c) + 1];
      cell.bottomLine = rowLine_[static_cast<size_t>(r) + 1];
    }
  Changed();
  return 1;
}

// ---- Rows ----------------------------------------------------------------------------------

int CellGridModel::SetRowCount(int n) {
  // More rows than fixed must remain. Each column keeps its first min(old, new) cells and gets
  // fresh ones after them, in Create's column-major order.
  if (!IsCreated() || n <= fixedRows_ || static_cast<long>(cols_) * n > kMaxCells) return 0;
  if (n == rows_) return 1;
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(cols_) * n);
  int kept = std::min(rows_, n);
  for (int c = 0; c < cols_; ++c) {
    for (int r = 0; r < kept; ++r) cells.push_back(At(c, r));
    for (int r = kept; r < n; ++r) cells.push_back(NewCell(c));
  }
  cells_.swap(cells);
  rowHeight_.resize(static_cast<size_t>(n), defaultRowHeight_);
  rowLine_.resize(static_cast<size_t>(n) + 1, kDefaultLineWidth);
  if (rowLimitsOn_) {
    rowMin_.resize(static_cast<size_t>(n), kDefaultMin);
    rowMax_.resize(static_cast<size_t>(n), kDefaultMax);
  }
  rows_ = n;
  // The current cell and selection are clamped so they never point past the new last row.
  current_.row = std::min(current_.row, n - 1);
  selection_.top = std::min(selection_.top, n - 1);
  selection_.bottom = std::min(selection_.bottom, n - 1);
  NotifyShape();
  return 1;
}

int CellGridModel::CopyRowDown(int row, int n) {
  // The rows written are row + 1 .. row + n, so row + n must be a row of the grid.
  if (row < 0 || n < 0 || row + n >= rows_) return 0;
  for (int c = 0; c < cols_; ++c)
    for (int k = 1; k <= n; ++k) At(c, row + k) = At(c, row);
  for (int k = 1; k <= n; ++k) {
    rowHeight_[static_cast<size_t>(row + k)] = rowHeight_[static_cast<size_t>(row)];
    rowLine_[static_cast<size_t>(row + k) + 1] = rowLine_[static_cast<size_t>(row) + 1];
  }
  if (observer_) observer_->OnRowsChanged();
  NotifyShape();
  return 1;
}

int CellGridModel::MoveRows(int destination, int source, int n) {
  if (destination < 0 || source < 0 || n < 0 || destination > rows_ - n ||
      source > rows_ - n || destination == source)
    return 0;
  auto moveOne = [&](int k) {
    for (int c = 0; c < cols_; ++c) At(c, destination + k) = At(c, source + k);
    rowHeight_[static_cast<size_t>(destination + k)] = rowHeight_[static_cast<size_t>(source + k)];
    rowLine_[static_cast<size_t>(destination + k) + 1] =
        rowLine_[static_cast<size_t>(source + k) + 1];
  };
  // Overlapping ranges are copied from the far end: moving three rows from 2 to 4 writes 6, 5 and
  // then 4, since writing row 4 first would overwrite source row 4 before it is read.
  if (destination > source) {
    for (int k = n - 1; k >= 0; --k) moveOne(k);
  } else {
    for (int k = 0; k < n; ++k) moveOne(k);
  }
  if (observer_) observer_->OnRowsChanged();
  NotifyShape();
  return 1;
}

int CellGridModel::InsertRows(int row, int n) {
  if (row < 0 || row > rows_ || n <= 0) return 0;
  // The row count stays unchanged: rows from row onward shift down by n within it, the last n are
  // overwritten, and rows row..row + n - 1 keep their contents.
  if (row < rows_ - n) MoveRows(row + n, row, rows_ - n - row);
  return 1;
}

int CellGridModel::DeleteRows(int row, int n) {
  if (row < 0 || row >= rows_ || n < 0 || n > rows_ - row || rows_ - n <= fixedRows_) return 0;
  // The row count stays unchanged: later rows move up over the deleted ones, and the bottom n rows
  // keep their old contents.
  if (n > 0 && row != rows_ - n) MoveRows(row, row + n, rows_ - row - n);
  if (observer_) observer_->OnRowsChanged();
  return 1;
}

// ---- Current cell, selection, navigation ---------------------------------------------------

int CellGridModel::StoreSelection(GridRect s) {
  // Both corners must be valid and ordered, left <= right and top <= bottom.
  if (s.left > s.right || s.top > s.bottom || !IsValidCell(s.left, s.top) ||
      !IsValidCell(s.right, s.bottom))
    return 0;
  selection_ = s;
  Changed();
  return 1;
}

// Returns a column for Left and Right and a row for Up and Down: the nearest cell that is not
// read-only, never entering fixed tracks when moving back, or the start itself when none is found.
// Covered cells count as navigable here.
int CellGridModel::FindNavigableCell(int col, int row, GridKey direction) const {
  if (!IsValidCell(col, row)) return direction == GridKey::Up || direction == GridKey::Down ? row : col;
  switch (direction) {
    case GridKey::Left:
      for (int c = col - 1; c >= fixedCols_; --c)
        if (At(c, row).type != kCellReadOnly) return c;
      return col;
    case GridKey::Right:
      for (int c = col + 1; c < cols_; ++c)
        if (At(c, row).type != kCellReadOnly) return c;
      return col;
    case GridKey::Up:
      for (int r = row - 1; r >= fixedRows_; --r)
        if (At(col, r).type != kCellReadOnly) return r;
      return row;
    case GridKey::Down:
      for (int r = row + 1; r < rows_; ++r)
        if (At(col, r).type != kCellReadOnly) return r;
      return row;
    default:
      return col;
  }
}

int CellGridModel::NextOpenColumn(int col, int row, GridKey direction) const {
  if (!IsValidCell(col, row) || (direction != GridKey::Left && direction != GridKey::Right))
    return -1;
  // Each step moves strictly in one direction, so the loop ends; covered cells found on the way
  // are skipped until an open one appears.
  for (;;) {
    int next = FindNavigableCell(col, row, direction);
    if (next == col) return -1;
    if (IsOpenCell(next, row)) return next;
    col = next;
  }
}

// Sums every width and all cols_ + 1 lines: three columns of 64 with 1-pixel lines give 192 + 4 =
// 196.
int CellGridModel::TotalWidth() const {
  int w = 0;
  for (int v : colWidth_) w += v;
  for (int v : colLine_) w += v;
  return w;
}

int CellGridModel::TotalHeight() const {
  int h = 0;
  for (int v : rowHeight_) h += v;
  for (int v : rowLine_) h += v;
  return h;
}

}  // namespace vek
