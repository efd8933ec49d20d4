// The arbitrary dead-load figure through the recording device context at 96 pixels per inch:
// 0.4 mm is 1 pixel, 1.5 mm 5, 2 mm 7, 8 mm 30 (trunc(96 x mm x 10) / 254).
#include "draw/ArbitraryLoadFigure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/FigureFontsDC.h"
#include "draw/LoadFigureTestSupport.h"
#include "model/LoadInput.h"
#include "platform/core/RecordingDC.h"

using namespace vek;
using vek::test::Canvas;

namespace {

// A one-cell box 2.6 x 2.6 m outside: 0.3 m members, 2.0 m inside, 0.2 m haunches.
DimBoxRecord SampleBox() {
  DimBoxRecord d{};
  const double dims[18] = {0.3, 2.0, 0.3, 2.0, 0, 0, 0.3, 0.3, 0, 0, 0.2, 0.2, 0.2, 0.2};
  for (int i = 0; i < 18; ++i) d.Dim[i] = dims[i];
  return d;
}

void AddLoad(ArbDeadLoadRecord& set, int member, int direction, double la, double lb, double wa, double wb) {
  const int i = set.Count++;
  set.Member[i] = member;
  set.Direction[i] = direction;
  set.La[i] = la;
  set.Lb[i] = lb;
  set.Wa[i] = wa;
  set.Wb[i] = wb;
}

std::vector<std::string> Pens(const RecordingDC& dc) {
  std::vector<std::string> out;
  for (const std::string& e : dc.Entries())
    if (e.rfind("SelectPen(", 0) == 0) out.push_back(e);
  return out;
}

}  // namespace

TEST(ArbitraryLoadFigure, ArrowHeadsPointInTheLoadDirection) {
  Canvas c;
  struct Case {
    int direction;
    const char* expected;
  } cases[] = {{0, "Polyline(9,15 10,20 11,15)"},
               {1, "Polyline(9,25 10,20 11,25)"},
               {2, "Polyline(15,19 10,20 15,21)"},
               {3, "Polyline(5,19 10,20 5,21)"}};
  for (const Case& k : cases) {
    RecordingDC dc;
    DrawArrowHead(dc, c.canvas, 10, 20, k.direction);
    ASSERT_EQ(dc.Entries().size(), 1u);
    EXPECT_EQ(dc.Entries()[0], k.expected);
  }
  RecordingDC none;
  DrawArrowHead(none, c.canvas, 10, 20, 4);
  EXPECT_TRUE(none.Entries().empty());
}

TEST(ArbitraryLoadFigure, BandOrdinatesEvery2MmWithArrowheadsOnlyWhereLongEnough) {
  Canvas c;
  // A uniform downward band 21 pixels long at y 100, ordinates 10 pixels high: ordinates at
  // 0, 7, 14 and the closing one at 21, each with an arrowhead on the base.
  RecordingDC dc;
  DrawLoadBand(dc, c.canvas, {0, 100}, {0, 90}, {21, 100}, {21, 90}, 0, 0, 2);
  EXPECT_EQ(dc.Count("Polyline("), 4);
  EXPECT_EQ(dc.Count("LineTo("), 1 + 3 + 1);  // load line, three ordinates, closing one
  // Ordinates 4 pixels high (below 1.5 mm): no arrowheads.
  RecordingDC flat;
  DrawLoadBand(flat, c.canvas, {0, 100}, {0, 96}, {21, 100}, {21, 96}, 0, 0, 2);
  EXPECT_EQ(flat.Count("Polyline("), 0);
  // Start and end at the same place along the band: nothing.
  RecordingDC empty;
  DrawLoadBand(empty, c.canvas, {5, 100}, {5, 90}, {5, 100}, {5, 80}, 0, 1, 2);
  EXPECT_TRUE(empty.Entries().empty());
}

TEST(ArbitraryLoadFigure, LargestIntensityIs8MmAndTheSelectedLoadIsRed) {
  Canvas c;
  const DimBoxRecord box = SampleBox();
  ArbDeadLoadRecord set{};
  AddLoad(set, 0, 0, 0.5, 1.0, 10.0, 10.0);  // top slab, 10 kN/m2 downward
  AddLoad(set, 1, 1, 0.5, 1.0, 5.0, 5.0);    // bottom slab, 5 upward
  AddLoad(set, 2, 3, 0.5, 0.0, 0.0, 0.0);    // invalid: a point load without intensity
  CBoxFigure figure;
  Rect frame;
  double scale = 0;
  FitLoadFigure(c.canvas, Rect{0, 0, 400, 400}, frame, scale, box, 1);
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, 1, scale, box.Dim);
  MemberLoadPlace top, bottom;
  ASSERT_TRUE(PlaceMemberLoad(c.canvas, figure, set, 0, 10.0, top));
  ASSERT_TRUE(PlaceMemberLoad(c.canvas, figure, set, 1, 10.0, bottom));
  EXPECT_EQ(top.start.y - top.startTop.y, 30);       // downward load drawn above the axis
  EXPECT_EQ(bottom.startTop.y - bottom.start.y, 15);  // upward load drawn below the axis
  EXPECT_EQ(top.start.y, figure.GetSlabAxisY(0));
  EXPECT_EQ(bottom.start.y, figure.GetSlabAxisY(1));

  RecordingDC dc;
  DimBoxRecord dims = box;
  DesignCondRecord keep = DesignCond;
  DesignCond.CellCount = 1;
  DimBox = box;
  DrawArbitraryLoadFigure(dc, Rect{0, 0, 400, 400}, dims, set, 1, 0, 1);
  const std::vector<std::string> pens = Pens(dc);
  // black, the box's own pens, then blue, red for load 2, blue again, and the old pen back.
  int red = 0, blue = 0;
  for (const std::string& p : pens) {
    red += p.find("0x0000ff") != std::string::npos;
    blue += p.find("0xff0000") != std::string::npos;
  }
  EXPECT_EQ(red, 1);
  EXPECT_EQ(blue, 2);
  DesignCond = keep;

  RecordingDC noBox;
  EXPECT_EQ(DrawArbitraryLoadFigure(noBox, Rect{0, 0, 400, 400}, DimBoxRecord{}, set, 0, 0, 1), 0);
  EXPECT_TRUE(noBox.Entries().empty());
}

TEST(ArbitraryLoadFigure, MomentsAtCornersAndOnMembers) {
  Canvas c;
  const DimBoxRecord box = SampleBox();
  CBoxFigure figure;
  figure.SetUp(100, 100, 400, 400, 1, 0.1, box.Dim);
  const Point tl = figure.GetOutlinePoint(0);
  // 5 mm at 96 pixels per inch: 18 pixels.  Top-left corner, sense 5: the arrowhead at the
  // top of the arc pointing right.
  RecordingDC dc;
  DrawCornerMoment(dc, c.canvas, figure, 11, 5);
  ASSERT_EQ(dc.Entries().size(), 2u);
  EXPECT_EQ(dc.Entries()[0], "Arc(" + std::to_string(tl.x - 18) + "," + std::to_string(tl.y - 18) + "," +
                                 std::to_string(tl.x + 18) + "," + std::to_string(tl.y + 18) + ";" +
                                 std::to_string(tl.x) + "," + std::to_string(tl.y - 18) + ";" +
                                 std::to_string(tl.x - 18) + "," + std::to_string(tl.y) + ")");
  EXPECT_EQ(dc.Entries()[1], "Polyline(" + std::to_string(tl.x - 5) + "," + std::to_string(tl.y - 19) + " " +
                                 std::to_string(tl.x) + "," + std::to_string(tl.y - 18) + " " +
                                 std::to_string(tl.x - 5) + "," + std::to_string(tl.y - 17) + ")");
  // A moment on the second middle wall of a one-cell box, or with another sense: nothing.
  RecordingDC none;
  DrawMemberMoment(none, c.canvas, figure, 25, 4, 1.0);
  DrawMemberMoment(none, c.canvas, figure, 20, 6, 1.0);
  DrawCornerMoment(none, c.canvas, figure, 15, 4);
  EXPECT_TRUE(none.Entries().empty());
  RecordingDC slab;
  DrawMemberMoment(slab, c.canvas, figure, 20, 4, 1.0);
  EXPECT_EQ(slab.Count("Arc("), 1);
  EXPECT_EQ(slab.Count("Polyline("), 1);
}

// Stack points 0.4 mm (1 pixel) outside the frame nodes; the corner arc of radius 5 mm (18
// pixels) runs from 45 degrees above to 45 degrees below the outward horizontal,
// trunc(sin 45 x 18) = 12.
TEST(ArbitraryLoadFigure, StackPointsAndCornerArcs) {
  Canvas c;
  const DimBoxRecord box = SampleBox();
  CBoxFigure figure;
  figure.SetUp(100, 100, 400, 400, 1, 0.1, box.Dim);
  Point stack[8];
  GetLoadStackPoints(c.canvas, figure, stack);
  const Point n0 = figure.GetNodePoint(0), n3 = figure.GetNodePoint(3);
  EXPECT_EQ(stack[0], (Point{n0.x - 1, n0.y}));
  EXPECT_EQ(stack[4], (Point{n0.x, n0.y - 1}));
  EXPECT_EQ(stack[3], (Point{n3.x + 1, n3.y}));
  EXPECT_EQ(stack[7], (Point{n3.x, n3.y + 1}));

  const Point tl = figure.GetOutlinePoint(0);
  RecordingDC dc;
  DrawCornerMomentArc(dc, c.canvas, figure, 11, 4);
  ASSERT_EQ(dc.Entries().size(), 2u);
  const std::string x = std::to_string(tl.x), y = std::to_string(tl.y);
  EXPECT_EQ(dc.Entries()[0], "Arc(" + std::to_string(tl.x - 18) + "," + std::to_string(tl.y - 18) + "," +
                                 std::to_string(tl.x + 18) + "," + std::to_string(tl.y + 18) + ";" +
                                 std::to_string(tl.x - 12) + "," + std::to_string(tl.y - 12) + ";" +
                                 std::to_string(tl.x - 12) + "," + std::to_string(tl.y + 12) + ")");
  // Direction 4: the head at the end (E.x - 1, E.y - 5), E, (E.x - 5, E.y - 2).
  EXPECT_EQ(dc.Entries()[1], "Polyline(" + std::to_string(tl.x - 13) + "," + std::to_string(tl.y + 7) + " " +
                                 std::to_string(tl.x - 12) + "," + std::to_string(tl.y + 12) + " " +
                                 std::to_string(tl.x - 17) + "," + std::to_string(tl.y + 10) + ")");
}
