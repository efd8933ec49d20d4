/*
 * Reads and writes the rebar registry file of one bar input method and keeps its list as two
 * parallel vectors of diameters and values. CAppFolderFile resolves a name against a given folder
 * or the program folder, owns one FILE handle and routes failure messages to an optional sink.
 * CRebarRegistryFile builds on it: Load reads the file into memory, and LoadBytes checks the
 * header and every entry before taking the list. Otherwise the built-in list is used. Save encodes
 * the whole list and hands it to the safe writer.
 */
#include "model/RebarRegistry.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model/ProgramFolder.h"
#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace vek {

namespace {

constexpr std::int32_t kFormatNumber = 1;
constexpr char kNotFound[] = " が見つかりません。";
// Two int32 fields: the format number, then the count.
constexpr std::size_t kHeaderBytes = 8;
// One float64 diameter and one float64 value.
constexpr std::size_t kEntryBytes = 16;

// The byte order is little-endian, lowest byte first, whatever the host's order.
void PutInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
}

void PutDouble(std::string& out, double v) {
  std::uint64_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  for (int b = 0; b < 8; ++b) out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
}

// Reads from at onward; the caller must already have checked that at + bytes fits in in.
std::uint64_t GetLE(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t u = 0;
  for (int b = 0; b < bytes; ++b) {
    u |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + b])) << (8 * b);
  }
  return u;
}

double GetDouble(std::string_view in, std::size_t at) {
  const std::uint64_t u = GetLE(in, at, 8);
  double v = 0.0;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// The leading number of text after blanks, as the standard text-to-double conversion reads
// it; 0 when there is none.
double LeadingNumber(std::string_view text) {
  std::size_t p = text.find_first_not_of(" \t");
  if (p == std::string_view::npos) return 0.0;
  text.remove_prefix(p);
  // std::from_chars accepts no leading '+', so it is dropped here; "inf" or "nan" parse but fail
  // isfinite and give 0, as does text with no number.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return (r.ec == std::errc() && std::isfinite(v)) ? v : 0.0;
}


}  // namespace

std::string RebarRegistryFileName(int inputMethod) {
  return std::string("tekkin.def") + (inputMethod != 0 ? "1" : "0");
}

// --- CAppFolderFile ---------------------------------------------------------------------

CAppFolderFile::CAppFolderFile(std::string folder) : folder_(std::move(folder)) {}

CAppFolderFile::~CAppFolderFile() { Close(); }

std::string CAppFolderFile::PathOf(std::string_view name) const {
  // With an empty folder the program folder is used; GetExeFolder yields empty text when that
  // folder does not fit the 1024-byte buffer.
  if (!folder_.empty()) return JoinPath(folder_, name);
  char buf[1024];
  return JoinPath(GetExeFolder(buf, sizeof buf), name);
}

void CAppFolderFile::Tell(std::string text, int showMessage) {
  message_ = std::move(text);
  if (showMessage != 0 && sink_) sink_(message_);
}

int CAppFolderFile::OpenRead(std::string_view name, int showMessage) {
  // Closing first releases the handle of an earlier open, and clearing the message makes
  // LastMessage describe this call alone.
  Close();
  message_.clear();
  const std::string path = PathOf(name);
  file_ = OpenFile(path, "rb");
  if (!file_) Tell(path + kNotFound, showMessage);
  return file_ ? 1 : 0;
}

int CAppFolderFile::OpenWrite(std::string_view name, int showMessage) {
  Close();
  message_.clear();
  const std::string path = PathOf(name);
  file_ = OpenFile(path, "wb");
  if (!file_) Tell(path + kNotFound, showMessage);
  return file_ ? 1 : 0;
}

int CAppFolderFile::Close() {
  if (file_) std::fclose(file_);
  // Resetting the handle makes a second Close, such as the destructor's after an explicit one, do
  // nothing.
  file_ = nullptr;
  return 1;
}

// --- CRebarRegistryFile -------------------------------------------------------------------

CRebarRegistryFile::CRebarRegistryFile(std::string folder) : CAppFolderFile(std::move(folder)) {}

double CRebarRegistryFile::Diameter(int i) const {
  assert(i >= 0 && i < Size());
  return diameter_[static_cast<std::size_t>(i)];
}

double CRebarRegistryFile::Value(int i) const {
  assert(i >= 0 && i < Size());
  return value_[static_cast<std::size_t>(i)];
}

void CRebarRegistryFile::Copy(const CRebarRegistryFile& other) {
  diameter_ = other.diameter_;
  value_ = other.value_;
}

void CRebarRegistryFile::RemoveAll() {
  diameter_.clear();
  value_.clear();
}

void CRebarRegistryFile::PresizeIfEmpty(int n) {
  if (!diameter_.empty()) return;
  // For example, n = 1500 gives 1000 entries and n = -3 gives none.
  const int count = n < 0 ? 0 : (n > kMaxEntries ? kMaxEntries : n);
  diameter_.assign(static_cast<std::size_t>(count), 0.0);
  value_.assign(static_cast<std::size_t>(count), 0.0);
}

void ParseRebarText(std::string_view text, double& diameter, double& value) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    diameter = value = 0.0;
    return;
  }
  text.remove_prefix(first);
  // Tracing "D13@125": the D is dropped, the separator is found at 2, the diameter is 13 from "13"
  // and the value is 125 from "125". With no '@', 'X' or 'x' the whole text is the diameter and
  // the value is 0.
  if (text.front() == 'D' || text.front() == 'd') text.remove_prefix(1);
  const std::size_t sep = text.find_first_of("@Xx");
  diameter = LeadingNumber(text.substr(0, sep));
  value = sep == std::string_view::npos ? 0.0 : LeadingNumber(text.substr(sep + 1));
}

void CRebarRegistryFile::SetFromText(int i, std::string_view text) {
  double dia = 0.0, value = 0.0;
  ParseRebarText(text, dia, value);
  // Any other index, negative ones included, appends; a full list drops the text.
  if (i >= 0 && i < Size()) {
    diameter_[static_cast<std::size_t>(i)] = dia;
    value_[static_cast<std::size_t>(i)] = value;
  } else if (Size() < kMaxEntries) {
    diameter_.push_back(dia);
    value_.push_back(value);
  }
}

void CRebarRegistryFile::SetBuiltIn(int byCount) {
  static const double kDiameters[] = {13, 16, 19, 22, 25, 29, 32};
  const double first = byCount != 0 ? 8.0 : 125.0;
  const double second = byCount != 0 ? 4.0 : 250.0;
  RemoveAll();
  for (double d : kDiameters) {
    diameter_.push_back(d);
    value_.push_back(first);
    diameter_.push_back(d);
    value_.push_back(second);
  }
}

int CRebarRegistryFile::Load(std::string_view name, int byCount) {
  // No message is shown for a missing file: the built-in list is taken silently.
  if (!OpenRead(name)) {
    SetBuiltIn(byCount);
    return RegistryBuiltIn;
  }
  std::string bytes;
  char buf[4096];
  std::size_t got = 0;
  // Read at most one byte more than the largest valid file: enough to see that it is too long.
  const std::size_t limit = kHeaderBytes + kEntryBytes * kMaxEntries + 1;
  while (bytes.size() < limit && (got = std::fread(buf, 1, sizeof buf, file_)) > 0) {
    bytes.append(buf, got);
  }
  Close();
  return LoadBytes(bytes, byCount);
}

int CRebarRegistryFile::LoadBytes(std::string_view bytes, int byCount) {
  bool ok = bytes.size() >= kHeaderBytes;
  std::int64_t n = 0;
  if (ok) {
    // The count is read as signed, so a count with its top bit set is negative and rejected; the
    // size test runs only after the range test, so its product cannot overflow.
    n = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(bytes, 4, 4)));
    ok = n >= 0 && n <= kMaxEntries &&
         bytes.size() >= kHeaderBytes + kEntryBytes * static_cast<std::size_t>(n);
  }
  std::vector<double> dia, value;
  for (std::int64_t i = 0; ok && i < n; ++i) {
    const std::size_t at = kHeaderBytes + kEntryBytes * static_cast<std::size_t>(i);
    const double d = GetDouble(bytes, at);
    const double v = GetDouble(bytes, at + 8);
    // The list texts show the diameter in two digits and the value in three: anything else
    // (a negative or absurd diameter) is no bar set of ours.
    ok = d >= 0.0 && d <= kMaxDiameter && v >= 0.0 && v <= kMaxValue;
    dia.push_back(d);
    value.push_back(v);
  }
  // On any failure the current list is replaced by the built-in one rather than kept.
  if (!ok) {
    SetBuiltIn(byCount);
    return RegistryDamaged;
  }
  diameter_ = std::move(dia);
  value_ = std::move(value);
  return RegistryRead;
}

int CRebarRegistryFile::Save(std::string_view name, int showMessage) {
  std::string bytes;
  PutInt32(bytes, kFormatNumber);
  PutInt32(bytes, static_cast<std::int32_t>(Size()));
  for (int i = 0; i < Size(); ++i) {
    PutDouble(bytes, diameter_[static_cast<std::size_t>(i)]);
    PutDouble(bytes, value_[static_cast<std::size_t>(i)]);
  }
  // The registry is shared by every project: it is replaced whole or not at all.
  Close();
  const std::string path = PathOf(name);
  const SafeWriteResult written = WriteFileSafely(path, bytes);
  if (written.Ok()) {
    Tell({}, 0);
    return 1;
  }
  // A missing folder gets the same not-found text as a missing file; other failures add the
  // writer's reason and say that the previous data is unchanged.
  if (written.Step == SafeWriteStep::Folder && (written.Error == ENOENT || written.Error == ENOTDIR))
    Tell(path + kNotFound, showMessage);
  else
    Tell(path + " に鉄筋の登録データを保存できませんでした。" + written.Reason() +
             "。\n以前の登録データは変更されていません。",
         showMessage);
  return 0;
}

}  // namespace vek
