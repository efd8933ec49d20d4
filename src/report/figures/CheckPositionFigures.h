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

// The schematic dimensions of the check-position figures for the box's cells.
void SchematicBoxDims(const DimBoxRecord& box, int cells, double out[kDimCount]);
// The schematic box centred in the area at one drawing unit per schematic unit; a box too
// wide for the area (three cells: 1700 units) is scaled down to leave 100 units each side.
bool FitCheckPosFrame(int cells, FigureFrame& frame);

// set: GetBendCheckType (0 member ends, 1 haunch ends, 2 arbitrary).
bool WriteBendingPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int set);
// choice: GetShearCheckKind (bit 0 the joints, bit 1 the further positions).
bool WriteShearPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int choice);

// first, second: the 20 first and second anchorage lengths (mm) of the positions; positions
// 0 .. 15 are drawn where AnchorCond switches them on.
bool WriteAnchorPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                       const double first[20], const double second[20]);
void DrawAnchorLengths(CDxfWriter& writer, const CBoxAnchorFigureDxf& figure, const double first[20],
                       const double second[20]);

}  // namespace vek
