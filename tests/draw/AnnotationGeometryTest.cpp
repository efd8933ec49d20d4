// Label placement and dimension geometry on a device (pixels, y downward).  Expected points
// are worked out by hand from the placement rules; mark sizes at 96 pixels per inch: arrow
// length 1.5 mm = trunc(1440 / 254) = 5, half-width 0.5 mm = trunc(480 / 254) = 1, dot
// half-axes 0.35 mm = trunc(336 / 254) = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "draw/AnnotationGeometry.h"

using namespace vek;

TEST(AnnotationGeometry, TruncateToInt) {
  EXPECT_EQ(TruncateToInt(2.9999999995), 3);  // the 1e-8 nudge
  EXPECT_EQ(TruncateToInt(-1.5), -1);
  EXPECT_EQ(TruncateToInt(7.0), 7);
  EXPECT_EQ(TruncateToInt(1e300), 2147483647);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

// A 40 x 10 box at (100, 200) with a gap of 20 (a tenth of it: 2).
TEST(LabelAnchor, PlaceHorizontal) {
  const CLabelAnchor anchor(100, 200, 20, 0);
  struct Case { int alignment; FigurePoint origin; };
  const Case cases[] = {
      {0x00, {80, 195}},   // centred: x - 20, y - 5
      {0x01, {40, 195}},   // ends a gap before: x - 60
      {0x02, {58, 195}},   // x - (40 + 2)
      {0x04, {102, 195}},  // x + 2
      {0x08, {120, 195}},  // x + 20
      {0x03, {0, 195}},    // no such alignment
      {0x18, {120, 188}},  // a gap right, top 6/5 x 10 above
      {0x20, {80, 202}},   // top 10 / 5 below
      {0x30, {80, 0}},     // no such alignment
  };
  for (const Case& c : cases) EXPECT_EQ(anchor.Place(40, 10, c.alignment), c.origin) << std::hex << c.alignment;
}

// A vertical text runs upward: "after the point" is above it.
TEST(LabelAnchor, PlaceVertical) {
  const CLabelAnchor anchor(100, 200, 20, 1);
  EXPECT_EQ(anchor.Place(40, 10, 0x08), (FigurePoint{95, 180}));   // a gap above the point
  EXPECT_EQ(anchor.Place(40, 10, 0x00), (FigurePoint{95, 220}));   // runs from 220 up to 180
  EXPECT_EQ(anchor.Place(40, 10, 0x11), (FigurePoint{88, 260}));   // ends a gap below; 6/5 left
  CLabelAnchor cleared = anchor;
  cleared.Clear();
  EXPECT_EQ(cleared.GetPoint(), (FigurePoint{0, 0}));
  EXPECT_EQ(cleared.IsVertical(), 0);
}

TEST(LabelSegment, NormaliseOrdersTheEnds) {
  struct Case { int x1, y1, x2, y2; int kind; FigurePoint start; FigurePoint extent; };
  const Case cases[] = {
      {10, 50, 10, 20, 1, {10, 50}, {0, 30}},    // vertical, start already the lower end
      {10, 20, 10, 50, 1, {10, 50}, {0, 30}},    // exchanged
      {50, 5, 10, 5, 2, {10, 5}, {40, 0}},       // horizontal, start the left end
      {0, 100, 50, 40, 3, {0, 100}, {50, 60}},   // rising from the lower left
      {50, 40, 0, 100, 3, {0, 100}, {50, 60}},
      {0, 0, 40, 60, 4, {0, 0}, {40, 60}},       // falling from the upper left
      {40, 60, 0, 0, 4, {0, 0}, {40, 60}},
      {7, 7, 7, 7, 0, {7, 7}, {0, 0}},           // a point
  };
  for (const Case& c : cases) {
    CLabelSegment segment(c.x1, c.y1, c.x2, c.y2, 3, 0);
    FigurePoint extent;
    EXPECT_EQ(segment.Normalise(extent), c.kind);
    EXPECT_EQ(segment.GetStart().GetPoint(), c.start);
    EXPECT_EQ(extent, c.extent);
    EXPECT_EQ(segment.GetEnd().GetGap(), 3);
  }
}

// Reference points by position bits; a zero-size box with alignment 0 lands on them.
TEST(LabelSegment, ReferencePointsByPosition) {
  struct Case { int x1, y1, x2, y2; int position; FigurePoint r; };
  const Case cases[] = {
      // rising (0, 100)-(80, 20), extent 80 x 80
      {80, 20, 0, 100, 0x100, {0, 100}},   // the lower-left end
      {80, 20, 0, 100, 0x200, {20, 80}},
      {80, 20, 0, 100, 0x000, {40, 60}},
      {80, 20, 0, 100, 0x400, {60, 40}},
      {80, 20, 0, 100, 0x800, {80, 20}},
      {80, 20, 0, 100, 0x300, {0, 0}},     // no such position
      // vertical (10, 100) lower end, (10, 20) upper end
      {10, 20, 10, 100, 0x200, {10, 80}},
      {10, 20, 10, 100, 0x000, {10, 60}},
      {10, 20, 10, 100, 0x400, {10, 40}},
      {10, 20, 10, 100, 0x800, {10, 20}},
      // horizontal (20, 7)-(100, 7)
      {100, 7, 20, 7, 0x400, {80, 7}},
      {100, 7, 20, 7, 0x200, {40, 7}},
      // falling (0, 0)-(40, 80)
      {0, 0, 40, 80, 0x200, {10, 20}},
      {0, 0, 40, 80, 0x000, {20, 40}},
      {0, 0, 40, 80, 0x400, {30, 60}},
  };
  for (const Case& c : cases) {
    CLabelSegment segment(c.x1, c.y1, c.x2, c.y2, 0, 0);
    EXPECT_EQ(segment.PlaceLabel(0, 0, c.position), c.r) << c.x1 << "," << c.y1 << " " << std::hex << c.position;
    EXPECT_EQ(segment.GetLabelPoint(), c.r);
  }
}

// Coinciding ends place the label relative to the device origin.
TEST(LabelSegment, PointPlacesAtTheOrigin) {
  CLabelSegment segment(5, 5, 5, 5, 0, 0);
  EXPECT_EQ(segment.PlaceLabel(20, 10, 0x00), (FigurePoint{-10, -5}));
}

// Below (0x1000): A = (100, 40), B = (20, 60), offset 10, gap 2, overshoot 3, no line
// position: the points are exchanged and the line lies at max y 60 + 10.
TEST(DimensionGeometry, HorizontalBelow) {
  CDimensionGeometry g(96, 96);
  g.SetUp(0x1000, 100, 40, 0, 0, 20, 60, 10, 2, 3);
  const std::vector<FigurePoint> expected = {{20, 62}, {20, 70}, {20, 73}, {100, 42}, {100, 70}, {100, 73}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.GetPoint(i), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(g.GetLength(), 80);
  EXPECT_EQ(g.GetPoint(6), (FigurePoint{0, 0}));
}

// To the left (0x2000): x and y change roles; the line lies 10 left of the leftmost x 20.
TEST(DimensionGeometry, VerticalLeftAndLinePositions) {
  CDimensionGeometry g(96, 96);
  g.SetUp(0x2000, 50, 100, 0, 0, 30, 20, 10, 2, 3);
  const std::vector<FigurePoint> expected = {{28, 20}, {20, 20}, {17, 20}, {48, 100}, {20, 100}, {17, 100}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.GetPoint(i), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(g.GetLength(), 80);

  g.SetUp(0x4000, 50, 100, 200, 0, 30, 20, 10, 2, 3);  // right of the line position x 200
  EXPECT_EQ(g.GetPoint(1), (FigurePoint{210, 20}));
  g.SetUp(0x0000, 0, 40, 0, 15, 90, 60, 10, 2, 3);     // above the line position y 15
  EXPECT_EQ(g.GetPoint(4), (FigurePoint{90, 5}));
  EXPECT_EQ(g.GetPoint(3), (FigurePoint{90, 58}));
}

namespace {

using Shape = DimensionMarkShape;

void ExpectShapes(const DimensionMarks& marks, const std::vector<std::pair<Shape::Kind, std::vector<FigurePoint>>>& expected) {
  ASSERT_EQ(marks.shapeCount, static_cast<int>(expected.size()));
  for (int i = 0; i < marks.shapeCount; ++i) {
    const Shape& shape = marks.shapes[i];
    EXPECT_EQ(shape.kind, expected[static_cast<std::size_t>(i)].first) << i;
    std::vector<FigurePoint> points(shape.points, shape.points + shape.count);
    EXPECT_EQ(points, expected[static_cast<std::size_t>(i)].second) << i;
  }
}

}  // namespace

// The dimension line of the 0x1000 case runs from P1 (20, 70) to P4 (100, 70); b = +1.
TEST(DimensionGeometry, EndMarksByStyle) {
  CDimensionGeometry g(96, 96);
  g.SetUp(0x1000, 100, 40, 0, 0, 20, 60, 10, 2, 3);
  const FigurePoint p1{20, 70}, p4{100, 70};
  ExpectShapes(g.GetMarks(0x1000 | 0x20000, 0), {{Shape::Stroke, {p1, {25, 69}}}, {Shape::Stroke, {p1, {25, 71}}},
                                                 {Shape::Stroke, {p4, {95, 69}}}, {Shape::Stroke, {p4, {95, 71}}}});
  ExpectShapes(g.GetMarks(0x10000, 0), {{Shape::Polygon, {{20, 70}, {20, 69}, {25, 69}, {25, 70}}},
                                        {Shape::Polygon, {{100, 70}, {100, 69}, {95, 69}, {95, 70}}}});
  ExpectShapes(g.GetMarks(0x30000, 0), {{Shape::Polygon, {p1, p1, {25, 69}, {25, 71}}},
                                        {Shape::Polygon, {p4, p4, {95, 69}, {95, 71}}}});
  ExpectShapes(g.GetMarks(0x40000, 0), {{Shape::Ellipse, {{19, 69}, {21, 71}}}, {Shape::Ellipse, {{99, 69}, {101, 71}}}});
  ExpectShapes(g.GetMarks(0x80000, 0), {{Shape::Ellipse, {{19, 69}, {21, 71}}}});
  ExpectShapes(g.GetMarks(0xA0000, 0), {{Shape::Ellipse, {{19, 69}, {21, 71}}},
                                        {Shape::Stroke, {p4, {95, 69}}}, {Shape::Stroke, {p4, {95, 71}}}});
  ExpectShapes(g.GetMarks(0xB0000, 0), {{Shape::Ellipse, {{19, 69}, {21, 71}}}, {Shape::Polygon, {p4, p4, {95, 69}, {95, 71}}}});
  ExpectShapes(g.GetMarks(0xC0000, 0), {{Shape::Stroke, {p1, {25, 69}}}, {Shape::Stroke, {p1, {25, 71}}},
                                        {Shape::Ellipse, {{99, 69}, {101, 71}}}});
  ExpectShapes(g.GetMarks(0x00000, 0), {});
}

// With the text outside the arrows point inward from beyond the ends and the line runs on by
// four thirds of the arrow length: trunc(-20 / 3) = -6.
TEST(DimensionGeometry, OutsideMarks) {
  CDimensionGeometry g(96, 96);
  g.SetUp(0x1000, 100, 40, 0, 0, 20, 60, 10, 2, 3);
  DimensionMarks marks = g.GetMarks(0x20000, 1);
  ExpectShapes(marks, {{Shape::Stroke, {{20, 70}, {15, 69}}}, {Shape::Stroke, {{20, 70}, {15, 71}}},
                       {Shape::Stroke, {{100, 70}, {105, 69}}}, {Shape::Stroke, {{100, 70}, {105, 71}}}});
  ASSERT_EQ(marks.extensionCount, 2);
  EXPECT_EQ(marks.extensions[0][1], (FigurePoint{14, 70}));
  EXPECT_EQ(marks.extensions[1][1], (FigurePoint{106, 70}));
  EXPECT_EQ(g.GetMarks(0x20000, 0).extensionCount, 0);
}

// A vertical dimension takes the arrow length from the vertical resolution: at 192 pixels
// per inch 1.5 mm is trunc(2880 / 254) = 11; the half-width from the horizontal one, 1.
// Above the line (0x2000, b = -1) the wings of the start arrow lie below its tip.
TEST(DimensionGeometry, VerticalMarksUseTheirAxisResolution) {
  CDimensionGeometry g(96, 192);
  g.SetUp(0x2000, 50, 100, 0, 0, 30, 20, 10, 2, 3);  // P1 (20, 20), P4 (20, 100)
  ExpectShapes(g.GetMarks(0x20000, 0), {{Shape::Stroke, {{20, 20}, {21, 31}}}, {Shape::Stroke, {{20, 20}, {19, 31}}},
                                        {Shape::Stroke, {{20, 100}, {21, 89}}}, {Shape::Stroke, {{20, 100}, {19, 89}}}});
}
