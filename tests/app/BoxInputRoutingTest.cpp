#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/ApproachSlabDlg.h"
#include "dialogs/box/DesignCondDlg.h"
#include "dialogs/box/DirectFoundationDlg.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "model/ApproachSlab.h"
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
  EXPECT_EQ(boxcmd::kSlabRebar, kCmdSlabRebarInput);
}

// A designed approach slab needs its bars: they follow 踏掛版 in the conditions, their 前 leads
// back and their 次 on to the support dialog, whose 前 comes to them again.  Without a designed
// slab 踏掛版 leads to the support dialog at once.
TEST_F(BoxInputRoutingTest, TheBarsOfADesignedApproachSlabFollowTheApproachSlabs) {
  const double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};
  for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
  UpdateAxisSpans(DimBox, 1);
  DesignCond.ApproachSlabOn = 1;
  InitApproachSlab(ApproachSlab[0], kApproachSlabReset);
  ApproachSlabRecord& a = ApproachSlab[0];
  a.L0 = 5.0, a.SeatLen = 0.6, a.SlabThick = 0.4, a.SeatH1 = 0.3, a.LiveKind = 1;
  a.BarDia[1] = 16, a.BarPitch[1] = 250;
  a.BarCover[0] = a.BarCover[1] = 70.0;  // the bar dialog stores only covers it accepts
  ApproachSlab[1].Present = 0;
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  for (const bool designed : {true, false}) {
    ApproachSlab[0].DesignSlab = designed ? 1 : 0;
    // The buttons pressed in turn, one per dialog opened.
    std::vector<int> buttons = designed ? std::vector<int>{IdcSlabNext, IdcSlabRebarPrev, IdcSlabNext, IdcSlabRebarNext,
                                                           IdcFoundPrev, kIdCancel}
                                        : std::vector<int>{IdcSlabNext, kIdCancel};
    std::vector<std::string> opened;
    SetModalHook([&](Dialog& d) {
      opened.push_back(d.Template().title);
      if (opened.size() <= buttons.size()) d.PressButton(buttons[opened.size() - 1]);
      return kIdCancel;
    });
    frame.InvokeCommand(kCmdDimApproachSlab);
    for (int round = 0; round < 8; ++round) DispatchPostedMessages();
    SetModalHook({});
    const std::vector<std::string> expected =
        designed ? std::vector<std::string>{"踏掛版", "踏掛版の使用鉄筋", "踏掛版", "踏掛版の使用鉄筋",
                                            "支持条件（直接基礎）", "踏掛版の使用鉄筋"}
                 : std::vector<std::string>{"踏掛版", "支持条件（直接基礎）"};
    EXPECT_EQ(opened, expected) << designed;
  }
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
