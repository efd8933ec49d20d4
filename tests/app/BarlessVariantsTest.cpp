// Each sample project of examples/ made barless: every bar spacing, diameter and count of the
// box, its approach slabs, wings and the longitudinal direction set to 0, then calculated as
// entered.  No section of such a project can pass a reinforced-concrete check, so nothing may
// read as a pass: no results-tree leaf of a bar-dependent check is green, every verdict cell of
// the result dialogs is red, and neither the joined report nor the summary sheet prints "OK"
// as a verdict.  With VEK_SCREENSHOTS naming a folder, the dialogs' pictures and the joined
// reports are saved to <folder>/barless/.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "../calc/wing/NexcoWings.h"
#include "ShellTestSupport.h"
#include "app/CalcBinding.h"
#include "app/ResultTreeStates.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "calc/wing/WingCalc.h"
#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/results/BendStressDlg.h"
#include "dialogs/results/RebarQuantityDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/ResultDlg.h"
#include "dialogs/results/ShearForceDlg.h"
#include "dialogs/results/StirrupDlg.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/LongResultDlg.h"
#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingStressDlg.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ProgramFolder.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

void ClearBars(CheckSection& r) {
  for (int k = 0; k < 2; ++k) r.BarDia[k] = r.BarPitch[k] = r.BarDia2[k] = r.BarPitch2[k] = 0;
}

// Every bar of the project: a spacing or count of 0 and a diameter of 0 alike.
void StripAllBars() {
  for (CheckSection* set : {CheckCornerOut, CheckCornerIn})
    for (int s = 0; s < kEndSections; ++s) ClearBars(set[s]);
  for (CheckSection* set : {CheckSpanOut, CheckSpanIn})
    for (int i = 0; i < kSpanSections; ++i) ClearBars(set[i]);
  for (CheckSection& r : CheckExtra) ClearBars(r);
  for (auto& a : CheckBarSetA) a[0] = a[1] = 0;
  for (auto& b : CheckBarSetB) b[0] = b[1] = 0;
  for (auto& slab : ApproachSlab) slab.BarPitch[0] = slab.BarPitch[1] = 0;
  for (int w = 0; w < kWingCount; ++w) {
    for (WingRebarSection* set : {WingRebarUsed[w], WingRebarUsedAdd[w]})
      for (int j = 0; j < kWingSectionMax; ++j) set[j].BarDia1 = set[j].BarPitch1 = set[j].BarDia2 = set[j].BarPitch2 = 0;
    WingRebarRecord& side = WingRebar[w];  // the box side wall's bars at the wing
    side.MainDiaOut = side.MainDiaIn = 0;
    for (auto& face : side.DistDia) for (int& d : face) d = 0;
    for (auto& face : side.DistPitch) for (int& p : face) p = 0;
    WingCornerRebar& c = WingCornerRebarUsed[w];
    c.CornerBarDia[0] = c.CornerBarDia[1] = c.CornerBarPitch[0] = c.CornerBarPitch[1] = 0;
  }
  for (auto& face : LongData.BarDia) for (double& d : face) d = 0.0;
  for (auto& face : LongData.BarCount) for (int& n : face) n = 0;
}

bool IsMarker(const std::string& t) { return t == "鉄筋なし" || t == "計算不能"; }

// A number as a grid or a table prints it (blanks around it allowed).
bool IsNumber(const std::string& t) {
  const auto first = t.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  char* end = nullptr;
  std::strtod(t.c_str() + first, &end);
  return end != t.c_str() + first && t.find_first_not_of(' ', end - t.c_str()) == std::string::npos;
}

bool IsRed(const CellGridModel& m, int col, int row) { return m.GetCellTextColor(col, row) == GridRgb(255, 0, 0); }

// Every value (a number or a marker) in the cells chosen by at is red: a verdict of a
// barless section never reads as a pass.  Returns the number of values seen.
int ExpectValuesRed(const CellGridModel& m, const std::function<bool(int col, int row)>& at, const char* what) {
  int seen = 0;
  for (int r = 0; r < m.GetRowCount(); ++r) {
    for (int c = 0; c < m.GetColCount(); ++c) {
      if (!at(c, r)) continue;
      std::string t;
      m.GetCellText(c, r, t);
      EXPECT_NE(t, "OK") << what << " " << c << "," << r;
      if (!IsNumber(t) && !IsMarker(t)) continue;
      ++seen;
      EXPECT_TRUE(IsRed(m, c, r)) << what << " " << c << "," << r << " " << Cp932ToUtf8(t);
    }
  }
  return seen;
}

void Shoot(Dialog& d) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  if (!folder || !*folder) return;
  static int shot = 0;
  const std::string dir = std::string(folder) + "/barless";
  QDir().mkpath(QString::fromStdString(dir));
  d.Widget()->grab().save(QString::fromStdString(dir + "/" + std::to_string(++shot) + ".png"));
}

// Runs a result dialog and hands every page's grid (every tab selected once) to look.
template <typename Dlg>
void WithGrids(const std::function<int()>& run, const std::function<void(const CellGridModel&)>& look) {
  int opened = 0;
  SetModalHook([&](Dialog& d) {
    if (auto* dlg = dynamic_cast<Dlg*>(&d)) {
      ++opened;
      Shoot(d);
      if constexpr (std::is_base_of_v<CResultDlg, Dlg>) {
        for (int i = 0; i < dlg->Tab().GetItemCount(); ++i) {
          dlg->Tab().SetCurSel(i);
          auto* page = dynamic_cast<CResultGridPage*>(dlg->Tab().Page(i));
          if (page && page->Grid()) look(page->Grid()->Model());
        }
      } else if constexpr (std::is_same_v<Dlg, CWingStressDlg>) {
        look(dlg->Grid().Model());
      } else {
        look(dlg->Grid()->Model());
      }
    }
    return kIdOk;
  });
  run();
  SetModalHook({});
  EXPECT_EQ(opened, 1);
}

// Four NEXCO wing walls on the one-cell sample: live load, wind and collision, the corner
// check -- every table and dialog mode of the wings.
void NexcoWings() { vek::test::OneCellNexcoWingShapes(); }

struct Sample {
  const char* file;
  bool wings;
  void (*more)();  // more of the program to exercise, or null
};
constexpr Sample kSamples[] = {
    {"one-cell-direct-foundation.dvs", false, nullptr},
    {"two-cells-ground-springs-wings-silo.dvs", true, nullptr},
    {"three-cells-piles.dvm", false, nullptr},
    {"one-cell-direct-foundation.dvs", true, NexcoWings},
};

class BarlessVariantsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallCalculationHooks();
    InstallReportRoutines();
  }
  void TearDown() override {
    SetCalcResultAccess({});
    ShellTest::TearDown();
  }

  // Opens the sample, asks for every bar-dependent check, takes every bar away and
  // calculates the box, the wings and the longitudinal direction as entered.
  static void OpenBarless(const Sample& s) {
    ResetSettings settings;
    OutputSettingsRecord output{};
    const ProjectFileResult opened = OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/" + s.file, settings, output);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
    if (s.more) s.more();
    DesignCond.MaxRebarCheck = 1;
    DesignCond.MinRebarCheck = 1;
    StirrupCond.StirrupCalc = 1;
    if (LongData.BlockLength[0] < 1e-6) {  // a longitudinal beam of one block on springs
      LongData.BlockLength[0] = 12.0;
      LongData.BlockKv[0] = 20000.0;
      LongData.CoverPointCount = 2;
      LongData.CoverX[0] = 0.0, LongData.CoverX[1] = 12.0;
      LongData.CoverY[0] = LongData.CoverY[1] = 1.5;
    }
    // A load over part of the beam: moments of both signs to carry.
    LongData.ArbLoadOn = 1;
    LongData.ArbLoadCount = 1;
    LongData.ArbWa[0] = LongData.ArbWb[0] = 100.0;
    LongData.ArbLa[0] = 1.0;
    LongData.ArbLb[0] = 3.0;
    StripAllBars();
    ASSERT_EQ(RunBoxCalculation(CalcFullUserRebar), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.BoxResultsValid = 1;
    if (s.wings) {
      RunWingCalculation(1);
      ResultFlags.WingResultsValid = 1;
    }
    ASSERT_EQ(RunBoxCalculation(CalcLongitudinal), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.LongitudinalResultsValid = 1;
  }

  // The joined report of every part and the summary sheet, as written (CP932).
  static std::string ReportText(const Sample& s) {
    DocumentCore doc;
    OutputSettingsRecord& out = doc.OutputSettings;
    for (int n = 0; n < kWingCount; ++n) out.PartFlags[kWingPartFlag[n]] = HasWing(n) == 1 ? 1 : 0;
    out.PartFlags[kLongitudinalPartFlag] = 1;
    out.PartFlags[kInputPartFlag] = 1;
    out.BoxPart = 1;
    out.RecordSheetPart = 1;
    out.DetailAllCases = 1;
    out.DetailBendStress = 1;
    doc.UpdateAvailableChapters();
    ReportRunHost host;
    char folder[1024];
    const std::string programFolder = GetExeFolder(folder, sizeof folder);
    const ReportRunResult run = RunReportOutput(doc, std::string("/p/") + s.file, s.file, programFolder, host);
    EXPECT_TRUE(run.Completed);
    const ReportRunResult sheet = RunSummaryTableOutput(std::string("/p/") + s.file, programFolder, host);
    std::string text;
    for (const std::string& path : {run.JoinedReport, sheet.JoinedReport}) {
      std::string bytes;
      EXPECT_TRUE(ReadFile(path, bytes)) << path;
      // The figures are named with the run's folder, whose random name may hold "OK": it is
      // no text of the report.
      for (std::string runFolder : {run.Folder, sheet.Folder}) {
        while (!runFolder.empty() && runFolder.back() == '/') runFolder.pop_back();
        if (runFolder.empty()) continue;
        for (std::size_t at = bytes.find(runFolder); at != std::string::npos; at = bytes.find(runFolder, at))
          bytes.erase(at, runFolder.size());
      }
      text += bytes;
      // With VEK_SCREENSHOTS the reports are kept to be rendered (vekview --pdf).
      if (const char* folder = std::getenv("VEK_SCREENSHOTS"); folder && *folder) {
        static int kept = 0;
        QDir().mkpath(QString::fromStdString(std::string(folder) + "/barless"));
        WriteFile(std::string(folder) + "/barless/" + std::to_string(++kept) + ".out", bytes);
      }
    }
    return text;
  }
};

TEST_F(BarlessVariantsTest, NoTreeLeafOfABarDependentCheckIsGreen) {
  const int barDependent[] = {LeafShearStress, LeafStirrup,    LeafBendStress,  LeafMaxRebar,    LeafMinRebar,
                              LeafWingNormal,  LeafWingWind,   LeafWingArbitrary, LeafWingCorner, LeafLongitudinal};
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    OpenBarless(s);
    const ResultTreeState tree = ComputeResultTreeState();
    for (int leaf : barDependent) EXPECT_NE(tree.leaves[leaf], LeafPassed) << Cp932ToUtf8(LeafText(leaf));
    for (int leaf : {LeafShearStress, LeafStirrup, LeafBendStress, LeafMaxRebar, LeafMinRebar, LeafLongitudinal})
      EXPECT_EQ(tree.leaves[leaf], LeafFailed) << Cp932ToUtf8(LeafText(leaf));
    if (s.wings) {
      EXPECT_EQ(tree.leaves[LeafWingNormal], LeafFailed);
    }
    if (s.more == NexcoWings) {
      EXPECT_EQ(tree.leaves[LeafWingWind], LeafFailed);
      EXPECT_EQ(tree.leaves[LeafWingCorner], LeafFailed);
    }
    // A designed approach slab without its bars has no stresses: it fails too.
    EXPECT_EQ(tree.leaves[LeafApproachSlab], HasApproachSlabDesign() ? LeafFailed : LeafNoResult);
  }
}

TEST_F(BarlessVariantsTest, EveryVerdictCellOfTheResultDialogsIsRed) {
  const BoxDialogHost host;
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    OpenBarless(s);
    int seen = 0;
    // Bending: the stresses, columns 9 and 10 (the allowables beside them are no verdict).
    WithGrids<CBendStressDlg>([&] { return RunBendStressCommand(host); }, [&](const CellGridModel& m) {
      seen += ExpectValuesRed(m, [](int c, int r) { return r > 1 && c >= 9 && c <= 10; }, "bending");
    });
    // Maximum and minimum bars: every value of a row is its verdict's colour.
    for (auto run : {RunMaxRebarCommand, RunMinRebarCommand}) {
      WithGrids<CRebarQuantityDlg>([&] { return run(host); }, [&](const CellGridModel& m) {
        seen += ExpectValuesRed(m, [](int c, int r) { return r > 0 && c >= 2; }, "bar amount");
      });
    }
    // Shear stresses (tau, tau_a) and stirrups.
    WithGrids<CShearForceDlg>([&] { return RunShearStressCommand(host); }, [&](const CellGridModel& m) {
      seen += ExpectValuesRed(m, [](int c, int r) { return r > 1 && c >= 4 && c <= 5; }, "shear");
    });
    WithGrids<CStirrupDlg>([&] { return RunStirrupCommand(host); }, [&](const CellGridModel& m) {
      seen += ExpectValuesRed(m, [](int c, int r) { return r > 2 && c >= 2; }, "stirrups");
    });
    EXPECT_GT(seen, 0);
    // Wings, every mode with results (normal, wind and collision, arbitrary load, corner):
    // the stress rows (σc, σs, τ) of every section.
    if (s.wings) {
      int wingValues = 0;
      for (int mode = 0; mode < 4; ++mode)
      for (std::size_t tab = 0; tab < WingStressTabs(mode).size(); ++tab)
      WithGrids<CWingStressDlg>([mode, tab] { return CWingStressDlg(mode, static_cast<int>(tab)).RunModal(); }, [&](const CellGridModel& m) {
        std::vector<int> stressRows;
        for (int r = 0; r < m.GetRowCount(); ++r) {
          std::string symbol;
          m.GetCellText(1, r, symbol);
          if (symbol == "σ_c" || symbol == "σ_s" || symbol == "τ") stressRows.push_back(r);
        }
        wingValues += ExpectValuesRed(m, [&](int c, int r) {
          return c >= 3 && std::find(stressRows.begin(), stressRows.end(), r) != stressRows.end();
        }, "wing");
      });
      EXPECT_GT(wingValues, 0);
    }
    // Longitudinal: the concrete and steel stresses of both moments.
    int longValues = 0;
    SetModalHook([&](Dialog& d) {
      if (auto* dlg = dynamic_cast<CLongResultDlg*>(&d)) {
        Shoot(d);
        const int n = dlg->DimensionRows();
        longValues += ExpectValuesRed(dlg->Grid().Model(), [n](int c, int r) {
          return (c == 4 || c == 5) && (r == n + 12 || r == n + 13);
        }, "longitudinal");
      }
      return kIdOk;
    });
    RunLongResultCommand();
    SetModalHook({});
    EXPECT_EQ(longValues, 4);
  }
}

// The report prints "OK" only as a verdict; one criterion line names it ("…をOKとする").
TEST_F(BarlessVariantsTest, TheReportAndTheSummarySheetPrintNoOk) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    OpenBarless(s);
    const std::string text = ReportText(s);
    ASSERT_FALSE(text.empty());
    int verdicts = 0;
    for (std::size_t at = text.find("OK"); at != std::string::npos; at = text.find("OK", at + 2)) {
      const std::string criterion = "OKとする";
      if (text.compare(at, criterion.size(), criterion) == 0) continue;
      const std::size_t line = text.rfind('\n', at) + 1;
      ADD_FAILURE() << Cp932ToUtf8(text.substr(line, text.find('\n', at) - line));
      ++verdicts;
    }
    EXPECT_EQ(verdicts, 0);
    EXPECT_NE(text.find("鉄筋なし"), std::string::npos);  // the tables say why
  }
}

}  // namespace
}  // namespace vek::test
