/*
 * Implements the stress-check method dialog, which edits a copy of the check conditions (m_data.c)
 * and the stirrup settings (m_data.s). Its detail dialogs for axial force, bar ratio, double
 * reinforcement, check positions and stirrup pitch write straight into that copy, and only on OK.
 * OnInitDialog fills the controls, applies the enabling rules, reads the controls back and
 * snapshots the result as m_dataAtInit. SaveAndClose reads the controls, validates the shear
 * selection, the check positions and the stirrup pitches, fills per-member arrays for uniform
 * modes, and invalidates box results only when a record differs byte for byte from the snapshot.
 * ﾘｾｯﾄ reads from the standard defaults tables and 条件保存 writes to them.
 */
#include "dialogs/box/CheckMethodDlg.h"

#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/CheckOptionDlgs.h"
#include "dialogs/box/CheckPosDlg.h"
#include "model/DefaultsFiles.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/StandardDefaults.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

// Layout columns in dialog units: the label, combo and detail-button x positions and widths of the
// bending group, and kRX, the label column of the shear group.
constexpr int kLX = 15, kLW = 82, kCX = 100, kCW = 94, kBX = 198, kBW = 52;
constexpr int kRX = 271;

// Entries with id -1 are frames and labels that the code never addresses.
constexpr ControlTemplate kCheckMethodControls[] = {
    {-1, ControlKind::GroupBox, "曲げ応力度(&M)", 0, 7, 4, 250, 182},
    {-1, ControlKind::Label, "照査位置", 0, kLX, 19, kLW, 12},
    {IdcCmBendPosType, ControlKind::ComboList, "", 0, kCX, 18, kCW, kComboCy},
    {IdcCmBendPosButton, ControlKind::PushButton, "位置指定...", 0, kBX, 17, kBW, 14},
    {-1, ControlKind::Label, "軸力考慮", 0, kLX, 37, kLW, 12},
    {IdcCmAxialMode, ControlKind::ComboList, "", 0, kCX, 36, kCW, kComboCy},
    {IdcCmAxialButton, ControlKind::PushButton, "詳細...", 0, kBX, 35, kBW, 14},
    {IdcCmFullCompBars, ControlKind::CheckBox, "全断面圧縮時図心に鉄筋断面積を考慮する", 0, kLX, 54, 234, 12},
    {IdcCmBendHaunch, ControlKind::CheckBox, "ハンチの影響を考慮する", 0, kLX, 70, 234, 12},
    {-1, ControlKind::Label, "鉄筋比(Ａs'/Ａs)", 0, kLX, 89, kLW, 12},
    {IdcCmRatioMode, ControlKind::ComboList, "", 0, kCX, 88, kCW, kComboCy},
    {IdcCmRatioButton, ControlKind::PushButton, "詳細...", 0, kBX, 87, kBW, 14},
    {-1, ControlKind::Label, "複鉄筋の計算", 0, kLX, 107, kLW, 12},
    {IdcCmDoubleMode, ControlKind::ComboList, "", 0, kCX, 106, kCW, kComboCy},
    {IdcCmDoubleButton, ControlKind::PushButton, "詳細...", 0, kBX, 105, kBW, 14},
    {-1, ControlKind::Label, "２段鉄筋の有効高", 0, kLX, 125, kLW, 12},
    {IdcCmBendDepth2, ControlKind::ComboList, "", 0, kCX, 124, kCW, kComboCy},

    {-1, ControlKind::GroupBox, "せん断応力度(&S)", 0, 263, 4, 310, 182},
    {-1, ControlKind::Label, "照査位置", 0, kRX, 19, 50, 12},
    {IdcCmShearList, ControlKind::ListBox, "", kStyleMultiSelect, 324, 18, 110, 52},
    {IdcCmShearPosButton, ControlKind::PushButton, "位置指定...", 0, 480, 17, 85, 14},
    {IdcCmShearHaunch, ControlKind::CheckBox, "ハンチの影響を考慮する", 0, kRX, 75, 200, 12},
    {-1, ControlKind::Label, "設計法", 0, kRX, 91, 40, 12},
    {IdcCmShearMethod, ControlKind::ComboList, "", 0, 314, 90, 251, kComboCy},
    {-1, ControlKind::Label, "許容応力度の割り増し方法", 0, kRX, 107, 112, 12},
    {IdcCmIncrease, ControlKind::ComboList, "", 0, 386, 106, 179, kComboCy},
    {IdcCmTensionOuter, ControlKind::CheckBox, "照査位置の軸力引張の場合外側の鉄筋を使う", 0, kRX, 123, 250, 12},
    {-1, ControlKind::Label, "２段鉄筋の有効高", 0, kRX, 139, 112, 12},
    {IdcCmShearDepth2, ControlKind::ComboList, "", 0, 386, 138, 179, kComboCy},
    {IdcCmStirrupCalc, ControlKind::CheckBox, "スターラップの計算", 0, kRX, 155, 120, 12},
    {IdcCmStirrupPitch, ControlKind::PushButton, "スターラップ間隔...", 0, 480, 154, 85, 14},
    {IdcCmStirrupRange, ControlKind::CheckBox, "スターラップ補強範囲の計算", 0, kRX, 169, 160, 12},

    {-1, ControlKind::GroupBox, "最小鉄筋量(道示Ⅳ)", 0, 7, 190, 566, 30},
    {IdcCmMinRebarComp, ControlKind::CheckBox,
     "曲げ応力度計算単鉄筋の場合全使用鉄筋As'、0.008A1'に圧縮側鉄筋を含める", 0, kLX, 203, 500, 12},

    {IdcCmReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 228, 46, 14},
    {IdcCmSaveDefaults, ControlKind::PushButton, "条件保存(&W)", 0, 57, 228, 60, 14},
    {IdcCmPrev, ControlKind::PushButton, "前(&<)", 0, 373, 228, 42, 14},
    {IdcCmNext, ControlKind::PushButton, "次(&>)", 0, 419, 228, 42, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 469, 228, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 523, 228, 50, 14},
};

constexpr DialogTemplate kCheckMethodTemplate = {"応力度の照査方法", 580, 260, "ＭＳ Ｐゴシック", 9, 0, kCheckMethodControls};

// Indexed by CurrentStandardRow() in OnSaveDefaults, so that row must stay below
// kDesignStandardCount.
const char* const kStandardNames[kDesignStandardCount] = {
    "カルバート工指針(H11年度)", "標準設計", "NEXCO", "ユーザー設定", "カルバート工指針(H21年度)",
};
const char* const kCheckMethodCellWords[3] = {"単", "２", "３"};
const char* const kWarnCaption = "照査位置";

}  // namespace

// The cell count is clamped to 1..3 because it indexes kCheckMethodCellWords and is passed to the
// detail dialogs; a count of 0 or less shows as a single box.
CCheckMethodDlg::CCheckMethodDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kCheckMethodTemplate, host, {IdcCmPrev, IdcCmNext, IdcCmReset}),
      cells_(GetCellCount()),
      standard_(GetDesignStandard(0)) {
  if (cells_ < 1) cells_ = 1;
  if (cells_ > 3) cells_ = 3;
}

// The previous screen depends on optD.AnchorMethod: below 2 it is the anchorage dialog, otherwise
// the rebar arrangement.
int CCheckMethodDlg::PrevCommand() { return optD.AnchorMethod < 2 ? boxcmd::kAnchorCond : boxcmd::kRebarArrange; }
int CCheckMethodDlg::NextCommand() { return boxcmd::kDesignOption; }

void CCheckMethodDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachCombo(IdcCmBendPosType, {"部材端", "ハンチ端＋対角線", "任意位置"}, LoadStr(61592));
  AttachCombo(IdcCmAxialMode, {"考慮する", "考慮しない", "部材毎に設定"}, LoadStr(61593));
  AttachCombo(IdcCmRatioMode, {"全部材 ０.０", "全部材 １.０", "部材毎に設定"}, LoadStr(61594));
  AttachCombo(IdcCmDoubleMode, {"全部材 複鉄筋", "全部材 単鉄筋", "部材毎に設定"}, "");
  AttachCombo(IdcCmBendDepth2, {"最縁部とする", "重心位置とする"}, "２段鉄筋設定時の有効高の算出法を選択します。");
  AttachCombo(IdcCmShearDepth2, {"最縁部とする", "重心位置とする"}, "２段鉄筋設定時の有効高の算出法を選択します。");
  AttachCombo(IdcCmShearMethod,
              {"コンクリートのみでせん断力を負担", "斜引張鉄筋と協同してせん断力を負担(τa1にα含む)",
               "斜引張鉄筋と協同してせん断力を負担(τa1のみ)"},
              LoadStr(61953));
  AttachCombo(IdcCmIncrease,
              {"カルバート工指針(平成11年度)", "NEXCO（平成１１年）", "NEXCO（平成　４年）", "カルバート工指針(平成21年度)"},
              "リストから割り増し方法を選択してください。");
  AttachButton(IdcCmFullCompBars, LoadStr(61601));
  AttachButton(IdcCmBendHaunch, "ハンチの１／３を有効として考慮する場合はチェックしてください。");
  AttachButton(IdcCmShearHaunch, "ハンチの１：３を有効として考慮する場合はチェックしてください。");
  AttachButton(IdcCmBendPosButton, LoadStr(61597));
  AttachButton(IdcCmAxialButton, LoadStr(61598));
  AttachButton(IdcCmRatioButton, LoadStr(61599));
  AttachButton(IdcCmShearPosButton, LoadStr(61600));
  AttachButton(IdcCmStirrupCalc, "スターラップを計算する場合はチェックして下さい。");
  AttachButton(IdcCmStirrupPitch, "スターラップの間隔を入力します。");
  AttachButton(IdcCmStirrupRange, "スターラップの補強範囲を計算する場合はチェックして下さい。");
  AttachButton(IdcCmSaveDefaults, "現在の入力データを初期値として設定します。");
  for (int id : {IdcCmDoubleButton, IdcCmMinRebarComp, IdcCmTensionOuter}) AttachButton(id, "");
  shearList_.Attach(*this, IdcCmShearList);
  SetHint(IdcCmShearList, LoadStr(61595));
  ClearItems(IdcCmShearList);
  // The four shear items are added in the order of the swShearPos flags, so list item i matches
  // flag i.
  for (int i = 0; i < 4; ++i) AddItemString(IdcCmShearList, LoadStr(63028 + i));
  ShowValues();
  EnableStirrups();
  EnableBendHaunch();
  // The minimum-rebar switch follows DesignCond. The outer-bars switch is enabled only for
  // increase methods 1 and 3, and the increase method is disabled for shear method 2. The same
  // rules are applied again whenever those combos change.
  Dialog::EnableItem(IdcCmMinRebarComp, DesignCond.MinRebarCheck == 1);
  Dialog::EnableItem(IdcCmTensionOuter, CurrentItem(IdcCmIncrease) == 1 || CurrentItem(IdcCmIncrease) == 3);
  Dialog::EnableItem(IdcCmIncrease, CurrentItem(IdcCmShearMethod) != 2);
  // What the controls were forced to show (the shear haunch outside the H21 guide, the
  // reinforcement range without stirrups) is the starting point: it is no change of the user's.
  ReadControls();
  // The snapshot also holds the detail-dialog arrays, so a change made only through a detail
  // button is still caught by SaveAndClose's comparison.
  m_dataAtInit = m_data;
}

void CCheckMethodDlg::ShowValues() {
  const CndCRecord& c = m_data.c;
  SetCurrentItem(IdcCmBendPosType, c.BendPosType);
  SetCurrentItem(IdcCmAxialMode, c.AxialMode);
  SetCurrentItem(IdcCmRatioMode, c.RatioMode);
  SetCurrentItem(IdcCmShearMethod, c.ShearMethod);
  SetCurrentItem(IdcCmIncrease, c.IncreaseMethod);
  SetCurrentItem(IdcCmBendDepth2, c.BendDepth2);
  SetCurrentItem(IdcCmShearDepth2, c.ShearDepth2);
  int sum = 0;
  for (int m = 0; m < Members(); ++m) sum += c.swFukuTekkin[m];
  // The double-bar mode is derived from the per-member flags: all 0 selects item 0, a sum equal to
  // the member count selects item 1, and a mixture selects item 2. Example: flags 1,1,0,1 over
  // four members sum to 3 and show item 2.
  SetCurrentItem(IdcCmDoubleMode, sum == 0 ? 0 : sum == Members() ? 1 : 2);
  // A fully compressed section is always the transformed section with its bars: the switch
  // is shown on and fixed; the stored field stays as it was read.
  SetItemCheck(IdcCmFullCompBars, 1);
  Dialog::EnableItem(IdcCmFullCompBars, false);
  SetItemCheck(IdcCmBendHaunch, c.BendHaunch != 0);
  SetItemCheck(IdcCmShearHaunch, c.ShearHaunch != 0);
  SetItemCheck(IdcCmMinRebarComp, c.MinRebarCompBars != 0);
  SetItemCheck(IdcCmTensionOuter, c.TensionOuterBars != 0);
  // Outside the H21 standard the shear haunch is forced off and disabled, whatever the record
  // holds.
  if (standard_ != StandardH21) {
    SetItemCheck(IdcCmShearHaunch, 0);
    Dialog::EnableItem(IdcCmShearHaunch, false);
  }
  for (int i = 0; i < 4; ++i) SetItemSelected(IdcCmShearList, i, c.swShearPos[i] != 0);
  EnableButtons();
  SetItemCheck(IdcCmStirrupCalc, m_data.s.StirrupCalc != 0);
  SetItemCheck(IdcCmStirrupRange, m_data.s.StirrupRange != 0);
}

void CCheckMethodDlg::EnableButtons() {
  // The position buttons also need an existing box shape; the axial, ratio and double buttons are
  // enabled only in mode 2.
  const bool shape = HasBoxShape() == 1;
  Dialog::EnableItem(IdcCmBendPosButton, CurrentItem(IdcCmBendPosType) == 2 && shape);
  Dialog::EnableItem(IdcCmAxialButton, CurrentItem(IdcCmAxialMode) == 2);
  Dialog::EnableItem(IdcCmRatioButton, CurrentItem(IdcCmRatioMode) == 2);
  Dialog::EnableItem(IdcCmDoubleButton, CurrentItem(IdcCmDoubleMode) == 2);
  Dialog::EnableItem(IdcCmShearPosButton, ShearListHas(ShearArbitrary) && shape);
}

bool CCheckMethodDlg::ShearListHas(int item) const { return IsItemSelected(IdcCmShearList, item); }

void CCheckMethodDlg::EnableStirrups() {
  // Turning the stirrup calculation off also clears the reinforcement-range check, so the range
  // cannot be read back as on without the calculation.
  const bool on = ItemCheck(IdcCmStirrupCalc) != 0;
  if (!on) SetItemCheck(IdcCmStirrupRange, 0);
  Dialog::EnableItem(IdcCmStirrupRange, on);
  Dialog::EnableItem(IdcCmStirrupPitch, on);
}

void CCheckMethodDlg::EnableBendHaunch() {
  // The bending haunch switch is disabled while the positions are the haunch ends with diagonals
  // (item 1).
  Dialog::EnableItem(IdcCmBendHaunch, CurrentItem(IdcCmBendPosType) != 1);
}

// Methods 1 and 3 turn the outer-bar switch on and enable it, and any other method turns it off
// and disables it, so each change overwrites the user's earlier tick.
void CCheckMethodDlg::OnIncreaseChanged() {
  const int method = CurrentItem(IdcCmIncrease);
  const bool outer = method == 1 || method == 3;
  SetItemCheck(IdcCmTensionOuter, outer ? 1 : 0);
  Dialog::EnableItem(IdcCmTensionOuter, outer);
}

// Shear methods 1 and 2 switch the stirrup calculation on, and method 0 switches it off; method 2
// also disables the increase method.
void CCheckMethodDlg::OnShearMethodChanged() {
  const int method = CurrentItem(IdcCmShearMethod);
  SetItemCheck(IdcCmStirrupCalc, method == 1 || method == 2 ? 1 : 0);
  EnableStirrups();
  Dialog::EnableItem(IdcCmIncrease, method != 2);
}

// Selection changes and clicks handled here return early; everything else, including 前, 次, ﾘｾｯﾄ
// and OK, goes to CBoxInputDlg::OnCommand.
void CCheckMethodDlg::OnCommand(int id, int code) {
  if (code == kNotifySelChange) {
    switch (id) {
      case IdcCmBendPosType:
        EnableButtons();
        EnableBendHaunch();
        return;
      case IdcCmAxialMode:
      case IdcCmRatioMode:
      case IdcCmDoubleMode:
      case IdcCmShearList:
        EnableButtons();
        return;
      case IdcCmShearMethod:
        OnShearMethodChanged();
        return;
      case IdcCmIncrease:
        OnIncreaseChanged();
        return;
      default:
        break;
    }
  }
  if (code == kNotifyClicked) {
    switch (id) {
      case IdcCmStirrupCalc:
        EnableStirrups();
        return;
      case IdcCmBendPosButton:
        OpenPositionEditor(1);
        return;
      case IdcCmShearPosButton:
        OpenPositionEditor(2);
        return;
      case IdcCmAxialButton: {
        // Each detail dialog works on a copy of its array sized by the sub-dialog's own member,
        // which must match the record field, and the result is copied back only on OK.
        CAxialForceDlg dlg(this, cells_);
        std::memcpy(dlg.m_data, m_data.c.swAxial, sizeof dlg.m_data);
        if (dlg.RunModal() == kIdOk) std::memcpy(m_data.c.swAxial, dlg.m_data, sizeof dlg.m_data);
        return;
      }
      case IdcCmRatioButton: {
        CRebarRatioDlg dlg(this, cells_, 0);
        std::memcpy(dlg.m_data[0], m_data.c.RatioM, sizeof dlg.m_data[0]);
        if (dlg.RunModal() == kIdOk) std::memcpy(m_data.c.RatioM, dlg.m_data[0], sizeof dlg.m_data[0]);
        return;
      }
      case IdcCmDoubleButton: {
        CDoubleRebarDlg dlg(this, cells_);
        std::memcpy(dlg.m_data, m_data.c.swFukuTekkin, sizeof dlg.m_data);
        if (dlg.RunModal() == kIdOk) std::memcpy(m_data.c.swFukuTekkin, dlg.m_data, sizeof dlg.m_data);
        return;
      }
      case IdcCmStirrupPitch:
        OpenStirrupPitch();
        return;
      case IdcCmSaveDefaults:
        OnSaveDefaults();
        return;
      default:
        break;
    }
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CCheckMethodDlg::OpenPositionEditor(int mode) {
  // Without a box shape the editor is refused with a warning. Otherwise mode 1 edits BendPos and
  // mode 2 edits ShearPos, each written back only on OK.
  if (HasBoxShape() != 1) {
    Warn("断面寸法が入力されておりません。", "応力度の照査位置", 0);
    return;
  }
  CCheckPosDlg dlg(mode, this);
  dlg.m_caption = std::string(kCheckMethodCellWords[cells_ - 1]) +
                  (mode == 1 ? "連ﾎﾞｯｸｽの曲げ応力度照査位置" : "連ﾎﾞｯｸｽのせん断応力度照査位置");
  double* positions = mode == 1 ? m_data.c.BendPos : m_data.c.ShearPos;
  std::memcpy(dlg.m_data, positions, sizeof dlg.m_data);
  if (dlg.RunModal() == kIdOk) std::memcpy(positions, dlg.m_data, sizeof dlg.m_data);
}

// Returns the pitch dialog's end code; ValidateInput also opens it after a bad pitch so the user
// can correct it.
int CCheckMethodDlg::OpenStirrupPitch() {
  CStirrupPitchDlg dlg(this);
  std::memcpy(dlg.m_data, m_data.s.StirrupPitch, sizeof dlg.m_data);
  const int result = dlg.RunModal();
  if (result == kIdOk) std::memcpy(m_data.s.StirrupPitch, dlg.m_data, sizeof dlg.m_data);
  return result;
}

// The per-member double flags are written only for a uniform mode (0 or 1); in mode 2 the flags
// set through the detail dialog stay. The axial and ratio arrays are filled later, in
// SaveAndClose.
void CCheckMethodDlg::ReadControls() {
  CndCRecord& c = m_data.c;
  c.BendPosType = CurrentItem(IdcCmBendPosType);
  c.AxialMode = CurrentItem(IdcCmAxialMode);
  c.RatioMode = CurrentItem(IdcCmRatioMode);
  c.ShearMethod = CurrentItem(IdcCmShearMethod);
  c.IncreaseMethod = CurrentItem(IdcCmIncrease);
  c.BendDepth2 = CurrentItem(IdcCmBendDepth2);
  c.ShearDepth2 = CurrentItem(IdcCmShearDepth2);
  const int doubleMode = CurrentItem(IdcCmDoubleMode);
  if (doubleMode == 0 || doubleMode == 1)
    for (int m = 0; m < Members(); ++m) c.swFukuTekkin[m] = doubleMode;
  c.BendHaunch = ItemCheck(IdcCmBendHaunch) ? 1 : 0;
  c.ShearHaunch = ItemCheck(IdcCmShearHaunch) ? 1 : 0;
  c.MinRebarCompBars = ItemCheck(IdcCmMinRebarComp) ? 1 : 0;
  c.TensionOuterBars = ItemCheck(IdcCmTensionOuter) ? 1 : 0;
  for (int i = 0; i < 4; ++i) c.swShearPos[i] = ShearListHas(i) ? 1 : 0;
  m_data.s.StirrupCalc = ItemCheck(IdcCmStirrupCalc) ? 1 : 0;
  m_data.s.StirrupRange = ItemCheck(IdcCmStirrupRange) ? 1 : 0;
}

// At most two positions may be chosen, two only when one of them is ShearAtJoint, and at least
// one. Example: ShearAt2d with ShearAtHalfH is refused, while ShearAtJoint with ShearAt2d passes.
int CCheckMethodDlg::ValidateShearList() {
  int chosen = 0;
  for (int i = 0; i < 4; ++i) chosen += m_data.c.swShearPos[i] != 0;
  const char* text = nullptr;
  if (chosen >= 3)
    text = "せん断応力度の照査位置は２個以内にしてください。";
  else if (chosen == 2 && !m_data.c.swShearPos[ShearAtJoint])
    text = "照査位置を２個選択する場合は、必ず\"隅角部節点\"を選択してください。";
  else if (chosen == 0)
    text = "せん断応力度の照査位置を選択してください。";
  if (!text) return 1;
  Warn(text, kWarnCaption, IdcCmShearList);
  return 0;
}

int CCheckMethodDlg::ValidateInput() {
  if (!ValidateShearList()) return 0;
  // Without a box shape no positions can be computed, so only the shear list is checked.
  if (HasBoxShape() != 1) return 1;
  const CndCRecord& c = m_data.c;
  double positions[kEndSections] = {};
  int row = 0;
  std::string message, field;
  // The bending positions checked are the member faces for type 0, the haunch ends for type 1, or
  // the stored arbitrary positions otherwise.
  if (c.BendPosType == 0)
    FacePositions(positions);
  else if (c.BendPosType == 1)
    HaunchEndPositions(positions);
  else
    std::memcpy(positions, c.BendPos, sizeof positions);
  if (CheckCheckPositions(positions, row, message, field, 1) != 0) {
    // Where the haunch ends and diagonals would pass (they lie beyond the rigid zones that
    // catch the member ends), the message names that choice as the way out.
    std::string advice = "\n\n設定された曲げ応力度照査位置を任意位置で確認してください。";
    double haunchEnds[kEndSections] = {};
    HaunchEndPositions(haunchEnds);
    int otherRow = 0;
    std::string otherMessage, otherField;
    // The alternative advice is offered only when the type is not already the haunch ends and the
    // haunch-end positions pass the same check.
    if (c.BendPosType != 1 && CheckCheckPositions(haunchEnds, otherRow, otherMessage, otherField, 1) == 0)
      advice = "\n\n照査位置を「ハンチ端＋対角線」にするか、設定された曲げ応力度照査位置を任意位置で確認してください。";
    Warn(message + advice, "曲げ応力度", IdcCmBendPosType);
    return 0;
  }
  const char* advice = nullptr;
  // Only one shear position set is checked: the first selected of 2d, h/2 and arbitrary, in that
  // order.
  if (c.swShearPos[ShearAt2d]) {
    TwoDPositions(positions);
    advice = "\n\n２ｄ位置のせん断応力度の照査位置を任意位置で確認してください。";
  } else if (c.swShearPos[ShearAtHalfH]) {
    HalfHeightPositions(positions);
    advice = "\n\nｈ／２位置のせん断応力度の照査位置を任意位置で確認してください。";
  } else if (c.swShearPos[ShearArbitrary]) {
    std::memcpy(positions, c.ShearPos, sizeof positions);
    advice = "\n\n任意位置のせん断応力度の照査位置を確認してください。";
  } else {
    return 1;  // the corner node alone needs no positions
  }
  if (CheckCheckPositions(positions, row, message, field, 2) != 0) {
    Warn(message + advice, "せん断応力度", IdcCmShearList);
    return 0;
  }
  // Each pitch must lie in 5..999 within InRangeTol's tolerance. At the first bad pitch the pitch
  // dialog opens, and the dialog stays open even if the user corrects the pitches there.
  if (m_data.s.StirrupCalc == 1)
    for (double pitch : m_data.s.StirrupPitch)
      if (!InRangeTol(pitch, 5.0, 999.0)) {
        Ask("スターラップ間隔に不正な入力があります。", {}, kBoxOk);
        OpenStirrupPitch();
        return 0;
      }
  return 1;
}

int CCheckMethodDlg::SaveAndClose(int endCode) {
  ReadControls();
  if (!ValidateInput()) return 0;
  CndCRecord& c = m_data.c;
  const CndCRecord& init = m_dataAtInit.c;
  // The adjustments run only when the conditions record changed. Leaving arbitrary bending
  // positions zeroes BendPos. Axial mode 0 sets every flag to 1 and mode 1 sets them to 0. Ratio
  // mode 0 sets every ratio to 0.0 and mode 1 to 1.0. Deselecting the arbitrary shear item zeroes
  // ShearPos.
  if (std::memcmp(&c, &init, sizeof c) != 0) {
    if (c.BendPosType != init.BendPosType && init.BendPosType == 2) std::memset(c.BendPos, 0, sizeof c.BendPos);
    if (c.AxialMode == 0 || c.AxialMode == 1)
      for (int& flag : c.swAxial) flag = c.AxialMode == 0 ? 1 : 0;
    if (c.RatioMode == 0 || c.RatioMode == 1)
      for (double& ratio : c.RatioM) ratio = c.RatioMode == 0 ? 0.0 : 1.0;
    if (init.swShearPos[ShearArbitrary] && !c.swShearPos[ShearArbitrary]) std::memset(c.ShearPos, 0, sizeof c.ShearPos);
    InvalidateBox(BoxChangeResults);
  }
  // A stirrup change alone also invalidates the box results.
  if (std::memcmp(&m_data.s, &m_dataAtInit.s, sizeof m_data.s) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

// Defaults come from the document's table row for the current standard when those tables are
// ready, otherwise from InitCndC, and CopyCndCDefaults chooses which fields are taken. m_data.s is
// not reset, but OnShearMethodChanged then sets the calculation check from the shear method.
void CCheckMethodDlg::OnReset() {
  CndCRecord defaults{};
  const StandardDefaults* tables = Host().doc ? &Host().doc->Defaults : nullptr;
  if (tables && tables->StandardTablesReady)
    defaults = tables->Tables.CndC[CurrentStandardRow()];
  else
    InitCndC(defaults);
  CopyCndCDefaults(m_data.c, defaults);
  ShowValues();
  EnableStirrups();
  EnableBendHaunch();
  OnShearMethodChanged();
}

// Asks first, then validates only the shear list before overwriting the standard's row in the
// document's tables and writing the defaults file to m_defaultsFolder. Without a document nothing
// is saved. The in-memory row keeps the new values even when the write fails.
void CCheckMethodDlg::OnSaveDefaults() {
  const int row = CurrentStandardRow();
  const std::string question = std::string(kStandardNames[row]) + "の初期値を変更します。\n\nよろしいですか？";
  if (Ask(question, {}, kBoxYesNo) != kAnswerYes) return;
  ReadControls();
  if (!ValidateShearList()) return;
  if (!Host().doc) return;
  StandardDefaultTablesRecord& tables = Host().doc->Defaults.Tables;
  CopyCndCDefaults(tables.CndC[row], m_data.c);
  tables.Stirrup[row] = m_data.s;
  std::string reason;
  if (!WriteDefaultsFile(tables, m_defaultsFolder, &reason))
    Warn(std::string(kDefaultsFileName) + " を書き込めませんでした。\n" + reason + "。", "条件保存", 0);
}

}  // namespace vek
