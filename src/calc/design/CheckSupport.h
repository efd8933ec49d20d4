// Shared helpers of the box member checks: bar areas of the check records, the stress factor
// of the unit system, the member points of the check sections and the counts of the run.
// The diagram queries and the warning list come with calc/forces/GoverningCases.h.
//
// The frame analysis (calc/box, calc/forces) owns the member points (MemberPoints) and the envelopes;
// the map from check sections to member points is derived here from MemberPoints, so the
// checks do not depend on how the frame driver numbers its points.  CheckEarthCaseCount and
// the ground reaction (calc/loads/LiveLoadReactionResults.h) are the inputs that the frame driver sets
// before the foundation checks.
//
// Units: lengths m unless stated; bar areas cm^2 per metre; covers mm in RebarArrange.
#pragma once

#include "calc/box/BoxGeometry.h"
#include "calc/forces/GoverningCases.h"
#include "model/RebarTable.h"

#include "model/ForceTable.h"
#include "model/RebarArrange.h"

namespace vek {

// --- Bars -----------------------------------------------------------------------------------

// Bar areas, anchorage lengths and bend radii are the model's (model/RebarTable.h).
// Layer 1 + layer 2.
double UsedRebarArea(const CheckSection& r);

// --- Record sets -----------------------------------------------------------------------------

// The check records of one calculation: the main records, or those of one load combination
// of the all-combination checks.  Arrays of kEndSections, kSpanSections and kExtraPositions.
struct CheckRecordSet {
  CheckSection* CornerOut;
  CheckSection* CornerIn;
  CheckSection* SpanOut;
  CheckSection* SpanIn;
  CheckSection* Extra;
};
// CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn, CheckExtra.
CheckRecordSet MainCheckRecords();

// Calls f on every record of rs: each end section's outer then inner face, each span section's
// outer then inner face, then the extra positions.
template <class F>
void ForEachRecord(const CheckRecordSet& rs, F&& f) {
  for (int s = 0; s < kEndSections; ++s) {
    f(rs.CornerOut[s]);
    f(rs.CornerIn[s]);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    f(rs.SpanOut[i]);
    f(rs.SpanIn[i]);
  }
  for (int k = 0; k < kExtraPositions; ++k) f(rs.Extra[k]);
}

// --- Units and sections ---------------------------------------------------------------------

// F = 100 in SI (allowables N/mm^2 -> N/cm^2 for the section routines), 1 conventional.
double StressFactor();
// Member thickness (m) at end section s / mid-span section i; 0 outside the tables.
double EndThickness(int s);
double SpanThickness(int i);
// Haunch leg across (depth) / along the member at end section s (m).
double EndHaunchAcross(int s);
double EndHaunchAlong(int s);
// Member group 0..5 of end section s / span i; 0 outside the tables.
int EndGroup(int s);
int SpanGroup(int i);
// Per-member allowables of AllowStress (per member when PerMember is 1, else the common
// value): bending tension, tension for lap splices and anchorage, bar compression.
double MemberSigmaSa(int group);
double MemberSigmaSaLap(int group);
double MemberSigmaSaComp(int group);

// --- Member points of the check sections ------------------------------------------------------

// The member points of the check sections come from the frame's tables
// (calc/box/BoxGeometry.h: EndSectionPointIndex, SpanPointRange).
// Number of points of member group g, within 0..kMemberPointMax.
int MemberPointCount(int g);

// ValueAtDistance, the diagram query the checks use along a member, is in
// calc/forces/GoverningCases.h.

// --- Calculation -------------------------------------------------------------------------------

// Number of horizontal earth-pressure cases (1 or 2) of the current calculation; set by the
// frame driver before the checks (CheckEarthCaseCount() clamps it).
extern int EarthCaseCountOfRun;
int CheckEarthCaseCount();
// Number of load cases in use, LoadCase.CaseCount within 0..25.
int CheckLoadCaseCount();
// Allowable increase factor of a stored design-case code (c + 1, plus 100 for the second
// earth-pressure case): LoadCase.Factor of case c; 1.0 for a code without a valid case (0,
// or a case beyond the table) or a factor <= 0.
double CaseIncreaseFactor(int designCase);

// The warning list of a calculation (AddCalcWarning, ClearCalcWarnings) is in
// calc/forces/GoverningCases.h.

}  // namespace vek

namespace vek {

// The bits of CheckSection::Status that the checks write are in model/RebarArrange.h.

}  // namespace vek
