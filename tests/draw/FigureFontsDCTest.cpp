// The fonts of a figure paint made for a device context: at 96 pixels per inch the
// painters' set (9.4 pt) has H = -12, small -8, large -20 (worked out in FigureFontsTest).
#include <gtest/gtest.h>

#include "draw/FigureFontsDC.h"
#include "platform/core/RecordingDC.h"

using namespace vek;

namespace {
constexpr const char* kFace = "ＭＳ 明朝";
}

TEST(FigureFontsDC, TurnedFontsHaveEscapement900) {
  RecordingDC dc;
  CFigureFonts fonts;
  ASSERT_EQ(CreateFigureFonts(fonts, dc, 94, kFace, 74, 156, 1.4), 1);
  const struct {
    FigureFontKind kind;
    const char* face;
    int height;
    int escapement;
    bool italic;
  } rows[] = {
      {FigureFontKind::Normal, kFace, -12, 0, false},
      {FigureFontKind::Italic, kFace, -12, 0, true},
      {FigureFontKind::Vertical, kFace, -12, 900, false},
      {FigureFontKind::VerticalItalic, kFace, -12, 900, true},
      {FigureFontKind::SmallVertical, kFace, -8, 900, false},
      {FigureFontKind::Small, kFace, -8, 0, false},
      {FigureFontKind::Large, kFace, -20, 0, false},
      {FigureFontKind::LargeGothic, CFigureFonts::kGothicFace, -20, 0, false},
      {FigureFontKind::NormalGothic, CFigureFonts::kGothicFace, -12, 0, false},
  };
  for (const auto& row : rows) {
    const Font font = GetFigureFont(fonts, row.kind);
    EXPECT_EQ(font.face, row.face) << static_cast<int>(row.kind);
    EXPECT_EQ(font.height, row.height) << static_cast<int>(row.kind);
    EXPECT_EQ(font.escapement, row.escapement) << static_cast<int>(row.kind);
    EXPECT_EQ(font.italic, row.italic) << static_cast<int>(row.kind);
    EXPECT_EQ(font.weight, kSystemFontWeight);
  }
  EXPECT_EQ(GetVerticalFont(fonts).escapement, 900);
  EXPECT_EQ(GetSmallVerticalFont(fonts).escapement, 900);
}

TEST(FigureFontsDC, SelectionGivesThePreviousFontBack) {
  RecordingDC dc;
  CFigureFonts fonts;
  ASSERT_EQ(CreateFigureFonts(fonts, dc, 94, kFace, 74, 156, 1.4), 1);
  const Font before = dc.CurrentFont();
  {
    FigureFontSelection selection(dc, fonts, FigureFontKind::Vertical);
    EXPECT_EQ(dc.CurrentFont().escapement, 900);
  }
  EXPECT_EQ(dc.CurrentFont(), before);
  const std::vector<std::string> expected = {"SelectFont(ＭＳ 明朝,-12,900)", "SelectFont(ＭＳ ゴシック,12,0)"};
  EXPECT_EQ(dc.Entries(), expected);
}

// A size that re-derives below 6.0 pt makes only the normal font; the others fall back to it
// instead of an empty description.
TEST(FigureFontsDC, TooSmallASizeLeavesOnlyTheNormalFont) {
  RecordingDC dc;
  CFigureFonts fonts;
  EXPECT_EQ(CreateFigureFonts(fonts, dc, 50, kFace, 0, 0, 1.4), 0);
  const Font normal = GetNormalFont(fonts);
  EXPECT_EQ(normal.face, kFace);
  EXPECT_EQ(GetVerticalFont(fonts), normal);
  CFigureFonts empty;
  EXPECT_EQ(GetFigureFont(empty, FigureFontKind::Small), Font{});
}
