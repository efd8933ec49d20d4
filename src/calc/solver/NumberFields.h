// A line of printf-style number fields for the solver's text files ("frame.in", "frame.out",
// "ECHO.DAT"), built in a fixed buffer without printf.  Every field gives exactly the bytes of
// the printf conversion it names in the C locale (shortest-exact decimal conversion; a
// non-finite value goes through snprintf itself), so the files stay byte for byte as printf
// wrote them while the formatting costs a fraction of it.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace vek {

class NumberLine {
 public:
  // Room for the widest line the solver files hold (eight "%.3f" fields of 1e308 and text).
  static constexpr int Capacity = 4096;

  void Clear() { size_ = 0; }
  // "%*d".
  NumberLine& Int(int value, int width);
  // "%*.*e".
  NumberLine& Exp(double value, int width, int precision);
  // "%*.*f".
  NumberLine& Fixed(double value, int width, int precision);
  // The text as it stands.
  NumberLine& Text(std::string_view text);
  // One character (a blank between fields).
  NumberLine& Char(char c) {
    assert(size_ < Capacity);
    if (size_ < Capacity) buffer_[size_++] = c;
    return *this;
  }
  // "%*s": the text right-aligned in width.
  NumberLine& Padded(std::string_view text, int width);

  std::string_view View() const { return {buffer_, static_cast<size_t>(size_)}; }
  // Writes the line with one fwrite.
  void Write(std::FILE* f) const { std::fwrite(buffer_, 1, static_cast<size_t>(size_), f); }

 private:
  NumberLine& Field(const char* digits, int length, int width);
  char buffer_[Capacity];
  int size_ = 0;
};

// The reverse of "%.15e" for the solver's files: reads a number at p in exactly the form that
// conversion prints, [-]d.ddddddddddddddde(+|-)dd (21 or 22 bytes, all within the available
// bytes from p), sets value and returns its length; the caller decides whether the byte after
// it ends the field.  Returns 0, leaving value alone, for any other form and for a value
// outside Clinger's fast path (a 16-digit integer M above 2^53, or a decimal exponent
// q = e - 15 outside -22..22 for M > 0): within it M * 10^q (or M / 10^-q) is one correctly
// rounded operation on two exact operands, the value strtod gives for the same text.  Other
// numbers take the general parse.  Any of the first 22 bytes (at most `available`) may be
// read, eight at a time.
int ParseFifteenDigitExp(const char* p, std::size_t available, double& value);

// Lines gathered into one block and handed to fwrite a block at a time, so a file of many
// short lines costs a few large writes.  Write to the file only through the block while it
// holds lines; the destructor writes what is left.
class LineBlock {
 public:
  explicit LineBlock(std::FILE* f) : file_(f) {}
  LineBlock(const LineBlock&) = delete;
  LineBlock& operator=(const LineBlock&) = delete;
  ~LineBlock() { Flush(); }

  void Add(std::string_view line);
  void Flush();

 private:
  static constexpr int Capacity = 1 << 16;
  std::FILE* file_;
  int size_ = 0;
  char buffer_[Capacity];
};

}  // namespace vek
