#include "dialogs/box/DesignCondDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"

namespace vek::test {
namespace {


class DesignCondDlgTest : public BoxDialogTest {};

TEST_F(DesignCondDlgTest, OkWithoutChangeKeepsResultsAndRecords) {
  EnterSampleBox();
  const DesignCondRecord before = DesignCond;
  const int result = RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(result, kIdOk);
  EXPECT_EQ(std::memcmp(&before, &DesignCond, sizeof before), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(DesignCondDlgTest, CancelLeavesEveryRecordUntouched) {
  EnterSampleBox();
  const DesignCondRecord before = DesignCond;
  const DimBoxRecord dims = DimBox;
  const int result = RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 2);
    Choose(d, IdcCondStandard, 2);
    Choose(d, IdcCondSupport, 2);
    d.SetItemText(IdcCondTitle, "変更");
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(result, kIdCancel);
  EXPECT_EQ(std::memcmp(&before, &DesignCond, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&dims, &DimBox, sizeof dims), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

TEST_F(DesignCondDlgTest, BodyStandardSetsWingStandardAndSupportSetsLongitudinalFoundation) {
  struct Case {
    int body, wing;
  } standards[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 4}};
  struct Foundation {
    int support, longIndex;
  } foundations[] = {{0, 0}, {1, 0}, {2, 1}};
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    for (const Case& c : standards) {
      Choose(d, IdcCondStandard, c.body);
      EXPECT_EQ(d.CurrentItem(IdcCondWingStandard), c.wing) << c.body;
    }
    for (const Foundation& f : foundations) {
      Choose(d, IdcCondSupport, f.support);
      EXPECT_EQ(d.CurrentItem(IdcCondLongFound), f.longIndex) << f.support;
    }
    EXPECT_FALSE(d.IsItemEnabled(IdcCondUnits));
    EXPECT_FALSE(d.IsItemEnabled(IdcCondPrev));
  });
}

TEST_F(DesignCondDlgTest, RulesRefuseInTheirOrderWithFocus) {
  struct Case {
    const char* name;
    int cells, standard, rigid, approach, silo, maxRebar;
    const char* message;
    int focus;
  } cases[] = {
      {"max rebar before silo", 3, 2, 0, 0, 1, 1, "最大鉄筋量の照査はカルバート工指針(H21年度)の場合のみ計算できます。",
       IdcCondMaxRebar},
      {"silo: cells first", 2, 0, 0, 0, 1, 0, "サイロ土圧は2連BOX以下でのみ計算できます。", IdcCondCells},
      {"silo: standard", 1, 0, 0, 0, 1, 0, "サイロ土圧は本体部の適用基準がNEXCOの場合のみ計算できます。", IdcCondStandard},
      {"silo: rigid zones", 1, 2, 0, 0, 1, 0, "サイロ土圧は剛域を考慮する場合のみ計算できます。", IdcCondRigid},
      {"silo: approach slabs", 1, 2, 1, 0, 1, 0, "サイロ土圧は踏掛版を設置しない場合のみ計算できます。", IdcCondApproach},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    const DesignCondRecord before = DesignCond;
    const int result = RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
      Choose(d, IdcCondStandard, c.standard);
      Choose(d, IdcCondCells, c.cells);
      Choose(d, IdcCondRigid, c.rigid);
      Choose(d, IdcCondApproach, c.approach);
      Choose(d, IdcCondSilo, c.silo);
      Choose(d, IdcCondMaxRebar, c.maxRebar);
      d.PressButton(IdcCondNext);
      EXPECT_FALSE(d.HasEnded()) << c.name;
      EXPECT_EQ(d.FocusItem(), c.focus) << c.name;
    });
    EXPECT_EQ(result, kIdCancel) << c.name;
    ASSERT_FALSE(boxes->Shown().empty()) << c.name;
    EXPECT_EQ(boxes->Shown().back().text, c.message) << c.name;
    EXPECT_EQ(std::memcmp(&before, &DesignCond, sizeof before), 0) << c.name;
    EXPECT_TRUE(posted.empty()) << c.name;
  }
}

TEST_F(DesignCondDlgTest, NextSavesAndPostsTheSectionDimensions) {
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondStandard, 2);
    Choose(d, IdcCondRigid, 1);
    Choose(d, IdcCondApproach, 1);
    Choose(d, IdcCondSilo, 1);
    d.PressButton(IdcCondNext);
  });
  EXPECT_EQ(DesignCond.BodyStandard, 2);
  EXPECT_EQ(DesignCond.WingStandard, 2);
  EXPECT_EQ(DesignCond.SiloPressureOn, 1);
  EXPECT_EQ(DesignCond.ApproachSlabOn, 0);
  EXPECT_EQ(posted, std::vector<int>{boxcmd::kDimBox});
}

TEST_F(DesignCondDlgTest, TitleOnlyMarksModifiedAndKeepsResults) {
  EnterSampleBox();
  int modified = 0;
  struct Observer : DocumentObserver {
    int* count;
    void SetModified() override { ++*count; }
    void UpdateViews() override {}
  } observer;
  observer.count = &modified;
  doc.SetObserver(&observer);
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    d.SetFocusItem(IdcCondTitle);
    d.TypeText("函渠");
    d.PressButton(kIdOk);
  });
  doc.SetObserver(nullptr);
  EXPECT_STREQ(DesignCond.Title, "函渠");
  EXPECT_GE(modified, 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

TEST_F(DesignCondDlgTest, DeclinedCellCountQuestionLeavesResultsValid) {
  EnterSampleBox();
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    boxes->Answer("いいえ");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(boxes->LastText(), "構造形式を変更すると寸法に関するデータが消去されますがよろしいですか？");
    // Asked before anything was invalidated.
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
    // Set back: no question, no flag.
    boxes->Clear();
    Choose(d, IdcCondCells, 0);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(d.m_cellCountChanged, 0);
  });
  EXPECT_DOUBLE_EQ(DimBox.Dim[1], 2.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// A new body standard starts the load cases over (one new case): with load cases entered the
// user is asked first, as for the cell count, and いいえ keeps the dialog open and every record
// and result as it was.  Nothing entered, or ユーザー設定 (which reloads nothing): no question.
// A cell-count change before any dimension is entered still drops entered load cases: it asks
// first, and いいえ keeps them.
TEST_F(DesignCondDlgTest, CellCountChangeWithoutDimensionsAsksBeforeItDropsEnteredLoadCases) {
  LoadCase.CaseCount = 3;
  const LoadCaseRecord before = LoadCase;
  boxes->Answer("いいえ");
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "構造形式を変更すると荷重ケースなどの\nデータが初期化されますがよろしいですか？");
  EXPECT_EQ(DesignCond.CellCount, 1);
  EXPECT_EQ(std::memcmp(&before, &LoadCase, sizeof before), 0);
  // With no load case entered either, nothing is asked.
  ResetAllInput(2);
  boxes->Clear();
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    d.PressButton(kIdOk);
  });
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(DesignCond.CellCount, 2);
}

TEST_F(DesignCondDlgTest, StandardChangeAsksBeforeItDropsEnteredLoadCases) {
  const char* const question = "本体部の適用基準を変更すると荷重ケースなどの\nデータが初期化されますがよろしいですか？";
  struct Case {
    const char* what;
    int cases;           // load cases entered (0: the new project's one new case)
    int standard;        // chosen
    const char* answer;  // nullptr: no question expected
    int casesAfter;
  } cases[] = {
      {"five cases, NEXCO, いいえ", 5, StandardNexco, "いいえ", 5},
      {"five cases, NEXCO, はい", 5, StandardNexco, "はい", 1},
      {"one changed case, H21, いいえ", 1, StandardH21, "いいえ", 1},
      {"no case entered, NEXCO", 0, StandardNexco, nullptr, 1},
      {"five cases, ユーザー設定", 5, StandardUser, nullptr, 5},
  };
  for (const Case& c : cases) {
    ResetAllInput(2);
    EnterSampleBox();
    if (c.cases > 0) {
      LoadCase.CaseCount = c.cases;
      LoadCase.UnitSel[0][6] = 1;  // the first case with a live load as well
    }
    const LoadCaseRecord before = LoadCase;
    boxes->Clear();
    if (c.answer) boxes->Answer(c.answer);
    const bool declined = c.answer && std::string(c.answer) == "いいえ";
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
      Choose(d, IdcCondStandard, c.standard);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), !declined) << c.what;
      if (declined) {
        EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;  // asked before any invalidation
        d.PressButton(kIdCancel);
      }
    });
    if (c.answer) {
      ASSERT_EQ(boxes->Shown().size(), 1u) << c.what;
      EXPECT_EQ(boxes->LastText(), question) << c.what;
      EXPECT_EQ(boxes->Shown()[0].caption, "変更確認") << c.what;
    } else {
      EXPECT_TRUE(boxes->Shown().empty()) << c.what;
    }
    EXPECT_EQ(LoadCase.CaseCount, c.casesAfter) << c.what;
    if (declined) {
      EXPECT_EQ(std::memcmp(&before, &LoadCase, sizeof before), 0) << c.what;
      EXPECT_EQ(DesignCond.BodyStandard, StandardH11) << c.what;
      EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;
    } else {
      EXPECT_EQ(DesignCond.BodyStandard, c.standard) << c.what;
    }
  }
}

TEST_F(DesignCondDlgTest, CellCountChangeResetsDimensionsSupportsAndLoadsButKeepsOuterWaterAndRestraint) {
  EnterSampleBox();
  WaterLevel.WaterOutHeight = 1.5;
  WaterLevel.InnerWater[0][0] = 0.5;
  FrameEdit.HorzRestraint = 1;
  FrameEdit.UseMidWallProps = 1;
  FrameEdit.MidWall1I = 0.01;
  SupportSpring.GroundKv[0] = 5000;
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(DesignCond.CellCount, 2);
  EXPECT_DOUBLE_EQ(DimBox.Dim[0], 0.0);
  EXPECT_EQ(DimBox.CoverLink, 1);
  EXPECT_DOUBLE_EQ(SupportSpring.GroundKv[0], 0.0);
  EXPECT_DOUBLE_EQ(WaterLevel.WaterOutHeight, 1.5);
  EXPECT_DOUBLE_EQ(WaterLevel.InnerWater[0][0], 0.0);
  EXPECT_EQ(FrameEdit.HorzRestraint, 1);
  EXPECT_EQ(FrameEdit.UseMidWallProps, 0);
  EXPECT_DOUBLE_EQ(FrameEdit.MidWall1I, 0.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
}

// A cell-count change applies the standard's rebar defaults again; the anchorage lengths
// follow the project's own allowables, as the rebar dialog's リセット derives them, not the
// table's.  By hand: sigma_sa' = 200 N/mm2 over 4 x 1.6 N/mm2 (the second strength column)
// is 31.25, raised to 35 diameters (D6 210 mm, D51 1785 mm).
TEST_F(DesignCondDlgTest, CellCountChangeKeepsTheAnchorageLengthsOfTheProjectsAllowables) {
  doc.LoadDefaultTables("/nonexistent-defaults-folder/");  // the built-in tables
  EnterSampleBox();
  InitAllowStress(AllowStress, 1);
  for (int cells : {1, 0}) {  // 1 -> 2 cells, then back to 1
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [cells](CDesignCondDlg& d) {
      Choose(d, IdcCondCells, cells);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(DesignCond.CellCount, cells + 1);
    EXPECT_EQ(RebarArrange.AnchorLen[0], 210.0) << cells;
    EXPECT_EQ(RebarArrange.AnchorLen[3], 560.0) << cells;
    EXPECT_EQ(RebarArrange.AnchorLen[12], 1785.0) << cells;
  }
}

TEST_F(DesignCondDlgTest, StandardChangeReloadsDefaultsButKeepsCoverAndSurcharges) {
  EnterSampleBox();
  EarthPressure.Surcharge[0] = 1.0;
  EarthPressure.Surcharge[1] = 3.5;
  EarthPressure.Ko[0] = 0.45;
  MatUnitWeight.Gamma[3] = 99.0;
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondStandard, 2);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(EarthPressure.PavementThick, 0.1);
  EXPECT_DOUBLE_EQ(EarthPressure.FillThick, 0.9);
  EXPECT_DOUBLE_EQ(EarthPressure.CoverDepth, 1.0);
  EXPECT_DOUBLE_EQ(EarthPressure.Surcharge[1], 3.5);
  EXPECT_DOUBLE_EQ(EarthPressure.Ko[0], 0.5);
  EXPECT_NE(MatUnitWeight.Gamma[3], 99.0);
  EXPECT_EQ(DesignCond.WingStandard, 2);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);

  // ユーザー設定 reloads nothing.
  EarthPressure.Ko[0] = 0.45;
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondStandard, 3);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(DesignCond.BodyStandard, 3);
  EXPECT_DOUBLE_EQ(EarthPressure.Ko[0], 0.45);
}

TEST_F(DesignCondDlgTest, OffAxisNodalLoadsSwitchedOffOnlyByOk) {
  optD.OffAxisAsNodal = 1;
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    Choose(d, IdcCondApproach, 0);
    Choose(d, IdcCondMaxRebar, 1);  // refused after the question was answered
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(boxes->Shown().front().caption, "踏掛版");
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(optD.OffAxisAsNodal, 1);
  EXPECT_EQ(DesignCond.ApproachSlabOn, 0);

  boxes->Clear();
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondApproach, 0);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(optD.OffAxisAsNodal, 0);
  EXPECT_EQ(DesignCond.ApproachSlabOn, 1);
}

TEST_F(DesignCondDlgTest, ConventionalCulvertQuestionOnEverySave) {
  DesignCond.BodyStandard = 4;
  DesignCond.WingStandard = 4;
  DesignCond.CellCount = 2;
  DesignCond.SupportType = 2;
  DesignCond.LongFoundation = 2;
  for (int round = 0; round < 2; ++round) {
    boxes->Clear();
    boxes->Answer("いいえ");
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
      d.PressButton(IdcCondNext);
      EXPECT_FALSE(d.HasEnded());
    });
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->LastText(), "単連以外及び直接基礎以外は従来型カルバートの適用外になりますがよろしいですか");
    EXPECT_TRUE(posted.empty());
  }
}

TEST_F(DesignCondDlgTest, RigidZonesOnSetsRigidZoneLengthsAndBendPositionType) {
  EnterSampleBox();
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondRigid, 1);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(DesignCond.RigidZone, 1);
  EXPECT_EQ(cndC.BendPosType, 1);
  EXPECT_GT(DimBox.DimRigid[0], 0.0);
  EXPECT_DOUBLE_EQ(DimBox.MomentShift[0], 0.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

TEST_F(DesignCondDlgTest, LongitudinalFoundationChangeClearsPilesAndOnlyLongitudinalResults) {
  EnterSampleBox();
  LongData.PileCount = 3;
  LongData.PileKv[0] = 100;
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondLongFound, 1);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(DesignCond.LongFoundation, 2);
  EXPECT_EQ(LongData.Foundation, 2);
  EXPECT_EQ(LongData.PileCount, 0);
  EXPECT_DOUBLE_EQ(LongData.PileKv[0], 0.0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

TEST_F(DesignCondDlgTest, HintsOfTheControls) {
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    d.SetFocusItem(IdcCondCells);
    EXPECT_EQ(d.HintText(), "選択肢 [１連ﾎﾞｯｸｽ] [２連ﾎﾞｯｸｽ] [３連ﾎﾞｯｸｽ]");
    d.SetFocusItem(IdcCondTitle);
    EXPECT_EQ(d.HintText(), "ﾀｲﾄﾙを 50 文字以内で入力してください。");
    d.SetFocusItem(IdcCondNext);
    EXPECT_EQ(d.HintText(), "入力ﾃﾞｰﾀを保存し、次画面に進みます。");
    d.SetFocusItem(kIdOk);
    EXPECT_EQ(d.HintText(), "入力ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じます。");
  });
}

}  // namespace
}  // namespace vek::test
