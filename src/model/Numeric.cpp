/*
 * Small numeric helpers: tolerant searches, sums and maxima over plain arrays, interpolation,
 * plane line geometry, a quadratic solver, bubble sorts and row-major matrix arithmetic. They work
 * on caller-owned arrays with explicit counts and allocate only the temporary copy used in index
 * sorting. Tolerances are fixed per helper, mostly 1e-10 for equality and 1e-5 for lengths and
 * divisors.
 */
#include "model/Numeric.h"

#include <cassert>
#include <cmath>
#include <new>

namespace vek {

namespace {

constexpr double HalfPi = 1.570796326794897;

// True when element j must move in front of element j - 1 for the given order.
template <typename T>
bool OutOfOrder(T before, T after, int order) {
  // Strict comparisons mean equal neighbours never swap, so ties keep their original order. Order
  // 1 sorts ascending and order 2 descending.
  return order == 1 ? after < before : after > before;
}

template <typename T>
int SortIndexBy(const T* values, int* index, int n, int order) {
  // The index array is permuted alongside a copy of the values but never initialised here, so the
  // caller fills it first. Returns 0, also when nothing is sorted, or -2 when the copy cannot be
  // allocated.
  if (n <= 1 || (order != 1 && order != 2)) return 0;
  T* copy = new (std::nothrow) T[n];
  if (copy == nullptr) return -2;
  for (int i = 0; i < n; ++i) copy[i] = values[i];
  for (int i = 0; i < n - 1; ++i) {
    for (int j = n - 1; j > i; --j) {
      if (OutOfOrder(copy[j - 1], copy[j], order)) {
        T t = copy[j - 1];
        copy[j - 1] = copy[j];
        copy[j] = t;
        SwapInts(index[j - 1], index[j]);
      }
    }
  }
  delete[] copy;
  return 0;
}

}  // namespace

int FindDouble(const double* values, double x, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(values[i] - x) < 1e-10) return i;
  return -1;
}

int ContainsDouble(const double* values, double x, int n) {
  return FindDouble(values, x, n) >= 0 ? 1 : 0;
}

double SumDoubles(int n, const double* values) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += values[i];
  return s;
}

double MaxDouble(int n, const double* values) {
  double m = -1e99;
  for (int i = 0; i < n; ++i)
    if (values[i] > m) m = values[i];
  return m;
}

int IndexOfMax(int n, const double* values) {
  double m = MaxDouble(n, values);
  for (int i = 0; i < n; ++i)
    if (m - values[i] < 1e-10) return i;
  return n;
}

double InterpolateLinear(double y1, double y2, double L, double t) {
  // A zero length gives 0, and equal ends or t at 0 give y1. t at or past L gives y2; otherwise
  // the result is y1 + t(y2 - y1)/L. For example, y1 2, y2 6, L 4 and t 1 give 3.
  if (std::fabs(L) < 1e-5) return 0.0;
  if (std::fabs(y1 - y2) < 1e-5 || std::fabs(t) < 1e-5) return y1;
  if (t <= L && std::fabs(L - t) >= 1e-5) return y1 + t * (y2 - y1) / L;
  return y2;
}

double InterpolateLinearAt(double y1, double y2, double x0, double L, double x) {
  return InterpolateLinear(y1, y2, L, x - x0);
}

double LogInterpolate(double x0, double x1, double y0, double y1, double x) {
  // This is a straight line in log10(y) against x, so y0 and y1 must be positive and x0 must
  // differ from x1. With x0 0, x1 1, y0 1, y1 100 and x 0.5, a is 2 and the result is 10.
  double a = (std::log10(y1) - std::log10(y0)) / (x1 - x0);
  return std::pow(10.0, a * x + std::log10(y0) - a * x0);
}

int LineThroughPoints(double x1, double y1, double x2, double y2, double& slope, double& intercept) {
  // Returns 1 for a vertical line, with HalfPi stored in slope as a marker, 2 for a horizontal
  // line and 3 otherwise.
  if (std::fabs(x2 - x1) < 1e-10) {
    slope = HalfPi;
    intercept = 0.0;
    return 1;
  }
  slope = (y2 - y1) / (x2 - x1);
  intercept = y2 - x2 * slope;
  return std::fabs(y2 - y1) < 1e-10 ? 2 : 3;
}

int IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double& x, double& y) {
  double m1, b1, m2, b2;
  int k1 = LineThroughPoints(x1, y1, x2, y2, m1, b1);
  int k2 = LineThroughPoints(x3, y3, x4, y4, m2, b2);
  // Two vertical lines both carry the HalfPi marker and so return -1 as parallel. The branches
  // below use the vertical or horizontal form of either line instead of its marker slope.
  if (std::fabs(m1 - m2) <= 0.001) return -1;
  if (k1 == 1) {
    x = x1;
    y = k2 == 2 ? y3 : m2 * x1 + b2;
  } else if (k1 == 2) {
    y = y1;
    x = k2 == 1 ? x3 : (y1 - b2) / m2;
  } else if (k2 == 1) {
    x = x3;
    y = m1 * x3 + b1;
  } else if (k2 == 2) {
    y = y3;
    x = (y3 - b1) / m1;
  } else {
    x = (b2 - b1) / (m1 - m2);
    y = m1 * x + b1;
  }
  return 0;
}

double VectorLength(double dx, double dy) {
  double s = dx * dx + dy * dy;
  return s <= 1e-10 ? 0.0 : std::sqrt(s);
}

double PointDistance(double x1, double y1, double x2, double y2) {
  return VectorLength(x1 - x2, y1 - y2);
}

double TrapezoidCentroid(double a, double b, double h) {
  if (a + b <= 1e-10) return 0.0;
  // This is the distance of the centroid from side a across height h: a 0, b 1 and h 3 give 2, and
  // a equal to b gives h/2.
  return (a + 2.0 * b) * h / (3.0 * (a + b));
}

double CircleArea(double d) { return 3.141592653589793 * d * d / 4.0; }

double ArcTan(double x) {
  // A continued fraction of 20 terms is evaluated on |a| ≤ 1. Beyond 1 it computes atan(1/x) and
  // reflects it about ±π/2.
  double a = std::fabs(x) > 1.0 ? 1.0 / x : x;
  double d = 0.0;
  for (int k = 20; k >= 1; --k) d = k * k * a * a / (2 * k + 1 + d);
  double r = a / (1.0 + d);
  if (x > 1.0) return HalfPi - r;
  if (x < -1.0) return -r - HalfPi;
  return r;
}

double RoundTo(double x, int n) {
  double scale = std::pow(10.0, n);
  // Halves round towards positive infinity: RoundTo(-1.25, 1) gives floor(-12) / 10 = -1.2.
  return std::floor(x * scale + 0.5) / scale;
}

double SafeDivide(double a, double b) { return std::fabs(b) < 1e-5 ? 0.0 : a / b; }

int QuadraticRoots(double a, double b, double c, double& r1, double& r2) {
  // Returns -1 when a is practically 0, 1 for a double root, 2 for two real roots and 0 for
  // complex roots. In the -1 and 0 cases r1 and r2 are left untouched.
  if (std::fabs(a) <= 1e-10) return -1;
  double p = b / a;
  double q = c / a;
  double disc = p * p - 4.0 * q;
  if (std::fabs(disc) < 1e-10) {
    r1 = r2 = -p / 2.0;
    return 1;
  }
  if (disc > 0.0) {
    // The root of larger magnitude first; the other from the product, free of cancellation.
    double s = p > 0.0 ? -1.0 : 1.0;
    // For x² - 3x + 2: p is -3, q 2, disc 1 and s 1, so r1 = (1 + 3)/2 = 2 and r2 = 2/2 = 1.
    r1 = (s * std::sqrt(disc) - p) / 2.0;
    r2 = q / r1;
    return 2;
  }
  return 0;
}

void SortDoubles(double* values, int n, int order) {
  if (order != 1 && order != 2) return;
  for (int i = 0; i < n - 1; ++i)
    for (int j = n - 1; j > i; --j)
      if (OutOfOrder(values[j - 1], values[j], order)) SwapDoubles(values[j - 1], values[j]);
}

int SortIndexByDoubles(const double* values, int* index, int n, int order) {
  return SortIndexBy(values, index, n, order);
}

int SortIndexByInts(const int* values, int* index, int n, int order) {
  return SortIndexBy(values, index, n, order);
}

void SwapDoubles(double& a, double& b) {
  double t = a;
  a = b;
  b = t;
}

void SwapInts(int& a, int& b) {
  int t = a;
  a = b;
  b = t;
}

void CopyDoubles(const double* source, double* destination, int n) {
  for (int i = 0; i < n; ++i) destination[i] = source[i];
}

void CopyInts(const int* source, int* destination, int n) {
  for (int i = 0; i < n; ++i) destination[i] = source[i];
}

void FillDoubles(double* values, double value, int n) {
  for (int i = 0; i < n; ++i) values[i] = value;
}

void FillInts(int* values, int value, int n) {
  for (int i = 0; i < n; ++i) values[i] = value;
}

void FillMatrix(double* m, double value, int rows, int cols) { FillDoubles(m, value, rows * cols); }

void AddMatrices(const double* a, const double* b, double* c, int rows, int cols) {
  for (int i = 0; i < rows * cols; ++i) c[i] = a[i] + b[i];
}

void SubtractMatrices(const double* a, const double* b, double* c, int rows, int cols) {
  for (int i = 0; i < rows * cols; ++i) c[i] = a[i] - b[i];
}

void CopyMatrix(const double* source, double* destination, int rows, int cols) {
  CopyDoubles(source, destination, rows * cols);
}

void MultiplyMatrices(const double* a, const double* b, double* c, int n, int m, int p) {
  // Row-major layout: a is n×m, b is m×p and c is n×p. c must be separate storage because it is
  // written while a and b are still being read.
  assert(c != a && c != b);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < p; ++j) {
      double s = 0.0;
      for (int k = 0; k < m; ++k) s += a[i * m + k] * b[k * p + j];
      c[i * p + j] = s;
    }
  }
}

int TransposeMatrix(const double* a, double* t, int rows, int cols) {
  assert(t != a);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) t[j * rows + i] = a[i * cols + j];
  return 0;
}

}  // namespace vek
