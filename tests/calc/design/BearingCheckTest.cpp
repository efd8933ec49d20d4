#include <gtest/gtest.h>

#include "calc/design/BearingCheck.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/design/CheckTestFixture.h"

namespace vek {
namespace {

// Ground reaction of one combination: vertical and horizontal sums and the resultant's
// position from the left outer face.
void SetGround(int e, int k, double v, double h, double xe) {
  GroundReaction[e][k] = ReactionRecord{};
  GroundReaction[e][k].SumV = v;
  GroundReaction[e][k].SumH = h;
  GroundReaction[e][k].E = xe;
}


// A 5 m wide box (4 m cell, 0.5 m walls) on sand: c = 0, phi = 30, Df = 3 m and gamma2 = 18
// entered, gamma1 = 19, n = 3.
class BearingCheckTest : public CheckRecordsTest {
 protected:
  void SetUp() override {
    CheckRecordsTest::SetUp();
    DimBox.Dim[0] = DimBox.Dim[2] = 0.5;
    DimBox.Dim[1] = 2.0;
    DimBox.Dim[3] = 4.0;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
    EarthPressure.Phi = 30;
    DirectFound.BearingCheck = 2;
    DirectFound.InputDf = 1;
    DirectFound.Df = 3.0;
    DirectFound.Gamma2Dry = 18;
    DirectFound.GammaT = 19;
    DirectFound.SafetyN = 3;
    LoadCase.CaseCount = 3;
    SetGround(0, 0, 1000.0, 0.0, 2.5);  // central, vertical
    SetGround(0, 1, 1000.0, 0.0, 0.0);  // resultant at the base edge: Be = 0
    SetGround(0, 2, 1000.0, 950.0, 2.5);  // tan theta 0.95: beyond the 30-degree charts
  }
};

// q = 18 * 3 = 54, q* = 5.4, Sq = 5.4^(-1/3) = 0.56999; B* = 5, Sgamma = 5^(-1/3) = 0.58480;
// Nq = 18.4, Ngamma = 15.3 at tan theta = 0:
// Qu = 5 (19 * 0.5 * 5 * 15.3 * 0.58480 + 54 * 18.4 * 0.56999) = 4956.75 kN/m, Qa = 1652.25.
TEST_F(BearingCheckTest, StaticFormulaThroughTheRecords) {
  CheckBearingCapacity();
  const BearingCaseResult& r = BearingResult[0][0];
  EXPECT_NEAR(r.UltimateBearing, 4956.75, 0.01);
  EXPECT_NEAR(r.AllowableBearing, 1652.25, 0.01);
  EXPECT_EQ(r.BearingOk, 1);
  // Cases that cannot be computed fail and say why.
  EXPECT_EQ(BearingResult[0][1].Status, kBearingNoEffectiveWidth);
  EXPECT_EQ(BearingResult[0][1].BearingOk, 0);
  EXPECT_EQ(BearingResult[0][2].Status, kBearingOutsideChart);
  EXPECT_EQ(BearingResult[0][2].BearingOk, 0);
  EXPECT_EQ(HasBearingNg(), 1);
  // Only the computable case in use: OK; the second earth-pressure case is not run.
  LoadCase.CaseCount = 1;
  SetGround(1, 0, 1e9, 0.0, 2.5);
  CheckBearingCapacity();
  EXPECT_EQ(HasBearingNg(), 0);
  EXPECT_EQ(BearingResult[1][0].AllowableBearing, 0.0);
}

TEST_F(BearingCheckTest, EnteredAllowableAndCheckOff) {
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 1000.0;
  CheckBearingCapacity();
  EXPECT_EQ(BearingResult[0][0].BearingOk, 1);  // Qa equal to V passes
  EXPECT_EQ(BearingResult[0][0].UltimateBearing, 0.0);
  DirectFound.Qa = 999.9;
  CheckBearingCapacity();
  EXPECT_EQ(BearingResult[0][0].BearingOk, 0);
  DirectFound.BearingCheck = 0;
  CheckBearingCapacity();
  EXPECT_EQ(BearingResult[0][0].AllowableBearing, 0.0);
  EXPECT_EQ(HasBearingNg(), 0);
}

// The same box failing and passing, under an eccentric resultant, and in conventional units.
//  - V = 2000 > Qa = 1652.25: NG; V = 1652.25 (Qa to the last digit above it): OK.
//  - Resultant at 2.0 m from the left face: e = 0.5, Be = 5 - 2 * 0.5 = 4, Sgamma = 4^(-1/3)
//    = 0.62996: Qu = 4 (19 * 0.5 * 4 * 15.3 * 0.62996 + 54 * 18.4 * 0.56999) = 3730.41,
//    Qa = 1243.47; at 3.0 m (mirrored) the same.
//  - Conventional units with the unit weights in tf/m^3 (1.9, 1.8) and the references
//    c0 = q0 = 1 tf/m^2: q = 5.4 tf/m^2, q* = 5.4 again, so Qu = 4956.75 / 10 = 495.675 tf/m.
TEST_F(BearingCheckTest, FailingPassingEccentricAndConventional) {
  LoadCase.CaseCount = 1;
  SetGround(0, 0, 2000.0, 0.0, 2.5);
  CheckBearingCapacity();
  EXPECT_EQ(BearingResult[0][0].BearingOk, 0);
  EXPECT_EQ(HasBearingNg(), 1);
  SetGround(0, 0, 1652.25, 0.0, 2.5);
  CheckBearingCapacity();
  EXPECT_EQ(BearingResult[0][0].BearingOk, 1);
  EXPECT_EQ(HasBearingNg(), 0);

  for (double xe : {2.0, 3.0}) {
    SetGround(0, 0, 1000.0, 0.0, xe);
    CheckBearingCapacity();
    const BearingCaseResult& r = BearingResult[0][0];
    EXPECT_NEAR(r.Eccentricity, 0.5, 1e-12) << xe;
    EXPECT_NEAR(r.EffectiveLoadWidth, 4.0, 1e-12) << xe;
    EXPECT_NEAR(r.UltimateBearing, 3730.41, 0.01) << xe;
    EXPECT_NEAR(r.AllowableBearing, 1243.47, 0.01) << xe;
    EXPECT_EQ(r.BearingOk, 1) << xe;
  }

  DesignCond.UnitSystem = UnitsConventional;
  DirectFound.Gamma2Dry = 1.8;
  DirectFound.GammaT = 1.9;
  SetGround(0, 0, 150.0, 0.0, 2.5);
  CheckBearingCapacity();
  EXPECT_NEAR(BearingResult[0][0].UltimateBearing, 495.675, 0.001);
  EXPECT_NEAR(BearingResult[0][0].AllowableBearing, 165.225, 0.001);
  EXPECT_EQ(BearingResult[0][0].BearingOk, 1);
}

}  // namespace
}  // namespace vek
