// The checks run before the box and the wing calculations: the program's own defaults pass
// for every design standard, and each failure names the editor to open.
#include <functional>
#include <string>
#include <vector>

#include "InputChecksFixture.h"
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
  EXPECT_EQ(fault.message, "断面積を0.01 ～ 99.99 の範囲で入力してください。 ");
  FrameEdit.MidWall1A = 0.4;
  EXPECT_EQ(Box(fault), 1);

  // No shear position chosen at all: the zero positions are refused.
  cndC.swShearPos[ShearAtJoint] = 0;
  EXPECT_EQ(Box(fault), 0);
  EXPECT_EQ(fault.command, 32822);
  EXPECT_EQ(fault.message, General());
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
       }, 32846, Joined("右側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"designed slab with a bar size that does not exist", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 5.0; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
         ApproachSlab[0].LiveKind = 1; ApproachSlab[0].BarDia[1] = 15; ApproachSlab[0].BarPitch[1] = 250;
       }, 32846, Joined("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"designed slab with a spacing but no diameter", [] {
         DesignCond.ApproachSlabOn = 1; ApproachSlab[1].Present = 0;
         ApproachSlab[0].L0 = 5.0; ApproachSlab[0].SeatLen = 0.6; ApproachSlab[0].SlabThick = 0.4; ApproachSlab[0].SeatH1 = 0.3;
         ApproachSlab[0].LiveKind = 1; ApproachSlab[0].BarDia[1] = 0; ApproachSlab[0].BarPitch[1] = 250;
       }, 32846, Joined("左側踏掛版の下面側使用鉄筋（径と間隔）を入力してください。")},
      {"Qa -1", [] { DirectFound.BearingCheck = 1; DirectFound.Qa = -1; }, 32847,
       Joined("許容鉛直支持力を0.0 ～ 999999.9 の範囲で入力してください。 ")},
      {"bad load in the second set", [] { ArbDeadLoad[1].Count = 1; ArbDeadLoad[1].Member[0] = 0; ArbDeadLoad[1].Direction[0] = 3; },
       32799, generalText},
      {"outer water above the surface", [] { WaterLevel.WaterOutHeight = 4.5; }, 32796,
       Joined("外水位を 0.000 ～ 4.000の範囲で入力してください。")},
      {"internal water above the inner height", [] { WaterLevel.InnerWater[0][0] = 3.5; }, 32797, generalText},
      {"ground springs missing", [] { DesignCond.SupportType = 1; }, 32798, generalText},
      {"no pile", [] { DesignCond.SupportType = 2; }, 32800, generalText},
      {"bending positions fill the span", [] { cndC.BendPosType = 2; cndC.BendPos[0] = 2.0; cndC.BendPos[1] = 2.45; },
       32822, generalText},
      {"arbitrary shear position 0", [] {
         for (int& sw : cndC.swShearPos) sw = 0;
         cndC.swShearPos[ShearArbitrary] = 1; cndC.ShearPos[6] = 0.0;
       }, 32822, generalText},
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
      {"reinforcing bars without cover", 0, [] { WingCond[0].ReinfCalc = 1; WingRebar[0].MainCoverOut = 0; }, 32813, 0,
       "補強鉄筋のデータに不正なデータが設定されています。"},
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
  // A wind load of wings that are not NEXCO wings is not checked.
  Defaults(0, 0, 1, 0, false);
  for (int w = 0; w < kWingCount; ++w) SetWing(w);
  WingCond[1].OtherLoad = 3;
  DimWing[1].Dim[WingLa] = 3.0;
  CalcInputFault fault;
  EXPECT_EQ(CheckWingCalcInput(fault), 1);
}

// Values the calculations divide by or step over, which a damaged or hand-made project file
// can carry past their editors: each record below passes every earlier check and fails
// exactly one of these, which opens the editor where the value is entered.
TEST_F(CalcChecks, DivisorsOpenTheirEditor) {
  const std::vector<FaultCase> box = {
      {"silo pitch 0", 0, 0, [] { EnterSiloTrenches(3.0); SiloPressure.Pitch = 0.0; }, 32836, -1,
       Joined("土圧算出ﾋﾟｯﾁを0.1 ～ 99.0 の範囲で入力してください。 "), "ｻｲﾛ土圧"},
      {"silo right slope 0", 0, 0, [] { EnterSiloTrenches(3.0); SiloPressure.Slope[1] = 0.0; }, 32836, -1,
       Joined("右側の掘削勾配を0.1 ～ 99.0 の範囲で入力してください。 "), "ｻｲﾛ土圧"},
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
