#include <gtest/gtest.h>

#include <cstring>

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

using namespace vek;

namespace {

// Box body H11 (soil above groundwater 18.0 kN/m³ or 1.8 tf/m³), no box shape entered.
class WingRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitAllowStress(AllowStress, 0);
    InitMatUnitWeight(MatUnitWeight);
    InitRebarArrange(RebarArrange, 0);
    ClearBoxRebarUsed();
    ClearWingRebarUsed();
  }
  static void SetUnits(int units) {
    DesignCond.UnitSystem = units;
    InitMatUnitWeight(MatUnitWeight);
  }
};

}  // namespace

TEST_F(WingRecordsTest, WingCondDefaultsPerWingStandardAndUnits) {
  struct Row {
    int standard, units;
    double k, gamma, phi, q;
    int divisions, corner, live;
  };
  const Row rows[] = {
      {0, 0, 0.5, 18.0, 0, 10.0, 0, 0, 0}, {0, 1, 0.5, 1.8, 0, 1.0, 0, 0, 0},
      {1, 0, 0.5, 18.0, 0, 10.0, 0, 0, 0}, {2, 0, 0.0, 18.0, 30, 0.0, 20, 1, 1},
      {2, 1, 0.0, 1.8, 30, 0.0, 20, 1, 1}, {3, 1, 0.5, 1.8, 0, 1.0, 0, 0, 0},
      {4, 0, 0.5, 18.0, 0, 10.0, 0, 0, 0}, {4, 1, 0.5, 1.8, 0, 1.0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "wing standard " << row.standard << " units " << row.units);
    DesignCond.WingStandard = row.standard;
    SetUnits(row.units);
    WingCondRecord rec;
    std::memset(&rec, 0x2D, sizeof rec);
    InitWingCond(rec, 0);
    EXPECT_EQ(rec.Title[0], '\0');
    EXPECT_EQ(rec.Title[50], '\0');
    EXPECT_DOUBLE_EQ(rec.EarthCoefK, row.k);
    EXPECT_DOUBLE_EQ(rec.SoilGamma, row.gamma);
    EXPECT_DOUBLE_EQ(rec.SoilPhi, row.phi);
    EXPECT_DOUBLE_EQ(rec.Surcharge, row.q);
    EXPECT_DOUBLE_EQ(rec.Alpha1, 1.0);
    EXPECT_DOUBLE_EQ(rec.Alpha2, 1.0);
    EXPECT_EQ(rec.ArbPosCount, 0);
    EXPECT_EQ(rec.DirectWidth, 0);
    EXPECT_EQ(rec.Divisions, row.divisions);
    EXPECT_EQ(rec.CornerCheck, row.corner);
    EXPECT_EQ(rec.LiveLoadOn, row.live);
    EXPECT_EQ(rec.OtherLoad, 0);
    EXPECT_EQ(rec.AnchorCalc, 0);
    EXPECT_EQ(rec.ReinfCalc, 0);
    EXPECT_EQ(rec.OutputRoot, 1);
    EXPECT_EQ(rec.OutputHaunchEnd, 1);
  }
}

// A unit change refreshes γ and, except for NEXCO wings, q; the user's other values stay.
TEST_F(WingRecordsTest, WingCondPartialRefreshesUnitValues) {
  for (int standard : {0, 2}) {
    DesignCond.WingStandard = standard;
    SetUnits(0);
    WingCondRecord rec;
    InitWingCond(rec, 0);
    rec.Surcharge = 12.0;
    rec.Alpha1 = 1.5;
    rec.ArbPosCount = 2;
    SetUnits(1);
    InitWingCond(rec, 1);
    EXPECT_DOUBLE_EQ(rec.SoilGamma, 1.8);
    EXPECT_DOUBLE_EQ(rec.Surcharge, standard == 2 ? 12.0 : 1.0);
    EXPECT_DOUBLE_EQ(rec.Alpha1, 1.5);
    EXPECT_EQ(rec.ArbPosCount, 2);
  }
}

// Hb is the box height 0.5 + 3.0 + 0.6; NEXCO wings take Tb from the wall on their side.
TEST_F(WingRecordsTest, DimWingFromTheBox) {
  DimWingRecord rec;
  InitDimWing(rec, 0);
  EXPECT_DOUBLE_EQ(rec.Dim[WingH1], 0.0);  // a new document has no wing
  EXPECT_DOUBLE_EQ(rec.Dim[WingHb], 0.0);  // and no box shape yet

  DimBox.Dim[0] = 0.5;
  DimBox.Dim[1] = 3.0;
  DimBox.Dim[2] = 0.6;
  DimBox.Dim[6] = 0.45;
  DimBox.Dim[7] = 0.55;
  struct Row { int standard, side; double tb; };
  const Row rows[] = {{2, 0, 0.45}, {2, 1, 0.55}, {2, 2, 0.45}, {2, 3, 0.55},
                      {0, 0, 0.0},  {0, 1, 0.0},  {4, 3, 0.0}};
  for (const Row& row : rows) {
    DesignCond.WingStandard = row.standard;
    std::memset(&rec, 0x19, sizeof rec);
    InitDimWing(rec, row.side);
    EXPECT_DOUBLE_EQ(rec.Dim[WingHb], 4.1);
    EXPECT_DOUBLE_EQ(rec.Dim[WingTb], row.tb) << row.standard << "/" << row.side;
    for (int k : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_DOUBLE_EQ(rec.Dim[k], 0.0);
  }
}

TEST_F(WingRecordsTest, SectionSlopeAndWindDefaultsAndPartialResets) {
  WingSectionRecord sec;
  std::memset(&sec, 0x21, sizeof sec);
  InitWingSection(sec, 0);
  EXPECT_DOUBLE_EQ(sec.Beta, 1.2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(sec.SecDist[i], 0.0);
    EXPECT_DOUBLE_EQ(sec.EffWidth[i], 0.0);
  }
  sec.SecDist[1] = 0.3;
  sec.ArbMoment[1] = 5.0;
  sec.ArbShear[2] = 7.0;
  sec.EffWidth[1] = 1.1;
  sec.Beta = 1.5;
  InitWingSection(sec, 1);
  EXPECT_DOUBLE_EQ(sec.ArbMoment[1], 0.0);
  EXPECT_DOUBLE_EQ(sec.ArbShear[2], 0.0);
  EXPECT_DOUBLE_EQ(sec.SecDist[1], 0.3);
  EXPECT_DOUBLE_EQ(sec.EffWidth[1], 1.1);
  EXPECT_DOUBLE_EQ(sec.Beta, 1.5);

  WingSlopeRecord slope;
  std::memset(&slope, 0x21, sizeof slope);
  InitWingSlope(slope);
  EXPECT_DOUBLE_EQ(slope.FillHeight, 0.0);
  EXPECT_DOUBLE_EQ(slope.FillWidth, 0.0);
  EXPECT_DOUBLE_EQ(slope.Distance, 0.75);
  EXPECT_DOUBLE_EQ(slope.SlopeRatio, 0.0);

  WingWindRecord wind;
  std::memset(&wind, 0x21, sizeof wind);
  InitWingWind(wind, 0);
  EXPECT_DOUBLE_EQ(wind.WindLoad, 0.0);
  EXPECT_DOUBLE_EQ(wind.PostDist, 0.5);
  EXPECT_DOUBLE_EQ(wind.PostHeight, 0.0);
  EXPECT_DOUBLE_EQ(wind.PostPitch, 2.0);
  EXPECT_DOUBLE_EQ(wind.Alpha, 1.0);
  EXPECT_EQ(wind.PostCount[1], 0);
  wind.WindLoad = 2.5;
  wind.PostHeight = 1.0;
  InitWingWind(wind, 1);
  EXPECT_DOUBLE_EQ(wind.WindLoad, 0.0);
  EXPECT_DOUBLE_EQ(wind.PostHeight, 1.0);
}

// T load 100 kN / 10 tf, TT-43 60 kN / 6 tf.  The partial reset sets only the wheel load of
// the record's own kind.
TEST_F(WingRecordsTest, WingLiveLoadDefaults) {
  struct Row { int units; double t; };
  for (const Row& row : {Row{0, 100.0}, Row{1, 10.0}}) {
    DesignCond.UnitSystem = row.units;
    WingLiveLoadRecord rec;
    std::memset(&rec, 0x55, sizeof rec);
    InitWingLiveLoad(rec, 0);
    EXPECT_EQ(rec.Kind, 0);
    EXPECT_EQ(rec.VehicleCount, 3);
    EXPECT_DOUBLE_EQ(rec.Angle, 45.0);
    EXPECT_DOUBLE_EQ(rec.WheelLoad[0], row.t);
    EXPECT_DOUBLE_EQ(rec.WheelLoad[1], 0.0);
    EXPECT_DOUBLE_EQ(rec.WheelGap, 0.0);
  }
  WingLiveLoadRecord rec;
  DesignCond.UnitSystem = 0;
  InitWingLiveLoad(rec, 0);
  rec.Kind = 1;
  rec.VehicleCount = 2;
  rec.Angle = 30.0;
  rec.WheelGap = 1.75;
  rec.WheelLoad[1] = 4.0;
  DesignCond.UnitSystem = 1;
  InitWingLiveLoad(rec, 1);
  EXPECT_DOUBLE_EQ(rec.WheelLoad[0], 6.0);
  EXPECT_EQ(rec.VehicleCount, 2);
  EXPECT_DOUBLE_EQ(rec.Angle, 30.0);
  EXPECT_DOUBLE_EQ(rec.WheelGap, 1.75);
  EXPECT_DOUBLE_EQ(rec.WheelLoad[1], 4.0);
}

// The seven allowables per wing standard, unit system and preset, from the three tables.
TEST_F(WingRecordsTest, WingAllowTables) {
  struct Row { int standard, units, preset; double v[7]; };
  const Row rows[] = {
      {0, 0, 0, {21, 7, 0.36, 15, 180, 200, 180}},
      {1, 1, 4, {350, 115, 5.0, 15, 1800, 2000, 1800}},  // conventional 115, not 120
      {3, 0, 5, {40, 14, 0.55, 15, 180, 200, 180}},
      {4, 0, 4, {36, 12, 0.26, 15, 180, 200, 180}},      // H21 pairs SI 36 ...
      {4, 1, 4, {350, 115, 2.6, 15, 1800, 2000, 1800}},  // ... with conventional 350
      {4, 1, 6, {500, 160, 2.7, 15, 1800, 2000, 1800}},
      {2, 0, 1, {30, 10, 0.25, 15, 180, 200, 180}},
      {2, 1, 0, {240, 80, 2.3, 15, 1800, 2000, 1800}},
  };
  for (const Row& row : rows) {
    DesignCond.BodyStandard = row.standard;
    DesignCond.WingStandard = row.standard;
    DesignCond.UnitSystem = row.units;
    WingAllowRecord rec;
    std::memset(&rec, 0x7F, sizeof rec);
    InitWingAllow(rec, row.preset);
    for (int i = 0; i < 7; ++i)
      EXPECT_DOUBLE_EQ(rec.Value[i], row.v[i])
          << "standard " << row.standard << " units " << row.units << " preset " << row.preset
          << " value " << i;
  }
  EXPECT_EQ(WingAllowPresetCount(0), 6);
  EXPECT_EQ(WingAllowPresetCount(2), 2);
  EXPECT_EQ(WingAllowPresetCount(4), 7);
}

// The preset index comes from the wing standard's list, so the table is the wing standard's
// too: a NEXCO box with H21 wings takes the seventh H21 preset instead of reading past the
// two-column NEXCO table, and an index outside the table is held at its ends.
TEST_F(WingRecordsTest, WingAllowTableFollowsTheWingStandard) {
  WingAllowRecord rec;
  DesignCond.BodyStandard = 2;
  DesignCond.WingStandard = 4;
  InitWingAllow(rec, 6);
  EXPECT_DOUBLE_EQ(rec.Value[0], 50.0);
  EXPECT_DOUBLE_EQ(rec.Value[1], 16.0);
  EXPECT_DOUBLE_EQ(rec.Value[2], 0.27);

  DesignCond.BodyStandard = 4;
  DesignCond.WingStandard = 2;
  InitWingAllow(rec, 1);
  EXPECT_DOUBLE_EQ(rec.Value[0], 30.0);
  EXPECT_DOUBLE_EQ(rec.Value[2], 0.25);
  InitWingAllow(rec, 6);   // beyond the two NEXCO presets: the last one
  EXPECT_DOUBLE_EQ(rec.Value[0], 30.0);
  InitWingAllow(rec, -3);  // negative: the first one
  EXPECT_DOUBLE_EQ(rec.Value[0], 24.0);
  EXPECT_DOUBLE_EQ(rec.Value[6], 180.0);
}

// Main bars from the side wall under the wing: the largest set-(1) diameter of the two end
// sections and the mid-span, the smaller non-zero end cover outside, the mid-span inner cover
// inside; distribution bars D16 at 300 / 300 / 150 mm, or 3 / 3 / 6 bars by count.
TEST_F(WingRecordsTest, WingRebarFromTheSideWall) {
  CheckCornerOut[6].BarDia[0] = 19;
  CheckCornerOut[7].BarDia[0] = 22;
  CheckSpanOut[2].BarDia[0] = 16;
  CheckCornerIn[6].BarDia[0] = 13;
  CheckCornerIn[7].BarDia[1] = 32;  // set (2) does not count
  CheckSpanIn[2].BarDia[0] = 25;
  RebarArrange.CoverEnd[0][6] = 90.0;
  RebarArrange.CoverEnd[0][7] = 75.0;
  RebarArrange.CoverSpan[1][2] = 68.9;

  WingRebarRecord rec;
  std::memset(&rec, 0x4E, sizeof rec);
  InitWingRebar(rec, 2);  // wing 2 stands on the left wall
  EXPECT_EQ(rec.MainDiaOut, 22);
  EXPECT_EQ(rec.MainDiaIn, 25);
  EXPECT_EQ(rec.MainCoverOut, 75);
  EXPECT_EQ(rec.MainCoverIn, 68);  // truncated
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rec.DistDia[c][k], 16);
    EXPECT_EQ(rec.DistPitch[c][0], 300);
    EXPECT_EQ(rec.DistPitch[c][1], 300);
    EXPECT_EQ(rec.DistPitch[c][2], 150);
  }
  EXPECT_DOUBLE_EQ(rec.SectionHeight, 0.0);

  // Right wall (sections 8, 9 and mid-span 3): only one end cover non-zero, then none.
  RebarArrange.InputMethod = 1;
  RebarArrange.CoverEnd[0][8] = 0.0;
  RebarArrange.CoverEnd[0][9] = 85.5;
  InitWingRebar(rec, 1);
  EXPECT_EQ(rec.MainDiaOut, 0);
  EXPECT_EQ(rec.MainCoverOut, 85);
  EXPECT_EQ(rec.DistPitch[1][0], 3);
  EXPECT_EQ(rec.DistPitch[1][1], 3);
  EXPECT_EQ(rec.DistPitch[1][2], 6);
  RebarArrange.CoverEnd[0][9] = 0.0;
  InitWingRebar(rec, 3);
  EXPECT_EQ(rec.MainCoverOut, 0);
}

TEST_F(WingRecordsTest, ClearWingRebarUsedEmptiesAllRecords) {
  WingRebarUsed[3][3].BarDia1 = 16;
  WingRebarUsedAdd[0][1].BarPitch2 = 250;
  WingCornerRebarUsed[2].CornerBarDia[1] = 13;
  WingCornerRebarUsed[2].Moment[0] = 4.0;
  ClearWingRebarUsed();
  const WingRebarSection zero{};
  const WingCornerRebar zeroCorner{};
  for (int w = 0; w < 4; ++w) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(std::memcmp(&WingRebarUsed[w][j], &zero, sizeof zero), 0);
      EXPECT_EQ(std::memcmp(&WingRebarUsedAdd[w][j], &zero, sizeof zero), 0);
    }
    EXPECT_EQ(std::memcmp(&WingCornerRebarUsed[w], &zeroCorner, sizeof zeroCorner), 0);
  }
}
