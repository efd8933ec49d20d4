// Helpers shared by the label controls: finding markup characters in CP932 text (never
// inside a two-byte character, whose second byte may be '^', '_', '`' or '~', as in "タ")
// and drawing a piece of label text plainly or embossed (disabled).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/DeviceContext.h"

namespace vek {

// System colours the labels use.
constexpr Colour kColourButtonFace = Rgb(240, 240, 240);
constexpr Colour kColourButtonShadow = Rgb(160, 160, 160);
constexpr Colour kColourHighlight = Rgb(0, 120, 215);
constexpr Colour kColourHighlightText = Rgb(255, 255, 255);
constexpr Colour kColourWindow = Rgb(255, 255, 255);
constexpr Colour kColourWindowText = Rgb(0, 0, 0);

// Position of the first single-byte character of text (from byte from on) that is one of
// set; npos when none.
std::size_t FindMarkup(std::string_view text, std::string_view set, std::size_t from = 0);

// Draws text at (x, y): in the context's text colour when enabled, otherwise embossed
// (white one pixel down and right, then the button-shadow colour on top).
void DrawLabelPiece(DeviceContext& dc, int x, int y, std::string_view text, bool enabled);

}  // namespace vek
