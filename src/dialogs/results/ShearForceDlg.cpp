#include "dialogs/results/ShearForceDlg.h"

#include <array>
#include <cstdlib>

#include "calc/design/ShearCheck.h"
#include "calc/design/ShearStress.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// The controls of a view extra dialog units wider than template 30742: the grid grows, and
// the buttons right of 再計算 keep their distance to the right edge.
constexpr std::array<ControlTemplate, 6> ShearControls(int extra) {
  return {{
      {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 280 + extra, 191},
      {IdcShearRecalc, ControlKind::PushButton, "再計算(&C)", kStyleHidden, 7, 201, 50, 14},
      {kIdOk, ControlKind::DefaultButton, "OK", 0, 76 + extra, 201, 50, 14},
      {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 130 + extra, 201, 50, 14},
      {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 184 + extra, 201, 50, 14},
      {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 237 + extra, 201, 50, 14},
  }};
}
// The shear-stress view is wider: it shows both allowables and the verdict beside tau.
constexpr int kStressExtra = 120;
constexpr std::array<ControlTemplate, 6> kShearForceControls = ShearControls(0);
constexpr std::array<ControlTemplate, 6> kShearStressControls = ShearControls(kStressExtra);
constexpr DialogTemplate kForceTemplate = {"設計断面力 (せん断)", 294, 222, "ＭＳ ゴシック", 9, kDialogResizable, kShearForceControls};
constexpr DialogTemplate kStressTemplate = {"せん断応力度", 294 + kStressExtra, 222, "ＭＳ ゴシック", 9, kDialogResizable,
                                            kShearStressControls};

constexpr const char* kCaption = "せん断力の許容応力度変更";
constexpr const char* kFactorName = "割増し係数（α）";

ShearBlock& BlockOf(int p) { return ShearResult.Block[p >= 20 ? 1 : 0]; }
int IndexOf(int p) { return p >= 20 ? p - 20 : p; }

// Columns of the shear-stress view: alpha, S, tau, both allowables and the verdict.
enum StressColumn { ColFactor = 2, ColShear, ColTau, ColTauConcrete, ColTauUpper, ColVerdict, StressColumns };
static_assert(ColTauUpper == ColTauConcrete + 1, "SetShearAllowableCells writes both allowables side by side");

}  // namespace

CShearForceDlg::CShearForceDlg(int mode, const BoxDialogHost& host)
    : CResultGridDlg(mode == 1 ? kStressTemplate : kForceTemplate, host),
      mode_(mode == 1 ? 1 : 0),
      units_(GetUnitSystem()),
      cells_(GetCellCount()),
      variant_(ShearListVariant(GetCellCount(), GetShearCheckKind())),
      // Every-combination shear results are chosen per position from all combinations: the
      // factors cannot be typed, and 再計算 (which reruns the envelope check) is not offered.
      allCombinations_(optD.ShearAllCases != 0) {}

int CShearForceDlg::RowCount() const { return variant_ < 0 ? 0 : ShearPosCount(variant_); }

void CShearForceDlg::OnInitDialog() {
  CResultGridDlg::OnInitDialog();
  if (mode_ == 1) {
    ShowItem(IdcShearRecalc, 1);
    EnableItem(IdcShearRecalc, allCombinations_ ? 0 : 1);
  }
  if (mode_ == 1 && RowCount() > 0) Grid()->Controller().SetCurrentCell(2, 3);
  // The baseline is what the grid shows: opening and closing unchanged stores nothing.
  ShownFactors(baseline_);
  SetFocusItem(mode_ == 1 && !allCombinations_ ? IdcResultGrid : kIdOk);
}

void CShearForceDlg::Fill() {
  const int rows = RowCount();
  const bool si = units_ == 0;
  const bool readOnly = mode_ == 0 || allCombinations_;
  CellGridModel& m = mode_ == 0 ? CreateResultGrid(*this, *Grid(), 5, rows + 3, 3, {10, 10, 10, 10, 10})
                                : CreateResultGrid(*this, *Grid(), StressColumns, rows + 3, 3, {10, 10, 12, 10, 14, 12, 12, 8}, readOnly);
  const char* force[] = {"部材名称", "照査位置", si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)",
                         si ? "軸力\nＮ\n(kN)" : "軸力\nＮ\n(tf)", si ? "せん断力\nＳ\n(kN)" : "せん断力\nＳ\n(tf)"};
  // Both allowables of the check stand side by side: up to tau_a1 alpha the concrete carries
  // the shear alone, above tau_a2 nothing does; the verdict is the results tree's.
  const ShearStressHeaders tau = ShearStressColumnHeaders(si);
  const char* stress[] = {"部材名称", "照査位置", "割増し係数\nα\n【τa1】", si ? "せん断力\nＳ\n(kN)" : "せん断力\nＳ\n(tf)",
                          tau.tau, tau.concrete, tau.upper, "判定"};
  const int cols = mode_ == 0 ? 5 : StressColumns;
  std::vector<const char*> formats(cols, "8.2f");
  if (mode_ == 1) {
    formats[ColVerdict] = "s";
    // A factor is never negative: a '-' typed is refused at once with the factor's range.
    formats[ColFactor] = "+8.2f";
    Grid()->SetRangeMessage([](int col, int) {
      if (col != ColFactor) return std::string();
      const ShearFactorRange range = ShearIncreaseFactorRange(cndC.ShearMethod, cndC.IncreaseMethod);
      return FormatString(65011, kFactorName, range.Min, range.Max);
    });
  }
  ShearGridFrame(m, variant_, cells_, mode_ == 0 ? force : stress, formats);
  for (int i = 0; mode_ == 1 && i < rows; ++i) {
    m.SetCellAlign(ColVerdict, i + 3, kAlignCenter);
    if (readOnly) continue;
    for (int c = 0; c < cols; ++c)
      if (c != ColFactor) m.SetCellReadOnly(c, i + 3);
  }
  FillRows();
}

void CShearForceDlg::FillRows() {
  CellGridModel& m = Grid()->Model();
  const int rows = RowCount();
  for (int i = 0; i < rows; ++i) {
    const int r = i + 3;
    const int p = ShearPosAt(variant_, i);
    const ShearBlock& b = BlockOf(p);
    const int s = IndexOf(p);
    m.SetCellDouble(1, r, i + 1);
    if (mode_ == 0) {
      m.SetCellDouble(2, r, b.Moment[s]);
      m.SetCellDouble(3, r, b.AxialForce[s]);
      m.SetCellDouble(4, r, b.Shear[s]);
      continue;
    }
    // The verdict of the results tree; a failing row is red.  A position without the tension
    // bars its check presumes fails whatever tau says; its shear stress cell says why.
    const bool bars = ShearSlotHasTensionBars(s) != 0;
    const int verdict = ShearPositionVerdict(ShearValuesAt(b, s), s);
    const GridColor colour = IsShearVerdictNg(verdict) ? GridRgb(255, 0, 0) : GridRgb(0, 0, 0);
    for (int c = ColFactor; c < StressColumns; ++c) m.SetCellTextColor(c, r, colour);
    m.SetCellDouble(ColFactor, r, b.IncreaseFactor[s]);
    m.SetCellDouble(ColShear, r, b.Shear[s]);
    m.SetCellFormat(ColTau, r, bars ? "8.2f" : "s");
    if (bars)
      m.SetCellDouble(ColTau, r, b.ShearStress[s]);
    else
      m.SetCellText(ColTau, r, kNoTensionBarsText);
    SetShearAllowableCells(m, ColTauConcrete, r, b, s);
    m.SetCellText(ColVerdict, r, ShearVerdictText(verdict));
  }
  Grid()->Refresh();
}

void CShearForceDlg::ShownFactors(double factors[2][20]) const {
  for (int b = 0; b < 2; ++b)
    for (int s = 0; s < 20; ++s) factors[b][s] = ShearResult.Block[b].IncreaseFactor[s];
  if (mode_ != 1) return;
  for (int i = 0; i < RowCount(); ++i) {
    const int p = ShearPosAt(variant_, i);
    std::string text;
    Grid()->Model().GetCellText(ColFactor, i + 3, text);
    factors[p >= 20 ? 1 : 0][IndexOf(p)] = std::atof(text.c_str());  // not a number: 0, derived again
  }
}

int CShearForceDlg::FactorsInRange() {
  if (mode_ != 1) return 1;
  const ShearFactorRange range = ShearIncreaseFactorRange(cndC.ShearMethod, cndC.IncreaseMethod);
  for (int i = 0; i < RowCount(); ++i) {
    const int p = ShearPosAt(variant_, i);
    std::string text;
    Grid()->Model().GetCellText(ColFactor, i + 3, text);
    const double alpha = std::atof(text.c_str());
    // 0 (or no number) asks for the factor to be derived again; a factor left as it was
    // shown is no entry.
    if (alpha == 0.0 || CompareTol(alpha, baseline_[p >= 20 ? 1 : 0][IndexOf(p)]) == 0 ||
        InRangeTol(alpha, range.Min, range.Max))
      continue;
    ShowMessageBox(FormatString(65011, kFactorName, range.Min, range.Max), kFactorName, kBoxOk | kBoxIconWarning, this);
    SetFocusItem(IdcResultGrid);
    Grid()->Controller().SetCurrentCell(ColFactor, i + 3);
    Grid()->Refresh();
    return 0;
  }
  return 1;
}

int CShearForceDlg::ApplyChangedFactors(const char* message) {
  if (mode_ != 1) return 0;
  double shown[2][20];
  ShownFactors(shown);
  if (!DoublesDiffer(&shown[0][0], &baseline_[0][0], 40)) return 0;
  ShowMessageBox(message, kCaption, kBoxOk, this);
  // Only the factors the engineer changed are stored; the others keep their full value.
  for (int b = 0; b < 2; ++b)
    for (int s = 0; s < 20; ++s)
      if (CompareTol(shown[b][s], baseline_[b][s]) != 0) ShearResult.Block[b].IncreaseFactor[s] = shown[b][s];
  RecheckShearStresses();
  recalculated_ = 1;
  return 1;
}

void CShearForceDlg::OnCommand(int id, int code) {
  if (id == IdcShearRecalc) {
    if (!FactorsInRange()) return;
    if (ApplyChangedFactors("許容応力度の割増し係数（α）が変更されています。\n\nせん断力の許容応力度を再計算します。")) {
      FillRows();
      ShownFactors(baseline_);
    } else if (mode_ == 1) {
      ShowMessageBox("許容応力度の割増し係数（α）を変更した場合に再計算します。", kCaption, kBoxOk, this);
    }
    return;
  }
  CResultGridDlg::OnCommand(id, code);
}

void CShearForceDlg::OnOK() {
  if (!FactorsInRange()) return;
  ApplyChangedFactors("許容応力度の割増し係数（α）が変更されています。\n\nせん断力の許容応力度を再計算した後で終了します。");
  EndDialog(kIdOk);
}

int CShearForceDlg::PrevCommand() const { return mode_ == 1 ? resultcmd::kBendForce : resultcmd::kUsedRebarSpan; }
int CShearForceDlg::NextCommand() const { return mode_ == 0 ? resultcmd::kBendForce : resultcmd::ShearStressNext(); }

namespace resultcmd {

int ShearStressNext() {
  if (StirrupCond.StirrupCalc != 0) return kStirrup;
  return ResultFlags.StressCheckPending ? kForceDiagram : kBendStress;
}

}  // namespace resultcmd

}  // namespace vek
