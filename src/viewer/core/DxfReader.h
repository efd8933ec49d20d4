// Reads the ASCII DXF drawings the report refers to: the files our DXF writer produces
// (see draw/DxfDocument.h) and the stock drawings.  Entities LINE, POLYLINE (+ VERTEX,
// SEQEND), LWPOLYLINE, CIRCLE, ARC and TEXT are kept; every other entity, section or group is
// skipped, and a damaged file yields what was read before the damage.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/PageItems.h"

namespace vek::view {

enum class DxfKind { Line, Polyline, Circle, Arc, Text };

struct DxfEntity {
  DxfKind kind = DxfKind::Line;
  int color = 7;            // AutoCAD colour number; 7 and 256 (by layer) draw black
  std::string lineType;     // LTYPE name; empty or CONTINUOUS: solid
  std::vector<PointF> points;  // Line: 2; Polyline: its vertices; Circle/Arc/Text: 1
  bool closed = false;
  double radius = 0;        // Circle, Arc
  double start = 0, end = 360;  // Arc, degrees counter-clockwise
  double height = 0;        // Text
  double angle = 0;         // Text, degrees
  std::string text;         // Text, CP932
  int justify = 0;          // Text: horizontal justification (group 72): 0 left, 1 centred,
                            // 2 right, 4 middle (centred); others drawn from the insertion point
  bool hasAlignPoint = false;
  PointF alignPoint;        // Text: the alignment point (groups 11, 21)
};

// Where a text starts along its base line (drawing units) when its glyphs take width
// (drawing units): the insertion point for a left-aligned text; for a centred one its
// alignment point less half the width, for a right-aligned one less the whole width, along
// the text's angle (the insertion point when the file gives no alignment point).
PointF TextStart(const DxfEntity& e, double width);

struct DxfDrawing {
  bool hasExtents = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // from the header, else from the entities
  std::vector<DxfEntity> entities;
};

DxfDrawing ReadDxf(std::string_view bytes);
// The same, reading no more than maxEntities entities (each takes some 200 bytes read, against
// 18 bytes or more of the file; a polyline's vertices count with it, each taking no more than
// it does in the file): a drawing of more gives nothing, and tooMany is set.
DxfDrawing ReadDxf(std::string_view bytes, std::size_t maxEntities, bool& tooMany);

}  // namespace vek::view
