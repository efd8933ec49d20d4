/*
 * Builds the four option dialogs from static templates and moves values between their controls and
 * the public arrays. Both radio dialogs share one macro-built layout of six member rows, and one
 * base class that turns m_data into button checks on open and back into m_data on OK. The stirrup
 * dialog binds four numeric edits. The ratio dialog builds a cell grid, then resizes the grid, its
 * buttons and its own client area to the grid's extent. The stirrup and grid OKs stay open on the
 * first entry out of range; the radio OK cannot fail.
 */
#include "dialogs/box/CheckOptionDlgs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dialogs/box/BoxInputDlg.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// ---- radio pairs ----------------------------------------------------------------------

// Member order of the arrays: top slab, bottom slab, left wall, right wall, middle walls.
constexpr int kFirstButton[kCheckMembers] = {1082, 1088, 1084, 1086, 1090, 1092};
// Indexed by member like kFirstButton; FirstButton and SecondButton return these same IDs, so a
// change here moves both the layout and the callers' lookups.
constexpr int kSecondButton[kCheckMembers] = {1081, 1087, 1083, 1085, 1089, 1091};
// Row m sits kPairDy units below row m-1: row 0 at y 20 and row 5 at y 95, both inside the group
// box that runs from y 5 to 117.
constexpr int kPairRow0 = 20, kPairDy = 15;

// kStyleGroup on the first button starts a new radio group on each row, so the six pairs work on
// their own; each label sits one unit lower than its buttons.
#define PAIR_ROW(m, name, labelId, first, second)                                                   \
  {labelId, ControlKind::Label, name, 0, 16, kPairRow0 + (m) * kPairDy + 1, 32, 12},                \
      {kFirstButton[m], ControlKind::RadioButton, first, kStyleGroup, 54, kPairRow0 + (m) * kPairDy, 50, 12}, \
      {kSecondButton[m], ControlKind::RadioButton, second, 0, 108, kPairRow0 + (m) * kPairDy, 50, 12}

// Only the two middle-wall labels get IDs (1003, 1004), because OnInitDialog enables and renames
// them by cell count; the other labels stay fixed text.
#define PAIR_TEMPLATE(group, first, second)                                      \
  {-1, ControlKind::GroupBox, group, 0, 7, 5, 160, 112},                         \
      PAIR_ROW(0, "頂  版", -1, first, second), PAIR_ROW(1, "底  版", -1, first, second), \
      PAIR_ROW(2, "左側壁", -1, first, second), PAIR_ROW(3, "右側壁", -1, first, second), \
      PAIR_ROW(4, "左中壁", 1003, first, second), PAIR_ROW(5, "右中壁", 1004, first, second), \
      {kIdOk, ControlKind::DefaultButton, "OK", 0, 75, 124, 44, 14},             \
      {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 123, 124, 44, 14}

// The first button (複鉄筋) stores 0 and the second (単鉄筋) stores 1.
constexpr ControlTemplate kDoubleRebarControls[] = {PAIR_TEMPLATE("鉄筋の扱い", "複鉄筋", "単鉄筋")};
constexpr DialogTemplate kDoubleRebarTemplate = {"複鉄筋時の応力度計算", 174, 158, "ＭＳ Ｐゴシック", 9, 0,
                                                 kDoubleRebarControls};
// The first button (しない) stores 0 and the second (する) stores 1.
constexpr ControlTemplate kAxialControls[] = {PAIR_TEMPLATE("軸力考慮", "しない", "する")};
constexpr DialogTemplate kAxialTemplate = {"曲げ応力度計算時の軸力の扱い", 174, 158, "ＭＳ Ｐゴシック", 9, 0,
                                           kAxialControls};

#undef PAIR_TEMPLATE
#undef PAIR_ROW

// Keeps the cell count in 1..3 so that Members() gives 4 to 6 and indexing the six-entry arrays
// stays in bounds; for example 0 becomes 1 and 5 becomes 3.
int CheckOptionClampCells(int cells) { return cells < 1 ? 1 : cells > 3 ? 3 : cells; }

// ---- stirrup spacings -------------------------------------------------------------------

constexpr ControlTemplate kPitchControls[] = {
    {-1, ControlKind::GroupBox, "スターラップ間隔(&S)", 0, 7, 5, 96, 76},
    {-1, ControlKind::Label, "①", 0, 18, 20, 12, 12},
    {IdcPitchFirst, ControlKind::Edit, "", kStyleRight, 34, 19, 36, 12},
    {-1, ControlKind::Label, "mm", 0, 74, 20, 20, 12},
    {-1, ControlKind::Label, "②", 0, 18, 35, 12, 12},
    {IdcPitchFirst + 1, ControlKind::Edit, "", kStyleRight, 34, 34, 36, 12},
    {-1, ControlKind::Label, "mm", 0, 74, 35, 20, 12},
    {-1, ControlKind::Label, "③", 0, 18, 50, 12, 12},
    {IdcPitchFirst + 2, ControlKind::Edit, "", kStyleRight, 34, 49, 36, 12},
    {-1, ControlKind::Label, "mm", 0, 74, 50, 20, 12},
    {-1, ControlKind::Label, "④", 0, 18, 65, 12, 12},
    {IdcPitchFirst + 3, ControlKind::Edit, "", kStyleRight, 34, 64, 36, 12},
    {-1, ControlKind::Label, "mm", 0, 74, 65, 20, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 196, 9, 44, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 196, 27, 44, 14},
};
// As wide as the status line needs for the edits' range hint
// ("スターラップ間隔を5.000 ～ 999.000 の範囲で入力してください。").
constexpr DialogTemplate kPitchTemplate = {"スターラップ間隔", 248, 104, "ＭＳ Ｐゴシック", 9, 0, kPitchControls};
// Shared by the edits' limits, their range hint and the check in OnOK.
constexpr double kPitchMin = 5.0, kPitchMax = 999.0;

// ---- rebar ratio grid -------------------------------------------------------------------

// The placeholder holds the largest grid; the dialog fits itself to the grid it builds.
constexpr ControlTemplate kRatioControls[] = {
    {IdcRatioGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 180, 120},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 194, 7, 44, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 194, 25, 44, 14},
};
// The stress template below reuses these controls under another caption; the constructor picks it
// for mode 1.
constexpr DialogTemplate kRatioTemplate = {"必要鉄筋量算出時の鉄筋比", 246, 150, "ＭＳ Ｐゴシック", 9, 0,
                                           kRatioControls};
constexpr DialogTemplate kStressTemplate = {"鉄筋許容応力度", 246, 150, "ＭＳ Ｐゴシック", 9, 0, kRatioControls};

}  // namespace

// ---- CMemberRadioDlg ----------------------------------------------------------------------

int CMemberRadioDlg::FirstButton(int m) { return kFirstButton[m]; }
int CMemberRadioDlg::SecondButton(int m) { return kSecondButton[m]; }

CMemberRadioDlg::CMemberRadioDlg(const DialogTemplate& tmpl, Dialog* parent, int cells)
    : CStatusDlg(tmpl, parent), cells_(CheckOptionClampCells(cells)) {}

void CMemberRadioDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  // k runs through buttons_: OK and Cancel take slots 0 and 1, and each member's pair takes the
  // next two, ending at 14 = 2 + 2 * kCheckMembers.
  int k = 0;
  for (int id : {kIdOk, kIdCancel}) {
    buttons_[k] = std::make_unique<CHintButton>();
    buttons_[k++]->Attach(*this, id);
  }
  for (int m = 0; m < kCheckMembers; ++m) {
    for (int id : {kFirstButton[m], kSecondButton[m]}) {
      buttons_[k] = std::make_unique<CHintButton>();
      buttons_[k++]->Attach(*this, id);
      SetHint(id, PairHint(m));
    }
    // Unused members keep m_choice at -1, so both of their buttons end unchecked below. Any
    // nonzero stored value counts as the second button, so 2 shows as the second button and is
    // saved back as 1 on OK.
    const bool used = m < Members();
    if (used) m_choice[m] = m_data[m] != 0 ? 1 : 0;
    Dialog::EnableItem(kFirstButton[m], used);
    Dialog::EnableItem(kSecondButton[m], used);
  }
  // Label 1003 names member 4 and label 1004 member 5, so they follow Members(). A two-cell box
  // has a single middle wall, so its label drops the left prefix.
  Dialog::EnableItem(1003, cells_ >= 2);
  Dialog::EnableItem(1004, cells_ >= 3);
  if (cells_ == 2) SetItemText(1003, " 中壁 ");
  for (int m = 0; m < kCheckMembers; ++m) {
    SetItemCheck(kFirstButton[m], m_choice[m] == 0 ? 1 : 0);
    SetItemCheck(kSecondButton[m], m_choice[m] == 1 ? 1 : 0);
  }
}

// Only used members are read. If neither button is checked, the choice made in OnInitDialog (0 or
// 1) is kept, so used entries of m_data end as 0 or 1 and unused entries stay as they were handed
// in.
void CMemberRadioDlg::OnOK() {
  for (int m = 0; m < Members(); ++m) {
    if (ItemCheck(kFirstButton[m]))
      m_choice[m] = 0;
    else if (ItemCheck(kSecondButton[m]))
      m_choice[m] = 1;
    if (m_choice[m] >= 0) m_data[m] = m_choice[m];
  }
  EndDialog(kIdOk);
}

CDoubleRebarDlg::CDoubleRebarDlg(Dialog* parent, int cells) : CMemberRadioDlg(kDoubleRebarTemplate, parent, cells) {}

std::string CDoubleRebarDlg::PairHint(int m) const {
  // Member 4 of a two-cell box is named by index 6, the single middle wall; the ratio grid uses
  // the same rule.
  const int name = m == 4 && cells_ == 2 ? 6 : m;
  std::string member = GetMemberName(name);
  std::string compact;
  // Any ASCII spaces in the member name are dropped before it goes into the hint.
  for (char c : member)
    if (c != ' ') compact += c;
  return compact + "の応力度計算 [複鉄筋]・[単鉄筋]";
}

CAxialForceDlg::CAxialForceDlg(Dialog* parent, int cells) : CMemberRadioDlg(kAxialTemplate, parent, cells) {}

std::string CAxialForceDlg::PairHint(int m) const {
  // 65000 top slab, 65001 left wall, 65002 right wall, 65003 bottom slab, 65004 left middle
  // wall, 65005 right middle wall, 65006 the middle wall of a two-cell box.
  static const int kIds[kCheckMembers] = {65000, 65003, 65001, 65002, 65004, 65005};
  // The ID table follows the string order (top, left, right, bottom) while m follows member order,
  // so m = 1, the bottom slab, maps to 65003.
  if (m == 4 && cells_ == 2) return LoadStr(65006);
  return LoadStr(kIds[m]);
}

// ---- CStirrupPitchDlg ---------------------------------------------------------------------

CStirrupPitchDlg::CStirrupPitchDlg(Dialog* parent) : CStatusDlg(kPitchTemplate, parent) {}
CStirrupPitchDlg::~CStirrupPitchDlg() = default;

void CStirrupPitchDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  // Formatted once, so all four edits share the same range hint.
  const std::string range = FormatString(65010, "スターラップ間隔", kPitchMin, kPitchMax);
  for (int i = 0; i < 4; ++i) {
    edits_[i] = std::make_unique<CNumEdit>();
    edits_[i]->Attach(*this, IdcPitchFirst + i);
    // Each edit gets the same limits and shows whole millimetres through the %4.0lf format.
    edits_[i]->SetDouble(m_data[i], "%4.0lf", kPitchMin, kPitchMax);
    SetHint(IdcPitchFirst + i, range);
  }
  for (int k = 0; k < 2; ++k) {
    buttons_[k] = std::make_unique<CHintButton>();
    buttons_[k]->Attach(*this, k == 0 ? kIdOk : kIdCancel);
  }
  SetFocusItem(IdcPitchFirst);
}

void CStirrupPitchDlg::OnOK() {
  // All four values are read before any check, so m_data holds every entry even when a later check
  // fails and the dialog stays open.
  for (int i = 0; i < 4; ++i) m_data[i] = edits_[i]->GetDouble();
  for (int i = 0; i < 4; ++i)
    if (!InRangeTol(m_data[i], kPitchMin, kPitchMax)) {
      ShowMessageBox(FormatString(65010, "スターラップ間隔", kPitchMin, kPitchMax), {}, kBoxOk, this);
      SetFocusItem(IdcPitchFirst + i);
      return;
    }
  EndDialog(kIdOk);
}

// ---- CRebarRatioDlg -----------------------------------------------------------------------

CRebarRatioDlg::CRebarRatioDlg(Dialog* parent, int cells, int mode, int unitSystem)
    : CStatusDlg(mode == 1 ? kStressTemplate : kRatioTemplate, parent), cells_(CheckOptionClampCells(cells)), mode_(mode == 1 ? 1 : 0), units_(unitSystem) {}

// Destroys the grid in the destructor body, before buttons_ and the other members are destroyed.
CRebarRatioDlg::~CRebarRatioDlg() { grid_.reset(); }

// Mode 0 takes ratios from 0 to 1. Mode 1 takes stresses from 1 to 900 in N/mm^2, or from 10 to
// 9000 when unitSystem is 1, the kgf/cm^2 headings.
double CRebarRatioDlg::Min() const { return mode_ == 0 ? 0.0 : units_ == 1 ? 10.0 : 1.0; }
double CRebarRatioDlg::Max() const { return mode_ == 0 ? 1.0 : units_ == 1 ? 9000.0 : 900.0; }

void CRebarRatioDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  for (int k = 0; k < 2; ++k) {
    buttons_[k] = std::make_unique<CHintButton>();
    buttons_[k]->Attach(*this, k == 0 ? kIdOk : kIdCancel);
  }
  grid_ = std::make_unique<CCellGridEx>();
  // Column limits are switched on before the grid is created; each value column gets Min()..Max()
  // in the loop below.
  grid_->Model().EnableColLimits(1);
  // One name column plus one or three value columns, and two heading rows plus one row per used
  // member; for example, a three-cell box in mode 1 gives 4 columns by 8 rows.
  const int cols = 1 + Columns();
  const int rows = 2 + Members();
  grid_->CreateFromItem(*this, IdcRatioGrid, cols, rows, 1, 2);
  CellGridModel& m = grid_->Model();
  const int h = std::abs(GetDialogLogFont().height);
  // Sizes follow the dialog font. With a height of 12, columns are 8 * 7 = 56 wide and rows are 24
  // high, so the two merged heading rows hold the three-line headings.
  for (int c = 0; c < cols; ++c) m.SetColWidth(c, 8 * (h / 2 + 1));
  for (int r = 0; r < rows; ++r) m.SetRowHeight(r, 2 * h);
  const bool si = units_ != 1;
  const char* headings[3];
  // Mode 0 fills only headings[0]; the column loop reads headings[c - 1] only while c < cols, so
  // the unset entries are never read.
  if (mode_ == 0) {
    headings[0] = "鉄筋比";
  } else if (si) {
    headings[0] = "引張\n常時用\nN/mm^2";
    headings[1] = "引張\n定着長用\nN/mm^2";
    headings[2] = "圧縮\n\nN/mm^2";
  } else {
    headings[0] = "常時用\nkgf/cm^2";
    headings[1] = "定着長用\nkgf/cm^2";
    headings[2] = "圧縮\nkgf/cm^2";
  }
  // Each column's two heading rows are merged into one cell; the name column's merged cell stays
  // blank.
  m.MergeCells(0, 0, 0, 1);
  m.SetCellAlign(0, 0, kAlignCenter);
  for (int c = 1; c < cols; ++c) {
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headings[c - 1]);
    m.SetCellAlign(c, 0, kAlignCenter);
    m.SetColLimits(c, Min(), Max());
  }
  for (int i = 0; i < Members(); ++i) {
    const int name = i == 4 && cells_ == 2 ? 6 : i;
    m.SetCellText(0, i + 2, GetMemberName(name));
    m.SetCellAlign(0, i + 2, kAlignCenter);
    for (int c = 1; c < cols; ++c) {
      m.SetCellType(c, i + 2, kCellEdit, 0);
      m.SetCellAlign(c, i + 2, kAlignRight);
      // Two decimals for ratios and one for stresses.
      m.SetCellFormat(c, i + 2, mode_ == 0 ? "+4.2f" : "+6.1f");
    }
  }
  ShowValues();
  // Fit the grid to its full extent, the dialog to the grid, OK and Cancel to its right.
  const Rect place = GetItemRect(IdcRatioGrid);
  const GridSize full = grid_->Layout().GetExtent(0, 0);
  // dx and dy are the grid's full size minus the placeholder's size. They are negative when the
  // grid is smaller, so a grid 30 narrower moves OK and Cancel 30 to the left and shrinks the
  // client area by 30.
  const int dx = full.width - place.Width();
  const int dy = full.height - place.Height();
  MoveItem(IdcRatioGrid, Rect{place.left, place.top, place.left + full.width, place.top + full.height});
  for (int id : {kIdOk, kIdCancel}) {
    const Rect r = GetItemRect(id);
    MoveItem(id, Rect{r.left + dx, r.top, r.right + dx, r.bottom});
  }
  const Rect client = ClientRect();
  ResizeClient(client.Width() + dx, client.Height() + dy);
  // Scroll bars are recomputed after the move so they match the new grid size, and the cursor
  // starts on the first value cell.
  grid_->Controller().RecalcScrollBars();
  SetFocusItem(IdcRatioGrid);
  grid_->Controller().GoToCell(1, 2);
}

// Column c of m_data fills grid column c + 1 and member i fills row i + 2, past the name column
// and the two heading rows.
void CRebarRatioDlg::ShowValues() {
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < Members(); ++i)
    for (int c = 0; c < Columns(); ++c) m.SetCellDouble(c + 1, i + 2, m_data[c][i]);
  grid_->Refresh();
}

std::intptr_t CRebarRatioDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Entering a value cell (low part of lParam 1 or more) shows the range for the current mode, and
  // entering the name column clears the hint; the message is consumed either way.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcRatioGrid) {
    if (GridParamLow(lParam) >= 1)
      SetHintText(mode_ == 0 ? FormatString(61523, 0.0, 1.0).c_str() : FormatString(65015, Min(), Max()).c_str());
    else
      SetHintText("");
    return 0;
  }
  return CStatusDlg::OnMessage(msg, wParam, lParam);
}

// std::atof turns an empty or non-numeric cell into 0.0, which passes in mode 0 but fails the
// lower limit of mode 1.
void CRebarRatioDlg::ReadControls() {
  const CellGridModel& m = grid_->Model();
  for (int i = 0; i < Members(); ++i)
    for (int c = 0; c < Columns(); ++c) m_data[c][i] = std::atof(m.CellText(c + 1, i + 2).c_str());
}

// Scans member by member, then column by column. The first value outside Min()..Max() gets a
// message titled by its column (tension for c 0 and 1, compression for c 2) and the cursor moves
// to its cell. Returns 1 when all values pass and 0 otherwise.
int CRebarRatioDlg::ValidateInput() {
  for (int i = 0; i < Members(); ++i)
    for (int c = 0; c < Columns(); ++c) {
      if (InRangeTol(m_data[c][i], Min(), Max())) continue;
      if (mode_ == 0)
        ShowMessageBox(FormatString(61602, 0.0, 1.0), "鉄筋比", kBoxIconWarning, this);
      else
        ShowMessageBox(FormatString(65015, Min(), Max()), c < 2 ? "許容曲げ引張応力度" : "許容圧縮応力度",
                       kBoxIconWarning, this);
      SetFocusItem(IdcRatioGrid);
      grid_->Controller().GoToCell(c + 1, i + 2);
      grid_->Refresh();
      return 0;
    }
  return 1;
}

void CRebarRatioDlg::OnOK() {
  ReadControls();
  // m_data already holds the grid values when validation fails, and the dialog stays open.
  if (!ValidateInput()) return;
  EndDialog(kIdOk);
}

}  // namespace vek
