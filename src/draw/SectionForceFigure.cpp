#include "draw/SectionForceFigure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/design/DesignForces.h"
#include "draw/FigureFontsDC.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

int PointCount(const MemberPointsRecord& p) { return std::clamp(p.Count, 0, kMemberPointMax); }

// trunc(v) for a finite v in int range, else 0: a damaged table never draws off the page.
int TruncPixels(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e8) return 0;
  return static_cast<int>(v);
}

struct MemberBase {
  int start, end, sign, alignment;
};
// Node numbers of CBoxFigure::GetNodePoint: 2j top and 2j+1 bottom of wall axis j.
constexpr MemberBase kMembers[kMemberGroupCount] = {
    {0, 2, +1, 8}, {1, 3, -1, 1}, {1, 0, +1, 1}, {3, 2, -1, 8}, {5, 4, +1, 8}, {7, 6, +1, 8},
};

// A value waiting for its place, written once every member's lines are drawn: its text, the
// anchor of DrawLabel, its alignment and turn, and the step along its member between the
// places it may move to.
struct LabelRequest {
  std::string text;
  Point anchor;
  int alignment;
  int vertical;
  int dx, dy;
};

// Writes each value at its anchor, or where something drawn or written lies there (a member
// axis, an ordinate, another value at the same joint) at the nearest clear place along its
// member, onward before back; where none is clear, at the nearest place clear of the other
// values.
void PlaceLabels(DeviceContext& dc, CFigureCanvas& canvas, const std::vector<LabelRequest>& requests) {
  constexpr int kSteps = 4;
  for (const LabelRequest& r : requests) {
    CFigureCanvas::LabelSpot spots[2 * kSteps + 1];
    int n = 0;
    spots[n++] = {r.anchor.x, r.anchor.y, r.alignment};
    for (int j = 1; j <= kSteps; ++j)
      for (int side : {+1, -1}) spots[n++] = {r.anchor.x + side * j * r.dx, r.anchor.y + side * j * r.dy, r.alignment};
    canvas.DrawLabelAtClearSpot(dc, spots, n, r.text.c_str(), r.vertical);
  }
}

// One member's diagram in (u along the member, v across it): on slabs u = x and v = y, on
// walls u = y and v = x.  Its lines are noted with the canvas and its values handed to
// `labels`, so every value is written clear of every member's lines.
class MemberDiagram {
 public:
  MemberDiagram(DeviceContext& dc, CFigureCanvas& canvas, const CBoxFigure& figure, const DimBoxRecord& dims, int m,
                int mode, double k, std::vector<LabelRequest>& labels)
      : dc_(dc), canvas_(canvas), figure_(figure), dims_(dims), m_(m), mode_(mode), k_(k), labels_(labels) {
    const MemberDiagramGeometry g = GetMemberGeometry(figure, m, mode);
    slab_ = m <= 1;
    us_ = slab_ ? g.start.x : g.start.y;
    ue_ = slab_ ? g.end.x : g.end.y;
    axis_ = slab_ ? g.start.y : g.start.x;
    sign_ = g.sign;
    alignment_ = g.alignment;
    pxPerM_ = figure.GetScale() * 1000.0;
    cells_ = figure.GetCellCount();
  }

  // Along coordinate of a position (slabs rightward, walls upward) and tip of a value.
  int U(double position) const { return slab_ ? us_ + TruncPixels(pxPerM_ * position) : us_ - TruncPixels(pxPerM_ * position); }
  int Tip(double value) const { return axis_ + sign_ * TruncPixels(k_ * value); }
  Point P(int u, int v) const { return slab_ ? Point{u, v} : Point{v, u}; }
  void Line(int u1, int v1, int u2, int v2) {
    dc_.MoveTo(P(u1, v1));
    dc_.LineTo(P(u2, v2));
    canvas_.NoteLine(P(u1, v1), P(u2, v2));
  }
  void Ordinate(int u, double value) { Line(u, axis_, u, Tip(value)); }
  void Label(int u, int v, double value) {
    // A step of a character height along the member: the text's width on a slab (where it
    // runs across the slab) and its height on a wall.
    const int step = canvas_.Fonts().GetHalfHeight(0) * 2;
    labels_.push_back({CFigureCanvas::FormatValue("%4.2lf", value), P(u, v), alignment_, slab_ ? 1 : 0,
                       slab_ ? step : 0, slab_ ? 0 : -step});
  }
  // Anchor of an end value: moments at the axis when positive, shears at the tip.
  int EndAnchor(double value) const {
    const bool positive = value > 0;
    if (mode_ == kForceMoment) return positive ? axis_ : Tip(value);
    return positive ? Tip(value) : axis_;
  }

  void Draw(const MemberPointsRecord& pts, const double* values, const double* checks, int checkCount) {
    const int n = PointCount(pts);
    if (n < 1) return;
    const bool outer = m_ <= 3;
    const double* x = pts.Position;
    const double wallPos[2] = {ExistingAxisSpan(dims_, cells_, 0),
                               ExistingAxisSpan(dims_, cells_, 0) + ExistingAxisSpan(dims_, cells_, 1)};
    const int walls = slab_ ? cells_ - 1 : 0;
    int nextWall = 0;
    const int checkKind = mode_ == kForceShear ? GetShearCheckKind() : 0;

    int prevU = us_;
    int prevV = Tip(values[0]);
    Line(us_, axis_, us_, prevV);
    if (outer) Label(us_, EndAnchor(values[0]), values[0]);
    for (int i = 1; i < n; ++i) {
      int u = i == n - 1 ? ue_ : U(x[i]);
      const int v = Tip(values[i]);
      const bool doublePoint = CompareTol(x[i], x[i - 1]) == 0;
      if (nextWall < walls && CompareTol(x[i], wallPos[nextWall]) == 0) {
        u = figure_.GetNodePoint(4 + 2 * nextWall).x;
        Ordinate(u, values[i]);
        if (doublePoint) {
          const double a = values[i], b = values[i - 1];
          int anchor;
          if (mode_ == kForceMoment)
            anchor = (a > 0 && b > 0) ? axis_ : Tip(std::min(a, b));
          else
            anchor = (a < 0 && b < 0) ? axis_ : Tip(std::max(a, b));
          Label(u, anchor, LargerMagnitude(a, b));
          ++nextWall;
        }
      } else if (checkKind > 1 && doublePoint) {
        if (IsListedPosition(x[i], checks, checkCount)) Ordinate(u, values[i]);
        const bool positive = values[i] > 0;
        const int anchor = m_ >= 4 ? (positive ? axis_ : v) : (positive ? v : axis_);
        Label(u, anchor, LargerMagnitude(values[i], values[i - 1]));
      }
      Line(prevU, prevV, u, v);
      prevU = u;
      prevV = v;
    }
    Line(prevU, axis_, prevU, prevV);
    if (!outer) return;
    Label(prevU, EndAnchor(values[n - 1]), values[n - 1]);
    if (mode_ == kForceMoment) DrawTurningValues(pts, values, wallPos);
  }

 private:
  // The point ranges of the member's spans: slabs one per cell, ending at the first copy of
  // each middle-wall joint; walls the whole wall.
  int SpanRanges(const MemberPointsRecord& pts, const double wallPos[2], int first[3], int last[3]) const {
    const int n = PointCount(pts);
    if (!slab_) {
      first[0] = 0, last[0] = n - 1;
      return 1;
    }
    int spans = 0, start = 0;
    for (int w = 0; w < cells_ - 1; ++w) {
      int at = -1;
      for (int i = start; i < n; ++i)
        if (CompareTol(pts.Position[i], wallPos[w]) == 0) {
          at = i;
          break;
        }
      if (at < 0) break;
      first[spans] = start, last[spans++] = at;
      start = at + 1;
    }
    first[spans] = start, last[spans++] = n - 1;
    return spans;
  }

  void DrawTurningValues(const MemberPointsRecord& pts, const double* values, const double wallPos[2]) {
    int first[3], last[3];
    const int spans = SpanRanges(pts, wallPos, first, last);
    const double end = slab_ ? ExistingTotalSpan(dims_, cells_) : dims_.AxisSpan[3];
    for (int s = 0; s < spans; ++s) {
      if (first[s] > last[s]) continue;
      int iMin = -1, iMax = -1;
      const double vMin = FindLocalMinimum(pts.Position, values, first[s], last[s], iMin);
      const double vMax = FindLocalMaximum(pts.Position, values, first[s], last[s], iMax);
      const bool hasMin = vMin <= 1e100 && iMin >= 0;
      const bool hasMax = vMax >= -1e100 && iMax >= 0;
      int chosen[2] = {-1, -1};
      if (!hasMin && !hasMax) continue;
      if (hasMin && hasMax && iMin == iMax)
        chosen[0] = iMin;
      else if (!hasMin)
        chosen[0] = iMax;
      else if (!hasMax)
        chosen[0] = iMin;
      else if (vMin < 0 && vMax > 0)
        chosen[0] = iMin, chosen[1] = iMax;
      else
        chosen[0] = std::fabs(vMin) > std::fabs(vMax) ? iMin : iMax;
      for (int i : chosen) {
        if (i < 0) continue;
        const double x = pts.Position[i];
        if (CompareTol(x, 0.0) == 0 || CompareTol(x, end) == 0) continue;
        if (slab_ && ((cells_ >= 2 && CompareTol(x, wallPos[0]) == 0) || (cells_ == 3 && CompareTol(x, wallPos[1]) == 0)))
          continue;
        const int u = U(x);
        Ordinate(u, values[i]);
        Label(u, values[i] > 0 ? axis_ : Tip(values[i]), values[i]);
      }
    }
  }

  DeviceContext& dc_;
  CFigureCanvas& canvas_;
  const CBoxFigure& figure_;
  const DimBoxRecord& dims_;
  int m_, mode_;
  double k_;
  bool slab_ = true;
  int us_ = 0, ue_ = 0, axis_ = 0, sign_ = 1, alignment_ = 8, cells_ = 1;
  double pxPerM_ = 0;
  std::vector<LabelRequest>& labels_;
};

// Notes the axes of the members the figure has (the diagrams' base lines) with the canvas.
void NoteAxes(CFigureCanvas& canvas, const CBoxFigure& figure) {
  for (int m = 0; m < figure.GetCellCount() + 3; ++m) {
    const MemberDiagramGeometry g = GetMemberGeometry(figure, m, kForceMoment);
    canvas.NoteLine(g.start, g.end);
  }
}

}  // namespace

double LargerMagnitude(double a, double b) { return CompareTol(std::fabs(b), std::fabs(a)) > 0 ? b : a; }

int IsListedPosition(double x, const double* list, int n) {
  for (int i = 0; i < n; ++i)
    if (CompareTol(x, list[i]) == 0) return 1;
  return 0;
}

double MaxAbsMemberValue(const double (*values)[kMemberPointMax], const MemberPointsRecord* points) {
  double m = 0;
  for (int g = 0; g < kMemberGroupCount; ++g)
    for (int i = 0; i < PointCount(points[g]); ++i)
      if (std::isfinite(values[g][i])) m = std::max(m, std::fabs(values[g][i]));
  return m;
}

int GetMemberShearPositions(const double p[20], int member, const DimBoxRecord& dims, int cells, double out[6]) {
  cells = std::clamp(cells, 1, 3);
  if (member == 0 || member == 1) {
    const int m = member;
    const double total = ExistingTotalSpan(dims, cells);
    out[0] = p[10 * m];
    for (int j = 1; j <= 2 * cells - 1; ++j) {
      if (j == 2 * cells - 1) {
        out[j] = total - p[10 * m + 1];
        break;
      }
      double support = 0;
      for (int c = 0; c < (j + 1) / 2; ++c) support += ExistingAxisSpan(dims, cells, c);
      out[j] = j % 2 == 1 ? support - p[10 * m + j + 1] : support + p[10 * m + j + 1];
    }
    return 2 * cells;
  }
  static const int kFromBottom[4] = {7, 9, 17, 19};
  static const int kFromTop[4] = {6, 8, 16, 18};
  if (member < 2 || member > 5) return 0;
  out[0] = p[kFromBottom[member - 2]];
  out[1] = dims.AxisSpan[3] - p[kFromTop[member - 2]];
  return 2;
}

int FitBoxFrame(const Rect& rect, const double* dims, const double* extra, Rect& frame, double& scale) {
  const int qx = rect.Width() / 4, qy = rect.Height() / 4;
  frame = Rect{rect.left + qx, rect.top + qy, rect.right - qx, rect.bottom - qy};
  double w = 0, h = 0;
  for (int i = 3; i <= 9; ++i) w += dims[i];
  if (extra) w += extra[0] + extra[5];
  for (int i = 0; i <= 2; ++i) h += dims[i];
  w *= 1000.0;
  h *= 1000.0;
  const double sx = w > 0 ? frame.Width() / w : HUGE_VAL;
  const double sy = h > 0 ? frame.Height() / h : HUGE_VAL;
  scale = sx < sy ? sx : sy;
  if (!std::isfinite(scale)) scale = 0;
  frame.right = frame.left + TruncPixels(w * scale);
  frame.bottom = frame.top + TruncPixels(h * scale);
  if (sx < sy) {
    const int dy = (rect.Height() - frame.Height() - 2 * qy) / 2;
    frame.top += dy;
    frame.bottom += dy;
    return dy;
  }
  const int dx = (rect.Width() - frame.Width() - 2 * qx) / 2;
  frame.left += dx;
  frame.right += dx;
  return 0;
}

int FitBoxFrame(const Rect& rect, const DimBoxRecord& dims, const double extra[10], Rect& frame, double& scale) {
  return FitBoxFrame(rect, dims.Dim, extra, frame, scale);
}

MemberDiagramGeometry GetMemberGeometry(const CBoxFigure& figure, int m, int mode) {
  MemberDiagramGeometry g;
  if (m < 0 || m >= kMemberGroupCount) return g;
  const MemberBase& b = kMembers[m];
  g.start = figure.GetNodePoint(b.start);
  g.end = figure.GetNodePoint(b.end);
  g.sign = mode == kForceShear ? -b.sign : b.sign;
  g.alignment = b.alignment;
  return g;
}

int DrawSectionForceFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                           const MemberPointsRecord* points, const ForceTable& table, int mode) {
  if (!IsNonZero(dims.Dim[0]) || points == nullptr) return 0;
  CFigureFonts fonts;
  CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  const Pen pen{PenStyle::Solid, std::max(1, canvas.MmToPixelsX(0.2)), Rgb(0, 0, 0)};
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  const Pen oldPen = dc.SelectPen(pen);

  const int cells = std::clamp(GetCellCount(), 1, 3);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  Rect frame;
  double scale = 0;
  const int offset = FitBoxFrame(rect, d, nullptr, frame, scale);
  CBoxFigure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, scale, d);
  figure.Draw(dc, canvas.MmToPixelsX(0.1), 0x20);
  const BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);

  const double(*values)[kMemberPointMax] = mode == kForceShear ? table.Shear : table.Moment;
  const double largest = MaxAbsMemberValue(values, points);
  const int t = std::min(frame.top - rect.top, frame.left - rect.left);
  const double k = largest > 0 ? t / (3.0 * largest) : 0.0;
  if (k > 0 && std::isfinite(k)) {
    double distances[20] = {};
    if (mode == kForceShear) {
      if (cndC.swShearPos[ShearAt2d] == 1)
        TwoDPositions(distances);
      else if (cndC.swShearPos[ShearAtHalfH] == 1)
        HalfHeightPositions(distances);
      else if (cndC.swShearPos[ShearArbitrary] == 1)
        std::copy(cndC.ShearPos, cndC.ShearPos + 20, distances);
    }
    // Every member's lines first, then the values clear of all of them.
    NoteAxes(canvas, figure);
    std::vector<LabelRequest> labels;
    for (int m = 0; m < cells + 3; ++m) {
      double checks[6] = {};
      const int count = mode == kForceShear ? GetMemberShearPositions(distances, m, dims, cells, checks) : 0;
      MemberDiagram diagram(dc, canvas, figure, dims, m, mode, k, labels);
      diagram.Draw(points[m], values[m], checks, count);
    }
    PlaceLabels(dc, canvas, labels);
  }
  dc.SetBackgroundMode(oldMode);
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
  return offset;
}

}  // namespace vek
