// Printing reals for the user: dialogs, grids, report lines and figure texts; reading a
// number from a file strictly.
//
// A value that rounds to zero at the printed precision prints as zero, without a sign: -0.001
// with "%.2lf" gives "0.00", not "-0.00" (and "+0.00" with a '+' flag), at the same width.  A
// value that prints with any non-zero digit keeps its sign ("-1.000000e-12" with "%e").
// Infinite and NaN values print as the C library prints them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vek {

// x, or +0.0 when x is negative and the single printf real conversion `conversion` ("%8.2lf",
// "%.3f", "%e", "%g") prints it with no digit other than 0 (in the mantissa).  A conversion
// that is not one real conversion returns x unchanged.
double WithoutNegativeZero(std::string_view conversion, double x);

// printf of format with the reals given, in order, to its real conversions, each passed
// through WithoutNegativeZero with its own conversion first.  The caller guarantees that
// format holds exactly values.size() real conversions ("%f", "%lf", "%e", "%g", "%a" with
// flags, width and precision; "%%" is a literal percent sign) and no other conversion.
std::string FormatReals(const char* format, std::initializer_list<double> values);

// FormatReals with one value.
std::string FormatReal(const char* format, double x);

// Reads text as one finite decimal number: blanks (spaces, tabs) may stand around it, a sign
// before it; nothing else may stand in text ("12abc", "1,5", "abc", "" and "nan" are no
// number, nor are "inf", "1e999" and hexadecimal forms).  True with out set, else false and
// out unchanged.
bool ParseFiniteReal(std::string_view text, double& out);

}  // namespace vek
