#include "platform/core/Encoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace vek {

bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

namespace {

// Runs iconv over the whole input.  An invalid or unconvertible sequence is replaced by
// `replacement` (already in the target encoding) and `skip` input bytes are passed over.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, std::size_t skip) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  std::string out;
  out.reserve(in.size() * 2 + 8);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char buffer[512];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (rc == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: a bad or truncated sequence.  Replace it and go on.
      out.append(replacement);
      std::size_t n = skip < inLeft ? skip : inLeft;
      inPtr += n;
      inLeft -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

// Number of bytes of the UTF-8 sequence that starts with c (1 for a stray byte).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos) {
  unsigned char c = static_cast<unsigned char>(s[pos]);
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp932(std::string_view utf8) {
  // Convert character by character on failure so one bad character costs one '?'.
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert UTF-8 to CP932");
  std::string out;
  char* inPtr = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char buffer[512];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.push_back('?');
      std::size_t pos = utf8.size() - inLeft;
      std::size_t n = Utf8SequenceLength(utf8, pos);
      if (n > inLeft) n = inLeft;
      inPtr += n;
      inLeft -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  std::string bytes = Convert("UTF-16LE", "CP932", cp932, std::string("\xFD\xFF", 2), 1);
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  std::string bytes;
  bytes.reserve(utf16.size() * 2);
  for (char16_t c : utf16) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  // A UTF-16 unit is two bytes; a surrogate pair that CP932 cannot hold fails as a unit
  // and each half is replaced.
  return Convert("CP932", "UTF-16LE", bytes, "?", 2);
}

std::size_t CutLength(std::string_view cp932, std::size_t limit) {
  std::size_t i = 0;
  while (i < cp932.size()) {
    std::size_t n = IsLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    if (i + n > limit) break;
    i += n;
  }
  return i < cp932.size() ? i : cp932.size();
}

std::string CutToBytes(std::string_view cp932, std::size_t limit) {
  return std::string(cp932.substr(0, CutLength(cp932, limit)));
}

void CopyToBuffer(char* dst, std::size_t dstSize, std::string_view src) {
  if (dstSize == 0) return;
  std::size_t n = CutLength(src, dstSize - 1);
  std::memcpy(dst, src.data(), n);
  std::memset(dst + n, 0, dstSize - n);
}

}  // namespace vek
