#include "dialogs/box/LiveLoadDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/ApproachSlab.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


class LiveLoadDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterCases();
  }
  static void EnterCases() {
    EnterSampleBox();
    for (LiveLoadRecord& rec : LiveLoad) InitLiveLoad(rec);
    // Case 1: two wheels of T-20 (rear, front), case 2: one direct load.
    LiveLoadRecord& a = LiveLoad[0];
    std::strcpy(a.Name, "Ｔ荷重");
    a.WheelCount = 2;
    a.WheelX[0] = 0.5;
    a.WheelCode[0] = 106;
    a.WheelP[0] = CalcWheelLineLoad(6, 0);
    a.WheelX[1] = 1.5;
    a.WheelCode[1] = 206;
    a.WheelP[1] = CalcWheelLineLoad(6, 1);
    a.AutoFlag = 1;
    LiveLoad[1].WheelCount = 1;
    LiveLoad[1].WheelX[0] = 1.0;
    LiveLoad[1].WheelP[0] = 35.0;
    LiveLoad[1].SurchargeV = 10.0;
  }
  static CellGridModel& Model(CLiveLoadDlg& d, int page) { return d.Page(page).Grid().Model(); }
  static void Pick(CLiveLoadDlg& d, int page, int col, int row, int n) {
    d.Page(page).Grid().Controller().SelectListItem(col, row, n);
    DispatchPostedMessages();
  }
  static void SetCount(CLiveLoadDlg& d, int page, const char* text) {
    d.Page(page).SetFocusItem(IdcLiveCount);
    d.Page(page).SetItemText(IdcLiveCount, text);
    d.Page(page).SetFocusItem(IdcLiveName);
    DispatchPostedMessages();
  }
};

TEST_F(LiveLoadDlgTest, UnchangedOkKeepsResultsAndTheAutomaticFlag) {
  SetAllResultsValid();
  LoadCase.LiveLoadManual = 0;
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    EXPECT_EQ(Model(d, 0).CellText(2, 3), "Ｔ－２０");
    EXPECT_EQ(Model(d, 0).CellText(3, 4), "前輪");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(LiveLoad[0].AutoFlag, 1);
  EXPECT_EQ(LoadCase.LiveLoadManual, 0);
}

// Only the name of a generated case changed: the case is the user's now (its flag goes and
// the recalculation of the generated cases is offered), the results stay valid.
TEST_F(LiveLoadDlgTest, ChangedGeneratedCaseLosesItsFlag) {
  SetAllResultsValid();
  LoadCase.LiveLoadManual = 0;
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.Page(0).SetFocusItem(IdcLiveName);
    d.Page(0).SetItemText(IdcLiveName, "後輪と前輪");
    d.PressButton(kIdOk);
  });
  EXPECT_STREQ(LiveLoad[0].Name, "後輪と前輪");
  EXPECT_EQ(LiveLoad[0].AutoFlag, 0);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  // A changed load invalidates the results and goes back with every row.
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    Model(d, 0).SetCellText(1, 4, "1.750");
    Model(d, 0).SetCellText(6, 3, "30.0");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_DOUBLE_EQ(LiveLoad[0].WheelX[1], 1.75);
  EXPECT_DOUBLE_EQ(LiveLoad[0].WheelAngle[0], 30.0);
  EXPECT_EQ(LiveLoad[0].WheelCode[0], 106);
  EXPECT_EQ(LiveLoad[0].WheelCode[1], 206);
}

TEST_F(LiveLoadDlgTest, PagesNeverShownAreSavedUnchanged) {
  LiveLoad[4].WheelCount = 1;
  LiveLoad[4].WheelX[0] = 500.0;  // would be refused
  LiveLoad[4].AutoFlag = 1;
  const LiveLoadRecord before = LiveLoad[4];
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    EXPECT_FALSE(d.Page(4).IsCreated());
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(std::memcmp(&before, &LiveLoad[4], sizeof before), 0);
  // Shown, the same case is refused with its row and cell.
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.ClickTab(IdcLiveTab, 4);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.Tab().GetCurSel(), 4);
    EXPECT_EQ(d.Page(4).Grid().Controller().GetCurrentCell(), (GridCell{1, 3}));
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].caption, "距離");
}

TEST_F(LiveLoadDlgTest, RefusedValuesNameTheirField) {
  struct Case {
    int col;  // grid column, 0: the edit id
    int id;
    const char* value;
    const char* caption;
    const char* message;  // the beginning
  } cases[] = {
      {1, 0, "-99.5", "距離", "No.1 に不正な入力があります。"},
      {4, 0, "1000.5", "荷重強度", "No.1 に不正な入力があります。"},
      {5, 0, "0.05", "接地幅", "No.1 に不正な入力があります。"},
      {6, 0, "61.0", "分布角度", "No.1 に不正な入力があります。"},
      {0, IdcLiveVert, "100.5", "鉛直方向", "  0.000～100.000の範囲で入力してください。"},
      {0, IdcLiveHorz, "-1", "水平方向", "  0.000～100.000の範囲で入力してください。"},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [&](CLiveLoadDlg& d) {
      d.ClickTab(IdcLiveTab, 1);
      CLiveLoadSheet& p = d.Page(1);
      if (c.col) {
        Model(d, 1).SetCellText(c.col, 3, c.value);
      } else {
        p.SetFocusItem(c.id);
        p.SetItemText(c.id, c.value);
      }
      d.PressButton(kIdOk);
      EXPECT_FALSE(d.HasEnded()) << c.caption;
      if (c.col) { EXPECT_EQ(p.Grid().Controller().GetCurrentCell(), (GridCell{c.col, 3})); }
      if (!c.col) { EXPECT_EQ(p.FocusItem(), c.id); }
    });
    ASSERT_EQ(boxes->Shown().size(), 1u) << c.caption;
    EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
    EXPECT_EQ(boxes->Shown()[0].text.rfind(c.message, 0), 0u) << boxes->Shown()[0].text;
  }
}

TEST_F(LiveLoadDlgTest, ConventionalUnitsHaveTheirLimits) {
  ResetAllInput(1);
  ASSERT_EQ(DesignCond.UnitSystem, UnitsConventional);
  EnterCases();
  LiveLoad[1].WheelP[0] = 5.0;
  LiveLoad[1].SurchargeV = 1.0;
  struct Case {
    int col;
    const char* value;
    bool accepted;
  } cases[] = {{4, "20.0", true}, {4, "20.5", false}, {0, "10.0", true}, {0, "10.5", false}};
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [&](CLiveLoadDlg& d) {
      d.ClickTab(IdcLiveTab, 1);
      EXPECT_EQ(Model(d, 1).CellText(4, 0), "荷重強度\nＰ_i\n(tf/m)");
      if (c.col) {
        Model(d, 1).SetCellText(c.col, 3, c.value);
      } else {
        d.Page(1).SetFocusItem(IdcLiveVert);
        d.Page(1).SetItemText(IdcLiveVert, c.value);
      }
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.value;
    });
    EXPECT_EQ(boxes->Shown().empty(), c.accepted) << c.value << (boxes->Shown().empty() ? "" : boxes->Shown()[0].text);
  }
}

TEST_F(LiveLoadDlgTest, KindChoiceFixesWheelAndIntensity) {
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.ClickTab(IdcLiveTab, 1);
    CellGridModel& m = Model(d, 1);
    EXPECT_EQ(m.CellText(3, 3), "----");
    EXPECT_EQ(m.GetCellType(4, 3), kCellEdit);
    Pick(d, 1, 2, 3, 7);  // ＴＴ－４３
    EXPECT_EQ(m.CellText(2, 3), "ＴＴ－４３");
    EXPECT_EQ(m.CellText(3, 3), "後輪");
    EXPECT_EQ(m.GetCellType(3, 3), kCellReadOnly);
    EXPECT_EQ(m.GetCellType(4, 3), kCellReadOnly);
    EXPECT_EQ(m.GetCellBkColor(4, 3), GridRgb(192, 192, 192));
    EXPECT_DOUBLE_EQ(std::atof(m.CellText(4, 3).c_str()), std::round(CalcWheelLineLoad(7, 0) * 1000.0) / 1000.0);
    Pick(d, 1, 2, 3, 2);  // Ｔ－６: the wheel is kept
    EXPECT_EQ(m.CellText(3, 3), "後輪");
    EXPECT_EQ(m.GetCellType(3, 3), kCellDropList);
    Pick(d, 1, 3, 3, 1);  // 前輪
    EXPECT_DOUBLE_EQ(std::atof(m.CellText(4, 3).c_str()), std::round(CalcWheelLineLoad(2, 1) * 1000.0) / 1000.0);
    Pick(d, 1, 2, 3, 0);  // 直接入力: the stored intensity, editable again
    EXPECT_EQ(m.CellText(4, 3), "35.000");
    EXPECT_EQ(m.GetCellType(4, 3), kCellEdit);
    Pick(d, 1, 2, 3, 3);  // Ｔ－８ after the direct row: rear wheel
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LiveLoad[1].WheelCode[0], 103);
  EXPECT_NEAR(LiveLoad[1].WheelP[0], CalcWheelLineLoad(3, 0), 0.0005);
}

// F4 opens the 荷重名称 list of a wheel as in any drop-down box, and the Esc that follows closes
// the list alone: the dialog stays open, and OK saves what was typed before.  (F4 opened
// nothing, and that Esc cancelled the dialog with every entry.)
TEST_F(LiveLoadDlgTest, F4OpensAWheelsListAndEscClosesOnlyTheList) {
  constexpr int kKeyF4 = kKeyF1 + 3;
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.ClickTab(IdcLiveTab, 1);
    CLiveLoadSheet& page = d.Page(1);
    CCellGridEx& grid = page.Grid();
    page.SetFocusItem(IdcLiveGrid);
    grid.Controller().GoToCell(1, kLiveFirstRow);
    page.TypeText("2.5");
    page.PressKey(kKeyTab);  // on to the 荷重名称 list
    ASSERT_EQ(grid.Controller().GetCurrentCell(), (GridCell{2, kLiveFirstRow}));
    page.PressKey(kKeyF4);
    ASSERT_EQ(grid.Controller().List().mode, kListOpen);
    page.PressKey(kKeyEscape);
    DispatchPostedMessages();
    EXPECT_EQ(grid.Controller().List().mode, kListClosed);
    ASSERT_FALSE(d.HasEnded());
    EXPECT_EQ(page.FocusItem(), IdcLiveGrid);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelX[0], 2.5);
}

TEST_F(LiveLoadDlgTest, CountZeroLocksAndLowerCountResetsRows) {
  LiveLoad[0].WheelCount = 4;
  for (int i = 2; i < 4; ++i) {
    LiveLoad[0].WheelX[i] = 2.0 + i;
    LiveLoad[0].WheelP[i] = 10.0;
  }
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    SetCount(d, 0, "0");
    EXPECT_FALSE(d.Page(0).IsItemEnabled(IdcLiveGrid));
    EXPECT_FALSE(d.IsItemEnabled(IdcLiveDelete));
    EXPECT_FALSE(d.IsItemEnabled(IdcLiveInsert));
    EXPECT_EQ(Model(d, 0).CellText(1, 3), "");
    // Raised again before saving: the old rows come back.
    SetCount(d, 0, "3");
    EXPECT_TRUE(d.Page(0).IsItemEnabled(IdcLiveGrid));
    EXPECT_EQ(Model(d, 0).CellText(1, 5), "4.000");
    EXPECT_TRUE(d.IsItemEnabled(IdcLiveDelete));
    SetCount(d, 0, "2");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LiveLoad[0].WheelCount, 2);
  for (int i = 2; i < kWheelRowMax; ++i) {
    EXPECT_DOUBLE_EQ(LiveLoad[0].WheelX[i], 0.0) << i;
    EXPECT_DOUBLE_EQ(LiveLoad[0].WheelP[i], 0.0) << i;
    EXPECT_DOUBLE_EQ(LiveLoad[0].WheelWidth[i], 0.2) << i;
    EXPECT_DOUBLE_EQ(LiveLoad[0].WheelAngle[i], 45.0) << i;
    EXPECT_EQ(LiveLoad[0].WheelCode[i], 0) << i;
  }
  // A count out of range: the message when the edit is left, and OK refused.
  boxes->Clear();
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    SetCount(d, 0, "11");
    EXPECT_EQ(d.Page(0).FocusItem(), IdcLiveCount);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown()[0].caption, "範囲外");
  EXPECT_EQ(boxes->Shown()[0].text, "任意活荷重数を 0～10 の範囲で入力してください。");
}

// The wheel count's spin steps from the count shown and changes the rows at once; a lower
// count that would hide a wheel load holding values asks first (spin, count edit and OK), and
// いいえ keeps it.
TEST_F(LiveLoadDlgTest, TheSpinChangesTheRowsAtOnceAndAsksBeforeHidingAWheel) {
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [this](CLiveLoadDlg& d) {
    CLiveLoadSheet& p = d.Page(0);
    SetCount(d, 0, "3");
    ClickSpinArrow(p, IdcLiveSpin, true);
    EXPECT_EQ(p.ItemText(IdcLiveCount), "4");
    EXPECT_EQ(p.FocusItem(), IdcLiveGrid);  // the keyboard follows to the grid's current cell
    EXPECT_EQ(p.AppliedCount(), 4);
    EXPECT_EQ(Model(d, 0).CellText(0, 3 + 3), "4");
    p.ClickSpin(IdcLiveSpin, -1);  // the new wheels hold nothing: no question
    p.ClickSpin(IdcLiveSpin, -1);
    EXPECT_EQ(p.AppliedCount(), 2);
    EXPECT_TRUE(boxes->Shown().empty());
    boxes->Answer("いいえ");
    p.ClickSpin(IdcLiveSpin, -1);
    EXPECT_EQ(boxes->LastText(), "輪荷重 No.2 のデータが削除されますがよろしいですか？");
    EXPECT_EQ(p.ItemText(IdcLiveCount), "2");
    EXPECT_EQ(Model(d, 0).CellText(3, 3 + 1), "前輪");
    ExpectTypedLowerCountKeptOnOk(d, p, IdcLiveCount, "0", "輪荷重 No.1～No.2 のデータが削除されますがよろしいですか？", "2");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(LiveLoad[0].WheelCount, 2);
}

// A count typed into a case without wheels and the grid clicked at once (a disabled grid takes
// no click, so the count edit keeps the focus): the count is applied and the clicked cell,
// kept within the counted rows, becomes current.
TEST_F(LiveLoadDlgTest, AClickIntoTheWaitingGridOpensIt) {
  LiveLoad[1].WheelCount = 0;
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.Tab().SetCurSel(1);
    CLiveLoadSheet& p = d.Page(1);
    ASSERT_FALSE(p.IsItemEnabled(IdcLiveGrid));
    p.SetFocusItem(IdcLiveCount);
    p.SetItemText(IdcLiveCount, "3");
    ClickGridCell(p.Grid(), 4, 3 + 2);
    EXPECT_TRUE(p.IsItemEnabled(IdcLiveGrid));
    EXPECT_EQ(p.AppliedCount(), 3);
    EXPECT_EQ(p.FocusItem(), IdcLiveGrid);
    EXPECT_EQ(p.Grid().Controller().GetCurrentCell(), (GridCell{4, 3 + 2}));
    EXPECT_EQ(Model(d, 1).CellText(0, 3 + 2), "3");
    // Below the counted rows: the last of them.
    p.SetFocusItem(IdcLiveCount);
    p.SetItemText(IdcLiveCount, "0");
    p.SetFocusItem(IdcLiveName);
    DispatchPostedMessages();
    ASSERT_FALSE(p.IsItemEnabled(IdcLiveGrid));
    p.SetFocusItem(IdcLiveCount);
    p.SetItemText(IdcLiveCount, "2");
    ClickGridCell(p.Grid(), 1, 3 + 6);
    EXPECT_EQ(p.Grid().Controller().GetCurrentCell(), (GridCell{1, 3 + 1}));
  });
}

TEST_F(LiveLoadDlgTest, DeleteAndInsertMoveTheRowsWithinTheCount) {
  LiveLoad[1].WheelCount = 3;
  for (int i = 0; i < 3; ++i) {
    LiveLoad[1].WheelX[i] = i + 1.0;
    LiveLoad[1].WheelP[i] = 10.0 * (i + 1);
  }
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.ClickTab(IdcLiveTab, 1);
    CCellGridEx& g = d.Page(1).Grid();
    g.Controller().GoToCell(1, 3);
    d.PressButton(IdcLiveInsert);  // a default row at 1, the last row falls out
    CellGridModel& m = g.Model();
    EXPECT_EQ(m.CellText(1, 3), "0.000");
    EXPECT_EQ(m.CellText(1, 4), "1.000");
    EXPECT_EQ(m.CellText(1, 5), "2.000");
    g.Controller().GoToCell(1, 4);
    d.PressButton(IdcLiveDelete);
    EXPECT_EQ(m.CellText(1, 4), "2.000");
    EXPECT_EQ(m.CellText(4, 5), "0.000");
    // Inserting at the last row would push every row out: refused.
    g.Controller().GoToCell(1, 5);
    EXPECT_FALSE(d.IsItemEnabled(IdcLiveInsert));
    g.Controller().GoToCell(1, 4);
    g.Controller().SetSelection(GridRect{1, 4, 1, 5});
    d.PressButton(IdcLiveInsert);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LiveLoad[1].WheelCount, 3);
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelX[0], 0.0);
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelX[1], 2.0);
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelP[1], 20.0);
  EXPECT_DOUBLE_EQ(LiveLoad[1].WheelWidth[2], 0.2);
  std::vector<std::string> captions;
  for (const auto& b : boxes->Shown()) captions.push_back(b.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"挿入確認", "削除確認", "挿入確認"}));
}

TEST_F(LiveLoadDlgTest, ApproachSlabChoiceGoesToBothSlabs) {
  struct Case {
    int slabsOn;
    int initial;
    bool enabled;
    int saved;
  } cases[] = {{1, 0, true, 1}, {0, 1, false, 0}};
  for (const Case& c : cases) {
    DesignCond.ApproachSlabOn = c.slabsOn;
    ApproachSlab[0].LiveCase[0] = c.initial;
    ApproachSlab[1].LiveCase[0] = c.initial;
    RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [&](CLiveLoadDlg& d) {
      EXPECT_EQ(d.Page(0).IsItemEnabled(IdcLiveApproach), c.enabled);
      EXPECT_EQ(d.Page(0).ItemCheck(IdcLiveApproach), c.slabsOn ? c.initial : 0);
      if (c.enabled) d.Page(0).SetItemCheck(IdcLiveApproach, 1);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(ApproachSlab[0].LiveCase[0], c.saved);
    EXPECT_EQ(ApproachSlab[1].LiveCase[0], c.saved);
  }
}

// 活荷重図 opens the live-load sketch once; closed on a screen left of the main one, it
// keeps its (negative) corner and reopens there where a screen holds it, else on the screen
// (the tests' only screen has none left of it).
TEST_F(LiveLoadDlgTest, SketchWindowOpensOnceAndReopensWhereItWasClosed) {
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    EXPECT_EQ(d.Figure(), nullptr);
    d.Page(0).PressButton(IdcLiveFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->Kind(), 1);
    CLoadFigureSheet* first = d.Figure();
    d.Page(0).PressButton(IdcLiveFigure);
    EXPECT_EQ(d.Figure(), first);
    d.Figure()->Widget()->move(-700, -20);
    d.Figure()->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);  // Esc
    DispatchPostedMessages();
    EXPECT_EQ(d.Figure(), nullptr);
    EXPECT_NEAR(d.FigureX(), -700, 4);
    EXPECT_NEAR(d.FigureY(), -20, 4);
    EXPECT_FALSE(d.HasEnded());
    d.Page(0).PressButton(IdcLiveFigure);
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->WindowRect().left, 0);
    EXPECT_EQ(d.Figure()->WindowRect().top, 0);
    d.PressButton(kIdCancel);
  });
}

TEST_F(LiveLoadDlgTest, NeighboursHintsAndLayout) {
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) {
    d.SetFocusItem(IdcLiveTab);
    d.ClickTab(IdcLiveTab, 2);
    EXPECT_EQ(d.StatusText(), "活荷重３の入力を行います。");
    d.PressButton(IdcLiveNext);
  });
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) { d.PressButton(IdcLivePrev); });
  ResetAllInput(2);
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) { d.PressButton(IdcLiveNext); });
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [](CLiveLoadDlg& d) { d.PressButton(IdcLivePrev); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kArbDeadLoad, boxcmd::kInnerWater, boxcmd::kTempLoad, boxcmd::kLoadCase}));
  EXPECT_EQ(boxcmd::kLiveLoad, kCmdLiveLoad);

  EnterSampleBox();
  for (LiveLoadRecord& rec : LiveLoad) InitLiveLoad(rec);
  LiveLoad[0] = LiveLoadRecord{};
  LiveLoad[0].WheelCount = 2;
  LiveLoad[0].WheelCode[0] = 106;
  LiveLoad[0].WheelCode[1] = 206;
  LiveLoad[0].WheelWidth[0] = LiveLoad[0].WheelWidth[1] = 0.2;
  LiveLoad[0].WheelAngle[0] = LiveLoad[0].WheelAngle[1] = 45.0;
  LiveLoad[0].WheelX[1] = 1.75;
  std::strcpy(LiveLoad[0].Name, "Ｔ荷重");
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CLiveLoadDlg>(RunLiveLoadCommand, [&](CLiveLoadDlg& d) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    for (const std::string& fault : CheckDialogLayout(d.Page(0))) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/live-loads.png"));
      d.ShowFigure();
      ASSERT_NE(d.Figure(), nullptr);
      EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/live-load-sketch.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
