/*
 * Gives the rest of the program file operations on CP932 program paths. Each path is turned into
 * its UTF-8 file-system name by ToFsPath first. Listed names come back through FromFsPath. Most
 * calls use the std::filesystem overloads that take an error_code, so a failure becomes false or
 * an empty list rather than an exception. Text files pair WriteLine, which always ends a line with
 * CR LF, with ReadLine, which accepts LF or CR LF.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Encoding.h"

namespace fs = std::filesystem;

namespace vek {

// Escaped 0xF0 codes carry the characters CP932 lacks, so a listed name passed back through
// ToFsPath reaches the same file.
std::string ToFsPath(std::string_view cp932Path) { return Cp932PathToUtf8(cp932Path); }
std::string FromFsPath(std::string_view fsPath) { return Utf8PathToCp932(fsPath); }

namespace {
fs::path FsPath(std::string_view cp932Path) { return fs::path(ToFsPath(cp932Path)); }
}  // namespace

std::FILE* OpenFile(std::string_view cp932Path, const char* mode) {
  // An empty path opens nothing rather than reaching fopen.
  if (cp932Path.empty()) return nullptr;
  return std::fopen(ToFsPath(cp932Path).c_str(), mode);
}

std::FILE* OpenNewFile(std::string_view cp932Path) {
  if (cp932Path.empty()) return nullptr;
  const std::string name = ToFsPath(cp932Path);
  // A missing file is what we want; any other failure (a folder under the name, a folder
  // that may not be written) leaves fopen to truncate the file or to fail as before.
  ::unlink(name.c_str());
  // After the unlink, "wb" makes a new file; where the unlink failed, fopen works on the old name
  // as usual.
  return std::fopen(name.c_str(), "wb");
}

void WriteLine(std::FILE* f, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), f);
  std::fwrite("\r\n", 1, 2, f);
}

// A lone "\n" returns true with an empty line, and a last line without LF is still returned.
bool ReadLine(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // Only one CR is removed: "ab\r\r\n" gives "ab\r".
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool FileExists(std::string_view cp932Path) {
  std::error_code ec;
  return !cp932Path.empty() && fs::is_regular_file(FsPath(cp932Path), ec);
}

bool FolderExists(std::string_view cp932Path) {
  std::error_code ec;
  return !cp932Path.empty() && fs::is_directory(FsPath(cp932Path), ec);
}

bool RemoveFile(std::string_view cp932Path) {
  std::error_code ec;
  fs::remove(FsPath(cp932Path), ec);
  // Success is read from FileExists afterwards, so a missing file, or anything that is not a
  // regular file, counts as removed.
  return !FileExists(cp932Path);
}

bool CopyFile(std::string_view from, std::string_view to, bool overwrite) {
  std::error_code ec;
  auto opt = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
  bool copied = fs::copy_file(FsPath(from), FsPath(to), opt, ec);
  // With overwrite false, an existing target is skipped (copied is false) and still counts as
  // success.
  return !ec && (copied || !overwrite);
}

bool RenameFile(std::string_view from, std::string_view to) {
  std::error_code ec;
  fs::rename(FsPath(from), FsPath(to), ec);
  return !ec;
}

bool IsReadOnlyFile(std::string_view cp932Path) {
  if (cp932Path.empty()) return false;
  const std::string name = ToFsPath(cp932Path);
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return false;
  // The superuser may write any file, so the mode is asked as well as access().
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0;
}

bool CopyFileMode(std::string_view from, std::string_view to) {
  struct stat st {};
  if (::stat(ToFsPath(from).c_str(), &st) != 0) return false;
  // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
  return ::chmod(ToFsPath(to).c_str(), st.st_mode & 07777) == 0;
}

std::string SystemErrorText(int err) {
  // Utf8ToCp932 turns any character of the message that CP932 lacks into '?'.
  return Utf8ToCp932(std::generic_category().message(err));
}

bool MakeFolder(std::string_view cp932Path) {
  std::error_code ec;
  fs::create_directories(FsPath(cp932Path), ec);
  return FolderExists(cp932Path);
}

bool RemoveFolder(std::string_view cp932Path) {
  std::error_code ec;
  fs::remove_all(FsPath(cp932Path), ec);
  return !ec;
}

// Compares byte by byte, so '?' takes one byte of a two-byte character. "*.dat" against "a.dat":
// '*' is recorded, '.' fails on 'a', then '*' takes "a" and the rest matches.
bool MatchWildcard(std::string_view pattern, std::string_view name) {
  // Iterative matcher with one backtrack point for the last '*'.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      // Backtrack: the last '*' absorbs one more byte of the name.
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {

std::vector<std::string> ListEntries(std::string_view folder, std::string_view pattern, bool folders) {
  std::vector<std::string> names;
  std::error_code ec;
  // The first error ends the listing, so an unreadable folder gives an empty list.
  for (fs::directory_iterator it(FsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (folders ? !it->is_directory(ec) : !it->is_regular_file(ec)) continue;
    // The pattern is matched against the CP932 name, escape codes included.
    std::string name = FromFsPath(it->path().filename().string());
    if (MatchWildcard(pattern, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern) {
  return ListEntries(folder, pattern, false);
}

std::vector<std::string> ListSubfolders(std::string_view folder, std::string_view pattern) {
  return ListEntries(folder, pattern, true);
}

bool ReadFile(std::string_view cp932Path, std::string& bytes) {
  std::FILE* f = OpenFile(cp932Path, "rb");
  if (!f) return false;
  // A regular file is read straight into the string in one piece (the solver's work files
  // are read at every calculation); whatever follows its size at the open, or a file of no
  // known size, comes in blocks.
  struct stat st {};
  std::size_t size = 0;
  // Pipes and files reporting size 0 get no preallocation.
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    size = static_cast<std::size_t>(st.st_size);
  bytes.resize(size);
  std::size_t n = size > 0 ? std::fread(bytes.data(), 1, size, f) : 0;
  // A short read (file shrank, or an error) leaves n below size and skips the block loop.
  bytes.resize(n);
  char buffer[65536];
  if (n == size)
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  // On a read error, the bytes read so far stay in bytes.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool WriteFile(std::string_view cp932Path, std::string_view bytes) {
  std::FILE* f = OpenFile(cp932Path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered data is written at fclose, so a full disk may show only there.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  // An empty dir gives the name alone, not "/name".
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

}  // namespace vek
