#include <gtest/gtest.h>

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInputTLoad.h"
#include "model/SupportRecords.h"

using namespace vek;

namespace {

// One-cell box, walls 0.5 m, inner width 4.0 m, top slab 0.4 m, cover 0.6 m; T load
// (rear 100 kN, front 25 kN, uniform 10 kN/m²), no rear-wheel reduction, front wheel off,
// wheels on the top surface, uniform load from 3.0 m of cover.
class TLoadTest : public ::testing::Test {
 protected:
  static void Reset() {
    InitDesignCond(DesignCond, 0);
    InitDimBox(DimBox);
    InitOptD(optD, 2);
    InitEarthPressure(EarthPressure);
    InitWheelLoadTable(WheelLoadTable);
    for (LiveLoadRecord& rec : LiveLoad) InitLiveLoad(rec);
    for (LiveLoadRecord& rec : LiveLoadGen) InitLiveLoad(rec);
  }
  void TearDown() override { Reset(); }
  void SetUp() override {
    Reset();
    std::memset(&WheelLoadTable, 0, sizeof WheelLoadTable);
    const double rear[7] = {100, 24, 32, 40, 56, 80, 60};
    const double front[7] = {25, 6, 8, 10, 14, 20, 0};
    const double uniform[7] = {10, 3, 4, 5, 7, 10, 10};
    std::memcpy(WheelLoadTable.RearP, rear, sizeof rear);
    std::memcpy(WheelLoadTable.FrontP, front, sizeof front);
    std::memcpy(WheelLoadTable.UniformP, uniform, sizeof uniform);

    DesignCond.CellCount = 1;
    DimBox.Dim[0] = 0.4;
    DimBox.Dim[1] = 3.0;
    DimBox.Dim[2] = 0.4;
    DimBox.Dim[3] = 4.0;
    DimBox.Dim[6] = 0.5;
    DimBox.Dim[7] = 0.5;
    UpdateAxisSpans(DimBox, 1);
    EarthPressure.CoverDepth = 0.6;
    optD.TLoadKind = 0;
    optD.RearReduction = 0;
    optD.FrontWheel = 0;
    optD.WheelLevel = 0;
    optD.AxleDist = 0;
    optD.RearWheelPos = 0;
    optD.UniformCoverDepth = 3.0;
  }
};

constexpr double kB = 100.0 / 2.75;  // rear line load of the T load, 36.36 kN/m

}  // namespace

// At or beyond the uniform-load depth only record 0 is produced, with both surcharges, and
// the selection holds unit loads 0 and 6 in load case 0 alone.
TEST_F(TLoadTest, DeepCoverGivesUniformSurchargeOnly) {
  EarthPressure.CoverDepth = 3.0;
  int sel[kLoadCaseMax][kUnitLoadCount];
  std::memset(sel, 0x01, sizeof sel);
  EXPECT_EQ(BuildTLoadWheels(sel), 1);
  EXPECT_DOUBLE_EQ(LiveLoadGen[0].SurchargeV, 10.0);
  EXPECT_DOUBLE_EQ(LiveLoadGen[0].SurchargeH, 10.0);
  EXPECT_EQ(LiveLoadGen[0].WheelCount, 0);
  EXPECT_EQ(LiveLoadGen[0].AutoFlag, 1);
  EXPECT_EQ(LiveLoadGen[1].AutoFlag, 0);
  for (int c = 0; c < kLoadCaseMax; ++c)
    for (int k = 0; k < kUnitLoadCount; ++k)
      EXPECT_EQ(sel[c][k], (c == 0 && (k == 0 || k == 6)) ? 1 : 0) << c << "," << k;

  // The wheel level on the top-slab axis adds half the slab: 2.8 + 0.2 reaches 3.0.
  for (LiveLoadRecord& rec : LiveLoadGen) InitLiveLoad(rec);
  EarthPressure.CoverDepth = 2.8;
  optD.WheelLevel = 1;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 1);
}

// One cell, centre (0.5 + 4.0 + 0.5) / 2 = 2.5 m: two vehicles facing opposite ways, then
// the horizontal surcharge.  With the front wheel and a 6 m axle distance the front rows lie
// at 8.5 m and -3.5 m and carry 25/100 of the rear line load.
TEST_F(TLoadTest, OneCellVehiclesWithFrontWheel) {
  optD.FrontWheel = 1;
  int sel[kLoadCaseMax][kUnitLoadCount];
  EXPECT_EQ(BuildTLoadWheels(sel), 3);
  struct Row { int rec; double rearX, frontX; };
  for (const Row& row : {Row{0, 2.5, 8.5}, Row{1, 2.5, -3.5}}) {
    const LiveLoadRecord& r = LiveLoadGen[row.rec];
    EXPECT_EQ(r.WheelCount, 2);
    EXPECT_EQ(r.WheelCode[0], 101);
    EXPECT_DOUBLE_EQ(r.WheelX[0], row.rearX);
    EXPECT_DOUBLE_EQ(r.WheelP[0], kB);
    EXPECT_EQ(r.WheelCode[1], 201);
    EXPECT_DOUBLE_EQ(r.WheelX[1], row.frontX);
    EXPECT_DOUBLE_EQ(r.WheelP[1], kB * 0.25);
    EXPECT_DOUBLE_EQ(r.WheelWidth[1], 0.2);
    EXPECT_DOUBLE_EQ(r.WheelAngle[1], 45.0);
    EXPECT_EQ(r.WheelHorz[1], 1);
    EXPECT_EQ(r.AutoFlag, 1);
    EXPECT_DOUBLE_EQ(r.SurchargeH, 0.0);
  }
  EXPECT_EQ(LiveLoadGen[2].WheelCount, 0);
  EXPECT_DOUBLE_EQ(LiveLoadGen[2].SurchargeH, 10.0);
  EXPECT_DOUBLE_EQ(LiveLoadGen[2].SurchargeV, 0.0);
  EXPECT_EQ(LiveLoadGen[2].AutoFlag, 1);
  EXPECT_EQ(LiveLoadGen[3].AutoFlag, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sel[i][0], 1);
    EXPECT_EQ(sel[i][6 + i], 1);
  }
  EXPECT_EQ(sel[3][0], 0);
}

// "ＴＴ－４３": two rear rows 1.55 m apart centred on the cell, no front wheel even when it is
// on; rear line load 60 / 2.75.
TEST_F(TLoadTest, TT43PlacesTwoRearRows) {
  optD.TLoadKind = 6;
  optD.FrontWheel = 1;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 3);
  const LiveLoadRecord& r = LiveLoadGen[1];
  EXPECT_EQ(r.WheelCount, 2);
  EXPECT_EQ(r.WheelCode[0], 107);
  EXPECT_EQ(r.WheelCode[1], 107);
  EXPECT_DOUBLE_EQ(r.WheelX[0], 1.725);  // 2.5 - 0.775
  EXPECT_DOUBLE_EQ(r.WheelX[1], 3.275);  // 1.725 + 1.55
  EXPECT_DOUBLE_EQ(r.WheelP[0], 60.0 / 2.75);
  EXPECT_DOUBLE_EQ(r.WheelP[1], 60.0 / 2.75);
}

// Three cells with the axis-centre rule: wall 0.4 m, axis spans 3.0, 3.5, 4.0 m give the
// centres 1.7, 4.95 and 8.7 m; four vehicles and the surcharge record.
TEST_F(TLoadTest, ThreeCellsAxisCentres) {
  DesignCond.CellCount = 3;
  DimBox.Dim[6] = 0.4;
  DimBox.AxisSpan[0] = 3.0;
  DimBox.AxisSpan[1] = 3.5;
  DimBox.AxisSpan[2] = 4.0;
  optD.RearWheelPos = 1;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 5);
  const double x[4] = {1.7, 4.95, 4.95, 8.7};  // (0.4+3)/2, 3+(0.4+3.5)/2, ..., 6.5+(0.4+4)/2
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(LiveLoadGen[r].WheelCount, 1) << r;
    EXPECT_NEAR(LiveLoadGen[r].WheelX[0], x[r], 1e-12) << r;
    EXPECT_EQ(LiveLoadGen[r].AutoFlag, 1);
  }
  EXPECT_DOUBLE_EQ(LiveLoadGen[4].SurchargeH, 10.0);
  EXPECT_EQ(LiveLoadGen[4].WheelCount, 0);
}

// Two cells with walls included: cell 1 centre (0.5 + 4.0 + 0.3) / 2 = 2.4, cell 2 centre
// 0.5 + 4.0 + (0.3 + 3.0 + 0.5) / 2 = 6.4.  The rear reduction (cover 1.2 m) applies 0.9, and
// standard 4 leaves the wheels' horizontal earth pressure off.
TEST_F(TLoadTest, TwoCellsReductionAndStandard4) {
  DesignCond.CellCount = 2;
  DesignCond.BodyStandard = 4;
  DimBox.Dim[4] = 3.0;
  DimBox.Dim[8] = 0.3;
  EarthPressure.CoverDepth = 1.2;
  optD.RearReduction = 1;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 3);
  EXPECT_DOUBLE_EQ(LiveLoadGen[0].WheelX[0], 2.4);
  EXPECT_DOUBLE_EQ(LiveLoadGen[1].WheelX[0], 6.4);
  EXPECT_DOUBLE_EQ(LiveLoadGen[0].WheelP[0], kB * 0.9);
  EXPECT_EQ(LiveLoadGen[0].WheelHorz[0], 0);
}

TEST_F(TLoadTest, OutsideTheTablesNothingIsBuilt) {
  DesignCond.CellCount = 4;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 0);
  DesignCond.CellCount = 1;
  optD.TLoadKind = 7;
  EXPECT_EQ(BuildTLoadWheels(nullptr), 0);
  for (const LiveLoadRecord& rec : LiveLoadGen) EXPECT_EQ(rec.AutoFlag, 0);

  LiveLoadRecord rec;
  InitLiveLoad(rec);
  SetWheelRow(rec, 10, 101, 1.0, 1.0);
  SetWheelRow(rec, -1, 101, 1.0, 1.0);
  EXPECT_EQ(rec.WheelCount, 0);
}

// Replace-only leaves a user-made case alone and replaces the automatic ones; otherwise every
// record the generation produced is copied.
TEST_F(TLoadTest, RegenerateRespectsUserCases) {
  std::strcpy(LiveLoad[0].Name, "user");
  LiveLoad[0].WheelCount = 1;
  LiveLoad[1].AutoFlag = 1;
  LiveLoad[5].AutoFlag = 1;  // automatic before, not produced now: becomes the reset record
  EXPECT_EQ(RegenerateTLoadWheels(1), 0);
  EXPECT_STREQ(LiveLoad[0].Name, "user");
  EXPECT_EQ(LiveLoad[0].AutoFlag, 0);
  EXPECT_EQ(std::memcmp(&LiveLoad[1], &LiveLoadGen[1], sizeof(LiveLoadRecord)), 0);
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelX[0], 2.5);
  EXPECT_EQ(LiveLoad[5].AutoFlag, 0);
  EXPECT_EQ(LiveLoad[2].AutoFlag, 0);  // not automatic before: kept

  EXPECT_EQ(RegenerateTLoadWheels(0), 0);
  EXPECT_EQ(LiveLoad[0].AutoFlag, 1);
  EXPECT_DOUBLE_EQ(LiveLoad[2].SurchargeH, 10.0);
  EXPECT_EQ(LiveLoad[3].AutoFlag, 0);
}

TEST(ConventionalScope, ConditionsAndDimensions) {
  DesignCondRecord cond;
  InitDesignCond(cond, 0);
  cond.BodyStandard = 4;
  cond.CellCount = 2;
  cond.SupportType = 2;
  EXPECT_EQ(CheckConventionalConditions(cond), 3);
  cond.CellCount = 1;
  EXPECT_EQ(CheckConventionalConditions(cond), 1);
  cond.SupportType = 0;
  EXPECT_EQ(CheckConventionalConditions(cond), 0);
  cond.CellCount = 3;
  cond.BodyStandard = 0;
  EXPECT_EQ(CheckConventionalConditions(cond), 0);

  InitDesignCond(DesignCond, 0);
  DesignCond.BodyStandard = 4;
  DimBoxRecord dim;
  InitDimBox(dim);
  dim.Dim[3] = 6.5;
  dim.Dim[1] = 5.0;
  EXPECT_EQ(CheckConventionalDimensions(dim), 0);
  dim.Dim[3] = 6.6;
  EXPECT_EQ(CheckConventionalDimensions(dim), 11);
  dim.Dim[3] = 6.5;
  dim.Dim[1] = 5.1;
  EXPECT_EQ(CheckConventionalDimensions(dim), 11);
  DesignCond.CellCount = 2;
  EXPECT_EQ(CheckConventionalDimensions(dim), 12);
  DesignCond.BodyStandard = 0;
  EXPECT_EQ(CheckConventionalDimensions(dim), 0);
  InitDesignCond(DesignCond, 0);
}
