#include <gtest/gtest.h>

#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"

using namespace vek;

namespace {

class DesignCoefficientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitEarthPressure(EarthPressure);
    InitOptD(optD, 2);
    InitWheelLoadTable(WheelLoadTable);
    optD.RearReduction = 1;
  }
  // A one-cell box of inner width w, inner height h, walls 0.4 m, top slab 0.4 m.
  void Box(double w, double h) {
    DimBox.Dim[0] = 0.4;
    DimBox.Dim[1] = h;
    DimBox.Dim[3] = w;
    DimBox.Dim[6] = 0.4;
    DimBox.Dim[7] = 0.4;
  }
};

}  // namespace

TEST_F(DesignCoefficientsTest, RearWheelReduction) {
  Box(4.0, 3.0);
  EarthPressure.CoverDepth = 1.0;
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 1.0);  // d = 1.0, B = 4.0: neither limit
  EarthPressure.CoverDepth = 1.2;
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 0.9);
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(7), 1.0);  // TT-43 never
  optD.RearReduction = 0;
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 1.0);

  optD.RearReduction = 1;
  EarthPressure.CoverDepth = 0.9;
  optD.WheelLevel = 1;  // axis of the top slab: d = 0.9 + 0.2 = 1.1
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 0.9);
  optD.WheelLevel = 0;
  DimBox.Dim[3] = 3.9;  // span below 4 m
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 0.9);

  // Sum or largest of the inner widths, whatever the number of cells.
  DimBox.Dim[3] = 2.0;
  DimBox.Dim[4] = 2.5;
  optD.InnerWidthRule = 0;  // 4.5
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 1.0);
  optD.InnerWidthRule = 1;  // 2.5
  EXPECT_DOUBLE_EQ(LiveLoadReductionFactor(1), 0.9);
}

TEST_F(DesignCoefficientsTest, VerticalEarthPressureNexco) {
  DesignCond.BodyStandard = StandardNexco;
  Box(1.6, 3.0);  // outer width 1.6 + 0.8 = 2.4
  EarthPressure.CoverDepth = 3.0;  // r = 1.25: 1 + 0.25875 - 0.0223438 = 1.2364 -> 1.24
  EXPECT_DOUBLE_EQ(VerticalEarthPressureFactor(), 1.24);
  EarthPressure.CoverDepth = 9.6;  // r = 4.0
  EXPECT_DOUBLE_EQ(VerticalEarthPressureFactor(), 1.6);
  EarthPressure.CoverDepth = 0.0;  // r = 0: 1.0
  EXPECT_DOUBLE_EQ(VerticalEarthPressureFactor(), 1.0);
}

TEST_F(DesignCoefficientsTest, VerticalEarthPressureSteppedTable) {
  Box(1.6, 3.5);  // outer width 2.4
  struct Case { double cover; int support; double inner; double expected; };
  const Case cases[] = {
      {9.9, 0, 3.5, 1.0},   // direct foundation, cover below 10 m
      {12.0, 0, 3.0, 1.0},  // inner height not above 3 m
      {12.0, 0, 3.5, 1.6},  // r = 5
      {6.0, 2, 3.0, 1.35},  // support springs: r = 2.5
      {2.4, 2, 3.0, 1.2},   // r = 1
      {2.3, 2, 3.0, 1.0},   // r < 1
      {7.2, 2, 3.0, 1.5},   // r = 3
  };
  for (const Case& c : cases) {
    EarthPressure.CoverDepth = c.cover;
    DesignCond.SupportType = c.support;
    DimBox.Dim[1] = c.inner;
    EXPECT_DOUBLE_EQ(VerticalEarthPressureFactor(), c.expected) << c.cover << " " << c.support;
  }
  // Two cells: the middle wall counts in the width. 2.0 + 2.0 + 3 x 0.4 = 5.2; r = 13/5.2 = 2.5.
  DesignCond.CellCount = 2;
  DesignCond.SupportType = 0;
  DimBox.Dim[1] = 3.5;
  DimBox.Dim[3] = 2.0;
  DimBox.Dim[4] = 2.0;
  DimBox.Dim[8] = 0.4;
  EarthPressure.CoverDepth = 13.0;
  EXPECT_DOUBLE_EQ(VerticalEarthPressureFactor(), 1.35);
}

TEST_F(DesignCoefficientsTest, ImpactCoefficient) {
  DesignCond.BodyStandard = StandardNexco;
  Box(5.0, 3.0);
  EarthPressure.CoverDepth = 1.5;
  EXPECT_DOUBLE_EQ(ImpactFactor(), 0.14);  // 7/25 x 0.5
  EarthPressure.CoverDepth = 3.0;
  EXPECT_DOUBLE_EQ(ImpactFactor(), 0.0);
  EarthPressure.CoverDepth = 4.5;
  EXPECT_DOUBLE_EQ(ImpactFactor(), 0.0);

  DesignCond.BodyStandard = StandardH11;
  EarthPressure.CoverDepth = 3.99;
  EXPECT_DOUBLE_EQ(ImpactFactor(), 0.3);
  EarthPressure.CoverDepth = 4.0;
  EXPECT_DOUBLE_EQ(ImpactFactor(), 0.0);
}

TEST_F(DesignCoefficientsTest, WheelLineLoads) {
  Box(4.0, 3.0);
  EarthPressure.CoverDepth = 0.5;  // factor 1.0
  EXPECT_DOUBLE_EQ(CalcWheelLineLoad(1, 0), 200.0 / 2.75);  // 2 x 100 / 2.75
  EXPECT_DOUBLE_EQ(CalcWheelLineLoad(1, 1), 50.0 / 2.75);   // 2 x 25 / 2.75
  EarthPressure.CoverDepth = 2.0;  // factor 0.9 for the rear wheel only
  EXPECT_DOUBLE_EQ(CalcWheelLineLoad(1, 0), 180.0 / 2.75);
  EXPECT_DOUBLE_EQ(CalcWheelLineLoad(1, 1), 50.0 / 2.75);
  EXPECT_EQ(CalcWheelLineLoad(0, 0), 0.0);  // direct input has no table load
}
