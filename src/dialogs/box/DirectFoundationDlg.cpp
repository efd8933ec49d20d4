/*
 * Edits the direct-foundation support conditions of the box: how bearing capacity is checked, the
 * allowable capacity Qa, and the inputs of the static formula. The dialog is built from a constant
 * control table. OnInitDialog sets range hints and unit labels from the unit system read at
 * construction, shows m_data and keeps a snapshot of it. The method combo and the Df checkbox
 * switch whole ranges of control ids on and off. On OK the controls are read and checked, and the
 * box results are invalidated only when the record differs from the snapshot.
 */
#include "dialogs/box/DirectFoundationDlg.h"

#include <iterator>

#include "dialogs/box/BoxCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Layout columns shared by the rows: label x and width, edit x and width, unit-label x; the kIL
// pair indents labels inside the inner group boxes.
constexpr int kL = 15, kLW = 112, kE = 130, kEW = 52, kU = 186;
constexpr int kIL = 23, kILW = 104;

// The numeric ids of the labels and group boxes bound the ranges that ApplyEnabling switches, so
// renumbering them changes which rows follow the method combo.
constexpr ControlTemplate kDirectFoundationControls[] = {
    {1416, ControlKind::Label, "支持力の検討方法", 0, 7, 8, 72, 12},
    {IdcFoundMethod, ControlKind::ComboList, "", 0, 82, 8, 216, kComboCy},
    {1430, ControlKind::GroupBox, "許容鉛直支持力(&Q)", 0, 7, 27, 300, 30},
    {1431, ControlKind::Label, "許容鉛直支持力 Qa", 0, kL, 41, kLW, 12},
    {IdcFoundQa, ControlKind::Edit, "", kStyleRight, kE, 41, kEW, 12},
    {1433, ControlKind::Label, "kN/m", 0, kU, 41, 44, 13},
    {1434, ControlKind::GroupBox, "静力学公式(&F)", 0, 7, 61, 300, 190},
    {1435, ControlKind::Label, "安全率 n", 0, kL, 75, kLW, 12},
    {IdcFoundSafety, ControlKind::Edit, "", kStyleRight, kE, 75, kEW, 12},
    {1438, ControlKind::Label, "根入れ深さ Df'", 0, kL, 90, kLW, 12},
    {IdcFoundDfPrime, ControlKind::Edit, "", kStyleRight, kE, 90, kEW, 12},
    {1440, ControlKind::Label, "m", 0, kU, 90, 44, 13},
    {1442, ControlKind::Label, "粘着力 c", 0, kL, 105, kLW, 12},
    {IdcFoundCohesion, ControlKind::Edit, "", kStyleRight, kE, 105, kEW, 12},
    {1444, ControlKind::Label, "kN/m^2", 0, kU, 104, 44, 13},
    {1453, ControlKind::GroupBox, "支持地盤の単位重量", 0, kL, 120, 284, 46},
    {1446, ControlKind::Label, "湿潤単位体積重量 γt", 0, kIL, 134, kILW, 12},
    {IdcFoundGammaT, ControlKind::Edit, "", kStyleRight, kE, 134, kEW, 12},
    {1448, ControlKind::Label, "kN/m^3", 0, kU, 133, 44, 13},
    {1450, ControlKind::Label, "飽和単位体積重量 γsat", 0, kIL, 149, kILW, 12},
    {IdcFoundGammaSat, ControlKind::Edit, "", kStyleRight, kE, 149, kEW, 12},
    {1452, ControlKind::Label, "kN/m^3", 0, kU, 148, 44, 13},
    {IdcFoundInputDf, ControlKind::CheckBox, "Dfとγ2を入力する", 0, kL, 171, 120, 12},
    {1455, ControlKind::Label, "基礎の有効根入れ深さ Df", 0, kL, 187, kLW, 12},
    {IdcFoundDf, ControlKind::Edit, "", kStyleRight, kE, 187, kEW, 12},
    {1458, ControlKind::Label, "m", 0, kU, 187, 44, 13},
    {1459, ControlKind::GroupBox, "根入れ地盤の単位重量（舗装を考慮した値）", 0, kL, 201, 284, 46},
    {1460, ControlKind::Label, "外水位なし γ2", 0, kIL, 215, kILW, 12},
    {IdcFoundGamma2Dry, ControlKind::Edit, "", kStyleRight, kE, 215, kEW, 12},
    {1463, ControlKind::Label, "kN/m^3", 0, kU, 214, 44, 13},
    {1464, ControlKind::Label, "外水位あり γ2", 0, kIL, 230, kILW, 12},
    {IdcFoundGamma2Wet, ControlKind::Edit, "", kStyleRight, kE, 230, kEW, 12},
    {1467, ControlKind::Label, "kN/m^3", 0, kU, 229, 44, 13},
    {IdcFoundReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 258, 46, 14},
    {IdcFoundPrev, ControlKind::PushButton, "前(&<)", 0, 109, 258, 46, 14},
    {IdcFoundNext, ControlKind::PushButton, "次(&>)", 0, 159, 258, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 211, 258, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 261, 258, 46, 14},
};

constexpr DialogTemplate kDirectFoundationTemplate = {"支持条件（直接基礎）", 314, 290, "ＭＳ Ｐゴシック", 9, 0, kDirectFoundationControls};

// Same order as the error codes 1 to 9 of CheckDirectFoundation. Code k points at kFieldIds[k-1],
// so reordering this table breaks the mapping.
const int kFieldIds[9] = {IdcFoundQa,     IdcFoundSafety,  IdcFoundDfPrime,   IdcFoundCohesion, IdcFoundGammaT,
                          IdcFoundGammaSat, IdcFoundDf, IdcFoundGamma2Dry, IdcFoundGamma2Wet};

}  // namespace

// BearingCheck and InputDf are compared exactly, and the nine doubles through DoublesDiffer.
// SaveAndClose uses the result to decide whether results must be invalidated.
bool DirectFoundDiffers(const DirectFoundRecord& a, const DirectFoundRecord& b) {
  const double ra[] = {a.Qa, a.SafetyN, a.DfPrime, a.Cohesion, a.GammaT, a.GammaSat, a.Df, a.Gamma2Dry, a.Gamma2Wet};
  const double rb[] = {b.Qa, b.SafetyN, b.DfPrime, b.Cohesion, b.GammaT, b.GammaSat, b.Df, b.Gamma2Dry, b.Gamma2Wet};
  return a.BearingCheck != b.BearingCheck || a.InputDf != b.InputDf ||
         DoublesDiffer(ra, rb, static_cast<int>(std::size(ra)));
}

// The unit system is read once, so the formats and ranges stay fixed while the dialog is open.
CDirectFoundationDlg::CDirectFoundationDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kDirectFoundationTemplate, host, {IdcFoundPrev, IdcFoundNext, IdcFoundReset}), units_(GetUnitSystem()) {}

int CDirectFoundationDlg::PrevCommand() { return boxcmd::BeforeSupportCommand(); }
int CDirectFoundationDlg::NextCommand() { return boxcmd::kEarthPressure; }

void CDirectFoundationDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachCombo(IdcFoundMethod, {"検討しない", "許容鉛直支持力を入力する", "許容鉛直支持力を静力学公式より算出する"},
              LoadStr(61969));
  AttachButton(IdcFoundInputDf, LoadStr(61968));
  // When units_ is 1, most upper limits drop by a factor of ten (γ up to 3.0 instead of 30.0), and
  // the unit labels come from the string table.
  const bool conv = units_ == 1;
  const double gammaMax = conv ? 3.0 : 30.0;
  SetHint(IdcFoundQa, FormatString(65012, "許容鉛直支持力", 0.0, conv ? 99999.9 : 999999.9));
  SetHint(IdcFoundSafety, FormatString(65012, "安全率", 0.1, 9.9));
  SetHint(IdcFoundDfPrime, FormatString(65010, "根入れ深さ", 0.0, 99.999));
  SetHint(IdcFoundCohesion, FormatString(65011, "粘着力", 0.0, conv ? 9.99 : 99.99));
  SetHint(IdcFoundGammaT, FormatString(65011, "湿潤単位体積重量", 0.01, gammaMax));
  SetHint(IdcFoundGammaSat, FormatString(65011, "飽和単位体積重量", 0.01, gammaMax));
  SetHint(IdcFoundDf, FormatString(65010, "基礎の有効根入れ深さ", 0.0, 99.999));
  SetHint(IdcFoundGamma2Dry, FormatString(65011, "根入れ地盤単位重量（湿潤）", 0.01, gammaMax));
  SetHint(IdcFoundGamma2Wet, FormatString(65011, "根入れ地盤単位重量（飽和）", 0.01, gammaMax));
  SetFormula(1433, conv ? LoadStr(61536).c_str() : "kN/m");
  SetFormula(1444, conv ? LoadStr(61538).c_str() : "kN/m^2");
  for (int id : {1448, 1452, 1463, 1467}) SetFormula(id, conv ? LoadStr(61542).c_str() : "kN/m^3");
  // The snapshot is taken after the controls are filled. ShowValues only writes controls, so it
  // holds the incoming record.
  ShowValues();
  m_dataAtInit = m_data;
  SetFocusItem(IdcFoundMethod);
}

void CDirectFoundationDlg::ShowValues() {
  const bool conv = units_ == 1;
  const double gammaMax = conv ? 3.0 : 30.0;
  const char* gammaFormat = conv ? "%4.2lf" : "%5.2lf";
  // Ranges here repeat the hints; changing a limit means changing both places. For example, Qa
  // 1234.5 with "%8.1lf" shows as "  1234.5".
  SetCurrentItem(IdcFoundMethod, m_data.BearingCheck);
  NumEdit(IdcFoundQa).SetDouble(m_data.Qa, conv ? "%7.1lf" : "%8.1lf", 0.0, conv ? 99999.9 : 999999.9);
  NumEdit(IdcFoundSafety).SetDouble(m_data.SafetyN, "%3.1lf", 0.1, 9.9);
  NumEdit(IdcFoundDfPrime).SetDouble(m_data.DfPrime, "%6.3lf", 0.0, 99.999);
  NumEdit(IdcFoundCohesion).SetDouble(m_data.Cohesion, gammaFormat, 0.0, conv ? 9.99 : 99.99);
  NumEdit(IdcFoundGammaT).SetDouble(m_data.GammaT, gammaFormat, 0.01, gammaMax);
  NumEdit(IdcFoundGammaSat).SetDouble(m_data.GammaSat, gammaFormat, 0.01, gammaMax);
  NumEdit(IdcFoundDf).SetDouble(m_data.Df, "%6.3lf", 0.0, 99.999);
  NumEdit(IdcFoundGamma2Dry).SetDouble(m_data.Gamma2Dry, gammaFormat, 0.01, gammaMax);
  NumEdit(IdcFoundGamma2Wet).SetDouble(m_data.Gamma2Wet, gammaFormat, 0.01, gammaMax);
  SetItemCheck(IdcFoundInputDf, m_data.InputDf != 0 ? 1 : 0);
  // Called last so that the enabled rows match the method just loaded.
  ApplyEnabling();
}

void CDirectFoundationDlg::EnableRange(int first, int last, bool enable) {
  // Every id in the range is tried, and HasItem skips numbers with no control, so gaps in the
  // numbering are harmless.
  for (int id = first; id <= last; ++id)
    if (HasItem(id)) Dialog::EnableItem(id, enable);
}

void CDirectFoundationDlg::ApplyEnabling() {
  // Reads the combo rather than m_data, so it follows edits before they are read. Method 0, or no
  // selection, disables both groups.
  const int method = CurrentItem(IdcFoundMethod);
  EnableRange(1430, 1433, method == 1);
  EnableRange(1434, 1467, method == 2);
  if (method == 2) {
    const bool entered = ItemCheck(IdcFoundInputDf) == 1;
    // Must follow the 1434–1467 call: with the box unchecked it turns the Df and γ2 rows back off
    // inside the enabled formula group.
    EnableRange(1455, 1467, entered);
  }
}

void CDirectFoundationDlg::OnCommand(int id, int code) {
  // These two notifications only change enabling and are not passed on; all other commands
  // (buttons, OK) go to the base.
  if ((id == IdcFoundMethod && code == kNotifySelChange) || (id == IdcFoundInputDf && code == kNotifyClicked)) {
    ApplyEnabling();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CDirectFoundationDlg::ReadControls() {
  const int method = CurrentItem(IdcFoundMethod);
  // No selection (-1) is stored as 0.
  m_data.BearingCheck = method < 0 ? 0 : method;
  // Disabled edits are read too, so values in unused rows are kept rather than cleared.
  m_data.Qa = NumEdit(IdcFoundQa).GetDouble();
  m_data.SafetyN = NumEdit(IdcFoundSafety).GetDouble();
  m_data.DfPrime = NumEdit(IdcFoundDfPrime).GetDouble();
  m_data.Cohesion = NumEdit(IdcFoundCohesion).GetDouble();
  m_data.GammaT = NumEdit(IdcFoundGammaT).GetDouble();
  m_data.GammaSat = NumEdit(IdcFoundGammaSat).GetDouble();
  m_data.InputDf = ItemCheck(IdcFoundInputDf);
  m_data.Df = NumEdit(IdcFoundDf).GetDouble();
  m_data.Gamma2Dry = NumEdit(IdcFoundGamma2Dry).GetDouble();
  m_data.Gamma2Wet = NumEdit(IdcFoundGamma2Wet).GetDouble();
}

int CDirectFoundationDlg::ValidateInput() {
  std::string message, field;
  const int code = CheckDirectFoundation(m_data, message, field);
  if (code == 0) return 1;
  // Codes 1 to 9 pass the matching edit's id to Warn, and any other nonzero code passes 0. For
  // example, code 2 gives IdcFoundSafety.
  Warn(message, "支持条件（直接基礎）", code >= 1 && code <= 9 ? kFieldIds[code - 1] : 0);
  return 0;
}

void CDirectFoundationDlg::OnReset() {
  // Edits not yet read are discarded. m_dataAtInit is left alone, so a reset to different values
  // counts as a change on OK.
  InitDirectFound(m_data, 0);
  ShowValues();
}

int CDirectFoundationDlg::SaveAndClose(int endCode) {
  ReadControls();
  // Returning 0 keeps the dialog open after the warning.
  if (!ValidateInput()) return 0;
  if (DirectFoundDiffers(m_data, m_dataAtInit)) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
