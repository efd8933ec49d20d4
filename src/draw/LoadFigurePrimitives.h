// Helpers of the load-action diagram beside the load primitives of ArbitraryLoadFigure.h:
// the stack points at the box corners where concentrated loads of several items pile up, a
// single arrow between two points, a lateral pressure profile beside a side wall and a
// moment arc at a box corner.  They draw with the pen the caller selected, in device pixels
// with y downward, and write no text.  Directions: 0 down, 1 up, 2 left, 3 right; 4 and 5
// the two senses of a moment arc.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "platform/core/DeviceContext.h"

namespace vek {

constexpr int kLoadStackPointCount = 8;

// The eight stack points, 0.4 mm outside the frame nodes of the set-up figure: 0 left of
// the top-left node, 1 right of the top-right node, 2 left of the bottom-left node, 3 right
// of the bottom-right node (vertical loads); 4 above the top-left node, 5 below the
// bottom-left node, 6 above the top-right node, 7 below the bottom-right node (horizontal
// loads).
void GetLoadStackPoints(const CFigureCanvas& canvas, const CBoxFigure& figure, Point points[kLoadStackPointCount]);

// A line from (x1, y1) to (x2, y2) with an arrowhead of the direction at (x1, y1).
void DrawArrowLine(DeviceContext& dc, const CFigureCanvas& canvas, int x1, int y1, int x2, int y2, int direction);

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

// A moment arc of 5 mm around the outline corner 11 top left, 12 top right, 13 bottom left
// or 14 bottom right, a quarter circle about the outward horizontal, with its arrowhead at
// the end (direction 4) or at the start (direction 5).
void DrawCornerMomentArc(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int corner,
                         int direction);

double DegToRad(double degrees);

}  // namespace vek
