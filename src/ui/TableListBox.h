// CTableListBox: a list box of the dialog template shown as a table.  Each list item is one
// row whose text holds the column texts separated by '\n'; column widths are given in units of
// the list font's pixel height; each column has its own DrawText flags (kTextLeft, kTextCenter,
// kTextRight with kTextVCenter | kTextSingleLine, as 36, 37, 38); each of the first kMaxRows
// rows may have its own text colour; light grey lines separate the columns.
//
// The dialog keeps its list box: rows are added, read and selected through the dialog's list
// calls by id; this class draws the rows and turns Enter into Tab when the profile says so.
// The table must go before its dialog (a member of the dialog class does).
// Call order: SetColumnCount, SetColumns, [SetFormats], [SetFullHeightLines], Attach, add the
// rows, SetRowColor, then build the header (TableListHeader.h).
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Dialog.h"

class QPainter;

namespace vek {

class CHeaderBar;

class CTableListBox : public ControlHandler {
 public:
  // The table holds at most this many rows with colours of their own.
  static constexpr int kMaxRows = 100;
  // DrawText flags of a left-aligned column (kTextSingleLine | kTextVCenter).
  static constexpr int kDefaultFormat = 36;

  CTableListBox();
  ~CTableListBox() override;

  // Sets the column count (0 or more) and returns the previous one.
  int SetColumnCount(int n);
  int ColumnCount() const { return columns_; }
  // Widths of the columns (ColumnCount() values, in font-height units); every format becomes
  // kDefaultFormat and every row colour black.
  void SetColumns(const int* widths);
  // DrawText flags of the columns (ColumnCount() values).
  void SetFormats(const int* formats);
  // Vertical lines over the whole list height instead of each row's.
  void SetFullHeightLines() { fullHeightLines_ = true; }
  // Text colour of row 0..kMaxRows-1; 0 and no change for any other row or before
  // SetColumns.
  int SetRowColor(int row, Colour colour);
  // The row's colour; black for a row outside 0..kMaxRows-1.
  Colour RowColor(int row) const;

  // Takes over the drawing and keys of the list box control id of dialog (created).  0 when
  // there is no such list box.
  int Attach(Dialog& dialog, int id);
  QListWidget* List() const { return list_.data(); }
  Dialog* Owner() const { return owner_; }
  int Id() const { return listId_; }
  // Pixel height of one row (the list font's height + 4 unless set).
  int ItemHeight() const;
  void SetItemHeight(int pixels);
  // Pixels of one width unit: the list font's pixel height.
  int WidthUnit() const;

  // The column texts of a row text: each column takes the text up to the next '\n'; once no
  // '\n' is left this and the following columns take the rest.  A non-empty text of a
  // left-aligned column gets one leading space, of a right-aligned column one trailing space.
  std::vector<std::string> SplitRow(std::string_view text) const;
  // The rectangles of the columns in a row: the last column reaches the row's right edge.
  std::vector<QRect> ColumnRects(const QRect& row) const;
  // Draws row `index` with its text into rect: selected rows in the highlight colours (with a
  // focus frame when the list has the focus), others in the row's colour with grey lines
  // along their top and bottom; then the column lines.
  void DrawItem(QPainter& p, const QRect& rect, int index, std::string_view text, bool selected,
                bool focus) const;

  // The left header column that scrolls with the list (not owned; null for none).
  void LinkSideHeader(CHeaderBar* header, int scrollLink);
  CHeaderBar* SideHeader() const { return sideHeader_; }

  // Enter becomes Tab when the profile value "Ini" / "enterbutton" is 1.
  int OnKeyDown(int key, int modifiers) override;

 private:
  class Delegate;
  int columns_ = 0;
  bool fullHeightLines_ = false;
  std::vector<int> widths_;
  std::vector<int> formats_;
  std::vector<Colour> rowColors_;
  CHeaderBar* sideHeader_ = nullptr;
  int scrollLink_ = 0;
  Dialog* owner_ = nullptr;
  int listId_ = 0;
  QPointer<QListWidget> list_;  // the dialog's control: Qt deletes it with the dialog window
  Delegate* delegate_ = nullptr;
  int itemHeight_ = 0;
};

}  // namespace vek
