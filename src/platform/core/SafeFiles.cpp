#include "platform/core/SafeFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/FolderIo.h"

namespace vek {

namespace {

// The ending earlier versions gave their temporary files, marked by the sticky bit.
constexpr char kEarlierTempSuffix[] = ".saving";
// Between a temporary file's target name and its ending: ".~" and the tag, 8 hex digits of
// the nonce and 8 of their check.
constexpr char kTagLead[] = ".~";
constexpr std::size_t kTagDigits = 16;
constexpr std::size_t kSuffixBytes = sizeof kSafeWriteTempSuffix - 1;
constexpr std::size_t kTagBytes = sizeof kTagLead - 1 + kTagDigits + kSuffixBytes;
constexpr int kMaxLinkHops = 40;             // as the kernel's own limit for a path
constexpr std::size_t kWriteChunk = 1 << 20;  // bytes per write call
// The longest file name the file systems in use take (NAME_MAX of ext4, xfs, btrfs, tmpfs).
constexpr std::size_t kMaxNameBytes = 255;
// Bytes of the hash in the cut form of a temporary name: "~" and 16 hex digits.
constexpr std::size_t kHashBytes = 1 + 16;
// The tags a write draws, one after the other, while the names they give are taken.
constexpr int kTempNameTries = 100;
// A leftover of another target is removed only when it has not changed for this long: a
// writer that just created its file may not hold its lock yet.
constexpr std::time_t kLeftoverAge = 10 * 60;

SafeWriteHooks& Hooks() {
  static SafeWriteHooks hooks;
  return hooks;
}

// The folders (device, inode) whose files are written without the flush to the disk.
struct FolderId {
  dev_t dev;
  ino_t ino;
};
std::vector<FolderId>& WorkingFolders() {
  static std::vector<FolderId> folders;
  return folders;
}

bool IsWorkingFolder(int folderFd) {
  if (WorkingFolders().empty()) return false;
  struct stat st {};
  if (::fstat(folderFd, &st) != 0) return false;
  for (const FolderId& f : WorkingFolders())
    if (f.dev == st.st_dev && f.ino == st.st_ino) return true;
  return false;
}

// 64-bit FNV-1a of a name: the cut temporary names of two long names differ.
std::uint64_t NameHash(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Tells a test's hook which system call comes next.
void Before(const char* call) {
  if (Hooks().before) Hooks().before(call);
}

int CreateTemp(int folderFd, const char* name, unsigned mode) {
  Before("openat");
  if (Hooks().create) return Hooks().create(folderFd, name, mode);
  return ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

int SyncFile(int fd) {
  Before("fsync");
  if (Hooks().sync) return Hooks().sync(fd);
  return ::fsync(fd);
}

int ChangeMode(int fd, mode_t mode) {
  Before("fchmod");
  if (Hooks().chmod) return Hooks().chmod(fd, mode);
  return ::fchmod(fd, mode);
}

int RenameInFolder(int folderFd, const char* from, const char* to) {
  Before("renameat");
  if (Hooks().rename) return Hooks().rename(folderFd, from, to);
  return ::renameat(folderFd, from, folderFd, to);
}

// Follows path through symbolic links to the name of the file they lead to (which need not
// exist).  Returns 0, or ELOOP / ENAMETOOLONG / the error of readlink.
int FollowLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    // A name that cannot be examined is taken as it stands; opening its folder says why.
    Before("lstat");
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    char buffer[PATH_MAX];
    Before("readlink");
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= sizeof buffer) return ENAMETOOLONG;
    std::string link(buffer, static_cast<std::size_t>(n));
    if (link.empty()) return ENOENT;
    if (link.front() == '/') {
      path = std::move(link);
    } else {
      const std::size_t slash = path.rfind('/');
      path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
  }
  return ELOOP;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when name in folderFd is still the file open as fd.
bool NameIsFile(int folderFd, const char* name, int fd) {
  struct stat byName {}, byFd {};
  Before("fstatat");
  return ::fstatat(folderFd, name, &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &byFd) == 0 &&
         SameFile(byName, byFd);
}

bool EndsWith(std::string_view name, std::string_view ending) {
  return name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending;
}

// The part of a temporary name before its tag: the target's name, or, where the name with
// the tag would be longer than the file systems take, its cut and the hash of the whole name.
std::string TempNamePrefix(std::string_view fileName) {
  if (fileName.size() + kTagBytes <= kMaxNameBytes) return std::string(fileName);
  // A cut of the name, never inside a UTF-8 character, and the hash of the whole name.
  std::size_t cut = kMaxNameBytes - kHashBytes - kTagBytes;
  while (cut > 0 && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80) --cut;
  char hash[20];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(fileName)));
  return std::string(fileName.substr(0, cut)) + hash;
}

// The check digits of a tag: a hash of the name's prefix and the nonce, so that a name made
// by hand, or the tag of one name put after another, does not pass for the writer's.
std::uint32_t TagCheck(std::string_view prefix, std::uint32_t nonce) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(nonce));
  std::string keyed(prefix);
  keyed += '\0';
  keyed += digits;
  const std::uint64_t h = NameHash(keyed);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The value of 8 lowercase hex digits; false for anything else.
bool ParseHex8(std::string_view digits, std::uint32_t& value) {
  if (digits.size() != 8) return false;
  value = 0;
  for (const char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0) return false;
    value = value << 4 | static_cast<std::uint32_t>(d);
  }
  return true;
}

// Splits a name of the temporary files' form, "<prefix>.~<8 hex nonce><8 hex check>" and the
// suffix; false for any other name.
bool SplitTempName(std::string_view name, std::string_view& prefix, std::uint32_t& nonce, std::uint32_t& check) {
  if (!EndsWith(name, kSafeWriteTempSuffix)) return false;
  const std::string_view rest = name.substr(0, name.size() - kSuffixBytes);
  const std::size_t lead = sizeof kTagLead - 1;
  if (rest.size() <= lead + kTagDigits) return false;  // a prefix of one byte at least
  const std::size_t tag = rest.size() - kTagDigits;
  if (rest.substr(tag - lead, lead) != kTagLead || !ParseHex8(rest.substr(tag, 8), nonce) ||
      !ParseHex8(rest.substr(tag + 8), check))
    return false;
  prefix = rest.substr(0, tag - lead);
  return true;
}

// True when name is a temporary name of the writer (its check fits); prefix, when given,
// then holds the part before the tag (TempNamePrefix of the target's name).
bool ParseTempName(std::string_view name, std::string_view* prefix) {
  std::string_view before;
  std::uint32_t nonce = 0, check = 0;
  if (!SplitTempName(name, before, nonce, check) || TagCheck(before, nonce) != check) return false;
  if (prefix) *prefix = before;
  return true;
}

// The random part of the next temporary name: the system's random numbers, else (no entropy
// to be had) a mix of the process, the time and a count, which serves as well: a name that is
// taken only makes the write draw again.
std::uint32_t NextNonce() {
  if (Hooks().nonce) return Hooks().nonce();
  std::uint32_t value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value)) return value;
  static std::uint32_t count = 0;
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::string mix = std::to_string(::getpid()) + "/" + std::to_string(now.tv_sec) + "/" +
                          std::to_string(now.tv_nsec) + "/" + std::to_string(++count);
  return static_cast<std::uint32_t>(NameHash(mix));
}

// True when the file st under name is what a writer leaves: a regular file of this user with
// one link under a temporary name of this writer (IsSafeWriteTempName), or under one of an
// earlier version ("*.saving") with the sticky bit those gave their files.  A user's own file
// of either ending lacks the mark: the check of the tag, or the bit.
bool IsWritersFile(std::string_view name, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) return false;
  return ParseTempName(name, nullptr) || (EndsWith(name, kEarlierTempSuffix) && (st.st_mode & S_ISVTX) != 0);
}

// Looks at what a writer left under name and, with remove, removes it: a writer's file
// (IsWritersFile) that nobody holds locked.  Returns 0 when the name is free (removed, or
// absent) or, without remove, when the file is a writer's held by nobody; EBUSY when a
// running writer holds the file; EEXIST when the file is not a writer's (a user's file, a
// link, a folder, ...), which is never removed; or the error that kept the file from being
// examined.
int ExamineLeftover(int folderFd, const char* name, bool remove) {
  struct stat st {};
  Before("fstatat");
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
  if (!IsWritersFile(name, st)) return EEXIST;
  Before("openat");
  const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 0 : errno;
  int result = 0;
  struct stat opened {};
  Before("fstat");
  if (::fstat(fd, &opened) != 0 || !SameFile(st, opened)) {
    result = EEXIST;  // replaced meanwhile: not the file examined
  } else if (Before("flock"), ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Held by a running writer.  A file system without locks says nothing of the kind: the
    // file is taken for a leftover, and a writer that still held it finds its name gone
    // before its rename and fails without touching the target.
    result = EBUSY;
  } else if (remove && NameIsFile(folderFd, name, fd) &&
             (Before("unlinkat"), ::unlinkat(folderFd, name, 0) != 0) && errno != ENOENT) {
    result = errno;
  }
  Before("close");
  ::close(fd);
  return result;
}

// True when a running writer holds a temporary file of the target whose temporary names begin
// with prefix (TempNamePrefix): another save of the same file is under way.
bool SaveUnderWay(int folderFd, std::string_view prefix) {
  Before("getdents");
  for (const std::string& name : NamesInFolder(folderFd)) {
    std::string_view of;
    if (ParseTempName(name, &of) && of == prefix && ExamineLeftover(folderFd, name.c_str(), false) == EBUSY)
      return true;
  }
  return false;
}

// Removes from the open folder the temporary files that killed writers left there: writers'
// files (IsWritersFile) held by no writer, those of the target whose temporary names begin
// with ownPrefix (TempNamePrefix; empty for none) at once, others once unchanged for
// kLeftoverAge seconds.  Returns the number removed.
int RemoveLeftovers(int folderFd, std::time_t now, std::string_view ownPrefix) {
  int removed = 0;
  Before("getdents");
  for (const std::string& name : NamesInFolder(folderFd)) {
    std::string_view of;
    const bool marked = ParseTempName(name, &of);
    if (!marked && !EndsWith(name, kEarlierTempSuffix)) continue;
    struct stat st {};
    Before("fstatat");
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool own = marked && !ownPrefix.empty() && of == ownPrefix;
    if (!IsWritersFile(name, st) || (!own && st.st_mtime > now - kLeftoverAge)) continue;
    if (ExamineLeftover(folderFd, name.c_str(), true) == 0 &&
        (Before("fstatat"), ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0))
      ++removed;
  }
  return removed;
}

// The open folder and temporary file of one safe write; removes the temporary file unless it
// was renamed.
class TempFile {
 public:
  ~TempFile() {
    if (fd_ >= 0) {
      if (!renamed_ && NameIsFile(folderFd_, name_.c_str(), fd_)) {
        Before("unlinkat");
        ::unlinkat(folderFd_, name_.c_str(), 0);
      }
      Before("close");
      ::close(fd_);
    }
    if (folderFd_ >= 0) {
      Before("close");
      ::close(folderFd_);
    }
  }
  int folderFd_ = -1;
  int fd_ = -1;
  std::string name_;
  bool renamed_ = false;
};

SafeWriteResult Fail(SafeWriteStep step, int error) {
  SafeWriteResult r;
  r.Step = step;
  r.Error = error != 0 ? error : EIO;
  return r;
}

}  // namespace

bool HasSafeWriteTempSuffix(std::string_view fileName) { return EndsWith(fileName, kSafeWriteTempSuffix); }

std::string SafeWriteTempName(std::string_view fileName, std::uint32_t nonce) {
  const std::string prefix = TempNamePrefix(fileName);
  char tag[24];
  std::snprintf(tag, sizeof tag, "%s%08x%08x", kTagLead, static_cast<unsigned>(nonce),
                static_cast<unsigned>(TagCheck(prefix, nonce)));
  return prefix + tag + kSafeWriteTempSuffix;
}

bool IsSafeWriteTempName(std::string_view fileName) { return ParseTempName(fileName, nullptr); }

std::string SafeWriteTargetName(std::string_view fileName) {
  if (!HasSafeWriteTempSuffix(fileName)) return {};
  std::string_view prefix;
  std::uint32_t nonce = 0, check = 0;
  if (SplitTempName(fileName, prefix, nonce, check)) return std::string(prefix);
  // The earlier forms: "<name>.vek-saving" and "<name>.<n>.vek-saving".
  std::string_view rest = fileName.substr(0, fileName.size() - kSuffixBytes);
  std::size_t digits = 0;
  while (digits < rest.size() && rest[rest.size() - 1 - digits] >= '0' && rest[rest.size() - 1 - digits] <= '9')
    ++digits;
  if (digits > 0 && digits + 1 < rest.size() && rest[rest.size() - 1 - digits] == '.')
    rest.remove_suffix(digits + 1);
  return std::string(rest);
}

void SetSafeWriteHooks(SafeWriteHooks hooks) { Hooks() = std::move(hooks); }

SafeWriteWorkingFolder::SafeWriteWorkingFolder(std::string_view cp932Folder) {
  struct stat st {};
  if (::stat(ToFsPath(cp932Folder).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  WorkingFolders().push_back({st.st_dev, st.st_ino});
  dev_ = static_cast<unsigned long long>(st.st_dev);
  ino_ = static_cast<unsigned long long>(st.st_ino);
  registered_ = true;
}

SafeWriteWorkingFolder::~SafeWriteWorkingFolder() {
  if (!registered_) return;
  std::vector<FolderId>& folders = WorkingFolders();
  for (auto it = folders.end(); it != folders.begin();) {
    --it;
    if (static_cast<unsigned long long>(it->dev) == dev_ && static_cast<unsigned long long>(it->ino) == ino_) {
      folders.erase(it);
      break;
    }
  }
}

int RemoveSafeWriteLeftovers(std::string_view cp932Folder) {
  const int folderFd = ::open(ToFsPath(cp932Folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  const int removed = RemoveLeftovers(folderFd, std::time(nullptr), {});
  ::close(folderFd);
  return removed;
}

SafeWriteResult WriteFileSafely(std::string_view cp932Path, std::string_view bytes) {
  if (cp932Path.empty()) return Fail(SafeWriteStep::Folder, ENOENT);
  std::string path = ToFsPath(cp932Path);
  if (const int err = FollowLinks(path); err != 0) return Fail(SafeWriteStep::Target, err);

  const auto [folder, name] = SplitFolderAndName(path);
  if (name.empty() || name == "." || name == "..") return Fail(SafeWriteStep::Target, EISDIR);
  // Kept under a temporary file's name, a file would be no different from a leftover.
  if (HasSafeWriteTempSuffix(name)) return Fail(SafeWriteStep::Name, EINVAL);

  TempFile temp;
  Before("open");
  temp.folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (temp.folderFd_ < 0) return Fail(SafeWriteStep::Folder, errno);
  // A run's working files are made again by every run: no leftovers to look for, no flush.
  const bool working = IsWorkingFolder(temp.folderFd_);

  // The target: absent, or a regular file that may be written.
  bool keepMode = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  struct stat st {};
  Before("fstatat");
  if (::fstatat(temp.folderFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(SafeWriteStep::Target, EISDIR);
    if (S_ISLNK(st.st_mode)) return Fail(SafeWriteStep::Target, ELOOP);  // changed meanwhile
    if (!S_ISREG(st.st_mode)) return Fail(SafeWriteStep::Target, EINVAL);
    // The superuser may write any file, so the mode bits are asked as well as the system.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(SafeWriteStep::Target, EACCES);
    Before("faccessat");
    if (::faccessat(temp.folderFd_, name.c_str(), W_OK, AT_EACCESS) != 0)
      return Fail(SafeWriteStep::Target, errno);
    keepMode = true;
    mode = st.st_mode & 07777 & ~S_ISVTX;
    owner = st.st_uid;
    group = st.st_gid;
  } else if (errno != ENOENT) {
    return Fail(SafeWriteStep::Target, errno);
  }

  // Another save of the same file under way holds its temporary file: this one gives way.
  const std::string prefix = TempNamePrefix(name);
  if (!working && SaveUnderWay(temp.folderFd_, prefix)) return Fail(SafeWriteStep::Temp, EBUSY);

  // The temporary file, made by this writer alone under a name that marks it as the writer's
  // (SafeWriteTempName) from the moment it exists until the rename takes that name away: a
  // mark every file system keeps, also one without permission bits (FAT, exFAT), and one no
  // kill can separate from the file.  It is made with no more rights than the target gives (a
  // new file: those of any new file), so nobody who may not read the target can open it
  // while the bytes go in.  A name that is taken stays as it is, whatever is under it; the
  // write draws another.
  const mode_t createMode = keepMode ? (mode & 0700) : 0666;
  for (int attempt = 0; attempt < kTempNameTries && temp.fd_ < 0; ++attempt) {
    temp.name_ = SafeWriteTempName(name, NextNonce());
    temp.fd_ = CreateTemp(temp.folderFd_, temp.name_.c_str(), createMode);
    if (temp.fd_ < 0 && errno != EEXIST) return Fail(SafeWriteStep::Temp, errno);
  }
  if (temp.fd_ < 0) return Fail(SafeWriteStep::Temp, EEXIST);
  // Held until the rename: a writer that finds this file under the name knows it is alive.
  Before("flock");
  ::flock(temp.fd_, LOCK_EX | LOCK_NB);
  // The new file keeps the owner where the system lets this process give it (the superuser
  // saving another user's file); it takes the target's permission bits (a new file those it
  // was made with) once its bytes are in and flushed.
  mode_t finalMode = mode;
  if (keepMode) {
    Before("fchown");
    if (::fchown(temp.fd_, owner, group) != 0) {
      // Not permitted: the file belongs to this user, as any file it creates.
    }
  } else {
    struct stat made {};
    Before("fstat");
    finalMode = ::fstat(temp.fd_, &made) == 0 ? (made.st_mode & 0777) : 0644;
  }

  const WriteCall write = [](int fd, const void* data, std::size_t size) -> long {
    Before("write");
    return Hooks().write ? Hooks().write(fd, data, size) : ::write(fd, data, size);
  };
  if (const int err = WriteAllBytes(temp.fd_, bytes, write, kWriteChunk); err != 0)
    return Fail(SafeWriteStep::Write, err);
  if (!working && SyncFile(temp.fd_) != 0) return Fail(SafeWriteStep::Write, errno);
  // The target's permission bits only now, with the bytes in and flushed.  Should a crash lose
  // this change after the rename, the file keeps the bits it was made with: no more than the
  // target's owner had.
  ChangeMode(temp.fd_, finalMode);

  // Another writer may have taken the name since (it found the file unlocked in the moment
  // between its creation and the lock): then the file under the name is not this one.
  if (!NameIsFile(temp.folderFd_, temp.name_.c_str(), temp.fd_)) return Fail(SafeWriteStep::Temp, EBUSY);
  if (RenameInFolder(temp.folderFd_, temp.name_.c_str(), name.c_str()) != 0)
    return Fail(SafeWriteStep::Rename, errno);
  temp.renamed_ = true;
  if (working) return SafeWriteResult{};
  // The new name is made durable too; a file system that cannot sync a folder has its own
  // ordering, so a failure here is not the write's.
  SyncFile(temp.folderFd_);
  // What killed writers left in this folder goes now: of this file at once, of others once
  // they are old.
  RemoveLeftovers(temp.folderFd_, std::time(nullptr), prefix);
  return SafeWriteResult{};
}

std::string FileErrorText(int err) {
  const char* text = nullptr;
  switch (err) {
    case ENOSPC: text = "ディスクの空き容量が不足しています"; break;
    case EDQUOT: text = "ディスクの使用量が上限に達しています"; break;
    case EROFS: text = "読み取り専用のファイルシステムです"; break;
    case EACCES:
    case EPERM: text = "書き込みが許可されていません"; break;
    case ENOENT:
    case ENOTDIR: text = "フォルダが見つかりません"; break;
    case EISDIR: text = "同じ名前のフォルダがあります"; break;
    case EBUSY: text = "同じファイルをほかの保存が書き込み中です"; break;
    case ELOOP: text = "リンクが循環しています"; break;
    case EIO: text = "ディスクの入出力エラーです"; break;
    case ENAMETOOLONG: text = "ファイル名が長すぎます"; break;
    default: break;
  }
  const std::string system = SystemErrorText(err);
  return text ? std::string(text) + "（" + system + "）" : system;
}

std::string AbsentFileReason(std::string_view cp932Path) {
  struct stat st {};
  const std::string path = ToFsPath(cp932Path);
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return FileErrorText(EISDIR);
    return "通常のファイルではありません";
  }
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "リンク先のファイルがありません";
  return "ファイルがありません";
}

std::string SafeWriteResult::Reason() const {
  if (Error == 0) return {};
  if (Step == SafeWriteStep::Target && Error == EACCES)
    return "読み取り専用のファイルです（" + SystemErrorText(Error) + "）";
  if (Step == SafeWriteStep::Target && Error == EINVAL) return "通常のファイルではありません";
  if (Step == SafeWriteStep::Temp && Error == EEXIST)
    return "一時ファイルと同じ名前のファイルがあります";
  if (Step == SafeWriteStep::Name)
    return std::string("名前が「") + kSafeWriteTempSuffix + "」で終わるファイルには保存できません（保存中の一時ファイルの名前です）";
  return FileErrorText(Error);
}

namespace {

// Reads the open file fd whole into bytes when it is a regular file of at most maxBytes.
LimitedRead ReadOpenFile(int fd, std::size_t maxBytes, std::string& bytes) {
  struct stat st {};
  LimitedRead result = LimitedRead::Ok;
  if (::fstat(fd, &st) != 0) {
    result = LimitedRead::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    result = LimitedRead::NotRegular;
  } else if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result = LimitedRead::TooLarge;
  } else {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // One byte beyond the size seen: a file that grew past the limit meanwhile is refused.
    char extra = 0;
    while (result == LimitedRead::Ok) {
      const ssize_t n = got < bytes.size() ? ::read(fd, bytes.data() + got, bytes.size() - got)
                                           : ::read(fd, &extra, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = LimitedRead::Failed;
      } else if (n == 0) {
        break;
      } else if (got < bytes.size()) {
        got += static_cast<std::size_t>(n);
      } else if (bytes.size() >= maxBytes) {
        result = LimitedRead::TooLarge;
      } else {
        bytes.push_back(extra);
        ++got;
      }
    }
    bytes.resize(got);
  }
  if (result != LimitedRead::Ok) bytes.clear();
  return result;
}

// O_NONBLOCK: opening a pipe without a writer returns at once instead of waiting.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The real path of a file-system path (every link resolved); empty when it cannot be had.
std::string RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

// True when the real path real lies inside the real folder path folder.
bool InsideFolder(std::string_view real, std::string_view folder) {
  if (folder == "/") return real.size() > 1 && real.front() == '/';
  return real.size() > folder.size() + 1 && real.substr(0, folder.size()) == folder && real[folder.size()] == '/';
}

}  // namespace

LimitedRead ReadFileLimited(std::string_view cp932Path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  if (cp932Path.empty()) return LimitedRead::Missing;
  const int fd = ::open(ToFsPath(cp932Path).c_str(), kReadFlags);
  if (fd < 0) return LimitedRead::Missing;
  const LimitedRead result = ReadOpenFile(fd, maxBytes, bytes);
  ::close(fd);
  return result;
}

LimitedRead ReadFileLimitedInFolder(std::string_view cp932Folder, std::string_view cp932Path, std::size_t maxBytes,
                                    std::string& bytes) {
  bytes.clear();
  if (cp932Path.empty() || cp932Folder.empty()) return LimitedRead::Missing;
  const std::string folder = RealPath(ToFsPath(cp932Folder));
  const std::string real = RealPath(ToFsPath(cp932Path));
  if (folder.empty() || real.empty()) return LimitedRead::Missing;
  // Where the links lead out of the folder, nothing is opened: not even a device.
  if (!InsideFolder(real, folder)) return LimitedRead::Outside;
  const int fd = ::open(real.c_str(), kReadFlags);
  if (fd < 0) return LimitedRead::Missing;
  // The file opened is the one the system names for the descriptor: still inside the folder,
  // whatever was swapped in on the way since the path was resolved.
  char opened[PATH_MAX];
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), opened, sizeof opened);
  LimitedRead result = LimitedRead::Outside;
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof opened ||
      InsideFolder(std::string_view(opened, static_cast<std::size_t>(n)), folder))
    result = ReadOpenFile(fd, maxBytes, bytes);  // (without /proc the resolved path holds)
  ::close(fd);
  return result;
}

}  // namespace vek
