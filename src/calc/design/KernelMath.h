// Small numeric helpers shared by the design kernels of calc/design.
// They mirror the model's tolerant helpers (safe division, rounding, log interpolation)
// under a namespace of their own, so the kernels stand without the global records.
#pragma once

#include <cmath>

namespace vek::kernel {

// Gravity used to convert between conventional (kgf, tf) and SI (N, kN) units.
inline constexpr double kGravity = 9.80665;
// 1 kgf/cm^2 in N/mm^2.
inline constexpr double kKgfPerCm2InNPerMm2 = kGravity / 100.0;

// Unit system of a design: 0 SI (kN, kN*m, N/mm^2), 1 conventional (tf, tf*m, kgf/cm^2).
enum UnitSystem { kUnitsSI = 0, kUnitsConventional = 1 };

// a / b, or 0 when |b| < 1e-5.
inline double SafeDivide(double a, double b) { return std::fabs(b) < 1e-5 ? 0.0 : a / b; }

// floor(x * 10^n + 0.5) / 10^n: halves go upward, also for negative x.
inline double RoundTo(double x, int n) {
  const double f = std::pow(10.0, n);
  return std::floor(x * f + 0.5) / f;
}

// The line of log10(y) against x through (x0, y0) and (x1, y1), read at x. y0, y1 > 0,
// x0 != x1 (the caller checks both).
inline double LogInterpolate(double x0, double y0, double x1, double y1, double x) {
  const double a = (std::log10(y1) - std::log10(y0)) / (x1 - x0);
  return std::pow(10.0, a * x + std::log10(y0) - a * x0);
}

}  // namespace vek::kernel
