#include "dialogs/wing_long/WingUsedRebarDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "WingTestSetup.h"
#include "calc/wing/WingCalc.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

using Dlg = CWingUsedRebarDlg;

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
  int Open(int mode, std::function<void(Dlg&)> act) {
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<Dlg*>(&d); dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = RunWingUsedRebarCommand(host, mode);
    SetModalHook({});
    return result;
  }
  static void Enter(Dlg& d, const char* dia, const char* pitch) {
    d.SetItemText(IdcUsedBackDia, dia);
    d.SetItemText(IdcUsedBackPitch, pitch);
  }
  static std::string Cell(Dlg& d, int col, int row) { return d.Table().Model().CellText(col, d.HeaderRows() + row); }
};

// The automatic arrangement chooses bars at once, but a cancelled dialog leaves every wing
// rebar record as it was.
TEST_F(WingUsedRebarDlgTest, CancelAfterAnAutomaticArrangementKeepsTheRecords) {
  EnterWings(StandardH11, 0.0);
  WingRebarUsed[0][0].BarDia1 = 10;
  WingRebarUsed[0][0].BarPitch1 = 250;
  WingRebarSection used[kWingCount][kWingSectionMax];
  std::memcpy(used, WingRebarUsed, sizeof used);
  Open(0, [](Dlg& d) {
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
  Open(0, [](Dlg& d) {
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
    Open(0, [&](Dlg& d) {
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
  Open(0, [](Dlg& d) {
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

TEST_F(WingUsedRebarDlgTest, OkWithoutChangesRecalculatesNothing) {
  EnterWings(StandardH11, 0.0);
  WingRebarSection used[kWingCount][kWingSectionMax];
  std::memcpy(used, WingRebarUsed, sizeof used);
  Open(0, [](Dlg& d) {
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(std::memcmp(used, WingRebarUsed, sizeof used), 0);
}

// A NEXCO wing without a haunch has no haunch-end row: its second row is the first check
// section, record 2.
TEST_F(WingUsedRebarDlgTest, NexcoWithoutHaunchSkipsTheHaunchEndRecord) {
  EnterWings(StandardNexco, 0.0);
  Open(0, [](Dlg& d) {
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

TEST_F(WingUsedRebarDlgTest, Layout) {
  EnterWings(StandardH11, 0.0);
  Open(0, [](Dlg& d) { CheckLayoutAndShoot(d, "wing-used-rebar"); });
  EnterWings(StandardNexco, 0.3);
  Open(0, [](Dlg& d) { CheckLayoutAndShoot(d, "wing-used-rebar-nexco"); });
}

}  // namespace
}  // namespace vek::test
