// The design record sheet of each sample project as the viewer lays it out: the summary-table
// run writes it with its pictures, and every sheet (その１, その２, each member-stress page)
// comes out as exactly one landscape page, with every picture it names found and the note box
// of その１ clear of the conditions chart.  With VEK_RECORD_SHEET_SAMPLES=<folder> each run's
// folder is copied there (one sub-folder per sample) so the pages can be rendered with
// `vekview --pdf`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../report/WholeReportCase.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "calc/wing/WingCalc.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"
#include "viewer/core/InlineText.h"
#include "viewer/core/PageLayout.h"
#include "viewer/core/ReportSource.h"

namespace vek::view {
namespace {

const std::string kSheetTitle = "ボックスカルバート計算結果一覧表（その";

struct Sample {
  const char* file;  // in examples/; nullptr: the calculated three-cell box with wing walls
  int stressPages;   // member-stress pages: one cell 1, two cells 2, three cells 3 (+1 with wings)
};

const Sample kSamples[] = {
    {"one-cell-direct-foundation.dvs", 1},
    {"two-cells-ground-springs-wings-silo.dvs", 2},
    {"three-cells-piles.dvm", 3},
    {nullptr, 4},
};

// Opens a sample and calculates it as the program does before the summary table is output.
void OpenAndCalculate(const char* file) {
  if (file == nullptr) {
    DocumentCore doc;
    ASSERT_TRUE(vek::test::SetUpWholeReportCase(doc));
    return;
  }
  ResetSettings settings;
  OutputSettingsRecord output{};
  const ProjectFileResult opened =
      OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/" + std::string(file), settings, output);
  ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  ResultFlags.BoxResultsValid = 1;
  bool wings = false;
  for (int n = 0; n < kWingCount; ++n) wings = wings || HasWing(n) == 1;
  if (wings) {
    RunWingCalculation(0);
    ResultFlags.WingResultsValid = 1;
  }
}

// Every figure the markup names: positioned and flowing figures and figures in chart cells.
std::vector<std::string> NamedFigures(const MarkupDocument& doc) {
  std::vector<std::string> names;
  for (const Block& b : doc.blocks) {
    if (b.kind == BlockKind::Graphic || b.kind == BlockKind::GraphicBox) names.push_back(b.text);
    if (b.kind != BlockKind::Chart) continue;
    for (const auto& row : b.chart->rows)
      for (const ChartCell& cell : row)
        for (const TextRun& r : ParseInline(cell.text))
          if (r.figure) names.push_back(r.text);
  }
  return names;
}

bool PageHasText(const Page& p, const std::string& part) {
  for (const DrawItem& d : p.items)
    if (d.kind == ItemKind::Text && d.text.find(part) != std::string::npos) return true;
  return false;
}

// Every heading part of a sheet title on the page, joined (the title may come in runs).
std::string PageText(const Page& p) {
  std::string all;
  for (const DrawItem& d : p.items)
    if (d.kind == ItemKind::Text) all += d.text;
  return all;
}

bool Overlap(const DrawItem& a, const DrawItem& b) {
  constexpr double kTouch = 0.5;  // points: rules that merely touch the frame do not count
  return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h &&
         b.y + kTouch < a.y + a.h;
}

class RecordSheetPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallReportRoutines(); }
};

TEST_F(RecordSheetPagesTest, EachSheetOfEachSampleIsOnePageWithEveryPicture) {
  const char* keep = std::getenv("VEK_RECORD_SHEET_SAMPLES");
  for (const Sample& s : kSamples) {
    const std::string name = s.file ? s.file : "three-cells-wings";
    SCOPED_TRACE(name);
    OpenAndCalculate(s.file);
    if (::testing::Test::HasFatalFailure()) return;
    ReportRunHost host;
    const ReportRunResult run = RunSummaryTableOutput("/p/" + name, ProgramFolder(), host);
    ASSERT_TRUE(run.Completed);
    ASSERT_FALSE(run.JoinedReport.empty());
    if (keep) {
      std::error_code ec;
      const std::filesystem::path to = std::filesystem::path(keep) / std::filesystem::path(name).stem();
      std::filesystem::remove_all(to, ec);
      std::filesystem::create_directories(to, ec);
      std::filesystem::copy(std::filesystem::path(run.Folder), to, std::filesystem::copy_options::recursive, ec);
    }

    LoadedReport report;
    std::string error;
    ASSERT_TRUE(LoadReport(run.JoinedReport, report, error)) << Cp932ToUtf8(error);
    // Every picture the sheet names is there after the run (found through the report's folder).
    const std::vector<std::string> named = NamedFigures(report.doc);
    EXPECT_GE(named.size(), 6u);
    for (const std::string& name : named) {
      double w = 0, h = 0;
      EXPECT_TRUE(report.figures.Size(name, w, h)) << Cp932ToUtf8(name);
    }

    FixedMetrics metrics;
    const ReportLayout layout = LayoutReport(report.doc, metrics, report.figures);
    // The cover, その１, その２ and the member-stress pages: each sheet one page, headed once.
    const int sheets = 2 + s.stressPages;
    ASSERT_EQ(static_cast<int>(layout.pages.size()), 1 + sheets);
    for (int k = 1; k <= sheets; ++k) {
      const Page& page = layout.pages[k];
      SCOPED_TRACE(k);
      EXPECT_TRUE(page.landscape);
      EXPECT_TRUE(PageHasText(page, kSheetTitle)) << Cp932ToUtf8(PageText(page));
      for (const DrawItem& d : page.items) {
        EXPECT_NE(d.kind, ItemKind::Placeholder) << Cp932ToUtf8(d.text);
        // Nothing runs past the paper.
        EXPECT_LE(d.x + d.w, page.width + 1e-6) << Cp932ToUtf8(d.text);
        EXPECT_LE(d.y + std::max(d.h, 0.0), page.height + 1e-6) << Cp932ToUtf8(d.text);
      }
    }
    // その１: the note box of the standards column lies over no rule of the conditions chart.
    const Page& first = layout.pages[1];
    const DrawItem* box = nullptr;
    for (const DrawItem& d : first.items)
      if (d.kind == ItemKind::Rect) box = &d;
    ASSERT_NE(box, nullptr);
    for (const DrawItem& d : first.items) {
      if (d.kind == ItemKind::Line) {
        EXPECT_FALSE(Overlap(*box, d)) << d.x << "," << d.y << " " << d.w << "x" << d.h;
      }
    }

    RemoveFolder(run.Folder);
  }
}

}  // namespace
}  // namespace vek::view
