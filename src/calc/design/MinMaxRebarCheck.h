// Minimum and maximum reinforcement checks of the box check records (the record walks around
// calc/design/MinMaxRebar.h).  Areas mm^2, depths and heights mm, moments kN*m or tf*m.
// Both read the depths TensionDepth / CompressionDepth and the covers that the bending check
// stored, so they run after CheckBendStresses.
#pragma once

#include "model/RebarArrange.h"

namespace vek {

// Minimum reinforcement by the method of DesignCond.MinRebarCheck: 1 ultimate against
// cracking moment and the axial minimum area, 2 the area 0.002 b d; any other value skips.
// Corner diagonals take part under check-position type 1 only (their records are not used
// otherwise).
void CheckMinRebar();
void MinRebarMethod1();
void MinRebarMethod2();

// Maximum reinforcement (DesignCond.MaxRebarCheck == 1): each face's tension bars against the
// balanced area Asb of the section under its axial force, the opposite face's bars taken as
// compression bars at their depth from the compressed face.
void CheckMaxRebar();
void CheckMaxRebarAll();

// The judgements of the stored values (IsMinRebarOk, IsMaxRebarOk) are the model's result
// predicates (model/ResultPredicates.h).

}  // namespace vek
