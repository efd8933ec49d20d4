#include "app/file/ProjectReset.h"

#include <cstring>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek {

void ResetProjectRecords(const ResetSettings& settings, OutputSettingsRecord& output) {
  // The order matters: later initialisers read records reset before them (the wings read the
  // box dimensions and rebar, the direct foundation the unit weights).
  InitDesignCond(DesignCond, settings.AllowedUnitSystems);
  InitDimBox(DimBox);
  InitSupportSpring(SupportSpring);
  InitEarthPressure(EarthPressure);
  InitAllowStress(AllowStress, 0);
  InitMatUnitWeight(MatUnitWeight);
  if (settings.ApplyStandardDefaults) {
    settings.ApplyStandardDefaults();
  } else {
    InitCndC(cndC);
    InitOptD(optD, 2);
  }
  if (settings.ApplyRebarDefaults) {
    settings.ApplyRebarDefaults();
  } else {
    InitRebarArrange(RebarArrange, 0);
  }
  InitLoadCase(LoadCase);
  InitWaterLevel(WaterLevel, 0);
  for (int k = 0; k < kLiveLoadCaseCount; ++k) {
    InitLiveLoad(LiveLoad[k]);
    InitLiveLoad(LiveLoadGen[k]);
  }
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) InitArbDeadLoad(arb);
  InitTempLoad(TempLoad);
  // The wing rebar takes its defaults from the bars used in the box side walls: clear those
  // first, or the previous project's bars would become the new project's wing defaults.
  ClearBoxRebarUsed();
  for (int w = 0; w < kWingCount; ++w) {
    InitWingCond(WingCond[w], 0);
    InitDimWing(DimWing[w], w % 2);
    InitWingSection(WingSection[w], 0);
    InitWingWind(WingWind[w], 0);
    InitWingRebar(WingRebar[w], w % 2);
    InitWingSlope(WingSlope[w]);
  }
  InitWingAllow(WingAllow, 0);
  InitWingLiveLoad(WingLiveLoad, 0);
  ClearBoxRebarUsed();
  ClearWingRebarUsed();
  InitLongData(LongData, 0, 0);
  ResetOutputSettings(output);
  for (ApproachSlabRecord& slab : ApproachSlab) InitApproachSlab(slab, kApproachSlabReset);
  InitStirrupCond(StirrupCond);  // overrides what the standard defaults copied
  InitResultFlags(ResultFlags);
  InitFrameEdit(FrameEdit);
  InitWheelLoadTable(WheelLoadTable);
  ClearRecordSheet();
  InitSiloPressure(SiloPressure);
  InitDirectFound(DirectFound, 0);
  InitAnchorCond(AnchorCond);
  for (ForceTable& table : ImportForce) ClearImportForce(table);
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  std::memset(&ImportFrame, 0, sizeof ImportFrame);
}

}  // namespace vek
