// A test approach slab shared by the calculation and report tests.
#pragma once

#include "model/ApproachSlab.h"
#include "model/DesignCond.h"

namespace vek::test {

// An approach slab on side (0 left, 1 right): 5.0 m long, 0.3 thick, on a 0.4 m seat, with a
// 10 kN/m^2 surcharge carried by the first live-load case.
inline ApproachSlabRecord& AddApproachSlab(int side) {
  DesignCond.ApproachSlabOn = 1;
  ApproachSlabRecord& slab = ApproachSlab[side];
  slab.Present = 1;
  slab.L0 = 5.0;
  slab.SeatLen = 0.4;
  slab.SlabThick = 0.3;
  slab.SeatH1 = 0.3;
  slab.SeatH2 = 0.2;
  slab.Surcharge = 10.0;
  slab.LiveCase[0] = 1;
  return slab;
}

}  // namespace vek::test
