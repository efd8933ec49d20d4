// A user enters four wing walls and the longitudinal data through their dialogs, calculates
// both and reads the results in the result dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/VekApp.h"
#include "calc/longitudinal/Longitudinal.h"
#include "calc/wing/WingResults.h"
#include "dialogs/wing_long/LongCondDlg.h"
#include "dialogs/wing_long/LongLoadDlg.h"
#include "dialogs/wing_long/LongRebarDlg.h"
#include "dialogs/wing_long/LongResultDlg.h"
#include "dialogs/wing_long/WingAllowDlg.h"
#include "dialogs/wing_long/WingCondDlg.h"
#include "dialogs/wing_long/WingShapeDlg.h"
#include "dialogs/wing_long/WingStressDlg.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {

// printf of one number; a number that shows only zeros shows no minus sign (its place in a
// padded field stays blank).
std::string Fixed(const char* format, double v) {
  // Formats v with the printf format into a fixed buffer and drops a minus sign that stands before
  // an all-zero number, so the expected text matches the text the result dialogs show.
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  std::string s = text;
  const std::size_t minus = s.find('-');
  // No digit from 1 to 9 means every digit shown is zero. For example, "%.3f" of -0.0004 gives
  // "-0.000", which becomes "0.000".
  if (minus != std::string::npos && s.find_first_of("123456789") == std::string::npos) {
    // A minus sign past the first character sits in a padded field. For example, "%10.2lf" of
    // -0.001 gives "     -0.00", and a blank in place of the sign keeps the field ten characters
    // wide.
    if (minus > 0)
      s[minus] = ' ';
    else
      s.erase(0, 1);
  }
  return s;
}

// Each test starts the program with a new document and a fixed box, then drives the wing and
// longitudinal commands through their dialogs with Run.
class WingLongEndToEndTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    frame_ = StartVek({});
    // The box dimensions are written after the new document is made, so they are the values
    // UpdateAxisSpans reads.
    ASSERT_TRUE(frame_->Document().OnNewDocument());
    // A one-cell box 3 x 3 m with 0.4 m members; its own input is covered elsewhere.
    const double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};
    for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
    UpdateAxisSpans(DimBox, 1);
  }
  void TearDown() override {
    // The hook is cleared before the frame is destroyed, so no dialog opened later reaches a
    // lambda from a finished test.
    SetModalHook({});
    frame_.reset();
    ShellTest::TearDown();
  }
  // Runs command id with hook answering the dialogs, following the commands they post.
  std::vector<std::string> Run(int id, std::function<void(Dialog&)> hook) {
    // Collects the window titles in the order the dialogs open, so a test can check the whole
    // chain of screens.
    std::vector<std::string> opened;
    SetModalHook([&](Dialog& d) {
      opened.push_back(FromQString(d.Widget()->windowTitle()));
      hook(d);
      return kIdCancel;
    });
    frame_->InvokeCommand(id);
    // A dialog ended with a Next button posts the command of the next dialog. Each round of
    // dispatching opens at most one more dialog through the hook, and eight rounds cover every
    // chain these tests run.
    for (int i = 0; i < 8; ++i) DispatchPostedMessages();
    // The hook refers to the local opened and to hook, so it must be removed before they go out of
    // scope.
    SetModalHook({});
    return opened;
  }
  std::unique_ptr<CMainFrame> frame_;
};

TEST_F(WingLongEndToEndTest, FourWingsAndTheLongitudinalDataAreEnteredCalculatedAndRead) {
  MessageBoxRecorder boxes;
  // Wings: conditions and allowables as offered, then the shape of each of the four wings.
  const char* shape[] = {"3.800", "2.500", "1.000", "0.300", "0.000", "2.000", "1.500", "0.400", "0.100", "0.000"};
  const std::vector<std::string> wingScreens = Run(kCmdWingCond, [&](Dialog& d) {
    if (auto* dlg = dynamic_cast<CWingCondDlg*>(&d)) {
      dlg->PressButton(IdcWingCondNext);
    } else if (auto* dlg = dynamic_cast<CWingAllowStressDlg*>(&d)) {
      dlg->PressButton(IdcWingAllowNext);
    } else if (auto* dlg = dynamic_cast<CWingShapeDlg*>(&d)) {
      // The shape grid has ten rows, one for each entry of shape, entered in column 2.
      ASSERT_EQ(dlg->RowCount(), 10);
      for (int w = 0; w < kWingCount; ++w) {
        dlg->ClickTab(IdcShapeTab, w);
        for (int r = 1; r <= 10; ++r) dlg->Grid().Model().SetCellText(2, r, shape[r - 1]);
        // Each of the four wing tabs gets the same shape and is marked as used.
        dlg->SetItemCheck(IdcShapeUse, 1);
      }
      dlg->PressButton(kIdOk);
      EXPECT_TRUE(dlg->HasEnded());
    }
  });
  // The dialogs open in the order conditions, allowable stresses, shape.
  ASSERT_GE(wingScreens.size(), 3u);
  EXPECT_EQ(wingScreens[2], "カルバートウィングの形状");
  for (int w = 0; w < kWingCount; ++w) {
    // Row 2 of shape is "2.500", which becomes H1 = 2.5, and row 7 is "1.500", which becomes Lb =
    // 1.5.
    EXPECT_DOUBLE_EQ(DimWing[w].Dim[WingH1], 2.5) << w;
    EXPECT_DOUBLE_EQ(DimWing[w].Dim[WingLb], 1.5) << w;
  }

  ASSERT_TRUE(frame_->IsCommandAvailable(kCmdWingCalcAuto));
  boxes.Clear();
  frame_->InvokeCommand(kCmdWingCalcAuto);
  DispatchPostedMessages();
  // A calculation that shows any message box fails the test and names the box.
  for (const MessageBoxRecord& box : boxes.Shown()) ADD_FAILURE() << box.caption << ": " << box.text;
  ASSERT_EQ(ResultFlags.WingResultsValid, 1);
  ASSERT_TRUE(frame_->IsCommandAvailable(kCmdWingResultNormal));
  bool read = false;
  Run(kCmdWingResultNormal, [&](Dialog& d) {
    auto* dlg = dynamic_cast<CWingStressDlg*>(&d);
    ASSERT_NE(dlg, nullptr);
    // Tab k of the stress dialog shows wing k, so WingForceResult[tab] is the wing on screen.
    ASSERT_EQ(dlg->Wings(), (std::vector<int>{0, 1, 2, 3}));
    for (int tab = 0; tab < 4; ++tab) {
      dlg->ClickTab(IdcStressTab, tab);
      const double m = WingForceResult[tab][0].M;
      EXPECT_GT(std::fabs(m), 0.0) << tab;
      // Column 3 of the row titled with the bending moment must show the root moment to three
      // decimals, signed as Fixed prints it.
      EXPECT_EQ(dlg->Grid().Model().CellText(3, dlg->RowOf("曲げﾓｰﾒﾝﾄ")), Fixed("%.3f", m)) << tab;
    }
    // The four wings have the same shape and conditions, so the same root moment.
    EXPECT_DOUBLE_EQ(WingForceResult[3][0].M, WingForceResult[0][0].M);
    read = true;
  });
  EXPECT_TRUE(read);

  // Longitudinal: a 20 m block on springs under a level cover of 1.5 m, then one
  // concentrated load at mid-length, then the bars as offered.
  const std::vector<std::string> longScreens = Run(kCmdLongCond, [&](Dialog& d) {
    if (auto* dlg = dynamic_cast<CLongCondDlg*>(&d)) {
      // Row 3 holds the block's length, 20 m, and its spring value.
      dlg->BlockGrid().Grid().Model().SetCellText(1, 3, "20.000");
      dlg->BlockGrid().Grid().Model().SetCellText(2, 3, "50000.00");
      LongCountGrid& cover = dlg->CoverGrid();
      // Focus, text and the edit-leave message in this order make the dialog take the count of 2.
      // Only then does the cover grid have the second row written at FirstRow() + 1.
      dlg->SetFocusItem(IdcLongCoverCount);
      dlg->SetItemText(IdcLongCoverCount, "2");
      dlg->SendMessage(UM_EDITLEAVE, IdcLongCoverCount, kIdOk);
      cover.Grid().Model().SetCellText(1, cover.FirstRow(), "0.000");
      cover.Grid().Model().SetCellText(2, cover.FirstRow(), "1.500");
      cover.Grid().Model().SetCellText(1, cover.FirstRow() + 1, "20.000");
      cover.Grid().Model().SetCellText(2, cover.FirstRow() + 1, "1.500");
      // With the arbitrary-load box checked, Next opens the load dialog before the bar dialog, as
      // the expected titles below show.
      dlg->SetItemCheck(IdcLongArbLoad, 1);
      dlg->PressButton(IdcLongNext);
      EXPECT_TRUE(dlg->HasEnded());
    } else if (auto* dlg = dynamic_cast<CLongLoadDlg*>(&d)) {
      dlg->SetFocusItem(IdcLoadCount);
      dlg->SetItemText(IdcLoadCount, "1");
      dlg->SendMessage(UM_EDITLEAVE, IdcLoadCount, kIdOk);
      LongCountGrid& g = dlg->LoadGrid();
      // One load at 10 m, mid-length of the 20 m block, with a value of 100 in the third column.
      const char* load[] = {"10.000", "0.000", "100.00", "0.00"};
      for (int c = 0; c < 4; ++c) g.Grid().Model().SetCellText(c + 1, g.FirstRow(), load[c]);
      dlg->PressButton(IdcLoadNext);
      EXPECT_TRUE(dlg->HasEnded());
    } else if (auto* dlg = dynamic_cast<CLongRebarDlg*>(&d)) {
      dlg->PressButton(kIdOk);
      EXPECT_TRUE(dlg->HasEnded());
    }
  });
  EXPECT_EQ(longScreens, (std::vector<std::string>{"設計条件", "任意荷重", "鉄筋データ"}));
  EXPECT_DOUBLE_EQ(LongData.BlockLength[0], 20.0);
  EXPECT_EQ(LongData.CoverPointCount, 2);
  EXPECT_EQ(LongData.ArbLoadCount, 1);

  ASSERT_TRUE(frame_->IsCommandAvailable(kCmdLongCalc));
  boxes.Clear();
  frame_->InvokeCommand(kCmdLongCalc);
  DispatchPostedMessages();
  for (const MessageBoxRecord& box : boxes.Shown()) ADD_FAILURE() << box.caption << ": " << box.text;
  ASSERT_EQ(ResultFlags.LongitudinalResultsValid, 1);
  ASSERT_TRUE(frame_->IsCommandAvailable(kCmdLongResult));
  read = false;
  Run(kCmdLongResult, [&](Dialog& d) {
    auto* dlg = dynamic_cast<CLongResultDlg*>(&d);
    ASSERT_NE(dlg, nullptr);
    // The result rows follow the dimension rows. Row n + 1 holds the maximum and minimum moment in
    // columns 4 and 5, and row n + 12 holds the maximum concrete stress in column 4.
    const int n = dlg->DimensionRows();
    const CellGridModel& m = dlg->Grid().Model();
    EXPECT_EQ(m.CellText(4, n + 1), Fixed("%10.2lf", LongResult.MomentMax));
    EXPECT_EQ(m.CellText(5, n + 1), Fixed("%10.2lf", LongResult.MomentMin));
    EXPECT_EQ(m.CellText(4, n + 12), Fixed("%10.2lf", LongResult.ConcreteStressMax));
    read = true;
  });
  EXPECT_TRUE(read);
  // The load at mid-length sags the beam there.
  EXPECT_GT(LongResult.MomentMax, 0.0);
}

}  // namespace
}  // namespace vek::test
