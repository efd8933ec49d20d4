// Silo earth-pressure loads of the side walls.
#include "calc/loads/SiloLoads.h"

#include <cmath>
#include <cstring>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/EarthPressureLoads.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

constexpr double kPi = 3.14159265358979323846;

int Keep(int r, int next) { return r != 0 ? r : next; }

// One side of one dead-load variant: what every step needs.
struct SiloSide {
  int loadCase;     // frame load case (the variant)
  int variant;      // 0 without, 1 with buoyancy
  int side;         // 0 left, 1 right
  int group;        // wall group 2 or 3
  double sign;      // +1 left, -1 right
  double hw;        // water height above the box bottom of this variant
  const double* D;  // side depths D0..D6
  const double* p;  // ordinary active pressures at D0..D6
  SiloProfileRecord* fig;
};

// One layer's points and pressures, into the first or the second layer of the profile.
struct SiloLayer {
  double z[SiloProfileCapacity];
  int count;
  double* depth;
  double* vertical;
  double* horizontal;
};

// The ordinary pressure from depth low up to depth high on the wall (wall positions run
// upward from the bottom-slab axis).
int Ordinary(const SiloSide& s, double pLow, double pHigh, double low, double high) {
  return AddGroupStretch(s.loadCase, s.group, s.sign * pLow, s.sign * pHigh, s.D[2] - low, low - high,
                         0.0, 0.0);
}

// Horizontal pressure of the profile at depth d below the box top: linear between the points
// of both layers (ascending); the nearest end value outside them.
double ProfileAt(const SiloProfileRecord& f, double d) {
  const int n = f.count + f.count2;
  auto depth = [&f](int k) { return k < f.count ? f.depth[k] : f.depth2[k - f.count]; };
  auto pressure = [&f](int k) {
    return k < f.count ? f.horizontalPressure[k] : f.horizontalPressure2[k - f.count];
  };
  if (n <= 0) return 0.0;
  if (d <= depth(0)) return pressure(0);
  for (int k = 0; k + 1 < n; ++k) {
    const double d0 = depth(k), d1 = depth(k + 1);
    if (d <= d1) return d1 - d0 > 1e-12 ? pressure(k) + (pressure(k + 1) - pressure(k)) * (d - d0) / (d1 - d0)
                                        : pressure(k + 1);
  }
  return pressure(n - 1);
}

// Resultant of the profile between the depths d1 < d2 below the box top: the profile is linear
// between its points, so the trapezoids between d1, the points inside and d2 are exact.
double ProfileResultant(const SiloProfileRecord& f, double d1, double d2) {
  double sum = 0.0, from = d1;
  auto add = [&](double to) {
    if (to > from) {
      sum += (ProfileAt(f, from) + ProfileAt(f, to)) * (to - from) / 2.0;
      from = to;
    }
  };
  for (int k = 0; k < f.count + f.count2; ++k) {
    const double d = k < f.count ? f.depth[k] : f.depth2[k - f.count];
    if (d > d1 && d < d2) add(d);
  }
  add(d2);
  return sum;
}

// A vertical or horizontal pressure of either layer of the profile below zero (or not a
// number): the silo formula gives such values only for trench data it does not hold for.
bool HasNegativePressure(const SiloProfileRecord& f) {
  auto bad = [](double p) { return !(p >= -1e-9); };
  for (int k = 0; k < f.count; ++k)
    if (bad(f.horizontalPressure[k]) || bad(f.verticalPressure[k])) return true;
  for (int k = 0; k < f.count2; ++k)
    if (bad(f.horizontalPressure2[k]) || bad(f.verticalPressure2[k])) return true;
  return false;
}

int SiloStrips(const SiloSide& s) {
  double top = 0.0, bottom = 0.0;
  SiloStripForces(s.variant, s.side, top, bottom);
  if (top == 0.0 && bottom == 0.0) return 0;
  return AddGroupStretch(s.loadCase, s.group, 0.0, 0.0, 0.0, 0.0, s.sign * top, s.sign * bottom);
}

// Points of a layer: the pitch positions down to limit and the extra values; then the
// pressures from the layer constants.  Returns 0 or SiloProfileOverflow.
int BuildLayer(SiloLayer& L, double limit, const double* extra, int extraCount, double gamma,
               double width, double slope, double p0, double depthTop, int second,
               SiloProfileRecord& f) {
  const double pitch = SiloPressure.Pitch;
  L.count = PitchPositions(L.z, SiloProfileCapacity, pitch, limit);
  for (int k = 0; k < extraCount && L.count >= 0; ++k)
    L.count = InsertSortedUnique(extra[k], L.z, L.count, SiloProfileCapacity);
  if (L.count < 0) {
    L.count = 0;
    return SiloProfileOverflow;
  }
  double s0 = 0.0, C = 0.0, e = 0.0;
  SiloLayerConstants(gamma, width, slope, p0, s0, C, e);
  L.depth = second ? f.depth2 : f.depth;
  L.vertical = second ? f.verticalPressure2 : f.verticalPressure;
  L.horizontal = second ? f.horizontalPressure2 : f.horizontalPressure;
  (second ? f.count2 : f.count) = L.count;
  (second ? f.exponent2 : f.exponent) = e;
  (second ? f.startOffset2 : f.startOffset) = s0;
  (second ? f.constant2 : f.constant) = C;
  // The depths are not rounded: the walls take the segments at positions from these depths
  // and with lengths from the points, which must agree (a trench top a few hundredths of a
  // millimetre from the top-slab axis would otherwise push a whole segment off the wall).
  const double top = depthTop;
  for (int k = 0; k < L.count; ++k) {
    L.vertical[k] = JanssenPressure(gamma, L.z[k], s0, C, e);
    L.horizontal[k] = EarthPressure.Ka * L.vertical[k];
    L.depth[k] = top + L.z[k];
  }
  return 0;
}

// Lays the segments of a layer whose lower end lies at or above position low (strictly above
// when strict) and whose upper end lies within the frame height.  A segment shorter than 1e-6
// would count as a point load and is left out.
int ApplyLayer(const SiloSide& s, const SiloLayer& L, double low, int strict) {
  const double Hf = BoxGeometry.FrameHeight;
  const double bottom = s.D[2] - s.D[0];  // depth of the bottom-slab axis below the box top
  int r = 0;
  for (int k = 0; k + 1 < L.count; ++k) {
    const double a = bottom - L.depth[k + 1], length = L.z[k + 1] - L.z[k];
    if (length < 1e-6) continue;
    if (strict ? !(a > low) : a < low) continue;
    if (a + length > Hf + 1e-10) continue;
    r = Keep(r, SpreadGroupLoad(s.loadCase, s.group, s.sign * L.horizontal[k + 1],
                                s.sign * L.horizontal[k], a, length, 0.0, 0.0, 0.0, 0.0, 0.0));
  }
  return r;
}

double P0FromSiloTop(const SiloSide& s) { return SafeDivide(s.p[6], EarthPressure.Ka); }

// One layer from the silo top down to the box bottom (dry, or wholly submerged).
int OneLayerFromSiloTop(const SiloSide& s, double gamma) {
  const double* D = s.D;
  const double extra[3] = {D[2] - D[6], D[3] - D[6], D[1] - D[6]};
  SiloLayer L;
  int r = BuildLayer(L, D[3] - D[6], extra, D[6] <= D[1] ? 3 : 2, gamma, SiloPressure.TopWidth[s.side],
                     SiloPressure.Slope[s.side], P0FromSiloTop(s), D[6] - D[0], 0, *s.fig);
  return Keep(r, ApplyLayer(s, L, -1e-10, 1));
}

int SiloSideOneLayer(const SiloSide& s) {
  const double* gamma = MatUnitWeight.Gamma;
  const int wet = std::fabs(s.hw) >= 1e-5;
  int r = 0;
  if (s.D[6] > s.D[1]) {
    s.fig->kind = wet ? 4 : 2;
    r = Ordinary(s, s.p[6], s.p[1], s.D[6], s.D[1]);
  } else {
    s.fig->kind = wet ? 5 : 3;
  }
  return Keep(r, OneLayerFromSiloTop(s, std::fabs(s.hw) < 1e-10 ? gamma[1] : gamma[2]));
}

int SiloSideWaterAbove(const SiloSide& s) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* D = s.D;
  int r = 0;
  if (s.hw - (g.TotalHeight - g.TopSlabThickness / 2.0) > 1e-10) {
    s.fig->kind = 6;
    if (D[6] > D[1]) r = Ordinary(s, s.p[6], s.p[1], D[6], D[1]);
  } else {
    s.fig->kind = 7;
    r = Ordinary(s, s.p[6], s.p[4], D[6], D[4]);
    r = Keep(r, Ordinary(s, s.p[4], s.p[1], D[4], D[1]));
  }
  return Keep(r, OneLayerFromSiloTop(s, MatUnitWeight.Gamma[2]));
}

int SiloSideWaterWithin(const SiloSide& s) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* D = s.D;
  const double Ds = SiloPressure.TrenchHeight[s.side];
  const double axis = g.TotalHeight - g.TopSlabThickness / 2.0;
  const int kind8 = Ds >= axis && axis >= s.hw;
  s.fig->kind = kind8 ? 8 : 9;
  int r = 0;
  if (!kind8) r = Ordinary(s, s.p[6], s.p[1], D[6], D[1]);

  // The layers change at the water table zw.  The split depth D4 equals it only while the
  // water stands at or above the bottom-slab axis; below that D4 is the middle of the wall,
  // and a change there would take dry soil as submerged.  With the water table below the
  // bottom-slab axis the dry layer takes the axis as a point and the submerged layer lies
  // wholly below it.
  const double zw = D[3] - s.hw;
  const int belowAxis = zw > D[2];
  double dryExtra[3] = {zw - D[6], 0.0, 0.0};
  int dryCount = 1;
  if (kind8) dryExtra[dryCount++] = D[1] - D[6];
  if (belowAxis) dryExtra[dryCount++] = D[2] - D[6];
  SiloLayer dry;
  const double p0 = P0FromSiloTop(s);
  r = Keep(r, BuildLayer(dry, zw - D[6], dryExtra, dryCount, MatUnitWeight.Gamma[1],
                         SiloPressure.TopWidth[s.side], SiloPressure.Slope[s.side], p0,
                         D[6] - D[0], 0, *s.fig));
  if (r == SiloProfileOverflow) return r;
  r = Keep(r, ApplyLayer(s, dry, s.hw - g.BottomSlabThickness / 2.0 - 1e-10, 0));

  const double wetExtra[3] = {0.0, D[3] - zw, D[2] - zw};
  const double width = SiloPressure.BottomWidth[s.side] + (D[3] - zw) * SiloPressure.Slope[s.side];
  SiloLayer wet;
  r = Keep(r, BuildLayer(wet, D[3] - zw, wetExtra, belowAxis ? 2 : 3, MatUnitWeight.Gamma[2], width,
                         SiloPressure.Slope[s.side], dry.count > 0 ? dry.vertical[dry.count - 1] : p0, zw - D[0], 1, *s.fig));
  if (r == SiloProfileOverflow) return r;
  return Keep(r, ApplyLayer(s, wet, -1e-10, 1));
}

}  // namespace

void SiloStripForces(int variant, int side, double& top, double& bottom) {
  top = bottom = 0.0;
  if (optD.OffAxisAsNodal != 1 || variant < 0 || variant > 1 || side < 0 || side > 1) return;
  const double* D = BoxGeometry.SideDepth[side];
  const double* w = WallPressLoad[variant];
  const double* p = &w[WallPressValue + 7 * side];
  const SiloProfileRecord& f = SiloLoadFig[variant][side];
  top = w[WallPressStrip + 2 * side];  // silo top at or below the top-slab axis: all ordinary
  if (D[6] < D[1]) {
    if (D[6] > D[0])
      top = (p[0] + p[6]) * (D[6] - D[0]) / 2.0 + ProfileResultant(f, D[6] - D[0], D[1] - D[0]);
    else
      top = ProfileResultant(f, 0.0, D[1] - D[0]);
  }
  bottom = ProfileResultant(f, D[2] - D[0], D[3] - D[0]);
}

double JanssenPressure(double gamma, double z, double s0, double C, double e) {
  const double u = std::fabs(z - s0);  // s0 - z: the trench width over n at depth z
  if (std::fabs(e + 1.0) < 1e-5) {
    // 2 Ka tan(phi) = n: the power law turns into p = u (p0 / s0 + gamma ln(s0 / u)), and C
    // holds p0 / s0 then (SafeDivide drops the gamma term of C).
    if (u < 1e-12 || s0 <= 0.0) return C * u;
    return u * (C + gamma * std::log(s0 / u));
  }
  return C * std::pow(u, -e) + (z - s0) * gamma / (e + 1.0);
}

void SiloLayerConstants(double gamma, double w, double n, double p0, double& s0, double& C,
                        double& e) {
  s0 = SafeDivide(w, n);
  e = SafeDivide(-2.0 * EarthPressure.Ka * std::tan(EarthPressure.Phi * kPi / 180.0), n);
  C = SafeDivide(SafeDivide(gamma * s0, 1.0 + e) + p0, std::pow(std::fabs(s0), -e));
}

int PitchPositions(double* list, int capacity, double pitch, double limit) {
  if (!(pitch > 0.0)) return -1;
  int count = 0;
  for (double x = 0.0; x < limit + 1e-10; x += pitch) {
    if (count >= capacity) return -1;
    list[count++] = x;
  }
  return count;
}

int InsertSortedUnique(double x, double* list, int count, int capacity) {
  for (int k = 0; k < count; ++k)
    if (std::fabs(list[k] - x) < 1e-10) return count;
  if (count >= capacity) return -1;
  list[count++] = x;
  SortDoubles(list, count, 1);  // ascending
  return count;
}

int SiloLoads() {
  if (!(SiloPressure.Pitch > 0.0)) return SiloPitchInvalid;
  const BoxGeometryRecord& g = BoxGeometry;
  const double Hw = WaterLevel.WaterOutHeight, H = g.TotalHeight;
  for (int s = 0; s < 2; ++s) {
    const double Ds = SiloPressure.TrenchHeight[s];
    SiloWaterPress[s] = Hw > Ds ? MatUnitWeight.Gamma[4] * (Hw - Ds) : 0.0;
  }
  const int variants = DeadLoadVariants();
  int r = 0;
  for (int i = 0; i < variants; ++i) {
    for (int s = 0; s < 2; ++s) {
      SiloProfileRecord& fig = SiloLoadFig[i][s];
      std::memset(&fig, 0, sizeof fig);
      const double* w = WallPressLoad[i];
      const SiloSide side{i, i, s, s == 0 ? 2 : 3, s == 0 ? 1.0 : -1.0, i == 0 ? 0.0 : Hw,
                          g.SideDepth[s], &w[WallPressValue + 7 * s], &fig};
      const double Ds = SiloPressure.TrenchHeight[s];
      int k = 0;
      if (SiloPressure.On[s] != 1) {
        fig.kind = 1;
        k = ApplyLateralEarthPressure(i, i, 0, s);
      } else if (std::fabs(side.hw) < 1e-10 || side.hw >= H) {
        k = SiloSideOneLayer(side);
      } else if (side.hw >= Ds || side.hw - (H - g.TopSlabThickness / 2.0) > 1e-10) {
        k = SiloSideWaterAbove(side);
      } else {
        k = SiloSideWaterWithin(side);
      }
      if (SiloPressure.On[s] == 1 && k != SiloProfileOverflow) k = Keep(k, SiloStrips(side));
      if (k == SiloProfileOverflow) return k;
      if (SiloPressure.On[s] == 1 && HasNegativePressure(fig)) return SiloPressureNegative;
      r = Keep(r, k);
    }
  }
  return r != 0 ? r : variants;
}

}  // namespace vek
