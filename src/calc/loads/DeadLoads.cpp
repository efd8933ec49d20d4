// Self weight of the box and the order of the dead-load generators.
#include "calc/loads/DeadLoads.h"

#include "calc/box/BoxGeometry.h"
#include "calc/loads/EarthPressureLoads.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "calc/loads/WaterLoads.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"

namespace vek {

namespace {

// Keeps the first non-zero result: once r is non-zero, later results are dropped, but the later
// generator has still run, because its call is evaluated before Keep.
int Keep(int r, int next) { return r != 0 ? r : next; }

}  // namespace

int SelfWeightLoads() {
  const BoxGeometryRecord& g = BoxGeometry;
  double* sw = SelfWeightLoad;
  const double gammaC = MatUnitWeight.Gamma[3];
  const int cells = FrameCellCount();
  const double L0 = g.AxisSpanTotal;

  // By default the slab area uses the axis span and no haunch. With SlabSelfWeight 0 it uses the
  // total width and adds the haunch areas: one term for haunch index 0 (top) or 1 (bottom), and
  // one term per middle wall (cells - 1) for index 2 or 3.
  double width = L0;
  sw[4] = sw[11] = 0.0;
  if (optD.SlabSelfWeight == 0) {  // "ハンチ部を含める"
    width = g.TotalWidth;
    sw[4] = g.HaunchHeight[0] * g.HaunchWidth[0] + g.HaunchHeight[2] * g.HaunchWidth[2] * (cells - 1);
    sw[11] = g.HaunchHeight[1] * g.HaunchWidth[1] + g.HaunchHeight[3] * g.HaunchWidth[3] * (cells - 1);
  }
  sw[3] = g.TopSlabThickness * width;
  sw[10] = g.BottomSlabThickness * width;
  sw[5] = gammaC * sw[3];
  sw[6] = gammaC * sw[4];
  sw[12] = gammaC * sw[10];
  sw[13] = gammaC * sw[11];
  // Slab plus haunch weight divided over the axis span L0, so the line load times L0 gives back
  // the full weight even when the area was taken over the total width.
  sw[0] = SafeDivide(sw[5] + sw[6], L0);
  sw[7] = SafeDivide(sw[12] + sw[13], L0);
  sw[1] = sw[2] = sw[8] = sw[9] = 0.0;
  // Corner loads are half a side wall's thickness times the slab line load: the slab part beyond
  // the wall axis. For example, a 0.6 m wall under 20 kN/m gives 6 kN.
  if (optD.SlabSelfWeight == 1 && optD.OffAxisWeight == 1) {
    sw[1] = g.LeftWallThickness * sw[0] / 2.0;
    sw[2] = g.RightWallThickness * sw[0] / 2.0;
    sw[8] = g.LeftWallThickness * sw[7] / 2.0;
    sw[9] = g.RightWallThickness * sw[7] / 2.0;
  }
  const double wallThickness[4] = {g.LeftWallThickness, g.RightWallThickness, g.MidWall1Thickness,
                                   g.MidWall2Thickness};
  // Wall weight per metre of height; the loop below multiplies it by the inner height.
  for (int k = 0; k < 4; ++k) sw[14 + k] = gammaC * wallThickness[k];

  int r = 0;
  const int variants = DeadLoadVariants();
  const int earthCases = HorizontalEarthPressureCases();
  for (int i = 0; i < variants; ++i) {
    for (int e = 0; e < earthCases; ++e) {
      // Self weight goes into the frame case of every variant and earth-pressure case, so each of
      // these cases carries it.
      const int c = i + EarthCaseOffset[e];
      r = Keep(r, SpreadGroupLoad(c, 0, sw[0], sw[0], 0.0, L0, sw[1], sw[2], 0.0, 0.0, 0.0));
      // Walls in frame order: left, right, then the middle walls present.
      for (int k = 0; k < cells + 1; ++k) {
        const int node = FindFrameNode(g.WallAxisX[k], 0.0);
        if (node < 0) {
          // A wall without a foot node records DeadLoadNodeMissing, and the loop still loads the
          // remaining walls.
          r = Keep(r, DeadLoadNodeMissing);
          continue;
        }
        // Negative y: the wall weight acts downward at the foot node.
        r = Keep(r, AddNodeLoad(c, node, 0.0, -sw[14 + k] * g.InnerHeight, 0.0));
      }
      // Support type 0 gets no bottom-slab self weight in the frame.
      if (DesignCond.SupportType != 0)
        r = Keep(r, SpreadGroupLoad(c, 1, sw[7], sw[7], 0.0, L0, sw[8], sw[9], 0.0, 0.0, 0.0));
    }
  }
  return r;
}

int GenerateDeadLoads() {
  int r = SelfWeightLoads();
  r = Keep(r, VerticalEarthLoads());
  r = Keep(r, LateralEarthLoads());
  r = Keep(r, OuterWaterLoads());
  return Keep(r, InternalWaterLoads());
}

}  // namespace vek
