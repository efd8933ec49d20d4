/*
 * Computes three design coefficients straight from the global input records (DesignCond, DimBox,
 * EarthPressure, optD), keeping no state between calls. Inner widths are Dim[3..5] and wall
 * thicknesses start at Dim[6], counted only for the cells that exist.
 */
#include "model/DesignCoefficients.h"

#include <algorithm>
#include <cmath>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Cell count bounded to 1..3, so a damaged record never indexes past the dimensions.
int Cells() { return std::clamp(DesignCond.CellCount, 1, 3); }

// Adds the first cells inner widths, e.g. two cells of 3.0 m and 2.5 m give 5.5 m.
double InnerWidthSum(int cells) {
  double sum = 0.0;
  for (int c = 0; c < cells; ++c) sum += DimBox.Dim[3 + c];
  return sum;
}

}  // namespace

double LiveLoadReductionFactor(int k) {
  if (k == 7 || optD.RearReduction != 1) return 1.0;
  const double* d = DimBox.Dim;
  const double span = optD.InnerWidthRule == 1 ? std::max({d[3], d[4], d[5]}) : d[3] + d[4] + d[5];
  double depth = EarthPressure.CoverDepth;
  if (optD.WheelLevel == 1) depth += d[0] / 2.0;
  // The margins keep exact limits at 1.0: depth 1.0 m or span 4.0 m gives no reduction, while
  // cover 0.8 m plus half of a 0.5 m slab (1.05 m) gives 0.9.
  return (depth > 1.00001 || span < 3.99999) ? 0.9 : 1.0;
}

double VerticalEarthPressureFactor() {
  const int cells = Cells();
  double width = InnerWidthSum(cells);
  // Adds cells + 1 wall thicknesses (Dim[6], Dim[7] for one cell, plus Dim[8] for two), so width
  // is the outer width.
  for (int k = 6; k <= 6 + cells; ++k) width += DimBox.Dim[k];
  const double cover = EarthPressure.CoverDepth;
  const double r = SafeDivide(cover, width);

  if (DesignCond.BodyStandard == StandardNexco) {
    if (r >= 4.0) return 1.6;
    // Rounds to two decimals, e.g. r = 2 gives 1.3568, then 135.68 + 0.5 floored to 136, so 1.36.
    return std::floor((1.0 + 0.207 * r - 0.0143 * r * r) * 100.0 + 0.5) / 100.0;
  }
  const bool stepped = DesignCond.SupportType == 2 || (cover >= 10.0 && DimBox.Dim[1] > 3.0);
  if (!stepped) return 1.0;
  if (r < 1.0) return 1.0;
  if (r < 2.0) return 1.2;
  if (r < 3.0) return 1.35;
  if (r < 4.0) return 1.5;
  return 1.6;
}

double ImpactFactor() {
  const double cover = EarthPressure.CoverDepth;
  if (DesignCond.BodyStandard == StandardNexco) {
    const double span = InnerWidthSum(Cells());
    // E.g. L = 4 m and D = 1.5 m give 7 / 24 x 0.5 = 0.146; from D = 3 m on it is 0.
    return 7.0 / (20.0 + span) * std::max(0.0, 1.0 - cover / 3.0);
  }
  return cover < optD.NoImpactCoverDepth ? 0.3 : 0.0;
}

}  // namespace vek
