/*
 * Drives the check-section dialog through RunWingSectionCommand under a modal hook that answers
 * kIdCancel. EnterWings gives every wing a 2.0 m height, a 2.0 + 1.5 m length and section
 * distances 1.0 m apart. Cell and SetCell address grid rows relative to kFirstRow, so row 0 is the
 * root and row k is the k-th section. Tests edit cells or fields and press OK or a navigation
 * button. They then check the stored sections, the message and caption shown, the focused cell or
 * control and the commands posted.
 */
#include "dialogs/wing_long/WingSectionDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

// Grid row of the root; for example, section 2 sits at grid row kSectionRow + 2.
constexpr int kSectionRow = CWingSectionDlg::kFirstRow;

class WingSectionDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  // Every wing 2.0 m high (h1) over 2.0 + 1.5 m with the given number of check positions,
  // the sections 1.0 m apart from the root (NEXCO: after the haunch end).
  static void EnterWings(int standard, int positions) {
    DesignCond.WingStandard = standard;
    for (int w = 0; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      InitDimWing(DimWing[w], w);
      InitWingSection(WingSection[w], 0);
      double* d = DimWing[w].Dim;
      d[WingH1] = 2.0;
      d[WingLa] = 2.0;
      d[WingLb] = 1.5;
      d[WingT] = 0.4;
      WingCond[w].ArbPosCount = positions;
      // NEXCO keeps entry 1 for the haunch end, so its distances 1.0, 2.0, … start at entry 2,
      // while H11's start at entry 1.
      const int first = standard == StandardNexco ? 2 : 1;
      for (int k = first; k < kWingSectionMax; ++k) WingSection[w].SecDist[k] = k - first + 1.0;
    }
  }
  int Open(int tab, std::function<void(CWingSectionDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CWingSectionDlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingSectionCommand(host, tab);
    SetModalHook({});
    return result;
  }
  static std::string Cell(CWingSectionDlg& d, int col, int row) { return d.Grid().Model().CellText(col, kSectionRow + row); }
  static void SetCell(CWingSectionDlg& d, int col, int row, const char* text) {
    d.Grid().Model().SetCellText(col, kSectionRow + row, text);
  }
};

// Runs on wing 1 with two positions. A distance of 3.500 (the 2.0 + 1.5 length) is accepted.
// 3.600, a repeat of row 1's 1.000 and a smaller 0.500 are refused, as are a moment or shear
// beyond ±999. Each refusal shows its message and caption and selects the offending cell.
TEST_F(WingSectionDlgTest, TheSectionsAreCheckedRowByRow) {
  struct Case {
    const char* what;
    int col, row;
    const char* text;
    const char* message;  // nullptr: accepted
    const char* caption;
  } cases[] = {
      {"within the wing", 2, 2, "3.500", nullptr, nullptr},
      {"beyond the wing", 2, 2, "3.600", "断面2の距離を 0.000～ 3.500 の範囲で入力してください。", "照査断面までの距離"},
      {"same as the row before", 2, 2, "1.000", "同一データが存在します。", "照査断面までの距離"},
      {"before the row before", 2, 2, "0.500", "データの順序を昇順に並び替えてください。", "照査断面までの距離"},
      {"moment too large", 3, 1, "1000.000", "断面1の任意ﾓｰﾒﾝﾄを -999.000～999.000 の範囲で入力してください。", "任意モーメント"},
      {"shear too small", 4, 0, "-999.5", "付根の任意せん断力を -999.000～999.000 の範囲で入力してください。", "任意せん断力"},
  };
  for (const Case& c : cases) {
    EnterWings(StandardH11, 2);
    boxes->Clear();
    Open(1, [&](CWingSectionDlg& d) {
      ASSERT_EQ(d.CurrentWing(), 1);
      SetCell(d, c.col, c.row, c.text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.what;
      if (!c.message) return;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.what;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.what;
      const GridCell cur = d.Grid().Controller().GetCurrentCell();
      EXPECT_EQ(cur.col, c.col) << c.what;
      EXPECT_EQ(cur.row, kSectionRow + c.row) << c.what;
    });
  }
  // Each case re-enters the wings, so this checks only that the last, refused run stored nothing:
  // entry 2 keeps 2 − 1 + 1 = 2.0.
  EXPECT_DOUBLE_EQ(WingSection[1].SecDist[2], 2.0);  // the last case was refused
}

// A beta of 2.5 on wing 3 is refused on OK from tab 0; the dialog moves to wing 3 and focuses the
// beta edit.
TEST_F(WingSectionDlgTest, AnIncreaseFactorOutOfRangeFocusesItsEditOnItsWing) {
  EnterWings(StandardH11, 1);
  WingSection[3].Beta = 2.5;
  Open(0, [&](CWingSectionDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.CurrentWing(), 3);
    EXPECT_EQ(d.FocusItem(), IdcSectionBeta);
    EXPECT_EQ(boxes->Shown().back().caption, "割増し係数");
  });
}

// NEXCO wings: the haunch-end row takes the haunch length; without a haunch it takes no
// values at all.  Only wings with something to enter get a tab.
TEST_F(WingSectionDlgTest, NexcoWingsShowTheHaunchEndRow) {
  // Only wing 1 (one position) and wing 2 (OtherLoad 2) get tabs, so opening with tab 2 still
  // shows wing 1 first.
  EnterWings(StandardNexco, 0);
  WingCond[1].ArbPosCount = 1;
  WingCond[2].OtherLoad = 2;
  DimWing[2].Dim[WingHaunch] = 0.3;
  WingSection[1].ArbMoment[1] = 5.0;  // a value of the empty row stays as it is
  Open(2, [](CWingSectionDlg& d) {
    ASSERT_EQ(d.TabCount(IdcSectionTab), 2);
    EXPECT_EQ(d.TabText(IdcSectionTab, 0), "左口-右");
    EXPECT_EQ(d.TabText(IdcSectionTab, 1), "右口-左");
    EXPECT_EQ(d.CurrentWing(), 1) << "not every wing has a tab: the first is shown";
    ASSERT_EQ(d.RowCount(1), 3);
    EXPECT_EQ(d.Grid().Model().CellText(0, kSectionRow + 1), "ﾊﾝﾁ端");
    // Wing 1 has no haunch, so every value cell of its haunch-end row shows dashes and takes no
    // input.
    for (int col = 1; col < 5; ++col) EXPECT_EQ(Cell(d, col, 1), "-------") << col;
    EXPECT_EQ(d.Grid().Model().IsEditableCell(3, kSectionRow + 1), 0);
    SetCell(d, 2, 2, "1.250");
    d.ClickTab(IdcSectionTab, 1);
    // Wing 2's haunch length of 0.3 fills the haunch-end distance, which stays read-only while the
    // moment cell beside it is editable.
    EXPECT_EQ(Cell(d, 2, 1), "0.300");
    EXPECT_EQ(d.Grid().Model().IsEditableCell(2, kSectionRow + 1), 0);
    EXPECT_EQ(d.Grid().Model().IsEditableCell(3, kSectionRow + 1), 1);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  // The 1.250 typed on wing 1 survives the tab switch and is stored; wing 2's haunch-end distance
  // is stored from its haunch.
  EXPECT_DOUBLE_EQ(WingSection[1].SecDist[2], 1.25);
  EXPECT_DOUBLE_EQ(WingSection[1].ArbMoment[1], 5.0);
  EXPECT_DOUBLE_EQ(WingSection[2].SecDist[1], 0.3);
}

// Width cells take input only for a wing with DirectWidth. Wing 0 shows dashes and keeps its
// stored 1.25, wing 1 shows 1.500 at row 1, and since nothing changed the results stay valid.
TEST_F(WingSectionDlgTest, WidthsAreEnteredOnlyWhenTheWingAsksForThem) {
  EnterWings(StandardH11, 1);
  WingSection[0].EffWidth[0] = 1.25;
  WingCond[1].DirectWidth = 1;
  WingSection[1].SecDist[1] = 1.0;
  WingSection[1].EffWidth[0] = 2.0;
  WingSection[1].EffWidth[1] = 1.5;
  SetAllResultsValid();
  Open(0, [](CWingSectionDlg& d) {
    EXPECT_EQ(Cell(d, 1, 0), "-------");
    EXPECT_EQ(d.Grid().Model().IsEditableCell(1, kSectionRow), 0);
    d.ClickTab(IdcSectionTab, 1);
    EXPECT_EQ(Cell(d, 1, 1), "1.500");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(WingSection[0].EffWidth[0], 1.25);  // unused, kept
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);           // nothing changed
}

// H11 Prev goes back to the shape. NEXCO Prev with OtherLoad 1 goes to the wind screen, and NEXCO
// Next with ReinfCalc goes on to the bars.
TEST_F(WingSectionDlgTest, NeighbouringScreensFollowTheStandard) {
  struct Case {
    const char* what;
    int standard;
    int button;
    std::function<void()> set;
    std::vector<int> posted;
  } cases[] = {
      {"guideline back to the shape", StandardH11, IdcSectionPrev, [] {}, {wingcmd::kShape}},
      {"NEXCO back to the wind", StandardNexco, IdcSectionPrev, [] { WingCond[0].OtherLoad = 1; }, {wingcmd::kWind}},
      {"NEXCO on to the bars", StandardNexco, IdcSectionNext, [] { WingCond[0].ReinfCalc = 1; }, {wingcmd::kRebar}},
  };
  for (const Case& c : cases) {
    EnterWings(c.standard, 1);
    c.set();
    // Cleared so the comparison sees only this run's posts.
    posted.clear();
    Open(0, [&](CWingSectionDlg& d) { d.PressButton(c.button); });
    EXPECT_EQ(posted, c.posted) << c.what;
  }
}

TEST_F(WingSectionDlgTest, Layout) {
  EnterWings(StandardH11, 3);
  WingCond[0].DirectWidth = 1;
  // Wing 0's entries 0 to 3 become 0.0, 0.5, 1.0 and 1.5 for the screenshot.
  for (int i = 0; i < 4; ++i) WingSection[0].SecDist[i] = 0.5 * i;
  Open(0, [](CWingSectionDlg& d) { CheckLayoutAndShoot(d, "wing-sections"); });
  EnterWings(StandardNexco, 2);
  DimWing[0].Dim[WingHaunch] = 0.3;
  Open(0, [](CWingSectionDlg& d) { CheckLayoutAndShoot(d, "wing-sections-nexco"); });
}

}  // namespace
}  // namespace vek::test
