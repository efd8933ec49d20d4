// Live load on the embankment behind a NEXCO wing.  Each wheel (contact 0.2 m along the wing,
// 0.5 m across) spreads its load T downward at the angle theta; at depth y it is spread over
// (0.2 + 2 y tan theta)(0.5 + 2 y tan theta) and pushes on the wing with K = tan^2(pi/4 - phi/2)
// over the part of its spread length that meets the wing.  A wheel line is integrated over
// the depth in ten strips (left end of each strip):
//   S_L = sum P_L B dy,  M_L = sum P_L B Lx dy,  P_L = T K / A.
// Depths y are measured from the embankment top (D above the wing top); lengths m, forces kN
// or tf, totals over the wing height.  Up to three vehicles of two wheel lines stand side by
// side (lines at 0, 1.75, 2.75, 4.5, 5.5, 7.25 m from the first); the TT-43 vehicle (kind 1)
// has a second axle WheelGap behind the first.
#pragma once

#include "calc/wing/WingResults.h"

namespace vek {

// Loaded width B along wing i at depth y of a wheel at pos (distance from the root) and the
// lever arm Lx from the section at x to the middle of that width.  The load acts only between
// the section and the end of the wing at that depth (no wing above the wing top or below its
// bottom); B = 0 when nothing meets the wing.
void WheelPressureWidth(int i, double pos, double x, double y, double theta, double& B,
                        double& Lx);

// Forces of wheel slot k (even: first axle of wheel line k/2) at the section at distance x,
// the spread first meeting the wing plane at depth y1; H the depth of the wing bottom.  Every
// line stands at the section except the first (k = 0), which is moved towards the tip in
// steps of 0.1 m while its moment grows; the largest moment found is kept with its shear and
// its position (WheelPosition, from the section).  Writes Depth[k/2] = y1 - D, Moment[k],
// Shear[k] and, for kind 1, the second axle in slot k + 1.  k outside 0..10 does nothing.
void WheelLineForces(int i, double x, double y1, double H, double theta, double K,
                     WingLiveRecord& table, int k);

// Every wheel line of the vehicles side by side at the section at distance x of wing i into
// table (which the caller clears).  Nothing when the spread angle gives no spread.
void WheelLinesAt(int i, double x, WingLiveRecord& table);

// For every existing wing with LiveLoadOn: the wheel table of each check section, ML (Mb
// slot) and SL (Sb slot) as the sums of its 12 slots, and the live-load moment added into the
// design-moment diagram.
void NexcoLiveLoadForces();

}  // namespace vek
