// Number formatters and unit texts.  The expected digits come from the rounding rule: the
// value is moved 1e-10 away from zero, then rounded to the nearest printed digit; the decimal
// expansions of the doubles are noted where a value lies a hair below its half.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/RleafFile.h"

using namespace vek;
using F = CRleafFile;

TEST(ReportNumbers, FixedFormatsRoundHalvesAwayFromZero) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {F::F2(0.125), "0.13"},       // exactly a half
      {F::F2(-0.125), "-0.13"},
      {F::F0(0.5), "1"},
      {F::F0(2.5), "3"},            // not to even
      {F::F0(-2.5), "-3"},
      {F::F0(1.4999), "1"},
      {F::F3(0.0), "0.000"},
      {F::F1(-0.0), "0.0"},         // negative zero counts as zero: no sign
      {F::F1(-1e-11), "0.0"},       // rounds to zero: printed without a sign
      {F::F2(-0.004), "0.00"},
      {F::F2(-0.005), "-0.01"},     // exactly a half: away from zero, the sign shows
      {F::F2(1.005), "1.01"},       // 1.00499999999999989...
      {F::F2(2.675), "2.68"},       // 2.67499999999999982...
      {F::F1(0.25), "0.3"},
      {F::F1(0.15), "0.2"},         // 0.14999999999999999...
      {F::F4(-12.5), "-12.5000"},
      {F::Int(-12), "-12"},
      {F::Int(0), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(ReportNumbers, CallerFormats) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {F::Fmt("＝ %5.3lf", 1.2345), "＝ 1.235"},        // 1.23449999999999993...
      {F::Fmt("＝ %9.3lf", -0.0005), "＝    -0.001"},
      {F::Fmt("%8.3lf", -0.0004), "   0.000"},        // rounds to zero: no sign, width kept
      {F::Fmt2("%.2lf %.2lf", -0.001, -0.01), "0.00 -0.01"},
      {F::Fmt("%e", 0.0), "1.000000e-10"},            // the bias shows in %e
      {F::Fmt("100%% %.1f", 0.05), "100% 0.1"},
      {F::Fmt2(" , %5.3lf , %5.3lf", 0.0625, -0.0625), " , 0.063 , -0.063"},
      {F::Fmt2("%.0lf %.0lf", 0.5, -0.5), "1 -1"},     // each biased on its own
      {F::Fmt3("%.1lf/%.1lf/%.1lf", 0.05, 0.15, 0.25), "0.1/0.2/0.3"},
      {F::Fmt4("%.0lf%.0lf%.0lf%.0lf", 0.5, 1.5, 2.5, 3.5), "1234"},
      {F::FmtInt("%3d", 5), "  5"},
      {F::FmtInt2("%d-%02d", 1, 2), "1-02"},
      // formats that do not match their arguments give "?" instead of undefined behaviour
      {F::Fmt("%d", 1.0), "?"},
      {F::Fmt("%lf %lf", 1.0), "?"},
      {F::Fmt("%s", 1.0), "?"},
      {F::Fmt("%*lf", 1.0), "?"},
      {F::Fmt("%Lf", 1.0), "?"},
      {F::Fmt("no conversion", 1.0), "?"},
      {F::Fmt2("%lf", 1.0, 2.0), "?"},
      {F::FmtInt("%lf", 1), "?"},
      {F::FmtInt("%ld", 1), "?"},
      {F::FmtInt2("%d", 1, 2), "?"},
      {F::Fmt(nullptr, 1.0), "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
  EXPECT_EQ(F::Fmt("%.0lf", 1e300).size(), 301u);  // longer than any fixed buffer
}

// Results are values: an eleventh call disturbs none of the first ten.
TEST(ReportNumbers, ResultsAreIndependentValues) {
  std::vector<std::string> results;
  for (int i = 0; i < 11; ++i) results.push_back(F::F2(i + 0.5));
  for (int i = 0; i < 11; ++i) EXPECT_EQ(results[i], std::to_string(i) + ".50");
  const std::string line = F::F2(1.0) + " " + F::F2(2.0) + " " + F::F3(3.0);
  EXPECT_EQ(line, "1.00 2.00 3.000");
}

TEST(ReportNumbers, UnitTexts) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {F::UnitForce(0), "（kN）"},
      {F::UnitForce(1), "（tf）"},
      {F::UnitMoment(0), "（kN･m）"},
      {F::UnitMoment(1), "（tf･m）"},
      {F::UnitMomentPerM(0), "（kN･m/m）"},
      {F::UnitMomentPerM(1), "（tf･m/m）"},
      {F::UnitLineLoad(0), "（kN/m）"},
      {F::UnitLineLoad(1), "（tf/m）"},
      {F::UnitStress(0), "（N/mm@^{2}）@^{  }"},
      {F::UnitStress(0, 1), "（kN/mm@^{2}）@^{  }"},
      {F::UnitStress(1), "（kgf/cm@^{2}）@^{  }"},
      {F::UnitStress(1, 1), "（kgf/cm@^{2}）@^{  }"},
      {F::UnitPressure(0), "（kN/m@^{2}）@^{  }"},
      {F::UnitPressure(0, 1), "（kN/m^{2}）^{  }"},
      {F::UnitPressure(1), "（tf/m@^{2}）@^{  }"},
      {F::UnitPressure(1, 1), "（tf/m^{2}）^{  }"},
      {F::UnitWeight(0), "（kN/m@^{3}）@^{  }"},
      {F::UnitWeight(0, 1), "（kN/m^{3}）^{  }"},
      {F::UnitWeight(1), "（tf/m@^{3}）@^{  }"},
      {F::UnitWeight(1, 1), "（tf/m^{3}）^{  }"},
      {F::BarMark(13, 10, 1), "D13X 10"},
      {F::BarMark(16, 250, 0), "D16@250"},
      {F::BarMark(6, 5, 1), "D 6X  5"},
      {F::BarMark(51, 1250, 2), "D51@1250"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
  // The pressure unit lines up like 10 half-width positions in a column.
  EXPECT_EQ(F::MarkupWidth(F::UnitPressure(0)), 10);
}
