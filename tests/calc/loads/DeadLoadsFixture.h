// Fixture of the load-generator tests: the box frame fixture plus hand-chosen unit weights,
// earth pressure and load selection, the load results cleared, and sums of the loads a
// frame load case applies to the frame in global axes (AppliedLoads.h).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calc/box/AppliedLoads.h"
#include "calc/box/BoxFrameFixture.h"
#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadTables.h"

namespace vek::test {

class DeadLoadsFixture : public BoxFrameFixture {
 protected:
  void SetUp() override {
    BoxFrameFixture::SetUp();
    ClearDeadLoadResults();
    // pavement, soil above groundwater, soil below groundwater, reinforced concrete, water
    const double gamma[5] = {22.5, 18.0, 10.0, 24.5, 10.0};
    for (int k = 0; k < 5; ++k) MatUnitWeight.Gamma[k] = gamma[k];
    EarthPressure.PavementThick = 0.5;
    EarthPressure.FillThick = 1.5;
    EarthPressure.CoverDepth = 2.0;
    EarthPressure.VertCoef = 1.0;
    EarthPressure.Surcharge[0] = 10.0;
  }
  void TearDown() override {
    ClearDeadLoadResults();
    std::memset(&MatUnitWeight, 0, sizeof MatUnitWeight);
    BoxFrameFixture::TearDown();
  }

  // Selects unit load k in the first load combination.
  static void Use(int k) { LoadCase.UnitSel[0][k] = 1; }

  // Builds the frame and the derived geometry of the box set by SetBox.
  static void Build() {
    DeriveBoxGeometry();
    ASSERT_EQ(BuildFrameModel(), 0);
  }

  using Resultant = test::Resultant;
  static Resultant AppliedLoad(int c) { return test::AppliedLoad(c); }
  static double AppliedMoment(int c) { return test::AppliedMoment(c); }

  static bool CaseIsEmpty(int c) {
    for (auto& m : MemberLoad[c])
      for (double v : m)
        if (v != 0.0) return false;
    for (auto& n : NodeLoad[c])
      for (double v : n)
        if (v != 0.0) return false;
    return true;
  }
};

}  // namespace vek::test
