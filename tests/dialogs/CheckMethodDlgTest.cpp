/*
 * Tests the check-method dialog opened through its command. It covers the choices made on its
 * combos, list and check boxes, the refusals on OK or 次, and what OK writes to cndC and
 * StirrupCond. It also checks whether OK invalidates the box results, and how the option, position
 * and spacing dialogs nested in it behave. The fixture enters the sample box and initialises cndC
 * and StirrupCond before each test. RunWithNested installs a modal hook that hands the
 * check-method dialog to one callback and every dialog it opens to another, then clears the hook.
 * Several tests compare whole records with memcmp to prove that Cancel leaves the stored data as
 * it was.
 */
#include "dialogs/box/CheckMethodDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "dialogs/box/CheckOptionDlgs.h"
#include "dialogs/box/CheckPosDlg.h"
#include "dialogs/box/SectionDimDlg.h"
#include "model/DefaultsFiles.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


class CheckMethodDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    InitCndC(cndC);
    InitStirrupCond(StirrupCond);
  }
  // Selects exactly the shear positions of the mask (bit i = item i) as the user does.
  static void ChooseShear(CCheckMethodDlg& d, unsigned mask) {
    // Each of the four list items follows its bit: mask 1 | 8 = 9 selects items 0 and 3 and clears
    // items 1 and 2.
    for (int i = 0; i < 4; ++i) d.SetItemSelected(IdcCmShearList, i, (mask >> i) & 1u);
    // The selection-change notification lets the dialog react as it would to a click on the list.
    d.SendMessage(kMsgCommand, MakeLong(IdcCmShearList, kNotifySelChange), 0);
  }
  // Runs the check-method command; outer acts on the dialog, nested answers the dialogs it
  // opens (return their end code).
  int RunWithNested(std::function<void(CCheckMethodDlg&)> outer, std::function<int(Dialog&)> nested) {
    // The hook answers every modal dialog. The check-method dialog goes to outer and then ends
    // with kIdCancel; any other dialog goes to nested, or is cancelled when nested is empty. outer
    // and nested are captured by reference, which holds because the hook is cleared before this
    // function returns.
    SetModalHook([&](Dialog& d) {
      if (auto* dlg = dynamic_cast<CCheckMethodDlg*>(&d)) {
        outer(*dlg);
        return kIdCancel;
      }
      return nested ? nested(d) : kIdCancel;
    });
    const int result = RunCheckMethodCommand(host);
    SetModalHook({});
    return result;
  }
};

// The centroid option of a fully compressed section changes no number (the section is always
// the transformed one with its bars): the box is shown checked and cannot be changed, and OK
// keeps the stored field as it was read.
TEST_F(CheckMethodDlgTest, FullCompressionBarsShownOnAndFixed) {
  for (int stored : {0, 1}) {
    cndC.FullCompressionBars = stored;
    RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
      EXPECT_TRUE(d.ItemCheck(IdcCmFullCompBars)) << stored;
      EXPECT_FALSE(d.IsItemEnabled(IdcCmFullCompBars)) << stored;
      d.PressButton(kIdOk);
    });
    // OK writes back the value that was read, 0 or 1, and not the checked state that was shown.
    EXPECT_EQ(cndC.FullCompressionBars, stored);
  }
}

TEST_F(CheckMethodDlgTest, DoubleReinforcementComboCountsOnlyTheMembersOfTheBox) {
  // cells is the box's cell count, before and after are the six member flags, shown is the combo
  // index the dialog opens on, and choose is the index picked. For one cell, choosing 1 sets
  // members 0 to 3 and leaves 4 and 5 as they were; for three cells with mixed flags the combo
  // shows 2 and the table is kept.
  struct Case {
    int cells;
    int before[6];
    int shown;
    int choose;
    int after[6];
  } cases[] = {
      {2, {1, 1, 1, 1, 1, 0}, 1, 0, {0, 0, 0, 0, 0, 0}},
      {1, {0, 0, 0, 0, 0, 0}, 0, 1, {1, 1, 1, 1, 0, 0}},
      {1, {0, 0, 0, 0, 1, 1}, 0, 1, {1, 1, 1, 1, 1, 1}},
      {3, {0, 1, 0, 0, 0, 0}, 2, 2, {0, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EnterSampleBoxOfCells(c.cells);
    std::memcpy(cndC.swFukuTekkin, c.before, sizeof c.before);
    RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
      EXPECT_EQ(d.CurrentItem(IdcCmDoubleMode), c.shown) << c.cells;
      // The per-member button is enabled only when the combo shows 2.
      EXPECT_EQ(d.IsItemEnabled(IdcCmDoubleButton), c.shown == 2);
      Choose(d, IdcCmDoubleMode, c.choose);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << boxes->LastText();
    });
    for (int m = 0; m < 6; ++m) EXPECT_EQ(cndC.swFukuTekkin[m], c.after[m]) << c.cells << " member " << m;
  }
}

TEST_F(CheckMethodDlgTest, ShearPositionChoicesAreRefusedOrCheckedInOrder) {
  // Sample box: axis span 2.3 m both ways; the arbitrary positions 1.15 + 1.15 fill a span.
  for (double& p : cndC.ShearPos) p = 1.15;
  // Worked cases: 2 | 4 is two positions without the joint and is refused. 1 | 2 | 4 is three
  // positions and 0 is none, both refused. 8 alone passes the list rules but is refused by the
  // arbitrary-position check under its own caption. Only 1, 1 | 4 and 1 | 2 end the dialog.
  struct Case {
    unsigned mask;  // 1 joint, 2 2d, 4 h/2, 8 arbitrary
    const char* message;  // nullptr: accepted
    const char* caption;
  } cases[] = {
      {1, nullptr, nullptr},
      {1 | 4, nullptr, nullptr},
      {1 | 2, nullptr, nullptr},
      {2 | 4, "照査位置を２個選択する場合は、必ず\"隅角部節点\"を選択してください。", "照査位置"},
      {1 | 2 | 4, "せん断応力度の照査位置は２個以内にしてください。", "照査位置"},
      {0, "せん断応力度の照査位置を選択してください。", "照査位置"},
      {8, "\n\n任意位置のせん断応力度の照査位置を確認してください。", "せん断応力度"},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
      ChooseShear(d, c.mask);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.mask;
      // A refusal leaves the focus on the shear list.
      if (c.message) { EXPECT_EQ(d.FocusItem(), IdcCmShearList) << c.mask; }
    });
    if (c.message) {
      ASSERT_EQ(boxes->Shown().size(), 1u) << c.mask;
      EXPECT_NE(boxes->Shown()[0].text.find(c.message), std::string::npos) << c.mask;
      EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
    } else {
      EXPECT_TRUE(boxes->Shown().empty()) << c.mask;
      // An accepted mask is stored as one flag per item, so 1 | 4 gives 1, 0, 1, 0.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(cndC.swShearPos[i], static_cast<int>((c.mask >> i) & 1u));
    }
  }
}

// Rigid zones chosen in the design conditions of a new project, before the box has a shape:
// when the dimensions come, the bending check positions become ハンチ端＋対角線 (the member
// ends lie inside the rigid zones), so 応力度の照査方法 passes at once.  Where 部材端 is
// chosen again, the refusal names the choice that resolves it.
TEST_F(CheckMethodDlgTest, RigidZonesChosenBeforeTheShapeLeaveTheCheckPositionsPassable) {
  // A fresh project gets rigid zones through the design-condition cascade, with only changes.rigid
  // set, while the box has no shape yet.
  ResetAllInput(2);
  const DesignCondRecord old = DesignCond;
  DesignCond.RigidZone = 1;
  DesignCondChanges changes;
  changes.rigid = 1;
  ApplyDesignCondCascade(old, changes, &doc);
  ASSERT_EQ(HasBoxShape(), 0);
  RunDialog<CSectionDimDlg>(RunDimBoxCommand, [](CSectionDimDlg& d) {
    const char* values[] = {"0.4", "2.5", "0.5", "0.35", "3.0", "0.45", "0.3", "0.3", "0.3", "0.3"};
    // Column 2 of rows 1 to 10 takes the ten dimensions.
    for (int r = 1; r <= 10; ++r) d.Grid().Model().SetCellText(2, r, values[r - 1]);
    d.PressButton(kIdOk);
    ASSERT_TRUE(d.HasEnded());
  });
  ASSERT_EQ(HasBoxShape(), 1);
  // Once the shape exists, the bending positions read 1 without the user choosing it.
  EXPECT_EQ(cndC.BendPosType, 1);
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    d.PressButton(IdcCmNext);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  // 部材端 is refused on 次 and the dialog stays open; picking 1 again lets 次 end it, so exactly one
  // message is shown.
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    Choose(d, IdcCmBendPosType, 0);  // 部材端
    d.PressButton(IdcCmNext);
    EXPECT_FALSE(d.HasEnded());
    Choose(d, IdcCmBendPosType, 1);  // the way out the message names
    d.PressButton(IdcCmNext);
    EXPECT_TRUE(d.HasEnded());
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text,
            "Ｌ1に不正な入力が有ります。\n\n剛域内に照査位置が設定されています\n\n"
            "照査位置を「ハンチ端＋対角線」にするか、設定された曲げ応力度照査位置を任意位置で確認してください。");
  EXPECT_EQ(boxes->Shown()[0].caption, "曲げ応力度");
}

TEST_F(CheckMethodDlgTest, WithoutABoxShapeNoPositionIsCheckedAndTheEditorsStayClosed) {
  // Zero arbitrary shear positions and a zero stirrup spacing are set, yet OK ends with no
  // message, because without a box shape no position is checked.
  ResetAllInput(2);
  for (double& p : cndC.ShearPos) p = 0.0;
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupPitch[0] = 0.0;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
    Choose(d, IdcCmBendPosType, 2);
    ChooseShear(d, 1 | 8);
    // Both position editors stay disabled even with the arbitrary choices made.
    EXPECT_FALSE(d.IsItemEnabled(IdcCmBendPosButton));
    EXPECT_FALSE(d.IsItemEnabled(IdcCmShearPosButton));
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(cndC.BendPosType, 2);
}

TEST_F(CheckMethodDlgTest, ForcedControlStatesAreNoChange) {
  // Outside the H21 guide the shear haunch is shown unchecked and disabled; without stirrups
  // their range is unchecked.  Neither counts as a change of the user's.
  DesignCond.BodyStandard = StandardH11;
  cndC.ShearHaunch = 1;
  StirrupCond.StirrupCalc = 0;
  StirrupCond.StirrupRange = 1;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    EXPECT_FALSE(d.IsItemEnabled(IdcCmShearHaunch));
    EXPECT_EQ(d.ItemCheck(IdcCmShearHaunch), 0);
    EXPECT_FALSE(d.IsItemEnabled(IdcCmStirrupRange));
    d.PressButton(kIdOk);
  });
  // The flag stays 1 while the stored fields change from 1 to the forced 0.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(cndC.ShearHaunch, 0);
  EXPECT_EQ(StirrupCond.StirrupRange, 0);

  // Under the H21 guide the box is enabled and keeps its state.
  DesignCond.BodyStandard = StandardH21;
  cndC.ShearHaunch = 1;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    EXPECT_TRUE(d.IsItemEnabled(IdcCmShearHaunch));
    EXPECT_EQ(d.ItemCheck(IdcCmShearHaunch), 1);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(cndC.ShearHaunch, 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

TEST_F(CheckMethodDlgTest, OkAfterAChangeAppliesTheDependentTablesAndInvalidates) {
  // name labels the case, act edits the dialog, check inspects the stored tables after OK, and
  // valid is the expected results flag.
  struct Case {
    const char* name;
    std::function<void(CCheckMethodDlg&)> act;
    std::function<void()> check;
    int valid;
  } cases[] = {
      {"axial not considered: per-member flags 0", [](CCheckMethodDlg& d) { Choose(d, IdcCmAxialMode, 1); },
       [] { for (int f : cndC.swAxial) EXPECT_EQ(f, 0); }, 0},
      {"ratio 1.0 for all", [](CCheckMethodDlg& d) { Choose(d, IdcCmRatioMode, 1); },
       [] { for (double r : cndC.RatioM) EXPECT_DOUBLE_EQ(r, 1.0); }, 0},
      {"arbitrary bending positions dropped", [](CCheckMethodDlg& d) { Choose(d, IdcCmBendPosType, 0); },
       [] { for (double p : cndC.BendPos) EXPECT_DOUBLE_EQ(p, 0.0); }, 0},
      {"arbitrary shear positions dropped", [](CCheckMethodDlg& d) { ChooseShear(d, 1 | 4); },
       [] { for (double p : cndC.ShearPos) EXPECT_DOUBLE_EQ(p, 0.0); }, 0},
      {"concrete alone: no stirrups",
       [](CCheckMethodDlg& d) {
         Choose(d, IdcCmShearMethod, 0);
         EXPECT_EQ(d.ItemCheck(IdcCmStirrupCalc), 0);
         EXPECT_FALSE(d.IsItemEnabled(IdcCmStirrupPitch));
         EXPECT_FALSE(d.IsItemEnabled(IdcCmStirrupRange));
       },
       [] { EXPECT_EQ(StirrupCond.StirrupCalc, 0); EXPECT_EQ(StirrupCond.StirrupRange, 0); }, 0},
      {"no change: per-member tables stay", [](CCheckMethodDlg&) {},
       [] { EXPECT_EQ(cndC.swAxial[2], 0); EXPECT_DOUBLE_EQ(cndC.RatioM[0], 0.5); }, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from per-member axial and ratio modes, arbitrary bending and shear
    // positions and stirrups on, so every act has something to drop; SetAllResultsValid makes an
    // invalidation visible.
    InitCndC(cndC);
    cndC.BendPosType = 2;
    cndC.AxialMode = 2;  // per member
    cndC.swAxial[2] = 0;
    cndC.RatioMode = 2;
    for (double& r : cndC.RatioM) r = 0.5;
    // Items 0 and 3 are selected, the joint and the arbitrary position, which is mask 9.
    for (int i = 0; i < 4; ++i) cndC.swShearPos[i] = i == 0 || i == 3;
    for (double& p : cndC.BendPos) p = 0.35;
    for (double& p : cndC.ShearPos) p = 0.45;
    StirrupCond.StirrupCalc = 1;
    StirrupCond.StirrupRange = 1;
    SetAllResultsValid();
    RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
      c.act(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.name << ": " << boxes->LastText();
    });
    c.check();
    EXPECT_EQ(ResultFlags.BoxResultsValid, c.valid) << c.name;
  }
}

// Changes 0 to 1 and 1 to 2 clear CheckBarSetA[0][0]; 0 to 2, 2 to 0 and no change keep the marker
// 7.
TEST_F(CheckMethodDlgTest, HaunchEndTypeChangeClearsTheBarsSetForTheCheckSections) {
  struct Case {
    int from, to;
    bool cleared;
  } cases[] = {{0, 1, true}, {1, 2, true}, {0, 2, false}, {2, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    cndC.BendPosType = c.from;
    for (double& p : cndC.BendPos) p = 0.35;
    CheckBarSetA[0][0] = 7;
    RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
      Choose(d, IdcCmBendPosType, c.to);
      // The haunch option is enabled for every choice except 1.
      EXPECT_EQ(d.IsItemEnabled(IdcCmBendHaunch), c.to != 1);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(CheckBarSetA[0][0], c.cleared ? 0 : 7) << c.from << " -> " << c.to;
  }
}

TEST_F(CheckMethodDlgTest, BadStirrupSpacingOpensTheSpacingDialogAndKeepsTheDialogOpen) {
  // A zero third spacing with stirrups on makes OK show the spacing message and open
  // CStirrupPitchDlg, while the check-method dialog stays open.
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupPitch[2] = 0.0;
  int opened = 0;
  RunWithNested(
      [&](CCheckMethodDlg& d) {
        d.PressButton(kIdOk);
        EXPECT_FALSE(d.HasEnded());
        // The 200 typed in the nested dialog reaches the working copy m_data, not StirrupCond.
        EXPECT_EQ(d.m_data.s.StirrupPitch[2], 200.0);  // taken back from the spacing dialog
        d.PressButton(kIdCancel);
      },
      [&](Dialog& nested) {
        auto* pitch = dynamic_cast<CStirrupPitchDlg*>(&nested);
        if (!pitch) return kIdCancel;
        ++opened;
        EXPECT_EQ(nested.ItemText(IdcPitchFirst + 2), "0");
        nested.SetItemText(IdcPitchFirst + 2, "200");
        nested.PressButton(kIdOk);
        return kIdOk;
      });
  EXPECT_EQ(opened, 1);
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown()[0].text, "スターラップ間隔に不正な入力があります。");
  EXPECT_DOUBLE_EQ(StirrupCond.StirrupPitch[2], 0.0);  // the check-method dialog was cancelled
}

TEST_F(CheckMethodDlgTest, OptionDialogsChangeOnlyTheCopyUntilOk) {
  EnterSampleBoxOfCells(2);
  cndC.AxialMode = 2;
  for (int& f : cndC.swAxial) f = 1;
  const CndCRecord before = cndC;
  // In the axial dialog the radio for member 1 is pressed and clicked, OK then arrives as a
  // command message, and the hook returns kIdOk for it; every other dialog is cancelled.
  auto nested = [](Dialog& d) {
    if (auto* axial = dynamic_cast<CAxialForceDlg*>(&d)) {
      d.PressButton(CMemberRadioDlg::FirstButton(1));  // bottom slab: not considered
      d.ClickItem(CMemberRadioDlg::FirstButton(1));
      axial->SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
      return kIdOk;
    }
    return kIdCancel;
  };
  // Cancel of the check-method dialog undoes the option dialog's OK.
  RunWithNested([](CCheckMethodDlg& d) {
    d.PressButton(IdcCmAxialButton);
    EXPECT_EQ(d.m_data.c.swAxial[1], 0);
    d.PressButton(kIdCancel);
  }, nested);
  EXPECT_EQ(std::memcmp(&before, &cndC, sizeof before), 0);
  // With OK on both dialogs, member 1 becomes 0, member 0 keeps 1 and the results are invalidated.
  RunWithNested([](CCheckMethodDlg& d) {
    d.PressButton(IdcCmAxialButton);
    d.PressButton(kIdOk);
  }, nested);
  EXPECT_EQ(cndC.swAxial[1], 0);
  EXPECT_EQ(cndC.swAxial[0], 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(CheckMethodDlgTest, PositionEditorNeedsTheArbitraryChoiceAndCarriesItsCaption) {
  EnterSampleBoxOfCells(2);
  std::string caption;
  RunWithNested(
      [](CCheckMethodDlg& d) {
        // The bending position editor is enabled only once choice 2 is made.
        EXPECT_FALSE(d.IsItemEnabled(IdcCmBendPosButton));
        Choose(d, IdcCmBendPosType, 2);
        EXPECT_TRUE(d.IsItemEnabled(IdcCmBendPosButton));
        d.PressButton(IdcCmBendPosButton);
        EXPECT_DOUBLE_EQ(d.m_data.c.BendPos[16], 0.25);
        d.PressButton(kIdCancel);
      },
      [&](Dialog& d) {
        auto* pos = dynamic_cast<CCheckPosDlg*>(&d);
        if (!pos) return kIdCancel;
        caption = pos->m_caption;
        // Row 13 of column 2 in the editor lands in BendPos[16] of the working copy, which is read
        // back after the editor's OK.
        pos->Grid().Model().SetCellText(2, 13, "0.250");
        d.PressButton(kIdOk);
        EXPECT_TRUE(d.HasEnded()) << boxes->LastText();
        return kIdOk;
      });
  EXPECT_EQ(caption, "２連ﾎﾞｯｸｽの曲げ応力度照査位置");
}

TEST_F(CheckMethodDlgTest, ResetTakesTheStandardDefaultsButKeepsPositionsAndSpacings) {
  // The defaults tables are loaded from a folder that does not exist. Reset under NEXCO must still
  // give the expected choices while keeping the stored positions and spacings.
  doc.LoadDefaultTables("/nonexistent-vek-folder/");
  DesignCond.BodyStandard = StandardNexco;
  cndC.BendPosType = 0;
  cndC.IncreaseMethod = 0;
  cndC.ShearMethod = 0;
  for (double& p : cndC.BendPos) p = 0.33;
  StirrupCond.StirrupPitch[0] = 111.0;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    d.PressButton(IdcCmReset);
    EXPECT_EQ(d.CurrentItem(IdcCmBendPosType), 1);  // NEXCO: haunch ends and diagonals
    EXPECT_EQ(d.CurrentItem(IdcCmIncrease), 1);
    EXPECT_TRUE(d.IsItemSelected(IdcCmShearList, 2));
    // The stirrup check follows the shear method: it is checked unless method 0 is shown.
    EXPECT_EQ(d.ItemCheck(IdcCmStirrupCalc), d.CurrentItem(IdcCmShearMethod) != 0 ? 1 : 0);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(cndC.BendPosType, 1);
  EXPECT_DOUBLE_EQ(cndC.BendPos[3], 0.33);
  EXPECT_DOUBLE_EQ(StirrupCond.StirrupPitch[0], 111.0);
}

TEST_F(CheckMethodDlgTest, SaveDefaultsAsksThenRewritesTheDefaultsFile) {
  // A fresh temporary folder, so a file left by an earlier run cannot make exists() true.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vek-check-method-defaults";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string folder = dir.string() + "/";
  doc.LoadDefaultTables(folder.c_str());
  // row is the defaults-table row of the current standard, used to read BendDepth2 back.
  const int row = CurrentStandardRow();
  // "いいえ": nothing is written.
  boxes->Answer("いいえ");
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
    d.m_defaultsFolder = folder;
    Choose(d, IdcCmBendDepth2, 1);
    d.PressButton(IdcCmSaveDefaults);
    EXPECT_FALSE(d.HasEnded());
  });
  // After "いいえ" no file exists, and the confirmation names the current standard.
  EXPECT_FALSE(std::filesystem::exists(dir / kDefaultsFileName));
  EXPECT_EQ(boxes->Shown().back().text, "カルバート工指針(H11年度)の初期値を変更します。\n\nよろしいですか？");
  // "はい" with a bad shear list: the list's message, nothing written.
  boxes->Clear();
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
    d.m_defaultsFolder = folder;
    ChooseShear(d, 0);
    d.PressButton(IdcCmSaveDefaults);
  });
  EXPECT_FALSE(std::filesystem::exists(dir / kDefaultsFileName));
  // The confirmation comes first and the list's refusal second, and still no file is written.
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[1].text, "せん断応力度の照査位置を選択してください。");
  // "はい": the table and the file take the values; the project data do not.
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
    d.m_defaultsFolder = folder;
    Choose(d, IdcCmBendDepth2, 1);
    d.PressButton(IdcCmSaveDefaults);
    EXPECT_FALSE(d.HasEnded());
  });
  // The defaults-table row and the file take 1, while the project's cndC keeps 0.
  EXPECT_EQ(doc.Defaults.Tables.CndC[row].BendDepth2, 1);
  EXPECT_EQ(cndC.BendDepth2, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / kDefaultsFileName));
  StandardDefaultTablesRecord read{};
  // Reading the file back returns DefaultsFileRead with the saved value.
  EXPECT_EQ(ReadDefaultsFile(read, folder), DefaultsFileRead);
  EXPECT_EQ(read.CndC[row].BendDepth2, 1);
  std::filesystem::remove_all(dir);
}

TEST_F(CheckMethodDlgTest, ChainCancelAndLayout) {
  // Prev leads to kAnchorCond under AnchorMethod 1 and to kRebarArrange under 2; Next leads to
  // kDesignOption.
  optD.AnchorMethod = 1;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) { d.PressButton(IdcCmPrev); });
  optD.AnchorMethod = 2;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) { d.PressButton(IdcCmPrev); });
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) { d.PressButton(IdcCmNext); });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kAnchorCond, boxcmd::kRebarArrange, boxcmd::kDesignOption}));
  // The boxcmd ids must equal the application's command ids.
  EXPECT_EQ(boxcmd::kCheckMethod, kCmdCheckMethod);
  EXPECT_EQ(boxcmd::kMomentShift, kCmdMomentShift);
  EXPECT_EQ(boxcmd::kRigidZone, kCmdRigidZone);

  // Cancel after changing two choices leaves cndC byte for byte as before.
  const CndCRecord before = cndC;
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [](CCheckMethodDlg& d) {
    Choose(d, IdcCmBendPosType, 2);
    Choose(d, IdcCmShearMethod, 0);
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(std::memcmp(&before, &cndC, sizeof before), 0);

  // MinRebarCheck and H21 enable the minimum-rebar box. The longest shear-method item and increase
  // item 3 are chosen before the layout walk, so any clipped text would be found.
  DesignCond.MinRebarCheck = 1;
  DesignCond.BodyStandard = StandardH21;
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CCheckMethodDlg>(RunCheckMethodCommand, [&](CCheckMethodDlg& d) {
    EXPECT_TRUE(d.IsItemEnabled(IdcCmMinRebarComp));
    d.SetFocusItem(IdcCmShearMethod);
    EXPECT_EQ(d.HintText(), "せん断力の負担方法をﾘｽﾄから選択してください。");
    Choose(d, IdcCmShearMethod, 1);  // the longest item
    Choose(d, IdcCmIncrease, 3);
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/check-method.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
