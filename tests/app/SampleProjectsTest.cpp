// The sample projects of examples/: each opens, passes every check before a calculation and
// calculates cleanly through the program's own commands (no message shown), with results that
// hold together.  With VEK_WRITE_EXAMPLES=1 the samples are first written again from the
// records set up below (by the program's own SaveProject), so they can be regenerated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "ShellTestSupport.h"
#include "app/CalcBinding.h"
#include "app/CalcCommands.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ResultTreeStates.h"
#include "app/file/ProjectFile.h"
#include "app/CMainFrame.h"
#include "app/VekApp.h"
#include "calc/design/Anchorage.h"
#include "model/DefaultsFiles.h"
#include "calc/CalcDriver.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/SiloLoads.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "dialogs/box/LoadCaseOps.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ProgramFolder.h"
#include "model/ResetInput.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/ReportRun.h"
#include "report/output/COutputDlg.h"

namespace vek::test {
namespace {

constexpr double kGravity = 9.80665;

std::string ExamplesFolder() { return std::string(VEK_SOURCE_DIR) + "/examples"; }

// Box section: top slab t0, height h (inner), bottom slab t2, spans, outer walls, middle walls
// and the four haunches of the outer corners and the middle-wall haunches.
void SetBox(int cells, double top, double height, double bottom, const double spans[3],
            double leftWall, double rightWall, const double midWalls[2], double haunch) {
  DesignCond.CellCount = cells;
  double dims[kDimCount] = {top, height, bottom, spans[0], spans[1], spans[2], leftWall, rightWall,
                            midWalls[0], midWalls[1]};
  for (int k = 10; k < kDimCount; ++k) dims[k] = k < 14 ? haunch : (cells > 1 ? haunch : 0.0);
  std::memcpy(DimBox.Dim, dims, sizeof dims);
  UpdateAxisSpans(DimBox, cells);
  // Bottom-slab cover for all its sections and the mid-spans of every cell.
  for (auto& face : RebarArrange.CoverEnd) face[15] = face[10];
  for (auto& face : RebarArrange.CoverSpan) face[5] = face[8] = face[1];
}

// Cover of hp pavement and hs fill; earth-pressure coefficient 0.5 at rest on both sides.
void SetCover(double pavement, double fill) {
  EarthPressure.PavementThick = pavement;
  EarthPressure.FillThick = fill;
  EarthPressure.CoverDepth = pavement + fill;
  for (double& k : EarthPressure.Ko) k = 0.5;
}

// One T-load case with the rear wheel over the top slab at x (m from the left outer face) and
// a surcharge; f is 1 in SI (kN) and 1/g in conventional units (tf).
void SetLiveLoads(double x, double f) {
  LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0 * f;
  LiveLoad[0].WheelCount = 1;
  LiveLoad[0].WheelX[0] = x;
  LiveLoad[0].WheelP[0] = 100.0 * f;
  LiveLoad[1].SurchargeV = LiveLoad[1].SurchargeH = 10.0 * f;
  LiveLoad[1].WheelCount = 2;
  LiveLoad[1].WheelX[0] = x + 0.5;
  LiveLoad[1].WheelP[0] = 100.0 * f;
  LiveLoad[1].WheelX[1] = x + 2.25;
  LiveLoad[1].WheelP[1] = 25.0 * f;
}

// The first count of these load combinations, each named by what it holds as the load-case
// table's 自動作成 names it: dead loads alone ("死無"), with each live-load case ("死無+活1",
// "死無+活2"), dead loads with buoyancy, the outer water, with the first live-load case
// ("死有+活1") and with the water in the cells of 内水位１ and the second live-load case
// ("死無+活2+内1").  Unit loads: 0 dead, 1 dead with buoyancy, 6 and 7 the live-load cases,
// 13 内水位１.  The cases beyond count stay new cases, as a new design holds them.
void SetCombinations(int count) {
  const int sel[5][3] = {{0, -1, -1}, {0, 6, -1}, {0, 7, -1}, {1, 6, -1}, {0, 7, 13}};
  for (int c = 0; c < kLoadCaseMax; ++c) ResetCase(LoadCase, c);
  LoadCase.CaseCount = count;
  for (int c = 0; c < count; ++c) {
    LoadCase.UnitSel[c][0] = 0;
    for (int k : sel[c])
      if (k >= 0) LoadCase.UnitSel[c][k] = 1;
  }
  RebuildCaseNames(LoadCase);
}

void SetTitle(const char* title) {
  std::memset(DesignCond.Title, 0, sizeof DesignCond.Title);
  std::strncpy(DesignCond.Title, title, sizeof DesignCond.Title - 1);
}

void EnterOneCellDirect();

// One cell 3.0 x 2.5 m, slabs and walls 0.35-0.4 m, 1.2 m of cover, on a direct foundation
// with a bearing check, approach slabs on both sides.  SI units.
void OneCellDirect() {
  ResetAllInput(2);
  EnterOneCellDirect();
}

// The one-cell sample entered over a new design (the records as a reset left them).
void EnterOneCellDirect() {
  DesignCond.UnitSystem = UnitsSI;
  SetTitle("1連ボックス 直接基礎 踏掛版付き");
  const double spans[3] = {3.0, 0.0, 0.0}, mids[2] = {0.0, 0.0};
  SetBox(1, 0.45, 2.5, 0.55, spans, 0.45, 0.45, mids, 0.15);
  DesignCond.SupportType = 0;
  SetCover(0.05, 1.15);
  WaterLevel.WaterOutHeight = 0.0;
  SetLiveLoads(1.0, 1.0);
  SetCombinations(3);
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 600.0;
  DesignCond.ApproachSlabOn = 1;
  for (int side = 0; side < 2; ++side) {
    ApproachSlabRecord& slab = ApproachSlab[side];
    slab.Present = 1;
    slab.L0 = 5.0;
    slab.SeatLen = 0.4;
    slab.SlabThick = 0.4;
    slab.SeatH1 = 0.3;
    slab.SeatH2 = 0.2;
    slab.Surcharge = 10.0;
    slab.LiveCase[0] = 1;
    // The slab itself is designed under the B live load, with its bars: D16 at 250 mm above,
    // D22 at 125 mm below, 70 mm covers.
    slab.LiveKind = 2;
    slab.BarDia[0] = 16;
    slab.BarPitch[0] = 250;
    slab.BarDia[1] = 22;
    slab.BarPitch[1] = 125;
    slab.BarCover[0] = slab.BarCover[1] = 70;
  }
}

// Wing walls at the four corners: 3.0 m root height, 2.0 + 1.5 m long, 0.4 m thick.
void SetWings(double boxHeight, double f) {
  DesignCond.WingStandard = StandardH11;
  double* a = WingAllow.Value;
  a[WingSigmaCa] = 8.0 * (f == 1.0 ? 1.0 : 100.0 * f);
  a[WingModularRatio] = 15.0;
  a[WingSigmaSa] = a[WingSigmaSaAnchor] = a[WingSigmaSaWind] = 180.0 * (f == 1.0 ? 1.0 : 100.0 * f);
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    for (int k = 0; k < kWingDimCount; ++k) d[k] = 0.0;
    d[WingHb] = boxHeight;
    d[WingH1] = 2.0;
    d[WingH2] = 1.0;
    d[WingH3] = 0.3;
    d[WingLa] = 2.0;
    d[WingLb] = 1.5;
    d[WingT] = 0.4;
    d[WingCoverBack] = 0.1;
    WingCondRecord& c = WingCond[i];
    c.EarthCoefK = 0.5;
    c.SoilGamma = 19.0 * f;
    c.Surcharge = 10.0 * f;
    c.Alpha1 = c.Alpha2 = 1.0;
    c.ArbPosCount = 0;
    WingSection[i].Beta = 1.5;
  }
}

// Two cells 2 x 3.0 m by 2.5 m on ground springs, outer water 1.5 m above the bottom, water
// in the first cell, wing walls, and silo earth pressure from trenches on both sides (which
// the program calculates for boxes of up to two cells under NEXCO with rigid zones and no
// approach slab).  SI units.
void TwoCellsSpringsWingsSilo() {
  ResetAllInput(2);
  DesignCond.UnitSystem = UnitsSI;
  SetTitle("2連ボックス 地盤バネ支持 水位・ウィング・サイロ土圧");
  DesignCond.BodyStandard = StandardNexco;
  DesignCond.RigidZone = 1;
  const double spans[3] = {3.0, 3.0, 0.0}, mids[2] = {0.3, 0.0};
  SetBox(2, 0.5, 2.5, 0.55, spans, 0.45, 0.45, mids, 0.2);
  // Rigid zones: from the joint to a quarter of the member depth inside the face.
  for (double& r : DimBox.DimRigid) r = 0.1;
  DesignCond.SupportType = 1;
  for (double& k : SupportSpring.GroundKv) k = 3.0e4;
  SetCover(0.05, 1.45);
  WaterLevel.WaterOutHeight = 1.5;
  WaterLevel.InnerWater[0][0] = 1.0;
  SetLiveLoads(1.5, 1.0);
  SetCombinations(5);
  SetWings(0.5 + 2.5 + 0.55, 1.0);
  DesignCond.SiloPressureOn = 1;
  SiloPressure.Pitch = 0.5;
  for (int s = 0; s < 2; ++s) {
    SiloPressure.On[s] = 1;
    SiloPressure.BottomWidth[s] = 1.0;
    SiloPressure.Slope[s] = 0.3;
    SiloPressure.TrenchHeight[s] = 0.5 + 2.5 + 0.55;  // the trench reaches the box top
    DeriveSiloWidths(SiloPressure, s);  // as the silo dialog stores them
  }
}

// Three cells 3 x 2.5 m by 2.0 m on eight piles (support springs), 2.0 m of cover.
// Conventional units (tf, m).
void ThreeCellsPiles() {
  ResetAllInput(1);
  DesignCond.UnitSystem = UnitsConventional;
  const double f = 1.0 / kGravity;
  SetTitle("3連ボックス 杭基礎 従来単位系");
  const double spans[3] = {2.5, 2.5, 2.5}, mids[2] = {0.3, 0.3};
  SetBox(3, 0.45, 2.0, 0.5, spans, 0.45, 0.45, mids, 0.2);
  DesignCond.SupportType = 2;
  const double width = 0.45 + 2.5 * 3 + 0.3 * 2 + 0.45;  // 9.0 m
  SupportSpring.PileCount = 8;
  for (int i = 0; i < 8; ++i) {
    SupportSpring.PileX[i] = 0.5 + i * (width - 1.0) / 7.0;
    SupportSpring.PileKv[i] = 2.0e5 * f;
    SupportSpring.PileKh[i] = 3.0e4 * f;
  }
  SetCover(0.05, 1.95);
  WaterLevel.WaterOutHeight = 0.0;
  SetLiveLoads(2.0, f);
  SetCombinations(3);
}

struct Sample {
  const char* file;
  void (*build)();
  bool wings;
};

const Sample kSamples[] = {
    {"one-cell-direct-foundation.dvs", &OneCellDirect, false},
    {"two-cells-ground-springs-wings-silo.dvs", &TwoCellsSpringsWingsSilo, true},
    {"three-cells-piles.dvm", &ThreeCellsPiles, false},
};

class SampleProjectsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallCalculationHooks();
    boxes_ = std::make_unique<MessageBoxRecorder>();
  }
  void TearDown() override {
    boxes_.reset();
    SetCalcResultAccess({});
    ShellTest::TearDown();
  }

  // Runs the pre-calculation checks and the calculations as the program's commands do.
  void Calculate(bool wings) {
    RecordingHost host;
    EXPECT_EQ(CalculateBox(host, CalcFullAutoRebar), 1) << Cp932ToUtf8(boxes_->LastText());
    if (wings) { EXPECT_EQ(CalculateWings(host, 0), 1) << Cp932ToUtf8(boxes_->LastText()); }
    EXPECT_TRUE(boxes_->Shown().empty()) << Cp932ToUtf8(boxes_->LastText());
    EXPECT_TRUE(host.posted.empty()) << (host.posted.empty() ? 0 : host.posted[0]);
  }

  // The automatic bars keep every checked section within its allowables, and the box carries
  // real moments at its corners and mid-spans.
  static void ExpectMemberChecksWithinAllowables() {
    int loaded = 0;
    auto check = [&](const CheckSection* set, int n, const char* what) {
      for (int k = 0; k < n; ++k) {
        const CheckSection& x = set[k];
        if (std::fabs(x.DesignMoment) > 1e-3) ++loaded;
        EXPECT_TRUE(std::isfinite(x.ConcreteStress) && std::isfinite(x.SteelStress)) << what << k;
        if (x.AllowConcreteStress > 0.0) {
          EXPECT_LE(x.ConcreteStress, x.AllowConcreteStress * 1.001) << what << k;
        }
        if (x.AllowSteelStress > 0.0) { EXPECT_LE(x.SteelStress, x.AllowSteelStress * 1.001) << what << k; }
      }
    };
    check(CheckCornerOut, kEndSections, "corner outside ");
    check(CheckCornerIn, kEndSections, "corner inside ");
    check(CheckSpanOut, kSpanSections, "span outside ");
    check(CheckSpanIn, kSpanSections, "span inside ");
    EXPECT_GE(loaded, 4 * DesignCond.CellCount);
  }

  // On a direct foundation the linear ground pressure from Q1 at the left edge to Q2 at the
  // right one carries the vertical loads: (Q1 + Q2) / 2 B = V, and its centroid
  // B (Q1 + 2 Q2) / (3 (Q1 + Q2)) is the resultant's position.  The box and its dead loads
  // are symmetric, so the dead-load combination presses evenly.
  static void ExpectGroundReactionBalancesTheLoads() {
    const double* d = DimBox.Dim;
    double width = d[6] + d[7];
    for (int c = 0; c < DesignCond.CellCount; ++c) width += d[3 + c] + (c > 0 ? d[7 + c] : 0.0);
    for (int c = 0; c < LoadCase.CaseCount; ++c) {
      const ReactionRecord& r = GroundReaction[0][c];
      EXPECT_GT(r.SumV, 0.0) << c;
      EXPECT_GT(r.Q1, 0.0) << c;  // full contact
      EXPECT_GT(r.Q2, 0.0) << c;
      EXPECT_NEAR((r.Q1 + r.Q2) / 2.0 * width, r.SumV, 1e-6 * r.SumV) << c;
      EXPECT_NEAR(width * (r.Q1 + 2.0 * r.Q2) / (3.0 * (r.Q1 + r.Q2)), r.E, 1e-6 * width) << c;
    }
    EXPECT_NEAR(GroundReaction[0][0].Q1, GroundReaction[0][0].Q2, 1e-9 * GroundReaction[0][0].Q1);
  }

  // A designed approach slab carries its moment within the allowables of its own concrete
  // and bars.
  static void ExpectApproachSlabsWithinAllowables() {
    if (DesignCond.ApproachSlabOn != 1) return;
    for (int i = 0; i < 2; ++i) {
      const ApproachSlabRecord& slab = ApproachSlab[i];
      if (slab.Present != 1 || slab.DesignSlab != 1) continue;
      const ApproachSlabResultRecord& r = ApproachSlabResult[i];
      EXPECT_GT(r.DesignMoment, 0.0) << i;
      EXPECT_GT(r.ConcreteStress, 0.0) << i;
      EXPECT_LE(r.ConcreteStress, slab.SigCa) << i;
      EXPECT_GT(r.SteelStress, 0.0) << i;
      EXPECT_LE(r.SteelStress, slab.SigSa) << i;
    }
  }

  // Each wing's root section is reinforced and within the wing's allowables.
  static void ExpectWingStressesWithinAllowables() {
    for (int w = 0; w < kWingCount; ++w) {
      const WingRebarSection& r = WingRebarUsed[w][0];
      EXPECT_GT(r.SteelStress, 0.0) << w;
      EXPECT_LE(r.SteelStress, WingAllow.Value[WingSigmaSa] * 1.001) << w;
      EXPECT_GT(r.ConcreteStress, 0.0) << w;
      EXPECT_LE(r.ConcreteStress, WingAllow.Value[WingSigmaCa] * 1.001) << w;
    }
  }

  // Every verdict the results tree shows after the calculations passes: reactions, bearing,
  // shear and bending stresses, bar amounts, uplift, the wings and the longitudinal direction.
  static void ExpectEveryVerdictPasses() {
    const ResultTreeState tree = ComputeResultTreeState();
    int shown = 0;
    for (int leaf = 0; leaf < kResultLeafCount; ++leaf) {
      EXPECT_NE(tree.leaves[leaf], LeafFailed) << Cp932ToUtf8(LeafText(leaf));
      if (tree.leaves[leaf] != LeafNoResult) ++shown;
    }
    EXPECT_GE(shown, 4);
  }

  // The cases in use select only loads the sample sets (no empty arbitrary dead load or
  // live-load case, no inner water level without water), and a water level the sample sets in
  // the cells is carried by a case.
  static void ExpectCasesCarryWhatTheSampleSets() {
    const auto hasWater = [](int w) {
      for (double h : WaterLevel.InnerWater[w])
        if (h > 0.0) return true;
      return false;
    };
    bool selected[kUnitLoadCount] = {};
    for (int c = 0; c < LoadCase.CaseCount; ++c) {
      for (int k = 0; k < kUnitLoadCount; ++k) {
        if (LoadCase.UnitSel[c][k] != 1) continue;
        selected[k] = true;
        if (k == 2 || k == 3) { EXPECT_GT(ArbDeadLoad[k - 2].Count, 0) << c << " " << k; }
        if (k >= 6 && k <= 12) {
          const LiveLoadRecord& l = LiveLoad[k - 6];
          EXPECT_TRUE(l.WheelCount > 0 || l.SurchargeV > 0.0) << c << " " << k;
        }
        if (k >= 13 && k <= 15) { EXPECT_TRUE(hasWater(k - 13)) << c << " " << k; }
      }
    }
    for (int w = 0; w < kInnerWaterCases; ++w)
      if (hasWater(w)) { EXPECT_TRUE(selected[13 + w]) << w; }
  }

  std::unique_ptr<MessageBoxRecorder> boxes_;
};

TEST_F(SampleProjectsTest, EachSampleOpensChecksAndCalculates) {
  const bool write = std::getenv("VEK_WRITE_EXAMPLES") && std::string(std::getenv("VEK_WRITE_EXAMPLES")) == "1";
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    const std::string path = ExamplesFolder() + "/" + s.file;
    if (write) {
      s.build();
      OutputSettingsRecord output{};
      ASSERT_TRUE(SaveProject(path, output).Ok());
    }
    ResetSettings settings;
    OutputSettingsRecord output{};
    const ProjectFileResult opened = OpenProject(path, settings, output);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
    // The derived silo widths stored in the file agree with the trench they derive from:
    // b2 = b1 + n Ds, bm = (b1 + b2) / 2.
    if (DesignCond.SiloPressureOn == 1) {
      for (int side = 0; side < 2; ++side) {
        const SiloPressureRecord& sp = SiloPressure;
        const double b2 = sp.BottomWidth[side] + sp.Slope[side] * sp.TrenchHeight[side];
        EXPECT_NEAR(sp.TopWidth[side], b2, 1e-12) << side;
        EXPECT_NEAR(sp.MeanWidth[side], (sp.BottomWidth[side] + b2) / 2.0, 1e-12) << side;
      }
    }
    EXPECT_EQ(DesignCond.UnitSystem, s.file[std::strlen(s.file) - 1] == 'm' ? 1 : 0);
    // Every case in use is named by what it holds, as 自動作成 names it: the report prints the
    // name over the case's loads and forces.
    for (int c = 0; c < LoadCase.CaseCount; ++c) {
      EXPECT_EQ(Cp932ToUtf8(LoadCase.CaseName[c]), Cp932ToUtf8(AutoCaseName(LoadCase, c))) << c;
    }
    ExpectCasesCarryWhatTheSampleSets();
    Calculate(s.wings);
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
    EXPECT_EQ(ResultFlags.StressCheckPending, 0);
    if (s.wings) { EXPECT_EQ(ResultFlags.WingResultsValid, 1); }
    ExpectMemberChecksWithinAllowables();
    if (DesignCond.SupportType == 0) ExpectGroundReactionBalancesTheLoads();
    if (s.wings) ExpectWingStressesWithinAllowables();
    ExpectEveryVerdictPasses();
    ExpectApproachSlabsWithinAllowables();
    // The silo earth pressure was laid on the walls, never pulling on them.
    if (DesignCond.SiloPressureOn == 1) {
      for (int side = 0; side < 2; ++side) {
        const SiloProfileRecord& f = SiloLoadFig[0][side];
        for (int k = 0; k < f.count; ++k) { EXPECT_GE(f.horizontalPressure[k], 0.0) << side << " " << k; }
      }
      EXPECT_GT(SiloLoadFig[0][0].count, 0);
      EXPECT_GT(SiloLoadFig[0][1].count, 0);
    }
  }
}

// The settings of the report a user gets who ticks every part the output dialog offers after
// the calculations and presses 計算書出力, the project asking for the design record sheet
// (which the dialog leaves as stored).
OutputSettingsRecord EveryPartTheDialogOffers(DocumentCore& doc) {
  doc.OutputSettings = {};
  doc.OutputSettings.RecordSheetPart = 1;
  COutputDlg dlg(doc);
  dlg.Create();
  for (int id : {IdcOutInput, IdcOutBox, IdcOutWing0, IdcOutWing1, IdcOutWing2, IdcOutWing3, IdcOutLongitudinal})
    if (dlg.IsItemEnabled(id) && dlg.ItemCheck(id) == 0) dlg.PressButton(id);
  dlg.PressButton(kIdOk);
  EXPECT_EQ(dlg.Result(), kIdOk);
  return dlg.RunSettings();
}

// A longitudinal beam of one 20 m block as its conditions dialog takes it, with a cover
// profile: on subgrade springs, or on four piles when the design conditions put it on piles.
// f is 1 in SI (kN) and 1/g in conventional units (tf).
void EnterLongitudinalBeam(double f) {
  LongData.BlockCount = 1;
  LongData.BlockLength[0] = 20.0;
  LongData.BlockKv[0] = 2.0e4 * f;
  LongData.PileCount = 4;
  for (int i = 0; i < 4; ++i) {
    LongData.PileX[i] = 1.0 + 6.0 * i;
    LongData.PileKv[i] = 1.0e5 * f;
  }
  LongData.CoverPointCount = 2;
  LongData.CoverX[0] = 0.0, LongData.CoverX[1] = 20.0;
  LongData.CoverY[0] = 1.5, LongData.CoverY[1] = 2.0;
}

// Every figure the joined report at path names stands in folder, where the viewer looks for
// it, and holds something to show: a drawing with entities, a picture with its bytes.
void ExpectEveryNamedFigureBeside(const std::string& path, const std::string& folder) {
  std::string markup;
  ASSERT_TRUE(ReadFile(path, markup)) << path;
  const std::vector<std::string> names = NamedFigures(markup);
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const std::string found = FindFigure(folder, name);
    ASSERT_FALSE(found.empty()) << name;
    std::string bytes;
    ASSERT_TRUE(ReadFile(found, bytes)) << name;
    if (found.size() > 4 && found.compare(found.size() - 4, 4, ".dxf") == 0) {
      // The group after the section's name opens its first entity, or ends an empty section.
      const std::string empty = "ENTITIES\r\n  0\r\nENDSEC";
      const std::size_t entities = bytes.find("ENTITIES");
      ASSERT_NE(entities, std::string::npos) << name;
      EXPECT_NE(bytes.compare(entities, empty.size(), empty), 0) << name << " draws nothing";
    } else {
      EXPECT_GT(bytes.size(), 54u) << name;  // more than a bitmap's headers
    }
  }
}

// The messages of a report run.
struct RunMessages : ReportRunHost {
  void ShowMessage(const std::string& text, bool) override { shown.push_back(Cp932ToUtf8(text)); }
  std::string First() const { return shown.empty() ? std::string() : shown.front(); }
  std::vector<std::string> shown;
};

// Each sample's report as a user gets it: the box and the wings calculated by the program's
// commands, every part the output dialog then offers ticked, the design record sheet; then
// again after the user has entered a longitudinal beam and calculated it, when the dialog
// offers the longitudinal part too (the samples hold no beam, so it offers none before).
// Every figure a chapter names stands beside the report with something to show; so does
// every figure of the summary table.
TEST_F(SampleProjectsTest, EachSamplesReportShowsEveryFigureItNames) {
  InstallReportRoutines();
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    ResetSettings settings;
    OutputSettingsRecord stored{};
    const ProjectFileResult opened = OpenProject(ExamplesFolder() + "/" + s.file, settings, stored);
    ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
    EXPECT_EQ(CommandRuleAllows(kCmdWingCalcAuto), s.wings);
    Calculate(s.wings);
    const double f = DesignCond.UnitSystem == UnitsConventional ? 1.0 / kGravity : 1.0;
    for (bool beam : {false, true}) {
      SCOPED_TRACE(beam ? "with a longitudinal beam" : "as stored");
      if (beam) {
        EnterLongitudinalBeam(f);
        ASSERT_TRUE(CommandRuleAllows(kCmdLongCalc));
        RecordingHost host;
        EXPECT_EQ(CalculateLongitudinal(host), 1) << Cp932ToUtf8(boxes_->LastText());
      } else {
        EXPECT_FALSE(CommandRuleAllows(kCmdLongCalc));
      }
      DocumentCore doc;
      doc.OutputSettings = EveryPartTheDialogOffers(doc);
      const OutputSettingsRecord& out = doc.OutputSettings;
      EXPECT_EQ(out.BoxPart, 1);
      EXPECT_EQ(out.PartFlags[kInputPartFlag], 1);
      for (int w = 0; w < kWingCount; ++w) EXPECT_EQ(out.PartFlags[kWingPartFlag[w]], s.wings ? 1 : 0) << w;
      EXPECT_EQ(out.PartFlags[kLongitudinalPartFlag], beam ? 1 : 0);
      RunMessages messages;
      const ReportRunResult run =
          RunReportOutput(doc, std::string("/p/") + s.file, s.file, ProgramFolder(), messages);
      ASSERT_TRUE(run.Completed) << messages.First();
      EXPECT_TRUE(messages.shown.empty()) << messages.First();
      EXPECT_EQ(run.Files.size() >= 2 && run.Files[run.Files.size() - 2] == run.Folder + "BOXTATE.OUT", beam);
      ExpectEveryNamedFigureBeside(run.JoinedReport, run.Folder);
      RemoveFolder(run.Folder);
    }
    RunMessages messages;
    const ReportRunResult sheet = RunSummaryTableOutput(std::string("/p/") + s.file, ProgramFolder(), messages);
    ASSERT_TRUE(sheet.Completed) << messages.First();
    EXPECT_TRUE(messages.shown.empty()) << messages.First();
    ExpectEveryNamedFigureBeside(sheet.JoinedReport, sheet.Folder);
    RemoveFolder(sheet.Folder);
  }
}

// A first start on a program folder that holds only what the program ships, then a new
// project entered as the one-cell sample: its bars anchor with the lengths that the rebar
// dialog's リセット gives for the new design's allowables, 40 bar diameters (by hand:
// sigma_sa' = 200 N/mm2 over 4 x 1.4 N/mm2 is 35.7, raised to 40; D29 counted as 28 mm), so
// every anchorage position is that of the same design with those lengths typed in.
TEST_F(SampleProjectsTest, ANewProjectOfAFirstStartAnchorsItsBarsWithTheResetLengths) {
  for (const char* f : {kDefaultsFileName, kRebarDefaultsFileName, kOldRebarDefaultsFileName})
    RemoveFile(JoinPath(ProgramFolder(), f));
  std::memset(&AllowStress, 0, sizeof AllowStress);  // a fresh process: no design yet
  auto frame = StartVek({});
  ASSERT_TRUE(frame);
  const double phi[kAnchorBarSizes] = {6, 10, 13, 16, 19, 22, 25, 28, 32, 35, 38, 41, 51};
  for (int i = 0; i < kAnchorBarSizes; ++i) EXPECT_EQ(RebarArrange.AnchorLen[i], 40.0 * phi[i]) << i;

  EnterOneCellDirect();
  Calculate(false);
  AnchorRecord fromNewProject[kEndSections];
  std::memcpy(fromNewProject, AnchorResult, sizeof AnchorResult);
  for (int i = 0; i < kAnchorBarSizes; ++i) RebarArrange.AnchorLen[i] = 40.0 * phi[i];
  Calculate(false);
  int determined = 0;
  for (int k = 0; k < kEndSections; ++k) {
    EXPECT_EQ(fromNewProject[k].GoverningCutoff, AnchorResult[k].GoverningCutoff) << k;
    EXPECT_EQ(fromNewProject[k].InnerCutoff, AnchorResult[k].InnerCutoff) << k;
    if (AnchorResult[k].GoverningCutoff > 0.0) ++determined;
  }
  EXPECT_GE(determined, 4);
}

// The silo sample as an older file stored it: the derived top and mean widths of both trenches
// 0.  The calculation works them out from b1, n and Ds (b2 = 1.0 + 0.3 x 3.55 = 2.065) and the
// pressures on the walls stay at or above zero; the same profile from the stored widths would
// pull the walls into the cells, and the silo step refuses it.
TEST_F(SampleProjectsTest, StoredSiloWidthsAreNeverUsedAsTheyStand) {
  TwoCellsSpringsWingsSilo();
  for (int s = 0; s < 2; ++s) SiloPressure.TopWidth[s] = SiloPressure.MeanWidth[s] = SiloPressure.WidthRatio[s] = 0.0;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  for (int s = 0; s < 2; ++s) {
    EXPECT_NEAR(SiloPressure.TopWidth[s], 2.065, 1e-12) << s;
    EXPECT_NEAR(SiloPressure.MeanWidth[s], (1.0 + 2.065) / 2.0, 1e-12) << s;
    const SiloProfileRecord& f = SiloLoadFig[0][s];
    ASSERT_GT(f.count, 1);
    for (int k = 0; k < f.count; ++k) { EXPECT_GE(f.horizontalPressure[k], 0.0) << s << " " << k; }
  }
  // The silo step alone, over the dead loads of that run, with the widths as the file stored them.
  for (int s = 0; s < 2; ++s) SiloPressure.TopWidth[s] = SiloPressure.MeanWidth[s] = 0.0;
  EXPECT_EQ(SiloLoads(), SiloPressureNegative);
}

// A sample whose project file holds a value no editor would accept (not a number, 1e300, -1,
// or 90° of shear resistance under silo pressure) opens, but the calculation command refuses
// it: one message naming the field, the field's editor posted, no result and no verdict in the
// results tree.
TEST_F(SampleProjectsTest, AFileWithAValueNoEditorAcceptsIsNeverCalculated) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    void (*build)();
    std::function<void()> set;
    const char* field;
    int command;
  };
  const Case cases[] = {
      {"factor NaN", &OneCellDirect, [&] { LoadCase.Factor[1] = nan; }, "割増係数", 32780},
      {"factor 1e300", &OneCellDirect, [] { LoadCase.Factor[1] = 1e300; }, "割増係数", 32780},
      {"factor -1", &OneCellDirect, [] { LoadCase.Factor[1] = -1.0; }, "割増係数", 32780},
      {"phi NaN", &ThreeCellsPiles, [&] { EarthPressure.Phi = nan; }, "土のせん断抵抗角", 32821},
      {"soil unit weight NaN", &OneCellDirect, [&] { MatUnitWeight.Gamma[1] = nan; }, "土(地下水位以上)", 32773},
      {"snow NaN", &ThreeCellsPiles, [&] { EarthPressure.Surcharge[0] = nan; }, "雪荷重", 32821},
      {"haunch NaN", &OneCellDirect, [&] { DimBox.Dim[12] = nan; }, "ハンチ", 32776},
      {"phi 90 under silo pressure", &TwoCellsSpringsWingsSilo, [] { EarthPressure.Phi = 90.0; },
       "土のせん断抵抗角", 32821},
  };
  char folder[1024];
  const std::string path = JoinPath(GetExeFolder(folder, sizeof folder), "refused.dvs");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.build();
    c.set();
    OutputSettingsRecord output{};
    ASSERT_TRUE(SaveProject(path, output).Ok());
    ResetSettings settings;
    ASSERT_TRUE(OpenProject(path, settings, output).Ok());
    const std::size_t before = boxes_->Shown().size();
    RecordingHost host;
    EXPECT_EQ(CalculateBox(host, CalcFullAutoRebar), 0);
    ASSERT_EQ(boxes_->Shown().size(), before + 1);
    EXPECT_EQ(boxes_->Shown().back().caption, c.field);
    EXPECT_EQ(boxes_->LastText().find("nan"), std::string::npos);
    EXPECT_EQ(host.posted, std::vector<int>{c.command});
    EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
    const ResultTreeState tree = ComputeResultTreeState();
    for (int leaf = 0; leaf < kResultLeafCount; ++leaf) { EXPECT_EQ(tree.leaves[leaf], LeafNoResult) << leaf; }
  }
}

}  // namespace
}  // namespace vek::test
