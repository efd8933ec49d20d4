// Fixture of the live-load, approach-slab and base-reaction tests: the box-frame fixture plus
// the records and result tables those generators read and write, reset before and after each
// test.  Unit weights: pavement 22.5, soil 19.0, soil below the water table 10.0, reinforced
// concrete 24.5, water 10.0 (kN/m3).
#pragma once

#include <cstring>

#include "calc/box/BoxFrameFixture.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"

namespace vek::test {

class LiveLoadReactionFixture : public BoxFrameFixture {
 protected:
  void SetUp() override {
    BoxFrameFixture::SetUp();
    ResetLoads();
  }
  void TearDown() override {
    ResetLoads();
    BoxFrameFixture::TearDown();
  }
  static void ResetLoads() {
    ClearDeadLoadResults();
    ClearLiveLoadReactionResults();
    std::memset(LiveLoad, 0, sizeof LiveLoad);
    std::memset(&MatUnitWeight, 0, sizeof MatUnitWeight);
    MatUnitWeight.Gamma[0] = 22.5;
    MatUnitWeight.Gamma[1] = 19.0;
    MatUnitWeight.Gamma[2] = 10.0;
    MatUnitWeight.Gamma[3] = 24.5;
    MatUnitWeight.Gamma[4] = 10.0;
  }
};

}  // namespace vek::test
