// The inline markup of text lines, headings and chart cells taken apart into runs:
// "@_{x}" subscript, "@^{x}" superscript, "{@StrikeOut=single;text}" struck-through text,
// "{@Grap=file;}" a figure (chart cells); "@" before one of "@;_^{}-" that opens no script is
// that character as text (platform/core/MarkupEscape.h).  Anything else, unmatched braces
// included, is text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vek::view {

enum class RunShift { Normal, Sub, Super };

struct TextRun {
  std::string text;  // CP932, without markup
  RunShift shift = RunShift::Normal;
  bool strike = false;
  bool figure = false;  // text is a figure file name
};

// The most runs a text is taken apart into, as many as a page holds items (kMaxPageItems): a
// text of more (a line of megabytes of scripts) gives its first ones, and cut (when given) is
// set; far beyond any line of a report (a few dozen).
constexpr std::size_t kMaxInlineRuns = 100000;

std::vector<TextRun> ParseInline(std::string_view text, bool* cut = nullptr);

// Width of a run list in half-width character positions: a byte of normal text counts one,
// the n bytes of a sub- or superscript count n - n/2 (so column alignment by blanks, which
// the report writer counts that way, holds on the page).
double RunPositions(const std::vector<TextRun>& runs);

}  // namespace vek::view
