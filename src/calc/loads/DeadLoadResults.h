// Intermediate values of the dead-load, earth-pressure, water, silo and arbitrary-load
// generators, kept after a run for the load figures and the load chapters of the report.
//
// Units as the generators compute them in the current unit system: forces kN (tf), lengths
// m, pressures kN/m² (tf/m²), line loads kN/m (tf/m).  Depths are measured downward from the
// ground surface unless said otherwise; "variant" i is the dead load without (0) or with (1)
// buoyancy, e the horizontal earth-pressure case, s the side (0 left, 1 right).
#pragma once

#include "calc/box/LoadSpreading.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"

namespace vek {

// Self weight: [0] top-slab load per axis length; [1], [2] its left and right corner loads;
// [3] top-slab area; [4] top haunch area; [5] top-slab weight; [6] top haunch weight; [7..13]
// the same for the bottom slab; [14..17] wall weight per height of the left, right, first and
// second middle wall.
inline double SelfWeightLoad[18];

// Vertical earth pressure per variant: [0] pavement part; [1] fill part; [2] = [0] + [1];
// [3] surcharge part; [4] total = [2] + [3]; [5], [6] left and right corner loads; [7] soil
// thickness above the water table; [8] water depth above the box top (variant 1 only).
inline double VertEarthLoad[2][9];

// Horizontal earth pressure per variant: [0..13] the depths D0..D6 of side 0 then side 1;
// [14 + 14 e + 7 s + k] the pressure at depth Dk of side s in earth-pressure case e;
// [42 + 4 e + 2 s] and [43 + 4 e + 2 s] the top and bottom strip loads of side s in case e.
inline double WallPressLoad[2][50];
constexpr int WallPressDepth = 0;
constexpr int WallPressValue = 14;
constexpr int WallPressStrip = 42;

// Outer water: [0] top strip load; [1] bottom strip load; [2..6] water pressure at D0..D4.
inline double WallLoadPos[7];

// Cavity and concrete area of the section below the outer water level (m² per m).
inline double BuoyancyAreas[2];
// Buoyancy intensity of the cavity part and of the concrete part (per m of width).
inline double BoxWidthTotals[2];

// Internal water per case n: [j] water pressure at the floor of cell j; [3 + j] half the
// bottom-slab thickness; [6 + j] water height in cell j.
inline double SlabWallLoad[kInnerWaterCases][9];

// Silo earth pressure: the water pressure at the silo top level of each side.
inline double SiloWaterPress[2];

constexpr int SiloProfileCapacity = 100;

// One silo pressure profile: a first layer from the silo top and, where the water table lies
// inside the silo zone, a second (submerged) layer from the water table.  Depths below the
// box top (m); pressures vertical and horizontal (Ka times vertical).
struct SiloProfileRecord {
  int kind;   // 1 ordinary pressure; 2..9 the silo case that built the profile
  int count;  // points of the first layer
  double depth[SiloProfileCapacity];
  double verticalPressure[SiloProfileCapacity];
  double horizontalPressure[SiloProfileCapacity];
  double exponent, startOffset, constant;  // e, s0 and C of the first layer
  int count2;  // points of the second layer
  double depth2[SiloProfileCapacity];
  double verticalPressure2[SiloProfileCapacity];
  double horizontalPressure2[SiloProfileCapacity];
  double exponent2, startOffset2, constant2;
};

// Per variant and side.
inline SiloProfileRecord SiloLoadFig[2][2];

// Arbitrary dead loads on the axes, per member group and set, in the order met.
inline LoadRecord ArbLoadTable[kMemberGroupCount][kArbDeadLoadCaseCount][kArbDeadLoadMax];
inline int ArbLoadCount[kMemberGroupCount][kArbDeadLoadCaseCount];

// An arbitrary load item of member group g with its signs turned between the frame's (slab
// loads downward, wall loads toward +x) and the figures' and report's (bottom slab, right and
// middle walls and the slab-end moments turned); the turn is its own inverse.  A run stores
// the table turned.
LoadRecord TurnArbitraryLoadSigns(LoadRecord r, int g);

// Zeroes every array above (once per run, before the generators).
void ClearDeadLoadResults();

}  // namespace vek
