// The box cross-section in a drawing file, compared with points worked out by hand from the
// dimensions.  Every case uses scale 0.25 (drawing units per mm), so a dimension of m metres
// is trunc(m x 250) units, and the frame (100, 100) - (R, 881) top-down in an area of
// height 1100: a drawn y is 1100 - y.
//
// Dimensions (m -> units): top slab 0.5 -> 125, inner height 2.0, bottom slab 0.625 ->
// 156 (156.25 truncated), walls 0.5 -> 125, outer haunches top 0.25 / 0.375 -> 62 / 93,
// bottom 0.125 / 0.25 -> 31 / 62, middle-wall haunches top 0.25 / 0.125 -> 62 / 31,
// bottom 0.125 / 0.25 -> 31 / 62.  Hence the inner faces yT = 100 + 125 = 225 (drawn 875),
// yB = 881 - 156 = 725 (drawn 375), xL = 100 + 125 = 225; haunch ends at y 225 + 62 = 287
// (drawn 813) and 725 - 31 = 694 (drawn 406).
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <vector>

#include "DxfTestSupport.h"
#include "BoxFigureTestSupport.h"
#include "draw/BoxFigureDxf.h"
#include "draw/BoxPositions.h"
#include "platform/core/Files.h"

using namespace vek;
using namespace vek::test;

namespace {

constexpr double kScale = test::kBoxScale;
constexpr int kArea = 1100;

// dims[3..5] cell widths, [8], [9] middle walls; the rest as in the file comment.

// A drawing of the report area, started.
void Start(CDxfWriter& writer) {
  writer.Create();
  writer.SetExtents(0, 0, 1500, kArea);
}

// The one-cell section of cell width 3.0 m as closed polylines, drawn by hand.
void OneCellSection(CDxfWriter& writer) {
  const DxfPoint outline[4] = {{100, 1000}, {100, 219}, {1100, 219}, {1100, 1000}};
  const DxfPoint cavity[8] = {{318, 875}, {225, 813}, {225, 406}, {287, 375},
                              {913, 375}, {975, 406}, {975, 813}, {882, 875}};
  writer.Polyline(outline, 4, 1);
  writer.Polyline(cavity, 8, 1);
}

std::vector<std::string> Drawn(CBoxFigureDxf& figure, int flags) {
  CDxfWriter writer;
  Start(writer);
  figure.Draw(writer, flags);
  return Entities(SaveToText(writer));
}

struct OutlineCase {
  const char* name;
  int cells;
  std::vector<double> dims;
  int right;
  std::vector<std::string> expected;
};

}  // namespace

TEST(BoxFigureDxf, OutlineCavitiesAndAxesOfOneTwoAndThreeCells) {
  const OutlineCase cases[] = {
      // One cell 3.0 m (750): xR = 975; points mirrored about the cell's centre line.
      // Axes: top (100 + 225) / 2 = 162 -> 938, bottom (725 + 881) / 2 = 803 -> 297,
      // left (100 + 225) / 2 = 162, right (975 + 1100) / 2 = 1037.
      {"one cell", 1, test::BoxDims(3.0, 0, 0, 0, 0), 1100,
       {"POLYLINE closed 100,1000 100,219 1100,219 1100,1000",
        "POLYLINE closed 318,875 225,813 225,406 287,375 913,375 975,406 975,813 882,875",
        "LINE 162,938 1037,938", "LINE 162,297 1037,297", "LINE 162,938 162,297", "LINE 1037,938 1037,297"}},
      // Two cells 2.0 and 1.5 m (500, 375), middle wall 0.5 (125): xR1 = 725, xL2 = 850,
      // xR2 = 1225.  Cell 2's left side mirrors cell 1's right about 725 + 850 = 1575, its
      // right side cell 1's left about 225 + 1225 = 1450.  Axes: right (1225 + 1350) / 2 =
      // 1287, middle (725 + 850) / 2 = 787.
      {"two cells", 2, test::BoxDims(2.0, 1.5, 0, 0.5, 0), 1350,
       {"POLYLINE closed 100,1000 100,219 1350,219 1350,1000",
        "POLYLINE closed 318,875 225,813 225,406 287,375 663,375 725,406 725,813 694,875",
        "POLYLINE closed 881,875 850,813 850,406 912,375 1163,375 1225,406 1225,813 1132,875",
        "LINE 162,938 1287,938", "LINE 162,297 1287,297", "LINE 162,938 162,297", "LINE 1287,938 1287,297",
        "LINE 787,938 787,297"}},
      // Three cells 1.0, 1.5, 1.0 m (250, 375, 250), middle walls 0.5 and 0.25 (125, 62):
      // xR1 = 475, xL2 = 600, xR2 = 975, xL3 = 1037, xR3 = 1287.  Cell 2's right side mirrors
      // its left about 600 + 975 = 1575; cell 3 mirrors cell 1's right about 475 + 1037 =
      // 1512 and cell 1's left about 225 + 1287 = 1512.  Axes: right (1287 + 1412) / 2 =
      // 1349, middle 1 (475 + 600) / 2 = 537, middle 2 (975 + 1037) / 2 = 1006.
      {"three cells", 3, test::BoxDims(1.0, 1.5, 1.0, 0.5, 0.25), 1412,
       {"POLYLINE closed 100,1000 100,219 1412,219 1412,1000",
        "POLYLINE closed 318,875 225,813 225,406 287,375 413,375 475,406 475,813 444,875",
        "POLYLINE closed 631,875 600,813 600,406 662,375 913,375 975,406 975,813 944,875",
        "POLYLINE closed 1068,875 1037,813 1037,406 1099,375 1225,375 1287,406 1287,813 1194,875",
        "LINE 162,938 1349,938", "LINE 162,297 1349,297", "LINE 162,938 162,297", "LINE 1349,938 1349,297",
        "LINE 537,938 537,297", "LINE 1006,938 1006,297"}},
  };
  for (const OutlineCase& c : cases) {
    CBoxFigureDxf figure;
    figure.SetUp(100, 100, c.right, 881, c.cells, kScale, c.dims.data(), kArea);
    EXPECT_EQ(Drawn(figure, 0x30), c.expected) << c.name;
  }
}

TEST(BoxFigureDxf, PointQueriesAndNodes) {
  const std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
  CBoxFigureDxf figure;
  figure.SetUp(100, 100, 1350, 881, 2, kScale, dims.data(), kArea);
  EXPECT_EQ(figure.GetDimension(2), 156);  // 0.625 x 250 = 156.25, truncated
  EXPECT_EQ(figure.GetOutlinePoint(1), (DxfPoint{100, 219}));
  EXPECT_EQ(figure.GetCavityPoint(12), (DxfPoint{1163, 375}));
  EXPECT_EQ(figure.GetNodePoint(4), (DxfPoint{787, 938}));   // middle wall 1, top axis
  EXPECT_EQ(figure.GetNodePoint(3), (DxfPoint{1287, 297}));  // right wall, bottom axis
  EXPECT_EQ(figure.GetNodePoint(6), (DxfPoint{0, 938}));     // no second middle wall: axis 0
  EXPECT_EQ(figure.GetNodePoint(8), (DxfPoint{}));
  EXPECT_EQ(figure.GetCavityPoint(24), (DxfPoint{}));
  EXPECT_EQ(figure.GetOutlinePoint(-1), (DxfPoint{}));
}

TEST(BoxFigureDxf, DashedAxesUseLineTypeSevenAndRestoreIt) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  CBoxFigureDxf figure;
  figure.SetUp(100, 100, 1100, 881, 1, kScale, dims.data(), kArea);

  CDxfWriter expected;
  Start(expected);
  expected.SetLineType(7);
  expected.Line(162, 938, 1037, 938);
  expected.Line(162, 297, 1037, 297);
  expected.Line(162, 938, 162, 297);
  expected.Line(1037, 938, 1037, 297);
  expected.SetLineType(0);
  expected.Line(0, 0, 1, 1);

  CDxfWriter writer;
  Start(writer);
  figure.Draw(writer, 0x120);
  writer.Line(0, 0, 1, 1);  // drawn after the figure: back in the continuous line type
  EXPECT_EQ(EntitiesSection(SaveToText(writer)), EntitiesSection(SaveToText(expected)));
}

// The silo figure of a one-cell box (frame 100 .. 1100 x 100 .. 881): trench values 0.5,
// 1.0, 2.0 m on the left (125, 250, 500) and 0.125, 0.25, 1.0 m on the right (31, 62, 250);
// water 1.5 m (375) above the box bottom.
TEST(BoxFigureDxf, SiloTrenchGroundMarksAndWater) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  const double trench[6] = {0.5, 1.0, 2.0, 0.125, 0.25, 1.0};
  CBoxFigureDxf figure;
  figure.SetUpSilo(100, 100, 1100, 881, 1, kScale, dims.data(), trench, 1.5, kArea);
  // q0 (100 - 125 - 250 - 100, 881 - 500), q1 (100 - 375, 381), q2 (100 - 125, 881),
  // q3 (1100 + 31, 881), q4 (1131 + 62, 881 - 250), q5 (1193 + 100, 631); y drawn 1100 - y.
  EXPECT_EQ(figure.GetTrenchPoint(0), (DxfPoint{-375, 719}));
  EXPECT_EQ(figure.GetTrenchPoint(2), (DxfPoint{-25, 219}));
  EXPECT_EQ(figure.GetTrenchPoint(5), (DxfPoint{1293, 469}));
  // The water line at (1100 - 881) + 375 = 594 from the box's left side to q5.
  EXPECT_EQ(figure.GetWaterLevelEnd(), (DxfPoint{1293, 594}));

  CDxfWriter expected;
  Start(expected);
  OneCellSection(expected);
  const DxfPoint trenchLine[6] = {{-375, 719}, {-275, 719}, {-25, 219}, {1131, 219}, {1193, 469}, {1293, 469}};
  expected.Polyline(trenchLine, 6, 0);
  expected.GroundMark(-375, 719, 80, 20);  // run 100 > 90: 80 wide, 20 high
  expected.GroundMark(-25, 219, 80, 20);   // run 1156
  expected.GroundMark(1100, 219, 31, 7);   // run 62 <= 90: 31 wide, 7 high, ending at q3
  expected.GroundMark(1213, 469, 80, 20);  // run 100, ending at q5
  expected.Line(100, 594, 1293, 594);
  expected.WaterMark(1268, 594, 50, 50);

  CDxfWriter writer;
  Start(writer);
  figure.Draw(writer, 0x40);
  EXPECT_EQ(EntitiesSection(SaveToText(writer)), EntitiesSection(SaveToText(expected)));
}

TEST(BoxFigureDxf, SiloWithoutTrenchOrWater) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  const double trench[6] = {0, 0, 0, 0, 0, 0};
  CBoxFigureDxf figure;
  figure.SetUpSilo(100, 100, 1100, 881, 1, kScale, dims.data(), trench, 0.0, kArea);
  EXPECT_EQ(figure.GetTrenchPoint(1), figure.GetTrenchPoint(2));  // both at the box's bottom-left
  EXPECT_EQ(figure.GetTrenchPoint(3), (DxfPoint{1100, 219}));
  EXPECT_EQ(figure.GetWaterLevelEnd(), (DxfPoint{}));

  CDxfWriter expected;
  Start(expected);
  OneCellSection(expected);
  const DxfPoint trenchLine[6] = {{0, 219}, {100, 219}, {100, 219}, {1100, 219}, {1100, 219}, {1200, 219}};
  expected.Polyline(trenchLine, 6, 0);
  expected.GroundMark(0, 219, 80, 20);
  expected.GroundMark(100, 219, 80, 20);   // run 1000 across the box
  expected.GroundMark(1100, 219, 0, 0);    // run 0: the writer's default size
  expected.GroundMark(1120, 219, 80, 20);  // ends at q5 = 1200
  CDxfWriter writer;
  Start(writer);
  figure.Draw(writer, 0x40);
  EXPECT_EQ(EntitiesSection(SaveToText(writer)), EntitiesSection(SaveToText(expected)));
}

// Approach slabs: left 1.0 m long (250), corbel 0.25 (62) out, slab 0.5 (125) thick, face
// 0.25 (62), underside 0.125 (31); right 0.5 (125) long, the rest 0.  The frame 100 .. 1350
// is narrowed to 350 .. 1225 (top 100 drawn 1000, bottom 881 drawn 219); the cell 2.5 m
// (625) lies between xL = 475 and xR = 1100.
TEST(BoxFigureDxf, ApproachSlabsOnCorbels) {
  const std::vector<double> dims = test::BoxDims(2.5, 0, 0, 0, 0);
  const double approach[10] = {1.0, 0.25, 0.5, 0.25, 0.125, 0.5, 0, 0, 0, 0};
  CBoxApproachFigureDxf figure;
  figure.SetUpApproach(100, 100, 1350, 881, 1, kScale, dims.data(), approach, kArea);
  ASSERT_EQ(figure.SlabsShown(), 1);
  EXPECT_EQ(figure.GetOutlinePoint(0), (DxfPoint{350, 1000}));
  EXPECT_EQ(figure.GetOutlinePoint(2), (DxfPoint{1225, 219}));
  EXPECT_EQ(figure.GetSlabCorner(0, 0), (DxfPoint{100, 1000}));
  EXPECT_EQ(figure.GetCorbelOutlinePoint(4), (DxfPoint{350, 782}));  // 1000 - 125 - 62 - 31
  const std::vector<std::string> expected = {
      // Seat at 1000 - 125 = 875, 62 out; face down to 813; underside back to the wall at 782.
      "POLYLINE closed 350,1000 350,875 288,875 288,813 350,782 350,219 1225,219 1225,1000 1225,1000 "
      "1225,1000 1225,1000 1225,1000",
      "POLYLINE closed 568,875 475,813 475,406 537,375 1038,375 1100,406 1100,813 1007,875",
      "POLYLINE closed 100,1000 100,875 350,875 350,1000",
      "POLYLINE closed 1225,1000 1225,1000 1350,1000 1350,1000"};
  EXPECT_EQ(Drawn(figure, 0x10), expected);
  EXPECT_TRUE(Drawn(figure, 0x40).empty());

  // Without slab lengths the figure draws exactly as the plain box.
  const std::vector<double> plainDims = test::BoxDims(3.0, 0, 0, 0, 0);
  const double none[10] = {0, 0.25, 0.5, 0.25, 0.125, 0, 0, 0, 0, 0};
  CBoxApproachFigureDxf plain;
  plain.SetUpApproach(100, 100, 1100, 881, 1, kScale, plainDims.data(), none, kArea);
  CBoxFigureDxf box;
  box.SetUp(100, 100, 1100, 881, 1, kScale, plainDims.data(), kArea);
  EXPECT_EQ(plain.SlabsShown(), 0);
  EXPECT_EQ(Drawn(plain, 0x130), Drawn(box, 0x130));
}

namespace {

// Reads a drawing file with python3-ezdxf, audits it and writes one fact a line into
// report: "errors n", "fixes n", "count-<TYPE> n".  Returns false where python3-ezdxf is
// not available.
bool AuditWithEzdxf(const std::string& drawing, std::string& report) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return false;
  const std::string out = ScratchPath("audit.txt");
  const std::string script =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "a = doc.audit()\n"
      "lines = ['errors %d' % len(a.errors), 'fixes %d' % len(a.fixes)]\n"
      "lines += ['detail %s' % e.message for e in a.errors + a.fixes]\n"
      "counts = {}\n"
      "for e in doc.modelspace(): counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1\n"
      "lines += ['count-%s %d' % (k, counts[k]) for k in sorted(counts)]\n"
      "open(sys.argv[2], 'w').write('\\n'.join(lines) + '\\n')\n";
  const std::string command = "/usr/bin/python3 -c \"" + script + "\" " + drawing + " " + out + " 2>&1";
  report.clear();
  if (std::system(command.c_str()) != 0 || !ReadFile(out, report)) report = "the audit did not run";
  RemoveFile(out);
  return true;
}

}  // namespace

// A report figure with the silo trench, the shear positions of a two-cell box (sets 1 and
// 2: 7 rings on each slab, 4 on each wall, 26 in all), its bending positions (set 1: two
// rings a member, 14) and the anchorage arcs (4) reads back cleanly.
TEST(BoxFigureDxf, FigureFileAuditsCleanlyInEzdxf) {
  const std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
  const double trench[6] = {0.5, 1.0, 2.0, 0.125, 0.25, 1.0};
  double lengths1[16] = {}, lengths2[16] = {};
  int used[16] = {};
  for (int i = 0; i < 16; ++i) lengths1[i] = 1000, lengths2[i] = 500, used[i] = 1;

  CDxfWriter writer;
  Start(writer);
  CBoxFigureDxf silo;
  silo.SetUpSilo(100, 100, 1350, 881, 2, kScale, dims.data(), trench, 1.5, kArea);
  silo.Draw(writer, 0x40);
  CBoxShearPosFigureDxf shear;
  shear.SetUp(100, 100, 1350, 881, 2, kScale, dims.data(), kArea);
  shear.Draw(writer, 0x130 | 0x3000000);
  CBoxBendPosFigureDxf bending;
  bending.SetUp(100, 100, 1350, 881, 2, kScale, dims.data(), kArea);
  bending.Draw(writer, 0x10 | 0x1000000);
  CBoxAnchorFigureDxf anchor;
  anchor.SetUpAnchor(100, 100, 1350, 881, 2, kScale, dims.data(), lengths1, lengths2, kArea, used);
  anchor.Draw(writer, 0x130);
  const std::string path = ScratchPath("boxfigure.dxf");
  ASSERT_TRUE(writer.Save(path));

  std::string report;
  if (!AuditWithEzdxf(path, report)) {
    RemoveFile(path);
    GTEST_SKIP() << "python3-ezdxf is not installed";
  }
  RemoveFile(path);
  EXPECT_NE(report.find("errors 0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("fixes 0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("count-CIRCLE 40\n"), std::string::npos) << report;
  EXPECT_NE(report.find("count-ARC 4\n"), std::string::npos) << report;
  EXPECT_NE(report.find("count-TEXT"), std::string::npos) << report;
}

// Bending positions of a two-cell box with set 2: 21 member numbers (7 of them span
// numbers, the others with a ring of radius 10) and the corners 22 .. 25 without rings.
TEST(BoxFigureDxf, BendingPositionsOfTwoCellsNumberTheCornersFrom22) {
  const std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
  CBoxBendPosFigureDxf figure;
  figure.SetUp(100, 100, 1350, 881, 2, kScale, dims.data(), kArea);
  int texts = 0, circles = 0;
  std::vector<std::string> numbers;
  for (const std::string& e : Drawn(figure, 0x2000000)) {
    if (e.rfind("TEXT ", 0) == 0) {
      ++texts;
      numbers.push_back(e.substr(e.rfind(' ') + 1));
    }
    if (e.rfind("CIRCLE ", 0) == 0) {
      ++circles;
      EXPECT_EQ(e.substr(e.rfind(' ') + 1), "10");
    }
  }
  EXPECT_EQ(texts, 25);
  EXPECT_EQ(circles, 14);
  ASSERT_EQ(numbers.size(), 25u);
  EXPECT_EQ(numbers[21], "22");
  EXPECT_EQ(numbers[24], "25");
  // The first marker: on the top slab axis (drawn 938) level with cell 1's haunch end on the
  // slab (318, 875), as set 2 moves nothing; its leader runs from the label 50 above the
  // position to that haunch end, then its ring; the numbers come after every ring and
  // leader, the first at its label point, centred above it.
  const std::vector<std::string> drawn = Drawn(figure, 0x2000000);
  EXPECT_EQ(drawn[0], "LINE 318,988 318,875");
  EXPECT_EQ(drawn[1], "CIRCLE 318,938 10");
  const auto first = std::find_if(drawn.begin(), drawn.end(), [](const std::string& e) { return e.rfind("TEXT ", 0) == 0; });
  ASSERT_NE(first, drawn.end());
  EXPECT_EQ(*first, "TEXT 306,996 a0 1");  // 318 - 12, 988 + 8
}
