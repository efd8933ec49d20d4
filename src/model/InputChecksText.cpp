#include "model/InputChecksText.h"

#include <cstdarg>
#include <cstdio>

#include "model/InputLimits.h"
#include "model/StringTable.h"

namespace vek {

namespace {

std::string FormatV(const char* format, va_list args) {
  if (!format) return std::string();
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

// Copy of entry id's text (empty when absent): LoadStr's static string must not be held
// across the formatting of another entry.
std::string Entry(int id) {
  const char* text = FindString(id);
  return text ? text : "";
}

// prefix followed by entry id formatted with args.
std::string PrefixedV(std::string prefix, int id, va_list args) {
  const std::string format = Entry(id);
  return prefix + FormatV(format.c_str(), args);
}

}  // namespace

std::string FormatCheckText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = FormatV(format, args);
  va_end(args);
  return out;
}

std::string FormatCheckId(int id, ...) {
  va_list args;
  va_start(args, id);
  std::string out = PrefixedV(std::string(), id, args);
  va_end(args);
  return out;
}

std::string MainBarCoverText() {
  return FormatCheckId(61589, static_cast<int>(limits::kMainBarCover.Lo(0)), static_cast<int>(limits::kMainBarCover.Hi(0)));
}

std::string RowCheckText(int row1, int id, ...) {
  va_list args;
  va_start(args, id);
  std::string out = PrefixedV(FormatCheckText(Entry(61546).c_str(), row1), id, args);
  va_end(args);
  return out;
}

std::string PairCheckText(int row1, int row2, int id, ...) {
  va_list args;
  va_start(args, id);
  std::string out = PrefixedV(FormatCheckText(Entry(61544).c_str(), row1, row2), id, args);
  va_end(args);
  return out;
}

}  // namespace vek
