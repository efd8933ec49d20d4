#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(c.GroundC, 12);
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
// (γ kN/m³, C and Q kN/m²) in both unit systems.  Q is the allowable bearing pressure: the
// bearing check's Qa per metre of culvert over its effective width Be, given only where the
// bearing formula worked it out for a box on a direct foundation.  Conventional values at
// 9.80665 kN/tf; γ to the nearest whole kN/m³, C and Q truncated.
TEST(RecordSheet, SupportingGroundInTheUnitsOfItsLabels) {
  struct Case {
    const char* what;
    int units, support, choice, resultsValid;
    double gamma, cohesion, qa, be;  // design data: kN or tf; Qa per metre, Be in m
    int sheetGamma, sheetC, sheetQ;
  } const cases[] = {
      // 4340.350 / 7.842 = 553.475 kN/m²; 12.5 kN/m² truncated.
      {"SI, bearing formula", UnitsSI, 0, 2, 1, 18.0, 12.5, 4340.350, 7.842, 18, 12, 553},
      // 1.80 × 9.80665 = 17.652 kN/m³; 1.2 × 9.80665 = 11.768 kN/m²;
      // 120 tf/m / 4.0 m = 30 tf/m² = 294.20 kN/m².
      {"conventional, bearing formula", UnitsConventional, 0, 2, 1, 1.80, 1.2, 120.0, 4.0, 18, 11, 294},
      // 18.5 to the nearest is 19; 1.93 tf/m³ = 18.927 kN/m³.
      {"SI, half a kN", UnitsSI, 0, 2, 1, 18.5, 0.0, 900.0, 3.0, 19, 0, 300},
      {"conventional, 1.93 tf/m³", UnitsConventional, 0, 2, 1, 1.93, 0.0, 30.0, 3.0, 19, 0, 98},
      // No pressure: results out of date, a case without effective width, an entered Qa
      // (a force per metre), no check, ground springs, piles.
      {"results not valid", UnitsSI, 0, 2, 0, 18.0, 0.0, 4340.350, 7.842, 18, 0, 0},
      {"no effective width", UnitsSI, 0, 2, 1, 18.0, 0.0, 0.0, 0.0, 18, 0, 0},
      {"entered Qa", UnitsSI, 0, 1, 1, 18.0, 0.0, 300.0, 0.0, 18, 0, 0},
      {"no bearing check", UnitsSI, 0, 0, 1, 18.0, 0.0, 0.0, 0.0, 18, 0, 0},
      {"ground springs", UnitsSI, 1, 2, 1, 18.0, 0.0, 4340.350, 7.842, 18, 0, 0},
      {"piles", UnitsConventional, 2, 2, 1, 1.80, 0.0, 120.0, 4.0, 18, 0, 0},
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
