#include <gtest/gtest.h>

#include "ui/CellGridLayout.h"

using namespace vek;

namespace {

// 5 columns of 120 pixels and 10 rows of 16 pixels (font 12 + 4), one fixed column and one
// fixed row, 1-pixel lines.  Content: 5 x 120 + 6 lines = 606 wide, 10 x 16 + 11 = 171 high.
// xs = 0 + 121 = 121, ys = 0 + 17 = 17.  Scroll bars 17 pixels, 1-pixel frame.
class CellGridLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(model.Create(5, 10, 1, 1, 12), 1); }
  void Window(int w, int h, bool staticEdge = false) {
    GridWindowMetrics m;
    m.windowWidth = w;
    m.windowHeight = h;
    m.staticEdge = staticEdge;
    layout.SetMetrics(m);
    layout.RecalcScrollBars();
  }
  CellGridModel model;
  CellGridLayout layout{model};
};

}  // namespace

TEST_F(CellGridLayoutTest, ScrollBarsFollowTheContentSize) {
  struct Case {
    int w, h;
    GridBars bars;
  } cases[] = {
      {606, 171, GridBars::None},       {607, 172, GridBars::None},
      {605, 171, GridBars::Horizontal}, {606, 170, GridBars::Vertical},
      {605, 170, GridBars::Both},
  };
  for (const Case& c : cases) {
    Window(c.w, c.h);
    EXPECT_EQ(layout.Bars(), c.bars) << c.w << "x" << c.h;
  }
  EXPECT_EQ(layout.ScrollX(), 121);
  EXPECT_EQ(layout.ScrollY(), 17);
}

// Client 298 wide: from xs = 121 only the last column fits (121 + 121 = 242 <= 298), so the
// horizontal range is [1, 4].
TEST_F(CellGridLayoutTest, HorizontalRangeEndsWhereTheRestFits) {
  Window(300, 171);
  EXPECT_EQ(layout.HMin(), 1);
  EXPECT_EQ(layout.HMax(), 4);
  EXPECT_EQ(layout.FirstCol(), 1);
  EXPECT_EQ(layout.LastVisibleCol(), 1);  // column 2 ends at 363 > 299
  // The bar takes 17 pixels: client height 152, rows 1 to 8 end at 17 + 8 x 17 = 153.
  EXPECT_EQ(layout.GetVisibleRange(), (GridRect{1, 1, 1, 8}));
  // A window narrower than the last column alone: the range ends at C.
  Window(130, 171);
  EXPECT_EQ(layout.HMax(), 5);
  // Without the bar the first column is always the first scrolling one.
  Window(700, 100);
  EXPECT_EQ(layout.HMax(), 1);
  EXPECT_EQ(layout.FirstCol(), 1);
}

TEST_F(CellGridLayoutTest, HitTesting) {
  Window(700, 200);
  struct Case {
    int x, y, found;
    GridCell cell;
  } cases[] = {
      {10, 10, 1, {0, 0}},    // corner header
      {121, 17, 1, {0, 0}},   // xs and ys belong to the fixed cells
      {122, 18, 1, {1, 1}},
      {242, 34, 1, {1, 1}},   // a running edge reaching the point: the cell left / above
      {243, 35, 1, {2, 2}},
      {650, 20, 0, {}},       // right of the last column
      {200, 190, 0, {}},      // below the last row
  };
  for (const Case& c : cases) {
    GridCell cell;
    EXPECT_EQ(layout.CellFromPoint(c.x, c.y, cell), c.found) << c.x << "," << c.y;
    if (c.found) {
      EXPECT_EQ(cell, c.cell) << c.x << "," << c.y;
    }
  }
  // A point inside the covered part of a block gives the block's origin.
  model.MergeCells(2, 2, 3, 3);
  GridCell cell;
  ASSERT_EQ(layout.CellFromPoint(400, 60, cell), 1);
  EXPECT_EQ(cell, (GridCell{2, 2}));
}

TEST_F(CellGridLayoutTest, CellAndEditorRectangles) {
  Window(700, 200);
  GridRect r;
  ASSERT_EQ(layout.GetCellRect(2, 2, r), 1);
  EXPECT_EQ(r, (GridRect{242, 34, 362, 50}));
  EXPECT_EQ(layout.GetCellRect(0, 2, r), 0);  // fixed cells are never "in view"
  // Editor: shrunk to the font height by (16 - 12) / 2 and inset by alignment.
  ASSERT_EQ(layout.EditorRect(1, 1, r), 1);
  EXPECT_EQ(r, (GridRect{124, 19, 240, 31}));
  model.SetCellAlign(1, 1, kAlignRight);
  layout.EditorRect(1, 1, r);
  EXPECT_EQ(r, (GridRect{122, 19, 239, 31}));
  int list = model.AddList("a\nb\nc", 2 * 12);  // two items of the model's font height
  model.SetCellType(1, 1, kCellEditList, list);
  layout.EditorRect(1, 1, r);
  EXPECT_EQ(r.right, 239 - 17);  // the drop button is not edited over
  EXPECT_EQ(layout.IsPointInListButton(1, 1, 240, 20), 1);
  EXPECT_EQ(layout.IsPointInListButton(1, 1, 200, 20), 0);
  // The list opens 3 pixels below the cell with two whole items of 16 pixels plus 2.
  ASSERT_EQ(layout.ListRect(1, 1, 16, r), 1);
  EXPECT_EQ(r, (GridRect{121, 36, 241, 36 + 34}));
}

// The list of cell (1, 1) (text area rows 17..33) with two items of 16 pixels (34 pixels in
// all) within the room the grid's window leaves: below the cell when it fits there, else above
// it, else on the roomier side with as many whole items as fit (at least one).
TEST_F(CellGridLayoutTest, TheListOpensWhereTheWindowHasRoomForIt) {
  Window(700, 200);
  int list = model.AddList("a\nb\nc", 2 * 12);
  model.SetCellType(1, 1, kCellDropList, list);
  struct Case {
    int roomTop, roomBottom;
    GridRect expected;
  } cases[] = {
      {-100, 70, {121, 36, 241, 70}},   // room below: 36 + 34 = 70
      {-100, 69, {121, -19, 241, 15}},  // one pixel short below: above, ending 2 above the cell
      {-19, 69, {121, -19, 241, 15}},   // just room above
      {-10, 69, {121, 36, 241, 54}},    // 33 below, 25 above: below, one item
      {-10, 40, {121, -3, 241, 15}},    // 4 below, 25 above: above, one item
      {0, 40, {121, -3, 241, 15}},      // 4 below, 15 above: one item above, though it sticks out
  };
  for (const Case& c : cases) {
    layout.SetListRoom(-1000, c.roomTop, 1000, c.roomBottom);
    GridRect r;
    ASSERT_EQ(layout.ListRect(1, 1, 16, r), 1);
    EXPECT_EQ(r, c.expected) << c.roomTop << ".." << c.roomBottom;
  }
}

// The list of cell (1, 1) (text area x 121..241) is as wide as its widest item with its
// margins (textWidth) where that is wider than the cell, plus the scroll bar (17) when not
// every item shows, plus 2; it keeps inside the room, moved left or narrowed.  Its height
// counts the items the drop height asks for in the model's font height (12), at most all of
// them, whatever the item height (here 18).
TEST_F(CellGridLayoutTest, TheListIsAsWideAsItsWidestItem) {
  Window(700, 200);
  struct Case {
    int dropItems, textWidth, roomLeft, roomRight;
    GridRect expected;
  } cases[] = {
      {3, 0, -1000, 1000, {121, 36, 241, 36 + 56}},    // no measure: the cell's width
      {3, 50, -1000, 1000, {121, 36, 241, 36 + 56}},   // narrower items: the cell's width
      {3, 200, -1000, 1000, {121, 36, 323, 36 + 56}},  // 200 + 2, every item shows
      {2, 200, -1000, 1000, {121, 36, 340, 36 + 38}},  // 200 + 17 + 2 with two of three shown
      {9, 200, -1000, 1000, {121, 36, 323, 36 + 56}},  // asks for nine: the three there are
      {3, 200, -1000, 300, {98, 36, 300, 36 + 56}},    // moved left to end at the room's edge
      {3, 200, 0, 150, {0, 36, 150, 36 + 56}},         // narrowed to the room
  };
  for (const Case& c : cases) {
    const int list = model.AddList("a\nb\nc", c.dropItems * 12);
    model.SetCellType(1, 1, kCellDropList, list);
    layout.SetListRoom(c.roomLeft, -1000, c.roomRight, 1000);
    GridRect r;
    ASSERT_EQ(layout.ListRect(1, 1, 18, r, c.textWidth, 17), 1);
    EXPECT_EQ(r, c.expected) << c.dropItems << " items, " << c.textWidth << " wide, room " << c.roomLeft << ".."
                             << c.roomRight;
  }
}

TEST_F(CellGridLayoutTest, ScrollSteps) {
  Window(300, 171);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::LineUp, 0), 0);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::LineDown, 0), 1);
  EXPECT_EQ(layout.ApplyScroll(false, 1), -121);
  EXPECT_EQ(layout.FirstCol(), 2);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::Thumb, 2), 0);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::Bottom, 0), 2);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::Thumb, 99), 2);  // clamped to the range
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::End, 0), 0);
  layout.ApplyScroll(false, 2);
  EXPECT_EQ(layout.ScrollStep(false, GridScroll::LineDown, 0), 0);
  EXPECT_EQ(layout.ApplyScroll(false, -3), 3 * 121);
}

// Client 98 high: rows 1 to 4 are wholly visible (17 + 4 x 17 = 85; row 5 would end at 102).
TEST_F(CellGridLayoutTest, VerticalPages) {
  Window(606, 100);
  ASSERT_EQ(layout.Bars(), GridBars::Vertical);
  EXPECT_EQ(layout.VMax(), 6);  // rows 6 to 9 fit: 17 + 4 x 17 = 85 <= 98
  EXPECT_EQ(layout.LastVisibleRow(), 4);
  int d = layout.ScrollStep(true, GridScroll::PageDown, 0);
  EXPECT_EQ(d, 4);  // the first row not wholly visible becomes the first
  layout.ApplyScroll(true, d);
  EXPECT_EQ(layout.ScrollStep(true, GridScroll::PageUp, 0), -4);
  EXPECT_EQ(layout.RowToBringIntoView(2), 2);
  EXPECT_EQ(layout.RowToBringIntoView(6), -1);
  EXPECT_EQ(layout.PageDownRow(5), 8);
  EXPECT_EQ(layout.PageUpRow(5), 2);
  EXPECT_EQ(layout.PageUpRow(1), 1);
}

TEST_F(CellGridLayoutTest, RedrawOfABlockScrolledPartlyOut) {
  model.MergeCells(1, 1, 2, 1);
  Window(300, 171);
  layout.ApplyScroll(false, 1);  // first column 2
  GridRect r;
  ASSERT_EQ(layout.RedrawRect(1, 1, r), 1);
  EXPECT_EQ(r, (GridRect{121, 17, 242, 34}));  // only the part right of xs
  EXPECT_EQ(layout.RedrawRect(2, 1, r), 0);    // covered
  EXPECT_EQ(layout.RedrawRect(1, 2, r), 0);    // scrolled out, no block reaching in
  EXPECT_EQ(layout.RedrawRect(0, 2, r), 1);    // fixed column
}

TEST_F(CellGridLayoutTest, Extents) {
  Window(700, 200);
  EXPECT_EQ(layout.GetExtent(0, 0), (GridSize{606, 171}));
  // Both bars and a static edge: each adds once per direction.
  Window(300, 100, true);
  EXPECT_EQ(layout.GetExtent(0, 0), (GridSize{606 + 17 + 1 + 2, 171 + 17 + 1 + 2}));
  // Fewer columns than all makes room for the horizontal bar.
  Window(700, 200);
  EXPECT_EQ(layout.GetExtent(3, 0), (GridSize{3 * 121 + 1, 171 + 17 + 1}));
  // The largest whole columns and rows strictly smaller than 400 x 100: three columns
  // (364 wide) and five rows (5 x 17 + 1 = 86).
  EXPECT_EQ(layout.FitExtent(400, 100), (GridSize{364, 86}));
  GridSize fit = layout.FitExtent(606, 171);
  EXPECT_LT(fit.width, 606);
  EXPECT_LT(fit.height, 171);
  // Too small for even one column: the search stops at one column and one row.
  EXPECT_EQ(layout.FitExtent(10, 10), (GridSize{121 + 1, 17 + 1}));
}
