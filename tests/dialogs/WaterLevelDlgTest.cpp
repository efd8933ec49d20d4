/*
 * Tests the outer-water and inner-water dialogs and OuterWaterLimit on the sample box, which is
 * 2.6 m high under 0.9 m of fill. For each test the fixture attaches a ModifiedCounter to the
 * document, so a test can tell a document marked modified from results being invalidated. Each
 * dialog runs through its command function. The tests check the allowed range and refusal caption,
 * which stored values OK keeps, resets, the Prev/Next chain, Cancel and the layout, with optional
 * screenshots.
 */
#include "dialogs/box/WaterLevelDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "app/CommandIds.h"
#include "LayoutCheck.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/ApproachSlab.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"

namespace vek::test {
namespace {

// Counts SetModified calls; view updates are ignored.
struct ModifiedCounter : DocumentObserver {
  int modified = 0;
  void SetModified() override { ++modified; }
  void UpdateViews() override {}
};

class WaterLevelDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    doc.SetObserver(&observer);
    EnterSampleBox();
  }
  // Detaches the observer before the base teardown, so the document keeps no pointer to this
  // fixture's member.
  void TearDown() override {
    doc.SetObserver(nullptr);
    BoxDialogTest::TearDown();
  }
  ModifiedCounter observer;
  static void Type(Dialog& d, int id, const char* text) {
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

TEST_F(WaterLevelDlgTest, OuterLimitFollowsTheThickerApproachSlabOrTheSurface) {
  // Sample box: 0.3 + 2.0 + 0.3 = 2.6 m high under 0.9 m of fill.
  struct Case {
    int slabs, left, right;
    double expected;
  } cases[] = {{0, 1, 1, 3.5}, {1, 1, 1, 2.6 - 0.4}, {1, 1, 0, 2.6 - 0.3}, {1, 0, 1, 2.6 - 0.4}, {1, 0, 0, 3.5}};
  // Without approach slabs, or with neither side present, the limit is the surface, 2.6 + 0.9 =
  // 3.5. Otherwise it is the box height less the thickest present slab: both sides give 2.6 - 0.4
  // = 2.2, the left alone 2.6 - 0.3 = 2.3.
  for (const Case& c : cases) {
    DesignCond.ApproachSlabOn = c.slabs;
    ApproachSlab[0].Present = c.left;
    ApproachSlab[1].Present = c.right;
    ApproachSlab[0].SlabThick = 0.3;
    ApproachSlab[1].SlabThick = 0.4;
    EXPECT_NEAR(OuterWaterLimit(), c.expected, 1e-9) << c.slabs << c.left << c.right;
  }
}

TEST_F(WaterLevelDlgTest, OuterLevelRangeToleranceAndInvalidation) {
  struct Case {
    const char* value;
    bool accepted;
    int resultsValid;
  } cases[] = {
      {"3.500", true, 0}, {"3.501", false, 1}, {"-0.001", false, 1}, {"0.000", true, 1}, {"0.0004", true, 1}};
  // 3.500 is the limit and accepted; 3.501 and -0.001 are refused. 0.0004 is stored but, like
  // 0.000, leaves the results valid, since a difference that small from the old 0.0 does not
  // invalidate them.
  for (const Case& c : cases) {
    WaterLevel.WaterOutHeight = 0.0;
    SetAllResultsValid();
    boxes->Clear();
    RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [&](COuterWaterDlg& d) {
      // Focus passes from OK into the edit, so the hint is the one shown on entering it.
      d.SetFocusItem(kIdOk);
      d.SetFocusItem(IdcOuterWater);
      EXPECT_EQ(d.HintText(), "外水位を 0.000 ～ 3.500の範囲で入力してください。");
      Type(d, IdcOuterWater, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.value;
    });
    EXPECT_EQ(ResultFlags.BoxResultsValid, c.resultsValid) << c.value;
    if (c.accepted) EXPECT_NEAR(WaterLevel.WaterOutHeight, std::atof(c.value), 1e-12);
    else {
      EXPECT_EQ(WaterLevel.WaterOutHeight, 0.0);
      ASSERT_FALSE(boxes->Shown().empty());
      EXPECT_EQ(boxes->Shown().back().caption, "外水位");
    }
  }
}

// The external water level is drawn around a box of the project's own cells, one picture per
// cell count, each a file of its own.
TEST_F(WaterLevelDlgTest, OuterPictureShowsTheProjectsCells) {
  ExpectPictureOfEachCellCount<COuterWaterDlg>(RunOuterWaterCommand, OuterWaterPictureId, {130, 131, 132});
}

TEST_F(WaterLevelDlgTest, OuterLimitAtOrBelowZeroAcceptsOnlyZero) {
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[0].Present = 1;
  ApproachSlab[0].SlabThick = 3.0;  // thicker than the box is high
  ASSERT_LT(OuterWaterLimit(), 0.0);
  WaterLevel.WaterOutHeight = 0.0;
  // With a negative limit the range collapses to zero: 0.500 is refused and only 0.000 closes the
  // dialog.
  RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [&](COuterWaterDlg& d) {
    Type(d, IdcOuterWater, "0.500");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    Type(d, IdcOuterWater, "0.000");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WaterLevel.WaterOutHeight, 0.0);
}

// The sample box has one cell, so only the c = 0 edit of each case k is enabled; the missing
// cells' edits are blank and disabled, and their stored heights survive OK.
TEST_F(WaterLevelDlgTest, InnerHeightsOfMissingCellsAreDisabledAndKept) {
  WaterLevel.InnerWater[0][1] = 0.7;
  WaterLevel.InnerWater[2][2] = 0.9;
  WaterLevel.WaterOutHeight = 1.25;
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [&](CInnerWaterDlg& d) {
    EXPECT_EQ(d.ItemText(IdcInnerLabel1), "ＷＨ");
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(d.IsItemEnabled(InnerWaterEditId(k, 0)));
      EXPECT_FALSE(d.IsItemEnabled(InnerWaterEditId(k, 1)));
      EXPECT_FALSE(d.IsItemEnabled(InnerWaterEditId(k, 2)));
      EXPECT_EQ(d.ItemText(InnerWaterEditId(k, 1)), "");
    }
    EXPECT_FALSE(d.IsItemEnabled(IdcInnerLabel2));
    Type(d, InnerWaterEditId(1, 0), "1.500");
    d.m_data.WaterOutHeight = 9.0;  // the dialog's copy of the external level is discarded
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(WaterLevel.InnerWater[1][0], 1.5);
  EXPECT_DOUBLE_EQ(WaterLevel.InnerWater[0][1], 0.7);
  EXPECT_DOUBLE_EQ(WaterLevel.InnerWater[2][2], 0.9);
  EXPECT_DOUBLE_EQ(WaterLevel.WaterOutHeight, 1.25);
  // Changing a height invalidates the box results.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// With three cells each height runs from 0.000 to 2.000; the refusal caption names case k + 1 and
// cell c + 1, so k = 2, c = 1 gives ｹｰｽ3WH2.
TEST_F(WaterLevelDlgTest, InnerHeightAboveTheInnerHeightIsRefusedWithCaseAndCellCaption) {
  DesignCond.CellCount = 3;
  struct Case {
    int k, c;
    const char* value;
    bool accepted;
    const char* caption;
  } cases[] = {{2, 1, "2.001", false, "ｹｰｽ3WH2"}, {0, 2, "-0.5", false, "ｹｰｽ1WH3"}, {1, 2, "2.000", true, nullptr}};
  for (const Case& c : cases) {
    InitWaterLevel(WaterLevel, 0);
    boxes->Clear();
    RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [&](CInnerWaterDlg& d) {
      Type(d, InnerWaterEditId(c.k, c.c), c.value);
      // Focus leaves the edit before OK, so focus returning to it shows that the check moved it.
      d.SetFocusItem(kIdOk);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted);
      if (!c.accepted) { EXPECT_EQ(d.FocusItem(), InnerWaterEditId(c.k, c.c)); }
    });
    if (c.accepted) continue;
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().caption, c.caption);
    EXPECT_EQ(boxes->Shown().back().text, "0.000 ～ 2.000 の範囲で入力してください。");
    // The refused value is not stored; InitWaterLevel left it at 0.0.
    EXPECT_EQ(WaterLevel.InnerWater[c.k][c.c], 0.0);
  }
}

TEST_F(WaterLevelDlgTest, NameOnlyMarksModifiedAndResetClearsEverything) {
  DesignCond.CellCount = 2;
  SetAllResultsValid();
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [&](CInnerWaterDlg& d) {
    // Changing only a case name marks the document modified yet keeps the results valid.
    Type(d, IdcInnerNameFirst + 1, "満水");
    d.PressButton(kIdOk);
  });
  EXPECT_STREQ(WaterLevel.InnerName[1], "満水");
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_GT(observer.modified, 0);

  WaterLevel.InnerWater[0][1] = 1.0;
  WaterLevel.WaterOutHeight = 0.8;
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [&](CInnerWaterDlg& d) {
    // Reset clears every inner height to 0.000 and every name, but the external level 0.8 stays;
    // saving the cleared heights invalidates the results.
    d.PressButton(IdcInnerReset);
    EXPECT_EQ(d.ItemText(InnerWaterEditId(0, 1)), "0.000");
    EXPECT_EQ(d.ItemText(IdcInnerNameFirst + 1), "");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(WaterLevel.InnerWater[0][1], 0.0);
  EXPECT_STREQ(WaterLevel.InnerName[1], "");
  EXPECT_EQ(WaterLevel.WaterOutHeight, 0.8);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(WaterLevelDlgTest, ChainCancelAndLayout) {
  const WaterLevelRecord before = WaterLevel;
  // Outer Prev and Next post kLoadCase and kInnerWater, then inner Prev and Next post kOuterWater
  // and kLiveLoad, in that order.
  RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [](COuterWaterDlg& d) { d.PressButton(IdcOuterPrev); });
  RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [](COuterWaterDlg& d) { d.PressButton(IdcOuterNext); });
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [](CInnerWaterDlg& d) { d.PressButton(IdcInnerPrev); });
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [](CInnerWaterDlg& d) { d.PressButton(IdcInnerNext); });
  EXPECT_EQ(boxcmd::kLoadCase, kCmdLoadCase);
  EXPECT_EQ(boxcmd::kOuterWater, kCmdOuterWater);
  EXPECT_EQ(boxcmd::kInnerWater, kCmdInnerWater);
  EXPECT_EQ(boxcmd::kLiveLoad, kCmdLiveLoad);
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kLoadCase, boxcmd::kInnerWater, boxcmd::kOuterWater, boxcmd::kLiveLoad}));

  // Neither the chain runs nor Cancel after an edit may change the record: it must match the copy
  // taken first, byte for byte.
  RunDialog<CInnerWaterDlg>(RunInnerWaterCommand, [](CInnerWaterDlg& d) {
    d.SetItemText(InnerWaterEditId(0, 0), "1.0");
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &WaterLevel, sizeof before), 0);

  // Screenshots go to the dialogs folder only when VEK_SCREENSHOTS is non-empty; the layout check
  // always runs, for the outer dialog with one and two cells and the inner one with one to three.
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  auto check = [&](Dialog& d, const std::string& name) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << name << ": " << fault;
    if (!dir.empty()) {
      EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + name + ".png")));
    }
  };
  RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [&](COuterWaterDlg& d) { check(d, "outer-water"); });
  EnterSampleBoxOfCells(2);
  RunDialog<COuterWaterDlg>(RunOuterWaterCommand, [&](COuterWaterDlg& d) { check(d, "outer-water-2"); });
  EnterSampleBox();
  for (int cells = 1; cells <= 3; ++cells) {
    DesignCond.CellCount = cells;
    RunDialog<CInnerWaterDlg>(RunInnerWaterCommand,
                              [&](CInnerWaterDlg& d) { check(d, "inner-water-" + std::to_string(cells)); });
  }
}

}  // namespace
}  // namespace vek::test
