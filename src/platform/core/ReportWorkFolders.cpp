#include "platform/core/ReportWorkFolders.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/FolderIo.h"

namespace vek {

namespace {

constexpr std::time_t kUnheldLifetime = 24 * 60 * 60;
// The files of a run that never sealed its folder were written within this time of its making.
constexpr std::time_t kRunLifetime = 60 * 60;
constexpr char kMarkerHead[] = "VEK-REPORT-WORK 2";
// The marker is rewritten through this name, renamed over it.
constexpr char kMarkerNew[] = ".vek-report-work.new";
constexpr std::size_t kMaxMarkerBytes = 1 << 20;
constexpr int kMaxDepth = 4;  // folders in folders a run makes: "BMP" in the run's folder

std::string WithoutSlash(std::string_view folder) {
  std::string f(folder);
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return f;
}

bool ProcessRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// One file or folder the seal recorded, by its path inside the work folder.
struct SealedEntry {
  bool folder = false;
  unsigned long long ino = 0, size = 0;
  long long ctimeSec = 0, ctimeNsec = 0;
};

// What the marker says.
struct Marker {
  unsigned long long dev = 0, ino = 0;
  unsigned long long uid = 0;
  long long made = 0;  // time the folder was made
  std::string name;    // the folder's file-system name
  bool sealed = false;
  std::map<std::string, SealedEntry> entries;
};

// Reads a whole small file opened as fd.
bool ReadAll(int fd, std::string& text) {
  text.clear();
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxMarkerBytes) return false;
  }
}

// Reads a regular file of this user with one link from folder fd, never through a link.
bool ReadOwnFile(int folderFd, const char* name, std::string& text) {
  const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                  st.st_nlink == 1 && ReadAll(fd, text);
  ::close(fd);
  return ok;
}

// Makes name in folder fd with text, exclusively and never through a link.
bool CreateOwnFile(int folderFd, const char* name, std::string_view text) {
  const int fd = ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAllBytes(fd, text) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) ::unlinkat(folderFd, name, 0);
  return written && closed;
}

// The marker's first two lines: its head and the folder's identity, as ParseMarker reads them.
std::string MarkerHead(const Marker& m) {
  return std::string(kMarkerHead) + "\nfolder " + std::to_string(m.dev) + " " + std::to_string(m.ino) + " " +
         std::to_string(m.uid) + " " + std::to_string(m.made) + " " + m.name + "\n";
}

bool ParseMarker(const std::string& text, Marker& m) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kMarkerHead) return false;
  if (!std::getline(in, line)) return false;
  {
    std::istringstream f(line);
    std::string word;
    if (!(f >> word >> m.dev >> m.ino >> m.uid >> m.made) || word != "folder" || f.get() != ' ') return false;
    std::getline(f, m.name);
    if (m.name.empty()) return false;
  }
  while (std::getline(in, line)) {
    if (line == "sealed") {
      m.sealed = true;
      break;
    }
    std::istringstream f(line);
    std::string word;
    SealedEntry e;
    if (!(f >> word)) return false;
    if (word == "file") {
      if (!(f >> e.ino >> e.size >> e.ctimeSec >> e.ctimeNsec)) return false;
    } else if (word == "dir") {
      e.folder = true;
      if (!(f >> e.ino)) return false;
    } else {
      return false;
    }
    if (f.get() != ' ') return false;
    std::string path;
    std::getline(f, path);
    if (path.empty()) return false;
    m.entries[path] = e;
  }
  return true;
}

// The marker, holder and the marker's rewrite: the work folder's own files.
bool IsOwnName(const std::string& name) {
  return name == kReportWorkMarker || name == kReportWorkHolder || name == kMarkerNew;
}

// An open work folder: its parent, itself, its name and what its marker says.
class RunFolder {
 public:
  ~RunFolder() {
    if (fd_ >= 0) ::close(fd_);
    if (parentFd_ >= 0) ::close(parentFd_);
  }

  // Opens folder and checks that it is a work folder: named "QPL...", directly in root (when
  // root is not empty), a real folder of this user that others may not enter, whose marker
  // (a regular file of this user) names this very folder.
  bool Open(std::string_view folder, std::string_view root) {
    FolderAndName path = SplitFolderAndName(ToFsPath(WithoutSlash(folder)));
    name_ = std::move(path.name);
    if (name_.size() <= 3 || name_.compare(0, 3, "QPL") != 0) return false;
    parentFd_ = ::open(path.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd_ < 0) return false;
    struct stat st {};
    if (!root.empty()) {
      struct stat rootSt {};
      if (::stat(ToFsPath(root).c_str(), &rootSt) != 0 || ::fstat(parentFd_, &st) != 0 ||
          rootSt.st_dev != st.st_dev || rootSt.st_ino != st.st_ino)
        return false;
    }
    fd_ = ::openat(parentFd_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0 || ::fstat(fd_, &self_) != 0) return false;
    if (self_.st_uid != ::geteuid() || (self_.st_mode & 077) != 0) return false;
    std::string text;
    if (!ReadOwnFile(fd_, kReportWorkMarker, text) || !ParseMarker(text, marker_)) return false;
    return marker_.dev == static_cast<unsigned long long>(self_.st_dev) &&
           marker_.ino == static_cast<unsigned long long>(self_.st_ino) &&
           marker_.uid == static_cast<unsigned long long>(self_.st_uid) && marker_.name == name_;
  }

  const Marker& marker() const { return marker_; }

  // The holder's process id; 0 when none is written.
  long Holder() const {
    std::string text;
    if (!ReadOwnFile(fd_, kReportWorkHolder, text)) return 0;
    return std::strtol(text.c_str(), nullptr, 10);
  }

  bool SetHolder(long pid) {
    if (::unlinkat(fd_, kReportWorkHolder, 0) != 0 && errno != ENOENT) return false;
    return CreateOwnFile(fd_, kReportWorkHolder, std::to_string(pid));
  }

  // Rewrites the marker with every entry now in the folder; false when it cannot.
  bool Seal() {
    std::string text = MarkerHead(marker_);
    Record(fd_, "", 0, text);
    text += "sealed\n";
    ::unlinkat(fd_, kMarkerNew, 0);
    if (!CreateOwnFile(fd_, kMarkerNew, text)) return false;
    if (::renameat(fd_, kMarkerNew, fd_, kReportWorkMarker) != 0) {
      ::unlinkat(fd_, kMarkerNew, 0);
      return false;
    }
    return true;
  }

  // True when every entry in the folder is the run's: recorded by the seal and unchanged, or,
  // in a folder never sealed, changed within kRunLifetime of the folder's making.
  bool HoldsOnlyTheRunsFiles() const { return Walk(fd_, "", 0, false); }

  // Removes the run's entries, the folder's own files and the folder; true when it is gone.
  // Anything that is not the run's (also one arriving meanwhile) keeps its folders.
  bool Remove() {
    if (!Walk(fd_, "", 0, true)) return false;
    ::unlinkat(fd_, kReportWorkHolder, 0);
    ::unlinkat(fd_, kMarkerNew, 0);
    ::unlinkat(fd_, kReportWorkMarker, 0);
    struct stat now {};
    if (::fstatat(parentFd_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != self_.st_dev ||
        now.st_ino != self_.st_ino)
      return false;
    return ::unlinkat(parentFd_, name_.c_str(), AT_REMOVEDIR) == 0;
  }

 private:
  // Appends the entries of folder fd (at path prefix) to text.  An entry that cannot be
  // recorded is left out, which later keeps the folder from being removed.
  static void Record(int folderFd, const std::string& prefix, int depth, std::string& text) {
    for (const std::string& name : NamesInFolder(folderFd)) {
      if (prefix.empty() && IsOwnName(name)) continue;
      if (name.find('\n') != std::string::npos) continue;
      struct stat st {};
      if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const std::string path = prefix + name;
      if (S_ISREG(st.st_mode)) {
        text += "file " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
                std::to_string(st.st_ctim.tv_sec) + " " + std::to_string(st.st_ctim.tv_nsec) + " " + path + "\n";
      } else if (S_ISDIR(st.st_mode) && depth < kMaxDepth) {
        const int sub = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        text += "dir " + std::to_string(st.st_ino) + " " + path + "\n";
        Record(sub, path + "/", depth + 1, text);
        ::close(sub);
      }
    }
  }

  // Whether the entry at path with status st is the run's.
  bool IsRunsEntry(const std::string& path, const struct stat& st) const {
    if (st.st_uid != self_.st_uid) return false;
    if (!marker_.sealed) {
      if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
      if (S_ISREG(st.st_mode) && st.st_nlink != 1) return false;
      return st.st_ctim.tv_sec >= marker_.made - 1 && st.st_ctim.tv_sec <= marker_.made + kRunLifetime;
    }
    const auto it = marker_.entries.find(path);
    if (it == marker_.entries.end()) return false;
    const SealedEntry& e = it->second;
    if (e.ino != static_cast<unsigned long long>(st.st_ino)) return false;
    if (e.folder) return S_ISDIR(st.st_mode);
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && e.size == static_cast<unsigned long long>(st.st_size) &&
           e.ctimeSec == st.st_ctim.tv_sec && e.ctimeNsec == st.st_ctim.tv_nsec;
  }

  // Checks (and with remove, removes) every entry of folder fd at path prefix, deepest first.
  bool Walk(int folderFd, const std::string& prefix, int depth, bool remove) const {
    if (depth > kMaxDepth) return false;
    bool all = true;
    for (const std::string& name : NamesInFolder(folderFd)) {
      if (prefix.empty() && IsOwnName(name)) continue;
      const std::string path = prefix + name;
      struct stat st {};
      if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) continue;
        return false;
      }
      if (!IsRunsEntry(path, st)) return false;
      if (S_ISDIR(st.st_mode)) {
        const int sub = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) return false;
        const bool ok = Walk(sub, path + "/", depth + 1, remove);
        ::close(sub);
        if (!ok) return false;
        if (remove && ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0) all = false;
      } else if (remove && ::unlinkat(folderFd, name.c_str(), 0) != 0 && errno != ENOENT) {
        all = false;
      }
    }
    return all;
  }

  int parentFd_ = -1;
  int fd_ = -1;
  std::string name_;
  struct stat self_ {};
  Marker marker_;
};

}  // namespace

bool MarkReportWorkFolder(std::string_view folder) {
  const std::string path = ToFsPath(WithoutSlash(folder));
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok) {
    Marker m;
    m.dev = static_cast<unsigned long long>(st.st_dev);
    m.ino = static_cast<unsigned long long>(st.st_ino);
    m.uid = static_cast<unsigned long long>(st.st_uid);
    m.made = static_cast<long long>(std::time(nullptr));
    m.name = SplitFolderAndName(path).name;
    ok = CreateOwnFile(fd, kReportWorkMarker, MarkerHead(m));
  }
  ::close(fd);
  return ok;
}

bool SealReportWorkFolder(std::string_view folder) {
  RunFolder f;
  return f.Open(folder, {}) && f.Seal();
}

bool IsReportWorkFolder(std::string_view folder) {
  RunFolder f;
  return f.Open(folder, ReportTempBase());
}

std::string ReportWorkFolderOf(std::string_view filePath) {
  const std::size_t slash = filePath.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return {};
  const std::string folder(filePath.substr(0, slash));
  return IsReportWorkFolder(folder) ? folder : std::string();
}

bool HoldReportWorkFolder(std::string_view folder, long pid) {
  RunFolder f;
  if (pid <= 0 || !f.Open(folder, ReportTempBase()) || !f.marker().sealed) return false;
  return f.SetHolder(pid);
}

bool ReleaseReportWorkFolder(std::string_view folder, long pid) {
  RunFolder f;
  if (pid <= 0 || !f.Open(folder, ReportTempBase()) || !f.marker().sealed || f.Holder() != pid) return false;
  return f.HoldsOnlyTheRunsFiles() && f.Remove();
}

int RemoveStaleReportWorkFolders(std::string_view tempFolder, std::time_t now) {
  int removed = 0;
  for (const std::string& name : ListSubfolders(tempFolder, "QPL*")) {
    RunFolder f;
    if (!f.Open(JoinPath(tempFolder, name), tempFolder)) continue;
    const long holder = f.Holder();
    const bool stale = holder > 0 ? !ProcessRuns(holder) : f.marker().made <= now - kUnheldLifetime;
    if (stale && f.HoldsOnlyTheRunsFiles() && f.Remove()) ++removed;
  }
  return removed;
}

bool NoteReportProject(std::string_view folder, std::string_view projectPath) {
  return WriteFile(JoinPath(folder, kReportWorkProjectNote), std::string(projectPath) + "\n");
}

std::string ReportProjectOf(std::string_view filePath) {
  const std::string folder = ReportWorkFolderOf(filePath);
  if (folder.empty()) return {};
  std::string text;
  const std::string note = JoinPath(folder, kReportWorkProjectNote);
  // A path, never more: a note too large, or of more than one line, is no note of a run.
  if (!FileExists(note) || !ReadFile(note, text) || text.size() > 4096) return {};
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty() || text.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos) return {};
  return text;
}

std::string ReportTempBase() {
  const char* env = std::getenv("TMPDIR");
  std::string base = (env && *env) ? FromFsPath(env) : std::string("/tmp");
  if (base.back() != '/') base += '/';
  return base;
}

}  // namespace vek
