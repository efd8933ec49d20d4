// The section-force diagram through the recording device context.  Sample box: two cells 4.0
// and 3.0 m, 3.0 m inside, slabs 0.4 / 0.5 m, walls 0.4 / 0.6 m, middle wall 0.3 m: axis
// spans L1 = 4.0 + 0.2 + 0.15 = 4.35, L2 = 3.0 + 0.15 + 0.3 = 3.45, axis height
// H0 = 3.0 + 0.2 + 0.25 = 3.45 m; outside 8.3 x 3.9 m.
#include "draw/SectionForceFigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/DesignCond.h"
#include "platform/core/RecordingDC.h"

using namespace vek;

namespace {

DimBoxRecord SampleBox() {
  DimBoxRecord d{};
  const double dims[10] = {0.4, 3.0, 0.5, 4.0, 3.0, 0.0, 0.4, 0.6, 0.3, 0.0};
  for (int k = 0; k < 10; ++k) d.Dim[k] = dims[k];
  UpdateAxisSpans(d, 2);
  return d;
}

int CountText(const RecordingDC& dc, const std::string& text) {
  int n = 0;
  for (const std::string& e : dc.Entries())
    if (e.find(text) != std::string::npos && (e.rfind("TextOut(", 0) == 0 || e.rfind("DrawText(", 0) == 0)) ++n;
  return n;
}

}  // namespace

// The middle half of 1000 x 600: 500 x 300 from (250, 150).  s = 500 / 8300 limits; the box is
// trunc(3900 x 500 / 8300) = 234 high, so it moves down by (600 - 234 - 300) / 2 = 33.
TEST(SectionForceFigure, BoxFrameTakesTheMiddleHalf) {
  const DimBoxRecord box = SampleBox();
  const double extra[10] = {};
  Rect frame;
  double scale = 0;
  EXPECT_EQ(FitBoxFrame(Rect{0, 0, 1000, 600}, box, extra, frame, scale), 33);
  EXPECT_DOUBLE_EQ(scale, 500.0 / 8300.0);
  EXPECT_EQ(frame.top, 183);
  EXPECT_EQ(frame.bottom, 417);
  EXPECT_EQ(frame.left, 250);
}

TEST(SectionForceFigure, ShearCheckPositionsOfEachMember) {
  const DimBoxRecord box = SampleBox();
  double d[20] = {};
  d[0] = 0.5, d[1] = 0.6, d[2] = 0.7, d[3] = 0.8, d[6] = 0.9, d[7] = 1.0, d[10] = 0.45, d[11] = 0.55;
  d[12] = 0.65, d[13] = 0.75, d[16] = 0.35, d[17] = 0.25;
  struct Case {
    int m;
    std::vector<double> expected;
  } cases[] = {
      {0, {0.5, 4.35 - 0.7, 4.35 + 0.8, 4.35 + 3.45 - 0.6}},
      {1, {0.45, 4.35 - 0.65, 4.35 + 0.75, 4.35 + 3.45 - 0.55}},
      {2, {1.0, 3.45 - 0.9}},
      {4, {0.25, 3.45 - 0.35}},
  };
  for (const Case& c : cases) {
    double out[6] = {};
    ASSERT_EQ(GetMemberShearPositions(d, c.m, box, 2, out), static_cast<int>(c.expected.size())) << c.m;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-12) << c.m << " " << i;
  }
  EXPECT_DOUBLE_EQ(LargerMagnitude(-8.0, 6.0), -8.0);
  EXPECT_DOUBLE_EQ(LargerMagnitude(5.0, -5.0005), 5.0);  // equal within the tolerance
  const double list[2] = {1.0, 2.5};
  EXPECT_EQ(IsListedPosition(2.5004, list, 2), 1);
  EXPECT_EQ(IsListedPosition(2.6, list, 2), 0);
}

TEST(SectionForceFigure, MomentsOfATwoCellSlabWithTheJointLabelledOnce) {
  DesignCondRecord keep = DesignCond;
  DesignCond.CellCount = 2;
  const DimBoxRecord box = SampleBox();
  auto points = std::make_unique<MemberPointsRecord[]>(kMemberGroupCount);
  for (int m = 0; m < kMemberGroupCount; ++m) points[m] = MemberPointsRecord{};
  points[0].Count = 4;
  const double p[4] = {0.0, 4.35, 4.35, 7.8};
  for (int i = 0; i < 4; ++i) points[0].Position[i] = p[i];
  auto forces = std::make_unique<ForceTable>();
  *forces = ForceTable{};
  const double mo[4] = {-10.0, -6.0, -8.0, -4.0};
  for (int i = 0; i < 4; ++i) forces->Moment[0][i] = mo[i];
  RecordingDC dc;
  DrawSectionForceFigure(dc, Rect{0, 0, 1000, 600}, box, points.get(), *forces, 0);
  EXPECT_EQ(CountText(dc, "-10.00"), 1);
  EXPECT_EQ(CountText(dc, "-8.00"), 1);  // the joint: the larger of -6 and -8, once
  EXPECT_EQ(CountText(dc, "-6.00"), 0);
  EXPECT_EQ(CountText(dc, "-4.00"), 1);
  // The largest magnitude is a third of the margin long: min(183, 250) / 3 = 61 pixels,
  // drawn above the top-slab axis for a negative moment.
  bool found = false;
  for (size_t j = 0; j + 1 < dc.Entries().size(); ++j) {
    int x1, y1, x2, y2;
    if (std::sscanf(dc.Entries()[j].c_str(), "MoveTo(%d,%d)", &x1, &y1) == 2 &&
        std::sscanf(dc.Entries()[j + 1].c_str(), "LineTo(%d,%d)", &x2, &y2) == 2 && x1 == x2 && y1 - y2 == 61)
      found = true;
  }
  EXPECT_TRUE(found);
  RecordingDC none;
  EXPECT_EQ(DrawSectionForceFigure(none, Rect{0, 0, 1000, 600}, DimBoxRecord{}, points.get(), *forces, 0), 0);
  EXPECT_TRUE(none.Entries().empty());
  DesignCond = keep;
}
