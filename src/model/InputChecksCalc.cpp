// The input checks run before the box and the wing calculations: the checks of the input the
// calculation relies on, in the program's fixed order, each fault with the menu command of
// the editor in which the value is entered.
#include <algorithm>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarTable.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Menu commands of the editors.
enum : int {
  kCmdAllowStress = 32774,  // 条件 > 許容応力度
  kCmdWindCollision = 32781,
  kCmdApproachSlab = 32789,
  kCmdUsedRebarSlab = 32846,  // 使用鉄筋 > 踏掛版
  kCmdOuterWater = 32796,
  kCmdInnerWater = 32797,
  kCmdGroundSprings = 32798,
  kCmdArbDeadLoad = 32799,
  kCmdSupportSprings = 32800,
  kCmdRebarArrange = 32802,
  kCmdFrameEdit = 32808,
  kCmdWingRebar = 32813,
  kCmdCheckMethod = 32822,
  kCmdWingShape = 32831,
  kCmdWingCond = 32833,  // ｳｨﾝｸﾞ > 設計条件: conditions, embankment and live load of the wings
  kCmdWingAllowable = 32834,
  kCmdWingSections = 32837,
  kCmdSiloPressure = 32836,  // 条件 > 断面寸法 > ｻｲﾛ土圧
  kCmdDirectFound = 32847,
};

int Fail(CalcInputFault& fault, int command, std::string message, std::string field) {
  fault.message = std::move(message);
  fault.field = std::move(field);
  fault.command = command;
  return 0;
}

// The general error text 64200 alone.
int FailGeneral(CalcInputFault& fault, int command, std::string field) {
  return Fail(fault, command, LoadStr(64200), std::move(field));
}

// The general error text followed by the check's message.
int FailJoined(CalcInputFault& fault, int command, const std::string& message, std::string field) {
  const std::string general = LoadStr(64200);
  return Fail(fault, command, FormatCheckText("%s \n\n%s ", general.c_str(), message.c_str()),
              std::move(field));
}

int CheckApproachSlabsForCalc(CalcInputFault& fault) {
  if (DesignCond.ApproachSlabOn == 0) return 1;
  const bool present[2] = {ApproachSlab[0].Present == 1, ApproachSlab[1].Present == 1};
  if (DesignCond.ApproachSlabOn == 1 && !present[0] && !present[1])
    return FailJoined(fault, kCmdApproachSlab, "左右どちらかの踏掛版を設置してください。", "");
  std::string message, field;
  int item = 0;
  // An absent slab puts no load on the box: its (disabled) input is not tested.
  for (int s = 0; s < 2; ++s) {
    if (present[s] && CheckApproachSlab(ApproachSlab[s], item, message, field))
      return FailJoined(fault, kCmdApproachSlab, message, field);
  }
  // A designed slab needs its tension bars (lower face): without them its stresses cannot be
  // computed.
  for (int s = 0; s < 2; ++s) {
    const ApproachSlabRecord& a = ApproachSlab[s];
    if (!present[s] || a.DesignSlab != 1) continue;
    const int dia = static_cast<int>(a.BarDia[1]);
    if (dia <= 0 || RebarSizeAt(RebarSizeIndex(dia)) != dia || !(a.BarPitch[1] > 0.0))
      return FailJoined(fault, kCmdUsedRebarSlab,
                        std::string(s == 0 ? "左側" : "右側") + "踏掛版の下面側使用鉄筋（径と間隔）を入力してください。",
                        "踏掛版の使用鉄筋");
  }
  if (GetRigidZoneFlag() == 1) {
    for (int s = 0; s < 2; ++s) {
      if (present[s] && ApproachSlab[s].MomentAt != 0)
        return Fail(fault, kCmdApproachSlab,
                    "剛域有の場合、踏掛版のモーメント載荷位置は軸線位置に設定して下さい", "");
    }
  }
  return 1;
}

int CheckPositionsForCalc(CalcInputFault& fault) {
  std::string message, field;
  int row = 0;
  double pos[kEndSections] = {};
  switch (cndC.BendPosType) {
    case 0: FacePositions(pos); break;
    case 1: HaunchEndPositions(pos); break;
    case 2: std::copy(cndC.BendPos, cndC.BendPos + kEndSections, pos); break;
    default: break;
  }
  if (CheckCheckPositions(pos, row, message, field, 1))
    return FailGeneral(fault, kCmdCheckMethod, field);

  const int* sw = cndC.swShearPos;
  std::fill(pos, pos + kEndSections, 0.0);
  if (sw[ShearAt2d]) {
    TwoDPositions(pos);
  } else if (sw[ShearAtHalfH]) {
    HalfHeightPositions(pos);
  } else if (sw[ShearArbitrary]) {
    std::copy(cndC.ShearPos, cndC.ShearPos + kEndSections, pos);
  } else if (sw[ShearAtJoint]) {
    // Shear only at the joints: no further positions to check, but the checks that follow
    // (the middle-wall properties) still run.
    return 1;
  }
  if (CheckCheckPositions(pos, row, message, field, 2))
    return FailGeneral(fault, kCmdCheckMethod, field);
  return 1;
}

// The design conditions of the wings, which a project file can carry past their editor: the
// wing calculation divides by the soil unit weight, steps over the earth-pressure divisions
// (NEXCO) and, for NEXCO wings, derives the embankment slope from its height and width and
// spreads the live load at its angle.  The embankment and the live load are entered in the
// same editor as the conditions and are used by NEXCO wings only; the live load only when a
// wing takes it.  fault.wing is the wing whose conditions are at fault.
int CheckWingConditionsForCalc(CalcInputFault& fault, bool nexco) {
  std::string message, field;
  int liveLoadWing = -1;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    fault.wing = w;
    if (CheckWingConditions(WingCond[w], message, field, nexco ? 1 : 0) ||
        (nexco && CheckWingSlope(WingSlope[w], message, field)))
      return FailJoined(fault, kCmdWingCond, message, field);
    if (liveLoadWing < 0 && WingCond[w].LiveLoadOn != 0) liveLoadWing = w;
  }
  if (nexco && liveLoadWing >= 0 && CheckWingLiveLoad(WingLiveLoad, message, field)) {
    fault.wing = liveLoadWing;
    return FailJoined(fault, kCmdWingCond, message, field);
  }
  return 1;
}

// The allowable stresses of the box that the calculation divides by or builds the frame
// stiffness from, against the ranges of their editor, in its order and with its texts: the
// allowable compressive stresses, the allowable shear stresses, the Young's modulus of the
// concrete, the modular ratio and the allowable tensile stresses of the bars (one value, or
// one per member group when they are set per member).
int CheckAllowStressForCalc(CalcInputFault& fault) {
  struct Limit {
    double value;
    double lo[2], hi[2];  // SI, conventional
    const char* format;
    const char* field;
  };
  const AllowStressRecord& a = AllowStress;
  const char* const kSigCa = "許容曲げ圧縮応力度を  %3.1lf～%5.1lfの範囲で入力してください。";
  const char* const kSigSa = "許容引張応力度を %6.1lf～%6.1lfの範囲で入力してください。";
  const Limit limits[] = {
      {a.SigCa, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(一般部)"},
      {a.SigCaHaunch, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(隅角部)"},
      {a.SigCaNoHaunch, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(隅角部)"},
      {a.TauA1, {0.2, 2.0}, {0.9, 9.0}, "せん断応力度を %4.2lf～%4.2lfの範囲で入力してください。",
       "許容せん断応力度(コンクのみ)"},
      {a.TauA2, {1.0, 10.0}, {5.0, 50.0},
       "せん断応力度(鉄筋協同)を %4.1lf～%4.1lfの範囲で入力してください。", "許容せん断応力度(協同)"},
      {a.Ec, {10.0, 1.0}, {50.0, 5.0},
       "ﾔﾝｸﾞ係数(ｺﾝｸﾘｰﾄ)を %5.2lf～%5.2lfの範囲で入力してください。", "ヤング係数"},
      {a.N, {10.0, 10.0}, {30.0, 30.0}, "ﾔﾝｸﾞ係数比を %4.1lf～%4.1lfの範囲で入力してください。",
       "ヤング係数比"},
  };
  const int u = GetUnitSystem() == UnitsConventional ? 1 : 0;
  for (const Limit& l : limits) {
    if (!InRangeTol(l.value, l.lo[u], l.hi[u]))
      return FailJoined(fault, kCmdAllowStress, FormatCheckText(l.format, l.lo[u], l.hi[u]), l.field);
  }
  const double saLo = u ? 10.0 : 1.0, saHi = u ? 9000.0 : 900.0;
  const double* sa = a.PerMember == 1 ? a.SigSaM : &a.SigSa;
  const int count = a.PerMember == 1 ? kMemberGroups : 1;
  for (int g = 0; g < count; ++g) {
    if (!InRangeTol(sa[g], saLo, saHi))
      return FailJoined(fault, kCmdAllowStress, FormatCheckText(kSigSa, saLo, saHi),
                        "許容曲げ引張応力度");
  }
  return 1;
}

// The values the box calculation divides by or steps over that a project file can carry past
// their editors; run after the checks above so that those keep their order and texts.  With
// silo pressure on, the trench and the depth step of the pressure profile must be sound.
// (Zero or negative thicknesses are already refused by the cover check, zero spans by the
// check positions.)
int CheckBoxDivisorsForCalc(CalcInputFault& fault) {
  if (DesignCond.SiloPressureOn != 0) {
    std::string message, field;
    int side = 0, item = 0;
    if (CheckSiloPressure(SiloPressure, side, item, message, field))
      return FailJoined(fault, kCmdSiloPressure, message, field);
  }
  return CheckAllowStressForCalc(fault);
}

}  // namespace

int CheckBoxCalcInput(CalcInputFault& fault) {
  fault = CalcInputFault();
  std::string message, field;
  int row = 0;
  int column = 0;

  if (CheckRebarCovers(RebarArrange, row, column, message, field))
    return FailGeneral(fault, kCmdRebarArrange, field);

  if (StirrupCond.StirrupCalc) {
    for (double pitch : StirrupCond.StirrupPitch) {
      if (!InRangeTol(pitch, 5.0, 999.0))
        return Fail(fault, kCmdCheckMethod, "スターラップ間隔に不正な入力があります。", "");
    }
  }

  if (!CheckApproachSlabsForCalc(fault)) return 0;

  if (GetSupportType() == 0 && DirectFound.BearingCheck > 0 &&
      CheckDirectFoundation(DirectFound, message, field) > 0)
    return FailJoined(fault, kCmdDirectFound, message, field);

  for (const ArbDeadLoadRecord& set : ArbDeadLoad) {
    const int count = std::clamp(set.Count, 0, kArbDeadLoadMax);
    for (int i = 0; i < count; ++i) {
      if (CheckDeadLoads(set, i, message, field)) return FailGeneral(fault, kCmdArbDeadLoad, field);
    }
  }

  if (CheckWaterLevels(WaterLevel, message, field, 0))
    return FailJoined(fault, kCmdOuterWater, message, field);
  if (CheckWaterLevels(WaterLevel, message, field, 1))
    return FailGeneral(fault, kCmdInnerWater, field);

  if (GetSupportType() == 1 && CheckGroundSprings(SupportSpring, message, field))
    return FailGeneral(fault, kCmdGroundSprings, field);
  if (GetSupportType() == 2) {
    int sorted = 0;
    if (CheckPiles(SupportSpring, row, sorted, message, field, 1, AskYesNo()))
      return FailGeneral(fault, kCmdSupportSprings, field);
  }

  if (!CheckPositionsForCalc(fault)) return 0;

  if (CheckMidWallProps(FrameEdit, row, message, field))
    return Fail(fault, kCmdFrameEdit, message, field);
  return CheckBoxDivisorsForCalc(fault);
}

int CheckWingCalcInput(CalcInputFault& fault) {
  fault = CalcInputFault();
  bool any = false;
  for (int w = 0; w < kWingCount; ++w) any = any || HasWing(w);
  if (!any) return Fail(fault, kCmdWingShape, LoadStr(64201), "");

  std::string message, field;
  if (CheckWingAllowable(WingAllow, message, field))
    return FailGeneral(fault, kCmdWingAllowable, field);

  const bool nexco = GetDesignStandard(1) == StandardNexco;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    fault.wing = w;
    int row = 0;
    const double length = DimWing[w].Dim[WingLa] + DimWing[w].Dim[WingLb];
    if (CheckWingShape(w, DimWing[w], row, message, field))
      return FailGeneral(fault, kCmdWingShape, field);
    if (nexco && HasWingWindLoad(w) && CheckWindCollision(WingWind[w], length, message, field))
      return FailGeneral(fault, kCmdWindCollision, field);
    if (CheckWingSections(w, WingSection[w], WingCond[w].ArbPosCount, length, row, message, field))
      return FailGeneral(fault, kCmdWingSections, field);
    if (WingCond[w].ReinfCalc == 1 && (WingRebar[w].MainDiaOut == 0 || WingRebar[w].MainCoverOut == 0))
      return Fail(fault, kCmdWingRebar, "補強鉄筋のデータに不正なデータが設定されています。", "");
  }
  if (!CheckWingConditionsForCalc(fault, nexco)) return 0;
  fault.wing = -1;
  return 1;
}

}  // namespace vek
