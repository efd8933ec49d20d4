// Earth pressure on a NEXCO wing by trial wedges.  The wing beyond a section is cut into
// vertical strips; behind each strip the failure angle of the soil wedge is searched for the
// greatest horizontal earth-pressure force, with the embankment slope above the wing top and
// a wall friction angle delta = phi/3:
//   P = dW tan(beta) / (1 + tan(delta) tan(beta)),  beta = pi/2 - theta - phi,
// theta the angle of the failure plane from the vertical.  Lengths m, gamma kN/m^3 or tf/m^3,
// forces kN or tf (totals over the wing height), angles radians unless named degrees.
#pragma once

#include "calc/wing/WingResults.h"

namespace vek {

// Weight of the wedge behind a strip of width dx and wing height Hi (wing i's embankment:
// D = FillHeight, ns = SlopeRatio): y = 0 without slope (|D| or |ns| < 1e-10); else y = D when
// the failure plane meets the slope at or above its top (tan theta >= ns D / (Hi + D)),
// otherwise y = (ns / (ns - tan theta) - 1) Hi.  dW = {(Hi + y)^2/2 tan theta - y^2/2 ns}
// gamma dx.
double WedgeWeight(int i, double Hi, double dx, double theta, double gamma);

// Horizontal earth-pressure force of the wedge at theta; dW receives its weight.
double WedgeEarthPressure(int i, double Hi, double dx, double theta, double phi, double gamma,
                          double& dW);

// Searches strip k of table (its StripEnd and Height set) for the failure angle of the
// largest pressure from 10 degrees upward in steps of 1 degree, refined tenfold past each
// peak until two neighbouring pressures agree to 1e-8 of their size.  Writes Angle, Weight
// and Pressure of the strip and returns 1; returns 0 (entries untouched) when no angle below
// 80 degrees with beta > 0 gives a non-negative pressure.  phi in radians.
int SearchFailureAngle(int i, WingWedgeRecord& table, int k, double phi, double gamma);

// Strips beyond the section at distance x of wing i of length L: nd strips of L/nd from the
// section (nd bounded to 1..40), the last one ending at the tip.  Fills table (Count and the
// strips), M = sum of P times the lever arm, S = sum of P.  Returns the number of strips whose
// search found no angle (their pressure counts 0).
int WedgeSectionForces(int i, int nd, double L, double x, WingWedgeRecord& table, double& M,
                       double& S);

// For every existing wing: MD (Ma slot) and SD (Sa slot) of its check sections with their
// strip tables, and the earth-pressure moment at the 100 diagram positions.
void NexcoEarthPressureForces();

}  // namespace vek
