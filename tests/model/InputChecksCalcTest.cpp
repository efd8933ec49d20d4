// The checks run before the box and the wing calculations: the program's own defaults pass
// for every design standard, and each failure names the editor to open.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "InputChecksFixture.h"
#include "model/InputChecksText.h"
#include "model/RebarTable.h"
#include "model/SectionGeometry.h"
#include "model/StringTable.h"

using namespace vek;
using namespace vek::testing_checks;

namespace {

class CalcChecks : public InputChecksTest {
 protected:
  // Defaults of a standard for a box of `cells` cells, with the check positions the program
  // derives from the shape: rigid zones and bending positions by their default rules, shear
  // positions at the rigid-zone length + 0.001 (rigid zones), h/2 (NEXCO and H21) or 2d.
  static void Defaults(int standard, int units, int cells, int rigid, bool haunches) {
    Reset(standard, units);
    DesignCond.RigidZone = rigid;
    SetBox(cells);
    if (haunches) {
      for (int k = 10; k <= 17; ++k) DimBox.Dim[k] = 0.3;
    }
    UpdateAxisSpans(DimBox, cells);
    InitCndC(cndC);
    InitRebarArrange(RebarArrange, 0);
    DefaultRigidZoneLengths(DimBox.DimRigid);
    DefaultBendCheckPositions(cndC.BendPos);
    if (rigid) {
      for (int s = 0; s < kEndSections; ++s) cndC.ShearPos[s] = DimBox.DimRigid[s] + 0.001;
    } else if (standard == StandardNexco || standard == StandardH21) {
      HalfHeightPositions(cndC.ShearPos);
    } else {
      for (int s = 0; s < kEndSections; ++s)
        cndC.ShearPos[s] = 2.0 * (DimBox.Dim[EndThicknessIndex[s]] - RebarArrange.CoverEnd[0][s] * 0.001);
    }
  }

  static int Box(CalcInputFault& fault) { return CheckBoxCalcInput(fault); }

  // Silo pressure on, both trenches 1.0 m wide at the bottom, slope 1:0.5, the given height.
  static void EnterSiloTrenches(double height) {
    DesignCond.SiloPressureOn = 1;
    for (int s = 0; s < 2; ++s) {
      SiloPressure.BottomWidth[s] = 1.0;
      SiloPressure.Slope[s] = 0.5;
      SiloPressure.TrenchHeight[s] = height;
    }
  }

  // A record that fails one check: the change that makes it fail and the expected report.
  struct FaultCase {
    const char* what;
    int standard, units;
    std::function<void()> set;
    int command, wing;
    std::string message, field;
  };
  // Runs check on the defaults of each case (with entered wing shapes when wings) changed by
  // the case, and compares the report.
  static void ExpectFaults(const std::vector<FaultCase>& cases, bool wings) {
    for (const FaultCase& c : cases) {
      Defaults(c.standard, c.units, 1, 0, false);
      if (wings) {
        for (int w = 0; w < kWingCount; ++w) SetWing(w);
      }
      c.set();
      CalcInputFault fault;
      EXPECT_EQ(wings ? CheckWingCalcInput(fault) : CheckBoxCalcInput(fault), 0) << c.what;
      EXPECT_EQ(fault.command, c.command) << c.what;
      EXPECT_EQ(fault.wing, c.wing) << c.what;
      EXPECT_EQ(fault.message, c.message) << c.what;
      EXPECT_EQ(fault.field, c.field) << c.what;
    }
  }

  // The left approach slab alone, 0.4 m thick, designed under the A live load with D16 at
  // 250 mm below, 70 mm from the lower face.
  static void DesignedLeftSlab() {
    DesignCond.ApproachSlabOn = 1;
    ApproachSlab[1].Present = 0;
    ApproachSlabRecord& a = ApproachSlab[0];
    a.L0 = 5.0, a.SeatLen = 0.6, a.SlabThick = 0.4, a.SeatH1 = 0.3;
    a.LiveKind = 1, a.BarDia[1] = 16, a.BarPitch[1] = 250, a.BarCover[1] = 70;
  }

  // A change that one check refuses: the command, message and field it reports.
  struct Case {
    const char* what;
    std::function<void()> set;
    int command;
    std::string message, field;
  };

  static std::string General() { return LoadStr(64200); }
  static std::string Joined(const std::string& message) { return General() + " \n\n" + message + " "; }
};

}  // namespace

TEST_F(CalcChecks, DefaultsOfEveryStandardPass) {
  for (int standard = 0; standard < kDesignStandardCount; ++standard) {
    for (int units = 0; units < 2; ++units) {
      for (int cells = 1; cells <= 3; ++cells) {
        for (int rigid = 0; rigid < 2; ++rigid) {
          for (bool haunches : {false, true}) {
            Defaults(standard, units, cells, rigid, haunches);
            CalcInputFault fault;
            EXPECT_EQ(Box(fault), 1) << "standard " << standard << " units " << units << " cells " << cells
                                     << " rigid " << rigid << " haunches " << haunches << ": " << fault.command
                                     << " " << fault.field;
          }
        }
      }
      // Wing walls: the defaults of the standard with entered shapes.
      Defaults(standard, units, 1, 0, false);
      for (int w = 0; w < kWingCount; ++w) SetWing(w);
      CalcInputFault fault;
      EXPECT_EQ(CheckWingCalcInput(fault), 1) << "standard " << standard << " units " << units << ": "
                                              << fault.command << " " << fault.field;
      EXPECT_EQ(fault.wing, -1);
      std::string message, field;
      EXPECT_EQ(CheckWingConditions(WingCond[0], message, field, standard == StandardNexco ? 1 : 0), 0)
          << message;
      EXPECT_EQ(CheckWingSlope(WingSlope[0], message, field), 0);
      EXPECT_EQ(CheckWingLiveLoad(WingLiveLoad, message, field), 0);
      EXPECT_EQ(CheckWingAllowable(WingAllow, message, field), 0);
      EXPECT_EQ(CheckDirectFoundation(DirectFound, message, field), 0);
      DirectFound.BearingCheck = 1;
      EXPECT_EQ(CheckDirectFoundation(DirectFound, message, field), 0) << message;
    }
  }
}

// Shear only at the joints: the check positions have nothing further to test, but the
// middle-wall properties are still checked.
TEST_F(CalcChecks, MiddleWallPropertiesAreCheckedWithJointShearOnly) {
  Defaults(0, 0, 2, 0, false);
  for (int& sw : cndC.swShearPos) sw = 0;
  cndC.swShearPos[ShearAtJoint] = 1;
  FrameEdit.UseMidWallProps = 1;
  FrameEdit.MidWall1A = 0.0;
  FrameEdit.MidWall1I = 0.005;
  CalcInputFault fault;
  EXPECT_EQ(Box(fault), 0);
  EXPECT_EQ(fault.command, 32808);
  EXPECT_EQ(fault.message, "断面積を0.0100 ～ 99.9900 の範囲で入力してください。 ");
  FrameEdit.MidWall1A = 0.4;
  EXPECT_EQ(Box(fault), 1);

  // No shear position chosen at all: the zero positions are refused.
  cndC.swShearPos[ShearAtJoint] = 0;
  EXPECT_EQ(Box(fault), 0);
  EXPECT_EQ(fault.command, 32822);
  EXPECT_EQ(fault.message, Joined("せん断応力度の照査位置：\nＬ1 > 0.000 の範囲で入力してください。"));
}

TEST_F(CalcChecks, EachFaultOpensItsEditor) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int command;
    std::string message;
  };
  const std::string generalText = General();
  const Case cases[] = {
      {"layer-1 cover 5", [] { RebarArrange.CoverEnd[0][0] = 5; }, 32802, generalText},
      {"stirrup spacing 4.9", [] { StirrupCond.StirrupCalc = 1; StirrupCond.StirrupPitch[2] = 4.9; }, 32822,
       "スターラップ間隔に不正な入力があります。"},
      {"stirrup spacing 999.5", [] { StirrupCond.StirrupCalc = 1; StirrupCond.StirrupPitch[0] = 999.5; }, 32822,
       "スターラップ間隔に不正な入力があります。"},
      {"no approach slab present", [] { DesignCond.ApproachSlabOn = 1; ApproachSlab[0].Present = ApproachSlab[1].Present = 0; },
       32789, Joined("左右どちらかの踏掛版を設置してください。")},
      {"left slab too short", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 0.5; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
       }, 32789, Joined("踏掛版長さを受台長さよりも大きい値で入力してください。")},
      {"slab moment at the seat with rigid zones", [] {
         DesignCond.ApproachSlabOn = 1; DesignCond.RigidZone = 1; ApproachSlab[0].Present = 0;
         ApproachSlab[1].L0 = 5.0; ApproachSlab[1].SeatLen = 0.6; ApproachSlab[1].SlabThick = 0.4; ApproachSlab[1].SeatH1 = 0.3;
         ApproachSlab[1].LiveKind = 1; ApproachSlab[1].BarDia[1] = 16; ApproachSlab[1].BarPitch[1] = 250;
         ApproachSlab[1].BarCover[1] = 70;
         for (int s = 0; s < kEndSections; ++s) DimBox.DimRigid[s] = 0.0;
       }, 32789, "剛域有の場合、踏掛版のモーメント載荷位置は軸線位置に設定して下さい"},
      {"designed slab without live load", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 5.0; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
         ApproachSlab[0].BarDia[1] = 16; ApproachSlab[0].BarPitch[1] = 250;
       }, 32789, Joined("踏掛版を設計する場合は、活荷重（A活荷重またはB活荷重）を選択してください。")},
      {"designed right slab without lower bars opens the slab bars", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[0].Present = 0;
         ApproachSlab[1].L0 = 5.0; ApproachSlab[1].SeatLen = 0.6; ApproachSlab[1].SlabThick = 0.4; ApproachSlab[1].SeatH1 = 0.3;
         ApproachSlab[1].LiveKind = 2; ApproachSlab[1].BarDia[0] = 16; ApproachSlab[1].BarPitch[0] = 250;
       }, 32870, Joined("右側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"designed slab with a bar size that does not exist", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 5.0; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
         ApproachSlab[0].LiveKind = 1; ApproachSlab[0].BarDia[1] = 15; ApproachSlab[0].BarPitch[1] = 250;
       }, 32870, Joined("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"designed slab with a spacing but no diameter", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 5.0; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
         ApproachSlab[0].LiveKind = 1; ApproachSlab[0].BarDia[1] = 0; ApproachSlab[0].BarPitch[1] = 250;
       }, 32870, Joined("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"Qa -1", [] { DirectFound.BearingCheck = 1; DirectFound.Qa = -1; }, 32847,
       Joined("許容鉛直支持力を0.0 ～ 999999.9 の範囲で入力してください。 ")},
      {"bad load in the second set", [] { ArbDeadLoad[1].Count = 1; ArbDeadLoad[1].Member[0] = 0; ArbDeadLoad[1].Direction[0] = 3; },
       32799, generalText},
      {"outer water above the surface", [] { WaterLevel.WaterOutHeight = 4.5; }, 32796,
       Joined("外水位を 0.000 ～ 4.000の範囲で入力してください。")},
      {"internal water above the inner height", [] { WaterLevel.InnerWater[0][0] = 3.5; }, 32797, generalText},
      {"ground springs missing", [] { DesignCond.SupportType = 1; }, 32798, generalText},
      {"no pile", [] { DesignCond.SupportType = 2; }, 32800, generalText},
      // A refused check position: which check, which Ｌn and why (slot 6 is Ｌ5 of one cell).
      {"bending positions fill the span", [] { cndC.BendPosType = 2; cndC.BendPos[0] = 2.0; cndC.BendPos[1] = 2.45; },
       32822, Joined("曲げ応力度の照査位置：\n（Ｌ1＋Ｌ2） <  4.450 の範囲で入力してください。")},
      {"arbitrary shear position 0", [] {
         for (int& sw : cndC.swShearPos) sw = 0;
         cndC.swShearPos[ShearArbitrary] = 1; cndC.ShearPos[6] = 0.0;
       }, 32822, Joined("せん断応力度の照査位置：\nＬ5 > 0.000 の範囲で入力してください。")},
      {"bending position -1 m, outside the member", [] { cndC.BendPosType = 2; cndC.BendPos[0] = -1.0; }, 32822,
       Joined("曲げ応力度の照査位置：\nＬ1 ≧ 0.000 の範囲で入力してください。")},
      {"arbitrary shear position -0.5 m", [] {
         for (int& sw : cndC.swShearPos) sw = 0;
         cndC.swShearPos[ShearArbitrary] = 1; cndC.ShearPos[6] = -0.5;
       }, 32822, Joined("せん断応力度の照査位置：\nＬ5 > 0.000 の範囲で入力してください。")},
      {"shear position inside the rigid zone", [] {
         DesignCond.RigidZone = 1;
         DefaultRigidZoneLengths(DimBox.DimRigid);
         for (int s = 0; s < kEndSections; ++s) cndC.BendPos[s] = cndC.ShearPos[s] = DimBox.DimRigid[s] + 0.001;
         for (int& sw : cndC.swShearPos) sw = 0;
         cndC.swShearPos[ShearArbitrary] = 1; cndC.ShearPos[10] = DimBox.DimRigid[10] * 0.5;
       }, 32822,
       Joined("せん断応力度の照査位置：\nＬ3に不正な入力が有ります。\n\n剛域内（端点）に照査位置を設定することはできません。")},
      // Bars at the concrete face of a designed approach slab would be calculated with d = h.
      {"designed slab with its lower bars at cover 0", [] { DesignedLeftSlab(); ApproachSlab[0].BarCover[1] = 0; },
       32846, Joined("左側踏掛版の下面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。")},
      {"designed slab with upper bars at cover 5", [] {
         DesignedLeftSlab();
         ApproachSlab[0].BarDia[0] = 13; ApproachSlab[0].BarPitch[0] = 250; ApproachSlab[0].BarCover[0] = 5;
       }, 32846, Joined("左側踏掛版の上面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。")},
      {"designed slab whose covers fill its 400 mm", [] {
         DesignedLeftSlab();
         ApproachSlab[0].BarDia[0] = 13; ApproachSlab[0].BarPitch[0] = 250;
         ApproachSlab[0].BarCover[0] = 200; ApproachSlab[0].BarCover[1] = 200;
       }, 32846,
       Joined("左側踏掛版の主鉄筋かぶりが、踏掛版厚さ 400 mmに収まりません。\n\n入力を変更してください。")},
      {"designed slab with an upper bar size that does not exist", [] {
         DesignedLeftSlab();
         ApproachSlab[0].BarDia[0] = -13; ApproachSlab[0].BarPitch[0] = 250;
       }, 32870, Joined("左側踏掛版の上面側使用鉄筋の径を入力し直してください。")},
      {"designed slab with a lower bar of 1e300", [] { DesignedLeftSlab(); ApproachSlab[0].BarDia[1] = 1e300; }, 32870,
       Joined("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
  };
  for (const Case& c : cases) {
    Defaults(0, 0, 1, 0, false);
    c.set();
    CalcInputFault fault;
    EXPECT_EQ(Box(fault), 0) << c.what;
    EXPECT_EQ(fault.command, c.command) << c.what;
    EXPECT_EQ(fault.message, c.message) << c.what;
  }
}

TEST_F(CalcChecks, PresentSlabsAndSortedPilesPass) {
  Defaults(0, 0, 1, 0, false);
  // Only the left slab is present; the right one keeps its zero shape.
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[1].Present = 0;
  ApproachSlab[0].L0 = 5.0;
  ApproachSlab[0].SeatLen = 0.6;
  ApproachSlab[0].SlabThick = 0.4;
  ApproachSlab[0].SeatH1 = 0.3;
  ApproachSlab[0].LiveKind = 1;
  ApproachSlab[0].BarDia[1] = 16;
  ApproachSlab[0].BarPitch[1] = 250;
  ApproachSlab[0].BarCover[1] = 10;   // the least cover of a main bar
  ApproachSlab[0].BarCover[0] = 0.0;  // no upper bars: their cover is not used
  // Piles out of order are sorted without asking before the calculation.
  DesignCond.SupportType = 2;
  SupportSpring.PileCount = 2;
  SupportSpring.PileX[0] = 3.0;
  SupportSpring.PileX[1] = 1.0;
  SupportSpring.PileKv[0] = SupportSpring.PileKv[1] = 100.0;
  CalcInputFault fault;
  EXPECT_EQ(Box(fault), 1) << fault.command;
  EXPECT_EQ(SupportSpring.PileX[0], 1.0);
  EXPECT_EQ(SupportSpring.PileX[1], 3.0);
}

TEST_F(CalcChecks, WingFaultsNameTheWing) {
  struct Case {
    const char* what;
    int standard;
    std::function<void()> set;
    int command, wing;
    std::string message;
  };
  const std::string generalText = General();
  const Case cases[] = {
      {"no wing", 0, [] { for (DimWingRecord& d : DimWing) d.Dim[WingH1] = 0.0; }, 32831, -1, LoadStr(64201)},
      {"allowables", 0, [] { WingAllow.Value[0] = 0.0; }, 32834, -1, generalText},
      {"shape of wing 2", 0, [] { DimWing[2].Dim[WingT] = 0.05; }, 32831, 2, generalText},
      {"missing wind load of a NEXCO wing 1", 2, [] { WingCond[1].OtherLoad = 3; DimWing[1].Dim[WingLa] = 3.0; }, 32781, 1,
       generalText},
      {"sections of wing 3", 0, [] { WingSection[3].Beta = 3.0; }, 32837, 3, generalText},
      {"reinforcing bars without cover", 2, [] { WingCond[0].ReinfCalc = 1; WingRebar[0].MainCoverOut = 0; }, 32813, 0,
       "補強鉄筋のデータに不正なデータが設定されています。"},
      // Bar sizes outside the bar table: the reinforcement of the box side wall at a wing, and
      // the given bar of the automatic arrangement, which the wings take too.
      {"reinforcing bar D1000", 2, [] {
         WingCond[2].ReinfCalc = 1; WingRebar[2].MainDiaOut = 19; WingRebar[2].MainCoverOut = 70;
         WingRebar[2].DistDia[1][2] = 1000;
       }, 32813, 2, Joined("鉄筋 D1000 は鉄筋径の表（D6～D51）にない径です。")},
      {"automatic bar D-13", 0, [] { RebarArrange.AutoSpec = 1; RebarArrange.AutoDia = -13; }, 32802, -1,
       Joined("鉄筋径 D-13 は鉄筋径の表（D6～D51）にない径です。")},
  };
  for (const Case& c : cases) {
    Defaults(c.standard, 0, 1, 0, false);
    for (int w = 0; w < kWingCount; ++w) SetWing(w);
    c.set();
    CalcInputFault fault;
    EXPECT_EQ(CheckWingCalcInput(fault), 0) << c.what;
    EXPECT_EQ(fault.command, c.command) << c.what;
    EXPECT_EQ(fault.wing, c.wing) << c.what;
    EXPECT_EQ(fault.message, c.message) << c.what;
  }
  // Neither a wind load nor the side-wall bars of wings that are not NEXCO wings are checked:
  // both are hidden under the other standards (a tick kept from an earlier NEXCO choice, bars
  // never entered), and the bars' editor does not open there.
  Defaults(0, 0, 1, 0, false);
  for (int w = 0; w < kWingCount; ++w) SetWing(w);
  WingCond[1].OtherLoad = 3;
  DimWing[1].Dim[WingLa] = 3.0;
  WingCond[0].ReinfCalc = 1;
  WingRebar[0].MainDiaOut = WingRebar[0].MainCoverOut = 0;
  WingRebar[0].DistDia[1][2] = 1000;
  CalcInputFault fault;
  EXPECT_EQ(CheckWingCalcInput(fault), 1) << fault.message;
}

// Values the calculations divide by or step over, which a damaged or hand-made project file
// can carry past their editors: each record below passes every earlier check and fails
// exactly one of these, which opens the editor where the value is entered.
TEST_F(CalcChecks, DivisorsOpenTheirEditor) {
  const std::vector<FaultCase> box = {
      {"silo pitch 0", 0, 0, [] { EnterSiloTrenches(3.0); SiloPressure.Pitch = 0.0; }, 32836, -1,
       Joined("土圧算出ﾋﾟｯﾁを0.1 ～ 99.0 の範囲で入力してください。 "), "ｻｲﾛ土圧"},
      {"silo right slope 0", 0, 0, [] { EnterSiloTrenches(3.0); SiloPressure.Slope[1] = 0.0; }, 32836, -1,
       Joined("右側の掘削勾配を0.100 ～ 99.000 の範囲で入力してください。 "), "ｻｲﾛ土圧"},
      {"bending compression 0", 0, 0, [] { AllowStress.SigCa = 0.0; }, 32774, -1,
       Joined("許容曲げ圧縮応力度を  1.0～ 40.0の範囲で入力してください。"), "許容曲げ圧縮応力度(一般部)"},
      {"shear stress 0 (conventional)", 0, 1, [] { AllowStress.TauA1 = 0.0; }, 32774, -1,
       Joined("せん断応力度を 2.00～9.00の範囲で入力してください。"), "許容せん断応力度(コンクのみ)"},
      {"Young's modulus 0", 0, 0, [] { AllowStress.Ec = 0.0; }, 32774, -1,
       Joined("ﾔﾝｸﾞ係数(ｺﾝｸﾘｰﾄ)を 10.00～50.00の範囲で入力してください。"), "ヤング係数"},
      {"modular ratio 0", 0, 0, [] { AllowStress.N = 0.0; }, 32774, -1,
       Joined("ﾔﾝｸﾞ係数比を 10.0～30.0の範囲で入力してください。"), "ヤング係数比"},
      {"tensile stress 0", 0, 0, [] { AllowStress.SigSa = 0.0; }, 32774, -1,
       Joined("許容引張応力度を    1.0～ 900.0の範囲で入力してください。"), "許容曲げ引張応力度"},
      {"tensile stress of member group 4 is 0", 0, 0, [] {
         AllowStress.PerMember = 1;
         for (double& v : AllowStress.SigSaM) v = AllowStress.SigSa;
         AllowStress.SigSaM[3] = 0.0;
       }, 32774, -1, Joined("許容引張応力度を    1.0～ 900.0の範囲で入力してください。"), "許容曲げ引張応力度"},
  };
  ExpectFaults(box, false);

  // Wings: every fault opens the wing design-condition editor (ｳｨﾝｸﾞ > 設計条件) on its wing.
  const std::vector<FaultCase> wings = {
      {"soil unit weight 0 of wing 1", 0, 0, [] { WingCond[1].SoilGamma = 0.0; }, 32833, 1,
       Joined("10.00 ～ 30.00 の範囲で入力してください。"), "土の単位重量"},
      {"no earth-pressure divisions on NEXCO wing 2", StandardNexco, 0, [] { WingCond[2].Divisions = 0; }, 32833, 2,
       Joined("10 ～ 40 の範囲で入力してください。"), "土圧算出用分割数"},
      {"NEXCO wing 3 with a fill height but no width", StandardNexco, 0,
       [] { WingSlope[3].FillHeight = 2.0; WingSlope[3].FillWidth = 0.0; }, 32833, 3,
       Joined("盛土法面傾斜の入力が不正です\n\n盛土高さ・幅の入力をやり直してください。"), "盛土高・盛土幅"},
      {"live load spread at 0 degrees, taken by wing 1", StandardNexco, 0,
       [] {
         for (int w = 0; w < kWingCount; ++w) WingCond[w].LiveLoadOn = w % 2;
         WingLiveLoad.Angle = 0.0;
       }, 32833, 1, Joined("30.0 ～ 60.0 の範囲で入力してください。"), "分布角度"},
  };
  ExpectFaults(wings, true);

  // The wing checks of the calculation come first: a wing shape fault of wing 0 is reported
  // before a soil unit weight fault of wing 0.
  Defaults(0, 0, 1, 0, false);
  for (int w = 0; w < kWingCount; ++w) SetWing(w);
  DimWing[0].Dim[WingT] = 0.05;
  WingCond[0].SoilGamma = 0.0;
  CalcInputFault fault;
  EXPECT_EQ(CheckWingCalcInput(fault), 0);
  EXPECT_EQ(fault.command, 32831);

  // Values a calculation does not use are not held against it: the embankment of wings that
  // are not NEXCO wings, the live load when no wing takes it, a missing wing's conditions.
  Defaults(0, 0, 1, 0, false);
  for (int w = 0; w < kWingCount; ++w) SetWing(w);
  WingSlope[2].FillHeight = 2.0;
  WingCond[1].LiveLoadOn = 1;
  WingLiveLoad.Angle = 0.0;
  EXPECT_EQ(CheckWingCalcInput(fault), 1) << fault.field;
  Defaults(StandardNexco, 0, 1, 0, false);
  for (int w = 0; w < kWingCount; ++w) {
    SetWing(w);
    WingCond[w].LiveLoadOn = 0;
  }
  WingLiveLoad.Angle = 0.0;
  DimWing[3].Dim[WingH1] = 0.0;
  WingCond[3].SoilGamma = 0.0;
  EXPECT_EQ(CheckWingCalcInput(fault), 1) << fault.field;
}

// The records each standard starts from pass the added checks too: every concrete strength of
// the allowables table, silo pressure with an entered trench, NEXCO wings with the live load.
TEST_F(CalcChecks, AddedChecksPassTheDefaultsOfEveryStandard) {
  for (int standard = 0; standard < kDesignStandardCount; ++standard) {
    for (int units = 0; units < 2; ++units) {
      for (int column = 0; column < AllowStressColumnCount(standard); ++column) {
        for (int perMember = 0; perMember < 2; ++perMember) {
          Defaults(standard, units, 2, 0, false);
          InitAllowStress(AllowStress, column);
          AllowStress.PerMember = perMember;
          CalcInputFault fault;
          EXPECT_EQ(Box(fault), 1) << "standard " << standard << " units " << units << " column " << column
                                   << " per member " << perMember << ": " << fault.field;
        }
      }
      Defaults(standard, units, 1, 0, false);
      EnterSiloTrenches(4.0);  // the whole box height, 0.5 + 3.0 + 0.5
      CalcInputFault fault;
      EXPECT_EQ(Box(fault), 1) << "silo, standard " << standard << " units " << units << ": " << fault.field;

      for (int w = 0; w < kWingCount; ++w) {
        SetWing(w);
        WingCond[w].LiveLoadOn = 1;
      }
      EXPECT_EQ(CheckWingCalcInput(fault), 1) << "wings, standard " << standard << " units " << units << ": "
                                              << fault.field;
    }
  }
}

// Values no editor accepts (from a file, an import or an older version) are refused before a
// calculation with the editor's own range text, its caption and its menu command; a value
// that is not a number is named as such.  The range texts are the editors' formats filled
// with their bounds: the load factor 1.0..2.0 ("%4.2lf", as its cell shows 1.00), the shear-resistance angle 0..40°
// ("%5.1lf"), the soil unit weight 0.01..30 kN/m³ ("%5.2lf"), the snow load 0..200 kN/m²
// ("%7.3lf"), a vertical haunch leg 0..half the inner height (3.0 / 2 = 1.5 m).
TEST_F(CalcChecks, ValuesNoEditorAcceptsAreRefusedWithTheEditorsText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto notNumber = [](const char* field) {
    return Joined(std::string("「") + field + "」に数値でない値が入力されています。\n\n正しい値を入力してください。");
  };
  const std::string factor = Joined("割増係数を 1.00～2.00 の範囲で入力してください。");
  const std::string phi = Joined("  0.0～ 40.0の範囲で入力してください。");
  const std::string gamma = Joined(" 0.01～30.00の範囲で入力してください。");
  const std::string snow = Joined("  0.000～200.000の範囲で入力してください。");
  const std::string haunch = Joined("Ｌ 7を 0.000～ 1.500の範囲で入力してください。");
  const Case cases[] = {
      {"factor NaN", [&] { LoadCase.Factor[0] = nan; }, 32780, notNumber("割増係数"), "割増係数"},
      {"factor 1e300", [] { LoadCase.Factor[0] = 1e300; }, 32780, factor, "割増係数"},
      {"factor -1", [] { LoadCase.Factor[0] = -1.0; }, 32780, factor, "割増係数"},
      {"factor 0.99", [] { LoadCase.Factor[0] = 0.99; }, 32780, factor, "割増係数"},
      {"phi NaN", [&] { EarthPressure.Phi = nan; }, 32821, notNumber("土のせん断抵抗角"), "土のせん断抵抗角"},
      {"phi 90", [] { EarthPressure.Phi = 90.0; }, 32821, phi, "土のせん断抵抗角"},
      {"phi -1", [] { EarthPressure.Phi = -1.0; }, 32821, phi, "土のせん断抵抗角"},
      {"phi 90 with silo pressure", [] { EnterSiloTrenches(2.0); EarthPressure.Phi = 90.0; }, 32821, phi,
       "土のせん断抵抗角"},
      {"soil unit weight NaN", [&] { MatUnitWeight.Gamma[1] = nan; }, 32773, notNumber("土(地下水位以上)"),
       "土(地下水位以上)"},
      {"soil unit weight -19", [] { MatUnitWeight.Gamma[1] = -19.0; }, 32773, gamma, "土(地下水位以上)"},
      {"soil unit weight 1e300", [] { MatUnitWeight.Gamma[1] = 1e300; }, 32773, gamma, "土(地下水位以上)"},
      {"snow NaN", [&] { EarthPressure.Surcharge[0] = nan; }, 32821, notNumber("雪荷重"), "雪荷重"},
      {"snow 1e300", [] { EarthPressure.Surcharge[0] = 1e300; }, 32821, snow, "雪荷重"},
      {"snow -1", [] { EarthPressure.Surcharge[0] = -1.0; }, 32821, snow, "雪荷重"},
      {"haunch NaN", [&] { DimBox.Dim[10] = DimBox.Dim[11] = nan; }, 32776,
       Joined("Ｌ 7を 0.000～99.999の範囲で入力してください。"), "ハンチ"},
      {"haunch -1", [] { DimBox.Dim[10] = DimBox.Dim[11] = -1.0; }, 32776, haunch, "ハンチ"},
      {"haunch 1e300", [] { DimBox.Dim[10] = DimBox.Dim[11] = 1e300; }, 32776, haunch, "ハンチ"},
      {"live surcharge 101", [] { LiveLoad[3].SurchargeV = 101.0; }, 32791,
       Joined("  0.000～100.000の範囲で入力してください。"), "鉛直方向"},
      {"wheel angle 61", [] { LiveLoad[0].WheelCount = 1; LiveLoad[0].WheelWidth[0] = 0.2; LiveLoad[0].WheelAngle[0] = 61.0; },
       32791, Joined(RowCheckText(1, 61693, 30.0, 60.0)), "分布角度"},
      {"temperature 100", [] { TempLoad.TempChange[1][2] = 100.0; }, 32772,
       Joined("-99.9～99.9の範囲で入力してください。"), "温度変化"},
      {"vertical coefficient 3.5 entered", [] { EarthPressure.VertCoefMethod = 1; EarthPressure.VertCoef = 3.5; },
       32821, Joined("0.000～3.000の範囲で入力してください。"), "鉛直土圧係数"},
      {"stirrup spacing NaN", [&] { StirrupCond.StirrupPitch[0] = nan; }, 32822,
       notNumber("スターラップ間隔"), "スターラップ間隔"},
      {"rigid zone NaN", [&] { DimBox.DimRigid[0] = nan; }, 32776, notNumber("剛域長"), "剛域長"},
      {"design strength 5", [] { AllowStress.Sck = 5.0; }, 32774, Joined("  10.0～ 100.0の範囲で入力してください。"),
       "設計基準強度"},
      {"slab reaction 40 %", [] { optD.SlabReactionPct = 40.0; }, 32823, Joined(" 50.0～100.0の範囲で入力してください。"),
       "低減係数"},
      {"uplift safety factor 0", [] { AllowStress.Fsa = 0.0; }, 32774, Joined("0.10～9.99の範囲で入力してください。"),
       "入力値"},
      // The yield strength 1..9999 N/mm² ("%5.0lf") and Es 1..9999.9 kN/mm² ("%7.1lf"): a
      // value of 0 would leave the maximum-rebar check passing without a check.
      {"yield strength NaN", [&] { AllowStress.SigSy = nan; }, 32774, notNumber("降伏点強度"), "降伏点強度"},
      {"yield strength 1e6", [] { AllowStress.SigSy = 1e6; }, 32774, Joined("    1～ 9999の範囲で入力してください。"),
       "降伏点強度"},
      {"yield strength 0", [] { AllowStress.SigSy = 0.0; }, 32774, Joined("    1～ 9999の範囲で入力してください。"),
       "降伏点強度"},
      {"Es NaN", [&] { AllowStress.Es = nan; }, 32774, notNumber("ヤング係数（鉄筋）"), "ヤング係数（鉄筋）"},
      {"Es -1", [] { AllowStress.Es = -1.0; }, 32774, Joined("    1.0～ 9999.9の範囲で入力してください。"),
       "ヤング係数（鉄筋）"},
      {"Es 0", [] { AllowStress.Es = 0.0; }, 32774, Joined("    1.0～ 9999.9の範囲で入力してください。"),
       "ヤング係数（鉄筋）"},
      // Set per member, the lap-splice tension 1..900 N/mm² of each member ("%6.1lf").
      {"lap tension of the bottom slab 0", [] { AllowStress.PerMember = 1; AllowStress.SigSaLapM[1] = 0.0; }, 32774,
       Joined("   1.0～ 900.0の範囲で入力してください。"), "入力値"},
      // The two covers of the live-load options, 0..50 m ("%4.1lf").
      {"uniform cover NaN", [&] { optD.UniformCoverDepth = nan; }, 32823, notNumber("等分布荷重となる厚さ"),
       "等分布荷重となる厚さ"},
      {"uniform cover -1", [] { optD.UniformCoverDepth = -1.0; }, 32823, Joined(" 0.0～50.0の範囲で入力してください。"),
       "等分布荷重となる厚さ"},
      {"no-impact cover NaN", [&] { optD.NoImpactCoverDepth = nan; }, 32823, notNumber("衝撃係数を無視する厚さ"),
       "衝撃係数を無視する厚さ"},
      {"no-impact cover 51", [] { optD.NoImpactCoverDepth = 51.0; }, 32823,
       Joined(" 0.0～50.0の範囲で入力してください。"), "衝撃係数を無視する厚さ"},
      // The automatic arrangement with a given bar: a size of the table, a spacing 0..999 mm.
      {"automatic bar D-13", [] { RebarArrange.AutoSpec = 1; RebarArrange.AutoDia = -13; }, 32802,
       Joined("鉄筋径 D-13 は鉄筋径の表（D6～D51）にない径です。"), "鉄筋径D"},
      {"automatic bar D1000", [] { RebarArrange.AutoSpec = 1; RebarArrange.AutoDia = 1000; }, 32802,
       Joined("鉄筋径 D1000 は鉄筋径の表（D6～D51）にない径です。"), "鉄筋径D"},
      {"automatic spacing 1000", [] { RebarArrange.AutoSpec = 1; RebarArrange.AutoPitch = 1000.0; }, 32802,
       Joined("  0～999の範囲で入力してください。"), "鉄筋間隔"},
      {"automatic spacing NaN", [&] { RebarArrange.AutoPitch = nan; }, 32802, notNumber("鉄筋間隔"), "鉄筋間隔"},
      {"moment shift NaN", [&] { DimBox.MomentShift[3] = nan; }, 32822, notNumber("モーメントシフト量"),
       "モーメントシフト量"},
      {"upper bar of a slab NaN", [&] { ApproachSlab[1].BarDia[0] = nan; }, 32870, notNumber("踏掛版の使用鉄筋"),
       "踏掛版の使用鉄筋"},
  };
  for (const Case& c : cases) {
    Defaults(0, 0, 1, 0, false);
    LiveLoad[0].WheelCount = 0;
    c.set();
    CalcInputFault fault;
    EXPECT_EQ(Box(fault), 0) << c.what;
    EXPECT_EQ(fault.command, c.command) << c.what;
    EXPECT_EQ(fault.message, c.message) << c.what;
    EXPECT_EQ(fault.field, c.field) << c.what;
  }
}

// The bars a calculation that keeps the user's bars takes as they stand: a diameter outside the
// bar table (-13, 1000, 15) would be calculated as D6; it is refused naming its member, face,
// layer and set, under the used-rebar editor of its table.  Every size of the table passes, as
// do bars of sections the box does not have; the check before every calculation leaves them
// to it (the automatic arrangement replaces them).
TEST_F(CalcChecks, UsedBarsOutsideTheBarTableAreRefusedWhereTheyAreCalculated) {
  auto text = [](const char* place, int d) {
    return Joined(std::string("「") + place + "」の鉄筋 D" + std::to_string(d) +
                  " は鉄筋径の表（D6～D51）にない径です。\n\n使用鉄筋を入力し直してください。");
  };
  const Case cases[] = {
      {"corner D-13", [] { CheckCornerOut[0].BarDia[0] = -13; CheckCornerOut[0].BarPitch[0] = 125; }, 32806,
       text("頂  版 外側 １段目(1)", -13), "使用鉄筋（隅角部）"},
      {"corner D1000 as a second set", [] { CheckCornerIn[6].BarDia[1] = 1000; }, 32806,
       text("左側壁 内側 １段目(2)", 1000), "使用鉄筋（隅角部）"},
      {"mid-span D-13 in layer 2", [] { RebarArrange.Cover2Span[0][0] = 150; CheckSpanOut[0].BarDia2[0] = -13; }, 32807,
       text("頂  版 外側 ２段目(1)", -13), "使用鉄筋（支間部）"},
      {"mid-span D15", [] { CheckSpanIn[1].BarDia[1] = 15; }, 32807, text("底  版 内側 １段目(2)", 15),
       "使用鉄筋（支間部）"},
      {"diagonal D-13 at haunch ends", [] { cndC.BendPosType = 1; CheckBarSetA[2][0] = -13; }, 32806,
       text("対角線 内側 １段目(1)", -13), "使用鉄筋（隅角部）"},
  };
  for (const Case& c : cases) {
    Defaults(0, 0, 1, 0, false);
    c.set();
    CalcInputFault fault;
    EXPECT_EQ(Box(fault), 1) << c.what << ": " << fault.message;
    EXPECT_EQ(CheckUsedRebarSizes(fault), 0) << c.what;
    EXPECT_EQ(fault.command, c.command) << c.what;
    EXPECT_EQ(fault.message, c.message) << c.what;
    EXPECT_EQ(fault.field, c.field) << c.what;
  }
  Defaults(0, 0, 1, 0, false);
  for (int k = 0; k < kRebarSizes; ++k) {
    CheckCornerOut[k].BarDia[0] = CheckSpanIn[k % kSpanSections].BarDia2[1] = RebarSizeAt(k);
  }
  CheckCornerOut[2].BarDia[0] = -13;  // a two-cell section of a one-cell box
  CheckBarSetA[0][0] = -13;           // a diagonal the member-end check does not take
  CalcInputFault fault;
  EXPECT_EQ(CheckUsedRebarSizes(fault), 1) << fault.message;
}

// The same values at the edges of the editors' ranges pass: factors 1.0 and 2.0, φ 0 and 40,
// the snow load 200 kN/m², a haunch leg of exactly half the inner height.
TEST_F(CalcChecks, ValuesAtTheEditorsBoundsPass) {
  const std::function<void()> sets[] = {
      [] { LoadCase.Factor[0] = 1.0; LoadCase.Factor[1] = 2.0; },
      [] { EarthPressure.Phi = 0.0; },
      [] { EarthPressure.Phi = 40.0; },
      [] { EarthPressure.Surcharge[0] = 200.0; },
      [] { DimBox.Dim[10] = 1.5; DimBox.Dim[11] = 0.3; },
  };
  for (const auto& set : sets) {
    Defaults(0, 0, 1, 0, false);
    set();
    CalcInputFault fault;
    EXPECT_EQ(Box(fault), 1) << fault.field << " " << fault.message;
  }
}

// A dimension that is missing is named as the dimension the user must change, under the
// section editor: not as a check position (a cell width of 0) nor as a cover (a middle wall
// of 0); and a dimension that is not a number never prints "nan" as a limit of another check
// (the outer water level up to the box height).
TEST_F(CalcChecks, AMissingDimensionIsNamedAsTheDimension) {
  struct Case {
    const char* what;
    int cells, index;
    double value;
    std::string message;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"cell width 0", 1, 3, 0.0, "Ｌ5の寸法を 0.010～99.999 の範囲で入力してください。"},
      {"middle wall 0", 2, 8, 0.0, "Ｌ6の寸法を 0.010～99.999 の範囲で入力してください。"},
      {"inner height NaN", 1, 1, nan, "Ｌ2の寸法を 0.010～99.999 の範囲で入力してください。"},
      {"top slab 1e300", 3, 0, 1e300, "Ｌ1の寸法を 0.010～99.999 の範囲で入力してください。"},
  };
  for (const Case& c : cases) {
    Defaults(0, 0, c.cells, 0, false);
    WaterLevel.WaterOutHeight = 1.0;
    DimBox.Dim[c.index] = c.value;
    CalcInputFault fault;
    EXPECT_EQ(Box(fault), 0) << c.what;
    EXPECT_EQ(fault.command, 32776) << c.what;
    EXPECT_EQ(fault.field, "寸法") << c.what;
    EXPECT_EQ(fault.message, Joined(c.message)) << c.what;
    EXPECT_EQ(fault.message.find("nan"), std::string::npos) << c.what;
  }
}

// An import is held to the same ranges over the records it changed only; a refusal gives the
// check's own text without the calculation's general text.
TEST_F(CalcChecks, ImportedValuesMeetTheEditorsRanges) {
  Defaults(0, 0, 1, 0, false);
  CalcInputFault fault;
  ImportedRecords weights;
  weights.UnitWeight = true;
  MatUnitWeight.Gamma[1] = -19.0;
  EXPECT_EQ(CheckImportedInput(weights, fault), 0);
  EXPECT_EQ(fault.command, 32773);
  EXPECT_EQ(fault.field, "土(地下水位以上)");
  EXPECT_EQ(fault.message, " 0.01～30.00の範囲で入力してください。");
  // A record the import did not change is the calculation's business, not the import's.
  EXPECT_EQ(CheckImportedInput(ImportedRecords(), fault), 1);
  MatUnitWeight.Gamma[1] = 19.0;
  EXPECT_EQ(CheckImportedInput(weights, fault), 1);
  // A wing's soil unit weight of -19 on an existing wing.
  for (int w = 0; w < kWingCount; ++w) SetWing(w);
  WingCond[2].SoilGamma = -19.0;
  ImportedRecords wings;
  wings.WingCond = true;
  EXPECT_EQ(CheckImportedInput(wings, fault), 0);
  EXPECT_EQ(fault.wing, 2);
  EXPECT_EQ(fault.field, "土の単位重量");
  EXPECT_EQ(fault.message, "10.00 ～ 30.00 の範囲で入力してください。");
}

// A range message takes the decimals of the cell it names: every real conversion of the
// message prints that many digits, its flags and width kept; other conversions and "%%" stay.
TEST(RangeDecimals, EveryRealConversionTakesTheCellsDecimals) {
  struct Case {
    const char* format;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"割増係数を %3.1lf～%3.1lf の範囲で入力してください。", 2, "割増係数を %3.2lf～%3.2lf の範囲で入力してください。"},
      {"%sを%.2lf ～ %.2lf の範囲で入力してください。 ", 6, "%sを%.6lf ～ %.6lf の範囲で入力してください。 "},
      {"主鉄筋かぶりを %5.1f～%5.1f の範囲", 2, "主鉄筋かぶりを %5.2f～%5.2f の範囲"},
      {"Ｌ%2dを %-+6.3lf %% %lf", 4, "Ｌ%2dを %-+6.4lf %% %.4lf"},
      {"no conversion", 3, "no conversion"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDecimals(c.format, c.decimals), c.expected) << c.format;
  // As printed: the load factor's bounds beside a cell that shows 1.00.
  EXPECT_EQ(FormatCheckText(WithDecimals("%3.1lf～%3.1lf", 2).c_str(), 1.0, 2.0), "1.00～2.00");
  EXPECT_EQ(MainBarCoverText(1), "主鉄筋かぶりを  10.0～999.0 の範囲で入力してください。");
}
