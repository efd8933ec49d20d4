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

// Number of input bytes one bad sequence at in[pos] takes: a fixed unit, or a UTF-8 sequence.
using SkipLength = std::size_t (*)(std::string_view in, std::size_t pos);
std::size_t SkipOneByte(std::string_view, std::size_t) { return 1; }
std::size_t SkipTwoBytes(std::string_view, std::size_t) { return 2; }

// Number of bytes of the UTF-8 sequence that starts at s[pos] (1 for a stray byte).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos) {
  unsigned char c = static_cast<unsigned char>(s[pos]);
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Runs iconv over the whole input.  An invalid or unconvertible sequence is replaced by
// `replacement` (already in the target encoding) and passed over by `skip` input bytes, so a
// bad character costs one replacement and never stops the conversion.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, SkipLength skip) {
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
      std::size_t n = skip(in, in.size() - inLeft);
      if (n > inLeft) n = inLeft;
      inPtr += n;
      inLeft -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", &SkipOneByte);
}

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, "?", &Utf8SequenceLength);
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  std::string bytes = Convert("UTF-16LE", "CP932", cp932, std::string("\xFD\xFF", 2), &SkipOneByte);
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
  return Convert("CP932", "UTF-16LE", bytes, "?", &SkipTwoBytes);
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
