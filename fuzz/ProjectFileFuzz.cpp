// libFuzzer target of the project-file reader (files of every version): one reset per input
// over which the input is read; no input may crash it, and whatever it accepts must survive a
// save and a second reading unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/file/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vek::fuzz::ResetProject();
  if (vek::ReadProjectBytes(bytes, 2, vek::fuzz::Output()) == vek::ProjectFileStatus::Ok)
    vek::fuzz::CheckProjectRoundTrip();
  return 0;
}
