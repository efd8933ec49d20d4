#include <gtest/gtest.h>

#include <cmath>

#include "model/Numeric.h"

using namespace vek;

TEST(NumericTest, InterpolateLinearRules) {
  struct Row { double y1, y2, L, t, expected; } rows[] = {
      {2, 4, 10, 5, 3},           // midpoint of 2..4
      {2, 4, 10, 10, 4},          // at L
      {2, 4, 10, 12, 4},          // beyond L stays at y2
      {2, 4, 10, -5, 1},          // below 0 extrapolates: 2 - 5*0.2
      {2, 4, 0.000001, 5, 0},     // vanishing length
      {2, 2.000001, 10, 5, 2},    // equal ends within 1e-5
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(InterpolateLinear(r.y1, r.y2, r.L, r.t), r.expected);
  EXPECT_DOUBLE_EQ(InterpolateLinearAt(2, 4, 1, 10, 6), 3);  // x - x0 = 5
  // Log axis through (0, 1) and (1, 100): x = 0.5 gives 10.
  EXPECT_NEAR(LogInterpolate(0, 1, 1, 100, 0.5), 10.0, 1e-12);
}

TEST(NumericTest, RoundingAndSafeDivide) {
  EXPECT_DOUBLE_EQ(RoundTo(2.25, 1), 2.3);   // halves go up
  EXPECT_DOUBLE_EQ(RoundTo(-2.25, 1), -2.2); // also for negative values
  EXPECT_DOUBLE_EQ(RoundTo(1.23456, 3), 1.235);
  EXPECT_DOUBLE_EQ(SafeDivide(1, 0.00001), 100000);
  EXPECT_DOUBLE_EQ(SafeDivide(1, 9.9e-6), 0);
  EXPECT_DOUBLE_EQ(SafeDivide(-6, -3), 2);
}

TEST(NumericTest, SearchesAndSums) {
  const double v[] = {1, 2, 2};
  EXPECT_EQ(FindDouble(v, 2, 3), 1);
  EXPECT_EQ(FindDouble(v, 2.00000000005, 3), 1);  // within 1e-10
  EXPECT_EQ(FindDouble(v, 2.0000000002, 3), -1);  // 2e-10 away
  EXPECT_EQ(FindDouble(v, 3, 3), -1);
  EXPECT_EQ(ContainsDouble(v, 1, 3), 1);
  EXPECT_EQ(ContainsDouble(v, 1.5, 3), 0);
  EXPECT_DOUBLE_EQ(SumDoubles(3, v), 5);
  EXPECT_DOUBLE_EQ(MaxDouble(3, v), 2);
  EXPECT_DOUBLE_EQ(MaxDouble(0, v), -1e99);
  EXPECT_EQ(IndexOfMax(3, v), 1);  // first of the two maxima
  EXPECT_EQ(IndexOfMax(0, v), 0);  // n when there is none
}

TEST(NumericTest, PlaneGeometry) {
  double m, b;
  EXPECT_EQ(LineThroughPoints(1, 0, 1, 5, m, b), 1);
  EXPECT_DOUBLE_EQ(m, 1.570796326794897);
  EXPECT_EQ(LineThroughPoints(0, 2, 5, 2, m, b), 2);
  EXPECT_EQ(LineThroughPoints(0, 1, 2, 5, m, b), 3);  // y = 2x + 1
  EXPECT_DOUBLE_EQ(m, 2);
  EXPECT_DOUBLE_EQ(b, 1);

  double x = 99, y = 99;
  // Vertical x = 3 and horizontal y = 2 cross at (3, 2).
  EXPECT_EQ(IntersectLines(3, 0, 3, 10, 0, 2, 10, 2, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 2);
  // y = x and y = -x + 4 cross at (2, 2).
  EXPECT_EQ(IntersectLines(0, 0, 1, 1, 0, 4, 4, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2);
  // Slopes 1 and 1.0005 count as parallel.
  x = y = 99;
  EXPECT_EQ(IntersectLines(0, 0, 1, 1, 0, 1, 1, 2.0005, x, y), -1);
  EXPECT_DOUBLE_EQ(x, 99);

  EXPECT_DOUBLE_EQ(VectorLength(3, 4), 5);
  EXPECT_DOUBLE_EQ(VectorLength(0.000001, 0), 0);
  EXPECT_DOUBLE_EQ(PointDistance(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(TrapezoidCentroid(1, 1, 3), 1.5);       // rectangle: h/2
  EXPECT_DOUBLE_EQ(TrapezoidCentroid(0, 2, 3), 2);         // triangle with apex at side a: 2h/3
  EXPECT_DOUBLE_EQ(TrapezoidCentroid(0, 0, 3), 0);
  EXPECT_DOUBLE_EQ(CircleArea(2), M_PI);
  for (double t : {-20.0, -3.0, -1.0, -0.3, 0.0, 0.5, 1.0, 2.0, 50.0})
    EXPECT_NEAR(ArcTan(t), std::atan(t), 1e-12) << t;
}

TEST(NumericTest, QuadraticRoots) {
  double r1 = 7, r2 = 7;
  EXPECT_EQ(QuadraticRoots(1, -3, 2, r1, r2), 2);  // (x - 2)(x - 1)
  EXPECT_DOUBLE_EQ(r1, 2);
  EXPECT_DOUBLE_EQ(r2, 1);
  EXPECT_EQ(QuadraticRoots(1, 2, 1, r1, r2), 1);  // (x + 1)^2
  EXPECT_DOUBLE_EQ(r1, -1);
  EXPECT_DOUBLE_EQ(r2, -1);
  r1 = r2 = 7;
  EXPECT_EQ(QuadraticRoots(1, 0, 1, r1, r2), 0);  // x^2 + 1 has no real root
  EXPECT_DOUBLE_EQ(r1, 7);
  EXPECT_EQ(QuadraticRoots(0, 1, 1, r1, r2), -1);
  // Cancellation-free small root of x^2 - 1e8 x + 1: 1e-8.
  EXPECT_EQ(QuadraticRoots(1, -1e8, 1, r1, r2), 2);
  EXPECT_NEAR(r2, 1e-8, 1e-20);
}

TEST(NumericTest, StableSorts) {
  double v[] = {3, 1, 2, 1};
  SortDoubles(v, 4, 1);
  EXPECT_EQ((std::vector<double>(v, v + 4)), (std::vector<double>{1, 1, 2, 3}));
  SortDoubles(v, 4, 2);
  EXPECT_EQ((std::vector<double>(v, v + 4)), (std::vector<double>{3, 2, 1, 1}));
  SortDoubles(v, 4, 0);  // unknown order: unchanged
  EXPECT_EQ((std::vector<double>(v, v + 4)), (std::vector<double>{3, 2, 1, 1}));

  const double d[] = {3, 1, 2};
  int index[] = {0, 1, 2};
  EXPECT_EQ(SortIndexByDoubles(d, index, 3, 1), 0);
  EXPECT_EQ(d[0], 3);  // values untouched
  EXPECT_EQ((std::vector<int>(index, index + 3)), (std::vector<int>{1, 2, 0}));

  // Equal keys keep their order (stable): keys 5, 7, 5, 7 descending -> 1, 3, 0, 2.
  const int k[] = {5, 7, 5, 7};
  int idx[] = {0, 1, 2, 3};
  EXPECT_EQ(SortIndexByInts(k, idx, 4, 2), 0);
  EXPECT_EQ((std::vector<int>(idx, idx + 4)), (std::vector<int>{1, 3, 0, 2}));
}

TEST(NumericTest, MatrixHelpersOnSmallHandCases) {
  const double a[] = {1, 2, 3,
                      4, 5, 6};      // 2 x 3
  const double b[] = {7, 8,
                      9, 10,
                      11, 12};       // 3 x 2
  double c[4];
  MultiplyMatrices(a, b, c, 2, 3, 2);
  // By hand: [1*7+2*9+3*11, 1*8+2*10+3*12; 4*7+5*9+6*11, 4*8+5*10+6*12]
  EXPECT_EQ((std::vector<double>(c, c + 4)), (std::vector<double>{58, 64, 139, 154}));

  double t[6];
  EXPECT_EQ(TransposeMatrix(a, t, 2, 3), 0);
  EXPECT_EQ((std::vector<double>(t, t + 6)), (std::vector<double>{1, 4, 2, 5, 3, 6}));

  double s[6], diff[6], copy[6];
  AddMatrices(a, a, s, 2, 3);
  SubtractMatrices(s, a, diff, 2, 3);
  CopyMatrix(diff, copy, 2, 3);
  EXPECT_EQ((std::vector<double>(s, s + 6)), (std::vector<double>{2, 4, 6, 8, 10, 12}));
  EXPECT_EQ((std::vector<double>(copy, copy + 6)), (std::vector<double>(a, a + 6)));
  FillMatrix(copy, 0.5, 2, 3);
  EXPECT_EQ((std::vector<double>(copy, copy + 6)), (std::vector<double>(6, 0.5)));

  int ints[3];
  FillInts(ints, 4, 3);
  int ints2[3];
  CopyInts(ints, ints2, 3);
  EXPECT_EQ(ints2[2], 4);
  double dd[2];
  FillDoubles(dd, -1, 2);
  double dd2[2];
  CopyDoubles(dd, dd2, 2);
  EXPECT_EQ(dd2[1], -1);
}
