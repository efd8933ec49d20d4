/*
 * Computes the numbers behind the shear check: the correction factors read from piecewise-linear
 * tables, the axial-force factor, the increase factor alpha built from them, the range alpha can
 * take, the mean shear stress, and the member height at a haunch. Each function works only from
 * its arguments, holds no state and can be called in any order.
 */
#include "calc/design/ShearStress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/design/KernelMath.h"

namespace vek {

namespace {

struct Knot {
  double x, y;
};

// Piecewise-linear table, constant before the first and after the last knot.
template <int N>
double PiecewiseLinear(const Knot (&k)[N], double x) {
  // The knots' x must be strictly ascending. The first segment whose right knot is at or beyond x
  // is interpolated. Example ShearDepthFactor(2.0): 1.0 + (2.0 - 1.0) * (0.7 - 1.0) / (3.0 - 1.0)
  // = 0.85.
  if (x <= k[0].x) return k[0].y;
  for (int i = 1; i < N; ++i) {
    if (x <= k[i].x) return k[i - 1].y + (x - k[i - 1].x) * (k[i].y - k[i - 1].y) / (k[i].x - k[i - 1].x);
  }
  return k[N - 1].y;
}

}  // namespace

double ShearDepthFactor(double d) {
  static const Knot knots[] = {{0.3, 1.4}, {1.0, 1.0}, {3.0, 0.7}, {5.0, 0.6}, {10.0, 0.5}};
  return PiecewiseLinear(knots, d);
}

double ShearRebarRatioFactor(double pt) {
  static const Knot knots[] = {{0.1, 0.7}, {0.2, 0.9}, {0.3, 1.0}, {0.5, 1.2}, {1.0, 1.5}};
  return PiecewiseLinear(knots, pt);
}

double ShearAxialForceFactor(double M, double N, double h, int increaseMethod, double& M0) {
  // M0 is returned through the reference in every branch, so callers get it even when the result
  // is 0 or 1. Example N = 100, h = 0.6: M0 = 10.
  M0 = N * h / 6.0;
  const bool full = increaseMethod == kIncreaseNexco11 || increaseMethod == kIncreaseGuideline21;
  if (N < 0.0) {
    // Axial tension lowers the concrete's share: CN = 1 + 2 M0 / M with M0 < 0, at least 0
    // (half the lowering where compression gives half the increase); with no moment to
    // decompress, tension leaves the concrete no share.
    if (std::fabs(M) < 1e-10) return 0.0;
    // Example N = -100, h = 0.6, M = 40: M0 = -10, so lowering = 0.5. That gives 0.5 under methods
    // 1 and 3, else 0.75.
    const double lowering = 2.0 * std::fabs(M0 / M);
    return std::max(0.0, 1.0 - (full ? lowering : lowering / 2.0));
  }
  if (N == 0.0) return 1.0;
  const double ratio = std::fabs(kernel::SafeDivide(M0, M));
  // Example M0 = 10, M = 40: ratio 0.25, so CN is 1.25 under methods 1 and 3, else 1.125. Capped
  // at 2.
  return std::min(2.0, 1.0 + (full ? ratio : ratio / 2.0));
}

ShearFactors ComputeAllowableShearFactor(int designMethod, int increaseMethod, double h,
                                         double a, double d, double As, double M, double N) {
  ShearFactors f{};
  f.Alpha = 1.0;
  if (designMethod == kShearWithStirrupsPlain) return f;
  auto storeCN = [&]() {
    f.FactorN = ShearAxialForceFactor(M, N, h, increaseMethod, f.MomentM0);
    f.Height = h;
    f.Inertia = h * h * h / 12.0;
    f.FibreDistance = h / 2.0;
    f.CorrectionsComputed = true;
  };
  switch (increaseMethod) {
    case kIncreaseGuideline11:
      // Example a = 0.5, d = 0.5: 2 - 0.5 = 1.5. Once a >= 2 d, the max keeps alpha at 1.
      if (d > 1e-10) f.Alpha = std::max(1.0, 2.0 - 0.5 * a / d);
      break;
    case kIncreaseNexco11:
    case kIncreaseGuideline21:
      storeCN();
      if (d > 1e-10) {
        // With As in cm^2 per 1 m width, As / (100 d) is pt in %. Example As = 20, d = 0.5: 0.4 %,
        // so Cpt = 1.1.
        f.FactorPt = ShearRebarRatioFactor(As / (d * 100.0));
        f.FactorE = ShearDepthFactor(d);
        f.Alpha = f.FactorPt * f.FactorE * f.FactorN;
      }
      break;
    case kIncreaseNexco4:
      storeCN();
      f.Alpha = f.FactorN;
      break;
    default:
      break;
  }
  return f;
}

ShearFactorRange ShearIncreaseFactorRange(int designMethod, int increaseMethod) {
  if (designMethod == kShearWithStirrupsPlain) return {1.0, 1.0};
  switch (increaseMethod) {
    case kIncreaseNexco11:
    case kIncreaseGuideline21:
      // The bounds of the tables: Cpt 0.7 to 1.5, Ce 0.5 to 1.4, CN 0 (axial tension) to 2.
      return {0.0, 4.2};
    case kIncreaseNexco4:
      return {0.0, 2.0};  // CN alone
    default:
      return {1.0, 2.0};
  }
}

double MeanShearStress(double S, double dCm, int unitSystem) {
  if (S == 0.0) return 0.0;
  if (!(dCm > 0.0)) return std::numeric_limits<double>::infinity();
  const double F = unitSystem == kernel::kUnitsSI ? 0.01 : 1.0;
  // Example SI, S = 200 kN, d = 50 cm: 200 / 50 * 10 * 0.01 = 0.4 N/mm^2.
  return std::fabs(S / dCm * 10.0) * F;
}

double HaunchShearHeightOf(double t, double a, double c) {
  const double T = t + a;
  // Example t = 0.5, a = 0.3, c = 0.6: x = 0.2. The two candidates are 0.6 and 0.567, so the
  // result is 0.567.
  if (T / 2.0 >= c) return t;
  const double x = c - T / 2.0;
  return std::min(t + kernel::SafeDivide(x * a, c), t + x / 3.0);
}

}  // namespace vek
