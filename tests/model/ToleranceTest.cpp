/*
 * Pins the tolerance helpers: the 0.001 non-zero test, the away-from-zero nudge, three-way
 * comparison, the 1e-10 range slack, the pair state, array difference checks and guarded division.
 * Every table-driven case streams its inputs, so a failure names the value that broke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Tolerance.h"

using namespace vek;

TEST(Tolerance, IsNonZeroAtTheThreshold) {
  struct Case { double x; int expected; };
  // The threshold is 0.001 - 1e-10: (x + 1e-10) * 1000 must reach 1 to truncate to non-zero.
  const Case cases[] = {
      {0.0, 0},      {-0.0, 0},         {0.001, 1},    {-0.001, 1},
      {0.00099, 0},  {-0.00099, 0},     {9.9999e-4, 0}, {0.0010001, 1},
      {0.001 - 1e-9, 0},                // below the threshold by 9e-10
      {1e-10, 0},    {1.0, 1},          {-123.456, 1},
  };
  // The negative cases mirror the positive ones, so the check acts on magnitude.
  for (const Case& c : cases) EXPECT_EQ(IsNonZero(c.x), c.expected) << c.x;
}

TEST(Tolerance, IsNonZeroOutsideTheIntRangeIsNonZero) {
  // x * 1000 beyond 2^31 cannot be truncated to an int; such values are plainly non-zero.
  const double cases[] = {2147484.0, -2147484.0, 1e12, -1e12, 1e300, -1e300,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double x : cases) EXPECT_EQ(IsNonZero(x), 1) << x;
  // Just inside the int range: 2147483.0 * 1000 < 2^31 - 1.
  EXPECT_EQ(IsNonZero(2147483.0), 1);
  EXPECT_EQ(IsNonZero(-2147483.0), 1);
  // NaN is reported as non-zero.
  EXPECT_EQ(IsNonZero(std::nan("")), 1);
}

TEST(Tolerance, NudgeMovesAwayFromZero) {
  EXPECT_DOUBLE_EQ(NudgeTol(1.0), 1.0 + 1e-10);
  EXPECT_DOUBLE_EQ(NudgeTol(-1.0), -1.0 - 1e-10);
  EXPECT_DOUBLE_EQ(NudgeTol(0.0), 1e-10);
  EXPECT_DOUBLE_EQ(NudgeTol(-0.0), 1e-10);  // negative zero counts as >= 0
}

// CompareTol returns 0 when the values lie within 0.001 of each other, otherwise the sign of a -
// b. The 1e12 pairs show the sign survives differences no int can hold.
TEST(Tolerance, CompareTol) {
  struct Case { double a, b; int expected; };
  const Case cases[] = {
      {1.0, 1.0009, 0},   // differ by less than 0.001
      {1.0, 1.002, -1},   {1.002, 1.0, 1},
      {5.0, 5.0, 0},      {-3.0, -3.0005, 0},
      {0.0, 0.001, -1},   {0.001, 0.0, 1},
      {1e12, -1e12, 1},   {-1e12, 1e12, -1},  // differences far beyond the int range
  };
  for (const Case& c : cases) EXPECT_EQ(CompareTol(c.a, c.b), c.expected) << c.a << " " << c.b;
}

// The bounds are inclusive with 1e-10 slack: 10 + 5e-11 is inside, while 10 + 1e-7 is outside.
TEST(Tolerance, InRangeTolAllowsTenToTheMinusTen) {
  struct Case { double x, lo, hi; int expected; };
  const Case cases[] = {
      {10 + 5e-11, 0, 10, 1}, {10 + 1e-7, 0, 10, 0},
      {-5e-11, 0, 10, 1},     {-1e-7, 0, 10, 0},
      {5, 0, 10, 1},          {0, 0, 0, 1},
      {5, 10, 0, 0},          // an inverted range holds nothing
  };
  for (const Case& c : cases) EXPECT_EQ(InRangeTol(c.x, c.lo, c.hi), c.expected) << c.x;
}

// The result is -1 when exactly one value is non-zero, 0 when both count as zero (0.0005 does),
// and 1 when both are non-zero.
TEST(Tolerance, NonZeroPairState) {
  EXPECT_EQ(NonZeroPairState(0.0, 5.0), -1);
  EXPECT_EQ(NonZeroPairState(5.0, 0.0), -1);
  EXPECT_EQ(NonZeroPairState(0.0, 0.0), 0);
  EXPECT_EQ(NonZeroPairState(0.0005, -0.0005), 0);
  EXPECT_EQ(NonZeroPairState(-2.0, 3.0), 1);
}

// A difference of 0.0005 is within tolerance, while 0.002 is not.
TEST(Tolerance, DoublesAndIntsDiffer) {
  const double a[] = {1.0, 2.0, 3.0};
  const double near[] = {1.0005, 2.0, 2.9995};
  const double far[] = {1.0, 2.0, 3.002};
  EXPECT_EQ(DoublesDiffer(a, near, 3), 0);
  EXPECT_EQ(DoublesDiffer(a, far, 3), 1);
  // Only the first n entries are compared, so a zero or negative n reports no difference.
  EXPECT_EQ(DoublesDiffer(a, far, 2), 0);  // the difference lies beyond n
  EXPECT_EQ(DoublesDiffer(a, far, 0), 0);
  EXPECT_EQ(DoublesDiffer(a, far, -1), 0);

  // IntsDiffer compares exactly and follows the same rule for n.
  const int i1[] = {1, 2, 3};
  const int i2[] = {1, 2, 4};
  EXPECT_EQ(IntsDiffer(i1, i2, 3), 1);
  EXPECT_EQ(IntsDiffer(i1, i2, 2), 0);
  EXPECT_EQ(IntsDiffer(i1, i2, -5), 0);
}

// A divisor of magnitude below 1e-5 (9.9e-6 or 0) yields 0 instead of a huge quotient, while 1e-5
// itself still divides.
TEST(Tolerance, SafeDivide) {
  EXPECT_DOUBLE_EQ(SafeDivide(1.0, 0.00001), 100000.0);  // 1 / 1e-5
  EXPECT_EQ(SafeDivide(1.0, 9.9e-6), 0.0);
  EXPECT_EQ(SafeDivide(1.0, -9.9e-6), 0.0);
  EXPECT_EQ(SafeDivide(1.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(SafeDivide(3.0, -2.0), -1.5);
}
