// The live-load figure ("boxloadl%d.dxf") of one arbitrary live-load case and the live-load
// drawing it shares with the other load figures: the box with its approach slabs, the
// ground and road lines, the wheels with their loads and the spread of each wheel through
// the cover, the surcharges, and on the frame members the loads the load generation derived
// from the case (calc/loads/LiveLoadReactionResults.h).
//
// The wheel blocks and the largest load of a case come from draw/LoadFigureValues.h, which
// the screen's load-action diagram shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/loads/LiveLoadReactionResults.h"
#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"
#include "draw/LoadFigureValues.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "report/figures/DeadLoadFigure.h"

namespace vek {

// The smaller of two values when both are non-zero, the non-zero one when only one is, else 0.
double SmallerNonZero(double a, double b);

// The smallest non-zero intensity of case n, 0 when all are zero.
double SmallestLiveLoadIntensity(int n);

// A lateral pressure diagram along a side wall (side 0 left: arrows pointing right, 1 right:
// arrows pointing left) from the axis point top down to the level bottomY: the outline
// through points[0 .. count - 1] (top down), ordinates every 20 units (an arrow when longer
// than 15), and the ordinates at both ends.
void DrawPressureDiagram(CDxfWriter& writer, DxfPoint top, int bottomY, const DxfPoint* points, int count, int side);

// All loads of live-load case n and earth-pressure case e: the top-slab surcharge and the
// wheel segments above it (those outside the span dashed when drawOutside is set), the
// lateral pressures of both walls (the silo diagram on a silo wall), the node loads and
// approach-slab seat loads stacked on the anchors.
void DrawLiveLoadCase(CDxfWriter& writer, const CBoxFigureDxf& figure, int n, int e, double loadScale,
                      LoadAnchors& anchors, const double* positions, const double* values, int count,
                      bool drawOutside);

// The T-load kind 1 .. 7 of a wheel code (100 + kind rear wheel, 200 + kind front wheel),
// 0 for a directly entered wheel and any other code.
int WheelKind(int code);

// Clears every kind 1 .. 7 of kinds[0 .. count - 1] that does not occur in exactly two rows:
// only a vehicle whose two wheels are both entered has a spacing to show.
void KeepPairedWheelKinds(int* kinds, int count);

// The row after first - 1 that carries the other wheel of the same vehicle: a rear and a
// front wheel, or two rear wheels for kind 7.  The kinds of both rows are cleared so that
// the pair is dimensioned once.  Returns the last partner found, 0 when there is none.
int FindWheelPartner(int* kinds, int kind, int first, int count, const LiveLoadRecord& load);

// One wheel-spacing dimension: from x1 to x2 (x1 <= x2), its text and its stacking level
// (0 the lowest row; overlapping spacings stand in rows above each other).
struct WheelSpacingDim {
  int x1 = 0, x2 = 0;
  std::string text;
  int level = 0;
};

// The spacing dimensions of the paired wheels of case n, with x0 the x of the box's left
// outer face and s the figure scale; ordered by their start x, each put in the lowest row
// that is free where it starts.
std::vector<WheelSpacingDim> WheelSpacingDims(int n, int x0, double s);

// Writes the figure of live-load case n (0 .. 6); the largest load is drawn 70 to 500 units
// long by the ratio of the case's largest to its smallest intensity.  A case without loads
// gives the box with its ground lines and wheels only.
bool WriteLiveLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int n);

}  // namespace vek
