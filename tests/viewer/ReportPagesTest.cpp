// Every page of every report of the sample projects and of a few variants, as the viewer lays
// it out with the installed faces, walked for what a reader would see wrong (PageWalk.h), and
// for groups and tables going on to a page without their heading (ContinuationFaults).
// With VEK_REPORT_PAGES=<folder> each run's folder is copied there (one sub-folder per case
// and report) so the pages can be rendered with `vekview --pdf`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <filesystem>
#include <string>
#include <vector>

#include "../calc/wing/NexcoWings.h"
#include "../report/FoundationVariants.h"
#include "../report/H21PileCase.h"
#include "../report/WholeReportCase.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "calc/wing/WingCalc.h"
#include "model/DesignCond.h"
#include "model/CheckMethod.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/StringTable.h"
#include "model/UnitConversion.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/Application.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/ReportSections.h"
#include "report/ReportRun.h"
#include "report/box/BoxStressLists.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/core/PageLayout.h"
#include "viewer/core/ReportSource.h"
#include "PageWalk.h"
#include "SamePages.h"

namespace vek::view {
namespace {

std::string Sample(const char* file) { return std::string(VEK_SOURCE_DIR) + "/examples/" + file; }

bool OpenSample(const char* file) {
  ResetSettings settings;
  OutputSettingsRecord output{};
  return OpenProject(Sample(file), settings, output).Ok();
}

struct Case {
  const char* name;
  bool (*setUp)(DocumentCore& doc);
  const char* folder = "/p/";  // of the project: the cover prints its path
};

bool OneCell(DocumentCore&) { return OpenSample("one-cell-direct-foundation.dvs"); }
bool TwoCells(DocumentCore&) { return OpenSample("two-cells-ground-springs-wings-silo.dvs"); }
bool ThreeCellsPiles(DocumentCore&) { return OpenSample("three-cells-piles.dvm"); }
// The two-cell sample without its silo pressure: NEXCO with rigid zones walks two
// horizontal earth-pressure cases.
bool TwoCellsTwoEarthPressures(DocumentCore&) {
  if (!OpenSample("two-cells-ground-springs-wings-silo.dvs")) return false;
  DesignCond.SiloPressureOn = 0;
  return true;
}
bool WholeCase(DocumentCore& doc) { return vek::test::SetUpWholeReportCase(doc); }
// The three-cell sample on piles with as many load cases as a project holds (its own three
// repeated) and eight wheel rows in every live-load case: the input listing's groups and its
// wheel-row table, split over two pages, go on under their headings.
bool ThreeCellsPilesAllCases(DocumentCore&) {
  if (!OpenSample("three-cells-piles.dvm")) return false;
  const int n = LoadCase.CaseCount;
  if (n < 1) return false;
  for (int c = n; c < kLoadCaseMax; ++c) {
    for (int k = 0; k < kUnitLoadCount; ++k) LoadCase.UnitSel[c][k] = LoadCase.UnitSel[c % n][k];
    for (int j = 0; j < kImportTableCount; ++j) LoadCase.ImportSel[c][j] = LoadCase.ImportSel[c % n][j];
    LoadCase.Factor[c] = LoadCase.Factor[c % n];
    std::copy(std::begin(LoadCase.CaseName[c % n]), std::end(LoadCase.CaseName[c % n]), LoadCase.CaseName[c]);
  }
  LoadCase.CaseCount = kLoadCaseMax;
  for (LiveLoadRecord& l : LiveLoad) {
    l.WheelCount = 8;
    for (int w = 0; w < 8; ++w) {
      l.WheelX[w] = 0.5 + w;
      l.WheelP[w] = 10.0;
      l.WheelWidth[w] = 0.2;
      l.WheelAngle[w] = 45.0;
      l.WheelHorz[w] = 0;
      l.WheelCode[w] = 0;
    }
  }
  return true;
}

// The one-cell sample with four NEXCO wing walls (live load, wind and collision, corner check,
// side-wall reinforcement), the NEXCO-H4 shear increase and the longitudinal part on four
// piles.
bool OneCellNexcoWingsPiles(DocumentCore&) {
  if (!OpenSample("one-cell-direct-foundation.dvs")) return false;
  cndC.ShearMethod = 1;
  cndC.IncreaseMethod = 2;
  vek::test::OneCellNexcoWingShapes();
  vek::test::NexcoSideWallBars();
  DesignCond.LongFoundation = LongData.Foundation = 2;
  LongData.BlockLength[0] = 10.0;
  LongData.PileCount = 4;
  for (int k = 0; k < 4; ++k) {
    LongData.PileX[k] = 1.0 + 8.0 * k / 3.0;
    LongData.PileKv[k] = 1.0e5;
  }
  LongData.CoverPointCount = 2;
  LongData.CoverX[0] = 0.0, LongData.CoverX[1] = 10.0;
  LongData.CoverY[0] = 1.2, LongData.CoverY[1] = 1.8;
  return true;
}

bool ThreeCellsBearingFormulaOneSlab(DocumentCore& doc) { return vek::test::SetUpBearingFormulaOneSlab(doc); }
bool ThreeCellsConventionalWings(DocumentCore&) { return vek::test::SetUpConventionalBearingFourWings(); }
// A project the program would calculate: its input passes the checks the program makes first.
bool H21ThreeCellsSixPiles(DocumentCore&) {
  vek::test::SetUpH21ThreeCellsSixPiles();
  CalcInputFault fault;
  const bool box = CheckBoxCalcInput(fault) == 1;
  EXPECT_TRUE(box) << Cp932ToUtf8(fault.message) << " " << Cp932ToUtf8(fault.field) << " " << fault.command;
  const bool wings = box && CheckWingCalcInput(fault) == 1;
  EXPECT_TRUE(wings) << Cp932ToUtf8(fault.message) << " " << Cp932ToUtf8(fault.field) << " " << fault.command;
  return wings;
}

// The two-cell sample in conventional units without its silo pressure and with an approach
// slab on either side: chapter 1 with the slabs' block before the calculation conditions, the
// bending tables of the slabs and of the walls in chapter 14.
bool TwoCellsConventionalApproachSlabs(DocumentCore&) {
  if (!OpenSample("two-cells-ground-springs-wings-silo.dvs")) return false;
  DesignCond.SiloPressureOn = 0;
  DesignCond.UnitSystem = 1;
  ConvertUnitSystem(1);
  for (double& kv : SupportSpring.GroundKv) kv = 2000.0;  // tf/m3
  DesignCond.ApproachSlabOn = 1;
  for (int s = 0; s < kApproachSlabSides; ++s) {
    InitApproachSlab(ApproachSlab[s], kApproachSlabReset);
    ApproachSlab[s].L0 = 5.0;
    ApproachSlab[s].SeatLen = 0.4;
    ApproachSlab[s].SlabThick = 0.4;
    ApproachSlab[s].SeatH1 = 0.4;
    ApproachSlab[s].SeatH2 = 0.3;
  }
  return true;
}

// The three sample projects of examples/.
const Case kSamples[] = {
    {"one-cell", &OneCell},
    {"two-cells-silo", &TwoCells},
    {"three-cells-piles", &ThreeCellsPiles},
};
// Variants: NEXCO's two earth-pressure cases with rigid zones, three cells with approach slabs,
// wings and the longitudinal part, NEXCO wings with the H4 shear and piles under the
// longitudinal beam, three cells on piles with every load case and wheel rows a project holds.
const Case kVariants[] = {
    {"two-cells-nexco", &TwoCellsTwoEarthPressures},
    {"three-cells-whole", &WholeCase},
    {"one-cell-nexco-wings-piles", &OneCellNexcoWingsPiles},
    {"three-cells-piles-all-cases", &ThreeCellsPilesAllCases},
};
// Variants of the foundation and the approach slab: bearing by the formula in SI units with one
// designed approach slab, and in conventional units with four wing walls.
const Case kFoundationVariants[] = {
    {"three-cells-bearing-formula-one-slab", &ThreeCellsBearingFormulaOneSlab},
    {"two-cells-conventional-approach-slabs", &TwoCellsConventionalApproachSlabs},
    {"three-cells-conventional-bearing-four-wings", &ThreeCellsConventionalWings},
};

// The H21 guide on six piles (H21PileCase.h), in a folder deep enough that the cover wraps
// its path.
const Case kH21Variants[] = {
    {"three-cells-h21-six-piles", &H21ThreeCellsSixPiles,
     "/home/engineer/projects/2024/road-culverts/route-12-km-34/design-calculations/h21/"},
};

// Calculates what the case has (box, wings, longitudinal part) and asks for every part the
// output dialog then offers.
void CalculateAndChooseParts(DocumentCore& doc) {
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  ResultFlags.BoxResultsValid = 1;
  bool wings = false;
  for (int n = 0; n < kWingCount; ++n) wings = wings || HasWing(n) == 1;
  if (wings) {
    RunWingCalculation(0);
    ResultFlags.WingResultsValid = 1;
  }
  ResultFlags.LongitudinalResultsValid = RunBoxCalculation(CalcLongitudinal) == CalcOk ? 1 : 0;
  vek::test::ChooseEveryOfferedPart(doc);
  doc.OutputSettings.DetailAllCases = 1;
  doc.OutputSettings.DetailBendStress = 1;
}

void Keep(const std::string& runFolder, const std::string& name) {
  const char* keep = std::getenv("VEK_REPORT_PAGES");
  if (!keep) return;
  std::error_code ec;
  const std::filesystem::path to = std::filesystem::path(keep) / name;
  std::filesystem::remove_all(to, ec);
  std::filesystem::create_directories(to, ec);
  std::filesystem::copy(std::filesystem::path(ToFsPath(runFolder)), to, std::filesystem::copy_options::recursive, ec);
}

// Where the report's groups and tables go on to another page, what a reader would see wrong,
// read from the headings and the pages alone (whatever the markup marks as a group):
//   - in the input listing (under "入力データ") each level-3 heading, in the box's design
//     conditions and its allowable bearing capacity (each load case) each level-2 heading, in
//     a wing wall's chapter its level-2 "設計条件" and "形状寸法", and under the longitudinal
//     report's "設計条件" each level-3 heading, heads a group up to the next heading of its
//     level or a page break: a group that fits on one page broken across pages, or one that
//     goes on to a page that does not start with its heading and "（続き）";
//   - in the reaction chapters and under "抵抗曲げモーメント", a table going on to a page that
//     does not start with its label (the heading or numbered sub-heading over it) and "（続き）",
//     its header rows under it.
std::vector<std::string> ContinuationFaults(const ReportLayout& layout, const MarkupDocument& doc) {
  const auto& blocks = doc.blocks;
  const int count = static_cast<int>(blocks.size());
  const double area = kA4Long - kMarginTop - kMarginBottom;
  const std::string mark = "（続き）";
  // Per block, the extent of its items on each page; per page its topmost item; per table the
  // pages of its rows.
  std::map<int, std::map<int, std::pair<double, double>>> spans;
  std::map<int, const DrawItem*> top;
  std::map<int, std::map<int, std::set<int>>> rowsOn;  // table -> page -> rows
  for (const Page& p : layout.pages)
    for (const DrawItem& d : p.items) {
      if (d.block < 0) continue;
      const double y0 = d.kind == ItemKind::Text ? d.y - d.font.size * 0.88 : std::min(d.y, d.y + d.h);
      const double y1 = d.kind == ItemKind::Text ? d.y + d.font.size * 0.12 : std::max(d.y, d.y + d.h);
      auto [at, fresh] = spans[d.block].try_emplace(p.number, std::make_pair(y0, y1));
      if (!fresh) at->second = {std::min(at->second.first, y0), std::max(at->second.second, y1)};
      const Block& b = blocks[d.block];
      const bool positioned = b.kind == BlockKind::TextBox || b.kind == BlockKind::GraphicBox ||
                              b.kind == BlockKind::Circle || (b.kind == BlockKind::Chart && b.chart->left >= 0);
      if (!positioned && (!top.count(p.number) || d.y < top[p.number]->y)) top[p.number] = &d;
      if (b.kind == BlockKind::Chart && d.row >= 0) rowsOn[d.block][p.number].insert(d.row);
    }
  auto startsWith = [&](int page, int label) {
    const auto t = top.find(page);
    return t != top.end() && t->second->block == label && t->second->text == blocks[label].text + mark;
  };
  std::vector<std::string> faults;
  auto fault = [&](int page, const std::string& what, int block) {
    faults.push_back("p" + std::to_string(page) + ": " + what + ": \"" + Cp932ToUtf8(blocks[block].text) + "\"");
  };
  enum class Part { Other, Listing, Conditions, Bearing, Reaction, Wing, Longitudinal };
  const auto wingChapter = [](const std::string& title) {
    for (int n = 0; n < kWingCount; ++n)
      if (title == GetWingName(n) + "の設計") return true;
    return false;
  };
  Part part = Part::Other;
  bool resisting = false, longConditions = false;
  int label = -1;
  for (int i = 0; i < count; ++i) {
    const Block& b = blocks[i];
    if (b.kind == BlockKind::Title && b.level == 1) {
      part = b.text == "入力データ"               ? Part::Listing
             : b.text == BoxChapterTitle(1)        ? Part::Conditions
             : b.text == BoxChapterTitle(12)       ? Part::Bearing
             : b.text == BoxChapterTitle(10) || b.text == BoxChapterTitle(11) ? Part::Reaction
             : wingChapter(b.text)                 ? Part::Wing
             : b.text == "縦方向の設計"            ? Part::Longitudinal
                                                   : Part::Other;
      longConditions = false;
    }
    if (b.kind == BlockKind::Title && b.level == 2) longConditions = b.text == "設計条件";
    if (b.kind == BlockKind::Title && b.level <= 2) resisting = b.text == "抵抗曲げモーメント";
    if (b.kind == BlockKind::Title || IsNumberedSubHeading(b)) label = i;
    int level = 0;
    if (part == Part::Listing) level = 3;
    if (part == Part::Conditions || part == Part::Bearing) level = 2;
    if (part == Part::Wing && (b.text == "設計条件" || b.text == "形状寸法")) level = 2;
    if (part == Part::Longitudinal && longConditions) level = 3;
    if (level > 0 && b.kind == BlockKind::Title && b.level == level && spans.count(i)) {
      // The group and the pages it stands on (its heading's own items on later pages aside).
      const int first = spans[i].begin()->first;
      std::map<int, std::pair<double, double>> on;
      for (int k = i; k < count; ++k) {
        const Block& n = blocks[k];
        if (k > i && (n.kind == BlockKind::PageBreak || n.kind == BlockKind::Page ||
                      (n.kind == BlockKind::Title && n.level <= level)))
          break;
        for (const auto& [page, span] : spans[k]) {
          if (k == i && page != first) continue;
          auto [at, fresh] = on.try_emplace(page, span);
          if (!fresh) at->second = {std::min(at->second.first, span.first), std::max(at->second.second, span.second)};
        }
      }
      double height = 0;
      for (const auto& [page, span] : on) height += span.second - span.first;
      // Under headings that are all their page holds (a chapter's heading over its first
      // group) the group has the rest of that page: moved on, it would find no more.
      double room = area;
      bool underHeadingsOnly = true;
      for (int k = 0; k < i && underHeadingsOnly; ++k)
        if (blocks[k].kind != BlockKind::Title && spans.count(k) && spans[k].count(first)) underHeadingsOnly = false;
      if (underHeadingsOnly) room = kA4Long - kMarginBottom - on.begin()->second.first;
      if (on.size() > 1 && height + 32 <= room) fault(first, "a group broken across pages though it fits on one", i);
      for (auto it = on.begin(); it != on.end(); ++it)
        if (it != on.begin() && !startsWith(it->first, i))
          fault(it->first, "a group going on to a page without its heading", i);
    }
    const bool labelled = part == Part::Reaction || resisting;
    if (labelled && b.kind == BlockKind::Chart && b.chart->left < 0 && label >= 0 && rowsOn.count(i)) {
      const std::size_t header = ChartRepeatedRows(*b.chart);
      const auto& pages = rowsOn[i];
      for (auto it = std::next(pages.begin()); it != pages.end(); ++it) {
        if (!startsWith(it->first, label)) fault(it->first, "a table going on to a page without its label", label);
        for (std::size_t r = 0; r < header; ++r)
          if (!it->second.count(static_cast<int>(r))) fault(it->first, "a table going on to a page without its header", label);
      }
    }
  }
  return faults;
}

// The markup the report writer leaves in a file of folder with the run's styles, from the top
// of a page, where write(writer) fills it; empty when the file cannot be written or read.
template <class Write>
std::string WrittenMarkup(const std::string& folder, const char* name, Write write) {
  CRleafFile w;
  w.SetOutputFolder(folder);
  w.SetStyles(CFontStyle("ＭＳ ゴシック", 10.0, 1.0, 6), CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6),
              CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6), CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6));
  const std::string path = w.OpenOutput(name);
  if (path.empty()) return {};
  write(w);
  std::string markup;
  if (!w.CloseOutput() || !ReadFile(path, markup)) return {};
  return markup;
}

class ReportPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    InstallReportRoutines();
  }

  // Writes the calculation report and the summary table of each case, lays them out with the
  // installed faces and walks every page.
  void WalkEveryReport(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(c->name);
      DocumentCore doc;
      ASSERT_TRUE(c->setUp(doc));
      CalculateAndChooseParts(doc);
      if (HasFatalFailure()) return;
      ReportRunHost host;
      const std::string project = std::string(c->folder) + c->name + ".dvs";
      const ReportRunResult run = RunReportOutput(doc, project, c->name, ProgramFolder(), host);
      ASSERT_TRUE(run.Completed);
      Keep(run.Folder, std::string(c->name) + "/report");
      const ReportRunResult sheet = RunSummaryTableOutput(project, ProgramFolder(), host);
      ASSERT_TRUE(sheet.Completed);
      Keep(sheet.Folder, std::string(c->name) + "/summary");
      for (const std::string& joined : {run.JoinedReport, sheet.JoinedReport}) {
        LoadedReport report;
        std::string error;
        ASSERT_TRUE(LoadReport(joined, report, error)) << Cp932ToUtf8(error);
        const ReportLayout layout = LayoutReport(report.doc, ViewerMetrics(), report.figures);
        std::vector<std::string> findings = WalkReportPages(layout, report.doc);
        for (const std::string& f : ContinuationFaults(layout, report.doc)) findings.push_back(f);
        EXPECT_GT(layout.pages.size(), 2u) << FileNameOf(joined);
        EXPECT_TRUE(findings.empty()) << FileNameOf(joined) << ", " << layout.pages.size() << " pages:\n"
                                      << JoinFindings(findings);
      }
      RemoveFolder(run.Folder);
      RemoveFolder(sheet.Folder);
    }
  }
};

// Four suites, so that CTest runs them side by side.
class ReportPagesOfSamplesTest : public ReportPagesTest {};
class ReportPagesOfVariantsTest : public ReportPagesTest {};
class ReportPagesOfFoundationVariantsTest : public ReportPagesTest {};
class ReportPagesOfH21VariantTest : public ReportPagesTest {};

TEST_F(ReportPagesOfSamplesTest, EveryPageOfEveryReportReadsClean) {
  WalkEveryReport(std::begin(kSamples), std::end(kSamples));
}

TEST_F(ReportPagesOfVariantsTest, EveryPageOfEveryReportReadsClean) {
  WalkEveryReport(std::begin(kVariants), std::end(kVariants));
}

TEST_F(ReportPagesOfFoundationVariantsTest, EveryPageOfEveryReportReadsClean) {
  WalkEveryReport(std::begin(kFoundationVariants), std::end(kFoundationVariants));
}

TEST_F(ReportPagesOfH21VariantTest, EveryPageOfEveryReportReadsClean) {
  WalkEveryReport(std::begin(kH21Variants), std::end(kH21Variants));
}

// The whole report and its summary table laid out a page at a time, as the viewer shows,
// prints and writes them (PagedLayout), are the pages of the whole layout, item by item.
class ReportPagesOneAtATimeTest : public ReportPagesTest {};

TEST_F(ReportPagesOneAtATimeTest, TheWholeReportLaidOutPageByPageIsTheWholeLayout) {
  DocumentCore doc;
  ASSERT_TRUE(WholeCase(doc));
  CalculateAndChooseParts(doc);
  if (HasFatalFailure()) return;
  ReportRunHost host;
  const ReportRunResult run = RunReportOutput(doc, "/p/three-cells-whole.dvs", "three-cells-whole", ProgramFolder(), host);
  ASSERT_TRUE(run.Completed);
  const ReportRunResult sheet = RunSummaryTableOutput("/p/three-cells-whole.dvs", ProgramFolder(), host);
  ASSERT_TRUE(sheet.Completed);
  for (const std::string& joined : {run.JoinedReport, sheet.JoinedReport}) {
    SCOPED_TRACE(FileNameOf(joined));
    LoadedReport whole, paged;
    std::string error;
    ASSERT_TRUE(LoadReport(joined, whole, error)) << Cp932ToUtf8(error);
    ASSERT_TRUE(LoadReport(joined, paged, error)) << Cp932ToUtf8(error);
    const ReportLayout layout = LayoutReport(whole.doc, ViewerMetrics(), whole.figures);
    PagedLayout pages(paged.doc, ViewerMetrics(), paged.figures);
    EXPECT_GT(layout.pages.size(), 2u);
    test::ExpectSamePages(layout, pages);
  }
  RemoveFolder(run.Folder);
  RemoveFolder(sheet.Folder);
}

// The internal-water loads of a three-cell box: each cell's lines (its "n連目" line and the
// three below it) stand on one page wherever the page breaks, whatever stands above them.
class ReportCellGroupsTest : public ReportPagesTest {};

TEST_F(ReportCellGroupsTest, InnerWaterCellsAreNeverBrokenAcrossPages) {
  vek::test::SetUpH21ThreeCellsSixPiles();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  const std::string folder = CreateReportTempFolder();
  ASSERT_FALSE(folder.empty());
  std::string markup;
  {
    CRleafFile w;
    w.SetOutputFolder(folder);
    const CFontStyle style("ＭＳ 明朝", 10.0, 1.0, 6);
    w.SetStyles(style, style, style, style);
    const std::string path = w.OpenOutput("WATER.OUT");
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(WriteReportSection(w, ReportKindBox, 26, 0, 0));
    ASSERT_TRUE(w.CloseOutput());
    ASSERT_TRUE(ReadFile(path, markup)) << path;
  }
  RemoveFolder(folder);
  FixedMetrics metrics;
  FigureStore figures;
  for (int filler = 0; filler <= 46; ++filler) {
    SCOPED_TRACE(filler);
    std::string text;
    for (int k = 0; k < filler; ++k)
      text += "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Text=L\r\n";
    const MarkupDocument doc = ParseMarkup(text + markup);
    const ReportLayout layout = LayoutReport(doc, metrics, figures);
    // The page of each text line, in the order of the markup.
    std::vector<std::pair<std::string, int>> lines;
    for (const Page& p : layout.pages) {
      int last = -1;
      for (const DrawItem& d : p.items) {
        if (d.kind != ItemKind::Text || d.block < 0 || d.block == last) continue;
        last = d.block;
        if (doc.blocks[d.block].kind == BlockKind::Text) lines.push_back({doc.blocks[d.block].text, p.number});
      }
    }
    int groups = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].first.find("連目") == std::string::npos) continue;
      ++groups;
      ASSERT_LT(i + 3, lines.size());
      for (std::size_t k = i + 1; k <= i + 3; ++k)
        EXPECT_EQ(lines[k].second, lines[i].second) << Cp932ToUtf8(lines[i].first);
    }
    EXPECT_EQ(groups, 6);
  }
}

// The design conditions of a wing wall (NEXCO: back fill, allowables, live load; and the shape
// with its two figures; a guideline wing's conditions, arbitrary loads and shape) and of the
// longitudinal report (shape, allowables, unit weights, cover, foundation) started anywhere on a
// page: each group stays whole where it fits on a page and goes on under its heading with
// "（続き）" where it does not (ContinuationFaults reads them as the walk of a whole report does).
class ReportPartGroupsTest : public ReportPagesTest {};

TEST_F(ReportPartGroupsTest, WingAndLongitudinalConditionsKeepTheirGroupsWhereverTheyStart) {
  struct Part {
    const char* name;
    bool (*setUp)(DocumentCore& doc);
    std::vector<std::pair<int, int>> sections;  // kind, code
  };
  const Part parts[] = {
      {"NEXCO wing", &OneCellNexcoWingsPiles, {{ReportKindWing0, 8}, {ReportKindWing0, 9}}},
      {"guideline wing", &ThreeCellsConventionalWings, {{ReportKindWing0, 1}}},
      {"longitudinal", &OneCellNexcoWingsPiles, {{ReportKindLongitudinal, 1}, {ReportKindLongitudinal, 2}}},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    DocumentCore core;
    ASSERT_TRUE(part.setUp(core));
    ReportState = {};
    ReportState.Wing = 0;
    const std::string folder = CreateReportTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string markup = WrittenMarkup(folder, "PART.OUT", [&](CRleafFile& w) {
      for (const auto& [kind, code] : part.sections) EXPECT_TRUE(WriteReportSection(w, kind, code, 0, 0));
    });
    ASSERT_FALSE(markup.empty());
    FigureStore figures;
    figures.SetFolder(folder);
    const ReportLayout alone = LayoutReport(ParseMarkup(markup), ViewerMetrics(), figures);
    int moved = 0;
    for (int filler = 0; filler <= 46; filler += 3) {
      SCOPED_TRACE(filler);
      std::string text;
      for (int k = 0; k < filler; ++k)
        text += "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Text=L\r\n";
      const MarkupDocument doc = ParseMarkup(text + markup);
      const ReportLayout layout = LayoutReport(doc, ViewerMetrics(), figures);
      const std::vector<std::string> faults = ContinuationFaults(layout, doc);
      EXPECT_TRUE(faults.empty()) << JoinFindings(faults);
      moved += layout.pages.size() > alone.pages.size() ? 1 : 0;
    }
    EXPECT_GT(moved, 0);  // some of the groups did not fit below the filler
    RemoveFolder(folder);
  }
}

// The all-case lists break their pages themselves: every page of a list starts with a chart
// that names its member and repeats the column header (no chart of a member is carried over
// to the top of a page without them), and a page ends only where the next chart would not
// have fit below the last one.
class AllCaseListPagesTest : public ReportPagesTest {
 protected:
  // The markup of one list as the report writes it (the run's styles, from the top of a page).
  static std::string ListMarkup(bool bending) {
    const std::string folder = CreateReportTempFolder();
    EXPECT_FALSE(folder.empty());
    const std::string markup = WrittenMarkup(folder, "LIST.OUT", [bending](CRleafFile& w) {
      if (bending)
        WriteAllCaseBendingList(w, 5);
      else
        WriteAllCaseShearList(w, kReportMargin);
    });
    EXPECT_FALSE(markup.empty());
    RemoveFolder(folder);
    return markup;
  }

  // Walks the pages of the list: the findings, one a line.
  static std::string ListPageFaults(const std::string& markup) {
    const MarkupDocument doc = ParseMarkup(markup);
    FixedMetrics metrics;
    FigureStore figures;
    const ReportLayout layout = LayoutReport(doc, metrics, figures);
    std::string faults;
    // Per page: the first chart on it and the first of its rows drawn there, the foot of the
    // flow.
    struct PageStart {
      int block = -1, row = -1, last = -1;  // last: the last chart on the page
      double foot = 0, bottom = 0;
    };
    // The member each chart lists: the name over the last chart that starts with one.
    std::vector<std::string> member(doc.blocks.size());
    std::string name;
    for (std::size_t b = 0; b < doc.blocks.size(); ++b) {
      if (doc.blocks[b].kind != BlockKind::Chart) continue;
      const std::string& first = doc.blocks[b].chart->rows[0][0].text;
      if (first.rfind("・", 0) == 0) name = first;
      member[b] = name;
    }
    std::vector<PageStart> starts;
    for (const Page& p : layout.pages) {
      PageStart s;
      s.bottom = p.height - kMarginBottom;
      for (const DrawItem& d : p.items) {
        if (d.block < 0 || doc.blocks[d.block].kind != BlockKind::Chart || d.row < 0) continue;
        if (s.block < 0 || d.block < s.block) s.block = d.block, s.row = d.row;
        if (d.block == s.block) s.row = std::min(s.row, d.row);
        s.last = std::max(s.last, d.block);
        if (d.kind == ItemKind::Line) s.foot = std::max(s.foot, std::max(d.y, d.y + d.h));
      }
      starts.push_back(s);
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const PageStart& s = starts[k];
      if (s.block < 0) continue;
      const Chart& c = *doc.blocks[s.block].chart;
      const std::string page = "page " + std::to_string(k + 1) + ": ";
      if (s.row != 0 || c.rows[0][0].text.rfind("・", 0) != 0)
        faults += page + "starts with row " + std::to_string(s.row + 1) + " of a chart without its member's name (\"" +
                  Cp932ToUtf8(c.rows[s.row][0].text) + "\")\n";
      // The chart that starts the next page would have fit below this page's last one: without
      // the header rows it repeats there when it goes on with the same member, else with them
      // and the empty line before them.
      if (k + 1 < starts.size() && starts[k + 1].block >= 0) {
        const int next = starts[k + 1].block;
        const Chart& c2 = *doc.blocks[next].chart;
        const bool sameMember = member[next] == member[s.last];
        const double needed = sameMember ? static_cast<double>(c2.rows.size() - 4) * ChartRowHeight(c2.style)
                                         : kBlankLine + static_cast<double>(c2.rows.size()) * ChartRowHeight(c2.style);
        if (s.foot + 4.0 + needed < s.bottom - 0.5)  // a table is followed by 4 points of space
          faults += page + "ends with room for the chart that starts the next page\n";
      }
    }
    return faults;
  }

  void CheckBothLists(const char* name) {
    SCOPED_TRACE(name);
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
    for (bool bending : {true, false}) {
      SCOPED_TRACE(bending ? "bending" : "shear");
      const std::string markup = ListMarkup(bending);
      ASSERT_NE(markup.find("@Chart_Begin;"), std::string::npos);
      EXPECT_EQ(ListPageFaults(markup), "");
    }
  }
};

TEST_F(AllCaseListPagesTest, EveryPageStartsWithTheMembersNameAndHeader) {
  // The H21 guide on six piles: 7 combinations, one earth-pressure case, three cells.
  vek::test::SetUpH21ThreeCellsSixPiles();
  CheckBothLists("h21, 7 combinations");
  // Its first combination alone: many small charts, each followed by its space.
  vek::test::SetUpH21ThreeCellsSixPiles();
  LoadCase.CaseCount = 1;
  CheckBothLists("h21, 1 combination");
  // NEXCO's two earth-pressure cases: 15 combinations, two rows each.
  SetUpThreeCellBox();
  optD.BendAllCases = optD.ShearAllCases = 1;
  CheckBothLists("nexco, 15 combinations in two earth-pressure cases");
}

// The walls' bending table follows the slabs' on the page where that ends, when its header and
// first rows fit there: the slabs' table of the H21 three-cell box goes on to a second page for
// its last positions, and that page is not left mostly empty before the walls' table.
class BendingTablesPagesTest : public ReportPagesTest {};

TEST_F(BendingTablesPagesTest, WallsTableFollowsOnThePageWhereTheSlabsTableEnds) {
  vek::test::SetUpH21ThreeCellsSixPiles();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  ResultFlags.BoxResultsValid = 1;
  DocumentCore doc;
  doc.UpdateAvailableChapters();
  OutputSettingsRecord& out = doc.OutputSettings;
  out.BoxPart = 2;  // the chosen chapters: chapter 14 alone
  for (ReportChapterFlags& c : out.Chapters) c.Selected = 0;
  out.Chapters[13] = {1, 1};
  ReportRunHost host;
  const ReportRunResult run = RunReportOutput(doc, "/p/h21.dvs", "h21", ProgramFolder(), host);
  ASSERT_TRUE(run.Completed);
  LoadedReport report;
  std::string error;
  ASSERT_TRUE(LoadReport(run.JoinedReport, report, error)) << Cp932ToUtf8(error);
  const ReportLayout layout = LayoutReport(report.doc, ViewerMetrics(), report.figures);
  RemoveFolder(run.Folder);
  // The bending tables: the slabs' names "頂  版" in their first column, the walls' "左側壁".
  auto tableOf = [&](const char* member) {
    for (std::size_t b = 0; b < report.doc.blocks.size(); ++b) {
      const Block& block = report.doc.blocks[b];
      if (block.kind != BlockKind::Chart || block.chart->rows.size() < 5) continue;
      if (block.chart->rows[0][0].text.rfind("部材", 0) != 0) continue;
      if (block.chart->rows[4][0].text == member) return static_cast<int>(b);
    }
    return -1;
  };
  const int slabs = tableOf("頂  版"), walls = tableOf("左側壁");
  ASSERT_GE(slabs, 0);
  ASSERT_GE(walls, 0);
  int slabsLast = 0, wallsFirst = 0;
  for (const Page& p : layout.pages)
    for (const DrawItem& d : p.items) {
      if (d.block == slabs) slabsLast = p.number;
      if (d.block == walls && wallsFirst == 0) wallsFirst = p.number;
    }
  EXPECT_GT(slabsLast, 0);
  EXPECT_EQ(wallsFirst, slabsLast);
  EXPECT_TRUE(WalkReportPages(layout, report.doc).empty());
}

}  // namespace
}  // namespace vek::view
