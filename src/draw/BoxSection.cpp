/*
 * Turns the box culvert section's dimensions into integer figure geometry, and gives the anchorage
 * figures their bar lines. ToFigureUnits converts metres to figure units, and ComputeBoxSection
 * builds the outline, eight cavity points per cell and the wall and slab axes. The anchorage
 * helpers then read those axes to place the outer bars. Cell 1's left side comes from the outer
 * haunch legs, and every other cavity side is a mirror image of a cell 1 side. The Existing*
 * helpers read a DimBoxRecord and drop the sizes of cells beyond the count.
 */
#include "draw/BoxSection.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vek {

namespace {

// With 18 dimensions of at most 10,000,000 each, any sum of them stays below 180,000,000, well
// inside int.
constexpr double kUnitLimit = 10000000.0;

// The point mirrored about the vertical line halfway between a and b: x' = a + b - x.
FigurePoint Mirror(FigurePoint p, int a, int b) { return {a + b - p.x, p.y}; }

}  // namespace

int ToFigureUnits(double metres, double scale) {
  // Example: 0.5 m at scale 0.25 gives 125.0, so 125; -1.7 would truncate to -1.
  const double value = metres * scale * 1000;
  if (std::isnan(value)) return 0;
  // Clamping before the cast keeps the conversion inside int range; trunc rounds toward zero.
  return static_cast<int>(std::trunc(std::clamp(value, -kUnitLimit, kUnitLimit)));
}

int BoundCellCount(int cells) { return std::clamp(cells, 1, 3); }

BoxSectionGeometry ComputeBoxSection(int left, int top, int right, int bottom, int cells,
                                     const int dims[kBoxDimensionCount]) {
  // cells is bounded before any index is used, so only cavity points 0 .. 8 * cells - 1 are
  // written and the rest stay (0, 0).
  assert(dims != nullptr);
  cells = BoundCellCount(cells);
  const int* d = dims;
  BoxSectionGeometry g;
  g.outline[0] = {left, top};
  g.outline[1] = {left, bottom};
  g.outline[2] = {right, bottom};
  g.outline[3] = {right, top};

  // Inner faces: yT under the top slab, yB over the bottom slab, xL right of the left wall.
  const int yT = top + d[0];
  const int yB = bottom - d[2];
  const int xL = left + d[6];
  FigurePoint* c1 = &g.cavity[0];
  FigurePoint* c2 = &g.cavity[8];
  FigurePoint* c3 = &g.cavity[16];

  // Cell 1's left side: the outer haunches.
  c1[0] = {xL + d[11], yT};
  c1[1] = {xL, yT + d[10]};
  c1[2] = {xL, yB - d[12]};
  c1[3] = {xL + d[13], yB};
  // The right inner face of cell 1, one inner width past xL.
  const int xR1 = xL + d[3];
  if (cells == 1) {
    // Mirror with reversed index maps point k to 7 - k, so the right haunches copy the left ones:
    // with xL 100 and xR1 300, c1[0].x 120 gives c1[7].x 280.
    for (int k = 0; k < 4; ++k) c1[7 - k] = Mirror(c1[k], xL, xR1);
  } else {
    // Cell 1's right side at middle wall 1: the middle-wall haunches.
    c1[4] = {xR1 - d[17], yB};
    c1[5] = {xR1, yB - d[16]};
    c1[6] = {xR1, yT + d[14]};
    c1[7] = {xR1 - d[15], yT};
    const int xL2 = xR1 + d[8];
    const int xR2 = xL2 + d[4];
    // Cell 2's left side mirrors cell 1's right side across middle wall 1, so both faces of that
    // wall carry the same haunches.
    for (int k = 0; k < 4; ++k) c2[k] = Mirror(c1[7 - k], xR1, xL2);
    if (cells == 2) {
      // With two cells, the outer right haunches copy the outer left ones, mirrored over the whole
      // inner span xL .. xR2.
      for (int k = 0; k < 4; ++k) c2[7 - k] = Mirror(c1[k], xL, xR2);
    } else {
      // With three cells, cell 2's right side mirrors its own left side, so middle wall 2 gets
      // middle wall 1's haunches.
      for (int k = 0; k < 4; ++k) c2[7 - k] = Mirror(c2[k], xL2, xR2);
      const int xL3 = xR2 + d[9];
      const int xR3 = xL3 + d[5];
      // The wall-face point c1[6].x = xR1 lands at xR1 + xL3 - xR1 = xL3, cell 3's left face.
      for (int k = 0; k < 4; ++k) c3[k] = Mirror(c1[7 - k], xR1, xL3);
      // The wall-face point c1[1].x = xL lands at xR3, the right wall's inner face.
      for (int k = 0; k < 4; ++k) c3[7 - k] = Mirror(c1[k], xL, xR3);
    }
  }

  // Point 6 of the last cell lies on the right wall's inner face, which gives the right wall axis.
  const FigurePoint* last = &g.cavity[8 * (cells - 1)];
  // Axes lie at mid-thickness with integer division: top 0 and yT 35 give 17.
  g.slabAxis[0] = (top + yT) / 2;
  g.slabAxis[1] = (yB + bottom) / 2;
  g.wallAxis[0] = (left + xL) / 2;
  g.wallAxis[1] = (last[6].x + right) / 2;
  // Middle wall 1's axis lies between xR1 (c1[6]) and xL2 (c2[1]); axes of absent walls keep 0.
  if (cells >= 2) g.wallAxis[2] = (c1[6].x + c2[1].x) / 2;
  if (cells >= 3) g.wallAxis[3] = (c2[6].x + c3[1].x) / 2;
  return g;
}

int AnchorMarkSize(const double* dims, double scale) {
  if (dims == nullptr) return 1;
  const double thinnest = std::min({dims[0], dims[2], dims[6], dims[7]});
  // Example: a thinnest member of 0.5 m at scale 0.25 gives 0.5 x 400 x 0.25 = 50.
  const double size = thinnest * 50 * 8 * scale;
  if (std::isnan(size)) return 1;
  // Zero, negative and NaN sizes all come out as 1.
  return std::max(1, static_cast<int>(std::trunc(std::clamp(size, -kUnitLimit, kUnitLimit))));
}

int AnchorSpanEndBar(int cells, int bar) {
  switch (BoundCellCount(cells)) {
    case 1: return bar == 0 ? 1 : -1;
    case 2: return bar == 0 ? 2 : bar == 3 ? 1 : -1;
    // Example with three cells: bar 3 gives 4, and bar 1 gives -1 because it ends a span rather
    // than starting one.
    default: return bar == 0 ? 2 : bar == 3 ? 4 : bar == 5 ? 1 : -1;
  }
}

void AnchorSlabCoords(const BoxSectionGeometry& g, const int lengths[kAnchorPositionCount],
                      int coords[kAnchorPositionCount]) {
  // Wall axis for bar p of a slab: 0 left, 1 right, 2 and 3 middle wall 1, 4 and 5 middle wall 2.
  static const int kWallAtBar[6] = {0, 1, 2, 2, 3, 3};
  // The same six-bar layout serves the top slab (0 .. 5) and the bottom slab (10 .. 15); coords 6
  // .. 9 are not written.
  for (int base : {0, 10}) {
    for (int p = 0; p < 6; ++p) {
      const int i = base + p;
      coords[i] = g.wallAxis[kWallAtBar[p]];
      // Example: wall axis 500 and length 120 give 380, so the bar from 380 to 500 ends at the
      // axis.
      if ((p == 1 || p == 2 || p == 4) && lengths[i] >= 0) coords[i] -= lengths[i];
    }
  }
}

bool AnchorCornerBend(const int lengths[kAnchorPositionCount], int i) {
  // Corner i pairs slab end kSlabEnd[i] with wall end kWallEnd[i], for example top left with 0 and
  // 6.
  static const int kSlabEnd[4] = {0, 10, 1, 11}, kWallEnd[4] = {6, 7, 8, 9};
  if (i < 0 || i > 3) return false;
  return lengths[kSlabEnd[i]] != kAnchorNoBar || lengths[kWallEnd[i]] != kAnchorNoBar;
}

AnchorBarLine AnchorSlabBarLine(const int* lengths, const int* coords, int cells, int p) {
  AnchorBarLine line;
  if (lengths[p] == kAnchorNoBar) return line;
  // Any length other than -1 and kAnchorNoBar runs from the bar's coordinate over that length.
  if (lengths[p] != -1) return {true, coords[p], coords[p] + lengths[p]};
  const int end = AnchorSpanEndBar(cells, p);
  if (end >= 0) return {true, coords[p], coords[end]};
  // A bar that ends its span: the starting bar draws the span, unless it has no bars.
  for (int start : {0, 3, 5}) {
    if (AnchorSpanEndBar(cells, start) == p && lengths[start] == kAnchorNoBar) return {true, coords[start], coords[p]};
  }
  return line;
}

void AnchorWallBarLines(int top, int bottom, int topCoord, int bottomCoord, int topAxis, int bottomAxis, int down,
                        AnchorBarLine lines[2]) {
  // Both entries are reset first, so every early return leaves undrawn lines.
  lines[0] = lines[1] = AnchorBarLine();
  const AnchorBarLine height{true, topAxis, bottomAxis};
  // Example: topCoord 100, top 60 and down 1 give a line from 100 to 160.
  const AnchorBarLine upper{true, topCoord, topCoord + down * top};
  const AnchorBarLine lower{true, bottomCoord, bottomCoord + down * bottom};
  if (top == kAnchorNoBar && bottom == kAnchorNoBar) return;
  if (top == kAnchorNoBar) {
    lines[0] = bottom > 0 ? lower : height;
  } else if (bottom == kAnchorNoBar) {
    lines[0] = top > 0 ? upper : height;
  } else if (top <= 0) {
    lines[0] = height;
  } else {
    lines[0] = upper;
    lines[1] = lower;
  }
}

void ComputeApproachOutline(int left, int top, int right, int bottom, const int a[10], int down,
                            FigurePoint corbel[12], FigurePoint slabs[2][4]) {
  // s flips every vertical offset, so the same walk serves y growing up or down.
  const int L = left, T = top, R = right, B = bottom, s = down;
  // The walk runs down the left face, steps out a[1] to the corbel, goes down its face a[3] and
  // back in over the sloped underside a[4], then continues to the bottom, across, and up the right
  // side's mirror walk.
  const FigurePoint outline[12] = {{L, T},
                                   {L, T + s * a[2]},
                                   {L - a[1], T + s * a[2]},
                                   {L - a[1], T + s * (a[2] + a[3])},
                                   {L, T + s * (a[2] + a[3] + a[4])},
                                   {L, B},
                                   {R, B},
                                   {R, T + s * (a[7] + a[8] + a[9])},
                                   {R + a[6], T + s * (a[7] + a[8])},
                                   {R + a[6], T + s * a[7]},
                                   {R, T + s * a[7]},
                                   {R, T}};
  for (int i = 0; i < 12; ++i) corbel[i] = outline[i];
  const FigurePoint leftSlab[4] = {{L - a[0], T}, {L - a[0], T + s * a[2]}, {L, T + s * a[2]}, {L, T}};
  const FigurePoint rightSlab[4] = {{R, T}, {R, T + s * a[7]}, {R + a[5], T + s * a[7]}, {R + a[5], T}};
  for (int k = 0; k < 4; ++k) {
    slabs[0][k] = leftSlab[k];
    slabs[1][k] = rightSlab[k];
  }
}

FigurePoint BoxNodePoint(const BoxSectionGeometry& geometry, int i) {
  if (i < 0 || i > 7) return {};
  // Example: i = 5 gives wallAxis[2] with slabAxis[1], middle wall 1 at the bottom slab.
  return {geometry.wallAxis[i / 2], geometry.slabAxis[i % 2]};
}

void ExistingCellDims(const DimBoxRecord& box, int cells, double out[kDimCount]) {
  cells = std::clamp(cells, 1, 3);
  for (int i = 0; i < kDimCount; ++i) out[i] = box.Dim[i];
  for (int c = cells; c < 3; ++c) out[3 + c] = 0;      // inner widths of absent cells
  for (int w = cells - 1; w < 2; ++w) out[8 + w] = 0;  // middle walls of absent cells
  // One cell has no middle wall, so its four middle-wall haunch legs 14 .. 17 go to zero.
  if (cells == 1)
    for (int i = 14; i < 18; ++i) out[i] = 0;  // no middle-wall haunches
}

double ExistingAxisSpan(const DimBoxRecord& box, int cells, int c) {
  // A cell index outside 0 .. cells - 1 gives 0.
  return c >= 0 && c < std::clamp(cells, 1, 3) ? box.AxisSpan[c] : 0.0;
}

double ExistingTotalSpan(const DimBoxRecord& box, int cells) {
  double sum = 0;
  // All three cells are summed; absent ones add 0.
  for (int c = 0; c < 3; ++c) sum += ExistingAxisSpan(box, cells, c);
  return sum;
}

}  // namespace vek
