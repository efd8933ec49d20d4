// Plain geometry of the wing-wall records (DimWing): the derived slopes of the outline and the
// wing height along the wing.  Shared by the wing input checks and the wing calculation.
//
// A wing cantilevers horizontally from the end of the box side wall.  x is the distance from
// the root (the box side wall), m.  Next to the root lies the rectangular part of length Lb,
// then the trapezoidal part of length La towards the tip, whose lower edge is tapered.
// Heights are m.  Wing indexes outside 0..3 are ignored (no record is touched; heights are 0).
#pragma once

namespace vek {

// Writes the derived slopes of DimWing[i]:
//   n (Dim[WingSlopeN]) = La / h2 when h2 > 1e-10, else 1 (slope of the lower-end taper);
//   with D = (h1 + h2 + h4) - (Hb + h3): when |D| >= 1e-10, m (Dim[WingSlopeM]) = (La + Lb) / D
//   and a (Dim[WingSlopeA]) = 1/n - 1/m; otherwise m = 0 and a = 1/n.  A zero n or m (input
//   the checks refuse) contributes 0 instead of an infinite inverse.
void DeriveWingSlopes(int i);

// Height of wing i at distance x from the root, from DimWing[i] with its derived slopes (call
// DeriveWingSlopes first): base = Hb - h4; beyond the rectangular part (x > Lb, x not 0)
// (La + Lb - x) a + (h1 - h3); within it base + x / m when |m| > 1e-10, else base.  withTop 1
// adds h3.
double WingHeightAt(int i, double x, int withTop);

}  // namespace vek
