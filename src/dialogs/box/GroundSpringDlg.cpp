/*
 * Shows and edits the vertical ground spring constant of each cell, for up to three cells, beside
 * a metafile picture chosen by the cell count. OnInitDialog fills the edits through ShowValues and
 * then copies m_data into m_dataAtInit. OnReset zeroes the values. SaveAndClose reads the edits
 * back, checks them with CheckGroundSprings and invalidates the box results only when a constant
 * differs from that copy. The previous, next and reset buttons are handed to the CBoxInputDlg
 * base.
 */
#include "dialogs/box/GroundSpringDlg.h"

#include "dialogs/box/BoxCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

constexpr ControlTemplate kGroundSpringControls[] = {
    {IdcSpringTitle, ControlKind::Label, "鉛直方向地盤ﾊﾞﾈ定数", 0, 7, 8, 150, 12},
    {IdcSpringLabelFirst, ControlKind::Label, "Kv1", kStyleDisabled, 15, 26, 30, 12},
    {IdcSpringFirst, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 48, 26, 66, 12},
    {IdcSpringUnitFirst, ControlKind::Label, "kN/m^2", kStyleDisabled, 118, 25, 40, 13},
    {IdcSpringLabelFirst + 1, ControlKind::Label, "Kv2", kStyleDisabled, 15, 42, 30, 12},
    {IdcSpringFirst + 1, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 48, 42, 66, 12},
    {IdcSpringUnitFirst + 1, ControlKind::Label, "kN/m^2", kStyleDisabled, 118, 41, 40, 13},
    {IdcSpringLabelFirst + 2, ControlKind::Label, "Kv3", kStyleDisabled, 15, 58, 30, 12},
    {IdcSpringFirst + 2, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 48, 58, 66, 12},
    {IdcSpringUnitFirst + 2, ControlKind::Label, "kN/m^2", kStyleDisabled, 118, 57, 40, 13},
    {IdcSpringPicture, ControlKind::Picture, "", kStyleBorder, 166, 7, 158, 99},
    {IdcSpringReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 114, 46, 14},
    {IdcSpringPrev, ControlKind::PushButton, "前(&<)", 0, 124, 114, 46, 14},
    {IdcSpringNext, ControlKind::PushButton, "次(&>)", 0, 174, 114, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 228, 114, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 278, 114, 46, 14},
};

constexpr DialogTemplate kGroundSpringTemplate = {"支持条件（地盤バネ）", 331, 146, "ＭＳ Ｐゴシック", 9, 0, kGroundSpringControls};

}  // namespace

// units_ and cells_ are read once here and steer every later method: edits at index cells_ or
// above stay disabled, and their Kv entries are neither shown nor read back.
CGroundSpringDlg::CGroundSpringDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kGroundSpringTemplate, host, {IdcSpringPrev, IdcSpringNext, IdcSpringReset}),
      units_(GetUnitSystem()),
      cells_(GetCellCount()) {}

int CGroundSpringDlg::PrevCommand() { return boxcmd::BeforeSupportCommand(); }
int CGroundSpringDlg::NextCommand() { return boxcmd::kEarthPressure; }

void CGroundSpringDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // All three edits get a hint with the range 0.1 to Max(), the disabled ones included.
  for (int i = 0; i < 3; ++i) SetHint(IdcSpringFirst + i, FormatString(61522, i + 1, 0.1, Max()));
  ShowValues();
  // The copy is taken after ShowValues, so SaveAndClose compares against the values as they stood
  // when the dialog opened.
  m_dataAtInit = m_data;
  picture_.Attach(*this, IdcSpringPicture);
  // The resource number grows with cells_, so each cell count shows its own picture.
  picture_.LoadMetafile("METAFILE", 132 + cells_);
  SetFocusItem(IdcSpringFirst);
}

void CGroundSpringDlg::ShowValues() {
  // With a single cell the first label loses its index.
  if (cells_ == 1) SetItemText(IdcSpringLabelFirst, "Ｋv");
  for (int i = 0; i < 3; ++i) {
    SetFormula(IdcSpringUnitFirst + i, units_ == 1 ? LoadStr(61538).c_str() : "kN/m^2");
    const bool exists = i < cells_;
    Dialog::EnableItem(IdcSpringLabelFirst + i, exists);
    Dialog::EnableItem(IdcSpringFirst + i, exists);
    Dialog::EnableItem(IdcSpringUnitFirst + i, exists);
    // The conventional format is one character narrower, in step with Max(), whose conventional
    // limit has one integer digit fewer.
    if (exists) NumEdit(IdcSpringFirst + i).SetDouble(m_data.Kv[i], units_ == 1 ? "%9.1lf" : "%10.1lf", 0.1, Max());
  }
}

void CGroundSpringDlg::ReadControls() {
  // Only the enabled edits are read; Kv[i] for i >= cells_ keeps whatever m_data already held.
  for (int i = 0; i < cells_; ++i) m_data.Kv[i] = NumEdit(IdcSpringFirst + i).GetDouble();
}

int CGroundSpringDlg::ValidateInput() {
  SupportSpringRecord rec{};
  for (int i = 0; i < 3; ++i) rec.GroundKv[i] = m_data.Kv[i];
  std::string message, field;
  // A nonzero result identifies the refused field for Warn; 0 means every constant passed.
  const int id = CheckGroundSprings(rec, message, field);
  if (id == 0) return 1;
  Warn(message, field, id);
  return 0;
}

void CGroundSpringDlg::OnReset() {
  // Reading first puts the typed values, not the stale ones, into m_dataBeforeReset.
  ReadControls();
  m_dataBeforeReset = m_data;
  m_data = GroundSpringValues{};
  for (int i = 0; i < cells_; ++i)
    if (CompareTol(m_data.Kv[i], m_dataBeforeReset.Kv[i]) != 0) NumEdit(IdcSpringFirst + i).SetDoubleValue(0.0);
}

int CGroundSpringDlg::SaveAndClose(int endCode) {
  ReadControls();
  // Returning 0 leaves the dialog open so the warning can be acted on.
  if (!ValidateInput()) return 0;
  // All three entries are compared, including those of cells that are not shown.
  if (DoublesDiffer(m_data.Kv, m_dataAtInit.Kv, 3)) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
