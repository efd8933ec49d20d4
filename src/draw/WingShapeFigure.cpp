/*
 * Draws one wing wall's elevation to scale. DrawWingShapeFigure fits the wing's length and height
 * into the area. CWingOutline::SetUp turns the seven metre values into pixel points for the wing
 * outline, a box-wall stub and its cavity, and Draw paints them. DrawWingShapeDimensions then
 * reads those points back through the getters to place three dimension chains. SetUp must run
 * before Draw or any getter, because both only read the stored points. Mirroring for wings 1 and 3
 * happens once in SetUp, so the chains only swap their root and tip flags.
 */
#include "draw/WingShapeFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/BoxSection.h"
#include "draw/FigureCanvas.h"
#include "draw/FigureFonts.h"
#include "draw/FigureFontsDC.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"

namespace vek {

void CWingOutline::SetUp(int L, int T, int R, int B, double scale, const double* wing, int stubWidth, int index) {
  frame_ = {L, T, R, B};
  scale_ = scale;
  stub_ = stubWidth;
  for (int i = 0; i < kValues; ++i) dims_[i] = wing ? ToFigureUnits(wing[i], scale) : 0;
  const int* d = dims_;
  const int m = stubWidth;
  // Inset of the cavity inside the stub: a quarter of the stub width when the box is taller than
  // the stub is wide, else a sixth of the box height; a stub 80 px wide with a box 200 px high
  // gives c = 20.
  const int c = d[0] > m ? m / 4 : d[0] / 6;
  // True when the tip's top (values 1 + 2 + 4) lies level with the root's top (values 0 + 3)
  // within 1e-7 m; the root top point then takes the tip's top height, so the top edge is one
  // level line.
  flatTop_ = wing && std::fabs((wing[1] + wing[2] + wing[4]) - (wing[0] + wing[3])) < 1e-7;
  box_[0] = {R, B};
  box_[1] = {R - m, B};
  box_[2] = {R - m, B - d[0]};
  box_[3] = {R, B - d[0]};
  box_[4] = {R, B - d[0] + c};
  box_[5] = {R - m + 2 * c, B - d[0] + c};
  box_[6] = {R - m + c, B - d[0] + 2 * c};
  box_[7] = {R - m + c, B - 2 * c};
  box_[8] = {R - m + 2 * c, B - c};
  box_[9] = {R, B - c};
  outline_[0] = {R - m, B - d[4]};
  outline_[1] = flatTop_ ? Point{R - m, B - d[4] - d[2] - d[1]} : Point{R - m, B - d[0] - d[3]};
  outline_[2] = {L, B - d[4] - d[2] - d[1]};
  outline_[3] = {L, B - d[4] - d[2]};
  outline_[4] = {R - m - d[6], B - d[4]};
  if (index == 1 || index == 3) {
    // The axis is twice the integer midpoint and x becomes axis - x: with L = 10 and R = 110 the
    // axis is 120, so R maps to 10 and L to 110, putting the stub on the left edge.
    const int axis = 2 * ((L + R) / 2);
    for (Point& p : outline_) p.x = axis - p.x;
    for (Point& p : box_) p.x = axis - p.x;
  }
}

void CWingOutline::Draw(DeviceContext& dc, int fill) const {
  const Brush brush = (fill & 0x01) ? Brush{BrushStyle::Solid, Rgb(192, 192, 192)} : Brush{BrushStyle::Solid, Rgb(255, 255, 255)};
  const Brush old = dc.SelectBrush(brush);
  // The wing polygon is filled with the chosen brush, and the old brush is put back before the
  // stub and cavity; these are open polylines, so the stub's side between points 3 and 0 is not
  // drawn.
  dc.Polygon(outline_, 5);
  dc.SelectBrush(old);
  dc.Polyline(box_, 4);
  dc.Polyline(box_ + 4, 6);
}

// An index outside the arrays gives (0, 0) instead of reading past them.
Point CWingOutline::GetOutlinePoint(int i) const { return i >= 0 && i < 5 ? outline_[i] : Point{0, 0}; }
Point CWingOutline::GetBoxPoint(int i) const { return i >= 0 && i < 10 ? box_[i] : Point{0, 0}; }

namespace {

std::string Mm(double metres) { return CFigureCanvas::FormatWhole(metres * 1000); }

void DrawWingShapeDimensions(DeviceContext& dc, CFigureCanvas& canvas, const CWingOutline& o, const double* w,
                             int index) {
  const int mark = GetFigureStyle() == 1 ? 0x10000 : 0x20000;
  const int offset = canvas.MmToPixelsX(15), gap = canvas.MmToPixelsX(1);
  const bool mirrored = index == 1 || index == 3;
  // Root and tip flags trade places for mirrored wings, so each chain stays on the side where its
  // points now lie.
  const int root = mirrored ? 0x2000 : 0x4000, tip = mirrored ? 0x4000 : 0x2000;
  auto chain = [&](int flags, Point* points, std::string* texts, int n) {
    const char* t[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
    // The chain state is reset before and after each chain, so no chain continues from the one
    // before.
    canvas.ResetChain();
    canvas.DrawDimensionChain(dc, flags | 0x10 | mark, offset, gap, gap, t, points, n, {0, 0});
    canvas.ResetChain();
  };
  {
    Point p[3] = {o.GetOutlinePoint(1), o.GetBoxPoint(3), o.GetBoxPoint(0)};
    std::string t[3] = {Mm(w[3]), Mm(w[0])};
    chain(root, p, t, 3);
  }
  {
    Point p[4] = {o.GetOutlinePoint(2), o.GetOutlinePoint(3)};
    std::string t[3] = {Mm(w[1])};
    int n = 2;
    // Each optional interval writes its text into the slot before the new point and then adds the
    // point, so n points carry n - 1 texts; with w[2] zero and w[4] nonzero the chain runs tip
    // top, tip bottom, stub bottom with texts w[1] and w[4].
    if (IsNonZero(w[2])) t[n - 1] = Mm(w[2]), p[n++] = o.GetOutlinePoint(4);
    if (IsNonZero(w[4])) t[n - 1] = Mm(w[4]), p[n++] = o.GetBoxPoint(1);
    chain(tip, p, t, n);
  }
  {
    Point p[3];
    std::string t[3];
    int n = 0;
    p[n++] = o.GetOutlinePoint(3);
    // With both lengths nonzero the chain stops at the end of the flat bottom between them;
    // otherwise its single interval shows whichever length is nonzero (w[6] when w[5] is zero).
    if (IsNonZero(w[5])) {
      t[0] = Mm(w[5]);
      if (IsNonZero(w[6])) t[1] = Mm(w[6]), p[n++] = o.GetOutlinePoint(4);
    } else {
      t[0] = Mm(w[6]);
    }
    p[n++] = o.GetBoxPoint(1);
    // For wings 1 and 2 a three-point chain is reversed, points and texts together, so each text
    // stays with its interval.
    if ((index == 1 || index == 2) && n == 3) {
      std::swap(p[0], p[2]);
      std::swap(t[0], t[1]);
    }
    chain(0x1000, p, t, n);
  }
}

}  // namespace

void DrawWingShapeFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* w, int index,
                         int fill) {
  if (!w || !IsNonZero(w[0])) return;
  CFigureFonts fonts;
  // A font failure returns before pen and font are selected, so nothing needs restoring.
  if (CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4) != 1) return;
  CFigureCanvas canvas(fonts);
  canvas.SetTextBounds({left, top, right, bottom});
  // The line width is 0.2 mm but at least one pixel.
  const Pen oldPen = dc.SelectPen({PenStyle::Solid, std::max(1, canvas.MmToPixelsX(0.2)), 0});
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  const int m20x = canvas.MmToPixelsX(20), m20y = canvas.MmToPixelsY(20);
  // Above the wing: room for a height text turned upward and set beyond the top end of its
  // chain (its interval too short for it), so the area's edge does not cut it.
  int above = canvas.MmToPixelsY(5);
  for (int k : {1, 3}) {
    const std::string text = Mm(w[k]);
    above = std::max(above, canvas.DrawPlainText(dc, 0, 0, text.c_str(), 0, 1) + fonts.GetHalfHeight(0) + 2);
  }
  Rect f{left + m20x, top + above, right - m20x, bottom - m20y};
  const double length = (w[5] + w[6]) * 1000;
  const double height = std::max(w[1] + w[2] + w[4], w[0] + w[3]) * 1000;
  // The width leaves 20 mm of pixels for the stub. A zero length or height gives an infinite
  // scale, so the other direction decides; when both are zero the scale stays infinite and nothing
  // is drawn.
  const double sx = length > 0 ? (f.Width() - m20x) / length : HUGE_VAL;
  const double sy = height > 0 ? f.Height() / height : HUGE_VAL;
  const double scale = sx < sy ? sx : sy;
  if (scale > 0 && std::isfinite(scale)) {
    f.right = f.left + static_cast<int>(length * scale) + m20x;
    f.bottom = f.top + static_cast<int>(height * scale);
    // When the height limits the scale, the spare width is split evenly: an area 600 px wide, a
    // frame 300 px wide and 20 mm = 80 px give a shift of (600 - 300 - 160) / 2 = 70.
    if (sx >= sy) {
      const int shift = ((right - left) - f.Width() - 2 * m20x) / 2;
      f.left += shift;
      f.right += shift;
    }
    CWingOutline outline;
    outline.SetUp(f.left, f.top, f.right, f.bottom, scale, w, m20y, index);
    outline.Draw(dc, fill);
    DrawWingShapeDimensions(dc, canvas, outline, w, index);
  }
  // Font and pen are restored in reverse order of selection, also when nothing was drawn.
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
}

}  // namespace vek
