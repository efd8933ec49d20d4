/*
 * Reads a DXF drawing as plain code/value group pairs, keeps the header's $EXTMIN/$EXTMAX, and
 * turns the ENTITIES section into text boxes and straight segments, with circles and arcs as
 * chords and polylines as edges. ReadFigureDrawing fills the FigureDrawing that both
 * CheckFigureLabels and FittedExtentsFault work on. CheckFigureLabels tests each text against the
 * other texts, against the segments and against the extents. CheckFigureFolder runs that check
 * over a folder's .dxf files, and DescribeFindings turns the findings into a failure message.
 */
#include "report/figures/FigureLabelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "draw/DxfWriter.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "report/figures/FigureCommon.h"

namespace vek::test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Strips spaces, tabs and carriage returns at both ends only; an all-blank string gives "".
std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\r' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\r' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// The file as (code, value) pairs.
std::vector<std::pair<int, std::string>> Groups(const std::string& bytes) {
  // Lines are read two at a time. A trailing odd line is dropped, and a blank code line ends the
  // parse there.
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream in(bytes);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    const std::string c = Trim(code);
    if (c.empty()) break;
    // The value keeps its leading spaces and loses only a trailing CR, so text values reach the
    // reader as written; atoi turns a non-numeric code into 0, which the reader takes as an entity
    // start.
    std::string v = value;
    if (!v.empty() && v.back() == '\r') v.pop_back();
    groups.emplace_back(std::atoi(c.c_str()), v);
  }
  return groups;
}

// No end check: an unparsable value reads as 0.
double Number(const std::string& s) { return std::strtod(Trim(s).c_str(), nullptr); }

void AddChords(FigureDrawing& d, double cx, double cy, double r, double from, double to, const std::string& lt) {
  // Degrees, counterclockwise; the span is brought into (0, 360], so from 350 to 10 gives 20 and
  // equal angles give a full circle.
  double span = to - from;
  while (span <= 0) span += 360;
  // One chord per started 15 degrees, never fewer than two: a 20-degree arc gets 2 chords, a full
  // circle 24.
  const int n = std::max(2, static_cast<int>(std::ceil(span / 15)));
  double px = cx + r * std::cos(from * kPi / 180), py = cy + r * std::sin(from * kPi / 180);
  for (int i = 1; i <= n; ++i) {
    const double a = (from + span * i / n) * kPi / 180;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    d.segments.push_back({px, py, x, y, lt});
    px = x, py = y;
  }
}

// Whether the segment has a part strictly inside the box (Liang-Barsky clipping).
bool SegmentInBox(const FigureSegment& s, const double box[4]) {
  // Liang-Barsky with t running 0..1 along the segment; the four p/q pairs are the left, right,
  // bottom and top edges of the box.
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - box[0], box[2] - s.x1, s.y1 - box[1], box[3] - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // A segment parallel to an edge and on or beyond it never enters, so a line lying exactly on
      // the box's border does not count.
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
  }
  // Requiring a positive clipped length rejects a segment that only touches the box at a point.
  return t1 - t0 > 1e-9;
}

// Whether lines run along both long sides of a text's box, each within kSqueezeGap of it and
// along at least half of the text: the text stands wedged in a gap no wider than itself (a
// name in a slab as thick as its letters), on the lines to the eye.
bool SqueezedBetweenLines(const FigureText& t, const std::vector<FigureSegment>& segments) {
  // Only an angle of exactly 90 degrees swaps the axes; any other angle is measured as a level
  // text.
  const bool turned = std::fabs(t.angle - 90) < 1e-6;
  const double along0 = turned ? t.box[1] : t.box[0], along1 = turned ? t.box[3] : t.box[2];
  const double across0 = turned ? t.box[0] : t.box[1], across1 = turned ? t.box[2] : t.box[3];
  bool low = false, high = false;
  for (const FigureSegment& s : segments) {
    const double a0 = turned ? s.y1 : s.x1, a1 = turned ? s.y2 : s.x2;
    const double c0 = turned ? s.x1 : s.y1, c1 = turned ? s.x2 : s.y2;
    if (std::fabs(c1 - c0) > 1e-6) continue;  // only lines along the text
    // Length of the segment inside the text's span: a text along 0..20 and a line along 5..30
    // share 15, which is at least half of 20, so the line counts.
    const double covered = std::min(along1, std::max(a0, a1)) - std::max(along0, std::min(a0, a1));
    if (covered < (along1 - along0) / 2) continue;
    // A side line may sit up to kLabelTolerance inside the box or up to kSqueezeGap outside it.
    low = low || (c0 <= across0 + kLabelTolerance && c0 >= across0 - kSqueezeGap);
    high = high || (c0 >= across1 - kLabelTolerance && c0 <= across1 + kSqueezeGap);
  }
  return low && high;
}

std::string Round(double v) {
  std::ostringstream o;
  o << std::lround(v);
  return o.str();
}

std::string DescribeSegment(const FigureSegment& s) {
  return Round(s.x1) + "," + Round(s.y1) + "-" + Round(s.x2) + "," + Round(s.y2);
}

std::string FileName(const std::string& path) {
  // Only '/' is taken as a folder separator.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ReadFigureDrawing(const std::string& path, FigureDrawing& d) {
  std::string bytes;
  if (!ReadFile(path, bytes)) return false;
  // The drawing is reset only after a successful read, so a failed read leaves d as it was.
  d = FigureDrawing();
  const auto groups = Groups(bytes);
  bool inEntities = false;
  std::string kind, lineType;
  std::vector<std::pair<double, double>> vertices;
  bool closed = false;
  std::string polyLineType;
  // Every slot goes back to 0 at each code 0, so a group an entity lacks reads as 0.
  double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // 10 20 11 21 40 50 51 72 (x, y, x2, y2, r/h, a1, a2, justify)
  std::string text;
  // Called at every code 0 with the previous entity's groups, and once more after the loop for an
  // entity that no ENDSEC closes.
  auto finish = [&]() {
    if (kind == "LINE") {
      d.segments.push_back({v[0], v[1], v[2], v[3], lineType});
    } else if (kind == "CIRCLE") {
      AddChords(d, v[0], v[1], v[4], 0, 360, lineType);
    } else if (kind == "ARC") {
      AddChords(d, v[0], v[1], v[4], v[5], v[6], lineType);
    } else if (kind == "VERTEX") {
      vertices.emplace_back(v[0], v[1]);
    } else if (kind == "SEQEND") {
      for (std::size_t i = 1; i < vertices.size(); ++i)
        d.segments.push_back({vertices[i - 1].first, vertices[i - 1].second, vertices[i].first, vertices[i].second,
                              polyLineType});
      // The closing edge needs more than two vertices, so a two-point closed polyline does not
      // draw its edge twice.
      if (closed && vertices.size() > 2)
        d.segments.push_back({vertices.back().first, vertices.back().second, vertices.front().first,
                              vertices.front().second, polyLineType});
      vertices.clear();
    } else if (kind == "TEXT" && !text.empty()) {
      FigureText t;
      t.text = text;
      t.x = v[0], t.y = v[1], t.height = v[4], t.angle = v[5];
      // Width is the writer's cell count times the height: four cells at height 3.5 give 14.
      const double w = CDxfWriter::TextWidth(text) * t.height;
      // A centred (72 = 1) or right-aligned (72 = 2) text is set by its alignment point: its
      // box is centred on that point or ends at it, whatever the insertion point says.
      const double share = v[7] == 1 ? 0.5 : v[7] == 2 ? 1.0 : 0.0;
      if (share > 0) {
        const bool turned = std::fabs(t.angle - 90) < 1e-6;
        // A turned text runs along y, so its alignment point shifts in y instead of x.
        t.x = turned ? v[2] : v[2] - share * w;
        t.y = turned ? v[3] - share * w : v[3];
      }
      // Turned glyphs lie on the -x side: a turned text at (10, 20) with w 14 and height 3.5 gets
      // the box 6.5, 20, 10, 34.
      if (std::fabs(t.angle - 90) < 1e-6) {
        t.box[0] = t.x - t.height, t.box[1] = t.y, t.box[2] = t.x, t.box[3] = t.y + w;
      } else {
        t.box[0] = t.x, t.box[1] = t.y, t.box[2] = t.x + w, t.box[3] = t.y + t.height;
      }
      d.texts.push_back(t);
    }
  };
  std::string variable;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int code = groups[i].first;
    const std::string& value = groups[i].second;
    if (!inEntities) {
      // Code 9 names a header variable, and the 10/20 groups after it fill extents slots 0..3 as
      // min x, min y, max x, max y; one such group is enough to set hasExtents.
      if (code == 9) variable = Trim(value);
      if ((variable == "$EXTMIN" || variable == "$EXTMAX") && (code == 10 || code == 20)) {
        const int k = (variable == "$EXTMIN" ? 0 : 2) + (code == 20 ? 1 : 0);
        d.extents[k] = Number(value);
        d.hasExtents = true;
      }
      // Everything before the ENTITIES section is only searched for the extents.
      if (code == 2 && Trim(value) == "ENTITIES") inEntities = true;
      continue;
    }
    if (code == 0) {
      finish();
      kind = Trim(value);
      // At ENDSEC the loop stops, and the last finish then sees the kind "ENDSEC" and adds
      // nothing.
      if (kind == "ENDSEC") break;
      // closed is reset only by a new POLYLINE, so the flag survives its VERTEX entities until
      // SEQEND.
      if (kind == "POLYLINE") closed = false;
      lineType.clear();
      text.clear();
      std::fill(std::begin(v), std::end(v), 0.0);
      continue;
    }
    switch (code) {
      case 6: lineType = Trim(value); if (kind == "POLYLINE") polyLineType = lineType; break;
      case 10: v[0] = Number(value); break;
      case 20: v[1] = Number(value); break;
      case 11: v[2] = Number(value); break;
      case 21: v[3] = Number(value); break;
      case 40: v[4] = Number(value); break;
      case 50: v[5] = Number(value); break;
      case 51: v[6] = Number(value); break;
      case 72: if (kind == "TEXT") v[7] = Number(value); break;
      // Bit 1 of group 70 marks a closed polyline.
      case 70: if (kind == "POLYLINE") closed = (std::atoi(value.c_str()) & 1) != 0; break;
      case 1: text = value; break;
      default: break;
    }
  }
  finish();
  return true;
}

std::vector<FigureFinding> CheckFigureLabels(const std::string& path) {
  std::vector<FigureFinding> findings;
  const std::string name = FileName(path);
  FigureDrawing d;
  if (!ReadFigureDrawing(path, d)) {
    // A file that cannot be read yields this single finding and nothing else.
    findings.push_back({name, "unreadable", "", ""});
    return findings;
  }
  const double tol = kLabelTolerance;
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const FigureText& a = d.texts[i];
    const std::string textA = Cp932ToUtf8(a.text);
    // Each pair of texts is compared once, starting after i.
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      const FigureText& b = d.texts[j];
      const double ox = std::min(a.box[2], b.box[2]) - std::max(a.box[0], b.box[0]);
      const double oy = std::min(a.box[3], b.box[3]) - std::max(a.box[1], b.box[1]);
      // Boxes must overlap by more than the tolerance in both directions, so texts that only touch
      // or graze each other pass.
      if (ox > tol && oy > tol) findings.push_back({name, "text over text", textA, Cp932ToUtf8(b.text)});
    }
    // The shrunk box keeps a line lying within the tolerance of the text's edge from counting as
    // crossing it.
    const double inner[4] = {a.box[0] + tol, a.box[1] + tol, a.box[2] - tol, a.box[3] - tol};
    bool over = false;
    for (const FigureSegment& s : d.segments) {
      if (!SegmentInBox(s, inner)) continue;
      findings.push_back({name, "text over line", textA, DescribeSegment(s)});
      over = true;
      break;  // one line is enough to name the text
    }
    // The squeeze test runs only for texts that no line crosses, so one text gets at most one of
    // these two findings.
    if (!over && SqueezedBetweenLines(a, d.segments))
      findings.push_back({name, "text squeezed between lines", textA, ""});
    if (d.hasExtents && (a.box[0] < d.extents[0] - tol || a.box[1] < d.extents[1] - tol ||
                         a.box[2] > d.extents[2] + tol || a.box[3] > d.extents[3] + tol))
      findings.push_back({name, "outside extents", textA, ""});
  }
  if (d.hasExtents) {
    for (const FigureSegment& s : d.segments) {
      const double xs[2] = {s.x1, s.x2}, ys[2] = {s.y1, s.y2};
      bool out = false;
      for (int k = 0; k < 2; ++k)
        out = out || xs[k] < d.extents[0] - tol || xs[k] > d.extents[2] + tol || ys[k] < d.extents[1] - tol ||
              ys[k] > d.extents[3] + tol;
      // Only the first segment beyond the extents is reported for each file.
      if (out) {
        findings.push_back({name, "outside extents", "", DescribeSegment(s)});
        break;
      }
    }
  }
  return findings;
}

std::vector<FigureFinding> CheckFigureFolder(const std::string& folder) {
  std::vector<FigureFinding> all;
  for (const std::string& file : ListFolder(folder, "*.dxf")) {
    std::string path = folder;
    // Adds a '/' between folder and file unless the folder is empty or already ends with one.
    if (!path.empty() && path.back() != '/') path += '/';
    const auto found = CheckFigureLabels(path + file);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

std::string DescribeFindings(const std::vector<FigureFinding>& findings) {
  std::string out;
  for (const FigureFinding& f : findings) {
    out += f.figure + ": " + f.kind;
    if (!f.text.empty()) out += " \"" + f.text + "\"";
    // Example line: "a.dxf: text over text "A" and "B""; for other kinds the segment text is
    // appended unquoted.
    if (!f.other.empty()) out += (f.kind == "text over text" ? " and \"" + f.other + "\"" : " " + f.other);
    out += "\n";
  }
  return out;
}

}  // namespace vek::test

namespace vek::test {

std::string FittedExtentsFault(const std::string& path, double& height) {
  // height is 0 for every early return, so a caller sees 0 when there are no extents to measure.
  height = 0;
  FigureDrawing d;
  if (!ReadFigureDrawing(path, d)) return "cannot be read";
  if (!d.hasExtents) return "no extents";
  height = d.extents[3] - d.extents[1];
  std::ostringstream fault;
  // The x extents must equal 0 and kFigureAreaWidth exactly; there is no tolerance here.
  if (d.extents[0] != 0 || d.extents[2] != kFigureAreaWidth)
    fault << "x extents " << d.extents[0] << " .. " << d.extents[2] << "; ";
  // With no lines and no texts these limits stay at ±1e9, and both height checks below fail.
  double low = 1e9, high = -1e9;
  for (const FigureSegment& g : d.segments) low = std::min({low, g.y1, g.y2}), high = std::max({high, g.y1, g.y2});
  for (const FigureText& t : d.texts) low = std::min(low, t.box[1]), high = std::max(high, t.box[3]);
  // A drawing that reaches within the margin of an area bottom at 0 may keep a smaller bottom gap;
  // any other bottom gap must equal kFittedMargin to within 1 unit.
  const bool atBottom = d.extents[1] == 0 && low - d.extents[1] < kFittedMargin;
  if (!atBottom && std::fabs(low - d.extents[1] - kFittedMargin) > 1.0)
    fault << "below the drawing " << low - d.extents[1] << "; ";
  // The gap above the highest line or text must lie between -1 and kFittedMargin + 1.
  if (d.extents[3] - high < -1.0 || d.extents[3] - high > kFittedMargin + 1.0)
    fault << "above the drawing " << d.extents[3] - high << "; ";
  return fault.str();
}

}  // namespace vek::test
