// CFigureCanvas: the drawing toolkit of the figures shown in dialogs.  It paints on a
// device context in device pixels, x to the right and y DOWNWARD, with the pen and font
// the painter selected, and takes its sizes from a CFigureFonts set.
//
// Texts with markup (DrawText): the grave accent (0x60) returns to normal text, "~" starts
// italic, "^" superscript, "_" subscript; a markup character is never drawn.  Labels
// (DrawLabel, DrawSegmentLabel) are plain text.
//
// Flags of the dimension operations are those of AnnotationGeometry.h (alignment 0x00FF,
// position along the line 0x0F00, orientation 0xF000, end marks 0xF0000) plus the outside
// rule: 0x100000 puts a text that does not fit at the start for orientations 0x1000 and
// 0x2000 and at the end for 0 and 0x4000; 0x200000 the reverse.
//
// Integer divisions truncate toward zero.  A canvas lives for one paint; only the chain
// members carry state between calls.
#pragma once

#include <optional>
#include <vector>

#include "draw/AnnotationGeometry.h"
#include "draw/FigureFonts.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// Draws the end marks of a dimension set up in geometry: polygons and ellipses filled with
// a solid black brush (the previous brush is given back) and outlined with the current pen,
// strokes with the current pen, then with outside set the two extensions of the line.
void DrawMarks(DeviceContext& dc, CDimensionGeometry& geometry, int flags, int outside);

class CFigureCanvas {
 public:
  // fonts is not owned and must outlive the canvas.
  explicit CFigureCanvas(const CFigureFonts& fonts);

  // Millimetres to pixels with the font set's resolutions (CFigureFonts conversions).
  int MmToPixelsX(int mm) const { return fonts_.MmToPixelsX(mm); }
  int MmToPixelsY(int mm) const { return fonts_.MmToPixelsY(mm); }
  int MmToPixelsX(double mm) const { return fonts_.MmToPixelsX(mm); }
  int MmToPixelsY(double mm) const { return fonts_.MmToPixelsY(mm); }

  // The value moved 1e-10 away from zero (below 0 down, else up), formatted with a printf
  // format taking one double.  The text lives in a buffer shared by all calls of the same
  // operation, valid until its next call.
  static const char* FormatValue(const char* format, double value);
  // FormatValue with "%.0lf" in a buffer of its own: 2.5 gives "3", -2.5 gives "-3".
  static const char* FormatWhole(double value);

  // Measures (draw 0) or draws (draw 1) a marked-up text starting at (x, y), horizontal or
  // turned by 90 degrees (vertical 1, running upward).  Returns the end position along the
  // writing direction (x + advances, or y + advances for a turned text); afterwards y (x for
  // a turned text) has grown by lineFeeds line pitches.  A null text returns 0, draws nothing.
  int DrawText(DeviceContext& dc, int& x, int& y, const char* text, int lineFeeds, int draw, int vertical);
  // Plain text with its top-left at (x, y) (the vertical font selected for the call when
  // vertical); draws only with draw 1.  Returns x + the text's width.
  int DrawPlainText(DeviceContext& dc, int x, int y, const char* text, int draw, int vertical);
  // A plain text placed by the alignment code (low byte) relative to (x, y), half the normal
  // character height away.  Returns 1.
  int DrawLabel(DeviceContext& dc, int x, int y, const char* text, int alignment, int vertical);
  // A plain text placed along (x1, y1)-(x2, y2) by flags (position 0x0F00, alignment 0x00FF).
  int DrawSegmentLabel(DeviceContext& dc, int x1, int y1, int x2, int y2, const char* text, int flags,
                       int vertical);

  // One dimension between the measured points a and b, its line lineOffset beyond the
  // outermost point (or beyond c's coordinate across the line when that is not 0), with
  // extension lines starting gap from the points and ending overshoot past the line.  A
  // text wider than the line is put outside when outsideAllowed is not 0.  Returns the start
  // of the dimension line (P1).  The chain state is not touched.
  Point DrawDimension(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot, const char* text,
                      Point a, Point b, Point c, int outsideAllowed);
  // count - 1 adjacent dimensions through points[0 .. count-1] on one line, texts[i] on the
  // interval from point i to point i+1.  c (0, 0) takes the extreme point of the points for
  // the orientation.  Returns the start of the first interval's line; with fewer than two
  // points nothing is drawn and (0, 0) returned.
  Point DrawDimensionChain(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot,
                           const char* const* texts, const Point* points, int count, Point c);
  // The point with the smallest y (orientation 0x0000), largest y (0x1000), smallest x
  // (0x2000) or largest x (0x4000); the first of equal points; the first point for another
  // orientation; (0, 0) for no point.
  static Point ExtremePoint(int flags, const Point* points, int count);
  void ResetChain();

  // The line drawn as alternating dashes and gaps of the given pixel lengths, repeated, the
  // first a dash.  Every piece advances at least one pixel, so the walk always ends.
  void DrawPatternLine(DeviceContext& dc, int x1, int y1, int x2, int y2, const int* lengths, int count);
  void DrawLine(DeviceContext& dc, Point a, Point b);
  void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2);
  // The four sides as separate lines: top, right, bottom, left.
  void DrawRectOutline(DeviceContext& dc, const Rect& r);
  // A ground-surface mark of bands hatch bands, sizeMm high, its top-left at origin.
  void DrawGroundMark(DeviceContext& dc, Point origin, int sizeMm, int bands);

  const CFigureFonts& Fonts() const { return fonts_; }

  // Dimension texts keep clear of what the canvas has drawn (the dimensions' lines and
  // texts, half a character height from any text) and of the lines noted here (the figure
  // itself: outline, cells, slabs); along their writing direction they keep a few pixels
  // (TextRoom) from any line, so a text never touches the extension lines of its interval.
  // A text whose own spot is taken goes to the first clear one of: beyond the end of its
  // dimension line (the line runs on under it), beyond its start, the other side of the line,
  // rows further out level with its own interval, beyond the ends on the other side; where
  // none is clear, the first of them clear of every text, else its own spot.  A chain places
  // its texts once all its lines are drawn: first those that fit their interval and whose own
  // spot is clear; a text longer than its interval at an end of the chain tries outside the
  // chain, away from its neighbour, first; one of a vertical chain no longer than its
  // interval at an end stays level with it (its own spot, the other side, rows further out),
  // touching the interval's extension lines if it must, before it goes beyond the chain's end;
  // one inside the chain stays level with its own interval (the other side of the line, rows
  // further out) before it tries the ends, which lie over its neighbours' intervals.
  void NoteLine(Point a, Point b);
  // Dimension texts and labels at clear spots stay inside r, the area the figure is painted
  // in: a spot reaching out of it is not clear (the edge would cut its text).
  void SetTextBounds(const Rect& r) { bounds_ = r; }
  // The number of texts placed so far, and the rectangle round the texts placed since that
  // count ({} when none).
  std::size_t PlacedTextCount() const { return texts_.size(); }
  Rect PlacedTextsSince(std::size_t count) const;
  // Forgets what was drawn and noted, for a canvas used for a second painting.
  void ForgetDrawn();
  // One spot of a label: the point and alignment of DrawLabel.
  struct LabelSpot {
    int x = 0, y = 0, alignment = 0;
  };
  // The room a label keeps round it: along pixels at both ends of the text and across pixels
  // at its sides (its height already holds the font's leading above and below).
  struct LabelRoom {
    int along = 0, across = 0;
  };
  // Draws a plain label (as DrawLabel, turned with vertical 1) at the first of the n spots
  // where it stands clear of what the canvas has drawn and noted -- given a room, first at the
  // first spot where it stands clear with that room round it --, else at the first spot clear
  // of every text, else at the first spot; notes its box and returns the index of the spot
  // taken.
  int DrawLabelAtClearSpot(DeviceContext& dc, const LabelSpot* spots, int n, const char* text, int vertical = 0,
                           std::optional<LabelRoom> room = std::nullopt);
  // Whether a plain label at the spot stands clear of what the canvas has drawn and noted
  // with the room round it.
  bool IsLabelClear(DeviceContext& dc, const LabelSpot& spot, const char* text, int vertical, LabelRoom room);
  // Whether a line from a to b passes no label placed so far closer than room pixels.
  bool IsLineClearOfTexts(Point a, Point b, int room) const;

 private:
  struct NotedLine {
    int x1, y1, x2, y2;
  };
  struct NotedBox {
    int x0, y0, x1, y1;
    int vertical;  // a turned text, running upward
  };
  // A dimension text waiting for its place.
  struct PendingText {
    const char* text;
    Point p1, p4;  // the dimension line
    int w, h, flags, vertical;
  };
  void Line(DeviceContext& dc, Point a, Point b);
  // The box of a w x h text written at topLeft (turned texts run upward from it).
  static NotedBox BoxAt(FigurePoint topLeft, int w, int h, int vertical);
  bool IsClear(const NotedBox& box) const;
  bool IsClearOfTexts(const NotedBox& box) const;
  // IsClear of the box grown by the room.
  bool IsClearWithRoom(NotedBox box, LabelRoom room) const;
  // Where a dimension text stands, for the order of the spots it tries (see NoteLine): a
  // dimension of its own (or the first pass of a chain); at an end of a chain, in a vertical
  // chain no longer than its interval (level with it first), fitting its interval (reaching a
  // little past its ends) or longer than it (outside the chain first); inside a chain.
  enum class TextOrder { Single, ChainEndWithin, ChainEnd, ChainEndOutside, InsideChain };
  // Where a dimension text goes; draws the line run on under it when needed and notes its
  // box.  preferEnd: +1 beyond the end first, -1 beyond the start first.
  FigurePoint PlaceDimensionText(DeviceContext& dc, const PendingText& t, int preferEnd, TextOrder order);
  // The room a dimension text keeps along its writing direction from lines (the extension
  // lines of its interval) on a clear spot, so that it never touches them.
  int TextRoom() const;
  // IsClear of the box grown by TextRoom at both ends along its writing direction.
  bool IsClearWithRoomAlong(NotedBox box) const;

  enum class TextMode { Normal, Italic, Superscript, Subscript };
  int DrawTextPiece(DeviceContext& dc, int x, int y, const char* piece, int length, TextMode mode, int draw);
  int DrawVerticalTextPiece(DeviceContext& dc, int x, int y, const char* piece, int length, TextMode mode,
                            int draw);
  // Width of the text (DrawText measuring) and height of " " in the current font.
  void MeasureText(DeviceContext& dc, const char* text, int vertical, int& width, int& height);
  Point DrawChainSegment(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot, const char* text,
                         Point a, Point b, Point c, int lastIndex);

  const CFigureFonts& fonts_;
  std::vector<NotedLine> lines_;
  std::vector<NotedBox> texts_;
  std::vector<PendingText> pending_;  // the chain being drawn
  std::optional<Rect> bounds_;
  int chainIndex_ = 0;
  int previousLabelEdge_ = 0;
  int staggerToggle_ = 0;
  int previousShortState_ = 0;  // 0 normal, 1 short inside the chain, 2 short first interval
};

}  // namespace vek
