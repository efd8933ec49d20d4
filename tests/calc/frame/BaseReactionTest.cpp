// Bottom-slab and ground reaction: the contact pressure of a record, the items of line loads,
// merging and sorting, the bounds of the record, and the equilibrium of a solved frame.
#include "calc/frame/BaseReaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "LoadResultsBFixture.h"
#include "SolverTestSupport.h"
#include "calc/frame/ApproachSlabLoads.h"
#include "calc/frame/FrameLoadCases.h"
#include "calc/frame/LiveLoads.h"
#include "calc/frame/LoadResultsB.h"
#include "calc/frame/LoadSpreading.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

class BaseReactionTest : public LoadResultsBFixture {
 protected:
  void SetUp() override {
    LoadResultsBFixture::SetUp();
    SetBox(1, 0, 0);
    EarthPressure.CoverDepth = 0.0;
    DeriveBoxGeometry();  // B = 5.0, L0 = 4.5, H = 3.9, Hf = 3.45, tL 0.4, tR 0.6, tB 0.5
  }
  static void LoadTheBox(int cells, int rigid, int standard);
  static ReactionRecord Vertical(double V, double x) {
    ReactionRecord r{};
    r.ItemCount = 1;
    r.ItemMember[0] = 0;
    r.ItemKind[0] = 1;
    r.ItemForce[0] = V;
    r.ItemPosition[0] = x;
    r.ItemMoment[0] = V * x;
    return r;
  }
};

TEST_F(BaseReactionTest, TrapezoidalPressureReproducesTheResultantAndItsEccentricity) {
  const double V = 100.0, B = 4.0;
  struct Case {
    double x;        // resultant from the left edge
    double q1, q2;   // V/B (1 +- 6 ec / B), ec = B/2 - x
  } cases[] = {
      {2.0, 25.0, 25.0},                          // central
      {1.5, 25.0 * (1 + 0.75), 25.0 * (1 - 0.75)},  // inside the middle third
      {4.0 / 3.0, 50.0, 0.0},                     // at its edge: a triangle
      {0.5, 25.0 * (1 + 2.25), 25.0 * (1 - 2.25)},  // outside: linear, no redistribution
  };
  for (const Case& c : cases) {
    ReactionRecord r = Vertical(V, c.x);
    SolveReactionRecord(r, B);
    EXPECT_NEAR(r.Q1, c.q1, 1e-9) << c.x;
    EXPECT_NEAR(r.Q2, c.q2, 1e-9) << c.x;
    EXPECT_NEAR(r.E, c.x, 1e-12);
    EXPECT_NEAR((r.Q1 + r.Q2) / 2.0 * B, V, 1e-9);                       // sum of the pressure
    EXPECT_NEAR(B * B * (r.Q1 / 6.0 + r.Q2 / 3.0), V * c.x, 1e-9);       // its moment
  }
  // A pure moment: q1 = -6 M / W^2.
  ReactionRecord m{};
  m.ItemCount = 1;
  m.ItemMember[0] = 2;
  m.ItemKind[0] = 1;
  m.ItemForce[0] = 10.0;
  m.ItemPosition[0] = 6.0;
  m.ItemMoment[0] = 60.0;
  SolveReactionRecord(m, B);
  EXPECT_NEAR(m.SumH, 10.0, 1e-12);
  EXPECT_NEAR(m.SumV, 0.0, 1e-12);
  EXPECT_NEAR(m.Q1, -6.0 * 60.0 / 16.0, 1e-12);
  EXPECT_NEAR(m.Q2, 6.0 * 60.0 / 16.0, 1e-12);
}

TEST_F(BaseReactionTest, PressureUnderTheWallAxesOverTheFullWidth) {
  ReactionRecord r = Vertical(100.0, 2.0);  // B = 5: q1 = 20 (1 + 6 x 0.5 / 5) = 32, q2 = 8
  SolveReactionRecord(r, 5.0);
  ASSERT_NEAR(r.Q1, 32.0, 1e-9);
  ASSERT_NEAR(r.Q2, 8.0, 1e-9);
  EXPECT_NEAR(r.QL, 32.0 - 24.0 / 5.0 * 0.2, 1e-9);  // 0.2 in from the left face
  EXPECT_NEAR(r.QR, 8.0 + 24.0 / 5.0 * 0.3, 1e-9);   // 0.3 in from the right face
  SolveReactionRecord(r, 4.5);                         // axis width: the edges are the axes
  EXPECT_NEAR(r.QL, r.Q1, 1e-12);
  EXPECT_NEAR(r.QR, r.Q2, 1e-12);
}

TEST_F(BaseReactionTest, LineLoadItemsAndTheirPositions) {
  // Rising triangle 0 -> 6 over 3 from 1: F = 9 at 1 + 2/3 x 3 = 3.
  ASSERT_EQ(AddSlabReactionLoad(0.0, 6.0, 1.0, 3.0, 0.0, 0.0, 0, 1, 0), 0);
  // Uniform 2 over 4 from 0 plus end forces 3 at 0 and 5 at R = L0 = 4.5:
  // T = 16, at (8 x 2 + 5 x 4.5) / 16.
  ASSERT_EQ(AddSlabReactionLoad(2.0, 2.0, 0.0, 4.0, 3.0, 5.0, 0, 1, 0), 0);
  // Frame case 17 belongs to earth-pressure case 1, unit load 1.
  ASSERT_EQ(AddGroundReactionLoad(1.0, 1.0, 0.0, 2.0, 0.0, 0.0, 1, 2, 17), 0);
  const ReactionRecord& r = SlabReactionByLoad[0][0];
  ASSERT_EQ(r.ItemCount, 2);
  EXPECT_NEAR(r.ItemForce[0], 9.0, 1e-12);
  EXPECT_NEAR(r.ItemPosition[0], 3.0, 1e-12);
  EXPECT_NEAR(r.ItemForce[1], 16.0, 1e-12);
  EXPECT_NEAR(r.ItemPosition[1], (16.0 + 22.5) / 16.0, 1e-12);
  EXPECT_NEAR(r.ItemMoment[1], 16.0 + 22.5, 1e-12);
  EXPECT_EQ(GroundReactionByLoad[1][1].ItemCount, 1);
}

TEST_F(BaseReactionTest, AFullRecordStopsWithAResultCode) {
  for (int k = 0; k < kReactionItemMax; ++k)
    ASSERT_EQ(AddSlabReactionItem(1.0, 1.0 + k, 0, 1, 0, 0.0, 0.0), 0);
  EXPECT_EQ(AddSlabReactionItem(1.0, 2.0, 0, 1, 0, 0.0, 0.0), ReactionItemsOverflow);
  EXPECT_EQ(SlabReactionByLoad[0][0].ItemCount, kReactionItemMax);

  ReactionRecord target{};
  ASSERT_EQ(MergeReactionItems(target, SlabReactionByLoad[0][0]), 0);  // each merges into item 0
  ASSERT_EQ(target.ItemCount, 1);
  EXPECT_NEAR(target.ItemForce[0], 50.0, 1e-12);
  ReactionRecord full = SlabReactionByLoad[0][0];
  EXPECT_EQ(MergeReactionItems(full, Vertical(1.0, 1.0)), 0);  // merges
  ReactionRecord other = Vertical(1.0, 1.0);
  other.ItemMember[0] = 3;
  EXPECT_EQ(MergeReactionItems(full, other), ReactionItemsOverflow);
  EXPECT_EQ(full.ItemCount, kReactionItemMax);
}

TEST_F(BaseReactionTest, MergingKeepsTheMomentAndSortingKeepsTheOrder) {
  ReactionRecord a = Vertical(10.0, 1.0);
  ReactionRecord b = Vertical(30.0, 3.0);
  ASSERT_EQ(MergeReactionItems(a, b), 0);
  ASSERT_EQ(a.ItemCount, 1);
  EXPECT_NEAR(a.ItemForce[0], 40.0, 1e-12);
  EXPECT_NEAR(a.ItemPosition[0], 2.5, 1e-12);  // (10 + 90) / 40
  EXPECT_NEAR(a.ItemMoment[0], 100.0, 1e-12);
  ReactionRecord c = Vertical(-40.0, 0.0);  // cancels the force, leaves the couple of 100
  ASSERT_EQ(MergeReactionItems(a, c), 0);
  EXPECT_NEAR(a.ItemForce[0], 0.0, 1e-12);
  EXPECT_NEAR(a.ItemMoment[0], 100.0, 1e-12);

  ReactionRecord s{};
  const int members[5] = {3, 0, 2, 0, 1};
  for (int k = 0; k < 5; ++k) {
    s.ItemMember[k] = members[k];
    s.ItemForce[k] = k;
  }
  s.ItemCount = 5;
  s.SumV = 7.0;
  ReactionRecord t{};
  CopyReactionRecordSorted(s, t);
  const int wantMember[5] = {0, 0, 1, 2, 3};
  const double wantForce[5] = {1, 3, 4, 2, 0};  // items of one member keep their order
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.ItemMember[k], wantMember[k]);
    EXPECT_EQ(t.ItemForce[k], wantForce[k]);
  }
  EXPECT_EQ(t.SumV, 7.0);
}

TEST_F(BaseReactionTest, PressureDiagramResultant) {
  // Uniform 10 from the box top (depth 0) to the bottom (3.9): R = 39 at H/2.
  const double v[3] = {10.0, 10.0, 10.0}, d[3] = {0.0, 2.0, 3.9};
  double R = 0.0, y = 0.0;
  IntegratePressureDiagram(v, d, 3, 1, R, y);
  EXPECT_NEAR(R, 39.0, 1e-12);
  EXPECT_NEAR(y, 1.95, 1e-12);
  // Triangle 0 at the top to 6 at the bottom: R = 11.7 at H/3 above the bottom.
  const double t[2] = {0.0, 6.0}, dt[2] = {0.0, 3.9};
  IntegratePressureDiagram(t, dt, 2, 1, R, y);
  EXPECT_NEAR(R, 11.7, 1e-12);
  EXPECT_NEAR(y, 1.3, 1e-12);
}

TEST_F(BaseReactionTest, OnlyADirectFoundationGetsAReaction) {
  DesignCond.SupportType = 1;
  SlabReactionByLoad[0][0].ItemCount = 3;  // untouched
  EXPECT_EQ(ComputeBaseReactions(), -1);
  EXPECT_EQ(SlabReactionByLoad[0][0].ItemCount, 3);
}

TEST_F(BaseReactionTest, GroundReactionAddsTheBottomSlabWeight) {
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 0, 30.0, 30.0, 0.0, 4.5, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // Bottom-slab table: 135 at the middle of the axes: q = 30 everywhere.
  const ReactionRecord& s = SlabReaction[0][0];
  EXPECT_NEAR(s.SumV, 135.0, 1e-9);
  EXPECT_NEAR(s.Q1, 30.0, 1e-9);
  EXPECT_NEAR(s.Q2, 30.0, 1e-9);
  // Ground table: 135 at 0.2 + 2.25 from the outer left face, the bottom slab
  // 0.5 x 5 x 24.5 = 61.25 at 2.5.
  const ReactionRecord& g = GroundReaction[0][0];
  const double V = 135.0 + 61.25, M = 135.0 * 2.45 + 61.25 * 2.5;
  const double ec = 2.5 - M / V;
  EXPECT_NEAR(g.SumV, V, 1e-9);
  EXPECT_NEAR(g.SumM, M, 1e-9);
  EXPECT_NEAR(g.Q1, V / 5.0 * (1.0 + 6.0 * ec / 5.0), 1e-9);
  EXPECT_NEAR(g.Q2, V / 5.0 * (1.0 - 6.0 * ec / 5.0), 1e-9);
}

TEST_F(BaseReactionTest, FullWidthReactionLaysThePressureUnderTheWallAxes) {
  optD.SlabReactionWidth = 1;
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 0, 30.0, 30.0, 0.0, 4.5, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // 135 at 0.2 + 2.25 from the outer left face over B = 5: ec = 0.05.
  const ReactionRecord& s = SlabReactionByLoad[0][0];
  const double q1 = 27.0 * (1.0 + 6.0 * 0.05 / 5.0), q2 = 27.0 * (1.0 - 6.0 * 0.05 / 5.0);
  EXPECT_NEAR(s.Q1, q1, 1e-9);
  EXPECT_NEAR(s.Q2, q2, 1e-9);
  EXPECT_NEAR(s.QL, q1 + (q2 - q1) * 0.2 / 5.0, 1e-9);
  EXPECT_NEAR(s.QR, q2 + (q1 - q2) * 0.3 / 5.0, 1e-9);
  // The bottom slab of case 0 carries -QL .. -QR over the axis span: its fixed-end shears sum
  // to the upward resultant (QL + QR) / 2 x 4.5 (member forces on the slab point down).
  int first = 0, count = 0;
  ASSERT_TRUE(GetGroupMembers(1, first, count));
  double sum = 0.0;
  for (int m = first; m < first + count; ++m) sum += MemberLoad[0][m][2] + MemberLoad[0][m][3];
  EXPECT_NEAR(sum, -(s.QL + s.QR) / 2.0 * 4.5, 1e-9);
}

// Support reactions of the solved frame: for each support node, the end forces of its members
// (global axes) minus its node load.
struct SupportForces {
  double pinX = 0, pinY = 0, rollerY = 0;
};

SupportForces SolveAndReadSupports(int caseLine, bool& ok) {
  ok = false;
  SupportForces out;
  const std::string input = InputPath(), output = OutputPath();
  std::FILE* f = OpenFile(input, "wb");
  if (f == nullptr) return out;
  const int model = WriteFrameModel(f);
  WriteFrameLoadCases(f);
  std::fclose(f);
  if (model != 0 || SolveFrame(input, output, 0) != 0) return out;
  std::string text;
  ReadFile(output, text);
  RemoveFile(input);
  RemoveFile(output);
  const FrameModelRecord& m = FrameModel;
  SolverRun run;
  ParseOutput(text, m.MemberCount, run);
  const SolverCase* found = nullptr;
  for (const SolverCase& c : run.Cases)
    if (c.Line == caseLine) found = &c;
  if (found == nullptr) return out;
  const int pin = BottomLeftNode(), roller = BottomRightNode();
  double fx[2] = {0, 0}, fy[2] = {0, 0};
  for (int k = 0; k < m.MemberCount; ++k) {
    const int i = m.MemberStartNode[k], j = m.MemberEndNode[k];
    const double L = std::hypot(m.NodeX[j] - m.NodeX[i], m.NodeY[j] - m.NodeY[i]);
    const double c = (m.NodeX[j] - m.NodeX[i]) / L, s = (m.NodeY[j] - m.NodeY[i]) / L;
    const EndForces& e = found->Members[k];
    const int ends[2] = {i, j};
    for (int side = 0; side < 2; ++side) {
      const double N = e[3 * side], Q = e[3 * side + 1];
      for (int n = 0; n < 2; ++n)
        if (ends[side] == (n == 0 ? pin : roller)) {
          fx[n] += N * c - Q * s;
          fy[n] += N * s + Q * c;
        }
    }
  }
  const int n = caseLine;
  out.pinX = fx[0] - NodeLoad[n][pin][0];
  out.pinY = fy[0] - NodeLoad[n][pin][1];
  out.rollerY = fy[1] - NodeLoad[n][roller][1];
  ok = true;
  return out;
}

// Dead load, an approach slab on the right and live load 1 with two wheel rows (one reaching
// over the left wall) and surcharges, on the box of the fixture with the given cells.
void BaseReactionTest::LoadTheBox(int cells, int rigid, int standard) {
  Reset();
  ResetLoads();
  SetBox(cells, rigid, 0);
  DesignCond.BodyStandard = standard;
  EarthPressure.Ko[2] = 0.25;  // second earth-pressure case (NEXCO)
  EarthPressure.Ko[3] = 0.35;
  optD.OffAxisAsNodal = 1;
  optD.SlabReactionPct = 100.0;
  DesignCond.ApproachSlabOn = 1;
  ApproachSlabRecord& slab = ApproachSlab[1];
  slab.Present = 1;
  slab.L0 = 5.0;
  slab.SeatLen = 0.5;
  slab.SlabThick = 0.4;
  slab.SlabWeight = 9.8;
  slab.SlabWeightOn = 1;
  slab.SeatWeight = 1;
  slab.SeatH1 = 0.3;
  slab.SeatH2 = 0.2;
  slab.MomentAt = 1;
  slab.Impact = 0.3;
  LoadCase.UnitSel[0][6] = 1;
  EarthPressure.Impact = 0.3;
  EarthPressure.CoverDepth = 1.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);

  const double L0 = BoxGeometry.AxisSpanTotal;
  const int earthCases = HorizontalEarthPressureCases();
  for (int e = 0; e < earthCases; ++e) {
    const int n = EarthCaseOffset[e];
    ASSERT_EQ(SpreadGroupLoad(n, 0, 30.0, 30.0, 0.0, L0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(SpreadGroupLoad(n, 2, 20.0, 10.0, 0.0, kH0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(SpreadGroupLoad(n, 3, -15.0, -15.0, 0.0, kH0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(AddNodeLoad(n, FindFrameNode(0.0, kH0), 5.0, 0.0, 0.0), 0);
    for (int w = 0; w <= cells; ++w)
      ASSERT_EQ(AddNodeLoad(n, FindFrameNode(BoxGeometry.WallAxisX[w], 0.0), 0.0, -30.0, 0.0), 0);
  }
  LiveLoadRecord& live = LiveLoad[0];
  live.WheelCount = 2;
  live.SurchargeV = 10.0;
  live.SurchargeH = 10.0;
  const double x[2] = {0.3, BoxGeometry.TotalWidth + 1.0}, P[2] = {100.0, 50.0};
  for (int r = 0; r < 2; ++r) {
    live.WheelX[r] = x[r];
    live.WheelP[r] = P[r];
    live.WheelWidth[r] = 0.2;
    live.WheelAngle[r] = 45.0;
    live.WheelHorz[r] = 1;
  }
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(GenerateApproachSlabLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
}

TEST_F(BaseReactionTest, LoadsAndBaseReactionOfADirectFoundationBalance) {
  struct Case {
    int cells, rigid, standard;
  } cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 0, StandardNexco}};
  const double scale = 300.0;  // the vertical loads of a case are a few hundred kN
  for (const Case& c : cases) {
    LoadTheBox(c.cells, c.rigid, c.standard);
    if (HasFatalFailure()) return;
    const int earthCases = HorizontalEarthPressureCases();
    ASSERT_EQ(earthCases, c.standard == StandardNexco ? 2 : 1);
    for (int e = 0; e < earthCases; ++e) {
      bool ok = false;
      const SupportForces dead = SolveAndReadSupports(EarthCaseOffset[e], ok);
      ASSERT_TRUE(ok) << c.cells;
      EXPECT_NEAR(dead.pinY / scale, 0.0, 1e-9) << c.cells;
      EXPECT_NEAR(dead.rollerY / scale, 0.0, 1e-9) << c.cells;
      // The pin carries the unbalanced horizontal load: 15 x 3.45 - 15 x 3.45 + 5.
      EXPECT_NEAR(dead.pinX, -5.0, 1e-7) << c.cells;
      const SupportForces liveCase = SolveAndReadSupports(FrameCaseLive1 + 12 * e, ok);
      ASSERT_TRUE(ok) << c.cells;
      EXPECT_NEAR(liveCase.pinY / scale, 0.0, 1e-9) << c.cells << " earth case " << e;
      EXPECT_NEAR(liveCase.rollerY / scale, 0.0, 1e-9) << c.cells << " earth case " << e;
      // The live load did reach the frame and the approach slab its seat.
      EXPECT_GT(std::fabs(SlabReactionByLoad[e][6].SumV), 10.0);
    }
    EXPECT_GT(GenLoad[1].WheelReactionR[0][1], 0.0);
    // The dead seat reaction of the slab is an item of its own: 17.15 + 4.9 (slab and seat)
    // standing at their levers 0.5 + 0.3 and e + 0.3 outside the right wall axis.
    const double e = 0.5 * (0.5 + 2.0 * 0.3) / (3.0 * (0.5 + 0.3));
    const double x = BoxGeometry.AxisSpanTotal + (17.15 * 0.8 + 4.9 * (e + 0.3)) / 22.05;
    const ReactionRecord& r = SlabReactionByLoad[0][0];
    int found = 0;
    for (int k = 0; k < r.ItemCount; ++k)
      if (r.ItemKind[k] == 3) {
        ++found;
        EXPECT_EQ(r.ItemMember[k], 0);
        EXPECT_NEAR(r.ItemForce[k], 22.05, 1e-9);
        EXPECT_NEAR(r.ItemPosition[k], x, 1e-9);
      }
    EXPECT_EQ(found, 1) << c.cells;
  }
}

TEST_F(BaseReactionTest, LiveSiloPressureIsBalancedToo) {
  DesignCond.SiloPressureOn = 1;
  SiloPressure.On[0] = 1;
  SiloPressure.On[1] = 0;
  SiloPressure.Pitch = 0.1;
  SiloPressure.TrenchHeight[0] = 2.0;  // trench top below the top-slab axis
  SiloPressure.Slope[0] = 0.5;
  SiloPressure.TopWidth[0] = 2.0;
  EarthPressure.CoverDepth = 1.0;
  optD.SlabReactionPct = 100.0;
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][6] = 1;
  LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].SurchargeV = 5.0;
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(ComputeBaseReactions(), 0);
  // The left wall carries the diagram and the uniform pressure above the trench.
  const ReactionRecord& r = SlabReactionByLoad[0][6];
  int kinds = 0;
  for (int k = 0; k < r.ItemCount; ++k)
    if (r.ItemKind[k] == 220 || r.ItemKind[k] == 250) ++kinds;
  EXPECT_EQ(kinds, 2);
  bool ok = false;
  const SupportForces live = SolveAndReadSupports(FrameCaseLive1, ok);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(live.pinY, 0.0, 1e-7);
  EXPECT_NEAR(live.rollerY, 0.0, 1e-7);
}

}  // namespace
}  // namespace vek::test
