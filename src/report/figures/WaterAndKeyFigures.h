// Three small figures: the internal water of one water case in the box's cells
// ("boxmaosioil%d.dxf", area 1200 x 800), the key of the anchorage positions on a box
// outline ("boxteiichipos.dxf") and the lap splices of the standard-length peripheral bars
// ("teisyakukakou.dxf", area 1270 x 850).  The last two are schematic and drawn whatever
// the box's dimensions.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"

namespace vek {

// water case 0 .. 2 of WaterLevel.InnerWater; another case draws the box without water.
bool WriteInnerWaterDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int waterCase);
void DrawInnerWater(CDxfWriter& writer, const CBoxFigureDxf& figure, const DimBoxRecord& dims, int waterCase);
// The x where the line through the two points reaches the level y (x1 for a level line).
int LevelCrossing(int x1, int y1, int x2, int y2, int y);

bool WriteAnchorKeyDxf(std::string_view folder, std::string_view fileName);
// Reads LapSpliceResult: the upper (0) and lower (1) halves of the peripheral bars.
bool WriteLapSpliceDxf(std::string_view folder, std::string_view fileName);

}  // namespace vek
