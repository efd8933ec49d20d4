/*
 * Tests the section-dimension dialog as RunDimBoxCommand opens it: what OK saves and derives into
 * DimBox, the earth-pressure record and the result flags, when it asks for change confirmation and
 * what each answer does, and which values it refuses. Every test goes through Run, which installs
 * a modal hook that plays the dialog through a callback and answers the confirmation dialog with a
 * chosen button. The hook is cleared after each run, so later dialogs fall back to the fixture's
 * default handling.
 */
#include "dialogs/box/SectionDimDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "model/LoadInput.h"
#include "model/SectionGeometry.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "platform/gui/QtBridge.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


// Fixture whose Run counts the change confirmations of one command run in confirmations, resetting
// the count first so each Run reports only its own.
class SectionDimDlgTest : public BoxDialogTest {
 protected:
  // Runs the dimension command; act works on the dialog, and the change confirmation is
  // answered by pressing confirmButton.
  int Run(std::function<void(CSectionDimDlg&)> act, int confirmButton = kIdOk) {
    confirmations = 0;
    // act and confirmButton are captured by copy, while confirmations is reached through this; the
    // hook returns kIdCancel for any other dialog, so nested dialogs close at once.
    SetModalHook([&, act, confirmButton](Dialog& d) {
      if (dynamic_cast<CChangeConfirmDlg*>(&d)) {
        ++confirmations;
        d.PressButton(confirmButton);
        return kIdCancel;
      }
      if (auto* dlg = dynamic_cast<CSectionDimDlg*>(&d)) act(*dlg);
      return kIdCancel;
    });
    const int result = RunDimBoxCommand(host);
    SetModalHook({});
    return result;
  }
  // Values sit in column 2 of the grid, and grid rows are numbered from 1 for the dimensions.
  static void SetRow(CSectionDimDlg& d, int row, const char* text) { d.Grid().Model().SetCellText(2, row, text); }
  static double RowValue(CSectionDimDlg& d, int row) { return std::atof(d.Grid().Model().CellText(2, row).c_str()); }
  int confirmations = 0;
};

// With no sample box entered, the first save asks nothing; the ten rows land in DimBox.Dim at the
// indices of index, so row 4 (0.35) goes to Dim[6] and row 5 (3.0) to Dim[3].
TEST_F(SectionDimDlgTest, NewBoxIsSavedWithoutConfirmationAndDerivesItsData) {
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.LongitudinalResultsValid = 1;
  const EarthPressureRecord earth = EarthPressure;
  const char* values[] = {"0.4", "2.5", "0.5", "0.35", "3.0", "0.45", "0.2", "0.2", "0.1", "0.1"};
  const int result = Run([&](CSectionDimDlg& d) {
    EXPECT_EQ(FromQString(d.Widget()->windowTitle()), "単連ボックスの断面寸法");
    EXPECT_FALSE(d.IsItemEnabled(IdcDimLink));
    for (int r = 1; r <= 10; ++r) SetRow(d, r, values[r - 1]);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(result, kIdOk);
  EXPECT_EQ(confirmations, 0);
  const int index[] = {0, 1, 2, 6, 3, 7, 10, 11, 12, 13};
  for (int r = 0; r < 10; ++r) EXPECT_DOUBLE_EQ(DimBox.Dim[index[r]], std::atof(values[r])) << r;
  // Axis span: 3.0 + (0.35 + 0.45) / 2; axis height: 2.5 + (0.4 + 0.5) / 2.
  EXPECT_NEAR(DimBox.AxisSpan[0], 3.4, 1e-12);
  EXPECT_NEAR(DimBox.AxisSpan[3], 2.95, 1e-12);
  // The earth-pressure record must stay byte for byte as it was, as the cover link is off for a
  // new box.
  EXPECT_EQ(std::memcmp(&earth, &EarthPressure, sizeof earth), 0);
  double faces[20];
  FacePositions(faces);
  // The first moment shift is taken from the first face position the section geometry computes.
  EXPECT_DOUBLE_EQ(DimBox.MomentShift[0], faces[0]);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);  // a project without a file
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
}

// The sample box opens with a 0.3 top slab under a 1.000 cover and a 0.900 fill; raising the slab
// to 0.400 keeps cover plus slab at 1.3, so the fill drops by the same 0.1 to 0.8.
TEST_F(SectionDimDlgTest, LinkedCoverFollowsTheTopSlab) {
  EnterSampleBox();
  DimBox.CoverLink = 1;
  Run([](CSectionDimDlg& d) {
    EXPECT_EQ(d.ItemText(IdcDimCoverText), "土かぶり厚：1.000");
    EXPECT_EQ(d.ItemText(IdcDimFillText), "連動は盛土厚(0.900)が調整されます。");
    SetRow(d, 1, "0.400");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(confirmations, 1);
  EXPECT_DOUBLE_EQ(DimBox.Dim[0], 0.4);
  EXPECT_NEAR(EarthPressure.FillThick, 0.8, 1e-12);
  EXPECT_NEAR(EarthPressure.CoverDepth + DimBox.Dim[0], 1.3, 1e-12);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// The refusal leaves both records untouched, so the slab stays at the sample's 0.3.
TEST_F(SectionDimDlgTest, LinkedTopSlabThickerThanCoverAndSlabIsRefused) {
  EnterSampleBox();
  DimBox.CoverLink = 1;
  const EarthPressureRecord earth = EarthPressure;
  Run([&](CSectionDimDlg& d) {
    SetRow(d, 1, "1.500");  // fill would be 1.3 - 0.1 - 1.5 < 0
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(boxes->Shown().back().caption, "寸法");
  });
  EXPECT_EQ(std::memcmp(&earth, &EarthPressure, sizeof earth), 0);
  EXPECT_DOUBLE_EQ(DimBox.Dim[0], 0.3);
}

// Cancel answers いいえ, while IdcRestore puts the opening 2.0 back into the grid; in neither case is
// anything saved or a result invalidated.
TEST_F(SectionDimDlgTest, ConfirmationAnswers) {
  EnterSampleBox();
  // いいえ: stays open with the typed value; 元に戻す: stays open with the opening value.
  Run([&](CSectionDimDlg& d) {
    SetRow(d, 2, "2.200");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_DOUBLE_EQ(RowValue(d, 2), 2.2);
  }, kIdCancel);
  Run([&](CSectionDimDlg& d) {
    SetRow(d, 2, "2.200");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_DOUBLE_EQ(RowValue(d, 2), 2.0);
  }, CChangeConfirmDlg::IdcRestore);
  EXPECT_DOUBLE_EQ(DimBox.Dim[1], 2.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// A change of the link alone needs no confirmation and keeps the results valid, the moment shifts
// and the bending check positions.
TEST_F(SectionDimDlgTest, OnlyTheLinkChangedKeepsShiftsAndCheckPositions) {
  EnterSampleBox();
  DimBox.CoverLink = 0;
  DimBox.MomentShift[0] = 0.123;
  cndC.BendPos[0] = 0.321;
  Run([](CSectionDimDlg& d) {
    d.SetCurrentItem(IdcDimLink, 1);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(confirmations, 0);
  EXPECT_EQ(DimBox.CoverLink, 1);
  EXPECT_DOUBLE_EQ(DimBox.MomentShift[0], 0.123);
  EXPECT_DOUBLE_EQ(cndC.BendPos[0], 0.321);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// Reset clears the grid (row 3 reads 0.0), but Cancel afterwards must leave both records byte for
// byte as they were.
TEST_F(SectionDimDlgTest, CancelAfterEditAndResetLeavesTheRecords) {
  EnterSampleBox();
  const DimBoxRecord before = DimBox;
  const EarthPressureRecord earth = EarthPressure;
  Run([](CSectionDimDlg& d) {
    SetRow(d, 1, "0.9");
    d.PressButton(IdcDimReset);
    EXPECT_DOUBLE_EQ(RowValue(d, 3), 0.0);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &DimBox, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&earth, &EarthPressure, sizeof earth), 0);
}

// focusRow is the grid row the dialog selects on refusal, which need not be the row edited.
struct RangeCase {
  const char* name;
  int cells;
  int row;
  const char* value;
  const char* message;
  const char* caption;
  int focusRow;
};

TEST_F(SectionDimDlgTest, ValuesOutsideTheirRangesAreRefusedWithTheRowSelected) {
  const RangeCase cases[] = {
      {"thickness below 0.01", 1, 1, "0.009", "Ｌ1の寸法を 0.010～99.999 の範囲で入力してください。", "寸法", 1},
      {"width above 99.999", 1, 5, "100.000", "Ｌ5の寸法を 0.010～99.999 の範囲で入力してください。", "寸法", 5},
      {"height sum", 1, 2, "99.500", "ﾎﾞｯｸｽ高の合計が 0.010～99.999 の範囲に収まるように入力してください。", "寸法", 1},
      {"width sum", 1, 5, "99.500", "ﾎﾞｯｸｽ幅の合計が 0.010～99.999 の範囲に収まるように入力してください。", "寸法", 4},
      {"one haunch leg", 1, 8, "0.000", "ﾊﾝﾁの入力が不正です。", "ハンチ", 7},
      {"vertical leg over half the height", 1, 9, "1.001", "Ｌ 9を 0.000～ 1.000の範囲で入力してください。", "ハンチ", 9},
      {"reset", 1, 0, nullptr, "Ｌ1の寸法を 0.010～99.999 の範囲で入力してください。", "寸法", 1},
  };
  for (const RangeCase& c : cases) {
    // Each case starts from reset input and the sample box, so an earlier case cannot carry a
    // value into the next.
    ResetAllInput(2);
    EnterSampleBox();
    boxes->Clear();
    Run([&](CSectionDimDlg& d) {
      if (c.value)
        SetRow(d, c.row, c.value);
      else
        d.PressButton(IdcDimReset);
      d.PressButton(IdcDimNext);
      EXPECT_FALSE(d.HasEnded()) << c.name;
      EXPECT_EQ(d.FocusItem(), IdcDimGrid) << c.name;
      EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, c.focusRow) << c.name;
    });
    ASSERT_FALSE(boxes->Shown().empty()) << c.name;
    EXPECT_EQ(boxes->Shown().back().text, c.message) << c.name;
    EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.name;
    EXPECT_TRUE(posted.empty()) << c.name;
  }
}

// Three cells of 2.0, 3.0 and 1.0: a side-wall haunch sits in cell 1 or cell 3, so its
// horizontal leg is limited by the smaller of those two (0.5), as is a middle-wall haunch.
TEST_F(SectionDimDlgTest, ThreeCellHaunchesAreLimitedByTheCellsBesideTheirWalls) {
  // Only the ten leading dimensions are written, giving the three cell widths 2.0, 3.0 and 1.0 the
  // test relies on.
  DesignCond.CellCount = 3;
  const double dims[kDimCount] = {0.3, 2.0, 0.3, 2.0, 3.0, 1.0, 0.3, 0.3, 0.3, 0.3};
  std::memcpy(DimBox.Dim, dims, sizeof dims);
  struct Case {
    int row;  // the horizontal leg row; the vertical leg is row - 1
    const char* value;
    bool accepted;
  } cases[] = {{12, "0.500", true}, {12, "0.510", false}, {18, "0.510", false},
               {14, "0.500", true}, {14, "0.510", false}, {16, "0.510", false}};
  for (const Case& c : cases) {
    boxes->Clear();
    // An accepted case saves, so DimBox is put back after each case to keep the widths the next
    // case expects.
    DimBoxRecord kept = DimBox;
    Run([&](CSectionDimDlg& d) {
      SetRow(d, c.row - 1, "0.200");
      SetRow(d, c.row, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.row << " " << c.value;
    });
    if (!c.accepted) {
      char expected[80];
      // The row number is printed two wide, so row 12 gives "Ｌ12を 0.000～ 0.500...".
      std::snprintf(expected, sizeof expected, "Ｌ%2dを 0.000～ 0.500の範囲で入力してください。", c.row);
      EXPECT_EQ(boxes->LastText(), expected);
    }
    DimBox = kept;
  }
}

// Next goes to the approach slab when it is on, else to silo pressure when that is on, else by
// support type 0, 1 and 2 to the direct foundation, ground spring or support spring; Prev always
// posts the design conditions.
TEST_F(SectionDimDlgTest, PreviousAndNextFollowTheSavedConditions) {
  struct Case {
    int approach, silo, support;
    int next;
  } cases[] = {{1, 0, 0, boxcmd::kApproachSlab},
               {0, 1, 2, boxcmd::kSiloPressure},
               {0, 0, 0, boxcmd::kDirectFound},
               {0, 0, 1, boxcmd::kGroundSpring},
               {0, 0, 2, boxcmd::kSupportSpring}};
  for (const Case& c : cases) {
    EnterSampleBox();
    DesignCond.ApproachSlabOn = c.approach;
    DesignCond.SiloPressureOn = c.silo;
    DesignCond.SupportType = c.support;
    posted.clear();
    Run([](CSectionDimDlg& d) { d.PressButton(IdcDimNext); });
    EXPECT_EQ(posted, std::vector<int>{c.next});
  }
  posted.clear();
  Run([](CSectionDimDlg& d) { d.PressButton(IdcDimPrev); });
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kDesignCond});
}

// A label click carries the label id, and IdcDimLabels1 + 4 selects row 5; moving in the grid
// lights the label of the new row and changes the hint to that row's range.
TEST_F(SectionDimDlgTest, RowsLightTheirLabelsAndLabelsSelectTheirRows) {
  EnterSampleBox();
  Run([](CSectionDimDlg& d) {
    d.SendMessage(UM_LABELCLICK, IdcDimLabels1 + 4, 0);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, 5);
    EXPECT_EQ(d.HighlightedRow(), 5);
    d.Grid().Controller().GoToCell(2, 8);
    EXPECT_EQ(d.HighlightedRow(), 8);
    EXPECT_EQ(d.HintText(), "ﾊﾝﾁ長を 0.000～(各内空高 or幅) / 2 の範囲で入力してください。");
    d.Grid().Controller().GoToCell(2, 2);
    EXPECT_EQ(d.HintText(), "ﾎﾞｯｸｽ高を 0.010～99.999の範囲で入力してください。");
  });
}

// Under this body standard a 6.600 inner width asks a question that 6.500 does not; answering いいえ
// keeps the dialog open, and no message box appears at all when it is not asked.
TEST_F(SectionDimDlgTest, ConventionalCulvertWidthQuestion) {
  EnterSampleBox();
  DesignCond.BodyStandard = 4;
  struct Case {
    const char* width;
    bool asked;
  } cases[] = {{"6.500", false}, {"6.600", true}};
  for (const Case& c : cases) {
    boxes->Clear();
    boxes->Answer("いいえ");
    Run([&](CSectionDimDlg& d) {
      SetRow(d, 5, c.width);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), !c.asked);
    });
    if (c.asked)
      EXPECT_EQ(boxes->LastText(),
                "内空幅6.5ｍ,内空高は5.0ｍを超えているので従来型カルバートの適用外になりますがよろしいですか");
    else
      EXPECT_TRUE(boxes->Shown().empty());
  }
}

}  // namespace
}  // namespace vek::test
