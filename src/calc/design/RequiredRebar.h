// Required main reinforcement of a check section from its design forces: the per-section
// formula under the box's record walk (ComputeRequiredRebar reads the records and calls
// these). Units as in SectionStress.h: M in tf*m or kN*m, N in tf or kN (positive
// compression), lengths in cm, allowables in kgf/cm^2 or N/cm^2, areas cm^2 per 1 m width.
#pragma once

#include <limits>

#include "calc/design/SectionStress.h"

namespace vek {

// Required areas of the outer face (tension under negative moments, bars at cover1) and the
// inner face (positive moments, bars at cover2) of one section.
struct FaceRequirements {
  RequiredRebarResult Out;  // Area already raised to ratio * inner requirement
  RequiredRebarResult In;   // Area already raised to ratio * outer requirement
};

// Section height (cm) for the required area of a member-end section: t + haunch/3 when the
// "one third of the haunch" switch is 1, the check positions are the member ends (type 0)
// and rigid zones are off; otherwise t. t and haunch (leg across the member) in m.
// Under check-position type 2 with the switch on the caller uses the haunch-effective height
// of the arbitrary position instead.
double EndSectionRequiredHeight(double t, double haunch, int haunchThirdSwitch,
                                int positionType, int rigidZones);

// Cover (cm) from a layer-1 cover in mm plus the extra haunch cover (cm), which is added
// only when both are > 1e-10.
double RequiredRebarCover(double coverMm, double extra);

// Both faces of one section: each face's RequiredRebarDetail with its own forces, then
// with k = ratio As'/As of the member (>= 0) each face needs at least k times the other:
// Out = max(A_out, k A_in), In = max(A_in, k A_out).  balancedOut / balancedIn: the
// balanced area of each face (RequiredRebarDetail's limit), none when not given.
FaceRequirements RequiredRebarForFaces(double Mout, double Nout, double Min, double Nin,
                                       double cover1, double cover2, double h, double sigmaSa,
                                       double sigmaCa, double n, double ratio,
                                       double balancedOut = std::numeric_limits<double>::infinity(),
                                       double balancedIn = std::numeric_limits<double>::infinity());

}  // namespace vek
