// A calculation refused for an input value shows its message and opens the dialog where the
// value is entered.  That dialog must open with the keyboard on the field the message names --
// on its page, in its cell -- so that what the user types next mends that value and nothing
// else.  Every refusal that names a field is tried from the menu command, as the user meets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/WingLongRouting.h"
#include "dialogs/box/AllowStressDlg.h"
#include "dialogs/box/ApproachSlabDlg.h"
#include "dialogs/box/CheckMethodDlg.h"
#include "dialogs/box/DeadLoadDlg.h"
#include "dialogs/box/DesignOptionDlg.h"
#include "dialogs/box/DirectFoundationDlg.h"
#include "dialogs/box/EarthPressureDlg.h"
#include "dialogs/box/FrameDataDlg.h"
#include "dialogs/box/GroundSpringDlg.h"
#include "dialogs/box/LiveLoadDlg.h"
#include "dialogs/box/LoadCaseDlg.h"
#include "dialogs/box/RebarArrangeDlg.h"
#include "dialogs/box/SectionDimDlg.h"
#include "dialogs/box/SiloPressureDlg.h"
#include "dialogs/box/SupportSpringDlg.h"
#include "dialogs/box/TemperatureDlg.h"
#include "dialogs/box/UnitWeightDlg.h"
#include "dialogs/box/WaterLevelDlg.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "dialogs/wing_long/LongCondDlg.h"
#include "dialogs/wing_long/LongLoadDlg.h"
#include "dialogs/wing_long/LongRebarDlg.h"
#include "dialogs/wing_long/WingAllowDlg.h"
#include "dialogs/wing_long/WingCondDlg.h"
#include "dialogs/wing_long/WingRebarDlg.h"
#include "dialogs/wing_long/WingSectionDlg.h"
#include "dialogs/wing_long/WingShapeDlg.h"
#include "dialogs/wing_long/WingUsedRebarDlg.h"
#include "dialogs/wing_long/WingWindDlg.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridModel.h"
#include "ui/RangeDecimals.h"

namespace vek::test {
namespace {

// The base every case changes: a one-cell box 3 x 3 m with 0.4 m members, a 10 m block on
// ground springs and the defaults of a new SI project, which the checks pass.
void EnterBox() {
  ResetAllInput(2);
  const double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};
  for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
  UpdateAxisSpans(DimBox, 1);
  LongData.BlockLength[0] = 10.0;
  LongData.BlockKv[0] = 50000.0;
}

// Wing 2 alone, of a shape every wing standard accepts (h1 h2 h3 h4, Hb, Tb, La Lb, T, D' and
// the NEXCO covers).
void EnterWing(int standard) {
  DesignCond.WingStandard = standard;
  InitWingCond(WingCond[2], 0);  // the defaults of the wing standard
  double* d = DimWing[2].Dim;
  d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.5, d[WingH4] = 0.5, d[WingHb] = 4.0, d[WingTb] = 0.45;
  d[WingLa] = 2.0, d[WingLb] = 1.0, d[WingT] = 0.4, d[WingCoverBack] = 0.1;
  d[WingCoverFront] = 0.1, d[WingHaunchCover] = 0.1;
}

// The left approach slab alone, designed under the A live load, 0.4 m thick, covers 70 mm,
// D16 at 250 mm below.
void DesignLeftSlab() {
  DesignCond.ApproachSlabOn = 1;
  InitApproachSlab(ApproachSlab[0], kApproachSlabReset);
  ApproachSlabRecord& a = ApproachSlab[0];
  a.L0 = 5.0, a.SeatLen = 0.6, a.SlabThick = 0.4, a.SeatH1 = 0.3, a.LiveKind = 1;
  a.BarCover[0] = a.BarCover[1] = 70.0;
  a.BarDia[1] = 16, a.BarPitch[1] = 250;
  ApproachSlab[1].Present = 0;
}

struct RefusalCase {
  const char* what;
  std::function<void()> set;  // the value refused (on the base)
  int calculation;            // the menu command that is refused
  int focus;                  // the control that must hold the keyboard
  int col = -1, row = -1;     // a grid's current cell (-1: not checked)
  const char* cellText = nullptr;  // or the text of the current cell (blanks ignored)
  const char* hint = nullptr;      // the hint shown for that cell (null: not checked)
  const char* caption = nullptr;   // the caption of the refusal: the marked cell's column
};

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The grid that holds the keyboard (the widget with the focus or the grid it belongs to).
CCellGridEx* FocusedGrid() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (auto* grid = dynamic_cast<CCellGridEx*>(w)) return grid;
  return nullptr;
}

class RefusalFocusTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    const auto none = [](int, std::string&) {
      ADD_FAILURE() << "the calculation must not run";
      return true;
    };
    SetBoxCalculationHook(none);
    SetWingCalculationHook(none);
  }
  void TearDown() override {
    boxes_.reset();
    ShellTest::TearDown();
  }

  // Runs the case's calculation from the menu and checks where the dialog it opens puts the
  // keyboard.
  void Expect(CMainFrame& frame, const RefusalCase& c) {
    SCOPED_TRACE(c.what);
    EnterBox();
    c.set();
    ASSERT_TRUE(frame.IsCommandAvailable(c.calculation));
    boxes_->Clear();
    int opened = 0;
    SetModalHook([&](Dialog& d) {
      if (++opened > 1) return kIdCancel;  // a dialog opened from the first one
      const QWidget* focus = QApplication::focusWidget();
      EXPECT_EQ(d.FocusItem(), c.focus) << d.Template().title;
      EXPECT_TRUE(focus && focus->isVisible()) << "the field is on a page not shown";
      if (c.col >= 0 || c.cellText) {
        CCellGridEx* grid = FocusedGrid();
        if (!grid) {
          ADD_FAILURE() << "no grid holds the keyboard";
          return kIdCancel;
        }
        const GridCell cur = grid->Controller().GetCurrentCell();
        if (c.col >= 0) {
          EXPECT_EQ(cur.col, c.col);
        }
        if (c.row >= 0) {
          EXPECT_EQ(cur.row, c.row);
        }
        if (c.cellText) {
          EXPECT_EQ(Trimmed(grid->Model().CellText(cur.col, cur.row)), c.cellText);
        }
        // The cell is marked as refused, and says what it must hold: a range with the
        // decimals the cell shows its value with.
        EXPECT_TRUE(grid->Controller().IsRefused(cur.col, cur.row));
        if (c.hint) {
          EXPECT_EQ(d.StatusText(), c.hint);
        }
        const int decimals = CellDecimals(grid->Model().CellFormat(cur.col, cur.row));
        if (decimals >= 0) {
          for (const std::string& range : RangesOtherThan(d.StatusText(), decimals))
            ADD_FAILURE() << "the hint's range " << range << " beside a cell of " << decimals << " decimals";
        }
      }
      return kIdCancel;
    });
    frame.InvokeCommand(c.calculation);
    EXPECT_EQ(boxes_->Shown().size(), 1u) << "one refusal";
    if (c.caption && !boxes_->Shown().empty()) {
      EXPECT_EQ(boxes_->Shown()[0].caption, c.caption);
    }
    DispatchPostedMessages();
    SetModalHook({});
    EXPECT_EQ(opened, 1) << "the refusal opens its dialog";
  }

  std::unique_ptr<MessageBoxRecorder> boxes_;
};

TEST_F(RefusalFocusTest, TheDialogOfABoxRefusalOpensOnTheFieldItNames) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  const int calc = kCmdCalcAutoRebar;
  const RefusalCase cases[] = {
      {"内空高 0.001 m", [] { DimBox.Dim[1] = 0.001; }, calc, IdcDimGrid, 2, 2, nullptr, nullptr, "寸法"},
      // A vertical haunch leg within half the inner height, 3.0 / 2 = 1.5 m.
      {"ハンチ 9 m", [] { DimBox.Dim[10] = DimBox.Dim[11] = 9.0; }, calc, IdcDimGrid, 2, 7, nullptr,
       "Ｌ 7を 0.000～ 1.500の範囲で入力してください。", "ハンチ"},
      {"かぶり 5 mm", [] { RebarArrange.CoverEnd[0][0] = 5; }, calc, IdcArrCornerGrid, 2, -1, "5.0",
       "主鉄筋かぶりを  10.0～999.0 の範囲で入力してください。", "隅角部主鉄筋かぶり量１段目"},
      // Layer-2 covers of 250 + 250 mm in the 400 mm top slab: the outer layer-2 cover, which
      // the caption names, not the inner layer-1 cover.
      {"２段目のかぶりが頂版に収まらない",
       [] { RebarArrange.Cover2End[0][0] = RebarArrange.Cover2End[1][0] = 250; }, calc, IdcArrCornerGrid, 3, -1,
       "250.0", nullptr, "隅角部主鉄筋かぶり量２段目"},
      {"自動配筋の鉄筋間隔 1000 mm", [] { RebarArrange.AutoSpec = 1, RebarArrange.AutoPitch = 1000; }, calc, IdcArrAutoPitch},
      {"スターラップ間隔 1000 mm", [] { StirrupCond.StirrupCalc = 1, StirrupCond.StirrupPitch[0] = 1000; }, calc,
       IdcCmStirrupPitch},
      {"踏掛版 設置なし",
       [] {
         DesignCond.ApproachSlabOn = 1;
         ApproachSlab[0].Present = ApproachSlab[1].Present = 0;
       },
       calc, IdcSlabShapeGrid, kSlabShapeCol[0], 1},
      {"踏掛版長さ 0", [] { DesignLeftSlab(), ApproachSlab[0].L0 = 0.0; }, calc, IdcSlabShapeGrid, kSlabShapeCol[0], 2,
       nullptr, "踏掛版長さを0.100 ～ 99.000 の範囲で入力してください。", "踏掛版形状"},
      {"踏掛版の衝撃係数 2", [] { DesignLeftSlab(), ApproachSlab[0].Impact = 2.0; }, calc, IdcSlabCondGrid,
       kSlabCondCol[0], 7, nullptr, "衝撃係数を0.000 ～ 1.000 の範囲で入力してください。", "踏掛版設計条件"},
      {"踏掛版の活荷重なし", [] { DesignLeftSlab(), ApproachSlab[0].LiveKind = 0; }, calc, IdcSlabCondGrid,
       kSlabCondCol[0], 6},
      {"左側踏掛版の下面側使用鉄筋なし", [] { DesignLeftSlab(), ApproachSlab[0].BarDia[1] = 0, ApproachSlab[0].BarPitch[1] = 0; },
       calc, IdcResultGrid, SlabColBars, CSlabRebarDlg::SideRow(0) + 1},
      {"左側踏掛版の上面側 D-13", [] { DesignLeftSlab(), ApproachSlab[0].BarDia[0] = -13, ApproachSlab[0].BarPitch[0] = 250; },
       calc, IdcResultGrid, SlabColBars, CSlabRebarDlg::SideRow(0)},
      {"左側踏掛版の下面側かぶり 0", [] { DesignLeftSlab(), ApproachSlab[0].BarCover[1] = 0; }, calc, IdcResultGrid,
       SlabColCover, CSlabRebarDlg::SideRow(0) + 1, nullptr, nullptr, "踏掛版の使用鉄筋"},
      {"剛域有で踏掛版のモーメントが受台天端",
       [] {
         DesignLeftSlab();
         DesignCond.RigidZone = 1;
         ApproachSlab[0].MomentAt = 1;
         for (int s = 0; s < kEndSections; ++s) DimBox.DimRigid[s] = 0.0;
       },
       calc, IdcSlabCondGrid, kSlabCondCol[0], 2},
      {"許容鉛直支持力 -1", [] { DirectFound.BearingCheck = 1, DirectFound.Qa = -1; }, calc, IdcFoundQa},
      {"任死２の作用方向",
       [] { ArbDeadLoad[1].Count = 1, ArbDeadLoad[1].Member[0] = 0, ArbDeadLoad[1].Direction[0] = 3; }, calc,
       IdcDeadGrid, 2, 3, nullptr, "作用部材の方向を [鉛直上向き]・[鉛直下向き] から選択してください。", "作用方向"},
      // A load on the left middle wall of a box of one cell: its member is refused, in the
      // member's column.
      {"任死１の作用部材 左中壁",
       [] { ArbDeadLoad[0].Count = 1, ArbDeadLoad[0].Member[0] = 4, ArbDeadLoad[0].Direction[0] = 2; }, calc,
       IdcDeadGrid, 1, 3, nullptr, "作用部材を選択してください。", "作用部材"},
      // La of a distributed load on the top slab lies within the box's outer width,
      // 0.4 + 3.0 + 0.4 = 3.8 m.
      {"任死１の載荷位置 9 m",
       [] {
         ArbDeadLoad[0].Count = 1, ArbDeadLoad[0].Member[0] = 0, ArbDeadLoad[0].Direction[0] = 0;
         ArbDeadLoad[0].La[0] = 9.0, ArbDeadLoad[0].Lb[0] = 0.5, ArbDeadLoad[0].Wa[0] = 10.0;
       },
       calc, IdcDeadGrid, 3, 3, nullptr, "載荷位置(Ｌa)を 0.000～3.800の範囲で入力してください。", "距離（分布）"},
      // Lb of that load from La = 0.5 m within the outer width: 3.8 - 0.5 = 3.3 m.
      {"任死１の載荷幅 9 m",
       [] {
         ArbDeadLoad[0].Count = 1, ArbDeadLoad[0].Member[0] = 0, ArbDeadLoad[0].Direction[0] = 0;
         ArbDeadLoad[0].La[0] = 0.5, ArbDeadLoad[0].Lb[0] = 9.0, ArbDeadLoad[0].Wa[0] = 10.0;
       },
       calc, IdcDeadGrid, 4, 3, nullptr, "載荷幅を 0.001～3.300の範囲で入力してください。", "載荷幅（分布）"},
      {"外水位 99 m", [] { WaterLevel.WaterOutHeight = 99.0; }, calc, IdcOuterWater},
      {"内水位 3.5 m", [] { WaterLevel.InnerWater[0][0] = 3.5; }, calc, IdcInnerCell1},
      {"地盤バネなし", [] { DesignCond.SupportType = 1; }, calc, IdcSpringFirst},
      {"杭なし", [] { DesignCond.SupportType = 2; }, calc, IdcPileCount},
      {"杭２の距離 99 m",
       [] {
         DesignCond.SupportType = 2;
         SupportSpring.PileCount = 2;
         SupportSpring.PileX[0] = 0.5, SupportSpring.PileX[1] = 99.0;
         SupportSpring.PileKv[0] = SupportSpring.PileKv[1] = 1000.0;
       },
       // between the outer walls' axes, 0.4 / 2 = 0.2 m and 0.4 + 3.0 + 0.4 / 2 = 3.6 m
       calc, IdcPileGrid, 1, 4, nullptr, "杭距離を  0.200～ 3.600 の範囲で入力してください。", "距離"},
      {"曲げの照査位置 -1 m", [] { cndC.BendPosType = 2, cndC.BendPos[0] = -1.0; }, calc, IdcCmBendPosButton},
      {"せん断の照査位置 0",
       [] {
         for (int& sw : cndC.swShearPos) sw = 0;
         cndC.swShearPos[ShearArbitrary] = 1, cndC.ShearPos[6] = 0.0;
       },
       calc, IdcCmShearPosButton},
      {"中壁の断面積 0",
       [] {
         DesignCond.CellCount = 2;
         DimBox.Dim[4] = 3.0, DimBox.Dim[8] = 0.3;
         UpdateAxisSpans(DimBox, 2);
         FrameEdit.UseMidWallProps = 1, FrameEdit.MidWall1A = 0.0, FrameEdit.MidWall1I = 1.0;
       },
       calc, IdcFrameGrid, 1, 2, nullptr, "断面積を0.0100 ～ 99.9900 の範囲で入力してください。", "断面積"},
      {"中壁の断面二次モーメント 0",
       [] {
         DesignCond.CellCount = 2;
         DimBox.Dim[4] = 3.0, DimBox.Dim[8] = 0.3;
         UpdateAxisSpans(DimBox, 2);
         FrameEdit.UseMidWallProps = 1, FrameEdit.MidWall1A = 1.0, FrameEdit.MidWall1I = 0.0;
       },
       calc, IdcFrameGrid, 2, 2, nullptr, "断面二次ﾓｰﾒﾝﾄを0.000100 ～ 99.990000 の範囲で入力してください。",
       "断面二次ﾓｰﾒﾝﾄ"},
      {"サイロの左側下面幅 0",
       [] {
         DesignCond.SiloPressureOn = 1, DesignCond.BodyStandard = 2, DesignCond.RigidZone = 1;
         for (int s = 0; s < kEndSections; ++s) DimBox.DimRigid[s] = 0.0;
         SiloPressure.BottomWidth[0] = 0.0;
       },
       calc, IdcSiloGrid, 3, 2, nullptr, "左側のｻｲﾛ下面幅を0.100 ～ 99.000 の範囲で入力してください。", "ｻｲﾛ土圧"},
      {"サイロ土圧の計算ピッチ 0",
       [] {
         DesignCond.SiloPressureOn = 1, DesignCond.BodyStandard = 2, DesignCond.RigidZone = 1;
         for (int s = 0; s < kEndSections; ++s) DimBox.DimRigid[s] = 0.0;
         SiloPressure.Pitch = 0.0;
       },
       calc, IdcSiloPitch},
      {"単位重量 土(地下水位以下) 0", [] { MatUnitWeight.Gamma[2] = 0.0; }, calc, IdcWeightFirst + 2},
      {"せん断抵抗角 99°", [] { EarthPressure.Phi = 99.0; }, calc, IdcEarthPhi},
      {"割増係数 99", [] { LoadCase.Factor[0] = 99.0; }, calc, IdcCaseGrid, 1, 20, nullptr,
       "割増係数を 1.00～2.00 の範囲で入力してください。", "割増係数"},
      {"任活３の鉛直方向 -1", [] { LiveLoad[2].SurchargeV = -1.0; }, calc, IdcLiveVert},
      {"任活２の接地幅 5 m", [] { LiveLoad[1].WheelCount = 1, LiveLoad[1].WheelWidth[0] = 5.0; }, calc, IdcLiveGrid, 5,
       kLiveFirstRow, nullptr, "接地幅を 0.100～1.000 の範囲で入力してください。", "接地幅"},
      {"任活２の距離 199 m", [] { LiveLoad[1].WheelCount = 1, LiveLoad[1].WheelX[0] = 199.0; }, calc, IdcLiveGrid, 1,
       kLiveFirstRow, nullptr, "左側壁からの距離を -99.000～99.000 の範囲で入力してください。", "距離"},
      {"頂版の温度下降 999", [] { TempLoad.TempChange[1][0] = 999.0; }, calc, IdcTempGrid, 2, 1, nullptr, nullptr,
       "温度変化"},
      {"線熱膨張係数 999", [] { TempLoad.Alpha = 999.0; }, calc, IdcTempAlpha},
      {"底版反力の低減係数 999", [] { optD.SlabReactionPct = 999.0; }, calc, IdcOptSlabReactionPct},
      {"隅角部の鉄筋量比 99", [] { optD.CornerRatioMode = 2, optD.CornerRatio = 99.0; }, calc, IdcOptCornerRatio},
      {"ヤング係数比 0", [] { AllowStress.N = 0.0; }, calc, IdcStressN},
      {"ヤング係数（鉄筋）0", [] { AllowStress.Es = 0.0; }, calc, IdcStressEs},
      // A value that is not a number (a damaged file brought it) is named where it stands.
      {"水平土圧係数ｹｰｽ１（右）NaN", [] { EarthPressure.Ko[1] = std::nan(""); }, calc, IdcEarthKor1},
      {"任活４の距離 NaN", [] { LiveLoad[3].WheelCount = 1, LiveLoad[3].WheelX[0] = std::nan(""); }, calc, IdcLiveGrid, 1,
       kLiveFirstRow, nullptr, nullptr, "距離"},
      {"任死１の荷重強度 Wb NaN",
       [] {
         ArbDeadLoad[0].Count = 3;
         for (int i = 0; i < 3; ++i) ArbDeadLoad[0].Lb[i] = 0.5, ArbDeadLoad[0].Wa[i] = ArbDeadLoad[0].Wb[i] = 10.0;
         ArbDeadLoad[0].Wb[2] = std::nan("");
       },
       calc, IdcDeadGrid, 6, 5},
      {"隅角部の使用鉄筋 D15",
       [] {
         CheckCornerOut[0].BarDia[0] = 15, CheckCornerOut[0].BarPitch[0] = 125;
       },
       kCmdCalcUserRebar, IdcResultGrid, -1, -1, "D15@125"},
  };
  for (const RefusalCase& c : cases) Expect(frame, c);
}

TEST_F(RefusalFocusTest, TheDialogOfAWingRefusalOpensOnTheFieldItNames) {
  CMainFrame frame;
  frame.Build(false);
  InstallWingLongCommands();
  const int calc = kCmdWingCalcAuto;
  const RefusalCase cases[] = {
      {"σca 0", [] { EnterWing(StandardH21), WingAllow.Value[WingSigmaCa] = 0.0; }, calc, IdcWingAllowSca},
      {"壁厚 0", [] { EnterWing(StandardH21), DimWing[2].Dim[WingT] = 0.0; }, calc, IdcShapeGrid, 2, -1, "0.000",
       nullptr, "寸法"},
      // Covers of NEXCO wings are shown with 4 decimals.
      {"前面かぶり 0.9 m", [] { EnterWing(StandardNexco), DimWing[2].Dim[WingCoverFront] = 0.9; }, calc, IdcShapeGrid, 2,
       -1, "0.9000", "かぶり Dを 0.0500～0.5000の範囲で入力してください。", "寸法"},
      {"風・衝突荷重 -1",
       [] { EnterWing(StandardNexco), WingCond[2].OtherLoad = 1, WingWind[2].WindLoad = -1.0; }, calc, IdcWindLoad},
      {"照査位置 99 m",
       [] { EnterWing(StandardH21), WingCond[2].ArbPosCount = 1, WingSection[2].SecDist[1] = 99.0; }, calc,
       IdcSectionGrid, 2, CWingSectionDlg::kFirstRow + 1, nullptr, nullptr, "照査断面までの距離"},
      {"補強鉄筋 主鉄筋径なし",
       [] { EnterWing(StandardNexco), WingCond[2].ReinfCalc = 1, WingRebar[2].MainDiaOut = 0; }, calc,
       IdcRebarMainOutDia},
      {"土の単位重量 0", [] { EnterWing(StandardH21), WingCond[2].SoilGamma = 0.0; }, calc, IdcWingGamma},
      {"盛土高 99 m", [] { EnterWing(StandardNexco), WingSlope[2].FillHeight = 99.0; }, calc, IdcWingSlopeGrid, 1, 3,
       nullptr, "0.000 ～ 50.000 の範囲で入力してください。", "盛土高"},
      {"活荷重の分布角度 10°",
       [] { EnterWing(StandardNexco), WingCond[2].LiveLoadOn = 1, WingLiveLoad.Angle = 10.0; }, calc,
       IdcWingLiveAngle},
      {"背面使用鉄筋 D15",
       [] {
         EnterWing(StandardH21);
         WingRebarUsed[2][0].BarDia1 = 15, WingRebarUsed[2][0].BarPitch1 = 125;
       },
       kCmdWingCalcUser, IdcUsedBackDia},
  };
  for (const RefusalCase& c : cases) Expect(frame, c);
}

TEST_F(RefusalFocusTest, TheDialogOfALongitudinalRefusalOpensOnTheFieldItNames) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  InstallWingLongCommands();
  const int calc = kCmdLongCalc;
  const RefusalCase cases[] = {
      {"断面なし", [] { DimBox.Dim[0] = 0.0; }, calc, IdcDimGrid, 2, 1},
      {"ブロック長 9999 m", [] { LongData.BlockLength[0] = 9999.0; }, calc, IdcLongBlockGrid, 1, 3},
      {"地盤反力係数なし", [] { LongData.BlockKv[0] = 0.0; }, calc, IdcLongBlockGrid, 2, 3},
      {"杭 1 本", [] { DesignCond.LongFoundation = 2, LongData.PileCount = 1; }, calc, IdcLongPileCount},
      {"杭２のバネなし",
       [] {
         DesignCond.LongFoundation = 2, LongData.PileCount = 2;
         LongData.PileX[0] = 1.0, LongData.PileX[1] = 9.0;
         LongData.PileKv[0] = 5000.0, LongData.PileKv[1] = 0.0;
       },
       calc, IdcLongPileGrid, 2, 4},
      {"土被り座標 99 m", [] { LongData.CoverPointCount = 1, LongData.CoverX[0] = 99.0; }, calc, IdcLongCoverGrid, 1, 2},
      {"任意荷重の載荷幅 99 m",
       [] {
         LongData.ArbLoadOn = 1, LongData.ArbLoadCount = 1;
         LongData.ArbLa[0] = 1.0, LongData.ArbLb[0] = 99.0, LongData.ArbWa[0] = 10.0;
       },
       calc, IdcLoadGrid, 2, 3, nullptr, "任意荷重の載荷位置を縦方向全長に収まるように入力してください。"},
      {"鉄筋の本数 0", [] { LongData.BarDia[0][0] = 16, LongData.BarCount[0][0] = 0; }, calc, IdcLongRebarGrid, 2,
       CLongRebarDlg::kFirstRow},
  };
  for (const RefusalCase& c : cases) Expect(frame, c);
}

}  // namespace
}  // namespace vek::test
