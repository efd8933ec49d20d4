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

#include "model/WingRecords.h"

namespace vek {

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
// where its RequiredArea asks for bars: the lightest arrangement of the table that passes the
// section's own check, as the stress step computes it and the results tree judges it (the
// front bars D16 at 300 mm counted as compression bars under NEXCO, the allowables of the
// case, the shear stress against tau_a times Ce Cpt where those factors apply).  Where none
// passes, the lightest whose bending stresses pass, else the largest placeable arrangement;
// the stresses then show the section short.  Faces and the other face's bars as in
// ChooseWingRecordBars.  Needs WingForceResult and the required areas of the run.
void ChooseWingSectionBars(int i, int j, int additional);
// The same for the corner of wing i, case k (0 normal, 1 the wing's other load): the lightest
// arrangement whose singly reinforced corner section passes sigma_ca and sigma_sa of the case
// (WingCaseAllowables), else the largest placeable one.
void ChooseWingCornerBars(int i, int k);

// Required areas of every existing wing's sections, additional entries and corner.  The
// normal case takes sigma_sa, sigma_ca; the arbitrary-load case beta times them; the wind
// entries alpha times sigma_sa,w and sigma_ca.  The corner's case 0 (earth pressure and live
// load) always takes the normal allowables, its case 1 those of the wing's other load.
void ComputeWingRequiredRebar();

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
