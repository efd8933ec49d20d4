// Installs the command handlers of the box input and result dialogs in the main window.
#pragma once

namespace vek {

void InstallBoxInputCommands();

}  // namespace vek
