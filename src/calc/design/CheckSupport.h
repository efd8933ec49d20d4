// Shared helpers of the box member checks: bar areas of the check records, the stress factor
// of the unit system, the member points of the check sections, interpolation along a member
// diagram, the warning list of a calculation and the result arrays that the checks fill.
//
// The frame analysis (calc/frame) owns the member points (MemberPoints) and the envelopes;
// the map from check sections to member points is derived here from MemberPoints, so the
// checks do not depend on how the frame driver numbers its points.  CheckEarthCaseCount and
// the ground reaction (calc/frame/LoadResultsB.h) are the inputs that the frame driver sets
// before the foundation checks.
//
// Units: lengths m unless stated; bar areas cm^2 per metre; covers mm in RebarArrange.
#pragma once

#include "calc/frame/BoxGeometry.h"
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
// (calc/frame/BoxGeometry.h: EndSectionPointIndex, SpanPointRange).
// Number of points of member group g, within 0..kMemberPointMax.
int MemberPointCount(int g);

// Value of a sampled member diagram at `distance` (m, >= 0) from point `start`, walking in
// `direction` (+1 towards higher indexes, -1 lower), linearly interpolated between the two
// points around it.  offset receives the index offset (signed) of the nearer point.  A
// distance beyond the last point in that direction takes the last point's value.  0 with
// offset 0 when count <= 0.
double ValueAtDistance(const double* positions, const double* values, int count, int start,
                       int direction, double distance, int& offset);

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

// Warnings of a calculation (code 50: no bar arrangement found); not shown to the user.
constexpr int kCalcWarningMax = 64;
struct CalcWarningRecord {
  int Count;
  int Code[kCalcWarningMax];
};
extern CalcWarningRecord CalcWarnings;
void ClearCalcWarnings();
// Appends code; a full list keeps its first kCalcWarningMax codes.
void AddCalcWarning(int code);


}  // namespace vek

namespace vek {

// Bits of CheckSection::Status written by the checks (the record has no fields of its own for
// these findings).  A set bit means the record's section is not adequate as designed, whatever
// its stored stresses say.
enum CheckStatusBits : int {
  // Required rebar: the compression zone cannot stay within sigma_ca with tension bars alone;
  // compression bars are needed (RequiredArea holds the steel criterion only).
  kStatusNeedsCompressionBars = 1,
  // Required rebar: axial tension between the bar layers; both faces are in tension (the
  // opposite face's record was raised to the area it needs).
  kStatusFullyTensioned = 2,
  // Bending check: the section stresses could not be computed (bending or axial tension
  // without tension bars, or a tension force no bar layout of the section can carry).
  kStatusStressNotComputable = 4,
};

}  // namespace vek
