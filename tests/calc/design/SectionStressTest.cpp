#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
  // Compression outside the kern without tension bars: cracked plain concrete,
  // x = 3 (h/2 - e) = 3 (25 - 15) = 30 cm, sc = 2N / (b x) = 2e5 / 3000 = 66.67 N/cm^2.
  ASSERT_EQ(SectionStressesMN(1e5 * 15, 1e5, 0, 100, 50, 15, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 1, r, 0),
            kSectionOk);
  EXPECT_NEAR(r.NeutralAxis, 30.0, 1e-9);
  EXPECT_NEAR(r.ConcreteStress, 66.667, 0.001);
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
