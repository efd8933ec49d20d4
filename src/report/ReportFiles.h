// The file chores of the report output runs: a fresh private folder for the chapter files,
// copying files by wildcard, and the names of the joined report and of the summary table's
// viewer document.  All paths are program (CP932) paths with the separator '/'.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// Creates a new folder only this user can enter, under the system's temporary folder
// ($TMPDIR, else /tmp), named "QPL" and six unique characters, holding only the marker of a
// report work folder (platform/core/ReportWorkFolders.h).  Returns its path without a
// trailing separator, or an empty string when it cannot be made.  Two calls never return
// the same folder.
std::string CreateReportTempFolder();

// What CopyMatchingFiles did: the files it listed, those it copied and, when one could not be
// copied, which and why.
struct CopyResult {
  int Listed = 0;      // regular files matching the pattern
  int Copied = 0;      // of those, copied
  std::string Failed;  // the path of the file that could not be copied; empty when none
  std::string Reason;  // CP932 text of the cause, e.g. "ディスクの空き容量が不足しています（...）"
  bool Ok() const { return Copied == Listed; }
};

// Copies every regular file matching pattern (a folder, '/', then a wildcard with '*' and
// '?' in the file-name part only) into folder under its own name, replacing a file of that
// name, each whole or not at all (WriteFileSafely).  Sub-folders are skipped.  The first file
// that cannot be read (at most kMaxCopiedFileBytes) or written stops the copying: the result
// names it.  A pattern whose folder is missing, or that matches nothing, copies nothing.
constexpr std::size_t kMaxCopiedFileBytes = 64u << 20;
CopyResult CopyMatchingFiles(std::string_view pattern, std::string_view folder);

// The figure files a report's markup names, each once (ASCII case ignored), in the order first
// named: the file of every figure line ("@Grap=name;...") and of every figure in a chart cell
// or text ("{@Grap=name;}").  An escaped "@" (a user's text) opens no figure.
std::vector<std::string> NamedFigures(std::string_view markup);

// Where the viewer of a report in folder finds the figure name: a bare name beside the report,
// a name with folders ("/run/BMP/x.bmp", "bmp/x.bmp") by its last folder and its file name
// inside folder, ASCII case ignored in both.  The path of that regular file (also behind a
// link), or an empty string when there is none.
std::string FindFigure(std::string_view folder, std::string_view name);

// FindFigure for the many figures of one report: the folder and each of its subfolders are
// listed once, on first use, so a report of a few hundred figures costs a few listings, not a
// listing for each figure. Find answers as FindFigure answers, for files there at the listing.
class FigureFolder {
 public:
  explicit FigureFolder(std::string_view folder);
  ~FigureFolder();
  FigureFolder(const FigureFolder&) = delete;
  FigureFolder& operator=(const FigureFolder&) = delete;
  std::string Find(std::string_view name);

 private:
  struct Listings;
  std::string dir_;
  std::unique_ptr<Listings> listings_;
};

// The path up to and including its last '/'; empty when it holds none.
std::string GetFolderOfPath(std::string_view path);

// Name (not path) of the joined report of a project: the project file's name without its
// extension (the part after the last '.' of the file name) plus ".out"; when the project path
// holds no '.', title plus ".out"; "Connect.out" when both are empty.  The name is one the
// report writer can make: '\\', '/' and control characters (a line end) of the project's name
// become '_', and a stem longer than 240 bytes on the disk is cut at a character boundary.
// The cover still shows the project's own name.
std::string JoinedReportName(std::string_view projectPath, std::string_view title);

// The summary table's viewer document beside the project: the project path with its real
// extension (after the last '.' of the file name) replaced by "rlb", or ".rlb" appended when
// the file name has none; empty for an empty path.
std::string SummaryDocumentPath(std::string_view projectPath);

}  // namespace vek
