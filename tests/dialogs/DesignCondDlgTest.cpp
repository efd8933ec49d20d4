/*
 * Tests of CDesignCondDlg, each run through RunDesignCondCommand on the BoxDialogTest fixture. A
 * test sets the global input records, then scripts choices, typing and button presses in a lambda
 * while the dialog is modal. Afterwards it checks the returned result, the message boxes recorded
 * in boxes, the commands recorded in posted, the ResultFlags validity flags and the records
 * themselves. Answers to questions are queued with boxes->Answer before the press that raises
 * them. InputRecords, TakeSnapshot and ChangedRecords take a byte snapshot of every input record,
 * so a test can name exactly which records a change touched.
 */
#include "dialogs/box/DesignCondDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/LoadCaseOps.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/SectionGeometry.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {


// Adds nothing to BoxDialogTest; the tests use its boxes, posted, doc and ResultFlags state
// directly.
class DesignCondDlgTest : public BoxDialogTest {};

// Every input record, as bytes, by name: what a change is compared against.
struct RecordBytes {
  // Reported by ChangedRecords and matched by position in the list, not looked up.
  const char* name;
  // Address of the live global record, so each later read sees its current contents, not a copy.
  const void* p;
  // Byte count compared by memcmp.
  size_t n;
};

// T is deduced from the reference, so for an array record such as LiveLoad it is the array type,
// and sizeof covers every element, not just the first.
template <typename T>
RecordBytes R(const char* name, const T& x) {
  return {name, &x, sizeof x};
}

// The order is load-bearing: TakeSnapshot and ChangedRecords pair entries by index. The big
// cell-count test reads before[0] as DesignCond. It also compares the changed names in this order,
// so DesignCond must stay first, and a new record belongs where its position keeps those
// expectations.
std::vector<RecordBytes> InputRecords() {
  return {R("DesignCond", DesignCond),       R("DimBox", DimBox),
          R("SupportSpring", SupportSpring), R("EarthPressure", EarthPressure),
          R("AllowStress", AllowStress),     R("MatUnitWeight", MatUnitWeight),
          R("cndC", cndC),                   R("optD", optD),
          R("StirrupCond", StirrupCond),     R("RebarArrange", RebarArrange),
          R("LoadCase", LoadCase),           R("WaterLevel", WaterLevel),
          R("LiveLoad", LiveLoad),           R("LiveLoadGen", LiveLoadGen),
          R("ArbDeadLoad", ArbDeadLoad),     R("TempLoad", TempLoad),
          R("WingCond", WingCond),           R("DimWing", DimWing),
          R("WingSection", WingSection),     R("WingWind", WingWind),
          R("WingRebar", WingRebar),         R("WingSlope", WingSlope),
          R("WingAllow", WingAllow),         R("WingLiveLoad", WingLiveLoad),
          R("WingRebarUsed", WingRebarUsed), R("WingRebarUsedAdd", WingRebarUsedAdd),
          R("WingCornerRebarUsed", WingCornerRebarUsed),
          R("CheckCornerOut", CheckCornerOut), R("CheckCornerIn", CheckCornerIn),
          R("CheckSpanOut", CheckSpanOut),   R("CheckSpanIn", CheckSpanIn),
          R("CheckExtra", CheckExtra),       R("CheckBarSetA", CheckBarSetA),
          R("CheckBarSetB", CheckBarSetB),   R("LongData", LongData),
          R("ApproachSlab", ApproachSlab),   R("FrameEdit", FrameEdit),
          R("WheelLoadTable", WheelLoadTable), R("RecordSheetGeneral", RecordSheetGeneral),
          R("RecordSheetCond", RecordSheetCond), R("RecordSheetWallDim", RecordSheetWallDim),
          R("RecordSheetStress", RecordSheetStress), R("SiloPressure", SiloPressure),
          R("DirectFound", DirectFound),     R("AnchorCond", AnchorCond),
          R("ImportForce", ImportForce),     R("ImportFrame", ImportFrame),
          R("SkewLoad", SkewLoad)};
}

// Approach slabs on (without the off-axis nodal loads they exclude): an OK with them off
// clears the slab records, whatever else changed, which would hide what a change does.
void WithApproachSlabs() {
  DesignCond.ApproachSlabOn = 1;
  // With slabs on, an OK turns this option off (see OffAxisNodalLoadsSwitchedOffOnlyByOk), so it
  // starts off here; otherwise optD would show up as changed by the OK itself.
  optD.OffAxisAsNodal = 0;
}

using RecordSnapshot = std::vector<std::vector<unsigned char>>;

// One byte vector per entry of InputRecords, in the same order, so ChangedRecords can pair them by
// index.
RecordSnapshot TakeSnapshot() {
  RecordSnapshot snap;
  for (const RecordBytes& r : InputRecords()) {
    const auto* p = static_cast<const unsigned char*>(r.p);
    snap.emplace_back(p, p + r.n);
  }
  return snap;
}

// The names of the records that differ from snap.
std::vector<std::string> ChangedRecords(const RecordSnapshot& snap) {
  std::vector<std::string> changed;
  const std::vector<RecordBytes> now = InputRecords();
  for (size_t i = 0; i < now.size(); ++i)
    if (std::memcmp(now[i].p, snap[i].data(), now[i].n) != 0) changed.push_back(now[i].name);
  return changed;
}

// With the sample box entered, OK on an untouched dialog leaves DesignCond byte-identical, keeps
// all three result flags at 1 and shows no message box.
TEST_F(DesignCondDlgTest, OkWithoutChangeKeepsResultsAndRecords) {
  EnterSampleBox();
  const DesignCondRecord before = DesignCond;
  // The lambda runs while the dialog is modal; RunDialog hands back the dialog's end code.
  const int result = RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) { d.PressButton(kIdOk); });
  EXPECT_EQ(result, kIdOk);
  EXPECT_EQ(std::memcmp(&before, &DesignCond, sizeof before), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
  EXPECT_TRUE(boxes->Shown().empty());
}

// Changes to cells, standard, support and title are all discarded by Cancel: DesignCond and DimBox
// stay byte-identical and the box results stay valid.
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

// The dialog is never closed here; each choice is checked on the live controls.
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

// The rules are checked on 次 one at a time, and the first that fails shows its message and moves
// the focus to its control. In the first case, 3 cells with silo on would break a silo rule, but
// the max-rebar message comes first, so that rule is checked earlier. The silo cases then fix one
// condition at a time (cells, standard, rigid zones, approach slabs), which shows the order of the
// silo checks.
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
    // Cleared per case so that back() is this case's message.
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
    // A refusal leaves the dialog open when the script ends, and the run reports kIdCancel.
    // DesignCond is unchanged and nothing is posted.
    EXPECT_EQ(result, kIdCancel) << c.name;
    ASSERT_FALSE(boxes->Shown().empty()) << c.name;
    EXPECT_EQ(boxes->Shown().back().text, c.message) << c.name;
    EXPECT_EQ(std::memcmp(&before, &DesignCond, sizeof before), 0) << c.name;
    EXPECT_TRUE(posted.empty()) << c.name;
  }
}

// 次 saves and posts kDimBox. Standard 2 carries over to the wing standard. Approach index 1 stores
// ApproachSlabOn 0, so index 0 is the slab-on choice.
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

// The title alone is a change to the document but not to any calculation: the observer must see
// SetModified at least once, while all three result flags stay 1.
TEST_F(DesignCondDlgTest, TitleOnlyMarksModifiedAndKeepsResults) {
  EnterSampleBox();
  int modified = 0;
  // A local observer that only counts SetModified calls into modified.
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
  // The observer is a local, so it is detached before the test returns; otherwise doc would keep a
  // dangling pointer.
  doc.SetObserver(nullptr);
  EXPECT_STREQ(DesignCond.Title, "函渠");
  EXPECT_GE(modified, 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.WingResultsValid, 1);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
}

// いいえ to the cell-count question keeps the dialog open before any flag is cleared. Choosing the
// original cell count again then closes on OK with no question, and m_cellCountChanged stays 0.
// The entered dimension Dim[1] survives.
TEST_F(DesignCondDlgTest, DeclinedCellCountQuestionLeavesResultsValid) {
  EnterSampleBox();
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    boxes->Answer("いいえ");
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
    // Only 断面寸法 is listed, because the sample box holds dimensions and nothing else the change
    // would reset.
    EXPECT_EQ(boxes->LastText(), "構造形式を変更すると次のデータが初期化されます。\n　断面寸法\nよろしいですか？");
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
  // No EnterSampleBox: the load-case count of 3 is the only data the cell-count change would lose,
  // so the question names 検討荷重ケース alone.
  LoadCase.CaseCount = 3;
  const LoadCaseRecord before = LoadCase;
  // Queued before the run, so it answers the first question the OK raises.
  boxes->Answer("いいえ");
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 1);
    d.PressButton(kIdOk);
    EXPECT_FALSE(d.HasEnded());
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "構造形式を変更すると次のデータが初期化されます。\n　検討荷重ケース\nよろしいですか？");
  // Still 1, the count before the run: the declined change was not stored.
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

// For each case the state is reset and the sample box entered, so every case starts from the same
// standard.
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
    // Only いいえ keeps the dialog open; はい or no question both let OK end it.
    const bool declined = c.answer && std::string(c.answer) == "いいえ";
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
      Choose(d, IdcCondStandard, c.standard);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), !declined) << c.what;
      if (declined) {
        EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;  // asked before any invalidation
        // Closes the still-open dialog, so the run ends with the records as the declined OK left
        // them.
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
    // Declining keeps the entered count, はい restarts with one case, and ユーザー設定 keeps all five
    // without asking.
    EXPECT_EQ(LoadCase.CaseCount, c.casesAfter) << c.what;
    if (declined) {
      EXPECT_EQ(std::memcmp(&before, &LoadCase, sizeof before), 0) << c.what;
      // The starting standard is expected to be StandardH11; the declined choice was not stored.
      EXPECT_EQ(DesignCond.BodyStandard, StandardH11) << c.what;
      EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << c.what;
    } else {
      EXPECT_EQ(DesignCond.BodyStandard, c.standard) << c.what;
    }
  }
}

// After a cell-count change: the dimensions and ground springs are zeroed, and inner water and
// middle-wall properties are cleared. Outer water, the horizontal restraint and CoverLink survive.
// Box and longitudinal results become invalid, and wing results stay valid.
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

// The rebar arrangement holds for any number of cells (covers by joint and face, lengths by
// bar size): a cell-count change keeps the anchorage lengths the project holds, typed ones
// included, rather than deriving them again, and the covers.
TEST_F(DesignCondDlgTest, CellCountChangeKeepsTheAnchorageLengthsAndCovers) {
  doc.LoadDefaultTables("/nonexistent-defaults-folder/");  // the built-in tables
  EnterSampleBox();
  RebarArrange.AnchorLen[0] = 250.0;
  RebarArrange.AnchorLen[12] = 1900.0;
  RebarArrange.CoverEnd[0][0] = 55.0;
  const RebarArrangeRecord before = RebarArrange;
  // Index 1 is two cells and index 0 one cell, so CellCount is index + 1. RebarArrange must match
  // the first copy after each change.
  for (int cells : {1, 0}) {  // 1 -> 2 cells, then back to 1
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [cells](CDesignCondDlg& d) {
      Choose(d, IdcCondCells, cells);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(DesignCond.CellCount, cells + 1);
    EXPECT_EQ(std::memcmp(&before, &RebarArrange, sizeof before), 0) << cells;
  }
}

// A cell-count change of a design with every kind of data entered: the question names each
// group the change starts over, in the dialogs' words, and every record it does not name is
// the same byte for byte afterwards (the check method, stirrups, rebar arrangement, options,
// temperature loads, ...).  Of the named records the settings that hold for any number of
// cells stay too: the outer water level, the restrained node, the cover link and the two
// settings of the load-case dialog.
TEST_F(DesignCondDlgTest, CellCountQuestionNamesEveryGroupItResetsAndNothingElseChanges) {
  doc.LoadDefaultTables("/nonexistent-defaults-folder/");
  // Two cells at the start, so choosing index 2 below goes to three.
  EnterSampleBoxOfCells(2);
  FacePositions(DimBox.MomentShift);
  // Moment shifts equal to the face positions do not count as entered (see the first case of the
  // next test); this edit makes ﾓｰﾒﾝﾄｼﾌﾄ量 appear in the question.
  DimBox.MomentShift[16] += 0.05;  // an edited moment shift at the middle wall
  DimBox.CoverLink = 0;
  SupportSpring.GroundKv[1] = 8000.0;
  SupportSpring.PileCount = 2;
  SupportSpring.PileX[1] = 4.0;
  FrameEdit.HorzRestraint = 1;
  FrameEdit.UseMidWallProps = 1;
  FrameEdit.MidWall1A = 0.3;
  FrameEdit.MidWall1I = 0.002;
  LoadCase.CaseCount = 3;
  LoadCase.UnitSel[1][6] = 1;
  LoadCase.FixedNames = 0;
  LoadCase.RegenOnShapeChange = 1;
  LiveLoad[0].WheelCount = 1;
  LiveLoad[0].WheelP[0] = 100.0;
  ArbDeadLoad[1].Count = 1;
  ArbDeadLoad[1].Member[0] = 4;
  WaterLevel.WaterOutHeight = 1.5;
  WaterLevel.InnerWater[0][1] = 0.8;
  CheckCornerOut[2].BarDia[0] = 16;
  CheckCornerOut[2].BarPitch[0] = 125;
  // Records a change of the cell count has no reason to touch.
  cndC.ShearMethod = 2;
  cndC.BendPosType = 2;
  cndC.swFukuTekkin[4] = 1;
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupPitch[0] = 100.0;
  RebarArrange.AnchorLen[3] = 600.0;
  RebarArrange.CoverEnd[0][2] = 55.0;
  optD.WheelLevel = 1;
  TempLoad.TempChange[0][4] = 10.0;
  AnchorCond.AnchorOn[3] = 0;
  // Taken before the snapshot, so the slab records are not cleared by the OK and mistaken for a
  // change.
  WithApproachSlabs();
  const RecordSnapshot before = TakeSnapshot();

  boxes->Answer("はい");
  RunDialog<CDesignCondDlg>(RunDesignCondCommand, [](CDesignCondDlg& d) {
    Choose(d, IdcCondCells, 2);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].caption, "変更確認");
  EXPECT_EQ(boxes->LastText(),
            "構造形式を変更すると次のデータが初期化されます。\n"
            "　断面寸法、ﾓｰﾒﾝﾄｼﾌﾄ量、地盤バネ、支点バネ、\n"
            "　フレームデータの変更、検討荷重ケース、活荷重、\n"
            "　任意死荷重、内水位、使用鉄筋（隅角部・支間部）\n"
            "よろしいですか？");
  EXPECT_EQ(DesignCond.CellCount, 3);

  // What the question named.
  DimBoxRecord dims{};
  // DimBox must come back fully zeroed except for the kept CoverLink.
  dims.CoverLink = 0;
  EXPECT_EQ(std::memcmp(&dims, &DimBox, sizeof dims), 0);
  const SupportSpringRecord noSprings{};
  EXPECT_EQ(std::memcmp(&noSprings, &SupportSpring, sizeof noSprings), 0);
  EXPECT_EQ(FrameEdit.HorzRestraint, 1);
  EXPECT_EQ(FrameEdit.UseMidWallProps, 0);
  EXPECT_DOUBLE_EQ(FrameEdit.MidWall1A, 0.0);
  EXPECT_DOUBLE_EQ(FrameEdit.MidWall1I, 0.0);
  EXPECT_EQ(LoadCase.CaseCount, 1);
  // After the reset, the single new case does not count as entered data.
  EXPECT_FALSE(HasEnteredLoadCases(LoadCase));
  EXPECT_EQ(LoadCase.FixedNames, 0);
  EXPECT_EQ(LoadCase.RegenOnShapeChange, 1);
  EXPECT_EQ(LiveLoad[0].WheelCount, 0);
  EXPECT_DOUBLE_EQ(LiveLoad[0].WheelP[0], 0.0);
  EXPECT_EQ(ArbDeadLoad[1].Count, 0);
  EXPECT_DOUBLE_EQ(WaterLevel.WaterOutHeight, 1.5);
  EXPECT_DOUBLE_EQ(WaterLevel.InnerWater[0][1], 0.0);
  EXPECT_EQ(CheckCornerOut[2].BarDia[0], 0);
  EXPECT_EQ(CheckCornerOut[2].BarPitch[0], 0);

  // Nothing else.
  const std::vector<std::string> named = {"DesignCond",  "DimBox",      "SupportSpring",
                                          "LoadCase",    "WaterLevel",  "LiveLoad",
                                          "ArbDeadLoad", "CheckCornerOut", "FrameEdit"};
  // The names are in InputRecords order, so this list must follow that order.
  EXPECT_EQ(ChangedRecords(before), named);
  // DesignCond may differ only in CellCount: putting back the old value 2 must give the snapshot's
  // bytes.
  DesignCondRecord cond = DesignCond;
  cond.CellCount = 2;
  EXPECT_EQ(std::memcmp(&cond, before[0].data(), sizeof cond), 0);
}

// The question names only the groups that hold entered data (what the change loses), and is
// not asked when none does.  いいえ keeps the dialog open and every record as it was.
TEST_F(DesignCondDlgTest, CellCountQuestionNamesOnlyTheGroupsHoldingData) {
  // Each case starts from ResetAllInput(2), enters one kind of data and declines with いいえ. A
  // listed group means the dialog stays open and nothing changes. No group means the change is
  // saved without a question, and only DesignCond differs.
  const std::string head = "構造形式を変更すると次のデータが初期化されます。\n";
  const std::string tail = "\nよろしいですか？";
  struct Case {
    const char* what;
    std::function<void()> enter;
    const char* groups;  // the listed line; nullptr: no question
  } cases[] = {
      {"dimensions, moment shifts as the dimensions give them",
       [] {
         EnterSampleBox();
         FacePositions(DimBox.MomentShift);
       },
       "　断面寸法"},
      {"rigid zones edited",
       [] {
         EnterSampleBox();
         DesignCond.RigidZone = 1;
         // Rigid-zone lengths at their defaults count as nothing entered; only the edited length
         // adds 剛域寸法 to the list.
         DefaultRigidZoneLengths(DimBox.DimRigid);
         DimBox.DimRigid[0] += 0.1;
       },
       "　断面寸法、剛域寸法"},
      {"rigid zones as the dimensions give them",
       [] {
         EnterSampleBox();
         DesignCond.RigidZone = 1;
         DefaultRigidZoneLengths(DimBox.DimRigid);
       },
       "　断面寸法"},
      {"ground spring", [] { SupportSpring.GroundKv[0] = 5000.0; }, "　地盤バネ"},
      {"piles", [] { SupportSpring.PileCount = 1; }, "　支点バネ"},
      {"middle-wall properties", [] { FrameEdit.UseMidWallProps = 1; }, "　フレームデータの変更"},
      {"a case named by hand",
       [] { std::strcpy(LoadCase.CaseName[0], "常時"); },
       "　検討荷重ケース"},
      {"a live-load surcharge", [] { LiveLoad[6].SurchargeV = 10.0; }, "　活荷重"},
      {"an arbitrary dead load named", [] { std::strcpy(ArbDeadLoad[0].Name, "設備"); }, "　任意死荷重"},
      {"an inner water level", [] { WaterLevel.InnerWater[2][0] = 1.0; }, "　内水位"},
      {"a bar of the diagonal section", [] { CheckBarSetB[1][0] = 13; }, "　使用鉄筋（隅角部・支間部）"},
      {"only what the change keeps",
       [] {
         WaterLevel.WaterOutHeight = 2.0;
         FrameEdit.HorzRestraint = 1;
         cndC.ShearMethod = 2;
         RebarArrange.AnchorLen[0] = 250.0;
         TempLoad.TempChange[1][0] = -10.0;
         LoadCase.RegenOnShapeChange = 1;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    // Reset per case so that only this case's data can be listed.
    ResetAllInput(2);
    c.enter();
    WithApproachSlabs();
    const RecordSnapshot before = TakeSnapshot();
    boxes->Clear();
    boxes->Answer("いいえ");
    RunDialog<CDesignCondDlg>(RunDesignCondCommand, [&](CDesignCondDlg& d) {
      Choose(d, IdcCondCells, 1);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.groups == nullptr) << c.what;
    });
    if (!c.groups) {
      EXPECT_TRUE(boxes->Shown().empty()) << c.what;
      EXPECT_EQ(DesignCond.CellCount, 2) << c.what;
      EXPECT_EQ(ChangedRecords(before), std::vector<std::string>{"DesignCond"}) << c.what;
      continue;
    }
    ASSERT_EQ(boxes->Shown().size(), 1u) << c.what;
    EXPECT_EQ(boxes->LastText(), head + c.groups + tail) << c.what;
    EXPECT_TRUE(ChangedRecords(before).empty()) << c.what;
  }
}

// A standard change reloads the standard's defaults: the pavement and fill thicknesses, cover
// depth, Ko and unit weights. The entered surcharge stays, the wing standard follows, and all
// three result flags become invalid.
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

// The slab question (caption 踏掛版) is raised first, then the max-rebar rule refuses the OK. After
// Cancel, OffAxisAsNodal is still 1 and ApproachSlabOn is still 0: neither answering the question
// nor the refused OK stored anything. A second run that only turns slabs on ends with OK, and only
// then is the option switched off.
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

// Standard 4 with CellCount 2 and SupportType 2 raises the conventional-culvert question. It is
// asked on every save, not once: two rounds each get it, and いいえ keeps the dialog open and posts
// nothing.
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

// Turning rigid zones on sets BendPosType to 1, fills positive rigid-zone lengths and zeroes the
// first moment shift. Box results become invalid, while longitudinal results stay valid.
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

// Foundation index 1 is stored as 2 in both DesignCond and LongData, and the longitudinal piles
// are cleared. Only the longitudinal results become invalid.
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

// The hint line follows the focused control, including the 次 and OK buttons.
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

