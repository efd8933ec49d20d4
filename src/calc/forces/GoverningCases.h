// Governing load combinations of the all-combination checks, queries on sampled diagrams
// along a member, the test of the selected shear check positions and the warning list of a
// calculation.
//
// A sampled diagram is `count` points with ascending positions (m) and one value per point
// (a section force or a resisting moment, in the caller's units).  Direction 1 walks from the
// first point towards the last; direction -1 (any negative value) from the last point back,
// and then positions found are measured from the last point.
//
// Combination codes: a per-combination bending record carries e * 100 + k + 1 (earth-pressure
// case e 0..1, load combination k 0..24) in DesignCase; the shear selector stores e * 100 + k.
#pragma once

#include "model/ForceTable.h"
#include "model/SectionVocabulary.h"

namespace vek {

// --- Diagram queries ---------------------------------------------------------------------------

// Value of a sampled diagram at `distance` (m) from point `start` (clamped to 0..count-1),
// walking in `direction` (+1 towards higher indexes, -1 lower; the sign counts).
// A point within 1e-10 of the target gives its stored value exactly (distance 0: the start
// value); between two points the value is interpolated (InterpolateLinear).  offset receives
// the signed index offset from start of the nearer of the two points (the farther one on a
// tie).  A target beyond the last point in the walking direction gives 0 with offset 0, as
// does count <= 0.  A negative distance counts as 0.
double ValueAtDistance(const double* positions, const double* values, int count, int start,
                       int direction, double distance, int& offset);

// First segment, from the first point (direction 1) or from the last (direction -1), whose
// two end values lie on different sides of `target` (the test target - value > 0 differs).
// x receives the position where the segment reaches the target (for direction -1 the distance
// from the last point).  Returns 0 when found; -1 with x untouched when no segment crosses or
// count < 2.  A diagram that only touches the target from above (never below it) gives -1; one
// rising exactly to the target counts as reaching it.
int FindValueCrossing(const double* positions, const double* values, double& x, double target,
                      int count, int direction);

// First segment, scanning as FindValueCrossing, where diagramA - diagramB changes sign (the
// test of the difference > 0 differs).  x receives the position of the crossing (from the last
// point for direction -1) and y the common value there.  Returns 0 when found; -1 with x, y
// untouched when the diagrams do not cross or count < 2.
int FindDiagramIntersection(const double* positions, const double* diagramA,
                            const double* diagramB, double& x, double& y, int count,
                            int direction);

// --- Check positions ---------------------------------------------------------------------------

// Kind 0: 1 when the corner-node shear check position ("隅角部節点") of cndC is on.  Any
// other kind: 1 when any of "２ｄ位置", "ｈ／２位置" or "任意位置" is on.  Else 0.
int ShearPositionSelected(int kind);

// --- Governing combinations --------------------------------------------------------------------

// Bending: per earth-pressure case, combination and section a flag (bit 1: the negative-side
// record has M < -1e-10; bit 2: the positive-side record has M > 1e-10), and per section the
// code of the governing combination on each side.  Negative side = outer face in tension
// (CheckCornerOut, CheckExtra, CheckSpanOut), positive side = inner face (CheckCornerIn,
// CheckSpanIn).  A code 0 means no combination governs.
struct GoverningBendCases {
  int EndFlag[kEarthCaseMax][kLoadCaseMax][kEndSections];
  int CornerOut[kEndSections];  // negative side of the end sections
  int CornerIn[kEndSections];   // positive side
  int ExtraFlag[kEarthCaseMax][kLoadCaseMax][kExtraPositions];
  int Extra[kExtraPositions];
  int SpanFlag[kEarthCaseMax][kLoadCaseMax][kSpanSections];
  int SpanOut[kSpanSections];
  int SpanIn[kSpanSections];
};
// The code table as the bending check names it.
using BendCaseCodes = GoverningBendCases;

// Reads the per-combination records CaseCheckCornerOut/In, CaseCheckExtra (only when the
// bending check positions are the haunch ends plus the diagonals) and CaseCheckSpanOut/In of
// the existing sections over the combinations and earth-pressure cases in use.  On each side
// the governing record is the first with the largest ratio max(sigma_c / sigma_ca,
// sigma_s / sigma_sa) (SafeDivide); a record whose stresses could not be computed counts as
// the largest.  While no ratio above 1e-10 has been seen, the record with the most negative
// (positive side: most positive) moment governs.  Flags are or-ed in and codes of sections
// without a moment are left as they are: the caller clears the record.  Returns 0.
int FindGoverningBendCases(GoverningBendCases& result);

// Shear: per end section and position kind (0 corner node, 1 the 2d / h/2 / arbitrary
// position) a found flag and the code e * 100 + k of the governing combination.
struct GoverningShearCases {
  int Found[kEndSections][2];
  int Code[kEndSections][2];
};

// Clears the result, then for every existing end section and each selected position kind
// (ShearPositionSelected) reads CaseShearResult over the earth-pressure cases (outer) and
// combinations in use: a slot with an effective depth above 1e-10 sets the found flag, and the
// combination with the largest ratio shear stress / allowable (SafeDivide; a stress with no
// allowable counts as the largest) governs, a later one winning on ratios equal within 1e-10.
// Returns 0.
int FindGoverningShearCases(GoverningShearCases& result);

// --- Warnings of a calculation --------------------------------------------------------------

// Codes of the current calculation (code 50: no bar arrangement found); not shown to the user.
constexpr int kCalcWarningMax = 100;
struct CalcWarningRecord {
  int Count;
  int Code[kCalcWarningMax];
};
extern CalcWarningRecord CalcWarnings;
// Empties the list.
void ClearCalcWarnings();
// A negative code empties the list and returns 0.  Otherwise appends the code and returns its
// index, or returns -1 without storing it when the list already holds kCalcWarningMax codes.
int AddCalcWarning(int code);

}  // namespace vek
