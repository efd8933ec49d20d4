/*
 * Derives the pixel sizes of a figure's font set from a size in tenths and the device's two
 * resolutions, and converts millimetres to pixels for either axis. Create stores the parameters
 * and resolutions, computes the normal font's width and negative, even height, then
 * BuildDerivedFonts derives the italic, turned, small, large and gothic specs from that height.
 * Only after that does Create fill the line pitch, the height difference and the italic gap, which
 * depend on the small height.
 */
#include "draw/FigureFonts.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vek {

namespace {

// One step toward zero when odd: -13 becomes -12.
int EvenTowardZero(int h) {
  if (h % 2 == 0) return h;
  return h < 0 ? h + 1 : h - 1;
}

// Whole millimetres with 64-bit arithmetic, truncating: resolution 96 and 10 mm give 9600 / 254 =
// 37.
int MmToPixels(int resolution, int mm) {
  return static_cast<int>(static_cast<std::int64_t>(resolution) * mm * 10 / 254);
}

int MmToPixels(int resolution, double mm) {
  // Truncated tenths; magnitudes of 2e9 or more, and NaN, give 0 rather than overflowing the int
  // cast. Resolution 96 and 2.5 mm give 2400 / 254 = 9.
  const double tenths = std::trunc(resolution * mm * 10.0);
  if (!(std::fabs(tenths) < 2e9)) return 0;
  return static_cast<int>(tenths) / 254;
}

}  // namespace

CFigureFonts::CFigureFonts() = default;

void CFigureFonts::SetParameters(int size10, std::string_view face, int small10, int large10, double spacing) {
  size10_ = size10;
  face_ = std::string(face);
  small10_ = small10;
  large10_ = large10;
  spacing_ = spacing;
  parameterised_ = 1;
}

int CFigureFonts::Create(int resolutionX, int resolutionY, int size10, std::string_view face, int small10,
                         int large10, double spacing) {
  SetParameters(size10, face, small10, large10, spacing);
  // The resolutions are stored before the check, so a failed Create still leaves them (and the
  // parameters) set.
  resolutionX_ = resolutionX;
  resolutionY_ = resolutionY;
  if (resolutionX <= 0 || resolutionY <= 0) return 0;

  // Size 100 at 96 pixels gives 9600 / 720 = 13, halved to 6; the height is then -2 * 6 * 96 / 96
  // = -12.
  const int width = static_cast<int>(static_cast<std::int64_t>(size10) * resolutionX / 720) / 2;
  const int height =
      EvenTowardZero(static_cast<int>(-2 * static_cast<std::int64_t>(width) * resolutionY / resolutionX));
  Spec(FigureFontKind::Normal) = {face_, height, width, 0, false, true};

  const int made = BuildDerivedFonts(height, width);
  const int smallHeight = made ? GetFontSpec(FigureFontKind::Small).height : 0;
  const double factor = std::trunc(spacing * 1000);
  // A spacing of 1.5 makes the factor 1500, so height 12 gives a pitch of 18; a factor of 1e9 or
  // more gives 0.
  linePitch_ = std::fabs(factor) < 1e9 ? static_cast<int>(std::abs(height) * static_cast<std::int64_t>(factor) / 1000) : 0;
  heightDifference_ = made ? std::abs(height) - std::abs(smallHeight) : 0;
  // With height -6 the gap is 1; a failed build leaves smallHeight 0 and so a gap of 0.
  italicGap_ = std::abs(smallHeight) / 4;
  return made;
}

int CFigureFonts::BuildDerivedFonts(int height, int width) {
  assert(resolutionY_ > 0);
  halfNormal_ = std::abs(height / 2);
  // The size is recomputed from the rounded height: 12 * 720 / 96 = 90, and below 60 no derived
  // font is made.
  size10_ = std::abs(height) * 720 / resolutionY_;
  if (size10_ < 60) return 0;
  // Defaults for zero sizes: 90 gives small 54 and large 138, so heights -12 * 54 / 90 = -7, made
  // even to -6, and -18.
  if (small10_ == 0) small10_ = size10_ - 36;
  if (large10_ == 0) large10_ = size10_ + 48;

  // Turned fonts keep the normal width unless the device's pixels are not square.
  const int turnedWidth = resolutionX_ != resolutionY_ ? 2 * height : width;
  const int smallHeight = EvenTowardZero(static_cast<int>(static_cast<std::int64_t>(height) * small10_ / size10_));
  const int largeHeight = EvenTowardZero(static_cast<int>(static_cast<std::int64_t>(height) * large10_ / size10_));
  Spec(FigureFontKind::Italic) = {face_, height, width, 0, true, true};
  Spec(FigureFontKind::VerticalItalic) = {face_, height, turnedWidth, 900, true, true};
  Spec(FigureFontKind::Vertical) = {face_, height, turnedWidth, 900, false, true};
  Spec(FigureFontKind::SmallVertical) = {face_, smallHeight, turnedWidth, 900, false, true};
  Spec(FigureFontKind::Small) = {face_, smallHeight, 0, 0, false, true};
  Spec(FigureFontKind::Large) = {face_, largeHeight, 0, 0, false, true};
  Spec(FigureFontKind::LargeGothic) = {kGothicFace, largeHeight, 0, 0, false, true};
  Spec(FigureFontKind::NormalGothic) = {kGothicFace, height, 0, 0, false, true};
  halfSmall_ = std::abs(smallHeight / 2);
  halfLarge_ = std::abs(largeHeight / 2);
  return 1;
}

int CFigureFonts::MmToPixelsX(int mm) const { return MmToPixels(resolutionX_, mm); }
int CFigureFonts::MmToPixelsY(int mm) const { return MmToPixels(resolutionY_, mm); }
int CFigureFonts::MmToPixelsX(double mm) const { return MmToPixels(resolutionX_, mm); }
int CFigureFonts::MmToPixelsY(double mm) const { return MmToPixels(resolutionY_, mm); }

// Kinds 0, 1 and 2 are normal, small and large; any other kind gives 0.
int CFigureFonts::GetHalfHeight(int kind, int /*unused*/) const {
  switch (kind) {
    case 0: return halfNormal_;
    case 1: return halfSmall_;
    case 2: return halfLarge_;
    default: return 0;
  }
}

const FigureFontSpec& CFigureFonts::GetFontSpec(FigureFontKind kind) const {
  const int index = static_cast<int>(kind);
  assert(index >= 0 && index < kFigureFontCount);
  return fonts_[index];
}

}  // namespace vek
