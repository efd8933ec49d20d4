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

namespace {

// The side wall of NexcoSideWallBars in the tests below: h 50 cm, tension bars D16 at 300 (at
// 8.25 cm) and D16 at 150 (at 11.75 cm) with their centroid at c = 10.5833 cm (d = 39.4167),
// compression bars D16 at 300 (As' = 6.62 cm^2) at d' = 8.25 cm, n 15, b 100 cm.
constexpr double kSideH = 50.0, kSideD = 50.0 - (11.75 * 1.986 / 0.15 + 8.25 * 1.986 / 0.3) / (1.986 / 0.15 + 1.986 / 0.3);
constexpr double kSideAsC = 1.986 / 0.3, kSideDC = 8.25;

// Stresses (N/cm^2) of that cracked section with tension area As under M (kN*m, tension at
// the bars As) and N (kN, compression positive), worked out apart from the program: the
// stresses are linear in the depth y, sigma = k (x - y) in the concrete above x and n k (x - y)
// in the bars.  The neutral axis x makes the ratio of the moment about the section centre to
// the force equal M / N: M F(x) = N G(x) with F = b x^2/2 + n As' (x - d') - n As (d - x) and
// G = b x^2/2 (h/2 - x/3) + n As' (x - d') (h/2 - d') + n As (d - x) (d - h/2), found by a
// scan and bisection; then k = M / G(x).  Without N it is the bending section, F(x) = 0.
struct SideStresses {
  double SigmaC, SigmaS;
};
SideStresses SideWallByHand(double M, double N, double As) {
  const double b = 100.0, n = 15.0, h = kSideH, d = kSideD, AsC = kSideAsC, dC = kSideDC;
  const double Mn = M * 1e5, Nn = N * 1e3;
  const auto F = [&](double x) { return b * x * x / 2.0 + n * AsC * (x - dC) - n * As * (d - x); };
  const auto G = [&](double x) {
    return b * x * x / 2.0 * (h / 2.0 - x / 3.0) + n * AsC * (x - dC) * (h / 2.0 - dC) + n * As * (d - x) * (d - h / 2.0);
  };
  const auto g = [&](double x) { return Mn * F(x) - Nn * G(x); };
  double lo = 0.0, hi = 0.0;
  for (int i = 1; i < 4000; ++i) {
    const double a = d * (i - 1) / 4000.0 + 1e-9, z = d * i / 4000.0;
    if (g(a) * g(z) <= 0.0 && Mn / G(0.5 * (a + z)) > 0.0) {
      lo = a, hi = z;
      break;
    }
  }
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (lo + hi);
    (g(lo) * g(x) <= 0.0 ? hi : lo) = x;
  }
  const double x = 0.5 * (lo + hi), k = Mn / G(x);
  return {k * x, n * k * (d - x)};
}

// The least area (bisection by hand) at which SideWallByHand keeps sigma_c within sca and
// sigma_s within ssa (N/cm^2); steelOnly: sigma_s alone.  -1 when 5000 cm^2 does not.
double SideWallNeedByHand(double M, double N, double sca, double ssa, bool steelOnly) {
  const auto passes = [&](double As) {
    const SideStresses s = SideWallByHand(M, N, As);
    return (steelOnly || s.SigmaC <= sca) && s.SigmaS <= ssa;
  };
  if (!passes(5000.0)) return -1.0;
  double lo = 0.0, hi = 5000.0;
  for (int i = 0; i < 100; ++i) (passes(0.5 * (lo + hi)) ? hi : lo) = 0.5 * (lo + hi);
  return hi;
}

}  // namespace

// The required area of the side wall is what its own check needs: the least tension area
// (the same centroid cover, the compression bars as they stand) at which the stresses pass
// the allowables of the case, rounded up to the hundredth.  Worked out by hand (sigma_ca 8,
// sigma_sa 180 N/mm^2; the other-load case under wind with alpha 1.2: 9.6 and 216), under
// the axial tension of the root shear and M_A = S Tb/2 + M:
//   S 40, M 240 (M_A 250, N_A -40): the concrete governs, 49.3768 cm^2 -> 49.38
//     (sigma_s 155.5 there); alpha 1.2: the steel governs, 34.9080 -> 34.91;
//   S 60, M 150 (M_A 165, N_A -60): the steel governs, 28.3680 -> 28.37.
// At the printed area the hand solution passes, 0.02 below it fails.  The balanced area (132.68
// cm^2 and more, below) is far.
TEST_F(WingTest, SideWallRequiredAreaIsWhatItsCheckNeeds) {
  NexcoWings();
  WingAllow.Value[WingSigmaCk] = 24;
  AllowStress.SigSy = 345;
  AllowStress.Es = 200;
  WingWind[0].Alpha = 1.2;
  const struct {
    double S, M;
    double normal, other;  // by hand, before rounding
  } cases[] = {{40.0, 240.0, 49.37679, 34.90798}, {60.0, 150.0, 28.36800, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.M);
    WingForceRecord& root = WingForceResult[0][0];
    root.S = root.SAdd = c.S;
    root.M = root.MAdd = c.M;
    WingSideWallReinforcement();
    const double MA = c.M + c.S * 0.25, NA = -c.S;
    for (int k = 0; k < 2; ++k) {
      if (k == 1 && c.other == 0.0) continue;
      SCOPED_TRACE(k);
      const double sca = k == 0 ? 800.0 : 960.0, ssa = k == 0 ? 18000.0 : 21600.0;
      const double byHand = SideWallNeedByHand(MA, NA, sca, ssa, false);
      EXPECT_NEAR(byHand, k == 0 ? c.normal : c.other, 1e-4);
      const double required = WingRebar[0].RequiredArea[k];
      EXPECT_NEAR(required, std::ceil(byHand * 100.0) / 100.0, 1e-9);
      EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][k], 0);
      const auto passes = [&](double As) {
        const SideStresses s = SideWallByHand(MA, NA, As);
        return s.SigmaC <= sca && s.SigmaS <= ssa;
      };
      EXPECT_TRUE(passes(required));
      EXPECT_FALSE(passes(required - 0.02));
    }
  }
}

// Where no tension area within the balanced area lets the side wall pass (pure bending, bars
// as above, sigma_ca 8, sigma_sa 180 N/mm^2), compression bars are needed: the table marks
// the area, and it is the area at which the steel stress alone passes.  The balanced area
// (the wing's sigma_ck 24, SD345, Es 200 kN/mm^2) counts the compression bars as the check does:
// xb = d 0.0035 / (0.0035 + 0.001725) = 26.4035 cm, where the compression bars reach the yield
// stress (700 (xb - d')/xb > 345 N/mm^2): Asb = (0.68 * 24 * 1000 * 264.035 + 662 * 345) / 345
// mm^2 = 131.52 cm^2.  By hand (bisection on the cracked section with both bar sets):
//   M 300: the check needs 100.9772 (the concrete) -> 100.98, within it;
//   M 310: 116.7797 -> 116.78, within it;
//   M 330: 158.5397, beyond it: marked, the steel alone 55.1778 -> 55.18;
//   M 420: 1956.21: marked, the steel alone 71.3538 -> 71.36;
//   M 450: no area up to 5000 cm^2 keeps sigma_c within 8: marked, the steel alone 76.8117
//     -> 76.82.
TEST_F(WingTest, SideWallRequiredAreaMarksWhereCompressionBarsAreNeeded) {
  NexcoWings();
  WingAllow.Value[WingSigmaCk] = 24;
  AllowStress.SigSy = 345;
  AllowStress.Es = 200;
  const struct {
    double moment;
    int needs;
    double area;
  } cases[] = {{300.0, 0, 100.98}, {310.0, 0, 116.78}, {330.0, 1, 55.18}, {420.0, 1, 71.36}, {450.0, 1, 76.82}};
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
    const double byHand = SideWallNeedByHand(c.moment, 0.0, 800.0, 18000.0, c.needs != 0);
    EXPECT_NEAR(c.area, std::ceil(byHand * 100.0) / 100.0, 1e-9);
    EXPECT_NEAR(WingRebar[0].RequiredArea[0], c.area, 1e-9);
  }
  // The mark follows the case that needs it.
  WingForceResult[0][0].M = 50.0;
  WingForceResult[0][0].MAdd = 420.0;
  WingSideWallReinforcement();
  EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][0], 0);
  EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][1], 1);
}

// The side wall's check takes the wing's allowables, and its balanced area the same concrete:
// the wing's sigma_ck, not the box's.  Tb 31.5 cm; tension D22 at 300 outside the D22 outer
// main bar (cover 75: centre 5.30 cm) and D22 at 200 inside it (9.70 cm), areas 2 : 3, the
// centroid at 7.94 cm (d = 23.56); compression D13 at 250 (5.068 cm^2) inside the D19 inner
// main bar at cover 70 (d' = 5.40); S 54.526 kN, M_A = M + S Tb/2, N_A = -54.526 kN; SD295,
// Es 200 kN/mm^2, n 15.  By hand: xb = 235.6 * 0.0035 / (0.0035 + 0.001475) = 165.749 mm, the
// compression bars yield (700 (xb - d')/xb > 295), Asb = (0.68 sigma_ck 1000 xb + 506.8 * 295
// + 54526) / 295 mm^2: 121.54 cm^2 with sigma_ck 30, 87.15 with 21.  The cracked section with
// both bar sets under the axial tension (as SideWallByHand):
//   wing sigma_ck 30 (sigma_ca 10, sigma_sa 180), box 21, M_A 153.151: at 121.54 sigma_c 9.695,
//     sigma_s 71.48, within the allowables; the check needs 102.66199 -> 102.67, within the
//     wing's balanced area (beyond the box's 87.15): not short of section;
//   wing sigma_ck 21 (sigma_ca 7, sigma_sa 180), box 30, M_A 110: the check needs 113.72748,
//     beyond the wing's balanced area 87.15 (within the box's 121.54): short of section, the
//     steel stress alone needs 32.45756 -> 32.46.
TEST_F(WingTest, SideWallBalancedAreaTakesTheConcreteOfItsCheck) {
  NexcoWings();
  AllowStress.SigSy = 295;
  AllowStress.Es = 200;
  DimWing[0].Dim[WingTb] = 0.315;
  WingRebarRecord& bars = WingRebar[0];
  bars.MainDiaOut = 22, bars.MainCoverOut = 75;
  bars.MainDiaIn = 19, bars.MainCoverIn = 70;
  for (int k = 0; k < 2; ++k) {
    bars.DistDia[k][0] = 22, bars.DistPitch[k][0] = 300;
    bars.DistDia[k][1] = 13, bars.DistPitch[k][1] = 250;
    bars.DistDia[k][2] = 22, bars.DistPitch[k][2] = 200;
  }
  for (int i = 1; i < kWingCount; ++i) WingCond[i].ReinfCalc = 0;
  const struct {
    double wingSck, boxSck, sigmaCa, MA;
    int marked;
    double area;
  } cases[] = {{30.0, 21.0, 10.0, 153.151, 0, 102.67}, {21.0, 30.0, 7.0, 110.0, 1, 32.46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.MA);
    WingAllow.Value[WingSigmaCk] = c.wingSck;
    WingAllow.Value[WingSigmaCa] = c.sigmaCa;
    AllowStress.Sck = c.boxSck;
    WingForceRecord& root = WingForceResult[0][0];
    root.S = 54.526;
    root.M = c.MA - root.S * 0.315 / 2.0;
    root.SAdd = root.MAdd = 0.0;
    WingSideWallReinforcement();
    const WingRebarRecord& r = WingRebar[0];
    ASSERT_NEAR(r.TensionCentroidCover[0], 7.94, 1e-9);
    ASSERT_NEAR(r.CompressionCover[0], 5.40, 1e-9);
    ASSERT_NEAR(r.Moment[0], c.MA, 1e-9);
    EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][0], c.marked);
    EXPECT_NEAR(r.RequiredArea[0], c.area, 1e-9);
    EXPECT_EQ(WingCalcFlags.SideWallNeedsCompressionBars[0][1], 0);
  }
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
