// libFuzzer target of the readers of the defaults files: every input is read as "vek75.def",
// as "vek_stl5.def" and as the older "vek_stl3.def" over the built-in tables.  No input may
// crash a reader; a refused input leaves the tables untouched; and what a reader accepts,
// written and read again, is written again byte for byte (the writer's rounding settles after
// one pass).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/DefaultsFiles.h"
#include "model/StandardDefaults.h"

namespace {

vek::StandardDefaults* builtIn;  // the built-in tables, the base of every reading

std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

bool Same(const vek::StandardDefaultTablesRecord& a, const vek::StandardDefaultTablesRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads bytes with read (rebar: the rebar table's writer) and checks the rules above.
template <typename Read>
void Check(std::string_view bytes, bool rebar, Read read) {
  auto tables = std::make_unique<vek::StandardDefaultTablesRecord>(builtIn->Tables);
  const int result = read(bytes, *tables);
  if (result != vek::DefaultsFileRead) {
    if (!Same(*tables, builtIn->Tables)) std::abort();  // a refusal changed the tables
    return;
  }
  auto lines = [rebar](const vek::StandardDefaultTablesRecord& t) {
    return Join(rebar ? vek::RebarDefaultsFileLines(t) : vek::DefaultsFileLines(t));
  };
  const std::string first = lines(*tables);
  auto again = std::make_unique<vek::StandardDefaultTablesRecord>(builtIn->Tables);
  const int reread = rebar ? vek::ReadRebarDefaultsBytes(first, false, *again)
                           : vek::ReadDefaultsBytes(first, *again);
  if (reread != vek::DefaultsFileRead) std::abort();  // the writer's own file is refused
  const std::string second = lines(*again);
  auto third = std::make_unique<vek::StandardDefaultTablesRecord>(builtIn->Tables);
  if ((rebar ? vek::ReadRebarDefaultsBytes(second, false, *third) : vek::ReadDefaultsBytes(second, *third)) !=
      vek::DefaultsFileRead)
    std::abort();
  if (lines(*third) != second) std::abort();  // writing and reading do not settle
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  builtIn = new vek::StandardDefaults{};
  vek::ClearStandardDefaults(*builtIn);
  vek::InitStandardDefaults(*builtIn);
  vek::InitStandardTables(*builtIn);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, false, [](std::string_view b, vek::StandardDefaultTablesRecord& t) {
    return vek::ReadDefaultsBytes(b, t);
  });
  Check(bytes, true, [](std::string_view b, vek::StandardDefaultTablesRecord& t) {
    return vek::ReadRebarDefaultsBytes(b, false, t);
  });
  Check(bytes, true, [](std::string_view b, vek::StandardDefaultTablesRecord& t) {
    return vek::ReadRebarDefaultsBytes(b, true, t);
  });
  return 0;
}
