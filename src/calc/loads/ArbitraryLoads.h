// Arbitrary dead loads: the two sets of ArbDeadLoad (frame load cases 2 and 3) turned into
// load records on the member axes (ArbLoadTable of DeadLoadResults.h) and laid onto the frame.
//
// A load is given from the outer face at its group's start: slabs from the outer face of the
// left wall, walls downward from the box top.  Slab loads are positive downward, wall loads
// positive toward +x; node moments counter-clockwise positive (a "右廻り" moment is negated).
// Member codes: 0..5 a load on that group; 20..25 a moment on group code - 20; 11, 12 a node
// moment at the left or right end of the top slab, 13, 14 of the bottom slab.
#pragma once

namespace vek {

// Result of GenerateArbitraryLoads when a group's entries of ArbLoadTable are used up (the
// table was not cleared since the last run); the calculation stops.
constexpr int ArbLoadTableFull = 934;

// Generates the loads of every set whose frame load case is used; loads with a member code
// outside the list above are skipped, counts are bounded to 0..10.  Returns 0, ArbLoadTableFull or
// the first spreading result.
int GenerateArbitraryLoads();

}  // namespace vek
