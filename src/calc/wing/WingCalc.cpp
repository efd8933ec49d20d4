/*
 * Drives the wing-wall calculation. A full run (mode 0 or 1) clears the results and runs the step
 * chain of the NEXCO or guideline method, then in SI scales the stresses. Any other mode is a
 * partial code that only re-chooses one group of bars from the last run's required areas. Within a
 * chain each step reads what the earlier ones wrote. Forces come before required areas. Required
 * areas come before the bar choice. Stresses come before the checked required areas and the
 * anchorage.
 */
#include "calc/wing/WingCalc.h"

#include "calc/wing/WingAnchorage.h"
#include "calc/wing/WingGuideline.h"
#include "calc/wing/WingLiveLoad.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingSideWall.h"
#include "calc/wing/WingTrialWedge.h"
#include "calc/wing/WingWind.h"
#include "model/ModelQueries.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

void ClearStresses(WingRebarSection& rec) {
  rec.ConcreteStress = rec.SteelStress = rec.ShearStress = 0.0;
  rec.RequiredArea = rec.NeutralAxis = 0.0;
  // The shear factors belong to the run that sets them: a run whose standard applies none must
  // not judge tau by the factors of an earlier one.
  rec.Ce = rec.Cpt = 0.0;
}

void ScaleStresses(WingRebarSection& rec, double g) {
  rec.ConcreteStress *= g;
  rec.SteelStress *= g;
  rec.ShearStress *= g;
}

}  // namespace

// For example, code 203 gives wing 2 and code 450 gives wing 3.
int WingOfCode(int code) {
  if (code < 100) return 0;
  if (code < 200) return 1;
  if (code < 300) return 2;
  return 3;
}

void ClearWingResults() {
  ClearWingCalcRecords();
  for (int i = 0; i < kWingCount; ++i) {
    for (int j = 0; j < kWingSectionMax; ++j) {
      ClearStresses(WingRebarUsed[i][j]);
      ClearStresses(WingRebarUsedAdd[i][j]);
    }
    WingCornerRebar& corner = WingCornerRebarUsed[i];
    corner.Diagonal = corner.Height = 0.0;
    for (int k = 0; k < 2; ++k)
      corner.Moment[k] = corner.ConcreteStress[k] = corner.SteelStress[k] = corner.RequiredArea[k] = 0.0;
    double* d = DimWing[i].Dim;
    d[WingSlopeA] = d[WingSlopeN] = d[WingSlopeM] = 0.0;
    WingWindRecord& w = WingWind[i];
    for (int j = 0; j < 2; ++j) {
      w.MomentTop[j] = w.MomentBottom[j] = w.PostForce[j] = 0.0;
      w.PostCount[j] = 0;
    }
  }
}

void RechooseWingBars(int code) {
  const int w = WingOfCode(code);
  // The remainder picks the group: 304 gives wing 3, group 4 (the corner). A remainder outside the
  // enum falls to default and changes nothing.
  const int c = code - 100 * w;
  const int nexco = IsNexcoWingMethod();
  switch (c) {
    case kWingRechooseNormal:
      for (int j = 0; j < kWingSectionMax; ++j) ChooseWingSectionBars(w, j, 0);
      break;
    case kWingRechooseAdditional:
      for (int j = 0; j < kWingSectionMax; ++j) ChooseWingSectionBars(w, j, 1);
      break;
    case kWingRechooseCorner:
      // Corner bars are re-chosen only where the corner is checked or the method is NEXCO.
      if (nexco || WingCond[w].CornerCheck != 0)
        for (int k = 0; k < 2; ++k) ChooseWingCornerBars(w, k);
      break;
    default:
      break;
  }
}

void RunGuidelineWing(int mode) {
  DeriveWingGeometry();
  GuidelineWingForces();
  ComputeWingRequiredRebar();
  // In mode 0 bars are chosen after the required areas exist and before the stresses, so the
  // stresses describe the new bars.
  if (mode == 0) ChooseWingBarsAll();
  GuidelineWingStresses();
  // The checked required area uses the other face's bars as they now stand, so it follows the bar
  // choice and the stresses.
  ComputeWingCheckedRequiredRebar();
  GuidelineWingAnchorage();
}

void RunNexcoWing(int mode) {
  PrepareNexcoWing();
  NexcoEarthPressureForces();
  NexcoLiveLoadForces();
  WindCollisionForces();
  // The design forces combine what the earth-pressure, live-load and wind/collision steps wrote
  // before them.
  NexcoDesignForces();
  ComputeWingRequiredRebar();
  if (mode == 0) ChooseWingBarsAll();
  NexcoWingStresses();
  ComputeWingCheckedRequiredRebar();
  NexcoWingAnchorage();
  WingSideWallReinforcement();
}

int RunWingCalculation(int mode) {
  // Partial codes skip ClearWingResults, so the required areas of the last full run stay
  // available.
  if (mode != 0 && mode != 1) {
    RechooseWingBars(mode);
    return 0;
  }
  ClearWingResults();
  if (IsNexcoWingMethod())
    RunNexcoWing(mode);
  else
    RunGuidelineWing(mode);
  // Stresses come out in N/cm^2 in SI; times 0.01 gives N/mm^2. This runs after the anchorage,
  // which reads the allowables in calculation units.
  if (GetUnitSystem() == UnitsSI) {
    for (int i = 0; i < kWingCount; ++i) {
      for (int j = 0; j < kWingSectionMax; ++j) {
        ScaleStresses(WingRebarUsed[i][j], 0.01);
        ScaleStresses(WingRebarUsedAdd[i][j], 0.01);
      }
      for (int k = 0; k < 2; ++k) {
        WingCornerRebarUsed[i].ConcreteStress[k] *= 0.01;
        WingCornerRebarUsed[i].SteelStress[k] *= 0.01;
      }
    }
  }
  return 0;
}

}  // namespace vek
