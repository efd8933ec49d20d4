// Pixel geometry of the spreadsheet grid: where columns, rows, cells and lines lie in the
// client area, which scroll bars show and with what ranges, the scroll positions, the visible
// range, hit-testing a point to a cell, and the pixel extent of the grid.  Pure arithmetic
// over a `CellGridModel` and the window sizes the caller hands in; no window and no fonts.
//
// Horizontal geometry (the vertical one is the same with rows and y):
// - The outer left line is column line 0; the window's own one-pixel border stands in for one
//   pixel of it, so a fixed column c begins at
//     x(c) = line(0) - 1 + sum over i < c of (width(i) + line(i + 1)).
// - The scrolling area begins at xs = x(F_c); a scrolling column c at or right of the first
//   scrolling column f begins at xs + sum over f <= i < c of (width(i) + line(i + 1)); one left
//   of the view (F_c <= c < f) at xs - sum over c <= i < f of (width(i) + line(i + 1)).
// - A point on a grid line belongs to the cell left of (above) the line.
#pragma once

#include "ui/CellGridModel.h"
#include "ui/GridTypes.h"

namespace vek {

// Which scroll bars are shown.
enum class GridBars { None, Horizontal, Vertical, Both };

// Scroll requests, as the scroll bar sends them.
enum class GridScroll { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, End };

// Window sizes of a grid, in pixels.
struct GridWindowMetrics {
  int windowWidth = 0;    // outer size of the grid window, frame included
  int windowHeight = 0;
  int frame = 1;          // frame pixels on each side (1 for the plain border)
  int barSize = 17;       // thickness of a scroll bar; also the width of a drop button
  bool staticEdge = false;
  int edgeSize = 2;       // size of the static edge counted by GetExtent
};

class CellGridLayout {
 public:
  explicit CellGridLayout(const CellGridModel& model) : model_(model) {}

  void SetMetrics(const GridWindowMetrics& metrics) { metrics_ = metrics; }
  const GridWindowMetrics& Metrics() const { return metrics_; }

  // Chooses the scroll bars from the content size against the window size (a bar is shown
  // when the content is larger than the window in its direction), sets the ranges, clamps
  // the scroll positions into them and recomputes xs and ys.
  void RecalcScrollBars();
  GridBars Bars() const { return bars_; }
  bool HorizontalBar() const { return bars_ == GridBars::Horizontal || bars_ == GridBars::Both; }
  bool VerticalBar() const { return bars_ == GridBars::Vertical || bars_ == GridBars::Both; }
  // Ranges [min, max] of the scroll positions (the first scrolling column and row).
  int HMin() const { return hMin_; }
  int HMax() const { return hMax_; }
  int VMin() const { return vMin_; }
  int VMax() const { return vMax_; }

  // Client area (window less frame and shown bars).
  int ClientWidth() const;
  int ClientHeight() const;
  // Where the scrolling area begins.
  int ScrollX() const { return xs_; }
  int ScrollY() const { return ys_; }

  // Scroll positions: the first scrolling column and row in view.
  int FirstCol() const { return firstCol_; }
  int FirstRow() const { return firstRow_; }
  // The last scrolling column and row wholly visible (first - 1 when none is).
  int LastVisibleCol() const;
  int LastVisibleRow() const;
  // GetVisibleRange: (first column, first row, last visible column, last visible row).
  GridRect GetVisibleRange() const;
  // Scrolling columns and rows wholly visible; fixed ones count as not visible.
  int IsColVisible(int col) const;
  int IsRowVisible(int row) const;
  int IsCellVisible(int col, int row) const { return IsColVisible(col) && IsRowVisible(row); }
  // In view: visible, or the partly visible column (row) right of (below) the view.
  int IsCellInView(int col, int row) const;

  // Left edge of a column / top edge of a row by the formulas above.
  int ColX(int col) const;
  int RowY(int row) const;

  // Step of the first column (row) for a scroll request; 0 when it would not move.
  int ScrollStep(bool vertical, GridScroll code, int position) const;
  // Moves the first column (row) by d; returns the pixel shift of the content (positive when
  // the content moves right / down).
  int ApplyScroll(bool vertical, int d);
  // Scroll positions that make the cell's column and row the first in view as far as the
  // ranges allow, only in a direction where it is out of view; -1 when no move is needed.
  int ColumnToBringIntoView(int col) const;
  int RowToBringIntoView(int row) const;

  // The cell under a client point, walked to its block's origin; 0 when none.
  int CellFromPoint(int x, int y, GridCell& cell) const;
  // The text area of a cell (its whole block for an origin) when in view; 0 otherwise.
  int GetCellRect(int col, int row, GridRect& rect) const;
  // The area to repaint for a cell, clipped so a scrolled-out block never covers the fixed
  // area; 0 for an invalid, covered or unseen cell.
  int RedrawRect(int col, int row, GridRect& rect) const;
  // Where the in-place editor of the current cell goes: the cell's text area shrunk to the
  // font height and inset by alignment, less the drop button for an editable list.
  int EditorRect(int col, int row, GridRect& rect) const;
  // The drop button of a list cell: the rightmost bar-size pixels of its text area.
  int DropButtonRect(int col, int row, GridRect& rect) const;
  int IsPointInListButton(int col, int row, int x, int y) const;
  // The opened list of a cell, in client pixels: 3 pixels below the cell, holding as many
  // whole items of itemHeight as the list's drop height asks for (the drop height counts in
  // the model's font height, at most every item, at least one), plus 2 pixels.  Where the
  // list room (SetListRoom) has not that much space below the cell but has it above, the
  // list opens above the cell (its bottom 2 pixels above the cell's top); where neither side
  // has it, the list opens on the side with more space, shortened to the whole items that fit
  // there (at least one).  It starts at the cell's left edge and is as wide as the cell's text
  // area or, when wider, as textWidth (the widest item with its margins) plus barWidth when
  // not every item shows, plus 2; moved left so it ends inside the room, and no wider than
  // the room.
  int ListRect(int col, int row, int itemHeight, GridRect& rect, int textWidth = 0, int barWidth = 0) const;
  // The area, in client pixels, that an opened list may take: the window the grid lies in,
  // as seen from the grid (so left and top are usually negative).  Unbounded until set.
  void SetListRoom(int left, int top, int right, int bottom) {
    listRoomLeft_ = left;
    listRoomTop_ = top;
    listRoomRight_ = right;
    listRoomBottom_ = bottom;
  }

  // First row of the page above the row (plain Page Up): the rows above that fit one client
  // height, at least F_r.  Last row of the page below (plain Page Down) likewise.
  int PageUpRow(int row) const;
  int PageDownRow(int row) const;
  int PageLeftCol(int col) const;
  int PageRightCol(int col) const;

  // Pixel size of the first `cols` columns and `rows` rows (0 or more than the grid: all),
  // with bars and edge as the window shows them.
  GridSize GetExtent(int cols, int rows) const;
  // The largest extent of whole columns and rows that is strictly smaller than the size; at
  // least one column and one row.
  GridSize FitExtent(int width, int height) const;

 private:
  int LastVisible(bool vertical) const;
  int CountOf(bool vertical) const {
    return vertical ? model_.GetRowCount() : model_.GetColCount();
  }
  int FixedOf(bool vertical) const {
    return vertical ? model_.GetFixedRowCount() : model_.GetFixedColCount();
  }
  int SizeOf(bool vertical, int i) const {
    return vertical ? model_.GetRowHeight(i) : model_.GetColWidth(i);
  }
  int LineOf(bool vertical, int i) const {
    return vertical ? model_.GetRowLineWidth(i) : model_.GetColLineWidth(i);
  }
  // Size of item i plus the line after it.
  int Step(bool vertical, int i) const { return SizeOf(vertical, i) + LineOf(vertical, i + 1); }
  int Edge(bool vertical, int index) const;
  int FindIndex(bool vertical, int pos) const;
  int PageBack(bool vertical, int from) const;
  int PageForward(bool vertical, int from) const;

  const CellGridModel& model_;
  GridWindowMetrics metrics_;
  GridBars bars_ = GridBars::None;
  int xs_ = 0, ys_ = 0;
  int firstCol_ = 0, firstRow_ = 0;
  int hMin_ = 0, hMax_ = 0, vMin_ = 0, vMax_ = 0;
  int listRoomLeft_ = -(1 << 29), listRoomTop_ = -(1 << 29), listRoomRight_ = 1 << 29, listRoomBottom_ = 1 << 29;
};

}  // namespace vek
