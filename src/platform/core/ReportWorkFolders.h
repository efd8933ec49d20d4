// The report runs' private work folders ("QPL" and six characters directly in the temporary
// folder, up to a few megabytes each) outlive the run: the viewer shows the joined report from
// them and removes them when it ends.  A folder is removed only when it is the very folder a
// run made and it holds nothing but what the run wrote there:
//   - the run makes the folder (mode 0700) and in it a marker file that records the folder's
//     name, its identity on the disk (device and inode), its owner and the time it was made
//     (MarkReportWorkFolder).  A copy of the folder (cp -a), a folder renamed or moved away
//     from the temporary folder, one of another user or one others may enter is no work folder;
//   - at its end the run records in the marker every file and folder it left there, with
//     inode, size and change time (SealReportWorkFolder);
//   - the viewer that shows a report from a sealed work folder writes its process id into a
//     holder file (HoldReportWorkFolder) and removes the folder when it ends
//     (ReleaseReportWorkFolder), but only when every file in it is one the seal records,
//     unchanged and with no second link: a folder the user added a note to, changed a file
//     of, or linked a file out of stays whole;
//   - whatever a crash leaves behind is removed by the same rules at the next start of either
//     program (RemoveStaleReportWorkFolders).
// The marker and the holder file are made exclusively (O_EXCL) and never through a link.
// Paths are CP932 program paths with '/' separators.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace vek {

// The marker's file name inside a work folder, and the holder file's.
inline constexpr char kReportWorkMarker[] = ".vek-report-work";
inline constexpr char kReportWorkHolder[] = ".vek-report-viewer";

// Writes the marker into folder, a folder the caller has just made private to this user;
// false when it cannot be written or a file of its name is there already.
bool MarkReportWorkFolder(std::string_view folder);

// Records in the marker of the work folder every file and folder now in it (the run's
// output); false when folder is no marked folder of this user or the marker cannot be
// rewritten.  A file the marker cannot record (not a regular file or a folder, or a name
// holding a line end) keeps the folder from being removed.
bool SealReportWorkFolder(std::string_view folder);

// Whether folder (with or without a trailing '/') is a report work folder that a run made
// directly in ReportTempBase(): see the top of this file.
bool IsReportWorkFolder(std::string_view folder);

// The report work folder that holds the file path, or "" when the file's folder is none.
std::string ReportWorkFolderOf(std::string_view filePath);

// Records process pid as the holder of the sealed work folder (the viewer showing a report
// from it), in place of any earlier holder; false when folder is no sealed report work folder
// or the holder file cannot be written.
bool HoldReportWorkFolder(std::string_view folder, long pid);

// Removes the work folder when process pid holds it and it holds only the files of its seal,
// unchanged; true when it was removed.
bool ReleaseReportWorkFolder(std::string_view folder, long pid);

// Removes the report work folders directly in tempFolder that nobody uses any more: those
// whose holder process has ended, and those never held that were made a day or more before
// now (at or before now - 86400).  A folder held by a running process, young and not yet held
// (a run or a viewer starting), or holding a file that is not the run's stays.  A folder
// never sealed (its run was killed) counts as the run's when every file in it was last
// changed within an hour of the folder's making.  Returns the number of folders removed.
int RemoveStaleReportWorkFolders(std::string_view tempFolder, std::time_t now);

// The temporary folder the report runs use: $TMPDIR, else "/tmp", ending with '/'.
std::string ReportTempBase();

// A note among a run's output that names the project file the report was written from, so
// that the viewer, which shows the report from the work folder, knows where the project
// lives (PDF出力 proposes the project's folder).  One line: the project's CP932 path.
inline constexpr char kReportWorkProjectNote[] = "project.txt";
// Writes the note into folder (the run does so before it seals the folder); false when it
// cannot be written.
bool NoteReportProject(std::string_view folder, std::string_view projectPath);
// The project file noted in the report work folder that holds filePath (a report shown from
// it); "" when the file's folder is no work folder or holds no readable note.
std::string ReportProjectOf(std::string_view filePath);

}  // namespace vek
