/*
 * Builds a CR LF text in memory, saves it whole through the safe writer and lists write failures
 * for messages.
 */
#include "exchange/TextLines.h"

#include <cstdarg>
#include <cstdio>


namespace vek {

void TextLines::Line(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // A line over 1023 bytes is cut to 1023; a failed format adds only CR LF.
  if (n > 0) bytes_.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
  bytes_.append("\r\n");
}

SafeWriteResult TextLines::Save(std::string_view path) const { return WriteFileSafely(path, bytes_); }

std::string FileFailureLines(const std::vector<FileFailure>& failures) {
  std::string text;
  for (const FileFailure& f : failures) text += "\n" + f.Path + "\n　" + f.Reason + "。";
  return text;
}

}  // namespace vek
