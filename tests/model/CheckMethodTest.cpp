/*
 * Checks the defaults and copy rules of the check-method, option, wheel-load, stirrup and
 * anchorage records. Each test starts from records reset against a freshly reset design condition.
 * The Init functions read the design condition's standard, rigid-zone and unit settings at the
 * time of the call, so a test changes those settings first and then calls the Init function again.
 * The Copy functions are checked field by field against zero-initialised targets, so a field left
 * at zero shows that it was not copied.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"

using namespace vek;

namespace {

class CheckMethodTest : public ::testing::Test {
 protected:
  // DesignCond is reset before the others because InitCndC, InitOptD and InitWheelLoadTable take
  // their values from it.
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitCndC(cndC);
    InitOptD(optD, 2);
    InitStirrupCond(StirrupCond);
    InitAnchorCond(AnchorCond);
    InitWheelLoadTable(WheelLoadTable);
  }
};

}  // namespace

TEST_F(CheckMethodTest, CheckMethodPerStandardAndRigidZones) {
  struct Case {
    int standard, rigid;
    int bendPosType;
    int shear[4];  // joint, 2d, h/2, arbitrary
    int increase, shearHaunch;
  };
  // Rigid zones set bend position type 1, and for standards 0, 1 and 3 they replace the 2d shear
  // position by the arbitrary one. Standard 2 adds the arbitrary position to h/2. Standard 4 keeps
  // h/2 only, with increase method 3 and the shear haunch on either way.
  const Case cases[] = {
      {0, 0, 0, {1, 1, 0, 0}, 0, 0}, {0, 1, 1, {1, 0, 0, 1}, 0, 0},
      {1, 0, 0, {1, 1, 0, 0}, 0, 0}, {1, 1, 1, {1, 0, 0, 1}, 0, 0},
      {3, 0, 0, {1, 1, 0, 0}, 0, 0}, {3, 1, 1, {1, 0, 0, 1}, 0, 0},
      {2, 0, 1, {0, 0, 1, 0}, 1, 0}, {2, 1, 1, {0, 0, 1, 1}, 1, 0},
      {4, 0, 0, {0, 0, 1, 0}, 3, 1}, {4, 1, 1, {0, 0, 1, 0}, 3, 1},
  };
  for (const Case& c : cases) {
    DesignCond.BodyStandard = c.standard;
    DesignCond.RigidZone = c.rigid;
    InitCndC(cndC);
    SCOPED_TRACE(testing::Message() << "standard " << c.standard << " rigid " << c.rigid);
    EXPECT_EQ(cndC.BendPosType, c.bendPosType);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cndC.swShearPos[i], c.shear[i]) << i;
    EXPECT_EQ(cndC.IncreaseMethod, c.increase);
    EXPECT_EQ(cndC.ShearHaunch, c.shearHaunch);
    for (int g = 0; g < 6; ++g) EXPECT_EQ(cndC.swAxial[g], 1);
    EXPECT_EQ(cndC.AxialMode, 0);
    EXPECT_EQ(cndC.ShearMethod, 0);
    EXPECT_EQ(cndC.BendHaunch, 0);
  }
}

TEST_F(CheckMethodTest, CopyCndCDefaultsMovesOnlyTheMethod) {
  CndCRecord src{}, dst{};
  src.BendPosType = 2;
  src.AxialMode = 2;
  src.FullCompressionBars = 1;
  src.RatioMode = 1;
  src.ShearMethod = 2;
  src.swShearPos[ShearAtJoint] = 1;
  src.swShearPos[ShearAtHalfH] = 1;
  src.IncreaseMethod = 3;
  src.BendHaunch = 1;
  src.ShearHaunch = 1;
  src.BendDepth2 = 1;
  src.ShearDepth2 = 1;
  src.swFukuTekkin[4] = 1;
  // Fields that must stay.
  src.BendPos[3] = 0.7;
  src.ShearPos[5] = 0.9;
  src.swAxial[2] = 1;
  src.RatioM[1] = 0.5;
  src.ReservedFlag = 7;
  src.MinRebarCompBars = 1;
  src.TensionOuterBars = 1;

  // The method choices travel: position type, axial, ratio and shear methods, the shear position
  // switches, increase method, haunch and depth switches, FullCompressionBars and swFukuTekkin.
  // The distances, axial switches, ratios, ReservedFlag and the bar flags stay at dst's zero.
  CopyCndCDefaults(dst, src);
  EXPECT_EQ(dst.BendPosType, 2);
  EXPECT_EQ(dst.AxialMode, 2);
  EXPECT_EQ(dst.FullCompressionBars, 1);
  EXPECT_EQ(dst.RatioMode, 1);
  EXPECT_EQ(dst.ShearMethod, 2);
  EXPECT_EQ(dst.swShearPos[ShearAtJoint], 1);
  EXPECT_EQ(dst.swShearPos[ShearAtHalfH], 1);
  EXPECT_EQ(dst.IncreaseMethod, 3);
  EXPECT_EQ(dst.BendHaunch, 1);
  EXPECT_EQ(dst.ShearHaunch, 1);
  EXPECT_EQ(dst.BendDepth2, 1);
  EXPECT_EQ(dst.ShearDepth2, 1);
  EXPECT_EQ(dst.swFukuTekkin[4], 1);
  EXPECT_EQ(dst.BendPos[3], 0.0);
  EXPECT_EQ(dst.ShearPos[5], 0.0);
  EXPECT_EQ(dst.swAxial[2], 0);
  EXPECT_EQ(dst.RatioM[1], 0.0);
  EXPECT_EQ(dst.ReservedFlag, 0);
  EXPECT_EQ(dst.MinRebarCompBars, 0);
  EXPECT_EQ(dst.TensionOuterBars, 0);
}

TEST_F(CheckMethodTest, OptionsPerStandard) {
  struct Case {
    int standard;
    double pct;
    int slabSelfWeight, vertEarthWidth, buoyancyWidth, cornerMode;
    double cornerRatio;
    int anchorMethod, shearAllCases;
  };
  // Standard 4 takes the values of standard 0 where it has none of its own; its corner ratio
  // 0.5 is mode 0 ("1/2").
  const Case cases[] = {
      {0, 100, 0, 0, 1, 1, 1.0 / 3.0, 1, 0},
      {1, 100, 0, 1, 1, 1, 1.0 / 3.0, 2, 0},
      {2, 80, 1, 0, 0, 0, 0.5, 0, 1},
      {3, 100, 0, 0, 1, 0, 0.5, 0, 0},
      {4, 100, 0, 0, 1, 0, 0.5, 1, 0},
  };
  for (const Case& c : cases) {
    DesignCond.BodyStandard = c.standard;
    OptDRecord o;
    // Filling every byte with 0x7F makes any field that mode 2 leaves unset show up as a
    // non-default value; mode 2 sets each field checked below.
    std::memset(&o, 0x7F, sizeof o);
    InitOptD(o, 2);
    SCOPED_TRACE(testing::Message() << "standard " << c.standard);
    EXPECT_EQ(o.WheelLevel, 0);
    EXPECT_EQ(o.TLoadKind, 0);
    EXPECT_EQ(o.FrontWheel, 1);
    EXPECT_EQ(o.AxleDist, 0);
    EXPECT_EQ(o.RearWheelPos, 0);
    EXPECT_EQ(o.RearReduction, 1);
    EXPECT_EQ(o.InnerWidthRule, 0);
    EXPECT_DOUBLE_EQ(o.SlabReactionPct, c.pct);
    EXPECT_EQ(o.ReservedOpt1, 0);
    EXPECT_EQ(o.ReservedOpt2, 0);
    EXPECT_DOUBLE_EQ(o.UniformCoverDepth, 4.0);
    EXPECT_DOUBLE_EQ(o.NoImpactCoverDepth, 4.0);
    EXPECT_EQ(o.SeatTipLoad, 0);
    EXPECT_EQ(o.SlabSelfWeight, c.slabSelfWeight);
    EXPECT_EQ(o.OffAxisWeight, 0);
    EXPECT_EQ(o.VertEarthWidth, c.vertEarthWidth);
    EXPECT_EQ(o.BuoyancyWidth, c.buoyancyWidth);
    EXPECT_EQ(o.DiagonalHeight, 0);
    EXPECT_EQ(o.OffAxisAsNodal, 0);
    EXPECT_EQ(o.CornerRatioMode, c.cornerMode);
    EXPECT_DOUBLE_EQ(o.CornerRatio, c.cornerRatio);
    EXPECT_EQ(o.WriteLinkage, 0);
    EXPECT_EQ(o.AnchorMethod, c.anchorMethod);
    EXPECT_EQ(o.SlabReactionWidth, 1);
    EXPECT_EQ(o.BendAllCases, 0);
    EXPECT_EQ(o.ShearAllCases, c.shearAllCases);
    EXPECT_EQ(o.UpliftArbDead, 0);
  }
}

TEST_F(CheckMethodTest, OptionsOfOnePageLeaveTheOtherAlone) {
  DesignCond.BodyStandard = StandardNexco;
  OptDRecord o;
  std::memset(&o, 0, sizeof o);
  o.SlabSelfWeight = 5;
  o.AnchorMethod = 5;
  o.WriteLinkage = 1;
  o.BendAllCases = 1;
  o.UpliftArbDead = 1;
  o.ReservedOpt1 = 9;
  // Each mode changes only the fields of its page. Mode 0 sets the slab reaction percentage (80
  // under NEXCO) and keeps SlabSelfWeight, AnchorMethod, WriteLinkage and ReservedOpt1. Mode 1
  // keeps FrontWheel and sets SlabSelfWeight to the NEXCO value 1.
  InitOptD(o, 0);
  EXPECT_DOUBLE_EQ(o.SlabReactionPct, 80.0);
  EXPECT_EQ(o.SlabSelfWeight, 5);
  EXPECT_EQ(o.AnchorMethod, 5);
  EXPECT_EQ(o.WriteLinkage, 1);
  EXPECT_EQ(o.ReservedOpt1, 9);
  // Reset by every call.
  EXPECT_EQ(o.BendAllCases, 0);
  EXPECT_EQ(o.ShearAllCases, 1);
  EXPECT_EQ(o.UpliftArbDead, 0);

  o.FrontWheel = 7;
  o.SeatTipLoad = 1;
  InitOptD(o, 1);
  EXPECT_EQ(o.FrontWheel, 7);
  EXPECT_EQ(o.SeatTipLoad, 0);  // reset by every call, although on the live-load page
  EXPECT_EQ(o.SlabSelfWeight, 1);
}

TEST_F(CheckMethodTest, CopyOptionPages) {
  OptDRecord src{}, dst{};
  src.TLoadKind = 6;
  src.SlabReactionPct = 70;
  src.SeatTipLoad = 1;
  src.WriteLinkage = 1;
  src.CornerRatio = 0.25;
  src.UpliftArbDead = 1;
  src.ReservedOpt2 = 3;

  // Page 0 copies TLoadKind, SlabReactionPct and SeatTipLoad but not WriteLinkage or CornerRatio,
  // which page 1 carries. dst is not reset between the calls, so after the second call it holds
  // both pages.
  CopyOptDDefaults(dst, src, 0);
  EXPECT_EQ(dst.TLoadKind, 6);
  EXPECT_DOUBLE_EQ(dst.SlabReactionPct, 70);
  EXPECT_EQ(dst.SeatTipLoad, 1);
  EXPECT_EQ(dst.WriteLinkage, 0);
  EXPECT_EQ(dst.CornerRatio, 0.0);

  CopyOptDDefaults(dst, src, 1);
  EXPECT_EQ(dst.WriteLinkage, 1);  // the linkage switch travels with the other page
  EXPECT_DOUBLE_EQ(dst.CornerRatio, 0.25);
  EXPECT_EQ(dst.UpliftArbDead, 1);
  EXPECT_EQ(dst.ReservedOpt2, 0);  // never copied
}

TEST_F(CheckMethodTest, WheelLoadsStirrupsAndAnchorage) {
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 100);
  EXPECT_DOUBLE_EQ(WheelLoadTable.FrontP[0], 25);
  EXPECT_DOUBLE_EQ(WheelLoadTable.UniformP[0], 10);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[6], 60);
  EXPECT_DOUBLE_EQ(WheelLoadTable.FrontP[6], 0);
  EXPECT_DOUBLE_EQ(WheelLoadTable.UniformP[1], 3);

  // Conventional units give one tenth of the SI defaults at index 0: rear 100 becomes 10, front 25
  // becomes 2.5 and uniform 10 becomes 1.0.
  DesignCond.UnitSystem = UnitsConventional;
  InitWheelLoadTable(WheelLoadTable);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 10);
  EXPECT_DOUBLE_EQ(WheelLoadTable.FrontP[0], 2.5);
  EXPECT_DOUBLE_EQ(WheelLoadTable.UniformP[0], 1.0);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[1], 2.4);
  EXPECT_DOUBLE_EQ(WheelLoadTable.FrontP[4], 1.4);

  // StirrupCond and AnchorCond were set in SetUp under the reset design condition and are not
  // re-initialised after the unit change.
  EXPECT_EQ(StirrupCond.StirrupCalc, 0);
  EXPECT_EQ(StirrupCond.StirrupRange, 0);
  const double pitch[4] = {125, 150, 250, 300};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(StirrupCond.StirrupPitch[i], pitch[i]);
  for (int on : AnchorCond.AnchorOn) EXPECT_EQ(on, 1);
}
