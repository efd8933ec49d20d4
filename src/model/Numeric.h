// Numeric helpers: tolerant searches, interpolation, plane geometry, rounding, safe
// division, bubble sorts and small dense matrix operations over plain arrays.
//
// Arrays are passed as a pointer and an element count n.  Matrices are row-major doubles:
// element (i, j) of an r x c matrix is at i*c + j.  Sort orders: 1 ascending, 2 descending;
// any other order leaves the data unchanged.  No function holds state; only the two index
// sorts allocate (a private copy of the values).
#pragma once

namespace vek {

// Searching and summing.
int FindDouble(const double* values, double x, int n);      // first |v - x| < 1e-10, else -1
int ContainsDouble(const double* values, double x, int n);  // 1 when FindDouble finds x, else 0
double SumDoubles(int n, const double* values);             // summed in order from index 0
double MaxDouble(int n, const double* values);              // largest value; -1e99 for n <= 0
int IndexOfMax(int n, const double* values);                // first v within 1e-10 of the max; n when none

// Value at t of the line from y1 at 0 to y2 at L.  0 when |L| < 1e-5; y1 when
// |y1 - y2| < 1e-5 or |t| < 1e-5; y2 at or beyond L; t below 0 extrapolates.
double InterpolateLinear(double y1, double y2, double L, double t);
// InterpolateLinear for a segment that starts at x0: InterpolateLinear(y1, y2, L, x - x0).
double InterpolateLinearAt(double y1, double y2, double x0, double L, double x);
// Straight-line interpolation on a logarithmic y axis through (x0, y0) and (x1, y1);
// y0 and y1 must be positive and x0 != x1.
double LogInterpolate(double x0, double x1, double y0, double y1, double x);

// Line through two points.  Returns 1 for a vertical line (|x2 - x1| < 1e-10; slope set to
// pi/2 = 1.570796326794897, intercept 0), 2 for a horizontal one (|y2 - y1| < 1e-10) and 3
// otherwise, with y = slope*x + intercept.
int LineThroughPoints(double x1, double y1, double x2, double y2, double& slope, double& intercept);
// Intersection of the line through (x1, y1), (x2, y2) with the line through (x3, y3),
// (x4, y4).  Returns -1 (x, y untouched) when the slopes of LineThroughPoints differ by
// 0.001 or less, else 0 with the crossing in x, y.
int IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double& x, double& y);
double VectorLength(double dx, double dy);  // 0 when dx^2 + dy^2 <= 1e-10
double PointDistance(double x1, double y1, double x2, double y2);
// Distance of a trapezoid's centroid from its side a (sides a, b, height h); 0 when a + b <= 1e-10.
double TrapezoidCentroid(double a, double b, double h);
double CircleArea(double d);  // pi d^2 / 4
double ArcTan(double x);      // arc tangent in radians by a continued fraction

double RoundTo(double x, int n);       // floor(x*10^n + 0.5)/10^n: halves go upward
double SafeDivide(double a, double b);  // a/b, or 0 when |b| < 1e-5
// Real roots of a x^2 + b x + c.  Returns -1 when |a| <= 1e-10, 1 for a double root (both
// outputs set), 2 for two roots, 0 for none (outputs untouched).
int QuadraticRoots(double a, double b, double c, double& r1, double& r2);

// Stable in-place bubble sorts.
void SortDoubles(double* values, int n, int order);
// Sort the index array by the values; the values keep their order.  0, or -2 when the
// private copy cannot be allocated.
int SortIndexByDoubles(const double* values, int* index, int n, int order);
int SortIndexByInts(const int* values, int* index, int n, int order);
void SwapDoubles(double& a, double& b);
void SwapInts(int& a, int& b);

// Arrays and matrices.
void CopyDoubles(const double* source, double* destination, int n);
void CopyInts(const int* source, int* destination, int n);
void FillDoubles(double* values, double value, int n);
void FillInts(int* values, int value, int n);
void FillMatrix(double* m, double value, int rows, int cols);
void AddMatrices(const double* a, const double* b, double* c, int rows, int cols);       // C = A + B
void SubtractMatrices(const double* a, const double* b, double* c, int rows, int cols);  // C = A - B
void CopyMatrix(const double* source, double* destination, int rows, int cols);
// C (n x p) = A (n x m) * B (m x p); each element summed from k = 0 in order.  C must not
// overlap A or B.
void MultiplyMatrices(const double* a, const double* b, double* c, int n, int m, int p);
// T (cols x rows) = transpose of A (rows x cols); returns 0.  T must not overlap A.
int TransposeMatrix(const double* a, double* t, int rows, int cols);

}  // namespace vek
