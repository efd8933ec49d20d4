// Chapter 6 of the box report: the load data of a live-load case and its wheel table follow
// the printed formulas Pvl = P(1 + i)/Wd and Wd = W + 2h/tan θ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/loads/LiveLoadReactionResults.h"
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
