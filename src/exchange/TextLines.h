// A text file built in memory line by line and written in one piece, so that a write error
// of any line is seen.  Lines end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SafeFiles.h"

namespace vek {

// A file that could not be written and why (CP932 texts, for the user).
struct FileFailure {
  std::string Path;
  std::string Reason;  // SafeWriteResult::Reason
};

// The lines of a message that lists failures: per file its path and, indented on the next
// line, its cause ("\n<path>\n　<cause>。").
std::string FileFailureLines(const std::vector<FileFailure>& failures);

class TextLines {
 public:
  // Appends one printf-formatted line (the format holds no line end) and CR LF.
  [[gnu::format(printf, 2, 3)]] void Line(const char* format, ...);
  // Appends text as it stands (no line end added).
  void Append(std::string_view text) { bytes_.append(text); }
  const std::string& Bytes() const { return bytes_; }
  // Writes the bytes to path (CP932) through the safe writer: the file is replaced whole or,
  // when the write fails, left as it was (the result says why).
  SafeWriteResult Save(std::string_view path) const;

 private:
  std::string bytes_;
};

}  // namespace vek
