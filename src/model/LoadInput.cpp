/*
 * Holds the global load-input records and sets their defaults: each Init function first clears its
 * record with memset and then writes only the non-zero defaults.
 */
#include "model/LoadInput.h"

#include <cstring>
#include <type_traits>

#include "platform/core/Encoding.h"

namespace vek {

// Whole-record memset and memcpy, both here and in the T-load regeneration, rely on these layout
// and copyability properties; the asserts stop compilation if they are lost.
static_assert(std::is_standard_layout_v<LoadCaseRecord> &&
              std::is_trivially_copyable_v<LoadCaseRecord>);
static_assert(std::is_standard_layout_v<LiveLoadRecord> &&
              std::is_trivially_copyable_v<LiveLoadRecord>);
static_assert(std::is_standard_layout_v<ArbDeadLoadRecord> &&
              std::is_trivially_copyable_v<ArbDeadLoadRecord>);

LoadCaseRecord LoadCase;
WaterLevelRecord WaterLevel;
LiveLoadRecord LiveLoad[kLiveLoadCaseCount];
LiveLoadRecord LiveLoadGen[kLiveLoadCaseCount];
ArbDeadLoadRecord ArbDeadLoad[kArbDeadLoadCaseCount];
TempLoadRecord TempLoad;

void InitLoadCase(LoadCaseRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.CaseCount = 1;
  for (int c = 0; c < kLoadCaseMax; ++c) {
    // All kLoadCaseMax cases get the default name, unit load 0 and factor 1.0, even though
    // CaseCount is 1, so a case added by raising CaseCount starts from these values.
    CopyToBuffer(rec.CaseName[c], sizeof rec.CaseName[c], "死無");
    rec.UnitSel[c][0] = 1;
    rec.Factor[c] = 1.0;
  }
  rec.FixedNames = 1;
  rec.LiveLoadManual = 1;
  rec.RegenOnShapeChange = 0;
}

void InitWaterLevel(WaterLevelRecord& rec, int keepOuter) {
  if (keepOuter == 0) {
    std::memset(&rec, 0, sizeof rec);
    return;
  }
  std::memset(rec.InnerWater, 0, sizeof rec.InnerWater);
  std::memset(rec.InnerName, 0, sizeof rec.InnerName);
}

void InitLiveLoad(LiveLoadRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  // Reads the global DesignCond at call time, by the same rule SetWheelRow uses.
  const int horz = DesignCond.BodyStandard == StandardH21 ? 0 : 1;
  for (int i = 0; i < kWheelRowMax; ++i) {
    rec.WheelWidth[i] = 0.2;
    rec.WheelAngle[i] = 45.0;
    rec.WheelHorz[i] = horz;
  }
}

void InitArbDeadLoad(ArbDeadLoadRecord& rec) { std::memset(&rec, 0, sizeof rec); }

void InitTempLoad(TempLoadRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  // Only the top slab gets a default change; every other group and the shrinkage stay at zero.
  rec.TempChange[0][GroupTopSlab] = 15.0;
  rec.TempChange[1][GroupTopSlab] = -15.0;
  rec.Alpha = 10.0;
}

}  // namespace vek
