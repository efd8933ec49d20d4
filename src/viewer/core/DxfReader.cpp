/*
 * Reads the text form of a DXF drawing, a sequence of group-code and value line pairs, into lines,
 * circles, arcs, texts and polylines plus the drawing's extents. GroupReader hands out the pairs.
 * ReadDxf tracks the current section and the entity being read, fills the entity from the codes
 * that follow, and stores it when the next code-0 line starts something else. Extents come from
 * the header's $EXTMIN/$EXTMAX when these form a box with area, and otherwise from the entities'
 * points. TextStart places a justified text's start from its alignment point.
 */
#include "viewer/core/DxfReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vek::view {
namespace {

// The trailing '\r' is removed so that CRLF files read like LF ones.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

double Real(std::string_view s) {
  s = Trim(s);
  double v = 0;
  const char* b = s.data();
  // from_chars rejects a leading '+', so it is skipped here.
  if (!s.empty() && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), v, std::chars_format::general);
  // Unparsable, infinite or NaN values, and any above 1e12 in magnitude, read as 0; characters
  // after the number are not checked, so "12.5x" reads as 12.5.
  if (ec != std::errc() || !std::isfinite(v) || std::fabs(v) > 1e12) return 0;
  return v;
}

int Int(std::string_view s) {
  s = Trim(s);
  int v = 0;
  // On a parse failure, v keeps its 0.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

class GroupReader {
 public:
  explicit GroupReader(std::string_view bytes) : rest_(bytes) {}
  // Next group code and value; false at the end or at a code line that is not a number.
  bool Next(int& code, std::string_view& value) {
    std::string_view codeLine;
    // A code line at the very end with no value line after it ends the reading.
    if (!Line(codeLine) || !Line(value)) return false;
    codeLine = Trim(codeLine);
    auto [p, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
    // The whole code line must be a number; "10a" ends the reading just like the end of the data.
    if (ec != std::errc() || p != codeLine.data() + codeLine.size()) return false;
    value = Trim(value);
    return true;
  }

 private:
  bool Line(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t lf = rest_.find('\n');
    line = rest_.substr(0, lf);
    // The last line may lack a newline. After a final '\n' nothing remains, and the next call
    // returns false.
    rest_ = lf == std::string_view::npos ? std::string_view() : rest_.substr(lf + 1);
    return true;
  }
  std::string_view rest_;
};

void Extend(DxfDrawing& d, double x, double y, bool& any, double& x0, double& y0, double& x1, double& y1) {
  (void)d;
  // The first point sets the whole box.
  if (!any) {
    x0 = x1 = x;
    y0 = y1 = y;
    any = true;
    return;
  }
  x0 = std::min(x0, x);
  y0 = std::min(y0, y);
  x1 = std::max(x1, x);
  y1 = std::max(y1, y);
}

}  // namespace

DxfDrawing ReadDxf(std::string_view bytes) {
  bool tooMany = false;
  // The largest size_t works as no limit.
  return ReadDxf(bytes, static_cast<std::size_t>(-1), tooMany);
}

DxfDrawing ReadDxf(std::string_view bytes, std::size_t maxEntities, bool& tooMany) {
  tooMany = false;
  DxfDrawing d;
  GroupReader r(bytes);
  int code = 0;
  std::string_view value;
  std::string section;
  std::string headerVar;
  bool haveMin = false, haveMax = false;

  DxfEntity cur;
  std::string curKind;  // entity being read ("" none)
  long poly = -1;  // index of the open POLYLINE collecting VERTEX entities
  double vx = 0, vy = 0;
  double lwx = 0;  // LWPOLYLINE pending x
  bool lwHaveX = false;

  auto finish = [&]() {
    if (curKind.empty()) return;
    // VERTEX and SEQEND never count toward the limit, and an LWPOLYLINE counts only if it got a
    // point.
    const bool adds = curKind == "LINE" || curKind == "CIRCLE" || curKind == "ARC" || curKind == "TEXT" ||
                      curKind == "POLYLINE" || (curKind == "LWPOLYLINE" && !cur.points.empty());
    // With maxEntities 2, the third stored entity sets tooMany; the loop then stops and the
    // drawing comes back empty.
    if (adds && d.entities.size() >= maxEntities) {
      tooMany = true;  // one more would pass maxEntities
      curKind.clear();
      return;
    }
    if (curKind == "LINE" || curKind == "CIRCLE" || curKind == "ARC" || curKind == "TEXT") {
      d.entities.push_back(cur);
    } else if (curKind == "POLYLINE") {
      d.entities.push_back(cur);
      // Following VERTEX entities append their points to this polyline until SEQEND or a new
      // section closes it.
      poly = static_cast<long>(d.entities.size()) - 1;
    } else if (curKind == "VERTEX") {
      if (poly >= 0) d.entities[poly].points.push_back({vx, vy});
    } else if (curKind == "SEQEND") {
      poly = -1;
    } else if (curKind == "LWPOLYLINE") {
      if (cur.points.size() > 0) d.entities.push_back(cur);
    }
    curKind.clear();
  };

  while (!tooMany && r.Next(code, value)) {
    if (code == 0) {
      finish();
      // Section markers reset the section name and close any open polyline.
      if (value == "SECTION" || value == "ENDSEC" || value == "EOF") {
        section.clear();
        poly = -1;
        if (value == "EOF") break;
        continue;
      }
      if (section == "ENTITIES" || section == "BLOCKS") {
        // Entities inside blocks are skipped: the figures use none.
        if (section != "ENTITIES") continue;
        cur = DxfEntity{};
        curKind = std::string(value);
        if (curKind == "LINE") {
          cur.kind = DxfKind::Line;
          cur.points.resize(2);
        } else if (curKind == "POLYLINE" || curKind == "LWPOLYLINE") {
          cur.kind = DxfKind::Polyline;
        } else if (curKind == "CIRCLE") {
          cur.kind = DxfKind::Circle;
          cur.points.resize(1);
        } else if (curKind == "ARC") {
          cur.kind = DxfKind::Arc;
          cur.points.resize(1);
        } else if (curKind == "TEXT") {
          cur.kind = DxfKind::Text;
          cur.points.resize(1);
        } else if (curKind == "VERTEX") {
          vx = vy = 0;
        } else if (curKind != "SEQEND") {
          poly = -1;
          curKind = "?";
        }
        lwHaveX = false;
      }
      continue;
    }
    // The code 2 after SECTION names the section.
    if (code == 2 && section.empty()) {
      section = std::string(value);
      continue;
    }
    if (section == "HEADER") {
      if (code == 9) {
        headerVar = std::string(value);
      } else if (code == 10 || code == 20) {
        double v = Real(value);
        if (headerVar == "$EXTMIN") {
          (code == 10 ? d.minX : d.minY) = v;
          haveMin = true;
        } else if (headerVar == "$EXTMAX") {
          (code == 10 ? d.maxX : d.maxY) = v;
          haveMax = true;
        }
      }
      continue;
    }
    if (section != "ENTITIES" || curKind.empty() || curKind == "?") continue;
    if (code == 6) {
      cur.lineType = std::string(value);
      continue;
    }
    if (code == 62) {
      cur.color = Int(value);
      continue;
    }
    if (curKind == "VERTEX") {
      if (code == 10) vx = Real(value);
      if (code == 20) vy = Real(value);
      continue;
    }
    if (curKind == "LWPOLYLINE") {
      // Points come as 10/20 pairs; a 20 with no 10 before it is dropped.
      if (code == 10) {
        lwx = Real(value);
        lwHaveX = true;
      } else if (code == 20 && lwHaveX) {
        cur.points.push_back({lwx, Real(value)});
        lwHaveX = false;
      } else if (code == 70) {
        cur.closed = (Int(value) & 1) != 0;
      }
      continue;
    }
    // For texts, 11/21 give the alignment point and 72 the justification, and these are caught
    // before the switch.
    if (cur.kind == DxfKind::Text && (code == 11 || code == 21 || code == 72)) {
      if (code == 72) cur.justify = Int(value);
      else (code == 11 ? cur.alignPoint.x : cur.alignPoint.y) = Real(value), cur.hasAlignPoint = true;
      continue;
    }
    // 10/20 set the first point (a line's start, or a circle's, arc's or text's position) and
    // 11/21 set a line's end; 40 is a text's height or an absolute radius, 50 a text's angle or an
    // arc's start, and 51 an arc's end.
    switch (code) {
      case 10: if (!cur.points.empty()) cur.points[0].x = Real(value); break;
      case 20: if (!cur.points.empty()) cur.points[0].y = Real(value); break;
      case 11: if (cur.points.size() > 1) cur.points[1].x = Real(value); break;
      case 21: if (cur.points.size() > 1) cur.points[1].y = Real(value); break;
      case 40:
        if (cur.kind == DxfKind::Text) cur.height = Real(value); else cur.radius = std::fabs(Real(value));
        break;
      case 50:
        if (cur.kind == DxfKind::Text) cur.angle = Real(value); else cur.start = Real(value);
        break;
      case 51: cur.end = Real(value); break;
      case 70: cur.closed = (Int(value) & 1) != 0; break;
      case 1: cur.text = std::string(value); break;
      default: break;
    }
  }
  finish();
  if (tooMany) return {};
  // A polyline without vertices draws nothing.
  d.entities.erase(std::remove_if(d.entities.begin(), d.entities.end(),
                                  [](const DxfEntity& e) { return e.points.empty(); }),
                   d.entities.end());

  // Header extents are used only if both corners were given and the box has area; for example, min
  // (0, 0) with max (100, 0) falls back to the points.
  if (haveMin && haveMax && d.maxX > d.minX && d.maxY > d.minY) {
    d.hasExtents = true;
  } else {
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const DxfEntity& e : d.entities) {
      // Circles and arcs add their full circle's box, so an arc's extents cover the whole circle.
      if (e.kind == DxfKind::Circle || e.kind == DxfKind::Arc) {
        const PointF c = e.points[0];
        Extend(d, c.x - e.radius, c.y - e.radius, any, x0, y0, x1, y1);
        Extend(d, c.x + e.radius, c.y + e.radius, any, x0, y0, x1, y1);
      } else {
        for (const PointF& p : e.points) Extend(d, p.x, p.y, any, x0, y0, x1, y1);
      }
    }
    // If every point lies on one horizontal or vertical line, hasExtents stays false.
    if (any && x1 > x0 && y1 > y0) {
      d.hasExtents = true;
      d.minX = x0;
      d.minY = y0;
      d.maxX = x1;
      d.maxY = y1;
    }
  }
  return d;
}

// Justify 1 or 4 steps back half the width and 2 the full width, along the text's angle from the
// alignment point; other values, or no alignment point, give the insertion point. Justify 2,
// alignment (100, 0), width 30 gives (70, 0) at angle 0 and (100, -30) at angle 90.
PointF TextStart(const DxfEntity& e, double width) {
  const PointF at = e.points.empty() ? PointF{} : e.points[0];
  const double share = e.justify == 1 || e.justify == 4 ? 0.5 : e.justify == 2 ? 1.0 : 0.0;
  if (share == 0.0 || !e.hasAlignPoint) return at;
  const double rad = e.angle * 3.14159265358979323846 / 180.0;
  return {e.alignPoint.x - share * width * std::cos(rad), e.alignPoint.y - share * width * std::sin(rad)};
}

}  // namespace vek::view
