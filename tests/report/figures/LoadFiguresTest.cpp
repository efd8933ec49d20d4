// The load figures: the anchor chains of concentrated loads; the dead-load blocks of the
// top slab and the side walls at the positions the load scale gives them, the silo walls and
// the wall self-weight arrows of one-, two- and three-cell boxes; the shared scale of both
// variants; generated member loads, internal water and wheel-load segments of the
// combination and live-load figures; figures without any load (nothing drawn, no bad
// numbers) and the ezdxf audit of every load figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "draw/DxfTestSupport.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/DeadLoadFigure.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/LoadCombinationFigure.h"
#include "report/figures/LiveLoadFigure.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/FigureTestSupport.h"
#include "report/figures/SkewLoadFigure.h"
#include "model/SkewLoadParts.h"
#include <cstring>
#include <fstream>
#include <iterator>

namespace vek::test {
namespace {

using Lines = std::vector<std::string>;

int Count(const Lines& lines, const std::string& t) { return static_cast<int>(std::count(lines.begin(), lines.end(), t)); }

std::string L(int x1, int y1, int x2, int y2) {
  return "LINE " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," + std::to_string(y2);
}

// The entities drawn into a fresh writer by draw.
template <class Draw>
Lines DrawnOn(Draw draw) {
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, 1500, 1100);
  draw(w);
  return Entities(SaveToText(w));
}

// A segment drawn in either direction.
bool HasSegment(const Lines& lines, int x1, int y1, int x2, int y2) {
  return Count(lines, L(x1, y1, x2, y2)) + Count(lines, L(x2, y2, x1, y1)) > 0;
}

// The test box with a plain dead load: no corner options, no slabs, direct foundation.
void PlainDeadLoad(int cells) {
  EnterTestBox(cells);
  ClearDeadLoadResults();
  optD.SlabSelfWeight = optD.OffAxisWeight = optD.VertEarthWidth = optD.OffAxisAsNodal = 0;
  optD.BuoyancyWidth = 0;
  DesignCond.SupportType = 0;
  DesignCond.ApproachSlabOn = 0;
  SelfWeightLoad[0] = 10;     // top slab
  VertEarthLoad[0][4] = 30;   // earth on the top slab
  for (int s = 0; s < 2; ++s) {
    WallPressLoad[0][WallPressDepth + 7 * s + 1] = 1.725;  // top-slab axis
    WallPressLoad[0][WallPressDepth + 7 * s + 2] = 5.2;    // bottom-slab axis
    WallPressLoad[0][WallPressValue + 7 * s + 1] = 10;
    WallPressLoad[0][WallPressValue + 7 * s + 2] = 40;
  }
}

class DeadLoadFigure : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    ClearDeadLoadResults();
    EnterTestBox(1);
  }
};

struct Drawn {
  Lines lines;
  DxfPoint node[4];
  int wallX[4] = {0, 0, 0, 0};
};

// Drawing units per metre of the dead-load figure of the test box.
double DimBoxScale(int cells) {
  double block[10] = {};
  FigureFrame frame;
  FitDeadLoadActionFrame(DimBox, cells, block, frame);
  return frame.scale * 1000;
}

Drawn DrawPlain(int cells, int variant, double c) {
  Drawn d;
  double block[10] = {};
  FigureFrame frame;
  EXPECT_TRUE(FitDeadLoadActionFrame(DimBox, cells, block, frame));
  double dims[kDimCount];
  ExistingCellDims(DimBox, cells, dims);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, dims, kFigureAreaHeight);
  d.lines = DrawnOn([&](CDxfWriter& w) {
    LoadAnchors anchors;
    LoadAnchorPoints(figure, anchors);
    DrawDeadLoads(w, figure, variant, 0, c, anchors);
  });
  for (int i = 0; i < 4; ++i) d.node[i] = figure.GetNodePoint(i);
  for (int i = 0; i <= cells; ++i) d.wallX[i] = figure.GetNodePoint(2 * i).x;
  return d;
}

// Load scale 5: the self weight 10 is a block 50 high on the top-slab axis, the earth 30 a
// block 150 high on top of it; the walls carry 10 at the top-slab axis (50 out) and 40 at
// the bottom-slab axis (200 out); every wall gets one 30-unit arrow ending at mid height.
TEST_P(DeadLoadFigure, PlainDeadLoadBlocksAndWallArrows) {
  const int cells = GetParam();
  PlainDeadLoad(cells);
  const Drawn d = DrawPlain(cells, 0, 5.0);
  const DxfPoint n0 = d.node[0], n1 = d.node[1], n2 = d.node[2], n3 = d.node[3];
  EXPECT_TRUE(HasSegment(d.lines, n0.x, n0.y + 50, n2.x, n2.y + 50));
  EXPECT_TRUE(HasSegment(d.lines, n0.x, n0.y + 200, n2.x, n2.y + 200));
  EXPECT_TRUE(HasSegment(d.lines, n0.x - 50, n0.y, n1.x - 200, n1.y));   // left wall, tips left
  EXPECT_TRUE(HasSegment(d.lines, n2.x + 50, n2.y, n3.x + 200, n3.y));   // right wall, tips right
  const int mid = (n0.y + n1.y) / 2;
  for (int i = 0; i <= cells; ++i) EXPECT_EQ(Count(d.lines, L(d.wallX[i], mid, d.wallX[i], mid + 30)), 1) << i;
  // Nothing below the bottom-slab axis but the arrowheads of the walls' lowest ordinates: no
  // uplift, no bottom-slab load on a direct foundation.
  for (const std::string& e : d.lines) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4) {
      EXPECT_GE(std::min(y1, y2), n1.y - 4) << e;
    }
  }
}

// With buoyancy the uplift hangs below the bottom-slab axis, as high as the two buoyancy
// loads scaled; a bottom slab on springs carries its self weight above the axis.
TEST_P(DeadLoadFigure, UpliftAndBottomSlabWeight) {
  const int cells = GetParam();
  PlainDeadLoad(cells);
  for (int k = 0; k < 50; ++k) WallPressLoad[1][k] = WallPressLoad[0][k];
  BoxWidthTotals[0] = 6, BoxWidthTotals[1] = 8;  // uplift 14 -> 70 units
  DesignCond.SupportType = 1;
  SelfWeightLoad[7] = 12;  // 60 units
  const Drawn d = DrawPlain(cells, 1, 5.0);
  const DxfPoint n1 = d.node[1], n3 = d.node[3];
  EXPECT_TRUE(HasSegment(d.lines, n1.x, n1.y - 70, n3.x, n3.y - 70));
  EXPECT_TRUE(HasSegment(d.lines, n1.x, n1.y + 60, n3.x, n3.y + 60));
}

INSTANTIATE_TEST_SUITE_P(Cells, DeadLoadFigure, ::testing::Values(1, 2, 3));

// Loads stacked on one anchor form one chain: the second arrow starts where the first ended.
TEST(DeadLoadAnchors, ConcentratedLoadsChainAtACorner) {
  PlainDeadLoad(1);
  LoadAnchors a;
  for (DxfPoint& p : a.p) p = {100, 500};
  const Lines lines = DrawnOn([&](CDxfWriter& w) {
    StackAnchorLoad(w, a, 0, 10, 5.0);   // 50 up
    StackAnchorLoad(w, a, 0, -6, 5.0);   // magnitude: 30 further up
    StackAnchorLoad(w, a, 4, 4, 5.0);    // 20 left, pointing right
    StackAnchorLoad(w, a, 6, 4, 5.0);    // 20 right, pointing left
    StackAnchorLoad(w, a, 8, 4, 5.0);    // no such anchor
    StackAnchorLoad(w, a, 1, NAN, 5.0);  // no value
  });
  EXPECT_EQ(Count(lines, L(100, 500, 100, 550)), 1);
  EXPECT_EQ(Count(lines, L(100, 550, 100, 580)), 1);
  EXPECT_EQ(Count(lines, L(100, 500, 80, 500)), 1);
  EXPECT_EQ(Count(lines, L(100, 500, 120, 500)), 1);
  EXPECT_EQ(a.p[0].y, 580);
  EXPECT_EQ(a.p[1].y, 500);
  EXPECT_EQ(a.p[4].x, 80);
  EXPECT_EQ(a.p[6].x, 120);
}

// The scale rests on the largest load of both variants in the cases that select them, so
// both figures share it; corner chains count by their total length.
TEST(DeadLoadScale, LargestOfBothVariantsAndCornerChains) {
  PlainDeadLoad(1);
  LoadCase.CaseCount = 2;
  for (int i = 0; i < 2; ++i)
    for (int u = 0; u < kUnitLoadCount; ++u) LoadCase.UnitSel[i][u] = 0;
  EXPECT_DOUBLE_EQ(LargestDeadLoadIntensity(), 0);  // nothing selected
  LoadCase.UnitSel[0][0] = 1;
  EXPECT_DOUBLE_EQ(LargestDeadLoadIntensity(), 40);  // top slab 10 + 30 = wall 40
  VertEarthLoad[1][4] = 60;                          // with buoyancy: 70 on the top slab
  LoadCase.UnitSel[1][1] = 1;
  EXPECT_DOUBLE_EQ(LargestDeadLoadIntensity(), 70);
  DesignCond.ApproachSlabOn = 1;
  GenLoad[0].DeadReaction = 50, GenLoad[0].SeatForce = 30;  // the left seat chain: 80
  EXPECT_DOUBLE_EQ(LargestDeadLoadIntensity(), 80);
  GenLoad[0] = GenLoadRecord{};
}

// Without any dead load the figure is the box alone: no scale is formed, no coordinate
// runs off; an unknown variant, case or scale draws nothing.
TEST(DeadLoadScale, NoLoadsGiveTheBoxAlone) {
  PlainDeadLoad(2);
  ClearDeadLoadResults();
  const std::string folder = ScratchFolder("deadzero");
  ASSERT_TRUE(WriteDeadLoadDxf(folder, "z.dxf", DimBox, 0));
  ASSERT_TRUE(WriteDeadLoadDxf(folder, "z1.dxf", DimBox, 1));
  EXPECT_FALSE(WriteDeadLoadDxf(folder, "bad.dxf", DimBox, 2));
  bool skipped = false;
  EXPECT_EQ(AuditFigures({FigurePath(folder, "z.dxf"), FigurePath(folder, "z1.dxf")}, skipped), "");
  PlainDeadLoad(2);
  EXPECT_TRUE(DrawPlain(2, 2, 5.0).lines.empty());
  EXPECT_TRUE(DrawPlain(2, 0, 0.0).lines.empty());
  EXPECT_TRUE(DrawPlain(2, 0, INFINITY).lines.empty());
  EXPECT_TRUE(DrawPlain(2, 0, NAN).lines.empty());
}

// The figure of a calculated box of each cell count, both variants, audited by ezdxf.
TEST(DeadLoadScale, CalculatedBoxesAudit) {
  const std::string folder = ScratchFolder("deadaudit");
  std::vector<std::string> paths;
  for (int cells = 1; cells <= 3; ++cells) {
    ASSERT_TRUE(CalculateTestBox(cells));
    for (int v = 0; v < 2; ++v) {
      const std::string name = std::to_string(cells) + "boxshikajyul" + std::to_string(v) + ".dxf";
      ASSERT_TRUE(WriteDeadLoadDxf(folder, name, DimBox, v));
      paths.push_back(FigurePath(folder, name));
    }
  }
  EnterTestBox(1);
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
  if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed";
}


struct FigureOf {
  CBoxFigureDxf figure;
  explicit FigureOf(int cells) {
    FigureFrame frame;
    EXPECT_TRUE(FitForceFrame(DimBox, cells, frame));
    double dims[kDimCount];
    ExistingCellDims(DimBox, cells, dims);
    figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, dims, kFigureAreaHeight);
  }
};

// Generated member loads stand on the side they push from: a downward top-slab load above
// the axis, an upward bottom-slab load below it, a rightward left-wall load left of the
// wall, a leftward right-wall load right of it; a point load is one arrow; a middle wall the
// box does not have and an unusable scale draw nothing.
TEST(LoadCombination, GeneratedMemberLoadsStandOnTheirSide) {
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    FigureOf f(cells);
    const double k = f.figure.GetScale() * 1000;
    const DxfPoint n0 = f.figure.GetNodePoint(0), n1 = f.figure.GetNodePoint(1), n2 = f.figure.GetNodePoint(2);
    const int a = TruncUnits(k * 1.0), len = TruncUnits(k * 2.0);
    const LoadRecord down{1.0, 2.0, 10, 10, 0, 0, 0, 0, 0};
    const LoadRecord up{1.0, 2.0, -10, -10, 0, 0, 0, 0, 0};
    const LoadRecord left{1.0, 2.0, -10, -10, 0, 0, 0, 0, 0};
    const LoadRecord point{1.0, 0.0, 8, 0, 0, 0, 0, 0, 0};
    const Lines top = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, down, 0, 3.0); });
    EXPECT_TRUE(HasSegment(top, n0.x + a, n0.y + 30, n0.x + a + len, n0.y + 30)) << cells;
    const Lines bottom = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, up, 1, 3.0); });
    EXPECT_TRUE(HasSegment(bottom, n0.x + a, n1.y - 30, n0.x + a + len, n1.y - 30)) << cells;
    const Lines wall = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, down, 2, 3.0); });
    EXPECT_TRUE(HasSegment(wall, n0.x - 30, n0.y - a, n0.x - 30, n0.y - a - len)) << cells;
    const Lines right = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, left, 3, 3.0); });
    EXPECT_TRUE(HasSegment(right, n2.x + 30, n2.y - a, n2.x + 30, n2.y - a - len)) << cells;
    const Lines arrow = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, point, 0, 3.0); });
    EXPECT_EQ(Count(arrow, L(n0.x + a, n0.y, n0.x + a, n0.y + 24)), 1) << cells;
    EXPECT_EQ(arrow.size(), 3u) << cells;  // the shaft and the two strokes of its head
    const Lines middle = DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, down, 5, 3.0); });
    EXPECT_EQ(middle.empty(), cells < 3) << cells;
    for (double c : {0.0, -1.0, double(NAN), double(INFINITY)})
      EXPECT_TRUE(DrawnOn([&](CDxfWriter& w) { DrawGeneratedMemberLoad(w, f.figure, down, 0, c); }).empty());
  }
  EnterTestBox(1);
}

// Arbitrary dead loads of a calculated box (slabs 0.45 / 0.5, walls 0.45 / 0.5; places from
// the outer faces): 10 pressing down on the floor from 1.0 m over 2.0 m and 10 pressing
// leftward on the right wall from 1.0 m over 1.5 m, 30 units at scale 3.  The floor load stands
// above the bottom-slab axis, the wall load right of the right wall.
TEST(LoadCombination, CalculatedArbitraryLoadsStandOnTheSideTheyPushFrom) {
  EnterTestBox(1);
  ArbDeadLoadRecord& a = ArbDeadLoad[0];
  InitArbDeadLoad(a);
  a.Count = 2;
  const int member[2] = {1, 3}, direction[2] = {0, 2};
  for (int i = 0; i < 2; ++i) {
    a.Member[i] = member[i], a.Direction[i] = direction[i];
    a.La[i] = 1.0, a.Lb[i] = i == 0 ? 2.0 : 1.5, a.Wa[i] = a.Wb[i] = 10.0;
  }
  LoadCase.UnitSel[0][2] = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  FigureOf f(1);
  const double k = f.figure.GetScale() * 1000;
  const DxfPoint n0 = f.figure.GetNodePoint(0), n1 = f.figure.GetNodePoint(1), n2 = f.figure.GetNodePoint(2);
  const Lines lines = DrawnOn([&](CDxfWriter& w) {
    LoadAnchors anchors;
    LoadAnchorPoints(f.figure, anchors);
    DrawArbDeadLoads(w, f.figure, 0, 3.0, anchors);
  });
  const int x1 = n0.x + TruncUnits(k * (1.0 - 0.225)), x2 = x1 + TruncUnits(k * 2.0);
  EXPECT_TRUE(HasSegment(lines, x1, n1.y + 30, x2, n1.y + 30));
  const int y1 = n0.y - TruncUnits(k * (1.0 - 0.225)), y2 = y1 - TruncUnits(k * 1.5);
  EXPECT_TRUE(HasSegment(lines, n2.x + 30, y1, n2.x + 30, y2));
  InitArbDeadLoad(a);
  EnterTestBox(1);
}

// Internal water: the water weight gamma x level on the floor of each cell that has water,
// between the straight inner wall faces; cells the box does not have draw nothing even when
// they still hold a level.
TEST(LoadCombination, InnerWaterOnlyInTheCellsOfTheBox) {
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    ClearDeadLoadResults();
    MatUnitWeight.Gamma[4] = 10;
    for (int j = 0; j < 3; ++j) WaterLevel.InnerWater[0][j] = 1.0;  // 10 x 1.0 x 3 = 30 units
    FigureOf f(cells);
    const Lines lines = DrawnOn([&](CDxfWriter& w) { DrawInnerWaterLoads(w, f.figure, 0, 3.0); });
    const int y = f.figure.GetNodePoint(1).y + 30;
    int blocks = 0;
    for (int j = 0; j < 3; ++j) {
      const int x1 = f.figure.GetCavityPoint(8 * j + 1).x, x2 = f.figure.GetCavityPoint(8 * j + 6).x;
      if (x1 != x2 && HasSegment(lines, x1, y, x2, y)) ++blocks;
    }
    EXPECT_EQ(blocks, cells);
    EXPECT_TRUE(DrawnOn([&](CDxfWriter& w) { DrawInnerWaterLoads(w, f.figure, 3, 3.0); }).empty());
  }
  ClearDeadLoadResults();
  EnterTestBox(1);
}

// The combination figure of calculated boxes audits; without any load in the project it is
// the box alone, and an unknown unit load or earth-pressure case draws nothing.
TEST(LoadCombination, CalculatedBoxesAuditAndEmptyProjects) {
  const std::string folder = ScratchFolder("loadcmb");
  std::vector<std::string> paths;
  const int units[] = {0, 2, 13, 6, 99, -1};
  for (int cells = 1; cells <= 3; ++cells) {
    ASSERT_TRUE(CalculateTestBox(cells));
    const std::string name = std::to_string(cells) + "loadcmb_0_0.dxf";
    ASSERT_TRUE(WriteLoadCombinationDxf(folder, name, DimBox, 0, units, 6));
    paths.push_back(FigurePath(folder, name));
  }
  EXPECT_FALSE(WriteLoadCombinationDxf(folder, "bad.dxf", DimBox, 2, units, 6));
  ClearDeadLoadResults();
  ASSERT_TRUE(WriteLoadCombinationDxf(folder, "empty.dxf", DimBox, 0, units, 6));
  paths.push_back(FigurePath(folder, "empty.dxf"));
  EnterTestBox(1);
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
}


// The points of each closed polyline of a figure, by its number of points.
std::vector<std::vector<DxfPoint>> ClosedPolylines(const Lines& lines, std::size_t points) {
  std::vector<std::vector<DxfPoint>> found;
  for (const std::string& e : lines) {
    if (e.rfind("POLYLINE closed ", 0) != 0) continue;
    std::vector<DxfPoint> p;
    std::size_t at = 16;
    while (at < e.size()) {
      int x = 0, y = 0;
      if (std::sscanf(e.c_str() + at, "%d,%d", &x, &y) != 2) break;
      p.push_back({x, y});
      const std::size_t space = e.find(' ', at);
      at = space == std::string::npos ? e.size() : space + 1;
    }
    if (p.size() == points) found.push_back(p);
  }
  return found;
}

// The test box with two 5 m approach slabs, 0.4 m thick, on 0.4 m seats.
void EnterBoxWithTwoApproachSlabs() {
  EnterTestBox(1);
  DesignCond.ApproachSlabOn = 1;
  for (int s = 0; s < 2; ++s) {
    InitApproachSlab(ApproachSlab[s], kApproachSlabReset);
    ApproachSlab[s].Present = 1;
    ApproachSlab[s].L0 = 5.0;
    ApproachSlab[s].SeatLen = 0.4;
    ApproachSlab[s].SlabThick = 0.4;
    ApproachSlab[s].SeatH1 = 0.4;
    ApproachSlab[s].SeatH2 = 0.3;
  }
}

// With approach slabs the combination figure draws the box, its slabs and its loads at the
// one scale of its fit: the cells lie inside the box outline, each slab ends at the box's
// face, a slab and a cell have the same drawing units per metre, and the loads standing on
// the top slab stand over the box.
TEST(LoadCombination, ApproachSlabsBoxAndLoadsAtOneScale) {
  EnterBoxWithTwoApproachSlabs();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  const std::string folder = ScratchFolder("loadcmb_slabs");
  const int units[] = {0};
  ASSERT_TRUE(WriteLoadCombinationDxf(folder, "loadcmb_0_0.dxf", DimBox, 0, units, 1));
  const Lines lines = FigureEntities(FigurePath(folder, "loadcmb_0_0.dxf"));
  const auto outline = ClosedPolylines(lines, 12);
  const auto cavity = ClosedPolylines(lines, 8);
  const auto slabs = ClosedPolylines(lines, 4);
  ASSERT_EQ(outline.size(), 1u);
  ASSERT_EQ(cavity.size(), 1u);
  ASSERT_EQ(slabs.size(), 2u);
  // Outline points 0 and 11: the box's top-left and top-right corners.
  const int left = outline[0][0].x, right = outline[0][11].x, top = outline[0][0].y;
  ASSERT_LT(left, right);
  int cavityLeft = cavity[0][0].x, cavityRight = cavityLeft;
  for (const DxfPoint& p : cavity[0]) {
    cavityLeft = std::min(cavityLeft, p.x), cavityRight = std::max(cavityRight, p.x);
    EXPECT_GT(p.x, left);
    EXPECT_LT(p.x, right);
  }
  for (const auto& slab : slabs) {
    int a = slab[0].x, b = a;
    for (const DxfPoint& p : slab) a = std::min(a, p.x), b = std::max(b, p.x);
    EXPECT_TRUE(b == left || a == right) << "a slab ends at the box";
    // Units per metre: the slab's 5.0 m against the cell's 4.5 m.
    EXPECT_NEAR((b - a) / 5.0, (cavityRight - cavityLeft) / 4.5, 1.0);
  }
  int loads = 0;
  for (const std::string& e : lines) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4) continue;
    if (x1 != x2 || std::min(y1, y2) <= top) continue;  // a vertical line above the box
    ++loads;
    EXPECT_GE(x1, left - 4) << e;
    EXPECT_LE(x1, right + 4) << e;
  }
  EXPECT_GT(loads, 5);
  EnterTestBox(1);
}

// A figure whose fit the width governs (the box with two 5 m approach slabs is far wider than
// high) takes no more height than it fills: its extents reach kFittedMargin above and below
// what it draws (less above where it reaches the area's top), not the whole 1100 of the
// area, so the page reserves no blank under it;
// the width stays the area's, so its scale on the page is unchanged.
TEST(LoadCombination, WidthGovernedFiguresTakeTheHeightTheyFill) {
  EnterBoxWithTwoApproachSlabs();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  const std::string folder = ScratchFolder("fitted");
  const int units[] = {0, 6};
  ASSERT_TRUE(WriteLoadCombinationDxf(folder, "loadcmb_0_0.dxf", DimBox, 0, units, 2));
  const double approach[10] = {5.0, 0.4, 0.4, 0.4, 0.3, 5.0, 0.4, 0.4, 0.4, 0.3};
  ASSERT_TRUE(WriteBoxShapeDxf(folder, "boxFumi.dxf", DimBox, approach, 0));
  for (const char* name : {"loadcmb_0_0.dxf", "boxFumi.dxf"}) {
    SCOPED_TRACE(name);
    double height = 0;
    EXPECT_EQ(FittedExtentsFault(FigurePath(folder, name), height), "");
    EXPECT_LT(height, 0.8 * kFigureAreaHeight);
    EXPECT_EQ(DescribeFindings(CheckFigureLabels(FigurePath(folder, name))), "");
  }
  EnterTestBox(1);
}

// Two wheel rows of 10 and 15 on footprints 1.0 m wide overlapping by 0.3 m, the first from
// 1.0 m right of the left wall axis.
void TwoOverlappingRows(int n) {
  const double w = DimBox.Dim[6] / 2;
  LiveLoad[n].WheelCount = 2;
  LiveLoad[n].WheelX[0] = 1.0 + w + 0.5, LiveLoad[n].WheelX[1] = 1.7 + w + 0.5;
  LiveLoad[n].WheelWidth[0] = LiveLoad[n].WheelWidth[1] = 0.2;
  LiveLoad[n].WheelAngle[0] = LiveLoad[n].WheelAngle[1] = 45;
  LiveLoadPlace[n].LoadedWidth[0] = LiveLoadPlace[n].LoadedWidth[1] = 1.0;
  LiveLoadPlace[n].Intensity[0] = 10, LiveLoadPlace[n].Intensity[1] = 15;
}

struct Row { int code; double x; };

class LiveLoadFigureTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterTestBox(1); ClearLiveLoadReactionResults(); }
  void TearDown() override { ClearLiveLoadReactionResults(); EnterTestBox(1); }
};

// Overlapping footprints add up over the overlap: 10, 25, 15; the wheel value 25 is added
// to the top-slab surcharge.
TEST_F(LiveLoadFigureTest, OverlappingFootprintsAddUp) {
  TwoOverlappingRows(2);
  double pos[kBreakpointMax], val[kBreakpointMax];
  ASSERT_EQ(GetLiveWheelBlocks(2, pos, val), 4);
  const double expectPos[4] = {1.0, 1.7, 2.0, 2.7}, expectVal[3] = {10, 25, 15};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pos[i], expectPos[i], 1e-9) << i;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(val[i], expectVal[i], 1e-9) << i;
  SideLoad[2][kLiveSurchargeRow].w1 = SideLoad[2][kLiveSurchargeRow].w2 = 5;
  double corners[8] = {};
  EXPECT_NEAR(LiveLoadMaximum(2, pos, val, 4, corners, 1), 30, 1e-9);
  EXPECT_EQ(GetLiveWheelBlocks(7, pos, val), 0);  // no such case
  EXPECT_EQ(GetLiveWheelBlocks(-1, pos, val), 0);
}

// A case whose only load is the surcharge beside the box gives 5 both as its largest and as
// its smallest intensity; the smaller non-zero value of two.
TEST_F(LiveLoadFigureTest, SmallestIntensityIgnoresZeros) {
  LiveLoad[0].SurchargeH = 5;
  double corners[8] = {};
  EXPECT_DOUBLE_EQ(LiveLoadMaximum(0, nullptr, nullptr, 0, corners, 1), 5);
  EXPECT_DOUBLE_EQ(SmallestLiveLoadIntensity(0), 5);
  const double cases[][3] = {{0, 0, 0}, {0, 3, 3}, {4, 0, 4}, {4, 3, 3}, {2, 9, 2}};
  for (const auto& t : cases) EXPECT_DOUBLE_EQ(SmallerNonZero(t[0], t[1]), t[2]);
}

// An ordinate of exactly 15 units is a plain line, one of 16 gets an arrowhead.
TEST_F(LiveLoadFigureTest, PressureDiagramOrdinates) {
  const DxfPoint a[2] = {{115, 500}, {115, 490}};
  const Lines flat = DrawnOn([&](CDxfWriter& w) { DrawPressureDiagram(w, {100, 500}, 480, a, 2, 0); });
  EXPECT_EQ(flat, (Lines{"LINE 100,500 115,500", "LINE 115,500 115,490", "LINE 100,490 115,490"}));
  const DxfPoint b[2] = {{84, 500}, {84, 490}};
  const Lines arrows = DrawnOn([&](CDxfWriter& w) { DrawPressureDiagram(w, {100, 500}, 480, b, 2, 1); });
  EXPECT_EQ(arrows.size(), 3u + 4u);  // two ordinates with heads, the edge
  EXPECT_TRUE(DrawnOn([&](CDxfWriter& w) { DrawPressureDiagram(w, {100, 500}, 480, b, 0, 1); }).empty());
}

// A footprint starting left of the box: the inside part from the axis is a block, the part
// outside a dashed outline only when outside loads are asked for.
TEST_F(LiveLoadFigureTest, FootprintLeftOfTheBox) {
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    const double w = DimBox.Dim[6] / 2;
    LiveLoad[0].WheelCount = 1;
    LiveLoad[0].WheelX[0] = w;  // centred on the left wall axis
    LiveLoadPlace[0].LoadedWidth[0] = 1.0;
    LiveLoadPlace[0].Intensity[0] = 10;
    double pos[kBreakpointMax], val[kBreakpointMax];
    const int count = GetLiveWheelBlocks(0, pos, val);
    ASSERT_EQ(count, 2);
    FigureOf f(cells);
    const DxfPoint n0 = f.figure.GetNodePoint(0);
    const int half = TruncUnits(f.figure.GetScale() * 500);
    auto draw = [&](bool outside) {
      return DrawnOn([&](CDxfWriter& wr) {
        LoadAnchors a;
        LoadAnchorPoints(f.figure, a);
        DrawLiveLoadCase(wr, f.figure, 0, 0, 3.0, a, pos, val, count, outside);
      });
    };
    const Lines inside = draw(false), both = draw(true);
    EXPECT_TRUE(HasSegment(inside, n0.x, n0.y + 30, n0.x + half, n0.y + 30)) << cells;
    EXPECT_EQ(both.size(), inside.size() + 4) << cells;
    EXPECT_TRUE(HasSegment(both, n0.x - half, n0.y + 30, n0.x, n0.y + 30)) << cells;
  }
}

// A calculated box with 10 kN/m^2 beside it (Ko 0.5: 5 on each wall, 15 units at scale 3):
// both walls' pressures stand outside the box, pushing at the wall.
TEST_F(LiveLoadFigureTest, CalculatedWallPressuresStandOutsideBothWalls) {
  EnterTestBox(1);
  LiveLoad[0].SurchargeH = 10.0;
  LoadCase.UnitSel[0][6] = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  ASSERT_NEAR(LiveWallItem(1, 0, 0, kLiveSurchargeRow).w1, 5.0, 1e-9);  // stored pushing at the wall
  FigureOf f(1);
  const DxfPoint n0 = f.figure.GetNodePoint(0), n2 = f.figure.GetNodePoint(2);
  const Lines lines = DrawnOn([&](CDxfWriter& wr) {
    LoadAnchors a;
    LoadAnchorPoints(f.figure, a);
    DrawLiveLoadCase(wr, f.figure, 0, 0, 3.0, a, nullptr, nullptr, 0, false);
  });
  int left = 0, right = 0;
  for (const std::string& e : lines) {
    int x1, y1, x2, y2;
    if (std::sscanf(e.c_str(), "LINE %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4 || x1 != x2 || y1 == y2) continue;
    left += x1 == n0.x - 15;
    right += x1 == n2.x + 15;
    EXPECT_NE(x1, n2.x - 15) << e;  // nothing inside the box
  }
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
}

// The figure of a case with wheels of each cell count and of a case without loads audits.
TEST_F(LiveLoadFigureTest, FiguresAudit) {
  const std::string folder = ScratchFolder("liveload");
  std::vector<std::string> paths;
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    TwoOverlappingRows(0);
    LiveLoad[0].WheelCode[0] = 101, LiveLoad[0].WheelCode[1] = 201;
    LiveLoad[0].SurchargeV = 10;
    SideLoad[0][kLiveSurchargeRow].w1 = SideLoad[0][kLiveSurchargeRow].w2 = 10;
    SideLoad[0][kLiveSurchargeRow].L = ExistingTotalSpan(DimBox, cells);
    const std::string name = std::to_string(cells) + "boxloadl0.dxf";
    ASSERT_TRUE(WriteLiveLoadDxf(folder, name, DimBox, 0));
    paths.push_back(FigurePath(folder, name));
    ASSERT_TRUE(WriteLiveLoadDxf(folder, std::to_string(cells) + "empty.dxf", DimBox, 3));
    paths.push_back(FigurePath(folder, std::to_string(cells) + "empty.dxf"));
  }
  EXPECT_FALSE(WriteLiveLoadDxf(folder, "bad.dxf", DimBox, 7));
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
}


// A silo wall whose zone reaches above the top-slab axis draws, without buoyancy, the
// tabulated pressures between the axes and repeats the last one at the bottom node; one
// whose zone is no higher than half the bottom slab keeps the ordinary earth-pressure block.
TEST(DeadLoadSilo, TabulatedPressuresDownToTheBottomNode) {
  for (int cells = 1; cells <= 3; ++cells) {
    PlainDeadLoad(cells);
    DesignCond.SiloPressureOn = 1;
    SiloPressure.On[0] = 1;
    SiloPressure.TrenchHeight[0] = 10.0;  // above the whole box
    const double t0 = DimBox.Dim[0], H = DimBox.Dim[1];
    SiloProfileRecord& r = SiloLoadFig[0][0];
    r.count = 3;
    r.depth[0] = t0 / 2, r.horizontalPressure[0] = 8;         // 40 units out
    r.depth[1] = t0 / 2 + 1.0, r.horizontalPressure[1] = 12;  // 60
    r.depth[2] = t0 + H, r.horizontalPressure[2] = 20;        // 100
    const Drawn d = DrawPlain(cells, 0, 5.0);
    const DxfPoint n0 = d.node[0], n1 = d.node[1];
    const int k1 = TruncUnits(1.0 * DimBoxScale(cells));
    EXPECT_TRUE(HasSegment(d.lines, n0.x - 40, n0.y, n0.x - 60, n0.y - k1)) << cells;
    EXPECT_TRUE(HasSegment(d.lines, n0.x - 100, n0.y - TruncUnits((t0 / 2 + H) * DimBoxScale(cells)), n1.x - 100, n1.y))
        << cells;
    EXPECT_FALSE(HasSegment(d.lines, n0.x - 50, n0.y, n1.x - 200, n1.y)) << cells;  // no earth block
    SiloPressure.TrenchHeight[0] = DimBox.Dim[2] / 2;
    const Drawn plain = DrawPlain(cells, 0, 5.0);
    EXPECT_TRUE(HasSegment(plain.lines, n0.x - 50, n0.y, n1.x - 200, n1.y)) << cells;
    SiloPressure = SiloPressureRecord{};
    DesignCond.SiloPressureOn = 0;
  }
  ClearDeadLoadResults();
  EnterTestBox(1);
}


// Wheel spacings: a vehicle whose rear and front wheel are both entered gets one dimension
// of the distance between them (mm); a kind entered once or three times, two rear wheels of
// a kind other than 7 and a rear plus a front wheel of kind 7 get none; overlapping spacings
// climb one row each, a spacing clear of the others stays in the lowest row.
TEST_F(LiveLoadFigureTest, WheelSpacingDimensions) {
  struct Dim { double a, b; const char* text; int level; };
  struct Case { const char* name; std::vector<Row> rows; std::vector<Dim> dims; };
  const Case cases[] = {
      {"rear and front", {{101, 1.0}, {201, 5.0}}, {{1.0, 5.0, "4000", 0}}},
      {"front listed first", {{201, 5.0}, {101, 1.0}}, {{1.0, 5.0, "4000", 0}}},
      {"one wheel only", {{101, 1.0}, {0, 5.0}}, {}},
      {"three rows of a kind", {{102, 1.0}, {202, 2.75}, {102, 4.5}}, {}},
      {"two rear wheels", {{101, 1.0}, {101, 2.0}}, {}},
      {"kind 7 two rear wheels", {{107, 1.0}, {107, 2.5}}, {{1.0, 2.5, "1500", 0}}},
      {"kind 7 rear and front", {{107, 1.0}, {207, 2.5}}, {}},
      {"direct input", {{0, 1.0}, {0, 2.0}}, {}},
      {"same place", {{103, 2.0}, {203, 2.0}}, {{2.0, 2.0, "0", 0}}},
      {"overlapping and clear",
       {{101, 1.0}, {201, 5.0}, {102, 2.0}, {202, 6.5}, {103, 3.0}, {203, 4.25}, {104, 7.0}, {204, 9.0}},
       {{1.0, 5.0, "4000", 0}, {2.0, 6.5, "4500", 1}, {3.0, 4.25, "1250", 2}, {7.0, 9.0, "2000", 0}}},
  };
  const int x0 = 100;
  const double s = 0.05;  // 50 units per metre
  for (const Case& c : cases) {
    LiveLoad[1] = LiveLoadRecord{};
    LiveLoad[1].WheelCount = static_cast<int>(c.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r) LiveLoad[1].WheelCode[r] = c.rows[r].code, LiveLoad[1].WheelX[r] = c.rows[r].x;
    const std::vector<WheelSpacingDim> dims = WheelSpacingDims(1, x0, s);
    ASSERT_EQ(dims.size(), c.dims.size()) << c.name;
    for (size_t i = 0; i < dims.size(); ++i) {
      EXPECT_EQ(dims[i].x1, x0 + static_cast<int>(c.dims[i].a * 50)) << c.name << i;
      EXPECT_EQ(dims[i].x2, x0 + static_cast<int>(c.dims[i].b * 50)) << c.name << i;
      EXPECT_EQ(dims[i].text, c.dims[i].text) << c.name << i;
      EXPECT_EQ(dims[i].level, c.dims[i].level) << c.name << i;
    }
  }
  LiveLoad[1] = LiveLoadRecord{};
  LiveLoad[1].WheelCount = 2;
  LiveLoad[1].WheelCode[0] = 101, LiveLoad[1].WheelCode[1] = 201;
  LiveLoad[1].WheelX[0] = 1.0, LiveLoad[1].WheelX[1] = NAN;  // a position that is no number: no dimension
  EXPECT_TRUE(WheelSpacingDims(1, x0, s).empty());
  EXPECT_TRUE(WheelSpacingDims(7, x0, s).empty());
  EXPECT_TRUE(WheelSpacingDims(1, x0, NAN).empty());
}

// On the figure the spacings stand 60 units above the wheel-load texts (which stand 60 above
// the road, here a row of 30 higher: the texts of the wheels 1.0 m apart would overlap), in
// rows 60 units apart: the wheels' circles (radius 20, 20 above the road) give the road and
// the wheel x.
TEST_F(LiveLoadFigureTest, WheelSpacingsOnTheFigure) {
  const std::string folder = ScratchFolder("spacing");
  LiveLoad[0] = LiveLoadRecord{};
  const Row rows[] = {{101, 1.0}, {201, 5.0}, {102, 2.0}, {202, 6.5}};
  LiveLoad[0].WheelCount = 4;
  for (int r = 0; r < 4; ++r) {
    LiveLoad[0].WheelCode[r] = rows[r].code, LiveLoad[0].WheelX[r] = rows[r].x;
    LiveLoad[0].WheelWidth[r] = 0.2, LiveLoad[0].WheelAngle[r] = 45;
  }
  ASSERT_TRUE(WriteLiveLoadDxf(folder, "spacing.dxf", DimBox, 0));
  const Lines e = FigureEntities(FigurePath(folder, "spacing.dxf"));
  std::vector<int> xs;
  int road = 0;
  for (const std::string& t : e) {
    int x = 0, y = 0, r = 0;
    if (std::sscanf(t.c_str(), "CIRCLE %d,%d %d", &x, &y, &r) == 3 && r == 20) xs.push_back(x), road = y - 20;
  }
  ASSERT_EQ(xs.size(), 4u);
  const std::vector<std::string> texts = FigureTexts(e);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4000"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4500"), 1);
  EXPECT_EQ(Count(e, L(xs[0], road + 210, xs[1], road + 210)), 1);
  EXPECT_EQ(Count(e, L(xs[2], road + 270, xs[3], road + 270)), 1);
  bool skipped = false;
  EXPECT_EQ(AuditFigures({FigurePath(folder, "spacing.dxf")}, skipped), "");
}

// The surcharge text stands on its block unless a wheel circle (radius 20, 20 above the road)
// lies under it: then it stands above the circles, and the wheel-load texts above it.
TEST_F(LiveLoadFigureTest, SurchargeTextClearsTheWheels) {
  const std::string folder = ScratchFolder("surcharge");
  for (int cells = 1; cells <= 3; ++cells) {
    SCOPED_TRACE(cells);
    EnterTestBox(cells);
    TwoOverlappingRows(0);
    LiveLoad[0].WheelCode[0] = 101, LiveLoad[0].WheelCode[1] = 201;
    // The second wheel under the middle of the top slab, where the text is centred.
    LiveLoad[0].WheelX[1] = BoxTotalWidthMm(DimBox, cells) / 2000;
    LiveLoad[0].SurchargeV = 10;
    SideLoad[0][kLiveSurchargeRow].w1 = SideLoad[0][kLiveSurchargeRow].w2 = 10;
    SideLoad[0][kLiveSurchargeRow].L = ExistingTotalSpan(DimBox, cells);
    ASSERT_TRUE(WriteLiveLoadDxf(folder, "s.dxf", DimBox, 0));
    const Lines e = FigureEntities(FigurePath(folder, "s.dxf"));
    int road = 0;
    std::vector<int> xs;
    for (const std::string& t : e) {
      int x = 0, y = 0, r = 0;
      if (std::sscanf(t.c_str(), "CIRCLE %d,%d %d", &x, &y, &r) == 3 && r == 20) xs.push_back(x), road = y - 20;
    }
    ASSERT_EQ(xs.size(), 2u);
    int surchargeY = -1;
    std::vector<int> wheelTextYs;
    for (const std::string& t : e) {
      int x = 0, y = 0;
      if (std::sscanf(t.c_str(), "TEXT %d,%d", &x, &y) != 2) continue;
      if (t.find("kN/m2") != std::string::npos) surchargeY = y;
      if (t.size() > 3 && t.compare(t.size() - 3, 3, " kN") == 0) wheelTextYs.push_back(y);
    }
    ASSERT_GE(surchargeY, 0);
    EXPECT_GE(surchargeY, road + 40 + 8);  // 8 above its line, the line above the circle tops
    ASSERT_EQ(wheelTextYs.size(), 2u);
    for (int y : wheelTextYs) EXPECT_GE(y, surchargeY + 25 + 8);  // clear of the text's height
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SkewLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterTestBox(1); std::memset(&SkewLoad, 0, sizeof SkewLoad); }
  void TearDown() override { std::memset(&SkewLoad, 0, sizeof SkewLoad); ClearDeadLoadResults(); EnterTestBox(1); }
  static void WallPoints(int kind, int side, std::vector<std::pair<double, double>> points) {
    for (int j = 0; j < kSkewWallPoints; ++j) {
      const auto p = j < static_cast<int>(points.size()) ? points[j] : std::pair<double, double>{0, 0};
      SkewLoad.PartB[0][SkewList(kind, side)][j] = p.first;
      SkewLoad.PartB[5][SkewList(kind, side)][j] = p.second;
    }
  }
};

TEST_F(SkewLoadTest, LineThroughTwoPoints) {
  const double cases[][6] = {
      {0, 0, 2, 4, 2, 0}, {2, 1, 4, -3, -2, 5}, {1, 3, 1 + 5e-6, 7, 0, 3}, {-1, 2, 3, 2, 0, 2}};
  for (const auto& c : cases) {
    const LineCoefficients l = LineThroughPoints(c[0], c[1], c[2], c[3]);
    EXPECT_DOUBLE_EQ(l.slope, c[4]) << c[0];
    EXPECT_DOUBLE_EQ(l.intercept, c[5]) << c[0];
  }
}

// The wall profile from the top-slab axis (height 5 m above the bottom-slab axis) down to
// the bottom-slab axis: points beyond the axes give interpolated ends, a list that stops
// short holds its end values, unused zero entries after the last point are left out.
TEST_F(SkewLoadTest, WallProfileBetweenTheSlabAxes) {
  struct Case { std::vector<std::pair<double, double>> list; std::vector<std::pair<double, double>> profile; };
  const Case cases[] = {
      {{{6, 0}, {4, 20}, {2, 40}, {-1, 70}}, {{5, 10}, {4, 20}, {2, 40}, {0, 60}}},
      {{{3, 10}, {1, 30}}, {{5, 10}, {3, 10}, {1, 30}, {0, 30}}},
      {{{3, 10}, {0.5, 30}, {-2, 0}}, {{5, 10}, {3, 10}, {0.5, 30}, {0, 24}}},
      {{{4, 10}, {2, 20}, {0, 30}}, {{5, 10}, {4, 10}, {2, 20}, {0, 30}}},
      {{{5, 12}, {0, 12}}, {{5, 12}, {0, 12}}},
  };
  for (const Case& c : cases) {
    WallPoints(1, 1, c.list);
    double h[12], v[12];
    const int n = SkewWallProfile(1, 1, 5.0, h, v);
    ASSERT_EQ(n, static_cast<int>(c.profile.size())) << c.list.size();
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(h[i], c.profile[i].first, 1e-9) << i;
      EXPECT_NEAR(v[i], c.profile[i].second, 1e-9) << i;
    }
  }
  WallPoints(0, 0, {{NAN, 1}});
  double h[12], v[12];
  EXPECT_EQ(SkewWallProfile(0, 0, 5.0, h, v), 0);
  EXPECT_EQ(SkewWallProfile(2, 0, 5.0, h, v), 0);
  EXPECT_EQ(SkewWallProfile(0, 0, 0.0, h, v), 0);
}

// The largest intensity: the largest signed value of kinds 0 and 1, the magnitude of the
// column-top shear.
TEST_F(SkewLoadTest, Intensity) {
  SkewLoad.PartA[0][SkewList(0, 1)] = 12;
  SkewLoad.PartC[0][SkewList(0, 0)] = -40;
  WallPoints(0, 1, {{5, 3}, {1, 17}});
  SkewLoad.PartA[0][SkewList(1, 0)] = -8;
  SkewLoad.PartD[3] = -25;
  EXPECT_DOUBLE_EQ(ImportedItemMaximum(0), 17);
  EXPECT_DOUBLE_EQ(ImportedItemMaximum(1), 0);
  EXPECT_DOUBLE_EQ(ImportedItemMaximum(2), 25);
  EXPECT_DOUBLE_EQ(ImportedItemMaximum(3), 0);
  SkewLoad.PartD[3] = NAN;
  EXPECT_DOUBLE_EQ(ImportedItemMaximum(2), 0);
}

// Load scale 3: the column-top shear of 10 is a 30-unit arrow ending at the top-left node
// (pointing right), of -10 one ending at the top-right node (pointing left); the slab blocks
// stand above the top-slab axis and below the bottom-slab axis; kind 1's load line runs
// level to the kink and straight on to the right end; the left wall's diagram stands left
// of the wall axis from the top-slab axis to the bottom-slab axis.
TEST_F(SkewLoadTest, DrawnOnTheBox) {
  for (int cells = 1; cells <= 3; ++cells) {
    EnterTestBox(cells);
    FigureOf f(cells);
    const DxfPoint n0 = f.figure.GetNodePoint(0), n1 = f.figure.GetNodePoint(1);
    const DxfPoint n2 = f.figure.GetNodePoint(2), n3 = f.figure.GetNodePoint(3);
    SkewLoad.PartD[3] = 10;
    Lines d = DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 2, 3.0); });
    EXPECT_TRUE(HasSegment(d, n0.x, n0.y, n0.x - 30, n0.y)) << cells;
    EXPECT_TRUE(HasSegment(d, n0.x - 15, n0.y + 4, n0.x, n0.y)) << cells;  // head pointing right
    SkewLoad.PartD[3] = -10;
    d = DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 2, 3.0); });
    EXPECT_TRUE(HasSegment(d, n2.x, n2.y, n2.x + 30, n2.y)) << cells;
    EXPECT_TRUE(HasSegment(d, n2.x + 15, n2.y + 4, n2.x, n2.y)) << cells;

    for (int kind = 0; kind < 2; ++kind) {
      SkewLoad.PartA[0][SkewList(kind, 0)] = 10, SkewLoad.PartA[0][SkewList(kind, 1)] = 20;
      SkewLoad.PartC[0][SkewList(kind, 0)] = SkewLoad.PartC[0][SkewList(kind, 1)] = 5;
    }
    d = DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 0, 3.0); });
    EXPECT_TRUE(HasSegment(d, n0.x, n0.y + 30, n2.x, n2.y + 60)) << cells;
    EXPECT_TRUE(HasSegment(d, n1.x, n1.y - 15, n3.x, n3.y - 15)) << cells;
    // Kind 1 without a kink is the same plain block; with the kink at mid span the load line
    // stays at 30 up to mid span.
    EXPECT_EQ(DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 1, 3.0); }), d) << cells;
    SkewLoad.Single = DimBox.Dim[6] / 2 + ExistingTotalSpan(DimBox, cells) / 2;
    const int q = n0.x + (n2.x - n0.x) / 2;
    const Lines kinked = DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 1, 3.0); });
    EXPECT_TRUE(HasSegment(kinked, n0.x, n0.y + 30, q, n0.y + 30)) << cells;
    EXPECT_TRUE(HasSegment(kinked, q, n0.y + 30, n2.x, n2.y + 60)) << cells;
    SkewLoad.Single = 0;

    const double axis = DimBox.Dim[0] / 2 + DimBox.Dim[1] + DimBox.Dim[2] / 2;
    WallPoints(0, 0, {{axis, 10}, {0, 40}});
    d = DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 0, 3.0); });
    EXPECT_TRUE(HasSegment(d, n0.x - 30, n0.y, n1.x - 120, n1.y)) << cells;
    EXPECT_TRUE(HasSegment(d, n0.x, n0.y, n0.x - 30, n0.y)) << cells;
    EXPECT_TRUE(HasSegment(d, n1.x, n1.y, n1.x - 120, n1.y)) << cells;
    for (double c : {0.0, -1.0, double(NAN), double(INFINITY)})
      EXPECT_TRUE(DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 0, c); }).empty());
    EXPECT_TRUE(DrawnOn([&](CDxfWriter& w) { DrawSkewLoad(w, f.figure, 3, 3.0); }).empty());
    std::memset(&SkewLoad, 0, sizeof SkewLoad);
  }
}

// The skew loads a load case selects are drawn in their own colour and take part in the
// figure's shared load scale; values that are no numbers draw nothing bad.
TEST_F(SkewLoadTest, OnTheCombinationFigure) {
  const std::string folder = ScratchFolder("skewcmb");
  std::vector<std::string> paths;
  const int units[] = {0, 6, 16, 17, 18};
  for (int cells = 1; cells <= 3; ++cells) {
    ASSERT_TRUE(CalculateTestBox(cells));
    for (int kind = 0; kind < 2; ++kind) {
      SkewLoad.PartA[0][SkewList(kind, 0)] = 30, SkewLoad.PartA[0][SkewList(kind, 1)] = 45;
      SkewLoad.PartC[0][SkewList(kind, 0)] = 60, SkewLoad.PartC[0][SkewList(kind, 1)] = 50;
      WallPoints(kind, 0, {{9, 10}, {2, 30}, {-1, 35}});
      WallPoints(kind, 1, {{3, 20}, {1, 25}});
    }
    SkewLoad.Single = 2.0;
    SkewLoad.PartD[3] = -800;
    const std::string name = std::to_string(cells) + "skew.dxf";
    ASSERT_TRUE(WriteLoadCombinationDxf(folder, name, DimBox, 0, units, 2));
    EXPECT_EQ(EntitiesSection(ReadFile(FigurePath(folder, name))).find(Groups({"62", "6"})), std::string::npos)
        << "not in the list, not drawn";
    for (int k = 0; k < kImportTableCount; ++k) LoadCase.ImportSel[0][k] = 1;
    ASSERT_TRUE(WriteLoadCombinationDxf(folder, name, DimBox, 0, units, 5));
    EXPECT_NE(EntitiesSection(ReadFile(FigurePath(folder, name))).find(Groups({"62", "6"})), std::string::npos);
    // The shear of 800 is the largest load: 0.9 of the margin long.
    FigureFrame frame;
    ASSERT_TRUE(FitForceFrame(DimBox, cells, frame));
    const int expect = static_cast<int>(0.9 * std::min(frame.top, frame.left));
    const Lines e = FigureEntities(FigurePath(folder, name));
    FigureOf f(cells);
    const DxfPoint n2 = f.figure.GetNodePoint(2);
    EXPECT_TRUE(HasSegment(e, n2.x, n2.y, n2.x + expect, n2.y) || HasSegment(e, n2.x, n2.y, n2.x + expect - 1, n2.y))
        << cells;
    paths.push_back(FigurePath(folder, name));
    SkewLoad.PartA[0][0] = NAN, SkewLoad.PartB[5][0][1] = INFINITY, SkewLoad.PartD[3] = NAN;
    ASSERT_TRUE(WriteLoadCombinationDxf(folder, "bad" + name, DimBox, 0, units, 5));
    paths.push_back(FigurePath(folder, "bad" + name));
    std::memset(&SkewLoad, 0, sizeof SkewLoad);
    LoadCase.ImportSel[0][0] = LoadCase.ImportSel[0][1] = LoadCase.ImportSel[0][2] = 0;
  }
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
}

}  // namespace
}  // namespace vek::test
