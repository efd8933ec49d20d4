// Equation bodies: "_{x}" and "^{x}" scripts, "@frac{a}{b}" (nesting), "@sqrt{x}",
// "@( ... @)" and "@{ ... @}" sized to their contents, "@int{u;l}{f}"; all else is text.
// An opener without its closer in the body draws its opening side around the rest of the
// body; a closer without its opener draws its closing side after what precedes it: the
// writer splits a long bracketed formula over two equation lines that way.
// LayoutEquation sets a body into a box of drawing items relative to its baseline origin.
#pragma once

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
};

EquationBox LayoutEquation(std::string_view body, const FontSpec& font, const TextMetrics& metrics);

// Moves every item of box by (dx, dy) and appends it to out.
void PlaceItems(const std::vector<DrawItem>& items, double dx, double dy, std::vector<DrawItem>& out);

}  // namespace vek::view
