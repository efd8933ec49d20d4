/*
 * Builds a DXF drawing as text in memory and writes it to a file. Each Add* call appends its
 * entity's group pairs to entities_, on layer 0 with the current line type and colour, and widens
 * the entity bounds through Include. AddExtentPoint sets separate extents. FileText assembles the
 * header from the union of the extents and the entity bounds, then writes the LTYPE, LAYER and
 * STYLE tables and copies the stored entities. Save writes that text through WriteFileSafely. Text
 * is sanitised byte by byte for the CP932 code page the header declares.
 */
#include "draw/DxfDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace vek {

namespace {

// The LTYPE table: name, description and dash pattern (drawing units; a negative element is
// a gap).  Patterns are sized for figures of about 1500 x 1100 units.
struct LineTypeDef {
  int number;
  const char* name;
  const char* description;
  // Number of dash elements used, 0 to 4; the LTYPE entry writes exactly this many 49 groups.
  int count;
  double elements[4];
};

// The first entry is the fallback of LineTypeName; the table's size is written as the LTYPE count.
constexpr LineTypeDef kLineTypes[] = {
    {0, "CONTINUOUS", "Solid line", 0, {0, 0, 0, 0}},
    {kLineTypeAxis, "AXIS", "Axis __ . __ . __", 4, {30, -8, 4, -8}},
    {kLineTypeDashed, "DASHED", "Dashed __ __ __", 2, {20, -10, 0, 0}},
    {kLineTypeAuxiliary, "AUXILIARY", "Auxiliary _ _ _ _", 2, {8, -8, 0, 0}},
};

// The second byte of a two-byte CP932 character.
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// 1 when the two bytes form a character that CP932 assigns.
bool IsAssignedPair(unsigned char lead, unsigned char trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  // The pair is decoded on its own, so the result depends only on these two bytes.
  const std::u16string decoded = Cp932ToUtf16(std::string_view(pair, 2));
  // Assigned means exactly one UTF-16 unit that is not the replacement character.
  return decoded.size() == 1 && decoded[0] != u'\uFFFD';
}

double PatternLength(const LineTypeDef& def) {
  double total = 0;
  // Example: AXIS gives 30 + 8 + 4 + 8 = 50, the total pattern length written as group 40.
  for (int i = 0; i < def.count; ++i) total += std::fabs(def.elements[i]);
  return total;
}

}  // namespace

const char* LineTypeName(int n) {
  for (const LineTypeDef& def : kLineTypes)
    if (def.number == n) return def.name;
  // An unknown number falls back to CONTINUOUS.
  return kLineTypes[0].name;
}

void AppendDxfGroup(std::string& out, int code, std::string_view value) {
  char buffer[16];
  // "%3d" right-aligns the code in three columns, so 8 becomes "  8" and 100 stays "100"; both
  // lines end in CRLF.
  int len = std::snprintf(buffer, sizeof buffer, "%3d", code);
  // max keeps a negative snprintf result from becoming a huge length.
  out.append(buffer, static_cast<std::size_t>(std::max(len, 0)));
  out.append("\r\n");
  out.append(value);
  out.append("\r\n");
}

std::string DxfReal(double value) {
  char buffer[64];
  // Infinity and NaN are written as 0.0.
  if (!std::isfinite(value)) value = 0.0;
  // Whole values under 1e15 go through int64, which keeps the cast in range: 12 becomes "12.0".
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    (void)ec;
    return std::string(buffer, end) + ".0";
  }
  // Other values get six decimals with trailing zeros cut: 0.25 gives "0.250000", then "0.25".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  (void)ec;
  std::string text(buffer, end);
  while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

DxfDocument::DxfDocument() = default;

void DxfDocument::AddExtentPoint(double x, double y) {
  // The first point sets both bounds; later points only widen them.
  if (!hasExtents_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    hasExtents_ = true;
    return;
  }
  minX_ = std::min(minX_, x);
  minY_ = std::min(minY_, y);
  maxX_ = std::max(maxX_, x);
  maxY_ = std::max(maxY_, y);
}

void DxfDocument::Group(int code, std::string_view value) { AppendDxfGroup(entities_, code, value); }

void DxfDocument::Group(int code, double value) { AppendDxfGroup(entities_, code, DxfReal(value)); }

void DxfDocument::BeginEntity(const char* kind) {
  // Every entity starts with its type, layer 0, the name of the current line type and the current
  // colour.
  Group(0, kind);
  Group(8, "0");
  Group(6, LineTypeName(lineType_));
  Group(62, std::to_string(color_));
}

void DxfDocument::Include(double x, double y) {
  // Non-finite points are skipped, so they never reach the extents.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!hasEntities_) {
    entityMinX_ = entityMaxX_ = x;
    entityMinY_ = entityMaxY_ = y;
    hasEntities_ = true;
    return;
  }
  entityMinX_ = std::min(entityMinX_, x);
  entityMinY_ = std::min(entityMinY_, y);
  entityMaxX_ = std::max(entityMaxX_, x);
  entityMaxY_ = std::max(entityMaxY_, y);
}

void DxfDocument::AddLine(double x1, double y1, double x2, double y2) {
  Include(x1, y1);
  Include(x2, y2);
  BeginEntity("LINE");
  Group(10, x1);
  Group(20, y1);
  Group(30, 0.0);
  Group(11, x2);
  Group(21, y2);
  Group(31, 0.0);
}

void DxfDocument::AddPolyline(const double* xs, const double* ys, int n, bool closed) {
  // With no points or a null array, nothing is written and the bounds stay as they were.
  if (n < 1 || xs == nullptr || ys == nullptr) return;
  for (int i = 0; i < n; ++i) Include(xs[i], ys[i]);
  BeginEntity("POLYLINE");
  // Group 66 says vertices follow, 70 sets the closed flag, and SEQEND ends the list.
  Group(66, "1");
  Group(10, 0.0);
  Group(20, 0.0);
  Group(30, 0.0);
  Group(70, closed ? "1" : "0");
  for (int i = 0; i < n; ++i) {
    Group(0, "VERTEX");
    Group(8, "0");
    Group(10, xs[i]);
    Group(20, ys[i]);
    Group(30, 0.0);
  }
  Group(0, "SEQEND");
  Group(8, "0");
}

void DxfDocument::AddCircle(double cx, double cy, double r) {
  // The circle's bounding square.
  Include(cx - r, cy - r);
  Include(cx + r, cy + r);
  BeginEntity("CIRCLE");
  Group(10, cx);
  Group(20, cy);
  Group(30, 0.0);
  Group(40, r);
}

void DxfDocument::AddArc(double cx, double cy, double r, double startDeg, double endDeg) {
  Include(cx - r, cy - r);  // the whole circle: enough for the extents
  Include(cx + r, cy + r);
  BeginEntity("ARC");
  Group(10, cx);
  Group(20, cy);
  Group(30, 0.0);
  Group(40, r);
  Group(50, startDeg);
  Group(51, endDeg);
}

void DxfDocument::AddText(double x, double y, std::string_view text, double height, double angleDeg) {
  // An empty text adds neither an entity nor bounds.
  if (text.empty()) return;
  std::string clean(text);
  int characters = 0;
  // characters counts each character once: a kept two-byte pair advances i twice but the counter
  // once.
  for (std::size_t i = 0; i < clean.size(); ++i, ++characters) {
    const auto c = static_cast<unsigned char>(clean[i]);
    if (IsLeadByte(c)) {
      const auto next = i + 1 < clean.size() ? static_cast<unsigned char>(clean[i + 1]) : 0;
      if (i + 1 >= clean.size() || next < 0x20 || next == 0x7F) {
        // A lead byte without its second byte (a text cut inside a character, or one before
        // a control character) would join with whatever follows, in some readers with the
        // line end: it becomes a space.
        clean[i] = ' ';
      } else if (IsTrailByte(next) && IsAssignedPair(c, next)) {
        // A valid pair is kept and its second byte is skipped.
        ++i;
      } else {
        // A lead byte whose second byte is no trail byte or names no character: "?", and
        // the second byte is looked at on its own.
        clean[i] = '?';
      }
    } else if (c < 0x20 || c == 0x7F) {
      // Control bytes become spaces, so they cannot break the group's line.
      clean[i] = ' ';
    } else if (c == 0x80 || c == 0xA0 || c >= 0xFD) {
      clean[i] = '?';  // no character of its own in CP932
    }
  }
  // Bounds of the text for the extents: each character one cell of the height.
  const double length = characters * height;
  const double rad = angleDeg * 3.14159265358979323846 / 180.0;
  const double ux = std::cos(rad), uy = std::sin(rad);
  // These are the four corners of the rotated text box; at 90 degrees they are (x, y), (x, y +
  // length), (x - height, y) and (x - height, y + length).
  Include(x, y);
  Include(x + length * ux, y + length * uy);
  Include(x - height * uy, y + height * ux);
  Include(x + length * ux - height * uy, y + length * uy + height * ux);
  BeginEntity("TEXT");
  Group(10, x);
  Group(20, y);
  Group(30, 0.0);
  Group(40, height);
  Group(1, clean);
  Group(50, angleDeg);
}

std::string DxfDocument::FileText() const {
  // The extents given, widened to the entities where they leave them.
  double minX = minX_, minY = minY_, maxX = maxX_, maxY = maxY_;
  // Entity bounds replace the extents when none were given, and otherwise only widen them.
  if (hasEntities_) {
    if (!hasExtents_) {
      minX = entityMinX_, minY = entityMinY_, maxX = entityMaxX_, maxY = entityMaxY_;
    } else {
      minX = std::min(minX, entityMinX_), minY = std::min(minY, entityMinY_);
      maxX = std::max(maxX, entityMaxX_), maxY = std::max(maxY, entityMaxY_);
    }
  }
  std::string out;
  auto group = [&out](int code, std::string_view value) { AppendDxfGroup(out, code, value); };
  // Writes x, y and optionally z under code, code + 10 and code + 20, for example 10, 20 and 30.
  auto point = [&](int code, double x, double y, bool withZ) {
    group(code, DxfReal(x));
    group(code + 10, DxfReal(y));
    if (withZ) group(code + 20, DxfReal(0.0));
  };

  // The header gives the version, the code page, and the same box as both extents and limits.
  group(0, "SECTION");
  group(2, "HEADER");
  group(9, "$ACADVER");
  group(1, "AC1009");
  group(9, "$DWGCODEPAGE");
  group(3, "ANSI_932");
  group(9, "$EXTMIN");
  point(10, minX, minY, true);
  group(9, "$EXTMAX");
  point(10, maxX, maxY, true);
  group(9, "$LIMMIN");
  point(10, minX, minY, false);
  group(9, "$LIMMAX");
  point(10, maxX, maxY, false);
  group(0, "ENDSEC");

  group(0, "SECTION");
  group(2, "TABLES");
  group(0, "TABLE");
  group(2, "LTYPE");
  // The count is the number of entries in kLineTypes.
  group(70, std::to_string(std::size(kLineTypes)));
  for (const LineTypeDef& def : kLineTypes) {
    group(0, "LTYPE");
    group(2, def.name);
    group(70, "0");
    group(3, def.description);
    group(72, "65");
    group(73, std::to_string(def.count));
    group(40, DxfReal(PatternLength(def)));
    for (int i = 0; i < def.count; ++i) group(49, DxfReal(def.elements[i]));
  }
  group(0, "ENDTAB");
  group(0, "TABLE");
  // A single layer, 0, with colour 7 and a continuous line, which every entity refers to.
  group(2, "LAYER");
  group(70, "1");
  group(0, "LAYER");
  group(2, "0");
  group(70, "0");
  group(62, "7");
  group(6, "CONTINUOUS");
  group(0, "ENDTAB");
  group(0, "TABLE");
  // One text style, STANDARD, with height 0.0 and width factor 1.0.
  group(2, "STYLE");
  group(70, "1");
  group(0, "STYLE");
  group(2, "STANDARD");
  group(70, "0");
  group(40, "0.0");
  group(41, "1.0");
  group(50, "0.0");
  group(71, "0");
  group(42, "25.0");
  group(3, "txt");
  group(4, "");
  group(0, "ENDTAB");
  group(0, "ENDSEC");

  group(0, "SECTION");
  group(2, "ENTITIES");
  // Entities appear in the order they were added.
  out.append(entities_);
  group(0, "ENDSEC");
  group(0, "EOF");
  return out;
}

bool DxfDocument::Save(std::string_view path, std::string* reason) const {
  // The whole text is rebuilt on each Save; when reason is non-null it gets the write's reason
  // whether the write succeeds or not.
  const SafeWriteResult written = WriteFileSafely(path, FileText());
  if (reason) *reason = written.Reason();
  return written.Ok();
}

}  // namespace vek
