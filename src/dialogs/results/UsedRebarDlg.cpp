/*
 * Edits the main bars used at each check position in an eight-column grid: two label columns, then
 * per face (outer 2–4, inner 5–7) an area column and two bar-set columns, two rows per position
 * (layer 1 above layer 2). OnInitDialog snapshots m_data into start_ before building the grid, and
 * CheckedRecord and SaveAndClose compare against that snapshot. Choosing a bar recomputes and
 * colours that face's used area, and on an outer corner it copies the bars across the corner
 * group. SaveAndClose reads the grid back into m_data, validates it and reports through outcome_
 * whether anything changed.
 */
#include "dialogs/results/UsedRebarDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/CalcDriver.h"
#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

enum : int { IdcUsedGrid = 1054 };

constexpr ControlTemplate kUsedRebarControls[] = {
    {IdcUsedGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 330, 170},
    {IdcUsedAuto, ControlKind::PushButton, "自動配筋(&R)", 0, 7, 184, 56, 14},
    {IdcUsedRegistry, ControlKind::PushButton, "鉄筋データの登録(&A)", 0, 67, 184, 86, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 157, 184, 42, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 203, 184, 42, 14},
    {IdcUsedPrev, ControlKind::PushButton, "前(&<)", 0, 249, 184, 42, 14},
    {IdcUsedNext, ControlKind::PushButton, "次(&>)", 0, 295, 184, 42, 14},
};
constexpr DialogTemplate kUsedRebarTemplate = {"隅角部の使用鉄筋", 344, 205, "ＭＳ ゴシック", 9, 0, kUsedRebarControls};

constexpr GridColor kBlue = GridRgb(0, 0, 255);
constexpr GridColor kRed = GridRgb(255, 0, 0);
// The required-area cell of a face without a need of its own (a diagonal's inner face).
constexpr char kNoRequiredText[] = "------";

// The grid rows (first, last) of the four outer-corner groups of each variant: the outer bar
// of an outer corner is one bar for the slab end, the wall end and the diagonal.
constexpr int kCornerRows[6][4][2] = {
    {{4, 7}, {8, 11}, {12, 15}, {16, 19}},  {{4, 9}, {10, 15}, {16, 21}, {22, 27}},
    {{4, 7}, {14, 17}, {18, 21}, {28, 31}}, {{4, 9}, {16, 21}, {22, 27}, {34, 39}},
    {{4, 7}, {20, 23}, {24, 27}, {40, 43}}, {{4, 9}, {22, 27}, {28, 33}, {46, 51}},
};

// Circled numerals labelling the groups in mode 0 and the positions in mode 1; the group loop
// stops at 12 and the position loop at 10, so indexing stays inside the table.
const char* const kGroupSymbols[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫"};

// Diameter and value of a bar text "D13@125" (whole numbers); "------" gives no bar.
void ParseBarText(const std::string& text, int& diameter, int& value) {
  double d = 0.0, v = 0.0;
  ParseRebarText(text, d, v);
  // Rounded to the nearest whole number, negative ones too (a damaged -13 stays -13).
  diameter = static_cast<int>(std::floor(d + 0.5));
  value = static_cast<int>(std::floor(v + 0.5));
}

std::string CellText(const CellGridModel& m, int col, int row) {
  std::string text;
  m.GetCellText(col, row, text);
  return text;
}

// Both records hold the same bars, both layers.
bool SameBars(const CheckSection& a, const CheckSection& b) {
  // Exact integer comparison of diameter and pitch or count for both sets j, in layer 1 and layer
  // 2. Any difference means the stored check no longer describes these bars.
  for (int j = 0; j < 2; ++j)
    if (a.BarDia[j] != b.BarDia[j] || a.BarPitch[j] != b.BarPitch[j] || a.BarDia2[j] != b.BarDia2[j] ||
        a.BarPitch2[j] != b.BarPitch2[j])
      return false;
  return true;
}

}  // namespace

// Mode 0 copies the end-section and extra records whole, and the diagonal inner bars field by
// field from the parallel arrays CheckBarSetA (diameter) and CheckBarSetB (value). Any other mode
// copies only the span records. Groups of the other mode in rec keep what they held.
void LoadUsedRebar(UsedRebarRecords& rec, int mode) {
  if (mode == 0) {
    std::memcpy(rec.cornerOut, CheckCornerOut, sizeof rec.cornerOut);
    std::memcpy(rec.cornerIn, CheckCornerIn, sizeof rec.cornerIn);
    std::memcpy(rec.extra, CheckExtra, sizeof rec.extra);
    for (int s = 0; s < kExtraPositions; ++s)
      for (int p = 0; p < 2; ++p) {
        rec.extraIn[s].BarDia[p] = CheckBarSetA[s][p];
        rec.extraIn[s].BarPitch[p] = CheckBarSetB[s][p];
      }
  } else {
    std::memcpy(rec.spanOut, CheckSpanOut, sizeof rec.spanOut);
    std::memcpy(rec.spanIn, CheckSpanIn, sizeof rec.spanIn);
  }
}

// Mirror of LoadUsedRebar. OnAutoArrangement relies on a Load followed by this Store putting the
// project's records back as they were.
void StoreUsedRebar(const UsedRebarRecords& rec, int mode) {
  if (mode == 0) {
    std::memcpy(CheckCornerOut, rec.cornerOut, sizeof rec.cornerOut);
    std::memcpy(CheckCornerIn, rec.cornerIn, sizeof rec.cornerIn);
    std::memcpy(CheckExtra, rec.extra, sizeof rec.extra);
    for (int s = 0; s < kExtraPositions; ++s)
      for (int p = 0; p < 2; ++p) {
        CheckBarSetA[s][p] = rec.extraIn[s].BarDia[p];
        CheckBarSetB[s][p] = rec.extraIn[s].BarPitch[p];
      }
  } else {
    std::memcpy(CheckSpanOut, rec.spanOut, sizeof rec.spanOut);
    std::memcpy(CheckSpanIn, rec.spanIn, sizeof rec.spanIn);
  }
}

// cells_ and checkType_ are read from the project here; variant_ and positions_ are derived from
// them only in OnInitDialog.
CUsedRebarDlg::CUsedRebarDlg(int mode, const BoxDialogHost& host)
    : CBaseDlg(kUsedRebarTemplate, nullptr), mode_(mode), host_(host), cells_(GetCellCount()), checkType_(GetBendCheckType()) {}

CUsedRebarDlg::~CUsedRebarDlg() {
  figure_.reset();
  grid_.reset();
}

// Diagonals exist only in mode 0. Their slots are 30 + k, which Outer and Inner turn into extra[k]
// and extraIn[k].
bool CUsedRebarDlg::IsDiagonal(int i) const { return mode_ == 0 && RebarPosAt(variant_, i) >= 30; }

// Mode 1 maps position i to a span slot. Mode 0 maps it to a section slot, where slot 32, for
// example, gives extra[2] and slot 5 gives cornerOut[5].
CheckSection& CUsedRebarDlg::Outer(int i) {
  if (mode_ == 1) return m_data.spanOut[SpanSlotAt(i)];
  const int s = RebarPosAt(variant_, i);
  return s >= 30 ? m_data.extra[s - 30] : m_data.cornerOut[s];
}

CheckSection& CUsedRebarDlg::Inner(int i) {
  if (mode_ == 1) return m_data.spanIn[SpanSlotAt(i)];
  const int s = RebarPosAt(variant_, i);
  return s >= 30 ? m_data.extraIn[s - 30] : m_data.cornerIn[s];
}

const CheckSection* CUsedRebarDlg::CheckedRecord(int i, int face, const CheckSection& bars) const {
  // The diagonal's inner bars have no check of their own.
  if (!checksStand_ || i < 0 || i >= positions_ || (face == 1 && IsDiagonal(i))) return nullptr;
  const CheckSection* rec;
  // The record is looked up in start_, the snapshot taken when the dialog opened, not in m_data.
  // Slots 30 and above use extra for the outer face, since the diagonal inner face was already
  // excluded above.
  if (mode_ == 1) {
    rec = face == 0 ? &start_.spanOut[SpanSlotAt(i)] : &start_.spanIn[SpanSlotAt(i)];
  } else {
    const int s = RebarPosAt(variant_, i);
    rec = s >= 30 ? &start_.extra[s - 30] : face == 0 ? &start_.cornerOut[s] : &start_.cornerIn[s];
  }
  // Bars edited since the snapshot give null, because the stored verdict belongs to other bars.
  return SameBars(*rec, bars) ? rec : nullptr;
}

void CUsedRebarDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  // The figure takes the project's bending check type, so diagonal positions mark their corner.
  figure_ = std::make_unique<CRebarPosDlg>(mode_, this, 1);
  figure_->ShowWindow(true);
  prev_.Attach(*this, IdcUsedPrev);
  next_.Attach(*this, IdcUsedNext);
  auto_.Attach(*this, IdcUsedAuto);
  registry_.Attach(*this, IdcUsedRegistry);
  // The list comes from the registry file of the current input method (spacing or count), which
  // also sets the text format in RegisterBarList.
  bars_.Load(RebarRegistryFileName(RebarArrange.InputMethod), RebarArrange.InputMethod);
  // The snapshot must be taken before any editing, because CheckedRecord and the change test in
  // SaveAndClose compare against it.
  start_ = m_data;
  // The records' verdicts stand for the bars they hold only while the check of those bars
  // is the last one made.
  checksStand_ = ResultFlags.BoxResultsValid != 0 && ResultFlags.StressCheckPending == 0;
  if (mode_ == 0 && GetSupportType() == 1) Dialog::EnableItem(IdcUsedPrev, false);
  if (mode_ == 1) Widget()->setWindowTitle(ToQString("支間部の使用鉄筋"));
  // Any bending check type other than 1 counts as 0, so two cells with type 1 give variant 1 + 4 -
  // 2 = 3. kCornerRows holds rows for variants 0 to 5.
  if (checkType_ != 1) checkType_ = 0;
  variant_ = checkType_ + 2 * cells_ - 2;
  positions_ = mode_ == 0 ? RebarPosCount(variant_) : SpanSlotCount();
  BuildGrid();
  const Rect r = GetItemRect(IdcUsedGrid);
  // The grid frame is resized to the extent the laid-out grid needs, keeping its top-left corner.
  const GridSize fit = grid_->Layout().FitExtent(r.Width(), r.Height());
  MoveItem(IdcUsedGrid, Rect{r.left, r.top, r.left + fit.width, r.top + fit.height});
  // Opened by a refused calculation: the bar its message names (row: the section's slot, the
  // end section, 30 + k for diagonal k or the span section; col: 4 x face + 2 x layer + set).
  const FieldFocus& f = host_.focus;
  if (f.Named() && f.row >= 0 && f.col >= 0 && f.col < 8) {
    for (int i = 0; i < positions_; ++i) {
      if ((mode_ == 1 ? SpanSlotAt(i) : RebarPosAt(variant_, i)) != f.row) continue;
      // For example, col 6 is face 1, second layer, set 0, which lands in grid column 3 + 3 + 0 =
      // 6 on row 5 + 2i.
      const GridCell cell{3 + 3 * (f.col / 4) + f.col % 2, 4 + 2 * i + (f.col % 4) / 2};
      grid_->Controller().GoToCell(cell.col, cell.row);
      grid_->MarkRefused(cell.col, cell.row, host_.focusHint);
      SetFocusItem(IdcUsedGrid);
      break;
    }
  }
}

// Each bar is preceded by a newline, so the text begins with one before the first bar. The height
// passed allows Size() + 1 rows, each the height of row 4 less 2.
void CUsedRebarDlg::RegisterBarList() {
  std::string items;
  char text[32];
  for (int i = 0; i < bars_.Size(); ++i) {
    // Count input gives texts like "D13X  4" and spacing input "D13@125"; the widths pad with
    // spaces.
    std::snprintf(text, sizeof text, RebarArrange.InputMethod == 1 ? "D%2.0lfX%3.0lf" : "D%2.0lf@%3.0lf",
                  bars_.Diameter(i), bars_.Value(i));
    items += "\n";
    items += text;
  }
  CellGridModel& m = grid_->Model();
  listId_ = m.AddList(items, (m.GetRowHeight(4) - 2) * (bars_.Size() + 1));
}

// The new list is registered first, then every cell that pointed at the old list id is retyped to
// the new one. Cells with other lists or no list are left alone.
void CUsedRebarDlg::RebuildBarList() {
  const int old = listId_;
  RegisterBarList();
  CellGridModel& m = grid_->Model();
  for (int c = 0; c < m.GetColCount(); ++c)
    for (int r = 0; r < m.GetRowCount(); ++r)
      if (m.GetCellListId(c, r) == old) m.SetCellType(c, r, kCellDropList, listId_);
  grid_->Refresh();
}

void CUsedRebarDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  // Rows 0–3 are headers, followed by two rows for each position.
  grid_->CreateFromItem(*this, IdcUsedGrid, 8, 4 + 2 * positions_, 2, 4);
  CellGridModel& m = grid_->Model();
  m.SetGridColor(1, GridRgb(128, 128, 128));
  const int h = std::abs(GetDialogLogFont().height);
  for (int r = 0; r < 4 + 2 * positions_; ++r) m.SetRowHeight(r, h + 2);
  // Widths are in units of half the font height plus one. Mode 1 swaps the first two widths
  // because its column 0 holds member names and column 1 the circled numerals, the reverse of mode
  // 0.
  const int widths[2][8] = {{5, 8, 12, 10, 10, 12, 10, 10}, {8, 5, 12, 10, 10, 12, 10, 10}};
  for (int c = 0; c < 8; ++c) m.SetColWidth(c, widths[mode_][c] * (h / 2 + 1));
  m.MergeCells(0, 0, 1, 3);
  m.MergeCells(2, 0, 4, 0);
  m.SetCellText(2, 0, "外側");
  m.MergeCells(5, 0, 7, 0);
  m.SetCellText(5, 0, "内側");
  const bool count = RebarArrange.InputMethod == 1;
  for (int c : {2, 5}) {
    m.MergeCells(c, 1, c, 3);
    m.SetCellText(c, 1, "必要鉄筋量\n使用鉄筋量\n(cm^2)");
    m.MergeCells(c + 1, 1, c + 1, 3);
    m.SetCellText(c + 1, 1, count ? "径-本数\n１段目(1)\n２段目(1)" : "径-間隔\n１段目(1)\n２段目(1)");
    m.MergeCells(c + 2, 1, c + 2, 3);
    m.SetCellText(c + 2, 1, count ? "径-本数\n１段目(2)\n２段目(2)" : "径-間隔\n１段目(2)\n２段目(2)");
  }
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) m.SetCellAlign(c, r, kAlignCenter);
  // Row labels.
  auto label = [&](int col, int first, int last, const std::string& text) {
    if (last > first) m.MergeCells(col, 4 + 2 * first, col, 5 + 2 * last);
    else m.MergeCells(col, 4 + 2 * first, col, 5 + 2 * first);
    m.SetCellText(col, 4 + 2 * first, text);
    m.SetCellAlign(col, 4 + 2 * first, kAlignCenter);
  };
  if (mode_ == 0) {
    for (int g = 0; g < RebarGroupCount(variant_) && g < 12; ++g)
      label(0, RebarMemberFirst(variant_, g), RebarMemberLast(variant_, g), kGroupSymbols[g]);
    for (int i = 0; i < positions_; ++i) {
      const int s = RebarPosAt(variant_, i);
      // Diagonal slots are labelled with GetMemberName(7); other slots with the member of their
      // end-section group.
      label(1, i, i, s >= 30 ? GetMemberName(7) : ResultMemberName(EndSectionGroup[s], cells_));
    }
  } else {
    // Slabs one position per cell, then the walls one each.
    int first = 0;
    // Groups 0 and 1 take cells_ positions each and the rest one each. With 2 cells the labels
    // cover 2 + 2 + 1 + 1 + 1 = 7 positions.
    for (int g = 0; g < cells_ + 3; ++g) {
      const int n = g < 2 ? cells_ : 1;
      label(0, first, first + n - 1, ResultMemberName(g, cells_));
      first += n;
    }
    for (int i = 0; i < positions_ && i < 10; ++i) label(1, i, i, kGroupSymbols[i]);
  }
  for (int i = 0; i < positions_; ++i) m.SetRowLineWidth(5 + 2 * i, 0);
  // The list must be registered before FillPosition, which types the bar cells with listId_.
  RegisterBarList();
  for (int i = 0; i < positions_; ++i) FillPosition(i);
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
}

void CUsedRebarDlg::ColourArea(int areaCol, int row, double used, const CheckSection* checked) {
  CellGridModel& m = grid_->Model();
  const std::string required = CellText(m, areaCol, row - 1);
  bool covers;
  if (required == kNoRequiredText)
    covers = true;
  else if (required == kSectionInsufficientText)
    covers = false;  // short of section with no need to print: no area covers it
  else
    covers = IsUsedAreaShort(std::atof(required.c_str()), used, checked) == 0;
  m.SetCellTextColor(areaCol, row, covers ? kBlue : kRed);
}

// Writes both faces of position i from m_data. The grey read-only area column holds the required
// area on the first row and the used area on the second. The bar columns hold set 1 and set 2,
// layer 1 on the first row and layer 2 on the second.
void CUsedRebarDlg::FillPosition(int i) {
  CellGridModel& m = grid_->Model();
  const int r = 4 + 2 * i;
  const bool d = IsDiagonal(i);
  const CheckSection* recs[2] = {&Outer(i), &Inner(i)};
  for (int f = 0; f < 2; ++f) {
    const CheckSection& rec = *recs[f];
    const int a = 2 + 3 * f;
    for (int row : {r, r + 1}) {
      m.SetCellType(a, row, kCellReadOnly, 0);
      m.SetCellBkColor(a, row, GridRgb(192, 192, 192));
      m.SetCellAlign(a, row, kAlignRight);
      m.SetCellFormat(a, row, "6.2lf");
    }
    // Reset to black because a refill after an automatic arrangement may replace the red
    // insufficient text.
    m.SetCellTextColor(a, r, GridRgb(0, 0, 0));
    if (f == 1 && d) {
      m.SetCellText(a, r, kNoRequiredText);
      m.SetCellAlign(a, r, kAlignCenter);
    } else if (HasNoNeedToPrint(rec)) {
      // No area is its need: the reason, in red, where the number would stand.
      m.SetCellText(a, r, kSectionInsufficientText);
      m.SetCellAlign(a, r, kAlignCenter);
      m.SetCellTextColor(a, r, kRed);
    } else {
      m.SetCellDouble(a, r, NudgeTol(rec.RequiredArea));
    }
    for (int j = 0; j < 2; ++j) {
      for (int layer = 0; layer < 2; ++layer) {
        const int row = r + layer;
        // A diagonal's inner face has no layer 2. It shows read-only dashes, which ReadPosition
        // replaces by zeros and UpdateArea skips.
        if (f == 1 && d && layer == 1) {
          m.SetCellType(a + 1 + j, row, kCellReadOnly, 0);
          m.SetCellText(a + 1 + j, row, "------");
          m.SetCellAlign(a + 1 + j, row, kAlignCenter);
          continue;
        }
        m.SetCellType(a + 1 + j, row, kCellDropList, listId_);
        m.SetCellAlign(a + 1 + j, row, kAlignCenter);
        m.SetCellText(a + 1 + j, row,
                      layer == 0 ? BarSetText(rec.BarDia[j], rec.BarPitch[j]) : BarSetText(rec.BarDia2[j], rec.BarPitch2[j]));
      }
    }
    // Rounded to two decimals to match the "6.2lf" format, so the value SaveAndClose reads back
    // from the cell is the one compared here.
    const double used = RoundTo(SumBarSetAreas(rec), 2);
    m.SetCellDouble(a, r + 1, used);
    ColourArea(a, r + 1, used, CheckedRecord(i, f, rec));
  }
}

// Inverse of FillPosition for the bar cells only; the area columns are never read back.
void CUsedRebarDlg::ReadPosition(int i, CheckSection& out, CheckSection& in) const {
  const CellGridModel& m = grid_->Model();
  const int r = 4 + 2 * i;
  const bool d = IsDiagonal(i);
  CheckSection* recs[2] = {&out, &in};
  for (int f = 0; f < 2; ++f) {
    const int a = 2 + 3 * f;
    for (int j = 0; j < 2; ++j) {
      ParseBarText(CellText(m, a + 1 + j, r), recs[f]->BarDia[j], recs[f]->BarPitch[j]);
      if (f == 1 && d) {
        recs[f]->BarDia2[j] = recs[f]->BarPitch2[j] = 0;
      } else {
        ParseBarText(CellText(m, a + 1 + j, r + 1), recs[f]->BarDia2[j], recs[f]->BarPitch2[j]);
      }
    }
  }
}

void CUsedRebarDlg::UpdateArea(int row, int firstBarCol, int areaCol) {
  CellGridModel& m = grid_->Model();
  // A zeroed scratch record means an empty or dashed layer counts as no bar in the area sum.
  CheckSection scratch{};
  for (int j = 0; j < 2; ++j) {
    ParseBarText(CellText(m, firstBarCol + j, row), scratch.BarDia[j], scratch.BarPitch[j]);
    const std::string second = CellText(m, firstBarCol + j, row + 1);
    if (second != "------") ParseBarText(second, scratch.BarDia2[j], scratch.BarPitch2[j]);
  }
  const double used = RoundTo(SumBarSetAreas(scratch), 2);
  m.SetCellDouble(areaCol, row + 1, used);
  // (row - 4) / 2 recovers the position index, so row 10 gives 3. Area column 2 means the outer
  // face.
  ColourArea(areaCol, row + 1, used, CheckedRecord((row - 4) / 2, areaCol == 2 ? 0 : 1, scratch));
}

void CUsedRebarDlg::OnBarChosen(int col, int row) {
  // Only the bar columns 3, 4, 6 and 7 below the header rows react; column 5 is the inner area
  // column.
  if (col < 3 || col > 7 || col == 5 || row < 4) return;
  const bool outer = col == 3 || col == 4;
  const int firstBar = outer ? 3 : 6, areaCol = outer ? 2 : 5;
  // Position rows start at 4, so a choice on an odd (layer-2) row is handled from the position's
  // first row.
  const int r = row % 2 == 1 ? row - 1 : row;
  UpdateArea(r, firstBar, areaCol);
  if (mode_ != 0 || !outer) return;
  CellGridModel& m = grid_->Model();
  // Copies both bar columns of both layers from the edited position to every other position of its
  // corner group, then recomputes their areas. In variant 0 a choice on row 8 copies to row 10
  // (group 8–11).
  for (const auto& group : kCornerRows[variant_]) {
    if (r < group[0] || r > group[1]) continue;
    for (int other = group[0]; other < group[1]; other += 2) {
      if (other == r) continue;
      for (int c = 3; c <= 4; ++c)
        for (int k = 0; k < 2; ++k) m.SetCellText(c, other + k, CellText(m, c, r + k));
      UpdateArea(other, 3, 2);
    }
  }
}

void CUsedRebarDlg::OnAutoArrangement() {
  // The restore writes the automatic arrangement into the project's records; take the
  // layer-1 bars from there and put the project's records back, so that only OK commits.
  UsedRebarRecords saved{};
  LoadUsedRebar(saved, mode_);
  const ResultFlagsRecord flags = ResultFlags;
  RunBoxCalculation(mode_ == 0 ? RestoreAutoEndRebar : RestoreAutoSpanRebar);
  UsedRebarRecords restored{};
  LoadUsedRebar(restored, mode_);
  StoreUsedRebar(saved, mode_);
  // The calculation may change the result flags; restoring them leaves the project's check state
  // as it was before the restore.
  ResultFlags = flags;
  // Only the layer-1 bars are taken, so the layer-2 bars in m_data keep what the engineer had set.
  auto takeLayer1 = [](CheckSection* dst, const CheckSection* src, int n) {
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < 2; ++j) {
        dst[k].BarDia[j] = src[k].BarDia[j];
        dst[k].BarPitch[j] = src[k].BarPitch[j];
      }
  };
  if (mode_ == 0) {
    takeLayer1(m_data.cornerOut, restored.cornerOut, kEndSections);
    takeLayer1(m_data.cornerIn, restored.cornerIn, kEndSections);
    takeLayer1(m_data.extra, restored.extra, kExtraPositions);
    takeLayer1(m_data.extraIn, restored.extraIn, kExtraPositions);
  } else {
    takeLayer1(m_data.spanOut, restored.spanOut, kSpanSections);
    takeLayer1(m_data.spanIn, restored.spanIn, kSpanSections);
  }
  for (int i = 0; i < positions_; ++i) FillPosition(i);
  grid_->Refresh();
}

int CUsedRebarDlg::SaveAndClose() {
  // The grid is written into m_data first, so every check below sees the edited records.
  for (int i = 0; i < positions_; ++i) ReadPosition(i, Outer(i), Inner(i));
  const CellGridModel& m = grid_->Model();
  // The question speaks of areas: it is asked where a used area falls below its required
  // area, not where bars that cover it fail their check (those stay red all the same).
  bool short_ = false;
  for (int i = 0; i < positions_; ++i)
    for (int c : {2, 5}) {
      const std::string required = CellText(m, c, 4 + 2 * i);
      if (m.GetCellTextColor(c, 5 + 2 * i) == kRed && required != kNoRequiredText &&
          IsUsedAreaShort(std::atof(required.c_str()), std::atof(CellText(m, c, 5 + 2 * i).c_str()), nullptr))
        short_ = true;
    }
  // Any answer but Yes keeps the dialog open, with m_data already holding the grid.
  if (short_ && ShowMessageBox("使用鉄筋量が、必要鉄筋量を下回っています。よろしいですか？", "鉄筋量",
                               kBoxIconWarning | kBoxYesNo, this) != kAnswerYes)
    return 0;
  for (int i = 0; i < positions_; ++i) {
    const CheckSection* recs[2] = {&Outer(i), &Inner(i)};
    const char* faces[2] = {"外側", "内側"};
    for (int f = 0; f < 2; ++f) {
      const CheckSection& rec = *recs[f];
      std::string message;
      // Each face must satisfy two rules: a layer-2 bar needs the layer-1 bar of the same set, and
      // set (2) needs set (1). The first face that breaks a rule stops the save.
      if ((rec.BarDia[0] == 0 && rec.BarDia2[0] != 0) || (rec.BarDia[1] == 0 && rec.BarDia2[1] != 0)) {
        message = "２段目の鉄筋を配置する際は必ず１段目の鉄筋を設定してください。";
      } else if (rec.BarDia[0] == 0 && rec.BarDia[1] != 0) {
        message = std::string(faces[f]) + "(2)の鉄筋を配置する際は必ず" + faces[f] + "(1)の鉄筋を設定してください。";
      }
      if (!message.empty()) {
        ShowMessageBox(message, {}, kBoxOk, this);
        return 0;
      }
    }
  }
  // outcome_ stays 0 when m_data matches the snapshot byte for byte.
  if (std::memcmp(&m_data, &start_, sizeof m_data) != 0) {
    if (ResultFlags.BoxResultsValid) {
      outcome_ = ShowMessageBox("使用鉄筋が変更されております。\n\n応力度の再計算を行いますか？", "再計算",
                                kBoxIconWarning | kBoxYesNo, this) == kAnswerYes
                     ? 2
                     : 1;
    } else {
      outcome_ = 1;
    }
    // The document's box results are invalidated for either outcome, when a document is attached.
    if (host_.doc) host_.doc->InvalidateBoxResults(1);
  }
  EndDialog(kIdOk);
  return 1;
}

void CUsedRebarDlg::OnCommand(int id, int code) {
  if (id == IdcUsedPrev || id == IdcUsedNext) {
    int command;
    // Prev in mode 0 goes to pile reactions for support type 2 and to ground reactions otherwise.
    // The command is posted only if the save succeeded.
    if (mode_ == 0)
      command = id == IdcUsedPrev ? (GetSupportType() == 2 ? resultcmd::kPileReaction : resultcmd::kGroundReaction)
                                  : resultcmd::kUsedRebarSpan;
    else
      command = id == IdcUsedPrev ? resultcmd::kUsedRebarCorner : resultcmd::kShearForce;
    if (SaveAndClose() && host_.postCommand) host_.postCommand(command);
    return;
  }
  if (id == IdcUsedAuto) {
    OnAutoArrangement();
    return;
  }
  if (id == IdcUsedRegistry && code == kNotifyClicked) {
    // The bar list is rebuilt only when the registry editor ends with OK.
    if (EditRebarRegistry(this, bars_) == kIdOk) RebuildBarList();
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

std::intptr_t CUsedRebarDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDLISTSELECT) {
    // lParam carries the column in its low part and the row in its high part.
    OnBarChosen(GridParamLow(lParam), GridParamHigh(lParam));
    return 0;
  }
  if (msg == UM_GRIDCELLENTER) {
    // A position is two grid rows from row 4 on.
    const int row = GridParamHigh(lParam);
    if (figure_ && row >= 4) figure_->SetHighlighted((row - 4) / 2);
    return 0;
  }
  return CBaseDlg::OnMessage(msg, wParam, lParam);
}

}  // namespace vek
