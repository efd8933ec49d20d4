/*
 * Edits two sets of arbitrary dead loads, each on its own tab page: a count with a spin, a case
 * name and a grid with one row per load (acting member, direction, distances, intensities, moment,
 * uplift). The owner copies each set into its page before the page is created; the page keeps a
 * snapshot, shows rows up to the count, and ReadControls turns the grid back into the record.
 * applied_ is the number of rows the grid really shows, which can differ from the count being
 * typed, so ApplyCount and ChangeCount keep the two in step. SaveAndClose checks every created
 * page, writes the records back and flags changes. The pages also drive an optional load-figure
 * window through the owner.
 */
#include "dialogs/box/DeadLoadDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/LoadDialogCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Header rows 0..2 of each column are merged into one cell, so load i sits on grid row 3 + i.
constexpr int kFirstRow = 3;  // the row of load 1
// Columns: number, member, direction, La, Lb, Wa, Wb, moment, uplift.
constexpr int kColumns = 9;
// Grey marks a cell that does not apply to the row's member kind.
constexpr GridColor kGrey = GridRgb(192, 192, 192);
constexpr GridColor kWhite = GridRgb(255, 255, 255);
// Text shown in a closed numeric cell.
constexpr const char* kNone = "----";

constexpr ControlTemplate kPageControls[] = {
    {-1, ControlKind::Label, "任意死荷重数：", 0, 7, 9, 56, 12},
    {IdcDeadCount, ControlKind::Edit, "", kStyleRight, 64, 8, 20, 12},
    {IdcDeadSpin, ControlKind::Spin, "", 0, 84, 8, 10, 12},
    {-1, ControlKind::Label, "荷重ｹｰｽ名称：", 0, 104, 9, 54, 12},
    {IdcDeadName, ControlKind::Edit, "", 0, 160, 8, 150, 12},
    {IdcDeadFigure, ControlKind::PushButton, "荷重作用図更新(&P)", 0, 318, 7, 78, 14},
    {IdcDeadGrid, ControlKind::Frame, "", kStyleBorder, 7, 26, 389, 150},
};
constexpr DialogTemplate kPageTemplate = {"任死", 403, 186, "ＭＳ Ｐゴシック", 9, kDialogChild, kPageControls};

// The outer dialog holds the tab, the delete and insert row buttons, the previous and next
// navigation buttons, and OK and Cancel.
constexpr ControlTemplate kDeadLoadControls[] = {
    {IdcDeadTab, ControlKind::TabControl, "Tab1", 0, 7, 7, 407, 204},
    {IdcDeadDelete, ControlKind::PushButton, "削除(&D)", 0, 7, 218, 44, 14},
    {IdcDeadInsert, ControlKind::PushButton, "挿入(&I)", 0, 55, 218, 44, 14},
    {IdcDeadPrev, ControlKind::PushButton, "前(&<)", 0, 224, 218, 42, 14},
    {IdcDeadNext, ControlKind::PushButton, "次(&>)", 0, 270, 218, 42, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 320, 218, 44, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 370, 218, 44, 14},
};
constexpr DialogTemplate kDeadLoadTemplate = {"任意死荷重", 421, 250, "ＭＳ Ｐゴシック", 9, 0, kDeadLoadControls};

// List codes of the cell counts.
constexpr int kCodes1[] = {0, 1, 2, 3, 11, 12, 13, 14, 20, 21, 22, 23};
// Item i of the member drop list stands for codes[i]. The tables hold 12, 14 and 16 entries,
// matching MemberItems for 1, 2 and 3 cells. The codes below 11 grow with the cell count: 0..3,
// 0..4, 0..5.
constexpr int kCodes2[] = {0, 1, 2, 3, 4, 11, 12, 13, 14, 20, 21, 22, 23, 24};
constexpr int kCodes3[] = {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25};

// Indices into lists_. ListVertical + Kind(member) picks the direction list, so these four must
// stay in the order of kDirectionItems.
enum ListKind { ListMembers, ListVertical, ListHorizontal, ListEndMoment, ListMemberMoment, ListUplift };

// Kind of a member code: for example 1 gives 0, 5 gives 1, 12 gives 2 and 21 gives 3. It chooses
// the direction list and which numeric columns are open.
int Kind(int member) {
  if (member <= 1) return 0;        // slab
  if (member <= 10) return 1;       // wall
  if (member <= 19) return 2;       // slab end
  return 3;                         // along a member
}

// The two direction choices of each kind. The second entry is shown when the stored direction
// offset is 1.
const char* const kDirectionItems[4][2] = {
    {"鉛直下向", "鉛直上向"}, {"水平左向", "水平右向"}, {"左廻り", "右廻り"}, {"右廻り", "左廻り"}};

// Upper bound quoted in the intensity and moment hints: 99.99 for units 1 (the tf headers),
// otherwise 999.99.
double Limit(int units) { return units == 1 ? 99.99 : 999.99; }

}  // namespace

// ---- CDeadLoadSheet --------------------------------------------------------------------

CDeadLoadSheet::CDeadLoadSheet(CDeadLoadDlg& owner, int index)
    : CSheetDlg(kPageTemplate, &owner), owner_(owner), index_(index), cells_(GetCellCount()), units_(GetUnitSystem()) {
  // Clamps the cell count to 1..3 so the code tables and list sizes below stay in range.
  if (cells_ < 1) cells_ = 1;
  if (cells_ > 3) cells_ = 3;
}

// The click handler holds a reference to *grid_, so it is destroyed first.
CDeadLoadSheet::~CDeadLoadSheet() {
  gridClick_.reset();
  grid_.reset();
}

int CDeadLoadSheet::MemberItems() const { return cells_ == 1 ? 12 : cells_ == 2 ? 14 : 16; }

// An item outside the table gives code 0.
int CDeadLoadSheet::MemberCode(int item) const {
  const int* codes = cells_ == 1 ? kCodes1 : cells_ == 2 ? kCodes2 : kCodes3;
  return item >= 0 && item < MemberItems() ? codes[item] : 0;
}

// An unknown code falls back to item 0.
int CDeadLoadSheet::MemberItem(int code) const {
  for (int i = 0; i < MemberItems(); ++i)
    if (MemberCode(i) == code) return i;
  return 0;
}

// Codes 0..5 come from the string table at 62090 + code, except code 4 of a two-cell box, which
// uses 62096. Codes 11..14 are section names; any other code is a moment name.
std::string CDeadLoadSheet::MemberText(int code) const {
  if (code == 4 && cells_ == 2) return LoadStr(62096);
  if (code >= 0 && code <= 5) return LoadStr(62090 + code);
  if (code >= 11 && code <= 14) return GetSectionName(code, cells_);
  return GetMomentName(code, cells_);
}

void CDeadLoadSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  // m_data was filled by the owner before creation; this copy is what SaveAndClose compares
  // against.
  m_dataAtInit = m_data;
  count_ = std::make_unique<CNumEdit>();
  count_->Attach(*this, IdcDeadCount);
  count_->SetInt(m_data.Count, "%2d", 0, kArbDeadLoadMax);
  spin_ = std::make_unique<CNumSpin>();
  spin_->Attach(*this, IdcDeadSpin);
  SetSpinRange(IdcDeadSpin, 0, kArbDeadLoadMax);
  // The rows follow the spin at once, not only after the count edit is left.
  spin_->onStep = [this](int n) {
    if (!ChangeCount(n)) return false;
    EnableRowButtons();
    return true;
  };
  spin_->keysTo = IdcDeadGrid;
  SetSpinPosition(IdcDeadSpin, m_data.Count);
  name_ = std::make_unique<CTextEdit>();
  name_->Attach(*this, IdcDeadName);
  name_->SetText(m_data.Name, "%50s");
  figure_ = std::make_unique<CHintButton>();
  figure_->Attach(*this, IdcDeadFigure);

  grid_ = std::make_unique<CCellGridEx>();
  // The grid is sized for every possible load plus the header rows; rows beyond the count are
  // cleared and read-only.
  grid_->CreateFromItem(*this, IdcDeadGrid, kColumns, kFirstRow + kArbDeadLoadMax, 1, kFirstRow);
  spin_->entries = {grid_.get(), kFirstRow, 1, false, [this] { return applied_; }};
  CellGridModel& m = grid_->Model();
  m.SetGridColor(1, GridRgb(0, 0, 0));
  const int h = m.GetFontHeight();
  // Widths are in half-font-height units: with h = 12, unit is 7, so the member column is 16 × 7 =
  // 112.
  const int unit = h / 2 + 1;
  const int widths[kColumns] = {3, 16, 11, 8, 8, 8, 8, 9, 11};
  const bool si = units_ != 1;
  const char* headers[kColumns] = {"No", "作用部材", "作用方向", "距離\nＬ_a\n(m)", "載荷幅\nL_b\n(m)",
                                   si ? "荷重強度\nＷ_a\n(kN/m^2)" : "荷重強度\nＷ_a\n(tf/m^2)",
                                   si ? "荷重強度\nＷ_b\n(kN/m^2)" : "荷重強度\nＷ_b\n(tf/m^2)",
                                   si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m/m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m/m)", "浮き上がり\n考慮"};
  for (int c = 0; c < kColumns; ++c) {
    m.SetColWidth(c, widths[c] * unit);
    m.MergeCells(c, 0, c, kFirstRow - 1);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  for (int r = 0; r < kFirstRow + kArbDeadLoadMax; ++r) m.SetRowHeight(r, h + 3);
  std::string members;
  for (int i = 0; i < MemberItems(); ++i) members += (i ? "\n" : "") + MemberText(MemberCode(i));
  // The member list drops down 2 × cells + 8 rows of height h + 3: 10 rows for one cell, against
  // 12 items.
  lists_[ListMembers] = m.AddList(members, (2 * cells_ + 8) * (h + 3));
  // One two-item list per kind, added in Kind order so that ListVertical + kind finds it.
  for (int k = 0; k < 4; ++k)
    lists_[ListVertical + k] =
        m.AddList(std::string(kDirectionItems[k][0]) + "\n" + kDirectionItems[k][1], 2 * (h + 3));
  lists_[ListUplift] = m.AddList("しない\nする", 2 * (h + 3));
  for (int r = kFirstRow; r < kFirstRow + kArbDeadLoadMax; ++r) {
    m.SetCellAlign(0, r, kAlignCenter);
    for (int c = 1; c < kColumns; ++c) m.SetCellAlign(c, r, kAlignRight);
  }
  // Clicks on a disabled grid, or on rows past the applied count, go to OnClickOutsideLoads.
  gridClick_ =
      std::make_unique<CDisabledGridClick>(*grid_, [this](GridCell cell) { return OnClickOutsideLoads(cell); }, true);
  gridClick_->Attach(*this, IdcDeadGrid);
  // Shows rows for the initial count and enables or disables the grid to match.
  ApplyCount();
  const Rect place = GetItemRect(IdcDeadGrid);
  const GridSize full = grid_->Layout().GetExtent(0, 0);
  // Stretches the grid frame to the grid's full extent, so all rows and columns fit without
  // scrolling.
  MoveItem(IdcDeadGrid, Rect{place.left, place.top, place.left + full.width, place.top + full.height});
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
}

void CDeadLoadSheet::SetCell(int col, int row, int type, int list, const std::string& text, bool grey) {
  CellGridModel& m = grid_->Model();
  m.SetCellType(col, row, type, list);
  m.SetCellText(col, row, text);
  const GridColor want = grey ? kGrey : kWhite;
  // The background is set only when it differs from the colour wanted.
  if (m.GetCellBkColor(col, row) != want) m.SetCellBkColor(col, row, want);
}

void CDeadLoadSheet::ClearRow(int load) {
  const int row = kFirstRow + load;
  // A cleared row is empty, read-only and white in every column.
  for (int c = 0; c < kColumns; ++c) SetCell(c, row, kCellReadOnly, 0, "", false);
}

// direction is the offset inside the kind's pair; any value other than 1 shows the first choice.
void CDeadLoadSheet::SetRowKind(int load, int member, int direction, int uplift) {
  const int row = kFirstRow + load;
  CellGridModel& m = grid_->Model();
  char number[12];
  std::snprintf(number, sizeof number, "%d", load + 1);
  SetCell(0, row, kCellReadOnly, 0, number, false);
  SetCell(1, row, kCellDropList, lists_[ListMembers], MemberText(member), false);
  const int kind = Kind(member);
  const int d = direction == 1 ? 1 : 0;
  SetCell(2, row, kCellDropList, lists_[ListVertical + kind], kDirectionItems[kind][d], false);
  // Uplift can be chosen only for slabs (codes 0 and 1); other members show a grey, fixed "しない".
  if (member <= 1)
    SetCell(8, row, kCellDropList, lists_[ListUplift], uplift ? "する" : "しない", false);
  else
    SetCell(8, row, kCellReadOnly, 0, "しない", true);
  const char* formats[kColumns] = {"", "", "", "+6.3f", "+6.3f", "+7.2f", "+7.2f", "+7.2f", ""};
  // The moment column shows Wa; ReadControls stores the moment into Wa as well.
  const double values[kColumns] = {0, 0, 0, m_data.La[load], m_data.Lb[load], m_data.Wa[load], m_data.Wb[load],
                                   m_data.Wa[load], 0};
  for (int c = 3; c <= 7; ++c) {
    // Open columns by kind: slab or wall 3..6, slab end only 7, along a member 3 and 7. So kind 3
    // shows La and the moment, and the rest show "----".
    const bool open = kind <= 1 ? c <= 6 : kind == 2 ? c == 7 : (c == 3 || c == 7);
    if (!open) {
      SetCell(c, row, kCellReadOnly, 0, kNone, true);
      continue;
    }
    SetCell(c, row, kCellEdit, 0, "", false);
    m.SetCellFormat(c, row, formats[c]);
    m.SetCellDouble(c, row, values[c]);
  }
}

void CDeadLoadSheet::ShowRow(int load) {
  const int member = m_data.Member[load];
  int item = m_data.Direction[load];
  // Stored directions are absolute: 0–1 for slabs, 2–3 for walls, 4–5 for codes 11 and up. For
  // example, member 12 with direction 5 shows offset 1.
  if (member >= 11) item -= 4;
  else if (member >= 2) item -= 2;
  SetRowKind(load, member, item, m_data.Uplift[load]);
}

void CDeadLoadSheet::ShowRows(int from, int to) {
  // Loads past the maximum are skipped; the grid is redrawn once at the end.
  for (int i = from; i <= to && i < kArbDeadLoadMax; ++i) ShowRow(i);
  grid_->Refresh();
}

int CDeadLoadSheet::CountValid() {
  // 1 only when the count edit exists and its text passes validation.
  return count_ && count_->Validate(nullptr) ? 1 : 0;
}

// Brings the shown rows in line with the edit's count n, starting from applied_. A count of 0
// clears everything and disables the grid. An applied_ out of range redraws every row. A lower
// count clears the dropped rows; a higher count fills new rows from m_data.
void CDeadLoadSheet::ApplyCount() {
  if (!CountValid()) return;
  const int n = count_->GetInt();
  const int a = applied_;
  if (n == 0) {
    for (int i = 0; i < kArbDeadLoadMax; ++i) ClearRow(i);
    Dialog::EnableItem(IdcDeadGrid, false);
    applied_ = 0;
    grid_->Refresh();
    return;
  }
  if (n == a) return;
  if (a <= 0 || a > kArbDeadLoadMax) {
    for (int i = 0; i < kArbDeadLoadMax; ++i)
      if (i < n) ShowRow(i); else ClearRow(i);
  } else if (n < a) {
    for (int i = n; i < a; ++i) ClearRow(i);
    const GridCell cur = grid_->Controller().GetCurrentCell();
    // The current cell leaves cleared rows: with applied_ 5 and n 3, a cursor on load 4 moves to
    // load 2.
    if (cur.row >= kFirstRow + n) grid_->Controller().GoToCell(std::max(1, cur.col), kFirstRow + n - 1);
  } else {
    for (int i = a; i < n; ++i) ShowRow(i);
  }
  if (!IsItemEnabled(IdcDeadGrid)) {
    Dialog::EnableItem(IdcDeadGrid, true);
    // A grid that is opened again starts at the first load's member cell.
    grid_->Controller().GoToCell(1, kFirstRow);
  }
  applied_ = n;
  grid_->Refresh();
}

// A load counts as holding data when its member or direction is past the first choice, when an
// open numeric cell is non-zero, or when uplift is "する". This decides whether lowering the count
// must ask first.
bool CDeadLoadSheet::LoadHoldsData(int load) const {
  const CellGridController& c = grid_->Controller();
  const int row = kFirstRow + load;
  if (c.GetListIndex(1, row) > 0 || c.GetListIndex(2, row) > 0) return true;
  for (int col = 3; col <= 7; ++col)
    if (grid_->Model().GetCellType(col, row) == kCellEdit && IsNonZero(c.GetCellDouble(col, row))) return true;
  std::string uplift;
  c.GetCellText(8, row, uplift);
  return uplift == "する";
}

// Outside 0..kArbDeadLoadMax, or when the user declines dropping loads that hold data, the count
// stays as it is and false is returned.
bool CDeadLoadSheet::ChangeCount(int n) {
  if (n < 0 || n > kArbDeadLoadMax) return false;
  if (!AgreeToLowerCount(owner_, *count_, "任意死荷重", n, applied_, IsItemEnabled(IdcDeadGrid),
                         [this](int load) { return LoadHoldsData(load); }))
    return false;
  count_->SetIntValue(n);
  ApplyCount();
  return true;
}

// A click into the grid while it is disabled, or on a row beyond the applied count: with a
// valid count in the edit, a click on the row of load i lands there: the count becomes at
// least i (raising it drops nothing, so nothing is asked), the grid opens and takes the focus
// and the clicked cell, right of the numbers, becomes current.  A click on no load row (a
// header) opens a disabled grid at the nearest counted load when the count is above 0.  A
// click on a row within the applied count is the grid's own.
bool CDeadLoadSheet::OnClickOutsideLoads(GridCell cell) {
  if (!CountValid()) return false;
  const bool loadRow = cell.row >= kFirstRow && cell.row < kFirstRow + kArbDeadLoadMax;
  // An enabled grid handles header clicks and clicks within the applied rows itself.
  if (IsItemEnabled(IdcDeadGrid) && (!loadRow || cell.row < kFirstRow + applied_)) return false;
  int n = count_->GetInt();
  // For example, with a count of 2, a click on load 4's row raises n to 5.
  if (loadRow) n = std::max(n, cell.row - kFirstRow + 1);
  if (n <= 0) return false;
  if (!ChangeCount(n)) return false;
  Dialog::EnableItem(IdcDeadGrid, true);
  // A header click is clamped to the first load; the column never goes left of column 1.
  SelectCell(std::max(1, cell.col), std::clamp(cell.row, kFirstRow, kFirstRow + n - 1));
  EnableRowButtons();
  return true;
}

int CDeadLoadSheet::CurrentLoad() const {
  if (!grid_) return -1;
  const GridCell cur = grid_->Controller().GetCurrentCell();
  // -1 before the grid exists. The owner passes this to the figure as the load to highlight.
  return cur.row - kFirstRow;
}

void CDeadLoadSheet::ReadControls() {
  if (!grid_) return;
  // Loads at or past the count are zeroed. Loads within the count but past applied_ have no shown
  // row, so their m_data is kept.
  const int count = std::clamp(count_->GetInt(), 0, kArbDeadLoadMax);
  m_data.Count = count;
  std::string name = name_->GetText();
  // snprintf cuts a long name to fit the buffer.
  std::snprintf(m_data.Name, sizeof m_data.Name, "%s", name.c_str());
  const CellGridController& c = grid_->Controller();
  auto number = [&](int col, int row) { return c.GetCellDouble(col, row); };
  for (int i = 0; i < kArbDeadLoadMax; ++i) {
    const int row = kFirstRow + i;
    if (i >= count || i >= applied_) {
      if (i >= count) {
        m_data.Member[i] = m_data.Direction[i] = m_data.Uplift[i] = 0;
        m_data.La[i] = m_data.Lb[i] = m_data.Wa[i] = m_data.Wb[i] = 0.0;
      }
      continue;
    }
    // No list selection (a negative index) reads as item 0.
    const int member = MemberCode(std::max(0, c.GetListIndex(1, row)));
    const int item = std::max(0, c.GetListIndex(2, row));
    m_data.Member[i] = member;
    // Turns the offset back into the absolute direction, as ShowRow does in reverse.
    m_data.Direction[i] = item + (member >= 11 ? 4 : member >= 2 ? 2 : 0);
    const int kind = Kind(member);
    if (kind <= 1) {
      m_data.La[i] = number(3, row);
      m_data.Lb[i] = number(4, row);
      m_data.Wa[i] = number(5, row);
      m_data.Wb[i] = number(6, row);
      std::string uplift;
      c.GetCellText(8, row, uplift);
      // Any text other than "しない" counts as uplift.
      m_data.Uplift[i] = uplift == "しない" ? 0 : 1;
    } else {
      // Closed columns are stored as 0. The moment goes into Wa, and La is kept only for loads
      // along a member.
      m_data.La[i] = kind == 3 ? number(3, row) : 0.0;
      m_data.Lb[i] = 0.0;
      m_data.Wb[i] = 0.0;
      m_data.Wa[i] = number(7, row);
      m_data.Uplift[i] = 0;
    }
  }
}

void CDeadLoadSheet::SelectCell(int col, int row) {
  SetFocusItem(IdcDeadGrid);
  grid_->Controller().GoToCell(col, row);
  grid_->Refresh();
}

// Checks m_data, so ReadControls must run first, as SaveAndClose does. CheckDeadLoads returns the
// column of the first bad field, or 0 when the load is fine, and that cell gets the focus.
int CDeadLoadSheet::ValidateInput() {
  // Copies the edit's current text into name_ before its length is checked.
  name_->SetTextValue(ItemText(IdcDeadName).c_str(), 0);
  if (!name_->CheckLength("荷重ｹｰｽ名称")) {
    SetFocusItem(IdcDeadName);
    return 0;
  }
  for (int i = 0; i < m_data.Count; ++i) {
    std::string message, field;
    const int col = CheckDeadLoads(m_data, i, message, field);
    if (col == 0) continue;
    ShowMessageBox(message, field, kBoxIconWarning, &owner_);
    SelectCell(col >= 1 && col < kColumns ? col : 1, kFirstRow + i);
    return 0;
  }
  return 1;
}

// Deletes the selected loads, starting at the higher of the current row and the selection's top.
// Later loads shift up and the tail is zeroed; the count and applied_ stay the same.
void CDeadLoadSheet::DeleteRows() {
  const int n = applied_;
  const GridCell cur = grid_->Controller().GetCurrentCell();
  const GridRect sel = grid_->Controller().GetSelection();
  const int s = std::min(cur.row, sel.top);
  int m = sel.bottom - sel.top + 1;
  if (ShowMessageBox(LoadStr(61526), "削除確認", kBoxIconQuestion | kBoxYesNo, &owner_) != kAnswerYes) {
    SetFocusItem(IdcDeadGrid);
    return;
  }
  m = std::min(m, n);
  // The grid is read into m_data before the range checks, so even a no-op keeps the typed values.
  ReadControls();
  if (s < kFirstRow || s >= kFirstRow + kArbDeadLoadMax || n <= 0) return;
  const int first = s - kFirstRow;
  if (first >= n) return;
  const int length = std::min(m, n - first);
  ArbDeadLoadRecord& d = m_data;
  // With n 5, first 1 and length 2: loads 1 and 2 take loads 3 and 4, and loads 3 and 4 become
  // zero.
  for (int i = first; i < n; ++i) {
    const int from = i + length;
    const bool keep = from < n;
    d.Member[i] = keep ? d.Member[from] : 0;
    d.Direction[i] = keep ? d.Direction[from] : 0;
    d.La[i] = keep ? d.La[from] : 0.0;
    d.Lb[i] = keep ? d.Lb[from] : 0.0;
    d.Wa[i] = keep ? d.Wa[from] : 0.0;
    d.Wb[i] = keep ? d.Wb[from] : 0.0;
    d.Uplift[i] = keep ? d.Uplift[from] : 0;
  }
  ShowRows(first, n - 1);
  SelectCell(std::max(1, cur.col), s);
  owner_.RefreshFigure();
}

void CDeadLoadSheet::InsertRows() {
  const int n = applied_;
  const GridCell cur = grid_->Controller().GetCurrentCell();
  const GridRect sel = grid_->Controller().GetSelection();
  const int s = std::min(cur.row, sel.top);
  int m = sel.bottom - sel.top + 1;
  // s - 2 is the load index plus 1, so this refuses a selection that reaches the last counted
  // load: with n 5, two rows from load 3 give 3 + 2 ≥ 5.
  if ((s - 2) + m - 1 >= n) {
    ShowMessageBox(LoadStr(61528), LoadStr(61527), kBoxIconWarning, &owner_);
    SetFocusItem(IdcDeadGrid);
    return;
  }
  m = std::min(m, n);
  ReadControls();
  if (s < kFirstRow || s >= kFirstRow + kArbDeadLoadMax) return;
  if (ShowMessageBox(LoadStr(61529), "挿入確認", kBoxIconQuestion | kBoxYesNo, &owner_) != kAnswerYes) {
    SetFocusItem(IdcDeadGrid);
    return;
  }
  const int first = s - kFirstRow;
  ArbDeadLoadRecord& d = m_data;
  // Shifts loads down by m within the count and blanks the inserted rows; the last m loads fall
  // off the end. With n 5, first 1 and m 2: loads 1 and 2 become blank, loads 3 and 4 take the old
  // loads 1 and 2.
  for (int i = n - 1; i >= first; --i) {
    const int from = i - m;
    const bool empty = from < first;
    d.Member[i] = empty ? 0 : d.Member[from];
    d.Direction[i] = empty ? 0 : d.Direction[from];
    d.La[i] = empty ? 0.0 : d.La[from];
    d.Lb[i] = empty ? 0.0 : d.Lb[from];
    d.Wa[i] = empty ? 0.0 : d.Wa[from];
    d.Wb[i] = empty ? 0.0 : d.Wb[from];
    d.Uplift[i] = empty ? 0 : d.Uplift[from];
  }
  ShowRows(first, n - 1);
  SelectCell(std::max(1, cur.col), s);
  owner_.RefreshFigure();
}

// Intensity hints quote the range 0..limit; the moment hint quotes 0.01..limit.
void CDeadLoadSheet::ColumnHint(int col) {
  const double limit = Limit(units_);
  std::string hint;
  switch (col) {
    case 1: hint = LoadStr(61670); break;
    case 2: hint = LoadStr(61671); break;
    case 3: hint = LoadStr(61672); break;
    case 4: hint = LoadStr(61673); break;
    case 5: hint = FormatString(61674, 0.0, limit); break;
    case 6: hint = FormatString(61675, 0.0, limit); break;
    case 7: hint = FormatString(61676, 0.01, limit); break;
    case 8: hint = "浮き上がりの考慮の有無をﾘｽﾄから選択して下さい。"; break;
    default: break;
  }
  owner_.ShowHint(hint);
}

void CDeadLoadSheet::EnableRowButtons() {
  if (!CountValid()) return;
  const int n = count_->GetInt();
  const GridCell cur = grid_->Controller().GetCurrentCell();
  owner_.EnableItem(IdcDeadDelete, n > 0);
  // Insert is off on the last load, matching the refusal in InsertRows.
  owner_.EnableItem(IdcDeadInsert, n > 0 && cur.row != kFirstRow + n - 1);
}

void CDeadLoadSheet::OnCommand(int id, int code) {
  if (id == IdcDeadFigure && code == kNotifyClicked) {
    owner_.ShowFigure();
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

std::intptr_t CDeadLoadSheet::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Entering a cell updates the hint for its column, the row buttons, and the figure's highlighted
  // load.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcDeadGrid) {
    ColumnHint(GridParamLow(lParam));
    EnableRowButtons();
    owner_.RefreshFigure();
    return 0;
  }
  if (msg == UM_GRIDLISTSELECT) {
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    const int load = row - kFirstRow;
    // wParam is the chosen member item. A new member resets the direction and uplift to their
    // first choices and reopens the row's columns for that kind.
    if (col == 1 && load >= 0 && load < kArbDeadLoadMax && static_cast<int>(wParam) >= 0) {
      SetRowKind(load, MemberCode(static_cast<int>(wParam)), 0, 0);
      grid_->Refresh();
    }
    return 0;
  }
  if (msg == UM_EDITLEAVE && static_cast<int>(wParam) == IdcDeadCount) {
    if (!CountValid()) {
      // Leaving the edit through Cancel skips the range message.
      if (static_cast<int>(lParam) != kIdCancel) {
        char text[96];
        std::snprintf(text, sizeof text, "任意死荷重数を %d～%2d の範囲で入力してください。", 0, kArbDeadLoadMax);
        ShowMessageBox(text, "範囲外", kBoxIconInformation, &owner_);
        SetFocusItem(IdcDeadCount);
      }
      return 0;
    }
    // A valid typed count is applied through the spin. If it is refused, the focus returns to the
    // count edit.
    if (!spin_->ApplyTyped(EditCount())) SetFocusItem(IdcDeadCount);
    EnableRowButtons();
    return 0;
  }
  if (msg == UM_FOCUSHINT) {
    const int id = static_cast<int>(wParam);
    if (id == IdcDeadCount) owner_.ShowHint(FormatString(61668, 0, kArbDeadLoadMax));
    else if (id == IdcDeadName) owner_.ShowHint(FormatString(61669, 50) + " ( 半角30文字以内であれば出力に反映される )");
    else if (id == IdcDeadFigure) owner_.ShowHint("荷重図を現在のデータで更新します。");
    else owner_.ShowHint("任意死荷重");
    return 0;
  }
  return CSheetDlg::OnMessage(msg, wParam, lParam);
}

// ---- CDeadLoadDlg ----------------------------------------------------------------------

CDeadLoadDlg::CDeadLoadDlg(int initialTab, const BoxDialogHost& host)
    : CBoxInputDlg(kDeadLoadTemplate, host, {IdcDeadPrev, IdcDeadNext, 0}), initialTab_(initialTab) {}

CDeadLoadDlg::~CDeadLoadDlg() {
  // The figure window is closed before the pages.
  figure_.reset();
  for (auto& sheet : sheets_) sheet.reset();
}

int CDeadLoadDlg::PrevCommand() { return boxcmd::kLiveLoad; }
int CDeadLoadDlg::NextCommand() { return boxcmd::kTempLoad; }

void CDeadLoadDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachButton(IdcDeadDelete, LoadStr(61534));
  AttachButton(IdcDeadInsert, LoadStr(61535));
  tab_.Attach(*this, IdcDeadTab);
  // Each page gets its set before the tab creates it, so OnInitDialog already sees the owner's
  // data.
  for (int i = 0; i < kDeadLoadSets; ++i) {
    sheets_[i] = std::make_unique<CDeadLoadSheet>(*this, i);
    sheets_[i]->m_data = m_data[i];
    sheets_[i]->SetOwningTab(&tab_);
    tab_.AddPage(sheets_[i].get(), i == 0 ? "任死１" : "任死２");
  }
  // An out-of-range initialTab_ leaves the first page selected.
  if (initialTab_ > 0 && initialTab_ < kDeadLoadSets) tab_.SetCurSel(initialTab_);
}

CDeadLoadSheet* CDeadLoadDlg::CurrentSheet() {
  const int c = tab_.GetCurSel();
  // Null when the tab selection is out of range or that page has not been created yet.
  return c >= 0 && c < kDeadLoadSets && sheets_[c] && sheets_[c]->IsCreated() ? sheets_[c].get() : nullptr;
}

void CDeadLoadDlg::ShowFigure() {
  // The figure is created once, at the corner remembered from its last close.
  if (!figure_) {
    figure_ = std::make_unique<CLoadFigureSheet>(0, figureLeft_, figureTop_, this);
    figure_->ShowWindow(true);
  }
  // Reads the page first so the figure shows the values being typed.
  if (CDeadLoadSheet* sheet = CurrentSheet()) sheet->ReadControls();
  RefreshFigure();
}

void CDeadLoadDlg::RefreshFigure() {
  CDeadLoadSheet* sheet = CurrentSheet();
  // Nothing to draw without both a figure window and a created current page.
  if (!figure_ || !sheet) return;
  figure_->m_deadLoad = sheet->m_data;
  figure_->m_highlight = sheet->CurrentLoad();
  figure_->Refresh();
}

void CDeadLoadDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && (id == IdcDeadDelete || id == IdcDeadInsert)) {
    if (CDeadLoadSheet* sheet = CurrentSheet()) {
      if (id == IdcDeadDelete)
        sheet->DeleteRows();
      else
        sheet->InsertRows();
    }
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CDeadLoadDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_FIGURECLOSED) {
    // The window's corner, signed: a screen left of or above the primary one has negative
    // coordinates.
    figureLeft_ = SignedLowWord(static_cast<std::uintptr_t>(lParam));
    figureTop_ = SignedHighWord(static_cast<std::uintptr_t>(lParam));
    // Dropping the pointer lets the next ShowFigure open a new window at the saved corner.
    figure_.reset();
    return 0;
  }
  if (msg == UM_TABCHANGED && static_cast<int>(wParam) == IdcDeadTab) {
    // After the change the new page is read back and shown in the figure.
    PostCall([this] {
      if (CDeadLoadSheet* sheet = CurrentSheet()) sheet->ReadControls();
      RefreshFigure();
    });
    return 0;
  }
  if (msg == UM_FOCUSHINT && static_cast<int>(wParam) == IdcDeadTab) {
    static const char* const kDigits[] = {"１", "２"};
    // lParam 1 names the second set; any other value names the first.
    const int tab = static_cast<int>(lParam) == 1 ? 1 : 0;
    SetHintText((std::string("任意死荷重") + kDigits[tab] + "の入力を行います。").c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// Returns 0 and keeps the dialog open when any page is refused. The first pass checks the count
// text, the current page before the other. The second applies each count (which may ask about
// dropped loads), reads the page back and validates it. The third writes every created page back
// and records what changed.
int CDeadLoadDlg::SaveAndClose(int endCode) {
  const int current = tab_.GetCurSel();
  for (int k = 0; k < kDeadLoadSets; ++k) {
    // With two sets, 1 - current is the other page: current 1 checks page 1, then page 0.
    const int i = k == 0 ? current : 1 - current;
    CDeadLoadSheet* sheet = sheets_[i].get();
    if (!sheet || !sheet->IsCreated()) continue;
    if (!sheet->CountValid()) {
      if (i != current) tab_.SetCurSel(i);
      char text[96];
      std::snprintf(text, sizeof text, "任意死荷重数を %d～%2d の範囲で入力してください。", 0, kArbDeadLoadMax);
      ShowMessageBox(text, "範囲外", kBoxIconInformation, this);
      sheet->SetFocusItem(IdcDeadCount);
      return 0;
    }
  }
  for (int i = 0; i < kDeadLoadSets; ++i) {
    CDeadLoadSheet* sheet = sheets_[i].get();
    if (!sheet || !sheet->IsCreated()) continue;
    if (!sheet->ChangeCount(sheet->EditCount())) {
      if (tab_.GetCurSel() != i) tab_.SetCurSel(i);
      sheet->SetFocusItem(IdcDeadCount);
      return 0;
    }
    sheet->ReadControls();
    if (!sheet->ValidateInput()) {
      if (tab_.GetCurSel() != i) tab_.SetCurSel(i);
      return 0;
    }
  }
  for (int i = 0; i < kDeadLoadSets; ++i) {
    CDeadLoadSheet* sheet = sheets_[i].get();
    if (!sheet || !sheet->IsCreated()) continue;
    m_data[i] = sheet->m_data;
    const ArbDeadLoadRecord& a = sheet->m_data;
    const ArbDeadLoadRecord& b = sheet->m_dataAtInit;
    // A changed name marks the document modified.
    if (std::strncmp(a.Name, b.Name, sizeof a.Name) != 0) MarkModified();
    // The arrays are compared bytewise and in full, including the zeroed entries past the count.
    const bool loads = a.Count != b.Count || std::memcmp(a.Member, b.Member, sizeof a.Member) != 0 ||
                       std::memcmp(a.Direction, b.Direction, sizeof a.Direction) != 0 ||
                       std::memcmp(a.La, b.La, sizeof a.La) != 0 || std::memcmp(a.Lb, b.Lb, sizeof a.Lb) != 0 ||
                       std::memcmp(a.Wa, b.Wa, sizeof a.Wa) != 0 || std::memcmp(a.Wb, b.Wb, sizeof a.Wb) != 0 ||
                       std::memcmp(a.Uplift, b.Uplift, sizeof a.Uplift) != 0;
    // A change to any load field also invalidates the box's results.
    if (loads) InvalidateBox(BoxChangeResults);
  }
  // The figure window is closed before the dialog ends.
  figure_.reset();
  EndDialog(endCode);
  return 1;
}

void CDeadLoadSheet::FocusLoad(int col, int load) {
  // A column outside 1..8 falls back to 1; the load index is clamped into 0..kArbDeadLoadMax - 1.
  SelectCell(col >= 1 && col < kColumns ? col : 1, kFirstRow + std::clamp(load, 0, kArbDeadLoadMax - 1));
}

// A refused load: its set's page, its cell.
void CDeadLoadDlg::FocusField(const FieldFocus& f) {
  // Fields other than the grid, or a page outside the sets, go to the base dialog.
  if (f.item != IdcDeadGrid || f.page < 0 || f.page >= kDeadLoadSets) return CBoxInputDlg::FocusField(f);
  if (tab_.GetCurSel() != f.page) tab_.SetCurSel(f.page);
  CDeadLoadSheet* sheet = CurrentSheet();
  if (sheet) sheet->FocusLoad(f.col, f.row);
}

}  // namespace vek
