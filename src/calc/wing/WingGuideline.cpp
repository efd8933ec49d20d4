/*
 * Computes guideline-method earth-pressure forces on the wing walls. Closed-form moments and
 * shears of the trapezoidal and rectangular parts are combined about a section from the part
 * lengths beyond it. GuidelineWingForces applies this to each check section and stores per-unit
 * design values. It also samples the moment at evenly spaced positions into WingMomentDiagram,
 * which the anchorage step searches. It needs the derived geometry and slopes in DimWing.
 */
#include "calc/wing/WingGuideline.h"

#include <cmath>

#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/Numeric.h"
#include "model/WingRecords.h"

namespace vek {

void TrapezoidPartForces(double a, double La, double gK, double h0, double h1, double& Ma,
                         double& Sa) {
  const double L2 = La * La, L3 = L2 * La, L4 = L3 * La;
  // For example, a = 0, La = 2, gK = 6, h0 = 0 and h1 = 1 give Ma = 3 * (1 * 4 / 2) = 6 and Sa = 3
  // * 2 = 6.
  Ma = 0.5 * gK * (a * a * L4 / 12.0 + a * (h1 + h0) * L3 / 3.0 + h1 * (h1 + 2.0 * h0) * L2 / 2.0);
  Sa = 0.5 * gK * (a * a * L3 / 3.0 + a * (h1 + h0) * L2 + h1 * (h1 + 2.0 * h0) * La);
}

void RectanglePartForces(double m, double Lb, double gK, double h0, double h2, double& Mb,
                         double& Sb) {
  const double L2 = Lb * Lb, L3 = L2 * Lb, L4 = L3 * Lb;
  const double base = h2 * (h2 + 2.0 * h0);
  // For a near-zero m the part has constant height. The general formulas would divide by m, so the
  // constant-height forms are used.
  if (std::fabs(m) <= 1e-6) {
    Mb = 0.25 * gK * base * L2;
    Sb = 0.5 * gK * base * Lb;
    return;
  }
  Mb = 0.5 * gK * (L4 / (12.0 * m * m) - (h2 + h0) * L3 / (3.0 * m) + base * L2 / 2.0);
  Sb = 0.5 * gK * (L3 / (3.0 * m * m) - (h2 + h0) * L2 / m + base * Lb);
}

double GuidelineJunctionHeight(int i) {
  const double* d = DimWing[i].Dim;
  double h2 = d[WingH3] - d[WingH4] + d[WingHb];
  // Lb / m is added only for a nonzero slope, which avoids a division by zero.
  if (std::fabs(d[WingSlopeM]) > 1e-10) h2 += d[WingLb] / d[WingSlopeM];
  return h2;
}

void GuidelineCombinedForces(int i, double LaX, double LbX, double h2, WingForceRecord& f) {
  const WingCondRecord& c = WingCond[i];
  const double* d = DimWing[i].Dim;
  const double gK = c.SoilGamma * c.EarthCoefK;
  // The surcharge becomes an equivalent soil height, with SafeDivide guarding a zero unit weight.
  const double h0 = SafeDivide(c.Surcharge, c.SoilGamma);
  TrapezoidPartForces(d[WingSlopeA], LaX, gK, h0, d[WingH1], f.Ma, f.Sa);
  RectanglePartForces(d[WingSlopeM], LbX, gK, h0, h2, f.Mb, f.Sb);
  // The trapezoid's shear Sa acts across the rectangular part, so it adds Sa LbX to the moment at
  // the section.
  f.Md = f.Sa * LbX + f.Ma + f.Mb;
  f.Sd = f.Sa + f.Sb;
}

void GuidelineWingForces() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingCondRecord& c = WingCond[i];
    const double* d = DimWing[i].Dim;
    const double h2 = GuidelineJunctionHeight(i);

    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      WingForceRecord& f = WingForceResult[i][j];
      GuidelineCombinedForces(i, f.LaX, f.LbX, h2, f);
      f.M = SafeDivide(f.Md * c.Alpha1, f.Width);
      f.S = SafeDivide(f.Sd * c.Alpha2, f.Width);
      f.MAdd = f.M + WingSection[i].ArbMoment[j];
      f.SAdd = SafeDivide(WingSection[i].ArbShear[j] * c.Alpha2, f.Width) + f.S;
      f.H2x = h2;
    }

    WingDiagramRecord& diagram = WingMomentDiagram[i];
    // The points span the root (x = 0) to the tip (La + Lb) evenly, the first and last at the
    // ends.
    const double step = (d[WingLa] + d[WingLb]) / (kWingDiagramPoints - 1);
    for (int k = 0; k < kWingDiagramPoints; ++k) {
      const double x = k * step;
      double LaX = 0.0, LbX = 0.0, h = 0.0;
      int zone = 0;
      WingSectionGeometry(x, LaX, LbX, h, zone, i);
      WingForceRecord scratch{};
      GuidelineCombinedForces(i, LaX, LbX, h2, scratch);
      diagram.Position[k] = x;
      // Dividing by the height at each position gives the per-unit moment that WingDiagramCrossing
      // compares with the resisting moment.
      diagram.Moment[k] = SafeDivide(scratch.Md * c.Alpha1, h);
    }
  }
}

}  // namespace vek
