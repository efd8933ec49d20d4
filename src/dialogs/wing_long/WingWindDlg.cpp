/*
 * Edits the wind and collision load of each wing, one record per wing in m_data, shown one wing at
 * a time on its own tab. OnInitDialog copies the records into atInit_ and opens a tab for each
 * wing with a page. ShowValues writes the current wing's record into the edits with their ranges
 * and hints, and ReadControls writes the edits back. The tab handler drives both around a switch
 * of wing. On OK every page is read and checked, and the wing data is invalidated only if some
 * record differs from its copy.
 */
#include "dialogs/wing_long/WingWindDlg.h"

#include <algorithm>
#include <cstring>

#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"

namespace vek {

namespace {

// Shared x columns of each input row: label, symbol, edit and unit.
constexpr int kLabelX = 15, kSymbolX = 92, kEditX = 106, kEditW = 44, kUnitX = 154;

// The edits and buttons use the IDs of the header. Next starts disabled; under NEXCO, OnInitDialog
// enables it only when some wing needs the later pages.
constexpr ControlTemplate kWingWindControls[] = {
    {IdcWindTab, ControlKind::TabControl, "", 0, 7, 2, 330, 20},
    {-1, ControlKind::GroupBox, "風・衝突荷重(&W)", 0, 7, 22, 190, 76},
    {-1, ControlKind::Label, "風・衝突荷重", 0, kLabelX, 36, 74, 12},
    {-1, ControlKind::Label, "ｑ", 0, kSymbolX, 36, 12, 12},
    {IdcWindLoad, ControlKind::Edit, "", kStyleRight, kEditX, 35, kEditW, 12},
    {IdcWindLoadUnit, ControlKind::Label, "kN･m/m^2", 0, kUnitX, 34, 40, 13},
    {-1, ControlKind::Label, "支柱までの距離", 0, kLabelX, 52, 74, 12},
    {-1, ControlKind::Label, "ｌ", 0, kSymbolX, 52, 12, 12},
    {IdcWindPostDist, ControlKind::Edit, "", kStyleRight, kEditX, 51, kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kUnitX, 52, 20, 12},
    {-1, ControlKind::Label, "支柱高さ", 0, kLabelX, 68, 74, 12},
    {-1, ControlKind::Label, "ｈ", 0, kSymbolX, 68, 12, 12},
    {IdcWindPostHeight, ControlKind::Edit, "", kStyleRight, kEditX, 67, kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kUnitX, 68, 20, 12},
    {-1, ControlKind::Label, "支柱ﾋﾟｯﾁ", 0, kLabelX, 84, 74, 12},
    {-1, ControlKind::Label, "Ｂ", 0, kSymbolX, 84, 12, 12},
    {IdcWindPostPitch, ControlKind::Edit, "", kStyleRight, kEditX, 83, kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kUnitX, 84, 20, 12},
    {-1, ControlKind::GroupBox, "許容応力度の割増し係数(&A)", 0, 7, 104, 190, 30},
    {-1, ControlKind::Label, "割増し係数", 0, kLabelX, 117, 74, 12},
    {-1, ControlKind::Label, "α", 0, kSymbolX, 117, 12, 12},
    {IdcWindAlpha, ControlKind::Edit, "", kStyleRight, kEditX, 116, kEditW, 12},
    {IdcWindPicture, ControlKind::Picture, "", kStyleBorder, 204, 26, 133, 108},
    {IdcWindPrev, ControlKind::PushButton, "前(&<)", 0, 7, 142, 44, 14},
    {IdcWindNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 55, 142, 44, 14},
    {IdcWindReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 103, 142, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 239, 142, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 289, 142, 48, 14},
};

constexpr DialogTemplate kWingWindTemplate = {"カルバートウィングの風・衝突荷重", 344, 174, "ＭＳ Ｐゴシック", 9, 0, kWingWindControls};

}  // namespace

// A tab index outside 0 to kWingCount-1 falls back to 0. The standard and the unit system are read
// once here and hold for the dialog's life.
CWingWindDlg::CWingWindDlg(const BoxDialogHost& host, int initialTab)
    : CBoxInputDlg(kWingWindTemplate, host, {IdcWindPrev, IdcWindNext, IdcWindReset}),
      nexco_(DesignCond.WingStandard == StandardNexco),
      conv_(GetUnitSystem() == UnitsConventional),
      initialTab_(initialTab >= 0 && initialTab < kWingCount ? initialTab : 0) {}

CWingWindDlg::~CWingWindDlg() = default;

// The wing length La + Lb caps the post distance edit and is passed to CheckWindCollision on OK.
double CWingWindDlg::WingLength(int w) const { return DimWing[w].Dim[WingLa] + DimWing[w].Dim[WingLb]; }

int CWingWindDlg::PrevCommand() { return wingcmd::kShape; }

// Without any wing it goes to kRebar. Under NEXCO it also goes to kRebar unless some WingCond
// record, present wing or not, has arbitrary positions, OtherLoad 2 or a direct width. Every other
// case goes to kSections.
int CWingWindDlg::NextCommand() {
  bool any = false;
  for (int w = 0; w < kWingCount; ++w) any = any || HasWing(w);
  if (!any) return wingcmd::kRebar;
  bool sections = false;
  for (const WingCondRecord& c : WingCond)
    sections = sections || c.ArbPosCount != 0 || c.OtherLoad == 2 || c.DirectWidth != 0;
  return nexco_ && !sections ? wingcmd::kRebar : wingcmd::kSections;
}

// A wing gets a page when it exists and, under NEXCO, also carries a wind load. initialTab_ is
// honoured only when every wing has a page; otherwise the first tab opens.
void CWingWindDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  bool all = true;
  for (int w = 0; w < kWingCount; ++w) {
    atInit_[w] = m_data[w];
    m_pagePresent[w] = HasWing(w) && (!nexco_ || HasWingWindLoad(w));
    if (m_pagePresent[w]) AddTab(IdcWindTab, GetWingName(w));
    all = all && m_pagePresent[w];
  }
  SetFormula(IdcWindLoadUnit, conv_ ? "tf･m/m^2" : "kN･m/m^2");
  // Next is enabled only when a present wing has OtherLoad 2, arbitrary positions or ReinfCalc
  // set.
  if (nexco_) {
    bool next = false;
    for (int w = 0; w < kWingCount; ++w)
      if (HasWing(w))
        next = next || WingCond[w].OtherLoad == 2 || WingCond[w].ArbPosCount != 0 || WingCond[w].ReinfCalc != 0;
    EnableItem(IdcWindNext, next);
  }
  // The handler is given ReadControls and SelectTab as its two callbacks, so the edits are stored
  // into the record of the wing being left and then the chosen wing is shown.
  tab_ = std::make_unique<WingTabHandler>([this] { ReadControls(); }, [this](int tab) { SelectTab(tab); });
  tab_->Attach(*this, IdcWindTab);
  picture_.Attach(*this, IdcWindPicture);
  picture_.LoadMetafile("METAFILE", 188);
  SelectTab(all ? initialTab_ : 0);
}

int CWingWindDlg::TabOfWing(int w) const {
  return WingTabOf(m_pagePresent, w);
}

// A tab with no wing sets current_ to -1, which makes ShowValues and ReadControls do nothing. The
// tab is set only if it differs from the current one.
void CWingWindDlg::SelectTab(int tab) {
  current_ = WingOfTab(m_pagePresent, tab);
  if (current_ < 0) return;
  if (CurrentTab(IdcWindTab) != tab) SetCurrentTab(IdcWindTab, tab);
  ShowValues();
}

void CWingWindDlg::ShowValues() {
  if (current_ < 0) return;
  const WingWindRecord& d = m_data[current_];
  // The post distance may not exceed the wing or 9 m: La 3.5 + Lb 2.0 allows 0 to 5.5, and a 12 m
  // wing allows 0 to 9.
  const double distMax = std::min(9.0, WingLength(current_));
  // The load range follows the unit system: 0.001 to 9 in conventional units, 0.01 to 90
  // otherwise. The hints below repeat each edit's bounds.
  NumEdit(IdcWindLoad).SetDouble(d.WindLoad, "%6.3lf", conv_ ? 0.001 : 0.01, conv_ ? 9.0 : 90.0);
  NumEdit(IdcWindPostDist).SetDouble(d.PostDist, "%5.3lf", 0.0, distMax);
  NumEdit(IdcWindPostHeight).SetDouble(d.PostHeight, "%5.3lf", 0.01, 9.0);
  NumEdit(IdcWindPostPitch).SetDouble(d.PostPitch, "%5.3lf", 1.0, 8.0);
  NumEdit(IdcWindAlpha).SetDouble(d.Alpha, "%4.2lf", 0.5, 2.0);
  SetHint(IdcWindLoad, FormatString(61900, conv_ ? 0.001 : 0.01, conv_ ? 9.0 : 90.0));
  SetHint(IdcWindPostDist, FormatString(61901, 0.0, distMax));
  SetHint(IdcWindPostHeight, FormatString(61902, 0.01, 9.0));
  SetHint(IdcWindPostPitch, FormatString(61903, 1.0, 8.0));
  SetHint(IdcWindAlpha, FormatString(61904, 0.5, 2.0));
}

// This must run before current_ changes or the dialog closes, or the edits of the shown wing are
// lost.
void CWingWindDlg::ReadControls() {
  if (current_ < 0) return;
  WingWindRecord& d = m_data[current_];
  d.WindLoad = NumEdit(IdcWindLoad).GetDouble();
  d.PostDist = NumEdit(IdcWindPostDist).GetDouble();
  d.PostHeight = NumEdit(IdcWindPostHeight).GetDouble();
  d.PostPitch = NumEdit(IdcWindPostPitch).GetDouble();
  d.Alpha = NumEdit(IdcWindAlpha).GetDouble();
}

// InitWingWind rewrites only the current wing's record with argument 0, and the edits then show
// its result.
void CWingWindDlg::OnReset() {
  if (current_ < 0) return;
  ReadControls();
  InitWingWind(m_data[current_], 0);
  ShowValues();
}

// Returns 1 when the dialog ends and 0 when it stays open. Cancel ends at once without reading or
// checking anything.
int CWingWindDlg::SaveAndClose(int endCode) {
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  ReadControls();
  // The first present wing that CheckWindCollision rejects is brought to its tab and its warning
  // shown, and the dialog stays open.
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_pagePresent[w]) continue;
    std::string message, caption;
    const int id = CheckWindCollision(m_data[w], WingLength(w), message, caption);
    if (id == 0) continue;
    if (w != current_) SelectTab(TabOfWing(w));
    Warn(message, caption, id);
    return 0;
  }
  // The records are compared bytewise with their copies from OnInitDialog, and only on pages that
  // are present. Any difference calls InvalidateWing once.
  bool changed = false;
  for (int w = 0; w < kWingCount; ++w)
    if (m_pagePresent[w] && std::memcmp(&m_data[w], &atInit_[w], sizeof m_data[w]) != 0) changed = true;
  if (changed) InvalidateWing();
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
