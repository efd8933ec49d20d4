#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/DesignCondDlg.h"
#include "model/ResultFlags.h"

namespace vek::test {
namespace {

class BoxInputRoutingTest : public ShellTest {};

TEST_F(BoxInputRoutingTest, DialogCommandNumbersMatchTheMenu) {
  EXPECT_EQ(boxcmd::kDesignCond, kCmdDesignCond);
  EXPECT_EQ(boxcmd::kDimBox, kCmdDimBox);
  EXPECT_EQ(boxcmd::kApproachSlab, kCmdDimApproachSlab);
  EXPECT_EQ(boxcmd::kSiloPressure, kCmdSiloPressure);
  EXPECT_EQ(boxcmd::kGroundSpring, kCmdGroundSpring);
  EXPECT_EQ(boxcmd::kSupportSpring, kCmdSupportSpring);
  EXPECT_EQ(boxcmd::kDirectFound, kCmdDirectFound);
  EXPECT_EQ(boxcmd::kEarthPressure, kCmdEarthPressure);
  EXPECT_EQ(boxcmd::kUnitWeight, kCmdUnitWeight);
  EXPECT_EQ(boxcmd::kAllowStress, kCmdAllowStress);
  EXPECT_EQ(boxcmd::kCheckMethod, kCmdCheckMethod);
  EXPECT_EQ(boxcmd::kRebarArrange, kCmdRebarArrange);
  EXPECT_EQ(boxcmd::kDesignOption, kCmdDesignOption);
  EXPECT_EQ(boxcmd::kAnchorCond, kCmdAnchorCond);
  EXPECT_EQ(boxcmd::kFrameData, kCmdFrameData);
  EXPECT_EQ(boxcmd::kScaling, kCmdScaling);
  EXPECT_EQ(boxcmd::kWingScaling, kCmdWingScaling);
}

// The menu command opens the dialog over the document's records; 次 posts the next screen,
// which the frame runs once the dialog has closed and its data are stored.
TEST_F(BoxInputRoutingTest, MenuCommandOpensTheDialogAndNextOpensTheNeighbour) {
  CMainFrame frame;
  frame.Build(false);
  EXPECT_FALSE(frame.IsCommandAvailable(kCmdDesignCond));
  InstallBoxInputCommands();
  ASSERT_TRUE(frame.IsCommandAvailable(kCmdDesignCond));
  std::vector<std::string> opened;
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    if (auto* dlg = dynamic_cast<CDesignCondDlg*>(&d)) {
      dlg->SetCurrentItem(IdcCondSupport, 1);
      dlg->PressButton(IdcCondNext);
    }
    return kIdCancel;
  });
  frame.InvokeCommand(kCmdDesignCond);
  EXPECT_EQ(DesignCond.SupportType, 1);
  EXPECT_TRUE(frame.Document().IsModified());
  DispatchPostedMessages();
  SetModalHook({});
  // The section dimensions opened after the conditions were stored.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "設計条件");
  EXPECT_EQ(opened[1], "連ボックスの断面寸法");
}

}  // namespace
}  // namespace vek::test
