#include "model/ApproachSlab.h"

#include <cstring>
#include <type_traits>

#include "model/DesignCond.h"

namespace vek {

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

}  // namespace vek
