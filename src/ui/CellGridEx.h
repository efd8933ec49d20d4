// CCellGridEx: the spreadsheet grid that the dialogs hold, as a window.  It owns the cell
// model, the layout and the controller (CellGridController.h, which holds all behaviour) and
// only translates: Qt keys, mouse and focus go to the controller; painting reads the model,
// the layout, the controller's editor and list state and IsCellHighlighted; the controller's
// notices go to the owning dialog as numbered messages.
//
// Messages to the dialog (wParam, lParam):
//   UM_GRIDCELLENTER, UM_GRIDCELLLEAVE, UM_GRIDTOGGLING, UM_GRIDTOGGLED   sent
//       grid id, GridParam(column, row)
//   UM_GRIDVSCROLL / UM_GRIDHSCROLL                                        sent
//       grid id, GridParam(first row, last visible row) / (first column, last visible column)
//   UM_GRIDLISTSELECT                                                      posted
//       item index (-1: not in the list), GridParam(column, row)
//   UM_GRIDLISTCHANGED                                                     posted
//       grid id, GridParam(column, row)
//   Enter and Esc outside a list post kMsgCommand (MakeLong(kIdOk or kIdCancel, clicked)).
// GridParam keeps both values as full ints (column in the low 32 bits, row in the high 32
// bits), so -1 and values beyond 65535 come back unchanged through GridParamLow / High.
//
// The grid lives in a Frame control of the dialog template (the placeholder): CreateFromItem
// makes the grid a child filling that frame and the frame's focus passes on to the grid, so
// the dialog addresses the grid by the placeholder's id (SetFocusItem, FocusItem, Tab order).
// The frame then owns the grid's window as its child: the grid must go before the dialog's
// window does, as a member of the dialog class does.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

//
// This header names neither Dialog.h nor GridTypes.h (their key constants clash), so a dialog
// can include it next to Dialog.h.  The grid's own parts are only declared here.
#include <QFont>

class QScrollBar;

namespace vek {

class Dialog;
class CellGridModel;
class CellGridLayout;
class CellGridController;
class CCellEdit;
class CDropListWnd;
struct GridNotice;

// The numbers of GridNotify (GridTypes.h), as the dialogs' message numbers.
constexpr unsigned UM_GRIDCELLENTER = 0x812D;
constexpr unsigned UM_GRIDVSCROLL = 0x812E;
constexpr unsigned UM_GRIDHSCROLL = 0x812F;
constexpr unsigned UM_GRIDCELLLEAVE = 0x8130;
constexpr unsigned UM_GRIDTOGGLING = 0x8131;
constexpr unsigned UM_GRIDTOGGLED = 0x8132;
constexpr unsigned UM_GRIDLISTSELECT = 0x8133;
constexpr unsigned UM_GRIDLISTCHANGED = 0x8136;

static_assert(sizeof(std::intptr_t) >= 8, "GridParam needs two full ints in one parameter");

constexpr std::intptr_t GridParam(int low, int high) {
  return static_cast<std::intptr_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) |
                                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32));
}
constexpr int GridParamLow(std::intptr_t p) {
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint64_t>(p) & 0xFFFFFFFFu));
}
constexpr int GridParamHigh(std::intptr_t p) {
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint64_t>(p) >> 32));
}

class CCellGridEx : public QWidget {
 public:
  CCellGridEx();
  ~CCellGridEx() override;

  // Builds the grid over the Frame control placeholderId of dialog (created): the grid takes
  // the frame's rectangle, its id and its border as the static edge, the dialog's font as its
  // normal font (and 9/10 of it as the small font), and a table of columns x rows cells of
  // which the first fixedCols and fixedRows are headers.  0 when the dialog has no window,
  // the id names no control or the counts are refused by the model.
  int CreateFromItem(Dialog& dialog, int placeholderId, int columns, int rows, int fixedCols,
                     int fixedRows);

  // The cell model (texts, formats, types, lists, limits, sizes), its geometry and the
  // behaviour.  Dialogs fill the model and call the controller's operations (GoToCell,
  // SelectListItem, GetCellText, ...).
  CellGridModel& Model() { return *model_; }
  const CellGridModel& Model() const { return *model_; }
  CellGridLayout& Layout() { return *layout_; }
  CellGridController& Controller() { return *controller_; }
  int GridId() const { return gridId_; }
  Dialog* Owner() const { return dialog_; }

  // The controller's state shown again (editor, list, scroll bars) and the grid repainted;
  // call after filling the model from program code.  (A change of a text, colour, type or
  // size repaints the grid by itself; the editor and the bars follow only here or at the
  // next key, click or focus change.)
  void Refresh();
  // The client area as it is painted (the off-screen buffer), client pixel (0, 0) at the
  // image's top-left.
  QImage RenderClient();
  // The in-place editor and the open drop-down list (null while closed), for the dialog's
  // tests and the window's own use.
  CCellEdit* Editor() const { return editor_; }
  CDropListWnd* DropList() const { return dropList_.get(); }
  // The fonts: normal and small (9/10), and the normal font's pixel height.
  const QFont& NormalFont() const { return font_; }
  const QFont& SmallFont() const { return smallFont_; }
  // A press on a read-only cell of the scrolling area, which the grid refuses, goes to handler
  // (column, row) after the grid took the press (an open list closed with its own text); its
  // result is not used.  An empty handler leaves such presses to the grid alone.
  void SetReadOnlyCellClick(std::function<bool(int, int)> handler) { readOnlyClick_ = std::move(handler); }
  // The range message of cell (column, row), shown when a '-' typed into a cell that takes no
  // negative value is refused; "" (or no function) leaves the message to the dialog's hint for
  // the cell or to the cell's limits.  For cells whose range the limits cannot give: a factor
  // whose 0 means "derive it" and whose colour tells the verdict.
  void SetRangeMessage(std::function<std::string(int, int)> message) { rangeMessage_ = std::move(message); }
  // Marks cell (column, row) as refused, with hint, what the check that refused it says
  // (CellGridController::MarkRefused): drawn with red text in a red frame while it holds the
  // refused text, and hint shown in the dialog's status line now, when it is the current
  // cell, and whenever it is entered meanwhile, after the dialog's own hint for its column.
  void MarkRefused(int col, int row, const std::string& hint);
  // The grid of dialog's window that holds the keyboard, or will once the window is shown
  // (its focus widget is the grid or its editor); null when none does.
  static CCellGridEx* WithKeyboard(Dialog& dialog);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Sink;
  void OnGridNotify(const GridNotice& notice);
  // Every key of the grid window and of its editor.
  void HandleKey(QKeyEvent* e);
  // A typed character (CP932 bytes) through the editor's filter to the controller.
  void TypeChar(const std::string& ch);
  // Text committed by an input method, typed character by character.
  void TypeText(const QString& text);
  void PasteIntoEditor();
  void RefuseNegative(int col, int row);
  // The editor lost the focus (to the grid or elsewhere).
  void EditorFocusOut(QFocusEvent* e);
  bool IsOurs(const QWidget* w) const;
  // Client pixels from a point of the grid window, and back.
  int Frame() const { return 1; }
  // Brings the windows in line with the controller: editor, list, bars, focus, repaint.
  void Sync();
  void SyncEditor();
  void SyncList();
  // Tells the layout how much of the dialog's window lies above and below the grid.
  void UpdateListRoom();
  void SyncBars();
  void OnBarAction(bool vertical, int action);
  void ApplyMetrics();
  void ListMouse(QMouseEvent* e, int kind);

  // Painting into the client buffer.
  void Paint(QPainter& p);
  void PaintCell(QPainter& p, int col, int row, bool fixed);
  void DrawCellText(QPainter& p, const QRect& clip, int col, int row, int x, int y);
  void DrawMarkupLine(QPainter& p, int x, int y, const QRect& clip, const QString& text,
                      int align, int blockWidth);
  void DrawDropButton(QPainter& p, int col, int row);
  void DrawFocusFrame(QPainter& p, int lastCol, int lastRow);
  void DrawRefusedFrame(QPainter& p);

  std::unique_ptr<CellGridModel> model_;
  std::unique_ptr<CellGridLayout> layout_;
  std::unique_ptr<CellGridController> controller_;
  std::unique_ptr<Sink> sink_;
  Dialog* dialog_ = nullptr;
  int gridId_ = 0;
  bool staticEdge_ = false;
  QFont font_, smallFont_;
  CCellEdit* editor_ = nullptr;
  QScrollBar* hBar_ = nullptr;
  QScrollBar* vBar_ = nullptr;
  std::unique_ptr<CDropListWnd> dropList_;
  std::function<bool(int, int)> readOnlyClick_;
  std::function<std::string(int, int)> rangeMessage_;
  int syncing_ = 0;          // > 0 while the widget moves the focus itself
  int pendingNextControl_ = -1;  // 0 next, 1 previous, -1 none
  int wheelRest_[2] = {0, 0};    // eighths of a degree not yet turned into rows (columns)
};

}  // namespace vek
