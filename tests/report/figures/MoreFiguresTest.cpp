// The load symbols, the arbitrary dead-load figure, the check-position and anchorage
// figures, the silo and uplift figures and the wing figure: what each draws by its rules,
// the edge cases of zero loads, absent cells and a schematic too wide for the area, and an
// ezdxf audit of every figure of a one-, two- and three-cell box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/AnnotationGeometry.h"
#include "draw/DxfTestSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "platform/core/Files.h"
#include "report/figures/ArbitraryDeadLoadFigure.h"
#include "report/figures/CheckPositionFigures.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/FigureSamples.h"
#include "report/figures/FigureTestSupport.h"
#include "report/figures/LoadSymbols.h"
#include "report/figures/SiloUpliftFigures.h"
#include "report/figures/WingFigure.h"

namespace vek::test {
namespace {

using Lines = std::vector<std::string>;

class FigureFixture : public ::testing::Test {
 protected:
  void SetUp() override { EnterTestBox(1); }
  void TearDown() override { EnterTestBox(1); }
};

int Count(const Lines& lines, const std::string& t) { return static_cast<int>(std::count(lines.begin(), lines.end(), t)); }

// Lines drawn into a fresh writer by draw.
template <class Draw>
Lines DrawnBy(Draw draw) {
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, 1500, 1100);
  draw(w);
  return Entities(SaveToText(w));
}

// A uniform block over 100 units, pitch 20: shafts at 0, 20, 40, 60, 80 (100 is not below
// 100 - 6), the closing ordinate at 100 and the top line; every shaft 30 long gets its
// arrowhead (two strokes) on the base.
TEST(LoadSymbols, UniformBlockOfFiveShaftsAndTheClosingOrdinate) {
  const Lines lines = DrawnBy([](CDxfWriter& w) { DrawLoadBlock(w, {100, 500}, {100, 530}, {200, 500}, {200, 530}, 0, 0, 20); });
  const Lines expected = {"LINE 100,530 200,530",
                          "LINE 100,500 100,530", "LINE 96,515 100,500", "LINE 104,515 100,500",
                          "LINE 120,500 120,530", "LINE 116,515 120,500", "LINE 124,515 120,500",
                          "LINE 140,500 140,530", "LINE 136,515 140,500", "LINE 144,515 140,500",
                          "LINE 160,500 160,530", "LINE 156,515 160,500", "LINE 164,515 160,500",
                          "LINE 180,500 180,530", "LINE 176,515 180,500", "LINE 184,515 180,500",
                          "LINE 200,500 200,530", "LINE 196,515 200,500", "LINE 204,515 200,500"};
  EXPECT_EQ(lines, expected);
}

// Ordinates of 10 units get no arrowhead; a block of no length draws nothing at all.
TEST(LoadSymbols, ShortOrdinatesAndEmptyBlocks) {
  const Lines shortBlock = DrawnBy([](CDxfWriter& w) { DrawLoadBlock(w, {0, 0}, {0, 10}, {40, 0}, {40, 10}, 0, 1, 20); });
  EXPECT_EQ(shortBlock, (Lines{"LINE 0,0 40,0", "LINE 0,10 40,10", "LINE 0,0 0,10", "LINE 20,0 20,10", "LINE 40,0 40,10"}));
  const Lines empty = DrawnBy([](CDxfWriter& w) { DrawLoadBlock(w, {50, 0}, {50, 30}, {50, 0}, {50, 30}, 0, 1, 20); });
  EXPECT_TRUE(empty.empty());
  // A pitch of zero does not loop for ever.
  const Lines tight = DrawnBy([](CDxfWriter& w) { DrawLoadBlock(w, {0, 0}, {0, 10}, {3, 0}, {3, 10}, 0, 0, 0); });
  EXPECT_EQ(Count(tight, "LINE 0,0 0,10"), 1);
}

// Arrowheads point at their tip from 15 back and 4 to each side.
TEST(LoadSymbols, ArrowHeadsOfTheFourDirections) {
  const Lines lines = DrawnBy([](CDxfWriter& w) {
    for (int d = 0; d < 5; ++d) DrawArrowHead(w, 100, 100, d);
  });
  EXPECT_EQ(lines, (Lines{"LINE 96,115 100,100", "LINE 104,115 100,100", "LINE 96,85 100,100", "LINE 104,85 100,100",
                          "LINE 115,96 100,100", "LINE 115,104 100,100", "LINE 85,96 100,100", "LINE 85,104 100,100"}));
}

// One uniform load of 10 downward on the top slab: a block 80 high above the axis.  With a
// trapezoid of 5 to 10 beside a uniform 20 the trapezoid is 20 to 40 high.  A load that fails
// the input check is left out; a set without a positive intensity draws no force load.
TEST_F(FigureFixture, ArbitraryLoadsScaleToTheLargestIntensity) {
  const std::string folder = ScratchFolder("arb");
  ArbDeadLoadRecord set{};
  set.Count = 1;
  set.Member[0] = 0, set.Direction[0] = 0, set.La[0] = 1.0, set.Lb[0] = 2.0, set.Wa[0] = set.Wb[0] = 10;
  ASSERT_TRUE(WriteArbitraryDeadLoadDxf(folder, "a.dxf", DimBox, set));
  EXPECT_DOUBLE_EQ(LargestArbitraryIntensity(set), 10);
  const Lines a = FigureEntities(FigurePath(folder, "a.dxf"));
  // The top line of the block is the one horizontal line 80 above another line's end.
  int tops = 0;
  for (const std::string& e : a) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 && x2 > x1) {
      for (const std::string& f : a) {
        int u1, v1, u2, v2;
        if (std::sscanf(f.c_str(), "LINE %d,%d %d,%d", &u1, &v1, &u2, &v2) == 4 && u1 == x1 && u2 == x1 && v2 == y1 &&
            v1 == y1 - 80)
          ++tops;
      }
    }
  }
  EXPECT_EQ(tops, 1);

  set.Count = 2;
  set.Member[0] = 0, set.Wa[0] = 5, set.Wb[0] = 10;
  set.Member[1] = 1, set.Direction[1] = 1, set.La[1] = 1.0, set.Lb[1] = 1.0, set.Wa[1] = set.Wb[1] = 20;
  EXPECT_DOUBLE_EQ(LargestArbitraryIntensity(set), 20);

  ArbDeadLoadRecord none{};
  none.Count = 2;
  none.Member[0] = 0, none.Direction[0] = 0, none.La[0] = 1.0, none.Lb[0] = 1.0;  // no intensity
  none.Member[1] = 7, none.Direction[1] = 0;                                     // no such member
  ASSERT_TRUE(WriteArbitraryDeadLoadDxf(folder, "none.dxf", DimBox, none));
  const Lines n = FigureEntities(FigurePath(folder, "none.dxf"));
  // Outline, cavity and the member axes only.
  EXPECT_EQ(EntityCounts(n).at("POLYLINE"), 2);
  EXPECT_EQ(EntityCounts(n).at("LINE"), 4);
}

// The check-position schematic of every cell count lies inside the 1500 x 1100 area at one
// unit per schematic unit (a three-cell schematic narrows its cells from 500 to 366: (1500 -
// 2 x 100 - 4 x 50) / 3) and numbers its positions.
TEST_F(FigureFixture, CheckPositionSchematicFitsTheArea) {
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    FigureFrame frame;
    ASSERT_TRUE(FitCheckPosFrame(cells, frame));
    EXPECT_GE(frame.left, 100) << cells;
    EXPECT_LE(frame.right, 1400) << cells;
    EXPECT_DOUBLE_EQ(frame.scale, 0.001);
    EXPECT_EQ(frame.top, 250);
    const int cellWidth = cells < 3 ? 500 : 366;
    EXPECT_EQ(SchematicCellWidth(cells), cellWidth);
    EXPECT_EQ(frame.left, (1500 - ((cellWidth + 50) * cells + 50)) / 2);
    const std::string folder = ScratchFolder("pos");
    ASSERT_TRUE(WriteShearPosDxf(folder, "box7.dxf", DimBox, 3));
    ASSERT_TRUE(WriteBendingPosDxf(folder, "box4.dxf", DimBox, 0));
    std::string bytes;
    ASSERT_TRUE(ReadFile(FigurePath(folder, "box7.dxf"), bytes));
    // The extents were not widened: nothing left the area.
    EXPECT_NE(bytes.find("$EXTMIN\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n"), std::string::npos) << cells;
    EXPECT_NE(bytes.find("$EXTMAX\r\n 10\r\n1500.0\r\n 20\r\n1100.0\r\n"), std::string::npos) << cells;
    const Lines texts = FigureTexts(FigureEntities(FigurePath(folder, "box7.dxf")));
    EXPECT_EQ(Count(texts, "1"), 1);
  }
}

// Every position number of the check-position drawings keeps room: its box grown by 3 units
// is crossed by no line, ring or leader and overlaps no other number's grown box -- one to
// three cells, with and without haunches, every shear choice and bending set.  (Crowded
// middle walls put "35" against its own tick and "29" between the leaders of 3 and 4.)
TEST_F(FigureFixture, CheckPositionNumbersKeepRoom) {
  constexpr double kRoom = 3;
  for (int cells = 1; cells <= 3; ++cells) {
    for (bool haunches : {true, false}) {
      EnterTestBox(cells);
      for (int h = 10; h < kDimCount; ++h) DimBox.Dim[h] = haunches ? 0.3 : 0.0;
      const std::string folder = ScratchFolder("room");
      std::vector<std::string> files;
      for (int choice : {1, 2, 3}) {
        files.push_back("box7-" + std::to_string(choice) + ".dxf");
        ASSERT_TRUE(WriteShearPosDxf(folder, files.back(), DimBox, choice));
      }
      for (int set : {0, 1, 2}) {
        files.push_back("box4-" + std::to_string(set) + ".dxf");
        ASSERT_TRUE(WriteBendingPosDxf(folder, files.back(), DimBox, set));
      }
      for (const std::string& file : files) {
        SCOPED_TRACE(std::to_string(cells) + (haunches ? " cells, haunches, " : " cells, plain, ") + file);
        FigureDrawing d;
        ASSERT_TRUE(ReadFigureDrawing(FigurePath(folder, file), d));
        ASSERT_FALSE(d.texts.empty());
        for (std::size_t i = 0; i < d.texts.size(); ++i) {
          const FigureText& a = d.texts[i];
          const double box[4] = {a.box[0] - kRoom, a.box[1] - kRoom, a.box[2] + kRoom, a.box[3] + kRoom};
          for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
            const FigureText& b = d.texts[j];
            const bool overlap = std::min(box[2], b.box[2] + kRoom) > std::max(box[0], b.box[0] - kRoom) &&
                                 std::min(box[3], b.box[3] + kRoom) > std::max(box[1], b.box[1] - kRoom);
            EXPECT_FALSE(overlap) << a.text << " touches " << b.text;
          }
          for (const FigureSegment& s : d.segments) {
            if (!SegmentEntersBox(s.x1, s.y1, s.x2, s.y2, box[0], box[1], box[2], box[3])) continue;
            ADD_FAILURE() << a.text << " touches the line " << s.x1 << "," << s.y1 << "-" << s.x2 << "," << s.y2;
            break;
          }
        }
      }
      // With VEK_FIGURE_SAMPLES naming a folder the drawings stay there to be looked at.
      if (const char* keep = std::getenv("VEK_FIGURE_SAMPLES"); keep != nullptr && *keep != 0)
        for (const std::string& file : files)
          CopyFile(FigurePath(folder, file), std::string(keep) + "/" + std::to_string(cells) + "cell_" +
                                                 (haunches ? "haunched_" : "plain_") + file);
      RemoveFolder(folder);
    }
  }
}

// The schematic takes 50 x 50 haunches only where the real box has haunches.
TEST(CheckPositions, SchematicDimensions) {
  DimBoxRecord box{};
  for (double& d : box.Dim) d = 0.3;
  box.Dim[12] = 0;  // no outer bottom haunch
  box.Dim[5] = 2.0;  // a stale third cell
  double d[kDimCount];
  SchematicBoxDims(box, 2, d);
  const double expected[kDimCount] = {50, 500, 50, 500, 500, 0, 50, 50, 50, 0, 50, 50, 0, 0, 50, 50, 50, 50};
  for (int i = 0; i < kDimCount; ++i) EXPECT_EQ(d[i], expected[i]) << i;
}

// A one-cell box draws the anchorage lengths of positions 0, 1 and 6 to 11 only; a position
// switched off shows no first length and its wall second length as a tick.
TEST_F(FigureFixture, AnchorageOfAOneCellBox) {
  double first[20], second[20];
  for (int i = 0; i < 20; ++i) {
    first[i] = 1000 + i;
    second[i] = 500 + i;
    AnchorCond.AnchorOn[i] = 1;
  }
  const std::string folder = ScratchFolder("anchor");
  ASSERT_TRUE(WriteAnchorPosDxf(folder, "box9.dxf", DimBox, first, second));
  const Lines texts = FigureTexts(FigureEntities(FigurePath(folder, "box9.dxf")));
  for (int i : {0, 1, 6, 7, 8, 9, 10, 11}) {
    EXPECT_EQ(Count(texts, std::to_string(1000 + i)), 1) << i;
    EXPECT_EQ(Count(texts, std::to_string(500 + i)), 1) << i;
  }
  for (int i : {2, 3, 4, 5, 12, 13, 14, 15}) EXPECT_EQ(Count(texts, std::to_string(1000 + i)), 0) << i;
  AnchorCond.AnchorOn[6] = 0;
  ASSERT_TRUE(WriteAnchorPosDxf(folder, "off.dxf", DimBox, first, second));
  const Lines off = FigureTexts(FigureEntities(FigurePath(folder, "off.dxf")));
  EXPECT_EQ(Count(off, "1006"), 0);
  EXPECT_EQ(Count(off, "506"), 0);
  EXPECT_EQ(Count(off, "1007"), 1);
}

// A member end without outer bars (the top slab's right end 1, the right wall's top 8) has no
// length in the drawing: neither its first length nor a bar of it; the inner lengths stay.
TEST_F(FigureFixture, AnchorageWithoutOuterBarsAtAnEnd) {
  double first[20], second[20];
  int bars[20];
  for (int i = 0; i < 20; ++i) {
    first[i] = 1000 + i;
    second[i] = 500 + i;
    bars[i] = i == 1 || i == 8 ? 0 : 1;
    AnchorCond.AnchorOn[i] = 1;
  }
  const std::string folder = ScratchFolder("anchor-nobar");
  ASSERT_TRUE(WriteAnchorPosDxf(folder, "box9.dxf", DimBox, first, second, bars));
  const Lines texts = FigureTexts(FigureEntities(FigurePath(folder, "box9.dxf")));
  for (int i : {0, 6, 7, 9, 10, 11}) EXPECT_EQ(Count(texts, std::to_string(1000 + i)), 1) << i;
  for (int i : {1, 8}) {
    EXPECT_EQ(Count(texts, std::to_string(1000 + i)), 0) << i;
    EXPECT_EQ(Count(texts, std::to_string(500 + i)), 1) << i;
  }
}

// Without outer water: no water line or mark, Ds right at offset 100; the slopes read 1:n.
TEST_F(FigureFixture, SiloFigureWithAndWithoutWater) {
  const std::string folder = ScratchFolder("silo");
  const double silo[8] = {0.5, 1.5, 3.0, 0.6, 1.2, 2.5, 0.5, 0.4};
  ASSERT_TRUE(WriteSiloShapeDxf(folder, "dry.dxf", DimBox, silo, 0));
  ASSERT_TRUE(WriteSiloShapeDxf(folder, "wet.dxf", DimBox, silo, 2.0));
  const Lines dry = FigureTexts(FigureEntities(FigurePath(folder, "dry.dxf")));
  const Lines wet = FigureTexts(FigureEntities(FigurePath(folder, "wet.dxf")));
  for (const char* t : {"500", "1500", "3000", "600", "1200", "2500", "1:0.500", "1:0.400"}) {
    EXPECT_EQ(Count(dry, t), 1) << t;
    EXPECT_EQ(Count(wet, t), 1) << t;
  }
  EXPECT_EQ(Count(dry, "2000"), 0);
  EXPECT_EQ(Count(wet, "2000"), 1);
  const auto dryCounts = EntityCounts(FigureEntities(FigurePath(folder, "dry.dxf")));
  const auto wetCounts = EntityCounts(FigureEntities(FigurePath(folder, "wet.dxf")));
  EXPECT_GT(wetCounts.at("LINE"), dryCounts.at("LINE"));
}

// The uplift figure of a one-cell box names ha1 to ha4 and hb1 to hb4 and its bottom chain
// reads T21, B1, T22; a three-cell box adds T41, B2, T42, B3 and ha5 to ha12.
TEST_F(FigureFixture, UpliftSymbols) {
  const std::string folder = ScratchFolder("uplift");
  ASSERT_TRUE(WriteUpliftFigureDxf(folder, "u1.dxf", DimBox));
  const Lines one = FigureTexts(FigureEntities(FigurePath(folder, "u1.dxf")));
  for (const char* t : {"B0", "H0", "T3", "H", "T1", "D", "D1", "D2", "H1", "T21", "B1", "T22", "ha1", "ha4", "hb1", "hb4"})
    EXPECT_EQ(Count(one, t), 1) << t;
  EXPECT_EQ(Count(one, "ha5"), 0);
  EnterTestBox(3);
  ASSERT_TRUE(WriteUpliftFigureDxf(folder, "u3.dxf", DimBox));
  const Lines three = FigureTexts(FigureEntities(FigurePath(folder, "u3.dxf")));
  for (const char* t : {"T41", "B2", "T42", "B3", "ha12", "hb12"}) EXPECT_EQ(Count(three, t), 1) << t;
  std::string bytes;
  ASSERT_TRUE(ReadFile(FigurePath(folder, "u3.dxf"), bytes));
  EXPECT_NE(bytes.find("$EXTMIN\r\n 10\r\n0.0\r\n"), std::string::npos);  // the names stay in the area
}

// The haunch names of a three-cell uplift figure stand clear in their cells: in a narrow cell a
// name of four characters ("ha10") reaches the neighbouring haunch's name at its own height
// and takes the nearest free row towards the mid-height, never the slab, where it would
// stand on the slab's lines (slabs of 0.45 to 0.6 m are as thick as a name is high).
TEST_F(FigureFixture, UpliftHaunchNamesStandClearOfTheSlabs) {
  const std::string folder = ScratchFolder("uplift-names");
  // The test box, and the three-cell box of the whole report (cells 4.0, 3.5 and 4.0 m,
  // slabs 0.5 and 0.6 m, haunches 0.3 and 0.25 m).
  const double whole[kDimCount] = {0.5, 3.5, 0.6, 4.0, 3.5, 4.0, 0.5, 0.5, 0.4, 0.4,
                                   0.3, 0.3, 0.3, 0.3, 0.25, 0.25, 0.25, 0.25};
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    EnterTestBox(3);
    if (box == 1) {
      std::copy(std::begin(whole), std::end(whole), DimBox.Dim);
      UpdateAxisSpans(DimBox, 3);
    }
    const std::string name = "u" + std::to_string(box) + ".dxf";
    ASSERT_TRUE(WriteUpliftFigureDxf(folder, name, DimBox));
    const std::vector<FigureFinding> findings = CheckFigureLabels(FigurePath(folder, name));
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings);
    const Lines texts = FigureTexts(FigureEntities(FigurePath(folder, name)));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(Count(texts, "ha" + std::to_string(k)), 1) << k;
  }
  EnterTestBox(1);
}

// Wing 1 is the mirror image of wing 0 about the frame's centre; a wing without Hb writes
// nothing; with H2 = H4 = 0 the tip chain has two points (one text H1).
TEST(WingFigure, MirroredAndEmptyWings) {
  const double values[kWingValueCount] = {4.0, 1.5, 1.0, 0.5, 2.0, 3.0, 2.0};
  FigureFrame frame;
  frame.left = 200, frame.top = 50, frame.right = 1100, frame.bottom = 900, frame.scale = 0.1;
  CWingOutlineDxf left, right;
  left.SetUp(frame, values, 200, 0, 1100);
  right.SetUp(frame, values, 200, 1, 1100);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(right.GetOutlinePoint(i).x, 1300 - left.GetOutlinePoint(i).x) << i;
    EXPECT_EQ(right.GetOutlinePoint(i).y, left.GetOutlinePoint(i).y) << i;
  }
  // c = 50 for a box end higher than the box width: the inner contour 50 inside.
  EXPECT_EQ(left.GetInnerPoint(4).y, 1100 - (900 - 400 + 50));
  const std::string folder = ScratchFolder("wing");
  const double none[kWingValueCount] = {0.0004, 1.5, 1.0, 0.5, 2.0, 3.0, 2.0};
  EXPECT_FALSE(WriteWingFigureDxf(folder, "none.dxf", none, 0));
  EXPECT_FALSE(FigureExists(FigurePath(folder, "none.dxf")));
  const double flat[kWingValueCount] = {3.0, 2.5, 0.0, 0.5, 0.0, 3.0, 0.0};
  ASSERT_TRUE(WriteWingFigureDxf(folder, "flat.dxf", flat, 2));
  const Lines texts = FigureTexts(FigureEntities(FigurePath(folder, "flat.dxf")));
  EXPECT_EQ(Count(texts, "2500"), 1);
  EXPECT_EQ(Count(texts, "3000"), 2);  // Hb on the root chain and La below
  // A wing as high at its tip as at its root, level with the box end (H3 = 0, the NEXCO
  // variant's wing 3.25 m high and 5 m long): the root chain holds Hb alone, no "0".
  const double level[kWingValueCount] = {3.25, 3.25, 0.0, 0.0, 0.0, 5.0, 0.0};
  ASSERT_TRUE(WriteWingFigureDxf(folder, "level.dxf", level, 0));
  const Lines levelTexts = FigureTexts(FigureEntities(FigurePath(folder, "level.dxf")));
  EXPECT_EQ(Count(levelTexts, "0"), 0);
  EXPECT_EQ(Count(levelTexts, "3250"), 2);  // Hb at the root, H1 at the tip
  EXPECT_EQ(Count(levelTexts, "5000"), 1);
}

// Every figure of a calculated box of one, two and three cells reads back in ezdxf without
// errors, fixes, undecodable texts or wild coordinates.
TEST_F(FigureFixture, EverySampleFigureAudits) {
  std::vector<std::string> paths;
  const std::string folder = ScratchFolder("all");
  for (int cells = 1; cells <= 3; ++cells) {
    ASSERT_TRUE(CalculateTestBox(cells));
    const std::vector<std::string> written = WriteFigureSamples(folder, cells);
    EXPECT_GE(written.size(), 13u) << cells;
    paths.insert(paths.end(), written.begin(), written.end());
  }
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
  if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed";
}

}  // namespace
}  // namespace vek::test
