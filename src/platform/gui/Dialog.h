// Windows and dialogs in the program's own terms.
//
// A dialog is a template -- a table of controls, each with an id, a kind, a label, style
// bits and a rectangle in dialog units -- plus a class derived from Dialog that gives it
// behaviour.  Controls are found by id.  Messages keep numbers: a sent message is a direct
// call of OnMessage, a posted one is queued and runs after the handler that posted it has
// returned.  Button clicks and control notifications arrive as kMsgCommand.
//
// Dialog units: x units are a quarter of the dialog font's average character width, y units
// an eighth of its character height (taken as the font's em size in pixels, so the taller
// line spacing of the CJK fonts does not stretch the layout).
//
// A modal run goes through the modal hook when one is set (tests): the dialog is created
// and shown without a modal loop, and the hook answers it.  All texts are CP932.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DeviceContext.h"

class QWidget;

namespace vek {

class Dialog;
class DialogWidget;
class ControlFilter;

// ---- Message numbers and packing -------------------------------------------------------

constexpr unsigned kMsgCommand = 0x0111;  // wParam MakeLong(control id, notification code)
constexpr unsigned kMsgUser = 0x0400;     // first number free for the program's own messages

// Notification codes of kMsgCommand.
constexpr int kNotifyClicked = 0;       // a button was clicked
constexpr int kNotifySelChange = 1;     // the user chose another item of a list or combo box
constexpr int kNotifyDoubleClick = 2;   // a list item was double-clicked
constexpr int kNotifyEditChange = 0x300;  // the text of an edit changed
constexpr int kNotifyCloseUp = 8;         // a combo box's list opened by DropList went away

// Ids of the standard buttons (and the end codes of a dialog closed by them).
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Two 16-bit values in one message parameter.  Coordinates stay signed: SignedLowWord and
// SignedHighWord give back -1 for 0xFFFF.
constexpr std::uintptr_t MakeLong(int low, int high) {
  return (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(low))) |
         (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(high)) << 16);
}
constexpr int LowWord(std::uintptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int HighWord(std::uintptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
constexpr int SignedLowWord(std::uintptr_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
constexpr int SignedHighWord(std::uintptr_t v) {
  return static_cast<std::int16_t>((v >> 16) & 0xFFFF);
}

// ---- Keys -----------------------------------------------------------------------------

// Key codes (the platform's virtual-key numbers the program was written with).
constexpr int kKeyBack = 0x08, kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B;
constexpr int kKeySpace = 0x20, kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23;
constexpr int kKeyHome = 0x24, kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27;
constexpr int kKeyDown = 0x28, kKeyInsert = 0x2D, kKeyDelete = 0x2E, kKeyF1 = 0x70;
constexpr int kKeyOther = 0xFF;  // any key without a code of its own (letters come as chars)

// Modifier bits.
constexpr int kModShift = 1, kModCtrl = 2, kModAlt = 4;

// Mouse buttons.
constexpr int kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4;

// ---- Templates ------------------------------------------------------------------------

enum class ControlKind {
  PushButton,
  DefaultButton,  // the push button that Enter presses
  CheckBox,
  RadioButton,    // radio buttons form a group up to the next control with kStyleGroup
  GroupBox,
  Label,
  Edit,
  ComboList,      // drop-down list without an edit part
  ComboEdit,      // drop-down combo box with an edit part
  ListBox,
  TabControl,     // the tabs only; pages are dialogs of their own
  Spin,           // up-down buttons that step an integer position
  Picture,        // an SVG picture stretched to the control
  Frame,          // an empty area drawn by its handler or hosting another widget
  ListView,       // rows of several columns, each row optionally with a check box
};

// Style bits of a control.
constexpr unsigned kStyleDisabled = 0x0001;
constexpr unsigned kStyleHidden = 0x0002;
constexpr unsigned kStyleGroup = 0x0004;      // starts a new radio group
constexpr unsigned kStyleReadOnly = 0x0008;
constexpr unsigned kStyleMultiLine = 0x0010;  // edit: several lines; label: wraps; tab control: rows
constexpr unsigned kStyleRight = 0x0020;      // text aligned right
constexpr unsigned kStyleCenter = 0x0040;     // text centred
constexpr unsigned kStyleBorder = 0x0080;     // sunken border (labels, frames)
constexpr unsigned kStyleNoTabStop = 0x0100;  // Tab skips the control
constexpr unsigned kStyleSort = 0x0200;       // list and combo items kept sorted
constexpr unsigned kStyleMultiSelect = 0x0400;  // list box: each click toggles a row's selection

struct ControlTemplate {
  int id;                // 0 or negative for controls that are never addressed
  ControlKind kind;
  const char* label;     // CP932; '&' marks the access key
  unsigned style;
  int x, y, cx, cy;      // dialog units
};

// Style bits of a dialog.
constexpr unsigned kDialogResizable = 0x1;  // thick frame: the user can change the size
constexpr unsigned kDialogChild = 0x2;      // a page inside its parent dialog (no frame)
// A window with no input of its own beside its dialog (a figure): shown, it leaves the
// keyboard with the window that had it.
constexpr unsigned kDialogNoActivate = 0x4;

struct DialogTemplate {
  const char* title;     // CP932
  int cx, cy;            // client size in dialog units
  const char* fontFace;  // CP932, e.g. "ＭＳ ゴシック"
  int fontPoints;
  unsigned style;
  std::span<const ControlTemplate> controls;
};

// ---- Control behaviour ----------------------------------------------------------------

// Where the focus went to or came from.
enum class FocusPlace { None, SameWindow, Elsewhere };  // None: no window of the program
enum class FocusReason { Key, Mouse, Other };

struct FocusChange {
  int otherId = 0;  // id of the control that lost or takes the focus (0: none or no id)
  FocusPlace place = FocusPlace::None;
  FocusReason reason = FocusReason::Other;
};

// Behaviour attached to one control (the program's control classes derive from it).  Each
// hook runs before the control's own handling; the defaults change nothing.
class ControlHandler {
 public:
  ControlHandler() = default;
  ControlHandler(const ControlHandler&) = delete;
  ControlHandler& operator=(const ControlHandler&) = delete;
  // Detaches itself from its control.
  virtual ~ControlHandler();
  // Attaches to control id of dlg, replacing the handler the control had.
  void Attach(Dialog& dlg, int id);
  int GetDlgCtrlID() const { return id_; }

  // A key went down.  Return it to let it go on, another key to have that key handled by
  // the dialog instead (Enter as Tab), or 0 to swallow it.
  virtual int OnKeyDown(int key, int modifiers) { (void)modifiers; return key; }
  // A character is about to be typed: its CP932 code (one byte, or lead * 256 + trail;
  // Backspace is 8).  Return false to drop it.
  virtual bool OnChar(unsigned code) { (void)code; return true; }
  virtual void OnSetFocus(const FocusChange& from) { (void)from; }
  virtual void OnKillFocus(const FocusChange& to) { (void)to; }
  // The text of an edit (or the edit part of a combo box) changed.
  virtual void OnTextChanged() {}
  // A mouse button went down at p (control coordinates).  Return true to swallow it.
  virtual bool OnMouseDown(Point p) { (void)p; return false; }
  // The same with the button (kMouseLeft, kMouseRight, kMouseMiddle); the default hands
  // every button to OnMouseDown.
  virtual bool OnMouseButtonDown(Point p, int button) { (void)button; return OnMouseDown(p); }
  // Paint the control.  Return true when drawn, false to let the control draw itself.
  virtual bool OnPaint(DeviceContext& dc, const Rect& client) { (void)dc; (void)client; return false; }
  virtual void OnEnable(bool enabled) { (void)enabled; }
  // Check boxes and radio buttons: the check state became check (0, 1 or 2), whatever
  // changed it.
  virtual void OnCheckChanged(int check) { (void)check; }
  // Spin buttons: the position is about to move by delta; return false to keep it.
  virtual bool OnSpin(int position, int delta) { (void)position; (void)delta; return true; }
  // Tab control: the user asks for tab index; return false to keep the current tab.
  virtual bool OnTabChanging(int index) { (void)index; return true; }
  // Tab control: the current tab became index by the user (not by SetCurrentTab).
  virtual void OnTabChanged(int index) { (void)index; }

 protected:
  friend class Dialog;
  Dialog* dialog_ = nullptr;  // null before Attach and once the dialog is gone
  int id_ = 0;
};

// ---- Dialog ---------------------------------------------------------------------------

class Dialog {
 public:
  // The template must outlive the dialog.  parent may be null (top-level dialog).
  Dialog(const DialogTemplate& tmpl, Dialog* parent);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Builds the window and its controls, then calls OnInitDialog.  Does nothing the second
  // time.  A child dialog's parent must be created first.
  void Create();
  bool IsCreated() const { return widget_ != nullptr; }

  // Runs the dialog modally and returns the code passed to EndDialog (kIdCancel when the
  // window was closed otherwise).  Goes through the modal hook when one is set.
  int RunModal();
  // Ends a modal run (or hides a modeless dialog) with result.
  void EndDialog(int result);
  bool HasEnded() const { return ended_; }
  int Result() const { return result_; }

  // Shows or hides the dialog window itself (modeless use, pages).  A shown window takes the
  // keyboard, except one of kDialogNoActivate.
  void ShowWindow(bool show);
  bool IsWindowVisible() const;

  Dialog* Parent() const { return parent_; }
  const DialogTemplate& Template() const { return template_; }
  // Id of the template's default button; 0 when it has none.
  int DefaultId() const;

  // ---- controls by id; an unknown id is ignored (getters give 0 / "" / an empty rect) ----
  bool HasItem(int id) const;
  ControlKind ItemKind(int id) const;  // Frame for an unknown id
  std::string ItemText(int id) const;
  void SetItemText(int id, std::string_view text);
  bool IsItemEnabled(int id) const;
  void EnableItem(int id, bool enable);
  bool IsItemVisible(int id) const;  // not hidden (even while the dialog is not shown)
  void ShowItem(int id, bool show);
  int ItemCheck(int id) const;       // 0 or 1
  void SetItemCheck(int id, int check);
  void SetItemTextColour(int id, Colour colour);
  Colour ItemTextColour(int id) const;
  void SetItemReadOnly(int id, bool readOnly);
  // True for an edit (or a combo box's edit part) that takes no typing.
  bool IsItemReadOnly(int id) const;
  // Largest number of characters an edit takes from the keyboard (0: no limit).  A text
  // already longer stays as it is; it only cannot grow.
  void SetItemTextLimit(int id, int chars);
  // Selection of an edit in characters, [start, end); the caret is at end.
  void ItemSelection(int id, int& start, int& end) const;
  void SetItemSelection(int id, int start, int end);

  // Combo boxes and list boxes: items are CP932 texts, indexes 0-based, -1 for none.
  int AddItemString(int id, std::string_view text);
  void ClearItems(int id);
  int ItemCount(int id) const;
  std::string ItemString(int id, int index) const;
  int CurrentItem(int id) const;
  void SetCurrentItem(int id, int index);  // no notification
  // List boxes with kStyleMultiSelect: whether row index is selected; set without notification.
  bool IsItemSelected(int id, int index) const;
  void SetItemSelected(int id, int index, bool selected);
  bool IsListDropped(int id) const;
  // Opens or closes a combo box's list.  From the first opening on, the dialog hears of every
  // closing of that list as kNotifyCloseUp (after the choice, if one was made).
  void DropList(int id, bool open);

  // List views: columns and rows by index; CurrentItem / SetCurrentItem give the row.
  int InsertListColumn(int id, int index, std::string_view title, int width);
  int InsertListRow(int id, int index, std::string_view text);  // index of the new row, -1 on failure
  void SetListText(int id, int row, int column, std::string_view text);
  std::string ListText(int id, int row, int column) const;
  int ListRowCount(int id) const;
  void DeleteListRows(int id);
  // Check box of a row: 1 checked, 0 unchecked, -1 when the row has none (yet).
  int ListRowCheck(int id, int row) const;
  void SetListRowCheck(int id, int row, int check);

  // Tab controls: tabs by index.
  int AddTab(int id, std::string_view title);  // index of the new tab, -1 on failure
  void RemoveTab(int id, int index);
  int TabCount(int id) const;
  std::string TabText(int id, int index) const;
  int CurrentTab(int id) const;
  void SetCurrentTab(int id, int index);  // no notification
  void EnableTab(int id, int index, bool enable);  // a disabled tab is drawn grey
  Rect TabBarRect(int id) const;          // rectangle of the tab row(s), dialog client coordinates

  // Spin buttons.
  void SetSpinRange(int id, int lower, int upper);
  void SpinRange(int id, int& lower, int& upper) const;
  int SpinPosition(int id) const;
  void SetSpinPosition(int id, int position);

  // Pictures: loads an SVG file (CP932 path) into a Picture control; false when the file
  // cannot be read (the old picture stays).
  bool SetItemPicture(int id, const std::string& svgPath);

  // Rectangles in the dialog's client coordinates (pixels).
  Rect ItemRect(int id) const;
  void MoveItem(int id, const Rect& r, bool repaint = true);
  void RepaintItem(int id);
  Rect ClientRect() const;
  Rect WindowRect() const;  // frame rectangle in screen coordinates
  void SetMinimumClientSize(int width, int height);
  void ResizeClient(int width, int height);
  // Moves this dialog (a page) to r in its parent's client coordinates.
  void MoveWindow(const Rect& r);
  // This dialog's rectangle in its parent's client coordinates (a page), or on the screen.
  Rect ChildRect() const;
  // The dialog font (face as the template names it, height in pixels).
  Font DialogFont() const;
  // Size of the screen area a window can take (pixels).
  static Size FullScreenSize();
  // Pixels of a rectangle given in dialog units.
  Rect DialogUnitsToPixels(int x, int y, int cx, int cy) const;

  // Attaches behaviour to a control (the handler must outlive the dialog or be detached).
  void AttachHandler(int id, ControlHandler* handler);
  ControlHandler* Handler(int id) const;

  // ---- focus ----
  void SetFocusItem(int id);
  // Id of the control of this dialog (or of a page inside it) that has the focus; 0 none.
  int FocusItem() const;
  // The first enabled, visible control that Tab stops on; 0 when there is none.
  int FirstTabStop() const;
  // Moves the focus as Tab (forward) or Shift+Tab does.
  void NextTabStop(bool forward);
  // Ids of the controls in template order.
  std::vector<int> ItemIds() const;

  // ---- messages ----
  std::intptr_t SendMessage(unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
  void PostMessage(unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
  // Queues a call behind the messages posted so far; it runs after the current handler has
  // returned, and not at all once the dialog's window is gone.
  void PostCall(std::function<void()> call);

  // ---- status line along the bottom edge (one part) ----
  // Creates it (once); its height is at least minHeight pixels.  A resizable dialog's
  // line carries the size grip.
  void CreateStatusLine(int minHeight);
  bool HasStatusLine() const;
  void SetStatusText(std::string_view text);
  std::string StatusText() const;

  // ---- driving the dialog as the user would (tests, and a page forwarding to its dialog) --
  void PressButton(int id);                     // a click on a button (focus stays)
  void ClickItem(int id);                       // mouse press and release at the centre
  void PressKey(int key, int modifiers = 0);    // to the control with the focus
  void TypeText(std::string_view text);         // characters to the control with the focus
  void ClickSpin(int id, int delta);            // one step of the up (+1) or down (-1) button
  void ClickTab(int id, int index);             // a click on a tab

  // The Qt window (for the platform layer and the control classes that draw with Qt).
  QWidget* Widget() const;
  QWidget* ItemWidget(int id) const;

 protected:
  // Called once the controls exist.  The base does nothing.
  virtual void OnInitDialog() {}
  // Called after OnInitDialog has returned (the most derived one, so after everything it set
  // up).  The base does nothing.
  virtual void OnInitDone() {}
  // Every sent or posted message.  The base hands kMsgCommand to OnCommand and returns 0.
  virtual std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
  // A command from a control.  The base ends the dialog for kIdOk and kIdCancel through
  // OnOK and OnCancel.
  virtual void OnCommand(int id, int code);
  virtual void OnOK() { EndDialog(kIdOk); }
  virtual void OnCancel() { EndDialog(kIdCancel); }
  // The client area changed size (pixels).
  virtual void OnSize(int width, int height) { (void)width; (void)height; }
  // Paints the dialog's background (figures); the base draws nothing.
  virtual void OnPaint(DeviceContext& dc) { (void)dc; }
  // A key pressed on control focusId of this dialog (or of a page inside it), after the
  // control's handler and before the control sees it.  Return it to let it go on, another
  // key to have that handled by dialog navigation instead, or 0 to swallow it.  The base
  // lets every key go on.
  virtual int PreTranslateKey(int focusId, int key, int modifiers) {
    (void)focusId; (void)modifiers; return key;
  }

 private:
  friend class DialogWidget;
  friend class ControlFilter;
  struct Control {
    int id;
    ControlKind kind;
    QWidget* widget;
  };
  const Control* Find(int id) const;
  void BuildControls();
  bool DispatchKey(QWidget* target, int key, int modifiers);

  const DialogTemplate& template_;
  Dialog* parent_;
  DialogWidget* widget_ = nullptr;
  std::unique_ptr<ControlFilter> filter_;
  std::vector<Control> controls_;
  std::map<int, ControlHandler*> handlers_;
  int baseX_ = 6, baseY_ = 12;
  int result_ = 0;
  bool ended_ = false;
};

// Access keys of labels and group boxes, as dialogs have them: the key marked with '&' in a
// label's or a group box's text, pressed with Alt, moves the keyboard to the first control
// after it (in the order the dialog was built) that takes the keyboard by Tab: enabled,
// shown and a tab stop. Where several labels of the window share the key, each press takes
// the next of them after the control that has the keyboard. Buttons, check boxes and radio
// buttons take their own keys through Qt. Every control of a dialog passes Alt with a
// character here and types nothing; a control of its own making (the grid) calls it the same
// way. `from` is a control of the window, `ch` the character pressed with Alt (its ASCII
// code; other characters are no access key). Returns false, moving nothing, when no shown and enabled label or group
// box of the window has the key.
bool MoveToAccessKey(QWidget* from, unsigned ch);

// The modal hook: when set, RunModal calls it with the created and shown dialog instead
// of entering a modal loop; the dialog's result is what EndDialog was given (or the
// hook's answer when the hook did not end the dialog).  An empty function restores the
// modal loop.
using ModalHook = std::function<int(Dialog&)>;
void SetModalHook(ModalHook hook);

// Runs the posted messages (and other pending events) that are waiting now.
void DispatchPostedMessages();

}  // namespace vek
