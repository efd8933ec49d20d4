// What every figure of the calculation report shares: the drawing area and its units, the
// file path, the box sizes the figures fit, the fit rules that place the box in the area,
// and the begin and end of one drawing.
//
// Units: the structure's lengths are metres in the records; a figure draws in integer
// drawing units, metres x scale x 1000 truncated, the scale being drawing units per
// millimetre.  The area is 1500 x 1100 units (the uplift figure 1500 x 900), origin lower
// left, y upward; the fit rules compute the frame top-down (top measured from the area's
// upper edge) and the box figure classes turn it over with the area height.
//
// Cells: a box of one or two cells may still hold the widths of cells it no longer has (a
// project keeps them); every size here takes only the cells the box has.
#pragma once

#include <string>
#include <string_view>

#include "draw/BoxSection.h"
#include "draw/DxfWriter.h"
#include "model/DesignCond.h"

namespace vek {

constexpr int kFigureAreaWidth = 1500;
constexpr int kFigureAreaHeight = 1100;
constexpr int kUpliftAreaHeight = 900;

// The frame rectangle of a figure (top-down) and its scale (drawing units per mm).
struct FigureFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  double scale = 0;
  bool heightGoverns = false;  // the fit's scale came from the height
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// One fit: margins of the area (left, top, right, bottom), the content's width and height in
// mm, the frame's width and height in mm, the extra width of the centring, and an allowance
// in mm that moves the frame's top down (times the scale).
struct FitRule {
  int margin[4] = {0, 0, 0, 0};
  double contentWidth = 0;
  double contentHeight = 0;
  double frameWidth = 0;
  double frameHeight = 0;
  int extraWidth = 0;
  double topAllowance = 0;
};

// The folder followed by the file name; a '/' is put between them when the folder does not
// end with a separator.
std::string FigurePath(std::string_view folder, std::string_view fileName);

// Outer width (walls and inner widths of the existing cells) and outer height, in mm.
double BoxTotalWidthMm(const DimBoxRecord& box, int cells);
double BoxTotalHeightMm(const DimBoxRecord& box);

// The general fit: sx = inner width / content width, sy = inner height / content height,
// the smaller is the scale (a content size that is zero or not finite leaves its direction
// out); the frame keeps the inner rectangle's left and top (top moved down by the
// allowance), is frameWidth x s by frameHeight x s, and is centred across the area width
// less the extra width when the height governs.  Returns false (frame untouched) when no
// positive finite scale results.
bool FitFrame(const FitRule& rule, int areaWidth, int areaHeight, FigureFrame& frame);

// The fit of the box shape figures: mode 0 no ground lines, 1 ground lines at fixed heights,
// 2 ground lines at the scaled cover, 3 the silo figure (silo holds b1, b2, Ds left, b1, b2,
// Ds right in m, water the outer water level in m).  approachLeft/Right are the approach-slab
// lengths L0 (m).
bool FitBoxFrame(int mode, const DimBoxRecord& box, int cells, double approachLeft, double approachRight,
                 double coverDepth, const double* silo, double water, FigureFrame& frame);

// The fit of the force diagrams and load-combination figures: a fifth of the area on each
// side.  The frame holds the box and the approach slabs of lengths approachLeft/Right (m;
// the force diagrams pass none), so a figure that draws the slabs keeps the box at the scale
// of the fit.
bool FitForceFrame(const DimBoxRecord& box, int cells, FigureFrame& frame, double approachLeft = 0,
                   double approachRight = 0);

// The integer part of a length in drawing units, kept within +-10,000,000 (not finite: 0).
int TruncUnits(double v);

// "%.0lf" of metres x 1000 (the real length in millimetres).
std::string MmText(double metres);
// A printf format of one double.
std::string FormatValue(const char* format, double value);

// 1 when the box has a top slab (its thickness is non-zero by the tolerant test): without
// one no box figure is written.
bool HasFigureBox(const DimBoxRecord& box);

// Starts a drawing in the writer and passes the area (0, 0, 1500, areaHeight) as extents.
void BeginFigure(CDxfWriter& writer, int areaHeight);

}  // namespace vek
