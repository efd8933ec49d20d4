// The frame load cases that are solved, the load part of "frame.in" against text written by
// hand from the line formats, and a whole one-cell box frame solved under a self-balanced
// load against the closed-form corner moment of a closed rectangular ring.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/CalcPreparation.h"
#include "calc/box/FrameInputLines.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/MemberLoads.h"
#include "calc/forces/SectionForces.h"
#include "calc/solver/FrameSolver.h"
#include "calc/solver/FrameSolverData.h"
#include "calc/box/LoadSpreading.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

using namespace vek;
using namespace vek::test;

namespace {

using EndForces = std::array<double, 6>;  // N1, Q1, M1, N2, Q2, M2

// The member lines of the first case of a "frame.out" text: the case line, then per member
// its index and six forces.
std::vector<EndForces> FirstCase(const std::string& text, int members) {
  std::istringstream in(text);
  std::vector<EndForces> forces;
  int line = -1;
  if (!(in >> line) || line != 0) return forces;
  for (int m = 0; m < members; ++m) {
    int index = -1;
    EndForces f{};
    in >> index;
    for (double& v : f) in >> v;
    if (!in || index != m) break;
    forces.push_back(f);
  }
  return forces;
}

void ExpectForces(const EndForces& actual, const EndForces& expected, double tol, const char* what) {
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(actual[k], expected[k], tol) << what << " component " << k;
}

class FrameLoadCasesTest : public BoxFrameFixture {
 protected:
  // Selects nothing in any of the 25 load combinations.
  static void SelectNothing() { std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel); }

  static std::string WrittenLoads() {
    const std::string path = JoinPath(WorkFolder(), "loads.in");
    std::FILE* f = OpenFile(path, "wb");
    EXPECT_NE(f, nullptr);
    WriteFrameLoadCases(f);
    std::fclose(f);
    std::string text;
    ReadFile(path, text);
    RemoveFile(path);
    return text;
  }
  // Writes the built frame and its used cases to "frame.in", solves; returns the member
  // lines of case 1 (spring members included) and leaves the displacements in SolverData();
  // with keepOutput "frame.out" stays for the section-force reader.
  static std::vector<EndForces> Solve(bool keepOutput = false) {
    const std::string input = JoinPath(WorkFolder(), "frame.in");
    const std::string output = JoinPath(WorkFolder(), "frame.out");
    std::FILE* f = OpenFile(input, "wb");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(WriteFrameModel(f), 0);
    WriteFrameLoadCases(f);
    std::fclose(f);
    EXPECT_EQ(SolveFrame(input, output, 0), 0);
    std::string text;
    EXPECT_TRUE(ReadFile(output, text));
    RemoveFile(input);
    if (!keepOutput) RemoveFile(output);
    const int springs = DesignCond.SupportType == 2 ? SupportSpring.PileCount : 0;
    std::vector<EndForces> m = FirstCase(text, FrameModel.MemberCount + springs);
    EXPECT_EQ(static_cast<int>(m.size()), FrameModel.MemberCount + springs) << text;
    return m;
  }
};

TEST_F(FrameLoadCasesTest, CasesSolvedFollowTheSelectedUnitLoads) {
  SelectNothing();
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[0][0] = 1;   // dead load without buoyancy
  LoadCase.UnitSel[1][6] = 1;   // live load 1
  LoadCase.UnitSel[1][1] = 2;   // a flag other than 1 selects nothing
  LoadCase.UnitSel[2][13] = 1;  // beyond CaseCount
  for (int c = 0; c < 25; ++c) EXPECT_EQ(IsFrameCaseUsed(c), c == 0 || c == 6 ? 1 : 0) << c;
  EXPECT_EQ(DeadLoadVariants(), 1);
  EXPECT_EQ(HorizontalEarthPressureCases(), 1);

  DesignCond.BodyStandard = StandardNexco;  // two horizontal earth-pressure cases
  EXPECT_EQ(HorizontalEarthPressureCases(), 2);
  for (int c = 0; c < 25; ++c) EXPECT_EQ(IsFrameCaseUsed(c), c == 0 || c == 6 || c == 16 || c == 18 ? 1 : 0) << c;
  DesignCond.SiloPressureOn = 1;
  EXPECT_EQ(HorizontalEarthPressureCases(), 1);
  EXPECT_EQ(IsFrameCaseUsed(16), 0);

  LoadCase.UnitSel[1][1] = 1;
  EXPECT_EQ(DeadLoadVariants(), 2);
  LoadCase.CaseCount = 99;  // bounded to the 25 combinations
  EXPECT_EQ(IsFrameCaseUsed(13), 1);
  EXPECT_EQ(IsFrameCaseUsed(-1), 0);
  EXPECT_EQ(IsFrameCaseUsed(25), 0);
}

TEST_F(FrameLoadCasesTest, NothingSelectedWritesOnlyTheEndMarker) {
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  SelectNothing();
  AddNodeLoad(0, 0, 1.0, 2.0, 3.0);
  EXPECT_EQ(WrittenLoads(), "case -1 -1 -1\r\n");
}

// One cell (4 nodes, 4 members); combinations select unit loads 0 and 6, so cases 1 and 7
// are written with every node and member; case 4 holds a load but is not selected, case 17
// holds one but there is one earth-pressure case.  Joint lines "%5d%5d" + 3 x " %25.15e",
// member lines the same with six values in the order N1, Q1, M1, N2, Q2, M2.
TEST_F(FrameLoadCasesTest, LoadPartWrittenInTheLineFormats) {
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  SelectNothing();
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[0][0] = 1;
  LoadCase.UnitSel[1][6] = 1;
  AddNodeLoad(0, 1, 0.0, -12.5, 0.0);
  AddMemberLoad(0, 1, 0.0, 0.0, 6.0, 6.0, 4.5, -4.5);  // stored Ni, Nj, Qi, Qj, Mi, Mj
  AddMemberLoad(6, 3, 1.0, -1.0, 0.0, 0.0, 0.0, 0.0);
  AddNodeLoad(6, 2, 2.0, 0.0, 0.0);
  AddNodeLoad(6, 2, 0.5, 0.0, 0.0);  // generators add up
  AddNodeLoad(3, 0, 9.0, 9.0, 9.0);
  AddNodeLoad(16, 0, 9.0, 9.0, 9.0);

  const std::string z = "     0.000000000000000e+00";
  const std::string zeros3 = z + z + z;
  const std::string expected =
      "case     1     4     4\r\n"
      "    1    1" + zeros3 + "\r\n" +
      "    1    2" + z + "    -1.250000000000000e+01" + z + "\r\n" +
      "    1    3" + zeros3 + "\r\n" +
      "    1    4" + zeros3 + "\r\n" +
      "    1    1" + zeros3 + zeros3 + "\r\n" +
      "    1    2" + z + "     6.000000000000000e+00     4.500000000000000e+00" + z +
      "     6.000000000000000e+00    -4.500000000000000e+00\r\n" +
      "    1    3" + zeros3 + zeros3 + "\r\n" +
      "    1    4" + zeros3 + zeros3 + "\r\n" +
      "case     7     4     4\r\n"
      "    7    1" + zeros3 + "\r\n" +
      "    7    2" + zeros3 + "\r\n" +
      "    7    3     2.500000000000000e+00" + z + z + "\r\n" +
      "    7    4" + zeros3 + "\r\n" +
      "    7    1" + zeros3 + zeros3 + "\r\n" +
      "    7    2" + zeros3 + zeros3 + "\r\n" +
      "    7    3" + zeros3 + zeros3 + "\r\n" +
      "    7    4     1.000000000000000e+00" + z + z + "    -1.000000000000000e+00" + z + z + "\r\n" +
      "case -1 -1 -1\r\n";
  EXPECT_EQ(WrittenLoads(), expected);
}

// A closed one-cell ring (direct foundation: a pin and a roller, which carry nothing under a
// self-balanced load) with slabs of equal thickness: q downward on the top slab and q upward
// on the bottom slab.  By symmetry every corner turns by the same angle, opposite at the two
// ends of each member, so a slab end has stiffness 2EI1/L and a wall end 2EI2/H; the joint
// takes the fixed-end moment qL^2/12 and the wall's share is the corner moment
//   Mc = (qL^2/12) / (1 + H I1 / (L I2)),
// constant along the walls (no wall shear, so no slab axial force).  The walls carry qL/2 in
// compression.  The frame is the ring of the member axes with Euler-Bernoulli members; axial
// shortening moves the corners symmetrically and adds no moment, so the frame gives Mc exactly
// for the section values it is given: "frame.in" carries them to six significant digits,
// I1 = 0.4^3/12 as 5.33333e-03 and I2 = 0.5^3/12 as 1.04167e-02 (E cancels).
TEST_F(FrameLoadCasesTest, OneCellRingMatchesTheClosedFormCornerMoment) {
  SetBox(1, 0, 0);
  DimBox.Dim[2] = 0.4;                      // bottom slab as thick as the top slab
  DimBox.Dim[6] = DimBox.Dim[7] = 0.5;      // both walls 0.5
  DimBox.AxisSpan[0] = 4.0 + 0.5;           // L: inner width + two half walls
  DimBox.AxisSpan[3] = 3.0 + 0.4;           // H: inner height + two half slabs
  const double q = 10.0, L = 4.5, H = 3.4;
  const double I1 = 5.33333e-03, I2 = 1.04167e-02;
  const double Mc = (q * L * L / 12.0) / (1.0 + H * I1 / (L * I2));
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 0, q, q, 0.0, L, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 1, -q, -q, 0.0, L, 0, 0, 0, 0, 0), 0);

  const std::vector<EndForces> m = Solve();  // case 1 only: the combination selects unit load 0
  ASSERT_EQ(m.size(), 4u);
  const double V = q * L / 2.0;
  const double tol = 1e-9 * Mc;
  // N1, Q1, M1, N2, Q2, M2 in member axes, counter-clockwise moments.
  ExpectForces(m[0], {V, 0, Mc, -V, 0, -Mc}, tol, "left wall 3->1");
  ExpectForces(m[1], {0, V, Mc, 0, V, -Mc}, tol, "top slab 1->2");
  ExpectForces(m[2], {V, 0, -Mc, -V, 0, Mc}, tol, "right wall 4->2");
  ExpectForces(m[3], {0, -V, -Mc, 0, -V, Mc}, tol, "bottom slab 3->4");
}

}  // namespace

// Whole box frames built, written and solved: symmetric two- and three-cell boxes whose
// mirrored results follow from symmetry alone, and the support springs of both kinds under
// loads whose reactions follow from statics.
namespace {

class BoxFrameSolveTest : public FrameLoadCasesTest {
 protected:
  // Displacement dof k (0 x, 1 y, 2 rotation) of frame node n (counted from 0).
  static double Disp(int n, int k) { return SolverData().DisplacementVector[3 * n + k]; }

  // A box symmetric about the vertical through its middle: side walls 0.5, middle walls 0.3,
  // spans given; rigid-zone lengths mirrored (left and right of every joint alike).
  static void SetSymmetricBox(int cells, int rigid, const double spans[3]) {
    SetBox(cells, rigid, 0);
    DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
    DimBox.Dim[8] = DimBox.Dim[9] = 0.3;
    for (int k = 0; k < 3; ++k) DimBox.AxisSpan[k] = spans[k];
    if (rigid) {
      const double r[20] = {0.25, 0.25, 0.2,  0.2,  0.2,  0.2,  0.21, 0.26, 0.21, 0.26,
                            0.3,  0.3,  0.22, 0.22, 0.22, 0.22, 0.18, 0.2,  0.18, 0.2};
      for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = r[s];
    }
  }
  // q downward on the top slab and upward on the bottom slab over the whole width, and a
  // trapezoidal pressure (p at the bottom, p/2 at the top) pushing both side walls inward:
  // symmetric and self-balanced, so the pin and the roller of the direct foundation carry
  // nothing.
  static void LoadSymmetrically(double q, double p) {
    double l0 = 0.0;
    for (int k = 0; k < FrameCellCount(); ++k) l0 += DimBox.AxisSpan[k];
    const double h = DimBox.AxisSpan[3];
    ASSERT_EQ(SpreadGroupLoad(0, 0, q, q, 0.0, l0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(SpreadGroupLoad(0, 1, -q, -q, 0.0, l0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(SpreadGroupLoad(0, 2, p, p / 2, 0.0, h, 0, 0, 0, 0, 0), 0);    // toward +x
    ASSERT_EQ(SpreadGroupLoad(0, 3, -p, -p / 2, 0.0, h, 0, 0, 0, 0, 0), 0);  // toward -x
  }
  // Mirror image about the box's middle.  Global forces (Fx, Fy, M) become (-Fx, Fy, -M).
  // A slab member i->j maps onto the reversed member of the other side: its (N1, Q1, M1, N2,
  // Q2, M2) become (-N2, Q2, -M2, -N1, Q1, -M1) there.  A wall (bottom to top, local y = -x)
  // maps onto the wall of the other side: (N1, -Q1, -M1, N2, -Q2, -M2).
  static EndForces MirrorSlab(const EndForces& f) { return {-f[3], f[4], -f[5], -f[0], f[1], -f[2]}; }
  static EndForces MirrorWall(const EndForces& f) { return {f[0], -f[1], -f[2], f[3], -f[4], -f[5]}; }
  static void ExpectSlabsMirrored(const std::vector<EndForces>& m, double tol) {
    for (int g = 0; g < 2; ++g) {
      int first = 0, count = 0;
      ASSERT_EQ(GetGroupMembers(g, first, count), 1);
      for (int k = 0; k < count; ++k)
        ExpectForces(m[first + count - 1 - k], MirrorSlab(m[first + k]), tol,
                     ("slab group " + std::to_string(g) + " member " + std::to_string(k)).c_str());
    }
  }
  static void ExpectWallsMirrored(const std::vector<EndForces>& m, int g1, int g2, double tol) {
    int f1 = 0, c1 = 0, f2 = 0, c2 = 0;
    ASSERT_EQ(GetGroupMembers(g1, f1, c1), 1);
    ASSERT_EQ(GetGroupMembers(g2, f2, c2), 1);
    ASSERT_EQ(c1, c2);
    for (int k = 0; k < c1; ++k)
      ExpectForces(m[f2 + k], MirrorWall(m[f1 + k]), tol,
                   ("wall groups " + std::to_string(g1) + "/" + std::to_string(g2)).c_str());
  }
  // Rotation of every node mirrored: the node at (x, y) turns opposite to the one at (L0 - x, y).
  static void ExpectRotationsMirrored(double l0, double tol) {
    for (int n = 0; n < FrameModel.NodeCount; ++n) {
      const int mirror = FindFrameNode(l0 - FrameModel.NodeX[n], FrameModel.NodeY[n]);
      ASSERT_GE(mirror, 0) << n;
      EXPECT_NEAR(Disp(mirror, 2), -Disp(n, 2), tol) << "node " << n;
    }
  }
};

// Two cells of equal spans, symmetric, with and without rigid zones.  By symmetry the middle
// wall neither turns nor bends: every node on its axis has zero rotation and the wall carries
// no moment and no shear; the two halves mirror each other member by member.
TEST_F(BoxFrameSolveTest, SymmetricTwoCellBoxMirrorsAboutItsMiddleWall) {
  const double spans[3] = {4.4, 4.4, 0.0};
  for (int rigid = 0; rigid < 2; ++rigid) {
    Reset();
    SetSymmetricBox(2, rigid, spans);
    ASSERT_EQ(BuildFrameModel(), 0);
    LoadSymmetrically(10.0, 8.0);
    const std::vector<EndForces> m = Solve();
    ASSERT_EQ(static_cast<int>(m.size()), FrameModel.MemberCount);
    const double tol = 1e-9 * 10.0 * 4.4 * 4.4;
    ExpectSlabsMirrored(m, tol);
    ExpectWallsMirrored(m, 2, 3, tol);
    int first = 0, count = 0;
    ASSERT_EQ(GetGroupMembers(4, first, count), 1);
    for (int k = first; k < first + count; ++k) {
      EXPECT_NEAR(m[k][1], 0.0, tol) << rigid << " middle wall shear, member " << k;
      EXPECT_NEAR(m[k][2], 0.0, tol) << rigid << " middle wall moment, member " << k;
      EXPECT_NEAR(m[k][5], 0.0, tol) << rigid << " middle wall moment, member " << k;
    }
    for (int n = 0; n < FrameModel.NodeCount; ++n) {
      if (std::fabs(FrameModel.NodeX[n] - 4.4) < 1e-9) {
        EXPECT_NEAR(Disp(n, 2), 0.0, 1e-12) << rigid << " rotation of middle-wall node " << n;
      }
    }
    ExpectRotationsMirrored(8.8, 1e-12);  // rotations about 3e-5
  }
}

// Three cells, spans a, b, a, symmetric: the outer cells mirror each other, the middle walls
// mirror each other, and the middle span of each slab, mapped onto itself, carries half its
// load at each end: the sum of the end shears of the middle cell's members is q b, split
// q b / 2 to either wall.
TEST_F(BoxFrameSolveTest, SymmetricThreeCellBoxMirrorsAboutItsMiddleSpan) {
  const double spans[3] = {4.0, 3.2, 4.0};
  const double q = 12.0;
  for (int rigid = 0; rigid < 2; ++rigid) {
    Reset();
    SetSymmetricBox(3, rigid, spans);
    ASSERT_EQ(BuildFrameModel(), 0);
    LoadSymmetrically(q, 6.0);
    const std::vector<EndForces> m = Solve();
    ASSERT_EQ(static_cast<int>(m.size()), FrameModel.MemberCount);
    const double tol = 1e-9 * q * 4.0 * 4.0;
    ExpectSlabsMirrored(m, tol);
    ExpectWallsMirrored(m, 2, 3, tol);
    ExpectWallsMirrored(m, 4, 5, tol);
    ExpectRotationsMirrored(11.2, 1e-12);
    // Top slab, middle cell: member 2, or the triple 6..8 with rigid zones.  Shear at its left
    // end (Q1 of the first member of the span) = q b / 2 = 19.2 (downward load, the wall
    // pushes up, +y); at its right end Q2 = 19.2 as well.
    const int firstMid = rigid ? 6 : 2, lastMid = rigid ? 8 : 2;
    EXPECT_NEAR(m[firstMid][1], q * 3.2 / 2.0, tol) << rigid;
    EXPECT_NEAR(m[lastMid][4], q * 3.2 / 2.0, tol) << rigid;
    // Bottom slab likewise with the upward load: -19.2 at both ends.
    const int firstBottomMid = rigid ? 24 : 8, lastBottomMid = rigid ? 26 : 8;
    EXPECT_NEAR(m[firstBottomMid][1], -q * 3.2 / 2.0, tol) << rigid;
    EXPECT_NEAR(m[lastBottomMid][4], -q * 3.2 / 2.0, tol) << rigid;
  }
}

// Ground springs of one constant k under every cell and a uniform load w on the bottom slab
// only: the box settles as a rigid body by w / k (the ground pressure k v = w balances the
// load at every point), nothing turns or bends and every member end force is zero.  The
// chosen corner's horizontal roller holds x; no horizontal load, so no node moves in x.
TEST_F(BoxFrameSolveTest, GroundSpringsUnderAUniformlyLoadedBottomSlabSettleByLoadOverK) {
  const double w = 30.0, k = 2.0e4;  // kN/m per m, kN/m^2 per m
  for (int cells = 1; cells <= 3; ++cells) {
    for (int rigid = 0; rigid < 2; ++rigid) {
      Reset();
      SetBox(cells, rigid, 1);
      for (double& kv : SupportSpring.GroundKv) kv = k;
      ASSERT_EQ(BuildFrameModel(), 0);
      double l0 = 0.0;
      for (int c = 0; c < cells; ++c) l0 += DimBox.AxisSpan[c];
      ASSERT_EQ(SpreadGroupLoad(0, 1, w, w, 0.0, l0, 0, 0, 0, 0, 0), 0);
      const std::vector<EndForces> m = Solve();
      for (int n = 0; n < FrameModel.NodeCount; ++n) {
        // Within 1e-8 of the settlement: the rigid zones' 1000-fold inertia costs digits.
        const double tol = 1e-8 * w / k;
        EXPECT_NEAR(Disp(n, 0), 0.0, tol) << cells << rigid << " x of node " << n;
        EXPECT_NEAR(Disp(n, 1), -w / k, tol) << cells << rigid << " settlement of node " << n;
        EXPECT_NEAR(Disp(n, 2), 0.0, tol) << cells << rigid << " rotation of node " << n;
      }
      for (size_t i = 0; i < m.size(); ++i)
        ExpectForces(m[i], {0, 0, 0, 0, 0, 0}, 1e-8 * w * l0, "member with no forces");
    }
  }
}

// The ring of the corner-moment test above, pressed inward on its walls instead: p toward +x
// on the left wall (a positive wall load) and toward -x on the right wall.  Each wall is then
// the loaded member, fixed-end moment pH^2/12, and the slabs (2EI1/L) take at each corner
//   Mc = (pH^2/12) / (1 + L I2 / (H I1)),
// the walls carry V = pH/2 at each end and the slabs V in compression.  In member axes the
// left wall (bottom to top, local y = -x) reads like the top slab under a downward load.
TEST_F(BoxFrameSolveTest, RingPressedInwardOnItsWallsGivesTheClosedFormCornerMoment) {
  SetBox(1, 0, 0);
  DimBox.Dim[2] = 0.4;
  DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
  DimBox.AxisSpan[0] = 4.5;
  DimBox.AxisSpan[3] = 3.4;
  const double p = 8.0, L = 4.5, H = 3.4;
  const double I1 = 5.33333e-03, I2 = 1.04167e-02;  // as "frame.in" carries them
  const double Mc = (p * H * H / 12.0) / (1.0 + L * I2 / (H * I1));
  const double V = p * H / 2.0;
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 2, p, p, 0.0, H, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 3, -p, -p, 0.0, H, 0, 0, 0, 0, 0), 0);
  const std::vector<EndForces> m = Solve();
  ASSERT_EQ(m.size(), 4u);
  const double tol = 1e-9 * Mc;
  ExpectForces(m[0], {0, V, Mc, 0, V, -Mc}, tol, "left wall 3->1");
  ExpectForces(m[1], {V, 0, Mc, -V, 0, -Mc}, tol, "top slab 1->2");
  ExpectForces(m[2], {0, -V, -Mc, 0, -V, Mc}, tol, "right wall 4->2");
  ExpectForces(m[3], {V, 0, -Mc, -V, 0, Mc}, tol, "bottom slab 3->4");
  // The left wall bows inward (+x at mid-height), so its axis leans back toward -x going up
  // at the top corner (turned counter-clockwise) and forward at its foot (clockwise).
  EXPECT_GT(Disp(0, 2), 0.0);
  EXPECT_LT(Disp(2, 2), 0.0);
}

// The same on very soft ground (k = 100) under thick slabs with short rigid zones: the rigid
// body's settlement stiffness, k times the width, is some 1e-11 of a rigid member's bending
// terms.  It is a stiffness, not a mechanism: the box must still settle by w / k everywhere,
// not be held up at its last corner as if a support stood there.
TEST_F(BoxFrameSolveTest, SoftGroundUnderStiffRigidZonesStillSettlesByLoadOverK) {
  const double w = 30.0, k = 100.0;
  SetBox(1, 1, 1);
  for (int d : {0, 2, 6, 7}) DimBox.Dim[d] = 1.2;
  for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = 0.1;
  for (double& kv : SupportSpring.GroundKv) kv = k;
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 1, w, w, 0.0, DimBox.AxisSpan[0], 0, 0, 0, 0, 0), 0);
  Solve();
  EXPECT_EQ(SolverData().HeldDofCount, 0);
  for (int n = 0; n < FrameModel.NodeCount; ++n)
    EXPECT_NEAR(Disp(n, 1), -w / k, 1e-4 * w / k) << "settlement of node " << n;  // 0.3
}

// Support springs on the two wall axes of a one-cell box, both with kh and kv, and q on the top
// slab: vertically the box rests on two springs, so by statics each carries q L / 2 = 22.5
// and settles by 22.5 / kv; the spring lines of "frame.out" give -(y displacement) kv = 22.5.
// The horizontal springs take equal and opposite forces only (no horizontal load).
TEST_F(BoxFrameSolveTest, SupportSpringsOnTheWallAxesCarryHalfTheLoadEach) {
  SetBox(1, 0, 2);
  const double q = 10.0, L = 4.5, kv = 1.0e5, kh = 5.0e3;
  SupportSpring.PileCount = 2;
  const double pileX[2] = {0.2, 4.7};  // half the left wall (0.4) + 0 and + L
  for (int i = 0; i < 2; ++i) {
    SupportSpring.PileX[i] = pileX[i];
    SupportSpring.PileKh[i] = kh;
    SupportSpring.PileKv[i] = kv;
  }
  ClearCalcData(0);
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(FrameModel.NodeCount, 4);  // both springs on existing corners
  ASSERT_EQ(SpreadGroupLoad(0, 0, q, q, 0.0, L, 0, 0, 0, 0, 0), 0);
  const std::vector<EndForces> m = Solve();
  ASSERT_EQ(m.size(), 6u);
  EXPECT_NEAR(Disp(2, 1), -q * L / 2.0 / kv, 1e-12);  // 2.25e-4
  EXPECT_NEAR(Disp(3, 1), -q * L / 2.0 / kv, 1e-12);
  EXPECT_NEAR(m[4][1], q * L / 2.0, 1e-4);  // "%13.5e": 2.25000e+01
  EXPECT_NEAR(m[5][1], q * L / 2.0, 1e-4);
  EXPECT_NEAR(m[4][0] + m[5][0], 0.0, 1e-4);
}

}  // namespace

namespace {

// The box frame of the current FrameModel written by hand with its bottom slab (one member
// on ground springs) split into `parts` members on the same foundation; the loads of case 0
// are copied, except the bottom slab's, which `slabLoads` lays on the parts: (part, solver-
// order fixed-end forces) and (node, Fy) in the reference's numbering.  Interior slab nodes
// are numbered after the frame's; the parts replace the slab member in place of its number
// and after the last member.
struct SplitSlab {
  int slab = -1;      // the slab member of the box frame
  int firstPart = 0;  // member number (from 0) of the parts after the first
  std::vector<int> slabNodes;  // reference node numbers (from 0) along the slab
};

SplitSlab WriteSplitSlabFrame(const std::string& path, int parts, const std::vector<std::array<double, 7>>& partLoads,
                              const std::vector<std::pair<int, double>>& nodeForces) {
  const FrameModelRecord& f = FrameModel;
  SplitSlab s;
  int first = 0, count = 0;
  EXPECT_EQ(GetGroupMembers(1, first, count), 1);
  EXPECT_EQ(count, 1);
  s.slab = first;
  const int i = f.MemberStartNode[s.slab], j = f.MemberEndNode[s.slab];
  const double x0 = f.NodeX[i], x1 = f.NodeX[j], y = f.NodeY[i];
  s.slabNodes.push_back(i);
  for (int k = 1; k < parts; ++k) s.slabNodes.push_back(f.NodeCount + k - 1);
  s.slabNodes.push_back(j);
  s.firstPart = f.MemberCount;
  std::FILE* out = OpenFile(path, "wb");
  EXPECT_NE(out, nullptr);
  WriteModelHeaderLine(out, f.NodeCount + parts - 1, f.MemberCount + parts - 1);
  for (int n = 0; n < f.NodeCount; ++n) WriteNodeLine(out, n + 1, f.SupportCode[n], f.NodeX[n], f.NodeY[n], f.SupportDirection[n]);
  for (int k = 1; k < parts; ++k) WriteNodeLine(out, f.NodeCount + k, 0, x0 + (x1 - x0) * k / parts, y, 0.0);
  auto part = [&](int k) { return k == 0 ? s.slab : s.firstPart + k - 1; };
  for (int m = 0; m < f.MemberCount; ++m) {
    if (m == s.slab) {
      WriteMemberLine(out, m + 1, s.slabNodes[0] + 1, s.slabNodes[1] + 1, 4, AllowStress.Ec, f.MemberArea[m],
                      f.MemberInertia[m], FoundationModulusOfMember(m));
    } else {
      WriteMemberLine(out, m + 1, f.MemberStartNode[m] + 1, f.MemberEndNode[m] + 1, f.MemberType[m], AllowStress.Ec,
                      f.MemberArea[m], f.MemberInertia[m], 0.0);
    }
  }
  for (int k = 1; k < parts; ++k)
    WriteMemberLine(out, part(k) + 1, s.slabNodes[k] + 1, s.slabNodes[k + 1] + 1, 4, AllowStress.Ec, f.MemberArea[s.slab],
                    f.MemberInertia[s.slab], FoundationModulusOfMember(s.slab));
  const int nodes = f.NodeCount + parts - 1, members = f.MemberCount + parts - 1;
  WriteCaseHeaderLine(out, 1, nodes, members);
  std::vector<std::array<double, 3>> joint(nodes, {0, 0, 0});
  for (int n = 0; n < f.NodeCount; ++n)
    for (int c = 0; c < 3; ++c) joint[n][c] = NodeLoad[0][n][c];
  for (const auto& [n, fy] : nodeForces) joint[n][1] += fy;
  for (int n = 0; n < nodes; ++n) WriteJointLoadLine(out, 1, n + 1, joint[n].data());
  std::vector<std::array<double, 6>> member(members, {0, 0, 0, 0, 0, 0});
  for (int m = 0; m < f.MemberCount; ++m) {
    if (m == s.slab) continue;
    const double* e = MemberLoad[0][m];  // Ni, Nj, Qi, Qj, Mi, Mj
    member[m] = {e[0], e[2], e[4], e[1], e[3], e[5]};
  }
  for (const auto& l : partLoads) {
    const int m = part(static_cast<int>(l[0]));
    for (int c = 0; c < 6; ++c) member[m][c] += l[c + 1];
  }
  for (int m = 0; m < members; ++m) WriteMemberLoadLine(out, 1, m + 1, member[m].data());
  WriteLoadEndLine(out);
  std::fclose(out);
  return s;
}

}  // namespace

// The bottom-slab loads of the test below as the section-force reader takes them (positive
// into the box: the downward loads negative).
int SlabLoadPieces(int g, int k, int, MemberLoadPiece* out, int capacity) {
  if (g != GroupBottomSlab || k != FrameCaseUnitLoad(0) || capacity < 2) return 0;
  out[0] = {0.5, 2.5, -20.0, -45.0, 0.0};
  out[1] = {4.5, 0.0, -120.0, 0.0, 0.0};
  return 2;
}

// A cell's bottom slab on stiff ground springs (one member, beta L = 4.2) against the same
// frame with the slab divided into 64 members, its loads laid on the parts with the ordinary
// beam's fixed-end forces (exact to (beta dx)^4 ~ 3e-6 on parts of 0.1) and the point load
// on a node: the corner forces, every other member's end forces and the displacements of
// the frame's nodes agree within 1e-4 (of the largest value of their kind).
TEST_F(BoxFrameSolveTest, SlabOnGroundSpringsMatchesA64MemberSubdivision) {
  SetBox(1, 0, 1);
  DimBox.AxisSpan[0] = 6.4;  // parts of 0.1, exact in the node lines
  for (double& kv : SupportSpring.GroundKv) kv = 2.0e5;
  ASSERT_EQ(BuildFrameModel(), 0);
  const double L = 6.4, w1 = 20, w2 = 45, a = 0.5, b = 3.0, P = 120, xp = 4.5;
  ASSERT_EQ(SpreadGroupLoad(0, 0, 30, 30, 0.0, L, 0, 0, 0, 0, 0), 0);            // top slab
  ASSERT_EQ(SpreadGroupLoad(0, 2, 25, 10, 0.0, kH0, 0, 0, 0, 0, 0), 0);         // left wall
  ASSERT_EQ(SpreadGroupLoad(0, 1, w1, w2, a, b - a, 0, 0, 0, 0, 0), 0);          // bottom slab
  ASSERT_EQ(SpreadGroupLoad(0, 1, P, P, xp, 0.0, 0, 0, 0, 0, 0), 0);             // point load
  int slab = 0, slabCount = 0;
  ASSERT_EQ(GetGroupMembers(1, slab, slabCount), 1);
  const double beta = std::pow(FoundationLambdaOfMember(slab) / 4.0, 0.25);
  ASSERT_GT(beta * L, 2.5);
  DeriveBoxGeometry();
  ASSERT_EQ(SetCornerNodes(), 0);
  const std::vector<EndForces> box = Solve(true);
  std::vector<double> disp(3 * FrameModel.NodeCount);
  for (int n = 0; n < FrameModel.NodeCount; ++n)
    for (int k = 0; k < 3; ++k) disp[3 * n + k] = Disp(n, k);
  // The section forces between the nodes, read now and compared below.
  const SectionForceLoadSource wired = SectionForceLoads;
  SectionForceLoads = {SlabLoadPieces, nullptr};
  const int read = ReadFrameResults(JoinPath(WorkFolder(), "frame.out"));
  SectionForceLoads = wired;
  ASSERT_EQ(read, SectionForcesOk);

  const int parts = 64;
  std::vector<std::array<double, 7>> partLoads;
  for (int k = 0; k < parts; ++k) {
    const double s = L * k / parts, t = L * (k + 1) / parts;
    const double lo = std::fmax(s, a), hi = std::fmin(t, b);
    if (!(hi > lo + 1e-12)) continue;
    auto w = [&](double x) { return w1 + (w2 - w1) * (x - a) / (b - a); };
    std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
    ASSERT_EQ(TrapezoidLoadFixedEnd(w(lo), w(hi), lo - s, hi - lo, t - s, -1, 0), 0);
    const double* e = ScratchMemberLoad[0];
    partLoads.push_back({static_cast<double>(k), e[0], e[2], e[4], e[1], e[3], e[5]});
  }
  const std::string input = JoinPath(WorkFolder(), "frame.in"), output = JoinPath(WorkFolder(), "frame.out");
  // Node 45 of the parts lies at 4.5: the point load acts there as a node force.
  SplitSlab split = WriteSplitSlabFrame(input, parts, partLoads, {});
  {
    // Rewrite with the point load now that the node numbers are known.
    split = WriteSplitSlabFrame(input, parts, partLoads, {{split.slabNodes[45], -P}});
  }
  ASSERT_EQ(SolveFrame(input, output, 0), 0);
  std::string text;
  ASSERT_TRUE(ReadFile(output, text));
  RemoveFile(input);
  RemoveFile(output);
  const std::vector<EndForces> ref = FirstCase(text, FrameModel.MemberCount + parts - 1);
  ASSERT_EQ(static_cast<int>(ref.size()), FrameModel.MemberCount + parts - 1);

  double forceScale = 0.0, dispScale = 0.0;
  for (const EndForces& f : ref)
    for (double v : f) forceScale = std::fmax(forceScale, std::fabs(v));
  for (double d : disp) dispScale = std::fmax(dispScale, std::fabs(d));
  const double tol = 1e-4 * forceScale;
  for (int m = 0; m < FrameModel.MemberCount; ++m) {
    if (m == split.slab) continue;
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(box[m][c], ref[m][c], tol) << "member " << m << " component " << c;
  }
  const EndForces& firstPart = ref[split.slab];
  const EndForces& lastPart = ref[split.firstPart + parts - 2];
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(box[split.slab][c], firstPart[c], tol) << "slab end 1 component " << c;
    EXPECT_NEAR(box[split.slab][3 + c], lastPart[3 + c], tol) << "slab end 2 component " << c;
  }
  for (int n = 0; n < FrameModel.NodeCount; ++n)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(disp[3 * n + k], Disp(n, k), 1e-4 * dispScale) << "node " << n << " dof " << k;
  // The section forces between the slab's nodes (the closed form of the beam on the elastic
  // foundation with the loads' share) at the member points on the parts' grid: the
  // reference's moment and shear at the start of the part there.
  const ForceTable& t = UnitLoadForce[0][FrameCaseUnitLoad(0)];
  int compared = 0;
  for (int p = 1; p + 1 < MemberPoints[1].Count; ++p) {
    const double x = MemberPoints[1].Position[p];
    const double k = x / (L / parts);
    const int kk = static_cast<int>(std::lround(k));
    if (std::fabs(k - kk) > 1e-9 || kk <= 0 || kk >= parts) continue;
    const EndForces& r = ref[kk == 0 ? split.slab : split.firstPart + kk - 1];
    EXPECT_NEAR(t.Moment[1][p], r[2], tol) << "moment at " << x;
    EXPECT_NEAR(t.Shear[1][p], r[1], tol) << "shear at " << x;
    ++compared;
  }
  EXPECT_GE(compared, 3);
}
