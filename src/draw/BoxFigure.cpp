/*
 * Builds and draws the box cross-section on a device context. Layout functions pick a scale and a
 * frame rectangle. CBoxFigure::SetUp converts the metre dimensions into figure units and computes
 * the section geometry once; the accessors and Draw read that cached geometry. Derived figures
 * reuse it: the shear and bending figures add check positions, with leaders, rings and numbers
 * placed clear of the noted lines. The anchorage figure adds corner bends and bar lines, and the
 * approach figure swaps the outline for a corbel with two slabs. A set-up call must come before
 * any accessor or Draw, since they all read geometry_.
 */
#include "draw/BoxFigure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "draw/BoxPositions.h"
#include "draw/PatternLine.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

Point ToPoint(FigurePoint p) { return {p.x, p.y}; }

int TruncatePixels(double v) {
  // NaN gives 0, and the clamp to plus or minus 1e9 keeps the cast within int range before
  // truncating toward zero.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

// The solid black pen of the check-position leaders: 0.4 mm, at least 2 pixels.
Pen LeaderPen(const CFigureCanvas& canvas) {
  return {PenStyle::Solid, std::max(2, canvas.MmToPixelsX(0.4)), Rgb(0, 0, 0)};
}

// The lengths of the check positions on a device: millimetres in pixels, y downward.
PositionLayout ScreenPositionLayout(const CFigureCanvas& canvas) {
  // Every length is in device pixels, so the shared position code lays positions out in screen
  // units.
  PositionLayout layout;
  layout.outX = canvas.MmToPixelsX(5);
  layout.outY = canvas.MmToPixelsY(5);
  layout.deepX = canvas.MmToPixelsX(7.5);
  layout.deepY = canvas.MmToPixelsY(7.5);
  layout.shallowX = canvas.MmToPixelsX(2.5);
  layout.shallowY = canvas.MmToPixelsY(2.5);
  layout.down = 1;
  layout.leftWallCode = 0x01;
  const int corners[4] = {0x24, 0x22, 0x14, 0x12};
  for (int k = 0; k < 4; ++k) layout.cornerAlignment[k] = corners[k];
  return layout;
}

// The position numbers on the canvas: a number keeps a quarter of the character height
// beside its ends and a pixel at its top and foot from every line and other number where it
// can (its line height holds the font's leading), so no digit touches a leader or a face.
class ScreenNumberPainter : public PositionNumberPainter {
 public:
  // The along gap is a quarter of the character height (half the half-height) and at least 2 px;
  // the across gap is 1 px. Example: half-height 10 gives 5.
  ScreenNumberPainter(DeviceContext& dc, CFigureCanvas& canvas)
      : dc_(dc), canvas_(canvas), room_{std::max(2, canvas.Fonts().GetHalfHeight(0) / 2), 1} {}
  bool HasRoom(const PositionSpot& spot, const std::string& text) override {
    return canvas_.IsLabelClear(dc_, Spot(spot), text.c_str(), 0, room_);
  }
  bool LeaderClearOfNumbers(FigurePoint from, FigurePoint to) override {
    // A leader must keep one pixel more than the along gap from every number.
    return canvas_.IsLineClearOfTexts(ToPoint(from), ToPoint(to), room_.along + 1);
  }
  // Draws a leader in the leaders' pen, without noting it on the canvas.
  void DrawLeader(FigurePoint from, FigurePoint to) override {
    const Pen previous = dc_.SelectPen(LeaderPen(canvas_));
    canvas_.DrawLine(dc_, ToPoint(from), ToPoint(to));
    dc_.SelectPen(previous);
  }
  // All n candidate spots go to the canvas together; withRoom asks for the gap, otherwise none is
  // kept.
  int DrawNumber(const PositionSpot* spots, int n, const std::string& text, bool withRoom) override {
    std::vector<CFigureCanvas::LabelSpot> labels;
    for (int i = 0; i < n; ++i) labels.push_back(Spot(spots[i]));
    return canvas_.DrawLabelAtClearSpot(dc_, labels.data(), n, text.c_str(), 0,
                                        withRoom ? std::optional(room_) : std::nullopt);
  }

 private:
  static CFigureCanvas::LabelSpot Spot(const PositionSpot& s) { return {s.x, s.y, s.alignment}; }
  DeviceContext& dc_;
  CFigureCanvas& canvas_;
  const CFigureCanvas::LabelRoom room_;
};

// Draws the check positions; the background mode is transparent meanwhile and opaque
// afterwards.  Every leader and ring is drawn first and noted on the canvas with the section
// and the axes, then the numbers go where PlacePositionNumbers finds them room, in steps of
// 2.5 mm.
void DrawPositionItems(DeviceContext& dc, CFigureCanvas& canvas, const std::vector<PositionItem>& items,
                       const BoxSectionGeometry& g, int cells) {
  // An empty list draws nothing and leaves the background mode unchanged.
  if (items.empty()) return;
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  // What the numbers must keep clear of: the outline, each cell, the member axes.
  auto closed = [&](const FigurePoint* p, int n) {
    // The modulo closes each polygon by noting its last-to-first edge.
    for (int i = 0; i < n; ++i) canvas.NoteLine(ToPoint(p[i]), ToPoint(p[(i + 1) % n]));
  };
  closed(g.outline, 4);
  // Each cell has 8 cavity points.
  for (int c = 0; c < BoundCellCount(cells); ++c) closed(g.cavity + 8 * c, 8);
  // The wall axes: left (0), right (1) and the middle walls (2, 3) the box has.
  for (int w = 0; w <= BoundCellCount(cells); ++w) canvas.NoteLine({g.wallAxis[w], g.slabAxis[0]}, {g.wallAxis[w], g.slabAxis[1]});
  canvas.NoteLine({g.wallAxis[0], g.slabAxis[0]}, {g.wallAxis[1], g.slabAxis[0]});
  canvas.NoteLine({g.wallAxis[0], g.slabAxis[1]}, {g.wallAxis[1], g.slabAxis[1]});
  ScreenNumberPainter painter(dc, canvas);
  const int rx = canvas.MmToPixelsX(1), ry = canvas.MmToPixelsY(1);
  for (const PositionItem& item : items) {
    // Span numbers get no leader or ring; only PlacePositionNumbers places them.
    if (item.kind == PositionItem::SpanNumber) continue;
    painter.DrawLeader(item.label, item.leaderEnd);
    // Each leader is noted right after it is drawn, so the numbers placed later keep clear of it.
    canvas.NoteLine(ToPoint(item.label), ToPoint(item.leaderEnd));
    if (item.kind == PositionItem::Marker) {
      const Point c = ToPoint(item.position);
      dc.Ellipse({c.x - rx, c.y - ry, c.x + rx, c.y + ry});
      // Each ring is noted as its bounding square.
      canvas.NoteLine({c.x - rx, c.y - ry}, {c.x + rx, c.y - ry});
      canvas.NoteLine({c.x + rx, c.y - ry}, {c.x + rx, c.y + ry});
      canvas.NoteLine({c.x + rx, c.y + ry}, {c.x - rx, c.y + ry});
      canvas.NoteLine({c.x - rx, c.y + ry}, {c.x - rx, c.y - ry});
    }
  }
  // The midpoint of outline points 0 and 2 is the section centre.
  const FigurePoint centre{(g.outline[0].x + g.outline[2].x) / 2, (g.outline[0].y + g.outline[2].y) / 2};
  constexpr int kCodes[4] = {0x01, 0x08, 0x10, 0x20};  // left, right, above, below
  PlacePositionNumbers(items, centre, canvas.MmToPixelsX(2.5), 1, kCodes, painter);
  dc.SetBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace

FigureFrameFit FitFigureFrame(const Rect& area, const Rect& inner, double widthMm, double heightMm,
                              int spareWidth, int spareHeight, int centre, double frameWidthMm,
                              double frameHeightMm) {
  FigureFrameFit fit;
  // A negative frame size means "same as the fitted size".
  if (frameWidthMm < 0) frameWidthMm = widthMm;
  if (frameHeightMm < 0) frameHeightMm = heightMm;
  const bool widthLimits = widthMm > 0;
  const bool heightLimits = heightMm > 0;
  const double horizontal = widthLimits ? inner.Width() / widthMm : HUGE_VAL;
  const double vertical = heightLimits ? inner.Height() / heightMm : HUGE_VAL;
  // With neither size positive the scale is 0. Both directions are then HUGE_VAL, so the
  // horizontal branch below runs.
  fit.scale = (widthLimits || heightLimits) ? (horizontal < vertical ? horizontal : vertical) : 0;
  fit.frame = inner;
  fit.frame.right = inner.left + TruncatePixels(frameWidthMm * fit.scale);
  fit.frame.bottom = inner.top + TruncatePixels(frameHeightMm * fit.scale);
  // When the height limits the fit, the frame is always centred horizontally. Otherwise it moves
  // down only with centre. Example: area 400 px high, frame 200, spare 100 give a shift of 50.
  if (horizontal >= vertical) {
    const int shift = (area.Width() - fit.frame.Width() - spareWidth) / 2;
    fit.frame.left += shift;
    fit.frame.right += shift;
  } else if (centre) {
    const int shift = (area.Height() - fit.frame.Height() - spareHeight) / 2;
    fit.frame.top += shift;
    fit.frame.bottom += shift;
  }
  return fit;
}

FigureFrameFit LayOutBoxFigure(const CFigureCanvas& canvas, const Rect& area, const double* dims,
                               const double* approach, int centre) {
  // Null dims give a default-constructed fit.
  if (dims == nullptr) return {};
  const double leftSlab = approach ? approach[0] : 0;
  const double rightSlab = approach ? approach[5] : 0;
  Rect inner = area;
  // The left margin widens to 18 mm when a left approach slab exists, and the approach lengths
  // widen the box being fitted.
  inner.left += canvas.MmToPixelsX(IsNonZero(leftSlab) ? 18 : 3);
  inner.top += canvas.MmToPixelsY(5);
  inner.right -= canvas.MmToPixelsX(30);
  inner.bottom -= canvas.MmToPixelsY(30);
  double width = leftSlab + rightSlab;
  for (int i = 3; i <= 9; ++i) width += dims[i];
  const double height = dims[0] + dims[1] + dims[2];
  return FitFigureFrame(area, inner, width * 1000, height * 1000, canvas.MmToPixelsX(33), canvas.MmToPixelsY(35),
                        centre);
}

CBoxFigure::CBoxFigure() = default;

void CBoxFigure::SetUpSilo(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                           const double* trench) {
  frame_ = {left, top, right, bottom};
  cells_ = BoundCellCount(cells);
  // scale_ must be set before SetDimensions and SetTrench, which convert with it.
  scale_ = scale;
  SetDimensions(dims);
  SetTrench(trench);
  // The geometry is computed once here from the bounded cell count and the converted dimensions.
  geometry_ = ComputeBoxSection(left, top, right, bottom, cells_, dims_);
}

void CBoxFigure::SetUp(int left, int top, int right, int bottom, int cells, double scale, const double* dims) {
  frame_ = {left, top, right, bottom};
  cells_ = BoundCellCount(cells);
  scale_ = scale;
  SetDimensions(dims);
  geometry_ = ComputeBoxSection(left, top, right, bottom, cells_, dims_);
}

void CBoxFigure::SetDimensions(const double* dims) {
  for (int i = 0; i < kBoxDimensionCount; ++i) dims_[i] = dims ? ToFigureUnits(dims[i], scale_) : 0;
}

void CBoxFigure::SetTrench(const double* values) {
  for (int i = 0; i < kBoxTrenchCount; ++i) trench_[i] = values ? ToFigureUnits(values[i], scale_) : 0;
}

// An index out of range gives 0, or the origin point for the point accessors.
int CBoxFigure::GetAxisX(int i) const { return i >= 0 && i < 4 ? geometry_.wallAxis[i] : 0; }
int CBoxFigure::GetSlabAxisY(int i) const { return i >= 0 && i < 2 ? geometry_.slabAxis[i] : 0; }

Point CBoxFigure::GetOutlinePoint(int i) const { return i >= 0 && i < 4 ? ToPoint(geometry_.outline[i]) : Point{}; }

Point CBoxFigure::GetCavityPoint(int i) const {
  return i >= 0 && i < kBoxCavityPointCount ? ToPoint(geometry_.cavity[i]) : Point{};
}

Point CBoxFigure::GetNodePoint(int i) const { return ToPoint(BoxNodePoint(geometry_, i)); }

void CBoxFigure::DrawDashedLine(DeviceContext& dc, int x1, int y1, int x2, int y2, const int* pattern, int n) {
  // Only horizontal or vertical lines are dashed; a slanted one draws nothing.
  if (x1 != x2 && y1 != y2) return;
  for (const FigureSegment& dash : PatternLineDashes(x1, y1, x2, y2, pattern, n))
    dc.Line(ToPoint(dash.from), ToPoint(dash.to));
}

void CBoxFigure::DrawSection(DeviceContext& dc, int flags, const Point* outline, int outlineCount) {
  Pen previousPen;
  const bool greyPen = (flags & 0x04) != 0;
  // Flag 0x04 switches to a grey pen of the current width; flag 0x01 fills the section light grey,
  // otherwise white.
  if (greyPen) previousPen = dc.SelectPen({PenStyle::Solid, dc.CurrentPen().width, Rgb(160, 160, 160)});
  const Brush fill = (flags & 0x01) ? Brush{BrushStyle::Solid, Rgb(192, 192, 192)}  // the light-grey stock brush
                                    : Brush{BrushStyle::Solid, Rgb(255, 255, 255)};
  const Brush callerBrush = dc.SelectBrush(fill);
  dc.Polygon(outline, outlineCount);
  dc.SelectBrush(callerBrush);
  // The cavities take the caller's brush, so the painter's background shows through them.
  for (int c = 0; c < cells_; ++c) {
    Point cavity[8];
    for (int k = 0; k < 8; ++k) cavity[k] = ToPoint(geometry_.cavity[8 * c + k]);
    dc.Polygon(cavity, 8);
  }
  if (greyPen) dc.SelectPen(previousPen);
}

void CBoxFigure::DrawAxes(DeviceContext& dc, int unit, int flags) {
  // The dash lengths scale with unit: unit 2 gives 60, 30, 20 and 30. Unit 0 falls back to 10, 5,
  // 3 and 5 pixels.
  const int pattern[4] = {unit ? 30 * unit : 10, unit ? 15 * unit : 5, unit ? 10 * unit : 3, unit ? 15 * unit : 5};
  auto line = [&](int x1, int y1, int x2, int y2) {
    if (flags & 0x100)
      DrawDashedLine(dc, x1, y1, x2, y2, pattern, 4);
    else
      dc.Line({x1, y1}, {x2, y2});
  };
  const int* wall = geometry_.wallAxis;
  const int* slab = geometry_.slabAxis;
  line(wall[0], slab[0], wall[1], slab[0]);
  line(wall[0], slab[1], wall[1], slab[1]);
  // The wall axes 0 .. cells, each from the top to the bottom slab axis.
  for (int i = 0; i <= cells_; ++i) line(wall[i], slab[0], wall[i], slab[1]);
}

void CBoxFigure::Draw(DeviceContext& dc, int unit, int flags) {
  // Flags 0x10 (section) and 0x20 (axes) are independent, so either can be drawn alone.
  if (flags & 0x10) {
    Point outline[4];
    for (int i = 0; i < 4; ++i) outline[i] = ToPoint(geometry_.outline[i]);
    DrawSection(dc, flags, outline, 4);
  }
  if (flags & 0x20) DrawAxes(dc, unit, flags);
}

// ---------------------------------------------------------------------------------------
// Check positions.

void CBoxShearPosFigure::DrawPositions(DeviceContext& dc, CFigureCanvas& canvas, int unit, int flags) {
  // The box is drawn first, so the positions lie on top of it.
  Draw(dc, unit, flags);
  DrawPositionItems(dc, canvas, ShearPositions(geometry_, cells_, flags, ScreenPositionLayout(canvas)), geometry_,
                    cells_);
}

void CBoxBendPosFigure::DrawPositions(DeviceContext& dc, CFigureCanvas& canvas, int unit, int flags) {
  Draw(dc, unit, flags);
  // noHaunch_ is refreshed on each draw, before BendingPositions reads it.
  FindNoHaunchPoints(geometry_, cells_, noHaunch_);
  DrawPositionItems(dc, canvas, BendingPositions(geometry_, cells_, flags, ScreenPositionLayout(canvas), noHaunch_),
                    geometry_, cells_);
}

// ---------------------------------------------------------------------------------------
// Anchorage figure.

void CBoxAnchorFigure::SetUpAnchor(int left, int top, int right, int bottom, int cells, double scale,
                                   const double* dims, const double* lengths, const int* used, const int* bars) {
  // SetUp runs first, so geometry_ is ready for AnchorSlabCoords.
  SetUp(left, top, right, bottom, cells, scale, dims);
  markSize_ = AnchorMarkSize(dims, scale);
  for (int i = 0; i < kPositionCount; ++i) {
    const bool present = lengths && used && lengths[i] > 0 && used[i] == 1;
    // A bar count of 0 gives kAnchorNoBar. Otherwise a present length becomes pixels, and anything
    // else becomes -1. Example: length 1.2 with scale 50 gives 60.
    lengths_[i] = bars && bars[i] == 0 ? kAnchorNoBar : present ? TruncatePixels(lengths[i] * scale) : -1;
  }
  AnchorSlabCoords(geometry_, lengths_, coords_);
  // The wall entries 6 and 8 start at the top slab axis; 7 and 9 stand their lengths above the
  // bottom slab axis.
  coords_[6] = coords_[8] = GetSlabAxisY(0);
  coords_[7] = GetSlabAxisY(1) - lengths_[7];
  coords_[9] = GetSlabAxisY(1) - lengths_[9];
}

void CBoxAnchorFigure::Draw(DeviceContext& dc, int unit, int flags) {
  CBoxFigure::Draw(dc, unit, flags);
  // Flag 0x10000000 draws the anchorage marks in blue and restores the pen afterwards.
  const bool blue = (flags & 0x10000000) != 0;
  Pen previous;
  if (blue) previous = dc.SelectPen({PenStyle::Solid, dc.CurrentPen().width, Rgb(0, 0, 255)});
  const int m = markSize_;
  auto arc = [&](Point c, Point start, Point end) {
    dc.Arc({c.x - m, c.y - m, c.x + m, c.y + m}, start, end);
  };
  const Point tl = GetNodePoint(0), bl = GetNodePoint(1), tr = GetNodePoint(2), br = GetNodePoint(3);
  // A quarter arc of radius markSize_ at each node whose corner bend holds: nodes 0 top-left, 1
  // bottom-left, 2 top-right, 3 bottom-right.
  if (AnchorCornerBend(lengths_, 0)) arc(tl, {tl.x, tl.y - m}, {tl.x - m, tl.y});
  if (AnchorCornerBend(lengths_, 2)) arc(tr, {tr.x + m, tr.y}, {tr.x, tr.y - m});
  if (AnchorCornerBend(lengths_, 1)) arc(bl, {bl.x - m, bl.y}, {bl.x, bl.y + m});
  if (AnchorCornerBend(lengths_, 3)) arc(br, {br.x, br.y + m}, {br.x + m, br.y});

  // Each cell has two bars per slab. The top slab (base 0) is drawn markSize_ above its axis, the
  // bottom slab (base 10) below.
  const int bars = 2 * cells_;
  for (int base : {0, 10}) {
    const int y = base == 0 ? GetSlabAxisY(0) - m : GetSlabAxisY(1) + m;
    for (int p = 0; p < bars; ++p) {
      const AnchorBarLine bar = AnchorSlabBarLine(lengths_ + base, coords_ + base, cells_, p);
      if (bar.drawn) dc.Line({bar.from, y}, {bar.to, y});
    }
  }
  // Wall 6 is drawn left of axis 0 and wall 8 right of axis 1, each as up to two line pieces.
  for (int wall : {6, 8}) {
    const int x = wall == 6 ? GetAxisX(0) - m : GetAxisX(1) + m;
    AnchorBarLine lines[2];
    AnchorWallBarLines(lengths_[wall], lengths_[wall + 1], coords_[wall], coords_[wall + 1], GetSlabAxisY(0),
                       GetSlabAxisY(1), 1, lines);
    for (const AnchorBarLine& bar : lines)
      if (bar.drawn) dc.Line({x, bar.from}, {x, bar.to});
  }
  if (blue) dc.SelectPen(previous);
}

// ---------------------------------------------------------------------------------------
// Approach-slab figure.

void CBoxApproachFigure::SetUpApproach(int left, int top, int right, int bottom, int cells, double scale,
                                       const double* dims, const double* approach) {
  // The approach lengths are converted first, so the box frame can be narrowed by a[0] on the left
  // and a[5] on the right.
  for (int i = 0; i < kApproachCount; ++i) values_[i] = approach ? ToFigureUnits(approach[i], scale) : 0;
  const int* a = values_;
  SetUp(left + a[0], top, right - a[5], bottom, cells, scale, dims);
  // Lengths both under 1e-10, or no approach values, leave slabsShown_ at 0, and Draw then falls
  // back to the plain box.
  const bool none = !approach || (std::fabs(approach[0]) < 1e-10 && std::fabs(approach[5]) < 1e-10);
  slabsShown_ = none ? 0 : 1;
  if (none) return;
  FigurePoint corbel[12], slabs[2][4];
  // The corbel outline has 12 points, and each of the two slabs has 4.
  ComputeApproachOutline(frame_.left, frame_.top, frame_.right, frame_.bottom, values_, 1, corbel, slabs);
  for (int i = 0; i < 12; ++i) corbel_[i] = ToPoint(corbel[i]);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 4; ++k) slabs_[side][k] = ToPoint(slabs[side][k]);
}

void CBoxApproachFigure::Draw(DeviceContext& dc, int unit, int flags) {
  if (!slabsShown_) {
    CBoxFigure::Draw(dc, unit, flags);
    return;
  }
  // The corbel takes the place of the plain outline, and its cavities follow DrawSection's rules.
  // The slabs are drawn after DrawSection has restored the pen and brush, so they take the
  // caller's.
  if (flags & 0x10) {
    DrawSection(dc, flags, corbel_, 12);
    dc.Polygon(slabs_[0], 4);
    dc.Polygon(slabs_[1], 4);
  }
  if (flags & 0x20) DrawAxes(dc, unit, flags);
}

// An index out of range gives the origin point.
Point CBoxApproachFigure::GetCorbelOutlinePoint(int i) const { return i >= 0 && i < 12 ? corbel_[i] : Point{}; }

Point CBoxApproachFigure::GetSlabCorner(int k, int side) const {
  return k >= 0 && k < 4 && side >= 0 && side < 2 ? slabs_[side][k] : Point{};
}

}  // namespace vek
