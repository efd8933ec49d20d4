#include "draw/SectionForceFigure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/design/DesignForces.h"
#include "draw/FigureFontsDC.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

int Trunc(double v) { return static_cast<int>(v); }

void Line(DeviceContext& dc, Point a, Point b) {
  dc.MoveTo(a);
  dc.LineTo(b);
}

}  // namespace

int FitBoxFrame(const Rect& rect, const DimBoxRecord& dims, const double extra[10], Rect& frame, double& scale) {
  const int qx = rect.Width() / 4, qy = rect.Height() / 4;
  frame = Rect{rect.left + qx, rect.top + qy, rect.right - qx, rect.bottom - qy};
  double w = extra[0] + extra[5], h = 0.0;
  for (int k = 3; k <= 9; ++k) w += dims.Dim[k];
  for (int k = 0; k <= 2; ++k) h += dims.Dim[k];
  w *= 1000.0;
  h *= 1000.0;
  const double sx = w > 0 ? frame.Width() / w : HUGE_VAL;
  const double sy = h > 0 ? frame.Height() / h : HUGE_VAL;
  scale = sx < sy ? sx : sy;
  frame.right = frame.left + Trunc(w * scale);
  frame.bottom = frame.top + Trunc(h * scale);
  if (sx < sy) {
    const int dy = rect.Height() - frame.Height() - 2 * qy;
    frame.top += dy / 2;
    frame.bottom += dy / 2;
    return dy / 2;
  }
  const int dx = (rect.Width() - frame.Width() - 2 * qx) / 2;
  frame.left += dx;
  frame.right += dx;
  return 0;
}

void GetMemberGeometry(const CBoxFigure& figure, int m, int mode, Point& start, Point& end, int& sign,
                       int& alignment) {
  static const int kStart[6] = {0, 1, 1, 3, 5, 7}, kEnd[6] = {2, 3, 0, 2, 4, 6};
  static const int kSign[6] = {1, -1, 1, -1, 1, 1}, kAlign[6] = {8, 1, 1, 8, 8, 8};
  if (m < 0 || m > 5) return;
  start = figure.GetNodePoint(kStart[m]);
  end = figure.GetNodePoint(kEnd[m]);
  sign = mode == 1 ? -kSign[m] : kSign[m];
  alignment = kAlign[m];
}

int GetMemberShearPositions(const double d[20], int m, const DimBoxRecord& dims, int cells, double out[6]) {
  const double L1 = dims.AxisSpan[0], L2 = dims.AxisSpan[1], L3 = dims.AxisSpan[2], H0 = dims.AxisSpan[3];
  if (m == 0 || m == 1) {
    const int base = m == 0 ? 0 : 10;
    const int n = 2 * cells;
    out[0] = d[base];
    for (int k = 1; k < n; ++k) {
      double x = L1 + (k >= 3 ? L2 : 0.0) + (k >= 5 ? L3 : 0.0);
      const double s = k % 2 == 0 ? 1.0 : -1.0;
      x += s * (k == n - 1 ? d[base + 1] : d[base + k + 1]);
      out[k] = x;
    }
    return n;
  }
  static const int kBottom[4] = {7, 9, 17, 19}, kTop[4] = {6, 8, 16, 18};
  if (m < 2 || m > 5) return 0;
  out[0] = d[kBottom[m - 2]];
  out[1] = H0 - d[kTop[m - 2]];
  return 2;
}

double MaxAbsMemberValue(const double values[kMemberGroupCount][kMemberPointMax],
                         const MemberPointsRecord points[kMemberGroupCount]) {
  double largest = 0.0;
  for (int m = 0; m < kMemberGroupCount; ++m)
    for (int i = 0; i < points[m].Count && i < kMemberPointMax; ++i) largest = std::max(largest, std::fabs(values[m][i]));
  return largest;
}

double LargerMagnitude(double a, double b) { return CompareTol(std::fabs(a), std::fabs(b)) >= 0 ? a : b; }

int IsListedPosition(double x, const double* list, int count) {
  for (int i = 0; i < count; ++i)
    if (CompareTol(x, list[i]) == 0) return 1;
  return 0;
}

namespace {

struct Diagram {
  DeviceContext& dc;
  CFigureCanvas& canvas;
  const CBoxFigure& figure;
  double k;
  int m, mode, sign, alignment;
  bool slab;
  Point start, end;

  // The point on the axis at position p (the last point at the end node exactly).
  Point Axis(double p, bool last) const {
    if (last) return end;
    const double s = figure.GetScale() * 1000.0;
    return slab ? Point{start.x + Trunc(s * p), start.y} : Point{start.x, start.y - Trunc(s * p)};
  }
  Point Tip(Point axis, double v) const {
    const int o = sign * Trunc(k * v);
    return slab ? Point{axis.x, axis.y + o} : Point{axis.x + o, axis.y};
  }
  void Label(Point at, double v) {
    canvas.DrawLabel(dc, at.x, at.y, CFigureCanvas::FormatValue("%4.2lf", v), alignment, slab ? 1 : 0);
  }
};

}  // namespace

static void DrawMemberDiagram(Diagram& g, const MemberPointsRecord& pts, const double* v, const double* checks,
                              int checkCount, const DimBoxRecord& dims, int cells) {
  const int n = pts.Count;
  if (n <= 0) return;
  const double* p = pts.Position;
  const bool middle = g.m >= 4;
  auto axis = [&](int i) { return g.Axis(p[i], i == n - 1); };
  // Where the label of an end value goes.
  auto endLabel = [&](Point a, double value) {
    const Point tip = g.Tip(a, value);
    g.Label(g.mode == 0 ? (value > 0 ? a : tip) : (value > 0 ? tip : a), value);
  };
  Point prevTip = g.Tip(axis(0), v[0]);
  Line(g.dc, axis(0), prevTip);
  if (!middle) endLabel(axis(0), v[0]);
  // Middle-wall positions along the slabs.
  double walls[2] = {dims.AxisSpan[0], dims.AxisSpan[0] + dims.AxisSpan[1]};
  const int wallNodes[2] = {4, 6};
  int nextWall = 0;
  const int wallCount = g.slab ? cells - 1 : 0;
  for (int i = 1; i < n; ++i) {
    Point a = axis(i);
    bool atWall = false;
    if (nextWall < wallCount && CompareTol(p[i], walls[nextWall]) == 0) {
      atWall = true;
      a.x = g.figure.GetNodePoint(wallNodes[nextWall]).x;
      Line(g.dc, a, g.Tip(a, v[i]));
      if (CompareTol(p[i], p[i - 1]) == 0) {
        const double x = v[i], y = v[i - 1];
        Point at;
        if (g.mode == 0)
          at = x > 0 && y > 0 ? a : g.Tip(a, std::min(x, y));
        else
          at = x < 0 && y < 0 ? a : g.Tip(a, std::max(x, y));
        g.Label(at, LargerMagnitude(x, y));
        ++nextWall;
      }
    }
    if (!atWall && g.mode == 1 && GetShearCheckKind() > 1 && CompareTol(p[i], p[i - 1]) == 0) {
      if (IsListedPosition(p[i], checks, checkCount)) Line(g.dc, a, g.Tip(a, v[i]));
      const bool tipSide = middle ? !(v[i] > 0) : v[i] > 0;
      g.Label(tipSide ? g.Tip(a, v[i]) : a, LargerMagnitude(v[i], v[i - 1]));
    }
    const Point tip = g.Tip(a, v[i]);
    Line(g.dc, prevTip, tip);
    prevTip = tip;
  }
  const Point last = axis(n - 1);
  Line(g.dc, last, g.Tip(last, v[n - 1]));
  if (middle) return;
  endLabel(last, v[n - 1]);
  if (g.mode == 1) return;
  // Turning values of the spans (slabs) or of the whole wall.
  std::vector<int> sections;
  if (g.m == 0) sections = {0, 4, 7};
  if (g.m == 1) sections = {1, 5, 8};
  if (g.m == 2) sections = {2};
  if (g.m == 3) sections = {3};
  if (g.slab) sections.resize(cells);
  const double memberEnd = g.slab ? dims.AxisSpan[0] + dims.AxisSpan[1] + dims.AxisSpan[2] : dims.AxisSpan[3];
  for (int section : sections) {
    int first = 0, lastIndex = 0;
    if (!SpanPointRange(section, first, lastIndex)) continue;
    int iMin = -1, iMax = -1;
    const double vMin = FindLocalMinimum(p, v, first, lastIndex, iMin);
    const double vMax = FindLocalMaximum(p, v, first, lastIndex, iMax);
    std::vector<int> chosen;
    if (vMin > 1e100 && vMax < -1e100) continue;
    if (iMin == iMax && iMin >= 0)
      chosen = {iMin};
    else if (vMin > 1e100)
      chosen = {iMax};
    else if (vMax < -1e100)
      chosen = {iMin};
    else if (vMin < 0 && vMax > 0)
      chosen = {iMin, iMax};
    else
      chosen = {std::fabs(vMin) > std::fabs(vMax) ? iMin : iMax};
    for (int i : chosen) {
      if (i < 0 || i >= n) continue;
      if (CompareTol(p[i], 0.0) == 0 || CompareTol(p[i], memberEnd) == 0) continue;
      if (g.slab && IsListedPosition(p[i], walls, wallCount)) continue;
      const Point a = axis(i);
      const Point tip = g.Tip(a, v[i]);
      Line(g.dc, a, tip);
      g.Label(v[i] > 0 ? a : tip, v[i]);
    }
  }
}

int DrawSectionForceFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                           const MemberPointsRecord points[kMemberGroupCount], const ForceTable& forces, int mode) {
  if (!IsNonZero(dims.Dim[0])) return 0;
  CFigureFonts fonts;
  CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  int width = canvas.MmToPixelsX(0.2);
  if (width < 1) width = 1;
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  const Pen oldPen = dc.SelectPen(Pen{PenStyle::Solid, width, Rgb(0, 0, 0)});
  const double extra[10] = {};
  Rect frame;
  double scale = 0.0;
  const int offset = FitBoxFrame(rect, dims, extra, frame, scale);
  const int cells = GetCellCount();
  CBoxFigure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, scale, dims.Dim);
  figure.Draw(dc, canvas.MmToPixelsX(0.1), 0x20);
  const BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);
  const auto& values = mode == 0 ? forces.Moment : forces.Shear;
  const double vmax = MaxAbsMemberValue(values, points);
  if (vmax > 0.0) {
    const int t = std::min(frame.top - rect.top, frame.left - rect.left);
    const double k = t / (3.0 * vmax);
    double distances[20] = {};
    if (mode == 1) {
      if (cndC.swShearPos[ShearAt2d])
        TwoDPositions(distances);
      else if (cndC.swShearPos[ShearAtHalfH])
        HalfHeightPositions(distances);
      else if (cndC.swShearPos[ShearArbitrary])
        for (int s = 0; s < 20; ++s) distances[s] = cndC.ShearPos[s];
    }
    for (int m = 0; m < kMemberGroupCount; ++m) {
      Diagram g{dc, canvas, figure, k, m, mode, 1, 8, m <= 1, {}, {}};
      GetMemberGeometry(figure, m, mode, g.start, g.end, g.sign, g.alignment);
      double checks[6] = {};
      const int checkCount = mode == 1 ? GetMemberShearPositions(distances, m, dims, cells, checks) : 0;
      DrawMemberDiagram(g, points[m], values[m], checks, checkCount, dims, cells);
    }
  }
  dc.SetBackgroundMode(oldMode);
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
  return offset;
}

}  // namespace vek
