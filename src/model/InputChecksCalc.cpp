// The input checks run before the box and the wing calculations: the checks of the input the
// calculation relies on, in the program's fixed order, each fault with the menu command of
// the editor in which the value is entered.
#include <algorithm>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Menu commands of the editors.
enum : int {
  kCmdWindCollision = 32781,
  kCmdApproachSlab = 32789,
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
  kCmdWingAllowable = 32834,
  kCmdWingSections = 32837,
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
  return 1;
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
  fault.wing = -1;
  return 1;
}

}  // namespace vek
