// Lap splices of the peripheral bars: with the anchorage rule "no anchorage positions" the
// outer bars run round the whole section as two standard-length bars (upper and lower half)
// lapped in the side walls.  The required bar length along the perimeter is rounded to a
// standard length (steps of 500 mm), split into the two halves, and the actual lap length and
// the straight and curved pieces of each half follow.
//
// Units: mm throughout (box dimensions m * 1000, covers and bend radii mm).  Index k = 0 the
// upper half (top slab), 1 the lower half (bottom slab).
#pragma once

namespace vek {

struct LapSpliceRecord {
  double Height, Width;                 // Ho, Bo
  double CoverTop, CoverBottom, CoverLeft, CoverRight;
  double LapLength;                     // La, rounded up to 10 mm
  double ActualLapLength;               // L'a
  double ShiftCandidate[2], MinShift;   // x of each half, x_min
  int MaxDiaTop, MaxDiaBottom;
  double BendRadius[2];                 // R1, R2, rounded up to 10 mm
  double RequiredLength;                // sum L, rounded up to 1 mm
  double StandardLength;                // rounded up to a multiple of 500 mm
  double HalfLength[2];
  double AvoidRange[2];                 // Ho/4 - cover
  double ArcLength[2], SlabLength[2], WallLengthRaw[2], WallLength[2], Remainder[2];
  double ClearHeight, ClearWidth;
};
extern LapSpliceRecord LapSpliceResult;

// x rounded away from zero to the next multiple of 10^p; unchanged when within 1e-10 of a
// multiple.  RoundUpToMultiple(11, 1) = 20, (-11, 1) = -20, (10.00000000001, 1) = 10.
double RoundUpToMultiple(double x, int p);
// a (>= 0) rounded up / down to steps of s * 10^p within each 10^(p+1) (s = 5, p = 2:
// multiples of 500), judged on a rounded to 0.1: a value within 0.001 of a step keeps it.
double RoundUpToStep(double a, int s, int p);
double RoundDownToStep(double a, int s, int p);

// Fills LapSpliceResult from the box dimensions, the outer layer-1 covers and bars of the
// check records, the bend radii of RebarArrange and the side walls' lap allowables.
void ComputeLapSplices();

}  // namespace vek
