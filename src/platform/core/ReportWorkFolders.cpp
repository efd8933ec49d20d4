#include "platform/core/ReportWorkFolders.h"

#include <sys/stat.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/core/Files.h"

namespace vek {

namespace {

constexpr std::time_t kUnheldLifetime = 24 * 60 * 60;

std::string WithoutSlash(std::string_view folder) {
  std::string f(folder);
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return f;
}

std::string MarkerOf(std::string_view folder) { return JoinPath(WithoutSlash(folder), kReportWorkMarker); }

// The holder's process id written in the marker; 0 when none is written.
long HolderOf(std::string_view folder) {
  std::string text;
  if (!ReadFile(MarkerOf(folder), text)) return 0;
  return std::strtol(text.c_str(), nullptr, 10);
}

bool ProcessRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool MarkReportWorkFolder(std::string_view folder) { return WriteFile(MarkerOf(folder), ""); }

bool IsReportWorkFolder(std::string_view folder) {
  const std::string f = WithoutSlash(folder);
  const std::size_t slash = f.rfind('/');
  const std::string name = slash == std::string::npos ? f : f.substr(slash + 1);
  return name.size() > 3 && name.compare(0, 3, "QPL") == 0 && FileExists(MarkerOf(f));
}

std::string ReportWorkFolderOf(std::string_view filePath) {
  const std::size_t slash = filePath.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return {};
  const std::string folder(filePath.substr(0, slash));
  return IsReportWorkFolder(folder) ? folder : std::string();
}

bool HoldReportWorkFolder(std::string_view folder, long pid) {
  if (pid <= 0 || !IsReportWorkFolder(folder)) return false;
  return WriteFile(MarkerOf(folder), std::to_string(pid));
}

bool ReleaseReportWorkFolder(std::string_view folder, long pid) {
  if (pid <= 0 || !IsReportWorkFolder(folder) || HolderOf(folder) != pid) return false;
  return RemoveFolder(WithoutSlash(folder));
}

int RemoveStaleReportWorkFolders(std::string_view tempFolder, std::time_t now) {
  int removed = 0;
  for (const std::string& name : ListSubfolders(tempFolder, "QPL*")) {
    const std::string folder = JoinPath(tempFolder, name);
    if (!IsReportWorkFolder(folder)) continue;
    const long holder = HolderOf(folder);
    bool stale = false;
    if (holder > 0) {
      stale = !ProcessRuns(holder);
    } else {
      struct stat st{};
      stale = ::stat(ToFsPath(MarkerOf(folder)).c_str(), &st) == 0 && st.st_mtime <= now - kUnheldLifetime;
    }
    if (stale && RemoveFolder(folder)) ++removed;
  }
  return removed;
}

std::string ReportTempBase() {
  const char* env = std::getenv("TMPDIR");
  std::string base = (env && *env) ? FromFsPath(env) : std::string("/tmp");
  if (base.back() != '/') base += '/';
  return base;
}

}  // namespace vek
