/*
 * Tests PainterDC by drawing through a QPainter onto a white 100 x 100 image and then reading
 * pixels. The cases cover a line, filled and hollow rectangles, text measurement, turned text and
 * the mapping of font faces to installed families.
 */
#include "platform/gui/PainterDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "GuiTestSupport.h"
#include "platform/gui/QtBridge.h"

namespace vek {
namespace {

class PainterDCTest : public test::GuiTest {
 protected:
  // Each test starts from a fresh all-white image, so any pixel that is not white came from that
  // test's drawing.
  void SetUp() override {
    test::GuiTest::SetUp();
    image = QImage(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  // The Colour is compared through ToQColor, so an Rgb value can be checked directly against the
  // image's pixel.
  bool IsColour(int x, int y, Colour c) const { return image.pixelColor(x, y) == ToQColor(c); }
  QImage image;
};

TEST_F(PainterDCTest, LineShowsUpInPixels) {
  {
    QPainter painter(&image);
    PainterDC dc(painter);
    dc.SelectPen({PenStyle::Solid, 1, Rgb(255, 0, 0)});
    dc.Line({10, 50}, {90, 50});
  }
  // The line runs from x 10 to 90 on y 50. Points on it are red; a point above it (y 40) or before
  // its start (x 5) stays white.
  EXPECT_TRUE(IsColour(50, 50, Rgb(255, 0, 0)));
  EXPECT_TRUE(IsColour(20, 50, Rgb(255, 0, 0)));
  EXPECT_TRUE(IsColour(50, 40, Rgb(255, 255, 255)));
  EXPECT_TRUE(IsColour(5, 50, Rgb(255, 255, 255)));
}

TEST_F(PainterDCTest, FilledRectangleAndHollowBrush) {
  {
    QPainter painter(&image);
    PainterDC dc(painter);
    dc.SelectBrush({BrushStyle::Solid, Rgb(0, 0, 255)});
    // A Null pen leaves only the blue brush to fill the first rectangle.
    dc.SelectPen({PenStyle::Null, 1, 0});
    dc.Rectangle({10, 10, 30, 30});
    dc.SelectBrush({BrushStyle::Hollow, 0});
    dc.SelectPen({PenStyle::Solid, 1, 0});
    dc.Rectangle({50, 50, 80, 80});
  }
  EXPECT_TRUE(IsColour(20, 20, Rgb(0, 0, 255)));
  // The hollow brush leaves the inside white, while the solid pen of colour 0 draws the edge
  // black.
  EXPECT_TRUE(IsColour(65, 65, Rgb(255, 255, 255)));  // hollow inside
  EXPECT_TRUE(IsColour(50, 65, Rgb(0, 0, 0)));        // left edge
}

TEST_F(PainterDCTest, TextExtentGrowsWithTheTextAndVerticalTextRunsUpward) {
  QPainter painter(&image);
  PainterDC dc(painter);
  dc.SelectFont({"ＭＳ ゴシック", 16, 0});
  Size one = dc.TextExtent("頂");
  Size two = dc.TextExtent("頂版");
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(two.cx, one.cx);
  EXPECT_GE(one.cy, 16);
  dc.SetBackgroundMode(BackgroundMode::Opaque);
  dc.SetBackgroundColour(Rgb(0, 255, 0));
  // The same face, selected with 900 as its third value, gives the turned text checked below.
  dc.SelectFont({"ＭＳ ゴシック", 16, 900});
  dc.TextOut(50, 90, "頂版");
  // This painter is not scoped, so it is ended by hand before the pixels are read.
  painter.end();
  // Turned by 90 degrees about its top-left corner, the text's box runs up from (50, 90)
  // and to the right of x = 50; unturned it would lie below y = 90.
  EXPECT_FALSE(IsColour(55, 80, Rgb(255, 255, 255)));
  EXPECT_TRUE(IsColour(45, 80, Rgb(255, 255, 255)));
  EXPECT_TRUE(IsColour(55, 95, Rgb(255, 255, 255)));
}

TEST_F(PainterDCTest, FontFacesMapToTheInstalledCjkFonts) {
  // Both ゴシック faces map to the sans family and 明朝 to the serif one; an unknown face passes through
  // unchanged.
  EXPECT_EQ(FontFamily("ＭＳ ゴシック"), QStringLiteral("Noto Sans CJK JP"));
  EXPECT_EQ(FontFamily("ＭＳ 明朝"), QStringLiteral("Noto Serif CJK JP"));
  EXPECT_EQ(FontFamily("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP"));
  EXPECT_EQ(FontFamily("Courier"), QStringLiteral("Courier"));
}

}  // namespace
}  // namespace vek
