// The figure-level label check: reads a drawing the program wrote and lists what a reader
// would see wrong with its texts -- a text over another text, a text over a drawn line, a
// drawn thing outside the drawing's own extents.
//
// Text boxes: a text takes the box the writer reserves for it (CDxfWriter: every character a
// square cell of the text height, a half-width character a whole cell as ToFullWidth counts
// it), from its insertion point along its angle (0 or 90 degrees; a turned text's glyphs lie
// on the -x side of its base line), or for a centred or right-aligned text (group 72 = 1 or
// 2) centred on its alignment point or ending at it.  The glyphs a reader sees are set the
// same way and are never wider, so they stay inside the box: a box that is clear of
// everything is clear on the page too.
//
// What counts (the rule; docs/architecture.md "Report figures" sums it up):
// - two texts whose boxes overlap by more than kLabelTolerance in both directions;
// - a text whose box, shrunk by kLabelTolerance, is crossed by any drawn line, polyline
//   edge, circle or arc of the figure: a dimension text on its own extension lines, a label
//   on a member line or axis, a value on a load arrow, a name on a hatch.  Every label of the
//   program's figures is set beside what it names, so no figure needs an exception;
// - a text squeezed between lines: lines along both of its long sides, each no more than
//   kSqueezeGap off its box and along at least half of it (a name in a slab as thick as the
//   name is high stands on the slab's lines to the eye);
// - any entity or text box beyond the drawing's $EXTMIN/$EXTMAX.
#pragma once

#include <string>
#include <vector>

namespace vek::test {

constexpr double kLabelTolerance = 1.0;  // drawing units
constexpr double kSqueezeGap = 4.0;      // drawing units: a text this close to lines on both sides is wedged

struct FigureFinding {
  std::string figure;  // file name without folder
  std::string kind;    // "text over text", "text over line", "text squeezed between lines", "outside extents"
  std::string text;    // the text (UTF-8)
  std::string other;   // the other text, or the line as "x1,y1-x2,y2"
};

// One drawing as the check reads it.
struct FigureText {
  std::string text;  // CP932 as in the file
  double x = 0, y = 0, height = 0, angle = 0;
  double box[4] = {0, 0, 0, 0};  // min x, min y, max x, max y
};
struct FigureSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string lineType;
};
struct FigureDrawing {
  bool hasExtents = false;
  double extents[4] = {0, 0, 0, 0};  // min x, min y, max x, max y of the header
  std::vector<FigureText> texts;
  std::vector<FigureSegment> segments;  // lines, polyline edges, circles and arcs as chords
};

// Reads a drawing written by the program's DXF writer; false when the file cannot be read.
bool ReadFigureDrawing(const std::string& path, FigureDrawing& drawing);

// The findings of one drawing file (figure = the file's name).
std::vector<FigureFinding> CheckFigureLabels(const std::string& path);
// The findings of every ".dxf" file in folder, in file-name order.
std::vector<FigureFinding> CheckFigureFolder(const std::string& folder);

// One finding a line, for a test failure message.
std::string DescribeFindings(const std::vector<FigureFinding>& findings);

// "" when the drawing at path keeps the figure area's width in its extents and hugs in height
// what it draws (lines and texts): kFittedMargin below the lowest (less where the drawing
// comes that close to the area's bottom), at most that above the highest (less where it
// reaches the area's top); else what differs.  height gets
// the extents' height.
std::string FittedExtentsFault(const std::string& path, double& height);

}  // namespace vek::test
