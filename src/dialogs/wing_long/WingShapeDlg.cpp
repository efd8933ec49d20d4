/*
 * Edits the dimensions of each wing in one grid beside a picture with clickable dimension labels,
 * with one tab per wing and a switch for whether the wing is used. OnInitDialog fills each record
 * from the box, derives the switch from h1 and snapshots both. Tab changes go through ReadControls
 * before SelectWing shows another wing, and copy, scaling and reset also read the controls first.
 * On OK the used wings are checked, unused ones are reset with their used rebar cleared, and
 * InvalidateWing runs only if a switch or a record changed.
 */
#include "dialogs/wing_long/WingShapeDlg.h"

#include <cstdlib>
#include <cstring>

#include "dialogs/box/ScalingDlg.h"
#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// スケーリング draws the wings whose dimensions are used; the message names the switch.
constexpr const char* kNoWingToScale =
    "「寸法を計算に使用する」にチェックマークの付いたウィングがないため、スケーリング図に描くウィングがありません。\n\n"
    "描くウィングのタブで「寸法を計算に使用する」にチェックマークを付けてください。";

// The grid on the left, the picture with its labels on the right, the use switch under it.
constexpr ControlTemplate kWingShapeControls[] = {
    {IdcShapeTab, ControlKind::TabControl, "", 0, 7, 2, 346, 20},
    {IdcShapeGrid, ControlKind::Frame, "", kStyleBorder, 7, 22, 133, 162},
    {IdcShapePicture, ControlKind::Picture, "", kStyleBorder, 146, 22, 200, 170},
    {IdcShapeLabelFirst, ControlKind::Label, "Hb", 0, 147 + 180, 22 + 89, 16, 12},
    {IdcShapeLabelFirst + 1, ControlKind::Label, "h1", 0, 147 + 1, 22 + 78, 16, 12},
    {IdcShapeLabelFirst + 2, ControlKind::Label, "h2", 0, 147 + 1, 22 + 119, 16, 12},
    {IdcShapeLabelFirst + 3, ControlKind::Label, "h3", 0, 147 + 180, 22 + 26, 16, 12},
    {IdcShapeLabelFirst + 4, ControlKind::Label, "h4", 0, 147 + 14, 22 + 139, 16, 12},
    {IdcShapeLabelFirst + 5, ControlKind::Label, "La", 0, 147 + 62, 22 + 148, 16, 12},
    {IdcShapeLabelFirst + 6, ControlKind::Label, "Lb", 0, 147 + 132, 22 + 148, 16, 12},
    {IdcShapeLabelFirst + 7, ControlKind::Label, "Tb", 0, 147 + 162, 22 + 3, 16, 12},
    {IdcShapeUse, ControlKind::CheckBox, "寸法を計算に使用する", 0, 146, 196, 200, 12},
    {-1, ControlKind::Label, "コピーボタンで形状の\nコピーが可能です", 0, 146, 212, 120, 26},
    {IdcShapeCopy, ControlKind::PushButton, "ｺﾋﾟｰ(&C)", 0, 7, 244, 46, 14},
    {IdcShapeScaling, ControlKind::PushButton, "ｽｹｰﾘﾝｸﾞ(&S)", 0, 56, 244, 56, 14},
    {IdcShapeReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 115, 244, 46, 14},
    {IdcShapePrev, ControlKind::PushButton, "前(&<)", 0, 166, 244, 44, 14},
    {IdcShapeNext, ControlKind::PushButton, "次(&>)", 0, 213, 244, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 262, 244, 44, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 309, 244, 44, 14},
};

constexpr DialogTemplate kWingShapeTemplate = {"カルバートウィングの形状", 360, 276, "ＭＳ Ｐゴシック", 9, 0, kWingShapeControls};

constexpr ControlTemplate kCopyControls[] = {
    {IdcCopyTargetList, ControlKind::ListView, "", kStyleBorder, 7, 7, 120, 66},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 7, 78, 56, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 71, 78, 56, 14},
};

constexpr DialogTemplate kCopyTemplate = {"コピー先選択", 134, 112, "ＭＳ Ｐゴシック", 9, 0, kCopyControls};

// One grid row: part name (empty: merged with the row above), symbol, DimWing index, limits,
// hint id and figure label (-1 none).
struct RowSpec {
  const char* part;
  int span;  // rows the part name covers
  const char* symbol;
  // This is the index into DimWingRecord::Dim for the row's value.
  int field;
  // These bounds become the row's cell limits and are also printed in its hint.
  double lo, hi;
  int hint;
  int label;
  // When set, the row uses four decimals instead of three, both in the cell format and in the
  // hint.
  bool fourDecimals;
};

// These are the rows for nexco_. Their 13 entries match RowCount, and the part spanning four rows
// covers h1..h4.
const RowSpec kNexcoRows[] = {
    {"ﾎﾞｯｸｽ高", 1, "Ｈb", WingHb, 0.01, 20.0, 61634, 0, false},
    {"ﾎﾞｯｸｽ側壁厚", 1, "Ｔb", WingTb, 0.01, 10.0, 61952, 7, false},
    {"ｳｨﾝｸﾞ高", 4, "ｈ1", WingH1, 0.001, 9.0, 61635, 1, false},
    {"", 0, "ｈ2", WingH2, 0.0, 22.0, 61636, 2, false},
    {"", 0, "ｈ3", WingH3, 0.0, 9.0, 61635, 3, false},
    {"", 0, "ｈ4", WingH4, 0.0, 9.0, 61635, 4, false},
    {"ｳｨﾝｸﾞ幅", 2, "Ｌa", WingLa, 0.0, 8.0, 61637, 5, false},
    {"", 0, "Ｌb", WingLb, 0.0, 8.0, 61637, 6, false},
    {"ｳｨﾝｸﾞ厚", 1, "Ｔ", WingT, 0.01, 5.0, 61638, -1, false},
    {"背面かぶり", 1, "Ｄ'", WingCoverBack, 0.05, 0.5, 61639, -1, true},
    {"前面かぶり", 1, "Ｄ", WingCoverFront, 0.05, 0.5, 61639, -1, true},
    {"ハンチ", 1, "ｈc", WingHaunch, 0.0, 1.0, 61640, -1, false},
    {"ﾊﾝﾁかぶり", 1, "Ｄ", WingHaunchCover, 0.05, 0.5, 61639, -1, true},
};

// These are the rows for other standards. Their 10 entries match RowCount and have no row for Tb,
// the front cover or the haunch cover, which ReadControls sets to 0.
const RowSpec kGuideRows[] = {
    {"ﾎﾞｯｸｽ高", 1, "Ｈb", WingHb, 0.01, 20.0, 61634, 0, false},
    {"ｳｨﾝｸﾞ高", 4, "ｈ1", WingH1, 0.001, 9.0, 61635, 1, false},
    {"", 0, "ｈ2", WingH2, 0.0, 22.0, 61636, 2, false},
    {"", 0, "ｈ3", WingH3, 0.0, 9.0, 61635, 3, false},
    {"", 0, "ｈ4", WingH4, 0.0, 9.0, 61635, 4, false},
    {"ｳｨﾝｸﾞ幅", 2, "Ｌa", WingLa, 0.0, 8.0, 61637, 5, false},
    {"", 0, "Ｌb", WingLb, 0.0, 8.0, 61637, 6, false},
    {"ｳｨﾝｸﾞ厚", 1, "Ｔ", WingT, 0.01, 5.0, 61638, -1, false},
    {"かぶり", 1, "Ｄ'", WingCoverBack, 0.05, 0.5, 61639, -1, false},
    {"ハンチ", 1, "ｈc", WingHaunch, 0.0, 1.0, 61640, -1, false},
};

// row is 1-based because grid row 0 holds the headers; callers keep it within 1..RowCount.
const RowSpec& Spec(bool nexco, int row) { return nexco ? kNexcoRows[row - 1] : kGuideRows[row - 1]; }

// Zeroes the wing's used rebar, its additional used rebar and its corner rebar records.
void ClearUsedRebarOf(int w) {
  std::memset(WingRebarUsed[w], 0, sizeof WingRebarUsed[w]);
  std::memset(WingRebarUsedAdd[w], 0, sizeof WingRebarUsedAdd[w]);
  std::memset(&WingCornerRebarUsed[w], 0, sizeof WingCornerRebarUsed[w]);
}

}  // namespace

// items is held by reference, so OnOK writes the ticks back into the caller's vector.
CCopyTargetDlg::CCopyTargetDlg(std::vector<CopyTargetItem>& items, Dialog* parent)
    : CStatusDlg(kCopyTemplate, parent), items_(items) {}

void CCopyTargetDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  SetHint(kIdOk, "ｳｨﾝﾄﾞｳを閉じてｺﾋﾟｰを実行します。");
  SetHint(kIdCancel, "ｺﾋﾟｰせずにｳｨﾝﾄﾞｳを閉じます。");
  SetHint(IdcCopyTargetList, "ｺﾋﾟｰ先を選択して下さい。");
  // The list has one column, as wide as the list less 5.
  InsertListColumn(IdcCopyTargetList, 0, "ｺﾋﾟｰ先", ItemRect(IdcCopyTargetList).Width() - 5);
  for (size_t i = 0; i < items_.size(); ++i) {
    const int row = InsertListRow(IdcCopyTargetList, static_cast<int>(i), items_[i].name);
    SetListRowCheck(IdcCopyTargetList, row, items_[i].ticked ? 1 : 0);
  }
}

void CCopyTargetDlg::OnOK() {
  int ticked = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Ticks are normalised to 0 or 1 so that their sum counts the ticked rows.
    items_[i].ticked = ListRowCheck(IdcCopyTargetList, static_cast<int>(i)) == 1 ? 1 : 0;
    ticked += items_[i].ticked;
  }
  if (ticked == 0) {
    // With nothing ticked the dialog stays open.
    ShowMessageBox("ｺﾋﾟｰ先が選択されていません。", "", kBoxOk, this);
    return;
  }
  EndDialog(kIdOk);
}


// current_ is clamped to a wing index; every wing gets a tab here, so tab and wing indexes
// coincide.
CWingShapeDlg::CWingShapeDlg(const BoxDialogHost& host, int initialTab)
    : CBoxInputDlg(kWingShapeTemplate, host, {IdcShapePrev, IdcShapeNext, IdcShapeReset}),
      nexco_(DesignCond.WingStandard == StandardNexco),
      current_(initialTab >= 0 && initialTab < kWingCount ? initialTab : 0) {}

CWingShapeDlg::~CWingShapeDlg() { grid_.reset(); }

int CWingShapeDlg::FieldOfRow(int row) const { return Spec(nexco_, row).field; }

// The previous screen is always the allowables screen.
int CWingShapeDlg::PrevCommand() { return wingcmd::kAllow; }

// Other standards always go on to the sections. Under nexco_ the order is: wind if any existing
// wing has wind load; then sections if any existing wing has arbitrary load, direct widths or
// positions; then rebar if any wing asks for reinforcement calculation; otherwise sections.
int CWingShapeDlg::NextCommand() {
  if (!nexco_) return wingcmd::kSections;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w) && HasWingWindLoad(w)) return wingcmd::kWind;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w) && (WingCond[w].OtherLoad == 2 || WingCond[w].DirectWidth == 1 || WingCond[w].ArbPosCount > 0))
      return wingcmd::kSections;
  for (int w = 0; w < kWingCount; ++w)
    if (WingCond[w].ReinfCalc) return wingcmd::kRebar;
  return wingcmd::kSections;
}

void CWingShapeDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachButton(IdcShapeCopy, "入力データのコピーを行います。");
  AttachButton(IdcShapeScaling, LoadStr(61552));
  AttachButton(IdcShapeUse, "入力した寸法を計算に使用するには、チェックマークをつけてください。");
  for (int w = 0; w < kWingCount; ++w) {
    // A wing made before the box was entered starts from the box as it stands now (its box
    // height would show 0, out of range).
    FillWingBoxDims(m_data[w], w);
    // A wing counts as used when its h1 is positive.
    m_useWing[w] = m_data[w].Dim[WingH1] > 0.0 ? 1 : 0;
    // The snapshots follow FillWingBoxDims so the box values filled in never count as a change on
    // OK.
    atInit_[w] = m_data[w];
    useAtInit_[w] = m_useWing[w];
    AddTab(IdcShapeTab, GetWingName(w));
  }
  // The handler saves the outgoing wing's edits before SelectWing switches.
  tab_ = std::make_unique<WingTabHandler>([this] { ReadControls(); }, [this](int w) { SelectWing(w); });
  tab_->Attach(*this, IdcShapeTab);
  // There are eight labels with Tb under nexco_ and seven otherwise; for other standards the Tb
  // label is also hidden.
  labels_.Attach(*this, IdcShapeLabelFirst, nexco_ ? 8 : 7);
  if (!nexco_) ShowItem(IdcShapeLabelFirst + 7, false);
  picture_.Attach(*this, IdcShapePicture);
  picture_.LoadMetafile("METAFILE", nexco_ ? 189 : 165);
  BuildGrid();
  // NEXCO wings with nothing to enter after the shape have no next screen.
  if (nexco_) {
    bool any = false;
    // This scan covers every wing condition, whether the wing exists or not.
    for (const WingCondRecord& c : WingCond)
      if (c.DirectWidth || c.OtherLoad || c.ArbPosCount || c.ReinfCalc) any = true;
    if (!any) EnableItem(IdcShapeNext, false);
  }
  SetCurrentTab(IdcShapeTab, current_);
  ShowValues();
  // Focus starts on the first dimension row, with its label highlighted.
  SelectRow(1);
}

void CWingShapeDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  const int rows = RowCount();
  grid_->Model().EnableRowLimits(1);
  grid_->CreateFromItem(*this, IdcShapeGrid, 3, rows + 1, 2, 1);
  CellGridModel& m = grid_->Model();
  const int c = m.GetFontHeight() / 2 + 1;
  // Widths are in units of half the font height plus one; with height 12 the columns are 84, 42
  // and 56 wide.
  m.SetColWidth(0, 12 * c);
  m.SetColWidth(1, 6 * c);
  m.SetColWidth(2, 8 * c);
  const char* headers[] = {"部位", "記号", "寸法 (m)"};
  for (int col = 0; col < 3; ++col) {
    m.SetCellText(col, 0, headers[col]);
    m.SetCellAlign(col, 0, kAlignCenter);
  }
  for (int r = 1; r <= rows; ++r) {
    const RowSpec& s = Spec(nexco_, r);
    if (s.span > 0) {
      m.SetCellText(0, r, s.part);
      m.SetCellAlign(0, r, kAlignCenter);
      // A part spanning more than one row merges its name cell down over the following rows, whose
      // specs have span 0; e.g. under nexco_ the span-4 part at row 3 covers rows 3 to 6.
      if (s.span > 1) m.MergeCells(0, r, 0, r + s.span - 1);
    }
    m.SetCellText(1, r, s.symbol);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellFormat(2, r, s.fourDecimals ? "+7.4lf" : "+6.3lf");
    m.SetCellAlign(2, r, kAlignRight);
    // Each row has its own bounds, which is why row limits are used here rather than column
    // limits.
    m.SetRowLimits(r, s.lo, s.hi);
  }
  grid_->Refresh();
}

void CWingShapeDlg::ShowValues() {
  for (int r = 1; r <= RowCount(); ++r)
    grid_->Model().SetCellDouble(2, r, m_data[current_].Dim[FieldOfRow(r)]);
  grid_->Refresh();
  SetItemCheck(IdcShapeUse, m_useWing[current_]);
}

void CWingShapeDlg::ReadControls() {
  // The switch is read along with the dimensions, so every path that reads the controls keeps it.
  m_useWing[current_] = ItemCheck(IdcShapeUse);
  for (int r = 1; r <= RowCount(); ++r) {
    std::string text;
    grid_->Controller().GetCellText(2, r, text);
    // Text that is not a number reads as 0.
    m_data[current_].Dim[FieldOfRow(r)] = std::atof(text.c_str());
  }
  // Fields that have no grid row under other standards are forced to 0, so they never carry values
  // into the record.
  if (!nexco_) {
    m_data[current_].Dim[WingTb] = 0.0;
    m_data[current_].Dim[WingCoverFront] = 0.0;
    m_data[current_].Dim[WingHaunchCover] = 0.0;
  }
}

void CWingShapeDlg::SelectWing(int w) {
  // The tab handler has already read the outgoing wing; this only records and shows the new one.
  current_ = w;
  if (CurrentTab(IdcShapeTab) != w) SetCurrentTab(IdcShapeTab, w);
  ShowValues();
}

int CWingShapeDlg::LabelOfRow(int row) const {
  return row >= 1 && row <= RowCount() ? Spec(nexco_, row).label : -1;
}

void CWingShapeDlg::SelectRow(int row) {
  SetFocusItem(IdcShapeGrid);
  grid_->Controller().GoToCell(2, row);
  grid_->Refresh();
  labels_.Highlight(LabelOfRow(row));
}

std::intptr_t CWingShapeDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcShapeGrid) {
    // For this message the high part of lParam carries the row.
    const int row = GridParamHigh(lParam);
    if (row >= 1 && row <= RowCount()) {
      const RowSpec& s = Spec(nexco_, row);
      // The bounds with the decimals of the row's cell.
      SetHintText(FormatCheckText(EntryWithDecimals(s.hint, s.fourDecimals ? 4 : 3).c_str(), s.lo, s.hi).c_str());
    }
    // A row outside the grid gives -1, which highlights no label.
    labels_.Highlight(LabelOfRow(row));
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // wParam is the clicked label's control id, turned into a label index; -1 skips the search,
    // and the first row carrying that label is selected.
    const int index = labels_.IndexOf(static_cast<int>(wParam));
    for (int r = 1; index >= 0 && r <= RowCount(); ++r)
      if (Spec(nexco_, r).label == index) {
        SelectRow(r);
        break;
      }
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CWingShapeDlg::OnCommand(int id, int code) {
  if (id == IdcShapeCopy && code == kNotifyClicked) {
    OnCopy();
    return;
  }
  if (id == IdcShapeScaling && code == kNotifyClicked) {
    OnScaling();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CWingShapeDlg::OnCopy() {
  // Reading first makes the copy carry the edits shown on screen.
  ReadControls();
  std::vector<CopyTargetItem> items;
  std::vector<int> wings;
  for (int w = 0; w < kWingCount; ++w) {
    if (w == current_) continue;
    // Every other wing is offered, ticked by default, and wings records which wing each list entry
    // stands for.
    items.push_back({1, GetWingName(w)});
    wings.push_back(w);
  }
  CCopyTargetDlg dlg(items, this);
  if (dlg.RunModal() != kIdOk) return;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].ticked) m_data[wings[i]] = m_data[current_];
}

// Every wing in use passes its checks; the first that does not is named and shown.
bool CWingShapeDlg::CheckUsedWings() {
  for (int w = 0; w < kWingCount; ++w) {
    // Wings switched off are not checked, because OK resets them.
    if (!m_useWing[w]) continue;
    int row = 0;
    std::string message, caption;
    if (CheckWingShape(w, m_data[w], row, message, caption)) {
      ShowMessageBox(message, caption, kBoxIconWarning, this);
      SelectWing(w);
      // The check reports a 0-based row, while grid rows start at 1.
      SelectRow(row + 1);
      return false;
    }
  }
  return true;
}

// The wings to scale as the pages show them, the current wing's tab first; a wing not in use
// is drawn as it will be saved (reset), and nothing comes back from the figure.
void CWingShapeDlg::OnScaling() {
  ReadControls();
  // Only wings whose dimensions are used are drawn: without one there is no figure, and the
  // message says which switch draws a wing.
  if (!AnyWingUsed()) {
    Ask(kNoWingToScale, "ｽｹｰﾘﾝｸﾞ", kBoxOk | kBoxIconInformation);
    return;
  }
  if (!CheckUsedWings()) return;
  // The figure opens on the current wing.
  CWingScalingDlg dlg(current_);
  bool drawable = false;
  for (int w = 0; w < kWingCount; ++w) {
    dlg.wings[w] = m_data[w];
    // Unused wings are reset only in the copy given to the figure; m_data keeps the edits.
    if (!m_useWing[w]) InitDimWing(dlg.wings[w], w);
    // A wing counts when the figure can draw it under the current standard.
    drawable = drawable || CWingScalingDlg::Drawable(dlg.wings[w], DesignCond.WingStandard);
  }
  // A figure without a wing would be an empty window: say why instead.
  if (!drawable) {
    Ask(kNoWingToScale, "ｽｹｰﾘﾝｸﾞ", kBoxOk | kBoxIconInformation);
    return;
  }
  dlg.RunModal();
}

bool CWingShapeDlg::AnyWingUsed() const {
  for (int w = 0; w < kWingCount; ++w)
    if (m_useWing[w]) return true;
  return false;
}

int CWingShapeDlg::AskAllWingsOff() {
  return Ask("全ウィングの入力データが無効になっている為、ウィングの計算は行われません。　\nよろしいですか？",
             "入力データ確認", kBoxYesNo | kBoxIconQuestion);
}

void CWingShapeDlg::OnReset() {
  // Reading first keeps the use switch as the user left it; only the current wing's dimensions are
  // reset.
  ReadControls();
  InitDimWing(m_data[current_], current_);
  ShowValues();
}

int CWingShapeDlg::SaveAndClose(int endCode) {
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  ReadControls();
  // With every wing off the user must confirm, and any answer other than yes keeps the dialog
  // open.
  if (!AnyWingUsed() && AskAllWingsOff() != kAnswerYes) return 0;
  // A refused used wing keeps the dialog open before anything is reset or cleared.
  if (!CheckUsedWings()) return 0;
  // Only now, with every wing accepted, are the wings switched off reset and their used
  // rebar cleared.
  bool changed = false;
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_useWing[w]) {
      InitDimWing(m_data[w], w);
      ClearUsedRebarOf(w);
    }
    // A wing counts as changed when its switch or any byte of its record differs from the
    // snapshot.
    if (m_useWing[w] != useAtInit_[w] || std::memcmp(&m_data[w], &atInit_[w], sizeof m_data[w]) != 0) changed = true;
  }
  if (changed) InvalidateWing();
  EndDialog(endCode);
  return 1;
}

// A refused dimension of the wing shown: its row of the table.
void CWingShapeDlg::FocusField(const FieldFocus& f) {
  // f.row is 0-based, so it is shifted past the header row.
  if (f.item == IdcShapeGrid && f.row >= 0)
    SelectRow(f.row + 1);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
