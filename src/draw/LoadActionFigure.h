// The load-action diagram on a device context: the loads of one load case (every item of
// it, or one chosen item) on the box cross-section with its approach slabs, for one
// earth-pressure case, as bands of arrows, pressure profiles and single arrows in one colour
// per load kind, without values.  One load scale serves every case and item of the project
// (the largest load 0.8 of the frame's smaller margin long), so switching between them keeps
// magnitudes comparable.  The loads are those the last calculation generated for the frame
// (calc/loads/DeadLoadResults.h, GenLoad); the figure draws them as stored.
//
// Item codes: 0, 1 dead load without / with buoyancy (red); 2, 3 arbitrary dead loads
// (black); 4, 5 temperature (nothing drawn); 6 .. 12 live loads (green); 13 .. 15 internal
// water (blue); 16 .. 18 imported section forces (red); 100 every entry of the list after
// the first.
#pragma once

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "draw/LiveLoadFigure.h"
#include "draw/LoadFigurePrimitives.h"
#include "model/DesignCond.h"
#include "platform/core/DeviceContext.h"

namespace vek {

constexpr int kAllLoadsItem = 100;

// Paints entry itemIndex of the item list codes[0 .. codeCount - 1] (code 100: entries 1 ..
// codeCount - 1) for earth-pressure case earthCase.  Returns 0 and draws nothing when no box
// is entered, else the vertical shift of the frame.
int DrawLoadActionFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims, int itemIndex, int earthCase,
                         const int* codes, int codeCount);

// The approach-slab values of the load figures: length, seat length, slab thickness and the
// two seat heights of the left slab, then of the right (m); zeros for a side without slab
// or when the box has no approach slabs.
void ApproachSlabBlock(double block[10]);

// The largest load magnitude over every load case of the project (the eight corner stacks
// included); 0 when there is none.  The second form also hands back the wheel blocks of the
// seven live-load cases for the painter.
double LoadScaleMaximum();
double LoadScaleMaximum(LiveWheelBlocks blocks[kLiveCases]);
// The largest magnitude of one item; corner collects the loads stacked at the eight stack
// points.
double DeadLoadMaximum(int buoyancy, double corner[8]);
double ArbitraryLoadMaximum(int set, double corner[8]);
double InternalWaterMaximum(int waterCase);

// The dead loads without (buoyancy 0) or with (1) buoyancy of earth-pressure case
// earthCase, k pixels per load unit, concentrated loads stacked on stack.
void DrawDeadLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int buoyancy,
                       int earthCase, double k, Point stack[kLoadStackPointCount]);

// Internal water case waterCase (0 .. 2): the water on the bottom slab of each wet cell and
// the triangular pressure on the cell's two walls.
void DrawInternalWaterItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int waterCase,
                            double k);

}  // namespace vek
