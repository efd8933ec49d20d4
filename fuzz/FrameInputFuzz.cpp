// libFuzzer target of the plane-frame solver reading "frame.in": every input is solved as a
// work file (with the diagnostic echo for one input in eight).  No input may crash the solver
// or make it return an unknown code, and whatever it writes into "frame.out" is finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "calc/solver/FrameSolver.h"
#include "calc/solver/FrameSolverData.h"

namespace {

// Every blank-separated field of the written "frame.out" is a finite number.
void CheckOutput(const std::string& path) {
  std::string bytes;
  if (!vek::ReadFile(path, bytes)) std::abort();
  const char* p = bytes.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) {
      ++p;  // a blank or a line end
      continue;
    }
    if (!std::isfinite(v)) std::abort();
    p = end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string input = vek::fuzz::WorkFile(bytes, "frame.in");
  const std::string output = vek::JoinPath(vek::WorkFolder(), "frame.out");
  switch (vek::SolveFrame(input, output, size % 8 == 0 ? 1 : 0)) {
    case vek::SolverOk:
    case vek::SolverZeroLengthMember:
    case vek::SolverModelInvalid:
    case vek::SolverSingularMatrix:
    case vek::SolverLoadPartInvalid:
    case vek::SolverResultNotFinite: break;
    default: std::abort();  // the files were there: no other code may come
  }
  CheckOutput(output);
  return 0;
}
