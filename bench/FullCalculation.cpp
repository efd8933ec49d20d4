// Timing of a full box calculation (mode 0) and of the frame solver alone on its frame: a
// three-cell box with rigid zones, NEXCO (two horizontal earth-pressure cases, so all 25 frame
// load cases), outer and inner water, arbitrary dead loads, temperature, seven live loads with
// lateral pressure and approach slabs on both sides.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ThreeCellBox.h"
#include "calc/CalcDriver.h"
#include "calc/solver/FrameSolver.h"
#include "calc/forces/SectionForces.h"
#include "model/ForceTable.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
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
