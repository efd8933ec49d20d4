// The load-combination figure ("loadcmb_%d_%d.dxf"): all unit loads of one load case drawn
// together on the box, each kind in its own colour (dead loads 1, arbitrary dead loads 7,
// live loads 3, internal water 4, imported skew loads 6), scaled so that the largest load of the whole project
// fills nine tenths of the margin beside the box; every combination figure thus shares one
// load scale.
//
// Unit loads: 0, 1 dead load without / with buoyancy; 2, 3 arbitrary dead-load sets; 6 .. 12
// live-load cases 1 .. 7 (wheel loads outside the span left out); 13 .. 15 internal-water
// cases; 16 .. 18 the imported skew loads of the sections "1-1", "11-11" and the column-top
// shear (those a load case selects with ImportSel).  Temperature loads (4, 5) have nothing
// to draw; any other number draws nothing.
#pragma once

#include <string_view>

#include "calc/box/LoadSpreading.h"
#include "draw/BoxFigureDxf.h"
#include "draw/DxfWriter.h"
#include "model/DesignCond.h"
#include "report/figures/DeadLoadFigure.h"

namespace vek {

// One generated member load (group 0 top slab, 1 bottom slab, 2 left wall, 3 right wall,
// 4, 5 middle walls; slab loads positive downward, wall loads positive rightward): a block
// of arrows or a single arrow on the member axis standing on the side the load pushes from.
// Nothing for an unknown group, a middle wall the box does not have or an unusable scale.
// A non-zero along override replaces the start's coordinate along the member (x on a slab,
// y on a wall), a non-zero across override the member axis (so loads can be stacked); a
// dashed load is its outline in dashed lines.  Returns the tip of the end ordinate, (0, 0)
// for a point load or when nothing is drawn.
DxfPoint DrawGeneratedMemberLoad(CDxfWriter& writer, const CBoxFigureDxf& figure, const LoadRecord& item, int group,
                                 double loadScale, int along = 0, int across = 0, bool dashed = false);

// The generated loads of arbitrary dead-load set s: forces, their node loads stacked on the
// anchors of their corners, moments on members and at the slab ends.
void DrawArbDeadLoads(CDxfWriter& writer, const CBoxFigureDxf& figure, int set, double loadScale,
                      LoadAnchors& anchors);

// The internal water of case w in every cell of the box: the water weight on the bottom slab
// and the triangular pressure on the cell's two walls.
void DrawInnerWaterLoads(CDxfWriter& writer, const CBoxFigureDxf& figure, int waterCase, double loadScale);

// The largest intensity of the drawn unit loads over all load cases (stacked corner chains
// by their total length); 0 when no case selects any.
double LargestCombinationIntensity();

// Writes the figure of the unit loads units[0 .. count - 1] in earth-pressure case e.
// Without any load in the project the box is drawn alone.
bool WriteLoadCombinationDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                             int earthCase, const int* units, int count);

}  // namespace vek
