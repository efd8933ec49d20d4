// The three-cell box of the benchmarks: rigid zones, NEXCO (two horizontal earth-pressure
// cases, so all 25 frame load cases), outer and inner water, arbitrary dead loads, seven live
// loads with lateral pressure and approach slabs on both sides; every unit load in use.
#pragma once

#include <cstring>

#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"

namespace vek {

inline void SetUpThreeCellBox() {
  ResetAllInput(2);
  DesignCond.CellCount = 3;
  DesignCond.RigidZone = 1;
  DesignCond.BodyStandard = 2;
  DesignCond.SupportType = 0;
  DesignCond.ApproachSlabOn = 1;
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
  // Every unit load in use: combinations of the dead loads with each other unit load.
  LoadCase.CaseCount = 15;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  for (int c = 0; c < 15; ++c) {
    LoadCase.UnitSel[c][c < 14 ? 0 : 1] = 1;
    LoadCase.UnitSel[c][c + 1] = 1;
    LoadCase.Factor[c] = c < 4 ? 1.0 : 1.15;
  }
}

}  // namespace vek
