#include "report/ReportFiles.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <unistd.h>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/MarkupEscape.h"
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

namespace {

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

constexpr std::string_view kFigureKey = "@Grap=";

}  // namespace

std::vector<std::string> NamedFigures(std::string_view markup) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;  // the names taken, ASCII case folded
  auto add = [&names, &seen](std::string_view name) {
    if (name.empty() || !seen.insert(Lowered(name)).second) return;
    names.emplace_back(name);
  };
  std::size_t start = 0;
  while (start < markup.size()) {
    std::size_t end = markup.find('\n', start);
    if (end == std::string_view::npos) end = markup.size();
    std::string_view line = markup.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (line.substr(0, kFigureKey.size()) == kFigureKey) {
      const std::string_view rest = line.substr(kFigureKey.size());
      add(rest.substr(0, rest.find(';')));
      continue;
    }
    // Figures inside a line's texts, found as the viewer reads them: character by character,
    // an escape standing for its character.
    for (std::size_t i = 0; i < line.size();) {
      if (IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size()) {
        i += 2;
      } else if (IsMarkupEscapeAt(line, i)) {
        i += 2;
      } else if (line[i] == '{' && line.substr(i + 1, kFigureKey.size()) == kFigureKey) {
        const std::string_view rest = line.substr(i + 1 + kFigureKey.size());
        const std::size_t stop = rest.find_first_of(";}");
        add(rest.substr(0, stop));
        i += 1 + kFigureKey.size() + (stop == std::string_view::npos ? rest.size() : stop);
      } else {
        ++i;
      }
    }
  }
  return names;
}

namespace {

// A listing's names as the viewer finds a figure among them: the exact name, else the first
// of the listing that is it with ASCII case ignored.
class NameIndex {
 public:
  explicit NameIndex(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
      exact_.insert(n);
      folded_.emplace(Lowered(n), n);  // keeps the first of a folded name
    }
  }
  std::string Find(std::string_view name) const {
    if (exact_.count(std::string(name))) return std::string(name);
    const auto it = folded_.find(Lowered(name));
    return it == folded_.end() ? std::string() : it->second;
  }

 private:
  std::unordered_set<std::string> exact_;
  std::unordered_map<std::string, std::string> folded_;
};

}  // namespace

struct FigureFolder::Listings {
  std::optional<NameIndex> subfolders;
  std::unordered_map<std::string, NameIndex> files;  // by the folder listed
};

FigureFolder::FigureFolder(std::string_view folder)
    : dir_(JoinPath(folder, "")), listings_(std::make_unique<Listings>()) {}

FigureFolder::~FigureFolder() = default;

std::string FigureFolder::Find(std::string_view name) {
  std::string dir = dir_;
  const std::size_t slash = name.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (slash != std::string_view::npos) {
    const std::string_view path = name.substr(0, slash);
    const std::size_t before = path.rfind('/');
    const std::string_view sub = before == std::string_view::npos ? path : path.substr(before + 1);
    if (!sub.empty()) {
      if (!listings_->subfolders) listings_->subfolders.emplace(ListSubfolders(dir_, "*"));
      const std::string found = listings_->subfolders->Find(sub);
      if (found.empty()) return {};
      dir = JoinPath(dir_, found + "/");
    }
  }
  if (file.empty()) return {};
  auto it = listings_->files.find(dir);
  if (it == listings_->files.end()) it = listings_->files.emplace(dir, NameIndex(ListFolder(dir, "*"))).first;
  const std::string found = it->second.Find(file);
  return found.empty() ? std::string() : dir + found;
}

std::string FindFigure(std::string_view folder, std::string_view name) { return FigureFolder(folder).Find(name); }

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
