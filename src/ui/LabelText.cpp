/*
 * Finds markup characters in CP932 text one character at a time, and draws label text plainly or
 * embossed. The embossed look comes from drawing the text twice: a white copy one pixel down and
 * right, then the shadow colour on top.
 */
#include "ui/LabelText.h"

#include "platform/core/Encoding.h"

namespace vek {

std::size_t FindMarkup(std::string_view text, std::string_view set, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    // A lead byte starts a two-byte character, so its second byte is stepped over and never
    // matched against the set.
    if (IsLeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;  // skip the second byte of the character
      continue;
    }
    if (set.find(text[i]) != std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

void DrawLabelPiece(DeviceContext& dc, int x, int y, std::string_view text, bool enabled) {
  if (text.empty()) return;
  if (enabled) {
    dc.TextOut(x, y, text);
    return;
  }
  // The caller's text colour is saved here and put back at the end, so the disabled drawing leaves
  // the context as it found it.
  Colour old = dc.SetTextColour(Rgb(255, 255, 255));
  dc.TextOut(x + 1, y + 1, text);
  dc.SetTextColour(kColourButtonShadow);
  dc.TextOut(x, y, text);
  dc.SetTextColour(old);
}

}  // namespace vek
