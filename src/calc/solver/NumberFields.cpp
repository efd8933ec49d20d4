#include "calc/solver/NumberFields.h"

#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vek {

namespace {

// Longest single field: "%.*f" of the largest double with a small precision, or an "%e".
constexpr int FieldCapacity = 400;

// The eight decimal digits of n < 10^8 as ASCII in the bytes of the result, the first digit
// in the lowest byte (first in memory on this little-endian machine): n splits into two
// fours, each four into two twos, each two into two digits, every lane at once (the
// multiplications by 10486 / 2^20 and 103 / 2^10 divide exactly by 100 and 10 in range).
std::uint64_t EightDigitText(std::uint32_t n) {
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t x = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
  std::uint64_t y = ((x * 10486) >> 20) & 0x0000007F0000007F;
  x = y | ((x - y * 100) << 16);
  y = ((x * 103) >> 10) & 0x000F000F000F000F;
  x = y | ((x - y * 10) << 8);
  return x | 0x3030303030303030;
}

// "%.*e" of a zero: "0." and precision zeros, "e+00", with the sign of a negative zero.
int ZeroExp(double v, int precision, char* out) {
  char* c = out;
  if (std::signbit(v)) *c++ = '-';
  *c++ = '0';
  *c++ = '.';
  std::memset(c, '0', static_cast<size_t>(precision));
  c += precision;
  std::memcpy(c, "e+00", 4);
  return static_cast<int>(c + 4 - out);
}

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
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // E: the largest of -12..15 with a >= 10^E by the table (a near a power of ten is checked
  // below).  floor(e2 log10 2) for a = f 2^e2, 1 <= f < 2, is E or one less; the table
  // settles it either way.
  const int e2 = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  int E = (e2 * 78913) >> 18;  // floor(e2 log10 2) for |e2| < 1000
  E = E < -12 ? -12 : (E > 15 ? 15 : E);
  while (E < 15 && a >= PowersOfTen[E + 13]) ++E;
  while (E > -12 && a < PowersOfTen[E + 12]) --E;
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
  // d.ddddddddddddddd from the two halves of eight digits: the first digit, the point, the
  // other seven of the first half (an eight-byte store whose last byte the second half
  // overwrites) and the second half.
  const std::uint64_t first = EightDigitText(static_cast<std::uint32_t>(digits / 100000000));
  const std::uint64_t second = EightDigitText(static_cast<std::uint32_t>(digits % 100000000));
  const std::uint64_t rest = first >> 8;
  c[0] = static_cast<char>(first);
  c[1] = '.';
  std::memcpy(c + 2, &rest, 8);
  std::memcpy(c + 9, &second, 8);
  const int x = E < 0 ? -E : E;
  const char exponent[4] = {'e', E < 0 ? '-' : '+', static_cast<char>('0' + x / 10),
                            static_cast<char>('0' + x % 10)};
  std::memcpy(c + 17, exponent, 4);
  return static_cast<int>(c + 21 - out);
}

}  // namespace

NumberLine& NumberLine::Field(const char* digits, int length, int width) {
  const int pad = width > length ? width - length : 0;
  assert(size_ + pad + length <= Capacity);
  if (size_ + pad + length > Capacity) return *this;  // never for the solver's lines
  if (pad > 0) std::memset(buffer_ + size_, ' ', static_cast<size_t>(pad));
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
  // Zeros and "%.15e", the bulk of the solver's files, go straight into the line: their
  // length is known beforehand, so the blanks that right-align them go first.
  if (std::isfinite(value) && width <= 40 && size_ + 64 <= Capacity) {
    const int negative = std::signbit(value) ? 1 : 0;
    int length = 0;
    if (value == 0.0 && precision >= 1 && precision <= 20) length = precision + 6 + negative;
    else if (precision == 15) length = 21 + negative;
    if (length > 0) {
      const int pad = width > length ? width - length : 0;
      char* out = buffer_ + size_;
      std::memset(out, ' ', 40);  // what lies beyond the blanks is written over below
      const int written = value == 0.0 ? ZeroExp(value, precision, out + pad) : FifteenDigitExp(value, out + pad);
      if (written == length) {
        size_ += pad + length;
        return *this;
      }
    }
  }
  char digits[FieldCapacity];
  if (!std::isfinite(value)) {
    // printf's own spelling of inf and nan with their sign.
    return Field(digits, std::snprintf(digits, sizeof digits, "%.*e", precision, value), width);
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

namespace {

// The eight bytes at p as an integer, p[0] in the lowest byte.
std::uint64_t EightBytes(const char* p) {
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// True when each of the eight bytes of x is an ASCII digit.
bool EightDigits(std::uint64_t x) {
  return (((x + 0x4646464646464646) | (x - 0x3030303030303030)) & 0x8080808080808080) == 0;
}

// The value of eight ASCII digits (x as EightBytes gives them, every byte a digit): pairs,
// then fours, then the eight, each step one multiply-add of the halves.
std::uint32_t EightDigitValue(std::uint64_t x) {
  x -= 0x3030303030303030;
  x = x * 10 + (x >> 8);
  x = (((x & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
       (((x >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >> 32;
  return static_cast<std::uint32_t>(x);
}

}  // namespace

int ParseFifteenDigitExp(const char* p, std::size_t available, double& value) {
  static constexpr double PowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (available < 21) return 0;
  const bool negative = *p == '-';
  const char* q = negative ? p + 1 : p;
  if (available - (negative ? 1 : 0) < 21) return 0;
  // q[0] '.' q[2..16] 'e' sign q[19..20]: the fifteen decimals as eight (q[2..9]) and the
  // eight of q[9..16], whose first is the last of the others.
  if (!digit(q[0]) || q[1] != '.' || q[17] != 'e' || (q[18] != '+' && q[18] != '-') || !digit(q[19]) ||
      !digit(q[20]))
    return 0;
  const std::uint64_t high = EightBytes(q + 2), low = EightBytes(q + 9);
  if (!EightDigits(high) || !EightDigits(low)) return 0;
  const std::uint64_t m = static_cast<std::uint64_t>(q[0] - '0') * 1000000000000000ULL +
                          EightDigitValue(high) * 10000000ULL +
                          (EightDigitValue(low) - static_cast<std::uint64_t>(q[9] - '0') * 10000000ULL);
  if (m > (std::uint64_t{1} << 53)) return 0;
  const int e = 10 * (q[19] - '0') + (q[20] - '0');
  const int scale = (q[18] == '-' ? -e : e) - 15;
  double v = static_cast<double>(m);
  if (m != 0) {
    if (scale < -22 || scale > 22) return 0;
    v = scale >= 0 ? v * PowersOfTen[scale] : v / PowersOfTen[-scale];
  }
  value = negative ? -v : v;
  return static_cast<int>(q + 21 - p);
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
