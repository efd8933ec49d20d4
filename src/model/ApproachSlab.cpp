/*
 * Holds the left and right approach-slab records. InitApproachSlab resets one to its defaults, or
 * only its allowables for the unit system, and ApproachSlabBarArea gives one face's bar area per
 * metre.
 */
#include "model/ApproachSlab.h"

#include <cstring>
#include <type_traits>

#include "model/DesignCond.h"
#include "model/RebarTable.h"

namespace vek {

// InitApproachSlab zeroes a record with memset, which these traits permit.
static_assert(std::is_standard_layout_v<ApproachSlabRecord> &&
              std::is_trivially_copyable_v<ApproachSlabRecord>);

ApproachSlabRecord ApproachSlab[kApproachSlabSides];

namespace {

void SetAllowables(ApproachSlabRecord& rec) {
  const bool conventional = DesignCond.UnitSystem == UnitsConventional;
  rec.SigCa = conventional ? 70.0 : 7.0;
  rec.SigSa = conventional ? 1800.0 : 180.0;
}

}  // namespace

void InitApproachSlab(ApproachSlabRecord& rec, int mode) {
  if (mode == kApproachSlabAllowables) {
    SetAllowables(rec);
    return;
  }
  if (mode != kApproachSlabReset) return;
  std::memset(&rec, 0, sizeof rec);
  rec.Present = 1;
  rec.DesignSlab = 1;
  rec.SeatWeight = 1;
  rec.MomentAt = 1;
  rec.SidePressFrom = 0;
  rec.SlabWeightOn = 1;
  rec.LiveKind = 0;
  rec.Impact = 0.3;
  SetAllowables(rec);
}

double ApproachSlabBarArea(double diameter, double pitch) {
  const int d = static_cast<int>(diameter);
  // A diameter counts only when the bar table maps it back to itself. The negated test also
  // rejects a NaN spacing.
  if (d <= 0 || RebarSizeAt(RebarSizeIndex(d)) != d || !(pitch >= 1e-5)) return 0.0;
  return RebarNominalArea(d) * 1000.0 / pitch;
}

}  // namespace vek
