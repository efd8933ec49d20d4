/*
 * Resets every live-load, approach-slab and reaction table declared in the header to all-zero
 * bytes. This way a run starts without values from an earlier one.
 */
#include "calc/loads/LiveLoadReactionResults.h"

#include <cstring>

namespace vek {

void ClearLiveLoadReactionResults() {
  std::memset(LiveLoadPlace, 0, sizeof LiveLoadPlace);
  std::memset(SideLoad, 0, sizeof SideLoad);
  std::memset(EarthLoad, 0, sizeof EarthLoad);
  std::memset(SiloLoad, 0, sizeof SiloLoad);
  std::memset(GenLoad, 0, sizeof GenLoad);
  std::memset(ApproachSlabResult, 0, sizeof ApproachSlabResult);
  std::memset(SlabReactionByLoad, 0, sizeof SlabReactionByLoad);
  std::memset(GroundReactionByLoad, 0, sizeof GroundReactionByLoad);
  std::memset(SlabReaction, 0, sizeof SlabReaction);
  std::memset(GroundReaction, 0, sizeof GroundReaction);
}

}  // namespace vek
