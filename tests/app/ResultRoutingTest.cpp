// The result dialogs in the main window: their command numbers match the menu's, the results
// tree's double-click opens them, and the used-rebar commands are enabled while the box
// results are valid or any used bar is entered.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CVekView.h"
#include "app/CommandIds.h"
#include "app/ResultTreeStates.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/ResultDlg.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"

namespace vek::test {
namespace {

class ResultRoutingTest : public ShellTest {};

// Each command number the result dialogs use must equal the menu's number for the same result, so
// a command the results code posts opens the same dialog as the menu entry.
TEST_F(ResultRoutingTest, ResultCommandNumbersMatchTheMenu) {
  EXPECT_EQ(resultcmd::kSlabReaction, kCmdSlabReaction);
  EXPECT_EQ(resultcmd::kPileReaction, kCmdPileReaction);
  EXPECT_EQ(resultcmd::kGroundReaction, kCmdGroundReaction);
  EXPECT_EQ(resultcmd::kUsedRebarCorner, kCmdUsedRebarCorner);
  EXPECT_EQ(resultcmd::kUsedRebarSpan, kCmdUsedRebarSpan);
  EXPECT_EQ(resultcmd::kShearForce, kCmdShearForce);
  EXPECT_EQ(resultcmd::kBendForce, kCmdBendForce);
  EXPECT_EQ(resultcmd::kShearStress, kCmdShearStress);
  EXPECT_EQ(resultcmd::kStirrup, kCmdStirrup);
  EXPECT_EQ(resultcmd::kBendStress, kCmdBendStress);
  EXPECT_EQ(resultcmd::kMaxRebar, kCmdMaxRebar);
  EXPECT_EQ(resultcmd::kMinRebar, kCmdMinRebar);
  EXPECT_EQ(resultcmd::kForceDiagram, kCmdForceDiagram);
  EXPECT_EQ(resultcmd::kLoadDiagram, kCmdLoadDiagram);
  EXPECT_EQ(resultcmd::kAnchorPos, kCmdAnchorPos);
  EXPECT_EQ(resultcmd::kBearing, kCmdBearing);
  EXPECT_EQ(resultcmd::kUplift, kCmdUplift);
  EXPECT_EQ(resultcmd::kUsedRebarSlab, kCmdUsedRebarSlab);
}

// The used-rebar commands should be enabled when the box results are valid or any used bar is
// entered: `enabled` is the OR of `valid` and a nonzero `bar`.
TEST_F(ResultRoutingTest, UsedRebarCommandsNeedValidResultsOrEnteredBars) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  struct Case {
    int valid, bar, enabled;
  };
  // The four cases cover every combination of the two conditions; for example, {0, 13, 1} has no
  // valid results, but a D13 entered in the first inside span section enables both commands.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 13, 1}, Case{1, 13, 1}}) {
    ResultFlags.BoxResultsValid = c.valid;
    // Used bars are cleared before each case, so only the one diameter set below can enable the
    // commands.
    ClearBoxRebarUsed();
    CheckSpanIn[0].BarDia[0] = c.bar;
    // Streaming `valid` and `bar` names the failing case.
    EXPECT_EQ(frame.IsCommandAvailable(kCmdUsedRebarCorner), c.enabled != 0) << c.valid << c.bar;
    EXPECT_EQ(frame.IsCommandAvailable(kCmdUsedRebarSpan), c.enabled != 0) << c.valid << c.bar;
  }
}

TEST_F(ResultRoutingTest, TreeDoubleClickOpensTheResultDialog) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 0;
  std::vector<std::string> opened;
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    return kIdOk;
  });
  // A double-click only posts the leaf's command, so each one is followed by a dispatch that lets
  // the frame run it and open the dialog.
  frame.View().DoubleClickLeaf(LeafBendStress);
  DispatchPostedMessages();
  frame.View().DoubleClickLeaf(LeafBendForce);
  DispatchPostedMessages();
  // A pending stress check disables the bending stresses: the posted command opens nothing.
  ResultFlags.StressCheckPending = 1;
  frame.View().DoubleClickLeaf(LeafBendStress);
  DispatchPostedMessages();
  SetModalHook({});
  // Exactly two titles, in click order: the third double-click, made while the stress check is
  // pending, added nothing.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "曲げ応力度");
  EXPECT_EQ(opened[1], "設計断面力 (曲げ)");
}

// Each result must open the same dialog once from its tree leaf and once from its menu command.
TEST_F(ResultRoutingTest, EveryResultLeafOpensItsDialogFromTheTreeAndTheMenu) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 0;
  std::vector<std::string> opened;
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    return kIdOk;
  });
  // Every check on, so that every result command is enabled.
  StirrupCond.StirrupCalc = 1;
  DesignCond.MaxRebarCheck = DesignCond.MinRebarCheck = 1;
  DesignCond.UpliftCheck = 1;
  // An outer water level above zero lets the uplift leaf show a verdict.
  WaterLevel.WaterOutHeight = 1.0;
  DesignCond.ApproachSlabOn = 1;
  // A present approach slab lets the slab's used-rebar leaf show a verdict.
  ApproachSlab[0].Present = 1;
  struct Case {
    int leaf, command, support;
    const char* title;
  };
  for (const Case& c : {Case{LeafShearForce, kCmdShearForce, 0, "設計断面力 (せん断)"},
                        Case{LeafShearStress, kCmdShearStress, 0, "せん断応力度"},
                        Case{LeafSlabReaction, kCmdSlabReaction, 0, "底版反力度"},
                        Case{LeafGroundReaction, kCmdGroundReaction, 0, "地盤反力"},
                        Case{LeafPileReaction, kCmdPileReaction, 2, "杭反力"},
                        Case{LeafStirrup, kCmdStirrup, 0, "ｽﾀｰﾗｯﾌﾟ"},
                        Case{LeafMaxRebar, kCmdMaxRebar, 0, "最大鉄筋量"},
                        Case{LeafMinRebar, kCmdMinRebar, 0, "最小鉄筋量"},
                        Case{LeafUplift, kCmdUplift, 0, "浮き上がり"},
                        Case{LeafApproachSlab, kCmdUsedRebarSlab, 0, "踏掛版の使用鉄筋"}}) {
    // The pile reaction needs support type 2; every other case uses type 0.
    DesignCond.SupportType = c.support;
    // The list is cleared per case, so the size check counts only this leaf's two openings.
    opened.clear();
    frame.View().DoubleClickLeaf(c.leaf);
    DispatchPostedMessages();
    // The menu route: the same command posted directly, then dispatched.
    frame.PostCommand(c.command);
    DispatchPostedMessages();
    ASSERT_EQ(opened.size(), 2u) << c.title;
    EXPECT_EQ(opened[0], c.title);
    EXPECT_EQ(opened[1], c.title);
  }
  SetModalHook({});
}

TEST_F(ResultRoutingTest, TheDiagramsOpenFromTheMenuAndFollowEachOther) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 0;
  optD.AnchorMethod = 2;
  std::vector<std::string> opened;
  // The section-force diagram goes on to the load-action diagram with 次, which goes back
  // with 前; the third dialog is closed with OK.
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    // The dialogs open inside one another: pressing 次 opens the second dialog before this call
    // returns, and pressing 前 opens the third. Checking the count makes each dialog press only its
    // own button.
    if (opened.size() == 1) d.SendMessage(kMsgCommand, MakeLong(IdcResultNext, kNotifyClicked), 0);
    if (opened.size() == 2) d.SendMessage(kMsgCommand, MakeLong(IdcResultPrev, kNotifyClicked), 0);
    return kIdOk;
  });
  frame.PostCommand(kCmdForceDiagram);
  DispatchPostedMessages();
  EXPECT_EQ(opened, (std::vector<std::string>{"断面力図", "荷重作用図", "断面力図"}));
  // Without valid results neither command opens anything.
  ResultFlags.BoxResultsValid = 0;
  opened.clear();
  // This hook only records titles, so no dialog presses 次 or 前 here.
  SetModalHook([&](Dialog& d) {
    opened.push_back(d.Template().title);
    return kIdOk;
  });
  // Both commands are posted before one dispatch, and neither may open a dialog.
  frame.PostCommand(kCmdForceDiagram);
  frame.PostCommand(kCmdLoadDiagram);
  DispatchPostedMessages();
  EXPECT_TRUE(opened.empty());
  SetModalHook({});
}

}  // namespace
}  // namespace vek::test
