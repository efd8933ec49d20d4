// Font metrics for the page layout, so the layout runs without a window: the viewer's
// window and PDF writer give the metrics of the installed faces, tests a fixed-width double.
// Lengths are points (1/72 inch).
#pragma once

#include <string>
#include <string_view>

namespace vek::view {

struct FontSpec {
  std::string face;    // CP932 face name as in the markup ("ＭＳ 明朝"); empty: the body face
  double size = 10.0;  // points
  double scale = 1.0;  // horizontal scale
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of a CP932 text set in font (horizontal scale applied).
  virtual double Width(const FontSpec& font, std::string_view cp932) const = 0;
  // Height above and below the baseline.
  virtual double Ascent(const FontSpec& font) const = 0;
  virtual double Descent(const FontSpec& font) const = 0;
};

// Every half-width character (one byte) half an em wide, every full-width one a whole em;
// ascent 0.88 em, descent 0.12 em.  The layout tests compute their expected boxes from it.
class FixedMetrics : public TextMetrics {
 public:
  double Width(const FontSpec& font, std::string_view cp932) const override {
    return static_cast<double>(cp932.size()) * font.size * 0.5 * font.scale;
  }
  double Ascent(const FontSpec& font) const override { return font.size * 0.88; }
  double Descent(const FontSpec& font) const override { return font.size * 0.12; }
};

}  // namespace vek::view
