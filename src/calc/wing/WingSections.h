// Geometry of the wing walls for the calculation: which wings exist, how many check sections
// a run sees, the outline lengths and the height at a section, the NEXCO embankment slope
// ratio and the corner diagonal.  The slopes a, n, m and the height along the wing are the
// model's (model/WingGeometry.h).
//
// x is the distance from the root (the box side wall), m.  The rectangular part (length Lb)
// lies next to the root, the trapezoidal part (length La) towards the tip.
#pragma once

namespace vek {

// 1 when wing i (0..3) exists: h1 of DimWing[i] >= 1e-10; 0 otherwise (also for i outside).
int WingExists(int i);

// 1 when the wings are designed by the NEXCO method (DesignCond.WingStandard 2).
int IsNexcoWingMethod();

// Unit factor of the section routines: 100 in SI (N/mm^2 -> N/cm^2), 1 in conventional units.
double WingUnitFactor();

// Check sections a calculation of wing i sees: the user's ArbPosCount plus the root, plus the
// haunch end under the NEXCO method, bounded to 1..4 (the section arrays hold four).
int WingSectionCount(int i);

// Geometry of wing i at distance x (DeriveWingSlopes must have run): |x| < 1e-10 the root
// (zone 0, h = Hb - h4 + h3, LaX = La, LbX = Lb); x > Lb the trapezoidal part (zone 2,
// LaX = La + Lb - x, LbX = 0, h = LaX a + h1); otherwise the rectangular part (zone 1,
// LaX = La, LbX = Lb - x, h = Hb - h4 + h3 + x/m, or without x/m when |m| <= 1e-10).
void WingSectionGeometry(double x, double& LaX, double& LbX, double& h, int& zone, int i);

// Guideline method: LaX, LbX, Zone and Width of the check sections of wing i in
// WingForceResult; Width is the height at the section, or EffWidth when DirectWidth is 1.
void WingCheckSectionGeometry(int i);

// Guideline method: DeriveWingSlopes and WingCheckSectionGeometry for every existing wing.
void DeriveWingGeometry();

// NEXCO method, first step: SlopeRatio = W / D of every wing (0 when |D| <= 1e-10); for
// existing wings DeriveWingSlopes and, when CornerCheck is on, the corner diagonal R and the
// height of the diagonal section (0.6 R - d') / 0.875 + d' (d' = HaunchCover), both in m.
void PrepareNexcoWing();

}  // namespace vek
