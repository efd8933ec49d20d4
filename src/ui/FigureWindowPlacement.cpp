#include "ui/FigureWindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gui/Dialog.h"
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

// What of the owner a figure should leave visible: every shown control (a widget that takes
// input or shows a text or picture of its own), the push buttons apart, and the title bar.
// The height of the title bar the window manager puts over window w that it has not framed
// yet (it frames a window only after it is shown): 0 once the frame is there.
int UnframedTitle(const QWidget* w) {
  if (w->frameGeometry() != w->geometry()) return 0;
  return w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

FigurePlacementScene SceneOf(const QWidget* owner) {
  FigurePlacementScene scene;
  // An owner not framed yet: its frame as it will be, the title bar above its client.
  const QRect ownerFrame = owner->frameGeometry().adjusted(0, -UnframedTitle(owner), 0, 0);
  QScreen* screen = QGuiApplication::screenAt(ownerFrame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  scene.room = ToRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
  scene.owner = ToRect(ownerFrame);
  const int titleBottom = owner->geometry().top();
  if (titleBottom > ownerFrame.top()) scene.controls.push_back({scene.owner.left, scene.owner.top, scene.owner.right, titleBottom});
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

// What the window manager adds around the figure (title bar and borders): the figure's own
// frame once it is shown, else the owner's; where neither is known yet (the manager frames a
// window only after it is shown), a title bar of the style's height.
Size DecorationOf(const QWidget* figure, const QWidget* owner) {
  for (const QWidget* w : {figure, owner}) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    if (w->isVisible() && (f.width() > g.width() || f.height() > g.height()))
      return {f.width() - g.width(), f.height() - g.height()};
  }
  return {0, figure->style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

void MoveBeside(Dialog& figure, int frameId, QWidget* w, QWidget* o) {
  const FigurePlacementScene scene = SceneOf(o);
  const Size decoration = DecorationOf(w, o);
  const Size size{w->width() + decoration.cx, w->height() + decoration.cy};
  const Size smallest{kFigureSmallestWidth + decoration.cx, kFigureSmallestHeight + decoration.cy};
  const FigurePlacement placed = PlaceFigureFrame(scene, size, smallest);
  if (placed.figure.Width() != size.cx || placed.figure.Height() != size.cy)
    ResizeFigure(figure, frameId, placed.figure.Width() - decoration.cx, placed.figure.Height() - decoration.cy);
  // A window's position is its frame's once it is framed; before, it is its client's, whose
  // title bar then comes above it.
  if (placed.owner != scene.owner) o->move(placed.owner.left, placed.owner.top + UnframedTitle(o));
  w->move(placed.figure.left, placed.figure.top);
}

// Places the figure once its owner is shown: a dialog that opens its figure while it is
// being built stands where it will stand only then.
class PlaceWhenShown : public QObject {
 public:
  PlaceWhenShown(Dialog& figure, int frameId, QWidget* owner)
      : QObject(figure.Widget()), figure_(figure), frameId_(frameId), owner_(owner) {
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
            MoveBeside(figure_, frameId_, figure_.Widget(), owner_);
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
    MoveBeside(figure, frameId, w, o);
  else
    new PlaceWhenShown(figure, frameId, o);
}

}  // namespace vek
