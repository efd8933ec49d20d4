// Stirrup kernels: the shear the stirrups must carry where the concrete alone does not
// suffice, the stirrup area per spacing, and the length of the stirrup range from a member end.
//
// Units: SI: S in kN, stresses N/mm^2, spacings mm, stirrup areas mm^2, shares kN.
// Conventional: S in tf, stresses kgf/cm^2, spacings mm (converted to cm inside), stirrup
// areas cm^2, shares tf. The effective depth d is in cm in both systems; b = 1 m.
#pragma once

namespace vek {

inline constexpr int kStirrupSpacings = 4;

// Share factor k of the concrete: 1.0 under the increase methods "NEXCO（平成１１年）" (1)
// and "カルバート工指針(平成21年度)" (3), else 0.5.
double StirrupShareFactor(int increaseMethod);

// Result of one check position.
struct StirrupShares {
  int Needed;            // 1 when the shear stress exceeds the allowable and the areas are computed
  double ConcreteShare;  // Sc = k * tau_a * b * d (kN or tf)
  double StirrupShear;   // S'h = |S| - Sc (kN or tf); 0 when not needed
  double Area[kStirrupSpacings];  // Aw = 1.15 S'h a / (sigma_sa d), >= 0 (mm^2 or cm^2)
};

// allowShear tau_a and shearStress tau of the position; S the design shear; dCm the effective
// depth (cm); k from StirrupShareFactor; sigmaSa the member's tensile allowable; spacings in
// mm; stirrupSwitch the "スターラップの計算" switch (0: a position needing stirrups stores
// nothing, Needed = 0 and every value 0). A depth <= 0 computes no areas.
StirrupShares ComputeStirrupCheck(double allowShear, double shearStress, double S, double dCm,
                                  double k, double sigmaSa, const double spacingsMm[kStirrupSpacings],
                                  int stirrupSwitch, int unitSystem);

// Distance from the span's start (fromEnd 0) or end (fromEnd 1) at which the sampled design
// shear first reaches `value`, scanning from that end; positions ascending from the span's
// first point (m). False (La untouched) when the shear never reaches it.
bool ShearCrossingDistance(const double* positions, const double* shear, int count, int fromEnd,
                           double value, double& La);

// Stirrup range from a member end (m): L1 = La + d - t/2 (t the crossing member's thickness)
// and the range L1 + c (c the crossing member's cover).
struct StirrupRangeValues {
  double La, D, L1, Cover, Range;
};
StirrupRangeValues StirrupRangeFrom(double La, double d, double t, double c);

}  // namespace vek
