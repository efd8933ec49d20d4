/*
 * Runs one calculation of the box culvert in the mode the caller chooses. RunBoxCalculation checks
 * the mode and builds an InputAdjustments that changes some input records for the run and puts
 * them back on every return. The restore modes and the stresses-only mode stop early. The other
 * modes clear the calculation data and then run either the longitudinal calculation or the frame
 * analysis, which goes through frame.in and frame.out in the work folder, followed by the member
 * checks. Two saved bar sets, one of the user and one of the automatic arrangement, let later runs
 * compare or bring back bars. FailureMessage holds the text of the last failure.
 */
#include "calc/CalcDriver.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/design/Anchorage.h"
#include "calc/design/BearingCheck.h"
#include "calc/design/BendAllCases.h"
#include "calc/design/BendingCheck.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/DesignClosure.h"
#include "calc/design/DesignForces.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/RebarAutoArrange.h"
#include "calc/design/RequiredRebarCheck.h"
#include "calc/design/ShearCheck.h"
#include "calc/design/UpliftCheck.h"
#include "calc/loads/ApproachSlabLoads.h"
#include "calc/loads/ArbitraryLoads.h"
#include "calc/loads/BaseReaction.h"
#include "calc/box/BoxGeometry.h"
#include "calc/box/CalcPreparation.h"
#include "calc/loads/DeadLoads.h"
#include "calc/forces/Envelopes.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/solver/FrameSolver.h"
#include "calc/solver/FrameSolverData.h"
#include "calc/loads/LiveLoads.h"
#include "calc/forces/LoadCombination.h"
#include "calc/box/LoadSpreading.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/longitudinal/Longitudinal.h"
#include "calc/box/MemberLoads.h"
#include "calc/forces/SectionForces.h"
#include "calc/loads/SiloLoads.h"
#include "calc/loads/TemperatureLoads.h"
#include "model/SupportRecords.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ResultFlags.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek {

// The user's bars, saved at the start of each CalcFullUserRebar run and put back by
// RestoreUserRebar after the automatic design has replaced them.
RebarSetRecord UserRebarSet;
// The bars and shortfall flags left by the automatic arrangement; RestoreAutoRebar and
// MarkAutoDesignShortfalls read it.
RebarSetRecord AutoRebarSet;

namespace {

// Cleared at the start of each run, filled by Fail, read through CalcFailureMessage.
std::string FailureMessage;
bool AutoRebarSaved = false;  // SaveAutoRebar has run in this process

// The temporary input adjustments of a run; the destructor puts every record back.
class InputAdjustments {
 public:
  // The copies are taken before any change, so the destructor puts back the values as the user
  // entered them.
  InputAdjustments() {
    std::memcpy(arb_, ArbDeadLoad, sizeof arb_);
    std::memcpy(coverSpan_, RebarArrange.CoverSpan, sizeof coverSpan_);
    std::memcpy(cover2Span_, RebarArrange.Cover2Span, sizeof cover2Span_);
    ec_ = AllowStress.Ec;
    alpha_ = TempLoad.Alpha;
    water_ = WaterLevel.WaterOutHeight;

    for (ArbDeadLoadRecord& r : ArbDeadLoad) {
      // The count is clamped to 0..kArbDeadLoadMax before indexing: a Count of -3 loops over
      // nothing, and a Count above the maximum loops over kArbDeadLoadMax entries.
      const int n = r.Count < 0 ? 0 : (r.Count > kArbDeadLoadMax ? kArbDeadLoadMax : r.Count);
      for (int i = 0; i < n; ++i) {
        // A load with exactly one end above 1e-10 gets 1e-10 at the other end: Wa 0 with Wb 5
        // becomes Wa 1e-10 with Wb 5. A load with both ends zero, or both nonzero, is left as it
        // is.
        const bool a = std::fabs(r.Wa[i]) > 1e-10, b = std::fabs(r.Wb[i]) > 1e-10;
        if (!a && b) r.Wa[i] = 1e-10;
        if (a && !b) r.Wb[i] = 1e-10;
        // Along a member direction 4 is "右廻り" (clockwise) and 5 "左廻り"; the member loads
        // take moments clockwise positive.
        if (r.Member[i] >= 20 && r.Direction[i] == 5) r.Wa[i] = -r.Wa[i];
      }
    }
    // The middle walls are checked with the outer-face covers on both faces.
    for (int i : {6, 9}) {
      RebarArrange.CoverSpan[1][i] = RebarArrange.CoverSpan[0][i];
      RebarArrange.Cover2Span[1][i] = RebarArrange.Cover2Span[0][i];
    }
    // Scaled only for the run. The destructor restores the entered values, so a second run does
    // not scale them twice.
    AllowStress.Ec *= 1e6;
    TempLoad.Alpha *= 1e-6;
    // H is the sum of the three dimensions. A water height within 0.00001 of H − Dim[0]/2 is
    // lowered by 0.00001: with dimensions 0.5, 2, 0.5, H is 3 and a height of 2.75 becomes
    // 2.74999.
    const double H = DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2];
    if (std::fabs(WaterLevel.WaterOutHeight - (H - DimBox.Dim[0] / 2.0)) < 0.00001)
      WaterLevel.WaterOutHeight -= 0.00001;
  }
  ~InputAdjustments() {
    std::memcpy(ArbDeadLoad, arb_, sizeof arb_);
    std::memcpy(RebarArrange.CoverSpan, coverSpan_, sizeof coverSpan_);
    std::memcpy(RebarArrange.Cover2Span, cover2Span_, sizeof cover2Span_);
    AllowStress.Ec = ec_;
    TempLoad.Alpha = alpha_;
    WaterLevel.WaterOutHeight = water_;
  }
  InputAdjustments(const InputAdjustments&) = delete;
  InputAdjustments& operator=(const InputAdjustments&) = delete;

 private:
  ArbDeadLoadRecord arb_[kArbDeadLoadCaseCount];
  double coverSpan_[2][kSpanSections];
  double cover2Span_[2][kSpanSections];
  double ec_, alpha_, water_;
};

// The eight ints are diameters [0..1], pitches [2..3], second diameters [4..5] and second pitches
// [6..7]. The second overload is the exact inverse of this one.
void CopyBars(int* to, const CheckSection& from) {
  for (int k = 0; k < 2; ++k) {
    to[k] = from.BarDia[k];
    to[2 + k] = from.BarPitch[k];
    to[4 + k] = from.BarDia2[k];
    to[6 + k] = from.BarPitch2[k];
  }
}
void CopyBars(CheckSection& to, const int* from) {
  for (int k = 0; k < 2; ++k) {
    to.BarDia[k] = from[k];
    to.BarPitch[k] = from[2 + k];
    to.BarDia2[k] = from[4 + k];
    to.BarPitch2[k] = from[6 + k];
  }
}

// Copies only the bars of every check record and the two bar sets. The shortfall flags are left as
// they were; SaveAutoRebar fills them itself.
void SaveRebar(RebarSetRecord& set) {
  for (int s = 0; s < kEndSections; ++s) {
    CopyBars(set.CornerOut[s], CheckCornerOut[s]);
    CopyBars(set.CornerIn[s], CheckCornerIn[s]);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    CopyBars(set.SpanOut[i], CheckSpanOut[i]);
    CopyBars(set.SpanIn[i], CheckSpanIn[i]);
  }
  for (int k = 0; k < kExtraPositions; ++k) CopyBars(set.Extra[k], CheckExtra[k]);
  std::memcpy(set.BarSetA, CheckBarSetA, sizeof set.BarSetA);
  std::memcpy(set.BarSetB, CheckBarSetB, sizeof set.BarSetB);
}

// which 0 restores everything; 2 restores corners, extra positions and both bar sets; 3 restores
// the span sections only; any other value restores nothing.
void RestoreRebar(const RebarSetRecord& set, int which) {
  if (which == 0 || which == 2) {
    for (int s = 0; s < kEndSections; ++s) {
      CopyBars(CheckCornerOut[s], set.CornerOut[s]);
      CopyBars(CheckCornerIn[s], set.CornerIn[s]);
    }
    for (int k = 0; k < kExtraPositions; ++k) CopyBars(CheckExtra[k], set.Extra[k]);
    std::memcpy(CheckBarSetA, set.BarSetA, sizeof set.BarSetA);
    std::memcpy(CheckBarSetB, set.BarSetB, sizeof set.BarSetB);
  }
  if (which == 0 || which == 3) {
    for (int i = 0; i < kSpanSections; ++i) {
      CopyBars(CheckSpanOut[i], set.SpanOut[i]);
      CopyBars(CheckSpanIn[i], set.SpanIn[i]);
    }
  }
}

// Calls f(record, its bars in set, its shortfall flag in set) for every main check record.
template <class F>
void ForEachCheckRecord(RebarSetRecord& set, F f) {
  for (int s = 0; s < kEndSections; ++s) {
    f(CheckCornerOut[s], set.CornerOut[s], set.ShortfallCornerOut[s]);
    f(CheckCornerIn[s], set.CornerIn[s], set.ShortfallCornerIn[s]);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    f(CheckSpanOut[i], set.SpanOut[i], set.ShortfallSpanOut[i]);
    f(CheckSpanIn[i], set.SpanIn[i], set.ShortfallSpanIn[i]);
  }
  for (int k = 0; k < kExtraPositions; ++k) f(CheckExtra[k], set.Extra[k], set.ShortfallExtra[k]);
}

// The stored load tables turned into the signs of the figures and reports.
void FlipStoredLoadSigns() {
  // The right-side earth loads are plainly negated, so applying this a second time would flip them
  // back. It runs once, at the end of a frame run.
  for (int g = 0; g < kMemberGroupCount; ++g)
    for (int set = 0; set < kArbDeadLoadCaseCount; ++set)
      for (LoadRecord& r : ArbLoadTable[g][set]) r = TurnArbitraryLoadSigns(r, g);
  for (auto& byEarth : EarthLoad[kEarthLoadRight])
    for (auto& byCase : byEarth)
      for (LoadRecord& r : byCase) {
        r.w1 = -r.w1;
        r.w2 = -r.w2;
        r.P1 = -r.P1;
        r.P2 = -r.P2;
      }
}

// Frame model, loads, "frame.in", solver, section forces and envelopes.  Returns 0 or the code
// of the first step that failed.
int RunFrameAnalysis(const std::string& input, const std::string& output) {
  // Each step returns 0 on success, and the first nonzero code is what the caller gets.
  int r = BuildFrameModel();
  if (r != 0) return r;
  r = SetCornerNodes();
  if (r != 0) return r;
  r = GenerateDeadLoads();
  if (r == 0 && DesignCond.SiloPressureOn == 1) {
    r = SiloLoads();  // the number of dead-load variants when it succeeds
    // A successful silo step returns 1 or 2 and is mapped to 0. Any other nonzero value stops the
    // chain as a failure code.
    if (r == 1 || r == 2) r = 0;
  }
  if (r == 0) r = AddTemperatureLoads();
  if (r == 0) r = GenerateLiveLoads();
  if (r == 0) r = GenerateArbitraryLoads();
  if (r == 0) r = GenerateApproachSlabLoads();
  // Base reactions are computed only for support type 0.
  if (r == 0 && DesignCond.SupportType == 0) r = ComputeBaseReactions();
  if (r != 0) return r;

  // A new file at every run, not the old one truncated and rewritten (OpenNewFile).
  std::FILE* f = OpenNewFile(input);
  if (f == nullptr) return CalcInputNotWritten;
  // A failed model write skips the load cases. The file is still closed and checked, and a stream
  // error is reported as CalcInputNotWritten ahead of the model's own code.
  r = WriteFrameModel(f);
  if (r == 0) WriteFrameLoadCases(f);
  const bool written = std::ferror(f) == 0;
  if (std::fclose(f) != 0 || !written) return CalcInputNotWritten;
  if (r != 0) return r;

  r = SolveFrame(input, output, 0);
  if (r != 0) return r;
  // Combination and envelopes run only after frame.out has been read completely.
  if (ReadFrameResults(output) != SectionForcesOk) return CalcResultsNotRead;
  CombineLoadCases();
  EnvelopeSectionForces();
  return 0;
}

// The automatic bars are saved after CloseDesignOnChecks so the saved set carries its findings. In
// user-rebar mode the user's bars are then restored and checked in their place. The min/max,
// shear, anchorage, uplift and bearing checks run in both modes.
void RunMemberChecks(int mode) {
  EarthCaseCountOfRun = HorizontalEarthPressureCases();
  ClearShearResults();
  ComputeDesignSectionForces();
  ComputeRequiredRebar();
  // Leaves the bending checks and the required areas of the automatic bars in the records.
  CloseDesignOnChecks();
  SaveAutoRebar();
  if (mode == CalcFullUserRebar) {
    RestoreUserRebar(0);
    MarkAutoDesignShortfalls();
    CheckBendStresses();
    if (optD.BendAllCases) CheckBendAllCombinations();
    ComputeCheckedRequiredRebar();
  }
  CheckMinRebar();
  CheckMaxRebar();
  CheckShearStresses();
  if (optD.ShearAllCases) CheckShearAllCombinations();
  ComputeAnchorageLengths();
  CheckUplift();
  CheckBearingCapacity();
}

// Builds the message from the code's text followed by the code, and returns the code so callers
// can write return Fail(code).
int Fail(int code) {
  char text[64];
  std::snprintf(text, sizeof text, "（エラーコード %d）", code);
  FailureMessage = std::string(CalcResultText(code)) + text;
  return code;
}

}  // namespace

void SaveUserRebar() { SaveRebar(UserRebarSet); }
void SaveAutoRebar() {
  SaveRebar(AutoRebarSet);
  // Each record's shortfall flag keeps only the kAutoDesignFindings bits of its status.
  ForEachCheckRecord(AutoRebarSet, [](CheckSection& r, const int*, int& shortfall) {
    shortfall = r.Status & kAutoDesignFindings;
  });
  AutoRebarSaved = true;
}

// A record keeps the automatic design's findings only when an automatic set exists and its eight
// bar values match that set exactly. If the user changed, say, one pitch of a span section, that
// record's findings are cleared.
void MarkAutoDesignShortfalls() {
  ForEachCheckRecord(AutoRebarSet, [](CheckSection& r, const int* bars, int& shortfall) {
    int now[8];
    CopyBars(now, r);
    const bool automatic = AutoRebarSaved && std::equal(now, now + 8, bars);
    r.Status &= ~kAutoDesignFindings;
    if (automatic) r.Status |= shortfall & kAutoDesignFindings;
  });
}
void RestoreUserRebar(int which) { RestoreRebar(UserRebarSet, which); }
void RestoreAutoRebar(int which) { RestoreRebar(AutoRebarSet, which); }

const char* CalcFailureMessage() { return FailureMessage.c_str(); }

const char* CalcResultText(int code) {
  switch (code) {
    case CalcInputNotWritten: return "計算用ファイル frame.in を書き込めません。作業フォルダの空き容量と書込み権限を確認してください。";
    case CalcResultsNotRead: return "計算結果ファイル frame.out を読み込めません。骨組計算が最後まで終わりませんでした。";
    case CalcModeInvalid: return "計算モードが正しくありません。";
    case CalcNoAutoRebar: return "自動配筋の結果がありません。先に全計算（自動配筋有り）を実行してください。";
    case LongInputNotWritten: return "縦方向計算の入力ファイル frame.in を書き込めないか、ブロック長が正しくありません。";
    case LongResultsShort: return "縦方向計算の結果ファイル frame.out を読み込めません。";
    case SolverZeroLengthMember: return "長さのない部材があります。断面寸法と剛域長を確認してください。";
    case SolverInputNotOpened: return "計算用ファイル frame.in を開けません。";
    case SolverOutputNotOpened: return "計算結果ファイル frame.out を作成できません。";
    case SolverModelInvalid: return "骨組モデルが正しくありません。断面寸法と支点条件を確認してください。";
    case SolverSingularMatrix: return "骨組が不安定です（剛性行列が特異です）。支点条件とバネ定数を確認してください。";
    case SolverLoadPartInvalid: return "骨組計算の荷重データが正しくありません。";
    case SolverResultNotFinite: return "骨組計算の結果が数値になりません。弾性係数と断面寸法を確認してください。";
    case MemberPointsOverflow: return "断面力の着目点が多すぎます。杭の本数や任意荷重の数を減らしてください。";
    case ReactionItemsOverflow: return "底版反力の荷重項目が多すぎます。";
    case LiveSiloPointsOverflow: return "活荷重のサイロ土圧の計算点が多すぎます。計算ピッチを確認してください。";
    case SiloPitchInvalid: return "サイロ土圧の計算ピッチが正しくありません。";
    case SiloProfileOverflow: return "サイロ土圧の計算点が多すぎます。計算ピッチを確認してください。";
    case SiloPressureNegative: return "サイロ土圧が負の値になります。サイロ下面幅・掘削勾配・溝高さと土のせん断抵抗角を確認してください。";
    case DeadLoadNodeMissing: return "壁の下端に骨組の節点がありません。軸線スパンと断面寸法を確認してください。";
    case ArbLoadTableFull: return "任意死荷重の表が一杯です。";
    case LoadOutsideFrame: return "骨組の外に作用する荷重があります。荷重の作用位置を確認してください。";
    case MemberLengthNotPositive: return "長さのない部材に荷重が作用しています。";
    case MemberLoadOutOfRange: return "荷重の部材番号または節点番号が範囲外です。";
    default: return "計算を中断しました。";
  }
}

int RunBoxCalculation(int calcMode) {
  FailureMessage.clear();
  // Modes outside CalcFullAutoRebar..CalcLongitudinal fail before any record is touched.
  if (calcMode < CalcFullAutoRebar || calcMode > CalcLongitudinal) return Fail(CalcModeInvalid);
  // Lives until the function returns, so the adjusted records are restored on every path, failures
  // included.
  InputAdjustments adjustments;
  if (calcMode == CalcFullUserRebar) SaveUserRebar();

  switch (calcMode) {
    case RestoreAutoEndRebar:
    case RestoreAutoSpanRebar:
      // Restoring needs an automatic set from an earlier full run in this process.
      if (!AutoRebarSaved) return Fail(CalcNoAutoRebar);
      RestoreAutoRebar(calcMode);
      return CalcOk;
    case CalcStressesOnly:
      // The bars may have changed since the full calculation: every check that reads them.
      MarkAutoDesignShortfalls();
      CheckBendStresses();
      if (optD.BendAllCases) CheckBendAllCombinations();
      ComputeCheckedRequiredRebar();
      CheckMinRebar();
      CheckMaxRebar();
      ComputeAnchorageLengths();
      return CalcOk;
    default:
      break;
  }

  // The silo top and mean widths follow from the entered trench: whatever a file stored for
  // them, the pressures are worked out from the widths the entries give.
  for (int side = 0; side < 2; ++side) DeriveSiloWidths(SiloPressure, side);

  const std::string folder = WorkFolder();
  const std::string input = JoinPath(folder, "frame.in");
  const std::string output = JoinPath(folder, "frame.out");
  // Only the flag of the calculation under way is cleared here.
  if (calcMode == CalcLongitudinal) ResultFlags.LongitudinalResultsValid = 0;
  else ResultFlags.BoxResultsValid = 0;
  // Clearing the check sections clears their bar choices too; a run that stops before the
  // automatic arrangement puts the bars of before the run back, so that a failed run does not
  // leave the project without its bars.
  static RebarSetRecord barsBefore;
  // Taken before ClearCalcData empties the check sections' bar choices.
  SaveRebar(barsBefore);
  ClearCalcData(calcMode);
  DeriveBoxGeometry();

  if (calcMode == CalcLongitudinal) {
    const int r = RunLongitudinalCalculation(input, output);
    return r == 0 ? CalcOk : Fail(r);
  }
  const int r = RunFrameAnalysis(input, output);
  if (r != 0) {
    // A failed frame run puts back every bar of before the run.
    RestoreRebar(barsBefore, 0);
    return Fail(r);
  }
  // Receives calcMode, so the user's bars are checked only in CalcFullUserRebar mode.
  RunMemberChecks(calcMode);
  // Runs once, after all checks have read the loads with their calculation signs.
  FlipStoredLoadSigns();
  return CalcOk;
}

}  // namespace vek
