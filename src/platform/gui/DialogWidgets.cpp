#include "platform/gui/DialogWidgets.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

#include "platform/gui/Dialog.h"
#include "platform/gui/PainterDC.h"

namespace vek {

QEvent::Type PostedMessageEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

DialogWidget::DialogWidget(Dialog* owner, QWidget* parent, bool child)
    : QDialog(parent), owner_(owner) {
  // QDialog makes itself a window whatever flags it is given; a page is a plain child.
  if (child) setWindowFlags(Qt::Widget);
}

bool DialogWidget::event(QEvent* e) {
  if (e->type() == PostedMessageEvent::EventType()) {
    auto* m = static_cast<PostedMessageEvent*>(e);
    if (!owner_) return true;
    if (m->call)
      m->call();
    else
      owner_->SendMessage(m->msg, m->wParam, m->lParam);
    return true;
  }
  return QDialog::event(e);
}

void DialogWidget::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  if (!owner_) return;
  QPainter painter(this);
  PainterDC dc(painter);
  owner_->OnPaint(dc);
}

void DialogWidget::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (statusLine) {
    int h = statusLine->height();
    statusLine->setGeometry(0, height() - h, width(), h);
  }
  if (owner_) owner_->OnSize(width(), height());
}

void DialogWidget::closeEvent(QCloseEvent* e) {
  // The close box acts as Cancel; the dialog may refuse to end.
  if (owner_ && !owner_->HasEnded() && isVisible()) {
    owner_->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);
    if (!owner_->HasEnded()) {
      e->ignore();
      return;
    }
  }
  e->accept();
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
  bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
               (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier);
  if (enter && owner_) {
    // Enter presses the default button; a dialog (or page) without one still answers with
    // the OK command, as the platform the program comes from does.
    bool hasDefault = false;
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
      if (b->isDefault() && b->isVisible() && b->isEnabled()) hasDefault = true;
    if (!hasDefault) {
      owner_->SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
      return;
    }
  }
  QDialog::keyPressEvent(e);
}

void DialogWidget::reject() {
  // Esc (and the platform's own reject paths) are the Cancel command.
  if (owner_ && !owner_->HasEnded())
    owner_->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);
}

void DialogWidget::accept() {
  if (owner_ && !owner_->HasEnded())
    owner_->SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
}

SpinWidget::SpinWidget(QWidget* parent) : QWidget(parent) {
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  QObject::connect(up_, &QToolButton::clicked, this, [this] { if (onStep) onStep(+1); });
  QObject::connect(down_, &QToolButton::clicked, this, [this] { if (onStep) onStep(-1); });
}

void SpinWidget::resizeEvent(QResizeEvent*) {
  int h = height() / 2;
  up_->setGeometry(0, 0, width(), h);
  down_->setGeometry(0, h, width(), height() - h);
}

bool PictureWidget::Load(const QString& path) {
  QSvgRenderer fresh;
  if (!QFileInfo::exists(path) || !fresh.load(path) || !fresh.isValid()) return false;
  renderer_.load(path);
  has_ = true;
  update();
  return true;
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (!has_) return;
  QPainter p(this);
  // Stretched to (w + 2) x (h + 2) and shown from (1, 1).
  renderer_.render(&p, QRectF(-1, -1, width() + 2, height() + 2));
}

TabFrame::TabFrame(QWidget* parent) : QWidget(parent) {
  bar_ = new QTabBar(this);
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  bar_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(bar_);
}

// The row of tabs is as high as its captions need in the control's font (never below 20
// pixels) with the page area's frame line below it; pages are placed 2 pixels below the row
// so they sit inside the frame and leave the captions whole.
constexpr int kMinTabRowHeight = 20;

int TabFrame::RowHeight() const { return std::max(kMinTabRowHeight, bar_->sizeHint().height()); }

void TabFrame::LayoutBar() {
  bar_->setGeometry(0, 0, width(), RowHeight());
  update();
}

void TabFrame::resizeEvent(QResizeEvent*) { LayoutBar(); }

void TabFrame::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::FontChange) LayoutBar();
}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setProperty("vekRoomTop", RoomTop());
}

int GroupFrame::RoomTop() const {
  // Below the title's base line and the short descent of its glyphs.
  const QFontMetrics fm(font());
  return fm.ascent() + (fm.descent() + 1) / 2;
}

void GroupFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  // An etched frame: a shadow line with a light line inside it.
  const int line = fm.height() / 2;
  const QRect frame(0, line, width() - 2, height() - line - 2);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(frame);
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(frame.translated(1, 1));
  if (title().isEmpty()) return;
  const int indent = fm.averageCharWidth();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  const QRect text = fm.boundingRect(QRect(indent, 0, std::max(0, width() - 2 * indent), fm.height()),
                                     flags, title());
  p.fillRect(text.adjusted(-2, 0, 2, 0), palette().brush(backgroundRole()));
  style()->drawItemText(&p, text, flags, palette(), isEnabled(), title(), QPalette::WindowText);
}

bool GroupFrame::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    if (QWidget* next = NextTabControl(this)) next->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QGroupBox::event(e);
}

void GroupFrame::changeEvent(QEvent* e) {
  QGroupBox::changeEvent(e);
  if (e->type() == QEvent::FontChange) setProperty("vekRoomTop", RoomTop());
}

void TabFrame::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  int top = RowHeight();
  opt.rect = QRect(0, top, width(), height() - top);
  p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

}  // namespace vek
