/*
 * Provides system-call helpers on file-system paths. They list a folder held by a descriptor,
 * write a whole buffer through repeated write calls, and split a path at its last '/'.
 */
#include "platform/core/FolderIo.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace vek {

std::vector<std::string> NamesInFolder(int folderFd) {
  std::vector<std::string> names;
  // A second descriptor for the same folder, because closedir closes the descriptor fdopendir
  // took.
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return names;
  DIR* dir = ::fdopendir(listFd);
  if (dir == nullptr) {
    ::close(listFd);
    return names;
  }
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view n = e->d_name;
    // Names come in readdir order, unsorted.
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(dir);
  return names;
}

int WriteAllBytes(int fd, std::string_view bytes, const WriteCall& write, std::size_t chunk) {
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytes.size(), chunk);
    const long n = write ? write(fd, bytes.data(), size) : ::write(fd, bytes.data(), size);
    if (n < 0 && errno == EINTR) continue;
    // A call that wrote nothing, or failed with errno 0, reports EIO.
    if (n <= 0) return n < 0 && errno != 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

FolderAndName SplitFolderAndName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  // "/a" gives {"/", "a"}; "a/b/" gives {"a/b", ""}.
  return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace vek
