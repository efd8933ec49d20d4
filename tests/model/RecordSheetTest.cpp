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
  // A box on piles with longitudinal results; the bearing capacity entered (choice 1).
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.SupportType = 2;
  ResultFlags.LongitudinalResultsValid = 1;
  LongData.BlockLength[0] = 14.25;
  MatUnitWeight.Gamma[1] = 18.9;
  EarthPressure.Phi = 35.0;
  DirectFound.Cohesion = 12.5;
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 300.0;
  RecordSheetCondRecord c = RecordSheetCondInEffect(0.0);
  EXPECT_EQ(c.FoundationForm, 2);  // 杭＊
  EXPECT_DOUBLE_EQ(c.TotalLength, 14.25);
  EXPECT_EQ(c.GroundGamma, 18);  // 18.9 truncated
  EXPECT_EQ(c.GroundPhi, 35);
  EXPECT_EQ(c.GroundC, 12);
  EXPECT_EQ(c.GroundQ, 300);
  EXPECT_EQ(c.PileDia, 0);
  EXPECT_EQ(c.UseClass, 0);
  // Qa of the static formula: that of the calculation, only with valid box results.
  DirectFound.BearingCheck = 2;
  EXPECT_EQ(RecordSheetCondInEffect(412.7).GroundQ, 0);
  ResultFlags.BoxResultsValid = 1;
  EXPECT_EQ(RecordSheetCondInEffect(412.7).GroundQ, 412);
  // Without longitudinal results no length; a direct foundation or ground springs is 直接.
  ResultFlags.LongitudinalResultsValid = 0;
  for (int support : {0, 1}) {
    DesignCond.SupportType = support;
    c = RecordSheetCondInEffect(0.0);
    EXPECT_EQ(c.FoundationForm, 0);
    EXPECT_EQ(c.TotalLength, 0.0);
  }
  // Conventional units: tf values in the sheet's kN at 9.80665 kN/tf, truncated:
  // 1.8 tf/m³ = 17.65 kN/m³, 1.2 tf/m² = 11.77 kN/m², Qa 30 tf = 294.2 kN.
  DesignCond.UnitSystem = UnitsConventional;
  MatUnitWeight.Gamma[1] = 1.8;
  DirectFound.Cohesion = 1.2;
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 30.0;
  c = RecordSheetCondInEffect(0.0);
  EXPECT_EQ(c.GroundGamma, 17);
  EXPECT_EQ(c.GroundC, 11);
  EXPECT_EQ(c.GroundQ, 294);
  EXPECT_EQ(c.GroundPhi, 35);  // degrees in both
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
    c = RecordSheetCondInEffect(0.0);
    EXPECT_EQ(c.GroundGamma, 0);  // not the 17 of the design data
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
