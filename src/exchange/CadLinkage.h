// The CAD linkage files written beside a saved project: the box file (stem + ".KMB") when the
// box shape has been entered, and one file per existing wing wall (stem + "_左口" or "_右口"
// + "_.KML" or ".KMR").
#pragma once

#include <string_view>

namespace vek {

// Writes the CAD linkage files of the current records beside the project file projectPath
// (CP932; its last four characters, the extension with its dot, are replaced by the linkage
// names).  Returns true when every file that was due was written.
//
// The linkage writer itself comes later: for now nothing is written and the result is true.
bool WriteCadLinkageFiles(std::string_view projectPath);

}  // namespace vek
