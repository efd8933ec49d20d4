// The stock drawings that the report references by name and copies from the program's
// "CmnDxf" folder instead of drawing them for each project: "silo.dxf" (the silo earth
// pressure's slice through the trench) and "teisyaku.dxf" (the standard-length peripheral
// bar round the box with its bend radii and lap).  They show symbols, not numbers, so they
// are the same for every project; the shipped files are what these writers make.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vek {

constexpr const char* kStockDrawingFolder = "CmnDxf";

bool WriteStockSiloDxf(std::string_view path);
bool WriteStockLapBarDxf(std::string_view path);

// The stock drawings' file names, in the order WriteStockDrawings writes them.
std::vector<std::string> StockDrawingNames();
// Writes every stock drawing into folder; returns the number written.
int WriteStockDrawings(std::string_view folder);

}  // namespace vek
