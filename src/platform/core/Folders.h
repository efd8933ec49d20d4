// The program's folders on this platform.
//
// - Program folder (`ProgramFolder`): the writable folder that holds the defaults files,
//   registry files, stock drawings and dumps.  $VEK_PROGRAM_FOLDER when set (tests set it),
//   else $XDG_DATA_HOME/vek/ (default ~/.local/share/vek/).  Created on first use and seeded
//   with every file of the installed data that it lacks.
// - Installed data (`ResourceFolder`): the read-only resources/ tree beside the program, or
//   $VEK_RESOURCES when set.
// - Work folder (`WorkFolder`): a private folder of this process for the solver work files,
//   removed by RemoveWorkFolder at shut-down, so two running copies never share them.  When no
//   private folder can be made (the temporary folder is missing or full), the program folder
//   stands in, and RemoveWorkFolder leaves it: only a folder this process made is removed.
// All results are CP932 program paths ending with '/'.
#pragma once

#include <string>
#include <vector>

namespace vek {

std::string ProgramFolder();
std::string ResourceFolder();
std::string WorkFolder();
void RemoveWorkFolder();

// A file of the installed data that the program folder lacks after seeding: its path below
// both folders ("CmnDxf/silo.dxf") and why it is not there (CP932, as FileErrorText).
struct SeedFailure {
  std::string File;
  std::string Reason;
  bool operator==(const SeedFailure&) const = default;
};

// Copies every file of the installed data (recursively) into the program folder where the
// program folder does not have it yet, each whole or not at all (a copy cut short by a full
// disk would never be seeded again, as only missing files are).  Returns, sorted by path,
// the files it could not make there: a copy that failed, a source that
// cannot be read, or something other than a file (a folder) under the file's name.  Called
// once by ProgramFolder, and again by the program's start, which tells the user what is
// missing.  A missing installed-data folder seeds nothing and reports nothing.
std::vector<SeedFailure> SeedProgramFolder(const std::string& programFolder,
                                           const std::string& resourceFolder);

// The folder of the running executable, ending with '/'.
std::string ExecutableFolder();

}  // namespace vek
