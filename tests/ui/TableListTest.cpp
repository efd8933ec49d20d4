#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <memory>

#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Profile.h"
#include "ui/TableListBox.h"
#include "ui/TableListHeader.h"

using namespace vek;

namespace {

constexpr int kListId = 40;
constexpr int kNextId = 41;
const ControlTemplate kControls[] = {
    {kListId, ControlKind::ListBox, "", 0, 10, 10, 160, 60},
    {kNextId, ControlKind::PushButton, "OK", 0, 10, 120, 40, 14},
};
const DialogTemplate kTemplate = {"table", 200, 150, "ＭＳ ゴシック", 9, 0, kControls};

class TableListTest : public test::GuiTest {
 protected:
  void SetUp() override {
    test::GuiTest::SetUp();
    WriteProfileInt("Ini", "enterbutton", 0);
    dialog = std::make_unique<Dialog>(kTemplate, nullptr);
    dialog->Create();
    table = std::make_unique<CTableListBox>();
    const int widths[] = {4, 5, 5, 6};
    const int formats[] = {36, 37, 38, 38};
    table->SetColumnCount(4);
    table->SetColumns(widths);
    table->SetFormats(formats);
    ASSERT_EQ(table->Attach(*dialog, kListId), 1);
  }
  void TearDown() override {
    header.reset();
    table.reset();
    dialog.reset();
    WriteProfileInt("Ini", "enterbutton", 0);
    test::GuiTest::TearDown();
  }
  void AddRows(int n) {
    for (int i = 0; i < n; ++i) dialog->AddItemString(kListId, "頂版\n1.5\n2.5\n3.5");
  }

  std::unique_ptr<Dialog> dialog;
  std::unique_ptr<CTableListBox> table;
  std::unique_ptr<CTableHeader> header;
};

TEST_F(TableListTest, RowTextsSplitIntoColumnsWithPadding) {
  using V = std::vector<std::string>;
  // Left column: one leading space; centred: unchanged; right: one trailing space.
  EXPECT_EQ(table->SplitRow("a\nb\nc\nd"), (V{" a", "b", "c ", "d "}));
  // Two fields in four columns: the last field repeats in the columns after it.
  EXPECT_EQ(table->SplitRow("a\nb"), (V{" a", "b", "b ", "b "}));
  // Empty texts stay empty.
  EXPECT_EQ(table->SplitRow("\n\n\n"), (V{"", "", "", ""}));
  EXPECT_EQ(table->SplitRow("頂版\n\n1.0\n"), (V{" 頂版", "", "1.0 ", ""}));
}

TEST_F(TableListTest, ColumnsSpanWidthUnitsAndTheLastReachesTheRight) {
  int u = table->WidthUnit();
  std::vector<QRect> r = table->ColumnRects(QRect(0, 0, 40 * u, 20));
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], QRect(0, 0, 4 * u, 20));
  EXPECT_EQ(r[1], QRect(4 * u, 0, 5 * u, 20));
  EXPECT_EQ(r[3].left(), 14 * u);
  EXPECT_EQ(r[3].right(), 40 * u - 1);  // 6 units asked, the rest of the row given
}

TEST_F(TableListTest, RowColoursAreBoundedToTheTablesRows) {
  struct Row {
    int row;
    int done;
  } rows[] = {{0, 1}, {99, 1}, {100, 0}, {-1, 0}, {1 << 30, 0}};
  for (const Row& r : rows) EXPECT_EQ(table->SetRowColor(r.row, Rgb(255, 0, 0)), r.done) << r.row;
  EXPECT_EQ(table->RowColor(99), Rgb(255, 0, 0));
  EXPECT_EQ(table->RowColor(100), Rgb(0, 0, 0));
  EXPECT_EQ(table->RowColor(-5), Rgb(0, 0, 0));
  // Before the columns are set there are no colours to set.
  CTableListBox fresh;
  fresh.SetColumnCount(2);
  EXPECT_EQ(fresh.SetRowColor(0, Rgb(255, 0, 0)), 0);
  // SetColumns gives every row black again.
  table->SetColumns(nullptr);
  EXPECT_EQ(table->RowColor(0), Rgb(0, 0, 0));
}

TEST_F(TableListTest, RowsAreDrawnInTheirColourWithGreyColumnLines) {
  AddRows(2);
  table->SetRowColor(1, Rgb(255, 0, 0));
  int u = table->WidthUnit();
  QImage image(30 * u, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    table->DrawItem(p, QRect(0, 0, image.width(), 24), 1, "ＡＢ\nＣＤ\nＥＦ\nＧＨ", false, false);
  }
  bool red = false;
  for (int y = 0; y < 24 && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x) {
      QColor c = image.pixelColor(x, y);
      red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_TRUE(red);
  // The line right of column 0 (4 units) is light grey over the row's height.
  EXPECT_EQ(image.pixelColor(4 * u - 1, 12), QColor(192, 192, 192));
}

TEST_F(TableListTest, HeaderLaysOutAroundTheList) {
  AddRows(2);
  Rect before = dialog->ItemRect(kListId);
  const int widths[] = {4, 5, 5, 6};
  const int side[] = {3};
  header = std::make_unique<CTableHeader>();
  ASSERT_EQ(header->Create(*table, *dialog, 50, widths, 4, 2, 1, side, kHeaderFlat), 1);
  int h = header->RowHeight();
  int sideWidth = 3 * table->WidthUnit();
  Rect after = dialog->ItemRect(kListId);
  EXPECT_EQ(after.top, before.top + 2 * h);       // two header rows above the list
  EXPECT_EQ(after.left, before.left + sideWidth);  // the left header column beside it
  EXPECT_EQ(header->ScrollBarWidth(), 0);          // two rows fit
  // Header cells: column 1 of row 1 begins after the side column and column 0.
  EXPECT_EQ(header->Cells().rects[static_cast<size_t>(header->Cells().Index(1, 1))],
            QRect(sideWidth + 4 * table->WidthUnit(), h, 5 * table->WidthUnit(), h));
  // The left header has one row per list row present.
  ASSERT_NE(header->SideBar(), nullptr);
  EXPECT_EQ(header->SideBar()->Cells().rows, 2);
  EXPECT_EQ(header->SetSideCellText(0, 1, "2"), 1);
  EXPECT_EQ(header->SetSideCellText(0, 2, "3"), 0);  // rows added later get no cell
  // Texts and merges are bounded by the counts.
  EXPECT_EQ(header->SetCellText(3, 1, "x"), 1);
  EXPECT_EQ(header->SetCellText(4, 0, "x"), 0);
  EXPECT_EQ(header->SetCellText(0, 2, "x"), 0);
  EXPECT_EQ(header->MergeCells(0, 0, 1, 0), 1);
  EXPECT_EQ(header->Cells().rects[0].right(), header->Cells().rects[1].right());
  EXPECT_FALSE(header->Cells().visible[1]);
  EXPECT_EQ(header->MergeCells(0, 0, 4, 0), 0);
}

TEST_F(TableListTest, ListWithMoreRowsThanFitWidensByTheScrollBar) {
  AddRows(30);
  Rect before = dialog->ItemRect(kListId);
  const int widths[] = {4, 5, 5, 6};
  header = std::make_unique<CTableHeader>();
  ASSERT_EQ(header->Create(*table, *dialog, 50, widths, 4, 1, 0, nullptr, kHeaderFlat), 1);
  EXPECT_GT(header->ScrollBarWidth(), 0);
  EXPECT_EQ(dialog->ItemRect(kListId).Width(), before.Width() + header->ScrollBarWidth());
  EXPECT_EQ(header->width(), before.Width() + 1 + header->ScrollBarWidth());
  EXPECT_FALSE(header->ScrollCorner().isEmpty());
  EXPECT_EQ(header->SideBar(), nullptr);
  EXPECT_EQ(header->MergeSideCells(0, 0, 0, 1), 0);
}

TEST_F(TableListTest, HeaderMarkupPlacesRaisedAndLoweredText) {
  const int widths[] = {4, 5, 5, 6};
  header = std::make_unique<CTableHeader>();
  ASSERT_EQ(header->Create(*table, *dialog, 50, widths, 4, 1, 0, nullptr, kHeaderFlat), 1);
  QRect box(0, 0, 200, 40);
  auto segments = header->LayoutLine("Ｑ_1`(kN/m^2`)", box);
  ASSERT_EQ(segments.size(), 5u);
  EXPECT_EQ(segments[0].text, "Ｑ");
  EXPECT_EQ(segments[1].mark, '_');
  EXPECT_EQ(segments[2].text, "(kN/m");
  EXPECT_EQ(segments[3].mark, '^');
  EXPECT_EQ(segments[4].text, ")");
  // Raised text is level with the top of the normal text, lowered text ends at its bottom.
  EXPECT_EQ(segments[3].y, segments[0].y);
  EXPECT_GT(segments[1].y, segments[0].y);
  // Segments run left to right.
  for (size_t i = 1; i < segments.size(); ++i) EXPECT_GT(segments[i].x, segments[i - 1].x);
}

TEST_F(TableListTest, EnterBecomesTabWhenTheProfileSaysSo) {
  EXPECT_EQ(table->OnKeyDown(kKeyReturn, 0), kKeyReturn);
  WriteProfileInt("Ini", "enterbutton", 1);
  EXPECT_EQ(table->OnKeyDown(kKeyReturn, 0), kKeyTab);
  EXPECT_EQ(table->OnKeyDown(kKeyDown, 0), kKeyDown);
}

}  // namespace
