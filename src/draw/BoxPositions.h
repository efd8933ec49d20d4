// Where the numbered check positions of the box figures go: the shear positions and the
// bending positions of the members, in numbering order, for the figure on a device context
// (y downward, lengths from millimetres) and for the drawing file (y upward, fixed lengths).
// The figures draw the items; this file only places them.
//
// Members, in numbering order: the top slab span by span from the left, the bottom slab
// likewise, the left wall, the right wall, then middle wall 1 and middle wall 2.
// Position sets by flag: 0x1000000 set 1, 0x2000000 set 2, 0x4000000 set 3 (bending only);
// with no set bit nothing is placed.
#pragma once

#include <vector>

#include "draw/BoxSection.h"
#include "draw/PatternLine.h"

namespace vek {

// The lengths and codes of one rendering.
struct PositionLayout {
  int outX = 0, outY = 0;          // 5 mm: label outside the member; set-2 step; bending shift
  int deepX = 0, deepY = 0;        // 7.5 mm
  int shallowX = 0, shallowY = 0;  // 2.5 mm
  int down = 1;                    // +1 when y grows downward, -1 when it grows upward
  int leftWallCode = 0x01;         // alignment of a left-wall number (the others: 0x10 top
                                   // slab, 0x20 bottom slab, 0x08 right wall)
  int cornerAlignment[4] = {};     // top left, top right, bottom left, bottom right
};

struct PositionItem {
  enum Kind {
    Marker,      // leader label-leaderEnd, number at label, ring around position
    SpanNumber,  // number at the middle of the segment label-leaderEnd
    Corner,      // leader leaderEnd-label, number at label, no ring
  };
  Kind kind = Marker;
  FigurePoint label;
  FigurePoint leaderEnd;
  FigurePoint position;
  int alignment = 0;
  int number = 0;
};

// A further spot for a position number whose near spots are all taken: the text's anchor
// and alignment code.
struct PositionSpot {
  int x = 0, y = 0, alignment = 0;
};
// The points round the label point at 1 .. rings steps in the eight directions: those
// pointing away from the leader's end first, nearest ring first, then the others; each with the
// alignment that sets the text away from the point in its direction: codes[0] left of the
// anchor, codes[1] right, codes[2] above, codes[3] below (combined for a diagonal).  down is
// +1 when y grows downward, -1 when upward.  The number stands there with a leader drawn on
// from the label point to the anchor.
std::vector<PositionSpot> FartherPositionSpots(FigurePoint label, FigurePoint leaderEnd, int step, int rings,
                                               int down, const int codes[4]);

// Whether a leader drawn on from `from` to `to` crosses none of the leaders (it starts at the
// end of its own).
bool LeaderIsFree(const std::vector<FigureSegment>& leaders, FigurePoint from, FigurePoint to);

// The shear positions, numbered from 1.
std::vector<PositionItem> ShearPositions(const BoxSectionGeometry& g, int cells, int flags,
                                         const PositionLayout& layout);

// Marks the cavity points that lie at a corner without haunch (both points of a pair equal).
void FindNoHaunchPoints(const BoxSectionGeometry& g, int cells, int noHaunch[kBoxCavityPointCount]);

// The bending positions, numbered from 1: three numbers a member (end 1, span, end 2), then
// with set 2 the four inner corners.  With set 2 given, set 2 places every end.
std::vector<PositionItem> BendingPositions(const BoxSectionGeometry& g, int cells, int flags,
                                           const PositionLayout& layout,
                                           const int noHaunch[kBoxCavityPointCount]);

}  // namespace vek
