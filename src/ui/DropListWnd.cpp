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
  int textRight = HasScrollBar() ? width() - 1 - bar : width() - 1;
  int h = std::max(1, list_.itemHeight);
  int count = static_cast<int>(list_.items.size());
  for (int i = list_.first, k = 0; i < count && k <= list_.visible; ++i, ++k) {
    QRect row(1, 1 + k * h, textRight - 1, h);
    QString text = ToQString(list_.items[static_cast<size_t>(i)]);
    int w = fm.horizontalAdvance(text);
    int x = align_ == kAlignLeft ? 3 : align_ == kAlignCenter ? (textRight - w - bar) / 2 : textRight - w - bar - 2;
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
    QRect track(textRight + 1, 1, bar - 1, height() - 2);
    p.fillRect(track, pal.color(QPalette::Button));
    int span = track.height();
    int top = track.top() + span * list_.first / std::max(1, count);
    int len = std::max(4, span * list_.visible / std::max(1, count));
    p.fillRect(QRect(track.left() + 2, top, track.width() - 4, std::min(len, track.bottom() - top)),
               pal.color(QPalette::Dark));
  }
}

bool CDropListWnd::OnScrollBar(const QMouseEvent* e) const {
  return HasScrollBar() && e->position().x() >= width() - 1 - ScrollBarWidth();
}

// Presses on the scroll bar are not item choices; the list scrolls with the keys and with
// what is typed.
void CDropListWnd::mousePressEvent(QMouseEvent* e) {
  pressOnBar_ = OnScrollBar(e);
  if (onMouse && !pressOnBar_) onMouse(e, 0);
}

void CDropListWnd::mouseReleaseEvent(QMouseEvent* e) {
  bool onBar = pressOnBar_;
  pressOnBar_ = false;
  if (onMouse && !onBar) onMouse(e, 1);
}

void CDropListWnd::mouseMoveEvent(QMouseEvent* e) {
  if (onMouse && !OnScrollBar(e)) onMouse(e, 2);
}

}  // namespace vek
