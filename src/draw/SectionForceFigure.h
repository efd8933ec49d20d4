// The section-force diagram on a device context: the bending moments (mode 0) or shear forces
// (mode 1) of one force table as ordinates over the member axes of the box, joined into a
// diagram, with values at the member ends, at the middle-wall joints, at the shear check
// positions and, for moments, at the turning values inside the spans.  The largest magnitude
// is drawn a third of the margin around the box long.  FitBoxFrame puts the box in the middle
// half of the area (shared with the load-action diagram).
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// The box frame in the middle half of rect: extra[0] and extra[5] (m) widen the box (the
// approach slabs).  Returns the vertical offset applied (0 when the width limits the scale).
int FitBoxFrame(const Rect& rect, const DimBoxRecord& dims, const double extra[10], Rect& frame, double& scale);

// Start and end point of member m's axis, the sign of its ordinates (negated for shear) and
// the alignment code of its labels.
void GetMemberGeometry(const CBoxFigure& figure, int m, int mode, Point& start, Point& end, int& sign,
                       int& alignment);

// The shear check positions of member m (m from its start) from 20 end-section distances.
int GetMemberShearPositions(const double distances[20], int m, const DimBoxRecord& dims, int cells, double out[6]);

// The largest magnitude of the values of all six members over their points; 0 when none.
double MaxAbsMemberValue(const double values[kMemberGroupCount][kMemberPointMax],
                         const MemberPointsRecord points[kMemberGroupCount]);

// a when |a| >= |b| (tolerantly), else b.
double LargerMagnitude(double a, double b);
// 1 when x equals one of the count values (tolerantly).
int IsListedPosition(double x, const double* list, int count);

// Paints the diagram into rect; returns 0 and draws nothing without a box, else the offset
// of FitBoxFrame.
int DrawSectionForceFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                           const MemberPointsRecord points[kMemberGroupCount], const ForceTable& forces, int mode);

}  // namespace vek
