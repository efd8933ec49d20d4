/*
 * Edits, for each T-load kind, a rear-wheel, front-wheel and uniform load in a grid with two
 * merged header rows and one row per kind. OnInitDialog builds the grid, sets per-column limits
 * from WheelLoadColumnLimits and sizes the frame to the grid. ShowValues then writes m_data into
 * the cells. SaveAndClose copies the cells back into m_data, then checks each value against the
 * same limits. It focuses the first value out of range, or ends the dialog when none is. The TT-43
 * front-wheel cell is shown as dashes, never read and never checked.
 */
#include "dialogs/box/LiveLoadDataDlg.h"

#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// Rows 0 and 1 form the header; kind k sits in row kFirstRow + k, so the seven kinds fill rows 2
// to 8.
constexpr int kRows = 9, kCols = 4, kFirstRow = 2;
constexpr int kTT43 = 6;  // the kind without a front wheel

constexpr ControlTemplate kLiveLoadDataControls[] = {
    {IdcWheelGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 236, 118},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 143, 132, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 195, 132, 48, 14},
};

constexpr DialogTemplate kLiveLoadDataTemplate = {"活荷重データの設定", 250, 166, "ＭＳ Ｐゴシック", 9, 0, kLiveLoadDataControls};

const char* const kKindNames[kTLoadKinds] = {"Ｔ荷重", "Ｔ－６", "Ｔ－８", "Ｔ－１０", "Ｔ－１４", "Ｔ－２０", "ＴＴ－４３"};
const char* const kColumnNames[kCols] = {"", "後輪荷重", "前輪荷重", "等分布荷重"};

// Column 1 maps to RearP, column 2 to FrontP and any other column to UniformP, so column 0 must
// not be passed.
double* Value(WheelLoadTableRecord& t, int column, int kind) {
  return column == 1 ? &t.RearP[kind] : column == 2 ? &t.FrontP[kind] : &t.UniformP[kind];
}

}  // namespace

// Worked values: conventional units, rear wheel gives 0.01 to 99.99; SI uniform load gives 0.0 to
// 100.0.
WheelLoadLimits WheelLoadColumnLimits(int column, int unitSystem) {
  const bool conv = unitSystem == 1;
  if (column == 3) return {0.0, conv ? 10.0 : 100.0};
  return {conv ? 0.01 : 0.1, conv ? 99.99 : 999.9};
}

CLiveLoadDataDlg::CLiveLoadDataDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kLiveLoadDataTemplate, host, {}), units_(GetUnitSystem() != 0 ? 1 : 0) {}

// The grid is released in the destructor body, before the base dialog's destruction runs.
CLiveLoadDataDlg::~CLiveLoadDataDlg() { grid_.reset(); }

void CLiveLoadDataDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableColLimits(1);
  grid_->CreateFromItem(*this, IdcWheelGrid, kCols, kRows, 1, 2);
  CellGridModel& m = grid_->Model();
  // Columns are measured in half-font widths: a font height of 12 gives 7, so each column is 84
  // wide.
  const int charWidth = m.GetFontHeight() / 2 + 1;
  for (int c = 0; c < kCols; ++c) m.SetColWidth(c, 12 * charWidth);
  for (int r = 0; r < kRows; ++r) m.SetRowHeight(r, m.GetFontHeight() + 4);
  const bool conv = units_ == 1;
  const char* headers[kCols] = {"荷重項目", conv ? "後輪荷重\ntf" : "後輪荷重\nkN", conv ? "前輪荷重\ntf" : "前輪荷重\nkN",
                                conv ? "等分布荷重\ntf/m^2" : "等分布荷重\nkN/m^2"};
  for (int c = 0; c < kCols; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
    // Each header cell is merged down across both header rows.
    m.MergeCells(c, 0, c, 1);
  }
  for (int c = 1; c < kCols; ++c) {
    const WheelLoadLimits l = WheelLoadColumnLimits(c, units_);
    m.SetColLimits(c, l.min, l.max);
  }
  // The placeholder takes the grid's full extent.
  const GridSize full = grid_->Layout().GetExtent(0, 0);
  const Rect r = ItemRect(IdcWheelGrid);
  MoveItem(IdcWheelGrid, Rect{r.left, r.top, r.left + full.width, r.top + full.height});
  ShowValues();
}

void CLiveLoadDataDlg::ShowValues() {
  CellGridModel& m = grid_->Model();
  // Conventional wheel loads show two decimals against one in SI, matching the 0.01 and 0.1 lower
  // limits.
  const char* wheelFormat = units_ == 1 ? "+5.2lf" : "+5.1lf";
  for (int k = 0; k < kTLoadKinds; ++k) {
    const int r = kFirstRow + k;
    m.SetCellText(0, r, kKindNames[k]);
    m.SetCellAlign(0, r, kAlignRight);
    for (int c = 1; c < kCols; ++c) {
      m.SetCellAlign(c, r, kAlignRight);
      if (c == 2 && k == kTT43) {
        m.SetCellText(c, r, "-----");
        m.SetCellReadOnly(c, r);
        continue;
      }
      // The uniform load keeps three decimals in both unit systems.
      m.SetCellFormat(c, r, c == 3 ? "+7.3lf" : wheelFormat);
      m.SetCellDouble(c, r, *Value(m_data, c, k));
    }
  }
  grid_->Refresh();
}

std::intptr_t CLiveLoadDataDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // The low part of lParam is the grid column just entered.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcWheelGrid) {
    const int col = GridParamLow(lParam);
    std::string hint;
    if (col >= 1 && col < kCols) {
      const WheelLoadLimits l = WheelLoadColumnLimits(col, units_);
      // The uniform column has a hint of its own; the wheel columns choose theirs by unit system.
      const int id = col == 3 ? 65010 : units_ == 1 ? 65011 : 65012;
      hint = FormatString(id, kColumnNames[col], l.min, l.max);
    }
    // Entering column 0 sets an empty hint, clearing the previous one.
    SetHintText(hint.c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

int CLiveLoadDataDlg::SaveAndClose(int endCode) {
  // Every cell except the TT-43 front wheel is copied into m_data before any check, so m_data
  // holds the typed values even when the dialog stays open.
  for (int k = 0; k < kTLoadKinds; ++k)
    for (int c = 1; c < kCols; ++c)
      if (!(c == 2 && k == kTT43)) *Value(m_data, c, k) = grid_->Controller().GetCellDouble(c, kFirstRow + k);
  // Kind by kind, rear, front and uniform load: the first value outside its column's range
  // is named (in the wheel-load form of the message, the uniform load too).
  for (int k = 0; k < kTLoadKinds; ++k)
    for (int c = 1; c < kCols; ++c) {
      if (c == 2 && k == kTT43) continue;
      const WheelLoadLimits l = WheelLoadColumnLimits(c, units_);
      // The range test allows a tolerance, so a value that rounds onto a limit still passes.
      if (InRangeTol(*Value(m_data, c, k), l.min, l.max)) continue;
      ShowMessageBox(FormatString(units_ == 1 ? 65011 : 65012, kColumnNames[c], l.min, l.max), {}, kBoxIconWarning,
                     this);
      SetFocusItem(IdcWheelGrid);
      // The grid takes the focus first, then the refused cell becomes current.
      grid_->Controller().GoToCell(c, kFirstRow + k);
      return 0;
    }
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
