/*
 * Keeps an editable cell grid in step with a fixed-size array of entries in a record. Column 0
 * numbers the rows, each further column maps through the field callback to a double in the record,
 * and applied_ holds how many entries are shown. ShowFrom writes record values into cells and Read
 * copies cell text back. ShiftUp and ShiftDown move values only in the record, so callers read
 * before shifting and apply after. The free functions parse a count edit, apply a new count once
 * the user agrees to hide filled rows, and open or forget a figure window.
 */
#include "dialogs/wing_long/LongGrid.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/LoadFigureSheet.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "ui/CNumEdit.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

LongCountGrid::~LongCountGrid() { grid_.reset(); }

// Builds the grid over the placeholder item with headerRows + entries rows and one column more
// than given; the extra column 0 holds the entry numbers. A column with lo > hi gets no limits,
// and limits are switched on for the grid only when at least one column has them.
void LongCountGrid::Create(Dialog& dlg, int placeholder, int headerRows, int entries,
                           const std::vector<LongGridColumn>& columns, int rowExtra, LongGridField field) {
  dialog_ = &dlg;
  id_ = placeholder;
  headerRows_ = headerRows;
  entries_ = entries;
  columns_ = static_cast<int>(columns.size());
  field_ = std::move(field);
  grid_ = std::make_unique<CCellGridEx>();
  bool limits = false;
  for (const LongGridColumn& c : columns) limits = limits || c.lo <= c.hi;
  grid_->Model().EnableColLimits(limits ? 1 : 0);
  grid_->CreateFromItem(dlg, placeholder, columns_ + 1, headerRows + entries, 1, headerRows);
  CellGridModel& m = grid_->Model();
  // Widths count in half a font height plus one. For example, a font height of 12 gives 7 px per
  // character, so a column of width 10 is 70 px and the number column is 21 px.
  const int charWidth = m.GetFontHeight() / 2 + 1;
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, m.GetFontHeight() + rowExtra);
  m.SetColWidth(0, 3 * charWidth);
  m.SetCellText(0, 0, "No");
  m.SetCellAlign(0, 0, kAlignCenter);
  if (headerRows > 1) m.MergeCells(0, 0, 0, headerRows - 1);
  for (int c = 1; c <= columns_; ++c) {
    const LongGridColumn& column = columns[c - 1];
    m.SetColWidth(c, column.width * charWidth);
    m.SetCellText(c, 0, column.header);
    m.SetCellAlign(c, 0, kAlignCenter);
    if (headerRows > 1) m.MergeCells(c, 0, c, headerRows - 1);
    if (column.lo <= column.hi) m.SetColLimits(c, column.lo, column.hi);
    for (int i = 0; i < entries; ++i) {
      m.SetCellFormat(c, headerRows + i, column.format);
      m.SetCellAlign(c, headerRows + i, kAlignRight);
    }
  }
  for (int i = 0; i < entries; ++i) m.SetCellAlign(0, headerRows + i, kAlignCenter);
  FitGridToItem(dlg, placeholder, *grid_);
  grid_->Refresh();
}

// Returns false before Create, since dialog_ is null until then. Otherwise it returns the
// placeholder's enabled state, which ShowFrom ties to whether any entry is shown.
bool LongCountGrid::Enabled() const { return dialog_ && dialog_->IsItemEnabled(id_); }

// A shown entry gets its 1-based number and editable cells filled from the record. A hidden entry
// is blanked and made read-only, so only the first applied_ rows take input.
void LongCountGrid::ShowEntry(int i, bool filled) {
  CellGridModel& m = grid_->Model();
  const int r = headerRows_ + i;
  if (filled) {
    m.SetCellText(0, r, std::to_string(i + 1));
    for (int c = 1; c <= columns_; ++c) {
      m.SetCellType(c, r, kCellEdit, 0);
      m.SetCellDouble(c, r, field_(i, c));
    }
  } else {
    for (int c = 0; c <= columns_; ++c) m.SetCellText(c, r, "");
    for (int c = 1; c <= columns_; ++c) m.SetCellReadOnly(c, r);
  }
}

void LongCountGrid::Apply(int n) { ShowFrom(0, std::clamp(n, 0, entries_)); }

// In an enabled grid with rows shown, the entries being hidden (from n up to applied_) are first
// copied from their cells into the record, and only rows from min(n, applied_) on are redrawn, so
// the rows that stay keep their typed text. For example, going from 5 rows to 3 saves and blanks
// entries 3–4; raising the count to 5 later redraws them from the record with the same values.
void LongCountGrid::Change(int n) {
  n = std::clamp(n, 0, entries_);
  if (applied_ <= 0 || !Enabled()) {
    ShowFrom(0, n);
    return;
  }
  for (int i = n; i < applied_; ++i)
    for (int c = 1; c <= columns_; ++c) field_(i, c) = CellValue(c, i);
  ShowFrom(std::min(n, applied_), n);
}

// Any non-zero cell in the entry's row counts as a value. An entry outside the grid holds nothing.
bool LongCountGrid::HoldsValues(int entry) const {
  if (entry < 0 || entry >= entries_) return false;
  for (int c = 1; c <= columns_; ++c)
    if (IsNonZero(CellValue(c, entry))) return true;
  return false;
}

// atof gives 0 for text that is not a number, so an empty cell reads as 0.
double LongCountGrid::CellValue(int col, int entry) const {
  std::string text;
  grid_->Controller().GetCellText(col, headerRows_ + entry, text);
  return std::atof(text.c_str());
}

// n == 0 disables the grid. Otherwise a disabled grid is enabled with the cursor on the first
// entry, and a cursor below the last shown row moves up to that row, keeping its column but at
// least column 1.
void LongCountGrid::ShowFrom(int first, int n) {
  for (int i = first; i < entries_; ++i) ShowEntry(i, i < n);
  if (n == 0) {
    dialog_->EnableItem(id_, false);
  } else {
    const GridCell cur = grid_->Controller().GetCurrentCell();
    if (!Enabled()) {
      dialog_->EnableItem(id_, true);
      grid_->Controller().GoToCell(1, headerRows_);
    } else if (cur.row >= headerRows_ + n) {
      grid_->Controller().GoToCell(std::max(1, cur.col), headerRows_ + n - 1);
    }
  }
  applied_ = n;
  grid_->Refresh();
}

// Entries from n to the end are zeroed in the record, so hidden rows never keep values after a
// read.
void LongCountGrid::Read(int n) {
  n = std::clamp(n, 0, entries_);
  for (int i = 0; i < entries_; ++i)
    for (int c = 1; c <= columns_; ++c) {
      if (i >= n) {
        field_(i, c) = 0.0;
        continue;
      }
      field_(i, c) = CellValue(c, i);
    }
}

// A disabled grid is first filled to n rows so the focused cell can take input. With n 0 it stays
// disabled.
void LongCountGrid::Select(int col, int entry, int n) {
  if (!Enabled()) Apply(n);
  dialog_->SetFocusItem(id_);
  grid_->Controller().GoToCell(col, headerRows_ + entry);
  grid_->Refresh();
}

int LongCountGrid::CurrentEntry() const {
  const int row = grid_->Controller().GetCurrentCell().row;
  return row >= headerRows_ ? row - headerRows_ : -1;
}

// The lambda gives the spin applied_ at each use, not a copy taken now.
CNumSpin::CountedEntries LongCountGrid::SpinEntries() {
  return {grid_.get(), headerRows_, 1, false, [this] { return applied_; }};
}

// first comes from whichever is higher on screen, the current row or the selection top, and size
// is the selection's row count, at least 1. For example, 3 header rows, current row 4 and
// selection rows 4–6 give first 1 and size 3. Returns false when first is a header row or lies
// beyond count.
bool LongCountGrid::SelectedBlock(int count, int& first, int& size) const {
  const GridCell cur = grid_->Controller().GetCurrentCell();
  const GridRect sel = grid_->Controller().GetSelection();
  first = std::min(cur.row, sel.top) - headerRows_;
  size = std::max(1, sel.bottom - sel.top + 1);
  return first >= 0 && first < count;
}

// size is capped at count, so deleting every row zeroes all counted entries.
void LongCountGrid::ShiftUp(int count, int first, int size) {
  count = std::min(count, entries_);
  size = std::min(size, count);
  for (int i = first; i < count; ++i)
    for (int c = 1; c <= columns_; ++c) field_(i, c) = i + size < count ? field_(i + size, c) : 0.0;
}

void LongCountGrid::ShiftDown(int count, int first, int size) {
  count = std::min(count, entries_);
  size = std::min(size, count);
  for (int i = count - 1; i >= first + size; --i)
    for (int c = 1; c <= columns_; ++c) field_(i, c) = field_(i - size, c);
  for (int i = first; i < std::min(first + size, count); ++i)
    for (int c = 1; c <= columns_; ++c) field_(i, c) = 0.0;
}

// Keeps the placeholder's top-left corner and resizes it to the extent the grid layout fits within
// its old size.
void FitGridToItem(Dialog& dlg, int id, CCellGridEx& grid) {
  const Rect r = dlg.ItemRect(id);
  const GridSize fit = grid.Layout().FitExtent(r.Width(), r.Height());
  dlg.MoveItem(id, Rect{r.left, r.top, r.left + fit.width, r.top + fit.height});
}

// strtol skips leading blanks and trailing blanks are skipped here. valid needs digits, nothing
// after them and lo ≤ n ≤ hi. The result is the parsed number even when invalid, held to
// ±1,000,000, or 0 with no digits; for example, "12a" returns 12 and invalid, and "" returns 0 and
// invalid.
int CountInEdit(Dialog& dlg, int id, int lo, int hi, bool& valid) {
  const std::string text = dlg.ItemText(id);
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  bool digits = end != text.c_str();
  while (end && *end == ' ') ++end;
  valid = digits && end && *end == '\0' && n >= lo && n <= hi;
  return digits ? static_cast<int>(std::clamp<long>(n, -1000000, 1000000)) : 0;
}

// When AgreeToLowerCount refuses, neither the edit nor the grid changes. HoldsValues lets it judge
// the rows that a lower count would hide.
bool ChangeLongCount(Dialog& dlg, CNumEdit& edit, LongCountGrid& grid, int n, const char* what) {
  if (!AgreeToLowerCount(dlg, edit, what, n, grid.Applied(), grid.Enabled(),
                         [&grid](int entry) { return grid.HoldsValues(entry); }))
    return false;
  edit.SetIntValue(n);
  grid.Change(n);
  return true;
}

// Without a box shape, only the warning appears, with its caption chosen by whether kind is 3. A
// window is created at left and top only when none is open, and true is returned in both of those
// cases.
bool OpenLongFigure(Dialog& owner, int kind, std::unique_ptr<CLoadFigureSheet>& figure, int left, int top) {
  if (!HasBoxShape()) {
    ShowMessageBox("断面方向のボックス形状の入力が必要です。\n\n現在の入力では荷重図を表示できません。",
                   kind == 3 ? "形状図" : "荷重図", kBoxIconWarning, &owner);
    return false;
  }
  if (!figure) {
    figure = std::make_unique<CLoadFigureSheet>(kind, left, top, &owner);
    figure->ShowWindow(true);
  }
  return true;
}

// Keeps the position the closed window reports in lParam for the next OpenLongFigure, then drops
// the window.
void ForgetLongFigure(std::intptr_t lParam, std::unique_ptr<CLoadFigureSheet>& figure, int& left, int& top) {
  // Signed: a screen left of or above the primary one has negative coordinates.
  left = SignedLowWord(static_cast<std::uintptr_t>(lParam));
  top = SignedHighWord(static_cast<std::uintptr_t>(lParam));
  figure.reset();
}

}  // namespace vek
