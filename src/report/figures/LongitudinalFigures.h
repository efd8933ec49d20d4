// The longitudinal report's figures: the side view of the culvert with the earth-cover
// profile over it and its foundation (piles or subgrade springs) under it ("tatesoil.dxf"),
// and the bending-moment or shear-force diagram along the length ("tatesec30%d.dxf",
// "tatesec31%d.dxf", area 1700 x 700).  Both draw directly in drawing units, their scale in
// drawing units per metre.
#pragma once

#include <string_view>

#include "draw/DxfWriter.h"
#include "model/LongData.h"

namespace vek {

// Reads DimBox (the box height) and DesignCond.LongFoundation (2 piles, else springs).  No
// file for two or more blocks, more than ten cover points or a block of no length.
bool WriteLongitudinalSoilDxf(std::string_view folder, std::string_view fileName, const LongDataRecord& data);
// Five springs between the box bottom yt and the base yb, with the base and top lines.
void DrawSubgradeSprings(CDxfWriter& writer, int xl, int yt, int xr, int yb);

// block: 0 (the only block); kind 0 moments, 1 shear forces of LongResult.  No file when the
// total length of LongData is zero.
bool WriteLongitudinalSectionDxf(std::string_view folder, std::string_view fileName, int block, int kind);

}  // namespace vek
