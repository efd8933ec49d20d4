// Live loads of the box: the wheel rows spread through the earth cover onto the top slab, the
// vertical surcharge, the horizontal live-load earth pressure on the walls and the live-load
// silo pressure, laid into the live-load frame load cases 6..12 (and 18..24 under a second
// horizontal earth-pressure case).  The loads stay in SideLoad, EarthLoad, LiveLoadPlace and
// SiloLoad (LiveLoadReactionResults.h) for the base reaction, the approach slabs, figures and report.
//
// Positions of wheel rows are measured from the outer face of the left wall (m); intensities
// are line loads per metre of culvert; the impact factor 1 + i multiplies the wheel load.
// Slab loads are positive downward; wall pressures positive toward the inside of the box
// (the right wall's records are built with factor -1, i.e. already pointing to -x).
#pragma once

#include "model/LoadInput.h"

namespace vek {

// Result of GenerateLiveLoads when a live-load silo diagram would need more than
// kLiveSiloPointMax points (or the depth step is not positive); the calculation must stop.
constexpr int LiveSiloPointsOverflow = 919;

// Generates all live loads of the run into the live-load frame load cases (only cases that a
// load combination uses).  Returns 0, LiveSiloPointsOverflow, or the first non-zero result of
// the load spreading.
int GenerateLiveLoads();

// Distributes wheel row r (0..9) of live-load case c (0..6) described by rec: fills its
// LiveLoadPlace, SideLoad and EarthLoad entries (nothing is laid on the frame here).  Rows
// with |WheelP| <= 1e-10 are skipped.
void PlaceWheelRow(int c, int r, const LiveLoadRecord& rec);

// 1 + i for a wheel standing at x (m from the outer face of the left wall): 1 + Impact, or
// under NEXCO with the guideline method i = 7 / (L + 20) x max(0, 1 - h / 3) with L the axis
// span of the cell under the wheel and h the cover depth.
double WheelImpactFactor(double x);

// 1 when the wall of side s (0 left, 1 right) carries silo earth pressure (silo pressure on
// and the side's switch set): it then takes the live silo diagram, not the ordinary pressure.
int WallTakesSiloPressure(int s);

// Depth below the box top (m) at which the lateral live pressure of side s starts: the
// approach slab's underside when that slab is present and its lateral pressure starts there,
// else 0.
double LiveWallStartDepth(int s);

}  // namespace vek
