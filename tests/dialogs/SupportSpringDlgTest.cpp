#include "dialogs/box/SupportSpringDlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "platform/core/RecordingDC.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


// Pile rows start at grid row 3.
constexpr int kRow1 = 3;

class SupportSpringDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();  // wall axes at 0.15 and 2.45 m
    DesignCond.SupportType = 2;
    SetAllResultsValid();
  }
  static void EnterCount(CSupportSpringDlg& d, const char* count) {
    d.SetFocusItem(IdcPileCount);
    d.SetItemText(IdcPileCount, count);
    d.SendMessage(UM_EDITLEAVE, IdcPileCount, IdcPileGrid);
  }
  static void SetPile(CSupportSpringDlg& d, int pile, const char* x, const char* kv, const char* kh) {
    d.Grid().Model().SetCellText(1, kRow1 + pile, x);
    d.Grid().Model().SetCellText(2, kRow1 + pile, kv);
    d.Grid().Model().SetCellText(3, kRow1 + pile, kh);
  }
  static void StorePiles(std::initializer_list<double> xs) {
    SupportSpring.PileCount = static_cast<int>(xs.size());
    int i = 0;
    for (double x : xs) {
      SupportSpring.PileX[i] = x;
      SupportSpring.PileKv[i] = 1000.0 + i;
      SupportSpring.PileKh[i] = 500.0 + i;
      ++i;
    }
  }
};

TEST_F(SupportSpringDlgTest, NewProjectStartsEmptyAndTheCountOpensTheRows) {
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    EXPECT_EQ(d.ItemText(IdcPileCount), "");
    EXPECT_FALSE(d.IsItemEnabled(IdcPileGrid));
    EXPECT_FALSE(d.IsItemEnabled(IdcPileInsert));
    EXPECT_FALSE(d.IsItemEnabled(IdcPileDelete));
    EnterCount(d, "3");
    EXPECT_TRUE(d.IsItemEnabled(IdcPileGrid));
    EXPECT_EQ(d.Grid().Model().CellText(0, kRow1 + 2), "3");
    EXPECT_EQ(d.Grid().Model().CellText(0, kRow1 + 3), "");
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, kRow1 + 2), 1);
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, kRow1 + 3), 0);
    // A vertical spring of 0.0 is refused, a horizontal one of 0.0 accepted.
    SetPile(d, 0, "0.500", "1000.0", "0.0");
    SetPile(d, 1, "1.000", "0.0", "0.0");
    SetPile(d, 2, "2.000", "1000.0", "0.0");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, kRow1 + 1);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, 2);
    SetPile(d, 1, "1.000", "1000.0", "0.0");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(SupportSpring.PileCount, 3);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[2], 2.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(SupportSpringDlgTest, ANewProjectClosesWithOkWithoutPiles) {
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(SupportSpring.PileCount, 0);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

TEST_F(SupportSpringDlgTest, UnorderedPilesAreSortedOnYesAndKeptOpenOnNo) {
  StorePiles({2.0, 1.0, 2.3});
  boxes->Answer("いいえ");
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, kRow1);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, 1);
  });
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[0], 2.0);
  boxes->Clear();
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) { d.PressButton(kIdOk); });
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[0], 1.0);
  EXPECT_DOUBLE_EQ(SupportSpring.PileKv[0], 1001.0);  // the springs moved with the distance
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[1], 2.0);
  EXPECT_EQ(boxes->LastText(), "データの順序を昇順に並び替えて保存します。");
}

TEST_F(SupportSpringDlgTest, LoweringAndRaisingTheCountBringsHiddenPilesBack) {
  StorePiles({0.5, 1.0, 1.5, 2.0, 2.3});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    EnterCount(d, "3");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 3), "");
    EnterCount(d, "5");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 4), "2.300");
    EnterCount(d, "3");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(SupportSpring.PileCount, 3);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[3], 0.0);
  EXPECT_DOUBLE_EQ(SupportSpring.PileKv[4], 0.0);
}

// Raising the count opens only the rows that join; what was typed into the rows above stays,
// in a stored project and in a new one alike.
TEST_F(SupportSpringDlgTest, RaisingTheCountKeepsWhatWasTypedAbove) {
  StorePiles({0.5, 1.0});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    SetPile(d, 0, "0.700", "1000.0", "500.0");
    EnterCount(d, "3");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1), "0.700");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 2), "0.000");  // the new row
    SetPile(d, 2, "2.000", "1002.0", "502.0");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(SupportSpring.PileCount, 3);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[0], 0.7);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[1], 1.0);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[2], 2.0);
  EXPECT_DOUBLE_EQ(SupportSpring.PileKv[2], 1002.0);

  SupportSpring = SupportSpringRecord{};  // a new project: no piles yet
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    EnterCount(d, "1");
    SetPile(d, 0, "0.500", "1000.0", "0.0");
    EnterCount(d, "2");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1), "0.500");
    EXPECT_EQ(d.Grid().Model().CellText(2, kRow1), "1000.0");
    SetPile(d, 1, "1.500", "2000.0", "0.0");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(SupportSpring.PileCount, 2);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[0], 0.5);
  EXPECT_DOUBLE_EQ(SupportSpring.PileKv[0], 1000.0);
}

// A count raised in the edit (typed, the edit not left yet) and then 挿入 or 削除: the count is
// applied first, so the rows typed afterwards are what OK saves, the last one included.
TEST_F(SupportSpringDlgTest, InsertOrDeleteAfterARaisedCountKeepsTheRowsTypedAfterwards) {
  for (int button : {IdcPileInsert, IdcPileDelete}) {
    SCOPED_TRACE(button);
    StorePiles({0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0});
    RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [button](CSupportSpringDlg& d) {
      d.SetFocusItem(IdcPileCount);
      d.SetItemText(IdcPileCount, "11");
      d.Grid().Controller().GoToCell(1, kRow1 + 1);
      d.PressButton(button);
      EXPECT_EQ(d.AppliedCount(), 11);
      if (button == IdcPileInsert) {
        EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 10), "2.000");  // pile 10 moved to 11
        SetPile(d, 1, "0.300", "1500.0", "0.0");
        SetPile(d, 10, "2.100", "1009.0", "509.0");
      } else {
        SetPile(d, 9, "2.100", "1009.0", "509.0");
        SetPile(d, 10, "2.200", "1010.0", "510.0");
      }
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(SupportSpring.PileCount, 11);
    EXPECT_DOUBLE_EQ(SupportSpring.PileX[10], button == IdcPileInsert ? 2.1 : 2.2);
    EXPECT_DOUBLE_EQ(SupportSpring.PileX[1], button == IdcPileInsert ? 0.3 : 0.6);
    EXPECT_DOUBLE_EQ(SupportSpring.PileKv[10], button == IdcPileInsert ? 1009.0 : 1010.0);
  }
}

// The spin adds or removes a pile row at once, stepping from the count shown; a lower count
// that would drop a pile holding values is asked first, and いいえ keeps the pile.
TEST_F(SupportSpringDlgTest, TheSpinChangesTheRowsAtOnceAndAsksBeforeDroppingAPile) {
  StorePiles({0.5, 1.0});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [this](CSupportSpringDlg& d) {
    d.SetFocusItem(IdcPileCount);
    d.SetItemText(IdcPileCount, "4");  // typed: the spin goes on from 4
    ClickSpinArrow(d, IdcPileSpin, true);
    EXPECT_EQ(d.ItemText(IdcPileCount), "5");
    EXPECT_EQ(d.FocusItem(), IdcPileGrid);  // the keyboard follows to the grid's current cell
    EXPECT_EQ(d.AppliedCount(), 5);
    EXPECT_EQ(d.Grid().Model().CellText(0, kRow1 + 4), "5");
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, kRow1 + 4), 1);
    for (int i = 0; i < 3; ++i) d.ClickSpin(IdcPileSpin, -1);  // empty piles go unasked
    EXPECT_EQ(d.AppliedCount(), 2);
    EXPECT_TRUE(boxes->Shown().empty());
    boxes->Answer("いいえ");
    d.ClickSpin(IdcPileSpin, -1);
    EXPECT_EQ(boxes->LastText(), "杭 No.2 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(d.ItemText(IdcPileCount), "2");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 1), "1.000");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(SupportSpring.PileCount, 2);
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[1], 1.0);
}

// A lower count typed (the edit not left yet) and then 削除 or 挿入: the count is applied
// first, so the pile it would drop is asked about; いいえ keeps the pile, the edit shows the
// applied count again (as the rows do) and the button does nothing.
TEST_F(SupportSpringDlgTest, ALowerCountRefusedBeforeDeleteOrInsertShowsTheAppliedCountAgain) {
  struct Case {
    int button;
    std::vector<const char*> answers;  // 削除 asks first whether to delete
  } cases[] = {{IdcPileDelete, {"はい", "いいえ"}}, {IdcPileInsert, {"いいえ"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StorePiles({0.5, 1.0, 1.5});
    RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [&](CSupportSpringDlg& d) {
      d.Grid().Controller().GoToCell(1, kRow1);
      d.SetFocusItem(IdcPileCount);
      d.SetItemText(IdcPileCount, "2");
      for (const char* answer : c.answers) boxes->Answer(answer);
      d.PressButton(c.button);
      EXPECT_EQ(boxes->LastText(), "杭 No.3 のデータが削除されますがよろしいですか？");
      EXPECT_EQ(d.ItemText(IdcPileCount), "3");
      EXPECT_EQ(d.AppliedCount(), 3);
      EXPECT_EQ(d.Grid().Model().CellText(1, kRow1), "0.500");
      EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 2), "1.500");
      boxes->Clear();
      d.PressButton(kIdOk);
      EXPECT_TRUE(boxes->Shown().empty());  // nothing left to ask: the edit and the rows agree
      EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(SupportSpring.PileCount, 3);
    EXPECT_DOUBLE_EQ(SupportSpring.PileX[0], 0.5);
    EXPECT_DOUBLE_EQ(SupportSpring.PileX[2], 1.5);
  }
}

// A count typed and the grid clicked at once (the count edit keeps the focus, as a disabled
// grid takes no click): the count is applied and the clicked cell, kept within the piles,
// becomes current.
TEST_F(SupportSpringDlgTest, AClickIntoTheWaitingGridOpensIt) {
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.SetFocusItem(IdcPileCount);
    ClickGridCell(d.Grid(), 2, kRow1 + 1);
    EXPECT_FALSE(d.IsItemEnabled(IdcPileGrid));  // no count yet
    d.SetItemText(IdcPileCount, "2");
    ClickGridCell(d.Grid(), 2, kRow1 + 1);
    EXPECT_TRUE(d.IsItemEnabled(IdcPileGrid));
    EXPECT_EQ(d.FocusItem(), IdcPileGrid);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell(), (GridCell{2, kRow1 + 1}));
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, kRow1 + 1), 1);
    EXPECT_EQ(d.AppliedCount(), 2);
  });
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.SetFocusItem(IdcPileCount);
    d.SetItemText(IdcPileCount, "2");
    ClickGridCell(d.Grid(), 3, kRow1 + 6);  // below the piles: the last pile's row
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell(), (GridCell{3, kRow1 + 1}));
  });
}

// The strip draws the bottom slab's rigid zones, a quarter of the font height thick, from each
// outer wall axis inward and on both sides of a middle wall; without rigid zones it draws none.
TEST_F(SupportSpringDlgTest, TheStripDrawsTheBottomSlabsRigidZones) {
  EnterSampleBoxOfCells(2);  // wall axes at 0.15, 2.425 and 4.70 m
  DimBox.DimRigid[10] = 0.30;
  DimBox.DimRigid[11] = 0.40;
  DimBox.DimRigid[12] = 0.20;
  DimBox.DimRigid[13] = 0.10;
  for (int rigid : {1, 0}) {
    DesignCond.RigidZone = rigid;
    RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [rigid](CSupportSpringDlg& d) {
      const int fh = std::max(8, d.DialogFont().height);
      // The drawing area starts fh inside the strip: 910 px for the 4.55 m between the outer
      // wall axes, 200 px a metre, the first axis at x = fh - 1.
      const int x0 = fh - 1;
      const Rect client{0, 0, 910 + 2 * fh - 2, 60};
      const int bottom = client.bottom + 1 - fh * 2 / 3;
      RecordingDC dc;
      d.DrawStrip(dc, client);
      const std::string thick = "SelectPen(Solid," + std::to_string(std::max(1, fh / 4)) + ",0x000000)";
      const auto& e = dc.Entries();
      std::vector<std::string> zones;
      for (size_t i = 0; i + 2 < e.size(); ++i)
        if (e[i] == thick)
          for (size_t k = i + 1; k + 1 < e.size() && e[k].rfind("MoveTo(", 0) == 0; k += 2) zones.push_back(e[k] + e[k + 1]);
      if (!rigid) {
        EXPECT_TRUE(zones.empty());
        return;
      }
      auto line = [&](int from, int to) {
        const std::string y = std::to_string(bottom);
        return "MoveTo(" + std::to_string(x0 + from) + "," + y + ")LineTo(" + std::to_string(x0 + to) + "," + y + ")";
      };
      // 0.30 m from the left axis, 0.40 m before the right one, 0.20 m left and 0.10 m right
      // of the middle wall 2.275 m from the first axis.
      EXPECT_EQ(zones, (std::vector<std::string>{line(0, 60), line(830, 910), line(415, 475)}));
    });
  }
}

TEST_F(SupportSpringDlgTest, DeleteMovesThePilesUpAndInsertMakesRoom) {
  StorePiles({0.5, 1.0, 1.5, 2.0});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.Grid().Controller().GoToCell(1, kRow1 + 1);
    d.PressButton(IdcPileDelete);
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 1), "1.500");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 3), "0.000");
    EXPECT_EQ(d.ItemText(IdcPileCount), "4");
    d.Grid().Controller().GoToCell(1, kRow1 + 3);
    EXPECT_FALSE(d.IsItemEnabled(IdcPileInsert));  // on the last pile row
    d.Grid().Controller().GoToCell(1, kRow1);
    d.PressButton(IdcPileInsert);
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1), "0.000");
    EXPECT_EQ(d.Grid().Model().CellText(1, kRow1 + 1), "0.500");
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(SupportSpring.PileX[1], 1.0);
}

TEST_F(SupportSpringDlgTest, HintsNameTheHorizontalSpringAndItsRange) {
  StorePiles({0.5});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.SetFocusItem(IdcPileGrid);
    d.Grid().Controller().GoToCell(3, kRow1);
    EXPECT_EQ(d.HintText(), "水平支点ﾊﾞﾈ定数を 0.0～999999.9 の範囲で入力してください。");
    d.Grid().Controller().GoToCell(1, kRow1);
    EXPECT_EQ(d.HintText(), "ﾎﾞｯｸｽ左外側を原点として  0.150～ 2.450 の範囲で入力してください。");
    d.PressButton(IdcPileNext);
  });
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kEarthPressure});
}

// The insert messages carry their own caption, not a copy of their text.
TEST_F(SupportSpringDlgTest, InsertMessagesHaveTheInsertCaption) {
  StorePiles({0.5, 1.0, 1.5, 2.0});
  RunDialog<CSupportSpringDlg>(RunSupportSpringCommand, [](CSupportSpringDlg& d) {
    d.Grid().Controller().GoToCell(1, kRow1);
    d.PressButton(IdcPileInsert);  // the last pile would drop out: asked first
    d.Grid().Controller().GoToCell(1, kRow1 + 2);
    d.Grid().Controller().SetSelection(GridRect{1, kRow1 + 2, 1, kRow1 + 3});
    d.PressButton(IdcPileInsert);  // nothing left to move: refused
    d.PressButton(kIdCancel);
  });
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].caption, "挿入確認");
  EXPECT_EQ(boxes->Shown()[0].text.rfind("最大行数を超えるﾃﾞｰﾀが発生します。", 0), 0u);
  EXPECT_EQ(boxes->Shown()[1].caption, "挿入確認");
  EXPECT_EQ(boxes->Shown()[1].text.rfind("ﾃﾞｰﾀを挿入することができません。", 0), 0u);
}

}  // namespace
}  // namespace vek::test
