// Reinforcement of the culvert side wall at the root of a NEXCO wing ("補強鉄筋の算出"): the
// wall end that carries the wing, a rectangular section Tb thick and 1 m wide under the
// wing's root moment and an axial tension equal to the root shear.  Tension face: the outer
// distribution bars (outside the outer main bars) and the reinforcing bars (inside them);
// compression face: the inner distribution bars.  Case 0 normal, case 1 other loads.
// Uses the wing's modular ratio and allowables, and so the wing's concrete for its balanced
// area (WingBalancedArea under its axial force).  Results in WingRebar (stresses N/mm^2 or
// kgf/cm^2, lengths cm, areas cm^2).
#pragma once

namespace vek {

// Every existing wing with ReinfCalc set (NEXCO method; after NexcoDesignForces).  Forces per
// unit width from the root section: case 0 M_A = S Tb/2 + M, N_A = -S; case 1 the same with
// SAdd, MAdd (N negative: axial tension).  A section without axial force is checked in pure
// bending.  Marks in WingCalcFlags the cases the bars cannot carry (SideWallNotCarried) and
// those whose required area needs compression bars besides (SideWallNeedsCompressionBars).
void WingSideWallReinforcement();

}  // namespace vek
