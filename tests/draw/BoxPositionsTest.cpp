// Placement and numbering of the check positions of the box figures, on a small box laid
// out by hand in units: walls and slabs 20 thick, one cell 200 x 200 in the frame
// (0, 0) - (240, 240); slab axes y 10 and 230, wall axes x 10 and 230; inner faces at 20
// and 220.  Lengths of a device at 96 pixels per inch: 5 mm = 18, 7.5 mm = 28, 2.5 mm = 9.
#include <gtest/gtest.h>

#include <vector>

#include "draw/BoxPositions.h"

using namespace vek;

namespace {

PositionLayout ScreenLayout() {
  PositionLayout layout;
  layout.outX = layout.outY = 18;
  layout.deepX = layout.deepY = 28;
  layout.shallowX = layout.shallowY = 9;
  layout.down = 1;
  layout.leftWallCode = 0x01;
  const int corners[4] = {0x24, 0x22, 0x14, 0x12};
  for (int k = 0; k < 4; ++k) layout.cornerAlignment[k] = corners[k];
  return layout;
}

// A box of `cells` cells of width 200 with middle walls 20 thick, haunch legs as given
// (outer top, outer bottom, middle top, middle bottom; both legs equal).
BoxSectionGeometry Box(int cells, int haunch) {
  int d[kBoxDimensionCount] = {};
  d[0] = d[2] = d[6] = d[7] = d[8] = d[9] = 20;
  d[1] = 200;
  d[3] = d[4] = d[5] = 200;
  for (int i = 10; i <= 17; ++i) d[i] = haunch;
  const int right = 20 + 200 * cells + 20 * (cells - 1) + 20;
  return ComputeBoxSection(0, 0, right, 240, cells, d);
}

std::vector<PositionItem> Bending(int cells, int haunch, int flags, int noHaunch[kBoxCavityPointCount]) {
  const BoxSectionGeometry g = Box(cells, haunch);
  FindNoHaunchPoints(g, cells, noHaunch);
  return BendingPositions(g, cells, flags, ScreenLayout(), noHaunch);
}

}  // namespace

// Members take three numbers each (end, span, end): 4 members for one cell (1 .. 12), 7 for
// two (1 .. 21), 10 for three (1 .. 30); with set 2 the corners follow (13, 22, 31 on).
TEST(BoxPositions, BendingNumbersByCellCount) {
  const struct {
    int cells;
    int members;
  } rows[] = {{1, 12}, {2, 21}, {3, 30}};
  for (const auto& row : rows) {
    int noHaunch[kBoxCavityPointCount];
    std::vector<PositionItem> items = Bending(row.cells, 0, 0x1000000, noHaunch);
    ASSERT_EQ(static_cast<int>(items.size()), row.members) << row.cells;
    for (int i = 0; i < row.members; ++i) EXPECT_EQ(items[i].number, i + 1);
    int spans = 0;
    for (const PositionItem& item : items) spans += item.kind == PositionItem::SpanNumber;
    EXPECT_EQ(spans, row.members / 3);

    items = Bending(row.cells, 0, 0x2000000, noHaunch);
    ASSERT_EQ(static_cast<int>(items.size()), row.members + 4);
    EXPECT_EQ(items[row.members].kind, PositionItem::Corner);
    EXPECT_EQ(items[row.members].number, row.members + 1);
    EXPECT_EQ(items.back().number, row.members + 4);
  }
}

// Without haunches every pair of cavity points coincides, all eight flags of a cell are set
// and the end positions lie exactly at the inner faces: the top slab's first end at
// (20, 10), numbered 20 - 18 = -8 above, its set-1 leader 2.5 mm (9) into the member.
TEST(BoxPositions, BendingEndsWithoutHaunchesSitAtTheInnerFaces) {
  int noHaunch[kBoxCavityPointCount];
  const std::vector<PositionItem> items = Bending(1, 0, 0x1000000, noHaunch);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(noHaunch[i], 1) << i;
  EXPECT_EQ(noHaunch[8], 0);
  const PositionItem& first = items[0];
  EXPECT_EQ(first.position, (FigurePoint{20, 10}));
  EXPECT_EQ(first.label, (FigurePoint{20, -8}));
  EXPECT_EQ(first.leaderEnd, (FigurePoint{20, 19}));
  EXPECT_EQ(first.alignment, 0x10);
  EXPECT_EQ(items[1].kind, PositionItem::SpanNumber);
  EXPECT_EQ(items[1].label, (FigurePoint{10, 10}));    // the span between the nodes
  EXPECT_EQ(items[1].leaderEnd, (FigurePoint{230, 10}));
  EXPECT_EQ(items[2].position, (FigurePoint{220, 10}));
  // Left wall (numbers 7 .. 9): the top end level with the top inner face, number to the left.
  EXPECT_EQ(items[6].position, (FigurePoint{10, 20}));
  EXPECT_EQ(items[6].label, (FigurePoint{-8, 20}));
  EXPECT_EQ(items[6].alignment, 0x01);
}

// With haunches of 30 the ends move 5 mm (18) from the haunch ends towards the nodes, and
// set-1 leaders reach 7.5 mm (28) into the member; with set 2 the leader ends at the haunch
// end itself and nothing moves.  Top-left haunch end on the slab: (20 + 30, 20) = (50, 20).
TEST(BoxPositions, BendingEndsWithHaunches) {
  int noHaunch[kBoxCavityPointCount];
  std::vector<PositionItem> items = Bending(1, 30, 0x1000000, noHaunch);
  EXPECT_EQ(noHaunch[0], 0);
  EXPECT_EQ(items[0].position, (FigurePoint{50 - 18, 10}));
  EXPECT_EQ(items[0].leaderEnd, (FigurePoint{32, 10 + 28}));
  EXPECT_EQ(items[2].position, (FigurePoint{190 + 18, 10}));  // the right end moves right
  items = Bending(1, 30, 0x3000000, noHaunch);                // both sets: set 2 places every end
  EXPECT_EQ(items[0].position, (FigurePoint{50, 10}));
  EXPECT_EQ(items[0].leaderEnd, (FigurePoint{50, 20}));
  // The top-left corner: cell 1 point 0 moved 2.5 mm into the haunch, (50 - 9, 20 + 9),
  // numbered at (left axis + 28, top axis + 28) with alignment 0x24.
  const PositionItem& corner = items[12];
  EXPECT_EQ(corner.kind, PositionItem::Corner);
  EXPECT_EQ(corner.leaderEnd, (FigurePoint{41, 29}));
  EXPECT_EQ(corner.label, (FigurePoint{38, 38}));
  EXPECT_EQ(corner.alignment, 0x24);
  EXPECT_EQ(items[13].alignment, 0x22);
  EXPECT_EQ(items[14].alignment, 0x14);
  EXPECT_EQ(items[15].alignment, 0x12);
}

// Shear, set 1 only, two cells: the top slab takes three numbers (left, middle, right node),
// not four; the middle wall two, labelled 2.5 mm (9) to the left of its nodes.  Middle wall
// axis (220 + 240) / 2 = 230; frame right 460, right wall axis (440 + 460) / 2 = 450.
TEST(BoxPositions, ShearSetOneNumbersEachNodeOnce) {
  const BoxSectionGeometry g = Box(2, 0);
  const std::vector<PositionItem> items = ShearPositions(g, 2, 0x1000000, ScreenLayout());
  ASSERT_EQ(items.size(), 12u);  // 3 top, 3 bottom, 2 left, 2 right, 2 middle
  EXPECT_EQ(items[0].position, (FigurePoint{10, 10}));
  EXPECT_EQ(items[1].position, (FigurePoint{230, 10}));
  EXPECT_EQ(items[2].position, (FigurePoint{450, 10}));
  EXPECT_EQ(items[2].label, (FigurePoint{450, -8}));
  EXPECT_EQ(items[10].position, (FigurePoint{230, 10}));
  EXPECT_EQ(items[10].label, (FigurePoint{221, 10}));
  EXPECT_EQ(items[10].alignment, 0x10);
  EXPECT_EQ(items[11].alignment, 0x20);
  for (const PositionItem& item : items) EXPECT_EQ(item.leaderEnd, item.position);
  EXPECT_EQ(items.back().number, 12);
}

// Set 2 positions lie 5 mm (18) from the nodes along the member, towards the other end.
TEST(BoxPositions, ShearSetTwoStepsIntoTheMember) {
  const BoxSectionGeometry g = Box(1, 0);
  const std::vector<PositionItem> items = ShearPositions(g, 1, 0x2000000, ScreenLayout());
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].position, (FigurePoint{28, 10}));
  EXPECT_EQ(items[1].position, (FigurePoint{212, 10}));
  EXPECT_EQ(items[4].position, (FigurePoint{10, 28}));    // left wall, down from the top node
  EXPECT_EQ(items[4].label, (FigurePoint{-8, 28}));
  EXPECT_EQ(items[7].position, (FigurePoint{230, 212}));  // right wall, up from the bottom node
  EXPECT_TRUE(ShearPositions(g, 1, 0x30, ScreenLayout()).empty());
}
