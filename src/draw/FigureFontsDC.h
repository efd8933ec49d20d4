// The device-context side of CFigureFonts: making the nine fonts of a figure paint from
// the set's font table and selecting them into a device context.
//
// Heights are device pixels, negative as the table gives them (the device context takes
// the magnitude as the em height); escapement in tenths of a degree counter-clockwise, 900
// for the turned fonts (text running upward).  The device's Font has no width field: a
// turned font's width (2 x H on a device whose pixels are not square) is not carried over.
#pragma once

#include <string_view>

#include "draw/FigureFonts.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// Weight of the stock system font whose logical font is the template of every figure font.
constexpr int kSystemFontWeight = 700;

// CFigureFonts::Create with the device's logical pixels per inch.  Returns 1, or 0 when
// the re-derived size is below 6.0 pt (only the normal font is made then).
int CreateFigureFonts(CFigureFonts& fonts, const DeviceContext& dc, int size10, std::string_view face,
                      int small10, int large10, double spacing);

// The device font of one entry of the set's table.  A font that Create has not made is the
// normal font's description (the default Font when that one is not made either).
Font GetFigureFont(const CFigureFonts& fonts, FigureFontKind kind);

inline Font GetNormalFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::Normal); }
inline Font GetItalicFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::Italic); }
inline Font GetVerticalFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::Vertical); }
inline Font GetVerticalItalicFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::VerticalItalic); }
inline Font GetSmallFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::Small); }
inline Font GetSmallVerticalFont(const CFigureFonts& f) { return GetFigureFont(f, FigureFontKind::SmallVertical); }

// Selects one font of the set for the life of the object and gives the device context its
// previous font back on destruction.
class FigureFontSelection {
 public:
  FigureFontSelection(DeviceContext& dc, const CFigureFonts& fonts, FigureFontKind kind)
      : dc_(dc), previous_(dc.SelectFont(GetFigureFont(fonts, kind))) {}
  ~FigureFontSelection() { dc_.SelectFont(previous_); }
  FigureFontSelection(const FigureFontSelection&) = delete;
  FigureFontSelection& operator=(const FigureFontSelection&) = delete;

 private:
  DeviceContext& dc_;
  Font previous_;
};

}  // namespace vek
