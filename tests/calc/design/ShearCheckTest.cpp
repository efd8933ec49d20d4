#include <gtest/gtest.h>

#include "calc/design/ShearCheck.h"
#include "calc/design/StirrupCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// One cell, SI: top slab 0.5 m on 0.4 m walls, outer cover 100 mm (d = 40 cm), D19 @ 125 outer
// bars; the shear envelope of the top slab runs linearly from +200 kN at the left end to
// -200 kN at the right end over 4 m (points 0.5 m apart).  tau_a1 = 0.23, sigma_sa = 180.
class ShearCheckTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.4;
    for (int s = 0; s < kEndSections; ++s) {
      RebarArrange.CoverEnd[0][s] = 100;
      RebarArrange.CoverEnd[1][s] = 70;
    }
    CheckCornerOut[0].BarDia[0] = 19;
    CheckCornerOut[0].BarPitch[0] = 125;
    AllowStress.TauA1 = 0.23;
    AllowStress.TauA2 = 1.7;
    AllowStress.SigSa = 180;
    StirrupCond.StirrupPitch[0] = 125;
    StirrupCond.StirrupPitch[1] = 150;
    StirrupCond.StirrupPitch[2] = 250;
    StirrupCond.StirrupPitch[3] = 300;
    MemberPoints[0].Count = 9;
    for (int k = 0; k < 9; ++k) {
      MemberPoints[0].Position[k] = 0.5 * k;
      EnvShearMax.Shear[0][k] = 200.0 - 50.0 * k;
      EnvShearMax.CaseCode[0][k] = 2;
    }
    cndC.swShearPos[ShearAtJoint] = 1;
  }
};

// tau = 200 kN / (1000 mm * 400 mm) = 0.5 N/mm^2; alpha = max(1, 2 - 0.5 * 0 / d) = 2;
// tau_a = 0.23 * 2 = 0.46 < 0.5: stirrups.  k = 0.5: Sc = 0.5 * 0.46 * 1000 * 400 = 92 kN,
// S'h = 108 kN, Aw(125) = 1.15 * 108000 * 125 / (180 * 400) = 215.625 mm^2.
TEST_F(ShearCheckTest, CornerNodeWithStirrups) {
  StirrupCond.StirrupCalc = 1;
  CheckShearStresses();
  const ShearBlock& b = ShearResult.Block[0];
  EXPECT_NEAR(b.ShearStress[0], 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(b.IncreaseFactor[0], 2.0);
  EXPECT_NEAR(b.AllowShear[0], 0.46, 1e-12);
  EXPECT_NEAR(b.EffectiveDepth[0], 0.40, 1e-12);
  EXPECT_EQ(b.CaseNumber[0], 3);
  EXPECT_NEAR(b.ConcreteShare[0], 92.0, 1e-9);
  EXPECT_NEAR(b.StirrupShear[0], 108.0, 1e-9);
  EXPECT_NEAR(b.StirrupArea[0][0], 215.625, 1e-9);
  EXPECT_GT(b.ShearStress[0], b.AllowShear[0]);
  EXPECT_EQ(HasStirrupArea(0), 1);
  // An increase factor entered by the user survives the recheck: 0.23 * 1.5 = 0.345.
  ShearResult.Block[0].IncreaseFactor[0] = 1.5;
  RecheckShearStresses();
  EXPECT_NEAR(ShearResult.Block[0].AllowShear[0], 0.345, 1e-12);
  // With diagonal bars (design method 1) tau_a2 is the allowable; the concrete share stays.
  // The upper limit tau_a2 is stored under every method.
  EXPECT_DOUBLE_EQ(ShearResult.Block[0].AllowShearUpper[0], 1.7);
  cndC.ShearMethod = 1;
  RecheckShearStresses();
  EXPECT_DOUBLE_EQ(ShearResult.Block[0].AllowShear[0], 1.7);
  EXPECT_NEAR(ShearResult.Block[0].AllowShearConcrete[0], 0.345, 1e-12);
  EXPECT_DOUBLE_EQ(ShearResult.Block[0].AllowShearUpper[0], 1.7);
}

// Conventional units, the same box with forces in tf: S = 20 tf at the left end,
// d = 40 cm.  tau = |S / d * 10| = 5 kgf/cm^2 against tau_a = 2.3 * 2 = 4.6: stirrups.
// Sc = 0.5 * 4.6 * 100 * 40 = 9200 kgf, S'h = 20000 - 9200 = 10800 kgf,
// Aw(12.5 cm) = 1.15 * 10800 * 12.5 / (1800 * 40) = 2.15625 cm^2.  The range: capacity
// 9.2 / 0.5 = 18.4 tf reached by 20 - 10 x at x = 0.16 m; 0.16 + 0.40 - 0.2 + 0.07 = 0.43 m.
TEST_F(ShearCheckTest, ConventionalUnitsWithStirrupsAndRange) {
  DesignCond.UnitSystem = UnitsConventional;
  AllowStress.TauA1 = 2.3;
  AllowStress.SigSa = 1800;
  for (int k = 0; k < 9; ++k) EnvShearMax.Shear[0][k] = 20.0 - 5.0 * k;
  CheckCornerOut[1] = CheckCornerOut[0];
  StirrupCond.StirrupCalc = StirrupCond.StirrupRange = 1;
  CheckShearStresses();
  const ShearBlock& b = ShearResult.Block[0];
  EXPECT_NEAR(b.ShearStress[0], 5.0, 1e-12);
  EXPECT_NEAR(b.AllowShear[0], 4.6, 1e-12);
  EXPECT_NEAR(b.EffectiveDepth[0], 40.0, 1e-12);
  EXPECT_NEAR(b.ConcreteShare[0], 9.2, 1e-9);
  EXPECT_NEAR(b.StirrupShear[0], 10.8, 1e-9);
  EXPECT_NEAR(b.StirrupArea[0][0], 2.15625, 1e-9);
  const double* v = StirrupRangeResult.Values[0][0];
  EXPECT_NEAR(v[0], 0.16, 1e-9);
  EXPECT_NEAR(v[1], 0.40, 1e-9);
  EXPECT_NEAR(v[4], 0.43, 1e-9);
}

// Two cells, spans 4 m + 4 m: the top slab has 18 points, the inner-wall axis (4 m) twice,
// points 8 (left of the wall, -200 kN) and 9 (right of it, +250 kN).  Section 2 (left of
// the wall) takes the larger of the two: 250 kN, tau = 250 / (1000 * 400) * 1000 = 0.625.
// Section 3 (right of the wall) is skipped without both stirrup switches.
TEST_F(ShearCheckTest, TwoCellsLeftOfTheInnerWallTakesTheLargerShear) {
  DesignCond.CellCount = 2;
  DimBox.Dim[8] = 0.3;
  DimBox.AxisSpan[0] = DimBox.AxisSpan[1] = 4.0;
  MemberPoints[0].Count = 18;
  for (int k = 0; k < 9; ++k) {
    MemberPoints[0].Position[k] = 0.5 * k;
    MemberPoints[0].Position[9 + k] = 4.0 + 0.5 * k;
    EnvShearMax.Shear[0][k] = 200.0 - 50.0 * k;
    EnvShearMax.Shear[0][9 + k] = 250.0 - 62.5 * k;
  }
  CheckCornerOut[2] = CheckCornerOut[0];
  CheckShearStresses();
  const ShearBlock& b = ShearResult.Block[0];
  EXPECT_DOUBLE_EQ(b.Shear[2], 250.0);
  EXPECT_NEAR(b.ShearStress[2], 0.625, 1e-12);
  EXPECT_DOUBLE_EQ(b.Shear[3], 0.0);
  EXPECT_DOUBLE_EQ(b.ShearStress[3], 0.0);
  EXPECT_DOUBLE_EQ(b.Shear[1], -250.0);  // the right end of the second span
}

// Stirrup range of sections 0 and 1: capacity 92 / 0.5 = 184 kN reached by 200 - 100 x at
// x = 0.16 m from either end; L1 = 0.16 + 0.40 - 0.4 / 2 = 0.36; the wall's inner cover
// 0.07: range 0.43 m.
TEST_F(ShearCheckTest, StirrupRangeFromTheCapacityCrossing) {
  CheckCornerOut[1] = CheckCornerOut[0];
  StirrupCond.StirrupCalc = StirrupCond.StirrupRange = 1;
  CheckShearStresses();
  for (int s : {0, 1}) {
    const double* v = StirrupRangeResult.Values[0][s];
    EXPECT_NEAR(v[0], 0.16, 1e-9) << s;
    EXPECT_NEAR(v[1], 0.40, 1e-9) << s;
    EXPECT_NEAR(v[2], 0.36, 1e-9) << s;
    EXPECT_NEAR(v[3], 0.07, 1e-12) << s;
    EXPECT_NEAR(v[4], 0.43, 1e-9) << s;
  }
}

// Arbitrary position 0.8 m: first point beyond it is 1.0 m; of the two points before it
// (0.5 m: 150 kN, 0.0 m: 200 kN) the larger shear governs: 200 kN.  alpha = max(1, 2 - 0.5 *
// 0.8 / 0.4) = 1: tau_a = 0.23.  A position beyond the slab takes its last points.
TEST_F(ShearCheckTest, FurtherPositionAndPositionBeyondTheMember) {
  cndC.swShearPos[ShearAtJoint] = 0;
  cndC.swShearPos[ShearArbitrary] = 1;
  cndC.ShearPos[0] = 0.8;
  cndC.ShearPos[1] = 50.0;
  CheckShearStresses();
  const ShearBlock& b = ShearResult.Block[1];
  EXPECT_DOUBLE_EQ(b.Shear[0], 200.0);
  EXPECT_DOUBLE_EQ(b.IncreaseFactor[0], 1.0);
  EXPECT_NEAR(b.AllowShear[0], 0.23, 1e-12);
  EXPECT_DOUBLE_EQ(b.Shear[1], 200.0);  // walked back to point 0: the last in its direction
}

// The 2d position: 2 * (0.5 - 0.1) = 0.8 m from the joint axis, the same point as the
// arbitrary 0.8 m above; alpha = max(1, 2 - 0.5 * 0.8 / 0.4) = 1 there.
TEST_F(ShearCheckTest, TwoDPositionFromTheJointAxis) {
  cndC.swShearPos[ShearAtJoint] = 0;
  cndC.swShearPos[ShearAt2d] = 1;
  double P[kEndSections];
  ShearCheckPositions(P);
  EXPECT_NEAR(P[0], 0.8, 1e-12);
  CheckShearStresses();
  EXPECT_DOUBLE_EQ(ShearResult.Block[1].Shear[0], 200.0);
  EXPECT_DOUBLE_EQ(ShearResult.Block[1].IncreaseFactor[0], 1.0);
}

// All combinations: two load cases with 100 and 200 kN at the slab's left end; the second
// (tau 0.5 against 0.46) governs section 0 with its code + 1 = 2.  The first alone gives
// tau = 100 / (1000 * 400) * 1000 = 0.25.
TEST_F(ShearCheckTest, AllCombinationsTakeTheLargestRatio) {
  LoadCase.CaseCount = 2;
  for (int k = 0; k < 9; ++k) {
    CaseForce[0][0].Shear[0][k] = 100.0 - 25.0 * k;
    CaseForce[0][1].Shear[0][k] = 200.0 - 50.0 * k;
  }
  CheckShearAllCombinations();
  EXPECT_NEAR(CaseShearResult[0][0].Block[0].ShearStress[0], 0.25, 1e-12);
  const ShearBlock& b = ShearResult.Block[0];
  EXPECT_NEAR(b.ShearStress[0], 0.5, 1e-12);
  EXPECT_EQ(b.CaseNumber[0], 2);
  EXPECT_NEAR(b.AllowShear[0], 0.46, 1e-12);
  EXPECT_DOUBLE_EQ(b.AllowShearUpper[0], 1.7);
  EXPECT_DOUBLE_EQ(b.Shear[0], 200.0);
}

}  // namespace
}  // namespace vek
