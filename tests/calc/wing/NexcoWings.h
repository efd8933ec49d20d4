// Four equal NEXCO wing walls: the NEXCO wing tests' case, also entered by the report walk.
#pragma once

#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

namespace vek::test {

// Four NEXCO wings (SI): 5 m long, 3 m high, T 0.5, D' 0.10 (back), D 0.08 (front), haunch
// 0.3, side wall Tb 0.5; live load, wind 1999, corner check and side-wall reinforcement.
// ArbPosCount 3 asks for more sections than the arrays hold (root + haunch end + 3 = 5).
inline void NexcoWings() {
  DesignCond.WingStandard = StandardNexco;
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0, v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = v[WingSigmaSaWind] = 180.0;
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = d[WingH1] = 3.0;
    d[WingLb] = 5.0, d[WingT] = 0.5, d[WingTb] = 0.5;
    d[WingCoverBack] = 0.1, d[WingCoverFront] = 0.08;
    d[WingHaunch] = 0.3, d[WingHaunchCover] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.SoilGamma = 19.0, c.SoilPhi = 30.0, c.Alpha1 = c.Alpha2 = 1.0;
    c.Divisions = 10, c.ArbPosCount = 3;
    c.CornerCheck = 1, c.LiveLoadOn = 1, c.OtherLoad = 3, c.ReinfCalc = 1;
    WingSection[i].SecDist[1] = 0.3;
    WingSection[i].SecDist[2] = 1.0;
    WingSection[i].SecDist[3] = 2.0;
    WingSection[i].Beta = 1.2;
    WingSlope[i].Distance = 1.0;
    WingWindRecord& w = WingWind[i];
    w.WindLoad = 30.0, w.PostHeight = 1.0, w.PostPitch = 2.0, w.PostDist = 0.5, w.Alpha = 1.0;
    WingRebarRecord& r = WingRebar[i];
    r.MainDiaOut = r.MainDiaIn = 19;
    r.MainCoverOut = r.MainCoverIn = 100;
    for (int k = 0; k < 2; ++k) {
      r.DistDia[k][0] = r.DistDia[k][1] = r.DistDia[k][2] = 16;
      r.DistPitch[k][0] = r.DistPitch[k][1] = 300;
      r.DistPitch[k][2] = 150;
    }
  }
  WingLiveLoad.Kind = 0, WingLiveLoad.VehicleCount = 3;
  WingLiveLoad.Angle = 45.0, WingLiveLoad.WheelLoad[0] = 100.0;
}

}  // namespace vek::test
