// The wing-wall shape figure: the outline, the box stub and its cavity worked out by hand,
// the mirror image for wings 1 and 3, a flat top decided in metres, the small-box chamfer,
// and the dimension texts.
#include "draw/WingShapeFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/BoxFigureTestSupport.h"
#include "draw/ScreenLabelCheck.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {
namespace {

// Scale 0.1 pixel per mm: box height 3.0 m -> 300, tip height 1.5 -> 150, rise 1.0 -> 100,
// top above the box 0.5 -> 50, bottom above the box bottom 0.2 -> 20, sloped 4.0 -> 400,
// flat 1.0 -> 100.  Frame (100, 50) - (700, 450), stub 40, chamfer 40 / 4 = 10.
const double kWing[7] = {3.0, 1.5, 1.0, 0.5, 0.2, 4.0, 1.0};

TEST(WingShapeFigure, GeometryOfTheLeftHandWing) {
  CWingOutline o;
  o.SetUp(100, 50, 700, 450, 0.1, kWing, 40, 0);
  const Point stub[4] = {{700, 450}, {660, 450}, {660, 150}, {700, 150}};
  const Point cavity[6] = {{700, 160}, {680, 160}, {670, 170}, {670, 430}, {680, 440}, {700, 440}};
  const Point outline[5] = {{660, 430}, {660, 100}, {100, 180}, {100, 330}, {560, 430}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o.GetBoxPoint(i), stub[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o.GetBoxPoint(4 + i), cavity[i]) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o.GetOutlinePoint(i), outline[i]) << i;
  EXPECT_FALSE(o.FlatTop());
  EXPECT_EQ(o.GetOutlinePoint(5), (Point{0, 0}));
}

// Wings 1 and 3 are the mirror images about the frame's middle (x -> 800 - x); wing 2 is not
// mirrored.
TEST(WingShapeFigure, WingsOneAndThreeAreMirrored) {
  CWingOutline left, right;
  left.SetUp(100, 50, 700, 450, 0.1, kWing, 40, 0);
  for (int index : {1, 2, 3}) {
    right.SetUp(100, 50, 700, 450, 0.1, kWing, 40, index);
    const bool mirrored = index != 2;
    for (int i = 0; i < 5; ++i) {
      const Point a = left.GetOutlinePoint(i), b = right.GetOutlinePoint(i);
      EXPECT_EQ(b.x, mirrored ? 800 - a.x : a.x) << index << " " << i;
      EXPECT_EQ(b.y, a.y) << index << " " << i;
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(right.GetBoxPoint(i).x, mirrored ? 800 - left.GetBoxPoint(i).x : left.GetBoxPoint(i).x);
  }
}

// Tip top 1.9 + 1.0 + 0.6 = 3.5 m equals root top 3.0 + 0.5 m: a level top edge at the tip's
// height even though 190 + 100 + 60 and 300 + 50 pixels might round apart; a box of 30
// pixels (not above the stub of 40) has a chamfer of 30 / 6 = 5.
TEST(WingShapeFigure, FlatTopAndSmallBoxChamfer) {
  const double flat[7] = {3.0, 1.9, 1.0, 0.5, 0.6, 4.0, 1.0};
  CWingOutline o;
  o.SetUp(100, 50, 700, 450, 0.1, flat, 40, 0);
  EXPECT_TRUE(o.FlatTop());
  EXPECT_EQ(o.GetOutlinePoint(1).y, o.GetOutlinePoint(2).y);
  const double small[7] = {0.3, 0.2, 0.0, 0.1, 0.0, 1.0, 0.5};
  o.SetUp(100, 50, 700, 450, 0.1, small, 40, 0);
  EXPECT_EQ(o.GetBoxPoint(4), (Point{700, 450 - 30 + 5}));
  EXPECT_EQ(o.GetBoxPoint(6), (Point{700 - 40 + 5, 450 - 30 + 10}));
}


// Nothing without a box height; every value of the wing is written once; a wing without a
// sloped part has its flat length alone below.
TEST(WingShapeFigure, PaintedDimensions) {
  RecordingDC none;
  double zero[7] = {0.0, 1.5, 1.0, 0.5, 0.2, 4.0, 1.0};
  DrawWingShapeFigure(none, 1, 1, 599, 399, zero, 0, 0);
  EXPECT_TRUE(none.Entries().empty());
  for (int index = 0; index < 4; ++index) {
    RecordingDC dc;
    DrawWingShapeFigure(dc, 1, 1, 599, 399, kWing, index, 0);
    std::vector<std::string> t = DrawnTexts(dc);
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<std::string>{"1000", "1000", "1500", "200", "3000", "4000", "500"})) << index;
    EXPECT_EQ(dc.Count("Polygon("), 1);
  }
  const double noSlope[7] = {3.0, 2.5, 0.0, 0.0, 0.5, 0.0, 2.0};
  RecordingDC dc;
  DrawWingShapeFigure(dc, 1, 1, 599, 399, noSlope, 0, 0);
  std::vector<std::string> t = DrawnTexts(dc);
  std::sort(t.begin(), t.end());
  EXPECT_EQ(t, (std::vector<std::string>{"0", "2000", "2500", "3000", "500"}));
}

// A wing whose top edge rises 300 above the box top: the 300 is too long for its interval
// and stands beyond the chain's top end; the figure keeps room for it above the wing, so no
// text reaches out of the area (the edge cut the last digit, "30"), and none stands on a line
// or on another text.  Every orientation, narrow and wide.
TEST(WingShapeFigure, AShortTopIntervalKeepsItsTextInsideTheArea) {
  const double wing[7] = {3.35, 1.2, 1.4, 0.3, 0.8, 4.0, 1.5};
  for (int index = 0; index < 4; ++index) {
    for (const Size size : {Size{580, 320}, Size{800, 320}, Size{580, 500}, Size{580, 200}, Size{400, 150}}) {
      SCOPED_TRACE(std::to_string(index) + ": " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
      RecordingDC dc;
      DrawWingShapeFigure(dc, 0, 0, size.cx, size.cy, wing, index, 0);
      std::vector<std::string> t = DrawnTexts(dc);
      EXPECT_EQ(std::count(t.begin(), t.end(), "300"), 1);
      for (const std::string& f : CheckTextsInside(dc, 0, 0, size.cx, size.cy)) ADD_FAILURE() << f;
      for (const std::string& f : CheckScreenLabels(dc)) ADD_FAILURE() << f;
    }
  }
}

}  // namespace
}  // namespace vek::test
