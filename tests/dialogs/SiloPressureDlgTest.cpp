/*
 * Runs the silo-pressure dialog through RunSiloPressureCommand on the sample box, with silo
 * pressure on for both sides. It then checks the grid, the current cell or focused control, the
 * message boxes shown, the stored SiloPressure record and BoxResultsValid. Grid column 3 holds
 * side 0 and column 4 side 1. Rows 1 to 7 hold the on mark, b1, n, Ds and the derived b2, bm and
 * bm/Ds.
 */
#include "dialogs/box/SiloPressureDlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


class SiloPressureDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();  // 2.6 m high
    DesignCond.BodyStandard = StandardNexco;
    DesignCond.RigidZone = 1;
    DesignCond.SiloPressureOn = 1;
    for (int s = 0; s < 2; ++s) {
      SiloPressure.BottomWidth[s] = 0.8;  // bm/Ds 0.45
      SiloPressure.Slope[s] = 0.1;
      SiloPressure.TrenchHeight[s] = 2.0;
      // Fills side s's TopWidth, MeanWidth and WidthRatio from its three entries, so every test
      // starts from a consistent record; the mending test then zeroes side 1's on purpose.
      DeriveSiloWidths(SiloPressure, s);
    }
    SetAllResultsValid();
  }
  // Both helpers write and read the grid model directly, so no cell-leave message is sent; the
  // first test sends UM_GRIDCELLLEAVE itself to make the derived rows follow.
  static void Set(CSiloPressureDlg& d, int col, int row, const char* text) { d.Grid().Model().SetCellText(col, row, text); }
  static std::string Cell(CSiloPressureDlg& d, int col, int row) { return d.Grid().Model().CellText(col, row); }
};

TEST_F(SiloPressureDlgTest, DerivedRowsFollowWhenACellIsLeftAndTheRatioQuestionGuardsOk) {
  boxes->Answer("いいえ");
  RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [](CSiloPressureDlg& d) {
    Set(d, 3, 2, "2.000");
    Set(d, 3, 3, "0.500");
    Set(d, 3, 4, "2.500");
    // Leaving row 4 (Ds) recomputes rows 5 to 7 of column 3 from b1, n and Ds.
    d.SendMessage(UM_GRIDCELLLEAVE, IdcSiloGrid, GridParam(3, 4));
    // b2 = 2 + 0.5 x 2.5, bm = (2 + 3.25) / 2, bm/Ds = 2.625 / 2.5.
    EXPECT_EQ(Cell(d, 3, 5), "3.250");
    EXPECT_EQ(Cell(d, 3, 6), "2.625");
    EXPECT_EQ(Cell(d, 3, 7), "1.050");
    // A ratio of 1.050 exceeds 0.5, so OK asks the queued question; the no answer keeps the dialog
    // open and puts the current cell on the side's on/off row.
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, 1);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, 3);
  });
  EXPECT_EQ(boxes->LastText(), "左側壁のbm/Ds値が0.5より大きくなっています。　\nｻｲﾛ土圧を考慮しますか？");
  EXPECT_DOUBLE_EQ(SiloPressure.BottomWidth[0], 0.8);
  // The same side switched off: no question, stored with its derived widths.
  boxes->Clear();
  RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [](CSiloPressureDlg& d) {
    // A × in row 1 switches side 0 off; the same 1.05 ratio then raises no question, and OK
    // derives and stores the widths without any cell-leave.
    Set(d, 3, 1, "×");
    Set(d, 3, 2, "2.000");
    Set(d, 3, 3, "0.500");
    Set(d, 3, 4, "2.500");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(SiloPressure.On[0], 0);
  EXPECT_DOUBLE_EQ(SiloPressure.TopWidth[0], 3.25);
  EXPECT_DOUBLE_EQ(SiloPressure.WidthRatio[0], 1.05);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// A record whose stored derived widths disagree with its entries (a file written elsewhere,
// b2 stored as 0) is mended by OK: b2 = b1 + n Ds = 0.8 + 0.1 x 2.0 = 1.0, bm = 0.9,
// bm / Ds = 0.45; the entries keep their stored values and the results are stale.
TEST_F(SiloPressureDlgTest, OkMendsStoredDerivedWidths) {
  // Zeroes only side 1's derived widths, leaving its entries as the fixture set them.
  SiloPressure.TopWidth[1] = 0.0;
  SiloPressure.MeanWidth[1] = 0.0;
  SiloPressure.WidthRatio[1] = 0.0;
  const SiloPressureRecord before = SiloPressure;
  RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [](CSiloPressureDlg& d) { d.PressButton(kIdOk); });
  EXPECT_DOUBLE_EQ(SiloPressure.TopWidth[1], 1.0);
  EXPECT_DOUBLE_EQ(SiloPressure.MeanWidth[1], 0.9);
  EXPECT_DOUBLE_EQ(SiloPressure.WidthRatio[1], 0.45);
  EXPECT_EQ(SiloPressure.BottomWidth[1], before.BottomWidth[1]);
  EXPECT_EQ(SiloPressure.Slope[1], before.Slope[1]);
  EXPECT_EQ(SiloPressure.TrenchHeight[1], before.TrenchHeight[1]);
  // Side 0 was already consistent, so its top width must come back bit for bit.
  EXPECT_EQ(std::memcmp(&before.TopWidth[0], &SiloPressure.TopWidth[0], sizeof(double)), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(SiloPressureDlgTest, RefusalsFocusTheirField) {
  struct Case {
    const char* name;
    int col, row;
    const char* value;
    const char* pitch;
    int focusRow;  // 0: the pitch edit
  } cases[] = {
      {"trench over the box height", 4, 4, "2.700", nullptr, 4},
      {"zero trench height", 3, 4, "0.000", nullptr, 4},
      {"pitch below its range", 3, 2, "0.800", "0.05", 0},
  };
  // Each case runs a fresh dialog and expects OK refused, focus on the offending control and a
  // message box with the silo caption; 2.700 in column 4 exceeds the 2.6 m box height.
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [&](CSiloPressureDlg& d) {
      Set(d, c.col, c.row, c.value);
      // Only the pitch case types into the pitch edit; its grid value 0.800 equals the stored one.
      if (c.pitch) d.SetItemText(IdcSiloPitch, c.pitch);
      d.PressButton(kIdOk);
      EXPECT_FALSE(d.HasEnded()) << c.name;
      if (c.focusRow == 0) {
        EXPECT_EQ(d.FocusItem(), IdcSiloPitch) << c.name;
      } else {
        EXPECT_EQ(d.FocusItem(), IdcSiloGrid) << c.name;
        EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, c.focusRow) << c.name;
        EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, c.col) << c.name;
      }
    });
    ASSERT_FALSE(boxes->Shown().empty()) << c.name;
    EXPECT_EQ(boxes->Shown().back().caption, "ｻｲﾛ土圧") << c.name;
  }
}

TEST_F(SiloPressureDlgTest, ResetLabelsAndChain) {
  DesignCond.SupportType = 1;
  RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [](CSiloPressureDlg& d) {
    Set(d, 4, 2, "5.000");
    d.PressButton(IdcSiloReset);
    EXPECT_EQ(Cell(d, 4, 2), "0.800");
    // Clicking label 6 moves the current cell to row 4 of column 4 and highlights that label.
    d.SendMessage(UM_LABELCLICK, IdcSiloLabelFirst + 6, 0);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, 4);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, 4);
    EXPECT_EQ(d.HighlightedLabel(), IdcSiloLabelFirst + 6);
    d.PressButton(IdcSiloNext);
  });
  RunDialog<CSiloPressureDlg>(RunSiloPressureCommand, [](CSiloPressureDlg& d) { d.PressButton(IdcSiloPrev); });
  // With SupportType 1, Next posts the ground-spring command and Prev the box-dimension command.
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kGroundSpring, boxcmd::kDimBox}));
  // Results stay valid because after the reset the grid matched the record again.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

}  // namespace
}  // namespace vek::test
