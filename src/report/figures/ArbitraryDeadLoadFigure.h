// The arbitrary dead-load figure ("boxninnishikajyul%d.dxf"): the box with the loads of one
// arbitrary dead-load set on its member axes, distributed loads as blocks of arrows, point
// loads as single arrows, moments as arcs.  The largest force intensity of the set is drawn
// 80 units long whatever the box's scale.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"

namespace vek {

bool WriteArbitraryDeadLoadDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                               const ArbDeadLoadRecord& set);

// The largest intensity of the force loads (members 0 .. 5) of the set, 0 when none is
// positive.
double LargestArbitraryIntensity(const ArbDeadLoadRecord& set);

// Load i of the set (a force on member 0 .. 5) with the intensity scale 80 / largest.
void DrawMemberLoad(CDxfWriter& writer, const CBoxFigureDxf& figure, const ArbDeadLoadRecord& set, int i,
                    double largest);

}  // namespace vek
