// The command ids of the main window: the file and help commands keep the numbers of the
// platform the program comes from, the program's own commands the numbers of its menu.
#pragma once

namespace vek {

enum CommandId : int {
  // File and help.
  kCmdFileNew = 57600,
  kCmdFileOpen = 57601,
  kCmdFileSave = 57603,
  kCmdFileSaveAs = 57604,
  kCmdRecentFile1 = 57616,  // the four recent files are 57616 .. 57619
  kCmdAppAbout = 57664,
  kCmdAppExit = 57665,
  kCmdManual = 57672,

  // ﾌｧｲﾙ > R-Leaf出力.
  kCmdOutputReport = 32850,
  kCmdOutputSummary = 32827,
  // 条件.
  kCmdDesignCond = 32819,
  kCmdDimBox = 32776,
  kCmdDimApproachSlab = 32789,
  kCmdSiloPressure = 32836,
  kCmdGroundSpring = 32798,
  kCmdSupportSpring = 32800,
  kCmdDirectFound = 32847,
  kCmdEarthPressure = 32821,
  kCmdUnitWeight = 32773,
  kCmdAllowStress = 32774,
  kCmdCheckMethod = 32822,
  kCmdRebarArrange = 32802,
  kCmdDesignOption = 32823,
  kCmdAnchorCond = 32851,
  kCmdFrameData = 32808,
  // 踏掛版の使用鉄筋 in the conditions: the bars of 結果 > 使用鉄筋 > 踏掛版 as the screen after
  // 踏掛版 (its 前 and 次 stay in the conditions); no menu item, posted by 次 and by a refused
  // calculation.
  kCmdSlabRebarInput = 32870,
  // 形状.
  kCmdRigidZone = 32777,
  kCmdMomentShift = 32801,
  kCmdScaling = 32818,
  // 荷重.
  kCmdLoadCase = 32780,
  kCmdLiveLoad = 32791,
  kCmdArbDeadLoad = 32799,
  kCmdOuterWater = 32796,
  kCmdInnerWater = 32797,
  kCmdTempLoad = 32772,
  // 計算.
  kCmdCalcAutoRebar = 32816,
  kCmdCalcUserRebar = 32775,
  kCmdCalcStress = 32771,
  // 結果.
  kCmdSlabReaction = 32804,
  kCmdGroundReaction = 32787,
  kCmdBearing = 32852,
  kCmdPileReaction = 32786,
  kCmdShearForce = 32812,
  kCmdBendForce = 32810,
  kCmdShearStress = 32809,
  kCmdStirrup = 32788,
  kCmdBendStress = 32811,
  kCmdForceDiagram = 32814,
  kCmdLoadDiagram = 32815,
  kCmdAnchorPos = 32825,
  kCmdMinRebar = 32853,
  kCmdMaxRebar = 32855,
  kCmdUplift = 32854,
  kCmdUsedRebarSlab = 32846,
  kCmdUsedRebarCorner = 32806,
  kCmdUsedRebarSpan = 32807,
  // ｳｨﾝｸﾞ.
  kCmdWingCond = 32833,
  kCmdWingShape = 32831,
  kCmdWingAllow = 32834,
  kCmdWingSections = 32837,
  kCmdWingWind = 32781,
  kCmdWingScaling = 32835,
  kCmdWingRebar = 32813,
  kCmdWingResultNormal = 32838,
  kCmdWingResultWind = 32782,
  kCmdWingResultArb = 32839,
  kCmdWingResultCorner = 32783,
  kCmdWingUsedNormal = 32842,
  kCmdWingUsedWind = 32784,
  kCmdWingUsedArb = 32843,
  kCmdWingUsedCorner = 32785,
  kCmdWingCalcAuto = 32830,
  kCmdWingCalcUser = 32844,
  // 縦方向.
  kCmdLongCond = 32792,
  kCmdLongLoad = 32793,
  kCmdLongRebar = 32794,
  kCmdLongResult = 32803,
  kCmdLongCalc = 32795,
  // 一覧表.
  kCmdSheetGeneral = 32817,
  kCmdSheetCond = 32820,
  kCmdSheetWallDim = 32824,
  kCmdSheetStress = 32826,
  // ｵﾌﾟｼｮﾝ.
  kCmdProgramOption = 32778,
  kCmdExport = 32829,
  kCmdImport = 32848,
};

}  // namespace vek
