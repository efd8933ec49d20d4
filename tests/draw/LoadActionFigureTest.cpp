// The load-action diagram through the recording device context at 96 pixels per inch (0.4 mm
// is 1 pixel, 1.2 mm 4, 1.5 mm 5, 2 mm 7, 3 mm 11): the corner stacks and pressure
// profiles by hand, the dead loads of a calculated ring against its closed-form load, the
// internal water of hand-set tables, and the boxes and tables that draw no load.
#include "draw/LoadActionFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "calc/loads/DeadLoadResults.h"
#include "draw/ArbitraryLoadFigure.h"
#include "draw/FigureFontsDC.h"
#include "draw/RingBoxSetup.h"
#include "draw/SectionForceFigure.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/ResetInput.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/RecordingDC.h"
#include "draw/LoadFigureTestSupport.h"
#include "draw/RecordedLines.h"

namespace vek::test {
namespace {

class LoadActionFigureTest : public LoadFigureTest {};

TEST_F(LoadActionFigureTest, StackPointsAndStackedArrows) {
  CBoxFigure f;
  const double dims[kDimCount] = {0.25, 1.5, 0.25, 1.5, 0, 0, 0.25, 0.25};
  f.SetUp(100, 100, 300, 300, 1, 0.1, dims);
  Point p[kLoadStackPointCount];
  GetLoadStackPoints(c.canvas, f, p);
  const Point n0 = f.GetNodePoint(0), n1 = f.GetNodePoint(1), n2 = f.GetNodePoint(2), n3 = f.GetNodePoint(3);
  const Point expected[8] = {{n0.x - 1, n0.y}, {n2.x + 1, n2.y}, {n1.x - 1, n1.y}, {n3.x + 1, n3.y},
                             {n0.x, n0.y - 1}, {n1.x, n1.y + 1}, {n2.x, n2.y - 1}, {n3.x, n3.y + 1}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], expected[i]) << i;

  RecordingDC dc;
  const Point start = p[0];
  StackLoadArrow(dc, c.canvas, p, 0, 0);  // zero: nothing, the point stays
  EXPECT_TRUE(dc.Entries().empty());
  EXPECT_EQ(p[0], start);
  StackLoadArrow(dc, c.canvas, p, 0, 20);
  StackLoadArrow(dc, c.canvas, p, 0, -10);  // magnitudes stack
  EXPECT_EQ(p[0], (Point{start.x, start.y - 30}));
  const std::vector<Point> tips = ArrowTips(dc);
  ASSERT_EQ(tips.size(), 2u);  // each arrowhead at the lower end of its arrow
  EXPECT_EQ(tips[0], start);
  EXPECT_EQ(tips[1], (Point{start.x, start.y - 20}));
  // Horizontal stacks move outward, arrows pointing at the wall.
  StackLoadArrow(dc, c.canvas, p, 4, 15);
  StackLoadArrow(dc, c.canvas, p, 7, 15);
  EXPECT_EQ(p[4].x, n0.x - 15);
  EXPECT_EQ(p[7].x, n3.x + 15);
}

TEST_F(LoadActionFigureTest, CornerMomentArcsAboutTheOutwardHorizontal) {
  // 5 mm is 18 px, trunc(sin 45 x 18) = 12; arrowhead 0.4 mm (1 px) by 1.5 mm (5 px).
  CBoxFigure f;
  const double dims[kDimCount] = {0.25, 1.5, 0.25, 1.5, 0, 0, 0.25, 0.25};
  f.SetUp(100, 100, 300, 300, 1, 0.1, dims);
  const Point tl = f.GetOutlinePoint(0), tr = f.GetOutlinePoint(3);
  auto arc = [](Point c, Point s, Point e) {
    char b[128];
    std::snprintf(b, sizeof b, "Arc(%d,%d,%d,%d;%d,%d;%d,%d)", c.x - 18, c.y - 18, c.x + 18, c.y + 18, s.x, s.y, e.x, e.y);
    return std::string(b);
  };
  auto head = [](Point a, Point b, Point c) {
    char t[128];
    std::snprintf(t, sizeof t, "Polyline(%d,%d %d,%d %d,%d)", a.x, a.y, b.x, b.y, c.x, c.y);
    return std::string(t);
  };
  struct Case {
    int corner, direction;
    std::string arc, head;
  } cases[] = {
      // top left, counter-clockwise from above to below the corner's left; tip at the end
      {11, 4, arc(tl, {tl.x - 12, tl.y - 12}, {tl.x - 12, tl.y + 12}),
       head({tl.x - 13, tl.y + 7}, {tl.x - 12, tl.y + 12}, {tl.x - 17, tl.y + 10})},
      // top right, from below to above the corner's right; tip at the start
      {12, 5, arc(tr, {tr.x + 12, tr.y + 12}, {tr.x + 12, tr.y - 12}),
       head({tr.x + 17, tr.y + 10}, {tr.x + 12, tr.y + 12}, {tr.x + 13, tr.y + 7})},
  };
  for (const Case& k : cases) {
    RecordingDC dc;
    DrawCornerMomentArc(dc, c.canvas, f, k.corner, k.direction);
    ASSERT_EQ(dc.Entries().size(), 2u);
    EXPECT_EQ(dc.Entries()[0], k.arc);
    EXPECT_EQ(dc.Entries()[1], k.head);
  }
}

TEST_F(LoadActionFigureTest, PressureProfileOrdinatesEndOnTheProfile) {
  // Left wall at x 100 from y 0 to 40: a profile 20 px out down to y 14, then a vertical
  // stretch at 20 px to y 28, then back to 3 px (shorter than 1.5 mm) at y 40.
  const Point pts[] = {{80, 0}, {80, 14}, {97, 40}};
  RecordingDC dc;
  DrawPressureProfile(dc, c.canvas, 100, 0, 40, pts, 3, 0);
  const std::vector<Segment> s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {100, 0}, {80, 0}));  // first ordinate
  EXPECT_TRUE(HasLine(s, {100, 7}, {80, 7}));  // in the vertical stretch: ends on it
  // y 21 in the oblique segment: 80 + 17 x 7 / 26 = 84
  EXPECT_TRUE(HasLine(s, {100, 21}, {84, 21}));
  EXPECT_TRUE(HasLine(s, {100, 40}, {97, 40}));  // last ordinate
  // Arrowheads (pointing right, tip on the wall) for the long ordinates only.
  const std::vector<Point> tips = ArrowTips(dc);
  for (const Point& t : tips) EXPECT_EQ(t.x, 100);
  bool lastHasArrow = false;
  for (const Point& t : tips) lastHasArrow |= t.y == 40;
  EXPECT_FALSE(lastHasArrow);
  // A profile that ends above the wall bottom stops at its last point.
  RecordingDC shortDc;
  const Point shortPts[] = {{80, 0}, {80, 10}};
  DrawPressureProfile(shortDc, c.canvas, 100, 0, 40, shortPts, 2, 0);
  for (const Segment& g : Segments(shortDc)) EXPECT_LE(std::max(g.a.y, g.b.y), 10);
}

// The calculated ring's dead load: the fill's 18 kN/m^2 on the top slab is the largest load
// of the project, so its band is 0.8 of the frame's smaller margin high, from the left to the
// right wall axis, with an arrowhead on the slab axis every 2 mm; no lateral pressure, no
// water; two wall self-weight marks ending at mid-height.
TEST_F(LoadActionFigureTest, RingDeadLoadBandMatchesTheGeneratedLoad) {
  EnterRingBox();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  ASSERT_NEAR(VertEarthLoad[0][4], 18.0, 1e-9);  // the generated top-slab load, w = 1.0 x 18
  EXPECT_NEAR(LoadScaleMaximum(), 18.0, 1e-9);

  const Rect rect{-1, -1, 641, 481};
  const int codes[] = {kAllLoadsItem, 0};
  RecordingDC dc;
  DrawLoadActionFigure(dc, rect, DimBox, 0, 0, codes, 2);
  double t = 0;
  const CBoxFigure f = Figure(rect, t);
  const double k = 0.8 * t / 18.0;
  const Point n0 = f.GetNodePoint(0), n2 = f.GetNodePoint(2);
  const int top = n0.y - static_cast<int>(k * 18.0);
  const std::vector<Segment> s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {n0.x, top}, {n2.x, top}));  // the load line
  EXPECT_TRUE(HasLine(s, {n2.x, n0.y}, {n2.x, top}));  // the closing ordinate
  // Arrowheads on the slab axis from the left end every 7 px, and two wall marks.
  const std::vector<Point> tips = ArrowTips(dc);
  int onAxis = 0;
  for (const Point& p : tips)
    if (p.y == n0.y) {
      EXPECT_EQ((p.x - n0.x) % 7 == 0 || p.x == n2.x, true) << p.x;
      ++onAxis;
    }
  EXPECT_EQ(onAxis, (n2.x - 7 / 3 - n0.x + 6) / 7 + 1);
  const int mid = (f.GetSlabAxisY(0) + f.GetSlabAxisY(1)) / 2;
  int marks = 0;
  for (const Point& p : tips) marks += p.y == mid && (p.x == f.GetAxisX(0) || p.x == f.GetAxisX(1));
  EXPECT_EQ(marks, 2);
  // Nothing beside the walls: every ordinate lies on or above the top slab or is a mark.
  for (const Segment& g : s)
    if (g.a.x == g.b.x && g.a.y != g.b.y && g.a.x != f.GetAxisX(0) && g.a.x != f.GetAxisX(1)) {
      EXPECT_LE(std::max(g.a.y, g.b.y), n0.y);
    }
}

// The ring with lateral earth pressure (Ko = 0.5): pressure Ko x 18 x depth, 10.8 kN/m^2 at
// the top-slab axis (1.2 m deep) and 41.4 at the bottom-slab axis (4.6 m), the largest load.
// Without buoyancy each wall gets one band from axis to axis, drawn outward.  With an outer
// water level 2.0 m above the bottom (2.8 m deep; submerged soil 8, water 10 kN/m^3) the
// earth pressure breaks at the water level, 25.2 there and 0.5 x (50.4 + 8 x 1.8) = 32.4 at
// the bottom-slab axis, and the water band (0 at the level, 18 at the axis) stands beside it.
TEST_F(LoadActionFigureTest, LateralEarthPressureAndOuterWaterAtTheirLevels) {
  EnterRingBox();
  for (double& k : EarthPressure.Ko) k = 0.5;
  MatUnitWeight.Gamma[2] = 8.0;
  MatUnitWeight.Gamma[4] = 10.0;
  struct Case {
    int buoyancy;
    double water;
  } cases[] = {{0, 0.0}, {1, 2.0}};
  for (const Case& cs : cases) {
    WaterLevel.WaterOutHeight = cs.water;
    LoadCase.UnitSel[0][0] = cs.buoyancy == 0;
    LoadCase.UnitSel[0][1] = cs.buoyancy == 1;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
    const double* press = &WallPressLoad[cs.buoyancy][WallPressValue];  // case 0, side 0
    const double pTop = 10.8, pBottom = cs.buoyancy ? 32.4 : 41.4;
    ASSERT_NEAR(press[1], pTop, 1e-6);
    ASSERT_NEAR(press[2], pBottom, 1e-6);
    const double vmax = LoadScaleMaximum();
    const Rect rect{-1, -1, 641, 481};
    const int codes[] = {cs.buoyancy};
    RecordingDC dc;
    DrawLoadActionFigure(dc, rect, DimBox, 0, 0, codes, 1);
    double t = 0;
    const CBoxFigure f = Figure(rect, t);
    const double k = 0.8 * t / vmax;
    const std::vector<Segment> s = Segments(dc);
    const double pxPerM = f.GetScale() * 1000.0;
    for (int side = 0; side < 2; ++side) {
      const int sigma = side == 0 ? 1 : -1;
      const Point top = f.GetNodePoint(2 * side), bottom = f.GetNodePoint(2 * side + 1);
      auto x = [&](double p) { return top.x - sigma * static_cast<int>(k * p); };
      if (!cs.buoyancy) {
        EXPECT_NEAR(vmax, 41.4, 1e-6);
        EXPECT_TRUE(HasLine(s, {x(pTop), top.y}, {x(pBottom), bottom.y})) << side;
      } else {
        ASSERT_NEAR(press[4], 25.2, 1e-6);
        const int yBreak = top.y + static_cast<int>((2.8 - 1.2) * pxPerM);
        EXPECT_TRUE(HasLine(s, {x(pTop), top.y}, {x(25.2), yBreak})) << side;
        EXPECT_TRUE(HasLine(s, {x(25.2), yBreak}, {x(pBottom), bottom.y})) << side;
        // the water band's base 2 mm (7 px) beyond the earth band's bottom, its load line
        // from 0 at the level to 18 at the bottom-slab axis
        const int base = x(pBottom) - sigma * 7;
        EXPECT_NEAR(WallLoadPos[2 + 2], 18.0, 1e-6);
        EXPECT_TRUE(HasLine(s, {base, yBreak}, {base, bottom.y})) << side;
        EXPECT_TRUE(HasLine(s, {base, yBreak}, {base - sigma * static_cast<int>(k * 18.0), bottom.y})) << side;
      }
    }
  }
}

// Arbitrary dead loads of the calculated ring (walls 0.5, slabs 0.4 m; places from the outer
// faces): 10 kN/m^2 pressing down on the floor from 1.0 m over 2.0 m (0.75 m from the left
// wall axis), 10 kN/m^2 pressing leftward on the right wall from 1.0 m over 1.5 m (0.8 m below
// the top-slab axis), and a counter-clockwise moment at the top-left slab end.  After the run
// the floor load stands above the bottom-slab axis, the wall load right of the right wall,
// and the moment arc turns the way it was entered.
TEST_F(LoadActionFigureTest, ArbitraryLoadsAfterARunPointTheWayTheyWereEntered) {
  EnterRingBox();
  ArbDeadLoadRecord& a = ArbDeadLoad[0];
  a.Count = 3;
  const int member[3] = {1, 3, 11}, direction[3] = {0, 2, 4};
  const double la[3] = {1.0, 1.0, 0.0}, lb[3] = {2.0, 1.5, 0.0}, w[3] = {10.0, 10.0, 8.0};
  for (int i = 0; i < 3; ++i) {
    a.Member[i] = member[i], a.Direction[i] = direction[i];
    a.La[i] = la[i], a.Lb[i] = lb[i], a.Wa[i] = w[i], a.Wb[i] = i < 2 ? w[i] : 0.0;
  }
  LoadCase.UnitSel[0][2] = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  EXPECT_NEAR(LoadScaleMaximum(), 18.0, 1e-9);  // the fill on the top slab stays the largest

  const Rect rect{-1, -1, 641, 481};
  const int codes[] = {2};
  RecordingDC dc;
  DrawLoadActionFigure(dc, rect, DimBox, 0, 0, codes, 1);
  double t = 0;
  const CBoxFigure f = Figure(rect, t);
  const double k = 0.8 * t / 18.0, px = f.GetScale() * 1000.0;
  const Point n0 = f.GetNodePoint(0), n1 = f.GetNodePoint(1), n2 = f.GetNodePoint(2);
  const int h = static_cast<int>(k * 10.0);
  const std::vector<Segment> s = Segments(dc);
  const int x1 = n0.x + static_cast<int>(px * 0.75), x2 = x1 + static_cast<int>(px * 2.0);
  EXPECT_TRUE(HasLine(s, {x1, n1.y - h}, {x2, n1.y - h}));  // floor load: above the axis
  const int y1 = n0.y + static_cast<int>(px * 0.8), y2 = y1 + static_cast<int>(px * 1.5);
  EXPECT_TRUE(HasLine(s, {n2.x + h, y1}, {n2.x + h, y2}));  // right wall: outside
  RecordingDC entered;
  DrawCornerMoment(entered, c.canvas, f, 11, 4);
  ASSERT_EQ(entered.Entries().size(), 2u);
  for (const std::string& e : entered.Entries())
    EXPECT_NE(std::find(dc.Entries().begin(), dc.Entries().end(), e), dc.Entries().end()) << e;
}

TEST_F(LoadActionFigureTest, InternalWaterOfWetCellsOnly) {
  DesignCond.CellCount = 2;
  std::memset(DimBox.Dim, 0, sizeof DimBox.Dim);
  const double dims[10] = {0.25, 1.5, 0.25, 1.5, 1.5, 0, 0.25, 0.25, 0.25, 0};
  for (int i = 0; i < 10; ++i) DimBox.Dim[i] = dims[i];
  UpdateAxisSpans(DimBox, 2);
  MatUnitWeight.Gamma[4] = 10.0;
  WaterLevel.InnerWater[0][0] = 1.0;  // cell 1 wet, cell 2 dry
  WaterLevel.InnerWater[0][1] = 0.0;
  SlabWallLoad[0][0] = 10.0;  // pressure at the base
  SlabWallLoad[0][3] = 0.125;  // base above the bottom-slab axis
  SlabWallLoad[0][6] = 1.0;    // water height
  SlabWallLoad[0][1] = 7.0;    // a stale value of the dry cell: not drawn
  CBoxFigure f;
  double d[kDimCount];
  ExistingCellDims(DimBox, 2, d);
  f.SetUp(100, 100, 420, 275, 2, 0.1, d);  // 3.5 x 2.0 m at 0.1 px/mm: 100 px per m
  const double k = 2.0;                      // 10 kN/m^2 -> 20 px
  RecordingDC dc;
  DrawInternalWaterItems(dc, c.canvas, f, 0, k);
  const std::vector<Segment> s = Segments(dc);
  const int bottom = f.GetSlabAxisY(1);
  const int x1 = f.GetCavityPoint(1).x, x2 = f.GetCavityPoint(6).x;
  EXPECT_TRUE(HasLine(s, {x1, bottom - 20}, {x2, bottom - 20}));  // gamma_w x 1.0 m on the floor
  const int yBase = bottom - 12, yTop = yBase - 100;                // 0.125 m and 1.0 m at 100 px/m
  const int left = f.GetNodePoint(1).x, right = f.GetNodePoint(5).x;
  EXPECT_TRUE(HasLine(s, {left, yTop}, {left + 20, yBase}));   // load line of the left wall
  EXPECT_TRUE(HasLine(s, {right, yTop}, {right - 20, yBase}));  // and of the middle wall
  // Nothing in the dry cell.
  const int cell2 = f.GetCavityPoint(8 + 1).x;
  for (const Segment& g : s) EXPECT_LE(std::min(g.a.x, g.b.x), cell2 - 1);
}

TEST_F(LoadActionFigureTest, NoBoxAndNoLoadDrawNoLoad) {
  const int codes[] = {kAllLoadsItem, 0, 1, 13};
  RecordingDC none;
  EXPECT_EQ(DrawLoadActionFigure(none, {0, 0, 640, 480}, DimBoxRecord{}, 0, 0, codes, 4), 0);
  EXPECT_TRUE(none.Entries().empty());

  // A box whose generated loads are all zero: the box alone, no arrow, no NaN.
  DesignCond.CellCount = 1;
  const double dims[8] = {0.25, 1.5, 0.25, 1.5, 0, 0, 0.25, 0.25};
  for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
  UpdateAxisSpans(DimBox, 1);
  ClearDeadLoadResults();
  LoadCase.CaseCount = 1;
  LoadCase.UnitSel[0][0] = LoadCase.UnitSel[0][1] = 1;
  EXPECT_EQ(LoadScaleMaximum(), 0.0);
  RecordingDC dc;
  DrawLoadActionFigure(dc, {0, 0, 640, 480}, DimBox, 0, 0, codes, 4);
  EXPECT_EQ(dc.Count("Polyline("), 0);
  EXPECT_GT(dc.Count("LineTo("), 0);
  for (const std::string& e : dc.Entries()) EXPECT_EQ(e.find("nan"), std::string::npos) << e;
}

}  // namespace
}  // namespace vek::test
