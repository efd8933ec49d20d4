/*
 * Writes the box culvert's cross-section and its overlay figures (shear and bending check
 * positions, anchorage bars, approach slabs on corbels) into a drawing file through CDxfWriter,
 * with y running upward. The geometry is first computed in the downward-y convention by the shared
 * helpers (ComputeBoxSection, ShearPositions, AnchorSlabCoords, ComputeApproachOutline and
 * others). Every y is then mirrored as flipHeight - y. A SetUp variant must run before Draw or any
 * getter, because it fills the figure units, the geometry and the derived lengths that those read.
 * Draw picks parts by flags 0x10 (section), 0x20 (axes) and 0x40 (trench and water). Each subclass
 * calls the base Draw and then adds its own lines. Position numbers are placed last, so the
 * writer's clearance checks see every line already drawn.
 */
#include "draw/BoxFigureDxf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/BoxPositions.h"

namespace vek {

namespace {

DxfPoint ToDxf(FigurePoint p) { return {p.x, p.y}; }

// NaN gives 0. Other values are clamped to ±1e7 and then truncated toward zero, so the int cast
// cannot overflow: 1234.9 gives 1234, -3.7 gives -3, and 5e9 gives 10000000.
int TruncateLength(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::trunc(std::fmax(-1e7, std::fmin(1e7, v))));
}

// The fixed lengths of the check positions in a drawing file (y upward).
PositionLayout DrawingPositionLayout() {
  PositionLayout layout;
  layout.outX = layout.outY = 50;
  layout.deepX = layout.deepY = 75;
  layout.shallowX = layout.shallowY = 25;
  // A negative down matches the upward y of the drawing file. The shared position code otherwise
  // works in the screen's downward y.
  layout.down = -1;
  layout.leftWallCode = 0x04;
  const int corners[4] = {0x22, 0x22, 0x12, 0x12};
  for (int k = 0; k < 4; ++k) layout.cornerAlignment[k] = corners[k];
  return layout;
}

// The position numbers in a drawing file: a number keeps kRoom drawing units from every
// line and other number where it can.
class DrawingNumberPainter : public PositionNumberPainter {
 public:
  static constexpr int kRoom = 5;
  explicit DrawingNumberPainter(CDxfWriter& writer) : writer_(writer) {}
  // Adapts the position-number interface to the writer's clearance queries. Each query keeps a
  // margin of kRoom drawing units.
  bool HasRoom(const PositionSpot& spot, const std::string& text) override {
    return writer_.IsTextClear(Spot(spot), text, kRoom);
  }
  bool LeaderClearOfNumbers(FigurePoint from, FigurePoint to) override {
    return writer_.IsLineClearOfTexts({from.x, from.y}, {to.x, to.y}, kRoom);
  }
  void DrawLeader(FigurePoint from, FigurePoint to) override { writer_.Line(from.x, from.y, to.x, to.y); }
  // Offers every candidate spot to the writer, which writes the text at a clear one. Returns the
  // index the writer reports, or 0 if it reports none. Without withRoom the margin drops to 0, so
  // a number can still be placed in a crowded figure.
  int DrawNumber(const PositionSpot* spots, int n, const std::string& text, bool withRoom) override {
    std::vector<CDxfWriter::TextSpot> texts;
    for (int i = 0; i < n; ++i) texts.push_back(Spot(spots[i]));
    int chosen = 0;
    writer_.TextAtClearSpot(texts.data(), n, text, &chosen, withRoom ? kRoom : 0);
    return chosen;
  }

 private:
  static CDxfWriter::TextSpot Spot(const PositionSpot& s) { return {s.x, s.y, s.alignment, 0}; }
  CDxfWriter& writer_;
};

// Markers: leader, ring of radius 10; corners: leader.  Every ring and leader is drawn first,
// then the numbers ("%d", unturned) go where PlacePositionNumbers finds them room, in steps
// of 25 units (a character).  centre is the box's centre.
void DrawPositionItems(CDxfWriter& writer, const std::vector<PositionItem>& items, DxfPoint centre) {
  // One step of 25 units is the width of a character, as the function comment states. kCodes gives
  // PlacePositionNumbers the alignment code for each side it may try.
  constexpr int kStep = 25;
  constexpr int kCodes[4] = {0x01, 0x02, 0x10, 0x20};  // left, right, above, below
  for (const PositionItem& item : items) {
    switch (item.kind) {
      case PositionItem::Marker:
        writer.Line(item.label.x, item.label.y, item.leaderEnd.x, item.leaderEnd.y);
        writer.Circle(item.position.x, item.position.y, 10);
        break;
      // A corner position has no ring, only its leader. Span numbers draw nothing in this pass,
      // because their number alone is placed below.
      case PositionItem::Corner:
        writer.Line(item.leaderEnd.x, item.leaderEnd.y, item.label.x, item.label.y);
        break;
      case PositionItem::SpanNumber:
        break;
    }
  }
  // The numbers go after all rings and leaders, so IsTextClear and IsLineClearOfTexts already
  // account for those lines.
  DrawingNumberPainter painter(writer);
  PlacePositionNumbers(items, {centre.x, centre.y}, kStep, -1, kCodes, painter);
}

// At most 12 points are converted into the local buffer. The polyline is written with closing flag
// 1.
void ClosedPolyline(CDxfWriter& writer, const FigurePoint* points, int n) {
  DxfPoint converted[12];
  for (int i = 0; i < n && i < 12; ++i) converted[i] = ToDxf(points[i]);
  writer.Polyline(converted, n, 1);
}

}  // namespace

CBoxFigureDxf::CBoxFigureDxf() = default;

// Reads scale_, so SetUp and SetUpSilo assign the scale before calling this. A null dims gives all
// zeros.
void CBoxFigureDxf::SetDimensions(const double* dims) {
  for (int i = 0; i < kBoxDimensionCount; ++i) dims_[i] = dims ? ToFigureUnits(dims[i], scale_) : 0;
}

void CBoxFigureDxf::SetTrench(const double* values) {
  for (int i = 0; i < kBoxTrenchCount; ++i) trench_[i] = values ? ToFigureUnits(values[i], scale_) : 0;
}

void CBoxFigureDxf::SetUp(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                          int flipHeight) {
  frame_[0] = left, frame_[1] = top, frame_[2] = right, frame_[3] = bottom;
  cells_ = BoundCellCount(cells);
  scale_ = scale;
  flipHeight_ = flipHeight;
  // The dimensions must be converted before ComputeGeometry, which builds every point from dims_.
  SetDimensions(dims);
  ComputeGeometry();
}

void CBoxFigureDxf::SetUpSilo(int left, int top, int right, int bottom, int cells, double scale,
                              const double* dims, const double* trench, double water, int flipHeight) {
  frame_[0] = left, frame_[1] = top, frame_[2] = right, frame_[3] = bottom;
  cells_ = BoundCellCount(cells);
  scale_ = scale;
  flipHeight_ = flipHeight;
  SetDimensions(dims);
  SetTrench(trench);
  // water_ must be set before ComputeGeometry, which derives the water line from it.
  water_ = ToFigureUnits(water, scale);
  ComputeGeometry();
}

void CBoxFigureDxf::ComputeGeometry() {
  const int L = frame_[0], T = frame_[1], R = frame_[2], B = frame_[3];
  geometry_ = ComputeBoxSection(L, T, R, B, cells_, dims_);
  // Before the flip, the left ground sits t[2] above the box bottom. It slopes down over t[1]
  // horizontally to the trench bottom, which then runs t[0] to the box. The right side mirrors
  // this with t[3], t[4] and t[5].
  const int* t = trench_;
  // Ground runs of 100 beyond the slopes; the trench bottom along the box bottom.
  const FigurePoint trench[kBoxTrenchCount] = {{L - t[0] - t[1] - 100, B - t[2]}, {L - t[0] - t[1], B - t[2]},
                                               {L - t[0], B},
                                               {R + t[3], B},
                                               {R + t[3] + t[4], B - t[5]},
                                               {R + t[3] + t[4] + 100, B - t[5]}};
  // Mirrors the outline, the cavity points, the slab axes and the trench points about H. Wall axes
  // keep their x. For example, with H 1000, a bottom at 800 becomes 200.
  const int H = flipHeight_;
  for (FigurePoint& p : geometry_.outline) p.y = H - p.y;
  for (FigurePoint& p : geometry_.cavity) p.y = H - p.y;
  for (int& y : geometry_.slabAxis) y = H - y;
  for (int i = 0; i < kBoxTrenchCount; ++i) trenchPoints_[i] = {trench[i].x, H - trench[i].y};
  // A water depth of 0 or less clears both points. DrawSilo then skips the water line because its
  // y is 0.
  if (water_ <= 0) {
    waterLine_[0] = waterLine_[1] = DxfPoint{};
  } else {
    // The water line lies water_ above the flipped box bottom and runs from the box's left edge to
    // the last trench point. For example, H 1000, B 800 and water_ 150 give y = 200 + 150 = 350.
    const int y = (H - B) + water_;
    waterLine_[0] = {L, y};
    waterLine_[1] = {trenchPoints_[5].x, y};
  }
}

int CBoxFigureDxf::GetAxisX(int i) const { return i >= 0 && i < 4 ? geometry_.wallAxis[i] : 0; }
int CBoxFigureDxf::GetSlabAxisY(int i) const { return i >= 0 && i < 2 ? geometry_.slabAxis[i] : 0; }
// The midpoint of outline corners 0 and 2, using integer halves. The position numbers use it as
// the box's centre.
DxfPoint CBoxFigureDxf::Centre() const {
  const FigurePoint a = geometry_.outline[0], b = geometry_.outline[2];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

DxfPoint CBoxFigureDxf::GetOutlinePoint(int i) const { return i >= 0 && i < 4 ? ToDxf(geometry_.outline[i]) : DxfPoint{}; }
DxfPoint CBoxFigureDxf::GetCavityPoint(int i) const {
  return i >= 0 && i < kBoxCavityPointCount ? ToDxf(geometry_.cavity[i]) : DxfPoint{};
}
DxfPoint CBoxFigureDxf::GetNodePoint(int i) const { return ToDxf(BoxNodePoint(geometry_, i)); }
DxfPoint CBoxFigureDxf::GetTrenchPoint(int i) const {
  return i >= 0 && i < kBoxTrenchCount ? ToDxf(trenchPoints_[i]) : DxfPoint{};
}

void CBoxFigureDxf::DrawSection(CDxfWriter& writer, const DxfPoint* outline, int outlineCount) {
  writer.Polyline(outline, outlineCount, 1);
  // Each cell's cavity is 8 consecutive cavity points, with cell c starting at index 8c.
  for (int c = 0; c < cells_; ++c) ClosedPolyline(writer, &geometry_.cavity[8 * c], 8);
}

void CBoxFigureDxf::DrawAxes(CDxfWriter& writer, int flags) {
  const bool dashed = (flags & 0x100) != 0;
  // Switches to the axis line type only when the axes are dashed, and restores the previous type
  // afterwards.
  const unsigned char previous = dashed ? writer.SetLineType(kLineTypeAxis) : 0;
  const int* wall = geometry_.wallAxis;
  const int* slab = geometry_.slabAxis;
  writer.Line(wall[0], slab[0], wall[1], slab[0]);
  writer.Line(wall[0], slab[1], wall[1], slab[1]);
  // Draws cells_ + 1 vertical axes, wall indices 0 to cells_: the two outer walls and cells_ - 1
  // middle walls.
  for (int i = 0; i <= cells_; ++i) writer.Line(wall[i], slab[0], wall[i], slab[1]);
  if (dashed) writer.SetLineType(previous);
}

void CBoxFigureDxf::DrawSilo(CDxfWriter& writer) {
  DxfPoint outline[4];
  for (int i = 0; i < 4; ++i) outline[i] = GetOutlinePoint(i);
  DrawSection(writer, outline, 4);
  DxfPoint trench[kBoxTrenchCount];
  for (int i = 0; i < kBoxTrenchCount; ++i) trench[i] = GetTrenchPoint(i);
  // The trench is an open polyline (flag 0), from the left ground through the trench bottom to the
  // right ground.
  writer.Polyline(trench, kBoxTrenchCount, 0);
  // Ground marks at q0, q2 (starting there) and q3, q5 (ending there): half the run to the
  // neighbouring trench point while it is 90 or less, else 80 wide; a quarter as high.
  auto markWidth = [](int run) { return run <= 90 ? run / 2 : 80; };
  // Each mark is half its run when the run is 90 or less, otherwise 80, and a quarter of that
  // high. A run of 60 gives 30 by 7. The outer runs are always 100, so c0 and c5 are 80.
  const int c0 = markWidth(trench[1].x - trench[0].x);
  const int c2 = markWidth(trench[3].x - trench[2].x);
  const int c3 = markWidth(trench[4].x - trench[3].x);
  const int c5 = markWidth(trench[5].x - trench[4].x);
  writer.GroundMark(trench[0].x, trench[0].y, c0, c0 / 4);
  writer.GroundMark(trench[2].x, trench[2].y, c2, c2 / 4);
  writer.GroundMark(trench[3].x - c3, trench[3].y, c3, c3 / 4);
  writer.GroundMark(trench[5].x - c5, trench[5].y, c5, c5 / 4);
  // The water mark is 50 wide, centred 25 to the left of the line's right end.
  if (waterLine_[0].y > 0) {
    writer.Line(waterLine_[0].x, waterLine_[0].y, waterLine_[1].x, waterLine_[1].y);
    writer.WaterMark(waterLine_[1].x - 25, waterLine_[1].y, 50, 50);
  }
}

void CBoxFigureDxf::Draw(CDxfWriter& writer, int flags) {
  // Flags 0x10 and 0x40 both draw the outline and cavities, so setting both writes the section
  // twice.
  if (flags & 0x10) {
    DxfPoint outline[4];
    for (int i = 0; i < 4; ++i) outline[i] = GetOutlinePoint(i);
    DrawSection(writer, outline, 4);
  }
  if (flags & 0x20) DrawAxes(writer, flags);
  if (flags & 0x40) DrawSilo(writer);
}

// ---------------------------------------------------------------------------------------
// Check positions.

void CBoxShearPosFigureDxf::Draw(CDxfWriter& writer, int flags) {
  CBoxFigureDxf::Draw(writer, flags);
  DrawPositionItems(writer, ShearPositions(geometry_, cells_, flags, DrawingPositionLayout()), Centre());
}

void CBoxBendPosFigureDxf::Draw(CDxfWriter& writer, int flags) {
  CBoxFigureDxf::Draw(writer, flags);
  int noHaunch[kBoxCavityPointCount];
  // The no-haunch corners must be found before BendingPositions, which takes them as input.
  FindNoHaunchPoints(geometry_, cells_, noHaunch);
  DrawPositionItems(writer, BendingPositions(geometry_, cells_, flags, DrawingPositionLayout(), noHaunch), Centre());
}

// ---------------------------------------------------------------------------------------
// Anchorage figure.

void CBoxAnchorFigureDxf::SetUpAnchor(int left, int top, int right, int bottom, int cells, double scale,
                                      const double* dims, const double* lengths1, const double* lengths2,
                                      int flipHeight, const int* used, const int* bars) {
  // SetUp runs first, because the coordinates below read the flipped slab axes from its geometry.
  SetUp(left, top, right, bottom, cells, scale, dims, flipHeight);
  markSize_ = AnchorMarkSize(dims, scale);
  for (int i = 0; i < kPositionCount; ++i) {
    const int use = used ? used[i] : 0;
    const double first = lengths1 ? lengths1[i] : 0;
    const double second = lengths2 ? lengths2[i] : -1;
    // First set: kAnchorNoBar where bars marks no outer bar. Otherwise the length times scale
    // counts only when it is above 0 and used is 1, else -1. A null used therefore leaves every
    // length at -1.
    lengths_[0][i] = bars && bars[i] == 0 ? kAnchorNoBar : first > 0 && use == 1 ? TruncateLength(first * scale) : -1;
    // Second set: 0 when the position is unused (including a null used). The scaled length when
    // used is 1 and the length is 0 or more. Otherwise -1, as with a null lengths2.
    lengths_[1][i] = use == 0 ? 0 : use == 1 && second >= 0 ? TruncateLength(second * scale) : -1;
  }
  for (int set = 0; set < 2; ++set) {
    AnchorSlabCoords(geometry_, lengths_[set], coords_[set]);
    // Both wall tops (6 and 8) start at the top slab axis. The wall bottoms (7 and 9) lie their
    // length above the bottom slab axis, since y runs upward here.
    coords_[set][6] = coords_[set][8] = GetSlabAxisY(0);
    coords_[set][7] = GetSlabAxisY(1) + lengths_[set][7];
    coords_[set][9] = GetSlabAxisY(1) + lengths_[set][9];
  }
}

void CBoxAnchorFigureDxf::Draw(CDxfWriter& writer, int flags) {
  CBoxFigureDxf::Draw(writer, flags);
  const int m = markSize_;
  const DxfPoint tl = GetNodePoint(0), bl = GetNodePoint(1), tr = GetNodePoint(2), br = GetNodePoint(3);
  // Arcs are centred on the corner nodes with radius m. Each spans the quadrant facing out of its
  // corner, with angles counter-clockwise from the x axis.
  if (AnchorCornerBend(lengths_[0], 0)) writer.Arc(tl.x, tl.y, m, 90, 180);
  if (AnchorCornerBend(lengths_[0], 2)) writer.Arc(tr.x, tr.y, m, 0, 90);
  if (AnchorCornerBend(lengths_[0], 1)) writer.Arc(bl.x, bl.y, m, 180, 270);
  if (AnchorCornerBend(lengths_[0], 3)) writer.Arc(br.x, br.y, m, 270, 0);

  const int* len1 = lengths_[0];
  const int* len2 = lengths_[1];
  const int* at1 = coords_[0];
  const int* at2 = coords_[1];
  // Two bar positions per cell per slab, so positions base to base + 2·cells - 1 are drawn.
  const int bars = 2 * cells_;
  for (int base : {0, 10}) {
    const bool top = base == 0;
    // Outer bars: over the first length to the right; without one, a bar that starts a span
    // runs on to the bar that ends it.
    const int outerY = top ? GetSlabAxisY(0) + m : GetSlabAxisY(1) - m;
    for (int p = 0; p < bars; ++p) {
      const AnchorBarLine bar = AnchorSlabBarLine(len1 + base, at1 + base, cells_, p);
      if (bar.drawn) writer.Line(bar.from, outerY, bar.to, outerY);
    }
    // Inner bars: one a span, from the bar ending it to the end of the starting bar's length.
    const int innerY = top ? GetSlabAxisY(0) - m : GetSlabAxisY(1) + m;
    // Positions 0, 3 and 5 are the span-starting bars. AnchorSpanEndBar returns a negative value
    // when the cell count has no such span. A length of -1 also skips the bar.
    for (int p : {0, 3, 5}) {
      const int end = AnchorSpanEndBar(cells_, p);
      const int s = base + p;
      if (end >= 0 && len2[s] >= 0) writer.Line(at2[base + end], innerY, at2[s] + len2[s], innerY);
    }
  }
  for (int wall : {6, 8}) {
    const bool left = wall == 6;
    const int outerX = left ? GetAxisX(0) - m : GetAxisX(1) + m;
    AnchorBarLine lines[2];
    // Fills two outer wall bars from the first-set lengths and coordinates. The -1 gives the
    // upward-y direction, as in the layout's down value.
    AnchorWallBarLines(len1[wall], len1[wall + 1], at1[wall], at1[wall + 1], GetSlabAxisY(0), GetSlabAxisY(1), -1,
                       lines);
    for (const AnchorBarLine& bar : lines)
      if (bar.drawn) writer.Line(outerX, bar.from, outerX, bar.to);
    const int innerX = left ? GetAxisX(0) + m : GetAxisX(1) - m;
    // The inner wall bar runs from its length below the top slab axis to the lower end coordinate.
    if (len2[wall] >= 0) writer.Line(innerX, at2[wall] - len2[wall], innerX, at2[wall + 1]);
  }
}

// ---------------------------------------------------------------------------------------
// Approach-slab figure.

void CBoxApproachFigureDxf::SetUpApproach(int left, int top, int right, int bottom, int cells, double scale,
                                          const double* dims, const double* approach, int flipHeight) {
  // Converted with the scale argument, because scale_ is only assigned inside SetUp.
  for (int i = 0; i < kApproachCount; ++i) values_[i] = approach ? ToFigureUnits(approach[i], scale) : 0;
  // The section frame is narrowed on each side by that side's slab length, so the slabs fit inside
  // the given frame.
  SetUp(left + values_[0], top, right - values_[5], bottom, cells, scale, dims, flipHeight);
  // With no slabs, SetUp has still run, but the corbel and slab points are not recomputed.
  const bool none = !approach || (std::fabs(approach[0]) < 1e-10 && std::fabs(approach[5]) < 1e-10);
  slabsShown_ = none ? 0 : 1;
  if (none) return;
  FigurePoint corbel[12], slabs[2][4];
  const DxfPoint topLeft = GetOutlinePoint(0), bottomRight = GetOutlinePoint(2);
  // Starts from the already flipped outline corners. The -1 gives the upward-y direction.
  ComputeApproachOutline(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, values_, -1, corbel, slabs);
  for (int i = 0; i < 12; ++i) corbel_[i] = ToDxf(corbel[i]);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 4; ++k) slabs_[side][k] = ToDxf(slabs[side][k]);
}

void CBoxApproachFigureDxf::Draw(CDxfWriter& writer, int flags) {
  // Without slabs the plain section is drawn, including the flag-0x40 trench. With slabs only 0x10
  // and 0x20 are read.
  if (!slabsShown_) {
    CBoxFigureDxf::Draw(writer, flags);
    return;
  }
  // The 12-point corbel outline takes the rectangle's place, together with the cavities. Both
  // slabs are closed 4-point polylines.
  if (flags & 0x10) {
    DrawSection(writer, corbel_, 12);
    writer.Polyline(slabs_[0], 4, 1);
    writer.Polyline(slabs_[1], 4, 1);
  }
  if (flags & 0x20) DrawAxes(writer, flags);
}

DxfPoint CBoxApproachFigureDxf::GetCorbelOutlinePoint(int i) const { return i >= 0 && i < 12 ? corbel_[i] : DxfPoint{}; }

DxfPoint CBoxApproachFigureDxf::GetSlabCorner(int k, int side) const {
  return k >= 0 && k < 4 && side >= 0 && side < 2 ? slabs_[side][k] : DxfPoint{};
}

}  // namespace vek
