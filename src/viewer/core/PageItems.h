// What a laid-out page holds: positioned drawing items in points, y downward from the
// paper's top-left corner.  The renderers (screen, printer, PDF) only paint these.
#pragma once

#include <string>
#include <vector>

#include "viewer/core/TextMetrics.h"

namespace vek::view {

struct PointF {
  double x = 0, y = 0;
};

enum class ItemKind {
  Text,         // text at (x, y = baseline); grid: characters on the half-width grid
  Line,         // from (x, y) to (x + w, y + h)
  Polyline,     // points
  Rect,         // frame (x, y, w, h)
  Ellipse,      // in the rectangle (x, y, w, h)
  Figure,       // figure file `text` fitted into (x, y, w, h)
  Placeholder,  // framed box naming a missing figure `text`
};

struct DrawItem {
  ItemKind kind = ItemKind::Text;
  double x = 0, y = 0, w = 0, h = 0;
  FontSpec font;
  std::string text;
  bool grid = true;        // Text: half-width characters half an em apart, full-width an em
  bool wordLine = false;   // Text: a whole text line of one word (set from its first cell, PlaceOnGrid)
  bool strike = false;
  bool underline = false;
  bool dashed = false;
  double lineWidth = 0.5;  // points
  std::vector<PointF> points;
  // Where the item comes from, for checks of the laid-out pages: the index of its markup
  // block (-1: the page's own, the page number) and, in a table, its row (-1: the caption or
  // not a table).
  int block = -1;
  int row = -1;
};

// A line item from (x1, y1) to (x2, y2) of the given width in points.
inline DrawItem LineItem(double x1, double y1, double x2, double y2, double width) {
  DrawItem d;
  d.kind = ItemKind::Line;
  d.x = x1;
  d.y = y1;
  d.w = x2 - x1;
  d.h = y2 - y1;
  d.lineWidth = width;
  return d;
}

struct Page {
  double width = 0, height = 0;  // points
  bool landscape = false;
  int number = 0;                // 1-based
  std::vector<DrawItem> items;
};

struct ContentsEntry {
  int level = 1;
  std::string text;  // heading text with inline markup
  int page = 0;      // number of the page the heading stands on
};

}  // namespace vek::view
