// Four equal NEXCO wing walls: the NEXCO wing tests' case, also entered by the report walk.
#pragma once

#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

namespace vek::test {

// Four equal NEXCO wing walls, 5 m long, of the given height and side-wall thickness Tb: T 0.5,
// D' 0.10 (back), D 0.08 (front), haunch 0.3; live load, wind and collision, the corner check
// and side-wall reinforcement; sections at 0.3 and 1.0 m and arbPosCount further ones asked.
inline void NexcoWingWalls(double height, double tb, int arbPosCount) {
  DesignCond.WingStandard = StandardNexco;
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0, v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = v[WingSigmaSaWind] = 180.0;
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = d[WingH1] = height;
    d[WingLb] = 5.0, d[WingT] = 0.5, d[WingTb] = tb;
    d[WingCoverBack] = 0.1, d[WingCoverFront] = 0.08;
    d[WingHaunch] = 0.3, d[WingHaunchCover] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.SoilGamma = 19.0, c.SoilPhi = 30.0, c.Alpha1 = c.Alpha2 = 1.0;
    c.Divisions = 10, c.ArbPosCount = arbPosCount;
    c.CornerCheck = 1, c.LiveLoadOn = 1, c.OtherLoad = 3, c.ReinfCalc = 1;
    WingSection[i].SecDist[1] = 0.3;
    WingSection[i].SecDist[2] = 1.0;
    WingSection[i].Beta = 1.2;
    WingSlope[i].Distance = 1.0;
    WingWindRecord& w = WingWind[i];
    w.WindLoad = 30.0, w.PostHeight = 1.0, w.PostPitch = 2.0, w.PostDist = 0.5, w.Alpha = 1.0;
  }
  WingLiveLoad.Kind = 0, WingLiveLoad.VehicleCount = 3;
  WingLiveLoad.Angle = 45.0, WingLiveLoad.WheelLoad[0] = 100.0;
}

// The side-wall bars of every wing: D19 main bars at cover 100 mm on both faces, D16
// distribution bars at 300 mm and D16 added bars at 150 mm in both cases.
inline void NexcoSideWallBars() {
  for (int i = 0; i < kWingCount; ++i) {
    WingRebarRecord& r = WingRebar[i];
    r.MainDiaOut = r.MainDiaIn = 19;
    r.MainCoverOut = r.MainCoverIn = 100;
    for (int k = 0; k < 2; ++k) {
      r.DistDia[k][0] = r.DistDia[k][1] = r.DistDia[k][2] = 16;
      r.DistPitch[k][0] = r.DistPitch[k][1] = 300;
      r.DistPitch[k][2] = 150;
    }
  }
}

// Four NEXCO wings (SI): 3 m high, side wall Tb 0.5, D19 main bars and D16 distribution bars.
// ArbPosCount 3 asks for more sections than the arrays hold (root + haunch end + 3 = 5).
inline void NexcoWings() {
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  NexcoWingWalls(3.0, 0.5, 3);
  for (int i = 0; i < kWingCount; ++i) WingSection[i].SecDist[3] = 2.0;
  NexcoSideWallBars();
}

// The same wings beside the one-cell sample's box (wall height 0.35 + 2.5 + 0.4 m, side wall
// Tb 0.35) with root and haunch-end output; the bars are left as they are.  The report walk
// adds bars, the barless walk none.
inline void OneCellNexcoWingShapes() {
  NexcoWingWalls(0.35 + 2.5 + 0.4, 0.35, 2);
  for (int i = 0; i < kWingCount; ++i) WingCond[i].OutputRoot = WingCond[i].OutputHaunchEnd = 1;
}

}  // namespace vek::test
