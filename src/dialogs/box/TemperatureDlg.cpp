/*
 * Edits the temperature loads of one box: a grid with a row per member and columns for case 1,
 * case 2 and drying shrinkage, plus the edit of the expansion coefficient. The opener fills
 * m_data; OnInitDialog builds the grid, shows the values and snapshots them in m_dataAtInit.
 * ReadControls copies the grid text and the edit back into m_data, and ValidateInput checks them.
 * SaveAndClose invalidates the box results only when the record's bytes changed. OnReset swaps in
 * the defaults from InitTempLoad, keeping the values it replaced in m_dataBeforeReset.
 */
#include "dialogs/box/TemperatureDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/LoadDialogCommands.h"
#include "model/InputLimits.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// The bound applies both ways: every grid value, shrinkage included, must lie in [-kLimit,
// kLimit].
constexpr double kLimit = limits::kTemperature.hi[0];

constexpr ControlTemplate kTemperatureControls[] = {
    {-1, ControlKind::Label, "ｺﾝｸﾘｰﾄの線熱膨張係数", 0, 7, 9, 90, 12},
    {IdcTempAlpha, ControlKind::Edit, "", kStyleRight, 100, 8, 36, 12},
    {IdcTempUnit, ControlKind::Label, "×10^-6", 0, 140, 7, 40, 13},
    {-1, ControlKind::Label, "温度変化（℃）", 0, 7, 26, 90, 12},
    {IdcTempGrid, ControlKind::Frame, "", kStyleBorder, 7, 40, 158, 100},
    {IdcTempReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 148, 44, 14},
    {IdcTempPrev, ControlKind::PushButton, "前(&<)", 0, 60, 148, 40, 14},
    {IdcTempNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 104, 148, 40, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 155, 148, 40, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 199, 148, 40, 14},
};

constexpr DialogTemplate kTemperatureTemplate = {"温度荷重・乾燥収縮", 246, 180, "ＭＳ Ｐゴシック", 9, 0, kTemperatureControls};

}  // namespace

CTemperatureDlg::CTemperatureDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kTemperatureTemplate, host, {IdcTempPrev, 0, IdcTempReset}), cells_(GetCellCount()) {
  // The cell count is held to 1..3. That makes Members() 4 to 6, and the grid 5 to 7 rows counting
  // its header.
  if (cells_ < 1) cells_ = 1;
  if (cells_ > 3) cells_ = 3;
}

// The grid is released in the body, before the base dialog's destructor runs.
CTemperatureDlg::~CTemperatureDlg() { grid_.reset(); }

// The previous screen depends on the box shape: 1 goes back to the arbitrary dead loads, anything
// else to the live loads.
int CTemperatureDlg::PrevCommand() { return HasBoxShape() == 1 ? boxcmd::kArbDeadLoad : boxcmd::kLiveLoad; }

void CTemperatureDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  SetHint(IdcTempAlpha, FormatString(61525, 1.0, 30.0));
  SetFormula(IdcTempUnit, "×10^-6");
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableRowLimits(1);
  // 4 columns, with one header row above a row per member.
  grid_->CreateFromItem(*this, IdcTempGrid, 4, 1 + Members(), 1, 1);
  CellGridModel& m = grid_->Model();
  // Widths are in units of half the font height plus one. With a 12-pixel font the unit is 7, so
  // the name column is 70 wide.
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[4] = {10, 9, 9, 9};
  for (int c = 0; c < 4; ++c) m.SetColWidth(c, widths[c] * unit);
  const char* headers[4] = {"部材", "ケース１", "ケース２", "乾燥収縮"};
  for (int r = 0; r <= Members(); ++r) {
    m.SetRowHeight(r, m.GetFontHeight() + 4);
    // A two-cell box has one middle wall, named "中  壁".
    const int member = r == 5 && cells_ == 2 ? 6 : r - 1;
    // Row 0 holds the 部材 header; every other row takes the member chosen above. With three cells,
    // for example, row 5 shows member 4.
    m.SetCellText(0, r, r == 0 ? headers[0] : GetMemberName(member).c_str());
    m.SetCellAlign(0, r, kAlignCenter);
    for (int c = 1; c < 4; ++c) {
      if (r == 0) {
        m.SetCellText(c, 0, headers[c]);
        m.SetCellAlign(c, 0, kAlignCenter);
      } else {
        m.SetCellType(c, r, kCellEdit, 0);
        m.SetCellAlign(c, r, kAlignRight);
        m.SetCellFormat(c, r, "5.1lf");
      }
    }
    // Limits are set per data row; the header row has none.
    if (r > 0) m.SetRowLimits(r, -kLimit, kLimit);
  }
  ShowValues();
  // The snapshot is taken after the values are shown, as the base for SaveAndClose's comparison.
  m_dataAtInit = m_data;
  SetFocusItem(IdcTempGrid);
  grid_->Controller().GoToCell(1, 1);
}

void CTemperatureDlg::ShowValues() {
  NumEdit(IdcTempAlpha).SetDouble(m_data.Alpha, "%4.1lf", limits::kThermalAlpha.lo[0],
                                  limits::kThermalAlpha.hi[0]);
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < Members(); ++i) {
    m.SetCellDouble(1, i + 1, m_data.TempChange[0][i]);
    m.SetCellDouble(2, i + 1, m_data.TempChange[1][i]);
    m.SetCellDouble(3, i + 1, m_data.Shrinkage[i]);
  }
  grid_->Refresh();
}

std::intptr_t CTemperatureDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Entering any cell of this grid shows the range hint. The message is consumed and not passed to
  // the base.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcTempGrid) {
    SetHintText(FormatString(65015, -kLimit, kLimit).c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CTemperatureDlg::ReadControls() {
  const CellGridModel& m = grid_->Model();
  for (int i = 0; i < Members(); ++i) {
    // Text that atof cannot read becomes 0.
    m_data.TempChange[0][i] = std::atof(m.CellText(1, i + 1).c_str());
    m_data.TempChange[1][i] = std::atof(m.CellText(2, i + 1).c_str());
    m_data.Shrinkage[i] = std::atof(m.CellText(3, i + 1).c_str());
  }
  m_data.Alpha = NumEdit(IdcTempAlpha).GetDouble();
}

void CTemperatureDlg::SelectCell(int col, int row) {
  SetFocusItem(IdcTempGrid);
  grid_->Controller().GoToCell(col, row);
  grid_->Refresh();
}

int CTemperatureDlg::ValidateInput() {
  char text[96];
  std::snprintf(text, sizeof text, "%.1lf～%.1lfの範囲で入力してください。", -kLimit, kLimit);
  // The checks run in order: case 1 for every member, then case 2, then shrinkage. Only the first
  // value out of range is warned and its cell selected, and the coefficient is checked last
  // through its edit.
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < Members(); ++i)
      if (!InRangeTol(m_data.TempChange[k][i], -kLimit, kLimit)) {
        Warn(text, "温度変化", 0);
        SelectCell(k + 1, i + 1);
        return 0;
      }
  for (int i = 0; i < Members(); ++i)
    if (!InRangeTol(m_data.Shrinkage[i], -kLimit, kLimit)) {
      Warn(text, "温度変化", 0);
      SelectCell(3, i + 1);
      return 0;
    }
  return ValidateEdit(IdcTempAlpha, "線熱膨張係数");
}

void CTemperatureDlg::OnReset() {
  ReadControls();
  m_dataBeforeReset = m_data;
  InitTempLoad(m_data);
  // The coefficient edit is rewritten only when the default differs within tolerance; the grid is
  // always rewritten whole.
  if (CompareTol(m_data.Alpha, m_dataBeforeReset.Alpha) != 0) NumEdit(IdcTempAlpha).SetDoubleValue(m_data.Alpha);
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < Members(); ++i) {
    m.SetCellDouble(1, i + 1, m_data.TempChange[0][i]);
    m.SetCellDouble(2, i + 1, m_data.TempChange[1][i]);
    m.SetCellDouble(3, i + 1, m_data.Shrinkage[i]);
  }
  grid_->Refresh();
}

int CTemperatureDlg::SaveAndClose(int endCode) {
  ReadControls();
  // ReadControls runs first, so m_data holds the edited values even when validation fails and the
  // dialog stays open.
  if (!ValidateInput()) return 0;
  // memcmp compares the whole record byte by byte, so any change marks the results invalid.
  if (std::memcmp(&m_data, &m_dataAtInit, sizeof m_data) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

// A refused temperature: the member's cell of the rise, the fall or the shrinkage.
void CTemperatureDlg::FocusField(const FieldFocus& f) {
  // f.row counts members from 0, and the +1 skips the header row. Column 0 (the names) and
  // negative rows fall to the base handler.
  if (f.item == IdcTempGrid && f.col >= 1 && f.row >= 0)
    SelectCell(f.col, f.row + 1);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
