// Coefficients of the design rules, pure functions of the current input records: the
// reduction factor of the rear-wheel load, the vertical earth-pressure coefficient and the
// impact coefficient of the live load.  Lengths m; the earth cover D is CoverDepth of
// EarthPressure (pavement plus fill).
#pragma once

namespace vek {

// Rear-wheel reduction factor for T-load kind number k (TLoadKind + 1, 1..7): 1.0 for kind 7
// (TT-43) or when optD.RearReduction is not 1; otherwise 0.9 when the depth of the wheel
// level (cover, plus half the top slab with WheelLevel 1) exceeds 1.00001 m or the span
// (sum or largest of the inner widths by InnerWidthRule) is below 3.99999 m, else 1.0.
double LiveLoadReductionFactor(int k);

// Vertical earth-pressure coefficient from r = D / outer width of the existing cells:
// NEXCO 1.6 for r >= 4, else 1 + 0.207 r - 0.0143 r^2 rounded to two decimals; other
// standards the stepped table 1.0 / 1.2 / 1.35 / 1.5 / 1.6 at r = 1, 2, 3, 4 when the box
// stands on support springs or D >= 10 m with an inner height above 3 m, else 1.0.
double VerticalEarthPressureFactor();

// Impact coefficient: NEXCO 7 / (20 + L) x max(0, 1 - D/3) with L the sum of the inner
// widths of the existing cells; other standards 0.3 while D < optD.NoImpactCoverDepth, else 0.
double ImpactFactor();

}  // namespace vek
