// The internal-water, anchorage-key and lap-splice figures, the longitudinal side view and
// section-force figures and the wing slope figure: their rules and their edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calc/design/LapSplice.h"
#include "calc/longitudinal/Longitudinal.h"
#include "calc/wing/WingResults.h"
#include "draw/DxfTestSupport.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/WingRecords.h"
#include "platform/core/Files.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/FigureTestSupport.h"
#include "report/figures/LongitudinalFigures.h"
#include "report/figures/WaterAndKeyFigures.h"
#include "report/figures/WingSlopeFigure.h"

namespace vek::test {
namespace {

using Lines = std::vector<std::string>;

int Count(const Lines& lines, const std::string& t) { return static_cast<int>(std::count(lines.begin(), lines.end(), t)); }

class SmallFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestBox(1);
    std::memset(&LapSpliceResult, 0, sizeof LapSpliceResult);
    std::memset(&LongResult, 0, sizeof LongResult);
    std::memset(WingLiveResult, 0, sizeof WingLiveResult);
    folder = ScratchFolder("small");
  }
  void TearDown() override { SetUp(); }
  Lines Drawn(const char* name) { return FigureEntities(FigurePath(folder, name)); }
  std::string folder;
};

// A full cell shows only the water mark; a level within the bottom haunch gives a surface
// line shorter than the cell width; a case without water draws the box alone.
TEST_F(SmallFigures, InnerWaterLevels) {
  EnterTestBox(2);
  ASSERT_TRUE(WriteInnerWaterDxf(folder, "dry.dxf", DimBox, 1));
  const Lines dry = Drawn("dry.dxf");
  EXPECT_EQ(EntityCounts(dry).count("LINE"), 0u);
  EXPECT_EQ(EntityCounts(dry).at("POLYLINE"), 3);
  WaterLevel.InnerWater[0][0] = 3.2;  // full
  WaterLevel.InnerWater[0][1] = 0.1;  // in the bottom haunch (0.2 high, 0.2 wide)
  ASSERT_TRUE(WriteInnerWaterDxf(folder, "wet.dxf", DimBox, 0));
  const Lines wet = Drawn("wet.dxf");
  // Water marks draw lines of their own; the surfaces are the lines longer than 40.
  std::vector<int> lengths;
  for (const std::string& e : wet) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 && x2 - x1 > 40)
      lengths.push_back(x2 - x1);
  }
  ASSERT_EQ(lengths.size(), 1u);  // only cell 2 has a surface line
  // The cell is 3.5 m wide; at the haunch's mid-height the line is 0.1 m shorter at each end.
  const double scale = static_cast<double>(lengths[0]) / 3300.0;
  EXPECT_GT(scale, 0);
  EXPECT_LT(lengths[0], static_cast<int>(3500 * scale));
}

TEST(LevelCrossing, LinesAndALevelEdge) {
  EXPECT_EQ(LevelCrossing(0, 0, 100, 100, 40), 40);
  EXPECT_EQ(LevelCrossing(0, 0, 100, 50, 25), 50);
  EXPECT_EQ(LevelCrossing(30, 10, 90, 10, 10), 30);  // a level edge: no division by zero
}

// One cell numbers 1, 2 on the top slab, 3, 4 on the bottom, 5, 6 on the left and 7, 8 on
// the right wall in a 320-wide area; a box as wide as high takes 400 x 400; two cells narrow
// the outline by a sixth each side with the middle wall at the centre.
TEST_F(SmallFigures, AnchorKeyNumbers) {
  ASSERT_TRUE(WriteAnchorKeyDxf(folder, "k1.dxf"));
  const Lines one = Drawn("k1.dxf");
  EXPECT_EQ(FigureTexts(one), (Lines{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(one[0], "POLYLINE closed 80,320 80,80 240,80 240,320");
  DimBox.Dim[1] = 5450.0 / 1000 - 0.95;  // total height 5450 = total width
  ASSERT_TRUE(WriteAnchorKeyDxf(folder, "square.dxf"));
  EXPECT_EQ(Drawn("square.dxf")[0], "POLYLINE closed 80,320 80,80 320,80 320,320");
  EnterTestBox(2);
  ASSERT_TRUE(WriteAnchorKeyDxf(folder, "k2.dxf"));
  const Lines two = Drawn("k2.dxf");
  // 650 wide: outline 80 .. 570 (490), narrowed by 81 each side; the middle wall at 325.
  EXPECT_EQ(two[0], "POLYLINE closed 161,320 161,80 489,80 489,320");
  EXPECT_EQ(two[1], "LINE 325,320 325,80");
  EXPECT_EQ(FigureTexts(two).size(), 12u);
}

// The lap lengths are printed as given; without a wall length the wall bars and their
// dimensions are left out rather than drawn at an undefined scale.
TEST_F(SmallFigures, LapSplicesAndAZeroWallLength) {
  LapSpliceResult.ArcLength[0] = 350, LapSpliceResult.ArcLength[1] = 360;
  LapSpliceResult.SlabLength[0] = 5200, LapSpliceResult.SlabLength[1] = 5150;
  LapSpliceResult.WallLength[0] = 2100, LapSpliceResult.WallLength[1] = 2300;
  LapSpliceResult.ActualLapLength = 400;  // 2100 + 2300 - 400 = 4000 mm drawn 400 long
  ASSERT_TRUE(WriteLapSpliceDxf(folder, "lap.dxf"));
  const Lines lap = Drawn("lap.dxf");
  const Lines texts = FigureTexts(lap);
  for (const char* t : {"L2=350", "L2=360", "L3=5200", "L3=5150", "L1=2300", "L4=2100", "L1=2100", "L4=2300"})
    EXPECT_GE(Count(texts, t), 1) << t;
  EXPECT_EQ(Count(lap, "LINE 300,200 300,430"), 1);  // L1 left = 2300 x 0.1
  EXPECT_EQ(Count(lap, "LINE 310,600 310,390"), 1);  // L4 left = 2100 x 0.1
  std::memset(&LapSpliceResult, 0, sizeof LapSpliceResult);
  ASSERT_TRUE(WriteLapSpliceDxf(folder, "zero.dxf"));
  const Lines zero = FigureTexts(Drawn("zero.dxf"));
  EXPECT_EQ(Count(zero, "L1=0"), 0);
  EXPECT_EQ(Count(zero, "L3=0"), 2);
}

void SetLongitudinal(int piles) {
  std::memset(&LongData, 0, sizeof LongData);
  LongData.BlockCount = 1;
  LongData.BlockLength[0] = 12.0;
  DesignCond.LongFoundation = piles ? 2 : 1;
  LongData.PileCount = piles;
  for (int i = 0; i < piles; ++i) LongData.PileX[i] = 2.0 + 4.0 * i;
}

// Side view: not written for two blocks, eleven cover points or a block of no length; with
// piles and no cover the chain reads the pile spacings and the height only the box; a cover
// point beyond the length or at (0, 0) stays out of the profile.
TEST_F(SmallFigures, LongitudinalSideView) {
  SetLongitudinal(3);
  ASSERT_TRUE(WriteLongitudinalSoilDxf(folder, "piles.dxf", LongData));
  const Lines texts = FigureTexts(Drawn("piles.dxf"));
  EXPECT_EQ(texts, (Lines{"2000", "4000", "4000", "2000", "12000", "4150"}));
  LongData.CoverPointCount = 3;
  LongData.CoverX[0] = 0, LongData.CoverY[0] = 0;    // left out
  LongData.CoverX[1] = 6, LongData.CoverY[1] = 1.5;  // drawn
  LongData.CoverX[2] = 13, LongData.CoverY[2] = 2.0; // beyond the length: left out, but sets the scale
  ASSERT_TRUE(WriteLongitudinalSoilDxf(folder, "cover.dxf", LongData));
  const Lines cover = Drawn("cover.dxf");
  int profilePoints = 0;
  for (const std::string& e : cover)
    if (e.rfind("POLYLINE closed", 0) == 0 && e.find(' ', 16) != std::string::npos)
      profilePoints = std::max(profilePoints, static_cast<int>(std::count(e.begin(), e.end(), ',')));
  EXPECT_EQ(profilePoints, 4);  // the rectangle and the profile (start, one point, end) have 3 or 4
  EXPECT_EQ(Count(FigureTexts(cover), "2000"), 3);  // two pile spacings and the largest cover
  SetLongitudinal(0);
  ASSERT_TRUE(WriteLongitudinalSoilDxf(folder, "springs.dxf", LongData));
  // Five springs: each zigzag starts with a stroke 10 left and 10 down, and the straight
  // parts reach 80 below the box bottom.
  int zigzags = 0;
  for (const std::string& e : Drawn("springs.dxf")) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && x2 == x1 - 10 && y2 == y1 - 10) ++zigzags;
  }
  EXPECT_EQ(zigzags, 5);
  LongData.BlockCount = 2;
  EXPECT_FALSE(WriteLongitudinalSoilDxf(folder, "two.dxf", LongData));
  LongData.BlockCount = 1;
  LongData.CoverPointCount = 11;
  EXPECT_FALSE(WriteLongitudinalSoilDxf(folder, "eleven.dxf", LongData));
  LongData.CoverPointCount = 0;
  LongData.BlockLength[0] = 0.0004;
  EXPECT_FALSE(WriteLongitudinalSoilDxf(folder, "short.dxf", LongData));
}

// A block without results gives the base line with its squares and "0.00" below the left
// end; a length of zero writes nothing; the extremes are labelled.
TEST_F(SmallFigures, LongitudinalSectionForces) {
  SetLongitudinal(0);
  ASSERT_TRUE(WriteLongitudinalSectionDxf(folder, "empty.dxf", 0, 0));
  const Lines empty = Drawn("empty.dxf");
  EXPECT_EQ(FigureTexts(empty), (Lines{"0.00"}));
  EXPECT_EQ(EntityCounts(empty).at("POLYLINE"), 2);
  LongResult.PointCount = 3;
  const double x[3] = {0, 6, 12}, m[3] = {-5, 12.5, -3};
  for (int i = 0; i < 3; ++i) LongResult.PointX[i] = x[i], LongResult.PointMoment[i] = m[i];
  ASSERT_TRUE(WriteLongitudinalSectionDxf(folder, "m.dxf", 0, 0));
  EXPECT_EQ(FigureTexts(Drawn("m.dxf")), (Lines{"-5.00", "12.50"}));
  LongData.BlockLength[0] = 0;
  EXPECT_FALSE(WriteLongitudinalSectionDxf(folder, "none.dxf", 0, 0));
}

void SetWing() {
  DimWingRecord& d = DimWing[0];
  std::memset(&d, 0, sizeof d);
  d.Dim[WingH1] = 1.5, d.Dim[WingH2] = 1.0, d.Dim[WingH3] = 0.5, d.Dim[WingH4] = 2.0;
  d.Dim[WingHb] = 4.15, d.Dim[WingLa] = 3.0, d.Dim[WingLb] = 2.0, d.Dim[WingT] = 0.4;
  WingSlope[0].FillHeight = 1.5, WingSlope[0].FillWidth = 3.0, WingSlope[0].Distance = 0.5;
}

// Three vehicles: the chain reads W, L and the fixed wheel widths and gaps; a negative spread
// depth draws its line without a dimension; no file without the box height.
TEST_F(SmallFigures, WingSlopeChainAndSpreads) {
  SetWing();
  for (int k = 0; k < 6; ++k) WingLiveResult[0][0].Depth[k] = 9.0;  // all beyond the wing bottom
  ASSERT_TRUE(WriteWingSlopeDxf(folder, "three.dxf", 0, 3, 1));
  const Lines texts = FigureTexts(Drawn("three.dxf"));
  const Lines chain = {"3000", "500", "500", "1250", "500", "500", "500", "1250", "500", "500", "500", "1250", "500"};
  ASSERT_GE(texts.size(), chain.size());
  EXPECT_EQ(Lines(texts.begin(), texts.begin() + 13), chain);
  WingLiveResult[0][0].Depth[0] = -0.2;
  WingLiveResult[0][0].Depth[1] = 0.8;
  ASSERT_TRUE(WriteWingSlopeDxf(folder, "spread.dxf", 0, 1, 1));
  const Lines spread = FigureTexts(Drawn("spread.dxf"));
  EXPECT_EQ(Count(spread, "800"), 1);
  EXPECT_EQ(Count(spread, "-200"), 0);
  DimWing[0].Dim[WingHb] = 0;
  EXPECT_FALSE(WriteWingSlopeDxf(folder, "none.dxf", 0, 1, 0));
  EXPECT_FALSE(FigureExists(FigurePath(folder, "none.dxf")));
}

// The slope figures ("法面形状" without wheels, "活荷重" with them) of a wing far wider with its
// vehicles than high take no more height on the page than they fill: the width governs their
// fit, so their extents hug the drawing, keeping the area's width (and so the scale on the
// page).  A wing tall enough for its height to govern keeps the whole area.
TEST_F(SmallFigures, WingSlopeFiguresTakeTheHeightTheyFill) {
  SetWing();
  DimWing[0].Dim[WingHb] = 2.0, DimWing[0].Dim[WingH4] = 0.0;
  WingSlope[0].FillHeight = 1.0;
  for (int k = 0; k < 6; ++k) WingLiveResult[0][0].Depth[k] = 0.5 * k;
  for (const int wheels : {0, 1}) {
    SCOPED_TRACE(wheels);
    const std::string path = FigurePath(folder, "slope.dxf");
    ASSERT_TRUE(WriteWingSlopeDxf(folder, "slope.dxf", 0, 3, wheels));
    double height = 0;
    EXPECT_EQ(FittedExtentsFault(path, height), "");
    EXPECT_LT(height, 0.8 * kFigureAreaHeight);
  }
  DimWing[0].Dim[WingHb] = 40.0;
  ASSERT_TRUE(WriteWingSlopeDxf(folder, "tall.dxf", 0, 1, 1));
  FigureDrawing tall;
  ASSERT_TRUE(ReadFigureDrawing(FigurePath(folder, "tall.dxf"), tall));
  EXPECT_EQ(tall.extents[1], 0);
  EXPECT_GE(tall.extents[3], kFigureAreaHeight);
}

}  // namespace
}  // namespace vek::test
