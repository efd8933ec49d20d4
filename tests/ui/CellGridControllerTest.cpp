#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/CellGridController.h"

using namespace vek;

namespace {

// Records what a dialog receives, as "Enter(1,2)", "ListSelect(3,1:1)", "Command(1)".
class Recorder : public GridListener {
 public:
  void OnGridNotify(const GridNotice& n) override {
    if (!log.empty()) log += " ";
    std::string cell = std::to_string(n.cell.col) + "," + std::to_string(n.cell.row);
    switch (n.kind) {
      case GridNotify::CellEnter: log += "Enter(" + cell + ")"; break;
      case GridNotify::CellLeave: log += "Leave(" + cell + ")"; break;
      case GridNotify::Toggling: log += "Toggling(" + cell + ")"; break;
      case GridNotify::Toggled: log += "Toggled(" + cell + ")"; break;
      case GridNotify::ListSelect: log += "ListSelect(" + cell + ":" + std::to_string(n.a) + ")"; break;
      case GridNotify::ListChanged: log += "ListChanged(" + cell + ")"; break;
      case GridNotify::VScroll:
        log += "VScroll(" + std::to_string(n.a) + ":" + std::to_string(n.b) + ")";
        break;
      case GridNotify::HScroll:
        log += "HScroll(" + std::to_string(n.a) + ":" + std::to_string(n.b) + ")";
        break;
      case GridNotify::NextControl: log += "Next(" + std::to_string(n.a) + ")"; break;
      case GridNotify::Command: log += "Command(" + std::to_string(n.a) + ")"; break;
    }
    if (hook) hook(n);
  }
  std::string Take() {
    std::string s = log;
    log.clear();
    return s;
  }
  std::string log;
  std::function<void(const GridNotice&)> hook;
};

// A grid of its own for the cases the shared fixture does not fit.
struct StandaloneGrid {
  explicit StandaloneGrid(int cols, int rows, int fixedCols, int fixedRows) {
    GridWindowMetrics m;
    m.windowWidth = 700;
    m.windowHeight = 300;
    layout.SetMetrics(m);
    grid.SetListener(&rec);
    grid.Create(cols, rows, fixedCols, fixedRows, 12);
  }
  CellGridModel model;
  CellGridLayout layout{model};
  CellGridController grid{model, layout};
  Recorder rec;
};

// A grid like the dialogs' tables: 5 columns x 6 rows, one fixed column and row, 120 x 16
// cells with 1-pixel lines, in a window large enough to show all of it.
//   column 1: edit cells, format "6.2lf"
//   column 2: toggle cells "×\n○"
//   column 3: drop-down list cells "A\nB\nC"
//   column 4: edit cells, text
// Cell (c, r) has its text area at x = 121 + 121 (c - 1) .. + 120, y = 17 + 17 (r - 1) .. + 16.
class CellGridControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GridWindowMetrics m;
    m.windowWidth = 700;
    m.windowHeight = 300;
    layout.SetMetrics(m);
    ASSERT_EQ(grid.Create(5, 6, 1, 1, 12), 1);
    grid.SetListener(&rec);
    mark = model.AddList("×\n○", 24);
    abc = model.AddList("A\nB\nC", 36);
    for (int r = 1; r < 6; ++r) {
      model.SetCellFormat(1, r, "6.2lf");
      model.SetCellType(2, r, kCellToggle, mark);
      model.SetCellText(2, r, "×");
      model.SetCellType(3, r, kCellDropList, abc);
      model.SetCellText(3, r, "A");
    }
  }
  static int X(int col) { return 121 + 121 * (col - 1) + 60; }
  static int Y(int row) { return 17 + 17 * (row - 1) + 8; }
  void Click(int col, int row, unsigned mods = kGridModNone) {
    grid.OnLButtonDown(X(col), Y(row), mods);
    grid.OnLButtonUp(X(col), Y(row), mods);
  }
  void Type(const std::string& text) {
    for (char ch : text) grid.OnChar(ch);
  }
  void Focus() {
    grid.OnSetFocus(GridFocusEntry());
    rec.Take();
  }
  std::string Text(int col, int row) {
    std::string t;
    grid.GetCellText(col, row, t);
    return t;
  }

  CellGridModel model;
  CellGridLayout layout{model};
  CellGridController grid{model, layout, 1054};
  Recorder rec;
  int mark = 0, abc = 0;
};

}  // namespace

// ---- Focus ---------------------------------------------------------------------------------

TEST_F(CellGridControllerTest, FocusEntryAnnouncesTheCellAndShowsTheEditor) {
  grid.OnSetFocus(GridFocusEntry());
  // The grid is entered, then its window gives the focus to its own editor.
  EXPECT_EQ(rec.Take(), "Enter(1,1) Leave(1,1)");
  EXPECT_TRUE(grid.EditorHasFocus());
  EXPECT_TRUE(grid.Editor().visible);
  grid.OnFocusLost();
  EXPECT_EQ(rec.Take(), "Leave(1,1)");
  EXPECT_FALSE(grid.HasFocus());
}

TEST_F(CellGridControllerTest, TabIntoTheGridLandsOnTheFirstOrLastOpenCell) {
  model.SetCellType(1, 1, kCellReadOnly, 0);
  grid.OnSetFocus({.tab = true});
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
  EXPECT_EQ(rec.Take(), "Enter(1,1) Leave(1,1) Enter(2,1)");
  grid.OnFocusLost();
  rec.Take();
  grid.OnSetFocus({.tab = true, .shift = true});
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{4, 5}));
  EXPECT_EQ(grid.GetSelection(), (GridRect{4, 5, 4, 5}));
  // A cell the dialog kept for the next entry (the first of the rows a count added) stays,
  // for that one entry.
  grid.OnFocusLost();
  grid.GoToCell(3, 4);
  grid.KeepCurrentCellOnEntry();
  grid.OnSetFocus({.tab = true});
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{3, 4}));
  grid.OnFocusLost();
  grid.OnSetFocus({.tab = true});
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
}

TEST_F(CellGridControllerTest, FocusLeavingStoresTheTypedValue) {
  Focus();
  Type("2.675");
  EXPECT_EQ(Text(1, 1), "2.675");          // the dialog sees the text being typed
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 2.675);
  EXPECT_EQ(grid.GetCellDouble(4, 1), 0.0);  // empty
  EXPECT_EQ(model.CellText(1, 1), "");     // not yet stored
  grid.OnFocusLost();
  EXPECT_EQ(model.CellText(1, 1), "2.68");  // 2.675 + 1e-10 rounded to two places
  // EndEdit stores as leaving does, the editor staying on its cell.
  Focus();
  Type("3.5");
  EXPECT_EQ(grid.EndEdit(), 1);
  EXPECT_EQ(model.CellText(1, 1), "3.50");
  EXPECT_TRUE(grid.Editor().visible);
  EXPECT_EQ(grid.EndEdit(), 0);  // nothing typed since
}

// ---- Moving and committing -----------------------------------------------------------------

TEST_F(CellGridControllerTest, DownStoresTheTypedNumberAndMovesOn) {
  Focus();
  Type("2.675");
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(model.CellText(1, 1), "2.68");
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 2, 1, 2}));
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(1,2)");
  EXPECT_EQ(grid.Editor().placed, (GridCell{1, 2}));
  EXPECT_FALSE(grid.Editor().modified);
}

TEST_F(CellGridControllerTest, ANegativeValueInANonNegativeCellKeepsTheOldValue) {
  model.SetCellFormat(1, 1, "+6.3f");
  model.SetCellDouble(1, 1, 1.5);
  Focus();
  Type("-1");
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(model.CellText(1, 1), "1.500");
}

TEST_F(CellGridControllerTest, TabStoresAndMovesAcrossRowsSkippingClosedCells) {
  model.SetCellType(3, 1, kCellReadOnly, 0);
  model.MergeCells(3, 2, 4, 2);  // (4, 2) is covered
  Focus();
  Type("1");
  grid.OnChar(kCharTab);
  EXPECT_EQ(model.CellText(1, 1), "1.00");
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
  grid.OnChar(kCharTab);  // (3, 1) read-only
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{4, 1}));
  grid.OnChar(kCharTab);  // next row
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  grid.GoToCell(3, 2);
  rec.Take();
  grid.OnChar(kCharTab);  // (4, 2) covered: on to the next row
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 3}));
  EXPECT_EQ(rec.Take(), "Leave(3,2) Enter(1,3) Leave(1,3)");
  grid.OnChar(kCharTab, kGridModShift);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{3, 2}));
}

TEST_F(CellGridControllerTest, TabAtTheEndsLeavesTheGrid) {
  Focus();
  grid.GoToCell(4, 5);
  rec.Take();
  grid.OnChar(kCharTab);
  EXPECT_EQ(rec.Take(), "Next(0)");
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{4, 5}));
  grid.GoToCell(1, 1);
  rec.Take();
  grid.OnKeyDown(GridKey::Tab, kGridModShift);
  EXPECT_EQ(rec.Take(), "Next(1)");
}

// Without fixed columns Shift+Tab must still reach column 0.
TEST(CellGridControllerNoFixedColumns, ShiftTabReachesColumnZero) {
  StandaloneGrid g(3, 3, 0, 1);
  CellGridController& grid = g.grid;
  grid.OnSetFocus(GridFocusEntry());
  grid.GoToCell(1, 2);
  grid.OnChar(kCharTab, kGridModShift);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{0, 2}));
  grid.OnChar(kCharTab, kGridModShift);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
}

TEST_F(CellGridControllerTest, EnterAndEscapeEndTheDialogAfterTheEvent) {
  Focus();
  grid.OnChar(kCharEnter);
  EXPECT_EQ(rec.Take(), "Command(1)");
  grid.OnKeyDown(GridKey::Escape);
  EXPECT_EQ(rec.Take(), "Command(2)");
  grid.SetEnterAsTab(true);
  grid.OnChar(kCharEnter);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
}

TEST_F(CellGridControllerTest, ArrowKeysAndReadOnlyCells) {
  model.SetCellType(1, 2, kCellReadOnly, 0);
  model.SetCellType(1, 3, kCellReadOnly, 0);
  Focus();
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 4}));
  grid.OnKeyDown(GridKey::Down);
  grid.OnKeyDown(GridKey::Down);  // the last row: stays
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 5}));
  grid.OnKeyDown(GridKey::Up, kGridModCtrl);  // first row that is not read-only
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  // Home and End belong to the editor while it has the focus ...
  grid.OnKeyDown(GridKey::End, kGridModCtrl);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  // ... and move the cell from a cell without editor (a toggle cell).
  grid.GoToCell(2, 3);
  grid.OnKeyDown(GridKey::End, kGridModCtrl);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{4, 5}));
  grid.GoToCell(2, 3);
  grid.OnKeyDown(GridKey::Home, kGridModCtrl);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  grid.GoToCell(2, 3);
  model.SetCellType(4, 3, kCellReadOnly, 0);
  grid.OnKeyDown(GridKey::End);  // skips read-only cells
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{3, 3}));
  grid.OnKeyDown(GridKey::Home);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 3}));  // (1, 3) is read-only
}

// Right inside the editor first moves the caret; at the end of the text it moves the cell,
// and the new cell's text is shown from its start, all selected.
TEST_F(CellGridControllerTest, RightLeavesTheCellAtTheEndOfTheText) {
  model.SetCellText(4, 1, "next");
  Focus();
  Type("7");
  grid.OnKeyDown(GridKey::Left);
  EXPECT_EQ(grid.Editor().caret, 0);
  grid.OnKeyDown(GridKey::Right);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  grid.OnKeyDown(GridKey::Right);  // caret at the end: move on (to the toggle column)
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 1}));
  EXPECT_EQ(model.CellText(1, 1), "7.00");
  grid.OnKeyDown(GridKey::Right);
  grid.OnKeyDown(GridKey::Right);
  ASSERT_EQ(grid.GetCurrentCell(), (GridCell{4, 1}));
  EXPECT_EQ(grid.Editor().text, "next");
  EXPECT_EQ(grid.Editor().caret, 0);
  EXPECT_EQ(grid.Editor().anchor, 4);
}

TEST_F(CellGridControllerTest, KeysAreIgnoredWhileTheButtonIsHeld) {
  Focus();
  grid.OnLButtonDown(X(1), Y(2));
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  grid.OnLButtonUp(X(1), Y(2));
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 3}));
}

// ---- Selection -----------------------------------------------------------------------------

TEST_F(CellGridControllerTest, ShiftExtendsTheSelection) {
  Focus();
  grid.OnKeyDown(GridKey::Down, kGridModShift);
  grid.OnKeyDown(GridKey::Down, kGridModShift);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 1, 3}));
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  EXPECT_EQ(grid.MovingEnd(), (GridCell{1, 3}));
  grid.OnKeyDown(GridKey::Right, kGridModShift | kGridModCtrl);
  grid.OnKeyDown(GridKey::Right, kGridModShift | kGridModCtrl);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 3, 3}));
  grid.OnKeyDown(GridKey::End, kGridModShift);  // the editor's: extends its text selection
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 3, 3}));
  grid.OnKeyDown(GridKey::Down);  // a plain move collapses it
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 2, 1, 2}));
  Click(3, 4, kGridModShift);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 2, 3, 4}));
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
}

TEST_F(CellGridControllerTest, HeaderClicksSelectRowsColumnsOrAll) {
  Focus();
  Click(0, 0);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 4, 5}));
  EXPECT_EQ(grid.SelectionMode(), kSelectAll);
  grid.OnLButtonDown(10, Y(3));  // row header 3
  grid.OnLButtonUp(10, Y(3));
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 3, 4, 3}));
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 3}));
  grid.OnLButtonDown(10, Y(5), kGridModShift);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 3, 4, 5}));
  grid.OnLButtonUp(10, Y(5));
  grid.OnLButtonDown(X(4), 8);  // column header 4
  grid.OnLButtonUp(X(4), 8);
  EXPECT_EQ(grid.GetSelection(), (GridRect{4, 1, 4, 5}));
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{4, 1}));
}

TEST_F(CellGridControllerTest, HeaderOfReadOnlyCellsSelectsNothing) {
  for (int r = 1; r < 6; ++r) model.SetCellType(4, r, kCellReadOnly, 0);
  Focus();
  grid.OnLButtonDown(X(4), 8);
  grid.OnLButtonUp(X(4), 8);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 1, 1}));
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
  Click(4, 2);  // a read-only cell never becomes current by the mouse
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 1}));
}

TEST_F(CellGridControllerTest, DraggingSelects) {
  Focus();
  grid.OnLButtonDown(X(1), Y(1));
  grid.OnMouseMove(X(2), Y(3), true);
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 2, 3}));
  grid.OnLButtonUp(X(2), Y(3));
  EXPECT_EQ(grid.MovingEnd(), (GridCell{2, 3}));
}

TEST(CellGridControllerReadOnly, AReadOnlyGridIgnoresTheMouse) {
  StandaloneGrid g(3, 3, 1, 1);
  g.model.SetReadOnly();
  g.grid.OnLButtonDown(181, 25);
  EXPECT_EQ(g.rec.log, "");
  EXPECT_FALSE(g.grid.HasFocus());
  EXPECT_EQ(g.grid.IsCellHighlighted(1, 1), 0);
}

TEST_F(CellGridControllerTest, DeleteEmptiesTheSelectedEditCells) {
  model.SetCellText(1, 1, "1.00");
  model.SetCellText(1, 2, "2.00");
  Focus();
  grid.OnKeyDown(GridKey::Down, kGridModShift);
  ASSERT_EQ(grid.GetSelection(), (GridRect{1, 1, 1, 2}));
  grid.OnKeyDown(GridKey::Delete);
  EXPECT_EQ(model.CellText(1, 1), "");
  EXPECT_EQ(model.CellText(1, 2), "");
  EXPECT_EQ(rec.Take(), "");  // no notification
  // A single cell: only the editor's own selection goes.
  model.SetCellText(4, 1, "abc");
  grid.GoToCell(4, 1);
  grid.OnKeyDown(GridKey::Delete);
  EXPECT_EQ(Text(4, 1), "");
  EXPECT_EQ(model.CellText(4, 1), "abc");
}

// ---- Toggles -------------------------------------------------------------------------------

// The load-case dialog answers Toggling by setting the partner row before the cell changes.
TEST_F(CellGridControllerTest, ToggleNotifiesAroundTheChange) {
  grid.EnableToggleNotify(1);
  std::string seen;
  rec.hook = [&](const GridNotice& n) {
    if (n.kind == GridNotify::Toggling) {
      seen = model.CellText(n.cell.col, n.cell.row);
      model.SetCellText(2, 2, "×");  // partner row
    }
  };
  model.SetCellText(2, 2, "○");
  Focus();
  Click(2, 1);
  // The editor of (1, 1) is hidden on the toggle cell, so the grid window takes the focus.
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(2,1) Enter(2,1)");
  grid.OnChar(' ');
  EXPECT_EQ(rec.Take(), "Toggling(2,1) Toggled(2,1)");
  EXPECT_EQ(seen, "×");
  EXPECT_EQ(model.CellText(2, 1), "○");
  EXPECT_EQ(model.CellText(2, 2), "×");
  grid.OnLButtonDblClk(X(2), Y(1));
  EXPECT_EQ(model.CellText(2, 1), "×");
  EXPECT_EQ(rec.Take(), "Toggling(2,1) Toggled(2,1)");
  grid.EnableToggleNotify(0);
  grid.OnChar(' ');
  EXPECT_EQ(rec.Take(), "");
  EXPECT_EQ(model.CellText(2, 1), "○");
}

// ---- Lists ---------------------------------------------------------------------------------

TEST_F(CellGridControllerTest, OneClickOnADropListOpensItAndAClickChooses) {
  Focus();
  Click(3, 1);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{3, 1}));
  EXPECT_EQ(grid.List().mode, kListOpen);
  EXPECT_EQ(grid.List().highlight, 0);  // the cell shows "A"
  // The list lies 3 pixels below the cell (y 36), items 12 pixels high: "B" at y 49..60.
  EXPECT_EQ(grid.List().rect.top, 36);
  rec.Take();
  grid.OnLButtonDown(X(3), 54);
  grid.OnLButtonUp(X(3), 54);
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(model.CellText(3, 1), "B");
  EXPECT_EQ(rec.Take(), "ListSelect(3,1:1) ListChanged(3,1)");
}

// A drag from the drop button into the list chooses where the button goes up; going up
// outside the list after leaving it chooses nothing, but the list closes all the same.
TEST_F(CellGridControllerTest, DragFromTheDropButtonIntoTheList) {
  Focus();
  grid.GoToCell(3, 1);
  rec.Take();
  grid.OnLButtonDown(X(3), Y(1));
  EXPECT_EQ(grid.List().mode, kListButtonDown);
  grid.OnMouseMove(X(3), 40, true);  // off the button, over "A" (y 37..48)
  EXPECT_EQ(grid.List().mode, kListButtonOff);
  grid.OnMouseMove(X(3), 54, true);  // over "B" (y 49..60)
  EXPECT_EQ(grid.List().mode, kListOpen);
  EXPECT_EQ(grid.List().highlight, 1);
  grid.OnMouseMove(X(3) + 200, 54, true);  // off the list: no highlight
  EXPECT_EQ(grid.List().highlight, -1);
  grid.OnLButtonUp(X(3) + 200, 54);
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(model.CellText(3, 1), "A");
  EXPECT_EQ(rec.Take(), "ListSelect(3,1:0) ListChanged(3,1)");
}

TEST_F(CellGridControllerTest, ChoosingFromTheListByKeys) {
  Focus();
  grid.OnKeyDown(GridKey::Right);  // to the toggle column
  grid.OnKeyDown(GridKey::Right);  // to the list column
  ASSERT_EQ(grid.GetCurrentCell(), (GridCell{3, 1}));
  rec.Take();
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  ASSERT_EQ(grid.List().mode, kListOpen);
  grid.OnKeyDown(GridKey::Down);
  grid.OnKeyDown(GridKey::Down);
  EXPECT_EQ(model.CellText(3, 1), "C");
  grid.OnKeyDown(GridKey::Down);  // the last item stays the last
  grid.OnKeyDown(GridKey::Home);
  EXPECT_EQ(model.CellText(3, 1), "A");
  grid.OnKeyDown(GridKey::PageDown);
  EXPECT_EQ(model.CellText(3, 1), "C");
  EXPECT_EQ(rec.Take(), "");
  grid.OnChar(kCharEnter);  // closes the list only
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(rec.Take(), "ListSelect(3,1:2) ListChanged(3,1)");
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  grid.OnKeyDown(GridKey::Up);
  // Leaving the cell closes the list; the posted choice arrives after the sent leave and
  // enter, and still names the cell the dialog was told it left.
  grid.OnKeyDown(GridKey::Left);
  EXPECT_EQ(rec.Take(), "Leave(3,1) Enter(2,1) ListSelect(3,1:1) ListChanged(3,1)");
}

// F4 opens a list cell's list as Alt+Down does (from the grid on a drop-down list, from the
// editor on an editable list) and closes it again; Esc then closes the list alone, and only
// the next Esc asks the dialog to cancel.  On other cells, and with Alt (the window's close
// key), F4 does nothing.
TEST_F(CellGridControllerTest, F4OpensAndClosesTheListAndEscClosesItAlone) {
  const int fruit = model.AddList("Apple\nbanana", 24);
  model.SetCellType(4, 2, kCellEditList, fruit);
  model.SetCellText(4, 2, "Apple");
  Focus();
  struct Case {
    GridCell cell;
    bool editor;  // the keyboard in the cell's editor
  };
  for (const Case& c : {Case{{3, 1}, false}, Case{{4, 2}, true}}) {
    grid.GoToCell(c.cell.col, c.cell.row);
    ASSERT_EQ(grid.EditorHasFocus(), c.editor);
    rec.Take();
    grid.OnKeyDown(GridKey::F4, kGridModAlt);
    EXPECT_EQ(grid.List().mode, kListClosed);
    grid.OnKeyDown(GridKey::F4);
    ASSERT_EQ(grid.List().mode, kListOpen) << c.cell.col;
    EXPECT_EQ(grid.List().cell, c.cell);
    grid.OnKeyDown(GridKey::F4);  // closes it as Alt+Up does
    EXPECT_EQ(grid.List().mode, kListClosed);
    grid.OnKeyDown(GridKey::F4);
    grid.OnKeyDown(GridKey::Escape);
    EXPECT_EQ(grid.List().mode, kListClosed);
    const std::string told = rec.Take();
    EXPECT_EQ(told.find("Command"), std::string::npos) << told;
    EXPECT_EQ(grid.GetCurrentCell(), c.cell);
  }
  grid.GoToCell(1, 1);
  grid.OnKeyDown(GridKey::F4);
  EXPECT_EQ(grid.List().mode, kListClosed);
  rec.Take();
  grid.OnKeyDown(GridKey::Escape);
  EXPECT_EQ(rec.Take(), "Command(2)");
}

TEST_F(CellGridControllerTest, EditableListTypingAndEnter) {
  int id = model.AddList("Apple\nbanana\nBlueberry", 36);
  model.SetCellType(4, 1, kCellEditList, id);
  model.SetCellText(4, 1, "ban");
  Focus();
  grid.GoToCell(4, 1);
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  // Opening completes the cell's text to the first item that begins with it.
  EXPECT_EQ(grid.Editor().text, "banana");
  EXPECT_EQ(grid.List().highlight, 1);
  grid.OnChar('B');
  grid.OnChar('L');
  // Typing scrolls to the first item beginning with the text, without choosing it.
  EXPECT_EQ(grid.List().highlight, -1);
  rec.Take();
  grid.OnChar(kCharEnter);
  EXPECT_EQ(model.CellText(4, 1), "BL");  // the typed text, stored as it stands
  EXPECT_EQ(rec.Take(), "ListSelect(4,1:-1) ListChanged(4,1)");
}

TEST_F(CellGridControllerTest, SelectListItemFromProgramCode) {
  grid.SelectListItem(3, 2, 7);
  EXPECT_EQ(model.CellText(3, 2), "C");
  EXPECT_EQ(rec.Take(), "ListSelect(3,2:7) ListChanged(3,2)");
  grid.SelectListItem(1, 2, 0);  // no list
  EXPECT_EQ(rec.Take(), "");
}

TEST_F(CellGridControllerTest, GetListIndexSeesTheTypedText) {
  int id = model.AddList("10\n100", 24);
  model.SetCellType(4, 1, kCellEditList, id);
  Focus();
  grid.GoToCell(4, 1);
  Type("100");
  EXPECT_EQ(grid.GetListIndex(4, 1), 1);
  grid.OnKeyDown(GridKey::Left);  // moves the caret only
  Type("0");
  EXPECT_EQ(grid.GetListIndex(4, 1), -1);  // "1000"
}

// ---- Program calls -------------------------------------------------------------------------

TEST_F(CellGridControllerTest, SetCurrentCellAlwaysNotifies) {
  EXPECT_EQ(grid.SetCurrentCell(9, 9), 0);
  EXPECT_EQ(rec.Take(), "");
  grid.SetCurrentCell(1, 1);
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(1,1)");
  grid.SetCurrentCell(4, 3);
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(4,3)");
  EXPECT_EQ(grid.GetLastNotifiedCell(), (GridCell{4, 3}));
  EXPECT_EQ(grid.GetSelection(), (GridRect{1, 1, 1, 1}));  // unchanged
}

TEST_F(CellGridControllerTest, SetCellTextOnTheCurrentCellReplacesTheEditorText) {
  Focus();
  Type("9");
  model.SetCellText(1, 1, "3.00");
  EXPECT_EQ(grid.Editor().text, "3.00");
  EXPECT_EQ(grid.Editor().SelEnd(), 4);
  EXPECT_FALSE(grid.Editor().modified);
}

TEST_F(CellGridControllerTest, ScrollBarsNotifyWithTheRangeBeforeTheScroll) {
  GridWindowMetrics m;
  m.windowWidth = 300;
  m.windowHeight = 60;  // client 41 x 281 with the vertical bar: rows 1 and 2 visible
  layout.SetMetrics(m);
  grid.RecalcScrollBars();
  ASSERT_TRUE(layout.VerticalBar());
  grid.OnScrollBar(true, GridScroll::LineDown);
  EXPECT_EQ(rec.Take(), "VScroll(1:1)");
  EXPECT_EQ(layout.FirstRow(), 2);
  grid.GoToCell(1, 5);
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(1,5) VScroll(2:2)");
  EXPECT_TRUE(layout.IsRowVisible(5));
}

// Cells are reported with plain ints: rows beyond 16 bits and -1 stay what they are.
TEST(CellGridControllerCoordinates, AreNeverCutTo16Bits) {
  StandaloneGrid g(2, 70000, 1, 1);
  g.grid.SetCurrentCell(1, 69999);
  EXPECT_EQ(g.rec.Take(), "Leave(1,1) Enter(1,69999)");
}

// Window 60 pixels high: client 58, rows 1 and 2 visible (17 + 2 x 17 = 51), range [1, 4].
TEST_F(CellGridControllerTest, PageKeysMoveByTheRowsThatFit) {
  GridWindowMetrics m;
  m.windowWidth = 700;
  m.windowHeight = 60;
  layout.SetMetrics(m);
  grid.RecalcScrollBars();
  Focus();
  grid.OnKeyDown(GridKey::PageDown);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  grid.OnKeyDown(GridKey::PageDown);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 3}));
  EXPECT_EQ(layout.FirstRow(), 3);
  grid.OnKeyDown(GridKey::PageUp);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 2}));
  EXPECT_EQ(layout.FirstRow(), 2);
  // Scrolling by keys tells the dialog of the moves only.
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(1,2) Leave(1,2) Enter(1,3) Leave(1,3) Enter(1,2)");
}

TEST_F(CellGridControllerTest, HighlightFollowsSelectionAndFocus) {
  Focus();
  grid.OnKeyDown(GridKey::Down, kGridModShift);
  EXPECT_EQ(grid.IsCellHighlighted(1, 1), 0);  // the editor shows the focused current cell
  EXPECT_EQ(grid.IsCellHighlighted(1, 2), 1);
  EXPECT_EQ(grid.IsCellHighlighted(2, 2), 0);
  grid.OnFocusLost();
  EXPECT_EQ(grid.IsCellHighlighted(1, 1), 1);
}

TEST_F(CellGridControllerTest, LosingTheFocusWithAListOpen) {
  Focus();
  grid.GoToCell(3, 1);
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  rec.Take();
  grid.OnFocusLost();  // the grid window itself: the list closes without a choice
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(rec.Take(), "Leave(3,1)");
  // From the editor of an editable list cell the open list reports its value.
  int id = model.AddList("x\ny", 24);
  model.SetCellType(4, 1, kCellEditList, id);
  model.SetCellText(4, 1, "y");
  grid.OnSetFocus(GridFocusEntry());
  grid.GoToCell(4, 1);
  grid.OnKeyDown(GridKey::Up, kGridModAlt);
  rec.Take();
  grid.OnFocusLost();
  EXPECT_EQ(rec.Take(), "ListSelect(4,1:1) ListChanged(4,1) Leave(4,1)");
}

// A drop-down list cell takes each item the keys pass over at once.  When its list then
// closes by a press elsewhere or by the focus leaving, the dialog still hears of the new
// value (it keeps the rest of the row in step with it); a list closed unchanged says nothing.
TEST_F(CellGridControllerTest, ListClosedAfterAChangeStillReportsIt) {
  Focus();
  grid.GoToCell(3, 1);
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  rec.Take();
  grid.OnLButtonDown(X(3), Y(1));  // on the list's own cell: closes the list only
  grid.OnLButtonUp(X(3), Y(1));
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(rec.Take(), "");
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  grid.OnKeyDown(GridKey::Down);  // "B", stored in the cell
  ASSERT_EQ(model.CellText(3, 1), "B");
  rec.Take();
  grid.OnLButtonDown(X(3), Y(1));
  grid.OnLButtonUp(X(3), Y(1));
  EXPECT_EQ(rec.Take(), "ListSelect(3,1:1) ListChanged(3,1)");
  grid.OnKeyDown(GridKey::Down, kGridModAlt);
  grid.OnKeyDown(GridKey::Down);  // "C"
  rec.Take();
  grid.OnFocusLost();
  EXPECT_EQ(rec.Take(), "Leave(3,1) ListSelect(3,1:2) ListChanged(3,1)");
}

// A click on another cell while a drop-down list is open closes the list and takes that
// cell: one click on a cover cell beside an open bar list starts editing the cover.
TEST_F(CellGridControllerTest, AClickOnAnotherCellClosesTheListAndTakesTheCell) {
  Focus();
  Click(3, 1);
  ASSERT_EQ(grid.List().mode, kListOpen);
  rec.Take();
  Click(1, 4);
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{1, 4}));
  EXPECT_TRUE(grid.Editor().visible);
  // As any click on an edit cell: the editor takes the focus from the grid window.
  EXPECT_EQ(rec.Take(), "Leave(3,1) Enter(1,4) Leave(1,4)");
  // A press on the list's own cell only closes the list.
  Click(3, 2);
  ASSERT_EQ(grid.List().mode, kListOpen);
  Click(3, 2);
  EXPECT_EQ(grid.List().mode, kListClosed);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{3, 2}));
}

TEST_F(CellGridControllerTest, FirstShowPlacesTheEditor) {
  grid.OnShow();
  EXPECT_EQ(rec.Take(), "Leave(1,1) Enter(1,1)");
  EXPECT_EQ(grid.Editor().placed, (GridCell{1, 1}));
  EXPECT_FALSE(grid.Editor().visible);  // no focus yet
  grid.OnShow();
  EXPECT_EQ(rec.Take(), "");
}

TEST_F(CellGridControllerTest, AlignmentChangeReloadsTheEditor) {
  model.SetCellText(1, 1, "4.00");
  Focus();
  Type("5");
  model.SetCellAlign(1, 1, kAlignRight);
  EXPECT_EQ(grid.Editor().align, kAlignRight);
  EXPECT_EQ(grid.Editor().text, "4.00");
}

TEST_F(CellGridControllerTest, RowOperationsRefreshTheEditorAndTheScrollBars) {
  model.SetCellText(1, 2, "2.00");
  Focus();
  ASSERT_EQ(model.DeleteRows(1, 1), 1);
  EXPECT_EQ(grid.Editor().text, "2.00");
  EXPECT_FALSE(layout.VerticalBar());
  ASSERT_EQ(model.SetRowCount(40), 1);  // 40 x 17 + 1 = 681 > 300
  EXPECT_TRUE(layout.VerticalBar());
}

// Fewer rows bring the moving end of the selection back into the grid with the current cell,
// so Shift movements go on selecting.
TEST_F(CellGridControllerTest, FewerRowsKeepTheSelectionWorking) {
  Focus();
  grid.GoToCell(2, 5);
  ASSERT_EQ(model.SetRowCount(4), 1);
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{2, 3}));
  EXPECT_EQ(grid.MovingEnd(), (GridCell{2, 3}));
  grid.OnKeyDown(GridKey::Up, kGridModShift);
  EXPECT_EQ(grid.GetSelection(), (GridRect{2, 2, 2, 3}));
}
