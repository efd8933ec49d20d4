/*
 * Shows the uplift check as a three-by-three result grid: two merged header rows name the safety
 * factor, the allowable factor and the verdict, and one data row holds both factors to three
 * decimals beside OK or OUT. Fill reads the factors from the shared uplift result and
 * allowable-stress records. PrevCommand picks the result dialog that comes before this one from
 * the result flags and the project's options.
 */
#include "dialogs/results/UpliftDlg.h"

#include "calc/design/UpliftCheck.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kUpliftControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 160, 40},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 7, 54, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 62, 54, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 117, 54, 50, 14},
};
constexpr DialogTemplate kUpliftTemplate = {"浮き上がり", 174, 75, "ＭＳ ゴシック", 9, kDialogResizable, kUpliftControls};

}  // namespace

CUpliftDlg::CUpliftDlg(const BoxDialogHost& host) : CResultGridDlg(kUpliftTemplate, host) {}

void CUpliftDlg::OnInitDialog() {
  CResultGridDlg::OnInitDialog();
  SetFocusItem(kIdOk);
}

void CUpliftDlg::Fill() {
  CellGridModel& m = CreateResultGrid(*this, *Grid(), 3, 3, 2, {12, 12, 12});
  const char* headers[] = {"安全率\nＦ_s", "許容安全率\nＦ_s_a", "判定"};
  for (int c = 0; c < 3; ++c) {
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  const double fs = UpliftResult.SafetyFactor, fsa = AllowStress.Fsa;
  for (int c = 0; c < 2; ++c) {
    m.SetCellAlign(c, 2, kAlignRight);
    m.SetCellFormat(c, 2, "8.3lf");
  }
  m.SetCellDouble(0, 2, fs);
  m.SetCellDouble(1, 2, fsa);
  m.SetCellAlign(2, 2, kAlignCenter);
  // Both factors carry three decimals: Fs fails when it is below Fsa by 0.001 or more.
  const bool fails = CompareTol(fs, fsa) < 0;
  m.SetCellText(2, 2, fails ? "OUT" : "OK");
  if (fails)
    for (int c = 0; c < 3; ++c) MarkFailing(m, c, 2);
}

int CUpliftDlg::PrevCommand() const {
  // Returns 0 (no previous dialog) while the box results are not valid. Otherwise it returns the
  // bearing dialog when a bearing check was found, else the load diagram when the anchor method is
  // above 1, else the anchor positions.
  if (!ResultFlags.BoxResultsValid) return 0;
  if (DirectFound.BearingCheck > 0) return resultcmd::kBearing;
  return optD.AnchorMethod > 1 ? resultcmd::kLoadDiagram : resultcmd::kAnchorPos;
}

}  // namespace vek
