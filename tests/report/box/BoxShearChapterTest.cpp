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

// The shear values of a position as the calculation stored them.
void StoredShear(int block, int index, ShearPositionValues& v) { v = ShearValuesAt(ShearResult.Block[block], index); }

// The loaded two-cell box on ground springs with the 2d rule of the increase (alpha 1 to 2),
// the design method, the stirrup switch and the allowables tau_a1 = 0.2, tau_a2; calculated.
bool RunShearBox(int design, int stirrups, double tauA2) {
  SetLoadedBox({2, 1, 0});
  cndC.IncreaseMethod = 0;
  cndC.ShearMethod = design;
  StirrupCond.StirrupCalc = stirrups;
  AllowStress.TauA1 = 0.2;
  AllowStress.TauA2 = tauA2;
  return RunBox();
}

// For each increase method with correction factors, a calculated two-cell box with a
// compressed, bent section at every position: the printed factors give back the printed
// tau_a (tau_a = tau_a1 alpha, alpha = Cpt Ce CN or, under method 2, CN alone), Mo follows
// from the printed N, Ac, Ic and y (Mo = N Ic / (Ac y)), CN from the printed M and Mo by the
// printed formula (Mo / |M| or Mo / (2 |M|), at most 2.0), and code 30 prints the same
// tau_a1 alpha.  Rounding: factors, M, N and Mo to 3 decimals, Ac and y to 4, Ic to 6.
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
      // Mo from the printed section values, CN from the printed M and Mo.
      const double M = Number(f55, 2, r), N = Number(f55, 3, r), Mo = Number(f55, 7, r);
      const double Ac = Number(f55, 4, r), Ic = Number(f55, 5, r), y = Number(f55, 6, r);
      EXPECT_NEAR(Mo, N * Ic / (Ac * y), 0.0005 + 2e-4 * std::fabs(Mo)) << i;
      if (Mo > 0.0 && std::fabs(M) > 0.1) {
        const double ratio = Mo / std::fabs(M) / (cnOnly ? 2.0 : 1.0);
        EXPECT_NEAR(CN, std::min(2.0, 1.0 + ratio), 0.0006 + 0.0006 * ratio / std::fabs(M)) << i;
        if (CN > 1.001) ++raised;
      }
    }
    EXPECT_GT(raised, 0);
  }
}

// In conventional units the forces are a tenth of the SI ones: M, N and Mo print with four
// decimals, so that CN worked out from the printed M and Mo agrees with the printed CN within
// their rounding (half a unit of the last digit of each, and of CN) even where M is small.
TEST_F(BoxShearChapterTest, ConventionalUnitsPrintForcesPreciseEnoughForCN) {
  SetLoadedBox({3, 0, 1});
  cndC.IncreaseMethod = 2;
  cndC.ShearMethod = 0;
  AllowStress.TauA1 = 3.6;
  ASSERT_TRUE(RunBox());
  Written forces, factors;
  WriteCode(forces, 55);
  WriteCode(factors, 56);
  const CRleafFile& f55 = forces.chart();
  const CRleafFile& f56 = factors.chart();
  const int rows = f56.GetChartRows() - 2;
  ASSERT_GT(rows, 0);
  int checked = 0;
  for (int i = 0; i < rows; ++i) {
    const int r = i + 2;
    const double M = std::fabs(Number(f55, 2, r)), Mo = Number(f55, 7, r), CN = Number(f56, 2, r);
    EXPECT_EQ(f55.GetCell(2, r).Text.find('.') + 5, f55.GetCell(2, r).Text.size()) << f55.GetCell(2, r).Text;
    EXPECT_EQ(f55.GetCell(7, r).Text.find('.') + 5, f55.GetCell(7, r).Text.size()) << f55.GetCell(7, r).Text;
    if (!(Mo > 0.0) || M < 0.1) continue;
    const double ratio = Mo / (2.0 * M);
    if (1.0 + ratio >= 2.0) continue;
    const double half = 0.00005;  // half a unit of the fourth decimal
    EXPECT_NEAR(CN, 1.0 + ratio, 0.0005 + ratio * half / M + half / (2.0 * M) + 1e-9) << i;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// The verdict column of the shear table is the results tree's, position by position, under
// every design method alike: with tau_a1 = 0.2 and tau_a2 = 0.3 some positions lie up to
// tau_a1 alpha ("OK"), some between the two allowables ("要補強": passing where stirrups are
// designed, failing without them, each with its note) and some above tau_a2 ("NG" with its
// note, whatever the stirrups).  Both allowables are printed beside tau.
TEST_F(BoxShearChapterTest, VerdictColumnIsTheResultsTrees) {
  struct Case {
    int design, stirrups;
  };
  for (const Case& c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{1, 1}, Case{2, 0}}) {
    SCOPED_TRACE(testing::Message() << "design method " << c.design << " stirrups " << c.stirrups);
    ASSERT_TRUE(RunShearBox(c.design, c.stirrups, 0.3));
    Written table;
    WriteCode(table, 30);
    const CRleafFile& w = table.chart();
    ASSERT_EQ(w.GetChartColumns(), 8);
    EXPECT_EQ(w.GetCell(5, 0).Text, "許容応力度");
    EXPECT_EQ(w.GetCell(5, 1).Text, "τ@_{a1}･α");
    EXPECT_EQ(w.GetCell(6, 1).Text, "τ@_{a2}");
    EXPECT_EQ(w.GetCell(7, 0).Text, "判定");
    int ok = 0, band = 0, over = 0;
    for (int r = 3; r < w.GetChartRows(); ++r) {
      const double tau = Number(w, 4, r), concrete = Number(w, 5, r), upper = Number(w, 6, r);
      EXPECT_NEAR(upper, 0.3, 1e-9) << r;
      const std::string verdict = w.GetCell(7, r).Text;
      if (tau > upper + 0.001) {
        ++over;
        EXPECT_EQ(verdict, "NG") << r;
      } else if (tau < concrete - 0.001) {
        ++ok;
        EXPECT_EQ(verdict, "OK") << r;
      } else if (tau > concrete + 0.001 && tau < upper - 0.001) {
        ++band;
        EXPECT_EQ(verdict, "要補強") << r;
      }
    }
    EXPECT_GT(ok, 0);
    EXPECT_GT(band, 0);
    EXPECT_GT(over, 0);
    const std::vector<std::string> lines = table.file.Lines();
    EXPECT_EQ(HasShearVerdictNg(StoredShear), 1);  // above tau_a2 somewhere
    EXPECT_EQ(HasText(lines, "スターラップで補強する"), c.stirrups == 1);
    EXPECT_EQ(HasText(lines, "せん断補強鉄筋を設計するか、断面を大きくする"), c.stirrups == 0);
    EXPECT_TRUE(HasText(lines, "NG：τ＞τ@_{a2}"));
  }
}

// Between tau_a1 alpha and tau_a2 only: the results tree fails the check without the stirrup
// calculation and passes it with the stirrups designed, under the methods with diagonal
// tension bars as under the concrete alone.  Today's fault: under design methods 1 and 2 a
// position above tau_a1 alpha was "OK" with no stirrups designed.
TEST_F(BoxShearChapterTest, ShearBetweenTheAllowablesNeedsReinforcement) {
  for (int design : {0, 1, 2}) {
    for (int stirrups : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "design method " << design << " stirrups " << stirrups);
      ASSERT_TRUE(RunShearBox(design, stirrups, 10.0));
      Written table;
      WriteCode(table, 30);
      const CRleafFile& w = table.chart();
      int band = 0;
      for (int r = 3; r < w.GetChartRows(); ++r) {
        if (Number(w, 4, r) <= Number(w, 5, r) + 0.001) continue;
        ++band;
        EXPECT_EQ(w.GetCell(7, r).Text, "要補強") << r;
      }
      EXPECT_GT(band, 0);
      EXPECT_EQ(HasShearVerdictNg(StoredShear), stirrups ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace vek::test
