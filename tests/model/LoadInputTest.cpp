#include <gtest/gtest.h>

#include <cstring>

#include "model/DesignCond.h"
#include "model/LoadInput.h"

using namespace vek;

namespace {

class LoadInputTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDesignCond(DesignCond, 2); }
  void TearDown() override { InitDesignCond(DesignCond, 2); }
};

}  // namespace

// After a reset: one case "死無" holding only "死荷重(浮力無し)", factor 1.0, names fixed.
TEST_F(LoadInputTest, LoadCaseDefaults) {
  std::memset(&LoadCase, 0x5A, sizeof LoadCase);
  InitLoadCase(LoadCase);
  EXPECT_EQ(LoadCase.CaseCount, 1);
  for (int c = 0; c < 25; ++c) {
    EXPECT_STREQ(LoadCase.CaseName[c], "死無") << c;
    EXPECT_EQ(LoadCase.CaseName[c][50], '\0');
    EXPECT_EQ(LoadCase.UnitSel[c][0], 1) << c;
    for (int k = 1; k < 16; ++k) EXPECT_EQ(LoadCase.UnitSel[c][k], 0) << c << "," << k;
    for (int j = 0; j < 3; ++j) EXPECT_EQ(LoadCase.ImportSel[c][j], 0);
    EXPECT_DOUBLE_EQ(LoadCase.Factor[c], 1.0);
  }
  EXPECT_EQ(LoadCase.FixedNames, 1);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);
  EXPECT_EQ(LoadCase.RegenOnShapeChange, 0);

  // Two initialisations give the same bytes, padding and name tails included.
  LoadCaseRecord other;
  std::memset(&other, 0xA5, sizeof other);
  InitLoadCase(other);
  EXPECT_EQ(std::memcmp(&other, &LoadCase, sizeof other), 0);
}

// keepOuter 1 keeps an outer level of 2.5 and clears the internal heights and names.
TEST_F(LoadInputTest, WaterLevelKeepsOuterLevelOnRequest) {
  WaterLevelRecord rec;
  std::memset(&rec, 0, sizeof rec);
  rec.WaterOutHeight = 2.5;
  rec.InnerWater[2][1] = 1.2;
  std::strcpy(rec.InnerName[0], "内水");
  InitWaterLevel(rec, 1);
  EXPECT_DOUBLE_EQ(rec.WaterOutHeight, 2.5);
  EXPECT_DOUBLE_EQ(rec.InnerWater[2][1], 0.0);
  EXPECT_EQ(rec.InnerName[0][0], '\0');
  EXPECT_EQ(rec.InnerName[0][1], '\0');
  InitWaterLevel(rec, 0);
  EXPECT_DOUBLE_EQ(rec.WaterOutHeight, 0.0);
}

// Wheel rows default to 0.2 m wide at 45 degrees; their horizontal earth pressure is
// considered except under body standard 4.
TEST_F(LoadInputTest, LiveLoadDefaultsPerStandard) {
  struct Row { int standard; int horz; };
  const Row rows[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}};
  for (const Row& row : rows) {
    DesignCond.BodyStandard = row.standard;
    LiveLoadRecord rec;
    std::memset(&rec, 0x33, sizeof rec);
    InitLiveLoad(rec);
    EXPECT_EQ(rec.Name[0], '\0');
    EXPECT_EQ(rec.WheelCount, 0);
    EXPECT_EQ(rec.AutoFlag, 0);
    EXPECT_DOUBLE_EQ(rec.SurchargeV, 0.0);
    EXPECT_DOUBLE_EQ(rec.SurchargeH, 0.0);
    for (int i = 0; i < 10; ++i) {
      EXPECT_DOUBLE_EQ(rec.WheelWidth[i], 0.2);
      EXPECT_DOUBLE_EQ(rec.WheelAngle[i], 45.0);
      EXPECT_EQ(rec.WheelHorz[i], row.horz) << "standard " << row.standard << " row " << i;
      EXPECT_DOUBLE_EQ(rec.WheelX[i], 0.0);
      EXPECT_DOUBLE_EQ(rec.WheelP[i], 0.0);
      EXPECT_EQ(rec.WheelCode[i], 0);
    }
  }
}

// An arbitrary dead-load case starts empty, name and padding included.
TEST_F(LoadInputTest, ArbDeadLoadStartsEmpty) {
  ArbDeadLoadRecord rec;
  std::memset(&rec, 0x44, sizeof rec);
  InitArbDeadLoad(rec);
  ArbDeadLoadRecord zero;
  std::memset(&zero, 0, sizeof zero);
  EXPECT_EQ(std::memcmp(&rec, &zero, sizeof rec), 0);
}

// +15 / -15 degrees on the top slab only, no shrinkage, expansion coefficient 10e-6.
TEST_F(LoadInputTest, TempLoadDefaults) {
  TempLoadRecord rec;
  std::memset(&rec, 0x11, sizeof rec);
  InitTempLoad(rec);
  EXPECT_DOUBLE_EQ(rec.TempChange[0][0], 15.0);
  EXPECT_DOUBLE_EQ(rec.TempChange[1][0], -15.0);
  for (int g = 1; g < 6; ++g) {
    EXPECT_DOUBLE_EQ(rec.TempChange[0][g], 0.0);
    EXPECT_DOUBLE_EQ(rec.TempChange[1][g], 0.0);
  }
  for (int g = 0; g < 6; ++g) EXPECT_DOUBLE_EQ(rec.Shrinkage[g], 0.0);
  EXPECT_DOUBLE_EQ(rec.Alpha, 10.0);
}
