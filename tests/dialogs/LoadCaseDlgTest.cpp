#include "dialogs/box/LoadCaseDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "dialogs/box/LoadCaseOps.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class LoadCaseDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    for (ForceTable& t : ImportForce) ClearImportForce(t);
  }
  static const std::string& Cell(CLoadCaseDlg& d, int col, int row) { return d.Grid().Model().CellText(col, row); }
  static void Toggle(CLoadCaseDlg& d, int col, int row) { d.Grid().Controller().ToggleListValue(col, row); }
  static void SetCount(CLoadCaseDlg& d, int n) {
    d.SetFocusItem(IdcCaseCount);
    d.SetItemText(IdcCaseCount, std::to_string(n).c_str());
    d.SetFocusItem(IdcCaseFixedNames);
    DispatchPostedMessages();
  }
  static void Select(CLoadCaseDlg& d, int left, int right) {
    d.Grid().Controller().GoToCell(left, 1);
    d.Grid().Controller().SetSelection({left, 1, right, 20});
  }
};

TEST_F(LoadCaseDlgTest, OkWithoutChangeInvalidatesNothingAndCancelKeepsTheCases) {
  SetAllResultsValid();
  const LoadCaseRecord before = LoadCase;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    EXPECT_EQ(Cell(d, 0, 1), "死荷重(浮力無し)");
    EXPECT_EQ(Cell(d, 1, 0), "1");
    EXPECT_EQ(Cell(d, 2, 0), "");
    EXPECT_EQ(Cell(d, 1, 1), "○");
    EXPECT_EQ(Cell(d, 1, 2), "×");
    EXPECT_EQ(Cell(d, 1, 20), "1.00");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(std::memcmp(&before, &LoadCase, sizeof before), 0);
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    Toggle(d, 1, 7);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &LoadCase, sizeof before), 0);
}

TEST_F(LoadCaseDlgTest, TogglesFollowTheRulesAndFixedNamesFollowTheSelections) {
  SetAllResultsValid();
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    Toggle(d, 1, 2);  // 浮力有り on: 浮力無し off
    EXPECT_EQ(Cell(d, 1, 1), "×");
    EXPECT_EQ(Cell(d, 1, 2), "○");
    Toggle(d, 1, 8);
    EXPECT_EQ(d.ItemText(IdcCaseName), "死有+活2");
    Toggle(d, 1, 16);
    Toggle(d, 1, 14);  // 内水位１ on: 内水位３ off
    EXPECT_EQ(Cell(d, 1, 16), "×");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.UnitSel[0][0], 0);
  EXPECT_EQ(LoadCase.UnitSel[0][1], 1);
  EXPECT_EQ(LoadCase.UnitSel[0][13], 1);
  EXPECT_EQ(LoadCase.UnitSel[0][15], 0);
  EXPECT_STREQ(LoadCase.CaseName[0], "死有+活2+内1");
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(LoadCaseDlgTest, ACaseWithoutSelectionOrWithAFactorOutOfRangeIsRefused) {
  struct Case {
    const char* factor;
    bool clearDead;
    bool accepted;
    const char* caption;
    int row;
  } cases[] = {{"1.00", true, false, "検討荷重", 1}, {"0.99", false, false, "割増係数", 20},
               {"2.01", false, false, "割増係数", 20}, {"2.00", false, true, nullptr, 0}};
  for (const Case& c : cases) {
    InitLoadCase(LoadCase);
    LoadCase.CaseCount = 2;
    boxes->Clear();
    RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [&](CLoadCaseDlg& d) {
      if (c.clearDead) Toggle(d, 2, 1);
      d.Grid().Model().SetCellText(2, 20, c.factor);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.factor;
      if (!c.accepted) {
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().col, 2);
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, c.row);
      }
    });
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(LoadCase.Factor[1], 2.0);
    } else {
      ASSERT_FALSE(boxes->Shown().empty());
      EXPECT_EQ(boxes->Shown().back().caption, c.caption);
    }
  }
}

// Enter in the grid is the dialog's OK: the factor still being typed is the one saved (the
// factors were read from the cells as stored, which dropped the one typed last).
TEST_F(LoadCaseDlgTest, AFactorTypedAndEnteredAtOnceIsSaved) {
  InitLoadCase(LoadCase);
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    d.SetFocusItem(IdcCaseGrid);
    d.Grid().Controller().GoToCell(1, kCaseRowFactor);
    d.TypeText("1.5");
    d.PressKey(kKeyReturn);
    DispatchPostedMessages();
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LoadCase.Factor[0], 1.5);
}

TEST_F(LoadCaseDlgTest, CountChangesRestoreCasesAsOpenedAndOkResetsTheRest) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 5;
  LoadCase.UnitSel[3][6] = 1;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    Toggle(d, 4, 8);
    SetCount(d, 3);
    EXPECT_EQ(Cell(d, 4, 0), "");
    EXPECT_EQ(Cell(d, 4, 1), "");
    SetCount(d, 5);
    EXPECT_EQ(Cell(d, 4, 8), "×");  // the edit made before is lost
    EXPECT_EQ(Cell(d, 4, 7), "○");
    SetCount(d, 3);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.CaseCount, 3);
  EXPECT_EQ(LoadCase.UnitSel[3][6], 0);
  EXPECT_EQ(LoadCase.UnitSel[3][0], 1);
  EXPECT_STREQ(LoadCase.CaseName[3], "死無");
}

// A count typed and OK pressed at once (the edit not left yet): OK applies it as leaving the
// edit does.  A raised count saves its new cases as new ones (factor 1.00, not the empty
// cells of columns not shown yet); a lower one asks before its cases go, and いいえ keeps them.
TEST_F(LoadCaseDlgTest, OkAppliesACountTypedButNotYetApplied) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 2;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    d.SetFocusItem(IdcCaseCount);
    d.SetItemText(IdcCaseCount, "3");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty()) << boxes->LastText();
  EXPECT_EQ(LoadCase.CaseCount, 3);
  EXPECT_DOUBLE_EQ(LoadCase.Factor[2], 1.0);
  EXPECT_EQ(LoadCase.UnitSel[2][0], 1);

  LoadCase.UnitSel[2][6] = 1;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [this](CLoadCaseDlg& d) {
    d.SetFocusItem(IdcCaseCount);
    ExpectTypedLowerCountKeptOnOk(d, d, IdcCaseCount, "2", "検討荷重ケース No.3 のデータが削除されますがよろしいですか？",
                                  "3");
    EXPECT_EQ(Cell(d, 3, 0), "3");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(LoadCase.CaseCount, 3);
  EXPECT_EQ(LoadCase.UnitSel[2][6], 1);
}

// The spin's arrows change the grid at once: the new column is there before the count edit
// is left.
TEST_F(LoadCaseDlgTest, TheSpinAddsAndRemovesTheColumnAtOnce) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 2;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    EXPECT_EQ(Cell(d, 3, 0), "");
    d.SetFocusItem(IdcCaseCount);
    ClickSpinArrow(d, IdcCaseSpin, true);
    EXPECT_EQ(d.ItemText(IdcCaseCount), "3");
    EXPECT_NE(Cell(d, 3, 0), "");  // case 3 is shown at once
    EXPECT_EQ(d.FocusItem(), IdcCaseGrid);  // the keyboard follows to the grid's current cell
    EXPECT_EQ(Cell(d, 3, 1), "○");
    d.ClickSpin(IdcCaseSpin, -1);
    d.ClickSpin(IdcCaseSpin, -1);
    EXPECT_EQ(d.ItemText(IdcCaseCount), "1");
    EXPECT_EQ(Cell(d, 2, 0), "");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.CaseCount, 1);
}

// The spin steps from the count shown, whether 自動作成 or the user put it there; a lower
// count that would drop cases holding data is asked first, and いいえ keeps them.
TEST_F(LoadCaseDlgTest, TheSpinStepsFromTheCountShownAndNeverDropsCasesUnasked) {
  DesignCond.CellCount = 3;
  EnterSampleBoxOfCells(3);
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [&](CLoadCaseDlg& d) {
    d.PressButton(IdcCaseAuto);
    ASSERT_EQ(d.ItemText(IdcCaseCount), "5");
    boxes->Clear();
    d.ClickSpin(IdcCaseSpin, +1);
    EXPECT_EQ(d.ItemText(IdcCaseCount), "6");
    EXPECT_EQ(Cell(d, 5, 8 + 3), "○");  // case 5 (死無+活5) still there
    SetCount(d, 8);
    d.ClickSpin(IdcCaseSpin, +1);
    EXPECT_EQ(d.ItemText(IdcCaseCount), "9");
    for (int i = 0; i < 4; ++i) d.ClickSpin(IdcCaseSpin, -1);  // cases 6 to 9 are new ones
    EXPECT_EQ(d.ItemText(IdcCaseCount), "5");
    EXPECT_TRUE(boxes->Shown().empty());
    boxes->Answer("いいえ");
    d.ClickSpin(IdcCaseSpin, -1);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "検討荷重ケース No.5 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(d.ItemText(IdcCaseCount), "5");
    EXPECT_EQ(Cell(d, 5, 0), "5");
    boxes->Answer("いいえ");
    SetCount(d, 2);  // typed: the same question for cases 3 to 5
    EXPECT_EQ(boxes->Shown().back().text, "検討荷重ケース No.3～No.5 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(d.ItemText(IdcCaseCount), "5");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.CaseCount, 5);
  EXPECT_STREQ(LoadCase.CaseName[4], "死無+活5");
  EXPECT_EQ(LoadCase.UnitSel[4][10], 1);
}

TEST_F(LoadCaseDlgTest, InsertDeleteAndMoveAtTheFirstAndLastColumns) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 3;
  for (int c = 0; c < 3; ++c) LoadCase.UnitSel[c][6 + c] = 1;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    Select(d, 1, 1);
    d.PressButton(IdcCaseInsert);  // はい by default
    EXPECT_EQ(d.ItemText(IdcCaseCount), "4");
    EXPECT_EQ(Cell(d, 1, 7), "×");
    EXPECT_EQ(Cell(d, 2, 7), "○");
    Select(d, 4, 25);  // the selection runs past the cases: only case 4 counts
    d.PressButton(IdcCaseDelete);
    EXPECT_EQ(d.ItemText(IdcCaseCount), "3");
    EXPECT_EQ(Cell(d, 3, 8), "○");
    EXPECT_EQ(Cell(d, 4, 0), "");
    Select(d, 1, 1);
    d.PressButton(IdcCaseMoveLeft);  // refused at the first column
    Select(d, 3, 3);
    d.PressButton(IdcCaseMoveRight);  // refused at the last case
    d.PressButton(IdcCaseMoveLeft);
    EXPECT_EQ(Cell(d, 2, 8), "○");
    EXPECT_EQ(Cell(d, 3, 7), "○");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(boxes->Shown().size(), 4u);
  EXPECT_EQ(LoadCase.CaseCount, 3);
  EXPECT_STREQ(LoadCase.CaseName[0], "死無");
  EXPECT_STREQ(LoadCase.CaseName[1], "死無+活2");
  EXPECT_STREQ(LoadCase.CaseName[2], "死無+活1");
}

TEST_F(LoadCaseDlgTest, BlockLimitsAreRefusedWithTheirMessages) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 24;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [&](CLoadCaseDlg& d) {
    Select(d, 1, 2);
    d.PressButton(IdcCaseInsert);
    EXPECT_EQ(boxes->Shown().back().text, "最大検討ケース数を超えるためデータを挿入できません。");
    Select(d, 1, 24);
    d.PressButton(IdcCaseDelete);
    EXPECT_EQ(boxes->Shown().back().text, "検討ケース数がゼロ以下となるため削除できません。");
    EXPECT_EQ(d.ItemText(IdcCaseCount), "24");
  });
}

TEST_F(LoadCaseDlgTest, ImportRowsWithoutDataCannotBeToggled) {
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    for (int r = 17; r <= 19; ++r) EXPECT_EQ(d.Grid().Model().GetCellType(1, r), kCellReadOnly) << r;
    EXPECT_EQ(d.Grid().Model().GetCellType(1, 16), kCellToggle);
  });
  ImportForce[0].Moment[0][0] = 12.5;
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    EXPECT_EQ(d.Grid().Model().GetCellType(1, 17), kCellToggle);
    EXPECT_EQ(d.Grid().Model().GetCellType(1, 18), kCellReadOnly);
    Toggle(d, 1, 17);
    EXPECT_EQ(Cell(d, 1, 17), "○");
  });
}

// The grid shows only whole columns and rows: after the last column (row) it shows, its client
// area holds no more than the grid lines (the line after that column and the pixel the
// window's border does not stand in for; the line above a scroll bar), no part of another.
void ExpectWholeCells(CCellGridEx& grid) {
  const CellGridLayout& l = grid.Layout();
  const CellGridModel& m = grid.Model();
  const int col = l.LastVisibleCol(), row = l.LastVisibleRow();
  ASSERT_GE(col, l.FirstCol());
  ASSERT_GE(row, l.FirstRow());
  const int right = l.ColX(col) + m.GetColWidth(col), bottom = l.RowY(row) + m.GetRowHeight(row);
  EXPECT_GE(l.ClientWidth() - right, 0);
  EXPECT_LE(l.ClientWidth() - right, 3);
  EXPECT_GE(l.ClientHeight() - bottom, 0);
  EXPECT_LE(l.ClientHeight() - bottom, 3);
}

// The dialog can be resized: the grid takes the whole columns and rows of the room it gets,
// the buttons under it keep their distance to the bottom-right corner, those beside it to the
// right edge, the check box under it to the bottom edge.
TEST_F(LoadCaseDlgTest, ResizingGrowsTheGridByWholeCellsAndMovesTheButtons) {
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    EXPECT_NE(d.Template().style & kDialogResizable, 0u);
    ExpectWholeCells(d.Grid());
    const Rect client = d.ClientRect(), grid = d.ItemRect(IdcCaseGrid);
    const Rect ok = d.ItemRect(kIdOk), recalc = d.ItemRect(IdcCaseRecalc), insert = d.ItemRect(IdcCaseInsert);
    const Rect regen = d.ItemRect(IdcCaseRegenOnShape), name = d.ItemRect(IdcCaseName);
    const int shownCols = d.Grid().Layout().LastVisibleCol();
    d.ResizeClient(client.Width() + 240, client.Height() + 90);
    ASSERT_EQ(d.ClientRect().Width(), client.Width() + 240);
    auto moved = [](const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; };
    EXPECT_EQ(d.ItemRect(kIdOk), moved(ok, 240, 90));
    EXPECT_EQ(d.ItemRect(IdcCaseRecalc), moved(recalc, 240, 90));
    EXPECT_EQ(d.ItemRect(IdcCaseInsert), moved(insert, 240, 0));
    EXPECT_EQ(d.ItemRect(IdcCaseRegenOnShape), moved(regen, 0, 90));
    EXPECT_EQ(d.ItemRect(IdcCaseName), name);
    const Rect grown = d.ItemRect(IdcCaseGrid);
    EXPECT_EQ(grown.left, grid.left);
    EXPECT_EQ(grown.top, grid.top);
    EXPECT_GT(d.Grid().Layout().LastVisibleCol(), shownCols);
    EXPECT_LE(grown.right, insert.left + 240);  // the grid stays clear of the buttons beside it
    EXPECT_LE(grown.bottom, regen.top + 90);
    ExpectWholeCells(d.Grid());
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/load-cases-wide.png"));
    }
    // Back to the first size: the grid as it was.
    d.ResizeClient(client.Width(), client.Height());
    EXPECT_EQ(d.ItemRect(IdcCaseGrid), grid);
    EXPECT_EQ(d.ItemRect(kIdOk), ok);
  });
}

TEST_F(LoadCaseDlgTest, AutomaticCreationAndChainAndLayout) {
  DesignCond.CellCount = 3;
  const LiveLoadRecord live0 = LiveLoad[0];
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    d.PressButton(IdcCaseAuto);
    EXPECT_FALSE(d.IsItemEnabled(IdcCaseRecalc));
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(LoadCase.CaseCount, 1);
  EXPECT_EQ(std::memcmp(&live0, &LiveLoad[0], sizeof live0), 0);

  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) { d.PressButton(IdcCaseAuto); d.PressButton(kIdOk); });
  ASSERT_GE(LoadCase.CaseCount, 1);
  EXPECT_EQ(LoadCase.LiveLoadManual, 0);
  for (int c = 0; c < LoadCase.CaseCount; ++c) {
    EXPECT_EQ(std::string(LoadCase.CaseName[c]), LoadCase.CaseCount == 1 ? std::string("死無+活1")
                                                                         : "死無+活" + std::to_string(c + 1));
    EXPECT_EQ(LiveLoad[c].AutoFlag, 1);
  }

  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) { d.PressButton(IdcCaseNext); });
  ResetAllInput(2);
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [](CLoadCaseDlg& d) {
    EXPECT_FALSE(d.IsItemEnabled(IdcCaseAuto));
    EXPECT_FALSE(d.IsItemEnabled(IdcCasePrev));
    d.PressButton(IdcCaseNext);
  });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kOuterWater, boxcmd::kLiveLoad}));

  EnterSampleBox();
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 3;
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CLoadCaseDlg>(RunLoadCaseCommand, [&](CLoadCaseDlg& d) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/load-cases.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
