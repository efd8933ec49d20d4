#include "dialogs/wing_long/LongCondDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>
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


class LongCondDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    // One block of 10 m on springs with a level cover of 1 m.
    LongData.BlockLength[0] = 10.0;
    LongData.BlockKv[0] = 5000.0;
    LongData.CoverPointCount = 2;
    LongData.CoverX[0] = 0.0;
    LongData.CoverY[0] = 1.0;
    LongData.CoverX[1] = 10.0;
    LongData.CoverY[1] = 1.0;
    SetAllResultsValid();
  }
  static void UsePiles(std::initializer_list<std::pair<double, double>> piles) {
    DesignCond.LongFoundation = 2;
    LongData.Foundation = 2;
    LongData.PileCount = static_cast<int>(piles.size());
    int k = 0;
    for (const auto& [x, kv] : piles) {
      LongData.PileX[k] = x;
      LongData.PileKv[k] = kv;
      ++k;
    }
  }
  static void EnterCount(CLongCondDlg& d, int id, const char* count) {
    d.SetFocusItem(id);
    d.SetItemText(id, count);
    d.SendMessage(UM_EDITLEAVE, id, kIdOk);
  }
  static void SetCell(LongCountGrid& g, int col, int entry, const char* text) {
    g.Grid().Model().SetCellText(col, g.FirstRow() + entry, text);
  }
  // Enters the cover points (x, y) as typed.
  static void EnterCover(CLongCondDlg& d, const std::vector<std::pair<const char*, const char*>>& points) {
    EnterCount(d, IdcLongCoverCount, std::to_string(points.size()).c_str());
    for (size_t k = 0; k < points.size(); ++k) {
      SetCell(d.CoverGrid(), 1, static_cast<int>(k), points[k].first);
      SetCell(d.CoverGrid(), 2, static_cast<int>(k), points[k].second);
    }
  }
};

TEST_F(LongCondDlgTest, ANeverFilledRecordOpensWithOneBlockAndTwoPilesAndCancelKeepsIt) {
  UsePiles({});
  LongData.BlockCount = 0;
  LongData.PileCount = 0;
  const LongDataRecord before = LongData;
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    EXPECT_EQ(d.ItemText(IdcLongBlockCount), "1");
    EXPECT_EQ(d.TabCount(IdcLongCondTab), 2);
    d.ClickTab(IdcLongCondTab, 1);
    EXPECT_EQ(d.CurrentPage(), 1);
    EXPECT_EQ(d.ItemText(IdcLongPileCount), "2");
    EXPECT_TRUE(d.IsItemVisible(IdcLongPileGrid));
    EXPECT_FALSE(d.IsItemVisible(IdcLongCoverGrid));
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &LongData, sizeof before), 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

// The dialog opens with the keyboard in the cell it shows as current, the first block's
// length: digits typed at once go there.
TEST_F(LongCondDlgTest, OpensWithTheKeyboardInTheFirstBlockLength) {
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    EXPECT_EQ(d.FocusItem(), IdcLongBlockGrid);
    EXPECT_EQ(d.BlockGrid().Grid().Controller().GetCurrentCell(), (GridCell{1, d.BlockGrid().FirstRow()}));
    d.TypeText("12");
    d.PressKey(kKeyTab);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LongData.BlockLength[0], 12.0);
}

// The earth-cover profile: ascending x within the block, a vertical step allowed, no
// repeated point and no run of zero heights (two when only two points are entered).
TEST_F(LongCondDlgTest, TheCoverProfileIsCheckedPointByPoint) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> points;
    const char* message;  // nullptr: accepted
    int col, entry;
  } cases[] = {
      {"vertical step", {{"0.0", "1.0"}, {"4.0", "1.0"}, {"4.0", "2.0"}, {"10.0", "2.0"}}, nullptr, 0, 0},
      {"repeated point", {{"0.0", "1.0"}, {"4.0", "1.0"}, {"4.0", "1.0"}}, "土被りの座標に同一座標が含まれています。削除又は変更してください。", 1, 2},
      {"two zero heights of two", {{"0.0", "0.0"}, {"10.0", "0.0"}}, "土被りのｙ座標にゼロ以外の数値を入力するか、支点を削除してください。", 2, 1},
      {"two zero heights of three", {{"0.0", "0.0"}, {"5.0", "0.0"}, {"10.0", "1.0"}}, nullptr, 0, 0},
      {"three zero heights", {{"0.0", "0.0"}, {"5.0", "0.0"}, {"10.0", "0.0"}}, "土被りのｙ座標にゼロ以外の数値を入力するか、支点を削除してください。", 2, 2},
      {"end of the block", {{"0.0", "1.0"}, {"10.0", "1.0"}}, nullptr, 0, 0},
      {"beyond the block", {{"0.0", "1.0"}, {"10.001", "1.0"}}, "土被り座標がボックスの全長を越えています。", 1, 1},
      {"descending", {{"0.0", "1.0"}, {"6.0", "1.0"}, {"5.0", "1.0"}}, "土被りのｘ座標を小さい順に並べて入力してください。", 1, 2},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CLongCondDlg>(RunLongCondCommand, [&](CLongCondDlg& d) {
      EnterCover(d, c.points);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.what;
      if (!c.message) return;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, "土被り座標") << c.what;
      const GridCell cur = d.CoverGrid().Grid().Controller().GetCurrentCell();
      EXPECT_EQ(cur.col, c.col) << c.what;
      EXPECT_EQ(cur.row, d.CoverGrid().FirstRow() + c.entry) << c.what;
    });
  }
}

// Piles stand within the block and at least 0.1 m from its ends; two piles may share a
// distance only with different springs.
TEST_F(LongCondDlgTest, ThePilesAreCheckedOnOkEvenWhenTheirTabWasNeverOpened) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<double, double>> piles;
    const char* message;
    const char* caption;
  } cases[] = {
      {"both ends clear", {{0.1, 1000.0}, {9.9, 1000.0}}, nullptr, nullptr},
      {"at the right end", {{0.1, 1000.0}, {10.0, 1000.0}}, "杭の設置距離をブロック継ぎ手位置から 0.1 m 以上離れた位置に設定してください。", "杭データ"},
      {"beyond the block", {{0.1, 1000.0}, {10.5, 1000.0}}, "杭の設置位置が設置範囲内に収まりません。", "杭データ"},
      {"one pile", {{5.0, 1000.0}}, "杭本数を範囲内で入力してください。", "杭本数"},
      {"same place, other spring", {{5.0, 1000.0}, {5.0, 2000.0}}, nullptr, nullptr},
      {"same place and spring", {{5.0, 1000.0}, {5.0, 1000.0}}, "杭データに同一データが含まれています。削除又は変更してください。", "杭データ"},
      {"no spring", {{2.0, 1000.0}, {8.0, 0.0}}, "杭のバネ定数を範囲内で入力してください。", "杭データ"},
  };
  for (const Case& c : cases) {
    UsePiles(c.piles);
    boxes->Clear();
    RunDialog<CLongCondDlg>(RunLongCondCommand, [&](CLongCondDlg& d) {
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.what;
      if (!c.message) return;
      EXPECT_EQ(d.CurrentPage(), 1) << c.what;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.what;
    });
  }
}

TEST_F(LongCondDlgTest, NextLeadsToTheLoadsOnlyWhenTheyAreConsidered) {
  struct Case {
    int arbOn;
    double length;
    int command;
  } cases[] = {{0, 10.0, longcmd::kRebar}, {1, 10.0, longcmd::kLoad}};
  for (const Case& c : cases) {
    LongData.ArbLoadOn = c.arbOn;
    posted.clear();
    RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) { d.PressButton(IdcLongNext); });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], c.command) << c.arbOn;
  }
  // The switch as ticked in the dialog decides, not the stored one.
  LongData.ArbLoadOn = 0;
  posted.clear();
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    d.SetItemCheck(IdcLongArbLoad, 1);
    d.PressButton(IdcLongNext);
  });
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], longcmd::kLoad);
  EXPECT_EQ(LongData.ArbLoadOn, 1);
}

TEST_F(LongCondDlgTest, OnlyAChangeInvalidatesTheLongitudinalResults) {
  struct Case {
    const char* what;
    std::function<void(CLongCondDlg&)> act;
    int valid;
  } cases[] = {
      {"nothing", [](CLongCondDlg&) {}, 1},
      {"cover height", [](CLongCondDlg& d) { SetCell(d.CoverGrid(), 2, 1, "1.500"); }, 0},
      {"block length", [](CLongCondDlg& d) { SetCell(d.BlockGrid(), 1, 0, "12.000"); }, 0},
      {"subgrade", [](CLongCondDlg& d) { SetCell(d.BlockGrid(), 2, 0, "6000.00"); }, 0},
      {"switch", [](CLongCondDlg& d) { d.SetItemCheck(IdcLongArbLoad, 1); }, 0},
  };
  for (const Case& c : cases) {
    SetAllResultsValid();
    const LongDataRecord before = LongData;
    RunDialog<CLongCondDlg>(RunLongCondCommand, [&](CLongCondDlg& d) {
      c.act(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.what;
    });
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, c.valid) << c.what;
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;
    LongData = before;
  }
}

TEST_F(LongCondDlgTest, DeleteAndInsertKeepTheCount) {
  LongData.CoverPointCount = 3;
  const double xs[] = {0.0, 5.0, 10.0}, ys[] = {1.0, 2.0, 3.0};
  for (int k = 0; k < 3; ++k) {
    LongData.CoverX[k] = xs[k];
    LongData.CoverY[k] = ys[k];
  }
  boxes->Answer(kAnswerYes);
  boxes->Answer(kAnswerYes);
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    LongCountGrid& g = d.CoverGrid();
    g.Select(1, 0, 3);
    d.PressButton(IdcLongDelete);
    EXPECT_EQ(d.ItemText(IdcLongCoverCount), "3");
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow()), "5.000");
    EXPECT_EQ(g.Grid().Model().CellText(2, g.FirstRow() + 1), "3.000");
    EXPECT_EQ(g.Grid().Model().CellText(2, g.FirstRow() + 2), "0.000");
    g.Select(1, 0, 3);
    d.PressButton(IdcLongInsert);
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow()), "0.000");
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow() + 1), "5.000");
    EXPECT_EQ(g.Grid().Model().CellText(1, g.FirstRow() + 2), "10.000");
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(LongData.CoverX[1], 5.0);
}

// The counts of the cover points and of the piles: the spin adds a row at once, stepping from
// the count shown; a raised count (spin or count edit) keeps what was typed into the rows
// above; a lower count that would hide a point or pile holding values asks first, and いいえ
// keeps it.
TEST_F(LongCondDlgTest, CountsKeepTypedRowsAndAskBeforeHidingThem) {
  UsePiles({{1.0, 5000.0}, {9.0, 5000.0}});
  const struct {
    int page, count, spin;
    const char* what;
  } cases[] = {{0, IdcLongCoverCount, IdcLongCoverSpin, "土被りデータ"}, {1, IdcLongPileCount, IdcLongPileSpin, "杭"}};
  for (const auto& c : cases) {
    boxes->Clear();
    RunDialog<CLongCondDlg>(RunLongCondCommand, [&](CLongCondDlg& d) {
      d.ClickTab(IdcLongCondTab, c.page);
      LongCountGrid& g = c.page == 1 ? d.PileGrid() : d.CoverGrid();
      const auto cell = [&](int col, int entry) { return g.Grid().Model().CellText(col, g.FirstRow() + entry); };
      SetCell(g, 2, 1, "2.500");  // typed into the second row
      d.ClickSpin(c.spin, +1);
      EXPECT_EQ(d.ItemText(c.count), "3") << c.what;
      EXPECT_EQ(g.Applied(), 3) << c.what;
      EXPECT_EQ(cell(0, 2), "3") << c.what;
      EXPECT_EQ(cell(2, 1), "2.500") << c.what;
      EnterCount(d, c.count, "4");
      EXPECT_EQ(g.Applied(), 4) << c.what;
      EXPECT_EQ(cell(2, 1), "2.500") << c.what;
      d.ClickSpin(c.spin, -1);  // the fourth row holds nothing: no question
      EXPECT_EQ(g.Applied(), 3) << c.what;
      EXPECT_TRUE(boxes->Shown().empty()) << c.what;
      SetCell(g, 1, 2, "5.000");
      boxes->Answer("いいえ");
      d.ClickSpin(c.spin, -1);
      EXPECT_EQ(boxes->LastText(), std::string(c.what) + " No.3 のデータが削除されますがよろしいですか？");
      EXPECT_EQ(d.ItemText(c.count), "3") << c.what;
      EXPECT_EQ(cell(1, 2), "5.000") << c.what;
      d.PressButton(kIdCancel);
    });
  }
}

// The arrows of a count take no focus.  A click on one gives the keyboard to the count's grid
// at the cell it paints as current, so digits typed next go there: with the keyboard in the
// block's Kv (50000), ▲ of the cover points and "7" make the new point's x 7 and leave Kv as
// it was (the keys used to stay in the block grid: Kv became 500007).  Right after opening,
// ▲ and "9" likewise leave the block length alone.
TEST_F(LongCondDlgTest, AClickOnACountArrowGivesTheKeyboardToTheCountsGrid) {
  LongData.BlockKv[0] = 50000.0;
  LongData.CoverPointCount = 0;
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    d.BlockGrid().Select(2, 0, 1);  // the user is in Kv
    ClickSpinArrow(d, IdcLongCoverSpin, true);
    EXPECT_EQ(d.ItemText(IdcLongCoverCount), "1");
    EXPECT_EQ(d.FocusItem(), IdcLongCoverGrid);
    d.TypeText("7");
    d.PressKey(kKeyTab);
    d.TypeText("1.5");
    d.PressKey(kKeyTab);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LongData.BlockKv[0], 50000.0);
  EXPECT_EQ(LongData.CoverPointCount, 1);
  EXPECT_DOUBLE_EQ(LongData.CoverX[0], 7.0);
  EXPECT_DOUBLE_EQ(LongData.CoverY[0], 1.5);

  LongData.CoverPointCount = 0;
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    ClickSpinArrow(d, IdcLongCoverSpin, true);
    d.TypeText("9");
    d.PressKey(kKeyTab);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(LongData.BlockLength[0], 10.0);
  EXPECT_DOUBLE_EQ(LongData.CoverX[0], 9.0);

  // The piles' arrows give the keyboard to the pile grid; ▼ to no cover point leaves it in
  // the count edit, the grid being disabled.
  UsePiles({{1.0, 5000.0}, {9.0, 5000.0}});
  boxes->Answer("はい");  // the point typed above goes
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    d.ClickTab(IdcLongCondTab, 1);
    d.SetFocusItem(IdcLongPileCount);
    ClickSpinArrow(d, IdcLongPileSpin, true);
    EXPECT_EQ(d.PileGrid().Applied(), 3);
    EXPECT_EQ(d.FocusItem(), IdcLongPileGrid);
    d.ClickTab(IdcLongCondTab, 0);
    ClickSpinArrow(d, IdcLongCoverSpin, false);
    EXPECT_EQ(d.ItemText(IdcLongCoverCount), "0");
    EXPECT_EQ(d.FocusItem(), IdcLongCoverCount);
    d.PressButton(kIdCancel);
  });
}

TEST_F(LongCondDlgTest, CoverFigureShowsTheProfileAsTyped) {
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    EXPECT_TRUE(d.IsItemEnabled(IdcLongCoverFigure));
    EnterCover(d, {{"0.000", "1.000"}, {"4.000", "2.500"}, {"10.000", "1.500"}});
    EXPECT_EQ(d.Figure(), nullptr);
    d.PressButton(IdcLongCoverFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->Kind(), 3);
    EXPECT_EQ(d.Figure()->Widget()->windowTitle(), QString::fromUtf16(u"土被り形状"));
    EXPECT_EQ(d.Figure()->m_longData.CoverPointCount, 3);
    EXPECT_DOUBLE_EQ(d.Figure()->m_longData.CoverY[1], 2.5);
    EXPECT_DOUBLE_EQ(d.Figure()->m_longData.BlockLength[0], 10.0);
    // A second press refreshes the open window.
    CLoadFigureSheet* first = d.Figure();
    SetCell(d.CoverGrid(), 2, 1, "3.000");
    d.PressButton(IdcLongCoverFigure);
    EXPECT_EQ(d.Figure(), first);
    EXPECT_DOUBLE_EQ(d.Figure()->m_longData.CoverY[1], 3.0);
    d.Figure()->Widget()->move(120, -30);
    d.Figure()->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);  // Esc
    DispatchPostedMessages();
    EXPECT_EQ(d.Figure(), nullptr);
    EXPECT_NEAR(d.FigureLeft(), 120, 4);
    EXPECT_NEAR(d.FigureTop(), -30, 4);
    EXPECT_FALSE(d.HasEnded());
    // Without cover points there is no profile to show.
    EnterCount(d, IdcLongCoverCount, "0");
    d.SendMessage(kMsgCommand, MakeLong(IdcLongCoverCount, kNotifyEditChange), 0);
    EXPECT_FALSE(d.IsItemEnabled(IdcLongCoverFigure));
  });
  DimBox.Dim[0] = 0.0;
  RunDialog<CLongCondDlg>(RunLongCondCommand, [&](CLongCondDlg& d) {
    d.PressButton(IdcLongCoverFigure);
    EXPECT_EQ(d.Figure(), nullptr);
    EXPECT_EQ(boxes->LastText(), "断面方向のボックス形状の入力が必要です。\n\n現在の入力では荷重図を表示できません。");
  });
}

TEST_F(LongCondDlgTest, Layout) {
  LongData.CoverPointCount = 3;
  LongData.CoverX[1] = 4.0;
  LongData.CoverY[1] = 2.5;
  LongData.CoverX[2] = 10.0;
  LongData.CoverY[2] = 1.5;
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    CheckLayoutAndShoot(d, "long-conditions");
    d.PressButton(IdcLongCoverFigure);
    ASSERT_NE(d.Figure(), nullptr);
    CheckLayoutAndShoot(*d.Figure(), "long-cover-figure");
  });
  UsePiles({{1.0, 5000.0}, {5.0, 5000.0}, {9.0, 5000.0}});
  RunDialog<CLongCondDlg>(RunLongCondCommand, [](CLongCondDlg& d) {
    d.ClickTab(IdcLongCondTab, 1);
    d.PileGrid().Select(1, 1, 3);
    CheckLayoutAndShoot(d, "long-conditions-piles");
  });
}

}  // namespace
}  // namespace vek::test
