/*
 * Tests the reset of design conditions, box dimensions, frame edits and result flags. It also
 * tests how the allowed-units argument picks the unit system, and the axis spans UpdateAxisSpans
 * derives from the box dimensions for one, two and three cells. SetUp reinitialises these global
 * records before each test, so no values carry over between tests.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"

using namespace vek;

namespace {

class DesignCondTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitFrameEdit(FrameEdit);
    InitResultFlags(ResultFlags);
  }
};

}  // namespace

TEST_F(DesignCondTest, ResetGivesTheDocumentedDefaults) {
  EXPECT_EQ(DesignCond.Title[0], '\0');
  EXPECT_EQ(GetCellCount(), 1);
  EXPECT_EQ(GetDesignStandard(), StandardH11);
  EXPECT_EQ(GetDesignStandard(1), StandardH11);
  EXPECT_EQ(GetSupportType(), 0);
  EXPECT_EQ(GetRigidZoneFlag(), 0);
  EXPECT_EQ(GetUnitSystem(), UnitsSI);
  EXPECT_EQ(GetApproachSlabFlag(), 0);
  EXPECT_EQ(DesignCond.LongFoundation, 1);
  EXPECT_EQ(DesignCond.SiloPressureOn, 0);
  EXPECT_EQ(DesignCond.UpliftCheck, 0);
  EXPECT_EQ(DesignCond.MinRebarCheck, 0);
  EXPECT_EQ(DesignCond.MaxRebarCheck, 0);
  for (double d : DimBox.Dim) EXPECT_EQ(d, 0.0);
  for (double d : DimBox.AxisSpan) EXPECT_EQ(d, 0.0);
  EXPECT_EQ(DimBox.CoverLink, 1);
  EXPECT_EQ(FrameEdit.UseMidWallProps, 0);
  EXPECT_EQ(FrameEdit.MidWall1A, 0.0);
}

TEST_F(DesignCondTest, AllowedUnitsPickTheUnitSystem) {
  struct Case { int allowed, unitSystem; };
  // Allowed 0 and 2 both give unit system 0; only 1 gives 1.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 0}};
  for (const Case& c : cases) {
    InitDesignCond(DesignCond, c.allowed);
    EXPECT_EQ(DesignCond.UnitSystem, c.unitSystem) << c.allowed;
  }
}

TEST_F(DesignCondTest, AxisSpansPerCellCount) {
  // Top slab 0.4, inner height 3.0, bottom slab 0.5: axis height 3.0 + (0.4 + 0.5)/2 = 3.45.
  double* d = DimBox.Dim;
  d[0] = 0.4; d[1] = 3.0; d[2] = 0.5;
  d[3] = 2.0; d[4] = 2.5; d[5] = 3.0;
  d[6] = 0.4; d[7] = 0.6; d[8] = 0.3; d[9] = 0.5;

  // One cell: span 0 is the inner width plus half of each outer wall, d[6] and d[7]; spans 1 and 2
  // are zero.
  UpdateAxisSpans(DimBox, 1);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], 2.5);   // 2.0 + (0.4 + 0.6)/2
  EXPECT_EQ(DimBox.AxisSpan[1], 0.0);
  EXPECT_EQ(DimBox.AxisSpan[2], 0.0);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[3], 3.45);

  // With two cells, the middle wall d[8] is shared, so half of it goes to each span.
  UpdateAxisSpans(DimBox, 2);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], 2.35);  // 2.0 + (0.4 + 0.3)/2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[1], 2.95);  // 2.5 + (0.3 + 0.6)/2
  EXPECT_EQ(DimBox.AxisSpan[2], 0.0);

  // With three cells, d[9] is the second middle wall, between spans 1 and 2.
  UpdateAxisSpans(DimBox, 3);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], 2.35);  // 2.0 + (0.4 + 0.3)/2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[1], 2.9);   // 2.5 + (0.3 + 0.5)/2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[2], 3.55);  // 3.0 + (0.5 + 0.6)/2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[3], 3.45);
}

TEST_F(DesignCondTest, ResultFlagsClearToZero) {
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.FigureStyleFlag = 1;
  InitResultFlags(ResultFlags);
  // A value-initialised record serves as the all-zero reference for the memcmp.
  const ResultFlagsRecord zero{};
  EXPECT_EQ(std::memcmp(&ResultFlags, &zero, sizeof zero), 0);
}
