#include <gtest/gtest.h>

#include "calc/design/LapSplice.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

TEST(LapSpliceRounding, MultiplesAndSteps) {
  EXPECT_DOUBLE_EQ(RoundUpToMultiple(10.00000000001, 1), 10.0);
  EXPECT_DOUBLE_EQ(RoundUpToMultiple(11, 1), 20.0);
  EXPECT_DOUBLE_EQ(RoundUpToMultiple(-11, 1), -20.0);
  EXPECT_DOUBLE_EQ(RoundUpToMultiple(618.75, 1), 620.0);  // La = 22 * 180 / (4 * 1.6)
  EXPECT_DOUBLE_EQ(RoundUpToStep(12345.6, 5, 2), 12500.0);
  EXPECT_DOUBLE_EQ(RoundUpToStep(12500.0, 5, 2), 12500.0);   // already a step
  EXPECT_DOUBLE_EQ(RoundUpToStep(12000.0004, 5, 2), 12000.0);  // within 0.001 of a step
  EXPECT_DOUBLE_EQ(RoundUpToStep(12600.0, 5, 2), 13000.0);
  // Just below a multiple of 1000: counts as that multiple after rounding to 0.1 mm.
  EXPECT_DOUBLE_EQ(RoundUpToStep(12999.97, 5, 2), 13000.0);
  EXPECT_DOUBLE_EQ(RoundDownToStep(9250.0, 5, 2), 9000.0);
  EXPECT_DOUBLE_EQ(RoundDownToStep(9700.0, 5, 2), 9500.0);
  EXPECT_DOUBLE_EQ(RoundUpToStep(1542.0, 5, 1), 1550.0);
  EXPECT_DOUBLE_EQ(RoundUpToStep(1792.0, 5, 1), 1800.0);
}

using LapSpliceTest = CheckRecordsTest;

// Box 5.0 x 4.0 m (slabs and walls 0.5 m), covers 100 mm, D22 top and bottom (bend radius
// 55 -> 60 mm), sigma_sa 180, tau_oa 1.6, alpha 1:
// La = 22 * 180 / 6.4 = 618.75 -> 620; sum L = 2 (8600 - 120 (2 - pi/2) + 620) = 18336.99
// -> 18337; standard 18500; halves 9000 (upper, equal diameters) and 9500;
// L'a = (18500 - 18337) / 2 + 620 = 701.5 -> 702; slab pieces 4800 - 120 = 4680;
// arcs round(60 pi / 2) = 94; avoid 1000 - 100 = 900; x = (9000 - 4680 - 188) / 2 + 60 - 1602
// = 524 and (9500 - 4868) / 2 + 60 - 1602 = 774; walls 2066 - 524 = 1542 -> 1550 (rest 2582)
// and 2316 - 524 = 1792 -> 1800 (rest 2832).
void SetOneCellBox() {
  DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
  DimBox.Dim[1] = 3.0;
  DimBox.Dim[3] = 4.0;
  DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
  for (int s = 0; s < kEndSections; ++s) RebarArrange.CoverEnd[0][s] = 100;
  RebarArrange.BendRadius[5] = 55;  // D22
  CheckCornerOut[0].BarDia[0] = 22;
  CheckCornerOut[10].BarDia[0] = 22;
  AllowStress.SigSaLap = 180;
  AllowStress.TauOa = 1.6;
  AllowStress.LapFactor = 1.0;
}

TEST_F(LapSpliceTest, PeripheralBarsOfAOneCellBox) {
  SetOneCellBox();
  ComputeLapSplices();
  const LapSpliceRecord& r = LapSpliceResult;
  EXPECT_DOUBLE_EQ(r.LapLength, 620.0);
  EXPECT_DOUBLE_EQ(r.BendRadius[0], 60.0);
  EXPECT_DOUBLE_EQ(r.RequiredLength, 18337.0);
  EXPECT_DOUBLE_EQ(r.StandardLength, 18500.0);
  EXPECT_DOUBLE_EQ(r.HalfLength[0], 9000.0);
  EXPECT_DOUBLE_EQ(r.HalfLength[1], 9500.0);
  EXPECT_DOUBLE_EQ(r.ActualLapLength, 702.0);
  EXPECT_DOUBLE_EQ(r.ArcLength[0], 94.0);
  EXPECT_DOUBLE_EQ(r.SlabLength[1], 4680.0);
  EXPECT_DOUBLE_EQ(r.MinShift, 524.0);
  EXPECT_DOUBLE_EQ(r.WallLength[0], 1550.0);
  EXPECT_DOUBLE_EQ(r.Remainder[0], 2582.0);
  EXPECT_DOUBLE_EQ(r.WallLength[1], 1800.0);
  EXPECT_DOUBLE_EQ(r.Remainder[1], 2832.0);
  EXPECT_DOUBLE_EQ(r.ClearHeight, 3800.0);
  EXPECT_DOUBLE_EQ(r.ClearWidth, 4800.0);
}

// The same box with the lap factor 1.5: La = 1.5 * 618.75 = 928.125 -> 930;
// sum L = 2 (8600 - 120 (2 - pi/2) + 930) = 18956.99 -> 18957; standard 19000, halves 9500
// and 9500; L'a = (19000 - 18957) / 2 + 930 = 951.5 -> 952.  Conventional allowables (x10,
// kgf/cm^2) give the same record: the lap length is a ratio of stresses.
TEST_F(LapSpliceTest, LapFactorAndUnits) {
  SetOneCellBox();
  AllowStress.LapFactor = 1.5;
  ComputeLapSplices();
  const LapSpliceRecord si = LapSpliceResult;
  EXPECT_DOUBLE_EQ(si.LapLength, 930.0);
  EXPECT_DOUBLE_EQ(si.RequiredLength, 18957.0);
  EXPECT_DOUBLE_EQ(si.StandardLength, 19000.0);
  EXPECT_DOUBLE_EQ(si.HalfLength[0], 9500.0);
  EXPECT_DOUBLE_EQ(si.HalfLength[1], 9500.0);
  EXPECT_DOUBLE_EQ(si.ActualLapLength, 952.0);
  DesignCond.UnitSystem = UnitsConventional;
  AllowStress.SigSaLap = 1800;
  AllowStress.TauOa = 16;
  ComputeLapSplices();
  EXPECT_DOUBLE_EQ(LapSpliceResult.LapLength, si.LapLength);
  EXPECT_DOUBLE_EQ(LapSpliceResult.RequiredLength, si.RequiredLength);
  EXPECT_DOUBLE_EQ(LapSpliceResult.ActualLapLength, si.ActualLapLength);
  EXPECT_DOUBLE_EQ(LapSpliceResult.WallLength[0], si.WallLength[0]);
  EXPECT_DOUBLE_EQ(LapSpliceResult.WallLength[1], si.WallLength[1]);
}

}  // namespace
}  // namespace vek
