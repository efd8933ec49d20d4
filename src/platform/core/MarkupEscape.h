// The report markup's escape for a user's text: the report writer (CRleafFile::UserText)
// writes it, the viewer's readers take it back, so a file name such as "onecell_3x3.dvs" or a
// title holding ";" or "{" prints as typed.
//
// An escape is "@" followed by one of the six characters that carry meaning in the markup's
// texts, "@" ";" "_" "^" "{" "}", or by the hyphen "-", and stands for that character as text.
// The hyphen is escaped so that the report writer, which brackets a negative number after an
// operator in its own formulas ("12×-8.000" prints "12×(-8.000)"), knows a user's "-10" (a
// load case "温度・-10℃") for the user's and leaves it as typed.  "@_{" and "@^{" open a
// subscript and a superscript as they always did and are no escape, so a text written
// through the escape must not be followed directly by "{" (the escaped text itself never
// holds a bare "{").  Texts without the escape (report files of older runs) read as before:
// the program's own texts never put those pairs into text lines, headings or chart cells.
//
// The escape applies to text lines, headings, chart cells and text boxes.  Equation bodies
// have no escape ("@{" and "@}" are their sized braces): no user text goes into an equation.
// Texts are CP932: callers walk them character by character, so the trail byte of a
// double-byte character is never taken for "@" or for the character after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

// True when c is one of the characters the escape stands for.
bool IsMarkupEscapable(char c);

// True when text[i] is the "@" of an escape (see above): the caller has reached i character
// by character.  The escape is two bytes; the character it stands for is text[i + 1].
bool IsMarkupEscapeAt(std::string_view text, std::size_t i);

// text with "@" put before each of its escapable characters (a trail byte is never taken for
// one); every other byte as it stands.
std::string EscapeMarkupText(std::string_view text);

}  // namespace vek
