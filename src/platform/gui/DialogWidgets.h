// Qt widgets behind the dialog layer (internal to platform/gui): the dialog window, the
// spin buttons, the picture and the tab control frame.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QSvgRenderer>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vek {

class Dialog;

// A message posted to a dialog, delivered through the event queue.
class PostedMessageEvent : public QEvent {
 public:
  PostedMessageEvent(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
      : QEvent(EventType()), msg(msg), wParam(wParam), lParam(lParam) {}
  explicit PostedMessageEvent(std::function<void()> call)
      : QEvent(EventType()), call(std::move(call)) {}
  static QEvent::Type EventType();
  unsigned msg = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  std::function<void()> call;  // set for a posted call instead of a message
};

class DialogWidget : public QDialog {
 public:
  DialogWidget(Dialog* owner, QWidget* parent, bool child);
  void Detach() { owner_ = nullptr; }
  QWidget* statusLine = nullptr;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;
  void accept() override;

 private:
  Dialog* owner_;
};

// Up and down buttons over an integer position in [lower, upper].
class SpinWidget : public QWidget {
 public:
  explicit SpinWidget(QWidget* parent);
  int lower = 0, upper = 100, position = 0;
  // Called with the step (+1 or -1) when a button is clicked.
  std::function<void(int)> onStep;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// An SVG picture stretched to the control, its outermost pixel cut off on every side.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
  bool Load(const QString& path);
  bool HasPicture() const { return has_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QSvgRenderer renderer_;
  bool has_ = false;
};

// The control after `w` that takes the keyboard by Tab, in the order the window's controls
// were built; nullptr when there is none.
QWidget* NextTabControl(QWidget* w);

// A group box drawn as dialog templates are laid out: the frame's top line runs through the
// middle of the title, and the group's controls start just below the title's text, inside
// the frame.  The dynamic property "vekRoomTop" holds how far below the box's top that is,
// for the layout checks of the tests.
class GroupFrame : public QGroupBox {
 public:
  GroupFrame(const QString& title, QWidget* parent);
  // Distance in pixels from the box's top to where its controls may start.
  int RoomTop() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Its access key moves the keyboard to the first control after it, not into the box: the
  // controls a template groups are the dialog's, not the box's children.
  bool event(QEvent* e) override;
};

// A tab control: the row of tabs over a framed page area.
class TabFrame : public QWidget {
 public:
  explicit TabFrame(QWidget* parent);
  QTabBar* bar() const { return bar_; }
  bool silent = false;  // true while the program changes the tab
  // Height of the row of tabs: what the tabs need in the control's font, at least 20.
  int RowHeight() const;
  // Fits the tab bar to the row height; after tabs or the font change.
  void LayoutBar();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QTabBar* bar_;
};

}  // namespace vek
