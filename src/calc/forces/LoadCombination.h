// Section forces of the user's load combinations: the sum of the unit loads a combination
// selects, plus the imported section-force sets it selects, divided by its Factor, for each
// horizontal earth-pressure case.  Tables and units: model/ForceTable.h.
#pragma once

namespace vek {

// Fills ImportForceAtPoints (the imported sets resampled at MemberPoints), copies the unit
// loads that exist once (2..5, 13..15) from UnitLoadForce[0] into UnitLoadForce[1], and adds
// into CaseForce[e][c] for e < HorizontalEarthPressureCases and c < LoadCase.CaseCount:
// forces of every selected unit load and imported set divided by LoadCase.Factor[c], spring
// forces too; a case selecting something carries case code c.  Expects CaseForce cleared.
// A Factor below 1e-5 in magnitude gives zero forces (SafeDivide).
void CombineLoadCases();

// Resamples imported set i (0..2) at the member points of groups 0..3 into
// ImportForceAtPoints[i]; a group with fewer than two imported points stays zero.  Set 2
// ("柱頭せん断力") is divided by its ratio: RL on the left wall, RR on the right wall, and on
// the slabs the ratio running linearly from RL at the left wall axis to RR at the right one.
void ResampleImportSet(int i);

}  // namespace vek
