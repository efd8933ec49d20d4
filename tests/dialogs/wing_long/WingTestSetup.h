// Wings for the result and used-rebar dialog tests: wings 0 and 3 of 2.0 m (h1) + 1.0 m (h2)
// over 2.0 + 1.5 m, 0.4 m thick, with a 0.1 m cover (NEXCO: both faces and the haunch cover,
// with a haunch of `haunch`), wing 0 with one arbitrary check position at 1.0 m, calculated
// with bars chosen by the program.
#pragma once

#include "calc/wing/WingCalc.h"
#include "model/DesignCond.h"
#include "model/WingRecords.h"

namespace vek::test {

inline void EnterCalculatedWings(int standard, double haunch) {
  DesignCond.WingStandard = standard;
  for (int w = 0; w < kWingCount; ++w) {
    InitWingCond(WingCond[w], 0);
    InitDimWing(DimWing[w], w);
    InitWingSection(WingSection[w], 0);
    InitWingRebar(WingRebar[w], w % 2);
  }
  InitWingAllow(WingAllow, 0);
  InitWingLiveLoad(WingLiveLoad, 0);
  for (int w : {0, 3}) {
    double* d = DimWing[w].Dim;
    d[WingH1] = 2.0;
    d[WingH2] = 1.0;
    d[WingH3] = 0.3;
    d[WingLa] = 2.0;
    d[WingLb] = 1.5;
    d[WingT] = 0.4;
    d[WingCoverBack] = 0.1;
    if (standard == StandardNexco) {
      d[WingCoverFront] = 0.1;
      d[WingHaunchCover] = 0.1;
      d[WingHaunch] = haunch;
      WingSection[w].SecDist[1] = haunch;
    }
  }
  WingCond[0].ArbPosCount = 1;
  WingSection[0].SecDist[standard == StandardNexco ? 2 : 1] = 1.0;
  ClearWingRebarUsed();
  RunWingCalculation(0);
}

}  // namespace vek::test
