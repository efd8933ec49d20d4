/*
 * Tests of the allowable-stress dialog. Each case opens it through RunAllowStressCommand with a
 * callback that edits items and presses buttons. It then checks the global AllowStress record, the
 * result-valid flags, the message boxes recorded in boxes and the commands recorded in posted.
 * Every case first calls UseStandard, which resets the input, fixes the body standard and unit
 * system, seeds AllowStress from InitAllowStress index 0 and marks all results valid, so a flag
 * reading 0 afterwards was cleared by the dialog.
 */
#include "dialogs/box/AllowStressDlg.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DialogTestSupport.h"
#include "dialogs/box/CheckOptionDlgs.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridModel.h"
#include <QWidget>
#include "dialogs/box/BoxCommands.h"
#include "model/MaterialRecords.h"

namespace vek::test {
namespace {


class AllowStressDlgTest : public BoxDialogTest {
 protected:
  // ResetAllInput comes first so it cannot overwrite the standard and unit system written after
  // it; SetAllResultsValid comes last so the invalidation checks start from every flag set.
  void UseStandard(int standard, int units) {
    ResetAllInput(2);
    DesignCond.BodyStandard = standard;
    DesignCond.UnitSystem = units;
    InitAllowStress(AllowStress, 0);
    SetAllResultsValid();
  }
};

// Each case reruns UseStandard and reads the strength list back as strings in list order; the
// Ec-times item is expected to be visible only under conventional units (units == 1).
TEST_F(AllowStressDlgTest, StrengthListsPerStandardAndUnitSystem) {
  struct Case {
    int standard, units;
    std::vector<std::string> items;
  } cases[] = {
      {StandardNexco, 0, {"24.0", "30.0"}},
      {StandardNexco, 1, {"240.0", "300.0"}},
      {StandardH11, 0, {"21.0", "24.0", "27.0", "30.0", "35.0", "40.0"}},
      {StandardH21, 0, {"21.0", "24.0", "27.0", "30.0", "36.0", "40.0", "50.0"}},
      // The last strength of the conventional list is the 500 class.
      {StandardH21, 1, {"210.0", "240.0", "270.0", "300.0", "350.0", "400.0", "500.0"}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard, c.units);
    RunDialog<CAllowStressDlg>(RunAllowStressCommand, [&](CAllowStressDlg& d) {
      std::vector<std::string> items;
      for (int i = 0; i < d.ItemCount(IdcStressSck); ++i) items.push_back(d.ItemString(IdcStressSck, i));
      EXPECT_EQ(items, c.items) << c.standard << " " << c.units;
      EXPECT_EQ(d.IsItemVisible(IdcStressEcTimes), c.units == 1);
    });
  }
}

// "45.0" is not in the H11 list, so typing it stores Sck 45 but keeps SigCa at the index 0 values;
// choosing item 5 makes Sck, SigCa, TauA1 and Ec all equal those of InitAllowStress index 5.
TEST_F(AllowStressDlgTest, PickingAStrengthRederivesTypingOneDoesNot) {
  UseStandard(StandardH11, 0);
  AllowStressRecord expected;
  InitAllowStress(expected, 5);
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    d.SetItemText(IdcStressSck, "45.0");
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 45.0);
  AllowStressRecord first;
  InitAllowStress(first, 0);
  // first is the index 0 record, the same one UseStandard seeded, so an equal SigCa means typing
  // did not re-derive it.
  EXPECT_DOUBLE_EQ(AllowStress.SigCa, first.SigCa);

  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    Choose(d, IdcStressSck, 5);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(AllowStress.Sck, expected.Sck);
  EXPECT_DOUBLE_EQ(AllowStress.SigCa, expected.SigCa);
  EXPECT_DOUBLE_EQ(AllowStress.TauA1, expected.TauA1);
  EXPECT_DOUBLE_EQ(AllowStress.Ec, expected.Ec);
}

// The strength list matches its text against the items when the dialog closes and reports
// that as a selection: after OK the notice must not re-derive the values just saved.
TEST_F(AllowStressDlgTest, SelectionNoticeWhileClosingKeepsTheSavedValues) {
  UseStandard(StandardH11, 0);
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    d.SetItemText(IdcStressSigCa, "9.50");
    // Index 3 of the H11 SI list is "30.0", which is why Sck is expected to read 30 after OK.
    d.SetCurrentItem(IdcStressSck, 3);
    d.PressButton(kIdOk);
    ASSERT_TRUE(d.HasEnded());
    // The selection-change notice is sent only after HasEnded is true; SigCa must still read the
    // typed 9.5 afterwards.
    d.SendMessage(kMsgCommand, MakeLong(IdcStressSck, kNotifySelChange), 0);
  });
  EXPECT_DOUBLE_EQ(AllowStress.SigCa, 9.5);
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 30.0);
}

// Typical and NEXCO expect the defaults of index 1 and H11 those of index 0; SigCa and Sck are
// first set to other values so the reset has something to change.
TEST_F(AllowStressDlgTest, ResetTakesTheStandardsDefaultStrength) {
  struct Case {
    int standard, index;
  } cases[] = {{StandardTypical, 1}, {StandardH11, 0}, {StandardNexco, 1}};
  for (const Case& c : cases) {
    UseStandard(c.standard, 0);
    AllowStress.SigCa = 3.0;
    AllowStress.Sck = 27.0;
    AllowStressRecord expected;
    InitAllowStress(expected, c.index);
    RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
      d.PressButton(IdcStressReset);
      d.PressButton(kIdOk);
    });
    EXPECT_DOUBLE_EQ(AllowStress.Sck, expected.Sck) << c.standard;
    EXPECT_DOUBLE_EQ(AllowStress.SigCa, expected.SigCa) << c.standard;
  }
}

// Limits scale by ten between the systems: the axial allowable accepts 400.00 conventional but
// rejects 400.01 there and 40.01 in SI. Sck rejects 100.1 in SI yet accepts 1000.0 conventional.
TEST_F(AllowStressDlgTest, RangesScaleWithTheUnitSystem) {
  struct Case {
    const char* name;
    int units, id;
    const char* value;
    bool accepted;
    const char* caption;
  } cases[] = {
      {"sck SI", 0, IdcStressSck, "100.1", false, "設計基準強度"},
      {"sck conventional", 1, IdcStressSck, "1000.0", true, nullptr},
      {"tau alone SI", 0, IdcStressTauA1, "0.19", false, "許容せん断応力度(コンクのみ)"},
      {"axial conventional", 1, IdcStressSigCaAxial, "400.00", true, nullptr},
      {"axial conventional over", 1, IdcStressSigCaAxial, "400.01", false, "コンクリート許容軸圧縮応力度"},
      {"axial SI over", 0, IdcStressSigCaAxial, "40.01", false, "コンクリート許容軸圧縮応力度"},
      {"rebar compression conventional", 1, IdcStressSigSaComp, "9000.0", true, nullptr},
      {"rebar compression SI over", 0, IdcStressSigSaComp, "900.1", false, "鉄筋許容圧縮応力度"},
      {"lap", 0, IdcStressSigSaLap, "0.9", false, "入力値"},
      {"fsa", 0, IdcStressFsa, "10.00", false, "入力値"},
      {"yield strength SI over", 0, IdcStressSigSy, "10000", false, "降伏点強度"},
      {"yield strength conventional", 1, IdcStressSigSy, "99999", true, nullptr},
      {"Es SI below", 0, IdcStressEs, "-1.0", false, "ヤング係数（鉄筋）"},
  };
  for (const Case& c : cases) {
    UseStandard(StandardH11, c.units);
    // The copy taken before the dialog runs lets memcmp prove a rejected value left every byte of
    // the record unchanged.
    const AllowStressRecord before = AllowStress;
    // Clearing the recorded boxes makes the empty and back() checks see only this case's messages.
    boxes->Clear();
    RunDialog<CAllowStressDlg>(RunAllowStressCommand, [&](CAllowStressDlg& d) {
      d.SetItemText(c.id, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.name;
      // A rejected value must keep the dialog open with focus on the offending field.
      if (!c.accepted) { EXPECT_EQ(d.FocusItem(), c.id) << c.name; }
    });
    if (c.accepted) {
      EXPECT_TRUE(boxes->Shown().empty()) << c.name;
    } else {
      ASSERT_FALSE(boxes->Shown().empty()) << c.name;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.name;
      EXPECT_EQ(std::memcmp(&before, &AllowStress, sizeof before), 0) << c.name;
    }
  }
}

// box and longitudinal are the flag values expected after OK. Corner, axial and rebar-compression
// edits clear only the box results. General SigCa, Sck with Ec, bar tension and the uplift factor
// clear both. Changing only the per-member setting, or nothing, clears neither.
TEST_F(AllowStressDlgTest, InvalidationKindsOfTheFields) {
  struct Case {
    const char* name;
    std::function<void(CAllowStressDlg&)> edit;
    int box, longitudinal;
  } cases[] = {
      {"corner sigma ca", [](CAllowStressDlg& d) { d.SetItemText(IdcStressSigCaHaunch, "5.00"); }, 0, 1},
      {"general sigma ca", [](CAllowStressDlg& d) { d.SetItemText(IdcStressSigCa, "5.00"); }, 0, 0},
      {"sck and Ec", [](CAllowStressDlg& d) {
         d.SetItemText(IdcStressSck, "33.0");
         d.SetItemText(IdcStressEc, "30.00");
       }, 0, 0},
      {"axial sigma ca", [](CAllowStressDlg& d) { d.SetItemText(IdcStressSigCaAxial, "5.00"); }, 0, 1},
      {"rebar compression", [](CAllowStressDlg& d) { d.SetItemText(IdcStressSigSaComp, "150.0"); }, 0, 1},
      {"bar tension", [](CAllowStressDlg& d) { d.SetItemText(IdcStressSigSa, "150.0"); }, 0, 0},
      {"uplift factor", [](CAllowStressDlg& d) { d.SetItemText(IdcStressFsa, "1.50"); }, 0, 0},
      {"setting only", [](CAllowStressDlg& d) { d.SetCurrentItem(IdcStressPerMember, 1); }, 1, 1},
      {"nothing", [](CAllowStressDlg&) {}, 1, 1},
  };
  for (const Case& c : cases) {
    UseStandard(StandardH11, 0);
    RunDialog<CAllowStressDlg>(RunAllowStressCommand, [&](CAllowStressDlg& d) {
      c.edit(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.name;
    });
    EXPECT_EQ(ResultFlags.BoxResultsValid, c.box) << c.name;
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, c.longitudinal) << c.name;
  }
}

TEST_F(AllowStressDlgTest, PerMemberSettingLocksTheRebarEditsAndKeepsTheArrays) {
  UseStandard(StandardH11, 0);
  AllowStress.SigSaM[3] = 123.0;
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    // Choosing per member must disable the two all-members rebar edits at once, before OK, while
    // SigSaM[3] keeps the 123 set before the dialog.
    Choose(d, IdcStressPerMember, 1);
    EXPECT_FALSE(d.IsItemEnabled(IdcStressSigSa));
    EXPECT_FALSE(d.IsItemEnabled(IdcStressSigSaComp));
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(AllowStress.PerMember, 1);
  EXPECT_DOUBLE_EQ(AllowStress.SigSaM[3], 123.0);
  // Back to all members: each array takes the edit's value.
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    Choose(d, IdcStressPerMember, 0);
    d.SetItemText(IdcStressSigSa, "170.0");
    d.PressButton(kIdOk);
  });
  // Switching back to all members overwrites every SigSaM entry, not only those of present
  // members, with the typed 170.
  for (double v : AllowStress.SigSaM) EXPECT_DOUBLE_EQ(v, 170.0);
}

// Per member, the locked lap-splice and compressive edits do not stand for the values: every
// member of the box is checked against the edit's range, and a value outside keeps the dialog
// open on 設定(&P)....  Members the box does not have are not looked at.
TEST_F(AllowStressDlgTest, PerMemberLapAndCompressiveAllowablesAreChecked) {
  struct Case {
    // The lap and compressive cases both reject 0; lap also rejects 950 and compression accepts
    // 900, so the upper bound 900 is inclusive.
    double lap, comp;  // of the left wall (member 2)
    const char* caption;
  } cases[] = {
      {0.0, 180.0, "入力値"},
      {180.0, 0.0, "鉄筋許容圧縮応力度"},
      {950.0, 180.0, "入力値"},
      {180.0, 900.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lap) + " " + std::to_string(c.comp));
    UseStandard(StandardH11, 0);
    EnterSampleBox();  // one cell: top and bottom slab, left and right wall
    AllowStress.PerMember = 1;
    // Entries from index 4 on are 0, below the range, so the case with no caption passes only if
    // members beyond the four of the sample box are skipped.
    for (int m = 0; m < kMemberGroups; ++m) AllowStress.SigSaLapM[m] = AllowStress.SigSaCompM[m] = m < 4 ? 180.0 : 0.0;
    AllowStress.SigSaLapM[2] = c.lap;
    AllowStress.SigSaCompM[2] = c.comp;
    boxes->Clear();
    RunDialog<CAllowStressDlg>(RunAllowStressCommand, [&](CAllowStressDlg& d) {
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.caption == nullptr);
      if (c.caption) {
        // A failing member value keeps focus on the per-member set button, since the locked edits
        // do not hold the values.
        EXPECT_EQ(d.FocusItem(), IdcStressPerMemberSet);
      }
    });
    if (!c.caption) {
      EXPECT_TRUE(boxes->Shown().empty());
      continue;
    }
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
    // The two messages give the same 1.0 to 900.0 range and differ only in the padding of the
    // numbers.
    const char* range = c.caption == std::string("入力値") ? "   1.0～ 900.0の範囲で入力してください。"
                                                           : "    1.0～  900.0の範囲で入力してください。";
    EXPECT_EQ(boxes->Shown()[0].text, range);
  }
}

TEST_F(AllowStressDlgTest, PerMemberGridEditsTheThreeArraysOfTheBars) {
  UseStandard(StandardH11, 0);
  EnterSampleBox();
  AllowStress.PerMember = 1;
  for (int m = 0; m < kMemberGroups; ++m) AllowStress.SigSaM[m] = AllowStress.SigSaLapM[m] = AllowStress.SigSaCompM[m] = 180.0;
  SetAllResultsValid();
  std::string title;
  // The hook answers each modal dialog as it opens. In the stress dialog it presses the per-member
  // set button, which opens the grid handled by the second branch, then OK. In the grid it records
  // the window title, edits two cells and presses OK.
  SetModalHook([&](Dialog& d) {
    if (auto* dlg = dynamic_cast<CAllowStressDlg*>(&d)) {
      EXPECT_TRUE(dlg->IsItemEnabled(IdcStressPerMemberSet));
      dlg->PressButton(IdcStressPerMemberSet);
      dlg->PressButton(kIdOk);
      return kIdCancel;
    }
    if (auto* grid = dynamic_cast<CRebarRatioDlg*>(&d)) {
      title = FromQString(d.Widget()->windowTitle());
      // Grid row 2 maps to member index 1 and row 3 to index 3, as the checks below show. Column 3
      // holds lap splices and column 5 compression.
      grid->Grid().Model().SetCellText(2, 3, "160.0");  // bottom slab, lap splices
      grid->Grid().Model().SetCellText(3, 5, "140.0");  // right wall, compression
      d.PressButton(kIdOk);
      return kIdOk;
    }
    return kIdCancel;
  });
  RunAllowStressCommand(host);
  // Clearing the hook stops it from answering dialogs opened after this test.
  SetModalHook({});
  EXPECT_EQ(title, "鉄筋許容応力度");
  EXPECT_DOUBLE_EQ(AllowStress.SigSaLapM[1], 160.0);
  EXPECT_DOUBLE_EQ(AllowStress.SigSaCompM[3], 140.0);
  // An untouched cell keeps its value: SigSaM[1] stays 180 while the lap entry of the same member
  // changes.
  EXPECT_DOUBLE_EQ(AllowStress.SigSaM[1], 180.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
}

TEST_F(AllowStressDlgTest, CancelAndChain) {
  UseStandard(StandardH11, 0);
  const AllowStressRecord before = AllowStress;
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) {
    Choose(d, IdcStressSck, 3);
    d.PressButton(kIdCancel);
  });
  // Cancel must leave the record byte-for-byte unchanged even after a strength was chosen.
  EXPECT_EQ(std::memcmp(&before, &AllowStress, sizeof before), 0);
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) { d.PressButton(IdcStressPrev); });
  RunDialog<CAllowStressDlg>(RunAllowStressCommand, [](CAllowStressDlg& d) { d.PressButton(IdcStressNext); });
  // Prev posts the earth-pressure command and Next the unit-weight command, in the order pressed.
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kEarthPressure, boxcmd::kUnitWeight}));
}

}  // namespace
}  // namespace vek::test
