// Geometry behind the texts and dimensions of a figure on a device: where a text box goes
// relative to a point (CLabelAnchor) or along a segment (CLabelSegment), and the lines and
// end marks of one dimension (CDimensionGeometry).
//
// Units and axes: device pixels, x to the right and y DOWNWARD.  A text box is given by its
// top-left corner (the point at which the text is written), its width along the text and
// its height across it.  Integer divisions truncate toward zero.  Millimetre sizes of the
// end marks are converted with the device's pixels per inch (25.4 mm per inch).
//
// Flags (one int, shared with the canvas's dimension operations):
//   0x000F  along the text: 0 centred; 1 ending a gap before the point; 2 ending a tenth of
//           the gap before it; 4 starting a tenth of the gap after it; 8 starting a gap after
//   0x00F0  across: 0x00 centred; 0x10 above (top 6/5 of the height above); 0x20 below
//           (top 1/5 of the height below)
//   0x0F00  position along a segment: 0x100 start, 0x200 first quarter, 0x000 middle,
//           0x400 third quarter, 0x800 end
//   0xF000  dimension orientation: 0x0000 line above the points, 0x1000 below, 0x2000 to the
//           left, 0x4000 to the right
//   0xF0000 end marks: 0x10000 blocks, 0x20000 open arrows, 0x30000 filled arrows, 0x40000
//           dots, 0x80000 a dot at the start, 0xA0000 dot and open arrow, 0xB0000 dot and
//           filled arrow, 0xC0000 open arrow and dot
// A vertical label (text turned by 90 degrees) runs upward: its along-text direction is -y.
#pragma once

namespace vek {

struct FigurePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};

// value + 1e-8 truncated toward zero: 2.9999999995 gives 3, -1.5 gives -1.  Values beyond
// the int range are clamped, NaN gives 0.
int TruncateToInt(double value);

// Whether the segment (x1, y1)-(x2, y2) has a part strictly inside the box [bx0, bx1] x
// [by0, by1]: a label placed there would stand on the line.  Touching the box's edge does not
// count; an empty box holds nothing.
bool SegmentEntersBox(double x1, double y1, double x2, double y2, double bx0, double by0,
                      double bx1, double by1);

// Whether the segment a-b meets the segment c-d at a point more than freeStart from a: a
// leader drawn on from a line's end may start on that line, nowhere else on another.
bool SegmentMeetsSegment(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                         double freeStart);

// A text box anchored at a point.
class CLabelAnchor {
 public:
  CLabelAnchor() = default;
  CLabelAnchor(int x, int y, int gap, int vertical) { Set(x, y, gap, vertical); }
  void Set(int x, int y, int gap, int vertical);
  FigurePoint GetPoint() const { return {x_, y_}; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetGap() const { return gap_; }
  int IsVertical() const { return vertical_; }
  void Clear() { Set(0, 0, 0, 0); }
  // Top-left corner of a width x height box placed by the alignment bits (0x00FF).
  FigurePoint Place(int width, int height, int alignment) const;

 private:
  int x_ = 0;
  int y_ = 0;
  int gap_ = 0;       // between the point and the box
  int vertical_ = 0;  // 1 for a turned text
};

// A text box placed along a segment.
class CLabelSegment {
 public:
  CLabelSegment() = default;
  CLabelSegment(int x1, int y1, int x2, int y2, int gap, int vertical) { SetEnds(x1, y1, x2, y2, gap, vertical); }
  void SetEnds(int x1, int y1, int x2, int y2, int gap, int vertical);
  const CLabelAnchor& GetStart() const { return start_; }
  const CLabelAnchor& GetEnd() const { return end_; }
  FigurePoint GetLabelPoint() const { return labelPoint_; }
  // Orders the ends so that the start is the left end (the lower end of a vertical segment)
  // and returns the kind: 0 a point, 1 vertical, 2 horizontal, 3 rising from the start, 4
  // falling from the start.  extent gets (|dx|, |dy|).
  int Normalise(FigurePoint& extent);
  // The box at the reference point of the position bits (flags & 0xF00) on a segment of the
  // given kind and extent, placed by the alignment bits with the start's gap and turn.  Kind
  // 0, or position bits of another value, take the reference point (0, 0).
  FigurePoint PlaceByKind(int width, int height, int extentX, int extentY, int flags, int kind);
  // Normalise, then PlaceByKind; the result is also kept as the label point.
  FigurePoint PlaceLabel(int width, int height, int flags);
  // Exchanges the positions of the ends; both then carry the first end's gap and turn.
  void SwapEnds();

 private:
  CLabelAnchor start_;
  CLabelAnchor end_;
  FigurePoint labelPoint_;
};

// One shape of a dimension's end marks.  Polygons (4 corners) and ellipses (2 corners of the
// bounding box) are filled with a solid black brush and outlined with the current pen;
// strokes (2 points) use the current pen.
struct DimensionMarkShape {
  enum Kind { Polygon, Stroke, Ellipse };
  Kind kind = Stroke;
  FigurePoint points[4];
  int count = 0;
};

// What DrawMarks draws: the shapes of both ends, then with the text outside the two
// extensions of the dimension line (P1 to the first point, P4 to the second).
struct DimensionMarks {
  DimensionMarkShape shapes[4];
  int shapeCount = 0;
  FigurePoint extensions[2][2];
  int extensionCount = 0;
};

// The six points and the end marks of one dimension.
//   P0-P2 first extension line, P1-P4 dimension line (P1 the start: smaller x, or smaller y
//   for a vertical dimension), P3-P5 second extension line.
class CDimensionGeometry {
 public:
  CDimensionGeometry(int resolutionX, int resolutionY);
  // A and B the measured points, C the line position (its coordinate across the line is
  // used when it is not 0), lineOffset the distance of the line beyond the outermost
  // point or C, gap between a point and its extension line, overshoot of the extension
  // lines past the dimension line.
  void SetUp(int flags, int ax, int ay, int cx, int cy, int bx, int by, int lineOffset, int gap, int overshoot);
  // Fills the mark points for the end style of flags; outside turns the arrows inward from
  // beyond the ends.
  void ComputeMarks(int flags, int outside);
  // ComputeMarks, then the shapes to draw.
  DimensionMarks GetMarks(int flags, int outside);
  // Point index 0 to 5; (0, 0) for another index.
  FigurePoint GetPoint(int index) const;
  int GetLength() const { return length_; }
  int GetOrientation() const { return orientation_; }
  const FigurePoint* GetStartMark() const { return startMark_; }
  const FigurePoint* GetEndMark() const { return endMark_; }
  FigurePoint GetOutsideEnd(int index) const { return index == 0 ? outsideEnds_[0] : outsideEnds_[1]; }

 private:
  int resolutionX_;
  int resolutionY_;
  int length_ = 0;
  int orientation_ = 0;
  FigurePoint points_[6];
  FigurePoint startMark_[4];
  FigurePoint endMark_[4];
  FigurePoint outsideEnds_[2];
};

}  // namespace vek
