#include "draw/DxfDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"

namespace vek {

namespace {

// The LTYPE table: name, description and dash pattern (drawing units; a negative element is
// a gap).  Patterns are sized for figures of about 1500 x 1100 units.
struct LineTypeDef {
  int number;
  const char* name;
  const char* description;
  int count;
  double elements[4];
};

constexpr LineTypeDef kLineTypes[] = {
    {0, "CONTINUOUS", "Solid line", 0, {0, 0, 0, 0}},
    {kLineTypeAxis, "AXIS", "Axis __ . __ . __", 4, {30, -8, 4, -8}},
    {kLineTypeDashed, "DASHED", "Dashed __ __ __", 2, {20, -10, 0, 0}},
    {kLineTypeAuxiliary, "AUXILIARY", "Auxiliary _ _ _ _", 2, {8, -8, 0, 0}},
};

// The second byte of a two-byte CP932 character.
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

double PatternLength(const LineTypeDef& def) {
  double total = 0;
  for (int i = 0; i < def.count; ++i) total += std::fabs(def.elements[i]);
  return total;
}

}  // namespace

const char* LineTypeName(int n) {
  for (const LineTypeDef& def : kLineTypes)
    if (def.number == n) return def.name;
  return kLineTypes[0].name;
}

void AppendDxfGroup(std::string& out, int code, std::string_view value) {
  char buffer[16];
  int len = std::snprintf(buffer, sizeof buffer, "%3d", code);
  out.append(buffer, static_cast<std::size_t>(std::max(len, 0)));
  out.append("\r\n");
  out.append(value);
  out.append("\r\n");
}

std::string DxfReal(double value) {
  char buffer[64];
  if (!std::isfinite(value)) value = 0.0;
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    (void)ec;
    return std::string(buffer, end) + ".0";
  }
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  (void)ec;
  std::string text(buffer, end);
  while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

DxfDocument::DxfDocument() = default;

void DxfDocument::AddExtentPoint(double x, double y) {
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
  Group(0, kind);
  Group(8, "0");
  Group(6, LineTypeName(lineType_));
  Group(62, std::to_string(color_));
}

void DxfDocument::AddLine(double x1, double y1, double x2, double y2) {
  BeginEntity("LINE");
  Group(10, x1);
  Group(20, y1);
  Group(30, 0.0);
  Group(11, x2);
  Group(21, y2);
  Group(31, 0.0);
}

void DxfDocument::AddPolyline(const double* xs, const double* ys, int n, bool closed) {
  if (n < 1 || xs == nullptr || ys == nullptr) return;
  BeginEntity("POLYLINE");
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
  BeginEntity("CIRCLE");
  Group(10, cx);
  Group(20, cy);
  Group(30, 0.0);
  Group(40, r);
}

void DxfDocument::AddArc(double cx, double cy, double r, double startDeg, double endDeg) {
  BeginEntity("ARC");
  Group(10, cx);
  Group(20, cy);
  Group(30, 0.0);
  Group(40, r);
  Group(50, startDeg);
  Group(51, endDeg);
}

void DxfDocument::AddText(double x, double y, std::string_view text, double height, double angleDeg) {
  if (text.empty()) return;
  std::string clean(text);
  for (std::size_t i = 0; i < clean.size(); ++i) {
    const auto c = static_cast<unsigned char>(clean[i]);
    if (IsLeadByte(c)) {
      // A lead byte without its second byte (a text cut inside a character) would join
      // with whatever follows, in some readers with the line end: it becomes a space.
      const auto next = i + 1 < clean.size() ? static_cast<unsigned char>(clean[i + 1]) : 0;
      if (IsTrailByte(next))
        ++i;
      else
        clean[i] = ' ';
    } else if (c < 0x20 || c == 0x7F) {
      clean[i] = ' ';
    }
  }
  BeginEntity("TEXT");
  Group(10, x);
  Group(20, y);
  Group(30, 0.0);
  Group(40, height);
  Group(1, clean);
  Group(50, angleDeg);
}

std::string DxfDocument::FileText() const {
  std::string out;
  auto group = [&out](int code, std::string_view value) { AppendDxfGroup(out, code, value); };
  auto point = [&](int code, double x, double y, bool withZ) {
    group(code, DxfReal(x));
    group(code + 10, DxfReal(y));
    if (withZ) group(code + 20, DxfReal(0.0));
  };

  group(0, "SECTION");
  group(2, "HEADER");
  group(9, "$ACADVER");
  group(1, "AC1009");
  group(9, "$DWGCODEPAGE");
  group(3, "ANSI_932");
  group(9, "$EXTMIN");
  point(10, minX_, minY_, true);
  group(9, "$EXTMAX");
  point(10, maxX_, maxY_, true);
  group(9, "$LIMMIN");
  point(10, minX_, minY_, false);
  group(9, "$LIMMAX");
  point(10, maxX_, maxY_, false);
  group(0, "ENDSEC");

  group(0, "SECTION");
  group(2, "TABLES");
  group(0, "TABLE");
  group(2, "LTYPE");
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
  group(2, "LAYER");
  group(70, "1");
  group(0, "LAYER");
  group(2, "0");
  group(70, "0");
  group(62, "7");
  group(6, "CONTINUOUS");
  group(0, "ENDTAB");
  group(0, "TABLE");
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
  out.append(entities_);
  group(0, "ENDSEC");
  group(0, "EOF");
  return out;
}

bool DxfDocument::Save(std::string_view path) const {
  if (path.empty()) return false;
  std::string temporary(path);
  temporary.append(".tmp");
  if (!WriteFile(temporary, FileText())) {
    RemoveFile(temporary);
    return false;
  }
  if (!RenameFile(temporary, path)) {
    RemoveFile(temporary);
    return false;
  }
  return true;
}

}  // namespace vek
