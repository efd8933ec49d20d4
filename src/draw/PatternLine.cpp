/*
 * Splits a line into the dashes of a repeating pattern. Axis-parallel lines walk their single
 * coordinate with WalkAxis. Oblique lines walk x, each length shortened by the cosine of the
 * slope, with y taken on the line through both ends. Either walk closes with a final dash up to
 * the far end when the last piece was a gap.
 */
#include "draw/PatternLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vek {

namespace {

// Walks one axis from c to e; addDash(from, to) receives each dash.
template <typename AddDash>
void WalkAxis(std::int64_t c, std::int64_t e, const int* lengths, int count, AddDash addDash) {
  // False at the start, so a line shorter than its first piece becomes one dash from c to e.
  bool dash = true;
  bool lastWasDash = false;
  for (int index = 0;; index = (index + 1) % count) {
    const std::int64_t step = std::max<std::int64_t>(1, lengths[index]);
    // A piece reaching e is not laid: with lengths {5, 3} and 0..12 we get dash 0–5, gap 5–8, then
    // 8+5 ≥ 12 stops, so the closing dash is 8–12.
    if (c + step >= e) break;
    if (dash) addDash(c, c + step);
    lastWasDash = dash;
    dash = !dash;
    c += step;
  }
  if (!lastWasDash) addDash(c, e);
}

int ToInt(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

std::vector<FigureSegment> PatternLineDashes(int x1, int y1, int x2, int y2, const int* lengths, int count) {
  std::vector<FigureSegment> dashes;
  if (lengths == nullptr || count < 1) {
    dashes.push_back({{x1, y1}, {x2, y2}});
    return dashes;
  }
  if (x1 == x2) {
    WalkAxis(std::min(y1, y2), std::max(y1, y2), lengths, count, [&](std::int64_t from, std::int64_t to) {
      dashes.push_back({{x1, static_cast<int>(from)}, {x1, static_cast<int>(to)}});
    });
    return dashes;
  }
  if (y1 == y2) {
    WalkAxis(std::min(x1, x2), std::max(x1, x2), lengths, count, [&](std::int64_t from, std::int64_t to) {
      dashes.push_back({{static_cast<int>(from), y1}, {static_cast<int>(to), y1}});
    });
    return dashes;
  }

  // dx is non-zero here because x1 = x2 returned above; m is the slope and k the y-intercept.
  const double dx = static_cast<double>(x1) - x2;
  const double m = (static_cast<double>(y1) - y2) / dx;
  const double k = (static_cast<double>(x1) * y2 - static_cast<double>(y1) * x2) / dx;
  const double cosA = std::cos(std::atan(m));
  auto yAt = [&](double x) { return ToInt(x * m + k); };
  std::int64_t c = std::min(x1, x2);
  const std::int64_t e = std::max(x1, x2);
  bool dash = true;
  bool lastWasDash = false;
  for (int index = 0;; index = (index + 1) % count) {
    const double piece = lengths[index] * cosA;
    const std::int64_t covered = ToInt(piece);
    // A steep line can truncate a piece to 0 pixels in x; the step of 1 keeps the walk moving.
    const std::int64_t step = std::max<std::int64_t>(1, covered);
    if (c + step >= e) break;
    if (dash) {
      // The end's y uses the untruncated piece, so it follows the exact length along the line.
      const double endX = covered >= 1 ? static_cast<double>(c) + piece : static_cast<double>(c + step);
      dashes.push_back({{static_cast<int>(c), yAt(static_cast<double>(c))}, {static_cast<int>(c + step), yAt(endX)}});
    }
    lastWasDash = dash;
    dash = !dash;
    c += step;
  }
  if (!lastWasDash)
    dashes.push_back({{static_cast<int>(c), yAt(static_cast<double>(c))}, {static_cast<int>(e), yAt(static_cast<double>(e))}});
  return dashes;
}

}  // namespace vek
