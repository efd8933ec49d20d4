#include <gtest/gtest.h>

#include <cstring>

#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"

using namespace vek;

namespace {

class ApproachSlabTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDesignCond(DesignCond, 2); }
  void TearDown() override { InitDesignCond(DesignCond, 2); }
};

}  // namespace

// A reset gives a present, designed slab with impact 0.3, the moment at the seat top, lateral
// pressure from the surface and the allowables of the unit system.
TEST_F(ApproachSlabTest, ResetDefaultsPerUnitSystem) {
  struct Row { int units; double sigCa; double sigSa; };
  const Row rows[] = {{0, 7.0, 180.0}, {1, 70.0, 1800.0}};
  for (const Row& row : rows) {
    DesignCond.UnitSystem = row.units;
    ApproachSlabRecord rec;
    std::memset(&rec, 0x77, sizeof rec);
    InitApproachSlab(rec, 0);
    EXPECT_EQ(rec.Present, 1);
    EXPECT_EQ(rec.DesignSlab, 1);
    EXPECT_EQ(rec.SeatWeight, 1);
    EXPECT_EQ(rec.MomentAt, 1);
    EXPECT_EQ(rec.SidePressFrom, 0);
    EXPECT_EQ(rec.SlabWeightOn, 1);
    EXPECT_EQ(rec.LiveKind, 0);
    EXPECT_DOUBLE_EQ(rec.Impact, 0.3);
    EXPECT_DOUBLE_EQ(rec.Surcharge, 0.0);
    EXPECT_DOUBLE_EQ(rec.L0, 0.0);
    EXPECT_DOUBLE_EQ(rec.SlabWeight, 0.0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(rec.LiveCase[i], 0);
    for (int f = 0; f < 2; ++f) {
      EXPECT_DOUBLE_EQ(rec.BarDia[f], 0.0);
      EXPECT_DOUBLE_EQ(rec.BarPitch[f], 0.0);
      EXPECT_DOUBLE_EQ(rec.BarCover[f], 0.0);
    }
    EXPECT_DOUBLE_EQ(rec.SigCa, row.sigCa);
    EXPECT_DOUBLE_EQ(rec.SigSa, row.sigSa);
  }
}

// Switching to conventional units with mode 3 gives 70 and 1800 and keeps the dimensions;
// an unused mode changes nothing.
TEST_F(ApproachSlabTest, AllowablesModeKeepsTheRest) {
  ApproachSlabRecord rec;
  InitApproachSlab(rec, 0);
  rec.L0 = 5.0;
  rec.SlabThick = 0.35;
  rec.Present = 0;
  DesignCond.UnitSystem = 1;
  InitApproachSlab(rec, 3);
  EXPECT_DOUBLE_EQ(rec.SigCa, 70.0);
  EXPECT_DOUBLE_EQ(rec.SigSa, 1800.0);
  EXPECT_DOUBLE_EQ(rec.L0, 5.0);
  EXPECT_DOUBLE_EQ(rec.SlabThick, 0.35);
  EXPECT_EQ(rec.Present, 0);

  ApproachSlabRecord before = rec;
  InitApproachSlab(rec, 1);
  EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
}

// The slab bars are always given by spacing: D13 at 125 mm is 8 bars of 1.267 cm2 per metre,
// D16 at 200 mm 5 bars of 1.986 cm2, whatever bar input the box uses; an empty choice, a size
// that is no bar and a spacing of 0 hold no bars.
TEST_F(ApproachSlabTest, BarAreaPerMetreBySpacing) {
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    RebarArrange.InputMethod = method;
    EXPECT_NEAR(ApproachSlabBarArea(13, 125), 8 * 1.267, 1e-9);
    EXPECT_NEAR(ApproachSlabBarArea(16, 200), 5 * 1.986, 1e-9);
    EXPECT_EQ(ApproachSlabBarArea(0, 0), 0.0);
    EXPECT_EQ(ApproachSlabBarArea(0, 125), 0.0);
    EXPECT_EQ(ApproachSlabBarArea(14, 125), 0.0);
    EXPECT_EQ(ApproachSlabBarArea(13, 0), 0.0);
    EXPECT_EQ(ApproachSlabBarArea(13, -125), 0.0);
  }
  RebarArrange.InputMethod = 0;
}
