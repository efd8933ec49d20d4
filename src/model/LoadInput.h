// Load input of the box: the load cases (combinations of unit loads), the water levels, the
// seven live-load cases with their staging copy, the two arbitrary dead-load cases and the
// temperature and drying-shrinkage loads.
//
// Units: lengths m; intensities kN/m² or kN/m (SI), tf/m² or tf/m (conventional); moments
// kN·m/m or tf·m/m; temperatures °C; the expansion coefficient in 10^-6 per °C.  Names are
// NUL-terminated CP932 texts in 51-byte fields.
//
// Unit loads k (columns of UnitSel): 0 "死荷重(浮力無し)", 1 "死荷重(浮力有り)",
// 2 "任意死荷重１", 3 "任意死荷重２", 4 "温度荷重１", 5 "温度荷重２", 6..12 "活荷重１".."活荷重７",
// 13..15 "内水位１".."内水位３".  Imported tables j (columns of ImportSel): 0 "断面1-1",
// 1 "断面11-11", 2 "柱頭せん断力".
#pragma once

#include "model/DesignCond.h"
#include "model/ForceTable.h"

namespace vek {

constexpr int kLiveLoadCaseCount = 7;    // "任活１".."任活７" = unit loads 6..12
constexpr int kWheelRowMax = 10;         // wheel rows of a live-load case
constexpr int kArbDeadLoadCaseCount = 2; // "任死１", "任死２" = unit loads 2 and 3
constexpr int kArbDeadLoadMax = 10;      // loads of an arbitrary dead-load case
constexpr int kInnerWaterCases = 3;      // "ＷＨ１".."ＷＨ３" = unit loads 13..15

// "検討荷重ケースの設定".
struct LoadCaseRecord {
  int CaseCount;                              // 1..25
  char CaseName[kLoadCaseMax][kTitleSize];
  int UnitSel[kLoadCaseMax][kUnitLoadCount];  // 1 when unit load k belongs to case c
  int ImportSel[kLoadCaseMax][kImportTableCount];  // 1 when imported table j is added
  double Factor[kLoadCaseMax];                // "割増し係数" 1.0..2.0: forces are divided by it
  int FixedNames;                             // "荷重ｹｰｽ名称固定"
  int LiveLoadManual;      // 1 edited by hand or not regenerated after a shape or cover change
  int RegenOnShapeChange;  // regenerate automatic live loads when shape or cover changes
};

struct WaterLevelRecord {
  double WaterOutHeight;  // "外水位" WH, m above the bottom of the box; 0 none
  double InnerWater[kInnerWaterCases][3];  // [case][cell], m above the inner bottom
  char InnerName[kInnerWaterCases][kTitleSize];
};

// One live-load case.
struct LiveLoadRecord {
  char Name[kTitleSize];            // "荷重ｹｰｽ名称"
  int WheelCount;                   // "輪荷重数" 0..10
  double SurchargeV;                // "載荷重－鉛直方向"
  double SurchargeH;                // "載荷重－水平方向"
  double WheelX[kWheelRowMax];      // "作用位置", m
  double WheelP[kWheelRowMax];      // "荷重強度", line load
  double WheelWidth[kWheelRowMax];  // "接地幅", m
  double WheelAngle[kWheelRowMax];  // "分布角", degrees
  int WheelHorz[kWheelRowMax];      // 1: horizontal earth pressure of the wheel considered
  int WheelCode[kWheelRowMax];      // 0 direct; 100 + n rear, 200 + n front wheel of T-load n
  int AutoFlag;                     // 1 created by the automatic load-case creation
};

// One arbitrary dead-load case.  Member codes: 0..5 the member groups; 11 "頂版－左",
// 12 "頂版－右", 13 "底版－左", 14 "底版－右" (corner joints, moments only); 20..25 a moment on
// member 0..5.  Directions: 0 "鉛直下向", 1 "鉛直上向", 2 "水平左向", 3 "水平右向", 4 "左廻り",
// 5 "右廻り".
struct ArbDeadLoadRecord {
  char Name[kTitleSize];
  int Count;                        // "任意死荷重数" 0..10
  int Member[kArbDeadLoadMax];      // "作用部材"
  int Direction[kArbDeadLoadMax];   // "作用方向"
  double La[kArbDeadLoadMax];       // distance from the start of the member, m
  double Lb[kArbDeadLoadMax];       // loaded width, m; 0 concentrated
  double Wa[kArbDeadLoadMax];       // intensity at the start; the moment of a moment load
  double Wb[kArbDeadLoadMax];       // intensity at the end
  int Uplift[kArbDeadLoadMax];      // 1: the load counts in the uplift check
};

// "温度荷重・乾燥収縮"; per member group.
struct TempLoadRecord {
  double TempChange[2][kMemberGroupCount];  // cases "ケース１", "ケース２", °C
  double Shrinkage[kMemberGroupCount];      // "乾燥収縮" as a temperature change, °C
  double Alpha;                             // "ｺﾝｸﾘｰﾄの線熱膨張係数", 10^-6 / °C
};

extern LoadCaseRecord LoadCase;
extern WaterLevelRecord WaterLevel;
extern LiveLoadRecord LiveLoad[kLiveLoadCaseCount];
extern LiveLoadRecord LiveLoadGen[kLiveLoadCaseCount];  // staging of the automatic creation
extern ArbDeadLoadRecord ArbDeadLoad[kArbDeadLoadCaseCount];
extern TempLoadRecord TempLoad;

// Zeroes rec, then one case: CaseCount 1, every name "死無", unit load 0 selected in all 25
// cases, every Factor 1.0, FixedNames 1, LiveLoadManual 1.
void InitLoadCase(LoadCaseRecord& rec);

// keepOuter 0: zeroes rec.  keepOuter non-zero: clears only InnerWater and InnerName;
// WaterOutHeight stays.
void InitWaterLevel(WaterLevelRecord& rec, int keepOuter);

// Zeroes one case, then per wheel row width 0.2 m, angle 45° and WheelHorz 1 (0 when the body
// standard of DesignCond is 4).
void InitLiveLoad(LiveLoadRecord& rec);

// Zeroes one case.
void InitArbDeadLoad(ArbDeadLoadRecord& rec);

// Zeroes rec, then +15 °C (case 1) and -15 °C (case 2) on the top slab and Alpha 10.
void InitTempLoad(TempLoadRecord& rec);

}  // namespace vek
