#include <gtest/gtest.h>

#include "model/ResultPredicates.h"
#include "calc/design/BendingCheck.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

using BendingCheckTest = CheckRecordsTest;

// Span 0 of a 0.5 m top slab, covers 50 mm, D25 x 4 = 20.268 cm^2 inside (number of bars
// input), n = 15, sigma_ca 8, sigma_sa 180 N/mm^2; the inner face loaded with M and N.
void SetUpSpanInnerFace(double M, double N) {
  AllowStress.N = 15;
  AllowStress.SigCa = 8;
  AllowStress.SigSa = 180;
  AllowStress.SigSaComp = 180;
  DimBox.Dim[0] = 0.5;
  RebarArrange.InputMethod = 1;
  RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
  CheckSpanIn[0].DesignMoment = M;
  CheckSpanIn[0].DesignAxialForce = N;
  CheckSpanIn[0].BarDia[0] = 25;
  CheckSpanIn[0].BarPitch[0] = 4;
}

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
  SetUpSpanInnerFace(100, 0);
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

// A 0.4 m top-slab span without bars under N = 46.29 kN (compression): at e = M / N = 25 cm
// (M = 11.573 kN*m) the force lies beyond the compressed face (h/2 = 20 cm); at e = 15 cm
// (M = 6.944 kN*m) the cracked plain concrete would carry it (x = 3 (h/2 - e) = 15 cm,
// sigma_c = 2 N / (b x) = 0.617 N/mm^2 within 8), but the section lies beyond the kern
// (h/6 = 6.67 cm), cracked, without bars: no reinforced-concrete section.  Both fail, naming
// the missing bars, and keep no stresses.
TEST_F(BendingCheckTest, EccentricCompressionBeyondTheKernWithoutBarsFails) {
  AllowStress.N = 15;
  AllowStress.SigCa = 8;
  AllowStress.SigSa = 180;
  DimBox.Dim[0] = 0.4;
  RebarArrange.CoverSpan[1][0] = 50;
  CheckSpanIn[0].DesignAxialForce = 46.29;
  for (double M : {11.573, 6.944}) {
    SCOPED_TRACE(M);
    CheckSpanIn[0].DesignMoment = M;
    CheckBendStresses();
    EXPECT_TRUE(CheckSpanIn[0].Status & kStatusStressNotComputable);
    EXPECT_TRUE(CheckSpanIn[0].Status & kStatusNoTensionBars);
    EXPECT_EQ(CheckSpanIn[0].ConcreteStress, 0.0);
    EXPECT_EQ(BendRecordNg(CheckSpanIn[0]), 1);
    EXPECT_EQ(HasBendStressNg(), 1);
  }
}

// A face without bars passes only where the whole section stays compressed.  The 0.4 m
// top-slab span under N = 46.29 kN on its inner face, no inner bars, D16 @ 250 on the outer
// face (the member is reinforced):
// - e = 15 cm (M = 6.944 kN*m): beyond the kern (about h/6 = 6.67 cm; the outer bars widen it
//   a little), the section cracks with no bars at the face in tension: it fails, "鉄筋なし",
//   whatever the cracked plain concrete would read (0.6 N/mm^2 against 8);
// - e = 5 cm (M = 2.3145 kN*m): within the kern, the whole section in compression: computed,
//   not marked, passing.
// With no bar in the member every record of it fails naming the missing bars -- also the
// outer record, whose moment has the other sign and is never computed.
TEST_F(BendingCheckTest, ABareFaceFailsBeyondTheKern) {
  struct Case {
    double M;
    int outerDia, outerPitch;
    bool marked;
  };
  for (const Case& c : {Case{6.944, 16, 250, true}, Case{2.3145, 16, 250, false}, Case{2.3145, 0, 0, true},
                        Case{2.3145, 16, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "M " << c.M << " outer " << c.outerDia << "@" << c.outerPitch);
    AllowStress.N = 15;
    AllowStress.SigCa = 8;
    AllowStress.SigSa = 180;
    DimBox.Dim[0] = 0.4;
    RebarArrange.CoverSpan[0][0] = RebarArrange.CoverSpan[1][0] = 50;
    CheckSpanIn[0].DesignMoment = CheckSpanOut[0].DesignMoment = c.M;
    CheckSpanIn[0].DesignAxialForce = CheckSpanOut[0].DesignAxialForce = 46.29;
    CheckSpanOut[0].BarDia[0] = c.outerDia;
    CheckSpanOut[0].BarPitch[0] = c.outerPitch;
    CheckBendStresses();
    EXPECT_EQ(HasNoTensionBars(CheckSpanIn[0]), c.marked ? 1 : 0);
    EXPECT_EQ(BendRecordNg(CheckSpanIn[0]), c.marked ? 1 : 0);
    const bool memberBare = c.outerPitch == 0;
    EXPECT_EQ(HasNoTensionBars(CheckSpanOut[0]), memberBare ? 1 : 0);
    // Within the kern the whole section is computed, bars or none in the member.
    EXPECT_EQ(CheckSpanIn[0].ConcreteStress > 0.0, c.M < 3.0);
  }
}

// Conventional units at a haunched end section with the haunch taken one third effective:
// top-slab end 0, t = 0.4 m, haunch 0.3 m -> h = (0.4 + 0.3/3) * 100 = 50 cm; outer bars
// D25 x 4 = 20.268 cm^2 at 5 cm.  M = -10 tf*m = 1e6 kgf*cm, n = 15:
// u = n As / b = 3.0402, x = -u + sqrt(u^2 + 2 n As d / b) = 13.778 cm, I = 383547 cm^4,
// sigma_c = M x / I = 35.92 kgf/cm^2, sigma_s = n M (d - x) / I = 1221.0 kgf/cm^2 (no 0.01
// factor outside SI).  The section has a haunch: the corner allowable "ハンチ有り".
TEST_F(BendingCheckTest, ConventionalUnitsAtAHaunchedEnd) {
  DesignCond.UnitSystem = UnitsConventional;
  AllowStress.N = 15;
  AllowStress.SigCaHaunch = 80;
  AllowStress.SigCaNoHaunch = 70;
  AllowStress.SigSa = 1800;
  DimBox.Dim[0] = 0.4;
  DimBox.Dim[6] = 0.5;
  DimBox.Dim[10] = DimBox.Dim[11] = 0.3;
  cndC.BendHaunch = 1;
  cndC.BendPosType = 0;
  RebarArrange.InputMethod = 1;
  RebarArrange.CoverEnd[0][0] = RebarArrange.CoverEnd[1][0] = 50;
  CheckCornerOut[0].DesignMoment = -10;
  CheckCornerOut[0].BarDia[0] = 25;
  CheckCornerOut[0].BarPitch[0] = 4;
  CheckBendStresses();
  const CheckSection& r = CheckCornerOut[0];
  EXPECT_DOUBLE_EQ(r.SectionHeight, 50.0);
  EXPECT_NEAR(r.NeutralAxis, 13.778, 0.0005);
  EXPECT_NEAR(r.ConcreteStress, 35.92, 0.005);
  EXPECT_NEAR(r.SteelStress, 1221.0, 0.05);
  EXPECT_NEAR(r.TensionDepth, 450.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.AllowConcreteStress, 80.0);
  EXPECT_DOUBLE_EQ(r.AllowSteelStress, 1800.0);
  EXPECT_EQ(BendRecordNg(r), 0);
}

// Axial compression inside the core (e = M / N = 10 / 500 m = 2 cm <= h/6 = 8.33 cm): the
// whole section works.  Span 0 inner face, h = 50, D25 x 4 = 20.268 cm^2 at d = 45; the
// transformed section: A = 5000 + 15 * 20.268 = 5304.02 cm^2, centroid
// xg = (125 000 + 15 * 20.268 * 45) / A = 26.1464 cm, I = 100 (xg^3 + (50 - xg)^3) / 3
// + 15 * 20.268 (45 - xg)^2 = 1 156 309 cm^4; the moment about it Mg = 1e6 + 5e5 (xg - 25)
// = 1 573 200 N*cm; sigma_top = N/A + xg Mg / I = 94.268 + 35.573 N/cm^2 = 1.2984 N/mm^2;
// the bars at 45 cm carry n times the concrete stress there, in compression:
// -15 * (94.268 - 18.8536 * 1.36054) = -1029.3 N/cm^2 = -10.293 N/mm^2.  No neutral axis.
TEST_F(BendingCheckTest, AxialCompressionWithinTheCore) {
  SetUpSpanInnerFace(10, 500);
  CheckBendStresses();
  const CheckSection& r = CheckSpanIn[0];
  EXPECT_NEAR(r.ConcreteStress, 1.2984, 0.00005);
  EXPECT_NEAR(r.SteelStress, -10.293, 0.0005);
  EXPECT_DOUBLE_EQ(r.NeutralAxis, 0.0);
  EXPECT_EQ(BendRecordNg(r), 0);
}

}  // namespace
}  // namespace vek
