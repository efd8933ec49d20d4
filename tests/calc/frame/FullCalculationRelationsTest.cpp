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
#include <utility>

#include "calc/frame/BoxGeometry.h"
#include "calc/frame/CalcDriver.h"
#include "calc/frame/CalcPreparation.h"
#include "calc/frame/FrameLoadCases.h"
#include "calc/frame/FrameSolverData.h"
#include "calc/frame/SectionForces.h"
#include "calc/frame/SolverFiles.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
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
  // and 0.5, walls 0.45 (left) and 0.5 (right), 0.35 middle wall, haunches 0.2 at the outer
  // walls and 0.15 at the middle wall, 1.5 m of cover (0.05 pavement), outer water 2.0 m,
  // inner water in the first cell, two live-load cases, two arbitrary dead-load cases, the
  // default temperature loads, seven load combinations; direct foundation.
  static void RealisticBox(int cells) {
    Reset();
    DesignCond.CellCount = cells;
    DesignCond.SupportType = 0;
    const double dims[kDimCount] = {0.45, 3.2, 0.5, 4.5, cells >= 2 ? 3.5 : 0.0, 0.0, 0.45, 0.5, cells >= 2 ? 0.35 : 0.0,
                                    0.0,  0.2, 0.2, 0.2, 0.2, 0.15, 0.15, 0.15, 0.15};
    std::memcpy(DimBox.Dim, dims, sizeof dims);
    UpdateAxisSpans(DimBox, cells);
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
}

// Every section force of every unit load, combination and envelope in tf equals the SI value in
// kN over g, and the stresses of the member checks in kgf/cm^2 equal those in N/mm^2 x 100 / g.
// The solver file carries its numbers in fixed fields, so the two runs round their inputs
// differently: 1e-5 of a table's largest value covers that, while a factor of 9.8 or 10 in
// place of 9.80665 would leave 7e-4 or 2e-2 of every value.
TEST_F(FullCalculationRelationsTest, ConventionalUnitsGiveTheSiForcesOverGravity) {
  for (int cells : {1, 2}) {
    SCOPED_TRACE(testing::Message() << cells << " cells");
    RealisticBox(cells);
    const auto si = Run();
    ASSERT_TRUE(si);
    ConvertToConventionalByHand();
    const auto cv = Run();
    ASSERT_TRUE(cv);
    ASSERT_EQ(cv->EarthCases, si->EarthCases);
    auto compare = [](const ForceTable& a, const ForceTable& b, const char* what) {
      const double scale = TableScale(a), tol = 1e-5 * scale + 1e-9;
      for (int g = 0; g < kMemberGroupCount; ++g)
        for (int p = 0; p < kMemberPointMax; ++p) {
          EXPECT_NEAR(b.Moment[g][p] * kGravity, a.Moment[g][p], tol) << what << " M g" << g << " p" << p;
          EXPECT_NEAR(b.Shear[g][p] * kGravity, a.Shear[g][p], tol) << what << " S g" << g << " p" << p;
          EXPECT_NEAR(b.Axial[g][p] * kGravity, a.Axial[g][p], tol) << what << " N g" << g << " p" << p;
        }
    };
    for (int e = 0; e < si->EarthCases; ++e) {
      for (int k = 0; k < kUnitLoadCount; ++k) compare(si->Unit[e][k], cv->Unit[e][k], ("unit " + std::to_string(k)).c_str());
      for (int c = 0; c < LoadCase.CaseCount; ++c) compare(si->Cases[e][c], cv->Cases[e][c], ("case " + std::to_string(c)).c_str());
    }
    for (int v = 0; v < 5; ++v) {
      compare(si->Env[v], cv->Env[v], ("envelope " + std::to_string(v)).c_str());
      for (int g = 0; g < kMemberGroupCount; ++g)
        for (int p = 0; p < kMemberPointMax; ++p) EXPECT_EQ(si->Env[v].CaseCode[g][p], cv->Env[v].CaseCode[g][p]);
    }
    // The bending check rounds M and N to 0.001 of the unit system before it computes the
    // stresses, so each stress may differ by the effect of half a unit of that rounding in
    // tf, which a large axial force amplifies in the steel stress (the difference of the
    // moment's and the axial force's shares): 1e-3 of the stress bounds it here.  The mean
    // ratio over all sections stays at 1 within 1e-4 unless a factor is wrong (9.8 for 9.80665
    // would move it by 7e-4).
    double ratioSum = 0.0;
    int ratioCount = 0;
    auto compareChecks = [&](const CheckSection* a, const CheckSection* b, int n, const char* what) {
      const double s = 100.0 / kGravity;
      for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(b[i].DesignMoment * kGravity, a[i].DesignMoment, 1e-5 * (1.0 + std::fabs(a[i].DesignMoment))) << what << i;
        EXPECT_NEAR(b[i].DesignAxialForce * kGravity, a[i].DesignAxialForce, 1e-5 * (1.0 + std::fabs(a[i].DesignAxialForce)))
            << what << i;
        const double m = std::fabs(b[i].DesignMoment), ax = std::fabs(b[i].DesignAxialForce);
        const double rounding = m > 0.01 ? std::max(1e-3, 0.0006 * (1.0 / m + 1.0 / (m + ax))) : 1.0;
        for (auto [sa, sb] : {std::pair{a[i].ConcreteStress, b[i].ConcreteStress}, std::pair{a[i].SteelStress, b[i].SteelStress}}) {
          EXPECT_NEAR(sb, sa * s, (1e-5 + rounding) * std::fabs(sb) + 1e-9) << what << i << " M " << b[i].DesignMoment << " N " << b[i].DesignAxialForce;
          if (std::fabs(sa) > 1e-3 && m > 0.01) {
            ratioSum += sb / (sa * s);
            ++ratioCount;
          }
        }
        EXPECT_NEAR(b[i].AllowSteelStress, a[i].AllowSteelStress * s, 1e-6 * (1.0 + b[i].AllowSteelStress)) << what << i;
        EXPECT_NEAR(b[i].RequiredArea, a[i].RequiredArea, (1e-5 + rounding) * (1.0 + a[i].RequiredArea)) << what << i;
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

}  // namespace
}  // namespace vek::test
