#include "viewer/core/InlineText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Encoding.h"
#include "platform/core/MarkupEscape.h"

namespace vek::view {
namespace {

// The closing '}' of every '{' of a text, found in one pass (nested braces counted, double-byte
// characters and escaped braces skipped), so that taking a text apart stays linear however
// many of its groups are left unclosed: a scan for each one took time in the square of their
// number.  The braces of a group's inside are matched within it, so the matches of the whole
// text serve every level of the groups.  Positions fit 32 bits: a markup is at most 16 MiB.
class BraceMatches {
 public:
  explicit BraceMatches(std::string_view s) {
    if (s.find('{') == std::string_view::npos) return;
    std::vector<std::uint32_t> open;  // indices into pairs_ of the braces not yet closed
    for (std::size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (IsLeadByte(c) || IsMarkupEscapeAt(s, i)) {  // an escaped brace is text
        ++i;
        continue;
      }
      if (c == '{') {
        open.push_back(static_cast<std::uint32_t>(pairs_.size()));
        pairs_.push_back({static_cast<std::uint32_t>(i), kUnclosed});
      } else if (c == '}' && !open.empty()) {
        pairs_[open.back()].close = static_cast<std::uint32_t>(i);
        open.pop_back();
      }
    }
  }
  // Index of the '}' that closes the '{' at `at`; npos when it is unclosed or no brace.
  std::size_t CloseOf(std::size_t at) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), at,
                                     [](const Pair& p, std::size_t pos) { return p.open < pos; });
    if (it == pairs_.end() || it->open != at || it->close == kUnclosed) return std::string_view::npos;
    return it->close;
  }

 private:
  static constexpr std::uint32_t kUnclosed = 0xffffffffu;
  struct Pair {
    std::uint32_t open, close;
  };
  std::vector<Pair> pairs_;  // by the position of the '{'
};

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

// Takes s apart into runs; s stands at `base` of the text whose braces `braces` matched.
void Parse(std::vector<TextRun>& runs, std::string_view s, std::size_t base, const BraceMatches& braces, RunShift shift,
           bool strike, int depth, bool& cut) {
  // The '}' closing the '{' at i of s, within s; npos when unclosed.
  const auto closeBrace = [&](std::size_t i) {
    const std::size_t close = braces.CloseOf(base + i);
    return close == std::string_view::npos || close - base >= s.size() ? std::string_view::npos : close - base;
  };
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
      const std::size_t close = closeBrace(i + 2);
      if (close != std::string_view::npos) {
        flush(i);
        Parse(runs, s.substr(i + 3, close - i - 3), base + i + 3, braces,
              s[i + 1] == '_' ? RunShift::Sub : RunShift::Super, strike, depth + 1, cut);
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
      const std::size_t close = closeBrace(i);
      if (close != std::string_view::npos) {
        const std::string_view inner = s.substr(i + 1, close - i - 1);
        if (inner.substr(0, 18) == "@StrikeOut=single;") {
          flush(i);
          Parse(runs, inner.substr(18), base + i + 19, braces, shift, true, depth + 1, cut);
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
  const BraceMatches braces(text);
  Parse(runs, text, 0, braces, RunShift::Normal, false, 0, rest);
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
