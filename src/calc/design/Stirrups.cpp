/*
 * Holds the stirrup formulas, which take only their arguments and keep no state.
 * ComputeStirrupCheck splits the design shear into the concrete share and the stirrups' part and
 * sizes the stirrups per spacing. ShearCrossingDistance finds where the design shear meets the
 * concrete capacity, and StirrupRangeFrom turns that distance into the range.
 */
#include "calc/design/Stirrups.h"

#include <cmath>

#include "calc/design/KernelMath.h"
#include "calc/design/ShearStress.h"

namespace vek {

double StirrupShareFactor(int increaseMethod) {
  return (increaseMethod == kIncreaseNexco11 || increaseMethod == kIncreaseGuideline21) ? 1.0 : 0.5;
}

StirrupShares ComputeStirrupCheck(double allowShear, double shearStress, double S, double dCm,
                                  double k, double sigmaSa, const double spacingsMm[kStirrupSpacings],
                                  int stirrupSwitch, int unitSystem) {
  StirrupShares r{};
  const bool si = unitSystem == kernel::kUnitsSI;
  // Sc in N (SI: tau N/mm^2 * 1000 mm * 10 d mm) or kgf (tau kgf/cm^2 * 100 cm * d cm).
  const double sc = si ? k * allowShear * 1000.0 * dCm * 10.0 : k * allowShear * 100.0 * dCm;
  if (allowShear >= shearStress) {
    r.ConcreteShare = sc / 1000.0;  // kN or tf
    return r;
  }
  if (stirrupSwitch == 0) return r;
  // Example S = 150 kN with Sc = 100000 N: S'h = 50000 N. With a = 200 mm, sigma_sa = 180 and d =
  // 500 mm, Aw = 1.15 * 50000 * 200 / (180 * 500) = 127.8 mm^2.
  const double shPrime = 1000.0 * std::fabs(S) - sc;  // N or kgf
  const double depth = si ? 10.0 * dCm : dCm;         // mm or cm
  for (int i = 0; i < kStirrupSpacings; ++i) {
    const double a = si ? spacingsMm[i] : spacingsMm[i] * 0.1;
    const double aw = depth > 0.0 ? kernel::SafeDivide(1.15 * shPrime * a, sigmaSa * depth) : 0.0;
    // A negative area, where S'h < 0, is stored as 0.
    r.Area[i] = aw > 0.0 ? aw : 0.0;
  }
  r.Needed = 1;
  r.ConcreteShare = sc / 1000.0;
  r.StirrupShear = shPrime / 1000.0;
  return r;
}

bool ShearCrossingDistance(const double* positions, const double* shear, int count, int fromEnd,
                           double value, double& La) {
  if (count < 2) return false;
  for (int step = 0; step + 1 < count; ++step) {
    const int i = fromEnd ? count - 1 - step : step;  // the point nearer the chosen end
    const int j = fromEnd ? i - 1 : i + 1;
    const double a = shear[i] - value, b = shear[j] - value;
    // A segment passes when `value` lies between its two samples, within 1e-10. A flat segment
    // gives the nearer point.
    const bool passes = (a >= -1e-10 && b <= 1e-10) || (a <= 1e-10 && b >= -1e-10);
    if (!passes) continue;
    double x;
    if (std::fabs(shear[j] - shear[i]) < 1e-10) {
      x = positions[i];
    } else {
      x = positions[i] + (positions[j] - positions[i]) * (value - shear[i]) / (shear[j] - shear[i]);
    }
    // Example positions 0, 1, 2 and shear 300, 150, 0 with value 200: from the start x = 0.667, so
    // La = 0.667. From the end the same x gives La = 2 - 0.667 = 1.333.
    La = fromEnd ? positions[count - 1] - x : x - positions[0];
    return true;
  }
  return false;
}

StirrupRangeValues StirrupRangeFrom(double La, double d, double t, double c) {
  // Example La = 1.0, d = 0.5, t = 0.6, c = 0.07: L1 = 1.2 and the range is 1.27.
  const double L1 = La + d - t / 2.0;
  return StirrupRangeValues{La, d, L1, c, L1 + c};
}

}  // namespace vek
