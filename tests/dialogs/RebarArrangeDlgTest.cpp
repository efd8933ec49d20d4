#include "dialogs/box/RebarArrangeDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "model/CheckMethod.h"
#include "model/RebarArrange.h"
#include "model/StringTable.h"
#include "model/TestFolder.h"
#include "model/WingRecords.h"
#include "model/DefaultsFiles.h"
#include "model/SectionGeometry.h"
#include "model/StandardDefaults.h"
#include "platform/core/Files.h"
#include "platform/core/RecordingDC.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class RebarArrangeDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  // The sample box with cells cells of 2.0 m and 0.3 m middle walls.
  static void EnterBox(int cells) {
    EnterSampleBox();
    DesignCond.CellCount = cells;
    for (int c = 1; c < cells; ++c) {
      DimBox.Dim[3 + c] = 2.0;
      DimBox.Dim[7 + c] = 0.3;
    }
    for (int i = 14; i < 18; ++i) DimBox.Dim[i] = cells > 1 ? 0.2 : 0.0;
    UpdateAxisSpans(DimBox, cells);
  }
};

// The grid rows follow the sections in the order of the rebar groups (written by hand from
// the joint order): a value typed in a row goes to its section and face.
TEST_F(RebarArrangeDlgTest, CellsGoToTheirSectionAndFace) {
  struct Case {
    int cells;
    bool corner;
    int dataRow, col;
    int face, section, layer;
  } cases[] = {
      {1, true, 3, 4, 1, 8, 1},   {1, true, 5, 3, 0, 7, 2},  {2, true, 3, 2, 0, 16, 1},
      {3, true, 17, 5, 1, 15, 2}, {1, false, 2, 2, 0, 2, 1}, {2, false, 1, 4, 1, 4, 1},
      {3, false, 9, 3, 0, 9, 2},
  };
  for (const Case& c : cases) {
    ResetAllInput(2);
    EnterBox(c.cells);
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
      CCellGridEx& g = c.corner ? d.CornerGrid() : d.SpanGrid();
      g.Model().SetCellText(c.col, kArrFirstRow + c.dataRow, "123");
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded());
    });
    const double* got = c.corner ? (c.layer == 1 ? RebarArrange.CoverEnd[c.face] : RebarArrange.Cover2End[c.face])
                                 : (c.layer == 1 ? RebarArrange.CoverSpan[c.face] : RebarArrange.Cover2Span[c.face]);
    EXPECT_DOUBLE_EQ(got[c.section], 123.0) << c.cells << " " << c.dataRow;
  }
}

TEST_F(RebarArrangeDlgTest, OnlyRealChangesInvalidate) {
  // Covers with more decimals than the cells show: an untouched OK is no change.
  RebarArrange.CoverEnd[0][0] = 70.04;
  RebarArrange.AutoDia = 0;
  SetAllResultsValid();
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  // A cover: the box results go, the wings and the used bars stay.
  CheckCornerOut[0].BarDia[0] = 16;
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
    d.CornerGrid().Model().SetCellText(2, kArrFirstRow, "75");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 16);
  EXPECT_DOUBLE_EQ(RebarArrange.CoverEnd[0][0], 75.0);
}

TEST_F(RebarArrangeDlgTest, NewInputMethodClearsTheUsedBars) {
  struct Case {
    bool used;
    size_t messages;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    ResetAllInput(2);
    EnterSampleBox();
    SetAllResultsValid();
    boxes->Clear();
    if (c.used) {
      CheckCornerOut[3].BarDia[0] = 19;
      CheckCornerOut[3].BarPitch[0] = 125;
      CheckSpanIn[1].BarDia[0] = 16;
      WingRebarUsed[2][0].BarDia1 = 16;  // a wing of the other culvert end
    }
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
      d.SetItemCheck(IdcArrByPitch, 0);
      d.SetItemCheck(IdcArrByCount, 1);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(RebarArrange.InputMethod, 1);
    EXPECT_EQ(boxes->Shown().size(), c.messages);
    if (c.messages) { EXPECT_EQ(boxes->Shown()[0].text, "鉄筋の指定方法が変更されました。\n\n現在の鉄筋データは全て初期化されます。"); }
    EXPECT_EQ(CheckCornerOut[3].BarDia[0], 0);
    EXPECT_EQ(CheckSpanIn[1].BarDia[0], 0);
    EXPECT_EQ(WingRebarUsed[2][0].BarDia1, 0);
    EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
    EXPECT_EQ(ResultFlags.WingResultsValid, 0);
    WingRebarRecord fresh{};
    InitWingRebar(fresh, 1);
    EXPECT_EQ(std::memcmp(&fresh, &WingRebar[3], sizeof fresh), 0);
  }
}

// The covers read alike in every design standard, whether the project is new or loaded: one
// decimal in every cover cell (70 reads 70.0, an empty second layer 0.0), the range of the
// input check in the hint (10 to 999 mm for layer 1, from 0 for layer 2), and a decimal stored
// or typed kept through OK.
TEST_F(RebarArrangeDlgTest, CoversReadAlikeInEveryStandard) {
  const char* const layer1 = "主鉄筋かぶりを  10.0～999.0 の範囲で入力してください。";
  const std::string layer2 =
      std::string("主鉄筋かぶりを   0.0～999.0 の範囲で入力してください。") + "(零以外で１段目より大きい値を設定します。)";
  for (int standard : {StandardH11, StandardTypical, StandardNexco, StandardUser, StandardH21}) {
    ResetAllInput(2);  // a new project: covers of 70 mm, no second layer
    EnterSampleBox();
    DesignCond.BodyStandard = standard;
    RebarArrange.CoverHaunch = 42.5;
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
      const CellGridModel& m = d.CornerGrid().Model();
      EXPECT_EQ(m.CellText(2, kArrFirstRow), "70.0") << standard;
      EXPECT_EQ(m.CellText(3, kArrFirstRow), "0.0") << standard;
      EXPECT_EQ(d.SpanGrid().Model().CellText(4, kArrFirstRow), "70.0") << standard;
      const int haunch = kArrFirstRow + d.CornerRows();
      EXPECT_EQ(m.CellText(0, haunch), "ハンチ筋");
      EXPECT_EQ(m.CellText(2, haunch), "42.5") << standard;
      for (int c = 3; c < 6; ++c) EXPECT_EQ(m.GetCellType(c, haunch), kCellReadOnly);
      d.CornerGrid().Controller().GoToCell(2, kArrFirstRow);
      EXPECT_EQ(d.StatusText(), layer1) << standard;
      d.SpanGrid().Controller().GoToCell(5, kArrFirstRow);
      EXPECT_EQ(d.StatusText(), layer2) << standard;
      d.CornerGrid().Model().SetCellText(4, kArrFirstRow, "55.5");
      d.PressButton(kIdOk);
    });
    EXPECT_DOUBLE_EQ(RebarArrange.CoverHaunch, 42.5) << standard;
    EXPECT_DOUBLE_EQ(RebarArrange.CoverEnd[1][0], 55.5) << standard;
  }
}

TEST_F(RebarArrangeDlgTest, MiddleWallSpansHaveNoInnerFace) {
  DesignCond.CellCount = 2;
  RebarArrange.CoverSpan[1][6] = 33.0;
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
    EXPECT_EQ(d.SpanRows(), 7);
    const int wallRow = kArrFirstRow + 6;
    EXPECT_EQ(d.SpanGrid().Model().CellText(1, wallRow), "中  壁");
    EXPECT_EQ(d.SpanGrid().Model().GetCellType(4, wallRow), kCellReadOnly);
    EXPECT_EQ(d.SpanGrid().Model().CellText(4, wallRow), "");
    EXPECT_EQ(d.SpanGrid().Model().GetCellType(2, wallRow), kCellEdit);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(RebarArrange.CoverSpan[1][6], 33.0);
}

TEST_F(RebarArrangeDlgTest, RefusedValuesSelectTheirCell) {
  struct Case {
    int grid;  // 0 corner, 1 span, 2 bars
    int col, row;
    const char* value;
    const char* caption;
  } cases[] = {
      {0, 2, kArrFirstRow + 1, "5", "隅角部主鉄筋かぶり量１段目"},
      {1, 4, kArrFirstRow + 2, "5", "支間部主鉄筋かぶり量１段目"},
      {2, 1, kArrBarFirstRow + 3, "10000", "鉄筋諸元"},
      {2, 2, kArrBarFirstRow + 12, "1000", "鉄筋諸元"},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
      CCellGridEx& g = c.grid == 0 ? d.CornerGrid() : c.grid == 1 ? d.SpanGrid() : d.BarGrid();
      g.Model().SetCellText(c.col, c.row, c.value);
      d.PressButton(kIdOk);
      EXPECT_FALSE(d.HasEnded()) << c.caption;
      EXPECT_EQ(g.Controller().GetCurrentCell(), (GridCell{c.col, c.row})) << c.caption;
    });
    ASSERT_EQ(boxes->Shown().size(), 1u) << c.caption;
    EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
  }
}

// The spacing of the automatic arrangement, when given, within 0..999 mm.
TEST_F(RebarArrangeDlgTest, GivenAutomaticSpacingIsHeldToItsRange) {
  for (const auto& [text, accepted] : {std::pair{"1000", false}, std::pair{"999", true}}) {
    boxes->Clear();
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
      d.SetItemCheck(IdcArrAutoSpec, 1);
      d.SendMessage(kMsgCommand, MakeLong(IdcArrAutoSpec, kNotifyClicked), 0);
      d.SetItemText(IdcArrAutoPitch, text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), accepted) << text;
    });
    if (!accepted) {
      ASSERT_EQ(boxes->Shown().size(), 1u);
      EXPECT_EQ(boxes->Shown()[0].caption, "鉄筋間隔");
    } else {
      EXPECT_EQ(RebarArrange.AutoPitch, 999.0);
    }
  }
}

TEST_F(RebarArrangeDlgTest, ResetAndSaveDefaults) {
  InitStandardTables(doc.Defaults);
  doc.ApplyRebarDefaults(0);
  const RebarArrangeRecord defaults = RebarArrange;
  RebarArrange.CoverEnd[0][0] = 80.0;
  RebarArrange.AutoSpec = 1;
  SetAllResultsValid();
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
    EXPECT_TRUE(d.IsItemEnabled(IdcArrAutoPitch));
    d.PressButton(IdcArrReset);
    EXPECT_EQ(d.CornerGrid().Model().CellText(2, kArrFirstRow), "70.0");
    EXPECT_FALSE(d.IsItemEnabled(IdcArrAutoPitch));
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(RebarArrange.CoverEnd[0][0], defaults.CoverEnd[0][0]);
  EXPECT_EQ(RebarArrange.AutoSpec, defaults.AutoSpec);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);

  TestFolder folder;
  boxes->Answer("いいえ");
  boxes->Answer("はい");
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
    d.m_defaultsFolder = folder.path();
    d.CornerGrid().Model().SetCellText(2, kArrFirstRow, "90");
    d.PressButton(IdcArrSaveDefaults);  // いいえ
    EXPECT_DOUBLE_EQ(doc.Defaults.Tables.Rebar[0].CoverEnd[0][0], defaults.CoverEnd[0][0]);
    d.PressButton(IdcArrSaveDefaults);  // はい
    EXPECT_FALSE(d.HasEnded());
  });
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text.find("鉄筋配置データの初期値を変更します。"), LoadStr(63200).size());
  EXPECT_DOUBLE_EQ(doc.Defaults.Tables.Rebar[0].CoverEnd[0][0], 90.0);
  EXPECT_TRUE(FileExists(folder.file(kRebarDefaultsFileName)));
  // Cancelled: the project keeps its arrangement.
  EXPECT_DOUBLE_EQ(RebarArrange.CoverEnd[0][0], defaults.CoverEnd[0][0]);
}

TEST_F(RebarArrangeDlgTest, FigureFollowsTheGrid) {
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
    ASSERT_NE(d.Figure(), nullptr);
    EXPECT_EQ(d.Figure()->View().mode, 0);
    d.CornerGrid().Controller().GoToCell(3, kArrFirstRow + 5);
    EXPECT_EQ(d.Figure()->View().highlighted, 5);
    d.SpanGrid().Controller().GoToCell(2, kArrFirstRow + 2);
    EXPECT_EQ(d.Figure()->View().mode, 1);
    EXPECT_EQ(d.Figure()->View().highlighted, 2);
    d.BarGrid().Controller().GoToCell(1, kArrBarFirstRow + 1);
    EXPECT_EQ(d.Figure()->View().mode, 1);  // the bar data keep the figure
    EXPECT_EQ(d.StatusText(), "定着長を 0～9999 の範囲で入力してください。");
  });
}

// The figure has no input of its own: its dialog keeps the keyboard when the figure is shown
// (as the dialog shows it when it opens), so 次 (Alt+>) and typing reach the dialog at once.
TEST_F(RebarArrangeDlgTest, TheDialogKeepsTheKeyboardBesideItsFigure) {
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) {
    ASSERT_EQ(QApplication::activeWindow(), d.Widget());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    d.Figure()->ShowWindow(true);
    EXPECT_TRUE(d.Figure()->IsWindowVisible());
    EXPECT_EQ(QApplication::activeWindow(), d.Widget());
    EXPECT_EQ(QApplication::focusWidget(), focus);
  });
}

TEST_F(RebarArrangeDlgTest, Neighbours) {
  struct Case {
    int anchorMethod, next;
  } cases[] = {{0, boxcmd::kAnchorCond}, {1, boxcmd::kAnchorCond}, {2, boxcmd::kCheckMethod}};
  for (const Case& c : cases) {
    optD.AnchorMethod = c.anchorMethod;
    posted.clear();
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) { d.PressButton(IdcArrNext); });
    EXPECT_EQ(posted, std::vector<int>{c.next});
  }
  posted.clear();
  RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [](CRebarArrangeDlg& d) { d.PressButton(IdcArrPrev); });
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kUnitWeight});
  EXPECT_EQ(boxcmd::kRebarArrange, kCmdRebarArrange);
}

// The marks worked out by hand: a 300 x 200 frame with a 12-pixel font gives the box
// (24, 24)-(276, 176); corner marks are 12 pixels long, labels 5 pixels off the corner.
TEST(RebarPosFigureTest, CornerMarksOpenInwardAndTheEditedGroupIsRed) {
  RecordingDC dc;
  const Font font{"ＭＳ Ｐゴシック", 12};
  DrawRebarPositions(dc, Rect{0, 0, 300, 200}, font, RebarPosView{1, 0, 0, 2});
  const std::vector<std::string>& e = dc.Entries();
  auto at = [&](const std::string& entry) {
    for (size_t i = 0; i < e.size(); ++i)
      if (e[i] == entry) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GE(at("Rectangle(24,24,276,176)"), 0);
  // Group ① at the top-left corner opens right and down, its label above.
  const int first = at("TextOut(24,7,①)");
  ASSERT_GE(first, 2);
  EXPECT_EQ(e[first - 4], "MoveTo(24,24)");
  EXPECT_EQ(e[first - 3], "LineTo(24,36)");
  EXPECT_EQ(e[first - 1], "LineTo(36,24)");
  EXPECT_GE(at("TextOut(264,7,②)"), 0);
  EXPECT_GE(at("TextOut(24,181,③)"), 0);
  EXPECT_GE(at("TextOut(264,181,④)"), 0);
  // Position 2 lies in group ② (rows 2 and 3 of one cell): only that mark is red.
  const int red = at("TextColour(0x0000ff)");
  ASSERT_GE(red, 0);
  EXPECT_EQ(e[red + 5], "TextOut(264,7,②)");
  EXPECT_EQ(dc.Count("TextColour(0x0000ff)"), 1);
}

TEST(RebarPosFigureTest, SpanLinesWithoutOutline) {
  RecordingDC dc;
  const Font font{"ＭＳ Ｐゴシック", 12};
  DrawRebarPositions(dc, Rect{0, 0, 300, 200}, font, RebarPosView{2, 1, 0, 6});
  const std::vector<std::string>& e = dc.Entries();
  EXPECT_EQ(dc.Count("Rectangle("), 0);
  EXPECT_EQ(dc.Count("TextOut("), 7);
  auto has = [&](const char* entry) { return std::find(e.begin(), e.end(), entry) != e.end(); };
  EXPECT_TRUE(has("TextOut(81,7,①)"));     // top span of the left cell
  EXPECT_TRUE(has("TextOut(207,181,④)"));  // bottom span of the right cell
  EXPECT_TRUE(has("TextOut(7,94,⑤)"));     // left wall, label to its left
  EXPECT_TRUE(has("TextOut(281,94,⑥)"));   // right wall, label to its right
  EXPECT_TRUE(has("LineTo(150,176)"));      // the middle wall ⑦, highlighted
  EXPECT_EQ(dc.Count("TextColour(0x0000ff)"), 1);
  // A position beyond the last is drawn in black only.
  RecordingDC none;
  DrawRebarPositions(none, Rect{0, 0, 300, 200}, font, RebarPosView{2, 0, 0, 14});
  EXPECT_EQ(none.Count("TextColour(0x0000ff)"), 0);
}

TEST_F(RebarArrangeDlgTest, FiguresAndLayout) {
  for (int cells : {1, 3}) {
    DesignCond.CellCount = cells;
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    RunDialog<CRebarArrangeDlg>(RunRebarArrangeCommand, [&](CRebarArrangeDlg& d) {
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
      if (folder && *folder) {
        QDir().mkpath(QString(folder) + "/dialogs");
        EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/rebar-arrangement-" + QString::number(cells) + ".png"));
        d.CornerGrid().Controller().GoToCell(2, 5);
        EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/rebar-positions-corner-" + QString::number(cells) + ".png"));
        d.SpanGrid().Controller().GoToCell(2, 4);
        EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/rebar-positions-span-" + QString::number(cells) + ".png"));
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
