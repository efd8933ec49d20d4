// Silo earth pressure: in a narrow trench the fill between the excavation slope and a side
// wall hangs on the walls by friction, and the horizontal pressure stays below the ordinary
// earth pressure.  With silo pressure on, these loads put the horizontal earth pressure of
// both side walls into the dead-load cases 0 and 1 (the dead loads then apply none).
//
// The silo zone of a side reaches from the silo top, Ds above the box bottom, down to the box
// bottom, narrowing from the top width b2 to the bottom width b1 with the slope 1 : n.  In a
// layer of unit weight gamma whose top is z = 0 and whose width there is w, the vertical
// pressure solves dp/dz = gamma - 2 Ka tan(phi) p / b(z) with b(z) = w - n z; its closed form
// is JanssenPressure with s0 = w / n, e = -2 Ka tan(phi) / n and C from the pressure p0 at
// the layer top.  The horizontal pressure is Ka times the vertical one.  Depths z in m,
// pressures in kN/m² (tf/m²).  With optD.OffAxisAsNodal 1 the pressure between a box face and
// the neighbouring slab axis of a silo side becomes a node force at the wall's end, from the
// pressure that acts there (ordinary above the silo top, silo pressure below it).
#pragma once

namespace vek {

// Results of SiloLoads besides the variant count: a computation pitch that is not positive,
// and a layer that would need more points than a profile holds (SiloProfileCapacity); the
// calculation stops.
constexpr int SiloPitchInvalid = 931;
constexpr int SiloProfileOverflow = 932;
// A silo pressure of the profile came out below zero (the trench data do not describe a
// trench the formula holds for): nothing of it may load the walls.
constexpr int SiloPressureNegative = 939;

// Adds the horizontal earth pressure of both side walls to the dead-load cases (after the
// dead loads, which leave the active-coefficient pressures in WallPressLoad) and fills
// SiloWaterPress and SiloLoadFig.  Returns the number of dead-load variants (1 or 2), or
// SiloPitchInvalid (nothing added), SiloProfileOverflow, SiloPressureNegative (a pressure of a
// profile below zero; the run must stop) or a spreading result (>= 10).
int SiloLoads();

// The strips between the box faces and the slab axes of silo side `side` (0 left, 1 right) in
// dead-load variant `variant`, as the node forces the wall takes at its top and bottom node
// (magnitudes, pointing into the box): the top strip from the ordinary pressure above the silo
// top and the silo pressure below it, the bottom strip, which always lies in the silo zone,
// from the silo pressure (the resultants of the profile between its points).  Both 0 unless
// optD.OffAxisAsNodal is 1.  Reads WallPressLoad and SiloLoadFig.
void SiloStripForces(int variant, int side, double& top, double& bottom);

// C |z - s0|^(-e) + (z - s0) gamma / (e + 1): the vertical pressure at depth z below the
// layer top.  Within 1e-5 of e = -1 the limit u (C + gamma ln(s0 / u)), u = |z - s0|, with
// C = p0 / s0 as SiloLayerConstants gives it there.
double JanssenPressure(double gamma, double z, double s0, double C, double e);

// Constants of a layer of unit weight gamma, top width w and top pressure p0 (Ka, Phi of
// EarthPressure; n the slope): s0 = w / n, e = -2 Ka tan(phi) / n,
// C = (gamma s0 / (1 + e) + p0) / |s0|^(-e), divisions by SafeDivide.
void SiloLayerConstants(double gamma, double w, double n, double p0, double& s0, double& C,
                        double& e);

// Writes 0, pitch, 2 pitch, ... (by repeated addition) while the value stays below
// limit + 1e-10.  Returns the count, or -1 when pitch is not positive or more than capacity
// values would be needed (list then holds capacity values).
int PitchPositions(double* list, int capacity, double pitch, double limit);

// Appends x and sorts the list ascending unless an entry lies within 1e-10 of x.  Returns the
// new count, or -1 when x would be appended to a full list (count >= capacity).
int InsertSortedUnique(double x, double* list, int count, int capacity);

}  // namespace vek
