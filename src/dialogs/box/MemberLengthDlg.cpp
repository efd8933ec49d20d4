/*
 * Edits one value per member end of a box with 1 to 3 cells: shift amounts in mode 1, rigid-zone
 * lengths in mode 2. The Row tables map each grid row to a slot of m_data, and a row on a middle
 * wall writes both of its sides. On opening, reference_ is filled per slot and bounds the grid's
 * row limits, the hints and the checks in ValidateInput. SaveAndClose reads the grid, validates
 * and, when the values differ from the snapshot taken on opening, invalidates the box results.
 */
#include "dialogs/box/MemberLengthDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QWidget>

#include "dialogs/box/CheckPosDlg.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// One grid row per labelled end; the three tables are the 1-, 2- and 3-cell layouts, in grid
// order.
struct Row {
  int slot;     // the end section written (both sides of a middle wall: the left one)
  int shared;   // the right side of a middle wall that takes the same value (-1: none)
  int x, y;     // the first label (dialog units)
  int x2;       // the second label at (x2, y); 0: none
};

constexpr Row kRows1[] = {{0, -1, 195, 17, 0},  {1, -1, 236, 17, 0},  {10, -1, 195, 130, 0}, {11, -1, 236, 130, 0},
                          {6, -1, 164, 48, 0},  {7, -1, 164, 101, 0}, {8, -1, 264, 48, 0},   {9, -1, 264, 101, 0}};
constexpr Row kRows2[] = {{0, -1, 170, 17, 0},   {2, 3, 207, 17, 222},   {1, -1, 260, 17, 0},
                          {10, -1, 170, 130, 0}, {12, 13, 207, 130, 222}, {11, -1, 260, 130, 0},
                          {6, -1, 138, 48, 0},   {7, -1, 138, 101, 0},   {8, -1, 290, 48, 0},
                          {9, -1, 290, 101, 0},  {16, -1, 240, 48, 0},   {17, -1, 240, 101, 0}};
constexpr Row kRows3[] = {{0, -1, 145, 16, 0},    {2, 3, 183, 16, 198},    {4, 5, 233, 16, 248},
                          {1, -1, 285, 16, 0},    {10, -1, 145, 131, 0},   {12, 13, 183, 131, 198},
                          {14, 15, 233, 131, 248}, {11, -1, 285, 131, 0},  {6, -1, 119, 48, 0},
                          {7, -1, 119, 101, 0},   {8, -1, 311, 48, 0},     {9, -1, 311, 101, 0},
                          {16, -1, 214, 48, 0},   {17, -1, 214, 101, 0},   {18, -1, 265, 48, 0},
                          {19, -1, 265, 101, 0}};

// Spans by their two end rows.
struct Span {
  // Pairs of 1-based rows whose two ends lie in one span. In mode 2 the sum of their values must
  // stay below the span's reference length.
  int a, b;
};
const std::vector<Span> kSpans[3] = {
    {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
    {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {9, 10}, {11, 12}},
    {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}},
};

// The grid grouping per cell count; the first two numbers of each entry are the first and last
// rows of one member.
const std::vector<EndTableMember> kMembers[3] = {
    {{1, 2, 0}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}},
    {{1, 3, 0}, {4, 6, 1}, {7, 8, 2}, {9, 10, 3}, {11, 12, 6}},
    {{1, 4, 0}, {5, 8, 1}, {9, 10, 2}, {11, 12, 3}, {13, 16, 6}},
};

// The labels of the three pictures in the order of the rows: a row's first label, then its
// second one (the right side of a middle wall) where it has one.
constexpr std::size_t MemberLengthLabelCount(const auto& rows) {
  // A row with a second label counts twice: 8, 14 and 20 labels for one, two and three cells, 42
  // in all.
  std::size_t n = 0;
  for (const Row& r : rows) n += r.x2 ? 2 : 1;
  return n;
}
constexpr std::size_t kMemberLengthLabelCount = MemberLengthLabelCount(kRows1) + MemberLengthLabelCount(kRows2) + MemberLengthLabelCount(kRows3);

// Filled at compile time. The label of row i gets id firstId + i, the right side of a middle wall
// gets firstId + i + 100, and both carry index i.
constexpr std::array<ControlTemplate, kMemberLengthLabelCount> kMemberLengthLabels = [] {
  std::array<ControlTemplate, kMemberLengthLabelCount> out{};
  std::size_t k = 0;
  auto add = [&](int firstId, const auto& rows) {
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      const int id = firstId + static_cast<int>(i), index = static_cast<int>(i);
      out[k++] = EndLabel(id, index, rows[i].x, rows[i].y);
      if (rows[i].x2) out[k++] = EndLabel(id + 100, index, rows[i].x2, rows[i].y);
    }
  };
  add(IdcLenLabels1, kRows1);
  add(IdcLenLabels2, kRows2);
  add(IdcLenLabels3, kRows3);
  return out;
}();

constexpr auto kMemberLengthControls = EndTableControls(IdcLenGrid, IdcLenPicture, IdcLenReset, kMemberLengthLabels);

constexpr DialogTemplate kMemberLengthTemplate = {"ﾓｰﾒﾝﾄｼﾌﾄ量変更", 339, 241, "ＭＳ Ｐゴシック", 9, 0, kMemberLengthControls};

// Cell counts below 1 or above 3 are treated as 1 and 3.
int ClampCells(int cells) { return cells < 1 ? 1 : cells > 3 ? 3 : cells; }
const Row* RowsOf(int cells) { return cells == 1 ? kRows1 : cells == 2 ? kRows2 : kRows3; }
int FirstLabel(int cells) { return cells == 1 ? IdcLenLabels1 : cells == 2 ? IdcLenLabels2 : IdcLenLabels3; }
const char* const kCaption = "照査位置";

}  // namespace

int MemberLengthRowCount(int cells) { return cells == 1 ? 8 : cells == 2 ? 12 : 16; }
int MemberLengthRowSlot(int cells, int row) {
  cells = ClampCells(cells);
  // Rows outside 1..count give slot 0, the same slot as the first row.
  return row >= 1 && row <= MemberLengthRowCount(cells) ? RowsOf(cells)[row - 1].slot : 0;
}

// Any mode other than 2 becomes mode 1.
CMemberLengthDlg::CMemberLengthDlg(int mode, const BoxDialogHost& host)
    : CBoxInputDlg(kMemberLengthTemplate, host, {0, 0, IdcLenReset}), mode_(mode == 2 ? 2 : 1), cells_(ClampCells(GetCellCount())) {}

CMemberLengthDlg::~CMemberLengthDlg() { grid_.reset(); }

void CMemberLengthDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  if (!m_caption.empty()) Widget()->setWindowTitle(ToQString(m_caption));
  // The snapshot lets SaveAndClose invalidate results only when a value actually changed.
  std::memcpy(m_dataAtInit, m_data, sizeof m_data);
  std::vector<std::pair<int, int>> labelIds;
  const Row* rows = RowsOf(cells_);
  for (int r = 1; r <= Rows(); ++r)
    labelIds.push_back({FirstLabel(cells_) + r - 1, rows[r - 1].x2 ? FirstLabel(cells_) + 100 + r - 1 : 0});
  labels_.Attach(*this, labelIds);
  // FacePositions fills reference_ in mode 1 and BuildEndSpanMap in mode 2; it sets the upper row
  // limits, the hints and the validation bounds.
  if (mode_ == 1)
    FacePositions(reference_);
  else
    BuildEndSpanMap(reference_);
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableRowLimits(1);
  const char* const headings[3] = {"部位", "記号", mode_ == 1 ? "ｼﾌﾄ量(m)" : "剛域長さ(m)"};
  const int widths[3] = {8, 6, 10};
  std::vector<std::string> symbols;
  for (int r = 1; r <= Rows(); ++r) symbols.push_back(EndRowSymbol(r));
  BuildEndTableGrid(*grid_, *this, IdcLenGrid, Rows(), headings, kMembers[cells_ - 1], symbols, widths, 1, "+6.3f");
  for (int r = 1; r <= Rows(); ++r) {
    const double ref = reference_[rows[r - 1].slot];
    // Example in mode 2: a reference of 2.5 allows 0.001 to 2.499; mode 1 allows values up to the
    // reference itself.
    grid_->Model().SetRowLimits(r, 0.001, mode_ == 1 ? ref : ref - 0.001);
  }
  ShowValues();
  FitEndTableGrid(*grid_, *this, IdcLenGrid);
  picture_.Attach(*this, IdcLenPicture);
  picture_.LoadMetafile("METAFILE", CheckPosPictureId(cells_));
  SelectRow(1);
}

void CMemberLengthDlg::ShowValues() {
  // A shared row shows the value of its left slot.
  for (int r = 1; r <= Rows(); ++r) grid_->Model().SetCellDouble(2, r, m_data[MemberLengthRowSlot(cells_, r)]);
  grid_->Refresh();
}

void CMemberLengthDlg::ReadControls() {
  const Row* rows = RowsOf(cells_);
  for (int r = 1; r <= Rows(); ++r) {
    std::string text;
    grid_->Controller().GetCellText(2, r, text);
    // Text that atof cannot read becomes 0.0, which mode 2 then rejects as not nonzero.
    const double value = std::atof(text.c_str());
    m_data[rows[r - 1].slot] = value;
    // The right side of a middle wall gets the same value as its left side.
    if (rows[r - 1].shared >= 0) m_data[rows[r - 1].shared] = value;
  }
}

void CMemberLengthDlg::SelectRow(int row) {
  GoToEndTableRow(*grid_, *this, IdcLenGrid, row);
  labels_.Highlight(row);
}

std::string CMemberLengthDlg::RowHint(int row) const {
  const int slot = MemberLengthRowSlot(cells_, row);
  char text[200];
  if (mode_ == 1) return FormatString(61557, row, 0.0, reference_[slot]);
  // Example, two cells, row 2 (slot 2, shared 3): the hint sets reference_[2] against L1 + L2 and
  // reference_[3] against L2 + L3.
  if (slot == 2 || slot == 4 || slot == 12 || slot == 14) {
    // The spans left and right of the middle wall: the left one ends at this slot, the right
    // one starts at its partner.
    const int right = RowsOf(cells_)[row - 1].shared;
    std::snprintf(text, sizeof text, "支間長 (%.3lf) ＞ Ｌ%d + Ｌ%d & 支間長 (%.3lf) ＞ Ｌ%d + Ｌ%d", reference_[slot], row - 1,
                  row, reference_[right], row, row + 1);
    return text;
  }
  // These slots start their span, so the pair is this row and the next; the others end one and
  // pair with the previous row. For one cell, row 2 (slot 1) gives L1 + L2.
  const bool first = slot == 0 || slot == 6 || slot == 8 || slot == 10 || slot == 16 || slot == 18;
  const int a = first ? row : row - 1;
  std::snprintf(text, sizeof text, "支間長 (%.3lf) ＞ Ｌ%d + Ｌ%d", reference_[slot], a, a + 1);
  return text;
}

std::intptr_t CMemberLengthDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcLenGrid) {
    // The row is in the high half of lParam; rows outside the table get no hint, but the message
    // is still consumed.
    const int row = GridParamHigh(lParam);
    if (row >= 1 && row <= Rows()) {
      SetHintText(RowHint(row).c_str());
      labels_.Highlight(row);
    }
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // Clicking a label selects its row; an id that is not a label gives 0 and is ignored.
    const int row = labels_.RowOf(static_cast<int>(wParam));
    if (row > 0) SelectRow(row);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CMemberLengthDlg::OnReset() {
  // Cleared first, then the defaults for the mode are written over it.
  std::memset(m_data, 0, sizeof m_data);
  if (mode_ == 1)
    FacePositions(m_data);
  else
    DefaultRigidZoneLengths(m_data);
  ShowValues();
}

int CMemberLengthDlg::ValidateInput() {
  // Each failure shows the warning, moves to the offending row and returns 0, so SaveAndClose
  // keeps the dialog open.
  auto fail = [&](const std::string& text, int row) {
    ShowMessageBox(text, kCaption, kBoxIconWarning, this);
    SelectRow(row);
    return 0;
  };
  if (mode_ == 1) {
    // Mode 1 checks only the upper bound and returns; the span and nonzero checks below apply to
    // mode 2 only.
    for (int r = 1; r <= Rows(); ++r) {
      const int slot = MemberLengthRowSlot(cells_, r);
      if (CompareTol(m_data[slot], reference_[slot]) > 0) return fail(FormatString(64113, r, 0.0, reference_[slot]), r);
    }
    return 1;
  }
  for (const Span& span : kSpans[cells_ - 1]) {
    const Row& a = RowsOf(cells_)[span.a - 1];
    const Row& b = RowsOf(cells_)[span.b - 1];
    // The end of a shared row that lies in this span: the right side when it starts the span.
    const int slotA = a.shared >= 0 ? a.shared : a.slot;
    const int slotB = b.slot;
    const double length = reference_[slotA];
    // Fails when the two ends reach or exceed the span within tolerance. Two cells, span {2, 3}:
    // row 2's right side is slot 3 and row 3 is slot 1, so reference_[3] must exceed m_data[3] +
    // m_data[1].
    if (CompareTol(length, m_data[slotA] + m_data[slotB]) <= 0)
      return fail(FormatString(61603, span.a, span.b, length), span.a);
  }
  // Every row's value must then pass IsNonZero.
  for (int r = 1; r <= Rows(); ++r)
    if (!IsNonZero(m_data[MemberLengthRowSlot(cells_, r)])) return fail("0.001以上の値を入力してください。", r);
  return 1;
}

int CMemberLengthDlg::SaveAndClose(int endCode) {
  ReadControls();
  // On a failed check it returns 0 and the dialog stays open.
  if (!ValidateInput()) return 0;
  // A byte comparison with the snapshot; any difference invalidates the results through
  // BoxChangeResults.
  if (std::memcmp(m_data, m_dataAtInit, sizeof m_data) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
