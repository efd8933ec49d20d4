/*
 * Turns the global live-load, earth-pressure, silo and imported skew-load tables into plain arrays
 * and maxima for the load figures. Wheel rows become sorted, de-duplicated edges with the summed
 * intensity of each interval, which LiveLoadMaximum weighs against surcharges and wall totals
 * while adding corner loads into the caller's array. Many reads pass through Finite, so NaN or
 * infinity counts as 0.
 */
#include "draw/LoadFigureValues.h"

#include <algorithm>
#include <cmath>

#include "draw/BoxSection.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SkewLoadParts.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

bool ValidCase(int n) { return n >= 0 && n < kLiveCases; }
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

void SortAscending(double* values, int n) {
  if (values != nullptr && n > 1) std::sort(values, values + n);
}

int RemoveTolerantDuplicates(double* values, int n) {
  if (values == nullptr || n <= 0) return 0;
  int k = 0;
  // Each entry is compared only with its successor, so a run of CompareTol-equal neighbours keeps
  // just its last value even when the run's ends differ by more than the tolerance; e.g. {a, b,
  // 2.0} with a equal to b keeps {b, 2.0} and returns 2.
  for (int i = 0; i < n; ++i)
    if (i + 1 == n || CompareTol(values[i], values[i + 1]) != 0) values[k++] = values[i];
  std::fill(values + k, values + n, 0.0);
  return k;
}

int GetLiveWheelBlocks(int n, double starts[kBreakpointMax], double values[kBreakpointMax]) {
  if (!ValidCase(n)) return 0;
  const double w = DimBox.Dim[6] / 2;
  const LiveLoadRecord& l = LiveLoad[n];
  const int rows = std::clamp(l.WheelCount, 0, kLiveWheelRows);
  double e1[kLiveWheelRows], e2[kLiveWheelRows];
  int m = 0;
  for (int r = 0; r < rows; ++r) {
    // Example: half of Dim[6] 0.25 and a row at 1.25 with loaded width 0.5 give edges 0.75 and
    // 1.25.
    e1[r] = l.WheelX[r] - w - LiveLoadPlace[n].LoadedWidth[r] / 2;
    e2[r] = e1[r] + LiveLoadPlace[n].LoadedWidth[r];
    if (!std::isfinite(e1[r]) || !std::isfinite(e2[r])) {
      e1[r] = e2[r] = NAN;  // left out
      continue;
    }
    starts[m++] = e1[r];
    starts[m++] = e2[r];
  }
  SortAscending(starts, m);
  const int k = RemoveTolerantDuplicates(starts, m);
  for (int p = 0; p < k; ++p) {
    double v = 0;
    // An edge sums the rows whose half-open footprint [e1, e2) holds it. Rows [0.75, 1.25) and
    // [1.0, 1.5) give edges 0.75, 1.0, 1.25, 1.5 with values qA, qA + qB, qB, 0.
    for (int r = 0; r < rows && p + 1 < k; ++r)
      if (std::isfinite(e1[r]) && CompareTol(e1[r], starts[p]) <= 0 && CompareTol(starts[p], e2[r]) < 0)
        v += Finite(LiveLoadPlace[n].Intensity[r]);
    values[p] = v;
  }
  return k;
}

const LoadRecord& LiveWallItem(int s, int e, int n, int row) {
  return EarthLoad[s == 0 ? kEarthLoadLeft : kEarthLoadRight][e][n][row];
}

double LiveSeatReaction(int s, int n, int row) {
  // Rows below kLiveWheelRows read a wheel reaction, the left from GenLoad[0] and the right from
  // GenLoad[1]; any higher row reads the surcharge reaction of GenLoad[s].
  if (row < kLiveWheelRows) return s == 0 ? GenLoad[0].WheelReactionL[n][row] : GenLoad[1].WheelReactionR[n][row];
  return GenLoad[s].SurchargeReaction[n];
}

bool LiveSeatMoments(int s, int n) {
  const GenLoadRecord& g = GenLoad[s];
  if (IsNonZero(s == 0 ? g.SurchargeMomentL[n] : g.SurchargeMomentR[n])) return true;
  for (int r = 0; r < kLiveWheelRows; ++r)
    if (IsNonZero(s == 0 ? g.WheelMomentL[n][r] : g.WheelMomentR[n][r])) return true;
  return false;
}

bool LiveSiloWall(int s) { return DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] == 1; }

double LiveWallTotal(int n, int s, int e) {
  if (LiveSiloWall(s)) return SiloLoad[n][s].PointCount > 0 ? std::fabs(SiloLoad[n][s].SigmaH[0]) : 0.0;
  double t = 0;
  for (int o = 0; o < kLiveRows; ++o) t += std::fabs(LiveWallItem(s, e, n, o).w1);
  return t;
}

int LiveSiloProfile(int n, int s, double depths[kLiveSiloPointMax + 1], double values[kLiveSiloPointMax + 1]) {
  if (!ValidCase(n) || s < 0 || s > 1) return 0;
  const LiveSiloRecord& r = SiloLoad[n][s];
  const double t0 = DimBox.Dim[0], H = DimBox.Dim[1], t2 = DimBox.Dim[2];
  const int count = std::clamp(r.PointCount, 0, kLiveSiloPointMax);
  int m = 0;
  for (int i = 0; i < count; ++i) {
    const double d = r.Depth[i];
    // Points keep their tabulated order. The one prepended point is why the arrays hold
    // kLiveSiloPointMax + 1 entries; e.g. t0 0.4, H 2, t2 0.5 admit depths 0.2 to 2.65, and a
    // first point at 0.5 is led by (0.2, its pressure).
    if (!std::isfinite(d) || !std::isfinite(r.SigmaH[i]) || !InRangeTol(d, t0 / 2, t0 + H + t2 / 2)) continue;
    if (m == 0 && CompareTol(d, t0 / 2) > 0) depths[m] = t0 / 2, values[m++] = r.SigmaH[i];  // the zone starts above the axis
    depths[m] = d, values[m++] = r.SigmaH[i];
  }
  return m;
}

double LiveLoadMaximum(int n, const double* starts, const double* values, int count, double corners[8],
                       int spanInside) {
  if (!ValidCase(n)) return 0;
  // corners is only added to, so the caller zeros it first; corners 0 and 1 take side loads and
  // seat reactions, corners 4 + 2s and 5 + 2s the larger of the two earth cases' wall items of
  // side s.
  for (int o = 0; o < kLiveRows; ++o) {
    if (optD.OffAxisAsNodal != 0) {
      corners[0] += std::fabs(Finite(SideLoad[n][o].P1));
      corners[1] += std::fabs(Finite(SideLoad[n][o].P2));
      for (int s = 0; s < 2; ++s) {
        const double p1 = std::max(std::fabs(LiveWallItem(s, 0, n, o).P1), std::fabs(LiveWallItem(s, 1, n, o).P1));
        const double p2 = std::max(std::fabs(LiveWallItem(s, 0, n, o).P2), std::fabs(LiveWallItem(s, 1, n, o).P2));
        corners[4 + 2 * s] += Finite(p1);
        corners[5 + 2 * s] += Finite(p2);
      }
    }
    if (DesignCond.ApproachSlabOn != 0) {
      corners[0] += std::fabs(Finite(LiveSeatReaction(0, n, o)));
      corners[1] += std::fabs(Finite(LiveSeatReaction(1, n, o)));
    }
  }
  double wheel = 0;
  const double span = ExistingTotalSpan(DimBox, GetCellCount());
  // An interval counts when either of its edges lies in the window (InRangeTol).
  const double lo = spanInside ? 0.0 : -99.0, hi = spanInside ? span : 99.0;
  for (int p = 0; starts != nullptr && values != nullptr && p + 1 < count; ++p) {
    const bool inside = InRangeTol(starts[p], lo, hi) || InRangeTol(starts[p + 1], lo, hi);
    if (inside) wheel = std::max(wheel, Finite(values[p]));
  }
  double m = std::fabs(Finite(SideLoad[n][kLiveSurchargeRow].w1)) + wheel;
  m = std::max(m, std::max(Finite(LiveLoad[n].SurchargeV), Finite(LiveLoad[n].SurchargeH)));
  for (int s = 0; s < 2; ++s) m = std::max({m, Finite(LiveWallTotal(n, s, 0)), Finite(LiveWallTotal(n, s, 1))});
  return m;
}

LineCoefficients LineThroughPoints(double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) < 1e-5) return {0, y1};
  const double slope = (y2 - y1) / (x2 - x1);
  return {slope, y1 - slope * x1};
}

int SkewWallProfile(int kind, int side, double top, double heights[12], double values[12]) {
  if (kind < 0 || kind > 1 || side < 0 || side > 1 || !(top > 0) || !std::isfinite(top)) return 0;
  // The used points: finite, strictly descending, up to the first unused (all-zero) entry.
  double h[kSkewWallPoints], v[kSkewWallPoints];
  int n = 0;
  for (int j = 0; j < kSkewWallPoints; ++j) {
    const double hj = SkewWallHeight(SkewLoad, kind, side, j), vj = SkewWallValue(SkewLoad, kind, side, j);
    if (!std::isfinite(hj) || !std::isfinite(vj) || (n > 0 && hj >= h[n - 1])) break;
    if (n > 0 && hj == 0 && vj == 0) break;  // an unused entry
    h[n] = hj, v[n] = vj, ++n;
  }
  if (n == 0) return 0;
  // The value at height y: on the segment that holds it, else the nearer end value.
  auto valueAt = [&](double y) {
    // Example: heights 3, 1 with values 10, 2 and top 2 give slope 4 and intercept -2, so 6 at the
    // top, and the pairs (2, 6), (1, 2), (0, 2).
    if (y >= h[0]) return v[0];
    for (int i = 1; i < n; ++i)
      if (y >= h[i]) {
        const LineCoefficients line = LineThroughPoints(h[i - 1], v[i - 1], h[i], v[i]);
        return line.slope == 0 && std::fabs(h[i] - h[i - 1]) < 1e-5 ? v[i] : line.slope * y + line.intercept;
      }
    return v[n - 1];
  };
  int m = 0;
  heights[m] = top, values[m++] = valueAt(top);
  for (int i = 0; i < n; ++i)
    if (h[i] < top - 1e-10 && h[i] > 1e-10) heights[m] = h[i], values[m++] = v[i];
  heights[m] = 0, values[m++] = valueAt(0);
  return m;
}

double ImportedItemMaximum(int k) {
  if (k == 2) return std::fabs(Finite(SkewColumnShear(SkewLoad)));
  if (k != 0 && k != 1) return 0;
  // The slab-end values are always read, so the result ends finite; all-negative values give a
  // negative maximum.
  double m = -HUGE_VAL;
  for (int side = 0; side < 2; ++side) {
    m = std::max({m, Finite(SkewTopValue(SkewLoad, k, side)), Finite(SkewBottomValue(SkewLoad, k, side))});
    for (int j = 0; j < kSkewWallPoints; ++j) m = std::max(m, Finite(SkewWallValue(SkewLoad, k, side, j)));
  }
  return m;
}

}  // namespace vek
