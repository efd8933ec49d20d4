// libFuzzer target of the converter of the predecessor's ".dvc" project files: one reset per
// input; no input may crash it, and whatever it converts within the records' bounds must
// survive a save and a second reading unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/file/LegacyProjectFile.h"
#include "app/file/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vek::fuzz::ResetProject();
  std::string item;
  if (vek::ConvertLegacyProject(bytes) && vek::CheckRecordBounds(vek::fuzz::Output(), item))
    vek::fuzz::CheckProjectRoundTrip();
  return 0;
}
