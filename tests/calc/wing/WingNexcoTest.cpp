#include <cmath>

#include "calc/wing/NexcoWings.h"
#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingSideWall.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"

using namespace vek;
using vek::test::NexcoWings;
using vek::test::WingTest;

// The wind toward the fill (entry 1) outweighs the earth pressure at the root, so the front
// face is in tension: the required area, the bars chosen (front bars; D16 at 300 at the
// back), the bending stress and the shear depth (h - D = 42 cm) all take the front face, and
// the chosen bars keep the steel within alpha sigma_sa,w = 180 N/mm^2.
TEST_F(WingTest, NexcoWindTowardTheFillUsesTheFrontFace) {
  NexcoWings();
  RunWingCalculation(0);
  EXPECT_EQ(WingCond[0].ArbPosCount, 3);
  for (int i = 0; i < kWingCount; ++i) {
    const WingForceRecord& f = WingForceResult[i][1];
    ASSERT_LT(f.MAdd, 0.0);
    const WingRebarSection& r = WingRebarUsedAdd[i][1];
    EXPECT_GT(r.RequiredArea, 0.0);
    EXPECT_EQ(r.BarDia1, 16);
    EXPECT_EQ(r.BarPitch1, 300);
    EXPECT_GT(r.BarDia2, 0);
    EXPECT_GT(r.SteelStress, 100.0);
    EXPECT_LE(r.SteelStress, 180.0);
    // tau = |S| / (b (h - D)) in N/mm^2 with S in kN per m.
    EXPECT_NEAR(r.ShearStress, std::fabs(f.SAdd) / 420.0, 1e-12);
    // Entry 0 (wind away from the fill) puts the back face in tension with its own bars.
    const WingRebarSection& r0 = WingRebarUsedAdd[i][0];
    EXPECT_EQ(r0.BarDia2, 16);
    EXPECT_LE(r0.SteelStress, 180.0);
    EXPECT_NEAR(r0.ShearStress, std::fabs(WingForceResult[i][0].SAdd) / 400.0, 1e-12);
    // The normal case is checked with its chosen bars, corner and side wall are finite.
    EXPECT_LE(WingRebarUsed[i][0].SteelStress, 180.0);
    EXPECT_GT(WingRebarUsed[i][0].SteelStress, 0.0);
    EXPECT_TRUE(std::isfinite(WingCornerRebarUsed[i].SteelStress[1]));
    EXPECT_TRUE(std::isfinite(WingRebar[i].SteelStress[0]));
    EXPECT_GT(WingAnchorResult[i].AnchoragePosition, 0.0);
    EXPECT_EQ(WingHasMissingBars(i), 0);
  }
  // Root and haunch-end wing lengths 5 and 4.7 m lie within the influence tables.
  EXPECT_EQ(WingCalcFlags.WindTableBand[0][0], 0);
  EXPECT_EQ(WingCalcFlags.WindTableBand[0][1], 0);
}

// Mode 1 keeps the NEXCO bars as entered.
TEST_F(WingTest, NexcoModeOneKeepsBars) {
  NexcoWings();
  for (int i = 0; i < kWingCount; ++i) {
    WingRebarUsed[i][2].BarDia1 = 25, WingRebarUsed[i][2].BarPitch1 = 150;
    WingRebarUsed[i][2].BarDia2 = 13, WingRebarUsed[i][2].BarPitch2 = 250;
  }
  RunWingCalculation(1);
  for (int i = 0; i < kWingCount; ++i) {
    EXPECT_EQ(WingRebarUsed[i][2].BarDia1, 25);
    EXPECT_EQ(WingRebarUsed[i][2].BarPitch2, 250);
    EXPECT_GT(WingRebarUsed[i][2].SteelStress, 0.0);
  }
}

// Side wall under the root moment alone (no axial force: pure bending, not an undefined
// eccentricity).  Tension: D16 at 300 outside the D19 outer main bar (centre 100 - 17.5 mm)
// and D16 at 150 inside it (100 + 17.5 mm): 6.62 + 13.24 cm^2 with the centroid at
// (11.75 * 13.24 + 8.25 * 6.62) / 19.86 = 10.5833 cm; compression D16 at 300 at 8.25 cm.
// h = 50, n = 15, M = 50 kN*m: x solves b x^2/2 + n As' (x - d') = n As (d - x): 12.3683 cm;
// sigma_c = M x / I = 2.18753, sigma_s = n M (d - x) / I = 71.7590 N/mm^2.
TEST_F(WingTest, SideWallInPureBending) {
  NexcoWings();
  WingForceResult[0][0].M = 50.0;
  WingForceResult[0][0].S = 0.0;
  WingSideWallReinforcement();
  const WingRebarRecord& r = WingRebar[0];
  EXPECT_NEAR(r.DistCoverT[0], 8.25, 1e-12);
  EXPECT_NEAR(r.ReinfCover[0], 11.75, 1e-12);
  EXPECT_NEAR(r.TensionCentroidCover[0], 10.58333, 1e-5);
  EXPECT_NEAR(r.NeutralAxis[0], 12.36831, 1e-4);
  EXPECT_NEAR(r.ConcreteStress[0], 2.18753, 1e-5);
  EXPECT_NEAR(r.SteelStress[0], 71.7590, 1e-4);
  EXPECT_GT(r.RequiredArea[0], 0.0);
  // The other-load case has neither moment nor force: nothing, and no fault flagged.
  EXPECT_EQ(r.SteelStress[1], 0.0);
  EXPECT_EQ(WingCalcFlags.SideWallNotCarried[0][1], 0);
}

// Required area of the side wall in pure bending (bars as above, d = 50 - 10.5833 = 39.4167
// cm, sigma_ca 8, sigma_sa 180 N/mm^2, n 15).  Tension bars alone keep the extreme fibre
// within sigma_ca only while the neutral axis at sigma_ca stays above the bars:
// M < b sigma_ca d^2 / 3 = 414.313 kN*m.  Beyond it the section needs compression bars and
// the required area is the steel criterion alone; by hand for M = 420 kN*m (single tension
// bars at sigma_sa: k = -n rho + sqrt((n rho)^2 + 2 n rho), sigma_s = M / (As d (1 - k/3)))
// As = 71.4368 cm^2, where sigma_c would be 12.69 N/mm^2, above sigma_ca.  Below the
// threshold the concrete criterion's area, b x^2 / (2 n (d - x)) with x = (3d - sqrt(9 d^2 -
// 24 M / (b sigma_ca))) / 2, grows without bound; past the balanced area (sigma_ck 24, SD345,
// Es 200 kN/mm^2: xb = d 0.0035 / (0.0035 + 0.001725) = 26.404 cm, Asb = 0.68 * 24 * 1000 *
// 264.04 / 345 = 124.90 cm^2) tension steel no longer helps either: 300 kN*m asks 121.44,
// 310 kN*m 142.55, 400 kN*m 1770.8.
TEST_F(WingTest, SideWallRequiredAreaMarksWhereCompressionBarsAreNeeded) {
  NexcoWings();
  AllowStress.Sck = 24;
  AllowStress.SigSy = 345;
  AllowStress.Es = 200;
  const struct {
    double moment;
    int needs;
  } cases[] = {{300.0, 0}, {310.0, 1}, {400.0, 1}, {414.0, 1}, {414.7, 1}, {420.0, 1}};
  WingCond[1].ReinfCalc = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    WingForceResult[0][0].M = WingForceResult[1][0].M = c.moment;
    WingForceResult[0][0].MAdd = 50.0;
    WingSideWallReinforcement();
    EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][0], c.needs);
    EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][1], 0);
    // A wing without the side-wall check is never marked.
    EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[1][0], 0);
  }
  EXPECT_NEAR(WingRebar[0].RequiredArea[0], 71.4368, 1e-3);
  // The mark follows the case that needs it.
  WingForceResult[0][0].M = 50.0;
  WingForceResult[0][0].MAdd = 420.0;
  WingSideWallReinforcement();
  EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][0], 0);
  EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][1], 1);
}

// Corner diagonal: without haunch sqrt(Tb^2 + T^2) = sqrt(0.5) = 0.70711; with hc = 0.3 both
// legs grow by hc/2: sqrt(2) * 0.65 = 0.91924.  Height of the diagonal section
// (0.6 R - d')/0.875 + d' with d' = 0.1.  The embankment slope ratio is W / D.
TEST_F(WingTest, NexcoCornerDiagonalAndSlopeRatio) {
  NexcoWings();
  WingSlope[3].FillHeight = 2.0;
  WingSlope[3].FillWidth = 3.0;
  DimWing[1].Dim[WingHaunch] = 0.0;
  PrepareNexcoWing();
  EXPECT_NEAR(WingCornerRebarUsed[1].Diagonal, 0.707107, 1e-6);
  EXPECT_NEAR(WingCornerRebarUsed[1].Height, (0.6 * 0.707107 - 0.1) / 0.875 + 0.1, 1e-6);
  EXPECT_NEAR(WingCornerRebarUsed[0].Diagonal, 0.919239, 1e-6);
  EXPECT_NEAR(WingSlope[3].SlopeRatio, 1.5, 1e-12);
  EXPECT_EQ(WingSlope[0].SlopeRatio, 0.0);
}

// Side wall under the root forces of both cases: the root shear acts at the outer face of the
// wall, Tb/2 = 0.25 m from its centre, so M_A = S Tb/2 + M in the normal case as in the
// other-load case: 20 * 0.25 + 50 = 55 kN*m, N_A = -20 kN (tension).  Bars as in the
// pure-bending case (As 19.86 cm^2 at c = 10.5833, As' 6.62 at 8.25; h 50, n 15).  The
// cracked section under the tension N at e = 275 cm below the centre, by hand (bisection on
// x of C + C' - T = N and C (h/2 - x/3) + C' (h/2 - d') + T (d - h/2) = M):
// x = 11.7553 cm, sigma_c = 2.39204, sigma_s = 84.4306 N/mm^2.
TEST_F(WingTest, SideWallTakesTheRootShearAtTheWallCentre) {
  NexcoWings();
  WingForceRecord& root = WingForceResult[0][0];
  root.M = 50.0, root.S = 20.0;
  root.MAdd = 50.0, root.SAdd = 20.0;
  WingSideWallReinforcement();
  const WingRebarRecord& r = WingRebar[0];
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(r.Moment[k], 55.0, 1e-12) << k;
    EXPECT_NEAR(r.AxialForce[k], -20.0, 1e-12) << k;
    EXPECT_NEAR(r.NeutralAxis[k], 11.7553, 1e-3) << k;
    EXPECT_NEAR(r.ConcreteStress[k], 2.39204, 1e-4) << k;
    EXPECT_NEAR(r.SteelStress[k], 84.4306, 1e-3) << k;
    EXPECT_EQ(WingCalcFlags.SideWallNotCarried[0][k], 0) << k;
  }
}

// NEXCO anchorage of a wing of constant height (3 m, 5 m long, level fill, phi 30): the strips
// carry Coulomb's pressure K_AH gamma H^2/2 per metre, K_AH = 0.3037795 (delta = phi/3), so
// the diagram per height is K_AH gamma H (L - x)^2/4.  Every other D19 at the root (11.46
// cm^2, d = 40, n 15, sigma_sa 18000 N/cm^2): MR = 75.544403 kN*m/m (steel governs).  The
// sampled diagram (100 points, linear between them, by hand) falls to MR at x0 = 0.822581;
// there S = K_AH gamma H^2/2 (L - x0) = 108.500705 (36.166902 per metre of height) and the
// whole-section moment is MR H = 226.633208.  L0 = 0.7 m.
TEST_F(WingTest, NexcoAnchorageOfAWingOfConstantHeight) {
  NexcoWings();
  for (int i = 0; i < kWingCount; ++i) {
    WingCond[i].LiveLoadOn = 0, WingCond[i].OtherLoad = 0;
    WingCond[i].CornerCheck = 0, WingCond[i].ReinfCalc = 0;
    WingCond[i].ArbPosCount = 0;
    WingRebarUsed[i][0].BarDia1 = 19, WingRebarUsed[i][0].BarPitch1 = 125;
  }
  RebarArrange.AnchorLen[RebarSizeIndex(19)] = 700.0;
  RunWingCalculation(1);
  for (int i = 0; i < kWingCount; ++i) {
    const WingAnchorRecord& a = WingAnchorResult[i];
    EXPECT_NEAR(a.ResistingMoment, 75.544403, 1e-5) << i;
    EXPECT_NEAR(a.Moment, 75.544403, 1e-5) << i;
    EXPECT_NEAR(a.Crossing, 0.822581, 1e-5) << i;
    EXPECT_NEAR(a.Height, 3.0, 1e-12) << i;
    EXPECT_NEAR(a.MomentTotal, 226.633208, 1e-4) << i;
    EXPECT_NEAR(a.ShearTotal, 108.500705, 1e-3) << i;
    EXPECT_NEAR(a.Shear, 36.166902, 1e-3) << i;
    EXPECT_NEAR(a.AnchoragePosition, 1.522581, 1e-5) << i;
    // The diagram is left in design moments per unit width: K_AH gamma H L^2/4 at the root.
    EXPECT_NEAR(WingMomentDiagram[i].Moment[0], 0.3037795 * 19.0 * 3.0 * 25.0 / 4.0, 1e-4);
  }
}
