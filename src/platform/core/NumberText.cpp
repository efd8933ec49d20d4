/*
 * Prints reals through printf conversions, turning a negative value that prints with only zeros
 * into +0.0, and reads a strict finite decimal. FormatReals copies literal text and "%%", measures
 * each real conversion, and passes the next value through WithoutNegativeZero, which prints it
 * once to inspect its digits before the final print.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace vek {

namespace {

// Length of the conversion starting at format[0] == '%' (flags, width, precision, an 'l',
// the conversion letter); 0 when it is no real conversion.
std::size_t RealConversionLength(std::string_view format) {
  if (format.empty() || format[0] != '%') return 0;
  std::size_t i = 1;
  while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
  if (i < format.size() && format[i] == '.') {
    ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
  }
  if (i < format.size() && format[i] == 'l') ++i;
  // Only a real conversion letter ends a conversion: "%d" or a lone "%" gives 0, and "%8.2lf"
  // gives 6.
  if (i >= format.size() || std::string_view("fFeEgGaA").find(format[i]) == std::string_view::npos) return 0;
  return i + 1;
}

std::string PrintOne(const std::string& conversion, double x) {
  char buffer[128];
  const int n = std::snprintf(buffer, sizeof buffer, conversion.c_str(), x);
  if (n < 0) return std::string();
  // A text that fits the 128-byte buffer is returned directly. A longer one, such as "%f" of
  // 1e200, is printed again into a string sized from the first call's count.
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), conversion.c_str(), x);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// Whether a printed number shows a digit other than 0 before its exponent.
bool ShowsNonZeroDigit(const std::string& text, bool hex) {
  std::size_t i = 0;
  if (hex) {
    const std::size_t x = text.find_first_of("xX");
    i = x == std::string::npos ? 0 : x + 1;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (!hex && (c == 'e' || c == 'E')) break;
    if (hex && (c == 'p' || c == 'P')) break;
    if (c >= '1' && c <= '9') return true;
    if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return true;
  }
  return false;
}

}  // namespace

double WithoutNegativeZero(std::string_view conversion, double x) {
  if (!std::signbit(x) || !std::isfinite(x)) return x;
  // The whole of conversion must be one real conversion, so "x%f" or "%.2f%%" return x unchanged.
  if (RealConversionLength(conversion) != conversion.size()) return x;
  const std::string conv(conversion);
  const char letter = conv.back();
  // -0.001 with "%.2lf" prints "-0.00", which has no non-zero digit, so +0.0 is returned. With
  // "%e" it prints "-1.000000e-03" and keeps its sign.
  return ShowsNonZeroDigit(PrintOne(conv, x), letter == 'a' || letter == 'A') ? x : 0.0;
}

std::string FormatReals(const char* format, std::initializer_list<double> values) {
  std::string out;
  if (format == nullptr) return out;
  const std::string_view f(format);
  const double* next = values.begin();
  std::size_t i = 0;
  while (i < f.size()) {
    if (f[i] != '%') {
      const std::size_t p = f.find('%', i);
      const std::size_t end = p == std::string_view::npos ? f.size() : p;
      out.append(f.substr(i, end - i));
      i = end;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    const std::size_t n = RealConversionLength(f.substr(i));
    // A "%" that starts no real conversion, or one past the last value, is copied as a single
    // character, and the scan goes on after it.
    if (n == 0 || next == values.end()) {  // not the caller's promise: shown as it stands
      out += f[i++];
      continue;
    }
    const std::string conv(f.substr(i, n));
    out += PrintOne(conv, WithoutNegativeZero(conv, *next++));
    i += n;
  }
  return out;
}

std::string FormatReal(const char* format, double x) { return FormatReals(format, {x}); }

bool ParseFiniteReal(std::string_view text, double& out) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // from_chars takes a minus sign but no plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Trailing text or an out-of-range value such as "1e999" fails here and leaves out untouched.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace vek
