// A calculated three-cell box with approach slabs, four wing walls and the longitudinal part,
// and output settings that ask for every part of the report: the case of the headless
// whole-report test and of the report benchmark.
#pragma once

#include <cstring>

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
  ResetAllInput(2);
  DesignCond.CellCount = 3;
  DesignCond.RigidZone = 1;
  DesignCond.BodyStandard = 2;  // two earth-pressure cases
  DesignCond.SupportType = 0;
  DesignCond.ApproachSlabOn = 1;
  DesignCond.UpliftCheck = 1;
  StirrupCond.StirrupCalc = 1;
  DirectFound.BearingCheck = 1;
  std::strcpy(DesignCond.Title, "三連ボックス");
  const double dims[18] = {0.5, 3.5, 0.6, 4.0, 3.5, 4.0, 0.5, 0.5, 0.4, 0.4,
                           0.3, 0.3, 0.3, 0.3, 0.25, 0.25, 0.25, 0.25};
  for (int k = 0; k < 18; ++k) DimBox.Dim[k] = dims[k];
  UpdateAxisSpans(DimBox, 3);
  for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = 0.2;
  EarthPressure.PavementThick = 0.1;
  EarthPressure.FillThick = 1.9;
  EarthPressure.CoverDepth = 2.0;
  WaterLevel.WaterOutHeight = 2.5;
  for (int n = 0; n < kInnerWaterCases; ++n)
    for (int j = 0; j < 3; ++j) WaterLevel.InnerWater[n][j] = 0.5 + 0.5 * n + 0.2 * j;
  for (int s = 0; s < 2; ++s) {
    ArbDeadLoad[s].Count = 3;
    for (int j = 0; j < 3; ++j) {
      ArbDeadLoad[s].Member[j] = j;
      ArbDeadLoad[s].Direction[j] = j >= 2 ? 3 : 0;
      ArbDeadLoad[s].La[j] = 1.0 + j;
      ArbDeadLoad[s].Lb[j] = 1.5;
      ArbDeadLoad[s].Wa[j] = 5.0;
      ArbDeadLoad[s].Wb[j] = 8.0;
    }
  }
  for (int c = 0; c < kLiveLoadCaseCount; ++c) {
    LiveLoad[c].SurchargeV = 10.0;
    LiveLoad[c].SurchargeH = 10.0;
    LiveLoad[c].WheelCount = 2;
    for (int r = 0; r < 2; ++r) {
      LiveLoad[c].WheelX[r] = 1.0 + 1.5 * c + 1.75 * r;
      LiveLoad[c].WheelP[r] = 100.0;
      LiveLoad[c].WheelWidth[r] = 0.2;
      LiveLoad[c].WheelAngle[r] = 45.0;
      LiveLoad[c].WheelHorz[r] = 1;
    }
  }
  for (int s = 0; s < 2; ++s) {
    InitApproachSlab(ApproachSlab[s], kApproachSlabReset);
    ApproachSlab[s].L0 = 5.0;
    ApproachSlab[s].SeatLen = 0.4;
    ApproachSlab[s].SlabThick = 0.4;
    ApproachSlab[s].SeatH1 = 0.4;
    ApproachSlab[s].SeatH2 = 0.3;
  }
  // Every unit load in use: the dead loads combined with each other unit load.
  LoadCase.CaseCount = 15;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  for (int c = 0; c < 15; ++c) {
    LoadCase.UnitSel[c][c < 14 ? 0 : 1] = 1;
    LoadCase.UnitSel[c][c + 1] = 1;
    LoadCase.Factor[c] = c < 4 ? 1.0 : 1.15;
  }
  // Four equal guideline wing walls.
  WingAllow.Value[WingSigmaCa] = 8.0;
  WingAllow.Value[WingModularRatio] = 15.0;
  WingAllow.Value[WingSigmaSa] = WingAllow.Value[WingSigmaSaAnchor] =
      WingAllow.Value[WingSigmaSaWind] = 180.0;
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = 3.0, d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.5;
    d[WingLa] = 2.0, d[WingLb] = 2.0, d[WingT] = 0.5, d[WingCoverBack] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.EarthCoefK = 0.5, c.SoilGamma = 19.0, c.Surcharge = 10.0, c.Alpha1 = c.Alpha2 = 1.0;
    c.ArbPosCount = 1;
    c.OutputRoot = 1;
    WingSection[i].SecDist[0] = 1.0;
    WingSection[i].Beta = 1.5;
  }
  LongData.BlockLength[0] = 12.0;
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
