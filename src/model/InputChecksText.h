// Text helpers shared by the input checks (model/InputChecks.h): printf-style formatting of
// the string-table messages and the row prefixes of table messages.
#pragma once

#include <string>

namespace vek {

// printf-style formatting into a string; the format is a CP932 string-table text.
std::string FormatCheckText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats string-table entry id (which holds one printf format) with the arguments.
std::string FormatCheckId(int id, ...);

// The row prefix 61546 "No.%d に不正な入力があります。\n\n" filled with row1 (1-based), then
// the text of entry id formatted with the remaining arguments.
std::string RowCheckText(int row1, int id, ...);

// format with every real conversion ("%6.3lf", "%.2lf", "%5.1f") printing decimals digits
// after the point, its flags, width and length kept; other conversions stay as they are.  A
// range is written as the cell it names writes its value: 1.00～2.00 beside a cell showing
// 1.00, never 1.0～2.0.
std::string WithDecimals(const std::string& format, int decimals);
// String-table entry id with WithDecimals.
std::string EntryWithDecimals(int id, int decimals);

// The range message of a main bar's cover, 61905 "主鉄筋かぶりを %5.1f～%5.1f の範囲で入力して
// ください。" with the bounds of limits::kMainBarCover written with decimals: 1 as the covers of
// the rebar arrangement show them, 2 as the approach slab's bar table shows its covers.
std::string MainBarCoverText(int decimals);

// The pair prefix 61544 "No.%d ～ No.%d 間に不正な入力があります。\n\n" filled with row1 and
// row2 (1-based), then the text of entry id formatted with the remaining arguments.
std::string PairCheckText(int row1, int row2, int id, ...);

}  // namespace vek
