// The number fields of the solver's files against the C library: "%.*e" written by
// NumberLine::Exp byte for byte as snprintf writes it, and ParseFifteenDigitExp reading back
// the value strtod reads, over a sweep of magnitudes, the ends of its fast range and the
// texts it must leave to the general parse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "calc/solver/NumberFields.h"

namespace vek {
namespace {

std::string Printed(const char* format, int width, int precision, double v) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, width, precision, v);
  return buffer;
}

std::string Written(double v, int width, int precision) {
  NumberLine line;
  line.Text("|").Exp(v, width, precision);
  return std::string(line.View().substr(1));
}

// Random doubles whose decimal exponents run evenly over -16..18 (beyond the 16-digit range
// at both ends), with random mantissa bits and signs.
std::vector<double> SweepValues(int count) {
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    const double mantissa = 1.0 + static_cast<double>(next() >> 11) * 0x1.0p-53 * 9.0;  // 1..10
    const int exponent = static_cast<int>(next() % 35) - 16;
    double v = mantissa * std::pow(10.0, exponent);
    if (next() & 1) v = -v;
    values.push_back(v);
  }
  // Powers of ten and their neighbours, where the decimal exponent changes.
  for (int e = -13; e <= 17; ++e) {
    const double p = std::pow(10.0, e);
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), -p})
      values.push_back(v);
  }
  return values;
}

TEST(NumberFields, FifteenDigitFieldsAreWhatPrintfWrites) {
  for (double v : SweepValues(100000)) {
    ASSERT_EQ(Written(v, 25, 15), Printed("%*.*e", 25, 15, v)) << v;
    ASSERT_EQ(Written(v, 0, 15), Printed("%*.*e", 0, 15, v)) << v;
  }
  // Zeros of both signs at every width and precision the files use and around them.
  for (double zero : {0.0, -0.0})
    for (int precision = 0; precision <= 25; ++precision)
      for (int width : {0, 1, 10, 13, 25, 40, 41})
        ASSERT_EQ(Written(zero, width, precision), Printed("%*.*e", width, precision, zero))
            << zero << " " << width << " " << precision;
  // Other precisions and non-finite values take the general conversion.
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {1.5, -2.25e-7, 5e-324, 1.7976931348623157e308, inf, -inf, std::nan("")})
    for (int precision : {3, 4, 5, 15})
      EXPECT_EQ(Written(v, 13, precision), Printed("%*.*e", 13, precision, v)) << v;
}

TEST(NumberFields, FifteenDigitTextsReadBackAsStrtodReadsThem) {
  int fast = 0;
  std::vector<double> values = SweepValues(100000);
  values.insert(values.end(), {0.0, -0.0, 9.007199254740992e15, 9.007199254740993e15, 1e-7, 1e-8,
                               1e22, 1e23, 5e-324});
  for (double v : values) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.15e", v);
    double read = 12345.0;
    const int n = ParseFifteenDigitExp(text, static_cast<std::size_t>(length), read);
    if (n == 0) {
      EXPECT_EQ(read, 12345.0) << text;  // left alone
      continue;
    }
    ++fast;
    ASSERT_EQ(n, length) << text;
    const double want = std::strtod(text, nullptr);
    ASSERT_EQ(std::memcmp(&read, &want, sizeof read), 0) << text;
  }
  EXPECT_GT(fast, 50000);  // most of the sweep takes the one-pass read

  // Texts of another form, or beyond the fast range, are left to the general parse.
  const char* others[] = {"1.00000000000000e+00",   "1.0000000000000000e+00", "+1.000000000000000e+00",
                          "1.000000000000000E+00",  "1.000000000000000e+0",   "1,000000000000000e+00",
                          "1.000000000000000e*00",  "1.00000000000000xe+00",  "x.000000000000000e+00",
                          "9.007199254740993e+15",  "1.000000000000000e-08",  "-9.999999999999999e+15",
                          "1.000000000000000e+99"};
  for (const char* text : others) {
    double read = 12345.0;
    EXPECT_EQ(ParseFifteenDigitExp(text, std::strlen(text), read), 0) << text;
    EXPECT_EQ(read, 12345.0) << text;
  }
  // What follows the form is the caller's to judge: a third exponent digit is not read.
  double tail = 0.0;
  EXPECT_EQ(ParseFifteenDigitExp("1.000000000000000e+100", 22, tail), 21);
  // A zero takes any exponent (its value is zero whatever the scale).
  double read = 1.0;
  EXPECT_EQ(ParseFifteenDigitExp("-0.000000000000000e-40", 22, read), 22);
  EXPECT_TRUE(read == 0.0 && std::signbit(read));
  // Fewer bytes available than the form needs: nothing read.
  EXPECT_EQ(ParseFifteenDigitExp("1.000000000000000e+00", 20, read), 0);
  EXPECT_EQ(ParseFifteenDigitExp("-1.000000000000000e+00", 21, read), 0);
  EXPECT_EQ(ParseFifteenDigitExp("1.000000000000000e+00", 21, read), 21);
  EXPECT_EQ(read, 1.0);
}

}  // namespace
}  // namespace vek
