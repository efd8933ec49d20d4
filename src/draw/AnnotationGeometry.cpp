/*
 * Computes, in device pixels, where labels and dimension parts go on a figure. CLabelSegment first
 * orders its ends and classifies the segment, then picks a reference point on it and hands that
 * point to CLabelAnchor::Place for the box's corner. CDimensionGeometry::SetUp must run before the
 * marks are computed, since ComputeMarks reads the dimension line's ends from its points. Vertical
 * dimensions are worked as horizontal ones in transposed coordinates and transposed back at the
 * end. Two free tests check whether a segment meets another segment or enters a box.
 */
#include "draw/AnnotationGeometry.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vek {

// Clamping before the cast is needed because converting an out-of-range double to int is
// undefined. As an example, -0.00000001 is nudged to 0 and gives 0.
int TruncateToInt(double value) {
  const double shifted = value + 1e-8;
  if (std::isnan(shifted)) return 0;
  if (shifted >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (shifted <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(shifted);
}

// ---- CLabelAnchor ----

void CLabelAnchor::Set(int x, int y, int gap, int vertical) {
  x_ = x;
  y_ = y;
  gap_ = gap;
  vertical_ = vertical;
}

// Example, horizontal text with x 100, width 40, gap 20 and alignment 1: p = 100 - 60 = 40, so the
// box spans 40 to 80. In a vertical text s = -1 moves the same box to larger y, and the result is
// returned with x and y exchanged. Alignment nibbles other than those listed give 0 for that
// coordinate.
FigurePoint CLabelAnchor::Place(int width, int height, int alignment) const {
  // Work along and across the text; a vertical text runs upward (-y).
  int along = x_, across = y_, s = 1;
  if (vertical_) {
    std::swap(along, across);
    s = -1;
  }
  int p;
  switch (alignment & 0xF) {
    case 0: p = along - s * (width / 2); break;
    case 1: p = along - s * (width + gap_); break;
    case 2: p = along - s * (width + gap_ / 10); break;
    case 4: p = along + s * (gap_ / 10); break;
    case 8: p = along + s * gap_; break;
    default: p = 0; break;
  }
  int q;
  switch (alignment & 0xF0) {
    // With height 10, 0x10 puts the top 12 above the point, so the box ends 2 above it; 0x20 puts
    // the top 2 below.
    case 0x00: q = across - height / 2; break;
    case 0x10: q = across - height * 6 / 5; break;
    case 0x20: q = across + height / 5; break;
    default: q = 0; break;
  }
  return vertical_ ? FigurePoint{q, p} : FigurePoint{p, q};
}

// ---- CLabelSegment ----

void CLabelSegment::SetEnds(int x1, int y1, int x2, int y2, int gap, int vertical) {
  start_.Set(x1, y1, gap, vertical);
  end_.Set(x2, y2, gap, vertical);
}

// Both ends take the first end's gap and turn, since SetEnds passes one value of each.
void CLabelSegment::SwapEnds() {
  const int gap = start_.GetGap(), vertical = start_.IsVertical();
  SetEnds(end_.GetX(), end_.GetY(), start_.GetX(), start_.GetY(), gap, vertical);
}

// The kind is found from dx = start - end. Example, start (0,20) and end (30,0): dx -30, dy 20, so
// kind 3 with no swap. Start (30,0) and end (0,20) gives dx > 0 and dy < 0, so the ends are
// swapped into the same kind 3. This leaves the ends of start_ and end_ swapped for later calls.
int CLabelSegment::Normalise(FigurePoint& extent) {
  const int dx = start_.GetX() - end_.GetX();
  const int dy = start_.GetY() - end_.GetY();
  extent = {std::abs(dx), std::abs(dy)};
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) {
    if (dy < 0) SwapEnds();
    return 1;
  }
  if (dy == 0) {
    if (dx > 0) SwapEnds();
    return 2;
  }
  if (dx < 0 && dy > 0) return 3;
  if (dx > 0 && dy < 0) {
    SwapEnds();
    return 3;
  }
  if (dx < 0 && dy < 0) return 4;
  SwapEnds();
  return 4;
}

// The ends must already be normalised, because each case measures from the start by the extent.
// Example, kind 4 from (0,0) with extent (40,20) and position 0x200 gives (10,5). For kind 1 the
// start is the lower end, so sy - ey/4 lies a quarter of the way up. An unmatched kind or position
// leaves r at (0,0).
FigurePoint CLabelSegment::PlaceByKind(int width, int height, int ex, int ey, int flags, int kind) {
  const int sx = start_.GetX(), sy = start_.GetY(), endX = end_.GetX(), endY = end_.GetY();
  const int position = flags & 0xF00;
  FigurePoint r;
  switch (kind) {
    case 1:
      switch (position) {
        case 0x100: r = {sx, sy}; break;
        case 0x200: r = {sx, sy - ey / 4}; break;
        case 0x000: r = {sx, endY + ey / 2}; break;
        case 0x400: r = {sx, endY + ey / 4}; break;
        case 0x800: r = {sx, endY}; break;
      }
      break;
    case 2:
      switch (position) {
        case 0x100: r = {sx, sy}; break;
        case 0x200: r = {sx + ex / 4, sy}; break;
        case 0x000: r = {sx + ex / 2, sy}; break;
        case 0x400: r = {endX - ex / 4, sy}; break;
        case 0x800: r = {endX, sy}; break;
      }
      break;
    case 3:
      switch (position) {
        case 0x100: r = {sx, sy}; break;
        case 0x200: r = {sx + ex / 4, sy - ey / 4}; break;
        case 0x000: r = {sx + ex / 2, endY + ey / 2}; break;
        case 0x400: r = {endX - ex / 4, endY + ey / 4}; break;
        case 0x800: r = {endX, endY}; break;
      }
      break;
    case 4:
      switch (position) {
        case 0x100: r = {sx, sy}; break;
        case 0x200: r = {sx + ex / 4, sy + ey / 4}; break;
        case 0x000: r = {sx + ex / 2, sy + ey / 2}; break;
        case 0x400: r = {endX - ex / 4, endY - ey / 4}; break;
        case 0x800: r = {endX, endY}; break;
      }
      break;
    default:
      break;
  }
  labelPoint_ = CLabelAnchor(r.x, r.y, start_.GetGap(), start_.IsVertical()).Place(width, height, flags);
  return labelPoint_;
}

// Normalise may swap start_ and end_ for good before the box is placed.
FigurePoint CLabelSegment::PlaceLabel(int width, int height, int flags) {
  FigurePoint extent;
  const int kind = Normalise(extent);
  return PlaceByKind(width, height, extent.x, extent.y, flags, kind);
}

// ---- CDimensionGeometry ----

namespace {

bool IsVerticalOrientation(int orientation) { return orientation == 0x2000 || orientation == 0x4000; }

void Transpose(FigurePoint& p) { std::swap(p.x, p.y); }

// Millimetres to pixels for the marks.
int MarkPixels(int resolution, double mm) { return TruncateToInt(resolution * mm * 10 / 254.0); }

enum class EndKind { None, Block, OpenArrow, FilledArrow, Dot };

// What each end style draws at the start and at the end of the line.
void EndKinds(int style, EndKind& start, EndKind& end) {
  switch (style) {
    case 0x10000: start = EndKind::Block; end = EndKind::Block; break;
    case 0x20000: start = EndKind::OpenArrow; end = EndKind::OpenArrow; break;
    case 0x30000: start = EndKind::FilledArrow; end = EndKind::FilledArrow; break;
    case 0x40000: start = EndKind::Dot; end = EndKind::Dot; break;
    case 0x80000: start = EndKind::Dot; end = EndKind::None; break;
    case 0xA0000: start = EndKind::Dot; end = EndKind::OpenArrow; break;
    case 0xB0000: start = EndKind::Dot; end = EndKind::FilledArrow; break;
    case 0xC0000: start = EndKind::OpenArrow; end = EndKind::Dot; break;
    default: start = EndKind::None; end = EndKind::None; break;
  }
}

}  // namespace

CDimensionGeometry::CDimensionGeometry(int resolutionX, int resolutionY)
    : resolutionX_(resolutionX), resolutionY_(resolutionY) {}

// A and B are sorted so that A has the smaller along-coordinate. For 0x0000/0x1000 this uses x,
// and for vertical orientations y before transposing. t points away from the figure: -1 for above
// or left, +1 for below or right. Another orientation value leaves t at 0, which cancels every
// offset. Example, above with a (10,50), b (90,40), lineOffset 15, gap 3, overshoot 4: lineY = 40
// - 15 = 25, P0 (10,47), P2 (10,21), P3 (90,37), length 80.
void CDimensionGeometry::SetUp(int flags, int ax, int ay, int cx, int cy, int bx, int by, int lineOffset, int gap,
                               int overshoot) {
  orientation_ = flags & 0xF000;
  FigurePoint a{ax, ay}, b{bx, by}, c{cx, cy};
  const bool vertical = IsVerticalOrientation(orientation_);
  if ((orientation_ == 0x0000 || orientation_ == 0x1000) && a.x > b.x) std::swap(a, b);
  if (vertical && a.y > b.y) std::swap(a, b);
  if (vertical) {
    Transpose(a);
    Transpose(b);
    Transpose(c);
  }
  int t = 0;
  if (orientation_ == 0x0000 || orientation_ == 0x2000) t = -1;
  if (orientation_ == 0x1000 || orientation_ == 0x4000) t = 1;
  int lineY;
  if (c.y != 0)
    lineY = c.y + lineOffset * t;
  else if (orientation_ == 0x1000 || orientation_ == 0x4000)
    lineY = std::max(a.y, b.y) + lineOffset * t;
  else
    lineY = std::min(a.y, b.y) + lineOffset * t;
  points_[0] = {a.x, a.y + gap * t};
  points_[1] = {a.x, lineY};
  points_[2] = {a.x, lineY + overshoot * t};
  points_[3] = {b.x, b.y + gap * t};
  points_[4] = {b.x, lineY};
  points_[5] = {b.x, lineY + overshoot * t};
  length_ = std::abs(points_[4].x - points_[1].x);
  if (vertical)
    for (FigurePoint& p : points_) Transpose(p);
}

// Reads P1 and P4, so SetUp must come first. Every mark point starts at its line end, so points
// left unset coincide with the tip. A filled arrow's polygon therefore has corners 0 and 1 both at
// the tip and draws as a triangle. outside (s = -1) flips each mark beyond its end. At 96 dpi, L =
// 5 and W = 1, so a start arrow at x1 = 10 has corners at (15, y∓1).
void CDimensionGeometry::ComputeMarks(int flags, int outside) {
  const bool vertical = IsVerticalOrientation(orientation_);
  FigurePoint p1 = points_[1], p4 = points_[4];
  if (vertical) {
    Transpose(p1);
    Transpose(p4);
  }
  const int x1 = p1.x, x4 = p4.x, y = p1.y;
  const int resAlong = vertical ? resolutionY_ : resolutionX_;
  const int resAcross = vertical ? resolutionX_ : resolutionY_;
  const int L = MarkPixels(resAlong, 1.5);
  const int W = MarkPixels(resAcross, 0.5);
  const int rx = MarkPixels(resolutionX_, 0.35);
  const int ry = MarkPixels(resolutionY_, 0.35);
  const int s = outside ? -1 : 1;
  const int b = (orientation_ == 0x1000 || orientation_ == 0x4000) ? 1 : -1;

  EndKind startKind, endKind;
  EndKinds(flags & 0xF0000, startKind, endKind);
  for (FigurePoint& p : startMark_) p = {x1, y};
  for (FigurePoint& p : endMark_) p = {x4, y};
  switch (startKind) {
    case EndKind::Block:
      startMark_[0] = {x1, y}, startMark_[1] = {x1, y - W}, startMark_[2] = {x1 + s * L, y - W},
      startMark_[3] = {x1 + s * L, y};
      break;
    case EndKind::OpenArrow:
    case EndKind::FilledArrow:
      startMark_[2] = {x1 + s * L, y - b * W}, startMark_[3] = {x1 + s * L, y + b * W};
      break;
    case EndKind::Dot:
      startMark_[1] = {x1 - rx, y - ry}, startMark_[3] = {x1 + rx, y + ry};
      break;
    case EndKind::None:
      break;
  }
  switch (endKind) {
    case EndKind::Block:
      endMark_[0] = {x4, y}, endMark_[1] = {x4, y - W}, endMark_[2] = {x4 - s * L, y - W}, endMark_[3] = {x4 - s * L, y};
      break;
    case EndKind::OpenArrow:
    case EndKind::FilledArrow:
      endMark_[2] = {x4 - s * L, y - b * W}, endMark_[3] = {x4 - s * L, y + b * W};
      break;
    case EndKind::Dot:
      endMark_[2] = {x4 - rx, y - ry}, endMark_[0] = {x4 + rx, y + ry};
      break;
    case EndKind::None:
      break;
  }
  // The extensions drawn with outside reach 4L/3 beyond each end. With L = 6 and s = -1, the
  // start's extension ends at x1 - 8.
  outsideEnds_[0] = {x1 + (L * s * 4) / 3, y};
  outsideEnds_[1] = {x4 - (L * s * 4) / 3, y};
  if (vertical) {
    for (FigurePoint& p : startMark_) Transpose(p);
    for (FigurePoint& p : endMark_) Transpose(p);
    for (FigurePoint& p : outsideEnds_) Transpose(p);
  }
}

// Recomputes the marks before building shapes. At most four shapes result, two strokes per end for
// open arrows, which fits the fixed arrays. A dot at the end uses corners 2 and 0, where
// ComputeMarks stored its box.
DimensionMarks CDimensionGeometry::GetMarks(int flags, int outside) {
  ComputeMarks(flags, outside);
  DimensionMarks marks;
  auto add = [&marks](DimensionMarkShape::Kind kind, std::initializer_list<FigurePoint> points) {
    DimensionMarkShape& shape = marks.shapes[marks.shapeCount++];
    shape.kind = kind;
    for (const FigurePoint& p : points) shape.points[shape.count++] = p;
  };
  auto addEnd = [&](EndKind kind, const FigurePoint* mark, FigurePoint tip, bool atStart) {
    switch (kind) {
      case EndKind::Block:
      case EndKind::FilledArrow:
        add(DimensionMarkShape::Polygon, {mark[0], mark[1], mark[2], mark[3]});
        break;
      case EndKind::OpenArrow:
        add(DimensionMarkShape::Stroke, {tip, mark[2]});
        add(DimensionMarkShape::Stroke, {tip, mark[3]});
        break;
      case EndKind::Dot:
        if (atStart)
          add(DimensionMarkShape::Ellipse, {mark[1], mark[3]});
        else
          add(DimensionMarkShape::Ellipse, {mark[2], mark[0]});
        break;
      case EndKind::None:
        break;
    }
  };
  EndKind startKind, endKind;
  EndKinds(flags & 0xF0000, startKind, endKind);
  addEnd(startKind, startMark_, points_[1], true);
  addEnd(endKind, endMark_, points_[4], false);
  if (outside) {
    marks.extensions[0][0] = points_[1], marks.extensions[0][1] = outsideEnds_[0];
    marks.extensions[1][0] = points_[4], marks.extensions[1][1] = outsideEnds_[1];
    marks.extensionCount = 2;
  }
  return marks;
}

FigurePoint CDimensionGeometry::GetPoint(int index) const {
  if (index < 0 || index > 5) return {};
  return points_[index];
}

// A zero-length a-b, or one whose length is NaN, never meets anything. For parallel segments, c
// must lie on the line a-b; the parts of c and d along it are clipped to [0,1], and the overlap
// must reach past freeStart. Example, a (0,0), b (10,0), c (5,-1), d (5,1): denominator 20 and t =
// u = 0.5. The crossing is then 5 from a, so it counts with any freeStart below 5.
bool SegmentMeetsSegment(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                         double freeStart) {
  const double rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
  const double length = std::sqrt(rx * rx + ry * ry);
  if (!(length > 0)) return false;
  const double denominator = rx * sy - ry * sx;
  const double qx = cx - ax, qy = cy - ay;
  if (std::fabs(denominator) < 1e-12) {
    // Parallel: they meet only on one line, where c-d overlaps a-b beyond freeStart.
    if (std::fabs(qx * ry - qy * rx) > 1e-9 * length) return false;
    const double t0 = (qx * rx + qy * ry) / (length * length);
    const double t1 = ((dx - ax) * rx + (dy - ay) * ry) / (length * length);
    const double lo = std::max(std::min(t0, t1), 0.0), hi = std::min(std::max(t0, t1), 1.0);
    return hi >= lo && hi * length > freeStart;
  }
  const double t = (qx * sy - qy * sx) / denominator;  // along a-b
  const double u = (qx * ry - qy * rx) / denominator;  // along c-d
  const double eps = 1e-9;
  return t >= -eps && t <= 1 + eps && u >= -eps && u <= 1 + eps && t * length > freeStart;
}

// Liang-Barsky clipping of the segment against the box.
bool SegmentEntersBox(double x1, double y1, double x2, double y2, double bx0, double by0,
                      double bx1, double by1) {
  // For each box edge, p gives the direction and q the distance inside. A segment parallel to an
  // edge with q <= 0 is outside or on that edge. Example, (0,5)-(20,5) against [5,15]x[0,10] gives
  // t0 = 0.25 and t1 = 0.75, so a part lies inside.
  if (bx0 >= bx1 || by0 >= by1) return false;
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - bx0, bx1 - x1, y1 - by0, by1 - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return t1 - t0 > 1e-9;
}

}  // namespace vek
