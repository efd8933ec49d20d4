/*
 * Edits the design conditions of every wing in one tabbed dialog, built from one of two layouts
 * chosen by the wing standard at construction. Every wing tab shows the same controls, filled from
 * m_data[current_]. When the tab changes, the view being left is read back before the new one is
 * shown. The NEXCO layout adds two shared tabs, the embankment-slope grid for all wings and the
 * live load, which hide the wing controls and show their own. On OK each wing record is checked,
 * then the shared pages, and the snapshots taken in OnInitDialog decide whether the results are
 * invalidated or the document is only marked modified.
 */
#include "dialogs/wing_long/WingCondDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "dialogs/wing_long/LongGrid.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"
#include "platform/core/Encoding.h"

namespace vek {

namespace {

constexpr int kWingCondLabelX = 15, kWingCondEditX = 118, kWingCondEditW = 50, kWingCondUnitX = 172;

// Guide layout: one tab strip for the wings and a single set of controls that is reused for each
// wing.
constexpr ControlTemplate kGuideControls[] = {
    {IdcWingCondTab, ControlKind::TabControl, "", 0, 7, 2, 246, 20},
    {-1, ControlKind::Label, "ﾀｲﾄﾙ(&T)", 0, 9, 25, 38, 12},
    {IdcWingTitle, ControlKind::Edit, "", 0, 50, 24, 203, 12},
    {-1, ControlKind::GroupBox, "土圧", 0, 7, 40, 246, 58},
    {-1, ControlKind::Label, "静止土圧係数　Ｋ", 0, kWingCondLabelX, 52, 100, 12},
    {IdcWingEarthK, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 52, kWingCondEditW, 12},
    {-1, ControlKind::Label, "土の単位重量　γ", 0, kWingCondLabelX, 68, 100, 12},
    {IdcWingGamma, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 68, kWingCondEditW, 12},
    {IdcWingGammaUnit, ControlKind::Label, "kN/m^3", 0, kWingCondUnitX, 67, 40, 13},
    {-1, ControlKind::Label, "載荷重強度　ｑ", 0, kWingCondLabelX, 84, 100, 12},
    {IdcWingSurcharge, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 84, kWingCondEditW, 12},
    {IdcWingSurchargeUnit, ControlKind::Label, "kN/m^2", 0, kWingCondUnitX, 83, 40, 13},
    {-1, ControlKind::GroupBox, "断面力の割増し係数", 0, 7, 102, 246, 42},
    {-1, ControlKind::Label, "曲げﾓｰﾒﾝﾄ　α1", 0, kWingCondLabelX, 114, 100, 12},
    {IdcWingAlpha1, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 114, kWingCondEditW, 12},
    {-1, ControlKind::Label, "せん断力　α2", 0, kWingCondLabelX, 128, 100, 12},
    {IdcWingAlpha2, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 128, kWingCondEditW, 12},
    {-1, ControlKind::GroupBox, "照査位置・出力", 0, 7, 148, 246, 76},
    {-1, ControlKind::Label, "任意照査位置数", 0, kWingCondLabelX, 160, 100, 12},
    {IdcWingArbCount, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 160, 30, 12},
    {IdcWingArbSpin, ControlKind::Spin, "", 0, kWingCondEditX + 31, 160, 10, 12},
    {IdcWingDirectWidth, ControlKind::CheckBox, "ｳｨﾝｸﾞ有効幅を直接入力する", 0, kWingCondLabelX, 176, 200, 12},
    {IdcWingOutRoot, ControlKind::CheckBox, "付け根位置を出力する", 0, kWingCondLabelX, 190, 200, 12},
    {IdcWingAnchor, ControlKind::CheckBox, "定着位置の算出", 0, kWingCondLabelX, 204, 110, 12},
    {IdcWingReinf, ControlKind::CheckBox, "補強鉄筋の算出", kStyleHidden, 130, 204, 110, 12},
    {IdcWingCondPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 7, 230, 44, 14},
    {IdcWingCondNext, ControlKind::PushButton, "次(&>)", 0, 55, 230, 44, 14},
    {IdcWingCondReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 103, 230, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 155, 230, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 205, 230, 48, 14},
};

constexpr DialogTemplate kGuideTemplate = {"カルバートウィングの設計条件", 260, 262, "ＭＳ Ｐゴシック", 9, 0,
                                           kGuideControls};

constexpr int kNxComboX = 118, kNxComboW = 150;

// NEXCO layout: the wing controls, with their labels given ids of their own so they can be hidden
// with the rest, followed by the hidden controls of the two shared pages that SelectPage shows in
// their place.
constexpr ControlTemplate kNexcoControls[] = {
    {IdcWingCondTab, ControlKind::TabControl, "", 0, 7, 2, 300, 20},
    {IdcWingNxStatic + 0, ControlKind::Label, "ﾀｲﾄﾙ(&T)", 0, 9, 25, 38, 12},
    {IdcWingNxTitle, ControlKind::Edit, "", 0, 50, 24, 257, 12},
    {IdcWingNxStatic + 1, ControlKind::GroupBox, "土質", 0, 7, 40, 300, 58},
    {IdcWingNxStatic + 2, ControlKind::Label, "土の単位重量　γ", 0, kWingCondLabelX, 52, 100, 12},
    {IdcWingNxGamma, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 52, kWingCondEditW, 12},
    {IdcWingNxGammaUnit, ControlKind::Label, "kN/m^3", 0, kWingCondUnitX, 51, 40, 13},
    {IdcWingNxStatic + 3, ControlKind::Label, "土の内部摩擦角　φ", 0, kWingCondLabelX, 68, 100, 12},
    {IdcWingNxPhi, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 68, kWingCondEditW, 12},
    {IdcWingNxStatic + 4, ControlKind::Label, "度", 0, kWingCondUnitX, 68, 20, 12},
    {IdcWingNxStatic + 5, ControlKind::Label, "土圧算出用分割数", 0, kWingCondLabelX, 84, 100, 12},
    {IdcWingNxDivisions, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 84, kWingCondEditW, 12},
    {IdcWingNxStatic + 6, ControlKind::GroupBox, "断面力の割増し係数", 0, 7, 102, 300, 42},
    {IdcWingNxStatic + 7, ControlKind::Label, "曲げﾓｰﾒﾝﾄ　α1", 0, kWingCondLabelX, 114, 100, 12},
    {IdcWingNxAlpha1, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 114, kWingCondEditW, 12},
    {IdcWingNxStatic + 8, ControlKind::Label, "せん断力　α2", 0, kWingCondLabelX, 128, 100, 12},
    {IdcWingNxAlpha2, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 128, kWingCondEditW, 12},
    {IdcWingNxStatic + 9, ControlKind::GroupBox, "荷重", 0, 7, 148, 300, 48},
    {IdcWingNxStatic + 10, ControlKind::Label, "活荷重考慮", 0, kWingCondLabelX, 160, 100, 12},
    {IdcWingNxLiveLoad, ControlKind::ComboList, "", 0, kNxComboX, 159, kNxComboW, kComboCy},
    {IdcWingNxStatic + 11, ControlKind::Label, "その他の荷重", 0, kWingCondLabelX, 178, 100, 12},
    {IdcWingNxOtherLoad, ControlKind::ComboList, "", 0, kNxComboX, 177, kNxComboW, kComboCy},
    {IdcWingNxStatic + 12, ControlKind::GroupBox, "照査位置・出力", 0, 7, 200, 300, 76},
    {IdcWingNxStatic + 13, ControlKind::Label, "任意照査位置数", 0, kWingCondLabelX, 212, 100, 12},
    {IdcWingNxArbCount, ControlKind::Edit, "", kStyleRight, kWingCondEditX, 212, 30, 12},
    {IdcWingNxArbSpin, ControlKind::Spin, "", 0, kWingCondEditX + 31, 212, 10, 12},
    {IdcWingNxDirectWidth, ControlKind::CheckBox, "ｳｨﾝｸﾞ有効幅を直接入力する", 0, kWingCondLabelX, 228, 130, 12},
    {IdcWingNxCorner, ControlKind::CheckBox, "隅角部の応力度照査", 0, 150, 228, 128, 12},
    {IdcWingOutRoot, ControlKind::CheckBox, "付け根位置を出力する", 0, kWingCondLabelX, 242, 130, 12},
    {IdcWingAnchor, ControlKind::CheckBox, "定着位置の算出", 0, 150, 242, 128, 12},
    {IdcWingOutHaunch, ControlKind::CheckBox, "ハンチ端位置を出力する", 0, kWingCondLabelX, 256, 130, 12},
    {IdcWingReinf, ControlKind::CheckBox, "補強鉄筋の算出", 0, 150, 256, 128, 12},
    {IdcWingCondPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 7, 282, 44, 14},
    {IdcWingCondNext, ControlKind::PushButton, "次(&>)", 0, 55, 282, 44, 14},
    {IdcWingCondReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 103, 282, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 209, 282, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 259, 282, 48, 14},
    // The embankment-slope page (all wings).
    {IdcWingSlopeGrid, ControlKind::Frame, "", kStyleBorder | kStyleHidden, 9, 26, 160, 80},
    {IdcWingSlopePicture, ControlKind::Picture, "", kStyleBorder | kStyleHidden, 190, 26, 117, 120},
    // The live-load page (all wings).
    {IdcWingLivePage, ControlKind::GroupBox, "活荷重", kStyleHidden, 7, 22, 176, 112},
    {IdcWingLivePage + 1, ControlKind::Label, "活荷重ﾀｲﾌﾟ", kStyleHidden, kWingCondLabelX, 36, 70, 12},
    {IdcWingLiveKind, ControlKind::ComboList, "", kStyleHidden, 88, 35, 74, kComboCy},
    {IdcWingLivePage + 2, ControlKind::Label, "横断方向併列台数", kStyleHidden, kWingCondLabelX, 54, 70, 12},
    {IdcWingLiveCount, ControlKind::Edit, "", kStyleRight | kStyleHidden, 88, 53, 24, 12},
    {IdcWingLiveSpin, ControlKind::Spin, "", kStyleHidden, 112, 53, 10, 12},
    {IdcWingLivePage + 3, ControlKind::Label, "台", kStyleHidden, 126, 54, 20, 12},
    {IdcWingLivePage + 4, ControlKind::Label, "分布角度　θ", kStyleHidden, kWingCondLabelX, 72, 70, 12},
    {IdcWingLiveAngle, ControlKind::Edit, "", kStyleRight | kStyleHidden, 88, 71, 40, 12},
    {IdcWingLivePage + 5, ControlKind::Label, "度", kStyleHidden, 132, 72, 20, 12},
    {IdcWingLivePage + 6, ControlKind::Label, "荷重強度　Ｔ", kStyleHidden, kWingCondLabelX, 90, 70, 12},
    {IdcWingLiveLoad, ControlKind::Edit, "", kStyleRight | kStyleHidden, 88, 89, 40, 12},
    {IdcWingLiveUnit, ControlKind::Label, "kN", kStyleHidden, 132, 90, 20, 12},
    {IdcWingLivePage + 7, ControlKind::Label, "車輪間隔　Ｌ", kStyleHidden, kWingCondLabelX, 108, 70, 12},
    {IdcWingLiveGap, ControlKind::Edit, "", kStyleRight | kStyleHidden, 88, 107, 40, 12},
    {IdcWingLivePage + 8, ControlKind::Label, "m", kStyleHidden, 132, 108, 20, 12},
    {IdcWingLivePicture, ControlKind::Picture, "", kStyleBorder | kStyleHidden, 190, 26, 117, 108},
};

constexpr DialogTemplate kNexcoTemplate = {"カルバートウィングの設計条件", 314, 314, "ＭＳ Ｐゴシック", 9, 0,
                                           kNexcoControls};

// Formats a hint into a 160-byte buffer; snprintf cuts off any longer text.
std::string Hint(const char* format, double min, double max) {
  char text[160];
  std::snprintf(text, sizeof text, format, min, max);
  return text;
}

// Differences of a wing that change its results (every field but the title and the two
// print switches).
bool ResultFieldsDiffer(const WingCondRecord& a, const WingCondRecord& b) {
  // Floating values are compared within tolerance, and counts and switches exactly. Title,
  // OutputRoot and OutputHaunchEnd are left out because they affect only the printout.
  const double da[] = {a.EarthCoefK, a.SoilGamma, a.SoilPhi, a.Surcharge, a.Alpha1, a.Alpha2};
  const double db[] = {b.EarthCoefK, b.SoilGamma, b.SoilPhi, b.Surcharge, b.Alpha1, b.Alpha2};
  for (int i = 0; i < 6; ++i)
    if (CompareTol(da[i], db[i]) != 0) return true;
  return a.ArbPosCount != b.ArbPosCount || a.DirectWidth != b.DirectWidth || a.Divisions != b.Divisions ||
         a.CornerCheck != b.CornerCheck || a.LiveLoadOn != b.LiveLoadOn || a.OtherLoad != b.OtherLoad ||
         a.AnchorCalc != b.AnchorCalc || a.ReinfCalc != b.ReinfCalc;
}

}  // namespace

// An out-of-range initial tab, for example -1, starts on wing 0.
CWingCondDlg::CWingCondDlg(const BoxDialogHost& host, int initialTab)
    : CBoxInputDlg(DesignCond.WingStandard == StandardNexco ? kNexcoTemplate : kGuideTemplate, host,
                   {IdcWingCondPrev, IdcWingCondNext, IdcWingCondReset}),
      nexco_(DesignCond.WingStandard == StandardNexco),
      units_(GetUnitSystem()),
      current_(initialTab >= 0 && initialTab < kWingCount ? initialTab : 0) {}

CWingCondDlg::~CWingCondDlg() = default;

int CWingCondDlg::NextCommand() { return wingcmd::kAllow; }

void CWingCondDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  const bool conv = units_ == UnitsConventional;
  const int titleId = nexco_ ? IdcWingNxTitle : IdcWingTitle;
  title_.Attach(*this, titleId);
  SetHint(titleId, FormatString(61619, kTitleSize - 1));
  const int gammaId = nexco_ ? IdcWingNxGamma : IdcWingGamma;
  // The hint ranges match the limits that ShowValues applies: a soil unit weight of 1 to 3 in
  // conventional units, or 10 to 30 in SI.
  SetHint(gammaId, Hint("土の単位重量を %5.2lf～%5.2lf の範囲で入力してください。", conv ? 1.0 : 10.0, conv ? 3.0 : 30.0));
  SetHint(nexco_ ? IdcWingNxAlpha1 : IdcWingAlpha1,
          Hint("曲げﾓｰﾒﾝﾄの割増し係数を %5.3lf～%5.3lf の範囲で入力してください。", 1.0, 2.0));
  SetHint(nexco_ ? IdcWingNxAlpha2 : IdcWingAlpha2,
          Hint("せん断力の割増し係数を %5.3lf～%5.3lf の範囲で入力してください。", 1.0, 2.0));
  char count[120];
  // Arbitrary positions allow 0 to 2 under NEXCO and 0 to 3 otherwise, the same as the spin ranges
  // set in ShowValues.
  std::snprintf(count, sizeof count, "任意照査位置数を %d～%d の範囲で入力してください。", 0, nexco_ ? 2 : 3);
  SetHint(nexco_ ? IdcWingNxArbCount : IdcWingArbCount, count);
  AttachButton(nexco_ ? IdcWingNxDirectWidth : IdcWingDirectWidth, LoadStr(61626));
  AttachButton(IdcWingOutRoot, "出力する場合はチェックしてください。");
  AttachButton(IdcWingAnchor, "計算する場合はチェックしてください。");
  AttachButton(IdcWingReinf, "計算する場合はチェックしてください。");
  if (nexco_) {
    SetHint(IdcWingNxPhi, FormatString(61627, 10.0, 40.0));
    SetHint(IdcWingNxDivisions, FormatString(61628, 10, 40));
    AttachButton(IdcWingOutHaunch, "出力する場合はチェックしてください。");
    AttachButton(IdcWingNxCorner, LoadStr(61629));
    AttachCombo(IdcWingNxLiveLoad, {"考慮しない", "考慮する"}, LoadStr(61630));
    AttachCombo(IdcWingNxOtherLoad, {"考慮しない", "風・衝突荷重（平成４年）", "任意荷重", "風・衝突荷重（平成１１年）"},
                LoadStr(61631));
    SetFormula(IdcWingNxGammaUnit, conv ? LoadStr(61542).c_str() : "kN/m^3");
  } else {
    SetHint(IdcWingEarthK, Hint("静止土圧係数を %4.2lf～%4.2lf の範囲で入力してください。", 0.1, 1.0));
    SetHint(IdcWingSurcharge, Hint("載荷重強度を %6.2lf～%6.2lf の範囲で入力してください。", 0.0, conv ? 99.9 : 999.9));
    SetFormula(IdcWingGammaUnit, conv ? LoadStr(61542).c_str() : "kN/m^3");
    SetFormula(IdcWingSurchargeUnit, conv ? LoadStr(61538).c_str() : "kN/m^2");
  }
  // The wing tabs come first, so tab index w is wing w; the two NEXCO shared pages follow them.
  for (int w = 0; w < kWingCount; ++w) AddTab(IdcWingCondTab, GetWingName(w));
  if (nexco_) {
    AddTab(IdcWingCondTab, "法面形状");
    AddTab(IdcWingCondTab, "活荷重");
    const int common[] = {IdcWingCondTab, IdcWingCondPrev, IdcWingCondNext, IdcWingCondReset, kIdOk, kIdCancel};
    // Every control that is neither on a shared page nor in the common button row belongs to the
    // wing view. These are collected once so that SelectPage and SelectWing can hide and show them
    // as a group.
    for (int id : ItemIds()) {
      const bool page = id == IdcWingSlopeGrid || id == IdcWingSlopePicture || id == IdcWingLivePicture ||
                        (id >= IdcWingLiveKind && id <= IdcWingLiveGap) || (id >= IdcWingLivePage && id <= IdcWingLivePage + 8);
      if (!page && std::find(std::begin(common), std::end(common), id) == std::end(common)) wingControls_.push_back(id);
    }
    AttachCombo(IdcWingLiveKind, {"Ｔ荷重", "ＴＴ－４３荷重"}, LoadStr(64108));
    SetHint(IdcWingLiveCount, FormatString(64109, 1, kWingVehicleCountMax));
    SetHint(IdcWingLiveAngle, FormatString(64110, 30.0, 60.0));
    SetHint(IdcWingLiveLoad, FormatString(64111, conv ? 3.0 : 30.0, conv ? 20.0 : 200.0));
    SetHint(IdcWingLiveGap, FormatString(64112, 1.0, 5.0));
    SetItemText(IdcWingLiveUnit, conv ? "tf" : "kN");
    liveSpin_ = std::make_unique<CNumSpin>();
    liveSpin_->Attach(*this, IdcWingLiveSpin);
    SetSpinRange(IdcWingLiveSpin, 1, kWingVehicleCountMax);
    BuildSlopeGrid();
    slopePicture_.Attach(*this, IdcWingSlopePicture);
    slopePicture_.LoadMetafile("METAFILE", 186);
    livePicture_.Attach(*this, IdcWingLivePicture);
    livePicture_.LoadMetafile("METAFILE", 187);
    // Snapshots of the shared pages, used by the change test in SaveAndClose.
    for (int w = 0; w < kWingCount; ++w) slopeAtInit_[w] = m_slope[w];
    liveAtInit_ = m_liveLoad;
    // The pages are filled once here and keep their values while the user moves between wing tabs.
    ShowPages();
  }
  // The first callback reads whichever view page_ says is showing, the wing controls or the shared
  // pages; the second switches to the chosen tab.
  tab_ = std::make_unique<WingTabHandler>([this] { page_ < kWingCount ? ReadControls() : ReadPages(); },
                                          [this](int tab) { SelectPage(tab); });
  tab_->Attach(*this, IdcWingCondTab);
  spin_ = std::make_unique<CNumSpin>();
  spin_->Attach(*this, nexco_ ? IdcWingNxArbSpin : IdcWingArbSpin);
  // The wing snapshots are taken before any value is shown, so they equal what the caller passed
  // in.
  for (int w = 0; w < kWingCount; ++w) m_dataAtInit[w] = m_data[w];
  // The tab is selected before ShowValues, which reads the record of current_.
  SetCurrentTab(IdcWingCondTab, current_);
  ShowValues();
  SetFocusItem(titleId);
}

void CWingCondDlg::SelectPage(int tab) {
  // The guide layout has only wing tabs, so any index is clamped to a wing; for example, a
  // too-large index becomes kWingCount - 1.
  if (tab < kWingCount || !nexco_) {
    SelectWing(std::clamp(tab, 0, kWingCount - 1));
    return;
  }
  page_ = tab;
  // The tab is set only when it differs, so callers that arrive from a tab click do not reselect
  // it.
  if (CurrentTab(IdcWingCondTab) != tab) SetCurrentTab(IdcWingCondTab, tab);
  for (int id : wingControls_) ShowItem(id, false);
  const bool slope = tab == kWingSlopeTab;
  for (int id : {int{IdcWingSlopeGrid}, int{IdcWingSlopePicture}}) ShowItem(id, slope);
  ShowItem(IdcWingLivePicture, !slope);
  for (int id = IdcWingLiveKind; id <= IdcWingLiveGap; ++id) ShowItem(id, !slope);
  for (int id = IdcWingLivePage; id <= IdcWingLivePage + 8; ++id) ShowItem(id, !slope);
  // After the live controls are shown, the wheel-spacing edit is enabled only for the TT-43 load.
  UpdateSpacingState();
}

void CWingCondDlg::BuildSlopeGrid() {
  slopeGrid_ = std::make_unique<CCellGridEx>();
  slopeGrid_->Model().EnableColLimits(1);
  slopeGrid_->CreateFromItem(*this, IdcWingSlopeGrid, 4, 5, 1, 1);
  CellGridModel& m = slopeGrid_->Model();
  // Column widths are multiples of half the font height plus one. With a font height of 12, c is
  // 7, so the name column is 98 wide and each value column 56.
  const int c = m.GetFontHeight() / 2 + 1;
  m.SetColWidth(0, 14 * c);
  for (int col = 1; col < 4; ++col) m.SetColWidth(col, 8 * c);
  // The header row is twice the normal height to fit the two-line headers.
  m.SetRowHeight(0, 2 * m.GetRowHeight(1));
  const char* headers[] = {"部位", "盛土高\nD(m)", "盛土幅\nW(m)", "距離\nL(m)"};
  // Upper limits per column, with a lower limit of 0 each. Column 0 holds the wing names and gets
  // no limits.
  const double hi[] = {0.0, 50.0, 50.0, 5.0};
  for (int col = 0; col < 4; ++col) {
    m.SetCellText(col, 0, headers[col]);
    m.SetCellAlign(col, 0, kAlignCenter);
    if (col > 0) m.SetColLimits(col, 0.0, hi[col]);
  }
  for (int w = 0; w < kWingCount; ++w) {
    // Row w + 1 is wing w, directly below the header row.
    m.SetCellText(0, w + 1, GetWingName(w));
    for (int col = 1; col < 4; ++col) {
      m.SetCellFormat(col, w + 1, "+6.3lf");
      m.SetCellAlign(col, w + 1, kAlignRight);
    }
  }
  FitGridToItem(*this, IdcWingSlopeGrid, *slopeGrid_);
  slopeGrid_->Refresh();
}

void CWingCondDlg::ShowPages() {
  CellGridModel& m = slopeGrid_->Model();
  for (int w = 0; w < kWingCount; ++w) {
    m.SetCellDouble(1, w + 1, m_slope[w].FillHeight);
    m.SetCellDouble(2, w + 1, m_slope[w].FillWidth);
    m.SetCellDouble(3, w + 1, m_slope[w].Distance);
  }
  slopeGrid_->Refresh();
  const bool conv = units_ == UnitsConventional;
  // Any kind other than 1 is shown as the T load.
  SetCurrentItem(IdcWingLiveKind, m_liveLoad.Kind == 1 ? 1 : 0);
  NumEdit(IdcWingLiveCount).SetInt(m_liveLoad.VehicleCount, "%1d", 1, kWingVehicleCountMax);
  // The spin position is clamped to 1..kWingVehicleCountMax, even when the record holds a value
  // outside that range.
  SetSpinPosition(IdcWingLiveSpin, std::clamp(m_liveLoad.VehicleCount, 1, kWingVehicleCountMax));
  NumEdit(IdcWingLiveAngle).SetDouble(m_liveLoad.Angle, "%4.1lf", 30.0, 60.0);
  NumEdit(IdcWingLiveLoad).SetDouble(m_liveLoad.WheelLoad[0], "%6.2lf", conv ? 3.0 : 30.0, conv ? 20.0 : 200.0);
  NumEdit(IdcWingLiveGap).SetDouble(m_liveLoad.WheelGap, "%5.3lf", 1.0, 5.0);
  UpdateSpacingState();
}

void CWingCondDlg::ReadPages() {
  // The guide layout has no shared pages, and its slope grid is never built.
  if (!nexco_) return;
  for (int w = 0; w < kWingCount; ++w) {
    m_slope[w].FillHeight = slopeGrid_->Controller().GetCellDouble(1, w + 1);
    m_slope[w].FillWidth = slopeGrid_->Controller().GetCellDouble(2, w + 1);
    m_slope[w].Distance = slopeGrid_->Controller().GetCellDouble(3, w + 1);
  }
  m_liveLoad.Kind = CurrentItem(IdcWingLiveKind) == 1 ? 1 : 0;
  m_liveLoad.VehicleCount = NumEdit(IdcWingLiveCount).GetInt();
  m_liveLoad.Angle = NumEdit(IdcWingLiveAngle).GetDouble();
  m_liveLoad.WheelLoad[0] = NumEdit(IdcWingLiveLoad).GetDouble();
  m_liveLoad.WheelGap = NumEdit(IdcWingLiveGap).GetDouble();
}

// The wheel spacing belongs to the TT-43 load only.
void CWingCondDlg::UpdateSpacingState() {
  // The spacing edit is enabled only when entry 1, the TT-43 load, is selected.
  if (nexco_) EnableItem(IdcWingLiveGap, CurrentItem(IdcWingLiveKind) == 1);
}

void CWingCondDlg::OnKindChanged() {
  UpdateSpacingState();
  const bool tt43 = CurrentItem(IdcWingLiveKind) == 1;
  // Switching to TT-43 sets a 1.8 spacing. Either kind resets the wheel load to its default for
  // the unit system, replacing any typed value.
  if (tt43) NumEdit(IdcWingLiveGap).SetDoubleValue(1.8);
  NumEdit(IdcWingLiveLoad).SetDoubleValue(WingWheelLoadDefault(tt43 ? 1 : 0, units_));
}

int CWingCondDlg::ValidatePages() {
  for (int w = 0; w < kWingCount; ++w) {
    std::string message, caption;
    // The first wing whose slope fails is reported: the slope page comes up and the grid cursor
    // moves to that wing's row.
    if (CheckWingSlope(m_slope[w], message, caption) == 0) continue;
    SelectPage(kWingSlopeTab);
    // The caption names the failing value: 盛土幅 maps to column 2, 距離 to column 3, and anything else
    // to the height column 1.
    const int col = caption == "盛土幅" ? 2 : (caption == "距離" ? 3 : 1);
    SetFocusItem(IdcWingSlopeGrid);
    slopeGrid_->Controller().GoToCell(col, w + 1);
    slopeGrid_->Refresh();
    ShowMessageBox(message, caption, kBoxIconWarning, this);
    return 0;
  }
  std::string message, caption;
  const int id = CheckWingLiveLoad(m_liveLoad, message, caption);
  // Slopes are checked before the live load, so a slope error is shown first and stops the check.
  if (id == 0) return 1;
  SelectPage(kWingLiveTab);
  Warn(message, caption, id);
  return 0;
}

void CWingCondDlg::OnCommand(int id, int code) {
  if (id == IdcWingLiveKind && code == kNotifySelChange) {
    OnKindChanged();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CWingCondDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Entering a slope-grid cell shows hint 64104 + col, filled with that column's limits. For
  // example, column 3 gets hint 64107 with 0 and 5. The name column has no limits and clears the
  // hint.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcWingSlopeGrid) {
    const int col = GridParamLow(lParam);
    double lo = 0.0, hi = 0.0;
    std::string hint;
    if (col >= 1 && col <= 3 && slopeGrid_->Model().GetColLimits(col, lo, hi)) hint = FormatString(64104 + col, lo, hi);
    SetHintText(hint.c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CWingCondDlg::SelectWing(int w) {
  // Leaving a shared page brings back the wing controls and hides everything on both pages.
  if (nexco_ && page_ >= kWingCount) {
    for (int id : wingControls_) ShowItem(id, true);
    for (int id : {int{IdcWingSlopeGrid}, int{IdcWingSlopePicture}, int{IdcWingLivePicture}}) ShowItem(id, false);
    for (int id = IdcWingLiveKind; id <= IdcWingLiveGap; ++id) ShowItem(id, false);
    for (int id = IdcWingLivePage; id <= IdcWingLivePage + 8; ++id) ShowItem(id, false);
  }
  // page_ and current_ both move to the wing, so the tab callback reads the wing controls the next
  // time the tab changes.
  page_ = w;
  current_ = w;
  if (CurrentTab(IdcWingCondTab) != w) SetCurrentTab(IdcWingCondTab, w);
  ShowValues();
}

void CWingCondDlg::ShowValues() {
  const WingCondRecord& d = m_data[current_];
  const bool conv = units_ == UnitsConventional;
  char title[kTitleSize];
  // The record's title buffer need not be terminated, so the copy is cut at kTitleSize - 1.
  std::memcpy(title, d.Title, kTitleSize);
  title[kTitleSize - 1] = '\0';
  title_.SetText(title, "%50s");
  const double gMin = conv ? 1.0 : 10.0, gMax = conv ? 3.0 : 30.0;
  if (nexco_) {
    NumEdit(IdcWingNxGamma).SetDouble(d.SoilGamma, "%5.2lf", gMin, gMax);
    NumEdit(IdcWingNxPhi).SetDouble(d.SoilPhi, "%5.2lf", 10.0, 40.0);
    NumEdit(IdcWingNxDivisions).SetInt(d.Divisions, "%2d", 10, 40);
    NumEdit(IdcWingNxAlpha1).SetDouble(d.Alpha1, "%5.3lf", 1.0, 2.0);
    NumEdit(IdcWingNxAlpha2).SetDouble(d.Alpha2, "%5.3lf", 1.0, 2.0);
    NumEdit(IdcWingNxArbCount).SetInt(d.ArbPosCount, "%1d", 0, 2);
    SetSpinRange(IdcWingNxArbSpin, 0, 2);
    SetItemCheck(IdcWingNxDirectWidth, d.DirectWidth != 0);
    SetItemCheck(IdcWingNxCorner, d.CornerCheck != 0);
    SetItemCheck(IdcWingOutHaunch, d.OutputHaunchEnd != 0);
    SetCurrentItem(IdcWingNxLiveLoad, d.LiveLoadOn != 0 ? 1 : 0);
    // An OtherLoad outside 0..3 is shown as the first entry.
    SetCurrentItem(IdcWingNxOtherLoad, d.OtherLoad >= 0 && d.OtherLoad <= 3 ? d.OtherLoad : 0);
  } else {
    NumEdit(IdcWingEarthK).SetDouble(d.EarthCoefK, "%4.2lf", 0.1, 1.0);
    NumEdit(IdcWingGamma).SetDouble(d.SoilGamma, "%5.2lf", gMin, gMax);
    NumEdit(IdcWingSurcharge).SetDouble(d.Surcharge, "%6.2lf", 0.0, conv ? 99.9 : 999.9);
    NumEdit(IdcWingAlpha1).SetDouble(d.Alpha1, "%5.3lf", 1.0, 2.0);
    NumEdit(IdcWingAlpha2).SetDouble(d.Alpha2, "%5.3lf", 1.0, 2.0);
    NumEdit(IdcWingArbCount).SetInt(d.ArbPosCount, "%1d", 0, 3);
    SetSpinRange(IdcWingArbSpin, 0, 3);
    SetItemCheck(IdcWingDirectWidth, d.DirectWidth != 0);
  }
  SetItemCheck(IdcWingOutRoot, d.OutputRoot != 0);
  SetItemCheck(IdcWingAnchor, d.AnchorCalc != 0);
  SetItemCheck(IdcWingReinf, d.ReinfCalc != 0);
}

void CWingCondDlg::ReadControls() {
  WingCondRecord& d = m_data[current_];
  // The title is cleared first, so the bytes after the copied text are zero.
  std::memset(d.Title, 0, kTitleSize);
  CopyToBuffer(d.Title, kTitleSize, title_.GetText());
  if (nexco_) {
    d.SoilGamma = NumEdit(IdcWingNxGamma).GetDouble();
    d.SoilPhi = NumEdit(IdcWingNxPhi).GetDouble();
    d.Divisions = NumEdit(IdcWingNxDivisions).GetInt();
    d.Alpha1 = NumEdit(IdcWingNxAlpha1).GetDouble();
    d.Alpha2 = NumEdit(IdcWingNxAlpha2).GetDouble();
    d.ArbPosCount = NumEdit(IdcWingNxArbCount).GetInt();
    d.DirectWidth = ItemCheck(IdcWingNxDirectWidth);
    d.CornerCheck = ItemCheck(IdcWingNxCorner);
    d.OutputHaunchEnd = ItemCheck(IdcWingOutHaunch);
    d.LiveLoadOn = CurrentItem(IdcWingNxLiveLoad) == 1 ? 1 : 0;
    // No selection, -1, is stored as 0.
    d.OtherLoad = std::max(0, CurrentItem(IdcWingNxOtherLoad));
    d.ReinfCalc = ItemCheck(IdcWingReinf);
  } else {
    d.EarthCoefK = NumEdit(IdcWingEarthK).GetDouble();
    d.SoilGamma = NumEdit(IdcWingGamma).GetDouble();
    d.Surcharge = NumEdit(IdcWingSurcharge).GetDouble();
    d.Alpha1 = NumEdit(IdcWingAlpha1).GetDouble();
    d.Alpha2 = NumEdit(IdcWingAlpha2).GetDouble();
    d.ArbPosCount = NumEdit(IdcWingArbCount).GetInt();
    d.DirectWidth = ItemCheck(IdcWingDirectWidth);
    // The hidden reinforcing-bar switch keeps its value.
  }
  d.OutputRoot = ItemCheck(IdcWingOutRoot);
  d.AnchorCalc = ItemCheck(IdcWingAnchor);
}

void CWingCondDlg::OnReset() {
  // The pages are read first because ShowPages rewrites both of them; this keeps edits on the
  // other shared page. Slope reset applies to every wing's row, and live-load reset only to the
  // live load.
  if (page_ == kWingSlopeTab || page_ == kWingLiveTab) {
    // The pages are shared by the four wings; the slope page resets all of them.
    ReadPages();
    if (page_ == kWingSlopeTab) {
      for (WingSlopeRecord& r : m_slope) InitWingSlope(r);
    } else {
      InitWingLiveLoad(m_liveLoad, 0);
    }
    ShowPages();
    return;
  }
  // The controls are read so the other fields of the record are current; InitWingCond then resets
  // only the wing that is shown.
  ReadControls();
  InitWingCond(m_data[current_], 0);
  ShowValues();
}

int CWingCondDlg::SaveAndClose(int endCode) {
  if (endCode == kIdOk) {
    // The wing controls are read only when a wing tab is on top. The shared pages are always read,
    // which does nothing in the guide layout.
    if (page_ < kWingCount) ReadControls();
    ReadPages();
    for (int w = 0; w < kWingCount; ++w) {
      std::string message, caption;
      // The last argument selects the NEXCO rules (1) or the guide rules (0).
      const int id = CheckWingConditions(m_data[w], message, caption, nexco_ ? 1 : 0);
      if (id == 0) continue;
      // The failing wing's fields are shown (also when a shared page was on top) and the
      // failing one takes the focus.
      if (page_ != w) SelectWing(w);
      Warn(message, caption, id);
      return 0;
    }
    if (nexco_ && !ValidatePages()) return 0;
    // The shared pages are compared byte by byte, and any change in them counts as a change to the
    // results.
    bool results = nexco_ && (std::memcmp(m_slope, slopeAtInit_, sizeof m_slope) != 0 ||
                              std::memcmp(&m_liveLoad, &liveAtInit_, sizeof m_liveLoad) != 0);
    bool modified = false;
    for (int w = 0; w < kWingCount; ++w) {
      const WingCondRecord& a = m_data[w];
      const WingCondRecord& b = m_dataAtInit[w];
      if (ResultFieldsDiffer(a, b)) results = true;
      // The title and the print switches change what is printed, not the results.
      if (std::strncmp(a.Title, b.Title, kTitleSize) != 0 || a.OutputRoot != b.OutputRoot ||
          a.OutputHaunchEnd != b.OutputHaunchEnd)
        modified = true;
    }
    // A change to the results takes precedence. A title or print-switch change only marks the
    // document modified, and only when no result change occurred.
    if (results)
      InvalidateWing();
    else if (modified)
      MarkModified();
  }
  EndDialog(endCode);
  return 1;
}

// A refused condition of the wing shown, or a value of the embankment or live-load page: that
// page, then the control or the wing's embankment cell.
void CWingCondDlg::FocusField(const FieldFocus& f) {
  // A field on a shared page first brings that page to the top.
  if (nexco_ && (f.page == kWingSlopeTab || f.page == kWingLiveTab)) SelectPage(f.page);
  if (nexco_ && f.page == kWingSlopeTab && f.item == IdcWingSlopeGrid && f.row >= 0) {
    SetFocusItem(IdcWingSlopeGrid);
    // The column is clamped to 1..3 and the row to a wing, then shifted past the header row. For
    // example, row 0 and column 5 land on cell (3, 1).
    slopeGrid_->Controller().GoToCell(std::clamp(f.col, 1, 3), std::clamp(f.row, 0, kWingCount - 1) + 1);
    slopeGrid_->Refresh();
    return;
  }
  // Wing fields, and any field of the guide layout, are focused by the base class.
  CBoxInputDlg::FocusField(f);
}

}  // namespace vek
