/*
 * Shows one drop-list row per span of a one- to three-cell box, beside a picture with a hidden
 * label pair per row. Each row stands for two end-section slots of AnchorCondRecord::AnchorOn. The
 * span tables give each row its two slots and label positions; ShowValues shows a row's first
 * slot, and ReadControls writes the chosen flag into both. Entering a grid cell or clicking a
 * label keeps the grid row and the highlighted label pair in step. On close the record is compared
 * bytewise with the starting snapshot, and any difference invalidates the box results.
 */
#include "dialogs/box/AnchorCondDlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QWidget>

#include "dialogs/box/BoxCommands.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// One span row: the AnchorOn slots of its two ends and where its two labels sit.
struct SpanRow {
  int first, second;  // the end sections of the span
  int x1, y1, x2, y2; // its two labels (dialog units)
};

// Four rows for one cell, six for two and eight for three, matching AnchorRowCount. For example,
// row 2 of kRows2 joins slots 3 and 1.
constexpr SpanRow kRows1[] = {{0, 1, 195, 17, 236, 17},   {10, 11, 195, 130, 236, 130},
                              {6, 7, 164, 48, 164, 101},  {8, 9, 264, 48, 264, 101}};
constexpr SpanRow kRows2[] = {{0, 2, 170, 17, 207, 17},    {3, 1, 222, 17, 260, 17},    {10, 12, 170, 130, 207, 130},
                              {13, 11, 222, 130, 260, 130}, {6, 7, 138, 48, 138, 101},  {8, 9, 290, 48, 290, 101}};
constexpr SpanRow kRows3[] = {{0, 2, 145, 16, 183, 16},     {3, 4, 198, 16, 233, 16},     {5, 1, 248, 16, 285, 16},
                              {10, 12, 145, 131, 183, 131}, {13, 14, 198, 131, 233, 131}, {15, 11, 248, 131, 285, 131},
                              {6, 7, 119, 48, 119, 101},    {8, 9, 311, 48, 311, 101}};

// Member lists for the end table, indexed by cell count minus one.
const std::vector<EndTableMember> kMembers[3] = {
    {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 3}},
    {{1, 2, 0}, {3, 4, 1}, {5, 5, 2}, {6, 6, 3}},
    {{1, 3, 0}, {4, 6, 1}, {7, 7, 2}, {8, 8, 3}},
};

// Two hidden, centred labels for row i, with ids id+2i and id+2i+1 and texts from kEndLabelText at
// the same offsets, so every set starts at the same texts. The three sets take ids 1436 to 1451,
// 1452 to 1463 and 1466 to 1473 without overlap.
#define PAIR(id, rows, i)                                                                                     \
  {id + 2 * i, ControlKind::Label, kEndLabelText[2 * i], kStyleHidden | kStyleCenter, rows[i].x1, rows[i].y1, 14, 11}, \
      {id + 2 * i + 1, ControlKind::Label, kEndLabelText[2 * i + 1], kStyleHidden | kStyleCenter, rows[i].x2, rows[i].y2, 14, 11}

// All three label sets are created; OnInitDialog attaches only the current cell count's set.
constexpr ControlTemplate kAnchorCondControls[] = {
    {IdcAnchorGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 100, 217},
    {IdcAnchorPicture, ControlKind::Picture, "", kStyleBorder, 112, 7, 220, 150},
    PAIR(IdcAnchorLabels1, kRows1, 0), PAIR(IdcAnchorLabels1, kRows1, 1), PAIR(IdcAnchorLabels1, kRows1, 2),
    PAIR(IdcAnchorLabels1, kRows1, 3),
    PAIR(IdcAnchorLabels2, kRows2, 0), PAIR(IdcAnchorLabels2, kRows2, 1), PAIR(IdcAnchorLabels2, kRows2, 2),
    PAIR(IdcAnchorLabels2, kRows2, 3), PAIR(IdcAnchorLabels2, kRows2, 4), PAIR(IdcAnchorLabels2, kRows2, 5),
    PAIR(IdcAnchorLabels3, kRows3, 0), PAIR(IdcAnchorLabels3, kRows3, 1), PAIR(IdcAnchorLabels3, kRows3, 2),
    PAIR(IdcAnchorLabels3, kRows3, 3), PAIR(IdcAnchorLabels3, kRows3, 4), PAIR(IdcAnchorLabels3, kRows3, 5),
    PAIR(IdcAnchorLabels3, kRows3, 6), PAIR(IdcAnchorLabels3, kRows3, 7),
    {IdcAnchorReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 186, 196, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 236, 196, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 286, 196, 46, 14},
    {IdcAnchorPrev, ControlKind::PushButton, "前(&<)", 0, 236, 214, 46, 14},
    {IdcAnchorNext, ControlKind::PushButton, "次(&>)", 0, 286, 214, 46, 14},
};

#undef PAIR

constexpr DialogTemplate kAnchorCondTemplate = {"定着位置算出", 339, 249, "ＭＳ Ｐゴシック", 9, 0, kAnchorCondControls};

// 0 becomes 1 and 5 becomes 3, which keeps kMembers[cells_-1] and the row tables in range.
int ClampCells(int cells) { return cells < 1 ? 1 : cells > 3 ? 3 : cells; }
// Any count other than 1 or 2 falls through to the three-cell tables.
const SpanRow* RowsOf(int cells) { return cells == 1 ? kRows1 : cells == 2 ? kRows2 : kRows3; }
int FirstLabel(int cells) {
  return cells == 1 ? IdcAnchorLabels1 : cells == 2 ? IdcAnchorLabels2 : IdcAnchorLabels3;
}

}  // namespace

// Not clamped: any count other than 1 or 2 gives 8.
int AnchorRowCount(int cells) { return cells == 1 ? 4 : cells == 2 ? 6 : 8; }

// Rows are 1-based, and a row outside 1..count leaves both slots at 0. For example, cells 2, row 2
// gives first 3 and second 1.
void AnchorRowSlots(int cells, int row, int& first, int& second) {
  cells = ClampCells(cells);
  first = second = 0;
  if (row < 1 || row > AnchorRowCount(cells)) return;
  first = RowsOf(cells)[row - 1].first;
  second = RowsOf(cells)[row - 1].second;
}

// The cell count is clamped once here and fixes the rows, labels, picture and grid for the
// dialog's life.
CAnchorCondDlg::CAnchorCondDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kAnchorCondTemplate, host, {IdcAnchorPrev, IdcAnchorNext, IdcAnchorReset}),
      cells_(ClampCells(GetCellCount())) {}

// Members are destroyed in reverse order of declaration, which would release the grid after the
// label set and picture; the reset releases it first.
CAnchorCondDlg::~CAnchorCondDlg() { grid_.reset(); }

int CAnchorCondDlg::PrevCommand() { return boxcmd::kRebarArrange; }
int CAnchorCondDlg::NextCommand() { return boxcmd::kCheckMethod; }

void CAnchorCondDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // 前 and 次 show no hint here.
  SetHint(IdcAnchorPrev, "");
  SetHint(IdcAnchorNext, "");
  // Title with the cell count, for example 2 gives "2連ﾎﾞｯｸｽの定着位置算出".
  char caption[64];
  std::snprintf(caption, sizeof caption, "%d連ﾎﾞｯｸｽの定着位置算出", cells_);
  Widget()->setWindowTitle(ToQString(caption));
  // Snapshot taken before the grid exists; SaveAndClose compares the record against it.
  m_dataAtInit = m_data;
  std::vector<std::pair<int, int>> labelIds;
  // Label ids per row: row r takes FirstLabel+2(r-1) and FirstLabel+2r-1. For one cell, row 2 gets
  // 1468 and 1469.
  for (int r = 1; r <= Rows(); ++r) labelIds.push_back({FirstLabel(cells_) + 2 * (r - 1), FirstLabel(cells_) + 2 * r - 1});
  labels_.Attach(*this, labelIds);
  grid_ = std::make_unique<CCellGridEx>();
  const char* const headings[3] = {"部位", "記号", "定着長算出"};
  const int widths[3] = {7, 6, 11};
  std::vector<std::string> symbols;
  // Row r names end symbols 2r-1 and 2r on two lines, in the same order as its label pair.
  for (int r = 1; r <= Rows(); ++r) symbols.push_back(EndRowSymbol(2 * r - 1) + "\n" + EndRowSymbol(2 * r));
  BuildEndTableGrid(*grid_, *this, IdcAnchorGrid, Rows(), headings, kMembers[cells_ - 1], symbols, widths, 2, "");
  CellGridModel& m = grid_->Model();
  list_ = m.AddList("しない\nする", m.GetFontHeight() * 3);
  for (int r = 1; r <= Rows(); ++r) m.SetCellType(2, r, kCellDropList, list_);
  ShowValues();
  FitEndTableGrid(*grid_, *this, IdcAnchorGrid);
  picture_.Attach(*this, IdcAnchorPicture);
  // One picture resource per cell count.
  picture_.LoadMetafile("METAFILE", 240 + cells_);
  SelectRow(1);
}

// Only the first slot is shown: 0 shows しない and any other value する.
void CAnchorCondDlg::ShowValues() {
  for (int r = 1; r <= Rows(); ++r) {
    int first = 0, second = 0;
    AnchorRowSlots(cells_, r, first, second);
    grid_->Model().SetCellText(2, r, m_data.AnchorOn[first] == 0 ? "しない" : "する");
  }
  grid_->Refresh();
}

void CAnchorCondDlg::ReadControls() {
  for (int r = 1; r <= Rows(); ++r) {
    int first = 0, second = 0;
    AnchorRowSlots(cells_, r, first, second);
    std::string text;
    grid_->Controller().GetCellText(2, r, text);
    // Any text other than しない counts as on, and both end slots of the span get the same flag.
    const int on = text == "しない" ? 0 : 1;
    m_data.AnchorOn[first] = m_data.AnchorOn[second] = on;
  }
}

// Moves the focus and current cell to column 2 of the row, then highlights its label pair.
void CAnchorCondDlg::SelectRow(int row) {
  SetFocusItem(IdcAnchorGrid);
  grid_->Controller().GoToCell(2, row);
  grid_->Refresh();
  labels_.Highlight(row);
}

std::intptr_t CAnchorCondDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // On cell entry the row comes from the high part of lParam; row 0 or a row past the spans only
  // sets the hint.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcAnchorGrid) {
    SetHintText("定着長の算出を行うかどうかを指定して下さい");
    const int row = GridParamHigh(lParam);
    if (row >= 1 && row <= Rows()) labels_.Highlight(row);
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // A clicked label maps to its row; any other label gives a row below 1 and is ignored.
    const int row = labels_.RowOf(static_cast<int>(wParam));
    if (row > 0) SelectRow(row);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CAnchorCondDlg::OnReset() {
  // Every slot becomes 1, including any the current cell count does not use; the record is only
  // read back from the grid on save.
  for (int& on : m_data.AnchorOn) on = 1;
  ShowValues();
}

int CAnchorCondDlg::SaveAndClose(int endCode) {
  ReadControls();
  // No validation is done here, since the grid offers only its two list entries. The comparison
  // covers every byte of the record.
  if (std::memcmp(&m_data, &m_dataAtInit, sizeof m_data) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
