#include "viewer/core/ReportSource.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/SafeFiles.h"
#include "viewer/core/InlineText.h"

namespace vek::view {
namespace {

constexpr std::string_view kMagic = "VEKVIEW-RLB 1\r\n";

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Every figure file name the markup refers to (graphic lines and chart cells), upper-cased
// and without folders: a viewer document holds its figures by file name.
std::set<std::string> ReferencedFigures(const MarkupDocument& doc) {
  std::set<std::string> names;
  auto add = [&names](std::string_view name) { names.insert(Upper(FileNameOf(name))); };
  for (const Block& b : doc.blocks) {
    if (b.kind == BlockKind::Graphic || b.kind == BlockKind::GraphicBox) add(b.text);
    if (b.kind == BlockKind::Chart)
      for (const auto& row : b.chart->rows)
        for (const ChartCell& cell : row)
          for (const TextRun& r : ParseInline(cell.text))
            if (r.figure) add(r.text);
  }
  return names;
}

std::string TooLargeText() {
  return "計算書として開ける大きさ（" + std::to_string(kMaxDocumentBytes >> 20) + " MB）を超えています。";
}

std::string MarkupTooLargeText() {
  return "計算書の本文として開ける大きさ（" + std::to_string(kMaxMarkupBytes >> 20) + " MB、" +
         std::to_string(kMaxMarkupLines) + " 行）を超えています。";
}

std::string TooManyCellsText() {
  return "計算書の表として開ける大きさ（合わせて " + std::to_string(kMaxChartCells) + " 欄）を超えています。";
}

// Whether a markup is within the size and line limits the viewer lays out: at most
// kMaxMarkupLines lines, the last one with or without its line break.
bool MarkupWithinLimits(std::string_view markup) {
  if (markup.size() > kMaxMarkupBytes) return false;
  std::size_t lines = 0;
  for (std::size_t at = markup.find('\n'); at != std::string_view::npos; at = markup.find('\n', at + 1))
    if (++lines > kMaxMarkupLines) return false;
  if (!markup.empty() && markup.back() != '\n') ++lines;  // a last line without its break
  return lines <= kMaxMarkupLines;
}

}  // namespace

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string StemOf(std::string_view path) {
  // '/' and '.' are never the second byte of a CP932 character.
  std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

std::string ReportTitle(std::string_view reportPath) {
  const std::string project = ReportProjectOf(reportPath);
  return StemOf(project.empty() ? reportPath : std::string_view(project));
}

bool IsRlb(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

std::string WriteRlbBytes(const RlbContents& c) {
  std::string out(kMagic);
  auto part = [&out](std::string_view kind, std::string_view name, std::string_view bytes) {
    out += kind;
    out += ' ';
    out += std::to_string(bytes.size());
    out += ' ';
    out += name;
    out += "\r\n";
    out += bytes;
    out += "\r\n";
  };
  part("MARKUP", c.markupName, c.markup);
  for (const auto& [name, bytes] : c.figures) part("FIGURE", name, bytes);
  out += "END\r\n";
  return out;
}

bool ReadRlbBytes(std::string_view bytes, RlbContents& out) {
  if (!IsRlb(bytes)) return false;
  out = RlbContents{};
  std::string_view rest = bytes.substr(kMagic.size());
  while (!rest.empty()) {
    const std::size_t eol = rest.find("\r\n");
    if (eol == std::string_view::npos) break;
    const std::string_view head = rest.substr(0, eol);
    rest.remove_prefix(eol + 2);
    if (head == "END") break;
    const std::size_t sp1 = head.find(' ');
    const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : head.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos) break;
    const std::string_view kind = head.substr(0, sp1);
    std::size_t size = 0;
    const std::string_view num = head.substr(sp1 + 1, sp2 - sp1 - 1);
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), size);
    if (ec != std::errc() || p != num.data() + num.size() || size > rest.size()) break;
    std::string name(head.substr(sp2 + 1));
    std::string data(rest.substr(0, size));
    rest.remove_prefix(size);
    if (rest.substr(0, 2) == "\r\n") rest.remove_prefix(2);
    if (kind == "MARKUP") {
      out.markupName = std::move(name);
      out.markup = std::move(data);
    } else if (kind == "FIGURE") {
      out.figures.emplace_back(std::move(name), std::move(data));
    }
  }
  return true;
}

bool LoadReport(std::string_view path, LoadedReport& out, std::string& error) {
  std::string bytes;
  // A pipe, a device or a file beyond any report is not read (it would hang or fill memory).
  const LimitedRead read = ReadFileLimited(path, kMaxDocumentBytes, bytes);
  if (read != LimitedRead::Ok) {
    error = "\"" + std::string(path) + "\" を読み込めません。";
    if (read == LimitedRead::TooLarge) error += TooLargeText();
    return false;
  }
  RlbContents rlb;
  const bool isRlb = ReadRlbBytes(bytes, rlb);
  if (!MarkupWithinLimits(isRlb ? rlb.markup : bytes)) {
    error = "\"" + std::string(path) + "\" を読み込めません。" + MarkupTooLargeText();
    return false;
  }
  if (isRlb) std::string().swap(bytes);  // its parts are in rlb
  MarkupDocument doc = ParseMarkup(isRlb ? rlb.markup : bytes);
  if (doc.tooManyCells) {
    error = "\"" + std::string(path) + "\" を読み込めません。" + TooManyCellsText();
    return false;
  }
  std::string().swap(isRlb ? rlb.markup : bytes);  // read into doc
  out.title = ReportTitle(path);
  out.doc = std::move(doc);
  if (isRlb) {
    for (auto& [name, data] : rlb.figures) out.figures.AddBundled(std::move(name), std::move(data));
  } else {
    std::string folder = FolderOf(path);
    out.figures.SetFolder(folder.empty() ? std::string(".") : folder);
  }
  return true;
}

bool AssembleRlb(std::string_view target, std::string_view markup, const std::vector<std::string>& figurePatterns,
                 std::string& error) {
  RlbContents c;
  const LimitedRead read = ReadFileLimited(markup, kMaxMarkupBytes, c.markup);
  const bool tooLarge = read == LimitedRead::TooLarge || (read == LimitedRead::Ok && !MarkupWithinLimits(c.markup));
  if (read != LimitedRead::Ok || tooLarge) {
    error = "\"" + std::string(markup) + "\" を読み込めません。";
    if (tooLarge) error += MarkupTooLargeText();
    return false;
  }
  c.markupName = FileNameOf(markup);
  std::set<std::string> wanted;
  {
    const MarkupDocument doc = ParseMarkup(c.markup);
    if (doc.tooManyCells) {
      error = "\"" + std::string(markup) + "\" を読み込めません。" + TooManyCellsText();
      return false;
    }
    wanted = ReferencedFigures(doc);
  }
  std::set<std::string> taken;
  std::size_t total = c.markup.size();
  for (const std::string& pattern : figurePatterns) {
    if (pattern.empty()) continue;
    const std::string folder = FolderOf(pattern);
    for (const std::string& name : ListFolder(folder.empty() ? "." : folder, FileNameOf(pattern))) {
      const std::string key = Upper(name);
      if (!wanted.count(key) || taken.count(key)) continue;
      std::string data;
      // A link that leads out of the pattern's folder is not followed: its target's bytes
      // would go with the document to whoever it is passed on to.
      const std::string from = folder.empty() ? "." : folder;
      if (ReadFileLimitedInFolder(from, JoinPath(from, name), kMaxFigureBytes, data) != LimitedRead::Ok) continue;
      // Figures beyond what one document may hold are not gathered first and refused after.
      total += data.size();
      if (total > kMaxDocumentBytes) {
        error = "\"" + std::string(target) + "\" を書き込めません。" + TooLargeText();
        return false;
      }
      taken.insert(key);
      c.figures.emplace_back(name, std::move(data));
    }
  }
  // A document the viewer would refuse to open is not written; an older one stays.
  const std::string bytes = WriteRlbBytes(c);
  if (bytes.size() > kMaxDocumentBytes) {
    error = "\"" + std::string(target) + "\" を書き込めません。" + TooLargeText();
    return false;
  }
  // An older document is replaced whole or kept as it was.
  const SafeWriteResult written = WriteFileSafely(target, bytes);
  if (!written.Ok()) {
    error = "\"" + std::string(target) + "\" を書き込めません。" + written.Reason() + "。";
    return false;
  }
  return true;
}

}  // namespace vek::view
