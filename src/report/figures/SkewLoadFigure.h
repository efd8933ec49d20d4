// The imported skew loads on the load figures: kinds 0 and 1 (sections "1-1" and "11-11")
// as trapezoidal blocks on both slabs and pressure diagrams on both side walls, kind 2 the
// column-top shear as one horizontal arrow at a top corner.  Drawing units, y upward.
#pragma once

#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"

namespace vek {

// The line y = slope x + intercept through (x1, y1) and (x2, y2); when the two x differ by
// less than 1e-5 the slope is 0 and the intercept y1.
struct LineCoefficients {
  double slope = 0, intercept = 0;
};
LineCoefficients LineThroughPoints(double x1, double y1, double x2, double y2);

// A top-slab load block whose load line runs level from p2 to the break point q and
// straight from q to p4 (p1, p3 its base on the slab axis): ordinates every pitch units,
// arrowheads where they are longer than 15, and the closing ordinate at p3.
void DrawBrokenLoadBlock(CDxfWriter& writer, DxfPoint p1, DxfPoint p2, DxfPoint p3, DxfPoint p4, DxfPoint q,
                         int pitch);

// The profile of a side wall's imported pressure between the two slab axes, as (height
// above the bottom-slab axis in m, value) pairs from the top-slab axis down to the bottom-slab
// axis: the points of the list inside that range, with interpolated end points at both axes
// (the end value held where the list does not reach an axis).  The list ends at the first
// point that is not lower than the one before it or, after the first, whose height and
// value are both zero (unused entries).  Empty when no point is
// usable.  Returns the number of pairs written to heights / values (at most 12).
int SkewWallProfile(int kind, int side, double axisHeight, double heights[12], double values[12]);

// The largest intensity of skew load k: kinds 0 and 1 the largest signed value of its slab
// ends and wall points, kind 2 the magnitude of the column-top shear; 0 for any other k.
double SkewLoadIntensity(int k);

// Draws skew load k (0 .. 2) on the box of the figure with load scale c; nothing for an
// unknown k or an unusable scale.
void DrawSkewLoad(CDxfWriter& writer, const CBoxFigureDxf& figure, int k, double loadScale);

}  // namespace vek
