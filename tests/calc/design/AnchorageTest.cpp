#include <gtest/gtest.h>

#include "calc/design/Anchorage.h"
#include "calc/design/LapSplice.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// Steel-governed resisting moment of a singly reinforced section, N = 0: with p = As/(b d),
// k = -np + sqrt((np)^2 + 2np), M = As sigma_sa (1 - k/3) d.  As = 10 cm^2, b = 100, d = 45,
// n = 15, sigma_sa 18000 N/cm^2: k = 0.22701, M = 74.871 kN*m (the concrete criterion at
// 1200 N/cm^2 allows 254.9).
TEST(BoxResistingMoment, SteelGovernedSection) {
  EXPECT_NEAR(BoxResistingMoment(10, 50, 5, 0, 18000, 1200, 15), 74.871, 0.001);
  // An axial tension the bars cannot carry leaves nothing; no bars, nothing.
  EXPECT_EQ(BoxResistingMoment(10, 50, 5, -200, 18000, 1200, 15), 0.0);
  EXPECT_EQ(BoxResistingMoment(0, 50, 5, 0, 18000, 1200, 15), 0.0);
}

// One cell, top slab 0.5 m over a 4 m axis span (points 0.5 m apart), covers 50 mm
// (d1 = d2 = 0.45 m), moment shift 0.1 m, continuing ratio 1/2.
class AnchorageTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    DimBox.AxisSpan[0] = 4.0;
    DimBox.MomentShift[0] = DimBox.MomentShift[1] = 0.1;
    for (int s = 0; s < kEndSections; ++s) RebarArrange.CoverEnd[0][s] = RebarArrange.CoverEnd[1][s] = 50;
    RebarArrange.InputMethod = 1;
    RebarArrange.AnchorLen[4] = 600;  // D19
    RebarArrange.AnchorLen[6] = 800;  // D25
    AllowStress.SigSaLap = 180;
    AllowStress.SigCaHaunch = 12;
    AllowStress.N = 15;
    MemberPoints[0].Count = 9;
    const double minM[9] = {-80, -40, 0, 20, 30, 20, 0, -40, -80};
    const double maxM[9] = {0, 20, 40, 50, 60, 50, 40, 20, 0};
    for (int k = 0; k < 9; ++k) {
      MemberPoints[0].Position[k] = 0.5 * k;
      EnvMomentMin.Moment[0][k] = minM[k];
      EnvMomentMax.Moment[0][k] = maxM[k];
    }
    for (int s : {0, 1}) {
      CheckCornerOut[s].DesignMoment = -80;
      CheckCornerOut[s].BarDia[0] = 25, CheckCornerOut[s].BarPitch[0] = 4;  // 20.268 cm^2
    }
    CheckSpanIn[0].BarDia[0] = 19, CheckSpanIn[0].BarPitch[0] = 4;  // 11.46 cm^2
  }
};

// Outer bars: zero of the minimum envelope at 1.0 m: L01 = 100 + max(400/16, 45) = 145 cm.
// Half the bars, 10.134 cm^2, resist 75.838 kN*m (k = 0.22833): the envelope -80 + 80 x meets
// -75.838 at x = 0.05203 m: L02 = 5.203 + (80 + 45 + 10) = 140.203; governing 145.
// Inner bars: half of 11.46 = 5.73 cm^2 resist 43.670; the maximum envelope reaches it at
// 1.0 + 0.5 * 3.670 / 10 = 1.18352 m; cutoff 118.352 - (60 + 45) = 13.352 cm.
// The two cut-offs of the span (290 cm) stay within its 400 cm.
TEST_F(AnchorageTest, BothRulesAndTheInnerBars) {
  optD.AnchorMethod = 0;
  ComputeAnchorageLengths();
  const AnchorRecord& a = AnchorResult[0];
  EXPECT_NEAR(a.ZeroMomentPosition, 100.0, 1e-9);
  EXPECT_NEAR(a.ZeroMomentCutoff, 145.0, 1e-9);
  EXPECT_NEAR(a.ResistingPosition, 5.203, 0.001);
  EXPECT_NEAR(a.ResistingCutoff, 140.203, 0.001);
  EXPECT_NEAR(a.GoverningCutoff, 145.0, 1e-9);
  EXPECT_NEAR(a.InnerPosition, 118.352, 0.001);
  EXPECT_NEAR(a.InnerCutoff, 13.352, 0.001);
  EXPECT_NEAR(a.InnerBarLength, 60.0, 1e-9);
  // Section 1 mirrors section 0 from the other end.
  EXPECT_NEAR(AnchorResult[1].GoverningCutoff, 145.0, 1e-9);
  EXPECT_NEAR(AnchorResult[1].InnerPosition, 118.352, 0.001);
}

TEST_F(AnchorageTest, RulesPairsAndLapSplices) {
  // Resisting-moment rule only: the zero-moment fields stay 0 and the resisting cut-off governs.
  optD.AnchorMethod = 1;
  ComputeAnchorageLengths();
  EXPECT_EQ(AnchorResult[0].ZeroMomentCutoff, 0.0);
  EXPECT_NEAR(AnchorResult[0].GoverningCutoff, 140.203, 0.001);
  // A span 2.5 m long: 2 * 140.2 >= 250: both ends run through (-1).
  DimBox.AxisSpan[0] = 2.5;
  ComputeAnchorageLengths();
  EXPECT_EQ(AnchorResult[0].GoverningCutoff, -1.0);
  EXPECT_EQ(AnchorResult[1].GoverningCutoff, -1.0);
  // No inner bars: the inner fields are -1.
  CheckSpanIn[0].BarDia[0] = 0;
  ComputeAnchorageLengths();
  EXPECT_EQ(AnchorResult[0].InnerCutoff, -1.0);
  // No anchorage positions: lap splices instead, every position -1.
  optD.AnchorMethod = 2;
  DimBox.Dim[1] = 3.0;
  ComputeAnchorageLengths();
  EXPECT_EQ(AnchorResult[0].GoverningCutoff, -1.0);
  EXPECT_EQ(AnchorResult[5].ResistingCutoff, -1.0);
  EXPECT_DOUBLE_EQ(LapSpliceResult.Height, 4000.0);
}

// An end without outer bars has nothing to cut off: every outer position and length is -1 (it
// is not an endless bar either), OuterBars 0, whether the bars lack a diameter or an area.  Its
// partner keeps its own cut-off (145 cm of the 400 cm span, a missing bar counting as 0) and
// runs through only when it alone reaches the span (1.4 m).  A span whose inner bars have no
// area marks the inner fields of its ends -1.
TEST_F(AnchorageTest, AnEndWithoutOuterBarsHasNoCutoff) {
  optD.AnchorMethod = 0;
  for (int pitch : {4, 0}) {
    CheckCornerOut[1].BarDia[0] = pitch == 0 ? 25 : 0;
    CheckCornerOut[1].BarPitch[0] = pitch;
    DimBox.AxisSpan[0] = 4.0;
    ComputeAnchorageLengths();
    const AnchorRecord& b = AnchorResult[1];
    EXPECT_EQ(b.OuterBars, 0) << pitch;
    for (double v : {b.ZeroMomentPosition, b.ZeroMomentCutoff, b.ZeroMomentAddition, b.ResistingPosition,
                     b.ResistingCutoff, b.ResistingAddition, b.GoverningCutoff})
      EXPECT_EQ(v, -1.0) << pitch;
    EXPECT_EQ(AnchorResult[0].OuterBars, 1);
    EXPECT_NEAR(AnchorResult[0].GoverningCutoff, 145.0, 1e-9) << pitch;
    EXPECT_EQ(b.InnerBars, 1);  // the span's inner bars still reach this end
    EXPECT_NEAR(b.InnerPosition, 118.352, 0.001);
    DimBox.AxisSpan[0] = 1.4;
    ComputeAnchorageLengths();
    EXPECT_EQ(AnchorResult[0].GoverningCutoff, -1.0) << pitch;
    EXPECT_EQ(AnchorResult[1].OuterBars, 0) << pitch;
  }
  CheckSpanIn[0].BarPitch[0] = 0;
  ComputeAnchorageLengths();
  EXPECT_EQ(AnchorResult[0].InnerBars, 0);
  EXPECT_EQ(AnchorResult[0].InnerPosition, -1.0);
  EXPECT_EQ(AnchorResult[0].InnerCutoff, -1.0);
}

}  // namespace
}  // namespace vek
