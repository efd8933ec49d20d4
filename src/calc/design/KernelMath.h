// Small numeric helpers shared by the design kernels of calc/design.
// Unit constants of the kernels; the numeric helpers are the model's own.
#pragma once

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

}  // namespace vek::kernel
