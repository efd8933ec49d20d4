// The report runs' private work folders ("QPL" and six characters in the temporary folder,
// up to a few megabytes each) outlive the run: the viewer shows the joined report from them.
// A marker file in the folder says it is such a folder; the viewer that shows a report from
// one writes its process id into the marker and removes the folder when it ends; whatever a
// crash leaves behind is removed at the next start of either program.
// Paths are CP932 program paths with '/' separators.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace vek {

// The marker's file name inside a work folder.
inline constexpr char kReportWorkMarker[] = ".vek-report-work";

// Writes the marker (no holder yet) into folder; false when it cannot be written.
bool MarkReportWorkFolder(std::string_view folder);

// Whether folder (with or without a trailing '/') is a report work folder: its name starts
// with "QPL" and it holds the marker.
bool IsReportWorkFolder(std::string_view folder);

// The report work folder that holds the file path, or "" when the file's folder is none.
std::string ReportWorkFolderOf(std::string_view filePath);

// Records process pid as the holder of the work folder (the viewer showing a report from
// it); false when folder is no report work folder or the marker cannot be written.
bool HoldReportWorkFolder(std::string_view folder, long pid);

// Removes the work folder when process pid holds it; true when it was removed.
bool ReleaseReportWorkFolder(std::string_view folder, long pid);

// Removes the report work folders directly in tempFolder that nobody uses any more: those
// whose holder process has ended, and those never held whose marker is older than a day
// (written at or before now - 86400).  A folder held by a running process, or young and not
// yet held (a run or a viewer starting), stays.  Returns the number of folders removed.
int RemoveStaleReportWorkFolders(std::string_view tempFolder, std::time_t now);

// The temporary folder the report runs use: $TMPDIR, else "/tmp", ending with '/'.
std::string ReportTempBase();

}  // namespace vek
