// The approach-slab loads of the dead-load chapters: the formula lines of the slab reaction,
// its moment and the seat weight add up, the values are the run's approach-slab blocks, and
// only the slabs that exist are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/RebarArrange.h"
#include "report/box/BoxReportTestSupport.h"
#include "report/box/FormulaCheck.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxApproachSlabChapter : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }
};

// The equation bodies of lines, in order.
std::vector<std::string> EquationBodies(const std::vector<std::string>& lines) {
  std::vector<std::string> bodies;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].rfind("@equation_Begin", 0) == 0) bodies.push_back(lines[k + 1]);
  return bodies;
}

// Checks each equation "... ＝ a×b..." followed by a value equation; returns the count.
int CheckEquations(const std::vector<std::string>& bodies) {
  int checked = 0;
  for (std::size_t k = 0; k + 1 < bodies.size(); ++k) {
    std::string body = bodies[k];
    const std::string half = "@frac{1}{2}";
    for (std::size_t at; (at = body.find(half)) != std::string::npos;) body.replace(at, half.size(), "0.5");
    const std::size_t eq = body.rfind(" ＝ ");
    if (eq == std::string::npos || bodies[k + 1].find("_{  } ") == std::string::npos) continue;
    double shown = 0.0;
    if (!FormulaEvaluator::Evaluate(body.substr(eq + 4), shown)) continue;
    EXPECT_NEAR(LastNumber(bodies[k + 1]), shown, 0.0015 + 0.003 * std::fabs(shown)) << body;
    ++checked;
  }
  return checked;
}

// The right slab alone, designed, with D16 at 250 mm on both faces under 70 mm covers.
void AddDesignedRightSlab() {
  ApproachSlabRecord& slab = AddApproachSlab(1);
  ApproachSlab[0].Present = 0;
  slab.DesignSlab = 1;
  slab.BarDia[0] = slab.BarDia[1] = 16;
  slab.BarPitch[0] = slab.BarPitch[1] = 250;
  slab.BarCover[0] = slab.BarCover[1] = 70;
}

TEST_F(BoxApproachSlabChapter, OnlyTheSlabThatExistsAndFormulasAddUp) {
  for (int units : {0, 1}) {
    SCOPED_TRACE(units);
    SetLoadedBox({2, 0, units});
    ApproachSlabRecord& slab = AddApproachSlab(1);
    ApproachSlab[0].Present = 0;
    slab.SeatWeight = 1;
    slab.SlabWeightOn = 1;
    slab.Surcharge = units ? 1.0 : 10.0;
    ASSERT_TRUE(RunBox());
    const auto lines = WriteCodes({50, 51}, 0, 0);
    ExpectNoBadNumbers(lines, "approach");
    EXPECT_FALSE(Has(lines, "左側"));
    EXPECT_TRUE(Has(lines, "右側　Ｒ_{fr}"));
    EXPECT_TRUE(Has(lines, "右側：考慮する"));
    EXPECT_GE(CheckEquations(EquationBodies(lines)), 4);
    EXPECT_GT(GenLoad[1].DeadReaction, 0.0);
  }
}

}  // namespace

namespace {

// The live load on the approach slab: the surcharge reaction is w･L/2 of the printed w and
// span, the moment R･lx, and an absent slab prints no block of its own.
TEST_F(BoxApproachSlabChapter, LiveLoadReactionsOfThePresentSlab) {
  SetLoadedBox({1, 0, 0});
  AddApproachSlab(1);
  ApproachSlab[0].Present = 0;
  ApproachSlab[0].LiveCase[0] = 1;
  LiveLoad[0].WheelX[0] = 5.5;  // on the right slab
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({52}, 0, 0);
  ExpectNoBadNumbers(lines, "approach live");
  EXPECT_FALSE(Has(lines, "Text=左側"));
  EXPECT_FALSE(Has(lines, "左側："));
  EXPECT_TRUE(Has(lines, "右側：3.500（m）"));
  const auto bodies = EquationBodies(lines);
  // R = (1/L)･w･L･(L − 0 − L/2) = w･L/2 with w = α･Qh = 10 and L = 0.7 x 5.
  double R = NAN, M = NAN;
  for (std::size_t k = 0; k + 1 < bodies.size(); ++k) {
    if (bodies[k].find("Ｒ_{r } ＝") == 0) R = LastNumber(bodies[k + 1]);
    if (bodies[k].find("Ｍ_{r } ＝") == 0) M = LastNumber(bodies[k + 1]);
  }
  EXPECT_NEAR(R, 10.0 * 3.5 / 2.0, 0.0005);
  EXPECT_NEAR(M, R * GenLoad[1].LeverR, 0.002);
  EXPECT_GE(CheckEquations(bodies), 1);
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0].size(), 5u);
  EXPECT_EQ(charts[0][3][2], "---");
  EXPECT_EQ(charts[0][4][5], CRleafFile::Fmt("%.3lf", GenLoad[1].LeverR));
}

}  // namespace

namespace {

// The approach-slab design: M = MD + ML and MD = (W1 + W2 + W3 + W4)･l²/8 of the printed
// terms; the heading belongs to the first designed slab, whichever side it is.
TEST_F(BoxApproachSlabChapter, DesignMomentFollowsThePrintedTerms) {
  SetLoadedBox({1, 0, 0});
  AddDesignedRightSlab();
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({94, 95}, 1, 0);
  ExpectNoBadNumbers(lines, "approach design");
  EXPECT_EQ(Headings(lines)[0], "踏掛版の設計");
  EXPECT_TRUE(Has(lines, "右側踏掛版"));
  const auto bodies = EquationBodies(lines);
  ASSERT_GE(bodies.size(), 4u);
  const double md = LastNumber(bodies[3]);
  // ML: the last value line of the moment equations (before the legend's W_L line).
  double ml = NAN;
  for (const std::string& b : bodies) {
    if (b.find("Ｗ_{L} ＝") == 0) break;
    if (b.find("　_{ } ＝ ") == 0) ml = LastNumber(b);
  }
  EXPECT_NEAR(LastNumber(bodies[1]), md + ml, 0.002);
  // MD from its own printed line: 1/8 x (terms) x l^2.
  std::string dead = bodies[2].substr(bodies[2].rfind(" ＝ ") + 4);
  const std::string eighth = "@frac{1}{8}";
  dead.replace(dead.find(eighth), eighth.size(), "0.125");
  const std::size_t sq = dead.find("^{2}");
  const double l = std::stod(dead.substr(dead.rfind("×", sq) + 2, sq));
  dead = dead.substr(0, sq);
  dead = dead.substr(0, dead.rfind("×"));
  double terms = 0.0;
  ASSERT_TRUE(FormulaEvaluator::Evaluate(dead, terms)) << dead;
  EXPECT_NEAR(md, terms * l * l, 0.002 * std::max(1.0, md));
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0].size(), 18u);
  EXPECT_EQ(charts[0][7][3], "D16");
  EXPECT_EQ(charts[0][8][3], "@250");
  EXPECT_EQ(charts[0][9][3], CRleafFile::Fmt("%.3lf", 1.986 * 4.0));
  // The verdict row follows the printed stresses and allowables.
  const auto& t = charts[0];
  const bool ok = std::stod(t[13][3]) <= std::stod(t[15][3]) && std::stod(t[14][3]) <= std::stod(t[16][3]);
  EXPECT_GT(std::stod(t[14][3]), 0.0);
  EXPECT_EQ(t[17][0], "判定");
  EXPECT_EQ(t[17][3], ok ? "OK" : "NG");
}

// A designed slab without tension bars has no stress state: the table says so in place of
// 0.000 and the verdict is NG; a steel stress above the allowable is NG too.
TEST_F(BoxApproachSlabChapter, SlabWithoutBarsOrAboveItsAllowablesFails) {
  SetLoadedBox({1, 0, 0});
  ApproachSlabRecord& slab = AddApproachSlab(0);
  ApproachSlab[1].Present = 0;
  slab.DesignSlab = 1;
  slab.LiveKind = 1;
  ASSERT_TRUE(RunBox());
  EXPECT_EQ(ApproachSlabResult[0].StressNotComputable, 1);
  {
    const auto charts = Charts(WriteCodes({95}, 0, 0));
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0][13][3], "鉄筋なし");  // the cause: no tension bars
    EXPECT_EQ(charts[0][14][3], "鉄筋なし");
    EXPECT_EQ(charts[0][17][3], "NG");
  }
  slab.BarDia[0] = slab.BarDia[1] = 13;
  slab.BarPitch[0] = slab.BarPitch[1] = 250;
  slab.BarCover[0] = slab.BarCover[1] = 70;
  ASSERT_TRUE(RunBox());
  EXPECT_EQ(ApproachSlabResult[0].StressNotComputable, 0);
  slab.SigCa = ApproachSlabResult[0].ConcreteStress + 1.0;
  slab.SigSa = ApproachSlabResult[0].SteelStress - 0.01;
  const auto charts = Charts(WriteCodes({95}, 0, 0));
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0][17][3], "NG");
  slab.SigSa = ApproachSlabResult[0].SteelStress;
  EXPECT_EQ(Charts(WriteCodes({95}, 0, 0))[0][17][3], "OK");
}

// The slab bars are given by spacing whatever bar input the box uses: under the number-of-bars
// input D16 at 250 still holds 4 bars of 1.986 cm2 per metre (not 250 bars), as the slab's
// stresses were worked out with.
TEST_F(BoxApproachSlabChapter, SlabBarAreaIsPerSpacingUnderTheBarCountInput) {
  SetLoadedBox({1, 0, 0});
  RebarArrange.InputMethod = 1;
  AddDesignedRightSlab();
  ASSERT_TRUE(RunBox());
  const auto charts = Charts(WriteCodes({95}, 1, 0));
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0][9][3], CRleafFile::Fmt("%.3lf", 1.986 * 4.0));
  EXPECT_EQ(charts[0][12][3], CRleafFile::Fmt("%.3lf", 1.986 * 4.0));
  RebarArrange.InputMethod = 0;
}

}  // namespace
