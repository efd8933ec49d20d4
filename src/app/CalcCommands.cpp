#include "app/CalcCommands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/CommandIds.h"
#include "model/ApproachSlab.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/InputLimits.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarTable.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Process.h"
#include "report/box/BoxCheckSections.h"

namespace vek {

namespace {

CalculationHook g_boxHook;
CalculationHook g_wingHook;

// The command the last refusal posted, and the calculation that goes on after its dialog.
int g_refusedFor = 0;
struct Resume {
  int dialog = 0, calculation = 0;
};
Resume g_resume;
// The field the last refusal named, for the dialog of its command.
struct RefusedField {
  int dialog = 0;
  FieldFocus focus;
  std::string hint;
};
RefusedField g_refusedField;

// Shows the fault's message (its field name as caption) and posts its command, whose dialog
// then opens with the keyboard on the field focus names and hint (the message's own, when
// none is given) as that field's hint; returns 0.
int Report(CalcCommandHost& host, const std::string& message, const std::string& field,
           int command, const FieldFocus& focus = {}, const std::string& hint = {}) {
  ShowMessageBox(message, field, kBoxOk);
  g_refusedFor = command;
  g_refusedField = {command, focus, hint.empty() ? RefusalHint(message) : hint};
  host.PostCommand(command);
  return 0;
}

int Report(CalcCommandHost& host, const CalcInputFault& fault) {
  return Report(host, fault.message, fault.field, fault.command, fault.focus, fault.hint);
}

// The focus of a cell of a longitudinal editor's table (or a control of its pile page).
FieldFocus LongCell(int item, int row, int col, int page = -1) { return FieldFocus{item, page, row, col}; }

int CalculationCommandOf(int mode) {
  switch (mode) {
    case CalcFullAutoRebar: return kCmdCalcAutoRebar;
    case CalcFullUserRebar: return kCmdCalcUserRebar;
    case CalcStressesOnly: return kCmdCalcStress;
    default: return 0;
  }
}

int ReportUnavailable() {
  ShowMessageBox(CalculationUnavailableText(), {}, kBoxOk | kBoxIconInformation);
  return 0;
}

}  // namespace

void SetBoxCalculationHook(CalculationHook hook) { g_boxHook = std::move(hook); }
void SetWingCalculationHook(CalculationHook hook) { g_wingHook = std::move(hook); }
bool HasBoxCalculation() { return static_cast<bool>(g_boxHook); }
bool HasWingCalculation() { return static_cast<bool>(g_wingHook); }

const char* CalculationUnavailableText() {
  return "この版では計算を実行することができません。\n\n計算部が組み込まれていないため、計算結果は作成されません。";
}

int ValidateBoxInput(CalcCommandHost& host) {
  DeriveBoxCalcInput();
  CalcInputFault fault;
  if (!CheckBoxCalcInput(fault)) return Report(host, fault);
  host.SetErrorFocus(-1);
  return 1;
}

int ValidateWingInput(CalcCommandHost& host) {
  CalcInputFault fault;
  if (!CheckWingCalcInput(fault)) {
    host.SetErrorFocus(fault.wing);
    return Report(host, fault);
  }
  host.SetErrorFocus(-1);
  return 1;
}

int ValidateLongInput(CalcCommandHost& host) {
  const int blocks = LongData.BlockCount < 1 ? 1 : (LongData.BlockCount > kLongBlockMax
                                                        ? kLongBlockMax
                                                        : LongData.BlockCount);
  double total = 0;
  for (int b = 0; b < blocks; ++b) total += LongData.BlockLength[b];

  if (!IsNonZero(DimBox.Dim[0]))
    return Report(host, "ボックス断面形状を入力してください。", {}, kCmdDimBox, LongCell(editor::kFieldDimGrid, 1, -1));
  if (!IsNonZero(total))
    return Report(host, "ブロック長を入力してください。", {}, kCmdLongCond, LongCell(editor::kFieldLongBlockGrid, 0, 1));
  if (DesignCond.LongFoundation == 2) {
    if (LongData.PileCount < 2)
      return Report(host, "杭本数を２本以上に設定してください。", {}, kCmdLongCond,
                    LongCell(editor::kFieldLongPileCount, -1, -1, editor::kFieldLongPilePage));
    if (!InRangeTol(LongData.PileX[0], 0.1, total - 0.1))
      return Report(host, "杭の設置位置を縦方向全長に収まるように入力してください。", {},
                    kCmdLongCond, LongCell(editor::kFieldLongPileGrid, 0, 1, editor::kFieldLongPilePage));
    // Every pile needs its spring: a pile without one leaves the beam on fewer supports than
    // entered, down to a mechanism the solve cannot tell from a result.
    const int piles = std::min(LongData.PileCount, kLongPileMax);
    for (int i = 0; i < piles; ++i)
      if (!(LongData.PileKv[i] > 0.0) || !IsNonZero(LongData.PileKv[i]))
        return Report(host, "杭のバネ定数を入力してください。", {}, kCmdLongCond,
                      LongCell(editor::kFieldLongPileGrid, i, 2, editor::kFieldLongPilePage));
  } else if (!(LongData.BlockKv[0] > 0.0) || !IsNonZero(LongData.BlockKv[0])) {
    // On ground springs without a subgrade modulus the beam has no support at all: the solve
    // would return rounding noise for a free body.  (The conditions dialog asks for it, but a
    // block entered on piles keeps none when the foundation changes to springs.)
    return Report(host, "地盤反力係数を入力してください。", {}, kCmdLongCond, LongCell(editor::kFieldLongBlockGrid, 0, 2));
  }
  // The entries of the conditions editor against its ranges, with its texts: the block
  // lengths, the subgrade modulus on ground springs, the pile positions and springs, and the
  // cover points within the length.
  const int u = GetUnitSystem() == UnitsConventional ? 1 : 0;
  for (int b = 0; b < blocks; ++b) {
    const FieldLimit& len = limits::kLongBlockLength;
    if (!InRangeTol(LongData.BlockLength[b], len.Lo(u), len.Hi(u)))
      return Report(host, "ブロック長を範囲内で入力してください。", "ブロック長", kCmdLongCond,
                    LongCell(editor::kFieldLongBlockGrid, b, 1));
    const FieldLimit& kv = limits::kLongBlockKv;
    if (DesignCond.LongFoundation != 2 && !InRangeTol(LongData.BlockKv[b], kv.Lo(u), kv.Hi(u)))
      return Report(host, "地盤反力係数を範囲内で入力してください。", "地盤反力係数", kCmdLongCond,
                    LongCell(editor::kFieldLongBlockGrid, b, 2));
  }
  const int coverPoints = std::clamp(LongData.CoverPointCount, 0, kLongCoverPointMax);
  for (int k = 0; k < coverPoints; ++k) {
    if (!InRangeTol(LongData.CoverX[k], 0.0, total) || !std::isfinite(LongData.CoverY[k]))
      return Report(host, "土被り座標がボックスの全長を越えています。", "土被り座標", kCmdLongCond,
                    LongCell(editor::kFieldLongCoverGrid, k, std::isfinite(LongData.CoverY[k]) ? 1 : 2));
  }
  if (DesignCond.LongFoundation == 2) {
    const int piles = std::clamp(LongData.PileCount, 0, kLongPileMax);
    const FieldLimit& kv = limits::kLongPileKv;
    for (int i = 0; i < piles; ++i) {
      if (!InRangeTol(LongData.PileX[i], 0.1, total))
        return Report(host, "杭の設置位置が設置範囲内に収まりません。", "杭データ", kCmdLongCond,
                      LongCell(editor::kFieldLongPileGrid, i, 1, editor::kFieldLongPilePage));
      if (!InRangeTol(LongData.PileKv[i], kv.Lo(u), kv.Hi(u)))
        return Report(host, "杭のバネ定数を範囲内で入力してください。", "杭データ", kCmdLongCond,
                      LongCell(editor::kFieldLongPileGrid, i, 2, editor::kFieldLongPilePage));
    }
  }
  int loads = LongData.ArbLoadCount;
  if (loads < 0) loads = 0;
  if (loads > kLongArbLoadMax) loads = kLongArbLoadMax;
  for (int i = 0; i < loads; ++i)
    if (LongData.ArbLa[i] > total || LongData.ArbLa[i] + LongData.ArbLb[i] > total)
      return Report(host, "任意荷重の載荷位置を縦方向全長に収まるように入力してください。", {},
                    kCmdLongLoad, LongCell(editor::kFieldLongLoadGrid, i, LongData.ArbLa[i] > total ? 1 : 2));
  // Every load against the ranges of the load editor, with its texts.
  if (LongData.ArbLoadOn == 1) {
    for (int i = 0; i < loads; ++i) {
      std::string message, field;
      if (const int col = CheckLongLoads(LongData, i, message, field))
        return Report(host, message, field, kCmdLongLoad, LongCell(editor::kFieldLongLoadGrid, i, col));
    }
  }
  if (LongData.ArbLoadCount != 0 && LongData.ArbLoadOn == 1 && !IsNonZero(LongData.ArbWa[0]))
    return Report(host, "任意荷重の荷重強度を入力してください。", {}, kCmdLongLoad, LongCell(editor::kFieldLongLoadGrid, 0, 3));

  // Faces 頂版外側, 頂版内側, 底版外側, 底版内側 of the (single) block.
  for (int face = 0; face < kLongBarFaces; ++face) {
    const double thickMm = (face < 2 ? DimBox.Dim[0] : DimBox.Dim[2]) * 1000.0;
    if (LongData.BarCover[0][face] > thickMm)
      return Report(host, "鉄筋のかぶり量を各部材厚を超えない範囲で入力してください。", {},
                    kCmdLongRebar, LongCell(editor::kFieldLongRebarGrid, face, 3));
    // A face with bars is held to the rebar editor's range: a bar of the table, a cover from
    // 30 mm and a bar count from 1 (a face without bars gets the defaults below).
    const double dia = LongData.BarDia[0][face];
    if (!std::isfinite(dia) || (IsNonZero(dia) && !IsRebarSizeValue(dia)))
      return Report(host, "鉄筋の直径を鉄筋径の表（D6～D51）から選んでください。", "直径", kCmdLongRebar,
                    LongCell(editor::kFieldLongRebarGrid, face, 1));
    if (IsNonZero(LongData.BarDia[0][face])) {
      if (!InRangeTol(LongData.BarCover[0][face], limits::kLongBarCoverMin, thickMm))
        return Report(host, "鉄筋のかぶり量を再設定してください。", {}, kCmdLongRebar,
                      LongCell(editor::kFieldLongRebarGrid, face, 3));
      if (LongData.BarCount[0][face] < 1 || LongData.BarCount[0][face] > kLongBarCountMax)
        return Report(host, "鉄筋の本数を再設定してください。", {}, kCmdLongRebar,
                      LongCell(editor::kFieldLongRebarGrid, face, 2));
    }
    if (!IsNonZero(LongData.BarDia[0][face])) {
      LongData.BarDia[0][face] = 6;
      LongData.BarCount[0][face] = 1;
      LongData.BarCover[0][face] = 100;
    }
  }
  return 1;
}

// Runs hook in mode under the wait cursor and refreshes the results.  Only a calculation that
// ran to its end sets flag (and clears the pending stress check when pending is given, before
// the results tree is redrawn from the flags); a failed one shows its message and leaves flag
// clear.  An empty hook only reports that the calculation is not available.
static int RunCalculation(CalcCommandHost& host, const CalculationHook& hook, int mode, int& flag,
                          int* pending = nullptr) {
  if (!hook) return ReportUnavailable();
  std::string message;
  bool ok;
  {
    WaitCursor wait;
    flag = 0;
    ok = hook(mode, message);
    if (ok) {
      flag = 1;
      if (pending) *pending = 0;
    }
  }
  host.RefreshResults();
  if (!ok) {
    ShowMessageBox(message, {}, kBoxOk | kBoxIconWarning);
    return 0;
  }
  return 1;
}

void NoteRefusedField(int dialog, const FieldFocus& focus) { g_refusedField = {dialog, focus, {}}; }

FieldFocus TakeRefusedField(int dialog, std::string* hint) {
  const bool mine = g_refusedField.dialog == dialog;
  const FieldFocus focus = mine ? g_refusedField.focus : FieldFocus();
  if (hint) *hint = mine ? g_refusedField.hint : std::string();
  g_refusedField = {};
  return focus;
}

int TakeCalculationAfter(int dialog) {
  const int calculation = g_resume.dialog == dialog ? g_resume.calculation : 0;
  g_resume = {};
  return calculation;
}

int CalculateBox(CalcCommandHost& host, int mode) {
  g_resume = {};
  g_refusedFor = 0;
  g_refusedField = {};
  if (!ValidateBoxInput(host)) {
    // The approach slabs' bars are asked for by the first calculation of a design with a
    // designed slab; once they are entered the calculation goes on without a second 計算.
    if (g_refusedFor == kCmdSlabRebarInput) g_resume = {kCmdSlabRebarInput, CalculationCommandOf(mode)};
    return 0;
  }
  // These modes calculate the user's bars as they stand: each must be a bar of the table.
  if (mode == CalcFullUserRebar || mode == CalcStressesOnly) {
    CalcInputFault fault;
    if (!CheckUsedRebarSizes(fault)) return Report(host, fault);
  }
  const int ok = RunCalculation(host, g_boxHook, mode, ResultFlags.BoxResultsValid,
                                &ResultFlags.StressCheckPending);
  if (ok && mode == CalcFullAutoRebar) TellUnarrangedFaces();
  return ok;
}

void TellUnarrangedFaces() {
  std::string text;
  const auto tell = [&text](const char* what, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += what;
    text += "\n";
    for (const std::string& line : lines) text += "\n" + line;
  };
  tell(kUnarrangedFacesText, NoArrangementFaces());
  tell(kCrushedPositionsText, CrushedPositions());
  if (!text.empty()) ShowMessageBox(text, {}, kBoxOk | kBoxIconWarning);
}

int CalculateWings(CalcCommandHost& host, int mode) {
  if (!ValidateWingInput(host)) return 0;
  // Keeping the bars, the calculation takes them as they stand: each must be a bar of the table.
  if (mode == 1) {
    CalcInputFault fault;
    if (!CheckWingUsedRebarSizes(fault)) {
      host.SetErrorFocus(fault.wing);
      return Report(host, fault);
    }
  }
  return RunCalculation(host, g_wingHook, mode, ResultFlags.WingResultsValid);
}

int CalculateLongitudinal(CalcCommandHost& host) {
  if (!ValidateLongInput(host)) return 0;
  return RunCalculation(host, g_boxHook, CalcLongitudinal, ResultFlags.LongitudinalResultsValid);
}

}  // namespace vek
