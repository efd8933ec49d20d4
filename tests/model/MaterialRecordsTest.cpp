/*
 * Checks that the allowable-stress, unit-weight and anchorage-length values filled in from the
 * global design conditions match expected tables for each body standard, unit system and concrete
 * strength column. Each fixture test first calls Use to set the standard and units in DesignCond,
 * then calls the init or calc function again, because the records are rebuilt only when those
 * functions run. The strength tests cover the clamping of a column index that lies outside a
 * standard's table and the length of each strength list. The rounding tests pin down the round-up
 * helpers that the anchorage lengths depend on.
 */
#include <gtest/gtest.h>

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"

using namespace vek;

namespace {

class MaterialRecordsTest : public ::testing::Test {
 protected:
  // Every test starts from the same baseline: design conditions reset with argument 2, strength
  // column 0 and the default unit weights. Later inits then change only what each test sets
  // through Use.
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitAllowStress(AllowStress, 0);
    InitMatUnitWeight(MatUnitWeight);
  }
  // Writes only the two DesignCond fields and recomputes nothing, so every caller must run an Init
  // or Calc function after it to see the new standard and units.
  void Use(int standard, int units) {
    DesignCond.BodyStandard = standard;
    DesignCond.UnitSystem = units;
  }
};

}  // namespace

// Each row gives standard, units and strength column, then the expected values. SigCaHaunch is
// expected to equal SigCa, and N is expected to be 15 in every case.
TEST_F(MaterialRecordsTest, AllowableStressesPerStandardUnitsAndStrength) {
  struct Case {
    int standard, units, index;
    double Sck, SigCa, SigCaNoHaunch, TauA1, TauA2, Ec, SigSa, TauOa, SigCaAxial;
  };
  // SigCaAxial = Sck/3 less 1.5 N/mm2 (15 kgf/cm2 in conventional units), rounded to one
  // decimal, by hand: the allowable axial compression of the 210 class is 55 kgf/cm2 as its SI
  // twin 21 is 5.5 N/mm2.
  const Case cases[] = {
      {0, 0, 0, 21, 7, 5.25, 0.36, 1.6, 23.5, 180, 1.4, 5.5},       // 7 - 1.5
      {0, 1, 0, 210, 70, 52.5, 3.6, 16, 2.35, 1800, 14, 55.0},       // 70 - 15
      {0, 0, 4, 35, 12, 9, 0.5, 2.1, 29.5, 180, 1.9, 10.2},          // 11.667 - 1.5
      {1, 0, 1, 24, 8, 6, 0.39, 1.7, 25, 180, 1.6, 6.5},             // 8 - 1.5
      {3, 0, 5, 40, 14, 10.5, 0.55, 2.4, 31, 180, 2.0, 11.8},        // 13.333 - 1.5
      {3, 1, 5, 400, 140, 105, 5.5, 24, 3.1, 1800, 20, 118.3},       // 133.333 - 15
      {2, 0, 1, 30, 10, 7.5, 0.25, 1.9, 28, 180, 1.6, 8.5},          // NEXCO: bond by index
      {2, 1, 0, 240, 80, 60, 2.3, 17, 2.5, 1800, 14, 65.0},          // 80 - 15
      {4, 0, 4, 36, 12, 9, 0.26, 2.1, 29.8, 180, 1.9, 10.5},         // 12 - 1.5
      {4, 1, 4, 350, 115, 86.25, 2.6, 21, 2.98, 1800, 19, 101.7},    // 116.667 - 15
      {4, 0, 6, 50, 16, 12, 0.27, 2.4, 33, 180, 2.0, 15.2},          // 16.667 - 1.5
      // Ec of the 500 class: 3.3 x 10^5 kgf/cm2, as 33 kN/mm2 is for its SI twin 50.
      {4, 1, 6, 500, 160, 120, 2.7, 24, 3.3, 1800, 20, 151.7},       // 166.667 - 15
  };
  for (const Case& c : cases) {
    Use(c.standard, c.units);
    InitAllowStress(AllowStress, c.index);
    const AllowStressRecord& a = AllowStress;
    // Labels any failure inside the loop with the row's standard, units and index, since the rows
    // share one set of assertions.
    SCOPED_TRACE(testing::Message() << "standard " << c.standard << " units " << c.units
                                    << " index " << c.index);
    EXPECT_DOUBLE_EQ(a.Sck, c.Sck);
    EXPECT_DOUBLE_EQ(a.SigCa, c.SigCa);
    EXPECT_DOUBLE_EQ(a.SigCaHaunch, c.SigCa);
    EXPECT_DOUBLE_EQ(a.SigCaNoHaunch, c.SigCaNoHaunch);
    EXPECT_DOUBLE_EQ(a.TauA1, c.TauA1);
    EXPECT_DOUBLE_EQ(a.TauA2, c.TauA2);
    EXPECT_DOUBLE_EQ(a.Ec, c.Ec);
    EXPECT_DOUBLE_EQ(a.N, 15.0);
    EXPECT_DOUBLE_EQ(a.SigSa, c.SigSa);
    EXPECT_DOUBLE_EQ(a.TauOa, c.TauOa);
    // Uses a tolerance because the value is rounded to one decimal. For example, 35 / 3 = 11.667,
    // less 1.5 gives 10.167, stored as 10.2.
    EXPECT_NEAR(a.SigCaAxial, c.SigCaAxial, 1e-9);
    // Unit-dependent constants.
    EXPECT_DOUBLE_EQ(a.SigSaLap, c.units ? 2000.0 : 200.0);
    EXPECT_DOUBLE_EQ(a.SigSaComp, a.SigSaLap);
    EXPECT_DOUBLE_EQ(a.SigSy, c.units ? 3000.0 : 295.0);
    EXPECT_DOUBLE_EQ(a.Es, c.units ? 2.0 : 200.0);
    EXPECT_DOUBLE_EQ(a.LapFactor, 1.0);
    EXPECT_DOUBLE_EQ(a.Fsa, 1.2);
    EXPECT_EQ(a.PerMember, 0);
    // With PerMember 0, all six member groups repeat the single values; the compression entries
    // follow SigSaLap as well.
    for (int g = 0; g < 6; ++g) {
      EXPECT_DOUBLE_EQ(a.SigSaM[g], a.SigSa);
      EXPECT_DOUBLE_EQ(a.SigSaLapM[g], a.SigSaLap);
      EXPECT_DOUBLE_EQ(a.SigSaCompM[g], a.SigSaLap);
    }
  }
}

// An index past either end falls back to the nearest column. Under NEXCO, index 5 gives the second
// and last column (30) and -3 gives the first (24). Under H11, 99 gives 40, the same value as
// column 5.
TEST_F(MaterialRecordsTest, StrengthIndexOutsideTheTableIsBounded) {
  Use(StandardNexco, UnitsSI);
  InitAllowStress(AllowStress, 5);  // NEXCO has two columns
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 30.0);
  InitAllowStress(AllowStress, -3);
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 24.0);
  Use(StandardH11, UnitsSI);
  InitAllowStress(AllowStress, 99);
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 40.0);
}

TEST_F(MaterialRecordsTest, StrengthLists) {
  EXPECT_EQ(AllowStressColumnCount(StandardH11), 6);
  EXPECT_EQ(AllowStressColumnCount(StandardTypical), 6);
  EXPECT_EQ(AllowStressColumnCount(StandardNexco), 2);
  EXPECT_EQ(AllowStressColumnCount(StandardUser), 6);
  EXPECT_EQ(AllowStressColumnCount(StandardH21), 7);
  EXPECT_DOUBLE_EQ(ConcreteStrengthOption(StandardH21, UnitsSI, 4), 36.0);
  EXPECT_DOUBLE_EQ(ConcreteStrengthOption(StandardH21, UnitsConventional, 4), 350.0);
  EXPECT_DOUBLE_EQ(ConcreteStrengthOption(StandardNexco, UnitsSI, 1), 30.0);
  // ConcreteStrengthOption returns 0 for an index outside the list: here 2 equals the NEXCO column
  // count, and -1 is below the start.
  EXPECT_EQ(ConcreteStrengthOption(StandardNexco, UnitsSI, 2), 0.0);
  EXPECT_EQ(ConcreteStrengthOption(StandardH11, UnitsSI, -1), 0.0);
}

TEST_F(MaterialRecordsTest, UnitWeights) {
  struct Case { int standard, units; double g[5]; };
  const Case cases[] = {
      {0, 0, {22.5, 18.0, 9.0, 24.5, 9.8}},
      {0, 1, {2.3, 1.8, 0.9, 2.5, 1.0}},
      {2, 0, {22.5, 19.0, 10.0, 24.5, 9.8}},
      {2, 1, {2.3, 1.9, 1.0, 2.5, 1.0}},
      {4, 0, {22.5, 18.0, 9.0, 24.5, 9.8}},
  };
  // Standard 2 differs from the others only in the second and third weights (19 and 10 against 18
  // and 9). The conventional rows hold each SI value in that unit system.
  for (const Case& c : cases) {
    Use(c.standard, c.units);
    InitMatUnitWeight(MatUnitWeight);
    for (int i = 0; i < 5; ++i)
      EXPECT_DOUBLE_EQ(MatUnitWeight.Gamma[i], c.g[i]) << c.standard << " " << c.units << " " << i;
  }
}

TEST(Rounding, RoundUpTo5And10) {
  struct Case { double x, up5; };
  const Case c5[] = {{40, 40}, {25, 25}, {22, 25}, {25.3, 30}, {35.714, 40}, {0, 0}, {0.1, 5}};
  for (const Case& c : c5) EXPECT_DOUBLE_EQ(RoundUpTo5(c.x), c.up5) << c.x;
  struct Case10 { double x, up10; };
  const Case10 c10[] = {{470, 470}, {464.3, 470}, {470.00001, 470}, {470.01, 480}, {0, 0}};
  for (const Case10& c : c10) EXPECT_DOUBLE_EQ(RoundUpTo10(c.x), c.up10) << c.x;
}

TEST_F(MaterialRecordsTest, AnchorageLengths) {
  double len[13];
  // r = 200 / (4 x 1.4) = 35.71..., rounded up to 40: length = diameter x 40 (D29 as 28).
  Use(StandardH11, UnitsSI);
  // The ratio comes from the allowable stresses, so the stresses must be rebuilt for the current
  // standard and units before the lengths are calculated.
  InitAllowStress(AllowStress, 0);
  CalcAnchorLengths(len);
  const double guide[13] = {240, 400, 520, 640, 760, 880, 1000, 1120, 1280, 1400, 1520, 1640, 2040};
  for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(len[i], guide[i]) << i;

  // Conventional units give the same ratio 2000 / (4 x 14), so the same lengths in mm.
  Use(StandardH11, UnitsConventional);
  InitAllowStress(AllowStress, 0);
  CalcAnchorLengths(len);
  for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(len[i], guide[i]) << i;

  // Standard 1 rounds diameter x 35.714... up to 10 mm: D13 464.3 -> 470, D28 1000 stays.
  Use(StandardTypical, UnitsSI);
  InitAllowStress(AllowStress, 0);
  CalcAnchorLengths(len);
  // Another traced entry: 6 x 35.714 = 214.3, which rounds up to 220.
  const double typical[13] = {220, 360, 470, 580, 680, 790, 900, 1000, 1150, 1250, 1360, 1470, 1830};
  for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(len[i], typical[i]) << i;

  // No bond stress: the ratio is 0 and so is every length.
  AllowStress.TauOa = 0.0;
  for (int standard : {0, 1}) {
    DesignCond.BodyStandard = standard;
    CalcAnchorLengths(len);
    for (double l : len) EXPECT_EQ(l, 0.0);
  }
}
