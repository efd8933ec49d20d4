// The section-force diagram on a device context: one force table (a load case or an
// envelope) drawn over the member axes of the box cross-section, bending moments or shear
// forces as ordinates at the member points joined into a diagram, one value scale for all
// members (the largest magnitude a third of the frame's smaller margin long).  Values are
// written at the ends of the slabs and outer walls, at the middle-wall joints of the slabs,
// at the shear check positions (when positions other than the joints are checked) and, for
// moments, at the turning values inside each span; once every member's lines are drawn, each
// clear of the lines and of the other values, moved along its member where it must be.  A
// positive moment lies on the inner side
// of the slabs and the outer walls; shear ordinates run the other way.  Device coordinates,
// y downward.  The result dialog's two pages paint it; the frame fit also serves the
// load-action diagram.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "platform/core/DeviceContext.h"

namespace vek {

constexpr int kForceMoment = 0;
constexpr int kForceShear = 1;

// --- Value rules shared with the report's diagrams -----------------------------------------

// Largest absolute value over the points of the six members (0 when there are none);
// values that are not finite do not count.
double MaxAbsMemberValue(const double (*values)[kMemberPointMax], const MemberPointsRecord* points);
// The shear check positions of member (m along it from its start) for the 20 end-section
// distances; returns their number (at most 6).
int GetMemberShearPositions(const double positions[20], int member, const DimBoxRecord& dims, int cells, double out[6]);
// b when |b| exceeds |a| by more than the tolerance, else a.
double LargerMagnitude(double a, double b);
// 1 when x equals one of the n list entries by the tolerant compare.
int IsListedPosition(double x, const double* list, int n);

// --- The screen figure ------------------------------------------------------------------------

// The box frame in rect: the box takes the middle half of rect (a quarter of its width and
// height off each side) at the scale (pixels per millimetre) that fits both directions;
// width is dims 3 .. 9 plus extra[0] and extra[5] (metres; approach slabs), height dims
// 0 .. 2.  The frame is centred in the direction with spare room; returns the vertical shift
// (0 when the frame moved sideways).  extra may be null for none.
int FitBoxFrame(const Rect& rect, const double* dims, const double* extra, Rect& frame, double& scale);
// The same for the dimensions of a box record (all 18, as the record holds them).
int FitBoxFrame(const Rect& rect, const DimBoxRecord& dims, const double extra[10], Rect& frame, double& scale);

// Paints table (moments with mode kForceMoment, shears with kForceShear) over the box of
// dims, points being the six members' point tables.  Shear check positions come from the
// check conditions (cndC), the cell count from the design conditions.  Returns 0 and draws
// nothing when no box is entered, else the vertical shift of the frame.  A table whose
// values are all zero draws the axes alone.
int DrawSectionForceFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                           const MemberPointsRecord* points, const ForceTable& table, int mode);

// Member m's axis from its start to its end node (slabs left to right, walls upward), the
// sign of its ordinates (negated for shear) and the alignment code of its labels.
struct MemberDiagramGeometry {
  Point start, end;
  int sign = 1;
  int alignment = 8;
};
MemberDiagramGeometry GetMemberGeometry(const CBoxFigure& figure, int m, int mode);

}  // namespace vek
