#include "draw/CheckPosFigures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/FigureFonts.h"
#include "draw/FigureFontsDC.h"
#include "draw/ScalingFigure.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

constexpr int kSchematicMember = 5;     // mm, every member of the schematic box
constexpr int kSchematicCellMax = 30;   // mm, the cell size the fit starts from
constexpr int kSchematicCellMin = 10;   // mm, the fit never goes below
constexpr int kAnchorMargin = 15;       // mm around the anchorage figure
constexpr int kAnchorNarrowMargin = 5;  // mm beside a wall without dimension

int Truncate(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

double TotalWidthMm(const double* d) {
  double sum = 0;
  for (int i = 3; i <= 9; ++i) sum += d[i];
  return sum * 1000;
}

double TotalHeightMm(const double* d) { return (d[0] + d[1] + d[2]) * 1000; }

// The fonts, canvas and pen of one paint: the normal font and a solid black pen of 0.2 mm
// (at least one pixel) are selected for its life, the previous ones given back after.
class PaintScope {
 public:
  explicit PaintScope(DeviceContext& dc) : dc_(dc), canvas_(fonts_) {
    CreateFigureFonts(fonts_, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
    const int width = std::max(1, canvas_.MmToPixelsX(0.2));
    oldFont_ = dc.SelectFont(GetNormalFont(fonts_));
    oldPen_ = dc.SelectPen({PenStyle::Solid, width, Rgb(0, 0, 0)});
  }
  ~PaintScope() {
    dc_.SelectFont(oldFont_);
    dc_.SelectPen(oldPen_);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  CFigureCanvas& Canvas() { return canvas_; }
  // The line unit of the box figures: 0.1 mm.
  int Unit() const { return canvas_.MmToPixelsX(0.1); }

 private:
  DeviceContext& dc_;
  CFigureFonts fonts_;
  CFigureCanvas canvas_;
  Font oldFont_;
  Pen oldPen_;
};

bool HasBox(const double* dims) { return dims != nullptr && IsNonZero(dims[0]); }

// The schematic box with the check positions of the flags.
template <class Figure>
void DrawSchematicPositions(DeviceContext& dc, const Rect& rect, const double* dims, int positionFlags) {
  PaintScope scope(dc);
  double d[kBoxDimensionCount];
  std::copy(dims, dims + kBoxDimensionCount, d);
  Rect frame;
  double scale = 0;
  FitSchematicBox(scope.Canvas(), rect, frame, scale, d);
  if (!(scale > 0)) return;
  Figure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, GetCellCount(), scale, d);
  figure.DrawPositions(dc, scope.Canvas(), scope.Unit(), 0x131 | positionFlags);
}

// The anchorage dimensions of one figure: texts, end marks and distances.
class AnchorDimensions {
 public:
  AnchorDimensions(DeviceContext& dc, CFigureCanvas& canvas, const CBoxAnchorFigure& figure, const double* lengths)
      : dc_(dc), canvas_(canvas), figure_(figure), lengths_(lengths) {
    style_ = GetFigureStyle() == 1 ? 0x10000 : 0x20000;
  }

  void Draw() {
    for (int i : {0, 1}) Slab(i, 0);
    for (int i : {10, 11}) Slab(i, 1);
    const int cells = figure_.GetCellCount();
    for (int r = 2; r < 2 * cells; r += 2) {
      MiddleWall(r, 0);
      MiddleWall(r + 10, 1);
    }
    Wall(0);
    Wall(1);
  }

 private:
  bool Present(int i) const { return figure_.GetAnchorLength(i) >= 0; }
  std::string Text(int i) const { return CFigureCanvas::FormatWhole(lengths_[i]); }
  int SlabFlags(int side) const { return style_ | (side == 0 ? 0x10 : 0x1010); }
  // The slab bars' line: the mark size outside the slab axis.
  int BarY(int side) const {
    const int sigma = side == 0 ? 1 : -1;
    return figure_.GetSlabAxisY(side) - sigma * figure_.GetMarkSize();
  }

  void Slab(int i, int side) {
    if (!Present(i)) return;
    const int y = BarY(side), x = figure_.GetAnchorCoord(i);
    const std::string text = Text(i);
    canvas_.DrawDimension(dc_, SlabFlags(side), canvas_.MmToPixelsY(10), canvas_.MmToPixelsY(1),
                          canvas_.MmToPixelsY(1), text.c_str(), {x, y}, {x + figure_.GetAnchorLength(i), y}, {0, 0},
                          1);
  }

  // Bars i (ending at the middle wall) and i + 1 (starting there): one chain when both are
  // cut off, else the one that is.
  void MiddleWall(int i, int side) {
    if (!(Present(i) && Present(i + 1))) {
      Slab(i, side);
      Slab(i + 1, side);
      return;
    }
    const int y = BarY(side), x = figure_.GetAnchorCoord(i);
    const int a = figure_.GetAnchorLength(i), b = figure_.GetAnchorLength(i + 1);
    const Point points[3] = {{x, y}, {x + a, y}, {x + a + b, y}};
    const std::string first = Text(i), second = Text(i + 1);
    const char* const texts[2] = {first.c_str(), second.c_str()};
    canvas_.DrawDimensionChain(dc_, SlabFlags(side), canvas_.MmToPixelsY(10), canvas_.MmToPixelsY(1),
                               canvas_.MmToPixelsY(1), texts, points, 3, {0, 0});
  }

  // A wall's bars run from the top slab axis down and from the bottom slab axis up.  A wall
  // whose top bar is not cut off (the bar runs through) gets no dimension; otherwise each
  // end that is cut off gets its length (a top without bars leaves the bottom's).
  void Wall(int wall) {
    const int first = wall == 0 ? 6 : 8;
    const int top = figure_.GetAnchorLength(first);
    if (top != kAnchorNoBar && top <= 0) return;
    const int sigma = wall == 0 ? 1 : -1;
    const int flags = style_ | (wall == 0 ? 0x2010 : 0x4010);
    const int x = figure_.GetAxisX(wall) - sigma * figure_.GetMarkSize();
    for (int i = first; i < first + 2; ++i) {
      if (!Present(i)) continue;
      const int y = figure_.GetAnchorCoord(i);
      const std::string text = Text(i);
      canvas_.DrawDimension(dc_, flags, canvas_.MmToPixelsX(10), canvas_.MmToPixelsX(1), canvas_.MmToPixelsX(1),
                            text.c_str(), {x, y}, {x, y + figure_.GetAnchorLength(i)}, {0, 0}, 1);
    }
  }

  DeviceContext& dc_;
  CFigureCanvas& canvas_;
  const CBoxAnchorFigure& figure_;
  const double* lengths_;
  int style_ = 0x20000;
};

}  // namespace

int FitSchematicBox(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, double* dims) {
  if (dims == nullptr) {
    frame = rect;
    scale = 0;
    return 0;
  }
  const int t = kSchematicMember;
  const int c = std::clamp(GetCellCount(), 1, 3);
  const int H = rect.Height(), W = rect.Width();
  int s = kSchematicCellMax;
  while (s > kSchematicCellMin && H <= canvas.MmToPixelsY(s + 30)) s -= 2;
  while (s > kSchematicCellMin && W <= canvas.MmToPixelsX(s * c + t * (c - 1) + 30)) s -= 2;

  // The schematic dimensions, in the units of the real ones: only the proportions count.
  ExistingCellDimensions(dims, c, dims);
  dims[0] = dims[2] = dims[6] = t;
  dims[1] = s;
  for (int k = 0; k < c; ++k) {
    dims[3 + k] = s;
    dims[7 + k] = t;
  }
  for (int h = 10; h < (c > 1 ? 18 : 14); h += 2) {
    const double leg = IsNonZero(dims[h]) ? t : 0;
    dims[h] = dims[h + 1] = leg;
  }

  const int w = canvas.MmToPixelsX((s + t) * c + t);
  const int h = canvas.MmToPixelsY(s + 2 * t);
  frame.left = rect.left + (W - w) / 2;
  frame.top = rect.top + (H - h) / 2;
  const double width = TotalWidthMm(dims), height = TotalHeightMm(dims);
  const double sx = w / width, sy = h / height;
  scale = sx < sy ? sx : sy;
  frame.right = frame.left + Truncate(width * scale);
  frame.bottom = frame.top + Truncate(height * scale);
  return 0;
}

int FitAnchorFigure(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, const double* dims,
                    const double* lengths, int centre) {
  if (dims == nullptr) {
    frame = rect;
    scale = 0;
    return 0;
  }
  const int left = lengths && lengths[6] < 0 ? kAnchorNarrowMargin : kAnchorMargin;
  const int right = lengths && lengths[8] < 0 ? kAnchorNarrowMargin : kAnchorMargin;
  const Rect inner{rect.left + canvas.MmToPixelsX(left), rect.top + canvas.MmToPixelsY(kAnchorMargin),
                   rect.right - canvas.MmToPixelsX(right), rect.bottom - canvas.MmToPixelsY(kAnchorMargin)};
  const int ew = canvas.MmToPixelsX(left + right);
  const int eh = canvas.MmToPixelsY(2 * kAnchorMargin);
  const double width = TotalWidthMm(dims), height = TotalHeightMm(dims);
  const FigureFrameFit fit = FitFigureFrame(rect, inner, width, height, ew, eh, centre);
  frame = fit.frame;
  scale = fit.scale;
  // The width limits when its scale is the smaller one; the frame then keeps its left.
  const bool widthLimits = width > 0 && (!(height > 0) || inner.Width() / width < inner.Height() / height);
  if (!widthLimits) return 0;
  const int spare = rect.Height() - frame.Height() - eh;
  return centre ? spare / 2 : spare;
}

void DrawAnchorDimensions(DeviceContext& dc, CFigureCanvas& canvas, const CBoxAnchorFigure& figure,
                          const double* lengths) {
  if (lengths == nullptr) return;
  AnchorDimensions(dc, canvas, figure, lengths).Draw();
}

int DrawShearPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, int flags) {
  if (!HasBox(dims)) return 0;
  DrawSchematicPositions<CBoxShearPosFigure>(dc, rect, dims,
                                             ((flags & 1) ? 0x1000000 : 0) | ((flags & 2) ? 0x2000000 : 0));
  return 0;
}

int DrawBendingPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, int mode) {
  if (!HasBox(dims)) return 0;
  const int set = mode == 0 ? 0x1000000 : mode == 1 ? 0x2000000 : mode == 2 ? 0x4000000 : 0;
  DrawSchematicPositions<CBoxBendPosFigure>(dc, rect, dims, set);
  return 0;
}

int DrawAnchorPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, const double* lengths, int penFlag,
                        int centre, const int* bars) {
  if (!HasBox(dims)) return 0;
  PaintScope scope(dc);
  const int cells = std::clamp(GetCellCount(), 1, 3);
  double d[kBoxDimensionCount];
  ExistingCellDimensions(dims, cells, d);
  Rect frame;
  double scale = 0;
  const int spare = FitAnchorFigure(scope.Canvas(), rect, frame, scale, d, lengths, centre);
  if (!(scale > 0)) return spare;  // a rectangle too small for any figure
  double lengthsMm[CBoxAnchorFigure::kPositionCount];
  int used[CBoxAnchorFigure::kPositionCount];
  for (int i = 0; i < CBoxAnchorFigure::kPositionCount; ++i) {
    lengthsMm[i] = lengths ? lengths[i] : -1;
    used[i] = AnchorCond.AnchorOn[i] == 1 ? 1 : 0;
  }
  CBoxAnchorFigure figure;
  figure.SetUpAnchor(frame.left, frame.top, frame.right, frame.bottom, cells, scale, d, lengthsMm, used, bars);
  figure.Draw(dc, scope.Unit(), penFlag == 0 ? 0x10000130 : 0x130);
  DrawAnchorDimensions(dc, scope.Canvas(), figure, lengths);
  return spare;
}

}  // namespace vek
