// Timing of a full box calculation (mode 0) and of the frame solver alone on its frame: a
// three-cell box with rigid zones, NEXCO (two horizontal earth-pressure cases, so all 25 frame
// load cases), outer and inner water, arbitrary dead loads, temperature, seven live loads with
// lateral pressure and approach slabs on both sides.  Then each sample project of examples/,
// opened from its file and calculated as a user would.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/file/ProjectFile.h"
#include "app/file/ProjectReset.h"
#include "calc/CalcDriver.h"
#include "calc/solver/FrameSolver.h"
#include "calc/forces/SectionForces.h"
#include "model/ForceTable.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DocumentCore.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace {

using namespace vek;

void SetUpThreeCellBox() {
  ResetAllInput(2);
  DesignCond.CellCount = 3;
  DesignCond.RigidZone = 1;
  DesignCond.BodyStandard = 2;
  DesignCond.SupportType = 0;
  DesignCond.ApproachSlabOn = 1;
  const double dims[18] = {0.5, 3.5, 0.6, 4.0, 3.5, 4.0, 0.5, 0.5, 0.4, 0.4,
                           0.3, 0.3, 0.3, 0.3, 0.25, 0.25, 0.25, 0.25};
  for (int k = 0; k < 18; ++k) DimBox.Dim[k] = dims[k];
  UpdateAxisSpans(DimBox, 3);
  for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = 0.2;
  EarthPressure.PavementThick = 0.1;
  EarthPressure.FillThick = 1.9;
  EarthPressure.CoverDepth = 2.0;
  WaterLevel.WaterOutHeight = 2.5;
  for (int n = 0; n < kInnerWaterCases; ++n)
    for (int j = 0; j < 3; ++j) WaterLevel.InnerWater[n][j] = 0.5 + 0.5 * n + 0.2 * j;
  for (int s = 0; s < 2; ++s) {
    ArbDeadLoad[s].Count = 3;
    for (int j = 0; j < 3; ++j) {
      ArbDeadLoad[s].Member[j] = j;
      ArbDeadLoad[s].Direction[j] = j >= 2 ? 3 : 0;
      ArbDeadLoad[s].La[j] = 1.0 + j;
      ArbDeadLoad[s].Lb[j] = 1.5;
      ArbDeadLoad[s].Wa[j] = 5.0;
      ArbDeadLoad[s].Wb[j] = 8.0;
    }
  }
  for (int c = 0; c < kLiveLoadCaseCount; ++c) {
    LiveLoad[c].SurchargeV = 10.0;
    LiveLoad[c].SurchargeH = 10.0;
    LiveLoad[c].WheelCount = 2;
    for (int r = 0; r < 2; ++r) {
      LiveLoad[c].WheelX[r] = 1.0 + 1.5 * c + 1.75 * r;
      LiveLoad[c].WheelP[r] = 100.0;
      LiveLoad[c].WheelWidth[r] = 0.2;
      LiveLoad[c].WheelAngle[r] = 45.0;
      LiveLoad[c].WheelHorz[r] = 1;
    }
  }
  for (int s = 0; s < 2; ++s) {
    InitApproachSlab(ApproachSlab[s], kApproachSlabReset);
    ApproachSlab[s].L0 = 5.0;
    ApproachSlab[s].SeatLen = 0.4;
    ApproachSlab[s].SlabThick = 0.4;
    ApproachSlab[s].SeatH1 = 0.4;
    ApproachSlab[s].SeatH2 = 0.3;
  }
  // Every unit load in use: combinations of the dead loads with each other unit load.
  LoadCase.CaseCount = 15;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  for (int c = 0; c < 15; ++c) {
    LoadCase.UnitSel[c][c < 14 ? 0 : 1] = 1;
    LoadCase.UnitSel[c][c + 1] = 1;
    LoadCase.Factor[c] = c < 4 ? 1.0 : 1.15;
  }
}

void BM_FullCalculation(benchmark::State& state) {
  SetUpThreeCellBox();
  const int first = RunBoxCalculation(CalcFullAutoRebar);
  if (first != 0) {
    state.SkipWithError(CalcFailureMessage());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RunBoxCalculation(CalcFullAutoRebar));
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

void BM_SolverAlone(benchmark::State& state) {
  SetUpThreeCellBox();
  if (RunBoxCalculation(CalcFullAutoRebar) != 0) {
    state.SkipWithError(CalcFailureMessage());
    return;
  }
  // The driver leaves its "frame.in" behind: solve that file again and again.
  const std::string input = JoinPath(WorkFolder(), "frame.in");
  const std::string output = JoinPath(WorkFolder(), "frame.out");
  for (auto _ : state) benchmark::DoNotOptimize(SolveFrame(input, output, 0));
}
BENCHMARK(BM_SolverAlone)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_ReadFrameResults(benchmark::State& state) {
  SetUpThreeCellBox();
  if (RunBoxCalculation(CalcFullAutoRebar) != 0) {
    state.SkipWithError(CalcFailureMessage());
    return;
  }
  const std::string output = JoinPath(WorkFolder(), "frame.out");
  for (auto _ : state) {
    std::memset(UnitLoadForce, 0, sizeof UnitLoadForce);
    benchmark::DoNotOptimize(ReadFrameResults(output));
  }
}
BENCHMARK(BM_ReadFrameResults)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The sample projects: 0 one cell on a direct foundation, 1 two cells on ground springs with
// wings and silo pressure, 2 three cells on piles (conventional units).
void BM_SampleProject(benchmark::State& state) {
  static const char* const kFiles[] = {"one-cell-direct-foundation.dvs",
                                       "two-cells-ground-springs-wings-silo.dvs",
                                       "three-cells-piles.dvm"};
  const std::string path = std::string(VEK_SOURCE_DIR) + "/examples/" + kFiles[state.range(0)];
  ResetSettings settings;
  OutputSettingsRecord output{};
  const ProjectFileResult opened = OpenProject(path, settings, output);
  if (!opened.Ok()) {
    state.SkipWithError("the sample project cannot be opened");
    return;
  }
  if (RunBoxCalculation(CalcFullAutoRebar) != 0) {
    state.SkipWithError(CalcFailureMessage());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(RunBoxCalculation(CalcFullAutoRebar));
}
BENCHMARK(BM_SampleProject)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
