// The imported skew loads on the load figures: kinds 0 and 1 (sections "1-1" and "11-11")
// as trapezoidal blocks on both slabs and pressure diagrams on both side walls, kind 2 the
// column-top shear as one horizontal arrow at a top corner.  Drawing units, y upward.
#pragma once

#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"
#include "draw/LoadFigureValues.h"

namespace vek {

// A top-slab load block whose load line runs level from p2 to the break point q and
// straight from q to p4 (p1, p3 its base on the slab axis): ordinates every pitch units,
// arrowheads where they are longer than 15, and the closing ordinate at p3.
void DrawBrokenLoadBlock(CDxfWriter& writer, DxfPoint p1, DxfPoint p2, DxfPoint p3, DxfPoint p4, DxfPoint q,
                         int pitch);

// Draws skew load k (0 .. 2) on the box of the figure with load scale c; nothing for an
// unknown k or an unusable scale.
void DrawSkewLoad(CDxfWriter& writer, const CBoxFigureDxf& figure, int k, double loadScale);

}  // namespace vek
