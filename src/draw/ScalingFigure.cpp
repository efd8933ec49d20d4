#include "draw/ScalingFigure.h"

#include <algorithm>
#include <string>

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "draw/FigureFonts.h"
#include "draw/FigureFontsDC.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Dimension indexes: 0..2 slabs and inner height, 3..5 cell widths, 6, 7 side walls, 8, 9
// middle walls, 10..17 haunch legs.
int MarkStyle() { return GetFigureStyle() == 1 ? 0x10000 : 0x20000; }

std::string Mm(double metres) { return CFigureCanvas::FormatWhole(metres * 1000); }

struct Painter {
  DeviceContext& dc;
  CFigureCanvas& canvas;
  const CBoxFigure& figure;
  const double* d;  // metres
  int mark;

  int X(int mm) const { return canvas.MmToPixelsX(mm); }
  int Y(int mm) const { return canvas.MmToPixelsY(mm); }

  void Single(int flags, int offset, int gap, const std::string& text, Point a, Point b, Point c = {0, 0}) {
    canvas.DrawDimension(dc, mark | flags, offset, gap, gap, text.c_str(), a, b, c, 1);
  }

  // Overall width and height, the thickness chain on the right and the width chain below.
  void BoxDimensions(Point p) {
    const int cells = figure.GetCellCount();
    // Outline corners: 0 top left, 1 bottom left, 2 bottom right, 3 top right.
    const Point bottomLeft = figure.GetOutlinePoint(1), bottomRight = figure.GetOutlinePoint(2);
    double width = 0;
    for (int i = 3; i <= 9; ++i) width += d[i];
    Single(0x4010, Y(25), X(1), Mm(d[0] + d[1] + d[2]), p, bottomRight);
    canvas.ResetChain();
    const int last = cells - 1;
    const Point thick[4] = {p, figure.GetCavityPoint(8 * last + 7), figure.GetCavityPoint(8 * last + 4), bottomRight};
    const std::string t0 = Mm(d[0]), t1 = Mm(d[1]), t2 = Mm(d[2]);
    const char* thickTexts[3] = {t0.c_str(), t1.c_str(), t2.c_str()};
    const bool cover = IsNonZero(EarthPressure.PavementThick) && IsNonZero(EarthPressure.FillThick);
    canvas.DrawDimensionChain(dc, mark | 0x4010, X(cover ? 10 : 15), X(1), X(1), thickTexts, thick, 4, {0, 0});
    canvas.ResetChain();
    Point points[8];
    std::string texts[7];
    int n = 0;
    points[n++] = bottomLeft;
    const int walls[3] = {6, 8, 9};
    for (int c = 0; c < cells; ++c) {
      texts[2 * c] = Mm(d[walls[c]]);
      texts[2 * c + 1] = Mm(d[3 + c]);
      points[n++] = figure.GetCavityPoint(8 * c + 2);
      points[n++] = figure.GetCavityPoint(8 * c + 5);
    }
    texts[2 * cells] = Mm(d[7]);
    points[n++] = bottomRight;
    const char* widthTexts[7];
    for (int i = 0; i < n - 1; ++i) widthTexts[i] = texts[i].c_str();
    const std::size_t before = canvas.PlacedTextCount();
    canvas.DrawDimensionChain(dc, mark | 0x1010, Y(15), X(1), X(1), widthTexts, points, n, {0, 0});
    canvas.ResetChain();
    // The overall width below the chain: a wall's text too long for its interval stands below
    // the chain's line, over its own wall, and the overall width then keeps its text a row
    // further down, clear of it.
    const Rect chain = canvas.PlacedTextsSince(before);
    const int g = canvas.Fonts().GetHalfHeight(0), h = dc.TextExtent("0").cy;
    const int overall = std::max(Y(25), chain.bottom + g / 2 + h + g + 1 - bottomLeft.y);
    Single(0x1010, overall, X(1), Mm(width), bottomLeft, bottomRight);
  }

  // A haunch type with both legs: the leg along the slab and the leg along the wall.
  void Haunches() {
    const BackgroundMode old = dc.SetBackgroundMode(BackgroundMode::Transparent);
    const int cells = figure.GetCellCount();
    struct Haunch {
      int wallLeg, slabLeg, cell, a, b, wallFlags, slabFlags;
    } haunches[4] = {
        {10, 11, 0, 1, 0, 0x104020, 0x101020},
        {12, 13, cells - 1, 4, 5, 0x102010, 0x100010},
        {14, 15, 1, 0, 1, 0x104020, 0x101020},
        {16, 17, cells - 2, 4, 5, 0x102010, 0x100010},
    };
    // The haunches at the top slab first, then those at the bottom slab.
    for (int h : {0, 2, 1, 3}) {
      const Haunch& k = haunches[h];
      if (h >= 2 && cells < 2) continue;
      if (NonZeroPairState(d[k.wallLeg], d[k.slabLeg]) != 1) continue;
      const Point a = figure.GetCavityPoint(8 * k.cell + k.a), b = figure.GetCavityPoint(8 * k.cell + k.b);
      // The leg along the slab first: a text too long for its leg stands beside the haunch,
      // away from the wall.  Then the leg along the wall, its line clear beyond that text, so
      // that its own text finds room by the haunch too instead of down the wall.
      const std::size_t before = canvas.PlacedTextCount();
      Single(k.slabFlags, Y(4), Y(1), Mm(d[k.slabLeg]), a, b);
      const Rect slabText = canvas.PlacedTextsSince(before);
      const bool wallLeft = (k.wallFlags & 0xF000) == 0x4000;  // the leg's line right of the haunch
      const int g = canvas.Fonts().GetHalfHeight(0);
      const int reach = wallLeft ? slabText.right - std::max(a.x, b.x) : std::min(a.x, b.x) - slabText.left;
      const int offset = std::clamp(reach + g, X(4), X(4) + slabText.Width() + 2 * g);
      Single(k.wallFlags, offset, X(1), Mm(d[k.wallLeg]), a, b);
    }
    dc.SetBackgroundMode(old);
  }

  // The slabs on their corbels: per side the underside height, the thickness chain, the
  // corbel projection and the slab length.
  void ApproachDimensions(const CBoxApproachFigure& f, const double* approach) {
    for (int side = 0; side < 2; ++side) {
      const double* v = approach + 5 * side;
      if (!IsNonZero(v[0])) continue;
      const bool face = IsNonZero(v[3]), under = IsNonZero(v[4]);
      const bool underAlone = face && under;
      const Point outerLow = f.GetCorbelOutlinePoint(side == 0 ? 3 : 8);
      const Point outerUnder = f.GetCorbelOutlinePoint(side == 0 ? 4 : 7);
      const int vertical = side == 0 ? 0x2000 : 0x4000;
      const int chainOffset = side == 0 ? 5 : 10;
      // On the left the underside height of its own lies on the chain's line, below the
      // chain: it is drawn as the chain's last interval, so the three short texts are placed
      // together (the outer two beyond the chain's ends, the middle one at its own interval)
      // instead of the chain's crowding the one set first.  On the right its line lies nearer
      // the corbel than the chain's.
      const bool onChain = underAlone && side == 0;
      if (underAlone && !onChain)
        Single(vertical | 0x111, Y(chainOffset), Y(1), Mm(v[4]), outerLow, outerUnder, outerLow);
      Point points[4] = {f.GetSlabCorner(0, side), f.GetSlabCorner(1, side)};
      std::string texts[3] = {Mm(v[2])};
      int n = 2;
      if (face) texts[n - 1] = Mm(v[3]), points[n++] = outerLow;
      if (under && (!underAlone || onChain)) texts[n - 1] = Mm(v[4]), points[n++] = outerUnder;
      const char* chainTexts[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
      canvas.ResetChain();
      canvas.DrawDimensionChain(dc, mark | vertical | 0x10, Y(chainOffset), Y(1), Y(1), chainTexts, points, n,
                                {0, 0});
      canvas.ResetChain();
      Single(0x201010, Y(5), Y(1), Mm(v[1]), outerLow, outerUnder);
      Single(0x1010, Y(10), Y(1), Mm(v[0]), f.GetSlabCorner(side == 0 ? 1 : 2, side), outerUnder);
    }
  }
};

// Notes the lines of the drawn figure with the canvas, so the dimension texts keep clear of
// them: the outline (with the corbels when the slabs are shown), each cell and each slab.
void NoteClosed(CFigureCanvas& canvas, const Point* points, int n) {
  for (int i = 0; i < n; ++i) canvas.NoteLine(points[i], points[(i + 1) % n]);
}
void NoteFigure(CFigureCanvas& canvas, const CBoxFigure& figure, const CBoxApproachFigure* approach) {
  Point p[12];
  if (approach != nullptr && approach->SlabsShown()) {
    for (int i = 0; i < 12; ++i) p[i] = approach->GetCorbelOutlinePoint(i);
    NoteClosed(canvas, p, 12);
    for (int side = 0; side < 2; ++side) {
      for (int k = 0; k < 4; ++k) p[k] = approach->GetSlabCorner(k, side);
      NoteClosed(canvas, p, 4);
    }
  } else {
    for (int i = 0; i < 4; ++i) p[i] = figure.GetOutlinePoint(i);
    NoteClosed(canvas, p, 4);
  }
  for (int c = 0; c < figure.GetCellCount(); ++c) {
    for (int k = 0; k < 8; ++k) p[k] = figure.GetCavityPoint(8 * c + k);
    NoteClosed(canvas, p, 8);
  }
}

// Fonts, canvas, pen and layout of both painters; draw(painter, fit) does the rest.
template <class Draw>
void Paint(DeviceContext& dc, const Rect& area, const double* dims, const double* approach, int centre, Draw draw) {
  CFigureFonts fonts;
  if (CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4) != 1) return;
  CFigureCanvas canvas(fonts);
  const Pen oldPen = dc.SelectPen({PenStyle::Solid, std::max(1, canvas.MmToPixelsX(0.2)), 0});
  const Font oldFont = dc.SelectFont(GetNormalFont(fonts));
  canvas.SetTextBounds(area);
  const FigureFrameFit fit = LayOutBoxFigure(canvas, area, dims, approach, centre);
  if (fit.scale > 0) draw(canvas, fit);
  dc.SelectFont(oldFont);
  dc.SelectPen(oldPen);
}

}  // namespace

void ExistingCellDimensions(const double* dims, int cells, double out[18]) {
  for (int i = 0; i < 18; ++i) out[i] = dims ? dims[i] : 0.0;
  if (cells < 3) out[5] = out[9] = 0;
  if (cells < 2) out[4] = out[8] = 0;
}

void DrawBoxFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* dims, int, int fill,
                   int centre) {
  if (!dims || !IsNonZero(dims[0])) return;
  const int cells = GetCellCount();
  double d[18];
  ExistingCellDimensions(dims, cells, d);
  Paint(dc, {left, top, right, bottom}, d, nullptr, centre, [&](CFigureCanvas& canvas, const FigureFrameFit& fit) {
    CBoxFigure figure;
    figure.SetUp(fit.frame.left, fit.frame.top, fit.frame.right, fit.frame.bottom, cells, fit.scale, d);
    figure.Draw(dc, canvas.MmToPixelsX(0.1), fill ? 0x13 : 0x10);
    NoteFigure(canvas, figure, nullptr);
    Painter p{dc, canvas, figure, d, MarkStyle()};
    p.BoxDimensions(figure.GetOutlinePoint(3));
    p.Haunches();
  });
}

void DrawScalingFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* dims,
                       const double* approach, int mode, int fill, int centre) {
  if (!approach || (!IsNonZero(approach[0]) && !IsNonZero(approach[5]))) {
    DrawBoxFigure(dc, left, top, right, bottom, dims, mode, fill, centre);
    return;
  }
  if (!dims || !IsNonZero(dims[0])) return;
  const int cells = GetCellCount();
  double d[18];
  ExistingCellDimensions(dims, cells, d);
  Paint(dc, {left, top, right, bottom}, d, approach, centre, [&](CFigureCanvas& canvas, const FigureFrameFit& fit) {
    CBoxApproachFigure figure;
    figure.SetUpApproach(fit.frame.left, fit.frame.top, fit.frame.right, fit.frame.bottom, cells, fit.scale, d,
                         approach);
    figure.Draw(dc, canvas.MmToPixelsX(0.1), fill ? 0x13 : 0x10);
    NoteFigure(canvas, figure, &figure);
    Painter p{dc, canvas, figure, d, MarkStyle()};
    p.BoxDimensions(figure.GetSlabCorner(3, 1));
    p.ApproachDimensions(figure, approach);
    p.Haunches();
  });
}

}  // namespace vek
