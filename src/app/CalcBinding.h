// Joins the commands and the results tree to the calculation: the box driver, the wing-wall
// calculation and the result arrays the tree's checks read.
#pragma once

namespace vek {

// Installs the box and wing calculation hooks (unless already installed) and the result
// accessors of the results tree.
void InstallCalculationHooks();

}  // namespace vek
