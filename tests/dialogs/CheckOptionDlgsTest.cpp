/*
 * Tests for the box's check-option dialogs: member radio pairs, stirrup spacings, the rebar ratio
 * and allowable-stress grid, and the check-position editor. Each test opens a dialog through Run,
 * which installs a modal hook, lets a lambda act on the dialog while it is modal, then removes the
 * hook. Checks made inside the lambda see the live dialog, and checks made after it see the data
 * the dialog wrote back. Shoot reports layout faults and, when asked, saves an image.
 */
#include "dialogs/box/CheckOptionDlgs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QPixmap>
#include <QStatusBar>
#include <cstdlib>
#include <functional>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "dialogs/box/CheckPosDlg.h"
#include "model/SectionVocabulary.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {

// Shared driver for every test here: Run opens a dialog modally with a callback, and Shoot checks
// the dialog's layout and can save a screenshot.
class CheckOptionDlgsTest : public BoxDialogTest {
 protected:
  // Runs dlg modally with act acting on it; returns the end code.
  template <class D>
  static int Run(D& dlg, std::function<void(D&)> act) {
    SetModalHook([&](Dialog& d) {
      // The hook is called for every modal dialog, so only dlg gets act; any other dialog opened
      // while the hook is set is just given kIdCancel.
      if (&d == &dlg) act(dlg);
      return kIdCancel;
    });
    const int result = dlg.RunModal();
    // The hook is cleared before returning because act and dlg are captured by reference and must
    // not be reached by later dialogs.
    SetModalHook({});
    return result;
  }
  static void Shoot(Dialog& d, const char* name) {
    // Each layout fault becomes a non-fatal failure tagged with name, so the rest of the test
    // still runs.
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << name << ": " << fault;
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    // Screenshots are saved only when VEK_SCREENSHOTS is set and not empty; mkpath creates the
    // dialogs subfolder if it is missing.
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/" + name + ".png"));
    }
  }
};

TEST_F(CheckOptionDlgsTest, RadioPairsChangeOnlyTheMembersOfTheBoxAndLayout) {
  struct Case {
    int cells;
    bool axial;
    int middleEnabled, rightEnabled;
    const char* middleLabel;
  } cases[] = {{1, true, 0, 0, "左中壁"}, {2, true, 1, 0, " 中壁 "}, {3, false, 1, 1, "左中壁"}, {1, false, 0, 0, "左中壁"}};
  for (const Case& c : cases) {
    const int in[6] = {1, 1, 1, 1, 1, 1};
    std::unique_ptr<CMemberRadioDlg> dlg;
    if (c.axial)
      dlg = std::make_unique<CAxialForceDlg>(nullptr, c.cells);
    else
      dlg = std::make_unique<CDoubleRebarDlg>(nullptr, c.cells);
    for (int m = 0; m < 6; ++m) dlg->m_data[m] = in[m];
    const int result = Run<CMemberRadioDlg>(*dlg, [&](CMemberRadioDlg& d) {
      EXPECT_EQ(d.IsItemEnabled(1003), c.middleEnabled == 1);
      EXPECT_EQ(d.IsItemEnabled(CMemberRadioDlg::FirstButton(5)), c.rightEnabled == 1);
      EXPECT_EQ(d.ItemText(1003), c.middleLabel);
      for (int m = 0; m < 6; ++m) d.ClickItem(CMemberRadioDlg::FirstButton(m));  // all to 0
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    const int members = c.cells + 3;
    // Members run from 0 to cells + 2. With one cell, members 0 to 3 drop to 0, while 4 and 5 keep
    // 1 even though their buttons were clicked.
    for (int m = 0; m < 6; ++m) EXPECT_EQ(dlg->m_data[m], m < members ? 0 : 1) << c.cells << " member " << m;
  }
  CAxialForceDlg two(nullptr, 2);
  Run<CAxialForceDlg>(two, [](CAxialForceDlg& d) {
    // The hint follows the member whose button has the focus, and either button of a pair gives
    // the same hint.
    d.SetFocusItem(CMemberRadioDlg::SecondButton(4));
    EXPECT_EQ(d.HintText(), "中壁の軸力 [考慮する]・[考慮しない]");
    d.SetFocusItem(CMemberRadioDlg::FirstButton(1));
    EXPECT_EQ(d.HintText(), "底版の軸力 [考慮する]・[考慮しない]");
    Shoot(d, "axial-force-2");
  });
  CDoubleRebarDlg three(nullptr, 3);
  Run<CDoubleRebarDlg>(three, [](CDoubleRebarDlg& d) {
    d.SetFocusItem(CMemberRadioDlg::FirstButton(5));
    EXPECT_EQ(d.HintText(), "右中壁の応力度計算 [複鉄筋]・[単鉄筋]");
    Shoot(d, "double-rebar-3");
  });
}

TEST_F(CheckOptionDlgsTest, StirrupSpacingsBetween5And999AndLayout) {
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {{"5", true}, {"999", true}, {"4.9", false}, {"999.1", false}, {"", false}};
  for (const Case& c : cases) {
    boxes->Clear();
    CStirrupPitchDlg dlg(nullptr);
    const double in[4] = {125, 150, 250, 300};
    for (int i = 0; i < 4; ++i) dlg.m_data[i] = in[i];
    const int result = Run<CStirrupPitchDlg>(dlg, [&](CStirrupPitchDlg& d) {
      EXPECT_EQ(d.ItemText(IdcPitchFirst + 1), "150");
      d.SetItemText(IdcPitchFirst + 3, c.text);
      d.PressButton(kIdOk);
      // A refused value leaves the dialog open with the focus back in the edit that failed.
      if (!c.accepted) { EXPECT_EQ(d.FocusItem(), IdcPitchFirst + 3) << c.text; }
    });
    EXPECT_EQ(result == kIdOk, c.accepted) << c.text;
    if (!c.accepted) { EXPECT_EQ(boxes->LastText(), "スターラップ間隔を5.000 ～ 999.000 の範囲で入力してください。 "); }
  }
  CStirrupPitchDlg dlg(nullptr);
  Run<CStirrupPitchDlg>(dlg, [](CStirrupPitchDlg& d) {
    // The range hint of the edits fits the status line whole.
    d.SetFocusItem(kIdOk);
    d.SetFocusItem(IdcPitchFirst + 1);
    DispatchPostedMessages();
    EXPECT_EQ(d.StatusText(), "スターラップ間隔を5.000 ～ 999.000 の範囲で入力してください。 ");
    const QStatusBar* bar = d.Widget()->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    // The hint must fit the status bar with a 16-pixel margin.
    EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(ToQString(d.StatusText())) + 16, bar->width());
    Shoot(d, "stirrup-spacing");
  });
}

TEST_F(CheckOptionDlgsTest, RatiosAndRebarAllowablesAreRefusedOutsideTheirLimitsAndLayout) {
  struct Case {
    int mode, units, cells, col, row;
    const char* text;
    bool accepted;
    const char* caption;
  } cases[] = {
      {0, 0, 1, 1, 5, "1.00", true, nullptr},  {0, 0, 1, 1, 5, "1.01", false, "鉄筋比"},
      {0, 0, 2, 1, 6, "", true, nullptr},      {1, 1, 3, 3, 7, "9000.0", true, nullptr},
      {1, 1, 3, 3, 7, "9000.5", false, "許容圧縮応力度"}, {1, 1, 3, 2, 3, "9.9", false, "許容曲げ引張応力度"},
      {1, 0, 1, 1, 2, "900.0", true, nullptr},  {1, 0, 1, 1, 2, "900.1", false, "許容曲げ引張応力度"},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    CRebarRatioDlg dlg(nullptr, c.cells, c.mode, c.units);
    for (int k = 0; k < 3; ++k)
      for (int m = 0; m < 6; ++m) dlg.m_data[k][m] = c.mode == 0 ? 0.5 : (c.units == 1 ? 1800.0 : 180.0);
    if (c.mode == 0) dlg.m_data[0][5] = 0.75;  // beyond a one-cell box: kept
    const int result = Run<CRebarRatioDlg>(dlg, [&](CRebarRatioDlg& d) {
      // The grid has two header rows and then one row per member (cells + 3). Grid (col, row) maps
      // to m_data[col - 1][row - 2], so column 1, row 5 is m_data[0][3].
      EXPECT_EQ(d.Grid().Model().GetRowCount(), 2 + c.cells + 3);
      d.Grid().Model().SetCellText(c.col, c.row, c.text);
      d.PressButton(kIdOk);
      if (!c.accepted) {  // the failing cell, in its own column, takes the focus
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().col, c.col);
        EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, c.row);
        EXPECT_EQ(d.FocusItem(), IdcRatioGrid);
      }
    });
    EXPECT_EQ(result == kIdOk, c.accepted) << c.text;
    if (c.accepted) { EXPECT_DOUBLE_EQ(dlg.m_data[c.col - 1][c.row - 2], std::atof(c.text)); }
    // A one-cell box shows only members 0 to 3, so slot 5 must come back with its preset value
    // untouched.
    if (c.accepted && c.cells == 1) { EXPECT_DOUBLE_EQ(dlg.m_data[0][5], c.mode == 0 ? 0.75 : 180.0); }
    if (!c.accepted) {
      ASSERT_EQ(boxes->Shown().size(), 1u);
      EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
    }
  }
  CRebarRatioDlg ratio(nullptr, 3, 0, 0);
  Run<CRebarRatioDlg>(ratio, [](CRebarRatioDlg& d) { Shoot(d, "rebar-ratio-3"); });
  CRebarRatioDlg stress(nullptr, 2, 1, 0);
  Run<CRebarRatioDlg>(stress, [](CRebarRatioDlg& d) { Shoot(d, "rebar-allowables-2"); });
}

TEST_F(CheckOptionDlgsTest, PositionRowsFollowTheEndSectionOrderOfEachCellCount) {
  // Each row lists the slots that rows L1 to Ln map to for one cell count; the 20-wide arrays are
  // padded with zeros.
  const int expected[3][20] = {{0, 1, 10, 11, 6, 7, 8, 9},
                               {0, 2, 3, 1, 10, 12, 13, 11, 6, 7, 8, 9, 16, 17},
                               {0, 2, 3, 4, 5, 1, 10, 12, 13, 14, 15, 11, 6, 7, 8, 9, 16, 17, 18, 19}};
  for (int cells = 1; cells <= 3; ++cells) {
    EnterSampleBoxOfCells(cells);
    EXPECT_EQ(CheckPosRowCount(cells), cells == 1 ? 8 : cells == 2 ? 14 : 20);
    for (int r = 1; r <= CheckPosRowCount(cells); ++r) {
      EXPECT_EQ(CheckPosRowSlot(cells, r), expected[cells - 1][r - 1]) << cells << " L" << r;
      // The row-to-slot table must also agree with EndSlotAt for the box just entered.
      EXPECT_EQ(CheckPosRowSlot(cells, r), EndSlotAt(r - 1)) << cells << " L" << r;
    }
  }
}

TEST_F(CheckOptionDlgsTest, PositionEditorRefusesPositionsThatDoNotFitTheirSpan) {
  // Sample two-cell box: cell spans 2.0 + 0.3 / 2 + 0.25 / 2 = 2.275 m, axis height 2.3 m.
  EnterSampleBoxOfCells(2);
  struct Case {
    int mode, row;
    const char* text;
    bool accepted;
  } cases[] = {
      {1, 9, "0.000", true},      // bending: zero allowed
      {2, 9, "0.000", false},     // shear: zero refused
      {1, 1, "1.137", true},      // 1.137 + 1.137 < 2.275
      {1, 1, "1.138", false},     // with L2 = 1.138: 2.276 is not below the span
      {2, 13, "1.150", false},    // middle wall: 1.15 + 1.15 = the axis height 2.3
      {2, 13, "1.149", true},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    CCheckPosDlg dlg(c.mode, nullptr);
    for (double& p : dlg.m_data) p = 0.5;
    // The other end of the span (odd rows pair with the next row) takes the same value.
    if (c.row % 2 == 1) dlg.m_data[CheckPosRowSlot(2, c.row + 1)] = std::atof(c.text);
    const int result = Run<CCheckPosDlg>(dlg, [&](CCheckPosDlg& d) {
      // Two cells give 14 positions plus one header row, and row r holds Lr.
      EXPECT_EQ(d.Grid().Model().GetRowCount(), 15);
      EXPECT_EQ(d.Grid().Model().CellText(1, 13), "Ｌ13");
      EXPECT_EQ(d.Grid().Model().CellText(1, 9), "Ｌ９");
      d.Grid().Model().SetCellText(2, c.row, c.text);
      d.PressButton(kIdOk);
      if (!c.accepted) { EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, c.row) << c.mode << " " << c.text; }
    });
    EXPECT_EQ(result == kIdOk, c.accepted) << c.mode << " L" << c.row << " " << c.text << " " << boxes->LastText();
    if (!c.accepted) { EXPECT_EQ(boxes->Shown().size(), 1u); }
  }
}

TEST_F(CheckOptionDlgsTest, PositionEditorLabelsFollowTheRowsResetAndLayout) {
  EnterSampleBoxOfCells(2);
  DesignCond.BodyStandard = StandardH21;
  CCheckPosDlg dlg(2, nullptr);
  dlg.m_caption = "２連ﾎﾞｯｸｽのせん断応力度照査位置";
  Run<CCheckPosDlg>(dlg, [](CCheckPosDlg& d) {
    const int first = CheckPosFirstLabel(2);
    EXPECT_TRUE(d.IsItemVisible(first + 13));
    EXPECT_FALSE(d.IsItemVisible(CheckPosFirstLabel(1)));
    // Clicking label first + 6 selects L7; its hint names L7 + L8 as the pair that must stay under
    // the span.
    d.SendMessage(UM_LABELCLICK, first + 6, 0);  // L7
    EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, 7);
    EXPECT_EQ(d.HintText(), "支間長 (2.275) ＞ Ｌ7 + Ｌ8");
    // Reset refills the positions from the box dimensions, using the h/2 rule of the H21 standard
    // chosen above.
    d.PressButton(IdcPosReset);
    // No rigid zones, H21 guide: the h/2 positions.  L6 is the bottom slab left of the
    // middle wall, without a haunch there: (0.25 + 0.3) / 2.  L5 at the left wall with its
    // 0.2 m haunch: (0.3 + 0.3 + 0.2) / 2.
    EXPECT_EQ(d.Grid().Model().CellText(2, 6), "0.275");
    EXPECT_EQ(d.Grid().Model().CellText(2, 5), "0.400");
    Shoot(d, "check-positions-2");
  });
  // The caption assigned before the dialog opened must reach the window title.
  EXPECT_EQ(dlg.Widget()->windowTitle().isEmpty(), false);
}

TEST_F(CheckOptionDlgsTest, RigidZonesRaiseTheRowMinimum) {
  EnterSampleBoxOfCells(1);
  DesignCond.RigidZone = 1;
  DimBox.DimRigid[0] = 0.4004;
  CCheckPosDlg bending(1, nullptr), shear(2, nullptr);
  Run<CCheckPosDlg>(bending, [](CCheckPosDlg& d) {
    // The rigid length 0.4004 sets the bending minimum to 0.400 and the shear minimum to 0.401.
    // The maximum, 2.299, sits one thousandth under the 2.3 span, since L1 + L2 must stay strictly
    // below it.
    EXPECT_NEAR(d.RowMin(1), 0.400, 1e-12);
    EXPECT_NEAR(d.RowMax(1), 2.299, 1e-12);
    EXPECT_EQ(d.HintText(), "剛域長 (0.400) ≦ Ｌ1 かつ 支間長 (2.300) ＞ Ｌ1 + Ｌ2");
  });
  Run<CCheckPosDlg>(shear, [](CCheckPosDlg& d) { EXPECT_NEAR(d.RowMin(1), 0.401, 1e-12); });
}

}  // namespace
}  // namespace vek::test
