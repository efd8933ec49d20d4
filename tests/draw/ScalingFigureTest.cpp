// The box scaling figure: nothing without a top slab, the dimension texts of the section, the
// width taken from the cells the box has (old values of absent cells left out), haunch legs
// only for a haunch with both legs, and the approach slabs' own dimensions.
#include "draw/ScalingFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/BoxFigure.h"
#include "draw/BoxFigureTestSupport.h"
#include "draw/FigureCanvas.h"
#include "draw/FigureFontsDC.h"
#include "draw/ScreenLabelCheck.h"
#include "model/DesignCond.h"
#include "model/SupportRecords.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {
namespace {

int CountOf(const std::vector<std::string>& texts, const std::string& t) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

class ScalingFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignCond.CellCount = 1;
    EarthPressure.PavementThick = EarthPressure.FillThick = 0;
  }
  void TearDown() override { DesignCond.CellCount = 1; }
  RecordingDC Draw(const std::vector<double>& dims, const double* approach = nullptr) {
    RecordingDC dc;
    DrawScalingFigure(dc, 1, 1, 799, 599, dims.data(), approach, 0, 0, 1);
    return dc;
  }
};

TEST_F(ScalingFigureTest, NothingWithoutATopSlab) {
  std::vector<double> dims = BoxDims(4.0, 0, 0, 0, 0);
  dims[0] = 0.0;
  EXPECT_TRUE(Draw(dims).Entries().empty());
  const double approach[10] = {3.0, 0.3, 0.3, 0.2, 0.1, 0, 0, 0, 0, 0};
  EXPECT_TRUE(Draw(dims, approach).Entries().empty());
  RecordingDC dc;
  DrawBoxFigure(dc, 1, 1, 799, 599, nullptr, 0, 0, 1);
  EXPECT_TRUE(dc.Entries().empty());
}

// One cell 4.0 m wide with 0.5 m walls: overall 5000, chain 500 / 4000 / 500; height 3125 =
// 500 + 2000 + 625; the haunch legs 250 / 375 (top) and 125 / 250 (bottom).
TEST_F(ScalingFigureTest, DimensionTextsOfOneCell) {
  const std::vector<std::string> t = DrawnTexts(Draw(BoxDims(4.0, 0, 0, 0, 0)));
  for (const char* text : {"5000", "4000", "3125", "2000", "625", "375"}) EXPECT_EQ(CountOf(t, text), 1) << text;
  EXPECT_EQ(CountOf(t, "500"), 3);  // both walls and the top slab
  EXPECT_EQ(CountOf(t, "250"), 2);  // a leg of each haunch
  EXPECT_EQ(CountOf(t, "125"), 1);
}

// A one-cell box whose record still holds a second and third cell and their middle walls
// draws exactly as the box with those values cleared: same scale, same texts.
TEST_F(ScalingFigureTest, WidthCountsOnlyTheCellsOfTheBox) {
  const std::vector<double> clean = BoxDims(4.0, 0, 0, 0, 0);
  const std::vector<double> stale = BoxDims(4.0, 3.0, 2.5, 0.4, 0.35);
  EXPECT_EQ(Draw(stale).Entries(), Draw(clean).Entries());
  DesignCond.CellCount = 2;
  const std::vector<std::string> two = DrawnTexts(Draw(BoxDims(4.0, 3.0, 2.5, 0.4, 0.35)));
  EXPECT_EQ(CountOf(two, "8400"), 1);  // 0.5 + 4.0 + 0.4 + 3.0 + 0.5
  EXPECT_EQ(CountOf(two, "2500"), 0);
}

// A haunch type with one leg zero gets no dimension: without the top legs' 250 / 375.
TEST_F(ScalingFigureTest, HaunchWithOneLegHasNoDimension) {
  std::vector<double> dims = BoxDims(4.0, 0, 0, 0, 0);
  dims[11] = 0.0;
  const std::vector<std::string> t = DrawnTexts(Draw(dims));
  EXPECT_EQ(CountOf(t, "375"), 0);
  EXPECT_EQ(CountOf(t, "250"), 1);  // the bottom haunch's leg only
}

// A right slab alone (left length exactly 0) takes the approach figure: the slab length,
// its thickness, the corbel face and underside heights and its projection are dimensioned.
TEST_F(ScalingFigureTest, ApproachSlabDimensions) {
  const double approach[10] = {0, 0, 0, 0, 0, 3.2, 0.35, 0.4, 0.3, 0.15};
  const std::vector<std::string> t = DrawnTexts(Draw(BoxDims(4.0, 0, 0, 0, 0), approach));
  for (const char* text : {"3200", "350", "400", "300", "150", "5000"}) EXPECT_GE(CountOf(t, text), 1) << text;
}

// The scaling window of one to three cells, with and without approach slabs, at the size of
// the window and at a narrow one: no dimension text stands on another text or on a line
// (its own extension lines, the box, a slab).
TEST_F(ScalingFigureTest, LabelsStandClear) {
  const double approach[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 5.0, 0.4, 0.4, 0.3, 0.2};
  const std::vector<double> dims[3] = {BoxDims(4.0, 0, 0, 0, 0), BoxDims(4.0, 3.5, 0, 0.4, 0),
                                       BoxDims(4.0, 3.5, 3.0, 0.4, 0.4)};
  for (int cells = 1; cells <= 3; ++cells) {
    DesignCond.CellCount = cells;
    for (const double* slabs : {static_cast<const double*>(nullptr), approach}) {
      for (int width : {1300, 800}) {
        RecordingDC dc;
        DrawScalingFigure(dc, 1, 1, width, 650, dims[cells - 1].data(), slabs, 0, 0, 1);
        for (const std::string& f : CheckScreenLabels(dc))
          ADD_FAILURE() << cells << " cells" << (slabs ? " with slabs" : "") << ", width " << width << ": " << f;
      }
    }
  }
}

// The figure of cells cells as the scaling painter lays it out in the area.
CBoxApproachFigure LaidOutFigure(const Rect& area, const double* dims, const double* approach, int cells) {
  RecordingDC measure;
  CFigureFonts fonts;
  EXPECT_EQ(CreateFigureFonts(fonts, measure, 94, CFigureFonts::kGothicFace, 74, 156, 1.4), 1);
  CFigureCanvas canvas(fonts);
  const FigureFrameFit fit = LayOutBoxFigure(canvas, area, dims, approach, 1);
  CBoxApproachFigure f;
  f.SetUpApproach(fit.frame.left, fit.frame.top, fit.frame.right, fit.frame.bottom, cells, fit.scale, dims, approach);
  return f;
}

// One interval of a dimension chain: its text and where it runs along the chain's line.
struct Interval {
  std::string text;
  int from, to;
};

// The interval of the line nearest to a text's middle (along the line) holds that text:
// the text stands by its own interval, not beside a neighbour's.
void ExpectTextsByTheirIntervals(const std::vector<ScreenText>& texts, bool vertical, const std::vector<Interval>& line,
                                 int acrossFrom, int acrossTo) {
  for (const ScreenText& t : texts) {
    if (t.vertical != vertical) continue;
    const int middle = vertical ? (t.y0 + t.y1) / 2 : (t.x0 + t.x1) / 2;
    const int across = vertical ? (t.x0 + t.x1) / 2 : (t.y0 + t.y1) / 2;
    if (across < acrossFrom || across > acrossTo) continue;
    bool listed = false;
    int best = 0, bestDistance = 1 << 30;
    for (std::size_t k = 0; k < line.size(); ++k) {
      listed = listed || line[k].text == t.text;
      const int lo = std::min(line[k].from, line[k].to), hi = std::max(line[k].from, line[k].to);
      const int distance = middle < lo ? lo - middle : middle > hi ? middle - hi : 0;
      if (distance < bestDistance) bestDistance = distance, best = static_cast<int>(k);
    }
    if (listed) {
      EXPECT_EQ(line[static_cast<std::size_t>(best)].text, t.text) << t.text << " at " << middle;
    }
  }
}

// Three cells of 3000 between 400 outer and 300 middle walls, with an approach slab on the
// left alone (5000 long, a corbel 400 deep, slab 400 thick, corbel face 300 and underside
// 200), at the size of the scaling window: no two texts run together (the walls' 300 beside
// a cell's 3000 read as "3003000"), and the texts of the width chain below the box and of the
// slab's heights on its left each stand by their own interval.
TEST_F(ScalingFigureTest, NeighbouringTextsStayApartAndByTheirOwnIntervals) {
  DesignCond.CellCount = 3;
  const double dims[18] = {0.5, 2.5, 0.55, 3.0, 3.0, 3.0, 0.4, 0.4, 0.3, 0.3,
                           0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
  const double approach[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 0, 0, 0, 0, 0};
  const Rect area{0, 0, 600, 330};
  RecordingDC dc;
  DrawScalingFigure(dc, area.left, area.top, area.right, area.bottom, dims, approach, 0, 0, 1);
  for (const std::string& f : CheckTextsApart(dc, 3)) ADD_FAILURE() << f;
  for (const std::string& f : CheckScreenLabels(dc)) ADD_FAILURE() << f;

  // The figure as the painter lays it out.
  const CBoxApproachFigure f = LaidOutFigure(area, dims, approach, 3);
  const std::vector<ScreenText> texts = ReadScreenDrawing(dc).texts;
  const Point bottomLeft = f.GetOutlinePoint(1), bottomRight = f.GetOutlinePoint(2);
  std::vector<Interval> width{{"400", bottomLeft.x, f.GetCavityPoint(2).x}};
  for (int c = 0; c < 3; ++c) {
    width.push_back({"3000", f.GetCavityPoint(8 * c + 2).x, f.GetCavityPoint(8 * c + 5).x});
    if (c < 2) width.push_back({"300", f.GetCavityPoint(8 * c + 5).x, f.GetCavityPoint(8 * c + 10).x});
  }
  width.push_back({"400", f.GetCavityPoint(21).x, bottomRight.x});
  ExpectTextsByTheirIntervals(texts, false, width, bottomLeft.y, area.bottom);
  const Point c0 = f.GetSlabCorner(0, 0), c1 = f.GetSlabCorner(1, 0);
  const Point low = f.GetCorbelOutlinePoint(3), under = f.GetCorbelOutlinePoint(4);
  const std::vector<Interval> heights{{"400", c0.y, c1.y}, {"300", c1.y, low.y}, {"200", low.y, under.y}};
  ExpectTextsByTheirIntervals(texts, true, heights, area.left, std::min(c0.x, c1.x));
}

// Two cells of 3000 and 2500 between 450 side walls and a 400 middle wall, with an approach
// slab on the left and without, at narrow and wide sizes of the scaling window: each text of
// the width chain stands over its own interval (the middle wall's 400 too narrow for its
// interval stands below the chain's line, not beside the neighbouring 3000), no text below
// the box touches a line ahead of it (the extension lines of its interval), none runs into
// another, and every text lies inside the window.
TEST_F(ScalingFigureTest, NarrowWallsKeepTheirTextsOverTheirOwnIntervals) {
  DesignCond.CellCount = 2;
  const double dims[18] = {0.4, 2.5, 0.45, 3.0, 2.5, 0.0, 0.45, 0.45, 0.4, 0.0,
                           0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
  const double approach[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 0, 0, 0, 0, 0};
  for (const double* slabs : {static_cast<const double*>(nullptr), approach}) {
    for (int width : {500, 600, 800, 1000}) {
      SCOPED_TRACE(std::string(slabs ? "with the slab, width " : "box alone, width ") + std::to_string(width));
      const Rect area{0, 0, width, 335};
      RecordingDC dc;
      DrawScalingFigure(dc, area.left, area.top, area.right, area.bottom, dims, slabs, 0, 0, 1);
      for (const std::string& f : CheckScreenLabels(dc)) ADD_FAILURE() << f;
      for (const std::string& f : CheckTextsApart(dc, 3)) ADD_FAILURE() << f;
      for (const std::string& f : CheckTextsInside(dc, area.left, area.top, area.right, area.bottom)) ADD_FAILURE() << f;

      const CBoxApproachFigure f = LaidOutFigure(area, dims, slabs, 2);
      const Point bottomLeft = f.GetOutlinePoint(1), bottomRight = f.GetOutlinePoint(2);
      const std::vector<Interval> chain{{"450", bottomLeft.x, f.GetCavityPoint(2).x},
                                        {"3000", f.GetCavityPoint(2).x, f.GetCavityPoint(5).x},
                                        {"400", f.GetCavityPoint(5).x, f.GetCavityPoint(10).x},
                                        {"2500", f.GetCavityPoint(10).x, f.GetCavityPoint(13).x},
                                        {"450", f.GetCavityPoint(13).x, bottomRight.x}};
      const std::vector<ScreenText> texts = ReadScreenDrawing(dc).texts;
      ExpectTextsByTheirIntervals(texts, false, chain, bottomLeft.y, area.bottom);
      for (const std::string& f : CheckTextsKeepRoomAlong(dc, 2, bottomLeft.y)) ADD_FAILURE() << f;
      // The wall's text stands over the wall itself: its middle within the wall's interval.
      for (const ScreenText& t : texts) {
        if (t.text != "400" || t.vertical || t.y0 < bottomLeft.y) continue;
        const int middle = (t.x0 + t.x1) / 2;
        EXPECT_GE(middle, f.GetCavityPoint(5).x);
        EXPECT_LE(middle, f.GetCavityPoint(10).x);
      }
    }
  }
}

// The slab thicknesses of the chain beside the box stand level with their own intervals,
// between the interval's extension lines, wherever they fit there: the bottom slab's text not
// below the box, where the width chains are (one to three cells, the box alone, at the size of
// the scaling window and larger).
TEST_F(ScalingFigureTest, SlabThicknessesStandWithinTheirIntervals) {
  const struct {
    int cells;
    std::vector<double> dims;
  } boxes[] = {
      {1, {0.3, 2.0, 0.3, 2.0, 0, 0, 0.3, 0.3, 0, 0, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0}},
      {2, {0.4, 2.5, 0.5, 3.0, 3.0, 0, 0.4, 0.4, 0.3, 0, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15}},
      {3, {0.45, 2.0, 0.5, 2.5, 2.5, 2.5, 0.45, 0.45, 0.3, 0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}},
  };
  struct Case {
    int cells;
    std::vector<double> dims;
    Rect area;
  };
  // Window heights from the smallest to a large one: the slabs' intervals grow past their
  // texts' lengths, with and without room beside them.
  std::vector<Case> cases;
  for (const auto& b : boxes)
    for (int height = 250; height <= 600; height += 25) cases.push_back({b.cells, b.dims, {0, 0, 900, height}});
  for (const auto& c : cases) {
    DesignCond.CellCount = c.cells;
    SCOPED_TRACE(std::to_string(c.cells) + " cells in " + std::to_string(c.area.right) + " x " +
                 std::to_string(c.area.bottom));
    RecordingDC dc;
    DrawScalingFigure(dc, c.area.left, c.area.top, c.area.right, c.area.bottom, c.dims.data(), nullptr, 0, 0, 1);
    for (const std::string& f : CheckScreenLabels(dc)) ADD_FAILURE() << f;
    const CBoxApproachFigure f = LaidOutFigure(c.area, c.dims.data(), nullptr, c.cells);
    const int last = c.cells - 1;
    const Point top = f.GetOutlinePoint(3), bottom = f.GetOutlinePoint(2);
    const Interval slabs[2] = {{CFigureCanvas::FormatWhole(c.dims[0] * 1000), top.y, f.GetCavityPoint(8 * last + 7).y},
                               {CFigureCanvas::FormatWhole(c.dims[2] * 1000), f.GetCavityPoint(8 * last + 4).y, bottom.y}};
    // The top slab's text is the topmost of its value beside the box, the bottom slab's the
    // lowest of its value.
    const std::vector<ScreenText> texts = ReadScreenDrawing(dc).texts;
    for (int k = 0; k < 2; ++k) {
      const Interval& slab = slabs[k];
      const ScreenText* mine = nullptr;
      for (const ScreenText& t : texts) {
        if (!t.vertical || t.text != slab.text || t.x0 < bottom.x) continue;
        if (!mine || (k == 0 ? t.y0 < mine->y0 : t.y0 > mine->y0)) mine = &t;
      }
      ASSERT_NE(mine, nullptr) << slab.text;
      // A text no longer than its interval stands between the interval's ends.
      if (mine->y1 - mine->y0 > slab.to - slab.from) continue;
      EXPECT_GE(mine->y0, slab.from) << slab.text << (k == 0 ? " top" : " bottom");
      EXPECT_LE(mine->y1, slab.to) << slab.text << (k == 0 ? " top" : " bottom");
    }
  }
}

// The haunch legs of the scaling figure, with approach slabs and without, at the window's
// size, where the legs are a few pixels long: each leg's text stands inside its cell, clear of
// the cell's lines (neither on nor touching a wall), by its own haunch, not down at mid-height.
TEST_F(ScalingFigureTest, HaunchTextsStandByTheirHaunchesClearOfTheWalls) {
  const struct {
    int cells;
    std::vector<double> dims;
  } cases[] = {
      {1, {0.45, 2.5, 0.55, 3.0, 0, 0, 0.45, 0.45, 0, 0, 0.15, 0.15, 0.15, 0.15, 0, 0, 0, 0}},
      {2, {0.4, 2.5, 0.5, 3.0, 3.0, 0, 0.4, 0.4, 0.3, 0, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15}},
  };
  const double slabs[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 5.0, 0.4, 0.4, 0.3, 0.2};
  for (const auto& c : cases) {
    DesignCond.CellCount = c.cells;
    for (const double* approach : {static_cast<const double*>(slabs), static_cast<const double*>(nullptr)})
    for (const Rect& area : {Rect{0, 0, 615, 335}, Rect{0, 0, 800, 420}}) {
      SCOPED_TRACE(std::to_string(c.cells) + " cells" + (approach ? " with slabs" : "") + " in " +
                   std::to_string(area.right) + " x " + std::to_string(area.bottom));
      RecordingDC dc;
      DrawScalingFigure(dc, area.left, area.top, area.right, area.bottom, c.dims.data(), approach, 0, 0, 1);
      const CBoxApproachFigure f = LaidOutFigure(area, c.dims.data(), approach, c.cells);
      const ScreenDrawing drawing = ReadScreenDrawing(dc);
      int seen = 0;
      for (const ScreenText& t : drawing.texts) {
        if (t.text != "150") continue;
        // The cell that holds the text's middle.
        const int mx = (t.x0 + t.x1) / 2, my = (t.y0 + t.y1) / 2;
        int cell = -1;
        Rect cavity{};
        for (int k = 0; k < c.cells && cell < 0; ++k) {
          const Rect r{f.GetCavityPoint(8 * k + 1).x, f.GetCavityPoint(8 * k).y, f.GetCavityPoint(8 * k + 4).x,
                       f.GetCavityPoint(8 * k + 5).y};
          Rect box{r.left, r.top, r.right, r.bottom};
          for (int i = 0; i < 8; ++i) {
            const Point p = f.GetCavityPoint(8 * k + i);
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
          }
          if (mx > box.left && mx < box.right && my > box.top && my < box.bottom) cell = k, cavity = box;
        }
        ASSERT_GE(cell, 0) << "a haunch text outside every cell at " << mx << "," << my;
        ++seen;
        // Inside the cell, a pixel clear of its walls and slabs.
        EXPECT_GT(t.x0, cavity.left) << "touches the left wall";
        EXPECT_LT(t.x1, cavity.right) << "touches the right wall";
        EXPECT_GT(t.y0, cavity.top) << "touches the top slab";
        EXPECT_LT(t.y1, cavity.bottom) << "touches the bottom slab";
        // By its haunch: the cell's top-left haunch (cavity points 0, 1) or its bottom-right
        // one (4, 5) lies within two and a half text lengths of the text.
        auto distance = [&](Point p) {
          const int dx = p.x < t.x0 ? t.x0 - p.x : p.x > t.x1 ? p.x - t.x1 : 0;
          const int dy = p.y < t.y0 ? t.y0 - p.y : p.y > t.y1 ? p.y - t.y1 : 0;
          return std::max(dx, dy);
        };
        int nearest = 1 << 30;
        for (int i : {0, 1, 4, 5}) nearest = std::min(nearest, distance(f.GetCavityPoint(8 * cell + i)));
        const int length = std::max(t.x1 - t.x0, t.y1 - t.y0);
        EXPECT_LE(2 * nearest, 5 * length) << "away from its haunch at " << mx << "," << my;
      }
      EXPECT_EQ(seen, c.cells == 1 ? 4 : 8);
      for (const std::string& f2 : CheckScreenLabels(dc)) ADD_FAILURE() << f2;
    }
  }
}

}  // namespace
}  // namespace vek::test
