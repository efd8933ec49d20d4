// The load symbols of the report's load figures: an arrowhead, a block of parallel arrows
// for a distributed (uniform or trapezoidal) load, and the moment symbols at a box corner
// and on a member.  Drawing units, y upward.
//
// Directions: 0 the load acts downward (arrow tip at the bottom), 1 upward, 2 leftward,
// 3 rightward; any other direction draws no arrowhead.  Arrowhead 15 long, 4 to each side;
// moment arcs of radius 50.
#pragma once

#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"

namespace vek {

constexpr int kArrowLength = 15;
constexpr int kArrowHalfWidth = 4;
constexpr int kMomentRadius = 50;

DxfPoint MakeSwappedPoint(int a, int b);

// Two strokes to the tip (x, y) from 15 back and 4 to either side.
void DrawArrowHead(CDxfWriter& writer, int x, int y, int direction);

// A distributed load between the base points p1, p3 (on the member) and the ordinate tops
// p2, p4: on a horizontal member (direction 0, 1) p1 and p3 share y and p1 lies left of p3;
// on a vertical member (direction 2, 3) they share x and p1 lies above p3.  Shafts every
// pitch units (pitch below 1 counts as 1), arrowheads on the base where a shaft is longer
// than 15; the base line when withBase is set.  Nothing when the block has no length.
void DrawLoadBlock(CDxfWriter& writer, DxfPoint p1, DxfPoint p2, DxfPoint p3, DxfPoint p4, int direction,
                   int withBase, int pitch);

// A moment at the box outline corner (11 top-left, 12 top-right, 13 bottom-left, 14
// bottom-right): the quarter arc outside the box and, for turn 4 or 5, its arrowhead.  Any
// other corner code draws nothing.
void DrawCornerMoment(CDxfWriter& writer, const CBoxFigureDxf& figure, int corner, int turn);

// A moment on member code 20 .. 25 at position metres along it; turn 4 or 5, anything else
// draws nothing, as does another member code or a middle wall the box does not have.
void DrawMemberMoment(CDxfWriter& writer, const CBoxFigureDxf& figure, int member, int turn, double position);

}  // namespace vek
