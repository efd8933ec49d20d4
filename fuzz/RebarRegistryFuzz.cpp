// libFuzzer target of the rebar registry reader and of the list texts it is edited through.
// No input may crash them; an accepted file gives its n bar sets within the list's fields, a
// refused one the 14 built-in sets; a list text always parses to finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "model/RebarRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vek::CRebarRegistryFile registry("/nonexistent/");
  const int result = registry.LoadBytes(bytes, static_cast<int>(size & 1));
  if (result == vek::RegistryRead) {
    std::int32_t n = 0;
    std::memcpy(&n, data + 4, 4);
    if (registry.Size() != n) std::abort();
    for (int i = 0; i < registry.Size(); ++i) {
      const double d = registry.Diameter(i), v = registry.Value(i);
      if (!(d >= 0.0 && d <= vek::CRebarRegistryFile::kMaxDiameter && v >= 0.0 &&
            v <= vek::CRebarRegistryFile::kMaxValue))
        std::abort();
    }
  } else if (result != vek::RegistryDamaged || registry.Size() != 14) {
    std::abort();
  }
  double diameter = 0.0, value = 0.0;
  vek::ParseRebarText(bytes, diameter, value);
  if (!std::isfinite(diameter) || !std::isfinite(value)) std::abort();
  registry.SetFromText(registry.Size(), bytes);
  return 0;
}
