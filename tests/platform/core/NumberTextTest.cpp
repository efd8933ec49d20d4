// Reals printed for the user: a value that rounds to zero at its precision shows no sign.
// Each expected text is what printf gives for the value with the sign rule applied by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/NumberText.h"

using namespace vek;

TEST(NumberText, ValuesRoundingToZeroPrintWithoutSign) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%.2lf", -0.001, "0.00"},           // rounds to zero: no sign
      {"%.2lf", -0.0049, "0.00"},
      {"%.2lf", -0.006, "-0.01"},          // a digit shows: the sign stays
      {"%.2lf", -0.0, "0.00"},             // negative zero
      {"%10.2lf", -0.004, "      0.00"},   // width kept
      {"%-7.3f|", -0.0001, "0.000  |"},    // left-justified, width kept
      {"%+.1f", -0.01, "+0.0"},            // the '+' flag shows the zero as positive
      {"%+.1f", -0.2, "-0.2"},
      {"%.0lf", -0.4, "0"},
      {"%.0lf", -0.6, "-1"},
      {"%8.3lf", -12.0, " -12.000"},
      {"%e", -1e-12, "-1.000000e-12"},     // a non-zero mantissa keeps its sign
      {"%g", -1e-12, "-1e-12"},
      {"%.3f", 0.0004, "0.000"},
      {"＝ %5.3lf（m）", -0.0002, "＝ 0.000（m）"},  // text around the conversion
      {"%d%%: %.1f", -0.01, "%d%: 0.0"},   // only real conversions take values
  };
  for (const Case& c : cases) EXPECT_EQ(FormatReal(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(NumberText, EachValueOfSeveralFollowsItsOwnConversion) {
  EXPECT_EQ(FormatReals("\n%8.2lf\n%8.2lf", {-0.001, -5.0}), "\n    0.00\n   -5.00");
  EXPECT_EQ(FormatReals("%.3f x %.1f", {-0.0004, -0.04}), "0.000 x 0.0");
  EXPECT_EQ(FormatReals("%.3f x %.1f", {-0.0006, -0.06}), "-0.001 x -0.1");
}

TEST(NumberText, InfiniteAndNanPrintAsTheLibraryPrintsThem) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatReal("%.2f", -inf), "-inf");
  EXPECT_EQ(WithoutNegativeZero("%.2f", -inf), -inf);
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(WithoutNegativeZero("%.2f", -nan)));
}

TEST(NumberText, WithoutNegativeZeroKeepsValuesThatShowDigits) {
  EXPECT_EQ(WithoutNegativeZero("%.2f", -0.001), 0.0);
  EXPECT_FALSE(std::signbit(WithoutNegativeZero("%.2f", -0.001)));
  EXPECT_EQ(WithoutNegativeZero("%.2f", -0.01), -0.01);
  EXPECT_EQ(WithoutNegativeZero("%.2f", 0.001), 0.001);
  EXPECT_EQ(WithoutNegativeZero("x%.2f", -0.001), -0.001);  // not one conversion: unchanged
}

// A number read from a file is the whole text, blanks around it aside: text after it, a
// second number, nothing at all or a value that is no finite number is no number.
TEST(NumberText, AFileNumberIsReadWholeOrNotAtAll) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12.0},        {" +0.45\t", true, 0.45}, {"-1.5e-3", true, -0.0015}, {".5", true, 0.5},
      {"1.", true, 1.0},         {"12abc", false, 0},      {"1,5", false, 0},          {"0.5 0.6", false, 0},
      {"", false, 0},            {" \t ", false, 0},       {"abc", false, 0},          {"nan", false, 0},
      {"inf", false, 0},         {"-infinity", false, 0},  {"1e999", false, 0},        {"0x10", false, 0},
      {"+-5", false, 0},         {"- 5", false, 0},        {"+", false, 0},            {"1e", false, 0},
  };
  for (const Case& c : cases) {
    double v = 99.0;
    EXPECT_EQ(ParseFiniteReal(c.text, v), c.ok) << "\"" << c.text << "\"";
    EXPECT_EQ(v, c.ok ? c.value : 99.0) << "\"" << c.text << "\"";
  }
}
