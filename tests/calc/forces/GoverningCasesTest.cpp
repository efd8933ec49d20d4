#include <gtest/gtest.h>

#include <cstring>

#include "calc/forces/GoverningCases.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// --- Diagram queries -------------------------------------------------------------------------

// Diagram of four points at 0, 1, 2, 4 m with values 10, 20, 40, 80.
TEST(ValueAtDistanceTable, ExactPointsInterpolationAndTheEnds) {
  const double x[4] = {0, 1, 2, 4}, y[4] = {10, 20, 40, 80};
  struct Row {
    int start, dir;
    double distance, value;
    int offset;
  };
  const Row rows[] = {
      {0, +1, 0.0, 10, 0},    // the first value exactly
      {3, -1, 0.0, 80, 0},    // the last value exactly
      {0, +1, 0.25, 12.5, 0}, // 10 + 0.25 * 10, point 0 nearer
      {0, +1, 0.5, 15, 1},    // midway: the farther point
      {0, +1, 2.5, 50, 2},    // 40 + 0.5 / 2 * 40, point 2 nearer
      {0, +1, 3.0, 60, 3},    // midway of 2..4
      {0, +1, 4.0, 80, 3},    // exactly the last point
      {1, +1, 1.0, 40, 1},    // from point 1 to point 2
      {3, -1, 0.5, 70, 0},    // at 3.5 m: 80 - 0.5 / 2 * 40, point 3 nearer
      {3, -1, 1.5, 50, -1},   // at 2.5 m: 80 - 1.5 / 2 * 40, point 2 nearer
      {3, -1, 2.0, 40, -1},   // exactly point 2
      {3, -1, 3.75, 12.5, -3},// at 0.25 m
      {0, +1, 4.5, 0, 0},     // beyond the last point
      {3, -1, 4.5, 0, 0},     // before the first point
  };
  for (const Row& r : rows) {
    int offset = 99;
    EXPECT_DOUBLE_EQ(ValueAtDistance(x, y, 4, r.start, r.dir, r.distance, offset), r.value)
        << "start " << r.start << " dir " << r.dir << " distance " << r.distance;
    EXPECT_EQ(offset, r.offset) << "start " << r.start << " distance " << r.distance;
  }
  int offset = 99;
  EXPECT_EQ(ValueAtDistance(x, y, 0, 0, +1, 1.0, offset), 0.0);
  EXPECT_EQ(offset, 0);
}

// Points at 0, 0.5, 1.5, 3, 4 m.  Crossing at f = d_i / (d_i - d_j) of the segment, d the
// target minus the value.
TEST(FindValueCrossingTable, FirstCrossingFromEitherEnd) {
  const double x[5] = {0, 0.5, 1.5, 3, 4};
  struct Row {
    double v[5];
    double target;
    int dir, result;
    double x;
  };
  const Row rows[] = {
      // -2 -> 2 on 0.5..1.5: halfway, 1.0 m (3.0 m from the end).
      {{-4, -2, 2, 6, 10}, 0, +1, 0, 1.0},
      {{-4, -2, 2, 6, 10}, 0, -1, 0, 3.0},
      // Two crossings: -4 -> 4 on 0..0.5 gives 0.25 m; from the end 4 <- -4 on 1.5..3 gives
      // 2.25 m, 1.75 m from the end.
      {{-4, 4, 4, -4, -4}, 0, +1, 0, 0.25},
      {{-4, 4, 4, -4, -4}, 0, -1, 0, 1.75},
      // A level other than 0: 50 -> 150 reaches 100 halfway along 0.5..1.5.
      {{0, 50, 150, 250, 350}, 100, +1, 0, 1.0},
      // Touches 0 from above without going below: no crossing.
      {{3, 1, 0, 1, 3}, 0, +1, -1, -7},
      {{3, 1, 0, 1, 3}, 0, -1, -1, -7},
      // Never reaches the level.
      {{1, 2, 3, 4, 5}, 10, +1, -1, -7},
      // Rises exactly to the level at 0.5 m: reached there.
      {{-2, 0, -2, -2, -2}, 0, +1, 0, 0.5},
      // A nearly flat segment still crosses: 1.0001 -> 0.9999 on 0.5..1.5 reaches 1 at 1.0 m.
      {{1.0002, 1.0001, 0.9999, 0.9998, 0.9997}, 1.0, +1, 0, 1.0},
  };
  for (const Row& r : rows) {
    double at = -7;
    EXPECT_EQ(FindValueCrossing(x, r.v, at, r.target, 5, r.dir), r.result)
        << "first value " << r.v[0] << " dir " << r.dir;
    EXPECT_NEAR(at, r.x, 1e-9) << "first value " << r.v[0] << " dir " << r.dir;
  }
  const double one[1] = {5};
  double at = -7;
  EXPECT_EQ(FindValueCrossing(x, one, at, 0, 1, +1), -1);
  EXPECT_EQ(at, -7);
}

TEST(FindDiagramIntersectionTable, CrossingOfTwoDiagrams) {
  const double x[5] = {0, 0.5, 1.5, 3, 4};
  struct Row {
    double a[5], b[5];
    int dir, result;
    double x, y;
  };
  const Row rows[] = {
      // An envelope rising through a level resisting moment of -20: difference -10 -> 10 on
      // 0.5..1.5, halfway: 1.0 m at -20 (3.0 m from the end).
      {{-50, -30, -10, 10, 20}, {-20, -20, -20, -20, -20}, +1, 0, 1.0, -20},
      {{-50, -30, -10, 10, 20}, {-20, -20, -20, -20, -20}, -1, 0, 3.0, -20},
      // Two sloped lines: difference -3 -> 1 on 0.5..1.5, f = 0.75: 1.25 m, a = 1 + 0.75 * 2
      // = 2.5 (b = 4 - 0.75 * 2 = 2.5).
      {{0, 1, 3, 6, 8}, {4, 4, 2, 2, 2}, +1, 0, 1.25, 2.5},
      // Nearly parallel but crossing: difference -0.0002 -> 0.0002 halfway on 0.5..1.5.
      {{1, 1, 1, 1, 1}, {1.0004, 1.0002, 0.9998, 0.9996, 0.9994}, +1, 0, 1.0, 1.0},
      // Parallel a whole unit apart: no crossing, x and y untouched.
      {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, +1, -1, -7, -7},
      {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, -1, -1, -7, -7},
  };
  for (const Row& r : rows) {
    double at = -7, y = -7;
    EXPECT_EQ(FindDiagramIntersection(x, r.a, r.b, at, y, 5, r.dir), r.result)
        << "first a " << r.a[0] << " dir " << r.dir;
    EXPECT_NEAR(at, r.x, 1e-9) << "first a " << r.a[0] << " dir " << r.dir;
    EXPECT_NEAR(y, r.y, 1e-9) << "first a " << r.a[0] << " dir " << r.dir;
  }
}

// --- Shear positions and warnings ------------------------------------------------------------

class GoverningCasesTest : public CheckRecordsTest {};

TEST_F(GoverningCasesTest, ShearPositionSelectedByKind) {
  struct Row {
    int joint, twoD, halfH, arbitrary;
    int kind0, kind1;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 1},
      {0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 1, 1},
  };
  for (const Row& r : rows) {
    cndC.swShearPos[ShearAtJoint] = r.joint;
    cndC.swShearPos[ShearAt2d] = r.twoD;
    cndC.swShearPos[ShearAtHalfH] = r.halfH;
    cndC.swShearPos[ShearArbitrary] = r.arbitrary;
    EXPECT_EQ(ShearPositionSelected(0), r.kind0);
    EXPECT_EQ(ShearPositionSelected(1), r.kind1);
    EXPECT_EQ(ShearPositionSelected(2), r.kind1);  // any other kind: the further positions
  }
}

TEST_F(GoverningCasesTest, WarningListHoldsAHundredCodesAndEmptiesOnANegativeCode) {
  EXPECT_EQ(AddCalcWarning(50), 0);
  EXPECT_EQ(AddCalcWarning(7), 1);
  EXPECT_EQ(AddCalcWarning(-1), 0);
  EXPECT_EQ(CalcWarnings.Count, 0);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(AddCalcWarning(1000 + i), i);
  EXPECT_EQ(AddCalcWarning(5000), -1);  // the 101st is not stored
  EXPECT_EQ(CalcWarnings.Count, 100);
  EXPECT_EQ(CalcWarnings.Code[99], 1099);
}

// --- Governing bending combinations ------------------------------------------------------------

// One cell, two earth-pressure cases, three combinations.  Each record gets the code the
// design-force pass writes: e * 100 + k + 1.
class GoverningBendTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    EarthCaseCountOfRun = 2;
    LoadCase.CaseCount = 3;
    std::memset(&codes, 0, sizeof codes);
  }
  // Design moment M and stresses sc / 8, ss / 180 of a per-combination record.
  static void Set(CheckSection& r, int e, int k, double M, double sc, double ss) {
    r.DesignMoment = M;
    r.ConcreteStress = sc;
    r.AllowConcreteStress = 8;
    r.SteelStress = ss;
    r.AllowSteelStress = 180;
    r.DesignCase = e * 100 + k + 1;
  }
  GoverningBendCases codes;
};

TEST_F(GoverningBendTest, NoMomentLeavesFlagsClearAndCodesUntouched) {
  codes.CornerOut[0] = codes.CornerIn[0] = 77;
  codes.SpanOut[0] = codes.SpanIn[0] = 77;
  EXPECT_EQ(FindGoverningBendCases(codes), 0);
  EXPECT_EQ(codes.CornerOut[0], 77);
  EXPECT_EQ(codes.CornerIn[0], 77);
  EXPECT_EQ(codes.SpanOut[0], 77);
  EXPECT_EQ(codes.SpanIn[0], 77);
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(codes.EndFlag[e][k][0], 0);
      EXPECT_EQ(codes.SpanFlag[e][k][0], 0);
    }
}

// Negative side of end section 0, visited (k0 e0), (k0 e1), (k1 e0), (k1 e1), (k2 e0), (k2 e1).
TEST_F(GoverningBendTest, ZeroStressMomentsStandInUntilARatioIsSeen) {
  auto at = [](int e, int k) -> CheckSection& { return CaseCheckCornerOut[e][k][0]; };
  Set(at(0, 0), 0, 0, -10, 0, 0);  // no stress: the most negative moment stands in
  Set(at(1, 0), 1, 0, -30, 0, 0);  // more negative: code 101
  GoverningBendCases first{};
  FindGoverningBendCases(first);
  EXPECT_EQ(first.CornerOut[0], 101);
  EXPECT_EQ(first.EndFlag[0][0][0], 1);
  EXPECT_EQ(first.EndFlag[1][0][0], 1);
  EXPECT_EQ(first.EndFlag[0][1][0], 0);

  Set(at(0, 1), 0, 1, -5, 4, 0);     // ratio 4 / 8 = 0.5 replaces it: code 2
  Set(at(1, 1), 1, 1, -100, 0, 0);   // no stress, after a ratio: ignored
  Set(at(0, 2), 0, 2, -5, 0, 90);    // 90 / 180 = 0.5, not larger: ignored
  Set(at(1, 2), 1, 2, -5, 0, 108);   // 108 / 180 = 0.6: code 103
  FindGoverningBendCases(codes);
  EXPECT_EQ(codes.CornerOut[0], 103);
  EXPECT_EQ(codes.CornerIn[0], 0);  // no positive moment
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(codes.EndFlag[e][k][0], 1) << e << " " << k;
}

TEST_F(GoverningBendTest, PositiveSideTiesAndUncomputableStresses) {
  // Equal ratios 0.5: combinations are the outer loop, so (k0, e1) comes before (k1, e0).
  Set(CaseCheckCornerIn[1][0][0], 1, 0, 20, 4, 0);
  Set(CaseCheckCornerIn[0][1][0], 0, 1, 30, 4, 0);
  // A negative moment on the positive side is not considered.
  Set(CaseCheckCornerIn[0][2][0], 0, 2, -40, 7, 0);
  FindGoverningBendCases(codes);
  EXPECT_EQ(codes.CornerIn[0], 101);
  EXPECT_EQ(codes.EndFlag[1][0][0], 2);
  EXPECT_EQ(codes.EndFlag[0][2][0], 0);
  // Stresses that could not be computed govern.
  Set(CaseCheckCornerIn[1][2][0], 1, 2, 5, 0, 0);
  CaseCheckCornerIn[1][2][0].Status = kStatusStressNotComputable;
  GoverningBendCases again{};
  FindGoverningBendCases(again);
  EXPECT_EQ(again.CornerIn[0], 103);
}

TEST_F(GoverningBendTest, DiagonalsOnlyUnderHaunchEndPositionsAndOnlyExistingSpans) {
  Set(CaseCheckExtra[0][1][2], 0, 1, -10, 4, 0);
  Set(CaseCheckSpanIn[0][0][0], 0, 0, 12, 2, 0);
  Set(CaseCheckSpanIn[0][0][4], 0, 0, 12, 2, 0);  // span 4 needs two cells
  FindGoverningBendCases(codes);
  EXPECT_EQ(codes.Extra[2], 0);
  EXPECT_EQ(codes.ExtraFlag[0][1][2], 0);
  EXPECT_EQ(codes.SpanIn[0], 1);
  EXPECT_EQ(codes.SpanFlag[0][0][0], 2);
  EXPECT_EQ(codes.SpanIn[4], 0);
  cndC.BendPosType = 1;  // "ハンチ端＋対角線"
  FindGoverningBendCases(codes);
  EXPECT_EQ(codes.Extra[2], 2);
  EXPECT_EQ(codes.ExtraFlag[0][1][2], 1);
}

// --- Governing shear combinations --------------------------------------------------------------

class GoverningShearTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    EarthCaseCountOfRun = 2;
    LoadCase.CaseCount = 2;
    cndC.swShearPos[ShearAtJoint] = 1;
  }
  // concrete: tau_a1 alpha of the case; upper: tau_a2.  The check's own allowable is tau_a1
  // alpha, as under design method 0.
  static void Set(int e, int k, int block, int s, double depth, double tau, double concrete,
                  double upper = 1.6) {
    ShearBlock& b = CaseShearResult[e][k].Block[block];
    b.EffectiveDepth[s] = depth;
    b.ShearStress[s] = tau;
    b.AllowShear[s] = concrete;
    b.AllowShearConcrete[s] = concrete;
    b.AllowShearUpper[s] = upper;
  }
};

TEST_F(GoverningShearTest, LargestRatioWithDepthGovernsTheLaterOnATie) {
  Set(0, 0, 0, 0, 0.4, 0.20, 0.46);
  Set(0, 1, 0, 0, 0.4, 0.30, 0.46);
  Set(1, 0, 0, 0, 0.4, 0.30, 0.46);  // equal ratio, later: code 100
  Set(1, 1, 0, 0, 0.0, 0.90, 0.46);  // no effective depth: ignored
  Set(0, 0, 0, 6, 0.4, 0.0, 0.46);   // depth but no shear: found with ratio 0
  Set(0, 0, 0, 2, 0.4, 0.5, 0.46);   // section 2 needs two cells
  Set(0, 1, 1, 0, 0.4, 0.5, 0.46);   // block 1 not selected
  GoverningShearCases table;
  std::memset(&table, 0x7f, sizeof table);
  EXPECT_EQ(FindGoverningShearCases(table), 0);
  EXPECT_EQ(table.Found[0][0], 1);
  EXPECT_EQ(table.Code[0][0], 100);
  EXPECT_EQ(table.Found[6][0], 1);
  EXPECT_EQ(table.Code[6][0], 0);
  EXPECT_EQ(table.Found[1][0], 0);  // no depth in any combination
  EXPECT_EQ(table.Found[2][0], 0);
  EXPECT_EQ(table.Found[0][1], 0);
  // With the further position selected, block 1 counts too.
  cndC.swShearPos[ShearAt2d] = 1;
  FindGoverningShearCases(table);
  EXPECT_EQ(table.Found[0][1], 1);
  EXPECT_EQ(table.Code[0][1], 1);
}

// alpha differs from case to case, so the case with the largest tau need not be the one the
// verdict fails: the governing case is the worst by the verdict's level (above tau_a2, above
// tau_a1 alpha, within it), whatever allowable the check stores (tau_a2 under design methods
// 1 and 2).
TEST_F(GoverningShearTest, TheCaseTheVerdictFailsGoverns) {
  const double tauA2 = 1.6;
  auto storeUpper = [&] {  // design methods 1 and 2: the check's own allowable is tau_a2
    for (int e = 0; e < 2; ++e)
      for (int k = 0; k < 2; ++k) CaseShearResult[e][k].Block[0].AllowShear[0] = tauA2;
  };
  StirrupCond.StirrupCalc = 0;
  // Case 0: tau 0.50 within tau_a1 alpha 0.72 (alpha 2); case 1: tau 0.45 above 0.36 (alpha 1).
  Set(0, 0, 0, 0, 0.4, 0.50, 0.72, tauA2);
  Set(0, 1, 0, 0, 0.4, 0.45, 0.36, tauA2);
  Set(1, 0, 0, 0, 0.4, 0.10, 0.36, tauA2);
  Set(1, 1, 0, 0, 0.4, 0.30, 0.72, tauA2);
  storeUpper();
  GoverningShearCases table;
  FindGoverningShearCases(table);
  EXPECT_EQ(table.Code[0][0], 1);

  // Two cases above tau_a1 alpha with the stirrups designed: the larger stirrup shear governs,
  // though its tau over tau_a1 alpha is the smaller (0.70 / 0.36 = 1.94 against 0.45 / 0.20).
  StirrupCond.StirrupCalc = 1;
  Set(1, 0, 0, 0, 0.4, 0.45, 0.20, tauA2);
  Set(1, 1, 0, 0, 0.4, 0.70, 0.36, tauA2);
  storeUpper();
  CaseShearResult[1][0].Block[0].StirrupShear[0] = 50.0;
  CaseShearResult[1][1].Block[0].StirrupShear[0] = 80.0;
  CaseShearResult[0][1].Block[0].StirrupShear[0] = 20.0;
  FindGoverningShearCases(table);
  EXPECT_EQ(table.Code[0][0], 101);

  // tau above tau_a2 fails whatever the stirrups: it governs a larger tau over tau_a1 alpha.
  Set(0, 0, 0, 0, 0.4, 1.70, 1.00, tauA2);  // 1.70 / 1.00, above tau_a2
  Set(0, 1, 0, 0, 0.4, 1.50, 0.36, tauA2);  // 1.50 / 0.36 = 4.2, within tau_a2
  storeUpper();
  FindGoverningShearCases(table);
  EXPECT_EQ(table.Code[0][0], 0);
  StirrupCond.StirrupCalc = 0;
  FindGoverningShearCases(table);
  EXPECT_EQ(table.Code[0][0], 0);
}

}  // namespace
}  // namespace vek
