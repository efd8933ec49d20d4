// The calculation driver end to end: a one-cell ring against the slope-deflection corner
// moments, the loads the section-force reader integrates against the fixed-end forces the
// generators laid, failures that stop the run, and the adjustments undone in every case.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "../../bench/ThreeCellBox.h"
#include "calc/loads/BaseReaction.h"
#include "calc/box/BoxGeometry.h"
#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "calc/loads/DeadLoads.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameInputLines.h"
#include "calc/box/FrameModel.h"
#include "calc/solver/FrameSolver.h"
#include "calc/loads/LiveLoads.h"
#include "calc/loads/ArbitraryLoads.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/box/LoadTables.h"
#include "calc/longitudinal/Longitudinal.h"
#include "calc/box/FoundationMemberLoads.h"
#include "calc/box/MemberLoads.h"
#include "calc/forces/SectionForces.h"
#include "calc/loads/SiloLoads.h"
#include "calc/loads/TemperatureLoads.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

class CalcDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    RemoveFolder(JoinPath(WorkFolder(), "frame.in"));
  }
  static void Reset() {
    ResetAllInput(2);
    ClearCalcData(0);
    std::memset(&LongResult, 0, sizeof LongResult);
  }
  // A one-cell box: slabs 0.4, walls 0.5, inner 4.0 x 3.0, no haunches, no earth cover and no
  // lateral pressure, so the dead load is the self weight alone.
  static void OneCellBox() {
    DesignCond.CellCount = 1;
    DesignCond.RigidZone = 0;
    DesignCond.SupportType = 0;
    std::memset(DimBox.Dim, 0, sizeof DimBox.Dim);
    DimBox.Dim[0] = 0.4;
    DimBox.Dim[1] = 3.0;
    DimBox.Dim[2] = 0.4;
    DimBox.Dim[3] = 4.0;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
    UpdateAxisSpans(DimBox, 1);
    EarthPressure.PavementThick = EarthPressure.FillThick = EarthPressure.CoverDepth = 0.0;
    for (double& s : EarthPressure.Surcharge) s = 0.0;
    for (double& k : EarthPressure.Ko) k = 0.0;
    WaterLevel.WaterOutHeight = 0.0;
    std::memset(TempLoad.Shrinkage, 0, sizeof TempLoad.Shrinkage);
    MatUnitWeight.Gamma[3] = 24.5;
    optD.SlabSelfWeight = 0;
    optD.BendAllCases = optD.ShearAllCases = 0;
    AllowStress.Ec = 25.0;
    LoadCase.CaseCount = 1;
    std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
    LoadCase.UnitSel[0][0] = 1;
    LoadCase.Factor[0] = 1.0;
  }
};

TEST_F(CalcDriverTest, OneCellRingMatchesTheClosedFormCorners) {
  OneCellBox();
  // Weightless concrete and 1.0 m of fill of 18 kN/m^3 (alpha = 1): the top slab carries
  // w = 18 kN/m^2 and the foundation pushes the bottom slab up with the same w, so the ring is
  // loaded symmetrically, the walls carry no shear and the slabs no axial force.
  MatUnitWeight.Gamma[3] = 0.0;
  MatUnitWeight.Gamma[1] = 18.0;
  EarthPressure.FillThick = EarthPressure.CoverDepth = 1.0;
  EarthPressure.VertCoef = 1.0;
  EarthPressure.VertCoefMethod = 1;
  optD.SlabReactionWidth = 0;  // the reaction over the axis width
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  EXPECT_STREQ(CalcFailureMessage(), "");
  const double w = 18.0, L = 4.5, H = 3.4;
  const ReactionRecord& r = SlabReactionByLoad[0][0];
  ASSERT_NEAR(r.QL, w, 1e-9);
  ASSERT_NEAR(r.QR, w, 1e-9);
  // Corner moment of the ring (slabs I1 over L, walls Iw over H, the section values that
  // "frame.in" carries): Mc = (w L^2 / 12) / (1 + H I1 / (L Iw)); mid-span Mc - w L^2 / 8.
  const double I1 = 5.33333e-03, Iw = 1.04167e-02;
  const double Mc = (w * L * L / 12.0) / (1.0 + H * I1 / (L * Iw));
  const ForceTable& t = CaseForce[0][0];
  const double tol = 1e-6 * Mc;
  for (int g = 0; g < 4; ++g) {
    const int n = MemberPoints[g].Count;
    ASSERT_GT(n, 20) << g;
    EXPECT_NEAR(t.Moment[g][0], -Mc, tol) << g;  // outer face in tension at every corner
    EXPECT_NEAR(t.Moment[g][n - 1], -Mc, tol) << g;
    for (int p = 0; p < n; ++p) {
      const double x = MemberPoints[g].Position[p];
      const double m = g < 2 ? -Mc + w * x * (L - x) / 2.0 : -Mc;
      EXPECT_NEAR(t.Moment[g][p], m, tol) << g << " " << x;
      EXPECT_NEAR(EnvMomentMax.Moment[g][p], m, tol) << g << " " << x;
    }
  }
  EXPECT_NEAR(t.Shear[0][0], w * L / 2, 1e-6 * w * L);
  EXPECT_NEAR(t.Axial[2][0], w * L / 2, 1e-6 * w * L);  // each wall carries w L / 2
  // The member checks have run: the top slab's end section has its design moment.
  EXPECT_NE(CheckCornerOut[0].DesignMoment, 0.0);
  EXPECT_EQ(AllowStress.Ec, 25.0);
}

// The one-cell box made symmetric two-cell: a second cell as wide as the first, a middle wall
// of 0.5 m, 1.0 m of fill at 18 kN/m3 and lateral earth pressure at Ko 0.5 on both walls.
void SymmetricTwoCells(int rigid) {
  DesignCond.CellCount = 2;
  DesignCond.RigidZone = rigid;
  for (double& r : DimBox.DimRigid) r = 0.2;
  DimBox.Dim[4] = 4.0;  // second cell as wide as the first
  DimBox.Dim[8] = 0.5;  // middle wall
  UpdateAxisSpans(DimBox, 2);
  MatUnitWeight.Gamma[1] = 18.0;
  EarthPressure.FillThick = EarthPressure.CoverDepth = 1.0;
  EarthPressure.VertCoef = 1.0;
  EarthPressure.VertCoefMethod = 1;
  EarthPressure.Ko[0] = EarthPressure.Ko[1] = 0.5;
  optD.SlabReactionWidth = 0;
}

// A two-cell box, symmetric about its middle wall, under its own weight, 1.0 m of fill and
// lateral earth pressure on both walls, on a direct foundation, on ground springs and on four
// piles placed symmetrically, each with and without rigid zones.
// By symmetry the middle wall carries no moment and no shear; the slab diagrams mirror about
// the middle wall (moment even, shear odd); the two outer walls carry the same moment and axial
// force at every height (their group signs are chosen so), and shears of opposite sign (each
// wall's local axes run upward, so mirrored forces have opposite local shears).  Statics of
// the top slab without rigid zones: the three wall axial forces at the top carry the whole top
// load, w x Ba, and the top slab's end shear equals the outer wall's axial force there.
TEST_F(CalcDriverTest, SymmetricTwoCellBoxGivesMirroredForces) {
  for (int support : {0, 1, 2})
  for (int rigid : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "support " << support << " rigid " << rigid);
    Reset();
    OneCellBox();
    DesignCond.SupportType = support;
    for (double& k : SupportSpring.GroundKv) k = 5e4;
    SupportSpring.PileCount = 4;
    const double piles[4] = {1.0, 3.5, 6.0, 8.5};  // mirrored about 4.75, half the outer width
    for (int i = 0; i < 4; ++i) {
      SupportSpring.PileX[i] = piles[i];
      SupportSpring.PileKv[i] = 1e5;
      SupportSpring.PileKh[i] = 1e4;
    }
    SymmetricTwoCells(rigid);
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
    const ForceTable& t = CaseForce[0][0];
    const double Ba = BoxGeometry.AxisSpanTotal;
    ASSERT_NEAR(Ba, 9.0, 1e-12);  // 4.0 + 0.25 + 0.5 + 4.0 + 0.25
    const double scale = std::fabs(t.Moment[0][0]);
    ASSERT_GT(scale, 1.0);
    const double tol = 1e-6 * scale;
    for (int g : {GroupTopSlab, GroupBottomSlab}) {
      const MemberPointsRecord& pts = MemberPoints[g];
      const int n = pts.Count;
      ASSERT_GT(n, 40);
      for (int p = 0; p < n; ++p) {
        const int q = n - 1 - p;
        ASSERT_NEAR(pts.Position[p] + pts.Position[q], Ba, 1e-9) << g << " " << p;
        // A point on the middle-wall axis is stored twice, the end of the left span then the
        // start of the right one; its mirror is the other copy.
        EXPECT_NEAR(t.Moment[g][p], t.Moment[g][q], tol) << g << " " << pts.Position[p];
        EXPECT_NEAR(t.Shear[g][p], -t.Shear[g][q], tol) << g << " " << pts.Position[p];
        EXPECT_NEAR(t.Axial[g][p], t.Axial[g][q], tol) << g << " " << pts.Position[p];
      }
    }
    const int nw = MemberPoints[GroupLeftWall].Count;
    ASSERT_EQ(MemberPoints[GroupRightWall].Count, nw);
    ASSERT_EQ(MemberPoints[GroupMiddleWall1].Count, nw);
    for (int p = 0; p < nw; ++p) {
      EXPECT_NEAR(t.Moment[GroupMiddleWall1][p], 0.0, tol) << p;
      EXPECT_NEAR(t.Shear[GroupMiddleWall1][p], 0.0, tol) << p;
      EXPECT_NEAR(t.Moment[GroupLeftWall][p], t.Moment[GroupRightWall][p], tol) << p;
      EXPECT_NEAR(t.Shear[GroupLeftWall][p], -t.Shear[GroupRightWall][p], tol) << p;
      EXPECT_NEAR(t.Axial[GroupLeftWall][p], t.Axial[GroupRightWall][p], tol) << p;
    }
    EXPECT_GT(std::fabs(t.Shear[GroupLeftWall][0]), 1.0);  // the lateral pressure is felt
    if (support == 2) {
      // Mirrored piles carry the same vertical force and opposite horizontal ones; together
      // they carry the whole weight: fill 18 x 9.0, both slabs 24.5 x 0.4 x 9.5 each, three
      // walls 24.5 x 0.5 x 3.0 each.
      const double weight = 18.0 * 9.0 + 2.0 * 24.5 * 0.4 * 9.5 + 3.0 * 24.5 * 0.5 * 3.0;
      double vertical = 0.0;
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(t.SpringForceB[i], t.SpringForceB[3 - i], 1e-6 * weight) << i;
        EXPECT_NEAR(t.SpringForceA[i], -t.SpringForceA[3 - i], 1e-6 * weight) << i;
        vertical += t.SpringForceB[i];
      }
      EXPECT_NEAR(std::fabs(vertical), weight, 1e-6 * weight);
    }
    if (rigid == 0) {
      // Fill over the axis length and the whole top slab (outer width 9.5 m) spread over it.
      const double w = 18.0 + 24.5 * 0.4 * 9.5 / 9.0;
      const int top = nw - 1;
      EXPECT_NEAR(t.Axial[GroupLeftWall][top] + t.Axial[GroupRightWall][top] + t.Axial[GroupMiddleWall1][top],
                  w * Ba, 1e-6 * w * Ba);
      EXPECT_NEAR(t.Shear[GroupTopSlab][0], t.Axial[GroupLeftWall][top], 1e-6 * w * Ba);
    }
  }
}

// Piles typed a fraction of a millimetre beside a wall axis (the side walls' axes at 0.25 and
// 9.25 m, the middle wall's at 4.75 m from the left outer face) stand on the wall's node: the
// frame is the one with the piles on the axes, and the run gives its forces.  "frame.in"
// carries coordinates to the millimetre, so a node 0.3 mm beside the wall's was written as
// the same point and the member between them had no length (code 911).  The box is the
// symmetric two-cell box above; with the piles on the axes it is loaded and supported
// symmetrically, so mirrored piles carry the same vertical force, and together they carry the
// whole weight: fill 18 x 9.0, both slabs 24.5 x 0.4 x 9.5 each, three walls 24.5 x 0.5 x 3.0.
TEST_F(CalcDriverTest, APileBesideAWallAxisStandsOnTheWallsNode) {
  const double onAxes[5] = {0.25, 1.0, 4.75, 8.5, 9.25};
  const double beside[2][5] = {{0.2502, 1.0, 4.7503, 8.5, 9.2496}, {0.2509, 1.0, 4.7491, 8.5, 9.2491}};
  const double weight = 18.0 * 9.0 + 2.0 * 24.5 * 0.4 * 9.5 + 3.0 * 24.5 * 0.5 * 3.0;
  for (int rigid : {0, 1}) {
    ForceTable reference{};
    MemberPointsRecord points[kMemberGroupCount];
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(testing::Message() << "rigid " << rigid << " run " << run);
      Reset();
      OneCellBox();
      SymmetricTwoCells(rigid);
      DesignCond.SupportType = 2;
      SupportSpring.PileCount = 5;
      for (int i = 0; i < 5; ++i) {
        SupportSpring.PileX[i] = run == 0 ? onAxes[i] : beside[run - 1][i];
        SupportSpring.PileKv[i] = 1e5;
        SupportSpring.PileKh[i] = 1e4;
      }
      // The input checks take these piles: they are distinct and within the wall axes.
      int row = -1, sorted = 0;
      std::string message, field;
      EXPECT_EQ(CheckPiles(SupportSpring, row, sorted, message, field, 1, nullptr), 0) << message;
      ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
      const ForceTable& t = CaseForce[0][0];
      double vertical = 0.0, horizontal = 0.0;
      for (int i = 0; i < 5; ++i) {
        vertical += t.SpringForceB[i];
        horizontal += t.SpringForceA[i];
      }
      EXPECT_NEAR(std::fabs(vertical), weight, 1e-6 * weight);
      EXPECT_NEAR(horizontal, 0.0, 1e-6 * weight);
      if (run == 0) {
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(t.SpringForceB[i], t.SpringForceB[4 - i], 1e-6 * weight) << i;
        reference = t;
        std::memcpy(points, MemberPoints, sizeof points);
        continue;
      }
      const double tol = 1e-6 * weight;
      for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(t.SpringForceA[i], reference.SpringForceA[i], tol) << "pile " << i;
        EXPECT_NEAR(t.SpringForceB[i], reference.SpringForceB[i], tol) << "pile " << i;
      }
      for (int g = 0; g < kMemberGroupCount; ++g) {
        ASSERT_EQ(MemberPoints[g].Count, points[g].Count) << g;
        for (int p = 0; p < points[g].Count; ++p) {
          ASSERT_NEAR(MemberPoints[g].Position[p], points[g].Position[p], 1e-9) << g << " " << p;
          EXPECT_NEAR(t.Moment[g][p], reference.Moment[g][p], tol) << g << " " << p;
          EXPECT_NEAR(t.Shear[g][p], reference.Shear[g][p], tol) << g << " " << p;
          EXPECT_NEAR(t.Axial[g][p], reference.Axial[g][p], tol) << g << " " << p;
        }
      }
    }
  }
}

// A one-cell box on ground springs with internal water (a load on part of the bottom slab's
// span): the bottom-slab moments follow those of the same frame with the bottom slab split at
// every member point, where the solver gives the moment at each point as a member end force.
// They agree to 0.15 kN m (5 % of the corner moment of 2.9): the frame's single foundation
// member takes the fixed-end forces of an ordinary beam, which the split frame, with its short
// members, all but avoids.  Without the loads' share the mid-span moment would be +2.0 instead
// of -0.8.
TEST_F(CalcDriverTest, GroundSpringSlabCarriesItsOwnLoads) {
  OneCellBox();
  DesignCond.SupportType = 1;
  for (double& k : SupportSpring.GroundKv) k = 5e4;
  MatUnitWeight.Gamma[4] = 10.0;
  WaterLevel.InnerWater[0][0] = 1.5;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  LoadCase.UnitSel[0][13] = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  const ForceTable forces = CaseForce[0][0];
  const MemberPointsRecord bottom = MemberPoints[GroupBottomSlab];
  const double wallLoads[2][6] = {{MemberLoad[13][0][0], MemberLoad[13][0][1], MemberLoad[13][0][2],
                                   MemberLoad[13][0][3], MemberLoad[13][0][4], MemberLoad[13][0][5]},
                                  {MemberLoad[13][2][0], MemberLoad[13][2][1], MemberLoad[13][2][2],
                                   MemberLoad[13][2][3], MemberLoad[13][2][4], MemberLoad[13][2][5]}};

  // The split frame: nodes 1 top-left, 2 top-right, 3.. the bottom points; members left wall,
  // top slab, right wall, then the bottom pieces on the foundation.
  const double L = 4.5, H = 3.4, q = 10.0 * 1.5, water0 = 0.25, water1 = 4.25;  // inner face span
  double x[kMemberPointMax];
  int n = 0;
  for (int p = 0; p < bottom.Count; ++p)
    if (n == 0 || bottom.Position[p] > x[n - 1] + 1e-9) x[n++] = bottom.Position[p];
  ASSERT_GT(n, 20);
  const std::string input = JoinPath(WorkFolder(), "split.in"), output = JoinPath(WorkFolder(), "split.out");
  std::FILE* f = OpenFile(input, "wb");
  ASSERT_NE(f, nullptr);
  const double E = 2.5e7, ts = 0.4, tw = 0.5;
  WriteModelHeaderLine(f, n + 2, n + 2);
  WriteNodeLine(f, 1, 0, 0.0, H, 0.0);
  WriteNodeLine(f, 2, 0, L, H, 0.0);
  for (int i = 0; i < n; ++i) WriteNodeLine(f, 3 + i, i == 0 ? 3 : 0, x[i], 0.0, i == 0 ? 1.0 : 0.0);
  WriteMemberLine(f, 1, 3, 1, 0, E, tw, tw * tw * tw / 12, 0.0);
  WriteMemberLine(f, 2, 1, 2, 0, E, ts, ts * ts * ts / 12, 0.0);
  WriteMemberLine(f, 3, 3 + n - 1, 2, 0, E, tw, tw * tw * tw / 12, 0.0);
  for (int i = 0; i + 1 < n; ++i) WriteMemberLine(f, 4 + i, 3 + i, 4 + i, 4, E, ts, ts * ts * ts / 12, 5e4);
  WriteCaseHeaderLine(f, 1, n + 2, n + 2);
  const double none[3] = {0, 0, 0};
  for (int k = 1; k <= n + 2; ++k) WriteJointLoadLine(f, 1, k, none);
  auto solverOrder = [](const double* e, double* out) {
    const double o[6] = {e[0], e[2], e[4], e[1], e[3], e[5]};
    std::memcpy(out, o, sizeof o);
  };
  double line[6];
  solverOrder(wallLoads[0], line);
  WriteMemberLoadLine(f, 1, 1, line);
  const double zero[6] = {0, 0, 0, 0, 0, 0};
  WriteMemberLoadLine(f, 1, 2, zero);
  solverOrder(wallLoads[1], line);
  WriteMemberLoadLine(f, 1, 3, line);
  for (int i = 0; i + 1 < n; ++i) {
    std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
    const double a = std::max(x[i], water0), b = std::min(x[i + 1], water1);
    if (b > a) PartialUniformLoadFixedEnd(q, a - x[i], b - x[i], x[i + 1] - x[i], -1, 0);
    solverOrder(ScratchMemberLoad[0], line);
    WriteMemberLoadLine(f, 1, 4 + i, line);
  }
  WriteLoadEndLine(f);
  std::fclose(f);
  ASSERT_EQ(SolveFrame(input, output, 0), 0);
  std::string text;
  ASSERT_TRUE(ReadFile(output, text));
  RemoveFile(input);
  RemoveFile(output);
  const char* p = text.c_str();
  double v = 0.0;
  ASSERT_TRUE(ParseRealNumber(p, v));  // case line
  int compared = 0;
  for (int m = 0; m < n + 1; ++m) {
    double e[7];
    for (double& value : e) ASSERT_TRUE(ParseRealNumber(p, value));
    if (m < 3) continue;
    const double xi = x[m - 3], Mi = e[3];  // moment at the piece's start, bottom-slab signs
    for (int k = 0; k < bottom.Count; ++k)
      if (std::fabs(bottom.Position[k] - xi) < 1e-9) {
        EXPECT_NEAR(forces.Moment[GroupBottomSlab][k], Mi, 0.15) << xi;
        ++compared;
        break;
      }
  }
  EXPECT_GT(compared, 20);
}

TEST_F(CalcDriverTest, AdjustmentsAreUndoneAfterEveryRun) {
  OneCellBox();
  TempLoad.Alpha = 10.0;
  ArbDeadLoad[0].Count = 2;
  ArbDeadLoad[0].Member[0] = 0;
  ArbDeadLoad[0].Wa[0] = 0.0;
  ArbDeadLoad[0].Wb[0] = 5.0;
  ArbDeadLoad[0].Lb[0] = 1.0;
  ArbDeadLoad[0].La[0] = 1.0;
  ArbDeadLoad[0].Member[1] = 20;
  ArbDeadLoad[0].Direction[1] = 5;
  ArbDeadLoad[0].Wa[1] = 10.0;
  ArbDeadLoad[0].La[1] = 2.0;
  RebarArrange.CoverSpan[0][6] = 70.0;
  RebarArrange.CoverSpan[1][6] = 50.0;
  RebarArrange.Cover2Span[0][9] = 80.0;
  RebarArrange.Cover2Span[1][9] = 60.0;
  const double axis = 3.8 - 0.2;  // top-slab axis above the box bottom
  WaterLevel.WaterOutHeight = axis;
  const ArbDeadLoadRecord before = ArbDeadLoad[0];
  for (int mode : {0, 1, 4, 5}) {
    RunBoxCalculation(mode);
    EXPECT_EQ(AllowStress.Ec, 25.0) << mode;
    EXPECT_EQ(TempLoad.Alpha, 10.0) << mode;
    EXPECT_EQ(WaterLevel.WaterOutHeight, axis) << mode;
    EXPECT_EQ(std::memcmp(&ArbDeadLoad[0], &before, sizeof before), 0) << mode;
    EXPECT_EQ(RebarArrange.CoverSpan[1][6], 50.0) << mode;
    EXPECT_EQ(RebarArrange.Cover2Span[1][9], 60.0) << mode;
  }
}

// A three-cell box whose every bar is taken away passes no bending check: a section under
// bending or axial tension has no stress state without tension bars, and a compressed one
// only while the whole section stays compressed (e = |M / N| <= h/6).  Those keep their
// whole-section stresses, but a member without any bar is no reinforced-concrete member:
// every section is marked, naming the missing bars.
TEST_F(CalcDriverTest, BoxWithoutBarsPassesNoBendingCheck) {
  SetUpThreeCellBox();
  ClearBoxRebarUsed();
  ASSERT_EQ(RunBoxCalculation(CalcFullUserRebar), CalcOk) << CalcFailureMessage();
  int beyond = 0;
  auto check = [&](const CheckSection& r, bool computed) {
    if (!computed || std::fabs(r.DesignMoment) < 1e-3) return;
    const bool notComputable = (r.Status & kStatusStressNotComputable) != 0;
    EXPECT_TRUE(r.Status & kStatusNoTensionBars);
    const double N = r.DesignAxialForce;
    const double e = std::fabs(r.DesignMoment / N) * 100.0;  // cm
    if (N > 1e-3 && e < r.SectionHeight / 6.0 - 1e-3) {
      EXPECT_TRUE(notComputable) << "N " << N << " e " << e;
      EXPECT_GT(r.ConcreteStress, 0.0);
      return;
    }
    EXPECT_EQ(r.ConcreteStress, 0.0) << "N " << N << " e " << e;
    if (N > 1e-3 && e > r.SectionHeight / 6.0 + 1e-3) ++beyond;
    EXPECT_TRUE(notComputable) << "N " << N << " e " << e << " h " << r.SectionHeight;
  };
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    check(CheckCornerOut[s], CheckCornerOut[s].DesignMoment < 0.0);
    check(CheckCornerIn[s], CheckCornerIn[s].DesignMoment > 0.0);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    check(CheckSpanOut[i], CheckSpanOut[i].DesignMoment < 0.0);
    check(CheckSpanIn[i], CheckSpanIn[i].DesignMoment > 0.0);
  }
  EXPECT_GT(beyond, 0);
  EXPECT_EQ(HasBendStressNg(), 1);
}

TEST_F(CalcDriverTest, FailuresStopTheRunWithAMessage) {
  OneCellBox();
  // Ground springs of zero stiffness: the frame has no vertical support (singular).
  DesignCond.SupportType = 1;
  for (double& k : SupportSpring.GroundKv) k = 0.0;
  ResultFlags.BoxResultsValid = 1;
  EXPECT_EQ(RunBoxCalculation(CalcFullAutoRebar), 915);
  EXPECT_NE(std::string(CalcFailureMessage()).find("不安定"), std::string::npos);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(CheckCornerOut[0].DesignMoment, 0.0);  // no checks ran on stale forces
  EXPECT_EQ(AllowStress.Ec, 25.0);

  // A work file that cannot be written.
  DesignCond.SupportType = 0;
  const std::string blocked = JoinPath(WorkFolder(), "frame.in");
  RemoveFile(blocked);
  ASSERT_TRUE(MakeFolder(blocked));
  EXPECT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcInputNotWritten);
  EXPECT_NE(std::string(CalcFailureMessage()).find("frame.in"), std::string::npos);
  EXPECT_EQ(RunBoxCalculation(CalcLongitudinal), LongInputNotWritten);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
  EXPECT_EQ(AllowStress.Ec, 25.0);
}

// What each mode leaves alone.  The longitudinal run (a 10 m block on a bedding of 5e4 under
// its own weight only: a uniform settlement, no moment anywhere) keeps every box result; the
// modes that only restore bars or recheck stresses neither write "frame.in" nor clear forces;
// a box run keeps the longitudinal results.
TEST_F(CalcDriverTest, EachModeKeepsTheOtherResults) {
  OneCellBox();
  LongData.Foundation = 1;
  LongData.BlockLength[0] = 10.0;
  LongData.BlockKv[0] = 5e4;
  LongData.CoverPointCount = 0;
  LongData.ArbLoadOn = 0;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  ResultFlags.BoxResultsValid = 1;
  const double boxMoment = CaseForce[0][0].Moment[0][0];
  ASSERT_NE(boxMoment, 0.0);

  ASSERT_EQ(RunBoxCalculation(CalcLongitudinal), CalcOk) << CalcFailureMessage();
  EXPECT_EQ(CaseForce[0][0].Moment[0][0], boxMoment);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_NEAR(LongResult.Area, 0.8 * 5.0 + 1.0 * 3.0, 1e-12);  // slabs x B + walls x inner height
  ASSERT_EQ(LongResult.PointCount, 50);
  const double w = 24.5 * 7.0;
  for (int i = 0; i < LongResult.PointCount; ++i) EXPECT_NEAR(LongResult.PointMoment[i], 0.0, 1e-6 * w) << i;
  EXPECT_NEAR(LongResult.MomentMax, 0.0, 1e-6 * w);
  EXPECT_NEAR(LongResult.MomentMin, 0.0, 1e-6 * w);
  EXPECT_EQ(LongData.LongSoilGamma, MatUnitWeight.Gamma[1]);
  EXPECT_EQ(AllowStress.Ec, 25.0);

  const std::string input = JoinPath(WorkFolder(), "frame.in");
  for (int mode : {RestoreAutoEndRebar, RestoreAutoSpanRebar, CalcStressesOnly}) {
    RemoveFile(input);
    ASSERT_EQ(RunBoxCalculation(mode), CalcOk) << mode;
    EXPECT_FALSE(FileExists(input)) << mode;
    EXPECT_EQ(CaseForce[0][0].Moment[0][0], boxMoment) << mode;
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << mode;
    EXPECT_EQ(LongResult.PointCount, 50) << mode;
  }

  ASSERT_EQ(RunBoxCalculation(CalcFullUserRebar), CalcOk) << CalcFailureMessage();
  EXPECT_EQ(LongResult.PointCount, 50);
  EXPECT_NEAR(LongResult.Area, 7.0, 1e-12);
}

// The work files are new files at every run, never the old ones truncated and written again
// (which ext4 flushes to the disk when they are closed): hard links to the files of a run keep
// their bytes through the next box run and the next longitudinal run.
TEST_F(CalcDriverTest, EveryRunWritesItsWorkFilesAsNewFiles) {
  OneCellBox();
  LongData.Foundation = 1;
  LongData.BlockLength[0] = 10.0;
  LongData.BlockKv[0] = 5e4;
  LongData.CoverPointCount = 0;
  LongData.ArbLoadOn = 0;
  const std::string names[2] = {"frame.in", "frame.out"};
  for (int mode : {CalcFullAutoRebar, CalcLongitudinal}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
    std::string kept[2];
    for (int k = 0; k < 2; ++k) {
      const std::string path = JoinPath(WorkFolder(), names[k]), link = path + ".kept";
      ASSERT_TRUE(ReadFile(path, kept[k]));
      RemoveFile(link);
      std::filesystem::create_hard_link(ToFsPath(path), ToFsPath(link));
    }
    DimBox.Dim[0] = 0.45;  // another top slab: other numbers in both files
    ASSERT_EQ(RunBoxCalculation(mode), CalcOk) << CalcFailureMessage();
    for (int k = 0; k < 2; ++k) {
      const std::string path = JoinPath(WorkFolder(), names[k]), link = path + ".kept";
      std::string now, linked;
      ASSERT_TRUE(ReadFile(path, now));
      ASSERT_TRUE(ReadFile(link, linked));
      EXPECT_NE(now, kept[k]) << names[k];
      EXPECT_EQ(linked, kept[k]) << names[k];
      EXPECT_EQ(std::filesystem::hard_link_count(ToFsPath(path)), 1u) << names[k];
      RemoveFile(link);
    }
    DimBox.Dim[0] = 0.4;
  }
}

// A run that stops in the frame analysis has cleared the check sections; the bars the project
// held before the run must come back in both full modes.
TEST_F(CalcDriverTest, FailedRunKeepsTheBars) {
  OneCellBox();
  DesignCond.SupportType = 1;
  for (double& k : SupportSpring.GroundKv) k = 0.0;  // singular frame
  for (int mode : {CalcFullAutoRebar, CalcFullUserRebar}) {
    CheckCornerOut[3].BarDia[1] = 22;
    CheckCornerIn[0].BarPitch2[0] = 250;
    CheckSpanIn[2].BarDia[0] = 19;
    CheckExtra[1].BarDia2[1] = 16;
    CheckBarSetA[1][0] = 7;
    ASSERT_NE(RunBoxCalculation(mode), CalcOk) << mode;
    EXPECT_EQ(CheckCornerOut[3].BarDia[1], 22) << mode;
    EXPECT_EQ(CheckCornerIn[0].BarPitch2[0], 250) << mode;
    EXPECT_EQ(CheckSpanIn[2].BarDia[0], 19) << mode;
    EXPECT_EQ(CheckExtra[1].BarDia2[1], 16) << mode;
    EXPECT_EQ(CheckBarSetA[1][0], 7) << mode;
  }
}

// A concentrated moment of 10 through the whole run, on the top slab at 2.0 m from the left
// wall axis and on the left wall 2.0 m below the box top (1.6 m above the bottom-slab axis).  A clockwise couple C
// raises the sagging moment beyond it by C (left free body: M(x) = R x + C); sagging is
// inner-face tension on the top slab, and on the left wall, walked upward, the inner face lies
// to the right as the top slab's lower face does walked to the right.  So the moment jumps by
// +10 for "右廻り" (direction 4) and by -10 for "左廻り" (direction 5) on both.
TEST_F(CalcDriverTest, MemberMomentDirectionGivesTheSignOfTheJump) {
  struct Placement {
    int member, group;
    double la, at;  // La as entered (from the outer face, walls from the box top), axis position
  };
  const Placement placements[] = {{20, GroupTopSlab, 0.25 + 2.0, 2.0}, {22, GroupLeftWall, 2.0, 3.8 - 2.0 - 0.2}};
  for (const Placement& pl : placements)
    for (int direction : {4, 5}) {
      Reset();
      OneCellBox();
      MatUnitWeight.Gamma[3] = 0.0;
      std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
      LoadCase.UnitSel[0][2] = 1;
      ArbDeadLoad[0].Count = 1;
      ArbDeadLoad[0].Member[0] = pl.member;
      ArbDeadLoad[0].Direction[0] = direction;
      ArbDeadLoad[0].La[0] = pl.la;
      ArbDeadLoad[0].Lb[0] = 0.0;
      ArbDeadLoad[0].Wa[0] = 10.0;
      ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
      const MemberPointsRecord& pts = MemberPoints[pl.group];
      int before = -1;
      for (int p = 0; p + 1 < pts.Count; ++p)
        if (std::fabs(pts.Position[p] - (pl.at - 0.0001)) < 1e-9 &&
            std::fabs(pts.Position[p + 1] - (pl.at + 0.0001)) < 1e-9)
          before = p;
      ASSERT_GE(before, 0) << pl.member;
      const ForceTable& t = CaseForce[0][0];
      const double jump = t.Moment[pl.group][before + 1] - t.Moment[pl.group][before];
      // plus dM/dx = S (both groups have the group sign -1) over the 0.0002 gap
      const double slope = t.Shear[pl.group][before];
      EXPECT_NEAR(jump, (direction == 4 ? 10.0 : -10.0) + slope * 0.0002, 1e-6) << pl.member << " " << direction;
      EXPECT_EQ(ArbDeadLoad[0].Wa[0], 10.0);
    }
}

TEST_F(CalcDriverTest, UserAndAutomaticBarsAreKeptApart) {
  OneCellBox();
  CheckCornerOut[0].BarDia[0] = 29;
  CheckCornerOut[0].BarPitch[0] = 125;
  CheckSpanIn[0].BarDia[0] = 32;
  ASSERT_EQ(RunBoxCalculation(CalcFullUserRebar), CalcOk) << CalcFailureMessage();
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 29);  // the user's bars are back
  EXPECT_EQ(CheckSpanIn[0].BarDia[0], 32);
  ASSERT_EQ(RunBoxCalculation(RestoreAutoEndRebar), CalcOk);
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], AutoRebarSet.CornerOut[0][0]);
  EXPECT_EQ(CheckSpanIn[0].BarDia[0], 32);  // the mid-span sections stay
}

// The pieces the section-force reader integrates reproduce, member by member, the fixed-end
// forces the generators laid into the load tables: a three-cell box with rigid zones, outer
// and inner water, arbitrary loads on every group and live loads with lateral pressure, on a
// direct foundation, ground springs, piles, and with silo pressure.
class ReaderLoadsTest : public CalcDriverTest, public ::testing::WithParamInterface<int> {
 protected:
  static void ThreeCellBox(int variant) {
    OneCellBox();
    DesignCond.CellCount = 3;
    DesignCond.RigidZone = 1;
    DesignCond.BodyStandard = 2;  // two earth-pressure cases without silo pressure
    DimBox.Dim[4] = 3.0;
    DimBox.Dim[5] = 2.5;
    DimBox.Dim[8] = 0.3;
    DimBox.Dim[9] = 0.35;
    UpdateAxisSpans(DimBox, 3);
    for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = 0.15;
    EarthPressure.FillThick = EarthPressure.CoverDepth = 1.5;
    EarthPressure.VertCoef = 1.0;
    EarthPressure.Ko[0] = EarthPressure.Ko[1] = 0.5;
    EarthPressure.Ko[2] = EarthPressure.Ko[3] = 0.3;
    EarthPressure.Ka = 0.33;
    EarthPressure.Phi = 30.0;
    MatUnitWeight.Gamma[1] = 18.0;
    MatUnitWeight.Gamma[2] = 10.0;
    MatUnitWeight.Gamma[4] = 9.8;
    WaterLevel.WaterOutHeight = 2.0;
    WaterLevel.InnerWater[0][0] = 1.0;
    WaterLevel.InnerWater[0][2] = 2.0;
    ArbDeadLoad[0].Count = 4;
    const int members[4] = {0, 1, 2, 4};
    for (int j = 0; j < 4; ++j) {
      ArbDeadLoad[0].Member[j] = members[j];
      ArbDeadLoad[0].Direction[j] = members[j] >= 2 ? 3 : 0;
      ArbDeadLoad[0].La[j] = 0.8 + 0.3 * j;
      ArbDeadLoad[0].Lb[j] = j == 3 ? 0.0 : 1.2;
      ArbDeadLoad[0].Wa[j] = 6.0;
      ArbDeadLoad[0].Wb[j] = 2.0 + j;
    }
    LiveLoad[0].SurchargeV = 10.0;
    LiveLoad[0].SurchargeH = 10.0;
    LiveLoad[0].WheelCount = 1;
    LiveLoad[0].WheelX[0] = 0.3;
    LiveLoad[0].WheelP[0] = 100.0;
    LiveLoad[0].WheelWidth[0] = 0.2;
    LiveLoad[0].WheelAngle[0] = 45.0;
    LiveLoad[0].WheelHorz[0] = 1;
    LoadCase.CaseCount = 2;
    for (int k : {1, 2, 6, 13}) LoadCase.UnitSel[1][k] = 1;
    LoadCase.Factor[1] = 1.0;
    if (variant == 1) {
      DesignCond.SupportType = 1;
      for (double& k : SupportSpring.GroundKv) k = 5e4;
    }
    if (variant == 2) {
      DesignCond.SupportType = 2;
      SupportSpring.PileCount = 4;
      // the outer wall axes, one in cell 2 and one inside the left rigid zone (x = 0.1)
      const double x[4] = {0.25, 6.0, 10.9, 0.35};
      for (int i = 0; i < 4; ++i) {
        SupportSpring.PileX[i] = x[i];
        SupportSpring.PileKv[i] = 1e5;
        SupportSpring.PileKh[i] = 1e4;
      }
    }
    if (variant == 3) {
      DesignCond.SiloPressureOn = 1;
      SiloPressure.Pitch = 0.5;
      for (int s = 0; s < 2; ++s) {
        SiloPressure.On[s] = 1;
        SiloPressure.BottomWidth[s] = 1.0;
        SiloPressure.Slope[s] = 0.5;
        SiloPressure.TrenchHeight[s] = 4.5;
        DeriveSiloWidths(SiloPressure, s);
      }
    }
  }
};

TEST_P(ReaderLoadsTest, PiecesGiveTheLaidFixedEndForces) {
  ThreeCellBox(GetParam());
  ClearCalcData(0);
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SetCornerNodes(), 0);
  ASSERT_EQ(GenerateDeadLoads(), 0);
  if (DesignCond.SiloPressureOn == 1) {
    ASSERT_EQ(SiloLoads(), DeadLoadVariants());
  }
  ASSERT_EQ(GenerateLiveLoads(), 0);
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  if (DesignCond.SupportType == 0) {
    ASSERT_EQ(ComputeBaseReactions(), 0);
  }

  int checked = 0;
  for (int c = 0; c < FrameLoadCaseCount; ++c) {
    if (!IsFrameCaseUsed(c)) continue;
    const int e = c >= 16 ? 1 : 0, k = FrameCaseUnitLoad(c);
    for (int m = 0; m < FrameModel.MemberCount; ++m) {
      const int g = MemberGroupOfMember(m);
      const double sg = g == 1 || g == 3 ? 1.0 : -1.0, L = MemberLength(m);
      MemberLoadPiece pieces[kMemberLoadPieceMax];
      const int n = CollectMemberLoads(m, g, k, e, pieces);
      std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
      // A bottom-slab member on ground springs takes the fixed-end forces of the beam on
      // the elastic foundation.
      const double lambda = FoundationLambdaOfMember(m);
      for (int j = 0; j < n; ++j) {
        const MemberLoadPiece& p = pieces[j];
        const double w1 = -sg * p.StartIntensity, w2 = -sg * p.EndIntensity;
        if (lambda > 0.0) {
          if (p.Moment != 0.0) FoundationMomentLoadFixedEnd(p.Moment, p.Start, L, lambda, -1, 0);
          if (p.Length > 0.0)
            FoundationTrapezoidLoadFixedEnd(w1, w2, p.Start, p.Length, L, lambda, -1, 0);
          else if (p.StartIntensity != 0.0)
            FoundationPointLoadFixedEnd(w1, p.Start, L, lambda, -1, 0);
          continue;
        }
        if (p.Moment != 0.0) MomentLoadFixedEnd(p.Moment, p.Start, L, -1, 0);
        if (p.Length > 0.0)
          TrapezoidLoadFixedEnd(w1, w2, p.Start, p.Length, L, -1, 0);
        else if (p.StartIntensity != 0.0)
          PointLoadFixedEnd(w1, p.Start, L - p.Start, L, -1, 0);
      }
      for (int q = 2; q < 6; ++q)  // Qi, Qj, Mi, Mj
        EXPECT_NEAR(ScratchMemberLoad[0][q], MemberLoad[c][m][q], 1e-9 * (1.0 + std::fabs(MemberLoad[c][m][q])))
            << "case " << c << " member " << m << " group " << g << " entry " << q;
      if (MemberLoad[c][m][2] != 0.0) ++checked;
    }
  }
  EXPECT_GT(checked, 30);
}

TEST_P(ReaderLoadsTest, FullRunSucceedsAndKeepsTheStatics) {
  ThreeCellBox(GetParam());
  ResultFlags.BoxResultsValid = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);  // the caller sets it after a run that succeeded
  // Every member point of every group was stored exactly once in the last case read (rigid
  // zones, joints listed twice, spring points).
  for (int g = 0; g < 6; ++g) EXPECT_EQ(PointCursor.Next[g], MemberPoints[g].Count) << g;
  // Between neighbouring points dM/dx = -S (bottom slab and right wall) or +S (the others),
  // to the accuracy of the chord, in the unit loads without concentrated loads.
  int compared = 0;
  for (int k : {0, 1, 6, 13}) {
    const ForceTable& t = UnitLoadForce[0][k];
    for (int g = 0; g < 6; ++g) {
      const double sg = g == 1 || g == 3 ? 1.0 : -1.0;
      for (int p = 1; p < MemberPoints[g].Count; ++p) {
        const double dx = MemberPoints[g].Position[p] - MemberPoints[g].Position[p - 1];
        if (dx < 0.05) continue;
        const double slope = (t.Moment[g][p] - t.Moment[g][p - 1]) / dx;
        const double mean = 0.5 * (t.Shear[g][p] + t.Shear[g][p - 1]);
        EXPECT_NEAR(slope, -sg * mean, 0.02 * (1.0 + std::fabs(mean)) + 5.0 * dx) << k << " " << g << " " << p;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Supports, ReaderLoadsTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace vek::test
