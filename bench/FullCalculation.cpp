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

#include "ThreeCellBox.h"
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
