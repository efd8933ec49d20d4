// The audit of automatic designs checked by hand: its section stresses, balanced area and
// clear distances against worked numbers, and its categories on check records built by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AutoDesignAudit.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SectionVocabulary.h"

namespace vek::test {
namespace {

// A 1 m strip, h = 40 cm, n = 15, M = 50 kN*m = 5e6 N*cm; stresses come back in N/cm^2.
AuditSection Strip(double As, double d, double AsC = 0.0, double dC = 0.0) {
  AuditSection s;
  s.B = 100.0;
  s.H = 40.0;
  s.N = 15.0;
  s.Layers.push_back({As, d});
  if (AsC > 0.0) s.Layers.push_back({AsC, dC});
  return s;
}

TEST(AutoDesignAuditHand, SectionStressesAgreeWithWorkedSections) {
  struct Case {
    const char* what;
    AuditSection section;
    double M, N;  // N*cm, N (compression positive)
    bool whole;
    double x, sigmaC, sigmaS;  // cm, N/mm^2
  };
  const Case cases[] = {
      // Singly reinforced, pure bending: p = n As / (b d) = 150 / 3500 = 0.042857,
      // k = sqrt(2p + p^2) - p = 0.253033, x = k d = 8.856 cm, z = d - x/3 = 32.048 cm,
      // sigma_c = 2M / (b x z) = 3.523 N/mm^2, sigma_s = M / (As z) = 156.02 N/mm^2.
      {"singly, N = 0", Strip(10.0, 35.0), 5e6, 0.0, false, 8.8562, 3.5233, 156.016},
      // As' = 10 cm^2 at d' = 5 cm: b x^2/2 + n As' (x - d') = n As (d - x) gives
      // 50 x^2 + 300 x - 6000 = 0, x = 8.3578 cm; I = b x^3/3 + n As' (x-d')^2 + n As (d-x)^2
      // = 127622.8 cm^4, sigma_c = M x / I = 3.2744, sigma_s = n M (d - x) / I = 156.568.
      {"doubly, N = 0", Strip(10.0, 35.0, 10.0, 5.0), 5e6, 0.0, false, 8.3578, 3.27442, 156.568},
      // N = 200 kN at e = M/N = 25 cm > h/6: the line of action g = e - h/2 = 5 cm above the
      // compressed face; the textbook cubic x^3 + 3 g x^2 + (6n/b)(As'(g+d') + As(g+d)) x
      // - (6n/b)(As'(g+d') d' + As(g+d) d) = 0 has its root x = 14.7111 cm;
      // sigma_c = N x / (b x^2/2 + n As'(x-d') - n As(d-x)) = 3.1862,
      // sigma_s = n sigma_c (d - x)/x = 65.914.
      {"doubly, compression beyond the kern", Strip(10.0, 35.0, 10.0, 5.0), 5e6, 200e3, false,
       14.7111, 3.18623, 65.9144},
      // N = 1000 kN, M = 20 kN*m, e = 2 cm < h/6: whole section, symmetric bars so the
      // centroid is at h/2; A = 4000 + 15 * 20 = 4300 cm^2, I = 100 * 40^3/12 + 2 * 15 * 10
      // * 15^2 = 600833.3 cm^4; top 1e6/4300 + 2e6 * 20 / I = 2.9913, bottom 1.6598 > 0;
      // at the bars sigma = 1e6/4300 - 2e6 * 15 / I, sigma_s = -n sigma = -27.394.
      {"whole section", Strip(10.0, 35.0, 10.0, 5.0), 2e6, 1000e3, true, 40.0, 2.99132, -27.3941},
      // N = 35.549 kN, M = 0.028 kN*m, As' = 10.136 cm^2 at 7 cm, As = 5.067 at 35 cm: A =
      // 4000 + 15 * 15.203 = 4228.05 cm^2, centroid yg = (80000 + 15 (10.136 * 7 + 5.067 * 35))
      // / A = 19.8022 cm, I = 100 (yg^3 + (40 - yg)^3) / 3 + 15 * 10.136 (yg - 7)^2 + 15 * 5.067
      // (35 - yg)^2 = 575964 cm^4; about the centroid M + N (yg - 20) = -4232.7 N*cm: the far
      // face 8.4079 + 20.1978 * 4232.7 / I = 8.5563 N/cm^2 is more compressed than the near
      // one (8.2624): sigma_c = 0.085563; at the bars 8.5196, sigma_s = -1.27790.
      {"whole section, far face", Strip(5.067, 35.0, 10.136, 7.0), 2800.0, 35549.0, true, 40.0, 0.085563,
       -1.27790},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AuditStresses q = SectionStresses(c.section, c.M, c.N);
    ASSERT_TRUE(q.Ok);
    EXPECT_EQ(q.Whole, c.whole);
    EXPECT_NEAR(q.X, c.x, 1e-3);
    EXPECT_NEAR(q.SigmaC / 100.0, c.sigmaC, 1e-4 * std::fabs(c.sigmaC) + 1e-4);
    EXPECT_NEAR(q.SigmaS / 100.0, c.sigmaS, 1e-4 * std::fabs(c.sigmaS) + 1e-3);
  }
  // The eccentric state carries N and M: concrete, compression bars and tension bars sum to
  // N = 200 kN, and their moment about the centre is M.
  const AuditSection s = Strip(10.0, 35.0, 10.0, 5.0);
  const AuditStresses q = SectionStresses(s, 5e6, 200e3);
  const double x = q.X, sc = q.SigmaC;
  const double C = 100.0 * x / 2.0 * sc, Cs = 15.0 * sc * (x - 5.0) / x * 10.0,
               T = 15.0 * sc * (35.0 - x) / x * 10.0;
  EXPECT_NEAR(C + Cs - T, 200e3, 1e-3);
  EXPECT_NEAR(C * (20.0 - x / 3.0) + Cs * 15.0 + T * 15.0, 5e6, 1e-1);
  // Axial tension alone is the bars' case, not this audit's.
  EXPECT_FALSE(SectionStresses(s, 0.0, -100e3).Ok);
}

TEST(AutoDesignAuditHand, BalancedAreaAndClearDistances) {
  // sigma_ck 24, fy 345, Es 200000 N/mm^2, d = 350 mm: ey = 0.001725,
  // xb = 350 * 0.0035 / 0.005225 = 234.450 mm, Asb = 0.68 * 24 * 1000 * xb / 345 = 11090.5 mm^2.
  auto asb = [](double AsC, double dC, double N) {
    return BalancedTensionArea(24.0, 345.0, 200000.0, 1000.0, 350.0, AsC, dC, N, 24.0);
  };
  EXPECT_NEAR(asb(0.0, 0.0, 0.0), 11090.49, 0.01);
  // As' = 1000 mm^2 at 50 mm yields (200000 * 0.0035 * 184.45 / 234.45 = 550.7 > fy), N = 300 kN:
  // (3826218 + 345000 - 300000) / 345 = 11220.9 mm^2.
  EXPECT_NEAR(asb(1000.0, 50.0, 300e3), 11220.93, 0.01);
  // Compression bars below xb pull: d' = 300 mm gives 200000 * 0.0035 * (234.45 - 300) / 234.45
  // = -195.72 N/mm^2, Asb = (3826218 - 195720) / 345 = 10523.2 mm^2.
  EXPECT_NEAR(asb(1000.0, 300.0, 0.0), 10523.2, 0.1);

  struct Layer {
    int dia[2], pitch[2];
    bool byCount;
    double clear, need;
  };
  const Layer layers[] = {
      {{13, 0}, {125, 0}, false, 112.0, 33.33},     // one set: s - D
      {{51, 51}, {125, 125}, false, 11.5, 51.0},    // alternating: 62.5 - 51
      {{51, 0}, {5, 0}, false, -46.0, 51.0},        // 5 mm spacing
      {{22, 19}, {250, 250}, false, 104.5, 33.33},  // 125 - 20.5
      {{29, 0}, {8, 0}, true, 96.0, 33.33},         // 8 bars a metre: 125 - 29
      {{0, 0}, {0, 0}, false, 1e30, 33.33},          // no bars
  };
  for (const Layer& l : layers) {
    SCOPED_TRACE(l.dia[0]);
    EXPECT_NEAR(LayerClearDistance(l.dia, l.pitch, l.byCount), l.clear, 1e-9 * std::fabs(l.clear));
    EXPECT_NEAR(RequiredClearDistance(l.dia), l.need, 0.01);
  }
}

// The design's table from D13 at 125 mm: one set of D13 ... D51 at 125 mm (125 - 51 = 74 >=
// 51 clear), D13 ... D41 at 95 mm (D51 would keep 44 < 51), D13 ... D29 at 65 mm (D32 would
// keep 33 < 33.3), nothing at 35 or 5 mm; two sets need s / 2 - (51 + D) / 2 >= 51, s >= 166
// mm: none.  From D19 at 250 mm under bars per metre (4 bars, then 1000 / 220 = 4, ...).
TEST(AutoDesignAuditHand, TheDesignsTable) {
  const std::vector<AuditArrangement> t = AuditBarTable(13, 125, false);
  ASSERT_EQ(t.size(), 11u + 10u + 6u);
  EXPECT_EQ(t.front().Dia[0], 13);
  EXPECT_EQ(t.front().Pitch[0], 125);
  EXPECT_NEAR(t.front().Area, 1.267 * 8.0, 1e-9);
  EXPECT_EQ(t[10].Dia[0], 51);
  EXPECT_EQ(t[11].Pitch[0], 95);
  EXPECT_EQ(t[20].Dia[0], 41);
  EXPECT_EQ(t.back().Dia[0], 29);
  EXPECT_EQ(t.back().Pitch[0], 65);
  for (const AuditArrangement& a : t) EXPECT_EQ(a.Dia[1], 0);
  // At 250 mm D51 pairs with every diameter from D19 (125 - (51 + 51) / 2 = 74 >= 51).
  const std::vector<AuditArrangement> w = AuditBarTable(19, 250, false);
  int pairs250 = 0;
  for (const AuditArrangement& a : w)
    if (a.Dia[1] != 0 && a.Pitch[0] == 250) {
      ++pairs250;
      EXPECT_NEAR(a.Area, 20.27 * 4.0 + AuditBarArea(a.Dia[1]) * 4.0, 1e-9);
    }
  EXPECT_EQ(pairs250, 9);
  // Bars per metre: 250 mm is 4 bars, 220 mm 4 bars (1000 / 220 = 4.5), 190 mm 5.
  const std::vector<AuditArrangement> c = AuditBarTable(19, 250, true);
  EXPECT_EQ(c.front().Pitch[0], 4);
  bool five = false;
  for (const AuditArrangement& a : c) five = five || a.Pitch[0] == 5;
  EXPECT_TRUE(five);
}

// The ultimate moment of the minimum-rebar rule by hand: b = 1000, h = 400, d = 350 mm,
// As = 1000 mm^2 yielding (fy 345), sigma_ck 24, N = 0: x = 345000 / (0.85 * 24 * 1000 * 0.8)
// = 21.140 mm (the bars strain 0.0035 * 328.86 / 21.14 = 0.0544, beyond yield), Mu = T (d -
// 0.4 x) = 345000 * 341.544 = 117.83 kN*m.  With N = 500 kN: C = 845000, x = 51.777 mm, the bars
// still yield; about the centre Mu = C (h/2 - 0.4 x) + T (d - h/2) = 845000 * 179.289 + 345000
// * 150 = 203.25 kN*m.
TEST(AutoDesignAuditHand, UltimateMomentOfTheMinimumRebarRule) {
  EXPECT_NEAR(AuditUltimateMoment(1000.0, 400.0, 350.0, 1000.0, 0.0, 24.0, 345.0, 200000.0, 0.0035),
              117.83e6, 0.01e6);
  EXPECT_NEAR(AuditUltimateMoment(1000.0, 400.0, 350.0, 1000.0, 500e3, 24.0, 345.0, 200000.0, 0.0035),
              203.25e6, 0.01e6);
  // No tension to carry a moment: the section under a tension beyond its bars has none.
  EXPECT_EQ(AuditUltimateMoment(1000.0, 400.0, 350.0, 1000.0, -400e3, 24.0, 345.0, 200000.0, 0.0035), 0.0);
}

// A one-cell box whose records are written by hand: top slab 0.40 m, covers 50 mm, the
// inner face of the top slab's mid-span with D25 at 500 mm (As = 10.134 cm^2/m, d = 35 cm)
// under M = 50 kN*m.  By hand (as the first worked section): p = 0.0434314, k = 0.254477,
// x = 8.9067 cm, z = 32.0311 cm, sigma_c = 3.5052, sigma_s = 154.034 N/mm^2.
class AutoDesignAuditRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    DesignCond.UnitSystem = UnitsSI;
    DesignCond.CellCount = 1;
    for (int k : {0, 2, 6, 7}) DimBox.Dim[k] = 0.40;
    DimBox.Dim[1] = 2.0;
    DimBox.Dim[3] = 3.0;
    UpdateAxisSpans(DimBox, 1);
    RebarArrange.InputMethod = 0;
    RebarArrange.ClearCover = 0;
    for (int f = 0; f < 2; ++f) {
      for (double& c : RebarArrange.CoverEnd[f]) c = 50.0;
      for (double& c : RebarArrange.CoverSpan[f]) c = 50.0;
      for (double& c : RebarArrange.Cover2End[f]) c = 0.0;
      for (double& c : RebarArrange.Cover2Span[f]) c = 0.0;
    }
    std::memset(&cndC, 0, sizeof cndC);
    AllowStress.Sck = 24.0;
    AllowStress.SigSy = 345.0;
    AllowStress.Es = 200.0;
    AllowStress.N = 15.0;
    DesignCond.MinRebarCheck = 0;
    DesignCond.MaxRebarCheck = 0;
    ClearBoxRebarUsed();
    CheckSection& r = CheckSpanIn[0];
    r.BarDia[0] = 25;
    r.BarPitch[0] = 500;
    r.DesignMoment = 50.0;
    r.RequiredArea = 9.5;
    r.ConcreteStress = 3.5052;
    r.SteelStress = 154.034;
    r.AllowConcreteStress = 8.0;
    r.AllowSteelStress = 180.0;
    // The outer face carries bars too, singly counted: the member is singly reinforced.
    cndC.swFukuTekkin[0] = 1;
    CheckSpanOut[0].BarDia[0] = 13;
    CheckSpanOut[0].BarPitch[0] = 250;
    CheckSpanOut[0].AllowConcreteStress = 8.0;
    CheckSpanOut[0].AllowSteelStress = 180.0;
  }
  void TearDown() override { ResetAllInput(2); }

  static int Count(const AuditResult& a, int category) { return a.Count[category]; }
};

TEST_F(AutoDesignAuditRecords, EachCategoryFindsItsRecord) {
  struct Case {
    const char* what;
    void (*change)();
    // UNPL, BAL, OWN, REQ, BARE, MISMATCH, MARKED_ARR, MARKED_BARE, OVER, REQ_NOT_BOUND, CRUSHED
    int expected[AuditCategoryCount];
  };
  const Case cases[] = {
      // At its required area 9.5 cm^2 (p = 0.0407143, k = 0.247534, z = 32.112 cm)
      // sigma_s = 5e6 / (9.5 * 32.112) / 100 = 163.9 <= 180: the required area is a bound.
      {"as designed", [] {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"steel stress stored 1 % high", [] { CheckSpanIn[0].SteelStress *= 1.01; },
       {0, 0, 0, 0, 0, 1}},
      // ... and at its required area 163.9 > 150: no bound.
      {"above its allowable", [] { CheckSpanIn[0].AllowSteelStress = 150.0; },
       {0, 0, 1, 1, 0, 0, 0, 0, 0, 1}},
      // Marked, while D13 at 95 mm (13.337 cm^2: p = 0.0571586, k = 0.286257, z = 31.660 cm,
      // sigma_s = 118.4, sigma_c = 2M / (b x z) = 3.15) passes; D13 at 125 mm (10.136: 154.0)
      // does not.
      {"above its allowable with its reason",
       [] {
         CheckSpanIn[0].AllowSteelStress = 150.0;
         CheckSpanIn[0].Status |= kAuditStatusNoArrangement;
       },
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      // Told crushed by its axial force, while without one its balanced area (110.9 cm^2, as
      // below) lies far above the lightest arrangement of its table, D13 at 125 mm (10.14).
      {"above its allowable, told crushed by an axial force it does not carry",
       [] {
         CheckSpanIn[0].AllowSteelStress = 150.0;
         CheckSpanIn[0].Status |= kAuditStatusNoArrangement | kAuditStatusCrushed;
       },
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"above its allowable, the required area not reached",
       [] {
         CheckSpanIn[0].AllowSteelStress = 150.0;
         CheckSpanIn[0].RequiredArea = 12.0;
       },
       {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      // A failing face that needs compression bars is shown as "断面不足": a stated reason.
      {"not computable, needs compression bars",
       [] { CheckSpanIn[0].Status |= kStatusStressNotComputable | kStatusNeedsCompressionBars; },
       {0, 0, 0, 0, 0, 0}},
      // Needs compression bars on a face that passes is no failure to explain.
      {"needs compression bars, passing",
       [] { CheckSpanIn[0].Status |= kStatusNeedsCompressionBars; },
       {0, 0, 0, 0, 0, 0}},
      // ... 32 times D13 at 125 mm, which passes (sigma_s 154.0).
      {"alternating D51 at 125 mm (324 cm^2/m above Asb = 110.9)",
       [] {
         CheckSpanIn[0].BarDia[0] = CheckSpanIn[0].BarDia[1] = 51;
         CheckSpanIn[0].BarPitch[0] = CheckSpanIn[0].BarPitch[1] = 125;
         CheckSpanIn[0].ConcreteStress = CheckSpanIn[0].SteelStress = 0.0;
       },
       {1, 1, 0, 0, 0, 1, 0, 0, 1, 0}},
      {"no bars in tension",
       [] {
         CheckSpanIn[0].BarDia[0] = 0;
         CheckSpanIn[0].BarPitch[0] = 0;
         CheckSpanIn[0].Status |= kStatusStressNotComputable | kStatusNoTensionBars;
       },
       {0, 0, 1, 0, 1, 0, 0, 0, 0, 0}},
      {"no bars in tension with its reason",
       [] {
         CheckSpanIn[0].BarDia[0] = 0;
         CheckSpanIn[0].BarPitch[0] = 0;
         CheckSpanIn[0].Status |=
             kStatusStressNotComputable | kStatusNoTensionBars | kAuditStatusNoArrangement;
       },
       // Marked without bars, while D13 at 125 mm passes.
       {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
      // The outer face under compression N beyond the kern (e = 0.5 / 10 m = 5 cm < h/6
      // = 6.67 cm is inside, 0.8 / 10 = 8 cm beyond) without bars.  Inside, the plain
      // section (the member singly reinforced) carries it: sigma_c = N / (b h) + 6 M / (b h^2)
      // = 10000 / 4000 + 6 * 50000 / 160000 = 4.375 N/cm^2.
      {"bare face inside the kern", [] {
         CheckSpanOut[0].BarDia[0] = 0;
         CheckSpanOut[0].DesignMoment = -0.5;
         CheckSpanOut[0].DesignAxialForce = 10.0;
         CheckSpanOut[0].ConcreteStress = 0.04375;
       },
       {0, 0, 0, 0, 0, 0}},
      // Its required area, 0, leaves it without bars beyond the kern: no bound.
      {"bare face beyond the kern", [] {
         CheckSpanOut[0].BarDia[0] = 0;
         CheckSpanOut[0].DesignMoment = -0.8;
         CheckSpanOut[0].DesignAxialForce = 10.0;
       },
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      // Axial tension 100 kN at e = 0.5 cm from the centre, well within the section: both
      // faces are stretched, whatever the sign of the moment.
      {"bare face under axial tension", [] {
         CheckSpanOut[0].BarDia[0] = 0;
         CheckSpanOut[0].DesignMoment = 0.5;
         CheckSpanOut[0].DesignAxialForce = -100.0;
       },
       {0, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change();
    const AuditResult a = AuditAutomaticDesign();
    std::string all;
    for (const AuditFinding& f : a.Findings) all += DescribeFinding(f) + "\n";
    for (int k = 0; k < AuditCategoryCount; ++k)
      EXPECT_EQ(a.Count[k], c.expected[k]) << AuditCategoryName(k) << "\n" << all;
    EXPECT_EQ(a.PredicateDisagreement, "");
  }
}

// The clear-cover option moves a single tension layer by half its diameter: D25 at 50 mm
// clear cover lies at d = 40 - 5 - 1.25 = 33.75 cm, where (p = 0.0450400, k = 0.258454,
// x = 8.7228 cm, z = 30.8424 cm) sigma_s = 5e6 / (10.134 * 30.8424) / 100 = 159.97 N/mm^2
// and sigma_c = 2 * 5e6 / (100 * 8.7228 * 30.8424) / 100 = 3.7170 N/mm^2;
// the stresses of the cover to the centre (154.03) no longer match.
TEST_F(AutoDesignAuditRecords, TheClearCoverOptionMovesTheTensionLayer) {
  RebarArrange.ClearCover = 1;
  AuditResult a = AuditAutomaticDesign();
  ASSERT_EQ(a.Count[AuditStressMismatch], 1);
  EXPECT_NEAR(a.Findings[0].Value, 159.97, 0.01);
  CheckSpanIn[0].SteelStress = 159.97;
  CheckSpanIn[0].ConcreteStress = 3.7170;
  a = AuditAutomaticDesign();
  EXPECT_EQ(a.Count[AuditStressMismatch], 0)
      << (a.Findings.empty() ? "" : DescribeFinding(a.Findings[0]));
  EXPECT_EQ(a.StressRecomputed, 1);
}

}  // namespace
}  // namespace vek::test
