#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RecordSheet.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"

using namespace vek;

namespace {

bool AllZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
}

}  // namespace

// The project file writes the texts as their field width less the terminator: 9 x 51 bytes
// of general items, 21-byte short texts, and the member rows as given.
TEST(RecordSheet, FieldSizes) {
  EXPECT_EQ(sizeof(RecordSheetGeneralRecord), 9u * 51u);
  EXPECT_EQ(sizeof RecordSheetCond.UseText, 21u);
  EXPECT_EQ(sizeof RecordSheetCond.NValue, 21u);
  EXPECT_EQ(sizeof RecordSheetCond.Skew, 6u * sizeof(int));
  EXPECT_EQ(sizeof(RecordSheetWallDimRecord), 8u * sizeof(double));
  EXPECT_EQ(sizeof RecordSheetStress.MinRebar, 28u * sizeof(double));
  EXPECT_EQ(sizeof RecordSheetStress.ReportPage, 28u * 21u);
  EXPECT_EQ(sizeof RecordSheetStress.DrawingNo, 28u * 21u);
}

// A title of exactly 50 CP932 bytes fills the field; the 51st byte stays the terminator.
TEST(RecordSheet, FiftyByteTextKeepsTerminator) {
  ClearRecordSheet();
  const char* text = "ボックスカルバート詳細設計業務ボックスカルバート詳細設計業務ボックス";
  ASSERT_GE(std::strlen(text), 50u);
  CopyToBuffer(RecordSheetGeneral.WorkName, sizeof RecordSheetGeneral.WorkName, text);
  EXPECT_EQ(std::strlen(RecordSheetGeneral.WorkName), 50u);
  EXPECT_EQ(RecordSheetGeneral.WorkName[50], '\0');
  EXPECT_EQ(RecordSheetGeneral.FacilityName[0], '\0');
}

// A new document empties all four records.
TEST(RecordSheet, ClearZeroFillsEveryRecord) {
  RecordSheetCond.GroundC = 12;
  RecordSheetCond.Skew[1][2] = 30;
  RecordSheetWallDim.WallC2[3] = 0.5;
  RecordSheetStress.MinRebar[27] = 9.5;
  RecordSheetStress.DrawingNo[27][0] = 'A';
  RecordSheetGeneral.DesignDate[0] = 'x';
  ClearRecordSheet();
  EXPECT_TRUE(AllZero(&RecordSheetGeneral, sizeof RecordSheetGeneral));
  EXPECT_TRUE(AllZero(&RecordSheetCond, sizeof RecordSheetCond));
  EXPECT_TRUE(AllZero(&RecordSheetWallDim, sizeof RecordSheetWallDim));
  EXPECT_TRUE(AllZero(&RecordSheetStress, sizeof RecordSheetStress));
}

// The design conditions of the sheet until the user sets them: what the design data give, as
// the dialog's reset fills them.  Any field the user set makes the record the user's own.
TEST(RecordSheet, ConditionsNotSetComeFromTheDesignData) {
  ResetAllInput(2);
  ClearRecordSheet();
  ResultFlags = ResultFlagsRecord{};
  EXPECT_TRUE(IsRecordSheetCondUnset(RecordSheetCond));
  // A box on piles with longitudinal results.
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.SupportType = 2;
  ResultFlags.LongitudinalResultsValid = 1;
  LongData.BlockLength[0] = 14.25;
  MatUnitWeight.Gamma[1] = 18.9;
  EarthPressure.Phi = 35.0;
  DirectFound.Cohesion = 12.5;
  const RecordSheetBearing none{0.0, 0.0};
  RecordSheetCondRecord c = RecordSheetCondInEffect(none);
  EXPECT_EQ(c.FoundationForm, 2);  // 杭＊
  EXPECT_DOUBLE_EQ(c.TotalLength, 14.25);
  EXPECT_EQ(c.GroundGamma, 19);  // 18.9 to the nearest
  EXPECT_EQ(c.GroundPhi, 35);
  EXPECT_EQ(c.GroundC, 13);  // 12.5 to the nearest, the half away from zero
  EXPECT_EQ(c.PileDia, 0);
  EXPECT_EQ(c.UseClass, 0);
  // Without longitudinal results no length; a direct foundation or ground springs is 直接.
  ResultFlags.LongitudinalResultsValid = 0;
  for (int support : {0, 1}) {
    DesignCond.SupportType = support;
    c = RecordSheetCondInEffect(none);
    EXPECT_EQ(c.FoundationForm, 0);
    EXPECT_EQ(c.TotalLength, 0.0);
  }
  // One field the user set, of any kind, makes the record the user's: it is shown as it is.
  const auto set = std::vector<std::function<void(RecordSheetCondRecord&)>>{
      [](RecordSheetCondRecord& r) { r.UseClass = 1; },
      [](RecordSheetCondRecord& r) { r.Skew[1][2] = 5; },
      [](RecordSheetCondRecord& r) { r.InnerSoil = 0.5; },
      [](RecordSheetCondRecord& r) { std::strcpy(r.NValue, "30"); },
      [](RecordSheetCondRecord& r) { r.RebarGrade = 1; },
  };
  for (const auto& f : set) {
    ClearRecordSheet();
    f(RecordSheetCond);
    EXPECT_FALSE(IsRecordSheetCondUnset(RecordSheetCond));
    c = RecordSheetCondInEffect(none);
    EXPECT_EQ(c.GroundGamma, 0);  // not the 19 of the design data
    EXPECT_EQ(c.UseClass, RecordSheetCond.UseClass);
    EXPECT_EQ(c.Skew[1][2], RecordSheetCond.Skew[1][2]);
    EXPECT_EQ(c.InnerSoil, RecordSheetCond.InnerSoil);
    EXPECT_STREQ(c.NValue, RecordSheetCond.NValue);
    EXPECT_EQ(c.RebarGrade, RecordSheetCond.RebarGrade);
  }
  ResetAllInput(2);
  ClearRecordSheet();
  ResultFlags = ResultFlagsRecord{};
}

// The supporting ground as the design data give it, in the units of the sheet's labels
// (γ kN/m³, C and Q kN/m²) in both unit systems, each to the nearest whole number (halves
// away from zero); conventional values at 9.80665 kN/tf.  Q is the allowable bearing pressure
// of a box on a direct foundation: the bearing formula's Qa per metre of culvert over its
// effective width Be, an entered Qa over the base width B (the box's outer width).
TEST(RecordSheet, SupportingGroundInTheUnitsOfItsLabels) {
  struct Case {
    const char* what;
    int units, support, choice, resultsValid;
    double gamma, cohesion;  // design data: kN or tf
    double qa, be;           // Qa per metre: the bearing check's (choice 2) or entered (1); Be m
    double width;            // the box's outer width B, m
    int sheetGamma, sheetC, sheetQ;
  } const cases[] = {
      // 4340.350 / 7.842 = 553.475 kN/m²; 12.5 kN/m² to the nearest is 13.
      {"SI, bearing formula", UnitsSI, 0, 2, 1, 18.0, 12.5, 4340.350, 7.842, 8.0, 18, 13, 553},
      // 1.80 × 9.80665 = 17.652 kN/m³; 1.2 × 9.80665 = 11.768 kN/m²;
      // 120 tf/m / 4.0 m = 30 tf/m² = 294.20 kN/m².
      {"conventional, bearing formula", UnitsConventional, 0, 2, 1, 1.80, 1.2, 120.0, 4.0, 4.5, 18, 12, 294},
      // 18.5 to the nearest is 19; 1.93 tf/m³ = 18.927 kN/m³; 1.0 tf/m² = 9.807 kN/m²;
      // 30 tf/m / 3 m = 10 tf/m² = 98.07 kN/m².
      {"SI, half a kN", UnitsSI, 0, 2, 1, 18.5, 0.0, 900.0, 3.0, 3.5, 19, 0, 300},
      {"conventional, 1.93 tf/m³", UnitsConventional, 0, 2, 1, 1.93, 1.0, 30.0, 3.0, 3.5, 19, 10, 98},
      // An entered Qa over the base width: 600 kN/m / 3.9 m = 153.85 kN/m²; 901.5 / 3.0 = 300.5;
      // 60 tf/m / 3.9 m = 15.385 tf/m² = 150.87 kN/m².  It is input: no results needed.
      {"entered Qa", UnitsSI, 0, 1, 1, 18.0, 0.0, 600.0, 0.0, 3.9, 18, 0, 154},
      {"entered Qa, half a kN", UnitsSI, 0, 1, 1, 18.0, 0.0, 901.5, 0.0, 3.0, 18, 0, 301},
      {"entered Qa, conventional", UnitsConventional, 0, 1, 1, 1.80, 0.0, 60.0, 0.0, 3.9, 18, 0, 151},
      {"entered Qa, results not valid", UnitsSI, 0, 1, 0, 18.0, 0.0, 600.0, 0.0, 3.9, 18, 0, 154},
      // No pressure: results out of date, a case without effective width, no box to bear on,
      // no check, ground springs, piles.
      {"results not valid", UnitsSI, 0, 2, 0, 18.0, 0.0, 4340.350, 7.842, 8.0, 18, 0, 0},
      {"no effective width", UnitsSI, 0, 2, 1, 18.0, 0.0, 0.0, 0.0, 8.0, 18, 0, 0},
      {"entered Qa, no box shape", UnitsSI, 0, 1, 1, 18.0, 0.0, 600.0, 0.0, 0.0, 18, 0, 0},
      {"no bearing check", UnitsSI, 0, 0, 1, 18.0, 0.0, 600.0, 0.0, 3.9, 18, 0, 0},
      {"ground springs", UnitsSI, 1, 2, 1, 18.0, 0.0, 4340.350, 7.842, 8.0, 18, 0, 0},
      {"ground springs, entered Qa", UnitsSI, 1, 1, 1, 18.0, 0.0, 600.0, 0.0, 3.9, 18, 0, 0},
      {"piles", UnitsConventional, 2, 2, 1, 1.80, 0.0, 120.0, 4.0, 4.5, 18, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ResetAllInput(2);
    ClearRecordSheet();
    ResultFlags = ResultFlagsRecord{};
    DesignCond.UnitSystem = k.units;
    DesignCond.SupportType = k.support;
    DirectFound.BearingCheck = k.choice;
    DirectFound.Qa = k.qa;  // what an entered Qa would be
    ResultFlags.BoxResultsValid = k.resultsValid;
    MatUnitWeight.Gamma[1] = k.gamma;
    DirectFound.Cohesion = k.cohesion;
    std::fill(DimBox.Dim + 3, DimBox.Dim + 10, 0.0);
    DimBox.Dim[3] = k.width;  // one cell: its span the whole width, walls of no matter here
    const RecordSheetCondRecord c = RecordSheetCondInEffect({k.qa, k.be});
    EXPECT_EQ(c.GroundGamma, k.sheetGamma);
    EXPECT_EQ(RecordSheetSoilUnitWeight(), k.sheetGamma);  // the soil under 基本構造
    EXPECT_EQ(c.GroundC, k.sheetC);
    EXPECT_EQ(c.GroundQ, k.sheetQ);
  }
  ResetAllInput(2);
  ClearRecordSheet();
  ResultFlags = ResultFlagsRecord{};
}

// One rule for every whole number of the sheet: to the nearest, halves away from zero.
TEST(RecordSheet, WholeNumbersRoundToTheNearest) {
  const struct {
    double x;
    int whole;
  } cases[] = {{17.652, 18}, {9.80665, 10}, {524.6, 525}, {12.5, 13}, {22.5, 23}, {12.49, 12},
               {0.0, 0},     {-2.5, -3},    {-2.4, -2},   {std::nan(""), 0}, {1e300, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(RecordSheetWhole(c.x), c.whole) << c.x;
}

// σck in N/mm² in both unit systems: an SI strength to the nearest; a conventional strength
// class as the SI class of its row, the strength the unit change carries it to; any other
// conventional strength at 0.0980665 N/mm² per kgf/cm².
TEST(RecordSheet, ConcreteStrengthInNewtonPerSquareMillimetre) {
  const struct {
    int units, standard;
    double sck;
    int sheet;
  } cases[] = {
      {UnitsSI, StandardH11, 24.0, 24},
      {UnitsSI, StandardH11, 22.5, 23},  // half away from zero
      {UnitsConventional, StandardH11, 210.0, 21},
      {UnitsConventional, StandardH11, 240.0, 24},
      {UnitsConventional, StandardH11, 300.0, 30},  // at 0.0980665 it would be 29.42
      {UnitsConventional, StandardH11, 350.0, 35},
      {UnitsConventional, StandardH21, 350.0, 36},  // the H21 guide's class of that row
      {UnitsConventional, StandardH21, 500.0, 50},
      {UnitsConventional, StandardNexco, 300.0, 30},
      {UnitsConventional, StandardH11, 255.0, 25},  // no class: 255 × 0.0980665 = 25.007
      {UnitsConventional, StandardH11, 265.0, 26},  // 265 × 0.0980665 = 25.988
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sck);
    DesignCond.UnitSystem = c.units;
    DesignCond.BodyStandard = c.standard;
    AllowStress.Sck = c.sck;
    EXPECT_EQ(RecordSheetConcreteStrength(), c.sheet);
  }
  ResetAllInput(2);
}

// The same design in both unit systems gives the sheet the same numbers: γ 1.80 tf/m³ =
// 17.652 kN/m³, C 1.2 tf/m² = 11.768 kN/m², σck 240 kgf/cm² of the class of 24 N/mm²; Qa of
// the bearing formula 442.6 tf/m = 4340.42 kN/m over Be 7.842 m (553.48 kN/m²); an entered
// Qa of 60 tf/m = 588.399 kN/m over B 3.9 m (150.87 kN/m²).
TEST(RecordSheet, BothUnitSystemsGiveTheSheetTheSameNumbers) {
  for (int choice : {2, 1}) {
    SCOPED_TRACE(choice);
    int sheet[2][5] = {};
    for (int units : {UnitsSI, UnitsConventional}) {
      const double f = units == UnitsSI ? 9.80665 : 1.0;  // kN per tf in SI
      ResetAllInput(2);
      ClearRecordSheet();
      ResultFlags = ResultFlagsRecord{};
      DesignCond.UnitSystem = units;
      DesignCond.BodyStandard = StandardH11;
      DesignCond.SupportType = 0;
      ResultFlags.BoxResultsValid = 1;
      DirectFound.BearingCheck = choice;
      DirectFound.Qa = 60.0 * f;
      DirectFound.Cohesion = 1.2 * f;
      MatUnitWeight.Gamma[1] = 1.80 * f;
      AllowStress.Sck = units == UnitsSI ? 24.0 : 240.0;
      std::fill(DimBox.Dim + 3, DimBox.Dim + 10, 0.0);
      DimBox.Dim[3] = 3.0;
      DimBox.Dim[6] = DimBox.Dim[7] = 0.45;
      const RecordSheetCondRecord c = RecordSheetCondInEffect({442.6 * f, 7.842});
      const int numbers[5] = {RecordSheetSoilUnitWeight(), c.GroundGamma, c.GroundC, c.GroundQ,
                              RecordSheetConcreteStrength()};
      std::copy(numbers, numbers + 5, sheet[units]);
    }
    const int expected[5] = {18, 18, 12, 553 * (choice == 2) + 151 * (choice == 1), 24};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(sheet[UnitsSI][i], expected[i]) << i;
      EXPECT_EQ(sheet[UnitsConventional][i], expected[i]) << i;
    }
  }
  ResetAllInput(2);
  ClearRecordSheet();
  ResultFlags = ResultFlagsRecord{};
}
