/*
 * Builds the main window on FrameWidget, a QMainWindow that FrameWindow owns through widget_, and
 * sends every command (menu action, toolbar button or posted event) through InvokeCommand.
 * InvokeCommand asks QueryCommand, and so the virtual OnUpdateCommand, for the state before it
 * calls OnCommand. Actions are kept in one map by command id, so a toolbar button reuses its menu
 * item's action and a single state update reaches both. Create must run first; until then every
 * other method does nothing or returns an empty value. After Show, the widget watches its own
 * show, move and resize events until KeepFrameWithinScreen reports the frame fitted.
 */
#include "platform/gui/FrameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/DialogWidgets.h"
#include "platform/gui/QtBridge.h"

namespace vek {

// The size is cut down before clamping so that area.right - width never falls below area.left,
// which std::clamp needs; e.g. placement {100,50,1300,850} in area {0,0,1024,768} gives width 1024
// and height 768, then left = clamp(100,0,0) = 0 and top = clamp(50,0,0) = 0, so the result is
// {0,0,1024,768}.
Rect KeepWithinArea(const Rect& placement, const Rect& area) {
  const int width = std::min(placement.Width(), area.Width());
  const int height = std::min(placement.Height(), area.Height());
  const int left = std::clamp(placement.left, area.left, area.right - width);
  const int top = std::clamp(placement.top, area.top, area.bottom - height);
  return {left, top, left + width, top + height};
}

bool KeepFrameWithinScreen(QWidget& window) {
  if (!window.isVisible() || window.isMaximized() || window.isFullScreen()) return false;
  const QRect frame = window.frameGeometry(), inner = window.geometry();
  // False here keeps the caller watching, because frame and geometry are equal until the window
  // system reports its decorations.
  if (frame == inner) return false;  // no frame seen yet
  const QScreen* on = window.screen();
  // A window with no screen counts as done, so it is not looked at again.
  if (!on) return true;
  const Rect fitted = KeepWithinArea(FromQRect(frame), FromQRect(on->availableGeometry()));
  if (fitted == FromQRect(frame)) return true;
  // resize takes the inner size, so the inner size shrinks by as much as the frame must; e.g. a
  // frame 1100 wide with an inner width of 1090, fitted to 1024, gives 1090 - 76 = 1014.
  window.resize(inner.width() - (frame.width() - fitted.Width()), inner.height() - (frame.height() - fitted.Height()));
  window.move(fitted.left, fitted.top);  // a window's position is its frame's
  return true;
}

// The Qt side of FrameWindow; owner_ is set to null by ~FrameWindow before deletion, after which
// events are no longer passed on to the owner.
class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(FrameWindow* owner) : owner_(owner) {}
  FrameWindow* owner_;
  // MakeAction assigns by id, so a second action for the same id replaces the map entry; the
  // earlier action stays a child of the widget.
  std::map<int, QAction*> actions;
  std::vector<QLabel*> panes;
  std::vector<int> toolIds;  // command ids of the toolbar buttons
  QTimer* idle = nullptr;    // updates the toolbar while the program waits for the user
  bool placing = false;      // shown, its frame not yet seen

 protected:
  bool event(QEvent* e) override {
    // PostCommand carries the command id in wParam.
    if (e->type() == PostedMessageEvent::EventType()) {
      auto* m = static_cast<PostedMessageEvent*>(e);
      if (owner_) owner_->InvokeCommand(static_cast<int>(m->wParam));
      return true;
    }
    // The frame comes with the window system's answers to the showing (moves and resizes):
    // it is looked at once they are handled.
    if (placing && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
      QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
    return QMainWindow::event(e);
  }
  // Brings the frame within its screen's work area once the window system has put it around
  // the window; a window without a frame (no window manager) is left as it is.
  void KeepFrameOnScreen() {
    // placing clears only once a frame was seen and handled; a false result leaves the watch
    // running.
    if (placing && KeepFrameWithinScreen(*this)) placing = false;
  }
  void closeEvent(QCloseEvent* e) override {
    // With owner_ null the close is accepted without asking.
    if (owner_ && !owner_->OnClose())
      e->ignore();
    else
      e->accept();
  }
};

namespace {

// The action is a child of w, so Qt deletes it with the widget; the lambda holds the raw owner
// pointer.
QAction* MakeAction(FrameWidget* w, FrameWindow* owner, int id, const QString& text) {
  auto* a = new QAction(text, w);
  QObject::connect(a, &QAction::triggered, w, [owner, id] { owner->InvokeCommand(id); });
  w->actions[id] = a;
  return a;
}

}  // namespace

FrameWindow::FrameWindow() = default;

// owner_ is set to null first so that event and closeEvent no longer call back into this object
// while it is being destroyed.
FrameWindow::~FrameWindow() {
  if (widget_) {
    widget_->owner_ = nullptr;
    delete widget_;
  }
}

void FrameWindow::Create(std::string_view title, std::span<const MenuEntry> menu) {
  // A second Create keeps the first window and its menu.
  if (widget_) return;
  widget_ = new FrameWidget(this);
  widget_->setWindowTitle(ToQString(title));
  // Open popups, innermost last: Popup pushes, End pops, and an Item or Popup with the stack empty
  // goes straight onto the menu bar; an extra End is ignored.
  std::vector<QMenu*> stack;
  for (const MenuEntry& e : menu) {
    QString text = ToQString(e.text ? e.text : "");
    switch (e.kind) {
      case MenuKind::Popup: {
        QMenu* m = stack.empty() ? widget_->menuBar()->addMenu(text) : stack.back()->addMenu(text);
        // Each item's state is asked for just before the menu opens.
        QObject::connect(m, &QMenu::aboutToShow, widget_, [this, m] {
          // Only Items set their data to their id; separators and submenu actions have no data, so
          // toInt gives 0 and they are skipped.
          for (QAction* a : m->actions()) {
            int id = a->data().toInt();
            if (id) QueryCommand(id);
          }
        });
        stack.push_back(m);
        break;
      }
      case MenuKind::Item: {
        QString label = text, shortcut;
        // e.g. "開く(&O)\tCtrl+O" splits into the label "開く(&O)" and the shortcut "Ctrl+O".
        if (int tab = static_cast<int>(text.indexOf(QLatin1Char('\t'))); tab >= 0) {
          label = text.left(tab);
          shortcut = text.mid(tab + 1);
        }
        QAction* a = MakeAction(widget_, this, e.id, label);
        a->setData(e.id);
        if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
        if (stack.empty())
          widget_->menuBar()->addAction(a);
        else
          stack.back()->addAction(a);
        break;
      }
      case MenuKind::Separator:
        if (!stack.empty()) stack.back()->addSeparator();
        break;
      case MenuKind::End:
        if (!stack.empty()) stack.pop_back();
        break;
    }
  }
  // QMainWindow::statusBar creates the bar when there is none, so it exists before any message or
  // pane is set.
  widget_->statusBar();
}

void FrameWindow::SetTitle(std::string_view title) {
  if (widget_) widget_->setWindowTitle(ToQString(title));
}

std::string FrameWindow::Title() const { return widget_ ? FromQString(widget_->windowTitle()) : std::string(); }

void FrameWindow::AddToolBar(std::span<const ToolButton> buttons) {
  if (!widget_) return;
  QToolBar* bar = widget_->addToolBar(QString());
  bar->setMovable(true);
  for (const ToolButton& b : buttons) {
    if (b.id == 0) {
      bar->addSeparator();
      continue;
    }
    // Reusing the menu's action gives the button the same triggered handler and enabled/checked
    // state; a button without a menu item gets a new action named by its tip.
    QAction* a = widget_->actions.count(b.id) ? widget_->actions[b.id] : MakeAction(widget_, this, b.id, ToQString(b.tip ? b.tip : ""));
    QIcon icon;
    if (b.icon && *b.icon) {
      const std::string path = b.icon[0] == '/' ? std::string(b.icon) : JoinPath(ResourceFolder(), b.icon);
      icon = QIcon(QString::fromStdString(ToFsPath(path)));
    }
    // QIcon::fromTheme returns the file icon as a fallback when the theme lacks the named one.
    if (b.themeIcon && *b.themeIcon) icon = QIcon::fromTheme(QString::fromLatin1(b.themeIcon), icon);
    if (!icon.isNull()) a->setIcon(icon);
    if (b.tip) a->setToolTip(ToQString(b.tip));
    bar->addAction(a);
    widget_->toolIds.push_back(b.id);
  }
  // The buttons show the state the menus would show: asked for now, after every command, and
  // at each moment the program becomes idle (the timer fires once the event queue is empty).
  if (!widget_->idle) {
    widget_->idle = new QTimer(widget_);
    widget_->idle->setInterval(200);
    QObject::connect(widget_->idle, &QTimer::timeout, widget_, [this] { UpdateToolBar(); });
    widget_->idle->start();
  }
  UpdateToolBar();
}

void FrameWindow::SetStatusPanes(std::span<const int> indicatorWidths) {
  if (!widget_) return;
  // Calling again replaces every pane; a pane's index is its position in indicatorWidths.
  for (QLabel* l : widget_->panes) delete l;
  widget_->panes.clear();
  for (int width : indicatorWidths) {
    auto* l = new QLabel(widget_);
    l->setMinimumWidth(width);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    widget_->statusBar()->addPermanentWidget(l);
    widget_->panes.push_back(l);
  }
}

void FrameWindow::SetPaneText(int pane, std::string_view text) {
  // An index out of range is ignored, as are the other pane calls below with a bad index.
  if (widget_ && pane >= 0 && pane < static_cast<int>(widget_->panes.size()))
    widget_->panes[pane]->setText(ToQString(text));
}

std::string FrameWindow::PaneText(int pane) const {
  if (!widget_ || pane < 0 || pane >= static_cast<int>(widget_->panes.size())) return {};
  return FromQString(widget_->panes[pane]->text());
}

void FrameWindow::EnablePane(int pane, bool enable) {
  if (widget_ && pane >= 0 && pane < static_cast<int>(widget_->panes.size())) widget_->panes[pane]->setEnabled(enable);
}

bool FrameWindow::IsPaneEnabled(int pane) const {
  return widget_ && pane >= 0 && pane < static_cast<int>(widget_->panes.size()) && widget_->panes[pane]->isEnabled();
}

void FrameWindow::SetMessageText(std::string_view text) {
  if (widget_) widget_->statusBar()->showMessage(ToQString(text));
}

void FrameWindow::SetCentralWidget(QWidget* view) {
  if (widget_) widget_->setCentralWidget(view);
}

Rect FrameWindow::Placement() const {
  if (!widget_) return {};
  // A shown window reports its frame, title bar included; a hidden one has no frame yet, so the
  // inner geometry is used.
  return FromQRect(widget_->isVisible() ? widget_->frameGeometry() : widget_->geometry());
}

void FrameWindow::SetPlacement(const Rect& r) {
  if (!widget_) return;
  widget_->move(r.left, r.top);
  widget_->resize(r.Width(), r.Height());
}

bool FrameWindow::IsNormalState() const {
  // Minimized, maximized and full screen all count as not normal; false before Create.
  return widget_ && !(widget_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

int FrameWindow::MenuBarWidth() const {
  return widget_ ? widget_->menuBar()->sizeHint().width() : 0;
}

void FrameWindow::SetMinimumSize(int width, int height) {
  if (widget_) widget_->setMinimumSize(width, height);
}

void FrameWindow::Show() {
  if (!widget_) return;
  // Set before show() so that the events show() causes are already watched by FrameWidget::event.
  widget_->placing = true;
  widget_->show();
}

void FrameWindow::Close() {
  if (widget_) widget_->close();
}

void FrameWindow::InvokeCommand(int id) {
  // State is asked first so a disabled command reached by shortcut or PostCommand is not run.
  CommandState state = QueryCommand(id);
  if (state.enabled) OnCommand(id);
  UpdateToolBar();
}

void FrameWindow::UpdateToolBar() {
  if (!widget_) return;
  // The handler may rebuild the toolbar and change toolIds while the loop runs, so the loop reads
  // a copy.
  const std::vector<int> ids = widget_->toolIds;  // a handler may rebuild the toolbar
  for (int id : ids) QueryCommand(id);
}

void FrameWindow::PostCommand(int id) {
  // Queued, not sent, so the command runs from FrameWidget::event after the current handler
  // returns; ignored before Create.
  if (widget_) QCoreApplication::postEvent(widget_, new PostedMessageEvent(0, static_cast<std::uintptr_t>(id), 0));
}

CommandState FrameWindow::QueryCommand(int id) {
  // Defaults are enabled, unchecked and not checkable.
  CommandState state;
  OnUpdateCommand(id, state);
  if (widget_) {
    auto it = widget_->actions.find(id);
    if (it != widget_->actions.end()) {
      it->second->setEnabled(state.enabled);
      // Checked implies checkable, so a tick shows even when the handler set only checked.
      it->second->setCheckable(state.checkable || state.checked);
      it->second->setChecked(state.checked);
    }
  }
  return state;
}

bool FrameWindow::HasCommand(int id) const { return widget_ && widget_->actions.count(id) != 0; }

QWidget* FrameWindow::Widget() const { return widget_; }

}  // namespace vek
