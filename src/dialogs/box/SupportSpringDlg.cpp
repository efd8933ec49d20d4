/*
 * Edits pile support springs. A pile count in an edit with a spin decides how many grid rows are
 * live, each holding a pile's distance and vertical and horizontal spring constants. A strip draws
 * the wall axes, rigid zones and pile positions. applied_ holds the count last shown in the grid:
 * -1 forces a full rebuild and 0 means no piles. ApplyCount, ChangeCount and CountInEdit keep the
 * edit, the rows and the grid's enabled state in step. Insert and delete first apply the typed
 * count, read the grid into m_data, shift the arrays and redraw rows. OK applies the count, reads
 * and checks the piles, and flags results only on change.
 */
#include "dialogs/box/SupportSpringDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/DisabledGridClick.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Rows 0 to 2 are header rows, merged per column in BuildGrid, so pile i sits in row kFirstPileRow
// + i.
constexpr int kFirstPileRow = 3;  // grid row of pile 1

constexpr ControlTemplate kSupportSpringControls[] = {
    {-1, ControlKind::Label, "杭本数：", 0, 7, 9, 36, 12},
    {IdcPileCount, ControlKind::Edit, "", kStyleRight, 44, 9, 24, 12},
    {IdcPileSpin, ControlKind::Spin, "", 0, 68, 9, 10, 12},
    {-1, ControlKind::Label, "本", 0, 82, 9, 12, 12},
    {IdcPileInsert, ControlKind::PushButton, "挿入(&I)", 0, 104, 8, 40, 14},
    {IdcPileDelete, ControlKind::PushButton, "削除(&D)", 0, 148, 8, 40, 14},
    {IdcPileGrid, ControlKind::Frame, "", kStyleBorder, 7, 27, 182, 176},
    {IdcPilePicture, ControlKind::Picture, "", kStyleBorder, 196, 27, 150, 110},
    {IdcPileStrip, ControlKind::Frame, "", kStyleBorder, 196, 143, 150, 60},
    {IdcPilePrev, ControlKind::PushButton, "前(&<)", 0, 146, 210, 46, 14},
    {IdcPileNext, ControlKind::PushButton, "次(&>)", 0, 196, 210, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 250, 210, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 300, 210, 46, 14},
};

constexpr DialogTemplate kSupportSpringTemplate = {"支持条件（支点バネ）", 353, 242, "ＭＳ Ｐゴシック", 9, 0, kSupportSpringControls};

}  // namespace

// The strip paints itself through the dialog.
class CSupportSpringDlg::Strip : public ControlHandler {
 public:
  explicit Strip(CSupportSpringDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    dlg_.DrawStrip(dc, client);
    return true;
  }

 private:
  // A reference to the dialog that creates it in OnInitDialog.
  CSupportSpringDlg& dlg_;
};

// units_ is fixed at construction. The value 1 selects the tf/m headings, formats and limits
// everywhere they appear.
CSupportSpringDlg::CSupportSpringDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kSupportSpringTemplate, host, {IdcPilePrev, IdcPileNext, 0}), units_(GetUnitSystem()) {}

CSupportSpringDlg::~CSupportSpringDlg() {
  // The click handler is released before the grid it was built on.
  gridClick_.reset();
  grid_.reset();
}

int CSupportSpringDlg::PrevCommand() { return boxcmd::BeforeSupportCommand(); }
int CSupportSpringDlg::NextCommand() { return boxcmd::kEarthPressure; }

void CSupportSpringDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // The axis range bounds the distance column and scales the strip, so it is fetched before
  // BuildGrid.
  GetWallAxisRange(axisFirst_, axisLast_);
  SetHint(IdcPileCount, FormatString(61533, 1, kMaxPiles));
  AttachButton(IdcPileInsert, LoadStr(61535));
  AttachButton(IdcPileDelete, LoadStr(61534));
  spin_ = std::make_unique<CNumSpin>();
  spin_->Attach(*this, IdcPileSpin);
  SetSpinRange(IdcPileSpin, 1, kMaxPiles);
  // The rows follow the spin at once, not only after the count edit is left.
  spin_->onStep = [this](int n) { return ChangeCount(n); };
  spin_->keysTo = IdcPileGrid;
  strip_ = std::make_unique<Strip>(*this);
  strip_->Attach(*this, IdcPileStrip);
  BuildGrid();
  // Set only after BuildGrid because it needs the grid pointer. The lambda reads applied_ at call
  // time, not its value now.
  spin_->entries = {grid_.get(), kFirstPileRow, 1, false, [this] { return applied_; }};
  gridClick_ = std::make_unique<CDisabledGridClick>(*grid_, [this](GridCell cell) { return OnDisabledGridClick(cell); });
  gridClick_->Attach(*this, IdcPileGrid);
  ShowValues();
  // Snapshot after ShowValues, for the change test in SaveAndClose.
  m_dataAtInit = m_data;
  picture_.Attach(*this, IdcPilePicture);
  picture_.LoadMetafile("METAFILE", 150);
  SetFocusItem(IdcPileCount);
}

void CSupportSpringDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableColLimits(1);
  // Rows for all kMaxPiles piles exist from the start; ShowPileRow blanks and locks the ones
  // beyond the count.
  grid_->CreateFromItem(*this, IdcPileGrid, 4, kFirstPileRow + kMaxPiles, 1, kFirstPileRow);
  CellGridModel& m = grid_->Model();
  const int charWidth = m.GetFontHeight() / 2 + 1;
  const int widths[] = {3, 8, 13, 13};
  for (int c = 0; c < 4; ++c) m.SetColWidth(c, widths[c] * charWidth);
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, m.GetFontHeight() + 2);
  const bool conv = units_ == 1;
  const char* headers[] = {"No", "距離\nＬ_i\n(m)", conv ? "鉛直支点バネ\nＫ_v\n(tf/m)" : "鉛直支点バネ\nＫ_v\n(kN/m)",
                           conv ? "水平支点バネ\nＫ_h\n(tf/m)" : "水平支点バネ\nＫ_h\n(kN/m)"};
  for (int c = 0; c < 4; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
    m.MergeCells(c, 0, c, kFirstPileRow - 1);
  }
  // tf/m allows up to 99999.9 with format +7.1lf; kN/m allows up to 999999.9 with +8.1lf.
  const double springMax = conv ? 99999.9 : 999999.9;
  m.SetColLimits(1, axisFirst_, axisLast_);
  // The vertical spring must be at least 0.1, while the horizontal one may be zero.
  m.SetColLimits(2, 0.1, springMax);
  m.SetColLimits(3, 0.0, springMax);
  for (int i = 0; i < kMaxPiles; ++i) {
    const int r = kFirstPileRow + i;
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellFormat(1, r, "+6.3lf");
    m.SetCellFormat(2, r, conv ? "+7.1lf" : "+8.1lf");
    m.SetCellFormat(3, r, conv ? "+7.1lf" : "+8.1lf");
    for (int c = 1; c < 4; ++c) m.SetCellAlign(c, r, kAlignRight);
  }
  grid_->Refresh();
}

void CSupportSpringDlg::ShowValues() {
  // A project without piles shows an empty count (the count's range starts at one).
  NumEdit(IdcPileCount).SetInt(m_data.PileCount, "%2d", 1, kMaxPiles);
  if (m_data.PileCount == 0) SetItemText(IdcPileCount, "");
  // The spin cannot show 0, so a count of 0 sets it to 1 while the edit stays empty.
  SetSpinPosition(IdcPileSpin, std::clamp(m_data.PileCount, 1, kMaxPiles));
  // Forces ApplyCount to rebuild every row from m_data instead of comparing with the old count.
  applied_ = -1;
  ApplyCount(m_data.PileCount);
}

void CSupportSpringDlg::ShowPileRow(int pile, bool filled) {
  CellGridModel& m = grid_->Model();
  const int r = kFirstPileRow + pile;
  if (filled) {
    m.SetCellText(0, r, std::to_string(pile + 1));
    // Made editable again, since blanking a row earlier set its cells read-only.
    for (int c = 1; c < 4; ++c) m.SetCellType(c, r, kCellEdit, 0);
    m.SetCellDouble(1, r, m_data.PileX[pile]);
    m.SetCellDouble(2, r, m_data.PileKv[pile]);
    m.SetCellDouble(3, r, m_data.PileKh[pile]);
  } else {
    for (int c = 0; c < 4; ++c) m.SetCellText(c, r, "");
    for (int c = 1; c < 4; ++c) m.SetCellReadOnly(c, r);
  }
}

void CSupportSpringDlg::ApplyCount(int n) {
  n = std::clamp(n, 0, kMaxPiles);
  const int c = applied_;
  // A full rebuild happens when nothing valid has been applied yet. Otherwise only the rows that
  // change are touched: from 5 to 3, rows of piles 3 and 4 are blanked and a cursor below is
  // pulled up to pile 2's row.
  if (c < 0 || c == 0 || c > kMaxPiles) {
    for (int i = 0; i < kMaxPiles; ++i) ShowPileRow(i, i < n);
  } else if (n < c) {
    for (int i = n; i < c; ++i) ShowPileRow(i, false);
    const GridCell cur = grid_->Controller().GetCurrentCell();
    if (cur.row >= kFirstPileRow + n && n > 0) grid_->Controller().GoToCell(cur.col, kFirstPileRow + n - 1);
  } else if (n > c) {
    // Only the rows that join take their values from the record (values hidden by an
    // earlier decrease come back); the rows above keep what was typed into them.
    for (int i = c; i < n; ++i) ShowPileRow(i, true);
  }
  // Only a zero count during a full rebuild disables the grid.
  if (n == 0 && c < 0) Dialog::EnableItem(IdcPileGrid, false);
  if (n > 0) {
    if (!IsItemEnabled(IdcPileGrid)) {
      Dialog::EnableItem(IdcPileGrid, true);
      grid_->Controller().GoToCell(1, kFirstPileRow);
    }
    // A zero count leaves applied_ as it was, except in a rebuild, where it becomes 0.
    applied_ = n;
  } else if (c < 0) {
    applied_ = 0;
  }
  grid_->Refresh();
  UpdateButtons();
  // The strip shows the live pile dots, so it is repainted.
  RepaintItem(IdcPileStrip);
}

// A click into the grid while it waits for a count (disabled): with a valid count in the edit
// the count is applied, the grid takes the focus and the clicked cell, kept within the pile
// rows and data columns, becomes current.
bool CSupportSpringDlg::OnDisabledGridClick(GridCell cell) {
  bool valid = false;
  const int n = CountInEdit(valid);
  // With an invalid count the click is left unhandled by returning false.
  if (!valid) return false;
  if (n != applied_ || !IsItemEnabled(IdcPileGrid)) ApplyCount(n);
  Dialog::EnableItem(IdcPileGrid, true);
  SetFocusItem(IdcPileGrid);
  // With n = 4, a click on header cell (0, 0) lands on column 1, row 3, and a click below the last
  // pile lands on row 3 + 4 - 1 = 6.
  grid_->Controller().GoToCell(std::clamp(cell.col, 1, 3), std::clamp(cell.row, kFirstPileRow, kFirstPileRow + n - 1));
  grid_->Refresh();
  UpdateButtons();
  return true;
}

bool CSupportSpringDlg::PileHoldsData(int pile) const {
  // Reads the grid, so unsaved typing counts as data. Any non-zero cell among the three makes the
  // pile hold data.
  for (int c = 1; c < 4; ++c)
    if (IsNonZero(grid_->Controller().GetCellDouble(c, kFirstPileRow + pile))) return true;
  return false;
}

bool CSupportSpringDlg::ChangeCount(int n) {
  // Asks AgreeToLowerCount with the applied count and a per-pile data test. On refusal nothing
  // changes and false goes back to the spin or caller.
  if (!AgreeToLowerCount(*this, NumEdit(IdcPileCount), "杭", n, applied_, IsItemEnabled(IdcPileGrid),
                         [this](int pile) { return PileHoldsData(pile); }))
    return false;
  NumEdit(IdcPileCount).SetIntValue(n);
  ApplyCount(n);
  return true;
}

int CSupportSpringDlg::CountInEdit(bool& valid) {
  const std::string text = ItemText(IdcPileCount);
  const int n = NumEdit(IdcPileCount).GetInt();
  // An empty edit is invalid whatever GetInt yields; valid means 1 to kMaxPiles.
  valid = !text.empty() && n >= 1 && n <= kMaxPiles;
  return n;
}

void CSupportSpringDlg::UpdateButtons() {
  bool valid = false;
  const int n = CountInEdit(valid);
  const GridCell cur = grid_->Controller().GetCurrentCell();
  Dialog::EnableItem(IdcPileDelete, valid);
  // Insert is off on the last pile row; for example, with n = 4 it is off on row 6.
  Dialog::EnableItem(IdcPileInsert, valid && cur.row != kFirstPileRow + n - 1);
}

void CSupportSpringDlg::ReadGrid() {
  // Uses m_data.PileCount, not the edit, so callers set the count first. Piles beyond it are
  // zeroed in the record.
  const int n = std::min(m_data.PileCount, kMaxPiles);
  for (int i = 0; i < kMaxPiles; ++i) {
    const int r = kFirstPileRow + i;
    m_data.PileX[i] = i < n ? grid_->Controller().GetCellDouble(1, r) : 0.0;
    m_data.PileKv[i] = i < n ? grid_->Controller().GetCellDouble(2, r) : 0.0;
    m_data.PileKh[i] = i < n ? grid_->Controller().GetCellDouble(3, r) : 0.0;
  }
}

void CSupportSpringDlg::SelectCell(int col, int pile) {
  // A disabled grid is first filled with the record's count so that the target row is live.
  if (!IsItemEnabled(IdcPileGrid)) ApplyCount(m_data.PileCount);
  SetFocusItem(IdcPileGrid);
  grid_->Controller().GoToCell(col, kFirstPileRow + pile);
  grid_->Refresh();
}

// Turns the cursor and selection into a pile index and block size clipped to the count in the
// edit. Selection rows 5 to 7 with n = 6 give first 2 and size min(3, 4) = 3. It fails when the
// block starts in the headers or past the count.
bool CSupportSpringDlg::SelectedBlock(int& first, int& size) const {
  const GridCell cur = grid_->Controller().GetCurrentCell();
  const GridRect sel = grid_->Controller().GetSelection();
  const int top = std::min(cur.row, sel.top);
  bool valid = false;
  const int n = const_cast<CSupportSpringDlg*>(this)->CountInEdit(valid);
  first = top - kFirstPileRow;
  size = std::max(1, sel.bottom - sel.top + 1);
  size = std::min(size, n - first);
  return first >= 0 && size > 0;
}

void CSupportSpringDlg::OnDelete() {
  // On "no" the focus goes back to the grid and nothing changes.
  if (Ask(LoadStr(61526), "削除確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) {
    SetFocusItem(IdcPileGrid);
    return;
  }
  bool valid = false;
  const int count = CountInEdit(valid);
  // The rows shown are those of the count applied last; a count in the edit that was not
  // applied yet is applied first, so that the grid, the rows read and the count saved agree.
  if (!valid || !ChangeCount(count)) return;
  m_data.PileCount = count;
  ReadGrid();
  int first = 0, size = 0;
  if (!SelectedBlock(first, size)) return;
  const int n = m_data.PileCount;
  // Shifts later piles up by size and zeroes the tail. With n = 5, first 1 and size 2, piles 3 and
  // 4 move to 1 and 2, and 3 and 4 are cleared. The count stays 5, so those rows remain as zero
  // rows.
  for (int i = first; i < n; ++i) {
    const int from = i + size;
    m_data.PileX[i] = from < n ? m_data.PileX[from] : 0.0;
    m_data.PileKv[i] = from < n ? m_data.PileKv[from] : 0.0;
    m_data.PileKh[i] = from < n ? m_data.PileKh[from] : 0.0;
  }
  for (int i = first; i < n; ++i) ShowPileRow(i, true);
  SelectCell(1, first);
}

void CSupportSpringDlg::OnInsert() {
  bool valid = false;
  const int n = CountInEdit(valid);
  int first = 0, size = 0;
  const bool block = SelectedBlock(first, size);
  // A block reaching the last pile would push everything out, so it is refused before any count is
  // applied.
  if (block && first + size >= n) {
    const std::string text = LoadStr(61528);  // a copy: LoadStr reuses one buffer
    ShowMessageBox(text, LoadStr(61527), kBoxIconWarning, this);
    return;
  }
  if (!valid || !ChangeCount(n)) return;  // as for 削除
  m_data.PileCount = n;
  ReadGrid();
  if (!block) return;
  std::string message, field;
  bool dropsData = false;
  // Each of the last size piles, which the shift pushes out, is checked; a 0 from
  // CheckSupportSprings for any of them triggers the question.
  for (int i = n - size; i < n; ++i)
    if (CheckSupportSprings(m_data, i, message, field) == 0) dropsData = true;
  const std::string question = LoadStr(61529);
  if (dropsData && Ask(question, LoadStr(61527), kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return;
  // Copies from the end downward so no source is overwritten before it is read. With n = 5, first
  // 1 and size 2, piles 2 and 1 go to 4 and 3, then piles 1 and 2 are zeroed.
  for (int i = n - 1; i >= first + size; --i) {
    m_data.PileX[i] = m_data.PileX[i - size];
    m_data.PileKv[i] = m_data.PileKv[i - size];
    m_data.PileKh[i] = m_data.PileKh[i - size];
  }
  for (int i = first; i < first + size; ++i) m_data.PileX[i] = m_data.PileKv[i] = m_data.PileKh[i] = 0.0;
  for (int i = first; i < n; ++i) ShowPileRow(i, true);
  SelectCell(1, first);
}

void CSupportSpringDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && id == IdcPileInsert) {
    OnInsert();
    return;
  }
  if (code == kNotifyClicked && id == IdcPileDelete) {
    OnDelete();
    return;
  }
  // Typing in the count only updates the buttons. The rows follow when the edit is left or the
  // spin steps.
  if (id == IdcPileCount && code == kNotifyEditChange) UpdateButtons();
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CSupportSpringDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_EDITLEAVE && static_cast<int>(wParam) == IdcPileCount) {
    bool valid = false;
    const int n = CountInEdit(valid);
    // With lParam equal to kIdCancel the range message is skipped.
    if (!valid && static_cast<int>(lParam) != kIdCancel) {
      char text[96];
      std::snprintf(text, sizeof text, "杭本数を %d～%2d の範囲で入力してください。", 1, kMaxPiles);
      ShowMessageBox(text, "範囲外", kBoxIconInformation, this);
      SetFocusItem(IdcPileCount);
    } else if (valid && !spin_->ApplyTyped(n)) {
      SetFocusItem(IdcPileCount);
    }
    UpdateButtons();
    return 0;
  }
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcPileGrid) {
    const int col = GridParamLow(lParam);
    const double springMax = units_ == 1 ? 99999.9 : 999999.9;
    std::string hint;
    if (col == 1) hint = FormatString(61532, axisFirst_, axisLast_);
    if (col == 2) hint = FormatString(61530, 0.1, springMax);
    if (col == 3) {
      char text[128];
      std::snprintf(text, sizeof text, "水平支点ﾊﾞﾈ定数を %3.1lf～%8.1lf の範囲で入力してください。", 0.0, springMax);
      hint = text;
    }
    SetHintText(hint.c_str());
    UpdateButtons();
    // Repainted so that the current pile's dot takes the highlight colour.
    RepaintItem(IdcPileStrip);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

int CSupportSpringDlg::ValidateInput() {
  // With no piles there is nothing to check.
  if (m_data.PileCount == 0) return 1;
  int row = 0, sorted = 0;
  std::string message, field;
  const AskYesNo ask = [this](const std::string& question) {
    return Ask(question, "杭位置", kBoxIconQuestion | kBoxYesNo) == kAnswerYes;
  };
  // CheckPiles may ask through the callback and may reorder m_data. sorted == 1 shows the
  // reordered record in the rows before the notice.
  const int code = CheckPiles(m_data, row, sorted, message, field, 0, ask);
  if (sorted == 1)
    for (int i = 0; i < m_data.PileCount; ++i) ShowPileRow(i, true);
  if (code == 0) {
    if (sorted == 1) ShowMessageBox("データの順序を昇順に並び替えて保存します。", "データ", kBoxIconInformation, this);
    return 1;
  }
  // sorted == 2 without a message only selects the distance cell of the reported row.
  if (sorted == 2 && message.empty()) {
    SelectCell(1, row);
    return 0;
  }
  ShowMessageBox(message, field, kBoxIconWarning, this);
  if (code == IdcPileCount) {
    SetFocusItem(IdcPileCount);
  } else {
    // Codes 1 to 3 name a column and other codes fall back to column 1. The row is clamped to a
    // pile index.
    SelectCell(code >= 1 && code <= 3 ? code : 1, std::clamp(row, 0, kMaxPiles - 1));
  }
  return 0;
}

int CSupportSpringDlg::SaveAndClose(int endCode) {
  bool valid = false;
  const int n = CountInEdit(valid);
  // none means an empty edit with no positive count ever applied, which saves zero piles.
  const bool none = ItemText(IdcPileCount).empty() && applied_ <= 0;
  if (!valid && !none) {
    // The count's own message; the dialog stays open on it.
    NumEdit(IdcPileCount).Validate("杭本数");
    SetFocusItem(IdcPileCount);
    return 0;
  }
  if (valid && !ChangeCount(n)) {
    SetFocusItem(IdcPileCount);
    return 0;
  }
  m_data.PileCount = none ? 0 : n;
  // A disabled grid holds no edits, so the record keeps its values.
  if (IsItemEnabled(IdcPileGrid)) ReadGrid();
  if (!ValidateInput()) return 0;
  if (m_data.PileCount != m_dataAtInit.PileCount || DoublesDiffer(m_data.PileX, m_dataAtInit.PileX, kMaxPiles) ||
      DoublesDiffer(m_data.PileKv, m_dataAtInit.PileKv, kMaxPiles) ||
      DoublesDiffer(m_data.PileKh, m_dataAtInit.PileKh, kMaxPiles))
    InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

void CSupportSpringDlg::DrawStrip(DeviceContext& dc, const Rect& client) {
  // One pixel wider on each side than the client area.
  const Rect area{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
  dc.FillRect(area, Rgb(255, 255, 255));
  const int fh = std::max(8, DialogFont().height);
  // Margins of fh across and 2/3 fh up and down; fh = 12 gives 12 and 8.
  const Rect r{area.left + fh, area.top + fh * 2 / 3, area.right - fh, area.bottom - fh * 2 / 3};
  const double span = axisLast_ - axisFirst_;
  if (span <= 0.0 || r.Width() <= 0) return;
  // Maps a distance linearly into r, rounded. Axes 0 to 10 on a 100-pixel width put 2.5 at r.left
  // + 25.
  auto X = [&](double x) { return r.left + static_cast<int>((x - axisFirst_) / span * r.Width() + 0.5); };
  dc.SelectPen(Pen{PenStyle::Solid, 1, Rgb(0, 0, 0)});
  dc.MoveTo({r.left, r.bottom});
  dc.LineTo({r.right, r.bottom});
  dc.MoveTo({r.left, r.top});
  dc.LineTo({r.left, r.bottom});
  dc.MoveTo({r.right, r.top});
  dc.LineTo({r.right, r.bottom});
  // The middle walls stand at the first wall axis plus the spans of the cells left of them.
  const int cells = std::clamp(GetCellCount(), 1, 3);
  double middle[2] = {};
  double x = axisFirst_;
  for (int cell = 0; cell + 1 < cells; ++cell) {
    x += DimBox.AxisSpan[cell];
    middle[cell] = x;
    dc.MoveTo({X(x), r.top});
    dc.LineTo({X(x), r.bottom});
  }
  if (GetRigidZoneFlag() == 1) {
    // The bottom slab's rigid zones (end slots 10 to 15) as thick stretches along its edge:
    // from each outer wall axis inward, and on both sides of each middle wall.
    const double* rz = DimBox.DimRigid;
    // The previous pen, returned here, is selected again after the zones are drawn.
    const Pen thin = dc.SelectPen(Pen{PenStyle::Solid, std::max(1, fh / 4), Rgb(0, 0, 0)});
    auto zone = [&](double from, double to) {
      // Zero-length zones draw nothing.
      if (!IsNonZero(to - from)) return;
      dc.MoveTo({X(from), r.bottom});
      dc.LineTo({X(to), r.bottom});
    };
    zone(axisFirst_, axisFirst_ + rz[10]);
    zone(axisLast_ - rz[11], axisLast_);
    for (int wall = 0; wall + 1 < cells; ++wall) zone(middle[wall] - rz[12 + 2 * wall], middle[wall] + rz[13 + 2 * wall]);
    dc.SelectPen(thin);
  }
  bool valid = false;
  const int n = CountInEdit(valid);
  if (!valid) return;
  // The pile in the current grid row is drawn red; the others are drawn blue.
  const int current = grid_->Controller().GetCurrentCell().row - kFirstPileRow;
  const int radius = std::max(2, fh / 3);
  for (int i = 0; i < n; ++i) {
    const double px = grid_->Controller().GetCellDouble(1, kFirstPileRow + i);
    // Piles outside the axis range, tolerance allowed, are not drawn.
    if (!InRangeTol(px, axisFirst_, axisLast_)) continue;
    const Colour c = i == current ? Rgb(255, 0, 0) : Rgb(0, 0, 255);
    dc.SelectPen(Pen{PenStyle::Null, 0, c});
    dc.SelectBrush(Brush{BrushStyle::Solid, c});
    dc.Ellipse({X(px) - radius, r.bottom - radius, X(px) + radius, r.bottom + radius});
  }
}

// A refused pile: its cell (the count is focused as a plain control).
void CSupportSpringDlg::FocusField(const FieldFocus& f) {
  // A column of 1 to 3 is kept, otherwise column 1 is used, and the row is clamped to a pile
  // index.
  if (f.item == IdcPileGrid && f.row >= 0)
    SelectCell(f.col >= 1 && f.col <= 3 ? f.col : 1, std::clamp(f.row, 0, kMaxPiles - 1));
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
