// The bending-moment and shear-force diagrams along the member axes ("box5.dxf", "box6.dxf",
// "box8.dxf", "boxmx%d%d.dxf", "boxsx%d%d.dxf"): one ForceTable drawn to one ordinate scale
// over all members, the largest value drawn a third of the frame's smaller margin long.
// Labels: the end values of the slabs and outer walls, the values at the middle walls, the
// turning values within each span (moments) and the values at the shear check positions
// (shear, when positions beyond the joints are checked).  Positive moments lie inside the
// box on the outer members; shear ordinates run the other way.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "draw/SectionForceFigure.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"

namespace vek {

// points: the six members' point tables (MemberPoints); kind 0 moments, 1 shear forces.
// A table whose values are all zero draws the axes without diagrams.
bool WriteForceDiagramDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                          const MemberPointsRecord* points, const ForceTable& table, int kind);

}  // namespace vek
