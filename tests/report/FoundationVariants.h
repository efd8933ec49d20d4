// Two variants that reach stretches of the report the samples and the whole-report case do
// not: the box of the whole-report case with its bearing worked out by the bearing formula and
// one designed approach slab (SI units), and the three-cell sample in conventional units on a
// direct foundation with the bearing formula and four guideline wing walls.  The page walk
// lays their reports out; the figure walk checks their drawings.  Each sets up the records
// only: the caller calculates.
#pragma once

#include <string>

#include "WholeReportCase.h"
#include "app/file/ProjectFile.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::test {

// The bearing capacity from the bearing formula (chapter 12 with its long legend lines), Df and
// gamma2 worked out by the program; f converts the unit weights and the cohesion from kN.
inline void BearingByFormula(double f) {
  DesignCond.SupportType = 0;
  DirectFound.BearingCheck = 2;
  DirectFound.SafetyN = 3.0;
  DirectFound.DfPrime = 0.5;
  DirectFound.Cohesion = 10.0 * f;
  DirectFound.GammaT = 19.0 * f;
  DirectFound.GammaSat = 20.0 * f;
  DirectFound.InputDf = 0;
}

// The three-cell box of the whole-report case with its bearing worked out by the formula and
// one approach slab, designed, on its left side only.  False when its first calculation failed.
inline bool SetUpBearingFormulaOneSlab(DocumentCore& doc) {
  if (!SetUpWholeReportCase(doc)) return false;
  BearingByFormula(1.0);
  ApproachSlab[1].Present = 0;
  ApproachSlab[1].DesignSlab = 0;
  return true;
}

// The three-cell sample (examples/three-cells-piles.dvm, conventional units) on a direct
// foundation with the bearing formula, the shear carried with diagonal bars, the NEXCO-H4
// increase and four guideline wing walls.  False when the sample cannot be read.
inline bool SetUpConventionalBearingFourWings() {
  ResetSettings settings;
  OutputSettingsRecord output{};
  if (!OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/three-cells-piles.dvm", settings, output).Ok())
    return false;
  constexpr double f = 1.0 / 9.80665;  // kN to tf
  BearingByFormula(f);
  cndC.ShearMethod = 1;
  cndC.IncreaseMethod = 2;
  DesignCond.WingStandard = StandardH11;
  double* a = WingAllow.Value;
  a[WingSigmaCa] = 80.0, a[WingModularRatio] = 15.0;  // kgf/cm2
  a[WingSigmaSa] = a[WingSigmaSaAnchor] = a[WingSigmaSaWind] = 1800.0;
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = 0.45 + 2.0 + 0.5;
    d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.3;
    d[WingLa] = 2.0, d[WingLb] = 1.5, d[WingT] = 0.4, d[WingCoverBack] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.EarthCoefK = 0.5, c.SoilGamma = 19.0 * f, c.Surcharge = 10.0 * f;
    c.Alpha1 = c.Alpha2 = 1.0;
    c.ArbPosCount = 1, c.OutputRoot = 1;
    WingSection[i].SecDist[1] = 1.0;
    WingSection[i].Beta = 1.5;
  }
  return true;
}

}  // namespace vek::test
