// The dead-load action figure ("boxshikajyul%d.dxf") and the load drawing it shares with the
// load-combination figure: the box with its approach slabs and, on the frame members, the
// self weights, the vertical earth pressure, the approach-slab seat reactions, the lateral
// earth pressure of both side walls and, with buoyancy, the outer water and the uplift.
//
// The loads are read from the dead-load results of the last calculation run
// (calc/loads/DeadLoadResults.h, GenLoad of calc/loads/LiveLoadReactionResults.h); variant v
// is the dead load without (0) or with (1) buoyancy, e the horizontal earth-pressure case.
//
// Load scale c: drawing units per unit of load intensity; a value is drawn trunc(|value| x c)
// long.  Concentrated loads at a corner are stacked on the eight anchors of LoadAnchors so
// that several loads at one corner form one chain of arrows.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"
#include "draw/LoadActionFigure.h"
#include "model/DesignCond.h"
#include "report/figures/FigureCommon.h"

namespace vek {

// Anchors: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right (4 units outside the frame
// node, vertical loads: the anchor moves up, the arrows point down); 4 upper-left and
// 5 lower-left (4 units above / below the node; the anchor moves left, arrows point right);
// 6 upper-right and 7 lower-right (the anchor moves right, arrows point left).
struct LoadAnchors {
  DxfPoint p[8];
};
void LoadAnchorPoints(const CBoxFigureDxf& figure, LoadAnchors& anchors);

// A line from (x1, y1) to (x2, y2) with an arrowhead of the direction at (x1, y1).
void DrawArrowLine(CDxfWriter& writer, int x1, int y1, int x2, int y2, int direction);

// Stacks a concentrated load on an anchor (0 .. 7): a value that is zero, not finite or
// gives no length draws nothing; an unknown anchor draws nothing.
void StackAnchorLoad(CDxfWriter& writer, LoadAnchors& anchors, int anchor, double value, double loadScale);

// The drawn length of a load value: trunc(|value| x c), 0 when that is not finite.
int LoadArrowLength(double value, double loadScale);
// A load scale that can be drawn with: positive and finite.
bool UsableLoadScale(double loadScale);

// Starts a load figure in the writer: the area, the box of the frame with the approach slabs
// of block, its outline, cells and member axes (axes dash-dotted).
void DrawLoadFigureBox(CDxfWriter& writer, CBoxApproachFigureDxf& figure, const DimBoxRecord& box, int cells,
                       const FigureFrame& frame, const double block[10]);

// The dead-load action figure's fit: the box with both slab lengths inside the area less 300
// on every side; centred (less 600) when the height governs.
bool FitDeadLoadActionFrame(const DimBoxRecord& box, int cells, const double block[10], FigureFrame& frame);

// The largest dead-load intensity of variant v that the figure draws; the magnitudes of the
// concentrated loads stacked at each anchor are added to corners[8].
double DeadLoadIntensity(int variant, double corners[8]);

// The largest dead-load intensity of both variants over the load cases that select them
// (including the stacked corner chains), 0 when no case selects a dead load.
double LargestDeadLoadIntensity();

// All dead loads of variant v and earth-pressure case e on a drawn figure; nothing for an
// unknown variant or case or a load scale that is not positive and finite.
void DrawDeadLoads(CDxfWriter& writer, const CBoxFigureDxf& figure, int variant, int earthCase, double loadScale,
                   LoadAnchors& anchors);

// Writes the figure of variant v (the largest dead load of both variants drawn 200 units
// long).  Without any dead load the box is drawn without loads.
bool WriteDeadLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int variant);

}  // namespace vek
