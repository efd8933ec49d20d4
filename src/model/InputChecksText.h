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

// The range message of a main bar's cover, 61589 "主鉄筋かぶりを %2d～%3dの範囲で入力してくだ
// さい。" with the bounds of limits::kMainBarCover.
std::string MainBarCoverText();

// The pair prefix 61544 "No.%d ～ No.%d 間に不正な入力があります。\n\n" filled with row1 and
// row2 (1-based), then the text of entry id formatted with the remaining arguments.
std::string PairCheckText(int row1, int row2, int id, ...);

}  // namespace vek
