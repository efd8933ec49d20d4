/*
 * Lets the user edit the bars used at each check position of the culvert wings in one of four
 * modes: normal, wind and collision, arbitrary load, or corner. Each wing that the mode checks
 * gets one tab. Opening snapshots the section and corner records, then builds a tab for each such
 * wing. Choosing a tab rebuilds a read-only grid for that wing and fills its rows, and the edits
 * below the grid show the current row's bars. Register writes those edits into the records,
 * auto-arrange copies the calculation's choice into them, and OK compares the records with the
 * snapshot to decide which wings need recalculating.
 */
#include "dialogs/wing_long/WingUsedRebarDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <QWidget>

#include "calc/wing/WingCalc.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingResults.h"
#include "dialogs/wing_long/LongGrid.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/core/NumberText.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Has its own id, unlike the back "D" label, so that OnInitDialog can hide it with the other
// front-face controls.
constexpr int kFrontD = 1315;  // the "D" before the front diameter

// Lays out both faces' bar rows; where HasFront is false, OnInitDialog hides the front row and
// renames the back label.
constexpr ControlTemplate kWingUsedRebarControls[] = {
    {IdcUsedTab, ControlKind::TabControl, "", 0, 7, 2, 286, 20},
    {IdcUsedTable, ControlKind::Frame, "", kStyleBorder, 9, 24, 282, 66},
    {IdcUsedBackLabel, ControlKind::Label, "背面使用鉄筋", 0, 9, 99, 60, 12},
    {-1, ControlKind::Label, "D", 0, 70, 99, 8, 12},
    {IdcUsedBackDia, ControlKind::Edit, "", kStyleRight, 79, 98, 22, 12},
    {IdcUsedBackAt, ControlKind::Label, "＠", 0, 103, 99, 10, 12},
    {IdcUsedBackPitch, ControlKind::Edit, "", kStyleRight, 114, 98, 26, 12},
    {IdcUsedBackPreset, ControlKind::PushButton, "▼", 0, 142, 98, 14, 12},
    {IdcUsedFrontLabel, ControlKind::Label, "前面使用鉄筋", 0, 9, 115, 60, 12},
    {kFrontD, ControlKind::Label, "D", 0, 70, 115, 8, 12},
    {IdcUsedFrontDia, ControlKind::Edit, "", kStyleRight, 79, 114, 22, 12},
    {IdcUsedFrontAt, ControlKind::Label, "＠", 0, 103, 115, 10, 12},
    {IdcUsedFrontPitch, ControlKind::Edit, "", kStyleRight, 114, 114, 26, 12},
    {IdcUsedFrontPreset, ControlKind::PushButton, "▼", 0, 142, 114, 14, 12},
    {IdcUsedRegister, ControlKind::PushButton, "登録(&A)", 0, 245, 97, 46, 14},
    // Placed under the diameter edit of its face when dropped (OnDropList).
    {IdcUsedPresetList, ControlKind::ComboList, "", kStyleHidden, 79, 110, 92, kComboCy},
    // Two lines: what 断面不足※ in the table means and what would help.
    {IdcUsedNote, ControlKind::Label, "", 0, 9, 130, 282, 23},
    {IdcUsedAuto, ControlKind::PushButton, "自動配筋(&R)", 0, 7, 157, 60, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 197, 157, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 247, 157, 46, 14},
};

// OnInitDialog appends the mode's suffix to this title.
constexpr DialogTemplate kWingUsedRebarTemplate = {"カルバートウィングの使用鉄筋", 300, 189, "ＭＳ Ｐゴシック", 9, 0, kWingUsedRebarControls};

// Indexed by mode_, which the constructor clamps to 0..3, so the index stays in range.
const char* const kModeSuffix[] = {"（常時）", "（風・衝突）", "（任意）", "（隅角部）"};

// Entry 0 (無し) and the last entry (その他) frame 16 presets. This text is only displayed; the values
// a preset puts into the edits come from PresetDiameter and PresetValue, so the diameter and
// spacing in each entry must match them.
const char* const kPitchPresets[] = {"無し",           "D10 @125  5.71", "D10 @250  2.85", "D13 @125 10.14",
                                     "D13 @250  5.07", "D16 @125 15.89", "D16 @250  7.94", "D19 @125 22.92",
                                     "D19 @250 11.46", "D22 @125 30.97", "D22 @250 15.48", "D25 @125 40.54",
                                     "D25 @250 20.27", "D29 @125 51.39", "D29 @250 25.70", "D32 @125 63.54",
                                     "D32 @250 31.77", "その他"};
// Used instead of the spacing list when bars are entered by count; entry k must describe the same
// diameter and count that PresetDiameter(k) and PresetValue(k, true) give.
const char* const kCountPresets[] = {"無し",           "D10X 8本  5.71", "D10X 4本  2.85", "D13X 8本 10.14",
                                     "D13X 4本  5.07", "D16X 8本 15.89", "D16X 4本  7.94", "D19X 8本 22.92",
                                     "D19X 4本 11.46", "D22X 8本 30.97", "D22X 4本 15.48", "D25X 8本 40.54",
                                     "D25X 4本 20.27", "D29X 8本 51.39", "D29X 4本 25.70", "D32X 8本 63.54",
                                     "D32X 4本 31.77", "その他"};
// One 無し entry, 16 presets and one その他 entry; this must equal the entry count of both text arrays.
constexpr int kPresetCount = 18;
constexpr int kPresetDia[] = {10, 13, 16, 19, 22, 25, 29, 32};

// Preset k (1..16): the diameters 10 to 32, each first with the closer spacing (125 mm, or 8
// bars) then the wider (250 mm, or 4 bars).
int PresetDiameter(int k) { return kPresetDia[(k - 1) / 2]; }
// Example: k = 3 gives kPresetDia[1] = 13, and since 3 is odd it gives 125 (or 8 bars); k = 4
// gives 13 with 250 (or 4 bars).
int PresetValue(int k, bool byCount) { return byCount ? (k % 2 ? 8 : 4) : (k % 2 ? 125 : 250); }

// Zero means no bar. Any other diameter must survive a round trip through the rebar table: the
// size at its looked-up index must equal it, otherwise it is refused.
bool ValidDiameter(int d) { return d == 0 || (d > 0 && RebarSizeAt(RebarSizeIndex(d)) == d); }

std::string Format(const char* format, double v) { return FormatReal(format, v); }

}  // namespace

// Mode is clamped to 0..3 and a negative initial tab becomes 0. The NEXCO standard and the count
// input method are read once here and fixed for the dialog's lifetime.
CWingUsedRebarDlg::CWingUsedRebarDlg(const BoxDialogHost& host, int mode, int initialTab)
    : CBoxInputDlg(kWingUsedRebarTemplate, host, {0, 0, 0}),
      mode_(std::clamp(mode, 0, 3)),
      nexco_(DesignCond.WingStandard == StandardNexco),
      byCount_(RebarArrange.InputMethod == 1),
      initialTab_(std::max(0, initialTab)) {}

CWingUsedRebarDlg::~CWingUsedRebarDlg() { grid_.reset(); }

// Only NEXCO wings keep a separate front-face bar set, and the corner mode has one bar set per row
// even there.
bool CWingUsedRebarDlg::HasFront() const { return nexco_ && mode_ != 3; }

// Corner mode has a normal row plus a second row when another load exists. Wind mode has back and
// front rows at the root, and at the haunch end as well when there is a haunch. Other modes have
// the arbitrary positions plus the root (and, for NEXCO with a haunch, the haunch end). Example: 2
// arbitrary positions on a NEXCO wing with a haunch give 4 rows.
int CWingUsedRebarDlg::RowCount(int w) const {
  const bool haunch = IsNonZero(DimWing[w].Dim[WingHaunch]) != 0;
  switch (mode_) {
    case 3: return WingCond[w].OtherLoad > 0 ? 2 : 1;
    case 1: return haunch ? 4 : 2;
    default: {
      const int n = WingCond[w].ArbPosCount + (nexco_ ? (haunch ? 2 : 1) : 1);
      return std::clamp(n, 1, kWingSectionMax);
    }
  }
}

// Maps a table row to its record index. Example: on a NEXCO wing without a haunch, rows 0, 1, 2
// map to records 0, 2, 3.
int CWingUsedRebarDlg::SectionOfRow(int w, int row) const {
  // NEXCO wings without a haunch skip the haunch-end record.
  if ((mode_ == 0 || mode_ == 2) && nexco_ && !IsNonZero(DimWing[w].Dim[WingHaunch]) && row >= 1) return row + 1;
  return row;
}

// Returns pointers into the dialog's own records, so ShowRow and ShowEdits read, and OnRegister
// writes, the same fields. The front pointers are null where there is no front face.
void CWingUsedRebarDlg::RowBars(int w, int row, int*& backDia, int*& backPitch, int*& frontDia, int*& frontPitch,
                                double& required) {
  if (mode_ == 3) {
    WingCornerRebar& c = m_corners[w];
    backDia = &c.CornerBarDia[row];
    backPitch = &c.CornerBarPitch[row];
    frontDia = frontPitch = nullptr;
    required = c.RequiredArea[row];
    return;
  }
  // The clamp keeps the record index inside the array even though SectionOfRow can return row + 1.
  WingRebarSection& s = m_sections[w][std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1)];
  backDia = &s.BarDia1;
  backPitch = &s.BarPitch1;
  frontDia = HasFront() ? &s.BarDia2 : nullptr;
  frontPitch = HasFront() ? &s.BarPitch2 : nullptr;
  required = s.RequiredArea;
}

bool CWingUsedRebarDlg::RowFrontInTension(int w, int row) const {
  if (mode_ == 3 || !HasFront()) return false;
  const int j = std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1);
  // The normal case decides by the moment M; the other modes decide by MAdd.
  return WingFrontInTension(1, mode_ == 0 ? WingForceResult[w][j].M : WingForceResult[w][j].MAdd);
}

// In corner mode the tension bars are always the row's single set. Otherwise they are the front
// bars when the front face is in tension, and the back bars when it is not.
double CWingUsedRebarDlg::TensionFaceArea(int w, int row) const {
  if (mode_ == 3) {
    const WingCornerRebar& c = m_corners[w];
    return BarSetArea(c.CornerBarDia[row], c.CornerBarPitch[row]);
  }
  const WingRebarSection& s = m_sections[w][std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1)];
  return RowFrontInTension(w, row) ? BarSetArea(s.BarDia2, s.BarPitch2) : BarSetArea(s.BarDia1, s.BarPitch1);
}

// The stored compression-bar findings hold only while the wing results are valid. For sections,
// they also require that the compression face's bars are still the ones the dialog opened with;
// once those are changed, the flag no longer describes them.
bool CWingUsedRebarDlg::RowInsufficient(int w, int row) const {
  if (!checksStand_) return false;
  if (mode_ == 3) return WingCalcFlags.CornerNeedsCompressionBars[w][row] != 0;
  const int j = std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1);
  const WingRebarSection &s = m_sections[w][j], &at = sectionsAtInit_[w][j];
  // The compression bars are the other face's: the back bars where the front face is in tension.
  const bool compressionSame = !HasFront() || (RowFrontInTension(w, row)
                                                   ? s.BarDia1 == at.BarDia1 && s.BarPitch1 == at.BarPitch1
                                                   : s.BarDia2 == at.BarDia2 && s.BarPitch2 == at.BarPitch2);
  // Non-normal modes read the flags' second slot.
  return compressionSame && WingCalcFlags.NeedsCompressionBars[w][j][mode_ != 0 ? 1 : 0] != 0;
}

bool CWingUsedRebarDlg::RowShort(int w, int row) const {
  const int j = std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1);
  const double required = mode_ == 3 ? m_corners[w].RequiredArea[row] : m_sections[w][j].RequiredArea;
  // Both areas are rounded to two decimals first. Example: a required 10.146 becomes 10.15 against
  // a tension area of 10.14, and a CompareTol result of 1 or more marks the row short.
  if (CompareTol(RoundTo(required, 2), RoundTo(TensionFaceArea(w, row), 2)) >= 1) return true;
  // The last calculation's findings stand for the bars the dialog opened with: a section that
  // no tension area within its balanced area lets pass (its compression bars unchanged) falls
  // short whatever its tension bars; within the last hundredth of the required area the areas
  // alone cannot tell, and the bending check of the bars it was made with decides.
  if (RowInsufficient(w, row)) return true;
  // Without standing results, only the area comparison above applies.
  if (!checksStand_) return false;
  // Corner rows compare with their own snapshot, and only the no-bars verdict of unchanged bars
  // counts.
  if (mode_ == 3) {
    const WingCornerRebar &c = m_corners[w], &at = cornersAtInit_[w];
    return c.CornerBarDia[row] == at.CornerBarDia[row] && c.CornerBarPitch[row] == at.CornerBarPitch[row] &&
           IsCheckVerdictNg(WingCornerVerdict(w, row, WingCornerNoBars));
  }
  const WingRebarSection &s = m_sections[w][j], &at = sectionsAtInit_[w][j];
  const bool backSame = s.BarDia1 == at.BarDia1 && s.BarPitch1 == at.BarPitch1;
  const bool frontSame = !HasFront() || (s.BarDia2 == at.BarDia2 && s.BarPitch2 == at.BarPitch2);
  return backSame && frontSame && IsCheckVerdictNg(WingSectionBendingVerdict(w, mode_, j, WingSectionNoBars));
}

// Takes the snapshots after the base initialisation and before any edit, so SaveAndClose and the
// verdict checks compare against the bars as opened.
void CWingUsedRebarDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  Widget()->setWindowTitle(ToQString(std::string(kWingUsedRebarTemplate.title) + kModeSuffix[mode_]));
  std::memcpy(sectionsAtInit_, m_sections, sizeof m_sections);
  std::memcpy(cornersAtInit_, m_corners, sizeof m_corners);
  // The stored stresses stand for the bars the dialog opened with while the wing results do.
  checksStand_ = ResultFlags.WingResultsValid != 0;
  // A wing gets a tab when it exists and has what the mode checks: a wind load, an arbitrary load
  // (OtherLoad 2 under NEXCO), or a corner check. m_pagePresent is the map that WingTabOf and
  // WingOfTab use to convert between tab and wing.
  for (int w = 0; w < kWingCount; ++w) {
    bool page = HasWing(w) != 0;
    if (mode_ == 1) page = page && HasWingWindLoad(w);
    if (mode_ == 2) page = page && (nexco_ ? WingCond[w].OtherLoad == 2 : HasWingArbitraryLoad(w) != 0);
    if (mode_ == 3) page = page && WingCond[w].CornerCheck != 0;
    m_pagePresent[w] = page ? 1 : 0;
    if (page) AddTab(IdcUsedTab, GetWingName(w));
  }
  AttachButton(IdcUsedAuto, "使用鉄筋を自動で選択します。");
  AttachButton(IdcUsedRegister, "入力した鉄筋を選択行に登録します。");
  AttachButton(IdcUsedBackPreset, "鉄筋を選択してください。");
  AttachButton(IdcUsedFrontPreset, "鉄筋を選択してください。");
  AttachCombo(IdcUsedPresetList, {}, "鉄筋を選択してください。");
  // The list shows spacing presets or count presets, matching the input method.
  for (int k = 0; k < kPresetCount; ++k) AddItemString(IdcUsedPresetList, byCount_ ? kCountPresets[k] : kPitchPresets[k]);
  if (byCount_) {
    SetItemText(IdcUsedBackAt, "×");
    SetItemText(IdcUsedFrontAt, "×");
  }
  if (!HasFront()) {
    SetItemText(IdcUsedBackLabel, "使用鉄筋");
    // No front face: its controls go.
    const int front[] = {IdcUsedFrontLabel, kFrontD, IdcUsedFrontDia, IdcUsedFrontAt, IdcUsedFrontPitch, IdcUsedFrontPreset};
    for (int id : front)
      ShowItem(id, false);
  }
  // Saved so that each BuildTable can put the frame back to its template size, whatever the
  // previous FitGridToItem left.
  tableRect_ = ItemRect(IdcUsedTable);
  // No leaving callback is set: changing tabs saves nothing, and bars reach the records only
  // through OnRegister or OnAutoArrange.
  tab_ = std::make_unique<WingTabHandler>(nullptr, [this](int tab) { SelectTab(tab); });
  tab_->Attach(*this, IdcUsedTab);
  int tabs = 0;
  for (int p : m_pagePresent) tabs += p;
  // An initial tab beyond the last tab falls back to the first. With no tabs at all, SelectTab
  // finds no wing and shows nothing.
  SelectTab(initialTab_ < tabs ? initialTab_ : 0);
}

int CWingUsedRebarDlg::TabOfWing(int w) const {
  return WingTabOf(m_pagePresent, w);
}

// A tab beyond the last leaves current_ at -1, which every handler checks before acting. The tab
// control is only set when it differs, so a call coming from the tab handler itself does not set
// it again.
void CWingUsedRebarDlg::SelectTab(int tab) {
  current_ = WingOfTab(m_pagePresent, tab);
  if (current_ < 0) return;
  if (CurrentTab(IdcUsedTab) != tab) SetCurrentTab(IdcUsedTab, tab);
  row_ = 0;
  BuildTable();
  ShowValues();
}

// Builds two header rows above the data rows. The fixed columns are the label, or in wind mode the
// position and the face. The data columns are the required area, the back bars and their area, and
// with a front face the front bars and their area. Example: a NEXCO normal case with 4 rows gives
// 6 columns and 6 grid rows.
void CWingUsedRebarDlg::BuildTable() {
  const int w = current_;
  const bool pairs = mode_ == 1;
  const int fixed = pairs ? 2 : 1;
  const int dataCols = HasFront() ? 5 : 3;
  const int rows = RowCount(w);
  MoveItem(IdcUsedTable, tableRect_);
  // The old grid is destroyed before a new one is created on the same frame.
  grid_.reset();
  grid_ = std::make_unique<CCellGridEx>();
  grid_->CreateFromItem(*this, IdcUsedTable, fixed + dataCols, 2 + rows, fixed, 2);
  CellGridModel& m = grid_->Model();
  m.SetReadOnly();
  const int h = m.GetFontHeight();
  const int widths[] = {5, 5, 4, 5, 4};
  if (pairs) {
    m.SetColWidth(0, 4 * h);
    m.SetColWidth(1, 3 * h);
  } else {
    m.SetColWidth(0, 4 * h);
  }
  for (int c = 0; c < dataCols; ++c) m.SetColWidth(fixed + c, widths[c] * h);
  // Joins the header cells above the fixed columns into one block.
  m.MergeCells(0, 0, fixed - 1, 1);
  m.SetCellText(fixed, 0, "必要鉄筋");
  m.MergeCells(fixed, 0, fixed, 1);
  const char* bars = byCount_ ? "径×本数" : "径＠間隔";
  m.SetCellText(fixed + 1, 0, HasFront() ? "背面使用鉄筋" : "使用鉄筋");
  m.MergeCells(fixed + 1, 0, fixed + 2, 0);
  m.SetCellText(fixed + 1, 1, bars);
  m.SetCellText(fixed + 2, 1, "鉄筋量");
  if (HasFront()) {
    m.SetCellText(fixed + 3, 0, "前面使用鉄筋");
    m.MergeCells(fixed + 3, 0, fixed + 4, 0);
    m.SetCellText(fixed + 3, 1, bars);
    m.SetCellText(fixed + 4, 1, "鉄筋量");
  }
  for (int c = 0; c < fixed + dataCols; ++c)
    for (int r = 0; r < 2; ++r) m.SetCellAlign(c, r, kAlignCenter);
  // Row labels.
  const bool haunch = IsNonZero(DimWing[w].Dim[WingHaunch]) != 0;
  for (int r = 0; r < rows; ++r) {
    const int gr = 2 + r;
    std::string label;
    if (mode_ == 3) {
      const int kind = WingCond[w].OtherLoad;
      // Row 0 is the normal case; row 1 is the arbitrary load when OtherLoad is 2, and wind and
      // collision otherwise.
      label = r == 0 ? "常時" : (kind == 2 ? "任意" : "風･衝突");
    } else if (pairs) {
      // Each position spans two rows (back, then front), so the position label is merged over its
      // even row and the following odd row.
      if (r % 2 == 0) {
        m.SetCellText(0, gr, r == 0 ? "付け根" : "ﾊﾝﾁ端");
        m.MergeCells(0, gr, 0, gr + 1);
      }
      m.SetCellText(1, gr, r % 2 == 0 ? "背面" : "前面");
    } else if (nexco_) {
      static const char* const kNexco[] = {"付け根", "ﾊﾝﾁ端", "１断面", "２断面"};
      // Indexed by record, not row, so a NEXCO wing without a haunch labels row 1 as "１断面".
      label = kNexco[SectionOfRow(w, r)];
      (void)haunch;
    } else {
      static const char* const kGuide[] = {"付け根", "１断面", "２断面", "３断面"};
      label = kGuide[r];
    }
    if (!pairs) m.SetCellText(0, gr, label);
    for (int c = 0; c < fixed; ++c) m.SetCellAlign(c, gr, kAlignCenter);
    // Bar texts (data columns 1 and 3) are aligned left; areas are aligned right.
    for (int c = 0; c < dataCols; ++c) m.SetCellAlign(fixed + c, gr, c == 1 || c == 3 ? kAlignLeft : kAlignRight);
  }
  FitGridToItem(*this, IdcUsedTable, *grid_);
}

void CWingUsedRebarDlg::ShowRow(int row) {
  const int w = current_;
  const int fixed = mode_ == 1 ? 2 : 1;
  int *bd, *bp, *fd, *fp;
  double required = 0.0;
  RowBars(w, row, bd, bp, fd, fp, required);
  CellGridModel& m = grid_->Model();
  const int gr = 2 + row;
  // Example: diameter 13 with pitch 125 prints "D13@125"; by count, 8 bars print "D13X  8".
  const char* barFormat = byCount_ ? "D%2dX%3d" : "D%2d@%3d";
  auto barText = [&](int d, int p) {
    char text[32];
    std::snprintf(text, sizeof text, barFormat, d, p);
    return std::string(text);
  };
  // A wind entry the calculation does not check asks for nothing; a section short of section
  // shows why in place of an area.
  const int j = mode_ == 3 ? row : std::clamp(SectionOfRow(w, row), 0, kWingSectionMax - 1);
  // An unchecked entry shows dashes before an insufficiency mark is considered, and the mark
  // replaces the required area.
  if (mode_ != 3 && !IsWingEntryChecked(w, mode_, j))
    m.SetCellText(fixed, gr, "―――");
  else if (RowInsufficient(w, row))
    m.SetCellText(fixed, gr, kWingSectionInsufficientText);
  else
    m.SetCellText(fixed, gr, Format("%6.2lf", NudgeTol(required)));
  m.SetCellText(fixed + 1, gr, barText(*bd, *bp));
  m.SetCellText(fixed + 2, gr, Format("%6.2lf", BarSetArea(*bd, *bp)));
  if (fd) {
    m.SetCellText(fixed + 3, gr, barText(*fd, *fp));
    m.SetCellText(fixed + 4, gr, Format("%6.2lf", BarSetArea(*fd, *fp)));
  }
  // Only the data columns turn red; the labels stay black.
  const GridColor colour = RowShort(w, row) ? GridRgb(255, 0, 0) : GridRgb(0, 0, 0);
  for (int c = fixed; c < m.GetColCount(); ++c) m.SetCellTextColor(c, gr, colour);
  // ShowNote scans every row of the wing, so registering one row can set or clear the note.
  ShowNote();
}

void CWingUsedRebarDlg::ShowNote() {
  // An entry the calculation does not check is never marked.
  bool marked = false;
  // Stops at the first marked row.
  for (int r = 0; r < RowCount(current_) && !marked; ++r) marked = RowInsufficient(current_, r);
  SetItemText(IdcUsedNote, marked ? std::string(kWingSectionInsufficientNote) + "\n" + kSectionInsufficientNote2 : "");
}

void CWingUsedRebarDlg::ShowValues() {
  if (current_ < 0) return;
  for (int r = 0; r < RowCount(current_); ++r) ShowRow(r);
  // Puts the grid cursor on the first data column of the current row, which SelectTab resets to 0.
  grid_->Controller().GoToCell(mode_ == 1 ? 2 : 1, 2 + row_);
  grid_->Refresh();
  ShowEdits();
}

// Front edits show 0 where there is no front face; those edits are hidden there.
void CWingUsedRebarDlg::ShowEdits() {
  int *bd, *bp, *fd, *fp;
  double required = 0.0;
  RowBars(current_, row_, bd, bp, fd, fp, required);
  NumEdit(IdcUsedBackDia).SetInt(*bd, "%2d", 0, 99);
  NumEdit(IdcUsedBackPitch).SetInt(*bp, "%3d", 0, 999);
  NumEdit(IdcUsedFrontDia).SetInt(fd ? *fd : 0, "%2d", 0, 99);
  NumEdit(IdcUsedFrontPitch).SetInt(fp ? *fp : 0, "%3d", 0, 999);
}

// Moves only the cursor and the edits; the table text is left as it is.
void CWingUsedRebarDlg::SelectRow(int row) {
  if (current_ < 0) return;
  row_ = std::clamp(row, 0, RowCount(current_) - 1);
  grid_->Controller().GoToCell(mode_ == 1 ? 2 : 1, 2 + row_);
  grid_->Refresh();
  ShowEdits();
}

// Preselects the entry that matches the face's current edits: diameter 0 gives 無し, a matching
// diameter and value give that preset, and anything else gives その他. Example: D16 with 250 selects
// entry 6.
void CWingUsedRebarDlg::OnDropList(int face) {
  listFace_ = face;
  const int diaId = face == 0 ? IdcUsedBackDia : IdcUsedFrontDia;
  const int dia = NumEdit(diaId).GetInt();
  const int pitch = NumEdit(face == 0 ? IdcUsedBackPitch : IdcUsedFrontPitch).GetInt();
  int entry = kPresetCount - 1;  // "その他"
  if (dia == 0) entry = 0;
  for (int k = 1; k < kPresetCount - 1; ++k)
    if (dia == PresetDiameter(k) && pitch == PresetValue(k, byCount_)) entry = k;
  const Rect edit = ItemRect(diaId), list = ItemRect(IdcUsedPresetList);
  // Moves the list directly under the face's diameter edit, keeping the list's own size.
  MoveItem(IdcUsedPresetList, Rect{edit.left, edit.bottom, edit.left + list.Width(), edit.bottom + list.Height()});
  SetCurrentItem(IdcUsedPresetList, entry);
  ShowItem(IdcUsedPresetList, true);
  SetFocusItem(IdcUsedPresetList);
  DropList(IdcUsedPresetList, true);
}

// A preset takes its diameter and spacing (or count) into the face's edits; "その他" leaves
// them.  The list goes when it closes (OnListClosed).
void CWingUsedRebarDlg::OnListChosen() {
  const int k = CurrentItem(IdcUsedPresetList);
  if (k < 0 || k >= kPresetCount - 1) return;
  // listFace_, set by OnDropList, decides which face the preset fills.
  NumEdit(listFace_ == 0 ? IdcUsedBackDia : IdcUsedFrontDia).SetIntValue(PresetDiameter(k));
  NumEdit(listFace_ == 0 ? IdcUsedBackPitch : IdcUsedFrontPitch).SetIntValue(PresetValue(k, byCount_));
}

// The visibility check makes a repeated close-up do nothing; focus returns to the face's diameter
// edit.
void CWingUsedRebarDlg::OnListClosed() {
  if (!IsItemVisible(IdcUsedPresetList)) return;
  ShowItem(IdcUsedPresetList, false);
  SetFocusItem(listFace_ == 0 ? IdcUsedBackDia : IdcUsedFrontDia);
}

// Checks every face before writing anything: the diameter must be valid, a zero diameter needs a
// zero pitch, and a nonzero diameter needs a pitch that ValidateEdit accepts. The first failure
// warns and leaves the records untouched.
void CWingUsedRebarDlg::OnRegister() {
  if (current_ < 0) return;
  const int faces = HasFront() ? 2 : 1;
  int dia[2] = {}, pitch[2] = {};
  for (int f = 0; f < faces; ++f) {
    const int diaId = f == 0 ? IdcUsedBackDia : IdcUsedFrontDia;
    const int pitchId = f == 0 ? IdcUsedBackPitch : IdcUsedFrontPitch;
    dia[f] = NumEdit(diaId).GetInt();
    pitch[f] = NumEdit(pitchId).GetInt();
    if (!ValidDiameter(dia[f])) {
      Warn("不正な入力が有ります。\n\n正しい鉄筋径を入力するか、リストから選択してください。", "鉄筋径", diaId);
      return;
    }
    // Example: diameter 0 with pitch 125 is refused, while 0 with 0 stands for no bars.
    if (dia[f] == 0 && pitch[f] != 0) {
      Warn("不正な入力が有ります。\n\n鉄筋径を入力するか、あるいはピッチをゼロにしてください。", "鉄筋径 and ピッチ",
           pitchId);
      return;
    }
    if (dia[f] != 0 && !ValidateEdit(pitchId, "ピッチ")) return;
  }
  int *bd, *bp, *fd, *fp;
  double required = 0.0;
  RowBars(current_, row_, bd, bp, fd, fp, required);
  *bd = dia[0];
  *bp = pitch[0];
  if (fd) {
    *fd = dia[1];
    *fp = pitch[1];
  }
  // Only the current row is redrawn; its colour and the note follow the new bars.
  ShowRow(row_);
  grid_->Refresh();
}

// Runs the calculation with the wing number times 100 plus the mode's code; for example, wing 1
// gives 100 plus the code.
void CWingUsedRebarDlg::OnAutoArrange() {
  if (current_ < 0) return;
  const int w = current_;
  const int code = mode_ == 0 ? kWingRechooseNormal : (mode_ == 3 ? kWingRechooseCorner : kWingRechooseAdditional);
  RunWingCalculation(w * 100 + code);
  // The bars the calculation chose; the command puts the records back when the dialog is
  // cancelled.
  if (mode_ == 3) {
    for (int r = 0; r < 2; ++r) {
      m_corners[w].CornerBarDia[r] = WingCornerRebarUsed[w].CornerBarDia[r];
      m_corners[w].CornerBarPitch[r] = WingCornerRebarUsed[w].CornerBarPitch[r];
    }
  } else {
    // Only the bars are copied; each record's required area stays as the dialog holds it.
    const WingRebarSection* from = mode_ == 0 ? WingRebarUsed[w] : WingRebarUsedAdd[w];
    for (int s = 0; s < kWingSectionMax; ++s) {
      m_sections[w][s].BarDia1 = from[s].BarDia1;
      m_sections[w][s].BarPitch1 = from[s].BarPitch1;
      m_sections[w][s].BarDia2 = from[s].BarDia2;
      m_sections[w][s].BarPitch2 = from[s].BarPitch2;
    }
  }
  ShowValues();
}

// Cancel ends at once. On OK, each tabbed wing whose records differ byte for byte from the
// snapshot is flagged for recalculation. Then each short row asks for confirmation: Yes skips that
// wing's remaining rows, while No shows the row and returns 0, keeping the dialog open.
int CWingUsedRebarDlg::SaveAndClose(int endCode) {
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  bool any = false;
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_pagePresent[w]) continue;
    const bool changed = mode_ == 3 ? std::memcmp(&m_corners[w], &cornersAtInit_[w], sizeof m_corners[w]) != 0
                                    : std::memcmp(m_sections[w], sectionsAtInit_[w], sizeof m_sections[w]) != 0;
    m_recalcNeeded[w] = changed ? 1 : 0;
    any = any || changed;
  }
  if (any) MarkModified();
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_pagePresent[w]) continue;
    for (int r = 0; r < RowCount(w); ++r) {
      if (!RowShort(w, r)) continue;
      if (Ask("使用鉄筋量が、必要鉄筋量を下回っています。よろしいですか？", "鉄筋量",
              kBoxYesNo | kBoxIconWarning) == kAnswerYes)
        break;
      // The tab changes only when the short row belongs to another wing.
      if (w != current_) SelectTab(TabOfWing(w));
      SelectRow(r);
      return 0;
    }
  }
  // Warns once, for all changed wings, that a recalculation will follow.
  if (any) ShowMessageBox("使用鉄筋が変更されましたので、再計算が行われます。", "再計算", kBoxIconWarning, this);
  EndDialog(endCode);
  return 1;
}

// Clicks on register, auto and the two preset buttons, plus the list's selection and close-up
// notices, are handled here; everything else goes to the base class.
void CWingUsedRebarDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && id == IdcUsedRegister) {
    OnRegister();
    return;
  }
  if (code == kNotifyClicked && id == IdcUsedAuto) {
    OnAutoArrange();
    return;
  }
  if (code == kNotifyClicked && (id == IdcUsedBackPreset || id == IdcUsedFrontPreset)) {
    OnDropList(id == IdcUsedBackPreset ? 0 : 1);
    return;
  }
  if (id == IdcUsedPresetList && code == kNotifySelChange) {
    OnListChosen();
    return;
  }
  if (id == IdcUsedPresetList && code == kNotifyCloseUp) {
    OnListClosed();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

// Follows the grid cursor: the row in the high part of lParam, minus the two header rows, becomes
// row_. Header rows and rows beyond the table are ignored, and the message is consumed either way.
std::intptr_t CWingUsedRebarDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcUsedTable && current_ >= 0) {
    const int row = GridParamHigh(lParam) - 2;
    if (row >= 0 && row < RowCount(current_) && row != row_) {
      row_ = row;
      ShowEdits();
    }
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// A refused bar: the page of its wing (f.page), the row of its section (f.row, the record's
// index) current, the keyboard in its face's bar.
void CWingUsedRebarDlg::FocusField(const FieldFocus& f) {
  // f.page is a wing, and f.row is a record index that is matched back to its table row.
  const int tab = f.page >= 0 ? TabOfWing(f.page) : -1;
  if (tab >= 0) SelectTab(tab);
  if (current_ >= 0 && f.row >= 0)
    for (int r = 0; r < RowCount(current_); ++r)
      if ((mode_ == 3 ? r : SectionOfRow(current_, r)) == f.row) SelectRow(r);
  CBoxInputDlg::FocusField(f);
}

}  // namespace vek
