/*
 * Edits the load cases under study as a grid: column 0 holds row headers, and each column from 1
 * on is one case, with ○/× marks choosing its loads and a factor row below them. A count edit with
 * a spin, a case-name edit, block buttons, automatic creation and a live-load recalculation act on
 * the grid. OnInitDialog builds the grid, shows m_data and takes the m_dataAtInit snapshot. The
 * name edit follows the current column through the grid's cell enter and leave messages.
 * SaveAndClose reads the grid back into m_data, checks it and compares it with the snapshot to
 * decide between invalid results and a plain modification.
 */
#include "dialogs/box/LoadCaseDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/LoadCaseOps.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/InputLimits.h"
#include "model/DocumentCore.h"
#include "model/ForceTable.h"
#include "model/LoadInputTLoad.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Dialog-unit y of the row of buttons along the bottom.
constexpr int kBtnY = 296;
// Dialog-unit x of the buttons to the right of the grid.
constexpr int kSideX = 318;

// Each entry reads id, kind, text, style, x, y, width, height; labels take id -1 because nothing
// addresses them.
constexpr ControlTemplate kLoadCaseControls[] = {
    {-1, ControlKind::Label, "検討荷重ｹｰｽ数：", 0, 7, 9, 64, 12},
    {IdcCaseCount, ControlKind::Edit, "", kStyleRight, 74, 8, 24, 12},
    {IdcCaseSpin, ControlKind::Spin, "", 0, 99, 8, 10, 12},
    {IdcCaseFixedNames, ControlKind::CheckBox, "荷重ｹｰｽ名称固定", 0, 122, 8, 90, 12},
    {-1, ControlKind::Label, "荷重ｹｰｽ名称：", 0, 7, 25, 64, 12},
    {IdcCaseName, ControlKind::Edit, "", 0, 74, 24, 236, 12},
    {IdcCaseGrid, ControlKind::Frame, "", kStyleBorder, 7, 42, 303, 232},
    {IdcCaseInsert, ControlKind::PushButton, "挿入(&I)", 0, kSideX, 42, 58, 14},
    {IdcCaseDelete, ControlKind::PushButton, "削除(&D)", 0, kSideX, 60, 58, 14},
    {IdcCaseMoveLeft, ControlKind::PushButton, "左移動(&L)", 0, kSideX, 78, 58, 14},
    {IdcCaseMoveRight, ControlKind::PushButton, "右移動(&R)", 0, kSideX, 96, 58, 14},
    {IdcCaseRegenOnShape, ControlKind::CheckBox, "自動作成された活荷重の再計算をボックス形状変更時に行う", 0, 7, 278, 303, 12},
    {IdcCaseResetCols, ControlKind::PushButton, "列初期化(&N)", 0, 7, kBtnY, 54, 14},
    {IdcCaseAuto, ControlKind::PushButton, "自動作成(&A)", 0, 65, kBtnY, 54, 14},
    {IdcCaseRecalc, ControlKind::PushButton, "活荷重再計算(&K)", 0, 123, kBtnY, 70, 14},
    {IdcCasePrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 202, kBtnY, 42, 14},
    {IdcCaseNext, ControlKind::PushButton, "次(&>)", 0, 248, kBtnY, 42, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 298, kBtnY, 38, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 340, kBtnY, 38, 14},
};

// The kDialogResizable flag is what makes OnSize re-lay the grid and the anchored controls.
constexpr DialogTemplate kLoadCaseTemplate = {"検討荷重ケースの設定", 385, 328, "ＭＳ Ｐゴシック", 9, kDialogResizable, kLoadCaseControls};

// How the controls follow a change of the dialog's size: the buttons along the bottom keep their
// distance to the bottom-right corner, those beside the grid to the right edge, the check box
// under the grid to the bottom edge (the grid itself grows, see OnSize).
struct Anchor {
  // A control id, paired with its anchoring type for AnchorItem.
  int id;
  // Going by the table and the comment above: 1 keeps the distance to the right edge, 2 to the
  // bottom edge and 3 to both.
  int type;
};
constexpr Anchor kAnchors[] = {
    {kIdOk, 3},           {kIdCancel, 3},         {IdcCaseResetCols, 3}, {IdcCaseAuto, 3},
    {IdcCasePrev, 3},     {IdcCaseNext, 3},       {IdcCaseRecalc, 3},    {IdcCaseInsert, 1},
    {IdcCaseDelete, 1},   {IdcCaseMoveLeft, 1},   {IdcCaseMoveRight, 1}, {IdcCaseRegenOnShape, 2},
};

// Row 0 is the case-number header and the rows below it hold the marks and the factor; rows run
// 0..20.
constexpr int kLoadCaseRows = 21;
// One more than the case maximum because column 0 holds the row headers.
constexpr int kLoadCaseCols = kLoadCaseMax + 1;
// Background of the import rows that LockImportRows makes read-only.
constexpr GridColor kButtonFace = GridRgb(240, 240, 240);
constexpr GridColor kLoadCaseWhite = GridRgb(255, 255, 255);

// Returns the string-table id of the hint for a grid row, with several rows sharing one id. Row 0
// and the factor row are handled by the UM_GRIDCELLENTER caller before this is asked.
int RowHint(int row) {
  if (row <= 2) return 61609;
  if (row <= 4) return 61610;
  if (row <= 6) return 61611;
  if (row <= 13) return 61612;
  if (row <= 16) return 61613;
  return 61696;
}

}  // namespace

// The Prev and Next ids are handed to the base, which drives navigation through PrevCommand and
// NextCommand.
CLoadCaseDlg::CLoadCaseDlg(const BoxDialogHost& host) : CBoxInputDlg(kLoadCaseTemplate, host, {IdcCasePrev, IdcCaseNext, 0}) {}

// Explicit reset destroys the grid window object inside this body, before the base dialog's
// destructor runs.
CLoadCaseDlg::~CLoadCaseDlg() { grid_.reset(); }

// Without a box shape the live-load dialog comes next; with one, the outer-water dialog does.
int CLoadCaseDlg::NextCommand() { return HasBoxShape() == 1 ? boxcmd::kOuterWater : boxcmd::kLiveLoad; }

// The order matters here. The grid must exist before spin_.entries points at it, ShowValues must
// run before the snapshot so the snapshot equals what is shown, and gridRoom_ is taken before
// FitGrid shrinks the frame. initialised_ is set last so OnSize and OnFixedNames ignore calls made
// during setup.
void CLoadCaseDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  name_.Attach(*this, IdcCaseName);
  SetHint(IdcCaseCount, FormatString(61606, 1, kLoadCaseMax));
  SetHint(IdcCaseName, FormatString(61607, kTitleSize - 1));
  SetHint(IdcCaseFixedNames, LoadStr(61608));
  SetHint(IdcCaseResetCols, LoadStr(61604));
  SetHint(IdcCaseAuto, LoadStr(61605));
  SetHint(IdcCaseRecalc, "自動作成された活荷重の再計算を行います。");
  SetHint(IdcCaseRegenOnShape, "自動作成された活荷重の再計算をボックス形状変更時、及び土かぶり変更時に行う場合はチェックしてください。");
  SetHint(IdcCaseInsert, "選択行数分のデータを挿入します。");
  SetHint(IdcCaseDelete, "選択行を削除します。");
  SetHint(IdcCaseMoveLeft, "選択行を左へ移動します。");
  SetHint(IdcCaseMoveRight, "選択行を右へ移動します。");
  // The range matches the accepted count, 1..kLoadCaseMax.
  SetSpinRange(IdcCaseSpin, 1, kLoadCaseMax);
  spin_.Attach(*this, IdcCaseSpin);
  // The grid follows the spin at once: a user who clicks the arrow sees the column come or go,
  // not only after leaving the edit.
  spin_.onStep = [this](int n) { return ChangeCount(n); };
  spin_.keysTo = IdcCaseGrid;
  BuildGrid();
  // The cases are the grid's columns from 1 on, each entered from its first row of marks.
  spin_.entries = {grid_.get(), 1, 1, true, [this] { return applied_; }};
  ShowValues();
  m_dataAtInit = m_data;
  // The full frame rectangle is kept, so each resize fits the grid anew from the original room
  // rather than from an already shrunk grid.
  gridRoom_ = GetItemRect(IdcCaseGrid);
  FitGrid(gridRoom_);
  for (const Anchor& a : kAnchors) anchorRects_.push_back(GetItemRect(a.id));
  initialised_ = true;
  // Automatic creation needs a box shape, so the button is live only when one exists.
  Dialog::EnableItem(IdcCaseAuto, HasBoxShape() == 1);
  SetFocusItem(IdcCaseGrid);
  grid_->Controller().GoToCell(1, 1);
}

// Places the grid over the largest block of whole columns and rows that fits room (with the
// scroll bars the hidden ones need), so no column or row shows cut.
void CLoadCaseDlg::FitGrid(const Rect& room) {
  // Grid control position is set first, then layout metrics, then scroll bars.
  CellGridLayout& layout = grid_->Layout();
  // Moves the frame and then tells the layout the new window size at once, so GetExtent and the
  // scroll bars work from that size.
  auto place = [&](const Rect& r) {
    MoveItem(IdcCaseGrid, r);
    // The grid learns its new size at once (a window not shown yet hears of it only later).
    GridWindowMetrics metrics = layout.Metrics();
    metrics.windowWidth = r.Width();
    metrics.windowHeight = r.Height();
    layout.SetMetrics(metrics);
    grid_->Controller().RecalcScrollBars();
  };
  // Placing at the full room first makes the fitting loop measure against the current room.
  place(room);
  const int allCols = grid_->Model().GetColCount(), allRows = grid_->Model().GetRowCount();
  int cols = allCols, rows = allRows;
  // The two shrinks repeat until neither changes, because dropping rows can add a vertical scroll
  // bar that widens the extent and so needs fewer columns, and the reverse. At least one column
  // and one row always stay.
  for (bool changed = true; changed;) {
    changed = false;
    while (cols > 1 && layout.GetExtent(cols, rows).width > room.Width()) --cols, changed = true;
    while (rows > 1 && layout.GetExtent(cols, rows).height > room.Height()) --rows, changed = true;
  }
  const GridSize fit = layout.GetExtent(cols, rows);
  // The grid is anchored at the room's top-left with exactly the fitted size, which leaves any
  // surplus room empty.
  place(Rect{room.left, room.top, room.left + fit.width, room.top + fit.height});
  grid_->Refresh();
}

// Sizes arriving before initialisation are ignored, because anchorRects_ is still empty then.
void CLoadCaseDlg::OnSize(int width, int height) {
  CBoxInputDlg::OnSize(width, height);
  if (!initialised_) return;
  const Rect initial = InitialClientRect();
  // Offsets are measured from the first client size, so repeated resizes do not accumulate.
  const int dx = width - initial.Width(), dy = height - initial.Height();
  FitGrid(AnchoredRect(gridRoom_, 5, dx, dy, 9999, 9999));
  // anchorRects_ was filled in kAnchors order, so index i pairs each id with its saved rectangle.
  for (size_t i = 0; i < anchorRects_.size(); ++i) AnchorItem(kAnchors[i].id, anchorRects_[i], kAnchors[i].type);
}

// Sizes derive from the font. For a font height of 12, unit is 12/2+1 = 7, which gives a header
// column of 126, case columns of 42 and rows of 14.
void CLoadCaseDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableColLimits(1);
  grid_->CreateFromItem(*this, IdcCaseGrid, kLoadCaseCols, kLoadCaseRows, 1, 1);
  grid_->Controller().EnableToggleNotify(1);
  CellGridModel& m = grid_->Model();
  const int unit = m.GetFontHeight() / 2 + 1;
  for (int r = 0; r < kLoadCaseRows; ++r) m.SetRowHeight(r, m.GetFontHeight() + 2);
  m.SetColWidth(0, 18 * unit);
  for (int c = 1; c < kLoadCaseCols; ++c) {
    m.SetColWidth(c, 6 * unit);
    // The column limits keep a typed factor within the kLoadFactor range; the same range is
    // checked again in SaveAndClose.
    m.SetColLimits(c, limits::kLoadFactor.lo[0], limits::kLoadFactor.hi[0]);
  }
  // The two list entries are the only texts the toggle cells cycle through; ReadColumn recognises
  // exactly these.
  toggleList_ = m.AddList("×\n○", m.GetFontHeight() * 3);
  for (int r = 0; r < kLoadCaseRows; ++r) {
    m.SetCellText(0, r, CaseRowHeader(r));
    m.SetCellAlign(0, r, kAlignCenter);
  }
  for (int c = 1; c < kLoadCaseCols; ++c)
    for (int r = 0; r < kLoadCaseRows; ++r) m.SetCellAlign(c, r, r == kCaseRowFactor ? kAlignRight : kAlignCenter);
}

// The name is copied into a local buffer and terminated, because a full CaseName entry need not
// end with a zero byte. The name edit starts on case 0, matching the cell OnInitDialog goes to.
void CLoadCaseDlg::ShowValues() {
  NumEdit(IdcCaseCount).SetInt(m_data.CaseCount, "%2d", 1, kLoadCaseMax);
  SetSpinPosition(IdcCaseSpin, m_data.CaseCount);
  SetItemCheck(IdcCaseFixedNames, (m_data.FixedNames == 1) ? 1 : 0);
  SetItemCheck(IdcCaseRegenOnShape, (m_data.RegenOnShapeChange == 1) ? 1 : 0);
  // Recalculation is offered only while the live loads are marked as entered by hand.
  Dialog::EnableItem(IdcCaseRecalc, m_data.LiveLoadManual == 1);
  char name[kTitleSize];
  std::memcpy(name, m_data.CaseName[0], kTitleSize);
  name[kTitleSize - 1] = '\0';
  name_.SetText(name, "%50s");
  SetItemReadOnly(IdcCaseName, m_data.FixedNames == 1);
  applied_ = -1;
  ApplyCount(true);
}

// Case column c (1-based) shows case c - 1 of m_data.
void CLoadCaseDlg::ShowCase(int c) {
  CellGridModel& m = grid_->Model();
  char head[8];
  std::snprintf(head, sizeof head, "%d", c);
  m.SetCellText(c, 0, head);
  for (int r = 1; r <= kCaseSelectionRows; ++r) {
    m.SetCellType(c, r, kCellToggle, toggleList_);
    m.SetCellBkColor(c, r, kLoadCaseWhite);
    m.SetCellText(c, r, CaseSelection(m_data, c - 1, r) == 1 ? "○" : "×");
  }
  m.SetCellType(c, kCaseRowFactor, kCellEdit, 0);
  m.SetCellFormat(c, kCaseRowFactor, "+4.2f");
  m.SetCellDouble(c, kCaseRowFactor, m_data.Factor[c - 1]);
}

// Every row of a column beyond the count becomes read-only and blank, so hidden cases cannot be
// edited.
void CLoadCaseDlg::ClearCase(int c) {
  CellGridModel& m = grid_->Model();
  m.SetCellText(c, 0, "");
  for (int r = 1; r < kLoadCaseRows; ++r) {
    m.SetCellType(c, r, kCellReadOnly, 0);
    m.SetCellFormat(c, r, "");
    m.SetCellText(c, r, "");
    m.SetCellBkColor(c, r, kLoadCaseWhite);
  }
}

// The count is read from the edit, and out-of-range values change nothing. A forced rebuild or an
// unset applied_ redraws every column. For example, going from a=5 to n=3 clears columns 4 and 5
// and moves a cursor at (5,2) to (3,2). Growing shows the new columns from m_data, so marks typed
// into columns hidden earlier are not brought back.
void CLoadCaseDlg::ApplyCount(bool rebuild) {
  const int n = NumEdit(IdcCaseCount).GetInt();
  if (n < 1 || n > kLoadCaseMax) return;
  if (!rebuild && n == applied_) return;
  const int a = applied_;
  if (rebuild || a < 1 || a > kLoadCaseMax) {
    for (int c = 1; c < kLoadCaseCols; ++c) c <= n ? ShowCase(c) : ClearCase(c);
  } else if (n < a) {
    for (int c = n + 1; c <= a; ++c) ClearCase(c);
    const GridCell cur = grid_->Model().GetCurrentCell();
    if (cur.col > n) grid_->Controller().GoToCell(n, cur.row < 1 ? 1 : cur.row);
  } else {
    for (int c = a + 1; c <= n; ++c) ShowCase(c);
  }
  applied_ = n;
  // Locking runs after ShowCase because ShowCase makes the mark cells white toggles again.
  LockImportRows();
  grid_->Refresh();
}

// The rows of imported tables that hold no data cannot be toggled; their marks are kept.
void CLoadCaseDlg::LockImportRows() {
  CellGridModel& m = grid_->Model();
  for (int k = 0; k < kImportTableCount; ++k) {
    // A table whose first moment is zero counts as holding no data.
    if (IsNonZero(ImportForce[k].Moment[0][0])) continue;
    for (int c = 1; c <= applied_ && c < kLoadCaseCols; ++c) {
      m.SetCellReadOnly(c, kCaseRowFirstImport + k);
      m.SetCellBkColor(c, kCaseRowFirstImport + k, kButtonFace);
    }
  }
}

// c is the 0-based case index, so its column is c + 1. A cell with neither mark leaves the
// record's value unchanged.
void CLoadCaseDlg::ReadColumn(LoadCaseRecord& rec, int c) {
  for (int r = 1; r <= kCaseSelectionRows; ++r) {
    const std::string& text = grid_->Model().CellText(c + 1, r);
    if (text == "○") CaseSelection(rec, c, r) = 1;
    else if (text == "×") CaseSelection(rec, c, r) = 0;
  }
  // Through the controller: a factor still being typed counts (Enter in the grid is OK).
  rec.Factor[c] = grid_->Controller().GetCellDouble(c + 1, kCaseRowFactor);
}

void CLoadCaseDlg::ReadGrid(int n) {
  for (int c = 0; c < n && c < kLoadCaseMax; ++c) ReadColumn(m_data, c);
}

// Works on a copy: the current case's name is still only in the edit, because UM_GRIDCELLLEAVE has
// not stored it yet. It is placed in the copy so the check sees the name that would be hidden.
// holdsData reads each column into the copy and asks IsNewCase. A refusal returns false with
// m_data untouched.
bool CLoadCaseDlg::ChangeCount(int n) {
  if (n < 1 || n > kLoadCaseMax) return false;
  // The cases as shown: the columns of the grid over m_data, the current case named as the
  // name edit shows it.
  LoadCaseRecord shown = m_data;
  const int cur = CurrentCase();
  if (cur >= n && cur < applied_ && !(ItemCheck(IdcCaseFixedNames) == 1)) {
    std::memset(shown.CaseName[cur], 0, kTitleSize);
    CopyToBuffer(shown.CaseName[cur], kTitleSize, CutToBytes(name_.GetText(), kTitleSize - 1));
  }
  const auto holdsData = [&](int c) {
    ReadColumn(shown, c);
    return !IsNewCase(shown, c);
  };
  if (!AgreeToLowerCount(*this, NumEdit(IdcCaseCount), "検討荷重ケース", n, applied_, IsItemEnabled(IdcCaseGrid),
                         holdsData))
    return false;
  NumEdit(IdcCaseCount).SetIntValue(n);
  ApplyCount(false);
  return true;
}

// Column 0, the header column, maps to case 0 rather than to -1.
int CLoadCaseDlg::CurrentCase() const {
  const int col = grid_->Model().GetCurrentCell().col;
  return col < 1 ? 0 : col - 1;
}

void CLoadCaseDlg::ShowName(int c) {
  char name[kTitleSize];
  std::memcpy(name, m_data.CaseName[c], kTitleSize);
  name[kTitleSize - 1] = '\0';
  // The edit is written only when its text differs.
  if (name_.GetText() != name) name_.SetTextValue(name);
}

// The grid's current marks are put on a copy, so the generated name follows the toggles without
// storing those marks in m_data; only the name is written.
void CLoadCaseDlg::RenameFromGrid(int c) {
  LoadCaseRecord tmp = m_data;
  for (int r = 1; r <= kCaseSelectionRows; ++r)
    CaseSelection(tmp, c, r) = grid_->Model().CellText(c + 1, r) == "○" ? 1 : 0;
  std::memset(m_data.CaseName[c], 0, kTitleSize);
  CopyToBuffer(m_data.CaseName[c], kTitleSize, AutoCaseName(tmp, c));
}

void CLoadCaseDlg::SelectCell(int col, int row) {
  SetFocusItem(IdcCaseGrid);
  grid_->Controller().GoToCell(col, row);
  grid_->Refresh();
}

std::intptr_t CLoadCaseDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Arrives before the grid flips the toggled cell. ApplyToggleRule adjusts the column's other
  // marks, and the clicked row is left for the grid to change.
  if (msg == UM_GRIDTOGGLING && static_cast<int>(wParam) == IdcCaseGrid) {
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    int sel[kCaseSelectionRows];
    for (int r = 1; r <= kCaseSelectionRows; ++r) sel[r - 1] = grid_->Model().CellText(col, r) == "○" ? 1 : 0;
    ApplyToggleRule(sel, row);
    for (int r = 1; r <= kCaseSelectionRows; ++r)
      if (r != row) grid_->Model().SetCellText(col, r, sel[r - 1] ? "○" : "×");
    return 0;
  }
  if (msg == UM_GRIDTOGGLED && static_cast<int>(wParam) == IdcCaseGrid) {
    const int col = GridParamLow(lParam);
    // With fixed names, the case name is regenerated after each toggle so it matches the new
    // marks.
    if ((ItemCheck(IdcCaseFixedNames) == 1) && col >= 1) {
      RenameFromGrid(col - 1);
      ShowName(col - 1);
    }
    grid_->Refresh();
    return 0;
  }
  if (msg == UM_GRIDCELLLEAVE && static_cast<int>(wParam) == IdcCaseGrid) {
    // The name edit's text belongs to the column being left.
    const int col = GridParamLow(lParam);
    // With fixed names the edit is read-only and already shows the stored name, so nothing is
    // copied back.
    if (col >= 1 && !(ItemCheck(IdcCaseFixedNames) == 1)) {
      std::memset(m_data.CaseName[col - 1], 0, kTitleSize);
      CopyToBuffer(m_data.CaseName[col - 1], kTitleSize, CutToBytes(name_.GetText(), kTitleSize - 1));
    }
    return 0;
  }
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcCaseGrid) {
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    if (col >= 1) ShowName(col - 1);
    if (row <= 0) SetHintText("");
    else if (row == kCaseRowFactor) SetHintText(FormatString(61614, limits::kLoadFactor.lo[0], limits::kLoadFactor.hi[0]).c_str());
    else SetHintText(LoadStr(RowHint(row)).c_str());
    return 0;
  }
  if (msg == UM_EDITLEAVE && static_cast<int>(wParam) == IdcCaseCount) {
    // Leaving the edit for Cancel skips the check, so an invalid count cannot block cancelling.
    if (static_cast<int>(lParam) == kIdCancel) return 0;
    const int n = NumEdit(IdcCaseCount).GetInt();
    if (n < 1 || n > kLoadCaseMax) {
      char text[128];
      std::snprintf(text, sizeof text, "検討荷重ケース数を %d～%2d の範囲で入力してください。", 1, kLoadCaseMax);
      Ask(text, "範囲外", kBoxIconInformation);
      SetFocusItem(IdcCaseCount);
    } else if (!spin_.ApplyTyped(n)) {
      SetFocusItem(IdcCaseCount);
    }
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CLoadCaseDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked) {
    switch (id) {
      case IdcCaseInsert:
      case IdcCaseDelete:
      case IdcCaseMoveLeft:
      case IdcCaseMoveRight:
        OnBlockOperation(id);
        return;
      case IdcCaseResetCols:
        OnResetColumns();
        return;
      case IdcCaseAuto:
        OnAutoCreate();
        return;
      case IdcCaseRecalc:
        OnRecalc();
        return;
      case IdcCaseFixedNames:
        OnFixedNames();
        return;
      default:
        break;
    }
  }
  CBoxInputDlg::OnCommand(id, code);
}

// Checking converts every shown name after a Yes and rolls back the check on No. Unchecking only
// makes the name editable again and keeps the names.
void CLoadCaseDlg::OnFixedNames() {
  if (!initialised_) return;
  const bool fixed = (ItemCheck(IdcCaseFixedNames) == 1);
  if (fixed) {
    if (Ask("ｹｰｽ名称が固定名称に変換されますがよろしいですか？", "ｹｰｽ名称", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) {
      SetItemCheck(IdcCaseFixedNames, (false) ? 1 : 0);
      return;
    }
    const int n = NumEdit(IdcCaseCount).GetInt();
    for (int c = 0; c < n && c < kLoadCaseMax; ++c) RenameFromGrid(c);
    ShowName(CurrentCase());
  }
  SetItemReadOnly(IdcCaseName, fixed);
}

void CLoadCaseDlg::OnResetColumns() {
  const int n = NumEdit(IdcCaseCount).GetInt();
  const GridCell cur = grid_->Model().GetCurrentCell();
  const GridRect sel = grid_->Model().GetSelection();
  // A current cell beyond the count means an empty column is selected, so the reset is refused.
  if (cur.col > n) {
    Ask("不正な列が選択されております。\n初期化する列の選択を変更してください。", "初期化確認", kBoxOk);
    return;
  }
  if (Ask("選択されている列のデータが初期化されますがよろしいですか？", "初期化確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes)
    return;
  // The range is clamped to 1..n. For cur.col 2, selection 2..4 and n 3, the result is first 2 and
  // last 3; a selection starting at the header column begins at 1.
  const int first = std::max(1, std::min(cur.col, sel.left));
  const int last = std::min(std::max(sel.right, first), n);
  for (int c = first; c <= last; ++c) {
    ResetCase(m_data, c - 1);
    ShowCase(c);
  }
  ShowName(first - 1);
  LockImportRows();
  grid_->Refresh();
}

// first is the 0-based case at the selection's left edge. ReadGrid stores the grid in m_data
// before the operation works on the copy next, so a refused operation leaves m_data holding the
// grid's values.
void CLoadCaseDlg::OnBlockOperation(int id) {
  const int n = NumEdit(IdcCaseCount).GetInt();
  if (n < 1 || n > kLoadCaseMax) return;
  const GridRect sel = grid_->Model().GetSelection();
  const int first = std::max(sel.left, 1) - 1;
  const int k = CaseBlockSize(first, sel.right - 1, n);
  ReadGrid(n);
  m_data.CaseCount = n;
  LoadCaseRecord next = m_data;
  int shown = first;
  int done = 0;
  if (id == IdcCaseInsert) {
    if (k == 0 || n + k > kLoadCaseMax) {
      Ask("最大検討ケース数を超えるためデータを挿入できません。", "", kBoxOk);
      return;
    }
    if (Ask("選択行数分の新規データを挿入してよろしいですか？", "", kBoxIconWarning | kBoxYesNo) != kAnswerYes) return;
    done = InsertCases(next, first, k);
  } else if (id == IdcCaseDelete) {
    if (k == 0 || n - k <= 0) {
      Ask("検討ケース数がゼロ以下となるため削除できません。", "", kBoxOk);
      return;
    }
    if (Ask("選択行のデータを削除してよろしいですか？", "", kBoxIconWarning | kBoxYesNo) != kAnswerYes) return;
    done = DeleteCases(next, first, k);
    // When the deleted block reached the end, the case before it is shown instead.
    if (next.CaseCount <= first) shown = first - 1;
  } else if (id == IdcCaseMoveLeft) {
    done = MoveCasesLeft(next, first, k);
    shown = first - 1;
  } else {
    done = MoveCasesRight(next, first, k);
    shown = first + 1;
  }
  if (!done) {
    Ask("選択範囲が不正なため移動できません。", "", kBoxOk);
    return;
  }
  m_data = next;
  RebuildCaseNames(m_data);
  NumEdit(IdcCaseCount).SetIntValue(m_data.CaseCount);
  applied_ = -1;
  ApplyCount(true);
  ShowName(shown);
  SelectCell(shown + 1, 1);
  if (id == IdcCaseMoveLeft || id == IdcCaseMoveRight) {
    // The moved block is selected again at its new place. Moving cases 2..3 left (first 2, k 2)
    // puts them at cases 1..2, which are grid columns 2..3.
    const int left = (id == IdcCaseMoveLeft ? first - 1 : first + 1) + 1;
    grid_->Controller().SetSelection({left, 1, left + k - 1, kCaseRowFactor});
    grid_->Refresh();
  }
}

// The two check marks are saved before InitLoadCase and restored afterwards. BuildTLoadWheels
// fills the selections and returns the case count, which is raised to at least 1. Cases from that
// count on get their first unit load selected.
void CLoadCaseDlg::OnAutoCreate() {
  if (Ask("すべてのデータが変更されますがよろしいですか？", "自動作成確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return;
  m_autoCreated = 1;
  const int fixed = (ItemCheck(IdcCaseFixedNames) == 1) ? 1 : 0;
  const int regen = (ItemCheck(IdcCaseRegenOnShape) == 1) ? 1 : 0;
  InitLoadCase(m_data);
  for (LiveLoadRecord& rec : LiveLoadGen) InitLiveLoad(rec);
  int m = BuildTLoadWheels(m_data.UnitSel);
  if (m < 1) m = 1;
  for (int c = m; c < kLoadCaseMax; ++c) m_data.UnitSel[c][0] = 1;
  m_data.CaseCount = m;
  RebuildCaseNames(m_data);
  NumEdit(IdcCaseCount).SetIntValue(m);
  applied_ = -1;
  ApplyCount(true);
  ShowName(0);
  SelectCell(1, 1);
  SetItemCheck(IdcCaseFixedNames, (fixed == 1) ? 1 : 0);
  SetItemCheck(IdcCaseRegenOnShape, (regen == 1) ? 1 : 0);
  // Fresh live loads need no recalculation, so the button is disabled, which also makes
  // SaveAndClose store LiveLoadManual as 0.
  Dialog::EnableItem(IdcCaseRecalc, false);
}

// The regeneration and the invalidation happen at once, not on OK, so Cancel does not undo them.
void CLoadCaseDlg::OnRecalc() {
  if (Ask("自動作成された活荷重の再計算を行います。\nよろしいですか？", "", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return;
  RegenerateTLoadWheels(0);
  UpdateLiveLoadWheels();
  InvalidateBox(BoxChangeResults);
  Dialog::EnableItem(IdcCaseRecalc, false);
}

// ChangeCount applies a count that was typed but not yet confirmed by leaving the edit. Returning
// 0 keeps the dialog open. The current name is stored from the edit because no cell-leave message
// has done it yet.
int CLoadCaseDlg::SaveAndClose(int endCode) {
  const int n = NumEdit(IdcCaseCount).GetInt();
  if (n < 1 || n > kLoadCaseMax) return 0;
  if (!ChangeCount(n)) {
    SetFocusItem(IdcCaseCount);
    return 0;
  }
  m_data.CaseCount = n;
  ReadGrid(n);
  for (int c = n; c < kLoadCaseMax; ++c) ResetCase(m_data, c);
  m_data.FixedNames = (ItemCheck(IdcCaseFixedNames) == 1) ? 1 : 0;
  m_data.RegenOnShapeChange = (ItemCheck(IdcCaseRegenOnShape) == 1) ? 1 : 0;
  m_data.LiveLoadManual = IsItemEnabled(IdcCaseRecalc) ? 1 : 0;
  const int cur = CurrentCase();
  if (cur < n) {
    std::memset(m_data.CaseName[cur], 0, kTitleSize);
    CopyToBuffer(m_data.CaseName[cur], kTitleSize, CutToBytes(name_.GetText(), kTitleSize - 1));
  }
  for (int c = 0; c < n; ++c) {
    bool any = false;
    for (int r = 1; r <= kCaseSelectionRows; ++r) any = any || CaseSelection(m_data, c, r) == 1;
    if (!any) {
      Warn("有効な単体荷重を1つ以上選択してください。", "検討荷重", 0);
      SelectCell(c + 1, 1);
      return 0;
    }
  }
  for (int c = 0; c < n; ++c) {
    const FieldLimit& f = limits::kLoadFactor;
    // The 1e-6 margin keeps factors that sit on a limit from being refused over rounding.
    if (!(m_data.Factor[c] + 1e-6 >= f.lo[0] && m_data.Factor[c] - 1e-6 <= f.hi[0])) {
      Warn(FormatString(61614, f.lo[0], f.hi[0]), "割増係数", 0);
      SelectCell(c + 1, kCaseRowFactor);
      return 0;
    }
  }
  const LoadCaseRecord& a = m_data;
  const LoadCaseRecord& b = m_dataAtInit;
  // Changes to the count, the selections or the factors invalidate the results. Changes to names
  // or flags only mark the project as modified. The factors are compared bytewise.
  bool results = a.CaseCount != b.CaseCount;
  results = results || std::memcmp(a.UnitSel, b.UnitSel, sizeof a.UnitSel) != 0;
  results = results || std::memcmp(a.ImportSel, b.ImportSel, sizeof a.ImportSel) != 0;
  results = results || std::memcmp(a.Factor, b.Factor, sizeof a.Factor) != 0;
  const bool modified = std::memcmp(a.CaseName, b.CaseName, sizeof a.CaseName) != 0 || a.FixedNames != b.FixedNames ||
                        a.RegenOnShapeChange != b.RegenOnShapeChange || a.LiveLoadManual != b.LiveLoadManual;
  if (results) InvalidateBox(BoxChangeResults);
  else if (modified) MarkModified();
  EndDialog(endCode);
  return 1;
}

// A refused factor: the case's cell of the factor row.
void CLoadCaseDlg::FocusField(const FieldFocus& f) {
  // Only cells in a case column and below the header row are focused in the grid; anything else
  // goes to the base.
  if (f.item == IdcCaseGrid && f.col >= 1 && f.row >= 1)
    SelectCell(f.col, f.row);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
