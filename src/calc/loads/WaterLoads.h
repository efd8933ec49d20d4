// Outer water with uplift (dead load with buoyancy) and internal water in the cells.
// Depths below the ground surface, the outer water level WaterOutHeight above the box bottom,
// internal water heights above the inner floor of a cell (m).  Areas m² per m of culvert.
#pragma once

namespace vek {

// Outer water pressure on the top slab and the side walls and the uplift on the bottom slab,
// into case 1 of every earth-pressure case; only when case 1 is used.  Fills WallLoadPos,
// BuoyancyAreas and BoxWidthTotals.  Returns 0 or the first spreading result.
int OuterWaterLoads();

// Internal water of the three cases (cases 13..15, each only when used): floor pressure on
// the bottom slab of each cell and the triangular pressure on the walls of the cell.  Fills
// SlabWallLoad.  Returns 0 or the first spreading result.
int InternalWaterLoads();

// Wet area of n bottom haunches of height h and width w below a water height hw above the
// floor: the full triangle n h w / 2 when hw > h; 0 when |h| <= 1e-10.
double LowerHaunchWetArea(double h, double w, double hw, int n);
// Wet area of n top haunches of height h and width w when the dry depth below the ceiling is
// d: n (w / h)(h - d)² / 2 when |h| > 1e-5 and h > d, else 0.
double UpperHaunchWetArea(double h, double w, double d, int n);

// Cell j (0..cells - 1): start = x of the inner face of the wall on its left (from the left
// wall axis), width = its inner width.  Returns 1, or 0 (start = width = 0) for another j.
int CellInnerSpan(int j, double& start, double& width);
// Member group of the wall left / right of cell j (0-based); -1 for a cell outside the box.
int WallLeftOfCell(int j);
int WallRightOfCell(int j);

}  // namespace vek
