/*
 * Computes the NEXCO live load behind a wing. WheelPressureWidth clips a wheel's spread to the
 * part of the wing at each depth. IntegrateWheel sums ten depth strips for one or two axles.
 * WheelLineForces stores a wheel line in its table slots, moving the first line along the wing to
 * its largest moment. WheelLinesAt sets the spread angle, the earth-pressure coefficient and the
 * start depth of each line. NexcoLiveLoadForces fills each check section's table, stores the sums
 * in the Mb/Sb slots and adds the moments into the design-moment diagram.
 */
#include "calc/wing/WingLiveLoad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/wing/WingSections.h"
#include "model/Numeric.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

constexpr double kWheelLineOffset[kWingWheelLines] = {0.0, 1.75, 2.75, 4.5, 5.5, 7.25};
constexpr double kWheelStep = 0.1;    // m, travel of the first wheel line per step
constexpr int kWheelStepMax = 100000; // bound of the travel loop

// One position of a wheel line: the shear and moment of its first and second axles.
struct AxleForces {
  double S1 = 0.0, M1 = 0.0, S2 = 0.0, M2 = 0.0;
  // Only the moments of both axles decide which position of the first line governs.
  double Total() const { return M1 + M2; }
};

AxleForces IntegrateWheel(int i, double pos, double x, double y1, double H, double theta,
                          double K) {
  const WingLiveLoadRecord& live = WingLiveLoad;
  const double t = std::tan(theta);
  // Ten equal strips run from the first depth y1 to the wing bottom H, each taken at its upper
  // end.
  const double dy = (H - y1) / 10.0;
  AxleForces f;
  double y = y1;
  for (int s = 0; s < 10; ++s, y += dy) {
    // The contact area grows by 2 y tan theta on each side: y = 1 and tan theta = 0.5 give 1.2 *
    // 1.5 = 1.8.
    const double A = (0.2 + 2.0 * y * t) * (0.5 + 2.0 * y * t);
    const double P = SafeDivide(live.WheelLoad[0] * K, A);
    double B = 0.0, Lx = 0.0;
    WheelPressureWidth(i, pos, x, y, theta, B, Lx);
    f.S1 += P * B * dy;
    f.M1 += P * B * Lx * dy;
    if (live.Kind == 1) {
      // The second axle shares the strip pressure but stands WheelGap further along, so only its
      // width and lever differ.
      WheelPressureWidth(i, pos + live.WheelGap, x, y, theta, B, Lx);
      f.S2 += P * B * dy;
      f.M2 += P * B * Lx * dy;
    }
  }
  return f;
}

}  // namespace

void WheelPressureWidth(int i, double pos, double x, double y, double theta, double& B,
                        double& Lx) {
  const double* d = DimWing[i].Dim;
  const double D = WingSlope[i].FillHeight;
  const double hall = D + d[WingH1] + d[WingH2];
  const double half = y * std::tan(theta) + 0.1;
  // With end = x both clamps collapse to x, so B = 0 wherever no wing lies at this depth.
  double end = x;  // no wing at this depth
  // Down to D + H1 the wing is full length. Below that it tapers linearly from La + Lb to Lb at
  // the bottom (y = hall).
  if (y >= D && y <= hall) {
    if (y < D + d[WingH1])
      end = d[WingLa] + d[WingLb];
    else
      end = d[WingH2] > 0.0 ? (hall - y) * d[WingLa] / d[WingH2] + d[WingLb] : d[WingLb];
  }
  // The spread (0.1 half-contact plus y tan theta each side) is clipped to [x, end]. For example,
  // x = 0, pos = 0.5, half = 0.3 and end = 3 give B = 0.6 and Lx = 0.5.
  const double s = std::min(std::max(x, pos - half), end);
  const double e = std::min(std::max(x, pos + half), end);
  B = e - s;
  Lx = (e - s) / 2.0 + s - x;
}

void WheelLineForces(int i, double x, double y1, double H, double theta, double K,
                     WingLiveRecord& table, int k) {
  // Slot k + 1 must exist for the second axle, so k stops at kWingWheelSlots - 2.
  if (k < 0 || k > kWingWheelSlots - 2) return;
  table.Depth[k / 2] = y1 - WingSlope[i].FillHeight;
  if (y1 > H) return;  // the spread meets the wing plane only below the wing

  double pos = x;
  AxleForces best = IntegrateWheel(i, pos, x, y1, H, theta, K);
  double bestPos = pos;
  // Only the first line moves. The loop stops once the total drops more than 1e-5 below the
  // previous step, reaches zero, or runs out of steps.
  if (k == 0 && std::fabs(best.Total()) >= 1e-10) {
    double previous = best.Total();
    for (int step = 1; step < kWheelStepMax; ++step) {
      pos = x + step * kWheelStep;
      const AxleForces f = IntegrateWheel(i, pos, x, y1, H, theta, K);
      if (f.Total() > best.Total()) {
        best = f;
        bestPos = pos;
      }
      if (f.Total() + 1e-5 < previous || std::fabs(f.Total()) < 1e-10) break;
      previous = f.Total();
    }
  }
  table.Moment[k] = best.M1;
  table.Shear[k] = best.S1;
  // The position is stored relative to the section and clamped at zero.
  if (k == 0) table.WheelPosition = std::max(0.0, bestPos - x);
  if (WingLiveLoad.Kind == 1) {
    table.Moment[k + 1] = best.M2;
    table.Shear[k + 1] = best.S2;
  }
}

void WheelLinesAt(int i, double x, WingLiveRecord& table) {
  const WingSlopeRecord& slope = WingSlope[i];
  const double* d = DimWing[i].Dim;
  const double theta = WingLiveLoad.Angle * std::numbers::pi / 180.0;
  const double t = std::tan(theta);
  // A zero angle also rules out the division by t for the start depths below.
  if (!(t > 1e-10)) return;  // no spread: the load never reaches the wing
  const double H = slope.FillHeight + d[WingH1] + d[WingH2];
  const double phi = WingCond[i].SoilPhi * std::numbers::pi / 180.0;
  // K = tan^2(pi/4 - phi/2) is the Rankine active coefficient: phi = 30 degrees gives K = 1/3.
  const double K = std::pow(std::tan(std::numbers::pi / 4.0 - phi / 2.0), 2);
  // One to three vehicles give 2 to 6 lines, which fill even slots 0 to 10.
  const int lines = 2 * std::clamp(WingLiveLoad.VehicleCount, 1, 3);
  for (int l = 0; l < lines; ++l) {
    // The depth where a line's spread first reaches the wing plane is its horizontal distance from
    // the wing divided by tan theta.
    const double y1 = (slope.FillWidth + slope.Distance + kWheelLineOffset[l]) / t;
    WheelLineForces(i, x, y1, H, theta, K, table, 2 * l);
  }
}

void NexcoLiveLoadForces() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i) || WingCond[i].LiveLoadOn == 0) continue;
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      WingLiveRecord& table = WingLiveResult[i][j];
      // The table is reset because WheelLinesAt leaves the slots of skipped lines untouched.
      table = WingLiveRecord{};
      WheelLinesAt(i, WingSection[i].SecDist[j], table);
      WingForceResult[i][j].Mb = SumDoubles(kWingWheelSlots, table.Moment);
      WingForceResult[i][j].Sb = SumDoubles(kWingWheelSlots, table.Shear);
    }
    WingDiagramRecord& diagram = WingMomentDiagram[i];
    for (int k = 0; k < kWingDiagramPoints; ++k) {
      WingLiveRecord scratch{};
      WheelLinesAt(i, diagram.Position[k], scratch);
      // The live-load moment is added onto the earth-pressure moments already in the diagram, so
      // the earth-pressure step and the diagram positions must come first.
      diagram.Moment[k] += SumDoubles(kWingWheelSlots, scratch.Moment);
    }
  }
}

}  // namespace vek
