// Metrics and glyphs of the installed faces for the page layout and the page painter:
// "ＭＳ 明朝" and the other mincho faces are Noto Serif CJK JP, "ＭＳ ゴシック" and the other
// gothic faces Noto Sans CJK JP (platform/gui/QtBridge.h).
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

#include "viewer/core/TextMetrics.h"

namespace vek::view {

class QtTextMetrics : public TextMetrics {
 public:
  double Width(const FontSpec& font, std::string_view cp932) const override;
  // The em box: 0.88 and 0.12 of the size (see the .cpp).
  double Ascent(const FontSpec& font) const override;
  double Descent(const FontSpec& font) const override;

  // The face of font at 100 pixels (scale results by size / 100).
  const QRawFont& RawFont(const FontSpec& font) const;

 private:
  mutable QHash<QString, QRawFont> fonts_;
};

// The one instance the viewer uses.
QtTextMetrics& ViewerMetrics();

}  // namespace vek::view
