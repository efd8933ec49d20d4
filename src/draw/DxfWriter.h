// CDxfWriter: writes one figure of the calculation report as a DXF drawing file.
//
// Units and axes: every coordinate is an integer in drawing units, x to the right and y
// upward (the report figures draw in an area of 1500 x 1100 units).  Angles are whole
// degrees counter-clockwise from +x.  Texts are CP932; every character is taken as a square
// cell of the character size (25 units): a text's width is its number of full-width cells
// (ToFullWidth) times 25.
//
// Life cycle: construct, Create (starts an empty drawing), SetExtents, draw, Save.  Nothing
// reaches the disk without Save; Save ends the drawing, and a later Create starts a new one.
// Drawing calls on a writer without a drawing (before Create or after Save) draw nothing and
// Save then reports failure, so no file is written.
//
// Alignment flags of Text, SegmentText and the dimensions (one int):
//   0x000F  along the text: 0 centred on the anchor; 1 ending 5 before it; 2 starting 5
//           after it; 4 ending 15 before it; 8 starting 15 after it.  A centred text and
//           one that ends before its anchor are written with their DXF justification
//           (centred or right, at the middle or the end of their cells), so a reader whose
//           font is narrower than the cells keeps them centred or ending where they should
//   0x00F0  across the text: 0x00 centred on the anchor; 0x10 8 above (left of a vertical
//           line); 0x20 8 below (right of a vertical line)
//   0x0F00  anchor on a segment: 0x000 middle; 0x100 left or lower end; 0x200 right or upper
//   0xF000  dimension direction: 0x0000 measures x, line above the points; 0x1000 measures
//           x, line below; 0x2000 measures y, line left; 0x4000 measures y, line right
//
//
// Clear texts: the writer remembers every line, polyline edge, circle, arc and text it has
// drawn, so a label can be set where it stands on nothing (IsClear, TextAtClearSpot).  A
// dimension text is set where its flags put it when that spot is clear; else (a text longer
// than its span would stand on its own extension lines, or something drawn before lies
// there) at the first clear spot of: beyond the end of the dimension line (the line then runs
// on under the text), beyond its start, on the outer side of the line (away from the
// measured points, kOuterTextGap clear of it and so past the extension lines' overshoot) in
// rows kCharSize + kRowGap apart; when none is clear, in the first outer row.  A chain draws
// all its lines first and then its texts, those whose own spot is clear first; its first
// span tries beyond the chain's start first, its last beyond the chain's end, a middle span
// the outer rows first.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "draw/DxfDocument.h"

namespace vek {

struct DxfPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const DxfPoint&, const DxfPoint&) = default;
};

class CDxfWriter {
 public:
  // Layout lengths in drawing units.
  static constexpr double kExtensionOvershoot = 10;  // extension line past the dimension line
  static constexpr double kExtensionGap = 6;         // measured point to extension line start
  static constexpr double kFarOffset = 15;           // text offset 4/8, arrow length
  static constexpr double kNearOffset = 5;           // text offset 1/2, arrow half-width, dot radius
  static constexpr double kTextGap = 8;              // text above or below its line
  static constexpr double kCharSize = 25;            // text height and cell width
  static constexpr double kOuterTextGap = 13;        // a moved text from its dimension line
  static constexpr double kRowGap = 4;               // between two rows of moved texts

  CDxfWriter();
  ~CDxfWriter();
  CDxfWriter(const CDxfWriter&) = delete;
  CDxfWriter& operator=(const CDxfWriter&) = delete;

  // Starts a new, empty drawing (colour 7, continuous lines), discarding any unsaved one.
  void Create();
  bool HasDrawing() const { return drawing_ != nullptr; }

  // Stores the rectangle and passes its corners (left, top) and (right, bottom) as the
  // drawing's extents.
  void SetExtents(int left, int top, int right, int bottom);
  void AddExtentPoint(int x, int y);
  // The extents' y range narrowed to what is drawn, margin above and below (see
  // DxfDocument::FitExtentsHeight).
  void FitExtentsHeight(int margin);

  // Writes the drawing to path (CP932) through the safe writer and ends the drawing.
  // Returns false when there is no drawing or the file cannot be written (the cause then in
  // reason, when given).
  bool Save(std::string_view path, std::string* reason = nullptr);

  // Colour number (DXF colour index) and line-type number of the entities that follow;
  // each returns the previous value.  Line types: 7 axis, 10 dashed, 16 auxiliary, any
  // other continuous.
  unsigned char SetColor(unsigned char number);
  unsigned char SetLineType(unsigned char number);

  void Line(int x1, int y1, int x2, int y2);
  void LinePoints(int x1, int y1, int x2, int y2);
  void LinePoints(DxfPoint p1, DxfPoint p2);
  // The outline of the rectangle as a closed four-point polyline (left, top), (left, bottom),
  // (right, bottom), (right, top).
  void Rectangle(int left, int top, int right, int bottom);
  void RectangleRc(int left, int top, int right, int bottom);
  // A polyline through points[0 .. n-1], closed when closed is non-zero; nothing for n < 1.
  void Polyline(const DxfPoint* points, int n, int closed);
  void Circle(int cx, int cy, int r);
  void Arc(int cx, int cy, int r, int startDeg, int endDeg);
  // Ground-surface symbol: hatch strokes below the surface from x to x + width, height deep,
  // the surface at y.  Width or height 0: 80 x 20.
  void GroundMark(int x, int y, int width, int height);
  // Water-level symbol: an inverted triangle with its tip at (x, y) on the water line and two
  // short lines under it, width wide and height high in all.  Width or height 0: 40 x 40.
  void WaterMark(int x, int y, int width, int height);

  // Draws text placed by the alignment flags relative to (x, y), turned by 90 degrees
  // (reading upward) when turned is non-zero.  Returns the point where the text ends: (origin
  // x + width, origin y) for a horizontal text, (origin x, origin y + width) for a turned one.
  DxfPoint Text(int x, int y, std::string_view text, int flags, int turned);
  // Draws text at the anchor of the segment chosen by flags & 0xF00 (middle, left or lower
  // end, right or upper end).  A vertical segment turns the text; a horizontal one, a point
  // or an oblique segment (anchored at its first end) does not; turn other than -1 forces the
  // turn.  Returns the text's end point as Text.
  DxfPoint SegmentText(int x1, int y1, int x2, int y2, std::string_view text, int flags, int turn);

  // A box in drawing units, x0 <= x1 and y0 <= y1.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  // The box a text placed as by Text(x, y, text, flags, turned) covers: its width along the
  // text, one cell of the character size across it (a turned text on the -x side of its
  // base line).
  static Box TextBox(int x, int y, std::string_view text, int flags, int turned);
  // True when no line, polyline edge, circle or arc drawn so far passes through the box shrunk
  // by one unit, and no text drawn so far overlaps it by more than one unit each way.
  bool IsClear(const Box& box) const;
  // The part of IsClear about texts only.
  bool IsClearOfTexts(const Box& box) const;
  // Whether a line from a to b passes no text drawn so far closer than room units.
  bool IsLineClearOfTexts(DxfPoint a, DxfPoint b, int room) const;
  // One spot of a label: the arguments of Text.
  struct TextSpot {
    int x = 0, y = 0, flags = 0, turned = 0;
  };
  // Draws the text at the first of the n spots where its box is clear -- with room above 0,
  // first at the first spot where its box grown by room units each way is clear --, else at
  // the first spot clear of every text, else at the first spot; returns the text's end as
  // Text does and the index of the spot taken in *chosen.
  DxfPoint TextAtClearSpot(const TextSpot* spots, int n, std::string_view text, int* chosen = nullptr,
                           int room = 0);
  // Whether the text at the spot, its box grown by room units each way, is clear (IsClear).
  bool IsTextClear(const TextSpot& spot, std::string_view text, int room) const;

  // Width of a text in full-width character cells: bytes of ToFullWidth(text) / 2.
  static int TextWidth(std::string_view text);
  // The text with every half-width ASCII and katakana character replaced by its full-width
  // form; two-byte characters and the half-width ra-row (ﾗﾘﾙﾚﾛ) stay as they are.
  static std::string ToFullWidth(std::string_view text);

  // One dimension between (x1, y1) and (x2, y2) in the direction of flags & 0xF000, its line
  // offset beyond the reference coordinate across the line (refy for lines along x, refx for
  // lines along y) or, when that is 0, beyond the outermost point.  Returns the text's end.
  // A span too short for its text or its two heads gets its heads beyond its ends, pointing
  // in; where such a head would meet, tip to tip, a head from beyond of another dimension on
  // the same line, the joint takes a dot instead.
  DxfPoint Dimension(int flags, int offset, std::string_view text, int x1, int y1, int x2, int y2,
                     int refx, int refy);
  // n - 1 adjacent dimensions through points[0 .. n-1] on one line, texts[i] on the span from
  // point i to point i + 1.  When the last point lies lower than the first, both arrays are
  // reversed in place first.  Nothing for n < 2.
  void DimensionChain(int flags, int offset, std::string* texts, DxfPoint* points, int n);
  void ResetChain();

  // v moved 1e-10 away from zero (v < 0 down, else up), so printf rounds exact halves away
  // from zero.
  static double NudgeValue(double v);
  // The nudged value formatted with a printf format taking one double.
  static std::string FormatNumber(const char* format, double v);
  // "%.0lf" of the nudged value: 2.5 gives "3", -2.5 gives "-3".
  static std::string Format0(double v);
  // Reverse an array in place; fewer than two elements stay as they are.
  static void ReversePoints(DxfPoint* points, int n);
  static void ReverseTexts(std::string* texts, int n);

 private:
  struct Placement {
    DxfPoint origin;  // lower-left corner of the text (before turning)
    DxfPoint end;
    int turned = 0;
    int justify = 0;  // where the text is held along its cells: 0 start, 1 middle, 2 end
  };
  struct SegmentAnchor {
    DxfPoint point;
    int turned = 0;
  };
  // The dimension being drawn, in the frame (u along the measurement, c across it).
  struct Layout {
    bool alongY = false;
    int ext1Start[2], ext1End[2], ext2Start[2], ext2End[2];
    int start[2], end[2];  // S and E
    int span = 0;
    int textLength = 0;
    bool outside = false;
    int side = 0;  // +1: the line lies at smaller c than the points, -1 at greater c
  };

  static Placement PlaceText(int x, int y, std::string_view text, int flags, int turned);
  static SegmentAnchor AnchorOnSegment(int x1, int y1, int x2, int y2, int flags, int turn);
  // Writes the text; record false when its box is remembered already.
  DxfPoint Emit(const Placement& placement, std::string_view text, bool record = true);
  static Layout LayOut(int flags, int offset, std::string_view text, DxfPoint p1, DxfPoint p2,
                       int refx, int refy);
  void LineUc(const Layout& layout, const int a[2], const int b[2]);
  void DrawDimensionLines(const Layout& layout, int flags, int endStyle);
  static Box BoxOf(const Placement& placement, std::string_view text);
  void Record(int x1, int y1, int x2, int y2);
  void RecordArc(int cx, int cy, int r, int startDeg, int endDeg);
  // The spot of one dimension's text by its flags, or the first clear one of the others (see
  // the top of this file); preferEnd +1 tries beyond the end before beyond the start, -1 the
  // reverse, 0 the outer rows before both ends.  extend tells where the dimension line must run on under the text: +1 past the
  // end, -1 before the start, 0 nowhere.
  Placement PlaceDimensionText(const Layout& layout, std::string_view text, int flags, int preferEnd,
                               int& extend) const;
  bool DimensionTextIsClear(const Layout& layout, std::string_view text, int flags) const;
  // PlaceDimensionText, the line run on under the text where it needs it, and the text's box
  // remembered; the text itself is written by the caller.
  Placement SetDimensionText(const Layout& layout, std::string_view text, int flags, int preferEnd);
  DxfPoint DimensionText(const Layout& layout, std::string_view text, int flags, int preferEnd);

  std::unique_ptr<DxfDocument> drawing_;
  // What has been drawn, for IsClear.
  struct Segment {
    int x1, y1, x2, y2;
  };
  std::vector<Segment> drawnLines_;
  std::vector<Box> drawnTexts_;
  // The arrowheads drawn from beyond a short span's ends (u, c of the tip in the frame of
  // their dimension; back < 0 when the head lies before its tip along u), so that a second
  // short span's head meeting one of them tip to tip becomes a dot.
  struct OutsideHead {
    bool alongY;
    int u, c, back;
  };
  std::vector<OutsideHead> outsideHeads_;
  int extents_[4] = {0, 0, 0, 0};  // left, top, right, bottom as last given
  // Chain state, from one ResetChain to the next.
  int chainCount_ = 0;
  int previousEndStyle_ = 0;
  int endStyle_ = 0;
  int previousTextEnd_ = 0;
  int previousMoved_ = 0;
};

}  // namespace vek
