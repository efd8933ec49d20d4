// Start-up and shut-down of the program.  Start-up: the profile's data path and recent
// files, the per-standard default tables from the defaults files in the program folder (or
// shipped, or built in), a new document or the project named on the command line, the working
// folder of the most recent file, and the main window where it was last closed; then what the
// start could not do, each in a message: files of the installed data the program folder
// lacks, and defaults files that could not be read.  Shut-down writes the data path back; the
// solver's work folder is removed by the platform's application run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/DefaultsFiles.h"
#include "platform/core/Folders.h"

namespace vek {

class CMainFrame;

// The messages of the start (CP932).
// The files of the installed data that the program folder (folder, ending with '/') lacks,
// by cause; at most kSeedFilesListed are named, the rest counted.
constexpr int kSeedFilesListed = 12;
std::string UnseededFilesMessage(const std::string& folder, const std::vector<SeedFailure>& failed);
// A defaults file of folder that could not be read: which file and line, that this run uses
// the values shipped with the program, that the file is kept, and what a 条件保存 then writes.
std::string DamagedDefaultsMessage(const std::string& folder, const DefaultsFileDamage& damage);

// Builds and shows the main window.  args are the command-line arguments after the
// program's name (CP932); the first one that is not an option names a project to open.
std::unique_ptr<CMainFrame> StartVek(const std::vector<std::string>& args);

// The program: the application object, StartVek, the event loop.  Returns the exit code.
int RunVek(int argc, char** argv);

}  // namespace vek
