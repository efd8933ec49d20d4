// Small numeric helpers shared by the design kernels of calc/design.
// Unit constants of the kernels; the numeric helpers are the model's own.
#pragma once

#include <algorithm>
#include <cmath>

#include "model/Numeric.h"

namespace vek::kernel {

// Gravity used to convert between conventional (kgf, tf) and SI (N, kN) units.
inline constexpr double kGravity = 9.80665;
// 1 kgf/cm^2 in N/mm^2.
inline constexpr double kKgfPerCm2InNPerMm2 = kGravity / 100.0;

// Unit system of a design: 0 SI (kN, kN*m, N/mm^2), 1 conventional (tf, tf*m, kgf/cm^2).
enum UnitSystem { kUnitsSI = 0, kUnitsConventional = 1 };

// The model's numeric helpers (SafeDivide, RoundTo, LogInterpolate) serve the kernels too.
using vek::SafeDivide;
using vek::RoundTo;
using vek::LogInterpolate;

// Narrows a bracket of areas lo < hi, where a check fails at lo (excess fLo > 0) and passes at
// hi (fHi <= 0), until it is no wider than `width` (hi = 0, a check that passes without bars,
// is left as it is).  Regula falsi with the Illinois step while the failing end has a ratio
// (fLo below `noRatio`) and for at most `interpolated` steps, halving otherwise: the answer
// lies in the last bracket, whose passing end is hi.
template <class Excess>
void NarrowToPassing(double& lo, double& hi, double fLo, double fHi, Excess&& excess, double width, double noRatio,
                     int interpolated) {
  int side = 0;
  for (int step = 0; hi > 0.0 && hi - lo > width; ++step) {
    double mid = 0.5 * (lo + hi);
    if (fLo < noRatio && step < interpolated) {
      // Keep the step inside, and off the ends by a little.
      const double margin = 0.05 * (hi - lo);
      mid = std::clamp(lo + fLo / (fLo - fHi) * (hi - lo), lo + margin, hi - margin);
    }
    const double fMid = excess(mid);
    if (fMid > 0.0) {
      lo = mid;
      fLo = fMid;
      if (side == -1) fHi *= 0.5;
      side = -1;
    } else {
      hi = mid;
      fHi = fMid;
      if (side == 1 && fLo < noRatio) fLo *= 0.5;
      side = 1;
    }
  }
}

}  // namespace vek::kernel
