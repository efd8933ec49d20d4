/*
 * Computes the earth-pressure force and moment on a NEXCO wing beyond each check section.
 * WedgeSectionForces cuts the span from the section to the tip into strips and takes each strip's
 * height from WingHeightAt. For each strip, SearchFailureAngle climbs through failure angles until
 * the pressure from WedgeEarthPressure (which uses WedgeWeight) peaks. The strip pressures are
 * summed into S, and into M about the section. WedgeWeight uses SlopeRatio, so PrepareNexcoWing
 * must run first. NexcoEarthPressureForces stores the section tables and flags, then samples the
 * moment along the whole wing with throwaway tables.
 */
#include "calc/wing/WingTrialWedge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/wing/WingSections.h"
#include "model/WingGeometry.h"
#include "model/WingRecords.h"

namespace vek {

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;
}

double WedgeWeight(int i, double Hi, double dx, double theta, double gamma) {
  const double D = WingSlope[i].FillHeight;
  const double ns = WingSlope[i].SlopeRatio;
  const double t = std::tan(theta);
  double y = 0.0;
  // Without a slope y stays 0. Example: Hi 2, theta 45 degrees, gamma 18, dx 1 give dW = 4/2 x 1 x
  // 18 = 36.
  if (std::fabs(D) >= 1e-10 && std::fabs(ns) >= 1e-10) {
    // Below the slope's top the plane meets the slope at depth y above the wing top.
    y = t < ns * D / (Hi + D) ? (ns / (ns - t) - 1.0) * Hi : D;
  }
  return ((Hi + y) * (Hi + y) / 2.0 * t - y * y / 2.0 * ns) * gamma * dx;
}

double WedgeEarthPressure(int i, double Hi, double dx, double theta, double phi, double gamma,
                          double& dW) {
  const double tb = std::tan(std::numbers::pi / 2.0 - theta - phi);
  dW = WedgeWeight(i, Hi, dx, theta, gamma);
  // Example: dW 36, theta 45 degrees and phi 30 degrees give beta 15 degrees, so P = 36 x 0.268 /
  // (1 + 0.176 x 0.268), about 9.2.
  return dW * tb / (1.0 + std::tan(phi / 3.0) * tb);
}

int SearchFailureAngle(int i, WingWedgeRecord& table, int k, double phi, double gamma) {
  const double prevEnd = k > 0 ? table.StripEnd[k - 1] : 0.0;
  const double dx = table.StripEnd[k] - prevEnd;
  const double Hi = table.Height[k];
  // theta0 is the point the search restarts from after each refinement.
  double theta0 = 10.0, step = 1.0;  // degrees
  double theta = theta0;
  for (int guard = 0; guard < 100000 && theta < 80.0; ++guard) {
    // beta = 90 - theta - phi <= 0: the soil's friction holds the wedge, no active pressure
    // (beyond it the formula's denominator turns negative and gives a false pressure).
    if (90.0 - theta - phi / kDegree <= 0.0) break;
    double w1 = 0.0, w2 = 0.0;
    const double p1 = WedgeEarthPressure(i, Hi, dx, theta * kDegree, phi, gamma, w1);
    const double p2 = WedgeEarthPressure(i, Hi, dx, (theta + step) * kDegree, phi, gamma, w2);
    // A negative pressure means the wedge carries no load yet, so the search moves on without
    // comparing.
    if (p1 < 0.0) {
      theta += step;
      continue;
    }
    // A relative tolerance: an absolute one stops at once on a small strip far from the peak.
    if (std::fabs(p1 - p2) <= 1e-8 * std::fabs(p1) || step < 1e-9) {
      table.Angle[k] = theta * kDegree;
      // Weight is taken at theta + step, while Angle and Pressure are taken at theta.
      table.Weight[k] = w2;
      table.Pressure[k] = p1;
      return 1;
    }
    // Example: if the pressure at 52 degrees falls below that at 51, the search restarts at 50
    // with a step of 0.1.
    if (p2 < p1) {  // past the peak: step back and refine
      theta0 = theta - step;
      step *= 0.1;
      theta = theta0;
      continue;
    }
    theta += step;
  }
  return 0;
}

int WedgeSectionForces(int i, int nd, double L, double x, WingWedgeRecord& table, double& M,
                       double& S) {
  M = S = 0.0;
  table.Count = 0;
  nd = std::clamp(nd, 1, kWingWedgeStripMax);
  // The strip width comes from the whole wing length, so a section away from the root gets fewer
  // strips. Example: L 10, nd 10, x 3.5 give r 6.5, six full strips and a seventh ending at 6.5
  // with its midpoint at 6.25.
  const double dx = L / nd;
  const double r = L - x;
  if (!(r > 1e-10)) return 0;  // the section lies at (or beyond) the tip: nothing beyond it
  const double phi = WingCond[i].SoilPhi * kDegree;
  const double gamma = WingCond[i].SoilGamma;
  int missing = 0;
  double prevEnd = 0.0;
  for (int k = 0; k < nd; ++k) {
    double end = (k + 1) * dx;
    double mid = prevEnd + dx / 2.0;
    const bool last = end > r - 1e-10 || k == nd - 1;
    if (last) {
      end = r;
      mid = prevEnd + (r - prevEnd) / 2.0;
    }
    table.StripEnd[k] = end;
    table.StripMid[k] = mid;
    // Strip positions are measured from the section, so the height is read at x + mid, and
    // StripMid serves as the lever arm about the section.
    table.Height[k] = WingHeightAt(i, x + mid, 1);
    if (!SearchFailureAngle(i, table, k, phi, gamma)) ++missing;
    // A strip whose search failed adds whatever Pressure the table already held.
    S += table.Pressure[k];
    M += table.Pressure[k] * table.StripMid[k];
    table.Count = k + 1;
    prevEnd = end;
    if (last) break;
  }
  return missing;
}

void NexcoEarthPressureForces() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const double* d = DimWing[i].Dim;
    const double L = d[WingLa] + d[WingLb];
    const int nd = WingCond[i].Divisions;
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      WingForceRecord& f = WingForceResult[i][j];
      // The record is reset so that strips from an earlier run do not survive, and so that failed
      // strips contribute 0.
      WingWedgeTable[i][j] = WingWedgeRecord{};
      const int missing =
          WedgeSectionForces(i, nd, L, WingSection[i].SecDist[j], WingWedgeTable[i][j], f.Ma, f.Sa);
      WingCalcFlags.WedgeNoPeak[i][j] = missing > 0 ? 1 : 0;
    }
    WingDiagramRecord& diagram = WingMomentDiagram[i];
    for (int k = 0; k < kWingDiagramPoints; ++k) {
      // Positions run from 0 to L inclusive; the last one lies at the tip, where the moment is 0.
      const double x = k * L / (kWingDiagramPoints - 1);
      WingWedgeRecord scratch{};
      double M = 0.0, S = 0.0;
      // The count of failed strips is ignored for the diagram.
      WedgeSectionForces(i, nd, L, x, scratch, M, S);
      diagram.Position[k] = x;
      diagram.Moment[k] = M;
    }
  }
}

}  // namespace vek
