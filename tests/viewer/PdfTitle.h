// The title a PDF carries in its document information (what a PDF reader shows in its title
// bar), read from the PDF's bytes as Qt writes it: a literal string, UTF-16 behind a byte-order
// mark or single bytes.
#pragma once

#include <QString>
#include <string>

namespace vek::view::pdf {

// The title of the PDF whose bytes are pdf; empty when it holds none.
inline QString Title(const std::string& pdf) {
  const std::size_t at = pdf.find("/Title (");
  if (at == std::string::npos) return {};
  std::string raw;
  int depth = 0;
  for (std::size_t i = at + 8; i < pdf.size(); ++i) {
    char c = pdf[i];
    if (c == '\\' && i + 1 < pdf.size()) {
      c = pdf[++i];
      if (c >= '0' && c <= '7') {  // up to three octal digits
        int v = c - '0';
        for (int k = 0; k < 2 && i + 1 < pdf.size() && pdf[i + 1] >= '0' && pdf[i + 1] <= '7'; ++k) v = v * 8 + (pdf[++i] - '0');
        c = static_cast<char>(v);
      } else if (c == 'n') {
        c = '\n';
      } else if (c == 'r') {
        c = '\r';
      }
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && depth-- == 0) {
      break;
    }
    raw += c;
  }
  if (raw.size() >= 2 && raw[0] == '\xFE' && raw[1] == '\xFF') {
    QString title;
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
      title += QChar(static_cast<char16_t>((static_cast<unsigned char>(raw[i]) << 8) | static_cast<unsigned char>(raw[i + 1])));
    return title;
  }
  return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace vek::view::pdf
