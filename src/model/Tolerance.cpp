#include "model/Tolerance.h"

#include <cmath>

namespace vek {

namespace {
constexpr double kNudge = 1e-10;
constexpr double kRangeSlack = 1e-10;
constexpr double kDivisorFloor = 1e-5;
// 2^31: every double of smaller magnitude truncates to a value that fits an int.
constexpr double kIntLimit = 2147483648.0;
}  // namespace

double NudgeTol(double x) {
  // Negative zero compares equal to 0.0 and so is nudged upward.
  return x >= 0.0 ? x + kNudge : x - kNudge;
}

int IsNonZero(double x) {
  const double scaled = NudgeTol(x) * 1000.0;
  // A magnitude at or beyond 2^31 (or NaN) cannot be converted to an int without undefined
  // behaviour; such a value is certainly not zero.
  if (!(std::fabs(scaled) < kIntLimit)) return 1;
  return static_cast<int>(scaled) != 0 ? 1 : 0;
}

int NonZeroPairState(double a, double b) {
  const int na = IsNonZero(a);
  const int nb = IsNonZero(b);
  if (na && nb) return 1;
  if (na || nb) return -1;
  return 0;
}

int InRangeTol(double x, double lo, double hi) {
  return (lo - kRangeSlack <= x && x <= hi + kRangeSlack) ? 1 : 0;
}

int CompareTol(double a, double b) {
  const double d = a - b;
  if (!IsNonZero(d)) return 0;
  return d > 0.0 ? 1 : -1;
}

int DoublesDiffer(const double* a, const double* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (CompareTol(a[i], b[i]) != 0) return 1;
  }
  return 0;
}

int IntsDiffer(const int* a, const int* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (a[i] != b[i]) return 1;
  }
  return 0;
}

double SafeDivide(double a, double b) {
  return std::fabs(b) < kDivisorFloor ? 0.0 : a / b;
}

}  // namespace vek
