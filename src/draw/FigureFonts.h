// CFigureFonts: the font set of one figure paint.  From one character size in tenths of a
// point and a face name it derives the nine fonts of a figure (normal, italic, turned by 90
// degrees, small, large and Gothic variants) and converts millimetres to pixels with the
// device's resolution.
//
// Units: sizes in tenths of a point (94 = 9.4 pt); font heights in device pixels, negative
// as a logical font gives the character height without internal leading; resolutions in
// logical pixels per inch; 25.4 mm per inch.  Integer divisions truncate toward zero.
//
// This part is free of any device: it computes the sizes and the table of font
// descriptions from the device's resolutions.  Making the fonts on a device context and
// selecting them belongs to the device-context layer, which reads the table through
// GetFontSpec.
#pragma once

#include <string>
#include <string_view>

namespace vek {

enum class FigureFontKind {
  Normal,
  NormalGothic,
  Vertical,
  Italic,
  VerticalItalic,
  Small,
  SmallVertical,
  Large,
  LargeGothic,
};
constexpr int kFigureFontCount = 9;

// One font of the set.  All nine use the Shift-JIS character set, fixed pitch (roman family),
// character output and clip precision, proof quality and the system font's weight.
struct FigureFontSpec {
  std::string face;    // CP932 face name
  int height = 0;      // pixels, negative (character height)
  int width = 0;       // average character width in pixels; 0 takes the device's aspect
  int escapement = 0;  // tenths of a degree counter-clockwise; 900 = text running upward
  bool italic = false;
  bool made = false;   // false until Create has made this font
};

class CFigureFonts {
 public:
  // The face of the two Gothic fonts.
  static constexpr const char* kGothicFace = "ＭＳ ゴシック";

  CFigureFonts();

  // Derives the nine fonts for a device of resolutionX x resolutionY pixels per inch.  A
  // small10 or large10 of 0 takes size10 - 36 or size10 + 48 (of the size re-derived from
  // the normal font).  Returns 1, or 0 when the re-derived size is below 6.0 pt (only the
  // normal font is made then) or a resolution is not positive (nothing is made).
  int Create(int resolutionX, int resolutionY, int size10, std::string_view face, int small10, int large10,
             double spacing);
  // Stores the parameters and marks the set parameterised.
  void SetParameters(int size10, std::string_view face, int small10, int large10, double spacing);

  // resolution x mm x 10 / 254 in integer arithmetic: 10 mm at 96 pixels per inch give 37.
  int MmToPixelsX(int mm) const;
  int MmToPixelsY(int mm) const;
  // trunc(resolution x mm x 10.0) / 254 in integer arithmetic: 0.2 mm at 96 give 0.
  int MmToPixelsX(double mm) const;
  int MmToPixelsY(double mm) const;

  // Half the character height of kind 0 normal, 1 small, 2 large; 0 for any other kind.
  int GetHalfHeight(int kind, int unused = 0) const;
  const FigureFontSpec& GetFontSpec(FigureFontKind kind) const;

  int GetLinePitch() const { return linePitch_; }
  int GetHeightDifference() const { return heightDifference_; }
  int GetItalicGap() const { return italicGap_; }
  int GetResolutionX() const { return resolutionX_; }
  int GetResolutionY() const { return resolutionY_; }
  int GetSize10() const { return size10_; }
  int GetSmall10() const { return small10_; }
  int GetLarge10() const { return large10_; }
  double GetSpacing() const { return spacing_; }
  const std::string& GetFace() const { return face_; }
  int IsParameterised() const { return parameterised_; }

 private:
  int BuildDerivedFonts(int height, int width);
  FigureFontSpec& Spec(FigureFontKind kind) { return fonts_[static_cast<int>(kind)]; }

  int linePitch_ = 0;   // |H| x trunc(spacing x 1000) / 1000
  int halfNormal_ = 0;  // |H / 2|
  int halfSmall_ = 0;   // |Hs / 2|
  int halfLarge_ = 0;   // |Hl / 2|
  double spacing_ = 1.4;
  int resolutionX_ = 0;
  int resolutionY_ = 0;
  FigureFontSpec fonts_[kFigureFontCount];
  int size10_ = 0;
  int small10_ = 0;
  int large10_ = 0;
  std::string face_;
  int parameterised_ = 0;
  int heightDifference_ = 0;  // |H| - |Hs|
  int italicGap_ = 0;         // |Hs| / 4
};

}  // namespace vek
