// Dead loads, earth pressure and water of the box: resultants of the generated loads against
// hand calculations of the section's weight, the earth pressure and the water.
//
// Fixture box (BoxFrameFixture.h): top slab 0.4, inner height 3.0, bottom slab 0.5, inner
// widths 4.0, 3.0, 2.5, walls 0.4 (left), 0.6 (right), 0.3 and 0.5 (middle).  Unit weights:
// pavement 22.5, soil 18, submerged soil 10, concrete 24.5, water 10.  Cover: pavement 0.5,
// fill 1.5 (depth of the box top 2.0), surcharge 10, vertical coefficient 1.0.
#include <gtest/gtest.h>

#include "calc/loads/DeadLoadsFixture.h"
#include "calc/loads/DeadLoads.h"
#include "calc/loads/EarthPressureLoads.h"
#include "calc/loads/WaterLoads.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"

using namespace vek;
using namespace vek::test;

namespace {

class DeadLoadsTest : public DeadLoadsFixture {
 protected:
  // Haunches: upper side 0.3 x 0.3, lower side 0.2 x 0.2, upper middle 0.25 x 0.25, lower
  // middle 0.15 x 0.15.
  static void SetHaunches() {
    const double h[8] = {0.3, 0.3, 0.2, 0.2, 0.25, 0.25, 0.15, 0.15};
    for (int k = 0; k < 8; ++k) DimBox.Dim[10 + k] = h[k];
  }
  // One cell, earth pressure on the left wall only, strips as node loads, the left approach
  // slab 0.5 thick with the lateral pressure starting at its bottom.
  static void SetLeftPressureFromApproachSlab() {
    SetBox(1, 0, 1);
    EarthPressure.Ko[1] = 0.0;
    optD.OffAxisAsNodal = 1;
    DesignCond.ApproachSlabOn = 1;
    ApproachSlab[0].Present = 1;
    ApproachSlab[0].SidePressFrom = 1;
    ApproachSlab[0].SlabThick = 0.5;
  }
};

// Vertical equilibrium of the dead load without buoyancy: the loads sum to the weight of the
// section (gross section minus cavities plus haunch triangles) times 24.5 plus the vertical
// earth pressure 22.5 x 0.5 + 18 x 1.5 + 10 = 48.25 over the axis span total; a direct
// foundation drops the bottom slab (B x 0.5 plus the lower haunches).
TEST_F(DeadLoadsTest, VerticalLoadsSumToSelfWeightPlusEarth) {
  struct Row {
    int cells, rigid, support;
    double weight;  // -sum Fy by hand
  };
  const Row rows[] = {
      // 1 cell: A = 5.0 x 3.9 - 4 x 3 + 0.09 + 0.04 = 7.63; 7.63 x 24.5 + 48.25 x 4.5
      {1, 0, 1, 7.63 * 24.5 + 48.25 * 4.5},
      {1, 1, 1, 7.63 * 24.5 + 48.25 * 4.5},
      // direct: bottom 5.0 x 0.5 + 0.04 = 2.54 left out
      {1, 0, 0, (7.63 - 2.54) * 24.5 + 48.25 * 4.5},
      // 2 cells: A = 8.3 x 3.9 - 7 x 3 + 0.09 + 0.0625 + 0.04 + 0.0225 = 11.585; L0 = 7.8
      {2, 1, 1, 11.585 * 24.5 + 48.25 * 7.8},
      // 3 cells: A = 11.3 x 3.9 - 9.5 x 3 + 0.09 + 0.125 + 0.04 + 0.045 = 15.87; L0 = 10.8
      {3, 0, 1, 15.87 * 24.5 + 48.25 * 10.8},
      // direct: bottom 11.3 x 0.5 + 0.04 + 0.045 = 5.735 left out
      {3, 1, 0, (15.87 - 5.735) * 24.5 + 48.25 * 10.8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.cells << " cells, rigid " << row.rigid << ", support " << row.support);
    SetUp();
    SetBox(row.cells, row.rigid, row.support);
    SetHaunches();
    Build();
    ASSERT_EQ(GenerateDeadLoads(), 0);
    const Resultant r = AppliedLoad(0);
    EXPECT_NEAR(r.Fy, -row.weight, 1e-9);
    EXPECT_NEAR(r.Fx, 0.0, 1e-9);  // equal coefficients and depths on both sides
    EXPECT_TRUE(CaseIsEmpty(1));   // the dead load with buoyancy is not selected
    EXPECT_TRUE(CaseIsEmpty(16));  // one horizontal earth-pressure case
  }
}

// The slab rule "部材厚のみ": the slab carries thickness x axis span; with the off-axis weight
// as corner loads the top slab's load 0.4 x 24.5 = 9.8 per m acts over the full width 5.0.
TEST_F(DeadLoadsTest, SlabThicknessOnlyWithAndWithoutCornerLoads) {
  SetBox(1, 0, 1);
  optD.SlabSelfWeight = 1;
  EarthPressure.VertCoef = 0.0;  // no earth load
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(SelfWeightLoad[0], 9.8, 1e-12);
  EXPECT_NEAR(SelfWeightLoad[1], 0.0, 1e-12);
  // walls 24.5 x (0.4 + 0.6) x 3.0 = 73.5; slabs 24.5 x (0.4 + 0.5) x 4.5 = 99.225
  EXPECT_NEAR(AppliedLoad(0).Fy, -(73.5 + 99.225), 1e-9);

  SetUp();
  SetBox(1, 0, 1);
  optD.SlabSelfWeight = 1;
  optD.OffAxisWeight = 1;
  EarthPressure.VertCoef = 0.0;
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(SelfWeightLoad[1], 0.4 * 9.8 / 2, 1e-12);  // left wall thickness x load / 2
  EXPECT_NEAR(SelfWeightLoad[2], 0.6 * 9.8 / 2, 1e-12);
  // slabs over the full width: 24.5 x 0.9 x 5.0 = 110.25
  EXPECT_NEAR(AppliedLoad(0).Fy, -(73.5 + 110.25), 1e-9);
}

// Vertical earth pressure over the full box width: corner loads 0.4 x 48.25 / 2 and
// 0.6 x 48.25 / 2, together 48.25 x 5.0 = 241.25 on the frame.
TEST_F(DeadLoadsTest, VerticalEarthOverFullWidth) {
  SetBox(1, 1, 1);
  optD.VertEarthWidth = 1;
  Build();
  ASSERT_EQ(VerticalEarthLoads(), 0);
  EXPECT_NEAR(VertEarthLoad[0][4], 48.25, 1e-12);
  EXPECT_NEAR(VertEarthLoad[0][5], 9.65, 1e-12);
  EXPECT_NEAR(VertEarthLoad[0][6], 14.475, 1e-12);
  EXPECT_NEAR(AppliedLoad(0).Fy, -241.25, 1e-9);
}

// Wall weight 24.5 x t x 3.0 as a node load at the foot of each wall: left 29.4, right 44.1.
TEST_F(DeadLoadsTest, WallWeightAtWallFoot) {
  SetBox(1, 1, 0);
  Build();
  ASSERT_EQ(SelfWeightLoads(), 0);
  const int left = FindFrameNode(0.0, 0.0), right = FindFrameNode(4.5, 0.0);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  EXPECT_NEAR(NodeLoad[0][left][1], -29.4, 1e-12);
  EXPECT_NEAR(NodeLoad[0][right][1], -44.1, 1e-12);
}

// Axis spans that disagree with the wall thicknesses leave no frame node under a wall: an
// input error with its own result code.
TEST_F(DeadLoadsTest, WallWithoutFootNodeIsAnInputError) {
  SetBox(1, 0, 1);
  DimBox.AxisSpan[0] = 4.6;  // the walls put the right wall axis at 4.5
  Build();
  EXPECT_EQ(GenerateDeadLoads(), DeadLoadNodeMissing);
}

// K0 (gamma h + q) at the side depths, K = 0.5: p(z) = 0.5 (22.5 x 0.5 + 10 + 18 (z - 0.5));
// D0 = 2.0, D1 = 2.2, D2 = 5.65, D3 = 5.9.  With the right coefficient 0 the horizontal
// resultant is the left wall's pressure from D0 to D3 (strips as node loads):
// (24.125 + 59.225) / 2 x 3.9 = 162.5325.
TEST_F(DeadLoadsTest, HorizontalEarthPressureOnTheLeftWall) {
  SetBox(1, 0, 1);
  EarthPressure.Ko[1] = 0.0;
  optD.OffAxisAsNodal = 1;
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  const double* p = &WallPressLoad[0][WallPressValue];
  EXPECT_NEAR(p[0], 24.125, 1e-12);
  EXPECT_NEAR(p[1], 25.925, 1e-12);
  EXPECT_NEAR(p[2], 56.975, 1e-12);
  EXPECT_NEAR(p[3], 59.225, 1e-12);
  EXPECT_NEAR(WallPressLoad[0][WallPressStrip], (24.125 + 25.925) * 0.2 / 2, 1e-12);
  EXPECT_NEAR(WallPressLoad[0][WallPressStrip + 1], (56.975 + 59.225) * 0.25 / 2, 1e-12);
  EXPECT_NEAR(AppliedLoad(0).Fx, 162.5325, 1e-9);
}

// Without the off-axis strips only the stretch between the slab axes acts:
// (25.925 + 56.975) / 2 x 3.45 = 143.0025.
TEST_F(DeadLoadsTest, HorizontalEarthPressureWithoutStrips) {
  SetBox(1, 1, 1);
  EarthPressure.Ko[1] = 0.0;
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(AppliedLoad(0).Fx, 143.0025, 1e-9);
}

// Pressure from the approach-slab bottom (D5 = 2.0 + 0.5): nothing above it, and the wall
// takes (p(2.5) + p(5.9)) / 2 x 3.4 = (28.625 + 59.225) / 2 x 3.4 = 149.345 with the bottom
// strip.
TEST_F(DeadLoadsTest, HorizontalEarthPressureFromApproachSlabBottom) {
  SetLeftPressureFromApproachSlab();
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_EQ(WallPressLoad[0][WallPressValue + 0], 0.0);
  EXPECT_EQ(WallPressLoad[0][WallPressValue + 1], 0.0);
  EXPECT_NEAR(WallPressLoad[0][WallPressValue + 5], 28.625, 1e-12);
  EXPECT_NEAR(AppliedLoad(0).Fx, 149.345, 1e-9);
}

// Outer water 3.6 m above the box bottom puts the split depth at the water table
// D4 = 5.9 - 3.6 = 2.3, above the approach-slab bottom D5 = 2.5.  The pressure still runs from
// the bottom-slab axis up to the slab bottom.  Without buoyancy (as above): 149.345.  With
// buoyancy, p(z) = 0.5 (21.25 + 18 x 1.8 + 10 (z - 2.3)): p(2.5) = 27.825, p(5.65) = 43.575,
// p(5.9) = 44.825; (27.825 + 43.575) / 2 x 3.15 + (43.575 + 44.825) / 2 x 0.25 = 123.505
// (the outer water acts on both walls alike and cancels).
TEST_F(DeadLoadsTest, ApproachSlabBottomBelowTheSplitDepth) {
  SetLeftPressureFromApproachSlab();
  WaterLevel.WaterOutHeight = 3.6;
  Use(1);
  Build();
  ASSERT_NEAR(BoxGeometry.SideDepth[0][4], 2.3, 1e-12);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(AppliedLoad(0).Fx, 149.345, 1e-9);
  EXPECT_NEAR(AppliedLoad(1).Fx, 123.505, 1e-9);
}

// Outer water 2.0 m above the box bottom (below the top slab), dead load with buoyancy:
// earth pressure bends at the water table zw = 5.9 - 2.0 = 3.9 (p = 41.225 there, 51.225 at
// D3): (24.125 + 41.225) / 2 x 1.9 + (41.225 + 51.225) / 2 x 2.0 = 154.5325 on the left wall;
// the water gamma_w Hw^2 / 2 = 20 on both walls cancels.  Uplift by Archimedes:
// 10 x 5.0 x 2.0 = 100 with the buoyancy over the full width, 100 x 4.5 / 5.0 = 90 over
// the axis width.
TEST_F(DeadLoadsTest, OuterWaterAndBuoyancy) {
  for (int widthRule = 0; widthRule < 2; ++widthRule) {
    SCOPED_TRACE(widthRule);
    SetUp();
    SetBox(1, widthRule, 1);
    SetHaunches();
    EarthPressure.Ko[1] = 0.0;
    optD.OffAxisAsNodal = 1;
    optD.BuoyancyWidth = widthRule;
    WaterLevel.WaterOutHeight = 2.0;
    Use(1);
    Build();
    ASSERT_EQ(GenerateDeadLoads(), 0);
    EXPECT_NEAR(WallPressLoad[1][WallPressValue + 3], 51.225, 1e-12);
    EXPECT_NEAR(WallLoadPos[2 + 2], 17.5, 1e-12);  // water at D2: 10 x 1.75
    EXPECT_NEAR(BuoyancyAreas[0], 4 * 1.5 - 0.04, 1e-12);
    EXPECT_NEAR(BuoyancyAreas[1], 5.0 * 2.0 - 5.96, 1e-12);
    const Resultant dry = AppliedLoad(0), wet = AppliedLoad(1);
    EXPECT_NEAR(wet.Fx, 154.5325, 1e-9);
    EXPECT_NEAR(wet.Fy - dry.Fy, widthRule == 1 ? 100.0 : 90.0, 1e-9);
  }
}

// Water at half the bottom-slab thickness puts the split depth on the bottom-slab axis: the
// stretch below it has no length and must add nothing (not a point load of p(D2)).  Left
// wall, water table at 5.65: (24.125 + 56.975) / 2 x 3.65 + (56.975 + 58.225) / 2 x 0.25 =
// 162.4075; the water cancels on the two walls.
TEST_F(DeadLoadsTest, SplitDepthOnTheBottomSlabAxis) {
  SetBox(1, 0, 1);
  EarthPressure.Ko[1] = 0.0;
  optD.OffAxisAsNodal = 1;
  WaterLevel.WaterOutHeight = 0.25;
  Use(1);
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(BoxGeometry.SideDepth[0][4], BoxGeometry.SideDepth[0][2], 1e-12);
  EXPECT_NEAR(AppliedLoad(1).Fx, 162.4075, 1e-9);
}

// Wetted cavity and concrete areas with haunches by plane geometry.
TEST_F(DeadLoadsTest, BuoyancyAreasWithHaunches) {
  struct Row {
    int cells;
    double Hw, cavity, concrete;
  };
  const Row rows[] = {
      // wetted 2.8 of 3.0: lower haunches whole (2 x 0.02), upper ones below 0.2 under the
      // ceiling: two triangles 0.1 x 0.1 / 2; concrete = 5.0 x 0.5 + 1.0 x 2.8 + 0.05
      {1, 3.3, 4.0 * 2.8 - 0.04 - 0.01, 2.5 + 2.8 + 0.05},
      // wetted 0.1: each lower side haunch 0.02 - 0.1 x 0.1 / 2 = 0.015, each middle one
      // 0.01125 - 0.05 x 0.05 / 2 = 0.01, two of each: 0.05; concrete = 8.3 x 0.5 + 1.3 x 0.1
      // + 0.05
      {2, 0.6, 7.0 * 0.1 - 0.05, 4.15 + 0.13 + 0.05},
      // above the box: everything wet, concrete = the section area 7.63
      {1, 5.0, 12.0 - 0.04 - 0.09, 7.63},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Hw);
    SetUp();
    SetBox(row.cells, 0, 1);
    SetHaunches();
    WaterLevel.WaterOutHeight = row.Hw;
    Use(1);
    Build();
    ASSERT_EQ(GenerateDeadLoads(), 0);
    EXPECT_NEAR(BuoyancyAreas[0], row.cavity, 1e-12);
    EXPECT_NEAR(BuoyancyAreas[1], row.concrete, 1e-12);
  }
  // Above the box the fill takes the submerged weight over 5.0 - 3.9 = 1.1:
  // 18 x 0.4 + 10 x 1.1 = 18.2.
  EXPECT_NEAR(VertEarthLoad[1][1], 18.2, 1e-12);
  EXPECT_NEAR(VertEarthLoad[1][8], 1.1, 1e-12);
  EXPECT_NEAR(VertEarthLoad[0][1], 27.0, 1e-12);
}

// Global equilibrium of the dead-load cases of two- and three-cell boxes with haunches: the
// vertical loads sum to self weight + vertical earth + water on the top slab - uplift, by
// hand; the horizontal ones cancel (equal coefficients and depths on both sides).
// Two cells: B = 8.3, L0 = 7.8, section 11.585 (see above), weight 11.585 x 24.5 = 283.8325.
// Water 5.0 above the box bottom, 1.1 above the box top: earth with buoyancy 22.5 x 0.5 +
// 18 x 0.4 + 10 x 1.1 + 10 = 39.45, water on the top slab 10 x 1.1 = 11, uplift 10 x 5.0 = 50.
// Three cells: B = 11.3, L0 = 10.8, section 15.87, water 2.0 (inside the box): earth 48.25 in
// both cases, uplift 10 x 2.0 = 20.
TEST_F(DeadLoadsTest, MultiCellDeadLoadCasesInEquilibrium) {
  struct Row {
    int cells, rigid, standard, fullWidth;
    double Hw, dry, wet;  // -sum Fy of cases 0 and 1 by hand
  };
  const Row rows[] = {
      // over B: 283.8325 + 48.25 x 8.3; 283.8325 + (39.45 + 11 - 50) x 8.3
      {2, 1, 0, 1, 5.0, 283.8325 + 400.475, 283.8325 + 327.435 + 91.3 - 415.0},
      // over L0: the earth 39.45 and water 11 on the top slab and the uplift 50 per metre of
      // axis span; NEXCO repeats both cases as 16 and 17
      {2, 0, 2, 0, 5.0, 283.8325 + 48.25 * 7.8, 283.8325 + (39.45 + 11.0 - 50.0) * 7.8},
      // 388.815 + 48.25 x 11.3; the same - 20 x 11.3
      {3, 1, 0, 1, 2.0, 388.815 + 545.225, 388.815 + 545.225 - 226.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.cells << " cells, standard " << row.standard);
    SetUp();
    SetBox(row.cells, row.rigid, 1);
    SetHaunches();
    DesignCond.BodyStandard = row.standard;
    optD.OffAxisAsNodal = 1;
    optD.VertEarthWidth = row.fullWidth;
    optD.BuoyancyWidth = row.fullWidth;
    WaterLevel.WaterOutHeight = row.Hw;
    Use(0);
    Use(1);
    Build();
    ASSERT_EQ(GenerateDeadLoads(), 0);
    const int earthCases = row.standard == 2 ? 2 : 1;
    for (int e = 0; e < earthCases; ++e) {
      const Resultant dry = AppliedLoad(0 + EarthCaseOffset[e]), wet = AppliedLoad(1 + EarthCaseOffset[e]);
      EXPECT_NEAR(dry.Fy, -row.dry, 1e-9) << e;
      EXPECT_NEAR(wet.Fy, -row.wet, 1e-9) << e;
      EXPECT_NEAR(dry.Fx, 0.0, 1e-9) << e;
      EXPECT_NEAR(wet.Fx, 0.0, 1e-9) << e;
    }
  }
}

// A symmetric box (both walls 0.4, axis span 4.4, B = 4.8): every dead-load case acts
// through the middle x = 2.2, and the earth pressure on each wall alone has the same
// resultant and moment about the bottom-slab axis, with opposite signs.
// Section 4.8 x 3.9 - 4.0 x 3.0 + 0.09 + 0.04 = 6.85: case 0 weighs 6.85 x 24.5 +
// 48.25 x 4.8 = 399.425.
TEST_F(DeadLoadsTest, SymmetricBoxLoadsActThroughItsMiddle) {
  SetBox(1, 1, 1);
  SetHaunches();
  DimBox.Dim[7] = 0.4;
  DimBox.AxisSpan[0] = 4.4;
  optD.OffAxisAsNodal = 1;
  optD.VertEarthWidth = 1;
  WaterLevel.WaterOutHeight = 5.0;
  Use(0);
  Use(1);
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(AppliedLoad(0).Fy, -399.425, 1e-9);
  for (int c = 0; c < 2; ++c) {
    const Resultant r = AppliedLoad(c);
    EXPECT_NEAR(r.Fx, 0.0, 1e-9) << c;
    EXPECT_NEAR(AppliedMoment(c), 2.2 * r.Fy, 1e-9) << c;
  }
}

// Earth pressure on one wall alone (the other coefficient 0), no water, strips as node loads,
// self weight and vertical earth left out: p falls linearly from 56.975 at the bottom-slab
// axis to 25.925 at the top-slab axis over 3.45, top strip 5.005 at the top node, bottom
// strip 29.05 at the bottom node; resultant 162.5325 (above) toward the box, moment about
// the bottom-slab axis 3.45^2 (56.975 + 2 x 25.925) / 6 + 5.005 x 3.45 = 215.88159375 +
// 17.26725, clockwise on the left wall and counter-clockwise on the right one.
TEST_F(DeadLoadsTest, EarthPressureOnEitherWallEqualAndOpposite) {
  const double resultant = 162.5325, moment = 215.88159375 + 17.26725;
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    SetUp();
    SetBox(1, side, 1);
    MatUnitWeight.Gamma[3] = 0.0;
    EarthPressure.VertCoef = 0.0;
    EarthPressure.Ko[1 - side] = 0.0;
    optD.OffAxisAsNodal = 1;
    Build();
    ASSERT_EQ(GenerateDeadLoads(), 0);
    const double sign = side == 0 ? 1.0 : -1.0;
    EXPECT_NEAR(AppliedLoad(0).Fx, sign * resultant, 1e-9);
    EXPECT_NEAR(AppliedLoad(0).Fy, 0.0, 1e-12);
    EXPECT_NEAR(AppliedMoment(0), -sign * moment, 1e-9);
  }
}

TEST_F(DeadLoadsTest, HaunchWetAreaFormulas) {
  EXPECT_NEAR(LowerHaunchWetArea(0.2, 0.2, 0.1, 2), 2 * 0.015, 1e-15);
  EXPECT_NEAR(LowerHaunchWetArea(0.2, 0.2, 0.3, 2), 0.04, 1e-15);
  EXPECT_EQ(LowerHaunchWetArea(0.0, 0.2, 0.3, 2), 0.0);
  EXPECT_NEAR(UpperHaunchWetArea(0.3, 0.3, 0.2, 2), 0.01, 1e-15);
  EXPECT_EQ(UpperHaunchWetArea(0.3, 0.3, 0.3, 2), 0.0);
}

// Water in cell 2 of two cells, 2.0 high: 20 on the floor over 3.0 (60 down), 20 x 2.0 / 2 =
// 20 outward on the middle wall (-x) and the right wall (+x), nothing on the left wall.
TEST_F(DeadLoadsTest, InternalWaterInOneCell) {
  SetBox(2, 0, 1);
  WaterLevel.InnerWater[0][1] = 2.0;
  WaterLevel.InnerWater[1][0] = 1.0;  // case 2 not selected
  Use(13);
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(SlabWallLoad[0][1], 20.0, 1e-12);
  EXPECT_NEAR(SlabWallLoad[0][4], 0.25, 1e-12);
  EXPECT_NEAR(SlabWallLoad[0][7], 2.0, 1e-12);
  const Resultant r = AppliedLoad(13);
  EXPECT_NEAR(r.Fy, -60.0, 1e-9);
  EXPECT_NEAR(r.Fx, 0.0, 1e-9);
  // The floor load acts at the middle of cell 2, x = 4.35 + 0.15 + 1.5 = 6.0; the wall loads
  // (20 at 0.25 + 2.0 / 3 on either side) form no moment: 6.0 x -60.
  EXPECT_NEAR(AppliedMoment(13), -360.0, 1e-9);
  // Members without rigid zones, two cells: 0 left wall, 3 middle wall, 4 right wall.
  for (double v : MemberLoad[13][0]) EXPECT_EQ(v, 0.0);
  EXPECT_NEAR(MemberLoad[13][3][2] + MemberLoad[13][3][3], -20.0, 1e-9);
  EXPECT_NEAR(MemberLoad[13][4][2] + MemberLoad[13][4][3], 20.0, 1e-9);
  EXPECT_TRUE(CaseIsEmpty(14));
}

// Water in all three cells, 1.0, 2.0 and 0.5 high: floor loads 10 x 4.0, 20 x 3.0, 5 x 2.5
// at the cell middles x = 0.2 + 2.0, 4.35 + 0.15 + 1.5 and 7.75 + 0.25 + 1.25, so
// Fy = -112.5 and the moment -(40 x 2.2 + 60 x 6.0 + 12.5 x 9.25) = -563.625; the two walls
// of each cell take equal and opposite triangles (5, 20 and 1.25), which cancel in force and
// moment.  The walls' net loads: left -5, first middle 5 - 20, second middle 20 - 1.25,
// right +1.25.
TEST_F(DeadLoadsTest, InternalWaterInThreeCells) {
  SetBox(3, 1, 1);
  const double heights[3] = {1.0, 2.0, 0.5};
  for (int j = 0; j < 3; ++j) WaterLevel.InnerWater[2][j] = heights[j];
  Use(15);
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  const Resultant r = AppliedLoad(15);
  EXPECT_NEAR(r.Fy, -112.5, 1e-9);
  EXPECT_NEAR(r.Fx, 0.0, 1e-9);
  EXPECT_NEAR(AppliedMoment(15), -563.625, 1e-9);
  const double wallNet[4] = {-5.0, 1.25, -15.0, 18.75};  // groups 2, 3, 4, 5
  for (int g = 2; g < 6; ++g) {
    int first = 0, count = 0;
    ASSERT_TRUE(GetGroupMembers(g, first, count));
    // The fixed-end shears sum to the load along local -y, which is +x on a wall member
    // running upward.
    double q = 0.0;
    for (int m = first; m < first + count; ++m) q += MemberLoad[15][m][2] + MemberLoad[15][m][3];
    EXPECT_NEAR(q, wallNet[g - 2], 1e-9) << g;
  }
}

// NEXCO without silo pressure has two horizontal earth-pressure cases: cases 16 and 17 repeat
// 0 and 1 with the coefficients of case 2 (0.3): left resultant 162.5325 x 0.3 / 0.5.
TEST_F(DeadLoadsTest, SecondHorizontalEarthPressureCase) {
  SetBox(1, 0, 1);
  DesignCond.BodyStandard = 2;
  EarthPressure.Ko[1] = EarthPressure.Ko[3] = 0.0;
  optD.OffAxisAsNodal = 1;
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(AppliedLoad(16).Fx, 162.5325 * 0.6, 1e-9);
  EXPECT_NEAR(AppliedLoad(16).Fy, AppliedLoad(0).Fy, 1e-9);
  EXPECT_TRUE(CaseIsEmpty(17));
}

// With silo pressure on the pressures are stored with Ka but no lateral load is applied, and
// even NEXCO has a single horizontal earth-pressure case.
TEST_F(DeadLoadsTest, SiloPressureLeavesWallsToTheSiloLoads) {
  SetBox(1, 0, 1);
  DesignCond.BodyStandard = 2;
  DesignCond.SiloPressureOn = 1;
  EarthPressure.Ka = 0.25;
  Build();
  ASSERT_EQ(GenerateDeadLoads(), 0);
  EXPECT_NEAR(WallPressLoad[0][WallPressValue + 3], 59.225 / 2, 1e-12);
  EXPECT_NEAR(AppliedLoad(0).Fx, 0.0, 1e-12);
  EXPECT_TRUE(CaseIsEmpty(16));
}

}  // namespace
