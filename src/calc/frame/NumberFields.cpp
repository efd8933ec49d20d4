/*
 * Builds fixed-width text lines of right-aligned numbers in a bounded buffer and batches whole
 * lines into a file. Each NumberLine method formats its value into a stack buffer and passes the
 * digits to Field, which left-pads them to the width and appends them. Each returns the line, so
 * calls chain. LineBlock gathers lines and writes them with one fwrite when the next line would
 * not fit, or on Flush.
 */
#include "calc/frame/NumberFields.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vek {

namespace {

// Longest single field: "%.*f" of the largest double with a small precision, or an "%e".
constexpr int FieldCapacity = 400;

}  // namespace

NumberLine& NumberLine::Field(const char* digits, int length, int width) {
  // A width smaller than the text never truncates it: width 3 with 5 digits gives pad 0, and all 5
  // digits are appended.
  const int pad = width > length ? width - length : 0;
  assert(size_ + pad + length <= Capacity);
  if (size_ + pad + length > Capacity) return *this;  // never for the solver's lines
  std::memset(buffer_ + size_, ' ', static_cast<size_t>(pad));
  std::memcpy(buffer_ + size_ + pad, digits, static_cast<size_t>(length));
  size_ += pad + length;
  return *this;
}

NumberLine& NumberLine::Int(int value, int width) {
  char digits[16];
  const auto r = std::to_chars(digits, digits + sizeof digits, value);
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Exp(double value, int width, int precision) {
  char digits[FieldCapacity];
  // Infinities and NaNs go through snprintf, whose return value (the count of characters written)
  // becomes the field length.
  if (!std::isfinite(value)) {
    // printf's own spelling of inf and nan with their sign.
    return Field(digits, std::snprintf(digits, sizeof digits, "%.*e", precision, value), width);
  }
  const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific,
                               precision);
  assert(r.ec == std::errc());
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Fixed(double value, int width, int precision) {
  char digits[FieldCapacity];
  if (!std::isfinite(value))
    return Field(digits, std::snprintf(digits, sizeof digits, "%.*f", precision, value), width);
  // Fixed notation writes every integer digit, so 1e300 at precision 2 takes 301 digits plus
  // ".00". This is why the buffer holds FieldCapacity chars.
  const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                               precision);
  assert(r.ec == std::errc());
  return Field(digits, static_cast<int>(r.ptr - digits), width);
}

NumberLine& NumberLine::Text(std::string_view text) {
  return Field(text.data(), static_cast<int>(text.size()), 0);
}

NumberLine& NumberLine::Padded(std::string_view text, int width) {
  return Field(text.data(), static_cast<int>(text.size()), width);
}

void LineBlock::Add(std::string_view line) {
  if (size_ + static_cast<int>(line.size()) > Capacity) Flush();
  // A line longer than the whole buffer is written straight to the file after the flush above, so
  // lines stay in order.
  if (static_cast<int>(line.size()) > Capacity) {
    std::fwrite(line.data(), 1, line.size(), file_);
    return;
  }
  std::memcpy(buffer_ + size_, line.data(), line.size());
  size_ += static_cast<int>(line.size());
}

void LineBlock::Flush() {
  if (size_ > 0) std::fwrite(buffer_, 1, static_cast<size_t>(size_), file_);
  size_ = 0;
}

}  // namespace vek
