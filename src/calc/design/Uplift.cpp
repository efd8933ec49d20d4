/*
 * Computes the uplift check of a box culvert per metre of length. UpliftArbitraryItem turns one
 * arbitrary dead load into a signed resultant. GoverningArbitraryLoads picks the load case whose
 * summed resultants are smallest. ComputeUplift adds the box self-weight, the cover and surcharges
 * over the width B, and that governing total, then divides by the water pressure on the base. The
 * caller runs GoverningArbitraryLoads first and passes its kept list and return value to
 * ComputeUplift, since the three functions share no state.
 */
#include "calc/design/Uplift.h"

#include <algorithm>
#include <cmath>

#include "calc/design/KernelMath.h"

namespace vek {

double UpliftArbitraryItem(int direction, double w1, double w2, double length) {
  const double sign = direction == 0 ? 1.0 : direction == 1 ? -1.0 : 0.0;
  // A concentrated load (no loaded length) is its start value itself.
  if (std::fabs(length) < 1e-10) return sign * w1;
  // Trapezoid resultant: a downward item with w1 = 10, w2 = 20 and length 2 gives (10 + 20) * 0.5
  // * 2 = 30.
  return (w1 + w2) * sign * 0.5 * length;
}

double GoverningArbitraryLoads(const double (*caseValues)[kUpliftArbitraryItems],
                               const int* caseCounts, int cases, int downwardSwitch,
                               double kept[kUpliftArbitraryItems]) {
  // Cleared up front so that with no cases, or no case that governs, kept is all zeros and the
  // return value is 0.
  std::fill(kept, kept + kUpliftArbitraryItems, 0.0);
  // With switch 1 the first nonzero total of either sign governs, since any real total is below
  // 1e10; otherwise only a negative (net upward) total can replace the starting 0.
  double minimum = downwardSwitch == 1 ? 1e10 : 0.0;
  double total = 0.0;
  for (int c = 0; c < cases; ++c) {
    // Counts outside 0..kUpliftArbitraryItems are clamped so the sum never reads past the row.
    const int n = std::clamp(caseCounts[c], 0, kUpliftArbitraryItems);
    double t = 0.0;
    for (int i = 0; i < n; ++i) t += caseValues[c][i];
    // Strict < keeps the earlier case on equal totals. For example, with switch 0 and case totals
    // 5, -3, -7, the 5 is ignored, -3 is taken, then -7 replaces it.
    if (std::fabs(t) > 1e-10 && t < minimum) {
      minimum = t;
      total = t;
      // Re-zeroed so places left over from an earlier, longer case do not survive behind a shorter
      // one.
      std::fill(kept, kept + kUpliftArbitraryItems, 0.0);
      std::copy(caseValues[c], caseValues[c] + n, kept);
    }
  }
  return total;
}

UpliftValues ComputeUplift(const UpliftInput& in, const double kept[kUpliftArbitraryItems],
                           double arbitraryTotal) {
  UpliftValues v{};
  const double gc = in.GammaConcrete;
  // Clear height between the slabs; walls use it, while slabs span the full width B.
  const double hin = in.H - in.TopSlab - in.BottomSlab;
  // Number of inner walls, 0..2, each carrying two haunches at the top and two at the bottom.
  const int inner = std::clamp(in.Cells, 1, 3) - 1;
  // Each haunch is a right triangle with the two legs given: legs 0.3 and 0.3, gc 24.5 and count 2
  // give 2 * 0.5 * 0.09 * 24.5 = 2.205.
  auto haunch = [&](const double legs[2], int count) { return count * 0.5 * legs[0] * legs[1] * gc; };
  v.TopSlabWeight = in.B * in.TopSlab * gc;
  v.LeftWallWeight = hin * in.LeftWall * gc;
  v.RightWallWeight = hin * in.RightWall * gc;
  v.BottomSlabWeight = in.B * in.BottomSlab * gc;
  v.InnerWall1Weight = hin * in.InnerWall1 * gc;
  v.InnerWall2Weight = hin * in.InnerWall2 * gc;
  v.TopCornerHaunchWeight = haunch(in.TopCornerHaunch, 2);
  v.BottomCornerHaunchWeight = haunch(in.BottomCornerHaunch, 2);
  v.TopInnerHaunchWeight = haunch(in.TopInnerHaunch, 2 * inner);
  v.BottomInnerHaunchWeight = haunch(in.BottomInnerHaunch, 2 * inner);
  v.BoxWeight = v.TopSlabWeight + v.LeftWallWeight + v.RightWallWeight + v.BottomSlabWeight +
                v.InnerWall1Weight + v.InnerWall2Weight + v.TopCornerHaunchWeight +
                v.BottomCornerHaunchWeight + v.TopInnerHaunchWeight + v.BottomInnerHaunchWeight;
  // Recovers the haunch area by dividing the four haunch weights back by the concrete unit weight.
  v.HaunchArea = kernel::SafeDivide(v.TopCornerHaunchWeight + v.BottomCornerHaunchWeight +
                                        v.TopInnerHaunchWeight + v.BottomInnerHaunchWeight,
                                    gc);

  double dry = in.Fill, submerged = 0.0;
  // Water level is measured from the box bottom, so H + Fill is the ground surface: H 3, Fill 2,
  // hw 4 gives dry 1 and submerged 1.
  if (in.WaterLevel > in.H) {
    // Water above the ground surface submerges the whole fill: no dry part below zero.
    dry = std::max(0.0, in.H + in.Fill - in.WaterLevel);
    submerged = in.Fill - dry;
  }
  v.PavementLoad = in.Pavement * in.GammaPavement;
  v.DryFillLoad = dry * in.GammaSoil;
  // Below water the fill weighs its submerged unit weight plus the water it holds.
  v.SubmergedFillLoad = submerged * (in.GammaSubmerged + in.GammaWater);
  v.CoverSubtotal = v.PavementLoad + v.DryFillLoad + v.SubmergedFillLoad;
  v.SurchargeSubtotal = in.Surcharges[0] + in.Surcharges[1] + in.Surcharges[2];
  v.TopLoadIntensity = v.CoverSubtotal + v.SurchargeSubtotal;

  std::copy(kept, kept + kUpliftArbitraryItems, v.ArbitraryLoads);
  v.ArbitraryLoadTotal = arbitraryTotal;
  v.TopLoad = v.TopLoadIntensity * in.B;
  v.UpliftPressure = in.B * in.WaterLevel * in.GammaWater;
  // Fs is rounded to three places: (Ws + Wb + Wd) = 150 against Pwb = 100 gives 1.5.
  v.SafetyFactor = kernel::RoundTo(
      kernel::SafeDivide(v.TopLoad + v.BoxWeight + v.ArbitraryLoadTotal, v.UpliftPressure), 3);
  return v;
}

}  // namespace vek
