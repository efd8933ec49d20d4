/*
 * Edits the single wing allowable-stress record. The caller puts the record in m_data, and the
 * dialog shows each field through the kFields table. The limits and formats come from the unit
 * system read at construction. On OK the edits are read back into m_data and kept only if
 * CheckWingAllowable accepts them. Choosing a preset strength, or Reset, first reads the edits and
 * keeps them in m_dataBeforeReset; it then rewrites only the edits whose values changed.
 * m_dataAtInit is taken in OnInitDialog and compared on OK, so the wing results are invalidated
 * only when the record differs from what the caller passed in.
 */
#include "dialogs/wing_long/WingAllowDlg.h"

#include <cstdio>
#include <cstring>

#include "dialogs/wing_long/WingCommands.h"
#include "model/InputChecks.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Column positions shared by the label, symbol, edit and unit of every row in the template below.
constexpr int kLabelX = 15, kSymX = 126, kEditX = 150, kEditW = 50, kUnitX = 204;

constexpr ControlTemplate kWingAllowControls[] = {
    {-1, ControlKind::GroupBox, "コンクリート", 0, 7, 4, 246, 74},
    {-1, ControlKind::Label, "設計基準強度", 0, kLabelX, 18, 110, 12},
    {1180, ControlKind::Label, "σ_c_k", 0, kSymX, 17, 22, 13},
    {IdcWingAllowSck, ControlKind::ComboEdit, "", 0, kEditX, 17, kEditW, kComboCy},
    {1096, ControlKind::Label, "N/mm^2", 0, kUnitX, 17, 46, 13},
    {-1, ControlKind::Label, "許容圧縮応力度", 0, kLabelX, 34, 110, 12},
    {1181, ControlKind::Label, "σ_c_a", 0, kSymX, 33, 22, 13},
    {IdcWingAllowSca, ControlKind::Edit, "", kStyleRight, kEditX, 34, kEditW, 12},
    {1097, ControlKind::Label, "N/mm^2", 0, kUnitX, 33, 46, 13},
    {-1, ControlKind::Label, "許容せん断応力度", 0, kLabelX, 50, 110, 12},
    {1182, ControlKind::Label, "τ_a", 0, kSymX, 49, 22, 13},
    {IdcWingAllowTau, ControlKind::Edit, "", kStyleRight, kEditX, 50, kEditW, 12},
    {1098, ControlKind::Label, "N/mm^2", 0, kUnitX, 49, 46, 13},
    {-1, ControlKind::Label, "ﾔﾝｸﾞ係数比", 0, kLabelX, 62, 110, 12},
    {-1, ControlKind::Label, "ｎ", 0, kSymX, 62, 18, 12},
    {IdcWingAllowN, ControlKind::Edit, "", kStyleRight, kEditX, 62, kEditW, 12},
    {-1, ControlKind::GroupBox, "鉄筋", 0, 7, 82, 246, 58},
    {-1, ControlKind::Label, "許容引張応力度基本値(常時)", 0, kLabelX, 94, 110, 12},
    {1183, ControlKind::Label, "σ_s_a", 0, kSymX, 93, 22, 13},
    {IdcWingAllowSsa, ControlKind::Edit, "", kStyleRight, kEditX, 94, kEditW, 12},
    {1099, ControlKind::Label, "N/mm^2", 0, kUnitX, 93, 46, 13},
    {-1, ControlKind::Label, "(風・衝突時)", 0, kLabelX, 108, 110, 12},
    {1184, ControlKind::Label, "σ_s_a", 0, kSymX, 107, 22, 13},
    {IdcWingAllowSsaWind, ControlKind::Edit, "", kStyleRight, kEditX, 108, kEditW, 12},
    {1108, ControlKind::Label, "N/mm^2", 0, kUnitX, 107, 46, 13},
    {-1, ControlKind::Label, "許容引張応力度(定着)", 0, kLabelX, 122, 110, 12},
    {1185, ControlKind::Label, "σ_s_a", 0, kSymX, 121, 22, 13},
    {IdcWingAllowSsaAnchor, ControlKind::Edit, "", kStyleRight, kEditX, 122, kEditW, 12},
    {1101, ControlKind::Label, "N/mm^2", 0, kUnitX, 121, 46, 13},
    {IdcWingAllowPrev, ControlKind::PushButton, "前(&<)", 0, 7, 146, 44, 14},
    {IdcWingAllowNext, ControlKind::PushButton, "次(&>)", 0, 55, 146, 44, 14},
    {IdcWingAllowReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 103, 146, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 155, 146, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 205, 146, 48, 14},
};

constexpr DialogTemplate kWingAllowTemplate = {"カルバートウィングの許容応力度", 260, 178, "ＭＳ Ｐゴシック", 9, 0, kWingAllowControls};

// One edited value: its control, its slot in the record, its display format, and its lower and
// upper limits for SI and for conventional units. It also holds the string-table number of the
// hint that is formatted with those limits.
struct Field {
  int id;
  int index;  // into WingAllowRecord::Value
  const char* format;
  double si[2], conv[2];
  int hint;
};

// OnInitDialog, ShowEdits and ReadControls all iterate this table, so a value is shown, limited
// and read back only if it has a row here. The conventional limits are ten times the SI ones,
// except for the modular ratio, which has no unit and uses 10 to 30 in both systems.
constexpr Field kFields[] = {
    {IdcWingAllowSck, WingSigmaCk, "%6.1lf", {10, 100}, {100, 1000}, 61580},
    {IdcWingAllowSca, WingSigmaCa, "%5.2lf", {1, 40}, {10, 400}, 61574},
    {IdcWingAllowTau, WingTauA, "%4.2lf", {0.2, 0.9}, {2, 9}, 61575},
    {IdcWingAllowN, WingModularRatio, "%4.1lf", {10, 30}, {10, 30}, 61578},
    {IdcWingAllowSsa, WingSigmaSa, "%6.1lf", {1, 900}, {10, 9000}, 61579},
    {IdcWingAllowSsaAnchor, WingSigmaSaAnchor, "%6.1lf", {1, 900}, {10, 9000}, 61579},
    {IdcWingAllowSsaWind, WingSigmaSaWind, "%6.1lf", {1, 900}, {10, 9000}, 61698},
};

// The preset strengths of the wing standard (SI values; conventional ones are ten times).
std::vector<double> Presets(int standard) {
  // The combo lists these values in this order, so the index handed to InitWingAllow is a position
  // in the current standard's list. For example, index 1 is 30.0 under NEXCO but 24.0 under the
  // other standards.
  if (standard == StandardNexco) return {24.0, 30.0};
  if (standard == StandardH21) return {21.0, 24.0, 27.0, 30.0, 36.0, 40.0, 50.0};
  return {21.0, 24.0, 27.0, 30.0, 35.0, 40.0};
}

}  // namespace

// The unit system and the wing standard are read once, here, and stay fixed for the life of the
// dialog.
CWingAllowStressDlg::CWingAllowStressDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kWingAllowTemplate, host, {IdcWingAllowPrev, IdcWingAllowNext, IdcWingAllowReset}),
      units_(GetUnitSystem()),
      standard_(DesignCond.WingStandard) {}

int CWingAllowStressDlg::PrevCommand() { return wingcmd::kCond; }
int CWingAllowStressDlg::NextCommand() { return wingcmd::kShape; }

void CWingAllowStressDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  const bool conv = units_ == UnitsConventional;
  for (const Field& f : kFields) {
    // Each hint receives the limits of the active unit system. For example, the strength hint gets
    // 100 and 1000 in conventional units, and 10 and 100 in SI.
    const double* lim = conv ? f.conv : f.si;
    SetHint(f.id, FormatString(f.hint, lim[0], lim[1]));
  }
  // The snapshot is taken before anything is shown, so SaveAndClose compares the final record with
  // exactly what the caller passed in.
  m_dataAtInit = m_data;
  ShowValues();
  SetFocusItem(IdcWingAllowSck);
}

void CWingAllowStressDlg::ShowValues() {
  const bool conv = units_ == UnitsConventional;
  ClearItems(IdcWingAllowSck);
  for (double s : Presets(standard_)) {
    char item[16];
    // Conventional units list ten times the SI preset, so 24.0 appears as 240.0.
    std::snprintf(item, sizeof item, "%3.1lf", conv ? s * 10.0 : s);
    AddItemString(IdcWingAllowSck, item);
  }
  // Typed strengths are limited to six characters, the width that the %6.1lf format of this field
  // produces.
  SetItemTextLimit(IdcWingAllowSck, 6);
  // All six unit labels switch together: a loaded string in conventional units, N/mm^2 in SI.
  for (int id : {1096, 1097, 1098, 1099, 1101, 1108}) SetFormula(id, conv ? LoadStr(61540).c_str() : "N/mm^2");
  // The symbols with their subscripts.
  const char* symbols[] = {"σ_c_k", "σ_c_a", "τ_a", "σ_s_a", "σ_s_a", "σ_s_a"};
  // The symbol labels are numbered consecutively from 1180, so entry i goes to label 1180 + i.
  for (int i = 0; i < 6; ++i) SetFormula(1180 + i, symbols[i]);
  ShowEdits(false);
}

void CWingAllowStressDlg::ShowEdits(bool onlyChanged) {
  const bool conv = units_ == UnitsConventional;
  for (const Field& f : kFields) {
    const double* lim = conv ? f.conv : f.si;
    // A full refresh sets every edit with its format and limits. The partial refresh, used after a
    // preset or Reset, touches only values that differ beyond tolerance from m_dataBeforeReset, so
    // edits that did not change keep the text the user sees.
    if (!onlyChanged)
      NumEdit(f.id).SetDouble(m_data.Value[f.index], f.format, lim[0], lim[1]);
    else if (CompareTol(m_data.Value[f.index], m_dataBeforeReset.Value[f.index]) != 0)
      NumEdit(f.id).SetDoubleValue(m_data.Value[f.index]);
  }
}

void CWingAllowStressDlg::ReadControls() {
  // Values are stored as read, without a range check; the check happens only in SaveAndClose on
  // OK.
  for (const Field& f : kFields) m_data.Value[f.index] = NumEdit(f.id).GetDouble();
}

void CWingAllowStressDlg::OnCommand(int id, int code) {
  if (code == kNotifySelChange && id == IdcWingAllowSck) {
    // The combo box matches its text against the list when the dialog closes and reports
    // that as a selection: after the end it must not refill the saved values.
    const int index = CurrentItem(IdcWingAllowSck);
    // A negative index means no list entry matched, for example after a typed value. Nothing is
    // filled then, and nothing is filled after the dialog has ended either.
    if (index < 0 || HasEnded()) return;
    // Reading the typed values first makes them the baseline that ShowEdits(true) compares
    // against.
    ReadControls();
    m_dataBeforeReset = m_data;
    // The presets and their defaults both come from the wing standard's table.
    InitWingAllow(m_data, index);
    ShowEdits(true);
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CWingAllowStressDlg::OnReset() {
  ReadControls();
  m_dataBeforeReset = m_data;
  // Reset takes its values from the box's allowable-stress record. When that record holds values
  // per member, the entries of member 0 are used. The wind-case steel allowable is copied from the
  // normal one.
  const AllowStressRecord& a = AllowStress;
  const bool perMember = a.PerMember != 0;
  m_data.Value[WingSigmaCk] = a.Sck;
  m_data.Value[WingSigmaCa] = a.SigCa;
  m_data.Value[WingTauA] = a.TauA1;
  m_data.Value[WingModularRatio] = a.N;
  m_data.Value[WingSigmaSa] = perMember ? a.SigSaM[0] : a.SigSa;
  m_data.Value[WingSigmaSaWind] = m_data.Value[WingSigmaSa];
  m_data.Value[WingSigmaSaAnchor] = perMember ? a.SigSaLapM[0] : a.SigSaLap;
  ShowEdits(true);
}

int CWingAllowStressDlg::SaveAndClose(int endCode) {
  if (endCode == kIdOk) {
    ReadControls();
    std::string message, caption;
    const int id = CheckWingAllowable(m_data, message, caption);
    if (id) {
      // The check's returned item 1091 moves the focus to the strength combo and 1096 to the
      // anchorage edit; any other number is focused as returned. Returning 0 keeps the dialog
      // open.
      Warn(message, caption, id == 1091 ? IdcWingAllowSck : id == 1096 ? IdcWingAllowSsaAnchor : id);
      return 0;
    }
    // The comparison is byte by byte, so any change invalidates the wing results, even one within
    // the tolerance used elsewhere. An identical record leaves the results untouched.
    if (std::memcmp(&m_data, &m_dataAtInit, sizeof m_data) != 0) InvalidateWing();
  }
  // Cancel ends without reading or checking anything; the caller copies m_data back only on OK.
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
