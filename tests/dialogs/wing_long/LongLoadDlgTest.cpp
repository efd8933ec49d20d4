/*
 * Tests the arbitrary-load dialog of the longitudinal check by driving a live dialog through
 * RunDialog and the load command, then checking the grid, the message boxes recorded in boxes, the
 * commands recorded in posted and the stored LongData. The fixture gives every test the same 10.0
 * block and valid results, so a test can tell whether OK invalidated them. EnterLoads is the usual
 * way in: it types a count, confirms it so the grid gets its rows, and only then fills each load's
 * four cells. The load figure tests also rely on DispatchPostedMessages, because closing the
 * figure only takes effect once posted messages run.
 */
#include "dialogs/wing_long/LongLoadDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/LongCommands.h"
#include "model/LongData.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {

using Load = std::array<const char*, 4>;  // La, Lb, Wa, Wb as typed

class LongLoadDlgTest : public BoxDialogTest {
 protected:
  // SetAllResultsValid comes last so that a zero LongitudinalResultsValid after a run can only
  // come from the dialog.
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    LongData.BlockLength[0] = 10.0;
    LongData.ArbLoadOn = 1;
    SetAllResultsValid();
  }
  // Column 0 is never written; a load's La, Lb, Wa and Wb go to columns 1 to 4 of row FirstRow()
  // plus its index, so the second load's Lb lands in column 2, row FirstRow()+1.
  static void EnterLoads(CLongLoadDlg& d, const std::vector<Load>& loads) {
    d.SetFocusItem(IdcLoadCount);
    d.SetItemText(IdcLoadCount, std::to_string(loads.size()));
    // Typing alone does not apply the count; this leave message, as if focus left the edit with
    // OK, is what the test relies on to size the grid before the rows are filled.
    d.SendMessage(UM_EDITLEAVE, IdcLoadCount, kIdOk);
    LongCountGrid& g = d.LoadGrid();
    for (size_t i = 0; i < loads.size(); ++i)
      for (int c = 0; c < 4; ++c) g.Grid().Model().SetCellText(c + 1, g.FirstRow() + static_cast<int>(i), loads[i][c]);
  }
};

// The spin adds a load row at once and keeps what was typed into the rows above; a typed
// lower count that would drop a load holding values asks first, also on OK.
TEST_F(LongLoadDlgTest, TheCountKeepsTypedLoadsAndAsksBeforeDroppingOne) {
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [this](CLongLoadDlg& d) {
    EnterLoads(d, {{"5.0", "0.0", "10.0", "0.0"}});
    LongCountGrid& g = d.LoadGrid();
    // One click up takes the count from the single load just entered to 2.
    ClickSpinArrow(d, IdcLoadSpin, true);
    EXPECT_EQ(d.ItemText(IdcLoadCount), "2");
    EXPECT_EQ(d.FocusItem(), IdcLoadGrid);  // the keyboard follows to the grid's current cell
    EXPECT_EQ(g.Applied(), 2);
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow()), "5.0");
    // Typing 0 would drop load 1, which holds values, so the dialog must ask with this text, and
    // the count must still read 2 after OK.
    ExpectTypedLowerCountKeptOnOk(d, d, IdcLoadCount, "0", "任意荷重 No.1～No.2 のデータが削除されますがよろしいですか？", "2");
    d.PressButton(kIdCancel);
  });
}

// Each case either lets OK end the dialog or must leave it open with the given message and
// caption, and put the current cell on the refused column of the refused load (entry is the
// zero-based load index).
TEST_F(LongLoadDlgTest, EachLoadIsCheckedAgainstTheBlock) {
  struct Case {
    const char* what;
    std::vector<Load> loads;
    const char* message;  // nullptr: accepted
    const char* caption;
    int col, entry;
  } cases[] = {
      {"no loads", {}, nullptr, nullptr, 0, 0},
      {"concentrated", {{"5.0", "0.0", "10.0", "0.0"}}, nullptr, nullptr, 0, 0},
      {"distributed to the right end", {{"6.0", "4.0", "10.0", "20.0"}}, nullptr, nullptr, 0, 0},
      {"distributed beyond the end", {{"6.0", "4.1", "10.0", "20.0"}}, "1 の任意荷重の載荷幅が縦方向の範囲内に収まりません。", "載荷幅と距離", 2, 0},
      {"start beyond the block", {{"5.0", "0.0", "10.0", "0.0"}, {"10.5", "0.0", "10.0", "0.0"}}, "2 の任意荷重の距離が縦方向の範囲内に収まりません。", "距離", 1, 1},
      {"concentrated without intensity", {{"5.0", "0.0", "0.0", "0.0"}}, "1 の任意荷重の荷重強度を範囲内で入力してください。", "荷重強度", 3, 0},
      {"concentrated with Wb", {{"5.0", "0.0", "10.0", "5.0"}}, "1 の任意荷重の荷重強度 Wb が入力されています。載荷幅を入力してください。", "荷重強度", 4, 0},
      {"a width below 0.001 is concentrated", {{"5.0", "0.0005", "10.0", "5.0"}}, "1 の任意荷重の荷重強度 Wb が入力されています。載荷幅を入力してください。", "荷重強度", 4, 0},
      {"distributed without intensity", {{"2.0", "3.0", "0.0", "0.0"}}, "1 の任意荷重の荷重強度を入力してください。", "荷重強度", 3, 0},
  };
  // With the block 10.0 long, La 6.0 plus Lb 4.0 ends exactly at 10.0 and passes, while Lb 4.1
  // reaches 10.1 and is refused on the width column; an Lb of 0.0005 counts as a concentrated
  // load, so its Wb is refused.
  for (const Case& c : cases) {
    // Cleared per case, so back() is the message of this case alone.
    boxes->Clear();
    RunDialog<CLongLoadDlg>(RunLongLoadCommand, [&](CLongLoadDlg& d) {
      EnterLoads(d, c.loads);
      if (c.loads.empty()) {
        // With no loads there is nothing to edit, so the grid must be disabled.
        EXPECT_FALSE(d.IsItemEnabled(IdcLoadGrid));
      }
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.what;
      if (!c.message) return;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.what;
      const GridCell cur = d.LoadGrid().Grid().Controller().GetCurrentCell();
      EXPECT_EQ(cur.col, c.col) << c.what;
      EXPECT_EQ(cur.row, d.LoadGrid().FirstRow() + c.entry) << c.what;
    });
  }
}

// The first run must store what was typed and invalidate the results; the second run presses OK on
// unchanged data and must leave them valid.
TEST_F(LongLoadDlgTest, AcceptedLoadsAreStoredAndInvalidateOnlyWhenChanged) {
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [](CLongLoadDlg& d) {
    EnterLoads(d, {{"1.0", "2.0", "10.0", "20.0"}, {"7.5", "0.0", "30.0", "0.0"}});
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LongData.ArbLoadCount, 2);
  EXPECT_DOUBLE_EQ(LongData.ArbLa[1], 7.5);
  EXPECT_DOUBLE_EQ(LongData.ArbLb[0], 2.0);
  EXPECT_DOUBLE_EQ(LongData.ArbWb[0], 20.0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);

  // Results are made valid again so the second run can show that an unchanged OK does not touch
  // them.
  SetAllResultsValid();
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [](CLongLoadDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

// Delete keeps the count: the freed row at the end holds zeros, which OK then refuses.
TEST_F(LongLoadDlgTest, DeletedRowsLeaveZerosThatMustBeFilled) {
  LongData.ArbLoadCount = 2;
  LongData.ArbLa[0] = 1.0;
  LongData.ArbWa[0] = 10.0;
  LongData.ArbLa[1] = 4.0;
  LongData.ArbWa[1] = 20.0;
  // Yes is set in advance for any box the delete shows, so a confirmation does not stop it.
  boxes->Answer(kAnswerYes);
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [&](CLongLoadDlg& d) {
    LongCountGrid& g = d.LoadGrid();
    g.Select(1, 0, 2);
    d.PressButton(IdcLoadDelete);
    EXPECT_EQ(d.ItemText(IdcLoadCount), "2");
    // After the first load is deleted the second moves up, shown as 4.000 and 20.00 in the grid's
    // own format.
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow()), "4.000");
    EXPECT_EQ(g.Grid().Model().CellText(3, g.FirstRow()), "20.00");
    // The row freed at the end shows zeros, and its Wa of 0.00 is what OK refuses below for load
    // 2.
    EXPECT_EQ(g.Grid().Model().CellText(3, g.FirstRow() + 1), "0.00");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(boxes->Shown().back().text, "2 の任意荷重の荷重強度を範囲内で入力してください。");
  });
  // The refused OK never wrote the delete back, so the stored first load is unchanged.
  EXPECT_DOUBLE_EQ(LongData.ArbLa[0], 1.0);
}

// Previous must post the conditions screen and Next the rebar screen, but a load that fails the
// checks (Wa 0.0 here) must post nothing.
TEST_F(LongLoadDlgTest, PreviousAndNextMoveOnOnlyWhenTheChecksPass) {
  struct Case {
    int button;
    std::vector<Load> loads;
    std::vector<int> posted;
  } cases[] = {
      {IdcLoadPrev, {{"5.0", "0.0", "10.0", "0.0"}}, {longcmd::kCond}},
      {IdcLoadNext, {{"5.0", "0.0", "10.0", "0.0"}}, {longcmd::kRebar}},
      {IdcLoadNext, {{"5.0", "0.0", "0.0", "0.0"}}, {}},
  };
  for (const Case& c : cases) {
    // Cleared per case so only this run's posts are compared.
    posted.clear();
    RunDialog<CLongLoadDlg>(RunLongLoadCommand, [&](CLongLoadDlg& d) {
      EnterLoads(d, c.loads);
      d.PressButton(c.button);
    });
    EXPECT_EQ(posted, c.posted) << c.button;
  }
}

// The figure is built from the grid as typed, not from LongData, and m_highlight is the zero-based
// index of the load whose row is current.
TEST_F(LongLoadDlgTest, LoadFigureShowsTheLoadsAsReadWithTheCurrentRowRed) {
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [](CLongLoadDlg& d) {
    EnterLoads(d, {Load{"1.000", "2.000", "10.00", "20.00"}, Load{"6.000", "0.000", "15.00", "0.00"}});
    LongCountGrid& g = d.LoadGrid();
    g.Grid().Controller().GoToCell(2, g.FirstRow() + 1);  // the second load
    // No figure exists until the button is pressed.
    EXPECT_EQ(d.Figure(), nullptr);
    d.PressButton(IdcLoadFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->Kind(), 2);
    EXPECT_EQ(d.Figure()->Widget()->windowTitle(), QString::fromUtf16(u"任意荷重"));
    EXPECT_EQ(d.Figure()->m_longData.ArbLoadCount, 2);
    EXPECT_DOUBLE_EQ(d.Figure()->m_longData.ArbLa[1], 6.0);
    // The block length was never typed in this dialog, so it must come from the stored LongData.
    EXPECT_DOUBLE_EQ(d.Figure()->m_longData.BlockLength[0], 10.0);
    EXPECT_EQ(d.Figure()->m_highlight, 1);
    // Entering a cell moves the red load along without a second window.
    CLoadFigureSheet* first = d.Figure();
    g.Grid().Controller().GoToCell(2, g.FirstRow());
    EXPECT_EQ(d.Figure(), first);
    EXPECT_EQ(d.Figure()->m_highlight, 0);
    d.PressButton(IdcLoadFigure);
    EXPECT_EQ(d.Figure(), first);
    // The figure is moved before it closes so the dialog can be checked to remember the last
    // position.
    d.Figure()->Widget()->move(-300, 40);
    d.Figure()->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);  // Esc
    // Closing is posted, so the figure only goes once posted messages are dispatched.
    DispatchPostedMessages();
    EXPECT_EQ(d.Figure(), nullptr);
    // A tolerance of 4 allows for the window frame between the moved position and the one read
    // back.
    EXPECT_NEAR(d.FigureLeft(), -300, 4);
    EXPECT_NEAR(d.FigureTop(), 40, 4);
    EXPECT_FALSE(d.HasEnded());
  });
}

TEST_F(LongLoadDlgTest, LoadFigureNeedsTheBoxShape) {
  // A zero first box dimension leaves no box shape, so pressing the figure button must give the
  // message instead of a window.
  DimBox.Dim[0] = 0.0;
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [&](CLongLoadDlg& d) {
    d.PressButton(IdcLoadFigure);
    EXPECT_EQ(d.Figure(), nullptr);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->LastText(), "断面方向のボックス形状の入力が必要です。\n\n現在の入力では荷重図を表示できません。");
  });
}

TEST_F(LongLoadDlgTest, Layout) {
  // Two stored loads fill the grid for the shot; the figure is shot with the second load current.
  LongData.ArbLoadCount = 2;
  LongData.ArbLa[0] = 1.0;
  LongData.ArbLb[0] = 2.0;
  LongData.ArbWa[0] = 10.0;
  LongData.ArbWb[0] = 20.0;
  LongData.ArbLa[1] = 6.0;
  LongData.ArbWa[1] = 15.0;
  RunDialog<CLongLoadDlg>(RunLongLoadCommand, [](CLongLoadDlg& d) {
    CheckLayoutAndShoot(d, "long-loads");
    d.LoadGrid().Grid().Controller().GoToCell(1, d.LoadGrid().FirstRow() + 1);
    d.PressButton(IdcLoadFigure);
    ASSERT_NE(d.Figure(), nullptr);
    CheckLayoutAndShoot(*d.Figure(), "long-load-figure");
  });
}

}  // namespace
}  // namespace vek::test
