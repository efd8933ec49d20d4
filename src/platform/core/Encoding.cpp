#include "platform/core/Encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

std::string WithCodesForUnprintable(std::string_view cp932) {
  std::string out;
  for (std::size_t i = 0; i < cp932.size();) {
    const auto c = static_cast<unsigned char>(cp932[i]);
    const auto next = i + 1 < cp932.size() ? static_cast<unsigned char>(cp932[i + 1]) : 0u;
    // A lead byte takes the byte after it only when that byte can be a trail byte.
    const std::size_t n = IsLeadByte(c) && ((next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC)) ? 2 : 1;
    bool prints = c >= 0x20 && c != 0x7F;
    if (c >= 0x80) {
      const std::u16string u = Cp932ToUtf16(cp932.substr(i, n));
      prints = u.size() == 1 && u[0] != 0xFFFD && !(u[0] >= 0x80 && u[0] <= 0x9F) && !(u[0] >= 0xE000 && u[0] <= 0xF8FF);
    }
    if (prints) {
      out.append(cp932.substr(i, n));
    } else {
      char code[16];
      std::snprintf(code, sizeof code, n == 2 ? "<0x%02X%02X>" : "<0x%02X>", c, next);
      out += code;
    }
    i += n;
  }
  return out;
}

void CopyToBuffer(char* dst, std::size_t dstSize, std::string_view src) {
  if (dstSize == 0) return;
  std::size_t n = CutLength(src, dstSize - 1);
  std::memcpy(dst, src.data(), n);
  std::memset(dst + n, 0, dstSize - n);
}

namespace {

constexpr unsigned char kPathEscapeLead = 0xF0;

// The trail byte that carries raw byte b (0x80-0xFF), and back (-1: not such a trail).
unsigned char EscapeTrail(unsigned char b) {
  const int i = b - 0x80;
  return static_cast<unsigned char>(i < 63 ? 0x40 + i : 0x80 + (i - 63));
}
int EscapedByte(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return 0x80 + (trail - 0x40);
  if (trail >= 0x80 && trail <= 0xC0) return 0x80 + 63 + (trail - 0x80);
  return -1;
}

// Length of the UTF-8 sequence that starts with c (1 for a byte that starts none).
std::size_t Utf8Length(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string Utf8PathToCp932(std::string_view utf8Path) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8Path.size()) {
    const auto c = static_cast<unsigned char>(utf8Path[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // One character: its lead byte and the continuation bytes that follow; a byte that
    // starts no complete sequence stands alone.
    std::size_t n = std::min(Utf8Length(c), utf8Path.size() - i);
    for (std::size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(utf8Path[i + k]);
      if (t < 0x80 || t > 0xBF) {
        n = 1;
        break;
      }
    }
    const std::string_view one = utf8Path.substr(i, n);
    // A character CP932 holds (and gives back unchanged) goes as CP932; any other, and the
    // user-defined area itself, goes as escaped bytes.
    std::string cp = n > 1 ? Utf8ToCp932(one) : std::string();
    const bool exact = !cp.empty() && cp != "?" &&
                       static_cast<unsigned char>(cp[0]) != kPathEscapeLead &&
                       Cp932ToUtf8(cp) == one;
    if (exact) {
      out += cp;
    } else {
      for (char b : one) {
        out.push_back(static_cast<char>(kPathEscapeLead));
        out.push_back(static_cast<char>(EscapeTrail(static_cast<unsigned char>(b))));
      }
    }
    i += n;
  }
  return out;
}

std::string Cp932PathToUtf8(std::string_view cp932Path) {
  std::string out;
  std::size_t run = 0;  // start of the plain CP932 text not yet converted
  std::size_t i = 0;
  while (i < cp932Path.size()) {
    const auto c = static_cast<unsigned char>(cp932Path[i]);
    if (c == kPathEscapeLead && i + 1 < cp932Path.size()) {
      const int b = EscapedByte(static_cast<unsigned char>(cp932Path[i + 1]));
      if (b >= 0) {
        out += Cp932ToUtf8(cp932Path.substr(run, i - run));
        out.push_back(static_cast<char>(b));
        i += 2;
        run = i;
        continue;
      }
    }
    i += (IsLeadByte(c) && i + 1 < cp932Path.size()) ? 2 : 1;
  }
  out += Cp932ToUtf8(cp932Path.substr(run));
  return out;
}

bool HasForeignPathChars(std::string_view cp932Path) {
  for (std::size_t i = 0; i < cp932Path.size();) {
    const auto c = static_cast<unsigned char>(cp932Path[i]);
    if (c == kPathEscapeLead && i + 1 < cp932Path.size() &&
        EscapedByte(static_cast<unsigned char>(cp932Path[i + 1])) >= 0)
      return true;
    i += (IsLeadByte(c) && i + 1 < cp932Path.size()) ? 2 : 1;
  }
  return false;
}

}  // namespace vek
