// The frame load cases that are solved, the load part of "frame.in" against text written by
// hand from the line formats, and a whole one-cell box frame solved under a self-balanced
// load against the closed-form corner moment of a closed rectangular ring.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "BoxFrameFixture.h"
#include "calc/frame/FrameLoadCases.h"
#include "calc/frame/FrameSolver.h"
#include "calc/frame/LoadSpreading.h"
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

  const std::string input = JoinPath(WorkFolder(), "frame.in");
  const std::string output = JoinPath(WorkFolder(), "frame.out");
  std::FILE* f = OpenFile(input, "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(WriteFrameModel(f), 0);
  WriteFrameLoadCases(f);  // case 1 only: the fixture's combination selects unit load 0
  std::fclose(f);
  ASSERT_EQ(SolveFrame(input, output, 0), 0);
  std::string text;
  ASSERT_TRUE(ReadFile(output, text));
  RemoveFile(input);
  RemoveFile(output);
  const std::vector<EndForces> m = FirstCase(text, 4);
  ASSERT_EQ(m.size(), 4u) << text;
  const double V = q * L / 2.0;
  const double tol = 1e-9 * Mc;
  // N1, Q1, M1, N2, Q2, M2 in member axes, counter-clockwise moments.
  ExpectForces(m[0], {V, 0, Mc, -V, 0, -Mc}, tol, "left wall 3->1");
  ExpectForces(m[1], {0, V, Mc, 0, V, -Mc}, tol, "top slab 1->2");
  ExpectForces(m[2], {V, 0, -Mc, -V, 0, Mc}, tol, "right wall 4->2");
  ExpectForces(m[3], {0, -V, -Mc, 0, -V, Mc}, tol, "bottom slab 3->4");
}

}  // namespace
