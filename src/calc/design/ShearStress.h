// Shear check kernels: mean shear stress, the correction factors of the allowable shear
// stress (depth Ce, tension-bar ratio Cpt, axial force CN) and the increase factor alpha.
//
// Units: SI kN, kN*m, N/mm^2 or conventional tf, tf*m, kgf/cm^2; member heights and depths in
// m unless stated; bar areas cm^2 per 1 m width. N is positive in compression.
#pragma once

namespace vek {

// Design methods of the shear check.
enum ShearDesignMethod {
  kShearConcreteOnly = 0,       // "コンクリートのみでせん断力を負担"
  kShearWithStirrupsAlpha = 1,  // with stirrups, alpha in tau_a1
  kShearWithStirrupsPlain = 2,  // with stirrups, tau_a1 alone (alpha = 1)
};

// Methods of the allowable increase.
enum ShearIncreaseMethod {
  kIncreaseGuideline11 = 0,  // alpha = max(1, 2 - 0.5 a/d)
  kIncreaseNexco11 = 1,      // alpha = Cpt Ce CN
  kIncreaseNexco4 = 2,       // alpha = CN with the halved moment term
  kIncreaseGuideline21 = 3,  // alpha = Cpt Ce CN
};

// Ce of the effective depth d (m): 1.4 up to 0.3 m, then linear through 1.0 at 1 m, 0.7 at
// 3 m, 0.6 at 5 m, 0.5 at 10 m, and 0.5 beyond.
double ShearDepthFactor(double d);

// Cpt of the tension-bar ratio pt (%): 0.7 up to 0.1 %, then linear through 0.9 at 0.2 %,
// 1.0 at 0.3 %, 1.2 at 0.5 %, 1.5 at 1.0 %, and 1.5 beyond.
double ShearRebarRatioFactor(double pt);

// CN of the axial force: M0 = N h / 6 is returned (h in m, N, M in the design units).
// Under axial compression CN = 1 + |M0 / M| (increase methods 1 and 3) or 1 + |M0 / M| / 2
// (others), at most 2.0; a moment below 1e-5 gives 1.  Under axial tension (N < 0, so
// M0 < 0) CN = 1 + 2 M0 / |M| (increase methods 1 and 3) or 1 + M0 / |M| (others), at least
// 0, and 0 without a moment; N = 0 gives 1.
double ShearAxialForceFactor(double M, double N, double h, int increaseMethod, double& M0);

// The increase factor alpha of one check position and the values behind it.
struct ShearFactors {
  double Alpha;
  bool CorrectionsComputed;  // Cpt, Ce (methods 1, 3) and CN, M0, h, h^3/12, h/2 (1, 2, 3)
  double FactorPt, FactorE, FactorN, MomentM0;
  double Height, Inertia, FibreDistance;
};

// alpha for member height h (m), distance a of the check position from the node (m),
// effective depth d (m), tension bars As (cm^2 per m), forces M, N of the position.
// Design method 2: 1. Increase method 0: max(1, 2 - 0.5 a / d). Methods 1, 3: Cpt(As /
// (100 d)) * Ce(d) * CN. Method 2: CN. A depth d <= 0 gives no increase (alpha = 1).
ShearFactors ComputeAllowableShearFactor(int designMethod, int increaseMethod, double h,
                                         double a, double d, double As, double M, double N);

// The range of the increase factor alpha that the method can give, which is also what an
// engineer may enter in its place: design method 2 takes tau_a1 alone (1.00 only); increase
// method 0, max(1, 2 - 0.5 a / d): 1.00 to 2.00; methods 1 and 3, Cpt Ce CN with Cpt 0.7 to
// 1.5, Ce 0.5 to 1.4 and CN 0 (axial tension) to 2: 0.00 to 4.20; method 2, CN: 0.00 to 2.00.
struct ShearFactorRange {
  double Min, Max;
};
ShearFactorRange ShearIncreaseFactorRange(int designMethod, int increaseMethod);

// Mean shear stress |S| / (b d) with b = 1 m: S in kN or tf, d in cm; N/mm^2 (unitSystem 0)
// or kgf/cm^2 (1). A depth <= 0 under a shear force gives +infinity (the check fails).
double MeanShearStress(double S, double dCm, int unitSystem);

// Member height (m) at a member end with the haunch taken at 1:3: t member thickness,
// a haunch leg across the member, c haunch leg along it. T = t + a; t when T/2 >= c, else
// with x = c - T/2 the smaller of t + x a / c and t + x / 3.
double HaunchShearHeightOf(double t, double a, double c);

}  // namespace vek
