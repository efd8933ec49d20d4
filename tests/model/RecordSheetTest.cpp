#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "model/RecordSheet.h"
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
