/*
 * Tests the direct foundation support dialog, opened through RunDirectFoundationCommand with the
 * fixture's recording host. The chosen bearing check method decides which edits are enabled. On OK
 * each value is checked against its range: a refusal shows a message under the dialog's caption
 * and keeps the dialog open, and an acceptance writes the method and values into DirectFound.
 * Reset changes only the screen until OK or Next saves it. Next saves, clears the box result flag
 * and posts the earth pressure command.
 */
#include "dialogs/box/DirectFoundationDlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "model/MaterialRecords.h"

namespace vek::test {
namespace {


// Every test starts on the one-cell sample box entered after the base reset, with all results
// valid.
class DirectFoundationDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
};

TEST_F(DirectFoundationDlgTest, MethodDecidesWhatIsCheckedAndEnabled) {
  // method is the combo index chosen, id and value the edit typed, accepted whether OK ends the
  // dialog, and focus the item expected to hold the focus after a refusal (0 where it is not
  // checked).
  struct Case {
    const char* name;
    int method;
    int id;
    const char* value;
    bool accepted;
    int focus;
  } cases[] = {
      {"no check saves anything", 0, IdcFoundSafety, "0.0", true, 0},
      // The disabled edit cannot take the focus; the message names it.
      {"entered Qa, gamma t left at zero", 1, IdcFoundGammaT, "0.00", false, 0},
      {"formula, safety factor over", 2, IdcFoundSafety, "12.0", false, IdcFoundSafety},
      {"formula, safety factor", 2, IdcFoundSafety, "9.9", true, 0},
      {"formula, wet gamma2 with the box off", 2, IdcFoundGamma2Wet, "0.00", false, 0},
  };
  // DirectFound is shared and accepted cases write BearingCheck, so each case resets input;
  // otherwise a refused case would see the previous case's method instead of 0.
  for (const Case& c : cases) {
    ResetAllInput(2);
    EnterSampleBox();
    // Cleared so that Shown().back() is the message of this case only.
    boxes->Clear();
    RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [&](CDirectFoundationDlg& d) {
      Choose(d, IdcFoundMethod, c.method);
      EXPECT_EQ(d.IsItemEnabled(IdcFoundQa), c.method == 1) << c.name;
      EXPECT_EQ(d.IsItemEnabled(IdcFoundSafety), c.method == 2) << c.name;
      EXPECT_FALSE(d.IsItemEnabled(IdcFoundGamma2Wet)) << c.name;  // check box off
      d.SetItemText(c.id, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.name;
      if (c.focus) { EXPECT_EQ(d.FocusItem(), c.focus) << c.name; }
    });
    // An accepted OK stores the chosen method; a refused one leaves BearingCheck at its reset
    // value 0.
    if (c.accepted) {
      EXPECT_EQ(DirectFound.BearingCheck, c.method) << c.name;
    } else {
      EXPECT_EQ(boxes->Shown().back().caption, "支持条件（直接基礎）") << c.name;
      EXPECT_EQ(DirectFound.BearingCheck, 0) << c.name;
    }
  }
}

// Each click on the check box flips it, so the second click disables the embedment edits again.
TEST_F(DirectFoundationDlgTest, CheckBoxEnablesTheEmbedmentData) {
  RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [](CDirectFoundationDlg& d) {
    Choose(d, IdcFoundMethod, 2);
    d.ClickItem(IdcFoundInputDf);
    EXPECT_TRUE(d.IsItemEnabled(IdcFoundDf));
    EXPECT_TRUE(d.IsItemEnabled(IdcFoundGamma2Wet));
    d.ClickItem(IdcFoundInputDf);
    EXPECT_FALSE(d.IsItemEnabled(IdcFoundDf));
  });
}

// Under UnitSystem 1 the dialog shows conventional units, and Qa is limited in them: 100000.0 is
// refused and 99999.9 is accepted.
TEST_F(DirectFoundationDlgTest, ConventionalQaLimit) {
  DesignCond.UnitSystem = 1;
  InitMatUnitWeight(MatUnitWeight);
  InitDirectFound(DirectFound, 0);
  DirectFound.BearingCheck = 1;
  for (const auto& [value, accepted] : {std::pair{"100000.0", false}, std::pair{"99999.9", true}}) {
    boxes->Clear();
    RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [&](CDirectFoundationDlg& d) {
      EXPECT_EQ(d.ItemText(1433), "tf/m");
      d.SetItemText(IdcFoundQa, value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), accepted) << value;
    });
  }
  // The refused run stored nothing, so Qa holds the one accepted value.
  EXPECT_DOUBLE_EQ(DirectFound.Qa, 99999.9);
}

TEST_F(DirectFoundationDlgTest, UnchangedOkResetAndCancel) {
  SetAllResultsValid();
  // An unchanged OK must leave the box results valid.
  RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [](CDirectFoundationDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  // A non-default factor of 2.5, so that Reset's 3.0 can be told apart both on screen and in the
  // record.
  DirectFound.SafetyN = 2.5;
  const DirectFoundRecord before = DirectFound;
  RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [](CDirectFoundationDlg& d) {
    d.PressButton(IdcFoundReset);
    EXPECT_EQ(d.ItemText(IdcFoundSafety), "3.0");
    d.PressButton(kIdCancel);
  });
  // Reset followed by Cancel leaves the record byte for byte as it was.
  EXPECT_EQ(std::memcmp(&before, &DirectFound, sizeof before), 0);
  RunDialog<CDirectFoundationDlg>(RunDirectFoundationCommand, [](CDirectFoundationDlg& d) {
    d.PressButton(IdcFoundReset);
    // Next saves like OK: the reset 3.0 is stored, box results are invalidated, and exactly one
    // command is posted.
    d.PressButton(IdcFoundNext);
  });
  EXPECT_DOUBLE_EQ(DirectFound.SafetyN, 3.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kEarthPressure});
}

}  // namespace
}  // namespace vek::test
