/*
 * Converts the program's CP932 strings to and from QString through the Encoding helpers, keeping
 * foreign path characters as they are. It also turns the program's font descriptions into QFonts,
 * replacing gothic and mincho face names with installed CJK families.
 */
#include "platform/gui/QtBridge.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Encoding.h"

namespace vek {

QString ToQString(std::string_view cp932) {
  // A path that carries characters outside CP932 shows them as they are.
  if (HasForeignPathChars(cp932)) return QString::fromStdString(Cp932PathToUtf8(cp932));
  // Otherwise the CP932 bytes are decoded to UTF-16 and copied into the QString with their length.
  std::u16string wide = Cp932ToUtf16(cp932);
  return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string FromQString(const QString& text) {
  // size() counts UTF-16 units, the same unit as the view.
  return Utf16ToCp932(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<std::size_t>(text.size())));
}

std::string PathFromQString(const QString& path) { return Utf8PathToCp932(path.toStdString()); }

QString FontFamily(std::string_view cp932Face) {
  QString face = ToQString(cp932Face);
  if (face.contains(QStringLiteral("明朝")) || face.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive))
    return QStringLiteral("Noto Serif CJK JP");
  // An empty face also becomes the gothic family.
  if (face.isEmpty() || face.contains(QStringLiteral("ゴシック")) ||
      face.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
      face.startsWith(QStringLiteral("MS Shell Dlg")) || face == QStringLiteral("System"))
    return QStringLiteral("Noto Sans CJK JP");
  return face;
}

QFont ToQFont(const Font& font) {
  QFont f(FontFamily(font.face));
  // A negative height gives the same size as the positive one, and 0 becomes 1.
  f.setPixelSize(std::max(1, std::abs(font.height)));
  // Example: weight 700 is bold and 400 is normal.
  f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QFont PointFont(std::string_view cp932Face, int points) {
  QFont f(FontFamily(cp932Face));
  // Zero or negative points fall back to 9.
  f.setPointSize(points > 0 ? points : 9);
  return f;
}

}  // namespace vek
