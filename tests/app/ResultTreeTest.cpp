// The results tree: leaf images from the result flags and predicates, branch expansion, and
// double-clicks that post the command of the result dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include "../calc/wing/NexcoWings.h"
#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CalcBinding.h"
#include "app/CalcCommands.h"
#include "app/file/ProjectFile.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSideWall.h"
#include "app/CVekView.h"
#include "app/CommandIds.h"
#include "model/ApproachSlab.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/gui/QtBridge.h"

namespace vek::test {
namespace {

double g_upliftSafety = 0;
double UpliftSafety() { return g_upliftSafety; }
// tau = 1.0 between tau_a1 alpha = 0.5 and tau_a2 = 1.5, or (g_overUpper) above tau_a2 too.
bool g_overUpper = false;
void ShearAboveAllowable(int, int, ShearPositionValues& v) { v = {g_overUpper ? 1.6 : 1.0, 0.5, 0.5, 1.5}; }

class ResultTreeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (DimWingRecord& w : DimWing) w.Dim[0] = 0;
    DimBox.Dim[0] = 0.4;
    DirectFound.BearingCheck = 0;
    StirrupCond.StirrupCalc = 0;
    view_ = std::make_unique<CVekView>([this](int id) { posted_.push_back(id); });
  }
  void TearDown() override {
    view_.reset();
    ShellTest::TearDown();
  }
  std::vector<int> posted_;
  std::unique_ptr<CVekView> view_;
};

TEST_F(ResultTreeTest, BeforeAnyCalculationEveryLeafIsEmpty) {
  DimBox.Dim[0] = 0;
  view_->RefreshResultTree();
  for (int l = 0; l < kResultLeafCount; ++l) EXPECT_EQ(view_->LeafImage(l), LeafNoResult) << l;
  EXPECT_TRUE(view_->IsRootExpanded());
  for (int b = 0; b < kResultBranchCount; ++b) EXPECT_FALSE(view_->IsBranchExpanded(b)) << b;
}

TEST_F(ResultTreeTest, BoxLeavesAfterACalculation) {
  ResultFlags.BoxResultsValid = 1;
  view_->RefreshResultTree();
  EXPECT_TRUE(view_->IsBranchExpanded(BranchBox));
  EXPECT_EQ(view_->LeafImage(LeafSlabReaction), LeafPassed);
  EXPECT_EQ(view_->LeafImage(LeafGroundReaction), LeafPassed);
  EXPECT_EQ(view_->LeafImage(LeafBearing), LeafNoResult);  // no bearing check
  EXPECT_EQ(view_->LeafImage(LeafPileReaction), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafShearForce), LeafPassed);
  EXPECT_EQ(view_->LeafImage(LeafBendForce), LeafPassed);
  EXPECT_EQ(view_->LeafImage(LeafStirrup), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafWingNormal), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafLongitudinal), LeafNoResult);
}

TEST_F(ResultTreeTest, SupportSpringsShowOnlyThePileReaction) {
  ResultFlags.BoxResultsValid = 1;
  DesignCond.SupportType = 2;
  DirectFound.BearingCheck = 1;
  view_->RefreshResultTree();
  EXPECT_EQ(view_->LeafImage(LeafSlabReaction), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafGroundReaction), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafBearing), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafPileReaction), LeafPassed);
}

TEST_F(ResultTreeTest, PendingStressCheckEmptiesOnlyTheBendingStress) {
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 1;
  view_->RefreshResultTree();
  EXPECT_EQ(view_->LeafImage(LeafBendStress), LeafNoResult);
  EXPECT_EQ(view_->LeafImage(LeafShearForce), LeafPassed);
}

// Above the concrete's allowable the shear stress passes only with the stirrups designed,
// under every design method; above tau_a2 the stirrups do not help.
TEST_F(ResultTreeTest, DesignedStirrupsKeepTheShearStressPassing) {
  ResultFlags.BoxResultsValid = 1;
  cndC.swShearPos[ShearAt2d] = 1;
  CalcResultAccess access;
  access.shear = ShearAboveAllowable;
  SetCalcResultAccess(access);
  for (int method : {0, 1, 2}) {
    SCOPED_TRACE(method);
    cndC.ShearMethod = method;
    g_overUpper = false;
    StirrupCond.StirrupCalc = 0;
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafShearStress), LeafFailed);
    StirrupCond.StirrupCalc = 1;
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafShearStress), LeafPassed);
    EXPECT_EQ(view_->LeafImage(LeafStirrup), LeafPassed);
    g_overUpper = true;
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafShearStress), LeafFailed);
  }
  g_overUpper = false;
}

// The three-cell sample on piles with every bar spacing set to 0 has no reinforcement: its
// sections under bending, tension or a compressive force beyond the compression zone have no
// stress state, so the bending stresses fail in the tree (they used to pass).
TEST_F(ResultTreeTest, PilesSampleWithoutBarsFailsTheBendingCheck) {
  InstallCalculationHooks();
  ResetSettings settings;
  OutputSettingsRecord output{};
  const ProjectFileResult opened =
      OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/three-cells-piles.dvm", settings, output);
  ASSERT_TRUE(opened.Ok());
  MessageBoxRecorder boxes;
  RecordingHost host;
  ASSERT_EQ(CalculateBox(host, CalcFullAutoRebar), 1);
  view_->RefreshResultTree();
  EXPECT_EQ(view_->LeafImage(LeafBendStress), LeafPassed);
  for (CheckSection* set : {CheckCornerOut, CheckCornerIn}) {
    for (int s = 0; s < kEndSections; ++s) {
      for (int& p : set[s].BarPitch) p = 0;
      for (int& p : set[s].BarPitch2) p = 0;
    }
  }
  for (CheckSection* set : {CheckSpanOut, CheckSpanIn}) {
    for (int i = 0; i < kSpanSections; ++i) {
      for (int& p : set[i].BarPitch) p = 0;
      for (int& p : set[i].BarPitch2) p = 0;
    }
  }
  ASSERT_EQ(CalculateBox(host, CalcFullUserRebar), 1);
  view_->RefreshResultTree();
  EXPECT_EQ(view_->LeafImage(LeafBendStress), LeafFailed);
  SetCalcResultAccess({});
}

TEST_F(ResultTreeTest, UpliftAgainstTheAllowableSafetyFactor) {
  ResultFlags.BoxResultsValid = 1;
  DesignCond.UpliftCheck = 1;
  AllowStress.Fsa = 1.2;
  CalcResultAccess access;
  access.upliftSafety = UpliftSafety;
  SetCalcResultAccess(access);
  struct Case {
    double water, safety;
    int image;
  } cases[] = {
      {0.0, 1.0, LeafNoResult},  // no outer water: no uplift check
      {2.0, 1.1, LeafFailed},    // 1.1 < 1.2
      {2.0, 1.2, LeafPassed},    // equal passes
      {2.0, 1.3, LeafPassed},
  };
  for (const Case& c : cases) {
    WaterLevel.WaterOutHeight = c.water;
    g_upliftSafety = c.safety;
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafUplift), c.image) << c.water << " " << c.safety;
  }
}

// The designed approach slab has its leaf among the box results, judged by the stresses the
// calculation stored against the slab's own allowables (σca 7, σsa 180): the slab the report
// prints as NG (σc 8.094, σs 256.3) is red, not green.  Without a designed slab, or before a
// calculation, the leaf shows no result.
TEST_F(ResultTreeTest, ApproachSlabLeafShowsTheSlabsVerdict) {
  InstallCalculationHooks();
  DesignCond.ApproachSlabOn = 1;
  for (ApproachSlabRecord& a : ApproachSlab) {
    a.Present = 1, a.DesignSlab = 1, a.SigCa = 7.0, a.SigSa = 180.0;
  }
  ApproachSlab[1].Present = 0;
  struct Case {
    int valid, on, design;
    double concrete, steel;
    int notComputable;
    int image;
  } cases[] = {
      {1, 1, 1, 5.2, 150.0, 0, LeafPassed},
      {1, 1, 1, 7.0, 180.0, 0, LeafPassed},   // equal passes
      {1, 1, 1, 8.094, 256.3, 0, LeafFailed},
      {1, 1, 1, 5.2, 180.1, 0, LeafFailed},
      {1, 1, 1, 0.0, 0.0, 1, LeafFailed},     // no stresses: no lower bars
      {1, 1, 0, 8.094, 256.3, 0, LeafNoResult},  // not designed
      {1, 0, 1, 8.094, 256.3, 0, LeafNoResult},  // approach slabs off
      {0, 1, 1, 8.094, 256.3, 0, LeafNoResult},  // not calculated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.concrete * 1000 + c.steel + c.valid * 1e6 + c.on * 1e7 + c.design * 1e8);
    ResultFlags.BoxResultsValid = c.valid;
    DesignCond.ApproachSlabOn = c.on;
    ApproachSlab[0].DesignSlab = c.design;
    ApproachSlabResult[0].ConcreteStress = c.concrete;
    ApproachSlabResult[0].SteelStress = c.steel;
    ApproachSlabResult[0].StressNotComputable = c.notComputable;
    ApproachSlabResult[1] = {};
    ApproachSlabResult[1].StressNotComputable = 1;  // the absent right slab is not judged
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafApproachSlab), c.image);
  }
  SetCalcResultAccess({});
}

TEST_F(ResultTreeTest, WingAndLongitudinalLeaves) {
  DimWing[1].Dim[0] = 3.0;
  LongData.BlockLength[0] = 12.0;
  ResultFlags.WingResultsValid = 1;
  ResultFlags.LongitudinalResultsValid = 1;
  view_->RefreshResultTree();
  EXPECT_TRUE(view_->IsBranchExpanded(BranchWing));
  EXPECT_TRUE(view_->IsBranchExpanded(BranchLong));
  EXPECT_EQ(view_->LeafImage(LeafWingNormal), LeafPassed);
  EXPECT_EQ(view_->LeafImage(LeafWingWind), LeafNoResult);  // only under the NEXCO standard
  EXPECT_EQ(view_->LeafImage(LeafLongitudinal), LeafPassed);
  // Invalidating falls back to no result.
  ResultFlags.WingResultsValid = 0;
  view_->RefreshResultTree();
  EXPECT_EQ(view_->LeafImage(LeafWingNormal), LeafNoResult);
}

// The culvert side wall at a NEXCO wing root has no leaf of its own: its normal case is
// judged with "常時", its other-load case with "風・衝突荷重" or "任意荷重" by the wing's load.
// Wing 0 of the NEXCO test wings (side wall h 50 cm, n 15; tension D16 at 300 and 150 about
// c = 10.5833 cm, compression D16 at 300 at 8.25 cm) under pure bending: the cracked section
// has x = 12.3683 cm at any moment, so by hand sigma_c = 2.18753 and sigma_s = 71.7590 N/mm^2
// at 50 kN*m, scaled with M: 150 kN*m gives 6.5626 and 215.277, 160 kN*m 7.0001 and 229.629.
// Allowables sigma_ca 8, sigma_sa 180 (wind: alpha 1.0; arbitrary load: beta 1.2, so 9.6
// and 216).  The wing sections have no stresses and pass.
TEST_F(ResultTreeTest, SideWallAtTheWingRootIsJudgedWithItsWing) {
  InstallCalculationHooks();
  const struct Case {
    double normal, other;  // root moments of side-wall cases 0 and 1, kN*m/m (no shear)
    int otherLoad;         // WingCond OtherLoad of wing 0: 3 wind and collision, 2 arbitrary
    int reinfCalc;         // "補強鉄筋の算出"
    bool barsInCase0;      // the tension bars of case 0 are there
    int normalLeaf, windLeaf, arbitraryLeaf;
  } cases[] = {
      {50, 50, 3, 1, true, LeafPassed, LeafPassed, LeafNoResult},     // 71.8 and 71.8 <= 180
      {150, 50, 3, 1, true, LeafFailed, LeafPassed, LeafNoResult},    // 215.3 > 180
      {50, 150, 3, 1, true, LeafPassed, LeafFailed, LeafNoResult},    // 215.3 > 180 alpha
      {50, 150, 2, 1, true, LeafPassed, LeafNoResult, LeafPassed},    // 215.3 <= 216 = 180 beta
      {50, 160, 2, 1, true, LeafPassed, LeafNoResult, LeafFailed},    // 229.6 > 216
      {150, 160, 2, 0, true, LeafPassed, LeafNoResult, LeafPassed},   // not calculated: not judged
      {50, 50, 3, 1, false, LeafFailed, LeafPassed, LeafNoResult},    // case 0 without tension bars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal << " " << c.other << " " << c.otherLoad << " " << c.reinfCalc);
    ResetAllInput(2);
    ClearWingCalcRecords();
    test::NexcoWings();
    // Wings 1 to 3 carry the other-load kind of wing 0 too, so the leaves that show are the
    // same; their side walls carry nothing.
    for (int w = 0; w < kWingCount; ++w) WingCond[w].OtherLoad = c.otherLoad;
    if (!c.barsInCase0) WingRebar[0].DistPitch[0][0] = WingRebar[0].DistPitch[0][2] = 0;
    WingForceResult[0][0].M = c.normal;
    WingForceResult[0][0].MAdd = c.other;
    WingSideWallReinforcement();
    for (int w = 0; w < kWingCount; ++w) WingCond[w].ReinfCalc = c.reinfCalc;
    ResultFlags.WingResultsValid = 1;
    view_->RefreshResultTree();
    EXPECT_EQ(view_->LeafImage(LeafWingNormal), c.normalLeaf);
    EXPECT_EQ(view_->LeafImage(LeafWingWind), c.windLeaf);
    EXPECT_EQ(view_->LeafImage(LeafWingArbitrary), c.arbitraryLeaf);
    EXPECT_EQ(view_->LeafImage(LeafWingCorner), LeafPassed);
  }
  SetCalcResultAccess({});
}

TEST_F(ResultTreeTest, DoubleClickPostsTheResultCommand) {
  const struct {
    int leaf, command;
  } rows[] = {
      {LeafSlabReaction, 32804},  {LeafGroundReaction, 32787}, {LeafPileReaction, 32786},
      {LeafShearForce, 32812},    {LeafBendForce, 32810},      {LeafShearStress, 32809},
      {LeafStirrup, 32788},       {LeafBendStress, 32811},     {LeafWingNormal, 32838},
      {LeafWingWind, 32782},      {LeafWingArbitrary, 32839},  {LeafWingCorner, 32783},
      {LeafLongitudinal, 32803},  {LeafBearing, 32852},        {LeafUplift, 32854},
      {LeafMinRebar, 32853},      {LeafMaxRebar, 32855},       {LeafApproachSlab, 32846},
  };
  for (const auto& r : rows) {
    posted_.clear();
    view_->DoubleClickLeaf(r.leaf);
    EXPECT_EQ(posted_, std::vector<int>{r.command}) << r.leaf;
  }
  posted_.clear();
  view_->DoubleClickLeaf(-1);  // the root and the branches post nothing
  EXPECT_TRUE(posted_.empty());
}

// Enter on the leaf the keyboard has chosen opens its result, as a double-click does; on a
// branch it opens nothing.
TEST_F(ResultTreeTest, EnterOnALeafPostsItsResultCommand) {
  auto* tree = qobject_cast<QTreeWidget*>(view_->Widget());
  ASSERT_NE(tree, nullptr);
  const auto press = [tree](const char* text) {
    const QList<QTreeWidgetItem*> found = tree->findItems(ToQString(text), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text;
    tree->setCurrentItem(found.front());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(tree, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(tree, &up);
  };
  press("せん断応力度");
  EXPECT_EQ(posted_, std::vector<int>{32809});
  posted_.clear();
  press("隅角部");
  EXPECT_EQ(posted_, std::vector<int>{32783});
  posted_.clear();
  press("縦方向");  // a branch
  EXPECT_TRUE(posted_.empty());
}

TEST_F(ResultTreeTest, PostedCommandOpensTheDialogOnceEnabled) {
  CMainFrame frame;
  frame.Build(false);
  int opened = 0;
  SetCommandHandler(kCmdShearStress, [&](CMainFrame&) { ++opened; });
  frame.View().DoubleClickLeaf(LeafShearStress);
  DispatchPostedMessages();
  EXPECT_EQ(opened, 0);  // no results: the command is disabled
  ResultFlags.BoxResultsValid = 1;
  frame.View().DoubleClickLeaf(LeafShearStress);
  EXPECT_EQ(opened, 0);  // posted, not run at once
  DispatchPostedMessages();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vek::test
