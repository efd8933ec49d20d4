// Start-up and shut-down of the program.  Start-up: the profile's data path and recent
// files, the per-standard default tables from the defaults files in the program folder (or
// built in), a new document or the project named on the command line, the working folder of
// the most recent file, and the main window where it was last closed.  Shut-down writes the
// data path back; the solver's work folder is removed by the platform's application run.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vek {

class CMainFrame;

// Builds and shows the main window.  args are the command-line arguments after the
// program's name (CP932); the first one that is not an option names a project to open.
std::unique_ptr<CMainFrame> StartVek(const std::vector<std::string>& args);

// The program: the application object, StartVek, the event loop.  Returns the exit code.
int RunVek(int argc, char** argv);

}  // namespace vek
