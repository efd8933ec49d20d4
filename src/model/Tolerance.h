// Tolerant comparisons of real numbers.  Every test for zero, equality or range in the
// program goes through these functions instead of comparing doubles directly:
//   - a value counts as zero when its magnitude is below 0.001 (exactly: below 0.001 - 1e-10,
//     because the value is nudged 1e-10 away from zero before it is scaled by 1000 and
//     truncated to an int);
//   - two values are equal when their difference counts as zero;
//   - range tests widen the closed range by 1e-10 at both ends.
// The functions hold no state and never fail.
#pragma once

namespace vek {

// x + 1e-10 when x >= 0 (negative zero included), otherwise x - 1e-10.
double NudgeTol(double x);

// 1 when NudgeTol(x) * 1000, truncated toward zero, is not 0; else 0.  A value whose scaled
// magnitude lies outside the 32-bit int range (and NaN) counts as non-zero.
int IsNonZero(double x);

// 1 when both a and b are non-zero by IsNonZero, -1 when exactly one is, 0 when neither is.
int NonZeroPairState(double a, double b);

// 1 when lo - 1e-10 <= x <= hi + 1e-10, else 0.  lo <= hi is not checked.
int InRangeTol(double x, double lo, double hi);

// Sign of a - b by the zero test of IsNonZero: 0 when the difference counts as zero,
// otherwise 1 when a > b and -1 when a < b.
int CompareTol(double a, double b);

// 1 when CompareTol(a[i], b[i]) is not 0 for some i < n; 0 when none differs or n <= 0.
int DoublesDiffer(const double* a, const double* b, int n);

// 1 when a[i] != b[i] for some i < n; 0 when none differs or n <= 0.
int IntsDiffer(const int* a, const int* b, int n);

// a / b, or 0 when |b| < 1e-5 (so a vanishing divisor gives 0 instead of infinity).
double SafeDivide(double a, double b);

}  // namespace vek
