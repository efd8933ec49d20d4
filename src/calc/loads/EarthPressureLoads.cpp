// Vertical and horizontal earth pressure of the dead-load cases.
#include "calc/loads/EarthPressureLoads.h"

#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

// Returns the first non-zero result; the second argument has already been evaluated by the time it
// is called.
int Keep(int r, int next) { return r != 0 ? r : next; }

double SurchargeSum() {
  const double* q = EarthPressure.Surcharge;
  return q[0] + q[1] + q[2];
}

// 1 when side s takes its lateral earth pressure only from the approach-slab bottom down.
int PressureFromApproachSlab(int s) {
  return DesignCond.ApproachSlabOn == 1 && ApproachSlab[s].Present == 1 &&
         ApproachSlab[s].SidePressFrom == 1;
}

}  // namespace

// Worked example: K 0.5, top 10, gamma[1] 18, hp 0, zw 2, gamma[2] 9 and z 3 give 0.5 × (10 + 36 +
// 9) = 27.5. Soil below zw counts with gamma[2] only.
double LateralEarthPressureAt(double z, double zw, double K) {
  const double* gamma = MatUnitWeight.Gamma;
  const double hp = EarthPressure.PavementThick;
  const double top = gamma[0] * hp + SurchargeSum();
  if (z < zw) return K * (top + gamma[1] * (z - hp));
  return K * (top + gamma[1] * (zw - hp) + gamma[2] * (z - zw));
}

double EndStripLoad(double h, double p1, double p2, int asNodal) {
  // Trapezoid area of the pressure over the strip height h. The value is 0 unless asNodal is 1.
  return asNodal == 1 ? (p1 + p2) * h / 2.0 : 0.0;
}

int AddGroupStretch(int loadCase, int group, double w1, double w2, double a, double L, double Ptop,
                    double Pbottom) {
  // A near-zero length is set to exactly 0 along with both intensities, so the call carries only
  // Ptop and Pbottom.
  if (L < 1e-6) w1 = w2 = L = 0.0;
  return SpreadGroupLoad(loadCase, group, w1, w2, a, L, Ptop, Pbottom, 0.0, 0.0, 0.0);
}

int VerticalEarthLoads() {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* gamma = MatUnitWeight.Gamma;
  const double alpha = EarthPressure.VertCoef;
  const double hp = EarthPressure.PavementThick, hs = EarthPressure.FillThick;
  const double Hw = WaterLevel.WaterOutHeight, H = g.TotalHeight;
  int r = 0;
  const int variants = DeadLoadVariants();
  const int earthCases = HorizontalEarthPressureCases();
  for (int i = 0; i < variants; ++i) {
    double* v = VertEarthLoad[i];
    v[0] = alpha * hp * gamma[0];
    if (i == 0) {
      v[1] = alpha * hs * gamma[1];
      v[7] = hs;
      v[8] = 0.0;
    } else {
      // The water height above the box top is Hw - H, or 0 when the water stays below. For
      // example, Hw 5 and H 3 split the fill into hs - 2 at gamma[1] and 2 at gamma[2].
      const double hwt = Hw > H ? Hw - H : 0.0;
      v[1] = alpha * (gamma[1] * (hs - hwt) + gamma[2] * hwt);
      v[7] = hs - hwt;
      v[8] = hwt;
    }
    v[2] = v[0] + v[1];
    // Surcharge is the same in both variants and is not reduced for water.
    v[3] = alpha * SurchargeSum();
    v[4] = v[2] + v[3];
    v[5] = v[6] = 0.0;
    if (optD.VertEarthWidth == 1) {
      v[5] = g.LeftWallThickness * v[4] / 2.0;
      v[6] = g.RightWallThickness * v[4] / 2.0;
    }
    // Frame case is the variant plus the earth-case offset; the load spans the whole axis length
    // from position 0.
    for (int e = 0; e < earthCases; ++e)
      r = Keep(r, SpreadGroupLoad(i + EarthCaseOffset[e], 0, v[4], v[4], 0.0, g.AxisSpanTotal, v[5],
                                  v[6], 0.0, 0.0, 0.0));
  }
  return r;
}

int ApplyLateralEarthPressure(int loadCase, int i, int e, int s) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* D = g.SideDepth[s];
  const double* p = &WallPressLoad[i][WallPressValue + 14 * e + 7 * s];
  const double topStrip = WallPressLoad[i][WallPressStrip + 4 * e + 2 * s];
  const double bottomStrip = WallPressLoad[i][WallPressStrip + 4 * e + 2 * s + 1];
  const int group = s == 0 ? 2 : 3;
  const double sign = s == 0 ? 1.0 : -1.0;

  // Positions run upward from the bottom-slab axis. The lower stretch runs from 0 to depth D4 with
  // pressures p2 to p4. The upper stretch runs from D4 to the top-slab axis D1.
  double lowerLength = D[2] - D[4], lowerTop = p[4];
  double upperLength = D[4] - D[1], upperTop = p[1], upperStrip = topStrip;
  // Applies only when the approach-slab bottom D5 lies below the top-slab axis; the top strip load
  // is then dropped.
  if (PressureFromApproachSlab(s) && D[5] > D[1]) {
    upperStrip = 0.0;
    if (D[5] < D[4]) {
      upperLength = D[4] - D[5];
      upperTop = p[5];
    } else {
      // The slab bottom lies at or below the split depth: the pressure runs linearly from the
      // bottom-slab axis up to the slab bottom (the split depth is above it, so no kink
      // lies in between) and nothing acts above.  Splitting at D4 here would end the
      // pressure at the zeroed p(D4) and lose the part between D4's level and the slab bottom.
      lowerLength = D[2] - D[5] > 0.0 ? D[2] - D[5] : 0.0;
      lowerTop = p[5];
      upperLength = 0.0;
    }
  }
  // The upper stretch starts at lowerLength, where the lower one ends. Only the lower stretch
  // carries the two strip loads, so they are added once.
  int r = AddGroupStretch(loadCase, group, sign * p[2], sign * lowerTop, 0.0, lowerLength, sign * upperStrip,
                          sign * bottomStrip);
  return Keep(r, AddGroupStretch(loadCase, group, sign * p[4], sign * upperTop, lowerLength, upperLength,
                                 0.0, 0.0));
}

int LateralEarthLoads() {
  const BoxGeometryRecord& g = BoxGeometry;
  const double Hw = WaterLevel.WaterOutHeight;
  const int silo = DesignCond.SiloPressureOn == 1;
  int r = 0;
  const int variants = DeadLoadVariants();
  const int earthCases = HorizontalEarthPressureCases();
  for (int i = 0; i < variants; ++i) {
    double* w = WallPressLoad[i];
    // Variant 0 puts the water-table depth at D3 of side 0; variant 1 raises it by Hw. Both sides
    // use side 0's value.
    const double zw = i == 0 ? g.SideDepth[0][3] : g.SideDepth[0][3] - Hw;
    for (int e = 0; e < earthCases; ++e) {
      for (int s = 0; s < 2; ++s) {
        const double* D = g.SideDepth[s];
        // With silo pressure on, Ka is used for every case and side; otherwise Ko is indexed by 2e
        // + s.
        const double K = silo ? EarthPressure.Ka : EarthPressure.Ko[2 * e + s];
        double* p = &w[WallPressValue + 14 * e + 7 * s];
        for (int k = 0; k < 7; ++k) {
          w[WallPressDepth + 7 * s + k] = D[k];
          p[k] = LateralEarthPressureAt(D[k], zw, K);
          // Points strictly above the approach-slab bottom are zeroed. The point at D5 itself
          // keeps its pressure.
          if (PressureFromApproachSlab(s) && D[k] <= D[5] - 1e-10) p[k] = 0.0;
        }
        w[WallPressStrip + 4 * e + 2 * s] =
            EndStripLoad(g.TopSlabThickness / 2.0, p[0], p[1], optD.OffAxisAsNodal);
        w[WallPressStrip + 4 * e + 2 * s + 1] =
            EndStripLoad(g.BottomSlabThickness / 2.0, p[2], p[3], optD.OffAxisAsNodal);
        // Pressures and strips are stored even with silo pressure on, but no wall load is added
        // then.
        if (!silo) r = Keep(r, ApplyLateralEarthPressure(i + EarthCaseOffset[e], i, e, s));
      }
    }
  }
  return r;
}

}  // namespace vek
