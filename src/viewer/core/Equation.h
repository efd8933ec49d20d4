// Equation bodies: "_{x}" and "^{x}" scripts, "@frac{a}{b}" (nesting), "@sqrt{x}",
// "@( ... @)" and "@{ ... @}" sized to their contents, "@int{u;l}{f}"; all else is text.
// An opener without its closer in the body draws its opening side around the rest of the
// body; a closer without its opener draws its closing side after what precedes it: the
// writer splits a long bracketed formula over two equation lines that way.
// LayoutEquation sets a body into a box of drawing items relative to its baseline origin.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "viewer/core/PageItems.h"
#include "viewer/core/TextMetrics.h"

namespace vek::view {

struct EquationBox {
  double width = 0;
  double ascent = 0;   // above the baseline
  double descent = 0;  // below the baseline
  std::vector<DrawItem> items;  // x from the box's left edge, y from the baseline (down +)
  bool cut = false;  // the body held more than kMaxEquationNodes parts or kMaxEquationText bytes of
                     // text: the rest is not set
};

// The most parts (texts, fractions, roots, brackets, integrals, groups, scripts' bases) of one
// equation body that are set, far beyond any formula of a report (a few dozen): each takes a
// few hundred bytes and an item or more, and a body is one line of the markup, which may run
// to megabytes.
constexpr std::size_t kMaxEquationNodes = 10000;
// The most bytes of text of one equation body that are set: as much as a page shows
// (kMaxPageText), as the text is measured with the faces, which takes some hundreds of bytes a
// character.
constexpr std::size_t kMaxEquationText = 256u << 10;

EquationBox LayoutEquation(std::string_view body, const FontSpec& font, const TextMetrics& metrics);

// Moves every item of box by (dx, dy) and appends it to out.
void PlaceItems(const std::vector<DrawItem>& items, double dx, double dy, std::vector<DrawItem>& out);

}  // namespace vek::view
