/*
 * Runs the box bending check once per earth-pressure case and load combination, each in its own
 * copy of the check records, and then gives each main record the result of its governing
 * combination. CaseCheckRecords turns an index pair into a CheckRecordSet of pointers into the
 * five global per-combination arrays. The shared moment, rebar and stress routines therefore write
 * straight into those arrays. A full run has a fixed order: clear and fill the design forces, copy
 * the main records' bars in, compute areas and stresses, and only then search for and take the
 * governing combinations.
 */
#include "calc/design/BendAllCases.h"

#include <algorithm>
#include <cstring>

#include "calc/design/BendingCheck.h"
#include "calc/design/DesignForces.h"
#include "calc/design/RequiredRebarCheck.h"
#include "model/SectionVocabulary.h"

namespace vek {

// CaseDesignForces zeroes these arrays as a whole. Between full runs they keep the design forces,
// bars and stresses that RecheckBendAllCombinations reuses.
CheckSection CaseCheckCornerOut[kEarthCaseMax][kLoadCaseMax][kEndSections];
CheckSection CaseCheckCornerIn[kEarthCaseMax][kLoadCaseMax][kEndSections];
CheckSection CaseCheckExtra[kEarthCaseMax][kLoadCaseMax][kExtraPositions];
CheckSection CaseCheckSpanOut[kEarthCaseMax][kLoadCaseMax][kSpanSections];
CheckSection CaseCheckSpanIn[kEarthCaseMax][kLoadCaseMax][kSpanSections];

namespace {

// Copies only the bar layout: both entries of each diameter and pitch array, for layer 1 and layer
// 2. Forces, stresses and Status are left as they are.
void CopyBars(const CheckSection& from, CheckSection& to) {
  std::copy(from.BarDia, from.BarDia + 2, to.BarDia);
  std::copy(from.BarPitch, from.BarPitch + 2, to.BarPitch);
  std::copy(from.BarDia2, from.BarDia2 + 2, to.BarDia2);
  std::copy(from.BarPitch2, from.BarPitch2 + 2, to.BarPitch2);
}

using Pick = const CheckSection& (*)(const CheckRecordSet&, int);

const CheckSection& PickCornerOut(const CheckRecordSet& rs, int i) { return rs.CornerOut[i]; }
const CheckSection& PickCornerIn(const CheckRecordSet& rs, int i) { return rs.CornerIn[i]; }
const CheckSection& PickExtra(const CheckRecordSet& rs, int i) { return rs.Extra[i]; }
const CheckSection& PickSpanOut(const CheckRecordSet& rs, int i) { return rs.SpanOut[i]; }
const CheckSection& PickSpanIn(const CheckRecordSet& rs, int i) { return rs.SpanIn[i]; }

// Decodes a governing code as earth case * 100 + combination + 1 and copies that combination's
// record into main. Example: code 103 gives e = 1 (clamped to kEarthCaseMax - 1) and remainder 3
// gives c = 2. A remainder of 0 or 1 gives c = 0. A code of 0 or below leaves main untouched.
void Take(CheckSection& main, int code, Pick pick, int index) {
  if (code <= 0) return;
  const int e = std::clamp(code / 100, 0, kEarthCaseMax - 1);
  const int c = code % 100 < 2 ? 0 : std::min(code % 100 - 1, kLoadCaseMax - 1);
  CopyBendResult(main, pick(CaseCheckRecords(e, c), index));
}


}  // namespace

// Out-of-range indices are clamped, not rejected, so any pair gives a usable set. The pointers
// alias the global arrays, so a write through the set changes them.
CheckRecordSet CaseCheckRecords(int e, int c) {
  e = std::clamp(e, 0, kEarthCaseMax - 1);
  c = std::clamp(c, 0, kLoadCaseMax - 1);
  return {CaseCheckCornerOut[e][c], CaseCheckCornerIn[e][c], CaseCheckSpanOut[e][c],
          CaseCheckSpanIn[e][c], CaseCheckExtra[e][c]};
}

// The memset wipes every combination's bars as well as its forces, so CopyBarsToCaseRecords must
// run after this. Only combinations in use get a CaseMomentPass, with the code e * 100 + c; the
// others stay zero.
void CaseDesignForces() {
  std::memset(CaseCheckCornerOut, 0, sizeof CaseCheckCornerOut);
  std::memset(CaseCheckCornerIn, 0, sizeof CaseCheckCornerIn);
  std::memset(CaseCheckExtra, 0, sizeof CaseCheckExtra);
  std::memset(CaseCheckSpanOut, 0, sizeof CaseCheckSpanOut);
  std::memset(CaseCheckSpanIn, 0, sizeof CaseCheckSpanIn);
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c)
      CaseMomentPass(CaseForce[e][c], e * 100 + c, CaseCheckRecords(e, c));
}

// Fills every combination slot, not only those in use, from the current main records. Later stress
// checks therefore see the bars the main records hold at the time of this call.
void CopyBarsToCaseRecords() {
  for (int e = 0; e < kEarthCaseMax; ++e)
    for (int c = 0; c < kLoadCaseMax; ++c) {
      const CheckRecordSet rs = CaseCheckRecords(e, c);
      for (int s = 0; s < kEndSections; ++s) {
        CopyBars(CheckCornerOut[s], rs.CornerOut[s]);
        CopyBars(CheckCornerIn[s], rs.CornerIn[s]);
      }
      for (int k = 0; k < kExtraPositions; ++k) CopyBars(CheckExtra[k], rs.Extra[k]);
      for (int i = 0; i < kSpanSections; ++i) {
        CopyBars(CheckSpanOut[i], rs.SpanOut[i]);
        CopyBars(CheckSpanIn[i], rs.SpanIn[i]);
      }
    }
}

void CaseRequiredRebar(int e, int c) { ComputeRequiredRebarFor(CaseCheckRecords(e, c)); }
void CaseBendStresses(int e, int c) { CheckBendStressesFor(CaseCheckRecords(e, c)); }

// The outer-face records and the extra positions take the codes chosen for them, and the
// inner-face records take theirs. Take skips a code of zero or below, so such a record keeps what
// the main check put in it.
void TakeGoverningBendResults(const BendCaseCodes& codes) {
  for (int s = 0; s < kEndSections; ++s) {
    Take(CheckCornerOut[s], codes.CornerOut[s], PickCornerOut, s);
    Take(CheckCornerIn[s], codes.CornerIn[s], PickCornerIn, s);
  }
  for (int k = 0; k < kExtraPositions; ++k) Take(CheckExtra[k], codes.Extra[k], PickExtra, k);
  for (int i = 0; i < kSpanSections; ++i) {
    Take(CheckSpanOut[i], codes.SpanOut[i], PickSpanOut, i);
    Take(CheckSpanIn[i], codes.SpanIn[i], PickSpanIn, i);
  }
}

void CopyBendResult(CheckSection& to, const CheckSection& from) {
  to.DesignMoment = from.DesignMoment;
  to.DesignAxialForce = from.DesignAxialForce;
  to.DesignShear = from.DesignShear;
  to.NeutralAxis = from.NeutralAxis;
  to.ConcreteStress = from.ConcreteStress;
  to.AllowConcreteStress = from.AllowConcreteStress;
  to.SteelStress = from.SteelStress;
  to.AllowSteelStress = from.AllowSteelStress;
  to.DesignCase = from.DesignCase;
  to.RequiredArea = from.RequiredArea;
  // The automatic design's finding belongs to the bars, not to a combination.
  to.Status = (from.Status & ~kAutoDesignFindings) | (to.Status & kAutoDesignFindings);
  CopyBars(from, to);
  to.TensionDepth = from.TensionDepth;
  to.CompressionDepth = from.CompressionDepth;
  to.SectionHeight = from.SectionHeight;
  // Both cover layers of both faces are copied. The main record then shows the covers that the
  // governing combination's check used, including any clear-cover addition.
  for (int k = 0; k < 2; ++k) {
    to.InnerCovers[k] = from.InnerCovers[k];
    to.OuterCovers[k] = from.OuterCovers[k];
  }
}

// The order matters. CaseDesignForces zeroes the records, so bars copied before it would be lost.
// FindGoverningBendCases needs the stresses of every combination already in place.
void CheckBendAllCombinations() {
  CaseDesignForces();
  CopyBarsToCaseRecords();
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) {
      CaseRequiredRebar(e, c);
      CaseBendStresses(e, c);
    }
  GoverningBendCases codes{};
  FindGoverningBendCases(codes);
  TakeGoverningBendResults(codes);
}

// Skips CaseDesignForces, so the records keep the design forces and required areas of the last
// full run. Called before any full run, it checks the zero-initialised forces.
void RecheckBendAllCombinations() {
  CopyBarsToCaseRecords();
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) CaseBendStresses(e, c);
  GoverningBendCases codes{};
  FindGoverningBendCases(codes);
  TakeGoverningBendResults(codes);
}

}  // namespace vek
