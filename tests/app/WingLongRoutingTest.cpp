#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/WingLongRouting.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingCondDlg.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

class WingLongRoutingTest : public ShellTest {};

TEST_F(WingLongRoutingTest, DialogCommandNumbersMatchTheMenu) {
  EXPECT_EQ(wingcmd::kCond, kCmdWingCond);
  EXPECT_EQ(wingcmd::kShape, kCmdWingShape);
  EXPECT_EQ(wingcmd::kAllow, kCmdWingAllow);
  EXPECT_EQ(wingcmd::kSections, kCmdWingSections);
  EXPECT_EQ(wingcmd::kWind, kCmdWingWind);
  EXPECT_EQ(wingcmd::kRebar, kCmdWingRebar);
  EXPECT_EQ(longcmd::kCond, kCmdLongCond);
  EXPECT_EQ(longcmd::kLoad, kCmdLongLoad);
  EXPECT_EQ(longcmd::kRebar, kCmdLongRebar);
  EXPECT_EQ(longcmd::kResult, kCmdLongResult);
}

// The reinforcing-bar, longitudinal input and longitudinal result commands open their
// dialogs once they are available.
TEST_F(WingLongRoutingTest, TheRebarAndLongitudinalCommandsOpenTheirDialogs) {
  CMainFrame frame;
  frame.Build(false);
  InstallWingLongCommands();
  DesignCond.WingStandard = StandardNexco;
  DimWing[1].Dim[WingH1] = 2.0;
  WingCond[1].ReinfCalc = 1;
  LongData.BlockLength[0] = 10.0;
  LongData.ArbLoadOn = 1;
  ResultFlags.LongitudinalResultsValid = 1;
  std::vector<std::string> opened;
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    return kIdCancel;
  });
  for (int id : {kCmdWingRebar, kCmdLongCond, kCmdLongLoad, kCmdLongRebar, kCmdLongResult}) {
    EXPECT_TRUE(frame.IsCommandAvailable(id)) << id;
    frame.InvokeCommand(id);
  }
  SetModalHook({});
  EXPECT_EQ(opened, (std::vector<std::string>{"カルバートウィングの補強鉄筋", "設計条件", "任意荷重", "鉄筋データ", "計算結果"}));
}

// A failed wing check names the wing: the conditions open on it, the next wing dialog on
// wing 0 again, and 次 leads on to the allowable stresses.
TEST_F(WingLongRoutingTest, TheConditionsOpenOnTheRequestedWingOnce) {
  CMainFrame frame;
  frame.Build(false);
  InstallWingLongCommands();
  ASSERT_TRUE(frame.IsCommandAvailable(kCmdWingCond));
  std::vector<std::string> opened;
  std::vector<int> tabs;
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    if (auto* dlg = dynamic_cast<CWingCondDlg*>(&d)) {
      tabs.push_back(dlg->CurrentWing());
      dlg->PressButton(IdcWingCondNext);
    }
    return kIdCancel;
  });
  frame.SetErrorFocus(2);
  frame.InvokeCommand(kCmdWingCond);
  frame.InvokeCommand(kCmdWingCond);
  DispatchPostedMessages();
  SetModalHook({});
  EXPECT_EQ(tabs, (std::vector<int>{2, 0}));
  ASSERT_GE(opened.size(), 3u);
  EXPECT_EQ(opened.back(), "カルバートウィングの許容応力度");
}

// The wing a refusal named is taken by the dialog the refusal opened, whichever it is: the
// conditions opened afterwards from the menu open on wing 0, not on the wing named before.
TEST_F(WingLongRoutingTest, AWingARefusalNamedServesOnlyTheDialogItOpened) {
  CMainFrame frame;
  frame.Build(false);
  InstallWingLongCommands();
  std::vector<int> tabs;
  SetModalHook([&](Dialog& d) {
    if (auto* dlg = dynamic_cast<CWingCondDlg*>(&d)) tabs.push_back(dlg->CurrentWing());
    return kIdCancel;
  });
  frame.SetErrorFocus(2);
  frame.InvokeCommand(kCmdWingAllow);  // the dialog a refusal of the wings' bars or stresses opens
  frame.InvokeCommand(kCmdWingCond);
  SetModalHook({});
  EXPECT_EQ(tabs, std::vector<int>{0});
}

}  // namespace
}  // namespace vek::test
