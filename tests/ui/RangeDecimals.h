// The decimals of a range beside a grid cell: a hint or a refusal writes its range as the
// cell writes its value (1.00～2.00 beside a cell that shows 1.00).
//
//   for (const std::string& r : vek::test::RangesOtherThan(hint, vek::test::CellDecimals(format)))
//     ADD_FAILURE() << r;
//
// Header-only, without Qt: any test program can include "ui/RangeDecimals.h".
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace vek::test {

// The digits after the point of a grid cell's number format ("+6.3lf" 3, "5.1f" 1, "+4d" 0);
// -1 for a cell that shows no number (a text or list cell).
inline int CellDecimals(const std::string& format) {
  const std::size_t type = format.find_first_of("fdi");
  if (type == std::string::npos) return -1;
  if (format[type] != 'f') return 0;
  const std::size_t point = format.find('.');
  return point == std::string::npos || point > type ? 6 : std::atoi(format.c_str() + point + 1);
}

// The ranges "a～b" of text (bounds of ASCII digits, a point and a sign, blanks around "～"
// allowed) whose bounds are not both written with decimals digits after the point.  A bound
// in words ("(各内空高 or幅) / 2") is not looked at.
inline std::vector<std::string> RangesOtherThan(const std::string& text, int decimals) {
  std::vector<std::string> wrong;
  const std::string tilde = "～";
  auto isNumberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; };
  auto decimalsOf = [](const std::string& n) {
    const std::size_t p = n.find('.');
    return p == std::string::npos ? 0 : static_cast<int>(n.size() - p - 1);
  };
  for (std::size_t at = text.find(tilde); at != std::string::npos; at = text.find(tilde, at + tilde.size())) {
    std::size_t e = at;
    while (e > 0 && text[e - 1] == ' ') --e;
    std::size_t b = e;
    while (b > 0 && isNumberChar(text[b - 1])) --b;
    std::size_t s = at + tilde.size();
    while (s < text.size() && text[s] == ' ') ++s;
    std::size_t t = s;
    while (t < text.size() && isNumberChar(text[t])) ++t;
    const std::string lo = text.substr(b, e - b), hi = text.substr(s, t - s);
    if (lo.empty() || hi.empty()) continue;
    if (decimalsOf(lo) != decimals || decimalsOf(hi) != decimals) wrong.push_back(lo + "～" + hi);
  }
  return wrong;
}

}  // namespace vek::test
