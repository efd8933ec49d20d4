// The automatic design closed on the checks it will be judged by.  The first choice of bars
// comes from the required areas of the section formula (tension bars alone); the checks then
// count what that formula does not: the bars of the other face, the clear-cover rule, every
// load combination under the all-combination bending check and the minimum-rebar rule.  A
// shared choice whose faces fail steps to the lightest arrangement of the bar table above the
// area its check needs, until every face passes or nothing within the balanced area is left;
// then each choice takes the lightest arrangement of its table that passes every check of
// every face it serves, so the result does not depend on where the search started.  A face
// that still fails has no arrangement of its table within the balanced area that passes: it
// is marked kStatusNoArrangement and keeps the largest such arrangement (never no bars).
//
// Units: areas cm^2 per metre, forces and moments of the design (kN, kN*m or tf, tf*m).
#pragma once

#include "calc/design/BendingCheck.h"
#include "calc/design/RequiredRebarCheck.h"

namespace vek {

// The layer-1 plus layer-2 area (cm^2 per metre) at which the bending check of ref passes
// with the bars of rs otherwise as they stand (the other face's bars, layer 2, the clear-cover
// rule of the face's set-1 diameter), found by bisection on the layer-1 area, rounded up to
// 0.01 so that a used area at least as large passes.  Not Checked where the check computes
// nothing (a face without a moment of its sign).  Insufficient, and Area infinite, when no
// area passes; Insufficient also when the area passes the face's balanced area.
// The search starts at hint (an area near the answer, cm^2 per metre; 0 for none); the
// answer, the least area of the printed 0.01 that passes, does not depend on it.
FaceNeed BendCheckNeed(const CheckRecordSet& rs, BendRef ref, double hint = 0.0);

// The balanced area (cm^2 per metre) of the record of ref with the bars of rs: the smaller of
// the maximum-rebar check's (its axial force, MaxRebarAxialForce) and that under the design
// case's own axial force, the other face's bars as compression bars.
double BendBalancedArea(const CheckRecordSet& rs, BendRef ref);

// The automatic design from the formula's required areas (ArrangeRebarAutomatically): steps
// every shared choice of the main records whose checks fail (bending under the options in
// force, the minimum rebar when it is checked) to the lightest arrangement of the table above
// its need, a choice given up asked again whenever another has changed; then gives each
// choice the lightest arrangement of its table that passes every check of every face it
// serves and leaves the faces around it passing (where the group fails, the lightest that
// passes of the whole table); runs the checks itself.  Faces left failing get
// kStatusNoArrangement and warning 50 (once per choice).  Returns the number of such choices.
// The records are left with the bending checks (all-combination one included), the
// minimum-rebar check and the required areas (ComputeCheckedRequiredRebar) of the bars chosen.
int CloseDesignOnChecks();

// The printed required area of every main record: what its check needs with the bars in use
// (BendCheckNeed; under the all-combination check the largest over every combination that
// loads the face, so that a used area at least as large passes whichever governs), with the
// ratio rule and the raise of an axial tension between the layers; kStatusNeedsCompressionBars
// where the check cannot pass within the balanced area.  Runs after the bending checks (and
// the all-combination check, whose records it reads).
void ComputeCheckedRequiredRebar();

}  // namespace vek
