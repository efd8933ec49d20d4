#include "dialogs/wing_long/WingStressDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "WingTestSetup.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingResults.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/MaterialRecords.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/WingRecords.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


std::string Fixed3(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

class WingStressDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  static void EnterWings(int standard) { EnterCalculatedWings(standard, 0.3); }
  // NEXCO wings 0 and 3 with posts of wind and collision (2.5 kN/m^2, alpha 1.5), wing 0 lb
  // long, calculated.
  static void EnterWindWings(double lb) {
    EnterWings(StandardNexco);
    for (int w : {0, 3}) {
      WingCond[w].OtherLoad = 3;
      WingWind[w].WindLoad = 2.5, WingWind[w].PostHeight = 1.0, WingWind[w].PostPitch = 2.0;
      WingWind[w].PostDist = 0.5, WingWind[w].Alpha = 1.5;
    }
    DimWing[0].Dim[WingLb] = lb;
    ClearWingRebarUsed();
    RunWingCalculation(0);
  }
  int Open(int mode, std::function<void(CWingStressDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CWingStressDlg*>(&d); dlg && act) act(*dlg);
      return kIdOk;
    });
    const int result = RunWingStressCommand(mode);
    SetModalHook({});
    return result;
  }
};

// The table against the records the calculation wrote, for both kinds of wing standard.
TEST_F(WingStressDlgTest, NormalCaseShowsTheRecordsOfEachWing) {
  for (int standard : {StandardH11, StandardNexco}) {
    EnterWings(standard);
    const bool nexco = standard == StandardNexco;
    Open(0, [&](CWingStressDlg& d) {
      ASSERT_EQ(d.Wings(), (std::vector<int>{0, 3}));
      for (int tab : {0, 1}) {
        if (tab == 1) d.ClickTab(IdcStressTab, 1);
        const int w = d.Wings()[tab];
        ASSERT_EQ(d.CurrentWing(), w);
        const CellGridModel& m = d.Grid().Model();
        const int columns = 1 + WingCond[w].ArbPosCount + (nexco ? 1 : 0);
        for (int j = 0; j < 4; ++j) {
          const int col = 3 + j;
          if (j >= columns) {
            EXPECT_EQ(m.CellText(col, 2), "―――") << standard << " " << w << " " << j;
            continue;
          }
          const WingRebarSection& r = WingRebarUsed[w][j];
          EXPECT_EQ(m.CellText(col, d.RowOf("距離")), Fixed3(WingSection[w].SecDist[j]));
          EXPECT_EQ(m.CellText(col, d.RowOf("曲げﾓｰﾒﾝﾄ")), Fixed3(WingForceResult[w][j].M)) << standard << w << j;
          EXPECT_EQ(m.CellText(col, d.RowOf("せん断力")), Fixed3(WingForceResult[w][j].S));
          EXPECT_EQ(m.CellText(col, d.RowOf("必要鉄筋量")), Fixed3(r.RequiredArea));
          const int bar = d.RowOf(nexco ? "背面使用鉄筋" : "使用鉄筋");
          char text[32];
          std::snprintf(text, sizeof text, "D%2d @%3d", r.BarDia1, r.BarPitch1);
          EXPECT_EQ(m.CellText(col, bar), text);
          // "実応力度" and "許容応力度" stand on the middle rows of σc, σs, τ and σca, σsa, τa.
          const int stress = d.RowOf("実応力度");
          const int allow = d.RowOf("許容応力度");
          EXPECT_EQ(allow, stress + 3);
          EXPECT_EQ(m.CellText(col, stress - 1), Fixed3(r.ConcreteStress));
          EXPECT_EQ(m.CellText(col, stress), Fixed3(r.SteelStress));
          EXPECT_EQ(m.CellText(col, stress + 1), Fixed3(r.ShearStress));
          EXPECT_EQ(m.CellText(col, allow - 1), Fixed3(WingAllow.Value[WingSigmaCa]));
          EXPECT_EQ(m.CellText(col, allow), Fixed3(WingAllow.Value[WingSigmaSa]));
          EXPECT_GT(r.BarDia1, 0) << "the calculation chose bars";
        }
      }
    });
  }
}

TEST_F(WingStressDlgTest, AStressAboveItsAllowableTurnsTheColumnRed) {
  EnterWings(StandardH11);
  WingRebarUsed[0][0].SteelStress = WingAllow.Value[WingSigmaSa] + 1.0;
  Open(0, [](CWingStressDlg& d) {
    const CellGridModel& m = d.Grid().Model();
    const int first = d.RowOf("許容応力度") - 4;  // σc of the guideline layout
    for (int r = first; r < first + 6; ++r) EXPECT_EQ(m.GetCellTextColor(3, r), GridRgb(255, 0, 0)) << r;
    EXPECT_NE(m.GetCellTextColor(4, first), GridRgb(255, 0, 0));
  });
}

// The corner under an arbitrary load is held to σsa·β, as the results tree and the report
// hold it, not to the wind case's σsa: a steel stress between the two is red.
TEST_F(WingStressDlgTest, CornerUnderAnArbitraryLoadTakesTheTreesAllowable) {
  EnterWings(StandardNexco);
  WingCond[0].OtherLoad = 2;
  WingCond[0].CornerCheck = 1;
  WingSection[0].Beta = 1.5;
  const double sa = WingAllow.Value[WingSigmaSa];
  WingAllow.Value[WingSigmaSaWind] = 2.0 * sa;
  WingCornerRebarUsed[0].ConcreteStress[1] = 0.0;
  WingCornerRebarUsed[0].SteelStress[1] = 1.5 * sa + 1.0;  // above σsa·β, below σsa(wind)·β
  WingCalcFlags.CornerNoBars[0][1] = 0;
  EXPECT_EQ(WingCornerVerdict(0, 1), CheckFails);
  Open(3, [&](CWingStressDlg& d) {
    ASSERT_EQ(d.CurrentWing(), 0);
    const CellGridModel& m = d.Grid().Model();
    const int allow = d.RowOf("許容応力度");
    EXPECT_EQ(m.CellText(4, allow + 1), Fixed3(1.5 * sa));
    EXPECT_EQ(m.GetCellTextColor(4, d.RowOf("実応力度")), GridRgb(255, 0, 0));
  });
}

// Wind and collision: a wing longer than the influence tables (9.5 m against 4..8 m) took the
// 8 m table, and the dialog says so under the table of that wing; a wing within the tables
// shows no note, nor does the normal case.
TEST_F(WingStressDlgTest, WindCaseNamesTheNearestTableOutsideTheTables) {
  EnterWindWings(7.5);  // 2.0 + 7.5 m: root and haunch end beyond 8 m
  ASSERT_EQ(WingCalcFlags.WindTableBand[0][0], 1);
  ASSERT_EQ(WingCalcFlags.WindTableBand[3][0], -1);  // 3.5 m: short of the tables
  Open(1, [&](CWingStressDlg& d) {
    ASSERT_EQ(d.Wings(), (std::vector<int>{0, 3}));
    const std::string note = d.ItemText(IdcStressNote);
    EXPECT_NE(note.find("※付け根のウィング長は影響値表(4～8m)の範囲外のため8mの値を使用"), std::string::npos)
        << note;
    EXPECT_NE(note.find("※ﾊﾝﾁ端のウィング長は影響値表(4～8m)の範囲外のため8mの値を使用"), std::string::npos)
        << note;
    CheckLayoutAndShoot(d, "wing-stress-wind");
    d.ClickTab(IdcStressTab, 1);
    EXPECT_NE(d.ItemText(IdcStressNote).find("4mの値を使用"), std::string::npos);
  });
  WingCalcFlags.WindTableBand[0][0] = WingCalcFlags.WindTableBand[0][1] = 0;
  Open(1, [&](CWingStressDlg& d) { EXPECT_EQ(d.ItemText(IdcStressNote).find("付け根"), std::string::npos); });
  WingCalcFlags.WindTableBand[0][0] = 1;
  Open(0, [&](CWingStressDlg& d) { EXPECT_EQ(d.ItemText(IdcStressNote).find("影響値表"), std::string::npos); });
}

// A section that no tension area within its balanced area lets pass (a NEXCO wing 9.5 m long,
// 0.4 m thick) shows "断面不足※" in place of its required area, and the note under the grid says
// why and what would help; a wing without such a section shows neither.
TEST_F(WingStressDlgTest, ASectionShortOfSectionShowsNoRequiredArea) {
  EnterWings(StandardNexco);
  DimWing[0].Dim[WingLb] = 7.5;
  ClearWingRebarUsed();
  RunWingCalculation(0);
  ASSERT_EQ(WingCalcFlags.NeedsCompressionBars[0][0][0], 1);
  ASSERT_EQ(WingCalcFlags.NeedsCompressionBars[3][0][0], 0);
  Open(0, [&](CWingStressDlg& d) {
    const CellGridModel& m = d.Grid().Model();
    const int row = d.RowOf("必要鉄筋量");
    EXPECT_EQ(m.CellText(3, row), "断面不足※");
    EXPECT_EQ(d.ItemText(IdcStressNote), std::string(kWingSectionInsufficientNote) + "\n" + kSectionInsufficientNote2);
    CheckLayoutAndShoot(d, "wing-stress-short-of-section");
    d.ClickTab(IdcStressTab, 1);
    EXPECT_EQ(m.CellText(3, row), Fixed3(WingRebarUsed[3][0].RequiredArea));
    EXPECT_EQ(d.ItemText(IdcStressNote), "");
  });
}

// Wind and collision: an entry the calculation does not check (a front face whose moment puts
// the back face in tension, which the normal case covers) shows its forces and "―――" from the
// required area down, never red; the entries it checks show their numbers.  The old grid showed
// the required area 0.000, "D 0 @  0" and a shear stress of 0.000.
TEST_F(WingStressDlgTest, AnEntryTheCalculationDoesNotCheckShowsNoCheck) {
  EnterWindWings(1.5);
  Open(1, [&](CWingStressDlg& d) {
    const CellGridModel& m = d.Grid().Model();
    const int w = d.CurrentWing();
    const int required = d.RowOf("必要鉄筋量");
    const int rows = m.GetRowCount();
    int unchecked = 0;
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(e);
      const int col = 3 + e;
      EXPECT_EQ(m.CellText(col, d.RowOf("曲げﾓｰﾒﾝﾄ")), Fixed3(WingForceResult[w][e].MAdd));
      if (IsWingEntryChecked(w, 1, e)) {
        EXPECT_EQ(m.CellText(col, required), Fixed3(WingRebarUsedAdd[w][e].RequiredArea));
        continue;
      }
      ++unchecked;
      EXPECT_GT(WingForceResult[w][e].MAdd, 0.0);
      for (int r = required; r < rows; ++r) {
        EXPECT_EQ(m.CellText(col, r), "―――") << r;
        EXPECT_NE(m.GetCellTextColor(col, r), GridRgb(255, 0, 0)) << r;
      }
    }
    EXPECT_GT(unchecked, 0);
    CheckLayoutAndShoot(d, "wing-stress-wind-unchecked");
  });
}

TEST_F(WingStressDlgTest, LayoutOfTheResultTables) {
  const struct {
    const char* name;
    int standard;
  } cases[] = {{"wing-stress", StandardH11}, {"wing-stress-nexco", StandardNexco}};
  for (const auto& c : cases) {
    EnterWings(c.standard);
    Open(0, [&](CWingStressDlg& d) { CheckLayoutAndShoot(d, c.name); });
  }
}

}  // namespace
}  // namespace vek::test
