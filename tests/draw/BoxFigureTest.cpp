// The box cross-section on a device context through the recording device context, and the
// fitted frame of a figure area.  The section is the one of BoxFigureDxfTest (scale 0.25
// pixels per mm, frame (100, 100) - (R, 881)), here with y downward as computed: inner faces
// yT = 225, yB = 725, xL = 225; haunch ends at y 287 and 694.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFigureTestSupport.h"
#include "draw/BoxFigure.h"
#include "draw/FigureFontsDC.h"
#include "platform/core/RecordingDC.h"

using namespace vek;

namespace {

constexpr double kScale = test::kBoxScale;


std::vector<std::string> WithPrefix(const RecordingDC& dc, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& e : dc.Entries())
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}

}  // namespace

// Grey outline pen (0x04), light-grey fill (0x01), the cavity with the caller's brush, then
// the axes: top (100 + 225) / 2 = 162, bottom (725 + 881) / 2 = 803, left 162, right
// (975 + 1100) / 2 = 1037.
TEST(BoxFigure, OneCellFilledSectionAndAxes) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  CBoxFigure figure;
  figure.SetUp(100, 100, 1100, 881, 1, kScale, dims.data());
  RecordingDC dc;
  figure.Draw(dc, 0, 0x35);
  const std::vector<std::string> expected = {
      "SelectPen(Solid,1,0xa0a0a0)",
      "SelectBrush(Solid,0xc0c0c0)",
      "Polygon(100,100 100,881 1100,881 1100,100)",
      "SelectBrush(Solid,0xffffff)",
      "Polygon(318,225 225,287 225,694 287,725 913,725 975,694 975,287 882,225)",
      "SelectPen(Solid,1,0x000000)",
      "MoveTo(162,162)", "LineTo(1037,162)",
      "MoveTo(162,803)", "LineTo(1037,803)",
      "MoveTo(162,162)", "LineTo(162,803)",
      "MoveTo(1037,162)", "LineTo(1037,803)"};
  EXPECT_EQ(dc.Entries(), expected);
  EXPECT_EQ(figure.GetAxisX(1), 1037);
  EXPECT_EQ(figure.GetSlabAxisY(1), 803);
  EXPECT_EQ(figure.GetNodePoint(3), (Point{1037, 803}));
}

// The cavities of two and three cells (points worked out in BoxFigureDxfTest, y not turned)
// and their walls: middle wall axes 787 (two cells), 537 and 1006 (three cells).
TEST(BoxFigure, TwoAndThreeCellCavitiesAndWallAxes) {
  {
    const std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
    CBoxFigure figure;
    figure.SetUp(100, 100, 1350, 881, 2, kScale, dims.data());
    RecordingDC dc;
    figure.Draw(dc, 0, 0x30);
    const std::vector<std::string> polygons = {
        "Polygon(100,100 100,881 1350,881 1350,100)",
        "Polygon(318,225 225,287 225,694 287,725 663,725 725,694 725,287 694,225)",
        "Polygon(881,225 850,287 850,694 912,725 1163,725 1225,694 1225,287 1132,225)"};
    EXPECT_EQ(WithPrefix(dc, "Polygon("), polygons);
    EXPECT_EQ(figure.GetAxisX(2), 787);
    EXPECT_EQ(dc.Count("MoveTo("), 5);  // two slab axes and three walls
    EXPECT_EQ(dc.Entries().back(), "LineTo(787,803)");
  }
  {
    const std::vector<double> dims = test::BoxDims(1.0, 1.5, 1.0, 0.5, 0.25);
    CBoxFigure figure;
    figure.SetUp(100, 100, 1412, 881, 3, kScale, dims.data());
    RecordingDC dc;
    figure.Draw(dc, 0, 0x10);
    const std::vector<std::string> polygons = {
        "Polygon(100,100 100,881 1412,881 1412,100)",
        "Polygon(318,225 225,287 225,694 287,725 413,725 475,694 475,287 444,225)",
        "Polygon(631,225 600,287 600,694 662,725 913,725 975,694 975,287 944,225)",
        "Polygon(1068,225 1037,287 1037,694 1099,725 1225,725 1287,694 1287,287 1194,225)"};
    EXPECT_EQ(WithPrefix(dc, "Polygon("), polygons);
    EXPECT_EQ(figure.GetAxisX(2), 537);
    EXPECT_EQ(figure.GetAxisX(3), 1006);
    EXPECT_EQ(figure.GetAxisX(1), 1349);
  }
}

TEST(BoxFigure, ScaleZeroPutsEveryCavityPointOnTheLeftEdge) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  CBoxFigure figure;
  figure.SetUp(10, 20, 300, 200, 1, 0.0, dims.data());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(figure.GetCavityPoint(i).x, 10) << i;
    EXPECT_TRUE(figure.GetCavityPoint(i).y == 20 || figure.GetCavityPoint(i).y == 200) << i;
  }
}

// Dash 10, gap 5, dash 3, gap 5 over 0 .. 30: dashes 0-10, 15-18; the walk stops at 23
// after a gap (23 + 10 >= 30), so 23-30 is drawn as well.
TEST(BoxFigure, DashedLineWalksThePattern) {
  const int pattern[4] = {10, 5, 3, 5};
  RecordingDC dc;
  CBoxFigure::DrawDashedLine(dc, 30, 7, 0, 7, pattern, 4);
  const std::vector<std::string> expected = {"MoveTo(0,7)",  "LineTo(10,7)", "MoveTo(15,7)",
                                             "LineTo(18,7)", "MoveTo(23,7)", "LineTo(30,7)"};
  EXPECT_EQ(dc.Entries(), expected);
  dc.Clear();
  CBoxFigure::DrawDashedLine(dc, 0, 0, 30, 40, pattern, 4);  // oblique: nothing
  EXPECT_TRUE(dc.Entries().empty());
  // Zero lengths in the pattern never stall the walk.
  const int zeros[2] = {0, 0};
  CBoxFigure::DrawDashedLine(dc, 5, 0, 5, 4, zeros, 2);
  EXPECT_FALSE(dc.Entries().empty());
}

// Dashed axes: with unit 0 the fixed pattern 10, 5, 3, 5; with unit 1 (0.1 mm = 1 pixel)
// 30, 15, 10, 15.  The top axis starts at (162, 162).
TEST(BoxFigure, DashedAxesTakeTheirPatternFromTheUnit) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  CBoxFigure figure;
  figure.SetUp(100, 100, 1100, 881, 1, kScale, dims.data());
  RecordingDC dc;
  figure.Draw(dc, 0, 0x120);
  std::vector<std::string> first(dc.Entries().begin(), dc.Entries().begin() + 4);
  EXPECT_EQ(first, (std::vector<std::string>{"MoveTo(162,162)", "LineTo(172,162)", "MoveTo(177,162)",
                                             "LineTo(180,162)"}));
  dc.Clear();
  figure.Draw(dc, 1, 0x120);
  first.assign(dc.Entries().begin(), dc.Entries().begin() + 4);
  EXPECT_EQ(first, (std::vector<std::string>{"MoveTo(162,162)", "LineTo(192,162)", "MoveTo(207,162)",
                                             "LineTo(217,162)"}));
}

// At 96 pixels per inch: 3 mm = 11, 5 mm = 18, 18 mm = 68, 30 mm = 113, 33 mm = 124, 35 mm
// = 132 pixels (mm x 960 / 254, truncated).
TEST(BoxFigure, FittedFrameOfAFigureArea) {
  CFigureFonts fonts;
  RecordingDC dc;
  ASSERT_EQ(CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4), 1);
  CFigureCanvas canvas(fonts);

  // Height governs.  Box 5.0 m wide (0.5 + 4.0 + 0.5) and 4.0 m high (0.5 + 3.0 + 0.5).
  // Area 600 x 381: inner (11, 18) - (487, 268), 476 x 250.  Scales 476 / 5000 = 0.0952 and
  // 250 / 4000 = 0.0625: the frame is trunc(5000 x 0.0625) = 312 x 250, then moved right
  // by (600 - 312 - 124) / 2 = 82.
  std::vector<double> dims(18, 0.0);
  dims[0] = 0.5, dims[1] = 3.0, dims[2] = 0.5, dims[3] = 4.0, dims[6] = 0.5, dims[7] = 0.5;
  FigureFrameFit fit = LayOutBoxFigure(canvas, {0, 0, 600, 381}, dims.data(), nullptr, 1);
  EXPECT_DOUBLE_EQ(fit.scale, 0.0625);
  EXPECT_EQ(fit.frame, (Rect{93, 18, 405, 268}));

  // Width governs.  Box 4.0 m wide (cell 3.0) and 2.0 m high (inner height 1.0).  Area
  // 374 x 600: inner 250 x 469; scales 250 / 4000 = 0.0625 and 469 / 2000: the frame is
  // 250 x 125 at (11, 18); centred, it moves down by (600 - 125 - 132) / 2 = 171.
  dims[1] = 1.0, dims[3] = 3.0;
  fit = LayOutBoxFigure(canvas, {0, 0, 374, 600}, dims.data(), nullptr, 1);
  EXPECT_DOUBLE_EQ(fit.scale, 0.0625);
  EXPECT_EQ(fit.frame, (Rect{11, 189, 261, 314}));
  fit = LayOutBoxFigure(canvas, {0, 0, 374, 600}, dims.data(), nullptr, 0);
  EXPECT_EQ(fit.frame, (Rect{11, 18, 261, 143}));

  // A left approach slab of 1.0 m widens the content to 5000 mm and the left margin to
  // 18 mm: inner (68, 18) - (374 - 113 = 261, 487), 193 wide; trunc(5000 x 193 / 5000) = 193.
  const double approach[10] = {1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  fit = LayOutBoxFigure(canvas, {0, 0, 374, 600}, dims.data(), approach, 0);
  EXPECT_EQ(fit.frame.left, 68);
  EXPECT_EQ(fit.frame.right, 261);

  // A frame narrower than the content (room kept for a trench): content 8000 x 4000 mm in
  // inner 1000 x 600 of an area 1500 wide; scales 0.125 and 0.15, so the width governs and
  // the frame, 5000 mm of box, is trunc(5000 x 0.125) = 625 wide and stays in place.
  fit = FitFigureFrame({0, 0, 1500, 1100}, {280, 300, 1280, 900}, 8000, 4000, 480, 0, 0, 5000, 4000);
  EXPECT_DOUBLE_EQ(fit.scale, 0.125);
  EXPECT_EQ(fit.frame, (Rect{280, 300, 905, 800}));

  // No content: scale 0 and an empty frame, no division by zero.
  fit = FitFigureFrame({0, 0, 100, 100}, {10, 10, 90, 90}, 0, 0, 0, 0, 0);
  EXPECT_EQ(fit.scale, 0);
  EXPECT_EQ(fit.frame.Width(), 0);
}

// Shear positions of a one-cell box with sets 1 and 2: four members with four rings each,
// numbers 1 .. 16, background transparent meanwhile.
TEST(BoxFigure, ShearPositionsDrawRingsAndNumbers) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  CFigureFonts fonts;
  RecordingDC dc;
  ASSERT_EQ(CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4), 1);
  CFigureCanvas canvas(fonts);
  CBoxShearPosFigure figure;
  figure.SetUp(100, 100, 1100, 881, 1, kScale, dims.data());
  figure.DrawPositions(dc, canvas, 0, 0x3000000);
  EXPECT_EQ(dc.Count("Ellipse("), 16);
  EXPECT_EQ(dc.Entries().front(), "BackgroundMode(Transparent)");
  EXPECT_EQ(dc.Entries().back(), "BackgroundMode(Opaque)");
  // The first ring around the top-left node (162, 162), radii 1 mm = 3 pixels.
  EXPECT_EQ(WithPrefix(dc, "Ellipse(").front(), "Ellipse(159,159,165,165)");
  // Leaders in a 0.4 mm pen, at least 2 pixels (0.4 mm = 1 pixel at 96 per inch).
  EXPECT_EQ(dc.Count("SelectPen(Solid,2,0x000000)"), 16);
  std::vector<std::string> texts = WithPrefix(dc, "TextOut(");
  ASSERT_EQ(texts.size(), 16u);
  EXPECT_NE(texts.back().find(",16)"), std::string::npos);

  dc.Clear();
  figure.DrawPositions(dc, canvas, 0, 0x10);  // no position set: the section only
  EXPECT_EQ(dc.Count("Ellipse("), 0);
  EXPECT_EQ(dc.Count("BackgroundMode("), 0);
}

// Anchorage: mark size trunc(0.5 x 400 x 0.25) = 50; a length of 2000 mm gives 500 pixels.
TEST(BoxFigure, AnchorLengthsAndBars) {
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  double lengths[16] = {};
  int used[16] = {};
  lengths[0] = 2000, used[0] = 1;  // top slab, from the left wall
  lengths[1] = 1000, used[1] = 1;  // top slab, ending at the right wall
  lengths[6] = 800, used[6] = 0;   // not used: absent
  CBoxAnchorFigure figure;
  figure.SetUpAnchor(100, 100, 1100, 881, 1, kScale, dims.data(), lengths, used);
  EXPECT_EQ(figure.GetMarkSize(), 50);
  EXPECT_EQ(figure.GetAnchorLength(0), 500);
  EXPECT_EQ(figure.GetAnchorLength(6), -1);
  EXPECT_EQ(figure.GetAnchorCoord(0), 162);
  EXPECT_EQ(figure.GetAnchorCoord(1), 1037 - 250);

  RecordingDC dc;
  figure.Draw(dc, 0, 0x10000000);
  EXPECT_EQ(dc.Entries().front(), "SelectPen(Solid,1,0xff0000)");  // blue
  EXPECT_EQ(dc.Count("Arc("), 4);
  // Top bars at 162 - 50 = 112; the left wall has no length: one bar over the full height at
  // 162 - 50 = 112 between the slab axes.
  const std::vector<std::string>& e = dc.Entries();
  auto has = [&](const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
      if (e[i] == a && e[i + 1] == b) return true;
    return false;
  };
  EXPECT_TRUE(has("MoveTo(162,112)", "LineTo(662,112)"));
  EXPECT_TRUE(has("MoveTo(787,112)", "LineTo(1037,112)"));
  EXPECT_TRUE(has("MoveTo(112,162)", "LineTo(112,803)"));
  // The bottom slab has no lengths: bar 10 runs on to bar 11, both at the wall axes.
  EXPECT_TRUE(has("MoveTo(162,853)", "LineTo(1037,853)"));
}
