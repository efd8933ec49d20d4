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

// Governing code (earth case * 100 + combination index + 1) of every main record; 0 when no
// combination gave the record a stress.
struct BendCaseCodes {
  int CornerOut[kEndSections], CornerIn[kEndSections], Extra[kExtraPositions];
  int SpanOut[kSpanSections], SpanIn[kSpanSections];
};

// The records of one combination.
CheckRecordSet CaseCheckRecords(int earthCase, int combination);

// Runs the whole check: CaseDesignForces, CopyBarsToCaseRecords, required area and stresses
// of each combination in use, FindGoverningBendCases, TakeGoverningBendResults.
void CheckBendAllCombinations();
void CaseDesignForces();
void CopyBarsToCaseRecords();
void CaseRequiredRebar(int earthCase, int combination);
void CaseBendStresses(int earthCase, int combination);
// Largest ratio max(sigma_c / sigma_ca, sigma_s / sigma_sa) of each record over the
// combinations in use; a record whose stresses could not be computed counts as the largest.
void FindGoverningBendCases(BendCaseCodes& codes);
// Copies each governing per-combination record into its main record (CopyBendResult);
// records without a governing code keep their envelope results.
void TakeGoverningBendResults(const BendCaseCodes& codes);
// Design forces, stresses and allowables, design case, required area, bars of both layers,
// depths, height and covers; the axial pair, AllowSteelCompression and the minimum- and
// maximum-rebar fields stay.
void CopyBendResult(CheckSection& to, const CheckSection& from);

}  // namespace vek
