// The live loads and imported section-force items of the load-action diagram through the
// recording device context at 96 pixels per inch (0.4 mm is 1 pixel, 1.5 mm 5, 2 mm 7): the
// wheel blocks of a calculated ring against breakpoints worked out by hand, the wall items,
// stacks and silo profile of hand-set tables, the imported bands and wall ordinates, and the
// load scale over live and imported items.
#include "draw/LiveLoadFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "draw/FigureFontsDC.h"
#include "draw/LoadActionFigure.h"
#include "draw/LoadFigureTestSupport.h"
#include "draw/RecordedLines.h"
#include "draw/RingBoxSetup.h"
#include "draw/SectionForceFigure.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/ResetInput.h"
#include "model/SkewLoadParts.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {
namespace {

int Tr(double v) { return static_cast<int>(v); }

class LoadActionLiveTest : public LoadFigureTest {
 protected:
  // A one-cell box of slabs and walls 0.25 m round a 1.5 x 1.5 m cavity at 100 px per m:
  // axis span and height 1.75 m, 175 px.
  static CBoxFigure SmallBox() {
    DesignCond.CellCount = 1;
    std::memset(DimBox.Dim, 0, sizeof DimBox.Dim);
    const double dims[8] = {0.25, 1.5, 0.25, 1.5, 0, 0, 0.25, 0.25};
    for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
    UpdateAxisSpans(DimBox, 1);
    double d[kDimCount];
    ExistingCellDims(DimBox, 1, d);
    CBoxFigure f;
    f.SetUp(100, 100, 300, 300, 1, 0.1, d);
    return f;
  }
};

TEST_F(LoadActionLiveTest, DuplicatesWithinToleranceKeepTheLaterValue) {
  double v[6] = {3.0, 1.0 + 1e-5, 1.0, 2.0, 3.0 + 2e-4, 2.0};
  SortAscending(v, 6);
  const double sorted[6] = {1.0, 1.0 + 1e-5, 2.0, 2.0, 3.0, 3.0 + 2e-4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], sorted[i]) << i;
  ASSERT_EQ(RemoveTolerantDuplicates(v, 6), 3);
  const double kept[6] = {1.0 + 1e-5, 2.0, 3.0 + 2e-4, 0, 0, 0};  // the freed places cleared
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], kept[i]) << i;
  EXPECT_EQ(RemoveTolerantDuplicates(v, 0), 0);
}

// Edges and interval values against the blocks drawn on a span of 4.5 m.
TEST_F(LoadActionLiveTest, WheelBlocksAreClippedToTheSpan) {
  struct Case {
    const char* what;
    std::vector<double> starts, values;
    std::vector<WheelBlockSpan> blocks;
  } cases[] = {
      {"overlaps add, left start from 0, clipped at the span end",
       {-0.35, 1.15, 1.85, 3.15, 3.35, 5.35},
       {5, 10, 5, 9, 4, 0},
       {{0, 1.15, 5}, {1.15, 1.85, 10}, {1.85, 3.15, 5}, {3.15, 3.35, 9}, {3.35, 4.5, 4}}},
      {"one interval over the whole span", {-1, 5}, {7, 0}, {{0, 4.5, 7}}},
      {"equal neighbours stay two blocks", {1, 2, 3}, {5, 5, 0}, {{1, 2, 5}, {2, 3, 5}}},
      {"edges on the span ends", {0, 4.5}, {3, 0}, {{0, 4.5, 3}}},
      {"a gap between two wheels", {0.5, 1, 2, 2.5}, {6, 0, 6, 0}, {{0.5, 1, 6}, {1, 2, 0}, {2, 2.5, 6}}},
      {"wholly left of the span", {-2, -1}, {4, 0}, {}},
      {"wholly right of the span", {5, 6}, {4, 0}, {}},
      {"a single edge", {1}, {0}, {}},
  };
  for (const Case& k : cases) {
    WheelBlockSpan out[kBreakpointMax];
    const int n = ClipWheelBlocks(k.starts.data(), k.values.data(), static_cast<int>(k.starts.size()), 4.5, out);
    ASSERT_EQ(n, static_cast<int>(k.blocks.size())) << k.what;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(out[i].start, k.blocks[i].start, 1e-12) << k.what << " " << i;
      EXPECT_NEAR(out[i].end, k.blocks[i].end, 1e-12) << k.what << " " << i;
      EXPECT_EQ(out[i].value, k.blocks[i].value) << k.what << " " << i;
    }
  }
}

// The calculated ring (axis span 4.5 m, left wall 0.5 m, 1.0 m of cover) with a live-load
// case of a 10 kN/m^2 surcharge and three wheels of 100 kN, 0.2 m wide, spread at 45 degrees
// (loaded width 2 x 1.0 + 0.2 = 2.2 m, impact 0.3: q = 130 / 2.2 kN/m^2) at 1.0, 2.5 and
// 4.5 m.  Edges start = p - 0.25 - 1.1: -0.35, 1.15, 3.15; ends +2.2: 1.85, 3.35, 5.35.
// Blocks on the span: [0, 1.15] q, [1.15, 1.85] 2q, [1.85, 3.15] q, [3.15, 3.35] 2q,
// [3.35, 4.5] q, standing on the surcharge band.  With Ko = 0.5 the 10 kN/m^2 beside the box
// presses 5 on each wall over the axis height 3.4 m, and the wheels reaching past an outer
// face (the first on the left, the third on the right) 0.5 q more: on each wall the wheel's
// band from the axis outward, the surcharge's beside it.  The largest load of the project is
// the live case's 10 + 2q (the dead load's 18 on the top slab and 41.4 at the foot of a wall
// are smaller), and it scales the dead load too.
TEST_F(LoadActionLiveTest, CalculatedWheelBlocksStandOnTheSurcharge) {
  EnterRingBox();
  EarthPressure.ImpactMethod = 1;
  EarthPressure.Impact = 0.3;
  optD.WheelLevel = 0;
  optD.OffAxisAsNodal = 0;
  for (double& ko : EarthPressure.Ko) ko = 0.5;
  LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].WheelCount = 3;
  const double x[3] = {1.0, 2.5, 4.5};
  for (int i = 0; i < 3; ++i) {
    LiveLoad[0].WheelX[i] = x[i];
    LiveLoad[0].WheelP[i] = 100.0;
    LiveLoad[0].WheelWidth[i] = 0.2;
    LiveLoad[0].WheelAngle[i] = 45.0;
    LiveLoad[0].WheelHorz[i] = 1;
  }
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[1][6] = 1;
  LoadCase.Factor[1] = 1.0;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  const double q = 130.0 / 2.2;
  for (int i = 0; i < 3; ++i) {
    ASSERT_NEAR(LiveLoadPlace[0].LoadedWidth[i], 2.2, 1e-9) << i;
    ASSERT_NEAR(LiveLoadPlace[0].Intensity[i], q, 1e-9) << i;
  }
  const LoadRecord& surcharge = SideLoad[0][kLiveSurchargeRow];
  ASSERT_NEAR(surcharge.w1, 10.0, 1e-9);
  ASSERT_NEAR(surcharge.w2, 10.0, 1e-9);
  ASSERT_NEAR(surcharge.a, 0.0, 1e-9);
  ASSERT_NEAR(surcharge.L, 4.5, 1e-9);
  struct WallItem {
    int side, row;
    double w;
  } wallItems[] = {{kEarthLoadLeft, 0, 0.5 * q}, {kEarthLoadLeft, kLiveSurchargeRow, 5.0},
                   {kEarthLoadRight, 2, 0.5 * q}, {kEarthLoadRight, kLiveSurchargeRow, 5.0}};
  for (const WallItem& w : wallItems) {
    const LoadRecord& r = EarthLoad[w.side][0][0][w.row];
    ASSERT_NEAR(r.a, 0.0, 1e-9) << w.side << " " << w.row;
    ASSERT_NEAR(r.L, 3.4, 1e-9) << w.side << " " << w.row;
    ASSERT_NEAR(r.w1, w.w, 1e-9) << w.side << " " << w.row;
    ASSERT_NEAR(r.w2, w.w, 1e-9) << w.side << " " << w.row;
  }

  double starts[kBreakpointMax], values[kBreakpointMax];
  ASSERT_EQ(GetLiveWheelBlocks(0, starts, values), 6);
  const double edges[6] = {-0.35, 1.15, 1.85, 3.15, 3.35, 5.35}, sums[6] = {q, 2 * q, q, 2 * q, q, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(starts[i], edges[i], 1e-9) << i;
    EXPECT_NEAR(values[i], sums[i], 1e-9) << i;
  }
  const double vmax = 10 + 2 * q;
  EXPECT_NEAR(LoadScaleMaximum(), vmax, 1e-9);

  const Rect rect{-1, -1, 641, 481};
  double t = 0;
  const CBoxFigure f = Figure(rect, t);
  const double k = 0.8 * t / vmax;
  const double px = f.GetScale() * 1000.0;
  const Point n0 = f.GetNodePoint(0), n2 = f.GetNodePoint(2);
  ASSERT_EQ(f.GetAxisX(0), n0.x);

  struct Shown {
    const char* what;
    std::vector<int> codes;
  } shown[] = {{"the live-load item", {kAllLoadsItem, 6}}, {"the case's 全荷重", {kAllLoadsItem, 6}}};
  for (int pass = 0; pass < 2; ++pass) {
    RecordingDC dc;
    const std::vector<int>& codes = shown[pass].codes;
    DrawLoadActionFigure(dc, rect, DimBox, pass == 0 ? 1 : 0, 0, codes.data(), static_cast<int>(codes.size()));
    bool green = false;  // RGB(0, 128, 0)
    for (const std::string& entry : dc.Entries())
      green |= entry.rfind("SelectPen(", 0) == 0 && entry.find(",0x008000)") != std::string::npos;
    EXPECT_TRUE(green) << shown[pass].what;
    const std::vector<Segment> s = Segments(dc);
    // The surcharge band from axis to axis.
    const int base = n0.y - Tr(k * 10.0);
    EXPECT_TRUE(HasLine(s, {n0.x, base}, {n2.x, base})) << shown[pass].what;
    // The five blocks joined end to end from the left wall axis.
    const double lengths[5] = {1.15, 0.7, 1.3, 0.2, 1.15}, v[5] = {q, 2 * q, q, 2 * q, q};
    int x1 = n0.x;
    for (int i = 0; i < 5; ++i) {
      const int x2 = x1 + Tr(px * lengths[i]);
      const int top = base - Tr(k * v[i]);
      EXPECT_TRUE(HasLine(s, {x1, top}, {x2, top})) << shown[pass].what << " block " << i;
      EXPECT_TRUE(HasLine(s, {x2, base}, {x2, top})) << shown[pass].what << " block " << i;
      x1 = x2;
    }
    EXPECT_LE(x1, n2.x);
    EXPECT_GE(x1, n2.x - 5);
    // The wall bands outside the box, the surcharge's beyond the wheel's.
    const int yEnd = n0.y + Tr(px * 3.4);
    const int wheel = Tr(k * 0.5 * q), side = Tr(k * 5.0);
    for (int x : {n0.x - wheel, n0.x - wheel - side, n2.x + wheel, n2.x + wheel + side})
      EXPECT_TRUE(HasLine(s, {x, n0.y}, {x, yEnd})) << shown[pass].what << " " << x;
    // Nothing above the top slab reaches past the wall axes (the stack points lie 1 px out,
    // their arrowheads 1 px either side).
    for (const Segment& g : s)
      for (Point p : {g.a, g.b})
        if (p.y < n0.y) {
          EXPECT_GE(p.x, n0.x - 2) << shown[pass].what;
          EXPECT_LE(p.x, n2.x + 2) << shown[pass].what;
        }
  }

  // The dead-load case shown alone keeps the project's scale.
  const int dead[] = {0};
  RecordingDC dc;
  DrawLoadActionFigure(dc, rect, DimBox, 0, 0, dead, 1);
  const int top = n0.y - Tr(k * 18.0);
  EXPECT_TRUE(HasLine(Segments(dc), {n0.x, top}, {n2.x, top}));
}

// Hand-set tables on the small box, k = 2 px per unit: two lateral items on each wall stand
// side by side outward, arrows pointing at the wall (after a run the tables hold pressures
// pushing at the wall as positive on both sides); end loads and seat reactions stack at the
// corners; a seat moment draws an arc at its top corner.
TEST_F(LoadActionLiveTest, WallItemsSideBySideAndStackedCornerLoads) {
  const CBoxFigure f = SmallBox();
  const Point n0 = f.GetNodePoint(0), n1 = f.GetNodePoint(1), n2 = f.GetNodePoint(2);
  const int j = 3, e = 1;
  for (int s = 0; s < 2; ++s) {
    const double sign = 1.0;
    LoadRecord& first = EarthLoad[s == 0 ? kEarthLoadLeft : kEarthLoadRight][e][j][0];
    first = {0, 1.75, sign * 5, sign * 5, 0, 0, 0, 0, 0};
    LoadRecord& surcharge = EarthLoad[s == 0 ? kEarthLoadLeft : kEarthLoadRight][e][j][kLiveSurchargeRow];
    surcharge = {0, 1.0, sign * 3, sign * 3, 0, 0, 0, 0, 0};
  }
  EarthLoad[kEarthLoadLeft][e][j][0].P1 = 4;  // at the top of the left wall
  SideLoad[j][2].P2 = -6;                     // a magnitude at the top right
  DesignCond.ApproachSlabOn = 1;
  GenLoad[1].WheelReactionR[j][2] = 5;
  GenLoad[0].SurchargeMomentL[j] = 1.5;
  Point stack[kLoadStackPointCount];
  GetLoadStackPoints(c.canvas, f, stack);
  const Point s1 = stack[1], s4 = stack[4];
  RecordingDC dc;
  DrawLiveLoadItems(dc, c.canvas, f, j, e, 2.0, stack, nullptr, nullptr, 0);
  const std::vector<Segment> s = Segments(dc);
  // Left wall: the first band's load line 10 px out over 175 px, the second beside it 6 px
  // further out over 100 px; the same mirrored on the right.
  EXPECT_TRUE(HasLine(s, {n0.x - 10, n0.y}, {n0.x - 10, n0.y + 175}));
  EXPECT_TRUE(HasLine(s, {n0.x - 16, n0.y}, {n0.x - 16, n0.y + 100}));
  EXPECT_TRUE(HasLine(s, {n2.x + 10, n2.y}, {n2.x + 10, n2.y + 175}));
  EXPECT_TRUE(HasLine(s, {n2.x + 16, n2.y}, {n2.x + 16, n2.y + 100}));
  EXPECT_EQ(n1.y, n0.y + 175);
  const std::vector<Point> tips = ArrowTips(dc);
  auto hasTip = [&](Point p) {
    for (const Point& t : tips)
      if (t == p) return true;
    return false;
  };
  EXPECT_TRUE(hasTip({n0.x, n0.y}));        // first band: arrows on the wall
  EXPECT_TRUE(hasTip({n0.x - 10, n0.y}));   // second band: on the first band's load line
  EXPECT_TRUE(hasTip({n2.x + 10, n2.y}));
  // Stacks: 4 x 2 px left of the left wall top; 6 x 2 then the seat's 5 x 2 above the top right.
  EXPECT_EQ(stack[4], (Point{s4.x - 8, s4.y}));
  EXPECT_EQ(stack[1], (Point{s1.x, s1.y - 22}));
  EXPECT_TRUE(HasLine(s, s1, {s1.x, s1.y - 12}));
  EXPECT_TRUE(HasLine(s, {s1.x, s1.y - 12}, {s1.x, s1.y - 22}));
  EXPECT_EQ(dc.Count("Arc("), 1);  // the left seat moment only
}

// "全荷重" of a case with two live loads, each with an end load at the top-left corner (10 and
// 5 kN): the scale takes the corner's stack, 15, as the case's largest load, and the second
// arrow starts where the first ended.
TEST_F(LoadActionLiveTest, EndLoadsOfLaterItemsStackOnTheEarlierOnes) {
  SmallBox();
  optD.OffAxisAsNodal = 1;
  LoadCase.CaseCount = 1;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  LoadCase.UnitSel[0][6] = LoadCase.UnitSel[0][7] = 1;
  SideLoad[0][0].P1 = 10;
  SideLoad[1][3].P1 = 5;
  EXPECT_DOUBLE_EQ(LoadScaleMaximum(), 15);
  const Rect rect{-1, -1, 641, 481};
  const int codes[] = {kAllLoadsItem, 6, 7};
  RecordingDC dc;
  DrawLoadActionFigure(dc, rect, DimBox, 0, 0, codes, 3);
  double t = 0;
  const CBoxFigure f = Figure(rect, t);
  const double k = 0.8 * t / 15;
  Point stack[kLoadStackPointCount];
  GetLoadStackPoints(c.canvas, f, stack);
  const Point s0 = stack[0];
  const int y1 = s0.y - Tr(k * 10), y2 = y1 - Tr(k * 5);
  const std::vector<Segment> s = Segments(dc);
  EXPECT_TRUE(HasLine(s, s0, {s0.x, y1}));
  EXPECT_TRUE(HasLine(s, {s0.x, y1}, {s0.x, y2}));
}

// A silo wall shows the live-load silo profile between the slab axes instead of the items:
// points at depths 0.5 and 1.5 m (the ones within [0.125, 1.875]), led by the first pressure
// at the top-slab axis; 100 px per m below the axis, 2 px per unit outward.
TEST_F(LoadActionLiveTest, SiloWallDrawsTheProfileBetweenTheAxes) {
  const CBoxFigure f = SmallBox();
  DesignCond.SiloPressureOn = 1;
  SiloPressure.On[0] = 1;
  const int j = 0;
  EarthLoad[kEarthLoadLeft][0][j][0] = {0, 1.75, 9, 9, 0, 0, 0, 0, 0};  // not drawn on a silo wall
  LiveSiloRecord& r = SiloLoad[j][0];
  const double depth[5] = {0.0, 0.5, 1.5, 3.0, 4.0}, sigma[5] = {9, 8, 6, 4, 2};
  r.PointCount = 5;
  for (int i = 0; i < 5; ++i) r.Depth[i] = depth[i], r.SigmaH[i] = sigma[i];
  Point stack[kLoadStackPointCount];
  GetLoadStackPoints(c.canvas, f, stack);
  RecordingDC dc;
  DrawLiveLoadItems(dc, c.canvas, f, j, 0, 2.0, stack, nullptr, nullptr, 0);
  const Point n0 = f.GetNodePoint(0);
  const std::vector<Segment> s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {n0.x, n0.y}, {n0.x - 16, n0.y}));           // first ordinate
  EXPECT_TRUE(HasLine(s, {n0.x - 16, n0.y}, {n0.x - 16, n0.y + 37}));  // level to 0.5 m
  EXPECT_TRUE(HasLine(s, {n0.x - 16, n0.y + 37}, {n0.x - 12, n0.y + 137}));
  for (const Segment& g : s) EXPECT_NE(std::min(g.a.x, g.b.x), n0.x - 18);  // no item band
}

// Imported kind 0 on the small box (k = 2, 100 px per m): top band 10 to 20 above the
// top-slab axis, bottom band 5 below the bottom-slab axis, the left wall profile through the
// list (2.0 m, 4), (1.0 m, 8), (0, 8): 5 at the top-slab axis 1.75 m up (interpolated), 8
// from 1.0 m down.  Ordinates every 7 px up from the bottom-slab axis, then one at the
// top-slab axis, tips joined.
TEST_F(LoadActionLiveTest, ImportedBandsAndWallOrdinates) {
  const CBoxFigure f = SmallBox();
  const Point n0 = f.GetNodePoint(0), n1 = f.GetNodePoint(1), n2 = f.GetNodePoint(2), n3 = f.GetNodePoint(3);
  SkewLoad.PartA[0][SkewList(0, 0)] = 10;
  SkewLoad.PartA[0][SkewList(0, 1)] = 20;
  SkewLoad.PartC[0][SkewList(0, 0)] = SkewLoad.PartC[0][SkewList(0, 1)] = 5;
  const double h[3] = {2.0, 1.0, 0.0}, v[3] = {4, 8, 8};
  for (int i = 0; i < 3; ++i) {
    SkewLoad.PartB[0][SkewList(0, 0)][i] = h[i];
    SkewLoad.PartB[5][SkewList(0, 0)][i] = v[i];
  }
  RecordingDC dc;
  DrawImportedForceItems(dc, c.canvas, f, 0, 2.0, f.GetScale());
  const std::vector<Segment> s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {n0.x, n0.y - 20}, {n2.x, n2.y - 40}));  // top load line
  EXPECT_TRUE(HasLine(s, {n1.x, n1.y + 10}, {n3.x, n3.y + 10}));  // bottom load line
  EXPECT_TRUE(HasLine(s, {n0.x, n0.y}, {n0.x - 10, n0.y}));       // top ordinate: 5
  EXPECT_TRUE(HasLine(s, {n0.x, n1.y}, {n0.x - 16, n1.y}));       // bottom ordinate: 8
  EXPECT_TRUE(HasLine(s, {n0.x, n1.y - 98}, {n0.x - 16, n1.y - 98}));  // on the vertical stretch
  EXPECT_TRUE(HasLine(s, {n0.x - 16, n1.y - 7}, {n0.x - 16, n1.y}));   // tips joined
  int onWall = 0, steps = 0;
  for (const Point& p : ArrowTips(dc)) onWall += p.x == n0.x && p.y > n0.y && p.y <= n1.y;
  for (int y = n1.y; y > n0.y; y -= 7) ++steps;
  EXPECT_EQ(onWall, steps + 1);  // and the bottom band's first arrowhead at the bottom-left node
  // The right wall has no list: nothing right of the right wall axis.
  for (const Segment& g : s) EXPECT_LE(std::max(g.a.x, g.b.x), n2.x);
}

// Kind 1's top band kinks at its kink position (1.0 m from the left outer face: half the
// 1.75 m axis span from the wall axis); a kink position of 0 gives the plain band.
TEST_F(LoadActionLiveTest, KindOneKinksOnTheTopSlab) {
  const CBoxFigure f = SmallBox();
  const Point n0 = f.GetNodePoint(0), n2 = f.GetNodePoint(2);
  SkewLoad.PartA[0][SkewList(1, 0)] = 10;
  SkewLoad.PartA[0][SkewList(1, 1)] = 20;
  struct Case {
    double kink;
    bool kinked;
  } cases[] = {{1.0, true}, {0.0, false}};
  for (const Case& k : cases) {
    SkewLoad.Single = k.kink;
    RecordingDC dc;
    DrawImportedForceItems(dc, c.canvas, f, 1, 2.0, f.GetScale());
    const std::vector<Segment> s = Segments(dc);
    const Point q{n0.x, n0.y - 20}, end{n2.x, n2.y - 40};
    const Point kink{n0.x + (n2.x - n0.x) / 2, n0.y - 20};
    EXPECT_EQ(HasLine(s, q, kink), k.kinked) << k.kink;
    EXPECT_EQ(HasLine(s, kink, end), k.kinked) << k.kink;
    EXPECT_EQ(HasLine(s, q, end), !k.kinked) << k.kink;
    if (k.kinked) {
      EXPECT_TRUE(HasLine(s, {n0.x + 7, n0.y}, {n0.x + 7, n0.y - 20}));  // level before the kink
      EXPECT_TRUE(HasLine(s, {n2.x, n2.y}, end));                       // closing ordinate
    }
  }
}

// The column-top shear: rightward at the top-left node when positive, else leftward at the
// top-right node; zero leaves only the arrowhead there.
TEST_F(LoadActionLiveTest, ColumnTopShearArrow) {
  const CBoxFigure f = SmallBox();
  const Point n0 = f.GetNodePoint(0), n2 = f.GetNodePoint(2);
  struct Case {
    double v;
    Point tail, tip;
  } cases[] = {{12, {n0.x - 24, n0.y}, n0}, {-5, {n2.x + 10, n2.y}, n2}, {0, n2, n2}};
  for (const Case& k : cases) {
    SkewLoad.PartD[3] = k.v;
    RecordingDC dc;
    DrawImportedForceItems(dc, c.canvas, f, 2, 2.0, f.GetScale());
    EXPECT_TRUE(HasLine(Segments(dc), k.tip, k.tail)) << k.v;
    const std::vector<Point> tips = ArrowTips(dc);
    ASSERT_EQ(tips.size(), 1u) << k.v;
    EXPECT_EQ(tips[0], k.tip) << k.v;
  }
}

// A case whose only items are imported ones still sets the scale: kind 0's largest value 20,
// the shear's magnitude 30; a case that does not select them leaves them out.
TEST_F(LoadActionLiveTest, ImportedItemsCountInTheLoadScale) {
  SmallBox();
  LoadCase.CaseCount = 2;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  SkewLoad.PartA[0][SkewList(0, 1)] = 20;
  SkewLoad.PartB[5][SkewList(0, 0)][0] = 12;
  SkewLoad.PartD[3] = -30;
  EXPECT_EQ(LoadScaleMaximum(), 0.0);
  LoadCase.ImportSel[1][0] = 1;
  EXPECT_DOUBLE_EQ(LoadScaleMaximum(), 20);
  LoadCase.ImportSel[0][2] = 1;
  EXPECT_DOUBLE_EQ(LoadScaleMaximum(), 30);
}

}  // namespace
}  // namespace vek::test
