#include "viewer/QtTextMetrics.h"

#include <QFont>
#include <QVector>

#include "platform/gui/QtBridge.h"

namespace vek::view {

const QRawFont& QtTextMetrics::RawFont(const FontSpec& font) const {
  const QString family = FontFamily(font.face.empty() ? std::string_view("ＭＳ 明朝") : std::string_view(font.face));
  auto it = fonts_.find(family);
  if (it == fonts_.end()) {
    QFont f(family);
    f.setPixelSize(100);
    f.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(f);
    raw.setPixelSize(100);
    it = fonts_.insert(family, raw);
  }
  return it.value();
}

double QtTextMetrics::Width(const FontSpec& font, std::string_view cp932) const {
  const QRawFont& raw = RawFont(font);
  const QString text = ToQString(cp932);
  const QVector<quint32> glyphs = raw.glyphIndexesForString(text);
  double w = 0;
  for (const QPointF& a : raw.advancesForGlyphIndexes(glyphs)) w += a.x();
  return w * font.size / 100.0 * font.scale;
}

// The vertical extent is the ideographic em box of the CJK faces (their typographic ascender
// 0.88 em and descender 0.12 em), not their wider line-spacing metrics: lines are spaced by
// the markup's size and extra spacing, and the full-width characters fill exactly this box.
double QtTextMetrics::Ascent(const FontSpec& font) const { return font.size * 0.88; }

double QtTextMetrics::Descent(const FontSpec& font) const { return font.size * 0.12; }

QtTextMetrics& ViewerMetrics() {
  static QtTextMetrics metrics;
  return metrics;
}

}  // namespace vek::view
