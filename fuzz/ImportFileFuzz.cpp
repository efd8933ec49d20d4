// libFuzzer target of the reader of the sibling program's import file.  Every input is read
// in both layouts, plain and mirrored, with every section chosen, over freshly reset records;
// none may crash, and a refused input must leave every record as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/ExchangeFile.h"
#include "model/ResetInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int items[vek::kImportItemCount];
  for (int& item : items) item = 1;
  for (const char* path : {"fuzz.p2d", "fuzz.pzd"}) {
    for (int mirror = 0; mirror < 2; ++mirror) {
      vek::ResetAllInput(2);
      const vek::ImportRecordsSnapshot before;
      vek::CExchangeFile file(0, items);
      file.m_mirror = mirror;
      file.m_sideMap[0] = mirror ? 0 : 1;
      file.m_sideMap[1] = mirror ? 1 : 0;
      if (file.ImportText(bytes, path) == 0) {
        const vek::ImportRecordsSnapshot after;
        if (after.Bytes() != before.Bytes()) std::abort();  // a refusal changed a record
        if (file.ErrorMessage().empty()) std::abort();      // a refusal says why
      }
    }
  }
  return 0;
}
