// The longitudinal load and cover figures through the recording device context at 96 pixels
// per inch: 2 mm is 7 pixels, 5 mm 18, 10 mm 37, 15 mm 56, 20 mm 75, 25 mm 94
// (trunc(96 x mm x 10 / 254)).
#include "draw/LongitudinalFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RecordedLines.h"
#include "platform/core/RecordingDC.h"

using namespace vek;
using vek::test::ArrowTips;
using vek::test::HasLine;
using vek::test::Segments;

namespace {

// A box 4 m high: 0.5 m slabs, 3 m inside.
DimBoxRecord Box() {
  DimBoxRecord d{};
  d.Dim[0] = 0.5;
  d.Dim[1] = 3.0;
  d.Dim[2] = 0.5;
  return d;
}

LongDataRecord OneBlock(double length) {
  LongDataRecord d{};
  d.BlockCount = 1;
  d.BlockLength[0] = length;
  return d;
}

void AddLoad(LongDataRecord& d, double la, double lb, double wa, double wb) {
  const int i = d.ArbLoadCount++;
  d.ArbLa[i] = la;
  d.ArbLb[i] = lb;
  d.ArbWa[i] = wa;
  d.ArbWb[i] = wb;
}

void AddCover(LongDataRecord& d, double x, double h) {
  const int i = d.CoverPointCount++;
  d.CoverX[i] = x;
  d.CoverY[i] = h;
}

std::vector<std::string> Matching(const RecordingDC& dc, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& e : dc.Entries())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

bool HasNan(const RecordingDC& dc) {
  for (std::string e : dc.Entries()) {
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    if (e.find("nan") != std::string::npos || e.find("inf") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(LongitudinalFigure, FrameFitsTheDecidingDirection) {
  struct Case {
    Rect rect;
    double L, H;
    Rect frame;
    double scale;
    int offset;
  } cases[] = {
      // 980 x 180 inside: 98 / 90 px per m, the height decides; moved right by (1000 - 900 - 20) / 2.
      {{0, 0, 1000, 200}, 10.0, 2.0, {50, 10, 950, 190}, 90.0, 0},
      // 480 x 380 inside: 48 / 190, the length decides; spare 400 - 96 - 20.
      {{0, 0, 500, 400}, 10.0, 2.0, {10, 10, 490, 106}, 48.0, 284},
  };
  for (const Case& c : cases) {
    const LongitudinalFrame f = FitLongitudinalFrame(c.rect, c.L, c.H, Rect{10, 10, 10, 10}, 20, 20);
    EXPECT_EQ(f.frame, c.frame) << c.rect.right;
    EXPECT_DOUBLE_EQ(f.scale, c.scale);
    EXPECT_EQ(f.offset, c.offset);
  }
}

// 800 px inside for 20 m: 40 px per m; box (18, 75) .. (818, 235); the largest intensity 16
// stands 56 px high (3.5 px per unit).
TEST(LongitudinalFigure, LoadsStandAtTheirPlacesAndScale) {
  LongDataRecord d = OneBlock(20.0);
  AddLoad(d, 5.0, 0.0, 4.0, 0.0);    // one arrow at 18 + 200, 14 px
  AddLoad(d, 10.0, 4.0, 16.0, 8.0);  // band 418 .. 578, 56 and 28 px
  AddLoad(d, 25.0, 0.0, 4.0, 0.0);   // beyond the length: left out
  RecordingDC dc;
  EXPECT_EQ(DrawLongitudinalLoadFigure(dc, Rect{0, 0, 836, 400}, Box(), d, 1), 400 - 160 - 94);
  const auto s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {18, 75}, {818, 75}));
  EXPECT_TRUE(HasLine(s, {18, 235}, {818, 235}));
  EXPECT_TRUE(HasLine(s, {18, 77}, {818, 77}));
  EXPECT_TRUE(HasLine(s, {18, 233}, {818, 233}));
  EXPECT_TRUE(HasLine(s, {218, 75}, {218, 61}));
  EXPECT_TRUE(HasLine(s, {418, 19}, {578, 47}));  // load line
  EXPECT_TRUE(HasLine(s, {578, 75}, {578, 47}));  // closing ordinate
  const auto tips = ArrowTips(dc);
  EXPECT_NE(std::find(tips.begin(), tips.end(), Point{218, 75}), tips.end());
  EXPECT_NE(std::find(tips.begin(), tips.end(), Point{418, 75}), tips.end());
  for (const auto& g : s) EXPECT_LT(std::max(g.a.x, g.b.x), 819) << "nothing beyond the box end";
  // blue for the loads, red around the edited one, blue again (recorded as 0x00BBGGRR)
  const auto pens = Matching(dc, "SelectPen(");
  ASSERT_GE(pens.size(), 5u);
  EXPECT_NE(pens[1].find("0xff0000"), std::string::npos) << pens[1];
  EXPECT_NE(pens[2].find("0x0000ff"), std::string::npos) << pens[2];
  EXPECT_NE(pens[3].find("0xff0000"), std::string::npos) << pens[3];
}

TEST(LongitudinalFigure, EmptyWhenTheModelIsOutOfReach) {
  LongDataRecord twoBlocks = OneBlock(20.0);
  twoBlocks.BlockCount = 2;
  AddCover(twoBlocks, 5.0, 1.0);
  LongDataRecord elevenLoads = OneBlock(20.0);
  for (int i = 0; i < 10; ++i) AddLoad(elevenLoads, i, 0.0, 5.0, 0.0);
  LongDataRecord tenLoads = elevenLoads;
  elevenLoads.ArbLoadCount = 11;
  LongDataRecord noCover = OneBlock(20.0);
  LongDataRecord zeroLength = OneBlock(0.0);
  AddCover(zeroLength, 0.0, 1.0);
  LongDataRecord elevenPoints = OneBlock(20.0);
  for (int i = 0; i < 10; ++i) AddCover(elevenPoints, i, 1.0);
  elevenPoints.CoverPointCount = 11;
  const Rect r{0, 0, 836, 400};
  struct Case {
    const char* name;
    const LongDataRecord* data;
    bool load;
  } cases[] = {{"two blocks, loads", &twoBlocks, true},   {"two blocks, cover", &twoBlocks, false},
               {"eleven loads", &elevenLoads, true},      {"no cover points", &noCover, false},
               {"zero block length", &zeroLength, false}, {"eleven cover points", &elevenPoints, false}};
  for (const Case& c : cases) {
    RecordingDC dc;
    const int result = c.load ? DrawLongitudinalLoadFigure(dc, r, Box(), *c.data, 0)
                              : DrawLongitudinalSoilFigure(dc, r, Box(), *c.data);
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_TRUE(dc.Entries().empty()) << c.name;
  }
  RecordingDC ten;
  DrawLongitudinalLoadFigure(ten, r, Box(), tenLoads, -1);
  EXPECT_EQ(ArrowTips(ten).size(), 10u) << "all ten loads drawn";
}

// Zero length, zero heights, intensities that never reach zero: the box and no load, and no
// coordinate from a division by zero.
TEST(LongitudinalFigure, ZeroRangesDrawNoLoadAndNoNan) {
  LongDataRecord zeroLength = OneBlock(0.0);
  AddLoad(zeroLength, 0.0, 0.0, 5.0, 0.0);
  LongDataRecord negative = OneBlock(20.0);
  AddLoad(negative, 5.0, 2.0, -3.0, -1.0);  // vmax stays 0
  struct Case {
    const char* name;
    LongDataRecord data;
    DimBoxRecord dims;
    int tips;
  } cases[] = {{"zero length", zeroLength, Box(), 1},
               {"zero length and height", zeroLength, DimBoxRecord{}, 1},
               {"no positive intensity", negative, Box(), 0}};
  for (const Case& c : cases) {
    RecordingDC dc;
    DrawLongitudinalLoadFigure(dc, Rect{0, 0, 836, 400}, c.dims, c.data, 0);
    EXPECT_FALSE(HasNan(dc)) << c.name;
    for (const auto& g : Segments(dc)) {
      EXPECT_LE(std::abs(g.a.x), 836) << c.name;
      EXPECT_LE(std::abs(g.a.y), 400) << c.name;
    }
    EXPECT_FALSE(Segments(dc).empty()) << c.name << ": the box outline";
  }
}

// 800 x 364 inside for 20 m by 4 + 3 m: 40 px per m; box top 18 + 120 = 138, bottom 298.
TEST(LongitudinalFigure, CoverProfileAboveTheBox) {
  LongDataRecord d = OneBlock(20.0);
  AddCover(d, 0.0, 0.0);   // neither position nor height: skipped
  AddCover(d, 0.0, 1.0);
  AddCover(d, 10.0, 3.0);
  AddCover(d, 20.0, 2.0);
  AddCover(d, 25.0, 1.0);  // beyond the box end: skipped
  RecordingDC dc;
  EXPECT_EQ(DrawLongitudinalSoilFigure(dc, Rect{0, 0, 836, 400}, Box(), d), 400 - 280 - 37);
  const auto s = Segments(dc);
  EXPECT_TRUE(HasLine(s, {18, 138}, {818, 138}));
  EXPECT_TRUE(HasLine(s, {18, 298}, {818, 298}));
  EXPECT_TRUE(HasLine(s, {18, 158}, {818, 158}));  // top slab 0.5 m
  EXPECT_TRUE(HasLine(s, {18, 278}, {818, 278}));  // bottom slab 0.5 m
  const auto polygons = Matching(dc, "Polygon(");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0], "Polygon(18,138 18,98 418,18 818,58 818,138)");
  const auto brushes = Matching(dc, "SelectBrush(");
  ASSERT_FALSE(brushes.empty());
  EXPECT_NE(brushes[0].find("0xc0c0c0"), std::string::npos) << brushes[0];
  EXPECT_FALSE(HasNan(dc));
}
