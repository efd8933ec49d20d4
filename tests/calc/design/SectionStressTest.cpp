#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/design/SectionStress.h"

using namespace vek;

// Units inside the section routines: cm, cm^2, N, N*cm, N/cm^2 (SI x100).
// The reference section: b = 100 cm, h = 50 cm, tension bars at 5 cm, n = 15.

// Single reinforcement, pure bending, As = 20 cm^2, M = 100 kN*m = 1e7 N*cm.
// Hand calculation: b x^2 / 2 = n As (d - x) -> x^2 + 6x - 270 = 0 -> x = -3 + sqrt(279)
// = 13.703 cm; I = b x^3 / 3 + n As (d - x)^2 = 379 620 cm^4;
// sc = M x / I = 3.610 N/mm^2, ss = n M (d - x) / I = 123.66 N/mm^2.
TEST(SectionStress, SingleReinforcedPureBending) {
  const double a2[] = {20.0}, c2[] = {5.0};
  SectionStressResult r;
  EXPECT_EQ(SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 1, a2, c2, 0, 1, r, 1),
            kSectionOk);
  EXPECT_NEAR(r.NeutralAxis, 13.703, 0.001);
  EXPECT_NEAR(r.ConcreteStress * 0.01, 3.610, 0.001);
  EXPECT_NEAR(r.SteelStress * 0.01, 123.66, 0.01);
  EXPECT_NEAR(r.TensionDepth, 45.0, 1e-12);

  double sc = 0, ss = 0, x = 0;
  ASSERT_EQ(DoubleRebarBendingStress(100, 0, 20, 0, 5, 15, 100, 50, sc, ss, x), 0);
  EXPECT_NEAR(x, 13.703, 0.001);
  EXPECT_NEAR(sc * 0.01, 3.610, 0.001);
  EXPECT_NEAR(ss * 0.01, 123.66, 0.01);
}

// M = 100 kN*m, d = 45 cm, sigmaSa = 180 N/mm^2: the steel cubic
// (b/6) x^3 - (b d/2) x^2 - (n M/ssa) x + n M d/ssa = 0 has roots 11.63 cm, 137.4 cm and a
// negative one; only 0 < x <= d is a neutral axis. As = b x^2 / (2n (d - x)) = 13.51 cm^2.
TEST(SectionStress, RequiredAreaTakesTheRootInsideTheSection) {
  const RequiredRebarResult r = RequiredRebarDetail(100, 0, 5, 5, 50, 18000, 1000, 15);
  EXPECT_NEAR(r.NeutralAxis, 11.629, 0.001);
  EXPECT_NEAR(r.Area, 13.509, 0.001);
  EXPECT_FALSE(r.NeedsCompressionBars);
  EXPECT_FALSE(r.FullyTensioned);
  // The sign of M chooses the face: the same moment with tension at cover1.
  EXPECT_NEAR(RequiredRebarArea(-100, 0, 5, 8, 50, 18000, 1000, 15), 13.509, 0.001);
  EXPECT_EQ(RequiredRebarArea(0, 0, 5, 5, 50, 18000, 1000, 15), 0.0);
}

// At the required area the governing stress reaches its allowable exactly and the other one
// stays within its own: the required-area formulas and the stress routine are derived
// independently (criteria versus neutral-axis cubic), so they check each other.
TEST(SectionStress, StressesAtRequiredAreaReachOneAllowable) {
  struct Case {
    double M, N;       // kN*m, kN (N > 0 compression)
    double ssa, sca;   // N/cm^2
    bool concreteGoverns;
  };
  const Case cases[] = {
      {100, 0, 18000, 1000, false},    // steel governs, 13.51 cm^2
      {100, 0, 18000, 300, true},      // concrete governs: x = 16.94 cm, As = 34.1 cm^2
      {100, 200, 18000, 1000, false},  // compression, e = 50 cm > h/6
      {100, 500, 18000, 300, true},    // compression, e = 20 cm, concrete governs
      {100, -100, 18000, 1000, false}, // tension with a compression zone, Ms = 80 kN*m
      {60, -50, 16000, 800, false},
  };
  for (const Case& k : cases) {
    const RequiredRebarResult req = RequiredRebarDetail(k.M, k.N, 5, 5, 50, k.ssa, k.sca, 15);
    ASSERT_GT(req.Area, 0.0) << k.M << " " << k.N;
    ASSERT_FALSE(req.NeedsCompressionBars);
    const double a2[] = {req.Area}, c2[] = {5.0};
    SectionStressResult r;
    ASSERT_EQ(SectionStressesMN(k.M * 1e5, k.N * 1e3, 0, 100, 50, 15, 0, nullptr, nullptr, 1, a2,
                                c2, 0, 1, r, 1),
              kSectionOk);
    const double rc = r.ConcreteStress / k.sca, rs = r.SteelStress / k.ssa;
    EXPECT_NEAR(std::max(rc, rs), 1.0, 1e-6) << k.M << " " << k.N;
    EXPECT_NEAR(k.concreteGoverns ? rc : rs, 1.0, 1e-6) << k.M << " " << k.N;
  }
}

// Axial tension N = -500 kN with M = 20 kN*m: e = 4 cm lies between the layers (e0 = 20 cm).
// Moments about the other layer: As = (|N| (h/2 - c') + M) / (ssa (d - c'))
// = (5e5*20 + 2e6) / (18000*40) = 16.667 cm^2; the other face (5e5*20 - 2e6)/720000
// = 11.111 cm^2; together |N| / ssa = 27.78 cm^2.
TEST(SectionStress, FullyTensionedSectionNeedsBothLayers) {
  const RequiredRebarResult r = RequiredRebarDetail(20, -500, 5, 5, 50, 18000, 1000, 15);
  EXPECT_TRUE(r.FullyTensioned);
  EXPECT_NEAR(r.Area, 16.667, 0.001);
  EXPECT_NEAR(r.OtherFaceArea, 11.111, 0.001);

  // Both layers at those areas carry the force at exactly ssa, bars only.
  const double a1[] = {r.OtherFaceArea}, c1[] = {5.0};
  const double a2[] = {r.Area}, c2[] = {5.0};
  SectionStressResult s;
  ASSERT_EQ(SectionStressesMN(2e6, -5e5, 0, 100, 50, 15, 1, a1, c1, 1, a2, c2, 0, 1, s, 0), kSectionOk);
  EXPECT_NEAR(s.SteelStress, 18000, 1e-6);
  EXPECT_EQ(s.ConcreteStress, 0.0);
  EXPECT_EQ(s.NeutralAxis, 0.0);

  // Pure axial tension on a symmetric section: each face half of |N| / ssa.
  EXPECT_NEAR(RequiredRebarArea(0, -360, 5, 5, 50, 18000, 1000, 15), 10.0, 1e-9);
}

// The concrete block at sca can resist at most sca b d^2 / 3 about the bars (x = d):
// 300 * 100 * 45^2 / 3 = 2.025e7 N*cm = 202.5 kN*m. Beyond it tension bars cannot help.
TEST(SectionStress, OverloadedCompressionZoneIsFlagged) {
  EXPECT_FALSE(RequiredRebarDetail(200, 0, 5, 5, 50, 18000, 300, 15).NeedsCompressionBars);
  const RequiredRebarResult r = RequiredRebarDetail(250, 0, 5, 5, 50, 18000, 300, 15);
  EXPECT_TRUE(r.NeedsCompressionBars);
  EXPECT_GT(r.Area, 0.0);
  // Heavy compression, small eccentricity: plain concrete N/(bh)(1 + 6e/h) within sca needs
  // nothing; above it compression bars are flagged. N = 1200 kN, M = 60 kN*m, e = 5 cm:
  // 1.2e6/5000 * 1.6 = 384 N/cm^2.
  EXPECT_FALSE(RequiredRebarDetail(60, 1200, 5, 5, 50, 18000, 400, 15).NeedsCompressionBars);
  EXPECT_TRUE(RequiredRebarDetail(60, 1200, 5, 5, 50, 18000, 380, 15).NeedsCompressionBars);
}

// A face that a compressive force beyond the kern puts in tension is never left without an
// area, even where the cracked design asks for none.  h = 40 cm, covers 5 cm, N = 500 kN,
// sigma_sa = 18000 N/cm^2, sigma_ca = 800 N/cm^2, n = 15.  The uncracked plain section has
// N / (b h) = 125 N/cm^2 and the edge stresses 125 (1 +- 6 e / h); its tension zone is
// h t / (c + t) deep and carries T = b t depth / 2:
//   e = 5 cm (kern 6.67): whole section compressed, no area;
//   e = 10 cm: t = 62.5, c = 312.5, depth 6.667 cm, T = 20 833 N, As = 1.1574 cm^2;
//   e = 15 cm: t = 156.25, c = 406.25, depth 11.111 cm, T = 86 806 N, As = 4.8225 cm^2
//   (in both the bars would stay below sigma_sa at any area: steel criterion 0).
// Where the steel criterion asks for an area it alone decides, as before: M = 100 kN*m,
// N = 50 kN gives 16.41 cm^2, though T / sigma_sa would be 19.47.
TEST(SectionStress, AFaceBeyondTheKernIsNeverLeftBare) {
  struct Case {
    double M, area;
  };
  for (const Case& c : {Case{25.0, 0.0}, Case{50.0, 1.1574}, Case{75.0, 4.8225}}) {
    const RequiredRebarResult r = RequiredRebarDetail(c.M, 500, 5, 5, 40, 18000, 800, 15);
    EXPECT_EQ(r.SteelCriterionArea, 0.0) << c.M;
    EXPECT_NEAR(r.UncrackedTensionArea, c.area, 5e-5) << c.M;
    EXPECT_NEAR(r.Area, c.area, 5e-5) << c.M;
    EXPECT_FALSE(r.NeedsCompressionBars) << c.M;
  }
  const RequiredRebarResult bent = RequiredRebarDetail(100, 50, 5, 5, 40, 18000, 800, 15);
  EXPECT_NEAR(bent.UncrackedTensionArea, 19.4676, 5e-5);
  EXPECT_NEAR(bent.SteelCriterionArea, 16.4057, 5e-4);
  EXPECT_DOUBLE_EQ(bent.Area, bent.SteelCriterionArea);
  // A negative moment puts the cover-1 face in tension: the same area, the section being symmetric.
  EXPECT_NEAR(RequiredRebarArea(-50, 500, 5, 5, 40, 18000, 800, 15), 1.1574, 5e-5);
}

// Axial tension with a small eccentricity cracks the whole section; the bars carry it alone.
// Symmetric bars 10 + 10 cm^2 at 5 cm, N = -200 kN at e = 2 cm (p = 27 cm from the top):
// tension layer (27 - 5) / 40 * 2e5 / 10 = 11000 N/cm^2, the other 18 / 40 * 2e4 = 9000.
TEST(SectionStress, AxialTensionSmallEccentricityUsesBarsOnly) {
  const double a[] = {10.0}, c[] = {5.0};
  SectionStressResult r;
  ASSERT_EQ(SectionStressesMN(4e5, -2e5, 0, 100, 50, 15, 1, a, c, 1, a, c, 1, 1, r, 0), kSectionOk);
  EXPECT_NEAR(r.SteelStress, 11000, 1e-6);
  EXPECT_EQ(r.ConcreteStress, 0.0);
  // A single layer cannot balance a tension force above it.
  EXPECT_EQ(SectionStressesMN(4e5, -2e5, 0, 100, 50, 15, 1, a, c, 1, a, c, 1, 1, r, 1),
            kSectionTensionNotCarried);
  // The same through the kN entry point: the bars-only stress carries the factor 1000 too.
  double sc = -1, ss = 0, x = -1;
  ASSERT_EQ(DoubleRebarEccentricStress(0, -200, 10, 10, 5, 5, 15, 100, 50, sc, ss, x, 2), 0);
  EXPECT_NEAR(ss, 11000, 1e-6);
  EXPECT_EQ(sc, -1.0);  // not written
}

// Cracked eccentric compression against a hand solution: single bars As = 20 cm^2 at d = 45,
// N = 200 kN at e = 50 cm (e' = 25 cm outside the top face). The neutral axis solves
// x^3 + 75 x^2 + (6*15*20/100)(45 + 25) x - (6*15*20/100)*45*70 = 0
// -> x^3 + 75x^2 + 1260x - 56700 = 0, x = 18.7726 (bisection);
// S = 50 x^2 - 300 (45 - x) = 9752.3 cm^3, sc = N x / S = 384.99 N/cm^2,
// ss = 15 sc (45 - x) / x = 8068.0 N/cm^2. Equilibrium closes it: C - T = N and
// C (d - x/3) = N (e + d - h/2) = 1.4e7 N*cm.
TEST(SectionStress, EccentricCompressionCracked) {
  const double a2[] = {20.0}, c2[] = {5.0};
  SectionStressResult r;
  ASSERT_EQ(SectionStressesMN(1e7, 2e5, 0, 100, 50, 15, 0, nullptr, nullptr, 1, a2, c2, 0, 1, r, 1),
            kSectionOk);
  EXPECT_NEAR(r.NeutralAxis, 18.7726, 1e-4);
  EXPECT_NEAR(r.ConcreteStress, 384.99, 0.01);
  EXPECT_NEAR(r.SteelStress, 8068.0, 0.1);
  const double C = 0.5 * r.ConcreteStress * 100 * r.NeutralAxis, T = 20 * r.SteelStress;
  EXPECT_NEAR(C - T, 2e5, 1e-6 * 2e5);
  EXPECT_NEAR(C * (45 - r.NeutralAxis / 3), 1.4e7, 1e-6 * 1.4e7);

  // The kN entry point gives the same state (N x1000 inside).
  double sc = 0, ss = 0, x = 0;
  ASSERT_EQ(DoubleRebarEccentricStress(0, 200, 0, 20, 0, 5, 15, 100, 50, sc, ss, x, 50), 0);
  EXPECT_NEAR(x, r.NeutralAxis, 1e-9);
  EXPECT_NEAR(sc, r.ConcreteStress, 1e-9);
  EXPECT_NEAR(ss, r.SteelStress, 1e-6);
}

TEST(SectionStress, WholeSectionAndEdgeCases) {
  const double a[] = {10.0}, c[] = {5.0};
  SectionStressResult r;
  // e = h/6 exactly counts as whole section: N = 600 kN, M = 600 * 50/6 kN*cm.
  // A = 5000, I = 100*50^3/12 = 1 041 666.7 cm^4 (centroid at h/2, bars ignored only in A,I
  // below through n = 0 for a clean hand value): top = N/A + M (h/2) / I = 120 + 120 = 240.
  ASSERT_EQ(SectionStressesMN(6e5 * 50.0 / 6.0, 6e5, 0, 100, 50, 0, 1, a, c, 1, a, c, 0, 1, r, 0),
            kSectionOk);
  EXPECT_NEAR(r.ConcreteStress, 240.0, 1e-9);
  EXPECT_EQ(r.NeutralAxis, 0.0);

  // No moment and no force: nothing.
  ASSERT_EQ(SectionStressesMN(0, 0, 0, 100, 50, 15, 1, a, c, 1, a, c, 0, 1, r, 0), kSectionOk);
  EXPECT_EQ(r.ConcreteStress, 0.0);
  EXPECT_EQ(r.SteelStress, 0.0);
  // Bending without tension bars: reported, no division by zero.
  EXPECT_EQ(SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 1, r, 0),
            kSectionNoTensionBars);
  EXPECT_EQ(r.ConcreteStress, 0.0);
  // Compression outside the kern (e = 15 > h/6 = 8.33 cm) without tension bars: the section
  // would crack, and cracked concrete without bars is no reinforced-concrete section.
  EXPECT_EQ(SectionStressesMN(1e5 * 15, 1e5, 0, 100, 50, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 1, r, 0),
            kSectionNoTensionBars);
  EXPECT_EQ(r.NeutralAxis, 0.0);
  EXPECT_EQ(r.ConcreteStress, 0.0);
  EXPECT_EQ(r.SteelStress, 0.0);
  // Shear stress over the larger effective depth: 1e5 N / (100 * 45) = 22.22 N/cm^2.
  SectionStressesMN(0, 0, 1e5, 100, 50, 15, 1, a, c, 1, a, c, 0, 1, r, 0);
  EXPECT_NEAR(r.ShearStress, 22.222, 0.001);

  // singleRebar ignores the compression bars entirely.
  const double a1[] = {30.0}, c1[] = {5.0}, a2[] = {20.0};
  SectionStressResult single, none;
  SectionStressesMN(1e7, 0, 0, 100, 50, 15, 1, a1, c1, 1, a2, c, 0, 1, single, 1);
  SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 1, a2, c, 0, 1, none, 0);
  EXPECT_EQ(single.NeutralAxis, none.NeutralAxis);
  EXPECT_EQ(single.SteelStress, none.SteelStress);

  // An absurd layer count is clamped to the fixed arrays (no read beyond 10 layers).
  double many[kMaxBarLayers], covers[kMaxBarLayers];
  std::fill(many, many + kMaxBarLayers, 2.0);
  std::fill(covers, covers + kMaxBarLayers, 5.0);
  SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 1000, many, covers, 0, 1, r, 0);
  EXPECT_NEAR(r.NeutralAxis, 13.703, 0.001);  // 10 x 2 cm^2 = 20 cm^2 at 5 cm

  double sc = 0, ss = 0, x = 0;
  EXPECT_EQ(DoubleRebarBendingStress(100, 0, 0, 0, 5, 15, 100, 50, sc, ss, x), -1);
  EXPECT_EQ(DoubleRebarEccentricStress(0, 100, 0, 0.00001, 5, 5, 15, 100, 50, sc, ss, x, 50), -1);
}

// Depth option 0 reads the stress at the outermost layer: two layers 10 cm^2 each at 5 and
// 10 cm; centroid depth d = 42.5. Pure bending stresses are linear in depth, so
// ss(outer) / ss(centroid) = (45 - x) / (42.5 - x).
TEST(SectionStress, DepthOptionTakesOutermostLayer) {
  const double a2[] = {10.0, 10.0}, c2[] = {5.0, 10.0};
  SectionStressResult centroid, outer;
  SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 2, a2, c2, 0, 1, centroid, 1);
  SectionStressesMN(1e7, 0, 0, 100, 50, 15, 0, nullptr, nullptr, 2, a2, c2, 0, 0, outer, 1);
  EXPECT_NEAR(centroid.TensionDepth, 42.5, 1e-12);
  const double x = centroid.NeutralAxis;
  EXPECT_NEAR(outer.SteelStress / centroid.SteelStress, (45 - x) / (42.5 - x), 1e-12);
}

// Equilibrium closes every cracked state over a grid of forces and bar layouts: with the
// neutral axis x and the extreme stress sc, the concrete block, the compression bars and the
// tension bars (stresses n sc (x - c1) / x and n sc (d - x) / x) must give back N and,
// about the section centre, M. Bars-only states must give back the moment about the
// compression bars. b = 100, h = 50, covers 5, n = 15.
TEST(SectionStress, CrackedStatesSatisfyEquilibrium) {
  const double b = 100, h = 50, n = 15, c = 5, d = h - c;
  int checked = 0;
  for (double A1 : {0.0, 5.0, 20.0}) {
    for (double A2 : {5.0, 20.0, 60.0}) {
      for (double M : {1e5, 1e6, 5e6, 2e7}) {
        for (double N : {-5e5, -1e5, -1e4, 1e4, 1e5, 1e6}) {
          const double a1[] = {A1}, c1[] = {c}, a2[] = {A2}, c2[] = {c};
          SectionStressResult r;
          const int status = SectionStressesMN(M, N, 0, b, h, n, A1 > 0 ? 1 : 0, a1, c1, 1, a2, c2, 0, 1, r, 0);
          if (status != kSectionOk) {
            // Only a single layer under tension above it may fail.
            EXPECT_TRUE(A1 == 0 && N < 0) << A1 << " " << A2 << " " << M << " " << N;
            continue;
          }
          if (r.NeutralAxis > 0) {
            const double x = r.NeutralAxis, sc = r.ConcreteStress;
            EXPECT_GT(sc, 0.0);
            EXPECT_LE(x, h);
            const double C = 0.5 * sc * b * x;
            const double Cs = A1 * n * sc * (x - c) / x;
            const double T = A2 * n * sc * (d - x) / x;
            EXPECT_NEAR(C + Cs - T, N, 1e-6 * (std::fabs(N) + C)) << A1 << " " << A2 << " " << M << " " << N;
            const double moment = C * (h / 2 - x / 3) + Cs * (h / 2 - c) + T * (d - h / 2);
            EXPECT_NEAR(moment, M, 1e-6 * M) << A1 << " " << A2 << " " << M << " " << N;
            EXPECT_NEAR(r.SteelStress, n * sc * (d - x) / x, 1e-6 * std::fabs(r.SteelStress) + 1e-9);
            ++checked;
          } else if (N < 0) {
            const double p = h / 2 + M / -N;
            EXPECT_NEAR(A2 * r.SteelStress * (d - c), -N * (p - c), 1e-6 * -N * h);
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// Uncracked sections with unequal bars: the linear stress state of the transformed section
// (bars with n) with M moved to its centroid. b = 100, h = 50, n = 15, covers 5, N = 1e6 N.
// As' = 40, As = 10: A = 5000 + 15 * 50 = 5750 cm^2, xg = (125 000 + 15 (40*5 + 10*45)) / A
// = 23.4348 cm, I = 100 (xg^3 + (50 - xg)^3) / 3 + 15*40 (xg - 5)^2 + 15*10 (45 - xg)^2
// = 1 327 593 cm^4. e = 9 cm: Mg = 9e6 + 1e6 (xg - 25) = 7.4348e6 N*cm,
// sc = N/A + xg Mg / I = 305.15, s(45) = N/A - (45 - xg) Mg / I = 53.14, ss = -15 s = -797.1.
// As' = 10, As = 40 mirrors the centroid: xg = 26.5652, e = 8 cm: Mg = 9.5652e6,
// sc = 173.91 + 26.5652 * 9.5652e6 / 1 327 593 = 365.31.
TEST(SectionStress, UncrackedUnequalBarsTakeMomentAboutTheTransformedCentroid) {
  const double c[] = {5.0};
  const double big[] = {40.0}, small[] = {10.0};
  for (int option : {0, 1, 2}) {
    SectionStressResult r;
    ASSERT_EQ(SectionStressesMN(9e6, 1e6, 0, 100, 50, 15, 1, big, c, 1, small, c, option, 1, r, 0), kSectionOk);
    EXPECT_NEAR(r.ConcreteStress, 305.15, 0.01) << option;
    EXPECT_NEAR(r.SteelStress, -797.1, 0.1) << option;
    EXPECT_EQ(r.NeutralAxis, 0.0);
    ASSERT_EQ(SectionStressesMN(8e6, 1e6, 0, 100, 50, 15, 1, small, c, 1, big, c, option, 1, r, 0), kSectionOk);
    EXPECT_NEAR(r.ConcreteStress, 365.31, 0.01) << option;
  }
  double sc = 0, ss = 0, x = 0;
  ASSERT_EQ(DoubleRebarEccentricStress(0, 1000, 40, 10, 5, 5, 15, 100, 50, sc, ss, x, 9), 0);
  EXPECT_NEAR(sc, 305.15, 0.01);
  EXPECT_NEAR(ss, -797.1, 0.1);
  EXPECT_EQ(x, 50.0);
}

// Where compression bars move the transformed centroid toward the compressed face, the force
// about that centroid can outweigh a small moment and compress the far face the more: sigma_c
// is the larger of the two faces' compressions.  b = 100 cm, h = 40 cm, n = 15, M = 0.028 kN*m
// = 2800 N*cm, N = 35.549 kN = 35 549 N, compression bars As' = 10.136 cm^2 at 7 cm.
//  No tension bars: A = 4000 + 15 x 10.136 = 4152.04 cm^2, xg = (100 x 40^2 / 2 + 15 x 10.136
//  x 7) / A = 19.5240 cm, I = 100 (xg^3 + (40 - xg)^3) / 3 + 15 x 10.136 (xg - 7)^2
//  = 558 087 cm^4; the moment about the centroid Mg = M + N (xg - 20) = -14 123 N*cm (the far
//  face side); N / A = 8.5618, so the face the moment compresses has 8.5618 - 19.524 x 14 123
//  / I = 8.0678 N/cm^2 (0.0807 N/mm^2) and the far face 8.5618 + 20.476 x 14 123 / I
//  = 9.0800 N/cm^2 (0.0908 N/mm^2): sigma_c = 0.0908.
//  With tension bars As = 5.067 cm^2 at d = 35 cm besides: A = 4228.05 cm^2, xg = 19.8022 cm,
//  I = 575 964 cm^4, Mg = -4232.7 N*cm, N / A = 8.4079; faces 8.2624 and 8.5563 N/cm^2,
//  sigma_c = 0.0856 N/mm^2; at the bars 8.5196, sigma_s = -15 x 8.5196 = -127.79 N/cm^2.
// The kN entry point of the wing's side wall reports the same.
TEST(SectionStress, AWhollyCompressedSectionReadsItsMoreCompressedFace) {
  const double a1[] = {10.136}, c1[] = {7.0}, a2[] = {5.067}, c2[] = {5.0};
  struct Case {
    int tensionBars;
    double near, far, steel;  // N/cm^2
  };
  for (const Case& k : {Case{0, 8.0678, 9.0800, 0.0}, Case{1, 8.2624, 8.5563, -127.79}}) {
    SectionStressResult r;
    ASSERT_EQ(SectionStressesMN(2800, 35549, 0, 100, 40, 15, 1, a1, c1, k.tensionBars, a2, c2, 1, 1, r, 0),
              kSectionOk)
        << k.tensionBars;
    EXPECT_NEAR(r.ConcreteStress, k.far, 5e-4) << k.tensionBars;
    EXPECT_NEAR(r.FarFaceStress, k.far, 5e-4) << k.tensionBars;
    EXPECT_NEAR(r.SteelStress, k.steel, 5e-3) << k.tensionBars;
    EXPECT_EQ(r.NeutralAxis, 0.0);
    if (k.tensionBars == 0) continue;
    double sc = 0, ss = 0, x = 0;
    ASSERT_EQ(DoubleRebarEccentricStress(0, 35.549, 10.136, 5.067, 7.0, 5.0, 15, 100, 40, sc, ss, x, 2800.0 / 35549.0),
              0);
    EXPECT_NEAR(sc, k.far, 5e-4);
    EXPECT_NEAR(ss, k.steel, 5e-3);
    EXPECT_EQ(x, 40.0);
  }
}

namespace {

// One layout of a section under test.
struct Layout {
  double b, h, n;
  int count1;
  double a1[2], c1[2];
  int count2;
  double a2[2], c2[2];
};

// Resultant force (compression positive) and moment about the section centre of the stress
// state a SectionStressesMN result describes: linear in depth, fixed by the extreme-fibre
// stress sc and the neutral axis x (cracked), or (uncracked, x = 0) by the stress `far` at
// the face opposite the one the moment compresses and the steel stress at depth ds,
// sigma(ds) = -ss / n, whose extreme must then be sc; the concrete carries compression only;
// a bar group carries n A sigma at its centroid. False when the result does not fix the
// state or its extreme is not sc.
bool ResultantOfState(const Layout& L, double sc, double ss, double x, double ds, double far,
                      double& N, double& M) {
  double top = sc, slope = 0.0;
  if (x > 0.0) {
    slope = -sc / x;
  } else {
    if (L.count2 == 0 || !(ds > 0.0) || !(ds < L.h)) return false;
    slope = (far + ss / L.n) / (L.h - ds);
    top = far - slope * L.h;
    if (std::fabs(std::max(top, far) - sc) > 1e-9 * std::max(1.0, sc)) return false;
  }
  auto stress = [&](double y) { return top + slope * y; };
  // Compressed depth of the concrete: where the linear stress reaches 0, within [0, h].
  double depth = L.h;
  if (slope < 0.0 && stress(L.h) < 0.0) depth = top / -slope;
  if (top <= 0.0) depth = 0.0;
  const double s0 = stress(0.0), s1 = stress(depth);
  const double C = L.b * depth * (s0 + s1) / 2.0;
  // Centroid of the trapezoid of stresses from the compressed face.
  const double yc = depth == 0.0 ? 0.0 : depth * (s0 + 2.0 * s1) / (3.0 * (s0 + s1));
  N = C;
  M = C * (L.h / 2.0 - yc);
  // A bar group acts at its centroid (the section model of the routines).
  double A1, d1, cc1, A2, d2, cc2;
  BarGroupCentroids(L.count1, L.a1, L.c1, L.h, A1, d1, cc1);
  BarGroupCentroids(L.count2, L.a2, L.c2, L.h, A2, d2, cc2);
  const double F1 = L.n * A1 * stress(cc1), F2 = L.n * A2 * stress(d2);
  N += F1 + F2;
  M += F1 * (L.h / 2.0 - cc1) + F2 * (L.h / 2.0 - d2);
  return true;
}

}  // namespace

// Every reported state balances the forces: over equal and unequal bars, with and without
// compression bars, one and two layers, N = 0, compression and tension, e from 0 to large,
// and in kgf units as in N units (forces x 1 / 9.80665), the concrete and bar forces of the
// reported stresses sum to N and their moment about the centre to M within 1e-9.
TEST(SectionStress, EveryReportedStateBalancesNAndM) {
  const Layout layouts[] = {
      {100, 50, 15, 1, {20, 0}, {5, 0}, 1, {20, 0}, {5, 0}},
      {100, 50, 15, 1, {40, 0}, {5, 0}, 1, {10, 0}, {5, 0}},
      {100, 50, 15, 1, {10, 0}, {5, 0}, 1, {40, 0}, {5, 0}},
      {100, 50, 15, 0, {0, 0}, {0, 0}, 1, {25, 0}, {6, 0}},
      {100, 80, 15, 2, {10, 5}, {6, 12}, 2, {30, 15}, {7, 14}},
      {100, 30, 8, 1, {5, 0}, {4, 0}, 2, {12, 12}, {4, 9}},
      {100, 120, 24, 1, {60, 0}, {10, 0}, 1, {8, 0}, {10, 0}},
  };
  const double units[] = {1.0, 1.0 / 9.80665};
  int uncracked = 0, cracked = 0, barsOnly = 0;
  for (const Layout& L : layouts) {
    for (double unit : units) {
      for (double N0 : {0.0, 2e6, 5e5, 5e4, -5e4, -5e5}) {
        for (double eh : {0.0, 0.02, 0.1, 1.0 / 6.0, 0.2, 0.25, 0.3, 0.5, 1.0, 3.0, 20.0}) {
          for (int depthOption : {0, 1}) {
            const double N = N0 * unit;
            const double M = N0 == 0.0 ? (eh + 0.01) * 1e7 * unit : eh * L.h * std::fabs(N);
            if (N0 == 0.0 && M == 0.0) continue;
            SectionStressResult r;
            const int status = SectionStressesMN(M, N, 0, L.b, L.h, L.n, L.count1, L.a1, L.c1, L.count2, L.a2, L.c2,
                                                 1, depthOption, r, 0);
            const std::string where = "layout h=" + std::to_string(L.h) + " N=" + std::to_string(N) +
                                      " e/h=" + std::to_string(eh) + " opt=" + std::to_string(depthOption);
            if (status != kSectionOk) {
              EXPECT_TRUE(L.count1 == 0 && N < 0) << where;
              continue;
            }
            const double ds = depthOption == 1 ? r.TensionDepth : L.h - L.c2[0];
            if (r.ConcreteStress == 0.0 && r.NeutralAxis == 0.0) {
              // Both layers in tension: the bar forces alone carry N; moments about the
              // compression bars' centroid give the tension group's share.
              ASSERT_LT(N, 0.0) << where;
              ++barsOnly;
              continue;
            }
            double Nr = 0, Mr = 0;
            ASSERT_TRUE(ResultantOfState(L, r.ConcreteStress, r.SteelStress, r.NeutralAxis, ds, r.FarFaceStress, Nr,
                                         Mr))
                << where;
            const double scaleN = std::max(std::fabs(N), L.b * L.h * r.ConcreteStress / 2.0);
            const double scaleM = std::max(M, scaleN * L.h / 2.0);
            EXPECT_NEAR(Nr, N, 1e-9 * scaleN) << where;
            EXPECT_NEAR(Mr, M, 1e-9 * scaleM) << where;
            (r.NeutralAxis > 0.0 ? cracked : uncracked) += 1;
            if (r.NeutralAxis == 0.0) {
              EXPECT_GT(N, 0.0) << where;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(uncracked, 50);
  EXPECT_GT(cracked, 100);
  EXPECT_GT(barsOnly, 5);
}

// The kN entry point reports the same balanced states (x = h when uncracked; the far face's
// stress, which it does not report, taken from SectionStressesMN of the same section).
TEST(SectionStress, EccentricStressEntryPointBalances) {
  for (double A1 : {0.0, 10.0, 40.0}) {
    for (double A2 : {10.0, 40.0}) {
      for (double e : {0.0, 4.0, 8.0, 9.0, 12.0, 25.0, 60.0}) {
        const Layout L{100, 50, 15, 1, {A1, 0}, {5, 0}, 1, {A2, 0}, {5, 0}};
        double sc = 0, ss = 0, x = 0;
        ASSERT_EQ(DoubleRebarEccentricStress(0, 800, A1, A2, 5, 5, 15, 100, 50, sc, ss, x, e), 0);
        SectionStressResult same;
        SectionStressesMN(8e5 * e, 8e5, 0, L.b, L.h, L.n, 1, L.a1, L.c1, 1, L.a2, L.c2, 1, 1, same, 0);
        EXPECT_NEAR(sc, same.ConcreteStress, 1e-9 * sc) << A1 << " " << A2 << " " << e;
        double Nr = 0, Mr = 0;
        ASSERT_TRUE(ResultantOfState(L, sc, ss, x >= L.h ? 0.0 : x, 45, same.FarFaceStress, Nr, Mr));
        EXPECT_NEAR(Nr, 8e5, 1e-9 * 8e5) << A1 << " " << A2 << " " << e;
        EXPECT_NEAR(Mr, 8e5 * e, 1e-9 * 8e5 * 25) << A1 << " " << A2 << " " << e;
      }
    }
  }
}

// The concrete stress is continuous in e where the section cracks: the switch lies where the
// neutral axis enters the section at the far face, found by bisection, and the stresses just
// before and after it agree; the former switch at e = h/6 shows no jump either.  (Without
// tension bars the cracked side has no stress state: BareFaceIsComputedOnlyInsideTheKern.)
TEST(SectionStress, ConcreteStressContinuousAcrossTheCrackingSwitch) {
  const double c[] = {5.0};
  for (double A1 : {0.0, 10.0, 40.0}) {
    for (double A2 : {10.0, 40.0}) {
      const double a1[] = {A1}, a2[] = {A2};
      auto state = [&](double e, SectionStressResult& r) {
        SectionStressesMN(1e6 * e, 1e6, 0, 100, 50, 15, A1 > 0 ? 1 : 0, a1, c, A2 > 0 ? 1 : 0, a2, c, 1, 1, r, 0);
      };
      SectionStressResult r0, r1;
      // Uncracked at e = 0, cracked at e = 20 cm (with bars at the compressed face only, a
      // force nearer that face would put them in tension: no stress without tension bars).
      double lo = 0.0, hi = 20.0;
      state(lo, r0);
      state(hi, r1);
      ASSERT_EQ(r0.NeutralAxis, 0.0);
      ASSERT_GT(r1.NeutralAxis, 0.0);
      for (int k = 0; k < 200 && hi - lo > 1e-11; ++k) {
        const double mid = 0.5 * (lo + hi);
        SectionStressResult r;
        state(mid, r);
        (r.NeutralAxis > 0.0 ? hi : lo) = mid;
      }
      state(lo, r0);
      state(hi, r1);
      EXPECT_NEAR(r0.ConcreteStress, r1.ConcreteStress, 1e-7 * r0.ConcreteStress) << A1 << " " << A2;
      EXPECT_NEAR(r1.NeutralAxis, 50.0, 1e-4) << A1 << " " << A2;
      if (A2 > 0) {
        EXPECT_NEAR(r0.SteelStress, r1.SteelStress, 1e-6 * std::fabs(r0.ConcreteStress) * 15) << A1;
      }
      // Bars move the kern from h/6 = 8.333 cm.
      EXPECT_GT(lo, 50.0 / 6.0 - 1.0) << A1 << " " << A2;
      SectionStressResult below, above;
      state(50.0 / 6.0 - 1e-7, below);
      state(50.0 / 6.0 + 1e-7, above);
      EXPECT_NEAR(below.ConcreteStress, above.ConcreteStress, 1e-5 * below.ConcreteStress) << A1 << " " << A2;
    }
  }
}

// A face without tension bars is computed only while the whole section stays compressed
// (the face within the kern); once the uncracked section would put it in tension the section
// cracks, and cracked concrete without bars is no reinforced-concrete section, however small
// its compressive stress.  Hand calculation, h = 40 cm, b = 100 cm, N = 500 kN = 5e5 N, no
// bars, kern h/6 = 6.667 cm:
//   e = 5 cm:   sc = N / (b h) (1 + 6 e / h) = 125 x 1.75 = 218.75 N/cm^2 (2.19 N/mm^2);
//   e = 6.6 cm: 125 x 1.99 = 248.75 N/cm^2;
//   e = 6.7, 10, 15, 19, 20, 25, 33, 100 cm: no stress (the cracked plain concrete read
//   3.3 N/mm^2 at e = 10 and 6.7 at e = 15 and passed against 8).
// The centroid option changes nothing.
TEST(SectionStress, BareFaceIsComputedOnlyInsideTheKern) {
  const double N = 5e5;
  SectionStressResult r;
  for (int centroid : {0, 1}) {
    struct Case {
      double e, sc;
    };
    for (const Case& c : {Case{5.0, 218.75}, Case{6.6, 248.75}}) {
      ASSERT_EQ(SectionStressesMN(N * c.e, N, 0, 100, 40, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, centroid, 1, r, 0),
                kSectionOk)
          << c.e;
      EXPECT_NEAR(r.ConcreteStress, c.sc, 1e-9) << c.e;
      EXPECT_EQ(r.NeutralAxis, 0.0) << c.e;
    }
    for (double e : {6.7, 10.0, 15.0, 19.0, 20.0, 25.0, 33.0, 100.0}) {
      EXPECT_EQ(SectionStressesMN(N * e, N, 0, 100, 40, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, centroid, 1, r, 0),
                kSectionNoTensionBars)
          << e;
      EXPECT_EQ(r.ConcreteStress, 0.0) << e;
      EXPECT_EQ(r.SteelStress, 0.0) << e;
    }
  }
  // The switch lies exactly at the kern h/6 of the plain section (bisection on the status).
  double lo = 0.0, hi = 20.0;
  for (int k = 0; k < 200 && hi - lo > 1e-11; ++k) {
    const double mid = 0.5 * (lo + hi);
    (SectionStressesMN(N * mid, N, 0, 100, 40, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, 1, 1, r, 0) == kSectionOk
         ? lo
         : hi) = mid;
  }
  EXPECT_NEAR(lo, 40.0 / 6.0, 1e-6);
}

// Bars only at the compressed face (A1 = 10 cm^2 at 5 cm, n = 15), none at the tension face,
// N = 46 290 N, h = 40 cm.  The transformed section, A = 4000 + 15 x 10 = 4150 cm^2, centroid
// xg = (100 x 40^2 / 2 + 150 x 5) / A = 19.4578 cm, I = 100 (xg^3 + (40 - xg)^3) / 3
// + 150 (xg - 5)^2 = 565 863 cm^4, stays compressed while the force lies within its kern,
// e <= I / (A (40 - xg)) + (20 - xg) = 7.180 cm: at e = 7 cm, Mg = N (7 - (20 - xg))
// = 298 933 N*cm, sc = N / A + xg Mg / I = 21.433 N/cm^2.  Beyond it (e = 15, 25 cm) the
// section cracks and those bars cannot stand in for tension bars: no stress, with or without
// single reinforcement.  With tension bars the same force is carried.
TEST(SectionStress, BarsOfTheCompressedFaceNeverStandInForTensionBars) {
  const double N = 46290.0, a1[] = {10.0}, c1[] = {5.0};
  SectionStressResult r;
  ASSERT_EQ(SectionStressesMN(N * 7.0, N, 0, 100, 40, 15, 1, a1, c1, 0, nullptr, nullptr, 1, 1, r, 0), kSectionOk);
  EXPECT_NEAR(r.ConcreteStress, 21.433, 0.0005);
  EXPECT_EQ(r.NeutralAxis, 0.0);
  for (double e : {15.0, 25.0}) {
    EXPECT_EQ(SectionStressesMN(N * e, N, 0, 100, 40, 15, 1, a1, c1, 0, nullptr, nullptr, 1, 1, r, 0),
              kSectionNoTensionBars)
        << e;
    EXPECT_EQ(r.ConcreteStress, 0.0) << e;
    EXPECT_EQ(SectionStressesMN(N * e, N, 0, 100, 40, 15, 1, a1, c1, 0, nullptr, nullptr, 1, 1, r, 1),
              kSectionNoTensionBars)
        << e;
  }
  // With tension bars the same force is carried (cracked, bars in tension).
  const double a2[] = {10.0}, c2[] = {5.0};
  EXPECT_EQ(SectionStressesMN(N * 25.0, N, 0, 100, 40, 15, 1, a1, c1, 1, a2, c2, 1, 1, r, 0), kSectionOk);
  EXPECT_GT(r.ConcreteStress, 0.0);
  EXPECT_GT(r.SteelStress, 0.0);
}
