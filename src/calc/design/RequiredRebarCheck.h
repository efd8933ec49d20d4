// Required main-bar area of every box check record from its design forces (the record walk
// around the section formula of calc/design/RequiredRebar.h).
//
// Units: design forces kN*m, kN (SI) or tf*m, tf; heights and covers cm; allowables taken from
// AllowStress times F (100 in SI, N/mm^2 -> N/cm^2); areas cm^2 per metre.
#pragma once

#include "calc/design/BendingCheck.h"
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

// What a face's own check needs with the bars in use: Checked when the check is made at all
// (the face carries a moment of its sign; a diagonal always), Area the layer-1 plus layer-2
// area (cm^2 per metre) at which it passes (infinity when no area does), Insufficient when no
// area within the balanced area passes (compression bars or a larger section are needed).
struct FaceNeed {
  bool Checked;
  double Area;
  bool Insufficient;
};
// hint: an area near the answer (the formula's), where the search starts; 0 for none.
using FaceNeedFn = FaceNeed (*)(const CheckRecordSet& rs, BendRef ref, double hint);

// The same rules on the records of rs (the per-combination records of the all-combination
// bending check).  With `need`, each face whose check is made requires the area `need` gives
// (infinite areas keep the formula's) and is marked kStatusNeedsCompressionBars by its
// Insufficient; the ratio rule and the raise of an axial tension between the layers apply
// on top.  A balanced area limits the formula's areas either way.
void ComputeRequiredRebarFor(const CheckRecordSet& rs, FaceNeedFn need = nullptr);

// Ratio As'/As of member group g from cndC (RatioMode 0: 0, 1: 1, 2: RatioM[g]), >= 0.
double MemberRebarRatio(int group);

// Records the findings of one face in the record's Status bits.
void MarkRequiredRebarStatus(CheckSection& record, const RequiredRebarResult& r);

}  // namespace vek
