#include "viewer/core/Figures.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/Files.h"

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

bool SafeName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    // A backslash may be the second byte of a CP932 character; names with one are refused
    // all the same, as the writer never uses such names.
    return false;
  }
  if (name == "." || name == ".." || name.find('*') != std::string_view::npos ||
      name.find('?') != std::string_view::npos)
    return false;
  return true;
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
  e.name = name;
  e.bytes = std::move(bytes);
}

FigureStore::Entry& FigureStore::Find(std::string_view name) {
  const std::string key = Upper(name);
  auto it = entries_.find(key);
  if (it != entries_.end()) return it->second;
  Entry& e = entries_[key];
  e.name = std::string(name);
  if (SafeName(name) && !folder_.empty()) {
    std::string path = JoinPath(folder_, name);
    if (!FileExists(path)) {
      const std::vector<std::string> found = ListFolder(folder_, name);
      if (!found.empty()) path = JoinPath(folder_, found.front());
    }
    e.present = ReadFile(path, e.bytes);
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
      auto d = std::make_shared<DxfDrawing>(ReadDxf(e.bytes));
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
  for (const auto& [key, e] : entries_)
    if (e.present) out.emplace_back(e.name, e.bytes);
  return out;
}

}  // namespace vek::view
