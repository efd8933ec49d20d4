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

namespace vek {

std::string ProgramFolder();
std::string ResourceFolder();
std::string WorkFolder();
void RemoveWorkFolder();

// Copies every file of the installed data (recursively) into the program folder where the
// program folder does not have it yet.  Called once by ProgramFolder.
void SeedProgramFolder(const std::string& programFolder, const std::string& resourceFolder);

// The folder of the running executable, ending with '/'.
std::string ExecutableFolder();

}  // namespace vek
