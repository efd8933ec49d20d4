// The dashes of a line drawn with a dash pattern on a device (pixels, y downward), for the
// canvas's pattern lines.  The pattern lengths are taken in turn, starting again at the
// first after the last; the first length is a dash, then gap and dash alternate.
#pragma once

#include <vector>

#include "draw/AnnotationGeometry.h"

namespace vek {

struct FigureSegment {
  FigurePoint from;
  FigurePoint to;
  friend bool operator==(const FigureSegment&, const FigureSegment&) = default;
};

// The dashes of the line from (x1, y1) to (x2, y2), in drawing order.
//  - Vertical (x1 = x2, tested first) and horizontal lines run from the smaller to the larger
//    coordinate; a piece is laid while it ends before the far end; the rest of the line is a
//    final dash when the last piece laid was a gap or no piece was laid.
//  - Oblique lines run along x: a piece covers trunc(length x cos a) in x, a = atan(slope),
//    with y on the line through the two ends, truncated; the loop ends when a piece would
//    reach the far end.
// Every piece advances at least one pixel, so a zero or negative length in the pattern, or
// a piece of a steep line that truncates to 0, can never stall the walk.  Without a pattern
// (lengths null or count < 1) the line is one dash.
std::vector<FigureSegment> PatternLineDashes(int x1, int y1, int x2, int y2, const int* lengths, int count);

}  // namespace vek
