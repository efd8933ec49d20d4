/*
 * Tests the earth pressure dialog, opened through RunEarthPressureCommand. When the focus leaves
 * the pavement or fill edit, the dialog shows their sum as the cover. On OK it checks ranges that
 * depend on unit system, body standard and entry method, and it names each refused value in a
 * message box caption and puts the focus back on that edit. An accepted OK stores the record,
 * including Ka derived from phi. It also asks whether to copy the summed surcharge to the approach
 * slabs and invalidates results only when something really changes. Prev and Next post the support
 * dialog for the project's support type and the allowable stress command.
 */
#include "dialogs/box/EarthPressureDlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "model/ApproachSlab.h"
#include "model/LoadInput.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


class EarthPressureDlgTest : public BoxDialogTest {
 protected:
  // The focus is set before the text, so a later SetFocusItem elsewhere counts as leaving this
  // edit, which is what updates the cover.
  static void Type(CEarthPressureDlg& d, int id, const char* text) {
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
};

TEST_F(EarthPressureDlgTest, LeavingTheFillShowsTheCoverAndOkStoresKa) {
  EnterSampleBox();
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    Type(d, IdcEarthPavement, "0.2");
    Type(d, IdcEarthFill, "1.3");
    d.SetFocusItem(IdcEarthKol1);
    // The cover is updated through a posted message, so the queue is run before the cover text is
    // read.
    DispatchPostedMessages();
    EXPECT_EQ(d.ItemText(IdcEarthCover), "1.500");
    Type(d, IdcEarthPhi, "30.0");
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(EarthPressure.CoverDepth, 1.5);
  // Ka = tan^2(45 - 30/2) = tan^2(30) = 1/3.
  EXPECT_NEAR(EarthPressure.Ka, 1.0 / 3.0, 1e-12);
  // The cover and Ka changed, so box results are invalid.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);  // no regeneration asked for
}

TEST_F(EarthPressureDlgTest, RangesPerUnitSystemAndEntryMethod) {
  // units, standard and alphaMethod go into UnitSystem, BodyStandard and VertCoefMethod before the
  // dialog opens; caption is the expected message caption, null when the value is accepted.
  struct Case {
    const char* name;
    int units, standard, alphaMethod;
    int id;
    const char* value;
    bool accepted;
    const char* caption;
  } cases[] = {
      {"surcharge SI", 0, 0, 0, IdcEarthSnow, "200.001", false, "雪荷重"},
      {"surcharge SI max", 0, 0, 0, IdcEarthSnow, "200.000", true, nullptr},
      {"surcharge conventional", 1, 0, 0, IdcEarthOther, "20.001", false, "その他の荷重"},
      {"pavement", 0, 0, 0, IdcEarthPavement, "99.901", false, "舗装厚"},
      {"phi", 0, 0, 0, IdcEarthPhi, "40.1", false, "土のせん断抵抗角"},
      {"alpha entered", 0, 0, 1, IdcEarthAlpha, "3.001", false, "鉛直土圧係数"},
      {"alpha by guideline", 0, 0, 0, IdcEarthAlpha, "3.001", true, nullptr},
      {"case 2 not NEXCO", 0, 0, 0, IdcEarthKol2, "1.01", true, nullptr},
      {"case 2 NEXCO", 0, 2, 0, IdcEarthKol2, "1.01", false, "水平土圧係数ｹｰｽ２（左）"},
  };
  // Each case starts from reset input, so the limits seen are those of that case's settings alone.
  for (const Case& c : cases) {
    ResetAllInput(2);
    DesignCond.UnitSystem = c.units;
    DesignCond.BodyStandard = c.standard;
    EarthPressure.VertCoefMethod = c.alphaMethod;
    // Snapshot for the byte-for-byte check that a refusal stores nothing, and for the alpha check.
    const EarthPressureRecord before = EarthPressure;
    boxes->Clear();
    RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [&](CEarthPressureDlg& d) {
      d.SetItemText(c.id, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.name;
      if (!c.accepted) { EXPECT_EQ(d.FocusItem(), c.id) << c.name; }
    });
    if (c.accepted) {
      EXPECT_TRUE(boxes->Shown().empty()) << c.name;
      // With alpha by guideline the typed alpha is not range-checked or stored, so VertCoef keeps
      // its earlier value.
      if (c.id == IdcEarthAlpha) { EXPECT_DOUBLE_EQ(EarthPressure.VertCoef, before.VertCoef) << c.name; }
    } else {
      ASSERT_FALSE(boxes->Shown().empty()) << c.name;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.name;
      EXPECT_EQ(std::memcmp(&before, &EarthPressure, sizeof before), 0) << c.name;
    }
  }
}

// 50.000 + 50.000 gives a cover of 100.000, over its range. The cover edit only shows a sum, so
// the refusal puts the focus on the fill.
TEST_F(EarthPressureDlgTest, CoverOverItsRangeSendsTheUserToTheFill) {
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    d.SetItemText(IdcEarthPavement, "50.000");
    d.SetItemText(IdcEarthFill, "50.000");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(d.FocusItem(), IdcEarthFill);
  });
  EXPECT_EQ(boxes->Shown().back().caption, "土かぶり厚");
}

// At reset the alpha and impact edits are disabled; choosing index 1 in their method combo enables
// them, and index 0 disables them again. Case 2 stays disabled because BodyStandard is not 2.
TEST_F(EarthPressureDlgTest, MethodCombosEnableTheirValues) {
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    EXPECT_FALSE(d.IsItemEnabled(IdcEarthAlpha));
    Choose(d, IdcEarthAlphaMethod, 1);
    EXPECT_TRUE(d.IsItemEnabled(IdcEarthAlpha));
    Choose(d, IdcEarthImpactMethod, 1);
    EXPECT_TRUE(d.IsItemEnabled(IdcEarthImpact));
    Choose(d, IdcEarthImpactMethod, 0);
    EXPECT_FALSE(d.IsItemEnabled(IdcEarthImpact));
    EXPECT_FALSE(d.IsItemEnabled(IdcEarthKol2));  // not NEXCO
  });
}

// With approach slabs on, every OK asks whether to copy. The copy puts 1.0 + 3.5 = 4.5 into both
// slabs. The first copy changes the slabs from their reset values and so invalidates box results;
// the second writes the same 4.5 and leaves them valid.
TEST_F(EarthPressureDlgTest, SurchargeCopyAsksOnEverySaveAndInvalidatesWhatItChanges) {
  EnterSampleBox();
  DesignCond.ApproachSlabOn = 1;
  InitApproachSlab(ApproachSlab[0], kApproachSlabReset);
  InitApproachSlab(ApproachSlab[1], kApproachSlabReset);
  EarthPressure.Surcharge[0] = 1.0;
  EarthPressure.Surcharge[1] = 3.5;
  // Nothing changed in the dialog, but the copy changes the slabs' surcharge.
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) { d.PressButton(kIdOk); });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "上載荷重の合計を踏掛版の設計に使用する上載荷重にコピーしますか？　");
  EXPECT_DOUBLE_EQ(ApproachSlab[0].Surcharge, 4.5);
  EXPECT_DOUBLE_EQ(ApproachSlab[1].Surcharge, 4.5);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  // Asked again; the same values change nothing.
  SetAllResultsValid();
  boxes->Clear();
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  // Cancel copies nothing.
  boxes->Clear();
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    d.SetItemText(IdcEarthSnow, "2.000");
    d.PressButton(kIdCancel);
  });
  // Cancel copies nothing, even after the snow load was typed.
  EXPECT_DOUBLE_EQ(ApproachSlab[0].Surcharge, 4.5);
}

// With a host path and RegenOnShapeChange 0, changing only a coefficient leaves LiveLoadManual at
// 0, while changing the fill, and so the cover, sets it to 1.
TEST_F(EarthPressureDlgTest, CoverChangeRegeneratesLiveLoadsOnlyWhenAskedAndOnlyForThicknesses) {
  EnterSampleBox();
  host.hasPath = true;
  LoadCase.RegenOnShapeChange = 0;
  LoadCase.LiveLoadManual = 0;
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    d.SetItemText(IdcEarthKol1, "0.40");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.LiveLoadManual, 0);
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    d.SetItemText(IdcEarthFill, "1.200");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);
}

TEST_F(EarthPressureDlgTest, PreviousIsTheSupportDialogAndNextTheAllowableStresses) {
  for (int support : {0, 1, 2}) {
    DesignCond.SupportType = support;
    // posted accumulates across runs, so it is cleared before each navigation.
    posted.clear();
    RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) { d.PressButton(IdcEarthPrev); });
    EXPECT_EQ(posted, std::vector<int>{boxcmd::SupportDialogCommand(support)});
  }
  posted.clear();
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) { d.PressButton(IdcEarthNext); });
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kAllowStress});
}

// The loading is drawn around a box of the project's own cells, one picture per cell count,
// each a file of its own.
TEST_F(EarthPressureDlgTest, PictureShowsTheProjectsCells) {
  // The three ids are the pictures for one, two and three cells; EarthPressurePictureId must clamp
  // 0 and 4 cells to the first and last.
  ExpectPictureOfEachCellCount<CEarthPressureDlg>(RunEarthPressureCommand, EarthPressurePictureId, {151, 152, 153});
}

TEST_F(EarthPressureDlgTest, CancelAndUnchangedOkLeaveEverything) {
  EnterSampleBox();
  const EarthPressureRecord before = EarthPressure;
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) {
    d.SetItemText(IdcEarthPhi, "12.0");
    // Cancel discards the typed phi: the record is compared byte for byte.
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &EarthPressure, sizeof before), 0);
  // EnterSampleBox left every result valid, and an OK with nothing changed must not clear the
  // flag.
  RunDialog<CEarthPressureDlg>(RunEarthPressureCommand, [](CEarthPressureDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

}  // namespace
}  // namespace vek::test
