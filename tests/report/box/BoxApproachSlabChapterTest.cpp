// The approach-slab loads of the dead-load chapters: the formula lines of the slab reaction,
// its moment and the seat weight add up, the values are the run's approach-slab blocks, and
// only the slabs that exist are printed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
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
