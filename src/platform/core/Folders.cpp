#include "platform/core/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace fs = std::filesystem;

namespace vek {

namespace {

std::string WithSlash(std::string s) {
  if (!s.empty() && s.back() != '/') s.push_back('/');
  return s;
}

std::string EnvFolder(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? WithSlash(FromFsPath(v)) : std::string();
}

std::mutex gFolderMutex;
std::string gWorkFolder;
// True while gWorkFolder is a folder this process made: only such a folder is removed.
bool gWorkFolderMade = false;

}  // namespace

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return WithSlash(FromFsPath(exe.parent_path().string()));
}

std::string ResourceFolder() {
  std::string env = EnvFolder("VEK_RESOURCES");
  if (!env.empty()) return env;
  return ExecutableFolder() + "resources/";
}

std::vector<SeedFailure> SeedProgramFolder(const std::string& programFolder,
                                           const std::string& resourceFolder) {
  std::vector<SeedFailure> failed;
  std::error_code ec;
  fs::path from(ToFsPath(resourceFolder));
  fs::path to(ToFsPath(programFolder));
  if (!fs::is_directory(from, ec)) return failed;
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    fs::path rel = fs::relative(it->path(), from, ec);
    if (ec) break;
    fs::path target = to / rel;
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);  // a failure shows in the files below it
    } else {
      const std::string file = FromFsPath(rel.generic_string());
      const std::string targetPath = FromFsPath(target.string());
      std::string reason;
      if (fs::exists(target, ec)) {
        // A file already there is the user's; anything else under its name (a folder) keeps
        // the shipped file out.  A link that leads nowhere is written through, as any save is.
        reason = AbsentFileReason(targetPath);
      } else {
        std::string bytes;
        if (!ReadFile(FromFsPath(it->path().string()), bytes))
          reason = "インストールされたファイルを読み込めません";
        else if (const SafeWriteResult written = WriteFileSafely(targetPath, bytes); !written.Ok())
          reason = written.Reason();
      }
      if (!reason.empty()) failed.push_back({file, reason});
    }
    ec.clear();
  }
  std::sort(failed.begin(), failed.end(),
            [](const SeedFailure& a, const SeedFailure& b) { return a.File < b.File; });
  return failed;
}

std::string ProgramFolder() {
  static std::once_flag once;
  static std::string folder;
  std::call_once(once, [] {
    folder = EnvFolder("VEK_PROGRAM_FOLDER");
    if (folder.empty()) {
      std::string data = EnvFolder("XDG_DATA_HOME");
      if (data.empty()) {
        std::string home = EnvFolder("HOME");
        data = home.empty() ? std::string("/tmp/") : home + ".local/share/";
      }
      folder = data + "vek/";
    }
    MakeFolder(folder);
    SeedProgramFolder(folder, ResourceFolder());
  });
  return folder;
}

std::string WorkFolder() {
  std::lock_guard<std::mutex> lock(gFolderMutex);
  if (gWorkFolder.empty()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / ("vek-work-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      gWorkFolder = WithSlash(FromFsPath(pattern));
      gWorkFolderMade = true;
      static bool registered = false;
      if (!registered) {
        registered = true;
        std::atexit(RemoveWorkFolder);  // the folder never outlives the process
      }
    } else {
      // Last resort: still a folder we can write, but one the program keeps, whatever its
      // path reads.
      gWorkFolder = ProgramFolder();
      gWorkFolderMade = false;
    }
  }
  return gWorkFolder;
}

void RemoveWorkFolder() {
  std::lock_guard<std::mutex> lock(gFolderMutex);
  if (gWorkFolderMade && !gWorkFolder.empty()) RemoveFolder(gWorkFolder);
  gWorkFolder.clear();
  gWorkFolderMade = false;
}

}  // namespace vek
