// The header of a table list (TableListBox.h): `CTableHeader`, the window laid out around the
// list box that draws the header rows above it, and `CHeaderBar`, the left header column that
// scrolls with the list.  Both only draw; a click on the header of a table with a left header
// column is handed to the list box.
//
// Header cells are addressed (column, row), 0-based, stored row by row; their rectangles are
// pixels of the window they belong to.  Header texts take a small markup: '^' starts raised
// small text, '_' lowered small text, '`' returns to normal; '\n' starts a new line.  Left
// header texts are one centred line without markup.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace vek {

class CTableListBox;
class Dialog;

// A block of labelled cells with merging.
struct TableListCells {
  int columns = 0;
  int rows = 0;
  std::vector<QRect> rects;
  std::vector<char> visible;
  std::vector<std::string> texts;

  // Cell (c, r) spans x from left + unit * (widths of the columns before c) for widths[c]
  // units, and y from r * rowHeight for one rowHeight; all visible with empty texts.
  // Negative counts give no cells.
  void Build(int cols, int rowCount, int rowHeight, int unit, const int* widths, int left);
  bool Has(int c, int r) const { return c >= 0 && r >= 0 && c < columns && r < rows; }
  int Index(int c, int r) const { return r * columns + c; }
  // The first cell takes the right and bottom edges of (c2, r2); the others of the range
  // are hidden.  0 when an index lies outside the cells.
  int Join(int c1, int r1, int c2, int r2);
  int SetText(int c, int r, std::string_view text);
};

// Draw styles of the header pieces.
constexpr int kHeaderFlat = 1;
constexpr int kHeaderButtons = 2;

class CHeaderBar : public QWidget {
 public:
  CHeaderBar() = default;

  // Creates the bar as a child of parent at rect (pixels of the parent) with the style.
  int Create(const QRect& rect, QWidget* parent, int id, int style);
  // The same at the rectangle of another child window of parent.
  int CreateOver(QWidget* window, QWidget* parent, int id, int style);
  void BuildCells(int columns, int rows, int rowHeight, int widthUnit, const int* widths);
  int JoinCells(int c1, int r1, int c2, int r2) { return cells_.Join(c1, r1, c2, r2); }
  int SetCellText(int c, int r, std::string_view text);
  // Shows the bar from row `position` on (the list's first visible row).
  void ScrollTo(int position);
  int Position() const { return position_; }
  int Offset() const { return offset_; }
  const TableListCells& Cells() const { return cells_; }
  int Id() const { return id_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TableListCells cells_;
  int rowHeight_ = 0;
  int position_ = 0;
  int offset_ = 0;
  int style_ = kHeaderFlat;
  int id_ = 0;
};

class CTableHeader : public QWidget {
 public:
  CTableHeader() = default;
  ~CTableHeader() override;

  // Lays the header out around the table's list box (attached, sized and filled): the header
  // takes the list's rectangle (widened by the left header columns), the list moves down by
  // headerRows rows and right by the left columns, and both widen by the scroll bar when the
  // list has more rows than it shows.  widths: `columns` column widths, leftWidths:
  // `leftColumns` widths, in units of the dialog font's pixel height.  The left header gets
  // one row per list row present now and the id id + 1.  0 when the list is not attached or
  // a count is negative.
  int Create(CTableListBox& list, Dialog& parent, int id, const int* widths, int columns,
             int headerRows, int leftColumns, const int* leftWidths, int style);
  int MergeCells(int c1, int r1, int c2, int r2) { return cells_.Join(c1, r1, c2, r2); }
  // 0 when there is no left header.
  int MergeSideCells(int c1, int r1, int c2, int r2);
  int SetCellText(int c, int r, std::string_view text);
  int SetSideCellText(int c, int r, std::string_view text);

  const TableListCells& Cells() const { return cells_; }
  CHeaderBar* SideBar() const { return side_; }
  int ScrollBarWidth() const { return barWidth_; }
  int RowHeight() const { return rowHeight_; }
  const QRect& ScrollCorner() const { return scrollCorner_; }
  const QRect& SideCorner() const { return sideCorner_; }
  // Where each segment of a header line goes: its text (CP932), 0 normal, '^' raised, '_'
  // lowered, and its left x and top y in a box.
  struct Segment {
    std::string text;
    int mark;
    int x;
    int y;
  };
  std::vector<Segment> LayoutLine(std::string_view line, const QRect& box) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void DrawPiece(QPainter& p, const QRect& r, bool scrollCorner) const;
  void DrawText(QPainter& p, const QRect& cell, std::string_view text) const;

  CTableListBox* list_ = nullptr;
  QPointer<CHeaderBar> side_;  // a child of the dialog window, so Qt may delete it first
  TableListCells cells_;
  QFont font_, smallFont_;
  int h_ = 12;
  int smallH_ = 10;
  int rowHeight_ = 0;
  int barWidth_ = 0;
  int sideWidth_ = 0;
  int style_ = kHeaderFlat;
  QRect scrollCorner_, sideCorner_;
};

}  // namespace vek
