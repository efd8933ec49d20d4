// The plane-frame solver against closed-form frame and beam results.  Every model is a
// hand-written "frame.in"; end forces are those the nodes exert on the member ends, in member
// axes (N1, Q1, M1, N2, Q2, M2), moments counter-clockwise positive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/solver/SolverTestSupport.h"
#include "calc/solver/SolverFiles.h"

using namespace vek;
using namespace vek::test;

namespace {

class FrameSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveFile(InputPath());
    RemoveFile(OutputPath());
  }
  void TearDown() override { SetUp(); }
};

constexpr double E = 2.5e7, A = 0.5;

}  // namespace

TEST_F(FrameSolverTest, ClampedBeamOfTwoMembersUnderUniformLoad) {
  // Span 6 clamped at both ends, w = 10 on both halves (L = 3: fixed-end Q = wL/2 = 15,
  // M = wL^2/12 = 7.5).  Whole beam: end moment w 6^2/12 = 30, end shear 30, mid-span
  // moment w 6^2/24 = 15 (sagging), no shear at mid-span.
  std::string text = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 0, 3, 0) + Node(3, 1, 6, 0) +
                     Member(1, 1, 2, 0, E, A, 0.01) + Member(2, 2, 3, 0, E, A, 0.01) +
                     CaseHeader(1, 0, 2) + MemberLoadLine(1, 1, {0, 15, 7.5, 0, 15, -7.5}) +
                     MemberLoadLine(1, 2, {0, 15, 7.5, 0, 15, -7.5}) + EndMarker();
  SolverRun run = Solve(text, 2);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 1u);
  ExpectForces(run.Cases[0].Members[0], {0, 30, 30, 0, 0, 15}, 1e-9, "left half");
  ExpectForces(run.Cases[0].Members[1], {0, 0, -15, 0, 30, -30}, 1e-9, "right half");
}

TEST_F(FrameSolverTest, ProppedCantileverUnderMidSpanPointLoad) {
  // Clamped at x = 0, roller (direction 0.0: y held) at x = L = 4, P = 16 at mid-span.
  // Prop 5P/16 = 5, clamp 11P/16 = 11, clamp moment 3PL/16 = 12, mid-span moment
  // 5P/16 * L/2 = 10.  Case 2 adds loads on held dofs (Fy at both supports, M at the
  // clamp), which must change nothing.
  std::string model = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 0, 2, 0) + Node(3, 3, 4, 0, 0.0) +
                      Member(1, 1, 2, 0, E, A, 0.01) + Member(2, 2, 3, 0, E, A, 0.01);
  std::string loads = CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, -16, 0) + CaseHeader(2, 3, 0) +
                      JointLoadLine(2, 1, 50, -70, 9) + JointLoadLine(2, 2, 0, -16, 0) +
                      JointLoadLine(2, 3, 0, -100, 0) + EndMarker();
  SolverRun run = Solve(model + loads, 2);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 2u);
  for (const SolverCase& c : run.Cases) {
    ExpectForces(c.Members[0], {0, 11, 12, 0, -11, 10}, 1e-9, "clamped half");
    ExpectForces(c.Members[1], {0, -5, -10, 0, 5, 0}, 1e-9, "propped half");
  }
}

namespace {

// Closed single-cell ring, axis width L = 6, height H = 4, slabs I1 = 0.02, walls I2 = 0.01:
// 1 (0,0) PIN, 2 (6,0) ROL holding y, 3 (6,4), 4 (0,4); members 1: 1->2 bottom slab,
// 2: 2->3 right wall, 3: 4->3 top slab, 4: 1->4 left wall.  Loads are self-equilibrated, so
// the supports carry nothing.
std::string RingModel() {
  return Header(4, 4) + Node(1, 2, 0, 0) + Node(2, 3, 6, 0, 0.0) + Node(3, 0, 6, 4) +
         Node(4, 0, 0, 4) + Member(1, 1, 2, 0, E, A, 0.02) + Member(2, 2, 3, 0, E, A, 0.01) +
         Member(3, 4, 3, 0, E, A, 0.02) + Member(4, 1, 4, 0, E, A, 0.01);
}

}  // namespace

TEST_F(FrameSolverTest, ClosedRingCornerMoments) {
  // Case 1: q = 10 down on the top slab and up on the bottom slab (fixed-end wL/2 = 30,
  // wL^2/12 = 30).  Slope-deflection with double symmetry: slab end M = qL^2/12 - 2 E I1 th/L,
  // wall end M = 2 E I2 th/H, so the corner moment is (qL^2/12)/(1 + H I1/(L I2))
  // = 30/(1 + 4*0.02/(6*0.01)) = 90/7.  The walls carry qL/2 = 30 in compression and, bent
  // by equal end moments, no shear, so the slabs carry no axial force.
  // Case 2: p = 10 inward on both walls (fixed-end pH/2 = 20, pH^2/12 = 40/3).  The same
  // argument with the roles swapped gives (pH^2/12)/(1 + L I2/(H I1))
  // = (40/3)/(1 + 6*0.01/(4*0.02)) = 160/21; the slabs carry pH/2 = 20 in compression.
  // At every corner the slab end moment balances the wall's (node equilibrium).
  const double F = 40.0 / 3.0;
  std::string loads = CaseHeader(1, 0, 2) + MemberLoadLine(1, 1, {0, -30, -30, 0, -30, 30}) +
                      MemberLoadLine(1, 3, {0, 30, 30, 0, 30, -30}) + CaseHeader(2, 0, 2) +
                      MemberLoadLine(2, 4, {0, 20, F, 0, 20, -F}) +
                      MemberLoadLine(2, 2, {0, -20, -F, 0, -20, F}) + EndMarker();
  SolverRun run = Solve(RingModel() + loads, 4);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 2u);
  const double M = 90.0 / 7.0, P = 160.0 / 21.0;
  const EndForces expected[2][4] = {
      // bottom slab, right wall, top slab, left wall
      {{0, -30, -M, 0, -30, M}, {30, 0, -M, -30, 0, M}, {0, 30, M, 0, 30, -M}, {30, 0, M, -30, 0, -M}},
      {{20, 0, -P, -20, 0, P}, {0, -20, -P, 0, -20, P}, {20, 0, P, -20, 0, -P}, {0, 20, P, 0, 20, -P}},
  };
  for (int c = 0; c < 2; ++c)
    for (int m = 0; m < 4; ++m) {
      SCOPED_TRACE(testing::Message() << "case " << c + 1 << ", member " << m + 1);
      ExpectForces(run.Cases[c].Members[m], expected[c][m], 1e-8, "ring");
    }
}

TEST_F(FrameSolverTest, InclinedRollerCarriesItsReactionNormalToTheRollingDirection) {
  // Beam L = 4, pinned at x = 0, inclined roller with s = 0.6 at x = 4: it rolls along
  // (0.8, 0.6) and pushes with R along the normal (-0.6, 0.8).  Loads: P = 8 down at
  // mid-span, and (0.64, 0.48) = 0.8 (0.8, 0.6) on the roller along its rolling direction.
  // Moments about the pin: 0.8 R * 4 + 0.48 * 4 - 8 * 2 = 0, R = 4.4; pin reactions
  // Hx = 0.6 R - 0.64 = 2 (the beam's compression) and Hy = 8 - 0.8 R - 0.48 = 4; mid-span
  // moment Hy * 2 = 8.  The roller node moves with the shortening 2 L/(EA) along x and by
  // 0.6/0.8 of that along y.  Case 2 repeats case 1.
  std::string model = Header(3, 2) + Node(1, 2, 0, 0) + Node(2, 0, 2, 0) + Node(3, 3, 4, 0, 0.6) +
                      Member(1, 1, 2, 0, E, A, 0.01) + Member(2, 2, 3, 0, E, A, 0.01);
  auto loadCase = [](int c) {
    return CaseHeader(c, 2, 0) + JointLoadLine(c, 2, 0, -8, 0) + JointLoadLine(c, 3, 0.64, 0.48, 0);
  };
  SolverRun run = Solve(model + loadCase(1) + loadCase(2) + EndMarker(), 2);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 2u);
  const double N = 2.0;
  ExpectForces(run.Cases[0].Members[0], {N, 4, 0, -N, -4, 8}, 1e-9, "left half");
  ExpectForces(run.Cases[0].Members[1], {N, -4, -8, -N, 4, 0}, 1e-9, "right half");
  EXPECT_EQ(run.Cases[0].Members, run.Cases[1].Members);  // first and later case agree

  const double dx = -N * 4 / (E * A);
  EXPECT_NEAR(Displacement(3, 0), dx, 1e-15);
  EXPECT_NEAR(Displacement(3, 1), 0.75 * dx, 1e-15);
}

TEST_F(FrameSolverTest, RollerWithDirectionOneHoldsOnlyX) {
  // Column from (0,0), pinned, to (0,4) on a roller with direction 1.0 (rolls along y, x
  // held); Fx = 8 at (0,2).  The roller also gets Fx = 100, which its support takes, and
  // Fy = -10, which the column carries in compression.  Simply supported: 4 at each end,
  // moment 4 * 2 = 8 at mid-height.  Member axes: local x up, local y toward global -x.
  std::string text = Header(3, 2) + Node(1, 2, 0, 0) + Node(2, 0, 0, 2) + Node(3, 3, 0, 4, 1.0) +
                     Member(1, 1, 2, 0, E, A, 0.01) + Member(2, 2, 3, 0, E, A, 0.01) +
                     CaseHeader(1, 2, 0) + JointLoadLine(1, 2, 8, 0, 0) +
                     JointLoadLine(1, 3, 100, -10, 0) + EndMarker();
  SolverRun run = Solve(text, 2);
  ASSERT_EQ(run.Result, SolverOk);
  ExpectForces(run.Cases[0].Members[0], {10, 4, 0, -10, -4, 8}, 1e-9, "lower half");
  ExpectForces(run.Cases[0].Members[1], {10, -4, -8, -10, 4, 0}, 1e-9, "upper half");
  EXPECT_EQ(Displacement(3, 0), 0.0);
  EXPECT_NEAR(Displacement(3, 1), -10 * 4 / (E * A), 1e-15);  // shortening N L/(EA)
}

TEST_F(FrameSolverTest, BeamOnTwoSpringsSettlesByReactionOverStiffness) {
  // Beam from x = 0 to 6 on springs (kx = 2000, ky = 1000) at both ends, P = 30 at x = 2:
  // reactions P*4/6 = 20 and P*2/6 = 10, settlements R/k = 0.02 and 0.01.
  std::string text = Header(5, 4) + Node(1, 0, 0, 0) + Node(2, 0, 2, 0) + Node(3, 0, 6, 0) +
                     SpringNode(4, 0, 2000, 1000) + SpringNode(5, 6, 2000, 1000) +
                     Member(1, 1, 2, 0, E, A, 0.01) + Member(2, 2, 3, 0, E, A, 0.01) +
                     Member(3, 1, 4, 5, 0, 0, 0) + Member(4, 3, 5, 5, 0, 0, 0) +
                     CaseHeader(1, 3, 2) + JointLoadLine(1, 1, 0, 0, 0) + JointLoadLine(1, 2, 0, -30, 0) +
                     JointLoadLine(1, 3, 0, 0, 0) + MemberLoadLine(1, 1, {0, 0, 0, 0, 0, 0}) +
                     MemberLoadLine(1, 2, {0, 0, 0, 0, 0, 0}) + EndMarker();
  SolverRun run = Solve(text, 4);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 1u);
  EXPECT_NEAR(Displacement(1, 1), -0.02, 1e-12);
  EXPECT_NEAR(Displacement(3, 1), -0.01, 1e-12);
  // Spring lines: -(dx) kx and -(dy) ky, printed with six digits.
  EXPECT_NEAR(run.Cases[0].Members[2][0], 0, 1e-9);
  EXPECT_NEAR(run.Cases[0].Members[2][1], 20, 1e-4);
  EXPECT_NEAR(run.Cases[0].Members[3][1], 10, 1e-4);
  // The beam: end shears 20 and 10, moment under the load 20 * 2 = 40.
  ExpectForces(run.Cases[0].Members[0], {0, 20, 0, 0, -20, 40}, 1e-6, "left part");
  ExpectForces(run.Cases[0].Members[1], {0, -10, -40, 0, 10, 0}, 1e-6, "right part");
}

TEST_F(FrameSolverTest, LongBeamOnWinklerFoundationUnderCentralPointLoad) {
  // 78 members of 0.25 (length 19.5) on ground springs ks = 4, EI = 1000 * 0.001 = 1:
  // beta = (ks/(4 EI))^(1/4) = 1, so the beam is 9.75/beta long on each side of the load.
  // Infinite beam under P = 10: deflection P beta/(2 ks) = 1.25, moment P/(4 beta) = 2.5.
  const int members = 78, centre = 40;
  std::string text = Header(members + 1, members);
  for (int n = 1; n <= members + 1; ++n)
    text += Node(n, n == centre ? 3 : 0, 0.25 * (n - 1), 0, n == centre ? 1.0 : 0.0);
  for (int m = 1; m <= members; ++m) text += FoundationMember(m, m, m + 1, 1000, 1, 0.001, 4);
  text += CaseHeader(1, 1, 0) + JointLoadLine(1, centre, 0, -10, 0) + EndMarker();
  SolverRun run = Solve(text, members);
  ASSERT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 1u);
  EXPECT_NEAR(Displacement(centre, 1), -1.25, 1.25e-4);  // 1e-4 relative: element and length effects
  EXPECT_NEAR(run.Cases[0].Members[centre - 2][5], 2.5, 2.5e-4);   // sagging at the load
  EXPECT_NEAR(run.Cases[0].Members[centre - 1][2], -2.5, 2.5e-4);
  EXPECT_NEAR(run.Cases[0].Members[centre - 2][4], -5, 1e-9);      // P/2 into each side
}

// A very stiff beam on a very soft foundation is no mechanism: a stiffness many orders below
// the bending terms (here ks L = 1 against 12EI/L^3 = 1.2e11, as rigid zones on soft ground
// give) is still a stiffness.  Under a uniform load w the beam settles as a whole by w/ks
// (ground pressure ks v = w everywhere), turns nowhere and carries no force.
TEST_F(FrameSolverTest, StiffBeamOnSoftFoundationSettlesByLoadOverModulus) {
  const double w = 1.0, ks = 1.0, L = 1.0;
  // EI = 1e7 x 1e3 = 1e10; fixed-end forces of w: wL/2 and wL^2/12.
  std::string text = Header(2, 1) + Node(1, 3, 0, 0, 1.0) + Node(2, 0, L, 0) +
                     FoundationMember(1, 1, 2, 1e7, 1, 1e3, ks) + CaseHeader(1, 0, 1) +
                     MemberLoadLine(1, 1, {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12}) +
                     EndMarker();
  SolverRun run = Solve(text, 1);
  ASSERT_EQ(run.Result, SolverOk);
  EXPECT_NEAR(Displacement(1, 1), -w / ks, 1e-6);
  EXPECT_NEAR(Displacement(2, 1), -w / ks, 1e-6);
  EXPECT_NEAR(Displacement(1, 2), 0.0, 1e-6);
  EXPECT_NEAR(Displacement(2, 2), 0.0, 1e-6);
  ASSERT_EQ(run.Cases.size(), 1u);
  ExpectForces(run.Cases[0].Members[0], {0, 0, 0, 0, 0, 0}, 1e-4, "beam");
}

TEST_F(FrameSolverTest, CounterClockwiseNodeMomentTurnsTheNodeCounterClockwise) {
  // Cantilever L = 2 clamped at x = 0, EI = 1000 * 0.01 = 10, M = 5 counter-clockwise at
  // the tip: tip rotation ML/EI = +1 (counter-clockwise), tip deflection ML^2/(2EI) = +1
  // (upward); the clamp holds it with -5, the tip node turns the member end with +5.
  std::string text = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 0, 2, 0) +
                     Member(1, 1, 2, 0, 1000, 1, 0.01) + CaseHeader(1, 1, 0) +
                     JointLoadLine(1, 2, 0, 0, 5) + EndMarker();
  SolverRun run = Solve(text, 1);
  ASSERT_EQ(run.Result, SolverOk);
  EXPECT_NEAR(Displacement(2, 2), 1.0, 1e-12);
  EXPECT_NEAR(Displacement(2, 1), 1.0, 1e-12);
  ExpectForces(run.Cases[0].Members[0], {0, 0, -5, 0, 0, 5}, 1e-12, "cantilever");
}

namespace {

// Two pin-ended bars from pins at (0,0) and (4,0) to the apex (2,1): no member resists the
// rotation of any of the three nodes.
std::string PinJointedTriangle() {
  return Header(3, 2) + Node(1, 2, 0, 0) + Node(2, 0, 2, 1) + Node(3, 2, 4, 0) +
         Member(1, 1, 2, 3, E, A, 0.01) + Member(2, 2, 3, 3, E, A, 0.01);
}

// A straight beam of 20 members of 0.5 on ground springs (ks = 5e4), E I = 2.5e7 * 0.01,
// with a vertical load at every node; `support` is the support code of node 1 (a roller
// with direction 1.0 holds x there) or 0 for no support at all.
std::string BeamOnGroundSprings(int support) {
  std::string s = Header(21, 20);
  for (int n = 1; n <= 21; ++n) s += Node(n, n == 1 ? support : 0, 0.5 * (n - 1), 0, n == 1 ? 1.0 : 0.0);
  for (int m = 1; m <= 20; ++m) s += FoundationMember(m, m, m + 1, E, A, 0.01, 5e4);
  s += CaseHeader(1, 21, 0);
  for (int n = 1; n <= 21; ++n) s += JointLoadLine(1, n, 0, n % 3 == 0 ? -30 : -10, 0);
  return s + EndMarker();
}

}  // namespace

TEST_F(FrameSolverTest, ModesThatNoLoadMovesAreHeld) {
  // A beam on ground springs has no horizontal support, but its vertical loads leave the
  // free horizontal motion at rest: it solves exactly as with a roller holding x.
  SolverRun free = Solve(BeamOnGroundSprings(0), 20);
  SolverRun held = Solve(BeamOnGroundSprings(3), 20);
  EXPECT_EQ(free.Result, SolverOk);
  EXPECT_EQ(held.Result, SolverOk);
  EXPECT_EQ(free.Output, held.Output);
  // Node equilibrium at the free ends: each end node passes its own load (10 at node 1,
  // 30 at node 21) into its one member, with no moment and no axial force.
  ASSERT_EQ(free.Cases.size(), 1u);
  const EndForces& first = free.Cases[0].Members[0];
  const EndForces& last = free.Cases[0].Members[19];
  EXPECT_EQ(first[0], 0.0);
  EXPECT_NEAR(first[1], -10, 1e-9);
  EXPECT_NEAR(first[2], 0, 1e-9);
  EXPECT_EQ(last[3], 0.0);
  EXPECT_NEAR(last[4], -30, 1e-9);
  EXPECT_NEAR(last[5], 0, 1e-9);

  // Pin-ended bars: the node rotations have no stiffness and no moment acts on them.  The
  // apex load 1 splits into two bars at slope 1/2: 2 N sin(a) = 1, sin(a) = 1/sqrt(5),
  // N = sqrt(5)/2 in compression.
  SolverRun truss = Solve(PinJointedTriangle() + CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, -1, 0) +
                              EndMarker(), 2);
  ASSERT_EQ(truss.Result, SolverOk);
  const double N = std::sqrt(5.0) / 2;
  ExpectForces(truss.Cases[0].Members[0], {N, 0, 0, -N, 0, 0}, 1e-12, "left bar");
  ExpectForces(truss.Cases[0].Members[1], {N, 0, 0, -N, 0, 0}, 1e-12, "right bar");

  // The same truss with a moment on the apex in case 2: case 1 is written, case 2 is not.
  SolverRun second = Solve(PinJointedTriangle() + CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, -1, 0) +
                               CaseHeader(2, 1, 0) + JointLoadLine(2, 2, 0, -1, 0.5) + EndMarker(), 2);
  EXPECT_EQ(second.Result, SolverSingularMatrix);
  EXPECT_EQ(second.Cases.size(), 1u);
  EXPECT_FALSE(second.Ended);
}

TEST_F(FrameSolverTest, MechanismsAreRefusedWith915AndNoResults) {
  struct Row { const char* what; std::string text; int members; } rows[] = {
      {"a node no member reaches",
       Header(3, 1) + Node(1, 1, 0, 0) + Node(2, 1, 6, 0) + Node(3, 0, 9, 0) +
           Member(1, 1, 2, 0, E, A, 0.01) + CaseHeader(1, 1, 0) + JointLoadLine(1, 3, 0, -1, 0) +
           EndMarker(),
       1},
      {"a portal on pin-ended columns sways",
       Header(4, 3) + Node(1, 1, 0, 0) + Node(2, 1, 4, 0) + Node(3, 0, 4, 3) + Node(4, 0, 0, 3) +
           Member(1, 1, 4, 3, E, A, 0.01) + Member(2, 2, 3, 3, E, A, 0.01) +
           Member(3, 4, 3, 0, E, A, 0.01) + CaseHeader(1, 1, 0) + JointLoadLine(1, 4, 1, 0, 0) +
           EndMarker(),
       3},
      {"a moment on a node that only pin-ended bars reach",
       PinJointedTriangle() + CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, -1, 0.5) + EndMarker(), 2},
  };
  for (const Row& r : rows) {
    SolverRun run = Solve(r.text, r.members);
    EXPECT_EQ(run.Result, SolverSingularMatrix) << r.what;
    EXPECT_EQ(run.Output, "") << r.what;
  }
}

TEST_F(FrameSolverTest, InvertMatrixOnHandCases) {
  // [[4, 7], [2, 6]]^-1 = [[0.6, -0.7], [-0.2, 0.4]] (determinant 10), stride 3.
  double a[9] = {4, 7, 99, 2, 6, 99, 99, 99, 99};
  ASSERT_EQ(InvertMatrix(a, 2, 3), 0);
  EXPECT_NEAR(a[0], 0.6, 1e-15);
  EXPECT_NEAR(a[1], -0.7, 1e-15);
  EXPECT_NEAR(a[3], -0.2, 1e-15);
  EXPECT_NEAR(a[4], 0.4, 1e-15);
  EXPECT_EQ(a[2], 99);  // outside the block: untouched

  double singular[4] = {1, 2, 2, 4};  // second row twice the first
  EXPECT_EQ(InvertMatrix(singular, 2, 2), SolverSingularMatrix);
  double zeroPivot[4] = {0, 1, 1, 0};  // regular, but needs the row exchange we never do
  EXPECT_EQ(InvertMatrix(zeroPivot, 2, 2), SolverSingularMatrix);
}

// The pivot test is relative: a matrix scaled as a whole by 1e-200 inverts as before, but a
// row whose stiffness is 1e-31 of the rest is a vanishing stiffness, however well it
// compares with its own diagonal, and so is a pivot whose reciprocal overflows.
TEST_F(FrameSolverTest, PivotTestIsRelativeToTheWholeMatrix) {
  double scaled[4] = {4e-200, 7e-200, 2e-200, 6e-200};
  ASSERT_EQ(InvertMatrix(scaled, 2, 2), 0);
  EXPECT_NEAR(scaled[0] * 1e-200, 0.6, 1e-15);
  EXPECT_NEAR(scaled[3] * 1e-200, 0.4, 1e-15);
  double tinyRow[9] = {1, 0, 0, 0, 1e-31, 0, 0, 0, 1};
  int failed = -1;
  EXPECT_EQ(InvertMatrix(tinyRow, 3, 3, &failed), SolverSingularMatrix);
  EXPECT_EQ(failed, 1);
  double smallRow[9] = {1, 0, 0, 0, 1e-20, 0, 0, 0, 1};  // small, but a stiffness
  EXPECT_EQ(InvertMatrix(smallRow, 3, 3), 0);
  EXPECT_NEAR(smallRow[4], 1e20, 1e5);
  double denormal[1] = {1e-310};  // 1 / 1e-310 overflows
  EXPECT_EQ(InvertMatrix(denormal, 1, 1), SolverSingularMatrix);
}

// A frame whose every stiffness is vanishingly small (E = 1e-308) is refused with a code, and
// "frame.out" holds no "nan": before, the pivots passed their own rows' test and the solve
// reported success with "-nan" forces.
TEST_F(FrameSolverTest, VanishingStiffnessIsRefusedNotSolvedIntoNan) {
  for (double e : {1e-308, 1e-320}) {
    std::string text = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 0, 3, 0) + Node(3, 1, 6, 0) +
                       Member(1, 1, 2, 0, e, A, 0.01) + Member(2, 2, 3, 0, e, A, 0.01) +
                       CaseHeader(1, 1, 2) + JointLoadLine(1, 2, 0, -10, 0) +
                       MemberLoadLine(1, 1, {0, 15, 7.5, 0, 15, -7.5}) +
                       MemberLoadLine(1, 2, {0, 15, 7.5, 0, 15, -7.5}) + EndMarker();
    SolverRun run = Solve(text, 2);
    EXPECT_TRUE(run.Result == SolverSingularMatrix || run.Result == SolverResultNotFinite) << e << " " << run.Result;
    EXPECT_EQ(run.Output.find("nan"), std::string::npos) << e;
    EXPECT_FALSE(run.Ended) << e;
  }
  // A free-floating member under no load whose whole matrix is tiny and not held anywhere:
  // the displacements of a load would overflow.
  std::string text = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 0, 3, 0) +
                     Member(1, 1, 2, 0, 1e-300, 1e-10, 1e-10) + CaseHeader(1, 1, 0) +
                     JointLoadLine(1, 2, 0, -1e10, 0) + EndMarker();
  SolverRun run = Solve(text, 1);
  EXPECT_NE(run.Result, SolverOk);
  EXPECT_EQ(run.Output.find("nan"), std::string::npos);
  EXPECT_EQ(run.Output.find("inf"), std::string::npos);
}

TEST_F(FrameSolverTest, MemberMatricesOnHandCases) {
  double k[9];
  // E = 1, A = 2, L = 2, I = 3: EA/L = 1, 12EI/L^3 = 4.5, 6EI/L^2 = 4.5, 4EI/L = 6.
  ASSERT_EQ(MemberStiffness(k, 1, 2, 2, 3, ConnectionFixFix), 0);
  EXPECT_EQ((std::vector<double>(k, k + 9)), (std::vector<double>{1, 0, 0, 0, 4.5, -4.5, 0, -4.5, 6}));
  // Hinge at node 1: 3EI/L^3 = 1.125, 3EI/L^2 = 2.25, 3EI/L = 4.5.
  ASSERT_EQ(MemberStiffness(k, 1, 2, 2, 3, ConnectionPinFix), 0);
  EXPECT_EQ((std::vector<double>(k, k + 9)), (std::vector<double>{1, 0, 0, 0, 1.125, -2.25, 0, -2.25, 4.5}));
  ASSERT_EQ(MemberStiffness(k, 1, 2, 2, 3, ConnectionFixPin), 0);
  EXPECT_EQ((std::vector<double>(k, k + 9)), (std::vector<double>{1, 0, 0, 0, 1.125, 0, 0, 0, 0}));
  EXPECT_EQ(MemberStiffness(k, 1, 2, 0.00005, 3, ConnectionFixFix), SolverZeroLengthMember);
  EXPECT_EQ((std::vector<double>(k, k + 9)), (std::vector<double>(9, 0.0)));
}

// Every solve starts from storage as cleared as at the start of the program, whatever solved
// before it.  A small frame solved after a large one (80 nodes: an inclined roller, an
// unconnected node whose dofs are held, a zero-stiffness rotation of a pin-ended bar) leaves
// the solver's whole storage byte for byte as the same small frame solved from zeroed
// storage, and writes the same "frame.out".
TEST_F(FrameSolverTest, NothingOfAnEarlierLargerSolveRemains) {
  const std::string small = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 3, 4, 0, 1.0) +
                            Member(1, 1, 2, 0, E, A, 0.01) + CaseHeader(1, 1, 0) +
                            JointLoadLine(1, 2, 0, -1, 0.5) + EndMarker();
  std::string large = Header(80, 78);
  for (int n = 1; n <= 80; ++n) {
    const int support = n == 1 ? 1 : (n == 79 ? 3 : 0);
    large += Node(n, support, 0.5 * (n - 1), n % 2 == 0 ? 0.1 : 0.0, n == 79 ? 0.6 : 0.0);
  }
  for (int m = 1; m <= 78; ++m) large += Member(m, m, m + 1, m == 78 ? 3 : 0, E, A, 0.01);
  large += CaseHeader(1, 2, 0) + JointLoadLine(1, 40, 1, -2, 3) + JointLoadLine(1, 79, 0.5, 0, 0);
  large += CaseHeader(2, 1, 0) + JointLoadLine(2, 20, 0, -1, 0) + EndMarker();

  std::memset(&SolverData(), 0, sizeof(FrameSolverData));
  const SolverRun first = Solve(small, 1);
  ASSERT_EQ(first.Result, SolverOk);
  const std::vector<unsigned char> before(reinterpret_cast<const unsigned char*>(&SolverData()),
                                          reinterpret_cast<const unsigned char*>(&SolverData() + 1));
  const SolverRun big = Solve(large, 78);
  ASSERT_EQ(big.Result, SolverOk);
  ASSERT_EQ(big.Cases.size(), 2u);
  EXPECT_GE(SolverData().HeldDofCount, 4);  // node 80's three dofs and the roller node's rotation
  const SolverRun again = Solve(small, 1);
  EXPECT_EQ(again.Output, first.Output);
  EXPECT_EQ(std::memcmp(before.data(), &SolverData(), before.size()), 0);
}
