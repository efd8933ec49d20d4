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
//   3. A target named as the temporary files are ("*.vek-saving", kSafeWriteTempSuffix) is
//      refused: no file of the program's is ever kept under such a name.  When a temporary
//      file of this target is held locked by a running writer (step 4), another save of the
//      same file is under way and the write fails.
//   4. The temporary file "<target name>.~<tag>.vek-saving" (SafeWriteTempName: a name too
//      long for that is cut and given a hash of the whole name) is created exclusively
//      (O_CREAT | O_EXCL), so no link planted under that name is followed, and with no more
//      permission bits than the target's owner has: a private file is never readable by others
//      while it is written.  The tag, 16 hex digits, is 8 digits drawn at random for this write
//      and 8 that check them against the rest of the name (IsSafeWriteTempName): the name is
//      the writer's mark, one no user's file carries by accident, and the file carries it from
//      the moment it exists until the rename takes it away, on every file system (FAT and
//      exFAT keep no permission bits), so whatever a program killed at any step leaves is
//      recognised as the writer's.  The writer holds its temporary file locked until the
//      rename.  A name that is taken (by anything: nothing is removed to free it) makes the
//      write draw another tag.
//   5. write, fsync, the target's permission bits, rename over the target, fsync of the
//      folder.  Any failure before the rename removes the temporary file and leaves the target
//      untouched.
//   6. After the rename (never when the write failed), the temporary files that killed writers
//      left in the folder go: files of this user under a marked name, with one link, held by
//      nobody; those of this target at once, those of other files once unchanged for ten
//      minutes (a writer that has just made its file may not hold its lock yet).  Of earlier
//      versions' temporary files, "*.saving" with the sticky bit they carried goes by the same
//      rule; a user's own "*.saving", or "*.vek-saving" without the mark, is no concern of the
//      write and is never removed.
// The new file is a new inode: a hard link to the previous file keeps the previous bytes.
// In a folder registered with SafeWriteWorkingFolder (a report run's working files, made again
// by every run) the writes leave out the search for temporary files (steps 3 and 6) and the
// flushes (step 5).
#pragma once

#include <cstddef>
#include <cstdint>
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
  Name,    // the target is named as the temporary files are (SafeWriteTempSuffix)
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

// The ending of every temporary file's name, ".vek-saving".  No file is saved under a name
// that ends so.
inline constexpr char kSafeWriteTempSuffix[] = ".vek-saving";

// True when fileName (a file-system or CP932 name, without folder) ends with
// kSafeWriteTempSuffix: a name WriteFileSafely refuses as a target.
bool HasSafeWriteTempSuffix(std::string_view fileName);

// The name of a temporary file WriteFileSafely makes for a target file name (a file-system
// name) with the random part nonce: "<name>.~NNNNNNNNCCCCCCCC.vek-saving", N the nonce and C
// its check, 8 lowercase hex digits each; when that would be longer than 255 bytes, the name
// is cut at a character boundary and followed by "~" and 16 hex digits of a hash of the whole
// name before the tag.
std::string SafeWriteTempName(std::string_view fileName, std::uint32_t nonce);

// True when fileName is a name SafeWriteTempName gives (its check digits fit the rest of the
// name): the mark of the writer's own temporary files.
bool IsSafeWriteTempName(std::string_view fileName);

// The target's name a temporary file was made for: fileName without its tag and suffix (for
// a cut long name, the cut name with its hash), or, for a name of the earlier forms
// "<name>.vek-saving" and "<name>.<n>.vek-saving", that name; empty when fileName does not
// end with kSafeWriteTempSuffix.
std::string SafeWriteTargetName(std::string_view fileName);

// Removes the temporary files killed writers left in folder (a CP932 program path), as a
// write does after its rename: regular files of this user under a marked name
// (IsSafeWriteTempName), or "*.saving" with the sticky bit (left by earlier versions), with
// one link, unchanged for ten minutes and held by no running writer.  A user's own "*.saving"
// or unmarked "*.vek-saving" stays.  Returns the number removed.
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

// CP932 text naming why there is no file to read at path, for a message: "ファイルがありません"
// (nothing of that name), "リンク先のファイルがありません" (a link that leads nowhere),
// FileErrorText(EISDIR) (a folder of that name, also behind a link), "通常のファイルではありません"
// (a pipe, a device); empty when path is a regular file (also behind a link).
std::string AbsentFileReason(std::string_view cp932Path);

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
  // The random part of the next temporary file's name (in place of the system's random
  // numbers), so a test knows the name a write tries.
  std::function<std::uint32_t()> nonce;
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
