/*
 * Prepares the records around an import: a reset to the NEXCO standard, run before the file is
 * read, and two load cases built from the imported forces, run after it. The reset keeps only the
 * earth pressure's pavement, fill and cover thicknesses and surcharges. SetUpImportedLoadCases
 * reads ImportForce, so the imported tables must already be stored when it is called.
 */
#include "exchange/ImportPreparation.h"

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"

namespace vek {

void ReinitialiseForNexcoImport(DocumentCore* core) {
  DesignCond.WingStandard = StandardNexco;
  DesignCond.BodyStandard = StandardNexco;
  DesignCond.RigidZone = 1;
  // The copy is taken before InitEarthPressure so the kept fields can be written back over the
  // defaults.
  const EarthPressureRecord kept = EarthPressure;
  InitEarthPressure(EarthPressure);
  EarthPressure.PavementThick = kept.PavementThick;
  EarthPressure.FillThick = kept.FillThick;
  EarthPressure.CoverDepth = kept.CoverDepth;
  for (int k = 0; k < 3; ++k) EarthPressure.Surcharge[k] = kept.Surcharge[k];
  InitAllowStress(AllowStress, 1);
  InitMatUnitWeight(MatUnitWeight);
  // The document's per-standard tables when it has them, else the built-in defaults.
  if (core && core->Defaults.StandardTablesReady) {
    core->ApplyStandardDefaults(0);
  } else {
    InitCndC(cndC);
    InitOptD(optD, 0);
    InitOptD(optD, 1);
    InitStirrupCond(StirrupCond);
  }
  // Checked apart from the standard tables: either set of document tables may be ready without the
  // other.
  if (core && core->Defaults.RebarTablesReady)
    core->ApplyRebarDefaults(0);
  else
    InitRebarArrange(RebarArrange, 0);
  InitLoadCase(LoadCase);
  for (LiveLoadRecord& l : LiveLoad) InitLiveLoad(l);
  ClearBoxRebarUsed();
  for (int w = 0; w < kWingCount; ++w) {
    InitWingCond(WingCond[w], 0);
    InitWingWind(WingWind[w], 0);
    InitWingSection(WingSection[w], 0);
    InitWingSlope(WingSlope[w]);
  }
  InitWingLiveLoad(WingLiveLoad, 0);
  InitWingAllow(WingAllow, 1);
  ClearWingRebarUsed();
  for (int w = 0; w < kWingCount; ++w) InitWingRebar(WingRebar[w], w);
}

int SetUpImportedLoadCases() {
  // With no forces in the first table, LoadCase is left as the reset set it.
  if (!IsNonZero(ImportForce[0].Moment[0][0])) return 0;
  LoadCase.CaseCount = 2;
  CopyToBuffer(LoadCase.CaseName[0], sizeof LoadCase.CaseName[0], "断面1-1+柱頭");
  CopyToBuffer(LoadCase.CaseName[1], sizeof LoadCase.CaseName[1], "断面11-11+柱頭");
  // Row c picks the imported tables for case c: {1, 0, 1} takes tables 0 and 2, {0, 1, 1} tables 1
  // and 2.
  const int selections[2][kImportTableCount] = {{1, 0, 1}, {0, 1, 1}};
  for (int c = 0; c < 2; ++c) {
    LoadCase.UnitSel[c][0] = 0;
    for (int t = 0; t < kImportTableCount; ++t) LoadCase.ImportSel[c][t] = selections[c][t];
  }
  return 1;
}

}  // namespace vek
