// The check-position and anchorage figures through the recording device context at 96
// pixels per inch: trunc(96 x mm x 10 / 254) gives 1 mm = 3, 5 mm = 18, 10 mm = 37, 15 mm =
// 56, 20 mm = 75, 30 mm = 113 pixels.
//
// The anchorage dimensions are checked on the sections of BoxFigureTest (scale 0.25 pixels
// per mm, frame from (100, 100), 0.5 m slabs and walls): wall axes x 162 (left) and 1037
// (right, one cell), middle walls 787 (two cells), 537 and 1006 (three cells); slab axes y 162
// and 803; mark size trunc(0.5 m x 400 x 0.25) = 50, so the top bars lie at y 112, the bottom
// bars at 853, the left wall's bars at x 112 and the right wall's at 1087.  A length of L mm
// is trunc(L / 4) pixels.
#include "draw/CheckPosFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BoxFigureTestSupport.h"
#include "draw/FigureFontsDC.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResultFlags.h"
#include "platform/core/RecordingDC.h"
#include "draw/ScreenLabelCheck.h"

using namespace vek;

namespace {

constexpr int kOffset = 37;  // 10 mm: the dimension line beyond the bars
constexpr int kGap = 3;      // 1 mm: extension-line gap and overshoot

class CheckPosFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCells_ = DesignCond.CellCount;
    savedStyle_ = ResultFlags.FigureStyleFlag;
    std::memcpy(savedOn_, AnchorCond.AnchorOn, sizeof savedOn_);
    for (int& on : AnchorCond.AnchorOn) on = 1;
    ResultFlags.FigureStyleFlag = 0;
    CreateFigureFonts(fonts_, dc_, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  }
  void TearDown() override {
    DesignCond.CellCount = savedCells_;
    ResultFlags.FigureStyleFlag = savedStyle_;
    std::memcpy(AnchorCond.AnchorOn, savedOn_, sizeof savedOn_);
  }

  RecordingDC dc_;
  CFigureFonts fonts_;
  CFigureCanvas canvas_{fonts_};

 private:
  int savedCells_ = 1;
  int savedStyle_ = 0;
  int savedOn_[sizeof AnchorCond.AnchorOn / sizeof(int)] = {};
};

// 20 lengths, all absent (the dialogs pass -10 for a bar that runs through).
std::vector<double> NoLengths() { return std::vector<double>(kAnchorLengthCount, -10.0); }

// The anchorage figure of a test section, lengths in mm; bars 0 at an end without outer bars.
CBoxAnchorFigure AnchorFigure(int cells, const std::vector<double>& lengths, const int* bars = nullptr) {
  struct Section {
    std::vector<double> dims;
    int right;
  };
  const Section sections[3] = {{test::BoxDims(3.0, 0, 0, 0, 0), 1100},
                               {test::BoxDims(2.0, 1.5, 0, 0.5, 0), 1350},
                               {test::BoxDims(1.0, 1.5, 1.0, 0.5, 0.25), 1412}};
  const Section& s = sections[cells - 1];
  int used[CBoxAnchorFigure::kPositionCount];
  std::fill(used, used + CBoxAnchorFigure::kPositionCount, 1);
  CBoxAnchorFigure figure;
  figure.SetUpAnchor(100, 100, s.right, 881, cells, test::kBoxScale, s.dims.data(), lengths.data(), used, bars);
  return figure;
}

// What the canvas records for the expected dimensions, in order.
struct Expected {
  explicit Expected(CFigureCanvas& c) : canvas(c) { canvas.ForgetDrawn(); }
  CFigureCanvas& canvas;
  RecordingDC dc;
  void Single(int flags, const char* text, Point a, Point b) {
    canvas.DrawDimension(dc, flags, kOffset, kGap, kGap, text, a, b, {0, 0}, 1);
  }
  void Chain(int flags, const char* t1, const char* t2, Point a, Point b, Point c) {
    const char* const texts[2] = {t1, t2};
    const Point points[3] = {a, b, c};
    canvas.DrawDimensionChain(dc, flags, kOffset, kGap, kGap, texts, points, 3, {0, 0});
  }
};

int CountPrefix(const std::vector<std::string>& entries, const std::string& prefix) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

}  // namespace

// One cell: single dimensions at both ends of both slabs and both ends of both walls, texts
// the lengths in whole millimetres (1234.5 rounds up), the end marks by the figure style.  A
// length at a middle-wall position means nothing to a one-cell box.
TEST_F(CheckPosFigures, OneCellDimensionsEveryCutOffBarWithTheFigureStylesEnds) {
  DesignCond.CellCount = 1;
  std::vector<double> len = NoLengths();
  len[0] = 1234.5, len[1] = 800, len[2] = 400, len[10] = 600, len[11] = 400;
  len[6] = 1200, len[7] = 1000, len[8] = 800, len[9] = 400;
  const CBoxAnchorFigure figure = AnchorFigure(1, len);
  for (const auto& [style, ends] : {std::pair{0, 0x20000}, std::pair{1, 0x10000}}) {
    ResultFlags.FigureStyleFlag = style;
    RecordingDC dc;
    canvas_.ForgetDrawn();  // the fixture's canvas serves several paintings
    DrawAnchorDimensions(dc, canvas_, figure, len.data());
    Expected e(canvas_);
    e.Single(ends | 0x10, "1235", {162, 112}, {162 + 308, 112});
    e.Single(ends | 0x10, "800", {1037 - 200, 112}, {1037, 112});
    e.Single(ends | 0x1010, "600", {162, 853}, {162 + 150, 853});
    e.Single(ends | 0x1010, "400", {1037 - 100, 853}, {1037, 853});
    e.Single(ends | 0x2010, "1200", {112, 162}, {112, 162 + 300});
    e.Single(ends | 0x2010, "1000", {112, 803 - 250}, {112, 803});
    e.Single(ends | 0x4010, "800", {1087, 162}, {1087, 162 + 200});
    e.Single(ends | 0x4010, "400", {1087, 803 - 100}, {1087, 803});
    EXPECT_EQ(dc.Entries(), e.dc.Entries()) << "style " << style;
    // Blocks are filled quadrilaterals, two a dimension; open arrows have none.
    EXPECT_EQ(CountPrefix(dc.Entries(), "Polygon("), style == 1 ? 16 : 0) << "style " << style;
  }
}

// Two and three cells: over a middle wall a chain of two where both bars are cut off, a
// single dimension where one is, nothing where neither; top pair, then its bottom pair.
// A wall whose top length is absent gets no dimension even with its bottom one present; a
// wall with its top length gets no dimension for an absent bottom one (no "-10" is drawn).
TEST_F(CheckPosFigures, MiddleWallsGetChainsOrSinglesAndWallsFollowTheirTopBar) {
  struct Case {
    int cells;
    std::vector<std::pair<int, double>> lengths;
  };
  const Case cases[] = {
      {2, {{2, 800}, {3, 600}, {12, 400}, {6, 1200}, {9, 400}}},
      {3, {{2, 400}, {12, 800}, {13, 600}, {4, 1000}, {5, 200}, {15, 400}, {7, 1000}}},
  };
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    std::vector<double> len = NoLengths();
    for (const auto& [i, mm] : c.lengths) len[i] = mm;
    const CBoxAnchorFigure figure = AnchorFigure(c.cells, len);
    RecordingDC dc;
    canvas_.ForgetDrawn();  // the fixture's canvas serves several paintings
    DrawAnchorDimensions(dc, canvas_, figure, len.data());
    Expected e(canvas_);
    if (c.cells == 2) {
      e.Chain(0x20010, "800", "600", {787 - 200, 112}, {787, 112}, {787 + 150, 112});
      e.Single(0x21010, "400", {787 - 100, 853}, {787, 853});
      e.Single(0x22010, "1200", {112, 162}, {112, 162 + 300});
    } else {
      e.Single(0x20010, "400", {537 - 100, 112}, {537, 112});
      e.Chain(0x21010, "800", "600", {537 - 200, 853}, {537, 853}, {537 + 150, 853});
      e.Chain(0x20010, "1000", "200", {1006 - 250, 112}, {1006, 112}, {1006 + 50, 112});
      e.Single(0x21010, "400", {1006, 853}, {1006 + 100, 853});
    }
    EXPECT_EQ(dc.Entries(), e.dc.Entries()) << c.cells << " cells";
    for (const std::string& text : test::DrawnTexts(dc)) EXPECT_NE(text, "-10");
  }
}

// A member end without outer bars draws no bar and no dimension, whatever length it holds, and
// a corner where neither member has outer bars no bend.  One cell: the top slab's right end (665 mm of its own would run 1037 - 166 .. 1037) and the
// right wall's top have no bars: the top bar 0 runs its 2000 mm (500 pixels), the right wall
// shows its bottom bar of 800 mm (200 pixels) alone, with no bar over its height.  The left
// wall has no bar at the bottom: its top bar, not cut off, runs over the height.  The bottom
// slab has no bar at its left end: bar 11, not cut off, runs from the left wall's axis to its
// corner.
TEST_F(CheckPosFigures, AnEndWithoutOuterBarsDrawsNoBarAndNoDimension) {
  DesignCond.CellCount = 1;
  std::vector<double> len = NoLengths();
  len[0] = 2000, len[1] = 665, len[8] = 665, len[9] = 800;
  int bars[CBoxAnchorFigure::kPositionCount];
  std::fill(bars, bars + CBoxAnchorFigure::kPositionCount, 1);
  bars[1] = bars[8] = bars[7] = bars[10] = 0;
  CBoxAnchorFigure figure = AnchorFigure(1, len, bars);
  EXPECT_EQ(figure.GetAnchorLength(1), kAnchorNoBar);
  EXPECT_EQ(figure.GetAnchorCoord(1), 1037);  // no length moves the coordinate
  RecordingDC dc;
  figure.Draw(dc, 0, 0);
  // The bends at the corners: none at the top right and the bottom left, where neither member
  // has outer bars (the arcs about the nodes (1037, 162) and (162, 803), radius 50).
  std::vector<std::string> arcs;
  for (const std::string& e : dc.Entries())
    if (e.rfind("Arc(", 0) == 0) arcs.push_back(e);
  ASSERT_EQ(arcs.size(), 2u);
  for (const std::string& a : arcs) {
    EXPECT_EQ(a.find("Arc(987,112,"), std::string::npos) << a;
    EXPECT_EQ(a.find("Arc(112,753,"), std::string::npos) << a;
  }
  std::vector<std::string> lines;
  const std::vector<std::string>& e = dc.Entries();
  for (std::size_t i = 0; i + 1 < e.size(); ++i)
    if (e[i].rfind("MoveTo(", 0) == 0 && e[i + 1].rfind("LineTo(", 0) == 0) lines.push_back(e[i] + e[i + 1]);
  EXPECT_EQ(lines, (std::vector<std::string>{"MoveTo(162,112)LineTo(662,112)", "MoveTo(162,853)LineTo(1037,853)",
                                             "MoveTo(112,162)LineTo(112,803)", "MoveTo(1087,603)LineTo(1087,803)"}));
  RecordingDC dims;
  canvas_.ForgetDrawn();
  DrawAnchorDimensions(dims, canvas_, figure, len.data());
  Expected x(canvas_);
  x.Single(0x20010, "2000", {162, 112}, {162 + 500, 112});
  x.Single(0x24010, "800", {1087, 803 - 200}, {1087, 803});
  EXPECT_EQ(dims.Entries(), x.dc.Entries());
}

// The fit: margins 15 mm (5 mm beside a wall without dimension, position 6 or 8 negative),
// the box to scale, and the spare height going half above the frame when centred.  Boxes of
// 4.0 x 3.0 m so that the scales come out at 0.125 pixels per mm.
TEST_F(CheckPosFigures, AnchorFitKeepsTheFigureInsideItsMargins) {
  std::vector<double> dims(18, 0.0);
  dims[0] = 0.5, dims[1] = 2.0, dims[2] = 0.5, dims[3] = 3.0, dims[6] = 0.5, dims[7] = 0.5;
  struct Case {
    Rect rect;
    double left, right;  // lengths[6], lengths[8]
    int centre;
    Rect frame;
    int result;
  };
  const Case cases[] = {
      // Height limits: inner (28, 76)-(754, 451) is 375 high, 3000 x 0.125; the 500-pixel
      // frame moves right by (800 - 500 - 75) / 2 = 112.
      {{10, 20, 810, 507}, -10, 100, 1, {140, 76, 640, 451}, 0},
      // Width limits: inner (66, 76)-(566, 964) is 500 wide; the frame is 375 high and the
      // spare 1000 - 375 - 113 = 512.
      {{10, 20, 622, 1020}, 100, 100, 1, {66, 76 + 256, 566, 451 + 256}, 256},
      {{10, 20, 622, 1020}, 100, 100, 0, {66, 76, 566, 451}, 512},
  };
  for (const Case& c : cases) {
    std::vector<double> len = NoLengths();
    len[6] = c.left, len[8] = c.right;
    Rect frame;
    double scale = 0;
    const int result = FitAnchorFigure(canvas_, c.rect, frame, scale, dims.data(), len.data(), c.centre);
    EXPECT_DOUBLE_EQ(scale, 0.125);
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(result, c.result);
    const int leftMargin = c.left < 0 ? 18 : 56, rightMargin = c.right < 0 ? 18 : 56;
    EXPECT_GE(frame.left, c.rect.left + leftMargin);
    EXPECT_LE(frame.right, c.rect.right - rightMargin);
    EXPECT_GE(frame.top, c.rect.top + 56);
    EXPECT_LE(frame.bottom, c.rect.bottom - 56);
  }
}

// The schematic cell size: 30 mm while the rectangle is higher than s + 30 mm and wider
// than the cells plus 30 mm, else down in steps of 2 mm, never below 10 mm.  Two cells need
// 2s + 35 mm across: 95 mm = 359 pixels at s = 30.
TEST_F(CheckPosFigures, SchematicCellShrinksInStepsDownToTenMillimetres) {
  DesignCond.CellCount = 2;
  struct Case {
    int width, height;
    int cell;
  };
  // 60 mm = 226 pixels, 58 mm = 219 (height); 95 mm = 359, 91 mm = 343 (width).
  const Case cases[] = {{400, 227, 30}, {400, 226, 28}, {400, 219, 26}, {360, 300, 30},
                        {359, 300, 28}, {344, 300, 28}, {343, 300, 26}, {40, 40, 10}};
  for (const Case& c : cases) {
    std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
    Rect frame;
    double scale = 0;
    FitSchematicBox(canvas_, {0, 0, c.width, c.height}, frame, scale, dims.data());
    EXPECT_EQ(dims[1], c.cell) << c.width << " x " << c.height;
    EXPECT_EQ(dims[3], c.cell);
    EXPECT_EQ(dims[4], c.cell);
  }
}

// The schematic box: members 5, cells 30, a removed third cell cleared, haunches of 5 only
// where the real box has them (here the outer top corners only).  Centred: 75 x 40 mm is
// 283 x 151 pixels in 400 x 300, so it starts at (58, 74); the width sets the scale.
TEST_F(CheckPosFigures, SchematicBoxHasUniformMembersAndCentres) {
  DesignCond.CellCount = 2;
  std::vector<double> dims = test::BoxDims(2.0, 1.5, 2.5, 0.5, 0.4);
  for (int i = 12; i < 18; ++i) dims[i] = 0;
  Rect frame;
  double scale = 0;
  FitSchematicBox(canvas_, {0, 0, 400, 300}, frame, scale, dims.data());
  const std::vector<double> expected = {5, 30, 5, 30, 30, 0, 5, 5, 5, 0, 5, 5, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(dims, expected);
  EXPECT_EQ(frame.left, 58);
  EXPECT_EQ(frame.top, 74);
  EXPECT_NEAR(scale, 283.0 / 75000, 1e-12);
  EXPECT_NEAR(frame.right, 58 + 283, 1);
  EXPECT_EQ(frame.bottom, 74 + 150);  // trunc(40000 x 283 / 75000) = 150
}

// Position sets: flags 0 (mode 3) draw the box without numbers; both shear sets are the
// numbers of each set together.
TEST_F(CheckPosFigures, PositionSetsFollowTheFlags) {
  DesignCond.CellCount = 2;
  const std::vector<double> dims = test::BoxDims(2.0, 1.5, 0, 0.5, 0);
  const Rect rect{0, 0, 500, 350};
  auto shear = [&](int flags) {
    RecordingDC dc;
    DrawShearPosFigure(dc, rect, dims.data(), flags);
    EXPECT_GT(dc.Count("Polygon("), 0);  // the section is drawn every time
    return test::DrawnTexts(dc);
  };
  auto bending = [&](int mode) {
    RecordingDC dc;
    DrawBendingPosFigure(dc, rect, dims.data(), mode);
    EXPECT_GT(dc.Count("Polygon("), 0);
    return test::DrawnTexts(dc);
  };
  EXPECT_TRUE(shear(0).empty());
  const size_t first = shear(1).size(), second = shear(2).size();
  EXPECT_GT(first, 0u);
  EXPECT_GT(second, 0u);
  EXPECT_EQ(shear(3).size(), first + second);
  EXPECT_EQ(shear(3).front(), "1");
  for (int mode : {0, 1, 2}) EXPECT_FALSE(bending(mode).empty()) << mode;
  EXPECT_TRUE(bending(3).empty());
}

// The check-position windows of one to three cells and every position set: no number over
// another or over a line (a member axis, a face, a leader of another position).
TEST_F(CheckPosFigures, PositionNumbersStandClear) {
  const std::vector<double> dims[3] = {test::BoxDims(2.0, 0, 0, 0, 0), test::BoxDims(2.0, 1.5, 0, 0.5, 0),
                                       test::BoxDims(2.0, 1.5, 1.8, 0.5, 0.4)};
  for (int cells = 1; cells <= 3; ++cells) {
    DesignCond.CellCount = cells;
    for (const Rect& rect : {Rect{0, 0, 500, 350}, Rect{0, 0, 900, 500}}) {
      for (int flags : {1, 2, 3}) {
        RecordingDC dc;
        DrawShearPosFigure(dc, rect, dims[cells - 1].data(), flags);
        for (const std::string& f : test::CheckScreenLabels(dc))
          ADD_FAILURE() << "shear " << flags << ", " << cells << " cells, " << rect.right << ": " << f;
      }
      for (int mode : {0, 1, 2}) {
        RecordingDC dc;
        DrawBendingPosFigure(dc, rect, dims[cells - 1].data(), mode);
        for (const std::string& f : test::CheckScreenLabels(dc))
          ADD_FAILURE() << "bending " << mode << ", " << cells << " cells, " << rect.right << ": " << f;
      }
    }
  }
}

// Every number keeps room from every line and every other number: its text box grown by 2
// pixels at both ends and 1 pixel at top and foot is entered by no line and overlaps no other
// number's grown box -- one to three cells, with and without haunches, every position set, at
// the window's size and a wide one.  (Crowded middle walls put numbers right against the
// leaders of their neighbours: "29" between the leaders of 3 and 4, "35" on its own tick.)
TEST_F(CheckPosFigures, PositionNumbersKeepRoomFromLinesAndEachOther) {
  constexpr int kAlong = 2, kAcross = 1;
  auto findings = [&](const RecordingDC& dc) {
    const test::ScreenDrawing drawing = test::ReadScreenDrawing(dc);
    std::vector<std::string> out;
    auto grown = [&](const test::ScreenText& t) {
      return test::ScreenText{t.text, t.x0 - kAlong, t.y0 - kAcross, t.x1 + kAlong, t.y1 + kAcross, t.vertical};
    };
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
      const test::ScreenText a = grown(drawing.texts[i]);
      for (std::size_t j = i + 1; j < drawing.texts.size(); ++j) {
        const test::ScreenText b = grown(drawing.texts[j]);
        if (std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0))
          out.push_back(a.text + " touches " + b.text);
      }
      for (const test::ScreenLine& l : drawing.lines)
        if (test::ScreenSegmentEntersBox(l, a.x0, a.y0, a.x1, a.y1)) {
          out.push_back(a.text + " touches the line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                        std::to_string(l.x2) + "," + std::to_string(l.y2));
          break;
        }
    }
    return out;
  };
  for (int cells = 1; cells <= 3; ++cells) {
    DesignCond.CellCount = cells;
    for (bool haunches : {true, false}) {
      std::vector<double> dims = test::BoxDims(2.0, cells >= 2 ? 1.5 : 0, cells >= 3 ? 1.8 : 0, cells >= 2 ? 0.5 : 0,
                                               cells >= 3 ? 0.4 : 0);
      if (!haunches) std::fill(dims.begin() + 10, dims.end(), 0.0);
      for (const Rect& rect : {Rect{0, 0, 675, 320}, Rect{0, 0, 900, 500}}) {
        const std::string where = std::to_string(cells) + (haunches ? " cells, haunches, " : " cells, plain, ") +
                                  std::to_string(rect.right) + " wide: ";
        for (int flags : {1, 2, 3}) {
          RecordingDC dc;
          DrawShearPosFigure(dc, rect, dims.data(), flags);
          for (const std::string& f : findings(dc)) ADD_FAILURE() << where << "shear " << flags << ": " << f;
        }
        for (int mode : {0, 1, 2}) {
          RecordingDC dc;
          DrawBendingPosFigure(dc, rect, dims.data(), mode);
          for (const std::string& f : findings(dc)) ADD_FAILURE() << where << "bending " << mode << ": " << f;
        }
      }
    }
  }
}

// No top slab, no figure; a drawing painter gives the device context its pen and font back.
TEST_F(CheckPosFigures, NoBoxDrawsNothingAndPaintersRestoreTheirTools) {
  DesignCond.CellCount = 1;
  std::vector<double> len = NoLengths();
  len[0] = 1000;
  const Rect rect{0, 0, 600, 450};
  std::vector<double> none = test::BoxDims(3.0, 0, 0, 0, 0);
  none[0] = 0;
  std::vector<double> box = test::BoxDims(3.0, 0, 0, 0, 0);
  for (std::vector<double>* dims : {&none, &box}) {
    for (int painter = 0; painter < 3; ++painter) {
      RecordingDC dc;
      const Pen pen{PenStyle::Dash, 3, Rgb(1, 2, 3)};
      Font font;
      font.face = "test";
      font.height = 17;
      dc.SelectPen(pen);
      dc.SelectFont(font);
      dc.Clear();
      if (painter == 0) DrawShearPosFigure(dc, rect, dims->data(), 3);
      if (painter == 1) DrawBendingPosFigure(dc, rect, dims->data(), 0);
      if (painter == 2) DrawAnchorPosFigure(dc, rect, dims->data(), len.data(), 0, 1);
      if (dims == &none) {
        EXPECT_TRUE(dc.Entries().empty()) << painter;
      } else {
        EXPECT_FALSE(dc.Entries().empty()) << painter;
        EXPECT_TRUE(dc.CurrentPen() == pen) << painter;
        EXPECT_TRUE(dc.CurrentFont() == font) << painter;
      }
    }
  }
}

// A rectangle within its margins (56 + 18 pixels across here, position 8 being absent; 112
// down) leaves no room: no bar, no dimension, no crash.
TEST_F(CheckPosFigures, AnchorPainterInARectangleSmallerThanItsMarginsDrawsNoFigure) {
  DesignCond.CellCount = 1;
  std::vector<double> len = NoLengths();
  len[0] = 1000, len[6] = 800;
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  for (const Rect& rect : {Rect{0, 0, 70, 600}, Rect{0, 0, 600, 100}, Rect{0, 0, 112, 112}}) {
    RecordingDC dc;
    DrawAnchorPosFigure(dc, rect, dims.data(), len.data(), 0, 1);
    EXPECT_EQ(dc.Count("LineTo("), 0) << rect.right << " x " << rect.bottom;
    EXPECT_EQ(dc.Count("TextOut("), 0);
  }
}

// The whole anchorage painter: blue bars, the texts of the cut-off positions switched on
// (position 1 is switched off), and the fit's spare as its result (a 4.0 x 3.125 m box in
// 612 x 1000 less 15 mm margins, the right one too as position 8 is 0, not negative: 500
// wide, trunc(3125 x 0.125) = 390 high, spare (1000 - 390 - 113) / 2 = 248).
TEST_F(CheckPosFigures, AnchorPainterDrawsTheSwitchedOnLengths) {
  DesignCond.CellCount = 1;
  AnchorCond.AnchorOn[1] = 0;
  std::vector<double> len = NoLengths();
  len[0] = 855, len[1] = 700, len[10] = 602.5, len[6] = 450, len[7] = 380, len[8] = 0;
  const std::vector<double> dims = test::BoxDims(3.0, 0, 0, 0, 0);
  RecordingDC dc;
  EXPECT_EQ(DrawAnchorPosFigure(dc, {0, 0, 612, 1000}, dims.data(), len.data(), 0, 1), 248);
  const std::vector<std::string> texts = {"855", "603", "450", "380"};
  EXPECT_EQ(test::DrawnTexts(dc), texts);
  EXPECT_GT(CountPrefix(dc.Entries(), "SelectPen(Solid,1,0xff0000)"), 0);
  RecordingDC black;
  DrawAnchorPosFigure(black, {0, 0, 612, 1000}, dims.data(), len.data(), 1, 1);
  EXPECT_EQ(CountPrefix(black.Entries(), "SelectPen(Solid,1,0xff0000)"), 0);
}
