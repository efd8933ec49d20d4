/*
 * Drives the wing-condition dialog through its command under a modal hook. Each test sets the
 * global wing records, runs RunWingCondCommand and acts on the dialog inside the hook, then checks
 * the globals, the message boxes shown and the commands posted. The fixture enters the sample box
 * first. UseWingStandard reinitialises every WingCond record after switching the standard, so each
 * case starts from the same defaults. The hook always answers kIdCancel as the modal result; what
 * the dialog stores depends on the button the action presses. A second fixture reuses the same
 * setup for the slope and live-load pages that appear under NEXCO.
 */
#include "dialogs/wing_long/WingCondDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


// Counts the times the document was marked modified.
struct ModifiedCounter : DocumentObserver {
  // Incremented on every SetModified call; tests reset it to zero before a run and only compare
  // whether it became positive.
  int modified = 0;
  void SetModified() override { ++modified; }
  void UpdateViews() override {}
};

class WingCondDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  // Resets the wings for wing standard `standard`.
  static void UseWingStandard(int standard) {
    DesignCond.WingStandard = standard;
    // The standard is written before the records are reset, so the dialog opened afterwards sees
    // the new standard and freshly reset records together.
    for (WingCondRecord& rec : WingCond) InitWingCond(rec, 0);
  }
  // Installs a hook that runs act on the wing-condition dialog and answers kIdCancel, passes tab
  // to the command (-1 in the first test, a tab index elsewhere), then clears the hook so later
  // dialogs run without it. Returns the command's result.
  int RunWith(int tab, std::function<void(CWingCondDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      // The dynamic_cast skips any other dialog the command opens, and a null act leaves the
      // dialog untouched.
      if (auto* dlg = dynamic_cast<CWingCondDlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingCondCommand(host, tab);
    SetModalHook({});
    return result;
  }
  // Gives id the focus before setting its text, in the order of a user clicking into the field and
  // then typing.
  static void Type(CWingCondDlg& d, int id, const char* text) {
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

// Under H11 the dialog has 4 tabs and hides the reinforcement control. Text typed on tab 2 is held
// per wing while other tabs are viewed. Cancel then leaves WingCond[2] byte-identical, while OK on
// tab 2 stores only that wing's coefficient and clears only the wing results flag.
TEST_F(WingCondDlgTest, EachTabEditsItsOwnWingAndCancelKeepsEverything) {
  UseWingStandard(StandardH11);
  const WingCondRecord before = WingCond[2];
  RunWith(-1, [](CWingCondDlg& d) {
    EXPECT_EQ(d.TabCount(IdcWingCondTab), 4);
    EXPECT_EQ(d.TabText(IdcWingCondTab, 2), "右口-左ｳｨﾝｸﾞ");
    EXPECT_FALSE(d.IsItemVisible(IdcWingReinf));
    d.ClickTab(IdcWingCondTab, 2);
    Type(d, IdcWingEarthK, "0.70");
    d.ClickTab(IdcWingCondTab, 0);
    // Tab 0 still shows its own 0.50 after the edit on tab 2, so the edit belongs to wing 2 alone.
    EXPECT_EQ(d.ItemText(IdcWingEarthK), "0.50");
    d.ClickTab(IdcWingCondTab, 2);
    EXPECT_EQ(d.ItemText(IdcWingEarthK), "0.70");
    d.PressButton(kIdCancel);
  });
  // memcmp compares the whole record, so Cancel must leave every byte of wing 2 as it was before
  // the dialog opened.
  EXPECT_EQ(std::memcmp(&before, &WingCond[2], sizeof before), 0);

  // Both flags start valid, so the OK run can show that only WingResultsValid drops to 0.
  SetAllResultsValid();
  RunWith(2, [](CWingCondDlg& d) {
    EXPECT_EQ(d.CurrentTab(IdcWingCondTab), 2);
    Type(d, IdcWingEarthK, "0.70");
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(WingCond[2].EarthCoefK, 0.7);
  EXPECT_DOUBLE_EQ(WingCond[0].EarthCoefK, 0.5);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// Wing 3 holds a soil unit weight of 31.0, which the dialog refuses. Next on tab 0 must keep the
// dialog open, switch to tab 3 and focus the gamma edit showing the stored value. It must also
// show a message with the field's caption, post nothing and leave the record unchanged.
TEST_F(WingCondDlgTest, AFailingWingNotShownIsOpenedOnItsField) {
  UseWingStandard(StandardH11);
  WingCond[3].SoilGamma = 31.0;
  RunWith(0, [&](CWingCondDlg& d) {
    d.PressButton(IdcWingCondNext);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.CurrentTab(IdcWingCondTab), 3);
    EXPECT_EQ(d.FocusItem(), IdcWingGamma);
    EXPECT_EQ(d.ItemText(IdcWingGamma), "31.00");
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown().back().caption, "土の単位重量");
  // Nothing is posted because the refused check stops Next before its command; the NEXCO test
  // shows Next posting once the wings pass.
  EXPECT_TRUE(posted.empty());
  EXPECT_DOUBLE_EQ(WingCond[3].SoilGamma, 31.0);
}

// Each case opens tab 0, performs one action and presses OK. It then checks whether the observer
// saw SetModified and whether the wing results stay valid. Titles and print switches mark the
// document modified but keep the results; surcharge and direct width also invalidate them.
TEST_F(WingCondDlgTest, WhatAChangeMarksOrInvalidates) {
  struct Case {
    const char* what;
    std::function<void(CWingCondDlg&)> act;
    bool modified;    // document marked modified
    int wingsValid;   // wing results still valid afterwards
  } cases[] = {
      {"nothing", [](CWingCondDlg&) {}, false, 1},
      {"title", [](CWingCondDlg& d) { Type(d, IdcWingTitle, "WING A"); }, true, 1},
      {"print switch", [](CWingCondDlg& d) { d.SetItemCheck(IdcWingOutRoot, 0); }, true, 1},
      {"title of wing 3", [](CWingCondDlg& d) { d.ClickTab(IdcWingCondTab, 3); Type(d, IdcWingTitle, "W"); }, true, 1},
      {"surcharge", [](CWingCondDlg& d) { Type(d, IdcWingSurcharge, "12.00"); }, true, 0},
      {"direct width", [](CWingCondDlg& d) { d.SetItemCheck(IdcWingDirectWidth, 1); }, true, 0},
  };
  ModifiedCounter counter;
  // Attached for the loop and detached after it, so the document no longer points at the local
  // counter once the test ends.
  doc.SetObserver(&counter);
  for (const Case& c : cases) {
    UseWingStandard(StandardH11);
    // With one check position the root output switch can be cleared without OK being refused,
    // which the print-switch case relies on.
    WingCond[0].ArbPosCount = 1;  // so that the root need not be printed
    SetAllResultsValid();
    // Reset per case so only this run's SetModified calls are counted.
    counter.modified = 0;
    RunWith(0, [&](CWingCondDlg& d) {
      c.act(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.what;
    });
    EXPECT_EQ(counter.modified > 0, c.modified) << c.what;
    EXPECT_EQ(ResultFlags.WingResultsValid, c.wingsValid) << c.what;
  }
  doc.SetObserver(nullptr);
}

// For H11 going 3→1 and 1→3, and for NEXCO going 2→0, entries 2 and 3 of WingSection[1] are zeroed
// while entries 0 and 1 keep their values. WingRebarUsed[0][0] is cleared in every case.
TEST_F(WingCondDlgTest, ChangedCheckCountsClearTheirSectionsAndTheUsedRebar) {
  struct Case {
    int standard, oldCount;
    const char* newCount;
    int firstCleared, lastCleared;  // entries of WingSection zeroed
  } cases[] = {
      {StandardH11, 3, "1", 2, 3},
      {StandardH11, 1, "3", 2, 3},
      {StandardNexco, 2, "0", 2, 3},
  };
  for (const Case& c : cases) {
    UseWingStandard(c.standard);
    WingCond[1].ArbPosCount = c.oldCount;
    for (int e = 0; e < kWingSectionMax; ++e) {
      // Each entry gets a distinct value, so a cleared entry reads 0 and a kept one is
      // recognisable: entry 1 keeps SecDist 2.0 and ArbShear 21.0.
      WingSection[1].SecDist[e] = 1.0 + e;
      WingSection[1].ArbMoment[e] = 10.0 + e;
      WingSection[1].ArbShear[e] = 20.0 + e;
    }
    WingRebarUsed[0][0].BarDia1 = 16;
    RunWith(1, [&](CWingCondDlg& d) {
      // NEXCO has its own count edit, so the control typed into follows the standard.
      const int id = c.standard == StandardNexco ? IdcWingNxArbCount : IdcWingArbCount;
      Type(d, id, c.newCount);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded());
    });
    for (int e = 0; e < kWingSectionMax; ++e) {
      const bool cleared = e >= c.firstCleared && e <= c.lastCleared;
      EXPECT_DOUBLE_EQ(WingSection[1].SecDist[e], cleared ? 0.0 : 1.0 + e) << c.oldCount << " " << e;
      EXPECT_DOUBLE_EQ(WingSection[1].ArbShear[e], cleared ? 0.0 : 20.0 + e) << e;
    }
    // Expected cleared even though the count was changed on tab 1.
    EXPECT_EQ(WingRebarUsed[0][0].BarDia1, 0);
  }
}

// The arrows of the check-position count step it and give the keyboard to the count edit,
// which shows the new count, whatever field had it; ↑ and ↓ in the edit step it too.
TEST_F(WingCondDlgTest, TheCheckCountArrowsStepTheCountAndTakeTheKeyboardToIt) {
  // Starting from 1, one arrow click gives 2; of the two ↑ presses that follow, only the first
  // moves the count, because 3 is the upper limit.
  WingCond[0].ArbPosCount = 1;
  RunWith(0, [](CWingCondDlg& d) {
    d.SetFocusItem(IdcWingAlpha1);
    // Focus starts in another edit to show that the spin arrow moves the focus to the count edit.
    ClickSpinArrow(d, IdcWingArbSpin, true);
    EXPECT_EQ(d.ItemText(IdcWingArbCount), "2");
    EXPECT_EQ(d.FocusItem(), IdcWingArbCount);
    d.PressKey(kKeyUp);
    d.PressKey(kKeyUp);  // the range ends at 3
    EXPECT_EQ(d.ItemText(IdcWingArbCount), "3");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingCond[0].ArbPosCount, 3);
}

// Under NEXCO, Reset replaces the 35.0 angle and the cleared corner check on the current wing with
// the values checked below. Next then closes the dialog, stores the reset angle and posts
// wingcmd::kAllow.
TEST_F(WingCondDlgTest, NexcoResetAndNextCommand) {
  UseWingStandard(StandardNexco);
  WingCond[0].SoilPhi = 35.0;
  WingCond[0].CornerCheck = 0;
  RunWith(0, [](CWingCondDlg& d) {
    EXPECT_TRUE(d.IsNexco());
    EXPECT_TRUE(d.IsItemVisible(IdcWingReinf));
    d.PressButton(IdcWingCondReset);
    EXPECT_EQ(d.ItemText(IdcWingNxPhi), "30.00");
    EXPECT_EQ(d.ItemText(IdcWingNxDivisions), "20");
    EXPECT_EQ(d.ItemCheck(IdcWingNxCorner), 1);
    EXPECT_EQ(d.CurrentItem(IdcWingNxLiveLoad), 1);
    d.PressButton(IdcWingCondNext);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(WingCond[0].SoilPhi, 30.0);
  EXPECT_EQ(posted, (std::vector<int>{wingcmd::kAllow}));
}

// Runs the layout check and optional screenshot once per standard, under a separate name for each.
TEST_F(WingCondDlgTest, LayoutOfBothStandards) {
  const struct {
    const char* name;
    int standard;
  } cases[] = {{"wing-conditions", StandardH11}, {"wing-conditions-nexco", StandardNexco}};
  for (const auto& c : cases) {
    UseWingStandard(c.standard);
    RunWith(0, [&](CWingCondDlg& d) { CheckLayoutAndShoot(d, c.name); });
  }
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// Same setup as WingCondDlgTest, grouped under its own name for the shared NEXCO pages.
class WingCondPagesTest : public WingCondDlgTest {};

// The NEXCO slope page: both D and W or neither, each within its range; the failing wing's
// cell is selected.
TEST_F(WingCondPagesTest, TheSlopesAreCheckedWingByWing) {
  // Wing w is grid row w + 1 of the slope grid, and col is the column typed into.
  struct Case {
    const char* what;
    int wing, col;
    const char* text;
    const char* caption;  // nullptr: accepted
  } cases[] = {
      {"no slope", 0, 1, "0.000", nullptr},
      {"height without width", 2, 1, "2.000", "盛土高・盛土幅"},
      {"height beyond 50", 1, 1, "60.000", "盛土高"},
      {"distance beyond 5", 3, 3, "6.000", "距離"},
  };
  for (const Case& c : cases) {
    UseWingStandard(StandardNexco);
    // Root output is on for every wing, so the slope typed in the case is the only thing OK can
    // refuse; the no-slope case proves this by closing.
    for (WingCondRecord& r : WingCond) r.OutputRoot = 1;
    for (WingSlopeRecord& r : WingSlope) InitWingSlope(r);
    // Cleared so Shown().back() is this case's message.
    boxes->Clear();
    RunWith(0, [&](CWingCondDlg& d) {
      // Under NEXCO there are four wing tabs plus the slope and live-load pages.
      ASSERT_EQ(d.TabCount(IdcWingCondTab), 6);
      d.ClickTab(IdcWingCondTab, kWingSlopeTab);
      EXPECT_EQ(d.CurrentPage(), kWingSlopeTab);
      EXPECT_TRUE(d.IsItemVisible(IdcWingSlopeGrid));
      EXPECT_FALSE(d.IsItemVisible(IdcWingNxGamma));
      // For example, the height case writes 60.000 into column 1, row 2, which belongs to wing 1.
      d.SlopeGrid().Model().SetCellText(c.col, c.wing + 1, c.text);
      d.ClickTab(IdcWingCondTab, 0);  // away and back keeps what was typed
      EXPECT_TRUE(d.IsItemVisible(IdcWingNxGamma));
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.caption == nullptr) << c.what;
      // An accepted case has ended the dialog, so there is no page or cell left to check.
      if (!c.caption) return;
      EXPECT_EQ(d.CurrentPage(), kWingSlopeTab) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.what;
      // The grid's current cell must land on the failing wing's row and the column typed into.
      const GridCell cur = d.SlopeGrid().Controller().GetCurrentCell();
      EXPECT_EQ(cur.row, c.wing + 1) << c.what;
      EXPECT_EQ(cur.col, c.col) << c.what;
    });
  }
}

// OK pressed on a shared page while the wing shown last fails: that wing's fields come back
// (not the page's) and the failing field takes the focus.
TEST_F(WingCondPagesTest, AFailingWingIsShownFromASharedPage) {
  // Runs four page-and-wing combinations; SCOPED_TRACE tags any failure with its page and wing.
  for (int page : {kWingSlopeTab, kWingLiveTab}) {
    for (int wing : {0, 2}) {
      SCOPED_TRACE("page " + std::to_string(page) + " wing " + std::to_string(wing));
      UseWingStandard(StandardNexco);
      for (WingCondRecord& r : WingCond) r.OutputRoot = 1;
      for (WingSlopeRecord& r : WingSlope) InitWingSlope(r);
      // Only this wing fails, with the same refused soil weight used in the H11 test.
      WingCond[wing].SoilGamma = 31.0;
      boxes->Clear();
      RunWith(0, [&](CWingCondDlg& d) {
        d.ClickTab(IdcWingCondTab, page);
        ASSERT_EQ(d.CurrentPage(), page);
        d.PressButton(kIdOk);
        EXPECT_FALSE(d.HasEnded());
        // CurrentPage and CurrentTab both equal the wing index once the dialog leaves the shared
        // page.
        EXPECT_EQ(d.CurrentPage(), wing);
        EXPECT_EQ(d.CurrentTab(IdcWingCondTab), wing);
        EXPECT_TRUE(d.IsItemVisible(IdcWingNxGamma));
        EXPECT_FALSE(d.IsItemVisible(IdcWingSlopeGrid));
        EXPECT_EQ(d.FocusItem(), IdcWingNxGamma);
        EXPECT_EQ(d.ItemText(IdcWingNxGamma), "31.00");
      });
      ASSERT_FALSE(boxes->Shown().empty());
      EXPECT_EQ(boxes->Shown().back().caption, "土の単位重量");
    }
  }
}

// Kind 1 enables the wheel gap and fills 1.800 and 60.00, while kind 0 disables the gap and shows
// 100.00 again. Both OKs store the chosen kind, and the first invalidates the wing results. The
// gap 1.8 stays stored after going back to kind 0.
TEST_F(WingCondPagesTest, TheLiveLoadTypeSetsItsDefaultsAndSpacing) {
  UseWingStandard(StandardNexco);
  for (WingCondRecord& r : WingCond) r.OutputRoot = 1;
  InitWingLiveLoad(WingLiveLoad, 0);
  SetAllResultsValid();
  RunWith(0, [](CWingCondDlg& d) {
    d.ClickTab(IdcWingCondTab, kWingLiveTab);
    EXPECT_FALSE(d.IsItemEnabled(IdcWingLiveGap));
    EXPECT_EQ(d.ItemText(IdcWingLiveLoad), "100.00");
    Choose(d, IdcWingLiveKind, 1);
    EXPECT_TRUE(d.IsItemEnabled(IdcWingLiveGap));
    EXPECT_EQ(d.ItemText(IdcWingLiveGap), "1.800");
    EXPECT_EQ(d.ItemText(IdcWingLiveLoad), "60.00");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingLiveLoad.Kind, 1);
  EXPECT_DOUBLE_EQ(WingLiveLoad.WheelGap, 1.8);
  EXPECT_DOUBLE_EQ(WingLiveLoad.WheelLoad[0], 60.0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);

  // Back to the T load: the spacing stays stored and is no longer checked.
  SetAllResultsValid();
  RunWith(0, [](CWingCondDlg& d) {
    d.ClickTab(IdcWingCondTab, kWingLiveTab);
    Choose(d, IdcWingLiveKind, 0);
    EXPECT_FALSE(d.IsItemEnabled(IdcWingLiveGap));
    EXPECT_EQ(d.ItemText(IdcWingLiveLoad), "100.00");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingLiveLoad.Kind, 0);
  EXPECT_DOUBLE_EQ(WingLiveLoad.WheelGap, 1.8);
}

// Every slope row is filled with 2.0 and 3.0 before opening on wing 3. Reset on the slope page
// must show 0.000 in column 1 for all four wing rows, not just the open wing's. OK then stores
// FillWidth 0 for every wing.
TEST_F(WingCondPagesTest, ResetOfTheSlopePageClearsEveryWing) {
  UseWingStandard(StandardNexco);
  for (WingCondRecord& r : WingCond) r.OutputRoot = 1;
  for (WingSlopeRecord& r : WingSlope) {
    r.FillHeight = 2.0;
    r.FillWidth = 3.0;
  }
  RunWith(3, [](CWingCondDlg& d) {
    d.ClickTab(IdcWingCondTab, kWingSlopeTab);
    d.PressButton(IdcWingCondReset);
    for (int w = 0; w < kWingCount; ++w) EXPECT_EQ(d.SlopeGrid().Model().CellText(1, w + 1), "0.000") << w;
    // The slope page's Reset leaves the wing fields alone; the gamma edit keeps its text.
    EXPECT_EQ(d.ItemText(IdcWingNxGamma).empty(), false);
    d.PressButton(kIdOk);
  });
  for (const WingSlopeRecord& r : WingSlope) EXPECT_DOUBLE_EQ(r.FillWidth, 0.0);
}

// Screenshots of both shared pages under NEXCO.
TEST_F(WingCondPagesTest, LayoutOfThePages) {
  UseWingStandard(StandardNexco);
  RunWith(0, [](CWingCondDlg& d) {
    d.ClickTab(IdcWingCondTab, kWingSlopeTab);
    CheckLayoutAndShoot(d, "wing-conditions-slopes");
    d.ClickTab(IdcWingCondTab, kWingLiveTab);
    CheckLayoutAndShoot(d, "wing-conditions-live-load");
  });
}

}  // namespace
}  // namespace vek::test
