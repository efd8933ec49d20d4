// Font sizes of a figure paint, worked out by hand from the size rules: W = size10 x res /
// 720 / 2, H = -2 W resY / resX (made even toward zero), size10 re-derived as |H| x 720 /
// resY, small and large heights scaled from H and made even toward zero.
#include <gtest/gtest.h>

#include "draw/FigureFonts.h"

using namespace vek;

namespace {
constexpr const char* kFace = "ＭＳ ゴシック";
}

// The painters' set (9.4 pt, small 7.4, large 15.6, spacing 1.4) on a 96 dpi screen.
TEST(FigureFonts, PaintersSetAt96Dpi) {
  CFigureFonts fonts;
  ASSERT_EQ(fonts.Create(96, 96, 94, kFace, 74, 156, 1.4), 1);
  const FigureFontSpec& normal = fonts.GetFontSpec(FigureFontKind::Normal);
  EXPECT_EQ(normal.width, 6);     // 94 x 96 / 720 = 12, / 2
  EXPECT_EQ(normal.height, -12);  // -2 x 6 x 96 / 96
  EXPECT_EQ(fonts.GetSize10(), 90);  // 12 x 720 / 96
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Small).height, -8);   // trunc(-12 x 74 / 90) = -9 -> -8
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Large).height, -20);  // trunc(-12 x 156 / 90) = -20
  EXPECT_EQ(fonts.GetHalfHeight(0), 6);
  EXPECT_EQ(fonts.GetHalfHeight(1), 4);
  EXPECT_EQ(fonts.GetHalfHeight(2), 10);
  EXPECT_EQ(fonts.GetHalfHeight(3), 0);
  EXPECT_EQ(fonts.GetLinePitch(), 16);  // 12 x 1400 / 1000
  EXPECT_EQ(fonts.GetHeightDifference(), 4);
  EXPECT_EQ(fonts.GetItalicGap(), 2);   // 8 / 4
  EXPECT_EQ(fonts.IsParameterised(), 1);
}

// The table of the nine fonts: heights, widths, turn, italic and face.
TEST(FigureFonts, NineFontsAt96Dpi) {
  CFigureFonts fonts;
  ASSERT_EQ(fonts.Create(96, 96, 94, "ＭＳ 明朝", 74, 156, 1.4), 1);
  struct Row { FigureFontKind kind; int height; int width; int escapement; bool italic; const char* face; };
  const Row rows[] = {
      {FigureFontKind::Normal, -12, 6, 0, false, "ＭＳ 明朝"},
      {FigureFontKind::Italic, -12, 6, 0, true, "ＭＳ 明朝"},
      {FigureFontKind::VerticalItalic, -12, 6, 900, true, "ＭＳ 明朝"},
      {FigureFontKind::Vertical, -12, 6, 900, false, "ＭＳ 明朝"},
      {FigureFontKind::SmallVertical, -8, 6, 900, false, "ＭＳ 明朝"},
      {FigureFontKind::Small, -8, 0, 0, false, "ＭＳ 明朝"},
      {FigureFontKind::Large, -20, 0, 0, false, "ＭＳ 明朝"},
      {FigureFontKind::LargeGothic, -20, 0, 0, false, kFace},
      {FigureFontKind::NormalGothic, -12, 0, 0, false, kFace},
  };
  for (const Row& r : rows) {
    const FigureFontSpec& spec = fonts.GetFontSpec(r.kind);
    SCOPED_TRACE(static_cast<int>(r.kind));
    EXPECT_TRUE(spec.made);
    EXPECT_EQ(spec.height, r.height);
    EXPECT_EQ(spec.width, r.width);
    EXPECT_EQ(spec.escapement, r.escapement);
    EXPECT_EQ(spec.italic, r.italic);
    EXPECT_EQ(spec.face, r.face);
  }
}

// Pixels that are not square: H = -2 x 6 x 104 / 96 = -13, made -12; the turned fonts take
// the width 2H; the re-derived size is 12 x 720 / 104 = 83.
TEST(FigureFonts, UnequalResolutions) {
  CFigureFonts fonts;
  ASSERT_EQ(fonts.Create(96, 104, 94, kFace, 74, 156, 1.4), 1);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Normal).height, -12);
  EXPECT_EQ(fonts.GetSize10(), 83);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Vertical).width, -24);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::SmallVertical).width, -24);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Italic).width, 6);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Small).height, -10);  // trunc(-888 / 83) = -10
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Large).height, -22);  // trunc(-1872 / 83) = -22
}

// Small and large sizes of 0 default to size10 - 36 and + 48 of the re-derived size (90).
TEST(FigureFonts, DefaultSmallAndLargeSizes) {
  CFigureFonts fonts;
  ASSERT_EQ(fonts.Create(96, 96, 94, kFace, 0, 0, 1.0), 1);
  EXPECT_EQ(fonts.GetSmall10(), 54);
  EXPECT_EQ(fonts.GetLarge10(), 138);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Small).height, -6);   // trunc(-12 x 54 / 90) = -7 -> -6
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Large).height, -18);  // trunc(-12 x 138 / 90) = -18
  EXPECT_EQ(fonts.GetLinePitch(), 12);
}

// A size that re-derives below 6.0 pt makes only the normal font: 50 at 96 dpi gives W 3,
// H -6, size 45.
TEST(FigureFonts, TooSmallASizeFails) {
  CFigureFonts fonts;
  EXPECT_EQ(fonts.Create(96, 96, 50, kFace, 0, 0, 1.4), 0);
  EXPECT_TRUE(fonts.GetFontSpec(FigureFontKind::Normal).made);
  EXPECT_EQ(fonts.GetFontSpec(FigureFontKind::Normal).height, -6);
  EXPECT_FALSE(fonts.GetFontSpec(FigureFontKind::Small).made);
  EXPECT_EQ(fonts.GetHeightDifference(), 0);
}

// A device without a resolution makes nothing instead of dividing by zero.
TEST(FigureFonts, ZeroResolutionFails) {
  CFigureFonts fonts;
  EXPECT_EQ(fonts.Create(0, 96, 94, kFace, 74, 156, 1.4), 0);
  EXPECT_EQ(fonts.Create(96, 0, 94, kFace, 74, 156, 1.4), 0);
  EXPECT_FALSE(fonts.GetFontSpec(FigureFontKind::Normal).made);
}

TEST(FigureFonts, MillimetresToPixels) {
  CFigureFonts fonts;
  ASSERT_EQ(fonts.Create(96, 120, 94, kFace, 74, 156, 1.4), 1);
  EXPECT_EQ(fonts.MmToPixelsX(1), 3);      // 960 / 254
  EXPECT_EQ(fonts.MmToPixelsX(10), 37);    // 9600 / 254
  EXPECT_EQ(fonts.MmToPixelsY(10), 47);    // 12000 / 254
  EXPECT_EQ(fonts.MmToPixelsX(0.2), 0);    // trunc(192.0) / 254
  EXPECT_EQ(fonts.MmToPixelsX(1.5), 5);    // 1440 / 254
  EXPECT_EQ(fonts.MmToPixelsY(0.35), 1);   // trunc(420.0) / 254
  EXPECT_EQ(fonts.MmToPixelsX(4), 15);     // 3840 / 254
}

TEST(FigureFonts, EmptySet) {
  CFigureFonts fonts;
  EXPECT_EQ(fonts.GetFace(), "");
  EXPECT_EQ(fonts.GetSize10(), 0);
  EXPECT_DOUBLE_EQ(fonts.GetSpacing(), 1.4);
  EXPECT_EQ(fonts.IsParameterised(), 0);
  EXPECT_EQ(fonts.GetResolutionX(), 0);
}
