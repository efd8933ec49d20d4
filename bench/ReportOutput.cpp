// Timing of the whole calculation report of a calculated three-cell box with approach slabs,
// four wing walls and the longitudinal part (all chapters, wings, longitudinal report, input
// listing and record sheet): from the results to the joined markup file with its figures, in
// a fresh private folder each time.  Goal: below 300 ms.
#include <benchmark/benchmark.h>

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
  for (auto _ : state) {
    const ReportRunResult r = RunReportOutput(doc, "/data/box3.dvs", "box3.dvs", "/nonexistent/", quiet);
    if (!r.Completed) state.SkipWithError("the run stopped");
    state.PauseTiming();
    RemoveFolder(r.Folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

}  // namespace
