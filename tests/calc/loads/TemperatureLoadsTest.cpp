// Temperature and drying-shrinkage loads: N1 = alpha dT E t, N2 = -N1 on every member of a
// group (E = 2.5e7 kN/m², alpha = 1e-5 / °C).
#include <gtest/gtest.h>

#include "calc/loads/DeadLoadsFixture.h"
#include "calc/loads/TemperatureLoads.h"

using namespace vek;
using namespace vek::test;

namespace {

class TemperatureLoadsTest : public DeadLoadsFixture {
 protected:
  void SetUp() override {
    DeadLoadsFixture::SetUp();
    std::memset(&TempLoad, 0, sizeof TempLoad);
    TempLoad.Alpha = 1e-5;
  }
  void TearDown() override {
    std::memset(&TempLoad, 0, sizeof TempLoad);
    DeadLoadsFixture::TearDown();
  }
  // Ni and Nj of every member of group g in case c equal n and -n.
  static void ExpectGroupAxial(int c, int g, double n) {
    int first = 0, count = 0;
    ASSERT_TRUE(GetGroupMembers(g, first, count) || n == 0.0);
    for (int m = first; m < first + count; ++m) {
      EXPECT_NEAR(MemberLoad[c][m][0], n, 1e-6) << "member " << m;
      EXPECT_NEAR(MemberLoad[c][m][1], -n, 1e-6) << "member " << m;
      for (int k = 2; k < 6; ++k) EXPECT_EQ(MemberLoad[c][m][k], 0.0);
    }
  }
};

// +15 °C on a top slab 0.4 thick: 1e-5 x 15 x 2.5e7 x 0.4 = 1500 on each of its members (two
// cells with rigid zones: six members); -15 °C in case 2 on the bottom slab 0.5: -1875.
TEST_F(TemperatureLoadsTest, TemperatureCasesOnTheirGroups) {
  SetBox(2, 1, 1);
  Build();
  TempLoad.TempChange[0][0] = 15.0;
  TempLoad.TempChange[1][1] = -15.0;
  TempLoad.TempChange[0][4] = 0.01;   // too small: nothing
  TempLoad.TempChange[0][5] = 20.0;   // no second middle wall with two cells
  Use(4);
  Use(5);
  ASSERT_EQ(AddTemperatureLoads(), 0);
  ExpectGroupAxial(4, 0, 1500.0);
  ExpectGroupAxial(4, 4, 0.0);
  ExpectGroupAxial(5, 1, -1875.0);
  ExpectGroupAxial(5, 0, 0.0);
  EXPECT_TRUE(CaseIsEmpty(0));
}

// 0.011 °C acts (1e-5 x 0.011 x 2.5e7 x 0.3 = 0.825 on the middle wall); a case that no
// combination selects gets nothing.
TEST_F(TemperatureLoadsTest, ThresholdAndUnusedCase) {
  SetBox(2, 0, 1);
  Build();
  TempLoad.TempChange[0][4] = 0.011;
  TempLoad.TempChange[1][0] = 15.0;  // case 5 not selected
  Use(4);
  ASSERT_EQ(AddTemperatureLoads(), 0);
  ExpectGroupAxial(4, 4, 0.825);
  EXPECT_TRUE(CaseIsEmpty(5));
}

// Shrinkage -10 °C of the bottom slab 0.5: -1250 into both dead-load cases, selected or not,
// and into 16 and 17 when there are two horizontal earth-pressure cases (NEXCO).
TEST_F(TemperatureLoadsTest, ShrinkageIntoTheDeadLoadCases) {
  SetBox(1, 0, 1);
  DesignCond.BodyStandard = 2;
  Build();
  TempLoad.Shrinkage[1] = -10.0;
  ASSERT_EQ(AddTemperatureLoads(), 0);
  for (int c : {0, 1, 16, 17}) ExpectGroupAxial(c, 1, -1250.0);
  EXPECT_TRUE(CaseIsEmpty(4));
}

}  // namespace
