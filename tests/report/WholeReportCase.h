// A calculated three-cell box with approach slabs, four wing walls and the longitudinal part,
// and output settings that ask for every part of the report: the case of the headless
// whole-report test and of the report benchmark.
#pragma once

#include <cstring>

#include "../../bench/ThreeCellBox.h"
#include "../calc/wing/GuidelineWings.h"
#include "calc/CalcDriver.h"
#include "calc/wing/WingCalc.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::test {

// Sets up and calculates the case; the report settings of doc ask for every part.  Returns
// false when a calculation failed.
inline bool SetUpWholeReportCase(DocumentCore& doc) {
  SetUpThreeCellBox();
  GuidelineWings();
  DesignCond.UpliftCheck = 1;
  StirrupCond.StirrupCalc = 1;
  DirectFound.BearingCheck = 1;
  std::strcpy(DesignCond.Title, "三連ボックス");
  for (int i = 0; i < kWingCount; ++i) {
    WingCond[i].ArbPosCount = 1;
    WingCond[i].OutputRoot = 1;
    WingSection[i].SecDist[0] = 0.0;  // the root
    WingSection[i].SecDist[1] = 1.0;  // the arbitrary section, ascending as the input check asks
  }
  LongData.BlockLength[0] = 12.0;
  LongData.BlockKv[0] = 20000.0;  // on ground springs
  LongData.CoverPointCount = 2;
  LongData.CoverX[0] = 0.0, LongData.CoverX[1] = 12.0;
  LongData.CoverY[0] = 2.0, LongData.CoverY[1] = 2.5;

  if (RunBoxCalculation(CalcFullAutoRebar) != CalcOk) return false;
  ResultFlags.BoxResultsValid = 1;
  RunWingCalculation(0);
  ResultFlags.WingResultsValid = 1;
  if (RunBoxCalculation(CalcLongitudinal) != CalcOk) return false;
  ResultFlags.LongitudinalResultsValid = 1;

  doc.UpdateAvailableChapters();
  OutputSettingsRecord& out = doc.OutputSettings;
  out.BoxPart = 1;
  for (int& part : out.PartFlags) part = 1;
  out.RecordSheetPart = 1;
  return true;
}

}  // namespace vek::test
