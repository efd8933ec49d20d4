// Every figure writer run once for the current (calculated) box, the files named
// "<cells>cell_<figure>.dxf": the samples the documentation shows and the tests audit.
#pragma once

#include <string>
#include <vector>

namespace vek::test {

// Writes the samples into folder and returns the paths of the files written.  Sets
// AnchorCond to all positions on, internal water in case 1, generated loads of arbitrary
// set 1 and internal water 1 selected by the first load case, live-load case 1 with two
// wheels and surcharges, and for one cell the lap
// splices, the longitudinal data and results and wing 0 with its slope.
std::vector<std::string> WriteFigureSamples(const std::string& folder, int cells);

}  // namespace vek::test
