/*
 * Connects CFigureFonts to a device context: creation reads the context's logical pixels per inch,
 * and lookup turns one table entry into a device Font, using the normal font's entry when the
 * requested one was not made.
 */
#include "draw/FigureFontsDC.h"

namespace vek {

int CreateFigureFonts(CFigureFonts& fonts, const DeviceContext& dc, int size10, std::string_view face,
                      int small10, int large10, double spacing) {
  return fonts.Create(dc.PixelsPerInchX(), dc.PixelsPerInchY(), size10, face, small10, large10, spacing);
}

Font GetFigureFont(const CFigureFonts& fonts, FigureFontKind kind) {
  const FigureFontSpec* spec = &fonts.GetFontSpec(kind);
  if (!spec->made) spec = &fonts.GetFontSpec(FigureFontKind::Normal);
  Font font;
  if (!spec->made) return font;
  font.face = spec->face;
  font.height = spec->height;
  font.escapement = spec->escapement;
  // The weight always comes from the system-font constant, since FigureFontSpec carries no weight
  // of its own.
  font.weight = kSystemFontWeight;
  font.italic = spec->italic;
  return font;
}

}  // namespace vek
