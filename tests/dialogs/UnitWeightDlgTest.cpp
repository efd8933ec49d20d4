/*
 * Runs the unit-weight dialog through RunUnitWeightCommand, whose five edits IdcWeightFirst + i
 * hold MatUnitWeight.Gamma[i]. The tests check each field's range message and caption, and that a
 * refused OK leaves the record byte-identical. They also check which result flags each field
 * clears, the standard's reset defaults, the hint and the screen chain.
 */
#include "dialogs/box/UnitWeightDlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "model/MaterialRecords.h"

namespace vek::test {
namespace {


class UnitWeightDlgTest : public BoxDialogTest {
 protected:
  // Focuses the edit before setting its text, as typing into it would.
  static void Type(CUnitWeightDlg& d, int i, const char* text) {
    d.SetFocusItem(IdcWeightFirst + i);
    d.SetItemText(IdcWeightFirst + i, text);
  }
};

TEST_F(UnitWeightDlgTest, ValuesJustOutsideTheRangesAreRefusedWithTheirMessageAndFocus) {
  struct Case {
    int units, field;
    const char* value;
    bool accepted;
    const char* message;
  } cases[] = {
      {0, 3, "9.99", false, "10.00～40.00の範囲で入力してください。"},
      {0, 3, "10.00", true, nullptr},
      {0, 0, "30.01", false, " 0.01～30.00の範囲で入力してください。"},
      {1, 4, "2.01", false, " 0.50～ 2.00の範囲で入力してください。"},
      {1, 4, "0.49", false, " 0.50～ 2.00の範囲で入力してください。"},
      {1, 2, "3.00", true, nullptr},
  };
  // Message box captions, indexed by field.
  const char* captions[] = {"舗装部", "土(地下水位以上)", "土(地下水位以下)", "鉄筋ｺﾝｸﾘｰﾄ", "水"};
  for (const Case& c : cases) {
    // Unit system 1 labels the fields tf/m^3 and narrows field 4 to 0.50–2.00; field 0's limit
    // 30.00 and field 3's 10.00–40.00 are checked in unit system 0.
    ResetAllInput(2);
    DesignCond.UnitSystem = c.units;
    InitMatUnitWeight(MatUnitWeight);
    const MatUnitWeightRecord before = MatUnitWeight;
    boxes->Clear();
    RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [&](CUnitWeightDlg& d) {
      if (c.units == 1) { EXPECT_EQ(d.ItemText(IdcWeightUnitFirst), "tf/m^3"); }
      Type(d, c.field, c.value);
      // Focus moves to Next before OK, so focus back on the field after a refusal comes from the
      // check.
      d.SetFocusItem(IdcWeightNext);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.value;
      if (!c.accepted) { EXPECT_EQ(d.FocusItem(), IdcWeightFirst + c.field) << c.value; }
    });
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(MatUnitWeight.Gamma[c.field], std::atof(c.value));
    } else {
      // A refusal stores nothing: the whole record compares equal byte for byte.
      EXPECT_EQ(std::memcmp(&before, &MatUnitWeight, sizeof before), 0);
      ASSERT_FALSE(boxes->Shown().empty());
      EXPECT_EQ(boxes->Shown().back().text, c.message) << c.value;
      EXPECT_EQ(boxes->Shown().back().caption, captions[c.field]);
    }
  }
}

TEST_F(UnitWeightDlgTest, SoilAboveGroundwaterAlsoInvalidatesTheLongitudinalResults) {
  struct Case {
    int field;
    const char* value;
    int longitudinalValid;
  } cases[] = {{0, "7.77", 1}, {1, "7.77", 0}, {2, "7.77", 1}, {3, "27.77", 1}, {4, "7.77", 1}};
  // Only field 1 also clears LongitudinalResultsValid; every field clears BoxResultsValid and none
  // touches WingResultsValid. The value 27.77 keeps field 3 inside 10.00–40.00.
  for (const Case& c : cases) {
    SetAllResultsValid();
    RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [&](CUnitWeightDlg& d) {
      Type(d, c.field, c.value);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(ResultFlags.BoxResultsValid, 0) << c.field;
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, c.longitudinalValid) << c.field;
    EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  }
}

TEST_F(UnitWeightDlgTest, ResetGivesTheStandardsDefaultsAndOkOnDefaultsInvalidatesNothing) {
  DesignCond.BodyStandard = StandardNexco;
  InitMatUnitWeight(MatUnitWeight);
  SetAllResultsValid();
  MatUnitWeightRecord before = MatUnitWeight;
  RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [](CUnitWeightDlg& d) {
    // Under NEXCO, a reset on the standard's defaults and then OK changes nothing, so results stay
    // valid and the record is unchanged.
    d.PressButton(IdcWeightReset);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(std::memcmp(&before, &MatUnitWeight, sizeof before), 0);

  MatUnitWeight.Gamma[1] = 15.0;
  MatUnitWeight.Gamma[2] = 8.0;
  RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [](CUnitWeightDlg& d) {
    // Reset shows 19.00 and 10.00 in the dialog; Cancel then keeps the stored 15.0.
    d.PressButton(IdcWeightReset);
    EXPECT_EQ(d.ItemText(IdcWeightFirst + 1), "19.00");
    EXPECT_EQ(d.ItemText(IdcWeightFirst + 2), "10.00");
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(MatUnitWeight.Gamma[1], 15.0);
}

TEST_F(UnitWeightDlgTest, ChainAndHints) {
  RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [](CUnitWeightDlg& d) {
    d.SetFocusItem(IdcWeightFirst + 3);
    EXPECT_EQ(d.HintText(), "ＲＣの単重を 10.00～40.00 の範囲で入力してください。");
    // Prev posts kAllowStress and Next posts kRebarArrange.
    d.PressButton(IdcWeightPrev);
  });
  RunDialog<CUnitWeightDlg>(RunUnitWeightCommand, [](CUnitWeightDlg& d) { d.PressButton(IdcWeightNext); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kAllowStress, boxcmd::kRebarArrange}));
}

}  // namespace
}  // namespace vek::test
