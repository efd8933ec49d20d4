/*
 * Writes the report markup's escape into a user's text, and recognises an escape at a given
 * position while telling it apart from the "@_{" and "@^{" script openers.
 */
#include "platform/core/MarkupEscape.h"

#include "platform/core/Encoding.h"

namespace vek {

bool IsMarkupEscapable(char c) {
  return c == '@' || c == ';' || c == '_' || c == '^' || c == '{' || c == '}' || c == '-';
}

bool IsMarkupEscapeAt(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size() || text[i] != '@' || !IsMarkupEscapable(text[i + 1])) return false;
  // "@_{" and "@^{" open a script.
  const bool script = (text[i + 1] == '_' || text[i + 1] == '^') && i + 2 < text.size() && text[i + 2] == '{';
  return !script;
}

std::string EscapeMarkupText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A lead byte and the byte after it are copied together, so that trail byte is never escaped.
    if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
      out += c;
      out += text[++i];
      continue;
    }
    if (IsMarkupEscapable(c)) out += '@';
    out += c;
  }
  return out;
}

}  // namespace vek
