// The change of the unit system of a design (DesignCond.UnitSystem: 0 SI, 1 conventional).
// Values that depend on the unit system are not converted by a factor: each is reset to the
// default of the new system or cleared for the user to enter again.  Only the concrete design
// strengths of the box and of the wing walls keep their meaning: they are carried over by their
// row in the strength classes of the design standard (ConcreteStrengthOption), so 24 N/mm2
// becomes 240 kgf/cm2 and, for the H21 guide, 36 N/mm2 becomes 350 kgf/cm2.
//
// Every function here runs after the new unit system has been stored in DesignCond; unit is
// that new unit system.
#pragma once

#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek {

// Row of the strength class of strength (given in the old unit system, the one that is not
// newUnit) among the strength classes of standard: the last row whose strength equals it by
// CompareTol; 0 when none does.
int FindStrengthRow(double strength, int newUnit, int standard);

// A concrete design strength of unitSystem in N/mm²: an SI strength as it is; a conventional
// strength class of standard (kgf/cm²) as the SI class of its row, the strength the unit
// change carries it to (240 kgf/cm² is 24 N/mm², and 350 kgf/cm² of the H21 guide 36); any
// other conventional strength at 0.0980665 N/mm² per kgf/cm² (255 kgf/cm² is 25.007 N/mm²).
double ConcreteStrengthInSi(double strength, int unitSystem, int standard);

// Ground springs and the spring constants of the first PileCount piles become 0; the pile
// count and positions stay.
void ConvertSupportSprings(SupportSpringRecord& rec, int unit);
// The three surcharges become 0.
void ConvertEarthPressure(EarthPressureRecord& rec, int unit);
// InitAllowStress with the strength row of rec.Sck under the body standard.
void ConvertAllowStress(AllowStressRecord& rec, int unit);
// InitMatUnitWeight: the unit weights of the new unit system.
void ConvertUnitWeights(MatUnitWeightRecord& rec, int unit);
// InitWingAllow with the strength row of the wing design strength under the wing standard.
void ConvertWingAllow(WingAllowRecord& rec, int unit);

// The whole change, in this order: support springs, earth pressure, allowable stresses, unit
// weights; load cases, the seven live loads and both arbitrary dead loads to their defaults;
// per wing the standard-dependent conditions, the arbitrary loads and the wind or collision
// load; the wing allowables and the wing wheel load; the unit-dependent longitudinal values;
// the wheel-load table; the allowables of both approach slabs; the direct foundation's
// unit-dependent defaults.  Dimensions, water levels and temperature loads do not change.
void ConvertUnitSystem(int unit);

}  // namespace vek
