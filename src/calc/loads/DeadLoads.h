// The dead-load unit loads of the frame: self weight, vertical and horizontal earth pressure,
// outer water with buoyancy (frame load cases 0 and 1, and 16 and 17 under the second
// horizontal earth-pressure case) and the internal-water unit loads (cases 13 to 15).
//
// Loads go onto whole member groups through SpreadGroupLoad (LoadSpreading.h): slab loads
// vertical and positive downward, wall loads horizontal and positive toward +x.  Units kN and
// m (tf and m in conventional units); unit weights from MatUnitWeight.  The generators only
// add to the load tables; their intermediate values go to DeadLoadResults.h.
#pragma once

namespace vek {

// Result of the dead-load generators when no frame node lies at the foot of a wall: the
// axis spans of the dimensions disagree with the derived wall axes (an input error).
constexpr int DeadLoadNodeMissing = 933;

// Runs SelfWeightLoads, VerticalEarthLoads, LateralEarthLoads, OuterWaterLoads and
// InternalWaterLoads in this order (all of them, whatever one returns).  Expects
// DeriveBoxGeometry and BuildFrameModel done.  Returns 0 or the first non-zero result.
int GenerateDeadLoads();

// Self weight into every dead-load variant and earth-pressure case: the top slab uniform
// over its axis length (corner loads when optD asks for them), each wall's weight over the
// inner height as a node load at its foot, the bottom slab only when the support type is not
// a direct foundation.  Fills SelfWeightLoad.  Returns 0, DeadLoadNodeMissing or the first
// spreading result.
int SelfWeightLoads();

}  // namespace vek
