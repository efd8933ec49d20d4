// Chapter 6 of the box report: the load data of a live-load case and its wheel table follow
// the printed formulas Pvl = P(1 + i)/Wd and Wd = W + 2h/tan θ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/SupportRecords.h"
#include "report/box/BoxReportTestSupport.h"
#include "report/box/FormulaCheck.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxLiveLoadChapter : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }
};

TEST_F(BoxLiveLoadChapter, WheelTableFollowsThePrintedFormulas) {
  for (int units : {0, 1}) {
    SCOPED_TRACE(units);
    SetLoadedBox({2, 0, units});
    LiveLoad[0].WheelWidth[0] = 0.2;
    LiveLoad[0].WheelAngle[0] = 45.0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({35, 36}, 0, 0);
    ExpectNoBadNumbers(lines, "live");
    EXPECT_EQ(Headings(lines)[0], "任意活荷重の荷重計算");
    EXPECT_TRUE(Has(lines, "boxloadl0.dxf"));
    // The printed h and i.
    double h = NAN, impact = NAN;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k].find("：地表面から") != std::string::npos) h = LastNumber(lines[k + 1]);
      if (lines[k].find("：衝撃係数") != std::string::npos) impact = LastNumber(lines[k + 1]);
    }
    ASSERT_FALSE(std::isnan(h));
    ASSERT_FALSE(std::isnan(impact));
    EXPECT_NEAR(impact, EarthPressure.Impact, 0.0005);
    const auto charts = Charts(lines);
    ASSERT_EQ(charts.size(), 1u);
    const ChartRows& t = charts[0];
    ASSERT_EQ(t.size(), 5u);
    const auto& row = t[4];
    EXPECT_EQ(row[2], "直接入力");
    const double P = std::stod(row[5]), W = std::stod(row[6]), theta = std::stod(row[7]);
    const double Wd = std::stod(row[8]), Pvl = std::stod(row[9]);
    EXPECT_NEAR(P, LiveLoad[0].WheelP[0], 0.0005);
    EXPECT_NEAR(Wd, W + 2.0 * h / std::tan(theta * M_PI / 180.0), 0.002);
    EXPECT_NEAR(Pvl, P * (1.0 + impact) / Wd, 0.002 * std::max(1.0, Pvl));
  }
}

TEST_F(BoxLiveLoadChapter, SurchargeOnlyCase) {
  SetLoadedBox({1, 0, 0});
  LiveLoad[0].WheelCount = 0;
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({36}, 0, 1);
  EXPECT_FALSE(Has(lines, "1 ）載荷重"));
  EXPECT_FALSE(Has(lines, "2 ）輪荷重"));
  EXPECT_TRUE(Charts(lines).empty());
  EXPECT_TRUE(Has(lines, "＝ 10.000（kN/m@^{2}）"));
}

}  // namespace

namespace {

// The top-slab loads: the table's intensities are the placed Pvl, and the surcharge plus the
// wheel stretches give the load the solver received in the live-load case.
TEST_F(BoxLiveLoadChapter, TopSlabTableIsTheSolverLoad) {
  SetLoadedBox({2, 1, 0});
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({37}, 0, 0);
  ExpectNoBadNumbers(lines, "top slab");
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  const ChartRows& t = charts[0];
  ASSERT_EQ(t.size(), 5u);
  const double W = std::stod(t[4][3]), Lb = std::stod(t[4][2]);
  EXPECT_NEAR(W, LiveLoadPlace[0].Intensity[0], 0.0005);
  double qv = NAN;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].find("＝ Ｑ@_{v}") != std::string::npos) {
      qv = LastNumber(lines[k + 1]);
      break;
    }
  EXPECT_NEAR(qv, 10.0, 1e-9);
  int first = 0, count = 0;
  GetGroupMembers(0, first, count);
  double sum = 0.0;
  for (int m = first; m < first + count; ++m) sum += MemberLoad[FrameCaseLive1][m][2] + MemberLoad[FrameCaseLive1][m][3];
  EXPECT_NEAR(std::fabs(sum), qv * BoxGeometry.AxisSpanTotal + W * Lb, 0.01);
}

// With the nodal option a wheel spreading past the left wall axis puts P1 = W･L1 on the node.
TEST_F(BoxLiveLoadChapter, NodalLoadIsIntensityTimesOverhang) {
  SetLoadedBox({1, 1, 0});
  optD.OffAxisAsNodal = 1;
  LiveLoad[0].WheelX[0] = 0.3;
  ASSERT_TRUE(RunBox());
  const auto charts = Charts(WriteCodes({37}, 0, 0));
  ASSERT_EQ(charts.size(), 1u);
  const auto& row = charts[0][4];
  ASSERT_EQ(row.size(), 8u);
  ASSERT_NE(row[4], "―――");
  const double W = std::stod(row[3]), P1 = std::stod(row[4]), L1 = std::stod(row[5]);
  EXPECT_NEAR(P1, W * L1, 0.002 * std::max(1.0, P1));
  EXPECT_EQ(row[6], "―――");
}

}  // namespace

namespace {

// The side walls: every form writes its loads without a dash left where a value belongs, the
// surcharge intensity is K･Qh as the run applied it, and the surcharge-only form with nodal
// loads and the silo option prints loads instead of a placeholder.
TEST_F(BoxLiveLoadChapter, SideWallForms) {
  struct Case {
    int standard, nodal, silo, surchargeOnly;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}, {0, 0, 0, 1},
               {2, 1, 0, 1}, {0, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard * 1000 + c.nodal * 100 + c.silo * 10 + c.surchargeOnly);
    SetLoadedBox({1, 1, 0});
    DesignCond.BodyStandard = c.standard;
    optD.OffAxisAsNodal = c.nodal;
    DesignCond.SiloPressureOn = c.silo;
    EarthPressure.Ko[0] = 0.5;
    EarthPressure.Ko[1] = 0.4;
    if (c.surchargeOnly) LiveLoad[0].WheelCount = 0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({38, 39}, 0, c.surchargeOnly);
    ExpectNoBadNumbers(lines, "walls");
    EXPECT_FALSE(Has(lines, "未対応"));
    EXPECT_GE(CheckFormulaLines(lines), 0);
    // The surcharge the run applied on each wall is K･Qh.
    const double K = c.silo ? EarthPressure.Ka : 0.5;
    EXPECT_NEAR(std::fabs(EarthLoad[kEarthLoadLeft][0][0][kLiveSurchargeRow].w1), K * 10.0, 1e-6);
    if (!c.surchargeOnly) { EXPECT_GE(Charts(lines).size(), c.standard == 2 ? 4u : 2u); }
  }
}

}  // namespace
