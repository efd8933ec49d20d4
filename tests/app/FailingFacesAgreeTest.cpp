// A design no bars can make pass: the one-cell sample with 0.25 m members under 10 m of fill,
// designed automatically.  Every place that shows a box face says the same of it: the results
// tree's 曲げ応力度, the bending-stress dialog (a red cell in the face's row), the two
// used-rebar dialogs (its used area red) and the report's bending-stress table (a stress
// printed above its allowable, a marker in place of the stresses, or the 断面不足 mark behind
// the required area) mark exactly the faces that fail their check; a used-rebar dialog adds
// only the faces whose used area falls short of the required one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "app/CalcBinding.h"
#include "app/ResultTreeStates.h"
#include "app/file/ProjectFile.h"
#include "calc/CalcDriver.h"
#include "dialogs/results/BendStressDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/UsedRebarDlg.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"
#include "report/ReportTestSupport.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

// One face of a bending check position: the record the checks wrote for it.
struct Face {
  int position;  // in the bending order (BendPosAt)
  int side;      // 0 outer, 1 inner
  const CheckSection* rec;
  std::string Name() const { return std::to_string(position + 1) + (side == 0 ? " outer" : " inner"); }
};

// Every face the bending checks judge: both faces of the end and mid-span positions, the
// outer face of a diagonal (its inner bars are no check of their own).
std::vector<Face> CheckedFaces() {
  std::vector<Face> faces;
  const int count = BendPosCount() - kExtraPositions + (GetBendCheckType() == 1 ? kExtraPositions : 0);
  for (int k = 0; k < count; ++k) {
    const int s = BendPosAt(k);
    if (s >= 30) {
      faces.push_back({k, 0, &CheckExtra[s - 30]});
    } else if (s >= 20) {
      faces.push_back({k, 0, &CheckSpanOut[s - 20]});
      faces.push_back({k, 1, &CheckSpanIn[s - 20]});
    } else {
      faces.push_back({k, 0, &CheckCornerOut[s]});
      faces.push_back({k, 1, &CheckCornerIn[s]});
    }
  }
  return faces;
}

bool Red(const CellGridModel& m, int col, int row) { return m.GetCellTextColor(col, row) == GridRgb(255, 0, 0); }

double Number(const std::string& text) { return std::atof(text.c_str()); }

class FailingFacesAgreeTest : public ShellTest {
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
  // The sample with thin members under deep fill, designed automatically.
  static void DesignShortProject() {
    ResetSettings settings;
    OutputSettingsRecord output{};
    const ProjectFileResult opened =
        OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/one-cell-direct-foundation.dvs", settings, output);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
    for (int k : {0, 2, 6, 7}) DimBox.Dim[k] = 0.25;  // slabs and walls
    UpdateAxisSpans(DimBox, GetCellCount());
    EarthPressure.FillThick = 10.0;
    EarthPressure.CoverDepth = EarthPressure.PavementThick + EarthPressure.FillThick;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.StressCheckPending = 0;
  }
};

TEST_F(FailingFacesAgreeTest, TreeDialogsAndReportMarkTheSameFaces) {
  DesignShortProject();
  const std::vector<Face> faces = CheckedFaces();
  int failing = 0;
  for (const Face& f : faces) failing += IsBendFaceNg(*f.rec);
  // The design cannot pass: some faces fail, among them faces whose bars cover the required
  // area (the case the used-rebar dialogs showed blue).
  ASSERT_GT(failing, 0);
  int covering = 0;
  for (const Face& f : faces)
    if (IsBendFaceNg(*f.rec) && IsUsedAreaShort(f.rec->RequiredArea, RoundTo(SumBarSetAreas(*f.rec), 2), nullptr) == 0)
      ++covering;
  EXPECT_GT(covering, 0);

  // The results tree.
  EXPECT_EQ(ComputeResultTreeState().leaves[LeafBendStress], LeafFailed);

  const BoxDialogHost host;
  // 曲げ応力度, page 全部材: a face's row (the outer record's first row, the inner's third)
  // has a red cell exactly where the face fails.
  int pages = 0;
  SetModalHook([&](Dialog& d) {
    if (auto* dlg = dynamic_cast<CBendStressDlg*>(&d)) {
      ++pages;
      CCellGridEx* g = dlg->Page(0).Grid();
      if (!g) return kIdOk;
      for (const Face& f : faces) {
        const int row = 4 + 3 * f.position + 2 * f.side;
        bool red = false;
        for (int col = 2; col <= 12; ++col) red = red || Red(g->Model(), col, row);
        EXPECT_EQ(red, IsBendFaceNg(*f.rec) != 0) << "bending dialog, " << f.Name();
      }
    }
    return kIdOk;
  });
  RunBendStressCommand(host);
  SetModalHook({});
  EXPECT_EQ(pages, 1);

  // 隅角部の使用鉄筋 and 支間部の使用鉄筋: the used area of a face is red where the face fails
  // or its area falls short; a diagonal's inner bars are always blue.
  int seen = 0;
  for (int mode : {0, 1}) {
    SetModalHook([&](Dialog& d) {
      auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
      if (!dlg) return kIdCancel;
      const int variant = RebarListVariant(GetCellCount(), GetBendCheckType() == 1 ? 1 : 0);
      for (int i = 0; i < dlg->PositionCount(); ++i) {
        const int s = mode == 0 ? RebarPosAt(variant, i) : 20 + SpanSlotAt(i);
        for (int side : {0, 1}) {
          const CheckSection* rec = s >= 30   ? (side == 0 ? &CheckExtra[s - 30] : nullptr)
                                    : s >= 20 ? (side == 0 ? &CheckSpanOut[s - 20] : &CheckSpanIn[s - 20])
                                              : (side == 0 ? &CheckCornerOut[s] : &CheckCornerIn[s]);
          const bool red = Red(dlg->Grid().Model(), side == 0 ? 2 : 5, 5 + 2 * i);
          if (!rec) {
            EXPECT_FALSE(red) << "diagonal inner bars " << i;
            continue;
          }
          const bool shortArea = IsUsedAreaShort(rec->RequiredArea, RoundTo(SumBarSetAreas(*rec), 2), nullptr) != 0;
          EXPECT_EQ(red, IsBendFaceNg(*rec) || shortArea) << "used rebar mode " << mode << ", position " << i
                                                          << (side == 0 ? " outer" : " inner");
          if (IsBendFaceNg(*rec)) {
            EXPECT_TRUE(red);
            ++seen;
          }
        }
      }
      return kIdCancel;
    });
    (mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand)(host);
    SetModalHook({});
  }
  // Each failing face is shown once, at its own position (the diagonals when chosen).
  EXPECT_EQ(seen, failing);

  // The report's bending-stress table (the whole box on one table for one cell).
  ReportState = {};
  ReportState.BarTableFlag = ComputeBarTableFlag();  // as the report run sets it
  ReportFile file;
  ASSERT_TRUE(WriteReportSection(file.writer, 0, 70, 1, GetCellCount()));
  const CRleafFile& w = file.writer;
  const int x = ReportState.BarTableFlag != 0 ? 9 : 7;  // the neutral axis; the stresses follow
  for (const Face& f : faces) {
    const int row = 4 + 3 * f.position + 2 * f.side;
    const std::string required = w.GetCell(4, row).Text;
    const std::string sc = w.GetCell(x + 1, row).Text, ss = w.GetCell(x + 2, row).Text;
    const bool marker = sc == kStressNotComputableText || sc == kNoTensionBarsText;
    const bool marked = required.find(kSectionInsufficientMark) != std::string::npos || marker ||
                        Number(sc) > Number(w.GetCell(x + 3, row).Text) || Number(ss) > Number(w.GetCell(x + 4, row).Text);
    EXPECT_EQ(marked, IsBendFaceNg(*f.rec) != 0) << "report, " << f.Name() << ": " << Cp932ToUtf8(required) << " "
                                                 << Cp932ToUtf8(sc) << " " << Cp932ToUtf8(ss);
  }
}

}  // namespace
}  // namespace vek::test
