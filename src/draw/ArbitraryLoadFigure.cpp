/*
 * Draws the box cross-section with the arbitrary dead loads of one set. DrawArbitraryLoadFigure
 * fits the box frame into the rectangle, draws the section and axes, and finds the intensity
 * scale. It then passes each load that passes CheckDeadLoads to the force, corner-moment or
 * member-moment painter, chosen by member code. Force loads go through PlaceMemberLoad, which
 * turns metres along a member into pixels with the figure scale, and DrawLoadBand, which draws
 * ordinates with arrowheads. A second group draws loads from nine-value item tables and stacks end
 * loads at shared stack points, so successive items pile outward. Every primitive draws with
 * whatever pen the device context holds.
 */
#include "draw/ArbitraryLoadFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "draw/FigureFontsDC.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Truncates toward zero, so a negative offset rounds toward its anchor: -2.7 gives -2.
int Trunc(double v) { return static_cast<int>(v); }

// Leaves the current position at b.
void Line(DeviceContext& dc, Point a, Point b) {
  dc.MoveTo(a);
  dc.LineTo(b);
}

// Turns an (along, across) pair on a wall into device (x, y).
Point Swap(Point p) { return Point{p.y, p.x}; }

// The box reaches b left of and above (x, y) and a right of and below it; with a == b it is a
// square of side 2a centred on the point.
Rect ArcBox(int x, int y, int a, int b) { return Rect{x - b, y - b, x + a, y + a}; }

}  // namespace

// Count is clamped to 0 .. kArbDeadLoadMax before indexing. Only force loads on members 0 .. 5 are
// looked at, and moments are skipped. Starting from 0 means a set whose intensities are all
// negative gives 0.
double LargestLoadIntensity(const ArbDeadLoadRecord& set) {
  double largest = 0.0;
  const int n = set.Count < 0 ? 0 : set.Count > kArbDeadLoadMax ? kArbDeadLoadMax : set.Count;
  for (int i = 0; i < n; ++i) {
    if (set.Member[i] < 0 || set.Member[i] > 5) continue;
    if (set.Wa[i] > largest) largest = set.Wa[i];
    if (set.Wb[i] > largest) largest = set.Wb[i];
  }
  return largest;
}

// Widths Dim[3..9] and heights Dim[0..2] are metres, turned into millimetres by the factor 1000.
// One scale in pixels per millimetre fits both. Example: inner 400 x 300 px with a box of 8 m x 4
// m gives sx = 400/8000 = 0.05 and sy = 300/4000 = 0.075, so the scale is 0.05 and the frame is
// 400 x 200 px.
int FitLoadFigure(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, const DimBoxRecord& dims,
                  int centre) {
  const int mx = canvas.MmToPixelsX(13), my = canvas.MmToPixelsY(13);
  const Rect inner{rect.left + mx, rect.top + my, rect.right - mx, rect.bottom - my};
  double width = 0.0, height = 0.0;
  for (int k = 3; k <= 9; ++k) width += dims.Dim[k];
  for (int k = 0; k <= 2; ++k) height += dims.Dim[k];
  width *= 1000.0;
  height *= 1000.0;
  // A zero total leaves that direction unlimited (HUGE_VAL), so the other direction sets the
  // scale.
  const double sx = width > 0 ? inner.Width() / width : HUGE_VAL;
  const double sy = height > 0 ? inner.Height() / height : HUGE_VAL;
  scale = sx < sy ? sx : sy;
  frame = Rect{inner.left, inner.top, inner.left + Trunc(width * scale), inner.top + Trunc(height * scale)};
  // The width limits the fit here, so the spare is the rect height less the frame and 26 mm (both
  // 13 mm margins). Without centre the frame stays at the top and the whole spare is returned.
  // With centre it moves down by half. Example: rect 400 px high, frame 200 px, 26 mm = 100 px, so
  // the spare is 100 and the frame moves 50 down.
  if (sx < sy) {
    const int spare = rect.Height() - frame.Height() - canvas.MmToPixelsY(26);
    if (!centre) return spare;
    frame.top += spare / 2;
    frame.bottom += spare / 2;
    return spare / 2;
  }
  // The height limits the fit, or both limit it equally: the frame is centred in the spare width
  // instead and 0 is returned.
  const int shift = (rect.Width() - frame.Width() - canvas.MmToPixelsX(26)) / 2;
  frame.left += shift;
  frame.right += shift;
  return 0;
}

// Each wing stands w across and l back from the tip, opposite to where the head points. Each
// length is measured in the pixel density of its own axis, so the head keeps its shape on devices
// whose x and y densities differ. For direction 0 (down) the wings sit at y - l, above the tip.
// Any other direction draws nothing.
void DrawArrowHead(DeviceContext& dc, const CFigureCanvas& canvas, int x, int y, int direction) {
  const bool vertical = direction == 0 || direction == 1;
  const int w = vertical ? canvas.MmToPixelsX(0.4) : canvas.MmToPixelsY(0.4);
  const int l = vertical ? canvas.MmToPixelsY(1.5) : canvas.MmToPixelsX(1.5);
  Point pts[3];
  switch (direction) {
    case 0: pts[0] = {x - w, y - l}; pts[2] = {x + w, y - l}; break;
    case 1: pts[0] = {x - w, y + l}; pts[2] = {x + w, y + l}; break;
    case 2: pts[0] = {x + l, y - w}; pts[2] = {x + l, y + w}; break;
    case 3: pts[0] = {x - l, y - w}; pts[2] = {x - l, y + w}; break;
    default: return;
  }
  pts[1] = {x, y};
  dc.Polyline(pts, 3);
}

void DrawLoadBand(DeviceContext& dc, const CFigureCanvas& canvas, Point p, Point q, Point r, Point s, int direction,
                  int withBase, int spacing) {
  // Works in (along, across) coordinates: along runs with the member (x for vertical arrows, y for
  // horizontal ones) and across is the arrow's axis. make rebuilds a device point from the pair.
  const bool vertical = direction == 0 || direction == 1;
  // along / across of a point and back
  auto along = [&](Point a) { return vertical ? a.x : a.y; };
  auto across = [&](Point a) { return vertical ? a.y : a.x; };
  auto make = [&](int al, int ac) { return vertical ? Point{al, ac} : Point{ac, al}; };
  // The step is at least 1 pixel, so the loop advances even when spacing maps to 0 pixels.
  const int step = std::max(1, vertical ? canvas.MmToPixelsX(spacing) : canvas.MmToPixelsY(spacing));
  const int least = vertical ? canvas.MmToPixelsY(1.5) : canvas.MmToPixelsX(1.5);
  // If q and s share their along coordinate, the slope below would divide by zero, so nothing is
  // drawn.
  if (along(q) == along(s)) return;
  // The load line through q and s, as across = g * along + h. Example: q at (along 10, across 50)
  // and s at (30, 70) give g = -20/-20 = 1 and h = (70*10 - 50*30)/(10 - 30) = 40, so along 10
  // gives across 50.
  const double g = static_cast<double>(across(q) - across(s)) / (along(q) - along(s));
  const double h = (static_cast<double>(across(s)) * along(q) - static_cast<double>(across(q)) * along(s)) /
                   (along(q) - along(s));
  auto loadLine = [&](int a) { return Trunc(a * g + h); };
  // The ordinates stop a third of a step short of r, so none lands almost on top of the closing
  // ordinate. With step 8, e = along(r) - 2.
  const int e = along(r) - step / 3;
  const int b = across(p);
  if (withBase) Line(dc, p, r);
  Line(dc, q, s);
  // The do-while draws at least the ordinate at p, even when the band is shorter than one step.
  // Each ordinate runs from the base up to the load line. Its head sits on the base, and only
  // where the ordinate is longer than the head length of 1.5 mm.
  int c = along(p);
  do {
    const int t = loadLine(c);
    Line(dc, make(c, b), make(c, t));
    if (std::abs(b - t) > least) {
      const Point tip = make(c, b);
      DrawArrowHead(dc, canvas, tip.x, tip.y, direction);
    }
    c += step;
  } while (c < e);
  // The closing ordinate's head is judged by the load line at e, not at r.
  Line(dc, r, s);
  if (std::abs(b - loadLine(e)) > least) DrawArrowHead(dc, canvas, r.x, r.y, direction);
}

bool PlaceMemberLoad(const CFigureCanvas& canvas, const CBoxFigure& figure, const ArbDeadLoadRecord& set, int i,
                     double largest, MemberLoadPlace& place) {
  // A non-positive largest is rejected, so k below stays finite and positive.
  if (i < 0 || i >= kArbDeadLoadMax || largest <= 0.0) return false;
  const int m = set.Member[i];
  if (m < 0 || m > 5) return false;
  const int d = set.Direction[i];
  // k maps the largest intensity to 8 mm, using the smaller of the x and y pixel counts. Example:
  // 8 mm = 60 px and largest 20 give k = 3, so an intensity of 10 draws 30 px.
  const double k = std::min(canvas.MmToPixelsX(8) / largest, canvas.MmToPixelsY(8) / largest);
  // s is pixels per metre, since the figure scale is pixels per millimetre.
  const double s = figure.GetScale() * 1000.0;
  // With directions 0 and 3 (arrows down or right) the load line lies on the lower-coordinate
  // side: above a slab or left of a wall.
  const int sigma = d == 0 || d == 3 ? -1 : 1;
  // Members 0 and 1 are slabs, measured along x from outline corner 0. The others are walls,
  // measured along y.
  const bool slab = m <= 1;
  const Point corner = figure.GetOutlinePoint(0);
  const int start = (slab ? corner.x : corner.y) + Trunc(s * set.La[i]);
  // The node that gives each member's axis: members 0 and 2 both use node 0, the slab its y and
  // the wall its x.
  static const int kNodes[6] = {0, 1, 0, 2, 4, 6};
  const Point node = figure.GetNodePoint(kNodes[m]);
  const int base = slab ? node.y : node.x;
  auto pt = [&](int al, int ac) { return slab ? Point{al, ac} : Swap(Point{al, ac}); };
  place.start = pt(start, base);
  place.startTop = pt(start, base + sigma * Trunc(k * set.Wa[i]));
  // An Lb of zero marks a point load, so its end coincides with its start.
  if (!IsNonZero(set.Lb[i])) {
    place.end = place.start;
    place.endTop = place.startTop;
    return true;
  }
  const int end = start + Trunc(s * set.Lb[i]);
  place.end = pt(end, base);
  place.endTop = pt(end, base + sigma * Trunc(k * set.Wb[i]));
  return true;
}

int DrawMemberLoad(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                   const ArbDeadLoadRecord& set, int i, double largest) {
  MemberLoadPlace place;
  if (!PlaceMemberLoad(canvas, figure, set, i, largest, place)) return 0;
  const int d = set.Direction[i];
  // A point load is a single ordinate with its head on the member axis. A distributed load is a
  // band without a base line, with ordinates every 2 mm.
  if (!IsNonZero(set.Lb[i])) {
    Line(dc, place.start, place.startTop);
    DrawArrowHead(dc, canvas, place.start.x, place.start.y, d);
    return 0;
  }
  DrawLoadBand(dc, canvas, place.start, place.startTop, place.end, place.endTop, d, 0, 2);
  return 0;
}

int DrawCornerMoment(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int member, int sense) {
  const int rx = canvas.MmToPixelsX(5), ry = canvas.MmToPixelsY(5);
  struct Corner {
    int outline;
    int e1x, e1y, e2x, e2y;  // arc ends relative to the corner, in radii
    int dir4, dir5;
  };
  // One row per corner 11 .. 14: the outline point index, the arc ends as offsets in radii from
  // the corner, and the arrow directions for senses 4 and 5. For corner 11, e1 lies ry above the
  // corner and e2 lies rx left of it.
  static const Corner kCorners[4] = {
      {0, 0, -1, -1, 0, 0, 3}, {3, 1, 0, 0, -1, 2, 0}, {1, -1, 0, 0, 1, 3, 1}, {2, 0, 1, 1, 0, 1, 2}};
  if (member < 11 || member > 14) return 0;
  const Corner& k = kCorners[member - 11];
  const Point c = figure.GetOutlinePoint(k.outline);
  const Point e1{c.x + k.e1x * rx, c.y + k.e1y * ry};
  const Point e2{c.x + k.e2x * rx, c.y + k.e2y * ry};
  dc.Arc(ArcBox(c.x, c.y, rx, ry), e1, e2);
  // Sense 4 puts the head at e2 and sense 5 at e1; any other sense draws the arc alone.
  if (sense == 4) DrawArrowHead(dc, canvas, e2.x, e2.y, k.dir4);
  if (sense == 5) DrawArrowHead(dc, canvas, e1.x, e1.y, k.dir5);
  return 0;
}

int DrawMemberMoment(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int member, int sense,
                     double distance) {
  if (member < 20 || member > 25 || (sense != 4 && sense != 5)) return 0;
  const int cells = figure.GetCellCount();
  // The middle walls 24 and 25 need at least 2 and 3 cells respectively; otherwise nothing is
  // drawn.
  if ((member == 24 && cells < 2) || (member == 25 && cells < 3)) return 0;
  const int rx = canvas.MmToPixelsX(5), ry = canvas.MmToPixelsY(5);
  // distance in metres becomes pixels along the member: scale * 1000 * distance.
  const int a = Trunc(figure.GetScale() * 1000.0 * distance);
  Point m;
  switch (member) {
    case 20: m = figure.GetOutlinePoint(0); m.x += a; break;
    case 21: m = figure.GetOutlinePoint(1); m.x += a; break;
    case 22: m = figure.GetOutlinePoint(0); m.y += a; break;
    case 23: m = figure.GetOutlinePoint(3); m.y += a; break;
    case 24: m = figure.GetNodePoint(4); m.y += a; break;
    default: m = figure.GetNodePoint(6); m.y += a; break;
  }
  // Members 20 and 21 lie on slabs. There the arc ends c and d sit ry below and above the moment
  // point; on walls they sit rx right and left of it.
  const bool slab = member <= 21;
  const Point c = slab ? Point{m.x, m.y + ry} : Point{m.x + rx, m.y};
  const Point d = slab ? Point{m.x, m.y - ry} : Point{m.x - rx, m.y};
  const Rect box = ArcBox(m.x, m.y, rx, ry);
  // The head is always at c. Sense 4 runs the arc from c to d, and sense 5 from d to c.
  if (sense == 4) {
    DrawArrowHead(dc, canvas, c.x, c.y, slab ? 2 : 0);
    dc.Arc(box, c, d);
  } else {
    DrawArrowHead(dc, canvas, c.x, c.y, slab ? 3 : 1);
    dc.Arc(box, d, c);
  }
  return 0;
}

int DrawArbitraryLoadFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims, const ArbDeadLoadRecord& set,
                            int selected, int mode, int centre) {
  (void)mode;
  // Without a first dimension no box exists, so nothing is drawn and 0 is returned.
  if (!IsNonZero(dims.Dim[0])) return 0;
  CFigureFonts fonts;
  CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  int width = canvas.MmToPixelsX(0.2);
  // A pen narrower than one pixel is widened to 1.
  if (width == 0) width = 1;
  const Pen black{PenStyle::Solid, width, Rgb(0, 0, 0)};
  const Pen red{PenStyle::Solid, width, kSelectedLoadColour};
  const Pen blue{PenStyle::Solid, width, kLoadColour};
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  const Pen oldPen = dc.SelectPen(black);
  Rect frame;
  double scale = 0.0;
  const int result = FitLoadFigure(canvas, rect, frame, scale, dims, centre);
  CBoxFigure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, GetCellCount(), scale, dims.Dim);
  // Flags 0x34 select the section (0x10) drawn in the grey pen (0x04) and the axes (0x20). Without
  // 0x100 the axes are solid, so the 0.1 mm unit does not change them.
  figure.Draw(dc, canvas.MmToPixelsX(0.1), 0x34);
  double largest = LargestLoadIntensity(set);
  // With no positive intensity, the fallback uses the largest magnitude. This stays 0 only when
  // every force intensity is 0, and then DrawMemberLoad draws nothing.
  if (largest <= 0.0) {
    // No positive intensity: the largest magnitude sets the scale, so loads given with
    // negative intensities still show.
    const int count = set.Count < 0 ? 0 : set.Count > kArbDeadLoadMax ? kArbDeadLoadMax : set.Count;
    for (int i = 0; i < count; ++i)
      if (set.Member[i] >= 0 && set.Member[i] <= 5) largest = std::max({largest, std::fabs(set.Wa[i]), std::fabs(set.Wb[i])});
  }
  dc.SelectPen(blue);
  const int n = set.Count < 0 ? 0 : set.Count > kArbDeadLoadMax ? kArbDeadLoadMax : set.Count;
  for (int i = 0; i < n; ++i) {
    std::string message, field;
    // A load that fails CheckDeadLoads is skipped; its message and field are discarded.
    if (CheckDeadLoads(set, i, message, field) != 0) continue;
    // Only the selected load is drawn red; the pen goes back to blue right after it.
    if (i == selected) dc.SelectPen(red);
    const int m = set.Member[i];
    // Member codes 0 .. 5 are force loads, 11 .. 14 corner moments and 20 .. 25 member moments;
    // any other code draws nothing. For moments, the Direction value serves as the sense.
    if (m >= 0 && m <= 5)
      DrawMemberLoad(dc, canvas, figure, set, i, largest);
    else if (m >= 11 && m <= 14)
      DrawCornerMoment(dc, canvas, figure, m, set.Direction[i]);
    else if (m >= 20 && m <= 25)
      DrawMemberMoment(dc, canvas, figure, m, set.Direction[i],
                       m >= 24 ? set.La[i] - dims.Dim[0] / 2.0 : set.La[i]);  // middle walls: from the axis
    if (i == selected) dc.SelectPen(blue);
  }
  // The caller's font and pen are put back before returning the fit's spare.
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
  return result;
}

}  // namespace vek

namespace vek {

// The points start 0.4 mm off the frame nodes, so the first end-load arrow starts just clear of
// the node.
void GetLoadStackPoints(const CFigureCanvas& canvas, const CBoxFigure& figure, Point points[8]) {
  const int dx = canvas.MmToPixelsX(0.4), dy = canvas.MmToPixelsY(0.4);
  const Point n0 = figure.GetNodePoint(0), n1 = figure.GetNodePoint(1);
  const Point n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  points[0] = {n0.x - dx, n0.y};
  points[1] = {n2.x + dx, n2.y};
  points[2] = {n1.x - dx, n1.y};
  points[3] = {n3.x + dx, n3.y};
  points[4] = {n0.x, n0.y - dy};
  points[5] = {n1.x, n1.y + dy};
  points[6] = {n2.x, n2.y - dy};
  points[7] = {n3.x, n3.y + dy};
}

// The head is at the first point, so callers pass the tip first.
void DrawArrowLine(DeviceContext& dc, const CFigureCanvas& canvas, int x1, int y1, int x2, int y2, int direction) {
  dc.MoveTo({x1, y1});
  dc.LineTo({x2, y2});
  DrawArrowHead(dc, canvas, x1, y1, direction);
}

void DrawCornerMomentArc(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int corner,
                         int direction) {
  if (corner < 11 || corner > 14) return;
  static const int kOutline[4] = {0, 3, 1, 2};
  const Point c = figure.GetOutlinePoint(kOutline[corner - 11]);
  const int rx = canvas.MmToPixelsX(5), ry = canvas.MmToPixelsY(5);
  // The arc ends sit at 45 degrees on the ellipse: with rx = 20, offX = trunc(0.7071 * 20) = 14.
  const int offX = Trunc(std::sin(3.14159265358979323846 / 4) * rx);
  const int offY = Trunc(std::sin(3.14159265358979323846 / 4) * ry);
  // Corners 11 and 13 arc on the left, from upper-left s to lower-left e. Corners 12 and 14 arc on
  // the right, from lower-right s to upper-right e.
  const bool left = corner == 11 || corner == 13;
  const Point s = left ? Point{c.x - offX, c.y - offY} : Point{c.x + offX, c.y + offY};
  const Point e = left ? Point{c.x - offX, c.y + offY} : Point{c.x + offX, c.y - offY};
  dc.Arc(Rect{c.x - rx, c.y - ry, c.x + rx, c.y + ry}, s, e);
  const int a = canvas.MmToPixelsX(0.4), l = canvas.MmToPixelsY(1.5);
  Point head[3];
  // The arrowheads are built here with slanted wings. With a direction other than 4 or 5 the arc
  // stays without a head.
  if (direction == 4 && left) {
    head[0] = {e.x - a, e.y - l}; head[1] = e; head[2] = {e.x - l, e.y - 2 * a};
  } else if (direction == 5 && left) {
    head[0] = {s.x - l, s.y + a}; head[1] = s; head[2] = {s.x - 2 * a, s.y + l};
  } else if (direction == 4) {
    head[0] = {e.x + a, e.y + l}; head[1] = e; head[2] = {e.x + l, e.y + 2 * a};
  } else if (direction == 5) {
    head[0] = {s.x + l, s.y - 2 * a}; head[1] = s; head[2] = {s.x + a, s.y - l};
  } else {
    return;
  }
  dc.Polyline(head, 3);
}

Point DrawFrameMemberLoad(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                          const double item[9], int member, double k, int positive, int startAlong,
                          int baseLine) {
  static const int kOpposite[4] = {1, 0, 3, 2};
  // When either intensity is negative, the direction flips through kOpposite (0 and 1, 2 and 3)
  // and the intensities are drawn by magnitude. positive & 3 keeps the index in range.
  const int d = item[2] >= 0.0 && item[3] >= 0.0 ? positive : kOpposite[positive & 3];
  const int sigma = d == 0 || d == 3 ? -1 : 1;
  const double s = figure.GetScale() * 1000.0;
  const bool slab = member <= 1;
  static const int kNodes[6] = {0, 1, 0, 2, 4, 6};
  const Point node = figure.GetNodePoint(kNodes[member]);
  // Along: slabs x from the left wall axis, walls y downward from the top-slab axis.
  const int origin = slab ? figure.GetAxisX(0) : figure.GetSlabAxisY(0);
  // Zero means "not given" for both baseLine and startAlong, so the member axis and the computed
  // start are used.
  const int base = baseLine != 0 ? baseLine : slab ? node.y : node.x;
  auto pt = [&](int al, int ac) { return slab ? Point{al, ac} : Point{ac, al}; };
  const int start = startAlong != 0 ? startAlong : origin + Trunc(s * item[0]);
  const Point p = pt(start, base);
  const Point q = pt(start, base + sigma * Trunc(k * std::fabs(item[2])));
  // A length under 1e-10 is a point load: the arrow's tip is on the axis and its tail q is
  // returned.
  if (std::fabs(item[1]) < 1e-10) {
    DrawArrowLine(dc, canvas, p.x, p.y, q.x, q.y, d);
    return q;
  }
  // For a band, the load-line end t is returned, so a caller can place the next load from it.
  const int end = start + Trunc(s * item[1]);
  const Point r = pt(end, base);
  const Point t = pt(end, base + sigma * Trunc(k * std::fabs(item[3])));
  DrawLoadBand(dc, canvas, p, q, r, t, d, 0, 2);
  return t;
}

void DrawArbitraryLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                            const double* const items[6], const int count[6], double k, Point* shared) {
  Point own[8];
  // Without a shared stack, fresh points are used and are lost afterwards. A shared stack is
  // updated in place, so a later call continues from where this one left off.
  if (shared == nullptr) GetLoadStackPoints(canvas, figure, own);
  Point* stack = shared != nullptr ? shared : own;
  const double s = figure.GetScale() * 1000.0;
  // Stacks a concentrated end load at stack point i: slabs vertical (positive down), walls
  // horizontal (positive toward +x); the arrow's tip on the point, the point moved to its tail
  // when the arrow points at the box, else the arrow drawn outward from the point.
  auto stackLoad = [&](int i, double value, bool vertical) {
    const int length = Trunc(k * std::fabs(value));
    // An end load that rounds to zero pixels draws nothing and leaves the point where it is.
    if (length == 0) return;
    Point& p = stack[i];
    // A vertical arrow has its head on p pointing down for a positive value, or on its upper end
    // pointing up for a negative one. Either way the point moves up by length.
    if (vertical) {
      const bool down = value >= 0.0;
      DrawArrowLine(dc, canvas, p.x, down ? p.y : p.y - length, p.x, down ? p.y - length : p.y, down ? 0 : 1);
      p.y -= length;
    } else {
      // Points 4 and 5 lie at the left nodes, 6 and 7 at the right nodes. A load toward +x on the
      // left side points at the box, so its head is on p. In every case the point moves outward to
      // far.
      const bool leftSide = i <= 5;
      const bool right = value >= 0.0;
      const int outward = leftSide ? -length : length;
      const Point far{p.x + outward, p.y};
      if (right == leftSide)  // pointing at the box
        DrawArrowLine(dc, canvas, p.x, p.y, far.x, far.y, right ? 3 : 2);
      else
        DrawArrowLine(dc, canvas, far.x, far.y, p.x, p.y, right ? 3 : 2);
      p = far;
    }
  };
  // Each item is nine doubles at stride 9 within items[m]; a null table for a member is skipped.
  for (int m = 0; m < 6; ++m) {
    if (!items[m]) continue;
    for (int i = 0; i < count[m]; ++i) {
      const double* d = items[m] + 9 * i;
      // An item with any moment is drawn only as moments, and its force values are skipped. A
      // point moment wins. Otherwise slab-end moments go to the corners, and wall-end moments
      // without a point moment draw nothing.
      if (IsNonZero(d[6]) || IsNonZero(d[7]) || IsNonZero(d[8])) {
        if (IsNonZero(d[8])) {
          // The member moment at its place from the outer face (slabs and side walls) or
          // from the top-slab axis (middle walls); clockwise when negative.
          double a = d[0];
          // Adds the axis offset in metres, so a is measured from the outer face as
          // DrawMemberMoment expects. Example: an axis 10 px inside the outline with s = 50 px/m
          // adds 0.2 m.
          if (m == 0 || m == 1) a += (figure.GetAxisX(0) - figure.GetOutlinePoint(0).x) / s;
          if (m == 2 || m == 3) a += (figure.GetSlabAxisY(0) - figure.GetOutlinePoint(0).y) / s;
          DrawMemberMoment(dc, canvas, figure, 20 + m, d[8] < 0.0 ? 4 : 5, a);
        } else if (m <= 1) {
          // Slab-end moments at the corners, counter-clockwise when positive.
          const double v = IsNonZero(d[6]) ? d[6] : d[7];
          // The top slab (m 0) maps to corners 11 and 12, the bottom slab to 13 and 14. A start
          // moment d[6] goes to the left corner, otherwise d[7] goes to the right one.
          const int corner = (m == 0 ? 11 : 13) + (IsNonZero(d[6]) ? 0 : 1);
          DrawCornerMoment(dc, canvas, figure, corner, v >= 0.0 ? 4 : 5);
        }
        continue;
      }
      // Slab loads point down (0) and wall loads point right (3) when their intensities are not
      // negative.
      DrawFrameMemberLoad(dc, canvas, figure, d, m, k, m <= 1 ? 0 : 3);
      // End loads are stacked only for members 0 .. 3; the middle walls have no stack points.
      if (m <= 3) {
        static const int kStack[4][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
        stackLoad(kStack[m][0], d[4], m <= 1);
        stackLoad(kStack[m][1], d[5], m <= 1);
      }
    }
  }
}

}  // namespace vek
