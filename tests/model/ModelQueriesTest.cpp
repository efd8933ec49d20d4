#include <gtest/gtest.h>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"

using namespace vek;

namespace {

class ModelQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitEarthPressure(EarthPressure);
    InitSiloPressure(SiloPressure);
    InitCndC(cndC);
    InitWheelLoadTable(WheelLoadTable);
    InitResultFlags(ResultFlags);
  }
};

}  // namespace

TEST_F(ModelQueriesTest, ShearCheckKind) {
  struct Case { int sw[4]; int kind; };
  const Case cases[] = {
      {{0, 0, 0, 0}, 0}, {{1, 0, 0, 0}, 1}, {{0, 1, 0, 0}, 2}, {{0, 0, 1, 0}, 2},
      {{0, 0, 0, 1}, 2}, {{1, 1, 0, 0}, 3}, {{1, 0, 0, 1}, 3}, {{0, 1, 1, 1}, 2},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) cndC.swShearPos[i] = c.sw[i];
    EXPECT_EQ(GetShearCheckKind(), c.kind);
  }
}

TEST_F(ModelQueriesTest, StandardsAndFlags) {
  DesignCond.BodyStandard = 2;
  DesignCond.WingStandard = 4;
  EXPECT_EQ(GetDesignStandard(), 2);
  EXPECT_EQ(GetDesignStandard(0), 2);
  EXPECT_EQ(GetDesignStandard(1), 4);
  cndC.BendPosType = 2;
  EXPECT_EQ(GetBendCheckType(), 2);
  ResultFlags.FigureStyleFlag = 1;
  ResultFlags.CoverScalingFlag = 1;
  EXPECT_EQ(GetFigureStyle(), 1);
  EXPECT_EQ(GetCoverScaling(), 1);
}

TEST_F(ModelQueriesTest, TotalsOfATwoCellBox) {
  DesignCond.CellCount = 2;
  double* d = DimBox.Dim;
  d[0] = 0.4; d[1] = 3.0; d[2] = 0.5;        // height 3.9
  d[3] = 2.0; d[4] = 2.5;                    // inner widths
  d[6] = 0.4; d[7] = 0.6; d[8] = 0.3;        // walls: width 2.0 + 2.5 + 1.3 = 5.8
  UpdateAxisSpans(DimBox, 2);                // 2.35 + 2.95 = 5.3
  EarthPressure.FillThick = 1.2;

  EXPECT_DOUBLE_EQ(GetTotalHeight(0), 3.9);
  EXPECT_DOUBLE_EQ(GetTotalHeight(1), 3900.0);
  EXPECT_DOUBLE_EQ(GetTotalWidth(0), 5.8);
  EXPECT_DOUBLE_EQ(GetTotalWidth(1), 5800.0);
  EXPECT_DOUBLE_EQ(GetTotalSpan(0), 5.3);
  EXPECT_DOUBLE_EQ(GetTotalSpan(1), 5300.0);
  EXPECT_DOUBLE_EQ(GetDepthToBottom(), 5.1);  // 3.9 + 1.2

  double first = -1, last = -1;
  GetWallAxisRange(first, last);
  EXPECT_DOUBLE_EQ(first, 0.2);               // 0.4 / 2
  EXPECT_DOUBLE_EQ(last, 5.5);                // 0.2 + 5.3
}

TEST_F(ModelQueriesTest, BoxShapeIsExactlyPositiveTopSlab) {
  EXPECT_EQ(HasBoxShape(), 0);
  DimBox.Dim[0] = 1e-12;
  EXPECT_EQ(HasBoxShape(), 1);  // no tolerance
  DimBox.Dim[0] = -0.3;
  EXPECT_EQ(HasBoxShape(), 0);
}

TEST_F(ModelQueriesTest, SiloPressureNeedsTheSwitchAndASide) {
  EXPECT_EQ(HasSiloPressure(), 0);  // sides on by default, switch off
  DesignCond.SiloPressureOn = 1;
  EXPECT_EQ(HasSiloPressure(), 1);
  SiloPressure.On[0] = 0;
  EXPECT_EQ(HasSiloPressure(), 1);
  SiloPressure.On[1] = 0;
  EXPECT_EQ(HasSiloPressure(), 0);
}

TEST_F(ModelQueriesTest, WheelLoadsByKind) {
  EXPECT_EQ(GetRearWheelLoad(0), 0.0);   // direct input
  EXPECT_EQ(GetFrontWheelLoad(0), 0.0);
  EXPECT_DOUBLE_EQ(GetRearWheelLoad(1), 100.0);  // T load
  EXPECT_DOUBLE_EQ(GetFrontWheelLoad(1), 25.0);
  EXPECT_DOUBLE_EQ(GetRearWheelLoad(7), 60.0);   // TT-43
  EXPECT_EQ(GetFrontWheelLoad(7), 0.0);
  EXPECT_EQ(GetRearWheelLoad(8), 0.0);
  EXPECT_EQ(GetRearWheelLoad(-1), 0.0);
}
