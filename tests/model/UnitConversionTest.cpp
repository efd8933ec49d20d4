#include "model/UnitConversion.h"

#include <gtest/gtest.h>

#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResetInput.h"

using namespace vek;

namespace {

class UnitConversionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); }
  void TearDown() override { ResetAllInput(2); }

  // Stores the new unit system and converts, as the design-conditions command does.
  void SwitchTo(int unit) {
    DesignCond.UnitSystem = unit;
    ConvertUnitSystem(unit);
  }
};

// Strength classes: 210..400 kgf/cm2 <-> 21..40 N/mm2 (NEXCO 240, 300 <-> 24, 30; the H21
// guide adds 36 <-> 350 and 50 <-> 500).
TEST_F(UnitConversionTest, StrengthRows) {
  struct Row {
    double strength;
    int newUnit;
    int standard;
    int row;
  } rows[] = {
      {24.0, UnitsConventional, StandardH11, 1},
      {25.0, UnitsConventional, StandardH11, 0},   // not a class
      {40.0, UnitsConventional, StandardUser, 5},
      {350.0, UnitsSI, StandardTypical, 4},
      {30.0, UnitsConventional, StandardNexco, 1},
      {21.0, UnitsConventional, StandardNexco, 0},  // not a NEXCO class
      {36.0, UnitsConventional, StandardH21, 4},
      {50.0, UnitsConventional, StandardH21, 6},
      {500.0, UnitsSI, StandardH21, 6},
      {350.0, UnitsSI, StandardH21, 4},
      {36.0, UnitsConventional, StandardH11, 0},   // 36 is a class of the H21 guide only
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FindStrengthRow(r.strength, r.newUnit, r.standard), r.row)
        << r.strength << " standard " << r.standard;
  }
}

// The wing strength presets are the same classes as the box's, so the wing allowables are
// carried over by the same rows.
TEST_F(UnitConversionTest, WingPresetsFollowTheBoxStrengthClasses) {
  for (int s = 0; s < kDesignStandardCount; ++s) {
    DesignCond.WingStandard = s;
    ASSERT_EQ(WingAllowPresetCount(s), AllowStressColumnCount(s));
    for (int u = 0; u < 2; ++u) {
      DesignCond.UnitSystem = u;
      for (int i = 0; i < AllowStressColumnCount(s); ++i) {
        WingAllowRecord w;
        InitWingAllow(w, i);
        EXPECT_EQ(w.Value[WingSigmaCk], ConcreteStrengthOption(s, u, i)) << s << u << i;
      }
    }
  }
}

// SI -> conventional -> SI of an H21 design at 36 N/mm2 (box) and 50 N/mm2 (wings): the
// strengths come back, the other unit-dependent values take the new system's defaults.
TEST_F(UnitConversionTest, RoundTripOfAnH21Design) {
  DesignCond.BodyStandard = StandardH21;
  DesignCond.WingStandard = StandardH21;
  InitAllowStress(AllowStress, 4);
  InitWingAllow(WingAllow, 6);
  ASSERT_EQ(AllowStress.Sck, 36.0);
  ASSERT_EQ(WingAllow.Value[WingSigmaCk], 50.0);
  SupportSpring.PileCount = 2;
  SupportSpring.PileX[0] = 1.5;
  SupportSpring.PileX[1] = 4.5;
  SupportSpring.PileKv[0] = 3.0e5;
  SupportSpring.PileKh[1] = 2.0e4;
  SupportSpring.GroundKv[2] = 5.0e4;
  EarthPressure.Surcharge[1] = 10.0;
  EarthPressure.FillThick = 1.2;
  DimBox.Dim[0] = 0.4;
  WaterLevel.WaterOutHeight = 2.5;
  LongData.ArbWa[0] = 12.0;
  LongData.PileX[0] = 3.0;
  WingWind[1].WindLoad = 3.0;
  WingWind[1].PostPitch = 2.5;
  WingSection[2].ArbMoment[0] = 40.0;
  LiveLoad[3].WheelCount = 2;

  SwitchTo(UnitsConventional);
  EXPECT_EQ(AllowStress.Sck, 350.0);        // row 4 of the H21 classes
  EXPECT_EQ(AllowStress.SigCa, 115.0);      // its allowable compression in kgf/cm2
  EXPECT_EQ(WingAllow.Value[WingSigmaCk], 500.0);
  EXPECT_EQ(WingAllow.Value[WingSigmaSa], 1800.0);
  EXPECT_EQ(SupportSpring.PileCount, 2);
  EXPECT_EQ(SupportSpring.PileX[1], 4.5);
  EXPECT_EQ(SupportSpring.PileKv[0], 0.0);
  EXPECT_EQ(SupportSpring.PileKh[1], 0.0);
  EXPECT_EQ(SupportSpring.GroundKv[2], 0.0);
  EXPECT_EQ(EarthPressure.Surcharge[1], 0.0);
  EXPECT_EQ(EarthPressure.FillThick, 1.2);
  // Conventional unit weights 2.3, 1.8, 0.9, 2.5, 1.0 tf/m3.
  EXPECT_EQ(MatUnitWeight.Gamma[0], 2.3);
  EXPECT_EQ(MatUnitWeight.Gamma[3], 2.5);
  EXPECT_EQ(MatUnitWeight.Gamma[4], 1.0);
  EXPECT_EQ(ApproachSlab[0].SigCa, 70.0);
  EXPECT_EQ(ApproachSlab[1].SigSa, 1800.0);
  EXPECT_EQ(DirectFound.Qa, 30.0);          // 30 tf/m
  EXPECT_EQ(WingLiveLoad.WheelLoad[0], 10.0);  // T load 10 tf
  EXPECT_EQ(WingWind[1].WindLoad, 0.0);
  EXPECT_EQ(WingWind[1].PostPitch, 2.5);
  EXPECT_EQ(WingSection[2].ArbMoment[0], 0.0);
  EXPECT_EQ(WingCond[0].Surcharge, 1.0);    // 1.0 tf/m2
  EXPECT_EQ(LongData.ArbWa[0], 0.0);
  EXPECT_EQ(LongData.PileX[0], 3.0);
  EXPECT_EQ(LiveLoad[3].WheelCount, 0);
  EXPECT_EQ(DimBox.Dim[0], 0.4);
  EXPECT_EQ(WaterLevel.WaterOutHeight, 2.5);

  SwitchTo(UnitsSI);
  EXPECT_EQ(AllowStress.Sck, 36.0);
  EXPECT_EQ(AllowStress.SigCa, 12.0);
  EXPECT_EQ(WingAllow.Value[WingSigmaCk], 50.0);
  EXPECT_EQ(MatUnitWeight.Gamma[0], 22.5);  // SI 22.5, 18.0, 9.0, 24.5, 9.8 kN/m3
  EXPECT_EQ(MatUnitWeight.Gamma[4], 9.8);
  EXPECT_EQ(ApproachSlab[0].SigCa, 7.0);
  EXPECT_EQ(ApproachSlab[0].SigSa, 180.0);
  EXPECT_EQ(DirectFound.Qa, 300.0);
  EXPECT_EQ(WingLiveLoad.WheelLoad[0], 100.0);
  EXPECT_EQ(WingCond[0].Surcharge, 10.0);
}

TEST_F(UnitConversionTest, StrengthOutsideTheClassesFallsToTheFirstRow) {
  DesignCond.BodyStandard = StandardNexco;
  InitAllowStress(AllowStress, 0);
  AllowStress.Sck = 21.0;  // not a NEXCO class
  SwitchTo(UnitsConventional);
  EXPECT_EQ(AllowStress.Sck, 240.0);
  SupportSpring.PileCount = 99;  // out of range: bounded, no overrun
  SwitchTo(UnitsSI);
  EXPECT_EQ(AllowStress.Sck, 24.0);
}

}  // namespace
