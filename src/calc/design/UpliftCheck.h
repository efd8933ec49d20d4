// Uplift check of the box over the records: the safety factor Fs of the downward weights
// (box, cover and surcharges, governing arbitrary dead loads) against the outer water
// pressure on the base (calc/design/Uplift.h holds the formula).  Judged OK when Fs >= Fsa of
// AllowStress.  Units: SI kN-based or conventional tf-based; lengths m; per metre.
#pragma once

#include "calc/design/Uplift.h"

namespace vek {

extern UpliftValues UpliftResult;

// Fills UpliftResult from DimBox, MatUnitWeight, EarthPressure, the outer water level and
// the arbitrary dead loads of the load cases that carry buoyancy ("死荷重(浮力有り)").  Runs in
// every full calculation whether the check is switched on or not.
void CheckUplift();

// 1 when Fs >= Fsa; also 1 when there is no outer water (Fs = 0, the check is not shown).
int IsUpliftOk();

}  // namespace vek
