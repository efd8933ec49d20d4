// The label check of the figures shown in dialogs: reads what a painter drew on a RecordingDC
// and lists texts over texts and texts over drawn lines, the same rule as the report
// figures' check (tests/report/figures/FigureLabelCheck.h).
//
// A text takes the box of RecordingDC's fixed metric (a single-byte character half the font
// height wide, a two-byte one the height), its top-left corner at the TextOut point, turned
// about it by the font's escapement (900: running upward, the box x .. x + h, y - w .. y).
// Lines are MoveTo/LineTo pairs, polyline and polygon edges, rectangle sides and ellipses as
// their bounding boxes' sides.  Two texts overlap when their boxes overlap by more than one
// pixel each way; a line crosses a text when it enters the box shrunk by one pixel.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {

struct ScreenText {
  std::string text;  // UTF-8
  int x0, y0, x1, y1;
  bool vertical = false;  // turned by 90 degrees, running upward
};
struct ScreenLine {
  int x1, y1, x2, y2;
};

inline bool ScreenSegmentEntersBox(const ScreenLine& s, double bx0, double by0, double bx1, double by1) {
  if (bx0 >= bx1 || by0 >= by1) return false;
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - bx0, bx1 - s.x1, s.y1 - by0, by1 - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return t1 - t0 > 1e-9;
}

// The texts and lines of one painting.
struct ScreenDrawing {
  std::vector<ScreenText> texts;
  std::vector<ScreenLine> lines;
};

inline ScreenDrawing ReadScreenDrawing(const RecordingDC& dc) {
  std::vector<ScreenText> texts;
  std::vector<ScreenLine> lines;
  int height = 0, escapement = 0, x = 0, y = 0;
  auto numbers = [](const std::string& s, std::size_t from, std::vector<int>& out) {
    out.clear();
    const char* p = s.c_str() + from;
    char* end = nullptr;
    while (*p && *p != ')') {
      const long v = std::strtol(p, &end, 10);
      if (end == p) {
        ++p;
        continue;
      }
      out.push_back(static_cast<int>(v));
      p = end;
    }
  };
  std::vector<int> v;
  for (const std::string& e : dc.Entries()) {
    if (e.rfind("SelectFont(", 0) == 0) {
      // SelectFont(face,height,escapement): the last two numbers.
      const std::size_t close = e.rfind(')');
      const std::size_t c2 = e.rfind(',', close);
      const std::size_t c1 = e.rfind(',', c2 - 1);
      height = std::abs(std::atoi(e.substr(c1 + 1, c2 - c1 - 1).c_str()));
      escapement = std::atoi(e.substr(c2 + 1, close - c2 - 1).c_str());
    } else if (e.rfind("MoveTo(", 0) == 0) {
      numbers(e, 7, v);
      if (v.size() >= 2) x = v[0], y = v[1];
    } else if (e.rfind("LineTo(", 0) == 0) {
      numbers(e, 7, v);
      if (v.size() >= 2) lines.push_back({x, y, v[0], v[1]}), x = v[0], y = v[1];
    } else if (e.rfind("Polyline(", 0) == 0 || e.rfind("Polygon(", 0) == 0) {
      const bool closed = e[4] == 'g';
      numbers(e, e.find('(') + 1, v);
      const std::size_t n = v.size() / 2;
      for (std::size_t i = 1; i < n; ++i) lines.push_back({v[2 * i - 2], v[2 * i - 1], v[2 * i], v[2 * i + 1]});
      if (closed && n > 2) lines.push_back({v[2 * n - 2], v[2 * n - 1], v[0], v[1]});
    } else if (e.rfind("Rectangle(", 0) == 0 || e.rfind("Ellipse(", 0) == 0) {
      numbers(e, e.find('(') + 1, v);
      if (v.size() >= 4) {
        lines.push_back({v[0], v[1], v[2], v[1]});
        lines.push_back({v[2], v[1], v[2], v[3]});
        lines.push_back({v[2], v[3], v[0], v[3]});
        lines.push_back({v[0], v[3], v[0], v[1]});
      }
    } else if (e.rfind("TextOut(", 0) == 0) {
      const std::size_t c1 = e.find(',', 8), c2 = e.find(',', c1 + 1);
      const int tx = std::atoi(e.substr(8, c1 - 8).c_str()), ty = std::atoi(e.substr(c1 + 1, c2 - c1 - 1).c_str());
      const std::string text = e.substr(c2 + 1, e.size() - c2 - 2);
      const Size size = FixedTextExtent(text, height);
      if (escapement == 900)
        texts.push_back({Cp932ToUtf8(text), tx, ty - size.cx, tx + size.cy, ty, true});
      else
        texts.push_back({Cp932ToUtf8(text), tx, ty, tx + size.cx, ty + size.cy, false});
    }
  }
  return {texts, lines};
}

// The findings of one painting, one line each: "text over text: a / b", "text over line: a".
inline std::vector<std::string> CheckScreenLabels(const RecordingDC& dc) {
  const ScreenDrawing drawing = ReadScreenDrawing(dc);
  const std::vector<ScreenText>& texts = drawing.texts;
  const std::vector<ScreenLine>& lines = drawing.lines;
  std::vector<std::string> findings;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ScreenText& a = texts[i];
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const ScreenText& b = texts[j];
      if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1)
        findings.push_back("text over text: " + a.text + " / " + b.text);
    }
    for (const ScreenLine& s : lines) {
      if (!ScreenSegmentEntersBox(s, a.x0 + 1, a.y0 + 1, a.x1 - 1, a.y1 - 1)) continue;
      char where[64];
      std::snprintf(where, sizeof where, " (%d,%d-%d,%d)", s.x1, s.y1, s.x2, s.y2);
      findings.push_back("text over line: " + a.text + where);
      break;
    }
  }
  return findings;
}

// Texts that run together: two texts written the same way on one line (sharing more than
// half their height across it) with less than `gap` pixels between them along it, so they
// read as one number ("300" beside "3000").  One finding per pair: "texts run together: a / b".
inline std::vector<std::string> CheckTextsApart(const RecordingDC& dc, int gap) {
  const std::vector<ScreenText> texts = ReadScreenDrawing(dc).texts;
  std::vector<std::string> findings;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const ScreenText& a = texts[i];
      const ScreenText& b = texts[j];
      if (a.vertical != b.vertical) continue;
      const int overlapX = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
      const int overlapY = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      const int across = a.vertical ? overlapX : overlapY, along = a.vertical ? overlapY : overlapX;
      const int line = a.vertical ? std::min(a.x1 - a.x0, b.x1 - b.x0) : std::min(a.y1 - a.y0, b.y1 - b.y0);
      if (2 * across > line && along > -gap) findings.push_back("texts run together: " + a.text + " / " + b.text);
    }
  return findings;
}

// Texts below the height `below` (y downward) that touch a line ahead of them: a line
// entering the text's box grown by `room` pixels at both ends along its writing direction
// (the extension lines of its interval).  One finding per text: "text touches line: a".
inline std::vector<std::string> CheckTextsKeepRoomAlong(const RecordingDC& dc, int room, int below) {
  const ScreenDrawing drawing = ReadScreenDrawing(dc);
  std::vector<std::string> findings;
  for (const ScreenText& t : drawing.texts) {
    if (t.y0 < below) continue;
    const int ax = t.vertical ? 0 : room, ay = t.vertical ? room : 0;
    for (const ScreenLine& s : drawing.lines) {
      if (!ScreenSegmentEntersBox(s, t.x0 - ax + 1, t.y0 - ay + 1, t.x1 + ax - 1, t.y1 + ay - 1)) continue;
      findings.push_back("text touches line: " + t.text);
      break;
    }
  }
  return findings;
}

// Texts reaching out of the area (left, top, right, bottom): the edge of the picture would
// cut them.  One finding per text: "text outside: a".
inline std::vector<std::string> CheckTextsInside(const RecordingDC& dc, int left, int top, int right, int bottom) {
  std::vector<std::string> findings;
  for (const ScreenText& t : ReadScreenDrawing(dc).texts)
    if (t.x0 < left || t.y0 < top || t.x1 > right || t.y1 > bottom) findings.push_back("text outside: " + t.text);
  return findings;
}

}  // namespace vek::test
