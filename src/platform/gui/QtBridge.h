// Conversions between the program's own values and Qt's, for code inside the platform
// layer (and the control classes of src/ui that draw with Qt).  Every CP932 string that
// crosses into Qt goes through ToQString, every QString that comes back through FromQString.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/core/DeviceContext.h"

namespace vek {

QString ToQString(std::string_view cp932);
std::string FromQString(const QString& text);
// A file-system path from Qt (a file dialog's choice) as a program path, every character
// kept (see Utf8PathToCp932); ToQString shows such a path with its own characters.
std::string PathFromQString(const QString& path);

// The installed family that stands in for a face name of the program (CP932):
// "ＭＳ ゴシック" and the other gothic faces -> "Noto Sans CJK JP", "ＭＳ 明朝" and the
// other mincho faces -> "Noto Serif CJK JP"; any other face is used as it stands.
QString FontFamily(std::string_view cp932Face);

// A QFont for the program's font description; height in pixels.
QFont ToQFont(const Font& font);

// A QFont of the given face (CP932) and size in points.
QFont PointFont(std::string_view cp932Face, int points);

inline QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// Our half-open rectangles against Qt's inclusive ones.
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline Rect FromQRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace vek
