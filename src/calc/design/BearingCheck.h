// Vertical bearing capacity check of a box on a direct foundation, over the records: for every
// earth-pressure case and load case the allowable bearing Qa (entered, or Qu / n by the static
// formula of calc/design/BearingCapacity.h) against the vertical ground reaction V.
//
// Units: SI kN, kN/m, kN/m^2, kN/m^3 or conventional tf-based; lengths m; per metre.
#pragma once

#include "calc/design/BearingCapacity.h"
#include "model/ForceTable.h"

namespace vek {

// [earth-pressure case][load case]; cleared at the start of every check.
extern BearingCaseResult BearingResult[kEarthCaseMax][kLoadCaseMax];

// Fills BearingResult for earth-pressure cases 0..CheckEarthCaseCount()-1 and the load cases
// in use, from DirectFound (choice 0: nothing; 1: the entered Qa; 2: the static formula),
// the box size, EarthPressure, MatUnitWeight, the outer water level and GroundReaction.
// A case that cannot be computed (resultant at or outside the base edge, a chart factor
// outside its chart, no safety factor) fails with its Status saying why.
void CheckBearingCapacity();

// 1 when the check is on (choice 1 or 2) and any case in use fails.
int HasBearingNg();

}  // namespace vek
