// A design no bars can make pass: the one-cell sample with 0.25 m members under 10 m of fill,
// designed automatically.  Every place that shows a box face says the same of it: the results
// tree's 曲げ応力度, the bending-stress dialog (a red cell in the face's row), the two
// used-rebar dialogs (its used area red) and the report's bending-stress table (a stress
// printed above its allowable, a marker in place of the stresses, or the 断面不足 mark behind
// the required area) mark exactly the faces that fail their check; a used-rebar dialog adds
// only the faces whose used area falls short of the required one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <iterator>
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
#include "model/InputChecks.h"
#include "model/SectionGeometry.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultFlags.h"
#include "model/RecordSheet.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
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
  static void OpenSample(const char* file) {
    ResetSettings settings;
    OutputSettingsRecord output{};
    const ProjectFileResult opened = OpenProject(std::string(VEK_SOURCE_DIR) + "/examples/" + file, settings, output);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
  }
  // Calculates with automatic bars; the results stand for the bars shown.
  static void DesignAutomatically() {
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.StressCheckPending = 0;
  }
  // The sample with thin members under deep fill, designed automatically.
  static void DesignShortProject() {
    ASSERT_NO_FATAL_FAILURE(OpenSample("one-cell-direct-foundation.dvs"));
    for (int k : {0, 2, 6, 7}) DimBox.Dim[k] = 0.25;  // slabs and walls
    UpdateAxisSpans(DimBox, GetCellCount());
    EarthPressure.FillThick = 10.0;
    EarthPressure.CoverDepth = EarthPressure.PavementThick + EarthPressure.FillThick;
    DesignAutomatically();
  }
  // The three-cell sample with 0.15 m middle walls under 15 m of cover, the clear-cover option
  // and the minimum- and maximum-rebar checks, designed automatically.  The middle walls carry
  // the slabs' load as axial compression that leaves even D13 at 250 mm above their balanced
  // area: their ends are crushed.  At each end one face is bent towards its side and carries the
  // forces; the other carries none (no moment, no axial force).
  static void DesignCrushedMiddleWalls() {
    ASSERT_NO_FATAL_FAILURE(OpenSample("three-cells-piles.dvm"));
    // The piles keep their places between the wall axes, as an engineer would enter them.
    const auto axes = [] {
      const double* d = DimBox.Dim;
      return std::vector<double>{d[6] / 2, d[6] + d[3] + d[8] / 2, d[6] + d[3] + d[8] + d[4] + d[9] / 2,
                                 d[6] + d[3] + d[8] + d[4] + d[9] + d[5] + d[7] / 2};
    };
    const std::vector<double> before = axes();
    DimBox.Dim[8] = DimBox.Dim[9] = 0.15;
    const std::vector<double> after = axes();
    for (int i = 0; i < SupportSpring.PileCount && i < kMaxPiles; ++i) {
      double& x = SupportSpring.PileX[i];
      for (std::size_t k = 0; k + 1 < before.size(); ++k)
        if (x >= before[k] - 1e-9 && x <= before[k + 1] + 1e-9) {
          x = after[k] + (x - before[k]) / (before[k + 1] - before[k]) * (after[k + 1] - after[k]);
          break;
        }
    }
    for (int s = 0; s < kEndSections; ++s)  // covers within 0.3 of the member, as entered for it
      for (int f = 0; f < 2; ++f)
        RebarArrange.CoverEnd[f][s] = std::min(RebarArrange.CoverEnd[f][s], 300.0 * DimBox.Dim[EndThicknessIndex[s]]);
    UpdateAxisSpans(DimBox, GetCellCount());
    FacePositions(DimBox.MomentShift);
    std::fill(std::begin(cndC.BendPos), std::end(cndC.BendPos), 0.0);
    std::fill(std::begin(cndC.ShearPos), std::end(cndC.ShearPos), 0.0);
    DefaultBendCheckPositions(cndC.BendPos);
    DefaultShearCheckPositions(cndC.ShearPos);
    EarthPressure.FillThick = 15.0 - EarthPressure.PavementThick;
    EarthPressure.CoverDepth = 15.0;
    RebarArrange.ClearCover = 1;
    DesignCond.MinRebarCheck = 1;
    DesignCond.MaxRebarCheck = 1;
    DeriveBoxCalcInput();
    CalcInputFault fault;
    ASSERT_TRUE(CheckBoxCalcInput(fault)) << Cp932ToUtf8(fault.field) << ": " << Cp932ToUtf8(fault.message);
    DesignAutomatically();
  }
};

// The report's bending-stress table, both parts where the box has more than one cell: per face
// (by its position in the bending order and its side) the cells of its row.
struct PrintedRow {
  std::string moment, axial, required, sc, ss, sca, ssa;
};
std::map<std::pair<int, int>, PrintedRow> PrintedBendingRows(std::vector<std::string>& lines) {
  ReportState = {};
  ReportState.BarTableFlag = ComputeBarTableFlag();  // as the report run sets it
  const int cells = GetCellCount();
  const int x = ReportState.BarTableFlag != 0 ? 9 : 7;  // the neutral axis; the stresses follow
  std::map<std::pair<int, int>, PrintedRow> rows;
  for (int part = 1; part <= (cells < 2 ? 1 : 2); ++part) {
    ReportFile file;
    EXPECT_TRUE(WriteReportSection(file.writer, 0, 70, part, cells));
    const CRleafFile& w = file.writer;
    const int first = part == 2 ? BendMemberFirst(2) : 0;
    for (int j = 0; j < (w.GetChartRows() - 4) / 3; ++j)
      for (int side : {0, 1}) {
        const int row = 4 + 3 * j + 2 * side;
        rows[{first + j, side}] = {w.GetCell(2, row).Text,     w.GetCell(3, row).Text,     w.GetCell(4, row).Text,
                                   w.GetCell(x + 1, row).Text, w.GetCell(x + 2, row).Text, w.GetCell(x + 3, row).Text,
                                   w.GetCell(x + 4, row).Text};
      }
    const std::vector<std::string> more = file.Lines();
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return rows;
}

bool Contains(const std::vector<std::string>& lines, const char* text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// A printed number that reads zero ("0.00", "-0.00", "0.0").
bool ReadsZero(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0.") == std::string::npos;
}

// Every place that shows a box face marks exactly the faces that fail their check: the results
// tree, 曲げ応力度 (page 全部材), the two used-rebar dialogs and the report's bending-stress table.
void ExpectEveryPlaceMarksTheSameFaces(const std::vector<Face>& faces) {
  int failing = 0;
  for (const Face& f : faces) failing += IsBendFaceNg(*f.rec);
  // The results tree.
  EXPECT_EQ(ComputeResultTreeState().leaves[LeafBendStress], failing > 0 ? LeafFailed : LeafPassed);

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

  // The report's bending-stress table: a stress printed above its allowable, a marker in place
  // of the stresses, or the 断面不足 mark (behind the required area or in its place).
  std::vector<std::string> lines;
  const std::map<std::pair<int, int>, PrintedRow> printed = PrintedBendingRows(lines);
  for (const Face& f : faces) {
    const auto at = printed.find({f.position, f.side});
    ASSERT_NE(at, printed.end()) << f.Name();
    const PrintedRow& p = at->second;
    const bool marker = p.sc == kStressNotComputableText || p.sc == kNoTensionBarsText;
    const bool marked = p.required.find(kSectionInsufficientMark) != std::string::npos ||
                        p.required == kSectionInsufficientText || marker || Number(p.sc) > Number(p.sca) ||
                        Number(p.ss) > Number(p.ssa);
    EXPECT_EQ(marked, IsBendFaceNg(*f.rec) != 0) << "report, " << f.Name() << ": " << Cp932ToUtf8(p.required) << " "
                                                 << Cp932ToUtf8(p.sc) << " " << Cp932ToUtf8(p.ss);
  }
}

TEST_F(FailingFacesAgreeTest, TreeDialogsAndReportMarkTheSameFaces) {
  ASSERT_NO_FATAL_FAILURE(DesignShortProject());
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
  ExpectEveryPlaceMarksTheSameFaces(faces);
}

// The middle walls crushed by their axial force: at each of their four ends the face that
// carries the forces is short of section ("断面不足" in place of its need, with the note that
// says why); the other face carries no force and fails nothing.  Its row (M, N, σc, σs all 0)
// prints its plain need, 0.00, with no mark, in the bending table and in 使用鉄筋; the dialogs
// show it blue, and the record sheet takes the face with the forces.
TEST_F(FailingFacesAgreeTest, ACrushedMiddleWallEndIsMarkedWhereItsForcesAreAndNowhereElse) {
  ASSERT_NO_FATAL_FAILURE(DesignCrushedMiddleWalls());
  const std::vector<Face> faces = CheckedFaces();
  const auto carries = [](const CheckSection& r) { return IsNonZero(r.DesignMoment) || IsNonZero(r.DesignAxialForce); };
  for (int s = 16; s <= 19; ++s) {
    SCOPED_TRACE(s);
    const CheckSection& out = CheckCornerOut[s];
    const CheckSection& in = CheckCornerIn[s];
    ASSERT_NE(carries(out), carries(in));  // one face bent towards its side, the other free
    const CheckSection& loaded = carries(out) ? out : in;
    const CheckSection& free = carries(out) ? in : out;
    EXPECT_TRUE(IsCrushedByAxialForce(loaded));
    EXPECT_EQ(free.Status & kAutoDesignFindings, 0);
    EXPECT_FALSE(IsBendFaceNg(free));
    // The record sheet's middle-wall position stands on the face with the forces.
    EXPECT_EQ(RecordSheetGoverning(s, false).Record, &loaded);
  }

  // The bending-stress table: no row of zeros says 断面不足; the four loaded faces do, in place
  // of their need, and the note says why.
  std::vector<std::string> lines;
  int crushedRows = 0, zeroRows = 0;
  for (const auto& [face, p] : PrintedBendingRows(lines)) {
    const std::string where = std::to_string(face.first + 1) + (face.second == 0 ? " outer" : " inner");
    if (ReadsZero(p.moment) && ReadsZero(p.axial) && ReadsZero(p.sc) && ReadsZero(p.ss)) {
      ++zeroRows;
      EXPECT_EQ(p.required, "0.00") << where;
    }
    if (p.required == kSectionInsufficientText) {
      ++crushedRows;
      EXPECT_FALSE(ReadsZero(p.axial)) << where;
    }
  }
  EXPECT_GE(zeroRows, 4);
  EXPECT_EQ(crushedRows, 4);
  EXPECT_TRUE(Contains(lines, kCrushedByAxialForceNote));

  // 使用鉄筋, the corner table: "断面不足" stands for the four loaded faces only.
  {
    ReportFile file;
    ASSERT_TRUE(WriteReportSection(file.writer, 0, 20, 0, 0));
    const CRleafFile& w = file.writer;
    int cellsMarked = 0;
    for (int r = 0; r < w.GetChartRows(); ++r)
      for (int c = 0; c < w.GetChartColumns(); ++c) cellsMarked += w.GetCell(c, r).Text == kSectionInsufficientText;
    EXPECT_EQ(cellsMarked, 4);
  }

  // 隅角部の使用鉄筋: the need of a free face is a number, blue.
  const BoxDialogHost host;
  int positions = 0;
  SetModalHook([&](Dialog& d) {
    auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
    if (!dlg) return kIdCancel;
    const CellGridModel& m = dlg->Grid().Model();
    const int variant = RebarListVariant(GetCellCount(), GetBendCheckType() == 1 ? 1 : 0);
    for (int i = 0; i < dlg->PositionCount(); ++i) {
      const int s = RebarPosAt(variant, i);
      if (s < 16 || s > 19) continue;
      ++positions;
      for (int side : {0, 1}) {
        const CheckSection& rec = side == 0 ? CheckCornerOut[s] : CheckCornerIn[s];
        const int col = side == 0 ? 2 : 5;
        std::string need;
        m.GetCellText(col, 4 + 2 * i, need);
        EXPECT_EQ(need == kSectionInsufficientText, carries(rec)) << s << " " << side;
        EXPECT_EQ(Red(m, col, 5 + 2 * i), carries(rec)) << s << " " << side;
      }
    }
    return kIdCancel;
  });
  RunUsedRebarCornerCommand(host);
  SetModalHook({});
  EXPECT_EQ(positions, 4);

  ExpectEveryPlaceMarksTheSameFaces(faces);
}

}  // namespace
}  // namespace vek::test
