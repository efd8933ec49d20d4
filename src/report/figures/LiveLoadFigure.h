// The live-load figure ("boxloadl%d.dxf") of one arbitrary live-load case and the live-load
// drawing it shares with the other load figures: the box with its approach slabs, the
// ground and road lines, the wheels with their loads and the spread of each wheel through
// the cover, the surcharges, and on the frame members the loads the load generation derived
// from the case (calc/loads/LiveLoadReactionResults.h).
//
// Wheel-load breakpoints: the edges of the wheel rows' footprints on the top of the box in m
// from the left wall axis, ascending and without near-duplicates, and the intensity of the
// segment from each breakpoint to the next (overlapping footprints add up).
#pragma once

#include <string_view>

#include "calc/loads/LiveLoadReactionResults.h"
#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"
#include "model/DesignCond.h"
#include "report/figures/DeadLoadFigure.h"

namespace vek {

constexpr int kBreakpointMax = 2 * kLiveWheelRows;

// Fills the breakpoints of live-load case n (0 .. 6) and returns their count; 0 for an
// unknown case or one without wheel rows.
int WheelLoadBreakpoints(int n, double positions[kBreakpointMax], double values[kBreakpointMax]);

// The smaller of two values when both are non-zero, the non-zero one when only one is, else 0.
double SmallerNonZero(double a, double b);

// The largest intensity of live-load case n: the top-slab surcharge plus the largest wheel
// segment (segments touching [0, span] with spanInside set, else [-99, 99] m), the
// surcharges, and the wall totals; concentrated loads at the corners go to corners[8].
double LiveLoadIntensity(int n, const double* positions, const double* values, int count, double corners[8],
                         int spanInside);
// The smallest non-zero intensity of case n, 0 when all are zero.
double SmallestLiveLoadIntensity(int n);

// A lateral pressure diagram along a side wall (side 0 left: arrows pointing right, 1 right:
// arrows pointing left) from the axis point top down to the level bottomY: the outline
// through points[0 .. count - 1] (top down), ordinates every 20 units (an arrow when longer
// than 15), and the ordinates at both ends.
void DrawPressureDiagram(CDxfWriter& writer, DxfPoint top, int bottomY, const DxfPoint* points, int count, int side);

// All loads of live-load case n and earth-pressure case e: the top-slab surcharge and the
// wheel segments above it (those outside the span dashed when drawOutside is set), the
// lateral pressures of both walls (the silo diagram on a silo wall), the node loads and
// approach-slab seat loads stacked on the anchors.
void DrawLiveLoadCase(CDxfWriter& writer, const CBoxFigureDxf& figure, int n, int e, double loadScale,
                      LoadAnchors& anchors, const double* positions, const double* values, int count,
                      bool drawOutside);

// Writes the figure of live-load case n (0 .. 6); the largest load is drawn 70 to 500 units
// long by the ratio of the case's largest to its smallest intensity.  A case without loads
// gives the box with its ground lines and wheels only.
bool WriteLiveLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int n);

}  // namespace vek
