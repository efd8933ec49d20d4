#include <gtest/gtest.h>

#include <cmath>

#include "calc/design/CheckTestFixture.h"
#include "calc/design/DesignClosure.h"
#include "calc/design/RebarAutoArrange.h"
#include "calc/design/RequiredRebarCheck.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"

namespace vek {
namespace {

// One cell, 0.5 m members, covers 50 mm everywhere, n = 15, sigma_ca 8, sigma_sa 180 N/mm^2,
// sigma_ck 24, SD345 (Es 200 kN/mm^2); the inner face of the top slab's span loaded with M.
class DesignClosureTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    AllowStress.N = 15;
    AllowStress.SigCa = AllowStress.SigCaHaunch = AllowStress.SigCaNoHaunch = 8;
    AllowStress.SigSa = AllowStress.SigSaComp = 180;
    AllowStress.Sck = 24;
    AllowStress.SigSy = 345;
    AllowStress.Es = 200;
    DimBox.Dim[0] = DimBox.Dim[2] = DimBox.Dim[6] = DimBox.Dim[7] = 0.5;  // slabs, side walls
    DimBox.Dim[1] = 2.5;  // inner height
    DimBox.Dim[3] = 3.0;  // inner width
    for (int p = 0; p < 2; ++p) {
      for (double& c : RebarArrange.CoverEnd[p]) c = 50;
      for (double& c : RebarArrange.CoverSpan[p]) c = 50;
    }
  }
  static void LoadTopSpan(double M, double N = 0.0) {
    CheckSpanIn[0].DesignMoment = M;
    CheckSpanIn[0].DesignAxialForce = N;
    CheckSpanIn[0].DesignCase = 1;
    LoadCase.Factor[0] = 1.0;
  }
  static const CheckSection& TopSpan() { return CheckSpanIn[0]; }
};

// Pure bending, one layer (no bars outside): the check needs the area at which the steel
// reaches sigma_sa, the steel criterion's closed form: b = 100, d = 45 cm, M = 100 kN*m,
// x from b x^3 / 6 - b d x^2 / 2 - n M / sigma_sa x + n M d / sigma_sa = 0: x = 11.6295 cm,
// As = b x^2 / (2 n (d - x)) = 13.5094 cm^2, printed rounded up: 13.51.
TEST_F(DesignClosureTest, RequiredAreaIsWhatTheCheckNeeds) {
  LoadTopSpan(100.0);
  const FaceNeed n = BendCheckNeed(MainCheckRecords(), BendRef{BendKind::Span, 0, false});
  EXPECT_TRUE(n.Checked);
  EXPECT_FALSE(n.Insufficient);
  EXPECT_DOUBLE_EQ(n.Area, 13.51);
  // A face without a moment of its sign is not checked.
  EXPECT_FALSE(BendCheckNeed(MainCheckRecords(), BendRef{BendKind::Span, 0, true}).Checked);
}

// With the other face's bars and an axial force, the need is whatever the doubly reinforced
// check asks: at the printed area the check passes, 0.02 below it fails.
TEST_F(DesignClosureTest, UsedAreaAtLeastTheRequiredOnePasses) {
  CheckSpanOut[0].BarDia[0] = 16;
  CheckSpanOut[0].BarPitch[0] = 125;
  for (double N : {0.0, 150.0, 400.0, -60.0}) {
    SCOPED_TRACE(N);
    LoadTopSpan(90.0, N);
    const CheckRecordSet rs = MainCheckRecords();
    const BendRef ref{BendKind::Span, 0, false};
    const FaceNeed n = BendCheckNeed(rs, ref);
    ASSERT_TRUE(std::isfinite(n.Area));
    double oc[2], ic[2];
    BendSection b = BendSectionOf(rs, ref, oc, ic);
    const BendAllowables a = BendAllowablesOf(ref);
    b.TensionAreas[0] = n.Area;
    EXPECT_TRUE(BendStressesPass(BendSectionStresses(90.0, N, b), a));
    b.TensionAreas[0] = n.Area - 0.02;
    EXPECT_FALSE(BendStressesPass(BendSectionStresses(90.0, N, b), a));
  }
}

// "かぶりを純かぶりとみなして応力照査する": the check adds half the bar's diameter to the cover.
// M = 116 kN*m: with d = 45 cm the formula asks 15.772 cm^2, D16 at 125 (15.888); but the
// check of D16 has d = 44.2 cm: sigma_s = 182.11 > 180.  The design takes the lightest
// arrangement of its table that passes: D13 at 65 mm (19.492 cm^2; d = 44.35 cm: p = n As /
// (b d) = 0.065927, k = 0.303126, z = 39.869 cm, sigma_s = M / (As z) = 149.27), lighter than
// D16 at 95 (20.905) and D19 at 125 (22.92), which pass too; D13 at 95 (13.337, sigma_s
// 214.62) and D16 at 125 fail.  The printed need is that of d = 44.35: 16.0235, 16.03.
TEST_F(DesignClosureTest, TheDesignStepsUntilItsOwnCheckPasses) {
  RebarArrange.ClearCover = 1;
  LoadTopSpan(116.0);
  ComputeRequiredRebar();
  EXPECT_NEAR(TopSpan().RequiredArea, 15.772, 0.001);
  EXPECT_EQ(CloseDesignOnChecks(), 0);
  EXPECT_EQ(TopSpan().BarDia[0], 13);
  EXPECT_EQ(TopSpan().BarPitch[0], 65);
  EXPECT_EQ(TopSpan().BarDia[1], 0);
  EXPECT_NEAR(TopSpan().SteelStress, 149.27, 0.01);
  EXPECT_EQ(BendRecordNg(TopSpan()), 0);
  EXPECT_DOUBLE_EQ(TopSpan().RequiredArea, 16.03);
  EXPECT_EQ(TopSpan().Status & kStatusNoArrangement, 0);
}

// Under the all-combination check the printed need bounds every combination: the one whose
// stresses govern with the bars in use need not be the one that needs the most area.  Two
// combinations load the inner face of the top slab's span, pure bending M = 100 kN*m and
// M = 60 kN*m under an axial tension of 250 kN; the main record carries the one that needs
// less.  At the printed need every combination passes, 0.02 below it one fails; without the
// option the need is the main record's own.
TEST_F(DesignClosureTest, UnderTheAllCombinationCheckTheNeedBoundsEveryCombination) {
  optD.BendAllCases = 1;
  LoadCase.CaseCount = 2;
  LoadCase.Factor[0] = LoadCase.Factor[1] = 1.0;
  CheckSpanIn[0].BarDia[0] = 22;
  CheckSpanIn[0].BarPitch[0] = 125;
  const double forces[2][2] = {{100.0, 0.0}, {60.0, -250.0}};
  for (int c = 0; c < 2; ++c) {
    CaseCheckSpanIn[0][c][0].DesignMoment = forces[c][0];
    CaseCheckSpanIn[0][c][0].DesignAxialForce = forces[c][1];
    CaseCheckSpanIn[0][c][0].DesignCase = c + 1;
  }
  CopyBarsToCaseRecords();
  const BendRef ref{BendKind::Span, 0, false};
  const double need[2] = {BendCheckNeed(CaseCheckRecords(0, 0), ref).Area,
                          BendCheckNeed(CaseCheckRecords(0, 1), ref).Area};
  ASSERT_TRUE(std::isfinite(need[0]) && std::isfinite(need[1]));
  ASSERT_GT(std::fabs(need[0] - need[1]), 0.5);
  const int less = need[0] < need[1] ? 0 : 1;
  LoadTopSpan(forces[less][0], forces[less][1]);
  CheckSpanIn[0].DesignCase = less + 1;
  ComputeCheckedRequiredRebar();
  const double printed = TopSpan().RequiredArea;
  EXPECT_DOUBLE_EQ(printed, std::max(need[0], need[1]));
  bool anyFails = false;
  for (int c = 0; c < 2; ++c) {
    const CheckRecordSet rs = CaseCheckRecords(0, c);
    double oc[2], ic[2];
    BendSection b = BendSectionOf(rs, ref, oc, ic);
    const CheckSection& r = BendRecordOf(rs, ref);
    b.TensionAreas[0] = printed;
    EXPECT_TRUE(BendStressesPass(BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b), BendAllowablesOf(ref)));
    b.TensionAreas[0] = printed - 0.02;
    anyFails = anyFails || !BendStressesPass(BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b), BendAllowablesOf(ref));
  }
  EXPECT_TRUE(anyFails);
  optD.BendAllCases = 0;
  ComputeCheckedRequiredRebar();
  EXPECT_DOUBLE_EQ(TopSpan().RequiredArea, need[less]);
}

// M = 650 kN*m on 0.5 m: even with the bars at the neutral axis the concrete block would
// need 3 M / (b d^2) = 9.63 N/mm^2 > 8: no tension area passes.  The balanced area with
// d = 45 cm: xb = d 0.0035 / (0.0035 + 345 / 200000) = 30.144 cm, Asb = 0.68 * 24 * 1000 *
// 301.44 / 345 = 142.59 cm^2.  The design keeps the largest placeable arrangement within it,
// D41 at 95 mm (141.05; D51 at 125 gives 162.16, above it; D51 at 95 stands 44 mm apart),
// and says why: 断面不足.
TEST_F(DesignClosureTest, NoArrangementPassesTheFaceIsMarkedAndStaysBuildable) {
  LoadTopSpan(650.0);
  ComputeRequiredRebar();
  EXPECT_TRUE(TopSpan().Status & kStatusNeedsCompressionBars);
  EXPECT_EQ(CloseDesignOnChecks(), 1);
  EXPECT_TRUE(TopSpan().Status & kStatusNoArrangement);
  EXPECT_EQ(TopSpan().BarDia[0], 41);
  EXPECT_EQ(TopSpan().BarPitch[0], 95);
  EXPECT_EQ(TopSpan().BarDia[1], 0);
  EXPECT_NEAR(BendBalancedArea(MainCheckRecords(), BendRef{BendKind::Span, 0, false}), 142.59, 0.01);
  ASSERT_GE(CalcWarnings.Count, 1);
  EXPECT_EQ(CalcWarnings.Code[0], kWarningNoBarArrangement);
  // The printed need keeps the formula's area and the mark that compression bars are needed.
  CheckBendStresses();
  ComputeCheckedRequiredRebar();
  EXPECT_TRUE(TopSpan().Status & kStatusNeedsCompressionBars);
  EXPECT_TRUE(TopSpan().Status & kStatusNoArrangement);
  EXPECT_EQ(HasBendStressNg(), 1);
}

// A face whose balanced area the axial force has brought below every arrangement of its table
// is not left bare: the other face takes compression bars that make room.  The top slab's
// span under M = 100 kN*m and N = 4600 kN: d = 45 cm, xb = 30.1435 cm, the block
// 0.68 * 24 * 1000 * 301.435 = 4,919,426 N, so without compression bars Asb = (4,919,426 -
// 4,600,000) / 345 = 926 mm^2 = 9.259 cm^2, below D13 at 125 mm (10.136).  Bars on the outer
// face at 5 cm yield in compression (200000 * 0.0035 * 25.14 / 30.14 = 584 > 345 N/mm^2) and
// raise it by their own area: the outer face's lightest, D13 at 125, gives 19.394.  No area
// passes (N / A alone is 4.6e6 / (5000 + 15 * 29.53) = 8.45 > 8 N/mm^2), so the inner face
// keeps the largest arrangement within 19.394, D16 at 125 (15.888; D13 at 65 gives 19.492),
// and is marked.
TEST_F(DesignClosureTest, AFaceShortOfSectionKeepsBarsWithinItsBalancedArea) {
  LoadTopSpan(100.0, 4600.0);
  ComputeRequiredRebar();
  EXPECT_GE(CloseDesignOnChecks(), 1);
  EXPECT_EQ(CheckSpanOut[0].BarDia[0], 13);
  EXPECT_EQ(CheckSpanOut[0].BarPitch[0], 125);
  EXPECT_EQ(TopSpan().BarDia[0], 16);
  EXPECT_EQ(TopSpan().BarPitch[0], 125);
  EXPECT_TRUE(TopSpan().Status & kStatusNoArrangement);
  EXPECT_NEAR(BendBalancedArea(MainCheckRecords(), BendRef{BendKind::Span, 0, false}), 9.2587 + 10.136,
              0.001);
}

// A middle-wall end carries the slabs' load as axial compression, and its two faces share one
// choice of bars: its compression bars are its tension bars, As' = As.  Two cells, the middle
// wall 0.5 m, covers 50 mm: d = 45 cm, xb = 450 x 0.0035 / (0.0035 + 345 / 200000) = 301.435
// mm; the bars yield in compression (200000 x 0.0035 x (301.435 - 50) / 301.435 = 584 > 345
// N/mm^2) and raise the balanced area by as much as they take of it: As <= Asb = (0.68 x 24
// x 1000 x 301.435 - N) / 345 + As' holds for every arrangement or for none, as N lies below
// or above the concrete's balanced block, 4,919,419 N.
//  N = 5000 kN: none fits.  The end keeps the lightest arrangement, D13 at 250 mm; its outer
//  face is short of section, crushed by the axial force.  The inner face carries no force (no
//  moment, no axial force): it takes no mark, its row holds nothing the finding could stand on.
//  N = 4800 kN: N / (b h) = 9.6 N/mm^2 lies above sigma_ca = 8 as well, yet every
//  arrangement fits and bars bring the whole section within sigma_ca: N / (b h + 2 n As) +
//  M (h/2) / I <= 8 with I = b h^3 / 12 + 2 n As (h/2 - 5)^2 needs As >= 37.6 cm^2 per face
//  (M = 10 kN*m): nothing is short.
TEST_F(DesignClosureTest, AMiddleWallEndCrushedByItsAxialForceIsToldSo) {
  DesignCond.CellCount = 2;
  DimBox.Dim[4] = 3.0;  // second cell
  DimBox.Dim[8] = 0.5;  // middle wall
  struct Case {
    double N;
    bool crushed;
  };
  for (const Case& c : {Case{5000.0, true}, Case{4800.0, false}}) {
    SCOPED_TRACE(c.N);
    ClearBoxRebarUsed();
    ClearCalcWarnings();
    CheckSection& out = CheckCornerOut[16];  // first middle wall, top end, outer face in tension
    out.DesignMoment = -10.0;
    out.DesignAxialForce = c.N;
    out.DesignCase = 1;
    LoadCase.Factor[0] = 1.0;
    ComputeRequiredRebar();
    CloseDesignOnChecks();
    EXPECT_EQ(IsCrushedByAxialForce(out), c.crushed ? 1 : 0);
    EXPECT_EQ(HasNoArrangement(out), c.crushed ? 1 : 0);
    EXPECT_EQ(CheckCornerIn[16].Status & kAutoDesignFindings, 0);
    if (c.crushed) {
      EXPECT_EQ(out.BarDia[0], 13);
      EXPECT_EQ(out.BarPitch[0], 250);
      EXPECT_LT(BendBalancedArea(MainCheckRecords(), BendRef{BendKind::End, 16, true}), Layer1RebarArea(out));
    } else {
      EXPECT_GE(Layer1RebarArea(out), 37.6);
      EXPECT_EQ(HasBendStressNg(), 0);
    }
  }
}

// The concrete criterion's area grows without bound as the neutral axis nears the bars
// (h = 40 cm, N = 719.9 kN: 396 cm^2 at M = 150, 22,064 at 160.28); beyond the balanced area
// the tension bars no longer help and the face needs compression bars.
TEST_F(DesignClosureTest, FormulaMarksCompressionBarsBeyondTheBalancedArea) {
  const double h = 40.0, c = 5.0, d = h - c;
  // Balanced area at N = 719.9 kN: xb = 35 * 0.66986 = 23.445 cm; (0.68 * 24 * 1000 * 234.45
  // - 719900) / 345 = 9,004 mm^2 = 90.04 cm^2.
  AllowStress.Sck = 24;
  AllowStress.SigSy = 345;
  AllowStress.Es = 200;
  const double xb = d * 0.0035 / (0.0035 + 345.0 / 200000.0);
  const double asb = (0.68 * 24.0 * 1000.0 * xb * 10.0 - 719900.0) / 345.0 / 100.0;
  EXPECT_NEAR(asb, 90.04, 0.01);
  const RequiredRebarResult unlimited = RequiredRebarDetail(159.0, 719.9, c, c, h, 18000, 700, 15);
  EXPECT_FALSE(unlimited.NeedsCompressionBars);
  EXPECT_GT(unlimited.Area, asb);
  const RequiredRebarResult limited = RequiredRebarDetail(159.0, 719.9, c, c, h, 18000, 700, 15, asb);
  EXPECT_TRUE(limited.NeedsCompressionBars);
  // Well inside: the limit changes nothing.
  EXPECT_FALSE(RequiredRebarDetail(100.0, 719.9, c, c, h, 18000, 700, 15, asb).NeedsCompressionBars);
}

}  // namespace
}  // namespace vek
