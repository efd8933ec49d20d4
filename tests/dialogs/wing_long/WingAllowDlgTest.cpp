/*
 * Tests the wing allowable-stress dialog through RunDialog and the wing command, checking the
 * combo items, the stored WingAllow values, the boxes shown and the commands posted. One test runs
 * the dialog twice in a row: a refused Next must store and post nothing, while an accepted change
 * must store, invalidate the wing results and post the shape command. Type focuses a field before
 * typing into it, as a user would.
 */
#include "dialogs/wing_long/WingAllowDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../DialogTestSupport.h"
#include "WingDialogShots.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/MaterialRecords.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {


class WingAllowDlgTest : public BoxDialogTest {
 protected:
  // Focus is set first so that checks which return focus to a field see it as the field being
  // edited.
  static void Type(CWingAllowStressDlg& d, int id, const char* text) {
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

// The presets offered and the values they fill both follow the wing standard, whatever
// the box standard is.
TEST_F(WingAllowDlgTest, PresetsAndTheirValuesFollowTheWingStandard) {
  struct Case {
    int body, wing, units, index;
    std::vector<std::string> items;
    double sck, sca, tau;
  } cases[] = {
      {StandardH11, StandardNexco, UnitsSI, 1, {"24.0", "30.0"}, 30.0, 10.0, 0.25},
      {StandardNexco, StandardH11, UnitsSI, 0, {"21.0", "24.0", "27.0", "30.0", "35.0", "40.0"}, 21.0, 7.0, 0.36},
      {StandardH11, StandardH21, UnitsConventional, 6,
       {"210.0", "240.0", "270.0", "300.0", "360.0", "400.0", "500.0"}, 500.0, 160.0, 2.7},
  };
  // Each case resets the input and sets both standards and the units, so the preset list depends
  // only on this case; the chosen preset must fill the σck, σca and τa values.
  for (const Case& c : cases) {
    ResetAllInput(2);
    DesignCond.BodyStandard = c.body;
    DesignCond.WingStandard = c.wing;
    DesignCond.UnitSystem = c.units;
    InitWingAllow(WingAllow, 0);
    RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [&](CWingAllowStressDlg& d) {
      std::vector<std::string> items;
      for (int i = 0; i < d.ItemCount(IdcWingAllowSck); ++i) items.push_back(d.ItemString(IdcWingAllowSck, i));
      EXPECT_EQ(items, c.items);
      Choose(d, IdcWingAllowSck, c.index);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded());
    });
    // With the wing standard set to Nexco, preset 1, 30.0, gives σca 10.0 and τa 0.25, whatever
    // the box standard.
    EXPECT_DOUBLE_EQ(WingAllow.Value[WingSigmaCk], c.sck) << c.wing;
    EXPECT_DOUBLE_EQ(WingAllow.Value[WingSigmaCa], c.sca) << c.wing;
    EXPECT_DOUBLE_EQ(WingAllow.Value[WingTauA], c.tau) << c.wing;
  }
}

TEST_F(WingAllowDlgTest, AnchorageOfZeroIsRefusedAndWindOfZeroAccepted) {
  InitWingAllow(WingAllow, 0);
  const WingAllowRecord before = WingAllow;
  RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [](CWingAllowStressDlg& d) {
    // An anchorage σsa of zero is refused on Next: the dialog stays open with focus back on that
    // field.
    Type(d, IdcWingAllowSsaAnchor, "0");
    d.PressButton(IdcWingAllowNext);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.FocusItem(), IdcWingAllowSsaAnchor);
  });
  // The record is unchanged byte for byte, and nothing was posted.
  EXPECT_EQ(std::memcmp(&before, &WingAllow, sizeof before), 0);
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown().back().caption, "許容引張応力度");
  EXPECT_TRUE(posted.empty());
  SetAllResultsValid();
  RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [](CWingAllowStressDlg& d) {
    // A wind σsa of zero is accepted: Next ends the dialog, stores the zero, invalidates the wing
    // results and posts the shape screen.
    Type(d, IdcWingAllowSsaWind, "0");
    d.PressButton(IdcWingAllowNext);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(WingAllow.Value[WingSigmaSaWind], 0.0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
  EXPECT_EQ(posted, (std::vector<int>{wingcmd::kShape}));
}

TEST_F(WingAllowDlgTest, OkWithoutChangeKeepsTheResultsAndResetTakesTheBoxValues) {
  InitWingAllow(WingAllow, 2);
  SetAllResultsValid();
  // OK without any change must leave the wing results valid.
  RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [](CWingAllowStressDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  // The box allowables Reset must take: σck 27.0, σca 9.5, lap σsa 180.0 for the anchorage field
  // and σsa 160.0 for the wind field.
  AllowStress.Sck = 27.0;
  AllowStress.SigCa = 9.5;
  AllowStress.TauA1 = 0.23;
  AllowStress.N = 15.0;
  AllowStress.PerMember = 0;
  AllowStress.SigSa = 160.0;
  AllowStress.SigSaLap = 180.0;
  RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [](CWingAllowStressDlg& d) {
    d.PressButton(IdcWingAllowReset);
    EXPECT_EQ(d.ItemText(IdcWingAllowSck), "27.0");
    EXPECT_EQ(d.ItemText(IdcWingAllowSsaAnchor), "180.0");
    // σca is shown with two decimals, the other fields with one.
    EXPECT_EQ(d.ItemText(IdcWingAllowSca), "9.50");
    EXPECT_EQ(d.ItemText(IdcWingAllowSsaWind), "160.0");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_DOUBLE_EQ(WingAllow.Value[WingSigmaCa], 9.5);  // not refilled from the preset matching 27.0
  EXPECT_DOUBLE_EQ(WingAllow.Value[WingSigmaSaAnchor], 180.0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

TEST_F(WingAllowDlgTest, Layout) {
  // Conventional units change the preset list and the formats captured in the shot.
  DesignCond.UnitSystem = UnitsConventional;
  InitWingAllow(WingAllow, 0);
  RunDialog<CWingAllowStressDlg>(RunWingAllowCommand, [](CWingAllowStressDlg& d) { CheckLayoutAndShoot(d, "wing-allowable-stresses"); });
}

}  // namespace
}  // namespace vek::test
