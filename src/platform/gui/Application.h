// The application object and its event loop.
#pragma once

namespace vek {

// Starts the program: creates the application object, shows the main window and runs the
// event loop until the last window closes.  Returns the process exit code.
int RunApplication(int argc, char** argv);

}  // namespace vek
