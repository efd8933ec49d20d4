/*
 * Builds a dialog as a Qt window from a DialogTemplate, with one Qt widget per control template,
 * placed in dialog units scaled from the template's font and tagged with its id in a property. Qt
 * signals of the widgets become kMsgCommand messages through SendMessage, OnMessage and OnCommand.
 * One ControlFilter per dialog routes each control's keys, focus, mouse, paint and enable changes
 * to the ControlHandler attached for that id, and keys also to PreTranslateKey of the dialog and
 * its parents. Item accessors find the control by id and act by its Qt type; an unknown id or a
 * widget of another kind gives nothing or an empty value. Test helpers send synthetic keys and
 * clicks, and a modal hook can replace RunModal's event loop.
 */
#include "platform/gui/Dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/gui/DialogWidgets.h"
#include "platform/gui/PainterDC.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// Marks a widget as a control and holds its template id; WidgetId looks for it.
const char* const kIdProperty = "vekId";
// A label's text as the program gave it, '&' marks included (the label shows it without).
const char* const kTextProperty = "vekText";

// Height of a combo box: one line of its font inside the box's frame.
int ComboLineHeight(const QComboBox& c) { return QFontMetrics(c.font()).height() + 6; }

// Items the dropped list shows: as many as the template's list height holds below the box,
// and never fewer than eight, so that a short template list does not scroll in steps of one.
int DroppedItems(const QComboBox& c, int listHeight) {
  // Example: a font 16 px high gives items 18 px and a box line of 22 px. A list height of 200
  // holds (200-22)/18 = 9 items; a height of 100 gives 4, raised to 8.
  const int item = QFontMetrics(c.font()).height() + 2;
  return std::max(8, (listHeight - ComboLineHeight(c)) / item);
}

// Process-wide and empty until SetModalHook; while it is set, RunModal hands the shown dialog to
// it instead of running Qt's modal loop.
ModalHook& Hook() {
  static ModalHook hook;
  return hook;
}

// The control that last lost the focus, for the "came from" side of a focus arrival.
QPointer<QWidget>& LastFocusOut() {
  // A QPointer, so a control destroyed since it lost the focus reads as null rather than dangling.
  static QPointer<QWidget> widget;
  return widget;
}

// Our key code of a Qt key.
int KeyCode(int qtKey) {
  // Both Tab and Backtab give kKeyTab; the filter adds Shift for Backtab.
  switch (qtKey) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    default: break;
  }
  // Qt numbers F1 to F12 consecutively, so an offset maps them: F5 gives kKeyF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
  // Qt's codes for letters are the upper-case ASCII codes whether or not Shift is held.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return qtKey;  // the same numbers as the platform's key codes
  return kKeyOther;
}

// The reverse of KeyCode. Tab always maps to Key_Tab; callers turn it into Backtab when Shift is
// held, and unmapped codes give Key_unknown.
int QtKey(int key) {
  switch (key) {
    case kKeyBack: return Qt::Key_Backspace;
    case kKeyTab: return Qt::Key_Tab;
    case kKeyReturn: return Qt::Key_Return;
    case kKeyEscape: return Qt::Key_Escape;
    case kKeySpace: return Qt::Key_Space;
    case kKeyPageUp: return Qt::Key_PageUp;
    case kKeyPageDown: return Qt::Key_PageDown;
    case kKeyEnd: return Qt::Key_End;
    case kKeyHome: return Qt::Key_Home;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyUp: return Qt::Key_Up;
    case kKeyRight: return Qt::Key_Right;
    case kKeyDown: return Qt::Key_Down;
    case kKeyInsert: return Qt::Key_Insert;
    case kKeyDelete: return Qt::Key_Delete;
    default: break;
  }
  if (key >= kKeyF1 && key < kKeyF1 + 12) return Qt::Key_F1 + (key - kKeyF1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  return Qt::Key_unknown;
}

// The character each key types, for synthetic events; other keys carry no text, so they never
// reach OnChar.
QString KeyText(int key) {
  switch (key) {
    case kKeyBack: return QStringLiteral("\b");
    case kKeyTab: return QStringLiteral("\t");
    case kKeyReturn: return QStringLiteral("\r");
    case kKeyEscape: return QStringLiteral("\x1b");
    case kKeySpace: return QStringLiteral(" ");
    default: return {};
  }
}

// Only Shift, Ctrl and Alt carry over; Meta and the keypad flag are dropped.
int Modifiers(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? kModShift : 0) | ((m & Qt::ControlModifier) ? kModCtrl : 0) |
         ((m & Qt::AltModifier) ? kModAlt : 0);
}

Qt::KeyboardModifiers QtModifiers(int m) {
  Qt::KeyboardModifiers q;
  if (m & kModShift) q |= Qt::ShiftModifier;
  if (m & kModCtrl) q |= Qt::ControlModifier;
  if (m & kModAlt) q |= Qt::AltModifier;
  return q;
}

// The control id of w or of the nearest ancestor that is a control; 0 when none.
int WidgetId(const QWidget* w) {
  // Stops at the first window, so a control's id is never taken from a widget in another top-level
  // window. Child dialogs are not windows, so a widget inside a page may resolve to an id of the
  // page's parent.
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property(kIdProperty);
    if (v.isValid()) return v.toInt();
    if (w->isWindow()) break;
  }
  return 0;
}

QTreeWidget* ListViewOf(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }

// For a combo box this is its line edit, which Qt gives only for an editable box, so a list-only
// combo falls through to currentText in the callers.
QLineEdit* LineEditOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

// A label's text without the access-key marks ("&&" is a literal '&').
QString WithoutAccessKeys(const QString& s) {
  // Example: "&File" gives "File" and "A&&B" gives "A&B"; a '&' at the very end is kept.
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('&') && i + 1 < s.size()) {
      ++i;
    }
    out += s[i];
  }
  return out;
}

// The access key of a label's or a group box's text: the character after a lone '&' ("&&" is
// a literal '&'), in upper case; a null character where the text has none.
QChar AccessKeyOf(const QString& s) {
  // Example: "&&Save &as" skips the literal pair and gives 'A'. The loop stops one short of the
  // end, so a trailing '&' names no key.
  for (qsizetype i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != QLatin1Char('&')) continue;
    if (s[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return s[i + 1].toUpper();
  }
  return {};
}

// The text of a label or group box as the program gave it, with its '&' marks.
QString AccessTextOf(QWidget* w) {
  // A label shows its text without the marks, so the marked text comes from the property
  // BuildControls and SetItemText store; a group box keeps its marks in the title.
  if (auto* l = qobject_cast<QLabel*>(w)) return l->property(kTextProperty).toString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return {};
}

// A key pressed with Alt (and not Ctrl, which AltGr adds on some keyboards) that would type
// a character: a dialog's access key, never text for the control that has the keyboard.
bool IsAccessKeyPress(const QKeyEvent& e) {
  // Text that is printable and not a space is required, so Alt alone, Alt with a function key, and
  // Alt+Space reach the controls as usual.
  const Qt::KeyboardModifiers m = e.modifiers();
  return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e.text().isEmpty() && e.text()[0].isPrint() &&
         !e.text()[0].isSpace();
}

// Tab, Backtab and shortcut arrivals count as keyboard moves, a click as mouse, anything else as
// other.
FocusChange MakeFocusChange(QWidget* self, QWidget* other, Qt::FocusReason reason) {
  FocusChange c;
  c.reason = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
              reason == Qt::ShortcutFocusReason)
                 ? FocusReason::Key
             : reason == Qt::MouseFocusReason                                   ? FocusReason::Mouse
                                                                                : FocusReason::Other;
  // With no other widget, or focus moving to itself, only the reason and FocusPlace::None are
  // filled in; otherId is left unset.
  if (!other || other == self) {
    c.place = FocusPlace::None;
    return c;
  }
  c.otherId = WidgetId(other);
  c.place = other->window() == self->window() ? FocusPlace::SameWindow : FocusPlace::Elsewhere;
  return c;
}

// The program's code for the first character of a key's text. Control characters below 0x20 are
// returned as they are. Otherwise the bytes FromQString gives are used: one byte as its value, two
// as lead << 8 | trail (bytes 0x82 0xA0 give 0x82A0). It returns 0 when there is no text or no
// bytes.
unsigned CodeOfChar(const QString& text) {
  if (text.isEmpty()) return 0;
  QChar ch = text[0];
  if (ch.unicode() < 0x20) return ch.unicode();
  std::string bytes = FromQString(QString(ch));
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  if (bytes.size() >= 2)
    return (static_cast<unsigned>(static_cast<unsigned char>(bytes[0])) << 8) |
           static_cast<unsigned char>(bytes[1]);
  return 0;
}

}  // namespace

// Walks Qt's focus chain from w. It skips widgets of other windows and widgets with a focus proxy,
// whose proxy takes the focus itself. It returns the first enabled, visible widget that takes Tab
// focus, or null when the chain comes back to w.
QWidget* NextTabControl(QWidget* w) {
  QWidget* window = w->window();
  for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
    if (n->window() != window || n->focusProxy()) continue;
    if ((n->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && n->isEnabled() && n->isVisibleTo(window)) return n;
  }
  return nullptr;
}

// Finds the label or group box after from in the focus chain whose access key matches ch, and
// gives the focus to the next tab stop after it. Return false leaves the beep to the caller.
bool MoveToAccessKey(QWidget* from, unsigned ch) {
  if (!from || ch < 0x20 || ch > 0x7E) return false;  // access keys are ASCII letters and digits
  QWidget* window = from->window();
  const QChar wanted = QChar(static_cast<char16_t>(ch)).toUpper();
  for (QWidget* n = from->nextInFocusChain(); n; n = n->nextInFocusChain()) {
    if (n->window() == window && n->isEnabled() && n->isVisibleTo(window) && AccessKeyOf(AccessTextOf(n)) == wanted) {
      if (QWidget* next = NextTabControl(n)) {
        next->setFocus(Qt::ShortcutFocusReason);
        return true;
      }
    }
    // from is tested last, so the walk makes exactly one round of the chain and a label holding
    // the focus itself can match.
    if (n == from) break;
  }
  return false;
}

// Watches every control of one dialog and hands the events to the control's handler and
// the dialog's key hook.
class ControlFilter : public QObject {
 public:
  explicit ControlFilter(Dialog* d) : dialog_(d) {}
  bool eventFilter(QObject* obj, QEvent* e) override;
  // Set by DispatchKey so a key it re-sends passes the filter untouched instead of going through
  // the handlers again.
  bool bypass = false;  // true while a replaced key is delivered

 private:
  Dialog* dialog_;
};

// Returning true swallows the event. A key press goes through four stages in order: access keys,
// the control handler's OnKeyDown, then PreTranslateKey of this dialog and each parent, then
// OnChar. At either of the middle stages, 0 swallows the key and a different code replaces it: the
// new key is sent to the same widget with bypass set and the original is swallowed. The same code
// lets the key go on.
bool ControlFilter::eventFilter(QObject* obj, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return false;
  int id = WidgetId(w);
  // A widget without an id gives 0, and nothing is usually attached for 0.
  ControlHandler* h = dialog_->Handler(id);
  switch (e->type()) {
    case QEvent::KeyPress: {
      if (bypass) return false;
      auto* ke = static_cast<QKeyEvent*>(e);
      // Alt with a character is an access key: it moves the keyboard or does nothing, and
      // never types the character into the control that has the keyboard.
      if (IsAccessKeyPress(*ke)) {
        if (!MoveToAccessKey(w, ke->text()[0].unicode())) QApplication::beep();
        return true;
      }
      int key = KeyCode(ke->key());
      int mods = Modifiers(ke->modifiers());
      // Qt reports Shift+Tab as Backtab, which KeyCode turns into plain Tab; adding Shift keeps
      // the direction for handlers and DispatchKey.
      if (ke->key() == Qt::Key_Backtab) mods |= kModShift;
      if (h) {
        int r = h->OnKeyDown(key, mods);
        if (r == 0) return true;
        if (r != key) {
          dialog_->DispatchKey(w, r, mods);
          return true;
        }
      }
      for (Dialog* d = dialog_; d; d = d->Parent()) {
        int r = d->PreTranslateKey(id, key, mods);
        if (r == 0) return true;
        if (r != key) {
          dialog_->DispatchKey(w, r, mods);
          return true;
        }
      }
      // Tab, Return and Escape never reach OnChar. A handler returning false from OnChar swallows
      // the character so the control does not type it.
      if (h && !ke->text().isEmpty() && key != kKeyTab && key != kKeyReturn && key != kKeyEscape) {
        unsigned code = CodeOfChar(ke->text());
        if (code != 0 && !h->OnChar(code)) return true;
      }
      return false;
    }
    case QEvent::FocusIn: {
      if (h) {
        // The control that last lost the focus, possibly one of another dialog, or null when it
        // has been destroyed since.
        QWidget* prev = LastFocusOut();
        h->OnSetFocus(MakeFocusChange(w, prev, static_cast<QFocusEvent*>(e)->reason()));
      }
      return false;
    }
    case QEvent::FocusOut: {
      // Recorded before the handler runs, so the FocusIn that Qt sends next can name this widget
      // as where the focus came from.
      LastFocusOut() = w;
      if (h) h->OnKillFocus(MakeFocusChange(w, QApplication::focusWidget(), static_cast<QFocusEvent*>(e)->reason()));
      return false;
    }
    case QEvent::MouseButtonPress: {
      if (auto* bar = qobject_cast<QTabBar*>(w)) {
        auto* me = static_cast<QMouseEvent*>(e);
        int index = bar->tabAt(me->position().toPoint());
        // A press on a different tab asks OnTabChanging first; false swallows the press and the
        // current tab stays.
        if (index >= 0 && index != bar->currentIndex() && h && !h->OnTabChanging(index)) return true;
      }
      if (h) {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = me->position().toPoint();
        // Any button other than right or middle counts as the left one. The handler's answer
        // decides whether the control sees the press at all.
        int button = me->button() == Qt::RightButton ? kMouseRight : me->button() == Qt::MiddleButton ? kMouseMiddle : kMouseLeft;
        return h->OnMouseButtonDown({p.x(), p.y()}, button);
      }
      return false;
    }
    case QEvent::Wheel:
      // Swallowed for tab bars only; other controls get their wheel events.
      return qobject_cast<QTabBar*>(w) != nullptr;  // the wheel does not flip tabs
    case QEvent::Paint: {
      // The filter runs before the widget's own paintEvent, so OnPaint returning true replaces the
      // widget's painting. Tab bars always paint themselves.
      if (!h || qobject_cast<QTabBar*>(w)) return false;
      QPainter painter(w);
      PainterDC dc(painter);
      return h->OnPaint(dc, {0, 0, w->width(), w->height()});
    }
    case QEvent::EnabledChange:
      if (h) h->OnEnable(w->isEnabled());
      return false;
    default:
      return false;
  }
}

// ---- Dialog ------------------------------------------------------------------------------

Dialog::Dialog(const DialogTemplate& tmpl, Dialog* parent) : template_(tmpl), parent_(parent) {}

// Detaches only while still the handler attached for the id, so destroying a handler that a newer
// one replaced leaves the newer one in place.
ControlHandler::~ControlHandler() {
  if (dialog_ && dialog_->Handler(id_) == this) dialog_->AttachHandler(id_, nullptr);
}

void ControlHandler::Attach(Dialog& dlg, int id) { dlg.AttachHandler(id, this); }

// Clears every handler's link back first, so a handler outliving the dialog never reaches into it.
// The filter is removed from the controls before the widget is deleted, so the events of the
// deletion reach no handler.
Dialog::~Dialog() {
  for (auto& [id, handler] : handlers_)
    if (handler->dialog_ == this) handler->dialog_ = nullptr;  // it must not reach back
  handlers_.clear();
  if (widget_) {
    widget_->Detach();
    for (auto& c : controls_) c.widget->removeEventFilter(filter_.get());
    // Let go of the focus without handing it on: a page going away would otherwise move it
    // to a control of its parent dialog, whose derived part may already be gone.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) focus->clearFocus();
    delete widget_;
  }
}

const Dialog::Control* Dialog::Find(int id) const {
  // Ids of zero or below are never found, so controls given such ids cannot be addressed. With
  // duplicate ids the first control in template order wins.
  if (id <= 0) return nullptr;
  for (const auto& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

// A horizontal unit is a quarter of baseX, a vertical unit an eighth of baseY. With baseX 7 and
// baseY 16, x = 10 gives lround(17.5) = 18 and y = 12 gives 24. The right and bottom edges come
// from x + cx and y + cy, so neighbouring controls round to the same edge.
Rect Dialog::DialogUnitsToPixels(int x, int y, int cx, int cy) const {
  auto px = [this](int v) { return static_cast<int>(std::lround(v * baseX_ / 4.0)); };
  auto py = [this](int v) { return static_cast<int>(std::lround(v * baseY_ / 8.0)); };
  return {px(x), py(y), px(x + cx), py(y + cy)};
}

// Does nothing once created, and a child dialog needs its parent already created. The base units
// come from the template font. For example, 52 letters 364 px wide give 364 / 26 = 14, halved with
// rounding to baseX 7; baseY is the font's pixel size. Both are kept at least 1. Controls are
// built before OnInitDialog so the override finds them, and OnInitDone runs after it.
void Dialog::Create() {
  if (widget_) return;
  bool child = (template_.style & kDialogChild) != 0;
  assert(!child || (parent_ && parent_->IsCreated()));
  QWidget* parentWidget = parent_ ? parent_->Widget() : nullptr;
  widget_ = new DialogWidget(this, parentWidget, child);
  filter_ = std::make_unique<ControlFilter>(this);

  QFont font = PointFont(template_.fontFace ? template_.fontFace : "", template_.fontPoints);
  widget_->setFont(font);
  QFontMetrics fm(font);
  int alphabet = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = std::max(1, (alphabet / 26 + 1) / 2);
  baseY_ = std::max(1, QFontInfo(font).pixelSize());

  widget_->setWindowTitle(ToQString(template_.title ? template_.title : ""));
  Rect client = DialogUnitsToPixels(0, 0, template_.cx, template_.cy);
  widget_->resize(client.Width(), client.Height());
  if (template_.style & kDialogNoActivate) {
    // The window manager is asked not to give it the keyboard; ShowWindow hands the keyboard
    // back where a platform gives it anyway.
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    widget_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  }
  if (!child) {
    bool resizable = (template_.style & kDialogResizable) != 0;
    widget_->setSizeGripEnabled(resizable);
    // A dialog that cannot be resized is fixed at its template size; ResizeClient changes that
    // fixed size later.
    if (!resizable) widget_->setFixedSize(client.Width(), client.Height());
  }
  BuildControls();
  OnInitDialog();
  OnInitDone();
}

// Creates the widgets in template order, which also becomes their order in Qt's focus chain. Radio
// buttons get a new exclusive group at the first radio button, at one styled kStyleGroup, and at
// one that follows a control of another kind. For example, radio, radio, check box, radio gives
// two groups.
void Dialog::BuildControls() {
  QButtonGroup* group = nullptr;
  ControlKind previous = ControlKind::Frame;
  for (const ControlTemplate& t : template_.controls) {
    QString label = ToQString(t.label ? t.label : "");
    QWidget* w = nullptr;
    switch (t.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefaultButton: {
        auto* b = new QPushButton(label, widget_);
        // Off, so a push button with the focus does not become the default button; only a
        // DefaultButton answers Return.
        b->setAutoDefault(false);
        if (t.kind == ControlKind::DefaultButton) b->setDefault(true);
        int id = t.id;
        QObject::connect(b, &QPushButton::clicked, widget_, [this, id] {
          SendMessage(kMsgCommand, MakeLong(id, kNotifyClicked), 0);
        });
        w = b;
        break;
      }
      case ControlKind::CheckBox:
      case ControlKind::RadioButton: {
        QAbstractButton* b;
        if (t.kind == ControlKind::CheckBox) {
          b = new QCheckBox(label, widget_);
        } else {
          auto* r = new QRadioButton(label, widget_);
          // Off, so a radio button is exclusive only with its template group through the
          // QButtonGroup, not with every radio button of the dialog.
          r->setAutoExclusive(false);
          if (!group || (t.style & kStyleGroup) || previous != ControlKind::RadioButton) {
            group = new QButtonGroup(widget_);
            group->setExclusive(true);
          }
          group->addButton(r);
          b = r;
        }
        int id = t.id;
        QObject::connect(b, &QAbstractButton::clicked, widget_, [this, id] {
          SendMessage(kMsgCommand, MakeLong(id, kNotifyClicked), 0);
        });
        // Every change of the check state, by click, key, program or a radio button of the
        // same group taking the check.
        QObject::connect(b, &QAbstractButton::toggled, widget_, [this, id] {
          if (ControlHandler* h = Handler(id)) h->OnCheckChanged(ItemCheck(id));
        });
        w = b;
        break;
      }
      case ControlKind::GroupBox: {
        auto* g = new GroupFrame(label, widget_);
        g->setFocusPolicy(Qt::NoFocus);
        w = g;
        break;
      }
      case ControlKind::Label: {
        auto* l = new QLabel(WithoutAccessKeys(label), widget_);
        l->setProperty(kTextProperty, label);
        Qt::Alignment a = (t.style & kStyleRight) ? Qt::AlignRight : (t.style & kStyleCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignTop);
        if (t.style & kStyleBorder) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A label of several lines breaks its lines at its width, as well as at '\n'.
        if (t.style & kStyleMultiLine) l->setWordWrap(true);
        w = l;
        break;
      }
      case ControlKind::Edit: {
        int id = t.id;
        if (t.style & kStyleMultiLine) {
          auto* e = new QPlainTextEdit(label, widget_);
          e->setReadOnly(t.style & kStyleReadOnly);
          // Tab moves the focus instead of typing a tab into the text.
          e->setTabChangesFocus(true);
          QObject::connect(e, &QPlainTextEdit::textChanged, widget_, [this, id] {
            if (ControlHandler* h = Handler(id)) h->OnTextChanged();
            SendMessage(kMsgCommand, MakeLong(id, kNotifyEditChange), 0);
          });
          w = e;
        } else {
          auto* e = new QLineEdit(label, widget_);
          e->setReadOnly(t.style & kStyleReadOnly);
          e->setAlignment((t.style & kStyleRight) ? Qt::AlignRight : (t.style & kStyleCenter) ? Qt::AlignHCenter : Qt::AlignLeft);
          QObject::connect(e, &QLineEdit::textChanged, widget_, [this, id] {
            if (ControlHandler* h = Handler(id)) h->OnTextChanged();
            SendMessage(kMsgCommand, MakeLong(id, kNotifyEditChange), 0);
          });
          w = e;
        }
        break;
      }
      case ControlKind::ComboList:
      case ControlKind::ComboEdit: {
        auto* c = new QComboBox(widget_);
        int id = t.id;
        if (t.kind == ControlKind::ComboEdit) {
          c->setEditable(true);
          // Return in the edit field does not add its text to the list.
          c->setInsertPolicy(QComboBox::NoInsert);
          c->setEditText(label);
          QObject::connect(c->lineEdit(), &QLineEdit::textChanged, widget_, [this, id] {
            if (ControlHandler* h = Handler(id)) h->OnTextChanged();
            SendMessage(kMsgCommand, MakeLong(id, kNotifyEditChange), 0);
          });
        }
        // Qt sends activated only for the user's choice, so SetCurrentItem raises no
        // kNotifySelChange.
        QObject::connect(c, &QComboBox::activated, widget_, [this, id](int) {
          SendMessage(kMsgCommand, MakeLong(id, kNotifySelChange), 0);
        });
        w = c;
        break;
      }
      case ControlKind::ListBox: {
        auto* l = new QListWidget(widget_);
        if (t.style & kStyleSort) l->setSortingEnabled(true);
        if (t.style & kStyleMultiSelect) l->setSelectionMode(QAbstractItemView::MultiSelection);
        int id = t.id;
        QObject::connect(l, &QListWidget::itemClicked, widget_, [this, id](QListWidgetItem*) {
          SendMessage(kMsgCommand, MakeLong(id, kNotifySelChange), 0);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, widget_, [this, id](QListWidgetItem*) {
          SendMessage(kMsgCommand, MakeLong(id, kNotifyDoubleClick), 0);
        });
        w = l;
        break;
      }
      case ControlKind::TabControl: {
        auto* f = new TabFrame(widget_);
        int id = t.id;
        QObject::connect(f->bar(), &QTabBar::currentChanged, widget_, [this, id, f](int index) {
          // Set while the program itself adds, removes or selects tabs, so OnTabChanged reports
          // only the user's changes.
          if (f->silent) return;
          if (ControlHandler* h = Handler(id)) h->OnTabChanged(index);
        });
        // The bar gets the tab control's id and the filter, so presses on tabs reach the same
        // handler and can be vetoed through OnTabChanging.
        f->bar()->setProperty(kIdProperty, t.id);
        f->bar()->installEventFilter(filter_.get());
        w = f;
        break;
      }
      case ControlKind::Spin: {
        auto* s = new SpinWidget(widget_);
        int id = t.id;
        s->onStep = [this, id](int delta) { ClickSpin(id, delta); };
        w = s;
        break;
      }
      case ControlKind::Picture:
        w = new PictureWidget(widget_);
        break;
      case ControlKind::ListView: {
        auto* v = new QTreeWidget(widget_);
        v->setRootIsDecorated(false);
        // No columns until InsertListColumn adds them.
        v->setColumnCount(0);
        v->setHeaderHidden(false);
        int id = t.id;
        QObject::connect(v, &QTreeWidget::itemClicked, widget_, [this, id](QTreeWidgetItem*, int) {
          SendMessage(kMsgCommand, MakeLong(id, kNotifySelChange), 0);
        });
        QObject::connect(v, &QTreeWidget::itemDoubleClicked, widget_, [this, id](QTreeWidgetItem*, int) {
          SendMessage(kMsgCommand, MakeLong(id, kNotifyDoubleClick), 0);
        });
        w = v;
        break;
      }
      case ControlKind::Frame: {
        auto* f = new QFrame(widget_);
        if (t.style & kStyleBorder) f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w = f;
        break;
      }
    }
    previous = t.kind;
    Rect r = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      // The template's height is the dropped list's; the box itself is one line.
      c->setFont(widget_->font());
      c->setMaxVisibleItems(DroppedItems(*c, r.Height()));
      r.bottom = r.top + ComboLineHeight(*c);
    }
    w->setGeometry(r.left, r.top, r.Width(), r.Height());
    w->setProperty(kIdProperty, t.id);
    // A control without a tab stop still takes the focus by click; one that takes no focus at all
    // is left as it is.
    if (t.style & kStyleNoTabStop && w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
    if (t.kind == ControlKind::Label || t.kind == ControlKind::Picture || t.kind == ControlKind::Frame)
      w->setFocusPolicy(Qt::NoFocus);
    if (t.style & kStyleDisabled) w->setEnabled(false);
    if (t.style & kStyleHidden) w->setVisible(false);
    // Sent to the back, so the controls placed inside the box stay on top of it.
    if (t.kind == ControlKind::GroupBox) w->lower();
    w->installEventFilter(filter_.get());
    controls_.push_back({t.id, t.kind, w});
  }
}

// With a hook installed, the dialog is shown modelessly and the hook's answer becomes the result,
// unless EndDialog ran during the hook. Otherwise Qt's modal loop runs, and a dialog closed
// without EndDialog (the window's close box) gives kIdCancel.
int Dialog::RunModal() {
  Create();
  ended_ = false;
  result_ = kIdCancel;
  if (Hook()) {
    ShowWindow(true);
    int answer = Hook()(*this);
    if (!ended_) {
      result_ = answer;
      ended_ = true;
    }
    widget_->hide();
    return result_;
  }
  widget_->exec();
  return ended_ ? result_ : kIdCancel;
}

// The result is recorded even without a window. A child dialog, a page, is only hidden; a
// top-level one ends Qt's modal loop with the result.
void Dialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  if (!widget_) return;
  if (template_.style & kDialogChild)
    widget_->hide();
  else
    widget_->done(result);
}

// Showing clears ended_, so a dialog shown again can be ended again. A dialog that must not take
// the keyboard remembers the active window; after events are processed, the keyboard is handed
// back when the platform moved it anyway.
void Dialog::ShowWindow(bool show) {
  if (!widget_) return;
  if (!show) {
    widget_->hide();
    return;
  }
  ended_ = false;
  if (widget_->isWindow() && (template_.style & kDialogNoActivate)) {
    QPointer<QWidget> active = QApplication::activeWindow();
    widget_->show();
    widget_->raise();
    QCoreApplication::processEvents();
    if (active && active != widget_ && QApplication::activeWindow() != active) {
      active->activateWindow();
      QCoreApplication::processEvents();
    }
    return;
  }
  widget_->show();
  if (widget_->isWindow()) {
    widget_->raise();
    widget_->activateWindow();
    QCoreApplication::processEvents();  // let the window become active so the focus works
  }
}

bool Dialog::IsWindowVisible() const { return widget_ && widget_->isVisible(); }

// The first DefaultButton in template order, or 0 when there is none.
int Dialog::DefaultId() const {
  for (const auto& t : template_.controls)
    if (t.kind == ControlKind::DefaultButton) return t.id;
  return 0;
}

bool Dialog::HasItem(int id) const { return Find(id) != nullptr; }

ControlKind Dialog::ItemKind(int id) const {
  // An unknown id reports Frame.
  const Control* c = Find(id);
  return c ? c->kind : ControlKind::Frame;
}

Font Dialog::DialogFont() const {
  Font f;
  f.face = template_.fontFace ? template_.fontFace : "";
  // The height is the base unit in pixels, not the template's point size.
  f.height = baseY_;
  return f;
}

Size Dialog::FullScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, 640 by 480 is assumed.
  if (!screen) return {640, 480};
  QRect r = screen->availableGeometry();
  return {r.width(), r.height()};
}

// Made once, laid over the bottom of the client area at the window's present size. A resizable
// dialog's size grip moves from the window onto the bar.
void Dialog::CreateStatusLine(int minHeight) {
  if (!widget_ || widget_->statusLine) return;
  auto* bar = new QStatusBar(widget_);
  bar->setSizeGripEnabled((template_.style & kDialogResizable) != 0);
  widget_->setSizeGripEnabled(false);  // the bar carries the grip
  int h = std::max(minHeight, bar->sizeHint().height());
  bar->setGeometry(0, widget_->height() - h, widget_->width(), h);
  bar->show();
  widget_->statusLine = bar;
}

bool Dialog::HasStatusLine() const { return widget_ && widget_->statusLine; }

void Dialog::SetStatusText(std::string_view text) {
  if (!HasStatusLine()) return;
  auto* bar = static_cast<QStatusBar*>(widget_->statusLine);
  bar->showMessage(ToQString(text));
}

std::string Dialog::StatusText() const {
  if (!HasStatusLine()) return {};
  return FromQString(static_cast<QStatusBar*>(widget_->statusLine)->currentMessage());
}

// The order of the tests matters. LineEditOf comes first, so an editable combo gives its edit text
// and a list-only one its current choice. Labels give their text with the '&' marks. Any other
// widget gives the window title, where SetItemText keeps text for such controls.
std::string Dialog::ItemText(int id) const {
  const Control* c = Find(id);
  if (!c) return {};
  QWidget* w = c->widget;
  if (QLineEdit* e = LineEditOf(w)) return FromQString(e->text());
  if (auto* c2 = qobject_cast<QComboBox*>(w)) return FromQString(c2->currentText());
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return FromQString(e->toPlainText());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQString(b->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return FromQString(l->property(kTextProperty).toString());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQString(g->title());
  return FromQString(w->windowTitle());
}

void Dialog::SetItemText(int id, std::string_view text) {
  const Control* c = Find(id);
  if (!c) return;
  QWidget* w = c->widget;
  QString s = ToQString(text);
  if (QLineEdit* e = LineEditOf(w)) {
    // Compared first, so setting the same text raises no textChanged, hence no OnTextChanged or
    // kNotifyEditChange, and keeps the cursor.
    if (e->text() != s) e->setText(s);
  } else if (auto* e2 = qobject_cast<QPlainTextEdit*>(w)) {
    e2->setPlainText(s);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(s);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setProperty(kTextProperty, s);
    l->setText(WithoutAccessKeys(s));
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(s);
  } else {
    w->setWindowTitle(s);
    w->update();
  }
}

bool Dialog::IsItemEnabled(int id) const {
  const Control* c = Find(id);
  return c && c->widget->isEnabled();
}

void Dialog::EnableItem(int id, bool enable) {
  if (const Control* c = Find(id)) c->widget->setEnabled(enable);
}

bool Dialog::IsItemVisible(int id) const {
  const Control* c = Find(id);
  return c && !c->widget->isHidden();
}

void Dialog::ShowItem(int id, bool show) {
  if (const Control* c = Find(id)) c->widget->setVisible(show);
}

int Dialog::ItemCheck(int id) const {
  const Control* c = Find(id);
  if (!c) return 0;
  // Returns 1 for checked, 2 for a check box's third state, 0 otherwise, and 0 for controls that
  // are not buttons.
  if (auto* b = qobject_cast<QCheckBox*>(c->widget)) return b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::PartiallyChecked ? 2 : 0;
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) return b->isChecked() ? 1 : 0;
  return 0;
}

void Dialog::SetItemCheck(int id, int check) {
  const Control* c = Find(id);
  if (!c) return;
  if (auto* b = qobject_cast<QCheckBox*>(c->widget)) {
    b->setCheckState(check == 2 ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
  } else if (auto* r = qobject_cast<QRadioButton*>(c->widget)) {
    if (check) {
      r->setChecked(true);
    } else if (QButtonGroup* g = r->group()) {
      // An exclusive group cannot uncheck its checked button directly.
      g->setExclusive(false);
      r->setChecked(false);
      // Exclusivity comes back at once, so the group is left with no button checked.
      g->setExclusive(true);
    } else {
      r->setChecked(false);
    }
  }
}

void Dialog::SetItemTextColour(int id, Colour colour) {
  const Control* c = Find(id);
  if (!c) return;
  QWidget* w = c->widget;
  QPalette p = w->palette();
  QColor q = ToQColor(colour);
  // Nothing is done when the colour is already set, so repeated calls cause no repaint. Three
  // palette roles cover edits, labels and buttons; the line edit inside a combo box has its own
  // palette and gets the same.
  if (p.color(QPalette::Text) == q && p.color(QPalette::WindowText) == q) return;
  p.setColor(QPalette::Text, q);
  p.setColor(QPalette::WindowText, q);
  p.setColor(QPalette::ButtonText, q);
  w->setPalette(p);
  if (QLineEdit* e = LineEditOf(w)) e->setPalette(p);
  w->update();
}

Colour Dialog::ItemTextColour(int id) const {
  const Control* c = Find(id);
  if (!c) return 0;
  QWidget* w = c->widget;
  // Read from the Text role for line edits and editable combos, from WindowText for everything
  // else.
  if (QLineEdit* e = LineEditOf(w)) return FromQColor(e->palette().color(QPalette::Text));
  return FromQColor(w->palette().color(QPalette::WindowText));
}

void Dialog::SetItemReadOnly(int id, bool readOnly) {
  const Control* c = Find(id);
  if (!c) return;
  if (QLineEdit* e = LineEditOf(c->widget)) e->setReadOnly(readOnly);
  if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) e->setReadOnly(readOnly);
}

bool Dialog::IsItemReadOnly(int id) const {
  const Control* c = Find(id);
  if (!c) return false;
  if (QLineEdit* e = LineEditOf(c->widget)) return e->isReadOnly();
  if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) return e->isReadOnly();
  return false;
}

// Only line edits and editable combos take a limit. The limit is never below the present length,
// so no text is cut: a limit of 5 with 8 characters gives 8. A limit of 0 or less gives 32767.
void Dialog::SetItemTextLimit(int id, int chars) {
  const Control* c = Find(id);
  if (!c) return;
  if (QLineEdit* e = LineEditOf(c->widget)) {
    int length = static_cast<int>(e->text().size());
    int limit = chars > 0 ? std::max(chars, length) : 32767;
    if (e->maxLength() == limit) return;
    // A new limit resets the line edit's selection; keep it.
    int start = e->selectionStart(), selected = static_cast<int>(e->selectedText().size());
    int cursor = e->cursorPosition();
    e->setMaxLength(limit);
    if (start >= 0 && selected > 0) {
      // A cursor at the selection's start means the selection was made backwards; it is rebuilt
      // from its end with a negative length so the cursor stays at the start.
      if (cursor == start)
        e->setSelection(start + selected, -selected);
      else
        e->setSelection(start, selected);
    } else {
      e->setCursorPosition(cursor);
    }
  }
}

// end is one past the last selected character; without a selection both are the cursor position.
// Controls other than line edits give 0 and 0.
void Dialog::ItemSelection(int id, int& start, int& end) const {
  start = end = 0;
  const Control* c = Find(id);
  if (!c) return;
  QLineEdit* e = LineEditOf(c->widget);
  if (!e) return;
  if (e->hasSelectedText()) {
    start = e->selectionStart();
    end = start + static_cast<int>(e->selectedText().size());
  } else {
    start = end = e->cursorPosition();
  }
}

void Dialog::SetItemSelection(int id, int start, int end) {
  const Control* c = Find(id);
  if (!c) return;
  QLineEdit* e = LineEditOf(c->widget);
  if (!e) return;
  int n = static_cast<int>(e->text().size());
  // An end below zero or past the text means the end of the text; start is clamped into the text.
  if (end < 0 || end > n) end = n;
  start = std::clamp(start, 0, n);
  if (start == end)
    e->setCursorPosition(start);
  else
    e->setSelection(start, end - start);
}

// The box's signals are blocked. An editable combo keeps the text the user typed, which adding an
// item would replace. A list-only box shows no choice after its first item. Returns the new item's
// index, or -1 for other controls.
int Dialog::AddItemString(int id, std::string_view text) {
  const Control* c = Find(id);
  if (!c) return -1;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) {
    QSignalBlocker block(cb);
    QString edit = cb->isEditable() ? cb->currentText() : QString();
    cb->addItem(ToQString(text));
    if (cb->isEditable()) cb->setEditText(edit);
    else if (cb->count() == 1) cb->setCurrentIndex(-1);  // a new list shows no choice yet
    return cb->count() - 1;
  }
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
    l->addItem(ToQString(text));
    return l->count() - 1;
  }
  return -1;
}

void Dialog::ClearItems(int id) {
  const Control* c = Find(id);
  if (!c) return;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) {
    QSignalBlocker block(cb);
    cb->clear();
  }
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) l->clear();
}

int Dialog::ItemCount(int id) const {
  const Control* c = Find(id);
  if (!c) return 0;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) return cb->count();
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) return l->count();
  return 0;
}

std::string Dialog::ItemString(int id, int index) const {
  const Control* c = Find(id);
  // An index outside the items gives an empty string, never a read out of range.
  if (!c || index < 0 || index >= ItemCount(id)) return {};
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) return FromQString(cb->itemText(index));
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) return FromQString(l->item(index)->text());
  return {};
}

int Dialog::CurrentItem(int id) const {
  const Control* c = Find(id);
  if (!c) return -1;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) return cb->currentIndex();
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) return l->currentRow();
  // A list view gives the row of its current top-level item, or -1 when none is current.
  if (QTreeWidget* v = ListViewOf(c->widget)) return v->currentItem() ? v->indexOfTopLevelItem(v->currentItem()) : -1;
  return -1;
}

void Dialog::SetCurrentItem(int id, int index) {
  const Control* c = Find(id);
  if (!c) return;
  // An index outside the items becomes -1, which clears the choice. Signals are blocked, so no
  // notification goes out.
  if (index < -1 || index >= ItemCount(id)) index = -1;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) {
    QSignalBlocker block(cb);
    cb->setCurrentIndex(index);
  }
  if (auto* l = qobject_cast<QListWidget*>(c->widget)) {
    QSignalBlocker block(l);
    l->setCurrentRow(index);
  }
  if (QTreeWidget* v = ListViewOf(c->widget)) {
    QSignalBlocker block(v);
    v->setCurrentItem(index >= 0 && index < v->topLevelItemCount() ? v->topLevelItem(index) : nullptr);
  }
}

// Inserts a header title at index, clamped into 0..count, so 99 with two columns appends a third.
// The titles after index move one place right, and the new column gets the given width.
int Dialog::InsertListColumn(int id, int index, std::string_view title, int width) {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v) return -1;
  int n = v->columnCount();
  index = std::clamp(index, 0, n);
  QTreeWidgetItem* header = v->headerItem();
  v->setColumnCount(n + 1);
  for (int c = n; c > index; --c) header->setText(c, header->text(c - 1));
  header->setText(index, ToQString(title));
  v->setColumnWidth(index, width);
  return index;
}

// The row goes in at index clamped into 0..row count, with its text in the first column; returns
// the row it took.
int Dialog::InsertListRow(int id, int index, std::string_view text) {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v) return -1;
  index = std::clamp(index, 0, v->topLevelItemCount());
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQString(text));
  v->insertTopLevelItem(index, item);
  return index;
}

void Dialog::SetListText(int id, int row, int column, std::string_view text) {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v || row < 0 || row >= v->topLevelItemCount() || column < 0) return;
  v->topLevelItem(row)->setText(column, ToQString(text));
}

std::string Dialog::ListText(int id, int row, int column) const {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v || row < 0 || row >= v->topLevelItemCount() || column < 0) return {};
  return FromQString(v->topLevelItem(row)->text(column));
}

int Dialog::ListRowCount(int id) const {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  return v ? v->topLevelItemCount() : 0;
}

void Dialog::DeleteListRows(int id) {
  if (QTreeWidget* v = ListViewOf(ItemWidget(id))) v->clear();
}

int Dialog::ListRowCheck(int id, int row) const {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v || row < 0 || row >= v->topLevelItemCount()) return -1;
  QTreeWidgetItem* item = v->topLevelItem(row);
  // A row has a box only once SetListRowCheck has given it one; until then it answers -1.
  if (!item->data(0, Qt::CheckStateRole).isValid()) return -1;  // the row shows no box
  return item->checkState(0) == Qt::Checked ? 1 : 0;
}

void Dialog::SetListRowCheck(int id, int row, int check) {
  QTreeWidget* v = ListViewOf(ItemWidget(id));
  if (!v || row < 0 || row >= v->topLevelItemCount()) return;
  QTreeWidgetItem* item = v->topLevelItem(row);
  // Makes the row checkable first, so the first call also gives it its box.
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
}

// List boxes only; other controls and indices out of range answer false.
bool Dialog::IsItemSelected(int id, int index) const {
  const Control* c = Find(id);
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (!l || index < 0 || index >= l->count()) return false;
  return l->item(index)->isSelected();
}

void Dialog::SetItemSelected(int id, int index, bool selected) {
  const Control* c = Find(id);
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (!l || index < 0 || index >= l->count()) return;
  QSignalBlocker block(l);
  l->item(index)->setSelected(selected);
}

bool Dialog::IsListDropped(int id) const {
  const Control* c = Find(id);
  if (!c) return false;
  auto* cb = qobject_cast<QComboBox*>(c->widget);
  return cb && cb->view() && cb->view()->isVisible();
}

namespace {

// Posts kNotifyCloseUp of a combo box to its dialog whenever the box's dropped list goes away,
// chosen or not (a click outside or Esc closes it without a word of the box).
class ListCloseWatcher : public QObject {
 public:
  ListCloseWatcher(Dialog& dialog, int id, QObject* parent) : QObject(parent), dialog_(dialog), id_(id) {}

 protected:
  // Posted rather than sent, so the dialog hears of the close-up only after the combo box has
  // finished closing its list.
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Hide && obj == parent()) dialog_.PostMessage(kMsgCommand, MakeLong(id_, kNotifyCloseUp), 0);
    return false;
  }

 private:
  Dialog& dialog_;
  int id_;
};

}  // namespace

// The popup's window gets its watcher on the first opening only, marked by a property, with the id
// of that opening. The watcher is the popup's child and goes with it.
void Dialog::DropList(int id, bool open) {
  const Control* c = Find(id);
  if (!c) return;
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) {
    if (open) {
      // The list's popup window tells the dialog when it closes (watched from the first opening).
      QWidget* popup = cb->view() ? cb->view()->window() : nullptr;
      if (popup && popup != widget_ && !popup->property("vekCloseWatched").toBool()) {
        popup->setProperty("vekCloseWatched", true);
        popup->installEventFilter(new ListCloseWatcher(*this, id, popup));
      }
      cb->showPopup();
    } else {
      cb->hidePopup();
    }
  }
}

namespace {
TabFrame* TabOf(QWidget* w) { return dynamic_cast<TabFrame*>(w); }
SpinWidget* SpinOf(QWidget* w) { return dynamic_cast<SpinWidget*>(w); }
}  // namespace

int Dialog::AddTab(int id, std::string_view title) {
  TabFrame* f = TabOf(ItemWidget(id));
  if (!f) return -1;
  // Adding to an empty bar makes the new tab current and emits currentChanged; silent keeps that
  // from OnTabChanged.
  f->silent = true;
  int index = f->bar()->addTab(ToQString(title));
  f->silent = false;
  f->LayoutBar();
  return index;
}

void Dialog::RemoveTab(int id, int index) {
  TabFrame* f = TabOf(ItemWidget(id));
  if (!f || index < 0 || index >= f->bar()->count()) return;
  // Removing the current tab moves the current index, which silent also keeps from OnTabChanged.
  f->silent = true;
  f->bar()->removeTab(index);
  f->silent = false;
  f->LayoutBar();
}

int Dialog::TabCount(int id) const {
  TabFrame* f = TabOf(ItemWidget(id));
  return f ? f->bar()->count() : 0;
}

std::string Dialog::TabText(int id, int index) const {
  TabFrame* f = TabOf(ItemWidget(id));
  if (!f || index < 0 || index >= f->bar()->count()) return {};
  return FromQString(f->bar()->tabText(index));
}

int Dialog::CurrentTab(int id) const {
  TabFrame* f = TabOf(ItemWidget(id));
  return f ? f->bar()->currentIndex() : -1;
}

void Dialog::SetCurrentTab(int id, int index) {
  TabFrame* f = TabOf(ItemWidget(id));
  // A program's choice of tab raises no OnTabChanged and asks no OnTabChanging.
  if (!f || index < 0 || index >= f->bar()->count()) return;
  f->silent = true;
  f->bar()->setCurrentIndex(index);
  f->silent = false;
}

void Dialog::EnableTab(int id, int index, bool enable) {
  TabFrame* f = TabOf(ItemWidget(id));
  if (f && index >= 0 && index < f->bar()->count()) f->bar()->setTabEnabled(index, enable);
}

Rect Dialog::TabBarRect(int id) const {
  TabFrame* f = TabOf(ItemWidget(id));
  if (!f) return {};
  // From the row height rather than the bar's geometry, which lags until the frame is shown.
  QRect r(f->pos(), QSize(f->width(), f->RowHeight()));
  return FromQRect(r);
}

void Dialog::SetSpinRange(int id, int lower, int upper) {
  if (auto* s = SpinOf(ItemWidget(id))) {
    // Stored as given; lower may exceed upper, and ClickSpin orders them.
    s->lower = lower;
    s->upper = upper;
  }
}

void Dialog::SpinRange(int id, int& lower, int& upper) const {
  lower = upper = 0;
  if (auto* s = SpinOf(ItemWidget(id))) {
    lower = s->lower;
    upper = s->upper;
  }
}

int Dialog::SpinPosition(int id) const {
  auto* s = SpinOf(ItemWidget(id));
  return s ? s->position : 0;
}

void Dialog::SetSpinPosition(int id, int position) {
  // Stored unclamped; only ClickSpin keeps the position within the range.
  if (auto* s = SpinOf(ItemWidget(id))) s->position = position;
}

// The handler sees the old position and the step and may refuse it with false. Otherwise the
// position moves, clamped into the range taken in either order. With range 0 to 10, position 9 and
// step +5, the position becomes 10.
void Dialog::ClickSpin(int id, int delta) {
  auto* s = SpinOf(ItemWidget(id));
  if (!s) return;
  int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
  int next = std::clamp(s->position + delta, lo, hi);
  if (ControlHandler* h = Handler(id))
    if (!h->OnSpin(s->position, delta)) return;
  s->position = next;
}

bool Dialog::SetItemPicture(int id, const std::string& svgPath) {
  auto* p = dynamic_cast<PictureWidget*>(ItemWidget(id));
  return p && p->Load(ToQString(svgPath));
}

Rect Dialog::ItemRect(int id) const {
  const Control* c = Find(id);
  return c ? FromQRect(c->widget->geometry()) : Rect{};
}

void Dialog::MoveItem(int id, const Rect& r, bool repaint) {
  const Control* c = Find(id);
  if (!c) return;
  QRect to = ToQRect(r);
  // A combo box keeps its one-line height whatever height r gives.
  if (auto* cb = qobject_cast<QComboBox*>(c->widget)) to.setHeight(ComboLineHeight(*cb));
  c->widget->setGeometry(to);
  if (repaint) c->widget->update();
}

void Dialog::RepaintItem(int id) {
  if (const Control* c = Find(id)) c->widget->update();
}

Rect Dialog::ClientRect() const {
  return widget_ ? Rect{0, 0, widget_->width(), widget_->height()} : Rect{};
}

Rect Dialog::WindowRect() const { return widget_ ? FromQRect(widget_->frameGeometry()) : Rect{}; }

void Dialog::SetMinimumClientSize(int width, int height) {
  if (widget_) widget_->setMinimumSize(width, height);
}

void Dialog::ResizeClient(int width, int height) {
  if (!widget_) return;
  // A fixed-size dialog gets the new fixed size first, since its old fixed size would block the
  // resize. Any dialog is kept at no less than its minimum size.
  if (!(template_.style & (kDialogResizable | kDialogChild))) widget_->setFixedSize(width, height);
  widget_->resize(std::max(width, widget_->minimumWidth()), std::max(height, widget_->minimumHeight()));
}

Rect Dialog::ChildRect() const { return widget_ ? FromQRect(widget_->geometry()) : Rect{}; }

void Dialog::MoveWindow(const Rect& r) {
  if (widget_) widget_->setGeometry(ToQRect(r));
}

// One handler per id; a new handler replaces the one attached before. The handler learns its
// dialog and id so its destructor can detach it. A null handler removes the entry.
void Dialog::AttachHandler(int id, ControlHandler* handler) {
  if (handler) {
    handlers_[id] = handler;
    handler->dialog_ = this;  // so the handler detaches itself when it goes first
    handler->id_ = id;
  } else {
    handlers_.erase(id);
  }
}

ControlHandler* Dialog::Handler(int id) const {
  auto it = handlers_.find(id);
  return it == handlers_.end() ? nullptr : it->second;
}

void Dialog::SetFocusItem(int id) {
  if (const Control* c = Find(id)) c->widget->setFocus(Qt::OtherFocusReason);
}

int Dialog::FocusItem() const {
  // 0 when the focus is outside this dialog. A focused control of a page inside it gives that
  // control's id.
  QWidget* f = QApplication::focusWidget();
  if (!f || !widget_ || (f != widget_ && !widget_->isAncestorOf(f))) return 0;
  return WidgetId(f);
}

int Dialog::FirstTabStop() const {
  // The first control in template order that takes Tab focus, is enabled and is not explicitly
  // hidden.
  for (const auto& c : controls_)
    if ((c.widget->focusPolicy() & Qt::TabFocus) && c.widget->isEnabled() && !c.widget->isHidden())
      return c.id;
  return 0;
}

void Dialog::NextTabStop(bool forward) {
  QWidget* f = QApplication::focusWidget();
  // The focus may be anywhere in the dialog's top-level window, a parent's control included. The
  // Tab goes straight to the focused widget, past this dialog's handlers.
  if (!f || !widget_ || !widget_->window()->isAncestorOf(f)) return;
  DispatchKey(f, kKeyTab, forward ? 0 : kModShift);
}

std::vector<int> Dialog::ItemIds() const {
  std::vector<int> ids;
  for (const auto& c : controls_) ids.push_back(c.id);
  return ids;
}

std::intptr_t Dialog::SendMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Synchronous: the answer of OnMessage comes back before the call returns.
  return OnMessage(msg, wParam, lParam);
}

void Dialog::PostMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // A dialog without a window yet has no queue; the message would have nowhere to go.
  assert(widget_ && "posting to a dialog that has no window");
  // Queued on the dialog's widget; it arrives when the event loop runs or DispatchPostedMessages
  // is called.
  if (widget_) QCoreApplication::postEvent(widget_, new PostedMessageEvent(msg, wParam, lParam));
}

void Dialog::PostCall(std::function<void()> call) {
  assert(widget_ && "posting to a dialog that has no window");
  if (widget_) QCoreApplication::postEvent(widget_, new PostedMessageEvent(std::move(call)));
}

std::intptr_t Dialog::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  (void)lParam;
  // The low word of wParam is the control id, the high word the notification; every message
  // answers 0.
  if (msg == kMsgCommand) OnCommand(LowWord(wParam), HighWord(wParam));
  return 0;
}

void Dialog::OnCommand(int id, int code) {
  // Only clicks of the ids kIdOk and kIdCancel reach OnOK and OnCancel; other commands are left to
  // overrides.
  if (code != kNotifyClicked) return;
  if (id == kIdOk) OnOK();
  if (id == kIdCancel) OnCancel();
}

bool Dialog::DispatchKey(QWidget* target, int key, int modifiers) {
  int qtKey = QtKey(key);
  Qt::KeyboardModifiers mods = QtModifiers(modifiers);
  if (qtKey == Qt::Key_Tab && (modifiers & kModShift)) qtKey = Qt::Key_Backtab;
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, KeyText(key));
  // The previous bypass is restored rather than cleared, so a dispatch made inside another one
  // leaves the outer one's setting intact. Returns whether the target accepted the key.
  bool old = filter_->bypass;
  filter_->bypass = true;
  QCoreApplication::sendEvent(target, &press);
  filter_->bypass = old;
  return press.isAccepted();
}

void Dialog::PressButton(int id) {
  const Control* c = Find(id);
  // click() emits clicked, so the dialog gets the same kMsgCommand as a real click; controls that
  // are not buttons are ignored.
  if (auto* b = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr) b->click();
}

void Dialog::ClickItem(int id) {
  const Control* c = Find(id);
  if (!c) return;
  QWidget* w = c->widget;
  // A tab control is clicked on its bar, the widget that takes presses.
  if (auto* f = TabOf(w)) w = f->bar();
  if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QPointF global = w->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Sent through the event system, so the dialog's filter and handlers see the press as they would
  // a real one.
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

void Dialog::ClickTab(int id, int index) {
  TabFrame* f = TabOf(ItemWidget(id));
  if (!f || index < 0 || index >= f->bar()->count()) return;
  QTabBar* bar = f->bar();
  bar->setFocus(Qt::MouseFocusReason);
  // Pressed at the tab's centre, so the filter's tabAt finds this index and OnTabChanging may
  // still refuse the change.
  QPointF at = QRectF(bar->tabRect(index)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &release);
}

void Dialog::PressKey(int key, int modifiers) {
  QWidget* target = QApplication::focusWidget();
  // The key goes to the focused widget when it is in this dialog's window, otherwise to the dialog
  // itself. Unlike DispatchKey, it passes the filter, so access keys and handlers run, and a
  // release follows the press.
  if (!target || !widget_ || !widget_->window()->isAncestorOf(target)) target = widget_;
  if (!target) return;
  int qtKey = QtKey(key);
  if (qtKey == Qt::Key_Tab && (modifiers & kModShift)) qtKey = Qt::Key_Backtab;
  QString text = KeyText(key);
  // A letter or digit carries its character, as a keyboard gives it with Alt or with nothing
  // (with Ctrl it gives a control code, which no control here reads).
  if (text.isEmpty() && !(modifiers & kModCtrl) && ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')))
    text = QChar(key).toLower();
  QKeyEvent press(QEvent::KeyPress, qtKey, QtModifiers(modifiers), text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, QtModifiers(modifiers), text);
  QCoreApplication::sendEvent(target, &release);
}

// One press and release per character, to whatever has the focus at that moment. Letters and
// digits carry the upper-case key code, other characters Key_unknown. Typing stops once the focus
// leaves the dialog's window.
void Dialog::TypeText(std::string_view text) {
  QString s = ToQString(text);
  for (QChar ch : s) {
    QWidget* target = QApplication::focusWidget();
    if (!target || !widget_ || !widget_->window()->isAncestorOf(target)) return;
    int key = Qt::Key_unknown;
    ushort u = ch.toUpper().unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')) key = u;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(target, &release);
  }
}

QWidget* Dialog::Widget() const { return widget_; }

QWidget* Dialog::ItemWidget(int id) const {
  const Control* c = Find(id);
  return c ? c->widget : nullptr;
}

void SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

// Three rounds, so messages that handlers of posted messages post in turn are delivered as well,
// down to a depth of three.
void DispatchPostedMessages() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace vek
