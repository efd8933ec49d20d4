/*
 * Drives the wing reinforcement dialog through RunDialog and RunWingRebarCommand, always under the
 * NEXCO standard. AskFor resets every wing's conditions and gives each a height and default bars.
 * It also puts D19 on the box wall sections the wings read and marks the listed wings as asking
 * for reinforcement. The tabs list only those wings, in wing order. Each test edits through the
 * dialog, then checks WingRebar, the result flags, the messages shown or the command posted by
 * Prev.
 */
#include "dialogs/wing_long/WingRebarDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {


class WingRebarDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    // Set after the sample box is entered, so every test here runs under NEXCO.
    DesignCond.WingStandard = StandardNexco;
  }
  // Wings in `wings` exist and ask for the side-wall reinforcement; the box walls carry D19
  // at the sections the wings read and every wing gets the default bars.
  static void AskFor(std::initializer_list<int> wings) {
    // Both outer and inner bars get D19 at corners 6 to 9 and mid-spans 2 and 3, so a reset finds
    // a known diameter for either wall.
    for (int s : {6, 7, 8, 9}) CheckCornerOut[s].BarDia[0] = CheckCornerIn[s].BarDia[0] = 19;
    for (int s : {2, 3}) CheckSpanOut[s].BarDia[0] = CheckSpanIn[s].BarDia[0] = 19;
    for (int w = 0; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      DimWing[w].Dim[WingH1] = 2.0;
      InitWingRebar(WingRebar[w], w);
    }
    // Only these wings set ReinfCalc, and the tests expect a tab for exactly these wings.
    for (int w : wings) WingCond[w].ReinfCalc = 1;
  }
  static void Type(CWingRebarDlg& d, int id, const char* text) {
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

// Bars on the left wall (sections 6, 7 and mid-span 2) differ from those on the right wall
// (8, 9 and 3), so a reset shows which wall the wing of the tab reads.
TEST_F(WingRebarDlgTest, TabsAreTheAskingWingsAndResetReadsTheirOwnWall) {
  // Wings 1 and 3 ask, so tab 0 is wing 1 and tab 1 is wing 3, and the Next button is expected to
  // be disabled.
  AskFor({1, 3});
  CheckCornerOut[6].BarDia[0] = 32;
  CheckCornerOut[8].BarDia[0] = 22;
  CheckCornerOut[9].BarDia[0] = 25;
  CheckSpanOut[3].BarDia[0] = 19;
  CheckCornerIn[8].BarDia[0] = 16;
  CheckSpanIn[3].BarDia[0] = 29;
  // CoverEnd[0] at corners 8 and 9 and CoverSpan[1] at mid-span 3 give the covers that the reset
  // on wing 3 is expected to read.
  RebarArrange.CoverEnd[0][8] = 70.0;
  RebarArrange.CoverEnd[0][9] = 60.0;
  RebarArrange.CoverSpan[1][3] = 45.7;
  // Every wing starts at 125, so the reset value 150 on wing 3 stands out against the untouched
  // wing 1.
  for (WingRebarRecord& r : WingRebar) r.DistPitch[0][2] = 125;
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) {
    ASSERT_EQ(d.TabCount(IdcRebarTab), 2);
    EXPECT_EQ(d.TabText(IdcRebarTab, 0), "左口-右ｳｨﾝｸﾞ");
    EXPECT_EQ(d.TabText(IdcRebarTab, 1), "右口-右ｳｨﾝｸﾞ");
    EXPECT_EQ(d.CurrentWing(), 1);
    EXPECT_FALSE(d.IsItemEnabled(IdcRebarNext));
    d.ClickTab(IdcRebarTab, 1);
    EXPECT_EQ(d.CurrentWing(), 3);
    EXPECT_EQ(d.ItemText(IdcRebarNormPitchReinf), "125");
    d.PressButton(IdcRebarReset);
    // Largest outer bar of 22, 25 and 19; smaller non-zero outer cover of 70 and 60; the
    // inner cover cut to whole millimetres.
    EXPECT_EQ(d.ItemString(IdcRebarMainOutDia, d.CurrentItem(IdcRebarMainOutDia)), "D25");
    EXPECT_EQ(d.ItemString(IdcRebarMainInDia, d.CurrentItem(IdcRebarMainInDia)), "D29");
    EXPECT_EQ(d.ItemText(IdcRebarMainOutCover), "60");
    EXPECT_EQ(d.ItemText(IdcRebarMainInCover), "45");
    // Reset also puts back the reinforcement pitch 150 in place of 125.
    EXPECT_EQ(d.ItemText(IdcRebarNormPitchReinf), "150");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingRebar[3].MainDiaOut, 25);
  EXPECT_EQ(WingRebar[3].MainDiaIn, 29);
  EXPECT_EQ(WingRebar[3].MainCoverOut, 60);
  EXPECT_EQ(WingRebar[3].MainCoverIn, 45);
  EXPECT_EQ(WingRebar[3].DistPitch[0][2], 150);
  EXPECT_EQ(WingRebar[1].DistPitch[0][2], 125);  // the wing left untouched
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

// With InputMethod 1 the spacing captions and units switch to counts. Reset on a zeroed wing with
// other loads stores count defaults: 3, 3 and 6 in the first case, plus 6 and D16 in the second.
TEST_F(WingRebarDlgTest, CountInputRelabelsTheSpacingsAndTakesCountDefaults) {
  RebarArrange.InputMethod = 1;
  AskFor({0});
  // OtherLoad 1 enables the other-load case, so Reset fills its values too.
  WingCond[0].OtherLoad = 1;
  // Zeroing the whole record means every stored value comes from Reset alone.
  std::memset(&WingRebar[0], 0, sizeof WingRebar[0]);
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) {
    EXPECT_EQ(d.ItemText(IdcRebarNormPitchCaption), "本数");
    EXPECT_EQ(d.ItemText(IdcRebarOtherPitchCaption), "本数");
    for (int id : {IdcRebarNormUnitOut, IdcRebarNormUnitIn, IdcRebarNormUnitReinf, IdcRebarOtherUnitOut,
                   IdcRebarOtherUnitIn, IdcRebarOtherUnitReinf})
      EXPECT_EQ(d.ItemText(id), "本") << id;
    d.PressButton(IdcRebarReset);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(WingRebar[0].DistPitch[0][0], 3);
  EXPECT_EQ(WingRebar[0].DistPitch[0][1], 3);
  EXPECT_EQ(WingRebar[0].DistPitch[0][2], 6);
  EXPECT_EQ(WingRebar[0].DistPitch[1][2], 6);
  EXPECT_EQ(WingRebar[0].DistDia[1][2], 16);
}

// A diameter outside the bar list is never replaced behind the user's back: it is shown as
// unknown, Cancel keeps it, and OK waits until a diameter is chosen for it.
TEST_F(WingRebarDlgTest, AnUnknownDiameterIsShownAsUnknownAndMustBeChosen) {
  // Wing 2 holds diameter 20, which is not in the bar list, and a zero distribution diameter.
  // Cancel must leave the record byte-identical. Each OK stops on the next unknown diameter in
  // turn, moving to wing 2 and focusing that control with its message.
  AskFor({0, 2});
  WingRebar[2].MainDiaOut = 20;
  WingRebar[2].DistDia[0][1] = 0;
  const WingRebarRecord before = WingRebar[2];

  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) { d.PressButton(kIdCancel); });
  EXPECT_EQ(std::memcmp(&before, &WingRebar[2], sizeof before), 0);

  SetAllResultsValid();
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [&](CWingRebarDlg& d) {
    EXPECT_EQ(d.CurrentWing(), 0);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    // The failing wing is opened on the unknown diameter.
    EXPECT_EQ(d.CurrentWing(), 2);
    EXPECT_EQ(d.FocusItem(), IdcRebarMainOutDia);
    EXPECT_EQ(d.ItemString(IdcRebarMainOutDia, d.CurrentItem(IdcRebarMainOutDia)), "D20(不明)");
    EXPECT_EQ(d.ItemString(IdcRebarNormDiaIn, d.CurrentItem(IdcRebarNormDiaIn)), "不明");
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().caption, "主鉄筋 外側");
    Choose(d, IdcRebarMainOutDia, 5);  // D22
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.FocusItem(), IdcRebarNormDiaIn);
    EXPECT_EQ(boxes->Shown().back().caption, "常時 配力筋内側");
    Choose(d, IdcRebarNormDiaIn, 2);  // D13
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingRebar[2].MainDiaOut, 22);
  EXPECT_EQ(WingRebar[2].DistDia[0][1], 13);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

// Without other loads the controls of that case take no input; their stored values, known
// or not, pass through unchanged and do not hold up OK.
TEST_F(WingRebarDlgTest, TheOtherLoadCaseIsClosedWithoutOtherLoadsButKeepsItsValues) {
  // Wing 0 has no other load, so its other-load controls are disabled and its stored 23 and 222
  // pass OK unchanged. Wing 1 has OtherLoad 3, so they are enabled on its tab.
  AskFor({0, 1});
  WingCond[1].OtherLoad = 3;
  WingRebar[0].DistDia[1][0] = 23;
  WingRebar[0].DistPitch[1][1] = 222;
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) {
    for (int id : {IdcRebarOtherDiaOut, IdcRebarOtherDiaIn, IdcRebarOtherDiaReinf, IdcRebarOtherPitchOut,
                   IdcRebarOtherPitchIn, IdcRebarOtherPitchReinf})
      EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    EXPECT_FALSE(d.OtherCaseEnabled());
    d.ClickTab(IdcRebarTab, 1);
    EXPECT_TRUE(d.OtherCaseEnabled());
    EXPECT_TRUE(d.IsItemEnabled(IdcRebarOtherPitchIn));
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingRebar[0].DistDia[1][0], 23);
  EXPECT_EQ(WingRebar[0].DistPitch[1][1], 222);
}

// Only a changed value clears the wing results. Visiting tabs keeps them valid and leaves
// WingRebar[0] byte-identical, and the box results stay valid in every case.
TEST_F(WingRebarDlgTest, OnlyAChangedBarInvalidatesTheWingResults) {
  struct Case {
    const char* what;
    std::function<void(CWingRebarDlg&)> act;
    int wingsValid;
  } cases[] = {
      {"nothing", [](CWingRebarDlg&) {}, 1},
      {"visit both tabs", [](CWingRebarDlg& d) { d.ClickTab(IdcRebarTab, 1); d.ClickTab(IdcRebarTab, 0); }, 1},
      {"spacing", [](CWingRebarDlg& d) { Type(d, IdcRebarNormPitchOut, "250"); }, 0},
      {"cover of the second wing", [](CWingRebarDlg& d) { d.ClickTab(IdcRebarTab, 1); Type(d, IdcRebarMainInCover, "55"); }, 0},
      {"diameter", [](CWingRebarDlg& d) { Choose(d, IdcRebarNormDiaReinf, 4); }, 0},
  };
  for (const Case& c : cases) {
    AskFor({0, 3});
    // Copy taken before the run and compared only in the cases where the results must stay valid.
    const WingRebarRecord before = WingRebar[0];
    SetAllResultsValid();
    RunDialog<CWingRebarDlg>(RunWingRebarCommand, [&](CWingRebarDlg& d) {
      c.act(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.what;
    });
    EXPECT_EQ(ResultFlags.WingResultsValid, c.wingsValid) << c.what;
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;
    if (c.wingsValid) {
      EXPECT_EQ(std::memcmp(&before, &WingRebar[0], sizeof before), 0) << c.what;
    }
  }
}

// Prev posts kShape by default. It posts kSections when wing 2 has a check position or wing 1 has
// OtherLoad 2, and kWind when wing 0 has OtherLoad 3.
TEST_F(WingRebarDlgTest, PreviousScreenFollowsTheWingInput) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int command;
  } cases[] = {
      {"shape when nothing else is entered", [] {}, wingcmd::kShape},
      {"check sections for a section count", [] { WingCond[2].ArbPosCount = 1; }, wingcmd::kSections},
      {"check sections for an arbitrary load", [] { WingCond[1].OtherLoad = 2; }, wingcmd::kSections},
      {"wind before the shape", [] { WingCond[0].OtherLoad = 3; }, wingcmd::kWind},
  };
  for (const Case& c : cases) {
    AskFor({0});
    c.set();
    // Cleared so exactly one command from this run is expected.
    posted.clear();
    RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) { d.PressButton(IdcRebarPrev); });
    ASSERT_EQ(posted.size(), 1u) << c.what;
    EXPECT_EQ(posted[0], c.command) << c.what;
  }
}

// Two screenshots: all four wings asking with other loads on wing 0, and count input with an
// unknown diameter on wing 1.
TEST_F(WingRebarDlgTest, Layout) {
  AskFor({0, 1, 2, 3});
  WingCond[0].OtherLoad = 1;
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) { CheckLayoutAndShoot(d, "wing-rebar"); });
  RebarArrange.InputMethod = 1;
  AskFor({1});
  WingRebar[1].MainDiaOut = 20;
  RunDialog<CWingRebarDlg>(RunWingRebarCommand, [](CWingRebarDlg& d) { CheckLayoutAndShoot(d, "wing-rebar-count"); });
}

}  // namespace
}  // namespace vek::test
