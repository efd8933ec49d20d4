/*
 * Computes the lap layout of the peripheral bars into the global LapSpliceResult.
 * ComputeLapSplices takes the box dimensions, the outer covers and the largest layer-1 bar
 * diameters of the corner and span check records, and from them derives the bend radii, the lap
 * length, the standard bar length and its two halves. Lengths are snapped with RoundUpToMultiple
 * or with the step helpers; the step helpers split a length through StepParts into a block of
 * 10^(p+1) and a remainder. The record is reset on entry, so each field comes only from the
 * current call, and the check records must already be filled.
 */
#include "calc/design/LapSplice.h"

#include <algorithm>
#include <cmath>

#include "calc/design/CheckSupport.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"

namespace vek {

// Written by ComputeLapSplices only, which overwrites the whole record each time.
LapSpliceRecord LapSpliceResult;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Step base and remainder, both from a rounded to 0.1 mm, so that a length just below a
// multiple (12999.97) counts as that multiple and not as the multiple below it.
void StepParts(double a, int p, double& base, double& v) {
  const double unit = std::pow(10.0, p + 1);
  const double r = RoundTo(a, 1);
  // With a = 12999.97 and p = 2: unit = 1000, r = 13000.0, base = 13000, v = 0.
  base = std::trunc(r / unit) * unit;
  v = r - base;
}

}  // namespace

double RoundUpToMultiple(double x, int p) {
  const double m = std::pow(10.0, p);
  const double q = std::trunc(x / m) * m;
  // A value already within 1e-10 of a multiple stays as it is, so repeated rounding does not
  // climb.
  if (std::fabs(x - q) < 1e-10) return q;
  return q + (x < 0.0 ? -m : m);
}

double RoundUpToStep(double a, int s, int p) {
  double base, v;
  StepParts(a, p, base, v);
  const double step = s * std::pow(10.0, p);
  // With s = 5 and p = 2: 12300 gives base 12000 and v 300, which lies inside (0.001, 500.001), so
  // 12500; 12700 gives v 700 > 500, so 13000; v <= 0.001 keeps 12000.
  if (v > 0.001 && v < step + 0.001) return base + step;
  if (v > step) return base + std::pow(10.0, p + 1);
  return base;
}

double RoundDownToStep(double a, int s, int p) {
  double base, v;
  StepParts(a, p, base, v);
  const double step = s * std::pow(10.0, p);
  // 6250 gives v 250, so 6000; 6500 gives v 500 > 499.999, so 6500 is kept.
  return v > step - 0.001 ? base + step : base;
}

void ComputeLapSplices() {
  LapSpliceRecord& r = LapSpliceResult;
  // Clears every field, including the running maxima of MaxDiaTop and MaxDiaBottom below.
  r = LapSpliceRecord{};
  const auto& cov = RebarArrange.CoverEnd[0];
  r.Height = GetTotalHeight(0) * 1000.0;
  r.Width = GetTotalWidth(0) * 1000.0;
  // Each side takes the smaller of two CoverEnd[0] entries, so the bar line follows the tighter
  // cover.
  r.CoverTop = std::min(cov[0], cov[1]);
  r.CoverBottom = std::min(cov[10], cov[11]);
  r.CoverLeft = std::min(cov[6], cov[7]);
  r.CoverRight = std::min(cov[8], cov[9]);
  r.AvoidRange[0] = r.Height * 0.25 - r.CoverTop;
  r.AvoidRange[1] = r.Height * 0.25 - r.CoverBottom;

  // These index lists pick the corner and span records whose layer-1 bars make up the top half and
  // the bottom half; each diameter is the largest found among them.
  static const int kTopEnds[] = {0, 1, 2, 4, 5}, kTopSpans[] = {0, 2, 3, 4, 7};
  static const int kBottomEnds[] = {10, 11, 12, 14, 15}, kBottomSpans[] = {1, 2, 3, 5, 8};
  for (int k = 0; k < 5; ++k) {
    r.MaxDiaTop = std::max({r.MaxDiaTop, CheckCornerOut[kTopEnds[k]].BarDia[0],
                            CheckSpanOut[kTopSpans[k]].BarDia[0]});
    r.MaxDiaBottom = std::max({r.MaxDiaBottom, CheckCornerOut[kBottomEnds[k]].BarDia[0],
                               CheckSpanOut[kBottomSpans[k]].BarDia[0]});
  }
  r.BendRadius[0] = RoundUpToMultiple(RebarBendRadius(r.MaxDiaTop) * 1000.0, 1);
  r.BendRadius[1] = RoundUpToMultiple(RebarBendRadius(r.MaxDiaBottom) * 1000.0, 1);

  // One lap length serves both splices: it uses the smaller of the two lap allowables and the
  // larger bar diameter.
  const double sigmaLap = std::min(MemberSigmaSaLap(2), MemberSigmaSaLap(3));
  const double phi = std::max(r.MaxDiaTop, r.MaxDiaBottom);
  r.LapLength = RoundUpToMultiple(SafeDivide(phi * sigmaLap, 4.0 * AllowStress.TauOa) *
                                      AllowStress.LapFactor, 1);
  // Perimeter of the bar line, less 2 - pi/2 of each bent corner, plus the two laps.
  const double clear = r.Height + r.Width - r.CoverTop - r.CoverBottom - r.CoverLeft - r.CoverRight;
  r.RequiredLength = RoundUpToMultiple(
      2.0 * (clear - (r.BendRadius[0] + r.BendRadius[1]) * 0.42920367320510344 + r.LapLength), 0);
  r.StandardLength = RoundUpToStep(r.RequiredLength, 5, 2);
  // The half with the smaller bars takes whatever is left after rounding. Standard 13500 gives
  // 6750, rounded down to 6500, so the other half is 7000.
  if (r.MaxDiaTop < r.MaxDiaBottom) {
    r.HalfLength[1] = RoundDownToStep(r.StandardLength / 2.0, 5, 2);
    r.HalfLength[0] = r.StandardLength - r.HalfLength[1];
  } else {
    r.HalfLength[0] = RoundDownToStep(r.StandardLength / 2.0, 5, 2);
    r.HalfLength[1] = r.StandardLength - r.HalfLength[0];
  }
  // The length added by rounding up to the standard length is spread over the two laps. For
  // example, 13500 standard against 13210 required adds 145 to each lap.
  r.ActualLapLength =
      RoundUpToMultiple((r.StandardLength - r.RequiredLength) / 2.0 + r.LapLength, 0);
  for (int k = 0; k < 2; ++k) {
    const double R = r.BendRadius[k];
    r.SlabLength[k] = (r.Width - (r.CoverLeft + r.CoverRight)) - 2.0 * R;
    r.ArcLength[k] = RoundTo(R * kPi / 2.0, 0);
    // Half of each half's wall portion plus R, less the actual lap and the avoid range. MinShift,
    // the smaller of the two, is applied to both halves alike.
    r.ShiftCandidate[k] = ((r.HalfLength[k] - r.SlabLength[k] - 2.0 * r.ArcLength[k]) / 2.0 + R) -
                          (r.ActualLapLength + r.AvoidRange[k]);
  }
  r.MinShift = std::min(r.ShiftCandidate[0], r.ShiftCandidate[1]);
  for (int k = 0; k < 2; ++k) {
    const double straight = r.HalfLength[k] - 2.0 * r.ArcLength[k] - r.SlabLength[k];
    r.WallLengthRaw[k] = straight / 2.0 - r.MinShift;
    // Wall pieces are rounded up to 50 mm (s = 5, p = 1); Remainder keeps the rest of the straight
    // length.
    r.WallLength[k] = RoundUpToStep(r.WallLengthRaw[k], 5, 1);
    r.Remainder[k] = straight - r.WallLength[k];
  }
  r.ClearHeight = r.Height - r.CoverTop - r.CoverBottom;
  r.ClearWidth = r.Width - r.CoverRight - r.CoverLeft;
}

}  // namespace vek
