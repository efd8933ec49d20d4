// The box scaling figure: nothing without a top slab, the dimension texts of the section, the
// width taken from the cells the box has (old values of absent cells left out), haunch legs
// only for a haunch with both legs, and the approach slabs' own dimensions.
#include "draw/ScalingFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/BoxFigureTestSupport.h"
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

}  // namespace
}  // namespace vek::test
