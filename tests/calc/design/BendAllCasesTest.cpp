#include <gtest/gtest.h>

#include "calc/design/BendAllCases.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// Top-slab span 0 (0.5 m, covers 50 mm) with D25 x 4 = 20.268 cm^2 inside; three load
// combinations: inner moment peaking at 50 and 100 kN*m at point 4, and one whose diagram has
// no turning point (10 .. 18).
class BendAllCasesTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.4;
    AllowStress.N = 15;
    AllowStress.SigCa = 8;
    AllowStress.SigSa = 180;
    RebarArrange.InputMethod = 1;
    RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
    CheckSpanIn[0].BarDia[0] = 25, CheckSpanIn[0].BarPitch[0] = 4;
    LoadCase.CaseCount = 3;
    MemberPoints[0].Count = 9;
    const double bump[9] = {0, 0.4, 0.7, 0.9, 1.0, 0.9, 0.7, 0.4, 0};
    for (int k = 0; k < 9; ++k) {
      MemberPoints[0].Position[k] = 0.5 * k;
      CaseForce[0][0].Moment[0][k] = 50 * bump[k];
      CaseForce[0][1].Moment[0][k] = 100 * bump[k];
      CaseForce[0][2].Moment[0][k] = 10 + k;
      EnvMomentMax.Moment[0][k] = 100 * bump[k];
    }
  }
};

// sigma_s at 100 kN*m: x = 13.778 cm, I = 383547 cm^4, n M (d - x) / I = 122.10 N/mm^2 (the
// section of the bending test); at 50 kN*m half of it.  Combination 2 governs.
TEST_F(BendAllCasesTest, TheCombinationWithTheLargestRatioGoverns) {
  CheckBendAllCombinations();
  EXPECT_NEAR(CaseCheckSpanIn[0][0][0].SteelStress, 61.05, 0.005);
  // No turning point of its own: the envelope's point 4 and the case's moment there.
  EXPECT_DOUBLE_EQ(CaseCheckSpanIn[0][2][0].DesignMoment, 14.0);
  EXPECT_EQ(CaseCheckSpanIn[0][2][0].DesignCase, 3);
  const CheckSection& r = CheckSpanIn[0];
  EXPECT_DOUBLE_EQ(r.DesignMoment, 100.0);
  EXPECT_EQ(r.DesignCase, 2);
  EXPECT_NEAR(r.SteelStress, 122.10, 0.005);
  EXPECT_EQ(r.BarDia[0], 25);
}

TEST_F(BendAllCasesTest, CodesSelectTheirCombination) {
  CaseCheckSpanIn[1][0][0].DesignMoment = 7;
  CaseCheckSpanIn[1][4][0].DesignMoment = 9;
  BendCaseCodes codes{};
  codes.SpanIn[0] = 101;  // earth case 2, combination 1
  TakeGoverningBendResults(codes);
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignMoment, 7.0);
  codes.SpanIn[0] = 105;
  TakeGoverningBendResults(codes);
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignMoment, 9.0);
  // Code 0: no combination governs; the record keeps what it had.
  codes.SpanIn[0] = 0;
  TakeGoverningBendResults(codes);
  EXPECT_DOUBLE_EQ(CheckSpanIn[0].DesignMoment, 9.0);
}

}  // namespace
}  // namespace vek
