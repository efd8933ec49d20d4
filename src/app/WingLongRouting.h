// The wing-wall and longitudinal input commands of the main window.
#pragma once

namespace vek {

void InstallWingLongCommands();

}  // namespace vek
