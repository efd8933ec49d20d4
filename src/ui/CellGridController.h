// The behaviour of the extended spreadsheet grid without its window: the current cell and
// the selection, the keyboard and mouse state machine, the in-place editor's text, the
// drop-down choice lists, toggles, Tab navigation, focus entry, and the notifications that
// the dialog receives in the order it relies on:
//
//   moving to a cell       CellLeave (the cell last reported), CellEnter (the new cell)
//   the grid takes focus   CellEnter (current cell), then a move when entered by Tab/Enter
//   editor takes focus     CellLeave (the grid window lost the focus to its own editor)
//   focus leaves           CellLeave
//   toggle (toggle notify) Toggling, the value changes, Toggled
//   list choice            ListSelect (item index), ListChanged      -- both posted
//   scroll bar, GoToCell,  VScroll / HScroll with the range before the scroll
//   Tab, focus entry
//   Enter / Esc            Command kGridIdOk / kGridIdCancel          -- posted
//   Tab out of the grid    NextControl (0 next, 1 previous)
//
// Sent notifications reach the listener during the event; posted ones after the event's
// handling is complete (the controller queues them and delivers them before the entry point
// returns).  The widget forwards each window event to one entry point (OnKeyDown, OnChar,
// OnLButtonDown, ..., OnSetFocus, OnFocusLost, OnScrollBar, OnEditorTextChanged) and paints
// from the model, the layout and the editor and list state kept here.
//
// One in-place editor serves all three alignments (the widget may hold three edit controls
// and show the one of `Editor().align`).  The editor keeps only text and selection; filtering
// typed characters by the cell format is the edit control's business.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/GridTypes.h"

namespace vek {

// The text of the in-place editor.  The selection runs between anchor and caret (either
// order); "all selected" is anchor 0, caret at the end.
struct GridEditorState {
  std::string text;
  int anchor = 0;
  int caret = 0;
  bool modified = false;   // typed into since the text was loaded
  bool typed = false;      // a character arrived since the grid last looked
  bool visible = false;
  GridCell placed;         // the cell it is placed on; {-1, -1} nowhere
  int align = kAlignLeft;
  std::string format;
  GridRect rect;           // client pixels
  int SelStart() const { return anchor < caret ? anchor : caret; }
  int SelEnd() const { return anchor < caret ? caret : anchor; }
};

// List states.
enum GridListMode : int {
  kListClosed = 0,
  kListButtonDown = 1,     // the drop button is held (the list is open)
  kListOpen = 2,           // the list is open and takes the keys
  kListButtonOff = 3,      // the button is held but the pointer moved off it
};

// The open drop-down list.
struct GridListState {
  int mode = kListClosed;
  GridCell cell;
  std::vector<std::string> items;
  int highlight = -1;      // the list's selection
  int clicked = -1;        // the item under the last press in the list
  int first = 0;           // first visible item
  int visible = 1;         // items that fit
  int itemHeight = 1;
  GridRect rect;           // client pixels of the list window
  std::string textAtOpen;  // the cell's stored text when the list opened
};

// Key states at the moment the grid takes the focus.
struct GridFocusEntry {
  bool tab = false;
  bool enter = false;
  bool shift = false;
  bool ctrl = false;
  bool fromChild = false;  // the focus came from the grid's own editor or list
};

// Selection modes.
enum GridSelectMode : int {
  kSelectCells = 1,
  kSelectColumns = 2,
  kSelectRows = 3,
  kSelectAll = 4,
};

class CellGridController : public CellGridModelObserver {
 public:
  // The controller observes the model; model and layout must outlive it.
  CellGridController(CellGridModel& model, CellGridLayout& layout, int gridId = 0);
  ~CellGridController() override;
  CellGridController(const CellGridController&) = delete;
  CellGridController& operator=(const CellGridController&) = delete;

  void SetListener(GridListener* listener) { listener_ = listener; }
  // Enter acts as Tab (the profile value "Ini" / "enterbutton" = 1).
  void SetEnterAsTab(bool on) { enterAsTab_ = on; }
  void EnableToggleNotify(int on) { toggleNotify_ = on != 0; }
  GridCell GetLastNotifiedCell() const { return lastReported_; }
  int GridId() const { return gridId_; }

  // Creates the model's table and resets the controller's state (see CellGridModel::Create).
  int Create(int columns, int rows, int fixedCols, int fixedRows, int fontHeight);

  // ---- Operations the dialogs call -------------------------------------------------------
  // The cell's text; for the current editable cell with the editor on it, the text being typed.
  int GetCellText(int col, int row, std::string& text) const;
  // The cell's text (as GetCellText) read as a number; 0.0 for an empty, non-numeric or
  // invalid cell.
  double GetCellDouble(int col, int row) const;
  // Position of the cell's text among its list's whole items (the typed text for the current
  // editable cell while the grid has the focus); -1 without a list or a match.
  int GetListIndex(int col, int row) const;
  // Makes the cell current and notifies (CellLeave, CellEnter); the selection stays and the
  // typed text is not stored.  0 for an invalid cell.
  int SetCurrentCell(int col, int row);
  // Stores the text being typed into the current cell, as leaving the cell would; the editor
  // stays on the cell.  A command that changes the rows or the count of a grid takes the
  // value first, so that nothing typed is lost to it.  1 when a text was stored.
  int EndEdit();
  // The next time the grid takes the focus it keeps its current cell, even when entered by
  // Tab or Enter (which otherwise land on the first or last open cell): the dialog moved it
  // where the user's next entry goes (the first cell of the rows a count added).  Cleared by
  // that entry.
  void KeepCurrentCellOnEntry() { keepOnEntry_ = true; }
  // Marks cell as refused (a value a check refused, the dialog opened on it): it is drawn as
  // refused while it holds the text it holds now, and hint is what the check says of it (its
  // range), which the dialog's status line shows whenever the cell is entered meanwhile.
  void MarkRefused(GridCell cell, std::string hint);
  // True while cell holds the text it was refused with.
  bool IsRefused(int col, int row) const;
  // The cell marked refused while it holds that text, else {-1, -1}.
  GridCell RefusedCell() const { return IsRefused(refused_.col, refused_.row) ? refused_ : GridCell{}; }
  const std::string& RefusedHint() const { return refusedHint_; }
  // SetCurrentCell, the selection to that cell alone, and the cell scrolled into view.
  int GoToCell(int col, int row);
  // Sets the ordered selection (left, top, right, bottom); 0 when outside the grid.
  int SetSelection(GridRect selection);
  GridRect GetSelection() const { return model_.GetSelection(); }
  GridCell GetCurrentCell() const { return model_.GetCurrentCell(); }
  // Steps a toggle or list cell to its next value, between Toggling and Toggled when
  // toggle notification is on.
  int ToggleListValue(int col, int row);
  // Sets a list cell to its n-th item (the last item for n beyond the list) and posts
  // ListSelect with n and ListChanged.  Without a list nothing changes.
  void SelectListItem(int col, int row, int n);
  // Recomputes the scroll bars and places the editor again.
  void RecalcScrollBars();

  // ---- Events from the widget ------------------------------------------------------------
  // A key press at the focused part of the grid (the editor or the grid window).  Tab, Enter
  // and Escape are handled as their characters; F4 opens or closes a list cell's list.
  void OnKeyDown(GridKey key, unsigned mods = kGridModNone);
  // A typed character (Tab, Enter, Esc, Space, text; 8 is Backspace).
  void OnChar(char ch, unsigned mods = kGridModNone);
  // A character typed (CP932, one or two bytes) on a drop-down list cell, which takes no
  // text of its own: the next item after the shown one (wrapping round) whose first
  // character, leading blanks skipped, is the typed one (ASCII letters in either case)
  // becomes the cell's choice, as if picked from the list, and true is returned.  Where no
  // item starts so, the list opens to show what the cell takes, and false is returned.
  bool TypeIntoList(const std::string& ch);
  void OnLButtonDown(int x, int y, unsigned mods = kGridModNone);
  void OnLButtonUp(int x, int y, unsigned mods = kGridModNone);
  void OnLButtonDblClk(int x, int y, unsigned mods = kGridModNone);
  // leftDown: the left button is held.
  void OnMouseMove(int x, int y, bool leftDown, unsigned mods = kGridModNone);
  // The grid window takes the focus.
  void OnSetFocus(const GridFocusEntry& entry);
  // The focus leaves the grid and its editor for another control.
  void OnFocusLost();
  // A scroll-bar request.
  void OnScrollBar(bool vertical, GridScroll code, int position = 0);
  // The user changed the text of the real edit control (typing, pasting).
  void OnEditorTextChanged(std::string_view text);
  // Selects the editor's bytes from anchor to caret (each clamped to the text), as after a
  // paste, which leaves the pasted text selected.
  void SelectEditorText(int anchor, int caret);
  // The grid is shown for the first time.
  void OnShow();
  // The open list's scroll bar moved: first is the item to show at the top, clamped so the
  // last page stays full.  The highlight does not change.  Nothing while no list is open.
  void ScrollList(int first);

  // ---- State for painting ----------------------------------------------------------------
  const GridEditorState& Editor() const { return editor_; }
  const GridListState& List() const { return list_; }
  // The grid window or its editor has the focus (never while editing is off).
  bool HasFocus() const;
  bool EditorHasFocus() const { return focus_ == Focus::Editor; }
  // Whether the cell is painted in the highlight colours.  Only the grid with the keyboard
  // shows its current cell: a grid without it highlights a selection of several cells alone
  // (what its dialog's row buttons act on), so a dialog shows one current cell at a time.
  int IsCellHighlighted(int col, int row) const;
  GridCell MovingEnd() const { return movingEnd_; }
  int SelectionMode() const { return selectMode_; }
  bool MouseSelecting() const { return mouseSelecting_; }

  // ---- Model observer --------------------------------------------------------------------
  void OnCellTextSet(int col, int row) override;
  void OnCellFormatSet(int col, int row) override;
  void OnCellAlignSet(int col, int row) override;
  void OnShapeChanged() override;
  void OnRowsChanged() override;
  void OnModelChanged() override;
  // Called whenever something the grid paints changed, so the window can repaint (the widget
  // schedules a paint; it must not paint synchronously).
  void SetRepaintRequest(std::function<void()> request) { repaintRequest_ = std::move(request); }
  // How the window measures an opened list: the pixel height of an item (the line of the
  // list's font), the width of the list's scroll bar and the pixel width of an item's text.
  // Without them an item is the model's font height tall and the list as wide as its cell.
  void SetListMeasure(int itemHeight, int barWidth, std::function<int(const std::string&)> textWidth) {
    listItemHeight_ = itemHeight;
    listBarWidth_ = barWidth;
    listTextWidth_ = std::move(textWidth);
  }

 private:
  enum class Focus { None, Grid, Editor };
  struct Posted {
    enum Kind { Notice, ButtonUp, ButtonDown, KillFocus } kind = Notice;
    GridNotice notice;
    int x = 0, y = 0;
    unsigned mods = 0;
  };
  // Delivers the posted queue when the outermost entry point returns.
  class Scope {
   public:
    explicit Scope(CellGridController& c) : c_(c) { ++c_.depth_; }
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    CellGridController& c_;
  };

  void Send(GridNotify kind, GridCell cell, int a = 0, int b = 0);
  void Post(GridNotify kind, GridCell cell, int a = 0, int b = 0);
  void CurrentCellChanged();
  void PlaceEditor();
  void HideEditor(bool focusToGrid);
  void LoadEditor(GridCell cell);
  void StoreEditorInto(GridCell cell);
  void SelectAllEditor();
  bool IsEditable(GridCell c) const { return model_.IsEditableCell(c.col, c.row) != 0; }
  int TypeOf(GridCell c) const { return model_.GetCellType(c.col, c.row); }

  // Keys.
  void EditorKey(GridKey key, unsigned mods);
  void GridKeyDown(GridKey key, unsigned mods);
  void ExtendSelection(GridKey key, bool ctrl);
  bool ShiftStep(GridKey key, GridCell& end, GridRect& selection);
  bool CtrlShiftStep(GridKey key, GridCell& end, GridRect& selection);
  bool RowsFollow() const;
  bool ColsFollow() const;
  bool CtrlKey(GridKey key, GridCell& target);
  bool PlainKey(GridKey key, GridCell& target);
  bool ListKey(GridKey key, GridCell& target);
  void SysKey(GridKey key);
  void FinishMove(GridCell old, GridKey key);
  void FinishMovingEnd(GridCell end, bool store);
  void GridChar(char ch, unsigned mods);
  void TabNavigate(bool back);
  void TypeIntoEditor(char ch);
  void DeleteRange();

  // Lists.
  bool DropList(GridCell cell);
  void CloseList();
  // Closes the list without a choice (a press elsewhere, the grid losing the focus); a
  // drop-down list cell whose value the keys changed meanwhile still reports it.
  void CloseListUnchosen();
  void NotifyListChosen();
  void PutChosenText(const std::string& item);
  bool FindPrefix(std::string& text, bool take);
  void SetListFirst(int first);
  void EnsureHighlightVisible();
  void ListMove(int step);
  void ListPage(int direction);
  int ListItemAt(int y) const;
  bool InList(int x, int y) const;

  // Selection and scrolling.
  void SelectSingle();
  // Scrolls the cell's column and row into view: with notify through the scroll-bar path
  // (VScroll / HScroll to the dialog); with place the editor is placed again afterwards
  // (key handlers place it themselves once they have finished moving).
  void BringIntoView(GridCell cell, bool notify, bool place);
  void Scroll(bool vertical, GridScroll code, int position, bool notify, bool placeEditor);
  GridRect Ordered(GridCell a, GridCell b) const;
  int PageRowTarget(int row, bool down) const;
  int PageColTarget(int col, bool down) const;

  // Mouse.
  void ButtonDown(int x, int y, unsigned mods);
  void ButtonUp(int x, int y);
  bool HeaderTarget(GridCell hit, GridCell& found) const;

  // Focus.
  void FocusIn(const GridFocusEntry& entry);
  void GridKillFocus();

  CellGridModel& model_;
  CellGridLayout& layout_;
  int gridId_;
  std::function<void()> repaintRequest_;
  int listItemHeight_ = 0;
  int listBarWidth_ = 0;
  std::function<int(const std::string&)> listTextWidth_;
  GridListener* listener_ = nullptr;
  bool enterAsTab_ = false;
  bool toggleNotify_ = false;
  GridCell lastReported_{0, 0};
  Focus focus_ = Focus::None;
  GridEditorState editor_;
  GridListState list_;
  bool mouseSelecting_ = false;
  bool captured_ = false;
  GridCell movingEnd_;
  int selectMode_ = kSelectCells;
  bool pressValid_ = false;
  int pressX_ = 0, pressY_ = 0;
  int depth_ = 0;
  std::vector<Posted> posted_;
  bool keepOnEntry_ = false;
  GridCell refused_;
  std::string refusedText_;
  std::string refusedHint_;
};

}  // namespace vek
