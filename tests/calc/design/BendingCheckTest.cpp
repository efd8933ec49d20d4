#include <gtest/gtest.h>

#include "calc/design/BendingCheck.h"
#include "CheckTestFixture.h"

namespace vek {
namespace {

using BendingCheckTest = CheckRecordsTest;

// b = 100, h = 50, c = 5 cm, As = 20 cm^2, n = 15, M = 100 kN*m, pure bending, single bars:
// x = -u + sqrt(u^2 + 2 n As d / b) with u = n As / b = 3 -> 13.703 cm,
// I = b x^3/3 + n As (d - x)^2 = 379619 cm^4, sigma_c = M x / I = 3.610 N/mm^2,
// sigma_s = n M (d - x) / I = 123.66 N/mm^2.
TEST_F(BendingCheckTest, SectionStressesOfTheKernel) {
  AllowStress.N = 15;
  BendSection b{};
  b.H = 50;
  b.TensionCount = b.CompressionCount = 1;
  b.TensionAreas[0] = 20;
  b.TensionCovers[0] = 5;
  b.CompressionCovers[0] = 5;
  const SectionStressResult q = BendSectionStresses(100, 0, b);
  EXPECT_NEAR(q.ConcreteStress, 3.610, 0.0005);
  EXPECT_NEAR(q.SteelStress, 123.66, 0.005);
  EXPECT_NEAR(q.NeutralAxis, 13.703, 0.0005);
}

// The same section read from the records: span 0 inner face, D25 x 4 = 20.268 cm^2 (number
// of bars input): u = 3.0402, x = 13.778 cm, I = 383547 cm^4, sigma_c = 3.592,
// sigma_s = 122.10 N/mm^2.
TEST_F(BendingCheckTest, SpanRecordAgainstItsAllowables) {
  AllowStress.N = 15;
  AllowStress.SigCa = 8;
  AllowStress.SigSa = 180;
  AllowStress.SigSaComp = 180;
  DimBox.Dim[0] = 0.5;
  RebarArrange.InputMethod = 1;
  RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
  CheckSpanIn[0].DesignMoment = 100;
  CheckSpanIn[0].BarDia[0] = 25;
  CheckSpanIn[0].BarPitch[0] = 4;
  CheckBendStresses();
  const CheckSection& r = CheckSpanIn[0];
  EXPECT_NEAR(r.ConcreteStress, 3.592, 0.0005);
  EXPECT_NEAR(r.SteelStress, 122.10, 0.005);
  EXPECT_NEAR(r.TensionDepth, 450.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.SectionHeight, 50.0);
  EXPECT_DOUBLE_EQ(r.AllowConcreteStress, 8.0);
  EXPECT_DOUBLE_EQ(r.AllowSteelStress, 180.0);
  EXPECT_EQ(BendRecordNg(r), 0);
  // An allowable below the steel stress is NG.
  AllowStress.SigSa = 120;
  CheckBendStresses();
  EXPECT_EQ(BendRecordNg(CheckSpanIn[0]), 1);
  EXPECT_EQ(HasBendStressNg(), 1);
  // The outer face with a positive moment is not computed but gets its allowables.
  EXPECT_EQ(CheckSpanOut[0].SteelStress, 0.0);
  EXPECT_DOUBLE_EQ(CheckSpanOut[0].AllowSteelStress, 120.0);
}

TEST_F(BendingCheckTest, MomentWithoutTensionBarsFails) {
  AllowStress.N = 15;
  AllowStress.SigCa = 8;
  AllowStress.SigSa = 180;
  DimBox.Dim[0] = 0.5;
  RebarArrange.CoverSpan[1][0] = 50;
  CheckSpanIn[0].DesignMoment = 100;  // no bars at all: the stresses cannot be computed
  CheckBendStresses();
  EXPECT_EQ(CheckSpanIn[0].SteelStress, 0.0);
  EXPECT_TRUE(CheckSpanIn[0].Status & kStatusStressNotComputable);
  EXPECT_EQ(BendRecordNg(CheckSpanIn[0]), 1);
}

}  // namespace
}  // namespace vek
