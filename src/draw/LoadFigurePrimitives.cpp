/*
 * Draws two load shapes for the load-action diagram. The first is a concentrated load stacked on a
 * movable stack point, so each later load on that point starts where the earlier one ended. The
 * second is a lateral pressure profile with ordinates down a side wall.
 */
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

void StackLoadArrow(DeviceContext& dc, const CFigureCanvas& canvas, Point p[kLoadStackPointCount], int i, int length) {
  if (i < 0 || i >= kLoadStackPointCount) return;
  length = std::abs(length);
  if (length == 0) return;
  // at is a reference and tip keeps the old position, where the arrowhead goes; e.g. a 5-pixel
  // load on point 0 after a 10-pixel one spans 10 to 15 pixels above the original point.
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
  // Intermediate ordinates run every step pixels and stay at least stop pixels above bottomY; the
  // outline is drawn segment by segment as y passes each profile point.
  while (y + stop < bottomY) {
    while (seg < count && y >= points[seg].y) {
      Line(dc, points[seg - 1], points[seg]);
      ++seg;
    }
    if (seg >= count) break;  // the profile ends higher: no ordinate past its last point
    const Point a = points[seg - 1], b = points[seg];
    // x is interpolated on segment a–b; e.g. a (10, 100), b (30, 140) and y 120 give 10 + 20 · 20
    // / 40 = 20. A horizontal segment takes b.x.
    const int x = b.y == a.y ? b.x : a.x + static_cast<int>(static_cast<double>(b.x - a.x) * (y - a.y) / (b.y - a.y));
    ordinate({wallX, y}, {x, y});
    y += step;
  }
  for (; seg < count; ++seg) Line(dc, points[seg - 1], points[seg]);
  const Point last = points[count - 1];
  ordinate({wallX, last.y}, last);
}

}  // namespace vek
