#include "dialogs/wing_long/WingUsedRebarDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "WingTestSetup.h"
#include "calc/wing/WingCalc.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class WingUsedRebarDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
  static void EnterWings(int standard, double haunch) {
    EnterCalculatedWings(standard, haunch);
    ResultFlags.WingResultsValid = 1;
  }
  // NEXCO wings with a 0.3 m haunch, wing 0 with posts of wind and collision (windLoad kN/m^2,
  // alpha 1.0), calculated.
  static void EnterWindWings(double windLoad) {
    EnterWings(StandardNexco, 0.3);
    WingCond[0].OtherLoad = 3;
    WingWind[0].WindLoad = windLoad, WingWind[0].PostHeight = 1.0, WingWind[0].PostPitch = 2.0;
    WingWind[0].PostDist = 0.5, WingWind[0].Alpha = 1.0;
    ClearWingRebarUsed();
    RunWingCalculation(0);
  }
  int Open(int mode, std::function<void(CWingUsedRebarDlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CWingUsedRebarDlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingUsedRebarCommand(host, mode);
    SetModalHook({});
    return result;
  }
  static void Enter(CWingUsedRebarDlg& d, const char* dia, const char* pitch) {
    d.SetItemText(IdcUsedBackDia, dia);
    d.SetItemText(IdcUsedBackPitch, pitch);
  }
  static std::string Cell(CWingUsedRebarDlg& d, int col, int row) { return d.Table().Model().CellText(col, d.HeaderRows() + row); }
  // The control that has the dialog's focus: the dropped list's popup took the activation, which
  // the window system gives back to the dialog (the offscreen platform does not).
  static QWidget* WindowFocus(CWingUsedRebarDlg& d) { return d.Widget()->focusWidget(); }
  // An edit's text without the blanks of its format.
  static std::string NumText(CWingUsedRebarDlg& d, int id) {
    std::string t = d.ItemText(id);
    t.erase(0, t.find_first_not_of(' '));
    return t;
  }
};

// The automatic arrangement chooses bars at once, but a cancelled dialog leaves every wing
// rebar record as it was.
TEST_F(WingUsedRebarDlgTest, CancelAfterAnAutomaticArrangementKeepsTheRecords) {
  EnterWings(StandardH11, 0.0);
  WingRebarUsed[0][0].BarDia1 = 10;
  WingRebarUsed[0][0].BarPitch1 = 250;
  WingRebarSection used[kWingCount][kWingSectionMax];
  std::memcpy(used, WingRebarUsed, sizeof used);
  Open(0, [](CWingUsedRebarDlg& d) {
    EXPECT_EQ(Cell(d, 2, 0), "D10@250");
    d.PressButton(IdcUsedAuto);
    EXPECT_NE(Cell(d, 2, 0), "D10@250") << "the program chose other bars";
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(used, WingRebarUsed, sizeof used), 0);
}

// D16 at 125 mm: 1.986 cm² x 1000 / 125 = 15.89 cm²/m.
TEST_F(WingUsedRebarDlgTest, RegisteredBarsAreTakenOnOkAndTheWingsRecalculated) {
  EnterWings(StandardH11, 0.0);
  Open(0, [](CWingUsedRebarDlg& d) {
    ASSERT_EQ(d.RowCount(0), 2);
    EXPECT_EQ(d.Table().Model().CellText(0, 2), "付け根");
    EXPECT_EQ(d.Table().Model().CellText(0, 3), "１断面");
    d.SelectRow(1);
    Enter(d, "16", "125");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(Cell(d, 2, 1), "D16@125");
    EXPECT_EQ(Cell(d, 3, 1), " 15.89");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(boxes->Shown().back().caption, "再計算");
  EXPECT_EQ(WingRebarUsed[0][1].BarDia1, 16);
  EXPECT_EQ(WingRebarUsed[0][1].BarPitch1, 125);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
}

TEST_F(WingUsedRebarDlgTest, RegistrationRefusesBarsThatAreNone) {
  struct Case {
    const char* dia;
    const char* pitch;
    const char* caption;  // nullptr: registered
  } cases[] = {
      {"20", "125", "鉄筋径"},
      {"0", "100", "鉄筋径 and ピッチ"},
      {"0", "0", nullptr},
      {"13", "250", nullptr},
  };
  EnterWings(StandardH11, 0.0);
  for (const Case& c : cases) {
    boxes->Clear();
    Open(0, [&](CWingUsedRebarDlg& d) {
      const std::string before = Cell(d, 2, 0);
      Enter(d, c.dia, c.pitch);
      d.PressButton(IdcUsedRegister);
      if (c.caption) {
        ASSERT_FALSE(boxes->Shown().empty()) << c.dia;
        EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.dia;
        EXPECT_EQ(Cell(d, 2, 0), before) << c.dia;
      } else {
        EXPECT_TRUE(boxes->Shown().empty()) << c.dia;
        EXPECT_NE(Cell(d, 2, 0), before) << c.dia;
      }
    });
  }
}

// No bars where an area is required: the row is red and OK asks; "いいえ" keeps the dialog
// open on that row, "はい" takes the bars.
TEST_F(WingUsedRebarDlgTest, BarsBelowTheRequiredAreaAreAQuestion) {
  EnterWings(StandardH11, 0.0);
  ASSERT_GT(WingRebarUsed[0][1].RequiredArea, 0.0);
  boxes->Answer(kAnswerNo);
  boxes->Answer(kAnswerYes);
  Open(0, [](CWingUsedRebarDlg& d) {
    d.SelectRow(1);
    Enter(d, "0", "0");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows() + 1), GridRgb(255, 0, 0));
    d.SelectRow(0);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.CurrentRow(), 1);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(WingRebarUsed[0][1].BarDia1, 0);
}

// A NEXCO row's required area is that of its face in tension, so its bars are what it is
// compared with: the root's back bars D10 at 125 mm (5.71 cm^2) and the front bars D16 at 300
// (6.62) together exceed the root's requirement under the earth pressure, but the back face
// alone falls short: red, and OK asks.  Where the wind toward the fill puts the root's front
// face in tension (wind entry 1), the front bars are the ones: D10 at 300 (2.38) is short
// beside any back bars, D19 at 125 (22.92) covers it.
TEST_F(WingUsedRebarDlgTest, NexcoRowsCompareTheFaceInTension) {
  EnterWindWings(30.0);
  const double normal = WingRebarUsed[0][0].RequiredArea;
  ASSERT_GT(normal, 5.71 + 0.01);
  ASSERT_LT(normal, 5.71 + 6.62);
  ASSERT_LT(WingForceResult[0][1].MAdd, 0.0);
  const double wind = WingRebarUsedAdd[0][1].RequiredArea;
  ASSERT_GT(wind, 2.38 + 0.01);
  ASSERT_LT(wind, 22.92);
  const GridColor red = GridRgb(255, 0, 0), black = GridRgb(0, 0, 0);
  boxes->Answer(kAnswerNo);
  Open(0, [&](CWingUsedRebarDlg& d) {
    d.SelectRow(0);
    Enter(d, "10", "125");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows()), red);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  Open(1, [&](CWingUsedRebarDlg& d) {
    d.SelectRow(1);
    Enter(d, "29", "100");
    d.SetItemText(IdcUsedFrontDia, "10");
    d.SetItemText(IdcUsedFrontPitch, "300");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows() + 1), red);
    d.SetItemText(IdcUsedFrontDia, "19");
    d.SetItemText(IdcUsedFrontPitch, "125");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows() + 1), black);
  });
}

// A section that no tension area within its balanced area lets pass (a NEXCO wing 9.5 m long,
// 0.4 m thick: its root needs compression bars) is short whatever its tension bars, though
// they exceed the area the steel criterion alone asks: it reads "断面不足※" in place of a
// required area, as the result dialog and the report show it, with the note under the edits
// saying why and what would help, and stays red until its compression bars change, when the
// areas alone speak again and the note goes.
TEST_F(WingUsedRebarDlgTest, ASectionThatNeedsCompressionBarsStaysShort) {
  EnterWings(StandardNexco, 0.3);
  DimWing[0].Dim[WingLb] = 7.5;
  ClearWingRebarUsed();
  RunWingCalculation(0);
  ASSERT_EQ(WingCalcFlags.NeedsCompressionBars[0][0][0], 1);
  const WingRebarSection& root = WingRebarUsed[0][0];
  ASSERT_GT(RebarArea(root.BarDia1, root.BarPitch1), root.RequiredArea);
  const GridColor red = GridRgb(255, 0, 0), black = GridRgb(0, 0, 0);
  Open(0, [&](CWingUsedRebarDlg& d) {
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows()), red);
    const std::string note = std::string(kWingSectionInsufficientNote) + "\n" + kSectionInsufficientNote2;
    EXPECT_EQ(Cell(d, 1, 0), "断面不足※");
    EXPECT_EQ(d.ItemText(IdcUsedNote), note);
    CheckLayoutAndShoot(d, "wing-used-rebar-short-of-section");
    d.SelectRow(0);
    Enter(d, "41", "100");
    d.PressButton(IdcUsedRegister);
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows()), red);
    EXPECT_EQ(Cell(d, 1, 0), "断面不足※");
    // Every row the calculation marked changes its compression bars.
    for (int row = 0; row < d.RowCount(0); ++row) {
      d.SelectRow(row);
      d.SetItemText(IdcUsedFrontDia, "22");
      d.SetItemText(IdcUsedFrontPitch, "125");
      d.PressButton(IdcUsedRegister);
    }
    EXPECT_EQ(d.Table().Model().GetCellTextColor(2, d.HeaderRows()), black);
    EXPECT_NE(Cell(d, 1, 0).find('.'), std::string::npos) << Cell(d, 1, 0);
    EXPECT_EQ(d.ItemText(IdcUsedNote), "");
  });
}

TEST_F(WingUsedRebarDlgTest, OkWithoutChangesRecalculatesNothing) {
  EnterWings(StandardH11, 0.0);
  WingRebarSection used[kWingCount][kWingSectionMax];
  std::memcpy(used, WingRebarUsed, sizeof used);
  Open(0, [](CWingUsedRebarDlg& d) {
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(std::memcmp(used, WingRebarUsed, sizeof used), 0);
}

// A wind entry the calculation does not check (a front face whose moment puts the back face in
// tension; a wind of 2.5 kN/m^2 leaves the earth pressure's moment positive) asks for nothing:
// "―――" as its required area, where the old table printed 0.00; the others their area.
TEST_F(WingUsedRebarDlgTest, AWindEntryTheCalculationDoesNotCheckAsksForNothing) {
  EnterWindWings(2.5);
  Open(1, [](CWingUsedRebarDlg& d) {
    ASSERT_EQ(d.RowCount(0), 4);
    int unchecked = 0;
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(e);
      const bool checked = WingRebarUsedAdd[0][e].RequiredArea > 0.0;
      unchecked += checked ? 0 : 1;
      if (checked) {
        EXPECT_NE(Cell(d, 2, e).find('.'), std::string::npos) << Cell(d, 2, e);
      } else {
        EXPECT_EQ(Cell(d, 2, e), "―――");
      }
    }
    EXPECT_GT(unchecked, 0);
  });
}

// A NEXCO wing without a haunch has no haunch-end row: its second row is the first check
// section, record 2.
TEST_F(WingUsedRebarDlgTest, NexcoWithoutHaunchSkipsTheHaunchEndRecord) {
  EnterWings(StandardNexco, 0.0);
  Open(0, [](CWingUsedRebarDlg& d) {
    ASSERT_EQ(d.RowCount(0), 2);
    EXPECT_EQ(d.Table().Model().CellText(0, 3), "１断面");
    EXPECT_EQ(d.SectionOfRow(0, 1), 2);
    d.SelectRow(1);
    Enter(d, "22", "125");
    d.SetItemText(IdcUsedFrontDia, "13");
    d.SetItemText(IdcUsedFrontPitch, "250");
    d.PressButton(IdcUsedRegister);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(WingRebarUsed[0][2].BarDia1, 22);
  EXPECT_EQ(WingRebarUsed[0][2].BarDia2, 13);
  EXPECT_EQ(WingRebarUsed[0][2].BarPitch2, 250);
}

// The presets are a list dropped by ▼ under the face's diameter, hidden otherwise.  It opens
// on the entry of the bars in the edits ("その他" for bars it does not hold); a choice fills
// the face's edits, "その他" or closing it without a choice leaves them; either way the list
// goes and the diameter takes the focus.
TEST_F(WingUsedRebarDlgTest, ThePresetListDropsOnTheEntryOfTheCurrentBars) {
  struct Case {
    int method;
    const char* dia;
    const char* pitch;
    int entry;
  } cases[] = {
      {0, "16", "250", 6},  {0, "13", "125", 3}, {0, "13", "150", 17}, {0, "0", "0", 0},
      {0, "51", "125", 17}, {1, "22", "8", 9},   {1, "22", "125", 17},
  };
  EnterWings(StandardNexco, 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dia) + " " + c.pitch + " method " + std::to_string(c.method));
    RebarArrange.InputMethod = c.method;
    Open(0, [&](CWingUsedRebarDlg& d) {
      EXPECT_FALSE(d.IsItemVisible(IdcUsedPresetList));
      EXPECT_EQ(d.ItemKind(IdcUsedBackPreset), ControlKind::PushButton);
      EXPECT_EQ(d.ItemText(IdcUsedFrontPreset), "▼");
      for (int face : {0, 1}) {
        const int diaId = face == 0 ? IdcUsedBackDia : IdcUsedFrontDia;
        const int pitchId = face == 0 ? IdcUsedBackPitch : IdcUsedFrontPitch;
        d.SetItemText(diaId, c.dia);
        d.SetItemText(pitchId, c.pitch);
        d.PressButton(face == 0 ? IdcUsedBackPreset : IdcUsedFrontPreset);
        EXPECT_TRUE(d.IsItemVisible(IdcUsedPresetList));
        EXPECT_TRUE(d.IsListDropped(IdcUsedPresetList));
        EXPECT_EQ(d.CurrentItem(IdcUsedPresetList), c.entry);
        EXPECT_EQ(d.ItemRect(IdcUsedPresetList).top, d.ItemRect(diaId).bottom);  // just under the diameter
        // Closed without a choice: the edits stay.
        d.DropList(IdcUsedPresetList, false);
        DispatchPostedMessages();
        EXPECT_FALSE(d.IsItemVisible(IdcUsedPresetList));
        EXPECT_EQ(WindowFocus(d), d.ItemWidget(diaId));
        EXPECT_EQ(d.ItemText(diaId), c.dia);
      }
    });
  }
  // A choice: D19 @ 250 (entry 8) into the front face.
  RebarArrange.InputMethod = 0;
  Open(0, [&](CWingUsedRebarDlg& d) {
    d.PressButton(IdcUsedFrontPreset);
    Choose(d, IdcUsedPresetList, 8);
    d.DropList(IdcUsedPresetList, false);
    DispatchPostedMessages();
    EXPECT_EQ(NumText(d, IdcUsedFrontDia), "19");
    EXPECT_EQ(NumText(d, IdcUsedFrontPitch), "250");
    EXPECT_FALSE(d.IsItemVisible(IdcUsedPresetList));
    EXPECT_EQ(WindowFocus(d), d.ItemWidget(IdcUsedFrontDia));
    // "その他" leaves the edits as they are.
    d.PressButton(IdcUsedFrontPreset);
    EXPECT_EQ(d.CurrentItem(IdcUsedPresetList), 8);
    Choose(d, IdcUsedPresetList, 17);
    EXPECT_EQ(NumText(d, IdcUsedFrontDia), "19");
  });
}

TEST_F(WingUsedRebarDlgTest, Layout) {
  EnterWings(StandardH11, 0.0);
  Open(0, [](CWingUsedRebarDlg& d) { CheckLayoutAndShoot(d, "wing-used-rebar"); });
  EnterWings(StandardNexco, 0.3);
  Open(0, [](CWingUsedRebarDlg& d) { CheckLayoutAndShoot(d, "wing-used-rebar-nexco"); });
}

}  // namespace
}  // namespace vek::test
