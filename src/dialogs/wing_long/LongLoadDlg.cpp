/*
 * Edits the arbitrary loads of the longitudinal record. A count edit with a spin drives a
 * LongCountGrid of four data columns (La, Lb, Wa, Wb), whose cells read from and write to the
 * arrays of m_data through the field callback. A count can change from a spin step, from leaving
 * the edit or from OK; every path goes through ChangeCount, which may ask before it hides loads
 * that hold values. ReadControls must run before m_data is used, because it applies a typed but
 * unapplied count and reads the rows into the record. Delete and insert shift the entries, apply
 * the count again and then refresh the figure window, which is handed m_data on each refresh.
 */
#include "dialogs/wing_long/LongLoadDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/wing_long/LongCommands.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kLongLoadControls[] = {
    {-1, ControlKind::Label, "任意荷重数(&N)：", 0, 7, 9, 64, 12},
    {IdcLoadCount, ControlKind::Edit, "", kStyleRight, 72, 8, 20, 12},
    {IdcLoadSpin, ControlKind::Spin, "", 0, 92, 8, 10, 12},
    {IdcLoadInsert, ControlKind::PushButton, "挿入(&I)", 0, 107, 7, 36, 14},
    {IdcLoadDelete, ControlKind::PushButton, "削除(&D)", 0, 145, 7, 36, 14},
    {IdcLoadFigure, ControlKind::PushButton, "荷重図(&P)", 0, 183, 7, 36, 14},
    {IdcLoadGrid, ControlKind::Frame, "", kStyleBorder, 7, 26, 212, 150},
    {IdcLoadPrev, ControlKind::PushButton, "前(&<)", 0, 7, 182, 44, 14},
    {IdcLoadNext, ControlKind::PushButton, "次(&>)", 0, 55, 182, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 125, 182, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 173, 182, 46, 14},
};

constexpr DialogTemplate kLongLoadTemplate = {"任意荷重", 226, 214, "ＭＳ Ｐゴシック", 9, 0, kLongLoadControls};

// Upper bound of a load intensity, used in the hints of columns 3 and 4: 99.99 in conventional
// units, 999.99 otherwise.
double IntensityMax(int units) { return units == UnitsConventional ? 99.99 : 999.99; }

}  // namespace

// units_ is read once here, so the headers and hints keep the unit system the dialog opened with.
// The third navigation slot is 0 because this dialog has no reset button.
CLongLoadDlg::CLongLoadDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kLongLoadTemplate, host, {IdcLoadPrev, IdcLoadNext, 0}), units_(GetUnitSystem()) {}

CLongLoadDlg::~CLongLoadDlg() { figure_.reset(); }

int CLongLoadDlg::PrevCommand() { return longcmd::kCond; }
int CLongLoadDlg::NextCommand() { return longcmd::kRebar; }

void CLongLoadDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  const bool conv = units_ == UnitsConventional;
  AttachButton(IdcLoadDelete, LoadStr(61534));
  AttachButton(IdcLoadInsert, LoadStr(61535));
  AttachButton(IdcLoadFigure, "荷重図の表示・更新を行います。");
  SetHint(IdcLoadCount, FormatString(65013, "任意荷重数", 0, kLongArbLoadMax));
  // The spin gets its entries only after grid_.Create, because SpinEntries needs the grid's rows.
  spin_ = std::make_unique<CNumSpin>();
  spin_->Attach(*this, IdcLoadSpin);
  // The rows follow the spin at once, not only after the count edit is left.
  spin_->onStep = [this](int n) { return ChangeCount(n); };
  spin_->keysTo = IdcLoadGrid;
  SetSpinRange(IdcLoadSpin, 0, kLongArbLoadMax);
  // The grid always holds kLongArbLoadMax data rows below 3 header rows, whatever the count. Apply
  // makes the rows beyond the count empty and read-only.
  grid_.Create(*this, IdcLoadGrid, 3, kLongArbLoadMax,
               {{"距離\nＬ_a\n(m)", 10, "+6.3lf"},
                {"載荷幅\nL_b\n(m)", 10, "+6.3lf"},
                {conv ? "荷重強度\nＷ_a\n(tf/m^2)" : "荷重強度\nＷ_a\n(kN/m^2)", 13, "+7.2lf"},
                {conv ? "荷重強度\nＷ_b\n(tf/m^2)" : "荷重強度\nＷ_b\n(kN/m^2)", 13, "+7.2lf"}},
               3, [this](int e, int c) -> double& {
                 // Maps the 1-based column c and the 0-based load e to one array cell; for example
                 // c = 3, e = 1 gives m_data.ArbWa[1]. The table is rebuilt on each call, so it
                 // always points into this dialog's m_data.
                 double* const cols[] = {m_data.ArbLa, m_data.ArbLb, m_data.ArbWa, m_data.ArbWb};
                 return cols[c - 1][e];
               });
  spin_->entries = grid_.SpinEntries();
  ShowValues();
  SetFocusItem(IdcLoadCount);
}

void CLongLoadDlg::ShowValues() {
  // The edit shows the stored count as it is, while the spin position is clamped and Apply clamps
  // to the grid's entries.
  NumEdit(IdcLoadCount).SetInt(m_data.ArbLoadCount, "%2d", 0, kLongArbLoadMax);
  SetSpinPosition(IdcLoadSpin, std::clamp(m_data.ArbLoadCount, 0, kLongArbLoadMax));
  grid_.Apply(m_data.ArbLoadCount);
  UpdateButtons();
}

// Delete needs a valid positive count in the edit and an enabled grid. Insert also needs the
// current row not to be the last counted load: with n = 3 and the current entry 2 it is disabled.
// OnInsert refuses such a selection in the same way.
void CLongLoadDlg::UpdateButtons() {
  bool valid = false;
  const int n = CountInEdit(*this, IdcLoadCount, 0, kLongArbLoadMax, valid);
  const bool rows = valid && n > 0 && grid_.Enabled();
  EnableItem(IdcLoadDelete, rows);
  EnableItem(IdcLoadInsert, rows && grid_.CurrentEntry() != n - 1);
}

// A valid count that differs from the one applied goes through Change first, so the rows that stay
// keep what was typed. An invalid count is still stored as CountInEdit returns it, without
// changing the grid. Read then zeroes every entry from the count on.
void CLongLoadDlg::ReadControls() {
  bool valid = false;
  m_data.ArbLoadCount = CountInEdit(*this, IdcLoadCount, 0, kLongArbLoadMax, valid);
  if (valid && m_data.ArbLoadCount != grid_.Applied()) grid_.Change(m_data.ArbLoadCount);
  grid_.Read(m_data.ArbLoadCount);
}

// Any end code other than OK closes without reading anything. On OK the steps run in this order:
// validate the count, apply it (the user may refuse), read, then check each load. The first load
// refused by CheckLongLoads is selected, using its nonzero code as the grid column.
int CLongLoadDlg::SaveAndClose(int endCode) {
  if (endCode != kIdOk) {
    figure_.reset();
    EndDialog(endCode);
    return 1;
  }
  bool valid = false;
  const int n = CountInEdit(*this, IdcLoadCount, 0, kLongArbLoadMax, valid);
  if (!valid) {
    NumEdit(IdcLoadCount).Validate("任意荷重数");
    SetFocusItem(IdcLoadCount);
    return 0;
  }
  // A lowered count typed but not yet applied asks before its loads go.
  if (!ChangeCount(n)) {
    SetFocusItem(IdcLoadCount);
    return 0;
  }
  ReadControls();
  // The min keeps the loop inside the load arrays even if the stored count is larger.
  for (int i = 0; i < std::min(m_data.ArbLoadCount, kLongArbLoadMax); ++i) {
    std::string message, caption;
    const int code = CheckLongLoads(m_data, i, message, caption);
    if (code == 0) continue;
    ShowMessageBox(message, caption, kBoxIconWarning, this);
    grid_.Select(code, i, m_data.ArbLoadCount);
    return 0;
  }
  figure_.reset();
  EndDialog(endCode);
  return 1;
}

// The buttons are updated even when the user keeps the loads, because the edit then shows the
// count applied before.
bool CLongLoadDlg::ChangeCount(int n) {
  const bool changed = ChangeLongCount(*this, NumEdit(IdcLoadCount), grid_, n, "任意荷重");
  UpdateButtons();
  return changed;
}

// The record is read before the shift so that typed values move with their rows. Example: n = 5
// with loads 1..2 selected gives first 1 and size 2; loads 3 and 4 move to 1 and 2, and loads 3
// and 4 become 0, while the count stays 5.
void CLongLoadDlg::OnDelete() {
  if (Ask(LoadStr(61526), "削除確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) {
    SetFocusItem(IdcLoadGrid);
    return;
  }
  ReadControls();
  const int n = m_data.ArbLoadCount;
  int first = 0, size = 0;
  if (!grid_.SelectedBlock(n, first, size)) return;
  grid_.ShiftUp(n, first, size);
  grid_.Apply(n);
  // Keeps the current column and moves to the row of the first shifted entry.
  grid_.Select(grid_.Grid().Controller().GetCurrentCell().col, first, n);
  UpdateButtons();
  RefreshFigure();
}

// The refusal test uses the count typed in the edit before anything is read. Example: n = 4 with
// load 3 selected gives 3 + 1 >= 4, which is refused. With first 1 and size 1, loads 1..2 move to
// 2..3, the old load 3 drops off, and load 1 becomes 0.
void CLongLoadDlg::OnInsert() {
  bool valid = false;
  const int n = CountInEdit(*this, IdcLoadCount, 0, kLongArbLoadMax, valid);
  int first = 0, size = 0;
  const bool block = grid_.SelectedBlock(n, first, size);
  if (first + size >= n) {
    ShowMessageBox(LoadStr(61528), LoadStr(61527), kBoxIconWarning, this);
    return;
  }
  ReadControls();
  if (!block) return;
  if (Ask("新規データを挿入してもよろしいですか？", "挿入確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return;
  grid_.ShiftDown(n, first, size);
  grid_.Apply(n);
  grid_.Select(grid_.Grid().Controller().GetCurrentCell().col, first, n);
  UpdateButtons();
  RefreshFigure();
}

// When OpenLongFigure refuses, it has already shown its message. Otherwise the controls are read
// so that the new window shows what was typed.
void CLongLoadDlg::ShowFigure() {
  if (!OpenLongFigure(*this, 2, figure_, figureLeft_, figureTop_)) return;
  ReadControls();
  RefreshFigure();
}

// The figure shows the loads as last read, the current row's load in red.
void CLongLoadDlg::RefreshFigure() {
  if (!figure_) return;
  figure_->m_longData = m_data;
  figure_->m_highlight = grid_.CurrentEntry();
  figure_->Refresh();
}

void CLongLoadDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && id == IdcLoadDelete) {
    OnDelete();
    return;
  }
  if (code == kNotifyClicked && id == IdcLoadInsert) {
    OnInsert();
    return;
  }
  if (code == kNotifyClicked && id == IdcLoadFigure) {
    ShowFigure();
    return;
  }
  // Typing in the count edit only updates the buttons; the rows follow once the edit is left or
  // the spin steps.
  if (id == IdcLoadCount && code == kNotifyEditChange) UpdateButtons();
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CLongLoadDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // When lParam is kIdCancel, no range message is shown for an invalid count. A valid count goes
  // through the spin's ApplyTyped, and false keeps the focus in the edit.
  if (msg == UM_EDITLEAVE && static_cast<int>(wParam) == IdcLoadCount) {
    bool valid = false;
    const int n = CountInEdit(*this, IdcLoadCount, 0, kLongArbLoadMax, valid);
    if (!valid && static_cast<int>(lParam) != kIdCancel) {
      char text[96];
      std::snprintf(text, sizeof text, "任意荷重数を %d～%2d の範囲で入力してください。", 0, kLongArbLoadMax);
      ShowMessageBox(text, "範囲外", kBoxIconInformation, this);
      SetFocusItem(IdcLoadCount);
    } else if (valid && !spin_->ApplyTyped(n)) {
      SetFocusItem(IdcLoadCount);
    }
    UpdateButtons();
    return 0;
  }
  // Entering a cell updates the column's hint, the insert button (which depends on the current
  // row) and the figure's highlighted load.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcLoadGrid) {
    const int col = GridParamLow(lParam);
    std::string hint;
    if (col == 1) hint = LoadStr(61672);
    if (col == 2) hint = LoadStr(61673);
    if (col == 3) hint = FormatString(61674, 0.0, IntensityMax(units_));
    if (col == 4) hint = FormatString(61675, 0.0, IntensityMax(units_));
    if (!hint.empty()) SetHintText(hint.c_str());
    UpdateButtons();
    RefreshFigure();
    return 0;
  }
  if (msg == UM_FIGURECLOSED) {
    ForgetLongFigure(lParam, figure_, figureLeft_, figureTop_);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// A refused load: its cell (col: CheckLongLoads' code).
void CLongLoadDlg::FocusField(const FieldFocus& f) {
  // Used only with a positive count; the row is clamped to the last counted load and the column is
  // at least 1.
  if (f.item == IdcLoadGrid && f.row >= 0 && m_data.ArbLoadCount > 0)
    grid_.Select(std::max(f.col, 1), std::min(f.row, m_data.ArbLoadCount - 1), m_data.ArbLoadCount);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
