/*
 * Reads the bearing-capacity factors Nc, Nq and Ngamma off three digitised charts and evaluates
 * one load case of the strip-footing bearing formula. Each chart is a pair of tables: the largest
 * tan theta of each phi curve, and that curve's values at tan theta steps of 0.1, ended by a 0.
 * BearingChartValue blends the two curves around phi, then interpolates on a log scale along tan
 * theta. BearingSoilFor turns the soil input into Df, gamma1 and gamma2. ComputeBearingCase takes
 * these with the ground reaction and fills a result record whose Status tells where it stopped.
 */
#include "calc/design/BearingCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/design/KernelMath.h"

namespace vek {

namespace {

constexpr double kNcEnds[kBearingChartCurves] = {0.40, 0.43, 0.52, 0.60, 0.70,
                                                 0.80, 0.90, 1.02, 1.16, 1.20};
constexpr double kNcRows[kBearingChartCurves][kBearingChartColumns] = {
    {5, 4.5, 3.8, 3.1, 2.5},
    {6.7, 5.9, 4.8, 4, 3.2, 2.7},
    {8.3, 7.2, 6, 4.9, 4, 3, 2.8},
    {11, 9.7, 7.9, 6.4, 5.1, 4, 2.9},
    {15, 13, 11, 8.7, 6.9, 5.1, 4.1, 3},
    {20, 17, 14, 12, 9.1, 7, 5.4, 4.1, 3},
    {30.1, 25, 19, 16, 13, 9.5, 7.3, 5.7, 4.1, 3},
    {48, 40, 31, 24, 18, 14, 10.5, 7.4, 5.8, 4.2, 3.1, 3},
    {72, 60, 45, 34, 26, 19, 15, 11, 8.2, 6.5, 4.9, 3.6, 2.8},
    {130, 102, 77, 58, 42, 31, 29, 18, 14, 10, 7.3, 5.3, 4},
};

constexpr double kNqEnds[kBearingChartCurves] = {0, 0.09, 0.16, 0.26, 0.37,
                                                 0.46, 0.56, 0.69, 0.83, 1.00};
constexpr double kNqRows[kBearingChartCurves][kBearingChartColumns] = {
    {1},
    {1.6, 1.45},
    {2.5, 2.1, 1.5},
    {4, 3.4, 2.6, 1.75},
    {6.5, 5.3, 4.2, 3.2, 2.1},
    {11, 8.9, 7.1, 5.4, 3.9, 2.4},
    {18.4, 15.5, 12, 9.4, 7, 4.8, 2.8},
    {33, 26.5, 20.5, 16, 13.5, 9, 6.2, 3},
    {64, 52, 40, 30, 24, 16.5, 12, 7.9, 4.6, 3.2},
    {140, 108, 78, 59, 44, 32, 23.5, 16, 11.5, 7.8, 3.7},
};

constexpr double kNgammaEnds[kBearingChartCurves] = {0, 0.08, 0.17, 0.26, 0.35,
                                                     0.46, 0.56, 0.68, 0.83, 1.00};
constexpr double kNgammaRows[kBearingChartCurves][kBearingChartColumns] = {
    {},
    {0.16, 0.1},
    {0.52, 0.33, 0.17},
    {1.4, 0.84, 0.48, 0.25},
    {3.1, 2.2, 1.3, 0.63, 0.35},
    {6.6, 4.7, 3, 1.8, 0.82, 0.46},
    {15.3, 9.8, 6.2, 4.2, 2.4, 1.1, 0.48},
    {34, 24, 15, 9.5, 5.8, 3.3, 1.6, 0.56},
    {85, 58, 37, 23, 14, 8.2, 4.7, 2.2, 0.75, 0.65},
    {245, 140, 87, 55, 35, 20.5, 12.5, 6.8, 3.5, 1.7, 0.7},
};

// Counts the values before the first 0 or the end of the row, so an all-zero row gives 0.
int CurveCount(const double row[kBearingChartColumns]) {
  int n = 0;
  while (n < kBearingChartColumns && row[n] != 0.0) ++n;
  return n;
}

// Columns outside the row read as 0, like the zeros that end a shorter curve.
double ValueOrZero(const double row[kBearingChartColumns], int j) {
  return (j >= 0 && j < kBearingChartColumns) ? row[j] : 0.0;
}

}  // namespace

double BearingChartValue(const double curveEnds[kBearingChartCurves],
                         const double rows[kBearingChartCurves][kBearingChartColumns], double phi,
                         double tanTheta) {
  if (!std::isfinite(phi) || !std::isfinite(tanTheta)) return -1.0;
  int I = -1;
  // Finds the 5-degree band that holds phi; a phi exactly on a curve, such as 5, takes the lower
  // band (I = 0, dlo = 5, dhi = 0), which then reads the upper curve in full.
  for (int i = 0; i <= 8; ++i) {
    if (5.0 * i <= phi + 1e-10 && phi <= 5.0 * (i + 1) + 1e-10) {
      I = i;
      break;
    }
  }
  if (I < 0) return -1.0;
  const double dlo = phi - 5.0 * I, dhi = 5.0 * (I + 1) - phi;
  const double* lo = rows[I];
  const double* hi = rows[I + 1];
  int nlo = CurveCount(lo);
  const int nhi = CurveCount(hi);
  // Between phi 0 and 5, a lower curve with no values takes its length from the upper one, one
  // point shorter.
  if (I == 0 && nlo == 0) nlo = nhi - 1;
  if (nlo < 1 || nhi < 1) return -1.0;

  // End of the curve at phi and the value there.
  const double cLo = curveEnds[I], cHi = curveEnds[I + 1];
  // C and D are the end of the curve at phi, linear in phi between the two neighbouring ends; phi
  // = 12 (I = 2) gives C = cLo + 0.4 (cHi - cLo).
  const double C = cLo + (cHi - cLo) * dlo / 5.0;
  const double vLo = lo[nlo - 1], vHi = hi[nhi - 1];
  const double D = std::fabs(cHi - cLo) > 1e-12 ? vLo + (C - cLo) * (vHi - vLo) / (cHi - cLo) : vLo;
  // A tan theta past that end, or a negative one, is off the chart.
  if (tanTheta > C + 1e-12 || tanTheta < 0.0) return -1.0;
  // A curve that has shrunk to a point at the origin gives 0.
  if (C < 1e-10 && D < 1e-10) return 0.0;

  // Points of the curve at phi, blended from its neighbours.
  double x[kBearingChartColumns + 1], y[kBearingChartColumns + 1];
  // At least one point more than the lower curve, so that index nlo can hold the curve end.
  const int count = std::max(nhi, nlo + 1);
  for (int j = 0; j < count && j <= kBearingChartColumns; ++j) {
    x[j] = 0.1 * j;
    // Weights each neighbour by phi's distance to the other curve: phi = 12 gives y = (2 hi + 3
    // lo) / 5.
    y[j] = (dlo * ValueOrZero(hi, j) + dhi * ValueOrZero(lo, j)) / 5.0;
  }
  int k = 0;
  if (x[nlo - 1] < tanTheta) {
    // Beyond the last point of the lower curve: the curve end at phi closes the interval.
    x[nlo] = C;
    y[nlo] = D;
    k = nlo - 1;
  } else {
    // The grid interval holding tan theta; the chart's last column uses the last interval.
    while (k + 1 < kBearingChartColumns && 0.1 * (k + 1) <= tanTheta + 1e-12) ++k;
    k = std::min(k, count - 1);
  }
  if (std::fabs(tanTheta - x[k]) < 1e-10) return y[k];  // on a point: its own value
  if (k + 1 >= count) return 0.0;
  // Log interpolation needs two distinct x and two positive values; otherwise the reading is 0.
  if (std::fabs(x[k] - x[k + 1]) > 1e-10 && y[k] > 1e-10 && y[k + 1] > 1e-10) {
    return kernel::LogInterpolate(x[k], x[k + 1], y[k], y[k + 1], tanTheta);
  }
  return 0.0;
}

double BearingFactorNc(double phi, double tanTheta) { return BearingChartValue(kNcEnds, kNcRows, phi, tanTheta); }

double BearingFactorNq(double phi, double tanTheta) { return BearingChartValue(kNqEnds, kNqRows, phi, tanTheta); }

double BearingFactorNgamma(double phi, double tanTheta) {
  return BearingChartValue(kNgammaEnds, kNgammaRows, phi, tanTheta);
}

BearingConstants BearingConstantsFor(int unitSystem) {
  // ReferenceC and ReferenceQ are 1 in conventional units and 10 otherwise, while ReferenceB stays
  // 1.
  const double ref = unitSystem == kernel::kUnitsConventional ? 1.0 : 10.0;
  return BearingConstants{1.0, 1.0, -1.0 / 3.0, -1.0 / 3.0, -1.0 / 3.0, ref, ref, 1.0};
}

BearingSoil BearingSoilFor(const BearingSoilInput& in) {
  BearingSoil s{};
  // Entered == 1 takes the entered Df; any other value takes the box height plus the pavement and
  // fill above it.
  s.Df = in.Entered == 1 ? in.DfEntered : in.H + in.Pavement + in.Fill;
  const bool water = in.BuoyancyCase == 1 && in.WaterLevel > 1e-5;
  const double hw = in.WaterLevel;
  if (water) {
    s.Gamma1 = in.GammaSat - in.GammaW;
    // Without an entered value, gamma2 is the average over Df of the layers' weights, with the
    // part below hw at the submerged weight.
    s.Gamma2 = in.Entered == 1 ? in.Gamma2Wet
                               : kernel::SafeDivide(hw * in.GammaSubmerged + (in.Fill + in.H - hw) * in.GammaSoil +
                                                        in.Pavement * in.GammaPavement,
                                                    s.Df);
  } else {
    s.Gamma1 = in.GammaT;
    s.Gamma2 = in.Entered == 1
                   ? in.Gamma2Dry
                   : kernel::SafeDivide((in.Fill + in.H) * in.GammaSoil + in.Pavement * in.GammaPavement, s.Df);
  }
  return s;
}

int JudgeBearing(double Qa, double V) { return Qa < V - 1e-10 ? 0 : 1; }

BearingCaseResult ComputeBearingCase(const BearingCaseInput& in) {
  BearingCaseResult r{};
  const BearingConstants k = BearingConstantsFor(in.UnitSystem);
  r.ShapeFactorAlpha = k.Alpha;
  r.ShapeFactorBeta = k.Beta;
  r.SizeExponentC = k.ExponentC;
  r.SizeExponentQ = k.ExponentQ;
  r.SizeExponentB = k.ExponentB;
  r.ReferenceC = k.ReferenceC;
  r.ReferenceQ = k.ReferenceQ;
  r.ReferenceB = k.ReferenceB;
  r.EmbedmentDepth = in.Soil.Df;
  r.SupportUnitWeight = in.Soil.Gamma1;
  r.EmbedmentUnitWeight = in.Soil.Gamma2;
  r.Overburden = in.Soil.Gamma2 * in.Soil.Df;
  // A horizontal force with no vertical force to incline is an inclination beyond any chart.
  if (std::fabs(in.V) < 1e-5) {
    // Infinity lies beyond every curve end, so the chart readings return -1 and Status becomes
    // kBearingOutsideChart.
    r.LoadInclination = std::fabs(in.HG) < 1e-5 ? 0.0 : std::numeric_limits<double>::infinity();
  } else {
    r.LoadInclination = std::fabs(in.HG / in.V);
  }
  // Rounded to 3 decimals before the absolute value: B = 4 and Xe = 1.8 give eB = 0.2 and Be =
  // 3.6.
  r.Eccentricity = std::fabs(kernel::RoundTo(in.B / 2.0 - in.Xe, 3));
  r.EffectiveLoadWidth = in.B - 2.0 * r.Eccentricity;
  r.BearingOk = 0;
  // Written as !(> 0) so that a NaN width also stops here, with BearingOk 0.
  if (!(r.EffectiveLoadWidth > 0.0)) {
    r.Status = kBearingNoEffectiveWidth;
    return r;
  }
  const double Be = r.EffectiveLoadWidth;
  r.EmbedmentFactor = 1.0 + 0.3 * in.DfPrime / Be;
  // In SI, c = 25 kN/m^2 gives c* = 2.5 and Sc = 2.5^(-1/3), about 0.74; below 10 kN/m^2 the ratio
  // is held at 1 and so is the factor.
  r.RatioC = std::clamp(in.Cohesion / k.ReferenceC, 1.0, 10.0);
  r.RatioQ = std::clamp(r.Overburden / k.ReferenceQ, 1.0, 10.0);
  r.RatioB = std::max(Be / k.ReferenceB, 1.0);
  r.SizeFactorSc = std::pow(r.RatioC, k.ExponentC);
  r.SizeFactorSq = std::pow(r.RatioQ, k.ExponentQ);
  r.SizeFactorSgamma = std::pow(r.RatioB, k.ExponentB);
  r.FactorNc = BearingFactorNc(in.Phi, r.LoadInclination);
  r.FactorNgamma = BearingFactorNgamma(in.Phi, r.LoadInclination);
  r.FactorNq = BearingFactorNq(in.Phi, r.LoadInclination);
  r.EffectiveArea = Be;
  if (r.FactorNc < 0.0 || r.FactorNq < 0.0 || r.FactorNgamma < 0.0) {
    r.Status = kBearingOutsideChart;
    return r;
  }
  const double kappa = r.EmbedmentFactor;
  r.UltimateBearing = (in.Soil.Gamma1 * 0.5 * k.Beta * Be * r.FactorNgamma * r.SizeFactorSgamma +
                       kappa * r.Overburden * r.FactorNq * r.SizeFactorSq +
                       k.Alpha * kappa * in.Cohesion * r.FactorNc * r.SizeFactorSc) *
                      r.EffectiveArea;
  // Qu stays in the record, while Qa stays 0 and BearingOk 0.
  if (!(in.SafetyFactor > 0.0)) {
    r.Status = kBearingNoSafetyFactor;
    return r;
  }
  r.AllowableBearing = r.UltimateBearing / in.SafetyFactor;
  r.BearingOk = JudgeBearing(r.AllowableBearing, in.V);
  return r;
}

}  // namespace vek
