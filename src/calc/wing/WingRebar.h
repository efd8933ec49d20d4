// Main reinforcement of the wing walls: required area, automatic bar choice and the
// stresses of the chosen (or the user's) bars, for the normal case, the additional case
// (wind/collision or arbitrary load) and the NEXCO wing corner.
//
// The section is 100 cm wide and T thick.  The back (earth) face bars (BarDia1, BarPitch1)
// lie at cover D' (c1); under the NEXCO method the front face bars (BarDia2, BarPitch2) lie at
// cover D (c2).  A positive moment puts the back face in tension, a negative one the front
// face: the required area, the bars chosen, the bending stress and the shear depth all take
// the face in tension.  Guideline wings enter one cover, used for both faces, and one bar set.
// All sections use the wing's own modular ratio and allowables (WingAllow, times 100 in SI).
// Stresses are N/cm^2 or kgf/cm^2 here; the driver turns SI stresses into N/mm^2.
#pragma once

#include <functional>

#include "model/WingRecords.h"

namespace vek {

// Under the NEXCO method a negative moment puts the front face (cover D) in tension, and the
// back bars are the compression bars; every other wing section has its tension bars at the back.
inline bool WingFrontInTension(int nexco, double moment) { return nexco != 0 && moment < 0.0; }

// Spacing (mm) as stored under the input method of RebarArrange: s, or the number of bars
// per metre trunc(1000 / s) under the number-of-bars method.
int WingStoredSpacing(int s);

// The automatic bar table of the wing walls: from D13 at 125 mm (or the given diameter and
// spacing of RebarArrange when "指定する" is on), spacings falling by 25 mm, at each spacing
// the diameters up to D51, of the bars that can be placed (IsPlaceableLayer: clear distance at
// least 20 mm, the diameter and 4/3 of the aggregate).  Every choice below takes the lightest
// arrangement of that table (least area per metre; of equal areas the first in that order)
// that passes, never the first spacing that holds some diameter.

// Bar for a bare required area (cm^2 per m): the lightest arrangement of the table whose area
// exceeds the requirement.  Returns 0 (|required| < 1e-10: dia and spacing untouched; or
// chosen), -2 when nothing exceeds it: then the placeable bar of largest area (dia = spacing =
// 0 when there is none).
int ChooseWingBar(double required, int& dia, int& spacing);

// Chooses the tension-face bars of one record from its RequiredArea alone (ChooseWingBar);
// moment < 0 is the front face.  nexco: the other face gets D16 at WingStoredSpacing(300).  A
// record without a requirement keeps its back-face bars (nexco: its front face gets D16).
void ChooseWingRecordBars(WingRebarSection& rec, double moment, int nexco);

// The automatic bars of section j of wing i, normal case (additional 0) or additional case,
// where its RequiredArea asks for bars: the lightest arrangement of the table within the
// balanced area of the face in tension (WingBalancedArea, the other face's bars counted) that
// passes the section's own check, as the stress step computes it and the results tree judges
// it (the front bars D16 at 300 mm counted as compression bars under NEXCO, the allowables of
// the case, the shear stress against tau_a times Ce Cpt where those factors apply).  Where none
// passes, the lightest within the balanced area whose bending stresses pass, else the largest
// placeable arrangement within it (the lightest of the table where the balanced area lies below
// every arrangement); the stresses then show the section short.  Faces and the other face's
// bars as in ChooseWingRecordBars.  Needs WingForceResult and the required areas of the run.
void ChooseWingSectionBars(int i, int j, int additional);
// The same for the corner of wing i, case k (0 normal, 1 the wing's other load): the lightest
// arrangement within the corner's balanced area whose singly reinforced corner section passes
// sigma_ca and sigma_sa of the case (WingCaseAllowables), else the largest placeable one within
// it.
void ChooseWingCornerBars(int i, int k);

// Required areas of every existing wing's sections, additional entries and corner by the
// section formula (tension bars alone): which records ask for bars, and where the automatic
// choice and ComputeWingCheckedRequiredRebar start.  The normal case takes sigma_sa, sigma_ca; the arbitrary-load case beta times them; the wind
// entries alpha times sigma_sa,w and sigma_ca.  The corner's case 0 (earth pressure and live
// load) always takes the normal allowables, its case 1 those of the wing's other load.
void ComputeWingRequiredRebar();

// The printed required areas, once the stresses of the bars in use are known: every section,
// additional entry and corner whose required area (ComputeWingRequiredRebar) asks for bars
// gets instead the least area of the tension face (its bar layout: the same cover, the bars of
// the other face as they stand and counted where the check counts them) at which its bending
// check passes against the allowables of its verdict, rounded up to 0.01 (WingCheckNeed): a
// used area at least as large passes, one 0.01 smaller fails.  Where no area within the
// balanced area of that face (WingBalancedArea) passes, the section is short of section
// ("断面不足": compression bars or a larger section are needed), WingCalcFlags marks it
// (NeedsCompressionBars) and its RequiredArea is the area at which the steel stress alone
// passes, which no table prints.  Stresses in the calculation's units (before the driver's
// conversion).
void ComputeWingCheckedRequiredRebar();

// The balanced area (cm^2 per metre) of a section 100 cm wide checked with the wing's
// allowables: its tension bars at depth d (cm) and the bars of its other face AsC (cm^2 per
// metre) at depth dC (cm), both from the compressed face, under the axial force N (kN or tf,
// compression positive; 0 for the wing's own sections, which carry none).  The rule of the
// box's maximum-rebar check (BalancedRebarArea: equilibrium when the concrete reaches its
// ultimate strain as the tension bars yield, the compression bars at their strain within their
// yield stress) with the wing's design strength (WingAllow sigma_ck: a check takes its balanced
// area from the concrete it takes its allowables from, the culvert side wall at a wing root
// too) and the yield strength and Young's modulus of the bars (AllowStress: the wings enter no
// bar grade of their own).  Infinity where it cannot be computed (no depth, strength or yield
// strength): nothing then bounds the tension bars.
double WingBalancedArea(double d, double dC, double AsC, double N = 0.0);

// The least tension area (cm^2 per metre, a whole multiple of 0.01) at which a bending check
// passes, for a check whose stresses fall as the area grows.  excess(area) tells how far the
// check stands from passing: <= 0 passes, > 0 fails (exactly as its verdict judges the area),
// the size of a failure (the larger stress ratio less 1, WingBendingExcess) guiding the search.
// hint: an area near the answer (the section formula's), 0 for none.  The answer is bracketed
// from the hint, narrowed on the check itself and settled on the hundredth: the check passes
// at the area returned and fails 0.01 below it.  Infinity when no area up to limit (the most
// the section may take; kWingNeedLimit where nothing else bounds it) passes.
inline constexpr double kWingNeedLimit = 5000.0;  // no 1 m strip of a wing takes more
double WingCheckNeed(const std::function<double(double)>& excess, double hint, double limit = kWingNeedLimit);

// The required area of a bending check by WingCheckNeed: stresses(As, sigmaC, sigmaS) gives its
// stresses with tension area As (the calculation's units; it returns non-zero where the check
// finds none, which fails), judged against sigmaCa and sigmaSa (the verdict's units); formula
// the section formula's area (the hint).  The least area up to limit (the balanced area of the
// section) at which the check passes; where none does, needsCompressionBars is set and the
// area is the least at which the steel stress alone passes (the formula's where even that
// finds none).
double WingRequiredArea(const std::function<int(double, double&, double&)>& stresses, double sigmaCa,
                        double sigmaSa, double formula, double limit, bool& needsCompressionBars);

// How far bending stresses (the calculation's units: N/cm^2 in SI, kgf/cm^2) stand from
// allowables in the verdict's units (N/mm^2 in SI, kgf/cm^2), as WingCheckNeed reads it: the
// verdict fails where sigmaC or sigmaS, converted as the driver converts them, exceeds its
// allowable, and this is then > 0 (the larger ratio less 1); otherwise <= 0.  A stress of 0
// (sigmaC = 0 for a check of the steel alone) is not judged.
double WingBendingExcess(double sigmaC, double sigmaS, double sigmaCa, double sigmaSa);

// Automatic bar choice of every existing wing (all four sections, both cases, by
// ChooseWingSectionBars; the corner under NEXCO or when CornerCheck is on, by
// ChooseWingCornerBars).
void ChooseWingBarsAll();

// Ce of the effective depth d (m) and Cpt of the ratio As / (d b) (As cm^2, b = 100).
void SetWingShearFactors(double As, double d, double b, WingRebarSection& rec);

// Stresses of every existing wing by the guideline method, and by the NEXCO method.
void GuidelineWingStresses();
void NexcoWingStresses();

}  // namespace vek
