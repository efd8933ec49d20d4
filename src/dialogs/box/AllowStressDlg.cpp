/*
 * Edits one AllowStressRecord through a strength list, numeric edits and a choice between one set
 * of bar allowables and per-member values. The kFields table ties each edit to a record member
 * through a member pointer. Each entry also carries a display format and a minimum and maximum for
 * each unit system, and hints, display, reading and range checks all work from it. Picking a
 * strength or pressing reset re-derives the record from built-in tables and rewrites only the
 * edits whose value changed. On close the input is validated, read back and compared with the
 * starting snapshot to decide how much of the box calculation to invalidate.
 */
#include "dialogs/box/AllowStressDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/CheckOptionDlgs.h"
#include "model/InputLimits.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

// Column positions and widths, in dialog units, of the concrete group's labels, edits and unit
// labels.
constexpr int kLabelX = 15, kLabelW = 112, kEditX = 130, kEditW = 50, kUnitX = 184;
// The same for the bar and modulus groups on the right half of the dialog.
constexpr int kRLabelX = 252, kREditX = 364, kREditW = 44;

// Controls with id -1 are not addressed after creation. The numbered unit labels are addressed
// only to change their text with the unit system. The per-member button starts disabled and the
// two multiplier labels start hidden until ShowValues and EnablePerMember set them.
constexpr ControlTemplate kAllowStressControls[] = {
    {-1, ControlKind::GroupBox, "コンクリート(&C)", 0, 7, 4, 230, 172},
    {-1, ControlKind::Label, "設計基準強度 σck", 0, kLabelX, 18, kLabelW, 12},
    {IdcStressSck, ControlKind::ComboEdit, "", 0, kEditX, 18, kEditW, kComboCy},
    {1050, ControlKind::Label, "N/mm^2", 0, kUnitX, 18, 46, 13},
    {-1, ControlKind::Label, "許容曲げ圧縮応力度", 0, kLabelX, 38, kLabelW, 12},
    {-1, ControlKind::Label, "一般部", 0, kLabelX + 8, 52, kLabelW - 8, 12},
    {IdcStressSigCa, ControlKind::Edit, "", kStyleRight, kEditX, 52, kEditW, 12},
    {1051, ControlKind::Label, "N/mm^2", 0, kUnitX, 52, 46, 13},
    {-1, ControlKind::Label, "隅角部(ﾊﾝﾁ有り)", 0, kLabelX + 8, 66, kLabelW - 8, 12},
    {IdcStressSigCaHaunch, ControlKind::Edit, "", kStyleRight, kEditX, 66, kEditW, 12},
    {1052, ControlKind::Label, "N/mm^2", 0, kUnitX, 66, 46, 13},
    {-1, ControlKind::Label, "隅角部(ﾊﾝﾁ無し)", 0, kLabelX + 8, 80, kLabelW - 8, 12},
    {IdcStressSigCaNoHaunch, ControlKind::Edit, "", kStyleRight, kEditX, 80, kEditW, 12},
    {1053, ControlKind::Label, "N/mm^2", 0, kUnitX, 80, 46, 13},
    {-1, ControlKind::Label, "許容軸圧縮応力度", 0, kLabelX, 96, kLabelW, 12},
    {IdcStressSigCaAxial, ControlKind::Edit, "", kStyleRight, kEditX, 96, kEditW, 12},
    {1114, ControlKind::Label, "N/mm^2", 0, kUnitX, 96, 46, 13},
    {-1, ControlKind::Label, "許容せん断応力度", 0, kLabelX, 112, kLabelW, 12},
    {-1, ControlKind::Label, "ｺﾝｸﾘｰﾄのみで負担", 0, kLabelX + 8, 126, kLabelW - 8, 12},
    {IdcStressTauA1, ControlKind::Edit, "", kStyleRight, kEditX, 126, kEditW, 12},
    {1054, ControlKind::Label, "N/mm^2", 0, kUnitX, 126, 46, 13},
    {-1, ControlKind::Label, "斜鉄筋と協同で負担", 0, kLabelX + 8, 140, kLabelW - 8, 12},
    {IdcStressTauA2, ControlKind::Edit, "", kStyleRight, kEditX, 140, kEditW, 12},
    {1055, ControlKind::Label, "N/mm^2", 0, kUnitX, 140, 46, 13},
    {-1, ControlKind::Label, "許容付着応力度 τoa", 0, kLabelX, 156, kLabelW, 12},
    {IdcStressTauOa, ControlKind::Edit, "", kStyleRight, kEditX, 156, kEditW, 12},
    {1115, ControlKind::Label, "N/mm^2", 0, kUnitX, 156, 46, 13},

    {-1, ControlKind::GroupBox, "鉄筋(&S)", 0, 244, 4, 230, 114},
    {IdcStressPerMember, ControlKind::ComboList, "", 0, kRLabelX, 18, 96, kComboCy},
    {IdcStressPerMemberSet, ControlKind::PushButton, "設定(&P)...", kStyleDisabled, 354, 18, 56, 14},
    {-1, ControlKind::Label, "許容曲げ引張応力度", 0, kRLabelX, 38, kLabelW, 12},
    {IdcStressSigSa, ControlKind::Edit, "", kStyleRight, kREditX, 38, kREditW, 12},
    {1116, ControlKind::Label, "N/mm^2", 0, 412, 38, 46, 13},
    {-1, ControlKind::Label, "許容曲げ引張応力度\n(重ね継手及び定着長)", 0, kRLabelX, 52, kLabelW, 26},
    {IdcStressSigSaLap, ControlKind::Edit, "", kStyleRight, kREditX, 58, kREditW, 12},
    {1118, ControlKind::Label, "N/mm^2", 0, 412, 58, 46, 13},
    {-1, ControlKind::Label, "許容圧縮応力度", 0, kRLabelX, 82, kLabelW, 12},
    {IdcStressSigSaComp, ControlKind::Edit, "", kStyleRight, kREditX, 82, kREditW, 12},
    {1117, ControlKind::Label, "N/mm^2", 0, 412, 82, 46, 13},
    {-1, ControlKind::Label, "降伏点強度 σy", 0, kRLabelX, 98, kLabelW, 12},
    {IdcStressSigSy, ControlKind::Edit, "", kStyleRight, kREditX, 98, kREditW, 12},
    {1119, ControlKind::Label, "N/mm^2", 0, 412, 98, 46, 13},

    {-1, ControlKind::GroupBox, "ヤング係数(&Y)", 0, 244, 122, 230, 60},
    {-1, ControlKind::Label, "ﾔﾝｸﾞ係数（ｺﾝｸﾘｰﾄ） Ｅc", 0, kRLabelX, 136, kLabelW, 12},
    {IdcStressEc, ControlKind::Edit, "", kStyleRight, kREditX, 136, kREditW, 12},
    {IdcStressEcTimes, ControlKind::Label, "×10^5", kStyleHidden, 410, 135, 24, 13},
    {1056, ControlKind::Label, "kN/mm^2", 0, 434, 135, 38, 13},
    {-1, ControlKind::Label, "ﾔﾝｸﾞ係数（鉄筋） Ｅs", 0, kRLabelX, 150, kLabelW, 12},
    {IdcStressEs, ControlKind::Edit, "", kStyleRight, kREditX, 150, kREditW, 12},
    {IdcStressEsTimes, ControlKind::Label, "×10^6", kStyleHidden, 410, 149, 24, 13},
    {1058, ControlKind::Label, "kN/mm^2", 0, 434, 149, 38, 13},
    {-1, ControlKind::Label, "ヤング係数比 ｎ", 0, kRLabelX, 164, kLabelW, 12},
    {IdcStressN, ControlKind::Edit, "", kStyleRight, kREditX, 164, kREditW, 12},

    {-1, ControlKind::GroupBox, "定尺鉄筋長(&T)", 0, 7, 180, 114, 32},
    {-1, ControlKind::Label, "割増し係数 α", 0, 15, 194, 58, 12},
    {IdcStressLapFactor, ControlKind::Edit, "", kStyleRight, 76, 194, 38, 12},
    {-1, ControlKind::GroupBox, "浮き上がり(&U)", 0, 125, 180, 112, 32},
    {-1, ControlKind::Label, "許容安全率 Fsa", 0, 133, 194, 58, 12},
    {IdcStressFsa, ControlKind::Edit, "", kStyleRight, 194, 194, 36, 12},

    {IdcStressReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 244, 190, 46, 14},
    {IdcStressPrev, ControlKind::PushButton, "前(&<)", 0, 244, 218, 46, 14},
    {IdcStressNext, ControlKind::PushButton, "次(&>)", 0, 294, 218, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 376, 218, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 428, 218, 46, 14},
};

// Title, 481 by 250 dialog units, font face and point size 9, then the control table.
constexpr DialogTemplate kAllowStressTemplate = {"許容応力度", 481, 250, "ＭＳ Ｐゴシック", 9, 0, kAllowStressControls};

// Stress unit labels that ShowValues retitles together; the modulus unit labels 1056 and 1058 are
// left out because their SI text differs.
const int kStressUnitLabels[] = {1050, 1051, 1052, 1053, 1054, 1055, 1114, 1115, 1116, 1117, 1118, 1119};

}  // namespace

namespace {

using R = AllowStressRecord;
// Conventional stresses are the SI ones times 10 (kgf/cm2 against N/mm2); the moduli are
// entered in 10^5 and 10^6 kgf/cm2.
const struct {
  // Edit id; ShowEdits, ReadControls, ValidatePerMember and the hint lambdas look an entry up by
  // it.
  int id;
  // Member of the record that the edit shows and writes, used as m_data.*value.
  double R::*value;
  // printf format used when the edit is filled.
  const char* format;
  // Bounds indexed by unit column: [0] for SI and [1] when the unit system is 1. For example,
  // SigCa accepts 1 to 40 in the first and 10 to 400 in the second.
  double min[2], max[2];
} kFields[] = {
    {IdcStressSck, &R::Sck, "%6.1lf", {limits::kAllowSck.lo[0], limits::kAllowSck.lo[1]},
     {limits::kAllowSck.hi[0], limits::kAllowSck.hi[1]}},
    {IdcStressSigCa, &R::SigCa, "%7.2lf", {1, 10}, {40, 400}},
    {IdcStressSigCaHaunch, &R::SigCaHaunch, "%7.2lf", {1, 10}, {40, 400}},
    {IdcStressSigCaNoHaunch, &R::SigCaNoHaunch, "%7.2lf", {1, 10}, {40, 400}},
    {IdcStressTauA1, &R::TauA1, "%4.2lf", {0.2, 2}, {0.9, 9}},
    {IdcStressTauA2, &R::TauA2, "%4.1lf", {1, 10}, {5, 50}},
    {IdcStressEc, &R::Ec, "%6.2lf", {10, 1}, {50, 5}},
    {IdcStressN, &R::N, "%4.1lf", {10, 10}, {30, 30}},
    {IdcStressTauOa, &R::TauOa, "%4.1lf", {limits::kAllowTauOa.lo[0], limits::kAllowTauOa.lo[1]},
     {limits::kAllowTauOa.hi[0], limits::kAllowTauOa.hi[1]}},
    {IdcStressLapFactor, &R::LapFactor, "%4.2lf", {limits::kAllowLapFactor.lo[0], limits::kAllowLapFactor.lo[1]},
     {limits::kAllowLapFactor.hi[0], limits::kAllowLapFactor.hi[1]}},
    {IdcStressSigSy, &R::SigSy, "%5.0lf", {limits::kAllowSigSy.lo[0], limits::kAllowSigSy.lo[1]},
     {limits::kAllowSigSy.hi[0], limits::kAllowSigSy.hi[1]}},
    {IdcStressEs, &R::Es, "%7.1lf", {limits::kAllowEs.lo[0], limits::kAllowEs.lo[1]},
     {limits::kAllowEs.hi[0], limits::kAllowEs.hi[1]}},
    {IdcStressSigCaAxial, &R::SigCaAxial, "%5.2lf", {limits::kAllowSigCaAxial.lo[0], limits::kAllowSigCaAxial.lo[1]},
     {limits::kAllowSigCaAxial.hi[0], limits::kAllowSigCaAxial.hi[1]}},
    {IdcStressFsa, &R::Fsa, "%4.2lf", {limits::kAllowFsa.lo[0], limits::kAllowFsa.lo[1]},
     {limits::kAllowFsa.hi[0], limits::kAllowFsa.hi[1]}},
    {IdcStressSigSa, &R::SigSa, "%6.1lf", {1, 10}, {900, 9000}},
    {IdcStressSigSaLap, &R::SigSaLap, "%6.1lf", {limits::kAllowSigSaLap.lo[0], limits::kAllowSigSaLap.lo[1]},
     {limits::kAllowSigSaLap.hi[0], limits::kAllowSigSaLap.hi[1]}},
    {IdcStressSigSaComp, &R::SigSaComp, "%7.1lf", {limits::kAllowSigSaComp.lo[0], limits::kAllowSigSaComp.lo[1]},
     {limits::kAllowSigSaComp.hi[0], limits::kAllowSigSaComp.hi[1]}},
};

}  // namespace

// Calls ConcreteStrengthOption once per table column, so list index i is the column index that a
// combo selection later hands to InitAllowStress. A zero column count gives an empty list.
std::vector<double> ConcreteStrengthList(int standard, int unitSystem) {
  std::vector<double> list;
  const int count = AllowStressColumnCount(standard);
  for (int i = 0; i < count; ++i) list.push_back(ConcreteStrengthOption(standard, unitSystem, i));
  return list;
}

// The three button ids go to the base class; the design standard and unit system are read once
// here and stay fixed for the dialog's life.
CAllowStressDlg::CAllowStressDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kAllowStressTemplate, host, {IdcStressPrev, IdcStressNext, IdcStressReset}),
      standard_(GetDesignStandard(0)),
      units_(GetUnitSystem()) {}

// Neighbours in the conditions chain, opened by the previous and next buttons.
int CAllowStressDlg::PrevCommand() { return boxcmd::kEarthPressure; }
int CAllowStressDlg::NextCommand() { return boxcmd::kUnitWeight; }

void CAllowStressDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachCombo(IdcStressPerMember, {"すべての部材", "部材毎に設定"}, "鉄筋の応力度の設定方法を選択します。");
  AttachButton(IdcStressPerMemberSet, "部材毎の許容曲げ引張応力度を設定します。");
  // Column of the min/max arrays: 1 only for unit system 1, 0 for any other value.
  const int u = units_ == 1 ? 1 : 0;
  // Hint from a string-table entry formatted with the field's two bounds; an id missing from
  // kFields gets no hint.
  auto range = [&](int id, int stringId) {
    for (const auto& f : kFields)
      if (f.id == id) SetHint(id, FormatString(stringId, f.min[u], f.max[u]));
  };
  // Same, but with a literal format written into a 128-byte buffer, which snprintf truncates
  // rather than overruns.
  auto rangeText = [&](int id, const char* format) {
    for (const auto& f : kFields)
      if (f.id == id) {
        char text[128];
        std::snprintf(text, sizeof text, format, f.min[u], f.max[u]);
        SetHint(id, text);
      }
  };
  range(IdcStressSck, 61580);
  range(IdcStressSigCa, 61574);
  range(IdcStressSigCaHaunch, 61574);
  range(IdcStressSigCaNoHaunch, 61574);
  range(IdcStressTauA1, 61575);
  range(IdcStressTauA2, 61576);
  range(IdcStressEc, 61577);
  range(IdcStressN, 61578);
  range(IdcStressSigSa, 61579);
  range(IdcStressEs, 61697);
  range(IdcStressSigSy, 61954);
  // These five show their bounds with one decimal; the axial allowable below uses two.
  for (int id : {IdcStressSigSaLap, IdcStressTauOa, IdcStressLapFactor, IdcStressFsa, IdcStressSigSaComp})
    rangeText(id, "%.1lf～%.1lfの範囲で入力してください。");
  rangeText(IdcStressSigCaAxial, "%.2lf～%.2lfの範囲で入力してください。");
  ShowValues();
  // Snapshot of the loaded record before any edit, since ShowValues does not change m_data;
  // SaveAndClose compares against it.
  m_dataAtInit = m_data;
  SetFocusItem(IdcStressSck);
}

void CAllowStressDlg::ShowValues() {
  // Cleared first so that a repeated call does not append the strengths a second time.
  ClearItems(IdcStressSck);
  for (double s : ConcreteStrengthList(standard_, units_)) {
    char item[16];
    // One decimal, for example 24 becomes "24.0"; the 16-byte buffer bounds the text.
    std::snprintf(item, sizeof item, "%3.1lf", s);
    AddItemString(IdcStressSck, item);
  }
  // Six characters, the width of the strength field's %6.1lf format.
  SetItemTextLimit(IdcStressSck, 6);
  const bool conventional = units_ == 1;
  // In conventional units the label text comes from the string table; SI shows N/mm^2 for stresses
  // and kN/mm^2 for the two moduli.
  for (int id : kStressUnitLabels) SetFormula(id, conventional ? LoadStr(61540).c_str() : "N/mm^2");
  SetFormula(1056, conventional ? LoadStr(61540).c_str() : "kN/mm^2");
  SetFormula(1058, conventional ? LoadStr(61540).c_str() : "kN/mm^2");
  SetFormula(IdcStressEcTimes, "×10^5");
  SetFormula(IdcStressEsTimes, "×10^6");
  // The multiplier labels appear only in conventional units, where the moduli are entered in
  // powers of ten.
  Dialog::ShowItem(IdcStressEcTimes, conventional);
  Dialog::ShowItem(IdcStressEsTimes, conventional);
  // Full fill: every edit gets its format, range and value.
  ShowEdits(false);
  // Any nonzero PerMember selects the second item; EnablePerMember then reads the combo, not the
  // record.
  SetCurrentItem(IdcStressPerMember, m_data.PerMember != 0 ? 1 : 0);
  EnablePerMember();
}

// Every edit gets its value, format and range; onlyChanged: only those whose value differs
// from m_dataBeforeReset get the new value.
void CAllowStressDlg::ShowEdits(bool onlyChanged) {
  // Same unit-column rule as in OnInitDialog.
  const int u = units_ == 1 ? 1 : 0;
  // With per-member values the rebar edits show the second member's.
  for (const auto& f : kFields) {
    // Read through the member pointer; the three bar fields are replaced below when per-member
    // values are on.
    double value = m_data.*f.value;
    if (m_data.PerMember) {
      if (f.id == IdcStressSigSa) value = m_data.SigSaM[1];
      if (f.id == IdcStressSigSaLap) value = m_data.SigSaLapM[1];
      if (f.id == IdcStressSigSaComp) value = m_data.SigSaCompM[1];
    }
    // The partial refresh compares the record's own member with m_dataBeforeReset. SetDoubleValue
    // keeps the format and range from an earlier full fill, and an edit whose value did not change
    // keeps its typed text.
    if (!onlyChanged)
      NumEdit(f.id).SetDouble(value, f.format, f.min[u], f.max[u]);
    else if (CompareTol(m_data.*f.value, m_dataBeforeReset.*f.value) != 0)
      NumEdit(f.id).SetDoubleValue(value);
  }
}

void CAllowStressDlg::EnablePerMember() {
  // Reads the combo rather than m_data, so a selection change takes effect before anything is read
  // back.
  const bool perMember = CurrentItem(IdcStressPerMember) == 1;
  // Per-member mode unlocks the grid button and locks the three bar edits; all-members mode does
  // the reverse.
  Dialog::EnableItem(IdcStressPerMemberSet, perMember);
  Dialog::EnableItem(IdcStressSigSa, !perMember);
  Dialog::EnableItem(IdcStressSigSaLap, !perMember);
  Dialog::EnableItem(IdcStressSigSaComp, !perMember);
}

void CAllowStressDlg::OnCommand(int id, int code) {
  // These three notifications are handled here and return without reaching the base class; every
  // other one goes on to CBoxInputDlg.
  if (code == kNotifySelChange && id == IdcStressPerMember) {
    EnablePerMember();
    return;
  }
  if (code == kNotifyClicked && id == IdcStressPerMemberSet) {
    EditPerMember();
    return;
  }
  if (code == kNotifySelChange && id == IdcStressSck) {
    // The list matches its text against the items when the dialog closes and reports that
    // as a selection: after the end it must not refill the saved values.
    const int index = CurrentItem(IdcStressSck);
    // A negative index means no list item is chosen, so nothing is derived.
    if (index < 0 || HasEnded()) return;
    Rederive(index);
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

// The three per-member allowables of the bars in their grid; taken back on its OK.
void CAllowStressDlg::EditPerMember() {
  // The grid dialog gets copies of the three per-member arrays, kMemberGroups entries each: row 0
  // from SigSaM, row 1 from SigSaLapM and row 2 from SigSaCompM.
  CRebarRatioDlg dlg(this, GetCellCount(), 1, units_);
  double* arrays[3] = {m_data.SigSaM, m_data.SigSaLapM, m_data.SigSaCompM};
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < kMemberGroups; ++m) dlg.m_data[k][m] = arrays[k][m];
  // Cancel leaves the record as it was. On OK the arrays are overwritten, but the edits are not
  // refreshed here.
  if (dlg.RunModal() != kIdOk) return;
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < kMemberGroups; ++m) arrays[k][m] = dlg.m_data[k][m];
}

void CAllowStressDlg::Rederive(int strengthIndex) {
  // Typed values are read first, so fields the tables do not touch keep them and the snapshot
  // below holds what was on screen.
  ReadControls();
  // Reference for ShowEdits(true): only edits whose value differs from it are rewritten.
  m_dataBeforeReset = m_data;
  // Fills m_data from the built-in tables for the chosen strength column.
  InitAllowStress(m_data, strengthIndex);
  ShowEdits(true);
  // The combo and the locks follow PerMember as InitAllowStress left it.
  SetCurrentItem(IdcStressPerMember, m_data.PerMember != 0 ? 1 : 0);
  EnablePerMember();
}

void CAllowStressDlg::OnReset() {
  // Reset is a re-derivation at the standard's default strength column.
  Rederive(DefaultStrengthIndex(standard_));
}

void CAllowStressDlg::ReadControls() {
  const bool perMember = CurrentItem(IdcStressPerMember) == 1;
  for (const auto& f : kFields) {
    const bool rebar = f.id == IdcStressSigSa || f.id == IdcStressSigSaLap || f.id == IdcStressSigSaComp;
    // In per-member mode the bar edits are locked, and the record keeps its scalar bar values.
    if (rebar && perMember) continue;
    m_data.*f.value = NumEdit(f.id).GetDouble();
  }
  // In all-members mode the single values are spread over every member slot, for example SigSa 180
  // makes each SigSaM entry 180. This keeps the arrays compared on save in line with what the
  // edits show.
  if (!perMember)
    for (int m = 0; m < kMemberGroups; ++m) {
      m_data.SigSaM[m] = m_data.SigSa;
      m_data.SigSaLapM[m] = m_data.SigSaLap;
      m_data.SigSaCompM[m] = m_data.SigSaComp;
    }
  m_data.PerMember = perMember ? 1 : 0;
}

// With per-member values the lap-splice and compressive allowables of the bars come from the
// per-member grid and their edits are locked: each member of the box must hold a value within
// the edit's range.  A value outside shows the edit's range message and leaves the focus on
// 設定(&P)..., whose grid marks the value in red.
int CAllowStressDlg::ValidatePerMember(int id, const double* values, const char* caption) {
  const int u = units_ == 1 ? 1 : 0;
  // Members checked: the cell count clamped to 1..3, plus 3. A two-cell box checks values[0] to
  // values[4].
  const int members = std::clamp(GetCellCount(), 1, 3) + 3;
  // The first member outside the field's bounds stops the check with 0; an id not in kFields
  // passes with 1.
  for (const auto& f : kFields) {
    if (f.id != id) continue;
    for (int m = 0; m < members; ++m) {
      if (InRangeTol(values[m], f.min[u], f.max[u])) continue;
      // The message is the edit's own range text, so a per-member refusal reads the same as a
      // single-edit one.
      ShowMessageBox(NumEdit(id).RangeMessage(), caption, kBoxOk | kBoxIconWarning, this);
      SetFocusItem(IdcStressPerMemberSet);
      return 0;
    }
  }
  return 1;
}

int CAllowStressDlg::ValidateInput() {
  // The checks run in order and && stops at the first one returning 0, so checks after the first
  // failure never run.
  const bool perMember = CurrentItem(IdcStressPerMember) == 1;
  auto lap = [&] {
    return perMember ? ValidatePerMember(IdcStressSigSaLap, m_data.SigSaLapM, "入力値")
                     : ValidateEdit(IdcStressSigSaLap, "入力値");
  };
  // In per-member mode the single tension edit is skipped. The lap-splice and compression
  // allowables are checked in their per-member arrays instead of their locked edits.
  return ValidateEdit(IdcStressSck, "設計基準強度") && ValidateEdit(IdcStressSigCa, "許容曲げ圧縮応力度(一般部)") &&
         ValidateEdit(IdcStressSigCaHaunch, "許容曲げ圧縮応力度(隅角部)") &&
         ValidateEdit(IdcStressSigCaNoHaunch, "許容曲げ圧縮応力度(隅角部)") &&
         ValidateEdit(IdcStressTauA1, "許容せん断応力度(コンクのみ)") &&
         ValidateEdit(IdcStressTauA2, "許容せん断応力度(協同)") && ValidateEdit(IdcStressEc, "ヤング係数") &&
         ValidateEdit(IdcStressN, "ヤング係数比") && lap() && ValidateEdit(IdcStressTauOa, "入力値") &&
         ValidateEdit(IdcStressLapFactor, "入力値") && ValidateEdit(IdcStressFsa, "入力値") &&
         (perMember || ValidateEdit(IdcStressSigSa, "許容曲げ引張応力度")) &&
         ValidateEdit(IdcStressSigCaAxial, "コンクリート許容軸圧縮応力度") &&
         (perMember ? ValidatePerMember(IdcStressSigSaComp, m_data.SigSaCompM, "鉄筋許容圧縮応力度")
                    : ValidateEdit(IdcStressSigSaComp, "鉄筋許容圧縮応力度")) &&
         ValidateEdit(IdcStressSigSy, "降伏点強度") && ValidateEdit(IdcStressEs, "ヤング係数（鉄筋）");
}

int CAllowStressDlg::SaveAndClose(int endCode) {
  // Validation runs on the edits before ReadControls, so a refused value never reaches m_data;
  // returning 0 keeps the dialog open.
  if (!ValidateInput()) return 0;
  ReadControls();
  const R& a = m_data;
  const R& b = m_dataAtInit;
  // Pairwise comparison of two lists through DoublesDiffer, which is given the first list's
  // length, so both lists must be equally long.
  auto differs = [](std::initializer_list<double> x, std::initializer_list<double> y) {
    return DoublesDiffer(x.begin(), y.begin(), static_cast<int>(x.size())) != 0;
  };
  // A change in this group invalidates only the results.
  if (differs({a.Sck, a.SigCaHaunch, a.SigCaNoHaunch, a.TauA1, a.TauA2, a.SigCaAxial},
              {b.Sck, b.SigCaHaunch, b.SigCaNoHaunch, b.TauA1, b.TauA2, b.SigCaAxial}) ||
      DoublesDiffer(a.SigSaCompM, b.SigSaCompM, kMemberGroups))
    InvalidateBox(BoxChangeResults);
  // A change here uses the wider BoxChangeWithLongitudinal invalidation; one save can trigger both
  // invalidations.
  if (differs({a.SigCa, a.Ec, a.N, a.TauOa, a.LapFactor, a.SigSy, a.Es, a.Fsa},
              {b.SigCa, b.Ec, b.N, b.TauOa, b.LapFactor, b.SigSy, b.Es, b.Fsa}) ||
      DoublesDiffer(a.SigSaM, b.SigSaM, kMemberGroups) || DoublesDiffer(a.SigSaLapM, b.SigSaLapM, kMemberGroups))
    InvalidateBox(BoxChangeWithLongitudinal);
  // A switch of the per-member mode alone invalidates nothing and only marks the document
  // modified.
  if (a.PerMember != b.PerMember) MarkModified();
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
