// A label drawn with a small markup: after '^' a superscript, after '_' a subscript (both
// in a font 0.9 times the size), after '&' an underscore mark under normal text, after '~'
// a stacked fraction "numerator/denominator", and '`' back to normal text.  "kN/m^3",
// "Ｑ_1", "(kN/m^2`)", "×10^-6".
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CFormulaStatic : public ControlHandler {
 public:
  static constexpr double kSmallFontFactor = 0.9;

  // Attach (ControlHandler) to a label of the dialog; its text is drawn in the dialog font.
  // Replaces the text (hidden while it changes, so the background is drawn afresh).
  void SetText(const char* text);

  // Draws text with the markup in font normal on dc, from the top left corner (0, 0).
  static void Draw(DeviceContext& dc, const Font& normal, const std::string& text, bool enabled);

  bool OnPaint(DeviceContext& dc, const Rect& client) override;
  void OnEnable(bool enabled) override;
};

}  // namespace vek
