/*
 * Exercises the read-only queries over the global model records: the check kinds and standards,
 * box totals, shape and load presence tests, water levels, wheel loads by T-load kind, wing
 * presence and height, and the copying of approach-slab dimensions. SetUp resets every global
 * record that the queries read, so each test writes only the fields it names and relies on the
 * reset defaults for the rest. The box, wheel and water queries compute their results from the
 * current dimensions and tables. The tests therefore set the dimensions first and call the query
 * afterwards.
 */
#include <gtest/gtest.h>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

using namespace vek;

namespace {

class ModelQueriesTest : public ::testing::Test {
 protected:
  // The four wing dimension records are reset with an argument that alternates 0 and 1 by the
  // wing's index (w % 2).
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitEarthPressure(EarthPressure);
    InitSiloPressure(SiloPressure);
    InitCndC(cndC);
    InitWheelLoadTable(WheelLoadTable);
    InitResultFlags(ResultFlags);
    InitOptD(optD, 2);
    InitLoadCase(LoadCase);
    InitWaterLevel(WaterLevel, 0);
    for (LiveLoadRecord& l : LiveLoad) InitLiveLoad(l);
    for (ArbDeadLoadRecord& a : ArbDeadLoad) InitArbDeadLoad(a);
    InitLongData(LongData, 0, 0);
    for (int w = 0; w < 4; ++w) {
      InitWingCond(WingCond[w], 0);
      InitDimWing(DimWing[w], w % 2);
    }
  }
};

}  // namespace

TEST_F(ModelQueriesTest, ShearCheckKind) {
  // Shear kind from the four switches: 0 when all are off, 1 when only the first is on, 2 when any
  // other is on without the first, and 3 when the first is on together with any other.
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
  // Without an argument the body standard is used; argument 1 selects the wing standard instead.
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
  // The axis spans add half of each bounding wall to the inner width. For cell 1, 2.0 + (0.4 +
  // 0.3) / 2 = 2.35; for cell 2, 2.5 + (0.3 + 0.6) / 2 = 2.95, so Dim[8] is the wall between the
  // cells.
  UpdateAxisSpans(DimBox, 2);                // 2.35 + 2.95 = 5.3
  EarthPressure.FillThick = 1.2;

  // Argument 1 returns the same total in millimetres, that is, 1000 times the value.
  EXPECT_DOUBLE_EQ(GetTotalHeight(0), 3.9);
  EXPECT_DOUBLE_EQ(GetTotalHeight(1), 3900.0);
  EXPECT_DOUBLE_EQ(GetTotalWidth(0), 5.8);
  EXPECT_DOUBLE_EQ(GetTotalWidth(1), 5800.0);
  EXPECT_DOUBLE_EQ(GetTotalSpan(0), 5.3);
  EXPECT_DOUBLE_EQ(GetTotalSpan(1), 5300.0);
  EXPECT_DOUBLE_EQ(GetDepthToBottom(), 5.1);  // 3.9 + 1.2

  // Both outputs start at -1, which shows that the call writes each of them.
  double first = -1, last = -1;
  GetWallAxisRange(first, last);
  EXPECT_DOUBLE_EQ(first, 0.2);               // 0.4 / 2
  EXPECT_DOUBLE_EQ(last, 5.5);                // 0.2 + 5.3
}

TEST_F(ModelQueriesTest, BoxShapeIsExactlyPositiveTopSlab) {
  // The reset dimensions give no box.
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
  // The result stays 1 while either of the two sides is still on.
  SiloPressure.On[0] = 0;
  EXPECT_EQ(HasSiloPressure(), 1);
  SiloPressure.On[1] = 0;
  EXPECT_EQ(HasSiloPressure(), 0);
}

TEST_F(ModelQueriesTest, WheelLoadsByKind) {
  // Kind 0 and any kind outside 1 to 7 give zero load. Kind 7 carries no front wheel.
  EXPECT_EQ(GetRearWheelLoad(0), 0.0);   // direct input
  EXPECT_EQ(GetFrontWheelLoad(0), 0.0);
  EXPECT_DOUBLE_EQ(GetRearWheelLoad(1), 100.0);  // T load
  EXPECT_DOUBLE_EQ(GetFrontWheelLoad(1), 25.0);
  EXPECT_DOUBLE_EQ(GetRearWheelLoad(7), 60.0);   // TT-43
  EXPECT_EQ(GetFrontWheelLoad(7), 0.0);
  EXPECT_EQ(GetRearWheelLoad(8), 0.0);
  EXPECT_EQ(GetRearWheelLoad(-1), 0.0);
}

TEST_F(ModelQueriesTest, WingsExistAndTheirHeight) {
  EXPECT_EQ(HasWing(0), 0);
  DimWing[2].Dim[WingH1] = 1e-9;
  EXPECT_EQ(HasWing(2), 1);  // exactly positive, no tolerance
  // Only indices 0 to 3 name a wing; 4 and -1 give 0.
  EXPECT_EQ(HasWing(4), 0);
  EXPECT_EQ(HasWing(-1), 0);

  double* d = DimWing[1].Dim;
  d[WingH1] = 2.0; d[WingH2] = 0.5; d[WingH4] = 0.3;  // 2.8
  d[WingHb] = 2.5; d[WingH3] = 0.2;                   // 2.7
  // The wing height is the larger of H1 + H2 + H4 and Hb + H3, given in millimetres: 2.8 against
  // 2.7 gives 2800, and 2.8 against 3.1 gives 3100.
  EXPECT_DOUBLE_EQ(GetWingHeightMm(1), 2800.0);
  d[WingH3] = 0.6;                                    // 3.1
  EXPECT_DOUBLE_EQ(GetWingHeightMm(1), 3100.0);
  EXPECT_EQ(GetWingHeightMm(7), 0.0);

  struct Case { int kind, wind; };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  // Only load kinds 1 and 3 carry wind; the kind is returned exactly as stored.
  for (const Case& c : cases) {
    WingCond[3].OtherLoad = c.kind;
    EXPECT_EQ(GetWingLoadKind(3), c.kind);
    EXPECT_EQ(HasWingWindLoad(3), c.wind) << c.kind;
  }
}

TEST_F(ModelQueriesTest, LoadPresence) {
  // The reset load case selects unit load 0 only.
  EXPECT_EQ(IsUnitLoadUsed(0), 1);
  EXPECT_EQ(IsUnitLoadUsed(6), 0);
  LoadCase.UnitSel[3][6] = 1;  // case 4 is not active while CaseCount is 1
  EXPECT_EQ(IsUnitLoadUsed(6), 0);
  LoadCase.CaseCount = 4;
  EXPECT_EQ(IsUnitLoadUsed(6), 1);
  // An index past the unit-load list is reported as unused.
  EXPECT_EQ(IsUnitLoadUsed(16), 0);
  LoadCase.CaseCount = 1000;  // a damaged count reads no further than 25 cases
  EXPECT_EQ(IsUnitLoadUsed(6), 1);

  EXPECT_EQ(HasArbDeadLoad(1), 0);
  ArbDeadLoad[1].Count = 2;
  EXPECT_EQ(HasArbDeadLoad(1), 1);
  EXPECT_EQ(HasArbDeadLoad(2), 0);

  EXPECT_EQ(HasLiveLoad(0, 1), 0);
  LiveLoad[0].SurchargeH = 0.0005;  // zero by the tolerant test
  EXPECT_EQ(HasLiveLoad(0, 1), 0);
  LiveLoad[0].SurchargeH = 10.0;
  EXPECT_EQ(HasLiveLoad(0, 1), 1);
  // With a second argument of 0, a horizontal surcharge of 10 alone does not count; a single wheel
  // row does.
  EXPECT_EQ(HasLiveLoad(0, 0), 0);
  LiveLoad[0].WheelCount = 1;
  EXPECT_EQ(HasLiveLoad(0, 0), 1);

  // Inner water counts only in existing cells.
  WaterLevel.InnerWater[1][1] = 1.5;
  EXPECT_EQ(HasInnerWater(1), 0);
  DesignCond.CellCount = 2;
  EXPECT_EQ(HasInnerWater(1), 1);
  EXPECT_EQ(HasInnerWater(3), 0);

  // Both the switch and a nonzero count are needed.
  EXPECT_EQ(HasLongArbitraryLoad(), 0);
  LongData.ArbLoadOn = 1;
  EXPECT_EQ(HasLongArbitraryLoad(), 0);
  LongData.ArbLoadCount = 1;
  EXPECT_EQ(HasLongArbitraryLoad(), 1);
}

TEST_F(ModelQueriesTest, OuterWaterLevel) {
  DimBox.Dim[0] = 0.4; DimBox.Dim[1] = 3.0; DimBox.Dim[2] = 0.5;  // height 3.9, top axis 3.7
  struct Case { double level; int submerged, aboveAxis; };
  // Submerged means within 0.001 of the total height 3.9, so 3.8995 counts and 3.85 does not. For
  // the top axis, 3.7 = 3.9 - 0.4 / 2 with the same tolerance: 3.6995 counts and 3.69 does not.
  const Case cases[] = {
      {3.9, 1, 1}, {3.8995, 1, 1},  // within 0.001 of the top
      {3.85, 0, 1}, {3.7, 0, 1}, {3.6995, 0, 1}, {3.69, 0, 0}, {0.0, 0, 0},
  };
  for (const Case& c : cases) {
    WaterLevel.WaterOutHeight = c.level;
    EXPECT_EQ(IsBoxSubmerged(), c.submerged) << c.level;
    EXPECT_EQ(IsWaterAboveTopAxis(), c.aboveAxis) << c.level;
  }
}

TEST_F(ModelQueriesTest, WheelRowsFollowTheTable) {
  DimBox.Dim[3] = 4.0;
  EarthPressure.CoverDepth = 0.5;  // no reduction
  LiveLoadRecord& l = LiveLoad[2];
  l.WheelCount = 4;
  l.WheelCode[0] = 101;  // rear wheel of the T load
  l.WheelCode[1] = 201;  // its front wheel
  l.WheelCode[2] = 0;    // direct input
  l.WheelP[2] = 12.5;
  l.WheelCode[3] = 100;  // kind 0: no table load
  l.WheelP[3] = 9.0;
  l.WheelCode[4] = 101;  // beyond WheelCount: untouched
  l.WheelP[4] = 7.0;
  // Rows with a table code get a recomputed load: the front row gets a quarter of the rear value.
  // Code 0 keeps the directly entered load, code 100 (kind 0) is set to 0, and rows past
  // WheelCount keep their values.
  UpdateLiveLoadWheels();
  EXPECT_DOUBLE_EQ(l.WheelP[0], 200.0 / 2.75);
  EXPECT_DOUBLE_EQ(l.WheelP[1], 50.0 / 2.75);
  EXPECT_DOUBLE_EQ(l.WheelP[2], 12.5);
  EXPECT_EQ(l.WheelP[3], 0.0);
  EXPECT_DOUBLE_EQ(l.WheelP[4], 7.0);

  l.WheelCount = 99;  // a damaged count stops at the ten rows
  UpdateLiveLoadWheels();
  EXPECT_DOUBLE_EQ(l.WheelP[4], 200.0 / 2.75);
}

TEST_F(ModelQueriesTest, ApproachSlabDimsOfPresentSlabsOnly) {
  ApproachSlabRecord left{}, right{};
  left.Present = 1;
  left.L0 = 5; left.SeatLen = 0.6; left.SlabThick = 0.4; left.SeatH1 = 0.3; left.SeatH2 = 0.2;
  right.L0 = 7;  // not present
  double out[10];
  // The function returns its output pointer. Only a slab marked present is copied, so the
  // right-hand five entries stay zero even though right.L0 is set.
  EXPECT_EQ(CopyApproachSlabDims(out, left, right), out);
  const double expected[10] = {5, 0.6, 0.4, 0.3, 0.2, 0, 0, 0, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}
