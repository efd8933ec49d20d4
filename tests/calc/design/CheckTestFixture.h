// Fixture of the record-reading member checks: every global record the checks read or write
// is zeroed before each test, then a one-cell box in SI units is set up.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "calc/design/BearingCheck.h"
#include "calc/design/BendAllCases.h"
#include "calc/design/CheckSupport.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/design/LapSplice.h"
#include "calc/design/ShearCheck.h"
#include "calc/design/UpliftCheck.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"

namespace vek {

// Base of the check fixtures: a derived SetUp must call this one first and set its own records
// afterwards, because every record listed here is overwritten.
class CheckRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignCond = DesignCondRecord{};
    DesignCond.CellCount = 1;
    // SI is the default unit system; tests of conventional units switch it themselves after SetUp.
    DesignCond.UnitSystem = UnitsSI;
    DimBox = DimBoxRecord{};
    cndC = CndCRecord{};
    optD = OptDRecord{};
    StirrupCond = StirrupCondRecord{};
    AllowStress = AllowStressRecord{};
    MatUnitWeight = MatUnitWeightRecord{};
    RebarArrange = RebarArrangeRecord{};
    EarthPressure = EarthPressureRecord{};
    DirectFound = DirectFoundRecord{};
    WaterLevel = WaterLevelRecord{};
    LoadCase = LoadCaseRecord{};
    // Plain global arrays are cleared bytewise with memset; the struct records above are reset by
    // assigning a value-initialized record.
    std::memset(ArbDeadLoad, 0, sizeof ArbDeadLoad);
    ClearBoxRebarUsed();
    ClearForceResults();
    ClearCalcWarnings();
    // Only one earth-pressure case per run, so the bearing test can expect the second case's
    // results to stay zero.
    EarthCaseCountOfRun = 1;
    std::memset(GroundReaction, 0, sizeof GroundReaction);
    ClearShearResults();
    std::memset(BearingResult, 0, sizeof BearingResult);
    UpliftResult = UpliftValues{};
    LapSpliceResult = LapSpliceRecord{};
    std::memset(CaseCheckCornerOut, 0, sizeof CaseCheckCornerOut);
    std::memset(CaseCheckCornerIn, 0, sizeof CaseCheckCornerIn);
    std::memset(CaseCheckExtra, 0, sizeof CaseCheckExtra);
    std::memset(CaseCheckSpanOut, 0, sizeof CaseCheckSpanOut);
    std::memset(CaseCheckSpanIn, 0, sizeof CaseCheckSpanIn);
    std::memset(CaseShearResult, 0, sizeof CaseShearResult);
  }
  // Repeating SetUp on teardown keeps a test's changes to the shared globals from reaching later
  // tests or other suites.
  void TearDown() override { SetUp(); }
};

}  // namespace vek
