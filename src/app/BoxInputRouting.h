// Installs the command handlers of the box input dialogs in the main window.
#pragma once

namespace vek {

void InstallBoxInputCommands();

}  // namespace vek
