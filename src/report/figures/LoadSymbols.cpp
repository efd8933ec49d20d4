/*
 * Draws the load symbols as plain lines and arcs through the writer: arrowheads, blocks of arrows
 * for distributed loads, and moment arcs at box corners or on members, placed from the figure's
 * outline and node points. DrawLoadBlock, DrawCornerMoment and DrawMemberMoment all draw their
 * arrowheads through DrawArrowHead. Nothing is kept between calls.
 */
#include "report/figures/LoadSymbols.h"

#include <cmath>
#include <cstdlib>

#include "report/figures/FigureCommon.h"

namespace vek {

DxfPoint MakeSwappedPoint(int a, int b) { return {b, a}; }

void DrawArrowHead(CDxfWriter& w, int x, int y, int direction) {
  const int L = kArrowLength, H = kArrowHalfWidth;
  switch (direction) {
    // Both strokes start on the side the arrow comes from and meet at the tip: above it for 0,
    // below for 1, right of it for 2, left for 3.
    case 0:
      w.Line(x - H, y + L, x, y);
      w.Line(x + H, y + L, x, y);
      break;
    case 1:
      w.Line(x - H, y - L, x, y);
      w.Line(x + H, y - L, x, y);
      break;
    case 2:
      w.Line(x + L, y - H, x, y);
      w.Line(x + L, y + H, x, y);
      break;
    case 3:
      w.Line(x - L, y - H, x, y);
      w.Line(x - L, y + H, x, y);
      break;
    default:
      break;
  }
}

void DrawLoadBlock(CDxfWriter& w, DxfPoint p1, DxfPoint p2, DxfPoint p3, DxfPoint p4, int direction, int withBase,
                   int pitch) {
  if (pitch < 1) pitch = 1;
  const bool vertical = direction == 2 || direction == 3;
  // Work in (u along the member, v across it); u grows from the block's first shaft.
  auto toU = [&](DxfPoint p) { return vertical ? p.y : p.x; };
  auto toV = [&](DxfPoint p) { return vertical ? p.x : p.y; };
  auto point = [&](int u, int v) { return vertical ? DxfPoint{v, u} : DxfPoint{u, v}; };
  // The top line through p2 and p4 is v = slope * u + intercept, so equal u would divide by zero;
  // such a block draws nothing.
  if (toU(p2) == toU(p4)) return;
  const double u2 = toU(p2), v2 = toV(p2), u4 = toU(p4), v4 = toV(p4);
  const double slope = (v2 - v4) / (u2 - u4);
  // E.g. p2 at (u 0, v 100) and p4 at (200, 50): slope = 50 / -200 = -0.25, intercept = -20000 /
  // -200 = 100, so top(0) = 100 and top(200) = 50.
  const double intercept = (u2 * v4 - v2 * u4) / (u2 - u4);
  auto top = [&](double u) { return slope * u + intercept; };
  const int base = toV(p1);
  if (withBase) w.LinePoints(p1, p3);
  w.LinePoints(p2, p4);
  auto shaft = [&](int u, bool arrow) {
    const int v = TruncUnits(top(u));
    const DxfPoint b = point(u, base), t = point(u, v);
    w.LinePoints(b, t);
    if (arrow && std::abs(base - v) > kArrowLength) DrawArrowHead(w, b.x, b.y, direction);
  };
  if (!vertical) {
    // Shafts from the left end; the closing ordinate at the right end.
    const int u1 = toU(p1), u3 = toU(p3);
    // The first shaft is always drawn, even on a block shorter than pitch; the rest stop a third
    // of a pitch before the closing ordinate so none crowds it. E.g. u1 0, u3 100, pitch 30:
    // shafts at 0, 30, 60, since 90 is not below 90.
    for (int u = u1; u == u1 || u < u3 - pitch / 3; u += pitch) shaft(u, true);
    w.LinePoints(p3, p4);
    if (std::fabs(base - top(u3 - pitch / 3)) > kArrowLength) DrawArrowHead(w, p3.x, p3.y, direction);
  } else {
    // Shafts from the lower end upward; the closing ordinate at the upper end.
    const int u1 = toU(p1), u3 = toU(p3);
    // On a wall p3 is the lower end (y grows upward), so the shafts start at u3 and the closing
    // ordinate is p1 to p2.
    for (int u = u3; u == u3 || u < u1 - pitch / 3; u += pitch) shaft(u, true);
    w.LinePoints(p1, p2);
    if (std::fabs(base - top(u1 - pitch / 3)) > kArrowLength) DrawArrowHead(w, p1.x, p1.y, direction);
  }
}

void DrawCornerMoment(CDxfWriter& w, const CBoxFigureDxf& figure, int corner, int turn) {
  struct Corner {
    int outline;
    int start, end;
    int dx4, dy4, dir4;
    int dx5, dy5, dir5;
  };
  const int R = kMomentRadius;
  // One row per corner code 11 .. 14: the outline point, the arc's start and end angles in
  // degrees, and the arrowhead's offset and direction for turn 4 and for turn 5; corner 11 arcs
  // from 90 to 180 and, for turn 4, puts a downward arrowhead at the arc's left end.
  static const Corner kCorners[4] = {
      {0, 90, 180, -R, 0, 0, 0, R, 3},
      {3, 0, 90, 0, R, 2, R, 0, 0},
      {1, 180, 270, 0, -R, 3, -R, 0, 1},
      {2, 270, 0, R, 0, 1, 0, -R, 2},
  };
  if (corner < 11 || corner > 14) return;
  const Corner& c = kCorners[corner - 11];
  const DxfPoint p = figure.GetOutlinePoint(c.outline);
  w.Arc(p.x, p.y, R, c.start, c.end);
  if (turn == 4)
    DrawArrowHead(w, p.x + c.dx4, p.y + c.dy4, c.dir4);
  else if (turn == 5)
    DrawArrowHead(w, p.x + c.dx5, p.y + c.dy5, c.dir5);
}

void DrawMemberMoment(CDxfWriter& w, const CBoxFigureDxf& figure, int member, int turn, double position) {
  if (member < 20 || member > 25 || (turn != 4 && turn != 5)) return;
  // Member 24 needs two cells and 25 needs three: with two cells, 24 gives 2 > 2, false, and is
  // drawn, while 25 gives 3 > 2 and draws nothing.
  if (member >= 24 && member - 24 + 2 > figure.GetCellCount()) return;  // absent middle wall
  const int along = ToFigureUnits(position, figure.GetScale());
  const int R = kMomentRadius;
  DxfPoint c;
  // Slab moments move rightward from the left outline corner; wall moments move downward (y falls)
  // from the wall's top point.
  switch (member) {
    case 20: c = figure.GetOutlinePoint(0), c.x += along; break;
    case 21: c = figure.GetOutlinePoint(1), c.x += along; break;
    case 22: c = figure.GetOutlinePoint(0), c.y -= along; break;
    case 23: c = figure.GetOutlinePoint(3), c.y -= along; break;
    case 24: c = figure.GetNodePoint(4), c.y -= along; break;
    default: c = figure.GetNodePoint(6), c.y -= along; break;
  }
  // On a slab the arrowhead sits at the circle's lowest point, pointing left for turn 4 and right
  // for 5; on a wall it sits at the rightmost point, pointing down or up.
  if (member <= 21) {
    DrawArrowHead(w, c.x, c.y - R, turn == 4 ? 2 : 3);
    if (turn == 4)
      w.Arc(c.x, c.y, R, 270, 90);
    else
      w.Arc(c.x, c.y, R, 90, 270);
  } else {
    DrawArrowHead(w, c.x + R, c.y, turn == 4 ? 0 : 1);
    if (turn == 4)
      w.Arc(c.x, c.y, R, 0, 180);
    else
      w.Arc(c.x, c.y, R, 180, 0);
  }
}

}  // namespace vek
