// The application object and its event loop.
#pragma once

namespace vek {

// Starts the program: creates the application object (organisation "Kemra"), shows the
// main window titled "Dravik(Ⅱ)" and runs the event loop until the last window closes.
// Removes the work folder on the way out.  Returns the process exit code.
int RunApplication(int argc, char** argv);

// Creates the application object when there is none yet (tests and tools that show
// dialogs without running the program); the platform plug-in comes from QT_QPA_PLATFORM.
void EnsureApplication();

// The program's name as shown in captions (CP932).
const char* ProgramTitle();

}  // namespace vek
