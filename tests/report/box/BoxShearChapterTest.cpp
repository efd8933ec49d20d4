// The shear check of chapter 14: each position's verdict is the results tree's, and the pages
// of the allowable raised for the axial force state the formula of the increase method the
// check used with only its factors, so that every tau_a can be worked out again from the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ReportTestSupport.h"
#include "BoxReportTestSupport.h"
#include "calc/design/ShearCheck.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "report/ReportDispatch.h"

namespace vek::test {
namespace {

class BoxShearChapterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetBox(0); }
  void TearDown() override { ResetBox(0); }
};

// The chart of one code, kept in the writer, and the lines written.
struct Written {
  ReportFile file;
  std::vector<std::string> lines;
  const CRleafFile& chart() const { return file.writer; }
};
void WriteCode(Written& w, int code) {
  InstallReportRoutines();
  ASSERT_TRUE(WriteReportSection(w.file.writer, 0, code, 0, 0)) << code;
}

double Number(const CRleafFile& w, int c, int r) { return std::atof(w.GetCell(c, r).Text.c_str()); }

bool HasText(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Shear stress and allowable of a position as the calculation stored them.
void StoredShear(int block, int index, double& tau, double& tauA) {
  tau = ShearResult.Block[block].ShearStress[index];
  tauA = ShearResult.Block[block].AllowShear[index];
}

// For each increase method with correction factors, a calculated two-cell box with a
// compressed, bent section at every position: the printed factors give back the printed
// tau_a (tau_a = tau_a1 alpha, alpha = Cpt Ce CN or, under method 2, CN alone), CN follows
// from the printed M and Mo by the printed formula (Mo / |M| or Mo / (2 |M|), at most 2.0),
// and code 30 prints the same tau_a.  Rounding: factors to 3 decimals, Mo to 1.
TEST_F(BoxShearChapterTest, TauAFollowsFromThePrintedFactorsOfEachIncreaseMethod) {
  for (int method : {1, 2, 3}) {
    SCOPED_TRACE(method);
    SetLoadedBox({2, 1, 0});
    cndC.IncreaseMethod = method;
    cndC.ShearMethod = 0;
    AllowStress.TauA1 = 0.36;
    if (!RunBox()) continue;
    const bool cnOnly = method == 2;
    Written formula;
    WriteCode(formula, 54);
    const std::vector<std::string> text = formula.file.Lines();
    EXPECT_TRUE(HasText(text, "＝ 0.36")) << "tau_a1 printed";
    EXPECT_EQ(HasText(text, "Ｃ@_{pt}"), !cnOnly);
    EXPECT_EQ(HasText(text, "Ｃ@_{e }"), !cnOnly);
    EXPECT_EQ(HasText(text, "2･|Ｍ|"), cnOnly);
    Written forces, factors, table;
    WriteCode(forces, 55);
    WriteCode(factors, 56);
    WriteCode(table, 30);
    const CRleafFile& f55 = forces.chart();
    const CRleafFile& f56 = factors.chart();
    const CRleafFile& f30 = table.chart();
    ASSERT_EQ(f56.GetChartColumns(), cnOnly ? 5 : 8);
    const int rows = f56.GetChartRows() - 2;
    ASSERT_GT(rows, 0);
    int raised = 0;
    for (int i = 0; i < rows; ++i) {
      const int r = i + 2;
      const int cn = cnOnly ? 2 : 3;
      const double CN = Number(f56, cn, r);
      const double product = cnOnly ? CN : CN * Number(f56, 4, r) * Number(f56, 5, r);
      const double alpha = Number(f56, cnOnly ? 3 : 6, r);
      const double tauA = Number(f56, cnOnly ? 4 : 7, r);
      EXPECT_NEAR(alpha, product, 0.003) << i;
      EXPECT_NEAR(tauA, 0.36 * product, 0.002) << i;
      EXPECT_EQ(f30.GetCell(5, i + 3).Text, f56.GetCell(cnOnly ? 4 : 7, r).Text) << i;
      // CN from the printed M and Mo.
      const double M = Number(f55, 2, r), Mo = Number(f55, 7, r);
      if (Mo > 0.0 && std::fabs(M) > 1.0) {
        const double ratio = Mo / std::fabs(M) / (cnOnly ? 2.0 : 1.0);
        EXPECT_NEAR(CN, std::min(2.0, 1.0 + ratio), 0.002 + 0.05 / std::fabs(M)) << i;
        if (CN > 1.001) ++raised;
      }
    }
    EXPECT_GT(raised, 0);
  }
}

// The verdict column of the shear table is the results tree's, position by position: with the
// concrete's allowable lowered, failing positions read "NG" and the tree marks the check; with
// stirrups designed under design method 0 they read "要補強" with a note, and the tree passes;
// under a design method with diagonal tension bars the allowable is tau_a2 and a position
// above it fails with or without stirrups.
TEST_F(BoxShearChapterTest, VerdictColumnIsTheResultsTrees) {
  struct Case {
    int design, stirrups;
    const char* over;  // the verdict of a position above its allowable
  };
  for (const Case& c : {Case{0, 0, "NG"}, Case{0, 1, "要補強"}, Case{1, 1, "NG"}}) {
    SCOPED_TRACE(c.over);
    SetLoadedBox({2, 1, 0});
    cndC.IncreaseMethod = 0;
    cndC.ShearMethod = c.design;
    StirrupCond.StirrupCalc = c.stirrups;
    AllowStress.TauA1 = 0.2;
    AllowStress.TauA2 = 0.3;
    if (!RunBox()) continue;
    Written table;
    WriteCode(table, 30);
    const CRleafFile& w = table.chart();
    ASSERT_EQ(w.GetChartColumns(), 7);
    EXPECT_EQ(w.GetCell(6, 0).Text, "判定");
    int over = 0, within = 0;
    for (int r = 3; r < w.GetChartRows(); ++r) {
      const double tau = Number(w, 4, r), tauA = Number(w, 5, r);
      if (tau > tauA + 0.001) {
        ++over;
        EXPECT_EQ(w.GetCell(6, r).Text, c.over) << r;
      } else if (tau < tauA - 0.001) {
        ++within;
        EXPECT_EQ(w.GetCell(6, r).Text, "OK") << r;
      }
    }
    EXPECT_GT(over, 0);
    EXPECT_GT(within, 0);
    EXPECT_EQ(HasShearVerdictNg(StoredShear), std::string(c.over) == "NG" ? 1 : 0);
    EXPECT_EQ(HasText(table.file.Lines(), "要補強："), std::string(c.over) == "要補強");
  }
}

}  // namespace
}  // namespace vek::test
