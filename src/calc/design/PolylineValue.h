// Value of a sampled diagram (polyline of x and y arrays) at a position, by intersecting a
// vertical line with the polyline's segments, and the small line geometry it is built from.
// Lines are A*X + B*Y + C = 0, normalised: B = 1 for a non-vertical line, 0 for a vertical one.
// Angles in degrees.
#pragma once

namespace vek {

struct PlaneLine {
  double A;
  double B;
  double C;
};

// Where x lies against the range of v and u: 1 below min(v, u); 2 within 1e-10 of the
// minimum; 3 within 1e-10 of the maximum; 5 strictly between; 4 above the maximum.
int ClassifyInRange(double v, double u, double x);
// True when ClassifyInRange is 2, 3 or 5 (x within [min, max] with 1e-10 of slack).
bool IsInRange(double v, double u, double x);

// Angle of the segment: 0 when |y2 - y1| < 1e-10, 90 when |x2 - x1| < 1e-10, else
// atan(dy/dx) in degrees. normal = 1 gives the angle of its normal instead.
double SegmentAngle(double x1, double y1, double x2, double y2, int normal);
// The line through (x, y) at the angle (degrees).
void LineThroughPoint(double x, double y, double angle, PlaneLine& line);
// The line through the segment (x1, y1)-(x2, y2).
void LineThroughSegment(double x1, double y1, double x2, double y2, PlaneLine& line);
// Crossing of two lines; false (X = Y = 0) when they are parallel (|det| <= 1e-10).
bool IntersectLines(double& X, double& Y, const PlaneLine& line1, const PlaneLine& line2);

// Value of the polyline (xs, ys, count points, x ascending or descending) at x: the value on
// the last segment whose x-range contains x; on a vertical segment at x (a jump) its end
// value ys[i + 1]. 0 when x lies outside the polyline or count < 2.
double PolylineValueAt(double x, const double* xs, const double* ys, int count);

}  // namespace vek
