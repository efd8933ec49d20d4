// The straight lines and arrowheads of a recording device context, for the figure tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/RecordingDC.h"

namespace vek::test {

struct Segment {
  Point a, b;
};

// Each MoveTo followed by its LineTo (a LineTo after a LineTo starts at the last end).
inline std::vector<Segment> Segments(const RecordingDC& dc) {
  std::vector<Segment> out;
  Point at{};
  for (const std::string& e : dc.Entries()) {
    int x = 0, y = 0;
    if (std::sscanf(e.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
      at = {x, y};
    } else if (std::sscanf(e.c_str(), "LineTo(%d,%d)", &x, &y) == 2) {
      out.push_back({at, {x, y}});
      at = {x, y};
    }
  }
  return out;
}

// A segment from p to q, either way round.
inline bool HasLine(const std::vector<Segment>& s, Point p, Point q) {
  for (const Segment& g : s)
    if ((g.a == p && g.b == q) || (g.a == q && g.b == p)) return true;
  return false;
}

// Arrowhead tips (the middle point of each three-point polyline).
inline std::vector<Point> ArrowTips(const RecordingDC& dc) {
  std::vector<Point> out;
  for (const std::string& e : dc.Entries()) {
    int x0, y0, x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "Polyline(%d,%d %d,%d %d,%d)", &x0, &y0, &x1, &y1, &x2, &y2) == 6)
      out.push_back({x1, y1});
  }
  return out;
}

}  // namespace vek::test
