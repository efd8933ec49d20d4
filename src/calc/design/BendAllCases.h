// Bending check over every load combination: design forces, required area and stresses of
// every combination and earth-pressure case in per-combination records, then each main record
// takes the combination with the largest ratio of stress to allowable.
#pragma once

#include "calc/design/CheckSupport.h"
#include "model/ForceTable.h"
#include "model/RebarArrange.h"

namespace vek {

// [earth-pressure case][load combination][section].
extern CheckSection CaseCheckCornerOut[kEarthCaseMax][kLoadCaseMax][kEndSections];
extern CheckSection CaseCheckCornerIn[kEarthCaseMax][kLoadCaseMax][kEndSections];
extern CheckSection CaseCheckExtra[kEarthCaseMax][kLoadCaseMax][kExtraPositions];
extern CheckSection CaseCheckSpanOut[kEarthCaseMax][kLoadCaseMax][kSpanSections];
extern CheckSection CaseCheckSpanIn[kEarthCaseMax][kLoadCaseMax][kSpanSections];

// The code table of the governing combinations (BendCaseCodes) and its search
// (FindGoverningBendCases) are in calc/forces/GoverningCases.h.

// The records of one combination.
CheckRecordSet CaseCheckRecords(int earthCase, int combination);

// Runs the whole check: CaseDesignForces, CopyBarsToCaseRecords, required area and stresses
// of each combination in use, FindGoverningBendCases, TakeGoverningBendResults.
void CheckBendAllCombinations();
// The stresses of every combination again with the bars now in use, on the design forces of
// the last CheckBendAllCombinations, and the governing combinations taken anew (the
// automatic design's rounds; the required areas of the combinations are not worked out).
void RecheckBendAllCombinations();
void CaseDesignForces();
void CopyBarsToCaseRecords();
void CaseRequiredRebar(int earthCase, int combination);
void CaseBendStresses(int earthCase, int combination);
// Copies each governing per-combination record into its main record (CopyBendResult): the
// negative-side codes into CheckCornerOut, CheckExtra and CheckSpanOut, the positive-side
// codes into CheckCornerIn and CheckSpanIn; records without a governing code keep their
// envelope results.
void TakeGoverningBendResults(const BendCaseCodes& codes);
// Design forces, stresses and allowables, design case, required area, status bits (but
// the automatic design's findings, kAutoDesignFindings, which stay), bars of both layers, depths, height and covers; the axial pair, AllowSteelCompression and the minimum- and
// maximum-rebar fields stay.
void CopyBendResult(CheckSection& to, const CheckSection& from);

}  // namespace vek
