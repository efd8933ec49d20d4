// The geometry of the box culvert's cross-section shared by the figure on a device context
// (CBoxFigure) and the figure in a drawing file (CBoxFigureDxf).
//
// Units: the 18 section dimensions of DimBox are metres; a figure holds them in integer
// figure units, metres x scale x 1000 truncated toward zero (scale = figure units per
// millimetre of the structure).  Points are computed with y growing DOWNWARD from the
// frame's top; the drawing-file figure turns them over afterwards.
//
// Dimensions, by index: 0 top slab, 1 inner height, 2 bottom slab, 3-5 inner widths of
// cells 1-3, 6 left wall, 7 right wall, 8-9 middle walls 1-2, 10-11 outer top haunch (leg
// along the wall, leg along the slab), 12-13 outer bottom haunch, 14-15 middle-wall top
// haunch, 16-17 middle-wall bottom haunch.  The right wall and the inner height do not
// enter the geometry: the frame's right and bottom edges stand for them.
//
// Cavity points, 8 per cell (cell c at 8c .. 8c+7): 0 top-left haunch end on the slab face,
// 1 on the wall face, 2 bottom-left haunch end on the wall face, 3 on the slab face, 4
// bottom-right haunch end on the slab face, 5 on the wall face, 6 top-right haunch end on
// the wall face, 7 on the slab face.  A haunch without legs has both points at the corner.
//
// Outline corners: 0 (left, top), 1 (left, bottom), 2 (right, bottom), 3 (right, top).
// Wall axes: 0 left, 1 right, 2 middle wall 1, 3 middle wall 2 (x); slab axes: 0 top,
// 1 bottom (y).  Node i: wall axis i / 2 with the top slab axis (even i) or the bottom one.
#pragma once

#include "draw/AnnotationGeometry.h"
#include "model/DesignCond.h"

namespace vek {

constexpr int kBoxDimensionCount = 18;
constexpr int kBoxCavityPointCount = 24;
constexpr int kBoxTrenchCount = 6;

// (int)(metres x scale x 1000), truncated toward zero.  Kept within +-10,000,000 (NaN
// gives 0), so that sums of dimensions never overflow.
int ToFigureUnits(double metres, double scale);

// A cell count bounded to 1 .. 3.
int BoundCellCount(int cells);

struct BoxSectionGeometry {
  FigurePoint outline[4];
  FigurePoint cavity[kBoxCavityPointCount];  // cells beyond the count stay (0, 0)
  int wallAxis[4] = {0, 0, 0, 0};            // walls beyond the count stay 0
  int slabAxis[2] = {0, 0};
};

// The section in the frame (left, top, right, bottom) for cells 1 .. 3 (bounded) and the
// dimensions in figure units.
BoxSectionGeometry ComputeBoxSection(int left, int top, int right, int bottom, int cells,
                                     const int dims[kBoxDimensionCount]);

// Node i (0 .. 7) of the section; (0, 0) for another i.
FigurePoint BoxNodePoint(const BoxSectionGeometry& geometry, int i);

// The reinforcement figures.  Anchorage positions 0 .. 5 are top-slab bars, 6, 7 the left
// wall, 8, 9 the right wall, 10 .. 15 bottom-slab bars.
constexpr int kAnchorPositionCount = 16;
// The figure length of a position whose member end has no outer bars: no bar is drawn there,
// and a bar of the same span that runs through ends at its corner.  (A length of -1 is a bar
// that is not cut off: it runs through the span.)
constexpr int kAnchorNoBar = -2;

// Mark size of the reinforcement figures: (int)(t x 400 x scale), t the least of the top
// slab, bottom slab, left and right wall thickness (metres), at least 1.
int AnchorMarkSize(const double* dims, double scale);

// The bar that ends the slab span started by bar 0, 3 or 5 (1 cell: 0 to 1; 2 cells: 0 to
// 2, 3 to 1; 3 cells: 0 to 2, 3 to 4, 5 to 1); -1 for a bar that starts no span in use.
int AnchorSpanEndBar(int cells, int bar);

// The x of the slab bars (0 .. 5, 10 .. 15): the wall axis at their end (0 left, 1 right,
// 2, 3 middle wall 1, 4, 5 middle wall 2), moved left by the length for bars 1, 2 and 4
// (11, 12, 14), which end at the wall, when they have a length (not -1 nor kAnchorNoBar).
// Wall coordinates are left as they are.
void AnchorSlabCoords(const BoxSectionGeometry& g, const int lengths[kAnchorPositionCount],
                      int coords[kAnchorPositionCount]);

// One outer bar of the reinforcement figures as a line along its slab (from, to: x) or wall
// (from, to: y); nothing when drawn is false.
struct AnchorBarLine {
  bool drawn = false;
  int from = 0, to = 0;
};

// Outer bar p (0 .. 5) of one slab, from the six lengths and coordinates of that slab: a bar
// with a length runs over it from its coordinate; a bar that is not cut off (-1) runs through
// its span, drawn from the bar that starts the span to the one that ends it, or from a
// starting position without bars to the ending bar; a position without bars (kAnchorNoBar)
// draws nothing.
AnchorBarLine AnchorSlabBarLine(const int* lengths, const int* coords, int cells, int p);

// The bend of the outer bars at outer corner node i (0 top left, 1 bottom left, 2 top right,
// 3 bottom right): drawn unless both member ends that meet there (slab end 0, 10, 1 or 11 and
// wall end 6, 7, 8 or 9) have no outer bars.
bool AnchorCornerBend(const int lengths[kAnchorPositionCount], int i);

// The outer bars of one wall from the lengths and coordinates of its top and bottom bar and the
// slab axes; down is +1 where y grows downward, -1 where it grows upward.  A wall whose top bar
// is not cut off has one bar over its height; a wall whose top bar is cut off has both ends
// over their lengths.  Without bars at one end the other end's bar alone is drawn (over its
// height when it is not cut off), and nothing without bars at both.
void AnchorWallBarLines(int top, int bottom, int topCoord, int bottomCoord, int topAxis, int bottomAxis, int down,
                        AnchorBarLine lines[2]);

// The outline with the corbels and the two approach slabs for the box outline corners
// left, top, right, bottom and the ten approach values a (figure units: 0, 5 slab lengths,
// 1, 6 corbel projections, 2, 7 slab thicknesses, 3, 8 corbel faces, 4, 9 sloped undersides).
// down is +1 where y grows downward, -1 where it grows upward.
void ComputeApproachOutline(int left, int top, int right, int bottom, const int a[10], int down,
                            FigurePoint corbel[12], FigurePoint slabs[2][4]);

// The cells the box has: a box of one or two cells may still hold the sizes of cells it no
// longer has (a project keeps them); the figures take only the cells the box has.

// The 18 section dimensions of the box with the inner widths and middle walls of the cells
// the box does not have set to zero.  cells is bounded to 1 .. 3.
void ExistingCellDims(const DimBoxRecord& box, int cells, double out[kDimCount]);
// Axis span of cell c (0-based) when the box has it, else 0; the sum over the existing
// cells.  Metres.
double ExistingAxisSpan(const DimBoxRecord& box, int cells, int c);
double ExistingTotalSpan(const DimBoxRecord& box, int cells);

}  // namespace vek
