#include <gtest/gtest.h>

#include "calc/design/BendingCheck.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "calc/design/CheckTestFixture.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/forces/Envelopes.h"

namespace vek {
namespace {

// One cell: top slab of 9 points 0.0 .. 4.0 m (0.5 m apart), walls 0.4 m thick, so the
// bending check position of sections 0 and 1 (member face) lies 0.2 m from the joint axis.
class DesignForcesTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.4;
    MemberPoints[0].Count = 9;
    for (int k = 0; k < 9; ++k) MemberPoints[0].Position[k] = 0.5 * k;
    const double minM[9] = {-50, -30, -10, -2, -1, -2, -10, -30, -50};
    const double maxM[9] = {-40, -20, 0, 8, 12, 8, 0, -20, -40};
    for (int k = 0; k < 9; ++k) {
      EnvMomentMin.Moment[0][k] = minM[k];
      EnvMomentMax.Moment[0][k] = maxM[k];
      EnvMomentMin.Axial[0][k] = EnvMomentMax.Axial[0][k] = 10.0 + 20.0 * k;
      EnvMomentMin.Shear[0][k] = EnvMomentMax.Shear[0][k] = 60.0 - 15.0 * k;
      EnvMomentMin.CaseCode[0][k] = 103;  // earth case 2, load case 4
      EnvMomentMax.CaseCode[0][k] = k;
      EnvAxialMaxA.Moment[0][k] = minM[k];
      EnvAxialMaxA.Axial[0][k] = 100.0;
      EnvAxialMaxA.CaseCode[0][k] = 7;
    }
  }
};

TEST_F(DesignForcesTest, EndSectionForcesInterpolatedAtTheCheckPosition) {
  ComputeDesignSectionForces();
  // Section 0: 0.2 m from point 0 -> 0.4 of the way to point 1: M = -50 + 0.4 * 20 = -42,
  // N = 10 + 0.4 * 20 = 18; S of the section point itself = 60; case of the nearer point 0.
  EXPECT_NEAR(CheckCornerOut[0].DesignMoment, -42.0, 1e-12);
  EXPECT_NEAR(CheckCornerOut[0].DesignAxialForce, 18.0, 1e-12);
  EXPECT_DOUBLE_EQ(CheckCornerOut[0].DesignShear, 60.0);
  EXPECT_EQ(CheckCornerOut[0].DesignCase, 104);
  // Section 1 walks backwards from point 8 (4.0 m): M = -42, N = 170 - 0.4 * 20 = 162.
  EXPECT_NEAR(CheckCornerOut[1].DesignMoment, -42.0, 1e-12);
  EXPECT_NEAR(CheckCornerOut[1].DesignAxialForce, 162.0, 1e-12);
  EXPECT_DOUBLE_EQ(CheckCornerOut[1].DesignShear, 60.0 - 15.0 * 8);
  // Inner face at section 0: M = -40 + 0.4 * 20 = -32 < 0 has the wrong sign: not written.
  EXPECT_EQ(CheckCornerIn[0].DesignCase, 0);
  // No load combination is given, so none puts the face in tension: the axial pair of the
  // maximum-rebar check is the design case's, N = 18, case 104.
  EXPECT_NEAR(CheckCornerOut[0].AxialCaseForce, 18.0, 1e-12);
  EXPECT_EQ(CheckCornerOut[0].AxialCaseNumber, 104);
}

// The axial force of the maximum-rebar check: among the combinations whose own moment puts the
// face in tension at the check position, the largest compression as it acts (the stored force
// times the combination's allowable increase factor).  Four combinations of the top slab,
// stored forces (divided by their factors) constant along the slab:
//   0: factor 1.00, M = the outer diagram below (outer tension everywhere), N = 80 -> acts 80;
//   1: factor 1.50, the same M, N = 60 -> acts 90;
//   2: factor 1.00, M = the inner diagram (inner tension everywhere), N = 120 -> acts 120;
//   3: factor 1.25, half the inner M, N = 100 -> acts 125.
// Outer face at end section 0: combinations 0 and 1 put it in tension; 90 (combination 1,
// stored 60) governs, though 120 is the largest stored force and 80 the design case's.
// Inner face at mid-span (point 4): combinations 2 and 3; 125 (combination 3, stored 100)
// governs, though the largest stored force is 120.
// Balanced area of that inner face by hand (slab 500 mm, bars D25 x 4 = 2026.8 mm^2 at 50 mm,
// D13 x 4 = 506.8 mm^2 at the outer face; sigma_ck 24, sigma_y 345, Es 200 kN/mm^2):
// ey = 345 / 200000 = 0.001725, xb = 450 * 0.0035 / 0.005225 = 301.435 mm, the compression
// bars strain 0.0035 (301.435 - 50) / 301.435 = 0.00292 > ey: they yield;
// Asb = (0.68 * 24 * 1000 * 301.435 + 506.8 * 345 - 125000) / 345 = 14403.69 mm^2
// (under 120 kN it would be 14418.18).
TEST_F(DesignForcesTest, MaxRebarAxialForceIsTheLargestCompressionOfTheTensionCases) {
  const double outerM[9] = {-50, -30, -10, -2, -1, -2, -10, -30, -50};
  const double innerM[9] = {2, 5, 8, 10, 12, 10, 8, 5, 2};
  const double factor[4] = {1.0, 1.5, 1.0, 1.25};
  const double stored[4] = {80.0, 60.0, 120.0, 100.0};
  LoadCase.CaseCount = 4;
  for (int c = 0; c < 4; ++c) {
    LoadCase.Factor[c] = factor[c];
    ForceTable& t = CaseForce[0][c];
    for (int k = 0; k < 9; ++k) {
      t.Moment[0][k] = c < 2 ? outerM[k] : c == 2 ? innerM[k] : 0.5 * innerM[k];
      t.Axial[0][k] = stored[c];
      t.Shear[0][k] = 0.0;
      t.CaseCode[0][k] = c;
    }
  }
  EnvelopeSectionForces();
  ComputeDesignSectionForces();
  const CheckSection& end = CheckCornerOut[0];
  EXPECT_EQ(end.DesignCase, 1);
  EXPECT_EQ(end.AxialCaseNumber, 2);
  EXPECT_DOUBLE_EQ(end.AxialCaseForce, 60.0);
  EXPECT_DOUBLE_EQ(MaxRebarAxialForce(end), 90.0);
  const CheckSection& span = CheckSpanIn[0];
  EXPECT_EQ(span.DesignCase, 3);
  EXPECT_EQ(span.AxialCaseNumber, 4);
  EXPECT_DOUBLE_EQ(MaxRebarAxialForce(span), 125.0);
  // The inner face at end section 0 (M = 2 + 0.4 * 3 > 0 in combinations 2 and 3): 125 too.
  EXPECT_DOUBLE_EQ(MaxRebarAxialForce(CheckCornerIn[0]), 125.0);

  // The check itself with the bars of the slab.
  AllowStress.N = 15;
  AllowStress.SigCa = 8;
  AllowStress.SigSa = AllowStress.SigSaComp = 180;
  AllowStress.Sck = 24;
  AllowStress.SigSy = 345;
  AllowStress.Es = 200;
  RebarArrange.InputMethod = 1;
  RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
  CheckSpanIn[0].BarDia[0] = 25, CheckSpanIn[0].BarPitch[0] = 4;
  CheckSpanOut[0].BarDia[0] = 13, CheckSpanOut[0].BarPitch[0] = 4;
  CheckBendStresses();
  DesignCond.MaxRebarCheck = 1;
  CheckMaxRebar();
  EXPECT_NEAR(CheckSpanIn[0].TensionDepth, 450.0, 1e-9);
  EXPECT_NEAR(CheckSpanIn[0].MaxRebarBalancedArea, 14403.69, 0.01);
}

TEST_F(DesignForcesTest, SpanTakesTheTurningPointOfTheEnvelope) {
  ComputeDesignSectionForces();
  // Inner face: local maximum 12 at point 4 (S = 0, N = 90, case 4 + 1).
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignMoment, 12.0);
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignShear, 0.0);
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignAxialForce, 90.0);
  EXPECT_EQ(CheckSpanIn[0].DesignCase, 5);
  // Outer face: the minimum envelope's only interior turning value is its hump -1 at point 4,
  // the span's outer-face moment (still negative): taken.
  EXPECT_DOUBLE_EQ(CheckSpanOut[0].DesignMoment, -1.0);
  EXPECT_EQ(CheckSpanOut[0].DesignCase, 104);
}

TEST_F(DesignForcesTest, SpanWithoutTurningPointKeepsItsForces) {
  for (int k = 0; k < 9; ++k) EnvMomentMax.Moment[0][k] = 10.0 + k;  // monotone
  ComputeDesignSectionForces();
  EXPECT_EQ(CheckSpanIn[0].DesignCase, 0);
  EXPECT_EQ(CheckSpanIn[0].DesignMoment, 0.0);
}

TEST_F(DesignForcesTest, AxialForceNotConsideredAndPositionBeyondTheMember) {
  cndC.AxialMode = 1;  // "考慮しない"
  cndC.BendPosType = 2;
  cndC.BendPos[0] = 4.0;  // exactly at the slab's last point: its moment
  ComputeDesignSectionForces();
  EXPECT_DOUBLE_EQ(CheckCornerOut[0].DesignMoment, -50.0);
  EXPECT_DOUBLE_EQ(CheckCornerOut[0].DesignAxialForce, 0.0);
  EXPECT_DOUBLE_EQ(CheckCornerOut[0].AxialCaseForce, 0.0);
  // Beyond the 4 m slab the diagram has no value: no design force (the input check of the
  // check positions rejects such a position before a calculation).
  ClearBoxRebarUsed();
  cndC.BendPos[0] = 100.0;
  ComputeDesignSectionForces();
  EXPECT_DOUBLE_EQ(CheckCornerOut[0].DesignMoment, 0.0);
  EXPECT_EQ(CheckCornerOut[0].DesignCase, 0);
}

// Corner 0 without haunch, wall 0.4 m, slab 0.5 m, covers 50 mm: the diagonal runs from
// (0.4, 0) to (0, -0.5): J = sqrt(0.16 + 0.25) = 0.64031 m; with no bend-radius condition
// (r >= R = 0) the depth is 0.65 J = 41.620 cm, the height depth + cover 5 = 46.620 cm, or
// the diagonal's length 64.031 cm under "対角線長さ" (cover = 64.031 - 41.620).
TEST_F(DesignForcesTest, CornerDiagonalGeometry) {
  RebarArrange.CoverEnd[0][0] = RebarArrange.CoverEnd[0][6] = 50;
  double length = 0, height = 0, depth = 0, c1 = 0, c2 = 0, ci = 0;
  ASSERT_EQ(CornerSectionGeometry(0, length, height, depth, c1, c2, ci), 0);
  EXPECT_NEAR(length, 64.031, 0.001);
  EXPECT_NEAR(depth, 41.620, 0.001);
  EXPECT_NEAR(height, 46.620, 0.001);
  optD.DiagonalHeight = 1;
  CornerSectionGeometry(0, length, height, depth, c1, c2, ci);
  EXPECT_NEAR(height, 64.031, 0.001);
  EXPECT_NEAR(c1, 64.031 - 41.620, 0.001);
  EXPECT_EQ(CornerSectionGeometry(4, length, height, depth, c1, c2, ci), -1);
}

// Corner 0 with an unequal haunch: wall 0.4 m, slab 0.5 m, leg 0.3 m along the wall and
// 0.1 m along the slab.  The haunch face runs from (0.4, -0.8) to (0.5, -0.5); the 45-degree
// line x = -y from the outer corner meets it at (0.5, -0.5): J = 0.5 sqrt 2 = 70.711 cm,
// depth 0.65 J = 45.962 cm (no bar, so no bend-radius condition), height + cover 5 cm.
TEST_F(DesignForcesTest, CornerDiagonalMeetsAnUnequalHaunch) {
  DimBox.Dim[10] = 0.3;
  DimBox.Dim[11] = 0.1;
  RebarArrange.CoverEnd[0][0] = RebarArrange.CoverEnd[0][6] = 50;
  double length = 0, height = 0, depth = 0, c1 = 0, c2 = 0, ci = 0;
  ASSERT_EQ(CornerSectionGeometry(0, length, height, depth, c1, c2, ci), 0);
  EXPECT_NEAR(length, 70.711, 0.001);
  EXPECT_NEAR(depth, 45.962, 0.001);
  EXPECT_NEAR(height, 50.962, 0.001);
  // Legs swapped (0.1 along the wall, 0.3 along the slab): the line meets the face at
  // (0.55, -0.55): (0.1*0.4 + 0.3*0.5 + 0.03) / 0.4 = 0.55, J = 77.782 cm.
  DimBox.Dim[10] = 0.1;
  DimBox.Dim[11] = 0.3;
  CornerSectionGeometry(0, length, height, depth, c1, c2, ci);
  EXPECT_NEAR(length, 77.782, 0.001);
}

// Diagonal 0 under "ハンチ端＋対角線".  Left wall 0.4 m of reinforced concrete 24.5 kN/m^3:
// w = 9.8 kN/m; inner height 3.0 m, axis height 3.5 m; wall-top axial force 100 kN; slab
// axial force at its end 10 kN, moment -50 kN*m.
// Without haunch the positions are half the crossing thickness: slab 0.2 m, wall 0.25 m.
// V = 100 + 9.8 * 3.0 / 3.5 * 0.25 = 102.1; tan(theta) = 0.2 / 0.25;
// Nd = 10 cos(theta) + 102.1 sin(theta) = 71.590 kN.
// With 0.1 m haunch legs: positions 0.3 and 0.35 m, V = 100 + 8.4 * 0.35 = 102.94,
// Nd = (10 + 102.94) * 0.7071067 = 79.861 kN.
TEST_F(DesignForcesTest, CornerDiagonalForces) {
  cndC.BendPosType = 1;
  DimBox.Dim[1] = 3.0;
  DimBox.AxisSpan[3] = 3.5;
  MatUnitWeight.Gamma[3] = 24.5;
  MemberPoints[2].Count = 3;
  for (int k = 0; k < 3; ++k) MemberPoints[2].Position[k] = 1.75 * k;
  EnvMomentMin.Axial[2][2] = 100.0;
  ComputeDesignSectionForces();
  const CheckSection& d = CheckExtra[0];
  EXPECT_DOUBLE_EQ(d.DesignMoment, -50.0);
  EXPECT_DOUBLE_EQ(d.DesignShear, 0.0);
  EXPECT_NEAR(d.DesignAxialForce, 71.590, 0.0005);
  EXPECT_EQ(d.DesignCase, 104);
  DimBox.Dim[10] = DimBox.Dim[11] = 0.1;
  ComputeDesignSectionForces();
  EXPECT_NEAR(CheckExtra[0].DesignAxialForce, 79.861, 0.0005);
  // A slab moment that is not negative at the joint leaves the diagonal as it was.
  CheckExtra[0] = CheckSection{};
  EnvMomentMin.Moment[0][0] = 5.0;
  ComputeDesignSectionForces();
  EXPECT_DOUBLE_EQ(CheckExtra[0].DesignAxialForce, 0.0);
  EXPECT_EQ(CheckExtra[0].DesignCase, 0);
}

TEST(FindLocalExtremes, EndsAndPlateaus) {
  // Turning minimum 1 at index 2 lies within two points of the start: ignored; the one at
  // index 5 (value 3) counts.  The maximum accepts a turning point near the start (7 at index 1) before finding 8.
  const double x[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const double v[9] = {5, 7, 1, 6, 8, 3, 9, 10, 11};
  int j = -1;
  EXPECT_DOUBLE_EQ(FindLocalMinimum(x, v, 0, 8, j), 3.0);
  EXPECT_EQ(j, 5);
  j = -1;
  EXPECT_DOUBLE_EQ(FindLocalMaximum(x, v, 0, 8, j), 8.0);
  EXPECT_EQ(j, 4);
  // A monotone diagram has no turning point: the start values stay and the index is untouched.
  const double m[6] = {1, 2, 3, 4, 5, 6};
  j = -1;
  EXPECT_EQ(FindLocalMinimum(x, m, 0, 5, j), 9.9e100);
  EXPECT_EQ(FindLocalMaximum(x, m, 0, 5, j), -9.9e100);
  EXPECT_EQ(j, -1);
}

// Turning points of twelve points 0..11 (positions 1 m apart unless a joint repeats one): a
// plateau, joint copies and both.  The minimum search keeps three points from either end.
TEST(FindLocalExtremes, PlateausAndJointCopies) {
  const double step = 1e-10;  // a plateau rising by rounding noise
  const double p = -5.81094;
  struct Row {
    const char* what;
    double x[12];
    double v[12];
    double minValue;  // 9.9e100: none
    int minIndex;
    double maxValue;  // -9.9e100: none
    int maxIndex;
  } rows[] = {
      {"crest on a plateau rising by noise: its highest point",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {-9, -8, -7, -6, p, p + step, p + 2 * step, p + 3 * step, -7, -7.5, -7.749, -8},
       p + 3 * step, 7, p + 3 * step, 7},
      {"trough on a flat plateau: its first point",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {9, 8, 7, 6, 5, 5, 5, 5, 6, 7, 8, 9},
       5, 4, 5, 4},
      {"flat stretch on a monotone diagram: no turning point",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {1, 2, 3, 4, 4, 4, 4, 5, 6, 7, 8, 9},
       9.9e100, -1, -9.9e100, -1},
      {"joint copy at a trough: the first copy",
       {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10},
       {-1, -2, -3, -4, -5, -6, -6 + 1e-11, -5, -4, -3, -2, -1},
       -6, 5, -6, 5},
      {"joint copy on a rising diagram: no turning point",
       {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10},
       {1, 2, 3, 4, 5, 5 - 1e-11, 6, 7, 8, 9, 10, 11},
       9.9e100, -1, -9.9e100, -1},
      {"joint copies inside a plateau crest",
       {0, 1, 2, 3, 4, 5, 5, 6, 7, 7, 8, 9},
       {-9, -8, -7, -6, p, p + step, p + step, p + 2 * step, p + 3 * step, p + 3 * step, -7, -8},
       p + 3 * step, 8, p + 3 * step, 8},
      {"a joint that jumps (a concentrated moment) turns the diagram at its second copy",
       {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10},
       {1, 2, 3, 4, 5, 10, 9, 8, 7, 6, 5, 4},
       10, 5, 10, 5},
      {"two turning points: the minimum takes the smaller, the maximum the larger",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5},
       1, 7, 4, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    int j = -1;
    EXPECT_EQ(FindLocalMinimum(r.x, r.v, 0, 11, j), r.minValue);
    EXPECT_EQ(j, r.minIndex);
    j = -1;
    EXPECT_EQ(FindLocalMaximum(r.x, r.v, 0, 11, j), r.maxValue);
    EXPECT_EQ(j, r.maxIndex);
  }
}

TEST(ValueAtDistance, InterpolatesAndGivesZeroBeyondTheMemberEnd) {
  const double x[4] = {0, 1, 2, 3}, y[4] = {0, 10, 20, 40};
  int off = 0;
  EXPECT_DOUBLE_EQ(ValueAtDistance(x, y, 4, 3, -1, 0.75, off), 25.0);  // 40 - 0.75 * 20
  EXPECT_EQ(off, -1);
  EXPECT_DOUBLE_EQ(ValueAtDistance(x, y, 4, 1, +1, 0.0, off), 10.0);
  EXPECT_EQ(off, 0);
  EXPECT_DOUBLE_EQ(ValueAtDistance(x, y, 4, 0, +1, 9.0, off), 0.0);
  EXPECT_EQ(off, 0);
  EXPECT_DOUBLE_EQ(ValueAtDistance(x, y, 0, 0, +1, 1.0, off), 0.0);
}

}  // namespace
}  // namespace vek
