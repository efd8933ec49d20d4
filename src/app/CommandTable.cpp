/*
 * Builds the main window's menu bar and toolbar from constant tables, and holds the rule that
 * decides whether each command is enabled. MainMenu copies the fixed table and appends the help
 * popup. MenuCommandIds walks that menu to list the command ids. CommandRuleAllows answers from
 * the global input records (DesignCond, WingCond, LongData, ApproachSlab and others) and
 * ResultFlags alone, through a switch on the id. The rule results therefore change only when those
 * records or flags change, and the caller decides when to ask again. ManualMenuText keeps its
 * formatted text in a static string that each call overwrites.
 */
#include "app/CommandTable.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/CommandIds.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SupportRecords.h"
#include "model/ApproachSlab.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "platform/gui/Application.h"

namespace vek {

namespace {

// The one-letter aliases keep each row to kind, id and text. Every Popup row in kMenu is closed by
// a later End row, so the nesting follows the row order; MainMenu appends the help popup with the
// same pairing.
constexpr MenuKind P = MenuKind::Popup, I = MenuKind::Item, S = MenuKind::Separator,
                   E = MenuKind::End;

// The menu up to the help menu; the help menu is added by MainMenu.
const MenuEntry kMenu[] = {
    {P, 0, "ﾌｧｲﾙ(&F)"},
    {I, kCmdFileNew, "新規作成(&N)\tCtrl+N"},
    {I, kCmdFileOpen, "開く(&O)...\tCtrl+O"},
    {I, kCmdFileSave, "上書き保存(&S)\tCtrl+S"},
    {I, kCmdFileSaveAs, "名前を付けて保存(&A)..."},
    {S, 0, ""},
    {P, 0, "R-Leaf出力(&R)"},
    {I, kCmdOutputReport, "入力・結果(&I)"},
    {I, kCmdOutputSummary, "一覧表(&T)"},
    {E, 0, ""},
    {S, 0, ""},
    {I, kCmdRecentFile1, "最近使ったﾌｧｲﾙ"},
    {I, kCmdRecentFile1 + 1, ""},
    {I, kCmdRecentFile1 + 2, ""},
    {I, kCmdRecentFile1 + 3, ""},
    {S, 0, ""},
    {I, kCmdAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {E, 0, ""},

    {P, 0, "条件(&C)"},
    {I, kCmdDesignCond, "設計条件(&D)..."},
    {P, 0, "断面寸法(&S)"},
    {I, kCmdDimBox, "ﾎﾞｯｸｽ(&B)..."},
    {I, kCmdDimApproachSlab, "踏掛版(&A)..."},
    {I, kCmdSiloPressure, "ｻｲﾛ土圧(&S)..."},
    {E, 0, ""},
    {P, 0, "支持条件(&P)"},
    {I, kCmdGroundSpring, "地盤バネ(&G)..."},
    {I, kCmdSupportSpring, "支点バネ(&S)..."},
    {I, kCmdDirectFound, "直接基礎(&D)..."},
    {E, 0, ""},
    {I, kCmdEarthPressure, "土圧条件(&E)..."},
    {I, kCmdUnitWeight, "単位重量(&W)..."},
    {I, kCmdAllowStress, "許容応力度(&A)..."},
    {I, kCmdCheckMethod, "応力度の照査方法(&M)..."},
    {I, kCmdRebarArrange, "鉄筋の配置(&R)..."},
    {I, kCmdDesignOption, "ｵﾌﾟｼｮﾝ(&O)..."},
    {I, kCmdAnchorCond, "定着位置計算条件(&C)..."},
    {S, 0, ""},
    {I, kCmdFrameData, "ﾌﾚｰﾑﾃﾞｰﾀの変更(&F)..."},
    {E, 0, ""},

    {P, 0, "形状(&S)"},
    {I, kCmdRigidZone, "剛域寸法変更(&R)..."},
    {I, kCmdMomentShift, "ﾓｰﾒﾝﾄｼﾌﾄ量変更(&M)..."},
    {I, kCmdScaling, "ｽｹｰﾘﾝｸﾞ表示(&S)..."},
    {E, 0, ""},

    {P, 0, "荷重(&L)"},
    {I, kCmdLoadCase, "検討荷重ｹｰｽ(&C)..."},
    {I, kCmdLiveLoad, "活荷重(&L)..."},
    {I, kCmdArbDeadLoad, "任意死荷重(&D)..."},
    {I, kCmdOuterWater, "外水位(&O)..."},
    {I, kCmdInnerWater, "内水位(&I)..."},
    {I, kCmdTempLoad, "温度荷重・乾燥収縮(&T)..."},
    {E, 0, ""},

    {P, 0, "計算(&A)"},
    {I, kCmdCalcAutoRebar, "全計算(自動配筋有り)(&A)"},
    {I, kCmdCalcUserRebar, "全計算(自動配筋無し)(&U)"},
    {I, kCmdCalcStress, "応力度計算(&S)"},
    {E, 0, ""},

    {P, 0, "結果(&R)"},
    {I, kCmdSlabReaction, "底版反力(&B)..."},
    {I, kCmdGroundReaction, "地盤反力(&G)..."},
    {I, kCmdBearing, "鉛直支持力(&V)..."},
    {I, kCmdPileReaction, "杭反力(&P)..."},
    {S, 0, ""},
    {P, 0, "設計断面力(&D)"},
    {I, kCmdShearForce, "せん断(&S)..."},
    {I, kCmdBendForce, "曲げ(&M)..."},
    {E, 0, ""},
    {I, kCmdShearStress, "せん断応力度(&H)..."},
    {I, kCmdStirrup, "ｽﾀｰﾗｯﾌﾟ(&T)..."},
    {I, kCmdBendStress, "曲げ応力度(&E)..."},
    {S, 0, ""},
    {I, kCmdForceDiagram, "断面力図(&F)..."},
    {I, kCmdLoadDiagram, "荷重作用図(&L)..."},
    {I, kCmdAnchorPos, "定着位置(&A)..."},
    {I, kCmdMinRebar, "最小鉄筋量(&N)..."},
    {I, kCmdMaxRebar, "最大鉄筋量(&X)..."},
    {I, kCmdUplift, "浮き上がり(&U)..."},
    {S, 0, ""},
    {P, 0, "使用鉄筋(&R)"},
    {I, kCmdUsedRebarCorner, "隅角部(&C)..."},
    {I, kCmdUsedRebarSpan, "支間部(&S)..."},
    {I, kCmdUsedRebarSlab, "踏掛版(&A)..."},
    {E, 0, ""},
    {E, 0, ""},

    {P, 0, "ｳｨﾝｸﾞ(&W)"},
    {I, kCmdWingCond, "設計条件(&D)..."},
    {I, kCmdWingShape, "形状寸法(&S)..."},
    {I, kCmdWingAllow, "許容応力度(&A)..."},
    {I, kCmdWingSections, "任意照査断面(&P)..."},
    {I, kCmdWingWind, "風・衝突荷重(&W)..."},
    {I, kCmdWingScaling, "ｽｹｰﾘﾝｸﾞ表示(&G)..."},
    {I, kCmdWingRebar, "補強鉄筋(&B)..."},
    {S, 0, ""},
    {I, kCmdWingCalcAuto, "全計算(自動配筋有り)(&C)"},
    {I, kCmdWingCalcUser, "全計算(自動配筋無し)(&U)"},
    {S, 0, ""},
    {P, 0, "計算結果(&R)"},
    {I, kCmdWingResultNormal, "常時(&N)..."},
    {I, kCmdWingResultWind, "風・衝突(&W)..."},
    {I, kCmdWingResultArb, "任意(&A)..."},
    {I, kCmdWingResultCorner, "隅角部(&C)..."},
    {E, 0, ""},
    {P, 0, "使用鉄筋(&E)"},
    {I, kCmdWingUsedNormal, "常時(&N)..."},
    {I, kCmdWingUsedWind, "風・衝突(&W)..."},
    {I, kCmdWingUsedArb, "任意(&A)..."},
    {I, kCmdWingUsedCorner, "隅角部(&C)..."},
    {E, 0, ""},
    {E, 0, ""},

    {P, 0, "縦方向(&V)"},
    {I, kCmdLongCond, "設計条件(&D)..."},
    {I, kCmdLongLoad, "任意荷重(&L)..."},
    {I, kCmdLongRebar, "鉄筋ﾃﾞｰﾀ(&R)..."},
    {S, 0, ""},
    {I, kCmdLongCalc, "計算(&C)"},
    {I, kCmdLongResult, "計算結果(&E)..."},
    {E, 0, ""},

    {P, 0, "一覧表(&T)"},
    {I, kCmdSheetGeneral, "一般事項(&G)..."},
    {I, kCmdSheetCond, "設計条件(&D)..."},
    {I, kCmdSheetWallDim, "土留壁寸法(&W)..."},
    {I, kCmdSheetStress, "躯体応力度(&S)..."},
    {E, 0, ""},

    {P, 0, "ｵﾌﾟｼｮﾝ(&O)"},
    {I, kCmdProgramOption, "ｵﾌﾟｼｮﾝ(&O)..."},
    {S, 0, ""},
    {I, kCmdExport, "ｴｸｽﾎﾟｰﾄ(&E)..."},
    {I, kCmdImport, "ｲﾝﾎﾟｰﾄ(&I)..."},
    {E, 0, ""},
};

// Rows with id 0 and empty texts are the separators. The fourth field is given for the file and
// report buttons and left out on the separators and on About.
const ToolButton kToolBar[] = {
    {kCmdFileNew, "icons/new.svg", "新規作成", "document-new"},
    {kCmdFileOpen, "icons/open.svg", "開く", "document-open"},
    {kCmdFileSave, "icons/save.svg", "上書き保存", "document-save"},
    {0, "", ""},
    {kCmdOutputReport, "icons/report.svg", "R-Leaf出力", "document-print"},
    {0, "", ""},
    {kCmdAppAbout, "icons/about.svg", "バージョン情報"},
};

// A result flag counts as set for any nonzero value, not only 1.
bool BoxValid() { return ResultFlags.BoxResultsValid != 0; }
bool WingValid() { return ResultFlags.WingResultsValid != 0; }

// Only slots that HasWing reports are passed to pred, and the search stops at the first match.
// With no wing present, the result is false whatever pred is.
bool AnyWing(bool (*pred)(int wing)) {
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w) && pred(w)) return true;
  return false;
}

// A section counts as having bars when its first diameter is positive; the other diameters of a
// section are not read.
bool SectionsHaveBars(const WingRebarSection (&sections)[kWingSectionMax]) {
  for (const WingRebarSection& s : sections)
    if (s.BarDia1 > 0) return true;
  return false;
}

// Wing result and used-rebar commands of mode 0 常時, 1 風・衝突, 2 任意, 3 隅角部.
bool WingResultAllowed(int mode) {
  // Read once for the switch below. The lambdas passed to AnyWing must convert to a plain function
  // pointer, so they cannot capture this value and call GetDesignStandard themselves.
  const bool nexco = GetDesignStandard(1) == 2;
  switch (mode) {
    // Allowed after a valid wing calculation, or when any wing slot holds used bars. This loop
    // checks every slot, including those HasWing does not report.
    case 0:
      if (WingValid()) return true;
      for (int w = 0; w < kWingCount; ++w)
        if (SectionsHaveBars(WingRebarUsed[w])) return true;
      return false;
    // Wind results apply only under standard 2. They need a present wing with wind load that has
    // valid results or additional used bars.
    case 1:
      if (!nexco) return false;
      return AnyWing([](int w) {
        return HasWingWindLoad(w) && (WingValid() || SectionsHaveBars(WingRebarUsedAdd[w]));
      });
    case 2:
      // The load test depends on the standard: under 2 a wing counts when its OtherLoad is 2,
      // under any other standard when HasWingArbitraryLoad is nonzero.
      return AnyWing([](int w) {
        const bool loaded = GetDesignStandard(1) == 2 ? WingCond[w].OtherLoad == 2
                                                     : HasWingArbitraryLoad(w) != 0;
        return loaded && (WingValid() || SectionsHaveBars(WingRebarUsedAdd[w]));
      });
    // Mode 3 and any other value land here. Corner commands need valid results under standard 2
    // with a present wing asking CornerCheck 1. Otherwise a positive corner bar diameter in any
    // wing slot also allows them.
    default: {
      if (WingValid() && nexco && AnyWing([](int w) { return WingCond[w].CornerCheck == 1; }))
        return true;
      for (int w = 0; w < kWingCount; ++w)
        for (int d : WingCornerRebarUsed[w].CornerBarDia)
          if (d > 0) return true;
      return false;
    }
  }
}

// The last block is BlockCount - 1, clamped into the array. A count of 0 or one above
// kLongBlockMax both read the final slot; for example, BlockCount 0 gives -1, and
// BlockLength[kLongBlockMax - 1] is tested.
bool LastBlockHasLength() {
  int last = LongData.BlockCount - 1;
  if (last < 0 || last >= kLongBlockMax) last = kLongBlockMax - 1;
  return IsNonZero(LongData.BlockLength[last]) != 0;
}

// An outer water height within 1e-5 of zero counts as no water. A height of 0.00001 therefore
// leaves the uplift command disabled even with UpliftCheck on.
bool UpliftApplies() {
  return DesignCond.UpliftCheck > 0 && std::fabs(WaterLevel.WaterOutHeight) > 1e-5;
}

}  // namespace

// The manual item goes in front of About and only when withManual is true. The help popup is
// closed by its own End row.
std::vector<MenuEntry> MainMenu(bool withManual) {
  std::vector<MenuEntry> menu(std::begin(kMenu), std::end(kMenu));
  menu.push_back({P, 0, "ﾍﾙﾌﾟ(&H)"});
  if (withManual) menu.push_back({I, kCmdManual, ManualMenuText()});
  menu.push_back({I, kCmdAppAbout, "ﾊﾞｰｼﾞｮﾝ情報 (&A)..."});
  menu.push_back({E, 0, ""});
  return menu;
}

std::span<const ToolButton> MainToolBar() { return kToolBar; }

// Built from MainMenu(true) so the manual id is always listed. Popups, separators and Ends are
// dropped by the Item test, and the four recent-file ids are removed as the range kCmdRecentFile1
// to kCmdRecentFile1 + 3.
std::vector<int> MenuCommandIds() {
  std::vector<int> ids;
  for (const MenuEntry& e : MainMenu(true))
    if (e.kind == MenuKind::Item && (e.id < kCmdRecentFile1 || e.id > kCmdRecentFile1 + 3))
      ids.push_back(e.id);
  return ids;
}

// The returned pointer points into a static string and stays valid until the next call rewrites
// it. snprintf cuts a title that would overflow the 200-byte buffer, so the text is then truncated
// instead of overrunning.
const char* ManualMenuText() {
  static std::string text;
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%s のマニュアルを表示(&M)", ProgramTitle());
  text = buffer;
  return text.c_str();
}

// The support type and the shape flag are read once, before the switch. Support type 0 goes with
// the direct-foundation commands, 1 with ground springs and 2 with support springs and pile
// reactions.
bool CommandRuleAllows(int id) {
  const int support = GetSupportType();
  const bool shape = HasBoxShape() != 0;
  switch (id) {
    // 条件, 形状, 荷重.
    case kCmdDimApproachSlab: return shape && GetApproachSlabFlag() != 0;
    case kCmdGroundSpring: return shape && support == 1;
    case kCmdSupportSpring: return shape && support == 2;
    // This rule and the moment-shift rule test the same flag against 1 from opposite sides. With a
    // shape present, exactly one of the two commands is enabled.
    case kCmdRigidZone: return shape && GetRigidZoneFlag() == 1;
    case kCmdMomentShift: return shape && GetRigidZoneFlag() != 1;
    case kCmdScaling:
    case kCmdArbDeadLoad:
    case kCmdOuterWater:
    case kCmdInnerWater: return shape;
    // The silo pressure command does not require a box shape; all five design conditions must hold
    // together.
    case kCmdSiloPressure:
      return DesignCond.SiloPressureOn != 0 && DesignCond.BodyStandard == 2 &&
             DesignCond.CellCount != 3 && DesignCond.RigidZone == 1 &&
             DesignCond.ApproachSlabOn != 1;
    case kCmdDirectFound: return support == 0;
    case kCmdAnchorCond: return optD.AnchorMethod < 2;

    // 計算.
    case kCmdCalcAutoRebar: return shape;
    case kCmdCalcUserRebar: return shape && HasBoxRebarUsed();
    // The stress-only calculation needs both a pending stress check and valid box results. While
    // the check is pending, the bending-stress and anchor-position results below stay disabled.
    case kCmdCalcStress: return ResultFlags.StressCheckPending && BoxValid();

    // 結果.
    case kCmdSlabReaction:
    case kCmdGroundReaction: return BoxValid() && support == 0;
    case kCmdPileReaction: return BoxValid() && support == 2;
    case kCmdBearing: return BoxValid() && DirectFound.BearingCheck > 0 && support == 0;
    case kCmdShearForce:
    case kCmdBendForce:
    case kCmdShearStress:
    case kCmdForceDiagram:
    case kCmdLoadDiagram:
    case kCmdOutputSummary: return BoxValid();
    case kCmdStirrup: return BoxValid() && StirrupCond.StirrupCalc != 0;
    case kCmdBendStress: return BoxValid() && !ResultFlags.StressCheckPending;
    case kCmdAnchorPos:
      return BoxValid() && !ResultFlags.StressCheckPending && optD.AnchorMethod != 2;
    case kCmdMinRebar: return BoxValid() && DesignCond.MinRebarCheck > 0;
    case kCmdMaxRebar: return BoxValid() && DesignCond.MaxRebarCheck > 0;
    case kCmdUplift: return BoxValid() && UpliftApplies();
    // The slab bar commands need neither a box shape nor results. Approach slabs switched on with
    // at least one of the two slabs present is enough.
    case kCmdUsedRebarSlab:
    case kCmdSlabRebarInput:
      return DesignCond.ApproachSlabOn == 1 &&
             (ApproachSlab[0].Present == 1 || ApproachSlab[1].Present == 1);
    case kCmdUsedRebarCorner:
    // Either valid box results or bars already stored enable the used-rebar views.
    case kCmdUsedRebarSpan: return BoxValid() || HasBoxRebarUsed();

    // ｳｨﾝｸﾞ.
    case kCmdWingSections:
      // The command needs a present wing. Under standard 2 it also needs a present wing with
      // arbitrary positions, OtherLoad 2 or DirectWidth 1.
      return AnyWing([](int) { return true; }) &&
             (GetDesignStandard(1) != 2 || AnyWing([](int w) {
                return WingCond[w].ArbPosCount > 0 || WingCond[w].OtherLoad == 2 ||
                       WingCond[w].DirectWidth == 1;
              }));
    case kCmdWingWind:
      return GetDesignStandard(1) == 2 && AnyWing([](int w) { return HasWingWindLoad(w) != 0; });
    case kCmdWingScaling:
      // Under standards other than 2, any present wing enables scaling. Under 2, a present wing
      // must have a positive Dim[5].
      return AnyWing([](int w) { return GetDesignStandard(1) != 2 || DimWing[w].Dim[5] > 0; });
    case kCmdWingRebar:
      return GetDesignStandard(1) == 2 && AnyWing([](int w) { return WingCond[w].ReinfCalc != 0; });
    case kCmdWingResultNormal:
    case kCmdWingUsedNormal: return WingResultAllowed(0);
    case kCmdWingResultWind:
    case kCmdWingUsedWind: return WingResultAllowed(1);
    case kCmdWingResultArb:
    case kCmdWingUsedArb: return WingResultAllowed(2);
    case kCmdWingResultCorner:
    case kCmdWingUsedCorner: return WingResultAllowed(3);
    case kCmdWingCalcAuto: return AnyWing([](int) { return true; });
    // The calculation that keeps the user's bars needs a present wing that already has used bars.
    case kCmdWingCalcUser: return AnyWing([](int w) { return HasWingRebarUsed(w) != 0; });

    // 縦方向.
    case kCmdLongLoad: return LongData.ArbLoadOn == 1 && LastBlockHasLength();
    // The longitudinal calculation follows only the last block's length, read through the same
    // clamped index as above.
    case kCmdLongCalc: return LastBlockHasLength();
    case kCmdLongResult: return ResultFlags.LongitudinalResultsValid != 0;

    // ｵﾌﾟｼｮﾝ.
    case kCmdExport: return GetCellCount() == 1;

    // Ids without a case are always allowed. This covers the file and help commands, the
    // conditions dialogs without a rule and the sheets.
    default: return true;
  }
}

}  // namespace vek
