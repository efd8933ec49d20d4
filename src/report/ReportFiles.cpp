#include "report/ReportFiles.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/SafeFiles.h"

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

CopyResult CopyMatchingFiles(std::string_view pattern, std::string_view folder) {
  CopyResult result;
  const std::string source = GetFolderOfPath(pattern);
  const std::string_view wildcard = pattern.substr(source.size());
  if (source.empty() || wildcard.empty() || !FolderExists(source)) return result;
  const std::vector<std::string> names = ListFolder(source, wildcard);
  result.Listed = static_cast<int>(names.size());
  for (const std::string& name : names) {
    const std::string from = source + name;
    std::string bytes;
    const LimitedRead read = ReadFileLimited(from, kMaxCopiedFileBytes, bytes);
    if (read != LimitedRead::Ok) {
      result.Failed = from;
      result.Reason = read == LimitedRead::TooLarge ? "ファイルが大きすぎます" : "ファイルを読み込めません";
      break;
    }
    if (const SafeWriteResult written = WriteFileSafely(JoinPath(folder, name), bytes); !written.Ok()) {
      result.Failed = from;
      result.Reason = written.Reason();
      break;
    }
    ++result.Copied;
  }
  return result;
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

// The longest stem of a report file name, in bytes of its file-system (UTF-8) name: with an
// extension it stays within the 255 bytes the file systems take.
constexpr std::size_t kMaxStemBytes = 240;

// stem as a plain file name the report writer takes: '\\', '/' and control characters (a
// line end) become '_', and a name longer than kMaxStemBytes is cut at a character boundary.
std::string SafeStem(std::string_view stem) {
  std::string safe;
  for (std::size_t i = 0; i < stem.size();) {
    const unsigned char c = static_cast<unsigned char>(stem[i]);
    const std::size_t n = IsLeadByte(c) && i + 1 < stem.size() ? 2 : 1;
    if (n == 1 && (c == '\\' || c == '/' || c < 0x20 || c == 0x7F))
      safe += '_';
    else
      safe.append(stem.substr(i, n));
    i += n;
  }
  std::string fs = ToFsPath(safe);
  if (fs.size() <= kMaxStemBytes) return safe;
  std::size_t cut = kMaxStemBytes;
  while (cut > 0 && (static_cast<unsigned char>(fs[cut]) & 0xC0) == 0x80) --cut;
  fs.resize(cut);
  return FromFsPath(fs);
}

}  // namespace

std::string JoinedReportName(std::string_view projectPath, std::string_view title) {
  std::string_view stem;
  if (projectPath.find('.') == std::string_view::npos) {
    stem = title;
  } else {
    stem = FileNamePart(projectPath);
    const size_t dot = stem.rfind('.');
    if (dot != std::string_view::npos) stem = stem.substr(0, dot);
    if (stem.empty()) stem = title;
  }
  if (stem.empty()) return "Connect.out";
  return SafeStem(stem) + ".out";
}

std::string SummaryDocumentPath(std::string_view projectPath) {
  if (projectPath.empty()) return {};
  const std::string_view name = FileNamePart(projectPath);
  const size_t dot = name.rfind('.');
  const size_t stem = projectPath.size() - name.size() + (dot == std::string_view::npos ? name.size() : dot);
  return std::string(projectPath.substr(0, stem)) + ".rlb";
}

}  // namespace vek
