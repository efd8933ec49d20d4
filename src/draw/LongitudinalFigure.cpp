/*
 * Draws two longitudinal views of the box: the arbitrary longitudinal loads as arrows or bands on
 * the top face, and the soil cover above the box as a grey polygon. Each builds a FigureSetup that
 * selects fonts and pens for its lifetime, fits the first block's length and the height into the
 * rectangle with FitLongitudinalFrame, outlines the box from CentredBox and returns the frame's
 * vertical offset. Both return 0 without drawing when a count exceeds its limit.
 */
#include "draw/LongitudinalFigure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/ArbitraryLoadFigure.h"
#include "draw/FigureCanvas.h"
#include "draw/FigureFontsDC.h"
#include "model/InputChecks.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// NaN and infinities become 0 pixels rather than an undefined conversion; other values truncate
// toward zero.
int Trunc(double v) { return std::isfinite(v) ? static_cast<int>(v) : 0; }

// Fonts and pens of both figures; the previous font and pen come back on destruction.
struct FigureSetup {
  explicit FigureSetup(DeviceContext& d) : dc(d) {
    CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
    const int width = std::max(1, canvas.MmToPixelsX(0.2));
    black = Pen{PenStyle::Solid, width, Rgb(0, 0, 0)};
    red = Pen{PenStyle::Solid, width, kSelectedLoadColour};
    blue = Pen{PenStyle::Solid, width, kLoadColour};
    oldFont = dc.SelectFont(GetNormalFont(fonts));
    oldPen = dc.SelectPen(black);
  }
  ~FigureSetup() {
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
  }
  DeviceContext& dc;
  CFigureFonts fonts;
  // canvas must stay declared after fonts: members are built in declaration order and canvas is
  // constructed from fonts.
  CFigureCanvas canvas{fonts};
  Pen black, red, blue, oldPen;
  Font oldFont;
};

// Total height of the box: top slab, inner height and bottom slab.
double BoxHeight(const DimBoxRecord& dims) { return dims.Dim[0] + dims.Dim[1] + dims.Dim[2]; }

// The rectangle of L by H metres at the frame's scale, centred in the frame.
Rect CentredBox(const LongitudinalFrame& fit, double L, double H) {
  const int w = Trunc(fit.scale * L), h = Trunc(fit.scale * H);
  const Rect& fr = fit.frame;
  Rect box{fr.left + (fr.Width() - w) / 2, fr.top + (fr.Height() - h) / 2, 0, 0};
  box.right = box.left + w;
  box.bottom = box.top + h;
  return box;
}

}  // namespace

LongitudinalFrame FitLongitudinalFrame(const Rect& rect, double L, double H, const Rect& margins, int centreX,
                                       int centreY) {
  LongitudinalFrame f;
  Rect inner{rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
             rect.bottom - margins.bottom};
  // A zero or negative length or height gives an infinite scale on that axis, so the other axis
  // decides; when both are infinite the scale ends as 0.
  const double sx = L > 0.0 ? inner.Width() / L : HUGE_VAL;
  const double sy = H > 0.0 ? inner.Height() / H : HUGE_VAL;
  f.scale = sx >= sy ? sy : sx;
  if (!std::isfinite(f.scale) || f.scale < 0.0) f.scale = 0.0;
  inner.right = inner.left + Trunc(std::max(L, 0.0) * f.scale);
  inner.bottom = inner.top + Trunc(std::max(H, 0.0) * f.scale);
  // sx >= sy means the height binds, so the frame is shifted to centre it horizontally, less
  // centreX. Otherwise the width binds and offset is the height left over, less centreY. E.g. rect
  // 400 × 300, margins 20, L 10, H 2: sx 36, sy 130, frame 360 × 72, offset 228 - centreY.
  if (sx >= sy) {
    const int dx = (rect.Width() - inner.Width() - centreX) / 2;
    inner.left += dx;
    inner.right += dx;
    f.offset = 0;
  } else {
    f.offset = rect.Height() - inner.Height() - centreY;
  }
  f.frame = inner;
  return f;
}

void DrawLongitudinalLoad(DeviceContext& dc, const CFigureCanvas& canvas, const Rect& box, double s, double vmax,
                          double distance, double width, double wa, double wb) {
  if (!(vmax > 0.0)) return;
  // k is pixels per load unit, so the load vmax is drawn 15 mm long, measured on the shorter of
  // the two axes' 15 mm.
  const double k = std::min(canvas.MmToPixelsX(15), canvas.MmToPixelsY(15)) / vmax;
  const Point start{box.left + Trunc(s * distance), box.top};
  // y grows downward, so subtracting wa · k puts the tip above the top face.
  const Point startTip{start.x, start.y - Trunc(wa * k)};
  if (IsNonZero(width)) {
    const Point end{start.x + Trunc(s * width), box.top};
    const Point endTip{end.x, end.y - Trunc(wb * k)};
    DrawLoadBand(dc, canvas, start, startTip, end, endTip, 0, 0, 2);
    return;
  }
  dc.MoveTo(start);
  dc.LineTo(startTip);
  DrawArrowHead(dc, canvas, start.x, start.y, 0);
}

int DrawLongitudinalLoadFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                               const LongDataRecord& data, int editedLoad) {
  if (data.BlockCount > kLongBlockMax || data.ArbLoadCount > kLongArbLoadMax) return 0;
  FigureSetup f(dc);
  const CFigureCanvas& c = f.canvas;
  const double L = data.BlockCount >= 1 ? data.BlockLength[0] : 0.0;
  const double H = BoxHeight(dims);
  // The 20 mm top margin exceeds the 15 mm length of the largest load arrow.
  const Rect margins{c.MmToPixelsX(5), c.MmToPixelsY(20), c.MmToPixelsX(5), c.MmToPixelsY(5)};
  const LongitudinalFrame fit = FitLongitudinalFrame(rect, L, H, margins, c.MmToPixelsX(10), c.MmToPixelsY(25));
  const double s = fit.scale;
  Rect box = CentredBox(fit, L, H);
  f.canvas.DrawRectOutline(dc, box);
  f.canvas.DrawLine(dc, box.left, box.top + 2, box.right, box.top + 2);
  f.canvas.DrawLine(dc, box.left, box.bottom - 2, box.right, box.bottom - 2);
  const int n = std::max(0, data.ArbLoadCount);
  double vmax = 0.0;
  // vmax covers every load, including those the check below skips, and starts at 0 so negative
  // values never set it.
  for (int i = 0; i < n; ++i) vmax = std::max({vmax, data.ArbWa[i], data.ArbWb[i]});
  dc.SelectPen(f.blue);
  for (int i = 0; i < n; ++i) {
    std::string message, field;
    if (CheckLongLoads(data, i, message, field) != 0) continue;
    // The edited load is drawn with the red pen, and blue is selected again for the loads after
    // it.
    if (i == editedLoad) dc.SelectPen(f.red);
    DrawLongitudinalLoad(dc, c, box, s, vmax, data.ArbLa[i], data.ArbLb[i], data.ArbWa[i], data.ArbWb[i]);
    if (i == editedLoad) dc.SelectPen(f.blue);
  }
  return fit.offset;
}

int DrawLongitudinalSoilFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                               const LongDataRecord& data) {
  if (data.BlockCount > kLongBlockMax || data.CoverPointCount > kLongCoverPointMax) return 0;
  if (data.BlockCount < 1 || !IsNonZero(data.BlockLength[0]) || data.CoverPointCount <= 0) return 0;
  FigureSetup f(dc);
  const CFigureCanvas& c = f.canvas;
  const double L = data.BlockLength[0];
  const int n = data.CoverPointCount;
  double hMax = 0.0;
  for (int i = 0; i < n; ++i) hMax = std::max(hMax, data.CoverY[i]);
  // The frame holds the box plus the highest cover; moving box.top down by s · hMax leaves that
  // cover height inside the frame above the box.
  const double H = BoxHeight(dims) + hMax;
  const Rect margins{c.MmToPixelsX(5), c.MmToPixelsY(5), c.MmToPixelsX(5), c.MmToPixelsY(5)};
  const LongitudinalFrame fit = FitLongitudinalFrame(rect, L, H, margins, c.MmToPixelsX(10), c.MmToPixelsY(10));
  const double s = fit.scale;
  Rect box = CentredBox(fit, L, H);
  box.top += Trunc(s * hMax);
  f.canvas.DrawRectOutline(dc, box);
  const int t0 = box.top + Trunc(s * dims.Dim[0]);
  const int t2 = box.bottom - Trunc(s * dims.Dim[2]);
  f.canvas.DrawLine(dc, box.left, t0, box.right, t0);
  f.canvas.DrawLine(dc, box.left, t2, box.right, t2);
  std::vector<Point> polygon{{box.left, box.top}};
  for (int i = 0; i < n; ++i) {
    // Cover points past the block length (CompareTol) and those NonZeroPairState rejects are
    // skipped; the rest sit at their height above the box top.
    if (CompareTol(data.CoverX[i], L) > 0) continue;
    if (NonZeroPairState(data.CoverX[i], data.CoverY[i]) == 0) continue;
    polygon.push_back({box.left + Trunc(s * data.CoverX[i]), box.top - Trunc(s * data.CoverY[i])});
  }
  polygon.push_back({box.right, box.top});
  dc.SelectPen(f.blue);
  // The polygon closes from the top-right corner back to the top-left; it is filled grey with the
  // blue pen outline, and the previous brush is restored straight after.
  const Brush oldBrush = dc.SelectBrush(Brush{BrushStyle::Solid, Rgb(192, 192, 192)});  // light grey
  dc.Polygon(polygon.data(), static_cast<int>(polygon.size()));
  dc.SelectBrush(oldBrush);
  return fit.offset;
}

}  // namespace vek
