#include <gtest/gtest.h>

#include <string>

#include "ui/CellGridModel.h"

using namespace vek;

namespace {

constexpr int kFont = 12;  // row height 16

// A 5 x 4 grid with one fixed column and one fixed row.
class CellGridModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(grid.Create(5, 4, 1, 1, kFont), 1); }
  CellGridModel grid;
};

}  // namespace

TEST_F(CellGridModelTest, FreshGridDefaults) {
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 1, 1}));
  EXPECT_EQ(grid.GetColWidth(3), 120);
  EXPECT_EQ(grid.GetRowHeight(2), kFont + 4);
  EXPECT_EQ(grid.GetColLineWidth(5), 1);
  EXPECT_EQ(grid.GetRowLineWidth(0), 1);
  EXPECT_EQ(grid.BlockWidth(2, 2), 120);
  EXPECT_EQ(grid.GetCellType(2, 2), kCellEdit);
  EXPECT_EQ(grid.GetRowHeight(4), 0);
  EXPECT_EQ(grid.GetRowHeight(-1), 0);
}

TEST(CellGridModelCreate, RefusesShapesItCannotHold) {
  CellGridModel grid;
  EXPECT_EQ(grid.Create(0, 4, 0, 0, kFont), 0);
  EXPECT_EQ(grid.Create(4, 4, 4, 0, kFont), 0);  // no scrolling column
  EXPECT_EQ(grid.Create(4, 4, 0, -1, kFont), 0);
  EXPECT_EQ(grid.Create(4, 4, 0, 0, 0), 0);
  EXPECT_EQ(grid.Create(1000, 1000, 0, 0, kFont), 0);
  EXPECT_FALSE(grid.IsCreated());
  EXPECT_EQ(grid.SetRowCount(5), 0);
}

TEST_F(CellGridModelTest, CellsOutsideTheGridAreRefused) {
  EXPECT_EQ(grid.SetCellText(5, 0, "x"), 0);
  EXPECT_EQ(grid.SetCellText(-1, 0, "x"), 0);
  EXPECT_EQ(grid.SetCellText(0, 4, "x"), 0);
  EXPECT_EQ(grid.GetCellAlign(5, 0), -1);
  std::string text = "keep";
  EXPECT_EQ(grid.GetCellText(0, -1, text), 0);
  EXPECT_EQ(text, "keep");
}

TEST_F(CellGridModelTest, CellsAreStoredColumnMajor) {
  grid.SetCellFormat(2, 3, "2d");
  EXPECT_EQ(grid.CellIndex(2, 3), 2 * 4 + 3);
  EXPECT_EQ(grid.GetFormatKind(11), kFormatInt);
}

// Numbers written through the cell's format; the expected texts are printf of the value
// moved 1e-10 away from zero ('f') or truncated toward zero ('d').
TEST_F(CellGridModelTest, SetCellDoubleFormats) {
  struct Case {
    const char* format;
    double value;
    int result;
    const char* text;
  } cases[] = {
      {"6.2lf", 2.675, 1, "2.68"},   // 2.67499.. + 1e-10 rounds up
      {"6.2lf", 1.005, 1, "1.01"},
      {"6.2lf", -0.125, 1, "-0.13"},
      {"6.2lf", -0.004, 1, "0.00"},  // rounds to zero: shown without a sign
      {"10.2lf", -0.001, 1, "0.00"},
      {"2d", 3.99, 1, "3"},
      {"2d", -3.99, 1, "-3"},
      {"+6.3f", -0.5, 0, "old"},
      {"+6.3f", -0.001, 0, "old"},
      {"+6.3f", 0.0, 1, "0.000"},
      {"+d", -1.0, 0, "old"},
      {"+d", -0.4, 0, "old"},
      {"+d", 0.9, 1, "0"},
      {"s", 2.5, 1, "2.500000"},
      {"", 2.5, 1, "2.500000"},
      {"%n", 1.0, 1, "1.000000"},     // not a safe conversion: written as "%f"
      {"99999d", 1.0, 1, "1.000000"},  // absurd width: written as "%f"
  };
  for (const Case& c : cases) {
    grid.SetCellText(2, 2, "old");
    grid.SetCellFormat(2, 2, c.format);
    EXPECT_EQ(grid.SetCellDouble(2, 2, c.value), c.result) << c.format << " " << c.value;
    EXPECT_EQ(grid.CellText(2, 2), c.text) << c.format << " " << c.value;
  }
}

TEST_F(CellGridModelTest, SetCellTextAutoParsesNumbers) {
  grid.SetCellFormat(2, 2, "6.2lf");
  EXPECT_EQ(grid.SetCellTextAuto(2, 2, "abc"), 1);
  EXPECT_EQ(grid.CellText(2, 2), "0.00");
  grid.SetCellFormat(2, 2, "s");
  grid.SetCellTextAuto(2, 2, "1.5");
  EXPECT_EQ(grid.CellText(2, 2), "1.5");
}

TEST_F(CellGridModelTest, ConvenienceSetters) {
  int id = grid.AddList("A\nB", kFont);
  grid.SetCellType(2, 2, kCellDropList, id);
  grid.SetCellText(2, 2, "B");
  EXPECT_EQ(grid.SetCellReadOnly(2, 2), 1);
  EXPECT_EQ(grid.GetCellType(2, 2), kCellReadOnly);
  // A read-only list cell still tells which item it shows.
  EXPECT_EQ(grid.GetCellListId(2, 2), id);
  EXPECT_EQ(grid.GetListIndex(2, 2), 1);
  EXPECT_EQ(grid.SetCellNumber(3, 2, "8.2f", 12.345), 1);  // 12.345 + 1e-10 -> 12.35
  EXPECT_EQ(grid.CellText(3, 2), "12.35");
  EXPECT_EQ(grid.GetCellAlign(3, 2), kAlignRight);
  EXPECT_EQ(grid.SetCellNumber(9, 2, "8.2f", 1.0), 0);
}

TEST_F(CellGridModelTest, AlignTypeAndLists) {
  EXPECT_EQ(grid.SetCellAlign(2, 2, 3), 0);
  EXPECT_EQ(grid.SetCellAlign(2, 2, 2), 1);
  EXPECT_EQ(grid.AddList("A\nB", kFont - 1), 0);
  EXPECT_EQ(grid.AddList("A\nB", kFont), 1);
  EXPECT_EQ(grid.SetCellType(2, 2, kCellDropList, 0), 0);
  EXPECT_EQ(grid.SetCellType(2, 2, kCellDropList, 2), 0);
  EXPECT_EQ(grid.SetCellType(2, 2, kCellDropList, 1), 1);
  EXPECT_EQ(grid.SetCellType(2, 2, kCellReadOnly, 0), 1);
  EXPECT_EQ(grid.GetCellListId(2, 2), 1);  // kept
  EXPECT_EQ(CellGridModel::SplitItems("A\nB\n").size(), 3u);
  EXPECT_EQ(CellGridModel::SplitItems("A").size(), 1u);
}

// Whole items are matched: "0" is part of "10" but not an item.
TEST_F(CellGridModelTest, GetListIndexMatchesWholeItems) {
  int id = grid.AddList("10\n100\n2\n12", kFont);
  grid.SetCellType(2, 2, kCellDropList, id);
  struct Case {
    const char* text;
    int index;
  } cases[] = {{"10", 0}, {"100", 1}, {"0", -1}, {"", -1}, {"5", -1}, {"2", 2}, {"12", 3}};
  for (const Case& c : cases) {
    grid.SetCellText(2, 2, c.text);
    EXPECT_EQ(grid.GetListIndex(2, 2), c.index) << c.text;
  }
  EXPECT_EQ(grid.GetListIndex(3, 3), -1);  // no list
}

TEST_F(CellGridModelTest, ToggleListValue) {
  int abc = grid.AddList("A\nB\nC", kFont);
  int mark = grid.AddList("×\n○", kFont);
  int one = grid.AddList("X", kFont);
  grid.SetCellType(2, 2, kCellToggle, abc);
  grid.SetCellText(2, 2, "C");
  grid.ToggleListValue(2, 2);
  EXPECT_EQ(grid.CellText(2, 2), "A");
  grid.ToggleListValue(2, 2);
  EXPECT_EQ(grid.CellText(2, 2), "B");
  grid.SetCellType(3, 2, kCellToggle, mark);
  grid.SetCellText(3, 2, "×");
  grid.ToggleListValue(3, 2);
  EXPECT_EQ(grid.CellText(3, 2), "○");
  grid.ToggleListValue(3, 2);
  EXPECT_EQ(grid.CellText(3, 2), "×");
  grid.SetCellType(4, 2, kCellToggle, one);
  grid.ToggleListValue(4, 2);
  EXPECT_EQ(grid.CellText(4, 2), "X");
  EXPECT_EQ(grid.ToggleListValue(4, 3), 0);  // no list
}

TEST_F(CellGridModelTest, ColoursAreBounded) {
  GridColor red = GridRgb(255, 0, 0);
  GridColor first = grid.SetCellTextColor(2, 2, red);
  EXPECT_EQ(grid.SetCellTextColor(2, 2, 0), red);
  EXPECT_EQ(grid.GetCellTextColor(2, 2), 0u);
  EXPECT_NE(first, red);
  EXPECT_EQ(grid.SetCellTextColor(5, 0, red), 0u);
  EXPECT_EQ(grid.SetCellBkColor(0, 4, red), 0u);
  EXPECT_EQ(grid.SetCellBkColor(-1, -1, red), 0u);
  EXPECT_EQ(grid.GetCellBkColor(99, 99), 0u);
  EXPECT_EQ(grid.SetGridColor(9, red), 0u);
  EXPECT_EQ(grid.SetGridColor(1, 0), grid.GetGridColor(0));
}

TEST_F(CellGridModelTest, ReadOnlyGrid) {
  grid.SetReadOnly();
  EXPECT_FALSE(grid.IsEditing());
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.GetCellType(c, r), kCellReadOnly);
}

TEST(CellGridModelLimits, NeedTheSwitchBeforeCreate) {
  CellGridModel grid;
  grid.Create(3, 3, 1, 1, kFont);
  grid.EnableColLimits(1);
  EXPECT_EQ(grid.SetColLimits(1, 0.0, 1.0), 0);
  CellGridModel on;
  on.EnableColLimits(1);
  on.Create(3, 3, 1, 1, kFont);
  EXPECT_EQ(on.SetColLimits(1, 0.0, 1.0), 1);
  EXPECT_EQ(on.SetColLimits(3, 0.0, 1.0), 0);
  EXPECT_EQ(on.SetRowLimits(1, 0.0, 1.0), 0);
}

// Integer cells compare with truncated limits, reals with 1e-8 of strict slack.
TEST(CellGridModelLimits, CheckCellLimits) {
  CellGridModel grid;
  grid.EnableColLimits(1);
  grid.Create(3, 3, 1, 1, kFont);
  grid.SetColLimits(1, 0.5, 9.7);  // as integers: 0..9
  grid.SetColLimits(2, 1.0, 2.0);
  grid.SetCellFormat(1, 1, "2d");
  grid.SetCellFormat(2, 1, "6.3lf");
  struct Case {
    int col;
    const char* text;
    int inside;
  } cases[] = {
      {1, "0", 1},           {1, "9", 1},           {1, "10", 0},
      {2, "2.000000005", 1},  // 2 + 0.5e-8
      {2, "2.00000001", 0},   // 2 + 1e-8
      {2, "0.99", 0},        {2, "1.00", 1},
  };
  for (const Case& c : cases) {
    grid.SetCellText(c.col, 1, c.text);
    int kind = grid.GetFormatKind(grid.CellIndex(c.col, 1));
    EXPECT_EQ(grid.CheckCellLimits(c.col, 1, kind), c.inside) << c.text;
  }
  EXPECT_EQ(grid.CheckCellLimits(1, 1, kFormatText), 1);
  EXPECT_EQ(grid.CheckCellLimits(1, 1, kFormatOther), 0);
}

// The load-case factors: limits 1.0..2.0 per column; 0.99 and 2.01 are red, 1.00 and 2.00 not.
TEST(CellGridModelLimits, ValuesOutsideTheLimitsArePaintedRed) {
  CellGridModel grid;
  grid.EnableColLimits(1);
  grid.Create(3, 3, 1, 1, kFont);
  const GridColor red = GridRgb(255, 0, 0);
  const GridColor normal = grid.GetGridColor(kColorCellText);
  for (int c = 0; c < 3; ++c) grid.SetColLimits(c, 1.0, 2.0);
  grid.SetCellFormat(1, 1, "+4.2f");
  struct Case {
    double value;
    GridColor color;
  } cases[] = {{0.99, red}, {1.00, normal}, {2.00, normal}, {2.01, red}};
  for (const Case& c : cases) {
    grid.SetCellDouble(1, 1, c.value);
    EXPECT_EQ(grid.ApplyLimitColor(1, 1), c.color) << c.value;
  }
  // A cell with no numeric format counts as outside; a toggle cell keeps its colour.
  EXPECT_EQ(grid.ApplyLimitColor(2, 2), red);
  int id = grid.AddList("×\n○", kFont);
  grid.SetCellType(2, 1, kCellToggle, id);
  EXPECT_EQ(grid.ApplyLimitColor(2, 1), normal);
}

TEST(CellGridModelLimits, EitherRowOrColumnLimitsSuffice) {
  CellGridModel grid;
  grid.EnableColLimits(1);
  grid.EnableRowLimits(1);
  grid.Create(3, 3, 1, 1, kFont);
  grid.SetColLimits(1, 0.0, 1.0);
  grid.SetRowLimits(1, 5.0, 6.0);
  grid.SetCellFormat(1, 1, "4.1f");
  grid.SetCellText(1, 1, "5.5");
  EXPECT_EQ(grid.CheckCellLimits(1, 1, kFormatReal), 1);
  grid.SetCellText(1, 1, "3.0");
  EXPECT_EQ(grid.CheckCellLimits(1, 1, kFormatReal), 0);
}

TEST_F(CellGridModelTest, NavigationSkipsReadOnlyCells) {
  grid.SetCellType(2, 1, kCellReadOnly, 0);
  EXPECT_EQ(grid.FindNavigableCell(1, 1, GridKey::Right), 3);
  EXPECT_EQ(grid.FindNavigableCell(3, 1, GridKey::Left), 1);
  EXPECT_EQ(grid.FindNavigableCell(1, 1, GridKey::Left), 1);  // fixed column not reached
  EXPECT_EQ(grid.FindNavigableCell(1, 3, GridKey::Down), 3);
  EXPECT_EQ(grid.NextOpenColumn(4, 1, GridKey::Right), -1);
}

// Without fixed columns, column 0 is a real target and "none" must not be confused with it.
TEST(CellGridModelNavigation, NextOpenColumnReachesColumnZero) {
  CellGridModel grid;
  grid.Create(3, 3, 0, 1, kFont);
  EXPECT_EQ(grid.NextOpenColumn(1, 1, GridKey::Left), 0);
  EXPECT_EQ(grid.NextOpenColumn(0, 1, GridKey::Left), -1);
  grid.MergeCells(1, 1, 2, 1);
  EXPECT_EQ(grid.NextOpenColumn(1, 1, GridKey::Right), -1);  // (2, 1) is covered
}

// ---- Blocks --------------------------------------------------------------------------------

TEST_F(CellGridModelTest, MergeKeepsTheBlockInvariant) {
  ASSERT_EQ(grid.MergeCells(1, 1, 2, 2), 1);
  EXPECT_EQ(grid.BlockWidth(1, 1), 120 + 1 + 120);  // two columns and the line between
  EXPECT_EQ(grid.BlockHeight(1, 1), 16 + 1 + 16);
  EXPECT_EQ(grid.BlockWidth(2, 1), 0);
  EXPECT_EQ(grid.BlockHeight(2, 1), 16);  // first row keeps its height
  EXPECT_EQ(grid.BlockHeight(1, 2), 0);
  EXPECT_EQ(grid.BlockWidth(1, 2), 120);  // first column keeps its width
  EXPECT_EQ(grid.BlockWidth(2, 2), 0);
  EXPECT_EQ(grid.BlockHeight(2, 2), 0);
  EXPECT_EQ(grid.BlockOrigin(2, 2), (GridCell{1, 1}));
  EXPECT_EQ(grid.BlockEnd(1, 1), (GridCell{2, 2}));
  EXPECT_EQ(grid.SetCellAlign(2, 2, 1), 0);  // covered
  // Widening column 2 widens the block by the difference.
  ASSERT_EQ(grid.SetColWidth(2, 150), 1);
  EXPECT_EQ(grid.BlockWidth(1, 1), 120 + 1 + 150);
  ASSERT_EQ(grid.SetRowHeight(2, 20), 1);
  EXPECT_EQ(grid.BlockHeight(1, 1), 16 + 1 + 20);
  // A line inside the block makes it taller by the difference.
  ASSERT_EQ(grid.SetRowLineWidth(2, 3), 1);
  EXPECT_EQ(grid.BlockHeight(1, 1), 16 + 3 + 20);
  EXPECT_EQ(grid.BlockHeight(2, 0), 16);  // the header above the block keeps its height
}

TEST_F(CellGridModelTest, MergeRefusals) {
  EXPECT_EQ(grid.MergeCells(1, 1, 1, 1), 0);  // single cell
  EXPECT_EQ(grid.MergeCells(0, 1, 1, 1), 0);  // across the fixed column
  EXPECT_EQ(grid.MergeCells(1, 0, 1, 1), 0);  // across the fixed row
  EXPECT_EQ(grid.MergeCells(2, 1, 1, 1), 0);
  EXPECT_EQ(grid.MergeCells(3, 1, 5, 1), 0);
  EXPECT_EQ(grid.MergeCells(-1, 1, 1, 1), 0);
  ASSERT_EQ(grid.MergeCells(1, 1, 2, 1), 1);
  EXPECT_EQ(grid.MergeCells(2, 1, 3, 1), 0);  // (2, 1) already covered
  EXPECT_EQ(grid.BlockWidth(3, 1), 120);
}

TEST_F(CellGridModelTest, UnmergeRestoresEveryCell) {
  ASSERT_EQ(grid.MergeCells(1, 1, 2, 2), 1);
  EXPECT_EQ(grid.UnmergeCells(2, 2), 0);  // not an origin
  ASSERT_EQ(grid.UnmergeCells(1, 1), 1);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(grid.BlockWidth(c, r), 120);
      EXPECT_EQ(grid.BlockHeight(c, r), 16);
      EXPECT_EQ(grid.CellRightLine(c, r), 1);
    }
  EXPECT_EQ(grid.UnmergeCells(4, 1), 0);  // last column, nothing merged below
  EXPECT_EQ(grid.UnmergeCells(2, 3), 0);  // last row, nothing merged right
  EXPECT_EQ(grid.UnmergeCells(2, 2), 1);  // elsewhere: just its own values back
}

TEST_F(CellGridModelTest, SetColWidthAndRowLineRefusals) {
  EXPECT_EQ(grid.SetColWidth(1, 120), 0);
  EXPECT_EQ(grid.SetColWidth(1, 0), 0);
  EXPECT_EQ(grid.SetColWidth(1, -5), 0);
  EXPECT_EQ(grid.SetColWidth(5, 50), 0);
  EXPECT_EQ(grid.SetColWidth(1, CellGridModel::kMaxTrackSize + 1), 0);
  EXPECT_EQ(grid.SetRowHeight(1, 2000000000), 0);
  EXPECT_EQ(grid.SetRowLineWidth(1, 1000000), 0);
  EXPECT_EQ(grid.SetRowLineWidth(5, 2), 0);  // R + 1
  EXPECT_EQ(grid.SetRowLineWidth(1, -1), 0);
  EXPECT_EQ(grid.SetRowLineWidth(4, 2), 1);  // bottom edge
  EXPECT_EQ(grid.CellBottomLine(2, 3), 2);
}

// ---- Rows ----------------------------------------------------------------------------------

namespace {

// A 2 x 6 grid (one fixed column, one fixed row) whose column 1 shows the row number.
class CellGridRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(grid.Create(2, 6, 1, 1, kFont), 1);
    for (int r = 0; r < 6; ++r) grid.SetCellText(1, r, std::to_string(r));
  }
  std::string Column() const {
    std::string s;
    for (int r = 0; r < grid.GetRowCount(); ++r) s += grid.CellText(1, r).empty() ? "_" : grid.CellText(1, r);
    return s;
  }
  CellGridModel grid;
};

}  // namespace

TEST_F(CellGridRowsTest, CopyRowDownStaysInsideTheGrid) {
  EXPECT_EQ(grid.CopyRowDown(3, 3), 0);  // would write row 6, one past the end
  EXPECT_EQ(Column(), "012345");
  EXPECT_EQ(grid.CopyRowDown(3, 2), 1);
  EXPECT_EQ(Column(), "012333");
  EXPECT_EQ(grid.CopyRowDown(-1, 1), 0);
  EXPECT_EQ(grid.CopyRowDown(1, -1), 0);
  grid.SetRowHeight(1, 30);
  grid.CopyRowDown(1, 1);
  EXPECT_EQ(grid.GetRowHeight(2), 30);
}

TEST_F(CellGridRowsTest, MoveInsertDelete) {
  EXPECT_EQ(grid.MoveRows(2, 1, 3), 1);  // overlapping, downwards
  EXPECT_EQ(Column(), "011235");
  SetUp();
  EXPECT_EQ(grid.MoveRows(1, 2, 3), 1);  // overlapping, upwards
  EXPECT_EQ(Column(), "023445");
  EXPECT_EQ(grid.MoveRows(1, 1, 2), 0);
  EXPECT_EQ(grid.MoveRows(4, 1, 3), 0);  // past the end
  SetUp();
  EXPECT_EQ(grid.InsertRows(2, 2), 1);
  EXPECT_EQ(Column(), "012323");  // rows 2, 3 keep their content; 4, 5 drop off
  SetUp();
  EXPECT_EQ(grid.InsertRows(4, 2), 1);  // row + n = rows: nothing moves
  EXPECT_EQ(Column(), "012345");
  EXPECT_EQ(grid.InsertRows(7, 1), 0);
  EXPECT_EQ(grid.InsertRows(1, 0), 0);
  EXPECT_EQ(grid.DeleteRows(2, 2), 1);
  EXPECT_EQ(Column(), "014545");  // the last two rows appear twice
  EXPECT_EQ(grid.GetRowCount(), 6);
  EXPECT_EQ(grid.DeleteRows(1, 5), 0);  // no scrolling row would remain
  EXPECT_EQ(grid.DeleteRows(6, 1), 0);
  EXPECT_EQ(grid.DeleteRows(3, 4), 0);
}

TEST_F(CellGridRowsTest, SetRowCount) {
  grid.StoreCurrentCell({1, 5});
  grid.StoreSelection({1, 4, 1, 5});
  grid.SetCellType(1, 5, kCellReadOnly, 0);
  EXPECT_EQ(grid.SetRowCount(1), 0);  // not above the fixed rows
  EXPECT_EQ(grid.SetRowCount(6), 1);
  ASSERT_EQ(grid.SetRowCount(3), 1);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 2, 1, 2}));
  ASSERT_EQ(grid.SetRowCount(5), 1);
  EXPECT_EQ(Column(), "012__");
  EXPECT_EQ(grid.GetCellType(1, 4), kCellEdit);
  EXPECT_EQ(grid.GetRowHeight(4), kFont + 4);
  EXPECT_EQ(grid.CellFormat(1, 4), "");
  EXPECT_EQ(grid.GetCellBkColor(1, 4), grid.GetGridColor(kColorCellBack));
}
