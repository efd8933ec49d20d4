// Four equal guideline wing walls with their allowables: the wing calculation tests' case,
// also entered by the whole-report test.
#pragma once

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

namespace vek::test {

// Allowables of the wings: sigma_ca 8, n 15, sigma_sa 180 (normal, anchorage, wind), N/mm^2.
inline void WingAllowables() {
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0;
  v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = v[WingSigmaSaWind] = 180.0;
}

// Four equal guideline wings (SI): root height 3.5, T = 0.5, D' = 0.1 (d = 40 cm), K 0.5,
// gamma 19, q 10.  Root forces per width (see the guideline test): M = 405.29167/3.5 =
// 115.7976 kN*m/m, S = 234.95833/3.5 = 67.1310 kN/m.
inline void GuidelineWings() {
  DesignCond.WingStandard = StandardH11;
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  WingAllowables();
  AllowStress.N = 8.0;  // the box's modular ratio must not reach the wings
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = 3.0, d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.5;
    d[WingLa] = 2.0, d[WingLb] = 2.0, d[WingT] = 0.5, d[WingCoverBack] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.EarthCoefK = 0.5, c.SoilGamma = 19.0, c.Surcharge = 10.0, c.Alpha1 = c.Alpha2 = 1.0;
    c.ArbPosCount = 0;
    WingSection[i].Beta = 1.5;
  }
}

}  // namespace vek::test
