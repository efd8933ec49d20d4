// Vertical earth pressure on the top slab and horizontal earth pressure on the side walls of
// the dead-load cases.  Depths z are measured downward from the ground surface (m); wall
// positions upward from the bottom-slab axis, so depth D lies at position D2 - D.  Horizontal
// pressures are positive toward the box; the left wall takes them toward +x, the right wall
// toward -x.
#pragma once

namespace vek {

// Vertical earth pressure per dead-load variant (submerged fill above the box with the water
// table, variant 1) on the top slab of every earth-pressure case; fills VertEarthLoad.
// Returns 0 or the first spreading result.
int VerticalEarthLoads();

// Horizontal earth pressure: per variant, case and side the pressures at D0..D6 and the strip
// loads go to WallPressLoad; the wall loads are added only when silo earth pressure is off
// (the silo loads take over then).  Returns 0 or the first spreading result.
int LateralEarthLoads();

// Horizontal earth pressure at depth z with the water table at depth zw and coefficient K:
// K (gamma_pavement hp + surcharges + gamma_soil (z - hp)) above the water table, the soil
// below it weighing gamma_soil_below.
double LateralEarthPressureAt(double z, double zw, double K);

// (p1 + p2) h / 2 when asNodal is 1, else 0: the pressure between a box face and the
// neighbouring slab axis lumped into a node force.
double EndStripLoad(double h, double p1, double p2, int asNodal);

// Adds the ordinary horizontal earth pressure stored in WallPressLoad for variant i, case e
// and side s onto that side's wall in frame load case loadCase: from the bottom-slab axis up
// to the split depth D4 and from there to the top-slab axis (or to the approach-slab bottom
// when the pressure starts there), with the strip loads at the wall's ends.  Returns 0 or the
// first spreading result.
int ApplyLateralEarthPressure(int loadCase, int i, int e, int s);

// A linear load w1..w2 from position a over L on group with the node forces Ptop and Pbottom
// at the group's ends.  A stretch shorter than 1e-6 adds only the node forces (it would
// otherwise count as a point load of intensity w1).  Returns the spreading result.
int AddGroupStretch(int loadCase, int group, double w1, double w2, double a, double L, double Ptop,
                    double Pbottom);

}  // namespace vek
