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

#include <string>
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

// One near spot of a marker's or corner's number, and whether the leader runs on from the
// label point to it (a spot moved off the label point along or beside the leader).
struct NearPositionSpot {
  PositionSpot spot;
  bool leadsOn = false;
};
// The near spots of a marker's or corner's number, in the order they are tried: the label
// point with the item's own alignment; moved a step further to the side the number stands on
// (above or below); one and two steps further along the leader; one along and one to the
// side; the label point and one step along with the other side's alignment; last, where the
// leader has a length, beyond the leader's other end (where a middle wall's leader points
// into the cell) away from the label point, then beside the leader's line there (above and
// below a level leader, left and right of an upright one).  step is the half step of the
// spots, down +1 when y grows downward and -1 when upward, codes the alignments as in
// FartherPositionSpots (left, right, above, below; above and below are 0x10 and 0x20).
std::vector<NearPositionSpot> NearPositionSpots(const PositionItem& item, int step, int down, const int codes[4]);

// The three spots of a span number, in the order they are tried: on the member axis at the
// middle of the member (centred), then a step beside the member into the box (towards its
// centre), then a step out of it.
std::vector<PositionSpot> SpanNumberSpots(const PositionItem& item, FigurePoint centre, int step, int down,
                                          const int codes[4]);

// What a figure gives the search for the position numbers: its own tests and drawing on the
// lines and numbers it has drawn so far, with its own room round a number.
class PositionNumberPainter {
 public:
  virtual ~PositionNumberPainter() = default;
  // Whether the text at the spot keeps the room from every line and number drawn so far.
  virtual bool HasRoom(const PositionSpot& spot, const std::string& text) = 0;
  // Whether a leader from `from` to `to` keeps the room from every number drawn so far.
  virtual bool LeaderClearOfNumbers(FigurePoint from, FigurePoint to) = 0;
  // Draws a leader from `from` to `to` (and remembers it as the figure's other lines).
  virtual void DrawLeader(FigurePoint from, FigurePoint to) = 0;
  // Draws the text at the first of the n spots that is clear -- with room first, when
  // withRoom --, else at the first clear of every number, else at the first spot; returns the
  // index of the spot taken.
  virtual int DrawNumber(const PositionSpot* spots, int n, const std::string& text, bool withRoom) = 0;
};

// Draws the numbers of the items ("%d") once every leader and ring is drawn, each at the first
// of its spots where it keeps the painter's room from every line and number.  A span number
// takes the first of its SpanNumberSpots with room, else the first clear one.  A marker or
// corner takes the first of its NearPositionSpots with room whose leader, where it runs on,
// keeps the room from every number; where there is none (a middle wall between the leaders of
// its neighbours), the first of its FartherPositionSpots (up to six steps out) with room whose
// leader runs on crossing no other leader and keeping the room from every number; else the
// first near spot clear as the painter chooses, the leader run on to it where it must.  centre
// is the box's centre; step, down and codes as for NearPositionSpots.
void PlacePositionNumbers(const std::vector<PositionItem>& items, FigurePoint centre, int step, int down,
                          const int codes[4], PositionNumberPainter& painter);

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
