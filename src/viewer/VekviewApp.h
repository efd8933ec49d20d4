// The report viewer program: reads its command line, then shows a report in a window,
// writes it as PDF without a window, or assembles a viewer document.
#pragma once

namespace vek::view {

int RunVekview(int argc, char** argv);

}  // namespace vek::view
