// Files a user keeps, written whole or not at all, and files from outside, read with limits.
//
// WriteFileSafely is the one writer of every file the program writes that a user keeps or
// that another program reads (projects, the rebar registry, defaults files, exchange, CAD
// linkage and dump files, drawings, viewer documents and PDFs).  It writes the new bytes into
// a temporary file beside the target, flushes them to the disk and renames the temporary file
// over the target, so that at every moment the target is either the previous file, byte for
// byte, or the complete new one:
//   1. A target that is a symbolic link is followed to the file it names (a saved project
//      behind a link stays behind the link); the temporary file and the rename happen in the
//      folder of that file.
//   2. An existing target must be a regular file that may be written (a read-only file is
//      refused, as the user protected it); it gives its permission bits (and, where the
//      system allows, its owner) to the new file.
//   3. The temporary file "<target name>.vek-saving" (SafeWriteTempName: a name too long for
//      that is cut and given a hash of the whole name) is created exclusively (O_CREAT |
//      O_EXCL), so no link planted under that name is followed, and with no more permission
//      bits than the target's owner has: a private file is never readable by others while it
//      is written.  Its name is the writer's mark: the file carries it from the moment it
//      exists until the rename takes it away, on every file system (FAT and exFAT keep no
//      permission bits), so whatever a program killed at any step leaves is recognised as the
//      writer's.  A file of this user under such a name, with one link, that no running
//      writer holds locked (the writer holds its own temporary file locked until the rename)
//      is a leftover and is removed; one that is held means another save of the same file is
//      under way, and the write fails.  Anything else under the name (a link, a folder,
//      another user's file) is never removed: the write takes the next name,
//      "<target name>.1.vek-saving", ".2.vek-saving", ...  A user's own file named as earlier
//      versions named their temporary files ("<target name>.saving") is no concern of the
//      write; their leftovers, which carry the sticky bit, go as in step 5.
//   4. write, fsync, the target's permission bits, rename over the target, fsync of the
//      folder.  Any failure before the rename removes the temporary file and leaves the target
//      untouched.
//   5. After the rename, the temporary files that killed writers left beside other files of
//      the folder (this user's, under a marked name, unchanged for ten minutes, held by
//      nobody; of earlier versions "*.saving" with the sticky bit) are removed.
// The new file is a new inode: a hard link to the previous file keeps the previous bytes.
// In a folder registered with SafeWriteWorkingFolder (a report run's working files, made again
// by every run) steps 4 and 5 leave out the flushes and the search for leftovers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vek {

// The step of a safe write that failed.
enum class SafeWriteStep {
  None,    // the write succeeded
  Target,  // the target: a link loop, a folder, a device, or a read-only file
  Folder,  // the target's folder cannot be opened (missing, no permission)
  Temp,    // the temporary file cannot be created (read-only folder or file system, ...)
  Write,   // writing or flushing the bytes (a full disk, an I/O error)
  Rename,  // renaming the temporary file over the target
};

struct SafeWriteResult {
  int Error = 0;                           // the system error number (errno); 0 on success
  SafeWriteStep Step = SafeWriteStep::None;
  bool Ok() const { return Error == 0; }
  // CP932 text naming the cause for a message, e.g. "ディスクの空き容量が不足しています（No
  // space left on device）"; empty on success.
  std::string Reason() const;
};

// Writes bytes as the whole new content of the file at path (a CP932 program path).  See the
// top of this file for what happens on disk.  On failure the previous file (or its absence) is
// left exactly as it was and the result says what failed.
SafeWriteResult WriteFileSafely(std::string_view cp932Path, std::string_view bytes);

// The name of the temporary file WriteFileSafely tries for a target file name (a file-system
// name) at attempt 0, 1, 2, ...: "<name>.vek-saving", "<name>.1.vek-saving", ...;
// when that would be longer than 255 bytes, the name cut at a character boundary followed by
// "~", 16 hex digits of a hash of the whole name and the same ending.
std::string SafeWriteTempName(std::string_view fileName, int attempt = 0);

// Removes the temporary files killed writers left in folder (a CP932 program path), as a
// write does after its rename: regular files of this user named "*.vek-saving" (or
// "*.saving" with the sticky bit, left by earlier versions), with one link, unchanged for ten
// minutes and held by no running writer.  A user's own "*.saving" (no sticky bit) stays.
// Returns the number removed.
int RemoveSafeWriteLeftovers(std::string_view cp932Folder);

// While an object lives, WriteFileSafely writes the files of folder (a run's private working
// folder whose files are made again by every run and kept by nobody) without flushing them to
// the disk: still whole or not at all for a reader, but not made durable.  Folders are told
// apart by their identity on the disk, not by the spelling of their paths.
class SafeWriteWorkingFolder {
 public:
  explicit SafeWriteWorkingFolder(std::string_view cp932Folder);
  ~SafeWriteWorkingFolder();
  SafeWriteWorkingFolder(const SafeWriteWorkingFolder&) = delete;
  SafeWriteWorkingFolder& operator=(const SafeWriteWorkingFolder&) = delete;

 private:
  unsigned long long dev_ = 0, ino_ = 0;
  bool registered_ = false;
};

// CP932 text naming the cause of a failed file operation with error number err: a Japanese
// description for the common causes (a full disk, a read-only file system, no permission, a
// missing folder) followed by the system's own text in parentheses.
std::string FileErrorText(int err);

// Test seam: replacements of the system calls of WriteFileSafely, so tests can make a disk
// full, a folder read-only or a write stop midway without special rights.  An empty function
// is the real call.  Each gets and returns what the system call does (-1 with errno set on a
// failure).
struct SafeWriteHooks {
  // openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode) of the
  // temporary file.
  std::function<int(int folderFd, const char* name, unsigned mode)> create;
  // write(fd, data, size) of the temporary file's bytes (called until all are written).
  std::function<long(int fd, const void* data, std::size_t size)> write;
  // fsync(fd) of the temporary file, and of its folder after the rename.
  std::function<int(int fd)> sync;
  // renameat(folder, from, folder, to).
  std::function<int(int folderFd, const char* from, const char* to)> rename;
  // fchmod(fd, mode) of the temporary file (a file system without permission bits, such as
  // FAT or exFAT, keeps none of what it is given).
  std::function<int(int fd, unsigned mode)> chmod;
  // Called before every system call a write makes, with the call's name ("openat", "write",
  // "fsync", "fchmod", "renameat", ...): a test may stop the process at any of them.
  std::function<void(const char* call)> before;
};
// Sets the hooks for the writes that follow; SetSafeWriteHooks({}) restores the system calls.
void SetSafeWriteHooks(SafeWriteHooks hooks);

// Why ReadFileLimited refused a file.
enum class LimitedRead {
  Ok,
  Missing,     // no such file, or it cannot be opened
  NotRegular,  // a folder, a pipe, a device (also through a link)
  TooLarge,    // larger than the limit
  Failed,      // a read error
  Outside,     // ReadFileLimitedInFolder: the file lies outside the folder (a link leads out)
};

// Reads the whole file at path into bytes when it is a regular file of at most maxBytes
// bytes.  The file is opened without blocking (a pipe never waits for a writer) and its kind
// and size are taken from the opened file, so a link to a device or a pipe is refused and
// never read.  bytes is left empty unless the result is Ok.
LimitedRead ReadFileLimited(std::string_view cp932Path, std::size_t maxBytes, std::string& bytes);

// ReadFileLimited of a file that must lie inside folder (both CP932 paths): the file's real
// path, every link on the way resolved, must be inside the folder's real path, or the file is
// Outside and not even opened.  A link inside the folder to another file inside it is read; a
// link (or a linked subfolder) that leads out of it is not.  The file opened is checked
// again by what the system says it is, so a link swapped in meanwhile is not read either.
LimitedRead ReadFileLimitedInFolder(std::string_view cp932Folder, std::string_view cp932Path, std::size_t maxBytes,
                                    std::string& bytes);

}  // namespace vek
