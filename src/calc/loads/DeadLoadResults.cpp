// Clearing of the load results of the dead-load, earth, water, silo and arbitrary-load
// generators.
#include "calc/loads/DeadLoadResults.h"

#include <cstring>

namespace vek {

// Zeroes each listed table over its full declared size, discarding earlier generator output.
void ClearDeadLoadResults() {
  std::memset(SelfWeightLoad, 0, sizeof SelfWeightLoad);
  std::memset(VertEarthLoad, 0, sizeof VertEarthLoad);
  std::memset(WallPressLoad, 0, sizeof WallPressLoad);
  std::memset(WallLoadPos, 0, sizeof WallLoadPos);
  std::memset(BuoyancyAreas, 0, sizeof BuoyancyAreas);
  std::memset(BoxWidthTotals, 0, sizeof BoxWidthTotals);
  std::memset(SlabWallLoad, 0, sizeof SlabWallLoad);
  std::memset(SiloWaterPress, 0, sizeof SiloWaterPress);
  std::memset(SiloLoadFig, 0, sizeof SiloLoadFig);
  std::memset(ArbLoadTable, 0, sizeof ArbLoadTable);
  std::memset(ArbLoadCount, 0, sizeof ArbLoadCount);
}

// Works on a copy of r: g 1 negates both the line and point loads and the moments, g 2 changes
// nothing, g 3 or more negates only the loads, and g 0 or below negates only the moments.
LoadRecord TurnArbitraryLoadSigns(LoadRecord r, int g) {
  if (g == 1 || g >= 3) {
    r.w1 = -r.w1;
    r.w2 = -r.w2;
    r.P1 = -r.P1;
    r.P2 = -r.P2;
  }
  if (g <= 1) {
    r.M1 = -r.M1;
    r.M2 = -r.M2;
  }
  return r;
}

}  // namespace vek
