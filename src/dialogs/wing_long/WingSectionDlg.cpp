/*
 * Edits the arbitrary check sections of each wing that has a page. Each section is one grid row
 * holding effective width, distance from the root, moment and shear, and the factor β sits in an
 * edit box. OnInitDialog snapshots m_data into atInit_, adds one tab per wing with a page and
 * selects a tab. Each tab change goes through ReadControls, which saves the grid into m_data,
 * before SelectTab rebuilds the grid for the new wing. SaveAndClose checks every wing with a page,
 * jumps to the first one refused, and calls InvalidateWing only when a record differs byte for
 * byte from its snapshot.
 */
#include "dialogs/wing_long/WingSectionDlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dialogs/wing_long/LongGrid.h"
#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kWingSectionControls[] = {
    {IdcSectionTab, ControlKind::TabControl, "", 0, 7, 2, 236, 20},
    {-1, ControlKind::Label, "照査位置(&L)：", 0, 9, 24, 80, 12},
    {IdcSectionGrid, ControlKind::Frame, "", kStyleBorder, 9, 38, 232, 86},
    {-1, ControlKind::GroupBox, "許容応力度の割増し係数(&B)", 0, 7, 130, 236, 30},
    {-1, ControlKind::Label, "割増し係数　　β", 0, 15, 143, 80, 12},
    {IdcSectionBeta, ControlKind::Edit, "", kStyleRight, 98, 142, 40, 12},
    {IdcSectionPrev, ControlKind::PushButton, "前(&<)", 0, 7, 168, 40, 14},
    {IdcSectionNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 50, 168, 40, 14},
    {IdcSectionReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 93, 168, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 153, 168, 44, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 199, 168, 44, 14},
};

constexpr DialogTemplate kWingSectionTemplate = {"カルバートウィングの任意照査断面", 250, 200, "ＭＳ Ｐゴシック", 9, 0, kWingSectionControls};

constexpr const char* kEmpty = "-------";
constexpr GridColor kReadOnlyBack = GridRgb(192, 192, 192);

}  // namespace

CWingSectionDlg::CWingSectionDlg(const BoxDialogHost& host, int initialTab)
    : CBoxInputDlg(kWingSectionTemplate, host, {IdcSectionPrev, IdcSectionNext, IdcSectionReset}),
      nexco_(DesignCond.WingStandard == StandardNexco),
      units_(GetUnitSystem()),
      initialTab_(initialTab >= 0 && initialTab < kWingCount ? initialTab : 0) {}

CWingSectionDlg::~CWingSectionDlg() { grid_.reset(); }

int CWingSectionDlg::RowCount(int w) const {
  // The rows are the root plus ArbPosCount sections, plus one for the haunch end when nexco_ is
  // set, clamped to 1..kWingSectionMax; e.g. nexco_ with ArbPosCount 2 gives 4 rows.
  return std::clamp(WingCond[w].ArbPosCount + (nexco_ ? 2 : 1), 1, kWingSectionMax);
}

// La + Lb is the upper bound of the distance column and is also the length passed to the section
// check.
double CWingSectionDlg::WingLength(int w) const { return DimWing[w].Dim[WingLa] + DimWing[w].Dim[WingLb]; }

// The row's distance is written from the haunch dimension in OnInitDialog and OnReset, so a zero
// haunch is what empties it.
bool CWingSectionDlg::EmptyRow(int w, int row) const { return nexco_ && row == 1 && !IsNonZero(m_data[w].SecDist[1]); }

// Under nexco_ the previous screen is the wind screen when any existing wing has wind load;
// otherwise, and for every other standard, it is the shape screen.
int CWingSectionDlg::PrevCommand() {
  if (nexco_)
    for (int w = 0; w < kWingCount; ++w)
      if (HasWing(w) && HasWingWindLoad(w)) return wingcmd::kWind;
  return wingcmd::kShape;
}

// Zero means there is no next command outside nexco_.
int CWingSectionDlg::NextCommand() { return nexco_ ? wingcmd::kRebar : 0; }

void CWingSectionDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  bool all = true;
  for (int w = 0; w < kWingCount; ++w) {
    // NEXCO wings check at the end of the haunch.
    if (nexco_) m_data[w].SecDist[1] = DimWing[w].Dim[WingHaunch];
    // The snapshot is taken after the haunch distance is written, so that write alone never counts
    // as a change on OK.
    atInit_[w] = m_data[w];
    const WingCondRecord& c = WingCond[w];
    // Under nexco_ a wing gets a page only with arbitrary load (OtherLoad 2), check positions or
    // directly entered widths; otherwise every existing wing gets one.
    m_pagePresent[w] = HasWing(w) && (!nexco_ || c.OtherLoad == 2 || c.ArbPosCount != 0 || c.DirectWidth != 0);
    if (m_pagePresent[w]) AddTab(IdcSectionTab, GetWingName(w).substr(0, 7));
    all = all && m_pagePresent[w];
  }
  SetHint(IdcSectionBeta, FormatString(61644, 1.0, 2.0));
  gridRect_ = ItemRect(IdcSectionGrid);
  // The first callback reads the grid into the outgoing wing before SelectTab switches, so edits
  // survive tab changes.
  tab_ = std::make_unique<WingTabHandler>([this] { ReadControls(); }, [this](int tab) { SelectTab(tab); });
  tab_->Attach(*this, IdcSectionTab);
  if (nexco_) {
    bool reinf = false;
    for (int w = 0; w < kWingCount; ++w) reinf = reinf || (HasWing(w) && WingCond[w].ReinfCalc == 1);
    // Next stays enabled only when some existing wing asks for reinforcement calculation
    // (ReinfCalc 1).
    EnableItem(IdcSectionNext, reinf);
  }
  // initialTab_ counts wings, which matches the tab index only when every wing has a page;
  // otherwise the first tab opens.
  SelectTab(all ? initialTab_ : 0);
}

int CWingSectionDlg::TabOfWing(int w) const {
  return WingTabOf(m_pagePresent, w);
}

void CWingSectionDlg::SelectTab(int tab) {
  // Tab indexes skip wings without a page, so the wing comes from WingOfTab; a negative result
  // leaves the dialog as it is.
  current_ = WingOfTab(m_pagePresent, tab);
  if (current_ < 0) return;
  if (CurrentTab(IdcSectionTab) != tab) SetCurrentTab(IdcSectionTab, tab);
  // The grid is rebuilt per wing because its row count and read-only cells depend on that wing's
  // conditions.
  BuildGrid();
  ShowValues();
}

void CWingSectionDlg::BuildGrid() {
  const int w = current_;
  const int rows = RowCount(w);
  // FitGridToItem resizes the frame, so the frame is put back to the rect captured at init before
  // each rebuild.
  MoveItem(IdcSectionGrid, gridRect_);
  grid_.reset();
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableColLimits(1);
  grid_->CreateFromItem(*this, IdcSectionGrid, 5, kFirstRow + rows, 1, kFirstRow);
  CellGridModel& m = grid_->Model();
  // Widths are in units of half the font height plus one; with font height 12, c is 7 and the
  // columns are 56, 56, 56, 63 and 63 wide.
  const int c = m.GetFontHeight() / 2 + 1;
  const int widths[] = {8, 8, 8, 9, 9};
  for (int col = 0; col < 5; ++col) m.SetColWidth(col, widths[col] * c);
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, m.GetFontHeight() + 3);
  const bool conv = units_ == UnitsConventional;
  const char* headers[] = {"", "有効幅\nｈ\n(m)", "距離\nＬ_x\n(m)", conv ? "ﾓｰﾒﾝﾄ\nＭ_x\n(tf･m/m)" : "ﾓｰﾒﾝﾄ\nＭ_x\n(kN･m/m)",
                           conv ? "せん断力\nＳ_x\n(tf)" : "せん断力\nＳ_x\n(kN)"};
  for (int col = 0; col < 5; ++col) {
    m.SetCellText(col, 0, headers[col]);
    m.SetCellAlign(col, 0, kAlignCenter);
    m.MergeCells(col, 0, col, kFirstRow - 1);
  }
  const double* d = DimWing[w].Dim;
  const double force = conv ? 99.0 : 999.0;
  // The effective width may range from 0.1 up to h1 + h3 - h2 of the wing; forces are bounded at
  // ±99 in conventional units and at ±999 otherwise.
  m.SetColLimits(1, 0.1, d[WingH1] + d[WingH3] - d[WingH2]);
  m.SetColLimits(2, 0.0, WingLength(w));
  m.SetColLimits(3, -force, force);
  m.SetColLimits(4, -force, force);
  static const char* const kNexcoNames[] = {"付根", "ﾊﾝﾁ端", "断面1", "断面2"};
  static const char* const kGuideNames[] = {"付根", "断面1", "断面2", "断面3"};
  const bool direct = WingCond[w].DirectWidth == 1;
  for (int i = 0; i < rows; ++i) {
    const int r = kFirstRow + i;
    m.SetCellText(0, r, nexco_ ? kNexcoNames[i] : kGuideNames[i]);
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellFormat(1, r, "+6.3lf");
    m.SetCellFormat(2, r, "+6.3lf");
    m.SetCellFormat(3, r, conv ? "6.3lf" : "7.3lf");
    m.SetCellFormat(4, r, conv ? "6.3lf" : "7.3lf");
    const bool empty = EmptyRow(w, i);
    // Width is editable only when entered directly and the row is not empty. Distance is fixed for
    // the root and, under nexco_, for the haunch end. Moment and shear are editable unless the row
    // is empty.
    const bool editable[] = {direct && !empty, i != 0 && !(nexco_ && i == 1), !empty, !empty};
    for (int col = 1; col < 5; ++col) {
      m.SetCellAlign(col, r, kAlignRight);
      if (!editable[col - 1]) {
        m.SetCellReadOnly(col, r);
        m.SetCellBkColor(col, r, kReadOnlyBack);
      }
    }
  }
  // The cursor starts on the root's width when widths are direct, otherwise on its moment, because
  // the root's distance is read-only.
  grid_->Controller().GoToCell(direct ? 1 : 3, kFirstRow);
  FitGridToItem(*this, IdcSectionGrid, *grid_);
  grid_->Refresh();
}

void CWingSectionDlg::ShowValues() {
  if (current_ < 0) return;
  const int w = current_;
  const WingSectionRecord& s = m_data[w];
  CellGridModel& m = grid_->Model();
  const bool direct = WingCond[w].DirectWidth == 1;
  for (int i = 0; i < RowCount(w); ++i) {
    const int r = kFirstRow + i;
    // Empty rows show dashes and keep their stored values.
    if (EmptyRow(w, i)) {
      for (int col = 1; col < 5; ++col) m.SetCellText(col, r, kEmpty);
      continue;
    }
    if (direct) {
      m.SetCellDouble(1, r, s.EffWidth[i]);
    } else {
      // Widths that are not entered directly show dashes, and ReadControls leaves their stored
      // values alone.
      m.SetCellText(1, r, kEmpty);
    }
    m.SetCellDouble(2, r, s.SecDist[i]);
    m.SetCellDouble(3, r, s.ArbMoment[i]);
    m.SetCellDouble(4, r, s.ArbShear[i]);
  }
  NumEdit(IdcSectionBeta).SetDouble(s.Beta, "%5.3lf", 1.0, 2.0);
  grid_->Refresh();
}

void CWingSectionDlg::ReadControls() {
  if (current_ < 0) return;
  const int w = current_;
  WingSectionRecord& s = m_data[w];
  const bool direct = WingCond[w].DirectWidth == 1;
  auto value = [this](int col, int r) {
    std::string text;
    grid_->Controller().GetCellText(col, r, text);
    // atof turns text that is not a number into 0.
    return std::atof(text.c_str());
  };
  for (int i = 0; i < RowCount(w); ++i) {
    if (EmptyRow(w, i)) continue;
    const int r = kFirstRow + i;
    // Widths not entered directly are not used; what is stored stays.
    if (direct) s.EffWidth[i] = value(1, r);
    s.SecDist[i] = value(2, r);
    s.ArbMoment[i] = value(3, r);
    s.ArbShear[i] = value(4, r);
  }
  // β is read for the shown wing only; other wings keep what was read when their tab was left.
  s.Beta = NumEdit(IdcSectionBeta).GetDouble();
}

void CWingSectionDlg::OnReset() {
  if (current_ < 0) return;
  // Reading first lets the comparison below see the user's edits, so Reset redraws whenever it
  // changes what is shown.
  ReadControls();
  const WingSectionRecord before = m_data[current_];
  InitWingSection(m_data[current_], 0);
  if (nexco_) m_data[current_].SecDist[1] = DimWing[current_].Dim[WingHaunch];
  // The byte comparison skips the redraw when the record already held the defaults.
  if (std::memcmp(&before, &m_data[current_], sizeof before) != 0) ShowValues();
}

int CWingSectionDlg::SaveAndClose(int endCode) {
  // Any end code other than OK closes the dialog without reading or checking.
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  // Only the shown wing needs reading here; the other wings were saved when their tabs were left.
  ReadControls();
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_pagePresent[w]) continue;
    int row = 0;
    std::string message, caption;
    const int code = CheckWingSections(w, m_data[w], WingCond[w].ArbPosCount, WingLength(w), row, message, caption);
    // A nonzero code refuses the wing. Codes from 100 upward point at β, lower codes name the grid
    // column, and row is the 0-based section.
    if (code == 0) continue;
    if (w != current_) SelectTab(TabOfWing(w));
    ShowMessageBox(message, caption, kBoxIconWarning, this);
    if (code >= 100) {
      SetFocusItem(IdcSectionBeta);
    } else {
      SetFocusItem(IdcSectionGrid);
      grid_->Controller().GoToCell(code, kFirstRow + std::clamp(row, 0, RowCount(w) - 1));
      grid_->Refresh();
    }
    // Returning 0 keeps the dialog open on the first refused wing.
    return 0;
  }
  bool changed = false;
  for (int w = 0; w < kWingCount; ++w)
    if (m_pagePresent[w] && std::memcmp(&m_data[w], &atInit_[w], sizeof m_data[w]) != 0) changed = true;
  if (changed) InvalidateWing();
  EndDialog(endCode);
  return 1;
}

std::intptr_t CWingSectionDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcSectionGrid && current_ >= 0) {
    // For this message the low part of lParam carries the column.
    const int col = GridParamLow(lParam);
    double lo = 0.0, hi = 0.0;
    const int ids[] = {61695, 61641, 61642, 61643};
    // The hint prints the column's limits; the string ids follow columns 1 to 4.
    if (col >= 1 && col <= 4 && grid_->Model().GetColLimits(col, lo, hi))
      SetHintText(FormatString(ids[col - 1], lo, hi).c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// A refused check section of the wing shown: its cell (col: CheckWingSections' code).
void CWingSectionDlg::FocusField(const FieldFocus& f) {
  // Requests for other items, or with no wing shown, or with a column below 1 or a negative row,
  // go to the base class.
  if (f.item != IdcSectionGrid || current_ < 0 || f.col < 1 || f.row < 0) return CBoxInputDlg::FocusField(f);
  SetFocusItem(IdcSectionGrid);
  grid_->Controller().GoToCell(f.col, kFirstRow + std::clamp(f.row, 0, RowCount(current_) - 1));
  grid_->Refresh();
}

}  // namespace vek
