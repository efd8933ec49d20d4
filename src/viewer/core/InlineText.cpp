#include "viewer/core/InlineText.h"

#include "platform/core/Encoding.h"
#include "platform/core/MarkupEscape.h"

namespace vek::view {
namespace {

// Index of the '}' that closes the brace group starting after `open` (the index just past
// the '{'), counting nested braces and skipping double-byte characters; npos when unclosed.
std::size_t CloseBrace(std::string_view s, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(c)) {
      ++i;
      continue;
    }
    if (IsMarkupEscapeAt(s, i)) {  // an escaped brace is text
      ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}') {
      if (depth == 0) return i;
      --depth;
    }
  }
  return std::string_view::npos;
}

void Append(std::vector<TextRun>& runs, std::string_view text, RunShift shift, bool strike) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().shift == shift && runs.back().strike == strike &&
      !runs.back().figure) {
    runs.back().text += text;
    return;
  }
  TextRun r;
  r.text = std::string(text);
  r.shift = shift;
  r.strike = strike;
  runs.push_back(std::move(r));
}

void Parse(std::vector<TextRun>& runs, std::string_view s, RunShift shift, bool strike, int depth, bool& cut) {
  std::size_t plain = 0;  // start of the pending plain text
  std::size_t i = 0;
  auto flush = [&](std::size_t upto) { Append(runs, s.substr(plain, upto - plain), shift, strike); };
  while (i < s.size()) {
    if (runs.size() >= kMaxInlineRuns) {  // the rest is not taken apart
      flush(i);
      cut = true;
      return;
    }
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(c)) {
      i += 2;
      continue;
    }
    if (depth < 16 && c == '@' && i + 2 < s.size() && (s[i + 1] == '_' || s[i + 1] == '^') &&
        s[i + 2] == '{') {
      const std::size_t close = CloseBrace(s, i + 3);
      if (close != std::string_view::npos) {
        flush(i);
        Parse(runs, s.substr(i + 3, close - i - 3), s[i + 1] == '_' ? RunShift::Sub : RunShift::Super,
              strike, depth + 1, cut);
        i = plain = close + 1;
        continue;
      }
    }
    if (IsMarkupEscapeAt(s, i)) {
      // The character after the "@" as text.
      flush(i);
      Append(runs, s.substr(i + 1, 1), shift, strike);
      i = plain = i + 2;
      continue;
    }
    if (depth < 16 && c == '{' && s.substr(i, 2) == "{@") {
      const std::size_t close = CloseBrace(s, i + 1);
      if (close != std::string_view::npos) {
        const std::string_view inner = s.substr(i + 1, close - i - 1);
        if (inner.substr(0, 18) == "@StrikeOut=single;") {
          flush(i);
          Parse(runs, inner.substr(18), shift, true, depth + 1, cut);
          i = plain = close + 1;
          continue;
        }
        if (inner.substr(0, 6) == "@Grap=") {
          flush(i);
          std::string_view file = inner.substr(6);
          if (!file.empty() && file.back() == ';') file.remove_suffix(1);
          TextRun r;
          r.text = std::string(file);
          r.figure = true;
          runs.push_back(std::move(r));
          i = plain = close + 1;
          continue;
        }
      }
    }
    ++i;
  }
  flush(s.size() < i ? s.size() : i);
}

}  // namespace

std::vector<TextRun> ParseInline(std::string_view text, bool* cut) {
  std::vector<TextRun> runs;
  bool rest = false;
  Parse(runs, text, RunShift::Normal, false, 0, rest);
  if (cut) *cut = rest;
  return runs;
}

double RunPositions(const std::vector<TextRun>& runs) {
  double n = 0;
  for (const TextRun& r : runs) {
    if (r.figure) continue;
    const double bytes = static_cast<double>(r.text.size());
    n += r.shift == RunShift::Normal ? bytes : bytes - static_cast<int>(bytes) / 2;
  }
  return n;
}

}  // namespace vek::view
