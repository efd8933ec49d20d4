// The wing-wall slope figure ("wingslope%d.dxf" without vehicles, "wingslope2%d.dxf" with
// them): a cross-section of one wing with the embankment slope behind it and the road on
// top; with the wheel flag the design vehicles' wheels (500 mm wide, 1250 mm apart, 2750 mm
// a vehicle) and the load-spread line of each wheel down to the wing's back face.  Where the
// width governs the fit, the extents take only the height drawn (FitWidthGovernedExtents).
#pragma once

#include <string_view>

namespace vek {

// wing 0 .. 3: reads DimWing, WingSlope and the spread depths of WingLiveResult of the wing;
// vehicles 1 .. 3.  No file for a wing without box height.
bool WriteWingSlopeDxf(std::string_view folder, std::string_view fileName, int wing, int vehicles, int wheels);

}  // namespace vek
