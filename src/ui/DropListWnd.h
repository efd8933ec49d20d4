// CDropListWnd: the drop-down list of a grid's list cell.  It is a child of the dialog's window
// laid over the other controls, never a window of its own, so it cannot take the focus or the
// activation from the grid; it therefore may not reach beyond the dialog, and the grid's
// layout opens it above the cell, or shortened, where the dialog ends below the cell
// (CellGridLayout::ListRect).  It paints the controller's list state (items from the first
// visible one, the highlight) and hands its mouse events to the grid in the grid's client
// coordinates; the controller decides everything.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/CellGridController.h"

namespace vek {

class CDropListWnd : public QWidget {
 public:
  // window: the dialog window the list lies on (its parent).
  // list: the controller's list state, read at every paint; it must outlive the window.
  // cellType and align: the list cell's type (a drop-down-list cell gets a focus rectangle on
  // its highlighted row) and alignment.
  CDropListWnd(QWidget* window, const GridListState& list, const QFont& font, int cellType,
               int align);

  // Mouse events in global coordinates: kind 0 press, 1 release, 2 move.
  std::function<void(QMouseEvent*, int)> onMouse;
  // The scroll bar asks for this item to be the first one shown (it pages on a press above or
  // below its thumb and follows a dragged thumb).
  std::function<void(int)> onScroll;

  // The scroll bar is shown when not every item fits.
  bool HasScrollBar() const;
  int ScrollBarWidth() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  bool OnScrollBar(const QMouseEvent* e) const;
  // The bar's track and, inside it, the thumb, in list pixels.
  QRect Track() const;
  QRect Thumb() const;
  // The first item for a thumb whose top lies at y.
  int FirstForThumbAt(int y) const;

  const GridListState& list_;
  QFont font_;
  int cellType_;
  int align_;
  bool pressOnBar_ = false;
  int dragOffset_ = -1;  // pointer y minus the thumb's top while the thumb is dragged
};

}  // namespace vek
