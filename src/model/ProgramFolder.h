// The program folder as the model layer names it: the folder that holds the defaults files,
// the rebar registry files and the solver work files.
#pragma once

#include <cstddef>

namespace vek {

// Copies the program folder (a CP932 path ending with '/') into buffer, NUL-terminated, and
// returns buffer.  A folder that does not fit into size bytes (the NUL included) gives an
// empty text rather than a cut path; size 0 leaves buffer untouched.
char* GetExeFolder(char* buffer, std::size_t size);

}  // namespace vek
