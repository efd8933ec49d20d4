#include "dialogs/box/DeadLoadDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/FigureWindowPlacement.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


// Counts the document's "modified" marks.
struct ModifiedCounter : DocumentObserver {
  int modified = 0;
  void SetModified() override { ++modified; }
  void UpdateViews() override {}
};

class DeadLoadDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();  // one cell 2.6 x 2.6 m outside
    for (ArbDeadLoadRecord& set : ArbDeadLoad) InitArbDeadLoad(set);
    doc.SetObserver(&counter);
  }
  void TearDown() override {
    doc.SetObserver(nullptr);
    BoxDialogTest::TearDown();
  }
  // Load i of set k: a uniform load on the top slab of intensity 10 + i from La = 0.1 i.
  static void FillSet(int k, int count) {
    ArbDeadLoadRecord& set = ArbDeadLoad[k];
    set.Count = count;
    for (int i = 0; i < count; ++i) {
      set.Member[i] = 0;
      set.Direction[i] = 0;
      set.La[i] = 0.1 * i;
      set.Lb[i] = 0.5;
      set.Wa[i] = set.Wb[i] = 10.0 + i;
    }
  }
  static const std::string& Cell(CDeadLoadSheet& s, int col, int load) {
    return s.Grid().Model().CellText(col, 3 + load);
  }
  static void SetCount(CDeadLoadSheet& s, const char* text) {
    s.SetItemText(IdcDeadCount, text);
    s.SendMessage(UM_EDITLEAVE, IdcDeadCount, kIdOk);
  }
  static void SelectLoads(CDeadLoadSheet& s, int first, int last) {
    s.Grid().Controller().GoToCell(1, 3 + first);
    s.Grid().Controller().SetSelection(GridRect{1, 3 + first, 8, 3 + last});
  }
  ModifiedCounter counter;
};

TEST_F(DeadLoadDlgTest, LoweringTheCountDropsLoadsRaisingItShowsThemAgain) {
  FillSet(0, 5);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    EXPECT_EQ(Cell(s, 5, 4), "14.00");
    SetCount(s, "3");
    EXPECT_EQ(Cell(s, 1, 3), "");
    EXPECT_TRUE(s.Grid().Model().GetCellType(5, 6) == kCellReadOnly);
    SetCount(s, "5");
    EXPECT_EQ(Cell(s, 5, 4), "14.00");  // as the set held it
    EXPECT_EQ(Cell(s, 0, 4), "5");
    SetCount(s, "3");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(ArbDeadLoad[0].Count, 3);
  EXPECT_DOUBLE_EQ(ArbDeadLoad[0].Wa[3], 0.0);
  EXPECT_DOUBLE_EQ(ArbDeadLoad[0].Wa[4], 0.0);
  EXPECT_DOUBLE_EQ(ArbDeadLoad[0].Wa[2], 12.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// The spin adds or removes a load row at once, stepping from the count shown; a lower count
// that would drop a load holding values is asked first (by the spin, the count edit and OK),
// and いいえ keeps it.
TEST_F(DeadLoadDlgTest, TheSpinChangesTheRowsAtOnceAndAsksBeforeDroppingALoad) {
  FillSet(0, 2);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [this](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    s.SetFocusItem(IdcDeadCount);
    ClickSpinArrow(s, IdcDeadSpin, true);
    EXPECT_EQ(s.ItemText(IdcDeadCount), "3");
    EXPECT_EQ(s.FocusItem(), IdcDeadGrid);  // the keyboard follows to the grid's current cell
    EXPECT_EQ(s.AppliedCount(), 3);
    EXPECT_EQ(Cell(s, 0, 2), "3");
    s.ClickSpin(IdcDeadSpin, -1);  // the new load holds nothing: no question
    EXPECT_EQ(s.AppliedCount(), 2);
    EXPECT_TRUE(boxes->Shown().empty());
    boxes->Answer("いいえ");
    s.ClickSpin(IdcDeadSpin, -1);
    EXPECT_EQ(boxes->LastText(), "任意死荷重 No.2 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(s.ItemText(IdcDeadCount), "2");
    EXPECT_EQ(Cell(s, 5, 1), "11.00");
    boxes->Answer("いいえ");
    SetCount(s, "0");
    EXPECT_EQ(boxes->LastText(), "任意死荷重 No.1～No.2 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(s.ItemText(IdcDeadCount), "2");
    s.SetItemText(IdcDeadCount, "1");  // typed, then OK at once
    boxes->Answer("いいえ");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(s.ItemText(IdcDeadCount), "2");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(ArbDeadLoad[0].Count, 2);
  EXPECT_DOUBLE_EQ(ArbDeadLoad[0].Wa[1], 11.0);
}

// A count typed into an empty set and the grid clicked at once (a disabled grid takes no
// click, so the count edit keeps the focus): the count is applied and the clicked cell,
// right of the numbers, becomes current.  A click on a header keeps it within the loads; with
// a count of 0 a header click leaves the grid closed.
TEST_F(DeadLoadDlgTest, AClickIntoTheWaitingGridOpensIt) {
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    ASSERT_FALSE(s.IsItemEnabled(IdcDeadGrid));
    s.SetFocusItem(IdcDeadCount);
    ClickGridCell(s.Grid(), 5, 1);  // a header
    EXPECT_FALSE(s.IsItemEnabled(IdcDeadGrid));  // a count of 0 keeps it closed
    s.SetItemText(IdcDeadCount, "2");
    ClickGridCell(s.Grid(), 5, 3 + 1);
    EXPECT_TRUE(s.IsItemEnabled(IdcDeadGrid));
    EXPECT_EQ(s.AppliedCount(), 2);
    EXPECT_EQ(s.FocusItem(), IdcDeadGrid);
    EXPECT_EQ(s.Grid().Controller().GetCurrentCell(), (GridCell{5, 3 + 1}));
    EXPECT_EQ(Cell(s, 0, 1), "2");
  });
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    s.SetFocusItem(IdcDeadCount);
    s.SetItemText(IdcDeadCount, "2");
    ClickGridCell(s.Grid(), 4, 0);  // a header: load 1
    EXPECT_EQ(s.Grid().Controller().GetCurrentCell(), (GridCell{4, 3}));
    EXPECT_EQ(s.AppliedCount(), 2);
  });
}

// A click on the row of a load beyond the count lands where it was clicked: the count grows
// to that load (the edit and the numbers show it), the loads before keep their values, and
// the clicked cell is current -- from the waiting grid (also with a count of 0) and from an
// open grid.  A click on a read-only cell within the count, or with a count out of range in
// the edit, changes nothing.
TEST_F(DeadLoadDlgTest, AClickBelowTheCountLandsWhereClicked) {
  struct Case {
    int loads;          // in the set when the dialog opens
    const char* typed;  // into the count edit before the click (nullptr: nothing)
    int col, load;      // the click
    int count;          // applied afterwards
    GridCell current;   // afterwards
  };
  const Case cases[] = {
      {0, "2", 5, 4, 5, {5, 3 + 4}},      // waiting grid, below the typed count
      {0, "0", 3, 2, 3, {3, 3 + 2}},      // waiting grid, count 0
      {0, "2", 0, 6, 7, {1, 3 + 6}},      // on a number: right of it
      {2, nullptr, 3, 6, 7, {3, 3 + 6}},  // open grid, below its count
      {2, "4", 6, 5, 6, {6, 3 + 5}},      // open grid, a larger count typed and not yet applied
      {2, nullptr, 7, 0, 2, {1, 3}},      // the grey moment cell of load 1: the grid's own
      {2, "15", 3, 6, 2, {1, 3}},         // a count out of range: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.loads << " loads, typed " << (c.typed ? c.typed : "-") << ", click "
                                      << c.col << "," << c.load);
    FillSet(0, c.loads);
    RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [&](CDeadLoadDlg& d) {
      CDeadLoadSheet& s = d.Sheet(0);
      s.SetFocusItem(IdcDeadCount);
      if (c.typed) s.SetItemText(IdcDeadCount, c.typed);
      ClickGridCell(s.Grid(), c.col, 3 + c.load);
      EXPECT_EQ(s.AppliedCount(), c.count);
      EXPECT_EQ(s.Grid().Controller().GetCurrentCell(), c.current);
      if (c.count > c.loads && c.typed == nullptr) {
        EXPECT_EQ(s.EditCount(), c.count);
        EXPECT_EQ(Cell(s, 0, c.count - 1), std::to_string(c.count));
      }
      if (c.loads == 2) {
        EXPECT_EQ(Cell(s, 5, 1), "11.00");
      }
    });
    for (ArbDeadLoadRecord& set : ArbDeadLoad) InitArbDeadLoad(set);
  }
}

// A list cell takes no text of its own: a typed character chooses the next item that starts
// with it, as if picked from the list (a wall as member turns the row into a wall load), and a
// character no item starts with opens the list instead of being lost.
TEST_F(DeadLoadDlgTest, TypingIntoAListCellChoosesOrOpensTheList) {
  FillSet(0, 1);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    CCellGridEx& grid = s.Grid();
    s.SetFocusItem(IdcDeadGrid);
    grid.Controller().GoToCell(1, 3);
    auto type = [&](const char* text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, ToQString(text));
      QApplication::sendEvent(&grid, &key);
      DispatchPostedMessages();
    };
    type("右");
    EXPECT_EQ(Cell(s, 1, 0), "右側壁");
    EXPECT_EQ(Cell(s, 2, 0), "水平左向");  // the wall's directions
    EXPECT_EQ(grid.Controller().List().mode, kListClosed);
    type("x");
    EXPECT_EQ(Cell(s, 1, 0), "右側壁");
    EXPECT_NE(grid.Controller().List().mode, kListClosed);
    // A click below the count while the list is open: the list closes with its cell as it
    // was, the clicked load opens and no chosen text strays into it.
    ClickGridCell(grid, 5, 3 + 3);
    EXPECT_EQ(grid.Controller().List().mode, kListClosed);
    EXPECT_EQ(s.AppliedCount(), 4);
    EXPECT_EQ(grid.Controller().GetCurrentCell(), (GridCell{5, 3 + 3}));
    EXPECT_EQ(Cell(s, 1, 0), "右側壁");
    EXPECT_EQ(Cell(s, 5, 3), "0.00");
    grid.Controller().GoToCell(2, 3 + 3);
    type("x");
    EXPECT_EQ(Cell(s, 2, 3), "鉛直下向");
    if (const char* folder = std::getenv("VEK_SCREENSHOTS"); folder && *folder) {
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/arbitrary-dead-loads-typed-into-list.png"));
    }
  });
}

TEST_F(DeadLoadDlgTest, DeleteAndInsertMoveLoadsWithinTheCount) {
  FillSet(0, 5);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [this](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    SelectLoads(s, 1, 2);  // loads 2 and 3
    d.PressButton(IdcDeadDelete);
    EXPECT_EQ(s.ItemText(IdcDeadCount), "5");
    EXPECT_EQ(Cell(s, 5, 1), "13.00");
    EXPECT_EQ(Cell(s, 5, 2), "14.00");
    // Loads 4 and 5 are empty: top slab, downward, zeros, no uplift.
    EXPECT_EQ(Cell(s, 1, 3), "頂版");
    EXPECT_EQ(Cell(s, 2, 4), "鉛直下向");
    EXPECT_EQ(Cell(s, 5, 4), "0.00");
    EXPECT_EQ(Cell(s, 8, 4), "しない");
    SetCount(s, "3");  // empty loads would not pass the check
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded()) << boxes->LastText();
  });
  const double afterDelete[5] = {10.0, 13.0, 14.0, 0.0, 0.0};
  EXPECT_EQ(ArbDeadLoad[0].Count, 3);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(ArbDeadLoad[0].Wa[i], afterDelete[i]) << i;
  EXPECT_DOUBLE_EQ(ArbDeadLoad[0].La[1], 0.3);

  FillSet(0, 5);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    SelectLoads(s, 1, 1);  // load 2
    d.PressButton(IdcDeadInsert);
    EXPECT_EQ(Cell(s, 1, 1), "頂版");
    EXPECT_EQ(Cell(s, 2, 1), "鉛直下向");
    EXPECT_EQ(Cell(s, 5, 1), "0.00");
    EXPECT_EQ(Cell(s, 8, 1), "しない");
    EXPECT_EQ(Cell(s, 5, 2), "11.00");
    EXPECT_EQ(Cell(s, 5, 4), "13.00");  // load 5 (14) dropped off
    d.PressButton(kIdCancel);
  });
  ASSERT_GE(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown().back().caption, "挿入確認");
  // Inserting a block that reaches the last load is refused; at the last load the button
  // is disabled.
  boxes->Clear();
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    CDeadLoadSheet& s = d.Sheet(0);
    s.Grid().Controller().GoToCell(1, 3 + 4);
    EXPECT_FALSE(d.IsItemEnabled(IdcDeadInsert));
    SelectLoads(s, 3, 4);
    d.PressButton(IdcDeadInsert);
    EXPECT_EQ(Cell(s, 5, 4), "14.00");
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].flags & kBoxIconWarning, kBoxIconWarning);
}

TEST_F(DeadLoadDlgTest, MemberKindDecidesTheOpenColumns) {
  FillSet(0, 1);
  struct Case {
    const char* member;
    int item;  // index in the one-cell member list
    const char* direction;
    bool open[8];  // columns 1 .. 8 editable
    const char* uplift;
  } cases[] = {
      {"頂版－左", 4, "左廻り", {true, true, false, false, false, false, true, false}, "しない"},
      {"左側壁ﾓｰﾒﾝﾄ", 10, "右廻り", {true, true, true, false, false, false, true, false}, "しない"},
      {"左側壁", 2, "水平左向", {true, true, true, true, true, true, false, false}, "しない"},
      {"底版", 1, "鉛直下向", {true, true, true, true, true, true, false, true}, "しない"},
  };
  for (const Case& c : cases) {
    RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [&](CDeadLoadDlg& d) {
      CDeadLoadSheet& s = d.Sheet(0);
      s.Grid().Model().SetCellText(1, 3, c.member);
      s.SendMessage(UM_GRIDLISTSELECT, static_cast<std::uintptr_t>(c.item), GridParam(1, 3));
      EXPECT_EQ(Cell(s, 2, 0), c.direction) << c.member;
      EXPECT_EQ(Cell(s, 8, 0), c.uplift) << c.member;
      for (int col = 1; col <= 8; ++col) {
        const bool open = s.Grid().Model().GetCellType(col, 3) != kCellReadOnly;
        EXPECT_EQ(open, c.open[col - 1]) << c.member << " column " << col;
        if (!open) {
          EXPECT_EQ(s.Grid().Model().GetCellBkColor(col, 3), GridRgb(192, 192, 192)) << c.member << col;
        }
      }
    });
  }
}

TEST_F(DeadLoadDlgTest, OnlyShownPagesAreCheckedANameChangeOnlyMarksModified) {
  FillSet(0, 1);
  FillSet(1, 1);
  ArbDeadLoad[1].La[0] = 9.0;  // outside the box: refused if it were checked
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) { d.PressButton(kIdOk); });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_DOUBLE_EQ(ArbDeadLoad[1].La[0], 9.0);

  ArbDeadLoad[1].La[0] = 0.5;
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    d.Tab().SetCurSel(1);
    d.Sheet(1).SetItemText(IdcDeadName, "舗装");
    d.PressButton(kIdOk);
  });
  EXPECT_STREQ(ArbDeadLoad[1].Name, "舗装");
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_GE(counter.modified, 1);

  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    d.Tab().SetCurSel(1);
    d.Sheet(1).Grid().Model().SetCellText(3, 3, "3.000");  // beyond the 2.6 m box
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.Sheet(1).Grid().Model().GetCurrentCell().row, 3);
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_DOUBLE_EQ(ArbDeadLoad[1].La[0], 0.5);
}

TEST_F(DeadLoadDlgTest, FigureWindowFollowsThePageAndReopensWhereItWasClosed) {
  FillSet(0, 3);
  FillSet(1, 1);
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) {
    EXPECT_EQ(d.Figure(), nullptr);
    d.ShowWindow(true);
    d.Widget()->move(20, 30);
    CDeadLoadSheet& s = d.Sheet(0);
    s.Grid().Controller().GoToCell(5, 4);  // load 2
    s.PressButton(IdcDeadFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->m_deadLoad.Count, 3);
    EXPECT_EQ(d.Figure()->m_highlight, 1);
    // The first window opens beside the dialog: right of it, level with its top and at a
    // readable size where the screen has room; where it has not (the test screen is 800 x
    // 600), it covers neither the dialog's grid nor any of its buttons.
    const Rect w = d.Figure()->WindowRect(), o = d.WindowRect(), c = d.Figure()->ClientRect();
    const QRect figure(w.left, w.top, w.Width(), w.Height());
    const int screen = Dialog::FullScreenSize().cx;
    if (o.right + 8 + kFigureMinWidth <= screen) {
      EXPECT_GE(c.Width(), kFigureMinWidth);
      EXPECT_GE(c.Height(), kFigureMinHeight);
      EXPECT_GE(w.left, o.right);
      EXPECT_NEAR(w.top, o.top, 8);
    }
    EXPECT_GE(c.Width(), kFigureSmallestWidth);
    EXPECT_GE(c.Height(), kFigureSmallestHeight);
    const auto global = [](const QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
    EXPECT_FALSE(figure.intersects(global(&s.Grid())));
    for (const QPushButton* b : d.Widget()->findChildren<QPushButton*>()) {
      if (b->isVisible()) {
        EXPECT_FALSE(figure.intersects(global(b))) << FromQString(b->text());
      }
    }
    d.Tab().SetCurSel(1);
    DispatchPostedMessages();
    EXPECT_EQ(d.Figure()->m_deadLoad.Count, 1);
    // Closed on a screen left of the main one: its corner is negative and kept so; it reopens
    // there where a screen holds it, else on the screen (the tests' only screen has none left
    // of it).
    d.Figure()->Widget()->move(-700, -20);
    d.Figure()->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);  // Esc
    DispatchPostedMessages();
    EXPECT_EQ(d.Figure(), nullptr);
    EXPECT_NEAR(d.FigureLeft(), -700, 4);
    EXPECT_NEAR(d.FigureTop(), -20, 4);
    EXPECT_FALSE(d.HasEnded());
    d.Sheet(1).PressButton(IdcDeadFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->WindowRect().left, 0);
    EXPECT_EQ(d.Figure()->WindowRect().top, 0);
    // Enter in the figure closes it and acts as the dialog's OK.
    d.Figure()->SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
    DispatchPostedMessages();
    EXPECT_TRUE(d.HasEnded());
  });
}

TEST_F(DeadLoadDlgTest, ChainAndLayout) {
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) { d.PressButton(IdcDeadPrev); });
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [](CDeadLoadDlg& d) { d.PressButton(IdcDeadNext); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kLiveLoad, boxcmd::kTempLoad}));
  EXPECT_EQ(boxcmd::kArbDeadLoad, kCmdArbDeadLoad);
  FillSet(0, 3);
  ArbDeadLoad[0].Member[2] = 20;
  ArbDeadLoad[0].Direction[2] = 4;
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CDeadLoadDlg>(RunArbDeadLoadCommand, [&](CDeadLoadDlg& d) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    for (const std::string& fault : CheckDialogLayout(d.Sheet(0))) ADD_FAILURE() << "page: " << fault;
    d.Sheet(0).PressButton(IdcDeadFigure);
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/arbitrary-dead-loads.png"));
      if (d.Figure()) {
        EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/load-figure.png"));
      }
    }
  });
}

}  // namespace
}  // namespace vek::test
