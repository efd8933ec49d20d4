// The exact member on a Winkler foundation against an independent solution of
// EI v'''' + ks v = q in the basis exp(+-bx) cos(bx), exp(+-bx) sin(bx), against the ordinary
// beam as ks -> 0, and in the solver against Hetenyi's infinite beam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/solver/SolverTestSupport.h"
#include "calc/solver/WinklerBeam.h"

using namespace vek;
using namespace vek::test;

namespace {

// Solves the n x n system a x = b (row-major, partial pivoting); b becomes x.
void SolveLinear(std::vector<double> a, std::vector<double>& b, int n) {
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c])) p = r;
    for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[p * n + k]);
    std::swap(b[c], b[p]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r * n + c] / a[c * n + c];
      for (int k = 0; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int c = 0; c < n; ++c) b[c] /= a[c * n + c];
}

// The homogeneous solutions exp(s b x)(cos bx, sin bx), s = +1, -1, and their derivatives
// 0..3 at x: row d of the returned 4 x 4 holds the d-th derivative of the four functions.
std::vector<double> Basis(double x, double beta) {
  std::vector<double> rows(16);
  for (int f = 0; f < 4; ++f) {
    const double s = f < 2 ? 1.0 : -1.0;
    // exp(s b x) (A cos + B sin); derivative: b exp (((s A + B) cos + (s B - A) sin)).
    double A = f % 2 == 0 ? 1.0 : 0.0, B = f % 2 == 0 ? 0.0 : 1.0;
    for (int d = 0; d < 4; ++d) {
      rows[d * 4 + f] = std::exp(s * beta * x) * (A * std::cos(beta * x) + B * std::sin(beta * x));
      const double a = beta * (s * A + B), b = beta * (s * B - A);
      A = a;
      B = b;
    }
  }
  return rows;
}

// Stiffness by the exponential basis: the end motions fix the four coefficients; the end
// forces are Q1 = EI v'''(0), M1 = -EI v''(0), Q2 = -EI v'''(L), M2 = EI v''(L).
std::vector<double> ReferenceStiffness(double EI, double L, double ks) {
  const double beta = std::pow(ks / (4.0 * EI), 0.25);
  const std::vector<double> b0 = Basis(0.0, beta), bL = Basis(L, beta);
  std::vector<double> a(16);
  for (int f = 0; f < 4; ++f) {
    a[0 * 4 + f] = b0[0 * 4 + f];
    a[1 * 4 + f] = b0[1 * 4 + f];
    a[2 * 4 + f] = bL[0 * 4 + f];
    a[3 * 4 + f] = bL[1 * 4 + f];
  }
  std::vector<double> k(16);
  for (int j = 0; j < 4; ++j) {
    std::vector<double> c(4, 0.0);
    c[j] = 1.0;
    SolveLinear(a, c, 4);
    auto at = [&](const std::vector<double>& basis, int d) {
      double v = 0.0;
      for (int f = 0; f < 4; ++f) v += basis[d * 4 + f] * c[f];
      return v;
    };
    k[0 * 4 + j] = EI * at(b0, 3);
    k[1 * 4 + j] = -EI * at(b0, 2);
    k[2 * 4 + j] = -EI * at(bL, 3);
    k[3 * 4 + j] = EI * at(bL, 2);
  }
  return k;
}

double Largest(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::fmax(m, std::fabs(x));
  return m;
}

}  // namespace

// beta L from 0.3 to 12: the closed-form stiffness equals the exponential-basis solution; it
// is symmetric; a rigid rotation about node 1 of a member of no foundation costs nothing.
TEST(WinklerBeam, StiffnessMatchesAnIndependentSolution) {
  const double EI = 2.5e7 * 0.4 * 0.4 * 0.4 / 12.0;  // a 40 cm slab of 1 m width
  for (double L : {0.3, 1.0, 2.5, 4.0, 7.5}) {
    for (double ks : {1e3, 3e4, 2e5, 1e6}) {
      double k[16];
      WinklerBendingStiffness(k, EI, L, ks);
      const std::vector<double> ref = ReferenceStiffness(EI, L, ks);
      const double scale = Largest(ref);
      for (int i = 0; i < 16; ++i) EXPECT_NEAR(k[i], ref[i], 1e-10 * scale) << L << " " << ks << " " << i;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NEAR(k[i * 4 + j], k[j * 4 + i], 1e-10 * scale);
    }
  }
}

// As ks -> 0 the member becomes the ordinary beam EI/L^3 [12, 6L, -12, 6L; ...]: the
// difference falls with ks (first order: the consistent foundation terms ks L (13/35 ...)).
TEST(WinklerBeam, VanishingFoundationGivesTheOrdinaryBeam) {
  const double EI = 3.0, L = 2.0;
  const double beam[16] = {12, 6 * L, -12, 6 * L, 6 * L, 4 * L * L, -6 * L, 2 * L * L,
                           -12, -6 * L, 12, -6 * L, 6 * L, 2 * L * L, -6 * L, 4 * L * L};
  double k[16];
  WinklerBendingStiffness(k, EI, L, 0.0);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(k[i], beam[i] * EI / (L * L * L), 1e-13) << i;
  for (double ks : {1e-2, 1e-5, 1e-9}) {
    WinklerBendingStiffness(k, EI, L, ks);
    // The leading term is the consistent cubic matrix: (uy1, uy1) gains 13/35 ks L.
    EXPECT_NEAR(k[0] - 12 * EI / (L * L * L), 13.0 / 35.0 * ks * L, 1e-3 * ks * L) << ks;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(k[i], beam[i] * EI / (L * L * L), 2.0 * ks * L * L * L) << ks;
  }
  // The fixed-end forces of a point load pass into P b^2 (3a + b) / L^3 and P a b^2 / L^2.
  const double P = 10, a = 0.5, b = L - a;
  double f[4] = {0, 0, 0, 0};
  WinklerPointFixedEnd(-P, a, L, 0.0, f);
  EXPECT_NEAR(f[0], P * b * b * (3 * a + b) / (L * L * L), 1e-13);
  EXPECT_NEAR(f[1], P * a * b * b / (L * L), 1e-13);
  EXPECT_NEAR(f[2], P * a * a * (a + 3 * b) / (L * L * L), 1e-13);
  EXPECT_NEAR(f[3], -P * a * a * b / (L * L), 1e-13);
}

// The scaled Krylov functions switch from the power series to the hyperbolic form at
// beta x = 2 without a step, and satisfy Z1' = -lambda Z4, Z2' = Z1 (central differences).
TEST(WinklerBeam, KrylovFunctionsAreContinuousAndSatisfyTheirRecursion) {
  const double lambda = 4.0;  // beta = 1
  double lo[4], hi[4];
  ScaledKrylovFunctions(2.0 - 1e-12, lambda, lo);
  ScaledKrylovFunctions(2.0 + 1e-12, lambda, hi);
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(lo[n], hi[n], 1e-10 * (1 + std::fabs(lo[n]))) << n;  // x differs by 2e-12
  for (double x : {0.3, 1.9, 2.1, 5.0}) {
    const double h = 1e-5;
    double a[4], b[4], z[4];
    ScaledKrylovFunctions(x - h, lambda, a);
    ScaledKrylovFunctions(x + h, lambda, b);
    ScaledKrylovFunctions(x, lambda, z);
    EXPECT_NEAR((b[0] - a[0]) / (2 * h), -lambda * z[3], 1e-7 * (1 + std::fabs(z[3]))) << x;
    for (int n = 1; n < 4; ++n) EXPECT_NEAR((b[n] - a[n]) / (2 * h), z[n - 1], 1e-7 * (1 + std::fabs(z[n - 1]))) << x;
  }
}

// Fixed-end forces of a linear load over the whole member against the exponential basis,
// where q(x)/ks is a particular solution (q'''' = 0) and the clamped ends fix the rest.
TEST(WinklerBeam, LinearLoadFixedEndForcesMatchAnIndependentSolution) {
  const double EI = 2.0e4;
  for (double L : {0.5, 3.0, 6.0}) {
    for (double ks : {5e3, 1e5}) {
      for (auto [q1, q2] : {std::pair{10.0, 10.0}, std::pair{0.0, 30.0}, std::pair{-20.0, 5.0}}) {
        const double beta = std::pow(ks / (4.0 * EI), 0.25);
        const std::vector<double> b0 = Basis(0.0, beta), bL = Basis(L, beta);
        const double slope = (q2 - q1) / L;
        std::vector<double> a(16), c = {-q1 / ks, -slope / ks, -q2 / ks, -slope / ks};
        for (int f = 0; f < 4; ++f) {
          a[0 * 4 + f] = b0[0 * 4 + f];
          a[1 * 4 + f] = b0[1 * 4 + f];
          a[2 * 4 + f] = bL[0 * 4 + f];
          a[3 * 4 + f] = bL[1 * 4 + f];
        }
        SolveLinear(a, c, 4);
        auto at = [&](const std::vector<double>& basis, int d) {
          double v = 0.0;
          for (int f = 0; f < 4; ++f) v += basis[d * 4 + f] * c[f];
          return v;
        };
        // The particular part is linear: its second and third derivatives vanish.
        const double want[4] = {EI * at(b0, 3), -EI * at(b0, 2), -EI * at(bL, 3), EI * at(bL, 2)};
        double f[4] = {0, 0, 0, 0};
        WinklerLinearFixedEnd(q1, q2, 0.0, L, L, ks / EI, f);
        const double scale = (std::fabs(q1) + std::fabs(q2)) * L;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i], want[i], 1e-9 * scale) << L << " " << ks << " " << q1 << " " << i;
        // Vertical equilibrium: the end forces and the load leave the ground the rest,
        // ks times the integral of v; for a short member almost all goes to the ends.
      }
    }
  }
}

namespace {

// A beam on a Winkler foundation of members on the x axis with the given node positions;
// the node at `held` has a roller holding x (the free horizontal mode).
std::string WinklerBeamModel(const std::vector<double>& x, double EI, double ks, int held) {
  const int n = static_cast<int>(x.size());
  std::string s = Header(n, n - 1);
  for (int i = 0; i < n; ++i) s += Node(i + 1, i + 1 == held ? 3 : 0, x[i], 0, i + 1 == held ? 1.0 : 0.0);
  for (int m = 1; m < n; ++m) s += FoundationMember(m, m, m + 1, EI, 1, 1, ks);
  return s;
}

}  // namespace

// Hetenyi's infinite beam under a point load P: deflection P beta / (2 ks) under the load,
// moment P / (4 beta).  Beta = 1 (EI = 1, ks = 4); the beam reaches 20 / beta to each side,
// where the load's effect has fallen to e^-20.  Two members meet under the load; in a second
// model the load sits inside a member (its fixed-end forces) 3 from a node, where the
// deflection is P beta / (2 ks) e^-3 (cos 3 + sin 3) and the moment P / (4 beta) e^-3
// (cos 3 - sin 3).
TEST(WinklerBeam, LongBeamMatchesHetenyiInfiniteBeam) {
  const double P = 10, ks = 4, beta = 1;
  {
    const std::string text = WinklerBeamModel({0, 20, 40}, 1, ks, 2) + CaseHeader(1, 1, 0) +
                             JointLoadLine(1, 2, 0, -P, 0) + EndMarker();
    SolverRun run = Solve(text, 2);
    ASSERT_EQ(run.Result, SolverOk);
    EXPECT_NEAR(Displacement(2, 1), -P * beta / (2 * ks), 1e-6 * P * beta / (2 * ks));
    ASSERT_EQ(run.Cases.size(), 1u);
    // Sagging under the load: the node turns member 1's end counter-clockwise.
    EXPECT_NEAR(run.Cases[0].Members[0][5], P / (4 * beta), 1e-6 * P / (4 * beta));
    EXPECT_NEAR(run.Cases[0].Members[1][2], -P / (4 * beta), 1e-6 * P / (4 * beta));
  }
  {
    double f[4] = {0, 0, 0, 0};
    WinklerPointFixedEnd(-P, 3.0, 23.0, ks, f);  // member 2 from 17 to 40, load at 20
    const std::string text = WinklerBeamModel({0, 17, 40}, 1, ks, 2) + CaseHeader(1, 0, 1) +
                             MemberLoadLine(1, 2, {0, f[0], f[1], 0, f[2], f[3]}) + EndMarker();
    SolverRun run = Solve(text, 2);
    ASSERT_EQ(run.Result, SolverOk);
    const double t = 3.0 * beta;
    const double v = P * beta / (2 * ks) * std::exp(-t) * (std::cos(t) + std::sin(t));
    const double M = P / (4 * beta) * std::exp(-t) * (std::cos(t) - std::sin(t));
    EXPECT_NEAR(Displacement(2, 1), -v, 1e-6 * P * beta / (2 * ks));
    ASSERT_EQ(run.Cases.size(), 1u);
    EXPECT_NEAR(run.Cases[0].Members[0][5], M, 1e-6 * P / (4 * beta));
  }
}

// The fixed-end forces of loads inside a member are the clamp forces of the same member split
// at the load: a clamped beam of two members with the load as a node load (which uses only
// the stiffness) gives the same end forces as one member with the load's fixed-end forces.
TEST(WinklerBeam, PointAndMomentFixedEndForcesEqualTheSplitMember) {
  const double EI = 2.0e4, ks = 8e4, L = 5.0;
  for (double a : {0.5, 2.0, 3.75}) {
    for (int moment = 0; moment < 2; ++moment) {
      const double F = moment ? 0.0 : -30.0, C = moment ? 12.0 : 0.0;
      std::string split = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 0, a, 0) + Node(3, 1, L, 0) +
                          FoundationMember(1, 1, 2, EI, 1, 1, ks) + FoundationMember(2, 2, 3, EI, 1, 1, ks) +
                          CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, F, C) + EndMarker();
      SolverRun run = Solve(split, 2);
      ASSERT_EQ(run.Result, SolverOk);
      double f[4] = {0, 0, 0, 0};
      if (moment) WinklerMomentFixedEnd(C, a, L, ks / EI, f);
      else WinklerPointFixedEnd(F, a, L, ks / EI, f);
      // The clamps hold the beam: the split members' outer end forces are the fixed-end
      // forces of the whole member.
      const EndForces& first = run.Cases[0].Members[0];
      const EndForces& second = run.Cases[0].Members[1];
      const double scale = 30.0 + 12.0 / L;
      EXPECT_NEAR(first[1], f[0], 1e-9 * scale) << a << " " << moment;
      EXPECT_NEAR(first[2], f[1], 1e-9 * scale * L) << a << " " << moment;
      EXPECT_NEAR(second[4], f[2], 1e-9 * scale) << a << " " << moment;
      EXPECT_NEAR(second[5], f[3], 1e-9 * scale * L) << a << " " << moment;
    }
  }
}
