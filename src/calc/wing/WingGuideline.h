// Section forces of the wing walls by the guideline method (every wing standard but NEXCO):
// earth pressure at rest K gamma (z + h0) with the surcharge q as a soil height h0 = q/gamma,
// on the trapezoidal part beyond the junction and on the rectangular part, about the section.
// Lengths m, gamma kN/m^3 or tf/m^3, forces kN or tf; the moments and shears are totals over
// the wing height (the design values per unit width are in WingForceResult).
#pragma once

#include "calc/wing/WingResults.h"

namespace vek {

// Trapezoidal part of length La, height h1 at the tip growing by a per metre towards the
// section (height h1 + a u at distance u from the tip), gK = gamma K:
//   Ma = gK/2 {a^2 La^4/12 + a (h1 + h0) La^3/3 + h1 (h1 + 2 h0) La^2/2}
//   Sa = gK/2 {a^2 La^3/3 + a (h1 + h0) La^2 + h1 (h1 + 2 h0) La}
void TrapezoidPartForces(double a, double La, double gK, double h0, double h1, double& Ma,
                         double& Sa);

// Rectangular part of length Lb whose height is h2 at its far end (the junction) and falls by
// 1/m per metre towards the section:
//   |m| <= 1e-6: Mb = gK/4 h2 (h2 + 2 h0) Lb^2, Sb = gK/2 h2 (h2 + 2 h0) Lb
//   otherwise:   Mb = gK/2 {Lb^4/(12 m^2) - (h2 + h0) Lb^3/(3m) + h2 (h2 + 2 h0) Lb^2/2}
//                Sb = gK/2 {Lb^3/(3 m^2) - (h2 + h0) Lb^2/m + h2 (h2 + 2 h0) Lb}
void RectanglePartForces(double m, double Lb, double gK, double h0, double h2, double& Mb,
                         double& Sb);

// Height h2 of the rectangular part of wing i at the junction: h3 - h4 + Hb, plus Lb/m when
// |m| > 1e-10 (DeriveWingSlopes done).
double GuidelineJunctionHeight(int i);

// Ma, Sa, Mb, Sb and the combined Md = Sa LbX + Ma + Mb, Sd = Sa + Sb of wing i about a section
// with the part lengths LaX, LbX beyond it, into f (its other fields untouched).
void GuidelineCombinedForces(int i, double LaX, double LbX, double h2, WingForceRecord& f);

// For every existing wing (guideline method, DeriveWingGeometry done): Ma..Sd, M, S, MAdd,
// SAdd and H2x of its check sections, and the design-moment diagram (per unit of the wing
// height at each position).  M = Md alpha1 / b, S = Sd alpha2 / b with b the section's Width
// (0 when b is 0); MAdd = M + Mf; SAdd = Sf alpha2 / b + S.
void GuidelineWingForces();

}  // namespace vek
