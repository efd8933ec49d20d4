#include "dialogs/wing_long/WingShapeDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/box/ScalingDlg.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class WingShapeDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  // A wing of h1 1.0, h2 0.5, La 3.0, Lb 1.0, T 0.4, cover 0.1 on wing w.
  static void EnterWing(int w) {
    InitDimWing(DimWing[w], w);
    double* d = DimWing[w].Dim;
    d[WingH1] = 1.0;
    d[WingH2] = 0.5;
    d[WingLa] = 3.0;
    d[WingLb] = 1.0;
    d[WingT] = 0.4;
    d[WingCoverBack] = 0.1;
    if (DesignCond.WingStandard == StandardNexco) {
      d[WingCoverFront] = 0.1;
      d[WingHaunchCover] = 0.1;
    }
  }
  // Runs the shape command; copy (when given) acts on the copy-target dialog.
  int Run(int tab, std::function<void(CWingShapeDlg&)> act, std::function<int(CCopyTargetDlg&)> copy = nullptr) {
    SetModalHook([act, copy](Dialog& d) {
      if (auto* c = dynamic_cast<CCopyTargetDlg*>(&d)) return copy ? copy(*c) : kIdCancel;
      if (auto* dlg = dynamic_cast<CWingShapeDlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingShapeCommand(host, tab);
    SetModalHook({});
    return result;
  }
  static void TypeRow(CWingShapeDlg& d, int row, const char* text) {
    d.Grid().Model().SetCellText(2, row, text);
  }
};

TEST_F(WingShapeDlgTest, CopyTargetsAreTheOtherWingsAndOnlyTickedOnesReceiveTheShape) {
  EnterWing(1);
  EnterWing(2);
  DimWing[2].Dim[WingLa] = 2.0;
  DimWing[2].Dim[WingH1] = 2.5;
  std::vector<std::string> offered;
  Run(1, [](CWingShapeDlg& d) {
    d.PressButton(IdcShapeCopy);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  }, [&](CCopyTargetDlg& c) {
    for (int r = 0; r < c.ListRowCount(IdcCopyTargetList); ++r) {
      offered.push_back(c.ListText(IdcCopyTargetList, r, 0));
      EXPECT_EQ(c.ListRowCheck(IdcCopyTargetList, r), 1);
    }
    c.SetListRowCheck(IdcCopyTargetList, 0, 0);  // not to 左口-左
    c.SetListRowCheck(IdcCopyTargetList, 2, 0);  // not to 右口-右
    c.PressButton(kIdOk);
    return c.HasEnded() ? kIdOk : kIdCancel;
  });
  EXPECT_EQ(offered, (std::vector<std::string>{"左口-左ｳｨﾝｸﾞ", "右口-左ｳｨﾝｸﾞ", "右口-右ｳｨﾝｸﾞ"}));
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingLa], 3.0);
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingH1], 1.0);
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingH1], 0.0);
  EXPECT_DOUBLE_EQ(DimWing[3].Dim[WingH1], 0.0);
}

TEST_F(WingShapeDlgTest, CopyWithNoTargetTickedIsRefused) {
  EnterWing(0);
  Run(0, [](CWingShapeDlg& d) { d.PressButton(IdcShapeCopy); }, [&](CCopyTargetDlg& c) {
    for (int r = 0; r < 3; ++r) c.SetListRowCheck(IdcCopyTargetList, r, 0);
    c.PressButton(kIdOk);
    EXPECT_FALSE(c.HasEnded());
    return kIdCancel;
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown().back().text, "ｺﾋﾟｰ先が選択されていません。");
}

TEST_F(WingShapeDlgTest, SwitchingAWingOffClearsItOnlyOnOk) {
  EnterWing(0);
  EnterWing(1);
  WingRebarUsed[0][0].BarDia1 = 16;
  WingRebarUsed[1][0].BarDia1 = 19;
  WingSection[0].SecDist[1] = 2.0;
  SetAllResultsValid();
  // Cancel after switching wing 0 off keeps everything.
  Run(0, [](CWingShapeDlg& d) {
    d.SetItemCheck(IdcShapeUse, 0);
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingH1], 1.0);
  EXPECT_EQ(WingRebarUsed[0][0].BarDia1, 16);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  // A refused OK (wing 1 fails its check) clears nothing either.
  Run(0, [](CWingShapeDlg& d) {
    d.SetItemCheck(IdcShapeUse, 0);
    d.ClickTab(IdcShapeTab, 1);
    TypeRow(d, 8, "0.000");  // T below its range
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.CurrentWing(), 1);
  });
  EXPECT_EQ(WingRebarUsed[0][0].BarDia1, 16);
  // OK: wing 0 reset, its used rebar and sections cleared, the wing results invalid.
  Run(0, [](CWingShapeDlg& d) {
    d.SetItemCheck(IdcShapeUse, 0);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingH1], 0.0);
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingHb], DimWing[1].Dim[WingHb]);
  EXPECT_EQ(WingRebarUsed[0][0].BarDia1, 0);
  EXPECT_EQ(WingRebarUsed[1][0].BarDia1, 19);
  EXPECT_DOUBLE_EQ(WingSection[0].SecDist[1], 0.0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

// ｽｹｰﾘﾝｸﾞ draws the wings as the pages show them, on the current wing's tab, only once the
// wings in use pass their checks; nothing is written back.
TEST_F(WingShapeDlgTest, ScalingShowsTheWorkingShapesOfCheckedWings) {
  EnterWing(0);
  EnterWing(1);
  int shown = 0;
  SetModalHook([&](Dialog& dlg) {
    if (auto* s = dynamic_cast<CWingScalingDlg*>(&dlg)) {
      ++shown;
      EXPECT_DOUBLE_EQ(s->wings[1].Dim[WingLa], 4.5);
      EXPECT_DOUBLE_EQ(s->wings[0].Dim[WingLa], 3.0);
      EXPECT_EQ(s->Page(s->Tab().GetCurSel()).Wing(), 1);
      return kIdCancel;
    }
    if (auto* d = dynamic_cast<CWingShapeDlg*>(&dlg)) {
      d->ClickTab(IdcShapeTab, 1);
      for (int r = 1; r <= d->RowCount(); ++r)
        if (d->FieldOfRow(r) == WingLa) TypeRow(*d, r, "4.500");
      d->ClickItem(IdcShapeScaling);
      EXPECT_EQ(shown, 1);
      TypeRow(*d, 8, "0.000");  // T below its range: refused, no figure
      d->ClickItem(IdcShapeScaling);
      EXPECT_EQ(shown, 1);
      EXPECT_FALSE(boxes->Shown().empty());
      d->PressButton(kIdCancel);
    }
    return kIdCancel;
  });
  RunWingShapeCommand(host, 0);
  SetModalHook({});
  EXPECT_EQ(shown, 1);
  EXPECT_DOUBLE_EQ(DimWing[1].Dim[WingLa], 3.0);
}

// ｽｹｰﾘﾝｸﾞ draws the wings whose dimensions are used: with every wing switched off (the new
// project's state) one message names the switch that draws a wing, and no window opens.
TEST_F(WingShapeDlgTest, ScalingWithEveryWingOffNamesTheSwitchAndOpensNoFigure) {
  int shown = 0;
  SetModalHook([&](Dialog& dlg) {
    if (dynamic_cast<CWingScalingDlg*>(&dlg)) ++shown;
    if (auto* d = dynamic_cast<CWingShapeDlg*>(&dlg)) {
      for (int w = 0; w < kWingCount; ++w) {
        d->ClickTab(IdcShapeTab, w);
        d->SetItemCheck(IdcShapeUse, 0);
      }
      d->ClickItem(IdcShapeScaling);
      d->PressButton(kIdCancel);
    }
    return kIdCancel;
  });
  RunWingShapeCommand(host, 0);
  SetModalHook({});
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].caption, "ｽｹｰﾘﾝｸﾞ");
  EXPECT_NE(boxes->Shown()[0].text.find("「寸法を計算に使用する」にチェックマークを付けてください"), std::string::npos);
  EXPECT_EQ(shown, 0);
}

// A wing made before the box was entered (the new project's wings) starts from the box as it
// stands: its box height is the box's total height (0.3 + 2.0 + 0.3 m), not 0 in red; Cancel
// stores nothing, OK of the wing typed on stores it.  A box height entered stays.
TEST_F(WingShapeDlgTest, AWingMadeBeforeTheBoxStartsFromTheBoxHeight) {
  ASSERT_DOUBLE_EQ(DimWing[0].Dim[WingHb], 0.0);
  Run(0, [](CWingShapeDlg& d) {
    EXPECT_EQ(d.Grid().Model().CellText(2, 1), "2.600");
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingHb], 0.0);
  Run(0, [](CWingShapeDlg& d) {
    for (const auto& [row, text] : {std::pair{2, "1.000"}, {3, "0.500"}, {6, "3.000"}, {7, "1.000"}, {8, "0.400"},
                                    {9, "0.100"}})
      TypeRow(d, row, text);
    d.SetItemCheck(IdcShapeUse, 1);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingHb], 2.6);
  EXPECT_DOUBLE_EQ(DimWing[0].Dim[WingH1], 1.0);
  DimWing[1].Dim[WingHb] = 1.8;
  Run(1, [](CWingShapeDlg& d) {
    EXPECT_EQ(d.Grid().Model().CellText(2, 1), "1.800");
    d.PressButton(kIdCancel);
  });
}

TEST_F(WingShapeDlgTest, AllWingsOffAsksFirstAndNoKeepsTheDialogOpen) {
  boxes->Answer(kAnswerNo);
  Run(0, [](CWingShapeDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown().back().caption, "入力データ確認");
}

TEST_F(WingShapeDlgTest, NexcoHaunchBecomesTheHaunchEndSectionAndHintsFollowTheRows) {
  DesignCond.WingStandard = StandardNexco;
  for (int w = 0; w < kWingCount; ++w) InitDimWing(DimWing[w], w);
  EnterWing(2);
  Run(2, [](CWingShapeDlg& d) {
    EXPECT_EQ(d.RowCount(), 13);
    d.SetFocusItem(IdcShapeGrid);
    d.Grid().Controller().GoToCell(2, 4);
    EXPECT_EQ(d.HintText(), "ｳｨﾝｸﾞ高を  0.000～( 22.000-ｈ1) の範囲で入力してください。");
    EXPECT_EQ(d.HighlightedLabel(), 2);  // h2
    d.Grid().Controller().GoToCell(2, 9);
    EXPECT_EQ(d.HighlightedLabel(), -1);
    TypeRow(d, 12, "0.300");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(DimWing[2].Dim[WingHaunch], 0.3);
  EXPECT_DOUBLE_EQ(WingSection[2].SecDist[1], 0.3);
}

TEST_F(WingShapeDlgTest, LayoutOfBothStandards) {
  const struct {
    const char* name;
    int standard;
  } cases[] = {{"wing-shape", StandardH11}, {"wing-shape-nexco", StandardNexco}};
  for (const auto& c : cases) {
    DesignCond.WingStandard = c.standard;
    EnterWing(0);
    Run(0, [&](CWingShapeDlg& d) {
      CheckLayoutAndShoot(d, c.name);
      d.PressButton(IdcShapeCopy);
    }, [&](CCopyTargetDlg& t) {
      CheckLayoutAndShoot(t, "wing-copy-target");
      return kIdCancel;
    });
  }
}

}  // namespace
}  // namespace vek::test
