// Relations that must hold across the whole box calculation (input records, frame model, load
// generators, solver, section forces, combinations, envelopes, member checks): the same box in
// SI and in conventional units, a box and its mirror image, superposition of the unit loads in
// the combinations, and the equilibrium of the solved frame on a direct foundation.  None of
// the expected values is taken from a run alone: each follows from mechanics or from another
// run whose input is related by a known transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/ApproachSlabSetup.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "calc/design/SectionStress.h"
#include "calc/box/BoxGeometry.h"
#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/solver/FrameSolverData.h"
#include "calc/forces/SectionForces.h"
#include "calc/solver/SolverFiles.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResetInput.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {


// Standard gravity: 1 kgf = 9.80665 N, the factor of the program's stress conversions.
constexpr double kGravity = 9.80665;

// Every force table a full run fills.
struct RunResults {
  ForceTable Unit[kEarthCaseMax][kUnitLoadCount];
  ForceTable Cases[kEarthCaseMax][kLoadCaseMax];
  ForceTable Env[5];
  MemberPointsRecord Points[kMemberGroupCount];
  CheckSection CornerOut[kEndSections], CornerIn[kEndSections];
  CheckSection SpanOut[kSpanSections], SpanIn[kSpanSections];
  int EarthCases;
};

std::unique_ptr<RunResults> Capture() {
  auto r = std::make_unique<RunResults>();
  std::memcpy(r->Unit, UnitLoadForce, sizeof r->Unit);
  std::memcpy(r->Cases, CaseForce, sizeof r->Cases);
  r->Env[0] = EnvMomentMax;
  r->Env[1] = EnvMomentMin;
  r->Env[2] = EnvShearMax;
  r->Env[3] = EnvAxialMaxA;
  r->Env[4] = EnvAxialMaxB;
  std::memcpy(r->Points, MemberPoints, sizeof r->Points);
  std::memcpy(r->CornerOut, CheckCornerOut, sizeof r->CornerOut);
  std::memcpy(r->CornerIn, CheckCornerIn, sizeof r->CornerIn);
  std::memcpy(r->SpanOut, CheckSpanOut, sizeof r->SpanOut);
  std::memcpy(r->SpanIn, CheckSpanIn, sizeof r->SpanIn);
  r->EarthCases = HorizontalEarthPressureCases();
  return r;
}

// Largest magnitude of moment, shear and axial force in a table: the scale of its tolerance.
double TableScale(const ForceTable& t) {
  double s = 0.0;
  for (int g = 0; g < kMemberGroupCount; ++g)
    for (int p = 0; p < kMemberPointMax; ++p)
      s = std::max({s, std::fabs(t.Moment[g][p]), std::fabs(t.Shear[g][p]), std::fabs(t.Axial[g][p])});
  return s;
}

class FullCalculationRelationsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    RemoveFile(JoinPath(WorkFolder(), "frame.in"));
    RemoveFile(JoinPath(WorkFolder(), "frame.out"));
  }
  static void Reset() {
    ResetAllInput(2);
    ClearCalcData(0);
  }

  // A box as a new SI document has it after the user entered its shape and loads: slabs 0.45
  // and 0.5, walls 0.45 (left) and 0.5 (right), cells 4.5, 3.5 and 3.0, middle walls 0.35 and
  // 0.3, haunches 0.2 at the outer
  // walls and 0.15 at the middle wall, 1.5 m of cover (0.05 pavement), outer water 2.0 m,
  // inner water in the first cell, two live-load cases, two arbitrary dead-load cases, the
  // default temperature loads, seven load combinations; direct foundation.
  static void RealisticBox(int cells) {
    Reset();
    DesignCond.CellCount = cells;
    DesignCond.SupportType = 0;
    const double dims[kDimCount] = {0.45, 3.2, 0.5, 4.5, cells >= 2 ? 3.5 : 0.0, cells == 3 ? 3.0 : 0.0, 0.45, 0.5,
                                    cells >= 2 ? 0.35 : 0.0, cells == 3 ? 0.3 : 0.0, 0.2, 0.2, 0.2, 0.2, 0.15, 0.15, 0.15, 0.15};
    std::memcpy(DimBox.Dim, dims, sizeof dims);
    UpdateAxisSpans(DimBox, cells);
    // The defaults give the bottom-slab cover to end sections 10..14 and the first cell's
    // mid-span only; the bottom slab's section 15 and the mid-spans of cells 2 and 3 keep the
    // general cover, which would make the shear-check points (at 2d) and the checks one-sided.
    for (auto& face : RebarArrange.CoverEnd) face[15] = face[10];
    for (auto& face : RebarArrange.CoverSpan) face[5] = face[8] = face[1];
    EarthPressure.PavementThick = 0.05;
    EarthPressure.FillThick = 1.45;
    EarthPressure.CoverDepth = 1.5;
    EarthPressure.VertCoef = 1.0;
    for (double& k : EarthPressure.Ko) k = 0.5;
    WaterLevel.WaterOutHeight = 2.0;
    WaterLevel.InnerWater[0][0] = 1.2;
    LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0;
    LiveLoad[0].WheelCount = 1;
    LiveLoad[0].WheelX[0] = 1.5;
    LiveLoad[0].WheelP[0] = 72.7;
    LiveLoad[1].SurchargeV = LiveLoad[1].SurchargeH = 10.0;
    LiveLoad[1].WheelCount = 2;
    LiveLoad[1].WheelX[0] = 2.0;
    LiveLoad[1].WheelP[0] = 72.7;
    LiveLoad[1].WheelX[1] = 3.75;
    LiveLoad[1].WheelP[1] = 18.2;
    ArbDeadLoadRecord& a = ArbDeadLoad[0];
    a.Count = 2;
    a.Member[0] = GroupTopSlab;  // 5 -> 8 kN/m^2 downward from 1.0 m over 1.5 m
    a.Direction[0] = 0;
    a.La[0] = 1.0;
    a.Lb[0] = 1.5;
    a.Wa[0] = 5.0;
    a.Wb[0] = 8.0;
    a.Member[1] = GroupLeftWall;  // 4 kN/m^2 to the right over 1.0 m, from 0.5 m below the top
    a.Direction[1] = 3;
    a.La[1] = 0.5;
    a.Lb[1] = 1.0;
    a.Wa[1] = a.Wb[1] = 4.0;
    ArbDeadLoadRecord& b = ArbDeadLoad[1];
    b.Count = 2;
    b.Member[0] = 20;  // a clockwise couple of 10 kN m on the top slab at 2.0 m
    b.Direction[0] = 4;
    b.La[0] = 2.0;
    b.Wa[0] = 10.0;
    b.Member[1] = GroupBottomSlab;  // 30 kN upward at 1.8 m
    b.Direction[1] = 1;
    b.La[1] = 1.8;
    b.Wa[1] = 30.0;
    LoadCase.CaseCount = 7;
    std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
    const int sel[7][4] = {{0, -1}, {1, 6, -1}, {0, 7, -1}, {0, 2, 3, -1}, {0, 4, -1}, {1, 5, 13, -1}, {1, 2, 6, 13}};
    const double factor[7] = {1.0, 1.0, 1.0, 1.0, 1.15, 1.15, 1.25};
    for (int c = 0; c < 7; ++c) {
      for (int k : sel[c])
        if (k >= 0) LoadCase.UnitSel[c][k] = 1;
      LoadCase.Factor[c] = factor[c];
    }
  }


  static std::unique_ptr<RunResults> Run() {
    const int r = RunBoxCalculation(CalcFullAutoRebar);
    EXPECT_EQ(r, CalcOk) << CalcFailureMessage();
    return r == CalcOk ? Capture() : nullptr;
  }
};

// Supports of the runs below: 0 direct foundation, 1 ground springs, 2 four piles.
void SetSupport(int support) {
  DesignCond.SupportType = support;
  for (double& k : SupportSpring.GroundKv) k = 3e4;
  SupportSpring.PileCount = 4;
  const double x[4] = {0.5, 2.0, 3.5, 5.0};  // inside the outer width of either box
  for (int i = 0; i < 4; ++i) {
    SupportSpring.PileX[i] = x[i];
    SupportSpring.PileKv[i] = 2e5;
    SupportSpring.PileKh[i] = 3e4;
  }
}

// --- Unit systems ----------------------------------------------------------------------------

// Turns the SI input into conventional units by hand, every force-bearing value divided by g
// (kN -> tf) and every stress converted N/mm^2 -> kgf/cm^2 (x 100 / g); Ec is kN/mm^2 in SI
// and 10^5 kgf/cm^2 in conventional units (x 1 / g), Es kN/mm^2 and 10^6 kgf/cm^2 (x 0.1 / g).
void ConvertToConventionalByHand() {
  const double f = 1.0 / kGravity, s = 100.0 / kGravity;
  DesignCond.UnitSystem = UnitsConventional;
  for (double& v : MatUnitWeight.Gamma) v *= f;
  for (double& v : EarthPressure.Surcharge) v *= f;
  for (LiveLoadRecord& l : LiveLoad) {
    l.SurchargeV *= f;
    l.SurchargeH *= f;
    for (double& p : l.WheelP) p *= f;
  }
  for (ArbDeadLoadRecord& a : ArbDeadLoad)
    for (int i = 0; i < kArbDeadLoadMax; ++i) {
      a.Wa[i] *= f;
      a.Wb[i] *= f;
    }
  for (double& k : SupportSpring.GroundKv) k *= f;
  for (int i = 0; i < kMaxPiles; ++i) {
    SupportSpring.PileKh[i] *= f;
    SupportSpring.PileKv[i] *= f;
  }
  AllowStressRecord& a = AllowStress;
  for (double* v : {&a.Sck, &a.SigCa, &a.SigCaHaunch, &a.SigCaNoHaunch, &a.TauA1, &a.TauA2, &a.SigSa, &a.TauOa,
                    &a.SigSaLap, &a.SigSy, &a.SigCaAxial, &a.SigSaComp})
    *v *= s;
  for (int g = 0; g < kMemberGroups; ++g) {
    a.SigSaM[g] *= s;
    a.SigSaLapM[g] *= s;
    a.SigSaCompM[g] *= s;
  }
  a.Ec *= f;
  a.Es *= 0.1 * f;
  for (ApproachSlabRecord& slab : ApproachSlab) {
    slab.Surcharge *= f;
    slab.SigCa *= s;
    slab.SigSa *= s;
  }
}

// Every section force of every unit load, combination and envelope in tf equals the SI value in
// kN over g, and the stresses of the member checks in kgf/cm^2 equal those in N/mm^2 x 100 / g.
// The solver file carries its numbers in fixed fields (the spring forces to six digits), so
// the two runs round their inputs differently: 5e-5 of a table's largest value covers that,
// while a factor of 9.8 or 10 in place of 9.80665 would leave 7e-4 or 2e-2 of every value.
TEST_F(FullCalculationRelationsTest, ConventionalUnitsGiveTheSiForcesOverGravity) {
  for (int cells : {1, 2, 3})
  for (int support : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << cells << " cells, support " << support);
    RealisticBox(cells);
    SetSupport(support);
    // An approach slab on the right of the one-cell box, with no T-load: its wheel is a
    // nominal 100 kN or 10 tf of the design standard, not a converted value.
    if (cells == 1) AddApproachSlab(1).LiveKind = 0;
    const auto si = Run();
    ASSERT_TRUE(si);
    ConvertToConventionalByHand();
    const auto cv = Run();
    ASSERT_TRUE(cv);
    ASSERT_EQ(cv->EarthCases, si->EarthCases);
    // The temperature loads' fixed-end forces, E alpha dT t, far exceed the forces they leave;
    // the solver file carries them to about six digits.
    const double thermal = 1e-6 * (AllowStress.Ec * kGravity * 1e6) * (TempLoad.Alpha * 1e-6) * 15.0 * DimBox.Dim[0];
    auto compare = [](const ForceTable& a, const ForceTable& b, const std::string& what, double extra) {
      const double scale = TableScale(a), tol = 5e-5 * scale + 1e-9 + extra;
      for (int g = 0; g < kMemberGroupCount; ++g)
        for (int p = 0; p < kMemberPointMax; ++p) {
          EXPECT_NEAR(b.Moment[g][p] * kGravity, a.Moment[g][p], tol) << what << " M g" << g << " p" << p;
          EXPECT_NEAR(b.Shear[g][p] * kGravity, a.Shear[g][p], tol) << what << " S g" << g << " p" << p;
          EXPECT_NEAR(b.Axial[g][p] * kGravity, a.Axial[g][p], tol) << what << " N g" << g << " p" << p;
        }
    };
    for (int e = 0; e < si->EarthCases; ++e) {
      for (int k = 0; k < kUnitLoadCount; ++k)
        compare(si->Unit[e][k], cv->Unit[e][k], "unit " + std::to_string(k), k == 4 || k == 5 ? thermal : 0.0);
      for (int c = 0; c < LoadCase.CaseCount; ++c)
        compare(si->Cases[e][c], cv->Cases[e][c], "case " + std::to_string(c),
                LoadCase.UnitSel[c][4] || LoadCase.UnitSel[c][5] ? thermal : 0.0);
    }
    for (int v = 0; v < 5; ++v) {
      compare(si->Env[v], cv->Env[v], "envelope " + std::to_string(v), thermal);
      for (int g = 0; g < kMemberGroupCount; ++g)
        for (int p = 0; p < kMemberPointMax; ++p) EXPECT_EQ(si->Env[v].CaseCode[g][p], cv->Env[v].CaseCode[g][p]);
    }
    // The bending check rounds M and N to 0.001 of the unit system before it computes the
    // stresses, so each stress may differ by the effect of half a unit of that rounding in
    // tf, which a large axial force amplifies in the steel stress (the difference of the
    // moment's and the axial force's shares): 1e-3 of the stress bounds it here, of the steel
    // stress together with n times the concrete stress, the scale of those shares (a wall
    // compressed just beyond its kern has steel stresses near zero).  The mean ratio over all
    // sections stays at 1 within 1e-4 unless a factor is wrong (9.8 for 9.80665 would move
    // it by 7e-4); steel stresses below a tenth of that scale, differences of the shares,
    // stay out of it.
    double ratioSum = 0.0;
    int ratioCount = 0;
    const double forceTol = 5e-5 * (1.0 + TableScale(si->Env[0]) + TableScale(si->Env[1])) + thermal;
    auto compareChecks = [&](const CheckSection* a, const CheckSection* b, int n, const char* what) {
      const double s = 100.0 / kGravity;
      for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(b[i].DesignMoment * kGravity, a[i].DesignMoment, forceTol) << what << i;
        EXPECT_NEAR(b[i].DesignAxialForce * kGravity, a[i].DesignAxialForce, forceTol) << what << i;
        const double m = std::fabs(b[i].DesignMoment), ax = std::fabs(b[i].DesignAxialForce);
        const double rounding = m > 0.01 ? std::max(1e-3, 0.0006 * (1.0 / m + 1.0 / (m + ax))) : 1.0;
        const double shares = AllowStress.N * std::fabs(b[i].ConcreteStress);
        for (auto [sa, sb, scale] : {std::tuple{a[i].ConcreteStress, b[i].ConcreteStress, 0.0},
                                      std::tuple{a[i].SteelStress, b[i].SteelStress, shares}}) {
          EXPECT_NEAR(sb, sa * s, (1e-5 + rounding) * (std::fabs(sb) + scale) + 1e-9)
              << what << i << " M " << b[i].DesignMoment << " N " << b[i].DesignAxialForce;
          if (std::fabs(sa) > 1e-3 && m > 0.01 && std::fabs(sb) >= 0.1 * scale) {
            ratioSum += sb / (sa * s);
            ++ratioCount;
          }
        }
        EXPECT_NEAR(b[i].AllowSteelStress, a[i].AllowSteelStress * s, 1e-6 * (1.0 + b[i].AllowSteelStress)) << what << i;
        // Above 1000 cm^2 per metre the concrete criterion governs a compression zone beyond
        // its capacity, where the area reacts to the last digits of M and N (the kernel itself
        // converts exactly: RequiredAreaIsTheSameInBothUnitSystems).
        // The required areas are rounded up to the printed 0.01.
        if (a[i].RequiredArea < 1000.0) {
          EXPECT_NEAR(b[i].RequiredArea, a[i].RequiredArea, (1e-5 + rounding) * (1.0 + a[i].RequiredArea) + 0.01) << what << i;
        }
      }
    };
    compareChecks(si->CornerOut, cv->CornerOut, kEndSections, "corner out ");
    compareChecks(si->CornerIn, cv->CornerIn, kEndSections, "corner in ");
    compareChecks(si->SpanOut, cv->SpanOut, kSpanSections, "span out ");
    compareChecks(si->SpanIn, cv->SpanIn, kSpanSections, "span in ");
    ASSERT_GT(ratioCount, 20);  // the checks ran on real forces
    EXPECT_NEAR(ratioSum / ratioCount, 1.0, 1e-4);
  }
}


// The required-bar kernel in kN, N/cm^2 and in tf, kgf/cm^2 (M in kN m or tf m, N in kN or tf,
// stresses x 100 for the cm^2 of the kernel in SI) gives the same areas, also where the
// concrete criterion governs and the area is ill-conditioned.
TEST_F(FullCalculationRelationsTest, RequiredAreaIsTheSameInBothUnitSystems) {
  struct Row {
    double M, N, sigmaCa;
  } rows[] = {{326.5, 276.6, 700.0}, {120.0, 0.0, 800.0}, {-85.0, 40.0, 800.0}, {60.0, -30.0, 800.0}, {15.0, -90.0, 800.0}};
  for (const Row& r : rows) {
    const RequiredRebarResult si = RequiredRebarDetail(r.M, r.N, 10.0, 7.0, 50.0, 18000.0, r.sigmaCa, 15.0);
    const RequiredRebarResult cv = RequiredRebarDetail(r.M / kGravity, r.N / kGravity, 10.0, 7.0, 50.0, 18000.0 / kGravity,
                                                       r.sigmaCa / kGravity, 15.0);
    EXPECT_GT(si.Area, 1.0) << r.M;
    EXPECT_NEAR(cv.Area, si.Area, 1e-9 * si.Area) << r.M;
    EXPECT_NEAR(cv.NeutralAxis, si.NeutralAxis, 1e-9 * (1.0 + si.NeutralAxis)) << r.M;
    EXPECT_EQ(cv.FullyTensioned, si.FullyTensioned) << r.M;
    EXPECT_NEAR(cv.OtherFaceArea, si.OtherFaceArea, 1e-9 * (1.0 + si.OtherFaceArea)) << r.M;
  }
}

// A joint's two copies differ by rounding noise.  On a rising diagram (the bottom slab's
// moment left of a pile, in kN m) the noise between the copies of the pile point is no
// turning point; the kink at a pile that turns the diagram is one.
TEST_F(FullCalculationRelationsTest, JointCopiesAreNoTurningPoint) {
  // Positions in m: the two copies of a joint share one (points 2 and 3 of the rising
  // diagram, 6 and 7 of the falling one, 5 and 6 of the kink and the peak).
  const double at23[10] = {0.0, 0.5, 1.0, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
  const double at67[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.0, 3.5, 4.0};
  const double at56[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 2.5, 3.0, 3.5, 4.0};
  const double rising[10] = {-387.0, -328.8, -321.6, -321.6 - 1e-11, -269.3, -209.4, -193.4, -149.1, -88.5, -27.6};
  int index = -1;
  EXPECT_EQ(FindLocalMinimum(at23, rising, 0, 9, index), 9.9e100);
  EXPECT_EQ(index, -1);
  const double falling[10] = {27.6, 88.5, 149.1, 193.4, 209.4, 269.3, 321.6 + 1e-11, 321.6, 328.8, 387.0};
  EXPECT_EQ(FindLocalMaximum(at67, falling, 0, 9, index), -9.9e100);
  // -387 .. -27.6 falling again after a kink at point 5 (a twin): the kink is found.
  const double kink[10] = {-10.0, -20.0, -30.0, -40.0, -50.0, -60.0, -60.0 + 1e-11, -55.0, -50.0, -45.0};
  EXPECT_EQ(FindLocalMinimum(at56, kink, 0, 9, index), -60.0);
  EXPECT_EQ(index, 5);
  const double peak[10] = {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 60.0 - 1e-11, 55.0, 50.0, 45.0};
  EXPECT_EQ(FindLocalMaximum(at56, peak, 0, 9, index), 60.0);
  EXPECT_EQ(index, 5);
}

// --- Superposition ---------------------------------------------------------------------------

// Every combination of a full run is the sum of its unit loads over its Factor, spring forces
// included, for every earth-pressure case; every envelope point holds the forces of the case
// its code names, and the moment envelopes are the extremes over all cases.  Doubling the
// first arbitrary dead load doubles its forces and leaves the other unit loads alone.
TEST_F(FullCalculationRelationsTest, CombinationsAreSumsOfTheirUnitLoads) {
  for (int cells : {1, 2, 3})
  for (int support : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << cells << " cells, support " << support);
    RealisticBox(cells);
    SetSupport(support);
    DesignCond.BodyStandard = StandardNexco;  // two horizontal earth-pressure cases
    EarthPressure.Ko[2] = EarthPressure.Ko[3] = 0.3;
    const auto r = Run();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->EarthCases, 2);
    const int cases = LoadCase.CaseCount;
    for (int e = 0; e < 2; ++e)
      for (int c = 0; c < cases; ++c) {
        const ForceTable& t = r->Cases[e][c];
        const double tol = 1e-9 * (1.0 + TableScale(t));
        for (int g = 0; g < kMemberGroupCount; ++g)
          for (int p = 0; p < kMemberPointMax; ++p) {
            double m = 0.0, q = 0.0, n = 0.0;
            for (int k = 0; k < kUnitLoadCount; ++k)
              if (LoadCase.UnitSel[c][k]) {
                m += r->Unit[e][k].Moment[g][p];
                q += r->Unit[e][k].Shear[g][p];
                n += r->Unit[e][k].Axial[g][p];
              }
            const double f = LoadCase.Factor[c];
            EXPECT_NEAR(t.Moment[g][p], m / f, tol) << e << " " << c << " " << g << " " << p;
            EXPECT_NEAR(t.Shear[g][p], q / f, tol) << e << " " << c << " " << g << " " << p;
            EXPECT_NEAR(t.Axial[g][p], n / f, tol) << e << " " << c << " " << g << " " << p;
          }
        for (int i = 0; i < kSpringMemberMax; ++i) {
          double a = 0.0, b = 0.0;
          for (int k = 0; k < kUnitLoadCount; ++k)
            if (LoadCase.UnitSel[c][k]) {
              a += r->Unit[e][k].SpringForceA[i];
              b += r->Unit[e][k].SpringForceB[i];
            }
          EXPECT_NEAR(t.SpringForceA[i], a / LoadCase.Factor[c], tol) << e << " " << c << " spring " << i;
          EXPECT_NEAR(t.SpringForceB[i], b / LoadCase.Factor[c], tol) << e << " " << c << " spring " << i;
        }
      }
    if (support == 2) {
      EXPECT_GT(std::fabs(r->Cases[0][0].SpringForceB[0]), 1.0);
    }
    // Envelopes against the cases.
    for (int g = 0; g < cells + 3; ++g)
      for (int p = 0; p < r->Points[g].Count; ++p) {
        double mMax = -1e300, mMin = 1e300;
        for (int e = 0; e < 2; ++e)
          for (int c = 0; c < cases; ++c) {
            mMax = std::max(mMax, r->Cases[e][c].Moment[g][p]);
            mMin = std::min(mMin, r->Cases[e][c].Moment[g][p]);
          }
        EXPECT_EQ(r->Env[0].Moment[g][p], mMax) << g << " " << p;
        EXPECT_EQ(r->Env[1].Moment[g][p], mMin) << g << " " << p;
        for (int v = 0; v < 5; ++v) {
          const ForceTable& env = r->Env[v];
          const int code = env.CaseCode[g][p], e = code / 100, c = code % 100;
          if (v >= 3 && env.Axial[g][p] == 0.0) continue;  // no positive axial force here
          ASSERT_TRUE(e >= 0 && e < 2 && c >= 0 && c < cases) << v << " " << code;
          EXPECT_EQ(env.Moment[g][p], r->Cases[e][c].Moment[g][p]) << v << " " << g << " " << p;
          EXPECT_EQ(env.Shear[g][p], r->Cases[e][c].Shear[g][p]) << v << " " << g << " " << p;
          EXPECT_EQ(env.Axial[g][p], r->Cases[e][c].Axial[g][p]) << v << " " << g << " " << p;
        }
      }

    for (int i = 0; i < ArbDeadLoad[0].Count; ++i) {
      ArbDeadLoad[0].Wa[i] *= 2.0;
      ArbDeadLoad[0].Wb[i] *= 2.0;
    }
    const auto twice = Run();
    ASSERT_TRUE(twice);
    for (int k = 0; k < kUnitLoadCount; ++k) {
      const double f = k == 2 ? 2.0 : 1.0;
      const double tol = 1e-6 * (1.0 + TableScale(r->Unit[0][k]));
      for (int g = 0; g < kMemberGroupCount; ++g)
        for (int p = 0; p < kMemberPointMax; ++p) {
          EXPECT_NEAR(twice->Unit[0][k].Moment[g][p], f * r->Unit[0][k].Moment[g][p], tol) << k << " " << g << " " << p;
          EXPECT_NEAR(twice->Unit[0][k].Shear[g][p], f * r->Unit[0][k].Shear[g][p], tol) << k << " " << g << " " << p;
          EXPECT_NEAR(twice->Unit[0][k].Axial[g][p], f * r->Unit[0][k].Axial[g][p], tol) << k << " " << g << " " << p;
        }
    }
    EXPECT_GT(TableScale(r->Unit[0][2]), 1.0);
  }
}

// --- Equilibrium -----------------------------------------------------------------------------

// Reaction of every supported node of "frame.in" for every case, from the member end forces of
// "frame.out": the end forces are those the nodes exert on the members, so the support holds
// R = sum over the members at the node of (end force turned to global axes) - joint load.
struct CaseReactions {
  int Case;                 // frame load case index (0..24)
  int Nodes[4];             // supported nodes, counted from 0
  double R[4][3];           // Fx, Fy, M
  int Count;
  double Scale;             // largest end force of the case
};

std::vector<CaseReactions> ReadReactions() {
  std::vector<CaseReactions> out;
  const std::string input = JoinPath(WorkFolder(), "frame.in"), output = JoinPath(WorkFolder(), "frame.out");
  std::string inputText;
  EXPECT_TRUE(ReadFile(input, inputText));
  FrameInputText in(inputText);
  EXPECT_EQ(ReadFrameModel(in), 0);
  FrameSolverData& s = SolverData();
  std::string text;
  EXPECT_TRUE(ReadFile(output, text));
  const char* p = text.c_str();
  for (;;) {
    std::memset(s.JointLoadVector, 0, sizeof s.JointLoadVector);
    const int number = ReadFrameLoadCase(in);
    if (number <= 0) break;
    double v = 0.0;
    if (!ParseRealNumber(p, v)) break;
    EXPECT_EQ(static_cast<int>(v), number - 1);
    CaseReactions cr{};
    cr.Case = number - 1;
    double sum[MaxSolverNodes][3] = {};
    for (int m = 0; m < s.MemberCount; ++m) {
      double e[7];
      for (double& x : e) EXPECT_TRUE(ParseRealNumber(p, x));
      const SolverMember& mb = s.Members[m];
      const SolverNode &a = s.Nodes[mb.Node1 - 1], &b = s.Nodes[mb.Node2 - 1];
      const double L = std::hypot(b.X - a.X, b.Y - a.Y), c = (b.X - a.X) / L, sn = (b.Y - a.Y) / L;
      for (int end = 0; end < 2; ++end) {
        const double N = e[1 + 3 * end], Q = e[2 + 3 * end], M = e[3 + 3 * end];
        double* t = sum[(end == 0 ? mb.Node1 : mb.Node2) - 1];
        t[0] += N * c - Q * sn;
        t[1] += N * sn + Q * c;
        t[2] += M;
        cr.Scale = std::max({cr.Scale, std::fabs(N), std::fabs(Q)});
      }
    }
    for (int n = 0; n < s.NodeCount && cr.Count < 4; ++n)
      if (s.Nodes[n].Support != SupportFree) {
        cr.Nodes[cr.Count] = n;
        for (int d = 0; d < 3; ++d) cr.R[cr.Count][d] = sum[n][d] - s.JointLoadVector[3 * n + d];
        ++cr.Count;
      }
    out.push_back(cr);
  }
  return out;
}

// On a direct foundation the contact pressure under the bottom slab balances every vertical
// load.  Over the axis width (SlabReactionWidth 0) the frame's bottom slab takes all of it, so
// the two supports of the frame carry no vertical force in any unit load.  Over the full
// width B (SlabReactionWidth 1) the pressure is linear from Q1 at the left outer face to Q2 at
// the right one, and the parts under the wall overhangs (half a wall thickness beyond each wall
// axis) stay off the frame: each support then carries its overhang's share of the pressure,
// a (q(0) + q(a)) / 2.  Their sum is checked there: the split between the two supports
// differs from the overhang shares by a small couple (0.07 kN of 10.9 kN under the dead load
// of the one-cell box), the reaction items and the frame loads placing some loads at slightly
// different lever arms (the reaction puts the corner loads of the overhangs at the outer faces,
// the frame at the wall axes).  The live loads are left out of that sum: over the full width
// the reaction takes the whole surcharge and wheel strips across B, the frame's top slab only
// the part between the wall axes.  Horizontally the loads balance except the first set of arbitrary dead
// loads, 4 kN/m^2 to the right over 1.0 m of the left wall, which the supports take as -4 kN;
// the live loads' lateral pressure is one-sided and is not checked horizontally.
TEST_F(FullCalculationRelationsTest, DirectFoundationSupportsCarryOnlyTheOverhangs) {
  for (int width : {0, 1})
  for (int cells : {1, 2, 3})
  for (int rigid : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "reaction width " << width << ", " << cells << " cells, rigid zones " << rigid);
    RealisticBox(cells);
    optD.SlabReactionWidth = width;
    DesignCond.RigidZone = rigid;
    for (double& z : DimBox.DimRigid) z = 0.15;
    DesignCond.BodyStandard = StandardNexco;
    optD.SlabReactionWidth = width;
    EarthPressure.Ko[2] = EarthPressure.Ko[3] = 0.3;
    ASSERT_TRUE(Run());
    const auto reactions = ReadReactions();
    ASSERT_GE(reactions.size(), 10u);
    const double B = BoxGeometry.TotalWidth, a = DimBox.Dim[6] / 2.0, b = DimBox.Dim[7] / 2.0;
    ASSERT_NEAR(B, DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2] + a + b, 1e-12);
    for (const CaseReactions& cr : reactions) {
      const int k = FrameCaseUnitLoad(cr.Case);
      SCOPED_TRACE(testing::Message() << "frame case " << cr.Case << " unit load " << k);
      ASSERT_EQ(cr.Count, 2);
      ASSERT_GT(cr.Scale, 0.1);
      const double tol = 1e-5 * cr.Scale;
      double expected[2] = {0.0, 0.0};
      if (width == 1) {
        const ReactionRecord& rec = SlabReactionByLoad[cr.Case >= 16 ? 1 : 0][k];
        auto q = [&](double x) { return rec.Q1 + (rec.Q2 - rec.Q1) * x / B; };
        expected[0] = a * (q(0.0) + q(a)) / 2.0;
        expected[1] = b * (q(B - b) + q(B)) / 2.0;
      }
      double horizontal = 0.0;
      for (int i = 0; i < 2; ++i) {
        const int side = FrameModel.NodeX[cr.Nodes[i]] < 1e-9 ? 0 : 1;
        if (width == 0) {
          EXPECT_NEAR(cr.R[i][1], 0.0, tol) << "node " << cr.Nodes[i] << " side " << side;
        }
        horizontal += cr.R[i][0];
      }
      if (width == 1 && (k < 6 || k > 12)) {
        EXPECT_NEAR(cr.R[0][1] + cr.R[1][1], expected[0] + expected[1], tol);
      }
      if (k == 2) {
        EXPECT_NEAR(horizontal, -4.0, tol);
      } else if (k < 6 || k > 12) {
        EXPECT_NEAR(horizontal, 0.0, tol);
      }
    }
  }
}


// --- Levels crossing an axis -----------------------------------------------------------------

// The forces of every unit load at the points both runs share (matched by position and by the
// order of a joint's copies) differ by at most tol: the loads of the two runs differ only by a
// level moved by a few hundredths of a millimetre.
void ExpectSameUnitForces(const RunResults& a, const RunResults& b, double tol, const std::string& what) {
  for (int k = 0; k < kUnitLoadCount; ++k)
    for (int g = 0; g < kMemberGroupCount; ++g) {
      const MemberPointsRecord& pa = a.Points[g];
      const MemberPointsRecord& pb = b.Points[g];
      const int na = std::clamp(pa.Count, 0, kMemberPointMax), nb = std::clamp(pb.Count, 0, kMemberPointMax);
      for (int p = 0; p < na; ++p) {
        int copy = 0;
        for (int r = 0; r < p; ++r) copy += std::fabs(pa.Position[r] - pa.Position[p]) < 1e-9;
        int q = -1;
        for (int r = 0, seen = 0; r < nb && q < 0; ++r)
          if (std::fabs(pb.Position[r] - pa.Position[p]) < 1e-9 && seen++ == copy) q = r;
        if (q < 0) continue;
        const ForceTable& ta = a.Unit[0][k];
        const ForceTable& tb = b.Unit[0][k];
        const double da[3] = {ta.Moment[g][p], ta.Shear[g][p], ta.Axial[g][p]};
        const double db[3] = {tb.Moment[g][q], tb.Shear[g][q], tb.Axial[g][q]};
        for (int f = 0; f < 3; ++f)
          ASSERT_NEAR(da[f], db[f], tol) << what << ": unit load " << k << ", group " << g << ", point " << p
                                         << " (x " << pa.Position[p] << "), force " << f;
      }
    }
}

// A water level, a silo trench top and the edge of a wheel strip each just below, at and just
// above an axis or a node (2e-5 m either side): the section forces of every unit load stay
// continuous.  Moving a level by 2e-5 m changes the loads by a few thousandths of a kN; a short
// load piece taken as a point force of its intensity moved them by tens of kN.  Box of two
// cells: bottom-slab axis 0.25, top-slab axis 3.925 above the bottom; the wheel strip is 0.2
// wide and its left edge passes the end of the top slab's first member (the middle wall's axis).
// The same holds on ground springs, where the bottom slab is a beam on an elastic foundation:
// the end of a 20 kN/m² arbitrary dead load on it passes a node of the slab.
double TopSlabNodeX = 0.0;     // outer coordinate of the end node of the top slab's first member
double BottomSlabNodeX = 0.0;  // outer coordinate of a node of the bottom slab on ground springs

// The first node of the bottom slab beyond 1 m from the left outer face, in the frame of the box
// as it stands in the records: its distance from the left outer face (0 when there is none).
double BottomSlabNodeBeyondOneMetre() {
  DeriveBoxGeometry();
  if (BuildFrameModel() != 0) return 0.0;
  int first = 0, count = 0;
  if (!GetGroupMembers(1, first, count)) return 0.0;
  const double x0 = FrameModel.NodeX[FrameModel.MemberStartNode[first]];
  for (int m = first; m < first + count; ++m) {
    const double x = FrameModel.NodeX[FrameModel.MemberEndNode[m]] - x0 + DimBox.Dim[6] / 2.0;
    if (x > 1.0) return x;
  }
  return 0.0;
}

// A 20 kN/m² downward load on the bottom slab from 0.3 m to x (from the left outer face), as a
// third load of the first arbitrary dead-load set, on ground springs.
void BottomSlabLoadEndingAt(double x) {
  SetSupport(1);
  ArbDeadLoadRecord& a = ArbDeadLoad[0];
  a.Count = 3;
  a.Member[2] = GroupBottomSlab;
  a.Direction[2] = 0;
  a.La[2] = 0.3;
  a.Lb[2] = x - 0.3;
  a.Wa[2] = a.Wb[2] = 20.0;
}

TEST_F(FullCalculationRelationsTest, SectionForcesAreContinuousAsALevelCrossesAnAxis) {
  RealisticBox(2);
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  int firstMember = 0, memberCount = 0;
  ASSERT_TRUE(GetGroupMembers(0, firstMember, memberCount));
  ASSERT_GT(memberCount, 1);
  TopSlabNodeX = FrameModel.NodeX[FrameModel.MemberEndNode[firstMember]] -
                 FrameModel.NodeX[FrameModel.MemberStartNode[firstMember]] + DimBox.Dim[6] / 2.0;
  RealisticBox(2);
  SetSupport(1);
  BottomSlabNodeX = BottomSlabNodeBeyondOneMetre();
  ASSERT_GT(BottomSlabNodeX, 1.0);
  const double delta = 2e-5;
  struct Level {
    const char* what;
    double axis;
    void (*set)(double);
  } levels[] = {
      {"water at the bottom-slab axis", 0.25, [](double h) { WaterLevel.WaterOutHeight = h; }},
      {"water at the top-slab axis", 3.925, [](double h) { WaterLevel.WaterOutHeight = h; }},
      {"silo trench top at the top-slab axis", 3.925, [](double h) { SiloPressure.TrenchHeight[0] = h; }},
      {"silo trench top at the bottom-slab axis", 0.25, [](double h) { SiloPressure.TrenchHeight[0] = h; }},
      {"wheel strip edge at a node of the top slab", TopSlabNodeX,
       [](double s) { LiveLoad[0].WheelX[0] = s + 0.1; }},
      {"load end at a node of the bottom slab on ground springs", BottomSlabNodeX, BottomSlabLoadEndingAt},
  };
  for (const Level& level : levels) {
    std::unique_ptr<RunResults> runs[3];
    for (int i = 0; i < 3; ++i) {
      RealisticBox(2);
      LiveLoad[0].WheelWidth[0] = 0.2;  // not spread: the strip is 0.2 wide
      LiveLoad[0].WheelAngle[0] = 90.0;
      optD.OffAxisAsNodal = 1;
      if (std::strstr(level.what, "silo") != nullptr) {
        DesignCond.SiloPressureOn = 1;
        EarthPressure.Ka = 0.3;
        EarthPressure.Phi = 30.0;
        SiloPressure.Pitch = 0.5;
        SiloPressure.On[0] = 1;
        SiloPressure.On[1] = 0;
        SiloPressure.BottomWidth[0] = 0.8;
        SiloPressure.Slope[0] = 0.3;
      }
      level.set(level.axis + (i - 1) * delta);
      if (std::strstr(level.what, "silo") != nullptr) DeriveSiloWidths(SiloPressure, 0);
      runs[i] = Run();
      ASSERT_NE(runs[i], nullptr) << level.what;
    }
    ExpectSameUnitForces(*runs[0], *runs[1], 0.02, std::string(level.what) + ", below and at");
    ExpectSameUnitForces(*runs[1], *runs[2], 0.02, std::string(level.what) + ", at and above");
  }
}

// --- Mid-span design forces ------------------------------------------------------------------

// Where the moment envelope of a span keeps one sign and its largest (or smallest) value lies
// at least three points from either end of the span and beyond the values there, the envelope
// turns inside the span: the mid-span record of that face holds a design case.
TEST_F(FullCalculationRelationsTest, NoMidSpanRecordIsEmptyWhereTheEnvelopeTurns) {
  int turning = 0;
  for (int support : {0, 1, 2})
  for (int cells : {1, 2, 3})
    for (int rigid : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "support " << support << ", " << cells << " cells, rigid zones " << rigid);
      RealisticBox(cells);
      SetSupport(support);
      DesignCond.RigidZone = rigid;
      for (double& z : DimBox.DimRigid) z = 0.15;
      ASSERT_TRUE(Run());
      for (int i = 0; i < kSpanSections; ++i) {
        if (!SpanSectionExists(i)) continue;
        const int g = SpanGroup(i);
        int first = 0, last = 0;
        SpanPointRange(i, first, last);
        for (int outer = 0; outer < 2; ++outer) {
          const double* v = (outer ? EnvMomentMin : EnvMomentMax).Moment[g];
          const double sign = outer ? -1.0 : 1.0;
          bool oneSign = true;
          for (int p = first; p <= last; ++p) oneSign = oneSign && sign * v[p] > 1e-6;
          if (!oneSign || last - first < 7) continue;
          double endHi = -1e300, endLo = 1e300, inHi = -1e300, inLo = 1e300;
          for (int p = first; p <= last; ++p) {
            const bool end = p < first + 3 || p > last - 3;
            (end ? endHi : inHi) = std::max(end ? endHi : inHi, v[p]);
            (end ? endLo : inLo) = std::min(end ? endLo : inLo, v[p]);
          }
          if (!(inHi > endHi + 1e-6 || inLo < endLo - 1e-6)) continue;
          ++turning;
          const CheckSection& rec = (outer ? CheckSpanOut : CheckSpanIn)[i];
          EXPECT_NE(rec.DesignCase, 0) << "span section " << i << (outer ? " outer" : " inner");
        }
      }
    }
  EXPECT_GT(turning, 6);  // the spans' sagging moments at least
}

// --- Mirror symmetry -------------------------------------------------------------------------

// Mirrors the input left <-> right: wall thicknesses, cell widths and middle walls, earth
// pressure coefficients of the two sides, inner water by cell, wheel positions and piles
// (measured from the left outer face), ground springs by cell, arbitrary loads (slab loads
// reflected about the box centre with their intensities swapped, wall loads moved to the
// other wall with their horizontal direction reversed, couples turned the other way), the
// approach slabs of the two sides and the horizontally held support node.
void MirrorInput() {
  const int cells = DesignCond.CellCount;
  double* d = DimBox.Dim;
  std::swap(d[6], d[7]);
  std::swap(d[3], d[2 + cells]);
  if (cells == 3) std::swap(d[8], d[9]);
  UpdateAxisSpans(DimBox, cells);
  const double B = d[6] + d[7] + d[3] + d[4] + d[5] + (cells >= 2 ? d[8] : 0.0) + (cells == 3 ? d[9] : 0.0);
  std::swap(EarthPressure.Ko[0], EarthPressure.Ko[1]);
  std::swap(EarthPressure.Ko[2], EarthPressure.Ko[3]);
  for (auto& w : WaterLevel.InnerWater) std::reverse(w, w + cells);
  std::reverse(SupportSpring.GroundKv, SupportSpring.GroundKv + cells);
  for (int i = 0; i < SupportSpring.PileCount; ++i) SupportSpring.PileX[i] = B - SupportSpring.PileX[i];
  for (LiveLoadRecord& l : LiveLoad)
    for (int r = 0; r < l.WheelCount; ++r) l.WheelX[r] = B - l.WheelX[r];
  for (ArbDeadLoadRecord& a : ArbDeadLoad)
    for (int i = 0; i < a.Count; ++i) {
      int& m = a.Member[i];
      if (m == GroupTopSlab || m == GroupBottomSlab || m == 20 || m == 21) {
        a.La[i] = B - a.La[i] - a.Lb[i];
        if (a.Lb[i] > 0.0) std::swap(a.Wa[i], a.Wb[i]);  // a point load or couple has Wa only
      } else if (m == GroupLeftWall || m == GroupRightWall || m == 22 || m == 23) {
        m = m == GroupLeftWall ? GroupRightWall : m == GroupRightWall ? GroupLeftWall : m == 22 ? 23 : 22;
      }
      int& dir = a.Direction[i];
      dir = dir == 2 ? 3 : dir == 3 ? 2 : dir == 4 ? 5 : dir == 5 ? 4 : dir;
    }
  FrameEdit.HorzRestraint = 1 - FrameEdit.HorzRestraint;
  std::swap(ApproachSlab[0], ApproachSlab[1]);
}

// Index in b of the mirror image of point p of a: position x goes to span - x when flip (a
// slab) and stays x otherwise (a wall).  A position listed twice (a joint inside the group)
// maps its first copy to the second copy of the mirror when flip.  -1 when b has no such point.
int MirrorIndex(const MemberPointsRecord& a, int p, const MemberPointsRecord& b, bool flip, double span) {
  const double x = a.Position[p], target = flip ? span - x : x;
  int copy = 0;
  while (p - copy - 1 >= 0 && std::fabs(a.Position[p - copy - 1] - x) < 1e-7) ++copy;
  int found[4], n = 0;
  for (int q = 0; q < b.Count && n < 4; ++q)
    if (std::fabs(b.Position[q] - target) < 1e-7) found[n++] = q;
  if (n == 0) return -1;
  const int k = flip ? n - 1 - copy : copy;
  return k >= 0 && k < n ? found[k] : -1;
}

// Expects table tb (of the mirrored box) to be the mirror image of ta: slabs reversed with the
// moment and axial force kept and the shear negated; the outer walls exchanged with the same
// rule (their local axes both run upward); the middle walls exchanged with moment and shear
// negated (both use the left wall's signs).
// extra widens the tolerance for loads whose fixed-end forces are far larger than the forces
// they leave (the temperature loads).
void ExpectMirrored(const ForceTable& ta, const RunResults& a, const ForceTable& tb, const RunResults& b, int cells,
                    double span, const std::string& what, double extra = 0.0) {
  // The solver file rounds its numbers, the spring forces of "frame.out" to six digits.
  double springs = 0.0;
  for (int i = 0; i < kSpringMemberMax; ++i) {
    springs = std::max({springs, std::fabs(ta.SpringForceA[i]), std::fabs(ta.SpringForceB[i])});
    // Pile i stands at the mirrored place: the same vertical force, the horizontal one reversed.
    EXPECT_NEAR(tb.SpringForceB[i], ta.SpringForceB[i], 1e-5 * (1.0 + springs)) << what << " spring " << i;
    EXPECT_NEAR(tb.SpringForceA[i], -ta.SpringForceA[i], 1e-5 * (1.0 + springs)) << what << " spring " << i;
  }
  const double tol = 1e-5 * (1.0 + TableScale(ta) + springs) + extra;
  const int partner[6] = {GroupTopSlab, GroupBottomSlab, GroupRightWall, GroupLeftWall,
                          cells == 3 ? GroupMiddleWall2 : GroupMiddleWall1, GroupMiddleWall1};
  for (int g = 0; g < cells + 3; ++g) {
    const int h = partner[g];
    const bool slab = g <= GroupBottomSlab, middle = g >= GroupMiddleWall1;
    ASSERT_EQ(a.Points[g].Count, b.Points[h].Count) << what << " group " << g;
    for (int p = 0; p < a.Points[g].Count; ++p) {
      const int q = MirrorIndex(a.Points[g], p, b.Points[h], slab, span);
      ASSERT_GE(q, 0) << what << " group " << g << " at " << a.Points[g].Position[p];
      const double ms = middle ? -1.0 : 1.0;
      EXPECT_NEAR(tb.Moment[h][q], ms * ta.Moment[g][p], tol) << what << " M g" << g << " x " << a.Points[g].Position[p];
      EXPECT_NEAR(tb.Shear[h][q], -ta.Shear[g][p], tol) << what << " S g" << g << " x " << a.Points[g].Position[p];
      EXPECT_NEAR(tb.Axial[h][q], ta.Axial[g][p], tol) << what << " N g" << g << " x " << a.Points[g].Position[p];
    }
  }
}

// Expects the member checks of the mirrored box b to mirror those of a: each end and mid-span
// section has its mirror section (slab ends exchanged along the slab, left and right wall
// exchanged); on the outer walls and slabs both faces keep their meaning, while a middle wall's
// two faces change places with the sign of its moment.  The design forces mirror everywhere;
// the stresses and required areas are compared on the slabs and outer walls only: the
// automatic arrangement treats a middle wall's left face as its outer face (at mid-span D13 at
// 250 there against 125 on the right face without demand), so its stresses do not mirror.  Over
// piles (piles true) a mid-span turning point on a pile takes the axial force of the member
// left of the pile, which the pile's horizontal force changes: there the bottom slab's mid-span
// moments are compared alone.
void ExpectMirroredChecks(const RunResults& a, const RunResults& b, int cells, double forceTol, bool piles) {
  // clang-format off
  static const int endMirror[3][kEndSections] = {
      {1, 0, 2, 3, 4, 5, 8, 9, 6, 7, 11, 10, 12, 13, 14, 15, 16, 17, 18, 19},
      {1, 0, 3, 2, 4, 5, 8, 9, 6, 7, 11, 10, 13, 12, 14, 15, 16, 17, 18, 19},
      {1, 0, 5, 4, 3, 2, 8, 9, 6, 7, 11, 10, 15, 14, 13, 12, 18, 19, 16, 17}};
  static const int spanMirror[3][kSpanSections] = {
      {0, 1, 3, 2, 4, 5, 6, 7, 8, 9},
      {4, 5, 3, 2, 0, 1, 6, 7, 8, 9},
      {7, 8, 3, 2, 4, 5, 9, 0, 1, 6}};
  // clang-format on
  const int c = cells - 1;
  enum Compared { MomentOnly, Forces, All };
  auto compare = [&](const CheckSection& x, const CheckSection& y, double sign, Compared part, const std::string& what) {
    const double tol = forceTol;
    EXPECT_NEAR(y.DesignMoment, sign * x.DesignMoment, tol) << what;
    if (part == MomentOnly) return;
    EXPECT_NEAR(y.DesignAxialForce, x.DesignAxialForce, tol) << what;
    if (part == Forces) return;
    EXPECT_NEAR(y.ConcreteStress, x.ConcreteStress, 1e-4 * (1.0 + std::fabs(x.ConcreteStress))) << what;
    EXPECT_NEAR(y.SteelStress, x.SteelStress, 1e-4 * (1.0 + std::fabs(x.SteelStress))) << what;
    if (x.RequiredArea < 1000.0) {  // beyond, the concrete criterion is ill-conditioned
      EXPECT_NEAR(y.RequiredArea, x.RequiredArea, 1e-4 * (1.0 + x.RequiredArea)) << what;
    }
  };
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExistsTable[c][s]) continue;
    const int t = endMirror[c][s];
    const bool middle = s >= 16;
    const std::string what = "end section " + std::to_string(s) + " / " + std::to_string(t);
    const Compared c2 = middle ? Forces : All;
    compare(a.CornerOut[s], middle ? b.CornerIn[t] : b.CornerOut[t], middle ? -1.0 : 1.0, c2, what + " outer");
    compare(a.CornerIn[s], middle ? b.CornerOut[t] : b.CornerIn[t], middle ? -1.0 : 1.0, c2, what + " inner");
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (a.SpanOut[i].DesignMoment == 0.0 && a.SpanIn[i].DesignMoment == 0.0 && b.SpanOut[spanMirror[c][i]].DesignMoment == 0.0 &&
        b.SpanIn[spanMirror[c][i]].DesignMoment == 0.0)
      continue;  // absent for this cell count, or no turning point on either face
    const int t = spanMirror[c][i];
    const bool middle = i == 6 || i == 9;
    const std::string what = "span section " + std::to_string(i) + " / " + std::to_string(t);
    const bool bottom = i == 1 || i == 5 || i == 8;
    const Compared c2 = piles && bottom ? MomentOnly : middle ? Forces : All;
    compare(a.SpanOut[i], middle ? b.SpanIn[t] : b.SpanOut[t], middle ? -1.0 : 1.0, c2, what + " outer");
    compare(a.SpanIn[i], middle ? b.SpanOut[t] : b.SpanIn[t], middle ? -1.0 : 1.0, c2, what + " inner");
  }
}

// A one-, two- and three-cell box with every one-sided input (walls 0.45 / 0.5, cells of
// different widths, lateral pressure coefficients 0.5 / 0.4, water in the first cell, wheels
// off centre, arbitrary loads on the top slab, the left wall and the bottom slab, a couple)
// and the same box mirrored: every unit load and combination of both earth-pressure cases
// mirrors, on a direct foundation, on ground springs and on piles.
TEST_F(FullCalculationRelationsTest, MirroredInputGivesMirroredForces) {
  for (int cells : {1, 2, 3})
  for (int support : {0, 1, 2})
  for (int approach : {0, 1}) {
    SCOPED_TRACE(testing::Message() << cells << " cells, support " << support << ", approach slab " << approach);
    RealisticBox(cells);
    SetSupport(support);
    SupportSpring.GroundKv[0] = 2e4;
    SupportSpring.GroundKv[2] = 5e4;
    DesignCond.BodyStandard = StandardNexco;
    EarthPressure.Ko[0] = EarthPressure.Ko[2] = 0.5;
    EarthPressure.Ko[1] = EarthPressure.Ko[3] = 0.4;
    DesignCond.RigidZone = 1;
    for (double& z : DimBox.DimRigid) z = 0.15;
    if (approach == 1) {
      // An approach slab on the left side only, with its seat, its weight and a B live load
      // carried by the first live-load case; the earth pressure starts under it.
      ApproachSlabRecord& slab = AddApproachSlab(0);
      slab.SeatWeight = slab.SlabWeightOn = 1;
      slab.SidePressFrom = 1;
      slab.LiveKind = 2;
      EarthPressure.PavementThick = 0.0;
      EarthPressure.FillThick = EarthPressure.CoverDepth = 0.3;
    }
    const auto a = Run();
    ASSERT_TRUE(a);
    if (approach == 1) {
      EXPECT_GT(GenLoad[0].DeadReaction, 1.0);  // the slab loads the left corner
      EXPECT_EQ(GenLoad[1].DeadReaction, 0.0);
    }
    const double span = DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2];
    MirrorInput();
    const auto b = Run();
    ASSERT_TRUE(b);
    // Fixed-end axial force of the temperature loads, E alpha dT t (kN/m^2 x 1/degC x degC x m),
    // which the solver file carries to about six digits.
    const double thermal = 1e-6 * (AllowStress.Ec * 1e6) * (TempLoad.Alpha * 1e-6) * 15.0 * DimBox.Dim[0];
    for (int e = 0; e < a->EarthCases; ++e) {
      for (int k = 0; k < kUnitLoadCount; ++k)
        ExpectMirrored(a->Unit[e][k], *a, b->Unit[e][k], *b, cells, span, "unit " + std::to_string(k),
                       k == 4 || k == 5 ? thermal : 0.0);
      for (int c = 0; c < LoadCase.CaseCount; ++c)
        ExpectMirrored(a->Cases[e][c], *a, b->Cases[e][c], *b, cells, span, "case " + std::to_string(c),
                       LoadCase.UnitSel[c][4] || LoadCase.UnitSel[c][5] ? thermal : 0.0);
    }
    ExpectMirroredChecks(*a, *b, cells, 1e-5 * (1.0 + TableScale(a->Env[0]) + TableScale(a->Env[1])) + thermal,
                         support == 2);
    EXPECT_GT(TableScale(a->Unit[0][2]), 1.0);
    EXPECT_GT(TableScale(a->Unit[0][13]), 1.0);
  }
}

// A symmetric box (walls 0.5, equal cells, equal water in every cell, a centred wheel) gives
// symmetric forces in every symmetric unit load: dead loads with and without buoyancy, the two
// temperature loads, the internal water and the centred live load.
TEST_F(FullCalculationRelationsTest, SymmetricBoxGivesSymmetricForces) {
  for (int cells : {1, 2, 3})
  for (int rigid : {0, 1}) {
    SCOPED_TRACE(testing::Message() << cells << " cells, rigid zones " << rigid);
    RealisticBox(cells);
    DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
    for (int i = 0; i < cells; ++i) DimBox.Dim[3 + i] = 4.0;
    DimBox.Dim[8] = cells >= 2 ? 0.35 : 0.0;
    DimBox.Dim[9] = cells == 3 ? 0.35 : 0.0;
    UpdateAxisSpans(DimBox, cells);
    DesignCond.RigidZone = rigid;
    for (double& z : DimBox.DimRigid) z = 0.15;
    for (int i = 0; i < cells; ++i) WaterLevel.InnerWater[0][i] = 1.2;
    // No one-sided load: they would add member points on one side only.
    ArbDeadLoad[0].Count = ArbDeadLoad[1].Count = 0;
    LiveLoad[0].WheelCount = LiveLoad[1].WheelCount = 0;
    const double B = 1.0 + 4.0 * cells + 0.35 * (cells - 1);
    LiveLoad[2].SurchargeV = LiveLoad[2].SurchargeH = 10.0;
    LiveLoad[2].WheelCount = 1;
    LiveLoad[2].WheelX[0] = B / 2.0;
    LiveLoad[2].WheelP[0] = 72.7;
    LoadCase.UnitSel[0][5] = LoadCase.UnitSel[0][8] = LoadCase.UnitSel[1][13] = 1;
    const auto a = Run();
    ASSERT_TRUE(a);
    const double span = DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2];
    for (int k : {0, 1, 4, 5, 8, 13}) {
      EXPECT_GT(TableScale(a->Unit[0][k]), 0.1) << k;
      ExpectMirrored(a->Unit[0][k], *a, a->Unit[0][k], *a, cells, span, "unit " + std::to_string(k));
    }
  }
}

// The automatic bars leave no face bare that its forces put in tension: every record checked
// with its face in tension either holds tension bars or carries a compressive force within
// the kern (e <= h/6, the whole section compressed), and none is marked for missing bars.
// The middle walls under large axial forces are where the cracked design asks for no area;
// they used to stay bare and pass as cracked plain concrete.
TEST_F(FullCalculationRelationsTest, AutomaticBarsLeaveNoCrackedFaceBare) {
  for (int cells : {1, 2, 3})
  for (int support : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << cells << " cells, support " << support);
    RealisticBox(cells);
    SetSupport(support);
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
    auto check = [&](const CheckSection& r, bool inTension, const char* what, int k) {
      if (!inTension || std::fabs(r.DesignMoment) < 1e-3) return;
      const double area = Layer1RebarArea(r) + Layer2RebarArea(r);
      const double N = r.DesignAxialForce, e = std::fabs(r.DesignMoment / N) * 100.0;  // cm
      const bool kern = N > 1e-3 && e <= r.SectionHeight / 6.0;
      EXPECT_TRUE(area > 0.0 || kern) << what << k << " M " << r.DesignMoment << " N " << N;
      EXPECT_FALSE(HasNoTensionBars(r)) << what << k;
    };
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      check(CheckCornerOut[s], CheckCornerOut[s].DesignMoment < 0.0, "corner out ", s);
      check(CheckCornerIn[s], CheckCornerIn[s].DesignMoment > 0.0, "corner in ", s);
    }
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      check(CheckSpanOut[i], CheckSpanOut[i].DesignMoment < 0.0, "span out ", i);
      check(CheckSpanIn[i], CheckSpanIn[i].DesignMoment > 0.0, "span in ", i);
    }
  }
}

}  // namespace
}  // namespace vek::test
