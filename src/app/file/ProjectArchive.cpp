/*
 * Implements the two-way byte archive. A storing archive appends little-endian bytes to its
 * string; a loading archive walks a string_view with a position that Take advances. Every item
 * method branches on out_, so one call sequence either writes or reads. Once Take fails,
 * truncated_ stays set and every later load is skipped.
 */
#include "app/file/ProjectArchive.h"

#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "platform/core/Encoding.h"

namespace vek {

ProjectArchive::ProjectArchive(std::string& out) : out_(&out) {}

ProjectArchive::ProjectArchive(std::string_view data) : data_(data) {}

const unsigned char* ProjectArchive::Take(std::size_t n) {
  // The truncated check comes first, so after one short item even a smaller later item is refused
  // and the position never moves again.
  if (truncated_ || Remaining() < n) {
    truncated_ = true;
    return nullptr;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
  pos_ += n;
  return p;
}

// Little-endian regardless of the host: the bytes are assembled and taken apart by shifts.
static void PutLE(std::string& out, std::uint64_t bits, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

static std::uint64_t GetLE(const unsigned char* p, int bytes) {
  std::uint64_t bits = 0;
  for (int i = 0; i < bytes; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return bits;
}

void ProjectArchive::Int(int& v) {
  if (out_) {
    // The cast through uint32 keeps the two's-complement bits: -1 is written as FF FF FF FF and
    // loads back as -1.
    PutLE(*out_, static_cast<std::uint32_t>(v), 4);
  } else if (const unsigned char* p = Take(4)) {
    v = static_cast<int>(static_cast<std::uint32_t>(GetLE(p, 4)));
  }
}

void ProjectArchive::Double(double& v) {
  if (out_) {
    PutLE(*out_, std::bit_cast<std::uint64_t>(v), 8);
  } else if (const unsigned char* p = Take(8)) {
    v = std::bit_cast<double>(GetLE(p, 8));
    // A NaN or infinity is counted, but it is still assigned, bit for bit as read.
    if (!std::isfinite(v)) ++nonFinite_;
  }
}

void ProjectArchive::Ints(int* v, int n) {
  for (int i = 0; i < n; ++i) Int(v[i]);
}

void ProjectArchive::Doubles(double* v, int n) {
  for (int i = 0; i < n; ++i) Double(v[i]);
}

void ProjectArchive::Ints(std::initializer_list<int*> fields) {
  for (int* v : fields) Int(*v);
}

void ProjectArchive::Doubles(std::initializer_list<double*> fields) {
  for (double* v : fields) Double(*v);
}

void ProjectArchive::Bytes(char* buf, std::size_t n) {
  if (out_) {
    out_->append(buf, n);
  } else if (const unsigned char* p = Take(n)) {
    std::memcpy(buf, p, n);
  }
}

void ProjectArchive::Text(char* buf, std::size_t n) {
  Bytes(buf, n);
  // Only a loaded text with no NUL in its n bytes is trimmed: CutLength gives the length to keep,
  // and the bytes from there up to n are zeroed.
  if (IsLoading() && std::memchr(buf, 0, n) == nullptr) {
    const std::size_t keep = CutLength(std::string_view(buf, n), n);
    std::memset(buf + keep, 0, n - keep);
  }
}

void ProjectArchive::DroppedInt() {
  int zero = 0;
  Int(zero);
}

void ProjectArchive::DroppedDoubles(int n) {
  for (int i = 0; i < n; ++i) {
    double zero = 0.0;
    Double(zero);
  }
}

}  // namespace vek
