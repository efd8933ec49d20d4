// CP932 (Shift-JIS) text: conversion to and from the encodings of the outside world, byte
// lengths and cutting to a byte limit.  Every narrow string of the program is CP932; these
// functions are the only place where it meets UTF-8 (file-system names, Qt) or UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

// True when c is the first byte of a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByte(unsigned char c);

// CP932 -> UTF-8.  Bytes that are not valid CP932 become U+FFFD; never fails.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 -> CP932.  Characters that CP932 cannot hold become '?'; never fails.
std::string Utf8ToCp932(std::string_view utf8);

// CP932 <-> UTF-16, with the same replacement rules.
std::u16string Cp932ToUtf16(std::string_view cp932);
std::string Utf16ToCp932(std::u16string_view utf16);

// Number of bytes of a CP932 text (a full-width character counts two).
inline std::size_t ByteLength(std::string_view cp932) { return cp932.size(); }

// Length in bytes of the longest prefix of cp932 of at most limit bytes that does not split
// a two-byte character.
std::size_t CutLength(std::string_view cp932, std::size_t limit);

// The text cut to at most limit bytes without splitting a two-byte character.
std::string CutToBytes(std::string_view cp932, std::size_t limit);

// Copies src into the fixed buffer dst of dstSize bytes (dstSize >= 1), cut so that it never
// splits a two-byte character, and NUL-terminates it.  Bytes after the text are zeroed so two
// records with the same text compare equal byte for byte.
void CopyToBuffer(char* dst, std::size_t dstSize, std::string_view src);

}  // namespace vek
