// The live loads and the imported section-force items of the load-action diagram
// (LoadActionFigure.h) on a device context, drawn from the tables the calculation generated
// (calc/loads/LiveLoadReactionResults.h) and the imported skew loads (model/SkewLoadParts.h)
// with the pen the caller selected, k pixels per load unit, without values:
// - a live-load case: the top-slab surcharge (item 10 of SideLoad) with the wheel blocks
//   standing on it, clipped to the span; the lateral items of each side wall side by side
//   outward, or the silo profile on a silo wall; end loads and approach-slab seat reactions
//   stacked at the corner stack points, a moment arc at a top corner whose slab has a seat
//   moment;
// - an imported item: kinds 0 and 1 ("1-1断面力", "11-11断面力") as bands on both slabs (kind 1
//   with a kinked load line on the top slab) and ordinate profiles on both side walls, kind 2
//   ("柱頭せん断力") as one horizontal arrow at a top corner.
// Device pixels, y downward; directions 0 down, 1 up, 2 left, 3 right.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "draw/LoadFigurePrimitives.h"
#include "draw/LoadFigureValues.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// The wheel blocks of one live-load case (LoadFigureValues.h), computed once per paint.
struct LiveWheelBlocks {
  double starts[kBreakpointMax] = {};
  double values[kBreakpointMax] = {};
  int count = 0;
};

// One wheel block as drawn on the top slab: from start to end (m from the left wall axis).
struct WheelBlockSpan {
  double start = 0, end = 0, value = 0;
};

// The wheel blocks of edges starts[0 .. count - 1] (values of the intervals from each edge)
// inside [0, span]: an edge inside the span closes the open block and opens the next one, an
// edge left of the span lets its interval start at 0, the first edge beyond the span ends
// the scan; the last block ends at the span end when the edges reach past it.  Blocks of no
// length are left out.  Returns the number of blocks written to out.
int ClipWheelBlocks(const double* starts, const double* values, int count, double span,
                    WheelBlockSpan out[kBreakpointMax]);

// Live-load case liveLoad (0 .. 6) in earth-pressure case earthCase, concentrated loads
// stacked on stack, wheel blocks from starts / values / wheelCount.
void DrawLiveLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int liveLoad,
                       int earthCase, double k, Point stack[kLoadStackPointCount], const double* starts,
                       const double* values, int wheelCount);

// The live-load silo pressure of case liveLoad on side (0 left, 1 right) as a pressure
// profile from the wall's top node to its bottom node, arrows pointing at the wall.
void DrawLiveSiloProfile(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int liveLoad,
                         int side, double k);

// Imported item kind (0 .. 2); figureScale the figure's pixels per millimetre.
void DrawImportedForceItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int kind,
                            double k, double figureScale);

// A top-slab band whose load line runs level from q to the kink point kink and straight from
// there to s (p and r its base ends on the slab axis): ordinates every step pixels from p,
// arrowheads (pointing down, on the base) where they are longer than 1.5 mm, and the closing
// ordinate r-s.  Nothing when q and s stand at the same x.
void DrawKinkedLoadBand(DeviceContext& dc, const CFigureCanvas& canvas, Point p, Point q, Point r, Point s, Point kink,
                        int step);

}  // namespace vek
