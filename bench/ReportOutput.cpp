// Timing of the whole calculation report of a calculated three-cell box with approach slabs,
// four wing walls and the longitudinal part (all chapters, wings, longitudinal report, input
// listing and record sheet): from the results to the joined markup file with its figures, in
// a fresh private folder each time.  Goal: below 300 ms, and within 30 % of the same run with
// every fsync disabled (LD_PRELOAD of an fsync that returns 0): the run's working folder is
// written without flushes, only what a user keeps is flushed.
// Measured (Release, 8 cores at load average 10 to 13, five rounds of nine repetitions):
// median 143 ms (112 to 155), with fsync disabled 154 ms (133 to 167): the run makes no
// fsync call (strace), where it made one per figure and folder before (256 per report:
// 260 to 1500 ms on the same machine, 97 to 180 ms with fsync disabled).  On the quiet
// machine (two cores pinned, two rounds of nine repetitions): median 61 and 72 ms, with fsync
// disabled 59 and 63 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/report/WholeReportCase.h"
#include "platform/core/Files.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"

namespace {

using namespace vek;

void BM_WholeReport(benchmark::State& state) {
  InstallReportRoutines();
  static DocumentCore doc;
  if (!test::SetUpWholeReportCase(doc)) {
    state.SkipWithError("the calculation failed");
    return;
  }
  ReportRunHost quiet;
  // The shipped resources as the program folder: the report's stock drawings and pictures.
  const std::string programFolder = std::string(VEK_SOURCE_DIR) + "/resources/";
  for (auto _ : state) {
    const ReportRunResult r = RunReportOutput(doc, "/data/box3.dvs", "box3.dvs", programFolder, quiet);
    if (!r.Completed) state.SkipWithError("the run stopped");
    state.PauseTiming();
    RemoveFolder(r.Folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

}  // namespace
