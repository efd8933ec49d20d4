// The command table: every menu command is present, and each is enabled exactly as its rule
// says for an empty, an entered and a calculated project.
#include <algorithm>
#include <set>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

class CommandTableTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Every dialog command gets a handler, so only the rules decide.
    for (int id : MenuCommandIds()) SetCommandHandler(id, [](CMainFrame&) {});
    optD.AnchorMethod = 0;
    StirrupCond.StirrupCalc = 0;
    DirectFound.BearingCheck = 0;
    for (DimWingRecord& w : DimWing) w.Dim[0] = 0;
    LongData.BlockCount = 1;
    LongData.BlockLength[0] = 0;
    LongData.ArbLoadOn = 0;
  }
  void Enter() {
    DimBox.Dim[0] = 0.4;           // the box shape exists
    DirectFound.BearingCheck = 1;  // bearing capacity is checked
    DimWing[0].Dim[0] = 3.0;       // wing 0 exists
    LongData.BlockLength[0] = 10;  // the longitudinal block has a length
  }
  void Calculate() {
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.WingResultsValid = 1;
    ResultFlags.LongitudinalResultsValid = 1;
    ResultFlags.StressCheckPending = 0;
  }
};

// The program's own commands of the menu, by menu.
const std::set<int> kProgramCommands = {
    32850, 32827,                                                                  // ﾌｧｲﾙ
    32819, 32776, 32789, 32836, 32798, 32800, 32847, 32821, 32773, 32774, 32822,  // 条件
    32802, 32823, 32851, 32808,
    32777, 32801, 32818,                                                           // 形状
    32780, 32791, 32799, 32796, 32797, 32772,                                      // 荷重
    32816, 32775, 32771,                                                           // 計算
    32804, 32787, 32852, 32786, 32812, 32810, 32809, 32788, 32811, 32814, 32815,  // 結果
    32825, 32853, 32855, 32854, 32846, 32806, 32807,
    32833, 32831, 32834, 32837, 32781, 32835, 32813, 32838, 32782, 32839, 32783,  // ｳｨﾝｸﾞ
    32842, 32784, 32843, 32785, 32830, 32844,
    32792, 32793, 32794, 32803, 32795,                                             // 縦方向
    32817, 32820, 32824, 32826,                                                    // 一覧表
    32778, 32829, 32848};                                                          // ｵﾌﾟｼｮﾝ

TEST_F(CommandTableTest, MenuHoldsEveryCommandOnce) {
  std::vector<int> ids = MenuCommandIds();
  std::set<int> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  for (int id : kProgramCommands) EXPECT_TRUE(unique.count(id)) << id;
  for (int id : {57600, 57601, 57603, 57604, 57664, 57665}) EXPECT_TRUE(unique.count(id)) << id;
  EXPECT_EQ(unique.size(), kProgramCommands.size() + 7);  // + the manual item
}

struct Row {
  int id;
  bool empty, entered, calculated;
};

// Expected states: empty = a reset project; entered = box shape, direct foundation with
// bearing check, wing 0 and a block length; calculated = entered with all results valid.
const Row kRows[] = {
    {32819, 1, 1, 1}, {32776, 1, 1, 1}, {32789, 0, 0, 0}, {32836, 0, 0, 0}, {32798, 0, 0, 0},
    {32800, 0, 0, 0}, {32847, 1, 1, 1}, {32821, 1, 1, 1}, {32773, 1, 1, 1}, {32774, 1, 1, 1},
    {32822, 1, 1, 1}, {32802, 1, 1, 1}, {32823, 1, 1, 1}, {32851, 1, 1, 1}, {32808, 1, 1, 1},
    {32777, 0, 0, 0}, {32801, 0, 1, 1}, {32818, 0, 1, 1},
    {32780, 1, 1, 1}, {32791, 1, 1, 1}, {32799, 0, 1, 1}, {32796, 0, 1, 1}, {32797, 0, 1, 1},
    {32772, 1, 1, 1},
    {32816, 0, 1, 1}, {32775, 0, 0, 0}, {32771, 0, 0, 0},
    {32804, 0, 0, 1}, {32787, 0, 0, 1}, {32852, 0, 0, 1}, {32786, 0, 0, 0}, {32812, 0, 0, 1},
    {32810, 0, 0, 1}, {32809, 0, 0, 1}, {32788, 0, 0, 0}, {32811, 0, 0, 1}, {32814, 0, 0, 1},
    {32815, 0, 0, 1}, {32825, 0, 0, 1}, {32853, 0, 0, 0}, {32855, 0, 0, 0}, {32854, 0, 0, 0},
    {32846, 0, 0, 0}, {32806, 0, 0, 1}, {32807, 0, 0, 1},
    {32833, 1, 1, 1}, {32831, 1, 1, 1}, {32834, 1, 1, 1}, {32837, 0, 1, 1}, {32781, 0, 0, 0},
    {32835, 0, 1, 1}, {32813, 0, 0, 0}, {32838, 0, 0, 1}, {32782, 0, 0, 0}, {32839, 0, 0, 0},
    {32783, 0, 0, 0}, {32842, 0, 0, 1}, {32784, 0, 0, 0}, {32843, 0, 0, 0}, {32785, 0, 0, 0},
    {32830, 0, 1, 1}, {32844, 0, 0, 0},
    {32792, 1, 1, 1}, {32793, 0, 0, 0}, {32794, 1, 1, 1}, {32803, 0, 0, 1}, {32795, 0, 1, 1},
    {32817, 1, 1, 1}, {32820, 1, 1, 1}, {32824, 1, 1, 1}, {32826, 1, 1, 1},
    {32778, 1, 1, 1}, {32829, 1, 1, 1}, {32848, 1, 1, 1},
    {32850, 1, 1, 1}, {32827, 0, 0, 1},
    {57600, 1, 1, 1}, {57601, 1, 1, 1}, {57603, 1, 1, 1}, {57604, 1, 1, 1}, {57664, 1, 1, 1},
    {57665, 1, 1, 1},
};

TEST_F(CommandTableTest, EnablingOfEveryCommandByProjectState) {
  CMainFrame frame;
  frame.Build(false);
  std::set<int> covered;
  auto check = [&](const char* state, bool Row::*expected) {
    for (const Row& r : kRows) {
      EXPECT_EQ(frame.QueryCommand(r.id).enabled, r.*expected) << state << " " << r.id;
      covered.insert(r.id);
    }
  };
  check("empty", &Row::empty);
  Enter();
  check("entered", &Row::entered);
  Calculate();
  check("calculated", &Row::calculated);
  for (int id : MenuCommandIds()) {
    if (id == kCmdManual) continue;
    EXPECT_TRUE(covered.count(id)) << "no row for " << id;
  }
}

TEST_F(CommandTableTest, RulesFollowTheRecords) {
  Enter();
  Calculate();
  // Stress check pending: the stress calculation is offered, bending results and anchorage
  // positions are not.
  ResultFlags.StressCheckPending = 1;
  EXPECT_TRUE(CommandRuleAllows(kCmdCalcStress));
  EXPECT_FALSE(CommandRuleAllows(kCmdBendStress));
  EXPECT_FALSE(CommandRuleAllows(kCmdAnchorPos));
  // Support springs move the reactions to the pile reaction.
  DesignCond.SupportType = 2;
  EXPECT_TRUE(CommandRuleAllows(kCmdPileReaction));
  EXPECT_TRUE(CommandRuleAllows(kCmdSupportSpring));
  EXPECT_FALSE(CommandRuleAllows(kCmdSlabReaction));
  EXPECT_FALSE(CommandRuleAllows(kCmdDirectFound));
  // Rigid zones swap the rigid-zone and moment-shift editors.
  DesignCond.RigidZone = 1;
  EXPECT_TRUE(CommandRuleAllows(kCmdRigidZone));
  EXPECT_FALSE(CommandRuleAllows(kCmdMomentShift));
  // Uplift needs the check and an outer water level.
  DesignCond.UpliftCheck = 1;
  EXPECT_FALSE(CommandRuleAllows(kCmdUplift));
  WaterLevel.WaterOutHeight = 1.5;
  EXPECT_TRUE(CommandRuleAllows(kCmdUplift));
  // Export only for one cell.
  DesignCond.CellCount = 2;
  EXPECT_FALSE(CommandRuleAllows(kCmdExport));
  // Wing wind commands under the NEXCO wing standard with a wind load on an existing wing.
  DesignCond.WingStandard = 2;
  WingCond[0].OtherLoad = 1;
  EXPECT_TRUE(CommandRuleAllows(kCmdWingWind));
  EXPECT_TRUE(CommandRuleAllows(kCmdWingResultWind));
  WingCond[0].OtherLoad = 2;
  EXPECT_FALSE(CommandRuleAllows(kCmdWingWind));
  EXPECT_TRUE(CommandRuleAllows(kCmdWingResultArb));
}

TEST_F(CommandTableTest, DialogCommandWithoutHandlerStaysDisabled) {
  CMainFrame frame;
  frame.Build(false);
  SetCommandHandler(kCmdDesignCond, {});
  EXPECT_FALSE(frame.QueryCommand(kCmdDesignCond).enabled);
  int runs = 0;
  SetCommandHandler(kCmdDesignCond, [&](CMainFrame&) { ++runs; });
  EXPECT_TRUE(frame.QueryCommand(kCmdDesignCond).enabled);
  frame.InvokeCommand(kCmdDesignCond);
  EXPECT_EQ(runs, 1);
  // A disabled command does not run even when invoked directly.
  int resultRuns = 0;
  SetCommandHandler(kCmdShearForce, [&](CMainFrame&) { ++resultRuns; });
  frame.InvokeCommand(kCmdShearForce);
  EXPECT_EQ(resultRuns, 0);
}

TEST_F(CommandTableTest, HelpContexts) {
  EXPECT_EQ(HelpContextFor(kCmdDesignCond), 32819u + 0x10000u);
  DesignCond.WingStandard = 2;
  EXPECT_EQ(HelpContextFor(kCmdWingCond), 0x27809u);
  DesignCond.WingStandard = 0;
  EXPECT_EQ(HelpContextFor(kCmdWingCond), 0x27808u);
  EXPECT_EQ(HelpContextFor(0xE300), 0x2012Cu);
  EXPECT_EQ(HelpContextFor(0xE306), 0x2012Cu);
  EXPECT_EQ(HelpContextFor(1004), 0x2012Cu);
  EXPECT_EQ(HelpContextFor(0xE307), 0u);
  EXPECT_EQ(HelpContextFor(32000), 0u);
  CMainFrame frame;
  EXPECT_TRUE(frame.OnHelp(kCmdDimBox));
  EXPECT_FALSE(frame.OnHelp(5));
}

TEST_F(CommandTableTest, StatusIndicators) {
  CMainFrame frame;
  frame.Build(false);
  EXPECT_FALSE(frame.IsPaneEnabled(PaneModified));
  frame.Document().Core().InvalidateBoxResults(1);
  frame.RefreshStatus();
  EXPECT_TRUE(frame.IsPaneEnabled(PaneModified));
  EXPECT_EQ(frame.PaneText(PaneModified), "編集");
  DesignCond.BodyStandard = 3;
  frame.RefreshStatus();
  EXPECT_EQ(frame.PaneText(PaneStandard), "ユーザー");
  DesignCond.BodyStandard = 9;  // an unknown standard leaves the text
  frame.RefreshStatus();
  EXPECT_EQ(frame.PaneText(PaneStandard), "ユーザー");
}

}  // namespace
}  // namespace vek::test
