#include "report/ReportFiles.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"

namespace vek {

std::string CreateReportTempFolder() {
  std::string templ = ToFsPath(ReportTempBase()) + "QPLXXXXXX";
  // mkdtemp makes the folder with mode 0700 under a name nobody else holds.
  if (!mkdtemp(templ.data())) return {};
  const std::string folder = FromFsPath(templ);
  // Marked, so that the viewer showing a report from it removes it when it ends (and a
  // later start clears it after a crash).
  MarkReportWorkFolder(folder);
  return folder;
}

int CopyMatchingFiles(std::string_view pattern, std::string_view folder) {
  const std::string source = GetFolderOfPath(pattern);
  const std::string_view wildcard = pattern.substr(source.size());
  if (source.empty() || wildcard.empty() || !FolderExists(source)) return 0;
  int copied = 0;
  for (const std::string& name : ListFolder(source, wildcard)) {
    if (name == "." || name == "..") continue;
    if (CopyFile(source + name, JoinPath(folder, name), true)) ++copied;
  }
  return copied;
}

std::string GetFolderOfPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

namespace {

// The file-name part of path and, within it, the position of the extension's '.' (npos when
// the name has none).
std::string_view FileNamePart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string JoinedReportName(std::string_view projectPath, std::string_view title) {
  if (projectPath.find('.') == std::string_view::npos) {
    if (title.empty()) return "Connect.out";
    return std::string(title) + ".out";
  }
  std::string_view name = FileNamePart(projectPath);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  if (name.empty()) return title.empty() ? std::string("Connect.out") : std::string(title) + ".out";
  return std::string(name) + ".out";
}

std::string SummaryDocumentPath(std::string_view projectPath) {
  if (projectPath.empty()) return {};
  const std::string_view name = FileNamePart(projectPath);
  const size_t dot = name.rfind('.');
  const size_t stem = projectPath.size() - name.size() + (dot == std::string_view::npos ? name.size() : dot);
  return std::string(projectPath.substr(0, stem)) + ".rlb";
}

}  // namespace vek
