/*
 * Tests the ground-spring dialog opened by RunGroundSpringCommand. SetUp enters the sample box,
 * sets support type 1, puts every ground Kv at 5000 and marks all results valid. Each test then
 * drives the dialog and checks SupportSpring.GroundKv, ResultFlags, the message boxes shown (their
 * text and caption) and the commands posted by the prev and next buttons.
 */
#include "dialogs/box/GroundSpringDlg.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"

namespace vek::test {
namespace {


class GroundSpringDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    DesignCond.SupportType = 1;
    // With every Kv valid, a fresh open accepts OK. Tests zero one value to cause a refusal.
    for (double& kv : SupportSpring.GroundKv) kv = 5000.0;
    SetAllResultsValid();
  }
};

TEST_F(GroundSpringDlgTest, OnlyTheCellsOfTheBoxAreShownAndChecked) {
  struct Case {
    int cells;
    std::vector<bool> enabled;
    const char* first;
  } cases[] = {{1, {true, false, false}, "Ｋv"}, {3, {true, true, true}, "Kv1"}};
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    // The zero is refused only where its edit is enabled. With one cell OK ends; with three cells
    // OK is refused on Kv2.
    SupportSpring.GroundKv[1] = 0.0;  // not entered: only checked when the cell exists
    boxes->Clear();
    RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [&](CGroundSpringDlg& d) {
      EXPECT_EQ(d.ItemText(IdcSpringLabelFirst), c.first);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(d.IsItemEnabled(IdcSpringFirst + i), c.enabled[i]) << c.cells << i;
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.cells == 1);
      // The focus moves to the first refused edit, the second one.
      if (c.cells == 3) { EXPECT_EQ(d.FocusItem(), IdcSpringFirst + 1); }
    });
    if (c.cells == 3) {
      EXPECT_EQ(boxes->LastText(), "0.1 ～ 99999999.9 の範囲で入力してください。");
      EXPECT_EQ(boxes->Shown().back().caption, "Ｋv2");
    }
    // Neither case saves the zero over anything. With one cell the value is kept unchanged, and
    // with three the dialog never saved.
    EXPECT_DOUBLE_EQ(SupportSpring.GroundKv[1], 0.0);
  }
}

// The lower limit 0.1 holds in both unit systems. The upper limit is 99999999.9 for units 0 and
// 9999999.9 for units 1; one tenth above each limit is refused.
TEST_F(GroundSpringDlgTest, RangeLimitsPerUnitSystem) {
  struct Case {
    int units;
    const char* value;
    bool accepted;
  } cases[] = {{0, "0.05", false}, {0, "99999999.9", true}, {0, "100000000.0", false},
               {1, "9999999.9", true}, {1, "10000000.0", false}};
  for (const Case& c : cases) {
    DesignCond.UnitSystem = c.units;
    boxes->Clear();
    RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [&](CGroundSpringDlg& d) {
      d.SetItemText(IdcSpringFirst, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.value;
    });
    // The value is typed into the first edit, so a refusal names Ｋv1, and an acceptance stores the
    // typed number.
    if (!c.accepted) EXPECT_EQ(boxes->Shown().back().caption, "Ｋv1") << c.value;
    else EXPECT_DOUBLE_EQ(SupportSpring.GroundKv[0], std::atof(c.value));
  }
}

TEST_F(GroundSpringDlgTest, ResetThenOkIsRefusedAndUnchangedOkKeepsResults) {
  RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [](CGroundSpringDlg& d) {
    // The reset clears the first edit to 0.0, which is below the range. OK is therefore refused
    // and 5000 stays stored.
    d.PressButton(IdcSpringReset);
    EXPECT_EQ(d.ItemText(IdcSpringFirst), "0.0");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(SupportSpring.GroundKv[0], 5000.0);
  RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [](CGroundSpringDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [](CGroundSpringDlg& d) {
    d.SetItemText(IdcSpringFirst, "6000.0");
    d.PressButton(kIdOk);
  });
  // A changed Kv invalidates only the box results. The longitudinal results stay valid.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

TEST_F(GroundSpringDlgTest, ChainFollowsTheConditions) {
  // With approach slabs the screen before is theirs, or their bars' when a slab is designed.
  struct Case {
    int approach, designed, silo, prev;
  } cases[] = {{1, 0, 0, boxcmd::kApproachSlab},
               {1, 1, 0, boxcmd::kSlabRebar},
               {0, 0, 1, boxcmd::kSiloPressure},
               {0, 0, 0, boxcmd::kDimBox}};
  for (const Case& c : cases) {
    DesignCond.ApproachSlabOn = c.approach;
    for (ApproachSlabRecord& slab : ApproachSlab) slab.DesignSlab = c.designed;
    DesignCond.SiloPressureOn = c.silo;
    // Cleared before each case, so the vector holds only the command posted by this case's prev
    // button.
    posted.clear();
    RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [](CGroundSpringDlg& d) { d.PressButton(IdcSpringPrev); });
    EXPECT_EQ(posted, std::vector<int>{c.prev});
  }
  posted.clear();
  RunDialog<CGroundSpringDlg>(RunGroundSpringCommand, [](CGroundSpringDlg& d) { d.PressButton(IdcSpringNext); });
  // Next is checked once, under the last case's conditions, where it posts the earth-pressure
  // screen.
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kEarthPressure});
}

}  // namespace
}  // namespace vek::test
