// Checks of the formula lines of the box report: a line "label  ＝ ... ＝ a×(b＋c)／d" followed
// by a value line ("　@_{..}  ＝ x（unit）") must have x equal to the arithmetic of the
// numbers shown, to the rounding of the printed digits.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace vek::test {

// The last decimal number of a line (NAN when there is none); markup like "@^{2}" is skipped
// by taking only numbers with a decimal point.
inline double LastNumber(const std::string& line) {
  double value = NAN;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(line[i]);
    if (ch >= 0x80) {  // a double-byte character: skip its trail byte
      ++i;
      continue;
    }
    if (std::isdigit(ch) || (ch == '-' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
      std::size_t end = i + (ch == '-' ? 1 : 0);
      while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.')) ++end;
      const std::string number = line.substr(i, end - i);
      if (number.find('.') != std::string::npos) value = std::strtod(number.c_str(), nullptr);
      i = end - 1;
    }
  }
  return value;
}

// Evaluates an arithmetic text of numbers, "×", "＋", "－", "／" and parentheses (ASCII or
// full-width).  Returns false when the text holds anything else.
class FormulaEvaluator {
 public:
  static bool Evaluate(const std::string& text, double& value) {
    std::string ascii;
    for (std::size_t i = 0; i < text.size();) {
      const std::string two = text.substr(i, 2);
      if (two == "×") ascii += '*';
      else if (two == "＋") ascii += '+';
      else if (two == "－") ascii += '-';
      else if (two == "／") ascii += '/';
      else if (two == "（") ascii += '(';
      else if (two == "）") ascii += ')';
      else if (static_cast<unsigned char>(text[i]) < 0x80) {
        if (text[i] != ' ') ascii += text[i];
        ++i;
        continue;
      } else {
        return false;
      }
      i += 2;
    }
    FormulaEvaluator e(ascii);
    value = e.Sum();
    return e.ok_ && e.pos_ == ascii.size();
  }

 private:
  explicit FormulaEvaluator(std::string s) : s_(std::move(s)) {}
  double Sum() {
    double v = Product();
    while (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
      const char op = s_[pos_++];
      const double r = Product();
      v = op == '+' ? v + r : v - r;
    }
    return v;
  }
  double Product() {
    double v = Factor();
    while (pos_ < s_.size() && (s_[pos_] == '*' || s_[pos_] == '/')) {
      const char op = s_[pos_++];
      const double r = Factor();
      v = op == '*' ? v * r : v / r;
    }
    return v;
  }
  double Factor() {
    if (pos_ < s_.size() && s_[pos_] == '(') {
      ++pos_;
      const double v = Sum();
      if (pos_ < s_.size() && s_[pos_] == ')') ++pos_;
      else ok_ = false;
      return v;
    }
    const std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
    if (start == pos_) {
      ok_ = false;
      return 0.0;
    }
    return std::strtod(s_.substr(start, pos_ - start).c_str(), nullptr);
  }
  std::string s_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Checks every formula line of lines whose next line is a value line; returns how many were
// checked.  The tolerance covers three printed decimals of each factor.
inline int CheckFormulaLines(const std::vector<std::string>& lines) {
  int checked = 0;
  const std::string eq = " ＝ ";
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t at = line.rfind(eq);
    if (at == std::string::npos || line.find("@Font;") != 0) continue;
    const std::string next = lines[i + 1];
    if (next.find("Text=　@_{") == std::string::npos && next.find("Text=  @_{") == std::string::npos) continue;
    double shown = 0.0;
    if (!FormulaEvaluator::Evaluate(line.substr(at + eq.size()), shown)) continue;
    const double printed = LastNumber(next);
    EXPECT_NEAR(printed, shown, 0.0015 + 0.003 * std::fabs(shown)) << line << "\n" << next;
    ++checked;
  }
  return checked;
}

}  // namespace vek::test
