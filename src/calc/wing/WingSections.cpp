/*
 * Decides which wings exist and how many check sections each has, and gives the outline lengths,
 * zone and height at any distance from the root. The section routines read the slopes in DimWing,
 * so DeriveWingGeometry (guideline method) and PrepareNexcoWing (NEXCO method) call
 * DeriveWingSlopes for a wing before any of its section geometry is computed. PrepareNexcoWing
 * sets SlopeRatio for all wings before it tests existence, so even absent wings get a ratio.
 */
#include "calc/wing/WingSections.h"

#include <algorithm>
#include <cmath>

#include "calc/wing/WingResults.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/WingGeometry.h"
#include "model/WingRecords.h"

namespace vek {

int WingExists(int i) {
  if (i < 0 || i >= kWingCount) return 0;
  // Existence rests on h1 alone; any h1 below 1e-10, negative included, counts as no wing.
  return DimWing[i].Dim[WingH1] >= 1e-10 ? 1 : 0;
}

int IsNexcoWingMethod() { return GetDesignStandard(1) == StandardNexco ? 1 : 0; }

double WingUnitFactor() { return GetUnitSystem() == UnitsSI ? 100.0 : 1.0; }

int WingSectionCount(int i) {
  if (i < 0 || i >= kWingCount) return 0;
  const int extra = IsNexcoWingMethod() ? 2 : 1;
  // Example: ArbPosCount 2 gives 4 under NEXCO and 3 otherwise; a negative count still gives at
  // least 1.
  return std::clamp(WingCond[i].ArbPosCount + extra, 1, kWingSectionMax);
}

void WingSectionGeometry(double x, double& LaX, double& LbX, double& h, int& zone, int i) {
  // Outputs are zeroed first, so a wing index outside the range leaves all of them at 0.
  LaX = LbX = h = 0.0;
  zone = 0;
  if (i < 0 || i >= kWingCount) return;
  const double* d = DimWing[i].Dim;
  const double base = d[WingHb] - d[WingH4];
  // At x = 0 the zone 1 branch would give the same LaX, LbX and h, so the root differs only in
  // zone number.
  if (std::fabs(x) < 1e-10) {
    zone = 0;
    h = base + d[WingH3];
    LaX = d[WingLa];
    LbX = d[WingLb];
  } else if (x > d[WingLb]) {
    zone = 2;
    LaX = d[WingLa] + d[WingLb] - x;
    LbX = 0.0;
    h = LaX * d[WingSlopeA] + d[WingH1];
  } else {
    zone = 1;
    LaX = d[WingLa];
    LbX = d[WingLb] - x;
    h = base + d[WingH3];
    if (std::fabs(d[WingSlopeM]) > 1e-10) h += x / d[WingSlopeM];
  }
}

void WingCheckSectionGeometry(int i) {
  if (!WingExists(i)) return;
  const int count = WingSectionCount(i);
  for (int j = 0; j < count; ++j) {
    WingForceRecord& f = WingForceResult[i][j];
    WingSectionGeometry(WingSection[i].SecDist[j], f.LaX, f.LbX, f.Width, f.Zone, i);
    // Only Width is replaced; LaX, LbX and Zone keep the computed geometry.
    if (WingCond[i].DirectWidth == 1) f.Width = WingSection[i].EffWidth[j];
  }
}

void DeriveWingGeometry() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    DeriveWingSlopes(i);
    WingCheckSectionGeometry(i);
  }
}

void PrepareNexcoWing() {
  for (int i = 0; i < kWingCount; ++i) {
    WingSlopeRecord& slope = WingSlope[i];
    // Example: W 3 and D 2 give a ratio of 1.5.
    slope.SlopeRatio = std::fabs(slope.FillHeight) > 1e-10 ? slope.FillWidth / slope.FillHeight : 0.0;
    if (!WingExists(i)) continue;
    DeriveWingSlopes(i);
    if (WingCond[i].CornerCheck == 0) continue;
    const double* d = DimWing[i].Dim;
    double dx = d[WingTb], dy = -d[WingT];
    // With a haunch, half of it is added to each of Tb and T, and dy changes sign.
    if (std::fabs(d[WingHaunch]) >= 1e-10) {
      dx = d[WingHaunch] / 2.0 + d[WingTb];
      dy = d[WingHaunch] / 2.0 + d[WingT];
    }
    WingCornerRebar& corner = WingCornerRebarUsed[i];
    corner.Diagonal = VectorLength(dx, dy);
    const double cover = d[WingHaunchCover];
    // Example: a diagonal of 1.0 with cover 0.1 gives (0.6 - 0.1) / 0.875 + 0.1 = 0.671.
    corner.Height = (0.6 * corner.Diagonal - cover) / 0.875 + cover;
  }
}

}  // namespace vek
