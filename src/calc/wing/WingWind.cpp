/*
 * Turns guard-fence post loads into root moments per wing section, then builds the NEXCO design
 * forces. WindCollisionForces fills WingWind for the root and haunch-end sections, using either
 * the closed formula or the tabulated influence curves. For the tables it interpolates first along
 * d within a curve (TableValueAt), then between the curves of the two neighbouring wing lengths
 * (InfluenceAt, AddPostInfluence). NexcoDesignForces reads Ma and Sa from NexcoEarthPressureForces
 * and MomentTop and PostForce from WindCollisionForces, so both must run before it. It writes the
 * per-unit-width forces, the additional load entries and the corner moments.
 */
#include "calc/wing/WingWind.h"

#include <algorithm>
#include <cmath>

#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/Numeric.h"
#include "model/WingGeometry.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// Influence coefficients of the 1999 edition: [family][Lw = 4, 5, 6, 7, 8 m].
// Families: 0 P_ma (top, per unit post force), 1 P'_ma (bottom), 2 M_ma (top, per unit post
// moment), 3 M'_ma (bottom).
constexpr WingInfluenceCurve kInfluence[4][5] = {
    {{3, {1, 2, 4}, {0.45, 0.9, 1.7}},
     {3, {1, 2, 5}, {0.35, 0.76, 1.85}},
     {3, {1, 2, 6}, {0.2, 0.63, 1.85}},
     {4, {1, 2, 3, 7}, {0.2, 0.6, 0.89, 1.94}},
     {4, {1, 2, 3, 8}, {0.2, 0.55, 0.82, 1.94}}},
    {{3, {1, 2, 4}, {0.08, 0.24, 0.63}},
     {3, {1, 2, 5}, {0.07, 0.2, 0.63}},
     {4, {1, 2, 3, 6}, {0.07, 0.15, 0.28, 0.72}},
     {4, {1, 2, 4, 7}, {0.07, 0.12, 0.33, 0.754}},
     {4, {1, 2, 3, 8}, {0.07, 0.09, 0.19, 0.677}}},
    {{3, {1, 2, 4}, {0.143, 0.167, 0.167}},
     {3, {1, 2, 5}, {0.095, 0.133, 0.16}},
     {3, {1, 2, 6}, {0.079, 0.129, 0.15}},
     {3, {1, 2, 7}, {0.052, 0.117, 0.129}},
     {3, {1, 2, 8}, {0.033, 0.133, 0.133}}},
    {{3, {1, 2, 4}, {-0.079, -0.114, -0.133}},
     {3, {1, 2, 5}, {-0.057, -0.086, -0.126}},
     {3, {1, 2, 6}, {-0.048, -0.074, -0.119}},
     {3, {1, 2, 7}, {-0.038, -0.057, -0.1}},
     {4, {1, 3, 5, 8}, {-0.028, -0.052, -0.064, -0.064}}},
};

// This caps the post count even when Lw / B is huge.
constexpr int kPostCountMax = 10000;  // bound of the post loop (B has a lower input limit)

}  // namespace

double TableValueAt(double d, const WingInfluenceCurve& curve) {
  const int n = std::clamp(curve.Count, 1, 4);
  // The 1e-6 tolerances snap d values just beside an end point to that end value.
  if (d < curve.D[0] + 1e-6) return curve.Value[0];
  if (d + 1e-6 > curve.D[n - 1]) return curve.Value[n - 1];
  for (int k = 1; k < n; ++k) {
    if (d <= curve.D[k]) {
      // Example: for points 1, 2, 4 with values 0.45, 0.9, 1.7, d = 3 gives t 0.5 and a value of
      // 1.3. SafeDivide covers repeated points.
      const double t = SafeDivide(d - curve.D[k - 1], curve.D[k] - curve.D[k - 1]);
      return curve.Value[k - 1] + (curve.Value[k] - curve.Value[k - 1]) * t;
    }
  }
  return curve.Value[n - 1];
}

double InfluenceAt(double d, const WingInfluenceCurve& low, const WingInfluenceCurve& high,
                   double t) {
  const double a = TableValueAt(d, low);
  return a + (TableValueAt(d, high) - a) * t;
}

int AddPostInfluence(double Lw, double d, double P, double M, double& Mwa, double& Mwa2) {
  int band = 0, flag = 0;
  double t = 0.0;
  if (Lw < 4.0 - 1e-6) {
    band = 0, t = 0.0, flag = -1;
  } else if (Lw >= 8.000001) {
    band = 3, t = 1.0, flag = 1;
  } else {
    // Example: Lw 5.5 gives band 1 with t 0.5. Lw 5.0 gives band 0 with t 1, which is the 5 m
    // curve itself. Lw 8.0 gives band 3 with t 1.
    band = Lw < 5.000001 ? 0 : Lw < 6.000001 ? 1 : Lw < 7.000001 ? 2 : 3;
    t = Lw - (4.0 + band);
  }
  auto coefficient = [&](int family) {
    return InfluenceAt(d, kInfluence[family][band], kInfluence[family][band + 1], t);
  };
  // The top moment uses families 0 and 2 and the bottom moment families 1 and 3; both accumulate
  // over the posts.
  Mwa += coefficient(0) * P + coefficient(2) * M;
  Mwa2 += coefficient(1) * P + coefficient(3) * M;
  return flag;
}

int WingPostCount(double Lw, double l, double B) {
  if (Lw < l) return 0;
  // Example: Lw 7.5, l 0.5 and B 2 give floor(3.5) + 1 = 4 posts, standing 0.5, 2.5, 4.5 and 6.5
  // from the tip.
  const double n = std::floor(SafeDivide(Lw - l, B)) + 1.0;
  return static_cast<int>(std::min(n, static_cast<double>(kPostCountMax)));
}

void WindCollisionForces() {
  for (int i = 0; i < kWingCount; ++i) {
    const int kind = WingCond[i].OtherLoad;
    if (!WingExists(i) || (kind != 1 && kind != 3)) continue;
    WingWindRecord& w = WingWind[i];
    // P is the load on one post and M its moment at the wing top.
    const double P = w.WindLoad * w.PostHeight * w.PostPitch;
    const double M = P * w.PostHeight / 2.0;
    const double L = DimWing[i].Dim[WingLa] + DimWing[i].Dim[WingLb];
    // Only sections 0 and 1 are computed: the root and the haunch end.
    for (int j = 0; j < 2; ++j) {
      const double Lw = L - WingSection[i].SecDist[j];
      const int n = WingPostCount(Lw, w.PostDist, w.PostPitch);
      w.PostCount[j] = n;
      w.PostForce[j] = n * P;
      w.MomentTop[j] = w.MomentBottom[j] = 0.0;
      WingCalcFlags.WindTableBand[i][j] = 0;
      if (n == 0) continue;  // no post stands beyond the section
      if (kind == 1) {
        // Example: Lw 5, P 1 and M 0.5 give a top moment of 0.55 x 0.5 + 3.1 x 1 = 3.375.
        w.MomentTop[j] = (0.05 * Lw + 0.3) * M + (0.75 * Lw - 0.65) * P;
        w.MomentBottom[j] = (0.3 * Lw - 0.75) * P - 0.35 * M;
        continue;
      }
      for (int p = 0; p < n; ++p) {
        // Posts are placed from the tip, so d converts each post's position to a distance from the
        // section.
        const double d = Lw - (w.PostDist + p * w.PostPitch);
        const int flag = AddPostInfluence(Lw, d, P, M, w.MomentTop[j], w.MomentBottom[j]);
        // The flag depends only on Lw, so every post of a section reports the same band.
        if (flag != 0) WingCalcFlags.WindTableBand[i][j] = flag;
      }
    }
  }
}

void NexcoDesignForces() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingCondRecord& c = WingCond[i];
    const WingSectionRecord& sec = WingSection[i];
    WingForceRecord* f = WingForceResult[i];
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      // Without a direct width, the width is the wing height at the section.
      f[j].Width = c.DirectWidth == 1 ? sec.EffWidth[j] : WingHeightAt(i, sec.SecDist[j], 1);
      f[j].Md = f[j].Ma + f[j].Mb;
      f[j].Sd = f[j].Sa + f[j].Sb;
      f[j].M = SafeDivide(f[j].Md, f[j].Width) * c.Alpha1;
      f[j].S = SafeDivide(f[j].Sd, f[j].Width) * c.Alpha2;
    }
    if (c.OtherLoad == 1 || c.OtherLoad == 3) {
      const WingWindRecord& w = WingWind[i];
      // Entries 0 and 1 carry the root load with plus and minus signs, and entries 2 and 3 the
      // haunch-end load; only MomentTop enters.
      for (int e = 0; e < 4; ++e) {
        const int s = e < 2 ? 0 : 1;
        const double sign = e % 2 == 0 ? 1.0 : -1.0;
        f[e].MAdd = sign * w.MomentTop[s] + f[s].M;
        // The post force is spread over the section width and scaled by alpha2, like the regular
        // shear.
        f[e].SAdd = sign * SafeDivide(w.PostForce[s] * c.Alpha2, f[s].Width) + f[s].S;
      }
    } else if (c.OtherLoad == 2) {
      for (int j = 0; j < count; ++j) {
        f[j].MAdd = f[j].M + sec.ArbMoment[j];
        f[j].SAdd = SafeDivide(sec.ArbShear[j] * c.Alpha2, f[j].Width) + f[j].S;
      }
    }
    if (c.CornerCheck != 0) {
      const double halfTb = DimWing[i].Dim[WingTb] / 2.0;
      // Shifting the root forces to the wall centre adds S Tb/2 to M, in the same way as for the
      // side wall.
      WingCornerRebarUsed[i].Moment[0] = f[0].S * halfTb + f[0].M;
      WingCornerRebarUsed[i].Moment[1] = f[0].SAdd * halfTb + f[0].MAdd;
    }
  }
}

}  // namespace vek
