// Bottom-slab and ground reaction: the contact pressure of a record, the items of line loads,
// merging and sorting, the bounds of the record, and the equilibrium of a solved frame.
#include "calc/loads/BaseReaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/box/AppliedLoads.h"
#include "calc/loads/LiveLoadReactionFixture.h"
#include "calc/solver/SolverTestSupport.h"
#include "calc/loads/ApproachSlabLoads.h"
#include "calc/loads/ArbitraryLoads.h"
#include "calc/loads/DeadLoads.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/loads/LiveLoads.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/loads/SiloLoads.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

class BaseReactionTest : public LiveLoadReactionFixture {
 protected:
  void SetUp() override {
    LiveLoadReactionFixture::SetUp();
    SetBox(1, 0, 0);
    EarthPressure.CoverDepth = 0.0;
    DeriveBoxGeometry();  // B = 5.0, L0 = 4.5, H = 3.9, Hf = 3.45, tL 0.4, tR 0.6, tB 0.5
  }
  static void LoadTheBox(int cells, int rigid, int standard);
  // Silo earth pressure on the left wall only, the trench top 2.0 m above the bottom (below
  // the top-slab axis).
  static void LeftSiloTrench() {
    DesignCond.SiloPressureOn = 1;
    SiloPressure.On[0] = 1;
    SiloPressure.On[1] = 0;
    SiloPressure.Pitch = 0.1;
    SiloPressure.TrenchHeight[0] = 2.0;
    SiloPressure.Slope[0] = 0.5;
    SiloPressure.TopWidth[0] = 2.0;
  }
  static ReactionRecord Vertical(double V, double x) {
    ReactionRecord r{};
    r.ItemCount = 1;
    r.ItemMember[0] = 0;
    r.ItemKind[0] = 1;
    r.ItemForce[0] = V;
    r.ItemPosition[0] = x;
    r.ItemMoment[0] = V * x;
    return r;
  }
};

TEST_F(BaseReactionTest, TrapezoidalPressureReproducesTheResultantAndItsEccentricity) {
  const double V = 100.0, B = 4.0;
  struct Case {
    double x;        // resultant from the left edge
    double q1, q2;   // V/B (1 +- 6 ec / B), ec = B/2 - x
  } cases[] = {
      {2.0, 25.0, 25.0},                          // central
      {1.5, 25.0 * (1 + 0.75), 25.0 * (1 - 0.75)},  // inside the middle third
      {4.0 / 3.0, 50.0, 0.0},                     // at its edge: a triangle
      {0.5, 25.0 * (1 + 2.25), 25.0 * (1 - 2.25)},  // outside: linear, no redistribution
  };
  for (const Case& c : cases) {
    ReactionRecord r = Vertical(V, c.x);
    SolveReactionRecord(r, B);
    EXPECT_NEAR(r.Q1, c.q1, 1e-9) << c.x;
    EXPECT_NEAR(r.Q2, c.q2, 1e-9) << c.x;
    EXPECT_NEAR(r.E, c.x, 1e-12);
    EXPECT_NEAR((r.Q1 + r.Q2) / 2.0 * B, V, 1e-9);                       // sum of the pressure
    EXPECT_NEAR(B * B * (r.Q1 / 6.0 + r.Q2 / 3.0), V * c.x, 1e-9);       // its moment
  }
  // A pure moment: q1 = -6 M / W^2.
  ReactionRecord m{};
  m.ItemCount = 1;
  m.ItemMember[0] = 2;
  m.ItemKind[0] = 1;
  m.ItemForce[0] = 10.0;
  m.ItemPosition[0] = 6.0;
  m.ItemMoment[0] = 60.0;
  SolveReactionRecord(m, B);
  EXPECT_NEAR(m.SumH, 10.0, 1e-12);
  EXPECT_NEAR(m.SumV, 0.0, 1e-12);
  EXPECT_NEAR(m.Q1, -6.0 * 60.0 / 16.0, 1e-12);
  EXPECT_NEAR(m.Q2, 6.0 * 60.0 / 16.0, 1e-12);
}

TEST_F(BaseReactionTest, PressureUnderTheWallAxesOverTheFullWidth) {
  ReactionRecord r = Vertical(100.0, 2.0);  // B = 5: q1 = 20 (1 + 6 x 0.5 / 5) = 32, q2 = 8
  SolveReactionRecord(r, 5.0);
  ASSERT_NEAR(r.Q1, 32.0, 1e-9);
  ASSERT_NEAR(r.Q2, 8.0, 1e-9);
  EXPECT_NEAR(r.QL, 32.0 - 24.0 / 5.0 * 0.2, 1e-9);  // 0.2 in from the left face
  EXPECT_NEAR(r.QR, 8.0 + 24.0 / 5.0 * 0.3, 1e-9);   // 0.3 in from the right face
  SolveReactionRecord(r, 4.5);                         // axis width: the edges are the axes
  EXPECT_NEAR(r.QL, r.Q1, 1e-12);
  EXPECT_NEAR(r.QR, r.Q2, 1e-12);
}

TEST_F(BaseReactionTest, LineLoadItemsAndTheirPositions) {
  // Rising triangle 0 -> 6 over 3 from 1: F = 9 at 1 + 2/3 x 3 = 3.
  ASSERT_EQ(AddSlabReactionLoad(0.0, 6.0, 1.0, 3.0, 0.0, 0.0, 0, 1, 0), 0);
  // Uniform 2 over 4 from 0 plus end forces 3 at 0 and 5 at R = L0 = 4.5:
  // T = 16, at (8 x 2 + 5 x 4.5) / 16.
  ASSERT_EQ(AddSlabReactionLoad(2.0, 2.0, 0.0, 4.0, 3.0, 5.0, 0, 1, 0), 0);
  // Frame case 17 belongs to earth-pressure case 1, unit load 1.
  ASSERT_EQ(AddGroundReactionLoad(1.0, 1.0, 0.0, 2.0, 0.0, 0.0, 1, 2, 17), 0);
  const ReactionRecord& r = SlabReactionByLoad[0][0];
  ASSERT_EQ(r.ItemCount, 2);
  EXPECT_NEAR(r.ItemForce[0], 9.0, 1e-12);
  EXPECT_NEAR(r.ItemPosition[0], 3.0, 1e-12);
  EXPECT_NEAR(r.ItemForce[1], 16.0, 1e-12);
  EXPECT_NEAR(r.ItemPosition[1], (16.0 + 22.5) / 16.0, 1e-12);
  EXPECT_NEAR(r.ItemMoment[1], 16.0 + 22.5, 1e-12);
  EXPECT_EQ(GroundReactionByLoad[1][1].ItemCount, 1);
}

TEST_F(BaseReactionTest, AFullRecordStopsWithAResultCode) {
  for (int k = 0; k < kReactionItemMax; ++k)
    ASSERT_EQ(AddSlabReactionItem(1.0, 1.0 + k, 0, 1, 0, 0.0, 0.0), 0);
  EXPECT_EQ(AddSlabReactionItem(1.0, 2.0, 0, 1, 0, 0.0, 0.0), ReactionItemsOverflow);
  EXPECT_EQ(SlabReactionByLoad[0][0].ItemCount, kReactionItemMax);

  ReactionRecord target{};
  ASSERT_EQ(MergeReactionItems(target, SlabReactionByLoad[0][0]), 0);  // each merges into item 0
  ASSERT_EQ(target.ItemCount, 1);
  EXPECT_NEAR(target.ItemForce[0], 50.0, 1e-12);
  ReactionRecord full = SlabReactionByLoad[0][0];
  EXPECT_EQ(MergeReactionItems(full, Vertical(1.0, 1.0)), 0);  // merges
  ReactionRecord other = Vertical(1.0, 1.0);
  other.ItemMember[0] = 3;
  EXPECT_EQ(MergeReactionItems(full, other), ReactionItemsOverflow);
  EXPECT_EQ(full.ItemCount, kReactionItemMax);
}

TEST_F(BaseReactionTest, MergingKeepsTheMomentAndSortingKeepsTheOrder) {
  ReactionRecord a = Vertical(10.0, 1.0);
  ReactionRecord b = Vertical(30.0, 3.0);
  ASSERT_EQ(MergeReactionItems(a, b), 0);
  ASSERT_EQ(a.ItemCount, 1);
  EXPECT_NEAR(a.ItemForce[0], 40.0, 1e-12);
  EXPECT_NEAR(a.ItemPosition[0], 2.5, 1e-12);  // (10 + 90) / 40
  EXPECT_NEAR(a.ItemMoment[0], 100.0, 1e-12);
  ReactionRecord c = Vertical(-40.0, 0.0);  // cancels the force, leaves the couple of 100
  ASSERT_EQ(MergeReactionItems(a, c), 0);
  EXPECT_NEAR(a.ItemForce[0], 0.0, 1e-12);
  EXPECT_NEAR(a.ItemMoment[0], 100.0, 1e-12);

  ReactionRecord s{};
  const int members[5] = {3, 0, 2, 0, 1};
  for (int k = 0; k < 5; ++k) {
    s.ItemMember[k] = members[k];
    s.ItemForce[k] = k;
  }
  s.ItemCount = 5;
  s.SumV = 7.0;
  ReactionRecord t{};
  CopyReactionRecordSorted(s, t);
  const int wantMember[5] = {0, 0, 1, 2, 3};
  const double wantForce[5] = {1, 3, 4, 2, 0};  // items of one member keep their order
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.ItemMember[k], wantMember[k]);
    EXPECT_EQ(t.ItemForce[k], wantForce[k]);
  }
  EXPECT_EQ(t.SumV, 7.0);
}

TEST_F(BaseReactionTest, PressureDiagramResultant) {
  // Uniform 10 from the box top (depth 0) to the bottom (3.9): R = 39 at H/2.
  const double v[3] = {10.0, 10.0, 10.0}, d[3] = {0.0, 2.0, 3.9};
  double R = 0.0, y = 0.0;
  IntegratePressureDiagram(v, d, 3, 1, R, y);
  EXPECT_NEAR(R, 39.0, 1e-12);
  EXPECT_NEAR(y, 1.95, 1e-12);
  // Triangle 0 at the top to 6 at the bottom: R = 11.7 at H/3 above the bottom.
  const double t[2] = {0.0, 6.0}, dt[2] = {0.0, 3.9};
  IntegratePressureDiagram(t, dt, 2, 1, R, y);
  EXPECT_NEAR(R, 11.7, 1e-12);
  EXPECT_NEAR(y, 1.3, 1e-12);
}

TEST_F(BaseReactionTest, OnlyADirectFoundationGetsAReaction) {
  DesignCond.SupportType = 1;
  SlabReactionByLoad[0][0].ItemCount = 3;  // untouched
  EXPECT_EQ(ComputeBaseReactions(), -1);
  EXPECT_EQ(SlabReactionByLoad[0][0].ItemCount, 3);
}

// One cell (B = 5.0, H = 3.9, L0 = 4.5, tL 0.4, tR 0.6, tT 0.4, tB 0.5), 1.0 m of fill
// (19 kN/m3), outer water 2.0 m above the bottom, Ko 0.5 on the left and 0.3 on the right;
// the combination holds the dead load with buoyancy.  Depths below ground: box top 1.0, water
// table 2.9, bottom 4.9.
TEST_F(BaseReactionTest, GroundReactionOfOneCellWithWaterByHand) {
  for (int k = 10; k < 18; ++k) DimBox.Dim[k] = 0.0;  // no haunches
  EarthPressure.FillThick = 1.0;
  EarthPressure.CoverDepth = 1.0;
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Ko[1] = 0.3;
  WaterLevel.WaterOutHeight = 2.0;
  LoadCase.UnitSel[0][0] = 0;
  LoadCase.UnitSel[0][1] = 1;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);

  // Vertical loads (kN, x from the outer left face):
  //   earth 19 x 1.0 x 5.0 = 95 at 2.5; top slab 0.4 x 5 x 24.5 = 49 at 2.5;
  //   bottom slab 0.5 x 5 x 24.5 = 61.25 at 2.5; walls 3.0 x 0.4 x 24.5 = 29.4 at 0.2 and
  //   3.0 x 0.6 x 24.5 = 44.1 at 4.5 + 0.2; buoyancy -10 x 5.0 x 2.0 = -100 at 2.5
  //   (cavity 4.0 x 1.5 = 6.0 m2 as member 7, concrete 10 - 6 = 4.0 m2 as member 6).
  const double V = 95.0 + 49.0 + 61.25 + 29.4 + 44.1 - 100.0;  // 178.75
  const double MV = 2.5 * (95.0 + 49.0 + 61.25 - 100.0) + 29.4 * 0.2 + 44.1 * 4.7;
  // Vertical soil stress on the walls: 19 at the top (y = 3.9), 19 x 2.9 = 55.1 at the water
  // table (y = 2.0), 55.1 + 10 x 2.0 = 75.1 at the bottom (y = 0).  Trapezoids: force
  // (a + b) h / 2 at h (a + 2b) / (3 (a + b)) above the end of value a.
  const double Fu = (19.0 + 55.1) / 2.0 * 1.9, yu = 2.0 + 1.9 * (55.1 + 2.0 * 19.0) / (3.0 * 74.1);
  const double Fl = (75.1 + 55.1) / 2.0 * 2.0, yl = 2.0 * (75.1 + 2.0 * 55.1) / (3.0 * 130.2);
  const double H = (0.5 - 0.3) * (Fu + Fl);  // 40.119, to the right
  const double M = MV + (0.5 - 0.3) * (Fu * yu + Fl * yl);
  const double e = M / V;
  const ReactionRecord& g = GroundReaction[0][0];
  EXPECT_NEAR(g.SumV, V, 1e-9);
  EXPECT_NEAR(g.SumH, H, 1e-9);
  EXPECT_NEAR(g.SumM, M, 1e-9);
  EXPECT_NEAR(g.E, e, 1e-9);
  EXPECT_NEAR(g.Q1, (2.0 - 3.0 * e / 5.0) * 2.0 * V / 5.0, 1e-9);
  EXPECT_NEAR(g.Q2, (3.0 * e / 5.0 - 1.0) * 2.0 * V / 5.0, 1e-9);
  // Buoyancy enters as the two members of the body and the cavity.
  int buoyancy = 0;
  for (int k = 0; k < g.ItemCount; ++k)
    if (g.ItemKind[k] == 30) {
      ++buoyancy;
      EXPECT_NEAR(g.ItemForce[k], g.ItemMember[k] == 7 ? -60.0 : -40.0, 1e-9);
    }
  EXPECT_EQ(buoyancy, 2);

  // Bottom-slab reaction: what the frame carries, over the axes: earth 19 x 4.5 = 85.5, top
  // slab 49 (its weight over B laid on L0), walls 73.5, buoyancy -100 / 5 x 4.5 = -90; no
  // bottom slab.  Walls between the slab axes (depths 1.2 .. 4.65): 22.8, 55.1, 72.6.
  const ReactionRecord& s = SlabReaction[0][0];
  EXPECT_NEAR(s.SumV, 85.5 + 49.0 + 73.5 - 90.0, 1e-9);
  EXPECT_NEAR(s.SumH, 0.2 * ((22.8 + 55.1) / 2.0 * 1.7 + (55.1 + 72.6) / 2.0 * 1.75), 1e-9);
}

// Over the full width the bottom-slab table measures heights from the box bottom, like its
// silo and live-load items: the wall pressure between the slab axes stands tB/2 = 0.25 higher
// than in the axis-width table.
TEST_F(BaseReactionTest, FullWidthWallPressureHeightsFromTheBoxBottom) {
  EarthPressure.FillThick = 1.0;
  EarthPressure.CoverDepth = 1.0;
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Ko[1] = 0.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  // Lower piece of the left wall: 0.5 x 19 z from the bottom-slab axis (z = 4.65) up to the
  // split midway between the axes (z = 2.925), 1.725 long: 44.175 -> 27.7875, its centroid
  // 1.725 (44.175 + 2 x 27.7875) / (3 x 71.9625) above the axis.
  const double y = 1.725 * (44.175 + 2.0 * 27.7875) / (3.0 * 71.9625);
  for (int width = 0; width < 2; ++width) {
    ClearDeadLoadResults();
    ClearLiveLoadReactionResults();
    ClearLoadTables();
    optD.SlabReactionWidth = width;
    ASSERT_EQ(GenerateDeadLoads(), 0);
    ASSERT_EQ(ComputeBaseReactions(), 0);
    const ReactionRecord& r = SlabReactionByLoad[0][0];
    int k = 0;
    while (k < r.ItemCount && !(r.ItemMember[k] == 2 && r.ItemKind[k] == 1)) ++k;
    ASSERT_LT(k, r.ItemCount);
    EXPECT_NEAR(r.ItemForce[k], 71.9625 / 2.0 * 1.725, 1e-9);
    EXPECT_NEAR(r.ItemPosition[k], y + (width == 1 ? 0.25 : 0.0), 1e-9) << width;
  }
}

// Two cells (B = 0.4 + 4.0 + 0.3 + 3.0 + 0.6 = 8.3, L0 = 4.35 + 3.45 = 7.8, H = 3.9) with
// haunches, 1.0 m of fill, no water, Ko 0.6 left and 0.4 right; dead load without buoyancy.
TEST_F(BaseReactionTest, GroundReactionOfTwoCellsByHand) {
  SetBox(2, 0, 0);
  const double haunch[8] = {0.2, 0.2, 0.3, 0.3, 0.2, 0.2, 0.3, 0.3};  // height, width
  for (int k = 0; k < 8; ++k) DimBox.Dim[10 + k] = haunch[k];
  EarthPressure.FillThick = 1.0;
  EarthPressure.CoverDepth = 1.0;
  EarthPressure.Ko[0] = 0.6;
  EarthPressure.Ko[1] = 0.4;
  DeriveBoxGeometry();
  ASSERT_NEAR(BoxGeometry.TotalWidth, 8.3, 1e-12);
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);

  // Earth 19 x 8.3 = 157.7; top slab (0.4 x 8.3 + 0.2 x 0.2 (side haunches) + 1 x 0.2 x 0.2
  // (middle haunches)) x 24.5 = 83.3; bottom slab (0.5 x 8.3 + 0.09 + 0.09) x 24.5 = 106.085,
  // all at 4.15; walls 3.0 x 24.5 x t: 29.4 at 0.2, 44.1 at 7.8 + 0.2, 22.05 at 4.35 + 0.2.
  const double slabs = 157.7 + 83.3 + 106.085;
  const double V = slabs + 29.4 + 44.1 + 22.05;  // 442.635
  // Walls: (0.6 - 0.4) x 19 z from z = 1.0 to 4.9: force 0.2 x 19 (4.9^2 - 1) / 2, moment
  // about the bottom 0.2 x 19 [4.9 z^2 / 2 - z^3 / 3] from 1.0 to 4.9.
  const double H = 0.2 * 19.0 * (4.9 * 4.9 - 1.0) / 2.0;  // 43.719
  const double MH = 0.2 * 19.0 * ((4.9 * 4.9 * 4.9 / 2.0 - 4.9 * 4.9 * 4.9 / 3.0) - (4.9 / 2.0 - 1.0 / 3.0));
  const double M = 4.15 * slabs + 29.4 * 0.2 + 44.1 * 8.0 + 22.05 * 4.55 + MH;
  const double e = M / V, B = 8.3;
  const ReactionRecord& g = GroundReaction[0][0];
  EXPECT_NEAR(g.SumV, V, 1e-9);
  EXPECT_NEAR(g.SumH, H, 1e-9);
  EXPECT_NEAR(g.E, e, 1e-9);
  EXPECT_NEAR(g.Q1, V / B * (1.0 + 6.0 * (B / 2.0 - e) / B), 1e-9);
  EXPECT_NEAR(g.Q2, V / B * (1.0 - 6.0 * (B / 2.0 - e) / B), 1e-9);
  // The middle wall is an item of its own; the bottom slab's weight is in the ground table
  // only, once.
  int middle = 0, bottom = 0;
  for (int k = 0; k < g.ItemCount; ++k) {
    if (g.ItemMember[k] == 4) {
      ++middle;
      EXPECT_NEAR(g.ItemForce[k], 22.05, 1e-9);
    }
    if (g.ItemMember[k] == 1) {
      ++bottom;
      EXPECT_NEAR(g.ItemForce[k], 106.085, 1e-9);
    }
  }
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(bottom, 1);
  const ReactionRecord& s = SlabReaction[0][0];
  for (int k = 0; k < s.ItemCount; ++k) EXPECT_NE(s.ItemMember[k], 1);
  // Frame: earth 19 x 7.8 and the top slab's 83.3 over the axes, the three walls.
  EXPECT_NEAR(s.SumV, 19.0 * 7.8 + 83.3 + 29.4 + 44.1 + 22.05, 1e-9);
}

TEST_F(BaseReactionTest, FullWidthReactionLaysThePressureUnderTheWallAxes) {
  optD.SlabReactionWidth = 1;
  ASSERT_EQ(BuildFrameModel(), 0);
  VertEarthLoad[0][4] = 30.0;  // 30 over the axes; no other dead load in the tables
  ASSERT_EQ(SpreadGroupLoad(0, 0, 30.0, 30.0, 0.0, 4.5, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // 135 at 0.2 + 2.25 from the outer left face over B = 5: ec = 0.05.
  const ReactionRecord& s = SlabReactionByLoad[0][0];
  const double q1 = 27.0 * (1.0 + 6.0 * 0.05 / 5.0), q2 = 27.0 * (1.0 - 6.0 * 0.05 / 5.0);
  EXPECT_NEAR(s.Q1, q1, 1e-9);
  EXPECT_NEAR(s.Q2, q2, 1e-9);
  EXPECT_NEAR(s.QL, q1 + (q2 - q1) * 0.2 / 5.0, 1e-9);
  EXPECT_NEAR(s.QR, q2 + (q1 - q2) * 0.3 / 5.0, 1e-9);
  // The bottom slab of case 0 carries -QL .. -QR over the axis span: its fixed-end shears sum
  // to the upward resultant (QL + QR) / 2 x 4.5 (member forces on the slab point down).
  int first = 0, count = 0;
  ASSERT_TRUE(GetGroupMembers(1, first, count));
  double sum = 0.0;
  for (int m = first; m < first + count; ++m) sum += MemberLoad[0][m][2] + MemberLoad[0][m][3];
  EXPECT_NEAR(sum, -(s.QL + s.QR) / 2.0 * 4.5, 1e-9);
}

// Support reactions of the solved frame: for each support node, the end forces of its members
// (global axes) minus its node load.
struct SupportForces {
  double pinX = 0, pinY = 0, rollerY = 0;
};

SupportForces SolveAndReadSupports(int caseLine, bool& ok) {
  ok = false;
  SupportForces out;
  const std::string input = InputPath(), output = OutputPath();
  std::FILE* f = OpenFile(input, "wb");
  if (f == nullptr) return out;
  const int model = WriteFrameModel(f);
  WriteFrameLoadCases(f);
  std::fclose(f);
  if (model != 0 || SolveFrame(input, output, 0) != 0) return out;
  std::string text;
  ReadFile(output, text);
  RemoveFile(input);
  RemoveFile(output);
  const FrameModelRecord& m = FrameModel;
  SolverRun run;
  ParseOutput(text, m.MemberCount, run);
  const SolverCase* found = nullptr;
  for (const SolverCase& c : run.Cases)
    if (c.Line == caseLine) found = &c;
  if (found == nullptr) return out;
  const int pin = BottomLeftNode(), roller = BottomRightNode();
  double fx[2] = {0, 0}, fy[2] = {0, 0};
  for (int k = 0; k < m.MemberCount; ++k) {
    const int i = m.MemberStartNode[k], j = m.MemberEndNode[k];
    const double L = std::hypot(m.NodeX[j] - m.NodeX[i], m.NodeY[j] - m.NodeY[i]);
    const double c = (m.NodeX[j] - m.NodeX[i]) / L, s = (m.NodeY[j] - m.NodeY[i]) / L;
    const EndForces& e = found->Members[k];
    const int ends[2] = {i, j};
    for (int side = 0; side < 2; ++side) {
      const double N = e[3 * side], Q = e[3 * side + 1];
      for (int n = 0; n < 2; ++n)
        if (ends[side] == (n == 0 ? pin : roller)) {
          fx[n] += N * c - Q * s;
          fy[n] += N * s + Q * c;
        }
    }
  }
  const int n = caseLine;
  out.pinX = fx[0] - NodeLoad[n][pin][0];
  out.pinY = fy[0] - NodeLoad[n][pin][1];
  out.rollerY = fy[1] - NodeLoad[n][roller][1];
  ok = true;
  return out;
}

// Dead loads with 1.0 m of fill and outer water, approach slabs on both sides, arbitrary
// dead loads (a trapezoid on the top slab, a pressure on the left wall from its top face, its
// part above the slab axis lumped at the top node, a point moment on the
// top slab), internal water in the first cell and live load 1 with two wheel rows (one
// reaching over the left wall) and surcharges, on the box of the fixture with the given cells.
void BaseReactionTest::LoadTheBox(int cells, int rigid, int standard) {
  Reset();
  ResetLoads();
  SetBox(cells, rigid, 0);
  DesignCond.BodyStandard = standard;
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Ko[1] = 0.3;
  EarthPressure.Ko[2] = 0.25;  // second earth-pressure case (NEXCO)
  EarthPressure.Ko[3] = 0.35;
  EarthPressure.FillThick = 1.0;
  WaterLevel.WaterOutHeight = 2.0;
  WaterLevel.InnerWater[0][0] = 1.0;
  optD.OffAxisAsNodal = 1;
  optD.SlabReactionPct = 100.0;
  DesignCond.ApproachSlabOn = 1;
  ApproachSlabRecord& slab = ApproachSlab[1];
  slab.Present = 1;
  slab.L0 = 5.0;
  slab.SeatLen = 0.5;
  slab.SlabThick = 0.4;
  slab.SlabWeight = 9.8;
  slab.SlabWeightOn = 1;
  slab.SeatWeight = 1;
  slab.SeatH1 = 0.3;
  slab.SeatH2 = 0.2;
  slab.MomentAt = 1;
  slab.Impact = 0.3;
  // The same slab on the left, its moment at the axis node and the wall pressure from its
  // underside down.
  ApproachSlab[0] = slab;
  ApproachSlab[0].MomentAt = 0;
  ApproachSlab[0].SidePressFrom = 1;
  ArbDeadLoadRecord& arb = ArbDeadLoad[0];
  arb.Count = 3;
  const int member[3] = {0, 2, 20}, direction[3] = {0, 1, 0};
  const double La[3] = {1.0, 0.0, 1.0}, Lb[3] = {2.0, 1.0, 0.0}, Wa[3] = {10.0, 5.0, 12.0},
               Wb[3] = {20.0, 8.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    arb.Member[k] = member[k];
    arb.Direction[k] = direction[k];
    arb.La[k] = La[k];
    arb.Lb[k] = Lb[k];
    arb.Wa[k] = Wa[k];
    arb.Wb[k] = Wb[k];
  }
  for (int u : {1, 2, 6, 13}) LoadCase.UnitSel[0][u] = 1;
  EarthPressure.Impact = 0.3;
  EarthPressure.CoverDepth = 1.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);

  LiveLoadRecord& live = LiveLoad[0];
  live.WheelCount = 2;
  live.SurchargeV = 10.0;
  live.SurchargeH = 10.0;
  const double x[2] = {0.3, BoxGeometry.TotalWidth + 1.0}, P[2] = {100.0, 50.0};
  for (int r = 0; r < 2; ++r) {
    live.WheelX[r] = x[r];
    live.WheelP[r] = P[r];
    live.WheelWidth[r] = 0.2;
    live.WheelAngle[r] = 45.0;
    live.WheelHorz[r] = 1;
  }
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
}

TEST_F(BaseReactionTest, LoadsAndBaseReactionOfADirectFoundationBalance) {
  struct Case {
    int cells, rigid, standard;
  } cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 0, StandardNexco}};
  const double scale = 300.0;  // the vertical loads of a case are a few hundred kN
  for (const Case& c : cases) {
    LoadTheBox(c.cells, c.rigid, c.standard);
    if (HasFatalFailure()) return;
    const int earthCases = HorizontalEarthPressureCases();
    ASSERT_EQ(earthCases, c.standard == StandardNexco ? 2 : 1);
    // The reaction laid on the bottom slab leaves nothing for the pin and the roller to carry
    // vertically: dead loads without and with buoyancy, arbitrary loads, internal water and
    // the live load, under each earth-pressure case.
    for (int e = 0; e < earthCases; ++e) {
      const int frameCases[4] = {EarthCaseOffset[e], EarthCaseOffset[e] + 1,
                                 FrameCaseLive1 + 12 * e, e == 0 ? FrameCaseArbitrary1 : FrameCaseInnerWater1};
      for (int n : frameCases) {
        bool ok = false;
        const SupportForces f = SolveAndReadSupports(n, ok);
        ASSERT_TRUE(ok) << c.cells << " case " << n;
        EXPECT_NEAR(f.pinY / scale, 0.0, 1e-9) << c.cells << " case " << n;
        EXPECT_NEAR(f.rollerY / scale, 0.0, 1e-9) << c.cells << " case " << n;
      }
      // The live load did reach the frame and the approach slab its seat.
      EXPECT_GT(std::fabs(SlabReactionByLoad[e][6].SumV), 10.0);
    }
    EXPECT_GT(GenLoad[1].WheelReactionR[0][1], 0.0);
    // The dead seat reaction of the slab is an item of its own: slab (19 x 1.0 + 9.8) x 0.5 x
    // 3.5 = 50.4 and seat (2 x 0.3 + 0.2) x 0.5 x 0.5 x 24.5 = 4.9, standing at their levers
    // 0.5 + 0.3 and e + 0.3 outside the right wall axis.
    const double e = 0.5 * (0.5 + 2.0 * 0.3) / (3.0 * (0.5 + 0.3));
    const double x = BoxGeometry.AxisSpanTotal + (50.4 * 0.8 + 4.9 * (e + 0.3)) / 55.3;
    const ReactionRecord& r = SlabReactionByLoad[0][0];
    int found = 0;
    for (int k = 0; k < r.ItemCount; ++k)
      if (r.ItemKind[k] == 3) {
        ++found;
        EXPECT_EQ(r.ItemMember[k], 0);
        EXPECT_NEAR(r.ItemForce[k], 55.3, 1e-9);
        const bool left = r.ItemPosition[k] < 0.0;  // left: the same levers with tL / 2 = 0.2
        EXPECT_NEAR(r.ItemPosition[k], left ? -(50.4 * 0.7 + 4.9 * (e + 0.2)) / 55.3 : x, 1e-9);
      }
    EXPECT_EQ(found, 2) << c.cells;
    // Internal water: one item per wetted cell on the bottom slab, 10 x 1.0 x 4.0 (inner width
    // of the first cell); the wall pressures of a cell cancel and give no items.
    const ReactionRecord& w = GroundReactionByLoad[0][13];
    ASSERT_EQ(w.ItemCount, 1) << c.cells;
    EXPECT_EQ(w.ItemMember[0], 1);
    EXPECT_EQ(w.ItemKind[0], 50);
    EXPECT_NEAR(w.ItemForce[0], 40.0, 1e-9);
    EXPECT_NEAR(w.ItemPosition[0], 0.4 + 2.0, 1e-9);  // its middle, from the outer left face
  }
}

TEST_F(BaseReactionTest, DeadSiloPressureIsBalancedAndItemised) {
  LeftSiloTrench();
  SiloPressure.BottomWidth[0] = 1.0;
  EarthPressure.FillThick = 1.0;
  EarthPressure.CoverDepth = 1.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  ASSERT_GT(SiloLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // The left wall is itemised as the pressure above the trench (200) and the diagram (201);
  // the right wall as ordinary earth pressure.
  for (const ReactionRecord* r : {&SlabReactionByLoad[0][0], &GroundReactionByLoad[0][0]}) {
    int above = 0, diagram = 0, ordinaryLeft = 0;
    for (int k = 0; k < r->ItemCount; ++k) {
      if (r->ItemMember[k] != 2) continue;
      above += r->ItemKind[k] == 200;
      diagram += r->ItemKind[k] == 201;
      ordinaryLeft += r->ItemKind[k] == 1;
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(diagram, 1);
    EXPECT_EQ(ordinaryLeft, 0);
  }
  bool ok = false;
  const SupportForces dead = SolveAndReadSupports(0, ok);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(dead.pinY, 0.0, 1e-7);
  EXPECT_NEAR(dead.rollerY, 0.0, 1e-7);
}

TEST_F(BaseReactionTest, LiveSiloPressureIsBalancedToo) {
  LeftSiloTrench();
  EarthPressure.CoverDepth = 1.0;
  optD.SlabReactionPct = 100.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].SurchargeV = 5.0;
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // The left wall carries the diagram and the uniform pressure above the trench.
  const ReactionRecord& r = SlabReactionByLoad[0][6];
  int kinds = 0;
  for (int k = 0; k < r.ItemCount; ++k)
    if (r.ItemKind[k] == 220 || r.ItemKind[k] == 250) ++kinds;
  EXPECT_EQ(kinds, 2);
  bool ok = false;
  const SupportForces live = SolveAndReadSupports(FrameCaseLive1, ok);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(live.pinY, 0.0, 1e-7);
  EXPECT_NEAR(live.rollerY, 0.0, 1e-7);
}

// A wheel strip 0.2 m wide (a right spread angle: the loaded width is the contact width) of
// 100 kN/m, p = 500 kN/m^2, moved across the whole width of the box (B = 5.0, left wall axis
// at 0.2, right wall axis at 4.7).  The frame carries what lies on the box, the parts beyond
// the wall axes as corner loads; the ground and the bottom-slab reaction (both widths) carry
// the same vertical force: 500 x the part of the strip between the outer faces.
TEST_F(BaseReactionTest, EveryWheelPositionIsInTheReactions) {
  const double B = 5.0;
  const double xs[] = {-0.2, -0.1, -0.05, 0.0, 0.05, 0.099, 0.1, 0.101, 0.15, 0.2, 0.25, 0.299,
                       0.3, 0.301, 1.0, 2.5, 4.6, 4.7, 4.8, 4.85, 4.899, 4.9, 4.901, 4.95,
                       5.0, 5.05, 5.1, 5.2};
  for (int width = 0; width < 2; ++width)
    for (double x : xs) {
      ResetLoads();
      ClearLoadTables();
      optD.OffAxisAsNodal = 1;
      optD.SlabReactionPct = 100.0;
      optD.SlabReactionWidth = width;
      EarthPressure.Impact = 0.0;
      ASSERT_EQ(BuildFrameModel(), 0);
      LoadCase.UnitSel[0][6] = 1;
      LiveLoad[0].WheelCount = 1;
      LiveLoad[0].WheelX[0] = x;
      LiveLoad[0].WheelP[0] = 100.0;
      LiveLoad[0].WheelWidth[0] = 0.2;
      LiveLoad[0].WheelAngle[0] = 90.0;
      ASSERT_EQ(GenerateLiveLoads(), 0);
      const Resultant frame = AppliedLoad(FrameCaseLive1);
      ASSERT_EQ(ComputeBaseReactions(), 0);
      const double onBox = std::max(0.0, std::min(x + 0.1, B) - std::max(x - 0.1, 0.0));
      EXPECT_NEAR(-frame.Fy, 500.0 * onBox, 1e-9) << "x " << x;
      EXPECT_NEAR(GroundReactionByLoad[0][6].SumV, 500.0 * onBox, 1e-9) << "x " << x;
      EXPECT_NEAR(SlabReactionByLoad[0][6].SumV, 500.0 * onBox, 1e-9) << "x " << x << " width " << width;
    }
}

// Silo earth pressure on both walls of one cell 3 x 3 m with members 0.4 m (H = 3.8, top-slab
// axis 3.6 above the bottom) under 1.5 m of cover; the right trench top passes from near the
// bottom to the top of the box, the off-axis parts of the pressure lumped on the corners.  The
// ground reaction holds every load the frame carries: its horizontal sum equals the frame's,
// its vertical sum the frame's plus the bottom slab's own weight (0.4 x 3.8 x 24.5), which the
// frame of a direct foundation does not carry.  By hand that sum is the fill 19 x 1.5 x 3.8,
// both slabs 2 x 0.4 x 3.8 x 24.5 and both walls 2 x 3.0 x 0.4 x 24.5: 241.58.  The bottom-slab
// reaction takes the strips the frame lumps on the walls' end nodes too, so the solved frame
// leaves its pin and roller nothing to carry vertically.
TEST_F(BaseReactionTest, GroundReactionHoldsTheSiloLoadsForEveryTrenchDepth) {
  const double depths[] = {0.3, 0.5, 1.0, 1.9, 2.5, 3.0, 3.4, 3.5, 3.55, 3.59995, 3.6, 3.60005, 3.65,
                           3.7, 3.75, 3.79, 3.8};
  for (double Ds : depths) {
    ResetLoads();
    ClearLoadTables();
    const double dims[10] = {0.4, 3.0, 0.4, 3.0, 0.0, 0.0, 0.4, 0.4, 0.0, 0.0};
    for (int k = 0; k < 10; ++k) DimBox.Dim[k] = dims[k];
    DimBox.AxisSpan[0] = 3.4;
    DimBox.AxisSpan[3] = 3.4;
    EarthPressure.FillThick = 1.5;
    EarthPressure.CoverDepth = 1.5;
    EarthPressure.Ka = 0.3;
    EarthPressure.Phi = 30.0;
    optD.OffAxisAsNodal = 1;
    optD.VertEarthWidth = 1;  // the fill over the walls on the corners
    DesignCond.SiloPressureOn = 1;
    SiloPressure.Pitch = 0.5;
    const double trench[2] = {3.0, Ds};
    for (int s = 0; s < 2; ++s) {
      SiloPressure.On[s] = 1;
      SiloPressure.BottomWidth[s] = 0.8;
      SiloPressure.Slope[s] = 0.3;
      SiloPressure.TrenchHeight[s] = trench[s];
      DeriveSiloWidths(SiloPressure, s);
    }
    DeriveBoxGeometry();
    ASSERT_EQ(BuildFrameModel(), 0);
    ASSERT_EQ(GenerateDeadLoads(), 0);
    ASSERT_GT(SiloLoads(), 0);
    const Resultant frame = AppliedLoad(FrameCaseDeadDry);
    ASSERT_EQ(ComputeBaseReactions(), 0);
    const ReactionRecord& g = GroundReactionByLoad[0][0];
    EXPECT_NEAR(g.SumH, frame.Fx, 1e-9) << "Ds " << Ds;
    EXPECT_NEAR(g.SumV, -frame.Fy + 0.4 * 3.8 * 24.5, 1e-9) << "Ds " << Ds;
    EXPECT_NEAR(g.SumV, 241.58, 1e-9) << "Ds " << Ds;
    bool ok = false;
    const SupportForces supports = SolveAndReadSupports(0, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(supports.pinY, 0.0, 1e-6) << "Ds " << Ds;
    EXPECT_NEAR(supports.rollerY, 0.0, 1e-6) << "Ds " << Ds;
  }
}

}  // namespace
}  // namespace vek::test
