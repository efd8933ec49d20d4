// The arbitrary dead-load figure on a device context: the box cross-section with the loads of
// one arbitrary dead-load set on its members -- a point load as one arrow on the member axis,
// a distributed load as a band of arrows every 2 mm under its load line, a moment at a box
// corner or on a member as an arc with an arrowhead.  The load being edited is drawn red, the
// others blue; a load that fails the input check is left out.  The largest force intensity
// of the set is drawn 8 mm long.  The load figure window paints it; the load primitives
// serve the other load figures too.  Device coordinates, y downward.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// Pen colours of the figure.
constexpr Colour kLoadColour = Rgb(0, 0, 255);
constexpr Colour kSelectedLoadColour = Rgb(255, 0, 0);

// Paints set on the box of dims into rect; item `selected` (0-based; another value: none)
// in red.  mode is 0 (the only mode); centre moves the box down into the middle of the
// spare height.  Returns the vertical spare of the fit (half of it with centre), or 0 when
// no box is entered (nothing is drawn then).
int DrawArbitraryLoadFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims, const ArbDeadLoadRecord& set,
                            int selected, int mode, int centre);

// The box frame in rect with 13 mm margins, its scale in pixels per millimetre; returns the
// vertical spare as DrawArbitraryLoadFigure.
int FitLoadFigure(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, const DimBoxRecord& dims,
                  int centre);

// The largest start or end intensity of the force loads (members 0 .. 5) of the set; 0 when
// none is positive.
double LargestLoadIntensity(const ArbDeadLoadRecord& set);

// Load i (member 0 .. 5) on its member axis, ordinates trunc(k x intensity) long with k
// mapping the largest intensity to 8 mm.  Nothing when largest is not positive.
int DrawMemberLoad(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                   const ArbDeadLoadRecord& set, int i, double largest);

// An open arrowhead with its tip at (x, y): direction 0 down, 1 up, 2 left, 3 right; 0.4 mm
// to either side, 1.5 mm long.
void DrawArrowHead(DeviceContext& dc, const CFigureCanvas& canvas, int x, int y, int direction);

// A band between the base points p and r on the member and the load-line points q and s:
// ordinates every spacing mm from p with arrowheads on the base where they are longer than
// 1.5 mm, the load line q-s and the closing ordinate r-s; the base line p-r with withBase.
// Nothing when q and s stand at the same place along the band.
void DrawLoadBand(DeviceContext& dc, const CFigureCanvas& canvas, Point p, Point q, Point r, Point s, int direction,
                  int withBase, int spacing);

// A moment at the box corner 11 top left, 12 top right, 13 bottom left, 14 bottom right:
// a quarter arc of 5 mm outside the corner, the arrowhead by sense 4 (counter-clockwise) or
// 5 (clockwise).  Returns 0.
int DrawCornerMoment(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int member, int sense);

// A moment on member 20 .. 25 at distance metres along it: a half arc of 5 mm with its
// arrowhead, sense 4 clockwise, 5 counter-clockwise; another sense draws nothing.  Returns 0.
int DrawMemberMoment(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int member, int sense,
                     double distance);

// Where load i of the set stands in the figure (for the figure tests and the window): its
// start and end on the member axis, the ends of its first and last ordinate; for a point
// load end = start.  false when the load is no force load or the box is not entered.
struct MemberLoadPlace {
  Point start, end;          // on the member axis
  Point startTop, endTop;    // the load line
};
bool PlaceMemberLoad(const CFigureCanvas& canvas, const CBoxFigure& figure, const ArbDeadLoadRecord& set, int i,
                     double largest, MemberLoadPlace& place);

}  // namespace vek

namespace vek {

// ---- Load-action figure: loads drawn from the calculation's load tables ----------------

// The eight stack points of the concentrated loads at the box corners, 0.4 mm outside the
// frame nodes: 0 top-left node moved left, 1 top-right moved right, 2 bottom-left moved left,
// 3 bottom-right moved right, 4 top-left moved up, 5 bottom-left moved down, 6 top-right
// moved up, 7 bottom-right moved down.
void GetLoadStackPoints(const CFigureCanvas& canvas, const CBoxFigure& figure, Point points[8]);

// A line from (x1, y1) to (x2, y2) with the arrowhead at (x1, y1) in direction.
void DrawArrowLine(DeviceContext& dc, const CFigureCanvas& canvas, int x1, int y1, int x2, int y2, int direction);

// A moment arc of 5 mm at box corner 11 .. 14 from 45 degrees before to 45 degrees after the
// outward horizontal, its arrowhead at the end (direction 4) or the start (5).
void DrawCornerMomentArc(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int corner,
                         int direction);

// One frame load item of nine values (start along the member from its first axis -- slabs
// from the left wall axis, walls downward from the top-slab axis --, length, intensities at
// start and end, end loads, end moments, point moment) on member 0 .. 5 with k pixels per
// unit of intensity: a band, or an arrow for length 0.  positive is the direction of a load
// whose intensities are both 0 or more; otherwise the opposite one.  A non-zero startAlong
// replaces the start's coordinate along the member (x on a slab, y on a wall), a non-zero
// baseLine the member axis, so that loads can stand side by side or on top of each other.
// Returns the tip at the end of the band (the arrow's tail for a point load): the outer end
// of what was drawn.
Point DrawFrameMemberLoad(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                          const double item[9], int member, double k, int positive, int startAlong = 0,
                          int baseLine = 0);

// The arbitrary dead loads of one set as the calculation holds them: items[m][i] the nine
// values of item i of member m (count[m] of them).  Slab loads are positive downward, wall
// loads toward +x, moments counter-clockwise; member moments stand at their start value,
// slab-end moments at the box corners, end loads stacked at the corner stack points (those
// of stack when given, so that several items stack on each other; else fresh ones).
void DrawArbitraryLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure,
                            const double* const items[6], const int count[6], double k, Point* stack = nullptr);

}  // namespace vek
