#include "draw/LoadFigurePrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/ArbitraryLoadFigure.h"

namespace vek {

namespace {

void Line(DeviceContext& dc, Point a, Point b) {
  dc.MoveTo(a);
  dc.LineTo(b);
}

}  // namespace

double DegToRad(double degrees) { return degrees * std::acos(-1.0) / 180.0; }

void GetLoadStackPoints(const CFigureCanvas& canvas, const CBoxFigure& figure, Point p[kLoadStackPointCount]) {
  const int dx = canvas.MmToPixelsX(0.4), dy = canvas.MmToPixelsY(0.4);
  const Point n0 = figure.GetNodePoint(0), n1 = figure.GetNodePoint(1);
  const Point n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  p[0] = {n0.x - dx, n0.y};
  p[1] = {n2.x + dx, n2.y};
  p[2] = {n1.x - dx, n1.y};
  p[3] = {n3.x + dx, n3.y};
  p[4] = {n0.x, n0.y - dy};
  p[5] = {n1.x, n1.y + dy};
  p[6] = {n2.x, n2.y - dy};
  p[7] = {n3.x, n3.y + dy};
}

void DrawArrowLine(DeviceContext& dc, const CFigureCanvas& canvas, int x1, int y1, int x2, int y2, int direction) {
  Line(dc, {x1, y1}, {x2, y2});
  DrawArrowHead(dc, canvas, x1, y1, direction);
}

void StackLoadArrow(DeviceContext& dc, const CFigureCanvas& canvas, Point p[kLoadStackPointCount], int i, int length) {
  if (i < 0 || i >= kLoadStackPointCount) return;
  length = std::abs(length);
  if (length == 0) return;
  Point& at = p[i];
  const Point tip = at;
  int direction;
  if (i <= 3) {
    at.y -= length, direction = 0;
  } else if (i <= 5) {
    at.x -= length, direction = 3;
  } else {
    at.x += length, direction = 2;
  }
  DrawArrowLine(dc, canvas, tip.x, tip.y, at.x, at.y, direction);
}

void DrawPressureProfile(DeviceContext& dc, const CFigureCanvas& canvas, int wallX, int topY, int bottomY,
                         const Point* points, int count, int side) {
  if (points == nullptr || count < 1) return;
  const int step = std::max(1, canvas.MmToPixelsY(2));
  const int stop = canvas.MmToPixelsY(1.2);
  const int arrowMin = canvas.MmToPixelsX(1.5);
  const int direction = side == 0 ? 3 : 2;
  auto ordinate = [&](Point from, Point to) {
    if (std::abs(to.x - from.x) > arrowMin)
      DrawArrowLine(dc, canvas, from.x, from.y, to.x, to.y, direction);
    else
      Line(dc, from, to);
  };
  ordinate({wallX, topY}, points[0]);
  int seg = 1;
  int y = points[0].y + step;
  while (y + stop < bottomY) {
    while (seg < count && y >= points[seg].y) {
      Line(dc, points[seg - 1], points[seg]);
      ++seg;
    }
    if (seg >= count) break;  // the profile ends higher: no ordinate past its last point
    const Point a = points[seg - 1], b = points[seg];
    const int x = b.y == a.y ? b.x : a.x + static_cast<int>(static_cast<double>(b.x - a.x) * (y - a.y) / (b.y - a.y));
    ordinate({wallX, y}, {x, y});
    y += step;
  }
  for (; seg < count; ++seg) Line(dc, points[seg - 1], points[seg]);
  const Point last = points[count - 1];
  ordinate({wallX, last.y}, last);
}

void DrawCornerMomentArc(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int corner,
                         int direction) {
  static const int kOutline[4] = {0, 3, 1, 2};  // corners 11 .. 14
  if (corner < 11 || corner > 14) return;
  const Point c = figure.GetOutlinePoint(kOutline[corner - 11]);
  const int rx = canvas.MmToPixelsX(5), ry = canvas.MmToPixelsY(5);
  const double s45 = std::sin(DegToRad(45.0));
  const int ox = static_cast<int>(s45 * rx), oy = static_cast<int>(s45 * ry);
  const bool left = corner == 11 || corner == 13;
  const Point start = left ? Point{c.x - ox, c.y - oy} : Point{c.x + ox, c.y + oy};
  const Point end = left ? Point{c.x - ox, c.y + oy} : Point{c.x + ox, c.y - oy};
  dc.Arc(Rect{c.x - rx, c.y - ry, c.x + rx, c.y + ry}, start, end);
  const int a = canvas.MmToPixelsX(0.4), l = canvas.MmToPixelsY(1.5);
  Point head[3];
  if (direction == 4) {
    const Point e = end;
    if (left) {
      head[0] = {e.x - a, e.y - l}, head[1] = e, head[2] = {e.x - l, e.y - 2 * a};
    } else {
      head[0] = {e.x + a, e.y + l}, head[1] = e, head[2] = {e.x + l, e.y + 2 * a};
    }
  } else if (direction == 5) {
    const Point s = start;
    if (left) {
      head[0] = {s.x - l, s.y + a}, head[1] = s, head[2] = {s.x - 2 * a, s.y + l};
    } else {
      head[0] = {s.x + l, s.y - 2 * a}, head[1] = s, head[2] = {s.x + a, s.y - l};
    }
  } else {
    return;
  }
  dc.Polyline(head, 3);
}

}  // namespace vek
