// The calculation commands: a failed pre-calculation check shows its message and posts the
// command of its dialog; an empty calculation hook sets no result flag; an installed one
// runs with the command's mode and sets the flag.
#include <algorithm>
#include <functional>
#include <limits>
#include <iterator>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "model/ApproachSlab.h"
#include "model/InputChecks.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

class CalcCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    // A one-cell box 3 x 3 m with 0.4 m members.
    double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};
    for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
    UpdateAxisSpans(DimBox, 1);
  }
  void TearDown() override {
    boxes_.reset();
    ShellTest::TearDown();
  }
  std::unique_ptr<MessageBoxRecorder> boxes_;
  RecordingHost host_;
};

TEST_F(CalcCommandsTest, EmptyHookReportsThatTheCalculationIsUnavailable) {
  EXPECT_EQ(CalculateBox(host_, CalcFullAutoRebar), 0);
  EXPECT_EQ(boxes_->LastText(), CalculationUnavailableText());
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_TRUE(host_.posted.empty());
  EXPECT_EQ(host_.refreshed, 0);
}

TEST_F(CalcCommandsTest, InstalledHookRunsWithTheModeAndSetsTheFlags) {
  std::vector<int> modes;
  SetBoxCalculationHook([&](int mode, std::string&) { modes.push_back(mode); return true; });
  ResultFlags.StressCheckPending = 1;
  EXPECT_EQ(CalculateBox(host_, CalcFullUserRebar), 1);
  EXPECT_EQ(modes, std::vector<int>{CalcFullUserRebar});
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(ResultFlags.StressCheckPending, 0);
  EXPECT_EQ(host_.refreshed, 1);
  EXPECT_EQ(host_.errorFocus, -1);
  EXPECT_TRUE(boxes_->Shown().empty());
}

// After 計算 with automatic bars the user is told, once, which faces the design could not
// arrange, by member, position and face in the order of the bending table; a run that keeps
// the user's bars says nothing of the automatic design.
TEST_F(CalcCommandsTest, FacesTheDesignCouldNotArrangeAreNamedAfterTheCalculation) {
  SetBoxCalculationHook([](int mode, std::string&) {
    ClearBoxRebarUsed();
    if (mode == CalcFullAutoRebar) {
      CheckCornerOut[7].Status |= kStatusNoArrangement;  // left wall, bottom corner, outer
      CheckSpanIn[1].Status |= kStatusNoArrangement;     // bottom slab, span, inner
    }
    return true;
  });
  EXPECT_EQ(CalculateBox(host_, CalcFullAutoRebar), 1);
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(boxes_->Shown()[0].text, std::string(kUnarrangedFacesText) +
                                         "\n\n底版　支　　間　内側\n左側壁　下隅角部　外側");
  boxes_->Clear();
  EXPECT_EQ(CalculateBox(host_, CalcFullUserRebar), 1);
  EXPECT_TRUE(boxes_->Shown().empty());
  // Nothing to tell: no message.
  SetBoxCalculationHook([](int, std::string&) { ClearBoxRebarUsed(); return true; });
  EXPECT_EQ(CalculateBox(host_, CalcFullAutoRebar), 1);
  EXPECT_TRUE(boxes_->Shown().empty());
}

// The message names each line once: the slab's outer face either side of a middle wall is one
// face ("中 壁 部" twice in the table, one bar).  A middle-wall end whose axial force has
// crushed it is told apart, as a position (both faces share its bars): compression bars
// cannot help there, only a thicker member.
TEST_F(CalcCommandsTest, ACrushedMiddleWallEndIsToldApartAndEveryLineOnce) {
  DesignCond.CellCount = 2;
  constexpr int kCrushed = kStatusNoArrangement | kStatusCrushedByAxialForce;
  const std::string faces = std::string(kUnarrangedFacesText) + "\n\n頂版　中 壁 部　外側";
  const std::string crushed = std::string(kCrushedPositionsText) + "\n\n中壁　上中壁部";
  struct Case {
    bool slab, wall;
    std::string text;
  };
  for (const Case& c : {Case{true, true, faces + "\n\n" + crushed}, Case{false, true, crushed},
                        Case{true, false, faces}}) {
    ClearBoxRebarUsed();
    boxes_->Clear();
    if (c.slab) CheckCornerOut[2].Status = CheckCornerOut[3].Status = kStatusNoArrangement;
    if (c.wall) CheckCornerOut[16].Status = CheckCornerIn[16].Status = kCrushed;
    TellUnarrangedFaces();
    ASSERT_EQ(boxes_->Shown().size(), 1u);
    EXPECT_EQ(boxes_->Shown()[0].text, c.text);
  }
}

// The results tree is redrawn once, after the run: by then the stress check is no longer
// pending, so the bending-stress leaf shows the new result instead of staying blank.
TEST_F(CalcCommandsTest, StressCalculationClearsThePendingCheckBeforeTheTreeIsRedrawn) {
  struct TreeHost : RecordingHost {
    int pendingSeen = -1;
    int bendLeafSeen = -1;
    void RefreshResults() override {
      RecordingHost::RefreshResults();
      pendingSeen = ResultFlags.StressCheckPending;
      bendLeafSeen = ComputeResultTreeState().leaves[LeafBendStress];
    }
  } host;
  SetBoxCalculationHook([](int, std::string&) { return true; });
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 1;
  EXPECT_EQ(CalculateBox(host, CalcStressesOnly), 1);
  EXPECT_EQ(host.refreshed, 1);
  EXPECT_EQ(host.pendingSeen, 0);
  EXPECT_NE(host.bendLeafSeen, LeafNoResult);
}

TEST_F(CalcCommandsTest, FailedCalculationShowsItsMessageAndLeavesResultsInvalid) {
  ResultFlags.BoxResultsValid = 1;  // an earlier run's results must not survive a failed one
  ResultFlags.StressCheckPending = 1;
  SetBoxCalculationHook([](int, std::string& message) {
    message = "骨組解析に失敗しました。";
    return false;
  });
  EXPECT_EQ(CalculateBox(host_, CalcFullAutoRebar), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.StressCheckPending, 1);
  EXPECT_EQ(boxes_->LastText(), "骨組解析に失敗しました。");
  EXPECT_EQ(host_.refreshed, 1);
}

TEST_F(CalcCommandsTest, StirrupSpacingLimits) {
  SetBoxCalculationHook([](int, std::string&) { return true; });
  StirrupCond.StirrupCalc = 1;
  const struct {
    double pitch;
    bool passes;
  } rows[] = {{4.9, false}, {5.0, true}, {999.0, true}, {999.5, false}};  // 5 <= s <= 999 mm
  for (const auto& r : rows) {
    for (double& p : StirrupCond.StirrupPitch) p = 150;
    StirrupCond.StirrupPitch[2] = r.pitch;
    host_.posted.clear();
    boxes_->Clear();
    EXPECT_EQ(ValidateBoxInput(host_), r.passes ? 1 : 0) << r.pitch;
    if (!r.passes) {
      EXPECT_EQ(boxes_->LastText(), "スターラップ間隔に不正な入力があります。");
      EXPECT_EQ(host_.posted, std::vector<int>{kCmdCheckMethod});
    }
  }
}

TEST_F(CalcCommandsTest, CornerNodeShearPositionStillChecksTheMiddleWalls) {
  DesignCond.CellCount = 2;
  DimBox.Dim[4] = 3.0;  // second cell
  DimBox.Dim[8] = 0.4;  // middle wall
  UpdateAxisSpans(DimBox, 2);
  for (int& s : cndC.swShearPos) s = 0;
  cndC.swShearPos[ShearAtJoint] = 1;
  FrameEdit.UseMidWallProps = 1;
  FrameEdit.MidWall1A = 0.0;  // below 0.01
  FrameEdit.MidWall1I = 0.01;
  EXPECT_EQ(ValidateBoxInput(host_), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdFrameData});
  FrameEdit.MidWall1A = 0.4;
  host_.posted.clear();
  EXPECT_EQ(ValidateBoxInput(host_), 1);
  EXPECT_TRUE(host_.posted.empty());
}

TEST_F(CalcCommandsTest, FailedCheckFromTheMenuOpensTheDialogAfterTheMessage) {
  SetBoxCalculationHook([](int, std::string&) {
    ADD_FAILURE() << "the calculation must not run";
    return true;
  });
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupPitch[0] = 1000;
  int opened = 0;
  SetCommandHandler(kCmdCheckMethod, [&](CMainFrame&) { ++opened; });
  CMainFrame frame;
  frame.Build(false);
  frame.InvokeCommand(kCmdCalcAutoRebar);
  EXPECT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(opened, 0);
  DispatchPostedMessages();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// A designed left approach slab (5.0 m on a 0.6 m seat, 0.4 m thick, covers 70 mm) with every
// value but its bars.
void DesignLeftSlabWithoutBars() {
  DesignCond.ApproachSlabOn = 1;
  InitApproachSlab(ApproachSlab[0], kApproachSlabReset);
  ApproachSlabRecord& a = ApproachSlab[0];
  a.L0 = 5.0, a.SeatLen = 0.6, a.SlabThick = 0.4, a.SeatH1 = 0.3, a.LiveKind = 1;
  a.BarCover[0] = a.BarCover[1] = 70.0;
  ApproachSlab[1].Present = 0;
}

// The first calculation of a design with a designed approach slab is refused until the slab's
// bars are entered.  The refusal opens their dialog; OK there goes on with the calculation
// that was asked for, in its mode.  Cancel, and 次 (which stores and opens the next screen of
// the conditions), do not calculate; nor does a later OK of the dialog opened from the menu.
TEST_F(CalcCommandsTest, OkOfTheSlabBarsARefusalOpenedGoesOnWithTheCalculation) {
  InstallBoxInputCommands();
  std::vector<int> modes;
  SetBoxCalculationHook([&](int mode, std::string&) {
    modes.push_back(mode);
    return true;
  });
  DesignLeftSlabWithoutBars();
  CMainFrame frame;
  frame.Build(false);
  const struct {
    const char* what;
    int button;  // pressed in the bars' dialog after the left lower bar is chosen
    bool calculated;
    const char* next;  // the dialog opened after it ("": none)
  } cases[] = {
      {"cancel", kIdCancel, false, ""},
      {"next", IdcSlabRebarNext, false, "支持条件（直接基礎）"},
      {"ok", kIdOk, true, ""},
  };
  for (const auto& c : cases) {
    ApproachSlab[0].BarDia[1] = 0, ApproachSlab[0].BarPitch[1] = 0;
    modes.clear();
    boxes_->Clear();
    std::vector<std::string> opened;
    SetModalHook([&](Dialog& d) {
      opened.push_back(d.Template().title);
      if (auto* bars = dynamic_cast<CSlabRebarDlg*>(&d)) {
        bars->Grid().Model().SetCellText(2, 3, "16@250");
        bars->PressButton(c.button);
      }
      return kIdCancel;
    });
    frame.InvokeCommand(kCmdCalcAutoRebar);
    EXPECT_NE(boxes_->LastText().find("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。"), std::string::npos) << c.what;
    DispatchPostedMessages();
    SetModalHook({});
    std::vector<std::string> expected = {"踏掛版の使用鉄筋"};
    if (*c.next) expected.push_back(c.next);
    EXPECT_EQ(opened, expected) << c.what;
    EXPECT_EQ(modes, c.calculated ? std::vector<int>{CalcFullAutoRebar} : std::vector<int>{}) << c.what;
    EXPECT_EQ(ResultFlags.BoxResultsValid, c.calculated ? 1 : 0) << c.what;
    EXPECT_EQ(boxes_->Shown().size(), 1u) << c.what;  // the refusal alone
  }
  EXPECT_DOUBLE_EQ(ApproachSlab[0].BarDia[1], 16.0);
  EXPECT_DOUBLE_EQ(ApproachSlab[0].BarPitch[1], 250.0);

  modes.clear();
  SetModalHook([](Dialog& d) {
    d.PressButton(kIdOk);
    return kIdOk;
  });
  frame.InvokeCommand(kCmdUsedRebarSlab);
  DispatchPostedMessages();
  SetModalHook({});
  EXPECT_TRUE(modes.empty());
}

TEST_F(CalcCommandsTest, WingCalculationWithoutWings) {
  for (DimWingRecord& w : DimWing) w.Dim[0] = 0;
  SetWingCalculationHook([](int, std::string&) {
    ADD_FAILURE();
    return true;
  });
  EXPECT_EQ(CalculateWings(host_, 0), 0);
  EXPECT_EQ(boxes_->LastText(),
            "両ｳｨﾝｸﾞの形状が未入力です。\n\n左ｳｨﾝｸﾞあるいは右ｳｨﾝｸﾞの形状を入力してください。");
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdWingShape});
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
}

TEST_F(CalcCommandsTest, LongitudinalChecksAndBarDefaults) {
  std::vector<int> modes;
  SetBoxCalculationHook([&](int mode, std::string&) { modes.push_back(mode); return true; });
  DesignCond.LongFoundation = 1;
  LongData.BlockCount = 1;
  LongData.BlockLength[0] = 0;
  EXPECT_EQ(CalculateLongitudinal(host_), 0);
  EXPECT_EQ(boxes_->LastText(), "ブロック長を入力してください。");
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdLongCond});

  // On ground springs the block needs its subgrade modulus (a block entered on piles has none).
  LongData.BlockLength[0] = 20;
  LongData.BlockKv[0] = 0;
  host_.posted.clear();
  EXPECT_EQ(CalculateLongitudinal(host_), 0);
  EXPECT_EQ(boxes_->LastText(), "地盤反力係数を入力してください。");
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdLongCond});
  EXPECT_TRUE(modes.empty());

  // On piles each pile needs its spring.
  DesignCond.LongFoundation = 2;
  LongData.PileCount = 3;
  const double pileX[3] = {2, 10, 18}, pileKv[3] = {50000, 0, 50000};
  for (int i = 0; i < 3; ++i) LongData.PileX[i] = pileX[i], LongData.PileKv[i] = pileKv[i];
  host_.posted.clear();
  EXPECT_EQ(CalculateLongitudinal(host_), 0);
  EXPECT_EQ(boxes_->LastText(), "杭のバネ定数を入力してください。");
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdLongCond});
  EXPECT_TRUE(modes.empty());
  DesignCond.LongFoundation = 1;

  LongData.BlockKv[0] = 30000;
  LongData.ArbLoadCount = 0;
  for (int f = 0; f < kLongBarFaces; ++f) {
    LongData.BarDia[0][f] = 13;
    LongData.BarCover[0][f] = 70;
    LongData.BarCount[0][f] = 5;
  }
  LongData.BarDia[0][2] = 0;
  host_.posted.clear();
  EXPECT_EQ(CalculateLongitudinal(host_), 1);
  EXPECT_EQ(modes, std::vector<int>{CalcLongitudinal});
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 1);
  EXPECT_EQ(LongData.BarDia[0][2], 6);
  EXPECT_EQ(LongData.BarCount[0][2], 1);
  EXPECT_EQ(LongData.BarCover[0][2], 100);
  EXPECT_EQ(LongData.BarDia[0][1], 13);

  LongData.BarCover[0][3] = 401;  // deeper than the 0.4 m bottom slab
  EXPECT_EQ(CalculateLongitudinal(host_), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdLongRebar});
}

// Longitudinal entries no editor accepts (from a file): each is refused with its editor's text
// and caption and opens its editor; the calculation never runs.  Bounds of the editors: block
// length 0.1..30 m, subgrade modulus 0.01..99999999.99, pile spring 0.1..9999999.9 (SI),
// bar cover from 30 mm to the slab thickness, 1..100 bars; the load checks' own texts.
TEST_F(CalcCommandsTest, LongitudinalEntriesNoEditorAcceptsAreRefused) {
  SetBoxCalculationHook([](int, std::string&) {
    ADD_FAILURE() << "the calculation must not run";
    return true;
  });
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void()> set;
    std::string message, caption;
    int command;
  };
  const Case cases[] = {
      {"block 31 m", [] { LongData.BlockLength[0] = 31; }, "ブロック長を範囲内で入力してください。", "ブロック長", kCmdLongCond},
      {"block NaN", [&] { LongData.BlockLength[0] = nan; }, "ブロック長を範囲内で入力してください。", "ブロック長",
       kCmdLongCond},
      {"subgrade modulus 1e300", [] { LongData.BlockKv[0] = 1e300; }, "地盤反力係数を範囲内で入力してください。",
       "地盤反力係数", kCmdLongCond},
      {"pile spring NaN", [&] {
         DesignCond.LongFoundation = 2; LongData.PileCount = 2;
         LongData.PileX[0] = 2; LongData.PileX[1] = 18; LongData.PileKv[0] = 5e4; LongData.PileKv[1] = nan;
       }, "杭のバネ定数を入力してください。", "", kCmdLongCond},
      {"pile spring 1e300", [] {
         DesignCond.LongFoundation = 2; LongData.PileCount = 2;
         LongData.PileX[0] = 2; LongData.PileX[1] = 18; LongData.PileKv[0] = 5e4; LongData.PileKv[1] = 1e300;
       }, "杭のバネ定数を範囲内で入力してください。", "杭データ", kCmdLongCond},
      {"pile beyond the end", [] {
         DesignCond.LongFoundation = 2; LongData.PileCount = 2;
         LongData.PileX[0] = 2; LongData.PileX[1] = 25; LongData.PileKv[0] = LongData.PileKv[1] = 5e4;
       }, "杭の設置位置が設置範囲内に収まりません。", "杭データ", kCmdLongCond},
      {"point load 0.05", [] {
         LongData.ArbLoadOn = 1; LongData.ArbLoadCount = 1; LongData.ArbLa[0] = 5; LongData.ArbLb[0] = 0;
         LongData.ArbWa[0] = 0.05;
       }, "1 の任意荷重の荷重強度を範囲内で入力してください。", "荷重強度", kCmdLongLoad},
      {"cover 20 mm", [] { LongData.BarCover[0][1] = 20; }, "鉄筋のかぶり量を再設定してください。", "", kCmdLongRebar},
      {"bar D-13", [] { LongData.BarDia[0][2] = -13; }, "鉄筋の直径を鉄筋径の表（D6～D51）から選んでください。", "直径",
       kCmdLongRebar},
      {"bar D1000", [] { LongData.BarDia[0][0] = 1000; }, "鉄筋の直径を鉄筋径の表（D6～D51）から選んでください。", "直径",
       kCmdLongRebar},
      {"bar D12.5", [] { LongData.BarDia[0][1] = 12.5; }, "鉄筋の直径を鉄筋径の表（D6～D51）から選んでください。", "直径",
       kCmdLongRebar},
      {"bar NaN", [&] { LongData.BarDia[0][3] = nan; }, "鉄筋の直径を鉄筋径の表（D6～D51）から選んでください。", "直径",
       kCmdLongRebar},
      {"no bars counted", [] { LongData.BarCount[0][0] = 0; }, "鉄筋の本数を再設定してください。", "", kCmdLongRebar},
  };
  for (const Case& c : cases) {
    DesignCond.LongFoundation = 1;
    LongData.BlockCount = 1;
    LongData.BlockLength[0] = 20;
    LongData.BlockKv[0] = 30000;
    LongData.ArbLoadCount = 0;
    for (int f = 0; f < kLongBarFaces; ++f) {
      LongData.BarDia[0][f] = 13;
      LongData.BarCover[0][f] = 70;
      LongData.BarCount[0][f] = 5;
    }
    c.set();
    host_.posted.clear();
    EXPECT_EQ(CalculateLongitudinal(host_), 0) << c.what;
    EXPECT_EQ(boxes_->LastText(), c.message) << c.what;
    EXPECT_EQ(boxes_->Shown().back().caption, c.caption) << c.what;
    EXPECT_EQ(host_.posted, std::vector<int>{c.command}) << c.what;
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0) << c.what;
  }
}

// A bar diameter outside the bar table, as a project file can bring it (-13, 1000), would be
// calculated as D6 and pass: the calculations that keep the user's bars (全計算(自動配筋無し),
// 応力度計算, the wings' calculation keeping their bars) refuse it, naming where it stands, and
// open its used-rebar editor; the calculation with automatic bars, which replaces them, runs.
TEST_F(CalcCommandsTest, BarsOutsideTheBarTableAreRefusedWhereTheyAreKept) {
  std::vector<int> modes;
  SetBoxCalculationHook([&](int mode, std::string&) { modes.push_back(mode); return true; });
  CheckCornerOut[0].BarDia[0] = -13;
  CheckCornerOut[0].BarPitch[0] = 125;
  for (int mode : {CalcFullUserRebar, CalcStressesOnly}) {
    host_.posted.clear();
    ResultFlags.BoxResultsValid = mode == CalcStressesOnly ? 1 : 0;
    ResultFlags.StressCheckPending = 1;
    EXPECT_EQ(CalculateBox(host_, mode), 0) << mode;
    EXPECT_NE(boxes_->LastText().find("「頂  版 外側 １段目(1)」の鉄筋 D-13 は鉄筋径の表（D6～D51）にない径です。"),
              std::string::npos)
        << boxes_->LastText();
    EXPECT_EQ(boxes_->Shown().back().caption, "使用鉄筋（隅角部）");
    EXPECT_EQ(host_.posted, std::vector<int>{kCmdUsedRebarCorner}) << mode;
  }
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(CalculateBox(host_, CalcFullAutoRebar), 1);
  EXPECT_EQ(modes, std::vector<int>{CalcFullAutoRebar});

  // Wing 2 alone, of a shape that passes its check, with a corner bar of 1000 mm.
  std::vector<int> wingModes;
  SetWingCalculationHook([&](int mode, std::string&) { wingModes.push_back(mode); return true; });
  const double shape[] = {2.0, 1.0, 0.5, 0.5, 3.8, 0.0, 2.0, 1.0, 0.4, 0.1};
  std::copy(std::begin(shape), std::end(shape), DimWing[2].Dim);
  WingCornerRebarUsed[2].CornerBarDia[1] = 1000;
  host_.posted.clear();
  EXPECT_EQ(CalculateWings(host_, 1), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdWingUsedCorner});
  EXPECT_EQ(host_.errorFocus, 2);
  EXPECT_NE(boxes_->LastText().find("「隅角部の使用鉄筋」の鉄筋 D1000"), std::string::npos);
  EXPECT_EQ(CalculateWings(host_, 0), 1);
  EXPECT_EQ(wingModes, std::vector<int>{0});
}

// Values the calculations divide by, read from a damaged project file: the fault opens the
// dialog where the value is entered, and for a wing the dialog shows the wing at fault.
TEST_F(CalcCommandsTest, DivisorFaultsOpenTheirDialogs) {
  SetBoxCalculationHook([](int, std::string&) {
    ADD_FAILURE() << "the calculation must not run";
    return true;
  });
  SetWingCalculationHook([](int, std::string&) {
    ADD_FAILURE() << "the calculation must not run";
    return true;
  });
  AllowStress.N = 0.0;
  EXPECT_EQ(ValidateBoxInput(host_), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdAllowStress});

  AllowStress.N = 15.0;
  DesignCond.SiloPressureOn = 1;
  SiloPressure.Pitch = 0.0;
  host_.posted.clear();
  EXPECT_EQ(ValidateBoxInput(host_), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdSiloPressure});

  // Wing 2 alone, of a shape that passes its check, with a soil unit weight of 0.
  // h1 h2 h3 h4, Hb, Tb, La Lb, T, D'
  const double shape[] = {2.0, 1.0, 0.5, 0.5, 3.8, 0.0, 2.0, 1.0, 0.4, 0.1};
  std::copy(std::begin(shape), std::end(shape), DimWing[2].Dim);
  WingCond[2].SoilGamma = 0.0;
  host_.posted.clear();
  EXPECT_EQ(CalculateWings(host_, 0), 0);
  EXPECT_EQ(host_.posted, std::vector<int>{kCmdWingCond});
  EXPECT_EQ(host_.errorFocus, 2);
}

}  // namespace
}  // namespace vek::test
