/*
 * The design-conditions dialog lays out its controls from a static template and fills the lists
 * from m_data. Its command handler keeps the wing standard and the longitudinal foundation in step
 * with the body standard and support type. On OK, SaveAndClose validates the combinations straight
 * from the controls, then reads them into m_data, then asks the confirming questions. Only after
 * those does it compare m_data with m_dataAtInit, setting the change flags and invalidating the
 * dependent results. Because of that order, a refused check or a declined question keeps the
 * dialog open with nothing invalidated.
 */
#include "dialogs/box/DesignCondDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/BoxInputCommands.h"
#include "model/CheckMethod.h"
#include "model/DocumentCore.h"
#include "model/LoadInputTLoad.h"
#include "model/StringTable.h"
#include "platform/core/Encoding.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

// Two columns of label + list; the standards and foundations in their groups on top.
constexpr int kLabelW = 56;
// Each list starts 58 units right of its label (65 − 7 and 257 − 199), so the two columns line up.
// The right list ends at 257 + 124 = 381, which leaves a 7-unit margin in the 388-wide dialog.
constexpr int kComboW = 124;
constexpr int kLeftLabel = 7, kLeftCombo = 65;
constexpr int kRightLabel = 199, kRightCombo = 257;

// Group boxes span 7 .. 388, a width of 257 + 124 + 7 − 7 = 381. Labels inside a group are
// indented 8 and shortened by 8, so they still end where the list starts. The title edit runs from
// 65 to 381, a width of 316. The units list and the Prev button are created disabled.
constexpr ControlTemplate kDesignCondControls[] = {
    {-1, ControlKind::Label, "ﾀｲﾄﾙ(&T)", 0, kLeftLabel, 7, kLabelW, 12},
    {IdcCondTitle, ControlKind::Edit, "", 0, kLeftCombo, 7, kRightCombo + kComboW - kLeftCombo, 12},
    {-1, ControlKind::GroupBox, "適用基準(&K)", 0, kLeftLabel, 24, kRightCombo + kComboW + 7 - kLeftLabel, 30},
    {-1, ControlKind::Label, "本体部", 0, kLeftLabel + 8, 36, kLabelW - 8, 12},
    {IdcCondStandard, ControlKind::ComboList, "", 0, kLeftCombo, 36, kComboW, kComboCy},
    {-1, ControlKind::Label, "ウィング", 0, kRightLabel, 36, kLabelW, 12},
    {IdcCondWingStandard, ControlKind::ComboList, "", 0, kRightCombo, 36, kComboW, kComboCy},
    {-1, ControlKind::GroupBox, "基礎形式(&B)", 0, kLeftLabel, 58, kRightCombo + kComboW + 7 - kLeftLabel, 30},
    {-1, ControlKind::Label, "断面方向", 0, kLeftLabel + 8, 70, kLabelW - 8, 12},
    {IdcCondSupport, ControlKind::ComboList, "", 0, kLeftCombo, 70, kComboW, kComboCy},
    {-1, ControlKind::Label, "縦方向", 0, kRightLabel, 70, kLabelW, 12},
    {IdcCondLongFound, ControlKind::ComboList, "", 0, kRightCombo, 70, kComboW, kComboCy},
    {-1, ControlKind::Label, "構造形式(&Z)", 0, kLeftLabel, 95, kLabelW, 12},
    {IdcCondCells, ControlKind::ComboList, "", 0, kLeftCombo, 95, kComboW, kComboCy},
    {-1, ControlKind::Label, "剛域考慮(&G)", 0, kRightLabel, 95, kLabelW, 12},
    {IdcCondRigid, ControlKind::ComboList, "", 0, kRightCombo, 95, kComboW, kComboCy},
    {-1, ControlKind::Label, "踏掛版(&F)", 0, kLeftLabel, 112, kLabelW, 12},
    {IdcCondApproach, ControlKind::ComboList, "", 0, kLeftCombo, 112, kComboW, kComboCy},
    {-1, ControlKind::Label, "ｻｲﾛ土圧(&S)", 0, kRightLabel, 112, kLabelW, 12},
    {IdcCondSilo, ControlKind::ComboList, "", 0, kRightCombo, 112, kComboW, kComboCy},
    {-1, ControlKind::Label, "最小鉄筋量(&M)", 0, kLeftLabel, 129, kLabelW, 12},
    {IdcCondMinRebar, ControlKind::ComboList, "", 0, kLeftCombo, 129, kComboW, kComboCy},
    {-1, ControlKind::Label, "最大鉄筋量(&A)", 0, kRightLabel, 129, kLabelW, 12},
    {IdcCondMaxRebar, ControlKind::ComboList, "", 0, kRightCombo, 129, kComboW, kComboCy},
    {-1, ControlKind::Label, "浮き上がり(&R)", 0, kLeftLabel, 146, kLabelW, 12},
    {IdcCondUplift, ControlKind::ComboList, "", 0, kLeftCombo, 146, kComboW, kComboCy},
    {-1, ControlKind::Label, "単位系(&U)", 0, kRightLabel, 146, kLabelW, 12},
    {IdcCondUnits, ControlKind::ComboList, "", kStyleDisabled, kRightCombo, 146, kComboW, kComboCy},
    {IdcCondPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 163, 172, 50, 14},
    {IdcCondNext, ControlKind::PushButton, "次(&>)", 0, 217, 172, 50, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 277, 172, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 331, 172, 50, 14},
};

// The dialog is 388 × 204 dialog units, and every control position above is relative to that
// frame.
constexpr DialogTemplate kDesignCondTemplate = {"設計条件", 388, 204, "ＭＳ Ｐゴシック", 9, 0, kDesignCondControls};

// The groups of CellCountResetGroup, bit by bit, as their dialogs are titled.
constexpr const char* kCellResetGroupNames[kCellResetGroupCount] = {
    "断面寸法", "剛域寸法", "ﾓｰﾒﾝﾄｼﾌﾄ量", "地盤バネ", "支点バネ", "フレームデータの変更",
    "検討荷重ケース", "活荷重", "任意死荷重", "内水位", "使用鉄筋（隅角部・支間部）"};

// The question before a cell-count change: the groups of entered data it starts over, listed
// under the first line and wrapped within its width, then the question itself.
std::string CellCountQuestion(int groups) {
  const std::string head = "構造形式を変更すると次のデータが初期化されます。";
  const std::string indent = "　", comma = "、";
  std::string text = head, line;
  for (int g = 0; g < kCellResetGroupCount; ++g) {
    // Bit g of groups selects kCellResetGroupNames[g], so the bit order must match the table's
    // order.
    if (!(groups & (1 << g))) continue;
    const std::string name = kCellResetGroupNames[g];
    if (!line.empty() && line.size() + comma.size() + name.size() > head.size()) {
      text += "\n" + line + comma;
      line.clear();
    } else if (!line.empty()) {
      line += comma;
    }
    if (line.empty()) line = indent;
    line += name;
  }
  // When no bit is set, line stays empty and the question follows an empty line.
  return text + "\n" + line + "\nよろしいですか？";
}

}  // namespace

// The third id slot is 0 here, where the options dialog passes its reset button there, so this
// dialog has no reset.
CDesignCondDlg::CDesignCondDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kDesignCondTemplate, host, {IdcCondPrev, IdcCondNext, 0}) {}

// Next leads to the box dimensions. No PrevCommand is defined, and the Prev button is created
// disabled.
int CDesignCondDlg::NextCommand() { return boxcmd::kDimBox; }

void CDesignCondDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  title_.Attach(*this, IdcCondTitle);
  char hint[128];
  // String-table entry 65007 is used as a printf format with the longest title, kTitleSize − 1,
  // leaving one byte for the terminator. The text is cut at 128 bytes.
  std::snprintf(hint, sizeof hint, LoadStr(65007).c_str(), kTitleSize - 1);
  SetHint(IdcCondTitle, hint);
  // The list index is CellCount − 1, so 1 .. 3 cells map to items 0 .. 2. ReadControls adds the 1
  // back.
  AttachCombo(IdcCondCells, {"１連ボックス", "２連ボックス", "３連ボックス"}, LoadStr(61518));
  AttachCombo(IdcCondStandard,
              {"カルバート工指針(H11年度)", "標準設計", "NEXCO", "ユーザー設定", "カルバート工指針(H21年度)"},
              LoadStr(61517));
  AttachCombo(IdcCondWingStandard,
              {"カルバート工指針(H11年度)", "標準設計", "NEXCO", "ユーザー設定", "カルバート工指針(H21年度)"},
              "選択肢 [カルバート工指針(H11年度)] [標準設計] [NEXCO]  [カルバート工指針(H21年度)]");
  AttachCombo(IdcCondSupport, {"直接基礎", "バネ基礎", "杭基礎"}, LoadStr(61519));
  // This list has two items, while LongFoundation is stored as 1 or 2. ShowValues and ReadControls
  // convert between the two.
  AttachCombo(IdcCondLongFound, {"バネ基礎", "杭基礎"}, "選択肢 [バネ基礎] [杭基礎]");
  AttachCombo(IdcCondRigid, {"しない", "する"}, LoadStr(61520));
  AttachCombo(IdcCondUnits, {"SI単位系", "従来単位系"}, LoadStr(61521));
  AttachCombo(IdcCondApproach, {"設置する", "設置しない"}, "踏掛版を設置するかどうか選択します。");
  AttachCombo(IdcCondSilo, {"計算しない", "計算する"}, "サイロ土圧の計算を行うかどうか選択します。");
  AttachCombo(IdcCondMinRebar, {"照査しない", "道示Ⅳ(H14年3月)", "ｺﾝｸﾘｰﾄ標準示方書(2002年)"},
              "最小鉄筋量の照査を行うかどうか選択します。");
  AttachCombo(IdcCondMaxRebar, {"照査しない", "カルバート工指針(H21年度)"},
              "最大鉄筋量の照査を行うかどうか選択します。");
  AttachCombo(IdcCondUplift, {"検討しない", "水路工", "共同溝"}, "浮き上がりの検討を行うかどうか選択します。");
  ShowValues();
  // Taken after ShowValues, so a value it forces never counts as a change.
  m_dataAtInit = m_data;
  SetFocusItem(FirstTabStop());
}

void CDesignCondDlg::ShowValues() {
  // A project whose host allows only one unit system (0 or 1) has that system forced into m_data.
  // With 2, the stored one stays. ReadControls never reads UnitSystem back, so the forced value is
  // the one that is kept.
  if (Host().allowedUnits == 0 || Host().allowedUnits == 1) m_data.UnitSystem = Host().allowedUnits;
  char title[kTitleSize];
  // The stored title may fill all kTitleSize bytes, so the text is shown from a terminated local
  // copy.
  std::memcpy(title, m_data.Title, kTitleSize);
  title[kTitleSize - 1] = '\0';
  title_.SetText(title, "%50s");
  SetCurrentItem(IdcCondCells, m_data.CellCount - 1);
  SetCurrentItem(IdcCondStandard, m_data.BodyStandard);
  SetCurrentItem(IdcCondWingStandard, m_data.WingStandard);
  SetCurrentItem(IdcCondSupport, m_data.SupportType);
  // LongFoundation 2 shows 杭基礎 (item 1), and any other value shows バネ基礎. A non-zero RigidZone
  // shows する.
  SetCurrentItem(IdcCondLongFound, m_data.LongFoundation == 2 ? 1 : 0);
  SetCurrentItem(IdcCondRigid, m_data.RigidZone != 0 ? 1 : 0);
  SetCurrentItem(IdcCondUnits, m_data.UnitSystem);
  // The approach list is ordered 設置する, 設置しない, so a non-zero ApproachSlabOn selects item 0.
  SetCurrentItem(IdcCondApproach, m_data.ApproachSlabOn != 0 ? 0 : 1);
  SetCurrentItem(IdcCondSilo, m_data.SiloPressureOn);
  SetCurrentItem(IdcCondMinRebar, m_data.MinRebarCheck);
  SetCurrentItem(IdcCondMaxRebar, m_data.MaxRebarCheck);
  SetCurrentItem(IdcCondUplift, m_data.UpliftCheck);
  // The units list is shown only. It is disabled again after its item is set, whatever the
  // template said.
  Dialog::EnableItem(IdcCondUnits, false);
}

void CDesignCondDlg::OnCommand(int id, int code) {
  if (code == kNotifySelChange) {
    // A new body standard is copied to the wing list, except that ユーザー設定 sets the wing to H11. The
    // early return skips the base handler for this notification.
    if (id == IdcCondStandard) {
      const int standard = CurrentItem(IdcCondStandard);
      SetCurrentItem(IdcCondWingStandard, standard == StandardUser ? StandardH11 : standard);
      return;
    }
    if (id == IdcCondSupport) {
      // 杭基礎 across the box (item 2) selects 杭基礎 along it (item 1). 直接基礎 and バネ基礎 both select バネ基礎.
      SetCurrentItem(IdcCondLongFound, CurrentItem(IdcCondSupport) == 2 ? 1 : 0);
      return;
    }
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CDesignCondDlg::ReadControls() {
  // Zeroing the whole buffer first leaves zeros after the text, so the byte comparison with
  // strncmp in SaveAndClose sees only real differences.
  std::memset(m_data.Title, 0, kTitleSize);
  CopyToBuffer(m_data.Title, kTitleSize, title_.GetText());
  m_data.CellCount = CurrentItem(IdcCondCells) + 1;
  m_data.BodyStandard = CurrentItem(IdcCondStandard);
  m_data.SupportType = CurrentItem(IdcCondSupport);
  m_data.RigidZone = CurrentItem(IdcCondRigid) != 0 ? 1 : 0;
  // These are the inverses of the ShowValues mappings: item 0 stores ApproachSlabOn 1, and list
  // item 1 stores LongFoundation 2.
  m_data.ApproachSlabOn = CurrentItem(IdcCondApproach) == 0 ? 1 : 0;
  m_data.WingStandard = CurrentItem(IdcCondWingStandard);
  m_data.LongFoundation = CurrentItem(IdcCondLongFound) == 1 ? 2 : 1;
  m_data.SiloPressureOn = CurrentItem(IdcCondSilo);
  m_data.UpliftCheck = CurrentItem(IdcCondUplift);
  m_data.MinRebarCheck = CurrentItem(IdcCondMinRebar);
  m_data.MaxRebarCheck = CurrentItem(IdcCondMaxRebar);
}

// This runs before ReadControls, so every check reads the controls rather than m_data.
int CDesignCondDlg::ValidateInput() {
  const bool approach = CurrentItem(IdcCondApproach) == 0;
  // The question is asked only once per dialog. Once agreed, m_clearOffAxisNodal stays 1, so a
  // later failed check and a second OK do not ask again. Declining keeps the dialog open.
  if (approach && optD.OffAxisAsNodal != 0 && !m_clearOffAxisNodal) {
    if (Ask("踏掛版を設置する場合は節点集中荷重を考慮できません。　\n節点集中荷重を考慮しないに設定しますがよろしいですか？　",
            "踏掛版", kBoxIconQuestion | kBoxYesNo) != kAnswerYes)
      return 0;
    m_clearOffAxisNodal = 1;
  }
  const int standard = CurrentItem(IdcCondStandard);
  // Item 1 of the max-rebar list, the H21 check, is refused for any other body standard, and the
  // focus goes to that list.
  if (CurrentItem(IdcCondMaxRebar) == 1 && standard != StandardH21) {
    Warn("最大鉄筋量の照査はカルバート工指針(H21年度)の場合のみ計算できます。", "最大鉄筋量", IdcCondMaxRebar);
    return 0;
  }
  // Only the first failing condition is reported, in this order: more than two cells, then not
  // NEXCO, then no rigid zones, then approach slabs. The focus goes to the control behind it.
  // Example: three cells under NEXCO reports the cell message and focuses the cells list.
  if (CurrentItem(IdcCondSilo) == 1) {
    const char* text = nullptr;
    int focus = 0;
    if (CurrentItem(IdcCondCells) + 1 > 2) {
      text = "サイロ土圧は2連BOX以下でのみ計算できます。";
      focus = IdcCondCells;
    } else if (standard != StandardNexco) {
      text = "サイロ土圧は本体部の適用基準がNEXCOの場合のみ計算できます。";
      focus = IdcCondStandard;
    } else if (CurrentItem(IdcCondRigid) == 0) {
      text = "サイロ土圧は剛域を考慮する場合のみ計算できます。";
      focus = IdcCondRigid;
    } else if (approach) {
      text = "サイロ土圧は踏掛版を設置しない場合のみ計算できます。";
      focus = IdcCondApproach;
    }
    if (text) {
      Warn(text, "サイロ土圧", focus);
      return 0;
    }
  }
  return 1;
}

int CDesignCondDlg::SaveAndClose(int endCode) {
  if (!ValidateInput()) return 0;
  ReadControls();
  // The questions come before any invalidation, so a declined one leaves the results as
  // they were.
  // A cell-count change starts over what is laid out by cell: asked, naming each group, where
  // one of them holds entered data.
  if (m_data.CellCount != m_dataAtInit.CellCount && m_cellChangeLosses != 0 &&
      Ask(CellCountQuestion(m_cellChangeLosses), "変更確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes)
    return 0;
  // A body standard other than ユーザー設定 starts the loads over from its own defaults (one
  // load case): entered load cases go only after the same kind of question.
  if (m_loadCasesEntered && m_data.BodyStandard != m_dataAtInit.BodyStandard && m_data.BodyStandard != StandardUser &&
      Ask("本体部の適用基準を変更すると荷重ケースなどの\nデータが初期化されますがよろしいですか？", "変更確認",
          kBoxIconQuestion | kBoxYesNo) != kAnswerYes)
    return 0;
  // The result of CheckConventionalConditions picks the question: 1, 2 and 3 each have a message.
  // 0 and anything from 4 up ask nothing, which is why entry 0 is null and never used.
  static const char* const kConventional[] = {
      nullptr, "直接基礎以外は従来型カルバートの適用外になりますがよろしいですか",
      "単連以外はは従来型カルバートの適用外になりますがよろしいですか",
      "単連以外及び直接基礎以外は従来型カルバートの適用外になりますがよろしいですか"};
  const int conventional = CheckConventionalConditions(m_data);
  if (conventional > 0 && conventional < 4 &&
      Ask(kConventional[conventional], "変更確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes)
    return 0;

  // A changed title only marks the document modified. Every other comparison below invalidates
  // results at a scope that depends on the field.
  const DesignCondRecord& a = m_data;
  const DesignCondRecord& b = m_dataAtInit;
  if (std::strncmp(a.Title, b.Title, kTitleSize) != 0) MarkModified();
  // The change flags are assigned on every successful save, false as well as true, so they always
  // describe this save alone.
  m_standardChanged = a.BodyStandard != b.BodyStandard;
  if (m_standardChanged) InvalidateAll();
  m_cellCountChanged = a.CellCount != b.CellCount;
  if (m_cellCountChanged) InvalidateBox(BoxChangeWithLongitudinal);
  m_supportChanged = a.SupportType != b.SupportType;
  if (m_supportChanged) InvalidateBox(BoxChangeResults);
  if (a.LongFoundation != b.LongFoundation) InvalidateLongitudinal();
  m_rigidChanged = a.RigidZone != b.RigidZone;
  if (m_rigidChanged) InvalidateBox(BoxChangeResults);
  if (a.WingStandard != b.WingStandard) InvalidateWing();
  if (a.ApproachSlabOn != b.ApproachSlabOn || a.SiloPressureOn != b.SiloPressureOn ||
      a.MinRebarCheck != b.MinRebarCheck || a.UpliftCheck != b.UpliftCheck ||
      a.MaxRebarCheck != b.MaxRebarCheck)
    InvalidateBox(BoxChangeResults);
  // The dialog ends only after every question has been answered yes and all the invalidation is
  // done.
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
