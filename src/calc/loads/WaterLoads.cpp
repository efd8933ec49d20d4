// Outer water with uplift, and internal water in the cells.
#include "calc/loads/WaterLoads.h"

#include <algorithm>
#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/EarthPressureLoads.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"

namespace vek {

namespace {

// Keeps the first non-zero result, so later results never replace an earlier failure.
int Keep(int r, int next) { return r != 0 ? r : next; }

}  // namespace

// When hw <= h the dry top of the triangle, of height h - hw and width (w / h)(h - hw), is taken
// off the full triangle; e.g. h = w = 0.3, hw = 0.15, n = 2 gives 0.09 - 0.0225 = 0.0675. At hw =
// h both branches give n h w / 2.
double LowerHaunchWetArea(double h, double w, double hw, int n) {
  if (std::fabs(h) <= 1e-10) return 0.0;
  if (hw > h) return n * h * w / 2.0;
  return n * (h * w - (w / h) * (h - hw) * (h - hw)) / 2.0;
}

// Only the part of the haunch below the dry depth is wet; e.g. h = w = 0.3, d = 0.1, n = 2 gives
// 0.04.
double UpperHaunchWetArea(double h, double w, double d, int n) {
  if (std::fabs(h) > 1e-5 && h > d) return n * (w / h) * (h - d) * (h - d) / 2.0;
  return 0.0;
}

int CellInnerSpan(int j, double& start, double& width) {
  const BoxGeometryRecord& g = BoxGeometry;
  start = width = 0.0;
  if (j < 0 || j >= FrameCellCount()) return 0;
  // Any j of 2 or more takes the face of the second middle wall.
  if (j == 0)
    start = g.LeftWallThickness / 2.0;
  else if (j == 1)
    start = g.WallAxisX[2] + g.MidWall1Thickness / 2.0;
  else
    start = g.WallAxisX[3] + g.MidWall2Thickness / 2.0;
  width = g.InnerWidth[j];
  return 1;
}

int WallLeftOfCell(int j) {
  if (j < 0 || j >= FrameCellCount()) return -1;
  // Cell j's left wall (3 + j for j >= 1) is the same group as cell j - 1's right wall (4 + (j -
  // 1)).
  return j == 0 ? 2 : 3 + j;  // left wall, first or second middle wall
}

int WallRightOfCell(int j) {
  const int cells = FrameCellCount();
  if (j < 0 || j >= cells) return -1;
  return j == cells - 1 ? 3 : 4 + j;  // right wall, or the middle wall after the cell
}

int OuterWaterLoads() {
  if (!IsFrameCaseUsed(FrameCaseDeadBuoyant)) return 0;
  const BoxGeometryRecord& g = BoxGeometry;
  const double gammaW = MatUnitWeight.Gamma[4];
  const double Hw = WaterLevel.WaterOutHeight, H = g.TotalHeight, B = g.TotalWidth;
  const double L0 = g.AxisSpanTotal;
  const int cells = FrameCellCount();
  const double* D = g.SideDepth[0];

  // Water pressure at D0..D4; entries above the water table stay 0.
  double* w = &WallLoadPos[2];
  // Depth of the water table below the ground; e.g. D3 = 5 and Hw = 2 give zw = 3, so a depth of 4
  // carries gammaW x 1.
  const double zw = D[3] - Hw;
  for (int k = 0; k < 5; ++k) w[k] = D[k] - zw > 0.0 ? gammaW * (D[k] - zw) : 0.0;

  if (Hw > 1e-10) {
    double wet = 0.0;  // wetted height of the cavity
    // Water above the inner ceiling fills the whole inner height; water at or below the floor
    // leaves the cavity dry.
    if (Hw - (H - g.TopSlabThickness) > 1e-10)
      wet = g.InnerHeight;
    else if (Hw - g.BottomSlabThickness > 1e-10)
      wet = Hw - g.BottomSlabThickness;
    double innerWidths = 0.0;
    for (int j = 0; j < cells; ++j) innerWidths += g.InnerWidth[j];
    const double dry = g.InnerHeight - wet;
    // Cavity water per metre: the inner widths times the wet height, less the wet parts of the
    // haunch triangles, 2 at the outer walls and 2 per middle wall.
    const double cavity = innerWidths * wet -
                          LowerHaunchWetArea(g.HaunchHeight[1], g.HaunchWidth[1], wet, 2) -
                          LowerHaunchWetArea(g.HaunchHeight[3], g.HaunchWidth[3], wet, 2 * (cells - 1)) -
                          UpperHaunchWetArea(g.HaunchHeight[0], g.HaunchWidth[0], dry, 2) -
                          UpperHaunchWetArea(g.HaunchHeight[2], g.HaunchWidth[2], dry, 2 * (cells - 1));
    BuoyancyAreas[0] = cavity;
    // The rest of the submerged box section; both areas together give gammaW B min(H, Hw) of
    // uplift.
    BuoyancyAreas[1] = B * std::min(H, Hw) - cavity;
    const double width = optD.BuoyancyWidth == 1 ? L0 : B;
    for (int k = 0; k < 2; ++k) BoxWidthTotals[k] = SafeDivide(gammaW * BuoyancyAreas[k], width);
  }
  WallLoadPos[0] = EndStripLoad(g.TopSlabThickness / 2.0, w[0], w[1], optD.OffAxisAsNodal);
  WallLoadPos[1] = EndStripLoad(g.BottomSlabThickness / 2.0, w[2], w[3], optD.OffAxisAsNodal);
  // Spreading over the axis span L0 scales the top water by B / L0 so the total force is kept.
  const double q = optD.BuoyancyWidth == 1 ? w[0] * SafeDivide(B, L0) : w[0];
  const double uplift = q + BoxWidthTotals[0] + BoxWidthTotals[1];

  int r = 0;
  const int earthCases = HorizontalEarthPressureCases();
  for (int e = 0; e < earthCases; ++e) {
    const int c = FrameCaseDeadBuoyant + EarthCaseOffset[e];
    r = Keep(r, SpreadGroupLoad(c, 0, q, q, 0.0, L0, 0.0, 0.0, 0.0, 0.0, 0.0));
    r = Keep(r, SpreadGroupLoad(c, 1, -uplift, -uplift, 0.0, L0, 0.0, 0.0, 0.0, 0.0, 0.0));
    for (int s = 0; s < 2; ++s) {
      const int group = s == 0 ? 2 : 3;
      const double sign = s == 0 ? 1.0 : -1.0;
      // Lower wall part from the bottom-slab axis to D4, with the end strips as node forces; the
      // next call lays D4 up to D1.
      r = Keep(r, AddGroupStretch(c, group, sign * w[2], sign * w[4], 0.0, D[2] - D[4],
                                  sign * WallLoadPos[0], sign * WallLoadPos[1]));
      r = Keep(r, AddGroupStretch(c, group, sign * w[4], sign * w[1], D[2] - D[4], D[4] - D[1], 0.0, 0.0));
    }
  }
  return r;
}

int InternalWaterLoads() {
  const double gammaW = MatUnitWeight.Gamma[4];
  const double half = BoxGeometry.BottomSlabThickness / 2.0;
  const int cells = FrameCellCount();
  int r = 0;
  for (int n = 0; n < kInnerWaterCases; ++n) {
    const int c = FrameCaseInnerWater1 + n;
    if (!IsFrameCaseUsed(c)) continue;
    for (int j = 0; j < cells; ++j) {
      const double hw = WaterLevel.InnerWater[n][j];
      // A dry cell adds nothing and leaves its SlabWallLoad entries untouched.
      if (hw < 1e-10) continue;
      const double q = gammaW * hw;
      SlabWallLoad[n][j] = q;
      // Entries j, 3 + j and 6 + j hold pressure, floor offset and water height, so a case holds
      // at most three cells.
      SlabWallLoad[n][3 + j] = half;
      SlabWallLoad[n][6 + j] = hw;
      double start = 0.0, width = 0.0;
      CellInnerSpan(j, start, width);
      r = Keep(r, SpreadGroupLoad(c, 1, q, q, start, width, 0.0, 0.0, 0.0, 0.0, 0.0));
      // Triangle from q at the floor, half the bottom slab above its axis, to 0 at height hw; the
      // left wall is pushed toward -x, the right toward +x.
      r = Keep(r, SpreadGroupLoad(c, WallLeftOfCell(j), -q, 0.0, half, hw, 0.0, 0.0, 0.0, 0.0, 0.0));
      r = Keep(r, SpreadGroupLoad(c, WallRightOfCell(j), q, 0.0, half, hw, 0.0, 0.0, 0.0, 0.0, 0.0));
    }
  }
  return r;
}

}  // namespace vek
