#include "model/WingGeometry.h"

#include <cmath>

#include "model/WingRecords.h"

namespace vek {

namespace {
// 1 / v, or 0 for |v| <= 1e-10: a wing the checks refuse (La 0 with h2 > 0, or La + Lb 0)
// gets a finite slope instead of an infinite one.
double Inverse(double v) { return std::fabs(v) > 1e-10 ? 1.0 / v : 0.0; }
}  // namespace

void DeriveWingSlopes(int i) {
  if (i < 0 || i >= kWingCount) return;
  double* d = DimWing[i].Dim;
  const double n = d[WingH2] > 1e-10 ? d[WingLa] / d[WingH2] : 1.0;
  const double delta = (d[WingH1] + d[WingH2] + d[WingH4]) - (d[WingHb] + d[WingH3]);
  double m = 0.0;
  double a = Inverse(n);
  if (std::fabs(delta) >= 1e-10) {
    m = (d[WingLa] + d[WingLb]) / delta;
    a = Inverse(n) - Inverse(m);
  }
  d[WingSlopeN] = n;
  d[WingSlopeM] = m;
  d[WingSlopeA] = a;
}

double WingHeightAt(int i, double x, int withTop) {
  if (i < 0 || i >= kWingCount) return 0.0;
  const double* d = DimWing[i].Dim;
  double h = d[WingHb] - d[WingH4];
  if (std::fabs(x) >= 1e-10) {
    if (x > d[WingLb])
      h = (d[WingLa] + d[WingLb] - x) * d[WingSlopeA] + (d[WingH1] - d[WingH3]);
    else if (std::fabs(d[WingSlopeM]) > 1e-10)
      h = x / d[WingSlopeM] + (d[WingHb] - d[WingH4]);
  }
  if (withTop == 1) h += d[WingH3];
  return h;
}

}  // namespace vek
