#include "ui/FigureWindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/gui/Dialog.h"
#include "platform/gui/FrameWindow.h"
#include "ui/CellGridEx.h"

namespace vek {

namespace {

constexpr int kGap = 8;  // pixels between the dialog and its figure

long long OverlapArea(const Rect& a, const Rect& b) {
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

long long OverlapArea(const Rect& a, const std::vector<Rect>& list) {
  long long sum = 0;
  for (const Rect& r : list) sum += OverlapArea(a, r);
  return sum;
}

Rect At(int x, int y, Size s) { return {x, y, x + s.cx, y + s.cy}; }

int ClampInto(int v, int low, int high) { return std::clamp(v, low, std::max(low, high)); }

// The four sides of the owner in the order they are tried: right, left, below, above.  A
// frame of size s in a side's band: against the owner, moved along its side into the band.
struct Side {
  Rect band;
  bool vertical;  // below or above: placed along the owner's bottom or top edge
  bool farEdge;   // left or above: against the band's far edge
};

std::vector<Side> SidesOf(const FigurePlacementScene& scene) {
  const Rect& o = scene.owner;
  const Rect& r = scene.room;
  return {{{o.right + kGap, r.top, r.right, r.bottom}, false, false},
          {{r.left, r.top, o.left - kGap, r.bottom}, false, true},
          {{r.left, o.bottom + kGap, r.right, r.bottom}, true, false},
          {{r.left, r.top, r.right, o.top - kGap}, true, true}};
}

Rect PlaceInSide(const Side& side, const Rect& owner, Size s) {
  const Rect& b = side.band;
  if (side.vertical)
    return At(ClampInto(owner.left, b.left, b.right - s.cx), side.farEdge ? b.bottom - s.cy : b.top, s);
  return At(side.farEdge ? b.right - s.cx : b.left, ClampInto(owner.top, b.top, b.bottom - s.cy), s);
}

// Places over the room for a frame of size s: the room's and the owner's edges and those
// beside each control, kept in the room.
std::vector<Rect> CandidatesOver(const FigurePlacementScene& scene, Size s) {
  const Rect& room = scene.room;
  std::vector<int> xs{room.left, room.right - s.cx, scene.owner.left, scene.owner.right - s.cx};
  std::vector<int> ys{room.top, room.bottom - s.cy, scene.owner.top, scene.owner.bottom - s.cy};
  for (const std::vector<Rect>* list : {&scene.controls, &scene.buttons})
    for (const Rect& c : *list) {
      xs.insert(xs.end(), {c.right, c.left - s.cx});
      ys.insert(ys.end(), {c.bottom, c.top - s.cy});
    }
  for (int& x : xs) x = ClampInto(x, room.left, room.right - s.cx);
  for (int& y : ys) y = ClampInto(y, room.top, room.bottom - s.cy);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<Rect> out;
  out.reserve(xs.size() * ys.size());
  for (int y : ys)
    for (int x : xs) out.push_back(At(x, y, s));
  return out;
}

// Distance of a frame's top-right corner from the owner's: the tie-break that keeps the
// figure near the part of the owner it would first be looked for at.
long long DistanceFromOwnerCorner(const Rect& r, const Rect& owner) {
  return std::llabs(static_cast<long long>(r.right) - owner.right) + std::llabs(static_cast<long long>(r.top) - owner.top);
}

}  // namespace

namespace {

// 6: the owner moved within the room so that the figure fits beside it.  For each side the
// room it would leave with the owner against the opposite edge of the room; the side taking
// the largest figure (at least smallest; the first such in the order of SidesOf) wins, and the
// owner moves only as far as that figure needs.  False when no side can take it.
bool PlaceBesideMovedOwner(const FigurePlacementScene& scene, Size size, Size smallest, FigurePlacement& out) {
  const Rect& room = scene.room;
  const Rect& o = scene.owner;
  const int ownerW = o.Width(), ownerH = o.Height();
  const Size across{room.Width() - ownerW - kGap, room.Height()};  // right or left of it
  const Size along{room.Width(), room.Height() - ownerH - kGap};   // below or above it
  long long bestArea = -1;
  for (int side = 0; side < 4; ++side) {
    const Size most = side < 2 ? across : along;
    const Size s{std::min(size.cx, most.cx), std::min(size.cy, most.cy)};
    if (s.cx < smallest.cx || s.cy < smallest.cy) continue;
    const long long area = static_cast<long long>(s.cx) * s.cy;
    if (area <= bestArea) continue;
    bestArea = area;
    int left = o.left, top = o.top;
    switch (side) {
      case 0: left = std::max(room.left, std::min(o.left, room.right - kGap - s.cx - ownerW)); break;
      case 1: left = std::min(room.right - ownerW, std::max(o.left, room.left + s.cx + kGap)); break;
      case 2: top = std::max(room.top, std::min(o.top, room.bottom - kGap - s.cy - ownerH)); break;
      default: top = std::min(room.bottom - ownerH, std::max(o.top, room.top + s.cy + kGap)); break;
    }
    FigurePlacementScene moved = scene;
    moved.owner = At(left, top, {ownerW, ownerH});
    out = {PlaceInSide(SidesOf(moved)[side], moved.owner, s), moved.owner};
  }
  return bestArea >= 0;
}

// 7 and 8: over the owner, covering none of its controls where that can be helped.
Rect PlaceOverOwner(const FigurePlacementScene& scene, Size size, Size smallest) {
  const Rect& room = scene.room;
  long long bestArea = -1;
  Rect best;
  // 7: over the owner where no control is covered, as large as it can be.
  const Size roomSize{std::max(1, room.Width()), std::max(1, room.Height())};
  for (int tenth = 10; tenth >= 1; --tenth) {
    const Size s{std::min(roomSize.cx, std::max(smallest.cx, size.cx * tenth / 10)),
                 std::min(roomSize.cy, std::max(smallest.cy, size.cy * tenth / 10))};
    bool found = false;
    for (const Rect& r : CandidatesOver(scene, s)) {
      if (OverlapArea(r, scene.controls) > 0 || OverlapArea(r, scene.buttons) > 0) continue;
      const long long covered = OverlapArea(r, scene.owner);
      if (!found || covered < bestArea ||
          (covered == bestArea && DistanceFromOwnerCorner(r, scene.owner) < DistanceFromOwnerCorner(best, scene.owner)))
        bestArea = covered, best = r, found = true;
    }
    if (found) return best;
    if (s.cx <= smallest.cx && s.cy <= smallest.cy) break;
  }
  // 8: at the smallest size, no button covered where that can be, the least of the rest.
  const Size s{std::min(roomSize.cx, smallest.cx), std::min(roomSize.cy, smallest.cy)};
  long long bestButtons = 0, bestControls = 0;
  bool found = false;
  for (const Rect& r : CandidatesOver(scene, s)) {
    const long long buttons = OverlapArea(r, scene.buttons), controls = OverlapArea(r, scene.controls);
    const long long covered = OverlapArea(r, scene.owner);
    if (!found || buttons < bestButtons || (buttons == bestButtons && controls < bestControls) ||
        (buttons == bestButtons && controls == bestControls && covered < bestArea))
      bestButtons = buttons, bestControls = controls, bestArea = covered, best = r, found = true;
  }
  return best;
}

}  // namespace

FigurePlacement PlaceFigureFrame(const FigurePlacementScene& scene, Size size, Size smallest) {
  smallest = {std::min(smallest.cx, size.cx), std::min(smallest.cy, size.cy)};
  const std::vector<Side> sides = SidesOf(scene);
  // 1 to 4: beside the owner at full size.
  for (const Side& side : sides)
    if (side.band.Width() >= size.cx && side.band.Height() >= size.cy)
      return {PlaceInSide(side, scene.owner, size), scene.owner};
  // 5: shrunk to the side with the most room.
  long long bestArea = -1;
  Rect best;
  for (const Side& side : sides) {
    const Size s{std::min(size.cx, side.band.Width()), std::min(size.cy, side.band.Height())};
    if (s.cx < smallest.cx || s.cy < smallest.cy) continue;
    const long long area = static_cast<long long>(s.cx) * s.cy;
    if (area > bestArea) bestArea = area, best = PlaceInSide(side, scene.owner, s);
  }
  if (bestArea >= 0) return {best, scene.owner};
  // 6: beside the owner moved to make room.
  FigurePlacement moved;
  if (PlaceBesideMovedOwner(scene, size, smallest, moved)) return moved;
  return {PlaceOverOwner(scene, size, smallest), scene.owner};
}

Rect FrameAround(const Rect& client, const FrameMargins& m) {
  return {client.left - m.left, client.top - m.top, client.right + m.right, client.bottom + m.bottom};
}

Rect ClientWithin(const Rect& frame, const FrameMargins& m) {
  return {frame.left + m.left, frame.top + m.top, frame.right - m.right, frame.bottom - m.bottom};
}

FigureClientPlacement PlaceFigureClient(const FigurePlacementScene& scene, Size client, Size smallestClient,
                                        const FrameMargins& margins) {
  const int across = margins.left + margins.right, along = margins.top + margins.bottom;
  const FigurePlacement placed = PlaceFigureFrame(scene, {client.cx + across, client.cy + along},
                                                  {smallestClient.cx + across, smallestClient.cy + along});
  return {ClientWithin(placed.figure, margins), placed.figure, placed.owner};
}

namespace {

// Gives the figure a client of width x height, the frame control frameId growing or
// shrinking with it, its margins kept.
void ResizeFigure(Dialog& figure, int frameId, int width, int height) {
  const Rect client = figure.ClientRect();
  const bool hasFrame = figure.HasItem(frameId);
  const Rect frame = hasFrame ? figure.ItemRect(frameId) : Rect{};
  figure.ResizeClient(width, height);
  if (hasFrame)
    figure.MoveItem(frameId, Rect{frame.left, frame.top, width - (client.Width() - frame.right),
                                  height - (client.Height() - frame.bottom)});
}

void GrowToReadableSize(Dialog& figure, int frameId) {
  const Rect client = figure.ClientRect();
  if (client.IsEmpty()) return;
  const double scale = std::max({1.0, static_cast<double>(kFigureMinWidth) / client.Width(),
                                 static_cast<double>(kFigureMinHeight) / client.Height()});
  if (scale <= 1.0) return;
  ResizeFigure(figure, frameId, static_cast<int>(std::lround(client.Width() * scale)),
               static_cast<int>(std::lround(client.Height() * scale)));
}

Rect ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The margins of window w's frame once the window manager has put it round the shown window;
// none before (it frames a window only after it is shown, and never without a manager).
std::optional<FrameMargins> FrameMarginsOf(const QWidget* w) {
  if (!w || !w->isVisible()) return std::nullopt;
  const QRect f = w->frameGeometry(), g = w->geometry();
  if (f == g) return std::nullopt;
  return FrameMargins{g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The frame a window the manager has not framed yet will get: the frame of the figure or of
// the owner where it is there, else of any framed window of the program's (the main window
// is framed long before a dialog opens); with none, a title bar of the style's height.
FrameMargins EstimatedMargins(const QWidget* figure, const QWidget* owner) {
  for (const QWidget* w : {figure, owner})
    if (const std::optional<FrameMargins> m = FrameMarginsOf(w)) return *m;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (const std::optional<FrameMargins> m = FrameMarginsOf(w)) return *m;
  return {0, figure->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

// Puts window w's client at r, its frame coming round it.  By its client, as move() would
// not: that moves a framed window's frame but the client of a shown one not framed yet.
void MoveClient(QWidget* w, const Rect& r) { w->setGeometry(r.left, r.top, r.Width(), r.Height()); }

Rect RoomOf(const Rect& frame) {
  QScreen* screen = QGuiApplication::screenAt(QPoint((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2));
  if (!screen) screen = QGuiApplication::primaryScreen();
  return ToRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
}

// What of the owner a figure should leave visible: every shown control (a widget that takes
// input or shows a text or picture of its own), the push buttons apart, and the title bar.
FigurePlacementScene SceneOf(const QWidget* owner, const Rect& ownerFrame, const FrameMargins& ownerMargins) {
  FigurePlacementScene scene;
  scene.room = RoomOf(ownerFrame);
  scene.owner = ownerFrame;
  if (ownerMargins.top > 0)
    scene.controls.push_back({ownerFrame.left, ownerFrame.top, ownerFrame.right, ownerFrame.top + ownerMargins.top});
  for (QWidget* w : owner->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisible()) continue;
    const Rect r = ToRect(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    if (qobject_cast<QPushButton*>(w)) {
      scene.buttons.push_back(r);
      continue;
    }
    bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                   qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QLabel*>(w) ||
                   dynamic_cast<CCellGridEx*>(w) != nullptr;
    if (!control) {
      // A widget holding no shown widget of its own draws something itself (a figure, a
      // picture); one that holds others only groups them.
      control = true;
      for (QObject* child : w->children())
        if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow() && cw->isVisible()) control = false;
    }
    if (control) scene.controls.push_back(r);
  }
  return scene;
}

// Places the figure w (client `wanted`, or smaller where it must be) beside its owner o,
// moving o where it must; each window's frame is its own where the manager has put it there,
// else estimated.  True when both frames were known.
bool MoveBeside(Dialog& figure, int frameId, QWidget* w, QWidget* o, Size wanted) {
  const FrameMargins estimate = EstimatedMargins(w, o);
  const std::optional<FrameMargins> ownerFramed = FrameMarginsOf(o), figureFramed = FrameMarginsOf(w);
  const FrameMargins ownerMargins = ownerFramed.value_or(estimate), margins = figureFramed.value_or(estimate);
  const Rect ownerFrame = FrameAround(ToRect(o->geometry()), ownerMargins);
  const FigurePlacementScene scene = SceneOf(o, ownerFrame, ownerMargins);
  const FigureClientPlacement placed =
      PlaceFigureClient(scene, wanted, {kFigureSmallestWidth, kFigureSmallestHeight}, margins);
  if (placed.client.Width() != w->width() || placed.client.Height() != w->height())
    ResizeFigure(figure, frameId, placed.client.Width(), placed.client.Height());
  if (placed.owner != scene.owner) MoveClient(o, ClientWithin(placed.owner, ownerMargins));
  MoveClient(w, placed.client);
  return ownerFramed && figureFramed;
}

// Looks at a figure placed with an estimated frame until the window manager has framed it
// (and its owner, where it stands beside one; at most a few seconds: without a manager
// nothing is ever framed).  Then an owner whose frame as it came stands off the screen is
// brought onto it, and a figure that covers the owner's frame or stands off the screen is
// placed beside it again; a figure at a remembered corner is kept on the screen.  It looks a
// little longer once all is well: a manager busy framing a window may still move it.
class CorrectWhenFramed : public QObject {
 public:
  CorrectWhenFramed(Dialog& figure, int frameId, QWidget* owner, Size wanted)
      : QObject(figure.Widget()), figure_(figure), frameId_(frameId), besideOwner_(owner != nullptr), owner_(owner),
        wanted_(wanted) {
    timer_.setInterval(kInterval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_.start();
  }

 private:
  static constexpr int kInterval = 50;     // ms between looks
  static constexpr int kLooks = 100;       // looks before giving up
  static constexpr int kSettled = 4;       // looks with all well before stopping
  static constexpr int kCorrections = 3;   // placements again before giving up

  void Look() {
    QWidget* w = figure_.Widget();
    if (++looks_ > kLooks || (besideOwner_ && !owner_)) return Stop();
    if (!FrameMarginsOf(w) || (besideOwner_ && !FrameMarginsOf(owner_))) return;  // not framed yet
    const Rect frame = ToRect(w->frameGeometry());
    const bool figureOff = KeepWithinArea(frame, RoomOf(frame)) != frame;
    bool ownerOff = false, covers = false;
    if (besideOwner_) {
      const Rect owner = ToRect(owner_->frameGeometry());
      ownerOff = KeepWithinArea(owner, RoomOf(owner)) != owner;
      covers = OverlapArea(frame, owner) > 0;
    }
    if (!figureOff && !ownerOff && !covers) {
      if (++settled_ >= kSettled) Stop();
      return;
    }
    settled_ = 0;
    if (++corrections_ > kCorrections) return Stop();
    if (!besideOwner_) {
      KeepFrameWithinScreen(*w);
      return;
    }
    if (ownerOff) KeepFrameWithinScreen(*owner_);
    MoveBeside(figure_, frameId_, w, owner_, wanted_);
  }
  void Stop() {
    timer_.stop();
    deleteLater();
  }

  Dialog& figure_;
  int frameId_;
  bool besideOwner_;
  QPointer<QWidget> owner_;
  Size wanted_;
  QTimer timer_;
  int looks_ = 0;
  int settled_ = 0;
  int corrections_ = 0;
};

// Puts the figure at the remembered corner of its frame, kept on the screen.
void MoveToCorner(Dialog& figure, int left, int top) {
  QWidget* w = figure.Widget();
  const std::optional<FrameMargins> framed = FrameMarginsOf(w);
  const FrameMargins margins = framed.value_or(EstimatedMargins(w, w->parentWidget()));
  const Rect frame{left, top, left + w->width() + margins.left + margins.right,
                   top + w->height() + margins.top + margins.bottom};
  MoveClient(w, ClientWithin(KeepWithinArea(frame, RoomOf(frame)), margins));
  if (!framed) new CorrectWhenFramed(figure, 0, nullptr, {w->width(), w->height()});
}

// Places the figure beside its owner now, and again once the window manager has framed both
// where their frames were estimated.
void PlaceBeside(Dialog& figure, int frameId, QWidget* owner, Size wanted) {
  if (!MoveBeside(figure, frameId, figure.Widget(), owner, wanted)) new CorrectWhenFramed(figure, frameId, owner, wanted);
}

// Places the figure once its owner is shown: a dialog that opens its figure while it is
// being built stands where it will stand only then.
class PlaceWhenShown : public QObject {
 public:
  PlaceWhenShown(Dialog& figure, int frameId, QWidget* owner, Size wanted)
      : QObject(figure.Widget()), figure_(figure), frameId_(frameId), owner_(owner), wanted_(wanted) {
    owner->installEventFilter(this);
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == owner_ && e->type() == QEvent::Show) {
      owner_->removeEventFilter(this);
      // A dialog takes its place over its parent when its own show handling runs, after
      // this filter: the figure follows once that is done.
      QMetaObject::invokeMethod(
          this,
          [this] {
            PlaceBeside(figure_, frameId_, owner_, wanted_);
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  Dialog& figure_;
  int frameId_;
  QWidget* owner_;
  Size wanted_;
};

}  // namespace

void PlaceFigureWindow(Dialog& figure, int frameId, const Dialog* owner, int left, int top) {
  QWidget* w = figure.Widget();
  if (!w) return;
  GrowToReadableSize(figure, frameId);
  if (left != -1 && top != -1) {
    MoveToCorner(figure, left, top);
    return;
  }
  QWidget* o = owner ? owner->Widget() : nullptr;
  if (!o) return;
  const Size wanted{w->width(), w->height()};
  if (o->isVisible())
    PlaceBeside(figure, frameId, o, wanted);
  else
    new PlaceWhenShown(figure, frameId, o, wanted);
}

}  // namespace vek
