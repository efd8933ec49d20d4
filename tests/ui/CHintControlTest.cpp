/*
 * Tests the hint-carrying list view and combo box, and the numeric CNotifyCombo, inside a
 * CStatusDlg. It covers check boxes on list rows, combo hints and Enter moving on, and filtering,
 * colouring and range checks in the numeric edit part. CColorCheck radio buttons are checked
 * against every change in their group. ListDialog attaches its controls and fills the list and
 * combo in OnInitDialog, so each test starts from the same two rows and two entries.
 */
#include "ui/CHintControl.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/CNotifyCombo.h"
#include "ui/CStatusDlg.h"
#include "ui/UiMessages.h"

namespace vek {
namespace {

enum : int { kIdList = 1001, kIdCombo = 1002, kIdNumber = 1003, kIdAfter = 1004 };

const ControlTemplate kCHintControlControls[] = {
    {kIdList, ControlKind::ListView, "", 0, 7, 7, 150, 50},
    {kIdCombo, ControlKind::ComboList, "", 0, 7, 60, 80, 60},
    {kIdNumber, ControlKind::ComboEdit, "", 0, 7, 78, 80, 60},
    {kIdAfter, ControlKind::Edit, "", 0, 100, 78, 50, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 100, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 100, 50, 14},
};
const DialogTemplate kCHintControlTemplate{"出力", 220, 120, "ＭＳ ゴシック", 9, 0, kCHintControlControls};

class ListDialog : public CStatusDlg {
 public:
  ListDialog() : CStatusDlg(kCHintControlTemplate, nullptr) {}
  CHintListCtrl list;
  CHintComboBox combo;
  CNotifyCombo number;

 protected:
  void OnInitDialog() override {
    CStatusDlg::OnInitDialog();
    list.Attach(*this, kIdList);
    combo.Attach(*this, kIdCombo);
    number.Attach(*this, kIdNumber);
    SetHint(kIdCombo, "設計基準を選択します。");
    SetHint(kIdNumber, "ブロック数を入力します。");
    InsertListColumn(kIdList, 0, "章", 80);
    InsertListRow(kIdList, 0, "設計条件");
    InsertListRow(kIdList, 1, "断面力");
    AddItemString(kIdCombo, "標準設計");
    AddItemString(kIdCombo, "NEXCO");
  }
};

class CHintControlTest : public test::UiTest {};

// GetCheck gives -1 for a row that has no box yet and for row 7, which does not exist. After
// SetCheck, the row has a box that reports 1 or 0.
TEST_F(CHintControlTest, ListRowsCarryCheckBoxes) {
  ListDialog d;
  d.Create();
  EXPECT_EQ(d.list.GetCheck(0), -1);  // no box yet
  d.list.SetCheck(0, 1);
  EXPECT_EQ(d.list.GetCheck(0), 1);
  d.list.SetCheck(0, 0);
  EXPECT_EQ(d.list.GetCheck(0), 0);
  EXPECT_EQ(d.list.GetCheck(7), -1);
  EXPECT_EQ(d.ListText(kIdList, 1, 0), "断面力");
}

// With enterbutton 1, Enter on the combo moves focus to the numeric combo, and the hint line
// follows the focus.
TEST_F(CHintControlTest, ComboGivesItsHintAndEnterMovesOnByProfile) {
  WriteProfileInt("Ini", "enterbutton", 1);
  ListDialog d;
  d.Create();
  d.ShowWindow(true);
  d.SetFocusItem(kIdCombo);
  EXPECT_EQ(d.HintText(), "設計基準を選択します。");
  d.PressKey(kKeyReturn);
  EXPECT_EQ(d.FocusItem(), kIdNumber);
  EXPECT_EQ(d.HintText(), "ブロック数を入力します。");
}

// SetInt sets the value 3, the format "%2d" and the range 1 to 10, with no name. Selecting 0 to -1
// selects all, so the typed text replaces it. The letter is rejected, and 12 lies above 10, so it
// shows in red. A disabled combo box shows black, and re-enabling it brings the red back. Escape
// ends the dialog with Cancel.
TEST_F(CHintControlTest, NumericComboFiltersAndColoursItsEditPart) {
  ListDialog d;
  d.Create();
  d.ShowWindow(true);
  d.number.Edit().SetInt(3, "%2d", 1, 10, nullptr);
  EXPECT_EQ(d.ItemText(kIdNumber), "3");
  d.SetFocusItem(kIdNumber);
  d.SetItemSelection(kIdNumber, 0, -1);
  d.TypeText("a12");
  EXPECT_EQ(d.ItemText(kIdNumber), "12");
  EXPECT_EQ(d.ItemTextColour(kIdNumber), Rgb(255, 0, 0));  // above 10
  d.EnableItem(kIdNumber, false);  // a disabled combo box keeps the normal colour
  EXPECT_EQ(d.ItemTextColour(kIdNumber), Rgb(0, 0, 0));
  d.EnableItem(kIdNumber, true);
  EXPECT_EQ(d.ItemTextColour(kIdNumber), Rgb(255, 0, 0));
  d.PressKey(kKeyEscape);
  EXPECT_TRUE(d.HasEnded());
  EXPECT_EQ(d.Result(), kIdCancel);
}

// With a name given, Enter checks the range first. 12 gives one message, and its bounds come from
// "%2d", hence the blank before 1. Focus stays on the field. After the value is set to 4, Enter
// moves on to the edit with no further message.
TEST_F(CHintControlTest, NumericComboChecksItsRangeBeforeEnterMovesOn) {
  WriteProfileInt("Ini", "enterbutton", 1);
  ListDialog d;
  d.Create();
  d.ShowWindow(true);
  d.number.Edit().SetInt(12, "%2d", 1, 10, "ブロック数");
  d.SetFocusItem(kIdNumber);
  d.PressKey(kKeyReturn);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), " 1～10の範囲で入力してください。");  // "%2d" of 1 and 10
  EXPECT_EQ(d.FocusItem(), kIdNumber);
  d.number.Edit().SetIntValue(4);
  d.PressKey(kKeyReturn);
  EXPECT_EQ(d.FocusItem(), kIdAfter);
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

// kStyleGroup starts the radio group on the first button. Colours are checked for a check set
// before attaching, for a press, and for a change made by program.
TEST_F(CHintControlTest, ColourRadioButtonsFollowEveryChangeOfTheirGroup) {
  enum : int { kIdCulvert = 1101, kIdWing = 1102 };
  const ControlTemplate controls[] = {
      {kIdCulvert, ControlKind::RadioButton, "函体", kStyleGroup, 7, 7, 60, 10},
      {kIdWing, ControlKind::RadioButton, "ｳｨﾝｸﾞ", 0, 7, 20, 60, 10},
      {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 100, 50, 14},
  };
  const DialogTemplate tmpl{"出力", 220, 120, "ＭＳ ゴシック", 9, 0, controls};
  CStatusDlg d(tmpl, nullptr);
  d.Create();
  d.SetItemCheck(kIdCulvert, 1);  // checked before the control classes are attached
  CColorCheck culvert, wing;
  culvert.Attach(d, kIdCulvert);
  wing.Attach(d, kIdWing);
  // Attaching picks up the check already set, so the first button is blue without any further
  // change.
  EXPECT_EQ(d.ItemTextColour(kIdCulvert), Rgb(0, 0, 255));
  EXPECT_EQ(d.ItemTextColour(kIdWing), Rgb(0, 0, 0));
  d.ShowWindow(true);
  d.PressButton(kIdWing);  // the group takes the check from the other button
  EXPECT_EQ(d.ItemCheck(kIdCulvert), 0);
  EXPECT_EQ(d.ItemTextColour(kIdCulvert), Rgb(0, 0, 0));
  EXPECT_EQ(d.ItemTextColour(kIdWing), Rgb(0, 0, 255));
  d.SetItemCheck(kIdCulvert, 1);  // by program, through the dialog
  EXPECT_EQ(d.ItemTextColour(kIdCulvert), Rgb(0, 0, 255));
  EXPECT_EQ(d.ItemTextColour(kIdWing), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace vek
