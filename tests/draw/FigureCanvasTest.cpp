// The figure canvas through the recording device context at 96 pixels per inch.  The
// painters' font set there: normal height 12 (a single-byte character 6 wide in the
// recording metric, " " 12 high), small 8 (" " 4 wide), height difference 4, italic gap 2,
// half the normal height 6, line pitch 16.  Lengths: 1.5 mm = 5, 0.5 mm = 1, 4 mm = 15.
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "draw/FigureCanvas.h"
#include "draw/FigureFontsDC.h"
#include "platform/core/RecordingDC.h"

using namespace vek;

namespace {

class FigureCanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateFigureFonts(fonts_, dc_, 94, CFigureFonts::kGothicFace, 74, 156, 1.4), 1);
    dc_.SelectFont(GetNormalFont(fonts_));  // as a painter does before drawing
    dc_.Clear();
  }

  std::vector<std::string> WithPrefix(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : dc_.Entries())
      if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    return out;
  }
  // The lines drawn, as "x1,y1-x2,y2" from each MoveTo and the LineTo after it.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    const auto& e = dc_.Entries();
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
      if (e[i].rfind("MoveTo(", 0) == 0 && e[i + 1].rfind("LineTo(", 0) == 0)
        out.push_back(e[i].substr(7, e[i].size() - 8) + "-" + e[i + 1].substr(7, e[i + 1].size() - 8));
    }
    return out;
  }

  RecordingDC dc_;
  CFigureFonts fonts_;
  CFigureCanvas canvas_{fonts_};
};

}  // namespace

TEST_F(FigureCanvasTest, NumbersAreNudgedAwayFromZeroBeforeFormatting) {
  EXPECT_STREQ(CFigureCanvas::FormatWhole(2.5), "3");
  EXPECT_STREQ(CFigureCanvas::FormatWhole(-2.5), "-3");
  EXPECT_STREQ(CFigureCanvas::FormatValue("%.1lf", 0.25), "0.3");
  EXPECT_STREQ(CFigureCanvas::FormatValue("%.1lf", -0.25), "-0.3");
  EXPECT_EQ(CFigureCanvas::FormatWhole(1), CFigureCanvas::FormatWhole(2));  // one shared buffer
}

// x, subscript 1, superscript 2 from (100, 50): x advances 6; the 1 in the small font at
// 106 + (6 - 4) / 2 = 107, lowered by 4 + 2; the 2 set back over the 1 and raised by 2;
// the end counts the two small pieces once: 100 + 6 + 6 = 112.
TEST_F(FigureCanvasTest, SubscriptAndSuperscriptShareTheirPlace) {
  int x = 100, y = 50;
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, "x_1^2", 0, 1, 0), 112);
  EXPECT_EQ(WithPrefix("TextOut("),
            (std::vector<std::string>{"TextOut(100,50,x)", "TextOut(107,56,1)", "TextOut(107,48,2)"}));
  // Each small piece selects the small font and gives the normal one back.
  EXPECT_EQ(WithPrefix("SelectFont("),
            (std::vector<std::string>{"SelectFont(ＭＳ ゴシック,-8,0)", "SelectFont(ＭＳ ゴシック,-12,0)",
                                      "SelectFont(ＭＳ ゴシック,-8,0)", "SelectFont(ＭＳ ゴシック,-12,0)"}));
}

// a, italic b, normal c: c starts half the italic gap (1) after the italic piece.
TEST_F(FigureCanvasTest, ItalicTextAndMarkupEdges) {
  int x = 100, y = 50;
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, "a~b`c", 0, 1, 0), 119);
  EXPECT_EQ(WithPrefix("TextOut("),
            (std::vector<std::string>{"TextOut(100,50,a)", "TextOut(106,50,b)", "TextOut(113,50,c)"}));
  dc_.Clear();
  // A trailing markup character draws nothing; measuring draws nothing at all.
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, "ab~", 0, 0, 0), 112);
  EXPECT_EQ(dc_.Count("TextOut("), 0);
  // Line feeds move y by the line pitch; a null text measures 0.
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, "a", 2, 0, 0), 106);
  EXPECT_EQ(y, 50 + 2 * 16);
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, nullptr, 1, 1, 0), 0);
  // A two-byte character whose second byte has the code of a markup character is text:
  // "ヘ" is 0x83 0x60 in CP932, its second byte the grave accent.
  dc_.Clear();
  x = 0;
  canvas_.DrawText(dc_, x, y, "\x83\x60", 0, 1, 0);
  EXPECT_EQ(dc_.Count("TextOut("), 1);
}

// A turned text selects the vertical font (escapement 900) for each piece and advances in y.
TEST_F(FigureCanvasTest, VerticalTextUsesTheTurnedFont) {
  int x = 100, y = 50;
  EXPECT_EQ(canvas_.DrawText(dc_, x, y, "ab", 0, 1, 1), 62);
  const std::vector<std::string> expected = {"SelectFont(ＭＳ ゴシック,-12,900)", "TextOut(100,50,ab)",
                                             "SelectFont(ＭＳ ゴシック,-12,0)"};
  EXPECT_EQ(dc_.Entries(), expected);
  dc_.Clear();
  EXPECT_EQ(canvas_.DrawPlainText(dc_, 10, 20, "abc", 1, 1), 28);
  EXPECT_EQ(dc_.Entries().front(), "SelectFont(ＭＳ ゴシック,-12,900)");
}

// Labels: text 12 wide and 12 high, gap 6.  0x10 centred above: (100 - 6, 50 - 72 / 5);
// 0x08 a gap to the right, centred across: (106, 44).
TEST_F(FigureCanvasTest, LabelsArePlacedByTheirAlignment) {
  EXPECT_EQ(canvas_.DrawLabel(dc_, 100, 50, "12", 0x10, 0), 1);
  EXPECT_EQ(canvas_.DrawLabel(dc_, 100, 50, "12", 0x08, 0), 1);
  // Along a horizontal segment, middle: reference point (60, 70), box (54, 64).
  canvas_.DrawSegmentLabel(dc_, 100, 70, 20, 70, "80", 0, 0);
  EXPECT_EQ(WithPrefix("TextOut("),
            (std::vector<std::string>{"TextOut(94,36,12)", "TextOut(106,44,12)", "TextOut(54,64,80)"}));
}

// The dimension below (0x1000) of A (100, 40) and B (20, 60), line offset 10, gap 2,
// overshoot 3: P0 (20, 62), P1 (20, 70), P2 (20, 73), P3 (100, 42), P4 (100, 70), P5 (100, 73).
TEST_F(FigureCanvasTest, DimensionLinesMarksAndText) {
  EXPECT_EQ(canvas_.DrawDimension(dc_, 0x21000, 10, 2, 3, "80", {100, 40}, {20, 60}, {}, 0), (Point{20, 70}));
  // Open arrows 1.5 mm (5) long and 0.5 mm (1) to each side, pointing at the ends from inside.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"20,70-25,69", "20,70-25,71", "100,70-95,69", "100,70-95,71",
                                               "20,62-20,73", "100,42-100,73", "20,70-100,70"}));
  EXPECT_EQ(WithPrefix("TextOut("), (std::vector<std::string>{"TextOut(54,64,80)"}));

  // Text at the start (0x100): a leader to the left as long as the text plus the gap
  // (12 + 6), the arrows turned inward from outside and the line extended by 4/3 of the
  // arrow length (20 / 3 = 6) beyond both ends.
  dc_.Clear();
  canvas_.DrawDimension(dc_, 0x21100, 10, 2, 3, "80", {100, 40}, {20, 60}, {}, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"20,70-2,70", "20,70-15,69", "20,70-15,71", "100,70-105,69",
                                               "100,70-105,71", "20,70-14,70", "100,70-106,70", "20,62-20,73",
                                               "100,42-100,73", "20,70-100,70"}));
  EXPECT_EQ(WithPrefix("TextOut("), (std::vector<std::string>{"TextOut(14,64,80)"}));
}

// A text wider than its line with outside placement not allowed stays in the middle and the
// marks stay inside.
TEST_F(FigureCanvasTest, WideTextWithoutOutsidePlacementStaysInside) {
  canvas_.DrawDimension(dc_, 0x21000, 10, 2, 3, "12345", {20, 60}, {30, 60}, {}, 0);
  EXPECT_EQ(Lines().front(), "20,70-25,69");
  EXPECT_EQ(WithPrefix("TextOut("), (std::vector<std::string>{"TextOut(10,64,12345)"}));  // 25 - 30 / 2
}

// A chain of three points whose first interval (10) is shorter than 4 mm (15): that interval
// is marked from outside; the second, last interval keeps the given open arrows.  The line
// lies 10 below the lowest point, at y 110.
TEST_F(FigureCanvasTest, ChainWithAShortFirstInterval) {
  const Point points[3] = {{100, 100}, {110, 100}, {200, 100}};
  const char* texts[2] = {"10", "90"};
  EXPECT_EQ(canvas_.DrawDimensionChain(dc_, 0x21000, 10, 2, 3, texts, points, 3, {}), (Point{100, 110}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{// interval 0: arrows from outside, extensions by 6
                                               "100,110-95,109", "100,110-95,111", "110,110-115,109",
                                               "110,110-115,111", "100,110-94,110", "110,110-116,110",
                                               "100,102-100,113", "100,110-110,110", "110,102-110,113",
                                               // interval 1: arrows inside, no first extension line
                                               "110,110-115,109", "110,110-115,111", "200,110-195,109",
                                               "200,110-195,111", "110,110-200,110", "200,102-200,113",
                                               // the line run on under the first text
                                               "100,110-82,110"}));
  // Labels above the line.  "10" (12 wide) would stand on both extension lines of its 10
  // long interval: it goes beyond the chain's start, away from its neighbour, with its gap
  // (100 - 12 - 6, 110 - 14); "90" at (155 - 6, 96).
  EXPECT_EQ(WithPrefix("TextOut("), (std::vector<std::string>{"TextOut(82,96,10)", "TextOut(149,96,90)"}));
}

// A short middle interval loses its marks; with filled arrows the interval after it gets a
// dot at its start and a filled arrow at its end.
TEST_F(FigureCanvasTest, ChainWithAShortMiddleInterval) {
  const Point points[4] = {{100, 100}, {200, 100}, {210, 100}, {300, 100}};
  const char* texts[3] = {"a", "b", "c"};
  canvas_.DrawDimensionChain(dc_, 0x31000, 10, 2, 3, texts, points, 4, {});
  EXPECT_EQ(dc_.Count("Polygon("), 3);  // two triangles of interval 0, one of interval 2
  EXPECT_EQ(dc_.Count("Ellipse("), 1);
  dc_.Clear();
  canvas_.DrawDimensionChain(dc_, 0x21000, 10, 2, 3, texts, points, 4, {});
  EXPECT_EQ(dc_.Count("Ellipse("), 0);
  EXPECT_EQ(dc_.Count("Polygon("), 0);
}

// Labels 24 wide on intervals of 20 would each stand on its extension lines: the first goes
// beyond the chain's start (ending a gap, 6, before 100), the last beyond its end (starting
// 6 after 160), the middle one, with both ends taken, below the line (110 + 12 / 5 = 112).
TEST_F(FigureCanvasTest, ChainLabelsTooWideForTheirIntervalsStandClear) {
  const Point points[4] = {{100, 100}, {120, 100}, {140, 100}, {160, 100}};
  const char* texts[3] = {"1000", "1000", "1000"};
  canvas_.DrawDimensionChain(dc_, 0x1000, 10, 2, 3, texts, points, 4, {});
  EXPECT_EQ(WithPrefix("TextOut("), (std::vector<std::string>{"TextOut(70,96,1000)", "TextOut(118,112,1000)",
                                                              "TextOut(166,96,1000)"}));
  // The line runs on under the texts beyond the ends.
  const std::vector<std::string> lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "100,110-70,110"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "160,110-190,110"), lines.end());
  dc_.Clear();
  EXPECT_EQ(canvas_.DrawDimensionChain(dc_, 0x1000, 10, 2, 3, texts, points, 1, {}), (Point{}));
  EXPECT_TRUE(dc_.Entries().empty());
}

TEST_F(FigureCanvasTest, ExtremePointTakesTheFirstOfEqualPoints) {
  const Point points[3] = {{5, 3}, {1, 3}, {2, 9}};
  EXPECT_EQ(CFigureCanvas::ExtremePoint(0x0000, points, 3), (Point{5, 3}));
  EXPECT_EQ(CFigureCanvas::ExtremePoint(0x1000, points, 3), (Point{2, 9}));
  EXPECT_EQ(CFigureCanvas::ExtremePoint(0x2000, points, 3), (Point{1, 3}));
  EXPECT_EQ(CFigureCanvas::ExtremePoint(0x4000, points, 3), (Point{5, 3}));
  EXPECT_EQ(CFigureCanvas::ExtremePoint(0x8000, points, 3), (Point{5, 3}));
}

// Pattern lines always end: a zero pattern and a steep line whose pieces truncate to 0 in x
// still advance a pixel a piece.
TEST_F(FigureCanvasTest, PatternLinesAlwaysEnd) {
  const int longer[2] = {100, 10};
  canvas_.DrawPatternLine(dc_, 0, 5, 50, 5, longer, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0,5-50,5"}));
  dc_.Clear();
  const int zeros[2] = {0, 0};
  canvas_.DrawPatternLine(dc_, 0, 0, 0, 40, zeros, 2);
  EXPECT_GT(dc_.Count("LineTo("), 0);
  dc_.Clear();
  const int one[1] = {1};
  canvas_.DrawPatternLine(dc_, 0, 0, 3, 400, one, 1);
  EXPECT_GT(dc_.Count("LineTo("), 0);
  EXPECT_LE(dc_.Count("LineTo("), 3);
}

TEST_F(FigureCanvasTest, RectangleOutlineAndGroundMark) {
  canvas_.DrawRectOutline(dc_, {1, 2, 30, 40});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1,2-30,2", "30,2-30,40", "30,40-1,40", "1,40-1,2"}));
  dc_.Clear();
  // 2 mm: H = 7, q = 7 / 4 = 1; levels 20, 21, 23, 25, 27 (20 + 7i / 4).  One band, the last.
  canvas_.DrawGroundMark(dc_, {10, 20}, 2, 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"10,27-14,20", "12,27-16,20", "14,27-18,20", "16,23-18,27",
                                               "17,21-20,27", "18,20-22,27"}));
  dc_.Clear();
  canvas_.DrawGroundMark(dc_, {10, 20}, 2, 2);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[4], "17,21-19,25");  // runs on into the next band
  EXPECT_EQ(lines[5], "18,20-20,23");
  EXPECT_EQ(lines[6], "18,27-22,20");  // the second band starts 8q further
}

// "12" centred on (100, 50) covers (94, 44) - (106, 56); a line 3 past its right end leaves it
// clear but within a room of 4 along it.  Without a room the label takes its first spot;
// with one, the first spot with the room round it (the second, 100 further right); where no
// spot has the room, the first clear one as before.
TEST_F(FigureCanvasTest, LabelAtClearSpotTakesTheFirstSpotWithRoomWhenGivenOne) {
  const CFigureCanvas::LabelSpot spots[2] = {{100, 50, 0}, {200, 50, 0}};
  const CFigureCanvas::LabelRoom room{4, 1};
  struct Case {
    bool secondCramped;
    std::optional<CFigureCanvas::LabelRoom> room;
    int taken;
  };
  for (const Case& c : {Case{false, std::nullopt, 0}, Case{false, room, 1}, Case{true, room, 0}}) {
    canvas_.ForgetDrawn();
    canvas_.NoteLine({109, 0}, {109, 100});
    if (c.secondCramped) canvas_.NoteLine({209, 0}, {209, 100});
    EXPECT_TRUE(canvas_.IsLabelClear(dc_, spots[0], "12", 0, {0, 0}));
    EXPECT_FALSE(canvas_.IsLabelClear(dc_, spots[0], "12", 0, room));
    EXPECT_EQ(canvas_.DrawLabelAtClearSpot(dc_, spots, 2, "12", 0, c.room), c.taken);
  }
  EXPECT_EQ(WithPrefix("TextOut("),
            (std::vector<std::string>{"TextOut(94,44,12)", "TextOut(194,44,12)", "TextOut(94,44,12)"}));
}
