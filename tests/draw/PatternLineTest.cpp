// Dashes of pattern lines, laid out by hand: a piece is laid while it ends before the far
// end, and the rest is a final dash when the last piece was a gap.
#include <gtest/gtest.h>

#include <vector>

#include "draw/PatternLine.h"

using namespace vek;
using Dashes = std::vector<FigureSegment>;

TEST(PatternLine, HorizontalAndVertical) {
  const int pattern[2] = {30, 10};
  // 0-30 dash, 30-40 gap, 40-70 dash, 70-80 gap, then 80 + 30 passes 100: final dash 80-100
  const Dashes horizontal = {{{0, 5}, {30, 5}}, {{40, 5}, {70, 5}}, {{80, 5}, {100, 5}}};
  EXPECT_EQ(PatternLineDashes(0, 5, 100, 5, pattern, 2), horizontal);
  EXPECT_EQ(PatternLineDashes(100, 5, 0, 5, pattern, 2), horizontal);  // runs from the smaller x
  const int even[1] = {20};
  // 0-20 dash, 20-40 gap, 60 passes 50: final dash 40-50
  EXPECT_EQ(PatternLineDashes(7, 50, 7, 0, even, 1), (Dashes{{{7, 0}, {7, 20}}, {{7, 40}, {7, 50}}}));
}

// The list starts again at its first length, while dash and gap keep alternating.
TEST(PatternLine, OddPatternCycles) {
  const int pattern[3] = {10, 5, 3};
  // dash 0-10, gap 10-15, dash 15-18, gap 18-28, dash 28-33, gap 33-36; 36 + 10 >= 40:
  // final dash 36-40
  EXPECT_EQ(PatternLineDashes(0, 0, 40, 0, pattern, 3),
            (Dashes{{{0, 0}, {10, 0}}, {{15, 0}, {18, 0}}, {{28, 0}, {33, 0}}, {{36, 0}, {40, 0}}}));
}

TEST(PatternLine, FirstLengthLongerThanTheLineIsSolid) {
  const int pattern[2] = {200, 10};
  EXPECT_EQ(PatternLineDashes(3, 0, 3, 100, pattern, 2), (Dashes{{{3, 0}, {3, 100}}}));
  EXPECT_EQ(PatternLineDashes(0, 0, 80, 60, pattern, 2), (Dashes{{{0, 0}, {80, 60}}}));
}

// Slope 0.75, cos a = 0.8: 51 covers trunc(40.8) = 40 in x, 26 covers 20.  Dash 0-40 ending
// at y trunc(40.8 x 0.75) = 30, gap 40-60, then 60 + 40 passes 80: final dash 60-80.
TEST(PatternLine, Oblique) {
  const int pattern[2] = {51, 26};
  EXPECT_EQ(PatternLineDashes(0, 0, 80, 60, pattern, 2), (Dashes{{{0, 0}, {40, 30}}, {{60, 45}, {80, 60}}}));
}

// A zero length in the pattern used to stall the walk: every piece now advances one pixel.
TEST(PatternLine, ZeroLengthAdvancesOnePixel) {
  const int zero[1] = {0};
  EXPECT_EQ(PatternLineDashes(0, 0, 10, 0, zero, 1),
            (Dashes{{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, {{4, 0}, {5, 0}}, {{6, 0}, {7, 0}}, {{8, 0}, {9, 0}}}));
  const int negative[2] = {-5, 0};
  EXPECT_EQ(PatternLineDashes(0, 0, 0, 4, negative, 2), (Dashes{{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}}));
}

// A steep line whose pieces cover less than one pixel in x used to loop for ever.  Slope 25:
// 10 x cos a = 0.39, so each piece covers one pixel: dash 0-1, gap 1-2, dash 2-3, and the
// next piece would reach 4.
TEST(PatternLine, SteepLineAdvancesOnePixel) {
  const int pattern[2] = {10, 10};
  EXPECT_EQ(PatternLineDashes(0, 0, 4, 100, pattern, 2), (Dashes{{{0, 0}, {1, 25}}, {{2, 50}, {3, 75}}}));
}

TEST(PatternLine, WithoutAPatternTheLineIsSolid) {
  const int pattern[1] = {10};
  EXPECT_EQ(PatternLineDashes(1, 2, 30, 40, nullptr, 2), (Dashes{{{1, 2}, {30, 40}}}));
  EXPECT_EQ(PatternLineDashes(1, 2, 30, 40, pattern, 0), (Dashes{{{1, 2}, {30, 40}}}));
}
