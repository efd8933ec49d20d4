// Writes every report figure of the test box of one, two and three cells into the folder
// named by VEK_FIGURE_SAMPLES, for rendering into the documentation
// (scripts/render_figures.py), and checks their labels (FigureLabelCheck.h); skipped when the
// variable is not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/FigureSamples.h"
#include "report/figures/FigureTestSupport.h"

namespace vek::test {

TEST(FigureSamples, WrittenWhenAsked) {
  const char* folder = std::getenv("VEK_FIGURE_SAMPLES");
  if (folder == nullptr || *folder == 0) GTEST_SKIP() << "VEK_FIGURE_SAMPLES is not set";
  for (int cells = 1; cells <= 3; ++cells) {
    ASSERT_TRUE(CalculateTestBox(cells));
    WriteFigureSamples(folder, cells);
  }
  EnterTestBox(1);
  const std::vector<FigureFinding> findings = CheckFigureFolder(folder);
  EXPECT_TRUE(findings.empty()) << DescribeFindings(findings);
}

}  // namespace vek::test
