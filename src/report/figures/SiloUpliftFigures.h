// The silo figure ("boxSilo.dxf"): the box in its trench with the trench's widths, depths and
// slopes and the outer water level; and the uplift figure ("Ukiagari.dxf", area 1500 x 900):
// the box with the names of the dimensions the uplift check uses (B0, H0, T1, D1, ...)
// instead of numbers.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"

namespace vek {

// silo: b1, b2, Ds of the left trench side, the same of the right, slope n left, n right (m);
// water: the outer water level above the box bottom (m).
bool WriteSiloShapeDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                       const double silo[8], double water);
void DrawSiloDimensions(CDxfWriter& writer, const CBoxFigureDxf& figure, const double silo[8], double water);

bool WriteUpliftFigureDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims);
void DrawUpliftDimensions(CDxfWriter& writer, const CBoxFigureDxf& figure);
void DrawUpliftHaunchLabels(CDxfWriter& writer, const CBoxFigureDxf& figure);

}  // namespace vek
