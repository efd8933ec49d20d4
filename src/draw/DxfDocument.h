// One DXF drawing held in memory until it is saved: ASCII DXF of release 12 (AC1009) in
// CP932 ($DWGCODEPAGE ANSI_932), one layer "0", the text style STANDARD and a fixed LTYPE
// table.  Coordinates are drawing units, x to the right and y upward; every entity is in the
// xy plane (z 0).
//
// The file is deliberately a small, regular subset so that our own report viewer can read it
// back:
//   HEADER   $ACADVER, $DWGCODEPAGE, $EXTMIN, $EXTMAX, $LIMMIN, $LIMMAX (in this order)
//   TABLES   LTYPE (CONTINUOUS, AXIS, DASHED, AUXILIARY), LAYER ("0"), STYLE (STANDARD)
//   ENTITIES LINE, POLYLINE + VERTEX... + SEQEND, CIRCLE, ARC, TEXT
// Every LINE, POLYLINE, CIRCLE, ARC and TEXT starts with the groups 8 (layer "0"), 6 (line
// type name) and 62 (colour number), then its geometry:
//   LINE      10 20 30  11 21 31
//   POLYLINE  66 (1)  10 20 30 (0)  70 (1 closed, 0 open); then per vertex
//             VERTEX 8 10 20 30; then SEQEND 8
//   CIRCLE    10 20 30  40 (radius)
//   ARC       10 20 30  40 (radius)  50 51 (start and end angle, degrees, counter-clockwise)
//   TEXT      10 20 30 (lower-left corner of the text)  40 (height)  1 (text)  50 (angle)
// Group codes are right-aligned in three columns; reals are written with a decimal point
// ("25.0", independent of the C locale); lines end with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace vek {

// Line-type numbers of the figures and the LTYPE entries they map to.  Any other number
// draws continuous lines.
constexpr int kLineTypeAxis = 7;        // member axes: "AXIS", dash-dot
constexpr int kLineTypeDashed = 10;     // outline of a load outside the box: "DASHED"
constexpr int kLineTypeAuxiliary = 16;  // wheel-load spread and other auxiliary lines: "AUXILIARY"

// The LTYPE name that line-type number n maps to ("CONTINUOUS" for unknown numbers).
const char* LineTypeName(int n);

class DxfDocument {
 public:
  // An empty drawing: no extents, colour 7, line type 0 (continuous).
  DxfDocument();

  // Widens the extents to include (x, y).  $EXTMIN/$EXTMAX and $LIMMIN/$LIMMAX are the
  // smallest and greatest coordinates given, widened to the entities where these reach
  // beyond them (texts counted one cell of their height a character); the entities' bounds
  // when none was given; (0, 0) for both in an empty drawing without extents.
  void AddExtentPoint(double x, double y);

  // Attributes of the entities added after the call.
  int Color() const { return color_; }
  void SetColor(int color) { color_ = color; }
  int LineType() const { return lineType_; }
  void SetLineType(int lineType) { lineType_ = lineType; }

  void AddLine(double x1, double y1, double x2, double y2);
  // A polyline through n >= 1 points (xs[i], ys[i]); nothing for n < 1.
  void AddPolyline(const double* xs, const double* ys, int n, bool closed);
  void AddCircle(double cx, double cy, double r);
  // Arc from startDeg to endDeg counter-clockwise.
  void AddArc(double cx, double cy, double r, double startDeg, double endDeg);
  // Text (CP932) with its lower-left corner at (x, y), character height and angle in
  // degrees.  Control characters become spaces (they would break the file's line
  // structure), and so does a lead byte without its second byte; a byte that starts no
  // character (0x80, 0xA0, 0xFD-0xFF, a lead byte whose second byte is no trail byte or
  // names no character) becomes "?", so every text decodes; an empty text adds nothing.
  void AddText(double x, double y, std::string_view text, double height, double angleDeg);

  // The whole file as it will be written.
  std::string FileText() const;
  // Writes the file through the safe writer (platform/core/SafeFiles.h), so a failed save
  // never leaves a half-written drawing under the final name and keeps an older drawing byte
  // for byte.  Returns false (and leaves no temporary file) when the file cannot be written,
  // with the cause in reason (when given).
  bool Save(std::string_view path, std::string* reason = nullptr) const;

 private:
  void BeginEntity(const char* kind);
  void Include(double x, double y);
  void Group(int code, std::string_view value);
  void Group(int code, double value);

  std::string entities_;  // the ENTITIES section's groups, built as entities arrive
  bool hasExtents_ = false;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  bool hasEntities_ = false;  // bounds of the entities added
  double entityMinX_ = 0, entityMinY_ = 0, entityMaxX_ = 0, entityMaxY_ = 0;
  int color_ = 7;
  int lineType_ = 0;
};

// Writes one group (code line and value line, CR LF each) to out.
void AppendDxfGroup(std::string& out, int code, std::string_view value);
// The DXF text of a real number: integral values as "12.0", others with up to six decimals.
std::string DxfReal(double value);

}  // namespace vek
