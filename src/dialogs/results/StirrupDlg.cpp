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
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 348, 191},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 142, 201, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 197, 201, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 250, 201, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 305, 201, 50, 14},
};
constexpr DialogTemplate kStirrupTemplate = {"ｽﾀｰﾗｯﾌﾟ", 362, 222, "ＭＳ ゴシック", 9, kDialogResizable, kStirrupControls};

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
  CellGridModel& m = CreateResultGrid(*this, *Grid(), 8, rows + 3, 3, {10, 10, 12, 10, 10, 10, 10, 10});
  const char* headers[8] = {"部材名称", "照査位置", si ? "せん断応力度\nτ\n(N/mm^2)" : "せん断応力度\nτ\n(kgf/cm^2)",
                            si ? "許容応力度\nτ_a\n(N/mm^2)" : "許容応力度\nτ_a\n(kgf/cm^2)"};
  const char* area = si ? "8.1f" : "8.3f";
  ShearGridFrame(m, variant_, cells_, headers, {"", "", "8.3f", "8.3f", area, area, area, area});
  m.MergeCells(4, 0, 7, 0);
  m.SetCellText(4, 0, si ? "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(mm^2)" : "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(cm^2)");
  m.MergeCells(4, 1, 7, 1);
  m.SetCellText(4, 1, si ? "ｽﾀｰﾗｯﾌﾟの間隔ａ(mm)" : "ｽﾀｰﾗｯﾌﾟの間隔ａ(cm)");
  for (int j = 0; j < 4; ++j) {
    char spacing[32];
    if (si) std::snprintf(spacing, sizeof spacing, "%4.0lf", StirrupCond.StirrupPitch[j]);
    else std::snprintf(spacing, sizeof spacing, "%5.1lf", StirrupCond.StirrupPitch[j] * 0.1);
    m.SetCellText(4 + j, 2, spacing);
  }
  for (int i = 0; i < rows; ++i) {
    const int r = i + 3;
    const int p = ShearPosAt(variant_, i);
    const ShearBlock& b = ShearResult.Block[p >= 20 ? 1 : 0];
    const int s = p >= 20 ? p - 20 : p;
    m.SetCellDouble(2, r, b.ShearStress[s]);
    m.SetCellDouble(3, r, b.AllowShear[s]);
    // Stirrups work with the tension bars of the section: none are designed without them.
    const bool bars = ShearSlotHasTensionBars(s) != 0;
    for (int j = 0; j < 4; ++j) {
      if (bars) {
        m.SetCellDouble(4 + j, r, b.StirrupArea[s][j]);
      } else {
        m.SetCellFormat(4 + j, r, "s");
        m.SetCellText(4 + j, r, kNoTensionBarsText);
      }
    }
    // Red where the shear check fails (the results tree's verdict): not where the stirrups
    // shown carry the shear beyond the concrete's share.
    if (IsShearVerdictNg(ShearPositionVerdict(ShearValuesAt(b, s), s)))
      for (int c = 2; c < 8; ++c) MarkFailing(m, c, r);
  }
}

int CStirrupDlg::PrevCommand() const { return resultcmd::kShearStress; }
int CStirrupDlg::NextCommand() const { return resultcmd::kBendStress; }

}  // namespace vek
