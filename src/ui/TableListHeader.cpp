/*
 * Lays out and draws the header window that sits around a table list box, and the left header
 * column that scrolls with the list. TableListCells is the cell grid both windows share: Build
 * places rectangles row by row, Join merges a range by widening its first cell and hiding the
 * rest, and SetText fills a cell. CTableHeader::Create must run after the list is attached and
 * filled, because it reads the list's rectangle, row height and row count, moves and widens the
 * list, and builds its own cells and the optional CHeaderBar. Painting uses either the flat or the
 * button look, and header text goes through LayoutLine's small-text markup.
 */
#include "ui/TableListHeader.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/gui/Dialog.h"
#include "platform/gui/QtBridge.h"
#include "ui/TableListBox.h"

namespace vek {

namespace {

// Inset in pixels; it shifts the left header column and the scroll corner inside the header's
// drawn edge.
constexpr int kEdge = 2;  // the sunken client edge around the header

// Baseline of text whose em box of height h starts at top.
int Baseline(int top, int h) { return top + h - std::max(1, h / 8); }

// The flat look: a black outline filled with the button face, over l..r-1, t..b-1.
void FlatBox(QPainter& p, int l, int t, int r, int b, const QColor& face) {
  // An empty or inverted box draws nothing, not even the outline.
  if (r <= l || b <= t) return;
  p.fillRect(QRect(l, t, r - l, b - t), face);
  p.setPen(Qt::black);
  // A 1-pixel outline of a QRect reaches one pixel past its width, so a width of r - l - 1 puts
  // the right line on r - 1.
  p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

// The push-button look.
void ButtonBox(QPainter& p, const QRect& r, const QPalette& pal) {
  p.fillRect(r, pal.color(QPalette::Button));
  // Light lines on the top and left with shadow lines on the bottom and right give the raised
  // look.
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pal.color(QPalette::Shadow));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------------------

void TableListCells::Build(int cols, int rowCount, int rowHeight, int unit, const int* widths, int left) {
  // Negative counts are clamped, so the vectors end up empty and every later Has check fails.
  columns = std::max(0, cols);
  rows = std::max(0, rowCount);
  // The product is taken in size_t so that large counts cannot overflow int.
  size_t n = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  rects.assign(n, QRect());
  visible.assign(n, 1);
  texts.assign(n, std::string());
  for (int r = 0; r < rows; ++r) {
    int x = left;
    for (int c = 0; c < columns; ++c) {
      // Null widths give zero-width cells. Example: widths {3, 5}, unit 12, left 40 give column 0
      // at x 40, 36 wide, and column 1 at x 76, 60 wide.
      int w = widths ? widths[c] * unit : 0;
      rects[static_cast<size_t>(Index(c, r))] = QRect(x, r * rowHeight, w, rowHeight);
      x += w;
    }
  }
}

int TableListCells::Join(int c1, int r1, int c2, int r2) {
  // Example: Join(0,0,1,1) stretches (0,0) over four cells and hides (1,0), (0,1) and (1,1), so
  // paint loops skip them.
  if (!Has(c1, r1) || !Has(c2, r2) || rects.empty()) return 0;
  QRect& first = rects[static_cast<size_t>(Index(c1, r1))];
  const QRect& last = rects[static_cast<size_t>(Index(c2, r2))];
  // setRight and setBottom keep the first cell's left and top edges and change only its size.
  first.setRight(last.right());
  first.setBottom(last.bottom());
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c)
      if (c != c1 || r != r1) visible[static_cast<size_t>(Index(c, r))] = 0;
  return 1;
}

int TableListCells::SetText(int c, int r, std::string_view text) {
  if (!Has(c, r) || texts.empty()) return 0;
  texts[static_cast<size_t>(Index(c, r))].assign(text);
  return 1;
}

// ---- Left header column --------------------------------------------------------------------

int CHeaderBar::Create(const QRect& rect, QWidget* parent, int id, int style) {
  // Without a parent nothing is changed and 0 is returned.
  if (!parent) return 0;
  setParent(parent);
  setGeometry(rect);
  style_ = style;
  id_ = id;
  setFont(parent->font());
  show();
  return 1;
}

int CHeaderBar::CreateOver(QWidget* window, QWidget* parent, int id, int style) {
  if (!window) return 0;
  return Create(window->geometry(), parent, id, style);
}

// rowHeight_ is kept because ScrollTo turns a row change into a pixel offset.
void CHeaderBar::BuildCells(int columns, int rows, int rowHeight, int widthUnit, const int* widths) {
  rowHeight_ = rowHeight;
  cells_.Build(columns, rows, rowHeight, widthUnit, widths, 0);
  update();
}

int CHeaderBar::SetCellText(int c, int r, std::string_view text) {
  int done = cells_.SetText(c, r, text);
  if (done) update();
  return done;
}

void CHeaderBar::ScrollTo(int position) {
  if (position == position_) return;
  // Example: rowHeight 20, moving from row 0 to row 3 gives offset -60, so the cell of row 3, at y
  // 60, is drawn at y 0.
  offset_ += rowHeight_ * (position_ - position);
  position_ = position;
  // repaint paints at once instead of scheduling, which keeps the bar in step while the list
  // scrolls.
  repaint();
}

void CHeaderBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = palette().color(QPalette::Button);
  p.fillRect(rect(), face);
  // Until BuildCells has run, only the face is filled.
  if (cells_.texts.empty()) return;
  p.setFont(font());
  for (size_t i = 0; i < cells_.rects.size(); ++i) {
    if (!cells_.visible[i]) continue;
    QRect r = cells_.rects[i].translated(0, offset_);
    if (style_ == kHeaderButtons)
      ButtonBox(p, r, palette());
    else
      FlatBox(p, r.left() - 1, r.top(), r.right() + 1, r.bottom() + 2, face);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, ToQString(cells_.texts[i]));
  }
}

// ---- Header --------------------------------------------------------------------------------

CTableHeader::~CTableHeader() {
  // The list is unlinked only while it still points at this side bar; side_ is null if Qt already
  // deleted the bar, and deleting null does nothing.
  if (list_ && list_->SideHeader() == side_.data()) list_->LinkSideHeader(nullptr, 0);
  delete side_.data();
}

int CTableHeader::Create(CTableListBox& list, Dialog& parent, int id, const int* widths, int columns,
                         int headerRows, int leftColumns, const int* leftWidths, int style) {
  QListWidget* box = list.List();
  QWidget* window = parent.Widget();
  // Returns before touching any member, so a failed call leaves the header as it was.
  if (!box || !window || columns < 0 || headerRows < 0 || leftColumns < 0) return 0;
  list_ = &list;
  style_ = style;
  font_ = window->font();
  // The dialog font is pinned to a pixel size, so h_ is the width unit used for columns.
  h_ = std::max(1, QFontInfo(font_).pixelSize());
  font_.setPixelSize(h_);
  // The small font is 90% of h_: 16 gives 14.
  smallH_ = std::max(1, h_ * 9 / 10);
  smallFont_ = font_;
  smallFont_.setPixelSize(smallH_);
  rowHeight_ = list.ItemHeight();

  Rect placed = parent.ItemRect(list.Id());
  sideWidth_ = 0;
  // Example: leftWidths {2, 3} with h_ 16 give 80 pixels; null leftWidths give 0.
  for (int i = 0; i < leftColumns && leftWidths; ++i) sideWidth_ += leftWidths[i] * h_;
  QRect rect(placed.left, placed.top, placed.Width() + sideWidth_ + 1, placed.Height() + 1);
  setParent(window);
  setGeometry(rect);
  setFont(font_);
  show();

  Rect listRect = placed;
  // The list keeps its bottom edge, so with 2 header rows of 20 pixels it becomes 40 pixels
  // shorter.
  listRect.top += headerRows * rowHeight_;
  listRect.left += sideWidth_;
  listRect.right += sideWidth_;
  // The list shows a scroll bar when its rows do not fit: header and list then widen by it.
  bool hasBar = box->count() * rowHeight_ > listRect.Height() - 2 * box->frameWidth();
  barWidth_ = 0;
  if (hasBar) {
    barWidth_ = QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    listRect.right += barWidth_;
    rect.setWidth(rect.width() + barWidth_);
    setGeometry(rect);
    // The patch of header above the scroll bar, drawn separately by paintEvent.
    scrollCorner_ = QRect(rect.width() - barWidth_ - 2, 0, barWidth_ + 2, headerRows * rowHeight_)
                        .translated(-2 * kEdge, 0);
  }
  // The list is moved only after the bar check, because that check uses the list's new height.
  parent.MoveItem(list.Id(), listRect);

  // Cells start at sideWidth_, so the header columns line up over the list columns, which moved
  // right by the same amount.
  cells_.Build(columns, headerRows, rowHeight_, h_, widths, sideWidth_);
  stackUnder(box);  // the list lies on top of the header window

  if (leftColumns > 0) {
    side_ = new CHeaderBar();
    QRect sideRect(rect.left() + kEdge, listRect.top + kEdge, sideWidth_,
                   rect.bottom() - kEdge - (listRect.top + kEdge));
    side_->Create(sideRect, window, id + 1, style);
    // One side row for each list row present now; rows added later get no side cells.
    side_->BuildCells(leftColumns, box->count(), rowHeight_, h_, leftWidths);
    list.LinkSideHeader(side_, hasBar ? 1 : 0);
    // The block above the left header column, beside the header rows.
    sideCorner_ = QRect(0, 0, sideWidth_, headerRows * rowHeight_ - 1);
  }
  update();
  return 1;
}

int CTableHeader::MergeSideCells(int c1, int r1, int c2, int r2) {
  return side_ ? side_->JoinCells(c1, r1, c2, r2) : 0;
}

int CTableHeader::SetCellText(int c, int r, std::string_view text) {
  int done = cells_.SetText(c, r, text);
  if (done) update();
  return done;
}

int CTableHeader::SetSideCellText(int c, int r, std::string_view text) {
  return side_ ? side_->SetCellText(c, r, text) : 0;
}

std::vector<CTableHeader::Segment> CTableHeader::LayoutLine(std::string_view line, const QRect& box) const {
  std::vector<Segment> segments;
  int mark = 0;
  std::string run;
  int normalBytes = 0, smallBytes = 0;
  auto flush = [&]() {
    if (run.empty()) return;
    (mark ? smallBytes : normalBytes) += static_cast<int>(run.size());
    segments.push_back({run, mark, 0, 0});
    run.clear();
  };
  for (char c : line) {
    if (c == '^' || c == '_' || c == '`') {
      flush();
      // Several marks in a row leave only the last one in force, since flush skips an empty run.
      mark = c == '`' ? 0 : c;
      continue;
    }
    run.push_back(c);
  }
  flush();
  // The width is estimated from the byte counts: a full-width character counts a whole
  // font height, a half-width one half.
  int estimate = h_ * normalBytes / 2 + smallH_ * smallBytes / 2 + 3;
  // The start x comes from the estimate, but each segment then advances by its real width, so a
  // line can sit off centre when the estimate misses.
  int x = (box.width() - estimate) / 2 + box.left();
  int y = (box.height() - h_) / 2 + box.top();
  QFontMetrics normal(font_), small(smallFont_);
  for (Segment& s : segments) {
    s.x = x;
    // Lowered text shares the normal text's bottom, while raised text shares its top.
    s.y = s.mark == '_' ? y + h_ - smallH_ : y;
    x += (s.mark ? small : normal).horizontalAdvance(ToQString(s.text));
  }
  return segments;
}

void CTableHeader::DrawText(QPainter& p, const QRect& cell, std::string_view text) const {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  int n = static_cast<int>(lines.size());
  // Empty text still yields one line, so n is at least 1 and the division cannot fail.
  int step = cell.height() / n;
  p.setPen(Qt::black);
  for (int i = 0; i < n; ++i) {
    // Every box has the height cell.height() - step * (n - 1). Example: height 40 and 3 lines give
    // step 13 and boxes 14 high at 0, 13 and 26.
    QRect box(cell.left(), cell.top() + step * i, cell.width(),
              cell.height() - step * (n - 1 - i) - step * i);
    for (const Segment& s : LayoutLine(lines[static_cast<size_t>(i)], box)) {
      p.setFont(s.mark ? smallFont_ : font_);
      p.drawText(QPoint(s.x, Baseline(s.y, s.mark ? smallH_ : h_)), ToQString(s.text));
    }
  }
}

void CTableHeader::DrawPiece(QPainter& p, const QRect& r, bool scrollCorner) const {
  // An empty corner, such as one with no header rows, draws nothing.
  if (r.isEmpty()) return;
  const QColor face = palette().color(QPalette::Button);
  if (style_ == kHeaderButtons)
    ButtonBox(p, r, palette());
  else if (scrollCorner)
    FlatBox(p, r.left() - 1, r.top() - 1, r.right() + 1, r.bottom() + 1, face);
  else
    FlatBox(p, r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2, face);
}

void CTableHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = palette().color(QPalette::Button);
  p.fillRect(rect(), face);
  if (cells_.rects.empty()) return;
  if (barWidth_ > 0) DrawPiece(p, scrollCorner_, true);
  if (side_) DrawPiece(p, sideCorner_, false);
  for (size_t i = 0; i < cells_.rects.size(); ++i) {
    if (!cells_.visible[i]) continue;
    const QRect& r = cells_.rects[i];
    if (style_ == kHeaderButtons)
      ButtonBox(p, r, palette());
    else
      FlatBox(p, r.left() == 0 ? -1 : r.left(), r.top() - 1, r.right() + 2, r.bottom() + 1, face);
    DrawText(p, r, cells_.texts[i]);
  }
  p.setPen(Qt::black);
  // The bottom and right lines close the part of the header around the list, below the header rows
  // and right of the left column.
  p.drawLine(sideWidth_, height() - 1, width() - 1, height() - 1);
  int lastBottom = cells_.rows * rowHeight_;
  p.drawLine(width() - 1, lastBottom, width() - 1, height() - 1);
  // The sunken client edge.
  p.setPen(palette().color(QPalette::Dark));
  // Drawn last so the dark edge lies over every cell outline.
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
}

void CTableHeader::mousePressEvent(QMouseEvent* e) {
  // With a left header column a click on the header selects in the list (at the same height).
  if (side_ && list_ && list_->List()) {
    QWidget* view = list_->List()->viewport();
    // Only the press's height is used; x 5 puts the synthetic left press inside the list row at
    // that height, which selects it.
    QPoint at = view->mapFromGlobal(e->globalPosition().toPoint());
    QPointF local(5, at.y());
    QMouseEvent press(QEvent::MouseButtonPress, local, view->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, e->modifiers());
    // The event is sent synchronously before the header's own handling.
    QCoreApplication::sendEvent(view, &press);
  }
  QWidget::mousePressEvent(e);
}

}  // namespace vek
