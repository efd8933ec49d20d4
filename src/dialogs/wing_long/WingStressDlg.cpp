/*
 * Shows, read-only, each wing's stress check results for one mode: 0 the ordinary case, 1 wind, 2
 * arbitrary load, 3 the corner. WingStressTabs picks the wings that get a tab, and Rows picks a
 * row layout from the mode and the design standard. OnInitDialog builds the grid once, and each
 * tab change calls Fill, which writes the wing's results into four value columns. Fill marks
 * failing stresses in red and gathers the notes shown under the grid.
 */
#include "dialogs/wing_long/WingStressDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <QWidget>

#include "calc/wing/WingResults.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "model/WingRecords.h"
#include "platform/core/NumberText.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridModel.h"
#include "ui/GridTypes.h"

namespace vek {

namespace {

constexpr ControlTemplate kWingStressControls[] = {
    {IdcStressTab, ControlKind::TabControl, "", 0, 7, 2, 290, 20},
    {IdcStressGrid, ControlKind::Frame, "", kStyleBorder, 7, 22, 290, 232},
    {IdcStressNote, ControlKind::Label, "", 0, 7, 258, 236, 48},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 249, 260, 48, 14},
};

constexpr DialogTemplate kWingStressTemplate = {"曲げ応力度", 304, 310, "ＭＳ Ｐゴシック", 9, 0, kWingStressControls};

// Value says which result a grid row shows, and Fill switches on it.
enum Value { VDist, VWidth, VHeight, VM, VS, VReq, VBar1, VArea1, VBar2, VArea2, VSc, VSs, VTau, VSca, VSsa, VTaua, VCe, VCpt };
enum Unit { UNone, UM, UMoment, UShear, UCm2, UBar, UStress };

struct Row {
  const char* label;
  const char* symbol;
  Unit unit;
  Value value;
};

// Layout 0 has 13 rows, layout 1 adds the two correction factors (15), layout 2 has 17 with back
// and front bars, and layout 3 (corner) has 9.
const std::vector<Row>& Rows(int layout) {
  static const std::vector<Row> guide = {
      {"距離", "ｘ", UM, VDist},          {"有効幅", "ｈ", UM, VWidth},       {"曲げﾓｰﾒﾝﾄ", "Ｍ", UMoment, VM},
      {"せん断力", "Ｓ", UShear, VS},     {"必要鉄筋量", "", UCm2, VReq},     {"使用鉄筋", "Ａ_s", UBar, VBar1},
      {"", "", UCm2, VArea1},             {"", "σ_c", UStress, VSc},         {"実応力度", "σ_s", UStress, VSs},
      {"", "τ", UStress, VTau},          {"", "σ_c_a", UStress, VSca},      {"許容応力度", "σ_s_a", UStress, VSsa},
      {"", "τ_a", UStress, VTaua}};
  // h21 is built from guide on the first call and reused afterwards.
  static std::vector<Row> h21;
  if (h21.empty()) {
    h21 = guide;
    h21.push_back({"補正係数", "Ｃ_e", UNone, VCe});
    h21.push_back({"", "Ｃ_pt", UNone, VCpt});
  }
  static const std::vector<Row> nexco = {
      {"距離", "ｘ", UM, VDist},          {"有効幅", "ｈ", UM, VWidth},       {"曲げﾓｰﾒﾝﾄ", "Ｍ", UMoment, VM},
      {"せん断力", "Ｓ", UShear, VS},     {"必要鉄筋量", "", UCm2, VReq},     {"背面使用鉄筋", "Ａ_s", UBar, VBar1},
      {"", "", UCm2, VArea1},             {"前面使用鉄筋", "Ａ_s", UBar, VBar2}, {"", "", UCm2, VArea2},
      {"", "σ_c", UStress, VSc},         {"実応力度", "σ_s", UStress, VSs},  {"", "τ", UStress, VTau},
      {"", "σ_c_a", UStress, VSca},      {"許容応力度", "σ_s_a", UStress, VSsa}, {"", "τ_a", UStress, VTaua},
      {"補正係数", "Ｃ_e", UNone, VCe},   {"", "Ｃ_pt", UNone, VCpt}};
  static const std::vector<Row> corner = {
      {"部材高", "ｈ", UM, VHeight},      {"曲げﾓｰﾒﾝﾄ", "Ｍ", UMoment, VM},  {"必要鉄筋量", "", UCm2, VReq},
      {"使用鉄筋", "Ａ_s", UBar, VBar1},  {"", "", UCm2, VArea1},            {"実応力度", "σ_c", UStress, VSc},
      {"", "σ_s", UStress, VSs},         {"許容応力度", "σ_c_a", UStress, VSca}, {"", "σ_s_a", UStress, VSsa}};
  switch (layout) {
    case 1: return h21;
    case 2: return nexco;
    case 3: return corner;
    default: return guide;
  }
}

// Input method 1 means bars are given by count rather than by pitch.
bool ByCount() { return RebarArrange.InputMethod == 1; }

std::string UnitText(Unit u) {
  const bool conv = GetUnitSystem() == UnitsConventional;
  switch (u) {
    case UM: return "m";
    case UMoment: return conv ? "tf･m/m" : "kN･m/m";
    case UShear: return conv ? "tf/m" : "kN/m";
    case UCm2: return "cm^2";
    case UBar: return ByCount() ? "mm X 本" : "mm @ mm";
    case UStress: return conv ? "kgf/cm^2" : "N/mm^2";
    default: return "";
  }
}

std::string BarText(int dia, int pitch) {
  char text[32];
  // E.g. diameter 16 with 250 gives "D16 @250" by pitch, or "D16 X250" by count.
  std::snprintf(text, sizeof text, ByCount() ? "D%2d X%3d" : "D%2d @%3d", dia, pitch);
  return text;
}

// This is the force callback for GetWingCheckValues: it returns the additional-load or the
// ordinary moment and shear of one section.
void Forces(int wing, int section, int additional, double force[2]) {
  const WingForceRecord& r = WingForceResult[wing][section];
  force[0] = additional ? r.MAdd : r.M;
  force[1] = additional ? r.SAdd : r.S;
}

constexpr const char* kDash = "―――";
constexpr GridColor kRed = GridRgb(255, 0, 0);

// Mode 3 always uses the corner layout; the other modes follow the standard.
int Layout(int mode) {
  if (mode == 3) return 3;
  const int standard = DesignCond.WingStandard;
  return standard == StandardNexco ? 2 : standard == StandardH21 ? 1 : 0;
}

}  // namespace

// Mode 0 lists every existing wing. Mode 1 lists those with wind load, and mode 3 those with a
// corner check. Mode 2 lists those with arbitrary load, or with load kind 2 under the
// StandardNexco standard.
std::vector<int> WingStressTabs(int mode) {
  const bool nexco = DesignCond.WingStandard == StandardNexco;
  std::vector<int> wings;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    bool shown = true;
    if (mode == 1) shown = HasWingWindLoad(w) != 0;
    if (mode == 2) shown = nexco ? GetWingLoadKind(w) == 2 : HasWingArbitraryLoad(w) != 0;
    if (mode == 3) shown = WingCond[w].CornerCheck != 0;
    if (shown) wings.push_back(w);
  }
  return wings;
}


// The wing list is fixed at construction, and tab index i shows wings_[i].
CWingStressDlg::CWingStressDlg(int mode, int initialTab, Dialog* parent)
    : CBaseDlg(kWingStressTemplate, parent), mode_(mode), initialTab_(initialTab), wings_(WingStressTabs(mode)) {}

CWingStressDlg::~CWingStressDlg() { grid_.reset(); }

// Returns the grid row of the first layout row with that label, offset by the two header rows, or
// -1 when no row has it.
int CWingStressDlg::RowOf(const char* label) const {
  const std::vector<Row>& rows = Rows(Layout(mode_));
  for (size_t i = 0; i < rows.size(); ++i)
    if (std::strcmp(rows[i].label, label) == 0) return static_cast<int>(i) + 2;
  return -1;
}

void CWingStressDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  static const char* const kModes[] = {"（常時）", "（風・衝突）", "（任意）", "（隅角部）"};
  // A mode outside 0..3 takes the first title suffix.
  Widget()->setWindowTitle(ToQString(std::string(kWingStressTemplate.title) + kModes[mode_ >= 0 && mode_ < 4 ? mode_ : 0]));
  for (int w : wings_) AddTab(IdcStressTab, GetWingName(w));
  // There is no read callback: the grid is read-only, so nothing needs saving on a tab change.
  tab_ = std::make_unique<WingTabHandler>(nullptr, [this](int index) {
    if (index >= 0 && index < static_cast<int>(wings_.size())) ShowWing(wings_[index]);
  });
  tab_->Attach(*this, IdcStressTab);
  const std::vector<Row>& rows = Rows(Layout(mode_));
  grid_ = std::make_unique<CCellGridEx>();
  // The grid has seven columns (label, symbol, unit and four values) and two header rows above the
  // layout rows.
  grid_->CreateFromItem(*this, IdcStressGrid, 7, static_cast<int>(rows.size()) + 2, 3, 2);
  CellGridModel& m = grid_->Model();
  m.SetReadOnly();
  const int c = m.GetFontHeight() / 2 + 1;
  const int widths[] = {13, 5, 10, 10, 10, 10, 10};
  // With font height 12, c is 7, so the label column is 91 wide and each value column 70.
  for (int col = 0; col < 7; ++col) m.SetColWidth(col, widths[col] * c);
  const char* fixed[] = {"項目", "記号", "単位"};
  for (int col = 0; col < 3; ++col) {
    m.SetCellText(col, 0, fixed[col]);
    m.SetCellAlign(col, 0, kAlignCenter);
    m.MergeCells(col, 0, col, 1);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 2;
    m.SetCellText(0, r, rows[i].label);
    m.SetCellText(1, r, rows[i].symbol);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellText(2, r, UnitText(rows[i].unit));
    m.SetCellAlign(2, r, kAlignCenter);
    for (int col = 3; col < 7; ++col) m.SetCellAlign(col, r, kAlignRight);
  }
  const int tab = initialTab_ >= 0 && initialTab_ < static_cast<int>(wings_.size()) ? initialTab_ : 0;
  // With no wing to show, the grid stays empty.
  if (!wings_.empty()) {
    SetCurrentTab(IdcStressTab, tab);
    ShowWing(wings_[tab]);
  }
}

void CWingStressDlg::ShowWing(int wing) {
  wing_ = wing;
  Fill();
  grid_->Refresh();
}

void CWingStressDlg::Fill() {
  CellGridModel& m = grid_->Model();
  const int w = wing_;
  const bool nexco = DesignCond.WingStandard == StandardNexco;
  const std::vector<Row>& rows = Rows(Layout(mode_));
  const int last = static_cast<int>(rows.size()) + 1;
  // Headers of the value columns.
  for (int col = 3; col < 7; ++col) {
    // The value headers are cleared first because their layout depends on the mode and, in mode 3,
    // on the wing.
    m.SetCellText(col, 0, "");
    m.SetCellText(col, 1, "");
    m.SetCellAlign(col, 0, kAlignCenter);
    m.SetCellAlign(col, 1, kAlignCenter);
  }
  // Modes 0 and 2 head each column with a section: the root, then the haunch end under
  // StandardNexco, then the numbered sections.
  if (mode_ == 0 || mode_ == 2) {
    const char* guide[] = {"付け根", "１断面", "２断面", "３断面"};
    const char* nx[] = {"付け根", "ﾊﾝﾁ端", "１断面", "２断面"};
    for (int col = 3; col < 7; ++col) {
      m.SetCellText(col, 0, nexco ? nx[col - 3] : guide[col - 3]);
      m.MergeCells(col, 0, col, 1);
    }
  } else if (mode_ == 1) {
    m.SetCellText(3, 0, "付け根");
    // Mode 1 shows the root and the haunch end, each split into back and front faces.
    m.MergeCells(3, 0, 4, 0);
    m.SetCellText(5, 0, "ﾊﾝﾁ端");
    m.MergeCells(5, 0, 6, 0);
    const char* side[] = {"背面側", "前面側", "背面側", "前面側"};
    for (int col = 3; col < 7; ++col) m.SetCellText(col, 1, side[col - 3]);
  } else {
    // Mode 3 has an ordinary column, plus a second column headed by the load kind when the wing
    // has other load.
    const int other = WingCond[w].OtherLoad;
    m.SetCellText(3, 0, "常時");
    m.MergeCells(3, 0, 3, 1);
    if (other != 0) {
      m.SetCellText(4, 0, other == 2 ? "任意荷重" : "風・衝突");
      m.MergeCells(4, 0, 4, 1);
    }
  }
  // Clearing both the text and the colour leaves nothing over from the previous wing.
  for (int col = 3; col < 7; ++col)
    for (int r = 2; r <= last; ++r) {
      m.SetCellText(col, r, "");
      m.SetCellTextColor(col, r, GridRgb(0, 0, 0));
    }
  auto number = [&](int col, int r, double v) { m.SetCellText(col, r, FormatReal("%.3f", v)); };
  // A section that no tension area within its balanced area lets pass shows 断面不足 with the
  // mark in place of its required area, explained under the grid.
  bool insufficient = false;
  auto required = [&](int col, int r, double v, int marked) {
    m.SetCellText(col, r, marked ? std::string(kWingSectionInsufficientText) : FormatReal("%.3f", v));
    insufficient = insufficient || marked;
  };
  const std::string insufficientNote = std::string(kWingSectionInsufficientNote) + "\n" + kSectionInsufficientNote2;
  if (mode_ == 3) {
    const WingCornerRebar& cr = WingCornerRebarUsed[w];
    // There are two cases when other load exists and one otherwise, in columns 3 and 4.
    const int cases = WingCond[w].OtherLoad != 0 ? 2 : 1;
    for (int a = 0; a < cases; ++a) {
      const int col = 3 + a;
      double ca = 0.0, sa = 0.0;
      WingCaseAllowables(w, a, ca, sa);
      // A case that carries its moment without corner bars has no stresses: it fails.
      const bool noBars = WingCalcFlags.CornerNoBars[w][a] != 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 2;
        if (noBars && (rows[i].value == VSc || rows[i].value == VSs)) {
          m.SetCellText(col, r, kNoTensionBarsText);
          continue;
        }
        switch (rows[i].value) {
          case VHeight: number(col, r, cr.Height); break;
          case VM: number(col, r, cr.Moment[a]); break;
          case VReq: required(col, r, cr.RequiredArea[a], WingCalcFlags.CornerNeedsCompressionBars[w][a]); break;
          case VBar1: m.SetCellText(col, r, BarText(cr.CornerBarDia[a], cr.CornerBarPitch[a])); break;
          case VArea1: number(col, r, BarSetArea(cr.CornerBarDia[a], cr.CornerBarPitch[a])); break;
          case VSc: number(col, r, cr.ConcreteStress[a]); break;
          case VSs: number(col, r, cr.SteelStress[a]); break;
          case VSca: number(col, r, ca); break;
          case VSsa: number(col, r, sa); break;
          default: break;
        }
      }
      // On failure the last four corner rows turn red; e.g. with 9 layout rows last is 10, and
      // rows 7 to 10 are σc, σs, σca and σsa.
      if (noBars || cr.ConcreteStress[a] > ca || cr.SteelStress[a] > sa)
        for (int r = last - 3; r <= last; ++r) m.SetCellTextColor(col, r, kRed);
    }
    SetItemText(IdcStressNote, insufficient ? insufficientNote : "");
    return;
  }
  // With a zero haunch, the haunch-end columns show dashes.
  const bool noHaunch = DimWing[w].Dim[WingHaunch] == 0.0;
  std::string note;
  if (mode_ == 1)
    for (const std::string& line : WindTableBandNotes(w, true, !noHaunch)) note += (note.empty() ? "" : "\n") + line;
  // Mode 1 uses four columns; otherwise the root, each position and, under StandardNexco, the
  // haunch end; e.g. StandardNexco with one position uses 3 columns and dashes column 6.
  const int sectionColumns = mode_ == 1 ? 4 : 1 + WingCond[w].ArbPosCount + (nexco ? 1 : 0);
  for (int col = 3; col < 7; ++col) {
    const int j = col - 3;
    const bool dashed = col >= 3 + sectionColumns || (noHaunch && ((mode_ == 1 && col >= 5) || (mode_ != 1 && nexco && col == 4)));
    if (dashed) {
      for (int r = 2; r <= last; ++r) m.SetCellText(col, r, kDash);
      continue;
    }
    WingCheckValues v{};
    GetWingCheckValues(w, j, mode_ == 0 ? 0 : 1, nexco ? 1 : 0, v, &Forces);
    // In mode 1, columns 3 and 4 take distance and width from entry 0 (the root) and columns 5 and
    // 6 from entry 1 (the haunch end).
    const int entry = mode_ == 1 ? (col >= 5 ? 1 : 0) : j;
    double ca = 0.0, sa = 0.0, ta = 0.0;
    WingSectionAllowables(w, mode_, ca, sa, ta);
    // A positive Ce scales the allowable shear by Ce times Cpt; e.g. Ce 0.8 and Cpt 1.1 turn a τa
    // of 0.36 into 0.3168.
    if (v.Ce > 1e-5) ta *= v.Ce * v.Cpt;
    // An entry the calculation does not check (a front face the moment does not put in
    // tension) shows its forces and nothing that would read as a check.
    const bool checked = IsWingEntryChecked(w, mode_, j) != 0;
    // A section that carries its moment without tension bars has no stresses, and its shear
    // check lacks the bars it presumes: it fails, and its stress cells say why.
    const bool noBars = WingCalcFlags.NoBars[w][j][mode_ == 0 ? 0 : 1] != 0;
    int firstStress = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
      const int r = static_cast<int>(i) + 2;
      const int value = rows[i].value;
      if (!checked && value != VDist && value != VWidth && value != VM && value != VS) {
        m.SetCellText(col, r, kDash);
        continue;
      }
      if (noBars && (value == VSc || value == VSs || value == VTau)) {
        // firstStress is set even without bars, so the red marking still reaches the stress rows.
        if (value == VSc) firstStress = r;
        m.SetCellText(col, r, kNoTensionBarsText);
        continue;
      }
      switch (rows[i].value) {
        case VDist: number(col, r, WingSection[w].SecDist[entry]); break;
        case VWidth: number(col, r, WingForceResult[w][entry].Width); break;
        case VM: number(col, r, v.Force[0]); break;
        case VS: number(col, r, v.Force[1]); break;
        case VReq: required(col, r, v.FourthValue, WingCalcFlags.NeedsCompressionBars[w][j][mode_ == 0 ? 0 : 1]); break;
        case VBar1: m.SetCellText(col, r, BarText(v.BarDia1, v.BarPitch1)); break;
        case VArea1: number(col, r, BarSetArea(v.BarDia1, v.BarPitch1)); break;
        case VBar2: m.SetCellText(col, r, BarText(v.BarDia2, v.BarPitch2)); break;
        case VArea2: number(col, r, BarSetArea(v.BarDia2, v.BarPitch2)); break;
        case VSc:
          firstStress = r;
          number(col, r, v.ConcreteStress);
          break;
        case VSs: number(col, r, v.SteelStress); break;
        case VTau: number(col, r, v.ShearStress); break;
        case VSca: number(col, r, ca); break;
        case VSsa: number(col, r, sa); break;
        case VTaua: number(col, r, ta); break;
        case VCe: number(col, r, v.Ce); break;
        case VCpt: number(col, r, v.Cpt); break;
        default: break;
      }
    }
    // Six rows from σc turn red, namely σc, σs, τ, σca, σsa and τa, in both the guide and the
    // StandardNexco layouts; Ce and Cpt stay black.
    if (firstStress > 0 && (noBars || v.ConcreteStress > ca || v.SteelStress > sa || v.ShearStress > ta))
      for (int r = firstStress; r < firstStress + 6; ++r) m.SetCellTextColor(col, r, kRed);
  }
  // The insufficient-section note follows any wind band notes.
  if (insufficient) note += (note.empty() ? "" : "\n") + insufficientNote;
  SetItemText(IdcStressNote, note);
}

}  // namespace vek
