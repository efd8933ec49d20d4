#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/WingLongRouting.h"
#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingCondDlg.h"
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

}  // namespace
}  // namespace vek::test
