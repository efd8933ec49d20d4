#include "model/ResultPredicates.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ResetInput.h"
#include "model/WingRecords.h"

using namespace vek;

namespace {

// Result arrays of the calculation as the accessors see them.
double gPressure[2][kCombinationMax][2];
int gSatisfied[2][kCombinationMax];
ShearPositionValues gShear[2][kEndSections];
double gLong[2][2];  // [0] concrete, [1] steel; two checks

ApproachSlabStresses gSlab[2];
void SlabStresses(int side, ApproachSlabStresses& v) { v = gSlab[side]; }
double Pressure(int j, int c, int side) { return gPressure[j][c][side]; }
int Satisfied(int j, int c) { return gSatisfied[j][c]; }
void Shear(int block, int index, ShearPositionValues& v) { v = gShear[block][index]; }
int gLongNoBars[2];
void LongStresses(int, double concrete[2], double steel[2], int noBars[2]) {
  noBars[0] = gLongNoBars[0];
  noBars[1] = gLongNoBars[1];
  concrete[0] = gLong[0][0];
  concrete[1] = gLong[0][1];
  steel[0] = gLong[1][0];
  steel[1] = gLong[1][1];
}

class ResultPredicatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    std::memset(gPressure, 0, sizeof gPressure);
    for (auto& j : gSatisfied) for (int& c : j) c = 1;
    // tau at tau_a1 alpha = 0.5 everywhere, tau_a2 = 1.0.
    for (auto& b : gShear) for (auto& p : b) p = ShearPositionValues{0.5, 0.5, 0.5, 1.0};
    std::memset(gLong, 0, sizeof gLong);
    gLongNoBars[0] = gLongNoBars[1] = 0;
  }
  void TearDown() override { ResetAllInput(2); }
};

// A record that passes the first minimum-rebar rule.
CheckSection MinOk() {
  CheckSection r{};
  r.TensionUsedArea = 500.0;
  r.CheckedArea = 800.0;
  r.AxialMinArea = 800.0;
  r.UltimateMoment = 100.0;
  r.CrackingMoment = 100.0;
  return r;
}

TEST_F(ResultPredicatesTest, MinRebarRecord) {
  struct Row {
    const char* what;
    double as, asPrime, limit, mu, mc, m17;
    int ok;
  } rows[] = {
      {"all at their limits", 500.0, 800.0, 800.0, 100.0, 100.0, 0.0, 1},
      {"As 499.9", 499.9, 800.0, 800.0, 200.0, 100.0, 0.0, 0},
      {"As' below 0.008 A1'", 600.0, 799.0, 800.0, 200.0, 100.0, 0.0, 0},
      {"Mu < Mc, 1.7M <= Mc", 600.0, 800.0, 800.0, 90.0, 100.0, 100.0, 1},
      {"Mu < Mc, 1.7M > Mc", 600.0, 800.0, 800.0, 90.0, 100.0, 100.1, 0},
  };
  for (const Row& r : rows) {
    CheckSection c{};
    c.TensionUsedArea = r.as;
    c.CheckedArea = r.asPrime;
    c.AxialMinArea = r.limit;
    c.UltimateMoment = r.mu;
    c.CrackingMoment = r.mc;
    c.FactoredMoment = r.m17;
    EXPECT_EQ(IsMinRebarRecordOk(c), r.ok) << r.what;
  }
}

TEST_F(ResultPredicatesTest, MinAndMaxRebarWalkOnlyTheSectionsOfTheBox) {
  DesignCond.CellCount = 1;
  for (CheckSection& r : CheckCornerOut) r = MinOk();
  for (CheckSection& r : CheckSpanIn) r = MinOk();
  DesignCond.MinRebarCheck = 1;
  EXPECT_EQ(IsMinRebarOk(), 1);
  CheckCornerOut[2].TensionUsedArea = 0.0;  // not a section of a one-cell box
  CheckSpanIn[4].TensionUsedArea = 0.0;
  EXPECT_EQ(IsMinRebarOk(), 1);
  DesignCond.CellCount = 2;  // now both exist
  EXPECT_EQ(IsMinRebarOk(), 0);
  DesignCond.CellCount = 1;
  CheckCornerOut[9].TensionUsedArea = 499.0;  // last of 0, 10, 1, 11, 6, 7, 8, 9
  EXPECT_EQ(IsMinRebarOk(), 0);
  DesignCond.MinRebarCheck = 2;  // As >= minimum area (CheckedArea)
  for (CheckSection& r : CheckCornerOut) r.TensionUsedArea = r.CheckedArea = 300.0;
  for (CheckSection& r : CheckSpanIn) r.TensionUsedArea = r.CheckedArea = 300.0;
  EXPECT_EQ(IsMinRebarOk(), 1);
  CheckSpanIn[3].CheckedArea = 300.5;
  EXPECT_EQ(IsMinRebarOk(), 0);
  DesignCond.MinRebarCheck = 0;
  EXPECT_EQ(IsMinRebarOk(), 0);

  // The records of the box hold their bars and were checked: each one's MaxRebarOk is its
  // verdict.
  for (int s : {0, 10, 1, 11, 6, 7, 8, 9}) {
    CheckCornerOut[s].BarDia[0] = 16, CheckCornerOut[s].BarPitch[0] = 250;
    CheckCornerOut[s].Status |= kStatusMaxRebarChecked;
  }
  for (int i = 0; i < 4; ++i) {
    CheckSpanIn[i].BarDia[0] = 16, CheckSpanIn[i].BarPitch[0] = 250;
    CheckSpanIn[i].Status |= kStatusMaxRebarChecked;
  }
  DesignCond.MaxRebarCheck = 0;
  EXPECT_EQ(IsMaxRebarOk(), 1);  // check off: always 1
  DesignCond.MaxRebarCheck = 1;
  EXPECT_EQ(IsMaxRebarOk(), 0);
  for (int s : {0, 10, 1, 11, 6, 7, 8, 9}) CheckCornerOut[s].MaxRebarOk = 1;
  for (int i = 0; i < 4; ++i) CheckSpanIn[i].MaxRebarOk = 1;
  EXPECT_EQ(IsMaxRebarOk(), 1);
  EXPECT_STREQ(MaxRebarVerdictText(CheckSpanIn[2]), "OK");
  // A face without bars where none are needed: no check was made; it does not apply, and
  // says so.
  CheckSpanIn[2].BarPitch[0] = 0;  // a spacing of 0 holds no bars
  CheckSpanIn[2].Status &= ~kStatusMaxRebarChecked;
  EXPECT_EQ(IsMaxRebarOk(), 1);
  EXPECT_STREQ(MaxRebarVerdictText(CheckSpanIn[2]), "―");
  // Where the primary face made no check, the position stands on the face in tension: its
  // failing check fails the box; without a check on either face the primary stays.
  CheckSpanOut[2].Status |= kStatusMaxRebarChecked;
  CheckSpanOut[2].MaxRebarOk = 0;
  EXPECT_EQ(&MaxRebarPositionRecord(CheckSpanIn[2], CheckSpanOut[2]), &CheckSpanOut[2]);
  EXPECT_EQ(IsMaxRebarOk(), 0);
  EXPECT_STREQ(MaxRebarVerdictText(MaxRebarPositionRecord(CheckSpanIn[2], CheckSpanOut[2])), "OUT");
  CheckSpanOut[2].Status = 0;
  EXPECT_EQ(&MaxRebarPositionRecord(CheckSpanIn[2], CheckSpanOut[2]), &CheckSpanIn[2]);
  EXPECT_EQ(IsMaxRebarOk(), 1);
  // Where the bending check found the bars missing, the check compared nothing: the box
  // does not pass, whatever MaxRebarOk says.
  CheckSpanIn[2].Status = kStatusStressNotComputable | kStatusNoTensionBars;
  EXPECT_EQ(IsMaxRebarOk(), 0);
  EXPECT_STREQ(MaxRebarVerdictText(CheckSpanIn[2]), "鉄筋なし");
}

TEST_F(ResultPredicatesTest, BendStressOnEitherFaceAndDiagonalsOnlyWhenChosen) {
  DesignCond.CellCount = 1;
  auto allow = [](CheckSection& r) {
    r.ConcreteStress = 8.0;
    r.AllowConcreteStress = 8.0;  // equal passes
    r.SteelStress = 180.0;
    r.AllowSteelStress = 180.0;
  };
  for (CheckSection& r : CheckCornerOut) allow(r);
  for (CheckSection& r : CheckCornerIn) allow(r);
  for (CheckSection& r : CheckSpanOut) allow(r);
  for (CheckSection& r : CheckSpanIn) allow(r);
  for (CheckSection& r : CheckExtra) allow(r);
  EXPECT_EQ(HasBendStressNg(), 0);
  CheckExtra[2].SteelStress = 181.0;
  cndC.BendPosType = 0;
  EXPECT_EQ(HasBendStressNg(), 0);
  cndC.BendPosType = 1;
  EXPECT_EQ(HasBendStressNg(), 1);
  CheckExtra[2].SteelStress = 180.0;
  CheckSpanIn[3].ConcreteStress = 8.01;  // inner face of the right-wall span
  EXPECT_EQ(HasBendStressNg(), 1);
  CheckSpanIn[3].ConcreteStress = 8.0;
  CheckCornerIn[12].ConcreteStress = 9.0;  // not a section of a one-cell box
  EXPECT_EQ(HasBendStressNg(), 0);
}

// One verdict on a face for every place that marks it: each reason alone fails it, a stress
// equal to its allowable passes.  The used-rebar dialogs add the area: red where the used
// area falls 0.001 cm^2 or more below the required one (after rounding both to 2 decimals),
// or where the face fails its check while that check stands for the bars shown.
TEST_F(ResultPredicatesTest, OneVerdictOnAFaceForEveryPlaceThatMarksIt) {
  CheckSection passing{};
  passing.ConcreteStress = passing.AllowConcreteStress = 7.0;
  passing.SteelStress = passing.AllowSteelStress = 160.0;
  const struct {
    const char* name;
    void (*set)(CheckSection&);
    int ng;
  } faces[] = {
      {"at the allowables", [](CheckSection&) {}, 0},
      {"sigma_c above", [](CheckSection& r) { r.ConcreteStress = 7.01; }, 1},
      {"sigma_s above", [](CheckSection& r) { r.SteelStress = 160.01; }, 1},
      {"not computable", [](CheckSection& r) { r.Status |= kStatusStressNotComputable; }, 1},
      {"no arrangement (断面不足)", [](CheckSection& r) { r.Status |= kStatusNoArrangement; }, 1},
      // Compression bars needed but the stresses hold: the bars as they stand pass.
      {"compression bars, stresses within", [](CheckSection& r) { r.Status |= kStatusNeedsCompressionBars; }, 0},
  };
  for (const auto& f : faces) {
    CheckSection r = passing;
    f.set(r);
    EXPECT_EQ(IsBendFaceNg(r), f.ng) << f.name;
    // Used areas that cover the required one: the check decides while it stands.
    EXPECT_EQ(IsUsedAreaShort(10.0, 12.0, &r), f.ng) << f.name;
    EXPECT_EQ(IsUsedAreaShort(10.0, 12.0, nullptr), 0) << f.name;
    // A used area short of the required one is red whatever the check says.
    EXPECT_EQ(IsUsedAreaShort(10.0, 9.99, &r), 1) << f.name;
  }
  // The areas are compared at 2 decimals: 9.996 rounds to 10.00 and covers 10.00, 9.994 to
  // 9.99 does not; a required 10.004 reads 10.00, 10.006 reads 10.01.
  const struct {
    double required, used;
    int shortArea;
  } areas[] = {{10.0, 10.0, 0}, {10.0, 9.996, 0}, {10.0, 9.994, 1}, {10.004, 10.0, 0}, {10.006, 10.0, 1}, {0.0, 0.0, 0}};
  for (const auto& a : areas)
    EXPECT_EQ(IsUsedAreaShort(a.required, a.used, nullptr), a.shortArea) << a.required << " " << a.used;
}

TEST_F(ResultPredicatesTest, UsedRebarOfBoxAndWings) {
  EXPECT_EQ(HasBoxRebarUsed(), 0);
  CheckExtra[3].BarDia[1] = 13;
  EXPECT_EQ(HasBoxRebarUsed(), 1);
  CheckExtra[3].BarDia[1] = 0;
  CheckSpanOut[9].BarDia[0] = 16;
  EXPECT_EQ(HasBoxRebarUsed(), 1);

  EXPECT_EQ(HasWingRebarUsed(1), 0);
  WingRebarUsedAdd[1][0].BarDia1 = 16;  // the additional case does not count
  EXPECT_EQ(HasWingRebarUsed(1), 0);
  WingCornerRebarUsed[1].CornerBarDia[1] = 13;
  EXPECT_EQ(HasWingRebarUsed(1), 0);
  DesignCond.BodyStandard = StandardNexco;
  EXPECT_EQ(HasWingRebarUsed(1), 1);
  WingRebarUsed[2][3].BarDia2 = 19;
  EXPECT_EQ(HasWingRebarUsed(2), 1);
  EXPECT_EQ(HasWingRebarUsed(4), 0);
  EXPECT_EQ(HasWingRebarUsed(-1), 0);
}

TEST_F(ResultPredicatesTest, WingArbitraryLoadCountsOneMoreSectionUnderNexco) {
  WingCond[0].ArbPosCount = 1;  // sections 0 and 1
  WingSection[0].ArbShear[2] = 5.0;
  EXPECT_EQ(HasWingArbitraryLoad(0), 0);
  DesignCond.BodyStandard = StandardNexco;
  EXPECT_EQ(HasWingArbitraryLoad(0), 1);
  DesignCond.BodyStandard = StandardH11;
  WingSection[0].ArbShear[2] = 0.0;
  WingSection[0].ArbMoment[1] = 0.0009;  // zero by IsNonZero
  EXPECT_EQ(HasWingArbitraryLoad(0), 0);
  WingSection[0].ArbMoment[1] = 0.002;
  EXPECT_EQ(HasWingArbitraryLoad(0), 1);
  WingCond[0].ArbPosCount = 99;  // bounded to the four sections
  EXPECT_EQ(HasWingArbitraryLoad(0), 1);
}

TEST_F(ResultPredicatesTest, WingChecksScaleTheAllowables) {
  DesignCond.WingStandard = StandardH11;
  InitWingAllow(WingAllow, 1);  // SI 24: σca 8, τa 0.39, σsa 180, wind σsa 180
  WingCond[0].ArbPosCount = 0;  // one section in the normal case
  WingWind[0].Alpha = 1.5;
  WingSection[0].Beta = 1.2;
  WingRebarUsed[0][0].ConcreteStress = 8.0;
  WingRebarUsed[0][0].ShearStress = 0.39;
  EXPECT_EQ(HasWingCheckNg(0, 0), 0);
  WingRebarUsed[0][1].SteelStress = 500.0;  // section 1 is not checked
  EXPECT_EQ(HasWingCheckNg(0, 0), 0);
  WingRebarUsed[0][0].ShearStress = 0.40;
  EXPECT_EQ(HasWingCheckNg(0, 0), 1);
  WingRebarUsed[0][0].Ce = 1.1;  // τa 0.39 x 1.1 x 1.0
  WingRebarUsed[0][0].Cpt = 1.0;
  EXPECT_EQ(HasWingCheckNg(0, 0), 0);

  // Wind: four sections, σsa 180 x 1.5 = 270; no haunch: sections 2 and 3 skipped.  The
  // calculation checks the entries whose required area asks for bars.
  for (int e = 0; e < 4; ++e) WingRebarUsedAdd[0][e].RequiredArea = 1.5;
  WingRebarUsedAdd[0][1].SteelStress = 270.0;
  EXPECT_EQ(HasWingCheckNg(0, 1), 0);
  WingRebarUsedAdd[0][3].SteelStress = 300.0;
  EXPECT_EQ(HasWingCheckNg(0, 1), 0);
  DimWing[0].Dim[WingHaunch] = 0.3;
  EXPECT_EQ(HasWingCheckNg(0, 1), 1);
  // An entry the calculation left without a required area (a front face the moment does not
  // put in tension) is not checked: no verdict, whatever its records hold.
  WingRebarUsedAdd[0][3].RequiredArea = 0.0;
  EXPECT_EQ(IsWingEntryChecked(0, 1, 3), 0);
  EXPECT_EQ(WingSectionVerdict(0, 1, 3), CheckNotApplied);
  EXPECT_EQ(HasWingCheckNg(0, 1), 0);
  EXPECT_EQ(IsWingEntryChecked(0, 0, 3), 1) << "the normal case checks every section";
  EXPECT_EQ(IsWingEntryChecked(0, 2, 3), 1) << "so does the arbitrary load";
  // Arbitrary load: σca 8 x 1.2 = 9.6 on the one section.
  WingRebarUsedAdd[0][0].ConcreteStress = 9.6;
  EXPECT_EQ(HasWingCheckNg(0, 2), 0);
  WingRebarUsedAdd[0][0].ConcreteStress = 9.61;
  EXPECT_EQ(HasWingCheckNg(0, 2), 1);
  EXPECT_EQ(HasWingCheckNg(7, 0), 0);
}

TEST_F(ResultPredicatesTest, WingCornerCases) {
  DesignCond.WingStandard = StandardH11;
  InitWingAllow(WingAllow, 1);  // σca 8, σsa 180
  WingWind[2].Alpha = 1.5;
  WingSection[2].Beta = 1.2;
  WingCornerRebar& c = WingCornerRebarUsed[2];
  c.SteelStress[1] = 250.0;  // additional case only
  WingCond[2].OtherLoad = 0;
  EXPECT_EQ(HasWingCornerNg(2), 0);
  WingCond[2].OtherLoad = 1;  // wind: 180 x 1.5 = 270
  EXPECT_EQ(HasWingCornerNg(2), 0);
  WingCond[2].OtherLoad = 2;  // arbitrary: 180 x 1.2 = 216
  EXPECT_EQ(HasWingCornerNg(2), 1);
  c.SteelStress[1] = 0.0;
  c.ConcreteStress[0] = 8.5;
  EXPECT_EQ(HasWingCornerNg(2), 1);
}

TEST_F(ResultPredicatesTest, ReactionsAndBearingOverTheCombinations) {
  LoadCase.CaseCount = 3;
  gPressure[0][5][0] = -5.0;  // beyond the case count
  EXPECT_EQ(HasReactionNg(Pressure), 0);
  gPressure[0][2][1] = -0.0009;  // zero by CompareTol
  EXPECT_EQ(HasReactionNg(Pressure), 0);
  gPressure[0][2][1] = -0.002;
  EXPECT_EQ(HasReactionNg(Pressure), 1);
  gPressure[0][2][1] = 0.0;
  gPressure[1][0][0] = -1.0;  // second earth-pressure case
  EXPECT_EQ(HasReactionNg(Pressure), 0);
  DesignCond.BodyStandard = StandardNexco;
  EXPECT_EQ(HasReactionNg(Pressure), 1);
  DesignCond.SiloPressureOn = 1;  // with silo pressure the second case is ignored
  EXPECT_EQ(HasReactionNg(Pressure), 0);

  gSatisfied[1][1] = 0;
  EXPECT_EQ(HasBearingNg(Satisfied), 0);
  DesignCond.SiloPressureOn = 0;
  EXPECT_EQ(HasBearingNg(Satisfied), 1);
  gSatisfied[1][1] = 1;
  gSatisfied[0][3] = 0;  // beyond the case count
  EXPECT_EQ(HasBearingNg(Satisfied), 0);
  LoadCase.CaseCount = 400;  // bounded to 25
  EXPECT_EQ(HasBearingNg(Satisfied), 1);
}

TEST_F(ResultPredicatesTest, ShearPositionsOfTheVariant) {
  DesignCond.CellCount = 1;
  std::memset(cndC.swShearPos, 0, sizeof cndC.swShearPos);
  gShear[0][0].Tau = 1.1;  // joint position 0 fails
  EXPECT_EQ(HasShearVerdictNg(Shear), 0);
  cndC.swShearPos[ShearAt2d] = 1;  // kind 2: further positions only
  EXPECT_EQ(HasShearVerdictNg(Shear), 0);
  gShear[1][10].Tau = 1.01;  // further position of end section 10, above tau_a2
  EXPECT_EQ(HasShearVerdictNg(Shear), 1);
  gShear[1][10].Tau = 0.5;
  cndC.swShearPos[ShearAtJoint] = 1;  // kind 3: both
  EXPECT_EQ(HasShearVerdictNg(Shear), 1);
}

// One rule under every design method, with tau_a1 alpha = 0.5 and tau_a2 = 1.0: up to tau_a1
// alpha the concrete carries the shear (OK); above tau_a2 nothing does (NG, whatever the
// stirrups); between them the position needs shear reinforcement, "要補強" -- passing where
// the stirrups are designed for it, failing where they are not.  A stress equal to a limit
// passes it.  The allowable the verdict holds tau to agrees: tau above it fails.
TEST_F(ResultPredicatesTest, ShearVerdictOfAPosition) {
  struct Case {
    int method, stirrups;
    double tau;
    int verdict;
  };
  const Case cases[] = {
      {0, 0, 0.50, ShearPasses},        {0, 0, 0.51, ShearNeedsReinforcement}, {0, 1, 0.51, ShearNeedsStirrups},
      {0, 1, 1.00, ShearNeedsStirrups}, {0, 1, 1.01, ShearFails},               {0, 0, 1.01, ShearFails},
      {1, 0, 0.51, ShearNeedsReinforcement}, {1, 1, 0.51, ShearNeedsStirrups},   {1, 1, 1.01, ShearFails},
      {2, 0, 0.50, ShearPasses},        {2, 0, 0.99, ShearNeedsReinforcement},  {2, 1, 1.01, ShearFails},
  };
  DesignCond.CellCount = 1;
  std::memset(cndC.swShearPos, 0, sizeof cndC.swShearPos);
  cndC.swShearPos[ShearAtJoint] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " stirrups " << c.stirrups << " tau " << c.tau);
    cndC.ShearMethod = c.method;
    StirrupCond.StirrupCalc = c.stirrups;
    // The stored allowable of the check is tau_a1 alpha under method 0, tau_a2 under 1 and 2;
    // the verdict does not depend on it.
    const ShearPositionValues v{c.tau, c.method == 0 ? 0.5 : 1.0, 0.5, 1.0};
    EXPECT_EQ(ShearPositionVerdict(v, 0), c.verdict);
    gShear[0][0] = v;
    const bool ng = c.verdict == ShearFails || c.verdict == ShearNeedsReinforcement;
    EXPECT_EQ(HasShearVerdictNg(Shear), ng ? 1 : 0);
    EXPECT_EQ(c.tau > ShearVerdictAllowable(v), ng);
    EXPECT_STREQ(ShearVerdictText(c.verdict), c.verdict == ShearPasses ? "OK" : c.verdict == ShearFails ? "NG" : "要補強");
  }
  // An increase factor that lifts tau_a1 alpha above tau_a2 does not lift the limit.
  StirrupCond.StirrupCalc = 0;
  const ShearPositionValues high{1.1, 1.2, 1.2, 1.0};
  EXPECT_EQ(ShearPositionVerdict(high, 0), ShearFails);
  EXPECT_DOUBLE_EQ(ShearVerdictAllowable(high), 1.0);
}

// The shear check of an end section presumes its tension bars (the outer bars of
// CheckCornerOut, which give d and pt): where the bending check found them missing, the
// position fails whatever tau reads, is named in the tables, and gets no stirrups.  A marked
// section that is no shear position of the variant changes nothing.
TEST_F(ResultPredicatesTest, ShearWithoutTheTensionBarsOfItsSectionFails) {
  DesignCond.CellCount = 1;
  std::memset(cndC.swShearPos, 0, sizeof cndC.swShearPos);
  cndC.swShearPos[ShearAtJoint] = 1;
  cndC.ShearMethod = 0;
  struct Case {
    int status, stirrups;
    double tau;
    int verdict;
  };
  const Case cases[] = {
      {0, 0, 0.30, ShearPasses},
      {kStatusStressNotComputable, 0, 0.30, ShearPasses},  // no stress state, bars present
      {kStatusStressNotComputable | kStatusNoTensionBars, 0, 0.30, ShearNoTensionBars},
      {kStatusStressNotComputable | kStatusNoTensionBars, 1, 0.60, ShearNoTensionBars},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status * 10 + c.stirrups);
    StirrupCond.StirrupCalc = c.stirrups;
    CheckCornerOut[0].Status = c.status;
    gShear[0][0].Tau = c.tau;
    EXPECT_EQ(ShearPositionVerdict(gShear[0][0], 0), c.verdict);
    const bool noBars = c.verdict == ShearNoTensionBars;
    EXPECT_EQ(HasShearVerdictNg(Shear), noBars ? 1 : 0);
    EXPECT_EQ(HasShearPositionWithoutTensionBars(), noBars ? 1 : 0);
    EXPECT_STREQ(ShearVerdictText(c.verdict), noBars ? "鉄筋なし" : "OK");
  }
  CheckCornerOut[0].Status = 0;
  CheckCornerOut[2].Status = kStatusStressNotComputable | kStatusNoTensionBars;  // not in a one-cell box
  gShear[0][0].Tau = 0.3;
  EXPECT_EQ(HasShearVerdictNg(Shear), 0);
  EXPECT_EQ(HasShearPositionWithoutTensionBars(), 0);
}

// The wing calculation's findings of a section or a corner case without tension bars fail
// the check whatever its stored stresses (0) read; a section the check skips stays out.
int gWingNoBars[kWingCount][kWingSectionMax][2];
int WingNoBars(int w, int j, int a) { return gWingNoBars[w][j][a]; }
int gCornerNoBars[kWingCount][2];
int CornerNoBars(int w, int k) { return gCornerNoBars[w][k]; }

TEST_F(ResultPredicatesTest, WingSectionsWithoutBarsFail) {
  DesignCond.WingStandard = StandardH11;
  InitWingAllow(WingAllow, 1);
  WingCond[0].ArbPosCount = 0;  // one section in the normal case
  std::memset(gWingNoBars, 0, sizeof gWingNoBars);
  std::memset(gCornerNoBars, 0, sizeof gCornerNoBars);
  EXPECT_EQ(HasWingCheckNg(0, 0, WingNoBars), 0);
  gWingNoBars[0][1][0] = 1;  // section 1 is not checked
  EXPECT_EQ(HasWingCheckNg(0, 0, WingNoBars), 0);
  gWingNoBars[0][0][1] = 1;  // the additional case of section 0
  EXPECT_EQ(HasWingCheckNg(0, 0, WingNoBars), 0);
  EXPECT_EQ(HasWingCheckNg(0, 2, WingNoBars), 1);
  gWingNoBars[0][0][0] = 1;
  EXPECT_EQ(HasWingCheckNg(0, 0, WingNoBars), 1);
  EXPECT_EQ(HasWingCheckNg(0, 0), 0);  // without the findings: the stresses alone

  WingCond[2].OtherLoad = 0;
  EXPECT_EQ(HasWingCornerNg(2, CornerNoBars), 0);
  gCornerNoBars[2][1] = 1;  // additional case, not checked without another load
  EXPECT_EQ(HasWingCornerNg(2, CornerNoBars), 0);
  WingCond[2].OtherLoad = 1;
  EXPECT_EQ(HasWingCornerNg(2, CornerNoBars), 1);
}

// The longitudinal bars are judged against the bottom slab's σsa when the allowables are set
// per member, else against the common σsa: σs 170 between the two allowables 160 and 180.
TEST_F(ResultPredicatesTest, LongitudinalSteelAllowable) {
  struct Case {
    int perMember;
    double common, top, bottom;
    double allowable;
    int verdict;  // of σc 0, σs 170
  };
  const Case cases[] = {
      {1, 160.0, 160.0, 180.0, 180.0, CheckPasses},  // the bottom slab's, not the top slab's
      {1, 180.0, 180.0, 160.0, 160.0, CheckFails},
      {0, 160.0, 180.0, 180.0, 160.0, CheckFails},   // per-member values left over are not used
      {0, 180.0, 160.0, 160.0, 180.0, CheckPasses},
  };
  AllowStress.SigCa = 8.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perMember * 1000 + c.bottom);
    AllowStress.PerMember = c.perMember;
    AllowStress.SigSa = c.common;
    AllowStress.SigSaM[0] = c.top;
    AllowStress.SigSaM[1] = c.bottom;
    EXPECT_EQ(LongSteelAllowable(), c.allowable);
    EXPECT_EQ(LongCheckVerdict(0.0, 170.0, 0), c.verdict);
  }
}

TEST_F(ResultPredicatesTest, LongitudinalStresses) {
  AllowStress.SigCa = 8.0;
  AllowStress.PerMember = 1;
  AllowStress.SigSaM[1] = 180.0;
  LongData.BlockCount = 1;
  gLong[0][1] = 8.0;
  gLong[1][0] = 180.0;
  EXPECT_EQ(HasLongCheckNg(LongStresses), 0);
  gLong[1][1] = 180.5;
  EXPECT_EQ(HasLongCheckNg(LongStresses), 1);
  gLong[1][1] = 0.0;
  gLongNoBars[1] = 1;  // the M min check found no tension bars: its stresses of 0 fail
  EXPECT_EQ(HasLongCheckNg(LongStresses), 1);
  LongData.BlockCount = 0;
  EXPECT_EQ(HasLongCheckNg(LongStresses), 0);
}

// The approach slab against its own allowables (σca 7, σsa 180): a stress equal to its
// allowable passes, one above fails, and a slab whose stresses could not be computed fails.
TEST_F(ResultPredicatesTest, ApproachSlabVerdict) {
  struct Case {
    ApproachSlabStresses v;
    int verdict;
  };
  const Case cases[] = {
      {{7.0, 180.0, 0}, CheckPasses},   {{7.001, 150.0, 0}, CheckFails}, {{5.0, 180.01, 0}, CheckFails},
      {{8.094, 256.3, 0}, CheckFails},  {{0.0, 0.0, 1}, CheckFails},     {{0.0, 0.0, 0}, CheckPasses},
  };
  for (int side : {0, 1}) {
    ApproachSlab[side].SigCa = 7.0;
    ApproachSlab[side].SigSa = 180.0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.v.Concrete * 1000 + c.v.Steel + c.v.NotComputable);
      EXPECT_EQ(ApproachSlabVerdict(side, c.v), c.verdict);
    }
  }
  EXPECT_EQ(ApproachSlabVerdict(2, {9.0, 0.0, 0}), CheckNotApplied);
  EXPECT_STREQ(ApproachSlabNoStressText(0, 0), "鉄筋なし");
  EXPECT_STREQ(ApproachSlabNoStressText(16, 0), "鉄筋なし");
  EXPECT_STREQ(ApproachSlabNoStressText(16, 125), "計算不能");
}

// Only a designed slab is judged: approach slabs on, the slab present and its design chosen.
TEST_F(ResultPredicatesTest, OnlyDesignedApproachSlabsAreJudged) {
  for (ApproachSlabRecord& a : ApproachSlab) a.SigCa = 7.0, a.SigSa = 180.0;
  gSlab[0] = {5.0, 150.0, 0};
  gSlab[1] = {8.094, 256.3, 0};  // fails
  struct Case {
    int on, present1, design1, designed, ng;
  };
  for (const Case& c : {Case{1, 1, 1, 1, 1}, Case{0, 1, 1, 0, 0}, Case{1, 0, 1, 1, 0}, Case{1, 1, 0, 1, 0}}) {
    SCOPED_TRACE(c.on * 100 + c.present1 * 10 + c.design1);
    DesignCond.ApproachSlabOn = c.on;
    ApproachSlab[0].Present = ApproachSlab[0].DesignSlab = 1;
    ApproachSlab[1].Present = c.present1;
    ApproachSlab[1].DesignSlab = c.design1;
    EXPECT_EQ(IsApproachSlabDesigned(1), c.on && c.present1 && c.design1 ? 1 : 0);
    EXPECT_EQ(HasApproachSlabDesign(), c.designed);
    EXPECT_EQ(HasApproachSlabNg(SlabStresses), c.ng);
  }
  DesignCond.ApproachSlabOn = 1;
  EXPECT_EQ(HasApproachSlabNg(nullptr), 0);
  EXPECT_EQ(IsApproachSlabDesigned(-1), 0);
  EXPECT_EQ(IsApproachSlabDesigned(2), 0);
  gSlab[0] = {0.0, 0.0, 1};  // the left slab without stresses fails too
  ApproachSlab[1].DesignSlab = 0;
  EXPECT_EQ(HasApproachSlabNg(SlabStresses), 1);
}

}  // namespace
