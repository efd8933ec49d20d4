#include "viewer/core/Figures.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace vek::view {
namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

std::int32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

// One part of a figure name: a file or folder name that cannot lead elsewhere.
bool PlainPart(std::string_view part) {
  if (part.empty() || part.size() > 255) return false;
  // A backslash may be the second byte of a CP932 character; names with one are refused
  // all the same, as the writer never uses such names.  '/' never is such a byte.
  if (part.find('\\') != std::string_view::npos) return false;
  if (part == "." || part == ".." || part.find('*') != std::string_view::npos ||
      part.find('?') != std::string_view::npos)
    return false;
  return true;
}

// The file part of a name (after its last '/').
std::string_view FilePart(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

bool IsDxfName(std::string_view name) {
  return name.size() > 4 && Upper(name.substr(name.size() - 4)) == ".DXF";
}

bool BitmapSize(std::string_view bytes, double& w, double& h) {
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const std::int32_t width = Le32(bytes, 18);
  const std::int32_t height = Le32(bytes, 22);
  if (width <= 0 || height == 0 || width > 100000 || height > 100000 || height < -100000) return false;
  w = width;
  h = std::abs(height);
  return true;
}

void FigureStore::AddBundled(std::string name, std::string bytes) {
  Entry& e = entries_[Upper(name)];
  e = Entry{};
  e.present = true;
  e.bundled = true;
  e.name = name;
  e.bytes = std::move(bytes);
}

bool FigureStore::Resolve(std::string_view name, std::string& path) const {
  if (folder_.empty() || name.size() > 1024) return false;
  // Every part must be plain: no ".." anywhere, whatever folder it would end in.
  for (std::size_t at = 0; at <= name.size();) {
    const std::size_t slash = std::min(name.find('/', at), name.size());
    const std::string_view part = name.substr(at, slash - at);
    if (!part.empty() && !PlainPart(part)) return false;
    at = slash + 1;
  }
  const std::string_view file = FilePart(name);
  if (!PlainPart(file)) return false;
  std::string folder = folder_;
  if (file.size() < name.size()) {
    const std::string_view sub = FilePart(name.substr(0, name.size() - file.size() - 1));
    if (!sub.empty()) {
      folder = JoinPath(folder_, sub);
      if (!FolderExists(folder)) {
        const std::vector<std::string> found = ListSubfolders(folder_, sub);
        if (found.empty()) return false;
        folder = JoinPath(folder_, found.front());
      }
    }
  }
  path = JoinPath(folder, file);
  if (!FileExists(path)) {
    const std::vector<std::string> found = ListFolder(folder, file);
    if (!found.empty()) path = JoinPath(folder, found.front());
  }
  return true;
}

bool FigureStore::Admit(Entry& e, std::uint64_t width, std::uint64_t height) {
  if (!e.present) return false;
  // Each side at most the total: the product cannot overflow.
  const bool fits = width <= pictureBudget_ && height <= pictureBudget_ && width * height <= pictureBudget_ / 4 &&
                    pictures_ - e.pictureBytes + width * height * 4 <= pictureBudget_;
  if (fits) {
    if (width * height * 4 > e.pictureBytes) {
      pictures_ += width * height * 4 - e.pictureBytes;
      e.pictureBytes = width * height * 4;
    }
    return true;
  }
  // Left out: a missing figure from now on, its bytes given back.
  pictures_ -= e.pictureBytes;
  e.pictureBytes = 0;
  e.present = false;
  std::string().swap(e.bytes);
  e.drawing.reset();
  ++picturesLeftOut_;
  return false;
}

bool FigureStore::AdmitPicture(std::string_view name, std::uint64_t width, std::uint64_t height) {
  return Admit(Find(name), width, height);
}

FigureStore::Entry& FigureStore::Find(std::string_view name) {
  Entry& e = Lookup(name);
  // A bitmap is counted with the pixels its header gives before anyone decodes it, so a
  // picture past the total is a missing figure for the layout as for the painter.
  if (e.present && !e.pictureChecked) {
    e.pictureChecked = true;
    double w = 0, h = 0;
    if (BitmapSize(e.bytes, w, h)) Admit(e, static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h));
  }
  return e;
}

FigureStore::Entry& FigureStore::Lookup(std::string_view name) {
  const std::string key = Upper(name);
  auto it = entries_.find(key);
  if (it != entries_.end()) return it->second;
  // A name with folders finds the bundled figure of its file name.
  const std::string_view file = FilePart(name);
  if (file.size() < name.size()) {
    auto bundled = entries_.find(Upper(file));
    if (bundled != entries_.end() && bundled->second.bundled) return bundled->second;
  }
  Entry& e = entries_[key];
  e.name = std::string(name);
  std::string path;
  // Only a regular file within the size limits is read: a pipe, a device behind a link, a
  // huge picture or one more drawing beyond the total gives the missing-figure box at once
  // instead of waiting or filling memory.  A link that leads out of the report's folder is
  // not followed: a report shows (and a viewer document bundles) only what is beside it.
  if (Resolve(name, path)) {
    const std::size_t room = budget_ > read_ ? budget_ - read_ : 0;
    const std::size_t limit = std::min(kMaxFigureBytes, room);
    const LimitedRead read = ReadFileLimitedInFolder(folder_, path, limit, e.bytes);
    e.present = read == LimitedRead::Ok;
    if (e.present) read_ += e.bytes.size();
    if (read == LimitedRead::TooLarge && limit < kMaxFigureBytes) ++leftOut_;
    e.name = std::string(FilePart(path));  // the file's own name, as a viewer document keeps it
  }
  return e;
}

const std::string* FigureStore::Bytes(std::string_view name) {
  Entry& e = Find(name);
  return e.present ? &e.bytes : nullptr;
}

std::shared_ptr<const DxfDrawing> FigureStore::Drawing(std::string_view name) {
  Entry& e = Find(name);
  if (!e.present) return nullptr;
  if (!e.drawingRead) {
    e.drawingRead = true;
    double w = 0, h = 0;
    if (!BitmapSize(e.bytes, w, h)) {
      bool tooMany = false;
      auto d = std::make_shared<DxfDrawing>(
          ReadDxf(e.bytes, drawingBudget_ > entities_ ? drawingBudget_ - entities_ : 0, tooMany));
      if (tooMany) {
        // Left out: a missing figure from now on, its bytes let go.
        e.present = false;
        std::string().swap(e.bytes);
        ++drawingsLeftOut_;
        return nullptr;
      }
      entities_ += d->entities.size();
      if (d->hasExtents || !d->entities.empty()) e.drawing = std::move(d);
    }
  }
  return e.drawing;
}

bool FigureStore::Size(std::string_view name, double& w, double& h) {
  Entry& e = Find(name);
  if (!e.present) return false;
  if (BitmapSize(e.bytes, w, h)) return true;
  auto d = Drawing(name);
  if (!d || !d->hasExtents) return false;
  w = d->maxX - d->minX;
  h = d->maxY - d->minY;
  return true;
}

std::vector<std::pair<std::string, std::string>> FigureStore::Loaded() const {
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> taken;
  for (const auto& [key, e] : entries_) {
    const std::string file(FilePart(e.name));
    if (e.present && taken.insert(Upper(file)).second) out.emplace_back(file, e.bytes);
  }
  return out;
}

std::string FigureStore::LeftOutNotice() const {
  std::string notice;
  if (leftOut_ > 0 || picturesLeftOut_ > 0) {
    // The limit in MB, rounded up (a limit below 1 MB reads 1 MB): the figure files' total
    // where figures were left out by it, else the decoded pictures' (the program's two are
    // equal).
    const std::size_t limit = leftOut_ > 0 ? budget_ : pictureBudget_;
    const std::size_t mb = (limit + (1u << 20) - 1) >> 20;
    notice = "図のファイルの合計が読み込める大きさ（" + std::to_string(mb) + " MB）を超えるため、" +
             std::to_string(leftOut_ + picturesLeftOut_) + " 個の図を表示していません。";
  }
  if (drawingsLeftOut_ > 0)
    notice += (notice.empty() ? "" : "　") + std::string("図面の要素が読み込める数（合わせて ") +
              std::to_string(drawingBudget_) + " 個）を超えるため、" + std::to_string(drawingsLeftOut_) +
              " 個の図を表示していません。";
  return notice;
}

}  // namespace vek::view
