/*
 * Tests the frame-data dialog that RunFrameDataCommand opens on the sample box. Each test drives
 * the dialog inside the RunDialog callback, through its grid, its override check and its restraint
 * buttons. Afterwards it checks what was saved into FrameEdit and ResultFlags, or which message
 * boxes appeared. The tests change DesignCond.CellCount after SetUp to decide how many middle-wall
 * rows are real.
 */
#include "dialogs/box/FrameDataDlg.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class FrameDataDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
};

// With one cell there is no middle wall, so the override check is disabled and the wall row shows
// dashes and cannot be edited.
TEST_F(FrameDataDlgTest, OneCellHasOnlyTheRestraintNode) {
  RunDialog<CFrameDataDlg>(RunFrameDataCommand, [](CFrameDataDlg& d) {
    EXPECT_FALSE(d.IsItemEnabled(IdcFrameOverride));
    EXPECT_EQ(d.Grid().Model().CellText(1, 2), "------");
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, 2), 0);
    d.ClickItem(IdcFrameRight);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(FrameEdit.HorzRestraint, 1);
  EXPECT_EQ(FrameEdit.UseMidWallProps, 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);  // the restraint node alone changes the results
}

TEST_F(FrameDataDlgTest, OverrideChecksTheRangesOfTheExistingMiddleWalls) {
  // Three cells give two middle walls: wall 1 in row 2 and wall 2 in row 3, labelled 右中壁, with
  // area in column 1 and second moment in column 2.
  DesignCond.CellCount = 3;
  struct Case {
    const char* name;
    bool override;
    int col, row;
    const char* value;
    bool accepted;
  } cases[] = {
      {"override off takes anything", false, 1, 2, "0.0010", true},
      {"area below its range", true, 1, 2, "0.0010", false},
      {"second moment of wall 2", true, 2, 3, "0.000050", false},
      {"valid", true, 2, 3, "0.002000", true},
  };
  for (const Case& c : cases) {
    // The properties and the override are reset before every case, because an accepted case saves
    // its value into FrameEdit and the next case would start from it.
    FrameEdit.MidWall1A = FrameEdit.MidWall2A = 0.3;
    FrameEdit.MidWall1I = FrameEdit.MidWall2I = 0.00225;
    FrameEdit.UseMidWallProps = c.override ? 1 : 0;
    // The message list is cleared so that the check after the run sees only the boxes of this
    // case.
    boxes->Clear();
    RunDialog<CFrameDataDlg>(RunFrameDataCommand, [&](CFrameDataDlg& d) {
      EXPECT_EQ(d.Grid().Model().CellText(0, 3), "右中壁");
      d.Grid().Model().SetCellText(c.col, c.row, c.value);
      d.PressButton(kIdOk);
      // A refused OK leaves the dialog open, so HasEnded stays false and the grid keeps the focus
      // on the refused row.
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.name;
      if (!c.accepted) {
        EXPECT_EQ(d.FocusItem(), IdcFrameGrid);
        EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, c.row) << c.name;
      }
    });
    if (!c.accepted) { EXPECT_FALSE(boxes->Shown().empty()) << c.name; }
  }
  // Only the last case writes the wall-2 second moment, so 0.002 here comes from it.
  EXPECT_DOUBLE_EQ(FrameEdit.MidWall2I, 0.002);
}

TEST_F(FrameDataDlgTest, TwoCellsKeepTheSecondWallAndCancelKeepsAll) {
  DesignCond.CellCount = 2;
  FrameEdit.MidWall2A = 0.7;
  // All results start valid, so the check after the first run shows that an unchanged OK does not
  // invalidate them.
  SetAllResultsValid();
  RunDialog<CFrameDataDlg>(RunFrameDataCommand, [](CFrameDataDlg& d) {
    EXPECT_EQ(d.Grid().Model().CellText(0, 2), "中  壁");
    // With two cells, row 3 (the second wall) is locked, yet its stored area of 0.7 survives OK.
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, 3), 0);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(FrameEdit.MidWall2A, 0.7);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  RunDialog<CFrameDataDlg>(RunFrameDataCommand, [](CFrameDataDlg& d) {
    // The override is checked and the dialog then cancelled, so nothing is saved and the flag
    // stays 0.
    d.ClickItem(IdcFrameOverride);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(FrameEdit.UseMidWallProps, 0);
}

}  // namespace
}  // namespace vek::test
