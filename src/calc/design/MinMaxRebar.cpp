/*
 * Section kernels for the minimum and maximum reinforcement checks. FactorsOf maps the design's
 * unit system to factors into N, mm and N/mm^2 and back. ComputeMinRebarUltimate converts its
 * inputs, then computes the cracking moment, the axial minimum area and, through
 * UltimateMomentByBisection, the ultimate moment, and converts the results back. BalancedRebarArea
 * solves balanced-failure equilibrium in the same units. Every function works from its arguments
 * alone, with no shared state.
 */
#include "calc/design/MinMaxRebar.h"

#include <algorithm>
#include <cmath>

#include "calc/design/KernelMath.h"

namespace vek {

namespace {

// Every section is taken as a 1 m strip.
constexpr double kWidth = 1000.0;  // mm

// Factors from the design's units to N, N/mm^2 and from N*mm back to the design's moment.
struct UnitFactors {
  double Stress;   // design stress -> N/mm^2
  double Es;       // design Es -> N/mm^2
  double Force;    // design force (kN, tf) -> N
  double Newton;   // N -> the design's small force unit (N, kgf)
  double Moment;   // N*mm -> kN*m or tf*m
};

UnitFactors FactorsOf(int unitSystem) {
  if (unitSystem == kernel::kUnitsConventional) {
    // tf becomes 1000 kgf times g in N. Moments go from N*mm through 1e-6 to kN*m and are then
    // divided by g to give tf*m.
    return UnitFactors{kernel::kKgfPerCm2InNPerMm2, 1e6 * kernel::kKgfPerCm2InNPerMm2,
                       1000.0 * kernel::kGravity, 1.0 / kernel::kGravity, 1e-6 / kernel::kGravity};
  }
  // SI only needs Es converted from kN/mm^2 and forces from kN.
  return UnitFactors{1.0, 1000.0, 1000.0, 1.0, 1e-6};
}

}  // namespace

double UltimateConcreteStrain(double sigmaCk) {
  if (sigmaCk <= 50.0) return 0.0035;
  if (sigmaCk >= 60.0) return 0.0025;
  // sigmaCk 55 gives 0.0035 - 0.0005 = 0.0030.
  return 0.0035 - (sigmaCk - 50.0) * 0.0001;
}

double FlexuralTensileStrength(double sigmaCk) {
  // sigmaCk 27 gives 27^(2/3) = 9, so fbk = 2.07.
  return sigmaCk > 0.0 ? 0.23 * std::pow(sigmaCk, 2.0 / 3.0) : 0.0;
}

int UltimateMomentByBisection(double N, double d, double h, double b, double As, double sigmaCk,
                              double sigmaY, double ecu, double Es, double& C, double& T,
                              double& x, double& zc, double& zs, double& Mu) {
  C = T = x = zc = zs = Mu = 0.0;
  if (!(h > 0.0) || !(d > 0.0) || !(b > 0.0)) return kUltimateNoSection;
  auto steel = [&](double xx) {
    // Strain compatibility: the bar strain (d - x)/x ecu is positive in tension; bar stress is
    // clamped to the yield stress on either side.
    const double s = (d - xx) / xx * ecu * Es;
    return std::clamp(s, -sigmaY, sigmaY) * As;
  };
  auto block = [&](double xx) { return 0.85 * sigmaCk * b * 0.8 * xx; };
  // R(x) = N - C + T falls as x grows: positive below the neutral axis, negative above it.
  const double tiny = h * 1e-12;
  // With x near zero the block carries nothing. If R is already <= 0 there, no x in (0, h]
  // balances the section.
  if (N + steel(tiny) - block(tiny) <= 0.0) return kUltimateTensionNotCarried;
  // R still positive at x = h means the compression exceeds what the full-depth block can take.
  if (N - block(h) + steel(h) > 1e-5) return kUltimateOverCompressed;
  double lo = tiny, hi = h;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double R = N - block(mid) + steel(mid);
    if (std::fabs(R) < 1e-5) {
      lo = hi = mid;
      break;
    }
    (R > 0.0 ? lo : hi) = mid;
  }
  x = 0.5 * (lo + hi);
  C = block(x);
  T = steel(x);
  zc = h / 2.0 - 0.4 * x;
  zs = d - h / 2.0;
  // T is negative when x > d, so a compressed bar reduces Mu.
  Mu = C * zc + T * zs;
  return kUltimateOk;
}

MinRebarUltimateValues ComputeMinRebarUltimate(double h, double d, double M, double N, double f,
                                               double As, double sigmaCk, double sigmaY,
                                               double Es, double sigmaSc, double sigmaCaN,
                                               int unitSystem) {
  const UnitFactors u = FactorsOf(unitSystem);
  const double ck = sigmaCk * u.Stress;
  const double Nf = N * u.Force * f;  // N
  MinRebarUltimateValues v{};
  const double fbk = FlexuralTensileStrength(ck);
  // A net tensile stress above fbk has cracked the section already: no cracking moment left.
  v.CrackingMoment =
      std::max(0.0, (kernel::SafeDivide(Nf, kWidth * h) + fbk) * (kWidth * h * h / 6.0)) * u.Moment;
  const double concreteAndBars = 0.008 * sigmaSc * u.Stress + sigmaCaN * u.Stress;
  // Zero or tensile force needs no axial minimum area.
  v.AxialMinArea = Nf < 1e-5 ? 0.0 : 0.008 * kernel::SafeDivide(Nf, concreteAndBars);
  v.TensionUsedArea = As;
  double C, T, x, zc, zs, Mu;
  v.Status = UltimateMomentByBisection(Nf, d, h, kWidth, As, ck, sigmaY * u.Stress,
                                       UltimateConcreteStrain(ck), Es * u.Es, C, T, x, zc, zs, Mu);
  v.UltimateMoment = Mu * u.Moment;
  // M is already in the design's units, so no conversion is applied.
  v.FactoredMoment = 1.7 * std::fabs(M) * f;
  v.UltNeutralAxis = x;
  v.UltCompression = C * u.Newton;
  v.UltTension = T * u.Newton;
  v.UltLeverC = zc;
  v.UltLeverT = zs;
  return v;
}

double MinRebarEndHeight(bool faceInTension, double t, double haunch, int haunchSwitch,
                         int positionType, int rigidZones) {
  if (!faceInTension) return 0.0;
  if (haunchSwitch == 1 && positionType == 0 && rigidZones == 0) return (t + haunch / 3.0) * 1000.0;
  return t * 1000.0;
}

double MinRebarUsedArea(double own, double other, int single, int includeCompressionBars) {
  // The other face is dropped only when single is 1 and includeCompressionBars is not 1.
  return own + ((single == 1 && includeCompressionBars != 1) ? 0.0 : other);
}

double EffectiveDepthFromCovers(double h, const double covers[2], const double areas[2]) {
  const double sum = areas[0] + areas[1];
  // Area-weighted cover centroid; with no bars the first cover alone is used.
  if (sum > 1e-10) return h - (areas[0] * covers[0] + areas[1] * covers[1]) / sum;
  return h - covers[0];
}

double MinRebarAreaMethod2(double d) { return 0.002 * kWidth * d; }

BalancedRebar BalancedRebarArea(double N, double d, double dC, double As, double AsC,
                                double sigmaCk, double sigmaY, double Es, int unitSystem) {
  BalancedRebar r{};
  const UnitFactors u = FactorsOf(unitSystem);
  const double ck = sigmaCk * u.Stress, fy = sigmaY * u.Stress, es = Es * u.Es;
  r.Ecu = UltimateConcreteStrain(ck);
  r.Ey = es > 0.0 ? fy / es : 0.0;
  // Returns with Computed false and every other value 0 except the two strains.
  if (As <= 1e-5 || d <= 1e-5 || !(fy > 0.0)) return r;
  r.Computed = true;
  // Linear strains. ecu 0.0035 and ey 0.00175 (fy 350, Es 200000) give xb = 2/3 d.
  r.NeutralAxis = d * r.Ecu / (r.Ecu + r.Ey);
  r.Pb = 0.68 * r.Ecu / (r.Ecu + r.Ey);
  if (AsC > 0.0) {
    // Negative when dC > xb, that is when the "compression" bars actually sit in tension.
    r.CompressionSteelStress = std::clamp(es * r.Ecu * (r.NeutralAxis - dC) / r.NeutralAxis, -fy, fy);
  }
  const double force = N * u.Force;
  // 0.68 is the 0.85 x 0.8 block of UltimateMomentByBisection; the force is converted to N first.
  r.Asb = (0.68 * ck * kWidth * r.NeutralAxis + AsC * r.CompressionSteelStress - force) / fy;
  return r;
}

}  // namespace vek
