#include <gtest/gtest.h>

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/SectionGeometry.h"

using namespace vek;

namespace {

class SectionGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
    InitCndC(cndC);
    std::memset(&RebarArrange, 0, sizeof RebarArrange);
    // A one-cell box: top slab 0.4, bottom slab 0.5, walls 0.5 (left) and 0.6 (right).
    double* d = DimBox.Dim;
    d[0] = 0.4; d[1] = 3.0; d[2] = 0.5; d[3] = 3.0; d[6] = 0.5; d[7] = 0.6;
  }
};

}  // namespace

TEST(RebarTable, SizesAndAreas) {
  EXPECT_DOUBLE_EQ(RebarNominalArea(29), 6.424);
  EXPECT_DOUBLE_EQ(RebarNominalArea(28), 0.3167);  // not a size: the D6 area
  EXPECT_DOUBLE_EQ(RebarNominalArea(0), 0.3167);
  EXPECT_DOUBLE_EQ(RebarNominalArea(51), 20.27);
  EXPECT_EQ(RebarSizeIndex(6), 0);
  EXPECT_EQ(RebarSizeIndex(19), 4);
  EXPECT_EQ(RebarSizeIndex(51), 12);
  EXPECT_EQ(RebarSizeIndex(20), 0);
  EXPECT_EQ(RebarSizeAt(7), 29);
  EXPECT_EQ(RebarSizeAt(13), 0);
  EXPECT_EQ(RebarSizeAt(-1), 0);
}

TEST_F(SectionGeometryTest, RigidZoneLengths) {
  double r[20];
  // No haunch. Section 8 (right wall top, t = 0.6) at the top slab (T = 0.4):
  // max(0.01, 0.2 - 0.15) = 0.05; section 9 (right wall bottom) at the 0.5 bottom slab:
  // max(0.01, 0.25 - 0.15) = 0.10; section 0 (top slab, t = 0.4) at the 0.5 wall:
  // 0.25 - 0.1 = 0.15.
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[8], 0.05, 1e-12);
  EXPECT_NEAR(r[9], 0.10, 1e-12);
  EXPECT_NEAR(r[0], 0.15, 1e-12);
  // A section whose own thickness is 0 (middle wall of a one-cell box) has no zone.
  EXPECT_EQ(r[16], 0.0);

  // 45 degree top haunch 0.3 x 0.3: section 0, t = 0.4 at T = 0.5: t + b = 0.7 >= 0.6, so
  // 0.25 + 0.3 - 1 x 0.2 = 0.35.
  DimBox.Dim[10] = 0.3;
  DimBox.Dim[11] = 0.3;
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[0], 0.35, 1e-12);

  // Steep haunch: along a = 0.1, across b = 0.2 (63 degrees): 0.25 + 0.1 - 0.1 = 0.25.
  DimBox.Dim[11] = 0.1;  // along the top slab
  DimBox.Dim[10] = 0.2;  // across it
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[0], 0.25, 1e-12);

  // Shallow haunch: b = 0.1 < 0.5 t, so the zone is T/2 = 0.25 without the lower limit.
  DimBox.Dim[11] = 0.4;
  DimBox.Dim[10] = 0.1;
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[0], 0.25, 1e-12);

  // A vertical haunch (no leg along the member) counts as steep: 0.25 + 0 - 0.1 = 0.15.
  DimBox.Dim[11] = 0.0;
  DimBox.Dim[10] = 0.2;
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[0], 0.15, 1e-12);
}

TEST_F(SectionGeometryTest, MiddleWallRigidZone) {
  // Two cells, middle wall t = 0.4 at the top slab T = 0.4, haunch a = 0.3 along the wall
  // (dimension 14), b = 0.3 across it (15): t + 2b = 1.0 >= 0.6, so
  // 0.2 + 0.3 - 1 x 0.4 / 4 = 0.4.
  DesignCond.CellCount = 2;
  DimBox.Dim[8] = 0.4;
  DimBox.Dim[14] = 0.3;
  DimBox.Dim[15] = 0.3;
  double r[20];
  DefaultRigidZoneLengths(r);
  EXPECT_NEAR(r[16], 0.4, 1e-12);
}

TEST_F(SectionGeometryTest, CheckPositions) {
  DimBox.Dim[10] = 0.2;  // top haunch across the top slab
  DimBox.Dim[11] = 0.3;  // along the top slab
  double p[20];
  EXPECT_EQ(FacePositions(p), 1);
  EXPECT_DOUBLE_EQ(p[0], 0.25);  // 0.5 / 2
  EXPECT_DOUBLE_EQ(p[1], 0.3);   // 0.6 / 2
  EXPECT_EQ(HaunchEndPositions(p), 20);
  EXPECT_DOUBLE_EQ(p[0], 0.55);  // 0.25 + 0.3
  EXPECT_DOUBLE_EQ(p[6], 0.4);   // left wall top: 0.4/2 + 0.2
  HalfHeightPositions(p);
  EXPECT_DOUBLE_EQ(p[0], 0.55);  // (0.5 + 0.4 + 0.2) / 2

  EXPECT_EQ(HasHaunchAt(0), 1);
  EXPECT_EQ(HasHaunchAt(10), 0);
  EXPECT_EQ(HasHaunchAt(20), 0);

  // Default bending positions: the face, or the haunch end with rigid zones or NEXCO.
  EXPECT_EQ(DefaultBendCheckPositions(p), 1);
  EXPECT_DOUBLE_EQ(p[0], 0.25);
  DesignCond.BodyStandard = StandardNexco;
  EXPECT_EQ(DefaultBendCheckPositions(p), 20);
  EXPECT_DOUBLE_EQ(p[0], 0.55);
  DesignCond.BodyStandard = StandardH11;
  DesignCond.RigidZone = 1;
  EXPECT_EQ(DefaultBendCheckPositions(p), 20);
}

TEST_F(SectionGeometryTest, HaunchEffectiveHeight) {
  DimBox.Dim[10] = 0.3;  // b across the top slab
  DimBox.Dim[11] = 0.6;  // a along it; face 0.25, haunch end 0.85
  struct Case { double pos; double mm; };
  const Case cases[] = {
      {0.25, 500.0},  // at the face: (0.4 + 0.3/3) x 1000
      {0.10, 500.0},  // inside the face
      {0.85, 400.0},  // at the haunch end: t x 1000
      {1.50, 400.0},  // beyond the haunch
      {0.55, 450.0},  // half-way: r = 0.5 x 0.3 = 0.15, 0.4 + 0.05
  };
  for (const Case& c : cases) {
    cndC.BendPos[0] = c.pos;
    double second = -1;
    EXPECT_NEAR(HaunchEffectiveHeight(0, 1000.0, &second), c.mm, 1e-9) << c.pos;
    EXPECT_EQ(second, 0.0);
  }

  // Middle wall of two cells (s = 16), t = 0.4, haunch across 0.3 (dim 15), along 0.6
  // (dim 14), meeting the 0.4 top slab: face 0.2.
  DesignCond.CellCount = 2;
  DimBox.Dim[8] = 0.4;
  DimBox.Dim[14] = 0.6;
  DimBox.Dim[15] = 0.3;
  cndC.BendPos[16] = 0.2;
  double second = -1;
  EXPECT_NEAR(HaunchEffectiveHeight(16, 100.0, &second), 60.0, 1e-9);  // (0.4 + 0.2) x 100
  EXPECT_NEAR(second, 10.0, 1e-9);                                       // 0.1 x 100
  cndC.BendPos[16] = 1.0;
  EXPECT_NEAR(HaunchEffectiveHeight(16, 100.0, &second), 40.0, 1e-9);
  EXPECT_EQ(second, 0.0);
  EXPECT_EQ(HaunchEffectiveHeight(25, 100.0, &second), 0.0);
}

TEST_F(SectionGeometryTest, RebarAreasByInputMethod) {
  RebarArrange.InputMethod = 0;  // spacing in mm
  EXPECT_NEAR(RebarArea(19, 125), 22.92, 1e-12);  // 2.865 x 1000/125
  EXPECT_EQ(RebarArea(19, 0), 0.0);
  EXPECT_EQ(BarSetArea(0, 125), 0.0);  // empty set
  EXPECT_EQ(BarSetArea(19, 0), 0.0);
  RebarArrange.InputMethod = 1;  // number of bars
  EXPECT_NEAR(RebarArea(19, 4), 11.46, 1e-12);  // 2.865 x 4

  CheckSection c{};
  c.BarDia[0] = 19; c.BarPitch[0] = 4;    // 11.46
  c.BarDia[1] = 13; c.BarPitch[1] = 2;    // 2.534
  c.BarDia2[0] = 29; c.BarPitch2[0] = 1;  // 6.424
  EXPECT_NEAR(Layer1RebarArea(c), 13.994, 1e-12);
  EXPECT_NEAR(Layer2RebarArea(c), 6.424, 1e-12);
  EXPECT_NEAR(SumBarSetAreas(c), 20.418, 1e-12);

  RebarArrange.AnchorLen[RebarSizeIndex(22)] = 880;
  RebarArrange.BendRadius[RebarSizeIndex(22)] = 55;
  EXPECT_DOUBLE_EQ(RebarAnchorageLength(22), 0.88);
  EXPECT_DOUBLE_EQ(RebarBendRadius(22), 0.055);
}

TEST_F(SectionGeometryTest, EffectiveDepthsAndShearPositions) {
  RebarArrange.CoverEnd[0][0] = 70;   // outer face of section 0
  RebarArrange.CoverEnd[1][0] = 100;  // inner face
  double p[20];
  EXPECT_EQ(EndEffectiveDepths(p), 20);
  EXPECT_NEAR(p[0], 0.33, 1e-12);  // 0.4 - 0.07
  EndEffectiveDepths2(p);
  EXPECT_NEAR(p[0], 0.30, 1e-12);  // 0.4 - 0.1
  TwoDPositions(p);
  EXPECT_NEAR(p[0], 0.66, 1e-12);  // 2 x 0.33

  // H11 without rigid zones: 2d; NEXCO and H21: h/2 = (0.5 + 0.4 + 0) / 2; rigid zones:
  // the zone (0.25 - 0.1 = 0.15) + 0.001.
  DefaultShearCheckPositions(p);
  EXPECT_NEAR(p[0], 0.66, 1e-12);
  for (int standard : {StandardNexco, StandardH21}) {
    DesignCond.BodyStandard = standard;
    DefaultShearCheckPositions(p);
    EXPECT_NEAR(p[0], 0.45, 1e-12) << standard;
  }
  DesignCond.RigidZone = 1;
  DefaultShearCheckPositions(p);
  EXPECT_NEAR(p[0], 0.151, 1e-12);
}
