// A text file built in memory line by line and written in one piece, so that a write error
// of any line is seen.  Lines end in CR LF.
#pragma once

#include <string>
#include <string_view>

namespace vek {

class TextLines {
 public:
  // Appends one printf-formatted line (the format holds no line end) and CR LF.
  [[gnu::format(printf, 2, 3)]] void Line(const char* format, ...);
  // Appends text as it stands (no line end added).
  void Append(std::string_view text) { bytes_.append(text); }
  const std::string& Bytes() const { return bytes_; }
  // Writes the bytes to path (CP932), replacing the file.  True when completely written.
  bool Save(std::string_view path) const;

 private:
  std::string bytes_;
};

}  // namespace vek
