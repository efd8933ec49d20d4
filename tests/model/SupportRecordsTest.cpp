/*
 * Checks the defaults that the support-record initializers write into the shared global records
 * for earth pressure, direct foundation and silo pressure, and checks the silo width derivation.
 * The fixture re-initializes design conditions, unit weights and every support record before each
 * test, so no global value carries over from an earlier test. Each foundation case changes the
 * standard and unit system, then re-runs InitMatUnitWeight before InitDirectFound, so both records
 * reflect the same settings.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"

using namespace vek;

namespace {

class SupportRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitMatUnitWeight(MatUnitWeight);
    InitSupportSpring(SupportSpring);
    // Mode 0 is the full reset; the partial reset with mode 1 is checked separately below.
    InitDirectFound(DirectFound, 0);
    InitEarthPressure(EarthPressure);
    InitSiloPressure(SiloPressure);
  }
};

}  // namespace

TEST_F(SupportRecordsTest, EarthPressureDefaults) {
  const EarthPressureRecord& e = EarthPressure;
  EXPECT_NEAR(e.Ka, 1.0 / 3.0, 1e-12);  // tan^2(30 deg) = 1/3
  EXPECT_DOUBLE_EQ(e.Ko[0], 0.5);
  EXPECT_DOUBLE_EQ(e.Ko[1], 0.5);
  EXPECT_DOUBLE_EQ(e.Ko[2], 0.3);
  EXPECT_DOUBLE_EQ(e.Ko[3], 0.3);
  EXPECT_DOUBLE_EQ(e.Phi, 30.0);
  EXPECT_DOUBLE_EQ(e.VertCoef, 1.0);
  EXPECT_DOUBLE_EQ(e.Impact, 0.3);
  EXPECT_EQ(e.VertCoefMethod, 0);
  EXPECT_EQ(e.ImpactMethod, 0);
  // The thickness and surcharge sums stand for each of these values starting at zero.
  EXPECT_EQ(e.PavementThick + e.FillThick + e.CoverDepth, 0.0);
  EXPECT_EQ(e.Surcharge[0] + e.Surcharge[1] + e.Surcharge[2], 0.0);
}

TEST_F(SupportRecordsTest, DirectFoundationDefaultsPerUnitsAndStandard) {
  struct Case { int standard, units; double qa, gammaT, gammaSat; };
  // Each row gives the body standard and unit system, followed by the expected Qa and soil
  // weights. The conventional rows are not a plain tenth of the SI rows: the water term is 9.8
  // against 1.0, so 18.8 pairs with 1.9.
  const Case cases[] = {
      {0, 0, 300, 18.0, 18.8},  // 9.0 + 9.8
      {0, 1, 30, 1.8, 1.9},     // 0.9 + 1.0
      {2, 0, 300, 19.0, 19.8},  // NEXCO soils: 10.0 + 9.8
      {2, 1, 30, 1.9, 2.0},     // 1.0 + 1.0
  };
  for (const Case& c : cases) {
    DesignCond.BodyStandard = c.standard;
    DesignCond.UnitSystem = c.units;
    InitMatUnitWeight(MatUnitWeight);
    InitDirectFound(DirectFound, 0);
    const DirectFoundRecord& d = DirectFound;
    // Tags any failure with the standard and unit pair, since all four rows share the same
    // assertions.
    SCOPED_TRACE(testing::Message() << c.standard << " " << c.units);
    EXPECT_EQ(d.BearingCheck, 0);
    EXPECT_DOUBLE_EQ(d.Qa, c.qa);
    EXPECT_DOUBLE_EQ(d.SafetyN, 3.0);
    EXPECT_DOUBLE_EQ(d.GammaT, c.gammaT);
    // The layer-2 dry and wet weights are expected to copy GammaT and GammaSat.
    EXPECT_DOUBLE_EQ(d.Gamma2Dry, c.gammaT);
    EXPECT_DOUBLE_EQ(d.GammaSat, c.gammaSat);
    EXPECT_DOUBLE_EQ(d.Gamma2Wet, c.gammaSat);
    EXPECT_EQ(d.InputDf, 0);
    EXPECT_EQ(d.Df, 0.0);
  }
}

TEST_F(SupportRecordsTest, DirectFoundationKeepsEntriesOnUnitChange) {
  DirectFound.BearingCheck = 2;
  DirectFound.SafetyN = 2.5;
  DirectFound.DfPrime = 1.5;
  DirectFound.Cohesion = 12.0;
  DirectFound.Qa = 450.0;
  DirectFound.InputDf = 1;
  DirectFound.Df = 2.0;
  DesignCond.UnitSystem = UnitsConventional;
  InitMatUnitWeight(MatUnitWeight);
  // Mode 1 keeps BearingCheck, SafetyN, DfPrime and Cohesion as entered. It resets Qa and the soil
  // weights to the conventional defaults and clears InputDf and Df again.
  InitDirectFound(DirectFound, 1);
  EXPECT_EQ(DirectFound.BearingCheck, 2);
  EXPECT_DOUBLE_EQ(DirectFound.SafetyN, 2.5);
  EXPECT_DOUBLE_EQ(DirectFound.DfPrime, 1.5);
  EXPECT_DOUBLE_EQ(DirectFound.Cohesion, 12.0);
  EXPECT_DOUBLE_EQ(DirectFound.Qa, 30.0);
  EXPECT_DOUBLE_EQ(DirectFound.GammaT, 1.8);
  EXPECT_DOUBLE_EQ(DirectFound.GammaSat, 1.9);
  EXPECT_EQ(DirectFound.InputDf, 0);
  EXPECT_EQ(DirectFound.Df, 0.0);
}

TEST_F(SupportRecordsTest, SiloDefaultsAndDerivedWidths) {
  EXPECT_DOUBLE_EQ(SiloPressure.Pitch, 0.1);
  EXPECT_EQ(SiloPressure.On[0], 1);
  EXPECT_EQ(SiloPressure.On[1], 1);

  SiloPressure.BottomWidth[1] = 1.0;
  SiloPressure.Slope[1] = 0.5;
  SiloPressure.TrenchHeight[1] = 4.0;
  // Derivation for side 1: top width is bottom plus slope times height, mean width is the average
  // of top and bottom, and the ratio is mean width over height.
  DeriveSiloWidths(SiloPressure, 1);
  EXPECT_DOUBLE_EQ(SiloPressure.TopWidth[1], 3.0);    // 1 + 0.5 x 4
  EXPECT_DOUBLE_EQ(SiloPressure.MeanWidth[1], 2.0);   // (1 + 3) / 2
  EXPECT_DOUBLE_EQ(SiloPressure.WidthRatio[1], 0.5);  // 2 / 4
  EXPECT_EQ(SiloPressure.TopWidth[0], 0.0);           // the other side untouched

  // With zero height the top width equals the bottom width, and the ratio stays 0 instead of
  // coming from a division by zero.
  SiloPressure.TrenchHeight[1] = 0.0;
  DeriveSiloWidths(SiloPressure, 1);
  EXPECT_DOUBLE_EQ(SiloPressure.TopWidth[1], 1.0);
  EXPECT_EQ(SiloPressure.WidthRatio[1], 0.0);

  // A side index outside the two sides must leave the whole record byte for byte as it was.
  const SiloPressureRecord before = SiloPressure;
  DeriveSiloWidths(SiloPressure, 2);  // no such side
  EXPECT_EQ(std::memcmp(&before, &SiloPressure, sizeof before), 0);
}
