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

// Paths: a file-system name may hold characters that CP932 cannot ("café").  Such a
// character travels through the program's CP932 strings as its UTF-8 bytes, each carried by
// a two-byte code of the CP932 user-defined area (lead byte 0xF0, trail 0x40-0x7E, 0x80-0xC0;
// the user-defined characters of that row are not available in paths), and comes back byte
// for byte at the file system.  Utf8PathToCp932 never loses a character; Cp932PathToUtf8
// restores the name exactly.  Such a path written into a CP932 file or text shows the
// user-defined codes there: HasForeignPathChars tells when that would happen.
std::string Utf8PathToCp932(std::string_view utf8Path);
std::string Cp932PathToUtf8(std::string_view cp932Path);
bool HasForeignPathChars(std::string_view cp932Path);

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

// The text as a message may quote it: every character that does not print, a control
// character, a byte or two-byte code that is no CP932 character or a user-defined character,
// is shown as its code ("<0x1A>", "<0xF040>"); every other character stands as it is.
std::string WithCodesForUnprintable(std::string_view cp932);

// Copies src into the fixed buffer dst of dstSize bytes (dstSize >= 1), cut so that it never
// splits a two-byte character, and NUL-terminates it.  Bytes after the text are zeroed so two
// records with the same text compare equal byte for byte.
void CopyToBuffer(char* dst, std::size_t dstSize, std::string_view src);

}  // namespace vek
