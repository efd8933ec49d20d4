// Helpers of the load-action diagram beside the load primitives of ArbitraryLoadFigure.h
// (arrowheads, bands, stack points, arrow lines, corner moment arcs): a concentrated load
// stacked on a stack point and a lateral pressure profile beside a side wall.  They draw
// with the pen the caller selected, in device pixels with y downward, and write no text.  Directions: 0 down, 1 up, 2 left, 3 right; 4 and 5
// the two senses of a moment arc.
#pragma once

#include "draw/ArbitraryLoadFigure.h"
#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "platform/core/DeviceContext.h"

namespace vek {

constexpr int kLoadStackPointCount = 8;

// Stacks a concentrated load of length |length| pixels on stack point i: vertical points
// (0 .. 3) grow upward with the arrowhead pointing down at the lower end, the left
// horizontal points (4, 5) grow leftward pointing right, the right ones (6, 7) rightward
// pointing left; the point moves to the far end.  A zero length draws nothing and leaves
// the point where it is.
void StackLoadArrow(DeviceContext& dc, const CFigureCanvas& canvas, Point points[kLoadStackPointCount], int i,
                    int length);

// A lateral pressure beside a side wall (side 0 left, 1 right): the profile through points
// (count, device pixels, from the top down) with ordinates from the wall axis every 2 mm,
// arrows pointing at the wall where an ordinate is longer than 1.5 mm.  wallX and topY are
// those of the wall's top node, bottomY that of its bottom node.
void DrawPressureProfile(DeviceContext& dc, const CFigureCanvas& canvas, int wallX, int topY, int bottomY,
                         const Point* points, int count, int side);

}  // namespace vek
