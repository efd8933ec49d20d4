/*
 * Builds the text of check messages from printf-style formats, from string-table entries looked up
 * by id, or from a row prefix followed by an entry. Each variadic entry point hands its va_list
 * down to FormatV, which measures the text on a copy of the list before it writes it. WithDecimals
 * rewrites the precision of the floating conversions, so that range texts show the number of
 * decimals the caller asks for.
 */
#include "model/InputChecksText.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model/InputLimits.h"
#include "model/StringTable.h"

namespace vek {

namespace {

// Returns empty for a null format, a formatting error or an empty result; the measuring pass reads
// a copy because vsnprintf consumes the va_list it is given.
std::string FormatV(const char* format, va_list args) {
  if (!format) return std::string();
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  // The extra char takes vsnprintf's terminator, which the resize then drops.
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

// Sets the precision of each %f or %F conversion to decimals (a negative value counts as 0) and
// keeps its flags, width and length; other conversions and "%%" are copied unchanged. For example,
// "%5.1lf" with 2 becomes "%5" + ".2" + "lf" = "%5.2lf".
std::string WithDecimals(const std::string& format, int decimals) {
  std::string out;
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    if (i + 1 < n && format[i + 1] == '%') {
      out += "%%";
      i += 2;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && std::strchr("-+ #0", format[j]) && format[j] != '\0') ++j;
    while (j < n && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    const std::size_t widthEnd = j;
    if (j < n && format[j] == '.') {
      ++j;
      while (j < n && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    }
    const std::size_t lengthStart = j;
    while (j < n && std::strchr("hlL", format[j]) && format[j] != '\0') ++j;
    // Clamping to n copies a conversion cut off at the end of format as it stands.
    const std::size_t end = std::min(j + 1, n);
    if (j < n && (format[j] == 'f' || format[j] == 'F'))
      out += format.substr(i, widthEnd - i) + "." + std::to_string(std::max(decimals, 0)) +
             format.substr(lengthStart, end - lengthStart);
    else
      out += format.substr(i, end - i);
    i = end;
  }
  return out;
}

std::string EntryWithDecimals(int id, int decimals) { return WithDecimals(Entry(id), decimals); }

std::string MainBarCoverText(int decimals) {
  // Entry 61905 is filled with the lower and upper limits of the main bar cover.
  return FormatCheckText(EntryWithDecimals(61905, decimals).c_str(), limits::kMainBarCover.Lo(0),
                         limits::kMainBarCover.Hi(0));
}

std::string RowCheckText(int row1, int id, ...) {
  va_list args;
  va_start(args, id);
  // The prefix is entry 61546 formatted with row1; the remaining arguments go to entry id.
  std::string out = PrefixedV(FormatCheckText(Entry(61546).c_str(), row1), id, args);
  va_end(args);
  return out;
}

std::string PairCheckText(int row1, int row2, int id, ...) {
  va_list args;
  va_start(args, id);
  // The prefix is entry 61544 formatted with both rows.
  std::string out = PrefixedV(FormatCheckText(Entry(61544).c_str(), row1, row2), id, args);
  va_end(args);
  return out;
}

}  // namespace vek
