// libFuzzer target of the readers of "frame.out": the box calculation's (section forces of the
// unit loads along a calculated two-cell box) and the longitudinal run's.  The box of the
// sample project is opened and calculated once; then every input is read as that box's
// "frame.out" and as the longitudinal one.  No input may crash a reader or make it return an
// unknown code.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "calc/CalcDriver.h"
#include "calc/forces/SectionForces.h"
#include "calc/longitudinal/Longitudinal.h"
#include "model/LongData.h"

namespace {

bool longitudinal = false;  // the longitudinal model was built

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* examples = std::getenv("VEK_EXAMPLES");
  if (!examples) {
    std::fprintf(stderr, "VEK_EXAMPLES must name the examples folder (fuzz/run sets it)\n");
    std::abort();
  }
  vek::fuzz::ResetProject();
  const std::string project = std::string(examples) + "/two-cells-ground-springs-wings-silo.dvs";
  if (!vek::OpenProject(project, vek::ResetSettings{}, vek::fuzz::Output()).Ok() ||
      vek::RunBoxCalculation(vek::CalcFullAutoRebar) != vek::CalcOk) {
    std::fprintf(stderr, "the sample box cannot be calculated: %s\n", vek::CalcFailureMessage());
    std::abort();
  }
  vek::LongData.BlockLength[0] = 12.0;
  vek::LongData.BlockKv[0] = 20000.0;
  longitudinal = vek::RunBoxCalculation(vek::CalcLongitudinal) == vek::CalcOk;
  if (!longitudinal) std::fprintf(stderr, "no longitudinal model: %s\n", vek::CalcFailureMessage());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = vek::fuzz::WorkFile(bytes, "frame.out");
  const int box = vek::ReadFrameResults(path);
  if (box != vek::SectionForcesOk && box != vek::SectionForcesFileShort) std::abort();
  if (longitudinal) {
    const int along = vek::ReadLongitudinalResults(path);
    if (along != 0 && along != vek::LongResultsShort) std::abort();
  }
  return 0;
}
