/*
 * Works out the grid's geometry from the model and the window metrics: client size, the pixel edge
 * of each column and row, the scroll ranges, the visible span, hit-testing, the rectangles of
 * cells, the editor, the drop button and the list, paging and whole-window extents. The state the
 * other methods share is the first scrolling column and row, the start pixels of the scrolling
 * area (xs_, ys_), the scroll limits and the bar flags. RecalcScrollBars sets all of these and
 * clamps the first column and row, so it has to run after any change to sizes or metrics and
 * before the other queries.
 */
#include "ui/CellGridLayout.h"

#include <algorithm>

namespace vek {

// Example: window 200 wide, frame 1, vertical bar 17: 200 - 2 - 17 = 181.
int CellGridLayout::ClientWidth() const {
  return std::max(0, metrics_.windowWidth - 2 * metrics_.frame -
                         (VerticalBar() ? metrics_.barSize : 0));
}

int CellGridLayout::ClientHeight() const {
  return std::max(0, metrics_.windowHeight - 2 * metrics_.frame -
                         (HorizontalBar() ? metrics_.barSize : 0));
}

// Fixed headers are measured from the first line. Scrolling indices are measured from xs_/ys_,
// where the first scrolling index starts. Indices scrolled out of view give positions before it:
// with first 5, index 3 lies at xs_ - Step(3) - Step(4).
int CellGridLayout::Edge(bool vertical, int index) const {
  int fixed = FixedOf(vertical);
  if (index < fixed) {
    int pos = LineOf(vertical, 0) - 1;
    for (int i = 0; i < index; ++i) pos += Step(vertical, i);
    return pos;
  }
  int first = vertical ? firstRow_ : firstCol_;
  int pos = vertical ? ys_ : xs_;
  if (index >= first) {
    for (int i = first; i < index; ++i) pos += Step(vertical, i);
  } else {
    for (int i = index; i < first; ++i) pos -= Step(vertical, i);
  }
  return pos;
}

int CellGridLayout::ColX(int col) const { return Edge(false, col); }
int CellGridLayout::RowY(int row) const { return Edge(true, row); }

// The bars are chosen by comparing the model's totals with the whole window size, not the client
// size.
void CellGridLayout::RecalcScrollBars() {
  int w = model_.TotalWidth();
  int h = model_.TotalHeight();
  bool hBar = w > metrics_.windowWidth;
  bool vBar = h > metrics_.windowHeight;
  bars_ = hBar ? (vBar ? GridBars::Both : GridBars::Horizontal)
               : (vBar ? GridBars::Vertical : GridBars::None);
  // xs and ys: the start of the first scrolling column and row.
  xs_ = LineOf(false, 0) - 1;
  for (int i = 0; i < model_.GetFixedColCount(); ++i) xs_ += Step(false, i);
  ys_ = LineOf(true, 0) - 1;
  for (int i = 0; i < model_.GetFixedRowCount(); ++i) ys_ += Step(true, i);

  // The largest first column (row) from which every remaining column (row) fits.
  auto largestFirst = [&](bool vertical) {
    int fixed = FixedOf(vertical);
    int end = vertical ? ClientHeight() : ClientWidth();
    int pos = (vertical ? ys_ : xs_) - 1;
    int i = CountOf(vertical) - 1;
    while (i >= fixed && pos <= end) {
      pos += Step(vertical, i);
      --i;
    }
    return pos <= end ? fixed : i + 2;
  };
  int fc = model_.GetFixedColCount();
  int fr = model_.GetFixedRowCount();
  hMin_ = fc;
  // With no bar the range collapses to the fixed count, which puts the first scrolling column back
  // at the start.
  hMax_ = HorizontalBar() ? largestFirst(false) : fc;
  firstCol_ = std::clamp(firstCol_, hMin_, hMax_);
  vMin_ = fr;
  vMax_ = VerticalBar() ? largestFirst(true) : fr;
  firstRow_ = std::clamp(firstRow_, vMin_, vMax_);
}

// Counts from the first index while the edge stays within end + 1, so a cell cut off at the end is
// not counted. Gives first - 1 when even the first does not fit.
int CellGridLayout::LastVisible(bool vertical) const {
  int first = vertical ? firstRow_ : firstCol_;
  int end = vertical ? ClientHeight() : ClientWidth();
  int pos = vertical ? ys_ : xs_;
  int last = first - 1;
  for (int i = first; i < CountOf(vertical); ++i) {
    pos += Step(vertical, i);
    if (pos > end + 1) break;
    last = i;
  }
  return last;
}

int CellGridLayout::LastVisibleCol() const { return LastVisible(false); }
int CellGridLayout::LastVisibleRow() const { return LastVisible(true); }

GridRect CellGridLayout::GetVisibleRange() const {
  return {firstCol_, firstRow_, LastVisibleCol(), LastVisibleRow()};
}

int CellGridLayout::IsColVisible(int col) const {
  return col >= firstCol_ && col <= LastVisibleCol() ? 1 : 0;
}

int CellGridLayout::IsRowVisible(int row) const {
  return row >= firstRow_ && row <= LastVisibleRow() ? 1 : 0;
}

// One index past the last fully visible one still counts, so a partly shown cell is in view.
int CellGridLayout::IsCellInView(int col, int row) const {
  return col >= firstCol_ && col <= LastVisibleCol() + 1 && row >= firstRow_ &&
                 row <= LastVisibleRow() + 1
             ? 1
             : 0;
}

// ---- Scrolling -----------------------------------------------------------------------------

int CellGridLayout::ScrollStep(bool vertical, GridScroll code, int position) const {
  int first = vertical ? firstRow_ : firstCol_;
  int lo = vertical ? vMin_ : hMin_;
  int hi = vertical ? vMax_ : hMax_;
  int d = 0;
  switch (code) {
    case GridScroll::LineUp: d = lo < first ? -1 : 0; break;
    case GridScroll::LineDown: d = first < hi ? 1 : 0; break;
    case GridScroll::PageUp: {
      int room = (vertical ? ClientHeight() - ys_ : ClientWidth() - xs_) + 2;
      int fixed = FixedOf(vertical);
      int r = first - 1;
      while (r >= fixed) {
        room -= Step(vertical, r);
        if (room <= 0) break;
        --r;
      }
      d = std::max(r + 1, fixed) - first;
      break;
    }
    case GridScroll::PageDown: d = std::min(LastVisible(vertical) + 1, hi) - first; break;
    case GridScroll::Thumb: d = position - first; break;
    case GridScroll::Top: d = lo - first; break;
    case GridScroll::Bottom: d = hi - first; break;
    case GridScroll::End: d = 0; break;
  }
  // Never leave the range the bars were given.
  return std::clamp(first + d, lo, std::max(lo, hi)) - first;
}

// Returns the pixel shift of the content: positive when scrolling back, negative when forward. d
// is used as given, so it should come from ScrollStep.
int CellGridLayout::ApplyScroll(bool vertical, int d) {
  int& first = vertical ? firstRow_ : firstCol_;
  int shift = 0;
  if (d < 0) {
    for (int i = first + d; i < first; ++i) shift += Step(vertical, i);
  } else {
    for (int i = first; i < first + d; ++i) shift -= Step(vertical, i);
  }
  first += d;
  return shift;
}

// -1 when the column is already fully visible, else the first column that starts the view at it,
// held within the scroll range.
int CellGridLayout::ColumnToBringIntoView(int col) const {
  if (col <= LastVisibleCol() && col >= firstCol_) return -1;
  return std::clamp(col, hMin_, std::max(hMin_, hMax_));
}

int CellGridLayout::RowToBringIntoView(int row) const {
  if (row <= LastVisibleRow() && row >= firstRow_) return -1;
  return std::clamp(row, vMin_, std::max(vMin_, vMax_));
}

// ---- Hit-testing and rectangles ------------------------------------------------------------

int CellGridLayout::FindIndex(bool vertical, int pos) const {
  int start = vertical ? ys_ : xs_;
  if (pos > start) {
    int first = vertical ? firstRow_ : firstCol_;
    int limit = std::min(LastVisible(vertical) + 1, CountOf(vertical) - 1);
    int edge = start;
    for (int i = first; i <= limit; ++i) {
      edge += Step(vertical, i);
      if (edge >= pos) return i;
    }
    return -1;
  }
  int edge = LineOf(vertical, 0) - 1;
  for (int i = 0; i < FixedOf(vertical); ++i) {
    edge += Step(vertical, i);
    if (edge >= pos) return i;
  }
  return -1;
}

int CellGridLayout::CellFromPoint(int x, int y, GridCell& cell) const {
  int col = FindIndex(false, x);
  int row = FindIndex(true, y);
  if (col < 0 || row < 0) return 0;
  // A hit on a covered cell reports the origin of its merged block.
  cell = model_.BlockOrigin(col, row);
  return 1;
}

int CellGridLayout::GetCellRect(int col, int row, GridRect& rect) const {
  // Block sizes make a merged cell's rectangle span its whole block. Cells out of view give 0.
  if (!model_.IsValidCell(col, row) || !IsCellInView(col, row)) return 0;
  rect.left = Edge(false, col);
  rect.right = rect.left + model_.BlockWidth(col, row);
  rect.top = Edge(true, row);
  rect.bottom = rect.top + model_.BlockHeight(col, row);
  return 1;
}

// Includes the cell's right and bottom line widths, and clips the left and top at the scrolling
// start so a block reaching under the headers does not paint over them.
int CellGridLayout::RedrawRect(int col, int row, GridRect& rect) const {
  if (!model_.IsValidCell(col, row) || model_.IsCovered(col, row)) return 0;
  if (col > std::min(LastVisibleCol() + 1, model_.GetColCount() - 1) ||
      row > std::min(LastVisibleRow() + 1, model_.GetRowCount() - 1))
    return 0;
  // A cell left of (above) the view is seen only as the origin of a block reaching into it.
  if (col >= model_.GetFixedColCount() && col < firstCol_) {
    for (int c = col + 1; c <= firstCol_; ++c)
      if (!model_.IsCovered(c, row)) return 0;
  }
  if (row >= model_.GetFixedRowCount() && row < firstRow_) {
    for (int r = row + 1; r <= firstRow_; ++r)
      if (!model_.IsCovered(col, r)) return 0;
  }
  rect.left = Edge(false, col);
  rect.top = Edge(true, row);
  rect.right = rect.left + model_.BlockWidth(col, row) + model_.CellRightLine(col, row);
  rect.bottom = rect.top + model_.BlockHeight(col, row) + model_.CellBottomLine(col, row);
  if (rect.left < xs_ && rect.right > xs_) rect.left = xs_;
  if (rect.top < ys_ && rect.bottom > ys_) rect.top = ys_;
  return 1;
}

// Centres a band of font height vertically. Example: block 24 high, font 16: shrink 4, so the band
// runs from top + 4 to top + 20. Horizontal insets depend on the alignment, and list cells leave
// room for the drop button.
int CellGridLayout::EditorRect(int col, int row, GridRect& rect) const {
  if (!model_.IsValidCell(col, row)) return 0;
  rect.left = Edge(false, col);
  rect.right = rect.left + model_.BlockWidth(col, row);
  rect.top = Edge(true, row);
  int height = model_.BlockHeight(col, row);
  int shrink = (height - model_.GetFontHeight()) / 2;
  rect.bottom = rect.top + height - shrink;
  rect.top += shrink;
  switch (model_.GetCellAlign(col, row)) {
    case kAlignLeft: rect.left += 3; rect.right -= 1; break;
    case kAlignCenter: rect.left += 1; rect.right -= 1; break;
    default: rect.left += 1; rect.right -= 2; break;
  }
  if (model_.GetCellType(col, row) == kCellEditList) rect.right -= metrics_.barSize;
  return 1;
}

int CellGridLayout::DropButtonRect(int col, int row, GridRect& rect) const {
  if (!GetCellRect(col, row, rect)) return 0;
  rect.left = rect.right - metrics_.barSize;
  return 1;
}

int CellGridLayout::IsPointInListButton(int col, int row, int x, int y) const {
  GridRect r;
  if (!DropButtonRect(col, row, r)) return 0;
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? 1 : 0;
}

// The item count comes from the list's drop height divided by the font height, held to 1 through
// the item count. The list opens below the cell when it fits there, or when it fits neither side
// and below has at least as much room. Example: 5 items of 18 need 92; with 60 below and 200 above
// it opens above.
int CellGridLayout::ListRect(int col, int row, int itemHeight, GridRect& rect, int textWidth, int barWidth) const {
  GridRect cell;
  int listId = model_.GetCellListId(col, row);
  if (itemHeight < 1 || !model_.IsListId(listId) || !GetCellRect(col, row, cell)) return 0;
  const int count = static_cast<int>(model_.GetListItems(listId).size());
  int visible = std::clamp(model_.GetListDropHeight(listId) / std::max(1, model_.GetFontHeight()), 1,
                           std::max(1, count));
  const int belowTop = cell.bottom + 3, aboveBottom = cell.top - 2;
  const int roomBelow = listRoomBottom_ - belowTop, roomAbove = aboveBottom - listRoomTop_;
  const int full = visible * itemHeight + 2;
  const bool below = full <= roomBelow || (full > roomAbove && roomBelow >= roomAbove);
  const int room = below ? roomBelow : roomAbove;
  // Too little room shrinks the list to the items that fit, never fewer than one.
  if (full > room) visible = std::max(1, (room - 2) / itemHeight);
  const int height = visible * itemHeight + 2;
  rect.top = below ? belowTop : aboveBottom - height;
  rect.bottom = rect.top + height;
  // The width is the cell's, widened to the text width plus 2 and, when not every item shows, the
  // bar width. It is capped at the room's width and shifted left to stay inside it.
  const int wanted = textWidth > 0 ? textWidth + (visible < count ? barWidth : 0) + 2 : 0;
  const int width = std::min(std::max(cell.right - cell.left, wanted), listRoomRight_ - listRoomLeft_);
  rect.left = std::max(listRoomLeft_, std::min(cell.left, listRoomRight_ - width));
  rect.right = rect.left + width;
  return 1;
}

// ---- Pages ---------------------------------------------------------------------------------

int CellGridLayout::PageBack(bool vertical, int from) const {
  int end = vertical ? ClientHeight() : ClientWidth();
  int pos = vertical ? ys_ : xs_;
  int fixed = FixedOf(vertical);
  int last = std::max(from, fixed);
  for (int i = from; i >= fixed; --i) {
    pos += Step(vertical, i);
    if (pos > end) break;
    last = i;
  }
  return last;
}

// The highest index of a page that starts at from, or from itself when even that one overflows.
int CellGridLayout::PageForward(bool vertical, int from) const {
  int end = vertical ? ClientHeight() : ClientWidth();
  int pos = vertical ? ys_ : xs_;
  int last = from;
  for (int i = from; i < CountOf(vertical); ++i) {
    pos += Step(vertical, i);
    if (pos > end) break;
    last = i;
  }
  return last;
}

int CellGridLayout::PageUpRow(int row) const { return PageBack(true, row); }
int CellGridLayout::PageDownRow(int row) const { return PageForward(true, row); }
int CellGridLayout::PageLeftCol(int col) const { return PageBack(false, col); }
int CellGridLayout::PageRightCol(int col) const { return PageForward(false, col); }

// ---- Extents -------------------------------------------------------------------------------

GridSize CellGridLayout::GetExtent(int cols, int rows) const {
  int allCols = model_.GetColCount();
  int allRows = model_.GetRowCount();
  int nc = cols <= 0 || cols > allCols ? allCols : cols;
  int nr = rows <= 0 || rows > allRows ? allRows : rows;
  GridSize size;
  for (int r = 0; r < nr; ++r) size.height += model_.GetRowHeight(r) + model_.GetRowLineWidth(r);
  size.height += model_.GetRowLineWidth(nr);
  if (HorizontalBar() || nc < allCols) size.height += metrics_.barSize + model_.GetRowLineWidth(0);
  if (metrics_.staticEdge) size.height += metrics_.edgeSize;
  for (int c = 0; c < nc; ++c) size.width += model_.GetColWidth(c) + model_.GetColLineWidth(c);
  size.width += model_.GetColLineWidth(nc);
  if (VerticalBar() || nr < allRows) size.width += metrics_.barSize + model_.GetColLineWidth(0);
  if (metrics_.staticEdge) size.width += metrics_.edgeSize;
  return size;
}

// Lowers the column count, down to 1, until its extent is below width, and does the same for rows
// and height. Gives the extents of those counts.
GridSize CellGridLayout::FitExtent(int width, int height) const {
  GridSize result;
  int k = model_.GetColCount();
  while (k > 1 && GetExtent(k, 0).width >= width) --k;
  result.width = GetExtent(k, 0).width;
  k = model_.GetRowCount();
  while (k > 1 && GetExtent(0, k).height >= height) --k;
  result.height = GetExtent(0, k).height;
  return result;
}

}  // namespace vek
