/*
 * Returns the local time, or a fixed value that SetFixedNow stores in two file-scope globals.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace vek {

namespace {
bool gFixed = false;
DateTime gFixedValue{};
}  // namespace

DateTime Now() {
  if (gFixed) return gFixedValue;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetFixedNow(const DateTime* fixed) {
  gFixed = fixed != nullptr;
  if (fixed) gFixedValue = *fixed;
}

}  // namespace vek
