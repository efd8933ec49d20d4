// The counted grids of the longitudinal input dialogs: a number of entries (blocks, earth-cover
// points, piles, loads) in a count edit and one grid row per entry below fixed header rows.
// Rows below the count are numbered and editable, the others read-only and empty; a count of
// 0 empties and disables the grid.  Values of rows beyond the count stay in the record until
// the grid is read, so raising the count again shows them again.  Delete and insert move the
// entries of every column together and keep the count.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "ui/CNumEdit.h"
#include "ui/CellGridEx.h"

namespace vek {

struct LongGridColumn {
  const char* header;  // '\n' between the lines, merged over the header rows
  int width;           // in characters of the dialog font
  const char* format;  // of the data cells
  double lo = 0.0;     // limits drawn in red while typed; lo > hi: none
  double hi = -1.0;
};

// The record value of entry (0-based) in data column col (1-based).
using LongGridField = std::function<double&(int entry, int col)>;

class LongCountGrid {
 public:
  LongCountGrid() = default;
  ~LongCountGrid();

  // Builds the grid over placeholder: one number column, headerRows header rows and entries
  // data rows; rowExtra pixels are added to the font height for every row.
  void Create(Dialog& dlg, int placeholder, int headerRows, int entries, const std::vector<LongGridColumn>& columns,
              int rowExtra, LongGridField field);

  CCellGridEx& Grid() { return *grid_; }
  const CCellGridEx& Grid() const { return *grid_; }
  int FirstRow() const { return headerRows_; }
  int Entries() const { return entries_; }
  int Applied() const { return applied_; }
  bool Enabled() const;

  // Shows count n (clamped to the entries), every row from the record.  A shrinking count
  // moves the current cell to the last remaining row; 0 empties and disables the grid.
  void Apply(int n);
  // Shows count n as Apply does, for a count the user changed: the rows that stay keep what
  // was typed into them and the rows that leave keep it in the record, so that raising the
  // count again shows it again; only the rows that join are shown from the record.
  void Change(int n);
  // True when the row of entry shows a value other than 0.
  bool HoldsValues(int entry) const;
  // Shows entry i from the record (filled) or empty and read-only.
  void ShowEntry(int i, bool filled);
  // Reads the rows below n into the record; the later entries become 0.
  void Read(int n);
  // Focuses the grid on entry's cell in col (the grid enabled with count n when it was not).
  void Select(int col, int entry, int n);
  // The entry of the current row (-1 in the header).
  int CurrentEntry() const;
  // The rows as the count spin of the grid moves its current cell: one row per entry, input
  // from the first data column.
  CNumSpin::CountedEntries SpinEntries();
  // The first entry and the number of entries of the selection, cut to count; false when the
  // selection starts in the header.
  bool SelectedBlock(int count, int& first, int& size) const;
  // The entries from first + size up to count move up by size, the last size become 0.
  void ShiftUp(int count, int first, int size);
  // The entries from first up to count - size move down by size (the last drop off), the
  // size entries at first become 0.
  void ShiftDown(int count, int first, int size);

 private:
  Dialog* dialog_ = nullptr;
  int id_ = 0;
  int headerRows_ = 0;
  int entries_ = 0;
  int columns_ = 0;
  int applied_ = -1;
  // Shows the rows from first on for count n and moves the current cell into the rows.
  void ShowFrom(int first, int n);
  double CellValue(int col, int entry) const;

  LongGridField field_;
  std::unique_ptr<CCellGridEx> grid_;
};

// Shrinks placeholder id of dlg, and grid over it, to the whole columns and rows that fit.
void FitGridToItem(Dialog& dlg, int id, CCellGridEx& grid);

// The count typed in edit id of dlg: valid when it is a number within lo..hi.
int CountInEdit(Dialog& dlg, int id, int lo, int hi, bool& valid);

// Changes grid to count n, typed into (or stepped by the spin of) the count edit of dlg: a
// lower count that would hide entries holding values asks first ("<what> No.<first>～No.<last>
// のデータが削除されますがよろしいですか？").  False when the user keeps them; the edit then
// shows the count applied before.
bool ChangeLongCount(Dialog& dlg, CNumEdit& edit, LongCountGrid& grid, int n, const char* what);

class CLoadFigureSheet;

// Opens the figure window of kind (2 loads, 3 cover profile) for owner at (left, top) unless
// figure holds one already.  false, with a message and no window, while the box section is
// not entered.
bool OpenLongFigure(Dialog& owner, int kind, std::unique_ptr<CLoadFigureSheet>& figure, int left, int top);

// The owner's answer to UM_FIGURECLOSED: forgets the window and keeps its corner for the next.
void ForgetLongFigure(std::intptr_t lParam, std::unique_ptr<CLoadFigureSheet>& figure, int& left, int& top);

}  // namespace vek
