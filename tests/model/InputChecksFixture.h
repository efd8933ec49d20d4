// Fixture of the input-check tests: every record the checks read, reset to its defaults for
// a design standard and unit system, and a plain box shape to check against.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::testing_checks {

class InputChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(0, 0); }
  void TearDown() override { Reset(0, 0); }

  // Every record the checks read, at its defaults for body and wing standard `standard` and
  // unit system `units`; no box shape.
  static void Reset(int standard, int units) {
    InitDesignCond(DesignCond, 2);
    DesignCond.BodyStandard = standard;
    DesignCond.WingStandard = standard;
    DesignCond.UnitSystem = units;
    InitDimBox(DimBox);
    InitFrameEdit(FrameEdit);
    InitAllowStress(AllowStress, 0);
    InitMatUnitWeight(MatUnitWeight);
    InitCndC(cndC);
    InitStirrupCond(StirrupCond);
    InitOptD(optD, 2);
    InitRebarArrange(RebarArrange, 0);
    ClearBoxRebarUsed();
    InitSupportSpring(SupportSpring);
    InitDirectFound(DirectFound, 0);
    InitEarthPressure(EarthPressure);
    InitSiloPressure(SiloPressure);
    InitLoadCase(LoadCase);
    InitWaterLevel(WaterLevel, 0);
    for (LiveLoadRecord& r : LiveLoad) InitLiveLoad(r);
    for (ArbDeadLoadRecord& r : ArbDeadLoad) InitArbDeadLoad(r);
    InitTempLoad(TempLoad);
    for (ApproachSlabRecord& r : ApproachSlab) InitApproachSlab(r, kApproachSlabReset);
    InitLongData(LongData, 0, units);
    for (int w = 0; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      InitDimWing(DimWing[w], w);
      InitWingSection(WingSection[w], 0);
      InitWingSlope(WingSlope[w]);
      InitWingWind(WingWind[w], 0);
      InitWingRebar(WingRebar[w], w);
    }
    InitWingLiveLoad(WingLiveLoad, 0);
    InitWingAllow(WingAllow, 0);
    ClearWingRebarUsed();
  }

  // A box of `cells` cells: slabs 0.5 m, side walls 0.45 m, middle walls 0.4 m, inner height
  // 3.0 m, inner widths 4.0 m, no haunches.  One cell: axis span 4.0 + 0.225 + 0.225 = 4.45,
  // axis height 3.0 + 0.5 = 3.5, outer width 4.9, outer height 4.0.
  static void SetBox(int cells) {
    DesignCond.CellCount = cells;
    double* d = DimBox.Dim;
    for (int k = 0; k < kDimCount; ++k) d[k] = 0.0;
    d[0] = 0.5;
    d[1] = 3.0;
    d[2] = 0.5;
    for (int c = 0; c < cells; ++c) d[3 + c] = 4.0;
    d[6] = 0.45;
    d[7] = 0.45;
    if (cells >= 2) d[8] = 0.4;
    if (cells >= 3) d[9] = 0.4;
    UpdateAxisSpans(DimBox, cells);
  }

  // A wing that passes the shape check: Hb 4.0, h1 2.0, h2 1.0, h3 0.5, h4 0.5, La 2.0,
  // Lb 1.0, T 0.4, D' 0.1 (and for NEXCO Tb 0.45, D 0.1, haunch cover 0.1).
  static void SetWing(int w) {
    double* d = DimWing[w].Dim;
    d[WingHb] = 4.0;
    d[WingTb] = 0.45;
    d[WingH1] = 2.0;
    d[WingH2] = 1.0;
    d[WingH3] = 0.5;
    d[WingH4] = 0.5;
    d[WingLa] = 2.0;
    d[WingLb] = 1.0;
    d[WingT] = 0.4;
    d[WingCoverBack] = 0.1;
    d[WingCoverFront] = 0.1;
    d[WingHaunchCover] = 0.1;
  }
};

// Outputs of one check call.
struct Outcome {
  int result = 0;
  int row = -1;
  int column = -1;
  std::string message;
  std::string field;
};

}  // namespace vek::testing_checks
