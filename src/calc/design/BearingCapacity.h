// Vertical bearing capacity of the ground under the bottom slab of a box on a direct
// foundation (strip footing under an eccentric, inclined load, with embedment and size
// effects): the chart factors Nc, Nq, Ngamma and one load case's Qu and Qa.
//
// Units: SI kN, kN/m, kN/m^2, kN/m^3 or conventional tf, tf/m, tf/m^2, tf/m^3; lengths in m;
// forces per metre of culvert length; phi in degrees.
#pragma once

namespace vek {

// Columns of a chart: tan theta = 0.0, 0.1, ..., 1.2; curves for phi = 0, 5, ..., 45.
inline constexpr int kBearingChartColumns = 13;
inline constexpr int kBearingChartCurves = 10;

// Reading of a chart: curveEnds[I] the largest tan theta of curve I, rows[I] its values at
// the grid points (a 0 ends the curve). Between two curves the values are blended linearly in
// phi, along tan theta interpolated on log10 of the value; the curve end at phi closes the
// last interval. -1 outside the chart; 0 where the chart has no positive values to
// interpolate (e.g. Ngamma at phi = 0).
double BearingChartValue(const double curveEnds[kBearingChartCurves],
                         const double rows[kBearingChartCurves][kBearingChartColumns], double phi,
                         double tanTheta);

// The chart factors at (phi, tan theta), read and interpolated from the charts (curves for
// phi = 0, 5, ..., 45 degrees, log-linear in tan theta); -1 when the point lies outside the
// chart (phi outside 0..45, tan theta < 0 or beyond the curve's end at phi).
double BearingFactorNc(double phi, double tanTheta);
double BearingFactorNq(double phi, double tanTheta);
double BearingFactorNgamma(double phi, double tanTheta);

// Constants of the formula.
struct BearingConstants {
  double Alpha, Beta;                      // shape factors of a strip footing: 1
  double ExponentC, ExponentQ, ExponentB;  // size-effect exponents: -1/3
  double ReferenceC, ReferenceQ, ReferenceB;  // c0 = q0 = 10 kN/m^2 (1 tf/m^2), B0 = 1 m
};
BearingConstants BearingConstantsFor(int unitSystem);

// Embedment depth Df and unit weights gamma1 (bearing ground) and gamma2 (embedment ground).
struct BearingSoilInput {
  int Entered;            // "Dfとγ2を入力する": 1 = DfEntered and the gamma2 values are used
  double DfEntered, Gamma2Dry, Gamma2Wet;
  double H;               // total height of the box
  double Pavement, Fill;  // thicknesses over the box (the cover depth is their sum)
  double WaterLevel;      // outer water level above the bottom of the box, hw
  int BuoyancyCase;       // the case selects "死荷重(浮力有り)"
  double GammaT, GammaSat;  // bearing ground, moist and saturated
  double GammaW, GammaSoil, GammaSubmerged, GammaPavement;
};
struct BearingSoil {
  double Df, Gamma1, Gamma2;
};
// With water (buoyancy case and hw > 1e-5): gamma1 = gammaSat - gammaW; gamma2 the entered
// wet value, or (hw gammaSub + (fill + H - hw) gammaSoil + pavement gammaPave) / Df. Without
// water: gamma1 = gammaT; gamma2 the entered dry value, or ((fill + H) gammaSoil + pavement
// gammaPave) / Df. Df = entered, or H + pavement + fill; gamma2 = 0 when Df <= 0.
BearingSoil BearingSoilFor(const BearingSoilInput& in);

// One load case of the check by the static formula.
struct BearingCaseInput {
  int UnitSystem;
  double B;                // total width of the box
  double V, HG, Xe;        // ground reaction: vertical and horizontal force, resultant from the left end
  double Phi, Cohesion, DfPrime, SafetyFactor;
  BearingSoil Soil;
};

enum BearingStatus {
  kBearingComputed = 0,
  kBearingNoEffectiveWidth = 1,   // Be <= 0: the resultant lies at or outside the base edge
  kBearingOutsideChart = 2,       // a chart factor is -1 (phi or inclination outside the chart)
  kBearingNoSafetyFactor = 3,     // n <= 0
};

// The record of one case; fields as stored for the dialog and the report.
struct BearingCaseResult {
  double AllowableBearing, UltimateBearing, EffectiveArea, Overburden;
  double SupportUnitWeight, EmbedmentUnitWeight, EffectiveLoadWidth, Eccentricity;
  double EmbedmentDepth, ShapeFactorAlpha, ShapeFactorBeta, EmbedmentFactor, LoadInclination;
  double FactorNc, FactorNq, FactorNgamma;
  double SizeFactorSc, SizeFactorSq, SizeFactorSgamma;
  double RatioC, RatioQ, RatioB;
  double SizeExponentC, SizeExponentQ, SizeExponentB;
  double ReferenceC, ReferenceQ, ReferenceB;
  int BearingOk;  // 1 when Qa >= V; 0 also whenever Status is not kBearingComputed
  int Status;     // BearingStatus
};

// Qu = Ae (alpha kappa c Nc Sc + kappa q Nq Sq + 1/2 gamma1 beta Be Ngamma Sgamma), Qa = Qu / n,
// with q = gamma2 Df, tan theta = |HG / V| (a horizontal force without vertical force is
// outside every chart), eB = |round(B/2 - Xe, 3)|, Be = B - 2 eB, Ae = Be,
// kappa = 1 + 0.3 Df'/Be, c* = c/c0 and q* = q/q0 within 1..10, B* = Be/B0 at least 1,
// S = (ratio)^(-1/3). A case that cannot be computed gets Qu = Qa = 0 and fails.
BearingCaseResult ComputeBearingCase(const BearingCaseInput& in);

// Judgement: 1 when Qa >= V within 1e-10 (Qa equal to V passes), else 0.
int JudgeBearing(double Qa, double V);

}  // namespace vek
