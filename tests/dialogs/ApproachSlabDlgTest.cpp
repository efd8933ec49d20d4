#include "dialogs/box/ApproachSlabDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/ScalingDlg.h"
#include "model/ApproachSlab.h"
#include "model/ModelQueries.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


class ApproachSlabDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();  // total height 2.6 m
    DesignCond.ApproachSlabOn = 1;
    for (ApproachSlabRecord& rec : ApproachSlab) {
      InitApproachSlab(rec, kApproachSlabReset);
      rec.L0 = 5.0;
      rec.SeatLen = 0.4;
      rec.SlabThick = 0.4;
      rec.SeatH1 = 0.3;
      rec.SeatH2 = 0.2;
      rec.LiveKind = 1;  // a designed slab carries a live load
    }
  }
  static CellGridModel& Shape(CApproachSlabDlg& d) { return d.ShapeGrid().Model(); }
  static CellGridModel& Cond(CApproachSlabDlg& d) { return d.CondGrid().Model(); }
  // Picks item n of a list cell as the user does and lets the dialog see the change.
  static void Pick(CCellGridEx& grid, int col, int row, int n) {
    grid.Controller().SelectListItem(col, row, n);
    DispatchPostedMessages();
  }
};

TEST_F(ApproachSlabDlgTest, OkWritesBothSidesAndInvalidatesOnlyOnChange) {
  ApproachSlab[0].LiveCase[2] = 1;
  ApproachSlab[1].LiveCase[2] = 1;
  ApproachSlab[1].BarDia[0] = 16.0;
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    EXPECT_EQ(Shape(d).CellText(3, 1), "あり");
    EXPECT_EQ(Shape(d).CellText(4, 2), "5.000");
    EXPECT_EQ(Cond(d).CellText(1, 2), "受台天端");
    EXPECT_EQ(d.ItemText(IdcSlabSigCa), "7.00");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    Shape(d).SetCellText(4, 4, "0.5");
    Cond(d).SetCellText(1, 8, "12.5");
    Pick(d.CondGrid(), 2, 6, 2);
    d.SetFocusItem(IdcSlabSigSa);
    d.SetItemText(IdcSlabSigSa, "160.0");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_DOUBLE_EQ(ApproachSlab[1].SlabThick, 0.5);
  EXPECT_DOUBLE_EQ(ApproachSlab[0].SlabThick, 0.4);
  EXPECT_DOUBLE_EQ(ApproachSlab[0].Surcharge, 12.5);
  EXPECT_EQ(ApproachSlab[1].LiveKind, 2);
  EXPECT_DOUBLE_EQ(ApproachSlab[0].SigSa, 160.0);
  EXPECT_DOUBLE_EQ(ApproachSlab[1].SigSa, 160.0);
  // What other screens edit survives.
  EXPECT_EQ(ApproachSlab[0].LiveCase[2], 1);
  EXPECT_EQ(ApproachSlab[1].LiveCase[2], 1);
  EXPECT_DOUBLE_EQ(ApproachSlab[1].BarDia[0], 16.0);
}

TEST_F(ApproachSlabDlgTest, CancelKeepsTheRecords) {
  SetAllResultsValid();
  const ApproachSlabRecord before = ApproachSlab[0];
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    Shape(d).SetCellText(3, 2, "7.0");
    d.PressButton(IdcSlabReset);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &ApproachSlab[0], sizeof before), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// With rigid zones the moment acts at the axis: the list offers only that, and the forced
// value is no change of the user's (OK without a touch keeps the results).
TEST_F(ApproachSlabDlgTest, RigidZonesForceTheAxisWithoutCountingAsAChange) {
  DesignCond.RigidZone = 1;
  ASSERT_EQ(GetRigidZoneFlag(), 1);
  SetAllResultsValid();
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    EXPECT_EQ(Cond(d).CellText(1, 2), "軸線");
    EXPECT_EQ(Cond(d).CellText(2, 2), "軸線");
    EXPECT_EQ(Cond(d).GetListItems(Cond(d).GetCellListId(1, 2)), (std::vector<std::string>{"軸線"}));
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ApproachSlab[0].MomentAt, 0);
  EXPECT_EQ(ApproachSlab[1].MomentAt, 0);
}

TEST_F(ApproachSlabDlgTest, RefusedInputNamesTheFieldAndSelectsItsCell) {
  struct Case {
    int grid;  // 1 shape, 2 conditions, 3 edit
    int col, row;
    const char* value;
    const char* caption;
    const char* message;  // beginning of the message
    int selCol, selRow;   // the cell selected afterwards (edit: the focused id in selRow)
  } cases[] = {
      {1, 3, 2, "0.05", "踏掛版形状", "踏掛版長さを0.100 ～ 99.000", 3, 2},
      {1, 4, 2, "0.4", "踏掛版形状", "踏掛版長さを受台長さよりも大きい値で", 4, 2},
      // 0.4 + 1.0 + 1.2 = 2.6 m: the slab and its seat as high as the box is refused.
      {1, 4, 5, "1.0", "踏掛版形状", "ボックス全高に対して踏掛版形状が不正です。", 4, 4},
      {1, 3, 6, "0", "踏掛版形状", "受台高さの入力が不正です。", 3, 5},
      {2, 1, 6, "なし", "踏掛版設計条件", "踏掛版を設計する場合は、活荷重", 1, 6},
      {2, 2, 7, "1.5", "踏掛版設計条件", "衝撃係数を0.000 ～ 1.000", 2, 7},
      {2, 1, 8, "200.5", "踏掛版設計条件", "上載荷重を0.000 ～ 200.000", 1, 8},
      {3, 0, 0, "45.0", "踏掛版設計条件", "コンクリート許容曲げ圧縮応力度を1.00 ～ 40.00", 0, IdcSlabSigCa},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [&](CApproachSlabDlg& d) {
      if (c.grid == 1 && c.row == 5) Shape(d).SetCellText(c.col, 6, "1.2");
      if (c.grid == 1 && c.row == 6) Shape(d).SetCellText(c.col, 5, "0");
      if (c.grid == 1) Shape(d).SetCellText(c.col, c.row, c.value);
      if (c.grid == 2) Cond(d).SetCellText(c.col, c.row, c.value);
      if (c.grid == 3) {
        d.SetFocusItem(IdcSlabSigCa);
        d.SetItemText(IdcSlabSigCa, c.value);
      }
      d.PressButton(kIdOk);
      EXPECT_FALSE(d.HasEnded()) << c.message;
      if (c.grid == 3) {
        EXPECT_EQ(d.FocusItem(), c.selRow);
      } else {
        CCellGridEx& g = c.grid == 1 ? d.ShapeGrid() : d.CondGrid();
        EXPECT_EQ(g.Controller().GetCurrentCell(), (GridCell{c.selCol, c.selRow})) << c.message;
      }
    });
    ASSERT_FALSE(boxes->Shown().empty()) << c.message;
    EXPECT_EQ(boxes->Shown().back().caption, c.caption);
    EXPECT_EQ(boxes->Shown().back().text.rfind(c.message, 0), 0u) << boxes->Shown().back().text;
  }
}

TEST_F(ApproachSlabDlgTest, AbsentSideIsLockedAndNotTestedButOneSideIsRequired) {
  ApproachSlab[1].L0 = 0.0;  // would fail every test
  ApproachSlab[1].Present = 0;
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    EXPECT_EQ(Shape(d).GetCellType(4, 2), kCellReadOnly);
    EXPECT_EQ(Cond(d).GetCellType(2, 8), kCellReadOnly);
    EXPECT_EQ(Shape(d).GetCellBkColor(4, 3), GridRgb(240, 240, 240));
    EXPECT_EQ(Shape(d).GetCellType(3, 2), kCellEdit);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(ApproachSlab[1].L0, 0.0);
  EXPECT_EQ(ApproachSlab[1].Present, 0);

  boxes->Clear();
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    Pick(d.ShapeGrid(), 3, 1, 1);  // left: なし
    EXPECT_EQ(Shape(d).GetCellType(3, 2), kCellReadOnly);
    EXPECT_EQ(Cond(d).GetCellType(1, 1), kCellReadOnly);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.ShapeGrid().Controller().GetCurrentCell(), (GridCell{3, 1}));
    // Present again: the cells open with their lists and edits.
    Pick(d.ShapeGrid(), 3, 1, 0);
    EXPECT_EQ(Shape(d).GetCellType(3, 2), kCellEdit);
    EXPECT_EQ(Cond(d).GetCellType(1, 1), kCellDropList);
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "左右どちらかの踏掛版を設置してください。");
  EXPECT_EQ(boxes->Shown()[0].caption, "");
}

// A side switched to なし reads as switched off: its values grey, never the red of a value
// outside its range, even when they were painted red while the side was in use.  Back to
// あり, the range colours return.
TEST_F(ApproachSlabDlgTest, AbsentSideIsGreyedNotRed) {
  ApproachSlab[1].L0 = 0.0;  // below the slab length's range
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    constexpr GridColor kRed = GridRgb(255, 0, 0), kGrey = GridRgb(128, 128, 128);
    d.ShapeGrid().RenderClient();
    ASSERT_EQ(Shape(d).GetCellTextColor(4, 2), kRed);
    Pick(d.ShapeGrid(), 4, 1, 1);  // right: なし
    d.ShapeGrid().RenderClient();
    d.CondGrid().RenderClient();
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(Shape(d).GetCellTextColor(4, r), kGrey) << r;
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(Cond(d).GetCellTextColor(2, r), kGrey) << r;
    EXPECT_NE(Shape(d).GetCellTextColor(3, 2), kGrey);  // the left side stays in use
    Pick(d.ShapeGrid(), 4, 1, 0);
    d.ShapeGrid().RenderClient();
    EXPECT_EQ(Shape(d).GetCellTextColor(4, 2), kRed);
    EXPECT_EQ(Shape(d).GetCellTextColor(4, 3), GridRgb(0, 0, 0));
  });
}

TEST_F(ApproachSlabDlgTest, WithoutSlabDesignTheDesignValuesAreNotTested) {
  ApproachSlab[0].DesignSlab = 0;
  ApproachSlab[0].Impact = 3.0;
  ApproachSlab[0].SigCa = 0.0;
  ApproachSlab[1].Present = 0;
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    d.SetFocusItem(IdcSlabSigCa);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
}

// ｽｹｰﾘﾝｸﾞ draws the slabs as the grids show them, an absent side not at all, and only when
// the input passes its checks; the records stay as they were.
TEST_F(ApproachSlabDlgTest, ScalingShowsTheWorkingValuesOfCheckedInput) {
  ApproachSlab[1].Present = 0;
  int shown = 0;
  SetModalHook([&](Dialog& dlg) {
    if (auto* s = dynamic_cast<CScalingDlg*>(&dlg)) {
      ++shown;
      EXPECT_DOUBLE_EQ(s->dims[3], DimBox.Dim[3]);
      EXPECT_DOUBLE_EQ(s->approach[0], 6.0);  // left L0 as typed
      EXPECT_DOUBLE_EQ(s->approach[2], 0.4);
      for (int i = 5; i < 10; ++i) EXPECT_DOUBLE_EQ(s->approach[i], 0.0) << i;
      return kIdCancel;
    }
    if (auto* d = dynamic_cast<CApproachSlabDlg*>(&dlg)) {
      Shape(*d).SetCellText(3, 2, "6.0");
      d->ClickItem(IdcSlabScaling);
      EXPECT_EQ(shown, 1);
      Shape(*d).SetCellText(3, 2, "0.0");  // refused: no figure
      d->ClickItem(IdcSlabScaling);
      EXPECT_EQ(shown, 1);
      EXPECT_FALSE(boxes->Shown().empty());
      d->PressButton(kIdCancel);
    }
    return kIdCancel;
  });
  RunApproachSlabCommand(host);
  SetModalHook({});
  EXPECT_EQ(shown, 1);
  EXPECT_DOUBLE_EQ(ApproachSlab[0].L0, 5.0);
}

TEST_F(ApproachSlabDlgTest, CopyAndResetChangeOnlyTheScreen) {
  ApproachSlab[1].Present = 0;
  ApproachSlab[0].LiveKind = 1;
  ApproachSlab[0].MomentAt = 0;
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    Shape(d).SetCellText(3, 2, "6.5");
    d.PressButton(IdcSlabCopyLeft);
    EXPECT_EQ(Shape(d).CellText(4, 1), "あり");
    EXPECT_EQ(Shape(d).CellText(4, 2), "6.500");
    EXPECT_EQ(Cond(d).CellText(2, 6), "A活荷重");
    EXPECT_EQ(Shape(d).GetCellType(4, 2), kCellEdit);
    d.PressButton(IdcSlabReset);
    EXPECT_EQ(Shape(d).CellText(3, 2), "0.000");
    EXPECT_EQ(Cond(d).CellText(2, 6), "なし");
    EXPECT_EQ(Cond(d).CellText(1, 7), "0.300");
    EXPECT_EQ(Cond(d).CellText(1, 2), "軸線");  // the moment position keeps its value
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(ApproachSlab[1].Present, 0);
  // Conventional units: the defaults of that system.
  DesignCond.UnitSystem = UnitsConventional;
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    d.PressButton(IdcSlabReset);
    EXPECT_EQ(d.ItemText(IdcSlabSigCa), "70.00");
    EXPECT_EQ(d.ItemText(IdcSlabSigSa), "1800.0");
    EXPECT_EQ(Cond(d).CellText(0, 8), "上載荷重(tf/m^2)");
  });
}

TEST_F(ApproachSlabDlgTest, LabelsFollowTheRowAndSelectIt) {
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) {
    d.ShapeGrid().Controller().GoToCell(4, 5);
    EXPECT_EQ(d.HighlightedLabel(), 3);
    EXPECT_NE(d.StatusText().find("受台高さ１"), std::string::npos);
    d.SendMessage(UM_LABELCLICK, IdcSlabLabelL0 + 1, 0);
    EXPECT_EQ(d.ShapeGrid().Controller().GetCurrentCell(), (GridCell{4, 3}));
    EXPECT_EQ(d.HighlightedLabel(), 1);
  });
}

// 次 leads to the support dialog of the support type, or first to the slabs' bars when a slab
// is designed (as the dialog leaves it: "踏掛版設計" set to "しない" here).
TEST_F(ApproachSlabDlgTest, NeighboursAndLayout) {
  struct Case {
    int support;
    bool designed;
    int next;
  } cases[] = {{0, false, boxcmd::kDirectFound}, {1, false, boxcmd::kGroundSpring},
               {2, false, boxcmd::kSupportSpring}, {1, true, boxcmd::kSlabRebar}};
  for (const Case& c : cases) {
    DesignCond.SupportType = c.support;
    ApproachSlab[0].DesignSlab = ApproachSlab[1].DesignSlab = 1;
    posted.clear();
    RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [&](CApproachSlabDlg& d) {
      if (!c.designed)
        for (int side = 0; side < 2; ++side) d.CondGrid().Model().SetCellText(kSlabCondCol[side], 4, "しない");
      d.PressButton(IdcSlabNext);
    });
    EXPECT_EQ(posted, std::vector<int>{c.next}) << c.support << " " << c.designed;
  }
  posted.clear();
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [](CApproachSlabDlg& d) { d.PressButton(IdcSlabPrev); });
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kDimBox});
  EXPECT_EQ(boxcmd::kApproachSlab, kCmdDimApproachSlab);

  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CApproachSlabDlg>(RunApproachSlabCommand, [&](CApproachSlabDlg& d) {
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/approach-slab.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
