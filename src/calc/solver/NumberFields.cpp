#include "calc/solver/NumberFields.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vek {

namespace {

// Longest single field: "%.*f" of the largest double with a small precision, or an "%e".
constexpr int FieldCapacity = 400;

// "%.15e" by exact integer arithmetic for 1e-12 <= |v| < 1e16, the range of the solver's
// numbers.  With v = m 2^e (m < 2^53) and k = 15 - E (E the decimal exponent of v, 0 <= k <=
// 27), v 10^k = m 5^k 2^(e+k), and m 5^k < 2^116 is exact in 128 bits: its integer part
// and remainder give the 16 digits rounded to nearest exactly.  Returns the length written,
// or 0 (nothing decided) for other values, a remainder of exactly one half (a tie) or a
// rounding up to the next power of ten; the caller then takes the general conversion.
int FifteenDigitExp(double v, char* out) {
  static constexpr double PowersOfTen[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
                                           1e-4,  1e-3,  1e-2,  1e-1, 1e0,  1e1,  1e2,  1e3,
                                           1e4,   1e5,   1e6,   1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12,  1e13,  1e14,  1e15, 1e16};
  const double a = std::fabs(v);
  if (!(a >= 1e-12 && a < 1e16)) return 0;
  int E = -12;
  while (E < 15 && a >= PowersOfTen[E + 13]) ++E;  // a near a power of ten is checked below
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
  const int k = 15 - E;
  static constexpr auto PowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (int i = 1; i < 28; ++i) powers[i] = 5 * powers[i - 1];  // 5^27 < 2^63
    return powers;
  }();
  const unsigned __int128 p = static_cast<unsigned __int128>(m) * PowersOfFive[k];
  const int shift = e + k;
  std::uint64_t digits;
  if (shift >= 0) {
    if (shift > 10) return 0;
    digits = static_cast<std::uint64_t>(p << shift);
  } else {
    if (-shift >= 127) return 0;
    const unsigned __int128 q = p >> -shift;
    const unsigned __int128 remainder = p - (q << -shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
    if (remainder == half) return 0;
    digits = static_cast<std::uint64_t>(q);
    if (q < 1000000000000000ULL) return 0;  // E was one too large
    if (remainder > half) ++digits;
  }
  if (digits < 1000000000000000ULL || digits >= 10000000000000000ULL) return 0;
  char* c = out;
  if (v < 0) *c++ = '-';
  // Two halves of eight digits in 32-bit arithmetic.
  char text[16];
  std::uint32_t halves[2] = {static_cast<std::uint32_t>(digits / 100000000),
                             static_cast<std::uint32_t>(digits % 100000000)};
  for (int h = 0; h < 2; ++h)
    for (int i = 7; i >= 0; --i) {
      text[8 * h + i] = static_cast<char>('0' + halves[h] % 10);
      halves[h] /= 10;
    }
  *c++ = text[0];
  *c++ = '.';
  std::memcpy(c, text + 1, 15);
  c += 15;
  *c++ = 'e';
  *c++ = E < 0 ? '-' : '+';
  const int x = E < 0 ? -E : E;
  *c++ = static_cast<char>('0' + x / 10);
  *c++ = static_cast<char>('0' + x % 10);
  return static_cast<int>(c - out);
}

}  // namespace

NumberLine& NumberLine::Field(const char* digits, int length, int width) {
  const int pad = width > length ? width - length : 0;
  assert(size_ + pad + length <= Capacity);
  if (size_ + pad + length > Capacity) return *this;  // never for the solver's lines
  std::memset(buffer_ + size_, ' ', static_cast<size_t>(pad));
  std::memcpy(buffer_ + size_ + pad, digits, static_cast<size_t>(length));
  size_ += pad + length;
  return *this;
}

NumberLine& NumberLine::Int(int value, int width) {
  char digits[16];
  const auto r = std::to_chars(digits, digits + sizeof digits, value);
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Exp(double value, int width, int precision) {
  char digits[FieldCapacity];
  if (!std::isfinite(value)) {
    // printf's own spelling of inf and nan with their sign.
    return Field(digits, std::snprintf(digits, sizeof digits, "%.*e", precision, value), width);
  }
  if (precision == 15) {
    if (const int length = FifteenDigitExp(value, digits); length > 0) return Field(digits, length, width);
  }
  const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific,
                               precision);
  assert(r.ec == std::errc());
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Fixed(double value, int width, int precision) {
  char digits[FieldCapacity];
  if (!std::isfinite(value))
    return Field(digits, std::snprintf(digits, sizeof digits, "%.*f", precision, value), width);
  const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                               precision);
  assert(r.ec == std::errc());
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Text(std::string_view text) {
  return Field(text.data(), static_cast<int>(text.size()), 0);
}

NumberLine& NumberLine::Padded(std::string_view text, int width) {
  return Field(text.data(), static_cast<int>(text.size()), width);
}

void LineBlock::Add(std::string_view line) {
  if (size_ + static_cast<int>(line.size()) > Capacity) Flush();
  if (static_cast<int>(line.size()) > Capacity) {
    std::fwrite(line.data(), 1, line.size(), file_);
    return;
  }
  std::memcpy(buffer_ + size_, line.data(), line.size());
  size_ += static_cast<int>(line.size());
}

void LineBlock::Flush() {
  if (size_ > 0) std::fwrite(buffer_, 1, static_cast<size_t>(size_), file_);
  size_ = 0;
}

}  // namespace vek
