/*
 * Edits the arbitrary live-load cases as pages of a tab control, one CLiveLoadSheet per case. Each
 * page holds a name, a wheel count driven by an edit and a spin, two surcharges, an approach-slab
 * flag and a grid of wheel rows. The count edit governs the grid through ApplyCount, and applied_
 * remembers how many rows the grid currently shows. CLiveLoadDlg copies each case into its page on
 * init. SaveAndClose then settles typed counts, reads and validates every created page, copies the
 * pages back and compares them with their initial state. A changed case marks the document
 * modified or invalidates results, and any changed case loses its AutoFlag.
 */
#include "dialogs/box/LiveLoadDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/LoadDialogCommands.h"
#include "model/InputLimits.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr GridColor kGrey = GridRgb(192, 192, 192);
constexpr GridColor kWhite = GridRgb(255, 255, 255);
constexpr int kLiveLoadCols = 8;
// The grid's rows are the header rows plus one row for each possible wheel.
constexpr int kLiveLoadRows = kLiveFirstRow + kWheelRowMax;

// One page: the name and the count on top, the two surcharges side by side, the approach
// slab choice, the wheel grid below.
constexpr ControlTemplate kPageControls[] = {
    {-1, ControlKind::Label, "荷重ｹｰｽ名称(&N)：", 0, 6, 8, 66, 12},
    {IdcLiveName, ControlKind::Edit, "", 0, 74, 7, 170, 12},
    {-1, ControlKind::Label, "輪荷重数(&W)：", 0, 6, 25, 66, 12},
    {IdcLiveCount, ControlKind::Edit, "", kStyleRight, 74, 24, 26, 12},
    {IdcLiveSpin, ControlKind::Spin, "", 0, 100, 24, 10, 12},
    {IdcLiveFigure, ControlKind::PushButton, "活荷重図(&P)", 0, 250, 22, 60, 14},
    {-1, ControlKind::GroupBox, "載荷重－鉛直方向(&V)", 0, 6, 42, 148, 30},
    {-1, ControlKind::Label, "等分布荷重：", 0, 12, 55, 48, 12},
    {IdcLiveVert, ControlKind::Edit, "", kStyleRight, 62, 54, 44, 12},
    {IdcLiveVertUnit, ControlKind::Label, "kN/m^2", 0, 110, 55, 40, 13},
    {-1, ControlKind::GroupBox, "載荷重－水平方向(&H)", 0, 162, 42, 148, 30},
    {-1, ControlKind::Label, "等分布荷重：", 0, 168, 55, 48, 12},
    {IdcLiveHorz, ControlKind::Edit, "", kStyleRight, 218, 54, 44, 12},
    {IdcLiveHorzUnit, ControlKind::Label, "kN/m^2", 0, 266, 55, 40, 13},
    {IdcLiveApproach, ControlKind::CheckBox, "踏掛版からの荷重を考慮する", 0, 6, 77, 150, 12},
    {IdcLiveGrid, ControlKind::Frame, "", kStyleBorder, 6, 93, 300, 130},
};
// The page template is a child dialog that sits inside the tab control.
constexpr DialogTemplate kPageTemplate = {"任活", 316, 230, "ＭＳ Ｐゴシック", 9, kDialogChild, kPageControls};

constexpr ControlTemplate kLiveLoadControls[] = {
    {IdcLiveTab, ControlKind::TabControl, "Tab1", 0, 7, 7, 324, 260},
    {IdcLiveDelete, ControlKind::PushButton, "削除(&D)", 0, 7, 273, 46, 14},
    {IdcLiveInsert, ControlKind::PushButton, "挿入(&I)", 0, 57, 273, 46, 14},
    {IdcLivePrev, ControlKind::PushButton, "前(&<)", 0, 123, 273, 48, 14},
    {IdcLiveNext, ControlKind::PushButton, "次(&>)", 0, 175, 273, 48, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 227, 273, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 281, 273, 50, 14},
};
constexpr DialogTemplate kLiveLoadTemplate = {"活荷重", 338, 305, "ＭＳ Ｐゴシック", 9, 0, kLiveLoadControls};

const char* const kPageTitles[kLiveLoadCaseCount] = {"任活１", "任活２", "任活３", "任活４", "任活５", "任活６", "任活７"};
const char* const kFullDigits[kLiveLoadCaseCount] = {"１", "２", "３", "４", "５", "６", "７"};

constexpr double kDistMax = 99.0;
constexpr double kWidthMin = 0.1, kWidthMax = 1.0;
constexpr double kAngleMin = 30.0, kAngleMax = 60.0;

// The upper limit of the wheel intensity column is 20 in conventional units and 1000 in SI.
double IntensityMax(int units) { return units == 1 ? 20.0 : 1000.0; }
double SurchargeMax(int units) { return limits::kLiveSurcharge.Hi(units); }

// Wheel codes pack the wheel choice into the hundreds and the T-load kind into the last two
// digits. Kind 3 on wheel 1 is stored as 203, so KindOf gives 3 and WheelOf gives 1. Codes below
// 100 mean kind 0 with no wheel.
int KindOf(int code) { return code < 100 ? 0 : code % 100; }
int WheelOf(int code) { return code < 100 ? -1 : code < 200 ? 0 : 1; }

std::string ListOf(const std::string& (*name)(int), int count) {
  std::string items;
  // The names are joined with newlines, which is the form AddList takes for a drop list.
  for (int i = 0; i < count; ++i) items += (i ? "\n" : "") + name(i);
  return items;
}

}  // namespace

// ---- Page -------------------------------------------------------------------------------

CLiveLoadSheet::CLiveLoadSheet(Dialog* parent)
    : CSheetDlg(kPageTemplate, parent), cells_(GetCellCount()), units_(GetUnitSystem()) {}

// gridClick_ is built on *grid_, so it is released first.
CLiveLoadSheet::~CLiveLoadSheet() {
  gridClick_.reset();
  grid_.reset();
}

// The result is null when the parent is not a CLiveLoadDlg, and callers check for that.
CLiveLoadDlg* CLiveLoadSheet::Owner() const { return dynamic_cast<CLiveLoadDlg*>(Parent()); }

void CLiveLoadSheet::Hint(const std::string& text) {
  if (CLiveLoadDlg* owner = Owner()) owner->SetHintText(text.c_str());
}

void CLiveLoadSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  // These copies are overwritten at the end of this method by the values read back from the
  // controls.
  m_dataAtInit = m_data;
  m_approachAtInit = m_approach;
  count_.Attach(*this, IdcLiveCount);
  vert_.Attach(*this, IdcLiveVert);
  horz_.Attach(*this, IdcLiveHorz);
  name_.Attach(*this, IdcLiveName);
  spin_ = std::make_unique<CNumSpin>();
  spin_->Attach(*this, IdcLiveSpin);
  // The rows follow the spin at once, stepping from the count shown.
  spin_->onStep = [this](int n) { return ChangeCount(n); };
  // Arrow keys on the spin are routed to the grid.
  spin_->keysTo = IdcLiveGrid;
  hints_[IdcLiveCount] = FormatString(61668, 0, kWheelRowMax);
  hints_[IdcLiveFigure] = "活荷重の略図を表示します。";
  hints_[IdcLiveName] = FormatString(61669, kTitleSize - 1) + " ( 半角30文字以内であれば出力に反映される )";
  hints_[IdcLiveVert] = FormatString(61686, 0.0, SurchargeMax(units_));
  hints_[IdcLiveHorz] = FormatString(61687, 0.0, SurchargeMax(units_));
  hints_[IdcLiveApproach] = "水平方向の載荷重に踏掛版による影響を考慮するかどうか設定します。";
  ShowValues();
  // What the controls give back untouched is the reference for changes: a T-load line load
  // shown to three decimals, or the defaults of an empty case, are no change of the user's.
  const LiveLoadRecord kept = m_data;
  const int keptApproach = m_approach;
  ReadControls();
  m_dataAtInit = m_data;
  m_approachAtInit = m_approach;
  m_data = kept;
  m_approach = keptApproach;
}

void CLiveLoadSheet::ShowValues() {
  // Without an approach slab the box is unchecked and disabled, whatever m_approach holds.
  if (GetApproachSlabFlag() != 0) {
    SetItemCheck(IdcLiveApproach, m_approach == 1 ? 1 : 0);
  } else {
    SetItemCheck(IdcLiveApproach, 0);
    Dialog::EnableItem(IdcLiveApproach, false);
  }
  count_.SetInt(m_data.WheelCount, "%2d", 0, kWheelRowMax);
  vert_.SetDouble(m_data.SurchargeV, "%7.3lf", 0.0, SurchargeMax(units_));
  horz_.SetDouble(m_data.SurchargeH, "%7.3lf", 0.0, SurchargeMax(units_));
  vert_.SetLeaveNotify(0);
  horz_.SetLeaveNotify(0);
  SetSpinRange(IdcLiveSpin, 0, kWheelRowMax);
  SetSpinPosition(IdcLiveSpin, std::clamp(m_data.WheelCount, 0, kWheelRowMax));
  char name[kTitleSize];
  std::memcpy(name, m_data.Name, kTitleSize);
  // Name may fill all kTitleSize bytes, so the local copy is terminated before display.
  name[kTitleSize - 1] = '\0';
  name_.SetText(name, "%50s");
  vertUnit_.Attach(*this, IdcLiveVertUnit);
  horzUnit_.Attach(*this, IdcLiveHorzUnit);
  vertUnit_.SetText(units_ == 1 ? "tf/m^2" : "kN/m^2");
  horzUnit_.SetText(units_ == 1 ? "tf/m^2" : "kN/m^2");
  // An empty case is reset to defaults, but its AutoFlag survives so the generated-case marker is
  // not lost.
  if (m_data.WheelCount <= 0) {
    const int autoFlag = m_data.AutoFlag;
    InitLiveLoad(m_data);
    m_data.AutoFlag = autoFlag;
  }
  BuildGrid();
  // The spin's entries and gridClick_ both need the grid, so they come after BuildGrid. applied_
  // is read through a lambda so the spin always sees the current value.
  spin_->entries = {grid_.get(), kLiveFirstRow, 1, false, [this] { return applied_; }};
  gridClick_ = std::make_unique<CDisabledGridClick>(*grid_, [this](GridCell cell) { return OnDisabledGridClick(cell); });
  gridClick_->Attach(*this, IdcLiveGrid);
  // ApplyCount lays out the rows from the count just written into the edit.
  ApplyCount();
  FitGridToExtent(*this, IdcLiveGrid, *grid_);
}

void CLiveLoadSheet::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableColLimits(1);
  grid_->CreateFromItem(*this, IdcLiveGrid, kLiveLoadCols, kLiveLoadRows, 1, kLiveFirstRow);
  CellGridModel& m = grid_->Model();
  // Widths are in half-font units: a font height of 12 gives 7, so the name column is 98 wide.
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[kLiveLoadCols] = {3, 8, 14, 8, 10, 8, 10, 10};
  for (int c = 0; c < kLiveLoadCols; ++c) m.SetColWidth(c, widths[c] * unit);
  const int rowHeight = m.GetFontHeight() + 3;
  for (int r = 0; r < kLiveLoadRows; ++r) m.SetRowHeight(r, rowHeight);
  m.SetGridColor(kColorLines, GridRgb(0, 0, 0));
  // The kind list gets a drop height of eight rows and the wheel list two. The yes/no column is a
  // toggle that needs only one row.
  kindList_ = m.AddList(ListOf(GetTLoadName, 8), rowHeight * 8);
  wheelList_ = m.AddList(ListOf(GetWheelName, 2), rowHeight * 2);
  yesNoList_ = m.AddList(ListOf(GetYesNoName, 2), rowHeight);
  const char* headers[kLiveLoadCols] = {"No", "距離\nＬ_i\n(m)", "荷重名称", "軸輪名",
                                units_ == 1 ? "荷重強度\nＰ_i\n(tf/m)" : "荷重強度\nＰ_i\n(kN/m)",
                                "接地幅\nＷ_i\n(m)", "分布角度\nθ_i\n(°)", "水平土圧\nの考慮"};
  for (int c = 0; c < kLiveLoadCols; ++c) {
    m.MergeCells(c, 0, c, kLiveFirstRow - 1);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
    for (int r = kLiveFirstRow; r < kLiveLoadRows; ++r)
      m.SetCellAlign(c, r, c == 0 || c == 3 || c == 7 ? kAlignCenter : kAlignRight);
  }
  m.SetColLimits(1, -kDistMax, kDistMax);
  m.SetColLimits(4, 0.0, IntensityMax(units_));
  m.SetColLimits(5, kWidthMin, kWidthMax);
  m.SetColLimits(6, kAngleMin, kAngleMax);
  // Columns with an empty format (number, name, wheel, horizontal earth pressure) hold text, not
  // numbers.
  const char* formats[kLiveLoadCols] = {"", "6.3f", "", "", "+8.3f", "+5.3f", "+4.1f", ""};
  for (int c = 1; c < kLiveLoadCols; ++c)
    if (*formats[c])
      for (int r = kLiveFirstRow; r < kLiveLoadRows; ++r) m.SetCellFormat(c, r, formats[c]);
}

int CLiveLoadSheet::CountInEdit() const {
  const std::string text = count_.GetText();
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  // Gives -1 when there are no digits, when anything but spaces follows them, or when the value is
  // outside 0..kWheelRowMax. For example, "3 " gives 3, while "3a" and "" give -1.
  if (end == text.c_str()) return -1;
  while (*end == ' ') ++end;
  if (*end != '\0' || n < 0 || n > kWheelRowMax) return -1;
  return static_cast<int>(n);
}

// Copies the six per-wheel arrays of one row; the case-level fields are left untouched.
static void CopyWheelRow(LiveLoadRecord& to, int i, const LiveLoadRecord& from, int j) {
  to.WheelX[i] = from.WheelX[j];
  to.WheelP[i] = from.WheelP[j];
  to.WheelWidth[i] = from.WheelWidth[j];
  to.WheelAngle[i] = from.WheelAngle[j];
  to.WheelHorz[i] = from.WheelHorz[j];
  to.WheelCode[i] = from.WheelCode[j];
}

void CLiveLoadSheet::SetRowDefaults(int i) {
  // A freshly initialised record supplies the defaults of the same row index.
  LiveLoadRecord defaults{};
  InitLiveLoad(defaults);
  CopyWheelRow(m_data, i, defaults, i);
}

void CLiveLoadSheet::CopyRow(int to, int from) { CopyWheelRow(m_data, to, m_data, from); }

void CLiveLoadSheet::ApplyKind(int row, int kind, int wheel, double intensity) {
  CellGridModel& m = grid_->Model();
  // Kind 0 is a free line load: the wheel cell shows dashes and is locked, and the intensity is
  // editable from the stored value.
  if (kind == 0) {
    m.SetCellReadOnly(3, row);
    m.SetCellText(3, row, "----");
    m.SetCellBkColor(3, row, kGrey);
    m.SetCellType(4, row, kCellEdit, 0);
    m.SetCellBkColor(4, row, kWhite);
    m.SetCellDouble(4, row, intensity);
  } else if (kind == 7) {
    m.SetCellReadOnly(3, row);
    m.SetCellText(3, row, GetWheelName(0));
    m.SetCellBkColor(3, row, kGrey);
    m.SetCellReadOnly(4, row);
    m.SetCellBkColor(4, row, kGrey);
    m.SetCellDouble(4, row, CalcWheelLineLoad(7, 0));
  } else {
    // Other kinds offer the wheel choice, and the intensity follows from kind and wheel. The
    // intensity argument is used only by kind 0.
    const int w = wheel == 1 ? 1 : 0;
    m.SetCellType(3, row, kCellDropList, wheelList_);
    m.SetCellText(3, row, GetWheelName(w));
    m.SetCellBkColor(3, row, kWhite);
    m.SetCellReadOnly(4, row);
    m.SetCellBkColor(4, row, kGrey);
    m.SetCellDouble(4, row, CalcWheelLineLoad(kind, w));
  }
}

void CLiveLoadSheet::ShowRow(int i) {
  CellGridModel& m = grid_->Model();
  const int row = kLiveFirstRow + i;
  m.SetCellText(0, row, std::to_string(i + 1));
  m.SetCellType(1, row, kCellEdit, 0);
  m.SetCellType(2, row, kCellDropList, kindList_);
  m.SetCellType(5, row, kCellEdit, 0);
  m.SetCellType(6, row, kCellEdit, 0);
  m.SetCellType(7, row, kCellToggle, yesNoList_);
  m.SetCellDouble(1, row, m_data.WheelX[i]);
  const int code = m_data.WheelCode[i];
  // Out-of-range codes are clamped to a valid list index, so an unexpected kind shows as kind 7.
  const int kind = std::clamp(KindOf(code), 0, 7);
  m.SetCellText(2, row, GetTLoadName(kind));
  ApplyKind(row, kind, WheelOf(code), m_data.WheelP[i]);
  m.SetCellDouble(5, row, m_data.WheelWidth[i]);
  m.SetCellDouble(6, row, m_data.WheelAngle[i]);
  m.SetCellText(7, row, GetYesNoName(m_data.WheelHorz[i] != 0 ? 1 : 0));
}

void CLiveLoadSheet::ClearRow(int i) {
  CellGridModel& m = grid_->Model();
  const int row = kLiveFirstRow + i;
  for (int c = 0; c < kLiveLoadCols; ++c) {
    // Column 0 only holds the row number, so it is cleared but not locked.
    if (c > 0) m.SetCellReadOnly(c, row);
    m.SetCellText(c, row, "");
    if (c > 0) m.SetCellBkColor(c, row, kWhite);
  }
}

void CLiveLoadSheet::ApplyCount() {
  focusToGrid_ = false;
  const int n = CountInEdit();
  // An invalid count leaves the grid untouched.
  if (n < 0) return;
  const int c = applied_;
  // An unchanged positive count needs no work. A count of 0 always passes on, so the grid is
  // disabled again.
  if (n > 0 && n == c) return;
  // While applied_ is -1 the grid has no rows laid out, so every row is either shown or cleared.
  if (c == -1) {
    for (int i = 0; i < kWheelRowMax; ++i) {
      if (i < n)
        ShowRow(i);
      else
        ClearRow(i);
    }
  } else if (n < c) {
    for (int i = n; i < c; ++i) ClearRow(i);
    const GridCell cur = grid_->Controller().GetCurrentCell();
    // Lowering from 5 to 3 clears rows 3 and 4. A current cell on row 4 moves to kLiveFirstRow +
    // 2.
    if (n > 0 && cur.row >= kLiveFirstRow + n) grid_->Controller().GoToCell(cur.col, kLiveFirstRow + n - 1);
  } else {
    for (int i = std::max(c, 0); i < n; ++i) ShowRow(i);
  }
  if (n > 0) {
    if (!IsItemEnabled(IdcLiveGrid)) {
      Dialog::EnableItem(IdcLiveGrid, true);
      grid_->Controller().GoToCell(1, kLiveFirstRow);
    }
  } else {
    const int focus = FocusItem();
    // With no rows the grid is disabled. If it had the focus, focusToGrid_ lets OnCountLeft return
    // the focus to the count edit.
    if (focus == IdcLiveGrid) focusToGrid_ = true;
    Dialog::EnableItem(IdcLiveGrid, false);
  }
  applied_ = n;
  grid_->Refresh();
  UpdateRowButtons();
}

bool CLiveLoadSheet::WheelHoldsData(int i) const {
  const CellGridController& k = grid_->Controller();
  const int row = kLiveFirstRow + i;
  // Reads the grid rather than m_data, so values typed but not yet read back count. A row holds
  // data with a nonzero distance, a kind other than the first, or a nonzero intensity.
  return IsNonZero(k.GetCellDouble(1, row)) || k.GetListIndex(2, row) > 0 || IsNonZero(k.GetCellDouble(4, row));
}

bool CLiveLoadSheet::ChangeCount(int n) {
  if (n < 0 || n > kWheelRowMax) return false;
  CLiveLoadDlg* owner = Owner();
  // AgreeToLowerCount decides whether a lower count may drop rows, using WheelHoldsData for each
  // row. It is given the owner dialog when there is one, otherwise the page.
  if (!AgreeToLowerCount(owner ? static_cast<Dialog&>(*owner) : *this, count_, "輪荷重", n, applied_,
                         IsItemEnabled(IdcLiveGrid), [this](int i) { return WheelHoldsData(i); }))
    return false;
  count_.SetIntValue(n);
  ApplyCount();
  return true;
}

// A click into the grid while it is disabled: with a valid count above 0 in the edit the
// count is applied, the grid takes the focus and the clicked cell, kept within the counted
// rows and right of the numbers, becomes current.
bool CLiveLoadSheet::OnDisabledGridClick(GridCell cell) {
  // A click is refused while the count is invalid or 0.
  const int n = CountInEdit();
  if (n <= 0) return false;
  ApplyCount();
  Dialog::EnableItem(IdcLiveGrid, true);
  // With 3 rows, a click on column 0 of row 10 selects column 1 of kLiveFirstRow + 2.
  SelectCell(std::max(1, cell.col), std::clamp(cell.row, kLiveFirstRow, kLiveFirstRow + n - 1));
  UpdateRowButtons();
  return true;
}

void CLiveLoadSheet::UpdateRowButtons() {
  CLiveLoadDlg* owner = Owner();
  if (!owner) return;
  // Delete needs a positive count and valid surcharges. Insert also needs the current row above
  // the last counted one, since InsertRows refuses there.
  const bool valid = CountInEdit() > 0 && vert_.Validate(nullptr) && horz_.Validate(nullptr);
  const bool lastRow = grid_ && grid_->Controller().GetCurrentCell().row >= kLiveFirstRow + applied_ - 1;
  owner->SetRowButtons(valid, valid && !lastRow);
}

void CLiveLoadSheet::OnCountLeft(int focusId) {
  // A move to Cancel is not held up by an invalid count.
  if (CountInEdit() < 0 && focusId != kIdCancel) {
    char text[128];
    std::snprintf(text, sizeof text, "任意活荷重数を %d～%2d の範囲で入力してください。", 0, kWheelRowMax);
    ShowMessageBox(text, "範囲外", kBoxIconInformation, this);
    SetFocusItem(IdcLiveCount);
  } else if (focusToGrid_) {
    SetFocusItem(IdcLiveCount);
  }
}

void CLiveLoadSheet::ReadControls() {
  const int n = CountInEdit();
  // An invalid count falls back to the edit's own integer reading.
  m_data.WheelCount = n < 0 ? count_.GetInt() : n;
  m_data.SurchargeV = vert_.GetDouble();
  m_data.SurchargeH = horz_.GetDouble();
  std::memset(m_data.Name, 0, kTitleSize);
  // The buffer is zeroed and the name cut to kTitleSize - 1 bytes, so Name always ends in a zero
  // byte.
  CopyToBuffer(m_data.Name, kTitleSize, CutToBytes(name_.GetText(), kTitleSize - 1));
  m_approach = ItemCheck(IdcLiveApproach) == 1 ? 1 : 0;
  const CellGridController& k = grid_->Controller();
  const int rows = std::clamp(m_data.WheelCount, 0, kWheelRowMax);
  for (int i = 0; i < rows; ++i) {
    const int row = kLiveFirstRow + i;
    m_data.WheelX[i] = k.GetCellDouble(1, row);
    const int kind = std::max(k.GetListIndex(2, row), 0);
    // Kind 7 always stores wheel 0, and a negative list index counts as 0.
    const int wheel = kind == 7 ? 0 : std::max(k.GetListIndex(3, row), 0);
    m_data.WheelCode[i] = kind == 0 ? 0 : 100 + 100 * wheel + kind;
    m_data.WheelP[i] = k.GetCellDouble(4, row);
    m_data.WheelWidth[i] = k.GetCellDouble(5, row);
    m_data.WheelAngle[i] = k.GetCellDouble(6, row);
    m_data.WheelHorz[i] = k.GetListIndex(7, row) > 0 ? 1 : 0;
  }
  // Rows beyond the count are reset to defaults, so values in rows dropped by a lower count are
  // not kept.
  for (int i = rows; i < kWheelRowMax; ++i) SetRowDefaults(i);
}

void CLiveLoadSheet::SelectCell(int col, int row) {
  SetFocusItem(IdcLiveGrid);
  grid_->Controller().GoToCell(col, row);
  grid_->Refresh();
}

int CLiveLoadSheet::ValidateInput() {
  // The checks run in order: vertical surcharge, horizontal surcharge, name, then each counted
  // wheel. The focus goes to the first failure.
  if (!vert_.Validate("鉛直方向")) {
    SetFocusItem(IdcLiveVert);
    return 0;
  }
  if (!horz_.Validate("水平方向")) {
    SetFocusItem(IdcLiveHorz);
    return 0;
  }
  if (!name_.CheckLength("荷重ｹｰｽ名称")) {
    SetFocusItem(IdcLiveName);
    return 0;
  }
  const int rows = std::clamp(m_data.WheelCount, 0, kWheelRowMax);
  for (int i = 0; i < rows; ++i) {
    std::string message, caption;
    // CheckWheelLoads gives the offending grid column, or 0 when the row passes.
    const int col = CheckWheelLoads(m_data, i, message, caption);
    if (col == 0) continue;
    ShowMessageBox(message, caption, kBoxIconWarning, this);
    SelectCell(col, kLiveFirstRow + i);
    return 0;
  }
  return 1;
}

int CLiveLoadSheet::Compare() const {
  int changes = 0;
  // A name change is reported apart from load changes, since SaveAndClose treats the two
  // differently.
  if (std::memcmp(m_data.Name, m_dataAtInit.Name, kTitleSize) != 0) changes |= kLiveNameChanged;
  const LiveLoadRecord& a = m_data;
  const LiveLoadRecord& b = m_dataAtInit;
  // Only counted rows are compared; rows past the count are ignored.
  const int rows = std::clamp(a.WheelCount, 0, kWheelRowMax);
  if (a.WheelCount != b.WheelCount || m_approach != m_approachAtInit ||
      CompareTol(a.SurchargeV, b.SurchargeV) != 0 || CompareTol(a.SurchargeH, b.SurchargeH) != 0 ||
      DoublesDiffer(a.WheelX, b.WheelX, rows) || DoublesDiffer(a.WheelP, b.WheelP, rows) ||
      DoublesDiffer(a.WheelWidth, b.WheelWidth, rows) || DoublesDiffer(a.WheelAngle, b.WheelAngle, rows) ||
      IntsDiffer(a.WheelHorz, b.WheelHorz, rows) || IntsDiffer(a.WheelCode, b.WheelCode, rows))
    changes |= kLiveLoadsChanged;
  return changes;
}

int CLiveLoadSheet::CurrentFirstRow(int& n) const {
  const GridCell cur = grid_->Controller().GetCurrentCell();
  const GridRect sel = grid_->Controller().GetSelection();
  // n is the number of selected rows, at least 1. The start is whichever is higher up, the
  // selection's top or the current row.
  n = std::max(sel.bottom - sel.top + 1, 1);
  return std::min(cur.row, sel.top);
}

void CLiveLoadSheet::DeleteRows() {
  int n = 0;
  const int first = CurrentFirstRow(n);
  if (ShowMessageBox(LoadStr(61526), "削除確認", kBoxIconQuestion | kBoxYesNo, this) != kAnswerYes) {
    SetFocusItem(IdcLiveGrid);
    return;
  }
  const int count = applied_;
  const int last = kLiveFirstRow + count - 1;
  // The selection is clipped to the counted rows. With a count of 5, first at kLiveFirstRow + 3
  // and four rows selected, n becomes 2.
  n = first > last ? 0 : std::min(n, last - first + 1);
  // Typed values are read into m_data before the rows shift, so none are lost.
  ReadControls();
  if (first < kLiveFirstRow || n == 0) return;
  const int d = first - kLiveFirstRow;
  // The count is not lowered: rows move up, and the last n counted rows receive defaults.
  for (int i = d; i + n < count; ++i) CopyRow(i, i + n);
  for (int i = count - n; i < count; ++i) SetRowDefaults(i);
  for (int i = d; i < count; ++i) ShowRow(i);
  SelectCell(grid_->Controller().GetCurrentCell().col, first);
}

void CLiveLoadSheet::InsertRows() {
  int n = 0;
  const int first = CurrentFirstRow(n);
  const int count = applied_;
  // Refused when the insertion reaches the last counted row or beyond.
  if (first - kLiveFirstRow + n >= count) {
    const std::string text = LoadStr(61528);  // a copy: the next LoadStr may reuse the buffer
    ShowMessageBox(text, LoadStr(61527), kBoxIconWarning, this);
    SetFocusItem(IdcLiveGrid);
    return;
  }
  ReadControls();
  if (first < kLiveFirstRow) return;
  if (ShowMessageBox(LoadStr(61529), "挿入確認", kBoxIconQuestion | kBoxYesNo, this) != kAnswerYes) {
    SetFocusItem(IdcLiveGrid);
    return;
  }
  const int d = first - kLiveFirstRow;
  // Rows shift down within the count, and rows pushed past it are dropped. With count 5, d 1 and n
  // 2, rows 3 and 4 take rows 1 and 2, then rows 1 and 2 get defaults.
  for (int i = count - 1; i >= d + n; --i) CopyRow(i, i - n);
  for (int i = d; i < d + n; ++i) SetRowDefaults(i);
  for (int i = d; i < count; ++i) ShowRow(i);
  SelectCell(grid_->Controller().GetCurrentCell().col, first);
}

void CLiveLoadSheet::OnCommand(int id, int code) {
  // Enter in a page control: the focus goes to OK first so that the edit's leave checks run.
  if (id == kIdOk && Owner()) Owner()->SetFocusItem(kIdOk);
  if (id == IdcLiveFigure && code == kNotifyClicked) {
    if (auto* dlg = dynamic_cast<CLiveLoadDlg*>(Owner())) dlg->ShowFigure();
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

std::intptr_t CLiveLoadSheet::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  const int id = static_cast<int>(wParam);
  if (msg == UM_FOCUSHINT) {
    auto it = hints_.find(id);
    Hint(it == hints_.end() ? std::string() : it->second);
    return 0;
  }
  if (msg == UM_EDITLEAVE && id == IdcLiveCount) {
    const int n = CountInEdit();
    // A valid typed count goes through the spin, and a refusal keeps the focus on the edit. lParam
    // carries the control taking the focus, which OnCountLeft uses.
    if (n >= 0 && !spin_->ApplyTyped(n)) {
      SetFocusItem(IdcLiveCount);
      return 0;
    }
    if (IsWindowVisible()) OnCountLeft(static_cast<int>(lParam));
    return 0;
  }
  if (msg == UM_GRIDCELLENTER && id == IdcLiveGrid) {
    const int col = GridParamLow(lParam);
    std::string hint;
    switch (col) {
      case 1: hint = FormatString(61688, -kDistMax, kDistMax); break;
      case 2: hint = LoadStr(61689); break;
      case 3: hint = LoadStr(61690); break;
      case 4: hint = FormatString(61691, 0.0, IntensityMax(units_)); break;
      case 5: hint = FormatString(61692, kWidthMin, kWidthMax); break;
      case 6: hint = FormatString(61693, kAngleMin, kAngleMax); break;
      case 7: hint = LoadStr(61694); break;
      default: break;
    }
    Hint(hint);
    // The row buttons are refreshed only while the typed count is valid.
    if (CountInEdit() >= 0) UpdateRowButtons();
    return 0;
  }
  if (msg == UM_GRIDLISTSELECT) {
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    // For list selections, wParam carries the chosen index instead of a control id.
    const int index = static_cast<int>(wParam);
    const int i = row - kLiveFirstRow;
    if (i < 0 || i >= kWheelRowMax || index < 0) return 0;
    CellGridModel& m = grid_->Model();
    if (col == 2) {
      const std::string wheel = m.CellText(3, row);
      const int keep = wheel == GetWheelName(1) ? 1 : 0;
      // Changing the kind keeps the wheel choice unless the new kind is 7. The intensity passed is
      // the stored one, so a kind 0 row shows its last saved value.
      ApplyKind(row, index, index == 7 ? 0 : keep, m_data.WheelP[i]);
    } else if (col == 3) {
      const int kind = std::max(grid_->Controller().GetListIndex(2, row), 0);
      // Changing the wheel recomputes the intensity from the row's current kind.
      m.SetCellDouble(4, row, CalcWheelLineLoad(kind, index == 1 ? 1 : 0));
    }
    grid_->Refresh();
    return 0;
  }
  return CSheetDlg::OnMessage(msg, wParam, lParam);
}

// ---- Dialog -----------------------------------------------------------------------------

CLiveLoadDlg::CLiveLoadDlg(int initialTab, const BoxDialogHost& host)
    : CBoxInputDlg(kLiveLoadTemplate, host, {IdcLivePrev, IdcLiveNext, 0}), initialTab_(initialTab) {
  // Every page is created up front with the dialog as parent. Its window exists only once it is
  // shown, hence the IsCreated checks elsewhere.
  for (auto& page : pages_) page = std::make_unique<CLiveLoadSheet>(this);
}

CLiveLoadDlg::~CLiveLoadDlg() { figure_.reset(); }

// One sketch window at most: while it is open the button only brings nothing new.
void CLiveLoadDlg::ShowFigure() {
  if (figure_) return;
  figure_ = std::make_unique<CLoadFigureSheet>(1, figureX_, figureY_, this);
  figure_->ShowWindow(true);
}

// The previous and next dialogs depend on whether HasBoxShape() returns 1.
int CLiveLoadDlg::PrevCommand() { return HasBoxShape() == 1 ? boxcmd::kInnerWater : boxcmd::kLoadCase; }
int CLiveLoadDlg::NextCommand() { return HasBoxShape() == 1 ? boxcmd::kArbDeadLoad : boxcmd::kTempLoad; }

void CLiveLoadDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachButton(IdcLiveDelete, LoadStr(61534));
  AttachButton(IdcLiveInsert, LoadStr(61535));
  tab_.Attach(*this, IdcLiveTab);
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    page.m_data = m_data.cases[i];
    page.m_approach = m_data.approach[i];
    page.SetOwningTab(&tab_);
    tab_.AddPage(&page, kPageTitles[i]);
  }
  // Tab 0 is the default, so only indexes from 1 up to the last case are selected here.
  if (initialTab_ > 0 && initialTab_ < kLiveLoadCaseCount) tab_.SetCurSel(initialTab_);
}

std::string CLiveLoadDlg::FocusHintText(int id, std::intptr_t lParam) {
  if (id == IdcLiveTab) {
    // For the tab control, lParam is the tab index; an out-of-range index leaves the digit out of
    // the hint.
    const int tab = static_cast<int>(lParam);
    return std::string("活荷重") + (tab >= 0 && tab < kLiveLoadCaseCount ? kFullDigits[tab] : "") + "の入力を行います。";
  }
  std::string hint = CBoxInputDlg::FocusHintText(id, lParam);
  return hint.empty() ? std::string("活荷重") : hint;
}

CLiveLoadSheet* CLiveLoadDlg::CurrentPage() {
  const int cur = tab_.GetCurSel();
  return cur >= 0 && cur < kLiveLoadCaseCount ? pages_[static_cast<size_t>(cur)].get() : nullptr;
}

void CLiveLoadDlg::SetRowButtons(bool enable, bool insert) {
  Dialog::EnableItem(IdcLiveDelete, enable);
  Dialog::EnableItem(IdcLiveInsert, insert);
}

void CLiveLoadDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && (id == IdcLiveDelete || id == IdcLiveInsert)) {
    // Rows can be edited only on a page whose window has been created.
    if (CLiveLoadSheet* page = CurrentPage(); page && page->IsCreated()) {
      if (id == IdcLiveDelete)
        page->DeleteRows();
      else
        page->InsertRows();
    }
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CLiveLoadDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_FIGURECLOSED) {
    // The window's corner, signed: a screen left of or above the primary one has negative
    // coordinates.
    figureX_ = SignedLowWord(static_cast<std::uintptr_t>(lParam));
    figureY_ = SignedHighWord(static_cast<std::uintptr_t>(lParam));
    // Releasing the sketch lets the next ShowFigure open a new one at the remembered corner.
    figure_.reset();
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

int CLiveLoadDlg::SaveAndClose(int endCode) {
  CLiveLoadSheet* current = CurrentPage();
  // An invalid count on the current page keeps the dialog open without switching tabs.
  if (current && current->IsCreated() && current->CountInEdit() < 0) return 0;
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    // Any other created page with an invalid count is brought forward and reported through
    // OnCountLeft.
    if (&page == current || !page.IsCreated() || page.CountInEdit() >= 0) continue;
    tab_.SetCurSel(i);
    page.OnCountLeft(FocusItem());
    return 0;
  }
  // A lowered count typed but not yet applied asks before its wheel loads go.
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    // Every created page now has a valid count, so ChangeCount applies it and asks before dropping
    // rows. A refusal leaves the dialog open on that page.
    if (!page.IsCreated() || page.ChangeCount(page.CountInEdit())) continue;
    tab_.SetCurSel(i);
    page.SetFocusItem(IdcLiveCount);
    return 0;
  }
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    if (!page.IsCreated()) continue;
    page.ReadControls();
    // The first page whose input fails is brought forward and the dialog stays open.
    if (!page.ValidateInput()) {
      tab_.SetCurSel(i);
      return 0;
    }
  }
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    // Cases whose page was never created keep the values they were handed in.
    if (!page.IsCreated()) continue;
    m_data.cases[i] = page.m_data;
    m_data.approach[i] = page.m_approach;
  }
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    CLiveLoadSheet& page = *pages_[static_cast<size_t>(i)];
    if (!page.IsCreated()) continue;
    const int changes = page.Compare();
    if (changes & kLiveNameChanged) MarkModified();
    if (changes & kLiveLoadsChanged) InvalidateBox(BoxChangeResults);
    // Any change, even a name change alone, turns a generated case into a user case and records
    // that in m_casesTakenOver.
    if (changes != 0 && m_data.cases[i].AutoFlag == 1) {
      m_data.cases[i].AutoFlag = 0;
      m_casesTakenOver = 1;
    }
  }
  EndDialog(endCode);
  return 1;
}

void CLiveLoadSheet::FocusWheel(int col, int i) {
  // A column outside the grid falls back to column 1, and the wheel index is clamped into the
  // grid's rows.
  SelectCell(col >= 1 && col < kLiveLoadCols ? col : 1, kLiveFirstRow + std::clamp(i, 0, kWheelRowMax - 1));
}

// A refused live load: its case's page, then its surcharge or its wheel's cell.
void CLiveLoadDlg::FocusField(const FieldFocus& f) {
  // Fields that do not belong to a page go to the base handler.
  if (f.page < 0 || f.page >= kLiveLoadCaseCount) return CBoxInputDlg::FocusField(f);
  if (tab_.GetCurSel() != f.page) tab_.SetCurSel(f.page);
  CLiveLoadSheet* page = CurrentPage();
  if (!page || !page->IsCreated()) return;
  if (f.item == IdcLiveGrid)
    page->FocusWheel(f.col, f.row);
  else if (page->HasItem(f.item))
    page->SetFocusItem(f.item);
}

}  // namespace vek
