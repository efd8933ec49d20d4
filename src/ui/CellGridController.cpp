/*
 * Turns keyboard, character, mouse, scroll-bar and focus events into changes of a CellGridModel's
 * current cell, selection and cell text. It keeps an in-place text editor (editor_) and a
 * drop-down list (list_) in step with those changes, and takes geometry from CellGridLayout: which
 * cells are in view, scroll steps, and the editor and list rectangles. Each public entry point
 * opens a Scope. Work queued in posted_ (posted notifications, replayed button presses, a deferred
 * kill-focus) runs only when the outermost Scope ends, while Send reaches the listener at once.
 * The model reports its own edits back through the observer callbacks, which refresh the editor.
 * lastReported_ holds the cell last announced with CellEnter, so each CellLeave names that same
 * cell.
 */
#include "ui/CellGridController.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/core/Encoding.h"

namespace vek {

namespace {

// Case-insensitive comparison of the first bytes of a CP932 item with a typed prefix: ASCII
// letters fold, the second byte of a two-byte character is compared as it stands.
bool StartsWithNoCase(const std::string& item, const std::string& prefix) {
  // A prefix longer than the item can never match; this check also keeps item[i] inside the item
  // below.
  if (prefix.size() > item.size()) return false;
  bool trail = false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(item[i]);
    unsigned char b = static_cast<unsigned char>(prefix[i]);
    // Folding applies only when neither byte is the second byte of a two-byte character, so a
    // trail byte that happens to equal an ASCII letter is compared exactly.
    if (!trail && a < 0x80 && b < 0x80) {
      if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
    }
    if (a != b) return false;
    // The two bytes are equal here, so the item's byte decides whether the next byte is a trail
    // byte. After a trail byte, trail falls back to false, because !trail is false.
    trail = !trail && IsLeadByte(a);
  }
  return true;
}

// Number of bytes of the character that ends at byte position pos (1 or 2).
int CharBefore(const std::string& text, int pos) {
  // Boundaries are found by walking forward from the start: a trail byte on its own cannot tell
  // where its character began. Example: "a" followed by a two-byte character, pos 3: i goes 0→1→3
  // with last = 1, so the result is 2.
  int i = 0, last = 0;
  while (i < pos) {
    last = i;
    // A lead byte in the last position counts as one byte, so the walk never steps past the end of
    // the text.
    i += IsLeadByte(static_cast<unsigned char>(text[static_cast<size_t>(i)])) &&
                 i + 1 < static_cast<int>(text.size())
             ? 2
             : 1;
  }
  return pos - last;
}

// Returns the byte count of the character that starts at pos: 0 at or past the end, 2 for a lead
// byte with a byte after it, and 1 otherwise.
int CharAt(const std::string& text, int pos) {
  if (pos >= static_cast<int>(text.size())) return 0;
  return IsLeadByte(static_cast<unsigned char>(text[static_cast<size_t>(pos)])) &&
                 pos + 1 < static_cast<int>(text.size())
             ? 2
             : 1;
}

}  // namespace

CellGridController::Scope::~Scope() {
  // Only the outermost Scope drains the queue; inner Scopes just lower the depth.
  if (--c_.depth_ != 0) return;
  // Depth goes back up while draining. Scopes opened by the listener or by the replayed handlers
  // then neither drain again nor reenter this loop, and anything they post is appended and handled
  // by this same loop.
  ++c_.depth_;
  while (!c_.posted_.empty()) {
    // The entry is copied before it is erased, because the handlers below may push onto posted_
    // and move its elements. Entries run first in, first out.
    Posted p = c_.posted_.front();
    c_.posted_.erase(c_.posted_.begin());
    switch (p.kind) {
      case Posted::Notice:
        if (c_.listener_) c_.listener_->OnGridNotify(p.notice);
        break;
      // Replayed presses call ButtonUp/ButtonDown directly rather than the On* entry points, so
      // they stay inside this drain.
      case Posted::ButtonUp: c_.ButtonUp(p.x, p.y); break;
      case Posted::ButtonDown: c_.ButtonDown(p.x, p.y, p.mods); break;
      case Posted::KillFocus: c_.GridKillFocus(); break;
    }
  }
  // Brings the depth back to zero once the queue is empty.
  --c_.depth_;
}

CellGridController::CellGridController(CellGridModel& model, CellGridLayout& layout, int gridId)
    : model_(model), layout_(layout), gridId_(gridId) {
  // The controller registers as the model's observer for its whole life, and the destructor clears
  // it again.
  model_.SetObserver(this);
}

CellGridController::~CellGridController() { model_.SetObserver(nullptr); }

int CellGridController::Create(int columns, int rows, int fixedCols, int fixedRows,
                               int fontHeight) {
  // On failure nothing is reset and 0 is returned; on success all interaction state below starts
  // afresh.
  if (!model_.Create(columns, rows, fixedCols, fixedRows, fontHeight)) return 0;
  // The first cell past the fixed columns and rows stands in as the cell the first CellLeave will
  // name.
  lastReported_ = {fixedCols, fixedRows};
  focus_ = Focus::None;
  editor_ = GridEditorState();
  list_ = GridListState();
  mouseSelecting_ = captured_ = pressValid_ = false;
  // The selection's moving end starts at that same first non-fixed cell.
  movingEnd_ = {fixedCols, fixedRows};
  selectMode_ = kSelectCells;
  // Queued work from before the re-create is dropped, so nothing aimed at the old shape is
  // delivered.
  posted_.clear();
  // Scroll bars are recalculated for the new row and column counts.
  layout_.RecalcScrollBars();
  return 1;
}

// ---- Notifications -------------------------------------------------------------------------

void CellGridController::Send(GridNotify kind, GridCell cell, int a, int b) {
  // Delivered synchronously, and silently dropped when no listener is set.
  if (listener_) listener_->OnGridNotify({kind, gridId_, cell, a, b});
}

// Queued rather than sent: the listener sees it once the outermost Scope ends, in the order it was
// posted.
void CellGridController::Post(GridNotify kind, GridCell cell, int a, int b) {
  Posted p;
  p.kind = Posted::Notice;
  p.notice = {kind, gridId_, cell, a, b};
  posted_.push_back(p);
}

void CellGridController::CurrentCellChanged() {
  // The leave goes out before the enter, and names the previously reported cell rather than the
  // model's old current cell. Updating lastReported_ afterwards keeps the pair matched for the
  // next change.
  Send(GridNotify::CellLeave, lastReported_);
  Send(GridNotify::CellEnter, model_.GetCurrentCell());
  lastReported_ = model_.GetCurrentCell();
  // Loads and positions the editor for the new current cell.
  PlaceEditor();
}

bool CellGridController::HasFocus() const {
  // Focus counts only while the model is in editing state, whether the grid window or its editor
  // holds it.
  return model_.IsEditing() && focus_ != Focus::None;
}

// ---- Editor --------------------------------------------------------------------------------

void CellGridController::SelectAllEditor() {
  // Selects the whole text with the caret at its end; for "abc" this gives anchor 0 and caret 3.
  editor_.anchor = 0;
  editor_.caret = static_cast<int>(editor_.text.size());
}

void CellGridController::LoadEditor(GridCell cell) {
  editor_.text = model_.CellText(cell.col, cell.row);
  SelectAllEditor();
  editor_.format = model_.CellFormat(cell.col, cell.row);
  // A negative alignment from the model is stored as 0.
  editor_.align = std::max(0, model_.GetCellAlign(cell.col, cell.row));
  // Freshly loaded text has nothing to store back.
  editor_.modified = false;
}

void CellGridController::HideEditor(bool focusToGrid) {
  editor_.visible = false;
  // A hidden editor cannot take keys: the grid window takes the focus back, which the
  // dialog sees as the grid being entered from its own editor.
  if (focusToGrid && focus_ == Focus::Editor) {
    focus_ = Focus::Grid;
    // The grid window takes focus again; the dialog is told it entered that cell and lastReported_
    // follows.
    Send(GridNotify::CellEnter, model_.GetCurrentCell());
    lastReported_ = model_.GetCurrentCell();
  }
}

void CellGridController::PlaceEditor() {
  // Focus is read before the editor is touched, because HideEditor below may change focus_.
  bool g = HasFocus();
  GridCell cur = model_.GetCurrentCell();
  // A cell that cannot be edited never shows the editor. placed still records the cell, so later
  // comparisons against it see the move.
  if (!IsEditable(cur)) {
    HideEditor(true);
    editor_.placed = cur;
    return;
  }
  // A cell outside the view hides the editor but keeps its text and placement. The very first
  // placement (placed column still negative) goes ahead even out of view.
  if (!layout_.IsCellInView(cur.col, cur.row) && editor_.placed.col >= 0) {
    HideEditor(false);
    return;
  }
  // Text is reloaded only when the cell or its alignment changed, so text typed but not yet stored
  // survives repeated calls for the same cell.
  if (editor_.align != model_.GetCellAlign(cur.col, cur.row) || !(editor_.placed == cur))
    LoadEditor(cur);
  // The rectangle is taken on every call, since scrolling moves the cell on screen.
  layout_.EditorRect(cur.col, cur.row, editor_.rect);
  editor_.placed = cur;
  // Without focus the editor is positioned but stays hidden.
  if (g) {
    editor_.visible = true;
    // Mirrors HideEditor: moving the focus from the grid into its editor reports a CellLeave for
    // the last entered cell, while lastReported_ is kept for the matching enter.
    if (focus_ == Focus::Grid) {
      // The grid window loses the focus to its own editor.
      focus_ = Focus::Editor;
      Send(GridNotify::CellLeave, lastReported_);
    }
  }
}

void CellGridController::StoreEditorInto(GridCell cell) {
  // Text goes back only when it was changed, the cell is editable and the editor is on that very
  // cell; otherwise the call does nothing.
  if (editor_.modified && IsEditable(cell) && editor_.placed == cell) {
    // A copy is passed and modified is cleared first. Should the model report the change back
    // through OnCellTextSet, that callback reassigns editor_.text and resets the editor while the
    // write is still in progress.
    std::string text = editor_.text;
    editor_.modified = false;
    model_.SetCellTextAuto(cell.col, cell.row, text);
  }
}

void CellGridController::TypeIntoEditor(char ch) {
  int s = editor_.SelStart(), e = editor_.SelEnd();
  if (ch == '\b') {
    // Backspace on an empty selection widens it to the whole character before the caret, so both
    // bytes of a two-byte character go together. Example: "ab" with the caret at 2 becomes "a"
    // with the caret at 1.
    if (s == e && s > 0) s -= CharBefore(editor_.text, s);
  }
  // With a selection, backspace and typed characters alike first remove the selected text.
  editor_.text.erase(static_cast<size_t>(s), static_cast<size_t>(e - s));
  if (ch != '\b') {
    // One byte is inserted per call, so a two-byte character arrives as two calls.
    editor_.text.insert(static_cast<size_t>(s), 1, ch);
    ++s;
  }
  editor_.anchor = editor_.caret = s;
  editor_.modified = true;
  editor_.typed = true;
  // Passes the editor's own text, so the replace branch there is skipped and only the list
  // follow-up runs; typed makes the open list follow.
  OnEditorTextChanged(editor_.text);
}

void CellGridController::OnEditorTextChanged(std::string_view text) {
  // This is also the entry point for text changed in the editor window itself.
  Scope scope(*this);
  // Text that differs from the editor's copy replaces it, with the caret at the end, and counts as
  // typed.
  if (editor_.text != text) {
    editor_.text.assign(text);
    editor_.anchor = editor_.caret = static_cast<int>(editor_.text.size());
    editor_.modified = true;
    editor_.typed = true;
  }
  // While the list is open, typing scrolls it to the first item that starts with the text. With
  // take false the text is left alone, and the highlight is cleared so the list only follows the
  // text without choosing.
  if (list_.mode == kListOpen && editor_.typed) {
    std::string typed = editor_.text;
    FindPrefix(typed, false);
    list_.highlight = -1;
  }
  // Reset so that only the next real change makes the list follow again.
  editor_.typed = false;
}

void CellGridController::SelectEditorText(int anchor, int caret) {
  int n = static_cast<int>(editor_.text.size());
  // Both ends are clamped into the text and may come in either order. With 3 bytes, (5, -1) gives
  // anchor 3 and caret 0, a backward whole-text selection.
  editor_.anchor = std::clamp(anchor, 0, n);
  editor_.caret = std::clamp(caret, 0, n);
}

// ---- Model observer ------------------------------------------------------------------------

void CellGridController::OnCellTextSet(int col, int row) {
  // Only the current cell's editor is refreshed. Any unstored typing there is replaced by the
  // model's text, with the whole text selected.
  if (model_.GetCurrentCell() == GridCell{col, row}) {
    editor_.text = model_.CellText(col, row);
    SelectAllEditor();
    editor_.modified = false;
  }
}

void CellGridController::OnCellFormatSet(int col, int row) {
  // Only the format follows; the editor text and its modified flag stay as they are.
  if (model_.GetCurrentCell() == GridCell{col, row}) editor_.format = model_.CellFormat(col, row);
}

void CellGridController::OnCellAlignSet(int col, int row) {
  if (model_.GetCurrentCell() == GridCell{col, row}) {
    // Resetting placed forces PlaceEditor to reload the text and rectangle. It also skips the
    // out-of-view early return, which needs a placed column of 0 or more.
    editor_.placed = {-1, -1};
    PlaceEditor();
  }
}

void CellGridController::OnShapeChanged() {
  // Nothing is clamped before the model exists.
  if (!model_.IsCreated()) return;
  // Fewer rows: the moving end of the selection stays inside the grid, as the current cell
  // and the selection do.
  movingEnd_.col = std::min(movingEnd_.col, model_.GetColCount() - 1);
  movingEnd_.row = std::min(movingEnd_.row, model_.GetRowCount() - 1);
  layout_.RecalcScrollBars();
}

void CellGridController::OnModelChanged() {
  // Model changes only ask for a repaint, and only when a repaint callback is set.
  if (repaintRequest_) repaintRequest_();
}

void CellGridController::OnRowsChanged() {
  GridCell cur = model_.GetCurrentCell();
  // Row changes may have shifted which text sits in the current cell, so the editor reloads it
  // unconditionally and drops unstored typing.
  editor_.text = model_.CellText(cur.col, cur.row);
  SelectAllEditor();
  editor_.modified = false;
}

// ---- Dialog operations ---------------------------------------------------------------------

int CellGridController::GetCellText(int col, int row, std::string& text) const {
  // Returns 0 for a cell outside the grid and leaves text untouched.
  if (!model_.IsValidCell(col, row)) return 0;
  GridCell cell{col, row};
  // For the current cell with the editor on it, the editor's text wins, including typing not yet
  // stored.
  if (cell == model_.GetCurrentCell() && IsEditable(cell) && editor_.placed == cell)
    text = editor_.text;
  else
    text = model_.CellText(col, row);
  return 1;
}

double CellGridController::GetCellDouble(int col, int row) const {
  std::string text;
  if (!GetCellText(col, row, text)) return 0.0;
  // strtod reads the leading number and ignores the rest, so "12.5kg" gives 12.5; text with no
  // number, or an invalid cell, gives 0.0.
  return std::strtod(text.c_str(), nullptr);
}

int CellGridController::GetListIndex(int col, int row) const {
  int listId = model_.GetCellListId(col, row);
  // Cells without a valid list report -1.
  if (!model_.IsListId(listId)) return -1;
  GridCell cell{col, row};
  std::string text;
  // With the focus on the current editable cell, the editor's text is read even when the editor
  // has not been placed on that cell.
  if (cell == model_.GetCurrentCell() && IsEditable(cell) && HasFocus())
    text = editor_.text;
  else
    GetCellText(col, row, text);
  return model_.FindListItem(listId, text);
}

int CellGridController::SetCurrentCell(int col, int row) {
  if (!model_.IsValidCell(col, row)) return 0;
  Scope scope(*this);
  // The current cell moves without storing pending editor text, changing the selection or
  // scrolling. CurrentCellChanged then reloads the editor from the new cell.
  model_.StoreCurrentCell({col, row});
  CurrentCellChanged();
  return 1;
}

int CellGridController::EndEdit() {
  const GridCell cur = model_.GetCurrentCell();
  // Returns 0 without a Scope when StoreEditorInto would do nothing. The conditions are the same
  // ones it checks.
  if (!editor_.modified || !IsEditable(cur) || !(editor_.placed == cur)) return 0;
  Scope scope(*this);
  StoreEditorInto(cur);
  return 1;
}

void CellGridController::MarkRefused(GridCell cell, std::string hint) {
  if (!model_.IsValidCell(cell.col, cell.row)) return;
  // The cell's text at this moment is kept beside the mark, as the editor or model shows it.
  refused_ = cell;
  GetCellText(cell.col, cell.row, refusedText_);
  refusedHint_ = std::move(hint);
  if (repaintRequest_) repaintRequest_();
}

bool CellGridController::IsRefused(int col, int row) const {
  if (!(refused_ == GridCell{col, row})) return false;
  std::string text;
  // The mark shows only while the cell still holds the refused text. Any edit clears it without a
  // further call: refused "abc" changed to "abd" is no longer refused.
  return GetCellText(col, row, text) && text == refusedText_;
}

int CellGridController::GoToCell(int col, int row) {
  // The outer Scope keeps queued work waiting until selection and scrolling are done too, not just
  // the move made by SetCurrentCell.
  Scope scope(*this);
  if (!SetCurrentCell(col, row)) return 0;
  SelectSingle();
  // The scroll sends HScroll/VScroll notifications and places the editor at the new position.
  BringIntoView({col, row}, true, true);
  return 1;
}

int CellGridController::SetSelection(GridRect selection) {
  if (!model_.StoreSelection(selection)) return 0;
  GridCell cur = model_.GetCurrentCell();
  // The moving end is the selection's corner opposite the current cell. Example: current (3,5) and
  // selection {1,2,3,5} give moving end (1,2). A current cell on neither edge makes left and top
  // the moving end.
  movingEnd_.col = cur.col == selection.left ? selection.right : selection.left;
  movingEnd_.row = cur.row == selection.top ? selection.bottom : selection.top;
  return 1;
}

void CellGridController::SelectSingle() {
  GridCell cur = model_.GetCurrentCell();
  GridRect single{cur.col, cur.row, cur.col, cur.row};
  // The model is written only when the selection actually differs. movingEnd_ and the mode are
  // reset in any case.
  if (!(model_.GetSelection() == single)) SetSelection(single);
  movingEnd_ = cur;
  selectMode_ = kSelectCells;
}

int CellGridController::ToggleListValue(int col, int row) {
  Scope scope(*this);
  // Toggling and Toggled bracket the model change synchronously, and only when toggleNotify_ is
  // set.
  if (toggleNotify_) Send(GridNotify::Toggling, {col, row});
  int done = model_.ToggleListValue(col, row);
  if (toggleNotify_) Send(GridNotify::Toggled, {col, row});
  return done;
}

void CellGridController::SelectListItem(int col, int row, int n) {
  Scope scope(*this);
  std::vector<std::string> items = model_.GetListItems(model_.GetCellListId(col, row));
  // A cell without items changes nothing and posts nothing.
  if (items.empty()) return;
  // The index is clamped into the list, but the posted ListSelect carries n as given. With 3 items
  // and n = 7, item 2 is written and 7 is reported.
  size_t index = n < 0 ? 0 : std::min(static_cast<size_t>(n), items.size() - 1);
  model_.SetCellText(col, row, items[index]);
  Post(GridNotify::ListSelect, {col, row}, n);
  Post(GridNotify::ListChanged, {col, row});
}

void CellGridController::RecalcScrollBars() {
  Scope scope(*this);
  layout_.RecalcScrollBars();
  // The editor is placed again, since new bars can change the view area.
  PlaceEditor();
}

int CellGridController::IsCellHighlighted(int col, int row) const {
  if (!model_.IsEditing() || !model_.IsValidCell(col, row)) return 0;
  // A merged block is judged by its origin cell, so every cell of the block shares one answer.
  GridCell origin = model_.BlockOrigin(col, row);
  GridRect s = model_.GetSelection();
  if (origin.col < s.left || origin.col > s.right || origin.row < s.top || origin.row > s.bottom)
    return 0;
  int type = TypeOf(origin);
  // Read-only cells inside the selection never highlight.
  if (type == kCellReadOnly) return 0;  // read-only cells keep their own colours
  // Without focus only a selection of more than one cell shows; a lone current cell does not.
  if (!HasFocus()) return s.left != s.right || s.top != s.bottom ? 1 : 0;
  if (!(origin == model_.GetCurrentCell())) return 1;
  // The current cell does not highlight when it is a text cell, since the editor covers it; other
  // current cells highlight only while their list is closed.
  if (type == kCellEdit || type == kCellEditList) return 0;
  return list_.mode == kListClosed ? 1 : 0;
}

// ---- Scrolling -----------------------------------------------------------------------------

void CellGridController::Scroll(bool vertical, GridScroll code, int position, bool notify,
                                bool placeEditor) {
  // The notification goes out before scrolling and carries the range visible before the scroll.
  if (notify) {
    if (vertical)
      Send(GridNotify::VScroll, {}, layout_.FirstRow(), layout_.LastVisibleRow());
    else
      Send(GridNotify::HScroll, {}, layout_.FirstCol(), layout_.LastVisibleCol());
  }
  int d = layout_.ScrollStep(vertical, code, position);
  // A zero step returns early, so the editor stays where it is.
  if (d == 0) return;
  // The editor's rectangle is stale after a scroll, so it hides. PlaceEditor shows it again at the
  // new place, when asked and when focused.
  editor_.visible = false;
  layout_.ApplyScroll(vertical, d);
  if (placeEditor) PlaceEditor();
}

void CellGridController::BringIntoView(GridCell cell, bool notify, bool place) {
  // Column first, then row. A negative value from the layout means that axis needs no scrolling.
  int col = layout_.ColumnToBringIntoView(cell.col);
  if (col >= 0) Scroll(false, GridScroll::Thumb, col, notify, place);
  int row = layout_.RowToBringIntoView(cell.row);
  if (row >= 0) Scroll(true, GridScroll::Thumb, row, notify, place);
}

void CellGridController::OnScrollBar(bool vertical, GridScroll code, int position) {
  Scope scope(*this);
  Scroll(vertical, code, position, true, true);
}

GridRect CellGridController::Ordered(GridCell a, GridCell b) const {
  // Turns two corners in any order into a rectangle: (5,2) and (3,7) give {3,2,5,7}.
  return {std::min(a.col, b.col), std::min(a.row, b.row), std::max(a.col, b.col),
          std::max(a.row, b.row)};
}

// ---- Keys ----------------------------------------------------------------------------------

void CellGridController::OnKeyDown(GridKey key, unsigned mods) {
  Scope scope(*this);
  // Tab, Enter and Escape are rerouted as characters, so the editor and grid share one handling in
  // GridChar.
  if (key == GridKey::Tab) return OnChar(kCharTab, mods);
  if (key == GridKey::Enter) return OnChar(kCharEnter, mods);
  if (key == GridKey::Escape) return OnChar(kCharEscape, mods);
  // F4 drops a list cell's list down (and closes it again) as it does in any drop-down box,
  // from the grid and from the editor alike.  With Alt it is the window's close key, never
  // the list's.
  if (key == GridKey::F4) {
    // F4 acts as Alt+Down, which opens or closes the list through SysKey. It is ignored with Ctrl
    // or Alt held and during a mouse drag.
    if (!(mods & (kGridModAlt | kGridModCtrl)) && !mouseSelecting_) SysKey(GridKey::Down);
    return;
  }
  // The editor handles keys only while it both holds the focus and is shown; everything else is a
  // grid key.
  if (focus_ == Focus::Editor && editor_.visible)
    EditorKey(key, mods);
  else
    GridKeyDown(key, mods);
}

void CellGridController::EditorKey(GridKey key, unsigned mods) {
  int len = static_cast<int>(editor_.text.size());
  bool shift = (mods & kGridModShift) != 0;
  bool ctrl = (mods & kGridModCtrl) != 0;
  // Alt+Up/Down opens or closes the list even from the editor.
  if ((mods & kGridModAlt) && (key == GridKey::Up || key == GridKey::Down)) return SysKey(key);
  switch (key) {
    case GridKey::Home:
    case GridKey::End:
      editor_.caret = key == GridKey::Home ? 0 : len;
      // Without Shift the selection collapses to the caret; with Shift the anchor stays, so the
      // selection stretches to the start or end.
      if (!shift) editor_.anchor = editor_.caret;
      return;
    case GridKey::Left:
    case GridKey::Right: {
      // Ctrl+Shift+arrows leave the text and stretch the cell selection by columns.
      if (shift && ctrl) return GridKeyDown(key, mods);
      bool left = key == GridKey::Left;
      if (shift) {
        // Shift moves the caret by one whole character, so the caret never lands between the two
        // bytes of a character.
        if (left && editor_.caret > 0) editor_.caret -= CharBefore(editor_.text, editor_.caret);
        if (!left && editor_.caret < len) editor_.caret += CharAt(editor_.text, editor_.caret);
        return;
      }
      int s = editor_.SelStart(), e = editor_.SelEnd();
      // A plain arrow first collapses a selection to its left or right edge, as text boxes do,
      // without moving further.
      if (s != e) {
        editor_.anchor = editor_.caret = left ? s : e;
        return;
      }
      if (left && s > 0) {
        editor_.anchor = editor_.caret = s - CharBefore(editor_.text, s);
        return;
      }
      if (!left && s < len) {
        editor_.anchor = editor_.caret = s + CharAt(editor_.text, s);
        return;
      }
      // The caret cannot move: the grid moves to the neighbouring cell.
      return GridKeyDown(key, kGridModNone);
    }
    case GridKey::Delete: {
      // When the whole text is selected and several cells are, the other editable cells are
      // cleared first. The editor then handles its own text as usual.
      DeleteRange();
      int s = editor_.SelStart(), e = editor_.SelEnd();
      // With no selection, Delete removes the character after the caret, two bytes for a two-byte
      // character.
      if (s == e) e = s + CharAt(editor_.text, s);
      if (e > s) {
        editor_.text.erase(static_cast<size_t>(s), static_cast<size_t>(e - s));
        editor_.anchor = editor_.caret = s;
        editor_.modified = editor_.typed = true;
        OnEditorTextChanged(editor_.text);
      }
      return;
    }
    case GridKey::Up:
    case GridKey::Down:
    case GridKey::PageUp:
    case GridKey::PageDown:
      // Vertical and page keys always leave the text and move between cells.
      return GridKeyDown(key, mods);
    default:
      return;
  }
}

void CellGridController::DeleteRange() {
  GridCell cur = model_.GetCurrentCell();
  GridRect s = model_.GetSelection();
  bool several = s.left != s.right || s.top != s.bottom;
  bool wholeText = editor_.SelStart() == 0 && editor_.SelEnd() == static_cast<int>(editor_.text.size());
  // Clearing runs only when the current cell is editable, the selection spans more than one cell
  // and the editor's whole text is selected.
  if (!IsEditable(cur) || !several || !wholeText) return;
  for (int c = s.left; c <= s.right; ++c)
    for (int r = s.top; r <= s.bottom; ++r)
      if (model_.IsEditableCell(c, r)) model_.SetCellText(c, r, "");
}

void CellGridController::SysKey(GridKey key) {
  GridCell cur = model_.GetCurrentCell();
  int type = TypeOf(cur);
  // Only Up or Down on a list cell in view does anything here.
  if ((key != GridKey::Up && key != GridKey::Down) ||
      (type != kCellEditList && type != kCellDropList) ||
      !layout_.IsCellInView(cur.col, cur.row))
    return;
  if (list_.mode == kListClosed) {
    // The list counts as open only when DropList found room for it.
    if (DropList(cur)) list_.mode = kListOpen;
  } else {
    // Closing by key counts as a choice and is reported even when nothing changed.
    CloseList();
    NotifyListChosen();
  }
}

void CellGridController::GridKeyDown(GridKey key, unsigned mods) {
  // Keys are ignored while a mouse drag is selecting.
  if (mouseSelecting_) return;
  // Delete in the grid goes straight to range clearing. The current cell does not move.
  if (key == GridKey::Delete) return DeleteRange();
  if (mods & kGridModAlt) return SysKey(key);
  GridCell old = model_.GetCurrentCell();
  GridCell target = old;
  bool handled = false;
  // An open list takes the keys before any modifier handling.
  if (list_.mode == kListOpen) {
    handled = ListKey(key, target);
  } else if ((mods & kGridModShift) && (mods & kGridModCtrl)) {
    // Shift movements change only the selection; FinishMove then sees the same current cell.
    ExtendSelection(key, true);
    return FinishMove(old, key);
  } else if (mods & kGridModShift) {
    ExtendSelection(key, false);
    return FinishMove(old, key);
  } else if (mods & kGridModCtrl) {
    handled = CtrlKey(key, target);
  } else {
    handled = PlainKey(key, target);
  }
  // handled means a target cell was computed, even if it equals the current cell.
  if (handled) {
    // A movement: the list closes when the cell is left, the view follows the new cell.
    if (!(target == old) && list_.mode != kListClosed) {
      CloseList();
      NotifyListChosen();
    }
    // The move is stored silently and the view follows without notifications; FinishMove sends the
    // leave and enter.
    model_.StoreCurrentCell(target);
    BringIntoView(target, false, false);
    SelectSingle();
  }
  FinishMove(old, key);
}

// The end of every key: place the editor again or store the typed text into the cell left.
void CellGridController::FinishMove(GridCell old, GridKey key) {
  GridCell cur = model_.GetCurrentCell();
  // With no move, an editor hidden by scrolling comes back once the cell is in view again.
  if (cur == old) {
    if (layout_.IsCellInView(cur.col, cur.row) && !editor_.visible && IsEditable(cur))
      PlaceEditor();
    return;
  }
  // The old cell's typing is stored before the notifications, so the listener sees the stored
  // text.
  StoreEditorInto(old);
  CurrentCellChanged();
  // Arriving with Right puts the caret at the start with the whole text still selected.
  if (IsEditable(cur) && key == GridKey::Right) {
    // Caret at the start with the whole text selected, so the text shows from its start.
    editor_.anchor = static_cast<int>(editor_.text.size());
    editor_.caret = 0;
  }
}

bool CellGridController::ListKey(GridKey key, GridCell& target) {
  GridCell cur = model_.GetCurrentCell();
  int type = TypeOf(cur);
  switch (key) {
    case GridKey::Left:
    case GridKey::Right:
      // Left/Right leave the cell and return true, so GridKeyDown closes the list when the cell
      // changes.
      target.col = model_.FindNavigableCell(cur.col, cur.row, key);
      return true;
    // Up/Down and the page keys move the highlight and return false, so the current cell stays.
    case GridKey::Up: ListMove(-1); return false;
    case GridKey::Down: ListMove(1); return false;
    case GridKey::PageUp: ListPage(-1); return false;
    case GridKey::PageDown: ListPage(1); return false;
    case GridKey::Home:
    case GridKey::End:
      // On a drop-list cell, Home/End jump to the first or last item and write it into the model
      // at once.
      if (type == kCellDropList) {
        if (list_.items.empty()) return false;
        list_.highlight = key == GridKey::Home ? 0 : static_cast<int>(list_.items.size()) - 1;
        model_.SetCellText(cur.col, cur.row, list_.items[static_cast<size_t>(list_.highlight)]);
        EnsureHighlightVisible();
        return false;
      }
      // Editable list cells treat Home/End as cell moves instead.
      return PlainKey(key, target);
    default:
      return false;
  }
}

bool CellGridController::PlainKey(GridKey key, GridCell& target) {
  GridCell cur = model_.GetCurrentCell();
  int fc = model_.GetFixedColCount();
  switch (key) {
    case GridKey::Left:
    case GridKey::Right:
      // With the grid focused on an editable cell, the arrow does not move. PlaceEditor shows the
      // editor and hands it the focus, and later arrows move its caret.
      if (focus_ == Focus::Grid && IsEditable(cur)) {
        // The editor takes the key; the current cell stays.
        PlaceEditor();
        return false;
      }
      target.col = model_.FindNavigableCell(cur.col, cur.row, key);
      return true;
    case GridKey::Up:
    case GridKey::Down:
      target.row = model_.FindNavigableCell(cur.col, cur.row, key);
      return true;
    case GridKey::Home:
      // Home goes to the first column of the row, past the fixed ones, that is not read-only. A
      // row with none returns false and nothing moves.
      for (int c = fc; c < model_.GetColCount(); ++c)
        if (model_.GetCellType(c, cur.row) != kCellReadOnly) {
          target.col = c;
          return true;
        }
      return false;
    case GridKey::End:
      for (int c = model_.GetColCount() - 1; c >= fc; --c)
        if (model_.GetCellType(c, cur.row) != kCellReadOnly) {
          target.col = c;
          return true;
        }
      return false;
    case GridKey::PageUp: {
      target.row = PageRowTarget(cur.row, false);
      // The view scrolls up by as many rows as the cell moved, but never above the first
      // scrollable row. Example: first row 20, current row 30, target 22 gives a new first row of
      // 12.
      int moved = cur.row - target.row;
      if (moved > 0) {
        int first = std::max(layout_.FirstRow() - moved, model_.GetFixedRowCount());
        layout_.ApplyScroll(true, first - layout_.FirstRow());
      }
      return true;
    }
    case GridKey::PageDown: {
      target.row = PageRowTarget(cur.row, true);
      // Page Down scrolls so that the row one page further comes into view.
      int p = layout_.PageDownRow(cur.row);
      int row = layout_.RowToBringIntoView(p);
      if (row >= 0) Scroll(true, GridScroll::Thumb, row, false, false);
      return true;
    }
    default:
      return false;
  }
}

// Page Up / Page Down targets: the nearest cell that is not read-only within a page, else the
// nearest beyond the current cell in that direction.
int CellGridController::PageRowTarget(int row, bool down) const {
  GridCell cur = model_.GetCurrentCell();
  if (down) {
    int p = layout_.PageDownRow(row);
    // The scan starts at the page row and walks back toward the current row, so the farthest open
    // row within the page wins. Example: row 10, page row 25, row 25 read-only and row 24 open
    // give 24.
    for (int r = p; r > row; --r)
      if (model_.GetCellType(cur.col, r) != kCellReadOnly) return r;
    // With nothing open within the page, the model's next navigable row down is used.
    return model_.FindNavigableCell(cur.col, row, GridKey::Down);
  }
  int t = layout_.PageUpRow(row);
  for (int r = t; r < row; ++r)
    if (model_.GetCellType(cur.col, r) != kCellReadOnly) return r;
  return model_.FindNavigableCell(cur.col, row, GridKey::Up);
}

// Column form of PageRowTarget, used by Ctrl+PageUp/PageDown. It scans back from the page column
// toward the current column, then falls back on the next navigable column.
int CellGridController::PageColTarget(int col, bool down) const {
  GridCell cur = model_.GetCurrentCell();
  if (down) {
    int p = layout_.PageRightCol(col);
    for (int c = p; c > col; --c)
      if (model_.GetCellType(c, cur.row) != kCellReadOnly) return c;
    return model_.FindNavigableCell(col, cur.row, GridKey::Right);
  }
  int t = layout_.PageLeftCol(col);
  for (int c = t; c < col; ++c)
    if (model_.GetCellType(c, cur.row) != kCellReadOnly) return c;
  return model_.FindNavigableCell(col, cur.row, GridKey::Left);
}

bool CellGridController::CtrlKey(GridKey key, GridCell& target) {
  GridCell cur = model_.GetCurrentCell();
  int fr = model_.GetFixedRowCount();
  switch (key) {
    case GridKey::Left:
    case GridKey::Right:
      target.col = model_.FindNavigableCell(cur.col, cur.row, key);
      return true;
    case GridKey::Up:
      // Ctrl+Up/Down jump to the first or last row of the column that is not read-only; a column
      // with none returns false.
      for (int r = fr; r < model_.GetRowCount(); ++r)
        if (model_.GetCellType(cur.col, r) != kCellReadOnly) {
          target.row = r;
          return true;
        }
      return false;
    case GridKey::Down:
      for (int r = model_.GetRowCount() - 1; r >= fr; --r)
        if (model_.GetCellType(cur.col, r) != kCellReadOnly) {
          target.row = r;
          return true;
        }
      return false;
    case GridKey::PageUp:
      target.col = PageColTarget(cur.col, false);
      return true;
    case GridKey::PageDown:
      target.col = PageColTarget(cur.col, true);
      return true;
    case GridKey::Home:
      // Ctrl+Home/End go to the corner cells without checking their type.
      target = {model_.GetFixedColCount(), fr};
      return true;
    case GridKey::End:
      target = {model_.GetColCount() - 1, model_.GetRowCount() - 1};
      return true;
    default:
      return false;
  }
}

bool CellGridController::RowsFollow() const {
  // In row or cell mode, vertical moves change the selection's rows; in whole-grid mode nothing
  // follows.
  return selectMode_ == kSelectCells || selectMode_ == kSelectRows;
}

bool CellGridController::ColsFollow() const {
  // In column or cell mode, horizontal moves change the selection's columns.
  return selectMode_ == kSelectCells || selectMode_ == kSelectColumns;
}

// Shift (ctrl false) and Ctrl+Shift movements of the moving end; the current cell stays.
void CellGridController::ExtendSelection(GridKey key, bool ctrl) {
  GridCell end = movingEnd_;
  GridRect s = model_.GetSelection();
  // The step works on copies; when the key is not handled, selection and moving end stay
  // unchanged.
  if (!(ctrl ? CtrlShiftStep(key, end, s) : ShiftStep(key, end, s))) return;
  BringIntoView(end, false, false);
  // The model is written only when the selection really changed.
  if (!(s == model_.GetSelection())) model_.StoreSelection(s);
  movingEnd_ = end;
}

bool CellGridController::ShiftStep(GridKey key, GridCell& end, GridRect& s) {
  GridCell cur = model_.GetCurrentCell();
  int fr = model_.GetFixedRowCount(), fc = model_.GetFixedColCount();
  int lastCol = model_.GetColCount() - 1, lastRow = model_.GetRowCount() - 1;
  switch (key) {
    case GridKey::Up:
    case GridKey::Down:
    case GridKey::PageUp:
    case GridKey::PageDown:
      // Single steps stop at the first scrollable row and at the last row. Page steps apply only
      // when not already at that edge.
      if (key == GridKey::Up) end.row = std::max(end.row - 1, fr);
      if (key == GridKey::Down) end.row = std::min(end.row + 1, lastRow);
      if (key == GridKey::PageUp && end.row > fr) end.row = layout_.PageUpRow(end.row);
      if (key == GridKey::PageDown && end.row < lastRow) end.row = layout_.PageDownRow(end.row);
      if (RowsFollow()) {
        // The selection spans from the current cell's row to the moving end, whichever is on top.
        s.top = std::min(cur.row, end.row);
        s.bottom = std::max(cur.row, end.row);
      }
      return true;
    case GridKey::Home:
      end.col = fc;
      // Shift+Home stretches from the first scrollable column to the current cell's column, not to
      // the moving end.
      if (ColsFollow()) s.left = fc, s.right = cur.col;
      return true;
    case GridKey::End:
      end.col = lastCol;
      if (ColsFollow()) s.left = cur.col, s.right = lastCol;
      return true;
    case GridKey::Left:
    case GridKey::Right:
      // Shift+arrows on a cell that is not editable stretch by columns, as Ctrl+Shift does.
      if (!IsEditable(cur)) return CtrlShiftStep(key, end, s);
      // The editor extends its text selection.
      if (key == GridKey::Left && editor_.caret > 0)
        editor_.caret -= CharBefore(editor_.text, editor_.caret);
      if (key == GridKey::Right && editor_.caret < static_cast<int>(editor_.text.size()))
        editor_.caret += CharAt(editor_.text, editor_.caret);
      // On an editable cell the arrow stretches the text selection instead. The moving end goes
      // back to the current cell and the cell selection stays unchanged.
      end = cur;
      return true;
    default:
      return false;
  }
}

bool CellGridController::CtrlShiftStep(GridKey key, GridCell& end, GridRect& s) {
  GridCell cur = model_.GetCurrentCell();
  int fr = model_.GetFixedRowCount(), fc = model_.GetFixedColCount();
  int lastCol = model_.GetColCount() - 1, lastRow = model_.GetRowCount() - 1;
  switch (key) {
    case GridKey::Left:
    case GridKey::Right:
    case GridKey::PageUp:
    case GridKey::PageDown:
      // Column moves are clamped to the scrollable columns. Page moves use the layout's page-left
      // and page-right columns.
      if (key == GridKey::Left) end.col = std::max(end.col - 1, fc);
      if (key == GridKey::Right) end.col = std::min(end.col + 1, lastCol);
      if (key == GridKey::PageUp) end.col = layout_.PageLeftCol(end.col);
      if (key == GridKey::PageDown) end.col = layout_.PageRightCol(end.col);
      if (ColsFollow()) {
        s.left = std::min(cur.col, end.col);
        s.right = std::max(cur.col, end.col);
      }
      return true;
    case GridKey::Up:
      end.row = fr;
      // Ctrl+Shift+Up stretches from the first scrollable row to the current row, Ctrl+Shift+Down
      // from the current row to the last.
      if (RowsFollow()) s.top = fr, s.bottom = cur.row;
      return true;
    case GridKey::Down:
      end.row = lastRow;
      if (RowsFollow()) s.top = cur.row, s.bottom = lastRow;
      return true;
    case GridKey::Home:
      end = {fc, fr};
      // In cell mode Home and End span the corner rectangle; in column and row mode they span only
      // their own axis. In whole-grid mode only the moving end moves.
      if (selectMode_ == kSelectCells) s = {fc, fr, cur.col, cur.row};
      if (selectMode_ == kSelectColumns) s.left = fc, s.right = cur.col;
      if (selectMode_ == kSelectRows) s.top = fr, s.bottom = cur.row;
      return true;
    case GridKey::End:
      end = {lastCol, lastRow};
      if (selectMode_ == kSelectCells) s = {cur.col, cur.row, lastCol, lastRow};
      if (selectMode_ == kSelectColumns) s.left = cur.col, s.right = lastCol;
      if (selectMode_ == kSelectRows) s.top = cur.row, s.bottom = lastRow;
      return true;
    default:
      return false;
  }
}

// ---- Characters ----------------------------------------------------------------------------

void CellGridController::OnChar(char ch, unsigned mods) {
  Scope scope(*this);
  bool control = ch == kCharTab || ch == kCharEnter || ch == kCharEscape;
  // Ordinary characters go straight into a shown, focused editor; Tab, Enter and Escape always
  // reach the grid.
  if (focus_ == Focus::Editor && editor_.visible && !control) return TypeIntoEditor(ch);
  GridChar(ch, mods);
}

bool CellGridController::TypeIntoList(const std::string& ch) {
  Scope scope(*this);
  GridCell cur = model_.GetCurrentCell();
  // Only drop-list cells take typed text; empty text is refused.
  if (ch.empty() || TypeOf(cur) != kCellDropList) return false;
  const std::vector<std::string> items = model_.GetListItems(model_.GetCellListId(cur.col, cur.row));
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  auto startsWith = [&](const std::string& item) {
    // Leading spaces of an item are skipped, and an all-space item never matches.
    const std::size_t from = item.find_first_not_of(' ');
    if (from == std::string::npos || item.size() - from < ch.size()) return false;
    for (std::size_t k = 0; k < ch.size(); ++k)
      if (fold(item[from + k]) != fold(ch[k])) return false;
    return true;
  };
  const int count = static_cast<int>(items.size());
  // The search starts after the highlighted item while the list is open, else after the cell's
  // current item.
  const int shown = list_.mode != kListClosed && list_.highlight >= 0 ? list_.highlight : GetListIndex(cur.col, cur.row);
  for (int step = 1; step <= count; ++step) {
    // The search wraps around and ends with the starting item itself. Items
    // {"Apple","Banana","avocado"} shown at 0 with "a" test 1 and then find 2; with nothing shown
    // (-1) it starts at item 0.
    const int i = ((shown < 0 ? -1 : shown) + step) % count;
    if (!startsWith(items[static_cast<size_t>(i)])) continue;
    if (list_.mode != kListClosed) {
      // An open list moves its highlight; the choice is told when it closes.
      list_.highlight = i;
      PutChosenText(items[static_cast<size_t>(i)]);
      EnsureHighlightVisible();
    } else {
      // With the list closed, the match is written and reported at once.
      model_.SetCellText(cur.col, cur.row, items[static_cast<size_t>(i)]);
      NotifyListChosen();
    }
    return true;
  }
  // With no match, a closed list in view drops down, and false is returned.
  if (list_.mode == kListClosed && layout_.IsCellInView(cur.col, cur.row) && DropList(cur)) list_.mode = kListOpen;
  return false;
}

void CellGridController::GridChar(char ch, unsigned mods) {
  GridCell cur = model_.GetCurrentCell();
  int type = TypeOf(cur);
  // With enterAsTab_, Enter takes the highlighted item as the choice and then moves on like Tab.
  if (ch == kCharEnter && enterAsTab_) {
    if (list_.mode == kListOpen && list_.highlight >= 0) {
      const std::string& item = list_.items[static_cast<size_t>(list_.highlight)];
      if (type == kCellEditList) {
        // An editable list cell keeps the item in its editor as changed text, which TabNavigate
        // then stores.
        editor_.text = item;
        SelectAllEditor();
        editor_.modified = true;
      } else {
        model_.SetCellText(cur.col, cur.row, item);
      }
    }
    ch = kCharTab;
  }
  if (ch == kCharTab) return TabNavigate((mods & kGridModShift) != 0);
  if (ch == kCharEnter || ch == kCharEscape) {
    // Enter or Escape on an open list closes it as a choice; an editable list cell first has its
    // editor text written into the model.
    if (list_.mode != kListClosed) {
      CloseList();
      if (type == kCellEditList) model_.SetCellText(cur.col, cur.row, editor_.text);
      NotifyListChosen();
    } else {
      // With no list open, Enter and Escape are posted as OK and Cancel commands for the dialog.
      Post(GridNotify::Command, cur, ch == kCharEnter ? kGridIdOk : kGridIdCancel);
    }
    return;
  }
  // Space toggles a toggle cell instead of being typed.
  if (ch == ' ' && type == kCellToggle) {
    ToggleListValue(cur.col, cur.row);
    return;
  }
  // Any other character scrolls the cell into view and is typed only when the editor can show.
  BringIntoView(cur, false, true);
  if (IsEditable(cur) && HasFocus()) {
    PlaceEditor();
    if (editor_.visible) TypeIntoEditor(ch);
  }
}

void CellGridController::TabNavigate(bool back) {
  // First what the plain grid does for Tab: close the list, store the typed text.
  if (list_.mode != kListClosed) {
    CloseList();
    NotifyListChosen();
  }
  GridCell cur = model_.GetCurrentCell();
  // Typed text is stored before leaving; the editor's whole text is selected again.
  if (editor_.modified && IsEditable(cur)) {
    StoreEditorInto(cur);
    SelectAllEditor();
  }
  int fc = model_.GetFixedColCount(), fr = model_.GetFixedRowCount();
  int lastCol = model_.GetColCount() - 1;
  GridKey dir = back ? GridKey::Left : GridKey::Right;
  // First the next open column in the same row, searching forward or backward.
  GridCell target{model_.NextOpenColumn(cur.col, cur.row, dir), cur.row};
  if (target.col < 0) {
    int startCol = back ? lastCol : fc;
    int step = back ? -1 : 1;
    for (int r = cur.row + step; back ? r >= fr : r < model_.GetRowCount(); r += step) {
      // Rows further on start at their edge column. That column is tested with IsOpenCell first,
      // since NextOpenColumn searches onward from it.
      int c = model_.IsOpenCell(startCol, r) ? startCol : model_.NextOpenColumn(startCol, r, dir);
      if (c >= 0) {
        target = {c, r};
        break;
      }
    }
  }
  // With no open cell left in that direction, the dialog is asked to move to another control (1
  // for backward, 0 for forward) and the current cell stays.
  if (target.col < 0) {
    Send(GridNotify::NextControl, cur, back ? 1 : 0);
    return;
  }
  model_.StoreCurrentCell(target);
  CurrentCellChanged();
  SelectSingle();
  // This move scrolls with notifications, unlike arrow keys.
  BringIntoView(target, true, true);
}

// ---- Lists ---------------------------------------------------------------------------------

bool CellGridController::DropList(GridCell cell) {
  int listId = model_.GetCellListId(cell.col, cell.row);
  // The list uses its own item height when set, else the model's font height.
  const int itemHeight = listItemHeight_ > 0 ? listItemHeight_ : model_.GetFontHeight();
  std::vector<std::string> items = model_.GetListItems(listId);
  // The widest item with the painter's margins (3 pixels either side).
  int textWidth = 0;
  // Without a measuring callback the width stays 0 and the layout chooses.
  if (listTextWidth_)
    for (const std::string& item : items) textWidth = std::max(textWidth, listTextWidth_(item) + 6);
  GridRect rect;
  // Returns false, leaving the list state untouched, when the layout finds no rectangle.
  if (!layout_.ListRect(cell.col, cell.row, itemHeight, rect, textWidth, listBarWidth_)) return false;
  // State is rebuilt from scratch with the mode reset; callers set the open mode only after
  // success.
  list_ = GridListState();
  list_.cell = cell;
  list_.items = std::move(items);
  list_.itemHeight = itemHeight;
  list_.rect = rect;
  // Rows shown: the rectangle's height minus 2 pixels, divided by the item height, and at least 1.
  // A height of 102 with 20-pixel items shows 5.
  list_.visible = std::max(1, (rect.bottom - rect.top - 2) / itemHeight);
  // Kept so CloseListUnchosen can tell whether the drop-list text changed while open.
  list_.textAtOpen = model_.CellText(cell.col, cell.row);
  std::string text;
  GetCellText(cell.col, cell.row, text);
  // A prefix match highlights the item and completes the text. An editable list cell shows the
  // full item selected in its editor, not marked as changed.
  if (FindPrefix(text, true) && TypeOf(cell) == kCellEditList) {
    editor_.text = text;
    SelectAllEditor();
  }
  return true;
}

void CellGridController::CloseList() {
  list_.mode = kListClosed;
  list_.items.clear();
  // Closing also ends mouse capture, so later moves no longer drive the list.
  list_.highlight = list_.clicked = -1;
  captured_ = false;
}

void CellGridController::CloseListUnchosen() {
  if (list_.mode == kListClosed) return;
  GridCell cell = list_.cell;
  // Only a drop-list cell whose text changed while open reports a choice; an editable list cell
  // reports nothing here.
  bool changed = TypeOf(cell) == kCellDropList &&
                 model_.CellText(cell.col, cell.row) != list_.textAtOpen;
  CloseList();
  if (changed) NotifyListChosen();
}

void CellGridController::NotifyListChosen() {
  GridCell cur = model_.GetCurrentCell();
  // The index is looked up from the current text when posted; both notifications reach the
  // listener after the outermost Scope.
  Post(GridNotify::ListSelect, cur, GetListIndex(cur.col, cur.row));
  Post(GridNotify::ListChanged, cur);
}

void CellGridController::PutChosenText(const std::string& item) {
  GridCell cur = model_.GetCurrentCell();
  if (TypeOf(cur) == kCellEditList) {
    // An editable list cell keeps the choice in its editor as changed text, stored later; a
    // drop-list cell writes the model at once.
    editor_.text = item;
    SelectAllEditor();
    editor_.modified = true;
  } else {
    model_.SetCellText(cur.col, cur.row, item);
  }
}

bool CellGridController::FindPrefix(std::string& text, bool take) {
  if (!text.empty()) {
    for (size_t i = 0; i < list_.items.size(); ++i) {
      // The first item in list order that starts with the text wins, CP932-aware and folding ASCII
      // case.
      if (!StartsWithNoCase(list_.items[i], text)) continue;
      if (take) {
        text = list_.items[i];
        list_.highlight = static_cast<int>(i);
      }
      // The list scrolls so the match is at the top when possible.
      SetListFirst(static_cast<int>(i));
      return true;
    }
  }
  // Empty text, or text matching no item, clears the highlight and scrolls to the top.
  list_.highlight = -1;
  list_.first = 0;
  return false;
}

void CellGridController::SetListFirst(int first) {
  int count = static_cast<int>(list_.items.size());
  // Keeps the last page full: with 10 items and 4 visible, first stays within 0..6. A list shorter
  // than a page always starts at 0.
  list_.first = std::clamp(first, 0, std::max(0, count - list_.visible));
}

void CellGridController::ScrollList(int first) {
  if (list_.mode == kListClosed) return;
  SetListFirst(first);
}

void CellGridController::EnsureHighlightVisible() {
  // The list scrolls the least needed to show the highlight: highlight 9 with first 2 and 4
  // visible gives first 6. No highlight scrolls to the top.
  if (list_.highlight < 0)
    SetListFirst(0);
  else if (list_.highlight < list_.first)
    SetListFirst(list_.highlight);
  else if (list_.highlight >= list_.first + list_.visible)
    SetListFirst(list_.highlight + 1 - list_.visible);
}

void CellGridController::ListMove(int step) {
  int count = static_cast<int>(list_.items.size());
  if (count == 0) return;
  // A highlight steps by one and is clamped at both ends of the list.
  if (list_.highlight >= 0) {
    list_.highlight = std::clamp(list_.highlight + step, 0, count - 1);
    PutChosenText(list_.items[static_cast<size_t>(list_.highlight)]);
  } else {
    GridCell cur = model_.GetCurrentCell();
    std::string text;
    GetCellText(cur.col, cur.row, text);
    // Without a highlight, the first press lands on the item matching the cell's text, or on item
    // 0, instead of stepping.
    if (!FindPrefix(text, true)) {
      list_.highlight = 0;
      text = list_.items[0];
    }
    PutChosenText(text);
  }
  EnsureHighlightVisible();
}

void CellGridController::ListPage(int direction) {
  int count = static_cast<int>(list_.items.size());
  if (count == 0) return;
  // Paging moves the highlight by a visible page, clamped. With no highlight it goes to the first
  // or last item. Highlight 3 with 5 visible and 20 items pages down to 8.
  if (direction < 0)
    list_.highlight = list_.highlight < 0 ? 0 : std::max(list_.highlight - list_.visible, 0);
  else
    list_.highlight =
        list_.highlight < 0 ? count - 1 : std::min(list_.highlight + list_.visible, count - 1);
  EnsureHighlightVisible();
  PutChosenText(list_.items[static_cast<size_t>(list_.highlight)]);
}

bool CellGridController::InList(int x, int y) const {
  // The rectangle is half-open: right and bottom edges lie outside.
  return list_.mode != kListClosed && x >= list_.rect.left && x < list_.rect.right &&
         y >= list_.rect.top && y < list_.rect.bottom;
}

int CellGridController::ListItemAt(int y) const {
  // A 1-pixel border sits above the items. With top 100, 20-pixel items, first 3 and y = 141, item
  // 5 is returned; rows past the items give -1.
  int item = list_.first + (y - list_.rect.top - 1) / std::max(1, list_.itemHeight);
  return item >= 0 && item < static_cast<int>(list_.items.size()) ? item : -1;
}

// ---- Mouse ---------------------------------------------------------------------------------

void CellGridController::OnLButtonDown(int x, int y, unsigned mods) {
  Scope scope(*this);
  ButtonDown(x, y, mods);
}

bool CellGridController::HeaderTarget(GridCell hit, GridCell& found) const {
  int fc = model_.GetFixedColCount(), fr = model_.GetFixedRowCount();
  int cols = model_.GetColCount(), rows = model_.GetRowCount();
  auto open = [&](int c, int r) { return model_.GetCellType(c, r) != kCellReadOnly; };
  // The corner header finds the first open cell scanning column by column; row and column headers
  // search only their own row or column.
  if (hit.col < fc && hit.row < fr) {
    for (int c = fc; c < cols; ++c)
      for (int r = fr; r < rows; ++r)
        if (open(c, r)) return found = {c, r}, true;
  } else if (hit.col < fc) {
    for (int c = fc; c < cols; ++c)
      if (open(c, hit.row)) return found = {c, hit.row}, true;
  } else {
    for (int r = fr; r < rows; ++r)
      if (open(hit.col, r)) return found = {hit.col, r}, true;
  }
  return false;
}

void CellGridController::ButtonDown(int x, int y, unsigned mods) {
  // Presses are ignored unless the model is in editing state.
  if (!model_.IsEditing()) return;
  // A press takes the focus first, as a plain entry.
  if (!HasFocus()) FocusIn(GridFocusEntry());
  GridCell old = model_.GetCurrentCell();
  bool shift = (mods & kGridModShift) != 0;
  if (list_.mode == kListOpen) {
    // A press inside the open list only marks the item and captures the mouse; the release chooses
    // it.
    if (InList(x, y)) {
      list_.clicked = ListItemAt(y);
      if (list_.clicked >= 0) list_.highlight = list_.clicked;
      captured_ = true;
      return;
    }
    // A press outside closes the list without a choice; a drop-list cell whose text changed is
    // still reported.
    CloseListUnchosen();
    int type = TypeOf(old);
    bool outside = x < 0 || y < 0 || x >= layout_.ClientWidth() || y >= layout_.ClientHeight();
    // The press that closes the list ends there when it lands on the list's own cell (a
    // drop-down cell anywhere, an editable list cell on its button) or outside the grid; a
    // press on another cell goes on and takes that cell, so one click on a cover cell next
    // to an open bar list edits the cover.
    GridCell at;
    const bool onListCell = layout_.CellFromPoint(x, y, at) && at == old;
    // The press that closes the list stops here when it lands on the list's own cell, or on an
    // editable list cell's button, or outside the client area.
    if (type == kCellDropList && (onListCell || outside)) return;
    if (type == kCellEditList && (layout_.IsPointInListButton(old.col, old.row, x, y) || outside))
      return;
  }
  captured_ = true;
  pressValid_ = true;
  // The press point is kept so OnMouseMove can ignore one move reported at this same point.
  pressX_ = x;
  pressY_ = y;
  GridCell hit;
  if (layout_.CellFromPoint(x, y, hit)) {
    int type = TypeOf(hit);
    // Presses on read-only cells change nothing more, though the mouse stays captured.
    if (type == kCellReadOnly) return;
    int fc = model_.GetFixedColCount(), fr = model_.GetFixedRowCount();
    GridCell found;
    bool header = hit.col < fc || hit.row < fr;
    // A header selects only when its row, column or grid holds a cell that is not read-only.
    if (header && !HeaderTarget(hit, found)) return;
    bool onButton = type == kCellDropList ||
                    (type == kCellEditList && layout_.IsPointInListButton(hit.col, hit.row, x, y));
    if (onButton && !shift) {
      if (hit == old) {
        // A press on the button of the cell already current drops the list in button-held mode;
        // the release then leaves it open.
        if (DropList(hit)) list_.mode = kListButtonDown;
        return;
      }
      // Repeat the press once the cell has become current, so one click opens the list.
      Posted up, down;
      up.kind = Posted::ButtonUp;
      down.kind = Posted::ButtonDown;
      up.x = down.x = x;
      up.y = down.y = y;
      down.mods = mods;
      // Up then down are replayed after this press has moved the current cell, so the replayed
      // down finds hit == old and opens the list.
      posted_.push_back(up);
      posted_.push_back(down);
    } else {
      // Any other press starts a drag selection that OnMouseMove extends.
      mouseSelecting_ = true;
    }
    int lastCol = model_.GetColCount() - 1, lastRow = model_.GetRowCount() - 1;
    GridRect sel;
    GridCell next = old;
    if (header) {
      // A header that spans merged cells selects through to the block's end.
      GridCell blockEnd = model_.BlockEnd(hit.col, hit.row);
      if (hit.col < fc && hit.row < fr) {
        selectMode_ = kSelectAll;
        sel = {fc, fr, lastCol, lastRow};
      } else if (hit.col < fc) {
        selectMode_ = kSelectRows;
        sel = {fc, hit.row, lastCol, blockEnd.row};
        // Shift on a row header stretches the rows from the current cell's row; the current cell
        // does not move.
        if (shift) sel.top = std::min(old.row, hit.row), sel.bottom = std::max(old.row, blockEnd.row);
      } else {
        selectMode_ = kSelectColumns;
        sel = {hit.col, fr, blockEnd.col, lastRow};
        if (shift) sel.left = std::min(old.col, hit.col), sel.right = std::max(old.col, blockEnd.col);
      }
      // A plain header click makes the header's first open cell current.
      if (!shift) next = found;
    } else {
      selectMode_ = kSelectCells;
      if (shift) {
        // A Shift click keeps the current cell and selects the rectangle up to the click.
        sel = Ordered(old, hit);
      } else {
        next = hit;
        sel = {hit.col, hit.row, hit.col, hit.row};
      }
    }
    model_.StoreCurrentCell(next);
    SetSelection(sel);
    // The clicked cell becomes the moving end, even for a header.
    movingEnd_ = hit;
  }
  GridCell cur = model_.GetCurrentCell();
  if (!(cur == old)) {
    // Leaving a cell stores its typing, then sends the leave and enter notifications.
    StoreEditorInto(old);
    CurrentCellChanged();
  }
}

void CellGridController::OnLButtonUp(int x, int y, unsigned /*mods*/) {
  Scope scope(*this);
  ButtonUp(x, y);
}

void CellGridController::ButtonUp(int x, int y) {
  mouseSelecting_ = false;
  // Releasing after a press on the list's button leaves the list open for a second click.
  if (list_.mode == kListButtonDown || list_.mode == kListButtonOff) {
    list_.mode = kListOpen;
    return;
  }
  if (list_.mode == kListOpen) {
    // The button goes up after a press in the list or a drag from the drop button: the item
    // highlighted (or pressed) is chosen, and the list closes also when the pointer left it.
    int item = list_.highlight >= 0 ? list_.highlight : list_.clicked;
    if (item >= 0) PutChosenText(list_.items[static_cast<size_t>(item)]);
    CloseList();
    NotifyListChosen();
    return;
  }
  captured_ = false;
  GridCell hit;
  // A release over a non-fixed cell makes that cell the moving end; fixed cells leave it
  // unchanged.
  if (layout_.CellFromPoint(x, y, hit) && hit.col >= model_.GetFixedColCount() &&
      hit.row >= model_.GetFixedRowCount())
    movingEnd_ = hit;
}

void CellGridController::OnMouseMove(int x, int y, bool leftDown, unsigned /*mods*/) {
  Scope scope(*this);
  // A move reported at the exact press point is ignored once, so a press alone never starts a
  // drag.
  if (pressValid_ && x == pressX_ && y == pressY_) {
    pressValid_ = false;
    return;
  }
  GridCell cur = model_.GetCurrentCell();
  if (list_.mode == kListButtonDown) {
    // Sliding off the held button switches to button-off mode without closing the list.
    if (!layout_.IsPointInListButton(cur.col, cur.row, x, y)) list_.mode = kListButtonOff;
    return;
  }
  if (list_.mode == kListButtonOff) {
    if (layout_.IsPointInListButton(cur.col, cur.row, x, y)) {
      list_.mode = kListButtonDown;
    } else if (InList(x, y)) {
      // A drag from the button into the list selects there.
      list_.mode = kListOpen;
      int item = ListItemAt(y);
      if (item >= 0) list_.highlight = item;
    }
    return;
  }
  if (list_.mode == kListOpen) {
    if (InList(x, y)) {
      int item = ListItemAt(y);
      if (item >= 0) list_.highlight = item;
    } else if (leftDown) {
      list_.highlight = -1;
    }
    return;
  }
  // Only a drag started on a cell extends the selection.
  if (!leftDown || !mouseSelecting_) return;
  int fc = model_.GetFixedColCount(), fr = model_.GetFixedRowCount();
  GridCell at;
  int col, row;
  // The column is read at the pointer's x just below the top scroll edge. Past the visible columns
  // it steps one column beyond the edge, which scrolls the view: last visible 8 of 20 columns
  // gives 9.
  if (layout_.CellFromPoint(x, layout_.ScrollY() + 1, at) && at.col >= fc &&
      at.col <= layout_.LastVisibleCol())
    col = at.col;
  else
    col = x > layout_.ScrollX() ? std::min(layout_.LastVisibleCol() + 1, model_.GetColCount() - 1)
                                : std::max(layout_.FirstCol() - 1, fc);
  // The row is found the same way, probing just right of the left scroll edge.
  if (layout_.CellFromPoint(layout_.ScrollX() + 1, y, at) && at.row >= fr &&
      at.row <= layout_.LastVisibleRow())
    row = at.row;
  else
    row = y > layout_.ScrollY() ? std::min(layout_.LastVisibleRow() + 1, model_.GetRowCount() - 1)
                                : std::max(layout_.FirstRow() - 1, fr);
  GridRect s = model_.GetSelection();
  // Columns follow only in cell and column mode, rows only in cell and row mode, and only when the
  // moving end actually moved on that axis.
  if (col != movingEnd_.col && (selectMode_ == kSelectCells || selectMode_ == kSelectColumns)) {
    s.left = std::min(cur.col, col);
    s.right = std::max(cur.col, col);
  }
  if (row != movingEnd_.row && (selectMode_ == kSelectCells || selectMode_ == kSelectRows)) {
    s.top = std::min(cur.row, row);
    s.bottom = std::max(cur.row, row);
  }
  movingEnd_ = {col, row};
  if (!(s == model_.GetSelection())) model_.StoreSelection(s);
  // The moving end is scrolled into view, which auto-scrolls during the drag.
  BringIntoView(movingEnd_, false, true);
}

void CellGridController::OnLButtonDblClk(int x, int y, unsigned mods) {
  Scope scope(*this);
  if (!model_.IsEditing()) return;
  GridCell cur = model_.GetCurrentCell();
  int type = TypeOf(cur);
  // On list cells a double click on the button, or anywhere while the list is open, counts as
  // another press.
  if (type == kCellEditList || type == kCellDropList) {
    if (layout_.IsPointInListButton(cur.col, cur.row, x, y) || list_.mode == kListOpen)
      ButtonDown(x, y, mods);
  } else if (type == kCellToggle) {
    GridCell hit;
    // Toggle cells toggle again only when the double click lands on the current cell.
    if (layout_.CellFromPoint(x, y, hit) && hit == cur) ToggleListValue(cur.col, cur.row);
  }
}

// ---- Focus ---------------------------------------------------------------------------------

void CellGridController::OnSetFocus(const GridFocusEntry& entry) {
  Scope scope(*this);
  FocusIn(entry);
}

void CellGridController::FocusIn(const GridFocusEntry& entry) {
  GridCell cur = model_.GetCurrentCell();
  // Entering by Enter or Tab (without Ctrl), or on a read-only current cell, looks for an open
  // cell to start on.
  bool search = ((entry.enter || entry.tab) && !entry.ctrl) || TypeOf(cur) == kCellReadOnly;
  // A current cell the dialog placed for the next entry stays (a read-only one still gives
  // way to an open cell).
  if (keepOnEntry_ && TypeOf(cur) != kCellReadOnly) search = false;
  // keepOnEntry_ holds for one entry only.
  keepOnEntry_ = false;
  GridCell target;
  if (search) {
    int fc = model_.GetFixedColCount(), fr = model_.GetFixedRowCount();
    int cols = model_.GetColCount(), rows = model_.GetRowCount();
    if (!entry.shift) {
      // Forward entry takes the first open cell row by row from the top left; Shift entry takes
      // the last from the bottom right. A negative target column means none found yet.
      for (int r = fr; r < rows && target.col < 0; ++r)
        for (int c = fc; c < cols; ++c)
          if (model_.GetCellType(c, r) != kCellReadOnly) {
            target = {c, r};
            break;
          }
    } else {
      for (int r = rows - 1; r >= fr && target.col < 0; --r)
        for (int c = cols - 1; c >= fc; --c)
          if (model_.GetCellType(c, r) != kCellReadOnly) {
            target = {c, r};
            break;
          }
    }
  }
  // The current cell is announced before any move, so a move below pairs with its own leave.
  Send(GridNotify::CellEnter, cur);
  lastReported_ = cur;
  focus_ = Focus::Grid;
  // Focus coming back from the grid's own editor only updates the state; nothing moves or is
  // placed.
  if (entry.fromChild) return;
  if (target.col >= 0) {
    model_.StoreCurrentCell(target);
    CurrentCellChanged();
    SelectSingle();
    BringIntoView(target, true, true);
  }
  cur = model_.GetCurrentCell();
  // The editor is placed only for a current cell in view.
  if (layout_.IsCellInView(cur.col, cur.row)) PlaceEditor();
}

void CellGridController::OnFocusLost() {
  Scope scope(*this);
  // When the editor loses the focus, an open list closes as a choice, or else the typed text is
  // stored.
  if (focus_ == Focus::Editor) {
    editor_.visible = false;
    if (list_.mode != kListClosed) {
      CloseList();
      NotifyListChosen();
    } else {
      StoreEditorInto(model_.GetCurrentCell());
    }
    Posted p;
    p.kind = Posted::KillFocus;
    // The grid's own focus-loss step waits in the queue until this Scope ends, after the editor's
    // work.
    posted_.push_back(p);
  } else if (focus_ == Focus::Grid) {
    GridKillFocus();
  }
  focus_ = Focus::None;
}

void CellGridController::GridKillFocus() {
  // Names the cell last reported as entered, matching the earlier CellEnter.
  Send(GridNotify::CellLeave, lastReported_);
  // Whatever state the list is in (open, or its button still held while a posted check takes
  // the keyboard elsewhere), it closes: a list left open without the keyboard would let Esc,
  // meant for the list, reach the control that has the keyboard and cancel the dialog.
  CloseListUnchosen();
  editor_.visible = false;
}

void CellGridController::OnShow() {
  Scope scope(*this);
  // While the editor has no placement yet, showing announces the current cell and places the
  // editor.
  if (editor_.placed.col < 0) CurrentCellChanged();
}

}  // namespace vek
