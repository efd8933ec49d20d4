/*
 * Runs the temperature dialog through RunTemperatureCommand. The dialog has a grid of member rows
 * in columns 1 to 3 and the coefficient edit IdcTempAlpha. Cell (1, r) maps to TempChange[0][r -
 * 1], cell (3, r) to Shrinkage[r - 1], and the number of member rows follows DesignCond.CellCount.
 * Each run starts from InitTempLoad's defaults. The tests check stored values, refusals with their
 * caption and focus, invalidation, the screen chain and the layout.
 */
#include "dialogs/box/TemperatureDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/LoadInput.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class TemperatureDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    InitTempLoad(TempLoad);
  }
  static const std::string& Cell(CTemperatureDlg& d, int col, int row) { return d.Grid().Model().CellText(col, row); }
};

TEST_F(TemperatureDlgTest, MemberRowsFollowTheCellsAndMissingMembersAreKept) {
  struct Case {
    int cells;
    const char* lastMember;
  } cases[] = {{1, "右側壁"}, {2, "中  壁"}, {3, "右中壁"}};
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    InitTempLoad(TempLoad);
    // Index 5 lies past the last member row for one and two cells, and for three cells it is shown
    // but left unedited; either way OK must keep 7.0.
    TempLoad.Shrinkage[5] = 7.0;
    RunDialog<CTemperatureDlg>(RunTemperatureCommand, [&](CTemperatureDlg& d) {
      // One extra member row per cell: 5, 6 or 7 rows, the last naming the last member.
      EXPECT_EQ(d.Grid().Model().GetRowCount(), 4 + c.cells);
      EXPECT_EQ(Cell(d, 0, 3 + c.cells), c.lastMember);
      EXPECT_EQ(Cell(d, 1, 1), "15.0");
      EXPECT_EQ(Cell(d, 2, 1), "-15.0");
      // Column 3, row 2 is Shrinkage[1].
      d.Grid().Model().SetCellText(3, 2, "-5.0");
      d.PressButton(kIdOk);
    });
    EXPECT_DOUBLE_EQ(TempLoad.Shrinkage[1], -5.0);
    EXPECT_DOUBLE_EQ(TempLoad.Shrinkage[5], 7.0) << c.cells;
  }
}

TEST_F(TemperatureDlgTest, RangesOfChangesShrinkageAndCoefficient) {
  struct Case {
    int col, row;
    const char* value;
    bool accepted;
    const char* caption;
  } cases[] = {{1, 1, "99.9", true, nullptr},   {2, 4, "-99.9", true, nullptr},
               {2, 3, "-100.0", false, "温度変化"}, {3, 1, "100.0", false, "温度変化"},
               {0, 0, "0.5", false, "線熱膨張係数"}, {0, 0, "30.0", true, nullptr}};
  // In the grid ±99.9 is accepted and ±100.0 refused; for the coefficient 0.5 is refused and 30.0
  // accepted. A col of 0 marks a coefficient case.
  for (const Case& c : cases) {
    InitTempLoad(TempLoad);
    boxes->Clear();
    RunDialog<CTemperatureDlg>(RunTemperatureCommand, [&](CTemperatureDlg& d) {
      if (c.col == 0) {
        d.SetFocusItem(IdcTempAlpha);
        d.SetItemText(IdcTempAlpha, c.value);
      } else {
        d.Grid().Model().SetCellText(c.col, c.row, c.value);
      }
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.value;
      if (!c.accepted && c.col > 0) {
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().col, c.col);
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, c.row);
      }
      if (!c.accepted && c.col == 0) { EXPECT_EQ(d.FocusItem(), IdcTempAlpha); }
    });
    if (!c.accepted) {
      ASSERT_FALSE(boxes->Shown().empty());
      EXPECT_EQ(boxes->Shown().back().caption, c.caption);
    }
  }
}

TEST_F(TemperatureDlgTest, ResetGivesTheDefaultsAndInvalidatesOnlyWhenTheyDiffer) {
  SetAllResultsValid();
  RunDialog<CTemperatureDlg>(RunTemperatureCommand, [](CTemperatureDlg& d) {
    // A reset on untouched defaults followed by OK is no change, so results stay valid.
    d.PressButton(IdcTempReset);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  TempLoad.TempChange[0][2] = 5.0;
  TempLoad.Alpha = 12.0;
  RunDialog<CTemperatureDlg>(RunTemperatureCommand, [](CTemperatureDlg& d) {
    d.PressButton(IdcTempReset);
    // Cell (1, 3) is TempChange[0][2], back to 0.0 from 5.0; the coefficient returns to 10.0 from
    // 12.0.
    EXPECT_EQ(Cell(d, 1, 3), "0.0");
    EXPECT_EQ(d.ItemText(IdcTempAlpha), "10.0");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_DOUBLE_EQ(TempLoad.Alpha, 10.0);
}

TEST_F(TemperatureDlgTest, PreviousScreenChainAndLayout) {
  RunDialog<CTemperatureDlg>(RunTemperatureCommand, [](CTemperatureDlg& d) {
    // Next is disabled on this screen; Prev posts kArbDeadLoad here but kLiveLoad once
    // ResetAllInput(2) has run.
    EXPECT_FALSE(d.IsItemEnabled(IdcTempNext));
    d.PressButton(IdcTempPrev);
  });
  ResetAllInput(2);
  RunDialog<CTemperatureDlg>(RunTemperatureCommand, [](CTemperatureDlg& d) { d.PressButton(IdcTempPrev); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kArbDeadLoad, boxcmd::kLiveLoad}));
  // The box command ids must equal the application's command ids.
  EXPECT_EQ(boxcmd::kArbDeadLoad, kCmdArbDeadLoad);
  EXPECT_EQ(boxcmd::kTempLoad, kCmdTempLoad);

  EnterSampleBox();
  DesignCond.CellCount = 3;
  // Screenshots are saved only when VEK_SCREENSHOTS names a non-empty folder; the layout check
  // runs regardless, on a three-cell box.
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CTemperatureDlg>(RunTemperatureCommand, [&](CTemperatureDlg& d) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/temperature.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
