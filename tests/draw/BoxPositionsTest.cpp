// Placement and numbering of the check positions of the box figures, on a small box laid
// out by hand in units: walls and slabs 20 thick, one cell 200 x 200 in the frame
// (0, 0) - (240, 240); slab axes y 10 and 230, wall axes x 10 and 230; inner faces at 20
// and 220.  Lengths of a device at 96 pixels per inch: 5 mm = 18, 7.5 mm = 28, 2.5 mm = 9.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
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

// ---- The number search shared by the window figure and the drawing file ----

namespace {

constexpr int kScreenCodes[4] = {0x01, 0x08, 0x10, 0x20};   // left, right, above, below (y down)
constexpr int kDrawingCodes[4] = {0x01, 0x02, 0x10, 0x20};  // the same in a drawing file (y up)

// The code of the drawing file for a code of the window: right is 0x02 there, not 0x08.
int DrawingCode(int code) { return (code & 0x08) ? (code & ~0x08) | 0x02 : code; }

PositionItem MarkerItem(FigurePoint label, FigurePoint leaderEnd, int alignment) {
  PositionItem item;
  item.label = label, item.leaderEnd = leaderEnd, item.position = leaderEnd, item.alignment = alignment;
  item.number = 7;
  return item;
}

}  // namespace

// A top-slab marker on the window, its label 20 above its leader's end, step 9: the label
// point, 9 up (the side a number above stands on), 9 and 18 up the leader, 9 up the leader
// and 9 more up; the label point and 9 up below the line; beyond the end (below it), then
// beside it left and right.  Every spot off the label point but those at the end runs the
// leader on; without a leader length the three at the end are left out.
TEST(BoxPositions, NearSpotsOfAMarkerAboveItsPosition) {
  const PositionItem item = MarkerItem({100, 40}, {100, 60}, 0x10);
  const std::vector<NearPositionSpot> spots = NearPositionSpots(item, 9, 1, kScreenCodes);
  const int expected[10][4] = {{100, 40, 0x10, 0}, {100, 31, 0x10, 1}, {100, 31, 0x10, 1}, {100, 22, 0x10, 1},
                               {100, 22, 0x10, 1}, {100, 40, 0x20, 0}, {100, 31, 0x20, 1}, {100, 60, 0x20, 0},
                               {100, 60, 0x21, 0}, {100, 60, 0x28, 0}};
  ASSERT_EQ(spots.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(spots[i].spot.x, expected[i][0]) << i;
    EXPECT_EQ(spots[i].spot.y, expected[i][1]) << i;
    EXPECT_EQ(spots[i].spot.alignment, expected[i][2]) << i;
    EXPECT_EQ(spots[i].leadsOn, expected[i][3] != 0) << i;
  }
  EXPECT_EQ(NearPositionSpots(MarkerItem({100, 40}, {100, 40}, 0x10), 9, 1, kScreenCodes).size(), 7u);
}

// The same item drawn upward (y mirrored) gets the mirrored spots with the same sides: above
// stays above, right is the drawing file's right code.  Level, upright and slanting leaders,
// each way, numbers above, below, left and right; and the span numbers of a slab and a wall.
TEST(BoxPositions, SpotsOfTheDrawingFileMirrorThoseOfTheWindow) {
  constexpr int kHeight = 300;
  auto mirror = [](FigurePoint p) { return FigurePoint{p.x, kHeight - p.y}; };
  const PositionItem items[] = {MarkerItem({100, 40}, {100, 60}, 0x10), MarkerItem({100, 80}, {100, 60}, 0x20),
                                MarkerItem({70, 50}, {100, 50}, 0x01),  MarkerItem({130, 50}, {100, 50}, 0x08),
                                MarkerItem({90, 90}, {100, 60}, 0x22),  MarkerItem({120, 45}, {100, 60}, 0x14),
                                MarkerItem({60, 60}, {60, 60}, 0x10)};
  for (const PositionItem& window : items) {
    PositionItem drawing = window;
    drawing.label = mirror(window.label), drawing.leaderEnd = mirror(window.leaderEnd);
    drawing.alignment = DrawingCode(window.alignment);
    const auto a = NearPositionSpots(window, 9, 1, kScreenCodes);
    const auto b = NearPositionSpots(drawing, 9, -1, kDrawingCodes);
    ASSERT_EQ(a.size(), b.size()) << window.label.x << "," << window.label.y;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(b[i].spot.x, a[i].spot.x) << i;
      EXPECT_EQ(b[i].spot.y, kHeight - a[i].spot.y) << i;
      EXPECT_EQ(b[i].spot.alignment, DrawingCode(a[i].spot.alignment)) << i;
      EXPECT_EQ(b[i].leadsOn, a[i].leadsOn) << i;
    }
  }
  const FigurePoint centre{150, 150};
  for (const auto& [from, to] : {std::pair<FigurePoint, FigurePoint>{{10, 10}, {290, 10}}, {{290, 10}, {290, 290}},
                                 {{10, 290}, {290, 290}}, {{10, 10}, {10, 290}}}) {
    PositionItem window;
    window.kind = PositionItem::SpanNumber;
    window.label = from, window.leaderEnd = to;
    PositionItem drawing = window;
    drawing.label = mirror(from), drawing.leaderEnd = mirror(to);
    const auto a = SpanNumberSpots(window, centre, 9, 1, kScreenCodes);
    const auto b = SpanNumberSpots(drawing, mirror(centre), 9, -1, kDrawingCodes);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(b[i].x, a[i].x) << i;
      EXPECT_EQ(b[i].y, kHeight - a[i].y) << i;
      EXPECT_EQ(b[i].alignment, DrawingCode(a[i].alignment)) << i;
    }
    // The second spot lies towards the centre, the third away from it.
    const auto towards = [&](const PositionSpot& s) {
      return std::abs(s.x - centre.x) + std::abs(s.y - centre.y);
    };
    EXPECT_LT(towards(a[1]), towards(a[0]));
    EXPECT_GT(towards(a[2]), towards(a[0]));
  }
}

namespace {

// A painter that records what the search draws; room and clear ways as a case gives them.
class RecordingPainter : public PositionNumberPainter {
 public:
  std::function<bool(const PositionSpot&)> room = [](const PositionSpot&) { return true; };
  bool leadersClear = true;
  int fallback = 0;  // the spot a draw over several spots takes
  std::vector<std::string> log;

  bool HasRoom(const PositionSpot& spot, const std::string&) override { return room(spot); }
  bool LeaderClearOfNumbers(FigurePoint, FigurePoint) override { return leadersClear; }
  void DrawLeader(FigurePoint from, FigurePoint to) override {
    log.push_back("leader " + Point(from) + "-" + Point(to));
  }
  int DrawNumber(const PositionSpot* spots, int n, const std::string& text, bool withRoom) override {
    const int taken = n > 1 ? fallback : 0;
    char alignment[8];
    std::snprintf(alignment, sizeof alignment, "%02x", spots[taken].alignment);
    log.push_back(text + " at " + Point({spots[taken].x, spots[taken].y}) + " " + alignment + " of " +
                  std::to_string(n) + (withRoom ? " with room" : ""));
    return taken;
  }

 private:
  static std::string Point(FigurePoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
};

}  // namespace

// The tiers of the search for the marker above: its own spot; else the first near spot with
// room, the leader run on to it; a spot beside the leader's end keeps the leader as it is;
// with no near spot free, the first further spot with room (up and left first, as up-left
// points away from the leader's end); with none, the near spots as the painter chooses, the
// leader run on to the one taken.  A span number tries its three spots with room first.
TEST(BoxPositions, NumberSearchTriesNearThenFartherSpotsThenTheFallback) {
  const PositionItem marker = MarkerItem({100, 40}, {100, 60}, 0x10);
  struct Case {
    const char* name;
    std::function<bool(const PositionSpot&)> room;
    bool leadersClear;
    int fallback;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"own spot", [](const PositionSpot&) { return true; }, true, 0, {"7 at 100,40 10 of 1"}},
      {"further up the leader", [](const PositionSpot& s) { return s.y <= 22; }, true, 0,
       {"leader 100,40-100,22", "7 at 100,22 10 of 1"}},
      {"leader runs into a number: beyond the end", [](const PositionSpot& s) { return s.y != 40; }, false, 0,
       {"7 at 100,60 20 of 1"}},
      {"a further spot", [](const PositionSpot& s) { return s.x != 100; }, true, 0,
       {"leader 100,40-91,31", "7 at 91,31 11 of 1"}},
      {"nothing free", [](const PositionSpot&) { return false; }, true, 2,
       {"7 at 100,31 10 of 10", "leader 100,40-100,31"}},
      {"nothing free, the own spot taken", [](const PositionSpot&) { return false; }, true, 0,
       {"7 at 100,40 10 of 10"}},
  };
  for (const Case& c : cases) {
    RecordingPainter painter;
    painter.room = c.room;
    painter.leadersClear = c.leadersClear;
    painter.fallback = c.fallback;
    PlacePositionNumbers({marker}, {100, 150}, 9, 1, kScreenCodes, painter);
    EXPECT_EQ(painter.log, c.log) << c.name;
  }
  PositionItem span;
  span.kind = PositionItem::SpanNumber;
  span.label = {10, 10}, span.leaderEnd = {290, 10}, span.number = 3;
  RecordingPainter painter;
  PlacePositionNumbers({span}, {150, 150}, 9, 1, kScreenCodes, painter);
  EXPECT_EQ(painter.log, (std::vector<std::string>{"3 at 150,10 00 of 3 with room"}));
}
