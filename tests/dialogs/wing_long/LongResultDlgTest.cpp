#include "dialogs/wing_long/LongResultDlg.h"

#include <gtest/gtest.h>

#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "calc/longitudinal/Longitudinal.h"
#include "dialogs/wing_long/LongCommands.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ResultPredicates.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class LongResultDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    InitLongData(LongData, 0, 0);
    AllowStress.SigCa = 8.0;
    AllowStress.SigSa = 180.0;
    AllowStress.N = 15.0;
    AllowStress.PerMember = 0;
  }
  int Run(std::function<void(CLongResultDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CLongResultDlg*>(&d)) act(*dlg);
      return kIdOk;
    });
    const int result = RunLongResultCommand();
    SetModalHook({});
    return result;
  }
  static std::string Cell(CLongResultDlg& d, int col, int row) { return d.Grid().Model().CellText(col, row); }
};

TEST_F(LongResultDlgTest, TheTableHoldsOneDimensionRowPerMember) {
  struct Case {
    int cells;
    int dataRows;
    const char* lastWall;  // the dimension row before the right wall
  } cases[] = {{1, 21, "左側壁厚"}, {2, 22, "中 壁 厚"}, {3, 23, "中壁２厚"}};
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    Run([&](CLongResultDlg& d) {
      EXPECT_EQ(d.Grid().Model().GetRowCount() - 1, c.dataRows) << c.cells;
      const int n = d.DimensionRows();
      EXPECT_EQ(Cell(d, 0, n - 2), c.lastWall) << c.cells;
      EXPECT_EQ(Cell(d, 0, n - 1), "右側壁厚") << c.cells;
      EXPECT_EQ(Cell(d, 0, n), "底 版 厚") << c.cells;
    });
  }
}

// Ten D13 bars: 1.267 cm² x 10 x 100 = 1267.0 mm²; the 2.0 m box with 0.3 m walls is 2.6 m
// wide and 2.6 m high.
TEST_F(LongResultDlgTest, DimensionsAndBarsAreShownFromTheRecords) {
  LongData.BarDia[0][2] = 13.0;
  LongData.BarCount[0][2] = 10;
  LongData.BarCover[0][2] = 85.0;
  Run([](CLongResultDlg& d) {
    EXPECT_EQ(Cell(d, 4, 1), "  2.600");
    EXPECT_EQ(Cell(d, 4, 2), "  2.600");
    const int n = d.DimensionRows();
    const int a = n + 2 + 2 * 2;  // face 2 "底版外側"
    EXPECT_EQ(Cell(d, 1, a), "底版外側");
    EXPECT_EQ(Cell(d, 2, a), "d3");
    EXPECT_EQ(Cell(d, 4, a), "   85.0");
    EXPECT_EQ(Cell(d, 2, a + 1), "As3");
    EXPECT_EQ(Cell(d, 4, a + 1), "D13- 10本　  1267.0");
  });
}

// A stress above its allowable is red, one equal to it or below blue.
TEST_F(LongResultDlgTest, StressesAreColouredAgainstTheirAllowables) {
  LongResult.ConcreteStressMax = 8.0;   // equal to σca
  LongResult.ConcreteStressMin = 8.01;  // above
  LongResult.SteelStressMax = 179.99;
  LongResult.SteelStressMin = 180.5;
  Run([](CLongResultDlg& d) {
    const int n = d.DimensionRows();
    CellGridModel& m = d.Grid().Model();
    const GridColor red = GridRgb(255, 0, 0), blue = GridRgb(0, 0, 255);
    EXPECT_EQ(m.GetCellTextColor(4, n + 12), blue);
    EXPECT_EQ(m.GetCellTextColor(5, n + 12), red);
    EXPECT_EQ(m.GetCellTextColor(4, n + 13), blue);
    EXPECT_EQ(m.GetCellTextColor(5, n + 13), red);
    EXPECT_EQ(Cell(d, 4, n + 14), "      8.00");
    EXPECT_EQ(Cell(d, 4, n + 15), "    180.00");
  });
}

// With the allowables set per member the bars are judged against the bottom slab's σsa, as
// the results tree and the report judge them: a σs of 170 or 190 between a top slab's and a
// bottom slab's σsa is coloured as the tree's verdict says, and the bottom slab's σsa shown.
TEST_F(LongResultDlgTest, SteelStressIsJudgedAsTheTreeJudgesIt) {
  struct Case {
    double top, bottom, steel;
    const char* shown;
    bool fails;
  };
  const Case cases[] = {
      {160.0, 180.0, 170.0, "    180.00", false},
      {200.0, 180.0, 190.0, "    180.00", true},
      {180.0, 160.0, 170.0, "    160.00", true},
  };
  AllowStress.PerMember = 1;
  LongResult.ConcreteStressMax = LongResult.ConcreteStressMin = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steel);
    AllowStress.SigSaM[0] = c.top;
    AllowStress.SigSaM[1] = c.bottom;
    LongResult.SteelStressMax = LongResult.SteelStressMin = c.steel;
    ASSERT_EQ(HasLongCheckNg(LongStresses), c.fails ? 1 : 0);  // the results tree
    Run([&](CLongResultDlg& d) {
      const int n = d.DimensionRows();
      CellGridModel& m = d.Grid().Model();
      const GridColor colour = c.fails ? GridRgb(255, 0, 0) : GridRgb(0, 0, 255);
      EXPECT_EQ(m.GetCellTextColor(4, n + 13), colour);
      EXPECT_EQ(m.GetCellTextColor(5, n + 13), colour);
      EXPECT_EQ(m.GetCellTextColor(4, n + 12), GridRgb(0, 0, 255));
      EXPECT_EQ(Cell(d, 4, n + 15), c.shown);
    });
  }
}

TEST_F(LongResultDlgTest, Layout) {
  LongResult.MomentMax = 123.45;
  LongResult.MomentMin = -67.8;
  LongResult.ConcreteStressMax = 3.2;
  LongResult.SteelStressMax = 95.4;
  LongResult.ConcreteStressMin = 9.1;
  LongResult.SteelStressMin = 120.0;
  LongResult.NeutralAxisMax = 80.5;
  LongResult.NeutralAxisMin = 75.25;
  Run([](CLongResultDlg& d) { CheckLayoutAndShoot(d, "long-results"); });
}

}  // namespace
}  // namespace vek::test
