/*
 * Runs the reinforcement dialog of the box. Three cell grids and a few controls edit the
 * RebarArrangeRecord held in m_data: the corner member ends with a haunch row below them, the
 * mid-span sections, and the bar sizes. OnInitDialog builds the grids, shows the record through
 * ShowValues and reads it straight back as the reference m_dataAtInit. ReadControls and
 * ValidateInput then run on OK and on 条件保存. Display rows map to record slots through RebarPosAt
 * and SpanSlotAt, so showing and reading must walk the same rows. Entering a cover cell drives the
 * owned CRebarPosDlg figure: the grid sets its mode and the row sets its highlight.
 */
#include "dialogs/box/RebarArrangeDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "model/CheckMethod.h"
#include "model/DefaultsFiles.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/InputLimits.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/WingRecords.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// Background of the cells that take no input: the haunch row's layer-2 and inner columns, and the
// inner columns of middle-wall span rows.
constexpr GridColor kButtonFace = GridRgb(240, 240, 240);

// The three grids side by side, the options under the span covers and the bar data, the
// buttons along the bottom.
constexpr ControlTemplate kRebarArrangeControls[] = {
    {-1, ControlKind::Label, "隅角部主鉄筋かぶり(&G)：", 0, 7, 4, 120, 12},
    {IdcArrCornerGrid, ControlKind::Frame, "", kStyleBorder, 7, 17, 150, 276},
    {-1, ControlKind::Label, "支間部主鉄筋かぶり(&S)：", 0, 164, 4, 120, 12},
    {IdcArrSpanGrid, ControlKind::Frame, "", kStyleBorder, 164, 17, 150, 142},
    {-1, ControlKind::Label, "鉄筋諸元ﾃﾞｰﾀ(&L)：", 0, 321, 4, 100, 12},
    {IdcArrBarGrid, ControlKind::Frame, "", kStyleBorder, 321, 17, 120, 174},
    {-1, ControlKind::GroupBox, "入力方法(&N)", 0, 164, 172, 150, 48},
    {IdcArrByPitch, ControlKind::RadioButton, "鉄筋間隔で指定", kStyleGroup, 172, 185, 100, 12},
    {IdcArrByCount, ControlKind::RadioButton, "鉄筋本数で指定", 0, 172, 201, 100, 12},
    {-1, ControlKind::GroupBox, "自動配筋(&A)", 0, 321, 196, 120, 58},
    {IdcArrAutoSpec, ControlKind::CheckBox, "指定する", kStyleGroup, 329, 208, 60, 12},
    {-1, ControlKind::Label, "鉄筋径D", 0, 329, 224, 34, 12},
    {IdcArrAutoDia, ControlKind::ComboList, "", 0, 371, 222, 34, kComboCy},
    {-1, ControlKind::Label, "鉄筋間隔", 0, 329, 239, 40, 12},
    {IdcArrAutoPitch, ControlKind::Edit, "", kStyleRight, 371, 238, 34, 12},
    {-1, ControlKind::Label, "mm", 0, 409, 239, 16, 12},
    {-1, ControlKind::GroupBox, "曲げ応力度照査のかぶり(&M)", 0, 164, 260, 277, 33},
    {IdcArrNetCover, ControlKind::CheckBox, "かぶりを純かぶりとみなして応力照査する", 0, 172, 274, 220, 12},
    {IdcArrReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 300, 46, 14},
    {IdcArrSaveDefaults, ControlKind::PushButton, "条件保存(&W)", 0, 57, 300, 54, 14},
    {IdcArrPrev, ControlKind::PushButton, "前(&<)", 0, 221, 300, 52, 14},
    {IdcArrNext, ControlKind::PushButton, "次(&>)", 0, 277, 300, 52, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 333, 300, 52, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 389, 300, 52, 14},
};

constexpr DialogTemplate kRebarArrangeTemplate = {"鉄筋の配置", 448, 334, "ＭＳ Ｐゴシック", 9, 0, kRebarArrangeControls};

// Labels of up to 12 corner groups (4 per cell) and of the span rows, indexed from 0.
const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫"};

// Member (GetMemberName index) of each member-end row, per cell count.
constexpr int kCornerMembers[3][20] = {
    {0, 2, 0, 3, 1, 2, 1, 3},
    {0, 2, 0, 6, 0, 0, 3, 1, 2, 1, 6, 1, 1, 3},
    {0, 2, 0, 4, 0, 0, 5, 0, 0, 3, 1, 2, 1, 4, 1, 1, 5, 1, 1, 3}};

// Member of the mid-span rows: name, first row, last row (0-based data rows).
struct SpanMember {
  int member, first, last;
};
// Rows per cell count for up to six members; an entry with member -1 is padding that BuildSpanGrid
// skips. For two cells the top slab (member 0) covers rows 0 to 1 and so gets one merged name
// cell.
constexpr SpanMember kSpanMembers[3][6] = {
    {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {-1, 0, 0}, {-1, 0, 0}},
    {{0, 0, 1}, {1, 2, 3}, {2, 4, 4}, {3, 5, 5}, {6, 6, 6}, {-1, 0, 0}},
    {{0, 0, 2}, {1, 3, 5}, {2, 6, 6}, {3, 7, 7}, {4, 8, 8}, {5, 9, 9}}};

// Every cover cell shows and takes one decimal, whatever the design standard: the record
// holds millimetres as reals, so a whole-millimetre format would hide a stored decimal and
// make the same cover read differently from one project to the next.  The range is the one
// the input check holds the layer-1 covers to; a layer-2 cover may be 0 (no second layer).
constexpr const char* kCoverFormat = "5.1f";
constexpr double kLayer1Min = limits::kMainBarCover.lo[0];
constexpr double kCoverMax = limits::kMainBarCover.hi[0];

}  // namespace

// The cell count is clamped into 1..3 because it indexes the three-row tables above: a count of 0
// gives 1, and 5 gives 3.
CRebarArrangeDlg::CRebarArrangeDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kRebarArrangeTemplate, host, {IdcArrPrev, IdcArrNext, IdcArrReset}),
      cells_(GetCellCount() < 1 ? 1 : GetCellCount() > 3 ? 3 : GetCellCount()) {}

CRebarArrangeDlg::~CRebarArrangeDlg() {
  figure_.reset();
  corner_.reset();
  span_.reset();
  bars_.reset();
}

int CRebarArrangeDlg::PrevCommand() { return boxcmd::kUnitWeight; }
// Anchor method 0 or 1 goes on to the anchorage conditions; any other value skips them and goes to
// the check method.
int CRebarArrangeDlg::NextCommand() { return optD.AnchorMethod < 2 ? boxcmd::kAnchorCond : boxcmd::kCheckMethod; }

// True for span rows on middle walls: row 6 of a two-cell box and rows 8 and 9 of a three-cell
// box, matching kSpanMembers. These rows have outer-face covers only. Their inner columns are
// read-only and are neither shown nor read, so CoverSpan[1] and Cover2Span[1] of those slots keep
// whatever they held.
bool CRebarArrangeDlg::IsMiddleWallSpanRow(int i) const {
  return (cells_ == 2 && i >= 6) || (cells_ == 3 && i >= 8);
}

void CRebarArrangeDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // The figure opens in corner mode (0) and ignores the bending check type, so its groups use the
  // same v = 2 * cells_ - 2 as the corner grid.
  figure_ = std::make_unique<CRebarPosDlg>(0, this, 0);
  figure_->ShowWindow(true);
  // Row counts come from the section tables: corners_ member-end rows with v = 0, 2 or 4 for one
  // to three cells, and spans_ mid-span rows. Both must be known before the grids are built.
  corners_ = RebarPosCount(2 * cells_ - 2);
  spans_ = SpanSlotCount();
  AttachButton(IdcArrSaveDefaults, "現在の鉄筋の入力データを初期値として保存します。");
  AttachButton(IdcArrNetCover, "かぶりを純かぶりとみなして応力照査する場合はチェックしてください。");
  AttachButton(IdcArrAutoSpec, "自動配筋時に鉄筋間隔を指定する場合はチェックしてください。");
  AttachButton(IdcArrByPitch, "鉄筋の入力方法を選択します。");
  AttachButton(IdcArrByCount, "鉄筋の入力方法を選択します。");
  AttachCombo(IdcArrAutoDia, {"13", "16", "19", "22", "25", "29"}, "");
  SetHint(IdcArrAutoPitch, "自動配筋による鉄筋間隔を設定します。");
  // Build, fill, then fit: FitGridToExtent runs only after the cells hold their text.
  BuildCornerGrid();
  BuildSpanGrid();
  BuildBarGrid();
  ShowValues();
  FitGridToExtent(*this, IdcArrCornerGrid, *corner_);
  FitGridToExtent(*this, IdcArrSpanGrid, *span_);
  FitGridToExtent(*this, IdcArrBarGrid, *bars_);
  // What the controls give back untouched is the reference for changes: covers rounded to
  // their format or an automatic diameter the list does not offer are no change of the user's.
  ReadControls();
  m_dataAtInit = m_data;
}

// Lays out a cover grid for both the corner and the span grid: kArrFirstRow header rows over
// dataRows data rows in six columns. The columns are number, member, outer layer 1, outer layer 2,
// inner layer 1 and inner layer 2, matching index [0] outer and [1] inner in ShowGrids and
// ReadControls.
void CRebarArrangeDlg::BuildCoverGrid(CCellGridEx& grid, int id, int dataRows) {
  grid.Model().EnableColLimits(1);
  grid.CreateFromItem(*this, id, 6, kArrFirstRow + dataRows, 2, kArrFirstRow);
  CellGridModel& m = grid.Model();
  // Column widths scale with the font: a 12-pixel font gives unit 7, so the member column is 49
  // pixels wide and each cover column 42.
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[6] = {3, 7, 6, 6, 6, 6};
  for (int c = 0; c < 6; ++c) m.SetColWidth(c, widths[c] * unit);
  for (int r = 0; r < kArrFirstRow + dataRows; ++r) m.SetRowHeight(r, m.GetFontHeight() + 4);
  // The 部材 header covers columns 0 to 1 across all three header rows. Each face header covers row
  // 0 only, and each layer header covers the two rows below it.
  m.MergeCells(0, 0, 1, 2);
  m.SetCellText(0, 0, "部材");
  m.MergeCells(2, 0, 3, 0);
  m.SetCellText(2, 0, "外側");
  m.MergeCells(4, 0, 5, 0);
  m.SetCellText(4, 0, "内側");
  for (int c = 2; c < 6; ++c) {
    m.MergeCells(c, 1, c, 2);
    // Even columns (2, 4) are layer 1 and odd columns (3, 5) layer 2.
    m.SetCellText(c, 1, c % 2 == 0 ? "1段目\n(mm)" : "2段目\n(mm)");
  }
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < kArrFirstRow + dataRows; ++r) {
      m.SetCellAlign(c, r, c < 2 || r < kArrFirstRow ? kAlignCenter : kAlignRight);
      if (c >= 2 && r >= kArrFirstRow) m.SetCellFormat(c, r, kCoverFormat);
    }
  // Layer-2 columns allow 0 for no second layer; layer-1 columns start at the check's minimum.
  m.SetColLimits(2, kLayer1Min, kCoverMax);
  m.SetColLimits(4, kLayer1Min, kCoverMax);
  m.SetColLimits(3, 0.0, kCoverMax);
  m.SetColLimits(5, 0.0, kCoverMax);
}

void CRebarArrangeDlg::BuildCornerGrid() {
  corner_ = std::make_unique<CCellGridEx>();
  // One extra data row is requested for the haunch bar below the member-end rows.
  BuildCoverGrid(*corner_, IdcArrCornerGrid, corners_ + 1);
  CellGridModel& m = corner_->Model();
  const int v = 2 * cells_ - 2;
  // Each of the 4 * cells_ groups (4, 8 or 12) gets its circled number in column 0, merged over
  // its member rows RebarMemberFirst to RebarMemberLast; a one-row group is not merged.
  for (int g = 0; g < 4 * cells_; ++g) {
    const int first = kArrFirstRow + RebarMemberFirst(v, g), last = kArrFirstRow + RebarMemberLast(v, g);
    if (last > first) m.MergeCells(0, first, 0, last);
    m.SetCellText(0, first, kCircled[g]);
  }
  // The member names come from kCornerMembers, whose entry i must line up with display row i.
  for (int i = 0; i < corners_; ++i) m.SetCellText(1, kArrFirstRow + i, GetMemberName(kCornerMembers[cells_ - 1][i]));
  // The haunch row has a single cover in column 2, under the layer-1 limits. Columns 3 to 5 are
  // locked and greyed, and ShowGrids and ReadControls use only column 2 of this row.
  const int haunch = kArrFirstRow + corners_;
  m.MergeCells(0, haunch, 1, haunch);
  m.SetCellText(0, haunch, "ハンチ筋");
  for (int c = 3; c < 6; ++c) {
    m.SetCellReadOnly(c, haunch);
    m.SetCellBkColor(c, haunch, kButtonFace);
  }
}

void CRebarArrangeDlg::BuildSpanGrid() {
  span_ = std::make_unique<CCellGridEx>();
  BuildCoverGrid(*span_, IdcArrSpanGrid, spans_);
  CellGridModel& m = span_->Model();
  // Column 0 numbers every row; column 1 names each member once over its merged rows.
  for (int i = 0; i < spans_; ++i) m.SetCellText(0, kArrFirstRow + i, kCircled[i]);
  for (const SpanMember& s : kSpanMembers[cells_ - 1]) {
    if (s.member < 0) continue;
    if (s.last > s.first) m.MergeCells(1, kArrFirstRow + s.first, 1, kArrFirstRow + s.last);
    m.SetCellText(1, kArrFirstRow + s.first, GetMemberName(s.member));
  }
  // Middle-wall rows lose their inner-face columns, as IsMiddleWallSpanRow describes.
  for (int i = 0; i < spans_; ++i)
    if (IsMiddleWallSpanRow(i))
      for (int c = 4; c < 6; ++c) {
        m.SetCellReadOnly(c, kArrFirstRow + i);
        m.SetCellBkColor(c, kArrFirstRow + i, kButtonFace);
      }
}

// One row per bar size after kArrBarFirstRow header rows. Column 0 names the size, column 1 holds
// the anchorage length as a whole number (read back with atoi), and column 2 holds the minimum
// bend radius with one decimal.
void CRebarArrangeDlg::BuildBarGrid() {
  bars_ = std::make_unique<CCellGridEx>();
  bars_->Model().EnableColLimits(1);
  bars_->CreateFromItem(*this, IdcArrBarGrid, 3, kArrBarFirstRow + kBarSizeCount, 1, kArrBarFirstRow);
  CellGridModel& m = bars_->Model();
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[3] = {7, 7, 13};
  for (int c = 0; c < 3; ++c) m.SetColWidth(c, widths[c] * unit);
  for (int r = 0; r < kArrBarFirstRow + kBarSizeCount; ++r) m.SetRowHeight(r, m.GetFontHeight() + 4);
  const char* headers[3] = {"鉄筋径", "定着長\n(mm)", "最小曲げ半径\n(mm)"};
  for (int c = 0; c < 3; ++c) {
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headers[c]);
    for (int r = 0; r < kArrBarFirstRow + kBarSizeCount; ++r)
      m.SetCellAlign(c, r, c == 0 || r < kArrBarFirstRow ? kAlignCenter : kAlignRight);
  }
  for (int i = 0; i < kBarSizeCount; ++i) {
    m.SetCellText(0, kArrBarFirstRow + i, GetBarName(i));
    m.SetCellFormat(1, kArrBarFirstRow + i, "+4d");
    m.SetCellFormat(2, kArrBarFirstRow + i, "+5.1f");
  }
  m.SetColLimits(1, 0.0, 9999.0);
  m.SetColLimits(2, 0.0, 999.0);
}

// Display row i shows slot s = RebarPosAt(v, i) in the corner grid or SpanSlotAt(i) in the span
// grid. ReadControls uses the same maps, so a row always reads back into the slot it showed.
void CRebarArrangeDlg::ShowGrids() {
  CellGridModel& c = corner_->Model();
  const int v = 2 * cells_ - 2;
  for (int i = 0; i < corners_; ++i) {
    const int s = RebarPosAt(v, i);
    const int row = kArrFirstRow + i;
    c.SetCellDouble(2, row, m_data.CoverEnd[0][s]);
    c.SetCellDouble(3, row, m_data.Cover2End[0][s]);
    c.SetCellDouble(4, row, m_data.CoverEnd[1][s]);
    c.SetCellDouble(5, row, m_data.Cover2End[1][s]);
  }
  c.SetCellDouble(2, kArrFirstRow + corners_, m_data.CoverHaunch);
  CellGridModel& p = span_->Model();
  for (int i = 0; i < spans_; ++i) {
    const int s = SpanSlotAt(i);
    const int row = kArrFirstRow + i;
    p.SetCellDouble(2, row, m_data.CoverSpan[0][s]);
    p.SetCellDouble(3, row, m_data.Cover2Span[0][s]);
    if (!IsMiddleWallSpanRow(i)) {
      p.SetCellDouble(4, row, m_data.CoverSpan[1][s]);
      p.SetCellDouble(5, row, m_data.Cover2Span[1][s]);
    }
  }
  CellGridModel& b = bars_->Model();
  for (int i = 0; i < kBarSizeCount; ++i) {
    b.SetCellDouble(1, kArrBarFirstRow + i, m_data.AnchorLen[i]);
    b.SetCellDouble(2, kArrBarFirstRow + i, m_data.BendRadius[i]);
  }
  corner_->Refresh();
  span_->Refresh();
  bars_->Refresh();
}

void CRebarArrangeDlg::ShowValues() {
  ShowGrids();
  // Any InputMethod other than 1 shows as by spacing, and ReadControls then stores it back as 0.
  SetItemCheck(IdcArrByPitch, m_data.InputMethod == 1 ? 0 : 1);
  SetItemCheck(IdcArrByCount, m_data.InputMethod == 1 ? 1 : 0);
  SetItemCheck(IdcArrAutoSpec, m_data.AutoSpec == 1 ? 1 : 0);
  NumEdit(IdcArrAutoPitch).SetDouble(m_data.AutoPitch, "%3.0lf", limits::kAutoRebarPitch.lo[0],
                                     limits::kAutoRebarPitch.hi[0]);
  SetItemCheck(IdcArrNetCover, m_data.ClearCover == 1 ? 1 : 0);
  // The diameter item is the first list entry whose text starts with the stored diameter: AutoDia
  // 22 picks "22" at index 3. A diameter the list lacks, such as 32, falls back to item 0, which
  // ReadControls then reads as 13.
  int item = 0;
  const std::string dia = std::to_string(m_data.AutoDia);
  for (int i = 0; i < ItemCount(IdcArrAutoDia); ++i)
    if (ItemString(IdcArrAutoDia, i).rfind(dia, 0) == 0) {
      item = i;
      break;
    }
  SetCurrentItem(IdcArrAutoDia, item);
  // Runs after the checkbox is set, so the automatic-arrangement edits follow the shown state.
  EnableAuto();
}

// Spacing and diameter take input only while 指定する is checked; their values stay in the record
// either way.
void CRebarArrangeDlg::EnableAuto() {
  const bool on = ItemCheck(IdcArrAutoSpec) == 1;
  Dialog::EnableItem(IdcArrAutoPitch, on);
  Dialog::EnableItem(IdcArrAutoDia, on);
}

// Copies every control back into m_data. Grid text is parsed with atof, so an empty or non-numeric
// cell gives 0.
void CRebarArrangeDlg::ReadControls() {
  m_data.InputMethod = ItemCheck(IdcArrByCount) == 1 ? 1 : 0;
  m_data.AutoSpec = ItemCheck(IdcArrAutoSpec) == 1 ? 1 : 0;
  m_data.AutoPitch = NumEdit(IdcArrAutoPitch).GetDouble();
  m_data.ClearCover = ItemCheck(IdcArrNetCover) == 1 ? 1 : 0;
  auto text = [](CCellGridEx& g, int col, int row) {
    std::string t;
    g.Controller().GetCellText(col, row, t);
    return t;
  };
  auto number = [&](CCellGridEx& g, int col, int row) { return std::atof(text(g, col, row).c_str()); };
  const int v = 2 * cells_ - 2;
  for (int i = 0; i < corners_; ++i) {
    const int s = RebarPosAt(v, i);
    const int row = kArrFirstRow + i;
    m_data.CoverEnd[0][s] = number(*corner_, 2, row);
    m_data.Cover2End[0][s] = number(*corner_, 3, row);
    m_data.CoverEnd[1][s] = number(*corner_, 4, row);
    m_data.Cover2End[1][s] = number(*corner_, 5, row);
  }
  m_data.CoverHaunch = number(*corner_, 2, kArrFirstRow + corners_);
  for (int i = 0; i < spans_; ++i) {
    const int s = SpanSlotAt(i);
    const int row = kArrFirstRow + i;
    m_data.CoverSpan[0][s] = number(*span_, 2, row);
    m_data.Cover2Span[0][s] = number(*span_, 3, row);
    if (!IsMiddleWallSpanRow(i)) {
      m_data.CoverSpan[1][s] = number(*span_, 4, row);
      m_data.Cover2Span[1][s] = number(*span_, 5, row);
    }
  }
  for (int i = 0; i < kBarSizeCount; ++i) {
    m_data.AnchorLen[i] = std::atoi(text(*bars_, 1, kArrBarFirstRow + i).c_str());
    m_data.BendRadius[i] = number(*bars_, 2, kArrBarFirstRow + i);
  }
  // With no selection or an empty item text, the diameter falls back to 13.
  const int item = CurrentItem(IdcArrAutoDia);
  const std::string dia = item >= 0 ? ItemString(IdcArrAutoDia, item) : std::string();
  m_data.AutoDia = dia.empty() ? 13 : std::atoi(dia.c_str());
}

// Moves focus to the grid control and its cursor to the cell, with column and row counted
// including the header and label cells.
void CRebarArrangeDlg::SelectCell(CCellGridEx& grid, int id, int col, int row) {
  SetFocusItem(id);
  grid.Controller().GoToCell(col, row);
  grid.Refresh();
}

// Returns 1 when the record passes, or 0 after showing the first problem and moving to it.
int CRebarArrangeDlg::ValidateInput() {
  // The spacing of the automatic arrangement when it is given.
  if (m_data.AutoSpec == 1 && !ValidateEdit(IdcArrAutoPitch, "鉄筋間隔")) return 0;
  int row = 0, column = 0;
  std::string message, caption;
  // CheckRebarCovers reports the failing row and column relative to the data. Code 3 points into
  // the corner grid, 4 into the span grid, and any other non-zero code into the bar grid. The
  // offsets therefore add the header rows and the label columns: 2 for covers, 1 for bars.
  const int code = CheckRebarCovers(m_data, row, column, message, caption);
  if (code == 0) return 1;
  ShowMessageBox(message, caption, kBoxIconWarning, this);
  if (code == 3)
    SelectCell(*corner_, IdcArrCornerGrid, column + 2, row + kArrFirstRow);
  else if (code == 4)
    SelectCell(*span_, IdcArrSpanGrid, column + 2, row + kArrFirstRow);
  else
    SelectCell(*bars_, IdcArrBarGrid, column + 1, row + kArrBarFirstRow);
  return 0;
}

// Returns 0 and keeps the dialog open when the check fails. Any byte difference from the reference
// invalidates the box results.
int CRebarArrangeDlg::SaveAndClose(int endCode) {
  ReadControls();
  if (!ValidateInput()) return 0;
  if (std::memcmp(&m_data, &m_dataAtInit, sizeof m_data) != 0) {
    InvalidateBox(BoxChangeResults);
    // The input method is compared with the project's record, not with the reference, and a change
    // invalidates the wing walls too. The warning and m_clearUsedBars follow only when the box or
    // any of the kWingCount wing walls already has used bars.
    if (m_data.InputMethod != RebarArrange.InputMethod) {
      InvalidateWing();
      bool used = HasBoxRebarUsed() != 0;
      for (int w = 0; w < kWingCount; ++w) used = used || HasWingRebarUsed(w) != 0;
      if (used) {
        ShowMessageBox("鉄筋の指定方法が変更されました。\n\n現在の鉄筋データは全て初期化されます。", "", kBoxOk, this);
        m_clearUsedBars = 1;
      }
    }
  }
  EndDialog(endCode);
  return 1;
}

// Loads the saved defaults of the project's design standard when the table is ready and the
// standard is in range, else the built-in values. In either case the anchorage lengths are
// recalculated afterwards, replacing the loaded ones, before the controls are refilled.
void CRebarArrangeDlg::OnReset() {
  DocumentCore* doc = Host().doc;
  const int standard = GetDesignStandard();
  if (doc && doc->Defaults.RebarTablesReady && standard >= 0 && standard < kDesignStandardCount)
    CopyRebarArrangeDefaults(m_data, doc->Defaults.Tables.Rebar[standard]);
  else
    InitRebarArrange(m_data, 0);
  CalcAnchorLengths(m_data.AnchorLen);
  ShowValues();
}

// Asks first, then reads and checks the controls. A refused answer, a failed check, a missing
// document or a standard out of range each leave the defaults untouched.
void CRebarArrangeDlg::OnSaveDefaults() {
  const int standard = GetDesignStandard();
  const std::string question = LoadStr(63200 + standard) + "鉄筋配置データの初期値を変更します。\n\nよろしいですか？";
  if (ShowMessageBox(question, "", kBoxYesNo | kBoxIconQuestion, this) != kAnswerYes) return;
  ReadControls();
  if (!ValidateInput()) return;
  DocumentCore* doc = Host().doc;
  if (!doc || standard < 0 || standard >= kDesignStandardCount) return;
  // The document's table takes the record before the file is written, so after a failed write the
  // table still holds the new values and the warning is shown.
  doc->Defaults.Tables.Rebar[standard] = m_data;
  std::string reason;
  if (!WriteRebarDefaultsFile(doc->Defaults.Tables, m_defaultsFolder, &reason))
    ShowMessageBox("鉄筋配置データの初期値ファイルを書き込めませんでした。\n" + reason + "。", "",
                   kBoxIconWarning, this);
}

// The checkbox click goes to the base handler first, and EnableAuto then reads the new state; 条件保存
// is handled here alone.
void CRebarArrangeDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && id == IdcArrAutoSpec) {
    CBoxInputDlg::OnCommand(id, code);
    EnableAuto();
    return;
  }
  if (code == kNotifyClicked && id == IdcArrSaveDefaults) {
    OnSaveDefaults();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CRebarArrangeDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // On entering a grid cell, wParam carries the grid id and lParam the column and row, with header
  // rows included.
  if (msg == UM_GRIDCELLENTER) {
    const int id = static_cast<int>(wParam);
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    // Only the two cover grids set the figure mode, 0 for corner and 1 for span; the bar grid
    // keeps the last one.
    if (id == IdcArrCornerGrid) figureMode_ = 0;
    if (id == IdcArrSpanGrid) figureMode_ = 1;
    std::string hint;
    if (id == IdcArrCornerGrid || id == IdcArrSpanGrid) {
      // Layer-2 columns hint a lower bound of 0, plus the rule that a non-zero value must exceed
      // layer 1.
      const bool layer2 = col == 3 || col == 5;
      hint = FormatString(61905, layer2 ? 0.0 : kLayer1Min, kCoverMax);
      if (layer2) hint += "(零以外で１段目より大きい値を設定します。)";
    } else if (id == IdcArrBarGrid) {
      if (col == 1) hint = FormatString(61587, 0, 9999);
      if (col == 2) hint = FormatString(61588, 0.0, 999.0);
    }
    SetHintText(hint.c_str());
    // lastGrid_ starts at 0, so the first grid entered always sets the mode.
    if (figure_ && id != lastGrid_) {
      // Another grid: the figure follows its kind of positions.
      figure_->SetMode(figureMode_);
      lastGrid_ = id;
    }
    // Data row 3 of a cover grid highlights position 0; a header row gives a negative position.
    if (figure_ && (id == IdcArrCornerGrid || id == IdcArrSpanGrid)) figure_->SetHighlighted(row - kArrFirstRow);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// A refused cover, anchorage length or bend radius: its cell, as the dialog's own check shows it.
void CRebarArrangeDlg::FocusField(const FieldFocus& f) {
  // Column and row are data-relative, as in ValidateInput; any other item goes to the base class.
  if (f.item == IdcArrCornerGrid)
    SelectCell(*corner_, IdcArrCornerGrid, f.col + 2, f.row + kArrFirstRow);
  else if (f.item == IdcArrSpanGrid)
    SelectCell(*span_, IdcArrSpanGrid, f.col + 2, f.row + kArrFirstRow);
  else if (f.item == IdcArrBarGrid)
    SelectCell(*bars_, IdcArrBarGrid, f.col + 1, f.row + kArrBarFirstRow);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
