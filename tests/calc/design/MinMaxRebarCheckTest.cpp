#include <gtest/gtest.h>

#include "model/ResultPredicates.h"
#include "calc/design/BendingCheck.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// Top-slab span 0 of a 0.5 m slab, covers 50 mm, inner face D25 x 4 = 2026.8 mm^2 under
// M = +100 kN*m, outer face D13 x 4 = 506.8 mm^2; sigma_ck 24, sigma_y 345, Es 200 kN/mm^2.
// The bending check runs first and stores the depths (inner d = 450 mm).
class MinMaxRebarCheckTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    AllowStress.N = 15;
    AllowStress.SigCa = 8;
    AllowStress.SigSa = AllowStress.SigSaComp = 180;
    AllowStress.Sck = 24;
    AllowStress.SigSy = 345;
    AllowStress.Es = 200;
    AllowStress.SigCaAxial = 6;
    RebarArrange.InputMethod = 1;
    RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
    LoadCase.CaseCount = 1;
    LoadCase.Factor[0] = 1.0;
    CheckSection& in = CheckSpanIn[0];
    in.DesignMoment = 100;
    in.DesignCase = 1;
    in.BarDia[0] = 25, in.BarPitch[0] = 4;
    CheckSpanOut[0].BarDia[0] = 13, CheckSpanOut[0].BarPitch[0] = 4;
    CheckBendStresses();
  }
};

// Balanced failure: xb = 450 * 0.0035 / (0.0035 + 0.001725) = 301.44 mm; the compression bars
// at d' = 50 mm reach 200000 * 0.0035 * (301.44 - 50) / 301.44 = 584 > 345: yielded;
// Asb = (0.68 * 24 * 1000 * 301.44 + 506.8 * 345) / 345 = 14766.0 mm^2.  Under N = 5000 kN
// of compression Asb = 14766.0 - 5e6 / 345 = 273.25 mm^2 < 2026.8: exceeded.
TEST_F(MinMaxRebarCheckTest, BalancedAreaWithCompressionBars) {
  DesignCond.MaxRebarCheck = 1;
  CheckMaxRebar();
  const CheckSection& r = CheckSpanIn[0];
  EXPECT_NEAR(r.MaxRebarBalancedArea, 14766.0, 0.01);
  EXPECT_NEAR(r.MaxRebarUsedArea, 2026.8, 1e-9);
  EXPECT_EQ(r.MaxRebarOk, 1);
  // The outer face was never in tension (no depth): passes with nothing stored.
  EXPECT_EQ(CheckSpanOut[0].MaxRebarOk, 1);
  EXPECT_EQ(CheckSpanOut[0].MaxRebarUsedArea, 0.0);
  CheckSpanIn[0].AxialCaseForce = 5000;
  CheckMaxRebar();
  EXPECT_NEAR(CheckSpanIn[0].MaxRebarBalancedArea, 273.25, 0.01);
  EXPECT_EQ(CheckSpanIn[0].MaxRebarOk, 0);
  EXPECT_EQ(IsMaxRebarOk(), 0);
  // The stored force of a case with increase factor 1.25 is 5000 / 1.25 = 4000 kN: the
  // balanced area takes the 5000 kN of the case again (4000 kN would give 3171.8, OK).
  LoadCase.Factor[0] = 1.25;
  CheckSpanIn[0].AxialCaseForce = 4000;
  CheckSpanIn[0].AxialCaseNumber = 1;
  CheckMaxRebar();
  EXPECT_NEAR(CheckSpanIn[0].MaxRebarBalancedArea, 273.25, 0.01);
  EXPECT_EQ(CheckSpanIn[0].MaxRebarOk, 0);
}

// Method 1: fbk = 0.23 * 24^(2/3) = 1.91368, Mc = fbk b h^2 / 6 = 79.737 kN*m;
// ultimate: T = 345 * 2026.8 = 699246 N, x = T / (0.85 * 24 * 1000 * 0.8) = 42.846 mm,
// Mu = T (d - 0.4 x) = 302.677 kN*m >= Mc; 1.7 M = 170; no axial force: A1' = 0, limit 500;
// the used area counts both faces (doubly reinforced): 2533.6 mm^2.
TEST_F(MinMaxRebarCheckTest, MinimumRebarMethods) {
  DesignCond.MinRebarCheck = 1;
  CheckMinRebar();
  const CheckSection& r = CheckSpanIn[0];
  EXPECT_EQ(r.MinRebarMethod, 1);
  EXPECT_NEAR(r.CrackingMoment, 79.737, 0.001);
  EXPECT_NEAR(r.UltimateMoment, 302.677, 0.01);
  EXPECT_NEAR(r.FactoredMoment, 170.0, 1e-9);
  EXPECT_EQ(r.AxialMinArea, 0.0);
  EXPECT_DOUBLE_EQ(r.MinRebarLimit, 500.0);
  EXPECT_NEAR(r.CheckedArea, 2533.6, 1e-9);
  EXPECT_EQ(IsMinRebarRecordOk(r), 1);
  // Method 2: 0.002 b d = 0.002 * 1000 * 450 = 900 mm^2; the outer face (not treated by the
  // bending check) takes d from its covers: 500 - 50 = 450 -> 900 > 506.8: not enough.
  DesignCond.MinRebarCheck = 2;
  CheckMinRebar();
  EXPECT_NEAR(CheckSpanIn[0].CheckedArea, 900.0, 1e-9);
  EXPECT_EQ(IsMinRebarRecordOk(CheckSpanIn[0]), 1);
  EXPECT_NEAR(CheckSpanOut[0].CheckedArea, 900.0, 1e-9);
  EXPECT_EQ(IsMinRebarRecordOk(CheckSpanOut[0]), 0);
  EXPECT_EQ(IsMinRebarOk(), 0);
}

// Method 1 with the inner face only D13 x 4 = 506.8 mm^2 (>= 500): T = 345 * 506.8 =
// 174 846 N, x = T / 16 320 = 10.7136 mm, Mu = T (450 - 0.4 x) = 77.931 kN*m below
// Mc = 79.737 while 1.7 M = 170 exceeds it: NG.  Under M = 40 kN*m the factored 68 stays
// below Mc: OK.  D13 x 3 = 380.1 mm^2 is below the 500 mm^2 floor whatever the moments.
TEST_F(MinMaxRebarCheckTest, MinimumRebarMethodOneFailsAndPasses) {
  DesignCond.MinRebarCheck = 1;
  CheckSpanIn[0].BarDia[0] = 13;
  CheckBendStresses();
  CheckMinRebar();
  EXPECT_NEAR(CheckSpanIn[0].UltimateMoment, 77.931, 0.001);
  EXPECT_NEAR(CheckSpanIn[0].CrackingMoment, 79.737, 0.001);
  EXPECT_NEAR(CheckSpanIn[0].TensionUsedArea, 506.8, 0.01);
  EXPECT_EQ(IsMinRebarRecordOk(CheckSpanIn[0]), 0);
  EXPECT_EQ(IsMinRebarOk(), 0);
  CheckSpanIn[0].DesignMoment = 40;
  CheckBendStresses();
  CheckMinRebar();
  EXPECT_NEAR(CheckSpanIn[0].FactoredMoment, 68.0, 1e-9);
  EXPECT_EQ(IsMinRebarRecordOk(CheckSpanIn[0]), 1);
  CheckSpanIn[0].BarPitch[0] = 3;
  CheckBendStresses();
  CheckMinRebar();
  EXPECT_NEAR(CheckSpanIn[0].TensionUsedArea, 380.1, 0.01);
  EXPECT_EQ(IsMinRebarRecordOk(CheckSpanIn[0]), 0);
}

}  // namespace
}  // namespace vek
