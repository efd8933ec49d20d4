// Fixture of the wing calculation tests: a fresh document before and after each test, and a
// helper that enters one wing.
#pragma once

#include <gtest/gtest.h>

#include "calc/wing/WingResults.h"
#include "model/DesignCond.h"
#include "model/ResetInput.h"
#include "model/WingRecords.h"

namespace vek::test {

class WingTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetAllInput(2);
    ClearWingCalcRecords();
    ClearWingRebarUsed();
  }
  // Wing standard and unit system (0 SI, 1 conventional).
  static void Use(int wingStandard, int units) {
    DesignCond.WingStandard = wingStandard;
    DesignCond.UnitSystem = units;
  }
  // Dimensions of wing i in m (the derived slopes are left to the calculation).
  static void SetWing(int i, double Hb, double h1, double h2, double h3, double h4, double La,
                      double Lb, double T, double coverBack) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = Hb;
    d[WingH1] = h1;
    d[WingH2] = h2;
    d[WingH3] = h3;
    d[WingH4] = h4;
    d[WingLa] = La;
    d[WingLb] = Lb;
    d[WingT] = T;
    d[WingCoverBack] = coverBack;
  }
};

}  // namespace vek::test
