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

// Judgements of the stored values.  Method 1: TensionUsedArea >= 500, CheckedArea >=
// AxialMinArea and (Mu >= Mc or 1.7 M <= Mc); method 2: TensionUsedArea >= CheckedArea;
// a record without a method passes.
int IsMinRebarRecordOk(const CheckSection& r);
// 1 when every existing record passes or the check is off.
int IsMinRebarOk();
// 1 when MaxRebarOk is set at every existing end and mid-span record, or the check is off.
int IsMaxRebarOk();

}  // namespace vek
