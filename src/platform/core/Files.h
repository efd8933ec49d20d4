// File functions over program (CP932) paths.  Paths are converted to the file system's
// UTF-8 names here and nowhere else.  The path separator of the program is '/'.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// The file-system (UTF-8) name of a program path.
std::string ToFsPath(std::string_view cp932Path);
// The program path (CP932) of a file-system name.
std::string FromFsPath(std::string_view fsPath);

// fopen over a program path.  mode is as for fopen ("rb", "wb", "r", "w", "ab", ...); text
// and binary modes are the same on this platform: text writers end lines with WriteLine.
// Returns nullptr when the file cannot be opened.
std::FILE* OpenFile(std::string_view cp932Path, const char* mode);

// Opens a new, empty file at a program path for writing (binary), for work files made again
// by every run: a file already there is removed first, not truncated.  ext4 flushes a file
// that was truncated and written again to the disk when it is closed (its guard for programs
// that replace a file's contents without fsync), so rewriting a work file in place makes
// every run wait for the disk; a new file goes to the disk later like any other.  A hard link
// to the old file keeps the old bytes.  Returns nullptr when the file cannot be created.
std::FILE* OpenNewFile(std::string_view cp932Path);

// Writes text followed by CR LF, the line end of every text file the program writes.
void WriteLine(std::FILE* f, std::string_view text);

// Reads one line without its line end (LF or CR LF).  Returns false at the end of the file
// when nothing was read.
bool ReadLine(std::FILE* f, std::string& line);

bool FileExists(std::string_view cp932Path);      // a regular file
bool FolderExists(std::string_view cp932Path);
bool RemoveFile(std::string_view cp932Path);      // true when it is gone afterwards
bool CopyFile(std::string_view from, std::string_view to, bool overwrite = true);
bool RenameFile(std::string_view from, std::string_view to);  // replaces `to`
// True for an existing file that may not be written: no write permission for anyone in its
// mode, or none for this user.
bool IsReadOnlyFile(std::string_view cp932Path);
// Gives `to` the permission bits of `from`; false when either cannot be reached.
bool CopyFileMode(std::string_view from, std::string_view to);
// The system's reason for the error number err (CP932), e.g. "Permission denied".
std::string SystemErrorText(int err);
bool MakeFolder(std::string_view cp932Path);      // with parents; true when it exists afterwards
bool RemoveFolder(std::string_view cp932Path);    // recursively

// Names (not paths) of the regular files in folder whose names match pattern, a wildcard
// with '*' and '?' compared without regard to ASCII case.  Sorted by name.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern);
// The same for the sub-folders of folder.
std::vector<std::string> ListSubfolders(std::string_view folder, std::string_view pattern);

// Whole-file helpers.  ReadFile returns false when the file cannot be read.
bool ReadFile(std::string_view cp932Path, std::string& bytes);
bool WriteFile(std::string_view cp932Path, std::string_view bytes);

// "dir/" + name, adding the separator when dir does not end with one.
std::string JoinPath(std::string_view dir, std::string_view name);

// True when name matches the wildcard pattern ('*', '?'), ignoring ASCII case.
bool MatchWildcard(std::string_view pattern, std::string_view name);

}  // namespace vek
