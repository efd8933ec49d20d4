// The box shape, frame dimension and section-force figures of a calculated box of one, two
// and three cells: what each draws, where the fit puts the box, and that every file reads
// back cleanly in ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/box/FrameModel.h"
#include "draw/AnnotationGeometry.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/ForceDiagramFigure.h"
#include "report/figures/FrameDimensionFigure.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/FigureTestSupport.h"

namespace vek::test {
namespace {

class BoxFiguresTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { EnterTestBox(1); }
};

int Count(const std::vector<std::string>& texts, const std::string& t) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

// The box figure of n cells: the bottom chain has a text for each wall and inner width, the
// dimensions read the real millimetres, the ground lines and cover dimension appear in mode
// 1, and the file audits cleanly.
TEST_P(BoxFiguresTest, BoxFigureDrawsEveryCellOnce) {
  const int cells = GetParam();
  EnterTestBox(cells);
  const std::string folder = ScratchFolder("box");
  ASSERT_TRUE(WriteBoxFigureDxf(folder, "box1.dxf", DimBox, 1));
  const auto entities = FigureEntities(FigurePath(folder, "box1.dxf"));
  const auto texts = FigureTexts(entities);
  const auto counts = EntityCounts(entities);
  // Outline plus one cavity per cell.
  EXPECT_EQ(counts.at("POLYLINE"), 1 + cells);
  const char* widths[3][2] = {{"5450", "4500"}, {"9300", "3500"}, {"12600", "3000"}};  // total width, last cell
  EXPECT_EQ(Count(texts, widths[cells - 1][0]), 1);
  EXPECT_EQ(Count(texts, "4150"), 1);  // total height 0.45 + 3.2 + 0.5
  EXPECT_EQ(Count(texts, "1500"), 1);  // cover depth
  EXPECT_EQ(Count(texts, "1450"), 1);  // fill on the right chain
  EXPECT_EQ(Count(texts, "50"), 1);    // pavement on the right chain
  EXPECT_EQ(Count(texts, "450"), 2);   // top slab and left wall
  EXPECT_EQ(Count(texts, "350"), cells >= 2 ? 1 : 0);  // middle wall 1
  EXPECT_EQ(Count(texts, "4500"), 1);                  // inner width of cell 1
  // Haunch texts: outer 200 x 200 (2 texts x 2 haunches), middle 150 x 150 with middle walls.
  EXPECT_EQ(Count(texts, "200"), 4);
  EXPECT_EQ(Count(texts, "150"), cells >= 2 ? 4 : 0);
}

// Three cells of 3000 under 50 of pavement and 1450 of fill, with a top slab of 500: the top
// slab's 500 on the right chain is longer than its span but stands over that span (slid along
// the line below the box top's extension line), not beside the fill's 1450 above it.
TEST_F(BoxFiguresTest, AShortSpansTextStandsOverItsOwnSpan) {
  EnterTestBox(3);
  const double dims[kDimCount] = {0.5, 2.5, 0.55, 3.0, 3.0, 3.0, 0.4, 0.4, 0.3, 0.3,
                                  0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
  std::memcpy(DimBox.Dim, dims, sizeof dims);
  UpdateAxisSpans(DimBox, 3);
  const std::string folder = ScratchFolder("shortspan");
  ASSERT_TRUE(WriteBoxFigureDxf(folder, "box1.dxf", DimBox, 1));
  FigureDrawing drawing;
  ASSERT_TRUE(ReadFigureDrawing(FigurePath(folder, "box1.dxf"), drawing));
  FigureFrame frame;
  ASSERT_TRUE(FitBoxFrame(1, DimBox, 3, 0, 0, 0, nullptr, 0, frame));
  const double top = kFigureAreaHeight - frame.top, slabBottom = top - 500 * frame.scale;
  int found = 0;
  for (const FigureText& t : drawing.texts) {
    if (t.text != "500") continue;
    ++found;
    EXPECT_EQ(t.angle, 90);
    EXPECT_LT(t.box[1], top - 1) << "below the box top";
    EXPECT_GT(t.box[3], slabBottom) << "above the slab's underside";
    EXPECT_LE(t.box[3], top) << "not past the box top";
  }
  EXPECT_EQ(found, 1);
}

// A box that used to have three cells keeps the widths of cells 2 and 3 in its record: the
// one-cell figure is the same as that of a clean one-cell record.
TEST_F(BoxFiguresTest, AbsentCellsTakeNoPartInTheFigure) {
  EnterTestBox(1);
  const std::string folder = ScratchFolder("stale");
  ASSERT_TRUE(WriteBoxFigureDxf(folder, "clean.dxf", DimBox, 0));
  DimBox.Dim[4] = 3.5, DimBox.Dim[5] = 3.0, DimBox.Dim[8] = 0.35, DimBox.Dim[9] = 0.3;
  DimBox.AxisSpan[1] = 3.8, DimBox.AxisSpan[2] = 3.3;
  ASSERT_TRUE(WriteBoxFigureDxf(folder, "stale.dxf", DimBox, 0));
  EXPECT_EQ(FigureEntities(FigurePath(folder, "clean.dxf")), FigureEntities(FigurePath(folder, "stale.dxf")));
}

// Mode 0 of a one-cell box 5450 x 4150 mm: the inner area is 1140 x 750, sx = 0.2092,
// sy = 0.1807 governs, the frame 984 x 750 units is centred: left 60 + (1500 - 984 - 330) / 2
// = 153, top 50.
TEST_F(BoxFiguresTest, HeightGovernedFitCentresTheFrame) {
  EnterTestBox(1);
  FigureFrame frame;
  ASSERT_TRUE(FitBoxFrame(0, DimBox, 1, 0, 0, 0, nullptr, 0, frame));
  EXPECT_NEAR(frame.scale, 750.0 / 4150.0, 1e-12);
  EXPECT_EQ(frame.Width(), static_cast<int>(5450 * 750.0 / 4150.0));
  EXPECT_EQ(frame.left, 60 + (1500 - frame.Width() - 330) / 2);
  EXPECT_EQ(frame.top, 50);
  EXPECT_EQ(frame.bottom, 50 + static_cast<int>(4150 * frame.scale));
  // A wide box: the width governs and the frame stays at the left margin.
  DimBox.Dim[3] = 40.0;
  ASSERT_TRUE(FitBoxFrame(0, DimBox, 1, 0, 0, 0, nullptr, 0, frame));
  EXPECT_EQ(frame.left, 60);
}

// A top slab of 0.0004 m counts as none: no file, for every writer of this file.
TEST_F(BoxFiguresTest, BoxWithoutTopSlabWritesNothing) {
  EnterTestBox(2);
  DimBox.Dim[0] = 0.0004;
  const std::string folder = ScratchFolder("none");
  ForceTable* table = new ForceTable();
  const double approach[10] = {5.0, 0.4, 0.3, 0.3, 0.2, 0, 0, 0, 0, 0};
  EXPECT_FALSE(WriteBoxFigureDxf(folder, "a.dxf", DimBox, 1));
  EXPECT_FALSE(WriteBoxShapeDxf(folder, "b.dxf", DimBox, approach, 1));
  EXPECT_FALSE(WriteFrameDimensionDxf(folder, "c.dxf", DimBox));
  EXPECT_FALSE(WriteForceDiagramDxf(folder, "d.dxf", DimBox, MemberPoints, *table, kForceMoment));
  delete table;
  for (const char* name : {"a.dxf", "b.dxf", "c.dxf", "d.dxf"}) EXPECT_FALSE(FigureExists(FigurePath(folder, name)));
}

// With approach slabs the shape shows the slabs and corbels and their dimensions only.
TEST_F(BoxFiguresTest, ApproachSlabsReplaceTheBoxChains) {
  EnterTestBox(1);
  const std::string folder = ScratchFolder("slab");
  const double approach[10] = {5.0, 0.4, 0.3, 0.3, 0.2, 4.0, 0.4, 0.3, 0.3, 0.2};
  ASSERT_TRUE(WriteBoxShapeDxf(folder, "boxFumi.dxf", DimBox, approach, 0));
  const auto entities = FigureEntities(FigurePath(folder, "boxFumi.dxf"));
  const auto texts = FigureTexts(entities);
  EXPECT_EQ(Count(texts, "5000"), 1);
  EXPECT_EQ(Count(texts, "4000"), 1);
  EXPECT_EQ(Count(texts, "400"), 2);  // corbel widths b
  EXPECT_EQ(Count(texts, "5450"), 0);  // no box width chain
  EXPECT_EQ(EntityCounts(entities).at("POLYLINE"), 1 + 1 + 2);  // outline, cavity, two slabs
}

// The slab heights at the far end of an approach slab (400, 400 and 300 mm: each span too
// short for two heads, so they stand beyond its ends): where two spans meet, no two heads
// point at each other from both sides (crossing over both spans); each inner joint has a dot.
TEST_F(BoxFiguresTest, ShortSlabHeightsMeetWithoutCrossingHeads) {
  EnterTestBox(1);
  const std::string folder = ScratchFolder("slabheads");
  const double approach[10] = {5.0, 0.4, 0.4, 0.4, 0.3, 5.0, 0.4, 0.4, 0.4, 0.3};
  ASSERT_TRUE(WriteBoxShapeDxf(folder, "boxFumi.dxf", DimBox, approach, 0));
  // The heads of vertical dimension lines: "LINE x+-5,y+-15 x,y", by their tips, with the
  // sides (+1 above the tip, -1 below) their wings lie on.
  std::map<std::pair<int, int>, std::set<int>> heads;
  std::set<std::pair<int, int>> dots;
  for (const std::string& e : FigureEntities(FigurePath(folder, "boxFumi.dxf"))) {
    int x1, y1, x2, y2, r;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && std::abs(x1 - x2) == 5 &&
        std::abs(y1 - y2) == 15)
      heads[{x2, y2}].insert(y1 > y2 ? 1 : -1);
    else if (std::sscanf(e.c_str(), "CIRCLE %d,%d %d", &x1, &y1, &r) == 3)
      dots.insert({x1, y1});
  }
  for (const auto& [tip, sides] : heads)
    EXPECT_EQ(sides.size(), 1u) << "heads from both sides at " << tip.first << "," << tip.second;
  EXPECT_GE(heads.size(), 4u);  // each slab's heights line: at least its two outer heads
  EXPECT_EQ(dots.size(), 4u) << "two inner joints a slab";
}

// The frame dimension figure numbers every node of the frame model, with one circle each; a
// one-cell box has no span chain.
TEST_P(BoxFiguresTest, FrameDimensionNumbersEveryNode) {
  const int cells = GetParam();
  ASSERT_TRUE(CalculateTestBox(cells));
  const std::string folder = ScratchFolder("frame");
  ASSERT_TRUE(WriteFrameDimensionDxf(folder, "box2.dxf", DimBox));
  const auto entities = FigureEntities(FigurePath(folder, "box2.dxf"));
  const auto counts = EntityCounts(entities);
  EXPECT_EQ(counts.at("CIRCLE"), FrameModel.NodeCount);
  const auto texts = FigureTexts(entities);
  for (int p = 1; p <= FrameModel.NodeCount; ++p) EXPECT_GE(Count(texts, std::to_string(p)), 1) << p;
  // Total span and axis height texts (axis height 3.2 + (0.45 + 0.5) / 2 = 3.675 m).
  EXPECT_EQ(Count(texts, "3675"), 1);
  const int spanTexts = cells == 1 ? 0 : cells;
  EXPECT_EQ(static_cast<int>(texts.size()), FrameModel.NodeCount + 2 + spanTexts);
}

// Moment and shear diagrams of the dead load: drawn, audited; an all-zero table draws the
// member axes only (no diagram, no label, no coordinate from a zero scale).
TEST_P(BoxFiguresTest, ForceDiagramsAndAZeroTable) {
  const int cells = GetParam();
  ASSERT_TRUE(CalculateTestBox(cells));
  const std::string folder = ScratchFolder("force");
  ASSERT_TRUE(WriteForceDiagramDxf(folder, "box5.dxf", DimBox, MemberPoints, EnvMomentMin, kForceMoment));
  ASSERT_TRUE(WriteForceDiagramDxf(folder, "box8.dxf", DimBox, MemberPoints, EnvShearMax, kForceShear));
  auto zero = std::make_unique<ForceTable>();
  ASSERT_TRUE(WriteForceDiagramDxf(folder, "zero.dxf", DimBox, MemberPoints, *zero, kForceMoment));
  const auto moment = FigureEntities(FigurePath(folder, "box5.dxf"));
  EXPECT_GT(static_cast<int>(FigureTexts(moment).size()), 4);
  const auto zeroEntities = FigureEntities(FigurePath(folder, "zero.dxf"));
  EXPECT_EQ(EntityCounts(zeroEntities).count("TEXT"), 0u);
  EXPECT_EQ(EntityCounts(zeroEntities).at("LINE"), 2 + cells + 1);  // two slab axes, the walls
  bool skipped = false;
  const std::string audit = AuditFigures({FigurePath(folder, "box5.dxf"), FigurePath(folder, "box8.dxf"),
                                          FigurePath(folder, "zero.dxf")},
                                         skipped);
  EXPECT_EQ(audit, "");
}

// At each middle wall the moment diagram labels the slab's values on both sides of the wall
// (they differ by the wall's end moment) and the middle wall's own end values: with one
// value a wall (the larger) and none on the walls a checker could not follow the joint.
TEST_P(BoxFiguresTest, ForceDiagramsLabelBothSidesOfAMiddleWallAndTheWallsEnds) {
  const int cells = GetParam();
  if (cells < 2) GTEST_SKIP() << "no middle wall";
  ASSERT_TRUE(CalculateTestBox(cells));
  const std::string folder = ScratchFolder("joints");
  for (int kind : {kForceMoment, kForceShear}) {
    SCOPED_TRACE(kind);
    const ForceTable& table = kind == kForceShear ? EnvShearMax : EnvMomentMin;
    const auto& values = kind == kForceShear ? table.Shear : table.Moment;
    ASSERT_TRUE(WriteForceDiagramDxf(folder, "d.dxf", DimBox, MemberPoints, table, kind));
    const std::vector<std::string> texts = FigureTexts(FigureEntities(FigurePath(folder, "d.dxf")));
    auto shown = [&](double v) { return Count(texts, FormatValue("%4.2f", v)) > 0; };
    // The slabs' double points at the middle walls' axes.
    const double walls[2] = {DimBox.AxisSpan[0], DimBox.AxisSpan[0] + DimBox.AxisSpan[1]};
    for (int slab = 0; slab < 2; ++slab) {
      const MemberPointsRecord& p = MemberPoints[slab];
      int joints = 0;
      for (int i = 1; i < p.Count; ++i) {
        if (std::fabs(p.Position[i] - p.Position[i - 1]) > 1e-9) continue;
        if (std::fabs(p.Position[i] - walls[joints < cells - 1 ? joints : 0]) > 1e-6) continue;
        EXPECT_TRUE(shown(values[slab][i - 1])) << "slab " << slab << " left of wall " << joints + 1;
        EXPECT_TRUE(shown(values[slab][i])) << "slab " << slab << " right of wall " << joints + 1;
        if (++joints == cells - 1) break;
      }
      EXPECT_EQ(joints, cells - 1);
    }
    for (int wall = 4; wall < 3 + cells; ++wall) {
      const MemberPointsRecord& p = MemberPoints[wall];
      ASSERT_GE(p.Count, 2);
      EXPECT_TRUE(shown(values[wall][0])) << "bottom of middle wall " << wall - 3;
      EXPECT_TRUE(shown(values[wall][p.Count - 1])) << "top of middle wall " << wall - 3;
    }
  }
}

// The area a TEXT entity covers: height 25, one cell of 25 per full-width character (two
// per half-width one); a text at 90 degrees reads upward with its glyphs left of its origin.
struct TextArea {
  double x0, y0, x1, y1;
  std::string text;
};

std::vector<TextArea> TextAreas(const std::vector<std::string>& entities) {
  std::vector<TextArea> out;
  for (const std::string& e : entities) {
    double x = 0, y = 0, angle = 0;
    int consumed = 0;
    if (std::sscanf(e.c_str(), "TEXT %lf,%lf a%lf %n", &x, &y, &angle, &consumed) < 3) continue;
    const std::string text = e.substr(static_cast<std::size_t>(consumed));
    const double length = 12.5 * static_cast<double>(text.size());  // labels are ASCII
    if (angle == 90)
      out.push_back({x - 25, y, x, y + length, text});
    else
      out.push_back({x, y, x + length, y + 25, text});
  }
  return out;
}

// Shear diagrams of a box on piles checked at the 2d positions: the values at a middle wall,
// at a check position and at a pile a few centimetres away are all labelled, and no label
// covers another.
TEST_P(BoxFiguresTest, ForceDiagramLabelsNearTheMiddleWallsDoNotOverlap) {
  const int cells = GetParam();
  EnterTestBox(cells);
  DesignCond.SupportType = 2;
  for (int& sw : cndC.swShearPos) sw = 0;
  cndC.swShearPos[ShearAtJoint] = cndC.swShearPos[ShearAt2d] = 1;
  // Piles near the outer faces and 5 cm beside each middle wall's axis (5.125 m and 8.95 m
  // from the left face), where the bottom slab's shear jumps.
  const std::vector<double> piles[3] = {{0.3, 2.7, 5.15}, {0.3, 5.175, 9.0}, {0.3, 5.175, 9.0, 12.3}};
  SupportSpring.PileCount = static_cast<int>(piles[cells - 1].size());
  for (int i = 0; i < SupportSpring.PileCount; ++i) {
    SupportSpring.PileX[i] = piles[cells - 1][static_cast<std::size_t>(i)];
    SupportSpring.PileKv[i] = 2e5;
    SupportSpring.PileKh[i] = i == 0 ? 5e4 : 0.0;
  }
  const int r = RunBoxCalculation(CalcFullAutoRebar);
  ASSERT_EQ(r, CalcOk) << CalcFailureMessage();
  const std::string folder = ScratchFolder("labels");
  for (int kind : {kForceShear, kForceMoment}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(WriteForceDiagramDxf(folder, "d.dxf", DimBox, MemberPoints, kind == kForceShear ? EnvShearMax : EnvMomentMin,
                                     kind));
    const std::vector<TextArea> areas = TextAreas(FigureEntities(FigurePath(folder, "d.dxf")));
    ASSERT_GT(areas.size(), 4u);
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const TextArea &a = areas[i], &b = areas[j];
        const bool overlap = a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
        EXPECT_FALSE(overlap) << a.text << " at " << a.x0 << "," << a.y0 << " covers " << b.text << " at " << b.x0
                              << "," << b.y0;
      }
  }
}

// Every value of the section-force diagrams keeps a few units from every line: its glyphs fill
// its box, so a line along the box's edge runs into the number (the slab's values beside a
// middle wall stood against the wall's line, a minus sign lost in it).
TEST_P(BoxFiguresTest, ForceDiagramValuesKeepClearOfTheLines) {
  const int cells = GetParam();
  ASSERT_TRUE(CalculateTestBox(cells));
  const std::string folder = ScratchFolder("clearance");
  for (int kind : {kForceMoment, kForceShear}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(WriteForceDiagramDxf(folder, "d.dxf", DimBox, MemberPoints,
                                     kind == kForceShear ? EnvShearMax : EnvMomentMin, kind));
    FigureDrawing drawing;
    ASSERT_TRUE(ReadFigureDrawing(FigurePath(folder, "d.dxf"), drawing));
    ASSERT_GT(drawing.texts.size(), 4u);
    constexpr double kClear = 3;
    for (const FigureText& t : drawing.texts)
      for (const FigureSegment& g : drawing.segments)
        EXPECT_FALSE(SegmentEntersBox(g.x1, g.y1, g.x2, g.y2, t.box[0] - kClear, t.box[1] - kClear, t.box[2] + kClear,
                                      t.box[3] + kClear))
            << t.text << " at " << t.x << "," << t.y << " by " << g.x1 << "," << g.y1 << "-" << g.x2 << "," << g.y2;
  }
}

// Every figure of this file for the box, audited by ezdxf.
TEST_P(BoxFiguresTest, EveryFigureAudits) {
  const int cells = GetParam();
  ASSERT_TRUE(CalculateTestBox(cells));
  const std::string folder = ScratchFolder("audit");
  const double approach[10] = {5.0, 0.4, 0.3, 0.3, 0.2, 4.0, 0.4, 0.3, 0.3, 0.2};
  std::vector<std::string> paths;
  for (int mode = 0; mode < 3; ++mode) {
    const std::string name = "box" + std::to_string(mode) + ".dxf";
    ASSERT_TRUE(WriteBoxFigureDxf(folder, name, DimBox, mode));
    paths.push_back(FigurePath(folder, name));
  }
  ASSERT_TRUE(WriteBoxShapeDxf(folder, "fumi.dxf", DimBox, approach, 1));
  paths.push_back(FigurePath(folder, "fumi.dxf"));
  ASSERT_TRUE(WriteFrameDimensionDxf(folder, "box2.dxf", DimBox));
  paths.push_back(FigurePath(folder, "box2.dxf"));
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
  if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed";
}

INSTANTIATE_TEST_SUITE_P(Cells, BoxFiguresTest, ::testing::Values(1, 2, 3));

// The shear check positions of the slabs: the first from the left wall, then around each
// middle wall, the last from the right wall; walls from the bottom and from the top.
TEST(ShearCheckPositions, SlabsAndWalls) {
  DimBoxRecord dims{};
  dims.AxisSpan[0] = 4.0, dims.AxisSpan[1] = 3.0, dims.AxisSpan[2] = 9.0;  // 9.0: a stale span
  dims.AxisSpan[3] = 3.5;
  double p[20];
  for (int s = 0; s < 20; ++s) p[s] = 0.1 * (s + 1);
  double out[6];
  ASSERT_EQ(GetMemberShearPositions(p, 0, dims, 2, out), 4);
  EXPECT_DOUBLE_EQ(out[0], 0.1);        // p[0]
  EXPECT_DOUBLE_EQ(out[1], 4.0 - 0.3);  // span 1 - p[2]
  EXPECT_DOUBLE_EQ(out[2], 4.0 + 0.4);  // span 1 + p[3]
  EXPECT_DOUBLE_EQ(out[3], 7.0 - 0.2);  // total (two cells) - p[1]
  ASSERT_EQ(GetMemberShearPositions(p, 3, dims, 2, out), 2);
  EXPECT_DOUBLE_EQ(out[0], 1.0);        // p[9]
  EXPECT_DOUBLE_EQ(out[1], 3.5 - 0.9);  // height - p[8]
}

TEST(ForceDiagramHelpers, LargerMagnitudeKeepsTheFirstWithinTolerance) {
  EXPECT_EQ(LargerMagnitude(-12.5, 8.0), -12.5);
  EXPECT_EQ(LargerMagnitude(8.0, -12.5), -12.5);
  EXPECT_EQ(LargerMagnitude(8.0, -8.0005), 8.0);
  const double list[3] = {0.5, 1.25, 2.0};
  EXPECT_EQ(IsListedPosition(1.2504, list, 3), 1);
  EXPECT_EQ(IsListedPosition(1.3, list, 3), 0);
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// A one-cell box without cover in ground mode 1: no road line, a ground line at the box top
// from x = 0 to the top-left corner with its mark at x = 0, no cover dimension.
TEST_F(BoxFiguresTest, GroundLineWithoutCover) {
  EnterTestBox(1);
  EarthPressure.PavementThick = EarthPressure.FillThick = EarthPressure.CoverDepth = 0;
  const std::string folder = ScratchFolder("nocover");
  ASSERT_TRUE(WriteBoxFigureDxf(folder, "box1.dxf", DimBox, 1));
  const auto entities = FigureEntities(FigurePath(folder, "box1.dxf"));
  FigureFrame frame;
  ASSERT_TRUE(FitBoxFrame(1, DimBox, 1, 0, 0, 0, nullptr, 0, frame));
  const int top = 1100 - frame.top;
  const std::string ground = "LINE 0," + std::to_string(top) + " " + std::to_string(frame.left) + "," + std::to_string(top);
  EXPECT_EQ(Count(entities, ground), 1);
  // No line across the figure above the box top: a road line would stand 200 above it.  (The
  // right chain's vertical line may run on above the top under the top slab's text.)
  for (const std::string& e : entities) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && x1 != x2) {
      EXPECT_LE(std::max(y1, y2), top + 20) << e;
    }
  }
  const auto texts = FigureTexts(entities);
  EXPECT_EQ(Count(texts, "1500"), 0);
  EXPECT_EQ(Count(texts, "4150"), 1);
}

}  // namespace
}  // namespace vek::test
