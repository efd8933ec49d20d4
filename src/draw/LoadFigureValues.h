// What the load figures read of the generated live loads and the imported skew loads, shared
// by the screen's load-action diagram and the report's load figures: the wheel blocks on the
// top slab, the live-load items of the walls and approach-slab seats, the live-load silo
// profile, the imported side-wall profiles and the largest load of one item.  Plain values in
// the frame's units and metres; nothing here draws.
//
// Wheel blocks: the edges of the wheel rows' footprints on the top of the box in m from the
// left wall axis (start = position - t_left / 2 - width / 2, end = start + width), ascending
// and without near-duplicates, and the intensity of the interval from each edge to the next
// (overlapping footprints add up; the last edge opens no interval and has value 0).
#pragma once

#include "calc/box/LoadSpreading.h"
#include "calc/loads/LiveLoadReactionResults.h"

namespace vek {

constexpr int kBreakpointMax = 2 * kLiveWheelRows;

// Sorts values[0 .. n - 1] ascending.
void SortAscending(double* values, int n);

// Removes near-duplicates (CompareTol) from the ascending values[0 .. n - 1]: of two equal
// neighbours the earlier goes and the later stays; the freed places at the end are set to 0.
// Returns the new count.
int RemoveTolerantDuplicates(double* values, int n);

// Fills the wheel blocks of live-load case n (0 .. 6) and returns the number of edges; 0 for
// an unknown case or one without wheel rows.
int GetLiveWheelBlocks(int n, double starts[kBreakpointMax], double values[kBreakpointMax]);

// The lateral live-load item `row` of side s (0 left, 1 right) in earth-pressure case e.
const LoadRecord& LiveWallItem(int s, int e, int n, int row);
// The seat reaction of the approach slab of side s for wheel row `row` (row 10: the
// surcharge) of live-load case n.
double LiveSeatReaction(int s, int n, int row);
// Whether any seat moment of the approach slab of side s is non-zero in case n.
bool LiveSeatMoments(int s, int n);
// Whether side s carries silo pressure.
bool LiveSiloWall(int s);
// The wall total of side s in earth-pressure case e: the sum of the items' |start
// intensity|, or the first silo pressure on a silo wall.
double LiveWallTotal(int n, int s, int e);

// The live-load silo pressure of case n on side s between the two slab axes, as (depth below
// the top of the box in m, pressure) pairs from the top down: the tabulated points whose depth
// lies within [t0 / 2, t0 + H + t2 / 2], led by a point at the top-slab axis with the first
// pressure when the first of them lies deeper.  Returns the count (at most
// kLiveSiloPointMax + 1).
int LiveSiloProfile(int n, int s, double depths[kLiveSiloPointMax + 1], double values[kLiveSiloPointMax + 1]);

// The largest intensity of live-load case n: the top-slab surcharge plus the largest wheel
// block (blocks with an edge in [0, span] with spanInside set, else in [-99, 99] m), the
// surcharges, and the wall totals; the concentrated loads at the corners are added to
// corners[8] (the eight stack points of the load figures).
double LiveLoadMaximum(int n, const double* starts, const double* values, int count, double corners[8],
                       int spanInside);

// The line y = slope x + intercept through (x1, y1) and (x2, y2); when the two x differ by
// less than 1e-5 the slope is 0 and the intercept y1.
struct LineCoefficients {
  double slope = 0, intercept = 0;
};
LineCoefficients LineThroughPoints(double x1, double y1, double x2, double y2);

// The profile of a side wall's imported pressure between the two slab axes, as (height
// above the bottom-slab axis in m, value) pairs from the top-slab axis down to the bottom-slab
// axis: the points of the list inside that range, with interpolated end points at both axes
// (the end value held where the list does not reach an axis).  The list ends at the first
// point that is not lower than the one before it or, after the first, whose height and
// value are both zero (unused entries).  Empty when no point is usable.  Returns the number
// of pairs written to heights / values (at most 12).
int SkewWallProfile(int kind, int side, double axisHeight, double heights[12], double values[12]);

// The largest value of imported item k: kinds 0 and 1 the largest signed value of its slab
// ends and wall points, kind 2 the magnitude of the column-top shear (its arrow is drawn that
// long whichever way it points); 0 for any other k.
double ImportedItemMaximum(int k);

}  // namespace vek
