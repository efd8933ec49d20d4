#include "dialogs/results/StirrupDlg.h"

#include <cstdio>
#include <vector>

#include "calc/design/ShearCheck.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kStirrupControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 460, 191},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 254, 201, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 309, 201, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 362, 201, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 417, 201, 50, 14},
};
constexpr DialogTemplate kStirrupTemplate = {"ｽﾀｰﾗｯﾌﾟ", 474, 222, "ＭＳ ゴシック", 9, kDialogResizable, kStirrupControls};

// Columns: tau and its two allowables, the stirrup areas of the four spacings, the verdict.
enum StirrupColumn {
  StirrupColTau = 2,
  StirrupColTauConcrete,
  StirrupColTauUpper,
  StirrupColArea,
  StirrupColVerdict = StirrupColArea + kStirrupSpacings,
  StirrupColumns
};

}  // namespace

CStirrupDlg::CStirrupDlg(const BoxDialogHost& host)
    : CResultGridDlg(kStirrupTemplate, host),
      units_(GetUnitSystem()),
      cells_(GetCellCount()),
      variant_(ShearListVariant(GetCellCount(), GetShearCheckKind())) {}

int CStirrupDlg::RowCount() const { return variant_ < 0 ? 0 : ShearPosCount(variant_); }

void CStirrupDlg::OnInitDialog() {
  CResultGridDlg::OnInitDialog();
  SetFocusItem(kIdOk);
}

void CStirrupDlg::Fill() {
  const int rows = RowCount();
  const bool si = units_ == 0;
  CellGridModel& m = CreateResultGrid(*this, *Grid(), StirrupColumns, rows + 3, 3, {10, 10, 12, 14, 12, 10, 10, 10, 10, 8});
  // Up to tau_a1 alpha the concrete carries the shear alone; beyond it the stirrups take the
  // rest, up to tau_a2.
  const ShearStressHeaders tau = ShearStressColumnHeaders(si);
  const char* headers[StirrupColumns] = {"部材名称", "照査位置", tau.tau, tau.concrete, tau.upper};
  headers[StirrupColVerdict] = "判定";
  const char* area = si ? "8.1f" : "8.3f";
  ShearGridFrame(m, variant_, cells_, headers, {"", "", "8.3f", "8.3f", "8.3f", area, area, area, area, "s"});
  const int last = StirrupColVerdict - 1;
  m.MergeCells(StirrupColArea, 0, last, 0);
  m.SetCellText(StirrupColArea, 0, si ? "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(mm^2)" : "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(cm^2)");
  m.MergeCells(StirrupColArea, 1, last, 1);
  m.SetCellText(StirrupColArea, 1, si ? "ｽﾀｰﾗｯﾌﾟの間隔ａ(mm)" : "ｽﾀｰﾗｯﾌﾟの間隔ａ(cm)");
  for (int j = 0; j < kStirrupSpacings; ++j) {
    char spacing[32];
    if (si) std::snprintf(spacing, sizeof spacing, "%4.0lf", StirrupCond.StirrupPitch[j]);
    else std::snprintf(spacing, sizeof spacing, "%5.1lf", StirrupCond.StirrupPitch[j] * 0.1);
    m.SetCellText(StirrupColArea + j, 2, spacing);
  }
  for (int i = 0; i < rows; ++i) {
    const int r = i + 3;
    const int p = ShearPosAt(variant_, i);
    const ShearBlock& b = ShearResult.Block[p >= 20 ? 1 : 0];
    const int s = p >= 20 ? p - 20 : p;
    m.SetCellDouble(StirrupColTau, r, b.ShearStress[s]);
    SetShearAllowableCells(m, StirrupColTauConcrete, r, b, s);
    // Stirrups work with the tension bars of the section: none are designed without them.
    const bool bars = ShearSlotHasTensionBars(s) != 0;
    for (int j = 0; j < kStirrupSpacings; ++j) {
      if (bars) {
        m.SetCellDouble(StirrupColArea + j, r, b.StirrupArea[s][j]);
      } else {
        m.SetCellFormat(StirrupColArea + j, r, "s");
        m.SetCellText(StirrupColArea + j, r, kNoTensionBarsText);
      }
    }
    // The verdict of the results tree and the shear-stress dialog; red where the shear check
    // fails, not where the stirrups shown carry the shear beyond the concrete's share.
    const int verdict = ShearPositionVerdict(ShearValuesAt(b, s), s);
    m.SetCellAlign(StirrupColVerdict, r, kAlignCenter);
    m.SetCellText(StirrupColVerdict, r, ShearVerdictText(verdict));
    if (IsShearVerdictNg(verdict))
      for (int c = StirrupColTau; c < StirrupColumns; ++c) MarkFailing(m, c, r);
  }
}

int CStirrupDlg::PrevCommand() const { return resultcmd::kShearStress; }
int CStirrupDlg::NextCommand() const { return resultcmd::kBendStress; }

}  // namespace vek
