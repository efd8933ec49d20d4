#include "ui/FigureWindowPlacement.h"

#include <QGuiApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/gui/Dialog.h"

namespace vek {

namespace {

constexpr int kGap = 8;  // pixels between the dialog and its figure

void GrowToReadableSize(Dialog& figure, int frameId) {
  const Rect client = figure.ClientRect();
  if (client.IsEmpty()) return;
  const double scale = std::max({1.0, static_cast<double>(kFigureMinWidth) / client.Width(),
                                 static_cast<double>(kFigureMinHeight) / client.Height()});
  if (scale <= 1.0) return;
  const int width = static_cast<int>(std::lround(client.Width() * scale));
  const int height = static_cast<int>(std::lround(client.Height() * scale));
  const bool hasFrame = figure.HasItem(frameId);
  const Rect frame = hasFrame ? figure.ItemRect(frameId) : Rect{};
  figure.ResizeClient(width, height);
  if (hasFrame)
    figure.MoveItem(frameId, Rect{frame.left, frame.top, width - (client.Width() - frame.right),
                                  height - (client.Height() - frame.bottom)});
}

void MoveBeside(QWidget* w, const QWidget* o) {
  const QRect ownerFrame = o->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(ownerFrame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The window's frame is not known before it is shown: the title bar and borders are
  // allowed for by the gap.
  const QSize size = w->frameGeometry().size();
  int x;
  if (ownerFrame.right() + kGap + size.width() <= room.right())
    x = ownerFrame.right() + kGap;
  else if (ownerFrame.left() - kGap - size.width() >= room.left())
    x = ownerFrame.left() - kGap - size.width();
  else
    x = room.right() - size.width();
  int y = ownerFrame.top();
  x = std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width()));
  y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() - size.height()));
  w->move(x, y);
}

// Places the figure once its owner is shown: a dialog that opens its figure while it is
// being built stands where it will stand only then.
class PlaceWhenShown : public QObject {
 public:
  PlaceWhenShown(QWidget* figure, QWidget* owner) : QObject(figure), figure_(figure), owner_(owner) {
    owner->installEventFilter(this);
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == owner_ && e->type() == QEvent::Show) {
      owner_->removeEventFilter(this);
      MoveBeside(figure_, owner_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* figure_;
  QWidget* owner_;
};

}  // namespace

void PlaceFigureWindow(Dialog& figure, int frameId, const Dialog* owner, int left, int top) {
  QWidget* w = figure.Widget();
  if (!w) return;
  GrowToReadableSize(figure, frameId);
  if (left != -1 && top != -1) {
    w->move(left, top);
    return;
  }
  QWidget* o = owner ? owner->Widget() : nullptr;
  if (!o) return;
  if (o->isVisible())
    MoveBeside(w, o);
  else
    new PlaceWhenShown(w, o);
}

}  // namespace vek
