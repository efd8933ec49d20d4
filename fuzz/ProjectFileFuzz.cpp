// libFuzzer target of the project-file readers.  Every input goes through both the current
// format and the predecessor's converter over freshly reset records; neither may crash, and
// whatever one of them accepts must survive a save and a second reading unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/file/LegacyProjectFile.h"
#include "model/DocumentCore.h"
#include "app/file/ProjectFile.h"
#include "app/file/ProjectReset.h"

namespace {

vek::OutputSettingsRecord output;

void Reset() { vek::ResetProjectRecords(vek::ResetSettings{}, output); }

// Saves the records and reads them back over a reset document; the reading must accept what
// the writer wrote.
void SaveAndReadBack(std::string& bytes) {
  bytes = vek::WriteProjectBytes(output);
  Reset();
  if (vek::ReadProjectBytes(bytes, 2, output) != vek::ProjectFileStatus::Ok) std::abort();
}

// The records accepted from a file survive saving and reading: after the first reading (which
// may derive values, e.g. the longitudinal foundation), two saves agree byte for byte.
void CheckRoundTrip() {
  std::string first, second;
  SaveAndReadBack(first);
  SaveAndReadBack(first);
  SaveAndReadBack(second);
  if (second != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Reset();
  if (vek::ReadProjectBytes(bytes, 2, output) == vek::ProjectFileStatus::Ok) CheckRoundTrip();
  Reset();
  std::string item;
  if (vek::ConvertLegacyProject(bytes) && vek::CheckRecordBounds(output, item)) CheckRoundTrip();
  return 0;
}
