/*
 * Tests for the dialog that edits each wing's wind and collision load. The fixture enters a sample
 * box and resets every wing's conditions, dimensions and wind record, giving each wing La 2 m and
 * Lb 3 m; together these make the 5 m wing length the post distance is checked against. Each test
 * sets wing records first, then calls Open, which runs the dialog command for a tab and hands the
 * open dialog to an action through the modal hook. After the action the hook answers cancel, and
 * the command's result is returned.
 */
#include "dialogs/wing_long/WingWindDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {


class WingWindDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    DesignCond.WingStandard = StandardNexco;
    for (int w = 0; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      InitDimWing(DimWing[w], w);
      InitWingWind(WingWind[w], 0);
      DimWing[w].Dim[WingH1] = 2.0;
      DimWing[w].Dim[WingLa] = 2.0;
      DimWing[w].Dim[WingLb] = 3.0;
    }
  }
  // Wing w carries a wind load with valid values.
  static void Load(int w) {
    WingCond[w].OtherLoad = 3;
    WingWind[w].WindLoad = 2.5;
    WingWind[w].PostHeight = 1.0;
  }
  int Open(int tab, std::function<void(CWingWindDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CWingWindDlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingWindCommand(host, tab);
    // The hook is cleared so later commands in the same test do not run this action.
    SetModalHook({});
    return result;
  }
  static void Type(CWingWindDlg& d, int id, const char* text) {
    // Focus moves to the item before its text changes, so FocusItem can be compared with the item
    // that failed.
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

// The defaults hold no load and no post height, which OK refuses; the post distance is
// bounded by the wing length (5 m here).
TEST_F(WingWindDlgTest, EachValueIsCheckedAgainstItsRange) {
  struct Case {
    const char* what;
    int id;
    const char* text;
    const char* caption;  // nullptr: accepted
  } cases[] = {
      {"valid", IdcWindPostDist, "5.000", nullptr},
      {"no load", IdcWindLoad, "0.000", "風・衝突荷重"},
      {"post beyond the wing", IdcWindPostDist, "5.100", "支柱までの距離"},
      {"no post height", IdcWindPostHeight, "0.000", "支柱高さ"},
      {"pitch below 1", IdcWindPostPitch, "0.900", "支柱ピッチ"},
      {"alpha above 2", IdcWindAlpha, "2.10", "割増し係数"},
  };
  for (const Case& c : cases) {
    // Valid values are restored before each case, and the shown boxes are cleared so back() is
    // this case's message.
    Load(1);
    boxes->Clear();
    Open(0, [&](CWingWindDlg& d) {
      ASSERT_EQ(d.TabCount(IdcWindTab), 1);
      EXPECT_EQ(d.TabText(IdcWindTab, 0), "左口-右ｳｨﾝｸﾞ");
      Type(d, c.id, c.text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.caption == nullptr) << c.what;
      if (!c.caption) return;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.what;
      EXPECT_EQ(d.FocusItem(), c.id) << c.what;
    });
  }
  // Only the "valid" case passes OK, so this 5.0 comes from it.
  EXPECT_DOUBLE_EQ(WingWind[1].PostDist, 5.0);
}

TEST_F(WingWindDlgTest, AWingNotShownIsOpenedOnItsFailingValueAndCancelKeepsAll) {
  Load(0);
  Load(3);
  WingWind[3].PostHeight = 0.0;
  // A byte copy of wing 0 is taken so the memcmp after cancel proves nothing was written, not even
  // the typed 3.000.
  const WingWindRecord before = WingWind[0];
  Open(0, [](CWingWindDlg& d) {
    Type(d, IdcWindLoad, "3.000");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    // Wing 3 is not on the tab but has post height 0, so OK switches the dialog to it and focuses
    // the failing field.
    EXPECT_EQ(d.CurrentWing(), 3);
    EXPECT_EQ(d.FocusItem(), IdcWindPostHeight);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &WingWind[0], sizeof before), 0);
}

TEST_F(WingWindDlgTest, ResetAndInvalidation) {
  Load(2);
  SetAllResultsValid();
  Open(0, [](CWingWindDlg& d) { d.PressButton(kIdOk); });
  // An OK with nothing changed leaves the results valid.
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  Open(0, [](CWingWindDlg& d) {
    Type(d, IdcWindPostPitch, "3.000");
    d.PressButton(IdcWindReset);
    EXPECT_EQ(d.ItemText(IdcWindPostPitch), "2.000");
    EXPECT_EQ(d.ItemText(IdcWindPostDist), "0.500");
    EXPECT_EQ(d.ItemText(IdcWindAlpha), "1.00");
    // Load and post height are typed so this OK passes the range checks.
    Type(d, IdcWindLoad, "1.500");
    Type(d, IdcWindPostHeight, "1.200");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(WingWind[2].WindLoad, 1.5);
  // The changed load clears the wing results.
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

TEST_F(WingWindDlgTest, NextGoesToTheSectionsOnlyWhenAWingNeedsThem) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int command;
  } cases[] = {
      {"nothing else", [] { WingCond[0].ReinfCalc = 1; }, wingcmd::kRebar},
      {"a check position", [] { WingCond[2].ArbPosCount = 1; }, wingcmd::kSections},
  };
  for (const Case& c : cases) {
    // Every wing's conditions are reset so one case's setting does not carry into the next.
    for (WingCondRecord& r : WingCond) InitWingCond(r, 0);
    Load(0);
    c.set();
    posted.clear();
    Open(0, [](CWingWindDlg& d) {
      EXPECT_TRUE(d.IsItemEnabled(IdcWindNext));
      d.PressButton(IdcWindNext);
    });
    // Exactly one command is posted, chosen by whether any wing has a check position.
    EXPECT_EQ(posted, std::vector<int>{c.command}) << c.what;
  }
}

TEST_F(WingWindDlgTest, Layout) {
  Load(0);
  Load(1);
  Open(0, [](CWingWindDlg& d) { CheckLayoutAndShoot(d, "wing-wind"); });
}

}  // namespace
}  // namespace vek::test
