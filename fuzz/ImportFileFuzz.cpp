// libFuzzer target of the reader of the sibling program's import file.  Each input is read
// once, every section chosen, in the new layout when it starts with "Ver" and the old one
// otherwise, mirrored or not by its length; the records are reset only after an input was
// accepted (a refused one changes nothing, which is checked).  No input may crash the reader,
// a refused input must leave every record as it was and say why, and an accepted one must
// leave records the project file would store and read again (CheckRecordBounds).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <string>

#include "exchange/ExchangeFile.h"
#include "model/RecordBounds.h"
#include "model/ResetInput.h"

namespace {

std::unique_ptr<vek::ImportRecordsSnapshot> fresh;  // the records after a reset
bool changed = false;                               // the last input was accepted

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vek::ResetAllInput(2);
  fresh = std::make_unique<vek::ImportRecordsSnapshot>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (changed) vek::ResetAllInput(2);
  changed = false;
  int items[vek::kImportItemCount];
  for (int& item : items) item = 1;
  const int mirror = static_cast<int>(size & 1);
  vek::CExchangeFile file(0, items);
  file.m_mirror = mirror;
  file.m_sideMap[0] = mirror ? 0 : 1;
  file.m_sideMap[1] = mirror ? 1 : 0;
  const bool newLayout = bytes.substr(0, 3) == "Ver";
  if (file.ImportText(bytes, newLayout ? "fuzz.p2d" : "fuzz.pzd") != 0) {
    changed = true;
    std::string item;
    if (!vek::CheckRecordBounds(item)) std::abort();  // a project that would not open again
  } else {
    if (!fresh->Matches()) std::abort();            // a refusal changed a record
    if (file.ErrorMessage().empty()) std::abort();  // a refusal says why
  }
  return 0;
}
