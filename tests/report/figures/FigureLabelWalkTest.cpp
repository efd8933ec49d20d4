// The report walk: the whole report of each sample project (examples/) and of variants of the
// calculated box of the whole-report test is written headless once; every drawing the run
// leaves in its folder is read back by the label check (FigureLabelCheck.h: no text over a
// text, no text over a drawn line or squeezed between two, nothing beyond the drawing's
// extents), and every formula
// line of the joined report is read for unbracketed negative numbers.  With
// VEK_FIGURE_WALK=<folder> each run's folder is copied there (one sub-folder per case), so
// the drawings can be rendered with scripts/render_figures.py and the report with vekview.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../FoundationVariants.h"
#include "../WholeReportCase.h"
#include "../../calc/wing/NexcoWings.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "calc/wing/WingCalc.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/SkewLoadParts.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"
#include "report/figures/FigureLabelCheck.h"

namespace vek::test {
namespace {

// Calculates what the records hold as the program does before a report: the box, the wings
// that exist, the longitudinal part when it has a block; then chooses every part the output
// dialog offers, as a user can.
void CalculateAll(DocumentCore& doc) {
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  ResultFlags.BoxResultsValid = 1;
  bool wings = false;
  for (int n = 0; n < kWingCount; ++n) wings = wings || HasWing(n) == 1;
  if (wings) {
    RunWingCalculation(0);
    ResultFlags.WingResultsValid = 1;
  }
  if (LongData.BlockCount >= 1 && RunBoxCalculation(CalcLongitudinal) == CalcOk)
    ResultFlags.LongitudinalResultsValid = 1;
  ChooseEveryOfferedPart(doc);
}

void OpenSample(const char* file, DocumentCore& doc) {
  ResetSettings settings;
  OutputSettingsRecord output{};
  const ProjectFileResult opened =
      OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/" + file, settings, output);
  ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
  CalculateAll(doc);
}

// The box of the whole-report test with fewer cells: the same walls, the cells 4.0 and 3.5 m.
void WholeCaseWithCells(int cells, DocumentCore& doc) {
  ASSERT_TRUE(SetUpWholeReportCase(doc));
  DesignCond.CellCount = cells;
  for (int k = cells; k < 3; ++k) DimBox.Dim[3 + k] = 0;
  for (int k = cells - 1; k < 2; ++k) DimBox.Dim[8 + k] = 0;
  UpdateAxisSpans(DimBox, cells);
  CalculateAll(doc);
}

// The whole-report box with the three imported skew loads in its first load cases, so the
// combination figures draw them.
void WholeCaseWithSkewLoads(DocumentCore& doc) {
  ASSERT_TRUE(SetUpWholeReportCase(doc));
  for (int c = 0; c < 3; ++c) LoadCase.ImportSel[c][c] = 1;
  LoadCase.ImportSel[3][0] = LoadCase.ImportSel[3][1] = LoadCase.ImportSel[3][2] = 1;
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  for (int kind = 0; kind < 2; ++kind)
    for (int side = 0; side < 2; ++side) {
      SkewLoad.PartA[0][SkewList(kind, side)] = 20.0 + 10 * side;
      SkewLoad.PartC[0][SkewList(kind, side)] = 30.0 - 10 * side;
      const double heights[4] = {4.05, 3.0, 1.5, 0.0};
      for (int j = 0; j < 4; ++j) {
        SkewLoad.PartB[0][SkewList(kind, side)][j] = heights[j];
        SkewLoad.PartB[5][SkewList(kind, side)][j] = 10.0 + 5 * j;
      }
    }
  SkewLoad.Single = 6.0;
  SkewLoad.PartD[3] = 40.0;
  CalculateAll(doc);
}

// The two-cell box of the whole-report test with NEXCO wings (wing shape and slope figures of
// their own) and standard-length bars (the lap-splice figure in place of the anchorage one).
void TwoCellsNexcoWingsStandardBars(DocumentCore& doc) {
  ASSERT_TRUE(SetUpWholeReportCase(doc));
  DesignCond.CellCount = 2;
  DimBox.Dim[5] = DimBox.Dim[9] = 0;
  UpdateAxisSpans(DimBox, 2);
  NexcoWings();
  optD.AnchorMethod = 2;
  CalculateAll(doc);
}

struct WalkCase {
  const char* name;
  std::function<void(DocumentCore&)> setUp;
};

struct WalkRun {
  std::string name;
  std::string folder;  // the run's folder, ending with '/'
  std::string joined;  // the joined report
};

// Every case is calculated and reported once for the whole suite.
class ReportWalk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ClearReportSectionRoutines();
    InstallReportRoutines();
    const WalkCase cases[] = {
        {"one-cell-direct-foundation", [](DocumentCore& d) { OpenSample("one-cell-direct-foundation.dvs", d); }},
        {"two-cells-ground-springs-wings-silo",
         [](DocumentCore& d) { OpenSample("two-cells-ground-springs-wings-silo.dvs", d); }},
        {"three-cells-piles", [](DocumentCore& d) { OpenSample("three-cells-piles.dvm", d); }},
        {"three-cells-approach-wings-longitudinal",
         [](DocumentCore& d) {
           ASSERT_TRUE(SetUpWholeReportCase(d));
           CalculateAll(d);
         }},
        {"one-cell-approach-wings-longitudinal", [](DocumentCore& d) { WholeCaseWithCells(1, d); }},
        {"two-cells-approach-wings-longitudinal", [](DocumentCore& d) { WholeCaseWithCells(2, d); }},
        {"three-cells-skew-loads", [](DocumentCore& d) { WholeCaseWithSkewLoads(d); }},
        {"two-cells-nexco-wings-standard-bars", [](DocumentCore& d) { TwoCellsNexcoWingsStandardBars(d); }},
        {"three-cells-bearing-formula-one-slab",
         [](DocumentCore& d) {
           ASSERT_TRUE(SetUpBearingFormulaOneSlab(d));
           CalculateAll(d);
         }},
        {"three-cells-conventional-bearing-four-wings",
         [](DocumentCore& d) {
           ASSERT_TRUE(SetUpConventionalBearingFourWings());
           CalculateAll(d);
         }},
    };
    const char* keep = std::getenv("VEK_FIGURE_WALK");
    for (const WalkCase& c : cases) {
      DocumentCore doc;
      c.setUp(doc);
      ReportRunHost host;
      // The shipped resources as the program folder, so the stock drawings copied beside the
      // report are the ones in resources/CmnDxf.
      const ReportRunResult run = RunReportOutput(doc, std::string("/p/") + c.name + ".dvs", c.name,
                                                  std::string(VEK_SOURCE_DIR) + "/resources/", host);
      runs_.push_back({c.name, run.Completed ? run.Folder : std::string(), run.JoinedReport});
      if (run.Completed && keep != nullptr && *keep != 0) {
        const std::string target = std::string(keep) + "/" + c.name + "/";
        RemoveFolder(target);
        MakeFolder(target);
        for (const std::string& f : ListFolder(run.Folder, "*")) CopyFile(run.Folder + f, target + f);
      }
    }
    std::memset(&SkewLoad, 0, sizeof SkewLoad);
  }
  static void TearDownTestSuite() {
    for (const WalkRun& r : runs_)
      if (!r.folder.empty()) RemoveFolder(r.folder);
    runs_.clear();
  }
  static std::vector<WalkRun> runs_;
};

std::vector<WalkRun> ReportWalk::runs_;

TEST_F(ReportWalk, EveryFigureOfEveryReportHasItsLabelsClear) {
  ASSERT_EQ(runs_.size(), 10u);
  for (const WalkRun& r : runs_) {
    SCOPED_TRACE(r.name);
    ASSERT_FALSE(r.folder.empty()) << "the report was not written";
    const std::vector<std::string> drawings = ListFolder(r.folder, "*.dxf");
    EXPECT_GT(drawings.size(), 10u);
    const std::vector<FigureFinding> findings = CheckFigureFolder(r.folder);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << drawings.size() << " drawings:\n"
                                  << DescribeFindings(findings);
  }
}

// A negative number substituted into a formula of any chapter (box, wings, longitudinal,
// input listing) is printed in brackets after an operator or before a power.
TEST_F(ReportWalk, NegativeNumbersInFormulasAreBracketed) {
  // The pattern in UTF-8 (a u8 literal: the build's narrow literals are CP932), matched
  // against the report read back as UTF-8.
  const std::string pattern(reinterpret_cast<const char*>(u8"(×|･|・|＋|－|÷|／)( |　)*-[0-9]|-[0-9][0-9.]*\\^"));
  const std::regex unbracketed(pattern);
  for (const WalkRun& r : runs_) {
    SCOPED_TRACE(r.name);
    std::string bytes;
    ASSERT_TRUE(ReadFile(r.joined, bytes));
    std::istringstream lines(Cp932ToUtf8(bytes));
    std::string line;
    int found = 0;
    while (std::getline(lines, line))
      if (std::regex_search(line, unbracketed) && ++found <= 5) ADD_FAILURE() << line;
    EXPECT_EQ(found, 0);
  }
}

}  // namespace
}  // namespace vek::test
