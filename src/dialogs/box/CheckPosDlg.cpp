/*
 * Builds the check-position editor for bending (mode 1) or shear (mode 2) from one template that
 * carries the label sets of all three box pictures. It maps each grid row to a section slot of
 * m_data through the row table for the current cell count. On open it fills span_, sets each row's
 * limits from the rigid zone and the span, loads the picture for the cell count and selects row 1.
 * Grid cell entry and label clicks keep the highlighted label and the row hint in step. OK reads
 * the distances back by slot, leaves the check to CheckCheckPositions, and stays open on a
 * failure.
 */
#include "dialogs/box/CheckPosDlg.h"

#include "dialogs/box/EndTableSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/SectionGeometry.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

#include <QWidget>

namespace vek {

namespace {

// slot is the index shared by m_data, span_ and DimBox.DimRigid; x and y place the row's label on
// the picture.
struct RowLabel {
  int slot, x, y;
};

// Rows in display order: the section each edits and where its label stands (dialog units).
constexpr RowLabel kRows1[] = {{0, 195, 17},  {1, 236, 17},  {10, 195, 130}, {11, 236, 130},
                               {6, 164, 48},  {7, 164, 101}, {8, 264, 48},   {9, 264, 101}};
// The tables hold 8, 14 and 20 rows, which must match CheckPosRowCount. Rows come in pairs (1-2,
// 3-4, and so on) that RowHint compares with one span.
constexpr RowLabel kRows2[] = {{0, 170, 17},  {2, 207, 17},  {3, 222, 17},   {1, 260, 17},  {10, 170, 130},
                               {12, 207, 130}, {13, 222, 130}, {11, 260, 130}, {6, 138, 48},  {7, 138, 101},
                               {8, 290, 48},  {9, 290, 101}, {16, 240, 48},  {17, 240, 101}};
constexpr RowLabel kRows3[] = {{0, 145, 16},   {2, 183, 16},   {3, 198, 16},   {4, 233, 16},   {5, 248, 16},
                               {1, 285, 16},   {10, 145, 131}, {12, 183, 131}, {13, 198, 131}, {14, 233, 131},
                               {15, 248, 131}, {11, 285, 131}, {6, 119, 48},   {7, 119, 101},  {8, 311, 48},
                               {9, 311, 101},  {16, 214, 48},  {17, 214, 101}, {18, 265, 48},  {19, 265, 101}};

// The labels of the three pictures, one per row, in the order of the rows.
constexpr std::array<ControlTemplate, std::size(kRows1) + std::size(kRows2) + std::size(kRows3)> kCheckPosLabels = [] {
  // Labels are laid out picture by picture, so each picture's labels take consecutive IDs from its
  // own first ID, and row r's label is that ID + r - 1.
  std::array<ControlTemplate, std::size(kRows1) + std::size(kRows2) + std::size(kRows3)> out{};
  std::size_t k = 0;
  auto add = [&](int firstId, const auto& rows) {
    for (std::size_t i = 0; i < std::size(rows); ++i)
      out[k++] = EndLabel(firstId + static_cast<int>(i), static_cast<int>(i), rows[i].x, rows[i].y);
  };
  add(IdcPosLabels1, kRows1);
  add(IdcPosLabels2, kRows2);
  add(IdcPosLabels3, kRows3);
  return out;
}();

constexpr auto kCheckPosControls = EndTableControls(IdcPosGrid, IdcPosPicture, IdcPosReset, kCheckPosLabels);

constexpr DialogTemplate kCheckPosTemplate = {"照査位置", 339, 241, "ＭＳ Ｐゴシック", 9, 0, kCheckPosControls};

const RowLabel* RowsOf(int cells) { return cells == 1 ? kRows1 : cells == 2 ? kRows2 : kRows3; }

// Member names merged over their rows.
const std::vector<EndTableMember> kMembers[3] = {
    {{1, 2, 0}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}},
    {{1, 4, 0}, {5, 8, 1}, {9, 10, 2}, {11, 12, 3}, {13, 14, 6}},
    {{1, 6, 0}, {7, 12, 1}, {13, 14, 2}, {15, 16, 3}, {17, 20, 6}},
};

int ClampCells(int cells) { return cells < 1 ? 1 : cells > 3 ? 3 : cells; }

}  // namespace

// Any count other than 1 or 2 gives 20, the three-cell table.
int CheckPosRowCount(int cells) { return cells == 1 ? 8 : cells == 2 ? 14 : 20; }
int CheckPosRowSlot(int cells, int row) {
  cells = ClampCells(cells);
  // Rows outside 1..count map to slot 0; for example, cells 2 and row 3 give kRows2[2].slot = 3.
  return row >= 1 && row <= CheckPosRowCount(cells) ? RowsOf(cells)[row - 1].slot : 0;
}
// Picture IDs are 156, 157 and 158 for 1, 2 and 3 cells.
int CheckPosPictureId(int cells) { return 155 + ClampCells(cells); }
int CheckPosFirstLabel(int cells) {
  cells = ClampCells(cells);
  return cells == 1 ? IdcPosLabels1 : cells == 2 ? IdcPosLabels2 : IdcPosLabels3;
}

// Any mode other than 2 is treated as bending (1).
CCheckPosDlg::CCheckPosDlg(int mode, Dialog* parent)
    : CStatusDlg(kCheckPosTemplate, parent), mode_(mode == 2 ? 2 : 1), cells_(ClampCells(GetCellCount())) {}

CCheckPosDlg::~CCheckPosDlg() { grid_.reset(); }

double CCheckPosDlg::RowMin(int row) const {
  // Bending positions may start at 0, while shear positions must exceed it by 0.001. With a rigid
  // zone, the rigid length rounded to 3 decimals is added: 0.35 gives 0.350 for bending and 0.351
  // for shear, matching the ≦ and ＜ in RowHint.
  const double base = mode_ == 1 ? 0.0 : 0.001;
  if (GetRigidZoneFlag() != 1) return base;
  return RoundTo(DimBox.DimRigid[CheckPosRowSlot(cells_, row)], 3) + base;
}

// Each position must stay at least 0.001 below its span.
double CCheckPosDlg::RowMax(int row) const { return span_[CheckPosRowSlot(cells_, row)] - 0.001; }

void CCheckPosDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  // Filled first because RowMax and RowHint read span_.
  BuildEndSpanMap(span_);
  // A non-empty m_caption replaces the template caption.
  if (!m_caption.empty()) Widget()->setWindowTitle(ToQString(m_caption));
  const int ids[3] = {kIdOk, kIdCancel, IdcPosReset};
  for (int k = 0; k < 3; ++k) {
    buttons_[k] = std::make_unique<CHintButton>();
    buttons_[k]->Attach(*this, ids[k]);
  }
  SetHint(IdcPosReset, LoadStr(62504));
  std::vector<std::pair<int, int>> labelIds;
  // Only the label set of the current cell count is attached, with row r tied to the first label +
  // r - 1.
  for (int r = 1; r <= Rows(); ++r) labelIds.push_back({CheckPosFirstLabel(cells_) + r - 1, 0});
  labels_.Attach(*this, labelIds);

  grid_ = std::make_unique<CCellGridEx>();
  // Row limits are enabled before the grid is built; the distances sit in column 2 and each row
  // gets RowMin..RowMax.
  grid_->Model().EnableRowLimits(1);
  const char* const headings[3] = {"部位", "記号", "距離 (m)"};
  const int widths[3] = {8, 6, 10};
  std::vector<std::string> symbols;
  for (int r = 1; r <= Rows(); ++r) symbols.push_back(EndRowSymbol(r));
  BuildEndTableGrid(*grid_, *this, IdcPosGrid, Rows(), headings, kMembers[cells_ - 1], symbols, widths, 1, "+6.3f");
  for (int r = 1; r <= Rows(); ++r) grid_->Model().SetRowLimits(r, RowMin(r), RowMax(r));
  ShowValues();
  FitEndTableGrid(*grid_, *this, IdcPosGrid);
  picture_.Attach(*this, IdcPosPicture);
  picture_.LoadMetafile("METAFILE", CheckPosPictureId(cells_));
  SelectRow(1);
}

void CCheckPosDlg::ShowValues() {
  // Slots that no row shows for this cell count keep their values.
  for (int r = 1; r <= Rows(); ++r) grid_->Model().SetCellDouble(2, r, m_data[CheckPosRowSlot(cells_, r)]);
  grid_->Refresh();
}

void CCheckPosDlg::ReadControls() {
  for (int r = 1; r <= Rows(); ++r) {
    std::string text;
    grid_->Controller().GetCellText(2, r, text);
    m_data[CheckPosRowSlot(cells_, r)] = std::atof(text.c_str());
  }
}

void CCheckPosDlg::SelectRow(int row) {
  GoToEndTableRow(*grid_, *this, IdcPosGrid, row);
  labels_.Highlight(row);
}

std::string CCheckPosDlg::RowHint(int row) const {
  const int slot = CheckPosRowSlot(cells_, row);
  // a is the odd row of the pair; for example, row 4 gives a = 3, and the hint compares the span
  // with Ｌ3 + Ｌ4.
  const int a = row % 2 == 1 ? row : row - 1;
  char text[160];
  // The rigid-length part appears only when the rigid-zone flag is 1, with ≦ for bending and ＜ for
  // shear; snprintf cuts the text at 160 bytes.
  if (GetRigidZoneFlag() == 1)
    std::snprintf(text, sizeof text, "剛域長 (%.3lf) %s Ｌ%d かつ 支間長 (%.3lf) ＞ Ｌ%d + Ｌ%d", DimBox.DimRigid[slot],
                  mode_ == 1 ? "≦" : "＜", row, span_[slot], a, a + 1);
  else
    std::snprintf(text, sizeof text, "支間長 (%.3lf) ＞ Ｌ%d + Ｌ%d", span_[slot], a, a + 1);
  return text;
}

std::intptr_t CCheckPosDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcPosGrid) {
    // The high part of lParam is the entered row. Rows outside 1..Rows() leave the hint and
    // highlight unchanged, but the message is still consumed.
    const int row = GridParamHigh(lParam);
    if (row >= 1 && row <= Rows()) {
      SetHintText(RowHint(row).c_str());
      labels_.Highlight(row);
    }
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // RowOf maps a clicked label back to its row; 0 or less means the label is not one of the
    // attached set.
    const int row = labels_.RowOf(static_cast<int>(wParam));
    if (row > 0) SelectRow(row);
    return 0;
  }
  return CStatusDlg::OnMessage(msg, wParam, lParam);
}

void CCheckPosDlg::OnCommand(int id, int code) {
  if (id == IdcPosReset && code == kNotifyClicked) {
    // Every slot is cleared before the defaults for the mode are written, including slots that the
    // current cell count does not show.
    std::memset(m_data, 0, sizeof m_data);
    if (mode_ == 1)
      DefaultBendCheckPositions(m_data);
    else
      DefaultShearCheckPositions(m_data);
    ShowValues();
    return;
  }
  CStatusDlg::OnCommand(id, code);
}

void CCheckPosDlg::OnOK() {
  ReadControls();
  int row = 0;
  std::string message, field;
  // A nonzero result keeps the dialog open with a message titled by field, or by 照査位置 when field
  // is empty, and selects the failing row when it lies in range.
  if (CheckCheckPositions(m_data, row, message, field, mode_) != 0) {
    ShowMessageBox(message, field.empty() ? "照査位置" : field, kBoxIconWarning, this);
    if (row >= 1 && row <= Rows()) SelectRow(row);
    return;
  }
  EndDialog(kIdOk);
}

}  // namespace vek
