#include <gtest/gtest.h>

#include "calc/design/Uplift.h"

using namespace vek;

namespace {

// One cell, B = 4 m, H = 3.5 m, all members 0.4 m, no haunch, gamma_c = 24.5, fill 1.0 m,
// gamma = 18, gamma' = 9, gamma_w = 9.8, no pavement, no surcharge.
UpliftInput OneCell(double hw) {
  UpliftInput in{};
  in.Cells = 1;
  in.B = 4;
  in.H = 3.5;
  in.TopSlab = in.BottomSlab = in.LeftWall = in.RightWall = 0.4;
  in.GammaConcrete = 24.5;
  in.GammaSoil = 18;
  in.GammaSubmerged = 9;
  in.GammaWater = 9.8;
  in.Fill = 1.0;
  in.WaterLevel = hw;
  return in;
}

const double kNoLoads[kUpliftArbitraryItems] = {};

}  // namespace

// hw = 4.0: slabs 4 * 0.4 * 24.5 = 39.2 each, walls (3.5 - 0.8) * 0.4 * 24.5 = 26.46 each,
// Wb = 131.32; 0.5 m of fill dry (9.0) and 0.5 m submerged (0.5 * 18.8 = 9.4): Ws = 18.4 * 4
// = 73.6; Pwb = 4 * 4.0 * 9.8 = 156.8; Fs = 204.92 / 156.8 = 1.30689 -> 1.307.
TEST(Uplift, SafetyFactorOfOneCell) {
  const UpliftValues v = ComputeUplift(OneCell(4.0), kNoLoads, 0);
  EXPECT_NEAR(v.BoxWeight, 131.32, 1e-9);
  EXPECT_NEAR(v.DryFillLoad, 9.0, 1e-12);
  EXPECT_NEAR(v.SubmergedFillLoad, 9.4, 1e-12);
  EXPECT_NEAR(v.TopLoad, 73.6, 1e-9);
  EXPECT_NEAR(v.UpliftPressure, 156.8, 1e-9);
  EXPECT_DOUBLE_EQ(v.SafetyFactor, 1.307);
}

TEST(Uplift, WaterLevelSplitsTheFill) {
  // hw = 3.0 <= H: all fill dry, Ws = 72, Pwb = 117.6, Fs = 203.32 / 117.6 = 1.72891.
  UpliftValues v = ComputeUplift(OneCell(3.0), kNoLoads, 0);
  EXPECT_NEAR(v.DryFillLoad, 18.0, 1e-12);
  EXPECT_EQ(v.SubmergedFillLoad, 0.0);
  EXPECT_DOUBLE_EQ(v.SafetyFactor, 1.729);
  // 2 m of fill, water 0.5 m above the top: 1.5 m dry, 0.5 m submerged.
  UpliftInput in = OneCell(4.0);
  in.Fill = 2.0;
  v = ComputeUplift(in, kNoLoads, 0);
  EXPECT_NEAR(v.DryFillLoad, 1.5 * 18, 1e-12);
  EXPECT_NEAR(v.SubmergedFillLoad, 0.5 * 18.8, 1e-12);
  // Water 1 m above the ground surface: the whole 2 m of fill is submerged (2 * 18.8), none
  // of it dry; the dry depth never turns negative.
  in.WaterLevel = 6.5;
  v = ComputeUplift(in, kNoLoads, 0);
  EXPECT_EQ(v.DryFillLoad, 0.0);
  EXPECT_NEAR(v.SubmergedFillLoad, 2.0 * 18.8, 1e-12);
  // No outer water: no uplift, Fs = 0 (the check is not shown).
  EXPECT_EQ(ComputeUplift(OneCell(0.0), kNoLoads, 0).SafetyFactor, 0.0);
}

// Two cells with corner haunches 0.3 x 0.3 and inner haunches 0.2 x 0.2:
// corners 2 * 0.5 * 0.09 * 24.5 = 2.205 (top and bottom), inner (2 - 1) * 2 * 0.5 * 0.04 * 24.5
// = 0.98; haunch area (2 * 2.205 + 2 * 0.98) / 24.5 = 0.26 m^2; middle wall 2.7 * 0.3 * 24.5.
TEST(Uplift, HaunchesAndInnerWalls) {
  UpliftInput in = OneCell(4.0);
  in.Cells = 2;
  in.InnerWall1 = 0.3;
  in.TopCornerHaunch[0] = in.TopCornerHaunch[1] = 0.3;
  in.BottomCornerHaunch[0] = in.BottomCornerHaunch[1] = 0.3;
  in.TopInnerHaunch[0] = in.TopInnerHaunch[1] = 0.2;
  in.BottomInnerHaunch[0] = in.BottomInnerHaunch[1] = 0.2;
  const UpliftValues v = ComputeUplift(in, kNoLoads, 0);
  EXPECT_NEAR(v.TopCornerHaunchWeight, 2.205, 1e-12);
  EXPECT_NEAR(v.TopInnerHaunchWeight, 0.98, 1e-12);
  EXPECT_NEAR(v.HaunchArea, 0.26, 1e-12);
  EXPECT_NEAR(v.InnerWall1Weight, 2.7 * 0.3 * 24.5, 1e-12);
  EXPECT_NEAR(v.BoxWeight, 131.32 + 2.7 * 0.3 * 24.5 + 2 * 2.205 + 2 * 0.98, 1e-9);
  // A single cell has no inner haunches even when legs are given.
  in.Cells = 1;
  EXPECT_EQ(ComputeUplift(in, kNoLoads, 0).TopInnerHaunchWeight, 0.0);
}

// Items: downward 10..20 kN/m over 2 m = +30; upward 5 kN/m over 4 m = -20; sideways 0.
// Cases A {+30}, B {-20, 0}, C {+10, -10} (cancels: never governs), D {+5}.
TEST(Uplift, GoverningArbitraryLoads) {
  EXPECT_DOUBLE_EQ(UpliftArbitraryItem(0, 10, 20, 2), 30.0);
  EXPECT_DOUBLE_EQ(UpliftArbitraryItem(1, 5, 5, 4), -20.0);
  EXPECT_DOUBLE_EQ(UpliftArbitraryItem(2, 5, 5, 4), 0.0);
  EXPECT_DOUBLE_EQ(UpliftArbitraryItem(1, 7, 0, 0), -7.0);  // concentrated: the load itself

  double values[4][kUpliftArbitraryItems] = {{30}, {-20, 0}, {10, -10}, {5}};
  const int counts[4] = {1, 2, 2, 1};
  double kept[kUpliftArbitraryItems];
  EXPECT_DOUBLE_EQ(GoverningArbitraryLoads(values, counts, 4, 0, kept), -20.0);
  EXPECT_DOUBLE_EQ(kept[0], -20.0);
  EXPECT_DOUBLE_EQ(GoverningArbitraryLoads(values, counts, 4, 1, kept), -20.0);
  // Only downward totals: ignored with the switch off, the smallest counts with it on.
  const double down[2][kUpliftArbitraryItems] = {{30}, {5}};
  const int downCounts[2] = {1, 1};
  EXPECT_DOUBLE_EQ(GoverningArbitraryLoads(down, downCounts, 2, 0, kept), 0.0);
  EXPECT_DOUBLE_EQ(kept[0], 0.0);
  EXPECT_DOUBLE_EQ(GoverningArbitraryLoads(down, downCounts, 2, 1, kept), 5.0);
  EXPECT_DOUBLE_EQ(kept[0], 5.0);

  // Wd enters Fs: (73.6 + 131.32 - 20) / 156.8 = 1.17934 -> 1.179.
  GoverningArbitraryLoads(values, counts, 4, 0, kept);
  EXPECT_DOUBLE_EQ(ComputeUplift(OneCell(4.0), kept, -20).SafetyFactor, 1.179);
}
