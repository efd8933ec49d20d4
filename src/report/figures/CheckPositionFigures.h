// The check-position figures ("box4.dxf" bending, "box7.dxf" shear): a schematic box of
// fixed proportions (slabs and walls 50, cells 500 x 500, haunches 50 x 50 where the real box
// has them) with the numbered check positions; and the anchorage figure ("box9.dxf"): the
// box to scale with the anchorage lengths of the main bars dimensioned at each member end.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"
#include "report/figures/FigureCommon.h"

namespace vek {

// The schematic dimensions of the check-position figures for the box's cells: cells
// SchematicCellWidth(cells) wide.
void SchematicBoxDims(const DimBoxRecord& box, int cells, double out[kDimCount]);
// 500, or for a box too wide for the area at that (three cells: 1700 units) the width that
// leaves 100 units each side: the members and haunches keep their 50, the cells narrow.
int SchematicCellWidth(int cells);
// The schematic box centred in the area at one drawing unit per schematic unit (the fixed
// offsets of the positions, 50 beside a node and 25 into a haunch, are schematic units too).
bool FitCheckPosFrame(int cells, FigureFrame& frame);

// set: GetBendCheckType (0 member ends, 1 haunch ends, 2 arbitrary).
bool WriteBendingPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int set);
// choice: GetShearCheckKind (bit 0 the joints, bit 1 the further positions).
bool WriteShearPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int choice);

// first, second: the 20 first and second anchorage lengths (mm) of the positions; positions
// 0 .. 15 are drawn where AnchorCond switches them on.  bars (20, may be null: every end has
// its bars) is 0 at a member end without outer bars, where no outer bar is drawn.
bool WriteAnchorPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                       const double first[20], const double second[20], const int* bars = nullptr);
void DrawAnchorLengths(CDxfWriter& writer, const CBoxAnchorFigureDxf& figure, const double first[20],
                       const double second[20]);

}  // namespace vek
