#include <gtest/gtest.h>

#include "calc/design/UpliftCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// One cell, B = 4 m (3.2 m cell, 0.4 m walls), H = 3.5 m (0.4 m slabs), gamma_c 24.5,
// 1.0 m of fill, gamma 18, gamma' 9, gamma_w 9.8, outer water 4.0 m above the bottom.
class UpliftCheckTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.4;
    DimBox.Dim[1] = 2.7;
    DimBox.Dim[3] = 3.2;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.4;
    MatUnitWeight.Gamma[1] = 18;
    MatUnitWeight.Gamma[2] = 9;
    MatUnitWeight.Gamma[3] = 24.5;
    MatUnitWeight.Gamma[4] = 9.8;
    EarthPressure.FillThick = 1.0;
    WaterLevel.WaterOutHeight = 4.0;
    AllowStress.Fsa = 1.2;
    LoadCase.CaseCount = 1;
    LoadCase.UnitSel[0][1] = 1;  // "死荷重(浮力有り)"
  }
};

// Wb = 2 * 39.2 + 2 * 26.46 = 131.32; Ws = (9.0 + 9.4) * 4 = 73.6; Pwb = 4 * 4 * 9.8 = 156.8;
// Fs = 204.92 / 156.8 = 1.30689 -> 1.307.
TEST_F(UpliftCheckTest, OneCellThroughTheRecords) {
  CheckUplift();
  EXPECT_NEAR(UpliftResult.BoxWeight, 131.32, 1e-9);
  EXPECT_NEAR(UpliftResult.TopLoad, 73.6, 1e-9);
  EXPECT_DOUBLE_EQ(UpliftResult.SafetyFactor, 1.307);
  EXPECT_EQ(IsUpliftOk(), 1);
}

// An upward arbitrary load of 10 kN/m^2 over 2 m (-20) and a concentrated upward 5 kN (-5)
// in the buoyancy case govern with the downward switch off: Wd = -25,
// Fs = (204.92 - 25) / 156.8 = 1.14745 -> 1.147 < 1.2.  An item not switched into the check
// and one beyond the set's count do not count.
TEST_F(UpliftCheckTest, GoverningArbitraryLoads) {
  LoadCase.UnitSel[0][2] = 1;
  ArbDeadLoadRecord& a = ArbDeadLoad[0];
  a.Count = 3;
  a.Direction[0] = 1, a.Wa[0] = a.Wb[0] = 10, a.Lb[0] = 2, a.Uplift[0] = 1;
  a.Direction[1] = 1, a.Wa[1] = 5, a.Lb[1] = 0, a.Uplift[1] = 1;
  a.Direction[2] = 1, a.Wa[2] = a.Wb[2] = 50, a.Lb[2] = 1, a.Uplift[2] = 0;
  a.Direction[3] = 1, a.Wa[3] = a.Wb[3] = 50, a.Lb[3] = 1, a.Uplift[3] = 1;
  CheckUplift();
  EXPECT_DOUBLE_EQ(UpliftResult.ArbitraryLoadTotal, -25.0);
  EXPECT_DOUBLE_EQ(UpliftResult.ArbitraryLoads[0], -20.0);
  EXPECT_DOUBLE_EQ(UpliftResult.ArbitraryLoads[1], -5.0);
  EXPECT_DOUBLE_EQ(UpliftResult.SafetyFactor, 1.147);
  EXPECT_EQ(IsUpliftOk(), 0);
  // A case without buoyancy is not examined.
  LoadCase.UnitSel[0][1] = 0;
  CheckUplift();
  EXPECT_DOUBLE_EQ(UpliftResult.ArbitraryLoadTotal, 0.0);
}

// The water level decides the check (Wb = 131.32, B = 4, H = 3.5, 1.0 m of fill over it):
//  - at the ground surface, hw = 4.5: all fill submerged, Ws = 1.0 (9 + 9.8) 4 = 75.2,
//    Pwb = 4 * 4.5 * 9.8 = 176.4, Fs = 206.52 / 176.4 = 1.17075 -> 1.171 < 1.2: NG, and OK
//    once Fsa is 1.171 itself;
//  - below the box top, hw = 2.0: all fill dry, Ws = 18 * 4 = 72, Pwb = 78.4,
//    Fs = 203.32 / 78.4 = 2.59337 -> 2.593: OK;
//  - no outer water: Fs = 0 and the check passes (it is not shown).
// In conventional units (every unit weight / 10: 2.45, 1.8, 0.9, 0.98) Fs is the same 1.307.
TEST_F(UpliftCheckTest, WaterLevelFailingPassingAndUnits) {
  WaterLevel.WaterOutHeight = 4.5;
  CheckUplift();
  EXPECT_NEAR(UpliftResult.TopLoad, 75.2, 1e-9);
  EXPECT_NEAR(UpliftResult.UpliftPressure, 176.4, 1e-9);
  EXPECT_DOUBLE_EQ(UpliftResult.SafetyFactor, 1.171);
  EXPECT_EQ(IsUpliftOk(), 0);
  AllowStress.Fsa = 1.171;
  EXPECT_EQ(IsUpliftOk(), 1);
  AllowStress.Fsa = 1.2;

  WaterLevel.WaterOutHeight = 2.0;
  CheckUplift();
  EXPECT_NEAR(UpliftResult.TopLoad, 72.0, 1e-9);
  EXPECT_DOUBLE_EQ(UpliftResult.SafetyFactor, 2.593);
  EXPECT_EQ(IsUpliftOk(), 1);

  WaterLevel.WaterOutHeight = 0.0;
  CheckUplift();
  EXPECT_EQ(UpliftResult.SafetyFactor, 0.0);
  EXPECT_EQ(IsUpliftOk(), 1);

  DesignCond.UnitSystem = UnitsConventional;
  MatUnitWeight.Gamma[1] = 1.8;
  MatUnitWeight.Gamma[2] = 0.9;
  MatUnitWeight.Gamma[3] = 2.45;
  MatUnitWeight.Gamma[4] = 0.98;
  WaterLevel.WaterOutHeight = 4.0;
  CheckUplift();
  EXPECT_NEAR(UpliftResult.BoxWeight, 13.132, 1e-9);
  EXPECT_DOUBLE_EQ(UpliftResult.SafetyFactor, 1.307);
  EXPECT_EQ(IsUpliftOk(), 1);
}

}  // namespace
}  // namespace vek
