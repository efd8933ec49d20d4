#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <string>

#include "CellGridExTestHost.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellEdit.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/DropListWnd.h"

using namespace vek;
using test::GridHostDialog;
using test::kHostGridId;
using test::kHostEditId;

namespace {

constexpr unsigned kCommand = 0x0111;
constexpr GridColor kGrey = GridRgb(192, 192, 192);

// A grid of 4 x 4 cells, one fixed column and one fixed row, in the host dialog:
//   column 1: "4d" numbers limited to [0, 10]; column 2: a read-only grey column;
//   column 3: a drop-down list "A\nB\nC".
class GridWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartGuiForGridTests();
    test::SetEnterButton(0);
    hostWindow = std::make_unique<GridHostDialog>();
    grid = std::make_unique<CCellGridEx>();
    grid->Model().EnableColLimits(1);
    ASSERT_EQ(grid->CreateFromItem(host().dialog(), kHostGridId, 4, 4, 1, 1), 1);
    CellGridModel& m = grid->Model();
    for (int r = 1; r < 4; ++r) {
      m.SetCellFormat(1, r, "4d");
      m.SetCellText(1, r, "5");
      m.SetCellReadOnly(2, r);
      m.SetCellBkColor(2, r, kGrey);
      m.SetCellText(2, r, "");
    }
    m.SetColLimits(1, 0.0, 10.0);
    for (int c = 0; c < 4; ++c) m.SetColWidth(c, 60);  // all columns in view
    int list = m.AddList("A\nB\nC", 3 * m.GetFontHeight() + 2);
    for (int r = 1; r < 4; ++r) m.SetCellType(3, r, kCellDropList, list);
    m.SetCellText(0, 0, "No.");
    m.SetCellText(1, 0, "Ｍ_u\n(N/mm^2)");
    grid->Refresh();
  }
  void TearDown() override {
    grid.reset();
    hostWindow.reset();
    test::SetEnterButton(0);
    GridHostDialog::Dispatch();
  }

  // The grid's messages as text: "Enter(1,1)", "Leave(1,1)", "ListSelect(1:3,1)",
  // "ListChanged(3,1)", "Command(1)", "VScroll(1:3)".
  std::string Log() {
    std::string out;
    for (const test::HostMessage& m : host().log) {
      std::string cell = std::to_string(GridParamLow(m.lParam)) + "," + std::to_string(GridParamHigh(m.lParam));
      std::string item;
      switch (m.msg) {
        case UM_GRIDCELLENTER: item = "Enter(" + cell + ")"; break;
        case UM_GRIDCELLLEAVE: item = "Leave(" + cell + ")"; break;
        case UM_GRIDLISTSELECT:
          item = "ListSelect(" + std::to_string(static_cast<int>(m.wParam)) + ":" + cell + ")";
          break;
        case UM_GRIDLISTCHANGED: item = "ListChanged(" + cell + ")"; break;
        case UM_GRIDVSCROLL: item = "VScroll(" + cell + ")"; break;
        case UM_GRIDHSCROLL: item = "HScroll(" + cell + ")"; break;
        case kCommand: item = "Command(" + std::to_string(m.wParam & 0xFFFF) + ")"; break;
        default: continue;
      }
      out += (out.empty() ? "" : " ") + item;
    }
    host().log.clear();
    return out;
  }

  // A real key press (and release) at the widget that has the focus.
  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &release);
  }
  void Type(const char* text) {
    for (const char* p = text; *p; ++p) Key(Qt::Key_unknown, Qt::NoModifier, QString(QChar(*p)));
  }
  std::string Text(int col, int row) { return grid->Model().CellText(col, row); }
  // Empties cells (1, 1) and (1, 2) and gives them these formats.
  void Formats(const char* first, const char* second) {
    CellGridModel& m = grid->Model();
    m.SetCellFormat(1, 1, first);
    m.SetCellText(1, 1, "");
    m.SetCellFormat(1, 2, second);
    m.SetCellText(1, 2, "");
    grid->Refresh();
  }
  std::string EditorText() { return grid->Controller().Editor().text; }
  void Enter() {
    host().Show();
    host().Focus(kHostGridId);
    GridHostDialog::Dispatch();
    Log();
  }

  std::unique_ptr<GridHostDialog> hostWindow;
  GridHostDialog& host() { return *hostWindow; }
  std::unique_ptr<CCellGridEx> grid;
};

QColor Q(GridColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Whether any pixel of the cell's text area has the colour (within a tolerance for the
// smoothed edges of the glyphs).
bool CellHasColour(const QImage& image, const CellGridLayout& layout, const CellGridModel& m, int col,
                   int row, QColor want) {
  int x0 = layout.ColX(col), y0 = layout.RowY(row);
  for (int y = y0; y < y0 + m.GetRowHeight(row); ++y)
    for (int x = x0; x < x0 + m.GetColWidth(col); ++x) {
      QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
          std::abs(c.blue() - want.blue()) < 40)
        return true;
    }
  return false;
}

QColor Centre(const QImage& image, const CellGridLayout& layout, const CellGridModel& m, int col, int row) {
  return image.pixelColor(layout.ColX(col) + 2, layout.RowY(row) + m.GetRowHeight(row) / 2 + 1);
}

TEST_F(GridWindowTest, PaintsLimitViolationsRedAndReadOnlyCellsGrey) {
  CellGridModel& m = grid->Model();
  m.SetCellText(1, 1, "12");  // above the limit 10
  m.SetCellText(1, 2, "7");   // inside
  // Select the read-only column together with the numbers: read-only cells keep their grey.
  grid->Controller().SetSelection({2, 1, 2, 3});
  host().Show();
  QImage image = grid->RenderClient();
  const CellGridLayout& layout = grid->Layout();
  EXPECT_TRUE(CellHasColour(image, layout, m, 1, 1, QColor(255, 0, 0)));
  EXPECT_FALSE(CellHasColour(image, layout, m, 1, 2, QColor(255, 0, 0)));
  EXPECT_EQ(m.GetCellTextColor(1, 1), GridRgb(255, 0, 0));
  for (int r = 1; r < 4; ++r) EXPECT_EQ(Centre(image, layout, m, 2, r), QColor(192, 192, 192)) << r;
  // The header band is painted in the fixed colour, the data cells in the cell colour.
  EXPECT_EQ(image.pixelColor(layout.ColX(0) + 1, layout.RowY(2) + 1), Q(m.GetGridColor(kColorFixedBack)));
  // Once back inside the limits the number is drawn in the default colour again.
  m.SetCellText(1, 1, "10");
  image = grid->RenderClient();
  EXPECT_FALSE(CellHasColour(image, layout, m, 1, 1, QColor(255, 0, 0)));
}

TEST_F(GridWindowTest, ReadOnlyGridPaintsNoHighlightAndIgnoresClicks) {
  CellGridModel& m = grid->Model();
  m.SetReadOnly();
  grid->Controller().SetSelection({1, 1, 1, 3});
  Enter();
  QImage image = grid->RenderClient();
  EXPECT_NE(Centre(image, grid->Layout(), m, 1, 2), Q(m.GetGridColor(kColorHighlight)));
}

TEST_F(GridWindowTest, MoveAndCommitWithTabAndEnter) {
  Enter();
  EXPECT_EQ(host().FocusId(), kHostGridId);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());  // the editor shows over (1,1)
  Type("8");
  EXPECT_EQ(EditorText(), "8");
  EXPECT_EQ(Text(1, 1), "5");  // not stored yet
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(1, 1), "8");
  EXPECT_EQ(Log(), "Leave(1,1) Enter(1,2)");

  // Tab stores the text and skips the read-only column to the list column.
  Type("3");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(1, 2), "3");
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 2}));
  // The list cell takes no editor: the grid window takes the focus back from it.
  EXPECT_EQ(Log(), "Leave(1,2) Enter(3,2) Enter(3,2)");
  // Shift+Tab comes back.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{1, 2}));

  // With "enterbutton" 1, Enter stores and moves on like Tab.
  test::SetEnterButton(1);
  Log();
  Type("4");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text(1, 2), "4");
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 2}));

  // With 0, Enter is the dialog's OK, posted: it arrives after the key.
  test::SetEnterButton(0);
  Log();
  Key(Qt::Key_Return);
  EXPECT_EQ(Log(), "");
  GridHostDialog::Dispatch();
  // OK ends the dialog, whose window then takes the focus from the grid.
  EXPECT_EQ(Log(), "Command(1) Leave(3,2)");
  EXPECT_EQ(host().Ended(), 1);
}

TEST_F(GridWindowTest, EscapeCancelsWithoutStoring) {
  Enter();
  Type("9");
  Key(Qt::Key_Escape);
  EXPECT_EQ(Text(1, 1), "5");  // nothing stored by the key
  EXPECT_EQ(Log(), "");        // the command is posted
  GridHostDialog::Dispatch();
  EXPECT_EQ(Log().substr(0, 10), "Command(2)");
  EXPECT_EQ(host().Ended(), 2);
}

// Esc belongs to an open list and closes it alone.  No list stays open once the keyboard has
// left the grid (a check its dialog posted may take the keyboard back to the field it refused
// while the list's button is still held): Esc would then reach that field and cancel the
// dialog under a list still shown, and every entry would be lost.
TEST_F(GridWindowTest, EscClosesAnOpenListAloneAndNoListOutlivesTheKeyboard) {
  Enter();
  Key(Qt::Key_Tab);  // to the list cell (3,1)
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(grid->DropList(), nullptr);
  Key(Qt::Key_Escape);
  GridHostDialog::Dispatch();
  EXPECT_EQ(grid->DropList(), nullptr);
  EXPECT_EQ(host().Ended(), 0);
  EXPECT_EQ(host().FocusId(), kHostGridId);

  // A press on the list cell opens its list; the keyboard leaves before the button comes up.
  const CellGridLayout& l = grid->Layout();
  const QPointF at(1 + l.ColX(3) + 10, 1 + l.RowY(1) + grid->Model().GetRowHeight(1) / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.get(), &press);
  ASSERT_NE(grid->DropList(), nullptr);
  host().Focus(test::kHostEditId);
  QMouseEvent release(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid.get(), &release);
  EXPECT_EQ(grid->DropList(), nullptr);
  EXPECT_EQ(grid->Controller().List().mode, kListClosed);
}

// Only the grid with the keyboard shows its current cell.  With the keyboard on another
// control no single cell is highlighted (a dialog of two grids showed a current cell in each,
// and a grid a current cell that took no keys); a selection of several cells, which the
// dialog's row buttons act on, stays highlighted.
TEST_F(GridWindowTest, OnlyTheGridWithTheKeyboardShowsItsCurrentCell) {
  const CellGridModel& m = grid->Model();
  const QColor highlight = Q(m.GetGridColor(kColorHighlight));
  Enter();
  Key(Qt::Key_Tab);  // to the list cell (3,1), which shows its highlight, not an editor
  ASSERT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 1}));
  EXPECT_EQ(Centre(grid->RenderClient(), grid->Layout(), m, 3, 1), highlight);
  host().Focus(test::kHostEditId);
  EXPECT_NE(Centre(grid->RenderClient(), grid->Layout(), m, 3, 1), highlight);
  grid->Controller().SetSelection({3, 1, 3, 3});
  const QImage image = grid->RenderClient();
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Centre(image, grid->Layout(), m, 3, r), highlight) << r;
}

// A cell marked as refused (its dialog opened on a value a check refused) is drawn red in a
// red frame, in the editor too, and its hint replaces the dialog's whenever it is entered --
// until its value changes.
TEST_F(GridWindowTest, ARefusedCellIsMarkedUntilItsValueChanges) {
  const CellGridModel& m = grid->Model();
  const QColor red(255, 0, 0);
  const std::string hint = "距離を 0.000～2.500の範囲で入力してください。";
  host().SetStatusText("列のヒント");
  Enter();
  grid->Controller().GoToCell(1, 2);
  grid->MarkRefused(1, 2, hint);
  EXPECT_EQ(host().StatusText(), hint);
  EXPECT_TRUE(CellHasColour(grid->RenderClient(), grid->Layout(), m, 1, 2, red));
  EXPECT_EQ(grid->Editor()->palette().color(QPalette::Text), red);
  Key(Qt::Key_Down);
  host().SetStatusText("列のヒント");  // the dialog's hint of the cell entered
  Key(Qt::Key_Up);
  EXPECT_EQ(host().StatusText(), hint);
  Type("2");  // being changed: no longer the value refused
  EXPECT_NE(grid->Editor()->palette().color(QPalette::Text), red);
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(1, 2), "2");
  EXPECT_FALSE(CellHasColour(grid->RenderClient(), grid->Layout(), m, 1, 2, red));
  host().SetStatusText("列のヒント");
  Key(Qt::Key_Up);
  EXPECT_EQ(host().StatusText(), "列のヒント");
}

TEST_F(GridWindowTest, TabOutOfTheLastCellMovesTheDialogFocus) {
  Enter();
  grid->Controller().GoToCell(3, 3);
  Log();
  Key(Qt::Key_Tab);
  EXPECT_EQ(host().FocusId(), test::kHostButtonId);
  EXPECT_EQ(Log(), "Leave(3,3)");
}

TEST_F(GridWindowTest, AltDownOpensTheListWithoutTakingTheFocus) {
  Enter();
  Key(Qt::Key_Tab);  // to the list cell (3,1)
  ASSERT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 1}));
  Log();
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(grid->DropList(), nullptr);
  EXPECT_TRUE(grid->DropList()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), grid.get());
  Key(Qt::Key_Down);  // highlights the first item
  Key(Qt::Key_Down);  // the second
  EXPECT_EQ(Text(3, 1), "B");
  Key(Qt::Key_Return);  // takes it and closes the list
  EXPECT_EQ(grid->DropList(), nullptr);
  EXPECT_EQ(Log(), "");  // the choice is posted
  GridHostDialog::Dispatch();
  EXPECT_EQ(Log(), "ListSelect(1:3,1) ListChanged(3,1)");
  EXPECT_EQ(QApplication::focusWidget(), grid.get());

  // Alt+Down again opens, Alt+Up closes and reports the cell's item.
  Key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(grid->DropList(), nullptr);
  Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(grid->DropList(), nullptr);
  GridHostDialog::Dispatch();
  EXPECT_EQ(Log(), "ListSelect(1:3,1) ListChanged(3,1)");
}

// F4 drops the list down as in any drop-down box, and the Esc that follows closes the list
// alone: the dialog stays open with its entries.  (F4 opened nothing, and that Esc cancelled
// the dialog.)
TEST_F(GridWindowTest, F4OpensTheListAndTheEscAfterItClosesOnlyTheList) {
  Enter();
  Type("7");  // an entry of the dialog's, being typed
  Key(Qt::Key_Tab);  // to the list cell (3,1)
  ASSERT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 1}));
  Log();
  Key(Qt::Key_F4);
  ASSERT_NE(grid->DropList(), nullptr);
  EXPECT_TRUE(grid->DropList()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), grid.get());
  Key(Qt::Key_Escape);
  GridHostDialog::Dispatch();
  EXPECT_EQ(grid->DropList(), nullptr);
  EXPECT_EQ(host().Ended(), 0);
  EXPECT_EQ(Log().find("Command"), std::string::npos);
  EXPECT_EQ(Text(1, 1), "7");
  EXPECT_EQ(QApplication::focusWidget(), grid.get());
  // F4 closes the list it opened, as Alt+Up does.
  Key(Qt::Key_F4);
  ASSERT_NE(grid->DropList(), nullptr);
  Key(Qt::Key_F4);
  EXPECT_EQ(grid->DropList(), nullptr);
  // With no list open Esc keeps its meaning: the dialog's Cancel.
  Key(Qt::Key_Escape);
  GridHostDialog::Dispatch();
  EXPECT_EQ(host().Ended(), 2);
}

// Alt with a character, in the grid or in its editor, is the dialog's access key: the label's
// key takes the keyboard to the control after the label, another does nothing, and neither
// types its character into a cell.
TEST_F(GridWindowTest, AltWithACharacterIsTheDialogsAccessKeyAndTypesNothing) {
  Enter();
  Type("7");  // the editor is open on (1,1)
  Key(Qt::Key_Q, Qt::AltModifier, "q");
  EXPECT_EQ(host().FocusId(), kHostGridId);
  Key(Qt::Key_N, Qt::AltModifier, "n");
  EXPECT_EQ(host().FocusId(), kHostEditId);
  EXPECT_EQ(Text(1, 1), "7");
  host().Focus(kHostGridId);
  Key(Qt::Key_N, Qt::AltModifier, "n");
  EXPECT_EQ(host().FocusId(), kHostEditId);
  EXPECT_EQ(Text(1, 1), "7");
}

TEST_F(GridWindowTest, EditorFiltersKeysByTheCellFormat) {
  Formats("+.3f", "6.2f");
  Enter();
  Type("-1a.2345");
  EXPECT_EQ(EditorText(), "1.234");  // no sign, no letter, three decimals
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(1, 1), "1.234");
  Type("12.345");
  EXPECT_EQ(EditorText(), "12.34");
  Type("-");
  EXPECT_EQ(EditorText(), "-12.34");  // the sign goes to the front
  Type("-");
  EXPECT_EQ(EditorText(), "-12.34");  // a second sign is ignored
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(1, 2), "-12.34");
  // The real line edit shows what the grid holds.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid->Editor()->text().toStdString(), "-12.34");
}

// A '-' in a cell that takes no negative value is not dropped silently: the field's range
// message says why -- the dialog's hint for the cell when it states the range, else the range
// of the cell's limits.  A cell that takes negative values types the sign without a word.
TEST_F(GridWindowTest, AMinusInANonNegativeCellShowsTheRangeMessage) {
  MessageBoxRecorder boxes;
  Formats("+.3f", "6.2f");
  Enter();
  Type("-");
  GridHostDialog::Dispatch();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "0.000～10.000の範囲で入力してください。");
  EXPECT_EQ(boxes.Shown()[0].caption, "範囲外");
  Type("1");  // the cell goes on taking digits
  EXPECT_EQ(EditorText(), "1");
  host().SetStatusText("距離を 0.150～2.450 の範囲で入力してください。");
  Type("-");
  GridHostDialog::Dispatch();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "距離を 0.150～2.450 の範囲で入力してください。");
  EXPECT_EQ(EditorText(), "1");
  Key(Qt::Key_Down);
  Type("-");
  GridHostDialog::Dispatch();
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(EditorText(), "-");
}

// The range message of a cell's limits prints the bounds in the cell's format without the
// blanks of its width.
TEST_F(GridWindowTest, TheRangeMessageOfACellsLimitsHasNoLeadingBlanks) {
  MessageBoxRecorder boxes;
  Formats("+7.2lf", "6.2f");
  Enter();
  Type("-");
  GridHostDialog::Dispatch();
  EXPECT_EQ(boxes.LastText(), "0.00～10.00の範囲で入力してください。");
}

// The width of a format limits what is typed, not what the editor shows: a stored number
// wider than the width comes up whole for editing.
TEST_F(GridWindowTest, EditorShowsAWiderStoredNumberWhole) {
  Formats("6.2f", "6.2f");
  grid->Model().SetCellDouble(1, 1, 123456.789);
  ASSERT_EQ(Text(1, 1), "123456.79");
  grid->Refresh();
  Enter();
  EXPECT_EQ(grid->Editor()->text().toStdString(), "123456.79");
  Type("1234567");
  EXPECT_EQ(EditorText(), "123456");  // typing still stops at six characters
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A cell the dialog changes from its own code, even from a posted list notice after the grid
// has finished its event, shows without a call to Refresh: every change of what the grid
// paints repaints it.
TEST_F(GridWindowTest, ChangesFromTheDialogRepaintTheGrid) {
  Enter();
  QApplication::processEvents();
  PaintCounter counter;
  grid->installEventFilter(&counter);
  struct Change {
    const char* what;
    std::function<void(CellGridModel&)> apply;
  } changes[] = {
      {"text", [](CellGridModel& m) { m.SetCellText(2, 2, "x"); }},
      {"text colour", [](CellGridModel& m) { m.SetCellTextColor(2, 2, GridRgb(255, 0, 0)); }},
      {"background", [](CellGridModel& m) { m.SetCellBkColor(2, 3, GridRgb(0, 255, 0)); }},
      {"type", [](CellGridModel& m) { m.SetCellType(1, 3, kCellReadOnly, 0); }},
      {"grid colour", [](CellGridModel& m) { m.SetGridColor(kColorLines, 0); }},
      {"merge", [](CellGridModel& m) { m.MergeCells(1, 2, 2, 2); }},
  };
  for (const Change& c : changes) {
    counter.paints = 0;
    c.apply(grid->Model());
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << c.what;
  }
  grid->removeEventFilter(&counter);
}

TEST_F(GridWindowTest, TabIntoTheGridLandsOnTheFirstOrLastOpenCell) {
  host().Show();
  host().Focus(test::kHostEditId);
  Log();
  Key(Qt::Key_Tab);  // from the edit before the grid
  EXPECT_EQ(host().FocusId(), kHostGridId);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{1, 1}));
  host().Focus(test::kHostButtonId);
  Log();
  Key(Qt::Key_Backtab, Qt::ShiftModifier);  // back from the button after it
  EXPECT_EQ(host().FocusId(), kHostGridId);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 3}));
  // The dialog hears of the cell it was on first, then of the move.
  EXPECT_EQ(Log(), "Enter(1,1) Leave(1,1) Enter(3,3)");
}

// A dialog shown with the keyboard given to its grid beforehand (a dialog opened on a refused
// value does so) keeps the cell it made current: the focus-in of the Tab reason that a dialog
// hands its focus widget as it shows is no Tab of the user's, which would go to the first cell.
TEST_F(GridWindowTest, ADialogShownWithTheKeyboardInItsGridKeepsItsCurrentCell) {
  grid->Controller().GoToCell(3, 3);
  host().Focus(kHostGridId);
  host().Show();
  GridHostDialog::Dispatch();
  EXPECT_EQ(host().FocusId(), kHostGridId);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{3, 3}));
}

// A read-only grid is no Tab stop: Tab and Shift+Tab pass over it, whether or not the
// dialog refreshed the grid after making it read-only.
TEST_F(GridWindowTest, TabPassesOverAReadOnlyGrid) {
  grid->Model().SetReadOnly();
  host().Show();
  host().Focus(test::kHostEditId);
  Key(Qt::Key_Tab);
  EXPECT_EQ(host().FocusId(), test::kHostButtonId);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(host().FocusId(), test::kHostEditId);
  EXPECT_EQ(Log(), "");
}

TEST_F(GridWindowTest, ScrollingReportsTheRangeBeforeTheScroll) {
  CellGridModel& m = grid->Model();
  ASSERT_EQ(m.SetRowCount(40), 1);
  grid->Refresh();
  Enter();
  const CellGridLayout& layout = grid->Layout();
  int lastVisible = layout.LastVisibleRow();
  ASSERT_LT(lastVisible, 39);
  grid->Controller().GoToCell(1, 39);
  grid->Refresh();
  std::string expected = "Leave(1,1) Enter(1,39) VScroll(1," + std::to_string(lastVisible) + ")";
  EXPECT_EQ(Log().substr(0, expected.size()), expected);
  EXPECT_GT(layout.FirstRow(), 1);
  // The scroll bar shows the grid's position and scrolls it through the controller.
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : grid->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) bar = b;
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), layout.FirstRow());
  int first = layout.FirstRow();
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(layout.FirstRow(), first - 1);
  EXPECT_EQ(bar->value(), first - 1);
  EXPECT_EQ(Log().substr(0, 8), "VScroll(");
}

// The wheel scrolls the rows, a notch at a time by the desktop's wheel lines, through the
// scroll-bar path (the dialog hears VScroll); a grid without the bar leaves the wheel alone.
TEST_F(GridWindowTest, WheelScrollsTheRows) {
  CellGridModel& m = grid->Model();
  ASSERT_EQ(m.SetRowCount(40), 1);
  grid->Refresh();
  Enter();
  Log();
  const CellGridLayout& layout = grid->Layout();
  ASSERT_TRUE(layout.VerticalBar());
  const int step = std::max(1, QApplication::wheelScrollLines());
  auto wheel = [&](int dy, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at(20, 20);
    QWheelEvent e(at, grid->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.get(), &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(wheel(-120));
  EXPECT_EQ(layout.FirstRow(), 1 + step);
  EXPECT_EQ(Log().substr(0, 8), "VScroll(");
  EXPECT_TRUE(wheel(-60));  // half a notch: nothing yet
  EXPECT_EQ(layout.FirstRow(), 1 + step);
  wheel(-60);
  EXPECT_EQ(layout.FirstRow(), 1 + 2 * step);
  wheel(240);
  EXPECT_EQ(layout.FirstRow(), 1);  // not above the first scrolling row
  // The columns all fit: Shift + wheel has no bar to move and passes the wheel on.
  EXPECT_FALSE(wheel(-120, Qt::ShiftModifier));
}

// A number wider than its cell is drawn whole inside the cell (narrower), never cut at the
// cell's left edge where its leading digits stand.
TEST_F(GridWindowTest, ANumberWiderThanItsCellKeepsItsLeadingDigits) {
  CellGridModel& m = grid->Model();
  m.SetColWidth(1, 40);
  m.SetColLimits(1, 0.0, 1e6);
  m.SetCellFormat(1, 2, "6.3f");  // not the current cell: no highlight
  m.SetCellAlign(1, 2, kAlignRight);
  m.SetCellText(1, 2, "99999.000");
  ASSERT_GT(QFontMetrics(grid->NormalFont()).horizontalAdvance(QStringLiteral("99999.000")), 40);
  grid->Refresh();
  const QImage image = grid->RenderClient();
  const CellGridLayout& layout = grid->Layout();
  const int x0 = layout.ColX(1), x1 = x0 + m.GetColWidth(1), y0 = layout.RowY(2), y1 = y0 + m.GetRowHeight(2);
  int left = x1, right = x0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_LE(left, right) << "no text drawn";
  EXPECT_GE(left, x0 + 1);   // the first digit stands clear of the left edge
  EXPECT_LT(right, x1 - 1);  // and the last one of the right edge
}

TEST_F(GridWindowTest, ListItemChosenWithTheMouse) {
  Enter();
  Key(Qt::Key_Tab);
  Key(Qt::Key_Down, Qt::AltModifier);
  CDropListWnd* list = grid->DropList();
  ASSERT_NE(list, nullptr);
  Log();
  // Press and release on the third item.
  const GridListState& state = grid->Controller().List();
  QPointF at(10, 1 + 2 * state.itemHeight + state.itemHeight / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, list->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list, &release);
  EXPECT_EQ(grid->DropList(), nullptr);
  EXPECT_EQ(Text(3, 1), "C");
  GridHostDialog::Dispatch();
  EXPECT_EQ(Log(), "ListSelect(2:3,1) ListChanged(3,1)");
}

TEST_F(GridWindowTest, TheListsScrollBarScrollsAndChoosesNothing) {
  CellGridModel& m = grid->Model();
  int list = m.AddList("1\n2\n3\n4\n5", 2 * m.GetFontHeight() + 2);
  m.SetCellType(3, 2, kCellDropList, list);
  m.SetCellText(3, 2, "");
  Enter();
  grid->Controller().GoToCell(3, 2);
  grid->Refresh();
  Key(Qt::Key_Down, Qt::AltModifier);
  CDropListWnd* drop = grid->DropList();
  ASSERT_NE(drop, nullptr);
  ASSERT_TRUE(drop->HasScrollBar());
  Log();
  QPointF at(drop->width() - 3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, drop->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(drop, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, drop->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(drop, &release);
  EXPECT_EQ(grid->DropList(), drop);  // still open
  EXPECT_EQ(Text(3, 2), "");
  GridHostDialog::Dispatch();
  EXPECT_EQ(Log(), "");

  // The bar scrolls the list: a press below its thumb shows the next page of two items, a
  // press above it the previous page; neither chooses an item.
  auto pressBar = [&](int y) {
    QPointF p(drop->width() - 3, y);
    QMouseEvent down(QEvent::MouseButtonPress, p, drop->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(drop, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, p, drop->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(drop, &up);
  };
  ASSERT_EQ(grid->Controller().List().visible, 2);
  pressBar(drop->height() - 3);
  EXPECT_EQ(grid->Controller().List().first, 2);
  pressBar(drop->height() - 3);
  EXPECT_EQ(grid->Controller().List().first, 3);  // the last page stays full
  pressBar(2);
  EXPECT_EQ(grid->Controller().List().first, 1);
  EXPECT_EQ(grid->DropList(), drop);
  EXPECT_EQ(Text(3, 2), "");
  EXPECT_EQ(grid->Controller().List().highlight, -1);
}

// A list of fifteen items on the grid's last row, whose drop height is more than the dialog
// has below that row: the list stays wholly inside the dialog (above the cell or shortened to
// whole items with its scroll bar), so no item is cut off at the dialog's edge.
TEST_F(GridWindowTest, ALongListStaysInsideTheDialog) {
  CellGridModel& m = grid->Model();
  std::string items;
  for (int i = 1; i <= 15; ++i) items += (i > 1 ? "\n" : "") + std::to_string(i);
  const int list = m.AddList(items, 15 * m.GetFontHeight() + 2);
  m.SetCellType(3, 3, kCellDropList, list);
  Enter();
  grid->Controller().GoToCell(3, 3);
  grid->Refresh();
  QWidget* window = grid->window();
  const int below = window->height() - grid->mapTo(window, QPoint(0, grid->height())).y();
  ASSERT_LT(below, 15 * m.GetFontHeight());  // the case: no room for the list below the grid
  Key(Qt::Key_Down, Qt::AltModifier);
  CDropListWnd* drop = grid->DropList();
  ASSERT_NE(drop, nullptr);
  const QRect placed(drop->mapTo(window, QPoint(0, 0)), drop->size());
  EXPECT_TRUE(window->rect().contains(placed)) << placed.top() << ".." << placed.bottom() << " in " << window->height();
  const GridListState& state = grid->Controller().List();
  EXPECT_EQ(drop->height(), state.visible * state.itemHeight + 2);
  EXPECT_EQ(drop->HasScrollBar(), state.visible < 15);
  // Every item can still be reached: End highlights the last and scrolls it into view.
  Key(Qt::Key_End);
  EXPECT_EQ(state.highlight, 14);
  EXPECT_GE(state.first + state.visible, 15);
}

// An opened list shows whole lines of the grid's font, one per item, and is as wide as its
// widest item beside its scroll bar (the column is narrower than the items), inside the
// dialog.
TEST_F(GridWindowTest, AListShowsWholeLinesAndItsWidestItem) {
  CellGridModel& m = grid->Model();
  const char* items = "D13@125\nD16@250 + D13@250\nD19@125\nD22@125\nD25@125";
  const QFontMetrics metrics(grid->NormalFont());
  const int widest = metrics.horizontalAdvance(QStringLiteral("D16@250 + D13@250"));
  ASSERT_GT(widest, 60);  // wider than the column
  for (int shown : {5, 3}) {
    const int list = m.AddList(items, shown * m.GetFontHeight() + 2);
    m.SetCellType(3, 1, kCellDropList, list);
    m.SetCellText(3, 1, "");
    Enter();
    grid->Controller().GoToCell(3, 1);
    grid->Refresh();
    Key(Qt::Key_Down, Qt::AltModifier);
    CDropListWnd* drop = grid->DropList();
    ASSERT_NE(drop, nullptr);
    const GridListState& state = grid->Controller().List();
    EXPECT_GE(state.itemHeight, metrics.lineSpacing()) << shown;
    EXPECT_EQ(drop->HasScrollBar(), shown < 5);
    const int textRight = drop->width() - 1 - (drop->HasScrollBar() ? drop->ScrollBarWidth() : 0);
    EXPECT_GE(textRight - 3, 3 + widest) << shown;  // the widest item clear of the bar
    QWidget* window = grid->window();
    EXPECT_TRUE(window->rect().contains(QRect(drop->mapTo(window, QPoint(0, 0)), drop->size())));
    Key(Qt::Key_Escape);
    ASSERT_EQ(grid->DropList(), nullptr);
  }
}

TEST_F(GridWindowTest, ClickMovesTheCurrentCellExceptInAReadOnlyGrid) {
  Enter();
  const CellGridLayout& layout = grid->Layout();
  auto click = [&](int col, int row) {
    QPointF at(layout.ColX(col) + 5 + 1, layout.RowY(row) + 5 + 1);  // + the window's border
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &release);
  };
  click(1, 3);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{1, 3}));
  EXPECT_EQ(Log(), "Leave(1,1) Enter(1,3)");
  grid->Model().SetReadOnly();
  click(1, 2);
  EXPECT_EQ(grid->Controller().GetCurrentCell(), (GridCell{1, 3}));
}

TEST_F(GridWindowTest, MergedCellsShowOneText) {
  CellGridModel& m = grid->Model();
  for (int c = 1; c < 4; ++c) m.SetCellType(c, 3, kCellEdit, 0);
  m.SetCellText(1, 3, "WWWWWWWWWWWW");
  m.SetCellAlign(1, 3, kAlignLeft);
  ASSERT_EQ(m.MergeCells(1, 3, 2, 3), 1);
  m.SetCellBkColor(2, 3, GridRgb(255, 255, 255));
  grid->Refresh();
  host().Show();
  QImage image = grid->RenderClient();
  const CellGridLayout& layout = grid->Layout();
  // The origin's text runs on into the covered cell, with no line between them, and in one
  // colour: the covered cell's empty text outside the limits does not turn its part red.
  EXPECT_TRUE(CellHasColour(image, layout, m, 2, 3, QColor(0, 0, 0)));
  EXPECT_FALSE(CellHasColour(image, layout, m, 2, 3, QColor(255, 0, 0)));
  int lineX = layout.ColX(2) - 1;  // where the line right of column 1 would be
  EXPECT_NE(image.pixelColor(lineX, layout.RowY(3) + 1), Q(m.GetGridColor(kColorLines)));
}

TEST_F(GridWindowTest, PasteAndInputMethodTextPassTheFilter) {
  Formats("6.2lf", "s");
  Enter();
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), "");  // letters do not paste into a number
  QApplication::clipboard()->setText(QStringLiteral("12.5"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), "12.5");
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(1, 1), "12.50");  // stored through the format
  // Japanese text arrives from the input method as a committed string.
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("頂版"));
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  EXPECT_EQ(EditorText(), "頂版");
  Key(Qt::Key_Up);
  EXPECT_EQ(Text(1, 2), "頂版");
  // A paste replaces the selection and leaves the pasted text selected.
  Key(Qt::Key_Down);
  Type("ab");
  Key(Qt::Key_Left);
  QApplication::clipboard()->setText(QStringLiteral("12"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), "a12b");
  EXPECT_EQ(grid->Controller().Editor().SelStart(), 1);
  EXPECT_EQ(grid->Controller().Editor().SelEnd(), 3);
  EXPECT_EQ(grid->Editor()->selectedText(), QStringLiteral("12"));
}

TEST_F(GridWindowTest, GridTakesThePlaceholdersPlaceAndFollowsIt) {
  QWidget* frame = host().Item(kHostGridId);
  EXPECT_EQ(grid->parentWidget(), frame);
  EXPECT_EQ(grid->geometry(), frame->rect());
  EXPECT_EQ(grid->objectName().toStdString(), "Grid");  // the placeholder had an edge
  // A smaller placeholder (sized before the dialog shows, as dialogs do while they set
  // up): the grid shrinks with it and shows scroll bars.
  host().MoveItem(kHostGridId, 10, 40, 120, 60);
  host().Show();
  EXPECT_EQ(grid->size(), QSize(120, 60));
  EXPECT_EQ(grid->Layout().Metrics().windowWidth, 120);
  EXPECT_TRUE(grid->Layout().HorizontalBar());
  EXPECT_TRUE(grid->Layout().VerticalBar());
  host().MoveItem(kHostGridId, 10, 40, 400, 200);  // and while it shows
  EXPECT_EQ(grid->size(), QSize(400, 200));
  EXPECT_FALSE(grid->Layout().VerticalBar());
}

// The grid paints opaquely, so it must paint every pixel of its window, the edge's last row
// and column included: one it leaves keeps what lay there before (a drop-down list that
// reached over the grid left a dotted strip of itself along the grid's bottom edge).  With
// and without the placeholder's edge, with and without scroll bars.
TEST_F(GridWindowTest, TheGridPaintsEveryPixelOfItsWindow) {
  for (const QSize size : {QSize(400, 200), QSize(120, 60)}) {
    host().MoveItem(kHostGridId, 10, 40, size.width(), size.height());
    host().Show();
    QImage image(grid->size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    grid->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    int left = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 0, 0)) ++left;
    EXPECT_EQ(left, 0) << size.width() << " x " << size.height();
  }
}

TEST_F(GridWindowTest, MessageParametersKeepFullInts) {
  EXPECT_EQ(GridParamLow(GridParam(-1, 70000)), -1);
  EXPECT_EQ(GridParamHigh(GridParam(-1, 70000)), 70000);
  EXPECT_EQ(GridParamHigh(GridParam(5, -1)), -1);
}

}  // namespace
