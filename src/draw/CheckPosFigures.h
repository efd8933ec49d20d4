// The figures of the check-position window and of the outer-anchorage result dialog, drawn
// into a rectangle of a dialog (device pixels, y downward):
// - a schematic box (equal square cells, members of one thickness, haunches where the real
//   box has them) with the numbered shear or bending check positions;
// - the box to scale with its outer main bars stopping at their anchorage positions and the
//   anchorage lengths dimensioned: the top slab's 10 mm above its bars, the bottom slab's
//   10 mm below, the walls' to the outside.
//
// Anchorage lengths come in millimetres, 20 a figure, numbered as CBoxAnchorFigure numbers
// its bars (0 .. 5 top slab, 6, 7 left wall, 8, 9 right wall, 10 .. 15 bottom slab; 16 ..
// 19 unused).  A length counts where it is above 0 and AnchorCond switches its position on.
// Every painter draws nothing when the box has no top slab (dims[0] zero), builds its fonts
// at each call and gives the device context its font and pen back.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "platform/core/DeviceContext.h"

namespace vek {

constexpr int kAnchorLengthCount = 20;

// The shear check positions: flags bit 0 shows the first set, bit 1 the second.  Returns 0.
int DrawShearPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, int flags);
// The bending check positions of set mode (0 member ends, 1 haunch ends, 2 arbitrary; no
// numbers for another mode).  Returns 0.
int DrawBendingPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, int mode);
// The anchorage figure: bars blue with penFlag 0, black otherwise; with centre the figure
// is centred vertically when the width limits it.  bars (20, may be null: every end has its
// bars) is 0 at a member end without outer bars, where no bar is drawn.  Returns the fit's
// vertical spare.
int DrawAnchorPosFigure(DeviceContext& dc, const Rect& rect, const double* dims, const double* lengths,
                        int penFlag, int centre, const int* bars = nullptr);

// The schematic fit: cells s x s mm and members t = 5 mm thick, s from 30 mm down in steps of
// 2 mm (never below 10) until the figure plus 30 mm fits the rectangle's height and width.
// dims (18, changed in place) become the schematic box in the same units: slabs, outer and
// middle walls t, cells s, each haunch t x t where its first leg is non-zero and none
// otherwise (middle-wall haunches only with more than one cell); the widths of cells the box
// does not have are cleared.  frame is centred in rect; scale in pixels per millimetre of
// the schematic.  Returns 0; without dims the frame is rect and the scale 0.
int FitSchematicBox(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, double* dims);

// The anchorage fit: margins of 15 mm, 5 mm on a side whose wall length (position 6 left, 8
// right) is negative and so gets no dimension.  The box keeps its proportions; when the
// width limits it, the spare height (rect height - frame height - 30 mm) goes half above the
// frame with centre (the result is that half) or stays below without (the result is all of
// it); when the height limits it, the frame is centred across and the result is 0.  A
// rectangle too small for the margins gives a scale of 0 or less, and the painter then
// draws nothing.
int FitAnchorFigure(const CFigureCanvas& canvas, const Rect& rect, Rect& frame, double& scale, const double* dims,
                    const double* lengths, int centre);

// The anchorage length dimensions of a set-up figure, texts the lengths in whole millimetres;
// open arrows with figure style 0, blocks with style 1.  Slab ends: one dimension per bar, a
// chain of two over a middle wall whose both bars are cut off.  Walls: both ends of a wall
// whose top bar is cut off, each end that is.
void DrawAnchorDimensions(DeviceContext& dc, CFigureCanvas& canvas, const CBoxAnchorFigure& figure,
                          const double* lengths);

}  // namespace vek
