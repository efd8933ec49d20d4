#include "model/ResetInput.h"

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

void ResetAllInput(int allowedUnits, const StandardDefaultsHooks* hooks) {
  InitDesignCond(DesignCond, allowedUnits);
  InitDimBox(DimBox);
  InitSupportSpring(SupportSpring);
  InitEarthPressure(EarthPressure);
  InitAllowStress(AllowStress, 0);
  InitMatUnitWeight(MatUnitWeight);

  if (!(hooks && hooks->ApplyStandardDefaults && hooks->ApplyStandardDefaults())) {
    InitCndC(cndC);
    InitOptD(optD, 2);
  }
  if (!(hooks && hooks->ApplyRebarDefaults && hooks->ApplyRebarDefaults())) {
    InitRebarArrange(RebarArrange, 0);
  }

  InitLoadCase(LoadCase);
  InitWaterLevel(WaterLevel, 0);
  for (int k = 0; k < kLiveLoadCaseCount; ++k) {
    InitLiveLoad(LiveLoad[k]);
    InitLiveLoad(LiveLoadGen[k]);
  }
  for (ArbDeadLoadRecord& a : ArbDeadLoad) InitArbDeadLoad(a);
  InitTempLoad(TempLoad);

  // The wing rebar takes its defaults from the bars used in the box side walls, so the used
  // bars of the previous project are cleared first: a new design never inherits them.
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
  ClearWingRebarUsed();

  InitLongData(LongData, 0, 0);
  for (ApproachSlabRecord& a : ApproachSlab) InitApproachSlab(a, kApproachSlabReset);
  // After the default tables: the stirrup settings always start from the built-in values.
  InitStirrupCond(StirrupCond);
  InitResultFlags(ResultFlags);
  InitFrameEdit(FrameEdit);
  InitWheelLoadTable(WheelLoadTable);
  ClearRecordSheet();
  InitSiloPressure(SiloPressure);
  InitDirectFound(DirectFound, 0);
  InitAnchorCond(AnchorCond);

  // Imported data belong to the project they were imported into; a new design starts
  // without them.
  for (ForceTable& t : ImportForce) ClearImportForce(t);
  std::memset(&ImportFrame, 0, sizeof ImportFrame);
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
}

}  // namespace vek
