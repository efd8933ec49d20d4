// Menu commands of the box editors, as the main window numbers them: the input checks name the
// editor that holds a refused value, and the shell opens it by this number.
#pragma once

// In a namespace of their own: the shell's command ids (app/CommandIds.h) share some names.
namespace vek::editor {

enum EditorCommand : int {
  kCmdTempLoad = 32772,
  kCmdUnitWeight = 32773,
  kCmdAllowStress = 32774,  // 条件 > 許容応力度
  kCmdDimBox = 32776,
  kCmdLoadCase = 32780,
  kCmdWindCollision = 32781,
  kCmdApproachSlab = 32789,
  kCmdLiveLoad = 32791,
  kCmdOuterWater = 32796,
  kCmdInnerWater = 32797,
  kCmdGroundSprings = 32798,
  kCmdArbDeadLoad = 32799,
  kCmdSupportSprings = 32800,
  kCmdRebarArrange = 32802,
  kCmdUsedRebarCorner = 32806,  // 使用鉄筋 > 隅角部
  kCmdUsedRebarSpan = 32807,    // 使用鉄筋 > 支間部
  kCmdFrameEdit = 32808,
  kCmdWingUsedWind = 32784,    // ｳｨﾝｸﾞ > 使用鉄筋 (風・衝突)
  kCmdWingUsedCorner = 32785,  // ｳｨﾝｸﾞ > 使用鉄筋 (隅角部)
  kCmdWingRebar = 32813,
  kCmdEarthPressure = 32821,
  kCmdCheckMethod = 32822,
  kCmdDesignOption = 32823,
  kCmdWingShape = 32831,
  kCmdWingCond = 32833,  // ｳｨﾝｸﾞ > 設計条件: conditions, embankment and live load of the wings
  kCmdWingAllowable = 32834,
  kCmdSiloPressure = 32836,  // 条件 > 断面寸法 > ｻｲﾛ土圧
  kCmdWingSections = 32837,
  kCmdUsedRebarSlab = 32846,  // 使用鉄筋 > 踏掛版
  kCmdSlabRebarInput = 32870,  // the same bars as the screen after 踏掛版 in the conditions
  kCmdDirectFound = 32847,
  kCmdWingUsedNormal = 32842,  // ｳｨﾝｸﾞ > 使用鉄筋 (常時)
};

}  // namespace vek::editor
