// Load-case combination and envelopes on hand-filled unit-load tables.
#include <gtest/gtest.h>

#include "calc/box/BoxFrameFixture.h"
#include "calc/forces/Envelopes.h"
#include "calc/forces/LoadCombination.h"

namespace vek::test {
namespace {

class LoadCombinationTest : public BoxFrameFixture {
 protected:
  // Two groups of three points each; unit load k has moment 10k + p at point p of group g
  // (plus 100 g), shear k - p, axial 2k.
  static void FillUnitLoads(int earthCase) {
    for (int g = 0; g < 2; ++g) {
      MemberPoints[g].Count = 3;
      for (int p = 0; p < 3; ++p) MemberPoints[g].Position[p] = p;
    }
    for (int k = 0; k < kUnitLoadCount; ++k)
      for (int g = 0; g < 2; ++g)
        for (int p = 0; p < 3; ++p)
          SetPointForces(UnitLoadForce[earthCase][k], g, p, 10.0 * k + p + 100.0 * g + earthCase,
                         k - p, 2.0 * k, 0);
  }
};

TEST_F(LoadCombinationTest, CaseIsTheSumOfItsUnitLoadsOverFactor) {
  // NEXCO without silo: two earth-pressure cases.
  DesignCond.BodyStandard = 2;
  FillUnitLoads(0);
  FillUnitLoads(1);
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[0][0] = 0;
  LoadCase.UnitSel[1][0] = 1;
  LoadCase.UnitSel[1][6] = 1;
  LoadCase.Factor[1] = 1.25;
  SupportSpring.PileCount = 1;
  SetSpringForces(UnitLoadForce[0][0], 0, 4.0, 8.0);
  SetSpringForces(UnitLoadForce[0][6], 0, 1.0, 2.0);
  CombineLoadCases();
  for (int e = 0; e < 2; ++e)
    for (int g = 0; g < 2; ++g)
      for (int p = 0; p < 3; ++p) {
        // (M0 + M6) / 1.25 with M_k = 10k + p + 100g + e
        const double m = ((0.0 + p + 100 * g + e) + (60.0 + p + 100 * g + e)) / 1.25;
        EXPECT_NEAR(CaseForce[e][1].Moment[g][p], m, 1e-12);
        EXPECT_NEAR(CaseForce[e][1].Shear[g][p], ((0.0 - p) + (6.0 - p)) / 1.25, 1e-12);
        EXPECT_NEAR(CaseForce[e][1].Axial[g][p], 12.0 / 1.25, 1e-12);
        EXPECT_EQ(CaseForce[e][1].CaseCode[g][p], 1);
        // case 0 selects nothing: zeros and code 0
        EXPECT_EQ(CaseForce[e][0].Moment[g][p], 0.0);
        EXPECT_EQ(CaseForce[e][0].CaseCode[g][p], 0);
      }
  EXPECT_NEAR(CaseForce[0][1].SpringForceA[0], 5.0 / 1.25, 1e-12);
  EXPECT_NEAR(CaseForce[0][1].SpringForceB[0], 10.0 / 1.25, 1e-12);
}

TEST_F(LoadCombinationTest, SingleCaseUnitLoadsAreCopiedToTheSecondEarthCase) {
  FillUnitLoads(0);  // standard 0: one earth-pressure case
  LoadCase.CaseCount = 1;
  LoadCase.UnitSel[0][0] = 1;
  CombineLoadCases();
  for (int k : {2, 3, 4, 5, 13, 14, 15})
    EXPECT_EQ(UnitLoadForce[1][k].Moment[1][2], 10.0 * k + 2 + 100);
  EXPECT_EQ(UnitLoadForce[1][0].Moment[1][2], 0.0);
  EXPECT_EQ(UnitLoadForce[1][6].Moment[1][2], 0.0);
  EXPECT_EQ(CaseForce[1][0].Moment[1][2], 0.0);  // second earth case not formed
}

TEST_F(LoadCombinationTest, ImportedSetIsResampledAtTheOwnPoints) {
  MemberPoints[2].Count = 3;
  MemberPoints[2].Position[1] = 1.0;
  MemberPoints[2].Position[2] = 3.0;
  // imported left wall: positions 0, 2, 4 with moments 0, 20, 0
  ImportFrame.ImportPointPos[0][2][1] = 2.0;
  ImportFrame.ImportPointPos[0][2][2] = 4.0;
  ImportForce[0].Moment[2][1] = 20.0;
  LoadCase.CaseCount = 1;
  LoadCase.UnitSel[0][0] = 0;
  LoadCase.ImportSel[0][0] = 1;
  LoadCase.Factor[0] = 2.0;
  CombineLoadCases();
  EXPECT_NEAR(ImportForceAtPoints[0].Moment[2][1], 10.0, 1e-12);  // halfway up 0 -> 20
  EXPECT_NEAR(ImportForceAtPoints[0].Moment[2][2], 10.0, 1e-12);  // halfway down 20 -> 0
  EXPECT_NEAR(CaseForce[0][0].Moment[2][1], 5.0, 1e-12);          // over Factor 2
}

class EnvelopeTest : public LoadCombinationTest {
 protected:
  static void SetCase(int e, int c, double m, double s, double a) {
    MemberPoints[0].Count = 1;
    SetPointForces(CaseForce[e][c], 0, 0, m, s, a, c);
  }
};

TEST_F(EnvelopeTest, TiesAndGoverningCases) {
  DesignCond.BodyStandard = 2;  // two earth-pressure cases
  LoadCase.CaseCount = 3;
  // equal moments everywhere: case 1 (index 0, earth case 0) is kept by both moment envelopes
  SetCase(0, 0, 5.0, 10.0, -1.0);
  SetCase(1, 0, 5.0, -3.0, -2.0);
  SetCase(0, 1, 5.0, 9.9995, -1.0);
  SetCase(1, 1, 5.0, 2.0, -1.0);
  SetCase(0, 2, 5.0, 1.0, -4.0);
  SetCase(1, 2, 5.0, 1.0, -4.0);
  EnvelopeSectionForces();
  EXPECT_EQ(EnvMomentMax.CaseCode[0][0], 0);
  EXPECT_EQ(EnvMomentMin.CaseCode[0][0], 0);
  // 9.9995 lies within 0.001 of 10: the later case wins the shear envelope
  EXPECT_EQ(EnvShearMax.CaseCode[0][0], 1);
  EXPECT_EQ(EnvShearMax.Shear[0][0], 9.9995);
  // no positive axial force anywhere: zeros and code 0
  EXPECT_EQ(EnvAxialMaxA.Axial[0][0], 0.0);
  EXPECT_EQ(EnvAxialMaxA.Moment[0][0], 0.0);
  EXPECT_EQ(EnvAxialMaxA.CaseCode[0][0], 0);
  EXPECT_EQ(EnvAxialMaxB.CaseCode[0][0], 0);
}

TEST_F(EnvelopeTest, EnvelopeHoldsTheWholeGoverningCase) {
  DesignCond.BodyStandard = 2;
  LoadCase.CaseCount = 2;
  SetCase(0, 0, -8.0, 1.0, 3.0);
  SetCase(1, 0, 2.0, -20.0, 1.0);
  SetCase(0, 1, 6.0, 4.0, 7.0);
  SetCase(1, 1, 7.0, 5.0, 2.0);
  EnvelopeSectionForces();
  EXPECT_EQ(EnvMomentMax.Moment[0][0], 7.0);
  EXPECT_EQ(EnvMomentMax.Shear[0][0], 5.0);
  EXPECT_EQ(EnvMomentMax.CaseCode[0][0], 101);  // earth case 2, load case 2
  EXPECT_EQ(EnvMomentMin.Moment[0][0], -8.0);
  EXPECT_EQ(EnvMomentMin.Axial[0][0], 3.0);
  EXPECT_EQ(EnvMomentMin.CaseCode[0][0], 0);
  EXPECT_EQ(EnvShearMax.Shear[0][0], -20.0);
  EXPECT_EQ(EnvShearMax.CaseCode[0][0], 100);
  EXPECT_EQ(EnvAxialMaxA.Axial[0][0], 7.0);
  EXPECT_EQ(EnvAxialMaxA.Moment[0][0], 6.0);
  EXPECT_EQ(EnvAxialMaxB.CaseCode[0][0], 1);
}

// Two combinations formed from two unit loads and enveloped, by hand.  Unit load 0 and 6 at
// three points; case 1 = unit load 0 (Factor 1), case 2 = (unit load 0 + unit load 6) / 1.25.
TEST_F(EnvelopeTest, EnvelopeOfTwoCombinationsByHand) {
  DesignCond.BodyStandard = 0;  // one earth-pressure case
  MemberPoints[0].Count = 3;
  for (int p = 0; p < 3; ++p) MemberPoints[0].Position[p] = 2.0 * p;
  const double m0[3] = {-10.0, 4.0, -6.0}, s0[3] = {5.0, 0.0, -5.0}, n0[3] = {20.0, 20.0, 20.0};
  const double m6[3] = {-2.0, 6.0, -2.0}, s6[3] = {3.0, 1.0, -4.0}, n6[3] = {4.0, 0.0, 0.0};
  for (int p = 0; p < 3; ++p) {
    SetPointForces(UnitLoadForce[0][0], 0, p, m0[p], s0[p], n0[p], 0);
    SetPointForces(UnitLoadForce[0][6], 0, p, m6[p], s6[p], n6[p], 0);
  }
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[0][0] = 1;
  LoadCase.Factor[0] = 1.0;
  LoadCase.UnitSel[1][0] = LoadCase.UnitSel[1][6] = 1;
  LoadCase.Factor[1] = 1.25;
  CombineLoadCases();
  EnvelopeSectionForces();
  // Case 2 = (-12, 10, -8) / 1.25 = (-9.6, 8, -6.4) in moment, (8, 1, -9) / 1.25 = (6.4, 0.8,
  // -7.2) in shear, (24, 20, 20) / 1.25 = (19.2, 16, 16) in axial force.
  struct Expected {
    const ForceTable* table;
    int point;
    double m, s, n;
    int code;
  };
  const Expected cases[] = {
      {&EnvMomentMax, 0, -9.6, 6.4, 19.2, 1}, {&EnvMomentMin, 0, -10.0, 5.0, 20.0, 0},
      {&EnvShearMax, 0, -9.6, 6.4, 19.2, 1},  {&EnvAxialMaxA, 0, -10.0, 5.0, 20.0, 0},
      {&EnvMomentMax, 1, 8.0, 0.8, 16.0, 1},  {&EnvMomentMin, 1, 4.0, 0.0, 20.0, 0},
      {&EnvShearMax, 1, 8.0, 0.8, 16.0, 1},   {&EnvAxialMaxB, 1, 4.0, 0.0, 20.0, 0},
      {&EnvMomentMax, 2, -6.0, -5.0, 20.0, 0}, {&EnvMomentMin, 2, -6.4, -7.2, 16.0, 1},
      {&EnvShearMax, 2, -6.4, -7.2, 16.0, 1},  {&EnvAxialMaxA, 2, -6.0, -5.0, 20.0, 0},
  };
  for (const Expected& x : cases) {
    EXPECT_NEAR(x.table->Moment[0][x.point], x.m, 1e-12) << x.point;
    EXPECT_NEAR(x.table->Shear[0][x.point], x.s, 1e-12) << x.point;
    EXPECT_NEAR(x.table->Axial[0][x.point], x.n, 1e-12) << x.point;
    EXPECT_EQ(x.table->CaseCode[0][x.point], x.code) << x.point;
  }
}

}  // namespace
}  // namespace vek::test
