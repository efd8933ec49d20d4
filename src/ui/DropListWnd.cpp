/*
 * Paints the controller's list state and reports the mouse back through two callbacks. The rows
 * start at list_.first with list_.highlight filled, and a hand-drawn scroll bar is added when
 * there are more items than fit. Presses off the bar go to onMouse as kind 0, then 1 on release
 * and 2 on moves. Presses on the bar go to onScroll instead: a page step, or a thumb drag that
 * maps the pointer back to a first item. pressOnBar_ and dragOffset_ carry one press through its
 * moves to its release.
 */
#include "ui/DropListWnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "platform/gui/QtBridge.h"

namespace vek {

CDropListWnd::CDropListWnd(QWidget* window, const GridListState& list, const QFont& font,
                           int cellType, int align)
    : QWidget(window),
      list_(list),
      font_(font),
      cellType_(cellType),
      align_(align) {
  setFocusPolicy(Qt::NoFocus);
  // Tracking delivers moves with no button held, so onMouse hears kind 2 while the pointer only
  // hovers.
  setMouseTracking(true);
}

bool CDropListWnd::HasScrollBar() const {
  return static_cast<int>(list_.items.size()) > list_.visible;
}

int CDropListWnd::ScrollBarWidth() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void CDropListWnd::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = QApplication::palette();
  p.fillRect(rect(), pal.color(QPalette::Base));
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(font_);
  QFontMetrics fm(font_);
  int bar = ScrollBarWidth();
  // Text rows stop short of the bar when it is shown.
  int textRight = HasScrollBar() ? width() - 1 - bar : width() - 1;
  // At least 1, so a zero item height still gives distinct rows.
  int h = std::max(1, list_.itemHeight);
  int count = static_cast<int>(list_.items.size());
  // k runs up to visible inclusive, so one more row than visible is drawn (the partly shown last
  // one), never past the last item.
  for (int i = list_.first, k = 0; i < count && k <= list_.visible; ++i, ++k) {
    QRect row(1, 1 + k * h, textRight - 1, h);
    QString text = ToQString(list_.items[static_cast<size_t>(i)]);
    int w = fm.horizontalAdvance(text);
    int x = align_ == kAlignLeft ? 3 : align_ == kAlignCenter ? (textRight - w - bar) / 2 : textRight - w - bar - 2;
    // Centred and right-aligned text wider than the row still starts 3 pixels inside the left
    // edge.
    if (align_ != kAlignLeft) x = std::max(x, 3);
    if (i == list_.highlight) {
      p.fillRect(row, pal.color(QPalette::Highlight));
      p.setPen(pal.color(QPalette::HighlightedText));
      if (cellType_ == kCellDropList) {
        QPen dotted(Qt::DotLine);
        dotted.setColor(pal.color(QPalette::HighlightedText));
        p.setPen(dotted);
        p.drawRect(row.adjusted(0, 0, -1, -1));
        p.setPen(pal.color(QPalette::HighlightedText));
      }
    } else {
      p.setPen(pal.color(QPalette::Text));
    }
    p.drawText(QRect(x, row.top(), row.right() - x, h), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
  if (HasScrollBar()) {
    // The bar shows where the visible items lie among all of them.
    p.fillRect(Track(), pal.color(QPalette::Button));
    p.fillRect(Thumb(), pal.color(QPalette::Dark));
  }
}

QRect CDropListWnd::Track() const {
  int textRight = width() - 1 - ScrollBarWidth();
  return QRect(textRight + 1, 1, ScrollBarWidth() - 1, height() - 2);
}

QRect CDropListWnd::Thumb() const {
  QRect track = Track();
  int count = std::max(1, static_cast<int>(list_.items.size()));
  int span = track.height();
  // E.g. a 100-pixel track, 20 items, first 5, visible 8: top lies 25 below the track's top and
  // the length is 40, clipped at the track's bottom.
  int top = track.top() + span * list_.first / count;
  int len = std::max(4, span * list_.visible / count);
  return QRect(track.left() + 2, top, track.width() - 4, std::min(len, track.bottom() - top));
}

int CDropListWnd::FirstForThumbAt(int y) const {
  QRect track = Track();
  int count = static_cast<int>(list_.items.size());
  int span = std::max(1, track.height());
  // Inverse of Thumb's top; the result is not clamped, so onScroll gets it as computed.
  return (y - track.top()) * count / span;
}

bool CDropListWnd::OnScrollBar(const QMouseEvent* e) const {
  return HasScrollBar() && e->position().x() >= width() - 1 - ScrollBarWidth();
}

// Presses on the scroll bar are not item choices; the list scrolls with the keys and with
// what is typed.
void CDropListWnd::mousePressEvent(QMouseEvent* e) {
  // Remembered so that the moves and the release of this press go the same way even if the pointer
  // leaves the bar.
  pressOnBar_ = OnScrollBar(e);
  dragOffset_ = -1;
  if (!pressOnBar_) {
    if (onMouse) onMouse(e, 0);
    return;
  }
  // A press above the thumb pages up, below it pages down, on it starts a drag.
  int y = static_cast<int>(e->position().y());
  QRect thumb = Thumb();
  if (y < thumb.top()) {
    if (onScroll) onScroll(list_.first - list_.visible);
  } else if (y > thumb.bottom()) {
    if (onScroll) onScroll(list_.first + list_.visible);
  } else {
    dragOffset_ = y - thumb.top();
  }
}

void CDropListWnd::mouseReleaseEvent(QMouseEvent* e) {
  bool onBar = pressOnBar_;
  pressOnBar_ = false;
  dragOffset_ = -1;
  if (onMouse && !onBar) onMouse(e, 1);
}

void CDropListWnd::mouseMoveEvent(QMouseEvent* e) {
  if (pressOnBar_) {
    // Paging presses leave dragOffset_ at -1, so moves after them do not scroll.
    if (dragOffset_ >= 0 && onScroll)
      onScroll(FirstForThumbAt(static_cast<int>(e->position().y()) - dragOffset_));
    return;
  }
  if (onMouse && !OnScrollBar(e)) onMouse(e, 2);
}

}  // namespace vek
