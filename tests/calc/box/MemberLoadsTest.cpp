// Fixed-end forces of every member-load kind against statics and against the integral of the
// point-load formula; the section routines against the fixed-end forces; moment signs and a
// member load through the solver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "calc/solver/SolverTestSupport.h"
#include "calc/box/FoundationMemberLoads.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"

using namespace vek;
using namespace vek::test;

namespace {

using Routine = std::function<int(int loadCase, int member)>;

class MemberLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(MemberLoad, 0, sizeof MemberLoad);
    std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
    RemoveFile(InputPath());
    RemoveFile(OutputPath());
  }
  void TearDown() override { SetUp(); }

  // The forces one routine adds to the scratch entry of member 0, in the solver's order
  // N1, Q1, M1, N2, Q2, M2.
  static EndForces FixedEnd(const Routine& routine, int* result = nullptr) {
    std::memset(ScratchMemberLoad[0], 0, sizeof ScratchMemberLoad[0]);
    int r = routine(-1, 0);
    if (result != nullptr) *result = r;
    const double* e = ScratchMemberLoad[0];
    return {e[0], e[2], e[4], e[1], e[3], e[5]};
  }

  // Integral over [x1, x2] of intensity(x) times the point-load fixed-end forces of a unit
  // load at x: 3-point Gauss-Legendre on 8 pieces (exact for these quartic integrands).
  static EndForces IntegratePointLoads(double x1, double x2, double L,
                                       const std::function<double(double)>& intensity) {
    const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    const double wg[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    EndForces sum{};
    const int pieces = 8;
    double h = (x2 - x1) / pieces;
    for (int p = 0; p < pieces; ++p) {
      double mid = x1 + (p + 0.5) * h;
      for (int k = 0; k < 3; ++k) {
        double x = mid + g[k] * h / 2;
        EndForces unit = FixedEnd([&](int c, int m) { return PointLoadFixedEnd(1, x, L - x, L, c, m); });
        for (int i = 0; i < 6; ++i) sum[i] += wg[k] * h / 2 * intensity(x) * unit[i];
      }
    }
    return sum;
  }
};

const double L = 5.0;

}  // namespace

TEST_F(MemberLoadsTest, CheckValuesOfTheClosedForms) {
  const double w = 12, P = 8, M = 6;
  struct Row { const char* what; Routine routine; EndForces expected; } rows[] = {
      {"point load at mid-span: P/2, PL/8",
       [&](int c, int m) { return PointLoadFixedEnd(P, L / 2, L / 2, L, c, m); },
       {0, P / 2, P * L / 8, 0, P / 2, -P * L / 8}},
      {"uniform: wL/2, wL^2/12", [&](int c, int m) { return UniformLoadFixedEnd(w, L, c, m); },
       {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12}},
      {"partial uniform over the whole member",
       [&](int c, int m) { return PartialUniformLoadFixedEnd(w, 0, L, L, c, m); },
       {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12}},
      {"rising triangle: 3wL/20, 7wL/20, wL^2/30, wL^2/20",
       [&](int c, int m) { return RisingTriangleLoadFixedEnd(w, 0, L, L, c, m); },
       {0, 3 * w * L / 20, w * L * L / 30, 0, 7 * w * L / 20, -w * L * L / 20}},
      {"falling triangle: 7wL/20, 3wL/20, wL^2/20, wL^2/30",
       [&](int c, int m) { return FallingTriangleLoadFixedEnd(w, 0, L, L, c, m); },
       {0, 7 * w * L / 20, w * L * L / 20, 0, 3 * w * L / 20, -w * L * L / 30}},
      {"clockwise moment at mid-span: -M/4 at both ends, -+1.5M/L",
       [&](int c, int m) { return MomentLoadFixedEnd(M, L / 2, L, c, m); },
       {0, -1.5 * M / L, -M / 4, 0, 1.5 * M / L, -M / 4}},
      {"moment at node 1 goes wholly into the clamp",
       [&](int c, int m) { return MomentLoadFixedEnd(M, 0, L, c, m); }, {0, 0, M, 0, 0, 0}},
      {"trapezoid 2..5 = uniform 2 + rising 3",
       [&](int c, int m) { return TrapezoidLoadFixedEnd(2, 5, 0, L, L, c, m); },
       {0, 2 * L / 2 + 9 * L / 20, 2 * L * L / 12 + 3 * L * L / 30, 0, 2 * L / 2 + 21 * L / 20,
        -2 * L * L / 12 - 3 * L * L / 20}},
      {"trapezoid 5..2 = uniform 2 + falling 3",
       [&](int c, int m) { return TrapezoidLoadFixedEnd(5, 2, 0, L, L, c, m); },
       {0, 2 * L / 2 + 21 * L / 20, 2 * L * L / 12 + 3 * L * L / 20, 0, 2 * L / 2 + 9 * L / 20,
        -2 * L * L / 12 - 3 * L * L / 30}},
      {"trapezoid of length 0.00005 is its resultant (4 + 9)/2 x 0.00005 at its middle",
       [&](int c, int m) { return TrapezoidLoadFixedEnd(4, 9, 2, 0.00005, L, c, m); },
       FixedEnd([&](int c, int m) {
         return PointLoadFixedEnd(6.5 * 0.00005, 2.000025, 2.999975, L, c, m);
       })},
      {"trapezoid of length 0 is the point load w1 at its start",
       [&](int c, int m) { return TrapezoidLoadFixedEnd(4, 9, 2, 0.0, L, c, m); },
       FixedEnd([&](int c, int m) { return PointLoadFixedEnd(4, 2, 3, L, c, m); })},
      {"axial uniform: -pL/2 at both ends",
       [&](int c, int m) { return AxialUniformLoadFixedEnd(3, L, c, m); }, {-7.5, 0, 0, -7.5, 0, 0}},
      {"axial point load at 2 of 5: -Pb/L, -Pa/L",
       [&](int c, int m) { return AxialPointLoadFixedEnd(10, 2, 3, L, c, m); }, {-6, 0, 0, -4, 0, 0}},
      {"axial partial over the whole member = axial uniform",
       [&](int c, int m) { return AxialPartialLoadFixedEnd(3, 0, L, L, c, m); }, {-7.5, 0, 0, -7.5, 0, 0}},
      {"temperature: alpha dT E A", [&](int c, int m) { return TemperatureFixedEnd(1e-5, 20, 2.5e7, 0.5, c, m); },
       {2500, 0, 0, -2500, 0, 0}},
  };
  for (const Row& r : rows) ExpectForces(FixedEnd(r.routine), r.expected, 1e-12, r.what);

  // w1 = w2 = -3 gives exactly the negated result of 3.
  EndForces plus = FixedEnd([](int c, int m) { return TrapezoidLoadFixedEnd(3, 3, 1, 2, L, c, m); });
  EndForces minus = FixedEnd([](int c, int m) { return TrapezoidLoadFixedEnd(-3, -3, 1, 2, L, c, m); });
  for (int k = 0; k < 6; ++k) EXPECT_EQ(minus[k], -plus[k]);
}

TEST_F(MemberLoadsTest, FixedEndForcesSatisfyStatics) {
  // Transverse: Q1 + Q2 = W and M1 + M2 + Q2 L = W xc (moments about node 1, the load of
  // resultant W at xc acting in -y).  Moment M (clockwise): Q1 + Q2 = 0, M1 + M2 + Q2 L = M.
  // Axial (resultant F in +x): N1 + N2 = -F.
  struct Row { const char* what; Routine routine; double W, xc, M, F; } rows[] = {
      {"point 7 at 1.5", [](int c, int m) { return PointLoadFixedEnd(7, 1.5, 3.5, L, c, m); }, 7, 1.5, 0, 0},
      {"uniform 4", [](int c, int m) { return UniformLoadFixedEnd(4, L, c, m); }, 20, 2.5, 0, 0},
      {"partial 4 on 1..3", [](int c, int m) { return PartialUniformLoadFixedEnd(4, 1, 3, L, c, m); }, 8, 2, 0, 0},
      {"rising 6 on 1..4", [](int c, int m) { return RisingTriangleLoadFixedEnd(6, 1, 4, L, c, m); }, 9, 3, 0, 0},
      {"falling 6 on 1..4", [](int c, int m) { return FallingTriangleLoadFixedEnd(6, 1, 4, L, c, m); }, 9, 2, 0, 0},
      // 2..8 on 0.5..3.5: uniform 2 (W 6 at 2) + rising 6 (W 9 at 2.5): W 15, xc 35.5/15.
      {"trapezoid 2..8 on 0.5..3.5",
       [](int c, int m) { return TrapezoidLoadFixedEnd(2, 8, 0.5, 3, L, c, m); }, 15, 34.5 / 15, 0, 0},
      // 4..-2 on 1..4: falling 4 (W 6 at 2) + rising -2 (W -3 at 3): W 3, xc (12 - 9)/3 = 1.
      {"trapezoid 4..-2 on 1..4 (opposite signs)",
       [](int c, int m) { return TrapezoidLoadFixedEnd(4, -2, 1, 3, L, c, m); }, 3, 1, 0, 0},
      {"clockwise moment 6 at 1.2", [](int c, int m) { return MomentLoadFixedEnd(6, 1.2, L, c, m); }, 0, 0, 6, 0},
      {"axial point 10 at 2", [](int c, int m) { return AxialPointLoadFixedEnd(10, 2, 3, L, c, m); }, 0, 0, 0, 10},
      {"axial 3 on 1..4", [](int c, int m) { return AxialPartialLoadFixedEnd(3, 1, 4, L, c, m); }, 0, 0, 0, 9},
      {"axial uniform 3", [](int c, int m) { return AxialUniformLoadFixedEnd(3, L, c, m); }, 0, 0, 0, 15},
      {"temperature", [](int c, int m) { return TemperatureFixedEnd(1e-5, 20, 2.5e7, 0.5, c, m); }, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    EndForces f = FixedEnd(r.routine);
    EXPECT_NEAR(f[1] + f[4], r.W, 1e-12) << r.what;
    EXPECT_NEAR(f[2] + f[5] + f[4] * L, r.W * r.xc + r.M, 1e-12) << r.what;
    EXPECT_NEAR(f[0] + f[3], -r.F, 1e-12) << r.what;
  }
}

TEST_F(MemberLoadsTest, DistributedLoadsAreTheIntegralOfPointLoads) {
  struct Row { const char* what; Routine routine; double x1, x2; std::function<double(double)> q; } rows[] = {
      {"partial uniform 4 on 1..3", [](int c, int m) { return PartialUniformLoadFixedEnd(4, 1, 3, L, c, m); },
       1, 3, [](double) { return 4.0; }},
      {"rising 6 on 1..4", [](int c, int m) { return RisingTriangleLoadFixedEnd(6, 1, 4, L, c, m); },
       1, 4, [](double x) { return 6 * (x - 1) / 3; }},
      {"falling 6 on 0.5..5", [](int c, int m) { return FallingTriangleLoadFixedEnd(6, 0.5, 5, L, c, m); },
       0.5, 5, [](double x) { return 6 * (5 - x) / 4.5; }},
      {"trapezoid -2..-7 on 1..4", [](int c, int m) { return TrapezoidLoadFixedEnd(-2, -7, 1, 3, L, c, m); },
       1, 4, [](double x) { return -2 - 5 * (x - 1) / 3; }},
      {"trapezoid 3..-5 on 0..5", [](int c, int m) { return TrapezoidLoadFixedEnd(3, -5, 0, 5, L, c, m); },
       0, 5, [](double x) { return 3 - 8 * x / 5; }},
      {"trapezoid -4..1 on 2..3", [](int c, int m) { return TrapezoidLoadFixedEnd(-4, 1, 2, 1, L, c, m); },
       2, 3, [](double x) { return -4 + 5 * (x - 2); }},
  };
  for (const Row& r : rows)
    ExpectForces(FixedEnd(r.routine), IntegratePointLoads(r.x1, r.x2, L, r.q), 1e-11, r.what);

  // A clockwise moment M at a is the limit of a couple: P = M/e down at a + e/2 and up at
  // a - e/2 (central difference of the point-load forces in a).
  const double M = 6, a = 1.7, e = 1e-4;
  EndForces right = FixedEnd([&](int c, int m) { return PointLoadFixedEnd(M / e, a + e / 2, L - a - e / 2, L, c, m); });
  EndForces left = FixedEnd([&](int c, int m) { return PointLoadFixedEnd(M / e, a - e / 2, L - a + e / 2, L, c, m); });
  EndForces couple;
  for (int k = 0; k < 6; ++k) couple[k] = right[k] - left[k];
  ExpectForces(FixedEnd([&](int c, int m) { return MomentLoadFixedEnd(M, a, L, c, m); }), couple, 1e-6,
               "moment as a couple");
}

// On a member on an elastic foundation a piece shorter than 0.0001 m acts as its resultant,
// as on an ordinary member: a 0.05 mm piece of 100 kN/m is 0.005 kN at its middle, not a point
// load of 100 kN.  The forces stay continuous as a piece grows past the 0.0001 at which the
// exact Winkler integration takes over (0.0099 kN and 0.0101 kN), and a piece of length 0 is
// still the point load of its first intensity.
TEST_F(MemberLoadsTest, FoundationLoadsTakeAShortPieceAsItsResultant) {
  const double lambda = 0.05;  // ks / EI, 1/m^4
  auto foundation = [&](double w1, double w2, double start, double length) {
    return FixedEnd([&](int c, int m) { return FoundationTrapezoidLoadFixedEnd(w1, w2, start, length, L, lambda, c, m); });
  };
  auto point = [&](double P, double a) {
    return FixedEnd([&](int c, int m) { return FoundationPointLoadFixedEnd(P, a, L, lambda, c, m); });
  };
  ExpectForces(foundation(100, 100, 2, 0.00005), point(0.005, 2.000025), 1e-15, "0.05 mm of 100 kN/m");
  ExpectForces(foundation(4, 9, 2, 0.00005), point(6.5 * 0.00005, 2.000025), 1e-15, "0.05 mm of 4..9 kN/m");
  ExpectForces(foundation(4, 9, 2, 0.0), point(4, 2), 1e-15, "length 0 is the point load w1");
  const EndForces below = foundation(100, 100, 2, 0.000099), above = foundation(100, 100, 2, 0.000101);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(below[k], above[k], 1e-3) << "entry " << k;
  EXPECT_GT(std::fabs(below[1]), 1e-3);  // the load is there, not lost
  EXPECT_LT(std::fabs(below[1] + below[4]), 0.0099 + 1e-9);  // the ends carry at most the load
}

TEST_F(MemberLoadsTest, NonPositiveLengthAndUnknownMembersAddNothing) {
  int result = -1;
  EndForces f = FixedEnd([](int c, int m) { return PointLoadFixedEnd(5, 1, 1, 0, c, m); }, &result);
  EXPECT_EQ(result, MemberLengthNotPositive);
  EXPECT_EQ(f, EndForces{});
  f = FixedEnd([](int c, int m) { return PartialUniformLoadFixedEnd(5, 0, 1, -2, c, m); }, &result);
  EXPECT_EQ(result, MemberLengthNotPositive);
  EXPECT_EQ(f, EndForces{});
  f = FixedEnd([](int c, int m) { return MomentLoadFixedEnd(5, 0, 0, c, m); }, &result);
  EXPECT_EQ(result, MemberLengthNotPositive);

  EXPECT_EQ(PointLoadFixedEnd(5, 1, 1, 2, 25, 0), MemberLoadOutOfRange);
  EXPECT_EQ(PointLoadFixedEnd(5, 1, 1, 2, -2, 0), MemberLoadOutOfRange);
  EXPECT_EQ(UniformLoadFixedEnd(5, 2, 0, 44), MemberLoadOutOfRange);
  EXPECT_EQ(UniformLoadFixedEnd(5, 2, 3, 43), 0);
  EXPECT_EQ(MemberLoad[3][43][2], 5.0);  // Qi = wL/2, stored at position 2
  EXPECT_EQ(UniformLoadFixedEnd(5, 2, 3, 43), 0);
  EXPECT_EQ(MemberLoad[3][43][2], 10.0);  // loads add up
}

TEST_F(MemberLoadsTest, SectionRoutinesAtTheirEdges) {
  EXPECT_EQ(PointLoadShearAt(2, 5, 2), 0);      // strictly beyond x1 only
  EXPECT_EQ(PointLoadShearAt(2.000001, 5, 2), 5);
  EXPECT_EQ(PointLoadMomentAt(2, 5, 2, 3, L), 0);  // no lever arm
  EXPECT_DOUBLE_EQ(PointLoadMomentAt(4, 5, 2, 3, L), 10);
  EXPECT_DOUBLE_EQ(UniformLoadMomentAt(3, 4, 1, 4, L), 4 * 2 * 2 / 2.0);         // w s^2/2
  EXPECT_DOUBLE_EQ(RisingTriangleMomentAt(4.5, 6, 1, 4, L), 9 * (4.5 - 3));       // W (x - xc)
  EXPECT_DOUBLE_EQ(FallingTriangleMomentAt(4.5, 6, 1, 4, L), 9 * (4.5 - 2));
  // Just beyond a trapezoid 2..8 on 0.5..3.5: the whole load 15 and its moment about x
  // (centroid 34.5/15).
  EXPECT_DOUBLE_EQ(TrapezoidShearAt(3.6, 2, 8, 0.5, 3.5, L), 15);
  EXPECT_NEAR(TrapezoidMomentAt(3.6, 2, 8, 0.5, 3.5, L), 15 * 3.6 - 34.5, 1e-12);
  EXPECT_NEAR(TrapezoidMomentAt(3.6, -2, -8, 0.5, 3.5, L), -(15 * 3.6 - 34.5), 1e-12);
  // A stretch of no length is the point load w1; a very short one its resultant
  // (7 + 1)/2 x 0.00005 = 0.0002 at its middle 2.000025.
  EXPECT_EQ(TrapezoidShearAt(3, 7, 1, 2, 2, L), 7);
  EXPECT_DOUBLE_EQ(TrapezoidMomentAt(3, 7, 1, 2, 2, L), 7);
  EXPECT_NEAR(TrapezoidShearAt(3, 7, 1, 2, 2.00005, L), 0.0002, 1e-15);
  EXPECT_NEAR(TrapezoidMomentAt(3, 7, 1, 2, 2.00005, L), 0.0002 * (3 - 2.000025), 1e-15);
}

TEST_F(MemberLoadsTest, SectionForcesAgreeWithFixedEndForces) {
  // For every trapezoid: the shear is the slope of the moment, and the moment from the left
  // end, -M1 + Q1 x - TrapezoidMomentAt, reaches M2 at x = L.
  struct Row { double w1, w2, x1, x2; } rows[] = {
      {2, 8, 0.5, 3.5}, {8, 2, 0.5, 3.5}, {-3, -1, 1, 4}, {4, -2, 1, 4}, {-4, 1, 0, 5}, {0, -6, 2, 5}};
  for (const Row& r : rows) {
    EndForces f = FixedEnd([&](int c, int m) { return TrapezoidLoadFixedEnd(r.w1, r.w2, r.x1, r.x2 - r.x1, L, c, m); });
    double atEnd = -f[2] + f[1] * L - TrapezoidMomentAt(L, r.w1, r.w2, r.x1, r.x2, L);
    EXPECT_NEAR(atEnd, f[5], 1e-12) << r.w1 << ".." << r.w2;
    for (double x : {0.7, 1.9, 2.5, 3.3, 4.6}) {
      const double h = 1e-6;
      double slope = (TrapezoidMomentAt(x + h, r.w1, r.w2, r.x1, r.x2, L) -
                      TrapezoidMomentAt(x - h, r.w1, r.w2, r.x1, r.x2, L)) / (2 * h);
      EXPECT_NEAR(slope, TrapezoidShearAt(x, r.w1, r.w2, r.x1, r.x2, L), 1e-6)
          << r.w1 << ".." << r.w2 << " at " << x;
    }
  }
}

namespace {

// A cantilever L = 2 clamped at x = 0 (EI = 1000 * 0.01 = 10) with one member-load line.
std::string CantileverWith(const EndForces& f) {
  return Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 0, 2, 0) + Member(1, 1, 2, 0, 1000, 1, 0.01) +
         CaseHeader(1, 0, 1) + MemberLoadLine(1, 1, f) + EndMarker();
}

}  // namespace

TEST_F(MemberLoadsTest, MomentLoadsActInTheirNamedSense) {
  // A counter-clockwise ("左廻り") moment of 5 at a = 1 is passed as -5.  Beam theory: the
  // tip turns by M a/EI = +0.5 (counter-clockwise) and rises by M a^2/(2EI) + 0.5 (L - a)
  // = 0.75; the clamp holds it with a clockwise -5.  The node-load test of the solver shows
  // the same sense for a joint moment.
  EndForces ccw = FixedEnd([](int c, int m) { return MomentLoadFixedEnd(-5, 1, 2, c, m); });
  SolverRun run = Solve(CantileverWith(ccw), 1);
  ASSERT_EQ(run.Result, SolverOk);
  EXPECT_NEAR(Displacement(2, 2), 0.5, 1e-12);
  EXPECT_NEAR(Displacement(2, 1), 0.75, 1e-12);
  EXPECT_NEAR(run.Cases[0].Members[0][2], -5, 1e-12);

  // Clockwise ("右廻り") 5, passed as +5: everything mirrored.
  EndForces cw = FixedEnd([](int c, int m) { return MomentLoadFixedEnd(5, 1, 2, c, m); });
  run = Solve(CantileverWith(cw), 1);
  ASSERT_EQ(run.Result, SolverOk);
  EXPECT_NEAR(Displacement(2, 2), -0.5, 1e-12);
  EXPECT_NEAR(Displacement(2, 1), -0.75, 1e-12);
}

TEST_F(MemberLoadsTest, ProppedCantileverThroughAMemberLoad) {
  // One member L = 4, clamped at 0, roller (y held) at 4, P = 16 at mid-span given as its
  // fixed-end forces: clamp moment 3PL/16 = 12, clamp shear 11P/16 = 11, prop 5P/16 = 5.
  EndForces f = FixedEnd([](int c, int m) { return PointLoadFixedEnd(16, 2, 2, 4, c, m); });
  std::string text = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 3, 4, 0, 0.0) +
                     Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01) + CaseHeader(1, 0, 1) + MemberLoadLine(1, 1, f) +
                     EndMarker();
  SolverRun run = Solve(text, 1);
  ASSERT_EQ(run.Result, SolverOk);
  ExpectForces(run.Cases[0].Members[0], {0, 11, 12, 0, 5, 0}, 1e-9, "propped cantilever");
}
