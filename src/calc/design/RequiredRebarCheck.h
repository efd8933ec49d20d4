// Required main-bar area of every box check record from its design forces (the record walk
// around the section formula of calc/design/RequiredRebar.h).
//
// Units: design forces kN*m, kN (SI) or tf*m, tf; heights and covers cm; allowables taken from
// AllowStress times F (100 in SI, N/mm^2 -> N/cm^2); areas cm^2 per metre.
#pragma once

#include "calc/design/CheckSupport.h"
#include "calc/design/SectionStress.h"
#include "model/RebarArrange.h"

namespace vek {

// Fills RequiredArea of every existing end-section and mid-span record (both faces) and,
// under check-position type 1, of the four corner diagonals.  Each face needs at least the
// member's ratio As'/As times the other face's need.  Also sets or clears the bits
// kStatusNeedsCompressionBars and kStatusFullyTensioned of Status; a face whose axial tension
// puts both faces in tension raises the opposite face's RequiredArea to the area it needs.
void ComputeRequiredRebar();
// The same rules on the records of rs (the per-combination records of the all-combination
// bending check).
void ComputeRequiredRebarFor(const CheckRecordSet& rs);

// Ratio As'/As of member group g from cndC (RatioMode 0: 0, 1: 1, 2: RatioM[g]), >= 0.
double MemberRebarRatio(int group);

// Records the findings of one face in the record's Status bits.
void MarkRequiredRebarStatus(CheckSection& record, const RequiredRebarResult& r);

}  // namespace vek
