// A calculated three-cell box with approach slabs, four wing walls and the longitudinal part,
// and output settings that ask for every part of the report: the case of the headless
// whole-report test and of the report benchmark.  ChooseEveryOfferedPart chooses, for any
// case, the parts a user can choose.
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
#include "report/ReportRun.h"

namespace vek::test {

// The report a user gets who ticks every part the output dialog offers for the results at
// hand (the box with all its chapters, the wings and the longitudinal direction that have
// results, the input listing) and whose project asks for the design record sheet, which the
// dialog leaves as stored.  A part without results is never offered: its chapters would
// draw figures of input never calculated.
inline void ChooseEveryOfferedPart(DocumentCore& doc) {
  doc.UpdateAvailableChapters();
  OutputSettingsRecord& out = doc.OutputSettings;
  out.BoxPart = BoxPartOffered() ? 1 : 0;
  for (int w = 0; w < kWingCount; ++w) out.PartFlags[kWingPartFlag[w]] = WingPartOffered(w) ? 1 : 0;
  out.PartFlags[kLongitudinalPartFlag] = LongitudinalPartOffered() ? 1 : 0;
  out.PartFlags[kInputPartFlag] = 1;
  out.RecordSheetPart = 1;
}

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

  ChooseEveryOfferedPart(doc);
  return true;
}

}  // namespace vek::test
