// System-call helpers shared by the safe writer and the report work folders; private to
// platform/core (the rest of the program uses Files.h and SafeFiles.h).  Paths here are
// file-system paths, not CP932 program paths.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// The names in the open folder folderFd, without "." and ".."; empty when it cannot be read.
// folderFd stays open and its position untouched (the listing reads a descriptor of its own).
std::vector<std::string> NamesInFolder(int folderFd);

// A replacement of write(fd, data, size) (a test's); an empty one is the system call.
using WriteCall = std::function<long(int fd, const void* data, std::size_t size)>;

// Writes all of bytes to fd in calls of at most chunk bytes, again after an interrupted call.
// Returns 0, or the error number of the failed call (EIO for a call that wrote nothing).
int WriteAllBytes(int fd, std::string_view bytes, const WriteCall& write = {},
                  std::size_t chunk = static_cast<std::size_t>(-1));

// A path split at its last '/': the folder ("." without a '/', "/" for a file directly in the
// root) and the name after it.
struct FolderAndName {
  std::string folder;
  std::string name;
};
FolderAndName SplitFolderAndName(const std::string& path);

}  // namespace vek
