/*
 * Implements the label set and grid helpers the member-end editors share. EndLabelSet keeps one or
 * two label ids per row, numbered from 1, and remembers the highlighted row so Highlight can clear
 * the old labels before marking new ones. RowOf maps a clicked label back to its row.
 * BuildEndTableGrid lays out the grid, FitEndTableGrid then sizes its placeholder to the grid, and
 * GoToEndTableRow moves the current cell without losing text being typed.
 */
#include "dialogs/box/EndTableSupport.h"

#include <cstdlib>

#include "model/StringTable.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

// Replaces any earlier labels. Each nonzero id gets a CSubLabelStatic owned by labels_ and is made
// visible. The highlight is reset to none without repainting anything.
void EndLabelSet::Attach(Dialog& dlg, const std::vector<std::pair<int, int>>& ids) {
  dialog_ = &dlg;
  ids_ = ids;
  labels_.clear();
  for (const auto& [first, second] : ids_)
    for (int id : {first, second}) {
      if (id == 0) continue;
      auto label = std::make_unique<CSubLabelStatic>();
      label->Attach(dlg, id);
      dlg.ShowItem(id, true);
      labels_.push_back(std::move(label));
    }
  highlight_ = 0;
}

// Rows outside 1..size are ignored, so Set(0, …) for no highlight does nothing. An id whose
// handler is not a CSubLabelStatic is still repainted.
void EndLabelSet::Set(int row, int selected) {
  if (row < 1 || row > static_cast<int>(ids_.size())) return;
  for (int id : {ids_[row - 1].first, ids_[row - 1].second}) {
    if (id == 0) continue;
    if (auto* label = dynamic_cast<CSubLabelStatic*>(dialog_->Handler(id))) label->SetSelected(selected);
    dialog_->RepaintItem(id);
  }
}

// Does nothing before Attach or when the row is already highlighted. A row out of range becomes 0,
// e.g. with 4 rows Highlight(7) clears the current labels and highlights none.
void EndLabelSet::Highlight(int row) {
  if (!dialog_ || row == highlight_) return;
  Set(highlight_, 0);
  highlight_ = row >= 1 && row <= static_cast<int>(ids_.size()) ? row : 0;
  Set(highlight_, 1);
}

// An id of 0 never matches, even though 0 fills the second id of single-label rows. The first
// matching row wins.
int EndLabelSet::RowOf(int id) const {
  for (size_t i = 0; i < ids_.size(); ++i)
    if (id != 0 && (ids_[i].first == id || ids_[i].second == id)) return static_cast<int>(i) + 1;
  return 0;
}

// 0..9 use full-width digits, e.g. 3 gives "Ｌ３". Other numbers use std::to_string, e.g. 12 gives
// "Ｌ12".
std::string EndRowSymbol(int number) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  if (number >= 0 && number < 10) return std::string("Ｌ") + kDigits[number];
  return "Ｌ" + std::to_string(number);
}

// Creates 3 columns and rows + 1 rows, with row 0 as the heading. The width unit is font height /
// 2 + 1, e.g. font 12 gives 7 px, so a width of 10 is 70 px. Row height is max(lines, 1) × (font
// height + 2). Symbols shorter than rows leave the remaining cells blank. A null or empty format
// leaves the type of the column-2 cells unchanged.
void BuildEndTableGrid(CCellGridEx& grid, Dialog& dlg, int placeholder, int rows, const char* const headings[3],
                       const std::vector<EndTableMember>& members, const std::vector<std::string>& symbols,
                       const int widths[3], int lines, const char* format) {
  grid.CreateFromItem(dlg, placeholder, 3, rows + 1, 2, 1);
  CellGridModel& m = grid.Model();
  const int unit = m.GetFontHeight() / 2 + 1;
  for (int c = 0; c < 3; ++c) {
    m.SetColWidth(c, widths[c] * unit);
    m.SetCellText(c, 0, headings[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  for (int r = 0; r <= rows; ++r) m.SetRowHeight(r, (lines > 1 ? lines : 1) * (m.GetFontHeight() + 2));
  for (const EndTableMember& member : members) {
    m.SetCellText(0, member.first, GetMemberName(member.name));
    m.SetCellAlign(0, member.first, kAlignCenter);
    if (member.last > member.first) m.MergeCells(0, member.first, 0, member.last);
  }
  for (int r = 1; r <= rows; ++r) {
    if (r - 1 < static_cast<int>(symbols.size())) m.SetCellText(1, r, symbols[r - 1]);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellAlign(2, r, kAlignRight);
    if (format && *format) {
      m.SetCellType(2, r, kCellEdit, 0);
      m.SetCellFormat(2, r, format);
    }
  }
}

// Keeps the placeholder's top-left corner and gives it the grid's full extent measured from cell
// (0, 0), then recalculates the scroll bars for the new size.
void FitEndTableGrid(CCellGridEx& grid, Dialog& dlg, int placeholder) {
  const Rect place = dlg.ItemRect(placeholder);
  const GridSize full = grid.Layout().GetExtent(0, 0);
  dlg.MoveItem(placeholder, Rect{place.left, place.top, place.left + full.width, place.top + full.height});
  grid.Controller().RecalcScrollBars();
  grid.Refresh();
}

// When the current cell is an edit cell of column 2 below the heading, its text is stored as a
// double via atof before moving, so unparsable text becomes 0.
void GoToEndTableRow(CCellGridEx& grid, Dialog& dlg, int placeholder, int row) {
  const GridCell cur = grid.Controller().GetCurrentCell();
  if (cur.col == 2 && cur.row >= 1 && grid.Model().GetCellType(cur.col, cur.row) == kCellEdit) {
    std::string text;
    grid.Controller().GetCellText(cur.col, cur.row, text);
    grid.Model().SetCellDouble(cur.col, cur.row, std::atof(text.c_str()));
  }
  dlg.SetFocusItem(placeholder);
  grid.Controller().GoToCell(2, row);
  grid.Refresh();
}

}  // namespace vek
