/*
 * Tests RecordingDC, which draws nothing. It keeps one text entry per call, tracks the current
 * position, returns the previous object from each selection, and measures text from the selected
 * font's size alone.
 */
#include "platform/core/RecordingDC.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(RecordingDCTest, RecordsEachCallAsOneReadableEntry) {
  RecordingDC dc;
  Pen old = dc.SelectPen({PenStyle::Dash, 2, Rgb(255, 0, 0)});
  // A fresh context's pen is solid, width 1, colour 0.
  EXPECT_EQ(old, (Pen{PenStyle::Solid, 1, 0}));
  dc.SelectBrush({BrushStyle::Hollow, 0});
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  // One Line call records two entries, MoveTo and then LineTo, and leaves the position at (30,
  // 40).
  dc.Line({1, 2}, {30, 40});
  Point tri[] = {{0, 0}, {10, 0}, {5, -8}};
  dc.Polygon(tri, 3);
  dc.Arc({0, 0, 20, 20}, {20, 10}, {10, 0});
  dc.SelectFont({"ＭＳ 明朝", 16, 900});
  dc.TextOut(5, 6, "頂版");
  // The pen colour prints as packed 0x00BBGGRR hex, so Rgb(255, 0, 0) shows as 0x0000ff.
  EXPECT_EQ(dc.Entries(), (std::vector<std::string>{
                              "SelectPen(Dash,2,0x0000ff)",
                              "SelectBrush(Hollow)",
                              "BackgroundMode(Transparent)",
                              "MoveTo(1,2)",
                              "LineTo(30,40)",
                              "Polygon(0,0 10,0 5,-8)",
                              "Arc(0,0,20,20;20,10;10,0)",
                              "SelectFont(ＭＳ 明朝,16,900)",
                              "TextOut(5,6,頂版)",
                          }));
  EXPECT_EQ(dc.Count("LineTo("), 1);
  EXPECT_EQ(dc.Position(), (Point{30, 40}));
}

TEST(RecordingDCTest, TextExtentUsesTheFixedMetric) {
  RecordingDC dc;
  // A height of -20 is measured as 20: widths use 20/2, and every extent is 20 tall.
  dc.SelectFont({"ＭＳ ゴシック", -20, 0});
  struct Case {
    const char* text;
    int width;  // half-width characters 20/2 = 10 each, double-byte characters 20 each
  } cases[] = {
      {"", 0},
      {"abc", 30},
      {"ｶﾙﾊﾞｰﾄ", 60},       // six half-width katakana
      {"頂版", 40},
      {"D13@250", 70},
      {"左側壁h=1.5", 60 + 50},  // three kanji, five single bytes
  };
  for (const auto& c : cases) {
    // The height stays 20 even for the empty text, whose width is 0.
    EXPECT_EQ(dc.TextExtent(c.text), (Size{c.width, 20})) << c.text;
  }
}

TEST(RecordingDCTest, SelectionsReturnThePreviousObjects) {
  RecordingDC dc;
  Font f{"ＭＳ ゴシック", 12, 0};
  Font before = dc.SelectFont(f);
  EXPECT_EQ(before.face, "ＭＳ ゴシック");
  // Each SetTextColour returns the colour it replaces; a fresh context starts at 0.
  EXPECT_EQ(dc.SetTextColour(Rgb(0, 0, 255)), 0u);
  EXPECT_EQ(dc.SetTextColour(0), Rgb(0, 0, 255));
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);  // 0x00BBGGRR
  // A fresh context's background mode is Opaque.
  EXPECT_EQ(dc.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
}

}  // namespace
}  // namespace vek
