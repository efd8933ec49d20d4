/*
 * Tests the longitudinal rebar dialog, whose grid has one row per bar face from kFirstRow, with
 * the diameter in column 1, the count in column 2 and the cover in column 3. Each test edits cells
 * through SetCell or presses a button inside RunDialog, then checks whether OK ended the dialog,
 * which box was shown, where the current cell went and what reached LongData and ResultFlags. The
 * fixture gives a 0.3 m sample box, initial long data and valid results. Cell and SetCell take a
 * face index and add kRow, so face 2 is grid row kRow+2.
 */
#include "dialogs/wing_long/LongRebarDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/LongCommands.h"
#include "model/LongData.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

// The first data row of the grid; a face's row is kRow plus its index.
constexpr int kRow = CLongRebarDlg::kFirstRow;

class LongRebarDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();  // slabs 0.3 m thick
    InitLongData(LongData, 0, 0);
    LongData.BlockLength[0] = 10.0;
    SetAllResultsValid();
  }
  static std::string Cell(CLongRebarDlg& d, int col, int face) { return d.Grid().Model().CellText(col, kRow + face); }
  static void SetCell(CLongRebarDlg& d, int col, int face, const char* text) {
    d.Grid().Model().SetCellText(col, kRow + face, text);
  }
};

// Covers from 30 mm up to the slab thickness (300 mm here), 1 to 100 bars.
TEST_F(LongRebarDlgTest, CoversAndCountsAreCheckedAgainstTheSlabs) {
  // When OK refuses a value, the current cell must move to that face's row and column.
  struct Case {
    const char* what;
    int face, col;
    const char* text;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"cover 30", 0, 3, "30.0", nullptr},
      {"cover of the slab", 3, 3, "300.0", nullptr},
      {"cover 29.9", 1, 3, "29.9", "鉄筋のかぶり量を再設定してください。"},
      {"cover beyond the slab", 2, 3, "301.0", "鉄筋のかぶり量が部材厚を超えています。\n\nかぶり量を再設定してください。"},
      {"no bars", 2, 2, "0", "鉄筋の本数を再設定してください。"},
      {"101 bars", 1, 2, "101", "鉄筋の本数を再設定してください。"},
      {"100 bars", 1, 2, "100", nullptr},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CLongRebarDlg>(RunLongRebarCommand, [&](CLongRebarDlg& d) {
      SetCell(d, c.col, c.face, c.text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.what;
      if (!c.message) return;
      ASSERT_FALSE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.what;
      const GridCell cur = d.Grid().Controller().GetCurrentCell();
      EXPECT_EQ(cur.col, c.col) << c.what;
      EXPECT_EQ(cur.row, kRow + c.face) << c.what;
    });
  }
}

// 本数 is the number of bars of a face over the whole cross-section: the dialog says so from
// the start under its grid, and the count cell's hint in the same words.
TEST_F(LongRebarDlgTest, TheCountIsSaidToBeAllBarsAcrossTheSection) {
  RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) {
    // The note must sit between the grid's bottom and the OK button's top.
    EXPECT_EQ(d.ItemText(IdcLongRebarCountNote), "※本数は横断面方向（ボックス全幅）の鉄筋の全本数");
    const Rect note = d.ItemRect(IdcLongRebarCountNote), grid = d.ItemRect(IdcLongRebarGrid);
    EXPECT_GE(note.top, grid.bottom);
    EXPECT_LT(note.bottom, d.ItemRect(kIdOk).top);
    d.SetFocusItem(IdcLongRebarGrid);
    // Moving onto the count cell of face 0 must show the count hint.
    d.Grid().Controller().GoToCell(2, kRow);
    EXPECT_EQ(d.HintText(), "横断面方向の鉄筋の全本数を 1 ～ 100 本の範囲で入力してください。");
  });
}

TEST_F(LongRebarDlgTest, WithoutBoxDimensionsAnyCoverFromThirtyPasses) {
  // With the box dimensions zero there is no thickness to compare, so only the lower bound of 30
  // holds and 99999.0 is stored.
  DimBox.Dim[0] = DimBox.Dim[2] = 0.0;
  RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) {
    SetCell(d, 3, 0, "99999.0");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LongData.BarCover[0][0], 99999.0);
}

// A stored diameter that is no bar size is shown as unknown and never replaced on its own:
// Cancel keeps it and OK waits for a choice.
TEST_F(LongRebarDlgTest, AnUnknownDiameterIsShownAsUnknownAndMustBeChosen) {
  // Face 0 shows D13 from InitLongData; 0.0 and 20.0 are no bar size and show as unknown, 20.0
  // still with its figure.
  LongData.BarDia[0][1] = 0.0;
  LongData.BarDia[0][3] = 20.0;
  const LongDataRecord before = LongData;
  RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) {
    EXPECT_EQ(Cell(d, 1, 0), "D13");
    EXPECT_EQ(Cell(d, 1, 1), "不明");
    EXPECT_EQ(Cell(d, 1, 3), "D20(不明)");
    d.PressButton(kIdCancel);
  });
  // Comparing the bytes of the record proves Cancel wrote nothing back.
  EXPECT_EQ(std::memcmp(&before, &LongData, sizeof before), 0);

  RunDialog<CLongRebarDlg>(RunLongRebarCommand, [&](CLongRebarDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(boxes->Shown().back().caption, "鉄筋径");
    // The first unknown diameter, face 1, is where the refused OK puts the current cell.
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, kRow + 1);
    SetCell(d, 1, 1, "D16");
    SetCell(d, 1, 3, "D22");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(LongData.BarDia[0][1], 16.0);
  EXPECT_DOUBLE_EQ(LongData.BarDia[0][3], 22.0);
  // Choosing new diameters changed the data, so the results are invalid.
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
}

// Every face is set far from the defaults first, so the checks can only pass if Reset replaced
// each of diameter, count and cover.
TEST_F(LongRebarDlgTest, ResetTakesTheDefaultsOfTheBodyStandard) {
  struct Case {
    int standard;
    double covers[kLongBarFaces];
  } cases[] = {{StandardNexco, {100.0, 100.0, 100.0, 100.0}}, {StandardH11, {70.0, 70.0, 100.0, 70.0}}};
  for (const Case& c : cases) {
    DesignCond.BodyStandard = c.standard;
    for (int f = 0; f < kLongBarFaces; ++f) {
      LongData.BarDia[0][f] = 25.0;
      LongData.BarCount[0][f] = 12;
      LongData.BarCover[0][f] = 120.0;
    }
    RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) {
      d.PressButton(IdcLongRebarReset);
      d.PressButton(kIdOk);
    });
    for (int f = 0; f < kLongBarFaces; ++f) {
      EXPECT_DOUBLE_EQ(LongData.BarDia[0][f], 13.0) << c.standard;
      EXPECT_EQ(LongData.BarCount[0][f], 1) << c.standard;
      EXPECT_DOUBLE_EQ(LongData.BarCover[0][f], c.covers[f]) << c.standard << " face " << f;
    }
  }
}

TEST_F(LongRebarDlgTest, PreviousScreenDependsOnTheStoredLoadSwitch) {
  struct Case {
    int arbOn;
    int command;
  } cases[] = {{0, longcmd::kCond}, {1, longcmd::kLoad}};
  for (const Case& c : cases) {
    LongData.ArbLoadOn = c.arbOn;
    posted.clear();
    SetAllResultsValid();
    RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) {
      // Next must be disabled in this dialog.
      EXPECT_FALSE(d.IsItemEnabled(IdcLongRebarNext));
      d.PressButton(IdcLongRebarPrev);
    });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], c.command);
    // Previous on unchanged data must leave the results valid.
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);  // nothing changed
  }
}

TEST_F(LongRebarDlgTest, Layout) {
  // A diameter of 20.0 puts an unknown-diameter cell into the shot.
  LongData.BarDia[0][3] = 20.0;
  RunDialog<CLongRebarDlg>(RunLongRebarCommand, [](CLongRebarDlg& d) { CheckLayoutAndShoot(d, "long-rebar"); });
}

}  // namespace
}  // namespace vek::test
