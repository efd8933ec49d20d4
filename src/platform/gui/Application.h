// The application object and its event loop.
#pragma once

#include <functional>
#include <memory>

namespace vek {

class FrameWindow;

// Makes and shows the main window once the application object exists; null ends the
// program (start-up failed).
using MainWindowFactory = std::function<std::unique_ptr<FrameWindow>()>;

// Starts the program: creates the application object (organisation "Kemra"), makes the
// main window (without a factory: an empty frame titled "Dravik(Ⅱ)") and runs the event
// loop until the last window closes.  Removes the work folder on the way out.  Returns the
// process exit code (1 when the main window could not be made).
int RunApplication(int argc, char** argv, const MainWindowFactory& makeMainWindow = {});

// Creates the application object when there is none yet (tests and tools that show
// dialogs without running the program); the platform plug-in comes from QT_QPA_PLATFORM.
void EnsureApplication();

// Qt's own dialogs and buttons (file, print and message dialogs) in Japanese: installs Qt's
// Japanese translations once per application object, when they are installed on the
// machine, with the program's own texts for what they lack (the print options), and makes
// Japanese the default locale.  Both programs call it at start
// (RunApplication and EnsureApplication do); true when the translations are in effect.
bool UseJapaneseQtTexts();

// The program's name as shown in captions (CP932).
const char* ProgramTitle();

}  // namespace vek
