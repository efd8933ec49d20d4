/*
 * Drives the anchorage-condition dialog through its command over the sample box. It checks what
 * OK, Cancel, reset, label clicks and the neighbour buttons leave in AnchorCond, in the results
 * flag and in the posted commands. Each grid row stands for one span and edits the two slots of
 * that span's ends. The fixture enters the sample box and initialises AnchorCond before each test,
 * and a test that changes CellCount calls InitAnchorCond again before it opens the dialog.
 */
#include "dialogs/box/AnchorCondDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


class AnchorCondDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    InitAnchorCond(AnchorCond);
  }
};

TEST_F(AnchorCondDlgTest, EachRowSetsBothEndsOfItsSpanOnly) {
  struct Case {
    int cells, row;
    // first and second are the two slots that a row's "しない" must clear; for 2 cells, row 2 clears
    // slots 3 and 1.
    int first, second;
  } cases[] = {{1, 1, 0, 1}, {1, 3, 6, 7}, {2, 2, 3, 1}, {2, 4, 13, 11}, {3, 2, 3, 4}, {3, 6, 15, 11}, {3, 8, 8, 9}};
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    InitAnchorCond(AnchorCond);
    SetAllResultsValid();
    RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [&](CAnchorCondDlg& d) {
      // One header row plus 4, 6 or 8 span rows for 1, 2 or 3 cells, so 3 cells give 9 rows.
      EXPECT_EQ(d.Grid().Model().GetRowCount(), 1 + (c.cells == 1 ? 4 : c.cells == 2 ? 6 : 8));
      d.Grid().Model().SetCellText(2, c.row, "しない");
      d.PressButton(kIdOk);
    });
    // Only the pair of the edited row goes to 0, and every other slot must still read 1.
    for (int s = 0; s < kAnchorPositions; ++s)
      EXPECT_EQ(AnchorCond.AnchorOn[s], s == c.first || s == c.second ? 0 : 1) << c.cells << " row " << c.row << " slot " << s;
    // The edit clears the results flag that SetAllResultsValid set before the dialog ran.
    EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  }
}

TEST_F(AnchorCondDlgTest, RowsShowTheFirstEndAndOkMakesBothEndsAgree) {
  DesignCond.CellCount = 2;
  AnchorCond.AnchorOn[0] = 1;
  AnchorCond.AnchorOn[2] = 0;   // an older file with the ends of one span apart
  AnchorCond.AnchorOn[16] = 0;  // middle wall: not edited here
  RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [](CAnchorCondDlg& d) {
    // Row 1 shows slot 0's value even though slot 2 disagrees, and OK then writes that value to
    // slot 2 as well.
    EXPECT_EQ(d.Grid().Model().CellText(2, 1), "する");
    EXPECT_EQ(d.Grid().Model().CellText(1, 5), "Ｌ９\nＬ10");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(AnchorCond.AnchorOn[2], 1);
  EXPECT_EQ(AnchorCond.AnchorOn[16], 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(AnchorCondDlgTest, ResetChainLabelsAndLayout) {
  DesignCond.CellCount = 3;
  for (int& on : AnchorCond.AnchorOn) on = 0;
  RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [](CAnchorCondDlg& d) {
    d.PressButton(IdcAnchorReset);
    EXPECT_EQ(d.Grid().Model().CellText(2, 8), "する");
    d.SendMessage(UM_LABELCLICK, IdcAnchorLabels3 + 9, 0);  // L10: the second end of row 5
    EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, 5);
    EXPECT_EQ(d.HighlightedRow(), 5);
    EXPECT_EQ(d.HintText(), "定着長の算出を行うかどうかを指定して下さい");
    d.PressButton(kIdOk);
  });
  for (int on : AnchorCond.AnchorOn) EXPECT_EQ(on, 1);  // the middle-wall ends too

  // Next posts kCheckMethod and Prev posts kRebarArrange; opening and leaving without an edit
  // keeps the results valid.
  SetAllResultsValid();
  RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [](CAnchorCondDlg& d) { d.PressButton(IdcAnchorNext); });
  RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [](CAnchorCondDlg& d) { d.PressButton(IdcAnchorPrev); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kCheckMethod, boxcmd::kRebarArrange}));
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(boxcmd::kAnchorCond, kCmdAnchorCond);

  // Cancel after an edit must leave the record byte for byte as it was.
  const AnchorCondRecord before = AnchorCond;
  RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [](CAnchorCondDlg& d) {
    d.Grid().Model().SetCellText(2, 1, "しない");
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &AnchorCond, sizeof before), 0);

  // The layout is checked for 1 and 3 cells, and a picture for each count is saved only when
  // VEK_SCREENSHOTS names a non-empty folder.
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  for (int cells : {1, 3}) {
    DesignCond.CellCount = cells;
    RunDialog<CAnchorCondDlg>(RunAnchorCondCommand, [&](CAnchorCondDlg& d) {
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
      if (folder && *folder) {
        QDir().mkpath(QString(folder) + "/dialogs");
        EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/anchorage-positions-" +
                                            QString::number(cells) + ".png"));
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
