// The calculation driver: the single entry point of the box calculation and of the
// longitudinal analysis.  It makes its temporary input adjustments (concrete modulus x 10^6 to
// kN/m^2 or tf/m^2, expansion coefficient x 10^-6, near-zero arbitrary-load intensities raised
// to 1e-10, counter-clockwise member moments ("左廻り", direction 5) negated so that every member
// moment reaches the loads clockwise positive, an outer water level at the top-slab axis lowered
// by 0.00001, the inner covers of the middle-wall spans set to the outer ones), runs the work
// of the mode, and undoes every adjustment when it returns, whatever happened.
//
// Work files: "frame.in" and "frame.out" in WorkFolder().
#pragma once

#include "model/RebarArrange.h"

namespace vek {

enum CalcMode {
  CalcFullAutoRebar = 0,     // full box calculation; the automatic bars stay
  CalcFullUserRebar = 1,     // full box calculation; the user's bars are put back before the checks
  RestoreAutoEndRebar = 2,   // last automatic bars back into the end and extra sections
  RestoreAutoSpanRebar = 3,  // last automatic bars back into the mid-span sections
  CalcStressesOnly = 4,      // bending stresses and anchorage with the current bars
  CalcLongitudinal = 5,      // longitudinal analysis
};

// Result of RunBoxCalculation besides the codes of the solver (911..916), the preparation
// (917) and the load generators (918 and up, and the spreading codes 10..12).
constexpr int CalcOk = 0;
constexpr int CalcInputNotWritten = 901;   // "frame.in" could not be written
constexpr int CalcResultsNotRead = 902;    // "frame.out" missing or short
constexpr int CalcModeInvalid = 903;
constexpr int CalcNoAutoRebar = 904;       // modes 2, 3 before any automatic arrangement

// Runs the calculation of calcMode.  Returns CalcOk, or the code of the step that failed;
// the run then stops at that step, CalcFailureMessage() holds a message for the user, and the
// result flag of the mode (BoxResultsValid for modes 0 and 1, LongitudinalResultsValid for
// mode 5) is left clear; after a failed full run the check sections hold the bars of before
// the run.  The caller sets the flag only when CalcOk is returned.  Modes 2, 3 and 4 neither
// write the work files nor clear results; mode 5 clears only the longitudinal results.
int RunBoxCalculation(int calcMode);

// The message of the last failed run (CP932), empty after a run that succeeded.
const char* CalcFailureMessage();

// The message for a result code of the calculation (CP932); a generic one for unknown codes.
const char* CalcResultText(int code);

// Bar choices of every check section and of CheckBarSetA / CheckBarSetB.
struct RebarSetRecord {
  int CornerOut[kEndSections][8];
  int CornerIn[kEndSections][8];
  int SpanOut[kSpanSections][8];
  int SpanIn[kSpanSections][8];
  int Extra[kExtraPositions][8];
  int BarSetA[kExtraPositions][2];
  int BarSetB[kExtraPositions][2];
  // The automatic set only: the design's findings on the record when it was saved
  // (kAutoDesignFindings: no arrangement that passes, crushed by its axial force).
  int ShortfallCornerOut[kEndSections];
  int ShortfallCornerIn[kEndSections];
  int ShortfallSpanOut[kSpanSections];
  int ShortfallSpanIn[kSpanSections];
  int ShortfallExtra[kExtraPositions];
};
extern RebarSetRecord UserRebarSet;
extern RebarSetRecord AutoRebarSet;

void SaveUserRebar();
void SaveAutoRebar();
// which 0 or 2: end sections, extra positions and the two bar sets; 0 or 3: mid-span sections.
// Modes 2 and 3 refuse to restore before SaveAutoRebar has run in this process (the user's
// bars would be replaced by an empty set).
void RestoreUserRebar(int which);
void RestoreAutoRebar(int which);
// The design's findings (kAutoDesignFindings) on every main record whose bars are still those
// of the last automatic design; cleared on every other record (bars the user entered or
// changed are checked as they stand, without the design's finding).
void MarkAutoDesignShortfalls();

}  // namespace vek
