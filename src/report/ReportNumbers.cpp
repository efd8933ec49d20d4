// Number formatters and unit texts of the report writer.
//
// Every real printed in the report is first moved 1e-10 away from zero and then formatted by
// the C library's printf: a value exactly halfway in double precision rounds away from zero
// (2.5 with "%.0lf" gives "3", -0.125 with "%.2lf" gives "-0.13"), and a value a hair below a
// half through floating-point representation prints as the half.  A value that rounds to zero
// prints without a sign (-0.00001 with "%.1lf" gives "0.0"; platform/core/NumberText.h).
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/NumberText.h"
#include "report/RleafFile.h"

namespace vek {

namespace {

double Bias(double x) { return x >= 0.0 ? x + 1e-10 : x - 1e-10; }

enum ConversionKind { RealConversion, IntConversion };

// True when format holds exactly count printf conversions, all of kind (reals: f F e E g G a A
// with no length or "l"; ints: d i with no length), with no "*" width or precision.  "%%" is
// a literal percent sign.
bool FormatMatches(const char* format, int count, ConversionKind kind) {
  if (format == nullptr) return false;
  int found = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    bool longFlag = false;
    if (*p == 'l') {
      longFlag = true;
      ++p;
    }
    const char c = *p;
    if (c == '\0') return false;
    if (kind == RealConversion) {
      if (std::string_view("fFeEgGaA").find(c) == std::string_view::npos) return false;
    } else {
      if ((c != 'd' && c != 'i') || longFlag) return false;
    }
    ++found;
  }
  return found == count;
}

std::string VPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  char buffer[128];
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string text;
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    text.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return text;
}

const char kMismatch[] = "?";

}  // namespace

std::string CRleafFile::Fmt(const char* format, double x) {
  if (!FormatMatches(format, 1, RealConversion)) return kMismatch;
  return FormatReals(format, {Bias(x)});
}

std::string CRleafFile::Fmt2(const char* format, double x1, double x2) {
  if (!FormatMatches(format, 2, RealConversion)) return kMismatch;
  return FormatReals(format, {Bias(x1), Bias(x2)});
}

std::string CRleafFile::Fmt3(const char* format, double x1, double x2, double x3) {
  if (!FormatMatches(format, 3, RealConversion)) return kMismatch;
  return FormatReals(format, {Bias(x1), Bias(x2), Bias(x3)});
}

std::string CRleafFile::Fmt4(const char* format, double x1, double x2, double x3, double x4) {
  if (!FormatMatches(format, 4, RealConversion)) return kMismatch;
  return FormatReals(format, {Bias(x1), Bias(x2), Bias(x3), Bias(x4)});
}

std::string CRleafFile::F0(double x) { return FormatReal("%.0lf", Bias(x)); }
std::string CRleafFile::F1(double x) { return FormatReal("%.1lf", Bias(x)); }
std::string CRleafFile::F2(double x) { return FormatReal("%.2lf", Bias(x)); }
std::string CRleafFile::F3(double x) { return FormatReal("%.3lf", Bias(x)); }
std::string CRleafFile::F4(double x) { return FormatReal("%.4lf", Bias(x)); }
std::string CRleafFile::Int(int n) { return VPrintf("%d", n); }

std::string CRleafFile::FmtInt(const char* format, int n) {
  if (!FormatMatches(format, 1, IntConversion)) return kMismatch;
  return VPrintf(format, n);
}

std::string CRleafFile::FmtInt2(const char* format, int n1, int n2) {
  if (!FormatMatches(format, 2, IntConversion)) return kMismatch;
  return VPrintf(format, n1, n2);
}

// ---- Unit texts ----

std::string CRleafFile::UnitForce(int conventional) { return conventional == 1 ? "（tf）" : "（kN）"; }

std::string CRleafFile::UnitMoment(int conventional) {
  return conventional == 1 ? "（tf･m）" : "（kN･m）";
}

std::string CRleafFile::UnitMomentPerM(int conventional) {
  return conventional == 1 ? "（tf･m/m）" : "（kN･m/m）";
}

std::string CRleafFile::UnitLineLoad(int conventional) {
  return conventional == 1 ? "（tf/m）" : "（kN/m）";
}

std::string CRleafFile::UnitStress(int conventional, int kiloNewton) {
  if (conventional == 1) return "（kgf/cm@^{2}）@^{  }";
  return kiloNewton == 1 ? "（kN/mm@^{2}）@^{  }" : "（N/mm@^{2}）@^{  }";
}

std::string CRleafFile::UnitPressure(int conventional, int equation) {
  if (conventional == 1) return equation == 1 ? "（tf/m^{2}）^{  }" : "（tf/m@^{2}）@^{  }";
  return equation == 1 ? "（kN/m^{2}）^{  }" : "（kN/m@^{2}）@^{  }";
}

std::string CRleafFile::UnitWeight(int conventional, int equation) {
  if (conventional == 1) return equation == 1 ? "（tf/m^{3}）^{  }" : "（tf/m@^{3}）@^{  }";
  return equation == 1 ? "（kN/m^{3}）^{  }" : "（kN/m@^{3}）@^{  }";
}

std::string CRleafFile::BarMark(int diameter, int number, int countMode) {
  return VPrintf(countMode == 1 ? "D%2dX%3d" : "D%2d@%3d", diameter, number);
}

}  // namespace vek
