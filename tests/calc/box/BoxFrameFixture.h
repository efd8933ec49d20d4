// Fixture of the box-frame tests: resets every record the frame model, the preparation and
// the load writers read, and sets a box of 1, 2 or 3 cells with hand-chosen dimensions.
//
// Dimensions (m): top slab 0.4, inner height 3.0, bottom slab 0.5, inner widths 4.0, 3.0, 2.5,
// left wall 0.4, right wall 0.6, middle walls 0.3 and 0.5.  Axis spans by hand (inner width
// plus half of each bounding wall) are set directly; the axis height is 3.0 + (0.4 + 0.5)/2.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"

namespace vek::test {

constexpr double kH0 = 3.45;  // 3.0 + (0.4 + 0.5) / 2

// Cell 1 span: 1 cell 4.0 + 0.2 + 0.3; 2 and 3 cells 4.0 + 0.2 + 0.15.
// Cell 2 span: 2 cells 3.0 + 0.15 + 0.3; 3 cells 3.0 + 0.15 + 0.25.  Cell 3: 2.5 + 0.25 + 0.3.
constexpr double kSpans[3][3] = {{4.5, 0.0, 0.0}, {4.35, 3.45, 0.0}, {4.35, 3.4, 3.05}};

class BoxFrameFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitFrameEdit(FrameEdit);
    InitSupportSpring(SupportSpring);
    std::memset(&AllowStress, 0, sizeof AllowStress);
    std::memset(&cndC, 0, sizeof cndC);
    std::memset(&optD, 0, sizeof optD);
    std::memset(&RebarArrange, 0, sizeof RebarArrange);
    InitLoadCase(LoadCase);
    InitWaterLevel(WaterLevel, 0);
    InitEarthPressure(EarthPressure);
    InitSiloPressure(SiloPressure);
    for (auto& r : ArbDeadLoad) InitArbDeadLoad(r);
    std::memset(ApproachSlab, 0, sizeof ApproachSlab);
    std::memset(&FrameModel, 0, sizeof FrameModel);
    std::memset(BottomRigidEndX, 0, sizeof BottomRigidEndX);
    std::memset(SpringPointX, 0, sizeof SpringPointX);
    std::memset(&BoxGeometry, 0, sizeof BoxGeometry);
    ClearLoadTables();
    ClearForceResults();
  }

  // A box of the given cells with the fixture's dimensions; rigid-zone lengths
  // r(s) = 0.20 + 0.01 s when rigid is set.
  static void SetBox(int cells, int rigid, int support = 0) {
    DesignCond.CellCount = cells;
    DesignCond.RigidZone = rigid;
    DesignCond.SupportType = support;
    const double dims[10] = {0.4, 3.0, 0.5, 4.0, 3.0, 2.5, 0.4, 0.6, 0.3, 0.5};
    for (int k = 0; k < 10; ++k) DimBox.Dim[k] = dims[k];
    for (int k = 0; k < 3; ++k) DimBox.AxisSpan[k] = kSpans[cells - 1][k];
    DimBox.AxisSpan[3] = kH0;
    for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = rigid ? 0.20 + 0.01 * s : 0.0;
    AllowStress.Ec = 2.5e7;
  }

  static double r(int s) { return 0.20 + 0.01 * s; }
};

}  // namespace vek::test
