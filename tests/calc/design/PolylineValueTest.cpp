#include <gtest/gtest.h>

#include "calc/design/PolylineValue.h"

using namespace vek;

// Polyline (0, 0) - (2, 4) - (4, 4) - (4, 1) - (6, -1): a rise, a plateau, a jump at x = 4
// and a fall. Values by the segment equations.
TEST(PolylineValue, ReadsSegmentsAndJumps) {
  const double xs[] = {0, 2, 4, 4, 6}, ys[] = {0, 4, 4, 1, -1};
  struct Case { double x, y; };
  const Case cases[] = {
      {1.0, 2.0},    // y = 2x
      {2.0, 4.0},    // shared vertex
      {3.0, 4.0},    // plateau
      {4.0, 1.0},    // the jump: the later segment (4, 1)-(6, -1) starts at 1
      {5.0, 0.0},    // y = 1 - (x - 4)
      {6.0, -1.0},   // last point
      {-0.5, 0.0},   // outside
      {6.5, 0.0},    // outside
  };
  for (const Case& k : cases) EXPECT_NEAR(PolylineValueAt(k.x, xs, ys, 5), k.y, 1e-12) << k.x;
}

// A diagram ending in a vertical segment (a load step at its end) reads the end value there.
TEST(PolylineValue, VerticalLastSegmentGivesEndValue) {
  const double xs[] = {0, 3, 3}, ys[] = {2, 5, -7};
  EXPECT_NEAR(PolylineValueAt(3, xs, ys, 3), -7.0, 1e-12);
  EXPECT_NEAR(PolylineValueAt(1.5, xs, ys, 3), 3.5, 1e-12);
}

// Points in decreasing x read the same.
TEST(PolylineValue, DescendingPoints) {
  const double xs[] = {4, 2, 0}, ys[] = {8, 4, 0};
  EXPECT_NEAR(PolylineValueAt(1, xs, ys, 3), 2.0, 1e-12);
  EXPECT_NEAR(PolylineValueAt(3, xs, ys, 3), 6.0, 1e-12);
  EXPECT_EQ(PolylineValueAt(1, xs, ys, 1), 0.0);
  EXPECT_EQ(PolylineValueAt(1, xs, ys, 0), 0.0);
}

TEST(PolylineValue, LineGeometry) {
  EXPECT_EQ(ClassifyInRange(1, 3, 0), 1);
  EXPECT_EQ(ClassifyInRange(3, 1, 1), 2);
  EXPECT_EQ(ClassifyInRange(1, 3, 3), 3);
  EXPECT_EQ(ClassifyInRange(1, 3, 4), 4);
  EXPECT_EQ(ClassifyInRange(1, 3, 2), 5);
  EXPECT_NEAR(SegmentAngle(0, 0, 1, 1, 0), 45.0, 1e-12);
  EXPECT_NEAR(SegmentAngle(0, 0, 1, 1, 1), -45.0, 1e-12);
  EXPECT_EQ(SegmentAngle(0, 0, 1, 0, 1), 90.0);
  EXPECT_EQ(SegmentAngle(0, 0, 0, 1, 0), 90.0);
  PlaneLine a, b;
  LineThroughSegment(0, 1, 2, 5, a);  // y = 2x + 1
  LineThroughPoint(0, 3, 0, b);       // y = 3
  double X, Y;
  ASSERT_TRUE(IntersectLines(X, Y, a, b));
  EXPECT_NEAR(X, 1.0, 1e-12);
  EXPECT_NEAR(Y, 3.0, 1e-12);
  EXPECT_FALSE(IntersectLines(X, Y, b, b));
  EXPECT_EQ(X, 0.0);
}
